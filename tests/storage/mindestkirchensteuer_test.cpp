// The minimum church tax of a federal state as every way of reaching a state and a year gives
// it: the state chosen on the settings dialog's SV tab, a click on a year button, a profile
// opened (over another one, through the menu, the recent files, the command line) and a new
// profile begun on start settings that name the state. Each gives the state's minimum of the
// year, from one table, and the state and its minimum stay together however the dialog is left.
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

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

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

struct Land {
  const char* name;
  int16_t neu, index;  // the region (1 = new federal states) and the state within its list
  double dm, euro;     // per month in the DM years (to 2001) and in the euro years
  int bis = kLetztes;  // the last year levied
  bool zweites = false;
};

const Land kLaender[] = {
    {"Berlin (Ost)", 1, 0, 0, 0},
    {"Brandenburg", 1, 1, 0, 0},
    {"Mecklenburg-Vorpommern", 1, 2, 0, 0.30},
    {"Sachsen", 1, 3, 0.60, 0.30},
    {"Sachsen-Anhalt", 1, 4, 0, 0.30},
    {"Thüringen", 1, 5, 0.60, 0.30},
    {"Baden-Württemberg", 0, 0, 0.60, 0.30, 2008},
    {"Bayern", 0, 1, 0, 0},
    {"Berlin (West)", 0, 2, 0, 0},
    {"Bremen", 0, 3, 0, 0},
    {"Hamburg", 0, 4, 0.60, 0.30},
    {"Hessen", 0, 5, 0.30, 0.15},
    {"Niedersachsen", 0, 6, 0.60, 0.30, 2014},
    {"Nordrhein-Westfalen", 0, 7, 0, 0},
    {"Rheinland-Pfalz", 0, 8, 0, 0},
    {"Saarland", 0, 9, 0, 0},
    {"Schleswig-Holstein", 0, 10, 0.60, 0.30, kLetztes, true},
};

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

// A state whose minimum in `jahr` differs from `l`'s: Nordrhein-Westfalen levies none,
// Hamburg one in every year.
const Land& Gegenland(const Land& l, int jahr) {
  const char* name = Mindestbetrag(l, jahr) > 0 ? "Nordrhein-Westfalen" : "Hamburg";
  for (const Land& k : kLaender) {
    if (std::string(k.name) == name) return k;
  }
  return l;
}

// Every state through every year 1992-2023, each year reached by a click on its button (from
// 2023 down to 1992, then up a year at a time, across 2001/2002 and 2008/2009 and 2014/2015);
// there the state is chosen again on the SV tab, after another state with another minimum: in
// one opening with a one-off payment, the calculation state holds the state's minimum at once
// and keeps it when the window's close box ends the opening after a refused close; chosen
// alone, the church-tax tab's boxes show it and "Schließen" keeps it. The profile saved then
// gives it back when opened over another profile, and a new profile begun in that year on
// start settings that name the state starts with it.
TEST(Mindestkirchensteuer, JedesLandJedesJahrAufJedemWegGleich) {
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

// The years where a minimum begins, changes its currency or ends, saved and opened by each
// way a file is opened: the menu, the recent files, the command line.
TEST(Mindestkirchensteuer, GespeichertUndAufJedemWegGeoeffnet) {
  support::TempFolder daten;
  for (const Land& l : kLaender) {
    SCOPED_TRACE(l.name);
    for (const int jahr : {2001, 2002, 2008, 2009, 2014, 2015}) {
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

}  // namespace
}  // namespace tarvex::storage
