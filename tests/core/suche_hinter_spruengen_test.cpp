// The gross-up searches where the result jumps up: a target some amount meets is reached
// wherever that amount lies (behind a jump up of a tariff's rounding step, beyond the drop of
// the personnel costs at the compulsory-insurance limit), and where none meets it the search
// ends on the closest result it computed. Each kind is checked against the forward
// computation: a range of amounts computed cent by cent, the jumps up in it found, and
// targets taken from the values each jump passes over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "suchfeld.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;
using testing::Abtastung;
using testing::Art;
using testing::Suchfeld;
using testing::ZieleSuchen;
using testing::ZielPruefen;

// Every value the jumps up of at least `mindestens` cents pass over within [von, bis] searched,
// those `rand` cents or more inside the range of results, so that the range holds every amount
// that meets them.
void JedenSprungPruefen(Suchfeld& f, int64_t von, int64_t bis, int64_t mindestens, int64_t rand) {
  Abtastung a;
  a.Bereich(f, von, bis);
  const auto [min, max] = std::minmax_element(a.werte.begin(), a.werte.end());
  int erreichbar = 0;
  ZieleSuchen(f, a, a.HinterSpruengen(von, bis, mindestens, *min + rand, *max - rand), erreichbar);
  EXPECT_GT(erreichbar, 0);
}

// Class I in June of `jahr`, church tax 9 %, privately insured: premiums of 450 for health and
// 80 for care, the employer's subsidies as given, typed (no automatic premiums).
void Privat(testing::Rechenumgebung& u, int jahr, float kvSatz, const char* zusatz, float kvZuschuss,
            float pvZuschuss) {
  u.Grundprofil(JC(jahr), 6, kvSatz, 9.0f);
  u.lohn.KVPLUSCmb.SetText(zusatz);
  u.rs.SVAutoModus = 0;
  u.rs.PrivKVBeitrag = 450;
  u.rs.PrivKVZuschuss = kvZuschuss;
  u.rs.PrivPVBeitrag = 80;
  u.rs.PrivPVZuschuss = pvZuschuss;
  u.Brutto(3000);
  Neuberechnung(u.k);
}

// December 2015, class I, a working old-age pensioner (the age tick before 1940, the pension
// tick; the pension and unemployment rates stay on), health 14,0 % with the extra rate 0,9,
// church tax 9 %: the month takes the year's catch-up of the tariff of 2015, whose tax is a
// difference of amounts rounded to whole units, so that the net jumps up by about 1,08 € for a
// cent of gross and back again 8 cents on, all along.
void Rentner2015(testing::Rechenumgebung& u) {
  u.Grundprofil(JC(2015), 12, 14.0f, 9.0f);
  u.lohn.KVPLUSCmb.SetText("0,9");
  u.rs.Alter64 = 1;
  u.rs.GeburtsjahrIndex = 0;
  u.rs.AltersrentenBezug = 1;
  u.Brutto(3000);
  Neuberechnung(u.k);
}

// The net 1.400,59: 1.932,91 gives 1.400,56 and the next cent jumps to 1.401,64; the net comes
// back at 1.933,00 (1.400,54) and rises a cent a cent to 1.400,59 at 1.933,05, which the search
// reaches. The contributions of 1.933,05 by hand (2015: health 7,0 % + 0,9 %, care 2,35 / 2 %,
// pension 18,7 / 2 %, unemployment 3,0 / 2 %, each rounded to the cent):
//   health 1.933,05 x 7,9 % = 152,71; care x 1,175 % = 22,71; pension x 9,35 % = 180,74;
//   unemployment x 1,5 % = 29,00; together 385,16.
// So the net 1.400,59 leaves 1.933,05 - 385,16 - 1.400,59 = 147,30 of wage tax, surcharge and
// church tax, which the month shows; a cent on either side the net stays on the same stretch
// (1.400,58 and 1.400,60).
TEST(SucheHinterSpruengenTest, NetDecember2015BehindTheCatchUpsJump) {
  Suchfeld f(Art::Netto);
  Rentner2015(f.u);
  const Suchfeld::Ende e = f.Suchen(140059);
  EXPECT_FALSE(e.gemeldet);
  EXPECT_EQ(e.erreicht, 140059);
  EXPECT_EQ(e.betrag, 193305);

  const LohnBasis& l = f.u.lohn;
  EXPECT_EQ(InCent(l.ANBeitragKV), 15271);
  EXPECT_EQ(InCent(l.ANBeitragPV), 2271);
  EXPECT_EQ(InCent(l.ANBeitragRV), 18074);
  EXPECT_EQ(InCent(l.ANBeitragAV), 2900);
  EXPECT_EQ(InCent(l.LStMonat) + InCent(l.SoliMonat) + InCent(l.KiStMonat), 14730);
  EXPECT_EQ(f.Rechnen(193304), 140058);
  EXPECT_EQ(f.Rechnen(193306), 140060);
}

