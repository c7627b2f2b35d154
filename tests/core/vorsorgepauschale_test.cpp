#include "core/tarif/vorsorgepauschale.hpp"

#include <gtest/gtest.h>

#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Cent;

using platform::Currency;
using platform::Variant;

// ---- Up to 2009 ---------------------------------------------------------------------------

struct AltCase {
  const char* name;
  int16_t jahr;
  int16_t jahrCode;  // calculation year (decides the 36-euro steps of 2002-2003)
  int16_t faktor;
  int16_t tabelle;
  float versorgBezug;
  Variant lohn;
  double erwartet;
  Variant lohnDanach;  // empty: the wage comes back unchanged
};

const AltCase kAltCases[] = {
    // 1996, 60000: A = 12000, V = max(6000 - 9600, 0) = 0, D = 12000, M = 2610,
    // H = min(4695, 1305) = 1305, S = 3915 < A; Int(3915 / 54) x 54 = 72 x 54 = 3888.
    {"1996 capped", 96, 96, 1, 0, 0, 60000.0, 3888, {}},
    // 1996, 20000: A = 4000, V = 2800, D = 1200 = M, H = 0, S = 4000; 74 x 54 = 3996.
    {"1996 below maximum", 96, 96, 1, 0, 0, 20000.0, 3996, {}},
    // Special table: min(0.2 x 20000, 2214) = 2214 = 41 x 54.
    {"1996 special table", 96, 96, 1, 1, 0, 20000.0, 2214, {}},
    // 1992, 30000: A = 5400, V = 4000 - 3600 = 400, D = 5000, M = 2340, H = min(1330, 1170),
    // S = 400 + 2340 + 1170 = 3910; 72 x 54 = 3888.
    {"1992 general", 92, 92, 1, 0, 0, 30000.0, 3888, {}},
    // 1993, n = 2, 50000: A = 9000, V = 12000 - 8000 = 4000, D = 5000 <= 5220 = M, H = 0,
    // S = 9000 = A; 166 x 54 = 8964.
    {"1993 joint", 93, 93, 2, 0, 0, 50000.0, 8964, {}},
    {"1999 unknown table", 99, 99, 1, 2, 0, 50000.0, 0, {}},
    // 2002, 20000: V = 3068 - 3200 < 0 -> 0, D = 4000, M = 1334, H = 667, S = 2001;
    // 55 x 36 = 1980 while the calculation year is 2002, else the whole 2001.
    {"2002 in 2002", 102, 102, 1, 0, 0, 20000.0, 1980, {}},
    {"2002 in another year", 102, 110, 1, 0, 0, 20000.0, 2001, {}},
    // 2003 special table, 5000: A = 1000 < 1134; 27 x 36 = 972.
    {"2003 special table", 103, 103, 1, 1, 0, 5000.0, 972, {}},
    // 2004, 20000: A = 4000, V = 0, D = 4000, H = min(1333, 667); Int(0 + 1334 + 667).
    {"2004 capped", 104, 104, 1, 0, 0, 20000.0, 2001, {}},
    // 2004, 14000: A = 2800, V = 3068 - 2240 = 828, D = 1972,
    // H = Int((1972 - 1334) / 2 x 100 + 0.99) / 100 = 319; Int(828 + 1334 + 319) = 2481.
    {"2004 half maximum", 104, 104, 1, 0, 0, 14000.0, 2481, {}},
    // 2004, 12000: A = 2400, V = 1148, D = 1252 <= 1334; Int(1148 + 1252) = 2400.
    {"2004 below maximum", 104, 104, 1, 0, 0, 12000.0, 2400, {}},
    // 2004, n = 2, 20000: V = 6136 - 3200 = 2936, D = 1064 <= 2668; Int(4000).
    {"2004 joint", 104, 104, 2, 0, 0, 20000.0, 4000, {}},
    // 2004, 8000.55 (a single): A = C(1600.11) = 1600.10, V = C(3068 - 1280.088) = 1787.91;
    // A is not above V, so A with its cents.
    {"2004 share with cents", 104, 104, 1, 0, 0, 8000.55f, 1600.1, {}},
    // 10000.125 comes back cut to cents in single precision; A = 2000.02, V = 1467.98,
    // D = 532.04; Int(V + D) = 2000.
    {"2004 wage cut to cents", 104, 104, 1, 0, 0, 10000.125f, 2000, 10000.12f},
    {"2004 special table capped", 104, 104, 1, 1, 0, 20000.0, 1134, {}},
    {"2004 special table", 104, 104, 1, 1, 0, 5000.0, 1000, {}},
    // 2005, 30000: P = 30000 x 0.2 x 0.0975 = 585, L = min(3300, 1500); N = Int(2085.99).
    // Old law: A = 6000, V = 0, H = 667: 2001. The new law wins.
    {"2005 new law", 105, 105, 1, 0, 0, 30000.0, 2085, {}},
    // Special table: no pension part, N = 1500; old law min(6000, 1134) = 1134.
    {"2005 special table", 105, 105, 1, 1, 0, 30000.0, 1500, {}},
    // 2006, 70000 is capped at 63000: P = 63000 x 0.24 x 0.0975 = 1474.2, N = Int(2975.19);
    // the old law (from the uncapped wage) gives 2001.
    {"2006 pension cap", 106, 106, 1, 0, 0, 70000.0, 2975, 63000.0},
    // 2007 with pension payments: the caller passes the wage after the allowance and the age
    // relief, nothing is added: P = 30000 x 0.28 = 8400 x 0.0995 = 835.80, N = Ceil(2335.80)
    // = 2336; old law 2001; the wage stays.
    {"2007 pension payments", 107, 107, 1, 0, 100, 30000.0, 2336, {}},
    // 2008, 8000: old law A = 1600 <= V = 1788 gives 1600; N = Int(880 + 254.72 + 0.99) = 1135.
    {"2008 old law wins", 108, 108, 1, 0, 0, 8000.0, 1600, {}},
    // 2009, 30000: P = 30000 x 0.36 x 0.0995 = 1074.6, N = Int(2575.59) = 2575.
    {"2009 new law", 109, 109, 1, 0, 0, 30000.0, 2575, {}},
    // 2009, n = 2: old law A = 6000, V = 6136 - 4800 = 1336, D = 4664 > 2668,
    // H = (4664 - 2668) / 2 = 998; 1336 + 2668 + 998 = 5002; N = Int(3000 + 1074.6 + 0.99).
    {"2009 joint old law", 109, 109, 2, 0, 0, 30000.0, 5002, {}},
    // Year codes outside 92..123 are taken as the nearest year.
    {"before 1992 as 1992", 91, 92, 1, 0, 0, 30000.0, 3888, {}},
    // From 2006 in exact decimals: the pension part is cut to cents twice, every amount is
    // rounded up to whole euros exactly, the old law's halved rest first up to cents.
    // January 2006, class I, gross 1150: W = (1150 + 0.0067) x 12 = 13800.0804.
    // Old law: A = 2760.01608, V = 3068 - 2208.012864 = 859.987136, D = 1900.028944,
    // H = 566.028944 / 2 = 283.014472 -> 283.02; 859.987136 + 1334 + 283.02 = 2477.007136
    // -> Ceil 2478 (the binary Int(x + 0.99) gave 2477). New law: 13800.0804 x 0.24 =
    // 3312.019296 -> 3312.01, x 0.0975 = 322.920975 -> 322.92; L = min(1518.008844, 1500);
    // Ceil(1822.92) = 1823. The old law wins.
    {"2006 old law rounded up exactly", 106, 106, 1, 0, 0, Cent(1380008) + Currency::FromRaw(4), 2478, {}},
    // January 2007, class II, gross 4400: W = 52800.0804. New law: 52800.0804 x 0.28 =
    // 14784.022512 -> 14784.02, x 0.0995 = 1471.00999 -> 1471.00; Ceil(1500 + 1471.00) = 2971
    // (the binary Int(2971.00999 + 0.99) gave 2972). Old law: V = 0, H = 667 -> 2001.
    {"2007 new law whole", 107, 107, 1, 0, 0, Cent(5280008) + Currency::FromRaw(4), 2971, {}},
    // 2008, 14000.01: old law A = 2800.002 -> 2800.00, V = 3068 - 2240.0016 = 827.9984 ->
    // 827.99, D = 1972.01, H = 638.01 / 2 = 319.005 -> 319.01; 2481.00 -> 2481. New law:
    // 14000.01 x 0.32 = 4480.0032 -> 4480.00, x 0.0995 = 445.76; Ceil(1500 + 445.76) = 1946.
    {"2008 old law cut down", 108, 108, 1, 0, 0, Cent(1400001), 2481, {}},
    // 2009, 75000 capped at 64800 (written back as currency): 64800 x 0.36 = 23328,
    // x 0.0995 = 2321.136 -> 2321.13; Ceil(1500 + 2321.13) = 3822.
    {"2009 pension cap exact", 109, 109, 1, 0, 0, Cent(7500000), 3822, Cent(6480000)},
};

