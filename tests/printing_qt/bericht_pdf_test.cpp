// The calculation report printed through the desktop's print service into a PDF file (no
// printer needed) and read back with `pdftotext -layout`: one page, the titles, the body's
// lines in order, the footer, the euro sign and umlauts.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/canvas/print_fonts.hpp"
#include "platform/qt/print_service.hpp"
#include "printing/bericht_drucken.hpp"
#include "printing/berichtsstand.hpp"
#include "printing/berichtszeilen.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/printing/berichtsfenster.hpp"
#include "tests/qt/pdf_text.hpp"

namespace tarvex::printing {
namespace {

using platform::qt::testing::PdfText;

TEST(BerichtPdf, EineSeiteMitTitelnZeilenUndFuss) {
  mainwindow::testing::Anwendung();
  testing::Berichtsfenster b;
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("bericht.pdf"));
  platform::qt::QtPrintService pdf(b.h.dienste.files);
  ASSERT_TRUE(pdf.SetCurrentPrinter(platform::kPdfPrinterName));
  b.h.dienste.printer.Use(pdf);
  b.h.dienste.files.answers.push_back(datei.toStdString());
  b.h.rs.DruckSchrift = 8;
  b.h.rs.DruckTitel2 = "Übersicht für Jürgen Weiß";
  b.h.rs.FusszeileDrucken = "1";
  b.h.rs.FussAnfangstext = "Erstellt mit Tarvex";

  Bericht_drucken(b.h.lohn);
  ASSERT_TRUE(b.h.dienste.messages.shown.empty()) << b.h.dienste.messages.shown[0].prompt;
  const std::optional<std::string> text = PdfText(datei);
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // One page: pdftotext ends every page with a form feed.
  EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 1) << *text;
  size_t stelle = 0;
  for (const char* erwartet :
       {"Report eines Einkommensprofils", "Übersicht für Jürgen Weiß", "allgemeine Tabelle",
        "Kinderfreibeträge:", "Einkommen und Abgaben:", "Monatseinkommen (Brutto):", "3.000,00", "€",
        "Lohnsteuer:", "Auszahlung", "Erstellt mit Tarvex für Steuerjahr 2023 gedruckt am 14.12.2026"}) {
    const size_t gefunden = text->find(erwartet, stelle);
    ASSERT_NE(gefunden, std::string::npos) << erwartet << " in\n" << *text;
    stelle = gefunden;
  }
}

// December 2023, two children under 25, extra rate 1,6 %: the rate line "SV-Beitragssätze
// (ges.):   RV: 18,6%  AV: 2,6%  KV: 16,2%  PV: 3,40% PV-AN: -0,25%" is as wide as a rate line
// gets (every rate field has its widest form: the pension rate with the miners' surcharge,
// an extra rate, a reduction for five children or the childless surcharge are no longer)
// and wider than the paper right of the default margin of 20 mm. Measured with the fonts of
// the PDF file, at the default size 11 and the largest, 12: every text of the page ends on
// the paper, and the care figure stands whole beside its label.
TEST(BerichtPdf, SatzzeileGanzAufDemPapier) {
  mainwindow::testing::Anwendung();
  testing::Berichtsfenster b;
  b.h.lohn.Monatsgeber.SetValue(12);
  b.h.lohn.Kinder(4).Click();  // "2"
  b.h.lohn.KVPLUSCmb.SetText("1,6");
  b.h.lohn.PflegeKinderCmb.SetText("2");
  b.h.lohn.GeldEingabe.SetValue(4500);
  std::string satzzeile;
  for (const std::string& zeile : b.Zeilen()) {
    if (zeile.starts_with("SV-Beitragssätze")) satzzeile = zeile;
  }
  ASSERT_EQ(satzzeile, "SV-Beitragssätze (ges.):   RV: 18,6%  AV: 2,6%  KV: 16,2%  PV: 3,40% PV-AN: -0,25%");
  const platform::qt::QtTextMetrics metrics;
  const platform::PageSize papier = platform::kA4Printable;
  b.h.rs.DruckRandLinks = 20;
  b.h.rs.DruckStil = 0;  // "fett", the default
  for (const int16_t schrift : {int16_t{11}, int16_t{12}}) {
    SCOPED_TRACE(schrift);
    b.h.rs.DruckSchrift = schrift;
    EXPECT_GT(20 + metrics.TextWidthMm(platform::PrintFixedFont(schrift, true), satzzeile), papier.widthMm);
    const platform::Page seite = Berichtsseite(Berichtsstand_aufnehmen(b.h.lohn), metrics, papier);
    bool pflege = false;
    for (const platform::CanvasOp& op : seite) {
      if (op.text.empty()) continue;
      EXPECT_LE(op.x1 + metrics.TextWidthMm(op.font, op.text), papier.widthMm) << op.text;
      if (op.text.find("PV-AN: -0,25%") != std::string::npos) pflege = true;
    }
    EXPECT_TRUE(pflege);
  }
}

}  // namespace
}  // namespace tarvex::printing