// Every value the catch-up's jumps pass over between 1.930,00 and 1.936,00 of gross, where the
// net's stretches cover it again within the range.
TEST(SucheHinterSpruengenTest, NetDecember2015EveryJump) {
  Suchfeld f(Art::Netto);
  Rentner2015(f.u);
  JedenSprungPruefen(f, 193000, 193600, 3, 150);
}

// Class I, privately insured (premiums 450 health with 300 subsidy, 80 care with 40 subsidy),
// church tax 9 %: from the compulsory-insurance limit on, the premiums less the subsidies
// replace the statutory shares of the health ceiling, so the net jumps up by far more than a
// tariff's step. A net inside the jump is met by no gross: the search ends on the closest net it
// computed and says so; the values just beyond the jump's ends are reached. The limits (the
// health ceiling up to 2002): June 2022 64.350 / 12 = 5.362,50 €, June 2010 49.950 / 12 =
// 4.162,50 €, June 1999 (West) 6.375 DM.
TEST(SucheHinterSpruengenTest, NetInsideTheJumpAtTheCompulsoryInsuranceLimitEndsOnTheClosest) {
  struct Fall {
    int jahr;
    float kvSatz;
    const char* zusatz;
    int64_t grenze;  // cents
  };
  const Fall faelle[] = {{2022, 14.6f, "1,3", 536250}, {2010, 14.9f, "0", 416250}, {1999, 13.5f, "0", 637500}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.jahr);
    Suchfeld f(Art::Netto);
    Privat(f.u, fall.jahr, fall.kvSatz, fall.zusatz, 300, 40);
    Abtastung a;
    a.Bereich(f, fall.grenze - 1000, fall.grenze + 1000);
    const int64_t unten = a.ergebnis.at(fall.grenze);
    const int64_t oben = a.ergebnis.at(fall.grenze + 1);
    ASSERT_GT(oben - unten, 5000);
    // The net rises on either side: the range's ends lie beyond every target.
    const std::vector<int64_t> ziele = {unten + 1,  unten + 2, unten + 50, unten + 101, (unten + oben) / 2,
                                        oben - 101, oben - 50, oben - 2,   oben - 1,    oben + 1};
    ASSERT_LT(a.ergebnis.at(fall.grenze - 1000), unten - 100);
    ASSERT_GT(a.ergebnis.at(fall.grenze + 1000), oben + 100);
    int erreichbar = 0;
    ZieleSuchen(f, a, ziele, erreichbar);
    EXPECT_LT(erreichbar, static_cast<int>(std::size(ziele)));
  }
}

// April 2023, class VI, church tax 9 %, 3.000 € a month, "genau" with three months of 3.000 €
// so far (90 days): the payment's tax is twice the difference of two tariff amounts rounded to
// whole euros, so its net jumps up and down by about 2 x 1,145 = 2,29 € a few euros apart. Every
// value those jumps pass over between payments of 13.200 and 13.400 € is reached where a payment
// of the range meets it.
TEST(SucheHinterSpruengenTest, NetOneOffClassVIEveryJump) {
  Suchfeld f(Art::Einmal);
  testing::Rechenumgebung& u = f.u;
  u.Grundprofil(JC(2023), 4, 14.6f, 9.0f);
  u.rs.LStKlasse = 6;
  u.rs.EZModus = 1;
  u.rs.SteuerBruttoBisher = 9000;
  u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherAV = u.rs.SVBruttoBisherRV = 9000;
  u.rs.SVTageAnzahl = 90;
  u.Brutto(3000);
  Neuberechnung(u.k);
  f.OhneZahlungMerken();
  JedenSprungPruefen(f, 1320000, 1340000, 100, 600);
}

