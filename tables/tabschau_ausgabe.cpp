// The table window's printout and copy.

#include "mainwindow/form333.hpp"
#include "tables/tabellendruck.hpp"
#include "tables/tabschau.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr double kMmJeTwip = 25.4 / 1440.0;

// One line at x = 1000 twips; a line that would run below the printable area begins a new
// page, as the printer's own page break does.
void Zeile(pf::PageCanvas& seite, const std::string& text) {
  if (seite.currentY + seite.TextHeight(text) > seite.ScaleHeight()) seite.NewPage();
  seite.currentX = 1000 * kMmJeTwip;
  seite.Print(text);
}

}  // namespace

pf::PageJob TabSchau::Druckauftrag() const {
  pf::PageCanvas seite = pf::Pages(dienste_.printer);
  seite.font = pf::CanvasFont{"Arial", 12.0, true, false, false};
  seite.currentY = 300 * kMmJeTwip;
  Zeile(seite, caption());
  Zeile(seite, Tabtitel.text());
  Zeile(seite, TabTitel2.text());
  Zeile(seite, "");  // the title's CR LF leaves an empty line
  seite.font = pf::CanvasFont{"Courier New", 12.0, true, false, false};
  Zeile(seite, Druckzeilen[0]);
  seite.font.bold = false;
  for (size_t i = 1; i <= 54; ++i) Zeile(seite, Druckzeilen[i]);
  return seite.Job(caption());
}

void TabSchau::Befehl2_Click() {
  const int16_t antwort = dienste_.messages.MsgBox("Möchten Sie die Tabelle wirklich drucken?",
                                                   pf::msg::kOkCancel | pf::msg::kQuestion, "Drucken?");
  if (antwort == pf::msg::kCancel) return;
  pf::PrintResult ergebnis;
  {
    dienste_.mousePointer.SetBusy();
    Druckzeilen =
        Druckzeilen_bauen(Gitter1, Zellzahlen, rs_.FusszeileDrucken, rs_.FussAnfangstext, umgebung_.datum, trenner_);
    ergebnis = dienste_.printer.Print(Druckauftrag());
    dienste_.mousePointer.Restore();
  }
  if (ergebnis.failed()) mainwindow::Druckfehler_melden(dienste_.messages, ergebnis);
}

void TabSchau::CopyGrid_Click() {
  dienste_.mousePointer.SetBusy();
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetText(Ablagetext(caption(), Tabtitel.text(), TabTitel2.text(), Gitter1));
  dienste_.mousePointer.Restore();
}

}  // namespace tarvex::tables
