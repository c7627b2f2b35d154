// A very large one-off payment's taxes added to the month's to the cent: "Steuern", the
// surcharge and church tax panels and the payout show the exact sums of their parts, also
// where a single could no longer hold the cents of the sum.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/rounding.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using platform::Currency;
using support::Euro;
using support::InCent;

struct Profil {
  int16_t jahr;
  int16_t klasse;
  double brutto;
  int16_t modus;  // 0 "auto", 1 "genau" with 15.000 € of pay so far (five months)
};

// The month of the profile with a payment (0: none), recomputed.
void Rechnen(testing::Rechenumgebung& u, const Profil& p, double zahlung) {
  u.Grundprofil(p.jahr, 6, 14.6f);
  u.lohn.KVPLUSCmb.SetText("1,6");
  u.rs.LStKlasse = p.klasse;
  u.rs.EZModus = p.modus;
  if (p.modus == 1) {
    u.rs.SteuerBruttoBisher = 15000;
    u.rs.SVTageAnzahl = 150;
    u.rs.SVBruttoBisherKV = u.rs.SVBruttoBisherRV = u.rs.SVBruttoBisherAV = 15000;
  }
  u.rs.EZBetrag = Euro(zahlung);
  const int64_t cent = InCent(p.brutto);
  u.Brutto(static_cast<int16_t>(cent / 100), static_cast<int16_t>(cent % 100));
  Neuberechnung(u.k);
}

// Cents of a single as it shows them.
int64_t Cent(float betrag) { return platform::Cents(betrag); }

std::string Geld(const Rechenstand& rs, int64_t cent) {
  return Betragstext(rs, Variant(Currency::FromRaw(cent * 100)));
}

// June 2023, class V, 3.000 € a month, "genau" with 15.000 € so far, a payment of
// 999.999,99 €: the month's wage tax alone is 669,83 (annual 8.038 / 12, cut to cents), the
// payment's 440.986,00, its surcharge 5,5 % = 24.254,23 and church tax 9 % = 39.688,74 (the
// difference of the annual taxes of 36.000 and 1.035.999,99 by the 2023 tariff). "Steuern":
// 669,83 + 440.986,00 = 441.655,83, not the single sum's 441.655,80.
TEST(GrosseEinmalzahlung, SteuernDerKlasseVZumCent) {
  const Profil p{JC(2023), 5, 3000, 1};
  testing::Rechenumgebung ohne, mit;
  Rechnen(ohne, p, 0);
  Rechnen(mit, p, 999999.99);
  EXPECT_EQ(InCent(ohne.lohn.LStMonat), 66983);
  EXPECT_EQ(Cent(mit.lohn.EinmalSteuer), 44098600);
  EXPECT_EQ(Cent(mit.lohn.EinmalSoli), 2425423);
  EXPECT_EQ(Cent(mit.lohn.EinmalKiSt), 3968874);
  EXPECT_EQ(InCent(mit.lohn.LStMonat), 44165583);
  EXPECT_EQ(mit.lohn.Steuern.caption(), "441.655,83  €");
  EXPECT_EQ(mit.lohn.SteuernDDE.text(), "441655,83");
}

// Every panel with the payment is the panel without it plus the payment's part, to the cent,
// and the payout is the payout without it plus the payment less its taxes and contributions:
// classes I, V and VI, both methods, 2021 and 2023, payments from 260.000 € up to where a
// single still holds the payment's own church tax and surcharge to the cent.
TEST(GrosseEinmalzahlung, PanelsUndAuszahlungSindDieSummenIhrerTeile) {
  const double zahlungen[] = {260000.00, 260000.01, 487654.32, 999999.99, 2222222.22};
  for (const int16_t jahr : {JC(2021), JC(2023)}) {
    for (const int16_t klasse : {int16_t{1}, int16_t{5}, int16_t{6}}) {
      for (const int16_t modus : {int16_t{0}, int16_t{1}}) {
        for (const double brutto : {3000.0, 6543.21}) {
          const Profil p{jahr, klasse, brutto, modus};
          testing::Rechenumgebung ohne;
          Rechnen(ohne, p, 0);
          for (const double zahlung : zahlungen) {
            SCOPED_TRACE(std::to_string(Kalenderjahr(jahr)) + " Klasse " + std::to_string(klasse) + " Modus " +
                         std::to_string(modus) + " Brutto " + std::to_string(brutto) + " Zahlung " +
                         std::to_string(zahlung));
            testing::Rechenumgebung mit;
            Rechnen(mit, p, zahlung);
            const LohnBasis& e = mit.lohn;
            const int64_t lst = InCent(ohne.lohn.LStMonat) + Cent(e.EinmalSteuer);
            const int64_t soli = InCent(ohne.lohn.SoliMonat) + Cent(e.EinmalSoli);
            const int64_t kist = InCent(ohne.lohn.KiStMonat) + Cent(e.EinmalKiSt);
            EXPECT_EQ(e.Steuern.caption(), Geld(mit.rs, lst));
            EXPECT_EQ(e.SoliBei.caption(), Geld(mit.rs, soli));
            EXPECT_EQ(e.KirchSteuer.caption(), Geld(mit.rs, kist));
            const int64_t beitraege = Cent(e.EinmalKV) + Cent(e.EinmalRV) + Cent(e.EinmalAV) + Cent(e.EinmalPV);
            const int64_t netto = InCent(ohne.lohn.NettoAuszahlung) + InCent(zahlung) - Cent(e.EinmalSteuer) -
                                  Cent(e.EinmalSoli) - Cent(e.EinmalKiSt) - beitraege;
            EXPECT_EQ(e.NettoE.caption(), Geld(mit.rs, netto));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvex::core
