// The toolbar is the main window's command dispatcher: a menu item or a result panel runs a
// toolbar action by pressing that button in code, and the button's click handler runs the
// action and releases the button again. The window's key preview serves the combinations
// that no menu item carries.
#include <array>
#include <string>

#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

namespace {

// Key codes of the key preview.
constexpr int16_t kF2 = 113;
constexpr int16_t kTaste3 = 51;  // the digit 3 of the main block

}  // namespace

void Lohn::picToolbar_DblClick() {
  mnu0Toolbar_Click();
  lblStatus.SetCaption("");
}

void Lohn::lblStatus_DblClick() { mnuStatus_Click(); }

void Lohn::Button_MouseMove(int16_t Index) {
  if (Index < 0 || Index > 25) return;  // any other index leaves the status line as it is
  lblStatus.SetCaption(Button(Index).hint);
}

void Lohn::Knopf_druecken(int16_t Index) {
  pf::ToolbarButton& b = Button(Index);
  // Setting a pressed button to pressed raises no click; releasing it first (a release does
  // nothing) makes the press run the action once more.
  if (b.value()) b.SetValue(false);
  b.SetValue(true);
}

bool Lohn::Bruttopruefung() {
  if (rs.BruttoEingabe.ToDouble() > 30000) {
    dienste.messages.MsgBox("Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!",
                            pf::msg::kExclamation, "Abbruch");
    return false;
  }
  return true;
}

void Lohn::Button_Click(int16_t Index, bool Value) {
  if (Value) {
    switch (Index) {
      case core::kKnopfNeu:
        mnuDat_Click(0);
        break;
      case core::kKnopfOeffnen:
        mnuDat_Click(1);
        break;
      case core::kKnopfSpeichern: {
        // A profile never saved is still called "[Neue Datei]": it needs a name first.
        const std::string& titel = caption();
        const std::string neu = "[Neue Datei]";
        const bool neueDatei =
            titel.size() >= neu.size() && titel.compare(titel.size() - neu.size(), neu.size(), neu) == 0;
        mnuDat_Click(neueDatei ? 3 : 2);
        break;
      }
      case core::kKnopfSozialversicherung:
        Einstellungen_auf(core::kSeiteSV, "Sozialversicherungen");
        break;
      case core::kKnopfEinmalzahlungen:
        Einstellungen_auf(core::kSeiteEinmal, "Einmalzahlungen " + std::to_string(core::Kalenderjahr(rs.JahrCode)));
        break;
      case core::kKnopfKirchensteuer:
        Einstellungen_auf(core::kSeiteKirche, "Kirchensteuer");
        break;
      case core::kKnopfVermoegen:
        Einstellungen_auf(core::kSeiteVermoegen, "Vermögenswirksame Leistungen");
        break;
      case core::kKnopfSteuerklassenwahl:
        if (rs.JahrCode == core::JC(2015) && rs.WarnungenAus == 0) {
          dienste.messages.MsgBox(
              std::string("Die Berechnungen erfolgen mit dem Mitte 2015 rückwirkend festgesetzen Steuertarif ") +
                  "mit Anhebung des Grundfreibetrages. " + "Darum weichen die Werte von den Einzelberechnungen " +
                  "im Hauptfenster des Programmes ab!",
              pf::msg::kInformation, "Vergleich mit rückwirkendem Steuertarif!");
        }
        Aufrufen(Aufruf::paar);
        break;
      case core::kKnopfStundenlohn:
        Aufrufen(Aufruf::Form4);
        break;
      case core::kKnopfInfo:
        mnuInfo_Click();
        break;
      case core::kKnopfBeenden:
        mnuDat_Click(10);
        break;
      case core::kKnopfNettoVorgabe:
        mnuVorweg_Click();
        break;
      case core::kKnopfRechner:
        mnuRechner_Click();
        break;
      case core::kKnopfAltersentlastung:
        Einstellungen_auf(core::kSeiteVersorg, "Altersentlastung und Versorgungsbezüge");
        break;
      case core::kKnopfFreibetrag:
        SonstFreiBetrag_Click();
        break;
      case core::kKnopfStaffel:
        mnuStaffel_Click();
        break;
      case core::kKnopfStatistik:
        Historiensicht();
        break;
      case core::kKnopfDrucken:
        mnuDat_Click(5);
        break;
      case core::kKnopfVorherNachher:
        mnuvornach_Click();
        break;
      case core::kKnopfBAV:
        Einstellungen_auf(core::kSeiteSonst2, "BAV, Weitere Be- und Abzüge, Kindergeld");
        break;
      case core::kKnopfGeldwerterVorteil:
        Einstellungen_auf(core::kSeiteSonst1, "geldwerter Vorteil usw.");
        break;
      case core::kKnopfLohnsteuertabellen:
        Aufrufen(Aufruf::TabSchau);
        break;
      case core::kKnopfVergleichBrutto:
        if (!Bruttopruefung()) break;
        rs.VergleichModus = 0;
        mnualterver_Click();
        break;
      case core::kKnopfVergleichNetto:
        if (!Bruttopruefung()) break;
        rs.VergleichModus = 0;
        Hochrech_nackig();
        break;
      case core::kKnopfLohnerhoehung:
        mnuerhoh_Click();
        break;
      case core::kKnopfArbeitszeitkonto:
        if (!Bruttopruefung()) break;
        rs.VergleichModus = 2;
        mnuLebensAZ_Click();
        break;
      default:
        break;
    }
  }
  // Every button springs back at once; the click this release raises does nothing.
  if (Index >= 0 && Index < core::kSymbolknoepfe) Button(Index).SetValue(false);
}

