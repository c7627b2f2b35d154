// A one-off payment of January to March belongs to the previous December exactly when the
// room the one-off contributions are charged by cannot take its liable part (§ 23a Abs. 3 and
// 4 SGB IV): the pro-rata ceiling for the SV days up to the end of the month less the liable
// pay so far and the month's liable pay. The automatic method counts every month so far at the
// month's SV pay; the precise method takes this year's values as typed. The health ceiling
// counts for a member of a statutory health fund, the pension ceiling otherwise (the miners'
// for a miner). The liable pay is the SV pay (a deviating SV gross where set), the payment's
// liable part the payment less a premium that leaves it free of contributions.
//
// Ceilings a month, 2023: health and care 4.987,50, pension and unemployment 7.300, miners'
// pension 8.950; 2002: health 3.375. A year, 2022: health 58.050, pension and unemployment
// 84.600; 2001: health 78.300 DM, pension 104.400 DM. Employee shares: February/March 2023 health
// (14,6 + extra rate) / 2, care 1,525 % (a parent), pension 9,3 %, unemployment 1,3 %; December
// 2022 health 15,9 / 2 = 7,95 % (14,6 + the average extra rate 1,3), care 1,525 %, pension
// 9,3 %, unemployment 1,2 %; December 2001 pension 9,55 %.
#include <gtest/gtest.h>

#include <string>

#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

constexpr double kOhne = -1;  // a figure the row does not check

enum class Mitglied { Gesetzlich, Privat, KnappschaftPrivat };

// The precise method's values of this year as typed (tage 0: the automatic fill).
struct Werte {
  float steuer, kv, av, rv;
  int16_t tage;
};

struct Fall {
  const char* name;
  int jahr, monat;
  int lohn;  // the taxable pay of the month
  const char* zusatz;
  Mitglied mitglied;
  float svBrutto;  // a deviating SV gross, 0 for none
  float dv;        // a § 3 Nr. 63 premium paid out of the payment, 0 for none
  bool genau;
  Werte getippt;
  float zahlung;
  bool maerzklausel;
  double kv, pv, rv, av;  // the employee's contributions on the payment
  float svBisherKV;       // the precise boxes after the decision
  int16_t tage;
};

// A plain profile of the row's period (class I, Nordrhein-Westfalen, a parent), computed once,
// then the payment with the row's method and values.
struct Profil : testing::Rechenumgebung {
  explicit Profil(const Fall& f) {
    Grundprofil(JC(f.jahr), static_cast<int16_t>(f.monat), f.jahr >= 2009 ? 14.6f : 13.9f);
    rs.StartFertig = 1;
    rs.WarnungenAus = 1;
    rs.TitelVorsatz = "Tarvex ";
    lohn.KVPLUSCmb.SetText(f.zusatz);
    lohn.Option3D1(JC(f.jahr) - kErsterJahrCode).SetValue(true);
    lohn.Monatsgeber.SetValue(static_cast<int16_t>(f.monat));
    JahrUndMonatVerbinden(k);
    lohn.Option3D1(JC(f.jahr) - kErsterJahrCode).Click();
    if (f.mitglied != Mitglied::Gesetzlich) rs.PrivKVImmer = 1;
    if (f.mitglied == Mitglied::KnappschaftPrivat) {
      rs.KnappschaftVersichert = 1;
      rs.BemGrenzeRV = 8950;  // the miners' ceiling of 2023, as the year setter sets it
    }
    if (f.svBrutto > 0) {
      rs.SVBruttoAbwAktiv = 1;
      rs.SVBruttoAbw = f.svBrutto;
    }
    if (f.dv > 0) {
      AufstockungSetzen(rs);
      rs.DVNeuesRecht = 1;
      rs.DVNurSteuerfrei = 0;
      rs.ZusageAb2005 = 1;
      rs.DVVerzicht = 0;
      rs.DVBegrenzen = 1;
      rs.DVBeitrag = f.dv;
    }
    Brutto(static_cast<int16_t>(f.lohn));
    Neuberechnung(k);
    rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    rs.EZModus = f.genau ? 1 : 0;
    rs.MaerzKlausel = 0;
    rs.KVSatzVorjahr = 0;  // the previous December's default rate
    if (f.getippt.tage > 0) {
      rs.SteuerBruttoBisher = f.getippt.steuer;
      rs.SVBruttoBisherKV = f.getippt.kv;
      rs.SVBruttoBisherAV = f.getippt.av;
      rs.SVBruttoBisherRV = f.getippt.rv;
      rs.SVTageAnzahl = f.getippt.tage;
      EinmalwerteEinesProfils(rs);  // typed, this year's
    } else {
      rs.EinmalEntscheidung.alleFuellen = true;
    }
    Neuberechnung(k);
  }
};

