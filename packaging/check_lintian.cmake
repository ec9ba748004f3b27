# Builds the Debian package with cpack into a scratch directory and checks it
# with lintian: the test fails on any error or warning lintian reports.
# Run with -DCPACK_CONFIG=<build>/CPackConfig.cmake -DSCRATCH=<directory>
# -DLINTIAN=<lintian program>.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${CPACK_CONFIG}" -B "${SCRATCH}"
  RESULT_VARIABLE cpack_result
  OUTPUT_VARIABLE cpack_output
  ERROR_VARIABLE cpack_output)
file(GLOB packages "${SCRATCH}/*.deb")
list(LENGTH packages package_count)
if(NOT cpack_result EQUAL 0 OR NOT package_count EQUAL 1)
  message(FATAL_ERROR "cpack did not make one package:\n${cpack_output}")
endif()

# --fail-on: lintian's exit status tells; its output shows what it found
# (informational tags included, which do not fail the test).
execute_process(
  COMMAND "${LINTIAN}" --fail-on error,warning --info ${packages}
  RESULT_VARIABLE lintian_result
  OUTPUT_VARIABLE lintian_output
  ERROR_VARIABLE lintian_errors)
message("${lintian_output}")
if(NOT lintian_result EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings in ${packages}:\n${lintian_output}${lintian_errors}")
endif()
