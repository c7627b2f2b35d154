#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/event.hpp"
#include "platform/services/silent_services.hpp"

namespace tarvex::support {

// Fails the running test on every failure that escapes an event handler while it lives,
// which the program would only report to the user. Installed after the windows it watches,
// it takes their failures itself; a window's own safety net that showed "Interner Fehler"
// in `shown` (a window made after the guard) fails the test too.
class EventFailureGuard {
 public:
  explicit EventFailureGuard(const std::vector<platform::SilentMessages::Shown>* shown = nullptr)
      : shown_(shown),
        failures_(std::make_shared<std::vector<std::string>>()),
        reporter_(std::make_unique<platform::EventFailureReporter>(
            [failures = failures_](const std::string& m) { failures->push_back(m); })) {}
  EventFailureGuard(const EventFailureGuard&) = delete;
  EventFailureGuard& operator=(const EventFailureGuard&) = delete;

  ~EventFailureGuard() {
    reporter_.reset();
    for (const std::string& failure : *failures_) ADD_FAILURE() << "A handler failed: " << failure;
    if (!shown_) return;
    for (const platform::SilentMessages::Shown& box : *shown_) {
      if (box.prompt.rfind("Interner Fehler", 0) == 0) ADD_FAILURE() << "The safety net showed: " << box.prompt;
    }
  }

  // From here on the windows' own safety nets report, for the tests of those nets; what
  // failed before still fails the test.
  void Release() {
    reporter_.reset();
    shown_ = nullptr;
  }

 private:
  const std::vector<platform::SilentMessages::Shown>* shown_;
  std::shared_ptr<std::vector<std::string>> failures_;
  std::unique_ptr<platform::EventFailureReporter> reporter_;
};

}  // namespace tarvex::support
