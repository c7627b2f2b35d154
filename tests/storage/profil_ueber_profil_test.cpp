// A profile opened over another, by the file menu or the recent files, is what the same file
// is in a freshly started program: the same figures, the same calculation state member for
// member, the same bytes when saved at once, and the same figures after the clerk's next
// statement. Nothing the profile before stated or set aside (rates a short-term employment
// kept for the untick, health rates of years up to 2008, the allowance the constant rate
// parked, the gross as typed in DM, the one-off memory) reaches it.

#include "storage/formate/profil.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/neuanfang.hpp"
#include "core/tarif/rechenstand_felder.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "platform/numeric/number_format.hpp"
#include "storage/profil_zustand.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Abweichungen;
using testing::Anzeige;
using testing::Betrag;
using testing::Jahr;
using testing::Kurzfristig;
using testing::Programm;
using testing::Unterschiede;
using testing::VollesProfil;
using testing::Zahlen;
using testing::Zustand;

// The program where the full profile is open and `datei` is then opened by Strg+O (`zuletzt`:
// from the recent files).
std::unique_ptr<Programm> UeberVollemProfil(const std::string& datei, bool zuletzt) {
  auto p = std::make_unique<Programm>(2023, 6, zuletzt ? "[Dateien]\n1=" + datei : "");
  VollesProfil(*p);
  p->lohn->rs.Geaendert = 0;  // nothing to ask before the file replaces it
  if (zuletzt) {
    p->lohn->mnuDat_Click(12);
  } else {
    p->Oeffnen(datei);
  }
  return p;
}

std::unique_ptr<Programm> Frisch(const std::string& datei) {
  auto p = std::make_unique<Programm>(2023, 6);
  p->Oeffnen(datei);
  return p;
}

// Profile B: June 2023, 3.000 €, class I, church tax 9 %, no extra rate, short-term employment
// ticked: the file states the set-aside health rate 14,6 alone. Opened over the full profile it
// saves the bytes it read, and the untick gives what the law gives for B (official program of
// 2023, KVZ 0): health 3.000 x 7,3 % = 219,00, pension 3.000 x 9,3 % = 279,00, unemployment
// 3.000 x 1,3 % = 39,00, care 3.000 x 1,525 % = 45,75; year 36.000, pension part 36.000 x
// 9,3 % = 3.348, health and care part 36.000 x (7,0 % + 1,525 %) = 3.069, together 6.417;
// 36.000 - 1.230 - 36 - 6.417 = 28.317, z = 1,2318: (192,59 z + 2.397) z + 966,53 = 4.211,38
// -> 4.211, a month 350,91; church tax 9 % = 31,58; payout 3.000 - 350,91 - 31,58 - 219,00 -
// 279,00 - 39,00 - 45,75 = 2.034,76. (Carrying the full profile's 1,7 would give health
// 244,50.)
TEST(ProfilUeberProfil, KurzfristigOhneZusatzsatz) {
  support::TempFolder daten;
  const std::string datei = (daten / "b.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->KVPLUSCmb.SetText("0");
    Kurzfristig(p, 1);
    p.Speichern(datei);
  }
  const std::string gelesen = support::ReadBytes(datei);
  const ProfileRecord r = *ParseProfile(gelesen).profil;
  EXPECT_EQ(r.ProfilReserveFeld[3].AsText(), "KV=14.6");
  for (const bool zuletzt : {false, true}) {
    SCOPED_TRACE(zuletzt ? "zuletzt geöffnet" : "Strg+O");
    auto q = UeberVollemProfil(datei, zuletzt);
    const std::string wieder = (daten / "wieder.ein").string();
    q->Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), gelesen);
    Kurzfristig(*q, 0);
    const Anzeige a = Zahlen(*q->lohn);
    EXPECT_EQ(Betrag(a, "KrankBei"), "219,00");
    EXPECT_EQ(Betrag(a, "RentBei"), "279,00");
    EXPECT_EQ(Betrag(a, "ArbeitslosBei"), "39,00");
    EXPECT_EQ(Betrag(a, "PflegeBei"), "45,75");
    EXPECT_EQ(Betrag(a, "Steuern"), "350,91");
    EXPECT_EQ(Betrag(a, "KirchSteuer"), "31,58");
    EXPECT_EQ(Betrag(a, "NettoE"), "2.034,76");
  }
}

