#include "platform/ini/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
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

// The reason of a failed system call; one that failed without saying why counts as an
// input/output error.
std::error_code Grund(int fehler) { return std::error_code(fehler != 0 ? fehler : EIO, std::generic_category()); }

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Grund(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// The file a write really replaces: the target of a symbolic link, else the path itself.
fs::path WriteTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(file, ec)) return file;
  const fs::path target = fs::weakly_canonical(file, ec);
  return ec ? file : target;
}

// Why the existing file `target` must not be replaced, if so: the folder would let a new file
// replace it, but a write-protected file is the user's wish to keep it. A file nobody may
// write counts as protected for the superuser too.
std::error_code Schreibschutz(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return {};
  if (::access(target.c_str(), W_OK) != 0) return Grund(errno == EACCES ? EPERM : errno);
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Grund(EPERM);
  return {};
}

}  // namespace

SaveCalls SystemSaveCalls() { return SaveCalls{::write, ::fsync, ::close, ::rename}; }

SaveCalls UseSaveCalls(const SaveCalls& calls) {
  const SaveCalls before = Calls();
  Calls() = calls;
  return before;
}

std::error_code ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::uintmax_t limit) {
  bytes.clear();
  // Only a regular file: opening a pipe or a device could wait for ever.
  struct stat vorher {};
  if (::stat(file.c_str(), &vorher) != 0) return Grund(errno);
  if (!S_ISREG(vorher.st_mode)) return Grund(S_ISDIR(vorher.st_mode) ? EISDIR : ENXIO);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Grund(errno);
  int fehler = 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    fehler = errno;
  } else if (!S_ISREG(st.st_mode)) {
    fehler = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    fehler = EOVERFLOW;
  } else {
    // Read to the end rather than to the size seen: the file may grow meanwhile, and only
    // up to one byte past the limit.
    const std::uintmax_t obergrenze = limit < std::numeric_limits<std::uintmax_t>::max() ? limit + 1 : limit;
    std::string inhalt(static_cast<size_t>(st.st_size), '\0');
    size_t gelesen = 0;
    for (;;) {
      if (gelesen == inhalt.size()) {
        if (inhalt.size() > limit) break;
        inhalt.resize(
            static_cast<size_t>(std::min<std::uintmax_t>(obergrenze, std::max<size_t>(inhalt.size() * 2, 4096))));
      }
      const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        fehler = errno != 0 ? errno : EIO;
        break;
      }
      if (n == 0) break;
      gelesen += static_cast<size_t>(n);
    }
    if (fehler == 0 && gelesen > limit) fehler = EOVERFLOW;
    inhalt.resize(gelesen);
    if (fehler == 0) bytes = std::move(inhalt);
  }
  ::close(fd);
  return fehler == 0 ? std::error_code() : Grund(fehler);
}

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  const fs::path target = fs::absolute(WriteTarget(file), ec);
  if (ec) return ec;
  if (target.filename().empty()) return Grund(EISDIR);
  if (const std::error_code geschuetzt = Schreibschutz(target)) return geschuetzt;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return ec;

  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Grund(errno);
  }
  if (fd < 0) return Grund(EEXIST);

  // The reason of the step that failed, not of the clean-up.
  struct stat old {};
  std::error_code fehler;
  if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) fehler = Grund(errno);
  if (!fehler) fehler = WriteAll(fd, bytes);
  if (!fehler && Calls().fsync(fd) != 0) fehler = Grund(errno);
  if (Calls().close(fd) != 0 && !fehler) fehler = Grund(errno);
  if (!fehler && Calls().rename(temporary.c_str(), target.c_str()) != 0) fehler = Grund(errno);
  if (fehler) {
    ::unlink(temporary.c_str());
    return fehler;
  }

  // Make the new directory entry durable too; a failure here no longer loses data.
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace tarvex::platform
