// The colour schemes of the main window: the table of each scheme, where each entry goes,
// the own scheme read from the start settings with its defaults, and the scheme menu.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "core/rechnung/minijob.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using Schema = std::array<int32_t, 12>;

// The main window with its start-settings file in the data folder, as the program has it.
struct MitDatenordner : Hauptfenster {
  MitDatenordner() { rs.Basisordner = ordner.path().string(); }
  // Writes section Farben of the start-settings file: key = value lines.
  void Farben(const std::string& zeilen) {
    std::ofstream(ordner.path() / "tarvex.ini", std::ios::binary) << "[Farben]\r\n" << zeilen;
  }
};

// The twelve entries of each scheme, as the program's description lists them.
const Schema kStandard{0x80FFFF, 0x0000FF, 0xFF0000, 0x008000, 0xFFFFC0, 0x0000FF,
                       0x000000, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x0000FF};
// Spring's text of VWL and other deductions, 0x00C000, reads at 2.14:1 on its light green
// panel; it is shown in the nearest shade of its green reaching 4.5:1, 0x007F00 (the ratios
// are derived in kontrast_test.cpp).
const Schema kFruehling{0xC0FFC0, 0x0040C0, 0x008000, 0x007F00, 0xD6E9DF, 0x008080,
                        0x008000, 0xC0FFC0, 0x008000, 0x80FF80, 0x00C000, 0x008000};
const Schema kSommer{0xC5EFFC, 0x0000FF, 0x004000, 0x008000, 0xC0FFFF, 0x0040C0,
                     0x404080, 0xC5EFFC, 0x004000, 0xC0C000, 0x0080FF, 0x008000};
const Schema kHerbst{0xCAFFFF, 0x0000C0, 0x800080, 0x008000, 0xC2E1E2, 0x000080,
                     0x800080, 0xCAFFFF, 0x800080, 0x00C000, 0x0040C0, 0x0040C0};
const Schema kWinter{0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xE0E0E0, 0x808080,
                     0x000000, 0xFFFFFF, 0x000000, 0xE0E0E0, 0x808080, 0x000080};
// The own scheme without any key: the standard scheme but for the low-wage marker
// (background 0xE0E0E0 = 14737632, text 0x808080 = 8421504).
const Schema kEigeneVorgabe{0x80FFFF, 0x0000FF, 0xFF0000, 0x008000, 0xE0E0E0, 0x808080,
                            0x000000, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x0000FF};

// Every control the scheme colours shows entry `e` of `s` where it should; `was` names the
// case in failures.
void PruefeZuweisung(Lohn& l, const Schema& s, const std::string& was) {
  const auto farbe = [&s](size_t e) { return static_cast<platform::Colour>(s[e]); };
  for (platform::Panel* p : {&l.BruttoEinkommen,
                             &l.VorteilsGeld,
                             &l.Steuern,
                             &l.SoliBei,
                             &l.KirchSteuer,
                             &l.PauschAnz,
                             &l.KrankBei,
                             &l.RentBei,
                             &l.ArbeitslosBei,
                             &l.PflegeBei,
                             &l.VermLeistu,
                             &l.SonstigZuegli,
                             &l.NettoE,
                             &l.VL,
                             &l.Kinderfreibetraege,
                             &l.Vorsorgepauschale,
                             &l.Sonderausgaben,
                             &l.Werbungskosten,
                             &l.Haushaltsfreibetrag,
                             &l.AlterWert,
                             &l.Grundfreibetrag,
                             &l.SonstFreiBetrag,
                             &l.SummeFreibetraege,
                             &l.Prozent}) {
    EXPECT_EQ(p->backColour, farbe(0)) << was << " " << p->name();
  }
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(l.Einmal(i).backColour, farbe(0)) << was << " Einmal " << i;
  for (platform::Panel* p : {&l.BruttoEinkommen, &l.VorteilsGeld, &l.Einmal(0), &l.VL}) {
    EXPECT_EQ(p->foreColour, farbe(2)) << was << " " << p->name();
  }
  for (platform::Panel* p : {&l.Steuern, &l.SoliBei, &l.KirchSteuer, &l.PauschAnz, &l.KrankBei, &l.RentBei,
                             &l.ArbeitslosBei, &l.PflegeBei}) {
    EXPECT_EQ(p->foreColour, farbe(1)) << was << " " << p->name();
  }
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(l.Einmal(i).foreColour, farbe(1)) << was << " Einmal " << i;
  EXPECT_EQ(l.VermLeistu.foreColour, farbe(3)) << was;
  EXPECT_EQ(l.SonstigZuegli.foreColour, farbe(3)) << was;
  EXPECT_EQ(l.Gleitshape.backColour, farbe(4)) << was;
  EXPECT_EQ(l.Gleittext.foreColour, farbe(5)) << was;
  EXPECT_EQ(l.NettoP.backColour, farbe(6)) << was;
  EXPECT_EQ(l.NettoP.foreColour, farbe(7)) << was;
  EXPECT_EQ(l.NettoE.foreColour, farbe(8)) << was;
  // The gauges crosswise.
  EXPECT_EQ(l.niftometer11.backColour, farbe(9)) << was;
  EXPECT_EQ(l.niftometer11.floodColour, farbe(10)) << was;
  EXPECT_EQ(l.niftometer22.floodColour, farbe(9)) << was;
  EXPECT_EQ(l.niftometer22.backColour, farbe(10)) << was;
  EXPECT_EQ(l.GrenzFarbe, farbe(11)) << was;
  EXPECT_EQ(l.Warnfarbe(), farbe(11)) << was;
}

