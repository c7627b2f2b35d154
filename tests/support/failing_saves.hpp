#pragma once

#include <filesystem>
#include <functional>

#include "platform/ini/atomic_file.hpp"

namespace tarvex::support {

// Fails the `step`th system call of the saves made while it lives, counting every write,
// fsync, close and rename (1: the first write), as a full disk (write), an I/O error (fsync,
// close) or a folder on another device (rename) would.
class FailingSaves {
 public:
  explicit FailingSaves(int step);
  ~FailingSaves();
  FailingSaves(const FailingSaves&) = delete;
  FailingSaves& operator=(const FailingSaves&) = delete;

  // Whether the step was reached (a save with fewer steps ran to its end).
  bool failed() const;

 private:
  platform::SaveCalls before_;
};

// Runs `save` (true when it reports success) over `file` holding old bytes, failing each
// step in turn (the first write, the second call, ... until a save completes untouched):
// every interrupted save must report its failure and leave `file` byte for byte and no
// temporary file beside it. `reset` brings the state back before each run. Returns the
// number of steps a complete save took.
int ExpectEveryInterruptedSaveKeepsTheOldFile(const std::filesystem::path& file, const std::function<bool()>& save,
                                              const std::function<void()>& reset = {});

}  // namespace tarvex::support
