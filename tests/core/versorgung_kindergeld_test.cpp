#include "core/tarif/versorgung_kindergeld.hpp"

#include <gtest/gtest.h>

#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Euro;

// Pension allowance, surcharge and age relief, per month. Up to 2004 the monthly rules
// (40 %, rounded up to cents, monthly caps); from 2005 the cohort of the start year
// (index k = 2004 + k, before 2005 counts as 2005) on the annual pension
// J = 12 x January pension + special payment, the result being a twelfth of the sum.
TEST(VersorgungsfreibetragTest, AllowanceAndReliefByYearAndCohort) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t alter64;
    float versorgung;
    Currency lohn;
    int16_t beginnindex;
    int16_t geburtsindex;
    Currency sonderzahlung;
    Currency januarbezug;
    double expected;
    int16_t klasse = 1;
  };
  const Case cases[] = {
      // 1500 x 40 % = 600, capped at 500 DM.
      {"2001 allowance capped at 500 DM", 101, 0, 1500, Euro(1500), 0, 0, {}, {}, 500},
      // 1000.01 x 40 % = 400.004, rounded up to 400.01.
      {"1999 allowance rounded up to the cent", 99, 0, 1000.01f, Euro(1000.01), 0, 0, {}, {}, 400.01},
      // 1000 x 40 % = 400 exactly: the 0.99 does not lift a whole cent.
      {"1999 allowance on whole cents stays", 99, 0, 1000, Euro(1000), 0, 0, {}, {}, 400},
      // F = 280 capped at 256; base 2000 - 700 = 1300, R = 520 capped at 159; 256 + 159.
      {"2002 allowance and relief capped", 102, 1, 700, Euro(2000), 0, 0, {}, {}, 415},
      // No pension: relief 40 % of 500 = 200, below the cap of 310 DM.
      {"1995 relief without pension", 95, 1, 0, Euro(500), 0, 0, {}, {}, 200},
      // Wage 500 below the pension 800: base 0, so R = 0; F = 320 capped at 256.
      {"2003 relief base never below 0", 103, 1, 800, Euro(500), 0, 0, {}, {}, 256},
      // J = 12000, F = 4800 capped at 3000, Z = 900: (3000 + 900) / 12.
      {"2010 pension begun before 2005", 110, 0, 1000, Euro(1000), 0, 0, {}, Euro(1000), 325},
      {"2010 pension begun in 2005", 110, 0, 1000, Euro(1000), 1, 0, {}, Euro(1000), 325},
      // J = 1200, F = Int(120000 x 0.152 + 0.99) / 100 = 182.4, Z = 342: 524.4 / 12.
      {"cohort 2021", 121, 0, 100, Euro(100), 17, 0, {}, Euro(100), 43.7},
      // 2005 grants the surcharge in every class (class VI loses it from 2008 only): J =
      // 12000, F = 4800 capped at 3000, Z = 900: 3900 a year, 325 a month, in class I and VI.
      {"2005 class I", 105, 0, 1000, Euro(2000), 1, 0, {}, Euro(1000), 325},
      {"2005 class VI keeps the surcharge", 105, 0, 1000, Euro(2000), 1, 0, {}, Euro(1000), 325, 6},
      // J = 1800, F = 720, Z = 900 (below 1800 - 720): 1620 / 12.
      {"cohort 2005 full surcharge", 110, 0, 150, Euro(150), 1, 0, {}, Euro(150), 135},
      // J = 1200, F = 480, Z = 1200 - 480 = 720 (below 900): 1200 / 12.
      {"cohort 2005 surcharge limited", 110, 0, 100, Euro(100), 1, 0, {}, Euro(100), 100},
      // J = 1200, F = 460.80; the surcharge 864 is capped by 1200 - 460.80 = 739.20, rounded up
      // to 740 and cut again to the whole euros of the pension left, 739: (460.80 + 739) / 12.
      {"cohort 2006 surcharge limited by the pension", 110, 0, 100, Euro(100), 2, 0, {}, Euro(100), 1199.8 / 12},
      // J = 12 x 500 + 1000 = 7000, F = 2240 (below 2400), Z = 720: 2960 / 12.
      {"cohort 2010 with special payment", 115, 0, 500, Euro(500), 6, 0, Euro(1000), Euro(500), 2960.0 / 12},
      // No pension: J = 0, F = Z = 0; born 1945, relief cohort 2010: 36000 x 0.32 = 11520,
      // capped at 1520.
      {"relief from 2005 capped", 110, 1, 0, Euro(3000), 0, 6, {}, {}, 1520.0 / 12},
      // Born 1958, cohort 2023: 3600 x 0.136 = 489.6, rounded up to 490 (cap 646).
      {"relief from 2005 rounded up to whole units", 123, 1, 0, Euro(300), 0, 19, {}, {}, 490.0 / 12},
      // Born before 1940: cohort 2005, 3600 x 0.4 = 1440 (cap 1900).
      {"relief born before 1940", 110, 1, 0, Euro(300), 0, 0, {}, {}, 1440.0 / 12},
      // Pension 1000 in a wage of 2500, both cohorts 2010: J = 12000, F = 3840 capped at
      // 2400, Z = 720; base 1500 x 12 = 18000, R = 5760 capped at 1520: 4640 / 12.
      {"allowance, surcharge and relief", 110, 1, 1000, Euro(2500), 6, 6, {}, Euro(1000), 4640.0 / 12},
      // Wage 500 below the pension 800: base 0, R = 0; J = 9600, F = 3072 capped at 2400,
      // Z = 720: 3120 / 12.
      {"relief base from 2005 never below 0", 110, 1, 800, Euro(500), 6, 6, {}, Euro(800), 260},
      // Start year 2024 has no allowance, surcharge or relief yet.
      {"start index 20 gives 0", 123, 1, 500, Euro(2000), 20, 20, {}, Euro(500), 0},
      // Year codes are clamped: 80 counts as 1992 (monthly DM rules), 130 as 2023.
      {"year code below 92 counts as 1992", 80, 0, 1500, Euro(1500), 0, 0, {}, {}, 500},
      {"year code above 123 counts as 2023", 130, 0, 1000, Euro(1000), 0, 0, {}, Euro(1000), 325},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Versorgungsfreibetragrechnen(c.jahr, c.klasse, c.alter64, c.versorgung, c.lohn, c.beginnindex,
                                             c.geburtsindex, c.sonderzahlung, c.januarbezug),
                c.expected, 1e-9)
        << c.name;
  }
}

