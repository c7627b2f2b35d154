// Message and input boxes with "immer im Vordergrund" on, shown by Qt over the main window the
// renderer shows: every box is transient for the window it blocks, and the main window leaves
// the always-on-top layer while the box is open, also for a box that follows another box at
// once (a refusal and the prompt asked again), when the window manager has not yet given the
// focus back to the main window. A box transient for the program's hidden leader window would
// lie below the main window, which then looks frozen.

#include <gtest/gtest.h>

#include <string>

#include "tests/fenster_qt/qt_programm.hpp"

namespace tarvex::fenster_qt {
namespace {

// The program started, "immer im Vordergrund" switched on with F3.
struct ImVordergrund : QtProgramm {
  ImVordergrund() {
    Starten();
    programm->lohn->GeldEingabe.SetValue(4500);
    Taste(Qt::Key_F3);
  }

  // Every box shown was transient for the main window, and the main window out of the
  // always-on-top layer while it was open.
  void VorDemHauptfenster(size_t mindestens) {
    std::string texte;
    for (const Antworter::Box& box : antworter.boxen) texte += "\n" + box.text;
    EXPECT_GE(antworter.boxen.size(), mindestens) << texte;
    for (const Antworter::Box& box : antworter.boxen) {
      SCOPED_TRACE(box.text);
      EXPECT_EQ(box.transientFuer, hauptfenster->windowHandle());
      EXPECT_FALSE(box.hauptfensterObenAuf);
    }
    EXPECT_TRUE(pf::qt::InTopLayer(hauptfenster));  // back in the layer once they closed
  }
};

// Strg+D, 1e5: the refusal, then the prompt asked again (cancelled).
TEST(DialogeVorne, DirekteingabeAblehnungUndNeueFrage) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("1e5"), QStringLiteral("OK")};
  v.Taste(Qt::Key_D, Qt::ControlModifier);
  v.VorDemHauptfenster(3);
  ASSERT_EQ(v.antworter.boxen.size(), 3u);
  EXPECT_EQ(v.antworter.boxen[1].text, "Bitte geben Sie eine gültige Zahl ein!");
}

// Strg+Umschalt+F1, the subsidy 0: the prompt that follows (cancelled).
TEST(DialogeVorne, VorherNachherZweiteFrage) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("0")};
  v.Taste(Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  v.VorDemHauptfenster(2);
}

// Strg+Umschalt+F7: a gross that is no number is asked again, then 1000 and the question of
// the mean pay rises (no).
TEST(DialogeVorne, StatistikNeueFrageUndErhoehungen) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("abc"), QStringLiteral("1000"), QStringLiteral("Nein")};
  v.Taste(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  v.VorDemHauptfenster(3);
  ASSERT_GE(v.antworter.boxen.size(), 3u);
  EXPECT_EQ(v.antworter.boxen[2].text, "Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?");
}

}  // namespace
}  // namespace tarvex::fenster_qt
