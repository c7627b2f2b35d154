// The contributions overview printed as the user prints it: right press on a result, the
// print button, No to the comment, into a PDF file (left under bilder/ in the build tree)
// and read back: the health rows of December 2023 with a one-off payment as derived by hand.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "platform/qt/print_service.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/qt/pdf_text.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/tables/abgabendruck_monat.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

// The save dialog answered with one path.
class PdfDatei : public pf::FileDialogService {
 public:
  explicit PdfDatei(std::string pfad) : pfad_(std::move(pfad)) {}
  std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFile(const std::string&, const std::string&, const std::string&,
                                      const std::string&) override {
    return pfad_;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }

 private:
  std::string pfad_;
};

// December 2023, 4.500 in class III with two child allowances, church tax, extra rate 1,6 %,
// one-off payment 2.000: month 4.500 x 7,3 % = 328,50 and x 0,8 % = 36,00, payment 2.000 x
// 7,3 % = 146,00 and x 0,8 % = 16,00, sums 474,50 and 52,00.
TEST(AbgabenPdf, KrankenversicherungszeilenWieGerechnet) {
  mainwindow::testing::Anwendung();
  const std::filesystem::path pdf = support::Bilderordner() / "abgabenuebersicht_2023_einmalzahlung.pdf";
  std::filesystem::remove(pdf);
  PdfDatei datei(pdf.string());
  pf::qt::QtPrintService drucker(datei);
  ASSERT_TRUE(drucker.SetCurrentPrinter(pf::kPdfPrinterName));
  testing::Monat m(123, 12, 4500, 1.6f, 2000);
  m.h.dienste.printer.Use(drucker);
  m.h.dienste.messages.answers = {pf::msg::kNo};
  m.Drucken(false, [](Form3& f) { f.Befehl1(1).Click(); });
  const std::optional<std::string> text = pf::qt::testing::PdfText(QString::fromStdString(pdf.string()));
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(std::regex_search(*text, std::regex("KV-Basisbeitrag +328,50 +€ +146,00 +€ +474,50 +€"))) << *text;
  EXPECT_TRUE(std::regex_search(*text, std::regex("KV-Zusatzbeitrag +36,00 +€ +16,00 +€ +52,00 +€"))) << *text;
}

}  // namespace
}  // namespace tarvex::tables
