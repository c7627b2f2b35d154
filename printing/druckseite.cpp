#include "printing/druckseite.hpp"

#include <algorithm>

#include "platform/canvas/print_fonts.hpp"
#include "printing/berichtszeilen.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

constexpr double kTitelGroesse = 12.0;
constexpr double kFussGroesse = 6.0;

// Prints `zeilen` one under the other from the current position at the left margin. A
// line that no longer fits wholly above the bottom of the printable area ends the block.
void Zeilen(pf::PageCanvas& seite, double links, std::span<const std::string> zeilen) {
  const std::string umbruch = kZeilenumbruch;
  for (const std::string& zeile : zeilen) {
    const bool leerzeileDanach = zeile.ends_with(umbruch);
    const std::string text = leerzeileDanach ? zeile.substr(0, zeile.size() - umbruch.size()) : zeile;
    const double hoehe = seite.TextHeight(text);
    if (seite.currentY + hoehe > seite.ScaleHeight()) return;
    seite.currentX = links;
    if (text.empty()) {
      seite.currentY += hoehe;
    } else {
      seite.Print(text);
    }
    if (leerzeileDanach) seite.currentY += hoehe;
  }
}

}  // namespace

Seitengestaltung Seitengestaltung_aus(const core::Rechenstand& rs) {
  Seitengestaltung g;
  g.randLinks = std::clamp<int16_t>(rs.DruckRandLinks, 0, 100);
  g.randOben = std::clamp<int16_t>(rs.DruckRandOben, 0, 100);
  g.schrift = std::clamp<int16_t>(rs.DruckSchrift, 8, 12);
  g.fett = rs.DruckStil == 0;
  g.titel1 = rs.DruckTitel1;
  g.titel2 = rs.DruckTitel2;
  return g;
}

void Seite_zeichnen(pf::PageCanvas& seite, const Seitengestaltung& gestaltung, std::span<const std::string> fusszeilen,
                    std::span<const std::string> koerper) {
  seite.font = pf::PrintTitleFont(kTitelGroesse, true);
  seite.currentY = gestaltung.randOben;
  const std::string titel[] = {gestaltung.titel1, gestaltung.titel2};
  Zeilen(seite, gestaltung.randLinks, titel);

  // The footer keeps the titles' font, small and regular.
  seite.font = pf::PrintTitleFont(kFussGroesse);
  seite.currentY = kFussObenMm;
  Zeilen(seite, gestaltung.randLinks, fusszeilen);

  seite.font = pf::PrintFixedFont(gestaltung.schrift, gestaltung.fett);
  seite.currentY = gestaltung.randOben + kKoerperAbstandMm;
  Zeilen(seite, gestaltung.randLinks, koerper);
}

}  // namespace tarvex::printing
