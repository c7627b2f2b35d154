// A read profile applied to the main window, and the window's profile as the writer takes
// it; the main window runs without the storage layer registered, so its own start values
// stand for those of a new profile.

#include "storage/profil_zustand.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/tarif/betragstext.hpp"
#include "dialogs/einstellungen.hpp"
#include "storage/formate/profil.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/profilposten.hpp"

namespace tarvex::storage {
namespace {

using mainwindow::testing::Hauptfenster;
namespace msg = platform::msg;

std::string Datei(const std::string& name) {
  std::ifstream ein(support::GoldenFolder("ein") / name, std::ios::binary);
  EXPECT_TRUE(ein) << name;
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The main window after a new profile, with `profil` read and applied as the file menu does.
struct Geladen {
  Hauptfenster h;
  size_t meldungenVorher = 0;

  // `mitAbleitung`: the settings dialog's loading derives the state where the reading asks
  // for it, as in the program.
  explicit Geladen(const std::string& bytes, bool mitAbleitung = false) {
    if (mitAbleitung) h.fenster.AbleitungAnmelden(dialogs::Einstellungen_ableiten);
    h.lohn.Startwerte_setzen();
    meldungenVorher = h.dienste.messages.shown.size();
    const Profillesung lesung = ParseProfile(bytes);
    EXPECT_TRUE(lesung.profil) << lesung.fehler;
    h.rs.Geaendert = 1;
    h.lohn.ProfilLaedt = 1;
    ProfilAnwenden(h.lohn, lesung);
  }

  // The titles of the messages the applying showed.
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> titel;
    for (size_t i = meldungenVorher; i < h.dienste.messages.shown.size(); ++i) {
      titel.push_back(h.dienste.messages.shown[i].title);
    }
    return titel;
  }
};

// A profile of `jahr` and `monat` (otherwise the new profile of erzeugen.py) with `aendern`
// applied to its record, written by the codec.
std::string Profil(int16_t jahr, int16_t monat, const std::function<void(ProfileRecord&)>& aendern = {}) {
  ProfileRecord r = *ParseProfile(Datei("neues_profil.ein")).profil;
  r.JahrCode = jahr;
  r.RechenMonat = monat;
  if (aendern) aendern(r);
  return WriteProfile(r);
}

TEST(ProfilAnwenden, PflegePostenSetztKinderlosHakenUndKinderzahl) {
  // Holder 0 ticks the childless box in every year, any other value clears it; from July
  // 2023 a parent's value less one is the number of children under 25.
  struct Fall {
    int16_t jahr, monat, stufe;
    int16_t pvp;
    const char* kinder;  // nullptr: the children box keeps its text
  };
  const Fall faelle[] = {
      {122, 3, 0, 1, nullptr}, {122, 3, 1, 0, nullptr}, {123, 6, 0, 1, nullptr},
      {123, 6, 3, 0, nullptr}, {123, 7, 0, 1, nullptr}, {123, 7, 1, 0, "0"},
      {123, 7, 3, 0, "2"},     {123, 12, 6, 0, "5"},    {110, 1, 2, 0, nullptr},
  };
  for (const Fall& f : faelle) {
    Geladen g(Profil(f.jahr, f.monat, [&](ProfileRecord& r) { r.PVKinderStufe = f.stufe; }));
    const std::string fall =
        std::to_string(f.jahr) + "/" + std::to_string(f.monat) + " Stufe " + std::to_string(f.stufe);
    EXPECT_EQ(g.h.lohn.PVP.value(), f.pvp) << fall;
    EXPECT_EQ(g.h.rs.PVKinderlosZuschlag, f.pvp) << fall;
    if (f.kinder != nullptr) {
      EXPECT_EQ(g.h.lohn.PflegeKinderCmb.text(), f.kinder) << fall;
      EXPECT_EQ(g.h.rs.PVKinderUnter25, f.stufe - 1) << fall;
      // The writer gives back what was read.
      EXPECT_EQ(ProfilAusZustand(g.h.lohn).PVKinderStufe, f.stufe) << fall;
    }
  }
}

TEST(ProfilAnwenden, BruttoBisZurGrenzeInDieRegler) {
  struct Fall {
    double brutto;
    int16_t ganz, cent;
    const char* panel;  // the gross panel above the scroll bars' range
    int64_t brutto4;    // the gross the computation takes, in ten-thousandths
  };
  const Fall faelle[] = {
      {30000.99, 30000, 99, nullptr, 300009900},
      {2500.5, 2500, 50, nullptr, 25005000},
      // Ten-thousandths round to the cent half to even: 56.5 -> 56, 57.5 -> 58.
      {1234.565, 1234, 56, nullptr, 12345600},
      {1234.575, 1234, 58, nullptr, 12345800},
      {30001, -1, -1, "30.001,00  €", 300010000},
      {99999.99, -1, -1, "99.999,99  €", 999999900},
  };
  for (const Fall& f : faelle) {
    Geladen g(Profil(123, 1, [&](ProfileRecord& r) { r.BruttoMonat = Currency::FromDouble(f.brutto); }));
    if (f.panel == nullptr) {
      EXPECT_EQ(g.h.lohn.GeldEingabe.value(), f.ganz) << f.brutto;
      EXPECT_EQ(g.h.lohn.PfgEingabe.value(), f.cent) << f.brutto;
    } else {
      EXPECT_EQ(g.h.rs.BruttoEingabe.ToDouble(), f.brutto);
      EXPECT_EQ(g.h.lohn.BruttoEinkommen.caption(), f.panel);
    }
    EXPECT_EQ(g.h.rs.BruttoMonat, Currency::FromRaw(f.brutto4)) << f.brutto;
  }
}

// Item 71, the previous December's health rate, as the computation reads it. A profile of
// 3.000 a month with 1.000 paid in February 2023 under the March clause (2022's twelve months
// of 3.000 over 360 days: the whole payment liable): health 1.000 x rate / 200. A stored 0,
// and a rate below the general 14,6 (the meaning files had before the extra rate), read as the
// default 14,6 + 1,3 = 15,9 (79,50); a whole rate as it stands (16,5: 82,50). A file of July
// with the flag: its payment is July's (unemployment 2,6 %: 13,00; December 2022's 2,4 % would
// give 12,00).
// A payment of 5.000 at 3.000 a month: in February 2023 the health ceiling leaves 2 x
// (4.987,50 - 3.000) = 3.975, so the law settles it in December 2022 (36.000 of 2022 leave
// 58.050 - 36.000 = 22.050 of room): health 15,9 split equally by default (a stored 13,7, the
// old meaning below the general rate, reads as it), 5.000 x 7,95 % = 397,50, or the typed 16,5:
// x 8,25 % = 412,50; unemployment 2,4: x 1,2 % = 60,00. In July the flag ends and the payment
// is July's: health 14,6 alone, 5.000 x 7,3 % = 365,00; unemployment 2,6: x 1,3 % = 65,00.
TEST(ProfilAnwenden, VorjahressatzUndMaerzklauselDerDatei) {
  struct Fall {
    int16_t monat;
    float kvVorjahr;
    int16_t maerzKlausel;
    double kv, av;
  };
  const Fall faelle[] = {{2, 0, -1, 397.50, 60.00},
                         {2, 13.7f, -1, 397.50, 60.00},
                         {2, 16.5f, -1, 412.50, 60.00},
                         {7, 0, 0, 365.00, 65.00}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.monat) + " " + std::to_string(f.kvVorjahr));
    Geladen g(Profil(123, f.monat, [&](ProfileRecord& r) {
      r.BruttoMonat = Currency::FromDouble(3000);
      r.EZBetrag = support::Euro(5000);
      r.EZModus = 1;
      r.MaerzKlausel = -1;
      r.SVTageAnzahl = 360;
      r.SVBruttoBisherKV = r.SVBruttoBisherAV = r.SVBruttoBisherRV = 36000;
      r.KVSatzVorjahr = f.kvVorjahr;
      r.BeitrSatzKVZusatz = 0;  // the month's health rate 14,6 alone
    }));
    EXPECT_EQ(g.h.rs.MaerzKlausel, f.maerzKlausel);
    EXPECT_EQ(g.h.rs.KVSatzVorjahr, f.kvVorjahr);  // the file's value stays in the state
    EXPECT_EQ(std::llround(g.h.lohn.EinmalKV * 100), std::llround(f.kv * 100));
    EXPECT_EQ(std::llround(g.h.lohn.EinmalAV * 100), std::llround(f.av * 100));
  }
}

