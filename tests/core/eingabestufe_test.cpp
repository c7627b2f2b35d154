#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/kammerbeitrag.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung_eingaben.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Cent;

using platform::Currency;
using platform::Variant;

// A plain class profile of the year and month as the class choice leaves it (class
// factors, basic allowance of the class), with the gross on the scroll bars.
void Profil(testing::Rechenumgebung& env, int16_t jahr, int16_t monat, int16_t klasse, int16_t brutto) {
  env.Grundprofil(jahr, monat, 14.9f);
  env.rs.LStKlasse = klasse;
  Klassenfreibetraegesetzen(env.k);
  env.Brutto(brutto);
}

// ---- Annual wage, its steps, Vorsorgepauschale and taxable incomes -----------------------

// Key figures of a monthly gross of 3000 (unless the row says otherwise) in January, no
// pensions, no tax-card allowance, no children. Year values: employee lump sum 2000 DM,
// 1044 (2002), 920 (2005-2011), 1000 (2012); special-expenses lump sum 108 DM, then 36;
// GrundFB 13499 DM (2000), 14093 DM (2001), 7235 (2002), 7664 (2006, 2008), 8004 (2010, 2012).
// Up to 2005 the single annual wage is (3000 + 0.0067f) x 12: 3000.0067 is the single
// 3000.006591796875, times 12 = 36000.0791015625, held as the single 36000.078125. The exact
// base V' is (3000 + 0.0067) x 12 = 36000.0804 (currency), 36000.08203125 as a single; from
// 2006 the annual wage is that exact amount as well.
TEST(EingabestufeTest, AnnualWageStepsAndTaxableIncomes) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t klasse;
    int16_t brutto;
    float jahresArbeitslohn;
    float stufeUnten;
    double stufeOben;  // after the Vorsorgepauschale's write-back
    double vorsorge;
    float zvEJahr;
    float zvEMassstab;
    std::string summeFreibetraege;
  };
  const Case cases[] = {
      // 2000: x = Int((36000.078125 - 2) / 54) x 54 = 666 x 54 = 35964; steps 35966..36019.
      // Vorsorgepauschale of 36019: A = 7203.8, V = 6000 - 5763.04 = 236.96, D = 6966.84,
      // M = 2610, H = 1305, S = 4151.96 -> Int(76.9) x 54 = 4104.
      // ZvE = 35966 - 2000 - 108 - 4104 = 29754; panel 4104 + 2108 + 13499 = 19711.
      {"2000 steps follow the wage", 100, 1, 3000, 36000.078125f, 35966, 36019, 4104, 29754, 29754, "19711 DM"},
      // 2001: lower end Int(36000.078125 / 54) x 54 = 35964; upper end from the base:
      // Int(36000.0804 / 54) x 54 + 53 = 36017. Of 36017: A = 7203.4, V = 237.28, D = 6966.12,
      // S = 237.28 + 2610 + 1305 = 4152.28 -> 4104. The DM years' taxable income starts from
      // the wage itself, on the tariff's 54-DM step: 36000.078125 - 2108 - 4104 = 29788.08 ->
      // 551 x 54 = 29754 (the wage's step 35964 gave 29752, one step low).
      {"2001 upper end follows the base", 101, 1, 3000, 36000.078125f, 35964, 36017, 4104, 29754, 29754, "20305 DM"},
      // Class VI: no lump sums, no Vorsorgepauschale, no allowance: 36000.078125 -> 666 x 54 =
      // 35964 (a 2-DM allowance gave 35962).
      {"2001 class VI", 101, 6, 3000, 36000.078125f, 35964, 36017, 0, 35964, 35964, "0 DM"},
      // 2002, steps of 36: Int(36000.078125 / 36) x 36 = 36000, upper end 36000 + 35 = 36035.
      // Of 36035: A = 7207, V = 0, D = 7207, M = 1334, H = 667, S = 2001 -> 55 x 36 = 1980.
      // ZvE = 36000 - 1044 - 36 - 1980 = 32940; panel 1980 + 1080 + 7235 = 10295.
      {"2002 steps of 36 euro", 102, 1, 3000, 36000.078125f, 36000, 36035, 1980, 32940, 32940, "10295  €"},
      // 2006: the exact 36000.0804, step Int = 36000. New law: 36000.0804 x 0.24 = 8640.019296
      // -> 8640.01, x 0.0975 = 842.400975 -> 842.40; Ceil(1500 + 842.40) = 2343; old law
      // 1334 + 667 = 2001. ZvE = 36000 - 920 - 36 - 2343 = 32701; panel 2343 + 956 + 7664.
      {"2006 exact with the supplement", 106, 1, 3000, 36000.08203125f, 36000, 36000.0804, 2343, 32701, 32701,
       "10963  €"},
      // 2008: no supplement, 36000 exactly. 1500 + 36000 x 0.32 x 0.0995 = 1500 + 1146.24
      // -> Int(2647.23) = 2647. ZvE = 36000 - 920 - 36 - 2647 = 32397.
      {"2008 without supplement", 108, 1, 3000, 36000, 36000, 36000, 2647, 32397, 32397, "11267  €"},
      // Class V before 2010: no Vorsorgepauschale, no special-expenses lump sum, no basic
      // allowance. ZvE = 36000 - 920 = 35080.
      {"2009 class V", 109, 5, 3000, 36000, 36000, 36000, 0, 35080, 35080, "920  €"},
      // 2010 class V: pension part 14400 x 0.0995 = 1432.80; health and care
      // 36000 x (0.076 + 0.00975) = 3087.00; max(Ceil(1900 + 1432.80), Ceil(4519.80)) = 4520.
      // ZvE = 36000 - 920 - 36 - 4520 = 30524; panel 4520 + 956 + 0.
      {"2010 class V", 110, 5, 3000, 36000, 36000, 36000, 4520, 30524, 30524, "5476  €"},
      // 2012: pension part Int(36000 x 0.48) x 0.098 = 17280 x 0.098 = 1693.44; health and
      // care 36000 x (0.079 + 0.00975) = 3195.00; max(Ceil(1900 + 1693.44) = 3594,
      // Ceil(4888.44) = 4889) = 4889. ZvE = 36000 - 1000 - 36 - 4889 = 30075;
      // panel 4889 + 1036 + 8004 = 13929.
      {"2012 class I", 112, 1, 3000, 36000, 36000, 36000, 4889, 30075, 30075, "13929  €"},
      // Class III: minimum lump capped at 3000 (4694 < 4889); the measure income is halved,
      // the wage-tax income is halved later. Panel 4889 + 1036 + 2 x 8004 = 21933.
      {"2012 class III", 112, 3, 3000, 36000, 36000, 36000, 4889, 30075, 15037.5f, "21933  €"},
      // 84000 is capped at 12 x 5600 = 67200 and written back. Pension part
      // Int(67200 x 0.48) x 0.098 = 3161.08; health and care 45900 x 0.08875 = 4073.62;
      // Ceil(7234.70) = 7235. ZvE = 84000 - 1036 - 7235 = 75729; panel 7235 + 1036 + 8004.
      {"2012 above the pension ceiling", 112, 1, 7000, 84000, 84000, 67200, 7235, 75729, 75729, "16275  €"},
      // No pay: no annual wage, no Vorsorgepauschale; only the lump sums remain, 0 - 1036.
      {"2012 no pay", 112, 1, 0, 0, 0, 0, 0, -1036, -1036, "9040  €"},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, c.klasse, c.brutto);
    Eingabestufe(env.k);
    const Rechenlauf& lauf = env.k.lauf;
    EXPECT_EQ(env.lohn.JahresArbeitslohn, c.jahresArbeitslohn) << c.name;
    EXPECT_EQ(lauf.StufeUnten, c.stufeUnten) << c.name;
    EXPECT_EQ(lauf.StufeOben.ToDouble(), c.stufeOben) << c.name;
    EXPECT_EQ(lauf.VorsorgeBetrag.ToDouble(), c.vorsorge) << c.name;
    EXPECT_EQ(env.lohn.ZvEJahr, c.zvEJahr) << c.name;
    EXPECT_EQ(lauf.ZvEMassstab, c.zvEMassstab) << c.name;
    EXPECT_EQ(env.lohn.SummeFreibetraege.caption(), c.summeFreibetraege) << c.name;
    EXPECT_EQ(env.lohn.Vorsorgepauschale.caption(), Betragstext_ganz(env.rs, lauf.VorsorgeBetrag)) << c.name;
  }
}

