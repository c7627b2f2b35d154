#pragma once

#include <QString>
#include <memory>
#include <string>

#include "platform/services/desktop_services.hpp"

class QLockFile;

namespace tarvex::platform::qt {

// The user's runtime folder ($XDG_RUNTIME_DIR), else the temporary folder: where the
// program's locks and local channels live.
QString RuntimeFolder();

// One running instance per user: a lock file in the user's runtime folder
// ($XDG_RUNTIME_DIR). The lock holds the process id; a lock left by a process that no longer
// runs (a crash) counts as stale and is taken over, so it never blocks the next start. A
// live holder keeps it however long it runs. Released when this object goes.
class QtInstanceLock : public InstanceLock {
 public:
  // The default lock file: "tarvex.lock" in the runtime folder.
  QtInstanceLock();
  explicit QtInstanceLock(std::string lockPath);
  ~QtInstanceLock() override;

  bool Acquire() override;
  // After a failed Acquire: whether a running holder has the lock (false when the lock file
  // could not be made at all, e.g. in a folder without write access).
  bool HeldElsewhere() const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace tarvex::platform::qt
