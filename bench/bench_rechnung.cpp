#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "mainwindow/lohn.hpp"
#include "tests/support/test_services.hpp"

using namespace tarvex::core;
namespace pf = tarvex::platform;

namespace {

// A plain profile of one year in the main window, with the desktop's doubles as services.
struct Umgebung {
  pf::TestServices dienste;
  Rechenstand rs;
  tarvex::mainwindow::Lohn lohn{rs, dienste.services};
  Rechenkontext& k = lohn.kontext();

  Umgebung(int16_t jahr, float kvSatz) {
    rs.WarnungenAus = 1;
    Grundprofil(rs, lohn, jahr, 6, kvSatz);
    lohn.GeldEingabe.SetValue(3000);
    Neuberechnung(k);
  }
};

// The search's own recomputations, counted: reported per search as "Neuberechnungen".
struct Zaehler {
  int64_t anzahl = 0;
  Neuberechnungsfunktion neuberechnung = [this](Rechenkontext& k) {
    ++anzahl;
    Neuberechnung(k);
  };
  void Melden(benchmark::State& state) const {
    state.counters["Neuberechnungen"] =
        benchmark::Counter(static_cast<double>(anzahl), benchmark::Counter::kAvgIterations);
  }
};

// One net search (or, with `personalkosten`, personnel-cost search) for the answer typed, on a
// plain profile of the year as `einrichten` changes it; the search's own recomputations counted.
template <typename Einrichten>
void SucheMessen(benchmark::State& state, int16_t jahr, float kvSatz, Einrichten einrichten, const char* antwort,
                 bool personalkosten) {
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(jahr, kvSatz);
    einrichten(u);
    Neuberechnung(u.k);
    u.dienste.inputs.answers.push_back({antwort, false});
    state.ResumeTiming();
    if (personalkosten) {
      mnupers_Click(u.k, z.neuberechnung);
    } else {
      mnuVorweg_Click(u.k, z.neuberechnung);
    }
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
  }
  z.Melden(state);
}

}  // namespace

// One full recomputation with every panel text (argument: year code): a step of the gross
// scroll bar, whose change recomputes.
static void BM_Neuberechnung(benchmark::State& state) {
  const auto jahr = static_cast<int16_t>(state.range(0));
  Umgebung u(jahr, jahr >= 109 ? 14.6f : 13.5f);
  int16_t brutto = 2500;
  for (auto _ : state) {
    u.lohn.GeldEingabe.SetValue(brutto);
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
    brutto = brutto < 6000 ? static_cast<int16_t>(brutto + 7) : 2500;
  }
}
BENCHMARK(BM_Neuberechnung)->Arg(95)->Arg(105)->Arg(123);

// The net search for a net pay of 2000 from a gross of 3000 (2023).
static void BM_Nettosuche(benchmark::State& state) {
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"2000", false});
    state.ResumeTiming();
    mnuVorweg_Click(u.k, z.neuberechnung);
    benchmark::DoNotOptimize(u.lohn.NettoE.caption());
  }
  z.Melden(state);
}
BENCHMARK(BM_Nettosuche);

// The personnel-cost search for costs of 4000.01 (2023; 4000.00 itself lies between two
// cents of gross and cannot be met).
static void BM_Personalkostensuche(benchmark::State& state) {
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"4000,01", false});
    state.ResumeTiming();
    mnupers_Click(u.k, z.neuberechnung);
    benchmark::DoNotOptimize(u.lohn.NettoP.caption());
  }
  z.Melden(state);
}
BENCHMARK(BM_Personalkostensuche);

// The net one-off search for a net one-off payment of 1000 (2023).
static void BM_Nettoeinmalsuche(benchmark::State& state) {
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(123, 14.6f);
    u.dienste.inputs.answers.push_back({"1000", false});
    state.ResumeTiming();
    mnu_einnett_Click(u.k, z.neuberechnung);
    benchmark::DoNotOptimize(u.rs.EZBetrag);
  }
  z.Melden(state);
}
BENCHMARK(BM_Nettoeinmalsuche);

