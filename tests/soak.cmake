# The soak: eight game hours of play with the invariants checked throughout (tests/app/SoakTest.cpp).
# Disabled in the plain suite; this test runs it, under the "soak" label, which no default preset
# runs: `ctest --preset soak` (the asan build), which sets PIZZA_RIDER_SOAK_HOURS to 8. Without
# that variable the test skips itself.
add_test(NAME soak COMMAND tests --gtest_also_run_disabled_tests --gtest_filter=SoakTest.*)
set_tests_properties(soak PROPERTIES LABELS soak TIMEOUT 14400 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
