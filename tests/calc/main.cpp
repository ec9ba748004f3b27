// Test runner: the calculation is checked in the floating-point environment
// the program sets at start-up.

#include <gtest/gtest.h>

#include "calc/float_environment.h"

int main(int argc, char **argv) {
  calc::EnsureFloatEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
