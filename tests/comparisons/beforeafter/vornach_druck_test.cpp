// The before/after printout: the page in both views against golden dumps whose figures are
// derived with the clipboard goldens, and a failing printer.

#include <gtest/gtest.h>

#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornachdruck.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/comparisons/beforeafter/vornach_faelle.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons {
namespace {

namespace pf = tarvex::platform;
using testing::Vornachfenster;

// Every text of the job as "y mm|x mm|font size [fett]|text" under the job's name.
std::string Dump(const pf::PageJob& job) {
  std::string text = job.title + "\n";
  for (const pf::Page& p : job.pages) {
    for (const pf::CanvasOp& op : p) {
      if (op.text.empty()) continue;
      text += pf::FormatNumber(pf::Variant(op.y1), "0.0", {".", ""}) + "|" +
              pf::PlainNumberText(pf::Variant(op.x1), {".", ""}) + "|" + op.font.name + " " +
              pf::PlainNumberText(pf::Variant(op.font.size), {".", ""}) + (op.font.bold ? " fett" : "") + "|" +
              op.text + "\n";
    }
  }
  return text;
}

void MitFusszeile(Vornachfenster& v) {
  core::Rechenstand& rs = v.h.rs;
  rs.FusszeileDrucken = "1";
  rs.FussAnfangstext = "Tarvex Lohnrechner";
  for (size_t i = 0; i < 4; ++i) rs.FussZeilen[i] = "Zeile " + std::to_string(i + 1);
}

TEST(VornachDruck, SeiteAlsGoldenFile) {
  for (const testing::Goldfall& c : testing::Goldfaelle()) {
    const std::string datei = c.datei;
    SCOPED_TRACE(datei);
    Vornachfenster v(c.jahr, 5, c.betrag);
    c.einrichten(v);
    // The two pages of 2023 with the footer, the others without.
    if (c.jahr == 2023 && datei != "vornach_2023_vwl_aufgeloest") MitFusszeile(v);
    pf::RecordingPrinter drucker;
    v.h.dienste.printer.Use(drucker);
    Vornach2& f = v.Oeffnen(c.wahl);
    if (c.arbeitgeber) f.AGANschalt.Click();
    const std::string vorher = f.NettoE(1).caption();
    f.Befehl1(2).Click();
    ASSERT_EQ(drucker.jobs.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].pages.size(), 1u);
    EXPECT_EQ(drucker.jobs[0].pdfName, "Tarvex-Vorher-Nachher-Vergleich-" + std::to_string(c.jahr) + ".pdf");
    EXPECT_TRUE(support::MatchesGolden(Dump(drucker.jobs[0]), support::GoldenFolder("report") / (datei + ".seite")));
    // The printout reads the window and changes nothing of it.
    EXPECT_EQ(f.NettoE(1).caption(), vorher);
    EXPECT_TRUE(f.enabled);
    EXPECT_TRUE(v.h.dienste.messages.shown.empty());
  }
}

TEST(VornachDruck, DruckerfehlerEinmalGemeldetKeineSeite) {
  Vornachfenster v;
  pf::RecordingPrinter drucker;
  v.h.dienste.printer.Use(drucker);
  pf::RecordingMousePointer zeiger;
  v.h.dienste.mousePointer.Use(zeiger);
  Vornach2& f = v.Oeffnen("2");
  drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, pf::kPrinterErrorNumber, "Druckerfehler", "Büro"};
  f.Befehl1(2).Click();
  // One printer-problem message; the job was refused as a whole, so no page came out.
  ASSERT_EQ(v.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(v.h.dienste.messages.shown[0].title, "Druckerproblem");
  EXPECT_TRUE(f.enabled);
  EXPECT_EQ(zeiger.depth, 0);
  EXPECT_EQ(zeiger.unbalanced, 0);
  // A result that shows no amount stops the page before anything is sent, with the same
  // message.
  drucker.failure.reset();
  drucker.jobs.clear();
  v.spalten.VglSteuern[2] = Spaltenwert_lesen(v.h.rs, "--");
  f.Befehl1(2).Click();
  EXPECT_TRUE(drucker.jobs.empty());
  ASSERT_EQ(v.h.dienste.messages.shown.size(), 2u);
  EXPECT_EQ(v.h.dienste.messages.shown[1].title, "Druckerproblem");
  EXPECT_TRUE(f.enabled);
  EXPECT_EQ(zeiger.depth, 0);
}

}  // namespace
}  // namespace tarvex::comparisons
