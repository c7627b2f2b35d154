// The couples' window: opening by year, the amount boxes and their refusals, the child
// allowances and the Kindergeld, the church options, reopening at the defaults.

#include "tables/couples/paar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/message_service.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;
using support::Kopienprofil;

std::unique_ptr<paar> Oeffnen(Kopienprofil& p) {
  auto f = p.Bauen<paar>();
  f->Load();
  return f;
}

void Tippen(pf::TextBox& feld, const std::string& tasten) {
  feld.SetFocus();
  for (const char t : tasten) feld.TypeKey(t);
}

TEST(Paarfenster, OpeningShowsTheRowsAndBoxesOfTheYear) {
  struct Case {
    const char* name;
    int16_t jahr, monat;
    bool zweiteReihe, zTabelle, soli;
    const char* erstesKind;
    const char* bruttoKopf;
  };
  const Case faelle[] = {
      // 1994: no surcharge, so no surcharge box; the Z table of 1993-1995.
      {"1994", 94, 1, false, true, false, "70 DM für das erste", "Bruttolohn in DM"},
      {"1995", 95, 1, false, true, true, "70 DM für das erste", "Bruttolohn in DM"},
      {"1996", 96, 1, true, false, true, "200 DM für das erste", "Bruttolohn in DM"},
      // 2019 changes the Kindergeld with July.
      {"2019Juni", 119, 6, true, false, true, "194 € für das erste", "Bruttolohn in €"},
      {"2019Juli", 119, 7, true, false, true, "204 € für das erste", "Bruttolohn in €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Kopienprofil p(c.jahr, c.monat);
    auto f = Oeffnen(p);
    EXPECT_EQ(f->Bezeichnung15.caption(), "Angaben gültig für  " + std::to_string(1900 + c.jahr));
    EXPECT_EQ(f->Bezeichnung17(1).caption(), c.erstesKind);
    EXPECT_EQ(f->Bezeichnung3.caption(), c.bruttoKopf);
    EXPECT_EQ(f->TAB_Z.visible, c.zTabelle);
    EXPECT_EQ(f->SoliMit.visible, c.soli);
    EXPECT_EQ(f->SoliMit.value(), 1);
    EXPECT_EQ(f->Bezeichnung23.visible, c.zweiteReihe);
    EXPECT_EQ(f->St(12).visible, c.zweiteReihe);
    EXPECT_EQ(f->Summe(5).visible, c.zweiteReihe);
    EXPECT_EQ(f->Bezeichnung16.visible, c.zweiteReihe);
    const std::string kopf = "Monatliche Steuern in der Steuerklasse";
    EXPECT_EQ(f->Bezeichnung11.caption(), c.zweiteReihe ? kopf + "  (Kinderfreibeträge statt Kindergeld)" : kopf);
    // The defaults: no allowances, every amount 0.
    EXPECT_TRUE(f->Kind(0).value());
    EXPECT_TRUE(f->KindM(0).value());
    EXPECT_EQ(f->Frau.text(), "0");
    EXPECT_EQ(f->Kigeld.text(), "0");
  }
}

TEST(Paarfenster, EuroAsTextShowsEUR) {
  Kopienprofil p(123, 1);
  p.rs.EuroAlsText = -1;
  auto f = Oeffnen(p);
  EXPECT_EQ(f->Bezeichnung17(1).caption(), "250 EUR für das erste");
  EXPECT_EQ(f->Bezeichnung3.caption(), "Bruttolohn in EUR");
  EXPECT_EQ(f->St(12).caption(), "0,00EUR");
}

// The Kindergeld line stands in all three columns with a minus before the amount, which is
// taken off the taxes; an amount that shows as zero never shows as minus zero, at opening
// (the box at 0) nor typed by hand.
TEST(Paarfenster, KindergeldzeileZeigtNullOhneMinus) {
  struct Case {
    const char* name;
    int16_t jahr;
    const char* kigeld;  // nullptr: as opened
    const char* zeile;
  };
  const Case faelle[] = {
      {"opened 2023", 123, nullptr, "0,00  €"},
      {"opened 1996", 96, nullptr, "0,00 DM"},
      {"0,00 typed", 123, "0,00", "0,00  €"},
      {"emptied", 123, "", "0,00  €"},
      // 0,004 shows as 0,00; 0,005 rounds half away from zero to 0,01.
      {"below half a cent", 123, "0,004", "0,00  €"},
      {"half a cent", 123, "0,005", "-0,01  €"},
      {"an amount", 123, "184,5", "-184,50  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Kopienprofil p(c.jahr, 1);
    auto f = Oeffnen(p);
    if (c.kigeld) f->Kigeld.SetText(c.kigeld);
    for (int k = 12; k <= 14; ++k) EXPECT_EQ(f->St(k).caption(), c.zeile) << k;
  }
}

TEST(Paarfenster, TypedAmountsRecomputeAtEveryKey) {
  // 2023, wife 3000 and husband 2000 as in the comparison derived by hand: III/V 447,50,
  // V/III 677,50, IV/IV 481,49; equal rows, row 2 marked.
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  Tippen(f->Frau, "3000");
  Tippen(f->Mann, "2000");
  EXPECT_EQ(f->St(0).caption(), "93,00  €");
  EXPECT_EQ(f->Summe(0).caption(), "447,50  €");
  EXPECT_EQ(f->Summe(1).caption(), "677,50  €");
  EXPECT_EQ(f->Summe(2).caption(), "481,49  €");
  EXPECT_TRUE(f->Figur2(3).visible);
  EXPECT_FALSE(f->Figur2(0).visible);
  EXPECT_EQ(f->Summe(3).foreColour, 0x000000FFu);
  EXPECT_EQ(f->Summe(0).foreColour, 0u);
}

TEST(Paarfenster, DeletedGrossBecomesZero) {
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  Tippen(f->Frau, "3000");
  f->Frau.SetText("");
  EXPECT_EQ(f->Frau.text(), "0");
  EXPECT_EQ(f->EinkommenFrau.untergrenze, 0);
}

// An amount box emptied or given only blanks (as a paste does) reads "0" at once, without a
// message, and the spouse's income is that of 0 again.
TEST(Paarfenster, EmptyOrBlankAmountBecomesZeroAtOnce) {
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  for (pf::TextBox* feld : {&f->Frau, &f->Mann, &f->FrauVWL, &f->MannVWL, &f->FrauZUS, &f->MannZUS}) {
    for (const char* text : {"", " ", "   "}) {
      SCOPED_TRACE(feld->name() + " '" + text + "'");
      feld->SetText("30");
      feld->SetText(text);
      EXPECT_EQ(feld->text(), "0");
      EXPECT_EQ(f->EinkommenFrau.untergrenze, 0);
      EXPECT_EQ(f->EinkommenMann.untergrenze, 0);
    }
  }
  EXPECT_TRUE(p.dienste.messages.shown.empty());
}

TEST(Paarfenster, CapitalFormingPaymentAbove78IsRefusedBefore1999) {
  {
    Kopienprofil p(98, 1);
    auto f = Oeffnen(p);
    f->FrauVWL.SetText("100");
    ASSERT_FALSE(p.dienste.messages.shown.empty());
    EXPECT_EQ(p.dienste.messages.shown.back().prompt,
              "Höchster Wert für vermögenswirksame Leistungen ist 78 DM pro Monat!");
    EXPECT_EQ(p.dienste.messages.shown.back().title, "Falsche Eingabe");
    EXPECT_EQ(f->FrauVWL.text(), "78");
    EXPECT_EQ(f->VWLFrau, 78.0f);
  }
  {
    Kopienprofil p(99, 1);
    auto f = Oeffnen(p);
    f->FrauVWL.SetText("100");
    EXPECT_TRUE(p.dienste.messages.shown.empty());
    EXPECT_EQ(f->VWLFrau, 100.0f);
  }
}

TEST(Paarfenster, ChildAllowancesOfTheWifeSetTheHusbandAndTheKindergeld) {
  // 2023: 1,5 allowances are two children: 2 x 250 = 500.
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  f->Kind(3).SetValue(true);
  EXPECT_EQ(f->KfbFrau, 1.5f);
  EXPECT_EQ(f->KfbMann, 1.5f);
  EXPECT_TRUE(f->KindM(3).value());
  EXPECT_EQ(f->Kigeld.text(), "500");
  EXPECT_EQ(f->St(14).caption(), "-500,00  €");
  // The husband alone: neither the wife nor the Kindergeld change.
  f->KindM(2).SetValue(true);
  EXPECT_EQ(f->KfbMann, 1.0f);
  EXPECT_EQ(f->KfbFrau, 1.5f);
  EXPECT_EQ(f->Kigeld.text(), "500");
}

TEST(Paarfenster, KindergeldByHandCountsWithItsCentsAndEmptyCountsZero) {
  // 2023, wife 3000, husband 2000: row 2 III/V 447,50 - 184,50 = 263,00.
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  Tippen(f->Frau, "3000");
  Tippen(f->Mann, "2000");
  f->Kigeld.SetText("184,50");
  EXPECT_EQ(f->St(12).caption(), "-184,50  €");
  EXPECT_EQ(f->Summe(3).caption(), "263,00  €");
  f->Kigeld.SetText("");
  EXPECT_EQ(f->Kigeld.text(), "");
  EXPECT_EQ(f->Summe(3).caption(), "447,50  €");
}

TEST(Paarfenster, ChurchOptionsKeepTheirChoiceWhileHidden) {
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  f->KirchRech.SetValue(1);
  EXPECT_TRUE(f->Check3D3(0).visible);
  f->Check3D3(0).SetValue(1);
  f->Option3D1(1).SetValue(true);
  EXPECT_EQ(f->KirchProzent, 9);
  f->KirchRech.SetValue(0);
  EXPECT_FALSE(f->Check3D3(0).visible);
  EXPECT_FALSE(f->Option3D1(1).visible);
  EXPECT_EQ(f->KirchEin, 0);
  f->KirchRech.SetValue(1);
  EXPECT_EQ(f->Check3D3(0).value(), 1);
  EXPECT_TRUE(f->Option3D1(1).value());
  EXPECT_EQ(f->KirchFrau, 1);
  EXPECT_EQ(f->KirchProzent, 9);
}

TEST(Paarfenster, BadInputInEveryBoxIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Pasted letters, a second separator, a sign, a number above 9.999.999,99.
  const Case faelle[] = {
      {"Buchstaben", "12a"}, {"ZweiTrenner", "1,5,"}, {"Vorzeichen", "-5"}, {"Ueberlauf", "10000000"}};
  Kopienprofil p(123, 1);
  auto f = Oeffnen(p);
  for (pf::TextBox* feld : {&f->Frau, &f->Mann, &f->FrauVWL, &f->MannVWL, &f->FrauZUS, &f->MannZUS, &f->Kigeld}) {
    feld->SetText("12");
    for (const Case& c : faelle) {
      SCOPED_TRACE(feld->name() + " " + c.name);
      const size_t vorher = p.dienste.messages.shown.size();
      const std::array<float, kSummen> summen = f->Ergebnis.summen;
      feld->SetText(c.text);
      EXPECT_EQ(feld->text(), "12");
      ASSERT_EQ(p.dienste.messages.shown.size(), vorher + 1);
      EXPECT_EQ(p.dienste.messages.shown.back().prompt, "Bitte geben Sie eine gültige Zahl ein!");
      EXPECT_EQ(f->Ergebnis.summen, summen);
    }
    // Typed keys: letters and signs never arrive; the point becomes the decimal comma.
    feld->SetText("");
    feld->SelectAll();
    Tippen(*feld, "x-1.5");
    EXPECT_EQ(feld->text(), "1,5");
  }
}

TEST(Paarfenster, ReopeningStartsAtTheDefaults) {
  Kopienprofil p(123, 1);
  {
    auto f = Oeffnen(p);
    Tippen(f->Frau, "3000");
    f->Kind(4).SetValue(true);
    f->Check3D1.SetValue(1);
  }
  auto f = Oeffnen(p);
  EXPECT_EQ(f->Frau.text(), "0");
  EXPECT_EQ(f->KfbFrau, 0.0f);
  EXPECT_EQ(f->SonderFrau, 0);
  EXPECT_EQ(f->VWLFrau, 0.0f);
}

TEST(Paarfenster, LayoutAsDesigned) {
  Kopienprofil p(123, 1);
  paar f(p.rs, p.dienste.services);
  EXPECT_TRUE(support::MatchesFormDump(f, "paar"));
}

}  // namespace
}  // namespace tarvex::tables
