// The calculation report printed through the desktop's print service into a PDF file (no
// printer needed) and read back with `pdftotext -layout`: one page, the titles, the body's
// lines in order, the footer, the euro sign and umlauts.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/qt/print_service.hpp"
#include "printing/bericht_drucken.hpp"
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

}  // namespace
}  // namespace tarvex::printing
