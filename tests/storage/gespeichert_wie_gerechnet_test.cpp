// A profile saved and opened again shows what the window showed when it was saved: the stated
// inputs come back as stated (the chamber levy, the flat church-tax rate, a short-term
// employment in the miners' scheme) and the figures are reached by the same path.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "dialogs/op.hpp"
#include "storage/formate/profil.hpp"
#include "storage/profil_zustand.hpp"
#include "tests/storage/programm.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::storage {
namespace {

using testing::Anzeige;
using testing::Betrag;
using testing::Programm;
using testing::Unterschiede;
using testing::Zahlen;

// What a profile shows in the program that set it up and after it is saved and opened in a
// fresh program; the state's members that differ between the two are reported.
struct Rundreise {
  Anzeige vorher, nachher;
  std::string zustand;
};

Rundreise Speichern_und_oeffnen(int jahr, int monat, const std::function<void(Programm&)>& aufbauen) {
  support::TempFolder daten;
  const std::string datei = (daten / "profil.ein").string();
  Rundreise r;
  std::vector<std::string> zustand;
  {
    Programm p(jahr, monat);
    aufbauen(p);
    r.vorher = Zahlen(*p.lohn);
    zustand = support::Zustand(p.lohn->rs);
    p.Speichern(datei);
  }
  Programm p(jahr, monat);
  p.Oeffnen(datei);
  r.nachher = Zahlen(*p.lohn);
  r.zustand = support::Zustandsunterschiede(zustand, support::Zustand(p.lohn->rs));
  return r;
}

// ---- The chamber levy as typed -------------------------------------------------------------

// The settings dialog closed with "Schließen" (`schliessen`) or through its window's frame.
void Einstellungen_ohne_Aenderung(Programm& p, bool schliessen) {
  p.Im_Fenster<dialogs::Op>([&p] { p.lohn->mnuKirche_Click(); },
                            [schliessen](dialogs::Op& op) {
                              if (schliessen) {
                                op.Befehl1.Click();
                              } else {
                                op.Unload(platform::unload::kControlMenu);
                              }
                            });
}

// A rate, start and maximum typed on the tab stay: the close takes them, the file keeps them,
// the file read takes them, by the file menu as from the command line (as the file manager
// opens it), and the dialog opened again and left both ways keeps them. Bremen
// 2023 (the law's rate 0,14 %): 4.000 x 0,2 % = 8,00. Saarland 2023 (0,15 %): 4.000 x 0,2 % =
// 8,00, at most 5,00; from 500 on, which 4.000 passes. Bremen with 0,125 % typed (the box shows
// two decimals, "0,13"): 4.000 x 0,125 % = 5,00.
TEST(GespeichertWieGerechnet, GetippterKammerbeitragBleibt) {
  struct Fall {
    const char* name;
    int16_t land;
    const char *satz, *ab, *max;
    float beitrag;
  } const faelle[] = {
      {"Bremen 0,2", 3, "0,2", nullptr, nullptr, 8.00f},
      {"Saarland 0,2 ab 500 höchstens 5", 9, "0,2", "500", "5", 5.00f},
      {"Bremen 0,125", 3, "0,125", nullptr, nullptr, 5.00f},
      {"Bremen 0", 3, "0", nullptr, nullptr, 0.00f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string datei = (daten / "kammer.ein").string();
    {
      Programm p(2023, 6);
      p.Grundlage(2023, 6, 1, 4000);
      p.Einstellungen([&f](dialogs::Op& op) {
        op.Kombi1.SetListIndex(f.land);
        op.KammBei.SetText(f.satz);
        if (f.ab) op.Kammab.SetText(f.ab);
        if (f.max) op.Kammmax.SetText(f.max);
      });
      EXPECT_EQ(p.lohn->rs.KammerBeitragMonat, f.beitrag) << "typed";
      Einstellungen_ohne_Aenderung(p, true);
      EXPECT_EQ(p.lohn->rs.KammerBeitragMonat, f.beitrag) << "dialog opened a second time";
      p.Speichern(datei);
    }
    for (const bool kommandozeile : {false, true}) {
      SCOPED_TRACE(kommandozeile ? "Kommandozeile" : "Strg+O");
      Programm p(2023, 6, "", kommandozeile ? "/n " + datei : "");
      if (!kommandozeile) p.Oeffnen(datei);
      EXPECT_EQ(p.lohn->rs.KammerBeitragMonat, f.beitrag) << "reopened";
      for (const bool schliessen : {true, false}) {
        Einstellungen_ohne_Aenderung(p, schliessen);
        EXPECT_EQ(p.lohn->rs.KammerBeitragMonat, f.beitrag) << "reopened, dialog left " << schliessen;
        EXPECT_EQ(p.lohn->rs.Geaendert, 0);
      }
    }
  }
}

// ---- Profiles that come back as saved -------------------------------------------------------

// A profile of June 2023 on the new profile's file, changed by `aendern`, opened, saved and
// opened again: both openings show the same figures; returns the program of the second.
std::string Profilbytes(const std::function<void(ProfileRecord&)>& aendern) {
  ProfileRecord r = *ParseProfile(support::ReadBytes(support::GoldenFolder("ein") / "neues_profil.ein")).profil;
  r.JahrCode = 123;
  r.RechenMonat = 6;
  r.MonatText = "6-2023";
  aendern(r);
  return WriteProfile(r);
}

// Schleswig-Holstein, a direct insurance of 100 € under § 40b EStG (old law), the flat
// church tax at 7 % chosen (the state's default is 6 %): flat wage tax 20 % of 100 = 20,00,
// surcharge 5,5 % = 1,10, church tax 7 % = 1,40, together 22,50 (at 6 %: 1,20, 22,30).
TEST(GespeichertWieGerechnet, PauschalerKirchensteuersatzBleibt) {
  support::TempFolder daten;
  const std::string quelle = (daten / "sh.ein").string(), datei = (daten / "sh2.ein").string();
  support::WriteBytes(quelle, Profilbytes([](ProfileRecord& r) {
                        r.BruttoMonat = Currency::FromDouble(3000);
                        r.LandIndex = 10;
                        r.KiStPauschalSatz = 7;
                        r.KiStPauschalPflicht = 1;
                        r.PauschalStAN = 1;
                        r.DVBeitrag = 100;
                        r.DVVerzicht = 1;
                        r.DVNeuesRecht = 0;
                        r.PauschalsteuerSatz = 20;
                      }));
  for (const std::string& pfad : {quelle, datei}) {
    SCOPED_TRACE(pfad);
    Programm p(2023, 6);
    p.Oeffnen(pfad);
    EXPECT_EQ(p.lohn->rs.KiStPauschalSatz, 7.0f);
    EXPECT_EQ(Betrag(Zahlen(*p.lohn), "PauschAnz"), "22,50");
    Einstellungen_ohne_Aenderung(p, true);
    EXPECT_EQ(Betrag(Zahlen(*p.lohn), "PauschAnz"), "22,50");
    if (pfad == quelle) p.Speichern(datei);
  }
}

// February 2023, 995 € in the miners' scheme, short-term employment: no contribution on either
// side (§ 8 Abs. 1 Nr. 2 SGB IV, § 5 Abs. 2 SGB VI), so the employer's pension share is 0,00,
// also with a payment of 12.603 €, in the window and after the file is saved and opened.
TEST(GespeichertWieGerechnet, KurzfristigerKnappschaftler) {
  for (const float zahlung : {0.0f, 12603.0f}) {
    SCOPED_TRACE(zahlung);
    support::TempFolder daten;
    const std::string datei = (daten / "kurz.ein").string();
    Anzeige vorher;
    {
      Programm p(2023, 2);
      p.Grundlage(2023, 2, 1, 995);
      p.Einstellungen([zahlung](dialogs::Op& op) {
        op.Knappsch.SetValue(1);
        op.Kurzfrist.SetValue(1);
        if (zahlung > 0) op.EinMalZahl.SetText("12603");
      });
      EXPECT_EQ(p.lohn->rs.AGAnteilRV, 0.0f);
      EXPECT_EQ(p.lohn->RentBei.caption().substr(0, 4), "0,00");
      vorher = Zahlen(*p.lohn);
      p.Speichern(datei);
    }
    Programm p(2023, 2);
    p.Oeffnen(datei);
    EXPECT_EQ(p.lohn->rs.AGAnteilRV, 0.0f);
    EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "");
  }
}

// After reopening, the untick of short-term employment gives back the health rate as it does
// before the save: the law's 14,6 % of 2023, where the reopened program had kept no rate aside
// (the file holds the rate at 0) and the untick once gave a health rate of 0. Both programs,
// unticked, show the same figures.
TEST(GespeichertWieGerechnet, KurzfristigAbgehaktNachDemOeffnenMitDemSatzDesJahres) {
  support::TempFolder daten;
  const std::string datei = (daten / "kurz.ein").string();
  const auto abhaken = [](Programm& p) { p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(0); }); };
  Anzeige vorher;
  {
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
    EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 0.0f);
    p.Speichern(datei);
    abhaken(p);
    EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 14.6f);
    vorher = Zahlen(*p.lohn);
  }
  Programm p(2023, 6);
  p.Oeffnen(datei);
  abhaken(p);
  EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 14.6f);
  // 3.000 x 7,3 % = 219,00.
  EXPECT_EQ(Betrag(Zahlen(*p.lohn), "KrankBei"), "219,00");
  EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "");
}