// The searches where their rounds miss (2023, June, class I, the mini-job and zone rules
// on): each argument a case.
//   0: net 510.00 with the pension top-up: 520.00 leaves 501.28, 520.01 gives 520.01, so no
//      gross meets it: rounds, bracket, the look around the step and the limit message (the
//      worst case);
//   1: net 520.00 with the top-up: the bracket ends on 520.01;
//   2: personnel costs 30,886.43 in class V, above the bar's 30,000: from its top down.
static void BM_SucheOhneTreffer(benchmark::State& state) {
  const int64_t fall = state.range(0);
  SucheMessen(
      state, 123, 14.6f,
      [fall](Umgebung& u) {
        u.rs.MiniJobOptionenAn = -1;
        u.rs.GleitzoneAn = -1;
        u.rs.MiniJobRVAufstockung = fall < 2 ? -1 : 0;
        if (fall == 2) u.lohn.Steuerklasse(5).SetValue(true);
      },
      fall == 0   ? "510"
      : fall == 1 ? "520"
                  : "30886,43",
      fall == 2);
}
BENCHMARK(BM_SucheOhneTreffer)->Arg(0)->Arg(1)->Arg(2);

// The net one-off search where the net effect falls back at steps of the annual tax (2016,
// June, class V, gross 2,221, net one-off 230.06).
static void BM_NettoeinmalsucheSaegezahn(benchmark::State& state) {
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    Umgebung u(116, 14.6f);
    u.rs.MiniJobOptionenAn = -1;
    u.rs.GleitzoneAn = -1;
    u.lohn.Steuerklasse(5).SetValue(true);
    u.lohn.GeldEingabe.SetValue(2221);
    Neuberechnung(u.k);
    u.dienste.inputs.answers.push_back({"230,06", false});
    state.ResumeTiming();
    mnu_einnett_Click(u.k, z.neuberechnung);
    benchmark::DoNotOptimize(u.rs.EZBetrag);
  }
  z.Melden(state);
}
BENCHMARK(BM_NettoeinmalsucheSaegezahn);

// The searches where the target lies behind a jump up or beyond a drop: each argument a case.
//   0: net 1.400,59 in December 2015, class I, a working old-age pensioner (age before 1940,
//      the pension tick), health 14,0 % + 0,9 %: the catch-up's net jumps up by about 1,08 €
//      every few cents; the net is met at 1.933,05, behind such a jump;
//   1: personnel costs 6.045,67 in June 2022, privately insured (450 / 100 health, 80 / 20 care,
//      typed), health 14,6 % + 1,3 %: met beyond the drop of the costs at the compulsory-
//      insurance limit (at 5.362,60), more than 256 units above the gross the rounds close on.
static void BM_SucheHinterSprung(benchmark::State& state) {
  const int64_t fall = state.range(0);
  SucheMessen(
      state, fall == 0 ? 115 : 122, fall == 0 ? 14.0f : 14.6f,
      [fall](Umgebung& u) {
        if (fall == 0) {
          u.rs.RechenMonat = 12;
          u.lohn.KVPLUSCmb.SetText("0,9");
          u.rs.Alter64 = 1;
          u.rs.GeburtsjahrIndex = 0;
          u.rs.AltersrentenBezug = 1;
          return;
        }
        u.lohn.KVPLUSCmb.SetText("1,3");
        u.rs.SVAutoModus = 0;
        u.rs.PrivKVBeitrag = 450;
        u.rs.PrivKVZuschuss = 100;
        u.rs.PrivPVBeitrag = 80;
        u.rs.PrivPVZuschuss = 20;
      },
      fall == 0 ? "1400,59" : "6045,67", fall == 1);
}
BENCHMARK(BM_SucheHinterSprung)->Arg(0)->Arg(1);

