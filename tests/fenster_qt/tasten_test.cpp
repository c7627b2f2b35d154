// What the keyboard alone does in the windows Qt shows: a tab opened by its shortcut takes the
// digits typed at once in the box it is opened for, and the save question of Open and Exit
// answers the letters its buttons underline.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fenster_qt/qt_programm.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::fenster_qt {
namespace {

void Abwarten() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Strg+M opens the settings dialog on the one-off payments tab with the payment box focused and
// its "0" selected: the digits typed at once replace it, and "&Schließen" takes the payment.
TEST(Tasten, StrgMNimmtDieZiffernImZahlungsfeld) {
  QtProgramm p;
  p.Starten();
  p.lohn().GeldEingabe.SetValue(4000);
  QString titel;
  QString getippt;
  p.antworter.vorher = [&](QWidget& fenster) {
    if (!fenster.windowTitle().startsWith(QStringLiteral("Einmalzahlungen"))) return false;
    titel = fenster.windowTitle();
    fenster.activateWindow();
    QApplication::setActiveWindow(&fenster);
    Abwarten();
    QWidget* fokus = QApplication::focusWidget();
    EXPECT_NE(fokus, nullptr);
    if (!fokus) return false;
    QTest::keyClicks(fokus, QStringLiteral("2500"));
    Abwarten();
    if (auto* feld = qobject_cast<QLineEdit*>(fokus)) getippt = feld->text();
    for (QPushButton* knopf : fenster.findChildren<QPushButton*>()) {
      if (knopf->text() == QStringLiteral("&Schließen")) knopf->click();
    }
    return true;
  };
  p.Taste(Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(titel, QStringLiteral("Einmalzahlungen 2023"));
  EXPECT_EQ(getippt, QStringLiteral("2500"));
  EXPECT_EQ(p.lohn().rs.EZBetrag, support::Euro(2500.0));
}

// The question "Geändertes Einkommens-Profil speichern?" answered by its keys: Alt+J saves
// (asking for a name, the profile being new) and goes on to the open dialog, Alt+N goes on
// without saving, Escape cancels. Exit: Escape keeps the window, Alt+N ends it unsaved.
TEST(Tasten, SpeicherfrageNimmtIhreBuchstaben) {
  struct Fall {
    const char* name;
    bool beenden;  // Exit, else Open
    Qt::Key taste;
    Qt::KeyboardModifiers mit;
    std::vector<bool> dialoge;  // the file dialogs asked for: true for a save dialog
    bool gespeichert, offen;
  };
  const Fall faelle[] = {
      {"Öffnen, Alt+J", false, Qt::Key_J, Qt::AltModifier, {true, false}, true, true},
      {"Öffnen, Alt+N", false, Qt::Key_N, Qt::AltModifier, {false}, false, true},
      {"Öffnen, Escape", false, Qt::Key_Escape, Qt::NoModifier, {}, false, true},
      {"Beenden, Escape", true, Qt::Key_Escape, Qt::NoModifier, {}, false, true},
      {"Beenden, Alt+N", true, Qt::Key_N, Qt::AltModifier, {}, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder ordner;
    const std::string pfad = (ordner.path() / "gesichert.ein").string();
    QtProgramm p;
    p.Starten();
    p.lohn().GeldEingabe.SetValue(4000);
    p.lohn().rs.Geaendert = 1;
    // The save dialog's name; every other file dialog is cancelled.
    if (f.gespeichert) p.u.doubles.files.answers.push_back(pfad);
    int gefragt = 0;
    p.antworter.vorher = [&](QWidget& fenster) {
      auto* box = qobject_cast<QMessageBox*>(&fenster);
      if (!box || box->text() != QStringLiteral("Geändertes Einkommens-Profil speichern?")) return false;
      ++gefragt;
      box->activateWindow();
      QApplication::setActiveWindow(box);
      Abwarten();
      QTest::keyClick(box, f.taste, f.mit);
      // A letter clicks its button as a click shows, a moment later. A box the key left open
      // is cancelled, so that the test goes on.
      const QPointer<QMessageBox> offen = box;
      EXPECT_TRUE(QTest::qWaitFor([offen] { return !offen || !offen->isVisible(); }));
      if (offen && offen->isVisible()) offen->reject();
      return true;
    };
    if (f.beenden) {
      p.lohn().mnuDat(10).Click();
      Abwarten();
    } else {
      p.Taste(Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(gefragt, 1);
    std::vector<bool> dialoge;
    for (const auto& d : p.u.doubles.files.asked) dialoge.push_back(d.save);
    EXPECT_EQ(dialoge, f.dialoge);
    EXPECT_EQ(std::filesystem::exists(pfad), f.gespeichert);
    EXPECT_EQ(p.lohn().loaded(), f.offen);
    if (f.offen) {
      EXPECT_EQ(p.lohn().rs.Geaendert, f.gespeichert ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace tarvex::fenster_qt
