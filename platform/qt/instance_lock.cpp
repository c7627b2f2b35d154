#include "platform/qt/instance_lock.hpp"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

QString RuntimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QDir::tempPath() : folder;
}

QtInstanceLock::QtInstanceLock()
    : QtInstanceLock(ToStd(QDir(RuntimeFolder()).filePath(QStringLiteral("tarvex.lock")))) {}

QtInstanceLock::QtInstanceLock(std::string lockPath) : path_(std::move(lockPath)) {}

QtInstanceLock::~QtInstanceLock() = default;  // QLockFile removes its file

bool QtInstanceLock::Acquire() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(ToQString(path_));
  // No age limit: only a holder that is gone makes the lock stale, not a long run.
  // A lock whose holder crashed (its process no longer runs) is taken over by tryLock.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}

bool QtInstanceLock::HeldElsewhere() const { return lock_ && lock_->error() == QLockFile::LockFailedError; }

}  // namespace tarvex::platform::qt
