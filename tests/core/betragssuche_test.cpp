// The bracket that finishes a gross-up search: a result a cent off the target is not the
// target where an amount next to it meets it exactly.

#include "core/rechnung/betragssuche.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <vector>

namespace tarvex::core {
namespace {

using platform::Currency;
using platform::Variant;

// Results in cents: the amount itself up to 9,99, then a step over the target 10,00 (10,01 and
// 10,02), a fall back onto it at 10,02 and one cent below the amount beyond. Halving between
// 0,00 and 50,00 closes on 9,99 (9,99) and 10,00 (10,01): both a cent off.
int64_t MitStufe(int64_t cent) {
  if (cent <= 999) return cent;
  if (cent == 1000) return 1001;
  if (cent == 1001) return 1002;
  if (cent == 1002) return 1000;
  return cent - 1;
}

TEST(BetragssucheTest, ACentOffIsNotTheTargetWhereAnAmountNextToItMeetsIt) {
  Betragssuche suche(1000, 0, 5000, [](int64_t cent) { return Variant(Currency::FromRaw(MitStufe(cent) * 100)); });
  suche.Rechnen(0);
  suche.Rechnen(5000);
  EXPECT_EQ(suche.Eingabeln(), Betragssuche::Ausgang::Gefunden);
  EXPECT_EQ(suche.Bester().betrag, 1002);
  EXPECT_EQ(suche.Bester().ergebnis, 1000);
}

// Where no amount meets the target, the closest result stays, a cent off as well, and the
// search says it found none (the caller's message): 9,99 and 10,01 lie equally close, the one
// below wins.
TEST(BetragssucheTest, WithoutAnExactAmountACentOffStaysAndIsNoHit) {
  Betragssuche suche(1000, 0, 5000,
                     [](int64_t cent) { return Variant(Currency::FromRaw((cent < 1000 ? cent : cent + 1) * 100)); });
  suche.Rechnen(0);
  suche.Rechnen(5000);
  EXPECT_EQ(suche.Eingabeln(), Betragssuche::Ausgang::Keiner);
  EXPECT_EQ(suche.Bester().betrag, 999);
}

// Results in cents as a one-off payment's net effect has them at the steps of a tax table:
// stretches 54,00 wide on which the result rises with the amount, each falling back by 31,21
// at its end, and amounts held only every 3 cents (as a single holds large amounts), so that a
// stretch meets only every third result. Stretch 0 (amounts 0 to 53,99) gives multiples of 3,
// stretch 1 (54,00 to 107,99) results 2 above one, stretch 2 results 1 above one.
int64_t Tabellenstufen(int64_t cent) {
  const int64_t gehalten = cent - cent % 3;
  return gehalten - 3121 * (gehalten / 5400);
}

// The stretches' ends as the limits of the law that cut the amounts into pieces: the last
// amount before the one whose held amount (every `halt` cents) reaches the next stretch.
std::vector<int64_t> Stretchenden(int64_t breite, int64_t bis, int64_t halt = 1) {
  std::vector<int64_t> enden;
  for (int64_t anfang = breite; anfang <= bis; anfang += breite) {
    enden.push_back((anfang + halt - 1) / halt * halt - 1);
  }
  return enden;
}

// A bracket on one stretch that ends a cent off the target, while the stretch beyond the next
// fall-back (a limit of the law), more than 6 units away, meets it exactly: the search goes on
// to that piece, up or down.
TEST(BetragssucheTest, ATargetMetOnlyBeyondAFallBackIsReached) {
  struct Fall {
    const char* name;
    int64_t ziel, von, bis;         // the first two amounts lie on the stretch without a hit
    int64_t trefferAb, trefferBis;  // the amounts that meet the target
  };
  const Fall faelle[] = {
      // Stretch 0 gives 39,99 and 40,02; stretch 1 gives 40,01 from 71,22 to 71,24.
      {"the stretch above", 4001, 0, 5000, 7122, 7124},
      // Stretch 1 gives 44,99 and 45,02; stretch 0 gives 45,00 from 45,00 to 45,02.
      {"the stretch below", 4500, 6000, 9000, 4500, 4502},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Betragssuche suche(
        f.ziel, 0, 50000, [](int64_t cent) { return Variant(Currency::FromRaw(Tabellenstufen(cent) * 100)); },
        [] { return Betragssuche::Stueckelung{Stretchenden(5400, 50000, 3)}; });
    suche.Rechnen(f.von);
    suche.Rechnen(f.bis);
    EXPECT_EQ(suche.Eingabeln(), Betragssuche::Ausgang::Gefunden);
    EXPECT_EQ(suche.Bester().ergebnis, f.ziel);
    EXPECT_GE(suche.Bester().betrag, f.trefferAb);
    EXPECT_LE(suche.Bester().betrag, f.trefferBis);
  }
}

// Results shaped as a tariff shapes them, with each kind of unevenness the searches meet:
// stretches `breite` cents wide on which the result rises by `steigung` cents a cent, falling
// back by `rueckfall` at each stretch's end (the steps of a tax table); amounts held only every
// `halt` cents (a single holding large amounts); and dips of `delle` cents on every other run of
// `takt` cents (a tax rounded to whole units of the annual income). The result never rises by
// more than 1.5 cents a cent plus 15 cents.
struct Saegezahn {
  double steigung;
  int64_t breite, rueckfall, halt, delle, takt;
  int64_t operator()(int64_t cent) const {
    const int64_t gehalten = cent - cent % halt;
    return static_cast<int64_t>(steigung * static_cast<double>(gehalten)) - rueckfall * (gehalten / breite) -
           delle * ((gehalten / takt) % 2);
  }
};

// Many targets on many such shapes, each searched as the net search does (rounds adding the
// remaining difference, then the bracket), the stretches' ends named as limits: the search ends
// on an amount that meets the target, or, where it ends without one, no amount within 256 units
// of the one it ends with meets it (every amount there computed). Seeded: the same shapes and
// targets on every run.
TEST(BetragssucheTest, EveryTargetMetWithin256UnitsOfTheEndIsReached) {
  constexpr int64_t kObergrenze = 400000;
  constexpr int64_t kWeite = 25600;
  std::mt19937 zufall(95);
  const auto zahl = [&zufall](int64_t von, int64_t bis) {
    return std::uniform_int_distribution<int64_t>(von, bis)(zufall);
  };
  const double steigungen[] = {0.5, 0.8, 1.0, 1.3};
  int treffer = 0;
  for (int form = 0; form < 40; ++form) {
    const double steigung = steigungen[form % 4];
    const int64_t breite = zahl(300, 6000);
    // Falling back by less than a stretch rises: the results grow with the amount overall.
    const int64_t rueckfall = zahl(0, static_cast<int64_t>(0.9 * steigung * static_cast<double>(breite)));
    const Saegezahn f{steigung,   breite, rueckfall, steigung > 1.0 ? 1 : zahl(1, 3), form % 3 == 0 ? 0 : zahl(1, 12),
                      zahl(4, 13)};
    SCOPED_TRACE(::testing::Message() << "Form " << form << ": Steigung " << f.steigung << ", Breite " << f.breite
                                      << ", Rueckfall " << f.rueckfall << ", Halt " << f.halt << ", Delle " << f.delle
                                      << ", Takt " << f.takt);
    for (int n = 0; n < 60; ++n) {
      const int64_t ziel = zahl(f(kWeite), f(kObergrenze - kWeite));
      SCOPED_TRACE(::testing::Message() << "Ziel " << ziel);
      Betragssuche suche(
          ziel, 0, kObergrenze, [&f](int64_t cent) { return Variant(Currency::FromRaw(f(cent) * 100)); },
          [&f] { return Betragssuche::Stueckelung{Stretchenden(f.breite, kObergrenze, f.halt)}; });
      int64_t betrag = ziel;
      for (int runde = 0; runde < 10 && !suche.Getroffen(suche.Rechnen(betrag)); ++runde) {
        betrag = std::clamp<int64_t>(betrag + ziel - suche.Rechnen(betrag).ergebnis, 0, kObergrenze);
      }
      if (!suche.Getroffen(suche.Rechnen(betrag))) suche.Eingabeln();
      const int64_t ende = suche.Bester().betrag;
      if (suche.Getroffen(suche.Bester())) {
        EXPECT_EQ(f(ende), ziel);
        ++treffer;
        continue;
      }
      for (int64_t b = std::max<int64_t>(0, ende - kWeite); b <= std::min(kObergrenze, ende + kWeite); ++b) {
        ASSERT_NE(f(b), ziel) << "Betrag " << b << " trifft, die Suche endete auf " << ende;
      }
    }
  }
  // The shapes meet a good share of the 2,400 targets, so the search is tested on both kinds of end.
  EXPECT_GT(treffer, 600);
}

}  // namespace
}  // namespace tarvex::core

