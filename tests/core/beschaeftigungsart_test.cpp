// The kind of employment of the month, decided once on the regular pay (the month's SV pay
// without a one-off payment), the month's law and the clerk's statements, and read by every
// branch: the decision itself by month, pay and statement, and the figures of the cases where a
// branch used to decide it again (the protected employment of October 2022 to 2023 in its tax,
// levies, care and chamber levy; the Saxony split of the zone; short-term employment and the
// mini-job with a one-off payment; the earlier-law box of 2013; the zone's insolvency levy on a
// payment; a small net one-off payment's levies).

#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/minijob_option.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::Euro;
using support::InCent;
using testing::Rechenumgebung;
using Bereich = Beschaeftigungsart::Bereich;
using Pauschalsteuer = Beschaeftigungsart::Pauschalsteuer;

// ---- The decision ---------------------------------------------------------------------------

struct Angaben {
  int16_t jahr, monat;
  bool altRecht = false;
  bool optionenAn = true;
  int16_t steuerArt = 0;
  int16_t svArt = kMiniJobPauschalRVKV;
  bool kurzfristig = false;
  bool zoneAn = true;
};

Beschaeftigungsart Entscheiden(const Angaben& a, double regulaer, double zahlung = 0) {
  Rechenumgebung u;
  u.Grundprofil(a.jahr, a.monat, 14.6f);
  u.rs.GleitAltRecht = a.altRecht ? 1 : 0;
  GeringGrenzeAltRechtAnwenden(u.rs);  // as the year setter does
  u.rs.MiniJobOptionenAn = a.optionenAn ? -1 : 0;
  u.rs.MiniJobSteuerArt = a.steuerArt;
  u.rs.MiniJobSVArt = a.svArt;
  u.rs.KurzfristAktiv = a.kurzfristig ? 1 : 0;
  u.rs.GleitzoneAn = a.zoneAn ? -1 : 0;
  return BeschaeftigungBestimmen(u.rs, Currency::FromDouble(regulaer), Currency::FromDouble(zahlung));
}

