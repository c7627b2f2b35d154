// The year-to-date values of a one-off payment's precise method after a change of month or
// year: what the automatic fill gave is filled again for the new month, the previous year's
// values of a March clause that no longer holds are replaced and named, a typed value the
// one-off tab would refuse for the new month is filled again with a note in the status line,
// and any other typed value stays. The status line says which way the payment is charged.
#include "core/rechnung/einmalwerte.hpp"

#include <gtest/gtest.h>

#include <cstddef>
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

// The values as the tab's close stores them.
struct Werte {
  float steuer, kv, av, rv;
  int16_t tage;
};

struct Case {
  const char* name;
  int jahr, monat;            // the period the values were entered for
  int neuesJahr, neuerMonat;  // the period reached by the year buttons or the month scroll bar
  double lohn, zahlung;
  bool maerzklausel;
  float zusatz;  // the health fund's extra rate (2023)
  bool kinderlos;
  Werte vorher, nachher;
  double kv, pv;       // the payment's health and care contributions in the new period
  const char* status;  // the status line after the change
};

// A plain profile (class I, Nordrhein-Westfalen, statutory insurance, health 14,6 %) of the
// row's period with the year buttons and the month scroll bar connected, computed once so that
// the month's pay is known, then the one-off payment with the row's values.
struct Profil : testing::Rechenumgebung {
  explicit Profil(const Case& c) {
    Grundprofil(JC(c.jahr), static_cast<int16_t>(c.monat), 14.6f);
    rs.StartFertig = 1;
    rs.WarnungenAus = 1;
    rs.TitelVorsatz = "Tarvex ";
    lohn.KVPLUSCmb.SetText(c.zusatz == 0 ? "0" : c.zusatz == 1.1f ? "1,1" : "1,6");
    rs.BeitrSatzKVZusatz = c.zusatz;
    if (c.kinderlos) {
      rs.PVKinderlosZuschlag = 1;
      rs.PVElternteil = 0;
    }
    lohn.Option3D1(JC(c.jahr) - kErsterJahrCode).SetValue(true);
    lohn.Monatsgeber.SetValue(static_cast<int16_t>(c.monat));
    JahrUndMonatVerbinden(k);
    lohn.Option3D1(JC(c.jahr) - kErsterJahrCode).Click();
    Brutto(static_cast<int16_t>(c.lohn));
    Neuberechnung(k);
    rs.EZBetrag = support::Euro(c.zahlung);
    rs.EZModus = 1;
    rs.MaerzKlausel = c.maerzklausel ? int16_t{-1} : int16_t{0};
    rs.KVSatzVorjahr = 0;  // the previous December's default rate
    rs.SteuerBruttoBisher = c.vorher.steuer;
    rs.SVBruttoBisherKV = c.vorher.kv;
    rs.SVBruttoBisherAV = c.vorher.av;
    rs.SVBruttoBisherRV = c.vorher.rv;
    rs.SVTageAnzahl = c.vorher.tage;
    // Typed values, the previous year's under the clause, as a profile brings them; the
    // recomputation keeps them and notes which of them equal its automatic fill.
    EinmalwerteEinesProfils(rs);
    Neuberechnung(k);
    lohn.lblStatus.SetCaption("");
  }

  void Wechseln(const Case& c) {
    if (c.neuesJahr != c.jahr) lohn.Option3D1(JC(c.neuesJahr) - kErsterJahrCode).Click();
    if (c.neuerMonat != c.monat) lohn.Monatsgeber.SetValue(static_cast<int16_t>(c.neuerMonat));
  }
};

void Pruefen(const Profil& p, const Case& c) {
  EXPECT_EQ(p.rs.SteuerBruttoBisher, c.nachher.steuer);
  EXPECT_EQ(p.rs.SVBruttoBisherKV, c.nachher.kv);
  EXPECT_EQ(p.rs.SVBruttoBisherAV, c.nachher.av);
  EXPECT_EQ(p.rs.SVBruttoBisherRV, c.nachher.rv);
  EXPECT_EQ(p.rs.SVTageAnzahl, c.nachher.tage);
  if (c.kv != kOhne) {
    EXPECT_EQ(InCent(p.lohn.EinmalKV), InCent(c.kv));
  }
  if (c.pv != kOhne) {
    EXPECT_EQ(InCent(p.lohn.EinmalPV), InCent(c.pv));
  }
  EXPECT_EQ(p.lohn.lblStatus.caption(), c.status);
}

