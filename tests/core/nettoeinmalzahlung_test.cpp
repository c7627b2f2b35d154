// The net one-off search on the full recomputation: the net of a one-off payment is the net
// with it less the net without it, whatever payment the month held before the search (none,
// one typed, one of the automatic mode, or the one an earlier search found). And the euro-net
// search of the DM years, which refuses a month with a payment as the net search in marks does.
// The net one-off search reaches a target to the cent where an amount does.

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/hochrechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

// A month with the year so far typed in the exact mode ("genau"): the taxable pay and the
// contribution pay of every branch so far at `bisher`, `tage` contribution days.
struct Monat {
  const char* name;
  int16_t jahr;
  int16_t monat;
  float kvSatz;
  const char* zusatz;  // the extra rate's box
  int16_t brutto;
  int16_t pfennige;
  float bisher;
  int16_t tage;
  const char* netto;  // the wanted net of the payment, as typed
  int64_t nettoCent;  // the same in cents
};

const Monat kMonate[] = {
    // June 2023, class I, extra rate 1,6 %, 3.000 a month, five months so far.
    {"Juni 2023", 2023, 6, 14.6f, "1,6", 3000, 0, 15000.0f, 150, "1000", 100000},
    // May 2010, class I, 14,9 % with the 0,9 points, 2.500 a month, four months so far.
    {"Mai 2010", 2010, 5, 14.9f, "0", 2500, 0, 10000.0f, 120, "750,50", 75050},
    // November 1993, class I, 3.181,09 DM a month, 74.850 DM and 300 days so far.
    {"November 1993", 1993, 11, 13.4f, "0", 3181, 9, 74850.0f, 300, "1500", 150000},
};

void MonatEinstellen(testing::Rechenumgebung& u, const Monat& m) {
  u.Grundprofil(JC(m.jahr), m.monat, m.kvSatz);
  u.lohn.KVPLUSCmb.SetText(m.zusatz);
  u.rs.KVSonderbeitragBis2014 = m.jahr < 2015 ? 1 : 0;
  u.rs.EZModus = 1;
  u.rs.SteuerBruttoBisher = m.bisher;
  u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherAV = u.rs.SVBruttoBisherRV = m.bisher;
  u.rs.SVTageAnzahl = m.tage;
  u.Brutto(m.brutto, m.pfennige);
  Neuberechnung(u.k);
}

// The payment a net one-off search for `netto` leaves, with nothing asked beyond the amount.
Currency Suchen(testing::Rechenumgebung& u, const char* netto) {
  u.eingaben.answers.push_back(platform::InputAnswer{netto, false});
  mnu_einnett_Click(u.k);
  EXPECT_TRUE(u.meldungen.shown.empty()) << u.meldungen.shown.front().prompt;
  EXPECT_EQ(u.rs.EinmalNettoModus, 0);
  return u.rs.EZBetrag;
}

// The payment entered forward: the net with it less the net without it, in cents; the
// payment is put back afterwards.
int64_t NettoDerZahlung(testing::Rechenumgebung& u) {
  const Currency zahlung = u.rs.EZBetrag;
  Neuberechnung(u.k);
  const int64_t mit = InCent(u.lohn.NettoAuszahlung);
  u.rs.EZBetrag = support::Euro(0);
  Neuberechnung(u.k);
  const int64_t ohne = InCent(u.lohn.NettoAuszahlung);
  u.rs.EZBetrag = zahlung;
  Neuberechnung(u.k);
  return mit - ohne;
}

// Searched without a payment, searched again, searched over a typed bonus: each time the
// same payment, and entered forward it nets the wanted amount. A search measured from the net
// shown would, the second time, replace the payment it measured from and pay its net twice.
//
// June 2023 by hand: 1.846,52 nets 1.000,00, as the only payment.
//   Contributions on it (under every pro-rata ceiling: 15.000 + 3.000 of 6 x 4.987,50):
//   health 8,1 % (7,3 + 0,8) 149,57; pension 9,3 % 171,73; unemployment 1,3 % 24,00; care
//   1,525 % (a parent, before July) 28,16; together 373,46.
//   Wage tax: the year 12 x (15.000 + 3.000) / 6 = 36.000 without it, 37.846,52 with it.
//   Vorsorgepauschale (pension 9,3 %, health 7,8 %, care 1,525 %, rounded up): 3.348 + 2.808
//   + 549 = 6.705 and 3.519,7 + 2.952,0 + 577,2 = 7.048,9 (to the cent either way) -> 7.049.
//   Taxable income (allowances 1.230 + 36 = 1.266): 36.000 - 1.266 - 6.705 = 28.029 and
//   37.846,52 - 1.266 - 7.049 = 29.531 (whole euros).
//   § 32a EStG 2023: (192,59 z + 2.397) z + 966,53 with z = (x - 15.999) / 10.000:
//   z = 1,203 -> 4.128,84 -> 4.128; z = 1,3532 -> 4.562,81 -> 4.562. The payment's tax
//   4.562 - 4.128 = 434,00; church tax 9 % 39,06; no surcharge (the year's tax is far below
//   17.543).
//   1.846,52 - 373,46 - 434,00 - 39,06 = 1.000,00. 1.846,51 and 1.846,53 bear the same
//   deductions (each part and the whole-euro income alike) and net 999,99 and 1.000,01.
TEST(NettoeinmalzahlungTest, ThePaymentsNetIsTheNetWithLessTheNetWithout) {
  for (const Monat& m : kMonate) {
    SCOPED_TRACE(m.name);
    testing::Rechenumgebung u;
    MonatEinstellen(u, m);
    const Currency erste = Suchen(u, m.netto);
    ASSERT_GT(erste, 0);
    EXPECT_EQ(NettoDerZahlung(u), m.nettoCent);
    if (m.jahr == 2023) {
      EXPECT_EQ(erste, support::Euro(1846.52));
    }

    // Once more, with the payment just found in the month.
    EXPECT_EQ(Suchen(u, m.netto), erste);
    EXPECT_EQ(NettoDerZahlung(u), m.nettoCent);

    // Over a bonus typed in the exact mode, which the payment found replaces.
    testing::Rechenumgebung getippt;
    MonatEinstellen(getippt, m);
    getippt.rs.EZBetrag = support::Euro(5000.0);
    Neuberechnung(getippt.k);
    EXPECT_EQ(Suchen(getippt, m.netto), erste);
    EXPECT_EQ(NettoDerZahlung(getippt), m.nettoCent);
  }
}

