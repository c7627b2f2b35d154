#include "core/rechnung/jahresangaben.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

// What the user stated over the year buttons there and back and over the month scroll bar
// through January: the statement stays, the figures of its period come back to the cent.
// Unless a row says otherwise: class I, Nordrhein-Westfalen, church tax 9 %, health 14,6 % with
// an extra rate of 0 (the employee 7,3 %), 2023 health ceiling 4.987,50 a month (59.850 a year),
// pension ceiling 7.300 (West), 4 % of it 292 free of contributions under § 1 SvEV.
namespace tarvex::core {
namespace {

using support::InCent;

constexpr int16_t kBremen = 3, kHamburg = 4, kBadenWuerttemberg = 0;

// The figures a clerk compares: taxes, the employee's contributions, the one-off payment's,
// the payout and the personnel cost, in cents.
struct Zahlen {
  int64_t lst, soli, kist, kv, rv, av, pv, einmalKV, einmalRV, netto, kosten;
};

Zahlen Lesen(const testing::Rechenumgebung& u) {
  const LohnBasis& l = u.lohn;
  return {InCent(l.LStMonat),         InCent(l.SoliMonat),       InCent(l.KiStMonat),    InCent(l.ANBeitragKV),
          InCent(l.ANBeitragRV),      InCent(l.ANBeitragAV),     InCent(l.ANBeitragPV),  InCent(double{l.EinmalKV}),
          InCent(double{l.EinmalRV}), InCent(l.NettoAuszahlung), InCent(u.rs.PersKosten)};
}

void Gleich(const Zahlen& vorher, const Zahlen& nachher) {
  EXPECT_EQ(nachher.lst, vorher.lst) << "wage tax";
  EXPECT_EQ(nachher.soli, vorher.soli) << "surcharge";
  EXPECT_EQ(nachher.kist, vorher.kist) << "church tax";
  EXPECT_EQ(nachher.kv, vorher.kv) << "health";
  EXPECT_EQ(nachher.rv, vorher.rv) << "pension";
  EXPECT_EQ(nachher.av, vorher.av) << "unemployment";
  EXPECT_EQ(nachher.pv, vorher.pv) << "care";
  EXPECT_EQ(nachher.einmalKV, vorher.einmalKV) << "one-off health";
  EXPECT_EQ(nachher.einmalRV, vorher.einmalRV) << "one-off pension";
  EXPECT_EQ(nachher.netto, vorher.netto) << "payout";
  EXPECT_EQ(nachher.kosten, vorher.kosten) << "personnel cost";
}

// Every statement of the rows, by name, as numbers.
std::vector<std::pair<std::string, double>> Angaben(const testing::Rechenumgebung& u) {
  const Rechenstand& rs = u.rs;
  return {
      {"BAVArt", rs.BAVArt},
      {"BAVNurSteuerfrei", rs.BAVNurSteuerfrei},
      {"DVNeuesRecht", rs.DVNeuesRecht},
      {"ZusageAb2005", rs.ZusageAb2005},
      {"DVBeitrag", rs.DVBeitrag},
      {"MiniJobSVArt", rs.MiniJobSVArt},
      {"MiniJobSteuerArt", rs.MiniJobSteuerArt},
      {"KiStSatz", rs.KiStSatz},
      {"KiStPauschalSatz", rs.KiStPauschalSatz},
      {"KammerSatz", rs.KammerSatz},
      {"VWLBetrag", rs.VWLBetrag},
      {"VWLAGAnteil", rs.VWLAGAnteil},
      {"KVSatzVorjahr", rs.KVSatzVorjahr},
      {"BeitrSatzKV", rs.BeitrSatzKV},
      {"BeitrSatzKVZusatz", rs.BeitrSatzKVZusatz},
      {"MaerzKlausel", rs.MaerzKlausel},
      {"SteuerBruttoBisher", rs.SteuerBruttoBisher},
      {"SVBruttoBisherKV", rs.SVBruttoBisherKV},
      {"SVBruttoBisherAV", rs.SVBruttoBisherAV},
      {"SVBruttoBisherRV", rs.SVBruttoBisherRV},
      {"SVTageAnzahl", rs.SVTageAnzahl},
      {"KurzfristAktiv", rs.KurzfristAktiv},
      {"PauschalsteuerSatz", rs.PauschalsteuerSatz},
      {"PrivKVAktiv", rs.PrivKVAktiv},
      {"SVBruttoAbw", rs.SVBruttoAbw},
      {"GeldwVorteil", rs.GeldwVorteil},
      {"SatzU1", rs.SatzU1.IsNumber() ? rs.SatzU1.ToDouble() : 0.0},
      {"VersorgBezug", rs.VersorgBezug},
  };
}

// A step of the clerk's path: a year button (year code) or the month scroll bar (1 to 12).
struct Schritt {
  enum Art { kJahr, kMonat } art;
  int16_t wert;
};
Schritt Jahr(int jahr) { return {Schritt::kJahr, JC(jahr)}; }
Schritt Monat(int monat) { return {Schritt::kMonat, static_cast<int16_t>(monat)}; }

struct Fall {
  const char* name;
  int jahr, monat;
  int16_t brutto;
  std::function<void(testing::Rechenumgebung&)> angaben;
  std::vector<Schritt> weg;  // ends in the period the row starts in
  // The row's figures derived by hand, checked before the path and after it.
  std::function<void(const testing::Rechenumgebung&)> vonHand;
};

// The profile of the row in its period, with the year buttons and the month scroll bar
// connected as the main window connects them; warnings off (no company-pension question).
class JahresangabenTest : public ::testing::Test {
 protected:
  std::unique_ptr<testing::Rechenumgebung> umgebung;

