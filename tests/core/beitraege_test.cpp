#include "core/tarif/beitraege.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>

#include "platform/numeric/exact_decimal.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Euro;

TEST(ANBeitragsanteilTest, HalfContributionRoundedOnceToCents) {
  struct Case {
    const char* name;
    Currency entgelt;
    float grenze;
    float satz;
    double expected;
  };
  const Case cases[] = {
      // 4000 x 14.6 / 200 = 292.
      {"below the ceiling", Euro(4000), 4987.5f, 14.6f, 292},
      // 4987.5 x 14.6 / 200 = 364.0875.
      {"above the ceiling", Euro(6000), 4987.5f, 14.6f, 364.09},
      {"pay equal to the ceiling", Euro(4987.5), 4987.5f, 14.6f, 364.09},
      // 1234.5 x 2 / 200 = 12.345: half a cent rounds up.
      {"half a cent rounds up", Euro(1234.5), 4987.5f, 2, 12.35},
      // -12.345: Int(-1234.5 + 0.5) / 100 = -12.34, returned without its sign.
      {"negative rate rounds towards zero at half a cent", Euro(1234.5), 4987.5f, -2, 12.34},
      {"rate 0", Euro(1234.5), 4987.5f, 0, 0},
      // 1800.9 x 1.1 / 200 = 9.90495: rounded once to 9.90 (cut to four decimals first it
      // would become 9.9050 and then 9.91).
      {"no rounding to four decimals first", Euro(1800.9), 5000, 1.1f, 9.90},
      // The single 2.35 is 2.3499999 in binary; as the rate it shows, 20 x 2.35 / 200 = 0.235.
      {"rate as the decimal it shows (below)", Euro(20), 5000, 2.35f, 0.24},
      // -15.9 is -15.9000006 in binary; as shown, 10 x -15.9 / 200 = -0.795, rounded -0.79.
      {"rate as the decimal it shows (above)", Euro(10), 5000, -15.9f, 0.79},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ANBeitragsanteil(c.entgelt, c.grenze, c.satz), c.expected) << c.name;
  }
}

// The contribution on the exact decimals, written out: min(pay, ceiling as shown) x rate as
// shown x faktor / 10^stellen, half a cent added and floored to cents, without the sign.
double Referenz(Currency entgelt, float grenze, float satz, int faktor, int stellen) {
  using platform::ExactDecimal;
  if (satz == 0) return 0;
  const ExactDecimal lohn = ExactDecimal::FromCurrency(entgelt);
  const ExactDecimal obergrenze = ExactDecimal::FromSingle(grenze);
  const ExactDecimal basis = lohn < obergrenze ? lohn : obergrenze;
  const ExactDecimal betrag =
      (basis * ExactDecimal::FromSingle(satz) * ExactDecimal::FromInt(faktor)).DivPow10(stellen);
  const ExactDecimal cent = (betrag + ExactDecimal::Parse("0.005")).Floor(2);
  return (satz < 0 ? -cent : cent).ToDouble();
}

// The figure's bits, or the error a number out of range raises.
template <typename F>
std::string Ergebnis(F rechnung) {
  try {
    return std::to_string(std::bit_cast<uint64_t>(rechnung()));
  } catch (const std::exception& fehler) {
    return fehler.what();
  }
}

// Pays from cents to millions, ceilings and rates of every size and sign, and pays at the
// ceiling: every half and full contribution equals the exact decimals' figure.
TEST(ANBeitragsanteilTest, EqualToTheExactDecimalsOverManyValues) {
  std::mt19937_64 zufall(4987);
  auto cent = [&](uint64_t bis) { return static_cast<double>(zufall() % bis) / 100; };
  for (int i = 0; i < 100000; ++i) {
    const float grenze = i % 7 == 0 ? static_cast<float>(cent(100000000)) * 1000 : static_cast<float>(cent(1000000));
    const Currency entgelt = i % 5 == 0 ? Currency::FromSingle(grenze) : Euro(cent(1000000000));
    float satz = static_cast<float>(cent(3000)) * (i % 3 == 0 ? -1.0f : 1.0f);
    if (i % 11 == 0) satz = std::bit_cast<float>(static_cast<uint32_t>(zufall()));
    if (!std::isfinite(satz)) continue;
    ASSERT_EQ(Ergebnis([&] { return ANBeitragsanteil(entgelt, grenze, satz); }),
              Ergebnis([&] { return Referenz(entgelt, grenze, satz, 5, 3); }))
        << entgelt.Raw() << " " << grenze << " " << satz;
    ASSERT_EQ(Ergebnis([&] { return VollerBeitrag(entgelt, grenze, satz); }),
              Ergebnis([&] { return Referenz(entgelt, grenze, satz, 1, 2); }))
        << entgelt.Raw() << " " << grenze << " " << satz;
  }
}

