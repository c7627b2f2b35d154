#include "core/tarif/vorsorgepauschale.hpp"

#include <gtest/gtest.h>

#include "core/tarif/jahr_setzen.hpp"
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

// ---- From 2010: the miners' scheme ----------------------------------------------------------

// A member of the miners' scheme in the year and area, the year's tables filled: the
// contribution ceiling BemGrenzeRV is the miners' one; statutory health insurance, normal
// care split, not childless, no extra health rate.
Rechenstand KnappschaftFuer(int16_t jahr, int16_t ost) {
  Rechenstand rs;
  rs.RechenMonat = 1;
  rs.LStKlasse = 1;
  rs.FeiertagKomp = 1;
  rs.KnappschaftVersichert = 1;
  rs.BBGGebietRV = ost;
  SVTabellenfuellen(rs);
  Berechnungsjahrsetzen(rs, jahr);
  return rs;
}

// The pension part takes the wage only up to the general pension ceiling of the year and
// area (§ 39b Abs. 2 Satz 5 Nr. 3 Buchst. a EStG), not up to the miners' one, which is a
// contribution ceiling only. Annual wage 120000, above every miners' ceiling:
//   P = cut(cut(12 x general ceiling x share) x rate), K = cut(health cap x (health + care));
//   result ceil(P + K) (the minimum lump 1900 + P is smaller); the wage comes back capped at
//   12 x the general ceiling. The miners' ceiling would give the figure in brackets.
// Monthly ceilings general / miners' (West; East): 2010 5500/6800; 4650/5700, 2011
// 5500/6750; 4800/5900, 2012 5600/6900; 4800/5900, 2013 5800/7100; 4900/6050, 2014
// 5950/7300; 5000/6150, 2015 6050/7450; 5200/6350, 2016 6200/7650; 5400/6650, 2017
// 6350/7850; 5700/7000, 2018 6500/8000; 5800/7150, 2019 6700/8200; 6150/7600, 2020
// 6900/8450; 6450/7900, 2021 7100/8700; 6700/8250, 2022 7050/8650; 6750/8350, 2023
// 7300/8950; 7100/8700.
// Health and care (cap x rate): 2010 45000 x 0.08575 = 3858.75; 2011 44550 x 0.08875 =
// 3953.8125; 2012 45900 x 0.08875 = 4073.625; 2013 47250 x 0.08925 = 4217.0625; 2014 48600 x
// 0.08925 = 4337.55; 2015 49500 x 0.08175 = 4046.625; 2016 50850 x 0.08175 = 4156.9875; 2017
// 52200 x 0.08275 = 4319.55; 2018 53100 x 0.08275 = 4394.025; 2019 54450 x 0.08525 =
// 4641.8625; 2020 56250 x 0.08525 = 4795.3125; 2021 and 2022 58050 x 0.08525 = 4948.7625;
// 2023 59850 x 0.08525 = 5102.2125; each cut to cents.
TEST(VorsorgepauschaleTest, MinersPensionPartStopsAtTheGeneralCeiling) {
  struct Fall {
    int16_t jahr, ost;
    double erwartet;
    Variant lohnDanach;
  };
  const Fall faelle[] = {
      // 66000 x 0.40 = 26400 x 0.0995 = 2626.80; + 3858.75 = 6485.55 -> 6486 (7107).
      {110, 0, 6486, Cent(6600000)},
      // 55800 x 0.40 = 22320 x 0.0995 = 2220.84; + 3858.75 = 6079.59 -> 6080 (6582).
      {110, 1, 6080, Cent(5580000)},
      // 66000 x 0.44 = 29040 x 0.0995 = 2889.48; + 3953.81 = 6843.29 -> 6844 (7500).
      {111, 0, 6844, Cent(6600000)},
      // 57600 x 0.44 = 25344 x 0.0995 = 2521.728 -> 2521.72; + 3953.81 -> 6476 (7054).
      {111, 1, 6476, Cent(5760000)},
      // 67200 x 0.48 = 32256 x 0.098 = 3161.088 -> 3161.08; + 4073.62 -> 7235 (7969).
      {112, 0, 7235, Cent(6720000)},
      // 57600 x 0.48 = 27648 x 0.098 = 2709.504 -> 2709.50; + 4073.62 -> 6784 (7405).
      {112, 1, 6784, Cent(5760000)},
      // 69600 x 0.52 = 36192 x 0.0945 = 3420.144 -> 3420.14; + 4217.06 -> 7638 (8404).
      {113, 0, 7638, Cent(6960000)},
      // 58800 x 0.52 = 30576 x 0.0945 = 2889.432 -> 2889.43; + 4217.06 -> 7107 (7785).
      {113, 1, 7107, Cent(5880000)},
      // 71400 x 0.56 = 39984 x 0.0945 = 3778.488 -> 3778.48; + 4337.55 -> 8117 (8974).
      {114, 0, 8117, Cent(7140000)},
      // 60000 x 0.56 = 33600 x 0.0945 = 3175.20; + 4337.55 -> 7513 (8244).
      {114, 1, 7513, Cent(6000000)},
      // 72600 x 0.60 = 43560 x 0.0935 = 4072.86; + 4046.62 = 8119.48 -> 8120 (9062).
      {115, 0, 8120, Cent(7260000)},
      // 62400 x 0.60 = 37440 x 0.0935 = 3500.64; + 4046.62 -> 7548 (8322).
      {115, 1, 7548, Cent(6240000)},
      // 74400 x 0.64 = 47616 x 0.0935 = 4452.096 -> 4452.09; + 4156.98 -> 8610 (9651).
      {116, 0, 8610, Cent(7440000)},
      // 64800 x 0.64 = 41472 x 0.0935 = 3877.632 -> 3877.63; + 4156.98 -> 8035 (8933).
      {116, 1, 8035, Cent(6480000)},
      // 76200 x 0.68 = 51816 x 0.0935 = 4844.796 -> 4844.79; + 4319.55 -> 9165 (10309).
      {117, 0, 9165, Cent(7620000)},
      // 68400 x 0.68 = 46512 x 0.0935 = 4348.872 -> 4348.87; + 4319.55 -> 8669 (9661).
      {117, 1, 8669, Cent(6840000)},
      // 78000 x 0.72 = 56160 x 0.093 = 5222.88; + 4394.02 = 9616.90 -> 9617 (10823).
      {118, 0, 9617, Cent(7800000)},
      // 69600 x 0.72 = 50112 x 0.093 = 4660.416 -> 4660.41; + 4394.02 -> 9055 (10140).
      {118, 1, 9055, Cent(6960000)},
      // 80400 x 0.76 = 61104 x 0.093 = 5682.672 -> 5682.67; + 4641.86 -> 10325 (11597).
      {119, 0, 10325, Cent(8040000)},
      // 73800 x 0.76 = 56088 x 0.093 = 5216.184 -> 5216.18; + 4641.86 -> 9859 (11088).
      {119, 1, 9859, Cent(7380000)},
      // 82800 x 0.80 = 66240 x 0.093 = 6160.32; + 4795.31 -> 10956 (12340).
      {120, 0, 10956, Cent(8280000)},
      // 77400 x 0.80 = 61920 x 0.093 = 5758.56; + 4795.31 -> 10554 (11849).
      {120, 1, 10554, Cent(7740000)},
      // 85200 x 0.84 = 71568 x 0.093 = 6655.824 -> 6655.82; + 4948.76 -> 11605 (13105).
      {121, 0, 11605, Cent(8520000)},
      // 80400 x 0.84 = 67536 x 0.093 = 6280.848 -> 6280.84; + 4948.76 -> 11230 (12683).
      {121, 1, 11230, Cent(8040000)},
      // 84600 x 0.88 = 74448 x 0.093 = 6923.664 -> 6923.66; + 4948.76 -> 11873 (13444).
      {122, 0, 11873, Cent(8460000)},
      // 81000 x 0.88 = 71280 x 0.093 = 6629.04; + 4948.76 -> 11578 (13150).
      {122, 1, 11578, Cent(8100000)},
      // 87600 x 1.00 x 0.093 = 8146.80; + 5102.21 = 13249.01 -> 13250 (15091).
      {123, 0, 13250, Cent(8760000)},
      // 85200 x 0.093 = 7923.60; + 5102.21 -> 13026 (14812).
      {123, 1, 13026, Cent(8520000)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.jahr << (f.ost != 0 ? " East" : " West"));
    const Rechenstand rs = KnappschaftFuer(f.jahr, f.ost);
    const VorsorgepauschaleErgebnis r = Vorsorgepauschalerechnen(rs, 1, Cent(12000000), 0, f.jahr);
    EXPECT_EQ(r.betrag, f.erwartet);
    EXPECT_EQ(r.jahreslohn, f.lohnDanach);
  }
}