// ---- A choice the year holds back, saved in that year ---------------------------------------

// A choice the year of the save does not offer is written as stated: the file read in that
// year computes without it again, and the year that offers it finds it. June 2023, 4.000 €.
// A Pensionsfonds of 300 by conversion, saved in 2001 (no Pensionsfonds before 2002): 300
// tax-free (§ 3 Nr. 63 EStG, 8 % of 7.300) and 292 (4 %) free of contributions, health
// (4.000 - 292) x 7,3 % = 270,684 -> 270,68. A § 3 Nr. 63 direct insurance of 200 by salary
// waiver, commitment from 2005, saved in 2004 (every direct insurance one under § 40b): 200
// free of contributions, health (4.000 - 200) x 7,3 % = 277,40, nothing flat-taxed.
TEST(GespeichertWieGerechnet, GespeichertImJahrOhneDieWahlKommtSieWieder) {
  struct Fall {
    const char* name;
    int jahr;
    std::function<void(core::Rechenstand&)> angeben;
    const char* krankenbeitrag;
  } const faelle[] = {
      {"Pensionsfonds, gespeichert 2001", 2001,
       [](core::Rechenstand& rs) {
         rs.BAVArt = 4;
         rs.NettoBeAbzug[1] = -300;
       },
       "270,68"},
      {"Direktversicherung § 3 Nr. 63, gespeichert 2004", 2004,
       [](core::Rechenstand& rs) {
         rs.DVBeitrag = 200;
         rs.DVVerzicht = 1;
         rs.DVNeuesRecht = 1;
         rs.ZusageAb2005 = 1;
       },
       "277,40"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string datei = (daten / "wahl.ein").string();
    Anzeige imJahr;
    {
      Programm p(2023, 6);
      p.Grundlage(2023, 6, 1, 4000);
      f.angeben(p.lohn->rs);
      core::Neuberechnung(p.lohn->kontext());
      ASSERT_EQ(Betrag(Zahlen(*p.lohn), "KrankBei"), f.krankenbeitrag);
      p.lohn->Option3D1(f.jahr - 1992).SetValue(true);
      imJahr = Zahlen(*p.lohn);
      p.Speichern(datei);
    }
    Programm p(2023, 6);
    p.Oeffnen(datei);
    EXPECT_EQ(Unterschiede(imJahr, Zahlen(*p.lohn)), "") << "the year of the save";
    p.lohn->Option3D1(2023 - 1992).SetValue(true);
    EXPECT_EQ(Betrag(Zahlen(*p.lohn), "KrankBei"), f.krankenbeitrag);
    const core::Rechenstand& rs = p.lohn->rs;
    EXPECT_EQ(f.jahr == 2001 ? rs.BAVArt : rs.DVNeuesRecht, f.jahr == 2001 ? 4 : 1) << "the choice as stated";
  }
}

// ---- The same file, the same figures --------------------------------------------------------

// December 2005, 10.440 € in class IV, a benefit in kind of 66 €, the age relief, a payment of
// 24.590 € in "genau" with the pension pay so far 28.347 €: the tab fills the taxable pay so far
// as 11 months of the month's taxable pay, 11 x 10.347,67 = 113.824,34 (10.440 + 66 less the
// month's age relief of 1.900 / 12 = 158,33), which the single holds as 113.824,34375. The
// payment's wage tax is the annual tax on the year's wage with it less the one without it
// (§ 39b Abs. 3 EStG); the year's wage is 12 x (113.824,34 + 10.347,67) / 12 = 124.172,01,
// whole euros 124.172, and 148.762 with the payment. Both lie in the 42 % zone of the 2005
// tariff (above 52.152), where the tax is Int(0,42 x - 7.914), and at these wages the age
// relief, the lump sums and the Vorsorgepauschale stand at their caps for both: the payment's
// tax is Int(0,42 x1) - Int(0,42 x0) with x1 - x0 = 24.590 (0,42 x 24.590 = 10.327,80), 10.327
// or 10.328 by the fraction of 0,42 x0. The file once held the pay so far as 113824.3 (seven
// digits), which reads back as 113.824,296875: the year's wage 124.171,96 fell to the whole
// euro below, 124.171, and the reopened profile showed 10.327,00 and a net of 15.739,24 for the
// window's 10.328,00 and 15.738,09. The law's year is the clerk's pay, 124.172: the window's
// figures are the right ones, and the reopened profile must show them.
TEST(GespeichertWieGerechnet, Dezember2005MitEinmalzahlungGenau) {
  const Rundreise r = Speichern_und_oeffnen(2005, 12, [](Programm& p) {
    p.Grundlage(2005, 12, 4, 10440);
    p.Einstellungen([](dialogs::Op& op) {
      op.GeldVorteil.SetText("66");
      op.Jahr64.SetValue(1);
      op.EinMalZahl.SetText("24590");
      op.variante(1).SetValue(true);
      op.SVbisherRV.SetText("28347");
    });
  });
  EXPECT_EQ(r.vorher.at("Einmal(1)(1)"), "10328,00");
  EXPECT_EQ(Betrag(r.vorher, "NettoE"), "15.738,09");
  EXPECT_EQ(Unterschiede(r.vorher, r.nachher), "") << r.zustand;
}

}  // namespace
}  // namespace tarvex::storage