// The premiums of a voluntarily or privately insured employee at the health ceiling.
// The subsidies are the employer's shares of a compulsory member, base x rate / 200 rounded
// half up to cents. Mode 3 ("norm.") charges the member's whole health contribution on the
// whole rate, base x rate / 100 rounded once (the employee bears what the subsidy leaves);
// modes 1 and 2 round the doubled employee half up to whole units (Int(2h + 0.99)), mode 2
// also the employer's. Care in every computed mode: the whole contribution on the care rate
// with the employee's surcharge or reduction, rounded once.
TEST(KVPVMaxbeitraegeTest, PremiumsByModeAndYear) {
  constexpr float kUnveraendert = -1;
  struct Case {
    const char* name;
    int16_t jahr;
    float grenzeKV, grenzePV;
    float kv, zusatz;
    int16_t sonderBis2014, sonderAbJuli2005;
    float pv;
    int16_t feiertag, zuschlagPflicht, kinderlosAb2005;
    float zuAbschlag;
    int16_t modus;
    float kvBeitrag, kvZuschuss, pvBeitrag, pvZuschuss;
  };
  // 2019: ceiling 4537.5, health 14.6 + extra 0.9 = 15.5 on both sides:
  //   half 4537.5 x 15.5 / 200 = 351.65625 -> 351.66 (doubled 703.32, modes 1 and 2);
  //   whole 4537.5 x 15.5 / 100 = 703.3125 -> 703.31 (mode 3), the employee 351.65.
  // Care 3.05, childless +0.25: subsidy 4537.5 x 3.05 / 200 = 69.196875 -> 69.20;
  //   whole 4537.5 x 3.3 / 100 = 149.7375 -> 149.74.
  const Case cases[] = {
      {"mode 0 writes nothing", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 0, kUnveraendert,
       kUnveraendert, kUnveraendert, kUnveraendert},
      {"mode 1: total rounded up, subsidy exact", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 1,
       704, 351.66f, 149.74f, 69.20f},
      // Subsidy Int(703.32 + 0.99) / 2 = 352.
      {"mode 2: subsidy half of the rounded total", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 2,
       704, 352, 149.74f, 69.20f},
      {"mode 3: exact amounts", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 3, 703.31f, 351.66f,
       149.74f, 69.20f},
      {"mode 5 writes only care", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 5, kUnveraendert,
       kUnveraendert, 149.74f, 69.20f},
      {"mode -1 writes only care", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, -1, kUnveraendert,
       kUnveraendert, 149.74f, 69.20f},
      // Half 4987.5 x 14.6 / 200 = 364.09: doubled 728.18 becomes 729; mode 2 subsidy 364.5.
      // Care 2.55: subsidy 63.590625 -> 63.59, whole 127.18125 -> 127.18.
      {"doubled half 728.18 rounds up (mode 1)", 118, 4987.5f, 4987.5f, 14.6f, 0, 0, 1, 2.55f, 1, 0, 1, 0.25f, 1, 729,
       364.09f, 127.18f, 63.59f},
      {"doubled half 728.18 rounds up (mode 2)", 118, 4987.5f, 4987.5f, 14.6f, 0, 0, 1, 2.55f, 1, 0, 1, 0.25f, 2, 729,
       364.5f, 127.18f, 63.59f},
      // Half 5000 x 14.56 / 200 = 364: doubled 728 stays. Care 5000 x 2.55 / 200 = 63.75.
      {"doubled half 728.00 stays (mode 2)", 118, 5000, 5000, 14.56f, 0, 0, 1, 2.55f, 1, 0, 1, 0.25f, 2, 728, 364,
       127.5f, 63.75f},
      // 2014: employer 14.6: 4050 x 14.6 / 200 = 295.65; the member's whole rate 14.6 + 0.9
      // special contribution, no extra rate: 4050 x 15.5 / 100 = 627.75 (twice the half
      // 313.875 -> 313.88 would be 627.76; mode 1 rounds that up to 628). Care 2.05 + 0.25:
      // 4050 x 2.3 / 100 = 93.15; subsidy 4050 x 2.05 / 200 = 41.5125 -> 41.51.
      {"2014 special contribution on the employee side", 114, 4050, 4050, 14.6f, 0.9f, 1, 1, 2.05f, 1, 1, 1, 0.25f, 3,
       627.75f, 295.65f, 93.15f, 41.51f},
      {"2014 mode 1", 114, 4050, 4050, 14.6f, 0.9f, 1, 1, 2.05f, 1, 1, 1, 0.25f, 1, 628, 295.65f, 93.15f, 41.51f},
      // Before July 2005 no special contribution: subsidy 3487.5 x 14.2 / 200 = 247.6125 ->
      // 247.61; whole 3487.5 x 14.2 / 100 = 495.225 -> 495.23 (twice the half: 495.22).
      // Care 1.7 without surcharge: subsidy 29.64375 -> 29.64; whole 59.2875 -> 59.29.
      {"2004 before the special contribution", 104, 3487.5f, 3487.5f, 14.2f, 0, 1, 0, 1.7f, 1, 0, 0, 0.25f, 3, 495.23f,
       247.61f, 59.29f, 29.64f},
      // 2017: the employee alone pays the extra rate: employer 4350 x 14.6 / 200 = 317.55,
      // whole 4350 x 15.7 / 100 = 682.95 (twice the half 341.475 -> 341.48: 682.96). Care
      // 2.55 with the childless box off: subsidy 55.4625 -> 55.46; whole 110.925 -> 110.93.
      {"2017 extra rate on the employee side only", 117, 4350, 4350, 14.6f, 1.1f, 0, 1, 2.55f, 1, 0, 1, 0.25f, 3,
       682.95f, 317.55f, 110.93f, 55.46f},
      {"health rate 0 gives no health amounts", 119, 4537.5f, 4537.5f, 0, 0.9f, 0, 1, 3.05f, 1, 1, 1, 0.25f, 1, 0, 0,
       149.74f, 69.20f},
      // Saxony: subsidy on 3.05 - 1 = 2.05: 46.509375 -> 46.51; the whole rate stays 3.05:
      // 4537.5 x 3.05 / 100 = 138.39375 -> 138.39, of which the employee bears 91.88.
      {"Saxony split", 119, 4537.5f, 4537.5f, 14.6f, 0.9f, 0, 1, 3.05f, 2, 0, 1, 0.25f, 3, 703.31f, 351.66f, 138.39f,
       46.51f},
      // 1994 without care insurance: health 5700 x 13.4 / 200 = 381.9; every care amount 0,
      // also the employer's, which the Saxony split would otherwise make 5700 / 200.
      {"care rate 0 with the Saxony split", 94, 5700, 5700, 13.4f, 0, 1, 0, 0, 2, 0, 0, 0, 3, 763.8f, 381.9f, 0, 0},
      // July 2023, childless: health 14.6 + 1.6 = 16.2: 4987.5 x 16.2 / 200 = 403.9875
      // -> 403.99, doubled 807.98 -> 808. Care: subsidy 3.4: 84.7875 -> 84.79; whole
      // 3.4 + 0.6 = 4.0: 199.50.
      {"2023 childless", 123, 4987.5f, 4987.5f, 14.6f, 1.6f, 0, 1, 3.4f, 1, 1, 1, 0.6f, 1, 808, 403.99f, 199.5f,
       84.79f},
      // Three children: whole 3.4 - 0.25 = 3.15: 4987.5 x 3.15 / 100 = 157.10625 -> 157.11.
      {"2023 with three children", 123, 4987.5f, 4987.5f, 14.6f, 1.6f, 0, 1, 3.4f, 1, 1, 1, -0.25f, 1, 808, 403.99f,
       157.11f, 84.79f},
      // Care is taken on the care ceiling, health on the health ceiling: care 3000 x 2 / 100
      // = 60 and the subsidy 3000 x 2 / 200 = 30; health 4000 x 14 / 100 = 560, subsidy 280.
      {"care on the care ceiling", 118, 4000, 3000, 14, 0, 0, 1, 2, 1, 0, 1, 0, 3, 560, 280, 60, 30},
      // 2023, an insurer's extra rate 1.3: whole 4987.5 x 15.9 / 100 = 793.0125 -> 793.01;
      // subsidy 4987.5 x 15.9 / 200 = 396.50625 -> 396.51; the employee bears 396.50 (twice
      // the half was 793.02). Care January 2023, 3.05 + childless 0.35: whole 4987.5 x 3.4 / 100
      // = 169.575 -> 169.58; subsidy 4987.5 x 3.05 / 200 = 76.059375 -> 76.06.
      {"2023 at the ceiling, extra rate 1.3", 123, 4987.5f, 4987.5f, 14.6f, 1.3f, 0, 1, 3.05f, 1, 1, 1, 0.35f, 3,
       793.01f, 396.51f, 169.58f, 76.06f},
      // 2015, the first extra rate, the employee's alone (0.9): whole 4125 x 15.5 / 100 =
      // 639.375 -> 639.38 (twice 319.6875 -> 319.69: 639.38, no cent here); subsidy 4125 x 14.6
      // / 200 = 301.125 -> 301.13. Care 2.35 + 0.25: 4125 x 2.6 / 100 = 107.25; subsidy 4125 x
      // 2.35 / 200 = 48.46875 -> 48.47.
      {"2015 first extra rate", 115, 4125, 4125, 14.6f, 0.9f, 0, 1, 2.35f, 1, 1, 1, 0.25f, 3, 639.38f, 301.13f, 107.25f,
       48.47f},
      // July 2005, the first month of the special contribution (0.9 points, the employee's):
      // whole 3525 x (14.2 + 0.9) / 100 = 532.275 -> 532.28 (twice 266.1375 -> 266.14: 532.28);
      // subsidy 3525 x 14.2 / 200 = 250.275 -> 250.28. Care 1.7 + 0.25: 3525 x 1.95 / 100 =
      // 68.7375 -> 68.74 (subsidy 29.9625 -> 29.96, employee share 38.775 -> 38.78: 68.74).
      {"July 2005 special contribution begins", 105, 3525, 3525, 14.2f, 0, 1, 1, 1.7f, 1, 1, 1, 0.25f, 3, 532.28f,
       250.28f, 68.74f, 29.96f},
      // 2000, East ceiling 5325 DM (West 6450), an insurer's rate 13.7: whole 5325 x 13.7 / 100
      // = 729.525 -> 729.53 (twice 364.7625 -> 364.76: 729.52); subsidy 364.76. Care 1.7:
      // whole 90.525 -> 90.53 (twice 45.2625 -> 45.26: 90.52); subsidy 45.26.
      {"2000 East ceiling", 100, 5325, 5325, 13.7f, 0, 1, 0, 1.7f, 1, 0, 0, 0.25f, 3, 729.53f, 364.76f, 90.53f, 45.26f},
  };
  for (const Case& c : cases) {
    Rechenstand rs;
    rs.JahrCode = c.jahr;
    rs.BemGrenzeKV = c.grenzeKV;
    rs.BemGrenzePV = c.grenzePV;
    rs.BeitrSatzKV = c.kv;
    rs.BeitrSatzKVZusatz = c.zusatz;
    rs.KVSonderbeitragBis2014 = c.sonderBis2014;
    rs.KVSonderbeitragAbJuli2005 = c.sonderAbJuli2005;
    rs.BeitrSatzPV = c.pv;
    rs.FeiertagKomp = c.feiertag;
    rs.PVZuschlagPflicht = c.zuschlagPflicht;
    rs.PVKinderlosAb2005 = c.kinderlosAb2005;
    rs.PVZuAbschlag = c.zuAbschlag;
    rs.PrivKVBeitrag = rs.PrivKVZuschuss = rs.PrivPVBeitrag = rs.PrivPVZuschuss = kUnveraendert;

    KVPVMaxbeitraege(rs, c.modus);

    // The members are singles: checked well within a cent.
    EXPECT_NEAR(rs.PrivKVBeitrag, c.kvBeitrag, 1e-4) << c.name;
    EXPECT_NEAR(rs.PrivKVZuschuss, c.kvZuschuss, 1e-4) << c.name;
    EXPECT_NEAR(rs.PrivPVBeitrag, c.pvBeitrag, 1e-4) << c.name;
    EXPECT_NEAR(rs.PrivPVZuschuss, c.pvZuschuss, 1e-4) << c.name;
  }
}

