#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/palette.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::support {

// What a window of the tables or the comparisons takes from its opener, without the main
// window: the calculation state of a plain profile of the period (class I, no children,
// West, Nordrhein-Westfalen, the general health rate `kvSatz`, church tax 9 %) on the
// computation copy of a main window just built, as tarvex-rechnen computes; the services'
// doubles; a start-settings file of its own. Like the main window's fixture it computes
// nothing until a test puts an input in force through the copy's own entry points (Brutto,
// Steuerklasse, Jahr, Monat, a profile file) or recomputes; the copy's controls (`lohn`) then
// show the results as the main window's would. A failure that escapes a handler fails the
// test through the guard every test program installs.
struct Kopienprofil {
  explicit Kopienprofil(int16_t jahrCode = core::JC(2023), int16_t monat = 1, float kvSatz = 14.6f) {
    rs.IniPfad = (ordner.path() / "tarvex.ini").string();
    core::Grundprofil(rs, lohn, jahrCode, monat, kvSatz);
    dienste.shell.installed = {"kcalc", "xcalc"};
  }

  // The main window's warning colour for contributions above a ceiling before any colour
  // scheme is applied; the comparisons' runs take it as they take the window's.
  static constexpr platform::Colour kWarnfarbe = platform::kRed;

  TempFolder ordner;  // holds the start-settings file
  platform::TestServices dienste;
  core::Rechenkopie kopie{kWarnfarbe};
  core::Rechenstand& rs = kopie.rs;
  core::LohnBasis& lohn = kopie.lohn;

  // The inputs as the user puts them in, each through its control and recomputing: the
  // gross, the tax class 1..6, the calendar year (the constructor takes the year code), the
  // month 1..12.
  void Brutto(double betrag) { kopie.BruttoSetzen(betrag); }
  void Steuerklasse(int16_t klasse) { kopie.SteuerklasseSetzen(klasse); }
  void Jahr(int kalenderjahr) { kopie.JahrSetzen(core::JC(kalenderjahr)); }
  void Monat(int16_t monat) { kopie.MonatSetzen(monat); }
  void Neuberechnen() { kopie.Neuberechnen(); }

  // The state of a profile file of Name=value lines (tests/golden/profiles/*.profil) as
  // tarvex-rechnen computes it: the documented base profile, each line through its control or
  // member, then a recomputation. Fails the test when a line is refused. Link
  // tarvex_kopienprofil.
  void Profil(const std::filesystem::path& datei);

  // The window `Fenster` built on this state and the services, not yet loaded:
  // Fenster(rs, services, weitere...), or for the windows that read the comparison arrays
  // Fenster(rs, spalten, services, weitere...) with the arrays as the first of `weitere`.
  template <class Fenster, class... Weitere>
  std::unique_ptr<Fenster> Bauen(Weitere&&... weitere) {
    if constexpr (std::is_constructible_v<Fenster, core::Rechenstand&, const platform::Services&, Weitere...>) {
      return std::make_unique<Fenster>(rs, dienste.services, std::forward<Weitere>(weitere)...);
    } else {
      return MitSpalten<Fenster>(std::forward<Weitere>(weitere)...);
    }
  }

 private:
  template <class Fenster, class Spalten, class... Weitere>
  std::unique_ptr<Fenster> MitSpalten(Spalten&& spalten, Weitere&&... weitere) {
    return std::make_unique<Fenster>(rs, std::forward<Spalten>(spalten), dienste.services,
                                     std::forward<Weitere>(weitere)...);
  }
};

}  // namespace tarvex::support
