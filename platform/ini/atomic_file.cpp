#include "platform/ini/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tarvex::platform {
namespace {

namespace fs = std::filesystem;

// A name no other writer uses: the process id and a counter, hidden beside the target.
fs::path TemporaryName(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter.fetch_add(1)));
}

SaveCalls& Calls() {
  static SaveCalls calls = SystemSaveCalls();
  return calls;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The file a write really replaces: the target of a symbolic link, else the path itself.
fs::path WriteTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(file, ec)) return file;
  const fs::path target = fs::weakly_canonical(file, ec);
  return ec ? file : target;
}

// Whether the user may write the existing file `target`: the folder would let a new file
// replace it, but a write-protected file is the user's wish to keep it. A file nobody may
// write counts as protected for the superuser too. Sets errno when not.
bool MayReplace(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
  if (::access(target.c_str(), W_OK) != 0) {
    if (errno == EACCES) errno = EPERM;
    return false;
  }
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    errno = EPERM;
    return false;
  }
  return true;
}

}  // namespace

SaveCalls SystemSaveCalls() { return SaveCalls{::write, ::fsync, ::close, ::rename}; }

SaveCalls UseSaveCalls(const SaveCalls& calls) {
  const SaveCalls before = Calls();
  Calls() = calls;
  return before;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  const fs::path target = fs::absolute(WriteTarget(file), ec);
  if (ec || target.filename().empty()) {
    errno = ec ? ec.value() : EISDIR;
    return false;
  }
  if (!MayReplace(target)) return false;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    errno = ec.value();
    return false;
  }

  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  struct stat old {};
  bool ok = true;
  if (::stat(target.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && WriteAll(fd, bytes) && Calls().fsync(fd) == 0;
  int fehler = ok ? 0 : errno;
  if (Calls().close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  if (ok && Calls().rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    errno = fehler != 0 ? fehler : EIO;  // the reason of the step that failed, not of the clean-up
    return false;
  }

  // Make the new directory entry durable too; a failure here no longer loses data.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tarvex::platform