TEST(VorsorgepauschaleTest, UpTo2009) {
  for (const AltCase& c : kAltCases) {
    Rechenstand rs;
    rs.JahrCode = c.jahrCode;
    rs.VersorgBezug = c.versorgBezug;
    const VorsorgepauschaleErgebnis r = Vorsorgepauschalerechnen(rs, c.faktor, c.lohn, c.tabelle, c.jahr);
    EXPECT_NEAR(r.betrag, c.erwartet, 1e-9) << c.name;
    EXPECT_EQ(r.jahreslohn, c.lohnDanach.IsEmpty() ? c.lohn : c.lohnDanach) << c.name;
  }
}

// 2008 and 2009 cut the old law's 20 % amount and its pre-deduction (and the minimum lump)
// to cents before they are compared and summed; 2006 and 2007 keep every digit. Class I,
// n = 1, wages of twelve cent months: A = cut(0.2 W), V = cut(3068 - 0.16 W), D = A - V, H =
// (D - 1334) / 2 rounded up to cents; old law V + 1334 + H cut to whole euros. The new law
// (pension part plus 11 %) stays below it here (1822 to 1824).
TEST(VorsorgepauschaleTest, Years2008And2009CutTheOldLawToCents) {
  struct Fall {
    const char* name;
    int64_t monatCent;
    double erwartet;
  };
  const Fall faelle[] = {
      // 12492.00: A = 2498.40, V = 1069.28, D = 1429.12, H = 47.56; 2450.84 -> 2450.
      {"1041.00", 104100, 2450},
      // 12499.44: A = 2499.888 -> 2499.88, V = 1068.0896 -> 1068.08, D = 1431.80, H = 48.90;
      // 2450.98 -> 2450.
      {"1041.62", 104162, 2450},
      // 12499.56: A = 2499.912 -> 2499.91, V = 1068.0704 -> 1068.07, D = 1431.84, H = 48.92;
      // 2450.99 -> 2450 (uncut: V 1068.0704 + 1334 + 48.93 = 2451.0004 -> 2451).
      {"1041.63", 104163, 2450},
      // 12499.68: A = 2499.936 -> 2499.93, V = 1068.0512 -> 1068.05, D = 1431.88, H = 48.94;
      // 2450.99 -> 2450 (uncut 2451.0012).
      {"1041.64", 104164, 2450},
      // 12503.88: A = 2500.776 -> 2500.77, V = 1067.3792 -> 1067.37, D = 1433.40, H = 49.70;
      // 2451.07 -> 2451.
      {"1041.99", 104199, 2451},
      // 12349.56: A = 2469.912 -> 2469.91, V = 1092.0704 -> 1092.07, D = 1377.84, H = 21.92;
      // 2447.99 -> 2447 (uncut 2448.0004).
      {"1029.13", 102913, 2447},
      // 12349.80: A = 2469.96, V = 1092.032 -> 1092.03, D = 1377.93, H = 21.965 -> 21.97;
      // 2448.00 -> 2448.
      {"1029.15", 102915, 2448},
  };
  for (const int16_t jahr : {int16_t{108}, int16_t{109}}) {
    for (const Fall& f : faelle) {
      Rechenstand rs;
      rs.JahrCode = jahr;
      const Variant lohn = Currency::FromRaw(f.monatCent * 100 * 12);
      EXPECT_NEAR(Vorsorgepauschalerechnen(rs, 1, lohn, 0, jahr).betrag, f.erwartet, 1e-9) << jahr << " " << f.name;
    }
  }
  // 2007 keeps every digit: 12499.56 gives 2451.0004 -> 2451.
  Rechenstand rs;
  rs.JahrCode = 107;
  EXPECT_NEAR(Vorsorgepauschalerechnen(rs, 1, Currency::FromRaw(104163 * 100 * 12), 0, 107).betrag, 2451, 1e-9);
}

