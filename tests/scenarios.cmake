# Every tests/scenarios/*.scenario file plays in the headless game on a fresh save; a failed
# expectation fails the test. NAME_restart.scenario plays afterwards on the save NAME left.
file(GLOB SCENARIO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scenario)
foreach(script ${SCENARIO_FILES})
  get_filename_component(name ${script} NAME_WE)
  if(name MATCHES "^(.+)_restart$")
    set(first ${CMAKE_MATCH_1})
    add_test(NAME scenario_${name}
      COMMAND $<TARGET_FILE:pizza-rider> --headless --script ${script}
              --data-dir ${CMAKE_BINARY_DIR}/scenarios/${first}/data)
    set_tests_properties(scenario_${name} PROPERTIES FIXTURES_REQUIRED scenario_${first}
      ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/scenarios/cache)
  else()
    set(folder ${CMAKE_BINARY_DIR}/scenarios/${name})
    add_test(NAME scenario_${name}
      COMMAND sh -c "rm -rf '${folder}' && exec '$<TARGET_FILE:pizza-rider>' --headless --script '${script}' --data-dir '${folder}/data'")
    # The walkable-mesh cache goes to the build folder, not the user's.
    set_tests_properties(scenario_${name} PROPERTIES FIXTURES_SETUP scenario_${name}
      ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/scenarios/cache)
  endif()
endforeach()