// Files of several kinds, each saved by a fresh program, opened over the full profile by both
// ways of the file menu: every member of the state, every figure of the window and the bytes
// saved at once equal the same file opened in a fresh program; so do the figures after a year
// trip there and back and after a new profile (Strg+N) over the full one.
TEST(ProfilUeberProfil, WieImFrischenProgramm) {
  struct Fall {
    const char* name;
    std::function<void(Programm&)> aufbauen;
    int speicherjahr;
  } const faelle[] = {
      {"2023 ohne Angaben", [](Programm& p) { p.Grundlage(2023, 6, 1, 3000); }, 2023},
      {"2005 kurzfristig",
       [](Programm& p) {
         p.Grundlage(2005, 6, 1, 3000);
         p.lohn->HBildlauf1.SetValue(142);
         Kurzfristig(p, 1);
       },
       2005},
      {"2001 in DM, gespeichert 2022",
       [](Programm& p) {
         p.Grundlage(2001, 7, 2, 4800);
         p.lohn->HBildlauf1.SetValue(135);
       },
       2022},
      {"2015 Klasse IV, gespeichert 1994",
       [](Programm& p) {
         p.Grundlage(2015, 3, 4, 2500);
         p.lohn->KVPLUSCmb.SetText("0,9");
       },
       1994},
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
    const std::string gelesen = support::ReadBytes(datei);
    auto frisch = Frisch(datei);
    const Anzeige fensterFrisch = Zahlen(*frisch->lohn);
    const std::string zustandFrisch = Zustand(frisch->lohn->rs);
    Jahr(*frisch, 2008);
    Jahr(*frisch, f.speicherjahr);
    const Anzeige nachReiseFrisch = Zahlen(*frisch->lohn);
    for (const bool zuletzt : {false, true}) {
      SCOPED_TRACE(zuletzt ? "zuletzt geöffnet" : "Strg+O");
      auto q = UeberVollemProfil(datei, zuletzt);
      EXPECT_EQ(Unterschiede(fensterFrisch, Zahlen(*q->lohn)), "");
      EXPECT_EQ(Abweichungen(zustandFrisch, Zustand(q->lohn->rs)), "");
      const std::string wieder = (daten / "wieder.ein").string();
      q->Speichern(wieder);
      EXPECT_EQ(support::ReadBytes(wieder), gelesen);
      Jahr(*q, 2008);
      Jahr(*q, f.speicherjahr);
      EXPECT_EQ(Unterschiede(nachReiseFrisch, Zahlen(*q->lohn)), "");
    }
  }
  // Strg+N over the full profile is the new profile of a fresh program.
  Programm frisch(2023, 6);
  Programm voll(2023, 6);
  VollesProfil(voll);
  voll.lohn->rs.Geaendert = 0;
  voll.lohn->mnuDat_Click(0);
  EXPECT_EQ(Unterschiede(Zahlen(*frisch.lohn), Zahlen(*voll.lohn)), "");
  // The direct insurance's cap of the law stated: 2023, the extra amount alone, 4 % of the
  // pension ceiling 7.300 = 292, the same after the start and after Strg+N.
  EXPECT_EQ(voll.lohn->rs.DVGrenzeMonat, 292);
  EXPECT_EQ(Abweichungen(Zustand(frisch.lohn->rs), Zustand(voll.lohn->rs)), "");
}

// Opening a profile reads the file's statements into the state and applies the year's law:
// no settings dialog's loading runs on the way, by the file menu or the recent files, over the
// full profile or in a fresh program, nor for Strg+N. (The settings dialog still loads when the
// clerk opens it.)
TEST(ProfilUeberProfil, OeffnenOhneLadenDerEinstellungen) {
  support::TempFolder daten;
  const std::string datei = (daten / "b.ein").string();
  {
    Programm p(2023, 6);
    VollesProfil(p);
    p.Speichern(datei);
  }
  for (const bool voll : {false, true}) {
    for (const bool zuletzt : {false, true}) {
      SCOPED_TRACE(std::string(voll ? "über dem vollen Profil, " : "frisch, ") +
                   (zuletzt ? "zuletzt geöffnet" : "Strg+O"));
      Programm p(2023, 6, zuletzt ? "[Dateien]\n1=" + datei : "");
      if (voll) VollesProfil(p);
      p.lohn->rs.Geaendert = 0;
      int ladungen = 0;
      p.u.fenster.AbleitungAnmelden([&ladungen](mainwindow::Lohn& lohn) {
        ++ladungen;
        return dialogs::Einstellungen_ableiten(lohn);
      });
      if (zuletzt) {
        p.lohn->mnuDat_Click(12);
      } else {
        p.Oeffnen(datei);
      }
      EXPECT_EQ(p.lohn->rs.ProfilPfad, datei);
      EXPECT_EQ(ladungen, 0);
      p.lohn->rs.Geaendert = 0;
      p.lohn->mnuDat_Click(0);
      EXPECT_EQ(ladungen, 0);
    }
  }
}

