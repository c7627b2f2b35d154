// The protected employment of October 2022 to December 2023 through the whole recomputation,
// over a grid of profiles, against the law written out on its own (bestandsschutz_gesetz.hpp):
// every contribution of both sides with the payment's parts, the extra rate's part, the levies,
// the flat taxes, the taxes by the tax card, the chamber levy, the net and the personnel costs.
// Each profile is set up as a clerk states it, on a computation copy: the mini-job window's
// options with the earlier-law box ticked, the SV tab's state and Saxony split, the year and
// the month through their controls, the class, the extra rate, the childless box and the
// children under 25, the levy rates, a one-off payment with its year so far projected ("auto"),
// and the gross last.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "bestandsschutz_gesetz.hpp"
#include "bestandsschutz_profil.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::core {
namespace {

namespace g = testing::bestandsschutz;
using g::Cent;
using g::Land;
using g::Milli;
using g::Profil;

// ---- The grid ---------------------------------------------------------------------------

struct Monat {
  int jahr, monat;
};
constexpr Monat kMonate[] = {{2022, 10}, {2022, 11}, {2022, 12}, {2023, 1},  {2023, 2},
                             {2023, 3},  {2023, 4},  {2023, 5},  {2023, 6},  {2023, 7},
                             {2023, 8},  {2023, 9},  {2023, 10}, {2023, 11}, {2023, 12}};
// Regular pays from the protected range's first cent to its top, odd cents between.
constexpr Cent kLoehne[] = {45001, 45099, 45577, 46213, 46999, 47777, 48037, 48765,
                            49999, 50001, 50555, 51111, 51983, 51999, 52000};
constexpr Cent kZahlungen[] = {0, 4999, 12000, 92000, 500000, 2000000};
// The contribution choices of the mini-job window (the top-up only beside a flat pension
// rate, as the window offers it), and the options not applied.
struct SVWahl {
  bool an;
  int option;
  bool aufstockung;
};
constexpr SVWahl kSVWahlen[] = {{true, g::kPauschal, false}, {true, g::kPauschal, true},
                                {true, g::kNurRV, false},    {true, g::kNurRV, true},
                                {true, g::kRegel, false},    {true, g::kGeringverdiener, false},
                                {true, g::kFrei, false},     {true, g::kHaushalt, false},
                                {true, g::kHaushalt, true},  {false, g::kPauschal, false}};
constexpr int kKinder[] = {g::kKinderlos, 0, 1, 2, 3, 4, 5};
constexpr Land kLaender[] = {Land::NordrheinWestfalen, Land::Saarland, Land::Bremen};
constexpr Milli kZusatz[] = {1300, 1600, 900, 2200};
constexpr Milli kU1[] = {2000, 1100, 3600};
constexpr Milli kU2[] = {500, 240, 650};
constexpr Milli kBG[] = {1300, 2870, 450};
constexpr int16_t kFlatKlassen[] = {1, 5, 6, 3};

template <class T, size_t N>
const T& Reihum(const T (&liste)[N], int i, int schritt) {
  return liste[static_cast<size_t>(i * schritt) % N];
}

// Whether a profile lies within what this grid checks:
// - the flat tax as the clerk chose it, where the mini-job window takes the choice (it refuses
//   the 2 % beside the low-earner rule and the free employment, and leaves the conditions of
//   § 40a Abs. 2 and 2a EStG to the clerk);
// - the tax card in class I only where the year's wage with the payment stays below the basic
//   allowance (the card's tariff is not this grid's subject).
bool ImRaster(const Profil& p) {
  const g::Angaben& a = p.a;
  const bool karte = !a.optionenAn || a.steuer == 1;
  if (a.optionenAn && a.steuer == 0 && (a.option == g::kGeringverdiener || a.option == g::kFrei)) return false;
  return !(karte && (p.klasse != 1 || a.zahlung > 500000));
}

// A profile whose dimensions not crossed in its block turn with the running number i.
Profil Reihum(int i, const SVWahl& sv, int steuer, Cent zahlung) {
  Profil p;
  g::Angaben& a = p.a;
  const Monat m = Reihum(kMonate, i, 7);
  a.jahr = m.jahr;
  a.monat = m.monat;
  a.lohn = Reihum(kLoehne, i, 4);
  a.zahlung = zahlung;
  a.optionenAn = sv.an;
  a.option = sv.option;
  a.aufstockung = sv.aufstockung;
  a.steuer = steuer;
  a.kinder = Reihum(kKinder, i, 3);
  a.sachsenSplit = i % 2 == 1;
  a.zusatz = Reihum(kZusatz, i, 3);
  a.u1 = Reihum(kU1, i, 1);
  a.u2 = Reihum(kU2, i, 2);
  a.bg = Reihum(kBG, i, 1);
  p.land = Reihum(kLaender, i, 2);
  p.klasse = steuer == 1 || !sv.an ? int16_t{1} : Reihum(kFlatKlassen, i, 3);
  return p;
}

std::vector<Profil> Raster() {
  std::vector<Profil> raster;
  int i = 0;
  const auto hinzu = [&](const Profil& p) {
    if (ImRaster(p)) raster.push_back(p);
  };
  // Every payment under every contribution choice and every tax option it allows, each with
  // the childless and every count of children under 25, with and without the Saxony split, in
  // Saarland, Bremen and a state without a chamber; the month, the pay, the extra rate, the
  // levy rates and the class turn.
  for (const Cent zahlung : kZahlungen) {
    for (const SVWahl& sv : kSVWahlen) {
      for (int steuer = 0; steuer <= 2; ++steuer) {
        for (const int kinder : kKinder) {
          for (const bool sachsen : {false, true}) {
            for (const Land land : kLaender) {
              Profil p = Reihum(i++, sv, steuer, zahlung);
              p.a.kinder = kinder;
              p.a.sachsenSplit = sachsen;
              p.land = land;
              hinzu(p);
            }
          }
        }
      }
    }
  }
  // The regular pay at odd cents over the whole range in every month.
  for (const Monat& m : kMonate) {
    for (int k = 0; k < 40; ++k) {
      Profil p = Reihum(i, Reihum(kSVWahlen, i, 7), (i * 5) % 3, Reihum(kZahlungen, i, 1));
      ++i;
      p.a.jahr = m.jahr;
      p.a.monat = m.monat;
      p.a.lohn = 45001 + 2 * ((k * 1459 + m.monat * 97) % 3500);
      hinzu(p);
    }
  }
  // January to March with the payments the March clause takes into December 2022, under every
  // contribution choice and tax option.
  for (int monat = 1; monat <= 3; ++monat) {
    for (const Cent zahlung : {Cent{500000}, Cent{2000000}}) {
      for (const SVWahl& sv : kSVWahlen) {
        for (int steuer = 0; steuer <= 2; ++steuer) {
          Profil p = Reihum(i++, sv, steuer, zahlung);
          p.a.jahr = 2023;
          p.a.monat = monat;
          hinzu(p);
        }
      }
    }
  }
  return raster;
}

TEST(BestandsschutzRaster, EveryFigureByTheLaw) {
  const std::vector<Profil> raster = Raster();
  for (const Profil& p : raster) {
    Rechenkopie kopie{platform::kRed};
    g::Einrichten(kopie, p);
    const std::string abweichungen = g::Abweichungen(kopie, g::Rechnen(p.a));
    EXPECT_TRUE(abweichungen.empty()) << g::Beschreibung(p) << ":" << abweichungen;
  }
}

}  // namespace
}  // namespace tarvex::core
