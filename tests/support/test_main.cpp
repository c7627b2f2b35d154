// The main of every test program: a handler's failure fails the running test, and the run has
// a temporary folder of its own that the tests leave empty.
#include <gtest/gtest.h>

#include "tests/support/event_failure_guard.hpp"
#include "tests/support/run_temp_folder.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new tarvex::support::RunTempFolder);
  const tarvex::support::EventFailureGuard guard;
  return RUN_ALL_TESTS();
}