void Pruefen(const Profil& p, const Fall& f) {
  EXPECT_EQ(p.rs.MaerzKlausel != 0, f.maerzklausel);
  const auto betrag = [](double ist, double soll, const char* name) {
    if (soll != kOhne) {
      EXPECT_EQ(InCent(ist), InCent(soll)) << name;
    }
  };
  betrag(p.lohn.EinmalKV, f.kv, "KV");
  betrag(p.lohn.EinmalPV, f.pv, "PV");
  betrag(p.lohn.EinmalRV, f.rv, "RV");
  betrag(p.lohn.EinmalAV, f.av, "AV");
  if (f.genau) {
    EXPECT_EQ(p.rs.SVBruttoBisherKV, f.svBisherKV);
    EXPECT_EQ(p.rs.SVTageAnzahl, f.tage);
  }
}

constexpr Werte kAutomatisch{0, 0, 0, 0, 0};

// clang-format off
const Fall kFaelle[] = {
    // March 2023, 7.500 a month; January and February typed: 7.500 so far, 90 days. Room 3 x
    // 4.987,50 - (7.500 + 4.987,50) = 2.475 >= 2.400: March's. Health 2.400 x 7,95 % =
    // 190,80, care 2.400 x 1,525 % = 36,60, pension 2.400 x 9,3 % = 223,20 (room 21.900 -
    // 14.800), unemployment 2.400 x 1,3 % = 31,20. The typed values stay.
    {"März, getippte Werte lassen Raum", 2023, 3, 7500, "1,3", Mitglied::Gesetzlich, 0, 0, true,
     {7500, 7500, 7500, 7500, 90}, 2400, false, 190.80, 36.60, 223.20, 31.20, 7500, 90},
    // The automatic method's history: 3 x 7.500 above 3 x 4.987,50 leaves no room: December
    // 2022, whose twelve months of 7.500 (90.000) exceed every ceiling: nothing is liable.
    {"März, Automatik: drei volle Monate", 2023, 3, 7500, "1,3", Mitglied::Gesetzlich, 0, 0, false,
     kAutomatisch, 2400, true, 0, 0, 0, 0, 0, 0},
    // February 2023, 2.950 a month; January typed: 60 days, 4.987,50 for health, 5.900 for
    // pension and unemployment. Room 2 x 4.987,50 - (4.987,50 + 2.950) = 2.037,50 < 2.400:
    // December 2022, whose values are filled (12 x 2.950 = 35.400, 360 days) and leave room
    // 58.050 - 35.400 for the whole 2.400: health 190,80, care 36,60, pension 223,20,
    // unemployment 2.400 x 1,2 % = 28,80.
    {"Februar, getippter Januar lässt keinen Raum", 2023, 2, 2950, "1,3", Mitglied::Gesetzlich, 0, 0, true,
     {2950, 4987.5f, 5900, 5900, 60}, 2400, true, 190.80, 36.60, 223.20, 28.80, 35400, 360},
    // The automatic method: 2 x (4.987,50 - 2.950) = 4.075 of room, February's: unemployment
    // 2.400 x 1,3 % = 31,20.
    {"Februar, Automatik lässt Raum", 2023, 2, 2950, "1,3", Mitglied::Gesetzlich, 0, 0, false,
     kAutomatisch, 2400, false, 190.80, 36.60, 223.20, 31.20, 0, 0},
    // Taxable 5.000, SV gross 3.000: room 2 x (4.987,50 - 3.000) = 3.975 >= 3.000, February's:
    // health 3.000 x 8,1 % = 243,00, care 45,75, pension 279,00, unemployment 39,00.
    {"SV-Brutto 3.000 unter 5.000, Automatik", 2023, 2, 5000, "1,6", Mitglied::Gesetzlich, 3000, 0, false,
     kAutomatisch, 3000, false, 243.00, 45.75, 279.00, 39.00, 0, 0},
    // The precise method fills January at the SV pay (3.000, 60 days): the same room.
    {"SV-Brutto 3.000 unter 5.000, genau", 2023, 2, 5000, "1,6", Mitglied::Gesetzlich, 3000, 0, true,
     kAutomatisch, 3000, false, 243.00, 45.75, 279.00, 39.00, 3000, 60},
    // Taxable 3.000, SV gross 4.800: room 2 x 187,50 = 375 < 2.000: December 2022, twelve
    // months of 4.800 = 57.600 leave 450 for health: 450 x 7,95 % = 35,775 -> 35,78, care 450 x
    // 1,525 % = 6,8625 -> 6,86; pension and unemployment take it all: 186,00 and 24,00.
    {"SV-Brutto 4.800 über 3.000", 2023, 2, 3000, "1,6", Mitglied::Gesetzlich, 4800, 0, false,
     kAutomatisch, 2000, true, 35.78, 6.86, 186.00, 24.00, 0, 0},
    // 5.000 of which 3.000 go into a direct insurance (within 12 x 4 % x 7.300 = 3.504): the
    // liable 2.000 fit 2 x (4.987,50 - 3.500) = 2.975: February's, health 2.000 x 8,1 % =
    // 162,00, care 30,50, pension 186,00, unemployment 26,00.
    {"Direktversicherung aus der Zahlung", 2023, 2, 3500, "1,6", Mitglied::Gesetzlich, 0, 3000, false,
     kAutomatisch, 5000, false, 162.00, 30.50, 186.00, 26.00, 0, 0},
    // February 2002, 3.900 euro; January typed: 60 days, 3.375 health, 3.900 the others. Room 2
    // x 3.375 - 3.375 - 3.375 = 0 < 1.600: December 2001 in DM, twelve months of 3.900 x
    // 1,95583 = 7.627,74 DM: 91.532,88 DM above 78.300 (no health or care); pension 104.400 -
    // 91.532,88 takes the 1.600 x 1,95583 = 3.129,33 DM: x 9,55 % = 298,85 DM = 152,80 euro.
    {"2002, Dezember 2001 in DM", 2002, 2, 3900, "0", Mitglied::Gesetzlich, 0, 0, true,
     {3900, 3375, 3900, 3900, 60}, 1600, true, 0, 0, 152.80, kOhne, 91532.88f, 360},
    // Privately insured: the pension ceiling, 2 x (7.300 - 6.000) = 2.600 >= 2.500: February's,
    // pension 232,50, unemployment 32,50 (the health ceiling would leave no room).
    {"privat, Rentengrenze fasst die Zahlung", 2023, 2, 6000, "1,3", Mitglied::Privat, 0, 0, false,
     kAutomatisch, 2500, false, kOhne, kOhne, 232.50, 32.50, 0, 0},
    // 2.700 > 2.600: December 2022, 84.600 - 72.000 = 12.600 of room: pension 2.700 x 9,3 % =
    // 251,10, unemployment 2.700 x 1,2 % = 32,40.
    {"privat, Rentengrenze zu klein", 2023, 2, 6000, "1,3", Mitglied::Privat, 0, 0, false,
     kAutomatisch, 2700, true, kOhne, kOhne, 251.10, 32.40, 0, 0},
    // A privately insured miner, 8.000: the miners' ceiling leaves 2 x (8.950 - 8.000) = 1.900
    // >= 1.800: February's (the general one would leave none).
    {"Knappschaft privat, Raum", 2023, 2, 8000, "1,3", Mitglied::KnappschaftPrivat, 0, 0, false,
     kAutomatisch, 1800, false, kOhne, kOhne, kOhne, kOhne, 0, 0},
    {"Knappschaft privat, kein Raum", 2023, 2, 8000, "1,3", Mitglied::KnappschaftPrivat, 0, 0, false,
     kAutomatisch, 1900.01f, true, kOhne, kOhne, kOhne, kOhne, 0, 0},
    {"privat, allgemeine Rentenversicherung", 2023, 2, 8000, "1,3", Mitglied::Privat, 0, 0, false,
     kAutomatisch, 1800, true, kOhne, kOhne, kOhne, kOhne, 0, 0},
    // March with sick pay: 75 SV days, 8.000 so far, the month's SV pay 2.500. Room 75 / 30 x
    // 4.987,50 - 8.000 - 2.500 = 1.968,75 < 2.000: December 2022 (12 x 2.500 = 30.000, room
    // 28.050): health 159,00, unemployment 24,00.
    {"Krankengeld im März: weniger SV-Tage", 2023, 3, 2500, "1,3", Mitglied::Gesetzlich, 0, 0, true,
     {8000, 8000, 8000, 8000, 75}, 2000, true, 159.00, kOhne, kOhne, 24.00, 30000, 360},
    // The same month fully paid: 90 days leave 14.962,50 - 10.500 = 4.462,50: March's,
    // unemployment 26,00.
    {"März ohne Krankengeld", 2023, 3, 2500, "1,3", Mitglied::Gesetzlich, 0, 0, true,
     {8000, 8000, 8000, 8000, 90}, 2000, false, 159.00, kOhne, kOhne, 26.00, 8000, 90},
    // A payment equal to its room to the cent is no payment that exceeds it (§ 23a Abs. 4
    // SGB IV): its single-precision amount lies a fraction of a cent above (6.839,10 is held as
    // 6.839,1000977), which the cents it shows do not. March 2007, taxable 2.138, SV gross
    // 1.282,80: room 3 x 3.562,50 - 3 x 1.282,80 = 6.839,10. Pension 6.839,10 x 9,95 % =
    // 680,49045 -> 680,49, unemployment 6.839,10 x 2,1 % = 143,6211 -> 143,62.
    {"2007, Zahlung gleich dem Raum", 2007, 3, 2138, "0", Mitglied::Gesetzlich, 1282.80f, 0, false,
     kAutomatisch, 6839.10f, false, kOhne, kOhne, 680.49, 143.62, 0, 0},
    // February 2010, SV gross 1.500,14: room 2 x (3.750 - 1.500,14) = 4.499,72 (held as
    // 4.499,7202): pension 4.499,72 x 9,95 % = 447,72214 -> 447,72, unemployment x 1,4 % =
    // 62,99608 -> 63,00.
    {"2010, Zahlung gleich dem Raum", 2010, 2, 1600, "0", Mitglied::Gesetzlich, 1500.14f, 0, false,
     kAutomatisch, 4499.72f, false, kOhne, kOhne, 447.72, 63.00, 0, 0},
    // February 2015, the same SV gross: room 2 x (4.125 - 1.500,14) = 5.249,72: pension 9,35 %
    // = 490,84882 -> 490,85, unemployment 1,5 % = 78,7458 -> 78,75.
    {"2015, Zahlung gleich dem Raum", 2015, 2, 1600, "0", Mitglied::Gesetzlich, 1500.14f, 0, false,
     kAutomatisch, 5249.72f, false, kOhne, kOhne, 490.85, 78.75, 0, 0},
    // February 2023, SV gross 2.987,45: room 2 x (4.987,50 - 2.987,45) = 4.000,10 (held as
    // 4.000,1001): health 4.000,10 x 7,3 % = 292,0073 -> 292,01, care x 1,525 % = 61,0015 ->
    // 61,00, pension x 9,3 % = 372,0093 -> 372,01, unemployment x 1,3 % = 52,0013 -> 52,00.
    {"2023, Zahlung gleich dem Raum", 2023, 2, 3000, "0", Mitglied::Gesetzlich, 2987.45f, 0, false,
     kAutomatisch, 4000.10f, false, 292.01, 61.00, 372.01, 52.00, 0, 0},
    // One cent more exceeds it: December 2022, 58.050 - 12 x 2.987,45 = 22.200,60 of room:
    // health 4.000,11 x 7,95 % = 318,008745 -> 318,01.
    {"2023, ein Cent über dem Raum", 2023, 2, 3000, "0", Mitglied::Gesetzlich, 2987.45f, 0, false,
     kAutomatisch, 4000.11f, true, 318.01, kOhne, kOhne, kOhne, 0, 0},
    // The precise method at its edge: March 2023, SV gross 2.987,45, typed 60 SV days and
    // 5.987,60 so far: room 60 / 30 x 4.987,50 - 5.987,60 - 2.987,45 = 999,95 for a payment of
    // 999,95 (held as 999,9500122): March's, health 999,95 x 7,3 % = 72,99635 -> 73,00.
    {"2023 genau, Zahlung gleich dem Raum", 2023, 3, 3000, "0", Mitglied::Gesetzlich, 2987.45f, 0, true,
     {5987.60f, 5987.60f, 5987.60f, 5987.60f, 60}, 999.95f, false, 73.00, kOhne, kOhne, kOhne, 5987.60f, 60},
};
// clang-format on

TEST(MaerzklauselRaum, DieZahlungGehoertInDenDezemberWennIhrRaumSieNichtFasst) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const Profil p(f);
    Pruefen(p, f);
  }
}

}  // namespace
}  // namespace tarvex::core