// June 2022, class I, health 14,6 % + 1,3 %, privately insured with the employer's subsidies
// of 150 € (health) and 20 € (care): personnel costs of 6.099,02 €. By hand (each share rounded
// to the cent; pension 9,3 %, unemployment 1,2 %, health 7,3 % + 0,65 % and care 1,525 % of the
// health ceiling 4.837,50 up to the compulsory-insurance limit 5.362,50, above it the
// subsidies):
//   5.104,67: 5.104,67 + 384,58 + 73,77 + 474,73 + 61,26 = 6.099,01;
//   5.104,68: 5.104,68 + 384,58 + 73,77 + 474,74 + 61,26 = 6.099,03: the costs skip 6.099,02;
//   5.365,63: 5.365,63 + 170,00 + 499,00 (499,0036) + 64,39 (64,3876) = 6.099,02, met 260,96
//   beyond the drop at the limit; 5.365,62 gives 6.099,01 (498,9988 -> 499,00), 5.365,64
//   6.099,03.
TEST(SucheHinterSpruengenTest, PersonnelCosts2022MetBeyondTheDrop) {
  Suchfeld f(Art::Personalkosten);
  Privat(f.u, 2022, 14.6f, "1,3", 150, 20);
  EXPECT_EQ(f.Rechnen(510467), 609901);
  EXPECT_EQ(f.Rechnen(510468), 609903);
  EXPECT_EQ(f.Rechnen(536562), 609901);
  EXPECT_EQ(f.Rechnen(536564), 609903);
  const Suchfeld::Ende e = f.Suchen(609902);
  EXPECT_FALSE(e.gemeldet);
  EXPECT_EQ(e.betrag, 536563);
  EXPECT_EQ(e.erreicht, 609902);
}

// June 2022, class I, privately insured (premiums as above, subsidies of 100 € and 20 €): the
// personnel costs drop at the compulsory-insurance limit, where the employer's subsidies (120 €)
// replace its statutory shares of the health ceiling (4.837,50 x (7,95 % + 1,525 %) = 458,35),
// by about 338 €, some 280 units of gross. Costs the gross skips
// below the limit (they rise by 1 or 2 cents a cent) are met on the far side of the drop more
// than 256 units away, and are reached there; those met nowhere end on the closest.
TEST(SucheHinterSpruengenTest, PersonnelCostsBeyondTheDropAtTheCompulsoryInsuranceLimit) {
  Suchfeld f(Art::Personalkosten);
  Privat(f.u, 2022, 14.6f, "1,3", 100, 20);
  // Beyond the limit: 5.362,51 to 5.370,00; below it, the gross whose costs are those of
  // 5.362,51, found by halving (the costs rise with the gross there), and 8 units above it.
  Abtastung a;
  a.Bereich(f, 536251, 537000);
  const int64_t drueben = a.ergebnis.at(536251);
  int64_t lo = 400000, hi = 536250;
  while (hi - lo > 1) {
    const int64_t mitte = lo + (hi - lo) / 2;
    (f.Rechnen(mitte) < drueben ? lo : hi) = mitte;
  }
  ASSERT_LT(hi + 800, 536251 - 25600);
  a.Bereich(f, lo - 200, hi + 800);
  const int64_t wertBis = a.ergebnis.at(537000) - 200;
  ASSERT_LT(wertBis, a.ergebnis.at(hi + 800));
  int erreichbar = 0;
  ZieleSuchen(f, a, a.HinterSpruengen(lo, hi + 800, 2, drueben + 1, wertBis), erreichbar);
  EXPECT_GT(erreichbar, 0);
}

}  // namespace
}  // namespace tarvex::core