// June 2003, 3.000 €, class I, a Pensionskasse with 100 € converted (net item 2) and 100 € of
// general tax-free pay, set on the settings dialog: the SV pay is 3.000 - 100 - 100 = 2.800
// (the conversion is SV-free up to 4 % of the pension ceiling until 2008, tax-free pay is no
// SV pay): health 2.800 x 7,3 % = 204,40, pension 2.800 x 9,75 % = 273,00, unemployment
// 2.800 x 3,25 % = 91,00, care 2.800 x 0,85 % = 23,80. A file this program writes states its
// general tax-free pay as such: saved in 2003 (and in 2023) and reopened by every way over the
// full profile, it gives the window's figures and writes the bytes it read. (The rule for
// files before the company pension's own item moved the 100 € over whenever the amounts were
// equal: health 211,70 on 2.900.)
TEST(ProfilUeberProfil, SteuerfreiNebenPensionskasse) {
  for (const int speicherjahr : {2003, 2023}) {
    SCOPED_TRACE(speicherjahr);
    support::TempFolder daten;
    const std::string datei = (daten / "pk.ein").string();
    Anzeige fenster;
    {
      Programm p(2023, 6);
      p.Grundlage(2003, 6, 1, 3000);
      p.Einstellungen([](dialogs::Op& op) {
        op.Combo1.SetListIndex(3);
        op.SonstAbzug(1).SetText("-100");
        op.SteuerFrei.SetText("100");
      });
      const Anzeige a = Zahlen(*p.lohn);
      EXPECT_EQ(Betrag(a, "KrankBei"), "204,40");
      EXPECT_EQ(Betrag(a, "RentBei"), "273,00");
      EXPECT_EQ(Betrag(a, "ArbeitslosBei"), "91,00");
      EXPECT_EQ(Betrag(a, "PflegeBei"), "23,80");
      // Opening the dialog again and closing it changes nothing.
      p.Einstellungen([](dialogs::Op&) {});
      EXPECT_EQ(Unterschiede(a, Zahlen(*p.lohn)), "");
      fenster = a;
      Jahr(p, speicherjahr);
      p.Speichern(datei);
    }
    const std::string gelesen = support::ReadBytes(datei);
    for (const bool zuletzt : {false, true}) {
      SCOPED_TRACE(zuletzt ? "zuletzt geöffnet" : "Strg+O");
      auto q = UeberVollemProfil(datei, zuletzt);
      Jahr(*q, 2003);
      EXPECT_EQ(Unterschiede(fenster, Zahlen(*q->lohn)), "");
      Jahr(*q, speicherjahr);
      const std::string wieder = (daten / "wieder.ein").string();
      q->Speichern(wieder);
      EXPECT_EQ(support::ReadBytes(wieder), gelesen);
    }
    auto f = Frisch(datei);
    Jahr(*f, 2003);
    EXPECT_EQ(Unterschiede(fenster, Zahlen(*f->lohn)), "");
  }
}

// The program's main window in the clean state every way of opening makes before it reads a
// file (`voll`: with the full profile open before).
mainwindow::Lohn& SaubererZustand(Programm& p, bool voll) {
  if (voll) VollesProfil(p);
  mainwindow::Lohn& lohn = *p.lohn;
  lohn.ProfilLaedt = 1;
  core::NeuanfangHerstellen(lohn.kontext(), *lohn.Profilanfang);
  lohn.Startwerte_setzen();
  return lohn;
}

// A handler that records its run by name before it runs.
void Mitzaehlen(std::function<void()>& handler, std::vector<std::string>& gelaufen, const std::string& name) {
  handler = [alt = handler, &gelaufen, name] {
    gelaufen.push_back(name);
    if (alt) alt();
  };
}

// Reads `lesung` into the clean state a new profile gets, as every way of opening makes it
// (`voll`: over the full profile); the handlers of the controls the reader shows record in
// `gelaufen` when they run.
void Lesen(Programm& p, bool voll, const Profillesung& lesung, std::vector<std::string>& gelaufen) {
  mainwindow::Lohn& lohn = SaubererZustand(p, voll);
  for (int i = 0; i <= 31; ++i) Mitzaehlen(lohn.Option3D1(i).onClick, gelaufen, "Jahrestaste");
  Mitzaehlen(lohn.ID.onChange, gelaufen, "ID");
  Mitzaehlen(lohn.Kommentar.onChange, gelaufen, "Kommentar");
  Mitzaehlen(lohn.Faktorverf.onChange, gelaufen, "Faktorverf");
  Mitzaehlen(lohn.OhnSol.onClick, gelaufen, "OhnSol");
  Mitzaehlen(lohn.GeldEingabe.onChange, gelaufen, "GeldEingabe");
  Mitzaehlen(lohn.PfgEingabe.onChange, gelaufen, "PfgEingabe");
  for (int i = 0; i <= 1; ++i) Mitzaehlen(lohn.VorPausch(i).onClick, gelaufen, "VorPausch");
  Mitzaehlen(lohn.KVPLUSCmb.onChange, gelaufen, "KVPLUSCmb");
  for (int i = 0; i <= 9; ++i) Mitzaehlen(lohn.Kinder(i).onClick, gelaufen, "Kinder");
  Mitzaehlen(lohn.MehrKind.onChange, gelaufen, "MehrKind");
  Mitzaehlen(lohn.PVP.onClick, gelaufen, "PVP");
  Mitzaehlen(lohn.PflegeKinderCmb.onChange, gelaufen, "PflegeKinderCmb");
  Mitzaehlen(lohn.HBildlauf1.onChange, gelaufen, "HBildlauf1");
  Mitzaehlen(lohn.HBildlauf1.onScroll, gelaufen, "HBildlauf1");
  for (int i = 1; i <= 6; ++i) Mitzaehlen(lohn.Steuerklasse(i).onClick, gelaufen, "Steuerklasse");
  Mitzaehlen(lohn.Kindgeldwahl.onClick, gelaufen, "Kindgeldwahl");
  ProfilAnwenden(lohn, lesung);
}

