// The church-tax rules a federal state sets beyond its rate, as every way of reaching a state
// and a year gives them: the state chosen on the settings dialog's SV tab, a click on a year
// button, a profile opened (over another one, through the menu, the recent files, the command
// line) and a new profile begun on start settings that name the state. Each gives the state's
// minimum church tax and flat church-tax rate of the year, each from one table, and the state
// stays together with them however the dialog is left.
//
// The minimum church tax per month that the states levy where wage tax is withheld (the
// states' church-tax laws and the churches' announcements of their rates; Baden-Württemberg's
// announcements set it up to 2008, Niedersachsen levied it up to 2014; from 2002 the euro
// amount took the DM amount's place):
//   Sachsen, Thüringen                   0,60 DM to 2001, 0,30 € from 2002
//   Mecklenburg-Vorpommern, Sachsen-Anh. none to 2001,    0,30 € from 2002
//   Hamburg, Schleswig-Holstein          0,60 DM to 2001, 0,30 € from 2002
//   Hessen                               0,30 DM to 2001, 0,15 € from 2002
//   Baden-Württemberg                    0,60 DM to 2001, 0,30 € 2002-2008, none from 2009
//   Niedersachsen                        0,60 DM to 2001, 0,30 € 2002-2014, none from 2015
//   Berlin, Brandenburg, Bayern, Bremen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland: none.
// Schleswig-Holstein's amount also stands in the church-tax tab's second box.
//
// The flat church-tax rate, in percent of the flat wage tax, where the employer flat-taxes the
// pay and proves no employee's non-membership (the simplified procedure; the states'
// announcements of their church-tax rates, Hamburg's of 2004 e.g.: "Bei Pauschalierung der
// Lohnsteuer beträgt die Kirchensteuer 4 v. H."):
//   the six eastern states, Berlin (West)                     5 %
//   Niedersachsen                                             6 %
//   Bayern, Bremen, Hessen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland   7 %
//   Hamburg                 4,5 % to 2000,  4 % from 2001
//   Schleswig-Holstein      7 % to 2000,    6 % from 2001
//   Baden-Württemberg       7 % to 2004,  6,5 % 2005-2010,  6 % 2011-2017,  5,5 % from 2018
// The church-tax tab offers the rates as options: "4,5%" (up to 2000) or "4%" (from 2001), then
// "5%" to "9%" in half-per-cent steps.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/gering.hpp"
#include "dialogs/op.hpp"
#include "platform/services/message_service.hpp"
#include "tests/storage/programm.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

namespace t = testing;
using support::InCent;
using t::Programm;

constexpr int kErstes = 1992, kLetztes = 2023;

// The flat church-tax rate from each year on, in percent.
using Pauschalsaetze = std::vector<std::pair<int, float>>;

struct Land {
  const char* name;
  int16_t neu, index;  // the region (1 = new federal states) and the state within its list
  Pauschalsaetze pauschal;
  double dm, euro;     // the minimum per month in the DM years (to 2001) and in the euro years
  int bis = kLetztes;  // the last year the minimum is levied
  bool zweites = false;
};

