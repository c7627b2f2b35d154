// The month's wage tax of the main window, computed by the full recomputation, where the
// tariff library's rules meet the month: private health insurance with an employer subsidy
// 2019-2022.

#include <gtest/gtest.h>

#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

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
