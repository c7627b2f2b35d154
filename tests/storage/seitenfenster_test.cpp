// The couples' window and the wage-tax tables window read the state the main window computes
// with: the extra health rate of a profile of June 2015 is the one stated, freshly and after a
// short-term employment saved, reopened and unticked (the rate set aside comes back).
//
// June 2015, 3.000 €, class I, no children, a parent, the extra rate 0,9 (borne by the
// employee alone from 2015 to 2018). Vorsorgepauschale: pension part 36.000 x 60 % x 9,35 % =
// 2.019,60; health and care part 36.000 x (7 % + 0,9 % + 1,175 %) = 3.267; 5.286,60 -> 5.287
// (with an extra rate of 1,1 it would be 36.000 x 9,275 % = 3.339, 5.359). zvE = 36.000 - 1.000
// - 36 - 5.287 = 29.677, z = 1,6208.
// The main window's month (January to November 2015 the 2014 tariff, as the wage tax took it):
// (228,74 z + 2.397) z + 971 = 5.456,96 -> 5.456, a month 454,66.
// The side windows compare and tabulate the year by the tariff set retroactively in 2015 (the
// basic allowance 8.472), which the couples' window announces: (228,74 z + 2.397) z + 948,68 =
// 5.434,64 -> 5.434, a month 452,83; with the extra rate 1,1 they would show zvE 29.605,
// 5.412,04 -> 451,00.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/op.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/storage/programm.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/paar_profil.hpp"

namespace tarvex::storage {
namespace {

using testing::Betrag;
using testing::Programm;
using testing::Zahlen;

// The husband in class IV in the couples' window, and class I in the first row of the wage-tax
// tables window from 3.000.
void SeitenfensterZeigen(mainwindow::Lohn& lohn) {
  EXPECT_EQ(Betrag(Zahlen(lohn), "Steuern"), "454,66");
  const tables::Paarergebnis e = tables::testing::Vergleichen(lohn.rs, "3000", "0");
  EXPECT_DOUBLE_EQ(e.vorsorgeMann.klasse4, 5287);
  EXPECT_FLOAT_EQ(e.steuer[tables::testing::SlotDesMannes(4)], 452.83f);
  tables::TabSchau tabelle(lohn.rs, lohn.dienste, {});
  tabelle.Form_Load();
  tabelle.StartWert.SetText("3000");
  tabelle.Befehl1.Click();
  ASSERT_TRUE(tabelle.Zellzahlen[1][0].has_value() && tabelle.Zellzahlen[1][1].has_value());
  EXPECT_DOUBLE_EQ(*tabelle.Zellzahlen[1][0], 3000);
  EXPECT_NEAR(*tabelle.Zellzahlen[1][1], 452.83, 1e-6);
}

void Aufbauen(Programm& p) {
  p.Grundlage(2015, 6, 1, 3000);
  p.lohn->PVP.SetValue(0);
  p.lohn->KVPLUSCmb.SetText("0,9");
}

TEST(Seitenfenster, LesenDenZusatzbeitragDesHauptfensters) {
  {
    SCOPED_TRACE("stated");
    Programm p(2015, 6);
    Aufbauen(p);
    SeitenfensterZeigen(*p.lohn);
  }
  SCOPED_TRACE("short-term employment saved, reopened and unticked");
  support::TempFolder daten;
  const std::string datei = (daten / "kurz.ein").string();
  {
    Programm p(2015, 6);
    Aufbauen(p);
    p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
    p.Speichern(datei);
  }
  Programm q(2015, 6);
  q.Oeffnen(datei);
  q.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(0); });
  EXPECT_EQ(q.lohn->KVPLUSCmb.text(), "0,9");
  SeitenfensterZeigen(*q.lohn);
}

}  // namespace
}  // namespace tarvex::storage
