#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::rechnen {

// One computed profile: its results as name/value pairs in output order, and the messages
// the computation showed.
struct Profilergebnis {
  std::vector<std::pair<std::string, std::string>> werte;
  std::vector<std::string> meldungen;
};

// The results a computed window shows, in output order (the messages stay empty).
Profilergebnis Ergebnis(const core::LohnBasis& lohn, const core::Rechenstand& rs);

// Where one profile is computed: its state, the part of a window its lines set and its
// results are read from, the context its recomputation runs in, and the messages it showed
// ("title: prompt").
class Rechenplatz {
 public:
  virtual ~Rechenplatz() = default;
  virtual core::Rechenstand& Stand() = 0;
  virtual core::LohnBasis& Fenster() = 0;
  virtual core::Rechenkontext& Kontext() = 0;
  virtual std::vector<std::string> Meldungen() const = 0;
};

// Reads profiles (blocks of Name=value lines, a blank line ends one, # starts a comment),
// computes each from the documented base profile and writes its results. A profile with an
// unknown name or an unreadable value is reported on `fehler` with its line number and
// skipped; the return value counts the skipped profiles. Each profile is computed on a
// computation copy of a window just built, with the silent services (nothing drawn, nobody
// asked; a message box is kept and takes its default button, an input box is cancelled).
class Profilrechner {
 public:
  virtual ~Profilrechner() = default;
  int Verarbeiten(std::istream& ein, const std::string& quelle, std::ostream& aus, std::ostream& fehler, bool csv);

 protected:
  // The place of the next profile.
  virtual std::unique_ptr<Rechenplatz> PlatzAnlegen();
  // Called with each computed profile's place before its results are written.
  virtual void Berechnet(Rechenplatz& /*platz*/) {}

 private:
  void Ausgeben(const Profilergebnis& ergebnis, std::ostream& aus, bool csv);
  bool kopfGeschrieben_ = false;
};

// The program tarvex-rechnen [--csv] [file ...]: computes the profiles in the files (or in
// `ein` when none is named) and prints their results. Returns the exit status: 0 all
// computed; 1 a profile was skipped; 2 a file is missing, is a folder or could not be read.
int Programm(const std::vector<std::string>& argumente, std::istream& ein, std::ostream& aus, std::ostream& fehler);

}  // namespace tarvex::rechnen
