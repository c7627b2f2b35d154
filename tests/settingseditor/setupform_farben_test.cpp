// The own colour scheme: each of the twelve buttons asks the colour dialog with the slot's
// colour and sixteen white custom colours, and a chosen colour paints exactly the preview
// elements of its slot; a cancelled dialog changes nothing.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "tests/settingseditor/setupform_fixture.hpp"

namespace tarvex::settingseditor {
namespace {

using testing::Editor;

// Every colour of the preview by element and part ("Feld(0) hinten", "Feld(0) vorne",
// "Nifto Fuellung").
std::map<std::string, platform::Colour> Vorschau(setupForm& f) {
  std::map<std::string, platform::Colour> farben;
  for (const char* name : {"Feld(0)", "Feld(1)", "Feld(2)", "Feld(3)", "Feld(4)", "Feld(5)", "Feld(6)", "Feld(7)",
                           "Label15", "Label16", "Label17", "Bezeichnung21", "Gleitshape", "Gleittext", "Nifto"}) {
    const platform::Control* c = f.Find(name);
    farben[std::string(name) + " hinten"] = c->backColour;
    farben[std::string(name) + " vorne"] = c->foreColour;
  }
  farben["Nifto Fuellung"] = f.Nifto.floodColour;
  return farben;
}

TEST(SetupformFarben, JederKnopfMaltGenauSeineElemente) {
  constexpr uint32_t kNeu = 0x00123456;  // a colour no element has
  struct Fall {
    int slot;
    std::set<std::string> elemente;
  };
  const Fall faelle[] = {
      // The field background paints seven panels; the personnel costs keep their own.
      {0,
       {"Feld(0) hinten", "Feld(1) hinten", "Feld(2) hinten", "Feld(3) hinten", "Feld(4) hinten", "Feld(5) hinten",
        "Feld(6) hinten"}},
      // The deductions: the four panels beside the insurance labels.
      {1, {"Feld(1) vorne", "Feld(2) vorne", "Feld(3) vorne", "Feld(4) vorne"}},
      {2, {"Feld(0) vorne"}},
      {3, {"Feld(5) vorne"}},
      {4, {"Gleitshape hinten"}},
      {5, {"Gleittext vorne"}},
      {6, {"Feld(7) hinten"}},
      {7, {"Feld(7) vorne"}},
      {8, {"Feld(6) vorne"}},
      {9, {"Nifto hinten"}},
      {10, {"Nifto Fuellung"}},
      // Above the ceiling: the labels of health and of care insurance only.
      {11, {"Label15 vorne", "Bezeichnung21 vorne"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.slot);
    Editor e;
    setupForm& f = e.Oeffnen();
    const auto vorher = Vorschau(f);
    const std::array<int32_t, 12> farbenVorher = f.Arbeitsfarben;
    e.d.colors.answers = {kNeu};
    f.Command1(fall.slot).Click();
    ASSERT_EQ(e.d.colors.asked.size(), 1u);
    EXPECT_EQ(e.d.colors.asked[0].initial, static_cast<uint32_t>(farbenVorher[static_cast<size_t>(fall.slot)]));
    for (int s = 0; s < 12; ++s) {
      const int32_t erwartet = s == fall.slot ? static_cast<int32_t>(kNeu) : farbenVorher[static_cast<size_t>(s)];
      EXPECT_EQ(f.Arbeitsfarben[static_cast<size_t>(s)], erwartet) << "slot " << s;
    }
    for (const auto& [teil, farbe] : Vorschau(f)) {
      EXPECT_EQ(farbe, fall.elemente.contains(teil) ? kNeu : vorher.at(teil)) << teil;
    }
  }
}

TEST(SetupformFarben, AbbrechenAendertNichts) {
  Editor e;
  setupForm& f = e.Oeffnen();
  e.d.colors.answers = {0x00FF00FF};
  f.Command1(9).Click();
  const auto vorher = Vorschau(f);
  const std::array<int32_t, 12> farbenVorher = f.Arbeitsfarben;
  for (int slot = 0; slot < 12; ++slot) f.Command1(slot).Click();  // the script is empty: Cancel
  EXPECT_EQ(e.d.colors.asked.size(), 13u);
  EXPECT_EQ(f.Arbeitsfarben, farbenVorher);
  EXPECT_EQ(Vorschau(f), vorher);
  // The slot chosen before the cancelled call keeps its colour.
  EXPECT_EQ(f.Arbeitsfarben[9], 0x00FF00FF);
}

TEST(SetupformFarben, SechzehnWeisseEigeneFarbenBeiJedemAufruf) {
  Editor e;
  setupForm& f = e.Oeffnen();
  e.d.colors.answers = {0x000000FF, std::nullopt, 0x00FFFFFF};
  f.Command1(3).Click();
  f.Command1(3).Click();
  f.Command1(5).Click();
  ASSERT_EQ(e.d.colors.asked.size(), 3u);
  std::array<uint32_t, 16> weiss;
  weiss.fill(16777215);
  for (const auto& aufruf : e.d.colors.asked) EXPECT_EQ(aufruf.custom, weiss);
  // The second call starts with the colour the first one chose.
  EXPECT_EQ(e.d.colors.asked[1].initial, 0x000000FFu);
}

TEST(SetupformFarben, FarbeWaehlenAendertNurBeiBestaetigung) {
  platform::ScriptedColors farben;
  farben.answers = {0x0080FFFF, std::nullopt};
  int32_t farbe = 255;
  EXPECT_TRUE(Farbe_waehlen(farben, farbe));
  EXPECT_EQ(farbe, 8454143);  // red 255, green 255, blue 128: 128 x 65536 + 255 x 256 + 255
  EXPECT_FALSE(Farbe_waehlen(farben, farbe));
  EXPECT_EQ(farbe, 8454143);
  EXPECT_EQ(farben.asked.at(0).initial, 255u);
  EXPECT_EQ(farben.asked.at(1).initial, 8454143u);
}

}  // namespace
}  // namespace tarvex::settingseditor
