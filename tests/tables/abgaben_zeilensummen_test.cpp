// Every row of the contributions overview adds up, month + plus = sum, in the window and in
// its printout: the employer's total "Lohnnebenkosten" of a mini-job with a one-off payment
// by hand, then a sweep of ordinary employment, the transition zone and a mini-job under its
// options, with and without a one-off payment, in every year from 1999 to 2023.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/tables/abgabendruck_monat.hpp"

namespace tarvex::tables {
namespace {

using testing::Betraege;
using testing::Druck;
using testing::Monat;
namespace pf = tarvex::platform;

// The amount of a cell in cents.
int64_t Cent(const pf::Label& zelle) {
  const std::vector<int64_t> b = Betraege(std::string(22, ' ') + zelle.caption());
  return b.empty() ? -1 : b[0];
}

// The window's rows as month, plus and sum, in cents, each with its caption.
struct Fensterzeile {
  std::string name;
  int64_t monat, plus, summe;
};

std::vector<Fensterzeile> Fensterzeilen(const Form3& f) {
  std::vector<Fensterzeile> zeilen;
  for (int i = 0; i <= 10; ++i) {
    zeilen.push_back({"AN " + f.Bez(i).caption(), Cent(f.MAN(i)), Cent(f.JAN(i)), Cent(f.SAN(i))});
  }
  for (int i = 0; i <= 9; ++i) {
    zeilen.push_back({"AG " + f.BezAG(i).caption(), Cent(f.MAG(i)), Cent(f.JAG(i)), Cent(f.SAG(i))});
  }
  zeilen.push_back({"Lohnnebenkosten", Cent(f.ALLM), Cent(f.ALLJ), Cent(f.ALLS)});
  return zeilen;
}

// A mini-job under its options (flat pension and health rates, the 2 % flat tax, the
// employee's pension top-up) on the month `m`.
void MiniJob(Monat& m) {
  m.h.rs.MiniJobOptionenAn = -1;
  m.h.rs.MiniJobSVArt = 0;
  m.h.rs.MiniJobSteuerArt = 0;
  m.h.rs.MiniJobRVAufstockung = -1;
}

// November 2023, a mini-job of 400 with a one-off payment of 100, flat rates, the 2 % flat
// tax and the top-up. The employer's month: 15 % + 13 % of 400 = 60,00 + 52,00 = 112,00 and
// the flat tax 2 % of 400 = 8,00, so 120,00; on the payment 15,00 + 13,00 + 2,00 = 30,00;
// together 150,00 (the personnel costs 400 + 100 + 150 = 650,00). No levies are set.
TEST(Abgabenzeilen, MiniJobMitEinmalzahlungLohnnebenkostenGehenAuf) {
  Monat m(123, 11, 400, 1.6f, 100);
  MiniJob(m);
  std::vector<Fensterzeile> fenster;
  const Druck d = m.Drucken(false, [&fenster](Form3& f) { fenster = Fensterzeilen(f); });
  ASSERT_TRUE(d.breit);
  const Fensterzeile& gesamt = fenster.back();
  EXPECT_EQ(gesamt.monat, 12000);
  EXPECT_EQ(gesamt.plus, 3000);
  EXPECT_EQ(gesamt.summe, 15000);
  EXPECT_EQ(m.h.lohn.NettoP.caption(), "650,00  €");
  bool gedruckt = false;
  for (int i = 0; i < d.zeilen.tabellenzeilen; ++i) {
    const std::string& zeile = d.zeilen.Abgabenzeilen[static_cast<size_t>(i)];
    if (zeile.rfind("Lohnnebenkosten", 0) != 0) continue;
    gedruckt = true;
    EXPECT_EQ(Betraege(zeile), (std::vector<int64_t>{12000, 3000, 15000})) << zeile;
  }
  EXPECT_TRUE(gedruckt);
}

// The kinds of month in the sweep.
enum class Art { Ordentlich, Uebergangsbereich, MiniJobMitZahlung, MiniJobOhneZahlung };

struct Fall {
  const char* name;
  Art art;
};

// December of each year, class III with two child allowances. Ordinary: 3000 with 2000 (DM
// years 6000 with 4000). The transition zone from 2003: 100 above the mini-job limit with a
// payment of 150, which keeps the month's whole pay within the zone's upper limit (the limit
// lies at least 400 above the mini-job limit). A mini-job: 100 below the limit, with a
// payment of 100 or none.
TEST(Abgabenzeilen, JedeZeileGehtAufInFensterUndDruck) {
  const Fall faelle[] = {
      {"ordinary", Art::Ordentlich},
      {"transition zone", Art::Uebergangsbereich},
      {"mini-job with a payment", Art::MiniJobMitZahlung},
      {"mini-job without a payment", Art::MiniJobOhneZahlung},
  };
  for (int16_t jahr = core::JC(1999); jahr <= core::JC(2023); ++jahr) {
    for (const Fall& fall : faelle) {
      if (fall.art == Art::Uebergangsbereich && jahr < core::JC(2003)) continue;
      SCOPED_TRACE(std::to_string(core::Kalenderjahr(jahr)) + " " + fall.name);
      const double dm = jahr < core::JC(2002) ? 2.0 : 1.0;
      Monat m(jahr, 12, 3000 * dm, core::DurchschnittlicherZusatzbeitrag(jahr), 2000.0f * static_cast<float>(dm));
      const double gering = m.h.rs.GeringGrenze;
      const auto brutto = [&m](double betrag, float einmal) {
        m.h.rs.BruttoEingabe = betrag;
        const auto ganz = static_cast<int16_t>(betrag);
        m.h.lohn.GeldEingabe.SetValue(ganz);
        m.h.lohn.PfgEingabe.SetValue(static_cast<int16_t>(std::lround((betrag - ganz) * 100)));
        m.h.rs.EZBetrag = support::EuroWieGezeigt(einmal);
      };
      switch (fall.art) {
        case Art::Ordentlich:
          break;
        case Art::Uebergangsbereich:
          m.h.rs.GleitzoneAn = -1;
          m.h.rs.MiniJobOptionenAn = 0;
          brutto(gering + 100, 150);
          break;
        case Art::MiniJobMitZahlung:
          MiniJob(m);
          brutto(gering - 100, 100);
          break;
        case Art::MiniJobOhneZahlung:
          MiniJob(m);
          brutto(gering - 100, 0);
          break;
      }
      std::vector<Fensterzeile> fenster;
      const Druck d = m.Drucken(false, [&fenster](Form3& f) { fenster = Fensterzeilen(f); });
      ASSERT_EQ(fenster.size(), 22u);
      for (const Fensterzeile& z : fenster) {
        EXPECT_EQ(z.monat + z.plus, z.summe) << z.name;
      }
      // The wide printout has month, plus and sum in each row of amounts; month only, a row
      // holds its month (from 2019 the health total splits into base + additional).
      for (int i = 0; i < d.zeilen.tabellenzeilen; ++i) {
        const std::string& zeile = d.zeilen.Abgabenzeilen[static_cast<size_t>(i)];
        const std::vector<int64_t> b = Betraege(zeile);
        if (d.breit && b.size() == 3) {
          EXPECT_EQ(b[0] + b[1], b[2]) << zeile;
        }
      }
      EXPECT_EQ(d.breit, fall.art != Art::MiniJobOhneZahlung);
    }
  }
}

}  // namespace
}  // namespace tarvex::tables