  // A fresh state and window with the profile of the row.
  testing::Rechenumgebung& Profil(int jahr, int monat, int16_t brutto) {
    umgebung = std::make_unique<testing::Rechenumgebung>();
    testing::Rechenumgebung& u = *umgebung;
    const int16_t jc = JC(jahr);
    u.Grundprofil(jc, static_cast<int16_t>(monat), 14.6f);
    u.rs.TitelVorsatz = "Tarvex ";
    u.rs.StartFertig = 1;
    u.rs.WarnungenAus = 1;
    u.lohn.Monatsgeber.onChange = nullptr;
    u.lohn.Option3D1(jc - kErsterJahrCode).onClick = nullptr;
    u.lohn.Option3D1(jc - kErsterJahrCode).SetValue(true);
    u.lohn.Monatsgeber.SetValue(static_cast<int16_t>(monat));
    JahrUndMonatVerbinden(u.k);
    u.Brutto(brutto);
    // The state as the year choice leaves it, before the statements.
    u.lohn.Option3D1(jc - kErsterJahrCode).Click();
    u.rs.KVSatzVorjahr = KVSatzDezemberVorgabe(u.rs);
    return u;
  }

  void Gehen(const Schritt& s) {
    testing::Rechenumgebung& u = *umgebung;
    if (s.art == Schritt::kJahr) {
      u.lohn.Option3D1(s.wert - kErsterJahrCode).Click();
    } else {
      u.lohn.Monatsgeber.SetValue(s.wert);
    }
  }

  void Durchlaufen(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.name);
      testing::Rechenumgebung& u = Profil(f.jahr, f.monat, f.brutto);
      f.angaben(u);
      Neuberechnung(u.k);
      if (f.vonHand) f.vonHand(u);
      const Zahlen vorher = Lesen(u);
      const auto angabenVorher = Angaben(u);
      for (const Schritt& s : f.weg) Gehen(s);
      ASSERT_EQ(u.rs.JahrCode, JC(f.jahr));
      ASSERT_EQ(u.rs.RechenMonat, f.monat);
      const auto angabenNachher = Angaben(u);
      for (size_t i = 0; i < angabenVorher.size(); ++i) {
        EXPECT_EQ(angabenNachher[i].second, angabenVorher[i].second) << angabenVorher[i].first;
      }
      Gleich(vorher, Lesen(u));
      if (f.vonHand) f.vonHand(u);
    }
  }
};

