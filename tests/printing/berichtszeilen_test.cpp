#include "printing/berichtszeilen.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/rechnung/beschaeftigung.hpp"
#include "mainwindow/lohn.hpp"
#include "printing/berichtsstand.hpp"
#include "tests/printing/berichtsfenster.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::printing {
namespace {

// The report lines as the golden files show them: "NN|text|", CR LF as "⏎" and the
// paragraph mark (character 160) as "⍽", so line ends and trailing blanks stay visible.
std::string Zeilendump(const Berichtszeilen& zeilen) {
  std::string aus;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    std::string text = zeilen[i];
    for (size_t p = 0; (p = text.find(kZeilenumbruch, p)) != std::string::npos;) text.replace(p, 2, "⏎");
    for (size_t p = 0; (p = text.find(kAbsatzzeichen, p)) != std::string::npos;) text.replace(p, 2, "⍽");
    aus += (i < 10 ? "0" : "") + std::to_string(i) + "|" + text + "|\n";
  }
  return aus;
}

// ---- Golden reports ---------------------------------------------------------------------
// Each case of tests/golden/report is a profile (*.profil, the print settings among its
// members) and its 60 report lines (*.bericht) with their derivations. The profile is
// computed; the report is built from the window after the recomputation, and building it
// leaves the state as it was.
class Goldbericht : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Goldbericht);

TEST_P(Goldbericht, ZeigtSeineZeilen) {
  const std::filesystem::path basis = support::GoldenFolder("report") / GetParam();
  std::string dump;
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
    lohn.rs.Geaendert = 1;
    lohn.Bezeichnung23.SetCaption("14.12.2026");
    const std::vector<std::string> vorher = support::Zustand(lohn.rs);
    dump = Zeilendump(Berichtszeilen_bauen(Berichtsstand_aufnehmen(lohn)));
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(lohn.rs)), "");
    EXPECT_EQ(lohn.rs.Geaendert, 1);
  };
  std::ifstream ein(basis.string() + ".profil", std::ios::binary);
  ASSERT_TRUE(ein);
  std::ostringstream aus, fehler;
  ASSERT_EQ(rechner.Verarbeiten(ein, GetParam(), aus, fehler, false), 0) << fehler.str();
  if (std::getenv("TARVEX_BERICHT_ZEIGEN")) std::fputs(dump.c_str(), stdout);
  EXPECT_TRUE(support::MatchesGolden(dump, basis.string() + ".bericht"));
}

INSTANTIATE_TEST_SUITE_P(Berichte, Goldbericht,
                         ::testing::ValuesIn(support::GoldenCases(support::GoldenFolder("report"), ".profil")),
                         [](const auto& info) { return support::TestName(info.param); });

// The snapshot takes the window's texts as they stand when the report is built: a comment
// typed over three lines, a relabelled gross label and the date the window shows.
TEST(Berichtsstand, NimmtDieTexteDesFenstersAufWieSieStehen) {
  Berichtszeilen z{};
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
    lohn.Kommentar.SetText("erste\r\nzweite\r\ndritte\r\n");
    lohn.Bezeichnung4.SetCaption("Gehalt:");
    lohn.Bezeichnung23.SetCaption("01.02.2023");
    lohn.rs.FusszeileDrucken = "1";
    lohn.rs.FussAnfangstext = "Tarvex";
    const Berichtsstand s = Berichtsstand_aufnehmen(lohn);
    z = Berichtszeilen_bauen(s);
    EXPECT_EQ(Fusszeilen(s.rs, s.Bezeichnung23, s.FusszeileZusatz)[0],
              "Tarvex für Steuerjahr 2023 gedruckt am 01.02.2023");
  };
  std::istringstream ein("GeldEingabe=3000\n");
  std::ostringstream aus, fehler;
  ASSERT_EQ(rechner.Verarbeiten(ein, "fenster", aus, fehler, false), 0) << fehler.str();
  EXPECT_EQ(z[47], "erste");
  EXPECT_EQ(z[48], "zweite");
  EXPECT_EQ(z[49], "dritte");
  EXPECT_EQ(z[50], std::string(kAbsatzzeichen) + "\r\n");
  EXPECT_EQ(z[15].substr(0, 8), "Gehalt: ");
}

// The report names the table the figures take: an employee of 2023 drawing an old-age pension
// without a pension contribution (both ticks of the pension-receipts tab, the pension rate off)
// takes the special table's Vorsorgepauschale whatever the clerk chose, and the report says so;
// the clerk's choice stays as stated.
TEST(Berichtsstand, NenntDieTabelleDerZahlen) {
  Berichtszeilen z{};
  int16_t gewaehlt = -1;
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.nachBerechnung = [&](mainwindow::Lohn& lohn) {
    gewaehlt = lohn.rs.LStTabelle;
    z = Berichtszeilen_bauen(Berichtsstand_aufnehmen(lohn));
  };
  std::istringstream ein(
      "Alter64=1\nAltersrentenBezug=1\nGeburtsjahrIndex=17\nRVSatzAn=0\nAVSatzAn=0\nKnappSatzAn=0\n"
      "GeldEingabe=2500\n");
  std::ostringstream aus, fehler;
  ASSERT_EQ(rechner.Verarbeiten(ein, "fenster", aus, fehler, false), 0) << fehler.str();
  EXPECT_EQ(gewaehlt, 0);
  EXPECT_EQ(z[1], "besondere Tabelle, gesetzliche Krankenversicherung");
}

