#include "dialogs/insolvenzumlage.hpp"

#include "core/tarif/kalender.hpp"

namespace tarvex::dialogs {

namespace {

using core::JC;

// The employer's insolvency levy in percent, by calendar year; none before 2009, and the
// rate of 2023 for every later year.
constexpr struct {
  int jahr;
  double satz;
} kInsoUmlage[] = {
    {2009, 0.1},  {2010, 0.41}, {2011, 0},    {2012, 0.04}, {2013, 0.15}, {2014, 0.15}, {2015, 0.15}, {2016, 0.12},
    {2017, 0.09}, {2018, 0.06}, {2019, 0.06}, {2020, 0.06}, {2021, 0.12}, {2022, 0.09}, {2023, 0.06},
};

double InsoUmlageJahressatz(int16_t jahrCode) {
  if (jahrCode < JC(kInsoUmlage[0].jahr)) return 0;
  double satz = 0;
  for (const auto& z : kInsoUmlage) {
    if (jahrCode >= JC(z.jahr)) satz = z.satz;
  }
  return satz;
}

}  // namespace

void InsoUmlageSatzSetzen(core::Rechenstand& rs) {
  rs.InsoUmlageSatz = static_cast<float>(InsoUmlageJahressatz(rs.JahrCode) * (1 - rs.InsoUmlageWeg));
}

}  // namespace tarvex::dialogs
