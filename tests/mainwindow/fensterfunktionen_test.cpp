/*
 * Checks the free helpers that centre a form, select a text box's whole content and run the open
 * and save dialogs. Forms and boxes are built directly, while screen and dialogs are doubles: the
 * scripted dialog takes its replies from `answers` and records each request in `asked`. The dialog
 * helpers take the folder by reference, so the tests look at three things: the returned name, the
 * folder afterwards and the recorded request. Tests that touch the disk work below a temporary
 * folder of their own.
 */
#include "mainwindow/fensterfunktionen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::mainwindow {
namespace {

class Fenster : public platform::Form {
 public:
  Fenster() : platform::Form("Fenster") {}
};

TEST(FensterZentrieren, SetztLinksUndObenAufDieHalbeDifferenz) {
  struct Fall {
    const char* name;
    // All sizes and positions are in twips, the unit of the form's own fields.
    int bildschirmBreite, bildschirmHoehe, fensterBreite, fensterHoehe;
    int links, oben;
  };
  const Fall faelle[] = {
      // (28800 - 9660) / 2 = 9570, (16200 - 7500) / 2 = 4350
      {"passt", 28800, 16200, 9660, 7500, 9570, 4350},
      // a window larger than the screen: (9000 - 9660) / 2 = -330, (6000 - 7500) / 2 = -750
      {"groesser als der Bildschirm", 9000, 6000, 9660, 7500, -330, -750},
      // a half twip goes to the even neighbour: 19139 / 2 = 9569.5 -> 9570, 19137 / 2 = 9568.5 -> 9568
      {"halbe Twips", 28800, 28800, 9661, 9663, 9570, 9568},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A new form for each case, so a position left by the case before cannot satisfy the checks.
    Fenster fenster;
    fenster.width = f.fensterBreite;
    fenster.height = f.fensterHoehe;
    Fenster_zentrieren(fenster, platform::ScreenInfo{f.bildschirmBreite, f.bildschirmHoehe, 96.0});
    EXPECT_EQ(fenster.left, f.links);
    EXPECT_EQ(fenster.top, f.oben);
    EXPECT_EQ(fenster.width, f.fensterBreite);  // the size stays
    EXPECT_EQ(fenster.height, f.fensterHoehe);
  }
}

// The overload that takes the screen service instead of a ready ScreenInfo; it must reach the same
// centring.
TEST(FensterZentrieren, NimmtDenBildschirmDesDienstes) {
  platform::FixedScreen bildschirm;  // 1920 x 1080 pixels = 28800 x 16200 twips
  Fenster fenster;
  fenster.width = 4800;
  fenster.height = 3600;
  Fenster_zentrieren(fenster, bildschirm);
  EXPECT_EQ(fenster.left, 12000);  // (28800 - 4800) / 2
  EXPECT_EQ(fenster.top, 6300);    // (16200 - 3600) / 2
}

TEST(TextMarkieren, MarkiertDenGanzenTextInZeichen) {
  platform::TextBox feld{"Feld"};
  // ö and ß take two bytes each in UTF-8, so a length counted in bytes would give 10. The
  // selection starts at 3 with length 0, so both fields have to be written for the test to pass.
  feld.SetText("Größe 12");  // 8 characters, 10 bytes
  feld.selStart = 3;
  feld.selLength = 0;
  Text_markieren(feld);
  EXPECT_EQ(feld.selStart, 0);
  EXPECT_EQ(feld.selLength, 8);
}

TEST(TextMarkieren, BeiFokusMarkierenWirktBeimFokus) {
  platform::TextBox feld{"Feld"};
  feld.SetText("3000");
  feld.selStart = 4;
  // This only attaches the selecting to the box's focus event; the caret set at 4 shows that the
  // later jump to 0 comes from GotFocus.
  BeiFokusMarkieren(feld);
  EXPECT_EQ(feld.selLength, 0);  // nothing happens before the focus comes
  feld.GotFocus();
  EXPECT_EQ(feld.selStart, 0);
  EXPECT_EQ(feld.selLength, 4);
  // typing now replaces the whole text
  feld.TypeKey('5');
  EXPECT_EQ(feld.text(), "5");
}

constexpr const char* kFilter = "Einkommen-Dateien (*.ein)|*.ein|";

TEST(Dateidialog, AbbruchGibtLeerUndLaesstDenOrdner) {
  for (const bool speichern : {false, true}) {
    SCOPED_TRACE(speichern ? "speichern" : "oeffnen");
    const support::TempFolder heim;
    platform::ScriptedFileDialogs dialoge;  // an empty script answers Cancel
    // Kept apart from `ordner`, which the helper may overwrite, so there is an untouched value to
    // compare with after Cancel.
    const std::string daten = (heim / "Tarvex" / "Daten").string() + "/";
    std::string ordner = daten;
    const std::string datei = speichern ? Datei_speichern(dialoge, "Datei speichern", ordner, "", kFilter, "ein")
                                        : Datei_oeffnen(dialoge, "Datei öffnen", ordner, "", kFilter, "ein");
    EXPECT_EQ(datei, "");
    EXPECT_EQ(ordner, daten);
    ASSERT_EQ(dialoge.asked.size(), 1u);
    EXPECT_EQ(dialoge.asked[0].save, speichern);
  }
}

TEST(Dateidialog, WahlGibtDenNamenUndSetztDenOrdnerMitSchraegstrich) {
  const support::TempFolder heim;
  platform::ScriptedFileDialogs dialoge;
  // The dialog answers with a full path. The helper splits it at the last separator: "Test.ein" is
  // returned and the part before it replaces `ordner`, which began as a different folder.
  dialoge.answers.push_back((heim / "Daten" / "Test.ein").string());
  std::string ordner = (heim / "Tarvex").string() + "/";
  EXPECT_EQ(Datei_oeffnen(dialoge, "Datei öffnen", ordner, "", kFilter, "ein"), "Test.ein");
  EXPECT_EQ(ordner, (heim / "Daten").string() + "/");
}

// The dialog opens in the folder itself, made with every missing level, with the given name
// or an empty name field; a folder without its closing "/" is never taken for a name.
TEST(Dateidialog, OeffnetImAngelegtenOrdnerMitNameOderLeeremNamen) {
  struct Fall {
    const char* ordner;
    const char* name;
    const char* gefragt;
  };
  const Fall faelle[] = {
      {"Tarvex/Daten", "", "Tarvex/Daten/"},
      {"Tarvex/Daten/", "", "Tarvex/Daten/"},
      {"Ablage/Lohn 2023/Grafiken", "", "Ablage/Lohn 2023/Grafiken/"},
      {"Tarvex/Daten", "Meier.ein", "Tarvex/Daten/Meier.ein"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.ordner) + " " + f.name);
    const support::TempFolder heim;
    platform::ScriptedFileDialogs dialoge;
    // Joining paths keeps a closing "/", so the first two cases really differ in what they pass
    // and must still lead to the same request.
    std::string ordner = (heim / f.ordner).string();
    // The script is empty, so this ends in Cancel and the result is of no interest; the folder
    // must have been created before the dialog was asked.
    Datei_speichern(dialoge, "Datei speichern", ordner, f.name, kFilter, "ein");
    ASSERT_EQ(dialoge.asked.size(), 1u);
    EXPECT_EQ(dialoge.asked[0].folder, heim.path().string() + "/" + f.gefragt);
    EXPECT_TRUE(std::filesystem::is_directory(heim / f.ordner));
  }
  // Without a folder the name alone.
  platform::ScriptedFileDialogs dialoge;
  std::string ordner;
  Datei_speichern(dialoge, "Datei speichern", ordner, "Lohn.ein", kFilter, "ein");
  ASSERT_EQ(dialoge.asked.size(), 1u);
  // No "/" may be put before the name here, as that would point to the root directory.
  EXPECT_EQ(dialoge.asked[0].folder, "Lohn.ein");
}

