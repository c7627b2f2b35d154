/*
 * Builds a fixed-size window of four German notes on the company pension and one button. The
 * constructor places the controls and binds the handlers; loading then settles size and position,
 * and the button unloads the form through the main window's form service.
 */
#include "dialogs/hinweis.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

namespace {

// Leaves 75 twips beside the labels (60 + 6075 = 6135) and below the button (3030 + 345 = 3375),
// so moving or growing a control means adjusting these.
constexpr int kInnenBreite = 6210;
constexpr int kInnenHoehe = 3450;

}  // namespace

// The main window is kept by reference and used again on load and on close, so it must outlive
// this form.
Hinweis::Hinweis(mainwindow::Lohn& lohn) : pf::Form("Hinweis"), lohn_(lohn) {
  using pf::CommandButton;
  // Four notes top to bottom, each as high as the space down to the next, and the button.
  // clang-format off
  Build({{On(&Form::onLoad, &Hinweis::Form_Load), On(&Form::onUnload, &Hinweis::Form_Unload)},
         {
             {&Label1,   nullptr, {60, 120, 6075, 855},
              "Mit dem Alterseinkünftegesetz wurden im §3 Nr. 63 des EStG die Durchführungswege Direktversicherung, "
              "Pensionskasse und Pensionsfonds gleichgestellt. Die Beiträge sind bis zu einem Betrag von 4% der "
              "RV-Beitragsbemessungsgrenze (West) steuerfrei und in der SV beitragsfrei."},
             {&Label2,   nullptr, {60, 1020, 6075, 495},
              "Zusätzlich ist die steuerfreie Einzahlung von 1.800 Euro pro Jahr (150 Euro im Monat) möglich. Dieser "
              "Betrag ist allerdings grundsätzlich nicht SV-frei."},
             {&Label3,   nullptr, {60, 1560, 6075, 675},
              "Die gesamte Summe kann in einen Durchführungsweg oder auch in zwei Wege investiert werden. Besteht "
              "jedoch noch eine Direktversicherung nach altem Recht (§40b EStG) ist die weitere Anlage der 1.800 Euro "
              "nicht möglich."},
             {&Label4,   nullptr, {60, 2280, 6075, 675},
              "Das Programm versucht, dies teilweise zu unterstützen und nicht mögliche Kombinationen auszuschließen. "
              "Dies ist jedoch nicht vollumfänglich möglich, darum sind die erfolgten Eingaben sorgfältig zu prüfen!"},
             {&Command1, nullptr, {1710, 3030, 2535, 345}, "Schließen",
              {On(&CommandButton::onClick, &Hinweis::Command1_Click)}, 0},
         }});
  // clang-format on
  SetCaption("Hinweis");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // Enter and Esc both end in Command1_Click.
  Command1.defaultButton = true;
  Command1.cancelButton = true;
}

void Hinweis::Form_Load() {
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  // Only the client area grows, the window frame keeps its thickness: a client height of 3450
  // becomes 5175, plus the unchanged frame.
  const int gross = height - scaleHeight + scaleHeight * 3 / 2;
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips && gross < bildschirm.heightTwips) {
    mainwindow::Anderthalbfach(*this);
  }
  // Comes after the enlarging so that the final size is centred.
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

void Hinweis::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

// Cancel is left untouched, so this handler never refuses the unload.
void Hinweis::Form_Unload(int16_t& /*Cancel*/) {
  // The settings dialog stays shown behind this window; nothing to restore.
  Hide();
}

}  // namespace tarvex::dialogs
