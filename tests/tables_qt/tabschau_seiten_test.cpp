// The wage-tax table printout on A4 with the fonts the desktop prints with: the titles, the
// head row and the 51 rows fit on one sheet, and so does the footer below them, for every
// period and kind of table; no sheet is taken for the empty lines after the rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/qt/print_service.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

// The recording printer with the metrics of the fonts that PDF files and printers get.
class DesktopSchriften : public pf::RecordingPrinter {
 public:
  const pf::TextMetrics& Metrics() const override { return schriften; }
  pf::qt::QtTextMetrics schriften;
};

bool Zeigt(const pf::Page& seite, const std::string& text) {
  for (const pf::CanvasOp& op : seite) {
    if (op.kind == pf::CanvasOp::Kind::Text && op.text == text) return true;
  }
  return false;
}

TEST(TabSchauSeiten, EineSeiteMitFusszeileFuerJedenZeitraumUndJedeArt) {
  mainwindow::testing::Anwendung();
  const char* const zeitraeume[] = {"Monat", "Jahr", "Tag", "Woche"};
  const char* const arten[] = {"alle Klassen", "eine Klasse"};
  for (int16_t zeitraum = 0; zeitraum <= 3; ++zeitraum) {
    for (int16_t art = 0; art <= 1; ++art) {
      for (const bool fuss : {true, false}) {
        SCOPED_TRACE(std::string(zeitraeume[zeitraum]) + ", " + arten[art] + (fuss ? ", Fußzeile" : ""));
        core::Rechenstand rs;
        core::LohnBasis lohn;
        core::Grundprofil(rs, lohn, core::JC(2023), 1, 13.5f);
        rs.FusszeileDrucken = fuss ? "1" : "0";
        rs.FussAnfangstext = "Tarvex Lohnrechner";
        pf::TestServices d;
        DesktopSchriften drucker;
        drucker.printable = pf::kA4Printable;
        d.printer.Use(drucker);
        TabSchauUmgebung umgebung;
        umgebung.datum = "01.03.2024";
        TabSchau fenster(rs, d.services, umgebung);
        fenster.Load();
        fenster.Zeitraum(zeitraum).SetValue(true);
        fenster.Wahl(art).SetValue(true);
        d.messages.answers.push_back(pf::msg::kOk);
        fenster.Befehl2_Click();
        ASSERT_EQ(drucker.jobs.size(), 1u);
        const pf::PageJob& job = drucker.jobs[0];
        ASSERT_EQ(job.pages.size(), 1u);
        // The last data row and the footer on the one sheet.
        EXPECT_TRUE(Zeigt(job.pages[0], fenster.Druckzeilen[51]));
        EXPECT_EQ(Zeigt(job.pages[0], "gedruckt am 01.03.2024"), fuss);
        EXPECT_EQ(Zeigt(job.pages[0], "Tarvex Lohnrechner"), fuss);
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::tables