// The path of a chosen name: the folder gets its "/" once; without a folder the name alone.
TEST(Dateidialog, PfadImOrdner) {
  EXPECT_EQ(Pfad_im_Ordner("/home/anna/Stunden", "Juni.stt"), "/home/anna/Stunden/Juni.stt");
  EXPECT_EQ(Pfad_im_Ordner("/home/anna/Stunden/", "Juni.stt"), "/home/anna/Stunden/Juni.stt");
  EXPECT_EQ(Pfad_im_Ordner("", "Juni.stt"), "Juni.stt");
}

TEST(Dateidialog, UebergibtTitelFilterStartordnerUndEndung) {
  platform::ScriptedFileDialogs dialoge;
  const support::TempFolder heim;
  std::string ordner = (heim / "Grafiken").string() + "/";
  // Values other than `kFilter` and "ein", so a helper that ignored its arguments would fail.
  Datei_speichern(dialoge, "Grafik speichern", ordner, "", "Bitmap-Dateien (*.bmp)|*.bmp|", "bmp");
  ASSERT_EQ(dialoge.asked.size(), 1u);
  // A reference into `asked`, valid as long as no further dialog is requested.
  const auto& gefragt = dialoge.asked[0];
  EXPECT_TRUE(gefragt.save);
  EXPECT_EQ(gefragt.title, "Grafik speichern");
  EXPECT_EQ(gefragt.filter, "Bitmap-Dateien (*.bmp)|*.bmp|");
  EXPECT_EQ(gefragt.folder, ordner);
  EXPECT_EQ(gefragt.extension, "bmp");
}

}  // namespace
}  // namespace tarvex::mainwindow
