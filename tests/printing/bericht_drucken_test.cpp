// The report's page as one draw list (margins, body size and style, footer on and off, the
// cut at the bottom of the printable area), the printout as one job of that page, the state
// and changed flag untouched, and a failing printer or a report that cannot be built.
//
// Fixed metrics: a line is 0.5 mm high per point (Arial 12: 6 mm, Arial 6: 3 mm, Courier 8:
// 4 mm, Courier 12: 6 mm), each character 0.2 mm wide per point.

#include "printing/bericht_drucken.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/lohn.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "printing/berichtszeilen.hpp"
#include "printing/druckseite.hpp"
#include "tests/printing/berichtsfenster.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::printing {
namespace {

namespace pf = tarvex::platform;
using testing::Berichtsfenster;

std::vector<const pf::CanvasOp*> InSchrift(const pf::Page& seite, const std::string& schrift) {
  std::vector<const pf::CanvasOp*> ops;
  for (const pf::CanvasOp& op : seite) {
    if (op.font.name == schrift) ops.push_back(&op);
  }
  return ops;
}

// Titles in Arial 12 bold at the margins, the second one Arial line (6 mm) lower; the body
// in Courier New at the chosen size, bold only with "fett", its first line (line 0, the
// period with a blank line after it) at 5 + 10 = 15 mm, so line 1 at 15 + 2 line heights;
// nothing of the page runs left of the margin.
TEST(Berichtsseite, TitelUndKoerperNachDenDruckeinstellungen) {
  struct Case {
    const char* name;
    int16_t rand, oben, groesse, stil;
    double zeile1Y;  // y of report line 1
    bool fett;
  };
  const Case cases[] = {
      {"20/5, 8 Punkt, mager", 20, 5, 8, 1, 15 + 2 * 4.0, false},
      {"20/5, 12 Punkt, fett", 20, 5, 12, 0, 15 + 2 * 6.0, true},
      {"0/0, 10 Punkt, mager", 0, 0, 10, 1, 10 + 2 * 5.0, false},
      {"Stil ausserhalb 0-1 druckt mager", 20, 5, 12, 7, 15 + 2 * 6.0, false},
      {"Groesse 14 gilt als 12", 20, 5, 14, 0, 15 + 2 * 6.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Berichtsfenster b;
    b.h.rs.DruckRandLinks = c.rand;
    b.h.rs.DruckRandOben = c.oben;
    b.h.rs.DruckSchrift = c.groesse;
    b.h.rs.DruckStil = c.stil;
    const pf::Page seite = b.Seite();
    const Berichtszeilen zeilen = b.Zeilen();
    const auto titel = InSchrift(seite, "Arial");
    ASSERT_EQ(titel.size(), 2u) << "the footer is off";
    EXPECT_EQ(titel[0]->text, "Report eines Einkommensprofils");
    EXPECT_EQ(titel[0]->x1, c.rand);
    EXPECT_EQ(titel[0]->y1, c.oben);
    EXPECT_EQ(titel[1]->text, "Frau Muster");
    EXPECT_EQ(titel[1]->x1, c.rand);
    EXPECT_EQ(titel[1]->y1, c.oben + 6.0);
    for (const auto* op : titel) EXPECT_EQ(op->font, (pf::CanvasFont{"Arial", 12, true}));

    const auto koerper = InSchrift(seite, "Courier New");
    ASSERT_GE(koerper.size(), 2u);
    EXPECT_EQ(koerper[0]->text, "Berechnungsmonat: Januar 2023");
    EXPECT_EQ(koerper[0]->y1, c.oben + 10.0);
    EXPECT_EQ(koerper[1]->text, zeilen[1].substr(0, zeilen[1].find(kZeilenumbruch)));
    EXPECT_EQ(koerper[1]->y1, c.zeile1Y);
    for (const auto* op : koerper) {
      EXPECT_EQ(op->font, (pf::CanvasFont{"Courier New", c.groesse > 12 ? 12.0 : c.groesse, c.fett}));
      EXPECT_EQ(op->x1, c.rand);
    }
    EXPECT_EQ(titel.size() + koerper.size(), seite.size()) << "titles and body only";
  }
}

// The body is the report's lines 0 to 53 in order, each one line (5 mm at 10 points) below
// the one before and a blank line after each line that ends in CR LF, until a line would
// reach below the printable area. With 8 points (4 mm lines) the whole body fits on A4 less
// its 287 mm; the fixed metrics' 10-point line is taller than a real printer's, and there
// the body runs past the bottom and is cut.
TEST(Berichtsseite, KoerperZeilenInIhrerReihenfolge) {
  for (const int16_t groesse : {8, 10}) {
    SCOPED_TRACE(groesse);
    Berichtsfenster b;
    b.h.rs.DruckSchrift = groesse;
    const double zeile = groesse * 0.5;
    const Berichtszeilen zeilen = b.Zeilen();
    std::vector<std::pair<std::string, double>> erwartet;
    double y = 15;
    bool abgeschnitten = false;
    for (size_t i = 0; i <= 53 && !abgeschnitten; ++i) {
      std::string text = zeilen[i];
      const bool leer = text.ends_with(kZeilenumbruch);
      if (leer) text.resize(text.size() - 2);
      abgeschnitten = y + zeile > 287;
      if (!abgeschnitten && !text.empty()) erwartet.emplace_back(text, y);
      y += leer ? 2 * zeile : zeile;
    }
    EXPECT_EQ(abgeschnitten, groesse == 10);
    const pf::Page seite = b.Seite();
    std::vector<std::pair<std::string, double>> gezeichnet;
    for (const auto* op : InSchrift(seite, "Courier New")) gezeichnet.emplace_back(op->text, op->y1);
    EXPECT_EQ(gezeichnet, erwartet);
  }
}

// The footer: with "1" its lines in Arial 6 regular from 260 mm down, one 3 mm line each,
// the empty second line taking its place; with any other value no footer text at all.
// Titles and body do not change with it.
TEST(Berichtsseite, FusszeilenAnUndAus) {
  Berichtsfenster b;
  b.h.rs.DruckSchrift = 8;
  const pf::Page ohne = b.Seite();
  for (const auto& op : ohne) EXPECT_NE(op.font.size, 6.0) << op.text;

  b.h.rs.FusszeileDrucken = "1";
  b.h.rs.FussAnfangstext = "Tarvex";
  b.h.rs.FussZeilen[0] = "Kanzlei Muster";
  b.h.rs.FussZeilen[3] = "Tel. 0123";
  const pf::Page mit = b.Seite();
  std::vector<std::pair<std::string, double>> fuss;
  for (const auto& op : mit) {
    if (op.font.name == "Arial" && op.font.size == 6) {
      EXPECT_FALSE(op.font.bold);
      EXPECT_EQ(op.x1, 20);
      fuss.emplace_back(op.text, op.y1);
    }
  }
  const std::vector<std::pair<std::string, double>> erwartet{
      {"Tarvex für Steuerjahr 2023 gedruckt am 14.12.2026", 260},
      {"Kanzlei Muster", 266},  // line 55: 260 + 2 x 3
      {"Tel. 0123", 275},       // line 58: 260 + 5 x 3
  };
  EXPECT_EQ(fuss, erwartet);
  EXPECT_EQ(mit.size(), ohne.size() + 3) << "everything else as without the footer";
}

// One page: a line that would reach below the printable area is left out with the rest of
// its block, on paper and (the same list) in the preview.
TEST(Seite_zeichnen, SchneidetAmUnterenRandAb) {
  struct Case {
    const char* name;
    double hoehe;        // printable height
    double oben;         // top margin
    size_t fussZeilen;   // footer lines drawn (of "F1" .. "F6")
    size_t koerperText;  // body lines drawn (of "K1" .. "K40", 10 points: 5 mm each)
  };
  const Case cases[] = {
      // Body from 10 mm: 40 lines end at 210 mm; footer 260 + 6 x 3 = 278 mm.
      {"alles passt", 287, 0, 6, 40},
      // Footer lines end at 263, 266, 269, 272: three fit into 270.
      {"Fuss bis 270 mm", 270, 0, 3, 40},
      // Body from 100 + 10 = 110 mm: 34 lines end at 280 mm, the 35th at 285 > 283.
      {"Koerper bis 283 mm", 283, 100, 6, 34},
      // Nothing reaches 260: the footer is cut whole, the body ends at 250.
      {"unter dem Fuss", 250, 0, 0, 40},
  };
  std::vector<std::string> fuss, koerper;
  for (int i = 1; i <= 6; ++i) fuss.push_back("F" + std::to_string(i));
  for (int i = 1; i <= 40; ++i) koerper.push_back("K" + std::to_string(i));
  const pf::FixedTextMetrics metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::PageCanvas seite(metrics, {200, c.hoehe});
    Seitengestaltung g;
    g.randOben = c.oben;
    g.schrift = 10;
    Seite_zeichnen(seite, g, fuss, koerper);
    ASSERT_EQ(seite.pages().size(), 1u);
    size_t f = 0, k = 0;
    for (const auto& op : seite.pages()[0]) {
      EXPECT_LE(op.y1 + metrics.LineHeightMm(op.font), c.hoehe) << op.text;
      if (op.text[0] == 'F') ++f;
      if (op.text[0] == 'K') ++k;
    }
    EXPECT_EQ(f, c.fussZeilen);
    EXPECT_EQ(k, c.koerperText);
  }
}

// A line wider than the paper from the margin goes on under it, one line lower, so that no
// character runs off the paper: broken at the last blank that fits and follows no colon (a
// label keeps its figure), inside a word only when no blank fits, never inside a character.
TEST(Seite_zeichnen, BrichtZuBreiteZeilenUm) {
  // 100 mm printable, margin 20 mm, 10 points: 80 mm hold 40 characters of 2 mm.
  // The rate line (85 characters): its blanks that may break lie after "18,6%" (36
  // characters before it), "2,6%" (46: too wide), so the first line ends with "18,6%"; the
  // rest (44) breaks after "3,40%" (30), as the blank after "PV-AN:" follows a colon.
  const std::string satzzeile = "SV-Beitragssätze (ges.):   RV: 18,6%  AV: 2,6%  KV: 16,2%  PV: 3,40% PV-AN: -0,25%";
  std::string umlaute;
  for (int i = 0; i < 41; ++i) umlaute += "ä";  // 41 characters, 82 bytes, no blank
  const std::vector<std::string> koerper{satzzeile, umlaute, "Ende"};
  const pf::FixedTextMetrics metrics;
  pf::PageCanvas seite(metrics, {100, 287});
  Seitengestaltung g;
  g.randLinks = 20;
  g.schrift = 10;
  Seite_zeichnen(seite, g, {}, koerper);
  std::vector<std::pair<std::string, double>> gedruckt;
  for (const pf::CanvasOp& op : seite.pages()[0]) {
    if (op.font.name != "Courier New") continue;
    EXPECT_EQ(op.x1, 20);
    EXPECT_LE(op.x1 + metrics.TextWidthMm(op.font, op.text), 100) << op.text;
    gedruckt.emplace_back(op.text, op.y1);
  }
  // From 10 mm under the top margin, 5 mm a line.
  const std::vector<std::pair<std::string, double>> erwartet{
      {"SV-Beitragssätze (ges.):   RV: 18,6%", 10},
      {"AV: 2,6%  KV: 16,2%  PV: 3,40%", 15},
      {"PV-AN: -0,25%", 20},
      {umlaute.substr(0, 80), 25},
      {"ä", 30},
      {"Ende", 35},
  };
  EXPECT_EQ(gedruckt, erwartet);
}

// Where a line too wide breaks, at 10 points (2 mm a character): at the last blank that fits
// and follows no colon; a currency sign ("€", "DM", "EUR" as a word) stays with its amount, so
// the blank before it is no break, and a lone sign ("+", "-") with its rate, so the blank
// after it is none; a blank after a colon only when no other blank fits.
TEST(Umbrochen, EinBetragBehaeltSeinWaehrungszeichen) {
  struct Case {
    const char* name;
    std::string text;
    int zeichen;  // the width in characters
    std::vector<std::string> teile;
  };
  const Case cases[] = {
      // The only blank that fits stands before "€": the break goes one word back.
      {"ending in €", "Grenze KV 4.987,50 €", 18, {"Grenze KV", "4.987,50 €"}},
      // As the money texts write it, two blanks before the sign.
      {"two blanks before €", "Kosten 650,00  €", 15, {"Kosten", "650,00  €"}},
      // The blank after the first "DM" is a break, those before each "DM" and after "AV:" not.
      {"DM", "RV: 8500 DM  AV: 8500 DM", 22, {"RV: 8500 DM", "AV: 8500 DM"}},
      {"EUR as a word", "Summe 12 EUR", 10, {"Summe", "12 EUR"}},
      // A word that only begins with "DM" is no currency sign.
      {"DM inside a word", "Summe 12 DMark", 12, {"Summe 12", "DMark"}},
      // No blank but the colon's and the sign's: the label goes alone, the amount keeps its sign.
      {"only after the colon", "KV+PV: 4.987,50 €", 16, {"KV+PV:", "4.987,50 €"}},
      {"a line that fits stays whole", "KV+PV: 4.987,50 €", 17, {"KV+PV: 4.987,50 €"}},
      // A lone "+" or "-" keeps its rate: the blank after it is no break, the line goes back
      // to the blank after "3,05%" (the one after "PV-AN:" follows a colon).
      {"plus with its rate", "PV: 3,05% PV-AN: + 0,35%", 20, {"PV: 3,05%", "PV-AN: + 0,35%"}},
      {"minus with its rate", "Zuschlag - 0,25% gesamt", 14, {"Zuschlag", "- 0,25% gesamt"}},
      // A hyphen that ends a word is no sign of its own: the blank after it breaks.
      {"hyphen ending a word", "Satz KV- und PV-Satz", 8, {"Satz KV-", "und", "PV-Satz"}},
  };
  const pf::FixedTextMetrics metrics;
  pf::PageCanvas seite(metrics, {200, 287});
  seite.font = pf::PrintFixedFont(10);
  for (const Case& c : cases) {
    EXPECT_EQ(Umbrochen(seite, c.text, c.zeichen * 2.0), c.teile) << c.name;
  }
}

// The contribution ceilings of 2023 at 12 points, on the report's page as the printer measures
// Courier New: every character 0,6 em wide, 12 pt x 0,6 = 7,2 pt = 7,2 x 25,4 / 72 = 2,54 mm.
// From the left margin of 20 mm, 180 mm are left; the line of 71 characters takes 180,34 mm
// and breaks after "AV: 7300  €" (51 characters, 129,54 mm); "€" never stands alone.
TEST(Berichtsseite, BemessungsgrenzenBei12PunktBehaltenDasEurozeichen) {
  Berichtsfenster b;
  b.drucker.metrics = pf::FixedTextMetrics(0.6 * 25.4 / 72);
  b.h.rs.DruckSchrift = 12;
  ASSERT_EQ(b.Zeilen()[7],  // line 7, the contribution ceilings
            "SV-Beitragsbemessungsgr.:  RV: 7300  €  AV: 7300  €  KV+PV: 4.987,50  €");
  const pf::Page seite = b.Seite();
  const auto koerper = InSchrift(seite, "Courier New");
  const auto zeile = std::find_if(koerper.begin(), koerper.end(), [](const pf::CanvasOp* op) {
    return op->text.starts_with("SV-Beitragsbemessungsgr.");
  });
  ASSERT_NE(zeile, koerper.end());
  ASSERT_NE(zeile + 1, koerper.end());
  EXPECT_EQ((*zeile)->text, "SV-Beitragsbemessungsgr.:  RV: 7300  €  AV: 7300  €");
  EXPECT_EQ((*(zeile + 1))->text, "KV+PV: 4.987,50  €");
}

// The printout sends one job of one page, the draw list of the report laid out for the
// current printer, with the pointer busy while it is built and sent; state and changed flag
// are as before, the changed flag set or not.
TEST(Bericht_drucken, EinAuftragEinerSeiteOhneZustandZuAendern) {
  for (const int16_t geaendert : {0, 1}) {
    SCOPED_TRACE(geaendert);
    Berichtsfenster b;
    b.h.rs.Geaendert = geaendert;
    b.drucker.printable = {190, 270};
    const std::vector<std::string> vorher = support::Zustand(b.h.rs);
    Bericht_drucken(b.h.lohn);
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(b.h.rs)), "");
    EXPECT_EQ(b.h.rs.Geaendert, geaendert);
    ASSERT_EQ(b.drucker.jobs.size(), 1u);
    const pf::PageJob& job = b.drucker.jobs[0];
    EXPECT_EQ(job.title, kBerichtJobname);
    EXPECT_EQ(job.pdfName, "Tarvex-Bericht-" + std::to_string(1900 + b.h.rs.JahrCode) + ".pdf");
    EXPECT_EQ(job.size, (pf::PageSize{190, 270}));
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0], b.Seite());
    EXPECT_EQ(b.zeiger.calls, (std::vector<std::string>{"busy", "restore"}));
    EXPECT_TRUE(b.h.dienste.messages.shown.empty());
  }
}

