// What the clerk stated comes back from the file as stated, whichever way the file is opened
// (the file menu, the recent files, the command line as the file manager gives it) and in
// whichever year it was saved: the reopened profile shows the figures of the window that never
// saved, in the year of the save and in every year it moves on to, and its save writes the
// file it read byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/op.hpp"
#include "storage/formate/profil.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using testing::Anzeige;
using testing::Betrag;
using testing::Geoeffnet;
using testing::kWege;
using testing::Name;
using testing::Programm;
using testing::Unterschiede;
using testing::Weg;
using testing::Zahlen;

// The figures of the window as a clerk reads them: the panels' amounts.
std::string Wert(Programm& p, const std::string& panel) { return Betrag(Zahlen(*p.lohn), panel); }

// A profile set up in the window (`aufbauen`, in its year), saved while each year of
// `speicherjahre` is shown, then reopened by every way (`ueberVollem`: also by Strg+O over the
// full profile); the reopened program and the window, both moved through `weiter` and given
// `danach`, show the same figures at every step, and the reopened profile saved at once writes
// the bytes it read.
struct Rundreise {
  int jahr, monat;
  std::function<void(Programm&)> aufbauen;
  std::vector<int> speicherjahre;
  std::vector<int> weiter;
  std::function<void(Programm&)> danach = nullptr;
  bool ueberVollem = false;
};

void Pruefen(const Rundreise& r) {
  for (const int speicherjahr : r.speicherjahre) {
    SCOPED_TRACE("gespeichert " + std::to_string(speicherjahr));
    support::TempFolder daten;
    const std::string datei = (daten / "profil.ein").string();
    std::vector<Anzeige> fenster;
    {
      Programm p(r.jahr, r.monat);
      r.aufbauen(p);
      Jahr(p, speicherjahr);
      fenster.push_back(Zahlen(*p.lohn));
      p.Speichern(datei);
      for (const int jahr : r.weiter) {
        Jahr(p, jahr);
        fenster.push_back(Zahlen(*p.lohn));
      }
      if (r.danach) {
        r.danach(p);
        fenster.push_back(Zahlen(*p.lohn));
      }
    }
    const std::string gelesen = support::ReadBytes(datei);
    std::vector<std::pair<std::string, std::unique_ptr<Programm>>> geoeffnet;
    for (const Weg weg : kWege) geoeffnet.emplace_back(Name(weg), Geoeffnet(datei, weg, r.jahr, r.monat));
    if (r.ueberVollem) {
      auto voll = std::make_unique<Programm>(r.jahr, r.monat);
      testing::VollesProfil(*voll);
      voll->lohn->rs.Geaendert = 0;  // nothing to ask before the file replaces it
      voll->Oeffnen(datei);
      geoeffnet.emplace_back("über dem vollen Profil", std::move(voll));
    }
    for (auto& [weg, q] : geoeffnet) {
      SCOPED_TRACE(weg);
      size_t schritt = 0;
      EXPECT_EQ(Unterschiede(fenster[schritt++], Zahlen(*q->lohn)), "") << "reopened";
      const std::string wieder = (daten / "wieder.ein").string();
      q->Speichern(wieder);
      EXPECT_EQ(support::ReadBytes(wieder), gelesen) << "saved again";
      for (const int jahr : r.weiter) {
        Jahr(*q, jahr);
        EXPECT_EQ(Unterschiede(fenster[schritt++], Zahlen(*q->lohn)), "") << "moved to " << jahr;
      }
      if (r.danach) {
        r.danach(*q);
        EXPECT_EQ(Unterschiede(fenster[schritt++], Zahlen(*q->lohn)), "") << "after the last step";
      }
    }
  }
}

void Einstellungen(Programm& p, const std::function<void(dialogs::Op&)>& einstellen) { p.Einstellungen(einstellen); }

// ---- A working old-age pensioner whose rates are switched back on ---------------------------

// June 2023, 3.000 €, class I, church tax 9 %, extra rate 1,6: the age tick ("vor 1940") and
// the old-age pension (the reduced health rate 14,0), then the pension and unemployment rates
// switched back on by their labels, as for a pensioner before the regular age, who is insured:
// pension 3.000 x 9,3 % = 279,00, unemployment 3.000 x 1,3 % = 39,00, health 3.000 x (7,0 % +
// 0,8 %) = 234,00, care 3.000 x 1,525 % = 45,75. Wage tax by the official program of 2023 with
// the pension part (KRV 0): year 36.000, age relief 40 %, at most 1.900; pension part 36.000 x
// 9,3 % = 3.348, health and care part 36.000 x (7 % + 0,8 % + 1,525 %) = 3.357, together 6.705;
// 36.000 - 1.900 - 1.230 - 36 - 6.705 = 26.129, y = 1,013: (192,59 y + 2.397) y + 966,53 =
// 3.592,32 -> 3.592, a month 299,33; church tax 9 % = 26,93; payout 3.000 - 299,33 - 26,93 -
// 279,00 - 39,00 - 234,00 - 45,75 = 2.075,99. The reopened profile keeps the rates on.
TEST(AngabenWiedergeoeffnet, ArbeitenderAltersrentnerMitRentenbeitrag) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->KVPLUSCmb.SetText("1,6");
    Einstellungen(p, [](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.AltersrenteChk.SetValue(1);
      op.SatzRente_DblClick();
      op.SatzArbeitslos_DblClick();
    });
    EXPECT_EQ(Wert(p, "RentBei"), "279,00");
    EXPECT_EQ(Wert(p, "ArbeitslosBei"), "39,00");
    EXPECT_EQ(Wert(p, "KrankBei"), "234,00");
    EXPECT_EQ(Wert(p, "PflegeBei"), "45,75");
    EXPECT_EQ(Wert(p, "Steuern"), "299,33");
    EXPECT_EQ(Wert(p, "NettoE"), "2.075,99");
  };
  Pruefen({2023, 6, aufbauen, {2023, 2022}, {2023, 2010}});
}

