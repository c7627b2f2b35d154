// The wage-tax table named is the table the figures take: the main window's table options
// ("allgemeine"/"besondere" Tabelle) and the contributions copy (F6, F7) name the table the
// recomputation decided. From 2010 an employee drawing an old-age pension who pays no pension
// contribution (the pension-receipts tab's two ticks, the pension rate off) takes the
// Vorsorgepauschale without its pension part, the special table's, whatever was chosen; the
// clerk's choice stays as stated and holds again once the rule does not decide.
//
// June 2019, class I, 2.500 € a month, no children, statutory health insurance without an
// extra rate, care 3,05 % (a parent). The official program of 2019 (MVSP, ZRE4VP 30000):
//   without the pension part (KRV 2): VSP1 0; VSP3 = 30000 x (7 % + 1,525 %) = 2557,50;
//   VSP = 2558 (above VSPN = 12 % capped at 1900).
//   with it (KRV 0): VSP1 = 30000 x 76 % x 9,3 % = 2120,40; VSP = 2120,40 + 2557,50 = 4677,90
//   -> 4678 (above VSPN 2120,40 + 1900 -> 4021).

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

// The contributions copy's second line names the table.
std::string TabellenzeileDerKopie(Hauptfenster& h) {
  h.MitKuerzel("F7")->Click();
  const std::string& text = h.dienste.clipboard.text;
  const size_t anfang = text.find("\r\n", text.find("\r\n") + 2) + 2;
  return text.substr(anfang, text.find("\r\n", anfang) - anfang);
}

// The employee of June of `jahr` at 2.500 €, past the age and drawing an old-age pension, the
// pension and unemployment rates off as the pension-receipts tab sets them.
struct Altersrentner : Hauptfenster {
  explicit Altersrentner(int jahr) : Hauptfenster(core::JC(jahr), 6) {
    rs.Alter64 = 1;
    rs.AltersrentenBezug = 1;
    rs.GeburtsjahrIndex = static_cast<int16_t>(jahr - 66 - 1939);
    rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = 0;
    lohn.Steuerklasse(1).SetValue(true);
    lohn.VorPausch(0).SetValue(true);
    lohn.GeldEingabe.SetValue(2500);
  }

  // A left click on a table option, as the mouse gives it: the press, then the click.
  void TabelleKlicken(int16_t index) {
    lohn.VorPausch(index).MouseDown(1);
    lohn.VorPausch(index).SetValue(true);
  }

  void Zeigt(int16_t tabelle, const char* vorsorge) {
    EXPECT_EQ(lohn.VorPausch(tabelle).value(), true);
    EXPECT_EQ(lohn.VorPausch(1 - tabelle).value(), false);
    EXPECT_EQ(lohn.Vorsorgepauschale.caption(), vorsorge);
    EXPECT_EQ(TabellenzeileDerKopie(*this), tabelle == 1 ? "besondere Tabelle" : "allgemeine Tabelle");
  }
};

TEST(Lohnsteuertabelle, AWorkingOldAgePensionerIsShownAndCopiedWithTheSpecialTable) {
  Altersrentner h(2019);
  h.Zeigt(1, "2558  €");
  EXPECT_EQ(h.rs.LStTabelle, 0);  // the clerk's choice as stated

  // The clerk clicks "allgemeine": the rule still decides, the options name the special table.
  h.TabelleKlicken(0);
  h.Zeigt(1, "2558  €");
  EXPECT_EQ(h.rs.LStTabelle, 0);

  // The pension rate switched back on: insured, the clerk's general table holds.
  h.rs.RVSatzAn = 1;
  core::Neuberechnung(h.lohn.kontext());
  h.Zeigt(0, "4678  €");

  // The clerk's own choice of the special table is stated and named.
  h.TabelleKlicken(1);
  EXPECT_EQ(h.rs.LStTabelle, 1);
  h.Zeigt(1, "2558  €");
}

// Before 2010 the Vorsorgepauschale had no part of its own for the pension insurance: the
// clerk's table holds for the pensioner too, and is named.
TEST(Lohnsteuertabelle, Before2010TheClerksTableHolds) {
  Altersrentner h(2009);
  EXPECT_TRUE(h.lohn.VorPausch(0).value());
  EXPECT_EQ(TabellenzeileDerKopie(h), "allgemeine Tabelle");
  h.TabelleKlicken(1);
  EXPECT_EQ(h.rs.LStTabelle, 1);
  EXPECT_TRUE(h.lohn.VorPausch(1).value());
  EXPECT_EQ(TabellenzeileDerKopie(h), "besondere Tabelle");
}

// The pensioner's clerk chose "besondere" in June 2009, when the table was still his choice:
// the special table charges no pension, unemployment or care contribution (care 0,00). From
// 2010 the pensioner rule takes the special table anyway; in 2023 a click on "allgemeine" (by
// the mouse, or by the keys, which give the click alone) is refused: the stated special table
// stays (care still 0,00, not 2.500 x 1,525 % = 38,13 of the general rates), no rates are run,
// no figure and no changed mark moves, and the status line says why; back in 2009 the stated
// special table holds again (care 0,00).
TEST(Lohnsteuertabelle, ARefusedClickOnTheGeneralTableChangesNothing) {
  Altersrentner h(2009);
  h.TabelleKlicken(1);
  ASSERT_EQ(h.rs.LStTabelle, 1);
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "0,00  €");
  const std::string steuer2009 = h.lohn.Steuern.caption();

  h.lohn.Option3D1(core::JC(2023) - core::kErsterJahrCode).SetValue(true);
  ASSERT_TRUE(core::AllgemeineTabelleAusgeschlossen(h.rs));
  const auto panels = [&h] {
    return h.lohn.Steuern.caption() + "|" + h.lohn.KrankBei.caption() + "|" + h.lohn.PflegeBei.caption() + "|" +
           h.lohn.RentBei.caption() + "|" + h.lohn.ArbeitslosBei.caption() + "|" + h.lohn.NettoE.caption();
  };
  const std::string vorher = panels();
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "0,00  €");

  struct Weg {
    const char* name;
    bool maus;
  } const wege[] = {{"Maus", true}, {"Tasten", false}};
  for (const Weg& w : wege) {
    SCOPED_TRACE(w.name);
    h.rs.Geaendert = 0;
    h.lohn.lblStatus.SetCaption("");
    if (w.maus) {
      h.TabelleKlicken(0);
    } else {
      h.lohn.VorPausch(0).SetValue(true);
    }
    EXPECT_EQ(h.rs.LStTabelle, 1);
    EXPECT_EQ(panels(), vorher);
    EXPECT_TRUE(h.lohn.VorPausch(1).value());
    EXPECT_FALSE(h.lohn.VorPausch(0).value());
    EXPECT_EQ(h.rs.Geaendert, 0);
    EXPECT_EQ(h.lohn.lblStatus.caption(), core::kAllgemeineTabelleAbgelehnt);
  }
  // The mouse over "allgemeine" tells the same.
  h.lohn.lblStatus.SetCaption("");
  h.lohn.VorPausch_MouseMove(0);
  EXPECT_EQ(h.lohn.lblStatus.caption(), core::kAllgemeineTabelleAbgelehnt);

  h.lohn.Option3D1(core::JC(2009) - core::kErsterJahrCode).SetValue(true);
  EXPECT_EQ(h.rs.LStTabelle, 1);
  EXPECT_TRUE(h.lohn.VorPausch(1).value());
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "0,00  €");
  EXPECT_EQ(h.lohn.Steuern.caption(), steuer2009);
}

}  // namespace
}  // namespace tarvex::mainwindow
