// The wage-tax table window of January 1993 opened beside the main window, each by real clicks
// and keys: every class column computes the 1993 relief of the subsistence minimum of its own
// class, whatever class the profile beside it has. Classes V and VI have none, so a profile in
// class VI switches it off for itself only; the "Z-Tabelle" box the clerk unticks in classes I
// to IV is the profile's statement and holds for the columns of those classes.
//
// Month table 1993, "amtlich" unticked: a = Int(12 x 100 x (0,0067 + v)) / 100, R = Int((a - 2)
// / 54) x 54 + 2, U = R + 53; Vorsorgepauschale of U: A = 18 % of U, pre-deduction 6.000 (12.000
// for a couple) less 16 % of U; where A stays below it, A itself, cut to 54 DM. Tariff 1993:
// 5.617-8.153 DM 0,19 x - 1.067; from 8.154 y = (x - 8.100) / 10.000, Int((Int(151.940 y) /
// 1.000 + 1.900) x 1.000 y) / 1.000 + 472; each floored. The relief of 1993 for low incomes:
// a wage tax up to 1.233 DM of a single (classes I and II) and up to 1.482 DM of a couple
// (class III) is not levied, which keeps a single's taxable income up to 10.529 DM and a
// couple's up to 21.059 DM free.
//   987,65 DM: a = Int(1.185.188,04) / 100 = 11.851,88, R = 219 x 54 + 2 = 11.828, U = 11.881;
//     A = 2.138,58 < 6.000 - 1.900,96: 39 x 54 = 2.106. Class I: z = 11.828 - 2.108 - 2.106 =
//     7.614 = 141 x 54; 0,19 x 7.614 - 1.067 = 379,66 -> 379 a year, 31,58 a month (379 / 12
//     cut to cents), church tax 9 % 2,84; relieved: 0,00.
//   1.913,00 DM: a = Int(2.295.608,04) / 100 = 22.956,08, R = 425 x 54 + 2 = 22.952, U =
//     23.005; A = 4.140,90 (below 12.000 - 3.680,80 for the couple): 76 x 54 = 4.104. Class III:
//     z = Int((22.952 - 2.216 - 4.104) / 2 / 54) x 54 = 8.316, y = 0,0216: Int(3.281,904) =
//     3.281, (1.903,281 x 21,6 = 41.110,87 -> 41.110) / 1.000 + 472 = 513,11 -> 513; the couple's
//     1.026 a year, 85,50 a month, church tax 9 % 7,695 -> 7,69; relieved: 0,00. Class II: z =
//     22.952 - 7.724 - 4.104 = 11.124 = 206 x 54, y = 0,3024: Int(45.946,656) = 45.946,
//     (1.945,946 x 302,4 = 588.454,07 -> 588.454) / 1.000 + 472 = 1.060,45 -> 1.060 a year,
//     88,33 a month; relieved: 0,00.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>

#include "core/tarif/kalender.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"

namespace tarvex::tables {
namespace {

namespace mt = mainwindow::testing;

// The main window in January 1993, 3.000 DM, the class chosen by a click on its option; the
// "Z-Tabelle" box unticked by a click where asked.
struct Nebeneinander : mt::Gezeigt {
  Nebeneinander(int klasse, bool zTabelleAbgewaehlt) {
    mainwindow::Lohn& l = lohn();
    renderer.Show(l);
    Klicken(renderer.WidgetOf(l.Option3D1(core::JC(1993) - core::kErsterJahrCode)));
    l.Monatsgeber.SetValue(1);
    l.GeldEingabe.SetValue(3000);
    Klicken(renderer.WidgetOf(l.Steuerklasse(klasse)));
    EXPECT_EQ(l.rs.LStKlasse, klasse);
    if (zTabelleAbgewaehlt) {
      Klicken(renderer.WidgetOf(l.ZTAB));
      EXPECT_EQ(l.rs.ExistenzminimumAus, 1);
    }
    // The toolbar's table window takes the main window's state, as its button opens it.
    tabelle = std::make_unique<TabSchau>(l.rs, *dienste, TabSchauUmgebung{});
    renderer.Show(*tabelle);
    mt::Abwarten();
    // Every row at the wage typed, not at the official steps.
    tabelle->SSTab1.SetTab(1);
    mt::Abwarten();
    Klicken(renderer.WidgetOf(tabelle->Check3D1));
    EXPECT_EQ(tabelle->Check3D1.value(), 0);
  }

  void Klicken(QWidget* w) {
    ASSERT_NE(w, nullptr);
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton);
    mt::Abwarten();
  }

  // The first row at the wage `lohn`, typed into "Brutto ab" and computed by Enter.
  void Ab(const char* lohn) {
    mt::Tippen(renderer, tabelle->StartWert, mt::Stelle::Markiert, lohn);
    QTest::keyClick(renderer.WidgetOf(tabelle->StartWert), Qt::Key_Return);
    mt::Abwarten();
    ASSERT_EQ(tabelle->Gitter1.TextMatrix(1, 0), lohn);
  }

  // The amount shown: 0 the tax, 3 the church tax at 9 %.
  void Zeige(int anzeige) { Klicken(renderer.WidgetOf(tabelle->ZeigSoli(anzeige))); }

  std::string Zelle(int spalte) { return tabelle->Gitter1.TextMatrix(1, spalte); }

  std::unique_ptr<TabSchau> tabelle;
};

TEST(TabSchauEntlastung, JedeSpalteRechnetDieEntlastungIhrerKlasse) {
  struct Fall {
    const char* name;
    int klasse;
    bool abgewaehlt;
    // Classes I/IV at 987,65 (tax and church tax 9 %), II and III at 1.913,00.
    const char* i;
    const char* kircheI;
    const char* ii;
    const char* iii;
    const char* kircheIII;
  };
  const Fall faelle[] = {
      {"neben Klasse VI", 6, false, "0,00", "0,00", "0,00", "0,00", "0,00"},
      {"neben Klasse V", 5, false, "0,00", "0,00", "0,00", "0,00", "0,00"},
      {"neben Klasse I", 1, false, "0,00", "0,00", "0,00", "0,00", "0,00"},
      // The clerk's untick of the relief in class I states it for the classes I to IV.
      {"neben Klasse I ohne Z-Tabelle", 1, true, "31,58", "2,84", "88,33", "85,50", "7,69"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Nebeneinander n(f.klasse, f.abgewaehlt);
    n.Ab("987,65");
    EXPECT_EQ(n.Zelle(1), f.i);
    n.Zeige(3);
    EXPECT_EQ(n.Zelle(1), f.kircheI);
    n.Zeige(0);
    n.Ab("1913,00");
    EXPECT_EQ(n.Zelle(2), f.ii);
    EXPECT_EQ(n.Zelle(3), f.iii);
    n.Zeige(3);
    EXPECT_EQ(n.Zelle(3), f.kircheIII);
  }
}

}  // namespace
}  // namespace tarvex::tables
