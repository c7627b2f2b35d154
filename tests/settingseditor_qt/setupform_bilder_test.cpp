// The settings editor as the user sees it: drawn by the Qt renderer (offscreen) on each of
// its nine tabs and grabbed to PNG files under bilder/ in the build tree; no control covers
// another and every caption fits its control. And the program lies beside the main program,
// which starts it from its own folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/renderer.hpp"
#include "platform/qt/shell.hpp"
#include "settingseditor/setupform.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::settingseditor {
namespace {

using mainwindow::testing::Anwendung;

namespace mt = tarvex::mainwindow::testing;

constexpr const char* kReiter[] = {"anfang", "g", "kammerbeitrag", "k", "pkv", "gkv", "ag_daten", "drucken", "farben"};

TEST(SetupformBilder, JederReiter) {
  Anwendung();
  // The hint of the colour preview lies on its shape, which is its background.
  const mt::Lesbarkeitsausnahmen ausnahmen{{}, {"Gleitshape"}, {}};
  for (int tab = 0; tab < 9; ++tab) {
    const std::string name = "setupform_" + std::to_string(tab) + "_" + kReiter[tab];
    SCOPED_TRACE(name);
    support::TempFolder ordner;
    platform::TestServices d;
    platform::qt::Renderer renderer;
    platform::Services dienste = d.WithForms(renderer);
    setupForm fenster(dienste, ordner / "tarvex.ini");
    fenster.Load();
    fenster.lblstatus.SetCaption("Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes.");
    // The two tabs the user cannot open are drawn all the same.
    fenster.SSTab1.onClick = nullptr;
    fenster.SSTab1.SetTab(tab);
    renderer.Show(fenster);
    const QImage bild = support::Abbilden(renderer, fenster, name, ausnahmen);
    // The inner area of 8730 x 5085 twips at 15 twips per pixel, the frame around it.
    EXPECT_GE(bild.width(), 8730 / 15);
    EXPECT_GE(bild.height(), 5085 / 15);
    renderer.Unload(fenster);
  }
}

// The insurers' tab and the employer's tab filled with the longest values their keys take:
// names of 39 characters, extra rates of 4, hourly rates of 9.999,99 (shown as 9999,99).
TEST(SetupformBilder, LaengsteWerte) {
  Anwendung();
  std::string ini = "[Krankenkassenbeitr\xE4ge]\r\n";
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    ini += "Kasse" + n + "=Siemens-Betriebskrankenkasse (SBK) Nor" + n + "\r\nBeitrag" + n + "=2,55\r\n";
  }
  ini += "[Stundenlohn]\r\n";
  for (int i = 0; i <= 6; ++i) ini += std::to_string(i) + "=9.999,99\r\n";
  const mt::Lesbarkeitsausnahmen ausnahmen{{}, {"Gleitshape"}, {}};
  for (const int tab : {5, 6}) {
    const std::string name = "setupform_" + std::to_string(tab) + "_" + kReiter[tab] + "_laengste";
    SCOPED_TRACE(name);
    support::TempFolder ordner;
    support::WriteBytes(ordner / "tarvex.ini", ini);
    platform::TestServices d;
    platform::qt::Renderer renderer;
    platform::Services dienste = d.WithForms(renderer);
    setupForm fenster(dienste, ordner / "tarvex.ini");
    fenster.Load();
    ASSERT_EQ(fenster.Kasse(7).text().size(), 39u);
    ASSERT_EQ(fenster.StuLo(6).text(), "9999,99");
    fenster.SSTab1.onClick = nullptr;
    fenster.SSTab1.SetTab(tab);
    renderer.Show(fenster);
    support::Abbilden(renderer, fenster, name, ausnahmen);
    renderer.Unload(fenster);
  }
}

TEST(SetupformBilder, TarvexsetLiegtNebenTarvex) {
  // The main program starts its settings editor from its own folder, after asking the
  // desktop's shell whether the program is there.
  const std::filesystem::path programmordner = TARVEX_ORDNER_TARVEX;
  EXPECT_TRUE(std::filesystem::equivalent(programmordner, TARVEX_ORDNER_TARVEXSET));
  EXPECT_TRUE(std::filesystem::is_regular_file(programmordner / "tarvex"));
  platform::qt::QtShell shell;
  EXPECT_TRUE(shell.ProgramInstalled((programmordner / "tarvexset").string()));
}

}  // namespace
}  // namespace tarvex::settingseditor