// Each row's profile, moved, checked.
template <size_t N>
void Durchlaufen(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil p(c);
    p.Wechseln(c);
    Pruefen(p, c);
  }
}

// Moves of the month scroll bar in 2023. The automatic values of month m: taxable pay so far
// (m - 1) x pay, contribution pay so far (m - 1) x the pay up to the branch's ceiling (health
// 4.987,50, pension and unemployment 7.300 a month), 30 x m days; under the March clause 12 x
// pay and 360 days. Room of the payment (§ 23a Abs. 3 SGB IV): days / 360 x the yearly ceiling
// (health 59.850) less the pay so far and the month's pay; the employee's health share (14,6 +
// extra rate) / 2, care 2023 from July 3,4 / 2 + 0,6 for the childless.
TEST(Einmalwerte, MonatswechselNimmtKeinenWertEinesAnderenMonats) {
  // clang-format off
  const Case cases[] = {
      // February, March clause with the 2022 values typed (360 days, 40.000 liable), the
      // payment 10.000, pay 4.000, extra rate 1,1, childless; moved to July the clause ends
      // and July's values replace 2022's: 210 days, 6 x 4.000 = 24.000. Room 210 / 360 x
      // 59.850 = 34.912,50 - 24.000 - 4.000 = 6.912,50: health 6.912,50 x 7,85 % = 542,63125
      // -> 542,63, care 6.912,50 x 2,3 % = 158,9875 -> 158,99. (Under 2022's values 40.000
      // and 360 days the room was 59.850 - 44.000 = 15.850: the whole 10.000 at 785,00.) The
      // status line names the boxes as July's tab labels them.
      {"February clause, typed 2022 values, to July", 2023, 2, 2023, 7, 4000, 10000, true, 1.1f, true,
       {4000, 40000, 40000, 40000, 360}, {24000, 24000, 24000, 24000, 210}, 542.63, 158.99,
       "Einmalzahlung im Juli 2023 verbeitragt; SV-pflichtig bisher und SV-Tage gesamt neu gefüllt"},
      // The same with 2022's automatic values (12 x 4.000 = 48.000, 360 days): filled again,
      // the same figures; the boxes of the other year are named all the same.
      {"February clause, automatic values, to July", 2023, 2, 2023, 7, 4000, 10000, true, 1.1f, true,
       {4000, 48000, 48000, 48000, 360}, {24000, 24000, 24000, 24000, 210}, 542.63, 158.99,
       "Einmalzahlung im Juli 2023 verbeitragt; SV-pflichtig bisher und SV-Tage gesamt neu gefüllt"},
      // March, pay 2.400, a payment of 7.700 within March's room 3 x (4.987,50 - 2.400) =
      // 7.762,50 (no clause); automatic values 4.800 and 90 days; April: 7.200 and 120 days.
      // Room 120 / 360 x 59.850 = 19.950 - 7.200 - 2.400 = 10.350: the whole 7.700 x 7,3 % =
      // 562,10.
      {"March automatic to April", 2023, 3, 2023, 4, 2400, 7700, false, 0, false, {4800, 4800, 4800, 4800, 90},
       {7200, 7200, 7200, 7200, 120}, 562.10, kOhne, "Einmalzahlung im April 2023 verbeitragt"},
      // A typed health value (9.900, within March's 2 x 4.987,50 = 9.975) stays in April; the
      // others are filled again. Room 19.950 - 9.900 - 2.400 = 7.650: 7.650 x 7,3 % = 558,45.
      // In March that history leaves 3 x 4.987,50 - 9.900 - 2.400 = 2.662,50 < 7.700, so the
      // payment belonged to December 2022 and the boxes showed 2022's values (12 x 2.400 =
      // 28.800, 360 days) while the typed 9.900 was kept; April shows this year's again and
      // names the boxes the fill changes year in, not the typed health value shown again.
      {"March typed health value kept in April", 2023, 3, 2023, 4, 2400, 7700, false, 0, false,
       {4800, 9900, 4800, 4800, 90}, {7200, 9900, 7200, 7200, 120}, 558.45, kOhne,
       "Einmalzahlung im April 2023 verbeitragt; SV-pflichtig bisher AV, RV und SV-Tage gesamt neu gefüllt"},
      // July with 15.000 liable and 200 days typed (July allows 6 x 4.987,50 and 210): back in
      // February the tab allows 1 x 4.987,50 and 60 days, so both are filled again (3.000 and
      // 60) with a note; the automatic 18.000 become 3.000. Room 60 / 360 x 59.850 = 9.975 -
      // 3.000 - 3.000 = 3.975 takes the whole 1.000: 73,00.
      {"July typed values refused in February", 2023, 7, 2023, 2, 3000, 1000, false, 0, false,
       {18000, 15000, 18000, 18000, 200}, {3000, 3000, 3000, 3000, 60}, 73.00, kOhne,
       "Einmalzahlung im Februar 2023 verbeitragt (ohne Märzklausel); SV-pflichtig bisher KV+PV und SV-Tage "
       "gesamt zu hoch, neu gefüllt"},
  };
  // clang-format on
  Durchlaufen(cases);
}