// ---- company pensions ----------------------------------------------------------------------

TEST_F(JahresangabenTest, CompanyPensionVehicleAndLawOverTheYears) {
  const auto fonds = [](int16_t art, float betrag) {
    return [art, betrag](testing::Rechenumgebung& u) {
      u.rs.BAVArt = art;
      u.rs.NettoBeAbzug[1] = -betrag;
    };
  };
  const std::vector<Fall> faelle = {
      // 4.000 less 300 converted into a Pensionsfonds: 300 tax-free (§ 3 Nr. 63 EStG, 8 % of
      // 7.300 = 584 a month) and 292 free of contributions; health (4.000 - 292) x 7,3 % =
      // 3.708 x 7,3 % = 270,684 -> 270,68 (the plain net deduction would give 4.000 x 7,3 % =
      // 292,00); pension (4.000 - 292) x 9,3 % = 344,844 -> 344,84.
      {"Pensionsfonds, year 01 and back",
       2023,
       6,
       4000,
       fonds(4, 300),
       {Jahr(2001), Jahr(2023)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27068);
         EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 34484);
       }},
      {"Pensionsfonds, December, year 01 and back",
       2023,
       12,
       4000,
       fonds(4, 300),
       {Jahr(2001), Jahr(2023)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27068); }},
      {"Pensionskasse, year 98 and back",
       2023,
       6,
       4000,
       fonds(3, 300),
       {Jahr(1998), Jahr(2023)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27068); }},
      // A support fund keeps the whole conversion free of tax, of contributions the 4 % (no
      // employer subsidy): 270,68 again; a working-time account the whole: (4.000 - 300) x
      // 7,3 % = 270,10.
      {"support fund, year 98 and back",
       2023,
       6,
       4000,
       fonds(1, 300),
       {Jahr(1998), Jahr(2023)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27068); }},
      {"working-time account, year 98 and back, January",
       2023,
       6,
       4000,
       fonds(2, 300),
       {Jahr(1998), Monat(1), Jahr(2023), Monat(6)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27010); }},
      // A § 3 Nr. 63 direct insurance of 200 by salary waiver, commitment from 2005: 200 tax-free
      // and free of contributions; health (4.000 - 200) x 7,3 % = 277,40, no flat tax.
      {"direct insurance § 3 Nr. 63, year 04 and back",
       2023,
       6,
       4000,
       [](testing::Rechenumgebung& u) {
         u.rs.DVBeitrag = 200;
         u.rs.DVVerzicht = 1;
         u.rs.DVNeuesRecht = 1;
         u.rs.ZusageAb2005 = 1;
       },
       {Jahr(2004), Jahr(2023)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 27740);
         EXPECT_EQ(u.rs.SteuerfreiDV, 200.0f);
       }},
      // A § 40b direct insurance of an old commitment stays one over 2005.
      {"direct insurance § 40b, year 05 and back",
       2004,
       6,
       3000,
       [](testing::Rechenumgebung& u) {
         u.rs.DVBeitrag = 100;
         u.rs.DVVerzicht = 1;
         u.rs.DVNeuesRecht = 0;
         u.rs.PauschalsteuerSatz = 20;
       },
       {Jahr(2005), Jahr(2004)},
       nullptr},
  };
  Durchlaufen(faelle);
}

