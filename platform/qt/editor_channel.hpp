#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/instance_lock.hpp"

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace tarvex::platform::qt {

// One editor per file and user. The editor that has a file holds the file's lock in the
// user's runtime folder and listens on the file's channel beside it; a connection to that
// channel asks it to show its window in front. Both are named after the user and the file's
// absolute path, so the main program and a second editor find the running one.
class EditorClaim {
 public:
  explicit EditorClaim(const std::string& file);
  ~EditorClaim();
  EditorClaim(const EditorClaim&) = delete;
  EditorClaim& operator=(const EditorClaim&) = delete;

  // True when this process now edits the file. False when another editor has it: that one
  // has been asked to come to the front (for up to three seconds, while it may still be
  // starting), and this one is to end. Without a writable runtime folder nothing can be
  // claimed and every editor runs (true).
  bool Take();
  // What a request to come to the front does.
  void OnFrontRequested(std::function<void()> show);

 private:
  std::string file_;
  QtInstanceLock lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> show_;
};

// A connection to the channel of the editor that has `file`, itself the request to show its
// window in front. The editor keeps it open until this side closes it or the editor ends.
// nullptr when none answered within a second.
std::unique_ptr<QLocalSocket> ConnectToEditor(const std::string& file);

// Asks the editor that has `file` to show its window in front; false when none answered.
bool AskEditorToFront(const std::string& file);

// Shows a window in front and active: restored when minimised, raised, given the focus.
void BringWindowToFront(QWidget& window);

}  // namespace tarvex::platform::qt
