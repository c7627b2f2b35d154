// The comparison printed through the desktop's print service into a PDF file (no printer
// needed): with the fonts the printer really uses every line of each mode's page fits the
// printable width and the body ends above the footer; read back with `pdftotext -layout`, the
// page is one page with its rows whole and in order.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/qt/print_service.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/qt/pdf_text.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using testing::GefuellterVergleich;

// Every text of each mode's page lies within the printable width, and the body (Courier New)
// ends above the footer at 245 mm.
TEST(VerglPdf, JedeZeilePasstAufDieSeite) {
  mainwindow::testing::Anwendung();
  for (const testing::Modusfuellung& c : testing::kModi2023) {
    SCOPED_TRACE(c.modus);
    GefuellterVergleich v(2023, c.modus);
    v.h.rs.FusszeileDrucken = "1";
    c.fuellen(v);
    vergl& f = v.Laden();
    pf::qt::QtPrintService pdf(v.h.dienste.files);
    ASSERT_TRUE(pdf.SetCurrentPrinter(pf::kPdfPrinterName));
    const pf::PageSize flaeche = pdf.PrintableArea();
    const pf::Page seite = f.Vergleichsseite(pdf.Metrics(), flaeche);
    double koerperEnde = 0;
    for (const pf::CanvasOp& op : seite) {
      SCOPED_TRACE(op.text);
      EXPECT_LE(op.x1 + pdf.Metrics().TextWidthMm(op.font, op.text), flaeche.widthMm);
      if (op.font.name == "Courier New") {
        koerperEnde = std::max(koerperEnde, op.y1 + pdf.Metrics().LineHeightMm(op.font));
      }
    }
    EXPECT_LT(koerperEnde, 245.0);
  }
}

TEST(VerglPdf, EineSeiteMitGanzenZeilen) {
  mainwindow::testing::Anwendung();
  GefuellterVergleich v(2023, kVorsorge);
  v.h.rs.FusszeileDrucken = "1";
  testing::Vorsorge2023(v);
  vergl& f = v.Laden();
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("vergleich.pdf"));
  pf::qt::QtPrintService pdf(v.h.dienste.files);
  ASSERT_TRUE(pdf.SetCurrentPrinter(pf::kPdfPrinterName));
  v.h.dienste.printer.Use(pdf);
  v.h.dienste.files.answers.push_back(datei.toStdString());
  v.h.dienste.messages.answers.push_back(pf::msg::kOk);
  f.Befehl1(2).Click();
  ASSERT_EQ(v.h.dienste.messages.shown.size(), 1u) << v.h.dienste.messages.shown.back().prompt;
  const std::optional<std::string> text = pf::qt::testing::PdfText(datei);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 1) << *text;
  // Each row on one line: its label, its last value.
  size_t stelle = 0;
  for (const auto& [anfang, ende] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Übersicht zur zusätzlichen Altersvorsorge", "(monatliche Zahlung)"},
           {"Monatsbrutto:", "2.303,17"},
           {"Art der zus. Vorsorge:", "Pens.-Kasse"},
           {"Lohnsteuer:", "68,50"},
           {"Nettoänderung:", "+36,73"},
           {"Personalkostenänderung:", "-34,40"},
           {"Einer zusätzlichen Altersvorsorge", "Lebensversicherung"},
           {"Bezüge aus steuerfreien Anlagen", "(verlagerte Besteuerung)."},
           {"Tarvex Lohnrechner für Steuerjahr 2023", "gedruckt am 01.03.2024"},
       }) {
    SCOPED_TRACE(anfang);
    const size_t a = text->find(anfang, stelle);
    ASSERT_NE(a, std::string::npos) << *text;
    const size_t zeilenende = text->find('\n', a);
    const size_t e = text->find(ende, a);
    ASSERT_NE(e, std::string::npos) << *text;
    EXPECT_LT(e, zeilenende) << *text;
    stelle = zeilenende;
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
