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
// channel asks it to show its window in front, with the X server time of the user's input
// behind the request as its first line (0 when none is known). Both are named after the user
// and the file's absolute path, so the main program and a second editor find the running one.
class EditorClaim {
 public:
  explicit EditorClaim(const std::string& file);
  ~EditorClaim();
  EditorClaim(const EditorClaim&) = delete;
  EditorClaim& operator=(const EditorClaim&) = delete;

  // True when this process now edits the file. False when another editor has it: that one
  // has been asked to come to the front with `userTime` (for up to three seconds, while it
  // may still be starting), and this one is to end. Without a writable runtime folder
  // nothing can be claimed and every editor runs (true).
  bool Take(unsigned long userTime = 0);
  // After Take, what the user is to be told, in German; empty when all went well. This editor
  // edits the file but its channel could not be opened (the main program cannot bring it to
  // the front); or another editor has the file but did not answer.
  const std::string& Problem() const { return problem_; }
  // What a request to come to the front does, given the time of the user's input behind it.
  void OnFrontRequested(std::function<void(unsigned long userTime)> show);

 private:
  std::string file_;
  QtInstanceLock lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(unsigned long)> show_;
  std::string problem_;
};

// The path of the channel of the editor of `file`, the one name both sides use.
QString EditorChannelPath(const std::string& file);

// A connection to the channel of the editor that has `file`. The editor keeps it open until
// this side closes it or the editor ends. nullptr when none answered within a second.
std::unique_ptr<QLocalSocket> ConnectToEditor(const std::string& file);

// Sends the request to show the window in front over a connection to an editor, with the
// time of the user's input behind it; false when it could not be sent.
bool SendFrontRequest(QLocalSocket& connection, unsigned long userTime);

// Asks the editor that has `file` to show its window in front; false when none answered.
bool AskEditorToFront(const std::string& file, unsigned long userTime);

// Whether a running process holds the claim on `file` (an editor, perhaps still starting,
// whose channel may not answer yet).
bool EditorHoldsFile(const std::string& file);

// Shows a window in front and active: restored when minimised, raised, given the focus. With
// the time of the user's input behind the request (not 0) the window manager is asked with
// that time, again while the window is not yet active (at the start it may not yet be
// managed), for up to three seconds; a window manager that prevents focus stealing grants
// such a request, one without the user's time it may refuse.
void BringWindowToFront(QWidget& window, unsigned long userTime);

}  // namespace tarvex::platform::qt
