// The desktop print service: pages painted into a PDF file and read back as text with
// pdftotext, the metrics of the mapped fonts, and the jobs that fail or are cancelled.

#include "platform/qt/print_service.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/textblock.hpp"
#include "tests/qt/pdf_text.hpp"

namespace tarvex::platform::qt {
namespace {

// Answers every save dialog with one path (nothing: the user cancels) and keeps what each
// dialog offered.
class FesterDateiname : public FileDialogService {
 public:
  std::optional<std::string> pfad;
  std::vector<std::string> angeboten;
  std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFile(const std::string&, const std::string&, const std::string& vorschlag,
                                      const std::string&) override {
    angeboten.push_back(vorschlag);
    return pfad;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
};

using testing::PdfText;

struct PdfDrucker {
  QTemporaryDir ordner;
  FesterDateiname dateien;
  QtPrintService dienst{dateien};
  PdfDrucker() { EXPECT_TRUE(dienst.SetCurrentPrinter(kPdfPrinterName)); }
  QString Datei(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
};

TEST(QtPrintServiceTest, EineSeiteAlsPdfMitEuroUndUmlauten) {
  PdfDrucker d;
  d.dateien.pfad = d.Datei("bericht.pdf").toStdString();
  EXPECT_EQ(d.dienst.PrintableArea(), kA4Printable);
  PageCanvas seite = Pages(d.dienst);
  seite.font = CanvasFont{"Arial", 12, true, false, false};
  seite.currentX = 20;
  seite.currentY = 5;
  seite.Print("Gehaltsabrechnung März");
  seite.currentX = 20;
  seite.Print("Übersicht für Jürgen Weiß");
  seite.font = CanvasFont{"Courier New", 10, false, false, false};
  seite.currentY = 15;
  for (const char* zeile : {"Bruttolohn               3.000,00 €", "Lohnsteuer                 345,67 €"}) {
    seite.currentX = 20;
    seite.Print(zeile);
  }
  seite.font = CanvasFont{"Arial", 6, false, false, false};
  seite.currentX = 20;
  seite.currentY = 260;
  seite.Print("Fußzeile: Berechnung ohne Gewähr");

  const PrintResult ergebnis = d.dienst.Print(seite.Job("Bericht"));
  ASSERT_EQ(ergebnis.status, PrintResult::Status::Printed) << ergebnis.description;
  EXPECT_EQ(ergebnis.printer, *d.dateien.pfad);
  const std::optional<std::string> text = PdfText(d.Datei("bericht.pdf"));
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // One page: pdftotext ends every page with a form feed.
  EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 1) << *text;
  size_t stelle = 0;
  for (const char* erwartet : {"Gehaltsabrechnung März", "Übersicht für Jürgen Weiß", "Bruttolohn", "3.000,00 €",
                               "Lohnsteuer", "345,67 €", "Fußzeile: Berechnung ohne Gewähr"}) {
    const size_t gefunden = text->find(erwartet, stelle);
    ASSERT_NE(gefunden, std::string::npos) << erwartet << " in\n" << *text;
    stelle = gefunden;
  }
}

TEST(QtPrintServiceTest, TextblockUeberZweiSeiten) {
  // A text block that goes on on a new page gives a PDF of two pages, its lines in order.
  PdfDrucker d;
  d.dateien.pfad = d.Datei("lang.pdf").toStdString();
  PageCanvas seiten = Pages(d.dienst);
  seiten.font = CanvasFont{"Arial", 10, false, false, false};
  Textblock_drucken(seiten, "erste Zeile\r\nzweite Zeile\r\ndritte Zeile", 35, 280, -20, 0, true, 0);
  ASSERT_EQ(seiten.pages().size(), 2u);
  ASSERT_EQ(d.dienst.Print(seiten.Job("Update-Bestellung")).status, PrintResult::Status::Printed);
  const std::optional<std::string> text = PdfText(d.Datei("lang.pdf"));
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 2) << *text;
  const size_t seitenwechsel = text->find('\f');
  EXPECT_LT(text->find("erste Zeile"), seitenwechsel);
  EXPECT_GT(text->find("dritte Zeile"), seitenwechsel);
}

TEST(QtPrintServiceTest, SchriftmasseDerAbgebildetenSchriften) {
  PdfDrucker d;
  const TextMetrics& masse = d.dienst.Metrics();
  const CanvasFont arial{"Arial", 12, false, false, false};
  const CanvasFont courier{"Courier New", 10, false, false, false};
  // 12 points are 4.23 mm; a line with its spacing is a little more.
  EXPECT_GT(masse.LineHeightMm(arial), 4.2);
  EXPECT_LT(masse.LineHeightMm(arial), 6.5);
  // Courier New maps to a fixed-width font: every character as wide as any other, 0.6 of
  // the size (10 points = 3.53 mm, so about 2.1 mm).
  EXPECT_NEAR(masse.TextWidthMm(courier, "iiii"), masse.TextWidthMm(courier, "MMMM"), 1e-6);
  EXPECT_NEAR(masse.TextWidthMm(courier, "€"), 2.12, 0.1);
  // Arial does not; bold is wider.
  EXPECT_LT(masse.TextWidthMm(arial, "iiii"), masse.TextWidthMm(arial, "MMMM"));
  CanvasFont fett = arial;
  fett.bold = true;
  EXPECT_GT(masse.TextWidthMm(fett, "Lohnsteuer"), masse.TextWidthMm(arial, "Lohnsteuer"));
}

TEST(QtPrintServiceTest, FehlgeschlageneUndAbgebrocheneAuftraege) {
  struct Fall {
    const char* name;
    std::optional<std::string> datei;  // the dialog's answer, relative to the temporary folder
    PrintResult::Status status;
    int nummer;
  };
  const Fall faelle[] = {
      {"no file chosen", std::nullopt, PrintResult::Status::Cancelled, 0},
      {"a folder that does not exist", "fehlt/bericht.pdf", PrintResult::Status::Failed, kPrinterErrorNumber},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PdfDrucker d;
    if (f.datei) d.dateien.pfad = d.Datei(f.datei->c_str()).toStdString();
    PageCanvas seite = Pages(d.dienst);
    seite.Print("Text");
    const PrintResult ergebnis = d.dienst.Print(seite.Job("Bericht"));
    EXPECT_EQ(ergebnis.status, f.status);
    EXPECT_EQ(ergebnis.errorNumber, f.nummer);
    if (f.status == PrintResult::Status::Failed) {
      EXPECT_EQ(ergebnis.description, "Die Datei \"" + *d.dateien.pfad + "\" kann nicht geschrieben werden");
      EXPECT_FALSE(QFileInfo::exists(d.Datei(f.datei->c_str())));
    }
    // The hourglass is gone however the job ended.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// The PDF dialog opens in the user's documents folder (the home folder without one) with the
// report's one-word name, and after a PDF was written in the folder of that one; a cancelled
// dialog changes nothing of it.
TEST(QtPrintServiceTest, PdfDialogImDokumentenordnerDannImZuletztBenutzten) {
  struct Umgebung {
    QTemporaryDir ordner;
    QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    Umgebung() {
      qputenv("HOME", ordner.path().toUtf8());
      qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral(".config")).toUtf8());
    }
    ~Umgebung() {
      qputenv("HOME", home);
      qputenv("XDG_CONFIG_HOME", config);
    }
    std::string Pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)).toStdString(); }
  };
  const FixedTextMetrics masse;
  const auto auftrag = [&masse](const char* titel, const char* pdfName) {
    PageCanvas seite(masse, kA4Printable);
    seite.Print("Text");
    PageJob job = seite.Job(titel);
    job.pdfName = pdfName;
    return job;
  };
  for (const bool dokumente : {true, false}) {
    SCOPED_TRACE(dokumente ? "with a documents folder" : "without one");
    Umgebung u;
    if (dokumente) {
      ASSERT_TRUE(QDir(u.ordner.path()).mkpath(QStringLiteral(".config")));
      ASSERT_TRUE(QDir(u.ordner.path()).mkpath(QStringLiteral("Dokumente")));
      QFile verzeichnisse(u.ordner.filePath(QStringLiteral(".config/user-dirs.dirs")));
      ASSERT_TRUE(verzeichnisse.open(QIODevice::WriteOnly));
      verzeichnisse.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    }
    const QDir start(dokumente ? QString::fromStdString(u.Pfad("Dokumente")) : u.ordner.path());
    FesterDateiname dateien;
    QtPrintService dienst{dateien};
    ASSERT_TRUE(dienst.SetCurrentPrinter(kPdfPrinterName));
    // Cancelled: the next dialog opens in the same folder.
    dienst.Print(auftrag("Tarvex-Bericht", "Tarvex-Bericht-2023.pdf"));
    ASSERT_TRUE(QDir(u.ordner.path()).mkpath(QStringLiteral("Ablage")));
    dateien.pfad = u.Pfad("Ablage/erster.pdf");
    EXPECT_EQ(dienst.Print(auftrag("Tarvex-Vergleich", "Tarvex-Vergleich-2001.pdf")).status,
              PrintResult::Status::Printed);
    // Then the folder of that file; a job without a PDF name offers its title as one word.
    dateien.pfad.reset();
    dienst.Print(auftrag("Monats-Lohnsteuertabelle 2023", ""));
    ASSERT_EQ(dateien.angeboten.size(), 3u);
    EXPECT_EQ(dateien.angeboten[0], start.filePath("Tarvex-Bericht-2023.pdf").toStdString());
    EXPECT_EQ(dateien.angeboten[1], start.filePath("Tarvex-Vergleich-2001.pdf").toStdString());
    EXPECT_EQ(dateien.angeboten[2], u.Pfad("Ablage/Tarvex-Monats-Lohnsteuertabelle-2023.pdf"));
  }
}

}  // namespace
}  // namespace tarvex::platform::qt
