#include <exception>

#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornachdruck.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/services/print_error_message.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;

namespace {
constexpr int kTypfehler = 13;  // the runtime's number of a type mismatch
}  // namespace

void Vornach2::Fein_DruckenVWL() {
  // The page is laid out and sent as one job, without pending events in between; the
  // buttons are blocked meanwhile.
  dienste_.mousePointer.SetBusy();
  SetEnabled(false);
  pf::PrintService& drucker = dienste_.printer;
  const pf::PageSize flaeche = drucker.PrintableArea();
  pf::PrintResult ergebnis;
  try {
    const pf::Page seite = Vornachseite(*this, drucker.Metrics(), flaeche);
    ergebnis = drucker.Print(
        {kVornachJobname, flaeche, {seite}, pf::PdfName(kVornachJobname, core::Kalenderjahr(rs_.JahrCode))});
  } catch (const std::exception& fehler) {
    // A figure that cannot be read (a type mismatch): nothing is sent.
    ergebnis = {pf::PrintResult::Status::Failed, kTypfehler, fehler.what(), drucker.CurrentPrinter()};
  }
  SetEnabled(true);
  dienste_.mousePointer.Restore();
  if (ergebnis.failed()) pf::Druckfehler_melden(dienste_.messages, ergebnis);
}

}  // namespace tarvex::comparisons
