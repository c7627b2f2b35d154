#include "tests/support/event_failure_guard.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/event.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::support {
namespace {

void FailingAction() {
  platform::DeliverAction([] { throw std::runtime_error("Überlauf"); });
}

// A handler's failure, which the program would only show, fails the test that watches it.
TEST(EventFailureGuardTest, FailsTheTestOnAFailingHandler) {
  EXPECT_NONFATAL_FAILURE(
      {
        EventFailureGuard guard;
        FailingAction();
      },
      "A handler failed: Interner Fehler: Überlauf");
}

// A safety net of a window made after the guard shows "Interner Fehler" in a box: that
// fails the test too; other boxes do not.
TEST(EventFailureGuardTest, FailsTheTestOnTheSafetyNetsBox) {
  std::vector<platform::SilentMessages::Shown> shown{{"Bitte beachten!", platform::msg::kOkOnly, "Hinweis"}};
  EXPECT_NONFATAL_FAILURE(
      {
        EventFailureGuard guard(&shown);
        shown.push_back({platform::EventFailureMessage("innen"), platform::msg::kCritical, ""});
      },
      "The safety net showed: Interner Fehler: innen");
  shown.pop_back();
  EventFailureGuard quiet(&shown);
}

// Released, it leaves a failure to the safety net installed before it.
TEST(EventFailureGuardTest, ReleasedLeavesTheFailureToTheWindow) {
  std::vector<std::string> shown;
  const platform::EventFailureReporter window([&](const std::string& m) { shown.push_back(m); });
  EventFailureGuard guard;
  guard.Release();
  FailingAction();
  EXPECT_EQ(shown, std::vector<std::string>{"Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt."});
}

}  // namespace
}  // namespace tarvex::support
