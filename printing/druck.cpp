#include "printing/druck.hpp"

#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "printing/druckseite.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kBerichtErste = 1;
constexpr int16_t kBerichtLetzte = 3;
constexpr int16_t kStilMager = 1;
constexpr int16_t kSchriftKleinste = 8;
constexpr int16_t kSchriftGroesste = 12;

// Years before 2002 count in DM; only they may add euro amounts to the report.
bool DMJahr(const core::Rechenstand& rs) { return rs.JahrCode < core::JC(2002); }

std::string Millimeter(int16_t wert) { return std::to_string(wert) + " mm"; }

}  // namespace

void Druck::Form_Load() {
  core::Rechenstand& rs = lohn_.rs;
  rs.DruckAktion = kDruckNichts;
  titel1_ = rs.DruckTitel1;
  titel2_ = rs.DruckTitel2;
  bericht_ = rs.DruckBericht;
  stil_ = rs.DruckStil;
  geaendert_ = rs.Geaendert;

  // The state as the options show it; nothing of it is written while they are selected. A
  // kind or style a damaged profile brought shows as the first kind and as "mager".
  laedt_ = true;
  const bool berichtGueltig = rs.DruckBericht >= kBerichtErste && rs.DruckBericht <= kBerichtLetzte;
  Report(berichtGueltig ? rs.DruckBericht - 1 : 0).SetValue(true);
  SGO(std::clamp(rs.DruckSchrift, kSchriftKleinste, kSchriftGroesste) - kSchriftKleinste).SetValue(true);
  mainwindow::Fenster_zentrieren(*this, lohn_.dienste.screen);

  // An empty first title keeps the kind's default that the kind's option put there.
  // A month's title the program wrote names the month printed now.
  if (!rs.DruckTitel1.empty()) Text1(0).SetText(Titel_des_Monats(rs.DruckTitel1, rs));
  Text1(1).SetText(rs.DruckTitel2);
  Stil(rs.DruckStil < 0 || rs.DruckStil > kStilMager ? kStilMager : rs.DruckStil).SetValue(true);
  titelGezeigt_ = Text1(0).text();

  // Setting a bar to the value it already has raises no change; the panels are written here.
  VBildlauf1.SetValue(rs.DruckRandOben);
  HBildlauf1.SetValue(rs.DruckRandLinks);
  VBildlauf1_Change();
  HBildlauf1_Change();
  Text2.SetText(rs.DruckLetzteZeile);

  // Only the DM years offer the euro amounts.
  Check1.SetVisible(DMJahr(rs));
  Check1.SetValue(DMJahr(rs) && rs.DruckMitEuro == 1 ? 1 : 0);
  laedt_ = false;

  // Merely opening the dialog never marks the profile as changed.
  rs.Geaendert = geaendert_;

  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  const int innen = scaleHeight;
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips &&
      height - innen + innen * 3 / 2 < bildschirm.heightTwips) {
    mainwindow::Anderthalbfach(*this);
    mainwindow::Fenster_zentrieren(*this, bildschirm);
  }
}

void Druck::Form_Activate() {
  // Coming to the front is no edit: the option shows the state's size and writes nothing.
  laedt_ = true;
  const int16_t groesse = std::clamp(lohn_.rs.DruckSchrift, kSchriftKleinste, kSchriftGroesste);
  SGO(groesse - kSchriftKleinste).SetValue(true);
  laedt_ = false;
}

void Druck::Report_Click(int16_t Index) {
  if (!Report(Index).value()) return;
  if (!laedt_) lohn_.rs.DruckBericht = static_cast<int16_t>(Index + 1);
  const std::string& monat = lohn_.Monat.caption();
  switch (Index) {
    case 0:
      Text1(0).SetText("Report eines Einkommensprofils");
      break;
    case 1:
      Text1(0).SetText("Einkommensnachweis für Monat " + monat);
      break;
    default:
      Text1(0).SetText("Personalkosten für Monat " + monat);
      break;
  }
}

void Druck::SGO_Click(int16_t Index) {
  if (laedt_) return;
  if (SGO(Index).value()) lohn_.rs.DruckSchrift = static_cast<int16_t>(Index + kSchriftKleinste);
  lohn_.rs.Geaendert = 1;
}

void Druck::Stil_Click(int16_t Index) {
  if (laedt_) return;
  if (Stil(Index).value()) lohn_.rs.DruckStil = Index;
  lohn_.rs.Geaendert = 1;
}

void Druck::HBildlauf1_Change() {
  LinkRand.SetCaption(Millimeter(HBildlauf1.value()));
  if (!laedt_) lohn_.rs.Geaendert = 1;
}