// ---- Snapshots made by hand ---------------------------------------------------------------
// A snapshot of January 2023 written directly, so each line's rule is seen on its own:
// statutory insurance below every ceiling, no one-off payment, design captions, euro sign.
Berichtsstand Basisstand() {
  Berichtsstand s;
  core::Rechenstand& rs = s.rs;
  rs.JahrCode = 123;
  rs.RechenMonat = 1;
  rs.EuroKurs = 1.95583f;
  rs.LStKlasse = 1;
  rs.FaktorverfWert = 1;
  rs.BemGrenzeRV = 7300;
  rs.BemGrenzeAV = 7300;
  rs.BemGrenzeKV = 4987.5f;
  rs.BeitrSatzRV = 18.6f;
  rs.BeitrSatzAV = 2.6f;
  rs.BeitrSatzKV = 14.6f;
  rs.BeitrSatzKVZusatz = 1.6f;
  rs.BeitrSatzPV = 3.05f;
  rs.GeringGrenze = 520;
  rs.GleitzoneObergrenze = 2000;
  rs.BruttoEingabe = core::Variant(3000.0f);
  rs.StPflMonatslohn = core::Currency::FromDouble(3000.0);
  rs.SteuerfreiText = "davon steuerfrei:";
  rs.NettoAbzugText1 = "Netto-Be-/Abzug 1:";
  rs.NettoAbzugText2 = "Netto-Be-/Abzug 2:";
  rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
  rs.DruckBericht = 1;
  s.werte.SVEntgelt = core::Currency::FromDouble(3000.0);
  s.VorPausch = {"allgemeine", "besondere"};
  s.Sorge = "Tabelle";
  s.Steuerklassenwahl = "Steuerklasse";
  s.Kinderfreibetraegewahl = "Kinderfreibeträge";
  s.Bezeichnung34 = "weiterer eingetragener Freibetrag";
  s.Bezeichnung13 = "Versorgungs-, Altersentlastungs-FB";
  s.SonstFreiBetrag = "1200  €";
  s.Bezeichnung3 = "Grenzsteuersatz:";
  s.Bezeichnung6 = "Lohnsteuer relativ:";
  s.Bezeichnung18 = "Nach Abgaben verbleiben:";
  s.Prozent = "12,34%";
  s.niftometer11 = 32.5;
  s.niftometer22 = 63.5;
  s.Bezeichnung4 = "Monatseinkommen (Brutto):";
  s.Bezeichnung38 = "Pauschalierte Steuern:";
  s.Bezeichnung2 = "Lohnsteuer:";
  s.Bezeichnung22 = "Solidaritätszuschlag:";
  s.Bezeichnung14 = "Kirchensteuer:";
  s.Bezeichnung8 = "Rentenversicherung:";
  s.Bezeichnung11 = "Arbeitslosenversicherung:";
  s.Bezeichnung7 = "Krankenv.:";
  s.Bezeichnung21 = "Pflegev.:";
  for (std::string* p : {&s.VorteilsGeld, &s.PauschAnz, &s.SoliBei, &s.KirchSteuer, &s.VermLeistu}) *p = "0,00  €";
  s.BruttoEinkommen = "3.000,00  €";
  s.Steuern = "345,66  €";
  s.KrankBei = "243,00  €";
  s.RentBei = "279,00  €";
  s.ArbeitslosBei = "39,00  €";
  s.PflegeBei = "45,75  €";
  s.NettoE = "2.047,59  €";
  s.NettoP = "3.620,00  €";
  return s;
}

// The kind of employment as the recomputation decides it on the snapshot's SV pay.
void Entscheiden(Berichtsstand& s) {
  s.werte.Beschaeftigung = core::BeschaeftigungBestimmen(s.rs, s.werte.SVEntgelt, {});
}

// The report of the same snapshot with the mini-job options off.
Berichtszeilen OhneMiniJobOptionen(const Berichtsstand& s) {
  Berichtsstand o = s;
  o.rs.MiniJobOptionenAn = 0;
  Entscheiden(o);
  return Berichtszeilen_bauen(o);
}

// Only the income block, as the plain variant writes it.
Berichtszeilen ZeilenEuroVon(const Berichtsstand& s) {
  Berichtszeilen z{};
  ZeilenEuro(s, false, z);
  return z;
}

// Marginal rate 32.5 and net share 63.5 round to the even whole number: 32 and 64.
TEST(Berichtszeilen, SteuersatzzeilenRundenDieAnzeigenZurGeradenZahl) {
  const Berichtszeilen z = Berichtszeilen_bauen(Basisstand());
  EXPECT_EQ(z[44], "Grenzsteuersatz:                         32 %");
  EXPECT_EQ(z[45], "Lohnsteuer relativ:                   12,34 %");
  EXPECT_EQ(z[46], "Nach Abgaben verbleiben:                 64 %\r\n");
}

// Line 8 by period, scheme and care case.
TEST(Berichtszeilen, BeitragssatzzeileNachZeitraumUndFall) {
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    float kv, zusatz, pv;
    int16_t knappschaft, kinderlos;
    float zuAbschlag;
    const char* zeile8;
  };
  const std::string a = "SV-Beitragssätze (ges.):   RV: ";
  const Fall faelle[] = {
      // Before July 2005 the general rate alone; care with one decimal before 2008.
      {"Juni 2005", 105, 6, 14.2f, 0, 1.7f, 0, 0, 0, "18,6%  AV: 2,6%  KV: 14,2%  PV: 1,7%"},
      // From July 2005 the 0.9 points: 14.2 + 0.9 = 15.1.
      {"Juli 2005", 105, 7, 14.2f, 0, 1.7f, 0, 0, 0, "18,6%  AV: 2,6%  KV: 15,1%  PV: 1,7%"},
      // 2015: general 14.6 + extra 0.9 = 15.5; miners: 18.6 + 6.1 = 24.7; care from 2008 two decimals.
      {"2015 Knappschaft", 115, 1, 14.6f, 0.9f, 2.35f, 1, 0, 0, "24,7%  AV: 2,6%  KV: 15,5%  PV: 2,35%"},
      {"2015 allgemein", 115, 1, 14.6f, 0.9f, 2.35f, 0, 0, 0, "18,6%  AV: 2,6%  KV: 15,5%  PV: 2,35%"},
      // No health rate from July 2005: the literal "0.0".
      {"ohne KV", 110, 1, 0, 0, 1.95f, 0, 0, 0, "18,6%  AV: 2,6%  KV: 0.0%  PV: 1,95%"},
      // Childless 2022: 1 x 0.35 + 3.05 = 3.40.
      {"kinderlos 2022", 122, 5, 14.6f, 1.3f, 3.05f, 0, 1, 0.35f, "18,6%  AV: 2,6%  KV: 15,9%  PV: 3,40%"},
      // August 2023 childless: the rate as plain number and the note "+ 0,6%".
      {"kinderlos August 2023", 123, 8, 14.6f, 1.6f, 3.4f, 0, 1, 0.6f,
       "18,6%  AV: 2,6%  KV: 16,2%  PV: 3,4% PV-AN: + 0,6%"},
      // August 2023, two children: the reduction's note after the care figure.
      {"Kinderabschlag August 2023", 123, 8, 14.6f, 1.6f, 3.4f, 0, 0, -0.25f,
       "18,6%  AV: 2,6%  KV: 16,2%  PV: 3,40% PV-AN: -0,25%"},
      // No care rate: the line ends after the health figure.
      {"ohne PV", 123, 1, 14.6f, 1.6f, 0, 0, 0, 0, "18,6%  AV: 2,6%  KV: 16,2%  "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = f.jahr;
    s.rs.RechenMonat = f.monat;
    s.rs.BeitrSatzKV = f.kv;
    s.rs.BeitrSatzKVZusatz = f.zusatz;
    s.rs.BeitrSatzPV = f.pv;
    s.rs.KnappschaftVersichert = f.knappschaft;
    s.rs.KnappZuschlagSatz = 6.1f;
    s.rs.PVKinderlosZuschlag = f.kinderlos;
    s.rs.PVZuAbschlag = f.zuAbschlag;
    const Berichtszeilen z = Berichtszeilen_bauen(s);
    EXPECT_EQ(z[8], a + f.zeile8);
    EXPECT_EQ(z[9], f.knappschaft ? "Knappschaftliche Rentenversicherung" : "");
  }
}

