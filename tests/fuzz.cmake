# The libFuzzer targets, one program per tests/fuzz/*Fuzzer.cpp, built in the "fuzz" preset
# (clang, -fsanitize=fuzzer,address,undefined). Each is also a short CTest run (label "fuzz")
# that starts from the committed seeds in tests/fuzz/corpus/<Target>/ and keeps what it finds
# in the build folder, so the committed corpus only changes by hand.
if(NOT PIZZA_RIDER_FUZZ)
  return()
endif()
set(PIZZA_RIDER_FUZZ_SECONDS 25 CACHE STRING "Seconds each fuzz test runs")
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzzer.cpp)
add_custom_target(fuzzers)
foreach(source ${FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${PIZZA_WARNINGS})
  target_link_libraries(${name} PRIVATE app_core)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  set(found ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set(dictionary ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.dict)
  set(options -max_total_time=${PIZZA_RIDER_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  if(EXISTS ${dictionary})
    list(APPEND options -dict=${dictionary})
  endif()
  add_test(NAME fuzz_${name}
    COMMAND sh -c "mkdir -p '${found}' && exec \"$0\" \"$@\"" $<TARGET_FILE:${name}> ${options} ${found} ${seeds}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endforeach()
