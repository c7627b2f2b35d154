// The small windows of the main window as the user sees them: the FAQ window, the about
// window on each of its tabs, the update order form, the funding-limits notes and the
// start-password prompt, drawn by the Qt renderer (offscreen) and grabbed to PNG files under
// kleine_fenster/ in the build tree; no control covers another and every text fits its
// control; and the desktop printer service writing the printed order into a PDF file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/faq_form.hpp"
#include "mainwindow/foerdergrenzen.hpp"
#include "mainwindow/form2.hpp"
#include "mainwindow/form333.hpp"
#include "mainwindow/form5.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/qt/print_service.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Anwendung;

constexpr const char* kOrdner = "kleine_fenster";

std::filesystem::path Bilderordner() { return support::Bilderordner(kOrdner); }

// Grabs the form, shown (not modal) by the renderer, to kleine_fenster/`name`.png and
// returns the picture; in the picture no control covers another and every caption fits.
QImage Abbilden(platform::qt::Renderer& renderer, platform::Form& form, const std::string& name) {
  return support::Abbilden(renderer, form, name, {}, kOrdner);
}

struct Umgebung {
  Umgebung() {
    testing::Anwendung();
    h.rs.TitelVorsatz = "Kelso  Zalvo ";
    h.rs.Bestelljahr = 2024;
    h.lohn.SetIcon("tarvex");
  }
  testing::Hauptfenster h;
  platform::qt::Renderer renderer;
};

TEST(KleineFenster, FAQJedeAntwortPasstInIhrFeld) {
  Umgebung u;
  FAQForm faq(u.h.lohn);
  u.renderer.Show(faq);
  const QImage bild = Abbilden(u.renderer, faq, "faq");
  // 5535 x 4245 twips of inner area at 15 twips per pixel, the frame around it
  EXPECT_GE(bild.width(), 5535 / 15);
  EXPECT_GE(bild.height(), 4245 / 15);
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE(i);
    faq.FAQKombo.SetListIndex(i);
    u.renderer.Refresh();
    EXPECT_EQ(testing::Lesbarkeitsmaengel(u.renderer, faq), std::vector<std::string>{});
  }
  faq.FAQKombo.SetListIndex(19);
  Abbilden(u.renderer, faq, "faq_19");
}

TEST(KleineFenster, InfoAufJedemRegister) {
  Umgebung u;
  Form2 info(u.h.lohn);
  u.renderer.Show(info);
  static const char* const kNamen[] = {"autor", "version", "dateien", "haftung", "abweichungen"};
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(kNamen[tab]);
    info.SSTab1.SetTab(tab);
    u.renderer.Refresh();
    Abbilden(u.renderer, info, std::string("info_") + kNamen[tab]);
  }
}

