#include "core/tarif/kalender.hpp"
#include "platform/services/print_error_message.hpp"
#include "tables/couples/paar.hpp"
#include "tables/couples/vergleichszeilen.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

void paar::Befehl2_Click() {
  const int16_t antwort = dienste_.messages.MsgBox("Möchten Sie den Steuerklassenvergleich wirklich drucken?",
                                                   pf::msg::kQuestion + pf::msg::kOkCancel, "Drucken?");
  if (antwort != pf::msg::kOk) return;
  // The page is laid out and sent as one job, without pending events in between.
  dienste_.mousePointer.SetBusy();
  Vergleichszeilen = Vergleichszeilen_bauen(*this);
  pf::PrintService& drucker = dienste_.printer;
  const pf::PageSize flaeche = drucker.PrintableArea();
  const pf::PrintResult ergebnis =
      drucker.Print({kPaarJobname,
                     flaeche,
                     {Vergleichsseite(*this, Vergleichszeilen, drucker.Metrics(), flaeche)},
                     pf::PdfName("Steuerklassenwahl", core::Kalenderjahr(rs.JahrCode))});
  if (ergebnis.failed()) {
    // The printer's name first, then the printer problem; the job is cancelled.
    dienste_.messages.MsgBox(ergebnis.printer.empty() ? drucker.CurrentPrinter() : ergebnis.printer, pf::msg::kOkOnly,
                             "");
    pf::Druckfehler_melden(dienste_.messages, ergebnis);
  }
  dienste_.mousePointer.Restore();
}

}  // namespace tarvex::tables
