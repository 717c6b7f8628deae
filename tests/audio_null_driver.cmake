# OpenAL reads ALSOFT_DRIVERS once per process, so the real-time device test runs in a process
# of its own with the null output (no sound card needed).
add_test(NAME AudioNullDriver COMMAND tests --gtest_filter=AudioNullDriverTest.*)
set_tests_properties(AudioNullDriver PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 60)