// A miner drawing the old-age pension past the age limit (July 2001, 748 DM, class II, the
// miners' scheme, a direct insurance of 100 DM a month), the age tick and the pension tick with
// a payment of 2.000 DM, then a birth year, then Saxony with the holiday compensation turned
// over, each in a dialog opening of its own: he pays no pension contribution (§ 5 Abs. 4 Nr. 1
// SGB VI) and no unemployment contribution (§ 28 SGB III), on the month as on the payment:
// 0,00 in each panel, in 2001 and in 2003 (where 748 DM = 382,45 € is a mini-job without any
// employee contribution), in the window and in the profile reopened by every way, saved in
// either year.
TEST(AngabenWiedergeoeffnet, KnappschaftlicherAltersrentnerMitEinmalzahlung) {
  const auto rentenfrei = [](Programm& p) {
    EXPECT_EQ(Wert(p, "RentBei"), "0,00");
    EXPECT_EQ(Wert(p, "ArbeitslosBei"), "0,00");
    EXPECT_EQ(p.lohn->Einmal(5).caption(), "0,00");
    EXPECT_EQ(p.lohn->Einmal(6).caption(), "0,00");
  };
  // The SV pay the zone's decisions read is the month's own: in 2003, a mini-job's month, not
  // the 748 DM of 2001 before the year button.
  const auto eigenesEntgelt = [](Programm& p) {
    EXPECT_EQ(p.lohn->rs.SVBruttoUngemindert, p.lohn->SVEntgelt);
    EXPECT_EQ(p.lohn->rs.GleitzoneEntgeltAN, p.lohn->SVEntgelt);
  };
  const auto aufbauen = [&rentenfrei, &eigenesEntgelt](Programm& p) {
    p.Grundlage(2001, 7, 2, 748);
    Einstellungen(p, [](dialogs::Op& op) { op.Knappsch.SetValue(1); });
    Einstellungen(p, [](dialogs::Op& op) { op.DirektVers.SetText("100"); });
    Einstellungen(p, [](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.AltersrenteChk.SetValue(1);
      op.EinMalZahl.SetText("2000");
    });
    Einstellungen(p, [](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.Combo3.SetListIndex(0);
    });
    Einstellungen(p, [](dialogs::Op& op) {
      op.NeueLaender.SetValue(1);
      op.Kombi1.SetListIndex(3);
    });
    Einstellungen(
        p, [](dialogs::Op& op) { op.Feiertagskompensation.SetValue(op.Feiertagskompensation.value() == 1 ? 0 : 1); });
    EXPECT_EQ(p.lohn->rs.LandNeu, 1);
    EXPECT_EQ(p.lohn->rs.FeiertagKomp, 1);
    rentenfrei(p);
    Jahr(p, 2003);
    rentenfrei(p);
    eigenesEntgelt(p);
    Jahr(p, 2001);
  };
  const auto danach = [&rentenfrei, &eigenesEntgelt](Programm& p) {
    rentenfrei(p);
    Jahr(p, 2003);
    rentenfrei(p);
    eigenesEntgelt(p);
  };
  Pruefen({2001, 7, aufbauen, {2003, 2001}, {2001, 2003}, danach});
}

// ---- Short-term employment ----------------------------------------------------------------

// Short-term employment pays no contribution (§ 8 Abs. 1 Nr. 2 SGB IV, § 7 SGB V, § 5 Abs. 2
// SGB VI, § 27 Abs. 2 SGB III): health 0,00, and the net is the gross less the flat tax the
// employer bears. The age tick before it, in a dialog opening of its own, changes nothing of
// that, and the reopened profile keeps the health rate at 0.
TEST(AngabenWiedergeoeffnet, KurzfristigNachDemAltershaken) {
  struct Fall {
    int jahr, monat;
    int16_t brutto;
  } const faelle[] = {{2023, 6, 3000}, {2009, 2, 338}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    const auto aufbauen = [f](Programm& p) {
      p.Grundlage(f.jahr, static_cast<int16_t>(f.monat), 1, f.brutto);
      Einstellungen(p, [](dialogs::Op& op) { op.Jahr64.SetValue(1); });
      Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
      EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
      EXPECT_EQ(Wert(p, "RentBei"), "0,00");
    };
    Pruefen({f.jahr, f.monat, aufbauen, {f.jahr}, {}});
  }
}

// The untick after a reopen brings back the health rate and the insurer's extra rate the tick
// set aside, as in the window: June 2005 with the health bar at 14,2 % (the insurer's rate;
// the employee's 0,9 % from July 2005 not yet due): 3.000 x 7,1 % = 213,00. June 2015, extra
// rate 0,9 (the employee's alone): 3.000 x (7,3 % + 0,9 %) = 246,00. June 2023, extra rate 1,6
// (shared): 3.000 x (7,3 % + 0,8 %) = 243,00.
TEST(AngabenWiedergeoeffnet, KurzfristigAbgehaktNachDemOeffnen) {
  struct Fall {
    int jahr;
    std::function<void(Programm&)> satz;
    const char* kranken;
  } const faelle[] = {
      {2005, [](Programm& p) { p.lohn->HBildlauf1.SetValue(142); }, "213,00"},
      {2015, [](Programm& p) { p.lohn->KVPLUSCmb.SetText("0,9"); }, "246,00"},
      {2023, [](Programm& p) { p.lohn->KVPLUSCmb.SetText("1,6"); }, "243,00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    const auto aufbauen = [&f](Programm& p) {
      p.Grundlage(f.jahr, 6, 1, 3000);
      f.satz(p);
      Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
      EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
    };
    const auto abhaken = [&f](Programm& p) {
      Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(0); });
      EXPECT_EQ(Wert(p, "KrankBei"), f.kranken);
    };
    Pruefen({f.jahr, 6, aufbauen, {f.jahr}, {}, abhaken});
  }
}

// ---- Care insurance from 1995 ---------------------------------------------------------------

