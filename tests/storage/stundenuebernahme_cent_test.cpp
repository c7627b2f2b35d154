// The hourly window's take-over pays whole cents: the gross, the tax-free share and the part of
// it liable to contributions come into the profile as paid amounts, so that a trip to the DM
// years and back, a save in any year and every way of opening again give the same figures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/numeric/currency.hpp"
#include "tests/storage/programm.hpp"
#include "tests/storage/volles_profil.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

using platform::Currency;
using testing::Anzeige;
using testing::Betrag;
using testing::Jahr;
using testing::Programm;
using testing::Unterschiede;
using testing::Weg;
using testing::Zahlen;
namespace t = testing;

// What the take-over left in the profile, in the currency of 2023.
struct Uebernommen {
  float steuerfrei;        // SteuerfreiAllg
  float pflichtig;         // StdRechnerSVpflichtig
  double brutto;           // BruttoMonat
  double laufend, sv;      // taxable and SV pay of the month
  const char* lohnsteuer;  // the wage-tax panel
};

void Pruefen(Programm& p, const Uebernommen& u, const std::string& wo) {
  const core::Rechenstand& rs = p.lohn->rs;
  EXPECT_EQ(rs.SteuerfreiAllg, u.steuerfrei) << wo;
  EXPECT_EQ(rs.StdRechnerSVpflichtig, u.pflichtig) << wo;
  EXPECT_EQ(rs.BruttoMonat, Currency::FromDouble(u.brutto)) << wo;
  EXPECT_EQ(rs.LaufEntgelt, Currency::FromDouble(u.laufend)) << wo;
  EXPECT_EQ(p.lohn->SVEntgelt, Currency::FromDouble(u.sv)) << wo;
  EXPECT_EQ(Betrag(Zahlen(*p.lohn), "Steuern"), u.lohnsteuer) << wo;
}

// July 2023, class IV with the factor 0,912 (typed and left), a new profile's insurance (no
// extra health rate, a parent without children under 25: care 1,7 %). Row 1 of the hourly
// window, one column ticked tax-free, "Übernehmen".
struct Fall {
  const char* name;
  const char *stunden, *satz;
  int spalte;  // 1: the 25 % column
  const char* zuschlag;
  Uebernommen u;
};

// Wage tax by § 39b EStG 2023 on the year's pay 12 x the month's taxable pay: the Vorsorgepauschale
// of pension 9,3 % (each part cut to cents) and health and care 7,0 % + 1,7 % = 8,7 % (at least
// 12 %, at most 1.900, with the pension part), rounded up to euros; less 1.230 and 36; the
// tariff of 2023 between 16.000 and 62.809: (192,59 z + 2.397) z + 966,53, z = (x - 15.999) /
// 10.000, whole euros; class IV's factor: Int(tax x 0,912); the month a twelfth, cut to cents.
const Fall kFaelle[] = {
    // 160 h at 15,50 = 2.480, 5 of them at 25 %: 15,50 x 25 % x 5 = 19,375 tax-free (15,50 is
    // below the 25 € of § 1 SvEV: free of contributions too), paid 19,38; the gross 2.499,375
    // paid 2.499,38 (half up): taxable 2.480,00, SV pay 2.480,00.
    // Year 29.760: pension 2.767,68, health and care 2.589,12 (12 % = 3.571,20 > 1.900):
    // max(ceil(4.667,68), ceil(5.356,80)) = 5.357; 29.760 - 1.266 - 5.357 = 23.137, z = 0,7138:
    // 2.775,635 -> 2.775; x 0,912 = 2.530,8 -> 2.530; a month 210,83.
    {"15,50 € die Stunde", "160", "15,50", 1, "5", {19.38f, 0.0f, 2499.38, 2480.00, 2480.00, "210,83"}},
    // 160 h at 30,05 = 4.808, half an hour at 25 %: 30,05 x 25 % x 0,5 = 3,75625 tax-free, paid
    // 3,76; free of contributions only on 25 €: 25 x 25 % x 0,5 = 3,125, paid 3,13; liable
    // 3,76 - 3,13 = 0,63. Gross 4.811,75625, paid 4.811,76: taxable 4.808,00, SV pay 4.808,63.
    // Year 57.696: pension 5.365,728 -> 5.365,72, health and care (below the ceiling of 59.850)
    // 5.019,552 -> 5.019,55: max(ceil(7.265,72), ceil(10.385,27)) = 10.386; 57.696 - 1.266 -
    // 10.386 = 46.044, z = 3,0045: 9.906,83 -> 9.906; x 0,912 = 9.034,272 -> 9.034; a month
    // 752,83.
    {"30,05 € die Stunde", "160", "30,05", 1, "0,5", {3.76f, 0.63f, 4811.76, 4808.00, 4808.63, "752,83"}},
};

void Aufbauen(Programm& p, const Fall& f) {
  p.Grundlage(2023, 7, 4, 0);
  p.lohn->Faktorverf.SetText("0,912");
  p.lohn->Faktorverf_LostFocus();
  p.Stunden(f.stunden, f.satz, f.spalte, f.zuschlag);
}

// The take-over, then trips across 2001/2002 and 2008/2009 (to 1995, to 2001, to 2009 and
// back): every figure stays. A save in 2001 (the amounts in DM) and one in 2023, each opened
// by every way and over another profile, give the same figures back in 2023.
TEST(StundenuebernahmeCent, BleibtUeberJahreUndWiederoeffnen) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    support::TempFolder daten;
    const std::string in2001 = (daten / "in2001.ein").string(), in2023 = (daten / "in2023.ein").string();
    Programm p(2023, 7);
    Aufbauen(p, f);
    Pruefen(p, f.u, "taken over");
    const Anzeige vorher = Zahlen(*p.lohn);
    for (const int ziel : {1995, 2001, 2009}) {
      Jahr(p, ziel);
      if (ziel == 2001) p.Speichern(in2001);
      Jahr(p, 2023);
      const std::string wo = "after " + std::to_string(ziel) + " and back";
      Pruefen(p, f.u, wo);
      EXPECT_EQ(Unterschiede(vorher, Zahlen(*p.lohn)), "") << wo;
    }
    p.Speichern(in2023);
    for (const std::string& datei : {in2001, in2023}) {
      for (const Weg weg : t::kWege) {
        const std::string wo = datei + ", " + t::Name(weg);
        auto q = t::Geoeffnet(datei, weg, 2023, 7);
        Jahr(*q, 2023);
        Pruefen(*q, f.u, wo);
        EXPECT_EQ(Unterschiede(vorher, Zahlen(*q->lohn)), "") << wo;
      }
      // Over a profile that stated much for many years.
      Programm q(2023, 7);
      testing::VollesProfil(q);
      q.lohn->rs.Geaendert = 0;
      q.Oeffnen(datei);
      Jahr(q, 2023);
      Pruefen(q, f.u, datei + ", over another profile");
      EXPECT_EQ(Unterschiede(vorher, Zahlen(*q.lohn)), "") << datei << ", over another profile";
    }
  }
}

}  // namespace
}  // namespace tarvex::storage