const Land kLaender[] = {
    {"Berlin (Ost)", 1, 0, {{1992, 5}}, 0, 0},
    {"Brandenburg", 1, 1, {{1992, 5}}, 0, 0},
    {"Mecklenburg-Vorpommern", 1, 2, {{1992, 5}}, 0, 0.30},
    {"Sachsen", 1, 3, {{1992, 5}}, 0.60, 0.30},
    {"Sachsen-Anhalt", 1, 4, {{1992, 5}}, 0, 0.30},
    {"Thüringen", 1, 5, {{1992, 5}}, 0.60, 0.30},
    {"Baden-Württemberg", 0, 0, {{1992, 7}, {2005, 6.5f}, {2011, 6}, {2018, 5.5f}}, 0.60, 0.30, 2008},
    {"Bayern", 0, 1, {{1992, 7}}, 0, 0},
    {"Berlin (West)", 0, 2, {{1992, 5}}, 0, 0},
    {"Bremen", 0, 3, {{1992, 7}}, 0, 0},
    {"Hamburg", 0, 4, {{1992, 4.5f}, {2001, 4}}, 0.60, 0.30},
    {"Hessen", 0, 5, {{1992, 7}}, 0.30, 0.15},
    {"Niedersachsen", 0, 6, {{1992, 6}}, 0.60, 0.30, 2014},
    {"Nordrhein-Westfalen", 0, 7, {{1992, 7}}, 0, 0},
    {"Rheinland-Pfalz", 0, 8, {{1992, 7}}, 0, 0},
    {"Saarland", 0, 9, {{1992, 7}}, 0, 0},
    {"Schleswig-Holstein", 0, 10, {{1992, 7}, {2001, 6}}, 0.60, 0.30, kLetztes, true},
};

const Land& LandNamens(const std::string& name) {
  for (const Land& l : kLaender) {
    if (l.name == name) return l;
  }
  throw std::invalid_argument(name);
}

float Pauschalsatz(const Land& l, int jahr) {
  float satz = 0;
  for (const auto& [ab, s] : l.pauschal) {
    if (ab <= jahr) satz = s;
  }
  return satz;
}

// The caption of the church-tax tab's option for a flat rate: "4%", "4,5%", "6,5%".
std::string Optionstext(float satz) {
  const long zehntel = std::lround(satz * 10);
  return std::to_string(zehntel / 10) + (zehntel % 10 != 0 ? "," + std::to_string(zehntel % 10) : "") + "%";
}

// The caption of the flat church-tax option selected on the church-tax tab ("" where none is).
std::string GewaehlteOption(const dialogs::Op& op) {
  for (int i = op.PauKir.first(); i <= op.PauKir.last(); ++i) {
    if (op.PauKir(i).value()) return op.PauKir(i).caption;
  }
  return "";
}

double Mindestbetrag(const Land& l, int jahr) {
  if (jahr > l.bis) return 0;
  return jahr < 2002 ? l.dm : l.euro;
}

double Zweitbetrag(const Land& l, int jahr) { return l.zweites ? Mindestbetrag(l, jahr) : 0; }

// An amount below 1 as the church-tax tab's boxes write it: "0,30".
std::string Boxtext(double betrag) {
  const long cent = std::lround(betrag * 100);
  return "0," + std::to_string(cent / 10) + std::to_string(cent % 10);
}

// Start settings that name the state, with church tax.
std::string Startland(const Land& l) {
  return "[Starteinstellungen]\nNeuland=" + std::to_string(l.neu) + "\nLand=" + std::to_string(l.index) +
         "\nKirchensteuerpflicht=1";
}

void Pruefen(const core::Rechenstand& rs, const Land& l, int jahr, const char* weg) {
  EXPECT_EQ(rs.JahrCode, core::JC(jahr)) << weg;
  EXPECT_EQ(InCent(rs.KiStMindestBetrag), InCent(Mindestbetrag(l, jahr))) << weg;
  // The second amount as the church-tax tab's box gives it back: a number, or the box's text.
  EXPECT_EQ(InCent(rs.KiStMindest.ToNumber(rs.separators)), InCent(Zweitbetrag(l, jahr))) << weg;
  EXPECT_EQ(rs.KiStPauschalSatz, Pauschalsatz(l, jahr)) << weg;
}

// The state chosen on the SV tab as the clerk chooses it: the region's box, then the list (a
// neighbour first, so that the state's choice runs even where the list shows it already).
void LandWaehlen(dialogs::Op& op, const Land& l) {
  op.SSTab1.SetTab(0);
  op.NeueLaender.SetValue(l.neu);
  const int16_t laender = static_cast<int16_t>(op.Kombi1.items().size());
  op.Kombi1.SetListIndex(static_cast<int16_t>((l.index + 1) % laender));
  op.Kombi1.SetListIndex(l.index);
}