// A profile saved in a year without care insurance has it again in the years with it: the
// file's care rate of 0 is the law's, no statement (contributions are due from 1 January
// 1995, § 20, § 55 SGB XI). June 2021, 3.000 €, class I: 3.000 x 1,525 % = 45,75. June 1995,
// 3.000 DM: 3.000 x 0,5 % = 15,00 (half of the 1 % of 1995).
TEST(AngabenWiedergeoeffnet, PflegeversicherungAb1995) {
  Pruefen({2021,
           6,
           [](Programm& p) {
             p.Grundlage(2021, 6, 1, 3000);
             EXPECT_EQ(Wert(p, "PflegeBei"), "45,75");
           },
           {1993, 1994},
           {2021}});
  Pruefen({1994,
           6,
           [](Programm& p) {
             p.Grundlage(1994, 6, 1, 3000);
             Jahr(p, 1995);
             EXPECT_EQ(Wert(p, "PflegeBei"), "15,00");
             Jahr(p, 1994);
             EXPECT_EQ(Wert(p, "PflegeBei"), "0,00");
           },
           {1994},
           {1995}});
}

// ---- The age relief and the birth year ------------------------------------------------------

// July 2014, 5.000 €, class I, the age tick with the birth year 1942: the employee completed 64
// in 2006, so from 2007 the share of 2007 applies (§ 24a EStG: 36,8 % of the wage, at most
// 1.748 €): 36,8 % of 60.000 = 22.080, so 1.748. Wage tax by the official program of 2014:
// 60.000 - 1.748 = 58.252; pension part 60.000 x 56 % x 9,45 % = 3.175,20, health and care part
// 48.600 x (7,9 % + 1,025 %) = 4.337,55, together 7.512,75 -> 7.513; 58.252 - 1.000 - 36 - 7.513
// = 49.703, z = 3,6234: (228,74 z + 2.397) z + 971 = 12.659,42 -> 12.659, a month 1.054,91. In
// 1999 and 2005 he is 57 and 63: no relief, though the tick and the birth year stay stated,
// and they come back from a file saved in those years.
TEST(AngabenWiedergeoeffnet, AltershakenUndGeburtsjahr) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2014, 7, 1, 5000);
    Einstellungen(p, [](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.Combo3.SetListIndex(1942 - 1939);
    });
    EXPECT_EQ(p.lohn->rs.Alter64, 1);
    EXPECT_EQ(p.lohn->rs.GeburtsjahrIndex, 3);
    EXPECT_EQ(Wert(p, "AlterWert"), "1748");
    EXPECT_EQ(Wert(p, "Steuern"), "1.054,91");
  };
  Pruefen({2014, 7, aufbauen, {1999, 2005, 2014}, {2014, 2005}});
}

// July 1999, 5.000 DM, the age tick: with "vor 1940" the relief of the years up to 2004 (§ 24a
// EStG: 40 % of the wage, at most 3.720 DM a year), 3.720 / 12 = 310 DM a month; born 1942 the
// employee is 57 and has none, while the tick and the birth year stay.
TEST(AngabenWiedergeoeffnet, AltersentlastungNachDemGeburtsjahr) {
  struct Fall {
    int16_t index;
    float monat;
  } const faelle[] = {{0, 310.0f}, {1942 - 1939, 0.0f}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    Programm p(1999, 7);
    p.Grundlage(1999, 7, 1, 5000);
    Einstellungen(p, [&f](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.Combo3.SetListIndex(f.index);
    });
    EXPECT_EQ(p.lohn->rs.Alter64, 1);
    EXPECT_EQ(p.lohn->rs.GeburtsjahrIndex, f.index);
    EXPECT_EQ(p.lohn->rs.AlterFreiMonat, f.monat);
  }
}

// ---- The holiday compensation of the care insurance -----------------------------------------

