// The month's wage tax of the main window, computed by the full recomputation, where the
// tariff library's rules meet the month: classes V and VI at the first table step of
// 2001-2003, the taxable income on the tariff's 54-DM step in the DM years, and private
// health insurance with an employer subsidy 2019-2022.

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

// One month of a plain profile of the period in the class, without mini-job rules.
struct Monatsfall {
  const char* name;
  int16_t jahr, monat, klasse;
  int16_t ganze, hundertstel;
  double lohnsteuer;  // the month's wage tax
};

void MonatssteuernPruefen(std::initializer_list<Monatsfall> faelle) {
  for (const Monatsfall& f : faelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, f.monat, 14.0f);
    u.rs.LStKlasse = f.klasse;
    u.rs.MiniJobOptionenAn = 0;
    u.Brutto(f.ganze, f.hundertstel);
    Neuberechnung(u.k);
    EXPECT_EQ(support::InCent(u.lohn.LStMonat), support::InCent(f.lohnsteuer)) << f.name;
  }
}

// 2001-2003 the tax of a table step is that of its middle (27 DM, 18 euro), also for the
// first step, which holds a taxable amount of 0: classes V and VI then pay the entry rate
// 19.9 % of the middle. Class VI of 2002 and 2003 levies no annual tax of exactly 3. The
// month's tax is Int(100 x annual / 12) / 100. No mini-job rules.
TEST(LohnsteuerMonatTest, ClassesVAndVIAtTheFirstStepOf2001To2003) {
  MonatssteuernPruefen({
      // 12 x 89.99 = 1079.88, step Int(1079.88 / 36) x 36 = 1044; less the employee lump sum
      // 1044: 0, raised to 18: Int(18 x 0.199) = 3; 300 / 12 = 25 -> 0.25.
      {"2002 class V", 102, 1, 5, 89, 99, 0.25},
      // 12 x (170 + 0.0067) = 2040.08 DM, less 2000: 40.08 -> step 0, raised to 27:
      // Int(27 x 0.199) = 5 DM; 500 / 12 = 41.67 -> 0.41.
      {"2001 class V", 101, 1, 5, 170, 0, 0.41},
      // 12 x (172 + 0.0067) = 2064.08, less 2000: 64.08 -> 54 (the second step; the wage's
      // step 2052 took it to 0), raised to 81: Int(81 x 0.199) = 16; 1600 / 12 -> 1.33.
      {"2001 class V, second step", 101, 1, 5, 172, 0, 1.33},
      // 12 x 2.99 = 35.88, step 0 (class VI deducts nothing), raised to 18: 3, which class VI
      // does not levy in 2002.
      {"2002 class VI, exactly 3 a year", 102, 1, 6, 2, 99, 0},
  });
}

// DM years: the taxable income is the annual wage less the class's own deductions, rounded
// down to the tariff's 54-DM step (§ 32a Abs. 2 EStG; 2001 adds the step's middle 27). The
// annual wage is 12 x (gross + 0.0067). No deductions in class VI; class V only the employee
// lump sum 2000; classes I, II, IV 2000 + 108 (II also the relief 5616); class III 2000 +
// 2 x 108. The Vorsorgepauschale (§ 10c Abs. 2 EStG, general table) of the wage step's upper
// end U: 20 % of U, at most the pre-deduction 6000 - 16 % of U, plus 2610, plus half the rest
// up to 1305, doubled for class III, rounded down to 54. Every U below lies above 37500
// (75000 in class III): pre-deduction 0, 2610 + 1305 = 3915 -> 3888; class III 5220 + 2610 =
// 7830 = 145 x 54. Classes V and VI have none. Month: Int(100 x annual / 12) / 100.
// Tariff 2001 (three-decimal cuts, Horner): 18090-107567: (142.49 z + 2300) z + 857,
// z = (x - 18036) / 10000. Tariff 2000: 17496-114695: (133.74 z + 2500) z + 957,
// z = (x - 17442) / 10000. Classes V/VI 2001 above W2 = 53784: Int((x - 53784) x 0.485 +
// ST), ST = step of 53784 = 2 x (T(67230) - T(40338)) = 2 x (15619 - 6695) = 17848 (above
// Int(0.199 x 53784) = 10703).
TEST(LohnsteuerMonatTest, DMYearsTaxTheWageLessTheClassesDeductionsOnThe54Step) {
  MonatssteuernPruefen({
      // 5000: 60000.08, U = 1111 x 54 + 53 = 60047; z = 60000.08 - 2108 - 3888 = 54004.08 ->
      // 54000, x = 54027: z = 3.5991, 142.49 z = 512.835, (2812.835) z = 10123.674, + 857 =
      // 10980.674 -> 10980; 915.00 (the wage's step 59994 gave 53946: 913.50).
      {"2001 class I between the steps", 101, 12, 1, 5000, 0, 915.00},
      {"2001 class IV as class I", 101, 12, 4, 5000, 0, 915.00},
      // 4995: 59940.08 = 1110 x 54 + 0.08, on a step; z = 53944.08 -> 53892, x = 53919:
      // 10944.xx -> 10944; 912.00, as before.
      {"2001 class I on a step", 101, 12, 1, 4995, 0, 912.00},
      // z = 60000.08 - 5616 - 2108 - 3888 = 48388.08 -> 48384, x = 48411: z = 3.0375 ->
      // 9157; 763.08.
      {"2001 class II", 101, 12, 2, 5000, 0, 763.08},
      // 7005: 84060.08, U = 84077; z = 84060.08 - 2216 - 7830 = 74014.08 -> 73980, half
      // 36990 (a step), x = 37017: z = 1.8981 -> 5735; 2 x 5735 = 11470; 955.83 (the wage's
      // step 84024 gave 73926, half 36963 -> 36936: 953.33).
      {"2001 class III", 101, 12, 3, 7005, 0, 955.83},
      // z = 60000.08 - 2000 = 58000.08 -> 57996, x = 58023: Int(4239 x 0.485 + 17848) =
      // Int(19903.915) = 19903; 1658.58 (57942 gave 1656.41).
      {"2001 class V", 101, 12, 5, 5000, 0, 1658.58},
      // z = 60000.08 -> 59994, x = 60021: Int(6237 x 0.485 + 17848) = 20872; 1739.33.
      {"2001 class VI between the steps", 101, 12, 6, 5000, 0, 1739.33},
      // z = 59940.08 -> 59940, x = 59967: Int(6183 x 0.485 + 17848) = 20846; 1737.16 (a
      // 2-DM allowance took it to 59886: 1735.00).
      {"2001 class VI on a step", 101, 12, 6, 4995, 0, 1737.16},
      // 2000, 5000: 60000.08, U = Int(59998.08 / 54) x 54 + 2 + 53 = 60049; z = 54004.08 ->
      // 54000 (no middle in 2000): z = 3.6558, 133.74 z = 488.926, (2988.926) z = 10926.83,
      // + 957 = 11883.83 -> 11883; 990.25, as before.
      {"2000 class I unchanged", 100, 6, 1, 5000, 0, 990.25},
  });
}