// The year without the vehicle computes without it and says so; the year after 2004 finds the
// law chosen for the direct insurance again.
TEST_F(JahresangabenTest, AYearWithoutTheStatementSaysSo) {
  testing::Rechenumgebung* u = &Profil(2023, 6, 4000);
  u->rs.BAVArt = 4;
  u->rs.NettoBeAbzug[1] = -300;
  Neuberechnung(u->k);
  Gehen(Jahr(2001));
  EXPECT_EQ(u->rs.BAVArt, 0);
  EXPECT_EQ(u->lohn.lblStatus.caption(), "Pensionsfonds erst ab 2002: Nettoabzug");
  Gehen(Jahr(1998));
  EXPECT_EQ(u->lohn.lblStatus.caption(), "Pensionsfonds erst ab 2002: Nettoabzug");
  Gehen(Jahr(2003));
  EXPECT_EQ(u->rs.BAVArt, 4);

  u = &Profil(2023, 6, 4000);
  u->rs.DVBeitrag = 200;
  u->rs.DVVerzicht = 1;
  u->rs.DVNeuesRecht = 1;
  Gehen(Jahr(2004));
  EXPECT_EQ(u->rs.DVNeuesRecht, 0);
  EXPECT_EQ(u->rs.SteuerfreiDV, 0.0f);
  EXPECT_EQ(u->lohn.lblStatus.caption(), "DV §3 Nr. 63 erst ab 2005: §40b");
  // The settings dialog of 2004 shows and writes back § 40b: the law chosen stays stated.
  u->rs.DVNeuesRecht = 0;
  // A direct insurance typed after the visit starts under the law chosen.
  Gehen(Jahr(2023));
  EXPECT_EQ(u->rs.DVNeuesRecht, 1);
  u->rs.DVBeitrag = 150;
  Neuberechnung(u->k);
  EXPECT_EQ(u->rs.SteuerfreiDV, 150.0f);
}

// ---- one-off statements ----------------------------------------------------------------------

TEST_F(JahresangabenTest, OneOffStatementsComeBackWithTheirYear) {
  const auto diesjaehrig = [](testing::Rechenumgebung& u) {
    u.rs.EZBetrag = support::Euro(5000);
    u.rs.EZModus = 1;
    u.rs.SVTageAnzahl = 60;
    u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherAV = u.rs.SVBruttoBisherRV = 9900;
    u.rs.SteuerBruttoBisher = 6000;
  };
  const std::vector<Fall> faelle = {
      // January 2023, 1.300 and a payment of 5.000, the clause unticked (an employment begun
      // this year): charged in January on the room 4.987,50 - 1.300 = 3.687,50; health
      // (1.300 + 3.687,50) x 7,3 % = 364,0875 -> 364,09 with the month's 94,90.
      {"untick, year 22 and back",
       2023,
       1,
       1300,
       [](testing::Rechenumgebung& u) {
         u.rs.EZBetrag = support::Euro(5000);
         MaerzklauselVomNutzer(u.rs.EinmalEntscheidung, u.rs, false);
       },
       {Jahr(2022), Jahr(2023)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_EQ(u.rs.MaerzKlausel, 0);
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 36409);
       }},
      // March 2023, 3.000 and 5.000 in "genau", 60 days and 9.900 typed as the year so far:
      // the room (60 + 30) / 360 x 59.850 = 14.962,50 - 9.900 - 3.000 = 2.062,50 cannot take
      // the payment, so it belongs to December 2022 (room 12 x 4.837,50 = 58.050 less 2022's
      // assumed 36.000 takes all of it) at December's 14,6 + 1,3 = 15,9 %: 5.000 x 7,95 % =
      // 397,50; with the month's 3.000 x 7,3 % = 219,00 health 616,50.
      {"typed values this year, month 1 and back",
       2023,
       3,
       3000,
       diesjaehrig,
       {Monat(1), Monat(3)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_NE(u.rs.MaerzKlausel, 0);
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 61650);
       }},
      {"typed values this year, year 22 and back",
       2023,
       3,
       3000,
       diesjaehrig,
       {Jahr(2022), Monat(1), Jahr(2023), Monat(3)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 61650); }},
      // February 2023, 4.500 and 6.000 under the clause with 2022's pay typed as 36.000: room
      // 58.050 - 36.000 = 22.050 takes the 6.000 at 7,95 % = 477,00; the month 4.500 x 7,3 % =
      // 328,50; health 805,50 (2022's automatic 12 x 4.500 = 54.000 would leave 4.050: 321,98,
      // health 650,48).
      {"typed values of last year, year 22 and back",
       2023,
       2,
       4500,
       [](testing::Rechenumgebung& u) {
         u.rs.EZBetrag = support::Euro(6000);
         u.rs.EZModus = 1;
         Neuberechnung(u.k);
         u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherAV = u.rs.SVBruttoBisherRV = 36000;
       },
       {Jahr(2022), Jahr(2023)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_NE(u.rs.MaerzKlausel, 0);
         EXPECT_EQ(u.rs.SVBruttoBisherKV, 36000.0f);
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 80550);
       }},
      // February 2009, 3.500 and 1.200: the room 2 x 3.675 - 7.000 = 350 cannot take it, so it
      // belongs to December 2008: 12 x 3.600 - 12 x 3.500 = 1.200 liable at the typed 13,0 %
      // with the employee's 0,9: 1.200 x 7,4 % = 88,80 (at 14,6 %: 98,40); with the month's
      // 3.500 x (7,3 + 0,9) % = 287,00 health 375,80.
      {"typed previous December's rate, year 08 and back",
       2009,
       2,
       3500,
       [](testing::Rechenumgebung& u) {
         u.rs.EZBetrag = support::Euro(1200);
         u.rs.KVSatzVorjahr = 13.0f;
       },
       {Jahr(2008), Jahr(2009)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_EQ(u.rs.KVSatzVorjahr, 13.0f);
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 37580);
       }},
  };
  Durchlaufen(faelle);
}

