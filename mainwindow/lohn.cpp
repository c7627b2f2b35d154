#include "mainwindow/lohn.hpp"

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/services/file_error_message.hpp"

namespace tarvex::mainwindow {

Lohn::Lohn(core::Rechenstand& rs_, const pf::Services& dienste_, const Fensterregister& fenster)
    : rs(rs_),
      dienste(dienste_),
      k_{rs, *this, *this, dienste.messages, dienste.inputs},
      fehlerMelden_([this](const std::string& meldung) { dienste.messages.MsgBox(meldung, pf::msg::kCritical, ""); }),
      fenster_(fenster) {
  SteuerelementeAufbauen();
  // The year buttons and the month scroll bar choose the period through the computation.
  core::JahrUndMonatVerbinden(k_);
  // Dragging the month's thumb shows and computes each month it passes.
  Monatsgeber.onScroll = [this] { core::Monatsgeber_Scroll(k_); };
  KrankenversicherungVerbinden();
  KlassenKinderVerbinden();
  BruttoEingabenVerbinden();
  EuroAnzeigeVerbinden();
  FensterlayoutVerbinden();
  HinweiseVerbinden();
  AnzeigeVerbinden();
  keyPreview = true;
  // Closing by the close box asks about unsaved changes first.
  onQueryUnload = [this](int16_t& cancel, int16_t mode) {
    if (Dateidienst* dateien = fenster_.Dateien(); dateien && dateien->Form_QueryUnload(*this, mode)) cancel = -1;
  };
}

Lohn::~Lohn() = default;

void Lohn::Starteinstellung_schreiben(const std::string& section, const std::string& key, const std::string& value) {
  if (rs.IniPfad.empty()) return;
  const std::error_code fehler = pf::WriteProfileString(section, key, value, rs.IniPfad);
  if (!fehler || StarteinstellungFehlerGezeigt) return;
  StarteinstellungFehlerGezeigt = true;
  pf::Dateifehler_melden(dienste.messages, "Die Starteinstellungen konnten nicht gespeichert werden:", rs.IniPfad,
                         fehler, {}, "Die Änderung gilt bis zum Programmende.");
}

const startsettings::StartSettings& Lohn::Startdaten_lesen() {
  if (!Startdaten) Startdaten = startsettings::StartSettings::Laden(rs.IniPfad, rs.separators, rs.Basisordner);
  return *Startdaten;
}

void Lohn::Eingabe_ablehnen(const std::string& text, int16_t style, const std::string& title) {
  if (ablehnungFuerVerknuepfung) {
    *ablehnungFuerVerknuepfung = text;
    return;
  }
  dienste.messages.MsgBox(text, style, title);
}

// ---- core::Fensterdienste ------------------------------------------------------------------

// The hourglass over the program.
void Lohn::Sanduhr(bool an) {
  if (an) {
    dienste.mousePointer.SetBusy();
  } else {
    dienste.mousePointer.Restore();
  }
}

void Lohn::Aufrufen(Aufruf aufruf, int16_t index, const std::string& caption) {
  fenster_.Aufrufen(*this, aufruf, {index, caption});
}

Einstellungstexte Lohn::Einstellungen_ableiten() { return fenster_.Ableiten(*this); }

Einstellungstexte Lohn::Einstellungstexte_lesen() {
  const core::Rechenstand stand = rs;
  const Einstellungstexte texte = fenster_.Ableiten(*this);
  rs = stand;
  return texte;
}

Dateidienst* Lohn::Dateien() const { return fenster_.Dateien(); }

// The settings dialog belongs to a later layer: it opens through the same door as the
// toolbar's settings buttons.
void Lohn::Einstellungen_zeigen(int16_t tab) { Aufrufen(Aufruf::Op_zeigen, tab); }

void Lohn::Einstellungen_auf(int16_t tab, const std::string& caption) {
  Aufrufen(Aufruf::Op_zeigen, tab, caption);
  core::Neuberechnung(k_);
}

}  // namespace tarvex::mainwindow
