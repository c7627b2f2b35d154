#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace tarvex::platform::qt {

// A program started without waiting and without a shell, watched until it ends. It outlives
// this program: nothing here ends it (a QProcess would kill it with its object).
class KeptProgram {
 public:
  // Starts `program`; nullptr when it could not be started. `ended` runs once, from the event
  // loop, when the program has ended; never after this object has gone. `environment` holds
  // variables ("NAME=value") set for the program in addition to this one's.
  static std::unique_ptr<KeptProgram> Start(const QString& program, const QStringList& arguments,
                                            std::function<void()> ended, const QStringList& environment = {});
  ~KeptProgram();
  KeptProgram(const KeptProgram&) = delete;
  KeptProgram& operator=(const KeptProgram&) = delete;

  bool Running() const { return running_; }
  qint64 ProcessId() const { return pid_; }

 private:
  KeptProgram(qint64 pid, std::function<void()> ended);
  void Ended();

  qint64 pid_;
  std::function<void()> ended_;
  bool running_ = true;
  // The process's pidfd, readable once it has ended; where the system has none, a look at
  // the process twice a second.
  int pidfd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> poll_;
};

}  // namespace tarvex::platform::qt
