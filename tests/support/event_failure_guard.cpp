/*
 * Turns a handler's failure into a test failure, unless an open scope expects one and collects it
 * instead.
 */
#include "tests/support/event_failure_guard.hpp"

#include <gtest/gtest.h>

namespace tarvex::support {

namespace {

// The innermost open scope of an expected internal error.
InternalErrorExpected* expected = nullptr;

}  // namespace

void HandlerFailed(const std::string& what) {
  if (expected) {
    // Only the innermost scope records it; an enclosing one still needs a failure of its own.
    expected->failures_.push_back(what);
    return;
  }
  ADD_FAILURE() << "A handler failed: " << what;
}

EventFailureGuard::EventFailureGuard() : reporter_(std::make_unique<platform::EventFailureReporter>(HandlerFailed)) {}

InternalErrorExpected::InternalErrorExpected() : outer_(expected) { expected = this; }

InternalErrorExpected::~InternalErrorExpected() {
  // Puts the enclosing scope back, so nested scopes must end in reverse order of opening.
  expected = outer_;
  if (failures_.empty()) ADD_FAILURE() << "An internal error was expected, but no handler failed.";
}

}  // namespace tarvex::support
