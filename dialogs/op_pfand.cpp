// Tab 6 of the settings dialog: the button to the garnishment window, which writes net
// deduction 1.
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

void Op::Command1_Click() {
  // The settings dialog stays shown behind the garnishment window: hiding a modal window
  // would end it.
  Pfand fenster(lohn_, *this);
  lohn_.dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::dialogs