// In the automatic mode the search takes the year so far from equal monthly pay; a payment
// the automatic mode charged before changes nothing of what it finds.
TEST(NettoeinmalzahlungTest, APaymentOfTheAutomaticModeIsReplacedNotAddedTo) {
  for (const Monat& m : kMonate) {
    SCOPED_TRACE(m.name);
    testing::Rechenumgebung ohne;
    MonatEinstellen(ohne, m);
    ohne.rs.EZModus = 0;
    Neuberechnung(ohne.k);
    const Currency gesucht = Suchen(ohne, m.netto);
    EXPECT_EQ(NettoDerZahlung(ohne), m.nettoCent);

    testing::Rechenumgebung mit;
    MonatEinstellen(mit, m);
    mit.rs.EZModus = 0;
    mit.rs.EZBetrag = support::Euro(5000.0);
    Neuberechnung(mit.k);
    EXPECT_EQ(Suchen(mit, m.netto), gesucht);
    EXPECT_EQ(NettoDerZahlung(mit), m.nettoCent);
    EXPECT_EQ(mit.rs.EZModus, 1);
  }
}

// November 1993, 3.181,09 DM a month, a bonus of 5.000 DM in the exact mode: the euro net is a
// net search on the month's gross, which a payment's tax (taken on the annual wage, in the
// table's steps) would make jump. It refuses as the net search in marks does, before asking,
// and changes nothing.
TEST(NettoeinmalzahlungTest, EuroNetSearchRefusesAMonthWithAPaymentAsTheMarkNetSearchDoes) {
  testing::Rechenumgebung u;
  MonatEinstellen(u, kMonate[2]);
  u.rs.EZBetrag = support::Euro(5000.0);
  Neuberechnung(u.k);
  const Variant netto = u.lohn.NettoAuszahlung;
  u.eingaben.answers.push_back(platform::InputAnswer{"4300,13", false});
  mnuneteur_Click(u.k);
  EXPECT_TRUE(u.eingaben.asked.empty());
  ASSERT_EQ(u.meldungen.shown.size(), 1u);
  EXPECT_EQ(u.meldungen.shown[0].prompt, "Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!");
  EXPECT_EQ(u.meldungen.shown[0].title, "Abbruch");
  EXPECT_EQ(u.meldungen.shown[0].style, platform::msg::kCritical);
  EXPECT_EQ(u.lohn.GeldEingabe.value(), 3181);
  EXPECT_EQ(u.lohn.PfgEingabe.value(), 9);
  EXPECT_EQ(u.rs.EZBetrag, support::Euro(5000.0));
  EXPECT_EQ(u.lohn.NettoAuszahlung, netto);
  EXPECT_EQ(u.lohn.EuroNettoModus, 0);

  // The same in marks.
  u.eingaben.answers.clear();
  mnuVorweg_Click(u.k);
  EXPECT_TRUE(u.eingaben.asked.empty());
  ASSERT_EQ(u.meldungen.shown.size(), 2u);
  EXPECT_EQ(u.meldungen.shown[1].prompt, u.meldungen.shown[0].prompt);

  // Without the payment the euro net is asked for and searched.
  u.rs.EZBetrag = support::Euro(0);
  Neuberechnung(u.k);
  u.eingaben.answers.push_back(platform::InputAnswer{"4300,13", false});
  mnuneteur_Click(u.k);
  ASSERT_EQ(u.eingaben.asked.size(), 1u);
  EXPECT_EQ(u.eingaben.asked[0].title, "Brutto aus Euro-Netto");
}

// July 1992, class IV, church tax, 2.138 DM a month (health 12,1 %), a net one-off payment of
// 200.000,00 DM, which a payment reaches to the Pfennig: the search ends on such a payment, not
// on one a Pfennig off.
TEST(NettoeinmalzahlungTest, AReachableNetIsReachedToThePfennig) {
  testing::Rechenumgebung u;
  u.Grundprofil(JC(1992), 7, 12.1f);
  u.rs.LStKlasse = 4;
  u.Brutto(2138);
  Neuberechnung(u.k);
  u.eingaben.answers.push_back(platform::InputAnswer{"200000", false});
  mnu_einnett_Click(u.k);
  EXPECT_TRUE(u.meldungen.shown.empty());
  EXPECT_EQ(NettoDerZahlung(u), 20000000);
}

}  // namespace
}  // namespace tarvex::core