// The mini-job limit of the month (450 from 2013, 520 from October 2022; the earlier law keeps
// 400 in 2013 and 2014 and 450 from October 2022 to 2023) decides the range on the regular pay;
// whether the employment is marginal under § 8 SGB IV the law's own limit decides (the
// protected employment of 450,01 to 520 € is marginal, and the employments 2013 kept in the
// zone of 2012 are too). A one-off payment changes the range of neither.
TEST(Beschaeftigungsart, BereichNachRegelmaessigemEntgelt) {
  struct Fall {
    const char* name;
    Angaben a;
    double regulaer, zahlung;
    Bereich bereich;
    bool geringfuegig, miniJobRegeln, miniJobOptionen, zonenverfahren;
  };
  const Angaben okt2022{JC(2022), 10, true};
  const Angaben sep2022{JC(2022), 9, true};
  const Angaben jahr2023{JC(2023), 6, true};
  const Angaben juni2013{JC(2013), 6, true};
  const Fall faelle[] = {
      {"October 2022, protected", okt2022, 480, 0, Bereich::Bestandsschutz, true, false, true, true},
      {"October 2022, protected with 8.000", okt2022, 480, 8000, Bereich::Bestandsschutz, true, false, true, true},
      {"October 2022, 450 a mini-job", okt2022, 450, 120, Bereich::MiniJob, true, true, true, false},
      {"October 2022, 520,01 the zone", okt2022, 520.01, 0, Bereich::Uebergangsbereich, false, false, false, true},
      {"October 2022 without the box, 480", {JC(2022), 10}, 480, 0, Bereich::MiniJob, true, true, true, false},
      // September 2022: no earlier law stands, 480 lies above the limit 450.
      {"September 2022, 480", sep2022, 480, 0, Bereich::Uebergangsbereich, false, false, false, true},
      {"2023, protected 520", jahr2023, 520, 0, Bereich::Bestandsschutz, true, false, true, true},
      // The protected range has the zone's procedure whatever the switch; the mini-job options
      // switched off leave its pension an ordinary employment's.
      {"2023, protected, zone off",
       {JC(2023), 6, true, true, 0, 0, false, false},
       480,
       0,
       Bereich::Bestandsschutz,
       true,
       false,
       true,
       true},
      {"2023, protected, options off",
       {JC(2023), 6, true, false},
       480,
       0,
       Bereich::Bestandsschutz,
       true,
       false,
       false,
       true},
      // 2013 with the box: 400,01 to 450 in the zone of 2012, 800,01 to 850 out of the zone.
      {"June 2013, 380 with the box", juni2013, 380, 0, Bereich::MiniJob, true, true, true, false},
      {"June 2013, 420 with the box", juni2013, 420, 0, Bereich::Uebergangsbereich, true, false, false, true},
      {"June 2013, 760 with the box", juni2013, 760, 49.99, Bereich::Uebergangsbereich, false, false, false, true},
      {"June 2013, 820 with the box", juni2013, 820, 0, Bereich::Allgemein, false, false, false, false},
      {"June 2013, 820 without the box", {JC(2013), 6}, 820, 0, Bereich::Uebergangsbereich, false, false, false, true},
      // The zone began in April 2003.
      {"March 2003, 600", {JC(2003), 3}, 600, 0, Bereich::Allgemein, false, false, false, false},
      {"April 2003, 600", {JC(2003), 4}, 600, 0, Bereich::Uebergangsbereich, false, false, false, true},
      // Short-term employment is marginal whatever its pay and takes neither mini-job rules nor
      // the zone.
      {"2023, short-term 3.000",
       {JC(2023), 6, false, true, 0, 0, true},
       3000,
       0,
       Bereich::Allgemein,
       true,
       false,
       false,
       false},
      {"2023, short-term 480",
       {JC(2023), 6, false, true, 0, 0, true},
       480,
       0,
       Bereich::MiniJob,
       true,
       false,
       false,
       false},
      {"2023, short-term 1.000",
       {JC(2023), 6, false, true, 0, 0, true},
       1000,
       0,
       Bereich::Uebergangsbereich,
       true,
       false,
       false,
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Beschaeftigungsart b = Entscheiden(f.a, f.regulaer, f.zahlung);
    EXPECT_EQ(b.bereich, f.bereich);
    EXPECT_EQ(b.regulaer, Currency::FromDouble(f.regulaer));
    EXPECT_EQ(b.geringfuegig, f.geringfuegig);
    EXPECT_EQ(b.miniJobRegeln, f.miniJobRegeln);
    EXPECT_EQ(b.miniJobOptionen, f.miniJobOptionen);
    EXPECT_EQ(b.zonenverfahren, f.zonenverfahren);
  }
}

// The upper limit the whole pay with a payment is measured against: the month's (850 in 2013
// whatever the box), 800 for the zone of 2012 the box keeps; the protected employment has none.
// A pay equal to the limit stays inside.
TEST(Beschaeftigungsart, ZahlungUeberDerObergrenze) {
  struct Fall {
    const char* name;
    Angaben a;
    double regulaer, zahlung;
    bool grenzen2012;
    double obergrenze;
    bool darueber;
  };
  const Angaben juni2013{JC(2013), 6, true};
  const Fall faelle[] = {
      {"2013, 760 + 49,99 = 809,99", juni2013, 760, 49.99, false, 850, false},
      {"2013, 760 + 90 = 850", juni2013, 760, 90, false, 850, false},
      {"2013, 760 + 90,01", juni2013, 760, 90.01, false, 850, true},
      {"2013, 420 + 380 = 800", juni2013, 420, 380, true, 800, false},
      {"2013, 420 + 380,01", juni2013, 420, 380.01, true, 800, true},
      {"2013 without the box, 420 + 400", {JC(2013), 6}, 420, 400, false, 850, false},
      {"2023, 1.500 + 500 = 2.000", {JC(2023), 6}, 1500, 500, false, 2000, false},
      {"2023, 1.500 + 500,01", {JC(2023), 6}, 1500, 500.01, false, 2000, true},
      {"2023, protected 480 + 20.000", {JC(2023), 6, true}, 480, 20000, false, 2000, false},
      // The zone switched off takes the general rules anyway: nothing to go above.
      {"2023, zone off, 1.500 + 600", {JC(2023), 6, false, true, 0, 0, false, false}, 1500, 600, false, 2000, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Beschaeftigungsart b = Entscheiden(f.a, f.regulaer, f.zahlung);
    EXPECT_EQ(b.grenzen2012, f.grenzen2012);
    EXPECT_EQ(b.obergrenze, Currency::FromDouble(f.obergrenze));
    EXPECT_EQ(b.zahlungUeberObergrenze, f.darueber);
    EXPECT_EQ(b.ZoneAngewandt(), b.zonenverfahren && !f.darueber);
  }
}

// Which tax the marginal employment bears: the mini-job options' tax option for a mini-job and
// for the protected employment (2 % from April 2003 with tax option 0, tax-free before; 20 % with
// option 2; the tax card with option 1), short-term employment's 25 %; none of them leaves the
// employee a wage tax but the tax card.
TEST(Beschaeftigungsart, SteuerDerGeringfuegigenBeschaeftigung) {
  struct Fall {
    const char* name;
    Angaben a;
    double regulaer;
    bool ohneLohnsteuer;
    Pauschalsteuer pauschal;
  };
  const Fall faelle[] = {
      {"October 2022, protected, 2 %", {JC(2022), 10, true, true, 0}, 480, true, Pauschalsteuer::ZweiProzent},
      {"October 2022, protected, 20 %", {JC(2022), 10, true, true, 2}, 480, true, Pauschalsteuer::MiniJob},
      {"October 2022, protected, tax card", {JC(2022), 10, true, true, 1}, 480, false, Pauschalsteuer::Keine},
      {"October 2022, protected, options off", {JC(2022), 10, true, false, 0}, 480, false, Pauschalsteuer::Keine},
      {"October 2022, the zone above 520", {JC(2022), 10, true, true, 0}, 520.01, false, Pauschalsteuer::Keine},
      {"2010, mini-job, 2 %", {JC(2010), 6, false, true, 0}, 400, true, Pauschalsteuer::ZweiProzent},
      {"March 2003, mini-job, tax-free", {JC(2003), 3, false, true, 0}, 325, true, Pauschalsteuer::Keine},
      {"2023, short-term", {JC(2023), 6, false, true, 1, 0, true}, 3000, true, Pauschalsteuer::Kurzfristig},
      // The household's mini-job owes no insolvency levy; its tax as chosen.
      {"2023, household", {JC(2023), 6, false, true, 0, kMiniJobHaushalt}, 400, true, Pauschalsteuer::ZweiProzent},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Beschaeftigungsart b = Entscheiden(f.a, f.regulaer);
    EXPECT_EQ(b.ohneLohnsteuer, f.ohneLohnsteuer);
    EXPECT_EQ(b.pauschalsteuer, f.pauschal);
    EXPECT_EQ(b.haushalt, f.a.svArt == kMiniJobHaushalt);
  }
}

// ---- The figures ----------------------------------------------------------------------------

// The protected employment: the mini-job options on with the option and tax chosen, the zone
// on, the box ticked, as the mini-job window leaves them; the limit lowered as the year setter
// lowers it. A parent (no childless surcharge), West (Nordrhein-Westfalen).
struct Geschuetzt : Rechenumgebung {
  Geschuetzt(int16_t jahr, int16_t monat, const char* zusatz, int16_t svArt = kMiniJobPauschalRVKV) {
    Grundprofil(jahr, monat, 14.6f);
    lohn.KVPLUSCmb.SetText(zusatz);
    rs.PVKinderlosZuschlag = 0;
    rs.MiniJobOptionenAn = -1;
    rs.MiniJobSVArt = svArt;
    rs.MiniJobSteuerArt = 0;
    rs.MiniJobRVAufstockung = 0;
    rs.GleitzoneAn = -1;
    rs.GleitAltRecht = 1;
    GeringGrenzeAltRechtAnwenden(rs);
  }
  void Rechnen(int16_t euro, int16_t cent = 0) {
    Brutto(euro, cent);
    Neuberechnung(k);
  }
};

// October 2022, class V, extra rate 1,3, 480 €, flat rates and the 2 % flat tax: the employment
// is marginal (§ 8 Abs. 1 Nr. 1 SGB IV, 520 €) and the employer pays the flat pension
// contribution (§ 168 Abs. 1 Nr. 1b SGB VI), so § 40a Abs. 2 EStG allows the 2 % flat tax: 480 ×
// 2 % = 9,60 by the employer, no wage tax on the card.
//   Reduced base (§ 134 SGB IV, factor 0,7509, bounds 450 and 1300): 0,7509 × 450 + (1300 / 850
//   − 450 / 850 × 0,7509) × 30 = 337,905 + 33,956294 = 371,861294 -> 371,86. The employee pays
//   the total on it less the employer's half on the pay: health (14,6 + 1,3) 2 × 29,56
//   (29,562870) − 38,16 = 20,96; unemployment 2,4 %: 2 × 4,46 (4,46232) − 5,76 = 3,16; care
//   3,05 %: 2 × 5,67 (5,670865) − 7,32 = 4,02; pension nothing (no top-up), the employer 15 % =
//   72,00. Net 480 − 20,96 − 3,16 − 4,02 = 451,86.
//   Levies on the pay the pension is assessed on (§ 7 Abs. 2 AAG, § 358 Abs. 2 SGB III), the
//   mini-job's 480 itself: U1 2 % 9,60, U2 0,5 % 2,40, insolvency 0,09 % 0,432 -> 0,43.
TEST(Beschaeftigungsart, GeschuetztePauschalsteuerUndUmlagen) {
  Geschuetzt u(JC(2022), 10, "1,3");
  u.rs.LStKlasse = 5;
  u.rs.SatzU1 = "2";
  u.rs.SatzU2 = "0,5";
  u.rs.InsoUmlageWeg = 0;
  u.Rechnen(480);
  ASSERT_TRUE(u.lohn.Beschaeftigung.Bestandsschutz());
  EXPECT_EQ(InCent(u.lohn.LStMonat), 0);
  EXPECT_EQ(InCent(u.lohn.KiStMonat), 0);
  EXPECT_EQ(InCent(u.lohn.SoliMonat), 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 2096);
  EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 0);
  EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 316);
  EXPECT_EQ(InCent(u.lohn.ANBeitragPV), 402);
  EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), 45186);
  EXPECT_EQ(InCent(u.rs.AGPauschalsteuer), 960);
  EXPECT_EQ(InCent(u.rs.AGAnteilRV), 7200);
  EXPECT_EQ(InCent(u.lohn.U1Monat), 960);
  EXPECT_EQ(InCent(u.lohn.U2Monat), 240);
  EXPECT_EQ(InCent(u.lohn.U3Monat), 43);
}

