// The comparison printed straight onto the current printer as one page.
#include <span>
#include <vector>

#include "comparisons/variants/vergl.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/form333.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_service.hpp"
#include "printing/berichtszeilen.hpp"
#include "printing/druckseite.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// The printer queue's name of the comparison.
constexpr const char* kJobname = "Tarvex-Vergleich";

constexpr double kLinksMm = 20, kTitelObenMm = 30, kFussObenMm = 245, kKoerperObenMm = 50;

constexpr const char* kTitel[3] = {"Übersicht zur zusätzlichen Altersvorsorge (monatliche Zahlung)",
                                   "Übersicht zu Lohnerhöhungen",
                                   "Übersicht zum Lebensarbeitszeitkonto (monatliche Zahlung)"};

// The printed lines one under the other: a line's closing line feeds become empty lines.
std::vector<std::string> Koerperzeilen(std::span<const std::string> zeilen) {
  std::vector<std::string> koerper;
  for (const std::string& zeile : zeilen) {
    const size_t ende = zeile.find_last_not_of('\n');
    const size_t text = ende == std::string::npos ? 0 : ende + 1;
    koerper.push_back(zeile.substr(0, text));
    koerper.insert(koerper.end(), zeile.size() - text, std::string());
  }
  return koerper;
}

}  // namespace

pf::Page vergl::Vergleichsseite(const pf::TextMetrics& metrics, pf::PageSize flaeche) {
  Druckzeilen_fuellen();
  pf::PageCanvas seite(metrics, flaeche);
  seite.font = pf::CanvasFont{"Arial", 12, true};
  seite.currentX = kLinksMm;
  seite.currentY = kTitelObenMm;
  seite.Print(kTitel[modus_]);

  // The footer block: its first line bold, then an empty line and the user's four lines.
  const std::array<std::string, 6> fuss = printing::Fusszeilen(rs_, umfeld_.datum, umfeld_.fusszeileZusatz);
  if (rs_.FusszeileDrucken == "1") {
    seite.currentY = kFussObenMm;
    for (size_t i = 0; i < fuss.size(); ++i) {
      seite.font = pf::CanvasFont{"Arial", 6, i == 0};
      seite.currentX = kLinksMm;
      if (fuss[i].empty()) {
        seite.currentY += seite.TextHeight(fuss[i]);
      } else {
        seite.Print(fuss[i]);
      }
    }
  }

  // The body on the report page's path at the same left edge; the path starts a body a
  // fixed distance below its top margin, so the margin is chosen to put it at 50 mm.
  printing::Seitengestaltung koerper;
  koerper.randLinks = kLinksMm;
  koerper.randOben = kKoerperObenMm - printing::kKoerperAbstandMm;
  koerper.schrift = 9;
  koerper.fett = true;
  printing::Seite_zeichnen(seite, koerper, {}, Koerperzeilen(Druckzeilen));
  return seite.pages().front();
}

void vergl::VerglDrucken() {
  // The page is laid out and sent as one job; the buttons wait meanwhile (a printer dialog
  // of the desktop may let events through) and the pointer is busy.
  druckt_ = true;
  std::array<bool, 5> frei{};
  for (int i = 0; i < 5; ++i) {
    frei[static_cast<size_t>(i)] = Befehl1(i).enabled;
    Befehl1(i).SetEnabled(false);
  }
  pf::PrintResult ergebnis;
  {
    const pf::BusyPointer sanduhr(dienste_.mousePointer);
    pf::PrintService& drucker = dienste_.printer;
    const pf::PageSize flaeche = drucker.PrintableArea();
    ergebnis = drucker.Print({kJobname, flaeche, {Vergleichsseite(drucker.Metrics(), flaeche)}});
  }
  for (int i = 0; i < 5; ++i) Befehl1(i).SetEnabled(frei[static_cast<size_t>(i)]);
  druckt_ = false;
  if (ergebnis.failed()) mainwindow::Druckfehler_melden(dienste_.messages, ergebnis);
}

}  // namespace tarvex::comparisons::variants