// `datei` read by the reader alone, in a fresh program and over the full profile: no handler of
// the controls it shows runs, and `zeigtDenZustand` finds the state shown.
void OhneHandlerGelesen(const std::string& datei, const std::function<void(Programm&)>& zeigtDenZustand) {
  const Profillesung lesung = ParseProfile(support::ReadBytes(datei));
  ASSERT_TRUE(lesung.profil);
  for (const bool voll : {false, true}) {
    SCOPED_TRACE(voll ? "über dem vollen Profil" : "frisch");
    std::vector<std::string> gelaufen;
    Programm p(2023, 6);
    Lesen(p, voll, lesung, gelaufen);
    EXPECT_EQ(gelaufen, std::vector<std::string>{});
    zeigtDenZustand(p);
  }
}

// Opening a profile puts the file's statements into the state, and the year button, the
// profile number, the factor, "ohne Soli", the comment, the gross bars, the table options, the
// extra rate, the child allowances and the childless tick show them without running their
// handlers (each would state them once more): the reader, after the clean state a new profile
// starts from, in a fresh program and over the full profile. By every way (file menu, recent
// files, command line; fresh and over the full profile) the controls show what the state holds.
TEST(ProfilUeberProfil, ZeigtDieAngabenOhneIhreHandler) {
  support::TempFolder daten;
  const std::string datei = (daten / "b.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2015, 3, 4, 2500);
    p.lohn->Faktorverf.SetText("0,95");
    p.lohn->KVPLUSCmb.SetText("0,9");
    p.lohn->Kinder(9).SetValue(true);
    p.lohn->MehrKind.SetText("5,5");
    p.lohn->ID.SetText("A-17");
    p.lohn->Kommentar.SetText("Aushilfe Lager");
    p.Speichern(datei);
  }
  const auto zeigtDenZustand = [](Programm& p) {
    mainwindow::Lohn& lohn = *p.lohn;
    EXPECT_EQ(lohn.rs.JahrCode, 115);
    EXPECT_TRUE(lohn.Option3D1(2015 - 1992).value());
    EXPECT_TRUE(lohn.Option3D1(2015 - 1992).highlighted);
    EXPECT_EQ(lohn.rs.RechenMonat, 3);
    EXPECT_EQ(lohn.Monatsgeber.value(), 3);
    EXPECT_EQ(lohn.Monat.caption(), "3-2015");
    EXPECT_EQ(lohn.rs.MonatText, lohn.Monat.caption());
    EXPECT_EQ(lohn.rs.IDText, "A-17");
    EXPECT_EQ(lohn.ID.text(), "A-17");
    EXPECT_EQ(lohn.rs.KommentarText, "Aushilfe Lager");
    EXPECT_EQ(lohn.Kommentar.text(), "Aushilfe Lager");
    EXPECT_EQ(lohn.Faktorverf.text(), "0,95");  // as typed and shown when saved
    EXPECT_EQ(lohn.OhnSol.value(), lohn.rs.OhneSoliWert);
    EXPECT_TRUE(lohn.Steuerklasse(4).value());
    EXPECT_EQ(lohn.rs.LStKlasse, 4);
    // The health bar shows the law's general rate of 2015, 14,6 %, in tenths.
    EXPECT_EQ(lohn.rs.BeitrSatzKV, 14.6f);
    EXPECT_EQ(lohn.HBildlauf1.value(), 146);
    EXPECT_EQ(lohn.GeldEingabe.value(), 2500);
    EXPECT_EQ(lohn.PfgEingabe.value(), 0);
    EXPECT_EQ(lohn.rs.BruttoEingabe.ToDouble(), 2500);
    EXPECT_EQ(lohn.BruttoEinkommen.caption(), "2.500,00  €");
    EXPECT_EQ(lohn.rs.LStTabelle, 0);
    EXPECT_TRUE(lohn.VorPausch(0).value());
    // 2015's extra rate stated on the box: 0,9.
    EXPECT_EQ(lohn.KVPLUSCmb.text(), "0,9");
    EXPECT_EQ(lohn.KVPLUSGueltig, "0,9");
    EXPECT_EQ(lohn.rs.BeitrSatzKVZusatz, 0.9f);
    // 5,5 child allowances, beyond four through the number box; a parent, so the childless
    // tick is off and closed.
    EXPECT_EQ(lohn.rs.KfbZahl, 5.5f);
    EXPECT_TRUE(lohn.Kinder(9).value());
    EXPECT_TRUE(lohn.MehrKind.visible);
    EXPECT_EQ(lohn.MehrKind.text(), "5,5");
    EXPECT_EQ(lohn.PVP.value(), 0);
    EXPECT_FALSE(lohn.PVP.enabled);
    EXPECT_EQ(lohn.rs.PVElternteil, 1);
    EXPECT_EQ(lohn.rs.PVKinderlosZuschlag, 0);
    // From 1996 the child benefit is the rule: the box ticked, the wage tax without allowances.
    EXPECT_EQ(lohn.Kindgeldwahl.value(), 1);
    EXPECT_TRUE(lohn.Kindgeldwahl.visible);
    EXPECT_EQ(lohn.rs.KfbInLSt, 0);
    EXPECT_EQ(lohn.rs.Geaendert, 0);
  };
  OhneHandlerGelesen(datei, zeigtDenZustand);
  for (const bool voll : {false, true}) {
    for (const testing::Weg weg : testing::kWege) {
      // A program started with a file has no profile open before.
      if (voll && weg == testing::Weg::Kommandozeile) continue;
      SCOPED_TRACE(std::string(voll ? "über dem vollen Profil, " : "frisch, ") + testing::Name(weg));
      const auto p = voll ? UeberVollemProfil(datei, weg == testing::Weg::Zuletzt) : testing::Geoeffnet(datei, weg);
      EXPECT_EQ(p->lohn->rs.ProfilPfad, datei);
      zeigtDenZustand(*p);
    }
  }
}

