// The settings dialog's button "PKW-Nutzung": the company-car window, whose take-over
// writes the dialog's benefit box.
#include "dialogs/op.hpp"
#include "dialogs/pkw.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

void Op::Command2_Click() {
  pkw fenster(lohn_, &GeldVorteil);
  lohn_.dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::dialogs
