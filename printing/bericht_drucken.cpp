#include "printing/bericht_drucken.hpp"

#include <span>

#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/services/print_error_message.hpp"
#include "printing/berichtszeilen.hpp"
#include "printing/druckseite.hpp"
#include "storage/formate/voreinstellungen_leser.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

// The last line of the printer message of the calculation report: a job that failed may
// have left a part on paper.
constexpr const char* kBerichtDruckSchluss = "Druck wird möglicherweise abgebrochen oder ist defekt!";

// The body drawn: lines 0 to 53, the last of them empty.
constexpr size_t kKoerperzeilen = 54;

}  // namespace

pf::Page Berichtsseite(const Berichtsstand& stand, const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  const Berichtszeilen zeilen = Berichtszeilen_bauen(stand);
  const std::array<std::string, 6> fuss = Fusszeilen(stand.rs, stand.Bezeichnung23, stand.FusszeileZusatz);
  pf::PageCanvas seite(metrics, flaeche);
  Seite_zeichnen(seite, Seitengestaltung_aus(stand.rs), fuss, std::span(zeilen).first(kKoerperzeilen));
  return seite.pages().front();
}

void Bericht_drucken(mainwindow::Lohn& lohn) {
  pf::PrintResult ergebnis;
  {
    const core::Sanduhrzeit sanduhr(lohn);
    pf::PrintService& drucker = lohn.dienste.printer;
    try {
      const pf::PageSize flaeche = drucker.PrintableArea();
      ergebnis = drucker.Print({kBerichtJobname,
                                flaeche,
                                {Berichtsseite(Berichtsstand_aufnehmen(lohn), drucker.Metrics(), flaeche)},
                                pf::PdfName(kBerichtJobname, core::Kalenderjahr(lohn.rs.JahrCode))});
    } catch (const Berichtsfehler& fehler) {
      // The amount that does not read back is the runtime's type mismatch.
      ergebnis = {pf::PrintResult::Status::Failed, storage::kTypenUnvertraeglich.nummer, fehler.what(), {}};
    }
  }
  if (ergebnis.failed()) pf::Druckfehler_melden(lohn.dienste.messages, ergebnis, kBerichtDruckSchluss);
}

}  // namespace tarvex::printing
