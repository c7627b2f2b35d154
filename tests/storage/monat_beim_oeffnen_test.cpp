// The month of an opened profile: its law applies once to the file's statements, whatever month
// the program's clean state had, and the way in (the clean state included) runs no handler of
// the month bar, the month label or the year buttons. The month text the file states is kept.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/formate/profil.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Anzeige;
using testing::Betrag;
using testing::Programm;
using testing::Unterschiede;
using testing::VollesProfil;
using testing::Zahlen;

// A handler that records its run by name before it runs.
void Mitzaehlen(std::function<void()>& handler, std::vector<std::string>& gelaufen, const std::string& name) {
  handler = [alt = handler, &gelaufen, name] {
    gelaufen.push_back(name);
    if (alt) alt();
  };
}

// The handlers of the month, the year, the table, the gross and the texts of a new profile: the
// month bar (scroll and change), the month label, the 32 year buttons, the wage-tax table's
// options, the gross bars, the profile number, the comment, the factor, the children under 25,
// the extra rate, the childless tick and the health bar.
void MonatUndJahrZaehlen(mainwindow::Lohn& lohn, std::vector<std::string>& gelaufen) {
  Mitzaehlen(lohn.Monatsgeber.onScroll, gelaufen, "Monatsgeber.Scroll");
  Mitzaehlen(lohn.Monatsgeber.onChange, gelaufen, "Monatsgeber.Change");
  Mitzaehlen(lohn.Monat.onChange, gelaufen, "Monat");
  for (int i = 0; i <= 31; ++i) Mitzaehlen(lohn.Option3D1(i).onClick, gelaufen, "Jahrestaste");
  for (int i = 0; i <= 1; ++i) Mitzaehlen(lohn.VorPausch(i).onClick, gelaufen, "VorPausch");
  Mitzaehlen(lohn.GeldEingabe.onChange, gelaufen, "GeldEingabe");
  Mitzaehlen(lohn.PfgEingabe.onChange, gelaufen, "PfgEingabe");
  Mitzaehlen(lohn.ID.onChange, gelaufen, "ID");
  Mitzaehlen(lohn.Kommentar.onChange, gelaufen, "Kommentar");
  Mitzaehlen(lohn.Faktorverf.onChange, gelaufen, "Faktorverf");
  Mitzaehlen(lohn.PflegeKinderCmb.onChange, gelaufen, "PflegeKinderCmb");
  Mitzaehlen(lohn.KVPLUSCmb.onChange, gelaufen, "KVPLUSCmb");
  Mitzaehlen(lohn.PVP.onClick, gelaufen, "PVP");
  Mitzaehlen(lohn.HBildlauf1.onChange, gelaufen, "HBildlauf1");
}

// A file of October 2022 at 500 €, class I, as an earlier version wrote it: its mini-job limit
// item holds 450 (the limit up to September 2022) and the clerk's own month text; `altesRecht`:
// the employment is kept under the earlier law (line 2 item "GleitAltRecht").
std::string AlteOktoberdatei(const support::TempFolder& daten, bool altesRecht = false) {
  const std::string datei = (daten / "oktober.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2022, 10, 1, 500);
    p.Speichern(datei);
  }
  ProfileRecord r = *ParseProfile(support::ReadBytes(datei)).profil;
  r.GeringGrenze = 450;
  r.MonatText = "Oktober 2022 Aushilfe";
  r.GleitAltRecht = altesRecht ? 1 : 0;
  support::WriteBytes(datei, WriteProfile(r));
  return datei;
}

