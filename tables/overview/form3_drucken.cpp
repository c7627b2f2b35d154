#include "core/tarif/kalender.hpp"
#include "platform/services/print_error_message.hpp"
#include "tables/overview/abgabendruck.hpp"
#include "tables/overview/form3.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

void Form3::Drucken() {
  // The page is laid out and sent as one job, without pending events in between, so that no
  // second request can arrive meanwhile.
  dienste_.mousePointer.SetBusy();
  const Abgabendruckzeilen zeilen = Abgabendruck_bauen(*this);
  pf::PrintService& drucker = dienste_.printer;
  const pf::PageSize flaeche = drucker.PrintableArea();
  const pf::PrintResult ergebnis =
      drucker.Print({kAbgabenJobname, flaeche, Abgabenseiten(zeilen, rs_.DruckSchrift, drucker.Metrics(), flaeche),
                     pf::PdfName(kAbgabenJobname, core::Kalenderjahr(rs_.JahrCode))});
  dienste_.mousePointer.Restore();
  if (ergebnis.failed()) pf::Druckfehler_melden(dienste_.messages, ergebnis);
}

}  // namespace tarvex::tables
