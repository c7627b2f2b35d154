// The folder and the name each file dialog of the main window opens with: the storage folder
// beside tarvex.ini (made with all missing levels when first needed), or the one set in
// "Speicherorte festlegen", and an empty name field, or the profile's own name.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/window_picture.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;

// A window picture of three bytes, so that the picture's save dialog opens.
class Bild : public platform::WindowPictureService {
 public:
  std::vector<uint8_t> Grab(platform::Form&, platform::PictureFormat) override { return {'B', 'M', 0}; }
};

TEST(Dateidialog, OrdnerUndNameJeDialogUndEinstellung) {
  enum class Lage { FrischesHeim, IniVorhanden, BenanntesProfil, EigeneOrdner };
  struct Dialog {
    const char* name;
    std::function<void(mainwindow::Lohn&)> oeffnen;
    const char* ordner;  // the storage folder it opens in
    bool profilname;     // shows the profile's own name once it has one
  };
  const Dialog dialoge[] = {
      {"Speichern unter", [](mainwindow::Lohn& l) { l.mnuDat_Click(3); }, "Daten", true},
      {"Öffnen", [](mainwindow::Lohn& l) { l.mnuDat_Click(1); }, "Daten", false},
      {"Fensterbild speichern", [](mainwindow::Lohn& l) { l.mnugrafspei.Click(); }, "Grafiken", false},
  };
  for (const Lage lage : {Lage::FrischesHeim, Lage::IniVorhanden, Lage::BenanntesProfil, Lage::EigeneOrdner}) {
    for (const Dialog& dialog : dialoge) {
      SCOPED_TRACE(std::string(dialog.name) + " " + std::to_string(static_cast<int>(lage)));
      mainwindow::testing::Startumgebung u;
      const fs::path eigene = u.Datenordner().parent_path() / "Ablage" / "Lohn 2023";
      if (lage == Lage::IniVorhanden) u.Ini("[Warnungen]\nWarnen=0");
      // Folders two levels below a missing one, as the storage-folders window writes them.
      if (lage == Lage::EigeneOrdner) {
        u.Ini("[Ordner]\nDaten=" + (eigene / "Daten").string() + "\nGrafiken=" + (eigene / "Grafiken").string());
      }
      mainwindow::Lohn* lohn = u.Starten();
      ASSERT_NE(lohn, nullptr);
      Bild bild;
      u.doubles.windowPictures.Use(bild);
      if (lage == Lage::BenanntesProfil) {
        // Saved once under a name: the profile has its own name from then on.
        u.doubles.files.answers.push_back((u.Datenordner() / "Daten" / "Meier.ein").string());
        lohn->mnuDat_Click(3);
        ASSERT_EQ(lohn->rs.ProfilName, "Meier.ein");
        u.doubles.files.asked.clear();
      }
      dialog.oeffnen(*lohn);
      ASSERT_EQ(u.doubles.files.asked.size(), 1u);
      const fs::path ordner = (lage == Lage::EigeneOrdner ? eigene : u.Datenordner()) / dialog.ordner;
      const std::string name = lage == Lage::BenanntesProfil && dialog.profilname ? "Meier.ein" : "";
      EXPECT_EQ(u.doubles.files.asked[0].folder, ordner.string() + "/" + name);
      EXPECT_TRUE(fs::is_directory(ordner));
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
