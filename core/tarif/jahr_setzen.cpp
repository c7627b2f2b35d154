#include "core/tarif/jahr_setzen.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::core {
namespace {

constexpr int kErstesTabellenjahr = 1991;  // year index 0 of the tables

constexpr int16_t kApril = 4;
constexpr int16_t kJuni = 6;
constexpr int16_t kJuli = 7;
constexpr int16_t kOktober = 10;

// A value that changes during the year: `vor` before the month `abMonat`, `ab` from it on.
struct Monatswert {
  float vor;
  float ab;
  int16_t abMonat;

  // Implicit, so a value that holds the whole year is written as a plain number.
  constexpr Monatswert(float wert) : vor(wert), ab(wert), abMonat(1) {}
  constexpr Monatswert(float vorher, int16_t monat, float danach) : vor(vorher), ab(danach), abMonat(monat) {}

  constexpr float Wert(int16_t monat) const { return monat >= abMonat ? ab : vor; }
};

// Wechsel(20.3f, kApril, 19.5f) reads "20.3; from April 19.5": a rate that changed within the year.
constexpr Monatswert Wechsel(float vorher, int16_t monat, float danach) { return Monatswert(vorher, monat, danach); }

// Rates in percent (employee and employer together) and the flat wage-tax rate.
struct Saetze {
  int16_t jahr;
  Monatswert rv;
  float av;
  Monatswert pv;
  Monatswert knapp;
  int16_t pauschal;
};

// clang-format off
constexpr auto kSaetze = std::to_array<Saetze>({
  // year  pension                         unempl. care                          miners' extra                 flat
  {1991, 17.7f,                            6.8f,  0.0f,                          5.75f,                        15},
  {1992, 17.7f,                            6.3f,  0.0f,                          5.75f,                        15},
  {1993, 17.5f,                            6.5f,  0.0f,                          5.75f,                        15},
  {1994, 19.2f,                            6.5f,  0.0f,                          6.3f,                         15},
  {1995, 18.6f,                            6.5f,  1.0f,                          6.1f,                         15},
  {1996, 19.2f,                            6.5f,  1.7f,                          6.3f,                         20},
  {1997, 20.3f,                            6.5f,  1.7f,                          6.6f,                         20},
  {1998, 20.3f,                            6.5f,  1.7f,                          6.6f,                         20},
  {1999, Wechsel(20.3f, kApril, 19.5f),    6.5f,  1.7f,                          Wechsel(6.6f, kApril, 6.4f),  20},
  {2000, 19.3f,                            6.5f,  1.7f,                          6.3f,                         20},
  {2001, 19.1f,                            6.5f,  1.7f,                          6.3f,                         20},
  {2002, 19.1f,                            6.5f,  1.7f,                          6.3f,                         20},
  {2003, 19.5f,                            6.5f,  1.7f,                          6.4f,                         20},
  {2004, 19.5f,                            6.5f,  1.7f,                          6.4f,                         20},
  {2005, 19.5f,                            6.5f,  1.7f,                          6.4f,                         20},
  {2006, 19.5f,                            6.5f,  1.7f,                          6.4f,                         20},
  {2007, 19.9f,                            4.2f,  1.7f,                          6.5f,                         20},
  {2008, 19.9f,                            3.3f,  Wechsel(1.7f, kJuli, 1.95f),   6.5f,                         20},
  {2009, 19.9f,                            2.8f,  1.95f,                         6.5f,                         20},
  {2010, 19.9f,                            2.8f,  1.95f,                         6.5f,                         20},
  {2011, 19.9f,                            3.0f,  1.95f,                         6.5f,                         20},
  {2012, 19.6f,                            3.0f,  1.95f,                         6.4f,                         20},
  {2013, 18.9f,                            3.0f,  2.05f,                         6.2f,                         20},
  {2014, 18.9f,                            3.0f,  2.05f,                         6.2f,                         20},
  {2015, 18.7f,                            3.0f,  2.35f,                         6.1f,                         20},
  {2016, 18.7f,                            3.0f,  2.35f,                         6.1f,                         20},
  {2017, 18.7f,                            3.0f,  2.55f,                         6.1f,                         20},
  {2018, 18.6f,                            3.0f,  2.55f,                         6.1f,                         20},
  {2019, 18.6f,                            2.5f,  3.05f,                         6.1f,                         20},
  {2020, 18.6f,                            2.4f,  3.05f,                         6.1f,                         20},
  {2021, 18.6f,                            2.4f,  3.05f,                         6.1f,                         20},
  {2022, 18.6f,                            2.4f,  3.05f,                         6.1f,                         20},
  {2023, 18.6f,                            2.6f,  Wechsel(3.05f, kJuli, 3.4f),   6.1f,                         20},
});
// clang-format on

// Monthly contribution ceilings in the currency of the year (DM up to 2001, euro from 2002).
// The unemployment ceiling repeats the general pension ceiling and the care ceiling the health
// ceiling (from 1995), so neither has columns of its own.
struct Bemessungsgrenzen {
  int16_t jahr;
  float rvWest;
  float rvOst;
  float knappWest;
  float knappOst;
  float kvWest;
  float kvOst;
};

// clang-format off
constexpr auto kBemessungsgrenzen = std::to_array<Bemessungsgrenzen>({
  // year  pension West  East    miners West  East    health West  East
  {1991,   6500.0f,      3400.0f,  8000.0f,   3400.0f,  4875.0f,   2250.0f},
  {1992,   6800.0f,      4800.0f,  8400.0f,   5900.0f,  5100.0f,   3600.0f},
  {1993,   7200.0f,      5300.0f,  8900.0f,   6500.0f,  5400.0f,   3975.0f},
  {1994,   7600.0f,      5900.0f,  9400.0f,   7300.0f,  5700.0f,   4425.0f},
  {1995,   7800.0f,      6400.0f,  9600.0f,   7800.0f,  5850.0f,   4800.0f},
  {1996,   8000.0f,      6800.0f,  9800.0f,   8400.0f,  6000.0f,   5100.0f},
  {1997,   8200.0f,      7100.0f, 10100.0f,   8700.0f,  6150.0f,   5325.0f},
  {1998,   8400.0f,      7000.0f, 10300.0f,   8600.0f,  6300.0f,   5250.0f},
  {1999,   8500.0f,      7200.0f, 10400.0f,   8800.0f,  6375.0f,   5400.0f},
  {2000,   8600.0f,      7100.0f, 10600.0f,   8700.0f,  6450.0f,   5325.0f},
  {2001,   8700.0f,      7300.0f, 10700.0f,   9000.0f,  6525.0f,   6525.0f},
  {2002,   4500.0f,      3750.0f,  5550.0f,   4650.0f,  3375.0f,   3375.0f},
  {2003,   5100.0f,      4250.0f,  6250.0f,   5250.0f,  3450.0f,   3450.0f},
  {2004,   5150.0f,      4350.0f,  6350.0f,   5350.0f,  3487.5f,   3487.5f},
  {2005,   5200.0f,      4400.0f,  6400.0f,   5400.0f,  3525.0f,   3525.0f},
  {2006,   5250.0f,      4400.0f,  6450.0f,   5400.0f,  3562.5f,   3562.5f},
  {2007,   5250.0f,      4550.0f,  6450.0f,   5550.0f,  3562.5f,   3562.5f},
  {2008,   5300.0f,      4500.0f,  6550.0f,   5550.0f,  3600.0f,   3600.0f},
  {2009,   5400.0f,      4550.0f,  6650.0f,   5600.0f,  3675.0f,   3675.0f},
  {2010,   5500.0f,      4650.0f,  6800.0f,   5700.0f,  3750.0f,   3750.0f},
  {2011,   5500.0f,      4800.0f,  6750.0f,   5900.0f,  3712.5f,   3712.5f},
  {2012,   5600.0f,      4800.0f,  6900.0f,   5900.0f,  3825.0f,   3825.0f},
  {2013,   5800.0f,      4900.0f,  7100.0f,   6050.0f,  3937.5f,   3937.5f},
  {2014,   5950.0f,      5000.0f,  7300.0f,   6150.0f,  4050.0f,   4050.0f},
  {2015,   6050.0f,      5200.0f,  7450.0f,   6350.0f,  4125.0f,   4125.0f},
  {2016,   6200.0f,      5400.0f,  7650.0f,   6650.0f,  4237.5f,   4237.5f},
  {2017,   6350.0f,      5700.0f,  7850.0f,   7000.0f,  4350.0f,   4350.0f},
  {2018,   6500.0f,      5800.0f,  8000.0f,   7150.0f,  4425.0f,   4425.0f},
  {2019,   6700.0f,      6150.0f,  8200.0f,   7600.0f,  4537.5f,   4537.5f},
  {2020,   6900.0f,      6450.0f,  8450.0f,   7900.0f,  4687.5f,   4687.5f},
  {2021,   7100.0f,      6700.0f,  8700.0f,   8250.0f,  4837.5f,   4837.5f},
  {2022,   7050.0f,      6750.0f,  8650.0f,   8350.0f,  4837.5f,   4837.5f},
  {2023,   7300.0f,      7100.0f,  8950.0f,   8700.0f,  4987.5f,   4987.5f},
});
// clang-format on

// The first year with a care insurance; before it the care ceiling stays 0.
constexpr int kErstesPflegejahr = 1995;

// Monthly pay limit of a mini-job. West and East 1992-1996 are one seventh of the year's
// reference value, as the law sets them.
struct Geringgrenzen {
  int16_t jahr;
  Monatswert west;
  Monatswert ost;
  Monatswert knappWest;
  Monatswert knappOst;
};

// clang-format off
constexpr auto kGeringgrenzen = std::to_array<Geringgrenzen>({
  // year  West                          East                          miners West                   miners East
  {1991, 610.0f,                         320.0f,                       750.0f,                       400.0f},
  {1992, 500.0f,                         300.0f,                       750.0f,                       450.0f},
  {1993, 530.0f,                         390.0f,                       750.0f,                       560.0f},
  {1994, 560.0f,                         440.0f,                       750.0f,                       590.0f},
  {1995, 580.0f,                         470.0f,                       750.0f,                       610.0f},
  {1996, 590.0f,                         500.0f,                       750.0f,                       640.0f},
  {1997, 610.0f,                         520.0f,                       750.0f,                       640.0f},
  {1998, 620.0f,                         520.0f,                       750.0f,                       630.0f},
  {1999, 630.0f,                         Wechsel(530.0f, kApril, 630.0f), 750.0f,                    Wechsel(640.0f, kApril, 750.0f)},
  {2000, 630.0f,                         630.0f,                       750.0f,                       750.0f},
  {2001, 630.0f,                         630.0f,                       750.0f,                       750.0f},
  {2002, 325.0f,                         325.0f,                       385.0f,                       385.0f},
  {2003, 325.0f,                         325.0f,                       385.0f,                       385.0f},
  {2004, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2005, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2006, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2007, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2008, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2009, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2010, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2011, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2012, 400.0f,                         400.0f,                       400.0f,                       400.0f},
  {2013, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2014, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2015, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2016, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2017, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2018, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2019, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2020, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2021, 450.0f,                         450.0f,                       450.0f,                       450.0f},
  {2022, Wechsel(450.0f, kOktober, 520.0f), Wechsel(450.0f, kOktober, 520.0f), Wechsel(450.0f, kOktober, 520.0f), Wechsel(450.0f, kOktober, 520.0f)},
  {2023, 520.0f,                         520.0f,                       520.0f,                       520.0f},
});
// clang-format on

// The tax and care values that the year setter copies per year. An empty cell leaves the
// member alone: the 1992 surcharge rate is set by the month choice. Up to 2002 the compulsory
// health limit is the health ceiling of the previous call (kBisherigeBBGKV).
struct Jahreszeile {
  int16_t jahr;
  int16_t kiStKinderabzug;
  Monatswert grundFB;
  std::optional<Monatswert> pvSatzJahr;
  int16_t kfbBetrag;
  std::optional<float> soliSatz;
  std::optional<float> kvPflichtgrenze;
};

constexpr std::nullopt_t kUnveraendert = std::nullopt;
constexpr std::nullopt_t kBisherigeBBGKV = std::nullopt;

// clang-format off
constexpr auto kJahreszeilen = std::to_array<Jahreszeile>({
  // year  church  basic allowance                    care rate                              child  surcharge      compulsory health limit
  {1992,   1,      5616.0f,                           0.0f,                                  2052,  kUnveraendert, kBisherigeBBGKV},
  {1993,   1,      5616.0f,                           0.0f,                                  2052,  0.0f,          kBisherigeBBGKV},
  {1994,   1,      5616.0f,                           0.0f,                                  2052,  0.0f,          kBisherigeBBGKV},
  {1995,   1,      5616.0f,                           1.0f,                                  2052,  7.5f,          kBisherigeBBGKV},
  {1996,   0,      12095.0f,                          Wechsel(1.0f, kJuli, 1.7f),            3132,  7.5f,          kBisherigeBBGKV},
  {1997,   0,      12095.0f,                          1.7f,                                  3456,  7.5f,          kBisherigeBBGKV},
  {1998,   0,      12365.0f,                          1.7f,                                  3456,  5.5f,          kBisherigeBBGKV},
  {1999,   0,      13067.0f,                          1.7f,                                  3456,  5.5f,          kBisherigeBBGKV},
  {2000,   0,      13499.0f,                          1.7f,                                  3456,  5.5f,          kBisherigeBBGKV},
  {2001,   0,      14093.0f,                          1.7f,                                  3456,  5.5f,          kBisherigeBBGKV},
  {2002,   0,      7235.0f,                           1.7f,                                  2904,  5.5f,          kBisherigeBBGKV},
  {2003,   0,      7235.0f,                           1.7f,                                  2904,  5.5f,          3825.0f},
  {2004,   0,      7664.0f,                           1.7f,                                  2904,  5.5f,          3862.5f},
  {2005,   0,      7664.0f,                           1.7f,                                  2904,  5.5f,          3900.0f},
  {2006,   0,      7664.0f,                           1.7f,                                  2904,  5.5f,          3937.5f},
  {2007,   0,      7664.0f,                           1.7f,                                  2904,  5.5f,          3975.0f},
  {2008,   0,      7664.0f,                           Wechsel(1.7f, kJuli, 1.95f),           2904,  5.5f,          4012.5f},
  {2009,   0,      7834.0f,                           1.95f,                                 3012,  5.5f,          4050.0f},
  {2010,   0,      8004.0f,                           1.95f,                                 3504,  5.5f,          4162.5f},
  {2011,   0,      8004.0f,                           1.95f,                                 3504,  5.5f,          4125.0f},
  {2012,   0,      8004.0f,                           1.95f,                                 3504,  5.5f,          4237.5f},
  {2013,   0,      8130.0f,                           2.05f,                                 3504,  5.5f,          4350.0f},
  {2014,   0,      8354.0f,                           2.05f,                                 3504,  5.5f,          4462.5f},
  {2015,   0,      8354.0f,                           2.35f,                                 3504,  5.5f,          4575.0f},
  {2016,   0,      8652.0f,                           2.35f,                                 3624,  5.5f,          4687.5f},
  {2017,   0,      8820.0f,                           2.55f,                                 3678,  5.5f,          4800.0f},
  {2018,   0,      9000.0f,                           2.55f,                                 3714,  5.5f,          4950.0f},
  {2019,   0,      9168.0f,                           3.05f,                                 3810,  5.5f,          5062.5f},
  {2020,   0,      9408.0f,                           3.05f,                                 3906,  5.5f,          5212.5f},
  {2021,   0,      9744.0f,                           3.05f,                                 4194,  5.5f,          5362.5f},
  {2022,   0,      Wechsel(9984.0f, kJuni, 10347.0f), 3.05f,                                 4194,  5.5f,          5362.5f},
  {2023,   0,      10908.0f,                          Wechsel(3.05f, kJuli, 3.4f),           4476,  5.5f,          5550.0f},
});
// clang-format on

// Every table has one row per year, without gaps, starting at `erstesJahr`.
template <typename Zeile, std::size_t N>
constexpr bool Lueckenlos(const std::array<Zeile, N>& zeilen, int erstesJahr) {
  for (std::size_t i = 0; i < N; ++i) {
    if (zeilen[i].jahr != erstesJahr + static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(Lueckenlos(kSaetze, kErstesTabellenjahr));
static_assert(Lueckenlos(kBemessungsgrenzen, kErstesTabellenjahr));
static_assert(Lueckenlos(kGeringgrenzen, kErstesTabellenjahr));
static_assert(Lueckenlos(kJahreszeilen, kErstesJahr));
// ... and each holds every year up to the last one the program offers (kLetztesJahr in
// kalender.hpp): a table a row short, or a row beyond the last year, does not build. The
// tables take their size from their rows, so a row too many or too few is never padded with
// zeros nor written past.
static_assert(kSaetze.size() == Jahrestabellen::kJahre, "kSaetze: one row a year from 1991 to kLetztesJahr");
static_assert(kBemessungsgrenzen.size() == Jahrestabellen::kJahre,
              "kBemessungsgrenzen: one row a year from 1991 to kLetztesJahr");
static_assert(kGeringgrenzen.size() == Jahrestabellen::kJahre,
              "kGeringgrenzen: one row a year from 1991 to kLetztesJahr");
static_assert(kJahreszeilen.size() == kLetztesJahr - kErstesJahr + 1,
              "kJahreszeilen: one row a year from kErstesJahr to kLetztesJahr");

constexpr int Jahr(int jahr) { return jahr - kErstesTabellenjahr; }

constexpr int Idx(int jahr, int region, int schema = 0) { return Jahrestabellen::Index(Jahr(jahr), region, schema); }

const Saetze& SatzZeile(int16_t jahrCode) { return kSaetze[Jahrestabellen::JahrIndex(jahrCode)]; }

const Jahreszeile& JahresZeile(int16_t jahrCode) { return kJahreszeilen[jahrCode - kErsterJahrCode]; }

void SaetzeFuellen(Jahrestabellen& t, int16_t monat) {
  for (const Saetze& z : kSaetze) {
    const int j = Jahr(z.jahr);
    t.JahrRVSatz[j] = z.rv.Wert(monat);
    t.JahrAVSatz[j] = z.av;
    t.JahrPVSatz[j] = z.pv.Wert(monat);
    t.JahrKnappSatz[j] = z.knapp.Wert(monat);
    t.JahrPauschalSatz[j] = z.pauschal;
  }
}

void BemessungsgrenzenFuellen(Jahrestabellen& t) {
  for (const Bemessungsgrenzen& z : kBemessungsgrenzen) {
    t.JahrBBGRV[Idx(z.jahr, 0, 0)] = z.rvWest;
    t.JahrBBGRV[Idx(z.jahr, 1, 0)] = z.rvOst;
    t.JahrBBGRV[Idx(z.jahr, 0, 1)] = z.knappWest;
    t.JahrBBGRV[Idx(z.jahr, 1, 1)] = z.knappOst;
    t.JahrBBGKV[Idx(z.jahr, 0)] = z.kvWest;
    t.JahrBBGKV[Idx(z.jahr, 1)] = z.kvOst;
    for (int region = 0; region <= 1; ++region) {
      // Unemployment insurance follows the general pension ceiling, care the health ceiling.
      t.JahrBBGAV[Idx(z.jahr, region)] = t.JahrBBGRV[Idx(z.jahr, region, 0)];
      t.JahrBBGPV[Idx(z.jahr, region)] = z.jahr >= kErstesPflegejahr ? t.JahrBBGKV[Idx(z.jahr, region)] : 0.0f;
    }
  }
}

void GeringgrenzenFuellen(Jahrestabellen& t, int16_t monat) {
  for (const Geringgrenzen& z : kGeringgrenzen) {
    t.JahrGeringGrenze[Idx(z.jahr, 0, 0)] = z.west.Wert(monat);
    t.JahrGeringGrenze[Idx(z.jahr, 1, 0)] = z.ost.Wert(monat);
    t.JahrGeringGrenze[Idx(z.jahr, 0, 1)] = z.knappWest.Wert(monat);
    t.JahrGeringGrenze[Idx(z.jahr, 1, 1)] = z.knappOst.Wert(monat);
  }
}

// The tax and care values of the year row. Returns the care label's colour: black for
// 1992-1994, the years without a care insurance.
JahrSetzenErgebnis JahreszeileSetzen(Rechenstand& rs) {
  const Jahreszeile& z = JahresZeile(rs.JahrCode);
  rs.KiStKinderabzug = z.kiStKinderabzug;
  rs.GrundFB = z.grundFB.Wert(rs.RechenMonat);
  if (z.pvSatzJahr) rs.PVSatzJahr = z.pvSatzJahr->Wert(rs.RechenMonat);
  rs.KfbBetrag = z.kfbBetrag;
  if (z.soliSatz) rs.SoliSatz = *z.soliSatz;
  // Up to 2002 the compulsory limit is the health ceiling still set from the previous call.
  rs.KVPflichtgrenze = z.kvPflichtgrenze.value_or(rs.BemGrenzeKV);

  JahrSetzenErgebnis ergebnis;
  if (rs.JahrCode <= JC(1994)) ergebnis.pflegeLabelFarbe = 0x00000000u;
  return ergebnis;
}

// Flat wage-tax rate on direct-insurance contributions: from 2005 only under the flat-tax law.
// Short-term employment keeps its rate 25, as the settings dialog set it: the recomputation
// calls the year setter on every run.
int16_t Pauschalsteuersatz(const Rechenstand& rs) {
  if (rs.KurzfristAktiv == 1) return 25;
  if (rs.JahrCode >= JC(2005)) return rs.DVNeuesRecht == 0 ? 20 : 0;
  if (rs.JahrCode >= JC(2001)) return 20;
  return rs.tabellen.JahrPauschalSatz[Jahrestabellen::JahrIndex(rs.JahrCode)];
}

// Rates as the tables stand; 1999's pension rate follows the month itself.
void SaetzeUebernehmen(Rechenstand& rs) {
  const Jahrestabellen& t = rs.tabellen;
  const int j = Jahrestabellen::JahrIndex(rs.JahrCode);
  rs.BeitrSatzRV = t.JahrRVSatz[j];
  if (rs.JahrCode == JC(1999)) rs.BeitrSatzRV = SatzZeile(JC(1999)).rv.Wert(rs.RechenMonat);
  rs.BeitrSatzAV = t.JahrAVSatz[j];
  rs.BeitrSatzPV = t.JahrPVSatz[j];
  // 1996 has a care rate per month, kept in PVSatz1996: the care insurance's second stage
  // raised it from 1.0 to 1.7 on 1 July 1996. It follows the month in force also when 1996
  // is chosen while the month already lies in the first half; the other years have none, so
  // that no year shown keeps what a visit to 1996 left.
  rs.PVSatz1996 = rs.JahrCode == JC(1996) ? PflegeSatz1996(rs.RechenMonat) : 0.0f;
  if (rs.JahrCode == JC(1996)) rs.BeitrSatzPV = rs.PVSatz1996;
  rs.KnappZuschlagSatz = t.JahrKnappSatz[j];
}

// Health and care ceilings: from 1995 Berlin (state 0 of the East list) has the West health
// ceiling even in the East legal area.
int KVGrenzenSpalte(const Rechenstand& rs) {
  if (rs.BBGGebietKV == 1 && rs.JahrCode > JC(1994)) return rs.LandIndex == 0 ? 0 : 1;
  return rs.BBGGebietKV;
}

void BemessungsgrenzenUebernehmen(Rechenstand& rs) {
  const Jahrestabellen& t = rs.tabellen;
  const int j = Jahrestabellen::JahrIndex(rs.JahrCode);
  rs.BemGrenzeRV = t.JahrBBGRV[Jahrestabellen::Index(j, rs.BBGGebietRV, rs.KnappschaftVersichert)];
  const int kvSpalte = KVGrenzenSpalte(rs);
  rs.BemGrenzeKV = t.JahrBBGKV[Jahrestabellen::Index(j, kvSpalte)];
  rs.BemGrenzePV = t.JahrBBGPV[Jahrestabellen::Index(j, kvSpalte)];
  rs.BemGrenzeAV = t.JahrBBGAV[Jahrestabellen::Index(j, rs.BBGGebietRV)];
}

// The mini-job limit rose from 325 to 400 on 1 April 2003, inside the year.
float Geringgrenze(const Rechenstand& rs) {
  if (rs.JahrCode == JC(2003) && rs.RechenMonat > 3) return 400.0f;
  const int j = Jahrestabellen::JahrIndex(rs.JahrCode);
  return rs.tabellen.JahrGeringGrenze[Jahrestabellen::Index(j, rs.LandNeu, rs.KnappschaftVersichert)];
}

// Without social insurance, or with a branch switched off, its rate is 0. The miners' extra
// rate is borne by the employer and has its own switch only.
void AbgeschalteteSaetzeNullen(Rechenstand& rs) {
  if (rs.SVPflicht == 0) {
    rs.BeitrSatzRV = 0.0f;
    rs.BeitrSatzAV = 0.0f;
    rs.BeitrSatzPV = 0.0f;
  }
  if (rs.AVSatzAn == 0.0f) rs.BeitrSatzAV = 0.0f;
  if (rs.PVSatzAn == 0.0f) rs.BeitrSatzPV = 0.0f;
  if (rs.RVSatzAn == 0.0f) rs.BeitrSatzRV = 0.0f;
  if (rs.KnappSatzAn == 0.0f) rs.KnappZuschlagSatz = 0.0f;
}

void TabellenFuellen(Jahrestabellen& t, int16_t monat) {
  SaetzeFuellen(t, monat);
  BemessungsgrenzenFuellen(t);
  GeringgrenzenFuellen(t, monat);
}

}  // namespace

// The tables depend on the month alone: each month's are filled once.
static const std::array<Jahrestabellen, 13>& TabellenJeMonat() {
  static const auto kJeMonat = [] {
    std::array<Jahrestabellen, 13> tabellen{};
    for (size_t monat = 0; monat < tabellen.size(); ++monat) {
      TabellenFuellen(tabellen[monat], static_cast<int16_t>(monat));
      tabellen[monat].gefuelltFuerMonat = static_cast<int16_t>(monat);
    }
    return tabellen;
  }();
  return kJeMonat;
}

const Jahrestabellen& TabellenImMonat(int16_t monat) {
  return TabellenJeMonat()[static_cast<size_t>(std::clamp<int16_t>(monat, 1, 12))];
}

// Every recomputation refills the tables: the month's are copied, and not copied again while
// the state's tables still hold that month's plain fill. The parts no fill writes are zero in
// both.
void SVTabellenfuellen(Rechenstand& rs) {
  const auto& kJeMonat = TabellenJeMonat();
  if (rs.RechenMonat >= 0 && rs.RechenMonat < static_cast<int16_t>(kJeMonat.size())) {
    if (rs.tabellen.gefuelltFuerMonat == rs.RechenMonat) return;
    rs.tabellen = kJeMonat[static_cast<size_t>(rs.RechenMonat)];
  } else {
    TabellenFuellen(rs.tabellen, rs.RechenMonat);
    rs.tabellen.gefuelltFuerMonat = -1;
  }
}

JahrSetzenErgebnis Berechnungsjahrsetzen(Rechenstand& rs, int16_t jahr) {
  rs.JahrCode = std::clamp(jahr, kErsterJahrCode, kLetzterJahrCode);
  // The year row reads the health ceiling of the previous call before it is replaced below.
  const JahrSetzenErgebnis ergebnis = JahreszeileSetzen(rs);
  rs.PauschalsteuerSatz = Pauschalsteuersatz(rs);
  rs.SAPauschbetrag = rs.JahrCode < JC(2002) ? 108.0f : 36.0f;
  // Rates and ceilings come from the tables as they stand, the mini-job limit from the
  // tables refilled for the current month.
  SaetzeUebernehmen(rs);
  BemessungsgrenzenUebernehmen(rs);
  SVTabellenfuellen(rs);
  rs.GeringGrenze = Geringgrenze(rs);
  GeringGrenzeAltRechtAnwenden(rs);  // the old 2012 limits, when the mini-job options keep them
  Jahrnachlauf();
  AbgeschalteteSaetzeNullen(rs);
  return ergebnis;
}

}  // namespace tarvex::core