TEST(KleineFenster, VergroessertAnderthalbfach) {
  // The about window, the order form and the notes: 1.5 times their inner area, give or take
  // a pixel of rounding, when the main window is enlarged; the texts still fit.
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<platform::Form>(Lohn&)> machen;
  };
  const Fall faelle[] = {
      {"info", [](Lohn& l) { return std::make_unique<Form2>(l); }},
      {"bestellung", [](Lohn& l) { return std::make_unique<Form333>(l); }},
      {"foerdergrenzen", [](Lohn& l) { return std::make_unique<Form9>(l); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umgebung normal;
    auto klein = f.machen(normal.h.lohn);
    normal.renderer.Show(*klein);
    const QImage kleinBild = Abbilden(normal.renderer, *klein, f.name);

    Umgebung gross;
    gross.h.lohn.mnuFenstergross.SetChecked(true);
    auto gr = f.machen(gross.h.lohn);
    gross.renderer.Show(*gr);
    const QImage grossBild = Abbilden(gross.renderer, *gr, std::string(f.name) + "_gross");
    const QWidget* fenster = gross.renderer.WidgetOf(*gr);
    const QWidget* vorher = normal.renderer.WidgetOf(*klein);
    EXPECT_NEAR(fenster->width(), vorher->width() * 1.5, 2.0);
    EXPECT_NEAR(fenster->height(), vorher->height() * 1.5, 2.0);
    EXPECT_GT(grossBild.width(), kleinBild.width());
  }
}

TEST(KleineFenster, Passwortabfrage) {
  // The start-password prompt, normal and enlarged.
  for (const bool vergroessert : {false, true}) {
    SCOPED_TRACE(vergroessert);
    Umgebung u;
    std::string eingabe;
    Form5 abfrage(u.renderer, u.h.dienste.screen, vergroessert, eingabe);
    u.renderer.Show(abfrage);
    Abbilden(u.renderer, abfrage, vergroessert ? "passwort_gross" : "passwort");
  }
}

TEST(KleineFenster, BestellscheinAusgefuellt) {
  Umgebung u;
  Form333 f(u.h.lohn);
  u.renderer.Show(f);
  f.Text1.SetText("Muster GmbH");
  f.Text2.SetText("Muster, Erika");
  f.Text3.SetText("Hauptstraße 1");
  f.Text7.SetText("12345");
  f.Text4.SetText("Musterstadt");
  f.Text9.SetText("erika@example.org");
  f.Anreg.SetText("Mehr Diagramme, bitte.\r\nExport als PDF");
  f.Check1.SetValue(1);
  f.DatenschutzChk.SetValue(1);
  u.renderer.Refresh();
  Abbilden(u.renderer, f, "bestellung_ausgefuellt");
}

// ---- The desktop printer service -------------------------------------------------------------

std::string Anfang(const std::string& pfad, size_t n) {
  QFile datei(QString::fromStdString(pfad));
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.read(static_cast<qint64>(n)).toStdString();
}

int Seiten(const std::string& pfad) {
  QFile datei(QString::fromStdString(pfad));
  if (!datei.open(QIODevice::ReadOnly)) return 0;
  const QByteArray inhalt = datei.readAll();
  // page objects, not the page tree ("/Type /Pages")
  return static_cast<int>(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page/") + inhalt.count("/Type /Page "));
}

TEST(KleineFenster, DruckdienstListetDruckerUndDiePdfDatei) {
  testing::Anwendung();
  platform::ScriptedFileDialogs dateien;
  platform::qt::QtPrintService drucker(dateien);
  const std::vector<std::string> liste = drucker.Printers();
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste.back(), platform::kPdfPrinterName);
  if (liste.size() == 1) {  // no printer installed
    EXPECT_EQ(drucker.CurrentPrinter(), platform::kPdfPrinterName);
  }
  EXPECT_FALSE(drucker.SetCurrentPrinter("Kein solcher Drucker"));
  EXPECT_TRUE(drucker.SetCurrentPrinter(platform::kPdfPrinterName));
  EXPECT_EQ(drucker.CurrentPrinter(), platform::kPdfPrinterName);
}

TEST(KleineFenster, BestellungAlsPdfDatei) {
  struct Fall {
    const char* name;
    std::optional<std::string> datei;  // the answer of the save dialog
    platform::PrintResult::Status status;
    int fehlernummer;
    int mindestSeiten;
  };
  const std::string ordner = Bilderordner().string();
  const Fall faelle[] = {
      {"gedruckt", ordner + "/bestellung.pdf", platform::PrintResult::Status::Printed, 0, 1},
      {"keine Datei gewählt", std::nullopt, platform::PrintResult::Status::Cancelled, 0, 0},
      {"Ordner fehlt", ordner + "/gibt-es-nicht/bestellung.pdf", platform::PrintResult::Status::Failed, 482, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umgebung u;
    platform::ScriptedFileDialogs dateien;
    dateien.answers.push_back(f.datei);
    platform::qt::QtPrintService drucker(dateien);
    ASSERT_TRUE(drucker.SetCurrentPrinter(platform::kPdfPrinterName));
    if (f.datei) std::filesystem::remove(*f.datei);
    u.h.dienste.printer.Use(drucker);
    Form333 form(u.h.lohn);
    form.Load();
    form.Text2.SetText("Muster, Erika");
    form.Anreg.SetText("Mehr Diagramme, bitte.");
    form.DatenschutzChk.SetValue(1);
    form.Befehl1.Click();
    ASSERT_EQ(dateien.asked.size(), 1u);
    EXPECT_TRUE(dateien.asked[0].save);
    EXPECT_EQ(dateien.asked[0].extension, "pdf");
    const auto& meldungen = u.h.dienste.messages.shown;
    if (f.status == platform::PrintResult::Status::Failed) {
      ASSERT_EQ(meldungen.size(), 1u);
      EXPECT_EQ(meldungen[0].title, "Druckerproblem");
      EXPECT_EQ(
          meldungen[0].prompt.rfind(
              "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + std::to_string(f.fehlernummer) + "\n", 0),
          0u);
    } else {
      EXPECT_TRUE(meldungen.empty());
    }
    if (f.status == platform::PrintResult::Status::Printed) {
      EXPECT_EQ(Anfang(*f.datei, 5), "%PDF-");
      EXPECT_GE(Seiten(*f.datei), f.mindestSeiten);
    }
  }
}

TEST(KleineFenster, LangeAnregungenGehenAufDerNaechstenSeiteWeiter) {
  // 300 wish lines of 10-point type (about 4 mm each) cannot fit below the order's 41 lines
  // on one A4 page (297 mm): the job continues on further pages.
  Umgebung u;
  const std::string pfad = Bilderordner().string() + "/bestellung_lang.pdf";
  std::filesystem::remove(pfad);
  platform::ScriptedFileDialogs dateien;
  dateien.answers.push_back(pfad);
  platform::qt::QtPrintService drucker(dateien);
  ASSERT_TRUE(drucker.SetCurrentPrinter(platform::kPdfPrinterName));
  u.h.dienste.printer.Use(drucker);
  Form333 form(u.h.lohn);
  form.Load();
  std::string wuensche;
  for (int i = 1; i <= 300; ++i) wuensche += "Wunsch " + std::to_string(i) + "\r\n";
  form.Anreg.SetText(wuensche);
  form.DatenschutzChk.SetValue(1);
  form.Befehl1.Click();
  EXPECT_TRUE(u.h.dienste.messages.shown.empty());
  EXPECT_EQ(Anfang(pfad, 5), "%PDF-");
  EXPECT_GE(Seiten(pfad), 2);
}

}  // namespace
}  // namespace tarvex::mainwindow