// The borders of 2023 West, a month's pay times 12: the general ceiling 7300 and the
// miners' 8950, each at, one cent below or one cent above. K = 5102.21 in every row.
TEST(VorsorgepauschaleTest, MinersBordersOfTheCeilings2023) {
  struct Fall {
    const char* name;
    Variant lohn;
    double erwartet;
    Variant lohnDanach;  // empty: unchanged
  };
  const Fall faelle[] = {
      // 7299.99: 87599.88 x 0.093 = 8146.78884 -> 8146.78; + 5102.21 = 13248.99 -> 13249.
      {"a cent below the general ceiling", Cent(8759988), 13249, {}},
      // 7300: 87600 x 0.093 = 8146.80; 13249.01 -> 13250, the wage not capped.
      {"at the general ceiling", Cent(8760000), 13250, {}},
      // 7300.01: capped at 87600 (8146.81 uncapped would give the same euro).
      {"a cent above the general ceiling", Cent(8760012), 13250, Cent(8760000)},
      // 8950 and 8950.01: capped at 87600 as well (the miners' ceiling would leave 107400
      // and give 107400 x 0.093 = 9988.20, 15091).
      {"at the miners' ceiling", Cent(10740000), 13250, Cent(8760000)},
      {"a cent above the miners' ceiling", Cent(10740012), 13250, Cent(8760000)},
  };
  const Rechenstand rs = KnappschaftFuer(123, 0);
  for (const Fall& f : faelle) {
    const VorsorgepauschaleErgebnis r = Vorsorgepauschalerechnen(rs, 1, f.lohn, 0, 123);
    EXPECT_EQ(r.betrag, f.erwartet) << f.name;
    EXPECT_EQ(r.jahreslohn, f.lohnDanach.IsEmpty() ? f.lohn : f.lohnDanach) << f.name;
  }
  // The special table has no pension part and leaves the wage: max(1900, ceil(5102.21)).
  EXPECT_EQ(Vorsorgepauschalerechnen(rs, 1, Cent(10740000), 1, 123).betrag, 5103);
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
