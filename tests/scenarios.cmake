# Every tests/scenarios/*.scenario file plays in the headless game on a fresh save; a failed
# expectation fails the test.
file(GLOB SCENARIO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scenario)
foreach(script ${SCENARIO_FILES})
  get_filename_component(name ${script} NAME_WE)
  set(folder ${CMAKE_BINARY_DIR}/scenarios/${name})
  add_test(NAME scenario_${name}
    COMMAND sh -c "rm -rf '${folder}' && exec '$<TARGET_FILE:pizza-rider>' --headless --script '${script}' --data-dir '${folder}/data'")
endforeach()