// The file is opened in a program whose clean state is in June 2023 (another month) and in one
// whose clean state is October 2022 (the file's month), fresh and over the full profile. The
// mini-job limit is the law's, whatever the file's copy says: from October 2022 520 € (§ 8
// Abs. 1a SGB IV: 12 € minimum wage x 130 / 3). 500 € lies below it, so it is a mini-job: the
// employee pays no health, care or unemployment contribution (the employer pays the flat
// shares), and the wage tax is the employer's flat 2 % (§ 40a Abs. 2 EStG), 0,00 for the
// employee; below the limit the range label reads "MiniJob" (at the limit itself "Mini-Job").
// An employment kept under the earlier law keeps the earlier limit, 520 - 70 = 450, so 500 € is
// in the transition zone (450,01 to 1.600 € from October 2022). Every figure is the same both
// ways, and the month text comes back as the file states it, also when saved again.
TEST(MonatBeimOeffnen, MinijobgrenzeUndMonatstextWieImGesetz) {
  struct Recht {
    const char* name;
    bool altesRecht;
    float grenze;
    const char* bereich;
  } const rechte[] = {
      {"Mini-Job", false, 520.0f, "MiniJob"},
      {"altes Recht", true, 450.0f, "Übergangsbereich"},
  };
  struct Fall {
    const char* name;
    int jahr, monat;
    bool voll;
  } const faelle[] = {
      {"Juni 2023, frisch", 2023, 6, false},
      {"Oktober 2022, frisch", 2022, 10, false},
      {"Juni 2023, über dem vollen Profil", 2023, 6, true},
      {"Oktober 2022, über dem vollen Profil", 2022, 10, true},
  };
  for (const Recht& recht : rechte) {
    SCOPED_TRACE(recht.name);
    support::TempFolder daten;
    const std::string datei = AlteOktoberdatei(daten, recht.altesRecht);
    Anzeige erste;
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.name);
      Programm p(f.jahr, f.monat);
      if (f.voll) {
        VollesProfil(p);
        p.lohn->rs.Geaendert = 0;
      }
      p.Oeffnen(datei);
      const mainwindow::Lohn& lohn = *p.lohn;
      EXPECT_EQ(lohn.rs.RechenMonat, 10);
      EXPECT_EQ(lohn.rs.GeringGrenze, recht.grenze);
      EXPECT_EQ(lohn.Gleittext.caption(), recht.bereich);
      Anzeige a = Zahlen(*p.lohn);
      // Today's date and weekday are the clock's, no figure of the profile.
      a.erase("Bezeichnung23");
      a.erase("Wota");
      if (!recht.altesRecht) {
        EXPECT_EQ(Betrag(a, "KrankBei"), "0,00");
        EXPECT_EQ(Betrag(a, "PflegeBei"), "0,00");
        EXPECT_EQ(Betrag(a, "ArbeitslosBei"), "0,00");
        EXPECT_EQ(Betrag(a, "Steuern"), "0,00");
      }
      if (erste.empty()) {
        erste = a;
      } else {
        EXPECT_EQ(Unterschiede(erste, a), "");
      }
      // The label shows the month in force; the month text is the file's.
      EXPECT_EQ(lohn.Monat.caption(), "10-2022");
      EXPECT_EQ(lohn.rs.MonatText, "Oktober 2022 Aushilfe");
      EXPECT_EQ(lohn.rs.Geaendert, 0);
      const std::string wieder = (daten / "wieder.ein").string();
      p.Speichern(wieder);
      const ProfileRecord w = *ParseProfile(support::ReadBytes(wieder)).profil;
      EXPECT_EQ(w.MonatText, "Oktober 2022 Aushilfe");
      EXPECT_EQ(w.GeringGrenze, recht.grenze);
    }
  }
}

// The clerk's month bar states the month: its label's text becomes the month text, which the
// file then holds.
TEST(MonatBeimOeffnen, MonatsreglerStelltDenMonatstext) {
  support::TempFolder daten;
  const std::string datei = AlteOktoberdatei(daten);
  Programm p(2023, 6);
  p.Oeffnen(datei);
  p.lohn->Monatsgeber.SetValue(11);
  EXPECT_EQ(p.lohn->Monat.caption(), "11-2022");
  EXPECT_EQ(p.lohn->rs.MonatText, "11-2022");
  EXPECT_EQ(p.lohn->rs.Geaendert, 1);
  const std::string wieder = (daten / "wieder.ein").string();
  p.Speichern(wieder);
  EXPECT_EQ(ParseProfile(support::ReadBytes(wieder)).profil->MonatText, "11-2022");
}