// From 2006 the annual wage handed to the Vorsorgepauschale is the exact amount in cents;
// before, the single. The church-tax cap base is the measure income before the halving.
TEST(EingabestufeTest, ExactAnnualWageFrom2006) {
  {
    testing::Rechenumgebung env;
    Profil(env, 112, 1, 3, 0);
    env.Brutto(2345, 67);  // 12 x 2345.67 = 28148.04 exactly
    Eingabestufe(env.k);
    const Rechenlauf& lauf = env.k.lauf;
    ASSERT_EQ(lauf.StufeOben.kind(), Variant::Kind::Currency);
    EXPECT_EQ(lauf.StufeOben.AsCurrency(), Cent(2814804));
    EXPECT_EQ(env.rs.StPflMonatslohn, Cent(234567));
    EXPECT_EQ(lauf.StufeUnten, 28148.0f);
    EXPECT_EQ(lauf.Splittingfaktor, 2);
    EXPECT_EQ(lauf.MonatsZuschlag, 0.0f);
    // Vorsorgepauschale of class III: pension part 28148.04 x 0.48 = 13511.0592 -> 13511.05,
    // x 0.098 = 1324.0829 -> 1324.08; health and care 28148.04 x 0.08875 = 2498.1385 ->
    // 2498.13; minimum lump 12 % = 3377.76, capped at 3000 in class III.
    // max(Ceil(3000 + 1324.08) = 4325, Ceil(1324.08 + 2498.13) = 3823) = 4325.
    // ZvE = 28148 - 1000 - 36 - 4325 = 22787, measure halved 11393.5, cap base 22787.
    EXPECT_EQ(lauf.VorsorgeBetrag.ToDouble(), 4325.0);
    EXPECT_EQ(env.lohn.ZvEJahr, 22787.0f);
    EXPECT_EQ(lauf.ZvEMassstab, 11393.5f);
    EXPECT_EQ(env.rs.KiStKappBasis, 22787.0f);
  }
  {
    testing::Rechenumgebung env;
    Profil(env, 109, 1, 1, 0);
    env.Brutto(2345, 67);
    Eingabestufe(env.k);
    ASSERT_EQ(env.k.lauf.StufeOben.kind(), Variant::Kind::Currency);
    EXPECT_EQ(env.k.lauf.StufeOben.AsCurrency(), Cent(2814804));
    EXPECT_EQ(env.k.lauf.Splittingfaktor, 1);
  }
  {
    testing::Rechenumgebung env;
    Profil(env, 105, 1, 1, 3000);
    Eingabestufe(env.k);
    ASSERT_EQ(env.k.lauf.StufeOben.kind(), Variant::Kind::Single);
  }
}