// July 2023, 3.000 €, class III, church tax 9 %, no extra rate; care 3,4 %, the employee's half
// 1,7 %, in Saxony 0,5 points more (§ 58 Abs. 3 SGB XI). Niedersachsen with the box unticked
// (a place of work in Saxony): care 3.000 x 2,2 % = 66,00. Wage tax by the official program of
// July 2023: year 36.000; pension part 36.000 x 9,3 % = 3.348; health and care part 36.000 x
// (7 % + 2,2 %) = 3.312; together 6.660 (above the 3.348 + 3.000 of class III); 36.000 - 1.230
// - 36 - 6.660 = 28.074, split 14.037: y = 0,3129, (979,18 y + 1.400) y = 533,93 -> 533, twice
// 1.066, a month 88,83; church tax 9 % = 7,99; payout 3.000 - 88,83 - 7,99 - 219,00 (7,3 %)
// - 279,00 (9,3 %) - 39,00 (1,3 %) - 66,00 = 2.300,18. Saxony with the box ticked pays the
// common half: care 51,00; health and care part 36.000 x 8,7 % = 3.132, together 6.480,
// 28.254, split 14.127: y = 0,3219, 552,13 -> 552, twice 1.104, a month 92,00; church tax
// 8,28; payout 2.311,72.
TEST(AngabenWiedergeoeffnet, Feiertagskompensation) {
  struct Fall {
    const char* name;
    bool osten;
    int16_t land;
    int16_t haken;
    const char *pflege, *steuer, *auszahlung;
  } const faelle[] = {{"Niedersachsen ohne", false, 6, 0, "66,00", "88,83", "2.300,18"},
                      {"Sachsen mit", true, 3, 1, "51,00", "92,00", "2.311,72"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto aufbauen = [&f](Programm& p) {
      p.Grundlage(2023, 7, 3, 3000);
      Einstellungen(p, [&f](dialogs::Op& op) {
        if (f.osten) op.NeueLaender.SetValue(1);
        op.Kombi1.SetListIndex(f.land);
        op.Feiertagskompensation.SetValue(f.haken);
      });
      EXPECT_EQ(p.lohn->rs.FeiertagKomp, f.haken == 1 ? 1 : 2);
      EXPECT_EQ(Wert(p, "PflegeBei"), f.pflege);
      EXPECT_EQ(Wert(p, "Steuern"), f.steuer);
      EXPECT_EQ(Wert(p, "NettoE"), f.auszahlung);
    };
    Pruefen({2023, 7, aufbauen, {2023, 2022}, {2023, 1999}});
  }
}

// Every opening of the settings dialog shows the box as stated: Niedersachsen, July 2023,
// 3.000 €, class I, no extra rate, a parent, the box unticked (a place of work in Saxony): care
// 3.000 x 2,2 % = 66,00. Wage tax by the official program of July 2023 (PVS 1): year 36.000;
// pension part 36.000 x 9,3 % = 3.348; health and care part 36.000 x (7 % + 2,2 %) = 3.312;
// together 6.660; 36.000 - 1.230 - 36 - 6.660 = 28.074, z = 1,2075: (192,59 z + 2.397) z +
// 966,53 = 4.141,71 -> 4.141, a month 345,08. The box read on each opening, after the year
// buttons and after the file's reopening, stays unticked; ticking and unticking it again gives
// the same figures (ticked they would be care 51,00 and wage tax 349,41).
TEST(AngabenWiedergeoeffnet, FeiertagskompensationWieAngegebenInJedemOeffnen) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 7, 1, 3000);
    p.lohn->KVPLUSCmb.SetText("0");
    p.lohn->PVP.SetValue(0);
    Einstellungen(p, [](dialogs::Op& op) {
      op.NeueLaender.SetValue(0);
      op.Kombi1.SetListIndex(6);  // Niedersachsen
      op.Feiertagskompensation.SetValue(0);
    });
  };
  const auto pruefen = [](Programm& p, const std::string& wo) {
    SCOPED_TRACE(wo);
    EXPECT_EQ(Wert(p, "PflegeBei"), "66,00");
    EXPECT_EQ(Wert(p, "Steuern"), "345,08");
    int16_t kasten = -1;
    Einstellungen(p, [&kasten](dialogs::Op& op) { kasten = op.Feiertagskompensation.value(); });
    EXPECT_EQ(kasten, 0);
    EXPECT_EQ(p.lohn->rs.FeiertagKomp, 2);
  };
  support::TempFolder daten;
  const std::string datei = (daten / "feiertag.ein").string();
  {
    Programm p(2023, 7);
    aufbauen(p);
    pruefen(p, "stated");
    pruefen(p, "opened again");
    Jahr(p, 2022);
    Jahr(p, 2023);
    pruefen(p, "after the year buttons");
    // Two clicks to be sure: the statement as it was.
    Einstellungen(p, [](dialogs::Op& op) {
      op.Feiertagskompensation.SetValue(1);
      op.Feiertagskompensation.SetValue(0);
    });
    pruefen(p, "after two clicks");
    p.Speichern(datei);
  }
  for (const Weg weg : kWege) {
    auto q = Geoeffnet(datei, weg, 2023, 7);
    pruefen(*q, Name(weg));
  }
}

// A working old-age pensioner (June 2022, born 1950, the age tick and the old-age pension):
// the reduced health rate of § 243 SGB V, 14,0 %, is what the main window charges (2.500 x
// 7,0 % = 175,00, no extra rate) and what the settings dialog's SV tab shows, on every opening
// and after the file is reopened.
TEST(AngabenWiedergeoeffnet, ArbeitenderAltersrentnerZeigtDenErmaessigtenSatz) {
  const auto pruefen = [](Programm& p, const std::string& wo) {
    SCOPED_TRACE(wo);
    EXPECT_EQ(Wert(p, "KrankBei"), "175,00");
    std::string satz;
    Einstellungen(p, [&satz](dialogs::Op& op) { satz = op.SatzKrank.caption(); });
    EXPECT_EQ(satz, "14");
    EXPECT_EQ(Wert(p, "KrankBei"), "175,00");
  };
  support::TempFolder daten;
  const std::string datei = (daten / "rentner.ein").string();
  {
    Programm p(2022, 6);
    p.Grundlage(2022, 6, 1, 2500);
    p.lohn->KVPLUSCmb.SetText("0");
    Einstellungen(p, [](dialogs::Op& op) {
      op.Jahr64.SetValue(1);
      op.Combo3.SetListIndex(1950 - 1939);
      op.AltersrenteChk.SetValue(1);
    });
    pruefen(p, "stated");
    pruefen(p, "opened again");
    p.Speichern(datei);
  }
  for (const Weg weg : kWege) {
    auto q = Geoeffnet(datei, weg, 2022, 6);
    pruefen(*q, Name(weg));
  }
}

// ---- Statements of the health bar and the care label ------------------------------------

// Short-term employment pays no contribution (§ 8 Abs. 1 Nr. 2 SGB IV, § 7 SGB V): while its
// tick stands health is 0,00 on each side, and the health bar moved to 14,5 % states the rate
// set aside for the untick; the file keeps it (item 30), the reopened profile shows it on the
// bar, and the untick brings it back. June 2005, 3.000 €: 3.000 x 7,25 % = 217,50 (the 0,9 %
// of the employee began in July 2005). June 1993, 6.000 DM: at the ceiling of 5.400 DM, 5.400 x
// 7,25 % = 391,50 DM.
TEST(AngabenWiedergeoeffnet, GesundheitsreglerUnterKurzfristigerBeschaeftigung) {
  struct Fall {
    int jahr;
    int16_t brutto;
    const char* kranken;
  } const faelle[] = {{2005, 3000, "217,50"}, {1993, 6000, "391,50"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    const auto aufbauen = [&f](Programm& p) {
      p.Grundlage(f.jahr, 6, 1, f.brutto);
      Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
      p.lohn->HBildlauf1.Scroll(145);
      EXPECT_EQ(p.lohn->HBildlauf1.value(), 145);
      EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 0.0f);
      EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
    };
    const auto abhaken = [&f](Programm& p) {
      EXPECT_EQ(p.lohn->HBildlauf1.value(), 145);
      EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
      Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(0); });
      EXPECT_EQ(Wert(p, "KrankBei"), f.kranken);
    };
    Pruefen({f.jahr, 6, aufbauen, {f.jahr, 2023}, {f.jahr}, abhaken});
  }
}

