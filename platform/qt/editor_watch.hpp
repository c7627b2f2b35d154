#pragma once

#include <functional>
#include <memory>
#include <string>

class QLocalSocket;

namespace tarvex::platform::qt {

// The main program's watch over the editor that has a file, whoever started it: the request
// that brought it to the front stays connected to its channel, and the connection breaks
// when that editor ends.
class EditorWatch {
 public:
  // Connects to the editor of `file` and watches it; nullptr when none answered. `ended` runs
  // once, from the event loop, when the editor has ended; never after this object has gone.
  static std::unique_ptr<EditorWatch> Start(const std::string& file, std::function<void()> ended);
  // Asks the watched editor to show its window in front, with the time of the user's input
  // behind the request.
  void RequestFront(unsigned long userTime);
  ~EditorWatch();
  EditorWatch(const EditorWatch&) = delete;
  EditorWatch& operator=(const EditorWatch&) = delete;

  bool Running() const { return running_; }

 private:
  EditorWatch(std::unique_ptr<QLocalSocket> connection, std::function<void()> ended);
  void Ended();

  std::unique_ptr<QLocalSocket> connection_;
  std::function<void()> ended_;
  bool running_ = true;
};

}  // namespace tarvex::platform::qt