// An opening that chooses Nordrhein-Westfalen, which levies no minimum, with church tax 9 %.
void OhneMindestbetrag(Programm& p) {
  p.Einstellungen([](dialogs::Op& op) {
    op.Kombi1.SetListIndex(7);
    op.SSTab1.SetTab(2);
    op.Kirchensteuerpflichtig.SetValue(1);
    op.Neun.SetValue(true);
  });
  ASSERT_EQ(p.lohn->rs.KiStSatz, 9.0f);
  ASSERT_EQ(p.lohn->rs.KiStMindestBetrag, 0.0f);
}

// How the clerk leaves the settings dialog.
enum class Ende { Schliessen, Fensterkreuz, AbgelehntDannFensterkreuz };
constexpr Ende kEnden[] = {Ende::Schliessen, Ende::Fensterkreuz, Ende::AbgelehntDannFensterkreuz};

const char* Name(Ende e) {
  switch (e) {
    case Ende::Schliessen:
      return "Schließen";
    case Ende::Fensterkreuz:
      return "Schließfeld des Fensters";
    default:
      return "Schließen abgelehnt, dann Schließfeld";
  }
}

// Leaves the dialog as `ende` says. A refused close refuses for the contribution gross so far
// of health and care typed as `zuHoch`, above the health ceiling of the months before the
// month; the window's close box then keeps what the tabs put into the state at once.
void Verlassen(Programm& p, dialogs::Op& op, Ende ende, const char* zuHoch) {
  if (ende == Ende::AbgelehntDannFensterkreuz) {
    op.SSTab1.SetTab(1);
    op.SVBisher.SetText(zuHoch);
    const size_t vorher = p.u.doubles.messages.shown.size();
    op.Befehl1.Click();
    ASSERT_TRUE(op.loaded());
    ASSERT_EQ(p.u.doubles.messages.shown.size(), vorher + 1);
    EXPECT_EQ(p.u.doubles.messages.shown.back().prompt,
              "Bisheriges kumuliertes SV-Brutto der KV/PV bis zum Vormonat darf nicht höher als das " +
                  std::to_string(p.lohn->rs.RechenMonat - 1) +
                  "-fache der Beitragsbemessungsgrenze sein! Bitte korrigieren!");
  }
  if (ende == Ende::Schliessen) {
    op.Befehl1.Click();
    EXPECT_FALSE(op.loaded());
  } else {
    op.Unload(platform::unload::kControlMenu);
  }
}

// A state whose minimum and flat rate in `jahr` both differ from `l`'s: Hamburg levies a
// minimum in every year and at most 4,5 %, Berlin (Ost) no minimum and 5 %,
// Nordrhein-Westfalen no minimum and 7 %.
const Land& Gegenland(const Land& l, int jahr) {
  if (Mindestbetrag(l, jahr) == 0) return LandNamens("Hamburg");
  return LandNamens(Pauschalsatz(l, jahr) == 7 ? "Berlin (Ost)" : "Nordrhein-Westfalen");
}