// December 2001, 5000 DM, class I, church tax 9 %: annual wage tax 10980 (above); surcharge
// 5.5 % = 603.90 a year, Int(60390 / 12) / 100 = 50.32; church tax Int(10980 x 9) / 100 =
// 988.20, a month 82.35.
TEST(LohnsteuerMonatTest, December2001SurchargeAndChurchTaxOnTheLawsStep) {
  testing::Rechenumgebung u;
  u.Grundprofil(101, 12, 14.0f, 9.0f);
  u.Brutto(5000);
  Neuberechnung(u.k);
  EXPECT_EQ(support::InCent(u.lohn.LStMonat), 91500);
  EXPECT_EQ(support::InCent(u.lohn.SoliMonat), 5032);
  EXPECT_EQ(support::InCent(u.lohn.KiStMonat), 8235);
}

// Class VI 1992-2000 deducts nothing: the annual wage itself on the 54-DM step. 1996 (limit
// 62856, entry rate 25.9 %): 2 x (T(1.25 X) - T(0.75 X)), at least Int(0.259 X); tariff 1996
// 12096-55727: (86.63 y + 2590) y, y = (x - 12042) / 10000, three-decimal cuts.
// 2000 (W1 17118, W2 57348, 51 %): between W1 and W2 the smaller of the step and
// Int((X - 17118) x 0.51 + step(17118)), step(17118) = 3932.
TEST(LohnsteuerMonatTest, ClassVIOfTheDMYearsOnAFullStep) {
  MonatssteuernPruefen({
      // 1800: 21600.08 -> X = 21600 = 400 x 54: T(27000) = 4067, T(16200) = 1091, 2 x 2976
      // = 5952 above Int(0.259 x 21600) = 5594; 496.00 (a 2-DM allowance gave 21546: 494.50).
      {"1996, twelvefold a multiple of 54", 96, 6, 6, 1800, 0, 496.00},
      // 1800.08: 21601.04 -> 21600: 496.00.
      {"1996, twelvefold one above", 96, 6, 6, 1800, 8, 496.00},
      // 1799.91: 21598.999 -> X = 21546: T(26932.5) = 4048, T(16159.5) = 1081, 2 x 2967 =
      // 5934; 494.50.
      {"1996, just below the step", 96, 6, 6, 1799, 91, 494.50},
      // 1804.41: 21653.00 -> 21600: 496.00.
      {"1996, top of the step", 96, 6, 6, 1804, 41, 496.00},
      // 2502: 30024.08 -> 30024 = 556 x 54: step 2 x (T(37530) - T(22518)) = 8516 below
      // Int(12906 x 0.51 + 3932) = 10514: 8516; 709.66 (29970 gave 708.16).
      {"2000, twelvefold a multiple of 54", 100, 6, 6, 2502, 0, 709.66},
  });
}

// January 2021, class I, privately insured (premium 400, subsidies 150 and 20 as typed),
// extra rate 1.0, gross 2550: annual wage 30600. The Vorsorgepauschale reduces the premium
// by the employer's shares at the year's fixed rates, care 1.525 % and health 7 % plus half
// the average extra rate 1.3 %: 4800 - 30600 x 0.09175 = 1992.45; pension part cut(cut(30600
// x 0.84) x 0.093) = 2390.47; 4382.92 -> 4383. Z = 30600 - 1000 - 36 - 4383 = 25181; tariff
// 2021 zone 2: y = 1.0428, (208.85 y + 2397) y + 950.96 = 3677.66 -> 3677; 367700 / 12 =
// 30641.67 -> 306.41 (half the profile's rate would give 305.33).
TEST(LohnsteuerMonatTest, PrivatelyInsuredWithEmployerSubsidy2021) {
  testing::Rechenumgebung u;
  u.Grundprofil(121, 1, 14.0f);
  u.rs.BeitrSatzKVZusatz = 1.0f;
  u.rs.PrivKVAktiv = 1;
  u.rs.PrivKVImmer = 1;
  u.rs.SVAutoModus = 0;  // the subsidies as typed
  u.rs.PrivKVPVBeitrag = 400;
  u.rs.PrivKVZuschuss = 150;
  u.rs.PrivPVZuschuss = 20;
  u.Brutto(2550);
  Neuberechnung(u.k);
  EXPECT_EQ(support::InCent(u.lohn.LStMonat), 30641);
}

}  // namespace
}  // namespace tarvex::core
