/*
 * Forks a child that gives up root, runs the task and sends its text through a pipe, while the
 * parent reads to the end and then checks the exit status.
 */
#include "tests/support/without_root.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace tarvex::support {

std::optional<std::string> RunWithoutRoot(const std::function<std::string()>& task) {
  if (::geteuid() != 0) return task();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    // The group must change first: after setuid the process no longer has the right to change it.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    const std::string result = task();
    const bool written = ::write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    ::_exit(written ? 0 : 4);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[512];
  // Reading before waitpid matters: a child with more text than the pipe holds would otherwise
  // block and never exit.
  for (ssize_t n; child > 0 && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return result;
}

}  // namespace tarvex::support
