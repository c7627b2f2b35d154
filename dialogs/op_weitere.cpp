// Tabs 3 to 6 of the settings dialog: what the loading and the close rely on while the
// tabs' own rules and windows are not yet built. The employer's part of the capital-forming
// payments remembers its option and keeps its typed amount; the funding-limits button opens
// its notes window.
#include <string>

#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

constexpr int16_t kAndererWert = 7;  // the option "anderer Wert": an amount typed into Text1

}  // namespace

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

void Op::FoerdergrenzenCmd_Click() { lohn_.Foerdergrenzen_zeigen(); }

}  // namespace tarvex::dialogs
