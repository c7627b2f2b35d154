#include "tests/support/failing_saves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace tarvex::support {
namespace {

namespace fs = std::filesystem;

// The one failing run in force; saves run on the test's thread.
int steps = 0;
int failingStep = 0;
bool reached = false;

bool Fails(int error) {
  // Equality lets exactly one call fail: with step 3, calls 1 and 2 go through, the third fails,
  // and the fourth, perhaps part of the save's cleanup, works again.
  if (++steps != failingStep) return false;
  reached = true;
  errno = error;
  return true;
}

ssize_t Write(int fd, const void* data, size_t size) {
  return Fails(ENOSPC) ? -1 : platform::SystemSaveCalls().write(fd, data, size);
}
int Fsync(int fd) { return Fails(EIO) ? -1 : platform::SystemSaveCalls().fsync(fd); }
int Close(int fd) {
  // The descriptor is gone also when close reports an error.
  const int result = platform::SystemSaveCalls().close(fd);
  return Fails(EIO) ? -1 : result;
}
int Rename(const char* from, const char* to) {
  return Fails(EXDEV) ? -1 : platform::SystemSaveCalls().rename(from, to);
}

// The temporary files a save left in a folder (hidden names with ".tmp-").
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

FailingSaves::FailingSaves(int step) : before_(platform::UseSaveCalls({Write, Fsync, Close, Rename})) {
  steps = 0;
  failingStep = step;
  reached = false;
}

FailingSaves::~FailingSaves() { platform::UseSaveCalls(before_); }

bool FailingSaves::failed() const { return reached; }

int ExpectEveryInterruptedSaveKeepsTheOldFile(const fs::path& file, const std::function<bool()>& save,
                                              const std::function<void()>& reset) {
  // Read before the first reset, so the file must already hold the bytes that `reset` restores.
  const std::string old = ReadBytes(file);
  for (int step = 1; step < 1000; ++step) {
    if (reset) reset();
    bool saved = false;
    bool failed = false;
    {
      // This scope ends before the checks, so they and the next reset run with the earlier calls
      // back in place.
      const FailingSaves failing(step);
      saved = save();
      failed = failing.failed();
    }
    if (!failed) {
      EXPECT_TRUE(saved) << "untouched save";
      EXPECT_NE(ReadBytes(file), old) << "the complete save changed nothing";
      // The step not reached is one past the last call: a save of four calls fails at steps 1 to
      // 4, completes at 5 and returns 4.
      return step - 1;
    }
    EXPECT_FALSE(saved) << "step " << step;
    EXPECT_EQ(ReadBytes(file), old) << "step " << step;
    EXPECT_EQ(Leftovers(file.parent_path()), std::vector<std::string>{}) << "step " << step;
  }
  ADD_FAILURE() << "the save never completed";
  return 0;
}

}  // namespace tarvex::support