// Every state through every year 1992-2023, each year reached by a click on its button (from
// 2023 down to 1992, then up a year at a time, across every year where a minimum or a flat rate
// changes); there the state is chosen again on the SV tab, after another state with another
// minimum and flat rate: in one opening with a one-off payment, the calculation state holds the
// state's minimum and flat rate at once and keeps them when the window's close box ends the
// opening after a refused close; chosen alone, the church-tax tab's boxes show the minimum and
// its option the flat rate, and "Schließen" keeps them. The profile saved then gives them back
// when opened over another profile, and a new profile begun in that year on start settings that
// name the state starts with them.
TEST(KirchensteuerDesLandes, JedesLandJedesJahrAufJedemWegGleich) {
  support::TempFolder daten;
  for (const Land& l : kLaender) {
    SCOPED_TRACE(l.name);
    const std::string ini = Startland(l);
    Programm w(kLetztes, 6, ini);  // walks the years
    Programm r(kLetztes, 6, ini);  // reads the saved profiles
    Programm n(kLetztes, 6, ini);  // begins new profiles
    Pruefen(w.lohn->rs, l, kLetztes, "Start");
    for (int jahr = kErstes; jahr <= kLetztes; ++jahr) {
      SCOPED_TRACE(jahr);
      t::Jahr(w, jahr);
      Pruefen(w.lohn->rs, l, jahr, "Jahreswahl");

      // Another state with another minimum, chosen alone; then the state again in one opening
      // with a one-off payment "genau" whose close is refused (a contribution gross so far far
      // above five months at the ceiling) and which the window's close box ends.
      const Land& k = Gegenland(l, jahr);
      w.Einstellungen([&](dialogs::Op& op) { LandWaehlen(op, k); });
      Pruefen(w.lohn->rs, k, jahr, "anderes Land");
      w.Im_Fenster<dialogs::Op>([&] { w.lohn->mnuKirche_Click(); },
                                [&](dialogs::Op& op) {
                                  LandWaehlen(op, l);
                                  Pruefen(w.lohn->rs, l, jahr, "Landwahl mit Einmalzahlung, sofort");
                                  op.SSTab1.SetTab(1);
                                  op.EinMalZahl.SetText("1000");
                                  op.variante(1).SetValue(true);
                                  Verlassen(w, op, Ende::AbgelehntDannFensterkreuz, "9999999");
                                });
      Pruefen(w.lohn->rs, l, jahr, "Landwahl mit Einmalzahlung");

      // The state chosen alone, "Schließen".
      w.Einstellungen([&](dialogs::Op& op) {
        LandWaehlen(op, l);
        EXPECT_EQ(op.MiniBeKir.text(), Boxtext(Mindestbetrag(l, jahr)));
        EXPECT_EQ(op.MiniKir.text(), Boxtext(Zweitbetrag(l, jahr)));
        op.SSTab1.SetTab(2);
        EXPECT_EQ(GewaehlteOption(op), Optionstext(Pauschalsatz(l, jahr)));
      });
      Pruefen(w.lohn->rs, l, jahr, "Landwahl");

      const std::string pfad = (daten / (std::to_string(jahr) + ".ein")).string();
      w.Speichern(pfad);
      r.lohn->rs.Geaendert = 0;
      r.Oeffnen(pfad);
      Pruefen(r.lohn->rs, l, jahr, "geöffnet über ein anderes Profil");

      n.u.doubles.clock.Set(jahr, 6, 15, 9);
      n.lohn->rs.Geaendert = 0;
      n.lohn->mnuDat_Click(0);
      Pruefen(n.lohn->rs, l, jahr, "neues Profil");
    }
  }
}

// The years where a minimum or a flat rate begins, changes or ends, saved and opened by each
// way a file is opened: the menu, the recent files, the command line.
TEST(KirchensteuerDesLandes, GespeichertUndAufJedemWegGeoeffnet) {
  support::TempFolder daten;
  for (const Land& l : kLaender) {
    SCOPED_TRACE(l.name);
    for (const int jahr : {2000, 2001, 2002, 2004, 2005, 2008, 2009, 2010, 2011, 2014, 2015, 2017, 2018}) {
      SCOPED_TRACE(jahr);
      const std::string pfad = (daten / (std::to_string(jahr) + ".ein")).string();
      {
        Programm p(jahr, 6);
        p.Einstellungen([&](dialogs::Op& op) { LandWaehlen(op, l); });
        p.Speichern(pfad);
      }
      for (const t::Weg weg : t::kWege) {
        auto p = t::Geoeffnet(pfad, weg);
        Pruefen(p->lohn->rs, l, jahr, t::Name(weg));
      }
    }
  }
}