namespace tarvex::core {
namespace {

// The cases a clerk met where a search stopped short, each with the profile the figures hold
// for and the amount that meets the target.

// April 2023, class VI, health 14,6 % + 1,3 %, church tax 9 %, gross 2.024,40, the one-off
// payment "genau" with taxable pay so far 6.073 and 120 SV days (no SV pay so far): the
// payment's tax is twice a difference of two tariff amounts rounded to whole euros, so its net
// jumps; 13.325,46 gives the net effect 6.002,62 exactly, 13.325,58 gives 6.002,71.
void KlasseVIEinmal2023(Suchfeld& f) {
  testing::Rechenumgebung& u = f.u;
  u.Grundprofil(JC(2023), 4, 14.6f, 9.0f);
  u.lohn.KVPLUSCmb.SetText("1,3");
  u.rs.LStKlasse = 6;
  u.rs.EZModus = 1;
  u.rs.SteuerBruttoBisher = 6073;
  u.rs.SVTageAnzahl = 120;
  u.Brutto(2024, 40);
  Neuberechnung(u.k);
  f.OhneZahlungMerken();
}

// December 2015, class II with one child allowance, health 14,6 % + 1,3 %, church tax 9 %: the
// month takes the year's catch-up of the tariff of 2015; 3.411,79 gives the net 2.382,90,
// 3.412,08 gives 2.382,89.
void KlasseIIDezember2015(Suchfeld& f) {
  testing::Rechenumgebung& u = f.u;
  u.Grundprofil(JC(2015), 12, 14.6f, 9.0f);
  u.lohn.KVPLUSCmb.SetText("1,3");
  u.rs.LStKlasse = 2;
  u.rs.KfbZahl = 1;
  u.Brutto(3000);
  Neuberechnung(u.k);
}

// November 2009, class V, health 14,9 %, church tax 9 %, gross 1.556,02, the one-off payment
// "auto" (the year so far from equal monthly pay): the payment's tax in class V is a difference
// of rounded tariff amounts as well.
void KlasseVEinmal2009(Suchfeld& f) {
  testing::Rechenumgebung& u = f.u;
  u.Grundprofil(JC(2009), 11, 14.9f, 9.0f);
  u.rs.LStKlasse = 5;
  u.Brutto(1556, 2);
  Neuberechnung(u.k);
  f.OhneZahlungMerken();
}

TEST(SucheStueckeTest, TargetsBehindARoundingsJumpAreReached) {
  {
    SCOPED_TRACE("net one-off, class VI, April 2023");
    Suchfeld f(Art::Einmal);
    KlasseVIEinmal2023(f);
    EXPECT_EQ(f.Rechnen(1332546), 600262);
    EXPECT_EQ(f.Rechnen(1332558), 600271);
    const Suchfeld::Ende e = f.Suchen(600262);
    EXPECT_EQ(e.erreicht, 600262) << "Betrag " << e.betrag;
    EXPECT_FALSE(e.gemeldet);
  }
  {
    SCOPED_TRACE("net, class II, December 2015");
    Suchfeld f(Art::Netto);
    KlasseIIDezember2015(f);
    EXPECT_EQ(f.Rechnen(341179), 238290);
    EXPECT_EQ(f.Rechnen(341208), 238289);
    const Suchfeld::Ende e = f.Suchen(238290);
    EXPECT_EQ(e.erreicht, 238290) << "Betrag " << e.betrag;
    EXPECT_FALSE(e.gemeldet);
  }
  {
    SCOPED_TRACE("net one-off auto, class V, November 2009");
    Suchfeld f(Art::Einmal);
    KlasseVEinmal2009(f);
    const Suchfeld::Ende e = f.Suchen(179163);
    EXPECT_EQ(e.erreicht, 179163) << "Betrag " << e.betrag;
    EXPECT_FALSE(e.gemeldet);
  }
}

}  // namespace
}  // namespace tarvex::core

