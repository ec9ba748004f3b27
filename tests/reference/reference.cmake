# rc_add_reference_library(<name> <calculation library> [<compile option>...])
#
# The second reading of the rules (reference_*.h), written apart from the
# calculation: the fuzz targets compare the calculation with it, the window
# tests' random run the window. A static library on the given copy of the
# calculation (its calc::Extended), with the given compile options.
set(RC_REFERENCE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(rc_add_reference_library name calc_library)
  add_library(${name} STATIC
    ${RC_REFERENCE_DIR}/reference_numbers.cpp
    ${RC_REFERENCE_DIR}/reference_plan.cpp
    ${RC_REFERENCE_DIR}/reference_texts.cpp
  )
  target_link_libraries(${name} PUBLIC ${calc_library})
  target_compile_options(${name} PRIVATE ${ARGN})
endfunction()