// A civil servant (the right press on a table option) has no statutory insurance (§ 6 Abs. 1
// Nr. 2 SGB V, § 5 Abs. 1 Nr. 1 SGB VI, § 27 Abs. 1 Nr. 1 SGB III): up to 2008 the press leaves
// the health bar where it stood (here 14,0 %), and no year up to 2008 charges that shown rate:
// the bar states the rate set aside for the left press. June 2005, 3.000 €, class I: health, pension, unemployment and care 0,00 in 2005, in
// 2006 and back in 2005, in the window and in the reopened profile (the bar's 14,0 % taken as
// stated would charge 2006 3.000 x (7,0 % + 0,9 %) = 237,00).
TEST(AngabenWiedergeoeffnet, BeamterBehaeltBis2008KeinenGesundheitssatz) {
  const auto ohneBeitraege = [](Programm& p) {
    for (const char* panel : {"KrankBei", "RentBei", "ArbeitslosBei", "PflegeBei"}) {
      SCOPED_TRACE(panel);
      EXPECT_EQ(Wert(p, panel), "0,00");
    }
    EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 0.0f);
  };
  const auto aufbauen = [&ohneBeitraege](Programm& p) {
    p.Grundlage(2005, 6, 1, 3000);
    p.lohn->HBildlauf1.Scroll(140);
    EXPECT_EQ(Wert(p, "KrankBei"), "210,00");  // 3.000 x 14,0 % / 2
    p.lohn->VorPausch(0).MouseDown(platform::kRightButton);
    EXPECT_EQ(p.lohn->HBildlauf1.value(), 140);
    ohneBeitraege(p);
  };
  const auto danach = [&ohneBeitraege](Programm& p) {
    for (const int jahr : {2006, 2005}) {
      SCOPED_TRACE(jahr);
      Jahr(p, jahr);
      ohneBeitraege(p);
      // The bar shows the rate a left press gives back, which charges nothing meanwhile.
      EXPECT_EQ(p.lohn->HBildlauf1.value(), 140);
    }
  };
  Pruefen({2005, 6, aufbauen, {2005, 2006, 2023}, {2006}, danach});
}

// The rate a civil servant's bar states up to 2008 is set aside for the left press on a table
// option and comes back with the file (item 30, "KV="): June 2004, 3.000 €, class I, the right
// press, then the bar moved to 15,4 %: health 0,00 (§ 6 Abs. 1 Nr. 2 SGB V), in the window and
// in the reopened profile; the left press gives 15,4 % back: 3.000 x 7,7 % = 231,00.
TEST(AngabenWiedergeoeffnet, BeamtenreglerSatzKommtMitDerDateiZurueck) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2004, 6, 1, 3000);
    p.lohn->HBildlauf1.Scroll(140);
    p.lohn->VorPausch(0).MouseDown(platform::kRightButton);
    p.lohn->HBildlauf1.Scroll(154);
    EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 0.0f);
    EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
  };
  const auto links = [](Programm& p) {
    EXPECT_EQ(p.lohn->HBildlauf1.value(), 154);
    EXPECT_EQ(Wert(p, "KrankBei"), "0,00");
    p.lohn->VorPausch(0).MouseDown(platform::kLeftButton);
    p.lohn->VorPausch(0).Click();
    EXPECT_EQ(p.lohn->rs.BeitrSatzKV, 15.4f);
    EXPECT_EQ(Wert(p, "KrankBei"), "231,00");
  };
  Pruefen({2004, 6, aufbauen, {2004}, {}, links});
}

// The care rate switched off by its label is a statement, kept also by a file saved in a year
// before care insurance (1992-1994), whose care rate 0 is the law's: June 2023, 3.000 €, class
// I, church tax 9 %, no extra rate, a parent: wage tax 350,91 (official program 2023: 36.000 -
// 1.230 - 36 - (3.348 + 3.069) = 28.317, z = 1,2318, 4.211,38 -> 4.211, a month 350,91; the
// Vorsorgepauschale's care part is the statutory one whatever the switch), church tax 31,58,
// health 219,00, pension 279,00, unemployment 39,00, care 0,00: net 2.080,51 (45,75 less than
// that with care). In 1996 care stays 0,00 too.
TEST(AngabenWiedergeoeffnet, PflegeAbgeschaltetVor1995Gespeichert) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2023, 6, 1, 3000);
    p.lohn->KVPLUSCmb.SetText("0");
    p.lohn->PVP.SetValue(0);
    Einstellungen(p, [](dialogs::Op& op) { op.SatzPflege_DblClick(); });
    EXPECT_EQ(Wert(p, "PflegeBei"), "0,00");
    EXPECT_EQ(Wert(p, "NettoE"), "2.080,51");
  };
  const auto danach = [](Programm& p) {
    Jahr(p, 1996);
    EXPECT_EQ(Wert(p, "PflegeBei"), "0,00");
    Jahr(p, 2023);
    EXPECT_EQ(Wert(p, "PflegeBei"), "0,00");
    EXPECT_EQ(Wert(p, "NettoE"), "2.080,51");
  };
  Pruefen({2023, 6, aufbauen, {1994, 1992, 2023}, {2023}, danach});
}

// ---- Statements beside the year's law -----------------------------------------------------