// July 2023, extra rate 1,6, a parent, 480 €, children under 25: § 55 Abs. 3 SGB XI takes 0,25
// points per child from the second to the fifth off the employee's share, on the base that
// bears the childless surcharge, the reduced base. Factor 0,7417: 333,765 + (1300 / 850 − 450 /
// 850 × 0,7417) × 30 = 333,765 + 34,102412 = 367,867 -> 367,87. Care 3,4 %: 2 × 6,25 (6,253790)
// − 8,16 = 4,34; one child less 367,87 × 0,25 % = 0,919675 -> 0,92: 3,42; three (the list's
// index 4, five children) 367,87 × 0,75 % = 2,759025 -> 2,76: 1,58. Health 16,2 %: 2 × 29,80
// (29,79747) − 38,88 = 20,72; unemployment 2,6 %: 2 × 4,78 (4,78231) − 6,24 = 3,32. Net 480 −
// 20,72 − 3,32 − care.
TEST(Beschaeftigungsart, GeschuetzterKinderabschlag) {
  struct Fall {
    int16_t kinder;  // children under 25 as the list states them
    int64_t pflege, netto;
  };
  for (const Fall& f : {Fall{0, 434, 45162}, Fall{2, 342, 45254}, Fall{4, 158, 45438}}) {
    SCOPED_TRACE(f.kinder);
    Geschuetzt u(JC(2023), 7, "1,6");
    u.Brutto(480);
    PflegeKinderUebernehmen(u.k, f.kinder);
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 2072);
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 332);
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), f.pflege);
    EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), f.netto);
    // The employer's care is his half on the pay, children or not: 480 × 1,7 % = 8,16.
    EXPECT_EQ(InCent(u.rs.AGAnteilPV), 816);
  }
}