// Moves of the year buttons in July, pay 4.000. 2013: health ceiling 3.937,50 a month (47.250
// a year), pension and unemployment 5.800, the health rate 15,5 % of which the employee bears
// 7,3 + 0,9 = 8,2 %. 2023: health 4.987,50 (59.850), extra rate 0, the employee 7,3 %.
// July's automatic values: 6 months and 210 days.
TEST(Einmalwerte, JahreswechselNimmtKeinenWertEinesAnderenJahres) {
  // clang-format off
  const Case cases[] = {
      // 2023's automatic 6 x 4.000 = 24.000 become 2013's 6 x 3.937,50 = 23.625 for health
      // (24.000 stay for pension and unemployment below 5.800). Room 210 / 360 x 47.250 =
      // 27.562,50 - 23.625 - 3.937,50 = 0: nothing of the 5.000 bears health.
      {"2023 automatic to 2013", 2023, 7, 2013, 7, 4000, 5000, false, 0, false, {24000, 24000, 24000, 24000, 210},
       {24000, 23625, 24000, 24000, 210}, 0, kOhne, "Einmalzahlung im Juli 2013 verbeitragt"},
      // A typed 20.000 stays: room 27.562,50 - 20.000 - 3.937,50 = 3.625, 3.625 x 8,2 % =
      // 297,25.
      {"2023 typed value kept in 2013", 2023, 7, 2013, 7, 4000, 5000, false, 0, false,
       {24000, 20000, 24000, 24000, 210}, {24000, 20000, 24000, 24000, 210}, 297.25, kOhne,
       "Einmalzahlung im Juli 2013 verbeitragt"},
      // A typed 23.800 (2023 allowed 6 x 4.987,50 = 29.925) is above 2013's 6 x 3.937,50 =
      // 23.625, which the tab refuses: filled again with 23.625, with a note; health 0.
      {"2023 typed value refused in 2013", 2023, 7, 2013, 7, 4000, 5000, false, 0, false,
       {24000, 23800, 24000, 24000, 210}, {24000, 23625, 24000, 24000, 210}, 0, kOhne,
       "Einmalzahlung im Juli 2013 verbeitragt; SV-pflichtig bisher KV+PV zu hoch, neu gefüllt"},
      // 2013's automatic 23.625 become 2023's 24.000. Room 210 / 360 x 59.850 = 34.912,50 -
      // 24.000 - 4.000 = 6.912,50 of the 10.000: 6.912,50 x 7,3 % = 504,61 (the stale 23.625
      // would give 7.287,50 and 531,99).
      {"2013 automatic to 2023", 2013, 7, 2023, 7, 4000, 10000, false, 0, false, {24000, 23625, 24000, 24000, 210},
       {24000, 24000, 24000, 24000, 210}, 504.61, kOhne, "Einmalzahlung im Juli 2023 verbeitragt"},
      // A typed 20.000 stays: room 34.912,50 - 20.000 - 4.000 = 10.912,50 takes the whole
      // 10.000: 730,00.
      {"2013 typed value kept in 2023", 2013, 7, 2023, 7, 4000, 10000, false, 0, false,
       {24000, 20000, 24000, 24000, 210}, {24000, 20000, 24000, 24000, 210}, 730.00, kOhne,
       "Einmalzahlung im Juli 2023 verbeitragt"},
      // February 2023 under the March clause with 2022's values typed (40.000, 360 days), pay
      // 3.000: in February 2013 the payment belongs to December 2012, so the values of 2022
      // give way to the automatic ones of 2012, 12 x 3.000 = 36.000 and 360 days, with a note.
      // December 2012: health ceiling 3.825 (45.900 a year), the employee 8,2 %. Room 45.900 -
      // 36.000 = 9.900 of the 10.000 (the month's pay does not count under the clause): 9.900
      // x 8,2 % = 811,80 (2022's 40.000 would give 5.900 and 483,80). The note names the
      // boxes as the tab labels them in 2013.
      {"February clause 2023 to 2013", 2023, 2, 2013, 2, 3000, 10000, true, 0, false,
       {3000, 40000, 40000, 40000, 360}, {3000, 36000, 36000, 36000, 360}, 811.80, kOhne,
       "Einmalzahlung nach Märzklausel im Dezember 2012 verbeitragt; SV-pflichtig 2012 neu gefüllt"},
  };
  // clang-format on
  Durchlaufen(cases);
}

