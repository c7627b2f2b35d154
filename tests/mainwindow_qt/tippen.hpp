#pragma once

// Typing as the user types: a mouse click into the box the renderer shows, a selection or a
// caret placed with the keys, then real key events for every character. The windows' tests
// drive their boxes through it, so the renderer's handling of the focus, the selection and
// the edit signals is the one a user meets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/forms/control.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/qt/renderer.hpp"

namespace tarvex::mainwindow::testing {

// Where the typed text goes: over the whole text, selected; or without a selection, before
// the first character, after the first half of the text, after the last character.
enum class Stelle { Markiert, Anfang, Mitte, Ende };

inline const char* Name(Stelle s) {
  switch (s) {
    case Stelle::Markiert:
      return "markiert";
    case Stelle::Anfang:
      return "Anfang";
    case Stelle::Mitte:
      return "Mitte";
    default:
      return "Ende";
  }
}

// Lets the renderer's queued work (the refresh after a user action, the selection after a
// focus click) run.
inline void Abwarten() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The text a box shows, a line box or a multi-line box.
inline QString Angezeigt(QWidget* feld) {
  if (auto* zeile = qobject_cast<QLineEdit*>(feld)) return zeile->text();
  if (auto* mehr = qobject_cast<QPlainTextEdit*>(feld)) return mehr->toPlainText();
  return {};
}

// Clicks into the box of `control` (its window made the active one, as under the user's
// mouse), places the caret or selects the whole text, and types `text` key by key.
inline void Tippen(platform::qt::Renderer& renderer, const platform::Control& control, Stelle stelle,
                   const QString& text) {
  QWidget* feld = renderer.WidgetOf(control);
  ASSERT_NE(feld, nullptr) << control.name();
  QWidget* fenster = feld->window();
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  QWidget* eingabe = feld;
  if (auto* mehr = qobject_cast<QPlainTextEdit*>(feld)) eingabe = mehr->viewport();
  QTest::mouseClick(eingabe, Qt::LeftButton, Qt::NoModifier, QPoint(2, eingabe->height() / 2));
  Abwarten();
  ASSERT_TRUE(feld->hasFocus()) << control.name();
  const int laenge = static_cast<int>(Angezeigt(feld).size());
  auto* zeile = qobject_cast<QLineEdit*>(feld);
  auto* mehr = qobject_cast<QPlainTextEdit*>(feld);
  switch (stelle) {
    case Stelle::Markiert:
      // The user's own selection over the whole text (what a drag or a triple click does).
      if (zeile) zeile->selectAll();
      if (mehr) mehr->selectAll();
      break;
    case Stelle::Anfang:
      QTest::keyClick(feld, Qt::Key_Home, mehr ? Qt::ControlModifier : Qt::NoModifier);
      break;
    case Stelle::Mitte:
      QTest::keyClick(feld, Qt::Key_Home, mehr ? Qt::ControlModifier : Qt::NoModifier);
      for (int i = 0; i < laenge / 2; ++i) QTest::keyClick(feld, Qt::Key_Right);
      break;
    case Stelle::Ende:
      QTest::keyClick(feld, Qt::Key_End, mehr ? Qt::ControlModifier : Qt::NoModifier);
      break;
  }
  Abwarten();
  QTest::keyClicks(feld, text);
  Abwarten();
}

// The line the user types into: a one-line box's, or an editable combo box's edit field.
inline QLineEdit* Eingabezeile(platform::qt::Renderer& renderer, const platform::Control& control) {
  QWidget* feld = renderer.WidgetOf(control);
  if (auto* kombi = qobject_cast<QComboBox*>(feld)) return kombi->lineEdit();
  return qobject_cast<QLineEdit*>(feld);
}

// Gives the box of `control` the focus by a click, its window the active one.
inline void Anklicken(platform::qt::Renderer& renderer, const platform::Control& control) {
  QWidget* feld = renderer.WidgetOf(control);
  ASSERT_NE(feld, nullptr) << control.name();
  QWidget* fenster = feld->window();
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  QWidget* eingabe = feld;
  if (auto* zeile = Eingabezeile(renderer, control)) eingabe = zeile;
  if (auto* mehr = qobject_cast<QPlainTextEdit*>(feld)) eingabe = mehr->viewport();
  QTest::mouseClick(eingabe, Qt::LeftButton, Qt::NoModifier, QPoint(2, eingabe->height() / 2));
  Abwarten();
  ASSERT_TRUE(feld->hasFocus()) << control.name();
}

// A double-click on the last character of the box's text (the "6" of "1,6"), then `text`
// typed key by key, as the user corrects a value.
inline void DoppelklickTippen(platform::qt::Renderer& renderer, const platform::Control& control, const QString& text) {
  Anklicken(renderer, control);
  QLineEdit* zeile = Eingabezeile(renderer, control);
  ASSERT_NE(zeile, nullptr) << control.name();
  zeile->setCursorPosition(static_cast<int>(zeile->text().size()) - 1);
  const QRect vor = zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  zeile->setCursorPosition(static_cast<int>(zeile->text().size()));
  const QRect nach = zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QTest::mouseDClick(zeile, Qt::LeftButton, Qt::NoModifier,
                     QPoint((vor.center().x() + nach.center().x()) / 2, vor.center().y()));
  Abwarten();
  QTest::keyClicks(zeile, text);
  Abwarten();
}

// Strg+A pressed in `feld` as the desktop sends it: the key with the control character as its
// text (QTest's own key click would give the letter "a", which a number box's key filter drops).
inline void StrgA(QWidget* feld) {
  QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
  Abwarten();
}

// Tab to the next box, as the user leaves one.
inline void Weiter(platform::qt::Renderer& renderer, const platform::Control& control) {
  QTest::keyClick(renderer.WidgetOf(control), Qt::Key_Tab);
  Abwarten();
}

// Tab, from wherever the focus is, until `ziel` has it; false when a whole round of the
// window's tab stops passed without it.
inline bool TabBis(QWidget* ziel) {
  for (int i = 0; i < 200 && QApplication::focusWidget() != ziel; ++i) {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus) return false;
    QTest::keyClick(fokus, Qt::Key_Tab);
    Abwarten();
  }
  return QApplication::focusWidget() == ziel;
}

