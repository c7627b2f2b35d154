/*
 * Lists the print service's printers, makes the chosen one current and writes the choice to the
 * start settings. The tick box writes straight through to `DruckerDauerhaft`, which the OK handler
 * reads to decide whether the printer's name is stored. Drucker_einstellen takes the opposite way,
 * from a remembered name back to the print service, and the registration at the end ties both to
 * the main window.
 */
#include "printing/form7.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "printing/druckbefehl.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 4680;
constexpr int kInnenHoehe = 1485;
constexpr int16_t kDrucken = 5;

}  // namespace

Form7::Form7(mainwindow::Lohn& lohn) : pf::Form("Form7"), lohn_(lohn) {
  using pf::CheckBox;
  using pf::CommandButton;
  // The list across the top, the box below it, OK and cancel side by side at the bottom.
  // clang-format off
  Build({{On(&Form::onLoad, &Form7::Form_Load)},
         {
             {&cmbPrinters,    nullptr, {120, 120, 4440, 315}, nullptr, {}, 0},
             {&DruckMerkenChk, nullptr, {120, 555, 4440, 255}, "Auswahl dauerhaft festlegen",
              {On(&CheckBox::onClick, &Form7::DruckMerkenChk_Click)}, 1},
             {&Command1,       nullptr, {120, 990, 2100, 375}, "&OK",
              {On(&CommandButton::onClick, &Form7::Command1_Click)}, 2},
             {&Command2,       nullptr, {2460, 990, 2100, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &Form7::Command2_Click)}, 3},
         }});
  // clang-format on
  SetCaption("Druckerauswahl");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  cmbPrinters.style = pf::ComboBox::Style::DropDownList;
  Command1.defaultButton = true;
  Command2.cancelButton = true;
}

void Form7::Form_Load() {
  SetIcon(lohn_.icon);
  const pf::PrintService& drucker = lohn_.dienste.printer;
  const std::string aktuell = drucker.CurrentPrinter();
  for (const std::string& name : drucker.Printers()) {
    cmbPrinters.AddItem(name);
    // The entry just added is the last, so its index is the count less one: the third printer gets
    // index 2.
    if (name == aktuell) cmbPrinters.SetListIndex(static_cast<int>(cmbPrinters.items().size()) - 1);
  }
  DruckMerkenChk.SetValue(lohn_.rs.DruckerDauerhaft == 1 ? 1 : 0);
  // Enlarged before it is centred, so that the position follows from the final size.
  if (lohn_.mnuFenstergross.checked) mainwindow::Anderthalbfach(*this);
  mainwindow::Fenster_zentrieren(*this, lohn_.dienste.screen);
}

// The tick changes the running state at once; "&Abbrechen" only unloads the window and does not
// take it back.
void Form7::DruckMerkenChk_Click() { lohn_.rs.DruckerDauerhaft = DruckMerkenChk.value() == 1 ? 1 : 0; }

void Form7::Command1_Click() {
  pf::PrintService& drucker = lohn_.dienste.printer;
  const int gewaehlt = cmbPrinters.listIndex();
  const bool ausgewaehlt = gewaehlt >= 0 && gewaehlt < static_cast<int>(cmbPrinters.items().size());
  if (ausgewaehlt) {
    drucker.SetCurrentPrinter(cmbPrinters.items()[static_cast<size_t>(gewaehlt)]);
    // Nothing chosen remembers nothing: the current printer may not be the one the user saw.
    if (lohn_.rs.DruckerDauerhaft == 1) {
      // The name is read back from the service, so what is stored is the printer that is current
      // after the call above.
      lohn_.Starteinstellung_schreiben("Starteinstellungen", "Drucker", drucker.CurrentPrinter());
    }
  }
  // With "0" an earlier "Drucker" entry stays as it was, since only a ticked box rewrites it.
  lohn_.Starteinstellung_schreiben("Starteinstellungen", "Druckermerken", lohn_.rs.DruckerDauerhaft == 1 ? "1" : "0");
  lohn_.dienste.forms.Unload(*this);
}

void Form7::Command2_Click() { lohn_.dienste.forms.Unload(*this); }

bool Drucker_einstellen(mainwindow::Lohn& lohn, const std::string& name) {
  // No printer has an empty name: without a remembered one the printers are not asked, so
  // the start does not wait for the print system.
  if (name.empty()) return false;
  pf::PrintService& drucker = lohn.dienste.printer;
  // Only a name found in the list is handed to the service, whose answer is passed on, so a listed
  // printer can still give false.
  for (const std::string& p : drucker.Printers()) {
    if (p == name) return drucker.SetCurrentPrinter(p);
  }
  return false;
}

void Form7_registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::mnuDat_Click, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten& daten) {
    if (daten.index == kDrucken) {
      Druckbefehl(lohn);
      return;
    }
    Form7 fenster(lohn);
    lohn.dienste.forms.ShowModal(fenster);
    // Both buttons unload the window themselves; this covers a return with it still loaded, before
    // the local form is destroyed.
    if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  });
  fenster.DruckerwahlAnmelden(&Drucker_einstellen);
}

}  // namespace tarvex::printing