// Before 2008 the annual wage carries 0.0067 per month (0.0804 a year); from 2008 it is
// exactly 12 x W. 2007: (3000 + 0.0067) x 12 = 36000.0804, as a single 36000.08203125.
TEST(EingabestufeTest, MonthlySupplementBefore2008) {
  struct Case {
    const char* name;
    int16_t jahr;
    float zuschlag;
    float jahresArbeitslohn;
  };
  const Case cases[] = {
      {"2007", 107, 0.0067f, 36000.08203125f},
      {"2008", 108, 0.0f, 36000.0f},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, 1, 3000);
    Eingabestufe(env.k);
    EXPECT_EQ(env.k.lauf.MonatsZuschlag, c.zuschlag) << c.name;
    EXPECT_EQ(env.lohn.JahresArbeitslohn, c.jahresArbeitslohn) << c.name;
  }
}

// A tax-card allowance of 1000 a year: up to 2006 the monthly wage loses
// Int(1000 x 100 / 12) / 100 = 83.33; from 2007 the annual incomes lose 1000.
TEST(EingabestufeTest, TaxCardAllowanceMonthlyUntil2006AnnualFrom2007) {
  {
    testing::Rechenumgebung env;
    Profil(env, 106, 1, 1, 3000);
    env.rs.JahresFreibetrag = 1000.0f;
    Eingabestufe(env.k);
    // W = 3000 - 83.33 = 2916.67 exactly. Annual (2916.67 + 0.0067) x 12 = 35000.1204,
    // step Int = 35000. The Vorsorgepauschale base is not reduced: 2343 as without the
    // allowance. ZvE = 35000 - 920 - 36 - 2343 = 31701.
    EXPECT_EQ(env.rs.StPflMonatslohn, Cent(291667));
    EXPECT_EQ(env.k.lauf.StufeUnten, 35000.0f);
    EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 2343.0);
    EXPECT_EQ(env.lohn.ZvEJahr, 31701.0f);
  }
  {
    testing::Rechenumgebung env;
    Profil(env, 107, 1, 1, 3000);
    env.rs.JahresFreibetrag = 1000.0f;
    Eingabestufe(env.k);
    // Step Int(36000.0804) = 36000; G = 36000 - 1000. Vorsorgepauschale of 36000.0804:
    // 36000.0804 x 0.28 = 10080.022512 -> 10080.02, x 0.0995 = 1002.96199 -> 1002.96;
    // Ceil(1500 + 1002.96) = 2503.
    // ZvE = 35000 - 920 - 36 - 2503 = 31541.
    EXPECT_EQ(env.rs.StPflMonatslohn, Cent(300000));
    EXPECT_EQ(env.k.lauf.StufeUnten, 36000.0f);
    EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 2503.0);
    EXPECT_EQ(env.lohn.ZvEJahr, 31541.0f);
  }
}

// The age relief is a share of the taxable wage (§ 24a EStG: wage less pension payments, tax-free
// pay is no wage of it), as the official program takes it from the taxable wage: a gross of 500
// of which 200 are tax-free gives the relief of 300, as a gross of 300 alone. June 2010, born
// 1944 (64 in 2008, the relief of 2009: 33,6 %, at most 1.596): 12 x 300 x 0,336 = 1.209,60,
// rounded up to whole euros 1.210 a year, 100,83 a month; the whole gross of 500 would give
// 12 x 500 x 0,336 = 2.016, capped at 1.596.
TEST(EingabestufeTest, AgeReliefTakesTheTaxablePayOnly) {
  for (const auto& [brutto, steuerfrei] : {std::pair<int16_t, float>{500, 200.0f}, {300, 0.0f}}) {
    SCOPED_TRACE(brutto);
    testing::Rechenumgebung env;
    Profil(env, 110, 6, 1, brutto);
    env.rs.Alter64 = 1;
    env.rs.GeburtsjahrIndex = 5;
    env.rs.SteuerfreiAllg = steuerfrei;
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.LaufEntgelt, Cent(30000));
    EXPECT_FLOAT_EQ(env.rs.AlterFreiMonat, 1210.0f / 12);
    EXPECT_EQ(env.lohn.AlterWert.caption(), "1210  €");
  }
}