TEST(Farben, JedesSchemaGibtSeineFarben) {
  struct Fall {
    int16_t index;
    Schema schema;
  };
  const Fall faelle[] = {{0, kStandard}, {1, kFruehling}, {2, kSommer},
                         {3, kHerbst},   {4, kWinter},    {5, kEigeneVorgabe}};
  for (const Fall& f : faelle) {
    MitDatenordner h;
    h.lohn.Farben_zuweisen(f.index);
    for (size_t e = 0; e < 12; ++e) EXPECT_EQ(h.rs.FarbTabelle[e], f.schema[e]) << f.index << " entry " << e;
    PruefeZuweisung(h.lohn, f.schema, "scheme " + std::to_string(f.index));
  }
}

TEST(Farben, DieWarnfarbeJeSchema) {
  // Red in the standard scheme, dark green in spring and summer, 0x0040C0 in autumn, dark red
  // in winter, and the own scheme's twelfth colour (default red).
  const std::pair<int16_t, platform::Colour> faelle[] = {{0, 0x0000FF}, {1, 0x008000}, {2, 0x008000},
                                                         {3, 0x0040C0}, {4, 0x000080}, {5, 0x0000FF}};
  for (const auto& [index, warnfarbe] : faelle) {
    MitDatenordner h;
    h.lohn.Farben_zuweisen(index);
    EXPECT_EQ(h.lohn.Warnfarbe(), warnfarbe) << index;
  }
}

TEST(Farben, EigeneFarbenAusDenStarteinstellungen) {
  struct Fall {
    const char* name;
    std::string datei;
    Schema erwartet;
  };
  Schema teilweise = kEigeneVorgabe;
  teilweise[0] = 123;     // key "0"
  teilweise[7] = 0;       // key "7": black text on the personnel-cost panel
  teilweise[11] = 32768;  // key "11": dark green above a ceiling
  Schema alle{};
  std::string alleZeilen;
  for (int i = 0; i < 12; ++i) {
    alle[static_cast<size_t>(i)] = 1000 + i;
    alleZeilen += std::to_string(i) + "=" + std::to_string(1000 + i) + "\r\n";
  }
  const Fall faelle[] = {
      {"no section", "", kEigeneVorgabe},
      {"some keys", "0=123\r\n7=0\r\n11=32768\r\n", teilweise},
      {"all keys", alleZeilen, alle},
      // Whatever is no whole number keeps the entry's default.
      {"unreadable values", "0=hellgelb\r\n1=12,5\r\n2=\r\n", kEigeneVorgabe},
      // Blanks around a number do no harm.
      {"blanks", "0= 123 \r\n7=0\r\n11=32768\r\n", teilweise},
  };
  for (const Fall& f : faelle) {
    MitDatenordner h;
    h.Farben(f.datei);
    h.lohn.Farben_zuweisen(5);
    for (size_t e = 0; e < 12; ++e) EXPECT_EQ(h.rs.FarbTabelle[e], f.erwartet[e]) << f.name << " entry " << e;
    PruefeZuweisung(h.lohn, f.erwartet, f.name);
    EXPECT_EQ(h.rs.IniPfad, (h.ordner.path() / "tarvex.ini").string()) << f.name;
  }
}

