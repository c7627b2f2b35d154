#pragma once

#include <memory>

class QSocketNotifier;

namespace tarvex::platform::qt {

// A request to end the process (SIGTERM, SIGINT or SIGHUP: a session that ends, a kill) ends
// the application's event loops, so that main returns and its objects go as at a normal end:
// a program that holds a channel or a lock leaves none behind. One per process, made after
// the application object; Asked() tells main not to start a loop once the request came.
class EndRequest {
 public:
  EndRequest();
  ~EndRequest();
  EndRequest(const EndRequest&) = delete;
  EndRequest& operator=(const EndRequest&) = delete;

  bool Asked() const { return asked_; }

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  bool asked_ = false;
};

}  // namespace tarvex::platform::qt