// Pension payments of 1000 a month in a gross of 3000, cohort 2005, January pension 1000:
// allowance (3000 + 900) / 12 = 325 a month; lump sum 1000 + 102 (2012) or 920 + 102 (2009).
TEST(EingabestufeTest, PensionAllowanceAndTheVorsorgepauschaleBase) {
  {
    testing::Rechenumgebung env;
    Profil(env, 112, 1, 1, 3000);
    env.rs.VersorgBezug = 1000.0f;
    env.rs.VersorgBezugJan = Cent(100000);
    Eingabestufe(env.k);
    // From 2010 the Vorsorgepauschale is taken from the pay before the allowance: 36000 gives
    // 4889 as without pensions. W = 3000 - 325 = 2675; 12 x 2675 = 32100.
    // ZvE = 32100 - 1102 - 36 - 4889 = 26073; panel 4889 + (3900 + 1102 + 36) + 8004 = 17931.
    EXPECT_EQ(env.rs.AlterFreiMonat, 325.0f);
    EXPECT_EQ(env.lohn.AlterWert.caption(), "3900  €");  // Int((325 + 0.005) x 12)
    EXPECT_EQ(env.rs.WKPauschbetrag, 1102.0f);
    EXPECT_EQ(env.lohn.Werbungskosten.caption(), "1102  €");
    EXPECT_EQ(env.rs.LaufEntgelt, Cent(300000));
    EXPECT_EQ(env.rs.StPflMonatslohn, Cent(267500));
    EXPECT_EQ(env.lohn.JahresArbeitslohn, 32100.0f);
    EXPECT_EQ(env.k.lauf.StufeUnten, 32100.0f);
    EXPECT_EQ(env.k.lauf.StufeOben.AsCurrency(), Cent(3600000));
    EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 4889.0);
    EXPECT_EQ(env.lohn.ZvEJahr, 26073.0f);
    EXPECT_EQ(env.lohn.SummeFreibetraege.caption(), "17931  €");
  }
  {
    testing::Rechenumgebung env;
    Profil(env, 109, 1, 1, 3000);
    env.rs.VersorgBezug = 1000.0f;
    env.rs.VersorgBezugJan = Cent(100000);
    Eingabestufe(env.k);
    // Before 2010 the base is the year's pay less the allowance and the age relief (the
    // surcharge stays in): 36000 - 3000 = 33000. Of 33000: 1500 + 33000 x 0.36 x 0.0995 =
    // 1500 + 1182.06 -> 2683 (old law 2001). The second call: 34200, 1500 + 12312 x 0.0995 =
    // 1225.04 -> 2726. The year's wage 36000 - 3000 - 900 = 32100; lump sums: pension left
    // 12000 - 3000 - 900 = 8100 -> 102, rest of the wage 36000 - 3000 - 9000 -> 920.
    // ZvE = 32100 - 1022 - 36 - 2683 = 28359.
    EXPECT_EQ(env.rs.WKPauschbetrag, 1022.0f);
    EXPECT_EQ(env.k.lauf.StufeUnten, 32100.0f);
    EXPECT_EQ(env.k.lauf.StufeOben.ToDouble(), 33000.0);
    EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 2683.0);
    EXPECT_EQ(env.k.lauf.VorsorgeBetragPlus.ToDouble(), 2726.0);
    EXPECT_EQ(env.lohn.ZvEJahr, 28359.0f);
  }
}

// In constant-rate mode the Vorsorgepauschale is 0 while its value for 1200 more is kept:
// of 37200 in 2012 Int(37200 x 0.48) x 0.098 = 1749.88 plus 37200 x 0.08875 = 3301.50,
// Ceil(5051.38) = 5052. The class factors come back from the class on every run, the lump
// sum and the basic allowance stay 0: ZvE = 36000 - 0 - 36 - 0 = 35964.
TEST(EingabestufeTest, ConstantRateModeDropsTheVorsorgepauschale) {
  testing::Rechenumgebung env;
  env.Grundprofil(112, 1, 15.5f);
  env.rs.AnfSteuAktiv = -1;
  Klassenfreibetraegesetzen(env.k);
  env.Brutto(3000);
  Eingabestufe(env.k);
  EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 0.0);
  EXPECT_EQ(env.k.lauf.VorsorgeBetragPlus.ToDouble(), 5052.0);
  EXPECT_EQ(env.lohn.Vorsorgepauschale.caption(), "0  €");
  EXPECT_EQ(env.rs.SAFaktor, 1);
  EXPECT_EQ(env.rs.WKPauschbetrag, 0.0f);
  EXPECT_EQ(env.lohn.ZvEJahr, 35964.0f);
}

// ---- Gross, taxable pay and chamber levy ------------------------------------------------

// Up to 30000.99 the gross comes from the scroll bars (whole units and hundredths), above it
// from the entered value, which the scroll bars cannot hold.
TEST(EingabestufeTest, GrossFromScrollBarsOrEnteredValue) {
  struct Case {
    const char* name;
    Variant eingabe;
    int16_t ganze;
    int16_t hundertstel;
    int64_t erwartetCent;
  };
  const Case cases[] = {
      {"30000.99 on the scroll bars", 30000.99, 30000, 99, 3000099},
      {"the scroll bars, not the entered value", 30000.99, 1234, 56, 123456},
      {"30001 only in the entered value", 30001.0, 1234, 56, 3000100},
      {"large entered value", 45678.9, 1234, 56, 4567890},
      {"100 hundredths are one unit", 2000.0, 1999, 100, 200000},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, 120, 1, 1, 0);
    env.lohn.GeldEingabe.SetValue(c.ganze);
    env.lohn.PfgEingabe.SetValue(c.hundertstel);
    env.rs.BruttoEingabe = c.eingabe;
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.BruttoMonat, Cent(c.erwartetCent)) << c.name;
  }
}