namespace tarvex::core {
namespace {

// Results that jump up where a tax is a difference of amounts rounded to whole units, or drop at
// a limit, each a function of the amount in cents:
//   spikes: a line rising 7 cents per 10, lifted by 108 cents on every other run of 8 cents
//     (December 2015's catch-up);
//   steps both ways: a line rising 8 cents per 10, less 229 cents every 190 cents and plus 229
//     every 320 (class VI's two rounded tariff amounts);
//   a drop: a line rising 12 cents per 10, falling by 40.000 cents at 300.000 (the personnel
//     costs at the compulsory-insurance limit, a limit of the law: more than 256 units of amount
//     to cover again).
struct Form {
  const char* name;
  int64_t (*f)(int64_t);
  int64_t ab;                    // the first target
  std::vector<int64_t> grenzen;  // the limits of the law
};

int64_t Spitzen(int64_t c) { return c * 7 / 10 + ((c / 8) % 2 == 1 ? 108 : 0); }
int64_t Stufen(int64_t c) { return c * 8 / 10 - 229 * (c / 190) + 229 * (c / 320); }
int64_t Abfall(int64_t c) { return c * 12 / 10 - (c >= 300000 ? 40000 : 0); }

// Every target a shape meets somewhere within its range is reached, searched as the net search
// does (rounds adding the remaining difference, then the bracket and the look).
TEST(BetragssucheTest, ATargetBehindAJumpUpOrADropIsReached) {
  constexpr int64_t kObergrenze = 400000;
  // For the drop, targets the line meets near 267.000 cents, or misses (it rises by 1 or 2 cents
  // a cent), and the stretch beyond the drop meets from 300.000 on, 330 units away.
  const Form formen[] = {{"spikes", Spitzen, Spitzen(250000), {}},
                         {"steps both ways", Stufen, Stufen(250000), {}},
                         {"a drop", Abfall, 320000, {299999}}};
  for (const Form& form : formen) {
    SCOPED_TRACE(form.name);
    std::map<int64_t, int64_t> erstesMal;  // result -> an amount that gives it
    for (int64_t b = 0; b <= kObergrenze; ++b) erstesMal.emplace(form.f(b), b);
    int erreicht = 0;
    for (int64_t ziel = form.ab; ziel < form.ab + 3000; ziel += 7) {
      if (erstesMal.count(ziel) == 0) continue;
      SCOPED_TRACE(::testing::Message() << "Ziel " << ziel);
      Betragssuche suche(
          ziel, 0, kObergrenze, [&form](int64_t cent) { return Variant(Currency::FromRaw(form.f(cent) * 100)); },
          [&form] { return Betragssuche::Stueckelung{form.grenzen}; });
      int64_t betrag = ziel;
      for (int runde = 0; runde < 10 && !suche.Getroffen(suche.Rechnen(betrag)); ++runde) {
        betrag = std::clamp<int64_t>(betrag + ziel - suche.Rechnen(betrag).ergebnis, 0, kObergrenze);
      }
      if (!suche.Getroffen(suche.Rechnen(betrag))) suche.Eingabeln();
      EXPECT_EQ(suche.Bester().ergebnis, ziel)
          << "Betrag " << suche.Bester().betrag << ", eines wäre " << erstesMal.at(ziel);
      if (suche.Bester().ergebnis == ziel) ++erreicht;
      EXPECT_LE(suche.Schritte(), 1100);
    }
    EXPECT_GT(erreicht, 100);
  }
}

// One target searched over a shape of results in cents (a function of the amount, up to
// 4.000,00) as the net search does it (rounds adding the remaining difference, then the
// bracket), with the taxes and the income they are taken on reported for the amount computed
// last where the functions are given. The point it ends on; `schritte` adds the recomputations
// after the rounds.
Suchpunkt FormSuchen(int64_t ziel, int64_t (*form)(int64_t), int64_t (*steuern)(int64_t), int64_t (*einkommen)(int64_t),
                     int& schritte) {
  constexpr int64_t kObergrenze = 400000;
  int64_t letzter = 0;
  Betragssuche::Stufe stufe;
  if (steuern) stufe = [&letzter, steuern] { return std::array<int64_t, 3>{steuern(letzter), 0, 0}; };
  Betragssuche::Schluessel schluessel;
  if (einkommen) {
    schluessel = [&letzter, einkommen] {
      return std::array<int64_t, 2>{einkommen(letzter), einkommen(letzter) - 7000};
    };
  }
  Betragssuche suche(
      ziel, 0, kObergrenze,
      [&letzter, form](int64_t cent) {
        letzter = cent;
        return Variant(Currency::FromRaw(form(cent) * 100));
      },
      {}, stufe, schluessel);
  int64_t betrag = ziel;
  for (int runde = 0; runde < 10 && !suche.Getroffen(suche.Rechnen(betrag)); ++runde) {
    betrag = std::clamp<int64_t>(betrag + ziel - suche.Rechnen(betrag).ergebnis, 0, kObergrenze);
  }
  const int runden = suche.Schritte();
  if (!suche.Getroffen(suche.Rechnen(betrag))) suche.Eingabeln();
  schritte += suche.Schritte() - runden;
  return suche.Bester();
}

// A one-off payment's net effect in class VI as a function of the payment in cents: the
// payment less its contributions (9 cents per 10), less a tax that steps by 2 units with 9 %
// church tax (218 cents) about every 5 units of payment and wobbles a step up and down around
// each step, as a difference of two rounded tariff amounts does: runs of 130 and 70 cents
// shift the level by up to 0,65 of a step. The target is often met only a level or two away
// from the jump the halving ends at. The tax each amount bears is reported as the searches
// report theirs.
int64_t KlasseVIStufe(int64_t c) {
  const int64_t wackeln = ((c / 130) % 2 == 0 ? 40 : -40) + ((c / 70) % 3 == 0 ? 25 : 0);
  return 218 * ((c * 19 / 100 + wackeln + 100) / 100);
}
int64_t KlasseVI(int64_t c) { return c * 9 / 10 - KlasseVIStufe(c); }

// Every target the shape meets is reached, with the taxes reported and without; with them the
// search computes the one place on each level that can hold the target and needs less than
// half the recomputations after its rounds that walking every fourth cent around the jump does.
TEST(BetragssucheTest, ACoarselySteppingTaxIsSearchedLevelByLevel) {
  std::map<int64_t, int64_t> erstesMal;  // result -> an amount that gives it
  for (int64_t b = 0; b <= 400000; ++b) erstesMal.emplace(KlasseVI(b), b);
  int schritte[2] = {0, 0};
  for (const bool steuern : {false, true}) {
    SCOPED_TRACE(steuern ? "taxes reported" : "no taxes reported");
    int erreicht = 0;
    for (int64_t ziel = KlasseVI(250000); ziel < KlasseVI(250000) + 3000; ziel += 7) {
      if (erstesMal.count(ziel) == 0) continue;
      SCOPED_TRACE(::testing::Message() << "Ziel " << ziel);
      const Suchpunkt ende = FormSuchen(ziel, KlasseVI, steuern ? KlasseVIStufe : nullptr, nullptr, schritte[steuern]);
      EXPECT_EQ(ende.ergebnis, ziel) << "Betrag " << ende.betrag << ", eines wäre " << erstesMal.at(ziel);
      if (ende.ergebnis == ziel) ++erreicht;
    }
    EXPECT_GT(erreicht, 300);
  }
  EXPECT_LT(2 * schritte[1], schritte[0]);
}

// December 2015's month in class II as a function of the gross in cents: the year's taxable
// income grows a unit every 100 / 12 cents of gross, less a Vorsorgepauschale rounded up to
// whole units on its own (a unit every 100 / 1,32 cents), which takes the income back a unit for
// a few cents now and then; the taxes are those of the income, on two tracks a unit apart (a
// difference of two years' tariffs rounded on their own); the net is the gross less 5 % of
// contributions less the taxes. Targets the net passes over on one track are met on the other
// some way off, or nowhere.
int64_t Einkommen2015(int64_t c) { return c * 12 / 100 - (c * 132 + 9999) / 10000; }
int64_t Steuern2015(int64_t c) {
  const int64_t e = Einkommen2015(c);
  return 3 * e + (e % 3 == 1 ? 100 : 0);
}
int64_t Netto2015(int64_t c) { return c * 95 / 100 - Steuern2015(c); }

// Every target between the nets of two grosses is reached where a gross meets it and otherwise
// ends on the closest net a gross gives, with the income the taxes are taken on reported: the
// search then computes a gross on each unit of it around a jump, and needs fewer
// recomputations after its rounds than walking every fourth cent does with the taxes alone.
TEST(BetragssucheTest, TaxesOfAnIncomeAreSearchedIncomeByIncome) {
  std::map<int64_t, int64_t> erstesMal;  // net -> a gross that gives it
  for (int64_t b = 0; b <= 400000; ++b) erstesMal.emplace(Netto2015(b), b);
  int schritte[2] = {0, 0};
  int erreicht = 0;
  for (int64_t ziel = Netto2015(300000); ziel < Netto2015(300000) + 1500; ziel += 3) {
    SCOPED_TRACE(::testing::Message() << "Ziel " << ziel);
    FormSuchen(ziel, Netto2015, Steuern2015, nullptr, schritte[0]);
    const Suchpunkt ende = FormSuchen(ziel, Netto2015, Steuern2015, Einkommen2015, schritte[1]);
    if (erstesMal.count(ziel) != 0) {
      EXPECT_EQ(ende.ergebnis, ziel) << "Betrag " << ende.betrag << ", eines wäre " << erstesMal.at(ziel);
      if (ende.ergebnis == ziel) ++erreicht;
    } else {
      const auto naechster = erstesMal.lower_bound(ziel);
      const int64_t abstand = std::min(naechster->first - ziel, ziel - std::prev(naechster)->first);
      EXPECT_EQ(std::llabs(ende.ergebnis - ziel), abstand) << "Betrag " << ende.betrag;
    }
  }
  EXPECT_GT(erreicht, 100);
  EXPECT_LT(schritte[1], schritte[0]);
}

}  // namespace
}  // namespace tarvex::core
