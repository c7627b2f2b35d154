// The wage tax of a member of the miners' scheme above the general pension ceiling, computed
// by the full recomputation: the Vorsorgepauschale's pension part stops at the general
// pension ceiling of the year and area, in the month's computation and in the one-off
// payment's, as the official program computes it.
//
// Hand derivations (class I, no children, statutory health insurance, normal care split, not
// childless, church tax 9 %), the official program of the year:
//   W = 12 x the month's pay; pension part P = cut(cut(min(W, 12 x general ceiling) x share)
//   x rate), health and care part K = cut(min(W, health cap) x (health + care)), Vorsorge-
//   pauschale V = max(ceil(min(cut(0.12 W), 1900) + P), ceil(P + K)); taxable
//   z = W - employee lump sum - 36 - V; annual tax T(z) floored; month Int(100 T / 12) / 100.
//   Surcharge from 2021: min(cut(5.5 % T), cut(11.9 % (T - exemption limit))), 2010:
//   min(cut(5.5 % T), cut(20 % (T - 972))); month a twelfth cut to cents. Church tax
//   cut(9 % of the month's tax).
//   Tariff 2010: 52882-250730: 0.42 z - 8172. January 2022: 58597-277825: 0.42 z - 9267.53.
//   2023: 62810-277825: 0.42 z - 9972.98.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

// A plain profile of the period in the miners' scheme, West or East (Brandenburg), with the
// extra health rate as typed into its box.
void Knappschaft(testing::Rechenumgebung& u, int16_t jahr, int16_t monat, bool ost, const char* zusatz) {
  u.Grundprofil(jahr, monat, jahr >= JC(2011) ? 14.6f : 14.0f);
  u.rs.KnappschaftVersichert = 1;
  if (ost) {
    u.rs.LandNeu = 1;
    u.rs.LandIndex = 1;
    u.rs.BBGGebietRV = 1;
    u.rs.BBGGebietKV = 1;
  }
  u.lohn.KVPLUSCmb.SetText(zusatz);
  Berechnungsjahrsetzen(u.rs, jahr);
}

TEST(KnappschaftLohnsteuerTest, MonthAboveTheGeneralCeiling) {
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    bool ost;
    const char* zusatz;
    int16_t brutto;
    double lst, soli, kist;
  };
  const Fall faelle[] = {
      // June 2023 West, 8125, extra rate 1.3: W = 97500; P = 87600 x 0.093 = 8146.80 (not
      // 97500 x 0.093 = 9067.50 under the miners' 107400); K = 59850 x (0.07 + 0.0065 +
      // 0.01525) = 5491.2375 -> 5491.23; V = ceil(13638.03) = 13639; z = 97500 - 1230 - 36 -
      // 13639 = 82595; T = 34689.90 - 9972.98 = 24716.92 -> 24716; month 2059.66. Surcharge
      // min(1359.38, 11.9 % x 7173 = 853.587 -> 853.58) / 12 = 71.13; church 185.369 -> 185.36.
      {"June 2023 West", 123, 6, false, "1,3", 8125, 2059.66, 71.13, 185.36},
      // July 2023 East, 8125, extra rate 1.6, care 1.7 %: P = 85200 x 0.093 = 7923.60; K =
      // 59850 x (0.078 + 0.017) = 5685.75; V = ceil(13609.35) = 13610; z = 82624; T =
      // 34702.08 - 9972.98 = 24729.10 -> 24729; 2060.75. Surcharge min(1360.09, 11.9 % x 7186
      // = 855.13) / 12 = 71.26; church 185.4675 -> 185.46.
      {"July 2023 East", 123, 7, true, "1,6", 8125, 2060.75, 71.26, 185.46},
      // January 2022 West, 8000, extra rate 1.3: W = 96000 (miners' 103800); P = cut(84600 x
      // 0.88 = 74448 x 0.093 = 6923.664) = 6923.66; K = 58050 x 0.09175 = 5326.0875 ->
      // 5326.08; V = ceil(12249.74) = 12250; z = 96000 - 1000 - 36 - 12250 = 82714; T =
      // 34739.88 - 9267.53 = 25472.35 -> 25472; 2122.66. Surcharge min(1400.96, 11.9 % x
      // (25472 - 16956) = 1013.404 -> 1013.40) / 12 = 84.45; church 191.0394 -> 191.03.
      {"January 2022 West", 122, 1, false, "1,3", 8000, 2122.66, 84.45, 191.03},
      // 2010 East, 7000: W = 84000 (miners' 68400); P = 55800 x 0.40 = 22320 x 0.0995 =
      // 2220.84; K = 45000 x (0.076 + 0.00975) = 3858.75; V = ceil(6079.59) = 6080; z =
      // 84000 - 920 - 36 - 6080 = 76964; T = 32324.88 - 8172 = 24152.88 -> 24152; 2012.66.
      // Surcharge min(1328.36, 20 % x 23180) / 12 = 110.69; church 181.1394 -> 181.13.
      {"2010 East", 110, 1, true, "0", 7000, 2012.66, 110.69, 181.13},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Rechenumgebung u;
    Knappschaft(u, f.jahr, f.monat, f.ost, f.zusatz);
    u.Brutto(f.brutto);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.lst));
    EXPECT_EQ(InCent(u.lohn.SoliMonat), InCent(f.soli));
    EXPECT_EQ(InCent(u.lohn.KiStMonat), InCent(f.kist));
  }
}