// June 2023, Hessen with the Saxony split stated on the SV tab, extra rate 1,3, 1.260,37 € in the
// zone: § 58 Abs. 3 SGB XI with the stated split. Factor 0,6922, bounds 520 and 2000: the
// reduced base 359,944 + (2000 − 359,944) / 1480 × 740,37 = 1.180,382 -> 1.180,38, the total
// care 2 × 18,00 (18,000795) = 36,00; the employee's own base 2000 / 1480 × 740,37 = 1.000,50 at
// 1,525 + 0,5 = 2,025 %: 20,260125 -> 20,26; the employer the rest 15,74.
TEST(Beschaeftigungsart, SachsenregelImUebergangsbereichNachDerAngabe) {
  Rechenumgebung u;
  u.Grundprofil(JC(2023), 6, 14.6f);
  u.lohn.KVPLUSCmb.SetText("1,3");
  u.rs.PVKinderlosZuschlag = 0;
  u.rs.GleitzoneAn = -1;
  u.rs.LandNeu = 0;
  u.rs.LandIndex = 5;  // Hessen
  u.rs.FeiertagKomp = 2;
  u.Brutto(1260, 37);
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.ANBeitragPV), 2026);
  EXPECT_EQ(InCent(u.rs.AGAnteilPV), 1574);
}