void Lohn::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  // Each row fires when its key matches and the modifiers it names are down; modifiers it
  // does not name are not tested. The key goes on to the focused control.
  const bool strg = (Shift & pf::keys::kCtrl) != 0;
  const bool umsch = (Shift & pf::keys::kShift) != 0;
  const bool alt = (Shift & pf::keys::kAlt) != 0;
  if (KeyCode == kF2 && strg && alt && umsch) mnuLAZweg.SetVisible(true);
  if (KeyCode == 'Q' && strg) mnuFAQ_Click();
  if (KeyCode == kTaste3 && strg) mnuStaffel_Click();
  if (KeyCode == 'H' && strg) mnuuhr_Click();
  if (KeyCode == 'U' && strg && umsch) mnuUmwid_Click(0);
  if (KeyCode == 'K' && strg && umsch) mnuUmwid_Click(1);
  if (KeyCode == 'F' && strg && umsch) mnuUmwid_Click(2);
  if (KeyCode == 'D' && strg && umsch) mnuUmwid_Click(3);
}

void Lohn::LAZausblendentun() {
  const bool aus = rs.LAZVergleichAus == 1 || rs.LAZVergleichAus == 9;
  // Without the working-time account button the four comparison buttons close up to the right.
  constexpr std::array<int16_t, 4> kVergleiche{core::kKnopfStaffel, core::kKnopfVorherNachher,
                                               core::kKnopfVergleichNetto, core::kKnopfVergleichBrutto};
  constexpr std::array<int, 4> kOhne{5655, 6015, 6370, 6730};
  constexpr std::array<int, 4> kMit{5490, 5850, 6210, 6570};
  for (size_t i = 0; i < kVergleiche.size(); ++i) {
    pf::ToolbarButton& b = Button(kVergleiche[i]);
    b.Move(aus ? kOhne[i] : kMit[i], b.top, b.width, b.height);
  }
  Button(core::kKnopfArbeitszeitkonto).SetVisible(!aus);
  mnuukasse[1].SetVisible(!aus);
  mnuLebensAZ.SetVisible(!aus);
  mnuLAZnetto.SetVisible(!aus);
}

}  // namespace tarvex::mainwindow