// What the clerk types into the minimum's box after choosing the state is the minimum the
// computation takes from the close on, and the next opening shows it; what was typed before a
// state's choice gives way to the state's. 2023, Nordrhein-Westfalen (no minimum) before each
// opening.
TEST(Mindestkirchensteuer, GetipptNachDerLandwahlGilt) {
  struct Fall {
    const char* name;
    const char* vorher;   // typed into the box before the state's choice, or nullptr
    int16_t land;         // the western state chosen
    const char* nachher;  // typed after it, or nullptr
    int cent;             // the minimum the computation takes
    const char* gezeigt;  // the box in the next opening
  } const faelle[] = {
      {"Hamburg, nichts getippt", nullptr, 4, nullptr, 30, "0,3"},
      {"Hamburg, 0 getippt", nullptr, 4, "0", 0, "0"},
      {"Hamburg, 0,50 getippt", nullptr, 4, "0,50", 50, "0,5"},
      {"0,50 getippt, dann Schleswig-Holstein", "0,50", 10, nullptr, 30, "0,3"},
      {"0,50 getippt, dann Bayern", "0,50", 1, nullptr, 0, "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Programm p(2023, 6);
    OhneMindestbetrag(p);
    p.Einstellungen([&](dialogs::Op& op) {
      if (f.vorher) op.MiniBeKir.SetText(f.vorher);
      op.Kombi1.SetListIndex(f.land);
      if (f.nachher) op.MiniBeKir.SetText(f.nachher);
    });
    EXPECT_EQ(InCent(p.lohn->rs.KiStMindestBetrag), f.cent);
    p.Einstellungen([&](dialogs::Op& op) { EXPECT_EQ(op.MiniBeKir.text(), f.gezeigt); });
  }
}

// ---- Hamburg chosen in one opening with a one-off payment -------------------------------

// One opening that chooses Hamburg and types a one-off payment of `zahlung` "genau" (the tab
// fills the values so far), with `tage` contribution days where given, and is left as `ende`
// says. Hamburg's minimum is the state's from the choice on.
void HamburgMitZahlung(Programm& p, const char* zahlung, const char* tage, Ende ende, const char* zuHoch) {
  p.Im_Fenster<dialogs::Op>([&] { p.lohn->mnuKirche_Click(); },
                            [&](dialogs::Op& op) {
                              op.Kombi1.SetListIndex(4);
                              EXPECT_EQ(InCent(p.lohn->rs.KiStMindestBetrag), 30);
                              EXPECT_EQ(p.lohn->rs.KiStPauschalSatz, 4.0f);
                              op.SSTab1.SetTab(1);
                              op.EinMalZahl.SetText(zahlung);
                              op.variante(1).SetValue(true);
                              if (tage) op.SVtage.SetText(tage);
                              Verlassen(p, op, ende, zuHoch);
                            });
}

// November 2008, class I, 700 € a month, church tax 9 % in Nordrhein-Westfalen (no minimum).
// One opening chooses Hamburg and types a one-off payment of 2.390 € "genau"; the tab fills the
// values so far of January to October, 7.000 € of taxable pay. However the dialog is left, the
// state is Hamburg with its minimum 0,30 €, and the wage tax withheld on the payment bears it:
//   The payment's wage tax (official program of 2008: the old Vorsorgepauschale 20 % of J less
//   the pre-deduction 3.068 - 16 % of J, each cut to cents, the new one cut(cut(32 % J) x
//   9,95 %) + cut(11 % J) up to 1.500, the larger rounded up; taxable J - 920 - 36 - VSP;
//   tariff (883,74 y + 1.500) y, y = (x - 7.664) / 10.000):
//     without it J = 7.000 + 2 x 700 = 8.400: old 1.680,00 (below the pre-deduction 1.724),
//     new 267,45 + 924 -> 1.192: 1.680; 8.400 - 956 - 1.680 = 5.764: no tax;
//     with it J = 10.790: old 2.158,00 (pre-deduction 1.341,60, rest 816,40 below 1.334), new
//     343,55 + 1.186,90 -> 1.531: 2.158; 10.790 - 956 - 2.158 = 7.676: y = 0,0012, 1,80 -> 1.
//   The month's own 700 € bear none (the 8.400 above), so the month's wage tax is the 1,00.
//   Church tax 9 % of 1,00 = 0,09, below Hamburg's 0,30 for class I with wage tax withheld:
//   0,30.
// The saved profile gives the same back by every way of opening it, and a trip to 2009 and back
// (Hamburg 0,30 € in either year) too. Leaving by the window's close box once the close was
// refused (the contribution gross so far 40.000 above ten months at the 2008 health ceiling of
// 3.600) left the minimum of Nordrhein-Westfalen beside the state Hamburg before: 0,09.
TEST(Mindestkirchensteuer, HamburgMitEinmalzahlungInEinerOeffnung) {
  support::TempFolder daten;
  for (const Ende ende : kEnden) {
    SCOPED_TRACE(Name(ende));
    Programm p(2008, 11);
    p.Grundlage(2008, 11, 1, 700);
    OhneMindestbetrag(p);
    HamburgMitZahlung(p, "2390", nullptr, ende, "40000");
    const auto pruefen = [](Programm& q, const char* wann) {
      const core::Rechenstand& rs = q.lohn->rs;
      EXPECT_EQ(rs.LandNeu, 0) << wann;
      EXPECT_EQ(rs.LandIndex, 4) << wann;
      EXPECT_EQ(InCent(rs.KiStMindestBetrag), 30) << wann;
      EXPECT_EQ(rs.KiStPauschalSatz, 4.0f) << wann;  // Hamburg's flat rate from 2001
      EXPECT_EQ(rs.SteuerBruttoBisher, 7000.0f) << wann;
      const t::Anzeige a = t::Zahlen(*q.lohn);
      EXPECT_EQ(t::Betrag(a, "Steuern"), "1,00") << wann;
      EXPECT_EQ(t::Betrag(a, "KirchSteuer"), "0,30") << wann;
    };
    pruefen(p, "nach der Öffnung");

    const std::string pfad = (daten / "hamburg.ein").string();
    p.Speichern(pfad);
    for (const t::Weg weg : t::kWege) pruefen(*t::Geoeffnet(pfad, weg), t::Name(weg));
    t::Jahr(p, 2009);
    EXPECT_EQ(InCent(p.lohn->rs.KiStMindestBetrag), 30);
    t::Jahr(p, 2008);
    pruefen(p, "nach 2009 und zurück");
  }
}

// The case as it was met: April 2009, class I, 1.388,62 € after an hourly take-over, a
// tax-card allowance of 808,38 a month, church tax; one opening chooses Hamburg and types a
// payment of 11.144 € "genau" with 90 contribution days and a contribution gross so far of
// 11.144 (above three months at the 2009 health ceiling of 3.675: 11.025, which refuses the
// close). Hamburg's minimum, 0,30 € in the euro years, is the state's at once, whichever way
// the dialog is left, and a new opening's church-tax tab shows it.
TEST(Mindestkirchensteuer, HamburgMitEinmalzahlungUndStundenuebernahme2009) {
  for (const Ende ende : kEnden) {
    SCOPED_TRACE(Name(ende));
    Programm p(2009, 4);
    p.Stunden("100", "12,50", 1, "10");
    p.Grundlage(2009, 4, 1, 1388);
    p.lohn->PfgEingabe.SetValue(62);
    p.u.doubles.inputs.answers.push_back({"808,38", false});
    p.lohn->SonstFreiBetrag_Click();
    OhneMindestbetrag(p);
    HamburgMitZahlung(p, "11144", "90", ende, "11144");
    EXPECT_EQ(p.lohn->rs.LandIndex, 4);
    EXPECT_EQ(InCent(p.lohn->rs.KiStMindestBetrag), 30);
    p.Einstellungen([](dialogs::Op& op) { EXPECT_EQ(op.MiniBeKir.text(), "0,3"); });
  }
}

// ---- The flat rate the clerk chose and the flat rate of the state ----------------------

// The flat church-tax option of `satz` chosen on the church-tax tab, "Schließen".
void PauschalsatzWaehlen(Programm& p, float satz) {
  p.Einstellungen([&](dialogs::Op& op) {
    op.SSTab1.SetTab(2);
    for (int i = op.PauKir.first(); i <= op.PauKir.last(); ++i) {
      if (op.PauKir(i).visible && op.PauKir(i).caption == Optionstext(satz)) op.PauKir(i).SetValue(true);
    }
    ASSERT_EQ(GewaehlteOption(op), Optionstext(satz));
  });
  ASSERT_EQ(p.lohn->rs.KiStPauschalSatz, satz);
}

// A flat rate the clerk chose stays as chosen in every year, also in one whose state's rate
// it happens to be, however the profile is saved and opened; a rate the clerk left as the
// state's follows the state's rate of each year. A new profile begun on start settings that
// name the state in `jahr`, the option of `gewaehlt` chosen where given, the year `gespeichert`
// clicked, the profile saved; opened by each way, it holds the rate saved, and the years of
// `reise` clicked one after the other give their rates.
TEST(PauschaleKirchensteuer, GewaehlterSatzBleibtDerDesLandesFolgtDemJahr) {
  struct Fall {
    const char* land;
    int jahr;
    float gewaehlt;  // 0: none chosen, the state's rate
    int gespeichert;
    std::vector<std::pair<int, float>> reise;  // (year clicked, flat rate then)
  };
  const Fall faelle[] = {
      {"Hamburg", 2000, 0, 2000, {{2001, 4}, {2000, 4.5f}, {2023, 4}}},
      {"Hamburg", 2000, 7, 2000, {{2001, 7}, {2000, 7}, {2023, 7}}},
      // 6 % is Schleswig-Holstein's rate from 2001: chosen in 2000 it is the clerk's.
      {"Schleswig-Holstein", 2000, 6, 2000, {{2001, 6}, {2000, 6}}},
      // 7 % is Schleswig-Holstein's rate of 2000: chosen in 2001 and saved in 2000, where it is
      // the state's rate, it is still the clerk's.
      {"Schleswig-Holstein", 2001, 7, 2000, {{2001, 7}, {2000, 7}, {2023, 7}}},
      {"Schleswig-Holstein", 2023, 0, 2023, {{2000, 7}, {2001, 6}}},
      {"Baden-Württemberg", 2004, 0, 2004, {{2005, 6.5f}, {2010, 6.5f}, {2011, 6}, {2017, 6}, {2018, 5.5f}, {2004, 7}}},
      {"Baden-Württemberg", 2018, 6, 2018, {{2011, 6}, {2004, 6}, {2023, 6}}},
      // 4 % is the lowest option from 2001; the rate stays 4 % in the years up to 2000 too.
      {"Berlin (West)", 2023, 4, 2023, {{2000, 4}, {2023, 4}}},
  };
  support::TempFolder daten;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.land) + " " + std::to_string(f.jahr) + ", gewählt " + std::to_string(f.gewaehlt) +
                 ", gespeichert " + std::to_string(f.gespeichert));
    const Land& l = LandNamens(f.land);
    const std::string pfad = (daten / "pauschal.ein").string();
    float gespeichert = Pauschalsatz(l, f.gespeichert);
    {
      Programm p(f.jahr, 6, Startland(l));
      ASSERT_EQ(p.lohn->rs.KiStPauschalSatz, Pauschalsatz(l, f.jahr));
      if (f.gewaehlt > 0) {
        PauschalsatzWaehlen(p, f.gewaehlt);
        gespeichert = f.gewaehlt;
      }
      t::Jahr(p, f.gespeichert);
      ASSERT_EQ(p.lohn->rs.KiStPauschalSatz, gespeichert);
      p.Speichern(pfad);
    }
    for (const t::Weg weg : t::kWege) {
      SCOPED_TRACE(t::Name(weg));
      auto p = t::Geoeffnet(pfad, weg);
      EXPECT_EQ(p->lohn->rs.LandIndex, l.index);
      EXPECT_EQ(p->lohn->rs.KiStPauschalSatz, gespeichert);
      for (const auto& [jahr, satz] : f.reise) {
        t::Jahr(*p, jahr);
        EXPECT_EQ(p->lohn->rs.KiStPauschalSatz, satz) << jahr;
      }
    }
  }
}

