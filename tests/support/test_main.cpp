// The main of every test program: a handler's failure fails the running test.
#include <gtest/gtest.h>

#include "tests/support/event_failure_guard.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const tarvex::support::EventFailureGuard guard;
  return RUN_ALL_TESTS();
}