// Statements the year's law must leave as stated when a file is read, saved in one year and
// reopened in another, by every way and over the full profile: the reopened profile gives the
// window's figures in each year and writes the bytes it read. June 2023 (July for the care
// rule of Saxony), 3.000 €, class I, no extra rate, a parent; the figures of 2023 as the window
// shows them before the save (official program of 2023, wage tax 350,91: 36.000 - 1.230 - 36 -
// (3.348 + 3.069) = 28.317, z = 1,2318, 4.211,38 -> 4.211, a month 350,91; health 7,3 % =
// 219,00, pension 9,3 % = 279,00, unemployment 1,3 % = 39,00, care 1,525 % = 45,75):
// - church tax 8 % in Bavaria, where the law has 8 %: 350,91 x 8 % = 28,0728 -> 28,07,
//   payout 3.000 - 350,91 - 28,07 - 219,00 - 279,00 - 39,00 - 45,75 = 2.038,27; in Hamburg,
//   whose rate is 9 % from 2001 (8 % before), 8 % stated stays 8 % in every year (28,07,
//   2.038,27), also saved while 2000 shows 8 % as its own rate (2023 charges 28,07, not
//   350,91 x 9 % = 31,5819 -> 31,58), and 9 % saved while 2000 shows 8 % is 9 % again in 2023
//   (31,58);
// - the chamber levy of Bremen at 0,2 %: 3.000 x 0,2 % = 6,00; at 0,15 %, Bremen's own rate up
//   to 2022 (0,14 % from 2023), saved while 2022 shows it: 3.000 x 0,15 % = 4,50 in 2023, not
//   3.000 x 0,14 % = 4,20; of Saarland at 0,2 % from 500 at most 5: 3.000 x 0,2 % = 6,00, held
//   to 5,00;
// - Saxony, July 2023, the box of the holiday compensation unticked (the holiday kept, § 58
//   Abs. 3 SGB XI: the employee bears 0,5 points more): care 3.000 x (1,7 % + 0,5 %) = 66,00;
//   wage tax by the official program of July 2023 (PVS 1): health and care part 36.000 x
//   (7 % + 2,2 %) = 3.312, 36.000 - 1.230 - 36 - (3.348 + 3.312) = 28.074, z = 1,2075,
//   4.141,71 -> 4.141, a month 345,08;
// - unemployment switched off by its label: 0,00, the wage tax unchanged (the Vorsorgepauschale
//   has no unemployment part since 2010), payout 2.034,76 + 39,00 = 2.073,76; the pension rate
//   switched off likewise: 0,00;
// - a voluntary member above the ceiling (6.000 €) with the premiums typed on the individual
//   scheme and "immer" ticked;
// - care switched off by its label and saved in 1994, before care insurance.
TEST(AngabenWiedergeoeffnet, AngabenNebenDemJahresrecht) {
  struct Fall {
    const char* name;
    int monat;
    int16_t brutto;
    std::function<void(dialogs::Op&)> einstellen;
    std::vector<std::pair<const char*, const char*>> zahlen;  // panel, figure of the window
    float kammer;                                             // the chamber levy of the month
    std::vector<int> speicherjahre, weiter;
  };
  const auto land = [](bool osten, int16_t index) {
    return [osten, index](dialogs::Op& op) {
      op.NeueLaender.SetValue(osten ? 1 : 0);
      op.Kombi1.SetListIndex(index);
    };
  };
  const auto kirche = [land](int16_t index, bool acht) {
    return [land, index, acht](dialogs::Op& op) {
      land(false, index)(op);
      op.Kirchensteuerpflichtig.SetValue(1);
      if (acht) {
        op.Acht.SetValue(true);
      } else {
        op.Neun.SetValue(true);
      }
    };
  };
  const auto kammer = [land](int16_t index, const char* satz, const char* ab, const char* max) {
    return [land, index, satz, ab, max](dialogs::Op& op) {
      land(false, index)(op);
      op.KammBei.SetText(satz);
      if (ab) op.Kammab.SetText(ab);
      if (max) op.Kammmax.SetText(max);
    };
  };
  const Fall faelle[] = {
      {"Bayern 8 %",
       6,
       3000,
       kirche(1, true),
       {{"KirchSteuer", "28,07"}, {"NettoE", "2.038,27"}},
       0,
       {2023, 1999},
       {2001, 2023}},
      {"Hamburg 8 %",
       6,
       3000,
       kirche(4, true),
       {{"KirchSteuer", "28,07"}, {"NettoE", "2.038,27"}},
       0,
       {2023, 2001, 2000},
       {1999, 2023}},
      {"Hamburg 9 %", 6, 3000, kirche(4, false), {{"KirchSteuer", "31,58"}}, 0, {2000}, {2023}},
      {"Bremen Kammer 0,2", 6, 3000, kammer(3, "0,2", nullptr, nullptr), {}, 6.0f, {2023, 2010}, {2005, 2023}},
      {"Bremen Kammer 0,15", 6, 3000, kammer(3, "0,15", nullptr, nullptr), {}, 4.5f, {2022, 2023}, {2023, 2010}},
      {"Saarland Kammer 0,2 ab 500 höchstens 5", 6, 3000, kammer(9, "0,2", "500", "5"), {}, 5.0f, {2023, 2012}, {2023}},
      {"Sachsen ohne Feiertagskompensation",
       7,
       3000,
       [land](dialogs::Op& op) {
         land(true, 3)(op);
         op.Feiertagskompensation.SetValue(0);
       },
       {{"PflegeBei", "66,00"}, {"Steuern", "345,08"}},
       0,
       {2023, 2019},
       {2023}},
      {"Arbeitslosenversicherung abgeschaltet",
       6,
       3000,
       [](dialogs::Op& op) { op.SatzArbeitslos_DblClick(); },
       {{"ArbeitslosBei", "0,00"}, {"Steuern", "350,91"}, {"NettoE", "2.073,76"}},
       0,
       {2023, 2003},
       {1998, 2023}},
      {"Rentenversicherung abgeschaltet",
       6,
       3000,
       [](dialogs::Op& op) { op.SatzRente_DblClick(); },
       {{"RentBei", "0,00"}},
       0,
       {2023, 1995},
       {2023}},
      {"freiwillig versichert, Beiträge getippt",
       6,
       6000,
       [](dialogs::Op& op) {
         op.FreiKrank(0).SetValue(true);
         op.FreiBeitrag.SetText("520");
         op.Erstatt.SetText("260");
         op.FreiPflege.SetText("90");
         op.ErstPflege.SetText("45");
         op.immerDa.SetValue(1);
       },
       {},
       0,
       {2023, 2008},
       {2015, 2023}},
      {"Pflegeversicherung abgeschaltet, gespeichert 1994",
       6,
       3000,
       [](dialogs::Op& op) { op.SatzPflege_DblClick(); },
       {{"PflegeBei", "0,00"}},
       0,
       {1994},
       {1996, 2023}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto aufbauen = [&f](Programm& p) {
      p.Grundlage(2023, static_cast<int16_t>(f.monat), 1, f.brutto);
      p.lohn->KVPLUSCmb.SetText("0");
      p.lohn->PVP.SetValue(0);
      Einstellungen(p, f.einstellen);
      for (const auto& [panel, zahl] : f.zahlen) EXPECT_EQ(Wert(p, panel), zahl) << panel;
      EXPECT_EQ(p.lohn->rs.KammerBeitragMonat, f.kammer);
    };
    Rundreise r{2023, f.monat, aufbauen, f.speicherjahre, f.weiter};
    r.ueberVollem = true;
    Pruefen(r);
  }
}

// ---- A gross typed in the other currency ---------------------------------------------------

// 2001, 4.250,50 DM: through a euro year (4.250,50 / 1,95583 = 2.173,246... = 2.173,25 €) and
// back it is 4.250,50 DM again, not 2.173,25 x 1,95583 = 4.250,5076 = 4.250,51; the file saved
// in the euro year gives it back the same way.
TEST(AngabenWiedergeoeffnet, DMBruttoDurchEinEurojahr) {
  const auto aufbauen = [](Programm& p) {
    p.Grundlage(2001, 6, 1, 4250);
    p.lohn->PfgEingabe.SetValue(50);
    Jahr(p, 2023);
    EXPECT_EQ(Wert(p, "BruttoEinkommen"), "2.173,25");
    Jahr(p, 2001);
    EXPECT_EQ(Wert(p, "BruttoEinkommen"), "4.250,50");
  };
  Pruefen({2001, 6, aufbauen, {2001, 2023}, {2001, 2023, 2001}});
}

// ---- Random profiles ---------------------------------------------------------------------------

// The kinds of statement a random profile may hold, each made as the clerk makes it, with what
// the clerk may do with it after the reopen; another kind is one more row.
using Angabe = std::function<void(Programm&, std::mt19937&)>;
struct Angabenart {
  const char* name;
  Angabe angeben;
  std::function<void(Programm&)> danach = nullptr;
};

int Zufall(std::mt19937& z, int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); }