std::string Druckerproblem(const std::string& nummerUndGrund) {
  return "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + nummerUndGrund +
         ",\n"
         "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n"
         "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n"
         "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n"
         "oder wegen anderer Probleme!\n"
         "\n"
         "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n"
         "Druckertreiber aktualisieren (Homepage des Herstellers)!\n"
         "\n"
         "Druck wird möglicherweise abgebrochen oder ist defekt!";
}

// A printer that refuses the job: the message with the service's number and description,
// the job sent once (the service cancels it) and the pointer back. A cancelled PDF choice is no failure and shows nothing.
TEST(Bericht_drucken, DruckerfehlerMeldetUndStelltDenZeigerZurueck) {
  Berichtsfenster b;
  b.drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, pf::kPrinterErrorNumber,
                                      "Der Drucker ist ausgeschaltet", "Büro"};
  Bericht_drucken(b.h.lohn);
  ASSERT_EQ(b.h.dienste.messages.shown.size(), 1u);
  const auto& meldung = b.h.dienste.messages.shown[0];
  EXPECT_EQ(meldung.prompt, Druckerproblem("482\nDer Drucker ist ausgeschaltet"));
  EXPECT_EQ(meldung.title, "Druckerproblem");
  EXPECT_EQ(meldung.style, pf::msg::kOkOnly | pf::msg::kExclamation);
  EXPECT_EQ(b.drucker.jobs.size(), 1u);
  EXPECT_EQ(b.zeiger.depth, 0);
  EXPECT_EQ(b.zeiger.unbalanced, 0);

  b.h.dienste.messages.shown.clear();
  b.drucker.failure = pf::PrintResult{pf::PrintResult::Status::Cancelled, 0, {}, {}};
  Bericht_drucken(b.h.lohn);
  EXPECT_TRUE(b.h.dienste.messages.shown.empty());
}

// A result panel whose text does not read back as an amount: nothing is sent, the printer
// message names the type mismatch (13) and the amount, the pointer is back.
TEST(Bericht_drucken, BerichtNichtBaubarSendetNichts) {
  Berichtsfenster b;
  b.h.lohn.BruttoEinkommen.SetCaption("kaputt");
  Bericht_drucken(b.h.lohn);
  EXPECT_TRUE(b.drucker.jobs.empty());
  ASSERT_EQ(b.h.dienste.messages.shown.size(), 1u);
  const std::string& text = b.h.dienste.messages.shown[0].prompt;
  EXPECT_TRUE(text.starts_with("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 13\n")) << text;
  EXPECT_NE(text.find("kaputt"), std::string::npos) << text;
  EXPECT_EQ(b.zeiger.depth, 0);
}

}  // namespace
}  // namespace tarvex::printing
