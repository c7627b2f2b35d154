// The main window's boxes typed into with real key events through the Qt renderer
// (offscreen): over a selected value and at the start, middle and end of one, and what the
// window takes from the typed text.

#include "tests/mainwindow_qt/tippen.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QTextCursor>
#include <cstdlib>
#include <string>

#include "storage/profil_zustand.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Stelle;
using testing::Tippen;
using testing::UeberallTippen;

TEST(HauptfensterTippen, JedeFeldartAnJederStelle) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  // The class IV factor (shown from 2010 in class IV), the number of child allowances beside
  // "mehr" and the comment, each a kind of box of its own.
  lohn.Steuerklasse(4).SetValue(true);
  lohn.Kinder(9).SetValue(true);
  g.renderer.Refresh();
  UeberallTippen(g.renderer, lohn.Faktorverf, "0,800", "0");
  UeberallTippen(g.renderer, lohn.MehrKind, "2", "1");
  UeberallTippen(g.renderer, lohn.Kommentar, "Zeile", "neu ");
}

TEST(HauptfensterTippen, UeberMarkierteZahlenNimmtDasFensterJedeTaste) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Steuerklasse(4).SetValue(true);
  lohn.Kinder(9).SetValue(true);
  g.renderer.Refresh();
  // 0,95 typed over the selected "1,000": the factor 0,95 is in force.
  Tippen(g.renderer, lohn.Faktorverf, Stelle::Markiert, QStringLiteral("0,95"));
  EXPECT_EQ(lohn.Faktorverf.text(), "0,95");
  EXPECT_DOUBLE_EQ(lohn.rs.FaktorverfWert, 0.95);
  // 3,5 typed over the selected count: three and a half child allowances.
  Tippen(g.renderer, lohn.MehrKind, Stelle::Markiert, QStringLiteral("3,5"));
  EXPECT_EQ(lohn.MehrKind.text(), "3,5");
  EXPECT_FLOAT_EQ(lohn.rs.KfbZahl, 3.5f);
  // A double quote typed into the comment becomes an apostrophe.
  Tippen(g.renderer, lohn.Kommentar, Stelle::Markiert, QStringLiteral("\"A\""));
  EXPECT_EQ(lohn.Kommentar.text(), "'A'");
}

// The class IV factor shows after a reopen what it showed when saved: typed with real keys over
// the selected "1,000", saved by "Speichern unter" while the box still has the focus or after
// Tab, and opened again by Strg+O. Leaving the box keeps the factor's own digits. June 2023,
// class IV, 4.000 €, no extra rate, not childless (the official program of 2023): year 48.000;
// Vorsorgepauschale 48.000 x 9,3 % = 4.464 + 48.000 x (7,0 % + 1,525 %) = 4.092, together 8.556;
// 48.000 - 1.230 - 36 - 8.556 = 38.178, z = 2,2179: (192,59 z + 2.397) z + 966,53 = 7.230,20
// -> 7.230 a year, a month 602,50 without a factor. With the factor the year's tax is
// Int(7.230 x factor): 0,85 gives 6.145 (6.145,5), a month 512,08; 0,912 gives 6.593
// (6.593,76), a month 549,41.
TEST(HauptfensterTippen, FaktorKommtWieGezeigtZurueck) {
  struct Fall {
    const char* getippt;
    bool weiter;          // Tab before the save
    const char* gezeigt;  // before the save and after the reopen
    const char* steuern;
  };
  const Fall faelle[] = {
      {"0,85", false, "0,85", "512,08  €"},
      {"0,85", true, "0,85", "512,08  €"},
      {"0,912", true, "0,912", "549,41  €"},
      {"1", true, "1,000", "602,50  €"},  // no factor, shown as the box presets it
  };
  support::TempFolder daten;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.getippt) + (f.weiter ? ", Tab" : ""));
    testing::Gezeigt g;
    Lohn& lohn = g.lohn();
    lohn.Steuerklasse(4).SetValue(true);
    lohn.GeldEingabe.SetValue(4000);
    g.renderer.Refresh();
    Tippen(g.renderer, lohn.Faktorverf, Stelle::Markiert, QString::fromUtf8(f.getippt));
    if (f.weiter) testing::Weiter(g.renderer, lohn.Faktorverf);
    QWidget* feld = g.renderer.WidgetOf(lohn.Faktorverf);
    EXPECT_EQ(testing::Angezeigt(feld).toStdString(), f.gezeigt);
    EXPECT_EQ(lohn.Steuern.caption(), f.steuern);

    const std::string datei = (daten / "faktor.ein").string();
    g.u.doubles.files.answers.push_back(datei);
    lohn.mnuDat_Click(3);
    ASSERT_EQ(lohn.rs.Geaendert, 0);
    g.u.doubles.files.answers.push_back(datei);
    lohn.mnuDat_Click(1);
    g.renderer.Refresh();
    testing::Abwarten();
    EXPECT_EQ(lohn.Faktorverf.text(), f.gezeigt);
    EXPECT_EQ(testing::Angezeigt(feld).toStdString(), f.gezeigt);
    EXPECT_EQ(lohn.Steuern.caption(), f.steuern);
    EXPECT_TRUE(g.u.doubles.messages.shown.empty());
  }
}