// Saarland, October 2022, the protected 480 € with a one-off payment: whether an employment is
// marginal is judged on the regular pay, and Saarland's chamber levies nothing on a marginal
// employment; the same pay of 520,01 (the zone, not marginal) with 79,99 owes 600 × 0,15 % = 0,90.
TEST(Beschaeftigungsart, SaarlandsKammerNachDemRegelmaessigenEntgelt) {
  struct Fall {
    int16_t euro, cent;
    double zahlung;
    int64_t kammer;
  };
  for (const Fall& f : {Fall{480, 0, 0, 0}, Fall{480, 0, 120, 0}, Fall{480, 0, 920, 0}, Fall{520, 1, 79.99, 90}}) {
    SCOPED_TRACE(std::to_string(f.euro) + " + " + std::to_string(f.zahlung));
    Geschuetzt u(JC(2022), 10, "1,3");
    u.rs.LandIndex = 9;  // Saarland
    u.rs.KammerSatz = 0.15f;
    u.rs.EZBetrag = Currency::FromDouble(f.zahlung);
    u.Rechnen(f.euro, f.cent);
    EXPECT_EQ(InCent(u.rs.KammerBeitragMonat), f.kammer);
  }
}

// A one-off payment is liable within the year's room (§ 23a Abs. 3 SGB IV), in the protected
// employment and a mini-job as in any month. October 2022, no extra rate, "auto": the year so
// far 9 × the pay; health's room 10 × 4.837,50 − 10 × 480 = 43.575, pension's 10 × 7.050 − 10 ×
// 480 = 65.700, so the whole 8.000 is liable.
//   Protected 480 + 8.000 with the top-up: the whole pay 8.480 lies above the protected zone's
//   bound 1300 and is its own base: health 8.480 × 7,3 % = 619,04, care 8.480 × 1,525 % =
//   129,32, unemployment 8.480 × 1,2 % = 101,76, the employer's pension 8.480 × 15 % = 1.272,00,
//   the employee's top-up 8.480 × (18,6 − 15) % = 305,28; net 8.480 − 1.155,40 = 7.324,60.
//   A mini-job of 520 + 8.000: the employer's flat health 13 % × 8.520 = 1.107,60 and pension
//   15 % × 8.520 = 1.278,00 (the month's ceiling gave 628,88 and 1.057,50).
TEST(Beschaeftigungsart, EinmalzahlungImJahresraum) {
  {
    Geschuetzt u(JC(2022), 10, "0");
    u.rs.MiniJobRVAufstockung = -1;
    u.rs.EZBetrag = Euro(8000);
    u.Rechnen(480);
    EXPECT_EQ(InCent(u.lohn.ANBeitragKV), 61904);
    EXPECT_EQ(InCent(u.lohn.ANBeitragPV), 12932);
    EXPECT_EQ(InCent(u.lohn.ANBeitragAV), 10176);
    EXPECT_EQ(InCent(u.lohn.ANBeitragRV), 30528);
    EXPECT_EQ(InCent(u.rs.AGAnteilRV), 127200);
    EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), 732460);
  }
  {
    Geschuetzt u(JC(2022), 10, "0");
    u.rs.GleitAltRecht = 0;
    u.rs.GeringGrenze = GeringGrenzeDesGesetzes(u.rs);
    u.rs.EZBetrag = Euro(8000);
    u.Rechnen(520);
    ASSERT_TRUE(u.lohn.Beschaeftigung.miniJobRegeln);
    EXPECT_EQ(InCent(u.rs.AGAnteilKV), 110760);
    EXPECT_EQ(InCent(u.rs.AGAnteilRV), 127800);
  }
}