TEST(KammerbeitragTest, FlooredToCentsNeverNegative) {
  struct Case {
    const char* name;
    Currency betrag;
    float grenze;
    float prozent;
    double expected;
  };
  const Case cases[] = {
      // 3000 x 0.14 % = 4.20.
      {"below the cap", Euro(3000), 4837.5f, 0.14f, 4.20},
      // 2999.99 x 0.15 % = 4.499985, floored to 4.49.
      {"floored to cents", Euro(2999.99), 4837.5f, 0.15f, 4.49},
      // 4837.5 x 0.14 % = 6.7725, floored to 6.77 (a single).
      {"above the cap", Euro(6000), 4837.5f, 0.14f, 6.77f},
      {"at the cap", Euro(4837.5), 4837.5f, 0.14f, 6.77f},
      {"negative rate", Euro(3000), 4837.5f, -0.14f, 0},
      {"negative rate above the cap", Euro(6000), 4837.5f, -0.14f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kammerbeitragsanteil(c.betrag, c.grenze, c.prozent), c.expected) << c.name;
  }
}

TEST(PVKinderZuAbschlagTest, AdjustmentByChildrenStep) {
  struct Case {
    int16_t stufe;
    float expected;
  };
  const Case cases[] = {{0, 0.6f}, {1, 0}, {2, 0}, {3, -0.25f}, {4, -0.5f}, {5, -0.75f}, {6, -1.0f}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    // The year and month play no part.
    EXPECT_EQ(PVKinderZuAbschlag(c.stufe, 123, 7), c.expected) << "step " << c.stufe;
    EXPECT_EQ(PVKinderZuAbschlag(c.stufe, 100, 1), c.expected) << "step " << c.stufe;
    EXPECT_EQ(PVKinderZuAbschlag(c.stufe), c.expected) << "step " << c.stufe;
  }
}