// The extra health rate corrected as a user does: a double-click on the "6" of 1,6, then 1,7
// typed. The double-click selects the whole rate, so 1,7 % is in force (never 1,1 from "1,"
// typed after the selected "1", the second comma refused). 4.500 € in January 2023: health
// 4.500 x (14,6 % + 1,7 %) / 2 = 4.500 x 8,15 % = 366,75 €; below the ceiling of 4.987,50 €.
TEST(HauptfensterTippen, DoppelklickInDenZusatzbeitragNimmtDenGanzenSatz) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.GeldEingabe.SetValue(4500);
  lohn.KVPLUSCmb.SetText("1,6");
  g.renderer.Refresh();
  // 4.500 x (14,6 % + 1,6 %) / 2 = 4.500 x 8,1 % = 364,50 €.
  ASSERT_EQ(lohn.KrankBei.caption(), "364,50  €");
  testing::DoppelklickTippen(g.renderer, lohn.KVPLUSCmb, QStringLiteral("1,7"));
  testing::Weiter(g.renderer, lohn.KVPLUSCmb);
  EXPECT_EQ(lohn.KVPLUSCmb.text(), "1,7");
  EXPECT_FLOAT_EQ(lohn.rs.BeitrSatzKVZusatz, 1.7f);
  EXPECT_EQ(lohn.KrankBei.caption(), "366,75  €");
  EXPECT_TRUE(g.u.doubles.messages.shown.empty());
}

// The "mehr" box after a refused text: 5,5 child allowances typed and left; then "12,3,4"
// pasted over the selected count with Umschalt+Einfg, and "3,5," typed key by key over it.
// Each refused text gets the message and gives way at once to the count in force, which
// leaving the box keeps.
TEST(HauptfensterTippen, MehrKindZeigtNachAbgewiesenemTextDieGeltendeZahl) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  const auto& meldungen = g.u.doubles.messages.shown;
  QTest::mouseClick(g.renderer.WidgetOf(lohn.Kinder(9)), Qt::LeftButton);
  testing::Abwarten();
  Tippen(g.renderer, lohn.MehrKind, Stelle::Markiert, QStringLiteral("5,5"));
  testing::Weiter(g.renderer, lohn.MehrKind);
  ASSERT_FLOAT_EQ(lohn.rs.KfbZahl, 5.5f);
  ASSERT_TRUE(meldungen.empty());
  QWidget* feld = g.renderer.WidgetOf(lohn.MehrKind);

  QGuiApplication::clipboard()->setText(QStringLiteral("12,3,4"));
  Tippen(g.renderer, lohn.MehrKind, Stelle::Markiert, QString());
  QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
  testing::Abwarten();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "5,5");
  EXPECT_EQ(qobject_cast<QLineEdit*>(feld)->selectedText(), QStringLiteral("5,5"));
  testing::Weiter(g.renderer, lohn.MehrKind);
  EXPECT_EQ(lohn.MehrKind.text(), "5,5");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "5,5");
  EXPECT_FLOAT_EQ(lohn.rs.KfbZahl, 5.5f);
  EXPECT_EQ(meldungen.size(), 1u);
  QGuiApplication::clipboard()->clear();

  // Typed: "3,5" counts as it is typed, the second comma is refused.
  Tippen(g.renderer, lohn.MehrKind, Stelle::Markiert, QStringLiteral("3,5,"));
  EXPECT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "3,5");
  testing::Weiter(g.renderer, lohn.MehrKind);
  EXPECT_EQ(lohn.MehrKind.text(), "3,5");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "3,5");
  EXPECT_FLOAT_EQ(lohn.rs.KfbZahl, 3.5f);
}

