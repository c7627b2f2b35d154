/*
 * Starts a program with fork and execve, polls it with waitpid and ends its process group. The
 * constructor sets the pid the other methods work on. Laeuft stores the wait status in ende_ when
 * it reaps the child, and Beenden calls it to learn whether a signal is still needed. Umgebung
 * builds a list the constructor can take as environment.
 */
#include "tests/stapel/kind.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tarvex::stapel {

Kind::Kind(const std::vector<std::string>& aufruf, const std::vector<std::string>& umgebung, int weiterreichen,
           const std::string& ausgabe) {
  // Both pointer arrays are built before the fork, so the child need not allocate between fork and
  // execve.
  std::vector<char*> argv;
  for (const std::string& a : aufruf) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : umgebung) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t eltern = ::getpid();
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork: " + aufruf.at(0));
  if (pid_ == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != eltern) ::_exit(127);  // the test ended before the line above
    // Clears close-on-exec, which would otherwise close the descriptor at execve.
    if (weiterreichen >= 0) ::fcntl(weiterreichen, F_SETFD, 0);
    if (!ausgabe.empty()) {
      const int datei = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (datei >= 0) {
        ::dup2(datei, 1);
        ::dup2(datei, 2);
      }
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::setpgid(pid_, pid_);
}

Kind::~Kind() { Beenden(); }

bool Kind::Laeuft() {
  if (ende_) return false;
  int status = 0;
  // A status can be reaped only once, so it is kept and later calls skip waitpid.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) ende_ = status;
  return !ende_;
}

void Kind::Beenden() {
  if (!Laeuft()) return;
  ::kill(-pid_, SIGTERM);
  for (int i = 0; i < 40 && Laeuft(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (Laeuft()) {
    ::kill(-pid_, SIGKILL);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) ende_ = status;
  }
}

std::vector<std::string> Umgebung(const std::vector<std::string>& aenderungen) {
  std::vector<std::string> umgebung;
  // Without a '=' find gives npos and substr the whole entry, so "HOME" and "HOME=/x" both replace
  // an inherited HOME.
  const auto name = [](const std::string& e) { return e.substr(0, e.find('=')); };
  for (char** e = environ; *e; ++e) {
    const std::string eintrag = *e;
    bool geaendert = false;
    for (const std::string& a : aenderungen) geaendert = geaendert || name(a) == name(eintrag);
    if (!geaendert) umgebung.push_back(eintrag);
  }
  for (const std::string& a : aenderungen) {
    if (a.find('=') != std::string::npos) umgebung.push_back(a);
  }
  return umgebung;
}

std::string Beschreibung(int status) {
  if (WIFSIGNALED(status)) return "Signal " + std::to_string(WTERMSIG(status));
  return "Ende mit " + std::to_string(WEXITSTATUS(status));
}

}  // namespace tarvex::stapel