// From 2006 the parts as the official program takes them.
TEST(VersorgungsfreibetragTest, PartsFrom2006AsTheOfficialProgramTakesThem) {
  struct Fall {
    const char* name;
    int16_t jahr, klasse, alter64;
    float versorgung;
    Currency lohn;
    int16_t beginn, geburt;
    Currency monatlich, jaehrlich, zuschlag, versorgungJahr;
    float januar = 0;  // the first month's pension when it differs from this month's
  };
  const Fall faelle[] = {
      // July 2006, pay 4734.80 of which 414.29 pension, both cohorts 2005: allowance 4971.48 x
      // 0.4 = 1988.592 -> 1988.60, a month Ceil(198860 / 12) = 165.72 cents-up; relief
      // (4734.80 - 414.29) x 0.4 = 1728.204 -> 1728.21, capped at Ceil(1900 / 12) = 158.34;
      // 324.06 a month. This month's pension left: (414.29 - 165.72 + 0.0067) x 12 = 2982.9204
      // -> 2982.92, above the surcharge 900.
      {"2006 per month", 106, 1, 1, 414.29f, Euro(4734.80), 0, 0, Euro(324.06), {}, Euro(900), Euro(2982.92)},
      // 2018, class VI, 2000 all pension from 2016: allowance 24000 x 0.224 = 5376 capped at
      // 1680; class VI gets no surcharge.
      {"2018 class VI", 118, 6, 0, 2000, Euro(2000), 12, 0, {}, Euro(1680), {}, Euro(22320)},
      // 2018, class I, 50 of 3000 pension from 2016: allowance 600 x 0.224 = 134.40; surcharge
      // 504 capped by 465.60, rounded up to 466 and cut again to 465.
      {"2018 small pension", 118, 1, 0, 50, Euro(3000), 12, 0, {}, Euro(134.40), Euro(465), Euro(465.60), 50},
      // The same first month of 50, but 40 this month: the first month's pension decides the
      // allowance (134.40) and the first cap of the surcharge (466, rounded up); this month's
      // 480 - 134.40 = 345.60 left caps it again where the lump sums are taken, cut to 345.
      {"2018 lower month", 118, 1, 0, 40, Euro(3000), 12, 0, {}, Euro(134.40), Euro(345), Euro(345.60), 50},
      // June 2008, 106.75 this month of 5854.04, first month 92.45, cohort 2006 (38.4 %, cap
      // 2880, surcharge 864): allowance 1109.40 x 0.384 = 426.0096 -> 426.01; the surcharge is
      // capped by 1109.40 - 426.01 = 683.39, rounded up to 684; this month's 1281 - 426.01 =
      // 854.99 left lies above it and keeps the 684.
      {"2008 first month below this month",
       108,
       5,
       0,
       106.75f,
       Euro(5854.04),
       2,
       0,
       {},
       Euro(426.01),
       Euro(684),
       Euro(854.99),
       92.45f},
      // Class VI keeps the surcharge in 2006 and 2007 and loses it from 2008. 1695.74 a month,
      // all pension: a year 20348.88.
      // 2006, cohort 2005: allowance 20348.88 x 0.4 = 8139.552 capped at 3000, a month 250.00;
      // surcharge 900; pension left (1695.74 - 250 + 0.0067) x 12 = 17348.9604 -> 17348.96.
      {"2006 class VI", 106, 6, 0, 1695.74f, Euro(1695.74), 1, 0, Euro(250), {}, Euro(900), Euro(17348.96)},
      // 2007, cohort 2006: 20348.88 x 0.384 = 7813.97 capped at 2880; surcharge 864.
      {"2007 class VI", 107, 6, 0, 1695.74f, Euro(1695.74), 2, 0, {}, Euro(2880), Euro(864), Euro(17468.88)},
      // 2008, cohort 2008: 20348.88 x 0.352 = 7162.81 capped at 2640; no surcharge.
      {"2008 class VI", 108, 6, 0, 1695.74f, Euro(1695.74), 4, 0, {}, Euro(2640), {}, Euro(17708.88)},
      // The age relief of a wage that is all pension is 0, also where the pension's single
      // lies a hair below the wage (6934.80 is 6934.7998..., 7993.63 is 7993.6298...): no
      // euro is rounded up from that noise.
      // 2013, cohort 2005: 83217.60 x 0.4 capped at 3000, surcharge 900, relief 0: 3900.
      {"2013 relief of nothing", 113, 1, 1, 6934.80f, Euro(6934.80), 0, 0, {}, Euro(3000), Euro(900), Euro(80217.60)},
      // 2021, class IV, cohort 2009: 95923.56 x 0.336 capped at 2520, surcharge 756: 3276.
      {"2021 relief of nothing", 121, 4, 1, 7993.63f, Euro(7993.63), 5, 1, {}, Euro(2520), Euro(756), Euro(93403.56)},
  };
  for (const Fall& f : faelle) {
    const float januar = f.januar > 0 ? f.januar : f.versorgung;
    const Versorgungsabzuege a = VersorgungsabzuegeAb2006(f.jahr, f.klasse, f.alter64, f.versorgung, f.lohn, f.beginn,
                                                          f.geburt, Currency{}, Euro(januar));
    EXPECT_EQ(a.monatlich, f.monatlich) << f.name;
    EXPECT_EQ(a.jaehrlich, f.jaehrlich) << f.name;
    EXPECT_EQ(a.zuschlag, f.zuschlag) << f.name;
    EXPECT_EQ(a.versorgungJahr, f.versorgungJahr) << f.name;
  }
}