const std::vector<Angabenart>& Angabenarten() {
  static const std::vector<Angabenart> arten = {
      {"Altersrentner mit Rentenbeitrag",
       [](Programm& p, std::mt19937&) {
         Einstellungen(p, [](dialogs::Op& op) {
           op.Jahr64.SetValue(1);
           op.AltersrenteChk.SetValue(1);
           op.SatzRente_DblClick();
           op.SatzArbeitslos_DblClick();
         });
       }},
      {"Altershaken mit Geburtsjahr",
       [](Programm& p, std::mt19937& z) {
         const int index = Zufall(z, 0, 19);
         Einstellungen(p, [index](dialogs::Op& op) {
           op.Jahr64.SetValue(1);
           op.Combo3.SetListIndex(index);
         });
       }},
      {"kurzfristig",
       [](Programm& p, std::mt19937& z) {
         p.lohn->HBildlauf1.SetValue(static_cast<int16_t>(Zufall(z, 120, 160)));
         p.lohn->KVPLUSCmb.SetText(Zufall(z, 0, 1) == 0 ? "0,9" : "1,6");
         Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
       },
       [](Programm& p) { Einstellungen(p, [](dialogs::Op& op) { op.Kurzfrist.SetValue(0); }); }},
      {"Kammerbeitrag",
       [](Programm& p, std::mt19937& z) {
         const int16_t land = Zufall(z, 0, 1) == 0 ? 3 : 9;
         const std::string satz = "0," + std::to_string(Zufall(z, 0, 3));
         Einstellungen(p, [land, satz](dialogs::Op& op) {
           op.Kombi1.SetListIndex(land);
           op.KammBei.SetText(satz);
           op.Kammab.SetText("500");
           op.Kammmax.SetText("5");
         });
       }},
      {"Feiertagskompensation umgekehrt",
       [](Programm& p, std::mt19937&) {
         Einstellungen(p, [](dialogs::Op& op) {
           op.Feiertagskompensation.SetValue(op.Feiertagskompensation.value() == 1 ? 0 : 1);
         });
       }},
  };
  return arten;
}

