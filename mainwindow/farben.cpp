// The colour schemes of the main window: four seasons, the standard scheme and the user's
// own colours from the start settings. The active scheme is kept in FarbTabelle, which the
// comparison windows read too, and every recomputation applies it again.
#include <array>
#include <charconv>
#include <filesystem>
#include <string>

#include "mainwindow/kontrast.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"

namespace tarvex::mainwindow {

namespace {

// Entries of a scheme (0x00BBGGRR): 0 panel background, 1 text of the deduction panels, 2
// text of the gross and benefit panels, 3 text of VWL and other deductions, 4 and 5 back and
// text of the low-wage marker, 6 and 7 back and text of the personnel-cost panel, 8 text of
// the net panel, 9 and 10 the two gauge colours, 11 labels above a ceiling.
using Schema = std::array<int32_t, 12>;

constexpr std::array<Schema, 5> kSchemata{{
    // Standard
    {0x80FFFF, 0x0000FF, 0xFF0000, 0x008000, 0xFFFFC0, 0x0000FF, 0x000000, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF,
     0x0000FF},
    // Frühling
    {0xC0FFC0, 0x0040C0, 0x008000, 0x00C000, 0xD6E9DF, 0x008080, 0x008000, 0xC0FFC0, 0x008000, 0x80FF80, 0x00C000,
     0x008000},
    // Sommer
    {0xC5EFFC, 0x0000FF, 0x004000, 0x008000, 0xC0FFFF, 0x0040C0, 0x404080, 0xC5EFFC, 0x004000, 0xC0C000, 0x0080FF,
     0x008000},
    // Herbst
    {0xCAFFFF, 0x0000C0, 0x800080, 0x008000, 0xC2E1E2, 0x000080, 0x800080, 0xCAFFFF, 0x800080, 0x00C000, 0x0040C0,
     0x0040C0},
    // Winter
    {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xE0E0E0, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xE0E0E0, 0x808080,
     0x000080},
}};

// The own scheme where the start settings lack a key: the standard scheme with a grey
// low-wage marker.
constexpr Schema kEigeneVorgaben{8454143, 255, 16711680, 32768, 14737632, 8421504, 0, 65535, 16711680, 65280, 255, 255};

std::string Dezimal(int32_t zahl) {
  std::array<char, 16> puffer{};
  const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl);
  return fehler == std::errc{} ? std::string(puffer.data(), ende) : std::string("0");
}

// A stored colour: a whole decimal number, blanks around it allowed. Anything else (the
// settings editor writes only whole numbers) counts as missing.
bool Farbwert(const std::string& text, int32_t& wert) {
  const size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return false;
  const size_t ende = text.find_last_not_of(' ') + 1;
  const char* von = text.data() + anfang;
  const char* bis = text.data() + ende;
  if (*von == '+') ++von;
  int32_t gelesen = 0;
  const auto [stopp, fehler] = std::from_chars(von, bis, gelesen);
  if (fehler != std::errc{} || stopp != bis) return false;
  wert = gelesen;
  return true;
}

}  // namespace

void Lohn::Farben_zuweisen(int16_t index) {
  auto& tabelle = rs.FarbTabelle;
  if (index >= 0 && index <= 4) {
    const Schema& schema = kSchemata[static_cast<size_t>(index)];
    for (size_t i = 0; i < schema.size(); ++i) tabelle[i] = schema[i];
  } else if (index == 5) {
    // The own colours are read afresh each time, so a change saved in the settings editor
    // shows at the next recomputation. The start-settings file lies in the data folder.
    if (!rs.Basisordner.empty()) rs.IniPfad = (std::filesystem::path(rs.Basisordner) / "tarvex.ini").string();
    for (size_t i = 0; i < kEigeneVorgaben.size(); ++i) {
      const std::string vorgabe = Dezimal(kEigeneVorgaben[i]);
      const std::string text =
          pf::GetPrivateProfileString("Farben", Dezimal(static_cast<int32_t>(i)), vorgabe, 16, rs.IniPfad);
      int32_t wert = kEigeneVorgaben[i];
      if (!Farbwert(text, wert)) wert = kEigeneVorgaben[i];
      tabelle[i] = wert;
    }
  }
  // An amount a built-in scheme puts on its panel with a contrast below 3:1 is hard to read:
  // its text colour alone moves to the nearest shade of its hue that reads well (Frühling's
  // green of VWL and other deductions on the light green panels). The own colours stay as
  // the user chose them.
  if (index >= 0 && index <= 4) {
    for (const size_t schrift : {1, 2, 3, 8}) {
      tabelle[schrift] = static_cast<int32_t>(LesbareSchrift(tabelle[schrift], tabelle[0]));
    }
    tabelle[7] = static_cast<int32_t>(LesbareSchrift(tabelle[7], tabelle[6]));
  }
  // Any other index keeps the table as it is; the controls take it in every case.
  const auto farbe = [&tabelle](size_t eintrag) { return static_cast<pf::Colour>(tabelle[eintrag]); };

  // The background of the result and allowance panels, in this order.
  for (pf::Panel* feld : {&BruttoEinkommen, &VorteilsGeld, &Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei,
                          &RentBei, &ArbeitslosBei, &PflegeBei, &VermLeistu, &SonstigZuegli, &NettoE}) {
    feld->SetBackColour(farbe(0));
  }
  Einmal.ForEach([&](pf::Panel& p) { p.SetBackColour(farbe(0)); });
  for (pf::Panel* feld :
       {&VL, &Kinderfreibetraege, &Vorsorgepauschale, &Sonderausgaben, &Werbungskosten, &Haushaltsfreibetrag,
        &AlterWert, &Grundfreibetrag, &SonstFreiBetrag, &SummeFreibetraege, &Prozent}) {
    feld->SetBackColour(farbe(0));
  }

  for (pf::Panel* feld : {&BruttoEinkommen, &VorteilsGeld, &Einmal(0), &VL}) feld->SetForeColour(farbe(2));
  for (pf::Panel* feld :
       {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei}) {
    feld->SetForeColour(farbe(1));
  }
  for (int i = 1; i <= 7; ++i) Einmal(i).SetForeColour(farbe(1));
  VermLeistu.SetForeColour(farbe(3));
  SonstigZuegli.SetForeColour(farbe(3));

  // The low-wage marker; the childless-surcharge box on it takes its background only while
  // the marker shows, else that of the work area.
  Gleitshape.SetBackColour(farbe(4));
  PVP.SetBackColour(Gleitshape.visible ? farbe(4) : Bild1.backColour);
  Gleittext.SetForeColour(farbe(5));

  NettoP.SetBackColour(farbe(6));
  NettoP.SetForeColour(farbe(7));
  NettoE.SetForeColour(farbe(8));

  // The two gauges show the gauge colours crosswise: background of one, bar of the other.
  niftometer11.floodColour = farbe(10);
  niftometer11.SetBackColour(farbe(9));
  niftometer22.floodColour = farbe(9);
  niftometer22.SetBackColour(farbe(10));

  GrenzFarbe = farbe(11);
}

uint32_t Lohn::Warnfarbe() const { return GrenzFarbe; }

}  // namespace tarvex::mainwindow
