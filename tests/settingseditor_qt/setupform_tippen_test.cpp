// The settings editor's boxes typed into with real key events through the Qt renderer
// (offscreen): over a selected value and at the start, middle and end of one, on every tab;
// and a start password typed into both boxes is saved.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/forms/tab_strip.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/security/start_password.hpp"
#include "settingseditor/setupform.hpp"
#include "startsettings/startschluessel.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::settingseditor {
namespace {

using mainwindow::testing::Anwendung;

using mainwindow::testing::Stelle;
using mainwindow::testing::Tippen;
using mainwindow::testing::UeberallTippen;

// The editor on a fresh data folder, shown by the renderer.
struct Gezeigt {
  Gezeigt() {
    Anwendung();
    fenster.Load();
    fenster.SSTab1.onClick = nullptr;  // every tab may be shown
    renderer.Show(fenster);
  }
  ~Gezeigt() { renderer.Unload(fenster); }
  // Brings the tab that holds `feld` to the front.
  void ReiterVon(const platform::Control& feld) {
    const platform::Control* c = &feld;
    while (c->parent && c->parent != &fenster.SSTab1) c = c->parent;
    for (int tab = 0; tab < 9; ++tab) {
      fenster.SSTab1.SetTab(tab);
      if (fenster.SSTab1.OnCurrentPage(*c)) break;
    }
    renderer.Refresh();
  }
  support::TempFolder ordner;
  std::filesystem::path datei = ordner / "tarvex.ini";
  platform::TestServices d;
  platform::qt::Renderer renderer;
  platform::Services dienste = d.WithForms(renderer);
  setupForm fenster{dienste, datei};
};

TEST(SetupformTippen, JedeFeldartAnJederStelle) {
  Gezeigt g;
  setupForm& f = g.fenster;
  struct Fall {
    platform::TextBox* feld;
    std::string vorher, getippt;
  };
  const Fall faelle[] = {
      // The number boxes are left holding the text typed at the end, within their keys' rules.
      {&f.Text2(10), "14,6", "0"},     // the following year's general health rate
      {&f.Text3(0), "1", "5"},         // child allowances of a new profile
      {&f.KammBei, "0,15", "0"},       // chamber levy in percent
      {&f.Kasse(0), "AOK", "Neue "},   // an insurer's name
      {&f.Kassensatz(0), "0,2", "0"},  // its extra rate
      {&f.StuLo(0), "12,5", "3"},      // a default hourly rate
      {&f.Text4(0), "1,60", "2"},      // levy U1
      {&f.Text5, "alt", "Neu-4"},      // the start password
      {&f.Text6, "alt", "Neu-4"},      // its confirmation
      {&f.ObWert, "10", "0"},          // print margin
      {&f.Text7, "Kopf", "Firma "},    // the report's opening text
      {&f.Haftung(0), "Hinweis", "Ein "},
  };
  for (const Fall& fall : faelle) {
    g.ReiterVon(*fall.feld);
    UeberallTippen(g.renderer, *fall.feld, fall.vorher, fall.getippt);
  }
  // The tax class keeps one digit and selects it again after every key, so that the next
  // key replaces it: 3 typed over the selected 1 gives 3, and so does 5 3.
  g.ReiterVon(f.Text3(1));
  Tippen(g.renderer, f.Text3(1), Stelle::Markiert, QStringLiteral("3"));
  EXPECT_EQ(f.Text3(1).text(), "3");
  Tippen(g.renderer, f.Text3(1), Stelle::Markiert, QStringLiteral("53"));
  EXPECT_EQ(f.Text3(1).text(), "3");
}

TEST(SetupformTippen, UeberMarkiertenSatzUndStartpasswort) {
  Gezeigt g;
  setupForm& f = g.fenster;
  // 15,5 typed over the selected 14,6 of the following year's health rate.
  g.ReiterVon(f.Text2(10));
  Tippen(g.renderer, f.Text2(10), Stelle::Markiert, QStringLiteral("15,5"));
  EXPECT_EQ(f.Text2(10).text(), "15,5");
  // The same password in both boxes, each typed over what the box selected on its focus.
  g.ReiterVon(f.Text5);
  Tippen(g.renderer, f.Text5, Stelle::Markiert, QStringLiteral("Kennwort"));
  Tippen(g.renderer, f.Text6, Stelle::Markiert, QStringLiteral("Kennwort"));
  f.Befehl1.Click();
  EXPECT_TRUE(g.d.messages.shown.empty()) << g.d.messages.shown.front().prompt;
  const std::string pass =
      platform::GetPrivateProfileString("Passwort", "Pass", "", platform::kPasswordRecordBuffer, g.datei);
  std::string richtig = "Kennwort";
  EXPECT_EQ(platform::CheckStartPassword(richtig, pass), platform::StartPasswordCheck::kCorrect);
  EXPECT_EQ(platform::GetPrivateProfileString("folgender Zeitraum", "KVB", "", 16, g.datei), "15,5");
}

// The window opens with the general health rate, the first box of its first tab, focused and
// its text selected: "4711" typed at once, into whatever has the keyboard focus, replaces it.
TEST(SetupformTippen, OeffnetMitDemErstenFeldZumTippen) {
  Gezeigt g;
  QWidget* fenster = g.renderer.WidgetOf(g.fenster);
  ASSERT_NE(fenster, nullptr);
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
  QWidget* fokus = QApplication::focusWidget();
  ASSERT_NE(fokus, nullptr);
  EXPECT_EQ(fokus, g.renderer.WidgetOf(g.fenster.Text2(10)));
  QTest::keyClicks(fokus, QStringLiteral("4711"));
  EXPECT_EQ(g.fenster.Text2(10).text(), "4711");
}

// "15,5,6" typed into the health rate and the box left with Tab: the message and the focus
// back in the box, its text kept; saving refuses it as well and writes nothing.
TEST(SetupformTippen, KeineZahlHaeltDenFokusUndWirdNichtGespeichert) {
  Gezeigt g;
  setupForm& f = g.fenster;
  g.ReiterVon(f.Text2(10));
  Tippen(g.renderer, f.Text2(10), Stelle::Markiert, QStringLiteral("15,5,6"));
  QWidget* feld = g.renderer.WidgetOf(f.Text2(10));
  g.d.messages.shown.clear();
  QTest::keyClick(feld, Qt::Key_Tab);
  mainwindow::testing::Abwarten();
  ASSERT_EQ(g.d.messages.shown.size(), 1u);
  EXPECT_EQ(g.d.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
  EXPECT_TRUE(feld->hasFocus());
  EXPECT_EQ(f.Text2(10).text(), "15,5,6");
  g.d.messages.shown.clear();
  f.Befehl1.Click();
  ASSERT_EQ(g.d.messages.shown.size(), 1u);
  EXPECT_EQ(g.d.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
  EXPECT_FALSE(std::filesystem::exists(g.datei));
}

// The default extra health rate corrected as a user does: a double-click on the "6" of 1,6
// selects the whole rate, and 1,7 typed over it is the rate, without a message (never a rate
// of 0 with "Zusatzbeitrag über 3% wird nicht akzeptiert!").
TEST(SetupformTippen, DoppelklickInDenZusatzbeitragNimmtDenGanzenSatz) {
  Gezeigt g;
  setupForm& f = g.fenster;
  g.ReiterVon(f.KVPLUSCmb);
  f.KVPLUSCmb.SetText("1,6");
  g.renderer.Refresh();
  ASSERT_FLOAT_EQ(f.werte.KVZusatzSatz, 1.6f);
  g.d.messages.shown.clear();
  mainwindow::testing::DoppelklickTippen(g.renderer, f.KVPLUSCmb, QStringLiteral("1,7"));
  mainwindow::testing::Weiter(g.renderer, f.KVPLUSCmb);
  EXPECT_EQ(f.KVPLUSCmb.text(), "1,7");
  EXPECT_FLOAT_EQ(f.werte.KVZusatzSatz, 1.7f);
  EXPECT_TRUE(g.d.messages.shown.empty()) << g.d.messages.shown.front().prompt;
}

// Values typed with real keys reach the main program as typed: a private premium of
// 1.234,56, a levy U1 of 1,605, a chamber rate of 0, a footer text of the full 100
// characters the box takes (the 101st key is not taken), the highest default hourly rate
// 9.999,99, an insurer's name of the 39 characters its window shows (the 40th key is not
// taken) and its extra rate 2,55; a margin of 5,5 is refused when the box is left, with the
// rule's words, and the focus stays in the box.
TEST(SetupformTippen, WasGetipptIstGiltImHauptprogramm) {
  Gezeigt g;
  setupForm& f = g.fenster;
  struct Fall {
    platform::TextBox* feld;
    QString getippt;
    startsettings::Start schluessel;
    std::string gilt;
  };
  const std::string text100(100, 'T');
  const std::string name39 = "Betriebskrankenkasse Musterwerke " + std::string(6, 'N');
  const Fall faelle[] = {
      {&f.Text2(11), QStringLiteral("1.234,56"), startsettings::Start::FB, "1.234,56"},
      {&f.Text4(0), QStringLiteral("1,605"), startsettings::Start::U1, "1,605"},
      {&f.KammBei, QStringLiteral("0"), startsettings::Start::KammerProzent, "0"},
      {&f.Text7, QString::fromStdString(text100 + "U"), startsettings::Start::Anfangstext, text100},
      {&f.StuLo(0), QStringLiteral("9.999,99"), startsettings::Stundenlohn(0), "9.999,99"},
      {&f.Kasse(0), QString::fromStdString(name39 + "X"), startsettings::Kasse(0), name39},
      {&f.Kassensatz(0), QStringLiteral("2,55"), startsettings::Kassenbeitrag(0), "2,55"},
  };
  for (const Fall& fall : faelle) {
    g.ReiterVon(*fall.feld);
    Tippen(g.renderer, *fall.feld, Stelle::Markiert, fall.getippt);
    QTest::keyClick(g.renderer.WidgetOf(*fall.feld), Qt::Key_Tab);
    mainwindow::testing::Abwarten();
  }
  EXPECT_TRUE(g.d.messages.shown.empty()) << g.d.messages.shown.front().prompt;
  f.Befehl1.Click();
  ASSERT_TRUE(g.d.messages.shown.empty()) << g.d.messages.shown.front().prompt;
  const startsettings::StartSettings s =
      startsettings::StartSettings::Laden(g.datei, platform::GermanSeparators(), g.ordner.path().string());
  for (const Fall& fall : faelle) EXPECT_EQ(s.Text(fall.schluessel), fall.gilt);
  EXPECT_TRUE(s.Abweichungen().empty()) << startsettings::Abweichungsmeldung(s, g.datei.string());

  g.ReiterVon(f.ObWert);
  Tippen(g.renderer, f.ObWert, Stelle::Markiert, QStringLiteral("5,5"));
  QWidget* rand = g.renderer.WidgetOf(f.ObWert);
  QTest::keyClick(rand, Qt::Key_Tab);
  mainwindow::testing::Abwarten();
  ASSERT_EQ(g.d.messages.shown.size(), 1u);
  EXPECT_EQ(g.d.messages.shown[0].prompt, "Bitte geben Sie einen zulässigen Wert ein (ganze Zahl von 0 bis 100)!");
  EXPECT_TRUE(rand->hasFocus());
  EXPECT_EQ(f.ObWert.text(), "5,5");
}

}  // namespace
}  // namespace tarvex::settingseditor
