// The wage-tax tables: one page of every class (surcharge shown; 2023, and 2005 with pension
// payments), one one-class page, and opening the window headless.

#include <benchmark/benchmark.h>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/kalender.hpp"
#include "tables/wagetax/tabellenseite.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/support/test_services.hpp"

using namespace tarvex;

namespace {

// Builds the calculation state for a calendar year from the plain profile. The LohnBasis is needed
// only while Grundprofil runs and is dropped on return; the table allowances are then set on the
// state that profile left.
core::Rechenstand Stand(int jahr) {
  core::Rechenstand rs;
  core::LohnBasis lohn;
  core::Grundprofil(rs, lohn, core::JC(jahr), 1, 13.5f);
  tables::Tabellenfreibetraege_setzen(rs);
  return rs;
}

// Start value 2000 and step 3 are the same for every page, so the page benchmarks differ in table
// kind, display and state alone.
tables::Tabelleneingaben Seite(int16_t art, int16_t anzeige) {
  tables::Tabelleneingaben e;
  e.Tabellenart = art;
  e.TabAnzeige = anzeige;
  e.StartWert = platform::ExactDecimal::FromInt(2000);
  e.Sprung = platform::ExactDecimal::FromInt(3);
  return e;
}

// State and inputs arrive ready made: the callers' temporaries are built before the loop starts,
// so their set-up is not timed, and they live until this call returns.
void Berechnen(benchmark::State& state, const core::Rechenstand& rs, const tables::Tabelleneingaben& e) {
  const platform::Separators trenner = platform::GermanSeparators();
  for (auto _ : state) benchmark::DoNotOptimize(tables::Tabellenseite_berechnen(rs, e, trenner));
}

}  // namespace

static void BM_AlleKlassen2023Soli(benchmark::State& state) {
  Berechnen(state, Stand(2023), Seite(tables::kAlleKlassen, tables::kSoli));
}
BENCHMARK(BM_AlleKlassen2023Soli)->Unit(benchmark::kMicrosecond);

static void BM_AlleKlassen2005VersorgungSoli(benchmark::State& state) {
  core::Rechenstand rs = Stand(2005);
  rs.VersorgBezug = 500;
  Berechnen(state, rs, Seite(tables::kAlleKlassen, tables::kSoli));
}
BENCHMARK(BM_AlleKlassen2005VersorgungSoli)->Unit(benchmark::kMicrosecond);

static void BM_Einzelklasse2023(benchmark::State& state) {
  Berechnen(state, Stand(2023), Seite(tables::kEinzelklasse, tables::kSteuer));
}
BENCHMARK(BM_Einzelklasse2023)->Unit(benchmark::kMicrosecond);

// State and services are made once, while each pass constructs, loads and destroys a window inside
// the timed loop.
static void BM_FensterOeffnen2023(benchmark::State& state) {
  const core::Rechenstand rs = Stand(2023);
  platform::TestServices dienste;
  for (auto _ : state) {
    tables::TabSchau fenster(rs, dienste.services, {});
    fenster.Load();
    benchmark::DoNotOptimize(fenster.Gitter1.TextMatrix(51, 5));
  }
}
BENCHMARK(BM_FensterOeffnen2023)->Unit(benchmark::kMicrosecond);
