// The statistics window's two index rows against 1992: texts and colours of a rise, a fall,
// exactly the 1992 value, a year without income, a 1992 value of 0, and the inflation
// correction of the net index.

#include "tables/statistics/statistikindex.hpp"

#include <gtest/gtest.h>

#include "platform/forms/palette.hpp"
#include "platform/numeric/separators.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

constexpr pf::Colour kGruen = 0x0000C000;

// The price index of the statistics, 1992 to 2007.
constexpr std::array<float, kStatistikjahre> kPreise{100.0f, 104.4f, 107.2f, 109.1f, 110.7f, 112.8f, 113.8f, 114.5f,
                                                     116.1f, 118.5f, 120.1f, 121.3f, 123.4f, 125.3f, 127.3f, 130.2f};

std::array<float, kStatistikjahre> Werte(std::initializer_list<float> erste, float rest) {
  std::array<float, kStatistikjahre> w;
  w.fill(rest);
  size_t i = 0;
  for (float x : erste) w[i++] = x;
  return w;
}

TEST(Statistikindex, NettoindexTexteUndFarben) {
  // 1992 1000; 1993 1045,60 -> 104,56 % green; 1994 900 -> 90,00 % red; 1995 1000 -> exactly
  // 1, black; 1996 0 and 1997 -50 (no income) -> 0,00 % red; the rest 1000.
  const auto summen = Werte({1000, 1045.6f, 900, 1000, 0, -50}, 1000);
  const Indexzeile z = Nettoindex(summen, kPreise, false, pf::GermanSeparators());
  EXPECT_EQ(z[0], (Indexzelle{"100,00 % ", pf::kBlack}));
  EXPECT_EQ(z[1], (Indexzelle{"104,56 % ", kGruen}));
  EXPECT_EQ(z[2], (Indexzelle{"90,00 % ", pf::kRed}));
  EXPECT_EQ(z[3], (Indexzelle{"100,00 % ", pf::kBlack}));
  EXPECT_EQ(z[4], (Indexzelle{"0,00 % ", pf::kRed}));
  EXPECT_EQ(z[5], (Indexzelle{"0,00 % ", pf::kRed}));
}

TEST(Statistikindex, InflationTeiltDurchDenPreisindex) {
  // 2007: S = 1500 against 1000: nominal 150,00 %; corrected 1500 x 100 / 130,2 = 1152,0737
  // against 1000 = 115,21 %, the nominal value divided by 1,302. 1992 stays 100,00 %; a year
  // without income stays 0,00 % in red.
  const auto summen = Werte({1000, 0}, 1500);
  const Indexzeile nominell = Nettoindex(summen, kPreise, false, pf::GermanSeparators());
  const Indexzeile real = Nettoindex(summen, kPreise, true, pf::GermanSeparators());
  EXPECT_EQ(nominell[15].text, "150,00 % ");
  EXPECT_EQ(real[15], (Indexzelle{"115,21 % ", kGruen}));
  EXPECT_EQ(real[0], (Indexzelle{"100,00 % ", pf::kBlack}));
  EXPECT_EQ(real[1], (Indexzelle{"0,00 % ", pf::kRed}));
  // 1994: 1500 x 100 / 107,2 = 1399,2537 -> 139,93 %.
  EXPECT_EQ(real[2].text, "139,93 % ");
}

TEST(Statistikindex, OhneBasisStrichInSchwarz) {
  for (float basis : {0.0f, -10.0f}) {
    const auto werte = Werte({basis}, 1000);
    for (const Indexzeile& z : {Nettoindex(werte, kPreise, false, pf::GermanSeparators()),
                                Nettoindex(werte, kPreise, true, pf::GermanSeparators()),
                                Personalkostenindex(werte, pf::GermanSeparators())}) {
      for (const Indexzelle& c : z) EXPECT_EQ(c, (Indexzelle{"–", pf::kBlack})) << basis;
    }
  }
}

TEST(Statistikindex, PersonalkostenSteigendRotFallendGruen) {
  // 1992 2000; 1993 2100 -> 105,00 % red; 1994 1900 -> 95,00 % green; 1995 2000 black.
  const Indexzeile z = Personalkostenindex(Werte({2000, 2100, 1900, 2000}, 2000), pf::GermanSeparators());
  EXPECT_EQ(z[1], (Indexzelle{"105,00 % ", pf::kRed}));
  EXPECT_EQ(z[2], (Indexzelle{"95,00 % ", kGruen}));
  EXPECT_EQ(z[3], (Indexzelle{"100,00 % ", pf::kBlack}));
}

}  // namespace
}  // namespace tarvex::tables
