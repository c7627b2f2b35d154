#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace tarvex::platform {

// Every event of a control or form is raised through Raise. The outermost event of a user
// action (the one the renderer, a timer or a test starts) catches an exception that escapes
// its handlers, and the events it raises in turn let it pass, so the whole action stops
// there: the failure is reported once, through the reporter the program installs, and the
// program goes on. Handlers never catch such failures themselves.

// What the user reads about a failed action: "Interner Fehler: <what>; die letzte Aktion
// wurde nicht ausgeführt."
std::string EventFailureMessage(const std::string& what);

// Who shows a failure (the main window's message service). Installed for the lifetime of an
// object; the one installed last reports. Without one the text goes to the standard error
// stream.
class EventFailureReporter {
 public:
  explicit EventFailureReporter(std::function<void(const std::string& message)> report);
  ~EventFailureReporter();
  EventFailureReporter(const EventFailureReporter&) = delete;
  EventFailureReporter& operator=(const EventFailureReporter&) = delete;

 private:
  std::function<void(const std::string&)> report_;
};

// Runs `action` as one user action and answers the failure message of an exception that
// escaped it, or nothing; the caller decides how to tell it (a link call answers it).
std::optional<std::string> RunAction(const std::function<void()>& action);

// Runs `action` as one user action; a failure is reported.
void DeliverAction(const std::function<void()>& action);

// Whether an event is being handled right now.
bool InsideEvent();

// A nested event loop of the renderer (a modal window, a message box): the user's actions
// inside it are actions of their own, each caught where it starts, and not held silent.
class NestedEventLoop {
 public:
  NestedEventLoop();
  ~NestedEventLoop();
  NestedEventLoop(const NestedEventLoop&) = delete;
  NestedEventLoop& operator=(const NestedEventLoop&) = delete;

 private:
  bool saved_;
  bool savedSilent_;
};

// Holds every event silent while it lives: a control set from code takes its value and runs
// no handler. The state is shown in the controls this way (a profile read), so that showing a
// statement never states it again.
class SilentEvents {
 public:
  SilentEvents();
  ~SilentEvents();
  SilentEvents(const SilentEvents&) = delete;
  SilentEvents& operator=(const SilentEvents&) = delete;

 private:
  bool saved_;
};

// Whether a SilentEvents guard is holding the events silent.
bool EventsSilent();

// Counts the handlers that run while it lives, so that a way through the program can be shown
// to run none (a profile read shows the state, it states nothing). Counters can nest; each
// counts every handler run in its lifetime.
class HandlerCount {
 public:
  HandlerCount();
  ~HandlerCount();
  HandlerCount(const HandlerCount&) = delete;
  HandlerCount& operator=(const HandlerCount&) = delete;
  int count() const { return count_; }

 private:
  friend void NoteHandlerRun();
  int count_ = 0;
};

// Tells the living counters that a handler runs.
void NoteHandlerRun();

// Raises the event `handler` (nothing when none is connected or the events are held silent).
template <class Handler, class... Args>
void Raise(const Handler& handler, Args&&... args) {
  if (!handler || EventsSilent()) return;
  NoteHandlerRun();
  if (InsideEvent()) {
    handler(std::forward<Args>(args)...);
    return;
  }
  DeliverAction([&] { handler(std::forward<Args>(args)...); });
}

}  // namespace tarvex::platform
