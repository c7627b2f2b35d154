/*
 * Carries the print command from the note through the dialog to its result; a printout asked for
 * in the preview starts only once the modal preview has returned.
 */
#include "printing/druckbefehl.hpp"

#include "mainwindow/lohn.hpp"
#include "printing/bericht_drucken.hpp"
#include "printing/druck.hpp"
#include "printing/vorform.hpp"
#include "storage/massstabsteuer.hpp"

namespace tarvex::printing {

void Druckbefehl(mainwindow::Lohn& lohn) {
  storage::Massstabsteuer_Hinweis(lohn);
  switch (Druck_zeigen(lohn)) {
    case kDruckDrucken:
      Bericht_drucken(lohn);
      break;
    case kDruckVorschau: {
      Vorform vorschau(lohn);
      voransicht(lohn, vorschau);
      if (lohn.rs.VorschauDrucken == 1) {
        Bericht_drucken(lohn);
        lohn.rs.VorschauDrucken = 0;
      }
      // "&Drucken" only hides the preview, so it is still loaded here; "&Schließen" has already
      // unloaded it.
      if (vorschau.loaded()) lohn.dienste.forms.Unload(vorschau);
      break;
    }
    default:
      break;
  }
}

}  // namespace tarvex::printing