// Profiles of random years, classes and gross with random kinds of statement, saved in a
// random year A, reopened in turn by each way and moved to a random year B: the reopened
// profile shows the window's figures in A and B, also after what the clerk does next with the
// statements (the untick of a short-term employment), and its save writes the file it read.
TEST(AngabenWiedergeoeffnet, ZufaelligeProfile) {
  static constexpr int kJahre[] = {1993, 1994, 1995, 1999, 2001, 2002, 2005, 2008, 2009, 2014, 2015, 2019, 2022, 2023};
  std::mt19937 z(20231);
  const auto jahr = [&z]() { return kJahre[Zufall(z, 0, static_cast<int>(std::size(kJahre)) - 1)]; };
  for (int n = 0; n < 24; ++n) {
    const int start = jahr();
    const int a = jahr();
    const int b = jahr();
    const auto klasse = static_cast<int16_t>(Zufall(z, 1, 4));
    const auto brutto = static_cast<int16_t>(Zufall(z, 300, 7000));
    const auto cent = static_cast<int16_t>(Zufall(z, 0, 99));
    std::string name = std::to_string(start) + " Klasse " + std::to_string(klasse) + " " + std::to_string(brutto) +
                       "," + std::to_string(cent) + ", gespeichert " + std::to_string(a) + ", dann " +
                       std::to_string(b);
    std::vector<const Angabenart*> angaben;
    for (const Angabenart& art : Angabenarten()) {
      if (Zufall(z, 0, 2) != 0) continue;
      angaben.push_back(&art);
      name += std::string("; ") + art.name;
    }
    const auto danach = [&angaben](Programm& p) {
      for (const Angabenart* art : angaben) {
        if (art->danach) art->danach(p);
      }
    };
    SCOPED_TRACE(name);
    const unsigned samen = static_cast<unsigned>(z());
    const Weg weg = kWege[n % std::size(kWege)];
    support::TempFolder daten;
    const std::string datei = (daten / "zufall.ein").string();
    Anzeige imJahrA, imJahrB, zuletzt;
    {
      Programm p(start, 6);
      p.Grundlage(start, 6, klasse, brutto);
      p.lohn->PfgEingabe.SetValue(cent);
      std::mt19937 zz(samen);
      for (const Angabenart* art : angaben) art->angeben(p, zz);
      Jahr(p, a);
      imJahrA = Zahlen(*p.lohn);
      p.Speichern(datei);
      Jahr(p, b);
      imJahrB = Zahlen(*p.lohn);
      danach(p);
      zuletzt = Zahlen(*p.lohn);
    }
    auto q = Geoeffnet(datei, weg, start, 6);
    EXPECT_EQ(Unterschiede(imJahrA, Zahlen(*q->lohn)), "") << Name(weg) << ", reopened in " << a;
    // Opened over a profile holding statements of every kind and year (by the file menu or the
    // recent files; the command line opens on a fresh start): what the fresh program gives,
    // figure for figure, member for member and byte for byte.
    {
      Programm ueber(start, 6, weg == Weg::Zuletzt ? "[Dateien]\n1=" + datei : "");
      testing::VollesProfil(ueber);
      ueber.lohn->rs.Geaendert = 0;
      if (weg == Weg::Zuletzt) {
        ueber.lohn->mnuDat_Click(12);
      } else {
        ueber.Oeffnen(datei);
      }
      EXPECT_EQ(Unterschiede(Zahlen(*q->lohn), Zahlen(*ueber.lohn)), "") << "over the full profile";
      EXPECT_EQ(testing::Abweichungen(testing::Zustand(q->lohn->rs), testing::Zustand(ueber.lohn->rs)), "")
          << "over the full profile";
      const std::string darueber = (daten / "darueber.ein").string();
      ueber.Speichern(darueber);
      EXPECT_EQ(support::ReadBytes(darueber), support::ReadBytes(datei)) << "over the full profile, saved again";
    }
    const std::string wieder = (daten / "wieder.ein").string();
    q->Speichern(wieder);
    EXPECT_EQ(support::ReadBytes(wieder), support::ReadBytes(datei)) << "saved again";
    Jahr(*q, b);
    EXPECT_EQ(Unterschiede(imJahrB, Zahlen(*q->lohn)), "") << Name(weg) << ", moved to " << b;
    danach(*q);
    EXPECT_EQ(Unterschiede(zuletzt, Zahlen(*q->lohn)), "") << Name(weg) << ", after the last step";
  }
}

// The statements' text in line 2, item 30 reads back as written; a damaged one is refused with
// its line and item, and nothing of the program changes.
TEST(AngabenWiedergeoeffnet, Zusatzangaben) {
  Zusatzangaben z;
  z.kvSatzMerk = 14.2f;
  z.kvZusatzMerk = 0.9f;
  z.bruttoDMCent = 425050;
  EXPECT_EQ(ZusatzangabenText(z), "KV=14.2;KVZ=.9;DM=4250.5");
  EXPECT_EQ(ZusatzangabenLesen(ZusatzangabenText(z)), z);
  // The care switched off in a year without care insurance.
  z.pflegeAus = true;
  EXPECT_EQ(ZusatzangabenText(z), "KV=14.2;KVZ=.9;PV=0;DM=4250.5");
  EXPECT_EQ(ZusatzangabenLesen(ZusatzangabenText(z)), z);
  // The fills typed church-tax and chamber rates stand against; a state without a chamber
  // fills 0.
  z.kiStSatzFuellung = 9.0f;
  z.kiStPauschalFuellung = 4.5f;
  z.kammerFuellung = 0.0f;
  EXPECT_EQ(ZusatzangabenText(z), "KV=14.2;KVZ=.9;PV=0;DM=4250.5;KiStF=9;KiStPF=4.5;KamF=0");
  EXPECT_EQ(ZusatzangabenLesen(ZusatzangabenText(z)), z);
  for (const char* kaputt : {"KV",    "KV=",        "KV=-1",    "KV=31",           "KV=1;KV=2",    "XY=1",  "KV=1;",
                             ";KV=1", "DM=1;EUR=1", "DM=1.005", "KVZ=9",           "PV=1",         "PV=",   "PV=0;PV=0",
                             "KiStF", "KiStF=",     "KiStF=-1", "KiStF=8;KiStF=9", "KiStPF=100.5", "KamF=x"}) {
    SCOPED_TRACE(kaputt);
    EXPECT_FALSE(ZusatzangabenLesen(kaputt));
  }
  support::TempFolder daten;
  const std::string datei = (daten / "kaputt.ein").string();
  {
    Programm p(2023, 6);
    p.Speichern(datei);
  }
  std::string bytes = support::ReadBytes(datei);
  ProfileRecord r = *ParseProfile(bytes).profil;
  r.ProfilReserveFeld[3] = Variant(std::string("KV=abc"));
  const Profillesung lesung = ParseProfile(WriteProfile(r));
  ASSERT_FALSE(lesung.profil);
  EXPECT_EQ(lesung.fehler, "Zeile 2, Posten 30 (festgehaltene Angaben): Eintrag „KV=abc“: keine Zahl");
}

}  // namespace
}  // namespace tarvex::storage