// A year up to 2008, where the health bar states the insurer's rate, and class V, which carries
// no child allowances: reading shows the class, the closed child options and the stated rate
// 13,7 % on the bar without running a handler. June 2005 is before the employee's 0,9 points
// (July 2005), so the label reads the rate alone.
TEST(ProfilUeberProfil, ZeigtKlasseUndGesundheitssatzBis2008OhneIhreHandler) {
  support::TempFolder daten;
  const std::string datei = (daten / "v.ein").string();
  {
    Programm p(2023, 6);
    p.Grundlage(2005, 6, 5, 1800);
    p.lohn->HBildlauf1.Scroll(137);
    p.Speichern(datei);
  }
  OhneHandlerGelesen(datei, [](Programm& p) {
    mainwindow::Lohn& lohn = *p.lohn;
    EXPECT_EQ(lohn.rs.LStKlasse, 5);
    EXPECT_TRUE(lohn.Steuerklasse(5).value());
    EXPECT_EQ(lohn.rs.KfbZahl, 0.0f);
    EXPECT_TRUE(lohn.Kinder(0).value());
    EXPECT_FALSE(lohn.Kinder(1).enabled);
    EXPECT_FALSE(lohn.Faktorverf.enabled);
    EXPECT_EQ(lohn.rs.BeitrSatzKV, 13.7f);
    EXPECT_EQ(lohn.HBildlauf1.value(), 137);
    EXPECT_TRUE(lohn.HBildlauf1.enabled);
    EXPECT_EQ(lohn.SatzKrankK.caption(), "13,7%");
    EXPECT_EQ(lohn.rs.Geaendert, 0);
  });
}

