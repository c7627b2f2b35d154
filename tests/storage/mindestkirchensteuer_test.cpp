// The minimum church tax of a federal state as every way of reaching a state and a year gives
// it: the state chosen on the settings dialog's SV tab, a click on a year button, a profile
// opened (over another one, through the menu, the recent files, the command line) and a new
// profile begun on start settings that name the state. Each gives the state's minimum of the
// year, from one table.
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

// Every state through every year 1992-2023, each year reached by a click on its button (from
// 2023 down to 1992, then up a year at a time, across 2001/2002 and 2008/2009 and 2014/2015);
// there the state is chosen again on the SV tab: the church-tax tab's boxes show the state's
// minimum and the calculation state holds it after "Schließen"; the profile
// saved then gives it back when opened over another profile; and a new profile begun in that
// year on start settings that name the state starts with it.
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

      w.Einstellungen([&](dialogs::Op& op) {
        LandWaehlen(op, l);
        EXPECT_EQ(op.MiniBeKir.text(), Boxtext(Mindestbetrag(l, jahr)));
        EXPECT_EQ(op.MiniKir.text(), Boxtext(Zweitbetrag(l, jahr)));
      });
      Pruefen(w.lohn->rs, l, jahr, "Landwahl, geschlossen");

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

}  // namespace
}  // namespace tarvex::storage
