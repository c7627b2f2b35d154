// The table window's printout and copy.

#include "platform/canvas/print_fonts.hpp"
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

// The window's caption and the two title lines in bold, and the empty line the title's CR LF
// leaves.
void Titel(pf::PageCanvas& seite, const std::string& fenstertitel, const std::string& titel1,
           const std::string& titel2) {
  seite.font = pf::PrintTitleFont(12.0, true);
  seite.currentY = 300 * kMmJeTwip;
  Zeile(seite, fenstertitel);
  Zeile(seite, titel1);
  Zeile(seite, titel2);
  Zeile(seite, "");
}

// The grid's header row in bold, then its data rows.
void Tabelle(pf::PageCanvas& seite, const std::array<std::string, Druckzeile::kAnzahl>& zeilen) {
  seite.font = pf::PrintFixedFont(12.0, true);
  Zeile(seite, zeilen[Druckzeile::kKopf]);
  seite.font = pf::PrintFixedFont(12.0);
  for (size_t i = Druckzeile::kErsteDaten; i <= Druckzeile::kLetzteDaten; ++i) Zeile(seite, zeilen[i]);
}

// The footer stays in one piece below the rows, an empty line apart. Where the sheet has
// room for the footer only without that line, it follows the rows directly: the page
// breaks only when the rows and titles themselves leave no room.
void Fuss(pf::PageCanvas& seite, const std::array<std::string, Druckzeile::kAnzahl>& zeilen) {
  const std::string& anfang = zeilen[Druckzeile::kFussAnfang];
  const std::string& datum = zeilen[Druckzeile::kFussDatum];
  const double fuss = anfang.empty() && datum.empty() ? 0 : seite.TextHeight(anfang) + seite.TextHeight(datum);
  if (fuss == 0 || Passt(seite, seite.TextHeight("") + fuss)) Zeile(seite, zeilen[Druckzeile::kAbstand]);
  if (fuss > 0 && !Passt(seite, fuss)) seite.NewPage();
  Zeile(seite, anfang);
  Zeile(seite, datum);
}

}  // namespace

pf::PageJob TabSchau::Druckauftrag() const {
  pf::PageCanvas seite = pf::Pages(dienste_.printer);
  Titel(seite, caption(), Tabtitel.text(), TabTitel2.text());
  Tabelle(seite, Druckzeilen);
  Fuss(seite, Druckzeilen);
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
