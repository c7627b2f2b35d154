#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rechnung/fensterdienste.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/control.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/services/silent_services.hpp"

namespace tarvex::core {

// The computation copy: a copy of the calculation state and of the main window's
// computation part, on which comparisons, staffel, tables and statistics compute without
// touching the user's profile, its changed flag or the main window. Its window routines draw
// nothing and open no dialog (the settings dialog counts as cancelled) but keep every state
// effect the recomputation and the year and month choice rely on; its inputs are connected
// to the same state effects as the main window's.
class Rechenkopie : private Fensterdienste {
 public:
  // Takes over the state and the computation part of a window; `warnfarbe` is that window's
  // warning colour for contribution labels above a ceiling. The original stays untouched.
  Rechenkopie(const Rechenstand& stand, const LohnBasis& fenster, platform::Colour warnfarbe);
  // A copy of a window just built, for runs without one (the profile calculator): a fresh
  // state and the computation part as the main window's construction leaves it; `warnfarbe`
  // as above.
  explicit Rechenkopie(platform::Colour warnfarbe);
  Rechenkopie(const Rechenkopie&) = delete;
  Rechenkopie& operator=(const Rechenkopie&) = delete;

  Rechenstand rs;
  LohnBasis lohn;
  // Nobody sees the copy's questions: a message box takes its default button and is kept
  // with its texts, an input box counts as cancelled unless answers are scripted.
  platform::SilentMessages meldungen;
  platform::SilentInputs eingaben;
  Rechenkontext& kontext() { return k_; }

  // A recomputation of the copy as it stands.
  void Neuberechnen();
  // Without panel texts the recomputations leave the texts of the result and allowance
  // panels, the link fields and the chart values as they were, and compute every figure;
  // for callers that read only the figures (tables, statistics). On by default.
  void TafeltexteSetzen(bool an) { k_.tafeltexte = an; }
  // Puts a gross into force as the main window's gross input does: up to 30000.99 through
  // the two bars (whole units and hundredths), above it in BruttoEingabe; then recomputes.
  void BruttoSetzen(const platform::DecimalDigits& betrag);
  void BruttoSetzen(double betrag);
  // The tax class 1..6, the year (year code 92..123) and the month 1..12, each through its
  // control as the user chooses it; each recomputes.
  void SteuerklasseSetzen(int16_t klasse);
  void JahrSetzen(int16_t jahrCode);
  void MonatSetzen(int16_t monat);

 private:
  void Verbinden();

  // What the computation asks of the window (Fensterdienste).
  void Chart_Zeigen() override {}
  void Farben_zuweisen(int16_t) override {}
  uint32_t Warnfarbe() const override { return warnfarbe_; }
  void Klassenrahmen_anordnen() override;
  void Kindergeldwahl_zeigen() override;
  void PflegeKinderCmb_Click() override;
  void Anfangssteuer_umschalten() override;
  void Einstellungen_zeigen(int16_t) override {}
  void Kinderfreibetrag_anzeigen() override;
  void Sanduhr(bool) override {}
  void Eingabe_ablehnen(const std::string& text, int16_t style, const std::string& title) override;

  platform::Colour warnfarbe_;
  bool reglerStill_ = false;  // the gross bars' handlers do nothing while set
  Rechenkontext k_;
};

// Copies what a control shows and holds (place, colours, font, states, caption, text,
// value, list) from one control to another of the same kind; the containing control and
// the event handlers stay the target's own.
void SteuerelementKopieren(const platform::Control& von, platform::Control& nach);

}  // namespace tarvex::core
