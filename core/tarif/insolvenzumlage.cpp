/*
 * Looks up the insolvency levy rate of a year, zeroes it for an exempt employer and stores it in
 * the Rechenstand.
 */
#include "core/tarif/insolvenzumlage.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// The rate in percent from each year on.
constexpr struct {
  int jahr;
  double satz;
} kInsoUmlage[] = {
    {2009, 0.1},  {2010, 0.41}, {2011, 0},    {2012, 0.04}, {2013, 0.15}, {2014, 0.15}, {2015, 0.15}, {2016, 0.12},
    {2017, 0.09}, {2018, 0.06}, {2019, 0.06}, {2020, 0.06}, {2021, 0.12}, {2022, 0.09}, {2023, 0.06},
};

}  // namespace

double InsoUmlageJahressatz(int16_t jahrCode) {
  double satz = 0;
  for (const auto& z : kInsoUmlage) {
    // Rows ascend and the last match wins, so 2011 needs its own 0 row: without it the 0.41 of
    // 2010 would carry on.
    if (jahrCode >= JC(z.jahr)) satz = z.satz;
  }
  return satz;
}

float InsoUmlageSatzDesJahres(const Rechenstand& rs, int16_t jahrCode) {
  const double satz = InsoUmlageJahressatz(jahrCode);
  return satz == 0 ? 0.0f : static_cast<float>(satz * (1 - rs.InsoUmlageWeg));
}

void InsoUmlageSatzSetzen(Rechenstand& rs) { rs.InsoUmlageSatz = InsoUmlageSatzDesJahres(rs, rs.JahrCode); }

}  // namespace tarvex::core
