// The readability of the amounts on their panels in every colour scheme, by the WCAG
// contrast ratio: an amount below 3:1 takes the nearest shade of its hue reaching 4.5:1,
// every other colour stays as the scheme describes it.
//
// Derivation of the ratios. A channel c (0-255) in linear light: c/255 = s, s/12.92 up to
// 0.03928, else ((s + 0.055) / 1.055)^2.4: 0x40 0.05127, 0x7F 0.21223, 0x80 0.21586,
// 0xC0 0.52712, 0xC5 0.55834, 0xCA 0.59062, 0xEF 0.86316, 0xFC 0.97345, 0xFF 1, 0 0.
// Luminance L = 0.2126 R + 0.7152 G + 0.0722 B (colours written 0xBBGGRR):
//   0x80FFFF 0.9434   0xC0FFC0 0.8653   0xC5EFFC 0.8646   0xCAFFFF 0.9704   0xFFFFFF 1
//   0x0000FF 0.2126   0xFF0000 0.0722   0x008000 0.1544   0x0040C0 0.1487   0x00C000 0.3770
//   0x004000 0.0367   0x404080 0.0863   0x0000C0 0.1121   0x800080 0.0615   0x00FFFF 0.9278
//   0x007F00 0.1518   0x000000 0
// Ratio = (L light + 0.05) / (L dark + 0.05); e.g. spring, 0x00C000 on 0xC0FFC0:
// 0.9153 / 0.4270 = 2.14; its shade 0x007F00: 0.9153 / 0.2018 = 4.54, while 0x008000 gives
// 0.9153 / 0.2044 = 4.48, so 0x7F is the lightest green of that hue reaching 4.5.

#include "mainwindow/kontrast.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

TEST(Kontrast, SchwarzAufWeissUndGleicheFarben) {
  EXPECT_NEAR(Kontrastverhaeltnis(0x000000, 0xFFFFFF), 21.0, 1e-9);  // (1 + 0.05) / 0.05
  EXPECT_NEAR(Kontrastverhaeltnis(0x00C000, 0x00C000), 1.0, 1e-9);
  // A colour that reads well stays. Black on black has no hue: it lightens to the first grey
  // reaching 4.5:1, L >= 4.5 x 0.05 - 0.05 = 0.175, a channel of at least
  // (0.175^(1/2.4) x 1.055 - 0.055) x 255 = 116.1, so 0x75; white on white darkens to
  // L <= 1.05 / 4.5 - 0.05 = 0.1833, a channel of at most 118.7, so 0x76.
  EXPECT_EQ(LesbareSchrift(0x0000FF, 0xFFFFFF), 0x0000FFu);
  EXPECT_EQ(LesbareSchrift(0x000000, 0x000000), 0x757575u);
  EXPECT_EQ(LesbareSchrift(0xFFFFFF, 0xFFFFFF), 0x767676u);
}

// Every built-in scheme and every kind of panel that shows an amount: the ratio of the
// colours as the scheme describes them, and the text and background colours shown.
TEST(Kontrast, JedesSchemaUndJedeFeldart) {
  using Feld = platform::Panel& (*)(Lohn&);
  const Feld abzuege = [](Lohn& l) -> platform::Panel& { return l.Steuern; };
  const Feld brutto = [](Lohn& l) -> platform::Panel& { return l.BruttoEinkommen; };
  const Feld vwl = [](Lohn& l) -> platform::Panel& { return l.VermLeistu; };
  const Feld netto = [](Lohn& l) -> platform::Panel& { return l.NettoE; };
  const Feld kosten = [](Lohn& l) -> platform::Panel& { return l.NettoP; };
  struct Fall {
    int16_t schema;
    const char* feldart;
    Feld feld;
    uint32_t grund, schrift;  // as the scheme describes them
    double verhaeltnis;       // derived above
    uint32_t gezeigt;         // the text colour shown
  };
  const Fall faelle[] = {
      {0, "Abzüge", abzuege, 0x80FFFF, 0x0000FF, 3.78, 0x0000FF},
      {0, "Brutto", brutto, 0x80FFFF, 0xFF0000, 8.13, 0xFF0000},
      {0, "VWL", vwl, 0x80FFFF, 0x008000, 4.86, 0x008000},
      {0, "Netto", netto, 0x80FFFF, 0xFF0000, 8.13, 0xFF0000},
      {0, "Personalkosten", kosten, 0x000000, 0x00FFFF, 19.56, 0x00FFFF},
      {1, "Abzüge", abzuege, 0xC0FFC0, 0x0040C0, 4.61, 0x0040C0},
      {1, "Brutto", brutto, 0xC0FFC0, 0x008000, 4.48, 0x008000},
      {1, "VWL", vwl, 0xC0FFC0, 0x00C000, 2.14, 0x007F00},  // below 3:1: the darker green
      {1, "Netto", netto, 0xC0FFC0, 0x008000, 4.48, 0x008000},
      {1, "Personalkosten", kosten, 0x008000, 0xC0FFC0, 4.48, 0xC0FFC0},
      {2, "Abzüge", abzuege, 0xC5EFFC, 0x0000FF, 3.48, 0x0000FF},
      {2, "Brutto", brutto, 0xC5EFFC, 0x004000, 10.55, 0x004000},
      {2, "VWL", vwl, 0xC5EFFC, 0x008000, 4.47, 0x008000},
      {2, "Netto", netto, 0xC5EFFC, 0x004000, 10.55, 0x004000},
      {2, "Personalkosten", kosten, 0x404080, 0xC5EFFC, 6.71, 0xC5EFFC},
      {3, "Abzüge", abzuege, 0xCAFFFF, 0x0000C0, 6.30, 0x0000C0},
      {3, "Brutto", brutto, 0xCAFFFF, 0x800080, 9.15, 0x800080},
      {3, "VWL", vwl, 0xCAFFFF, 0x008000, 4.99, 0x008000},
      {3, "Netto", netto, 0xCAFFFF, 0x800080, 9.15, 0x800080},
      {3, "Personalkosten", kosten, 0x800080, 0xCAFFFF, 9.15, 0xCAFFFF},
      {4, "Abzüge", abzuege, 0xFFFFFF, 0x000000, 21.00, 0x000000},
      {4, "Brutto", brutto, 0xFFFFFF, 0x000000, 21.00, 0x000000},
      {4, "VWL", vwl, 0xFFFFFF, 0x000000, 21.00, 0x000000},
      {4, "Netto", netto, 0xFFFFFF, 0x000000, 21.00, 0x000000},
      {4, "Personalkosten", kosten, 0x000000, 0xFFFFFF, 21.00, 0xFFFFFF},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.schema) + " " + f.feldart);
    testing::Hauptfenster h;
    h.lohn.Farben_zuweisen(f.schema);
    const platform::Panel& feld = f.feld(h.lohn);
    EXPECT_NEAR(Kontrastverhaeltnis(f.schrift, f.grund), f.verhaeltnis, 0.005);
    EXPECT_EQ(feld.backColour, f.grund);
    EXPECT_EQ(feld.foreColour, f.gezeigt);
    EXPECT_GE(Kontrastverhaeltnis(feld.foreColour, feld.backColour), f.gezeigt == f.schrift ? 3.0 : 4.5);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
