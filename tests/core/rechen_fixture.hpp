#pragma once

#include <string>
#include <vector>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace tarvex::core::testing {

// Records the calls into the windows above the computation.
class RecordingFenster : public Fensterdienste {
 public:
  std::vector<std::string> calls;
  uint32_t warnfarbe = 0x000000FF;  // scheme 0: red

  void Chart_Zeigen() override { calls.push_back("Chart_Zeigen"); }
  void Farben_zuweisen(int16_t index) override { calls.push_back("Farben_zuweisen " + std::to_string(index)); }
  uint32_t Warnfarbe() const override { return warnfarbe; }
  void Klassenrahmen_anordnen() override { calls.push_back("Klassenrahmen_anordnen"); }
  void Kindergeldwahl_zeigen() override { calls.push_back("Kindergeldwahl_zeigen"); }
  void PflegeKinderCmb_Click() override { calls.push_back("PflegeKinderCmb_Click"); }
  void Anfangssteuer_umschalten() override { calls.push_back("Anfangssteuer_umschalten"); }
  void Einstellungen_zeigen(int16_t tab) override { calls.push_back("Einstellungen_zeigen " + std::to_string(tab)); }
  void Kinderfreibetrag_anzeigen() override { calls.push_back("Kinderfreibetrag_anzeigen"); }
  void Sanduhr(bool an) override { calls.push_back(an ? "Sanduhr an" : "Sanduhr aus"); }
  void Eingabe_ablehnen(const std::string& text, int16_t, const std::string&) override {
    calls.push_back("Eingabe_ablehnen " + text);
  }
};

// A calculation state, the main window's computation part and scripted services.
struct Rechenumgebung {
  Rechenstand rs;
  LohnBasis lohn;
  RecordingFenster fenster;
  platform::ScriptedMessages meldungen;
  platform::ScriptedInputs eingaben;
  Rechenkontext k{rs, lohn, fenster, meldungen, eingaben};

  // A plain profile (core::Grundprofil) for the period, set directly.
  void Grundprofil(int16_t jahrCode, int16_t monat, float kvSatz, float kiSt = 9.0f) {
    core::Grundprofil(rs, lohn, jahrCode, monat, kvSatz, kiSt);
  }

  // The gross as the two scroll bars hold it (whole units and hundredths).
  void Brutto(int16_t ganze, int16_t hundertstel = 0) {
    rs.BruttoEingabe = ganze + hundertstel / 100.0;
    lohn.GeldEingabe.SetValue(ganze);
    lohn.PfgEingabe.SetValue(hundertstel);
  }
};

}  // namespace tarvex::core::testing