// The searches the limits of the law and a rounding's jumps make slowest, each on the profile
// a clerk met (argument: the case):
//   0: net one-off 6.002,62, April 2023, class VI, health 14,6 % + 1,3 %, gross 2.024,40,
//      "genau" with taxable pay so far 6.073 and 120 SV days: behind a jump of the payment's
//      tax (met at 13.325,46);
//   1: net 2.382,90, December 2015, class II with a child allowance, health 14,6 % + 1,3 %:
//      behind a jump of the year's catch-up (met at 3.411,79);
//   2: net one-off 1.791,63, November 2009, class V, health 14,9 %, gross 1.556,02, "auto";
//   3: net 3.157,60, February 2021, class I, childless, health 14,6 % + 1,3 %, privately
//      insured (300 / 150 health, 40 / 20 care): no gross meets it, the closest lies a cent
//      below the compulsory-insurance limit (the message);
//   4: net 3.473,36 DM, June 1999, class I, health 13,5 %, privately insured (450 / 300,
//      80 / 40): no gross meets it, between the nets on either side of the limit;
//   5: personnel costs 6.099,02, June 2022, privately insured (450 / 150, 80 / 20): met
//      beyond the drop of the costs at the compulsory-insurance limit;
//   6: net 3.670,70, December 2015, class II as in 1: no gross meets it, near the pension
//      ceiling, where the year's catch-up jumps (the slowest kind the searches around every
//      limit met);
//   7: net 1.843,00, June 2002, class I, health 14,0 %, privately insured (450 / 300, 80 / 40):
//      no gross meets it, inside the jump at the compulsory-insurance limit (36-euro steps);
//   8: net one-off 9.000,00 DM, June 1999, class I, health 13,5 %, 5.000 DM a month, "auto":
//      the payment's tax steps by 54 DM of the payment.
//   9: personnel costs 4.922,15, December 2015, class I, a working old-age pensioner (age
//      before 1940, the pension tick), health 14,6 % + 1,3 %, gross 1.800: no gross meets it
//      (4.124,99 costs 4.922,14, 4.125,00 costs 4.922,17); the age relief parts the annual
//      wage from the Vorsorgepauschale's base by 1.900 units, which is no step of the tariff;
//  10: net one-off 1.083,06, April 2023, class VI, health 14,6 % + 1,3 %, gross 2.100, "genau"
//      with 6.300 so far of taxable and SV pay in each branch and 90 SV days: no payment meets
//      it, between the payment's tax's jumps of about 2,20 (the closest 1.083,02);
//  11: net 3.361,15, December 2015, the pensioner of 9: met behind a jump of the year's
//      catch-up;
//  12: net 3.285,02, December 2015, class IV, gross 1.800: met behind a jump of the catch-up
//      (the slowest net search without an age relief);
//  13: net one-off 1.277,77, December 2021, class VI, health 14,6 % + 1,3 %, gross 1.800, "auto":
//      no payment meets it, between the payment's tax's jumps.
//  14: net 450,05, July 2022, class I, health 14,6 % + 1,3 %, the mini-job options and the zone
//      on: met at 510,43 behind 510,42, whose net 450,06 steps over it (the zone's shares fall
//      back a cent);
//  15: net one-off 123,28, June 2004, class I, health 14,0 %, gross 600 in the zone (mini-job
//      options and zone on), "auto": no payment meets it, the closest 123,27 at 197,98, where the
//      payment takes the pay up to the zone's upper limit (the slowest search a sweep over the
//      zone's ends of 2003-2023 met).
static void BM_SucheAnGrenzenUndSpruengen(benchmark::State& state) {
  struct Privat {
    float kvBeitrag, kvZuschuss, pvBeitrag, pvZuschuss;
  };
  // The one-off payment "genau": taxable pay so far, SV pay so far in each branch, SV days.
  struct Genau {
    float steuerBisher, svBisher;
    int16_t tage;
  };
  struct Fall {
    int16_t jahr, monat;
    float kvSatz;
    const char* zusatz;
    int16_t klasse;
    float kfb;
    double brutto;
    const char* antwort;
    enum { Netto, Einmal, Personalkosten } art;
    std::optional<Privat> privat;
    bool kinderlos = false;
    std::optional<Genau> genau = std::nullopt;
    bool rentner = false;  // a working old-age pensioner: age before 1940, the pension tick
    bool zone = false;     // the mini-job options and the zone on
  };
  static const Fall faelle[] = {
      {123, 4, 14.6f, "1,3", 6, 0, 2024.40, "6002,62", Fall::Einmal, std::nullopt, false, Genau{6073, 0, 120}},
      {115, 12, 14.6f, "1,3", 2, 1, 3000, "2382,90", Fall::Netto, std::nullopt},
      {109, 11, 14.9f, "0", 5, 0, 1556.02, "1791,63", Fall::Einmal, std::nullopt},
      {121, 2, 14.6f, "1,3", 1, 0, 3000, "3157,60", Fall::Netto, Privat{300, 150, 40, 20}, true},
      {99, 6, 13.5f, "0", 1, 0, 3000, "3473,36", Fall::Netto, Privat{450, 300, 80, 40}},
      {122, 6, 14.6f, "1,3", 1, 0, 3000, "6099,02", Fall::Personalkosten, Privat{450, 150, 80, 20}},
      {115, 12, 14.6f, "1,3", 2, 1, 3000, "3670,70", Fall::Netto, std::nullopt},
      {102, 6, 14.0f, "0", 1, 0, 3000, "1843,00", Fall::Netto, Privat{450, 300, 80, 40}},
      {99, 6, 13.5f, "0", 1, 0, 5000, "9000,00", Fall::Einmal, std::nullopt},
      {115, 12, 14.6f, "1,3", 1, 0, 1800, "4922,15", Fall::Personalkosten, std::nullopt, false, std::nullopt, true},
      {123, 4, 14.6f, "1,3", 6, 0, 2100, "1083,06", Fall::Einmal, std::nullopt, false, Genau{6300, 6300, 90}},
      {115, 12, 14.6f, "1,3", 1, 0, 1800, "3361,15", Fall::Netto, std::nullopt, false, std::nullopt, true},
      {115, 12, 14.6f, "1,3", 4, 0, 1800, "3285,02", Fall::Netto, std::nullopt},
      {121, 12, 14.6f, "1,3", 6, 0, 1800, "1277,77", Fall::Einmal, std::nullopt},
      {122, 7, 14.6f, "1,3", 1, 0, 1000, "450,05", Fall::Netto, std::nullopt, false, std::nullopt, false, true},
      {104, 6, 14.0f, "0", 1, 0, 600, "123,28", Fall::Einmal, std::nullopt, false, std::nullopt, false, true},
  };
  const Fall& f = faelle[state.range(0)];
  Zaehler z;
  for (auto _ : state) {
    state.PauseTiming();
    pf::TestServices dienste;
    Rechenstand rs;
    rs.WarnungenAus = 1;
    tarvex::mainwindow::Lohn lohn{rs, dienste.services};
    Rechenkontext& k = lohn.kontext();
    Grundprofil(rs, lohn, f.jahr, f.monat, f.kvSatz);
    lohn.KVPLUSCmb.SetText(f.zusatz);
    rs.LStKlasse = f.klasse;
    rs.KfbZahl = f.kfb;
    const auto ganze = static_cast<int16_t>(f.brutto);
    lohn.GeldEingabe.SetValue(ganze);
    lohn.PfgEingabe.SetValue(static_cast<int16_t>(std::lround((f.brutto - ganze) * 100)));
    if (f.genau) {
      rs.EZModus = 1;
      rs.SteuerBruttoBisher = f.genau->steuerBisher;
      rs.SVBruttoBisherKV = rs.SVBruttoBisherRV = rs.SVBruttoBisherAV = f.genau->svBisher;
      rs.SVTageAnzahl = f.genau->tage;
    }
    if (f.kinderlos) rs.PVKinderlosZuschlag = 1;
    if (f.zone) {
      rs.MiniJobOptionenAn = -1;
      rs.GleitzoneAn = -1;
    }
    if (f.rentner) {
      rs.Alter64 = 1;
      rs.GeburtsjahrIndex = 0;
      rs.AltersrentenBezug = 1;
    }
    if (f.privat) {
      rs.SVAutoModus = 0;
      rs.PrivKVBeitrag = f.privat->kvBeitrag;
      rs.PrivKVZuschuss = f.privat->kvZuschuss;
      rs.PrivPVBeitrag = f.privat->pvBeitrag;
      rs.PrivPVZuschuss = f.privat->pvZuschuss;
    }
    Neuberechnung(k);
    dienste.inputs.answers.push_back({f.antwort, false});
    state.ResumeTiming();
    switch (f.art) {
      case Fall::Netto:
        mnuVorweg_Click(k, z.neuberechnung);
        break;
      case Fall::Einmal:
        mnu_einnett_Click(k, z.neuberechnung);
        break;
      case Fall::Personalkosten:
        mnupers_Click(k, z.neuberechnung);
        break;
    }
    benchmark::DoNotOptimize(lohn.NettoE.caption());
  }
  z.Melden(state);
}
BENCHMARK(BM_SucheAnGrenzenUndSpruengen)->DenseRange(0, 15);

// A recomputation on the computation copy as the tables and comparisons run it (2023;
// arguments: the tax class, and 1 with panel texts, 0 without): a new gross put into force,
// everything recomputed.
static void BM_RechenkopieBrutto(benchmark::State& state) {
  Umgebung u(123, 14.6f);
  Rechenkopie kopie(u.rs, u.lohn, u.lohn.Warnfarbe());
  kopie.SteuerklasseSetzen(static_cast<int16_t>(state.range(0)));
  kopie.TafeltexteSetzen(state.range(1) != 0);
  double brutto = 2500;
  for (auto _ : state) {
    kopie.BruttoSetzen(brutto);
    benchmark::DoNotOptimize(kopie.lohn.NettoAuszahlung);
    brutto = brutto < 6000 ? brutto + 7.13 : 2500;
  }
}
BENCHMARK(BM_RechenkopieBrutto)->ArgsProduct({{1, 3}, {1, 0}});