// The allowances of a whole year's wage (a one-off payment's annual wages), each once for the
// year: the wage, its pension payments, the first month's pension for the year.
TEST(VersorgungsfreibetragTest, AllowancesOfAWholeYear) {
  struct Fall {
    const char* name;
    int16_t jahr, klasse, alter64;
    double lohn, versorgung;
    int16_t beginn, geburt;
    double januar;
    double freibetrag, zuschlag, entlastung, rest;
  };
  const Fall faelle[] = {
      // 1999: 40 % of 24000 - 6000 = 18000 is 7200, capped at 12 x 310 = 3720; 40 % of 6000 =
      // 2400 below 12 x 500.
      {"1999 DM caps of the year", 99, 1, 1, 24000, 6000, 0, 0, 0, 2400, 0, 3720, 3600},
      // 2003: 40 % of 10000 = 4000 above 12 x 256 = 3072; relief 40 % of 5000.01 = 2000.004
      // rounded up to cents, capped at 12 x 159 = 1908.
      {"2003 euro caps", 103, 1, 1, 15000.01, 10000, 0, 0, 0, 3072, 0, 1908, 6928},
      // 2005, the cohort of 2005: 40 % of 1200 = 480, surcharge 900 above 1200 - 480 = 720:
      // 720; relief 40 % of 2000.50 = 800.20 rounded up to 801.
      {"2005 surcharge capped by the pension left", 105, 1, 1, 3200.50, 1200, 0, 0, 100, 480, 720, 801, 720},
      // 2006: relief to cents, 38,4 % (born 1941) of 1000.01 = 384.00384 -> 384.01.
      {"2006 relief to cents", 106, 1, 1, 1000.01, 0, 0, 2, 0, 0, 0, 384.01, 0},
      // 2010, pension begun 2010 (32 %, 2400, 720), 1000 a month in January, 600 in this wage:
      // 3840 -> 2400; this wage's pension left after it is none, so is the surcharge.
      {"2010 wage's pension below the allowance", 110, 1, 0, 5000, 600, 6, 0, 1000, 2400, 0, 0, 0},
      // 2012, cohort 2005, 100 a month: 480; surcharge min(900, ceil(1200 - 480)) = 720, then at
      // most this wage's pension left 1200 - 480 = 720, cut to euros: 720.
      {"2012 small pension", 112, 1, 0, 20000, 1200, 0, 0, 100, 480, 720, 0, 720},
      // 2008 class VI: no surcharge; relief of a wage below its pensions: base 0.
      {"2008 class VI", 108, 6, 1, 5000, 6000, 4, 4, 500, 2112, 0, 0, 3888},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Jahresabzuege a = VersorgungsabzuegeDesJahres(f.jahr, f.klasse, f.alter64, Euro(f.lohn), Euro(f.versorgung),
                                                        f.beginn, f.geburt, Euro(0), Euro(f.januar));
    EXPECT_EQ(a.freibetrag, Euro(f.freibetrag));
    EXPECT_EQ(a.zuschlag, Euro(f.zuschlag));
    EXPECT_EQ(a.entlastung, Euro(f.entlastung));
    EXPECT_EQ(a.versorgungRest, Euro(f.rest));
  }
}

