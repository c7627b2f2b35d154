// The table window's printout and copy.

#include "platform/services/print_error_message.hpp"
#include "tables/wagetax/tabellendruck.hpp"
#include "tables/wagetax/tabschau.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr double kMmJeTwip = 25.4 / 1440.0;

// One line at x = 1000 twips; a line that would run below the printable area begins a new
// page, as the printer's own page break does. An empty line shows nothing, so it never
// begins a sheet of its own.
void Zeile(pf::PageCanvas& seite, const std::string& text) {
  if (!text.empty() && seite.currentY + seite.TextHeight(text) > seite.ScaleHeight()) seite.NewPage();
  seite.currentX = 1000 * kMmJeTwip;
  seite.Print(text);
}

// Whether `hoehe` mm more fit on the current page.
bool Passt(const pf::PageCanvas& seite, double hoehe) { return seite.currentY + hoehe <= seite.ScaleHeight(); }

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
  for (size_t i = 1; i <= kDatenzeilen; ++i) Zeile(seite, Druckzeilen[i]);
  // The footer stays in one piece below the rows, an empty line apart. Where the sheet has
  // room for the footer only without that line, it follows the rows directly: the page
  // breaks only when the rows and titles themselves leave no room.
  const std::string& anfang = Druckzeilen[kDatenzeilen + 2];
  const std::string& datum = Druckzeilen[kDatenzeilen + 3];
  const double fuss = anfang.empty() && datum.empty() ? 0 : seite.TextHeight(anfang) + seite.TextHeight(datum);
  if (fuss == 0 || Passt(seite, seite.TextHeight("") + fuss)) Zeile(seite, Druckzeilen[kDatenzeilen + 1]);
  if (fuss > 0 && !Passt(seite, fuss)) seite.NewPage();
  Zeile(seite, anfang);
  Zeile(seite, datum);
  pf::PageJob auftrag = seite.Job(caption());
  // The caption names the period and the year ("Monats-Lohnsteuertabelle 2023").
  auftrag.pdfName = pf::PdfName(caption(), 0);
  return auftrag;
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
  if (ergebnis.failed()) pf::Druckfehler_melden(dienste_.messages, ergebnis);
}

void TabSchau::CopyGrid_Click() {
  dienste_.mousePointer.SetBusy();
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetText(Ablagetext(caption(), Tabtitel.text(), TabTitel2.text(), Gitter1));
  dienste_.mousePointer.Restore();
}

}  // namespace tarvex::tables