// June 2013, 760 € with the earlier-law box and a payment of 49,99 ("auto"): 760 lies in the zone
// of 2013 whatever the box (the box keeps 400,01 to 450 € in the zone of 2012 and 800,01 to 850 €
// out of the zone), and so does the whole pay 809,99, as without the box. Factor 0,7605, bounds
// 450 and 850: 342,225 + (850 / 400 − 450 / 400 × 0,7605) × 359,99 = 342,225 + 1,2694375 ×
// 359,99 = 342,225 + 456,984806 = 799,209806 -> 799,21. Health 14,6 % shared and the 0,9 points
// alone: 2 × 58,34 (58,34233) − 59,13 (59,12927) + 7,19 (7,19289) = 64,74; pension 18,9 %: 2 ×
// 75,53 (75,525345) − 76,54 (76,544055) = 74,52; unemployment 3 %: 2 × 11,99 (11,98815) − 12,15
// (12,14985) = 11,83; care 2,05 %: 2 × 8,19 (8,191903) − 8,30 (8,302398) = 8,08. Net 809,99 −
// 159,17 = 650,82.
TEST(Beschaeftigungsart, AltrechtskastenDes2013MitEinmalzahlung) {
  struct Ergebnis {
    int64_t kv, rv, av, pv, netto;
    std::string text;
  };
  Ergebnis mit, ohne;
  for (const bool box : {true, false}) {
    Rechenumgebung u;
    u.Grundprofil(JC(2013), 6, 14.6f);
    u.rs.KVSonderbeitragBis2014 = 1;
    u.rs.PVKinderlosZuschlag = 0;
    u.rs.GleitzoneAn = -1;
    u.rs.MiniJobOptionenAn = -1;
    u.rs.GleitAltRecht = box ? 1 : 0;
    GeringGrenzeAltRechtAnwenden(u.rs);
    u.rs.EZBetrag = Euro(49.99);
    u.Brutto(760);
    Neuberechnung(u.k);
    (box ? mit : ohne) = {InCent(u.lohn.ANBeitragKV), InCent(u.lohn.ANBeitragRV),     InCent(u.lohn.ANBeitragAV),
                          InCent(u.lohn.ANBeitragPV), InCent(u.lohn.NettoAuszahlung), u.lohn.Gleittext.caption()};
  }
  EXPECT_EQ(mit.kv, 6474);
  EXPECT_EQ(mit.rv, 7452);
  EXPECT_EQ(mit.av, 1183);
  EXPECT_EQ(mit.pv, 808);
  EXPECT_EQ(mit.netto, 65082);
  EXPECT_EQ(mit.text, "Gleitzone");
  EXPECT_EQ(mit.kv, ohne.kv);
  EXPECT_EQ(mit.rv, ohne.rv);
  EXPECT_EQ(mit.av, ohne.av);
  EXPECT_EQ(mit.pv, ohne.pv);
  EXPECT_EQ(mit.netto, ohne.netto);
  EXPECT_EQ(mit.text, ohne.text);
}

