// Tabs 3 to 6 of the settings dialog: what the loading and the close rely on while the
// tabs' own rules and windows are not yet built. The employer's part of the capital-forming
// payments remembers its option and keeps its typed amount; the buttons of the company-car,
// company-pension, notes and garnishment windows tell that those windows are not in this
// edition; the funding-limits button opens its notes window.
#include <array>
#include <string>

#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

// The windows behind these buttons follow; until then each tells so under its own caption.
void Op::Command2_Click() { mainwindow::FunktionFehlt(lohn_.dienste.messages, "Private PKW-Nutzung (ab 1996)"); }

void Op::Command3_Click() { mainwindow::FunktionFehlt(lohn_.dienste.messages, "Hinweis"); }

void Op::Command1_Click() { mainwindow::FunktionFehlt(lohn_.dienste.messages, "Pfändungstabelle nach §850 ZPO"); }

void Op::Befehl3_Click(int16_t Index) {
  // The employee-financed company-pension window, captioned by its vehicle.
  static constexpr std::array<const char*, 4> kTitel{"Arbeitnehmerfinanzierte Unterstützungskasse",
                                                     "Zahlung auf ein Lebensarbeitszeit-Konto", "Pensionskasse",
                                                     "Pensionsfonds"};
  if (Index < 0 || Index >= static_cast<int16_t>(kTitel.size())) return;
  mainwindow::FunktionFehlt(lohn_.dienste.messages, kTitel[static_cast<size_t>(Index)]);
}

}  // namespace tarvex::dialogs
