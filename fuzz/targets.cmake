# The fuzz targets and the code they share, used by the libFuzzer build
# (fuzz/CMakeLists.txt) and by the replay tests (fuzz/replay/CMakeLists.txt).
set(RC_FUZZ_TARGETS parse_integer parse_float format_general calculation)
set(RC_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RC_FUZZ_SUPPORT_SOURCES
  ${RC_FUZZ_DIR}/fuzz_support.cpp
  ${RC_FUZZ_DIR}/reference_numbers.cpp
  ${RC_FUZZ_DIR}/reference_plan.cpp
)
