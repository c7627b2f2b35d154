// The keys of the menu entries pressed with the focus in a box, with real key events on the
// widgets the renderer shows: each runs its entry, as it does anywhere else in the window,
// and the box keeps its text. A box never takes Ctrl+X, Ctrl+V, Ctrl+A or Ctrl+C (or another
// key of an entry) as cut, paste, select-all or copy, so no figure changes without the user
// seeing why.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/combo_box.hpp"
#include "platform/forms/menu_item.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"

namespace tarvex::mainwindow {
namespace {

namespace pf = tarvex::platform;

// The figures of the window a key could change unseen.
std::vector<std::string> Zahlen(const Lohn& lohn) {
  return {lohn.NettoE.caption(), lohn.KrankBei.caption(), lohn.PflegeBei.caption(), lohn.Steuern.caption()};
}

std::string Text(const pf::Control& feld) {
  if (const auto* box = dynamic_cast<const pf::TextBox*>(&feld)) return box->text();
  if (const auto* kombi = dynamic_cast<const pf::ComboBox*>(&feld)) return kombi->text();
  return {};
}

// The whole text of the box selected, as Ctrl+A would select it (what Ctrl+X then cuts).
void AllesMarkieren(QWidget* feld) {
  if (auto* mehr = qobject_cast<QPlainTextEdit*>(feld)) mehr->selectAll();
  if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
  if (auto* kombi = qobject_cast<QComboBox*>(feld)) kombi->lineEdit()->selectAll();
}

TEST(Menutasten, JedeTasteFuehrtImFeldIhrenMenuebefehlAus) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  // August 2023, 4.500 € with an extra rate of 1,6 % and two children under 25; the class IV
  // factor, the allowances beside "mehr" and the comment shown.
  lohn.Monatsgeber.Drag(8);
  lohn.GeldEingabe.SetValue(4500);
  lohn.KVPLUSCmb.SetText("1,6");
  lohn.PflegeKinderCmb.SetText("2");
  lohn.Steuerklasse(4).SetValue(true);
  lohn.Kinder(9).SetValue(true);
  lohn.Kommentar.SetText("Notiz");
  g.renderer.Refresh();
  testing::Abwarten();

  // Every entry with a key counts its runs in place of its command.
  std::map<const pf::MenuItem*, int> laeufe;
  std::vector<pf::MenuItem*> eintraege;
  for (pf::Control* c : lohn.controls()) {
    auto* eintrag = dynamic_cast<pf::MenuItem*>(c);
    if (!eintrag || eintrag->shortcut.empty() || !eintrag->enabled || !eintrag->visible) continue;
    eintrag->onClick = [&laeufe, eintrag] { ++laeufe[eintrag]; };
    eintraege.push_back(eintrag);
  }
  // The keys of the menu table in the editing keys' way above all.
  std::vector<std::string> tasten;
  for (const pf::MenuItem* e : eintraege) tasten.push_back(e->shortcut);
  for (const char* taste : {"Ctrl+X", "Ctrl+V", "Ctrl+A", "Ctrl+C", "Ctrl+K"}) {
    EXPECT_NE(std::find(tasten.begin(), tasten.end(), taste), tasten.end()) << taste;
  }

  const pf::Control* const felder[] = {&lohn.Faktorverf, &lohn.MehrKind, &lohn.Kommentar, &lohn.KVPLUSCmb,
                                       &lohn.PflegeKinderCmb};
  for (const pf::Control* feld : felder) {
    for (pf::MenuItem* eintrag : eintraege) {
      SCOPED_TRACE(feld->name() + " " + eintrag->shortcut + " " + eintrag->name());
      testing::Anklicken(g.renderer, *feld);
      QWidget* widget = g.renderer.WidgetOf(*feld);
      AllesMarkieren(widget);
      const std::string vorher = Text(*feld);
      const std::vector<std::string> zahlen = Zahlen(lohn);
      const int bisher = laeufe[eintrag];
      const QKeyCombination taste = QKeySequence::fromString(QString::fromStdString(eintrag->shortcut))[0];
      QTest::keyClick(widget, taste.key(), taste.keyboardModifiers());
      testing::Abwarten();
      EXPECT_EQ(laeufe[eintrag], bisher + 1);
      EXPECT_EQ(Text(*feld), vorher);
      // Leaving the box judges what it holds: the figures stay. (Tab is a character of the
      // multi-line comment.)
      if (!qobject_cast<QPlainTextEdit*>(widget)) testing::Weiter(g.renderer, *feld);
      EXPECT_EQ(Text(*feld), vorher);
      EXPECT_EQ(Zahlen(lohn), zahlen);
    }
  }
  EXPECT_TRUE(g.u.doubles.messages.shown.empty()) << g.u.doubles.messages.shown.front().prompt;
}

// A key of no menu entry keeps its editing meaning in the box: Shift+Home selects back to the
// start, Ctrl+Right moves by a word.
TEST(Menutasten, TastenOhneMenueeintragBleibenBearbeitungstasten) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Steuerklasse(4).SetValue(true);
  g.renderer.Refresh();
  testing::Tippen(g.renderer, lohn.Faktorverf, testing::Stelle::Markiert, QStringLiteral("0,9"));
  auto* zeile = qobject_cast<QLineEdit*>(g.renderer.WidgetOf(lohn.Faktorverf));
  ASSERT_NE(zeile, nullptr);
  QTest::keyClick(zeile, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(zeile->selectedText(), QStringLiteral("0,9"));
  QTest::keyClick(zeile, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_FALSE(zeile->hasSelectedText());
}

// Ctrl+F1 pressed twice in a box: the settings editor is started once, as the editor of this
// program's start-settings file, and the second press brings it to the front.
TEST(Menutasten, StrgF1ZweimalStartetEinenEditorUndHoltIhnNachVorne) {
  testing::Gezeigt g;
  Lohn& lohn = g.lohn();
  lohn.Programmordner = "/opt/tarvex";
  pf::RecordingShell& shell = g.u.doubles.shell;
  shell.installed.insert("/opt/tarvex/tarvexset");
  testing::Anklicken(g.renderer, lohn.Kommentar);
  QWidget* feld = g.renderer.WidgetOf(lohn.Kommentar);
  QTest::keyClick(feld, Qt::Key_F1, Qt::ControlModifier);
  testing::Abwarten();
  ASSERT_EQ(shell.editorsStarted.size(), 1u);
  EXPECT_EQ(shell.editorsStarted[0].program, "/opt/tarvex/tarvexset");
  EXPECT_EQ(shell.editorsStarted[0].file, lohn.rs.IniPfad);
  EXPECT_TRUE(shell.broughtToFront.empty());

  QTest::keyClick(feld, Qt::Key_F1, Qt::ControlModifier);
  testing::Abwarten();
  EXPECT_EQ(shell.editorsStarted.size(), 1u);
  EXPECT_EQ(shell.broughtToFront, std::vector<std::string>{lohn.rs.IniPfad});
  EXPECT_TRUE(shell.started.empty());
  EXPECT_TRUE(g.u.doubles.messages.shown.empty());
}

}  // namespace
}  // namespace tarvex::mainwindow
