// A refused profile opened with Strg+O, shown by Qt: the box names what the file was taken
// for, the file and why; the file and the profile in force stay as they were.

#include <gtest/gtest.h>

#include <string>

#include "tests/fenster_qt/qt_programm.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profilposten.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::fenster_qt {
namespace {

TEST(ProfilAblehnen, StrgONenntDateiUndGrund) {
  const std::string neu = support::ReadBytes(support::GoldenFolder("ein") / "neues_profil.ein");
  struct Fall {
    const char* name;
    std::string bytes;
    std::string meldung;  // after the first line, "„path“" and a line feed
  };
  const Fall faelle[] = {
      {"Klasse 99999", "0,0,99999," + neu.substr(neu.find(",9,") + 1),
       "Kann Datei nicht öffnen! Daten korrupt!\n„{}“\nZeile 1, Posten 3 (Steuerklasse): Wert außerhalb des "
       "zulässigen Bereichs (1 bis 6)\nBitte Daten im aktuellen Format neu speichern!"},
      {"Pauschalsatz 25,4", support::MitPostenErsetzt(neu, 77, "25.4"),
       "Kann Datei nicht öffnen! Daten korrupt!\n„{}“\nZeile 1, Posten 77 (Pauschalsteuersatz): kein wählbarer Satz "
       "(0 %, 20 % oder 25 %)\nBitte Daten im aktuellen Format neu speichern!"},
      {"PDF", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n",
       "Kann Datei nicht öffnen!\n„{}“\nkein Einkommens-Profil (unbekanntes Format)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder ordner;
    const std::string pfad = (ordner.path() / "kaputt.ein").string();
    support::WriteBytes(pfad, f.bytes);
    QtProgramm p;
    p.Starten();
    const std::string caption = p.lohn().caption();
    const std::string netto = p.lohn().NettoE.caption();
    p.u.doubles.files.answers.push_back(pfad);
    p.Taste(Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(p.antworter.boxen.size(), 1u);
    std::string erwartet = f.meldung;
    erwartet.replace(erwartet.find("{}"), 2, pfad);
    EXPECT_EQ(p.antworter.boxen[0].text, erwartet);
    EXPECT_EQ(support::ReadBytes(pfad), f.bytes);
    EXPECT_EQ(p.lohn().caption(), caption);
    EXPECT_EQ(p.lohn().NettoE.caption(), netto);
    EXPECT_EQ(p.lohn().rs.Geaendert, 0);
  }
}

}  // namespace
}  // namespace tarvex::fenster_qt