TEST(PVANhinweistextTest, NoteFrom2023) {
  struct Case {
    const char* name;
    float zuabschlag;
    int16_t jahr;
    int16_t monat;
    const char* expected;
  };
  const Case cases[] = {
      {"reduction before July 2023", -0.25f, 123, 6, ""},
      {"reduction from July 2023", -0.25f, 123, 7, " PV-AN: -0,25%"},
      {"whole reduction", -1.0f, 123, 12, " PV-AN: -1%"},
      {"surcharge in March 2023", 0.35f, 123, 3, " PV-AN: + 0,35%"},
      {"surcharge from July 2023", 0.6f, 123, 7, " PV-AN: + 0,6%"},
      {"no adjustment", 0, 123, 8, ""},
      {"before 2023", 0.35f, 122, 12, ""},
      // Year codes are clamped: 124 counts as 2023, so a reduction in March shows nothing.
      {"year code above 123 counts as 2023", -0.5f, 124, 3, ""},
      {"year code above 123 from July", -0.5f, 124, 7, " PV-AN: -0,5%"},
  };
  const Rechenstand rs;  // German separators
  for (const Case& c : cases) {
    EXPECT_EQ(PVANhinweistext(rs, c.zuabschlag, c.jahr, c.monat), c.expected) << c.name;
  }
}

TEST(PVANhinweistextTest, NumberInTheUsersLocale) {
  Rechenstand rs;
  rs.separators = {".", ","};
  EXPECT_EQ(PVANhinweistext(rs, 0.35f, 123, 3), " PV-AN: + 0.35%");
}

}  // namespace
}  // namespace tarvex::core