void Druck::VBildlauf1_Change() {
  ObenRand.SetCaption(Millimeter(VBildlauf1.value()));
  if (!laedt_) lohn_.rs.Geaendert = 1;
}

void Druck::Text1_GotFocus(int16_t Index) { mainwindow::Text_markieren(Text1(Index)); }
void Druck::Text1_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) {
  mainwindow::Anfuehrungszeichen_als_Apostroph(KeyAscii);
}
void Druck::Text1_Change(int16_t /*Index*/) {
  if (!laedt_) lohn_.rs.Geaendert = 1;
}
void Druck::Text2_GotFocus() { mainwindow::Text_markieren(Text2); }
void Druck::Text2_KeyPress(int16_t& KeyAscii) { mainwindow::Anfuehrungszeichen_als_Apostroph(KeyAscii); }
void Druck::Text2_Change() {
  if (!laedt_) lohn_.rs.Geaendert = 1;
}

void Druck::Uebernehmen(int16_t aktion) {
  core::Rechenstand& rs = lohn_.rs;
  uebernommen_ = true;
  rs.DruckAktion = aktion;
  // The first title the dialog showed and still shows stays as stored: the kind's default
  // for an empty one, the month's title for one the program wrote, are printed from it.
  if (Text1(0).text() != titelGezeigt_) rs.DruckTitel1 = Text1(0).text();
  rs.DruckTitel2 = Text1(1).text();
  rs.DruckLetzteZeile = Text2.text();
  rs.DruckRandLinks = HBildlauf1.value();
  rs.DruckRandOben = VBildlauf1.value();
  if (DMJahr(rs)) {
    rs.DruckMitEuro = Check1.value() == 1 ? 1 : 0;
    lohn_.Starteinstellung_schreiben("Randeinstellung", "Euro", rs.DruckMitEuro == 1 ? "1" : "0");
  }
  lohn_.dienste.forms.Unload(*this);
}

void Druck::Befehl1_Click() { Uebernehmen(kDruckDrucken); }
void Druck::Command1_Click() { Uebernehmen(kDruckVorschau); }
void Druck::Befehl2_Click() { Uebernehmen(kDruckNichts); }

void Druck::Befehl3_Click() {
  Zuruecksetzen();
  lohn_.dienste.forms.Unload(*this);
}

void Druck::Zuruecksetzen() {
  core::Rechenstand& rs = lohn_.rs;
  rs.DruckAktion = kDruckNichts;
  rs.DruckTitel1 = titel1_;
  rs.DruckTitel2 = titel2_;
  rs.DruckBericht = bericht_;
  rs.DruckStil = stil_;
}

// ---- Status-line hints ----------------------------------------------------------------------

void Druck::Statuszeile(const char* text) { lohn_.lblStatus.SetCaption(text); }

void Druck::Form_MouseMove() { Statuszeile(""); }
void Druck::Befehl1_MouseMove() { Statuszeile(""); }
void Druck::Befehl2_MouseMove() { Statuszeile("Titel, Layout und Schriftstil werden gesichert und mit gespeichert"); }
void Druck::Befehl3_MouseMove() { Statuszeile("Druck wird nicht durchgeführt!"); }
void Druck::Frame3D1_MouseMove() { Statuszeile("Schriftart: Courier New TrueType muß installiert sein!"); }
void Druck::Frame3D2_MouseMove() {
  Statuszeile("Die beiden Titelzeilen werden größer gedruckt. Schriftart: Arial TrueType");
}

void Druck::Report_MouseMove(int16_t Index) {
  // "Personalkostenübersicht" has no hint and leaves the line as it is.
  if (Index == 0) Statuszeile("Druck einer Übersicht einschl. Ein- und Ausgabedaten und Kommentar");
  if (Index == 1) Statuszeile("Druck von Brutto/Netto sowie aller Abgaben, kein Kommentar");
}

void Druck::Stil_MouseMove(int16_t Index) { Statuszeile(Index == 1 ? "Sie sparen Tinte oder Toner!" : ""); }

int16_t Druck_zeigen(mainwindow::Lohn& lohn) {
  Druck fenster(lohn);
  lohn.dienste.forms.ShowModal(fenster);
  // A window closed through the desktop is unloaded by it; make sure it is in any case. Closed
  // so, it took nothing over, as "&Abbrechen" takes nothing.
  if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  if (!fenster.uebernommen_) fenster.Zuruecksetzen();
  return lohn.rs.DruckAktion;
}

}  // namespace tarvex::printing