// Line 7: the KV+PV ceiling with cents shows them (2016, 2020, 2023), a whole one does not.
TEST(Berichtszeilen, KVGrenzeMitCentNurWennSieCentHat) {
  struct Fall {
    int16_t jahr;
    float grenze;
    const char* kv;
  };
  const Fall faelle[] = {{116, 4237.5f, "4.237,50  €"},
                         {120, 4687.5f, "4.687,50  €"},
                         {123, 4987.5f, "4.987,50  €"},
                         {118, 4425, "4425  €"}};
  for (const Fall& f : faelle) {
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = f.jahr;
    s.rs.BemGrenzeKV = f.grenze;
    EXPECT_EQ(Berichtszeilen_bauen(s)[7],
              std::string("SV-Beitragsbemessungsgr.:  RV: 7300  €  AV: 7300  €  KV+PV: ") + f.kv);
  }
}

// Lines 1 to 6: table and insurance, class IV with factor, church tax, allowances, and the
// constant-rate mode.
TEST(Berichtszeilen, Parameterzeilen) {
  // "Kirchensteuerpflicht:" (21 characters) padded to 32 (11 blanks), then "nein" in five.
  const std::string kNein = "Kirchensteuerpflicht:" + std::string(12, ' ') + "nein";
  Berichtsstand s = Basisstand();
  Berichtszeilen z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[1], "allgemeine Tabelle, gesetzliche Krankenversicherung");
  EXPECT_EQ(z[2], "Steuerklasse:              1     Kinderfreibeträge:         0");
  EXPECT_EQ(z[3], kNein);
  // 1200 a year / 12 = 100 a month, whole.
  EXPECT_EQ(z[4], "weiterer eingetragener Freibetrag:         100  € (Monat)");
  EXPECT_EQ(z[5], "Versorgungs-, Altersentlastungs-FB:          0  € (Monat)");
  EXPECT_EQ(z[6], "");

  s.rs.LStKlasse = 4;
  s.rs.FaktorverfWert = 0.95;
  s.rs.KfbZahl = 1.5f;
  s.rs.KfbBetrag = 3012;
  s.rs.KiStSatz = 9;
  s.rs.LStTabelle = 1;
  s.Tabelle = 1;
  s.rs.PrivKVAktiv = 1;
  s.rs.PrivKVPVBeitrag = 612.5;
  z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[1], "besondere Tabelle, private Krankenv., Gesamtbeitrag (Grunds.): 612,50  €");
  EXPECT_EQ(z[2], "Steuerklasse:      4 / 0,950     Kinderfreibeträge:       1,5");
  EXPECT_EQ(z[3], "Kirchensteuerpflicht:     ja     Kirchensteuerhebesatz:     9 %");
  // 3012 x 2 = 6024.
  EXPECT_EQ(z[6], "Höhe eines Kinderfreibetrages:            6024  €");

  // Before 2010 the table alone; church tax 8.5 counts as not liable.
  s.rs.JahrCode = 109;
  s.rs.KiStSatz = 8.5f;
  z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[1], "besondere Tabelle");
  EXPECT_EQ(z[3], kNein);

  // Constant rate 0.2 -> 20; church tax 8; "ohne Soli" ticked.
  s = Basisstand();
  s.rs.AnfSteuAktiv = -1;
  s.rs.AnfSteuSatz = 0.2f;
  s.rs.KiStSatz = 8;
  s.OhnSol = 1;
  z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[1], "Berechnung erfolgt mit einem");
  EXPECT_EQ(z[2], "konstanten Steuersatz von    20%");
  EXPECT_EQ(z[3], "Kirchensteuerpflicht:     ja     Kirchensteuerhebesatz:     8 %");
  EXPECT_EQ(z[4], "ohne Solidaritätszuschlag berechnet");
  EXPECT_EQ(z[5], "");
  EXPECT_EQ(z[6], "");
}