TEST(Farben, EinUnbekanntesSchemaBehaeltDieTabelle) {
  MitDatenordner h;
  h.lohn.Farben_zuweisen(3);
  h.lohn.BruttoEinkommen.SetBackColour(0x00123456);  // changed elsewhere meanwhile
  h.lohn.Farben_zuweisen(9);
  for (size_t e = 0; e < 12; ++e) EXPECT_EQ(h.rs.FarbTabelle[e], kHerbst[e]) << e;
  PruefeZuweisung(h.lohn, kHerbst, "unknown index");
}

TEST(Farben, PVPNimmtDieMarkierungsfarbeNurMitSichtbarerMarkierung) {
  MitDatenordner h;
  h.lohn.Bild1.SetBackColour(0x00C0C0C0);
  h.lohn.Gleitshape.SetVisible(true);
  h.lohn.Farben_zuweisen(1);
  EXPECT_EQ(h.lohn.PVP.backColour, 0x00D6E9DFu);
  h.lohn.Gleitshape.SetVisible(false);
  h.lohn.Farben_zuweisen(1);
  EXPECT_EQ(h.lohn.PVP.backColour, 0x00C0C0C0u);
}

// The zone's shading and the childless-surcharge box on it follow the range label at every
// recomputation. December 2023, 1500 a month lies in the transition zone (520 to 2000): shaded.
// A payment of 1000 takes the month to 2500, above the limit, so the general rules take it
// and the label says "Mit Einmalzahlung: allg. Regeln": no shading, the box on the work
// area's colour. A payment of 500 reaches 2000 exactly, within the zone: shaded again.
TEST(Farben, ZonenschattierungFolgtDerBereichsanzeige) {
  Hauptfenster h(123, 12);
  h.rs.GleitzoneAn = -1;  // the zone's rules switched on, as a new profile has them
  h.rs.BruttoEingabe = 1500.0;
  h.lohn.GeldEingabe.SetValue(1500);
  struct Fall {
    float zahlung;
    const char* beschriftung;
    bool schattiert;
  };
  const Fall faelle[] = {
      {0, "Übergangsbereich", true}, {1000, core::kBereichMitEinmalzahlung, false}, {500, "Übergangsbereich", true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zahlung);
    h.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    core::Neuberechnung(h.lohn.kontext());
    EXPECT_TRUE(h.lohn.Gleittext.visible);
    EXPECT_EQ(h.lohn.Gleittext.caption(), f.beschriftung);
    EXPECT_EQ(h.lohn.Gleitshape.visible, f.schattiert);
    EXPECT_EQ(h.lohn.PVP.backColour, f.schattiert ? h.lohn.Gleitshape.backColour : h.lohn.Bild1.backColour);
  }
}

TEST(Farben, DieAuswahlFaerbtSofortUndDieGrenzenMitDerNeuberechnung) {
  MitDatenordner h;
  // 8000 a month lies above the 2023 pension ceiling (7300 West): the label takes the
  // warning colour of the scheme in force at the recomputation.
  h.rs.BruttoEingabe = 8000.0;
  h.lohn.GeldEingabe.SetValue(8000);
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.lohn.Bezeichnung8.foreColour, 0x000000FFu);  // standard: red
  // Applying spring alone colours the panels but leaves the label.
  h.lohn.Farben_zuweisen(1);
  EXPECT_EQ(h.lohn.Steuern.foreColour, 0x000040C0u);
  EXPECT_EQ(h.lohn.Bezeichnung8.foreColour, 0x000000FFu);
  // The menu chooses it for good: the recomputation recolours the label.
  h.lohn.mnuFarben(1).Click();
  EXPECT_EQ(h.rs.FarbAuswahl, 1);
  EXPECT_EQ(h.lohn.Bezeichnung8.foreColour, 0x00008000u);
  EXPECT_EQ(h.Ini("Farben", "Auswahl"), "1");
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(h.lohn.mnuFarben(i).checked, i == 1) << i;
  // Every recomputation applies the chosen scheme again.
  h.lohn.Steuern.SetForeColour(0x00123456);
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.lohn.Steuern.foreColour, 0x000040C0u);
}

TEST(Farben, EigeneFarbenGeltenNachDemSpeichernBeiDerNaechstenNeuberechnung) {
  MitDatenordner h;
  h.lohn.mnuFarben(5).Click();
  EXPECT_EQ(h.lohn.NettoE.foreColour, 0x00FF0000u);
  // The settings editor saves a new net colour.
  h.Farben("8=255\r\n");
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.lohn.NettoE.foreColour, 0x000000FFu);
}

}  // namespace
}  // namespace tarvex::mainwindow