// Taxable pay = gross + benefit in kind - tax-free pay + the employer's capital-forming part
// when it is paid on top: 3000 + 250.50 - (100 + 50 + 25.25) + 40 = 3115.25. The tax-free
// pay: 100 typed, a support fund of 50 (wholly tax-free) and a direct insurance of 25,25 under
// § 3 Nr. 63 by salary waiver (within 4 % of the ceiling).
TEST(EingabestufeTest, TaxablePayFromGrossBenefitAndTaxFreeParts) {
  testing::Rechenumgebung env;
  Profil(env, 120, 1, 1, 3000);
  env.rs.GeldwVorteil = 250.5f;
  env.rs.SteuerfreiAllg = 100.0f;
  env.rs.BAVArt = 1;
  env.rs.NettoBeAbzug[1] = -50.0f;
  env.rs.DVNeuesRecht = 1;
  env.rs.DVVerzicht = 1;
  env.rs.DVBeitrag = 25.25f;
  env.rs.VWLAGzuBrutto = 1;
  env.rs.VWLAGAnteil = 40.0f;
  Eingabestufe(env.k);
  EXPECT_EQ(env.rs.SteuerfreiMonat, 175.25f);
  EXPECT_EQ(env.rs.LaufEntgelt, Cent(311525));
  EXPECT_EQ(env.rs.StPflMonatslohn, Cent(311525));
}

// Chamber levy at 0.15 %: Bremen without a cap, from 2002 nothing below 250; Saarland capped
// at 0.75 x the pension ceiling (2004: 0.75 x 5150 = 3862.5), from 2004 nothing up to the
// mini-job limit of 400. The base is the taxable pay (Bremen) or the SV pay (Saarland), both
// here the gross, plus the one-off payment; the levy is set once the SV pay is known.
TEST(EingabestufeTest, ChamberLevyInBremenAndSaarland) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t landNeu;
    int16_t landIndex;
    int16_t ganze;
    int16_t hundertstel;
    float einmal;
    float ab;
    float max;
    float erwartet;
  };
  const Case cases[] = {
      {"Bremen 249.99", 104, 0, 3, 249, 99, 0, 0, 0, 0.0f},
      // Int(250 x 0.15) / 100 = Int(37.5) / 100 = 0.37.
      {"Bremen 250.00", 104, 0, 3, 250, 0, 0, 0, 0, 0.37f},
      {"Bremen 200 plus one-off 50", 104, 0, 3, 200, 0, 50, 0, 0, 0.37f},
      // 2002 and 2003 free pay below 250 too (the finance ministry's decrees of 21.02.2002
      // and 22.01.2003); the DM years have no lower limit: Int(200 x 0.15) / 100 = 0.30 DM.
      {"Bremen 2003 200", 103, 0, 3, 200, 0, 0, 0, 0, 0.0f},
      {"Bremen 2001 200 DM", 101, 0, 3, 200, 0, 0, 0, 0, 0.30f},
      // Int(5000 x 0.15) / 100 = 7.50, above the maximum of 5.
      {"Bremen maximum", 104, 0, 3, 5000, 0, 0, 0, 5, 5.0f},
      {"Bremen below the start amount", 104, 0, 3, 999, 99, 0, 1000, 0, 0.0f},
      {"Bremen at the start amount", 104, 0, 3, 1000, 0, 0, 1000, 0, 1.50f},
      {"Saarland at the mini-job limit", 104, 0, 9, 400, 0, 0, 0, 0, 0.0f},
      // Int(400.01 x 0.15) / 100 = Int(60.0015) / 100 = 0.60.
      {"Saarland above the mini-job limit", 104, 0, 9, 400, 1, 0, 0, 0, 0.60f},
      // Capped: Int(3862.5 x 0.15) / 100 = Int(579.375) / 100 = 5.79.
      {"Saarland above the cap", 104, 0, 9, 5000, 0, 0, 0, 0, 5.79f},
      {"Nordrhein-Westfalen", 104, 0, 7, 3000, 0, 0, 0, 0, 0.0f},
      {"East, index of Bremen", 104, 1, 3, 3000, 0, 0, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, 1, 0);
    env.rs.LandNeu = c.landNeu;
    env.rs.LandIndex = c.landIndex;
    env.rs.KammerSatz = 0.15f;
    env.rs.KammerAb = c.ab;
    env.rs.KammerMax = c.max;
    env.rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    env.Brutto(c.ganze, c.hundertstel);
    Eingabestufe(env.k);
    SVEntgeltBestimmen(env.k);
    BeschaeftigungFestlegen(env.k);
    KammerbeitragFestlegen(env.k);
    EXPECT_EQ(env.rs.KammerBeitragMonat, c.erwartet) << c.name;
  }
}

// ---- Inputs read from the window, class factors, capital-forming payments ----------------