// The full profile, then September 2023 without the short-term employment, with the number
// "A-17", a comment, the factor 0,95, the extra rate 1,3 and two children under 25 (`kinderlos`:
// the childless tick instead): a profile before whose every text box and care control differs
// from a new profile's.
void Vorprofil(Programm& p, bool kinderlos = false) {
  VollesProfil(p);
  p.lohn->Monatsgeber.SetValue(9);
  testing::Kurzfristig(p, 0);
  p.lohn->ID.SetText("A-17");
  p.lohn->Kommentar.SetText("Aushilfe Lager");
  p.lohn->Faktorverf.SetText("0,95");
  p.lohn->KVPLUSCmb.SetText("1,3");
  if (kinderlos) {
    p.lohn->PVP.SetValue(1);
  } else {
    p.lohn->PflegeKinderCmb.SetText("2");
  }
  p.lohn->rs.Geaendert = 0;
}

// Over the whole way in, the clean state included, no handler of the month bar, the month
// label, a year button, a table option, a gross bar or a text box of the start values runs:
// opening a file of another month than the clean state's and one of the same month, fresh and
// over the full profile (moved to September, with a number, a comment, a factor and two
// children under 25), and a new profile (Strg+N) over it. The controls show the month and the
// year in force, and the new profile the start values.
TEST(MonatBeimOeffnen, OhneHandlerVonMonatUndJahr) {
  support::TempFolder daten;
  const std::string anders = (daten / "anders.ein").string();
  const std::string gleich = (daten / "gleich.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2015, 3, 4, 2500);
    p.Speichern(anders);
    p.Grundlage(2023, 6, 1, 3000);
    p.Speichern(gleich);
  }
  struct Fall {
    const char* name;
    const std::string& datei;
    int jahr;
    int16_t monat;
  } const faelle[] = {
      {"März 2015 im Juni 2023", anders, 2015, 3},
      {"Juni 2023 im Juni 2023", gleich, 2023, 6},
  };
  for (const Fall& f : faelle) {
    for (const bool voll : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (voll ? ", über dem vollen Profil" : ", frisch"));
      Programm p(2023, 6);
      if (voll) Vorprofil(p);
      std::vector<std::string> gelaufen;
      MonatUndJahrZaehlen(*p.lohn, gelaufen);
      p.Oeffnen(f.datei);
      EXPECT_EQ(gelaufen, std::vector<std::string>{});
      const mainwindow::Lohn& lohn = *p.lohn;
      EXPECT_EQ(lohn.rs.ProfilPfad, f.datei);
      EXPECT_EQ(lohn.rs.RechenMonat, f.monat);
      EXPECT_EQ(lohn.Monatsgeber.value(), f.monat);
      EXPECT_EQ(lohn.Monat.caption(), std::to_string(f.monat) + "-" + std::to_string(f.jahr));
      EXPECT_EQ(lohn.rs.MonatText, lohn.Monat.caption());
      EXPECT_TRUE(lohn.Option3D1(f.jahr - 1992).value());
      EXPECT_TRUE(lohn.Option3D1(f.jahr - 1992).highlighted);
    }
  }
  // Strg+N over the profile before: the new profile of the clock's month, June 2023.
  for (const bool kinderlos : {false, true}) {
    SCOPED_TRACE(kinderlos ? "Strg+N nach kinderlos" : "Strg+N nach zwei Kindern");
    Programm p(2023, 6);
    Vorprofil(p, kinderlos);
    std::vector<std::string> gelaufen;
    MonatUndJahrZaehlen(*p.lohn, gelaufen);
    p.lohn->mnuDat_Click(0);
    EXPECT_EQ(gelaufen, std::vector<std::string>{});
    const mainwindow::Lohn& lohn = *p.lohn;
    EXPECT_EQ(lohn.rs.RechenMonat, 6);
    EXPECT_EQ(lohn.Monatsgeber.value(), 6);
    EXPECT_EQ(lohn.Monat.caption(), "6-2023");
    EXPECT_EQ(lohn.rs.MonatText, "6-2023");
    EXPECT_TRUE(lohn.Option3D1(2023 - 1992).value());
    EXPECT_EQ(lohn.ID.text(), "1");
    EXPECT_EQ(lohn.rs.IDText, "1");
    EXPECT_EQ(lohn.Kommentar.text(), "");
    EXPECT_EQ(lohn.rs.KommentarText, "");
    EXPECT_EQ(lohn.Faktorverf.text(), "1,000");
    EXPECT_EQ(lohn.rs.FaktorverfWert, 1.0);
    EXPECT_EQ(lohn.KVPLUSCmb.text(), "0");
    EXPECT_EQ(lohn.rs.BeitrSatzKVZusatz, 0.0f);
    EXPECT_EQ(lohn.PflegeKinderCmb.text(), "0");
    EXPECT_EQ(lohn.rs.PVKinderMerk, 0);
    EXPECT_EQ(lohn.PVP.value(), 0);
    EXPECT_EQ(lohn.rs.PVKinderlosZuschlag, 0);
  }
}

