#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/event_failure_guard.hpp"
#include "tests/support/run_temp_folder.hpp"

// The links are tested on a private session bus of their own, never on the user's: ctest
// starts this program through dbus-run-session, and a direct start re-runs itself so. A
// handler's failure fails the running test and the run has a temporary folder of its own, as
// in every test program (tests/support/test_main.cpp).
int main(int argc, char** argv) {
  if (std::getenv("TARVEX_PRIVATER_BUS") == nullptr) {
    ::setenv("TARVEX_PRIVATER_BUS", "1", 1);
    std::vector<char*> befehl{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    for (int i = 0; i < argc; ++i) befehl.push_back(argv[i]);
    befehl.push_back(nullptr);
    ::execvp(befehl[0], befehl.data());
    std::perror("dbus-run-session");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new tarvex::support::RunTempFolder);
  QCoreApplication app(argc, argv);
  const tarvex::support::EventFailureGuard guard;
  return RUN_ALL_TESTS();
}