// The comment box with a clipboard whose data holds no format (a fresh session, or the program
// that copied has ended): Umschalt+Einfg and the editor's own paste leave the comment as it
// is. Strg+V is the menu's key in this window. The bare paste runs in a child first, so that a
// crash fails this test instead of ending the test program.
void KommentarAusLeererZwischenablage(testing::Gezeigt& g) {
  Tippen(g.renderer, g.lohn().Kommentar, Stelle::Ende, QStringLiteral(" Text"));
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  auto* feld = qobject_cast<QPlainTextEdit*>(g.renderer.WidgetOf(g.lohn().Kommentar));
  ASSERT_NE(feld, nullptr);
  feld->paste();
}

TEST(HauptfensterTippen, KommentarNimmtAusLeererZwischenablageNichts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        {
          // Gone before the end, with the configuration folder it made.
          testing::Gezeigt g;
          KommentarAusLeererZwischenablage(g);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  if (HasFailure()) return;

  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Kommentar.SetText("Mein");
  g.renderer.Refresh();
  KommentarAusLeererZwischenablage(g);
  QWidget* feld = g.renderer.WidgetOf(lohn.Kommentar);
  QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
  testing::Abwarten();
  EXPECT_EQ(lohn.Kommentar.text(), "Mein Text");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "Mein Text");
  QGuiApplication::clipboard()->clear();
}

// The comment box takes the keys as its hint says ("Tabulator mit Strg+TAB!"): Tab and
// Umschalt+Tab move on and back in the window's tab order and leave the text as it is, however
// often pressed; Strg+Tab types a tab at the caret, and the focus stays in the box.
TEST(HauptfensterTippen, KommentarTabWechseltDasFeldStrgTabSchreibtEinenTabulator) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Kommentar.SetText("Zeile");
  g.renderer.Refresh();
  Tippen(g.renderer, lohn.Kommentar, Stelle::Ende, QString());
  QWidget* feld = g.renderer.WidgetOf(lohn.Kommentar);
  for (int runde = 0; runde < 4; ++runde) {
    SCOPED_TRACE(runde);
    QTest::keyClick(feld, Qt::Key_Tab);
    testing::Abwarten();
    QWidget* danach = QApplication::focusWidget();
    ASSERT_NE(danach, nullptr);
    EXPECT_NE(danach, feld) << "Tab leaves the box";
    EXPECT_EQ(danach->window(), feld->window()) << "for the next control of the window";
    QTest::keyClick(danach, Qt::Key_Tab, Qt::ShiftModifier);
    testing::Abwarten();
    EXPECT_EQ(QApplication::focusWidget(), feld) << "Umschalt+Tab comes back";
  }
  EXPECT_EQ(lohn.Kommentar.text(), "Zeile");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "Zeile");
  EXPECT_EQ(storage::ProfilAusZustand(lohn).KommentarText, "Zeile");

  // The caret after "Ze": Strg+Tab types the tab there, the focus stays.
  QTextCursor cursor = qobject_cast<QPlainTextEdit*>(feld)->textCursor();
  cursor.setPosition(2);
  qobject_cast<QPlainTextEdit*>(feld)->setTextCursor(cursor);
  QTest::keyClick(feld, Qt::Key_Tab, Qt::ControlModifier);
  testing::Abwarten();
  EXPECT_EQ(QApplication::focusWidget(), feld);
  EXPECT_EQ(lohn.Kommentar.text(), "Ze\tile");
  EXPECT_EQ(testing::Angezeigt(feld).toStdString(), "Ze\tile");
  EXPECT_EQ(lohn.rs.KommentarText, "Ze\tile");
  EXPECT_EQ(lohn.rs.Geaendert, 1);
  // Typing goes on after the tab.
  QTest::keyClicks(feld, QStringLiteral("x"));
  testing::Abwarten();
  EXPECT_EQ(lohn.Kommentar.text(), "Ze\txile");
}

}  // namespace
}  // namespace tarvex::mainwindow