TEST(KindergeldTest, SumsTheRatesOfTheYear) {
  struct Case {
    const char* name;
    float kinder;
    int16_t anspruch;
    int16_t jahr;
    int16_t monat;
    int32_t expected;
  };
  const Case cases[] = {
      {"2.5 children count as 3 (2018)", 2.5f, -1, 118, 1, 194 + 194 + 200},
      {"5 children in 1995 (DM)", 5, -1, 95, 1, 70 + 130 + 220 + 2 * 240},
      {"June 2019 old rates", 1, -1, 119, 6, 194},
      {"July 2019 new rates", 1, -1, 119, 7, 204},
      {"December 2019 new rates", 4, -1, 119, 12, 204 + 204 + 210 + 235},
      {"2002 fourth child", 4, -1, 102, 1, 154 + 154 + 154 + 179},
      {"2023 one rate for all", 3, -1, 123, 1, 750},
      {"half a child counts as one", 0.5f, -1, 110, 1, 184},
      {"less than half a child counts as none", 0.4f, -1, 110, 1, 0},
      {"no children", 0, -1, 110, 1, 0},
      {"negative count", -3, -1, 110, 1, 0},
      {"not entitled (0)", 2, 0, 110, 1, 0},
      {"not entitled (1)", 2, 1, 110, 1, 0},
      // Beyond 16 bits: 200 + 200 + 300 + 97 x 350 = 34650 DM.
      {"100 children in 1996", 100, -1, 96, 1, 34650},
      {"year code below 92 counts as 1992", 1, -1, 85, 1, 70},
      {"year code above 123 counts as 2023", 1, -1, 124, 1, 250},
  };
  for (const Case& c : cases) {
    Rechenstand rs;
    rs.RechenMonat = c.monat;
    const Variant ergebnis = Kindergeldrechnen(rs, c.kinder, c.anspruch, c.jahr);
    EXPECT_TRUE(ergebnis.kind() == Variant::Kind::Int16 || ergebnis.kind() == Variant::Kind::Int32) << c.name;
    EXPECT_EQ(ergebnis.ToDouble(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tarvex::core
