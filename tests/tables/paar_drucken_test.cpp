// The couples' printout: its page as golden files, Cancel, a failing printer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/numeric/number_format.hpp"
#include "tables/couples/paar.hpp"
#include "tables/couples/vergleichszeilen.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using support::Kopienprofil;

// Every text of the page as "y mm|font size[ fett]|text", y with one decimal.
std::string Dump(const pf::PageJob& job) {
  std::string text = job.title + "\n";
  // Only the first page is dumped, and at() throws on a job without pages, so an empty printout
  // fails the test instead of passing as an empty text.
  for (const pf::CanvasOp& op : job.pages.at(0)) {
    // The separators are given explicitly, so the dump does not depend on the machine's number
    // format. Only y1 is written: a text that moves sideways leaves the golden file unchanged.
    const std::string y = pf::FormatNumber(pf::Variant(op.y1), "0.0", {".", ""});
    const std::string schrift =
        op.font.name + " " + pf::PlainNumberText(pf::Variant(op.font.size), {".", ""}) + (op.font.bold ? " fett" : "");
    text += y + "|" + schrift + "|" + op.text + "\n";
  }
  return text;
}

// The members are destroyed in reverse order: the window goes first, then the printer it prints
// to, then the profile both are attached to. Keep this order when adding members.
struct Druck {
  Kopienprofil h;
  pf::RecordingPrinter drucker;
  std::unique_ptr<paar> f;
  // `jahr` counts from 1900, so 95 is 1995 and 123 is 2023; the month is always January.
  Druck(int16_t jahr, bool fusszeile) : h(jahr, 1) {
    h.rs.FusszeileDrucken = fusszeile ? "1" : "0";
    h.rs.FussAnfangstext = "Tarvex Lohnrechner";
    h.dienste.printer.Use(drucker);
    Paarumfeld umfeld;
    // A fixed date, so that the page does not change with the day of the test run.
    umfeld.datum = "01.03.2024";
    f = h.Bauen<paar>(umfeld);
    // The inputs follow Load, which gives the boxes their starting values from the profile.
    f->Load();
    // Wife: gross 0, VWL 78, 1200 a year extra, one allowance, special table; husband 0,5
    // allowances; church tax for both at 9 %.
    f->FrauVWL.SetText("78");
    f->FrauZUS.SetText("1200");
    f->Check3D1.SetValue(1);
    f->Kind(2).SetValue(true);
    f->KindM(1).SetValue(true);
    f->KirchRech.SetValue(1);
    f->Check3D3(0).SetValue(1);
    f->Check3D3(1).SetValue(1);
    f->Option3D1(1).SetValue(true);
  }
};

TEST(Paardruck, PageAsGoldenFile) {
  struct Case {
    const char* datei;
    int16_t jahr;
    bool fusszeile;
  };
  const Case faelle[] = {{"paar_1995_fuss", 95, true}, {"paar_1996_ohne_fuss", 96, false}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Druck d(c.jahr, c.fusszeile);
    d.f->Befehl2.Click();
    ASSERT_EQ(d.drucker.jobs.size(), 1u);
    // The file name carries the full year: 1900 + 95 gives 1995.
    EXPECT_EQ(d.drucker.jobs[0].pdfName, "Tarvex-Steuerklassenwahl-" + std::to_string(1900 + c.jahr) + ".pdf");
    // No answer is queued here and the job is still printed, so the test message service agrees by
    // default; only the Cancel test has to queue one.
    EXPECT_EQ(d.h.dienste.messages.shown.at(0).prompt, "Möchten Sie den Steuerklassenvergleich wirklich drucken?");
    EXPECT_EQ(d.h.dienste.messages.shown.at(0).style, pf::msg::kQuestion + pf::msg::kOkCancel);
    EXPECT_TRUE(support::MatchesGolden(Dump(d.drucker.jobs[0]),
                                       support::GoldenFolder("report") / (std::string(c.datei) + ".seite")));
  }
}

// A page with taxes: 2015, wife 3500 and husband 2000 with one allowance each (the era table's
// 2015 comparison in paarvergleich_test.cpp, where every figure is derived), church tax 9 % for
// the wife, the Kindergeld for one child.
TEST(Paardruck, PageWithTaxesAsGoldenFile) {
  Kopienprofil h(115, 1);
  pf::RecordingPrinter drucker;
  h.rs.FusszeileDrucken = "1";
  h.rs.FussAnfangstext = "Tarvex Lohnrechner";
  h.dienste.printer.Use(drucker);
  Paarumfeld umfeld;
  umfeld.datum = "01.03.2024";
  const std::unique_ptr<paar> fenster = h.Bauen<paar>(umfeld);
  paar& f = *fenster;
  f.Load();
  f.Frau.SetText("3500");
  f.Mann.SetText("2000");
  f.Kind(2).SetValue(true);
  f.KirchRech.SetValue(1);
  f.Check3D3(0).SetValue(1);
  f.Option3D1(1).SetValue(true);
  f.Befehl2.Click();
  ASSERT_EQ(drucker.jobs.size(), 1u);
  EXPECT_TRUE(
      support::MatchesGolden(Dump(drucker.jobs[0]), support::GoldenFolder("report") / "paar_2015_steuern.seite"));
}

TEST(Paardruck, CancelPrintsNothing) {
  Druck d(123, true);
  // Queued after the window is loaded, so the print question is the one that takes it.
  d.h.dienste.messages.answers = {pf::msg::kCancel};
  d.f->Befehl2.Click();
  EXPECT_TRUE(d.drucker.jobs.empty());
}

TEST(Paardruck, FailingPrinterShowsItsNameThenTheProblemAndCancels) {
  Druck d(123, true);
  d.drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, 482, "Druckerfehler", "Büro"};
  // Counted before the click, so that messages from loading cannot shift the indexes: the print
  // question is at `vorher`, the printer's name at + 1 and the problem at + 2.
  const size_t vorher = d.h.dienste.messages.shown.size();
  d.f->Befehl2.Click();
  const auto& gezeigt = d.h.dienste.messages.shown;
  ASSERT_EQ(gezeigt.size(), vorher + 3);
  EXPECT_EQ(gezeigt[vorher + 1].prompt, "Büro");
  EXPECT_EQ(gezeigt[vorher + 1].style, pf::msg::kOkOnly);
  EXPECT_EQ(gezeigt[vorher + 2].title, "Druckerproblem");
  EXPECT_NE(gezeigt[vorher + 2].prompt.find("Druck wird abgebrochen!"), std::string::npos);
}

}  // namespace
}  // namespace tarvex::tables
