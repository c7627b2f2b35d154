// The two gauges of the main window after a whole recomputation: the marginal rate in whole
// percent and the net share of the gross with one decimal, each as its panel's flood, in the
// colours of the scheme.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

struct Case {
  const char* name;
  int16_t jahrCode;
  std::function<void(Lohn&)> eingaben;
  double grenzsteuer;  // niftometer11
  double nettoanteil;  // niftometer22
};

TEST(Messanzeigen, FuellenSichAusDerNeuberechnung) {
  const Case faelle[] = {
      // 2023, January, class I, no children, church tax 9 %, NRW, health rate 14.6 %, gross
      // 3000. Taxable 28317 with a Vorsorgepauschale of 6417: tax 4211 (zone 2, y = 1.2318).
      // 1200 more a year raise the Vorsorgepauschale to ceil(37200 x 9.3 % + 37200 x 8.525 %)
      // = ceil(3459.60 + 3171.30) = 6631, so Z = 28317 + 1200 - 214 = 29303, y = 1.3304:
      // (192.59 y + 2397) y + 966.53 = 4496.23 -> 4496. (4496 - 4211) / 12 = 23.75, + 0.5
      // -> 24. Net 2034.76 (3000 - 350.91 - 31.58 - 219 - 279 - 39 - 45.75) of 3000: 678.25
      // per mille, + 0.5 -> 678 -> 67.8.
      {"2023 gross 3000", 123, [](Lohn& l) { l.GeldEingabe.SetValue(3000); }, 24, 67.8},
      // The same profile with a gross of 5000: above the health ceiling 4987.50, below the
      // compulsory-insurance limit. Vorsorgepauschale: pension 60000 x 9.3 % = 5580.00,
      // health and care 59850 x 8.525 % = 5102.2125 -> 5102.21, ceil(10682.21) = 10683.
      // Taxable 60000 - 1230 - 36 - 10683 = 48051, y = 3.2052: 10627.93 -> 10627. With
      // 1200 more only the pension part rises (5691.60): ceil(10793.81) = 10794, so
      // Z = 48051 + 1200 - 111 = 49140, y = 3.3141: 11025. (11025 - 10627) / 12 = 33.17,
      // + 0.5 -> 33. Net: wage tax Int(10627 / 12 x 100) / 100 = 885.58, no surcharge
      // (10627 is below 17543), church Int(885.58 x 9) / 100 = 79.70, health 4987.50 x
      // 7.3 % = 364.09, care 4987.50 x 1.525 % = 76.06, pension 465.00, unemployment 65.00:
      // 5000 - 1935.43 = 3064.57, 612.914 per mille, + 0.5 -> 613 -> 61.3.
      {"2023 gross 5000", 123, [](Lohn& l) { l.GeldEingabe.SetValue(5000); }, 33, 61.3},
      // January 1999 in the constant entry-tax-rate mode at 23.9 %: the gauge shows the rate,
      // whatever the tariff gives. Gross 2500 DM, health rate 13.6 %: net 1289.62 DM (the
      // worked profile regel_anfangssteuer_1999), 515.848 per mille, + 0.5 -> 516 -> 51.6.
      {"1999 constant rate", 99,
       [](Lohn& l) {
         l.HBildlauf1.SetValue(136);
         l.rs.AnfSteuAktiv = -1;
         l.rs.AnfSteuSatz = 0.239f;
         l.OhnSol.SetValue(0);
         l.GeldEingabe.SetValue(2500);
       },
       0.239f * 100, 51.6},
      // Without pay there is no tax to rise and no share to take: the net gauge stands full.
      {"2023 gross 0", 123, [](Lohn& l) { l.GeldEingabe.SetValue(0); }, 0, 100},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Hauptfenster h(c.jahrCode);
    h.lohn.GeldEingabe.SetValue(1);  // a change, so that the gross below recomputes
    c.eingaben(h.lohn);
    EXPECT_FLOAT_EQ(static_cast<float>(h.lohn.niftometer11.floodPercent), static_cast<float>(c.grenzsteuer));
    EXPECT_DOUBLE_EQ(h.lohn.niftometer22.floodPercent, c.nettoanteil);
    for (const platform::Panel* anzeige : {&h.lohn.niftometer11, &h.lohn.niftometer22}) {
      EXPECT_TRUE(anzeige->flood) << anzeige->name();
      EXPECT_TRUE(anzeige->floodShowPercent) << anzeige->name();
    }
  }
}

TEST(Messanzeigen, ZeigenDieFarbenDesSchemasUeberKreuz) {
  // Scheme 0: gauge colour 1 green (0x00FF00), gauge colour 2 red (0x0000FF). The marginal
  // gauge fills red on green, the net gauge green on red.
  Hauptfenster h;
  h.lohn.GeldEingabe.SetValue(3000);
  EXPECT_EQ(h.lohn.niftometer11.floodColour, 0x000000FFu);
  EXPECT_EQ(h.lohn.niftometer11.backColour, 0x0000FF00u);
  EXPECT_EQ(h.lohn.niftometer22.floodColour, 0x0000FF00u);
  EXPECT_EQ(h.lohn.niftometer22.backColour, 0x000000FFu);
}

}  // namespace
}  // namespace tarvex::mainwindow
