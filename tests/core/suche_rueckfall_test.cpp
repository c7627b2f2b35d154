// The gross-up searches where the result falls back a cent as the amount rises. In the
// transition zone each employee's share is a difference of amounts rounded to the cent on their
// own (the total on the reduced base less the employer's share of the pay), so that between
// neighbouring cents of gross one share may shrink by a cent while the pay grows by one: the net
// steps up by two cents and falls back by one, all along the zone. A target the net steps over
// may be met a cent later. Every target some amount meets must be reached, also behind such a
// fall; where none meets it the search ends on the closest result with the message. Each kind is
// checked against every cent of a range around the mini-job limit and the zone's upper limit,
// computed forward.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "suchfeld.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using testing::Abtastung;
using testing::Art;
using testing::Suchfeld;
using testing::ZielPruefen;

struct Monat {
  int jahr;
  int16_t monat;
};

// A month with the mini-job options and the zone on, class I, church tax 9 %, health at the
// year's general rate with the extra rate 1,3 where there is one, the gross `brutto` units;
// with `aufstockung` the mini-job employee tops up the pension contribution; tax class `klasse`.
void Zonenprofil(Suchfeld& f, Monat m, int16_t brutto, bool aufstockung = false, int16_t klasse = 1) {
  testing::Rechenumgebung& u = f.u;
  const float kvSatz = m.jahr >= 2015 ? 14.6f : m.jahr >= 2011 ? 15.5f : m.jahr >= 2009 ? 14.9f : 14.0f;
  u.Grundprofil(JC(m.jahr), m.monat, kvSatz, 9.0f);
  if (m.jahr >= 2015) u.lohn.KVPLUSCmb.SetText("1,3");
  u.rs.MiniJobOptionenAn = -1;
  u.rs.GleitzoneAn = -1;
  u.rs.MiniJobRVAufstockung = aufstockung ? -1 : 0;
  u.rs.LStKlasse = klasse;
  u.Brutto(brutto);
  Neuberechnung(u.k);
}

// The month's mini-job limit and the zone's upper limit, in cents.
struct Zonengrenzen {
  int64_t gering, oben;
};
Zonengrenzen Grenzen(const Rechenstand& rs) {
  return {std::llround(rs.GeringGrenze * 100.0), std::llround(rs.GleitzoneObergrenze * 100.0)};
}

// The months of 2003 to 2023 the mini-job and zone limits held in: June of every year, July
// 2019 (the zone up to 1.300 €) and October 2022 (the mini-job limit 520 €, the zone up to
// 1.600 €).
std::vector<Monat> Monate() {
  std::vector<Monat> monate;
  for (int jahr = 2003; jahr <= 2023; ++jahr) monate.push_back({jahr, 6});
  monate.push_back({2019, 7});
  monate.push_back({2022, 10});
  return monate;
}

// The first amount from `ab` upwards whose result reaches `wert`.
int64_t Erreicht(Suchfeld& f, int64_t ab, int64_t wert) {
  int64_t b = ab;
  while (f.Rechnen(b) < wert) ++b;
  return b;
}

// Every cent from `von` to `bis` computed, and every target from the result at `von` to the
// result at `bis`, `rand` cents inside each, searched: the results rise over the range but for a
// few cents of fall-back, and jump only at the limits inside it, so an amount outside the range
// gives a result below the range's lowest target or above its highest. A target the range meets
// must be reached; the rest end on the closest result with the message.
void JedesZielPruefen(Suchfeld& f, int64_t von, int64_t bis, int64_t rand) {
  SCOPED_TRACE("Betraege " + std::to_string(von) + " bis " + std::to_string(bis));
  Abtastung a;
  a.Bereich(f, von, bis);
  const int64_t unten = a.ergebnis.at(von) + rand;
  const int64_t oben = a.ergebnis.at(bis) - rand;
  ASSERT_LT(unten, oben);
  for (int64_t ziel = unten; ziel <= oben; ++ziel) ZielPruefen(f, a, ziel);
}

// The amounts around the mini-job limit (the last amount below it), where the result drops as
// the zone's contributions begin: from 2 units below it to where the result has come back 4 units
// above the result there.
void AmMinijobende(Suchfeld& f, int64_t gering) {
  const int64_t von = gering - 200;
  JedesZielPruefen(f, von, Erreicht(f, gering + 1, f.Rechnen(von) + 400), 20);
}

// The amounts 2,50 units either side of `mitte`.
void Umkreis(Suchfeld& f, int64_t mitte) { JedesZielPruefen(f, mitte - 250, mitte + 250, 20); }

