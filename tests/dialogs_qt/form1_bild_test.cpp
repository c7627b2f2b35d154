// The statutory insurers window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree: eight filled rows with the longest
// values the start settings give (39 characters) and an empty list, normal and enlarged; no
// control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "dialogs/form1.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::dialogs {
namespace {

TEST(Form1Bild, GefuelltUndLeerNormalUndVergroessert) {
  // Windows-1252 with CR LF, as the settings editor writes the section; the first name has
  // the 39 characters a value keeps.
  std::string gefuellt = "[Krankenkassenbeitr\xE4ge]\r\n";
  const char* const namen[] = {"Siemens-Betriebskrankenkasse (SBK) Nord",
                               "AOK Rheinland/Hamburg",
                               "Techniker Krankenkasse",
                               "BARMER",
                               "DAK-Gesundheit",
                               "BKK S\374dwest",  // ü in Windows-1252; an octal escape ends after three digits
                               "IKK classic",
                               "Knappschaft"};
  const char* const saetze[] = {"1.75", "1,5", "1,2", "1,5", "1,7", "3,25", "1,6", "1,3"};
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i + 1);
    gefuellt += "Kasse" + n + "=" + namen[i] + "\r\nBeitrag" + n + "=" + saetze[i] + "\r\n";
  }
  struct Fall {
    const char* name;
    bool gefuellt;
    bool vergroessert;
  };
  const Fall faelle[] = {{"form1", true, false},
                         {"form1_leer", false, false},
                         {"form1_gross", true, true},
                         {"form1_leer_gross", false, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h;
    h.rs.Dezimaltrenner = ",";
    if (f.gefuellt) support::WriteBytes(h.rs.IniPfad, gefuellt);
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    platform::qt::Renderer renderer;
    Form1 fenster(h.lohn);
    renderer.Show(fenster);
    support::Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel: 6600 x 5010 twips, enlarged 9900 x 7515.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (f.vergroessert ? 9900 : 6600) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (f.vergroessert ? 7515 : 5010) / 15.0, 2.0);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