// Reading a profile applies the year's law once and recomputes once, at its end, when every
// statement of the file is in: a year up to 2008 with a short-term employment (the health bar's
// rate set aside), a euro year with its extra rate, a file of the oldest layout; in a fresh
// program and over the full profile. The recomputation's end is counted where the link
// service is told of it.
TEST(ProfilUeberProfil, EineNeuberechnungJeProfil) {
  const auto gespeichert = [](const std::string& datei, const std::function<void(Programm&)>& aufbauen) {
    Programm p(2023, 6);
    aufbauen(p);
    p.Speichern(datei);
  };
  support::TempFolder daten;
  std::vector<std::pair<std::string, std::string>> dateien;
  dateien.emplace_back("2005 kurzfristig", (daten / "a.ein").string());
  gespeichert(dateien.back().second, [](Programm& p) {
    p.Grundlage(2005, 6, 1, 3000);
    p.lohn->HBildlauf1.SetValue(142);
    Kurzfristig(p, 1);
  });
  dateien.emplace_back("2015 Klasse IV", (daten / "b.ein").string());
  gespeichert(dateien.back().second, [](Programm& p) {
    p.Grundlage(2015, 3, 4, 2500);
    p.lohn->KVPLUSCmb.SetText("0,9");
  });
  // The oldest layout: 59 items of line 1, no year (read as 1998).
  dateien.emplace_back("59 Posten", (support::GoldenFolder("ein") / "alt_59_posten.ein").string());
  for (const auto& [name, datei] : dateien) {
    const Profillesung lesung = ParseProfile(support::ReadBytes(datei));
    ASSERT_TRUE(lesung.profil) << name << ": " << lesung.fehler;
    for (const bool voll : {false, true}) {
      SCOPED_TRACE(name + (voll ? ", über dem vollen Profil" : ", frisch"));
      Programm p(2023, 6);
      mainwindow::Lohn& lohn = SaubererZustand(p, voll);
      int laeufe = 0;
      std::function<void()>& ende = lohn.kontext().nachNeuberechnung;
      ende = [alt = ende, &laeufe] {
        ++laeufe;
        if (alt) alt();
      };
      ProfilAnwenden(lohn, lesung);
      EXPECT_EQ(laeufe, 1);
      EXPECT_EQ(lohn.kontext().neuberechnungAufgeschoben, 0);
    }
  }
}

// The care statements from July 2023 come back by every way, fresh and over the full profile:
// the childless tick and the children under 25, with the step and the adjustment the law gives
// them (from July 2023 a childless employee pays 0,6 points more; a parent with two children
// under 25 0,25 points less, for the second child; step = children under 25 + 1 for a parent).
TEST(ProfilUeberProfil, PflegeangabenKommenZurueck) {
  struct Fall {
    const char* name;
    bool kinderlos;
    const char* kinder;
    int16_t unter25, stufe;
    float zuAbschlag;
  };
  const Fall faelle[] = {
      {"zwei Kinder unter 25", false, "2", 2, 3, -0.25f},
      {"kinderlos", true, "0", 0, 0, 0.6f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string datei = (daten / "pflege.ein").string();
    {
      Programm p(2023, 6);
      p.Grundlage(2023, 8, 1, 3000);
      if (f.kinderlos) {
        p.lohn->PVP.SetValue(1);
      } else {
        p.lohn->PflegeKinderCmb.SetText(f.kinder);
      }
      p.Speichern(datei);
    }
    for (const bool voll : {false, true}) {
      SCOPED_TRACE(voll ? "über dem vollen Profil" : "frisch");
      const auto p = voll ? UeberVollemProfil(datei, false) : testing::Geoeffnet(datei, testing::Weg::Menue);
      const mainwindow::Lohn& lohn = *p->lohn;
      EXPECT_EQ(lohn.PVP.value(), f.kinderlos ? 1 : 0);
      EXPECT_EQ(lohn.rs.PVKinderlosZuschlag, f.kinderlos ? 1 : 0);
      EXPECT_EQ(lohn.rs.PVKinderUnter25, f.unter25);
      EXPECT_EQ(lohn.rs.PVKinderStufe, f.stufe);
      EXPECT_FLOAT_EQ(lohn.rs.PVZuAbschlag, f.zuAbschlag);
      if (!f.kinderlos) {
        EXPECT_EQ(lohn.PflegeKinderCmb.text(), f.kinder);
      }
      EXPECT_EQ(lohn.rs.Geaendert, 0);
    }
  }
}

// A profile saved with the constant rate on comes back as saved, by the file menu in a fresh
// program and over the full profile: the mode on (-1), the tax-card allowance of 1.200 parked
// (the file keeps it as stated), "ohne Soli" as stated against the switch's preset, the saving
// window's figures, and the bytes read when saved at once; the mode switched off brings the
// 1.200 back, with the figures of the saving window switched off. (The reader applies the mode
// without the switch's write to "ohne Soli".)
TEST(ProfilUeberProfil, KonstanterSatzKommtZurueck) {
  support::TempFolder daten;
  const std::string datei = (daten / "konstant.ein").string();
  Anzeige gespeichert, ausgeschaltet;
  {
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->rs.JahresFreibetrag = 1200;
    p.lohn->mnuAnfSteu_Click();
    p.lohn->OhnSol.SetValue(1);  // the switch presets 0
    gespeichert = Zahlen(*p.lohn);
    p.Speichern(datei);
    p.lohn->mnuAnfSteu_Click();
    EXPECT_EQ(p.lohn->rs.JahresFreibetrag, 1200.0f);
    ausgeschaltet = Zahlen(*p.lohn);
  }
  const std::string gelesen = support::ReadBytes(datei);
  for (const bool voll : {false, true}) {
    SCOPED_TRACE(voll ? "über dem vollen Profil" : "frisch");
    const auto p = voll ? UeberVollemProfil(datei, false) : Frisch(datei);
    mainwindow::Lohn& lohn = *p->lohn;
    EXPECT_EQ(lohn.rs.AnfSteuAktiv, -1);
    EXPECT_EQ(lohn.rs.JahresFreibetrag, 0.0f);
    EXPECT_EQ(lohn.rs.JahresFreibetragGemerkt, 1200.0f);
    EXPECT_EQ(lohn.OhnSol.value(), 1);
    EXPECT_EQ(lohn.rs.OhneSoliWert, 1);
    EXPECT_EQ(Unterschiede(gespeichert, Zahlen(lohn)), "");
    const std::string wieder = (daten / "wieder.ein").string();
    p->Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), gelesen);
    lohn.mnuAnfSteu_Click();
    EXPECT_EQ(lohn.rs.JahresFreibetrag, 1200.0f);
    EXPECT_EQ(Unterschiede(ausgeschaltet, Zahlen(lohn)), "");
  }
}