// A file whose month was moved to July without its one-off values: its contribution values are
// filled again for July (6 x 4.000 = 24.000, 210 days), with a note naming them, where they
// are the previous year's of a March clause the month ends (2022's 40.000 and 360 days) or
// where the tab refuses them for July (300 days above 7 x 30 = 210; 30.000 above 6 x 4.987,50
// = 29.925). Pay 4.000, payment 10.000, extra rate 0: room 210 / 360 x 59.850 = 34.912,50 -
// 24.000 - 4.000 = 6.912,50, health 6.912,50 x 7,3 % = 504,61. The taxable pay so far is the
// file's own (a file says nothing of how its values came about).
TEST(ProfilAnwenden, EinmalwerteEinesAnderenZeitraumsWerdenNeuGefuellt) {
  struct Fall {
    const char* name;
    int16_t maerzKlausel;
    float bisher;
    int16_t tage;
    const char* status;
  };
  const Fall faelle[] = {
      // The boxes named as July's tab labels them.
      {"the previous year's values", -1, 40000, 360,
       "Einmalzahlung im Juli 2023 verbeitragt; SV-pflichtig bisher und SV-Tage gesamt neu gefüllt"},
      {"values the tab refuses", 0, 30000, 300,
       "Einmalzahlung im Juli 2023 verbeitragt; SV-pflichtig bisher KV+PV und SV-Tage gesamt zu hoch, neu gefüllt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(Profil(123, 7, [&](ProfileRecord& r) {
      r.BruttoMonat = Currency::FromDouble(4000);
      r.EZBetrag = support::Euro(10000);
      r.EZModus = 1;
      r.MaerzKlausel = f.maerzKlausel;
      r.SteuerBruttoBisher = 4000;
      r.SVTageAnzahl = f.tage;
      r.SVBruttoBisherKV = r.SVBruttoBisherRV = r.SVBruttoBisherAV = f.bisher;
      r.BeitrSatzKVZusatz = 0;
    }));
    const core::Rechenstand& rs = g.h.rs;
    EXPECT_EQ(rs.SVTageAnzahl, 210);
    EXPECT_EQ(rs.SVBruttoBisherKV, 24000);
    // 30.000 lies within 6 x 7.300 = 43.800 for pension and unemployment.
    const float rvAv = f.maerzKlausel != 0 ? 24000.0f : 30000.0f;
    EXPECT_EQ(rs.SVBruttoBisherAV, rvAv);
    EXPECT_EQ(rs.SVBruttoBisherRV, rvAv);
    EXPECT_EQ(rs.SteuerBruttoBisher, 4000);
    EXPECT_EQ(std::llround(g.h.lohn.EinmalKV * 100), 50461);
    EXPECT_EQ(g.h.lohn.lblStatus.caption(), f.status);
  }
}