// July 2022, class I, health 14,6 % + 1,3 %, church tax 9 %: the net 450,05 is met at 510,43
// only, behind 510,42, which steps over it. No wage tax, surcharge or church tax: twelve months'
// pay (6.125,16 at most) lie below the basic allowance of 10.347 alone. The zone's reduced base
// (July 2022: F = 0,7509 between 450 and 1.300; each half-rate share rounded to the cent):
//   BE = 0,7509 x 450 + (1.300 / 850 - 450 / 850 x 0,7509) x (pay - 450)
//      = 337,905 + 1,13187647 x (pay - 450);
// the employee pays twice the half-rate share on BE less the employer's half-rate share on the
// pay (health 7,95 %, pension 9,3 %, unemployment 1,2 %, care 1,525 %):
//   510,41: BE 406,2817 -> 406,28; health 2 x 32,30 - 40,58 = 24,02; pension 2 x 37,78 - 47,47
//           = 28,09; unemployment 2 x 4,88 - 6,12 = 3,64 (6,12492); care 2 x 6,20 - 7,78 = 4,62;
//           net 510,41 - 60,37 = 450,04;
//   510,42: BE 406,2930 -> 406,29; health 24,02; pension 2 x 37,78 - 47,47 = 28,09;
//           unemployment 2 x 4,88 - 6,13 = 3,63 (6,12504); care 4,62; net 510,42 - 60,36 = 450,06;
//   510,43: BE 406,3043 -> 406,30; health 24,02; pension 2 x 37,79 (37,7859) - 47,47 = 28,11;
//           unemployment 3,63; care 4,62; net 510,43 - 60,38 = 450,05.
// The search once halved between 450,04 and 450,06 and ended on 510,41 with the message.
TEST(SucheRueckfallTest, NetJuly2022BehindTheFallBack) {
  Suchfeld f(Art::Netto);
  Zonenprofil(f, {2022, 7}, 1000);
  EXPECT_EQ(f.Rechnen(51041), 45004);
  EXPECT_EQ(f.Rechnen(51042), 45006);
  EXPECT_EQ(f.Rechnen(51043), 45005);
  const LohnBasis& l = f.u.lohn;
  EXPECT_EQ(support::InCent(l.ANBeitragRV), 2811);
  EXPECT_EQ(support::InCent(l.ANBeitragAV), 363);
  const Suchfeld::Ende e = f.Suchen(45005);
  EXPECT_FALSE(e.gemeldet);
  EXPECT_EQ(e.erreicht, 45005);
  EXPECT_EQ(e.betrag, 51043);
}

// The searches over the gross around both limits in the months given.
void UeberDasBrutto(Art art, const std::vector<Monat>& monate, bool aufstockung, int16_t klasse = 1) {
  for (const Monat m : monate) {
    SCOPED_TRACE(std::to_string(m.monat) + "/" + std::to_string(m.jahr));
    Suchfeld f(art);
    Zonenprofil(f, m, 1000, aufstockung, klasse);
    const Zonengrenzen g = Grenzen(f.u.rs);
    AmMinijobende(f, g.gering);
    Umkreis(f, g.oben);
  }
}

TEST(SucheRueckfallTest, NetAtTheMiniJobAndZoneEnds) { UeberDasBrutto(Art::Netto, Monate(), false); }

// Below the mini-job limit the net is the gross less the top-up, each rounded on its own.
TEST(SucheRueckfallTest, NetWithThePensionTopUpAtTheMiniJobAndZoneEnds) { UeberDasBrutto(Art::Netto, Monate(), true); }

// In class VI the wage tax steps from the first euro, so that the taxes move between the
// fall-backs; the zone's years of each formula (2004, 2013, July 2019, October 2022, 2023).
TEST(SucheRueckfallTest, NetInClassVIAtTheMiniJobAndZoneEnds) {
  UeberDasBrutto(Art::Netto, {{2004, 6}, {2013, 6}, {2019, 7}, {2022, 10}, {2023, 6}}, false, 6);
}

// The employer's shares in the zone are rounded on their own too (from October 2022 the rest of
// the contributions on the reduced base), and the flat contributions of the mini-job below it.
TEST(SucheRueckfallTest, PersonnelCostsAtTheMiniJobAndZoneEnds) {
  UeberDasBrutto(Art::Personalkosten, Monate(), false);
}

// The net one-off payment "auto" over payments 2,50 units either side of 200 units, in a month
// whose pay takes the zone's rule with the payment (the rule takes the whole pay while it stays
// within the upper limit): a gross 50 units above the mini-job limit, and one 200 units below
// the zone's upper limit, which the payment crosses. Their net effects lie above 115 €, which up
// to 2005 a net one-off payment is paid as part of the month's pay.
TEST(SucheRueckfallTest, NetOneOffInTheZoneAndAcrossItsEnd) {
  for (const Monat m : Monate()) {
    SCOPED_TRACE(std::to_string(m.monat) + "/" + std::to_string(m.jahr));
    Suchfeld monat(Art::Netto);
    Zonenprofil(monat, m, 1000);
    const Zonengrenzen g = Grenzen(monat.u.rs);
    for (const int64_t brutto : {g.gering + 5000, g.oben - 20000}) {
      Suchfeld f(Art::Einmal);
      Zonenprofil(f, m, static_cast<int16_t>(brutto / 100));
      f.OhneZahlungMerken();
      Umkreis(f, 20000);
    }
  }
}

}  // namespace
}  // namespace tarvex::core
