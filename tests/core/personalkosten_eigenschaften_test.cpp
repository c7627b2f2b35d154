// Property of the personnel costs with a one-off payment, over seeded months of every kind of
// employment (the mini-job options, the transition zone, ordinary pay): the employer pays the
// month's pay, the one-off payment and each of its own amounts as the employer side shows
// them, and nothing else. The expectation is the sum of the shown amounts in cents, never a
// second computation of the program's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using support::InCent;

enum class Art { MiniJob, Uebergangsbereich, Ordentlich };

// The mini-job limit and the upper end of the transition zone of a month, in whole units.
int64_t MiniJobGrenze(int jahr, int monat) {
  if (jahr < 2002) return 630;
  if (jahr < 2003 || (jahr == 2003 && monat < 4)) return 325;
  if (jahr < 2013) return 400;
  if (jahr < 2022 || (jahr == 2022 && monat < 10)) return 450;
  return 520;
}
int64_t ZonenEnde(int jahr, int monat) {
  if (jahr < 2013) return 800;
  if (jahr < 2019 || (jahr == 2019 && monat < 7)) return 850;
  if (jahr < 2022 || (jahr == 2022 && monat < 10)) return 1300;
  return jahr == 2022 ? 1600 : 2000;
}

// A levy as the employer side shows it: the month's and the one-off part together, rounded
// half up to cents.
int64_t Umlage(const Variant& monat, const Variant& einmal) {
  const double summe = monat.ToDouble() + einmal.ToDouble();
  return static_cast<int64_t>(std::floor(summe * 100 + 0.5 + 1e-7));
}

struct Monat {
  int jahr, monat;
  Art art;
  int16_t svArt, steuerArt;
  bool aufstockung;
  int64_t lohnCent, einmalCent;

  std::string Text() const {
    const char* arten[] = {"mini-job", "transition zone", "ordinary"};
    return std::to_string(jahr) + "/" + std::to_string(monat) + " " + arten[static_cast<int>(art)] + " option " +
           std::to_string(svArt) + "/" + std::to_string(steuerArt) + (aufstockung ? " top-up" : "") + ", pay " +
           std::to_string(lohnCent) + " cents, one-off " + std::to_string(einmalCent) + " cents";
  }
};

// The tax options the mini-job window offers with a contribution option.
int16_t SteuerArt(std::mt19937& zufall, int16_t svArt) {
  const int16_t mitPauschal[] = {0, 1, 2};
  const int16_t ohneBefreiung[] = {1, 2};
  if (svArt == 0 || svArt == 1 || svArt == 5) return mitPauschal[zufall() % 3];
  return ohneBefreiung[zufall() % 2];
}

Monat Ziehen(std::mt19937& zufall) {
  Monat m{};
  const auto zwischen = [&zufall](int64_t von, int64_t bis) {
    return von + static_cast<int64_t>(zufall() % static_cast<uint32_t>(bis - von + 1));
  };
  m.art = static_cast<Art>(zufall() % 3);
  // The transition zone exists from April 2003; the others here from 2000.
  m.jahr = static_cast<int>(zwischen(m.art == Art::Uebergangsbereich ? 2004 : 2000, 2023));
  m.monat = static_cast<int>(zwischen(1, 12));
  const int64_t grenze = MiniJobGrenze(m.jahr, m.monat) * 100;
  switch (m.art) {
    case Art::MiniJob:
      m.svArt = static_cast<int16_t>(zufall() % 6);
      m.steuerArt = SteuerArt(zufall, m.svArt);
      m.aufstockung = (m.svArt == 0 || m.svArt == 1) && zufall() % 2 == 0;
      m.lohnCent = zwischen(1, grenze);
      break;
    case Art::Uebergangsbereich:
      m.lohnCent = zwischen(grenze + 1, ZonenEnde(m.jahr, m.monat) * 100 - 1);
      break;
    case Art::Ordentlich:
      m.lohnCent = zwischen(ZonenEnde(m.jahr, m.monat) * 100, 900000);
      break;
  }
  m.einmalCent = zwischen(1, 300000);
  return m;
}

TEST(PersonalkostenPropertyTest, OneOffPaymentPersonnelCostsAreThePaysAndTheShownAmounts) {
  std::mt19937 zufall(38);
  for (int fall = 0; fall < 400; ++fall) {
    const Monat m = Ziehen(zufall);
    const std::string text = m.Text();
    testing::Rechenumgebung u;
    u.Grundprofil(JC(m.jahr), static_cast<int16_t>(m.monat), 14.0f);
    Rechenstand& rs = u.rs;
    rs.MiniJobOptionenAn = m.art == Art::MiniJob ? -1 : 0;
    rs.MiniJobSVArt = m.svArt;
    rs.MiniJobSteuerArt = m.steuerArt;
    rs.MiniJobRVAufstockung = m.aufstockung ? -1 : 0;
    rs.GleitzoneAn = -1;
    // The levies of a small employer: U1 1.1 %, U2 0.24 %, the insolvency levy of the year,
    // accident insurance 1.3 %.
    rs.SatzU1 = 1.1f;
    rs.SatzU2 = 0.24f;
    rs.SatzBG = 1.3f;
    rs.InsoUmlageWeg = 0;
    rs.EZBetrag = support::Cent(m.einmalCent);
    u.Brutto(static_cast<int16_t>(m.lohnCent / 100), static_cast<int16_t>(m.lohnCent % 100));
    Neuberechnung(u.k);

    const LohnBasis& lohn = u.lohn;
    const int64_t gezeigt = InCent(rs.AGAnteilKV) + InCent(rs.AGAnteilRV) + InCent(rs.AGAnteilAV) +
                            InCent(rs.AGAnteilPV) + InCent(rs.AGPauschalsteuer) + InCent(lohn.AGPauschEinmal) +
                            Umlage(lohn.U1Monat, lohn.U1Einmal) + Umlage(lohn.U2Monat, lohn.U2Einmal) +
                            Umlage(lohn.U3Monat, lohn.U3Einmal) + Umlage(lohn.BGMonat, lohn.BGEinmal) +
                            InCent(rs.LAZArbeitgeberSV);
    // The personnel costs as the main window shows them.
    const Currency erwartet = Currency::FromRaw((m.lohnCent + m.einmalCent + gezeigt) * 100);
    ASSERT_EQ(lohn.NettoP.caption(), Betragstext(rs, Variant(erwartet)))
        << text << "; shares " << rs.AGAnteilKV << " " << rs.AGAnteilRV << " " << rs.AGAnteilAV << " " << rs.AGAnteilPV
        << ", flat taxes " << rs.AGPauschalsteuer << " " << lohn.AGPauschEinmal << ", levies "
        << lohn.U1Monat.ToDouble() << "+" << lohn.U1Einmal.ToDouble() << " " << lohn.U2Monat.ToDouble() << "+"
        << lohn.U2Einmal.ToDouble() << " " << lohn.U3Monat.ToDouble() << "+" << lohn.U3Einmal.ToDouble() << " "
        << lohn.BGMonat.ToDouble() << "+" << lohn.BGEinmal.ToDouble();
  }
}

}  // namespace
}  // namespace tarvex::core