// What typing `text` at `stelle` into `vorher` gives, for the expected texts of the tables.
inline std::string Erwartet(const std::string& vorher, Stelle stelle, const std::string& text) {
  const QString alt = QString::fromStdString(vorher);
  const QString neu = QString::fromStdString(text);
  switch (stelle) {
    case Stelle::Markiert:
      return text;
    case Stelle::Anfang:
      return (neu + alt).toStdString();
    case Stelle::Mitte:
      return (alt.left(alt.size() / 2) + neu + alt.mid(alt.size() / 2)).toStdString();
    default:
      return (alt + neu).toStdString();
  }
}

// Types `getippt` into a box holding `vorher`, at every place in turn: over the selected
// text, and without a selection at the start, in the middle and at the end. The box and its
// widget then hold the text typed there; `gezeigt` is what the box makes of the typed keys
// (a point typed as the decimal comma), by default the keys themselves.
inline void UeberallTippen(platform::qt::Renderer& renderer, platform::TextBox& feld, const std::string& vorher,
                           const std::string& getippt, std::string gezeigt = {}) {
  if (gezeigt.empty()) gezeigt = getippt;
  for (const Stelle stelle : {Stelle::Markiert, Stelle::Anfang, Stelle::Mitte, Stelle::Ende}) {
    SCOPED_TRACE(feld.name() + "(" + std::to_string(feld.index()) + ") " + Name(stelle));
    feld.SetText(vorher);
    renderer.Refresh();
    Tippen(renderer, feld, stelle, QString::fromStdString(getippt));
    const std::string erwartet = Erwartet(vorher, stelle, gezeigt);
    EXPECT_EQ(feld.text(), erwartet);
    EXPECT_EQ(Angezeigt(renderer.WidgetOf(feld)).toStdString(), erwartet);
  }
}

// Types `getippt` over the selected text of every box the window shows and lets the user
// type into; each box then holds exactly what was typed. The number of boxes typed into.
inline int JedesFeldUeberMarkierung(platform::qt::Renderer& renderer, platform::Form& form,
                                    const std::string& getippt) {
  int felder = 0;
  for (platform::Control* c : form.controls()) {
    auto* feld = dynamic_cast<platform::TextBox*>(c);
    QWidget* widget = feld ? renderer.WidgetOf(*feld) : nullptr;
    if (!widget || !widget->isVisible() || !widget->isEnabled() || feld->locked) continue;
    SCOPED_TRACE(feld->name() + "(" + std::to_string(feld->index()) + ")");
    Tippen(renderer, *feld, Stelle::Markiert, QString::fromStdString(getippt));
    EXPECT_EQ(feld->text(), getippt);
    ++felder;
  }
  return felder;
}

}  // namespace tarvex::mainwindow::testing