// A file of December 2015 brings the notice on that month's cumulative catch-up of the year's
// tax cuts once, whatever month the program's clean state had (the month's law and the year's
// are applied once each, the notice with the year's); a file of another month brings none.
TEST(MonatBeimOeffnen, Dezemberhinweis2015Einmal) {
  support::TempFolder daten;
  const std::string dezember = (daten / "dezember.ein").string();
  const std::string november = (daten / "november.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2015, 11, 1, 3000);
    p.Speichern(november);
    p.lohn->Monatsgeber.SetValue(12);
    p.Speichern(dezember);
  }
  struct Fall {
    const char* name;
    const std::string& datei;
    int uhrmonat;
    size_t hinweise;
  } const faelle[] = {
      {"Dezember 2015 im Juni", dezember, 6, 1},
      {"Dezember 2015 im Dezember", dezember, 12, 1},
      {"November 2015 im Juni", november, 6, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Programm p(2023, f.uhrmonat);
    p.u.doubles.messages.shown.clear();
    p.Oeffnen(f.datei);
    size_t hinweise = 0;
    for (const auto& m : p.u.doubles.messages.shown) {
      if (m.title == "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!") ++hinweise;
    }
    EXPECT_EQ(hinweise, f.hinweise);
  }
}

// The mini-job limit and the flat wage-tax rate are the law's, derived from the statements; a
// file's copies of them are not put back. June 2023, 3.000 €, class I: the limit is 520 € (from
// October 2022), and with no short-term employment and no direct insurance under the old law
// (flat 20 % only for commitments before 2005) the flat rate is 0. A file whose copies say 450
// and 20 opens with 520 and 0 and saves the bytes the program wrote.
TEST(MonatBeimOeffnen, AbgeleiteteSaetzeNichtAusDerDatei) {
  support::TempFolder daten;
  const std::string datei = (daten / "juni.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.Speichern(datei);
  }
  const std::string geschrieben = support::ReadBytes(datei);
  ProfileRecord r = *ParseProfile(geschrieben).profil;
  EXPECT_EQ(r.GeringGrenze, 520.0f);
  EXPECT_EQ(r.PauschalsteuerSatz, 0);
  r.GeringGrenze = 450;
  r.PauschalsteuerSatz = 20;
  support::WriteBytes(datei, WriteProfile(r));
  for (const int uhrmonat : {6, 10}) {
    SCOPED_TRACE(uhrmonat);
    Programm p(2023, uhrmonat);
    p.Oeffnen(datei);
    EXPECT_EQ(p.lohn->rs.GeringGrenze, 520.0f);
    EXPECT_EQ(p.lohn->rs.PauschalsteuerSatz, 0);
    const std::string wieder = (daten / "wieder.ein").string();
    p.Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), geschrieben);
  }
}

}  // namespace
}  // namespace tarvex::storage
