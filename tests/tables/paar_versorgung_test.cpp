// The couples' window with the profile's pension payments: the husband is the profile's
// employee, so his pension payments (Versorgungsbezüge) with their start year and January
// payment bring the pension allowance and its surcharge (§ 19 Abs. 2 EStG) and the 102 lump sum
// for pensions, and his age relief is taken on his pay without them (§ 24a Satz 2 Nr. 1 EStG),
// as in the main window's month; his figure in each class equals the main window's in that
// class. The wife has no pension payments.
//
// Key figures, June 2023, the husband's pay 3.000 € a month of which 1.000 € pension payments
// begun 2021 (January payment 1.000 €), statutory health 14,6 % without an extra rate, care
// 3,05 % (a parent), no church tax, no children, as the official program of 2023 computes them
// (LZZ 2, RE4 3000, VBEZ 1000, VBEZM 1000, ZMVB 12, VJAHR 2021, KVZ 0, PVZ 0):
//   ZRE4J 36000, ZVBEZJ 12000; J = 2021 - 2004 = 17: TAB1 15,2 %, TAB2 1140, TAB3 342.
//   FVB = 12000 x 0,152 = 1824 -> capped at 1140; FVBZ 342.
//   ZRE4 = 36000 - 1140 = 34860; ZVBEZ = 12000 - 1140 = 10860.
//   ANP: 102 (ZVBEZ - FVBZ = 10518 above 102) + 1230 (ZRE4 - ZVBEZ = 24000 above 1230) = 1332;
//   ZTABFB = 1332 + 36 + 342 = 1710 (classes III, IV and V alike).
//   VSP: VSP1 = 36000 x 9,3 % = 3348; VSP3 = 36000 x (7 % + 1,525 %) = 3069; VSP = 6417 (above
//   VSPN 3348 + 1900 = 5248, class III 3348 + 3000 = 6348).
//   ZVE = 34860 - 1710 - 6417 = 26733.
//   IV: Y = (26733 - 15999) / 10000 = 1,0734; (192,59 Y + 2397) Y + 966,53 = 3761,37 -> 3761;
//     313,41.
//   III: X = 13366 (13366,5 cut): Y = 0,2458; (979,18 Y + 1400) Y = 403,3 -> 403; x 2 = 806;
//     67,16.
//   V: T(1,25 x 26733 = 33416,25) = 5725 (Y 1,741725), T(0,75 x 26733 = 20049,75) = 1969
//     (Y 0,405075); 2 x 3756 = 7512 (above Int(0,14 x) = 3742); W1STKL5 13279: T(16598,75) =
//     1110, T(9959,25) = 0, 2220 + Int(0,42 x 13454 = 5650,68) = 7870, not below 7512 -> 7512;
//     626,00.
// With the age tick, born 1957 (64 in 2021, relief cohort 2022: 14,4 %, at most 684): ALTE on
// ZRE4J - ZVBEZJ = 24000, 3456 -> 684; ZRE4 = 34176; ANP again 102 + 1230; ZVE = 34176 - 1710
// - 6417 = 26049: IV Y 1,005 -> 3570,04 -> 3570, 297,50; III X 13024: Y 0,2116 -> 340 x 2 =
// 680, 56,66; V T(32561,25) 5464, T(19536,75) 1838, 2 x 3626 = 7252 (above Int(0,14 x) 3646,
// below 2220 + Int(0,42 x 12770) = 7583), 604,33.
// 500 € of pension payments: FVB = 6000 x 0,152 = 912; ZRE4 = 35088; ZVBEZ 5088; ANP 102 + 1230;
// ZVE = 35088 - 1710 - 6417 = 26961: IV Y 1,0962 -> 3825,55 -> 3825, 318,75; III X 13480: Y
// 0,2572 -> 424 x 2 = 848, 70,66; V T(33701,25) 5813, T(20220,75) 2012, 2 x 3801 = 7602 (below
// 7966), 633,50.
// June 2005, class V, the same 3.000 € of which 1.000 € pension payments (begun before 2005: the
// 2005 shares, 40 % at most 3000, surcharge 900), the program of 2005: FVB = 12000 x 40 % =
// 4800 -> 3000, FVBZ 900; ZRE4 = 36000 - 3000 - 900 = 32100 (the month's 12 x (2675 +
// 0,0067) = 32100,08 cut); ANP 102 + 920 = 1022; class V takes no Vorsorgepauschale before
// 2010: ZVE = 31078, above 25812: ST(25812) = 2 x (T(32265) 6541 - T(19359) 2676) = 7730,
// + Int(0,42 x 5266 = 2211,72) = 9941; 828,41 (the window showed 968,50).
// The window showed before (pension payments left out, the age relief taken on them): III / IV
// / V 93,00 / 350,91 / 677,50; with the age tick IV 334,58; with 500 € IV 350,91.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tables/couples/paar.hpp"
#include "tables/couples/paarvergleich.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"
#include "tests/tables/paar_profil.hpp"