// A fill the clerk asks for in January ("genau" chosen again) replaces the values kept for
// the year: March then shows its own automatic values, 2 x 3.000 = 6.000.
TEST_F(JahresangabenTest, AFillAskedForEndsTheKeptValues) {
  testing::Rechenumgebung& u = Profil(2023, 3, 3000);
  u.rs.EZBetrag = support::Euro(5000);
  u.rs.EZModus = 1;
  u.rs.SVTageAnzahl = 60;
  u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherAV = u.rs.SVBruttoBisherRV = 9900;
  Neuberechnung(u.k);
  Gehen(Monat(1));
  u.rs.EinmalEntscheidung.alleFuellen = true;
  Neuberechnung(u.k);
  Gehen(Monat(3));
  EXPECT_EQ(u.rs.MaerzKlausel, 0);
  EXPECT_EQ(u.rs.SVBruttoBisherKV, 6000.0f);
}

// ---- health rate up to 2008 ------------------------------------------------------------------

// 2008 from July, 3.000 at 13,0 % with the employee's 0,9: 3.000 x 7,4 % = 222,00; 2009 from
// July fixes 14,0 % (3.000 x 7,9 % = 237,00), and the 13,0 % of 2008 is back with 2008.
TEST_F(JahresangabenTest, HealthRateUpTo2008ComesBackWithItsYear) {
  const std::vector<Fall> faelle = {
      {"2008, year 09 and back",
       2008,
       7,
       3000,
       [](testing::Rechenumgebung& u) {
         u.lohn.HBildlauf1.SetValue(130);
         u.rs.BeitrSatzKV = 13.0f;
       },
       {Jahr(2009), Jahr(2023), Jahr(2008)},
       [](const testing::Rechenumgebung& u) {
         EXPECT_EQ(u.rs.BeitrSatzKV, 13.0f);
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 22200);
       }},
  };
  Durchlaufen(faelle);
}

// ---- mini-jobs, capital-forming payments, church tax, chamber ---------------------------------

