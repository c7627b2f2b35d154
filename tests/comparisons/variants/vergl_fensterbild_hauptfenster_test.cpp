// The comparison window's picture beside the main window's: a folder that cannot be written
// gives the message the main window gives for the same target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/comparisons/variants/vergl_bildfenster.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace fs = std::filesystem;
using testing::Bildfenster;

// A folder that cannot be written (here a file stands where the folder should be): the same
// message as the main window gives for the same target, nothing written, the window stays.
TEST(VerglFensterbild, NichtBeschreibbarerOrdnerMeldetWieDasHauptfenster) {
  Bildfenster b;
  const fs::path keinOrdner = b.h.ordner.path() / "keinordner";
  std::ofstream(keinOrdner) << "x";
  const std::string ziel = (keinOrdner / "vergleich.bmp").string();
  b.h.dienste.files.answers.push_back(ziel);
  b.f.Befehl1(3).Click();
  ASSERT_EQ(b.h.dienste.messages.shown.size(), 1u);
  const auto vergleich = b.h.dienste.messages.shown[0];
  EXPECT_FALSE(fs::exists(ziel));
  EXPECT_EQ(b.Datei(keinOrdner), "x");
  EXPECT_TRUE(b.f.loaded());

  // The main window's picture of the same target, with the same pictures.
  mainwindow::testing::Hauptfenster h;
  h.dienste.windowPictures.Use(b.bilder);
  h.dienste.files.answers.push_back(ziel);
  h.lohn.mnugrafspei.Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  const auto hauptfenster = h.dienste.messages.shown[0];
  EXPECT_EQ(vergleich.prompt, hauptfenster.prompt);
  EXPECT_EQ(vergleich.title, hauptfenster.title);
  EXPECT_EQ(vergleich.style, hauptfenster.style);
  EXPECT_NE(vergleich.prompt.find(ziel), std::string::npos);
}

}  // namespace
}  // namespace tarvex::comparisons::variants
