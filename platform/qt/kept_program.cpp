/*
 * Starts a program detached and reports its end once through a callback. Start hands the process
 * id to the constructor, which watches a pidfd with a socket notifier or, when it gets none, asks
 * HasEnded every 500 ms. Both ways lead to Ended.
 */
#include "platform/qt/kept_program.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <utility>

namespace tarvex::platform::qt {

namespace {

int OpenPidfd(qint64 pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
  (void)pid;
  return -1;
#endif
}

// Gone, or ended and not yet reaped by its new parent (state Z in /proc/<pid>/stat).
bool HasEnded(qint64 pid) {
  // Signal 0 only probes. Any error but ESRCH, such as EPERM, still means that the process exists.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  // The name in parentheses may itself hold a ')', so the last one counts: in "42 (a) b) Z 1" it
  // is at index 8 and the state at 10.
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z';
}

}  // namespace

std::unique_ptr<KeptProgram> KeptProgram::Start(const QString& program, const QStringList& arguments,
                                                std::function<void()> ended, const QStringList& environment) {
  QProcess starter;
  starter.setProgram(program);
  starter.setArguments(arguments);
  if (!environment.isEmpty()) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString& eintrag : environment) {
      const qsizetype gleich = eintrag.indexOf(u'=');
      if (gleich > 0) umgebung.insert(eintrag.left(gleich), eintrag.mid(gleich + 1));
    }
    starter.setProcessEnvironment(umgebung);
  }
  qint64 pid = 0;
  if (!starter.startDetached(&pid)) return nullptr;
  return std::unique_ptr<KeptProgram>(new KeptProgram(pid, std::move(ended)));
}

KeptProgram::KeptProgram(qint64 pid, std::function<void()> ended) : pid_(pid), ended_(std::move(ended)) {
  pidfd_ = OpenPidfd(pid_);
  if (pidfd_ >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(pidfd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Ended(); });
  } else {
    poll_ = std::make_unique<QTimer>();
    poll_->setInterval(500);
    QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(), [this] {
      if (HasEnded(pid_)) Ended();
    });
    poll_->start();
  }
}

KeptProgram::~KeptProgram() {
  // The notifier goes before its descriptor is closed, so it never watches a closed or reused
  // number.
  notifier_.reset();
  if (pidfd_ >= 0) ::close(pidfd_);
}

void KeptProgram::Ended() {
  if (!running_) return;
  running_ = false;
  // A pidfd stays readable after the end, so an enabled notifier would fire again and again.
  if (notifier_) notifier_->setEnabled(false);
  if (poll_) poll_->stop();
  if (ended_) ended_();
}

}  // namespace tarvex::platform::qt
