// The main window's boxes typed into with real key events through the Qt renderer
// (offscreen): over a selected value and at the start, middle and end of one, and what the
// window takes from the typed text.

#include "tests/mainwindow_qt/tippen.hpp"

#include <gtest/gtest.h>

#include <QString>

#include "tests/mainwindow_qt/qt_umgebung.hpp"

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

}  // namespace
}  // namespace tarvex::mainwindow