// A tax-card amount stands through the constant rate whatever its sign, until the clerk changes
// it. June 2023, class I, 3.000 €, church tax 9 %, no extra rate (as profile B above: contributions
// 582,75, Vorsorgepauschale 6.417), the amount typed through its panel as a month's amount:
// - -80 a month is an amount added to the pay (the official program's LZZHINZU 80,00): 36.000 +
//   960 = 36.960; 36.960 - 1.230 - 36 - 6.417 = 29.277, z = 1,3278: (192,59 z + 2.397) z +
//   966,53 = 4.488,81 -> 4.488, a month 374,00; church tax 4.488 x 9 % / 12 = 33,66; payout
//   3.000 - 374,00 - 33,66 - 582,75 = 2.009,59 (without the amount 350,91, 31,58, 2.034,76).
// - +80 a month is an allowance (LZZFREIB 80,00): 36.000 - 960 - 1.266 - 6.417 = 27.357,
//   z = 1,1358: 3.937,49 -> 3.937, a month 328,08; church tax 3.937 x 9 % / 12 = 29,52; payout
//   3.000 - 328,08 - 29,52 - 582,75 = 2.059,65.
// The constant rate parks it (3.000 x 14 % = 420,00, church tax 37,80); switched on by its menu
// entry and off by the frame's double-click the amount comes back with its figures: at once,
// after a trip across 2001/2002 and 2008/2009 in the mode (2001 holds it in DM: 960 x 1,95583 =
// 1.877,5968 -> 1.877,60) and off it, and from the profile saved in the mode and off it,
// reopened by every way, fresh and over the full profile (whose constant rate parked another).
TEST(ProfilUeberProfil, SteuerkartenbetragJedesVorzeichensUeberstehtDenKonstantenSatz) {
  struct Fall {
    const char* monatlich;
    float jahr;
    float jahrDM;  // parked in 2001
    const char* feld;
    const char* lohnsteuer;
    const char* kirchensteuer;
    const char* auszahlung;
  };
  const Fall faelle[] = {
      {"-80", -960.0f, -1877.60f, "-960  €", "374,00", "33,66", "2.009,59"},
      {"80", 960.0f, 1877.60f, "960  €", "328,08", "29,52", "2.059,65"},
  };
  support::TempFolder daten;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.monatlich);
    const std::string imModus = (daten / "im_modus.ein").string();
    const std::string ohneModus = (daten / "ohne_modus.ein").string();
    Anzeige mitBetrag, modus;
    // The amount in force with its figures; `parkt`: the mode on, the amount parked.
    const auto pruefen = [&f, &mitBetrag, &modus](mainwindow::Lohn& lohn, bool parkt) {
      EXPECT_EQ(lohn.rs.AnfSteuAktiv, parkt ? -1 : 0);
      EXPECT_EQ(lohn.rs.JahresFreibetrag, parkt ? 0.0f : f.jahr);
      if (parkt) {
        EXPECT_EQ(lohn.rs.JahresFreibetragGemerkt, f.jahr);
      }
      EXPECT_EQ(Unterschiede(parkt ? modus : mitBetrag, Zahlen(lohn)), "");
    };
    {
      Programm p(2023, 6);
      p.Grundlage(2023, 6, 1, 3000);
      mainwindow::Lohn& lohn = *p.lohn;
      ASSERT_EQ(Betrag(Zahlen(lohn), "Steuern"), "350,91");
      p.u.doubles.inputs.answers.push_back({f.monatlich});
      lohn.SonstFreiBetrag_Click();
      mitBetrag = Zahlen(lohn);
      EXPECT_EQ(mitBetrag.at("SonstFreiBetrag"), f.feld);
      EXPECT_EQ(Betrag(mitBetrag, "Steuern"), f.lohnsteuer);
      EXPECT_EQ(Betrag(mitBetrag, "KirchSteuer"), f.kirchensteuer);
      EXPECT_EQ(Betrag(mitBetrag, "NettoE"), f.auszahlung);

      lohn.mnuAnfSteu_Click();
      modus = Zahlen(lohn);
      EXPECT_EQ(Betrag(modus, "Steuern"), "420,00");
      EXPECT_EQ(Betrag(modus, "KirchSteuer"), "37,80");
      pruefen(lohn, true);
      lohn.Steuerklassenwahl.DblClick();
      pruefen(lohn, false);

      lohn.mnuAnfSteu_Click();
      p.Speichern(imModus);
      Jahr(p, 2001);
      EXPECT_EQ(lohn.rs.JahresFreibetragGemerkt, f.jahrDM);
      for (const int jahr : {2002, 2008, 2009, 2023}) Jahr(p, jahr);
      pruefen(lohn, true);
      lohn.Steuerklassenwahl.DblClick();
      pruefen(lohn, false);
      for (const int jahr : {2001, 2002, 2008, 2009, 2023}) Jahr(p, jahr);
      pruefen(lohn, false);
      p.Speichern(ohneModus);
    }
    for (const bool parkt : {true, false}) {
      const std::string& datei = parkt ? imModus : ohneModus;
      for (const int weg : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(std::string(parkt ? "im Modus gespeichert, " : "ohne Modus gespeichert, ") +
                     (weg < 3    ? testing::Name(testing::kWege[weg])
                      : weg == 3 ? "über dem vollen Profil"
                                 : "über dem vollen Profil, zuletzt geöffnet"));
        const auto p = weg < 3 ? testing::Geoeffnet(datei, testing::kWege[weg]) : UeberVollemProfil(datei, weg == 4);
        mainwindow::Lohn& lohn = *p->lohn;
        pruefen(lohn, parkt);
        // Switched off (or on and off again), the amount stated is in force.
        if (!parkt) lohn.mnuAnfSteu_Click();
        lohn.Steuerklassenwahl.DblClick();
        pruefen(lohn, false);
      }
    }
  }
}

