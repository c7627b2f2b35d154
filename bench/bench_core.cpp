#include <benchmark/benchmark.h>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/einkommensteuertarif.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/jahreslohnsteuer.hpp"

using namespace tarvex::core;

namespace {

Rechenstand StandFuer(int16_t jahr) {
  Rechenstand rs;
  rs.RechenMonat = 7;
  rs.FaktorverfWert = 1.0;
  rs.LandIndex = 10;
  SVTabellenfuellen(rs);
  Berechnungsjahrsetzen(rs, jahr);
  return rs;
}

}  // namespace

// The tariff of every year 1992-2023 on one income per call.
static void BM_EinkommensteuertarifAlleJahre(benchmark::State& state) {
  Rechenstand rs = StandFuer(123);
  double einkommen = 20000;
  for (auto _ : state) {
    for (int16_t jahr = 92; jahr <= 123; ++jahr) {
      benchmark::DoNotOptimize(Einkommensteuertarif(rs, einkommen, jahr, 0, 1.0));
    }
    einkommen = einkommen < 90000 ? einkommen + 997 : 20000;
  }
}
BENCHMARK(BM_EinkommensteuertarifAlleJahre);

// The annual wage tax of all six classes for one year (argument: year code).
static void BM_JahreslohnsteuerSechsKlassen(benchmark::State& state) {
  const auto jahr = static_cast<int16_t>(state.range(0));
  Rechenstand rs = StandFuer(jahr);
  double lohn = 30000;
  for (auto _ : state) {
    for (int16_t klasse = 1; klasse <= 6; ++klasse) {
      const Variant brutto = jahr >= 110 ? Variant(tarvex::platform::Currency::FromDouble(lohn)) : Variant(lohn);
      benchmark::DoNotOptimize(Jahreslohnsteuer(rs, brutto, klasse, 0, jahr));
    }
    lohn = lohn < 90000 ? lohn + 997.37 : 30000;
  }
}
BENCHMARK(BM_JahreslohnsteuerSechsKlassen)->Arg(95)->Arg(105)->Arg(115)->Arg(123);

// Money text of DM and euro years.
static void BM_Betragstext(benchmark::State& state) {
  Rechenstand rs = StandFuer(static_cast<int16_t>(state.range(0)));
  float betrag = 1234.56f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Betragstext(rs, betrag));
    betrag += 0.01f;
  }
}
BENCHMARK(BM_Betragstext)->Arg(99)->Arg(123);