// Lines 10 to 12: a one-off payment's year-to-date values (typed in, the exact method only)
// and the March clause (either method). February 2023, 4200 a month: under the clause the
// days and the insurable pay so far are 2022's (12 x 4200 = 50400, 360 days) and say so,
// beside 2023's taxable pay of January (4200); without it all are 2023's (2 x 30 days up to
// February's end, 2 x 4200 = 8400 insurable by then). From April the flag has no effect.
TEST(Berichtszeilen, EinmalzahlungMitEingegebenenWertenUndMaerzklausel) {
  const std::string kKlausel = "Märzklausel mit vorjährigem KV-Beitragssatz von 15,9%\r\n";
  struct Fall {
    const char* name;
    int16_t monat, modus, klausel;
    float zahlung, tage, svBisher;
    const char* z10;
    const char* z11;
    bool klauselzeile;
  };
  const Fall faelle[] = {
      {"exact, clause", 2, 1, -1, 2500, 360, 50400, "St-pfl. bisher: 4.200,00  €  EZ bisher: 0,00  € SV-Tage 2022: 360",
       "SV-pfl. 2022: KV: 50.400,00  € RV: 50.400,00  € AV: 50.400,00  €", true},
      {"exact, no clause", 2, 1, 0, 2500, 60, 8400, "St-pfl. bisher: 4.200,00  €  EZ bisher: 0,00  € SV-Tage: 60",
       "SV-pfl. bisher: KV: 8.400,00  € RV: 8.400,00  € AV: 8.400,00  €", false},
      {"automatic, clause: only the clause line", 2, 0, -1, 2500, 0, 0, "", "", true},
      {"automatic, no clause", 2, 0, 0, 2500, 0, 0, "", "", false},
      {"exact, April: the flag is void", 4, 1, -1, 2500, 120, 16800,
       "St-pfl. bisher: 4.200,00  €  EZ bisher: 0,00  € SV-Tage: 120",
       "SV-pfl. bisher: KV: 16.800,00  € RV: 16.800,00  € AV: 16.800,00  €", false},
      {"no payment", 2, 1, -1, 0, 360, 50400, "", "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Berichtsstand s = Basisstand();
    s.rs.RechenMonat = f.monat;
    s.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    s.rs.EZModus = f.modus;
    s.rs.MaerzKlausel = f.klausel;
    s.rs.SteuerBruttoBisher = 4200;
    s.rs.SVTageAnzahl = f.tage;
    s.rs.SVBruttoBisherKV = s.rs.SVBruttoBisherRV = s.rs.SVBruttoBisherAV = f.svBisher;
    s.rs.KVSatzVorjahr = 15.9f;
    const Berichtszeilen z = Berichtszeilen_bauen(s);
    EXPECT_EQ(z[10], f.z10);
    EXPECT_EQ(z[11], f.z11);
    EXPECT_EQ(z[12], f.klauselzeile ? kKlausel : std::string("\r\n"));
  }

  // A low earner's line 10 replaces the first of them.
  Berichtsstand s = Basisstand();
  s.rs.EZBetrag = support::Euro(1500);
  s.rs.EZModus = 1;
  s.rs.StPflMonatslohn = core::Currency::FromDouble(400.0);
  s.werte.SVEntgelt = core::Currency::FromDouble(400.0);
  s.rs.MiniJobOptionenAn = 1;
  s.rs.MiniJobSteuerArt = 1;
  s.rs.MiniJobSVArt = 3;
  Entscheiden(s);
  EXPECT_EQ(Berichtszeilen_bauen(s)[10], "Geringverdiener (AG übernimmt 100% SV-Beiträge)");
}

// Every layout names the month and year its figures belong to in its first line, whatever its
// titles say (a stored title may name another month): kind 1 with the gap under it, kinds 2
// and 3 above their own gap.
TEST(Berichtszeilen, ErsteZeileNenntMonatUndJahr) {
  struct Fall {
    int16_t jahr, monat, art;
    const char* zeile0;
  };
  const Fall faelle[] = {
      {123, 1, 1, "Berechnungsmonat: Januar 2023\r\n"},
      {123, 2, 2, "Berechnungsmonat: Februar 2023"},
      {123, 3, 3, "Berechnungsmonat: März 2023"},
      {99, 12, 1, "Berechnungsmonat: Dezember 1999\r\n"},
  };
  for (const Fall& f : faelle) {
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = f.jahr;
    s.rs.RechenMonat = f.monat;
    s.rs.DruckBericht = f.art;
    s.rs.DruckTitel1 = "Einkommensnachweis für Monat 6-2023";
    EXPECT_EQ(Berichtszeilen_bauen(s)[0], f.zeile0) << f.zeile0;
  }
}

// The mini-job texts by tax and contribution option, before and after April 2003 and July 2006.
TEST(Berichtszeilen, MiniJobTexte) {
  struct Fall {
    const char* name;
    int16_t jahr, monat, steuerArt, svArt;
    double svBrutto;
    const char *z4, *z5, *z6;
  };
  const char* mj = "MiniJob (geringfügige Beschäftigung)";
  const Fall faelle[] = {
      {"0/0 März 2003", 103, 3, 0, 0, 300, mj, "steuerfrei", "pauschale Abgaben KV 10% RV 12% durch AG"},
      {"0/0 April 2003", 103, 4, 0, 0, 300, mj, "Pauschalsteuer 2% (AG)", "pauschale Abgaben KV 11% RV 12% durch AG"},
      {"0/0 Juli 2006", 106, 7, 0, 0, 300, mj, "Pauschalsteuer 2% (AG)", "pauschale Abgaben KV 13% RV 15% durch AG"},
      // The social-insurance gross above the limit: no mini-job, whatever the taxable pay.
      {"0 Gleitzone", 106, 7, 0, 2, 600, nullptr, nullptr, nullptr},
      {"2/1 März 2003", 103, 3, 2, 1, 300, mj, "Pauschalsteuer 20% (AG)", "pauschale Abgaben RV 12% durch AG"},
      {"2/1 Juli 2006", 106, 7, 2, 1, 300, mj, "Pauschalsteuer 20% (AG)", "pauschale Abgaben RV 15% durch AG"},
      {"1/4 März 2003", 103, 3, 1, 4, 300, nullptr, nullptr, "SV-frei"},
      {"1/4 April 2003", 103, 4, 1, 4, 300, nullptr, nullptr, "SV-frei"},
      {"1/5 März 2003", 103, 3, 1, 5, 300, nullptr, nullptr, "pauschale Abgaben KV 5% RV 5% durch AG"},
      {"1/5 April 2003", 103, 4, 1, 5, 300, nullptr, nullptr, "pauschale Abgaben KV 5% RV 5% durch AG"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = f.jahr;
    s.rs.RechenMonat = f.monat;
    s.rs.GeringGrenze = 400;
    s.rs.StPflMonatslohn = core::Currency::FromDouble(300.0);
    s.werte.SVEntgelt = core::Currency::FromDouble(f.svBrutto);
    s.rs.MiniJobOptionenAn = 1;
    s.rs.MiniJobSteuerArt = f.steuerArt;
    s.rs.MiniJobSVArt = f.svArt;
    Entscheiden(s);
    const Berichtszeilen ohne = OhneMiniJobOptionen(s);
    const Berichtszeilen z = Berichtszeilen_bauen(s);
    const bool steuertext = f.z4 != nullptr;
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(z[i], steuertext ? "" : ohne[i]) << i;
    EXPECT_EQ(z[4], steuertext ? f.z4 : ohne[4]);
    EXPECT_EQ(z[5], steuertext ? f.z5 : ohne[5]);
    EXPECT_EQ(z[6], f.z6 ? f.z6 : ohne[6]);
    for (size_t i = 7; i <= 9; ++i) EXPECT_EQ(z[i], f.z6 ? "" : ohne[i]) << i;
  }
  // Without the options' switch, or with a pay above the limit, no mini-job text.
  Berichtsstand s = Basisstand();
  s.rs.MiniJobSVArt = 4;
  s.rs.MiniJobOptionenAn = 1;
  Entscheiden(s);
  EXPECT_EQ(Berichtszeilen_bauen(s)[6], Berichtszeilen_bauen(Basisstand())[6]);
}

// The protected employment of October 2022 to 2023 (450,01 to 520 € with the earlier law kept):
// the options' tax and the pension by the option; health, care and unemployment under the
// zone's procedure keep their rates and ceilings on the report.
TEST(Berichtszeilen, BestandsschutzTexte) {
  struct Fall {
    int16_t steuerArt, svArt;
    const char *z5, *z6;
  };
  const Fall faelle[] = {
      {0, 0, "Pauschalsteuer 2% (AG)", "pauschale Abgabe RV 15% durch AG"},
      {2, 1, "Pauschalsteuer 20% (AG)", "pauschale Abgabe RV 15% durch AG"},
      {0, 5, "Pauschalsteuer 2% (AG)", "pauschale Abgabe RV 5% durch AG"},
      {1, 3, nullptr, "AG übernimmt 100% des RV-Beitrags"},
      {1, 4, nullptr, "RV-frei"},
      {1, 2, nullptr, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.steuerArt) + "/" + std::to_string(f.svArt));
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = 122;
    s.rs.RechenMonat = 10;
    s.rs.GleitAltRecht = 1;
    s.rs.GeringGrenze = 450;
    s.rs.GleitzoneObergrenze = 1600;
    s.rs.GleitzoneAn = -1;
    s.rs.StPflMonatslohn = core::Currency::FromDouble(480.0);
    s.werte.SVEntgelt = core::Currency::FromDouble(480.0);
    s.rs.MiniJobOptionenAn = 1;
    s.rs.MiniJobSteuerArt = f.steuerArt;
    s.rs.MiniJobSVArt = f.svArt;
    Entscheiden(s);
    ASSERT_TRUE(s.werte.Beschaeftigung.Bestandsschutz());
    const Berichtszeilen ohne = OhneMiniJobOptionen(s);
    const Berichtszeilen z = Berichtszeilen_bauen(s);
    EXPECT_EQ(z[4], f.z5 ? "Übergangsbereich (Bestandsschutz)" : ohne[4]);
    EXPECT_EQ(z[5], f.z5 ? f.z5 : ohne[5]);
    EXPECT_EQ(z[6], f.z6 ? f.z6 : ohne[6]);
    // The rates and ceilings of the insured branches stay.
    for (size_t i = 7; i <= 9; ++i) EXPECT_EQ(z[i], ohne[i]) << i;
  }
}

// The comment onto lines 47 to 52.
TEST(Berichtszeilen, KommentarAufZeilen47bis52) {
  const std::string nb = kAbsatzzeichen;
  const std::string lang(300, 'x');
  struct Fall {
    const char* name;
    std::string kommentar;
    std::array<std::string, 6> zeilen;
  };
  const Fall faelle[] = {
      {"leer", "", {"", "\r\n", "", "", "", ""}},
      {"drei Zeilen", "eins\r\nzwei\r\ndrei", {"eins", "zwei", "drei", "\r\n", "", ""}},
      {"drei Zeilen und Enter", "eins\r\nzwei\r\ndrei\r\n", {"eins", "zwei", "drei", nb + "\r\n", "", ""}},
      // Eight paragraphs: five on their lines, the rest "f⍽g⍽h⍽" (with the closing mark) on 52.
      {"acht Absätze",
       "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh",
       {"a", "b", "c", "d", "e", "f" + nb + "g" + nb + "h" + nb + "\r\n"}},
      {"300 Zeichen", lang, {lang, "\r\n", "", "", "", ""}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Berichtsstand s = Basisstand();
    s.Kommentar = f.kommentar;
    const Berichtszeilen z = Berichtszeilen_bauen(s);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(z[47 + i], f.zeilen[i]) << 47 + i;
  }
  // The rest of line 52 is cut to 65 characters (a multi-byte "ü" counts once).
  Berichtsstand s = Basisstand();
  s.Kommentar = "a\r\nb\r\nc\r\nd\r\ne\r\n" + std::string(70, 'u') + "üü";
  const std::string z52 = Berichtszeilen_bauen(s)[52];
  EXPECT_EQ(z52, std::string(65, 'u') + "\r\n");
}

// The footer: on only for exactly "1"; nothing between the year and " gedruckt am " when the
// extra text is empty.
TEST(Berichtszeilen, Fusszeilen) {
  core::Rechenstand rs;
  rs.JahrCode = 123;
  rs.FussAnfangstext = "Musterfirma";
  rs.FussZeilen = {"Zeile 1", "Zeile 2", "Zeile 3", "Zeile 4", "Zeile 5"};
  rs.FusszeileDrucken = "1";
  const std::array<std::string, 6> an = Fusszeilen(rs, "14.12.2026", "");
  EXPECT_EQ(an, (std::array<std::string, 6>{"Musterfirma für Steuerjahr 2023 gedruckt am 14.12.2026", "", "Zeile 1",
                                            "Zeile 2", "Zeile 3", "Zeile 4"}));
  for (const char* wert : {"", "0", "1 ", "ja"}) {
    rs.FusszeileDrucken = wert;
    EXPECT_EQ(Fusszeilen(rs, "14.12.2026", ""), (std::array<std::string, 6>{})) << wert;
  }
}

// An amount line as the report shapes it: the label padded to 32 characters, a blank, the
// amount right-aligned in 12 (characters, so "€" counts once), the euro text in 14.
size_t Zeichen(const std::string& t) {
  size_t n = 0;
  for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
std::string Links(const std::string& t, size_t breite) {
  return t + std::string(breite - std::min(breite, Zeichen(t)), ' ');
}
std::string Rechts(const std::string& t, size_t breite) {
  return std::string(breite - std::min(breite, Zeichen(t)), ' ') + t;
}
std::string Z(const std::string& label, const std::string& betrag, const std::string& euro = "") {
  return Links(label, 32) + " " + Rechts(betrag, 12) + (euro.empty() ? "" : Rechts(euro, 14));
}

// Line 22, the taxable gross: 3000 - 0 (age relief) + 1 x 26.59 (employer's VWL added) + 250
// (benefit in kind) - 40 (tax-free) = 3236.59; old direct-insurance law: - 0 x 146 (no waiver)
// + excess E (200 - 146 = 54, capped and no waiver) = 3290.59; - 1200 / 12 = 3190.59; the capped
// contribution 146 is not above the cap 146: - 33.58 (flat-tax panel) x (1 x 1) = 3157.01.
TEST(ZeilenEuro, SteuerbruttoDesMonats) {
  Berichtsstand s = Basisstand();
  s.rs.VWLAGzuBrutto = 1;
  s.rs.VWLAGAnteil = 26.59f;
  s.rs.GeldwVorteil = 250;
  s.rs.SteuerfreiMonat = 40;
  s.rs.DVNeuesRecht = 0;
  s.rs.DVBegrenzen = 1;
  s.rs.DVBeitrag = 200;
  s.rs.DVGrenzeMonat = 146;
  s.rs.DVBeitragGekappt = 146;
  s.rs.JahresFreibetrag = 1200;
  s.rs.PauschalStAN = 1;
  s.rs.PauschAltRecht = 1;
  s.PauschAnz = "33,58  €";
  s.VorteilsGeld = "250,00  €";
  const Berichtszeilen z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[22], Z("Steuerbrutto (Monat):", "3.157,01  €"));
  // The VWL note after the entered gross 3000 (+ no one-off payment).
  EXPECT_EQ(z[15], Z("Monatseinkommen (Brutto):", "3.000,00  €") + " + 26,59  € (vwL-AG)");
  EXPECT_EQ(z[19], Z("zusätzlich geldwerter Vorteil:", "250,00  €") + " +");
  EXPECT_EQ(z[20], Z("Direktversicherung (§40b):", "200,00  €"));
  s.rs.VWLAGzuBrutto = 0;
  EXPECT_EQ(ZeilenEuroVon(s)[15], Z("Monatseinkommen (Brutto):", "3.000,00  €") + " (incl. 26,59  € vwL-AG)");

  // A panel that does not read back as an amount: the report cannot be built.
  s.BruttoEinkommen = "---";
  EXPECT_THROW(Berichtszeilen_bauen(s), Berichtsfehler);
}

// A one-off payment with a direct insurance of the flat-tax law paid out of it (no waiver),
// above the cap and not capped: the taxable one-off payment is 1000 - 300 = 700; the one-off
// contribution bases on line 28. Capped, only the 146 the flat tax takes leave it: 854 (the
// 154 above the cap stay in the payment); paid by waiver, the payment is taxed whole.
TEST(ZeilenEuro, EinmalzahlungMitDirektversicherungUeberDerGrenze) {
  Berichtsstand s = Basisstand();
  s.rs.EZBetrag = support::Euro(1000);
  s.rs.BruttoEingabe = core::Variant(3000.0f);
  s.rs.DVBeitrag = 300;
  s.rs.DVBeitragGekappt = 300;
  s.rs.DVGrenzeMonat = 146;
  s.rs.EZSVPflKV = 1000;
  s.rs.EZSVPflRV = 800;
  Berichtszeilen z = ZeilenEuroVon(s);
  // 3000 + 1000.
  EXPECT_EQ(z[15], Z("Monatseinkommen (Brutto):", "4.000,00  €"));
  EXPECT_EQ(z[17], Z("davon Sonderzahlungen:  ", "1.000,00  €"));
  EXPECT_EQ(z[23], Z("Steuerbrutto (Einmalzahlung):", "700,00  €"));
  EXPECT_EQ(z[28], Z("SV-Brutto (Einmalzlg.) KV/RV:", "1.000,00  €") + " / 800,00  €");
  s.rs.DVBegrenzen = 1;
  s.rs.DVBeitragGekappt = 146;
  EXPECT_EQ(ZeilenEuroVon(s)[23], Z("Steuerbrutto (Einmalzahlung):", "854,00  €"));
  s.rs.DVVerzicht = 1;
  EXPECT_EQ(ZeilenEuroVon(s)[23], Z("Steuerbrutto (Einmalzahlung):", "1.000,00  €"));
}

// A severance pay or a large bonus is printed to the cent, as typed: the gross with it, the
// payment's own line and its taxable part (no premium leaves it here).
//   3.000 + 123.456,78 = 126.456,78; 3.000 + 100.000,05 = 103.000,05;
//   3.000 + 199.999,99 = 202.999,99; 3.000 + 999.999,99 = 1.002.999,99.
TEST(ZeilenEuro, GrosseEinmalzahlungBisAufDenCent) {
  struct Fall {
    double zahlung;
    const char* zahlungText;
    const char* bruttoText;
  };
  const Fall faelle[] = {
      {123456.78, "123.456,78  €", "126.456,78  €"},
      {100000.05, "100.000,05  €", "103.000,05  €"},
      {199999.99, "199.999,99  €", "202.999,99  €"},
      {999999.99, "999.999,99  €", "1.002.999,99  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zahlungText);
    Berichtsstand s = Basisstand();
    s.rs.EZBetrag = support::Euro(f.zahlung);
    s.rs.BruttoEingabe = core::Variant(3000.0f);
    const Berichtszeilen z = ZeilenEuroVon(s);
    EXPECT_EQ(z[15], Z("Monatseinkommen (Brutto):", f.bruttoText));
    EXPECT_EQ(z[17], Z("davon Sonderzahlungen:  ", f.zahlungText));
    EXPECT_EQ(z[23], Z("Steuerbrutto (Einmalzahlung):", f.zahlungText));
  }
}

// The transition zone's note at the limit of November 2022 (1600, as the recomputation left
// it): at the limit the base of the zone, one cent below the employee's own base.
TEST(ZeilenEuro, GleitzonenhinweisAnDerGrenzeNovember2022) {
  struct Fall {
    double sv;
    const char *brutto, *hinweis;
  };
  const Fall faelle[] = {{1600.00, "1.600,00  €", "1.500,00  €"},
                         {1599.99, "1.599,99  €", "1.450,12  €"},
                         {520.00, "520,00  €", nullptr},
                         {1600.01, "1.600,01  €", nullptr}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.brutto);
    Berichtsstand s = Basisstand();
    s.rs.JahrCode = 122;
    s.rs.RechenMonat = 11;
    s.rs.GleitzoneObergrenze = 1600;
    s.rs.GleitzoneAn = 1;
    s.rs.GleitzoneEntgeltAN = core::Currency::FromDouble(1500);
    s.rs.UebergangBasisAN = core::Currency::FromDouble(1450.12);
    s.werte.SVEntgelt = core::Currency::FromDouble(f.sv);
    Entscheiden(s);
    const std::string erwartet =
        Z("SV-Brutto (Monat):", f.brutto) + (f.hinweis ? std::string(" Gleitz. für AN: ") + f.hinweis : "");
    EXPECT_EQ(ZeilenEuroVon(s)[27], erwartet);
    // Without the zone switch no note.
    s.rs.GleitzoneAn = 0;
    Entscheiden(s);
    EXPECT_EQ(ZeilenEuroVon(s)[27], Z("SV-Brutto (Monat):", f.brutto));
  }
}

// Health and care: the ordinary shares, or the voluntary lines exactly where the month's
// computation charged a voluntary member (above the compulsory-insurance limit or always).
TEST(ZeilenEuro, KrankenUndPflegeversicherung) {
  Berichtsstand s = Basisstand();
  Berichtszeilen z = ZeilenEuroVon(s);
  EXPECT_EQ(z[29], Z("Krankenv.:", "243,00  €"));
  EXPECT_EQ(z[32], Z("Pflegev.:", "45,75  €"));
  EXPECT_EQ(z[33], "");

  // Above the ceiling but a compulsory member (below the compulsory-insurance limit): the
  // ordinary lines.
  s.werte.SVEntgelt = core::Currency::FromDouble(6000);
  z = ZeilenEuroVon(s);
  EXPECT_EQ(z[29], Z("Krankenv.:", "243,00  €"));
  EXPECT_EQ(z[33], "");

  // A voluntary member, no one-off contribution: the premiums of the state (automatic mode 0
  // leaves them); refund 60 + 350 = 410.
  s.werte.KVFreiwillig = true;
  s.rs.PrivKVBeitrag = 700;
  s.rs.PrivPVBeitrag = 120;
  s.rs.PrivKVZuschuss = 350;
  s.rs.PrivPVZuschuss = 60;
  s.rs.AGAnteilKV = 300;
  s.rs.AGAnteilPV = 50;
  s.werte.ANAnteilKV = 320.5f;
  s.werte.ANAnteilPV = 60;
  z = ZeilenEuroVon(s);
  EXPECT_EQ(z[29], Z("Krankenversicherung freiwillig:", "700,00  €"));
  EXPECT_EQ(z[32], Z("Pflegeversicherung freiwillig:", "120,00  €"));
  EXPECT_EQ(z[33], Z("Arbeitgebererstattung:", "410,00  €") + " +");

  // With a one-off health contribution: employer + employee shares, 300 + 320.50 = 620.50 and
  // 50 + 60 = 110; the refund is the employer's 50 + 300 = 350.
  s.werte.EinmalKV = 12.5f;
  z = ZeilenEuroVon(s);
  EXPECT_EQ(z[29], Z("Krankenversicherung freiwillig:", "620,50  €"));
  EXPECT_EQ(z[32], Z("Pflegeversicherung freiwillig:", "110,00  €"));
  EXPECT_EQ(z[33], Z("Arbeitgebererstattung:", "350,00  €") + " +");

  // Below the ceiling but always voluntary: the computation's decision, not the pay, counts.
  s.werte.SVEntgelt = core::Currency::FromDouble(3000);
  s.rs.PrivKVImmer = 1;
  EXPECT_EQ(ZeilenEuroVon(s)[29], Z("Krankenversicherung freiwillig:", "620,50  €"));
}

// The net additions: a label over 32 characters makes the line longer, nothing is cut; the
// working-time account (BAVArt 2) puts the employer's contributions after slot 1; a
// deduction shows its absolute value without " +".
TEST(ZeilenEuro, NettoBeUndAbzuege) {
  Berichtsstand s = Basisstand();
  s.rs.NettoAbzugText1 = "Erstattung Fahrtkosten Jobticket ÖPNV:";
  s.rs.NettoBeAbzug = {49, 120.5f, -30, 0, 0};
  s.rs.BAVArt = 2;
  s.rs.LAZArbeitgeberSV = 23.6;
  const Berichtszeilen z = ZeilenEuroVon(s);
  EXPECT_EQ(z[36], "Erstattung Fahrtkosten Jobticket ÖPNV:     49,00  € +");
  EXPECT_EQ(z[37], Z("Netto-Be-/Abzug 2:", "120,50  €") + " + 23,60  € +");
  EXPECT_EQ(z[38], Z("Netto-Be-/Abzug 3:", "30,00  €"));
  EXPECT_EQ(z[40], std::string(45, '='));
  EXPECT_EQ(z[41], Z("Auszahlung", "2.047,59  €"));
}

// A DM year with the euro column: every amount line carries the euro text (DM / 1.95583),
// the rules have 59 equals signs, no transition-zone note and no working-time-account note.
TEST(ZeilenEuro, DMJahrMitEuro) {
  Berichtsstand s = Basisstand();
  s.rs.JahrCode = 100;
  s.rs.DruckMitEuro = 1;
  s.rs.BruttoEingabe = core::Variant(5000.0f);
  s.rs.VWLAGAnteil = 52;
  s.rs.VWLAGzuBrutto = 0;
  s.rs.GleitzoneAn = 1;
  s.rs.GeringGrenze = 630;
  s.rs.GleitzoneObergrenze = 800;
  s.rs.BAVArt = 2;
  s.rs.LAZArbeitgeberSV = 20;
  s.rs.NettoBeAbzug = {0, 100, 0, 0, 0};
  s.werte.SVEntgelt = core::Currency::FromDouble(700);
  s.Steuern = "978,00 DM";
  const Berichtszeilen z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[13], "Einkommen und Abgaben (Angaben in Euro zur Information):");
  EXPECT_EQ(z[14], std::string(59, '='));
  EXPECT_EQ(z[42], std::string(59, '='));
  EXPECT_EQ(z[40], z[14]);
  // 5000 / 1.95583 = 2556.459...; VWL as plain number "52".
  EXPECT_EQ(z[15], Z("Monatseinkommen (Brutto):", "5.000,00 DM", "2.556,46  €") + " (incl. 52 DM vwL-AG)");
  // 978 / 1.95583 = 500.0434...
  EXPECT_EQ(z[24], Z("Lohnsteuer:", "978,00 DM", "500,04  €"));
  // 700 / 1.95583 = 357.9043... (in the zone of 630 to 800, but no note with the euro column).
  EXPECT_EQ(z[27], Z("SV-Brutto (Monat):", "700,00 DM", "357,90  €"));
  // 100 / 1.95583 = 51.1292...
  EXPECT_EQ(z[37], Z("Netto-Be-/Abzug 2:", "100,00 DM", "51,13  €") + " +");

  // A one-off payment: line 28 with its euro pair, 1000 / 1.95583 = 511.2919... and
  // 800 / 1.95583 = 409.0335...
  s.rs.EZBetrag = support::Euro(1000);
  s.rs.EZSVPflKV = 1000;
  s.rs.EZSVPflRV = 800;
  EXPECT_EQ(Berichtszeilen_bauen(s)[28],
            Z("SV-Brutto (Einmalzlg.) KV/RV:", "1.000,00 DM") + " / 800,00 DM 511,29  € / 409,03  €");

  // From 2002 the option is ignored: no euro column.
  s.rs.JahrCode = 102;
  EXPECT_EQ(Berichtszeilen_bauen(s)[13], "Einkommen und Abgaben:");
}

// The personnel-costs block; with the euro column of a DM year the one-off levies stay in
// their lines and in the total.
TEST(Perszeilen, LohnnebenkostenMitUndOhneEuro) {
  Berichtsstand s = Basisstand();
  s.rs.DruckBericht = 3;
  s.rs.AGAnteilKV = 300;
  s.rs.AGAnteilRV = 400;
  s.rs.AGAnteilAV = 150;
  s.rs.AGAnteilPV = 50;
  s.werte.AGSVSumme = 900;
  s.werte.U1Monat = core::Variant(20.0);
  s.werte.U1Einmal = core::Variant(10.0);
  s.werte.U2Monat = core::Variant(5.0);
  s.werte.U2Einmal = core::Variant(2.0);
  s.werte.BGMonat = core::Variant(15.0);
  s.werte.BGEinmal = core::Variant(3.0);
  s.werte.U3Monat = core::Variant(0.0);
  s.werte.U3Einmal = core::Variant(0.0);
  s.rs.AGPauschalsteuer = 0;
  s.werte.AGPauschEinmal = 0;
  Berichtszeilen z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[22], "Übersicht zu den Personalkosten:");
  EXPECT_EQ(z[31], Z("Pauschalsteuer:", "0,00  €"));
  EXPECT_EQ(z[36], Z("Umlage 1:", "30,00  €"));
  EXPECT_EQ(z[38], Z("Berufsgenossenschaft:", "18,00  €"));
  // 30 + 7 + 18 + 0 (levies) + 0 (LAZ) + 0 + 0 (flat taxes) + 900 = 955.
  EXPECT_EQ(z[41], Z("Lohnnebenkosten:", "955,00  €"));
  EXPECT_EQ(z[43], Z("Personalkosten:", "3.620,00  €"));
  for (size_t i = 45; i <= 53; ++i) EXPECT_EQ(z[i], "") << i;

  // BAVArt 2: the label and the flat taxes with the account's contributions, 0 + 23.60 + 0;
  // the total adds them once: 955 + 23.60 = 978.60.
  s.rs.BAVArt = 2;
  s.rs.LAZArbeitgeberSV = 23.6;
  z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[31], Z("PauschalSt. + LAZ-K:", "23,60  €"));
  EXPECT_EQ(z[41], Z("Lohnnebenkosten:", "978,60  €"));

  // DM year with euro: 30 / 1.95583 = 15.3388; 955 / 1.95583 = 488.2838.
  s.rs.BAVArt = 0;
  s.rs.LAZArbeitgeberSV = 0;
  s.rs.JahrCode = 100;
  s.rs.DruckMitEuro = 1;
  s.NettoP = "3.620,00 DM";
  z = Berichtszeilen_bauen(s);
  EXPECT_EQ(z[22], "Übersicht zu den Personalkosten (Angaben in Euro zur Information):");
  EXPECT_EQ(z[23], std::string(59, '='));
  EXPECT_EQ(z[44], std::string(59, '='));
  EXPECT_EQ(z[36], Z("Umlage 1:", "30,00 DM", "15,34  €"));
  EXPECT_EQ(z[41], Z("Lohnnebenkosten:", "955,00 DM", "488,28  €"));

  // A panel that is no money text has no euro value either: the report cannot be built.
  s.NettoP = "x";
  EXPECT_THROW(Berichtszeilen_bauen(s), Berichtsfehler);
}

