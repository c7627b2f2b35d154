// The status line after a profile is opened: nothing said before the opening stands over the
// profile opened (a hint of another year's care surcharge would mislead), and the program's
// start leaves none either, so that the command line's profile meets an empty line too.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/storage/programm.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Jahr;
using testing::Programm;

// The childless tick's hints by period: the surcharge for the childless over 23 (§ 55 (3)
// SGB XI) is 0,25 points up to 2021, 0,35 from January 2022 (GVWG) and 0,6 from July 2023
// (PUEG).
const std::string kHinweis2021 = "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!";
const std::string kHinweis2022 = "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!";
const std::string kHinweisJuli2023 = "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!";

TEST(StatuszeileBeimOeffnen, KeinHinweisVonVorherUndDerDesGeoeffnetenMonats) {
  struct Fall {
    int jahr;
    int16_t monat;
    const std::string& hinweis;  // over the childless tick, once the profile is open
  };
  const Fall faelle[] = {
      {2021, 6, kHinweis2021},
      {2022, 6, kHinweis2022},
      {2023, 6, kHinweis2022},
      {2023, 7, kHinweisJuli2023},
  };
  support::TempFolder daten;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.monat) + "/" + std::to_string(f.jahr));
    // Class I, 3.000 €, childless.
    const std::string datei =
        (daten / ("kinderlos" + std::to_string(f.jahr) + "_" + std::to_string(f.monat) + ".ein")).string();
    {
      Programm p(2023, 6);
      p.Grundlage(f.jahr, f.monat, 1, 3000);
      p.lohn->PVP.SetValue(1);
      ASSERT_EQ(p.lohn->rs.PVKinderlosZuschlag, 1);
      p.Speichern(datei);
    }
    for (const testing::Weg weg : testing::kWege) {
      SCOPED_TRACE(testing::Name(weg));
      std::unique_ptr<Programm> p;
      if (weg == testing::Weg::Kommandozeile) {
        // Nothing is said before the start opens the file.
        p = testing::Geoeffnet(datei, weg);
      } else {
        // Before the opening the clerk looked at the hint of 2021, or of 2022 before a file of 2021.
        const bool zuletzt = weg == testing::Weg::Zuletzt;
        p = std::make_unique<Programm>(2023, 6, zuletzt ? "[Dateien]\n1=" + datei : "");
        Jahr(*p, f.jahr == 2021 ? 2022 : 2021);
        p->lohn->PVP_MouseMove();
        ASSERT_EQ(p->lohn->lblStatus.caption(), f.jahr == 2021 ? kHinweis2022 : kHinweis2021);
        p->lohn->rs.Geaendert = 0;  // nothing to ask before the file replaces it
        if (zuletzt) {
          p->lohn->mnuDat_Click(12);
        } else {
          p->Oeffnen(datei);
        }
      }
      mainwindow::Lohn& lohn = *p->lohn;
      ASSERT_EQ(lohn.rs.ProfilPfad, datei);
      EXPECT_EQ(lohn.lblStatus.caption(), "");
      lohn.PVP_MouseMove();
      EXPECT_EQ(lohn.lblStatus.caption(), f.hinweis);
      // A new profile leaves nothing of the one before either.
      lohn.rs.Geaendert = 0;
      lohn.mnuDat_Click(0);
      EXPECT_EQ(lohn.lblStatus.caption(), "");
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