// February to March 2023, pay 4.200, one child, extra rate 1,6, a bonus of 2.500 with
// January's taxable pay so far. The official program of 2023 (class I): Vorsorgepauschale
// pension 9,3 % of the wage; health and care (7 + 0,8 + 1,525) % = 9,325 % of the wage cut to
// cents; each sum rounded up to whole euros, at least the 12 % part capped at 1.900; the wage
// less 1.230 and 36; tariff zone 16.000-62.809 (192,59 z + 2.397) z + 966,53 with z = (x -
// 15.999) / 10.000, cut to euros. The year is the pay so far and ten months still to come at
// 4.200.
// Church tax 9 % of the bonus's tax; no surcharge (the year's tax far below 17.543).
TEST(Einmalwerte, MonatswechselFuelltSteuerpflichtigBisherNeu) {
  struct Steuerfall {
    const char* name;
    float bisher, bisherDanach;
    double lst, kist;
  };
  const Steuerfall faelle[] = {
      // Automatic 4.200 become 2 x 4.200 = 8.400: year 50.400. Without the bonus: 4.687,20 +
      // 4.699,80 = 9.387 -> zvE 39.747, z = 2,3748, tax 7.745,07 -> 7.745; with it 52.900:
      // 4.919,70 + 4.932,92 -> 9.853, zvE 41.781, z = 2,5782, tax 8.426,64 -> 8.426. Bonus
      // 681,00, church tax 61,29. (January's 4.200 would give a year of 33.600 and 575,00.)
      {"automatic value", 4200, 8400, 681.00, 61.29},
      // A typed 5.000 stays: year 5.000 + 10 x 4.200 = 47.000: 4.371,00 + 4.382,75 -> 8.754,
      // zvE 36.980, z = 2,0981, tax 6.843; 49.500: 4.603,50 + 4.615,87 -> 9.220, zvE 39.014,
      // z = 2,3015, tax 7.503. Bonus 660,00, church tax 59,40.
      {"typed value", 5000, 5000, 660.00, 59.40},
  };
  for (const Steuerfall& f : faelle) {
    SCOPED_TRACE(f.name);
    // clang-format off
    const Case c{f.name, 2023, 2, 2023, 3, 4200, 2500, false, 1.6f, false, {f.bisher, 4200, 4200, 4200, 60},
                 {}, 0, 0, ""};
    // clang-format on
    Profil p(c);
    p.rs.KfbZahl = 1;
    p.Wechseln(c);
    EXPECT_EQ(p.rs.SteuerBruttoBisher, f.bisherDanach);
    EXPECT_EQ(InCent(p.lohn.EinmalSteuer), InCent(f.lst));
    EXPECT_EQ(InCent(p.lohn.EinmalKiSt), InCent(f.kist));
    // The law charges the bonus in December 2022 in both months (2 x 787,50 = 1.575 and 3 x
    // 787,50 = 2.362,50 of room are below 2.500): the contribution values are 2022's, 12 x
    // 4.200 = 50.400 over 360 days; the taxable pay so far is this year's all the same.
    EXPECT_EQ(p.rs.MaerzKlausel, -1);
    EXPECT_EQ(p.rs.SVBruttoBisherKV, 50400);
    EXPECT_EQ(p.rs.SVTageAnzahl, 360);
  }
}

// The automatic method reads none of the values: they stay as they are.
TEST(Einmalwerte, AutomatischeMethodeBleibtUnberuehrt) {
  // clang-format off
  const Case c{"auto", 2023, 2, 2023, 7, 4000, 1000, false, 0, false, {4000, 4000, 4000, 4000, 60},
               {4000, 4000, 4000, 4000, 60}, kOhne, kOhne, "Einmalzahlung im Juli 2023 verbeitragt"};
  // clang-format on
  Profil p(c);
  p.rs.EZModus = 0;
  p.Wechseln(c);
  Pruefen(p, c);
}

}  // namespace
}  // namespace tarvex::core
