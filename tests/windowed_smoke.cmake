# The windowed smoke test: the game renders 60 frames in a virtual X display and the screenshot
# must have the asked size and be a real picture. Skipped (return code 77) without xvfb-run.
if(NOT PIZZA_RIDER_WINDOWED)
  return()
endif()
add_executable(screenshot-check tests/windowed/screenshot_check.c)
target_compile_options(screenshot-check PRIVATE ${PIZZA_WARNINGS})
target_link_libraries(screenshot-check PRIVATE m)
add_test(NAME windowed_smoke
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windowed/smoke.sh $<TARGET_FILE:pizza-rider>
          $<TARGET_FILE:screenshot-check> ${CMAKE_BINARY_DIR}/windowed_smoke)
set_tests_properties(windowed_smoke PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# Readable at a phone's size: staged moments, measured from the renderer's own data.
file(GLOB READABLE_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/screenshots/*.scenario
     ${CMAKE_SOURCE_DIR}/tests/windowed/readable/*.scenario)
add_test(NAME windowed_readable
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windowed/readable.sh $<TARGET_FILE:pizza-rider>
          ${CMAKE_BINARY_DIR}/windowed_readable ${READABLE_SCRIPTS})
set_tests_properties(windowed_readable PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/windowed_readable-cache)
