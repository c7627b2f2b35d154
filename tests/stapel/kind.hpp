#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvex::stapel {

// A program the test starts directly (no shell), in a process group of its own, that dies
// with the test process however that ends (PR_SET_PDEATHSIG). Ended when the object goes:
// SIGTERM to its group, after two seconds SIGKILL.
class Kind {
 public:
  // `umgebung` is the whole environment ("NAME=wert"). `weiterreichen` is a descriptor the
  // program inherits under the same number, or -1. With `ausgabe` its output and error output
  // go to the end of that file rather than the test's.
  Kind(const std::vector<std::string>& aufruf, const std::vector<std::string>& umgebung, int weiterreichen = -1,
       const std::string& ausgabe = {});
  ~Kind();
  Kind(const Kind&) = delete;
  Kind& operator=(const Kind&) = delete;

  pid_t Pid() const { return pid_; }
  // True while it runs; once it has ended, its wait status stays in Ende().
  bool Laeuft();
  const std::optional<int>& Ende() const { return ende_; }
  void Beenden();

 private:
  pid_t pid_ = -1;
  std::optional<int> ende_;
};

// The environment of this process with the given variables set ("NAME=wert") or, given as
// "NAME" alone, removed.
std::vector<std::string> Umgebung(const std::vector<std::string>& aenderungen);

// How a wait status reads: "Ende mit 0", "Signal 6".
std::string Beschreibung(int status);

}  // namespace tarvex::stapel
