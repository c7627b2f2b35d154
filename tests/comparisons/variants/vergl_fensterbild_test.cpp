// The comparison window's picture: saved as a bitmap file where the user chooses (a bare
// name lands in the graphics folder even when that is given without a closing separator),
// nothing on Cancel, and the picture copied to the clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/comparisons/variants/vergl_bildfenster.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;
using testing::Bildfenster;
using testing::kBmp;

TEST(VerglFensterbild, SpeichernWohinDerNutzerWaehlt) {
  struct Case {
    const char* name;
    std::optional<std::string> antwort;  // relative to the temporary folder; nullopt: Cancel
    const char* datei;                   // where the picture lands, nullptr: nowhere
  };
  const Case faelle[] = {
      {"abgebrochen", std::nullopt, nullptr},
      {"leerer Name", std::string(), nullptr},
      {"bloßer Name im Grafikordner ohne Trenner", std::string("vergleich.bmp"), "Grafiken/vergleich.bmp"},
      {"anderer Ordner", std::string("Bilder/vergleich.bmp"), "Bilder/vergleich.bmp"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Bildfenster b;
    fs::create_directories(b.h.ordner.path() / "Bilder");
    if (c.antwort) {
      const bool blosserName = c.antwort->find('/') == std::string::npos;
      b.h.dienste.files.answers.push_back(blosserName ? *c.antwort : (b.h.ordner.path() / *c.antwort).string());
    }
    b.f.Befehl1(3).Click();
    // The picture is taken before the dialog asks, so it shows the window as the user saw it.
    EXPECT_EQ(b.bilder.formate, std::vector<pf::PictureFormat>{pf::PictureFormat::Bmp});
    ASSERT_EQ(b.h.dienste.files.asked.size(), 1u);
    const auto& dialog = b.h.dienste.files.asked[0];
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, "Grafik speichern");
    EXPECT_EQ(dialog.filter, "Bitmap-Dateien (*.bmp)|*.bmp|");
    EXPECT_EQ(dialog.extension, "bmp");
    EXPECT_EQ(dialog.folder, b.h.rs.OrdnerGrafiken + "/");
    if (c.datei) {
      EXPECT_EQ(b.Datei(b.h.ordner.path() / c.datei), kBmp);
    } else {
      EXPECT_FALSE(fs::exists(b.h.ordner.path() / "Grafiken" / "vergleich.bmp"));
      EXPECT_TRUE(fs::is_empty(b.h.ordner.path() / "Bilder"));
    }
    EXPECT_TRUE(b.h.dienste.messages.shown.empty());
    // The folder chosen is not kept: the next save starts in the graphics folder again.
    EXPECT_EQ(b.h.rs.OrdnerGrafiken, (b.h.ordner.path() / "Grafiken").string());
    EXPECT_TRUE(b.f.loaded());
  }
}

// No picture: "Grafik kann nicht erstellt werden!" with the error icon, no dialog, nothing on
// the clipboard; with a picture, button 4 puts it on the clipboard.
TEST(VerglFensterbild, OhneBildDieMeldungMitBildDieZwischenablage) {
  for (const int knopf : {3, 4}) {
    SCOPED_TRACE(knopf);
    Bildfenster b;
    b.bilder.gelingt = false;
    b.h.dienste.clipboard.SetText("alter Inhalt");
    b.f.Befehl1(static_cast<int16_t>(knopf)).Click();
    ASSERT_EQ(b.h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(b.h.dienste.messages.shown[0].prompt, "Grafik kann nicht erstellt werden!");
    EXPECT_EQ(b.h.dienste.messages.shown[0].title, "Fehler");
    EXPECT_EQ(b.h.dienste.messages.shown[0].style, pf::msg::kCritical);
    EXPECT_TRUE(b.h.dienste.files.asked.empty());
    EXPECT_EQ(b.h.dienste.clipboard.text, "alter Inhalt");
  }
  Bildfenster b;
  b.f.Befehl1(4).Click();
  EXPECT_EQ(b.bilder.formate, std::vector<pf::PictureFormat>{pf::PictureFormat::Png});
  EXPECT_EQ(b.h.dienste.clipboard.png, (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  EXPECT_TRUE(b.h.dienste.messages.shown.empty());
}

}  // namespace
}  // namespace tarvex::comparisons::variants