// ---- From 2010 ----------------------------------------------------------------------------

struct Versicherung {
  float zusatzsatz = 0;  // BeitrSatzKVZusatz
  int16_t sachsen = 0;   // FeiertagKomp 2
  int16_t kinderlos = 0;
  int16_t privat = 0;
  double praemie = 0;  // monthly private premium
  float zuschuss = 0;  // employer's monthly subsidy to it
};

struct NeuCase {
  const char* name;
  int16_t jahr;
  int16_t monat;
  int16_t klasse;
  int16_t faktor;
  int16_t tabelle;
  float bemGrenzeRV;
  Versicherung v;
  Variant lohn;
  double erwartet;
  Variant lohnDanach;  // empty: unchanged
};

// Each part is cut to cents, the two sums rounded up to whole euros:
//   P = cut(cut(W x share) x rate), L = min(cut(0.12 x W), 1900 or 3000),
//   K = cut(min(W, health cap) x rates); result max(ceil(L + P), ceil(P + K)).
const NeuCase kNeuCases[] = {
    // 2010, 40000: P = 16000 x 0.0995 = 1592.00, K = 40000 x (0.076 + 0.00975) = 3430.00,
    // L = 1900; max(3492, 5022).
    {"2010 health part", 110, 1, 1, 1, 0, 5500, {}, Cent(4000000), 5022, {}},
    // 2010, 10000: P = 398.00, K = 857.50, L = 1200.00; max(1598, 1256).
    {"2010 minimum lump", 110, 1, 1, 1, 0, 5500, {}, Cent(1000000), 1598, {}},
    // 2010, 80000 capped at 12 x 5500 = 66000: P = 26400 x 0.0995 = 2626.80,
    // K = 45000 x 0.08575 = 3858.75 (health cap, from the wage as passed); ceil(6485.55).
    {"2010 pension cap", 110, 1, 1, 1, 0, 5500, {}, Cent(8000000), 6486, Cent(6600000)},
    // Special table: no pension part, no cap; max(1900, ceil(3858.75)).
    {"2010 special table", 110, 1, 1, 1, 1, 5500, {}, Cent(8000000), 3859, {}},
    // 2010, n = 2 in class IV: L = 2400 below the 3000 cap, P = 796.00, K = 1715.00;
    // max(3196, 2511). With n = 1: L = 1900, 2696.
    {"2010 joint cap by factor", 110, 1, 4, 2, 0, 5500, {}, Cent(2000000), 3196, {}},
    {"2010 single cap", 110, 1, 4, 1, 0, 5500, {}, Cent(2000000), 2696, {}},
    // 2011 the factor no longer raises the cap, only class III does: P = 8800 x 0.0995 =
    // 875.60, K = 20000 x 0.08875 = 1775.00; L = 1900 gives 2776, L = 2400 gives 3276.
    {"2011 factor 2 outside class III", 111, 1, 1, 2, 0, 5500, {}, Cent(2000000), 2776, {}},
    {"2011 class III", 111, 1, 3, 2, 0, 5500, {}, Cent(2000000), 3276, {}},
    // 2012, class III, 30000: L = 3600 -> 3000, P = 14400 x 0.098 = 1411.20,
    // K = 30000 x 0.08875 = 2662.50; max(4412, 4074).
    {"2012 class III", 112, 1, 3, 2, 0, 5600, {}, Cent(3000000), 4412, {}},
    {"2012 class I", 112, 1, 1, 1, 0, 5600, {}, Cent(3000000), 4074, {}},
    // 2013 private: K = 12 x 500 = 6000 without subsidy; P = 20800 x 0.0945 = 1965.60.
    {"2013 private without subsidy", 113, 1, 1, 1, 0, 5800, {0, 1, 0, 1, 500, 0}, Cent(4000000), 7966, {}},
    // With a subsidy: K = 6000 - 40000 x (0.01025 + 0.07) = 2790.00; ceil(4755.60).
    {"2013 private with subsidy", 113, 1, 1, 1, 0, 5800, {0, 1, 0, 1, 500, 250}, Cent(4000000), 4756, {}},
    // Saxony: employer care 0.00525: K = 6000 - 3010 = 2990.00; ceil(4955.60).
    {"2013 private Saxony", 113, 1, 1, 1, 0, 5800, {0, 2, 0, 1, 500, 250}, Cent(4000000), 4956, {}},
    // Class VI privately insured has no health part: max(ceil(3865.60), ceil(1965.60)).
    {"2013 private class VI", 113, 1, 6, 1, 0, 5800, {0, 1, 0, 1, 500, 250}, Cent(4000000), 3866, {}},
    // 2015, extra rate 0.9, childless, 34567.89: P = cut(cut(20740.734) x 0.0935) =
    // cut(1939.258255) = 1939.25; K = cut(34567.89 x (0.079 + 0.01175 + 0.0025)) =
    // cut(3223.4557425) = 3223.45; ceil(5162.70).
    {"2015 cents", 115, 1, 1, 1, 0, 6050, {0.9f, 1, 1, 0, 0, 0}, Cent(3456789), 5163, {}},
    // 2015, 30003.42: P = cut(18002.05 x 0.0935) = 1683.19, K = cut(2722.810365) = 2722.81;
    // the cut parts add to 4406.00 exactly (uncut 4406.0022 would give 4407).
    {"2015 parts cut before the sum", 115, 1, 1, 1, 0, 6050, {0.9f, 1, 0, 0, 0, 0}, Cent(3000342), 4406, {}},
    {"2015 no wage", 115, 1, 1, 1, 0, 6050, {0.9f, 1, 0, 0, 0, 0}, Cent(0), 0, {}},
    // 2019, half the extra rate: K = 40000 x (0.0045 + 0.07 + 0.01525) = 3590.00,
    // P = 30400 x 0.093 = 2827.20; ceil(6417.20).
    {"2019 half extra rate", 119, 1, 1, 1, 0, 6700, {0.9f, 1, 0, 0, 0, 0}, Cent(4000000), 6418, {}},
    // 2023, extra rate 1.6, childless, 70000: Wk = 59850, P = 70000 x 0.093 = 6510.00.
    // June: K = 59850 x (0.078 + 0.01525 + 0.0035) = 5790.48; ceil(12300.48).
    // July: K = 59850 x (0.078 + 0.017 + 0.006) = 6044.85; ceil(12554.85).
    // July, Saxony: K = 59850 x (0.078 + 0.022 + 0.006) = 6344.10; ceil(12854.10).
    {"2023 June", 123, 6, 1, 1, 0, 7300, {1.6f, 1, 1, 0, 0, 0}, Cent(7000000), 12301, {}},
    {"2023 July", 123, 7, 1, 1, 0, 7300, {1.6f, 1, 1, 0, 0, 0}, Cent(7000000), 12555, {}},
    {"2023 July Saxony", 123, 7, 1, 1, 0, 7300, {1.6f, 2, 1, 0, 0, 0}, Cent(7000000), 12855, {}},
    {"after 2023 as 2023", 130, 7, 1, 1, 0, 7300, {1.6f, 1, 1, 0, 0, 0}, Cent(7000000), 12555, {}},
    // A wage held as a single computes alike and is capped as a single.
    {"2010 single wage", 110, 1, 1, 1, 0, 5500, {}, 40000.0f, 5022, {}},
    {"2010 single wage capped", 110, 1, 1, 1, 0, 5500, {}, 80000.0f, 6486, 66000.0f},
};