// Kind 2: comment under the title, no marginal-rate lines; a kind outside 1-3 counts as 1.
TEST(Berichtszeilen, BerichtsartenUmstellung) {
  Berichtsstand s = Basisstand();
  s.Kommentar = "Notiz";
  const Berichtszeilen art1 = Berichtszeilen_bauen(s);
  s.rs.DruckBericht = 2;
  const Berichtszeilen art2 = Berichtszeilen_bauen(s);
  EXPECT_EQ(art2[0], "Berechnungsmonat: Januar 2023");
  EXPECT_EQ(art2[1], "");
  EXPECT_EQ(art2[2], "\r\n");
  EXPECT_EQ(art2[3], "Notiz");
  EXPECT_EQ(art2[4], "\r\n");
  EXPECT_EQ(art2[10], art1[1]);
  EXPECT_EQ(art2[52], art1[43]);
  EXPECT_EQ(art2[44], art1[35]);
  for (const int16_t art : {0, 4, -1}) {
    s.rs.DruckBericht = art;
    EXPECT_EQ(Berichtszeilen_bauen(s), art1) << art;
  }
}

// The report's chamber line shows the month's levy on the state's base. January 2023, 3.000
// of which 1.000 pension payments (begun 2021), which neither chamber levies on: Bremen
// Int(2.000 x 0,14) / 100 = 2,80, Saarland Int(2.000 x 0,15) / 100 = 3,00 (4,20 and 4,50 on
// the whole pay).
TEST(Berichtszeilen, KammerbeitragOhneVersorgungsbezuege) {
  struct Fall {
    int16_t land;
    float satz;
    const char* betrag;
  };
  for (const Fall& f : {Fall{3, 0.14f, "2,80"}, Fall{9, 0.15f, "3,00"}}) {
    SCOPED_TRACE(f.land);
    testing::Berichtsfenster b;
    b.h.rs.LandIndex = f.land;
    b.h.rs.KammerSatz = f.satz;
    b.h.rs.VersorgBezug = 1000;
    b.h.rs.VersorgBeginnIndex = 2021 - 2004;
    core::Neuberechnung(b.h.lohn.kontext());
    ASSERT_EQ(support::InCent(b.h.rs.KammerBeitragMonat), f.land == 3 ? 280 : 300);
    int gefunden = 0;
    for (const std::string& zeile : b.Zeilen()) {
      if (!zeile.starts_with("Kammerbeitrag:")) continue;
      ++gefunden;
      EXPECT_NE(zeile.find(f.betrag), std::string::npos) << zeile;
    }
    EXPECT_EQ(gefunden, 1);
  }
}

}  // namespace
}  // namespace tarvex::printing
