/*
 * Runs user actions so that an exception escaping one becomes a single message for the reporter.
 * Two file-wide flags, one for a running event and one for silenced events, decide how Raise acts;
 * the guard objects save a flag when built and put it back when destroyed, so they must end in
 * reverse order. Nothing here is locked, so events belong on one thread.
 */
#include "platform/forms/event.hpp"

#include <cstdio>
#include <exception>
#include <vector>

namespace tarvex::platform {

namespace {

bool insideEvent = false;
bool eventsSilent = false;
// The living handler counters.
std::vector<HandlerCount*> counters;
// The installed reporters; the latest one reports.
std::vector<const std::function<void(const std::string&)>*> reporters;

void Report(const std::string& message) {
  if (!reporters.empty() && *reporters.back()) {
    (*reporters.back())(message);
  } else {
    std::fputs((message + "\n").c_str(), stderr);
  }
}

}  // namespace

std::string EventFailureMessage(const std::string& what) {
  return "Interner Fehler: " + what + "; die letzte Aktion wurde nicht ausgeführt.";
}

EventFailureReporter::EventFailureReporter(std::function<void(const std::string&)> report)
    : report_(std::move(report)) {
  // The list holds the address of this object's own member, so the object must stay where it was
  // built.
  reporters.push_back(&report_);
}

// Also when reporters go in another order than they came.
EventFailureReporter::~EventFailureReporter() { std::erase(reporters, &report_); }

bool InsideEvent() { return insideEvent; }

std::optional<std::string> RunAction(const std::function<void()>& action) {
  // Kept rather than assumed false: an action run inside another must leave the flag set for the
  // outer one.
  const bool saved = insideEvent;
  insideEvent = true;
  std::optional<std::string> failure;
  try {
    action();
  } catch (const std::exception& e) {
    failure = EventFailureMessage(e.what());
  } catch (...) {
    failure = EventFailureMessage("unbekannte Ausnahme");
  }
  insideEvent = saved;
  return failure;
}

void DeliverAction(const std::function<void()>& action) {
  // Reporting comes after RunAction has restored the flag, so with no outer action an event raised
  // by the reporter starts an action of its own.
  if (const auto failure = RunAction(action)) Report(*failure);
}

SilentEvents::SilentEvents() : saved_(eventsSilent) { eventsSilent = true; }
SilentEvents::~SilentEvents() { eventsSilent = saved_; }

bool EventsSilent() { return eventsSilent; }

HandlerCount::HandlerCount() { counters.push_back(this); }
HandlerCount::~HandlerCount() { std::erase(counters, this); }

void NoteHandlerRun() {
  for (HandlerCount* c : counters) ++c->count_;
}

NestedEventLoop::NestedEventLoop() : saved_(insideEvent), savedSilent_(eventsSilent) {
  // With the flag cleared, Raise goes through DeliverAction again, so a failure inside a modal
  // window doesn't unwind through the loop that shows it.
  insideEvent = false;
  eventsSilent = false;
}
NestedEventLoop::~NestedEventLoop() {
  insideEvent = saved_;
  eventsSilent = savedSilent_;
}

}  // namespace tarvex::platform