namespace tarvex::core {
namespace {

// February 2021, class I, childless, health 14,6 % + 1,3 %, church tax 9 %, privately insured
// (premiums 300 and 40, subsidies 150 and 20, typed): no gross gives the net 3.157,60. Below the
// compulsory-insurance limit (64.350 / 12 = 5.362,50) the net rises to 3.151,26 at 5.362,49 and
// falls back to 3.151,19 at the limit itself (the wage tax's step); above it the premiums less
// the subsidies replace the statutory shares and the net starts at 3.439,55. The closest net a
// gross gives is 3.151,26, a cent below the limit, not the limit's own, and the message says so.
TEST(SucheStueckeTest, WithoutAGrossForTheTargetTheClosestAGrossGivesStays) {
  Suchfeld f(Art::Netto);
  testing::Rechenumgebung& u = f.u;
  u.Grundprofil(JC(2021), 2, 14.6f, 9.0f);
  u.lohn.KVPLUSCmb.SetText("1,3");
  u.rs.PVKinderlosZuschlag = 1;
  u.rs.SVAutoModus = 0;
  u.rs.PrivKVBeitrag = 300;
  u.rs.PrivKVZuschuss = 150;
  u.rs.PrivPVBeitrag = 40;
  u.rs.PrivPVZuschuss = 20;
  u.Brutto(3000);
  Neuberechnung(u.k);
  Abtastung a;
  a.Bereich(f, 530000, 536250);
  EXPECT_EQ(*a.werte.rbegin(), 315126);
  EXPECT_EQ(a.ergebnis.at(536249), 315126);
  EXPECT_EQ(a.ergebnis.at(536250), 315119);
  EXPECT_EQ(f.Rechnen(536251), 343955);
  const Suchfeld::Ende e = f.Suchen(315760);
  EXPECT_EQ(e.betrag, 536249);
  EXPECT_EQ(e.erreicht, 315126);
  ASSERT_TRUE(e.gemeldet);
  EXPECT_NE(f.u.meldungen.shown[0].prompt.find("Ziel 3.157,60  €, erreicht 3.151,26  €."), std::string::npos)
      << f.u.meldungen.shown[0].prompt;
}

// Class VI one-off payments whose net effect no payment meets: the target lies between the
// payment's tax's jumps of about 2,20, which alternate up and down. The search ends on the
// closest net effect a payment gives, with the message. Checked against every cent of payment
// within 50 € of the one the search ends on: the net effect rises by at least a third of the
// payment and drops by a jump of a few euros at most, so where the results of that range reach
// 10 € past the target on either side no payment outside it comes closer.
TEST(SucheStueckeTest, ClassVIOneOffThatNoPaymentMeetsEndsOnTheClosest) {
  struct Fall {
    int16_t jahr, monat;
    float brutto;
    bool genau;  // "genau" with 6.300 so far of taxable and SV pay in each branch and 90 SV days
    int64_t ziel;
    const char* meldung;  // the message's figures where known, else empty
  };
  const Fall faelle[] = {
      {JC(2023), 4, 2100, true, 108306, "Ziel 1.083,06  €, erreicht 1.083,02  €."},
      {JC(2021), 12, 1800, false, 127777, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("Ziel " + std::to_string(fall.ziel));
    Suchfeld f(Art::Einmal);
    testing::Rechenumgebung& u = f.u;
    u.Grundprofil(fall.jahr, fall.monat, 14.6f, 9.0f);
    u.lohn.KVPLUSCmb.SetText("1,3");
    u.rs.LStKlasse = 6;
    if (fall.genau) {
      u.rs.EZModus = 1;
      u.rs.SteuerBruttoBisher = 6300;
      u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 6300;
      u.rs.SVTageAnzahl = 90;
    }
    u.Brutto(static_cast<int16_t>(fall.brutto));
    Neuberechnung(u.k);
    f.OhneZahlungMerken();
    const Suchfeld::Ende e = f.Suchen(fall.ziel);
    Abtastung a;
    a.Bereich(f, std::max<int64_t>(1, e.betrag - 5000), e.betrag + 5000);
    ASSERT_LE(*a.werte.begin(), fall.ziel - 1000);
    ASSERT_GE(*a.werte.rbegin(), fall.ziel + 1000);
    EXPECT_EQ(a.werte.count(fall.ziel), 0u);
    EXPECT_EQ(std::llabs(e.erreicht - fall.ziel), a.Naechster(fall.ziel)) << "Betrag " << e.betrag;
    ASSERT_TRUE(e.gemeldet);
    if (*fall.meldung) {
      EXPECT_NE(u.meldungen.shown[0].prompt.find(fall.meldung), std::string::npos) << u.meldungen.shown[0].prompt;
    }
  }
}

// Every cent within `weite` of each limit computed; targets every `schritt` cents of result
// between the smallest result there plus `rand` and the largest less `rand` (so that no amount
// outside the ranges comes nearer, past a rounding's jump); each checked as ZielPruefen does.
void RasterPruefen(Suchfeld& f, const std::vector<int64_t>& grenzen, int64_t weite, int64_t rand, int64_t schritt) {
  for (const int64_t grenze : grenzen) {
    SCOPED_TRACE("Grenze " + std::to_string(grenze));
    Abtastung a;
    a.Bereich(f, grenze - weite, grenze + weite);
    const auto [min, max] = std::minmax_element(a.werte.begin(), a.werte.end());
    ASSERT_LT(*min + rand, *max - rand);
    for (int64_t ziel = *min + rand; ziel <= *max - rand; ziel += schritt) ZielPruefen(f, a, ziel);
  }
}

// The month's limits over the gross of a profile whose SV pay is its gross.
std::vector<int64_t> MonatsGrenzen(const Rechenstand& rs) {
  std::vector<int64_t> g;
  for (const float grenze :
       {rs.GeringGrenze, rs.GleitzoneObergrenze, rs.BemGrenzeKV, rs.BemGrenzeRV, rs.KVPflichtgrenze}) {
    if (grenze > 0) g.push_back(std::llround(grenze * 100.0));
  }
  return g;
}

// The rooms a one-off payment has under the health and the pension ceiling: the liable parts
// of a payment far above them.
std::vector<int64_t> Einmalraeume(Suchfeld& f) {
  f.Rechnen(10000000);
  const Rechenstand& rs = f.u.rs;
  return {std::llround(rs.EZSVPflKV * 100.0), std::llround(rs.EZSVPflRV * 100.0)};
}

// December 2015, class II with a child allowance (the catch-up's jumps) at the mini-job, zone,
// ceiling and compulsory-insurance limits.
TEST(SucheStueckeTest, NetDecember2015AroundEveryLimit) {
  Suchfeld f(Art::Netto);
  KlasseIIDezember2015(f);
  RasterPruefen(f, MonatsGrenzen(f.u.rs), 300, 150, 3);
}

// Class VI (April 2023) and class V (November 2009, "auto") payments around the rooms under the
// ceilings, where the payment's contributions stop growing.
TEST(SucheStueckeTest, NetOneOffClassVIAndVAroundTheRooms) {
  {
    SCOPED_TRACE("class VI, 2023");
    Suchfeld f(Art::Einmal);
    KlasseVIEinmal2023(f);
    RasterPruefen(f, Einmalraeume(f), 1000, 260, 9);
  }
  {
    SCOPED_TRACE("class V, 2009");
    Suchfeld f(Art::Einmal);
    KlasseVEinmal2009(f);
    RasterPruefen(f, Einmalraeume(f), 1000, 260, 9);
  }
}

// Privately insured (premiums 450 and 80, subsidies 300 and 40) at the compulsory-insurance
// limit, in a euro year, a DM year and a year of the 36-euro steps (2002), net and personnel
// costs: the results jump there.
TEST(SucheStueckeTest, PrivateInsuranceAtTheCompulsoryInsuranceLimit) {
  struct Fall {
    int jahr;
    float kvSatz;
    const char* zusatz;
  };
  for (const Fall& fall : {Fall{2021, 14.6f, "1,3"}, Fall{1999, 13.5f, "0"}, Fall{2002, 14.0f, "0"}}) {
    for (const Art art : {Art::Netto, Art::Personalkosten}) {
      SCOPED_TRACE(std::to_string(fall.jahr) + (art == Art::Netto ? " net" : " personnel costs"));
      Suchfeld f(art);
      Privat(f.u, fall.jahr, fall.kvSatz, fall.zusatz, 300, 40);
      RasterPruefen(f, {std::llround(f.u.rs.KVPflichtgrenze * 100.0)}, 300, 40, 31);
    }
  }
}

// The exact tariff's classes whose month's tax steps on roundings of its own, every limit of
// the month: class V of 2009 and class VI of 2023 (a difference of tariff amounts each rounded
// to whole units) and class III of 2021 (the tariff of the halved income, doubled).
TEST(SucheStueckeTest, ExactTariffClassesAroundEveryLimit) {
  struct Fall {
    int jahr;
    int16_t klasse;
    float kvSatz;
    const char* zusatz;
  };
  for (const Fall& fall : {Fall{2009, 5, 14.9f, "0"}, Fall{2023, 6, 14.6f, "1,3"}, Fall{2021, 3, 14.6f, "1,3"}}) {
    SCOPED_TRACE(std::to_string(fall.jahr) + ", class " + std::to_string(fall.klasse));
    Suchfeld f(Art::Netto);
    f.u.Grundprofil(JC(fall.jahr), 6, fall.kvSatz, 9.0f);
    f.u.lohn.KVPLUSCmb.SetText(fall.zusatz);
    f.u.rs.LStKlasse = fall.klasse;
    f.u.Brutto(3000);
    Neuberechnung(f.u.k);
    RasterPruefen(f, MonatsGrenzen(f.u.rs), 300, 60, 5);
  }
}

// DM years: 1999, class I, every limit of the month; and a payment of 1999 ("auto", 5.000 DM a
// month) around its rooms.
TEST(SucheStueckeTest, DMYearsAroundEveryLimit) {
  {
    Suchfeld f(Art::Netto);
    f.u.Grundprofil(JC(1999), 6, 13.5f, 9.0f);
    f.u.Brutto(3000);
    Neuberechnung(f.u.k);
    RasterPruefen(f, MonatsGrenzen(f.u.rs), 300, 60, 3);
  }
  {
    Suchfeld f(Art::Einmal);
    f.u.Grundprofil(JC(1999), 6, 13.5f, 9.0f);
    f.u.Brutto(5000);
    Neuberechnung(f.u.k);
    f.OhneZahlungMerken();
    RasterPruefen(f, Einmalraeume(f), 1000, 260, 9);
  }
}

// The years of the tables' wide steps, where the search looks at a piece's end and around a
// jump step by step of the tariff: 1999 (54 DM) and 2002 (36 euros), classes V and VI and class
// I with a child allowance (surcharge and church tax on a measure of their own), every limit
// of the month; and a class VI payment of 2002 around its rooms.
TEST(SucheStueckeTest, WideTableStepsAroundEveryLimit) {
  struct Fall {
    int jahr;
    int16_t klasse;
    float kfb;
  };
  for (const Fall& fall : {Fall{1999, 5, 0}, Fall{1999, 6, 0}, Fall{2002, 1, 1.5f}, Fall{2002, 5, 0}}) {
    SCOPED_TRACE(std::to_string(fall.jahr) + ", class " + std::to_string(fall.klasse));
    Suchfeld f(Art::Netto);
    f.u.Grundprofil(JC(fall.jahr), 6, 13.5f, 9.0f);
    f.u.rs.LStKlasse = fall.klasse;
    f.u.rs.KfbZahl = fall.kfb;
    f.u.Brutto(3000);
    Neuberechnung(f.u.k);
    RasterPruefen(f, MonatsGrenzen(f.u.rs), 300, 150, 7);
  }
  {
    SCOPED_TRACE("payment, 2002, class VI");
    Suchfeld f(Art::Einmal);
    f.u.Grundprofil(JC(2002), 6, 14.0f, 9.0f);
    f.u.rs.LStKlasse = 6;
    f.u.Brutto(2500);
    Neuberechnung(f.u.k);
    f.OhneZahlungMerken();
    RasterPruefen(f, Einmalraeume(f), 1000, 260, 9);
  }
}

// Where the annual wage and the Vorsorgepauschale's base part by thousands of units (a working
// old-age pensioner's age relief, a tax-free allowance of the tax card), the taxable income
// still steps a unit at a time, and a result falls back no further than at any other wage:
// December 2015 for the pensioner (the catch-up's jumps), June 2002 with an allowance of 3.000
// a year (the 36-euro steps) and June 2006 with one of 6.000, net and personnel costs around
// every limit of the month.
TEST(SucheStueckeTest, AgeReliefAndAllowanceAroundEveryLimit) {
  struct Freibetrag {
    int jahr;
    float kvSatz;
    float jahresbetrag;
    int64_t weite, rand;
  };
  for (const Art art : {Art::Netto, Art::Personalkosten}) {
    const std::string name = art == Art::Netto ? " net" : " personnel costs";
    {
      SCOPED_TRACE("December 2015, pensioner" + name);
      Suchfeld f(art);
      Rentner2015(f.u);
      RasterPruefen(f, MonatsGrenzen(f.u.rs), 300, 150, 7);
    }
    for (const Freibetrag& fall : {Freibetrag{2002, 14.0f, 3000, 600, 150}, Freibetrag{2006, 14.2f, 6000, 300, 60}}) {
      SCOPED_TRACE("June " + std::to_string(fall.jahr) + ", allowance" + name);
      Suchfeld f(art);
      f.u.Grundprofil(JC(fall.jahr), 6, fall.kvSatz, 9.0f);
      f.u.rs.JahresFreibetrag = fall.jahresbetrag;
      f.u.Brutto(3000);
      Neuberechnung(f.u.k);
      RasterPruefen(f, MonatsGrenzen(f.u.rs), fall.weite, fall.rand, 7);
    }
  }
}

}  // namespace
}  // namespace tarvex::core
