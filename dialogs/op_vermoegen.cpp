// Tab 3 of the settings dialog, "Vermögen": the capital-forming payments of the month, the
// employer's part of them and whether that part is contained in the gross. The total and the
// contained flag go into the state at once; the part is remembered as its option and stored
// by the close, which refuses it above the total.
#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

constexpr int16_t kAndererWert = 7;  // the option "anderer Wert": an amount typed into the box below it

// The options stand for steps of 10 euro from 2002, of 13 DM before.
int16_t Stufe(const core::Rechenstand& rs) { return rs.JahrCode >= core::JC(2002) ? 10 : 13; }

}  // namespace

void Op::VermLeist_Click(int16_t Index) {
  core::Rechenstand& rs = lohn_.rs;
  // Only the employer's parts up to the total are offered: four steps in euro years, six in
  // DM years.
  const int16_t hoechsteStufe = rs.JahrCode >= core::JC(2002) ? 4 : 6;
  const int16_t bis = std::min(Index, hoechsteStufe);
  for (int16_t i = 1; i <= bis; ++i) ArbGebTeil(i).SetVisible(true);
  for (int16_t i = static_cast<int16_t>(Index + 1); i <= 6; ++i) ArbGebTeil(i).SetVisible(false);
  // A new total always starts the employer's part at "nichts".
  ArbGebTeil(0).SetValue(true);
  Text1.SetVisible(false);
  Bezeichnung14.SetVisible(false);
  if (Index < kAndererWert) rs.VWLBetrag = platform::Mul(Index, Stufe(rs));
  const bool anders = Index == kAndererWert;
  AndVerm.SetVisible(anders);
  Bezeichnung39.SetVisible(anders);
  if (anders) AndVerm.SetText(Zahltext(rs.VWLBetrag, rs.separators));  // its change stores the same total
}

void Op::AndVerm_Change() {
  core::Rechenstand& rs = lohn_.rs;
  if (GrenzeAblehnen(AndVerm, Zahltext(rs.VWLBetrag, rs.separators), platform::kHoechsterMonatsbetrag, rs.separators,
                     lohn_.dienste.messages) ||
      Bereinigen(AndVerm, rs.separators)) {
    return;
  }
  // The beginning of an amount (",", "1.") waits for the rest. The employer's part is not
  // compared here; the close does that.
  if (const auto zahl = Zahl(AndVerm.text(), rs.separators)) rs.VWLBetrag = static_cast<float>(*zahl);
}

void Op::AndVerm_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::ArbGebTeil_Click(int16_t Index) {
  // Whether the employer's part is contained in the gross matters only when there is one.
  Frame3D3.SetVisible(Index > 0);
  ArbGebTeilWahl = Index;
  const bool anders = Index == kAndererWert;
  if (anders) {
    const core::Rechenstand& rs = lohn_.rs;
    // The employer's part never starts above the total.
    const float anteil = rs.VWLAGAnteil < rs.VWLBetrag ? rs.VWLAGAnteil : rs.VWLBetrag;
    Text1.SetText(Zahltext(anteil, rs.separators));
  }
  Text1.SetVisible(anders);
  Bezeichnung14.SetVisible(anders);
}

void Op::Text1_Change() {
  core::Rechenstand& rs = lohn_.rs;
  const auto zahl = Zahl(Text1.text(), rs.separators);
  if (!zahl) {
    // The beginning of an amount (",", "1.") waits for the rest; anything else counts as 0.
    if (!Text1.text().empty() && platform::IsStrictAmountPrefix(Text1.text(), rs.separators, false)) return;
    Text1.SetText("0");  // runs this handler again, which stores 0
    return;
  }
  // Compared as the single it is stored as, so that the total typed back is never above itself.
  const auto anteil = static_cast<float>(*zahl);
  if (anteil > rs.VWLBetrag) {
    lohn_.dienste.messages.MsgBox(
        "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!",
        platform::msg::kExclamation, "Eingabe korrigieren!");
    Text1.SetText(Zahltext(rs.VWLBetrag, rs.separators));  // runs this handler again, which stores it
    mainwindow::Text_markieren(Text1);
    return;
  }
  rs.VWLAGAnteilAnders = anteil;
}

void Op::Text1_GotFocus() { mainwindow::Text_markieren(Text1); }

void Op::Text1_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::Enthalten_Click(int16_t Index) { lohn_.rs.VWLAGzuBrutto = Index; }

void Op::FoerdergrenzenCmd_Click() { lohn_.Foerdergrenzen_zeigen(); }

void Op::Text1_MouseMove() {
  lohn_.lblStatus.SetCaption("Klicken, um den abweichenden Wert des Arbeitgeberanteils einzugeben!");
}

void Op::Rahmen4_MouseMove() {
  lohn_.lblStatus.SetCaption("... ist steuerpflichtig in etwa in der Höhe des Grenzsteuersatzes.");
}

}  // namespace tarvex::dialogs
