#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::mainwindow {
class Lohn;
}  // namespace tarvex::mainwindow

namespace tarvex::rechnen {

// One computed profile: its results as name/value pairs in output order, and the messages
// the computation showed.
struct Profilergebnis {
  std::vector<std::pair<std::string, std::string>> werte;
  std::vector<std::string> meldungen;
};

// The results a computed window shows, in output order (the messages stay empty).
Profilergebnis Ergebnis(const core::LohnBasis& lohn, const core::Rechenstand& rs);

// Reads profiles (blocks of Name=value lines, a blank line ends one, # starts a comment),
// computes each from the documented base profile and writes its results. A profile with an
// unknown name or an unreadable value is reported on `fehler` with its line number and
// skipped; the return value counts the skipped profiles.
class Profilrechner {
 public:
  int Verarbeiten(std::istream& ein, const std::string& quelle, std::ostream& aus, std::ostream& fehler, bool csv);
  // Called with each computed profile's window before its results are written.
  std::function<void(mainwindow::Lohn&)> nachBerechnung;
  // Answers the input boxes of the computed windows; without it each box counts as cancelled.
  platform::InputService* eingaben = nullptr;

 private:
  void Ausgeben(const Profilergebnis& ergebnis, std::ostream& aus, bool csv);
  bool kopfGeschrieben_ = false;
};

// The program tarvex-rechnen [--csv] [file ...]: computes the profiles in the files (or in
// `ein` when none is named) and prints their results. Returns the exit status: 0 all
// computed; 1 a profile was skipped; 2 a file is missing, is a folder or could not be read.
int Programm(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus, std::ostream& fehler);

}  // namespace tarvex::rechnen