// A constant rate the clerk typed is a statement: June 2023, 3.000 €, the mode on and 20 %
// typed, the wage tax is 12 x 3.000 x 20 % = 7.200 a year, 600,00 a month (the year's own rate
// 14 % would give 12 x 3.000 x 14 % = 5.040, 420,00). It stays over the euro sign's display
// switch, and saved it comes back by the file menu, fresh and over the full profile, with the
// saving window's figures and bytes. A change of year brings the year's rate back, as the
// rate's prompt says: 2022 and back to 2023 gives 420,00.
TEST(ProfilUeberProfil, GetippterKonstanterSatzBleibt) {
  support::TempFolder daten;
  const std::string datei = (daten / "satz.ein").string();
  Anzeige gespeichert;
  {
    Programm p(2023, 6);
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->mnuAnfSteu_Click();
    p.u.doubles.inputs.answers.push_back({"20"});
    p.lohn->Anfangsfeld.Click();
    EXPECT_EQ(Betrag(Zahlen(*p.lohn), "Steuern"), "600,00");
    p.lohn->mnueuzeich_Click();
    p.lohn->mnueuzeich_Click();
    EXPECT_EQ(p.lohn->Anfangsfeld.caption(), "20 %");
    gespeichert = Zahlen(*p.lohn);
    EXPECT_EQ(Betrag(gespeichert, "Steuern"), "600,00");
    p.Speichern(datei);
  }
  const std::string gelesen = support::ReadBytes(datei);
  for (const bool voll : {false, true}) {
    SCOPED_TRACE(voll ? "über dem vollen Profil" : "frisch");
    const auto p = voll ? UeberVollemProfil(datei, false) : Frisch(datei);
    mainwindow::Lohn& lohn = *p->lohn;
    EXPECT_FLOAT_EQ(lohn.rs.AnfSteuSatz, 0.2f);
    EXPECT_EQ(lohn.Anfangsfeld.caption(), "20 %");
    EXPECT_EQ(Unterschiede(gespeichert, Zahlen(lohn)), "");
    const std::string wieder = (daten / "wieder.ein").string();
    p->Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), gelesen);
    Jahr(*p, 2022);
    Jahr(*p, 2023);
    EXPECT_EQ(lohn.Anfangsfeld.caption(), "14 %");
    EXPECT_EQ(Betrag(Zahlen(lohn), "Steuern"), "420,00");
  }
}

}  // namespace
}  // namespace tarvex::storage