Rechenstand StandFuer(const NeuCase& c) {
  Rechenstand rs;
  rs.JahrCode = c.jahr;
  rs.RechenMonat = c.monat;
  rs.LStKlasse = c.klasse;
  rs.BemGrenzeRV = c.bemGrenzeRV;
  rs.BeitrSatzKVZusatz = c.v.zusatzsatz;
  rs.FeiertagKomp = c.v.sachsen;
  rs.PVKinderlosZuschlag = c.v.kinderlos;
  rs.PrivKVAktiv = c.v.privat;
  rs.PrivKVPVBeitrag = c.v.praemie;
  rs.PrivKVZuschuss = c.v.zuschuss;
  return rs;
}

TEST(VorsorgepauschaleTest, From2010Exact) {
  for (const NeuCase& c : kNeuCases) {
    const Rechenstand rs = StandFuer(c);
    const VorsorgepauschaleErgebnis r = Vorsorgepauschalerechnen(rs, c.faktor, c.lohn, c.tabelle, c.jahr);
    EXPECT_EQ(r.betrag, c.erwartet) << c.name;
    EXPECT_EQ(r.jahreslohn, c.lohnDanach.IsEmpty() ? c.lohn : c.lohnDanach) << c.name;
  }
}

// ---- The second component -----------------------------------------------------------------