// November 2023, 1.000 € in the zone with a one-off payment of 413,04 € the zone's rule takes:
// the insolvency levy (0,06 %) follows the pay the pension is assessed on (§ 358 Abs. 2 SGB III),
// the reduced base of the whole pay. Factor 0,6922, bounds 520 and 2000: 1.000 gives 359,944 +
// 1,108146 × 480 = 891,85; 1.413,04 gives 359,944 + 1,108146 × 893,04 = 1.349,56. The month
// 891,85 × 0,06 % = 0,53511 -> 0,54, the whole 1.349,56 × 0,06 % = 0,809736 -> 0,81, so the
// payment's part 0,27 (its own 413,04 × 0,06 % would have made 0,79). U1 and U2 (1,6 %, 0,44 %)
// take the month's base alone: 14,27 and 3,92.
TEST(Beschaeftigungsart, InsolvenzgeldumlageDerZahlungImUebergangsbereich) {
  Rechenumgebung u;
  u.Grundprofil(JC(2023), 11, 14.6f);
  u.lohn.KVPLUSCmb.SetText("1,6");
  u.rs.GleitzoneAn = -1;
  u.rs.InsoUmlageWeg = 0;
  u.rs.SatzU1 = "1,6";
  u.rs.SatzU2 = "0,44";
  u.rs.EZBetrag = Euro(413.04);
  u.Brutto(1000);
  Neuberechnung(u.k);
  ASSERT_TRUE(u.lohn.UebergangEinmal.imBereich);
  EXPECT_EQ(InCent(u.lohn.U3Monat), 54);
  EXPECT_EQ(InCent(u.lohn.U3Einmal), 27);
  EXPECT_EQ(InCent(u.lohn.U1Monat), 1427);
  EXPECT_EQ(InCent(u.lohn.U2Monat), 392);
  EXPECT_EQ(InCent(u.lohn.U1Einmal), 0);
  EXPECT_EQ(InCent(u.lohn.U2Einmal), 0);
}

// Short-term employment taxed flat at 25 % leaves its pay out of the employee's wage tax, a
// one-off payment too (§ 40a Abs. 5 with § 40 Abs. 3 EStG): June 2023, class I, 3.000 € and a
// payment of 2.000 € ("auto"), free of every contribution: no wage tax, surcharge or church tax,
// the payout 5.000,00. The employer's flat taxes: 25 % of 3.000 = 750,00 with 5,5 % surcharge
// 41,25 and 7 % church tax 52,50 = 843,75; of 2.000: 500,00 + 27,50 + 35,00 = 562,50. Personnel
// costs without levies 3.000 + 2.000 + 843,75 + 562,50 = 6.406,25.
TEST(Beschaeftigungsart, KurzfristigeBeschaeftigungMitEinmalzahlung) {
  Rechenumgebung u;
  u.Grundprofil(JC(2023), 6, 0.0f);
  u.rs.KurzfristAktiv = 1;
  u.rs.SVPflicht = 0;
  u.rs.BeitrSatzRV = u.rs.BeitrSatzAV = u.rs.BeitrSatzPV = 0;
  u.rs.RVSatzAn = u.rs.AVSatzAn = u.rs.PVSatzAn = u.rs.KnappSatzAn = 0;
  u.rs.EZBetrag = Euro(2000);
  u.Brutto(3000);
  Neuberechnung(u.k);
  ASSERT_TRUE(u.lohn.Beschaeftigung.kurzfristig);
  EXPECT_EQ(InCent(u.lohn.LStMonat), 0);
  EXPECT_EQ(InCent(u.lohn.SoliMonat), 0);
  EXPECT_EQ(InCent(u.lohn.KiStMonat), 0);
  EXPECT_EQ(InCent(u.lohn.NettoAuszahlung), 500000);
  EXPECT_EQ(InCent(u.rs.AGPauschalsteuer), 84375);
  EXPECT_EQ(InCent(u.lohn.AGPauschEinmal), 56250);
  EXPECT_EQ(InCent(u.rs.PersKosten), 640625);

  // An employee who proved he belongs to no church owes no flat church tax: 750,00 + 41,25 =
  // 791,25 and 500,00 + 27,50 = 527,50, personnel costs 6.318,75.
  u.rs.KiStPauschalPflicht = 0;
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.rs.AGPauschalsteuer), 79125);
  EXPECT_EQ(InCent(u.lohn.AGPauschEinmal), 52750);
  EXPECT_EQ(InCent(u.rs.PersKosten), 631875);
}

