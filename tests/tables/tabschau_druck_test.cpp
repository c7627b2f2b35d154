// The table window's printout around its lines: the question first (Cancel prints nothing
// and leaves the pointer alone), one job to the current printer, and a printer that fails:
// the printer-problem message, the job cancelled by the service, the pointer back, the
// table unchanged.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/kalender.hpp"
#include "tables/tabschau.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

struct Druckfenster {
  Druckfenster() {
    core::LohnBasis lohn;
    core::Grundprofil(rs, lohn, core::JC(2023), 1, 13.5f);
    d.printer.Use(drucker);
    d.mousePointer.Use(zeiger);
    fenster = std::make_unique<TabSchau>(rs, d.services, TabSchauUmgebung{});
    fenster->Load();
    d.messages.shown.clear();
  }
  core::Rechenstand rs;
  pf::TestServices d;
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

}  // namespace
}  // namespace tarvex::tables
