#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/event.hpp"

namespace tarvex::support {

// A failure that escapes an event handler is what the program only reports to the user
// ("Interner Fehler" in a box); in a test it is a fault. Every test program installs an
// EventFailureGuard for its whole run (test_main.cpp), so such a failure fails the running
// test wherever the form layer reports it: to the guard's reporter when no window has its own
// safety net, or in the box a window's net shows through the message double
// (ScriptedMessages). A test that provokes one on purpose says so with InternalErrorExpected.

// Fails the running test with `what`, or hands it to the InternalErrorExpected scope that is
// open.
void HandlerFailed(const std::string& what);

// Takes the failures of every window made before it while it lives (the one installed last
// reports): each fails the running test. `Hauptfenster` installs one after its window, so a
// failure is reported as the handler's and never reaches the window's safety net.
class EventFailureGuard {
 public:
  EventFailureGuard();
  EventFailureGuard(const EventFailureGuard&) = delete;
  EventFailureGuard& operator=(const EventFailureGuard&) = delete;

  // From here on the windows' own safety nets report, for the tests of those nets.
  void Release() { reporter_.reset(); }

 private:
  std::unique_ptr<platform::EventFailureReporter> reporter_;
};

// "An internal error is expected here": while it lives, the handlers' failures are collected
// instead of failing the test; the test fails when none came. Scopes nest, the innermost
// collects.
class InternalErrorExpected {
 public:
  InternalErrorExpected();
  ~InternalErrorExpected();
  InternalErrorExpected(const InternalErrorExpected&) = delete;
  InternalErrorExpected& operator=(const InternalErrorExpected&) = delete;

  // The failures met so far, as the form layer wrote them ("Interner Fehler: ...").
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  friend void HandlerFailed(const std::string& what);
  InternalErrorExpected* outer_;
  std::vector<std::string> failures_;
};

}  // namespace tarvex::support