TEST(VorsorgepauschaleTest, SecondComponent) {
  Rechenstand rs;
  rs.FeiertagKomp = 1;
  rs.PVKinderlosZuschlag = 1;
  rs.BeitrSatzKVZusatz = 1.6f;
  const Variant lohn = Cent(7000000);

  // Before 2005 there is none.
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, 30000.0, 0, 104), 0);
  // 2005 old law, 30000: A = 6000, V = 0, H = min(2333, 667); Int(2001 + 0.99).
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, 30000.0, 0, 105), 2001);
  // 2006 special table, 4000: A = 800 below 1134; Int(800.0 + 0.99) = 800.
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, 4000.0, 1, 106), 800);
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, 30000.0, 2, 107), 0);
  // 14000.01: old-law amount 2481.0084 (see "2008 old law cut down"), rounded up to whole
  // euros in 2006, cut down from 2007.
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, Cent(1400001), 0, 106), 2482);
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, Cent(1400001), 0, 107), 2481);
  // 2023: the health cap 59850 with the month's rates (see the table above).
  rs.RechenMonat = 6;
  EXPECT_DOUBLE_EQ(VorsorgeteilKVPV(rs, 1, lohn, 0, 123), 5790.48);
  rs.RechenMonat = 7;
  EXPECT_DOUBLE_EQ(VorsorgeteilKVPV(rs, 1, lohn, 0, 123), 6044.85);
  // Privately insured without any subsidy: the full annual premium, in every class but VI.
  rs.PrivKVAktiv = 1;
  rs.PrivKVPVBeitrag = 612.34;
  rs.LStKlasse = 1;
  EXPECT_DOUBLE_EQ(VorsorgeteilKVPV(rs, 1, lohn, 0, 123), 7348.08);
  rs.LStKlasse = 6;
  EXPECT_EQ(VorsorgeteilKVPV(rs, 1, lohn, 0, 123), 0);
}

}  // namespace
}  // namespace tarvex::core
