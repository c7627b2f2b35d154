// The comparison window's picture: saved as a bitmap file where the user chooses (a bare
// name lands in the graphics folder even when that is given without a closing separator),
// nothing on Cancel, the main window's message when the folder cannot be written, and the
// picture copied to the clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;

// Pictures as the renderer would take them: a few bytes per format, or none.
class Bilder : public pf::WindowPictureService {
 public:
  std::vector<pf::PictureFormat> formate;
  bool gelingt = true;
  std::vector<uint8_t> Grab(pf::Form&, pf::PictureFormat format) override {
    formate.push_back(format);
    if (!gelingt) return {};
    return format == pf::PictureFormat::Png ? std::vector<uint8_t>{0x89, 'P', 'N', 'G'}
                                            : std::vector<uint8_t>{'B', 'M', 1, 2, 3};
  }
};

const std::string kBmp("BM\x01\x02\x03", 5);

struct Bildfenster {
  Bildfenster() {
    h.dienste.windowPictures.Use(bilder);
    // The graphics folder as a user may type it: without a closing separator.
    h.rs.OrdnerGrafiken = (h.ordner.path() / "Grafiken").string();
    testing::Lohnerhoehung2023(v);
    v.Laden();
  }
  std::string Datei(const fs::path& pfad) { return support::ReadBytes(pfad); }
  testing::GefuellterVergleich v{2023, kLohnerhoehung};
  mainwindow::testing::Hauptfenster& h = v.h;
  vergl& f = v.fenster();
  Bilder bilder;
};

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

  b.h.dienste.files.answers.push_back(ziel);
  b.h.lohn.mnugrafspei.Click();
  ASSERT_EQ(b.h.dienste.messages.shown.size(), 2u);
  const auto hauptfenster = b.h.dienste.messages.shown[1];
  EXPECT_EQ(vergleich.prompt, hauptfenster.prompt);
  EXPECT_EQ(vergleich.title, hauptfenster.title);
  EXPECT_EQ(vergleich.style, hauptfenster.style);
  EXPECT_NE(vergleich.prompt.find(ziel), std::string::npos);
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
