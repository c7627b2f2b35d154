// Opening a profile shows the state and states nothing: on the way in every way of opening
// takes (the clean state of a new profile, the file's statements, the year's and the month's
// law, one recomputation) no handler of any control runs, in a fresh program and over a profile
// holding statements of every kind; nor on a new profile's (Strg+N). The files differ from the
// clean state in year, month, class, children, currency, short-term employment and the
// constant rate.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/forms/event.hpp"
#include "storage/dateimenue.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Jahr;
using testing::Kurzfristig;
using testing::Programm;
using testing::VollesProfil;

TEST(OeffnenOhneHandler, KeinHandlerAufDemWegHinein) {
  struct Fall {
    const char* name;
    std::function<void(Programm&)> aufbauen;
    int speicherjahr;
  } const faelle[] = {
      {"2015 März, Klasse IV",
       [](Programm& p) {
         p.Grundlage(2015, 3, 4, 2500);
         p.lohn->KVPLUSCmb.SetText("0,9");
         p.lohn->Kinder(3).SetValue(true);
       },
       2015},
      {"Juni wie der Neuanfang", [](Programm& p) { p.Grundlage(2023, 6, 1, 3000); }, 2023},
      {"2005 kurzfristig, gespeichert 1994",
       [](Programm& p) {
         p.Grundlage(2005, 6, 3, 3000);
         p.lohn->HBildlauf1.SetValue(142);
         Kurzfristig(p, 1);
       },
       1994},
      {"2001 in DM, gespeichert 2022",
       [](Programm& p) {
         p.Grundlage(2001, 7, 2, 4800);
         p.lohn->HBildlauf1.SetValue(135);
       },
       2022},
      {"1994 Klasse V", [](Programm& p) { p.Grundlage(1994, 6, 5, 2500); }, 1994},
      {"konstanter Satz",
       [](Programm& p) {
         p.Grundlage(2023, 6, 1, 3000);
         p.lohn->mnuAnfSteu_Click();
       },
       2023},
      {"voll", [](Programm& p) { VollesProfil(p); }, 2023},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string datei = (daten / "fall.ein").string();
    {
      Programm p(2023, 6);
      f.aufbauen(p);
      Jahr(p, f.speicherjahr);
      p.Speichern(datei);
    }
    for (const bool voll : {false, true}) {
      SCOPED_TRACE(voll ? "über dem vollen Profil" : "frisch");
      Programm p(2023, 6);
      if (voll) VollesProfil(p);
      p.lohn->rs.Geaendert = 0;
      {
        const platform::HandlerCount handler;
        ASSERT_TRUE(Profil_oeffnen(*p.lohn, datei));
        EXPECT_EQ(handler.count(), 0);
      }
      {
        const platform::HandlerCount handler;
        Datei_Click(*p.lohn, 0);
        EXPECT_EQ(handler.count(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