TEST(EingabestufeTest, FactorOfClassIVFrom2010) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t klasse;
    const char* text;
    double erwartet;
    int16_t kfbFaktor;
    int16_t saFaktor;
  };
  const Case cases[] = {
      {"2009 class IV", 109, 4, "0,9", 1.0, 1, 1},
      {"2010 class IV", 110, 4, "0,9", 0.9, 1, 1},
      {"2023 class IV three decimals", 123, 4, "0,875", 0.875, 1, 1},
      {"2010 class I", 110, 1, "0,9", 1.0, 2, 1},
      {"2010 class III", 110, 3, "0,9", 1.0, 2, 1},
      {"2009 class III", 109, 3, "0,9", 1.0, 2, 2},
      {"2010 class VI", 110, 6, "0,9", 1.0, 0, 0},
      // An empty or invalid factor counts as 1.
      {"empty factor", 110, 4, "", 1.0, 1, 1},
      {"no number", 110, 4, "abc", 1.0, 1, 1},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, c.klasse, 3000);
    env.lohn.Faktorverf.SetText(c.text);
    env.rs.FaktorverfWert = 0.5;
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.FaktorverfWert, c.erwartet) << c.name;
    EXPECT_EQ(env.rs.KfbFaktor, c.kfbFaktor) << c.name;
    EXPECT_EQ(env.rs.SAFaktor, c.saFaktor) << c.name;
  }
}

// With the special table the pension, care, unemployment and extra health rates are 0
// whatever the window shows; otherwise the extra rate is read from its box, and a text that
// is no number keeps the last valid rate.
TEST(EingabestufeTest, SpecialTableAndExtraHealthRate) {
  struct Case {
    const char* name;
    int16_t tabelle;
    const char* text;
    float rv, pv, av, zusatz;
  };
  // 2012 rates: pension 19.6, care 1.95, unemployment 3.0.
  const Case cases[] = {
      {"general table", 0, "1,3", 19.6f, 1.95f, 3.0f, 1.3f},
      {"invalid text keeps 0.9", 0, "abc", 19.6f, 1.95f, 3.0f, 0.9f},
      {"special table", 1, "1,3", 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, 112, 1, 1, 3000);
    env.rs.LStTabelle = c.tabelle;
    env.rs.BeitrSatzKVZusatz = 0.9f;
    env.lohn.KVPLUSCmb.SetText(c.text);
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.BeitrSatzRV, c.rv) << c.name;
    EXPECT_EQ(env.rs.BeitrSatzPV, c.pv) << c.name;
    EXPECT_EQ(env.rs.BeitrSatzAV, c.av) << c.name;
    EXPECT_EQ(env.rs.BeitrSatzKVZusatz, c.zusatz) << c.name;
  }
}

// Flags of the year and month: the care adjustment is due for everyone from July 2023; the
// 0.9-point special health contribution from July 2005; the special-expenses lump sum is
// 108 DM up to 2001 and 36 from 2002.
TEST(EingabestufeTest, FlagsOfYearAndMonth) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t kinderlos;
    int16_t pvPflicht;
    int16_t kvAbJuli2005;
    float saPausch;
  };
  const Case cases[] = {
      {"July 2023 parent", 123, 7, 0, 1, 1, 36},
      {"June 2023 parent", 123, 6, 0, 0, 1, 36},
      {"June 2023 childless", 123, 6, 1, 1, 1, 36},
      {"December 2022 parent", 122, 12, 0, 0, 1, 36},
      {"June 2005", 105, 6, 0, 0, 0, 36},
      {"July 2005", 105, 7, 0, 0, 1, 36},
      {"January 2006", 106, 1, 0, 0, 1, 36},
      {"December 2004", 104, 12, 0, 0, 0, 36},
      {"2001", 101, 12, 1, 1, 0, 108},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, c.monat, 1, 3000);
    env.rs.PVKinderlosZuschlag = c.kinderlos;
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.PVZuschlagPflicht, c.pvPflicht) << c.name;
    EXPECT_EQ(env.rs.KVSonderbeitragAbJuli2005, c.kvAbJuli2005) << c.name;
    EXPECT_EQ(env.rs.SAPauschbetrag, c.saPausch) << c.name;
  }
}

// The year without care insurance shows the care label in black.
TEST(EingabestufeTest, CareLabelBlackBefore1995) {
  testing::Rechenumgebung env;
  Profil(env, 94, 1, 1, 3000);
  env.lohn.Bezeichnung21.SetForeColour(0x000000FF);
  Eingabestufe(env.k);
  EXPECT_EQ(env.lohn.Bezeichnung21.foreColour, 0x00000000u);

  testing::Rechenumgebung env95;
  Profil(env95, 95, 1, 1, 3000);
  env95.lohn.Bezeichnung21.SetForeColour(0x000000FF);
  Eingabestufe(env95.k);
  EXPECT_EQ(env95.lohn.Bezeichnung21.foreColour, 0x000000FFu);
}

