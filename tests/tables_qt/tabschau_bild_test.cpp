// The wage-tax table window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree, normal and enlarged, with the widest
// texts its cells take: no control covers another, no caption or cell is cut, and every
// column fits beside the others.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "tests/support/fensterbild.hpp"
#include "tests/tables_qt/tabellenfenster_qt.hpp"

namespace tarvex::tables {
namespace {

using support::Abbilden;
using testing::GezeigteTabelle;

TEST(TabSchauBild, NormalUndVergroessert) {
  struct Fall {
    const char* name;
    int jahr;
    bool vergroessert;
    int seite;  // the tab shown
    std::function<void(TabSchau&)> einstellen;
    const char* ersteZeile;  // the wage column's first cell, to see the setting took
  };
  const Fall faelle[] = {
      {"TabSchau_2023_Monat", 2023, false, 1, [](TabSchau&) {}, "3,00"},
      // The widest cells: a year table from 9.000.000 € with the surcharge, which shows
      // thousands separators ("9000000,00" and e.g. "494.xxx,xx").
      {"TabSchau_2023_Jahr_Soli", 2023, false, 1,
       [](TabSchau& f) {
         f.Zeitraum(1).SetValue(true);
         f.StartWert.SetText("9000000");
         f.ZeigSoli(1).SetValue(true);
       },
       "9000000,00"},
      {"TabSchau_1995_Klasse3_gross", 1995, true, 0,
       [](TabSchau& f) {
         f.Wahl(1).SetValue(true);
         f.ZeigSoli(3).SetValue(true);
       },
       "4,65"},
      {"TabSchau_1995_Klasse3", 1995, false, 0, [](TabSchau& f) { f.Wahl(1).SetValue(true); }, "4,65"},
      {"TabSchau_2003_Drucken_gross", 2003, true, 2, [](TabSchau&) {}, "2,99"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    GezeigteTabelle t(fall.jahr, fall.vergroessert);
    fall.einstellen(t.f());
    t.f().SSTab1.SetTab(fall.seite);
    EXPECT_EQ(t.f().Gitter1.TextMatrix(1, 0), fall.ersteZeile);
    Abbilden(t.renderer, t.f(), fall.name);
    // The inner area 6150 x 6225 twips at 15 twips per pixel, enlarged 1.5-fold.
    const QWidget* widget = t.renderer.WidgetOf(t.f());
    const double faktor = fall.vergroessert ? 1.5 : 1.0;
    EXPECT_NEAR(widget->width(), 6150 * faktor / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), 6225 * faktor / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::tables