TEST_F(JahresangabenTest, OptionsAndRatesStayOverTheYears) {
  const auto minijob = [](int16_t sv, int16_t steuer) {
    return [sv, steuer](testing::Rechenumgebung& u) {
      u.rs.MiniJobOptionenAn = -1;
      u.rs.MiniJobSVArt = sv;
      u.rs.MiniJobSteuerArt = steuer;
    };
  };
  const std::vector<Fall> faelle = {
      // 500 with regular contributions and the employer's flat 20 % (no 2 % without the flat
      // contributions, § 40a Abs. 2 EStG): 100,00 + 5,5 % = 5,50 + 7 % church = 7,00.
      {"mini-job flat 20 %, year 02 and back", 2023, 6, 500, minijob(2, 2), {Jahr(2002), Jahr(2023)}, nullptr},
      {"mini-job flat 20 %, year 98, January and back",
       2023,
       6,
       500,
       minijob(2, 2),
       {Jahr(1998), Monat(1), Jahr(2023), Monat(6)},
       nullptr},
      // A household job from April 2003: 5 % + 5 % of 500 = 50,00 with the 2 % flat tax 10,00:
      // 500 + 50 + 10 = 560,00 (the levies off).
      {"household job, year 02 and back",
       2023,
       6,
       500,
       minijob(5, 0),
       {Jahr(2002), Jahr(2023)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.rs.PersKosten), 56000); }},
      {"household job, March and back", 2003, 6, 300, minijob(5, 0), {Monat(3), Monat(1), Monat(6)}, nullptr},
      // Free of contributions in 2002, tax-free: the cost is the pay, 300,00 (the flat 22 %
      // would give 366,00).
      {"free of contributions 2002, year 01 and back",
       2002,
       6,
       300,
       minijob(4, 0),
       {Jahr(2001), Jahr(2002)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.rs.PersKosten), 30000); }},
      // 100 capital-forming with an employer part of 40, without conversion: 1998 computes
      // with 78 and 40, 2023 with 100 and 40 again.
      {"capital-forming payments, year 98 and back",
       2023,
       6,
       3000,
       [](testing::Rechenumgebung& u) {
         u.rs.VWLBetrag = 100;
         u.rs.VWLAGAnteil = 40;
         u.rs.VWLAGzuBrutto = 1;
       },
       {Jahr(1998), Jahr(2023)},
       nullptr},
      {"capital-forming payments, year 98 and back with conversion",
       2023,
       6,
       3000,
       [](testing::Rechenumgebung& u) {
         u.lohn.WechselAnpassen = -1;
         u.rs.VWLBetrag = 100;
         u.rs.VWLAGAnteil = 40;
         u.rs.VWLAGzuBrutto = 1;
       },
       {Jahr(1998), Jahr(2023)},
       nullptr},
      // Hamburg with 8 % chosen (the fill is 9 %): church tax 8 % of the wage tax.
      {"Hamburg 8 %",
       2023,
       6,
       4000,
       [](testing::Rechenumgebung& u) {
         u.rs.LandIndex = kHamburg;
         u.rs.KiStSatz = 8;
         u.rs.KiStPauschalSatz = 4;
       },
       {Jahr(2000), Jahr(2023), Jahr(2022), Jahr(2023)},
       nullptr},
      {"Baden-Wuerttemberg flat 8 %",
       2023,
       6,
       500,
       [minijob](testing::Rechenumgebung& u) {
         u.rs.LandIndex = kBadenWuerttemberg;
         u.rs.KiStPauschalSatz = 8;
         minijob(2, 2)(u);
       },
       {Jahr(2004), Jahr(2023)},
       nullptr},
      // Bremen 4.000: 0,15 % typed in 2023 (the fill 0,14 %) is 6,00; 0,14 % typed in 2022
      // (the fill 0,15 %) is 5,60.
      {"Bremen 0,15 typed in 2023",
       2023,
       6,
       4000,
       [](testing::Rechenumgebung& u) {
         u.rs.LandIndex = kBremen;
         u.rs.KammerSatz = 0.15f;
       },
       {Jahr(2022), Jahr(2023)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), 600); }},
      {"Bremen 0,14 typed in 2022",
       2022,
       6,
       4000,
       [](testing::Rechenumgebung& u) {
         u.rs.LandIndex = kBremen;
         u.rs.KammerSatz = 0.14f;
       },
       {Jahr(2023), Jahr(2022)},
       [](const testing::Rechenumgebung& u) { EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), 560); }},
  };
  Durchlaufen(faelle);
}