// A small net one-off payment (up to 115 € in 2002 to 2005) is paid with the month's pay: the
// net search raises the gross, and the panels show what changed in parentheses. The gross
// payment E0 it found stays a one-off payment for the employer's levies, which leave it out of
// U1 and U2 as every path leaves a one-off payment out: June 2004, 4.000 €, U1 1,6 %, U2 0,44 %,
// a net one-off payment of 100 €: U1 4.000 × 1,6 % = 64,00, U2 4.000 × 0,44 % = 17,60, in the
// window as in the overview, and the personnel costs are those of the same E0 typed as a gross
// one-off payment (the contributions on it are the same either way: health and care lie above
// the month's ceiling 3.487,50 and the year's room, pension and unemployment below 5.150 and
// within it; the levies leave it out). Once another input is recomputed the payment is the
// month's pay: U1 on the whole gross.
TEST(Beschaeftigungsart, KleineNettoeinmalzahlungOhneU1UndU2) {
  const auto profil = [](Rechenumgebung& u) {
    u.Grundprofil(JC(2004), 6, 14.6f);
    u.rs.SatzU1 = "1,6";
    u.rs.SatzU2 = "0,44";
    u.Brutto(4000);
    Neuberechnung(u.k);
  };
  Rechenumgebung u;
  profil(u);
  u.eingaben.answers.push_back(platform::InputAnswer{"100", false});
  mnu_einnett_Click(u.k);
  const int64_t bruttoCent = int64_t{u.lohn.GeldEingabe.value()} * 100 + u.lohn.PfgEingabe.value();
  ASSERT_GT(bruttoCent, 400000);
  EXPECT_EQ(u.lohn.Einmal(0).caption().front(), '(');
  EXPECT_EQ(InCent(u.lohn.U1Monat), 6400);
  EXPECT_EQ(InCent(u.lohn.U2Monat), 1760);
  EXPECT_EQ(InCent(u.lohn.U1Einmal), 0);
  EXPECT_EQ(InCent(u.lohn.U2Einmal), 0);
  const int64_t kosten = InCent(u.rs.PersKosten);

  // The overview's view of the same month.
  u.rs.EinmalNettoModus = -1;
  Arbeitgeberrechnung(u.k);
  u.rs.EinmalNettoModus = 0;
  EXPECT_EQ(InCent(u.lohn.U1Monat), 6400);
  EXPECT_EQ(InCent(u.lohn.U2Monat), 1760);

  Rechenumgebung v;
  profil(v);
  v.rs.EZBetrag = Currency::FromRaw((bruttoCent - 400000) * 100);
  Neuberechnung(v.k);
  EXPECT_EQ(InCent(v.lohn.U1Monat), 6400);
  EXPECT_EQ(kosten, InCent(v.rs.PersKosten));

  // The next recomputation: the whole gross is the month's pay, U1 = gross × 1,6 % rounded.
  Neuberechnung(u.k);
  EXPECT_EQ(InCent(u.lohn.U1Monat), (bruttoCent * 16 + 500) / 1000);
}

}  // namespace
}  // namespace tarvex::core
