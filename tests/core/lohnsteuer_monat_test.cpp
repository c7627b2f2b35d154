// The month's wage tax of the main window, computed by the full recomputation, where the
// tariff library's rules meet the month: classes V and VI at the first table step of
// 2001-2003, and private health insurance with an employer subsidy 2019-2022.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

// 2001-2003 the tax of a table step is that of its middle (27 DM, 18 euro), also for the
// first step, which holds a taxable amount of 0: classes V and VI then pay the entry rate
// 19.9 % of the middle. Class VI of 2002 and 2003 levies no annual tax of exactly 3. The
// month's tax is Int(100 x annual / 12) / 100. No mini-job rules.
TEST(LohnsteuerMonatTest, ClassesVAndVIAtTheFirstStepOf2001To2003) {
  struct Fall {
    const char* name;
    int16_t jahr, klasse;
    int16_t ganze, hundertstel;
    double lohnsteuer;
  };
  const Fall faelle[] = {
      // 12 x 89.99 = 1079.88, step Int(1079.88 / 36) x 36 = 1044; less the employee lump sum
      // 1044: 0, raised to 18: Int(18 x 0.199) = 3; 300 / 12 = 25 -> 0.25.
      {"2002 class V", 102, 5, 89, 99, 0.25},
      // 12 x 172 = 2064 DM, step 38 x 54 = 2052; less 2000: 52 -> step 0, raised to 27:
      // Int(27 x 0.199) = 5 DM; 500 / 12 = 41.67 -> 0.41.
      {"2001 class V", 101, 5, 172, 0, 0.41},
      // 12 x 2.99 = 35.88, step 0 (class VI deducts nothing), raised to 18: 3, which class VI
      // does not levy in 2002.
      {"2002 class VI, exactly 3 a year", 102, 6, 2, 99, 0},
  };
  for (const Fall& f : faelle) {
    testing::Rechenumgebung u;
    u.Grundprofil(f.jahr, 1, 14.0f);
    u.rs.LStKlasse = f.klasse;
    u.rs.MiniJobOptionenAn = 0;
    u.Brutto(f.ganze, f.hundertstel);
    Neuberechnung(u.k);
    EXPECT_EQ(support::InCent(u.lohn.LStMonat), support::InCent(f.lohnsteuer)) << f.name;
  }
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
