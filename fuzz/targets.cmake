# The fuzz targets and the code they share, used by the libFuzzer build
# (fuzz/CMakeLists.txt, which also lists them for scripts/fuzz.sh) and by the
# replay tests (fuzz/replay/CMakeLists.txt). This is the only list of them.
set(RC_FUZZ_TARGETS parse_integer parse_float format_general calculation)
# The extended format's integer model against the x87 unit, where there is one.
if(RC_HAS_X87_LONG_DOUBLE)
  list(APPEND RC_FUZZ_TARGETS extended)
endif()
# The model's own 128-bit integer against the compiler's, where there is one.
if(RC_HAS_INT128)
  list(APPEND RC_FUZZ_TARGETS uint128)
endif()
# The command line's options and batch reader (where the build has the
# batch); they link the plan and the command line's library as well.
set(RC_FUZZ_CLI_TARGETS "")
if(RC_BUILD_CLI)
  set(RC_FUZZ_CLI_TARGETS cli_options)
  if(RC_CLI_BATCH)
    list(APPEND RC_FUZZ_CLI_TARGETS cli_batch)
  endif()
  list(APPEND RC_FUZZ_TARGETS ${RC_FUZZ_CLI_TARGETS})
endif()
set(RC_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RC_FUZZ_SUPPORT_SOURCES ${RC_FUZZ_DIR}/fuzz_support.cpp ${RC_FUZZ_DIR}/calculation_input.cpp
                            ${RC_FUZZ_DIR}/extended_operand.cpp ${RC_FUZZ_DIR}/uint128_operand.cpp)
include(${PROJECT_SOURCE_DIR}/tests/reference/reference.cmake)
