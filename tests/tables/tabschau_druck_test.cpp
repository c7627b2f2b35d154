// The table window's printout around its lines: the question first (Cancel prints nothing
// and leaves the pointer alone), one job to the current printer, and a printer that fails:
// the printer-problem message, the job cancelled by the service, the pointer back, the
// table unchanged. The printed page and the copies of a year table and a one-class table
// as golden files.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

struct Druckfenster {
  explicit Druckfenster(const char* fusszeile = "1") : p(core::JC(2023), 1, 13.5f) {
    rs.FusszeileDrucken = fusszeile;
    rs.FussAnfangstext = "Tarvex Lohnrechner";
    d.printer.Use(drucker);
    d.mousePointer.Use(zeiger);
    TabSchauUmgebung umgebung;
    umgebung.datum = "01.03.2024";
    fenster = p.Bauen<TabSchau>(umgebung);
    fenster->Load();
    d.messages.shown.clear();
  }
  support::Kopienprofil p;
  core::Rechenstand& rs = p.rs;
  pf::TestServices& d = p.dienste;
  pf::RecordingPrinter drucker;
  pf::RecordingMousePointer zeiger;
  std::unique_ptr<TabSchau> fenster;
};

TEST(TabSchauDruck, AbbrechenDrucktNichts) {
  Druckfenster t;
  t.zeiger.calls.clear();
  t.d.messages.answers.push_back(pf::msg::kCancel);
  t.fenster->Befehl2_Click();
  ASSERT_EQ(t.d.messages.shown.size(), 1u);
  EXPECT_EQ(t.d.messages.shown[0].prompt, "Möchten Sie die Tabelle wirklich drucken?");
  EXPECT_EQ(t.d.messages.shown[0].title, "Drucken?");
  EXPECT_EQ(t.d.messages.shown[0].style, pf::msg::kOkCancel | pf::msg::kQuestion);
  EXPECT_TRUE(t.drucker.jobs.empty());
  EXPECT_TRUE(t.zeiger.calls.empty());
  // Nothing was built either: the printed lines stay empty.
  EXPECT_EQ(t.fenster->Druckzeilen[0], "");
}

TEST(TabSchauDruck, EinAuftragAnDenAktuellenDrucker) {
  Druckfenster t;
  t.zeiger.calls.clear();
  t.d.messages.answers.push_back(pf::msg::kOk);
  t.fenster->Befehl2_Click();
  ASSERT_EQ(t.drucker.jobs.size(), 1u);
  EXPECT_EQ(t.drucker.jobs[0].title, "Monats-Lohnsteuertabelle 2023");
  EXPECT_EQ(t.drucker.jobs[0].pdfName, "Tarvex-Monats-Lohnsteuertabelle-2023.pdf");
  EXPECT_EQ(t.drucker.current, "Büro");
  EXPECT_EQ(t.zeiger.calls, (std::vector<std::string>{"busy", "restore"}));
  EXPECT_EQ(t.d.messages.shown.size(), 1u);  // the question only
}

TEST(TabSchauDruck, DruckerfehlerMeldetUndBrichtAb) {
  Druckfenster t;
  const std::string ersteZelle = t.fenster->Gitter1.TextMatrix(1, 1);
  t.drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, pf::kPrinterErrorNumber,
                                      "Der Drucker ist ausgeschaltet", "Büro"};
  t.d.messages.answers.push_back(pf::msg::kOk);
  t.fenster->Befehl2_Click();
  ASSERT_EQ(t.d.messages.shown.size(), 2u);
  const auto& meldung = t.d.messages.shown[1];
  EXPECT_EQ(meldung.title, "Druckerproblem");
  EXPECT_EQ(meldung.style, pf::msg::kOkOnly | pf::msg::kExclamation);
  EXPECT_TRUE(meldung.prompt.starts_with(
      "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 482\nDer Drucker ist ausgeschaltet,\n"))
      << meldung.prompt;
  // The job is discarded, and the message says so.
  EXPECT_TRUE(meldung.prompt.ends_with("\n\nDruck wird abgebrochen!")) << meldung.prompt;
  // The job went once to the current printer, which cancelled it.
  EXPECT_EQ(t.drucker.jobs.size(), 1u);
  EXPECT_EQ(t.drucker.current, "Büro");
  EXPECT_EQ(t.zeiger.depth, 0);
  EXPECT_EQ(t.zeiger.unbalanced, 0);
  EXPECT_EQ(t.fenster->Gitter1.TextMatrix(1, 1), ersteZelle);
}

// Every printed text as "page|y mm|font size[ fett]|text", y with one decimal, after the
// job's title.
std::string Seitentext(const pf::PageJob& job) {
  std::string text = job.title + "\n";
  for (size_t p = 0; p < job.pages.size(); ++p) {
    for (const pf::CanvasOp& op : job.pages[p]) {
      text += std::to_string(p + 1) + "|" + pf::FormatNumber(pf::Variant(op.y1), "0.0", {".", ""}) + "|" +
              op.font.name + " " + pf::PlainNumberText(pf::Variant(op.font.size), {".", ""}) +
              (op.font.bold ? " fett" : "") + "|" + op.text + "\n";
    }
  }
  return text;
}

// The year table of 2023 from 11201 in steps of 10 (the golden files derive every cell).
void Jahrestabelle(TabSchau& f) {
  f.Zeitraum(1).Click();
  f.StartWert.SetText("11201");
  f.Sprung.SetText("10");
  f.Befehl1.Click();
}

// The printed page of the window after OK.
std::string Gedruckt(Druckfenster& t) {
  t.d.messages.answers.push_back(pf::msg::kOk);
  t.fenster->Befehl2_Click();
  EXPECT_EQ(t.drucker.jobs.size(), 1u);
  return t.drucker.jobs.empty() ? "" : Seitentext(t.drucker.jobs[0]);
}

TEST(TabSchauDruck, JahrestabelleAlsGoldeneDatei) {
  Druckfenster t;
  Jahrestabelle(*t.fenster);
  EXPECT_TRUE(support::MatchesGolden(Gedruckt(t), support::GoldenFolder("report") / "tabelle_jahr_2023.seite"));
}

TEST(TabSchauDruck, EinzelklasseOhneFusszeileAlsGoldeneDatei) {
  Druckfenster t("0");
  t.fenster->Wahl(1).Click();
  t.fenster->KlasseN(2).Click();
  EXPECT_TRUE(support::MatchesGolden(Gedruckt(t), support::GoldenFolder("report") / "tabelle_klasse3_ohne_fuss.seite"));
}

TEST(TabSchauAblage, BlockUndGanzeTabelleAlsGoldeneDateien) {
  Druckfenster t;
  TabSchau& f = *t.fenster;
  Jahrestabelle(f);
  const auto ordner = support::GoldenFolder("clipboard");
  f.Gitter1.Select(3, 2, 5, 4);
  f.CopyGrid.Click();
  EXPECT_EQ(t.d.clipboard.Text(), support::GoldenText(ordner / "tabelle_block.txt", "\r\n") + "\r\n");
  // The top-left cell marks all.
  f.Gitter1.ClickCell(0, 0);
  f.CopyGrid.Click();
  EXPECT_EQ(t.d.clipboard.Text(), support::GoldenText(ordner / "tabelle_ganz.txt", "\r\n") + "\r\n");
  // Neither copy changed the table.
  EXPECT_EQ(f.Gitter1.TextMatrix(1, 5), "1234");
}

}  // namespace
}  // namespace tarvex::tables
