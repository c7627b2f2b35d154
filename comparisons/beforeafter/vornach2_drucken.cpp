#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornachdruck.hpp"
#include "mainwindow/form333.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;

void Vornach2::Fein_DruckenVWL() {
  // The page is laid out and sent as one job, without pending events in between; the
  // buttons are blocked meanwhile.
  dienste_.mousePointer.SetBusy();
  SetEnabled(false);
  pf::PrintService& drucker = dienste_.printer;
  const pf::PageSize flaeche = drucker.PrintableArea();
  const pf::PrintResult ergebnis =
      drucker.Print({kVornachJobname, flaeche, {Vornachseite(*this, drucker.Metrics(), flaeche)}});
  SetEnabled(true);
  dienste_.mousePointer.Restore();
  if (ergebnis.failed()) mainwindow::Druckfehler_melden(dienste_.messages, ergebnis);
}

}  // namespace tarvex::comparisons
