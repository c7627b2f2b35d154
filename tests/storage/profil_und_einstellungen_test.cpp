// A profile opened from its file puts its period in force for everything that follows: the
// settings dialog opened afterwards shows the profile's year and month, not the ones before.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "storage/dateimenue.hpp"
#include "storage/letzte_dateien.hpp"
#include "storage/registrieren.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

TEST(ProfilUndEinstellungen, DialogZeigtDenMonatDesGeoeffnetenProfils) {
  support::TempFolder daten;
  mainwindow::testing::Hauptfenster h(123, 8);  // August 2023
  dialogs::Registrieren(h.fenster);
  storage::Registrieren(h.fenster);
  h.rs.TitelVorsatz = "Tarvex ";
  h.rs.OrdnerDaten = daten.path().string() + "/";
  h.lohn.Load();
  h.lohn.Monatsgeber.SetValue(8);

  // Saved in August 2021, then the main window moves to March 2023.
  h.lohn.Option3D1(121 - 92).SetValue(true);
  const std::string pfad = (daten / "august.ein").string();
  h.dienste.files.answers = {pfad};
  Datei_Click(h.lohn, 3);
  h.lohn.Option3D1(123 - 92).SetValue(true);
  h.lohn.Monatsgeber.SetValue(3);
  h.rs.Geaendert = 0;

  Datei_Click(h.lohn, 12);  // the recent file
  ASSERT_EQ(h.lohn.caption(), "Tarvex 2021 [august.ein]");

  std::string monat, jahr;
  h.dienste.forms.whileModal = [&](platform::Form& f) {
    if (auto* op = dynamic_cast<dialogs::Op*>(&f)) {
      monat = op->Monat.text();
      jahr = op->Bezeichnung7.caption();
    }
    f.SetVisible(false);
  };
  h.lohn.mnuOptions_Click();
  EXPECT_EQ(monat, "8");
  EXPECT_EQ(jahr, "2021");
}

}  // namespace
}  // namespace tarvex::storage