// Only what the program filled follows the year: Bremen's 0,15 % of 2022 becomes 0,14 % in 2023.
TEST_F(JahresangabenTest, AFilledChamberRateFollowsTheYear) {
  testing::Rechenumgebung& u = Profil(2022, 6, 4000);
  u.rs.LandIndex = kBremen;
  u.rs.KammerSatz = 0.15f;
  Gehen(Jahr(2023));
  EXPECT_EQ(u.rs.KammerSatz, 0.14f);
  Gehen(Jahr(2022));
  EXPECT_EQ(u.rs.KammerSatz, 0.15f);
}

// ---- the rest the clerk states, over the same paths -------------------------------------------

TEST_F(JahresangabenTest, OtherStatementsHeldOverTheSamePaths) {
  const std::vector<Schritt> weg = {Jahr(2001), Jahr(2008), Monat(1), Jahr(2023), Monat(6)};
  const std::vector<Fall> faelle = {
      {"short-term employment", 2023, 6, 995,
       [](testing::Rechenumgebung& u) {
         // As the tick leaves it: every rate off, the health rate kept aside.
         u.rs.KurzfristAktiv = 1;
         u.rs.PauschalsteuerSatz = 25;
         u.rs.SVPflicht = 0;
         u.rs.KVSatzMerk = u.rs.BeitrSatzKV;
         u.rs.BeitrSatzKV = u.rs.BeitrSatzRV = u.rs.BeitrSatzAV = u.rs.BeitrSatzPV = 0;
         u.lohn.HBildlauf1.SetValue(0);
       },
       weg, nullptr},
      {"private insurance", 2023, 6, 6000,
       [](testing::Rechenumgebung& u) {
         u.rs.SVAutoModus = 0;  // the premiums as typed
         u.rs.PrivKVAktiv = 1;
         u.rs.PrivKVBeitrag = 500;
         u.rs.PrivKVZuschuss = 250;
       },
       weg, [](const testing::Rechenumgebung& u) { EXPECT_EQ(u.rs.PrivKVBeitrag, 500.0f); }},
      {"deviating SV gross", 2023, 6, 4000,
       [](testing::Rechenumgebung& u) {
         u.rs.SVBruttoAbw = 3000;
         u.rs.SVBruttoAbwAktiv = 1;
       },
       weg, nullptr},
      {"benefit in kind", 2023, 6, 4000, [](testing::Rechenumgebung& u) { u.rs.GeldwVorteil = 66; }, weg, nullptr},
      {"typed levy", 2023, 6, 4000, [](testing::Rechenumgebung& u) { u.rs.SatzU1 = platform::Variant(2.5); }, weg,
       nullptr},
      {"extra health rate", 2023, 6, 4000, [](testing::Rechenumgebung& u) { u.lohn.KVPLUSCmb.SetText("1,5"); }, weg,
       [](const testing::Rechenumgebung& u) {
         // 4.000 x (7,3 + 0,75) % = 322,00
         EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 32200);
       }},
      {"pension receipts", 2023, 6, 4000,
       [](testing::Rechenumgebung& u) {
         u.rs.VersorgBezug = 1000;
         u.rs.VersorgBeginnIndex = 10;
         u.rs.Alter64 = 1;
       },
       weg, nullptr},
  };
  Durchlaufen(faelle);
}

}  // namespace
}  // namespace tarvex::core