// Before 1999 capital-forming payments count up to 78 DM a month: the year computes with the
// capped amounts and shows the capital-forming amount it takes; the amounts stated stay, and
// the employer's part beside them is the part stated, in parentheses while the gross contains
// it.
TEST(EingabestufeTest, CapitalFormingPaymentsCappedBefore1999) {
  struct Case {
    const char* name;
    int16_t jahr;
    float vwlAG;
    float vwl, ag;  // what the year computes with
    std::string vermLeistu;
    std::string vl;
  };
  const Case cases[] = {
      {"1998", 98, 100, 78, 78, "78,00 DM", "(100,00)"},
      {"1998 employer part below the cap", 98, 40, 78, 40, "78,00 DM", "(40,00)"},
      {"1999", 99, 100, 100, 100, "100,00 DM", "(100,00)"},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, 1, 3000);
    env.rs.VWLBetrag = 100.0f;
    env.rs.VWLAGAnteil = c.vwlAG;
    Eingabestufe(env.k);
    EXPECT_EQ(VWLDesJahres(env.rs).betrag, c.vwl) << c.name;
    EXPECT_EQ(VWLDesJahres(env.rs).agAnteil, c.ag) << c.name;
    EXPECT_EQ(env.rs.VWLBetrag, 100.0f) << c.name;
    EXPECT_EQ(env.rs.VWLAGAnteil, c.vwlAG) << c.name;
    EXPECT_EQ(env.lohn.VermLeistu.caption(), c.vermLeistu) << c.name;
    EXPECT_EQ(env.lohn.VL.caption(), c.vl) << c.name;
    EXPECT_TRUE(env.lohn.VL.visible) << c.name;
  }
}

// ---- Direct insurance ---------------------------------------------------------------------

// A § 40b premium paid by the month is flat-taxed up to the month's share of the year's
// 1.752 (146), whatever the cap box and the cap typed; a § 3 Nr. 63 premium is never
// flat-taxed. Up to 2004 the part of a Pensionskasse amount above 4 % of the pension ceiling
// (2004: 5.150 -> 206) is flat-taxed with it within the 146 the premium leaves: 226,50 - 206 =
// 20,50 beside 146 would be 166,50, above 146: so 146 + 0.
TEST(EingabestufeTest, DirectInsuranceCap) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t recht;
    int16_t begrenzen;
    int16_t grenze;
    float beitrag;
    float kasse;  // a Pensionskasse amount a month
    float basis;
  };
  const Case cases[] = {
      {"2018 40b capped at the limit", 118, 0, 1, 146, 200, 0, 146},
      {"2018 40b a higher cap typed", 118, 0, 1, 300, 200, 0, 146},
      {"2019 40b box off", 119, 0, 0, 146, 200, 0, 146},
      {"2019 3 Nr. 63", 119, 1, 1, 300, 200, 0, 0},
      // 100 of the premium leave 46 for the Pensionskasse's 20,50.
      {"Pensionskasse share on top", 104, 0, 1, 146, 100, 226.5f, 120.5f},
      {"Pensionskasse share above the limit", 104, 0, 1, 146, 200, 226.5f, 146},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, 1, 3000);
    env.rs.DVNeuesRecht = c.recht;
    env.rs.DVVerzicht = 1;
    env.rs.DVBeitrag = c.beitrag;
    env.rs.DVBegrenzen = c.begrenzen;
    env.rs.DVGrenzeMonat = c.grenze;
    if (c.kasse > 0) {
      env.rs.BAVArt = 3;
      env.rs.NettoBeAbzug[1] = -c.kasse;
    }
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.PauschalBasis, c.basis) << c.name;
  }
}

// Under the flat-tax law a waived contribution leaves the taxable pay, a contribution above
// the cap paid on top joins it, and under the old rules the employee's flat taxes leave it:
// 1998, 200 DM: F = Int(200 x 20) = 4000; wage tax 40.00, surcharge Int(4000 x 5.5 / 100)
// / 100 = 2.20, church tax Int(4000 x 7 / 100) / 100 = 2.80; 3000 - 200 - 2.80 - 2.20 - 40
// = 2755. The regular pay is taken before these deductions.
TEST(EingabestufeTest, FlatTaxLawOfTheDirectInsurance) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t neuesRecht;
    int16_t verzicht;
    int16_t altRecht;
    int16_t stAN;
    float beitrag;
    float ueberschuss;
    int64_t stPflCent;
    int64_t laufCent = 300000;
  };
  const Case cases[] = {
      {"old rules, employee bears the flat taxes", 98, 0, 1, 1, 1, 200, 0, 275500},
      {"old rules, employer bears them", 98, 0, 1, 1, 0, 200, 0, 280000},
      // 300 is capped at 284; the 16 above it are taxed with the pay: 3000 + 16.
      {"paid on top above the cap", 101, 0, 0, 0, 1, 300, 16, 301600},
      // The tax-free law took the direct insurance in from 2005: in 2004 the premium is one of
      // § 40b, 146 of 200 flat-taxed (the employer bearing the taxes of the new rules).
      {"tax-free law chosen in 2004", 104, 1, 1, 0, 1, 200, 0, 285400},
      // 2005: 200 tax-free (4 % of 5.200 = 208), out of the regular pay as well.
      {"tax-free law", 105, 1, 1, 0, 1, 200, 0, 280000, 280000},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, c.jahr, 1, 1, 3000);
    env.rs.DVNeuesRecht = c.neuesRecht;
    env.rs.DVVerzicht = c.verzicht;
    env.rs.PauschAltRecht = c.altRecht;
    env.rs.PauschalStAN = c.stAN;
    env.rs.DVBeitrag = c.beitrag;
    env.rs.KiStPauschalSatz = 7.0f;
    Eingabestufe(env.k);
    EXPECT_EQ(env.k.lauf.DVUeberschuss, c.ueberschuss) << c.name;
    EXPECT_EQ(env.rs.LaufEntgelt, Cent(c.laufCent)) << c.name;
    EXPECT_EQ(env.rs.StPflMonatslohn, Cent(c.stPflCent)) << c.name;
  }
}