// A profile of January to March takes the law's March clause, whatever the file's flag: where
// the law moves the payment into the other year, the year-to-date values become the automatic
// method's of that year (the file's were the other year's), and the status line says which
// way it is charged. 2023, 4.200 a month (the health ceiling 4.987,50 leaves 787,50 a month),
// the file's values those of the current year (SV-Tage 30 x month, (month - 1) x 4.200):
//   February, 2.500 > 2 x 787,50 = 1.575: December 2022, twelve months 12 x 4.200 = 50.400
//     over 360 days: health 15,9 split, 2.500 x 7,95 % = 198,75; care 3,05, 2.500 x 1,525 %
//     = 38,125 -> 38,13; unemployment 2,4: 30,00;
//   March, 2.000 <= 3 x 787,50 = 2.362,50: March's, the file's values stay: health 14,6 + 1,6
//     split, 2.000 x 8,1 % = 162,00; care 3,05 in March 2023 (a parent), 2.000 x 1,525 % =
//     30,50; unemployment 2,6: 26,00;
//   February, 2.500, the file ticked and its 2022 values (360 days, 50.400): as the first.
TEST(ProfilAnwenden, MaerzklauselNachGesetz) {
  struct Fall {
    const char* name;
    int16_t monat;
    float zahlung;
    int16_t dateiFlag;
    int16_t flag;
    int16_t tage;
    float bisher;
    double kv, pv, av;
    const char* status;
  };
  const char* const kVorjahr = "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt";
  const Fall faelle[] = {
      // The status line names the boxes filled as the tab labels them after the decision.
      {"Februar, ueber dem Raum", 2, 2500, 0, -1, 360, 50400, 198.75, 38.13, 30.00,
       "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt; SV-pflichtig 2022 und SV-Tage 2022 neu gefüllt"},
      {"Maerz, im Raum", 3, 2000, -1, 0, 90, 8400, 162.00, 30.50, 26.00,
       "Einmalzahlung im März 2023 verbeitragt (ohne Märzklausel); SV-pflichtig bisher und SV-Tage gesamt neu "
       "gefüllt"},
      {"Februar, angekreuzt", 2, 2500, -1, -1, 360, 50400, 198.75, 38.13, 30.00, kVorjahr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Geladen g(Profil(123, f.monat, [&](ProfileRecord& r) {
      r.BruttoMonat = Currency::FromDouble(4200);
      r.EZBetrag = support::EuroWieGezeigt(f.zahlung);
      r.EZModus = 1;
      r.MaerzKlausel = f.dateiFlag;
      const bool vorjahr = f.dateiFlag != 0;
      r.SVTageAnzahl = vorjahr ? 360 : static_cast<int16_t>(30 * f.monat);
      const float bisher = vorjahr ? 50400.0f : 4200.0f * static_cast<float>(f.monat - 1);
      r.SVBruttoBisherKV = r.SVBruttoBisherAV = r.SVBruttoBisherRV = bisher;
      r.KVSatzVorjahr = 0;
      r.BeitrSatzKVZusatz = 1.6f;
      r.PVKinderStufe = 1;  // a parent: no surcharge for the childless
    }));
    const core::Rechenstand& rs = g.h.rs;
    EXPECT_EQ(rs.MaerzKlausel, f.flag);
    EXPECT_EQ(rs.SVTageAnzahl, f.tage);
    EXPECT_EQ(rs.SVBruttoBisherKV, f.bisher);
    EXPECT_EQ(std::llround(g.h.lohn.EinmalKV * 100), std::llround(f.kv * 100));
    EXPECT_EQ(std::llround(g.h.lohn.EinmalPV * 100), std::llround(f.pv * 100));
    EXPECT_EQ(std::llround(g.h.lohn.EinmalAV * 100), std::llround(f.av * 100));
    EXPECT_EQ(g.h.lohn.lblStatus.caption(), f.status);
  }
}

TEST(ProfilAnwenden, KinderfreibetraegeInOptionOderZahlenfeld) {
  struct Fall {
    float kfb;
    int16_t option;
    const char* mehr;
  };
  const Fall faelle[] = {{0, 0, nullptr}, {0.5f, 1, nullptr}, {2, 4, nullptr},
                         {4, 8, nullptr}, {4.5f, 9, "4,5"},   {12, 9, "12,0"}};
  for (const Fall& f : faelle) {
    Geladen g(Profil(123, 1, [&](ProfileRecord& r) { r.KfbZahl = f.kfb; }));
    EXPECT_TRUE(g.h.lohn.Kinder(f.option).value()) << f.kfb;
    EXPECT_EQ(g.h.rs.KfbZahl, f.kfb) << f.kfb;
    if (f.mehr != nullptr) {
      EXPECT_EQ(g.h.lohn.MehrKind.text(), f.mehr) << f.kfb;
      EXPECT_TRUE(g.h.lohn.MehrKind.visible) << f.kfb;
    }
  }
}

TEST(ProfilAnwenden, AeltereFormateMitHinweisenUndStartwerten) {
  {
    // No year: both attempts with a year notice the older layout; 1998, no miners'
    // insurance, contributions due with the general table, the holders of items 63, 77, 78
    // and 79 give 0.
    Geladen g(Datei("alt_59_posten.ein"));
    EXPECT_EQ(g.Meldungen(), (std::vector<std::string>{"Dateiformat", "Dateiformat"}));
    const auto& hinweis = g.h.dienste.messages.shown.back();
    EXPECT_EQ(hinweis.prompt,
              "Die Datei, die Sie jetzt laden, ist in einem alten Format.\rBitte prüfen Sie die Werte nach, da die "
              "Version 31.59 des Programms\nDaten ergänzt, die in dem älteren Dateiformat nicht gespeichert wurden!"
              "\n\nWenn Sie die Datei speichern, wird Sie im neuen Dateiformat gespeichert!");
    EXPECT_EQ(hinweis.style, msg::kInformation);
    EXPECT_EQ(g.h.rs.JahrCode, 98);
    EXPECT_TRUE(g.h.lohn.Option3D1(98 - 92).value());
    EXPECT_EQ(g.h.rs.KnappschaftVersichert, 0);
    EXPECT_EQ(g.h.rs.SVPflicht, 1);
    EXPECT_EQ(g.h.rs.AnfSteuAktiv, 0);
    EXPECT_EQ(g.h.rs.AnfSteuSatz, 0);
    EXPECT_EQ(g.h.lohn.OhnSol.value(), 0);
    EXPECT_EQ(g.h.lohn.Anfangsfeld.caption(), "0 %");
  }
  {
    // A year in item 60: the current layout's reading, without the older-layout notice;
    // the missing line 2 gives the extra-rate box the text 0.
    Geladen g(Datei("alt_80_posten.ein"));
    EXPECT_TRUE(g.Meldungen().empty());
    EXPECT_EQ(g.h.rs.JahrCode, 110);
    EXPECT_EQ(g.h.rs.RechenMonat, 3);
    EXPECT_EQ(g.h.lohn.Monatsgeber.value(), 3);
    EXPECT_EQ(g.h.lohn.KVPLUSCmb.text(), "0");
    EXPECT_EQ(g.h.lohn.PVP.value(), 1);  // item 90 missing: holder 0, childless
  }
  {
    // With a company pension and no marker the reader asks to check its figures.
    Geladen g(Datei("alt_89_posten_bav.ein"));
    ASSERT_EQ(g.Meldungen(), (std::vector<std::string>{"Achtung!"}));
    const auto& m = g.h.dienste.messages.shown.back();
    EXPECT_EQ(
        m.prompt,
        "Sie haben eine Datei mit veraltetem Format geladen,\rBitte prüfen Sie die BAV-Angaben auf Schlüssigkeit!");
    EXPECT_EQ(m.style, msg::kInformation);
    EXPECT_EQ(g.h.rs.BAVArt, 2);
  }
  {
    Geladen g(Datei("alt_89_posten.ein"));
    EXPECT_TRUE(g.Meldungen().empty());
  }
}

TEST(ProfilAnwenden, UebernimmtDieDateiUndSchliesstMitGeaendertNull) {
  Geladen g(Datei("august_2023_zwei_kinder.ein"));
  const core::Rechenstand& rs = g.h.rs;
  EXPECT_TRUE(g.Meldungen().empty());
  EXPECT_EQ(rs.Geaendert, 0);
  EXPECT_EQ(g.h.lohn.ProfilLaedt, 0);
  EXPECT_EQ(rs.JahrCode, 123);
  EXPECT_EQ(rs.RechenMonat, 8);
  EXPECT_EQ(rs.LStKlasse, 3);
  EXPECT_TRUE(g.h.lohn.Steuerklasse(3).value());
  EXPECT_EQ(rs.KfbZahl, 2.0f);
  EXPECT_EQ(rs.BruttoMonat, Currency::FromDouble(4250.5));
  EXPECT_EQ(g.h.lohn.GeldEingabe.value(), 4250);
  EXPECT_EQ(g.h.lohn.PfgEingabe.value(), 50);
  EXPECT_EQ(rs.KiStSatz, 8.0f);
  EXPECT_EQ(rs.LandIndex, 1);
  EXPECT_EQ(g.h.lohn.KVPLUSCmb.text(), "1,6");
  EXPECT_EQ(g.h.lohn.Faktorverf.text(), "1,000");
  EXPECT_EQ(g.h.lohn.Monat.caption(), "8-2023");
  EXPECT_EQ(g.h.lohn.ID.text(), "1");
  EXPECT_EQ(rs.SatzU1, platform::Variant("1,6"));
  EXPECT_EQ(rs.ProfilReserve6, 1.0f);
  EXPECT_EQ(rs.ProfilReserve27, 2);
  EXPECT_EQ(rs.StaffelArt, 5);
  EXPECT_EQ(rs.VornachUeberschrift, "Aufwandsbetrachtung zur Entgeltumwandlung");
}

TEST(ProfilAnwenden, TexteMitZeilenumbruchUndUmlautenInDieFelder) {
  Geladen g(Datei("texte_umlaute_euro.ein"));
  EXPECT_EQ(g.h.lohn.Kommentar.text(), "Gehaltsprüfung für 'Müller'\r\nzweite Zeile: 5 €");
  EXPECT_EQ(g.h.rs.KommentarText, g.h.lohn.Kommentar.text());
  EXPECT_EQ(g.h.lohn.ID.text(), "Ä-42");
  EXPECT_EQ(g.h.rs.DruckTitel1, "Größenvergleich Ärztin");
  EXPECT_EQ(g.h.rs.NettoAbzugText1, "Übernachtung:");
  EXPECT_EQ(g.h.rs.Geaendert, 0);
}

TEST(ProfilAnwenden, EinmalzahlungUndBetriebsrenteImDmJahr) {
  // With the settings dialog's derivation, as in the program: from 1999 the Pensionskasse
  // stays chosen.
  Geladen g(Datei("dm_2000_einmalzahlung_bav.ein"), true);
  const core::Rechenstand& rs = g.h.rs;
  EXPECT_EQ(rs.JahrCode, 100);
  EXPECT_EQ(rs.EZBetrag, support::Euro(2750.75));
  EXPECT_EQ(rs.BAVArt, 3);
  EXPECT_EQ(rs.DVVerzicht, 1);
  EXPECT_EQ(rs.NettoBeAbzug[1], -200.0f);
  // Up to 2001 a Pensionskasse contribution is pay, flat-taxed under § 40b within 3.408 / 12 =
  // 284 DM a month, shared with the direct insurance's 150 DM by waiver: 284 - 150 = 134 of
  // the 200.
  EXPECT_EQ(rs.PKPauschalAnteil, 134.0f);
  // Other additions: -.25 + -200 - 1 x 150 - 0 = -350.25 DM.
  EXPECT_EQ(g.h.lohn.SonstigZuegli.caption(), "-350,25 DM");
  EXPECT_TRUE(g.Meldungen().empty());  // the marker is there
}

// The signed items keep their sign through the reading and the applying: a yearly allowance
// of -1.200 (an amount added back) and net deductions of -100 and -200,50.
TEST(ProfilAnwenden, VorzeichenDerJahresfreibetraegeUndNettoabzuegeBleiben) {
  std::string bytes = support::MitPostenErsetzt(Datei("neues_profil.ein"), 20, "-1200");
  bytes = support::MitPostenErsetzt(bytes, 45, "-100");
  bytes = support::MitPostenErsetzt(bytes, 46, "-200.5");
  Geladen g(bytes);
  EXPECT_EQ(g.h.rs.JahresFreibetrag, -1200.0f);
  EXPECT_EQ(g.h.rs.NettoBeAbzug[0], -100.0f);
  EXPECT_EQ(g.h.rs.NettoBeAbzug[1], -200.5f);
  EXPECT_TRUE(g.Meldungen().empty());
}

TEST(ProfilAnwenden, PensionskasseUeberDerGrenzeVor2005Pauschal) {
  struct Fall {
    int16_t jahr;
    float abzug;
    float pauschal;
    int16_t knappschaft;
  };
  // Up to 2001 a Pensionskasse contribution is pay, flat-taxed under § 40b within 3.408 DM /
  // 12 = 284 DM a month, a miner's too; from 2002 the part above 4 % of the West pension
  // ceiling (2004 5150 EUR -> 206) within 1.752 / 12 = 146. From 2005 nothing is taxed at the
  // flat rate here. Before 1999 no salary conversion into a Pensionskasse is offered: the
  // kind goes, and with it the flat-taxed part. The profile holds the whole amount in its
  // tax-free item, as the tab saves it up to 2004; the part opened is the recomputation's.
  const Fall faelle[] = {{99, -500, 284, 0},       {99, -340, 284, 0}, {99, -200, 200, 0}, {99, -500, 284, 1},
                         {104, -250.5f, 44.5f, 0}, {105, -500, 0, 0},  {98, -500, 0, 0}};
  for (const Fall& f : faelle) {
    Geladen g(Profil(f.jahr, 6, [&](ProfileRecord& r) {
      r.KnappschaftVersichert = f.knappschaft;
      r.BAVArt = 3;
      r.NettoBeAbzug[1] = f.abzug;
      r.SteuerfreiBAV = -f.abzug;
      r.DVNeuesRecht = 0;
      r.ZusageAb2005 = 0;
    }));
    EXPECT_EQ(g.h.rs.PKPauschalAnteil, f.pauschal) << f.jahr << " " << f.abzug;
  }
}

TEST(ProfilAnwenden, NeulandMinusEinsIstDerOsten) {
  // Sachsen-Anhalt, the last of the six East states, with the settings dialog's derivation.
  Geladen g(Profil(123, 1,
                   [](ProfileRecord& r) {
                     r.LandNeu = -1;
                     r.LandIndex = 5;
                   }),
            true);
  EXPECT_EQ(g.h.rs.LandNeu, 1);
  EXPECT_EQ(g.h.rs.LandIndex, 5);
  EXPECT_EQ(ProfilAusZustand(g.h.lohn).LandNeu, 1);
}

TEST(ProfilAnwenden, StaffelzuschussDerZweitePostenGiltUndWirdDoppeltGeschrieben) {
  // Items 8 and 9 of line 2 both hold the first stage's subsidy: the later one is read last.
  Geladen g(Profil(123, 1, [](ProfileRecord& r) {
    r.StaffelZuschussMerk[0] = Currency::FromInt(10);
    r.StaffelZuschussMerkNochmals = Currency::FromInt(20);
  }));
  EXPECT_EQ(g.h.rs.StaffelZuschussMerk[0], Currency::FromInt(20));
  const ProfileRecord zurueck = ProfilAusZustand(g.h.lohn);
  EXPECT_EQ(zurueck.StaffelZuschussMerk[0], Currency::FromInt(20));
  EXPECT_EQ(zurueck.StaffelZuschussMerkNochmals, Currency::FromInt(20));
}

// Line 2, item 29 holds the part of the hourly take-over's tax-free amount that is liable
// to contributions, from 0 up to the general tax-free amount. A number there comes back with
// that amount; empty or 0 it is no liable part. Written again: the part while it belongs to the
// tax-free amount, else nothing; saved a second time, the same bytes again.
TEST(ProfilAnwenden, BeitragspflichtigerTeilDerStundenuebernahme) {
  struct Fall {
    const char* name;
    float steuerfrei;
    Variant posten29;
    float pflichtig;  // StdRechnerSVpflichtig after the opening
    Variant zurueck;  // item 29 written again
  } const faelle[] = {
      {"150 von 400", 400, Variant(int16_t{150}), 150, Variant(150.0f)},
      {"Teil mit Cent", 612.5f, Variant(37.5), 37.5f, Variant(37.5f)},
      {"der ganze steuerfreie Betrag", 100, Variant(int16_t{100}), 100, Variant(100.0f)},
      {"0", 400, Variant(int16_t{0}), 0, Variant()},
      {"leer", 400, Variant(), 0, Variant()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string bytes = Profil(123, 6, [&](ProfileRecord& r) {
      r.SteuerfreiAllg = f.steuerfrei;
      r.ProfilReserveFeld[2] = f.posten29;
    });
    Geladen g(bytes);
    EXPECT_EQ(g.h.rs.StdRechnerSVpflichtig, f.pflichtig);
    EXPECT_EQ(g.h.rs.StdRechnerSteuerfrei, f.pflichtig > 0 ? f.steuerfrei : 0.0f);
    const ProfileRecord gespeichert = ProfilAusZustand(g.h.lohn);
    EXPECT_EQ(gespeichert.ProfilReserveFeld[2], f.zurueck);
    const std::string einmal = WriteProfile(gespeichert);
    // The saved file opened and saved again.
    Geladen wieder(einmal);
    EXPECT_EQ(wieder.h.rs.StdRechnerSVpflichtig, f.pflichtig);
    EXPECT_EQ(WriteProfile(ProfilAusZustand(wieder.h.lohn)), einmal);
  }
  // Another tax-free amount typed afterwards is the user's own: the part is no longer written.
  Geladen g(Profil(123, 6, [](ProfileRecord& r) {
    r.SteuerfreiAllg = 400;
    r.ProfilReserveFeld[2] = Variant(int16_t{150});
  }));
  g.h.rs.SteuerfreiAllg = 300;
  EXPECT_TRUE(ProfilAusZustand(g.h.lohn).ProfilReserveFeld[2].IsEmpty());
}

// A file that holds 25 as its flat rate is a short-term employment whoever wrote it: with
// the settings dialog's derivation, its box ticks, the flag is set and no contribution is due,
// even where the file still holds the year's rates.
TEST(ProfilAnwenden, PauschalsatzFuenfundzwanzigIstKurzfristig) {
  Geladen g(Profil(123, 6,
                   [](ProfileRecord& r) {
                     r.PauschalsteuerSatz = 25;
                     r.BruttoMonat = Currency::FromDouble(4250.50);
                     r.LStKlasse = 3;
                     r.SVPflicht = 1;
                   }),
            true);
  EXPECT_EQ(g.h.rs.KurzfristAktiv, 1);
  EXPECT_EQ(g.h.rs.PauschalsteuerSatz, 25);
  EXPECT_EQ(g.h.rs.SVPflicht, 0);
  for (const float satz : {g.h.rs.BeitrSatzRV, g.h.rs.BeitrSatzAV, g.h.rs.BeitrSatzPV, g.h.rs.BeitrSatzKV}) {
    EXPECT_EQ(satz, 0.0f);
  }
  // The employee bears neither wage tax nor contributions (the employer bears the flat tax):
  // the payout is the gross, 4.250,50.
  EXPECT_EQ(g.h.lohn.NettoE.caption(), "4.250,50  €");
  // Any other rate is none.
  Geladen zwanzig(Profil(123, 6, [](ProfileRecord& r) { r.PauschalsteuerSatz = 20; }), true);
  EXPECT_EQ(zwanzig.h.rs.KurzfristAktiv, 0);
}

TEST(ProfilAusZustand, DasGeladeneProfilWirdWiederGeschrieben) {
  // Items the program derives itself (ceilings, the chamber rate) come from the year, so these
  // files, whose ceilings are those of 2023 West, come back byte for byte, with and without
  // the settings dialog's derivation.
  for (const bool mitAbleitung : {false, true}) {
    for (const char* datei : {"neues_profil.ein", "august_2023_zwei_kinder.ein", "texte_umlaute_euro.ein"}) {
      Geladen g(Datei(datei), mitAbleitung);
      EXPECT_EQ(WriteProfile(ProfilAusZustand(g.h.lohn)), Datei(datei)) << datei << " " << mitAbleitung;
    }
  }
}

TEST(ProfilAblehnen, MeldetDenGrundUndAendertNichts) {
  struct Fall {
    std::string bytes;
    std::string meldung;
  };
  const std::string kopf = "Kann Datei nicht öffnen! Daten korrupt!\n„/daten/alt.ein“\n";
  const std::string fuss = "\nBitte Daten im aktuellen Format neu speichern!";
  const std::string kurzfrist =
      kopf + "Zeile 1, Posten 77 (Pauschalsteuersatz): kein wählbarer Satz (0 %, 20 % oder 25 %)" + fuss;
  const std::string stundenteil = kopf +
                                  "Zeile 2, Posten 29 (beitragspflichtiger Teil aus dem Stundenlohnrechner): Wert "
                                  "außerhalb des zulässigen Bereichs (0 bis 100)" +
                                  fuss;
  const auto frei100 = [](ProfileRecord& r) { r.SteuerfreiAllg = 100; };
  const Fall faelle[] = {
      {std::string(300, ','),
       "Kann Datei nicht öffnen! Daten korrupt!\n„/daten/alt.ein“\nZeile 1 hat mehr als 99 Posten\nBitte Daten im "
       "aktuellen Format neu speichern!"},
      {"1,2,3\r\n",
       "Kann Datei nicht öffnen! Daten korrupt!\n„/daten/alt.ein“\nZeile 1 hat 3 Posten statt 99 (ältere Formate: 89, "
       "80 oder 59)\nBitte Daten im aktuellen Format neu speichern!"},
      // No profile at all: saving again would not help.
      {"Hallo\r\n", "Kann Datei nicht öffnen!\n„/daten/alt.ein“\nkein Einkommens-Profil (unbekanntes Format)"},
      // Saving again would not help an amount beyond its box's limit: the file, the item and
      // the limit are named.
      {std::string(58, ',') + "10000000\r\n",
       "Kann Datei nicht öffnen!\n„/daten/alt.ein“\nZeile 1, Posten 59 (Einmalzahlung): Zahl zu groß, höchstens "
       "9.999.999"},
      // A flat rate near 25 is no short-term employment, and a liable part of the hourly
      // take-over beyond the tax-free pay of 100 or below 0 none either.
      {support::MitPostenErsetzt(Profil(123, 6), 77, "25.4"), kurzfrist},
      {support::MitPostenErsetzt(Profil(123, 6), 77, "24.6"), kurzfrist},
      {support::MitPostenErsetzt(Profil(123, 6, frei100), 99 + 29, "1e12"), stundenteil},
      {support::MitPostenErsetzt(Profil(123, 6, frei100), 99 + 29, "-100"), stundenteil},
      // A fraction in a whole-number item: the one-off tab's code, the month, the age tick.
      {support::MitPostenErsetzt(Profil(123, 6), 8, ".5"),
       kopf + "Zeile 1, Posten 8 (Angaben zur Einmalzahlung): keine ganze Zahl" + fuss},
      {support::MitPostenErsetzt(Profil(123, 6), 74, "7.6"),
       kopf + "Zeile 1, Posten 74 (Berechnungsmonat): keine ganze Zahl" + fuss},
      {support::MitPostenErsetzt(Profil(123, 6), 30, ".6"),
       kopf + "Zeile 1, Posten 30 (64. Lebensjahr vollendet): keine ganze Zahl" + fuss},
  };
  for (const Fall& f : faelle) {
    Hauptfenster h;
    h.lohn.Startwerte_setzen();
    h.lohn.GeldEingabe.SetValue(2000);
    h.rs.Geaendert = 1;
    const std::string netto = h.lohn.NettoE.caption();
    const Profillesung lesung = ParseProfile(f.bytes);
    ASSERT_FALSE(lesung.profil);
    ProfilAblehnen(h.lohn, lesung, "/daten/alt.ein");
    ASSERT_FALSE(h.dienste.messages.shown.empty());
    const auto& m = h.dienste.messages.shown.back();
    EXPECT_EQ(m.prompt, f.meldung);
    EXPECT_EQ(m.style, msg::kExclamation);
    EXPECT_EQ(m.title, "Abbruch");
    EXPECT_EQ(h.rs.Geaendert, 1);
    EXPECT_EQ(h.lohn.GeldEingabe.value(), 2000);
    EXPECT_EQ(h.lohn.NettoE.caption(), netto);
  }
}

}  // namespace
}  // namespace tarvex::storage