// The borders of June 2023 West, extra rate 1.3, K = 5491.23:
//   7299.99: W = 87599.88, P = cut(8146.78884) = 8146.78, V = ceil(13638.01) = 13639,
//     z = Int(87599.88 - 1266 - 13639) = 72694; T = 30531.48 - 9972.98 = 20558.50 -> 20558.
//   7300.00 and 7300.01: P = 8146.80, V = 13639, z = 72695; T = 30531.90 - 9972.98 =
//     20558.92 -> 20558; each month 1713.16.
//   8950.00 (the miners' ceiling) and 8950.01: P stays 8146.80 (107400 x 0.093 = 9988.20
//     under the miners' ceiling would give V = 15480 and 2341.75), V = 13639, z = Int(107400
//     - 1266 - 13639) = 92495 in both; T = 38847.90 - 9972.98 = 28874.92 -> 28874; 2406.16.
TEST(KnappschaftLohnsteuerTest, BordersOfBothCeilings) {
  struct Fall {
    int16_t ganze, hundertstel;
    double lst;
  };
  const Fall faelle[] = {
      {7299, 99, 1713.16}, {7300, 0, 1713.16}, {7300, 1, 1713.16}, {8950, 0, 2406.16}, {8950, 1, 2406.16},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.ganze << "," << f.hundertstel);
    testing::Rechenumgebung u;
    Knappschaft(u, 123, 6, false, "1,3");
    u.Brutto(f.ganze, f.hundertstel);
    Neuberechnung(u.k);
    EXPECT_EQ(InCent(u.lohn.LStMonat), InCent(f.lst));
  }
}

// A one-off payment lifts the annual wage across the general ceiling: June 2023 West, 7000 a
// month, 10000 once, extra rate 1.3. Without it W = 84000: P = 7812.00, V = ceil(13303.23) =
// 13304, z = 69430, T = 29160.60 - 9972.98 -> 19187. With it W = 94000: P = 87600 x 0.093 =
// 8146.80 (94000 x 0.093 = 8742.00 under the miners' ceiling), V = 13639, z = 79095, T =
// 33219.90 - 9972.98 -> 23246. Wage tax 23246 - 19187 = 4059.00; the measure 23246 is above
// 17543: surcharge cut(5.5 % x 4059) = 223.24; church 9 % = 365.31.
TEST(KnappschaftLohnsteuerTest, OneOffPaymentAcrossTheGeneralCeiling) {
  testing::Rechenumgebung u;
  Knappschaft(u, 123, 6, false, "1,3");
  u.rs.EZBetrag = support::Euro(10000);
  u.Brutto(7000);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.EinmalSteuer), InCent(4059.00));
  EXPECT_EQ(InCent(u.lohn.EinmalSoli), InCent(223.24));
  EXPECT_EQ(InCent(u.lohn.EinmalKiSt), InCent(365.31));
}

}  // namespace
}  // namespace tarvex::core