// ---- Allowance panels ------------------------------------------------------------------

// Class II with one child allowance and a gross of 2000 in 2015. Vorsorgepauschale of
// 24000: pension part 14400 x 0.0935 = 1346.40, health and care 24000 x 0.08175 = 1962.00,
// Ceil(3308.40) = 3309 (the minimum lump 1900 + 1346.40 is less). Child allowance 3504.
TEST(EingabestufeTest, December2015CatchUpInTheAllowancePanels) {
  struct Case {
    const char* name;
    int16_t monat;
    float entlast;
    std::string haushalt, kinder, grund, summe;
    float zvEJahr, zvEMassstab;
  };
  const Case cases[] = {
      // Relief 1908, child allowances 2 x 1 x (3504 + 72) = 7152, basic allowance 8472;
      // sum 3309 + (1000 + 36 + 1908) + 8472 = 14725. ZvE = 24000 - 1000 - 36 - 1908 - 3309
      // = 17747 (child benefit chosen), with the allowances 17747 - 2 x 3504 = 10739.
      {"December", 12, 1908, "1908  €", "7152  €", "8472  €", "14725  €", 17747, 10739},
      // Relief 1308, 2 x 3504 = 7008, basic allowance 8354; sum 3309 + 2344 + 8354 = 14007.
      // ZvE = 24000 - 1000 - 36 - 1308 - 3309 = 18347, measure 18347 - 7008 = 11339.
      {"November", 11, 1308, "1308  €", "7008  €", "8354  €", "14007  €", 18347, 11339},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    env.Grundprofil(115, c.monat, 14.6f);
    env.rs.LStKlasse = 2;
    env.rs.KfbZahl = 1.0f;
    Klassenfreibetraegesetzen(env.k);
    env.Brutto(2000);
    Eingabestufe(env.k);
    EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 3309.0) << c.name;
    EXPECT_EQ(env.rs.EntlastBetrag, c.entlast) << c.name;
    EXPECT_EQ(env.lohn.Haushaltsfreibetrag.caption(), c.haushalt) << c.name;
    EXPECT_EQ(env.lohn.Kinderfreibetraege.caption(), c.kinder) << c.name;
    EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), c.grund) << c.name;
    EXPECT_EQ(env.lohn.SummeFreibetraege.caption(), c.summe) << c.name;
    EXPECT_EQ(env.lohn.ZvEJahr, c.zvEJahr) << c.name;
    EXPECT_EQ(env.k.lauf.ZvEMassstab, c.zvEMassstab) << c.name;
  }
}

// 2022: the basic allowance rose to 10347 from June (9984 before); the panel shows it by
// class: twice for III, none for V.
TEST(EingabestufeTest, BasicAllowance2022ByMonth) {
  struct Case {
    const char* name;
    int16_t monat;
    int16_t klasse;
    float grundFB;
    std::string panel;
  };
  const Case cases[] = {
      {"May class III", 5, 3, 9984, "19968  €"},
      {"June class III", 6, 3, 10347, "20694  €"},
      {"June class I", 6, 1, 10347, "10347  €"},
      {"June class V", 6, 5, 10347, "0  €"},
  };
  for (const Case& c : cases) {
    testing::Rechenumgebung env;
    Profil(env, 122, c.monat, c.klasse, 3000);
    Eingabestufe(env.k);
    EXPECT_EQ(env.rs.GrundFB, c.grundFB) << c.name;
    EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), c.panel) << c.name;
  }
}

// 1995 adds the child allowances to the sum panel and leaves the basic-allowance panel as
// the class choice wrote it. One allowance, class I: 2 x 1 x 2052 = 4104. Steps as in 2000:
// 35966..36019; Vorsorgepauschale of 36019 (share 0.18): A = 6483.42, V = 236.96,
// S = 236.96 + 2610 + 1305 = 4151.96 -> 4104. Sum 4104 + (2000 + 108) + 5616 + 4104 = 15932.
TEST(EingabestufeTest, Year1995SumIncludesChildAllowances) {
  testing::Rechenumgebung env;
  env.Grundprofil(95, 1, 13.2f);
  env.rs.KfbZahl = 1.0f;
  Klassenfreibetraegesetzen(env.k);
  env.Brutto(3000);
  Eingabestufe(env.k);
  EXPECT_EQ(env.k.lauf.VorsorgeBetrag.ToDouble(), 4104.0);
  EXPECT_EQ(env.lohn.Kinderfreibetraege.caption(), "4104 DM");
  EXPECT_EQ(env.lohn.SummeFreibetraege.caption(), "15932 DM");
  EXPECT_EQ(env.lohn.Grundfreibetrag.caption(), "5616 DM");
}

}  // namespace
}  // namespace tarvex::core