// A mini-job taxed at the flat 20 % by the employer (tax option "Pauschalbesteuerung",
// "Pauschalsteuer 20%" from April 2003), June, 517,35 a month, below the mini-job limit (630 DM
// in 2000, 520 € in 2023), in a new profile begun on start settings that name the state. The
// flat wage tax, its solidarity surcharge (5,5 %) and its church tax at the state's flat rate
// are each cut to cents:
//   20 % of 517,35 = 103,47; surcharge 5,5 % of 103,47 = 5,690 85 -> 5,69.
//   2000 Hamburg 4,5 %: 4,656 15 -> 4,65; 103,47 + 5,69 + 4,65 = 113,81
//   2000 Schleswig-Holstein 7 %: 7,242 9 -> 7,24; 103,47 + 5,69 + 7,24 = 116,40
//   2023 Hamburg 4 %: 4,138 8 -> 4,13; 103,47 + 5,69 + 4,13 = 113,29
//   2023 Schleswig-Holstein 6 %: 6,208 2 -> 6,20; 103,47 + 5,69 + 6,20 = 115,36
// (a new profile took Hamburg's 4,5 % and Schleswig-Holstein's 7 % in every year: 113,81 and
// 116,40 in 2023 as well). Neither state levies a chamber contribution, so the personnel
// costs differ between the two by the church taxes alone: 7,24 - 4,65 = 2,59 in 2000,
// 6,20 - 4,13 = 2,07 in 2023.
TEST(PauschaleKirchensteuer, MiniJobMitPauschsteuerInHamburgUndSchleswigHolstein) {
  struct Fall {
    int jahr;
    const char* land;
    float satz;
    int kircheCent;  // the church tax; with the flat wage tax and the surcharge 103,47 + 5,69 more
  };
  const Fall faelle[] = {
      {2000, "Hamburg", 4.5f, 465},
      {2000, "Schleswig-Holstein", 7, 724},
      {2023, "Hamburg", 4, 413},
      {2023, "Schleswig-Holstein", 6, 620},
  };
  std::map<int, int64_t> kostenHamburg;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.land) + " " + std::to_string(f.jahr));
    Programm p(f.jahr, 6, Startland(LandNamens(f.land)));
    p.Grundlage(f.jahr, 6, 1, 517);
    p.lohn->PfgEingabe.SetValue(35);
    p.u.forms.whileModal = [](platform::Form& fenster) {
      if (auto* op = dynamic_cast<dialogs::Op*>(&fenster)) {
        op->Befehl2.Click();
        op->Befehl1.Click();
      }
      if (auto* g = dynamic_cast<dialogs::gering*>(&fenster)) {
        g->Steuervar(2).SetValue(true);
        g->Befehl1(1).Click();
      }
    };
    p.lohn->mnuKirche_Click();
    p.u.forms.whileModal = nullptr;
    const core::Rechenstand& rs = p.lohn->rs;
    ASSERT_EQ(rs.MiniJobSteuerArt, 2);
    EXPECT_EQ(rs.KiStPauschalSatz, f.satz);
    EXPECT_EQ(InCent(rs.AGPauschalsteuer), 10347 + 569 + f.kircheCent);
    if (std::string(f.land) == "Hamburg") {
      kostenHamburg[f.jahr] = InCent(rs.PersKosten);
    } else {
      EXPECT_EQ(InCent(rs.PersKosten) - kostenHamburg.at(f.jahr), f.jahr == 2000 ? 259 : 207);
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
