// Properties of the mini-job rules over every year and every pay of the mini-job range: the
// personnel costs are the pay and the employer's amounts as they are shown, and the pension
// top-up is the exact decimal product rounded half up. The expectations are computed here in
// integer cents from the law's rates written below, never from the program's own functions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"

namespace tarvex::core {
namespace {

using testing::Rechenumgebung;

// One period: the pension rate in hundredths of a percent, the mini-job limit and the
// employer's flat rates in percent (pension, health, household 5 and 5), the minimum base of
// the top-up, and whether the flat contributions and the 2 % flat tax exist.
struct Zeitraum {
  int jahr;
  int16_t monat;
  int64_t rvHundertstel;  // 1950 = 19.50 %
  int64_t grenze;         // mini-job limit in whole units
  int64_t rvPauschal, kvPauschal;
  int64_t mindestbasis;
  bool pauschal;     // flat contributions (from April 1999)
  bool zweiProzent;  // the 2 % flat tax of tax option 0 (from April 2003)
};

// The law's figures: pension rates 1999-2023, mini-job limits 630 DM, 325 €, 400 € (April 2003),
// 450 € (2013), 520 € (October 2022); flat rates 12 % and 10 % from April 1999, 12 % and 11 %
// from April 2003, 15 % and 13 % from July 2006; minimum base 300 DM, 155 €, 175 € (2013).
// December stands for each year; the months before a change within a year stand beside it.
const std::vector<Zeitraum>& Zeitraeume() {
  static const std::vector<Zeitraum> z = {
      {1999, 3, 2030, 630, 0, 0, 300, false, false},   {1999, 12, 1950, 630, 12, 10, 300, true, false},
      {2000, 12, 1930, 630, 12, 10, 300, true, false}, {2001, 12, 1910, 630, 12, 10, 300, true, false},
      {2002, 12, 1910, 325, 12, 10, 155, true, false}, {2003, 3, 1950, 325, 12, 10, 155, true, false},
      {2003, 12, 1950, 400, 12, 11, 155, true, true},  {2004, 12, 1950, 400, 12, 11, 155, true, true},
      {2005, 12, 1950, 400, 12, 11, 155, true, true},  {2006, 6, 1950, 400, 12, 11, 155, true, true},
      {2006, 12, 1950, 400, 15, 13, 155, true, true},  {2007, 12, 1990, 400, 15, 13, 155, true, true},
      {2008, 12, 1990, 400, 15, 13, 155, true, true},  {2009, 12, 1990, 400, 15, 13, 155, true, true},
      {2010, 12, 1990, 400, 15, 13, 155, true, true},  {2011, 12, 1990, 400, 15, 13, 155, true, true},
      {2012, 12, 1960, 400, 15, 13, 155, true, true},  {2013, 12, 1890, 450, 15, 13, 175, true, true},
      {2014, 12, 1890, 450, 15, 13, 175, true, true},  {2015, 12, 1870, 450, 15, 13, 175, true, true},
      {2016, 12, 1870, 450, 15, 13, 175, true, true},  {2017, 12, 1870, 450, 15, 13, 175, true, true},
      {2018, 12, 1860, 450, 15, 13, 175, true, true},  {2019, 12, 1860, 450, 15, 13, 175, true, true},
      {2020, 12, 1860, 450, 15, 13, 175, true, true},  {2021, 12, 1860, 450, 15, 13, 175, true, true},
      {2022, 9, 1860, 450, 15, 13, 175, true, true},   {2022, 12, 1860, 520, 15, 13, 175, true, true},
      {2023, 12, 1860, 520, 15, 13, 175, true, true},
  };
  return z;
}

// One of each contribution option, each with a tax option the window accepts with it, so that
// every tax option appears; the flat options with the top-up.
struct Option {
  int16_t svArt, steuerArt;
  bool aufstockung;
};
constexpr Option kOptionen[] = {{0, 0, true}, {1, 2, true}, {2, 0, false}, {3, 1, false}, {4, 2, false}, {5, 0, true}};

// x / 100 rounded half up, for x >= 0 (amounts in hundredths of a cent).
int64_t HalbAufHundertstel(int64_t x) { return (x + 50) / 100; }

// The employer's flat rate r % of p cents, in cents.
int64_t Prozent(int64_t p, int64_t r) { return HalbAufHundertstel(p * r); }

// The employee's top-up in cents: above the minimum base the pay times (R − f), else the
// full contribution on the base less the employer's f % of the pay, each rounded half up.
int64_t Aufstockung(const Zeitraum& z, int64_t f, int64_t p) {
  if (!z.pauschal || p == 0) return 0;
  // p cents × R hundredths of a percent = p × R / 10000 cents.
  auto halbAuf = [](int64_t x) { return (x + 5000) / 10000; };
  if (p > z.mindestbasis * 100) return halbAuf(p * (z.rvHundertstel - f * 100));
  return halbAuf(z.mindestbasis * 100 * z.rvHundertstel) - halbAuf(p * f * 100);
}

// The 20 % flat tax with 5.5 % surcharge and 7 % church tax (Nordrhein-Westfalen), each cut
// to cents: t = Int(p × 20 / 100), then Int(t × 55 / 1000) and Int(t × 7 / 100), in cents.
int64_t Pauschalsteuer20(int64_t p) {
  const int64_t t = p * 20 / 100;
  return t + t * 55 / 1000 + t * 7 / 100;
}

// A shown amount in cents; an amount that is no whole number of cents shows in the message.
int64_t InCentGeprueft(double x, const char* was, const std::string& fall) {
  const double hundertfach = x * 100;
  const double gerundet = std::round(hundertfach);
  EXPECT_LT(std::fabs(hundertfach - gerundet), 1e-3) << was << " not in cents: " << x << " " << fall;
  return static_cast<int64_t>(gerundet);
}
int64_t InCentGeprueft(const Variant& x, const char* was, const std::string& fall) {
  return InCentGeprueft(x.ToDouble(), was, fall);
}

// The pays tested. The top-up is checked on every cent of the mini-job range. The employer
// side costs more: on the whole grid (29 periods, six options, some seven million pays) it
// took 13 s in a Release build, so it runs on a sample (below 3 s) that keeps what matters:
// every cent up to 10.00 and within 1.00 of the minimum base and of the limit, where the
// formulas change, and elsewhere every seventh cent, which meets every last two digits of the
// cents (7 and 100 have no common factor) and so every tie of the half-up roundings, in every
// period.
bool ArbeitgeberseiteGeprueft(const Zeitraum& z, int64_t p) {
  auto nahe = [p](int64_t grenzeInCent) { return p >= grenzeInCent - 100 && p <= grenzeInCent + 100; };
  return p <= 1000 || nahe(z.mindestbasis * 100) || nahe(z.grenze * 100) || p % 7 == 0;
}

TEST(MiniJobPropertyTest, PersonnelCostsAreThePayAndTheShownAmountsAndTheTopUpIsExact) {
  for (const Zeitraum& z : Zeitraeume()) {
    for (const Option& o : kOptionen) {
      Rechenumgebung u;
      u.Grundprofil(JC(z.jahr), z.monat, 14.0f);
      Rechenstand& rs = u.rs;
      LohnBasis& lohn = u.lohn;
      rs.MiniJobOptionenAn = -1;
      rs.MiniJobSVArt = o.svArt;
      rs.MiniJobSteuerArt = o.steuerArt;
      rs.MiniJobRVAufstockung = o.aufstockung ? -1 : 0;
      // Levies as a mini-job employer pays them: U1 1.1 %, U2 0.24 %, insolvency levy by year,
      // accident insurance 1.3 %.
      rs.SatzU1 = 1.1f;
      rs.SatzU2 = 0.24f;
      rs.SatzBG = 1.3f;
      rs.InsoUmlageWeg = 0;
      for (int i = 0; i <= 7; ++i) lohn.Einmal(i).SetCaption("0,00");
      ASSERT_EQ(static_cast<int64_t>(rs.GeringGrenze), z.grenze) << z.jahr << "/" << z.monat;
      ASSERT_EQ(std::lround(rs.BeitrSatzRV * 100), z.rvHundertstel) << z.jahr << "/" << z.monat;

      const int64_t f = o.svArt == 5 ? 5 : z.rvPauschal;
      const int64_t h = o.svArt == 5 ? 5 : o.svArt == 0 ? z.kvPauschal : 0;
      const bool flach = o.svArt == 0 || o.svArt == 1 || o.svArt == 5;
      for (int64_t p = 1; p <= z.grenze * 100; ++p) {
        const Currency lohnBetrag = Currency::FromRaw(p * 100);
        lohn.SVEntgelt = lohnBetrag;
        rs.StPflMonatslohn = lohnBetrag;
        rs.BruttoMonat = lohnBetrag;
        rs.BruttoGesamt = static_cast<float>(lohnBetrag.ToDouble());
        rs.SteuerfreiMonat = 0;
        rs.PersKosten = int16_t{0};
        BeschaeftigungFestlegen(u.k);
        ASSERT_TRUE(MiniJobBeitraege(u.k));
        auto fall = [&] {
          return std::to_string(z.jahr) + "/" + std::to_string(z.monat) + " option " + std::to_string(o.svArt) +
                 " pay " + std::to_string(p) + " cents";
        };
        const int64_t aufstockung = flach && o.aufstockung ? Aufstockung(z, f, p) : 0;
        if (flach && std::llround(lohn.ANBeitragRV * 100) != aufstockung) {
          FAIL() << fall() << ": top-up " << lohn.ANBeitragRV << ", expected " << aufstockung << " cents";
        }
        if (!ArbeitgeberseiteGeprueft(z, p)) continue;

        BeschaeftigungFestlegen(u.k);
        Arbeitgeberrechnung(u.k);
        BeschaeftigungFestlegen(u.k);
        MiniJobPersonalkosten(u.k);
        const std::string text = fall();
        if (flach) {
          ASSERT_EQ(InCentGeprueft(lohn.ANBeitragRV, "top-up", text), aufstockung) << text;
          ASSERT_EQ(InCentGeprueft(lohn.ANAnteilRV, "overview top-up", text), aufstockung) << text;
          ASSERT_EQ(InCentGeprueft(rs.AGAnteilRV, "pension", text), z.pauschal ? Prozent(p, f) : 0) << text;
          ASSERT_EQ(InCentGeprueft(rs.AGAnteilKV, "health", text), z.pauschal ? Prozent(p, h) : 0) << text;
        }
        const int64_t steuer = o.steuerArt == 2                    ? Pauschalsteuer20(p)
                               : o.steuerArt == 0 && z.zweiProzent ? Prozent(p, 2)
                                                                   : 0;
        ASSERT_EQ(InCentGeprueft(rs.AGPauschalsteuer, "flat tax", text) +
                      InCentGeprueft(lohn.AGPauschEinmal, "one-off flat tax", text),
                  steuer)
            << text;
        // Private households pay no insolvency levy.
        if (o.svArt == 5) {
          ASSERT_EQ(InCentGeprueft(lohn.U3Monat, "insolvency levy", text), 0) << text;
        }

        // The personnel costs: the pay and each employer amount as the overview shows it.
        const int64_t gezeigt =
            InCentGeprueft(rs.AGAnteilKV, "health", text) + InCentGeprueft(rs.AGAnteilRV, "pension", text) +
            InCentGeprueft(rs.AGAnteilAV, "unemployment", text) + InCentGeprueft(rs.AGAnteilPV, "care", text) + steuer +
            InCentGeprueft(lohn.U1Monat, "U1", text) + InCentGeprueft(lohn.U2Monat, "U2", text) +
            InCentGeprueft(lohn.U3Monat, "U3", text) + InCentGeprueft(lohn.BGMonat, "accident insurance", text);
        const Currency kosten = platform::Apply(platform::Op::Add, Variant(Currency{}), rs.PersKosten).AsCurrency();
        ASSERT_EQ(kosten.Raw() % 100, 0) << text << ": " << kosten.ToDouble();
        ASSERT_EQ(kosten.Raw() / 100, p + gezeigt) << text;
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::core