namespace tarvex::tables {
namespace {

using core::JC;
using support::InCent;
using support::Kopienprofil;
using testing::SlotDesMannes;
using testing::Tippen;
using testing::Vergleichen;

// The main window's state of the employee: the month of the year, the pay `brutto` of which
// `versorgung` pension payments begun in `beginn` (the January payment the same), the age tick
// with the birth year when `geburtsjahr` is given, in class `klasse`, recomputed on the
// computation copy.
struct Profil : Kopienprofil {
  Profil(int jahr, int16_t monat, int16_t klasse, double brutto, float versorgung, int beginn, int geburtsjahr = 0)
      : Kopienprofil(JC(jahr), monat) {
    rs.VersorgBezug = versorgung;
    rs.VersorgBezugJan = core::Currency::FromSingle(versorgung);
    rs.VersorgBeginnIndex = static_cast<int16_t>(std::max(beginn - 2004, 0));
    if (geburtsjahr != 0) {
      rs.Alter64 = 1;
      rs.GeburtsjahrIndex = static_cast<int16_t>(geburtsjahr - 1939);
    }
    Steuerklasse(klasse);
    Brutto(brutto);
  }
};

TEST(PaarVersorgung, KeyFiguresAsTheOfficialProgram) {
  struct Fall {
    const char* name;
    float versorgung;
    int geburtsjahr;
    int16_t klasse;
    double erwartet;
    int jahr = 2023;
    int beginn = 2021;
  };
  const Fall faelle[] = {
      {"1000 pension III", 1000, 0, 3, 67.16}, {"1000 pension IV", 1000, 0, 4, 313.41},
      {"1000 pension V", 1000, 0, 5, 626.00},  {"age tick IV", 1000, 1957, 4, 297.50},
      {"age tick III", 1000, 1957, 3, 56.66},  {"age tick V", 1000, 1957, 5, 604.33},
      {"500 pension IV", 500, 0, 4, 318.75},   {"500 pension III", 500, 0, 3, 70.66},
      {"500 pension V", 500, 0, 5, 633.50},    {"June 2005, 1000 pension V", 1000, 0, 5, 828.41, 2005, 2004},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Profil p(f.jahr, 6, f.klasse, 3000, f.versorgung, f.beginn, f.geburtsjahr);
    EXPECT_EQ(InCent(p.lohn.LStMonat), InCent(f.erwartet));
    const Paarergebnis r = Vergleichen(p.rs, "3000", "2000");
    EXPECT_EQ(InCent(r.steuer[SlotDesMannes(f.klasse)]), InCent(f.erwartet));
  }
}

// Every year 1992-2023, pays of 2.000 to 4.500 with pension payments of 300 and of 1.000
// (begun two years before), with and without the age tick, in classes III, IV and V: the
// husband's figure equals the main window's in that class. Not 2015: the window takes the
// year's tariff, the month's payroll the 2014 tariff until the December catch-up, for every
// employee alike.
TEST(PaarVersorgung, EveryYearPayPensionAndClassAsTheMainWindow) {
  for (int jahr = 1992; jahr <= 2023; ++jahr) {
    if (jahr == 2015) continue;
    for (const double brutto : {2000.0, 3250.0, 4500.0}) {
      for (const float versorgung : {300.0f, 1000.0f}) {
        for (const bool alter : {false, true}) {
          for (const int16_t klasse : {int16_t{3}, int16_t{4}, int16_t{5}}) {
            SCOPED_TRACE(::testing::Message() << jahr << " pay " << brutto << " pension " << versorgung << " age "
                                              << alter << " class " << klasse);
            Profil p(jahr, 6, klasse, brutto, versorgung, jahr - 2, alter ? std::max(jahr - 66, 1940) : 0);
            const std::string text = brutto == 3250.0 ? "3250" : std::to_string(static_cast<int>(brutto));
            const Paarergebnis r = Vergleichen(p.rs, text, "2000");
            EXPECT_EQ(InCent(r.steuer[SlotDesMannes(klasse)]), InCent(p.lohn.LStMonat));
          }
        }
      }
    }
  }
}

// The window itself, June 2023, with the profile's 1.000 € of pension payments, typed as a
// clerk types: the husband's 3000 shows the official program's figures above; the wife's 2000
// has no pension payments, her class IV cell is the month's of a profile of her own.
TEST(PaarVersorgung, WindowShowsTheMainWindowsFiguresForTheHusband) {
  Profil p(2023, 6, 4, 3000, 1000, 2021);
  ASSERT_EQ(InCent(p.lohn.LStMonat), 31341);
  auto f = p.Bauen<paar>();
  f->Load();
  Tippen(f->Mann, "3000");
  Tippen(f->Frau, "2000");
  EXPECT_EQ(f->St(2).caption(), "67,16  €");
  EXPECT_EQ(f->St(3).caption(), "313,41  €");
  EXPECT_EQ(f->St(5).caption(), "626,00  €");

  Kopienprofil sie(JC(2023), 6);
  sie.Steuerklasse(4);
  sie.Brutto(2000);
  EXPECT_EQ(InCent(f->Ergebnis.steuer[1]), InCent(sie.lohn.LStMonat));
}

}  // namespace
}  // namespace tarvex::tables
