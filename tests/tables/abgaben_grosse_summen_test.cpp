// The contributions overview and its printout of a very large one-off payment: the tax sum of
// the plus column, the sum column and the employee's deductions line add the payment's taxes
// to the cent, where a single could no longer hold the cents of the sum.

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kalender.hpp"
#include "tables/overview/abgabendruck.hpp"
#include "tables/overview/abgabenuebersicht.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"
#include "tests/tables/abgaben_fixture.hpp"

namespace tarvex::tables {
namespace {

// June 2023, class I, 3.000 € a month, extra health rate 1,6 %, a parent, church tax 9 %, a
// payment of `zahlung` by either method ("genau" with 15.000 € of pay so far).
Abgabenwerte GrosseZahlung(int16_t modus, double zahlung = 999999.99) {
  support::Kopienprofil h(core::JC(2023), 6);
  h.lohn.KVPLUSCmb.SetText("1,6");
  h.rs.EZModus = modus;
  if (modus == 1) {
    h.rs.SteuerBruttoBisher = 15000;
    h.rs.SVTageAnzahl = 180;
    h.rs.SVBruttoBisherKV = h.rs.SVBruttoBisherRV = h.rs.SVBruttoBisherAV = 15000;
  }
  h.rs.EZBetrag = support::Euro(zahlung);
  h.Brutto(3000);
  return Abgabenwerte_aus(h.rs, h.lohn);
}

// The payment's taxes by the 2023 program: annual wage without it 12 x 3.000 = 36.000 (by
// "genau" 15.000 + 3.000 + 6 x 3.000, the same), with it 1.035.999,99. Vorsorgepauschale:
// pension 9,3 % of 36.000 = 3.348 and of the ceiling 87.600 = 8.146,80; health and care
// 7 % + 0,8 % + 1,525 % = 9,325 % of 36.000 = 3.357 and of the ceiling 59.850 = 5.581,01;
// together rounded up 6.705 and 13.728 (above 12 % capped at 1.900 + pension). Taxable income
// 36.000 - 1.230 - 36 - 6.705 = 28.029: z = 1,203; (192,59 z + 2.397) z + 966,53 = 4.128; and
// 1.035.999,99 - 1.266 - 13.728 = 1.021.005 (cut): 45 % - 18.307,73 = 441.144. The payment's
// wage tax 441.144 - 4.128 = 437.016,00, surcharge 5,5 % = 24.035,88, church tax 9 % =
// 39.331,44. Their sum 500.383,32 (as a single 500.383,3125, shown "500.383,30").
// The tab's largest payment 9.999.999,99: 10.035.999,99 - 1.266 - 13.728 = 10.021.005 (cut),
// 45 % - 18.307,73 = 4.491.144; the payment's wage tax 4.487.016,00, surcharge 246.785,88,
// church tax 403.831,44 (each beyond what a single holds to the cent), together 5.137.633,32.
TEST(AbgabenGrosseSummen, SteuersummeEinerGrossenZahlungZumCent) {
  struct Fall {
    double zahlung;
    const char *lst, *soli, *kist, *summe;
    double summeBetrag, lstBetrag;
  } const faelle[] = {
      {999999.99, "437.016,00  €", "24.035,88  €", "39.331,44  €", "500.383,32  €", 500383.32, 437016},
      {9999999.99, "4.487.016,00  €", "246.785,88  €", "403.831,44  €", "5.137.633,32  €", 5137633.32, 4487016},
  };
  for (const Fall& f : faelle) {
    for (const int16_t modus : {int16_t{0}, int16_t{1}}) {
      SCOPED_TRACE(std::to_string(f.zahlung) + " Modus " + std::to_string(modus));
      const Abgabenwerte w = GrosseZahlung(modus, f.zahlung);
      support::Kopienprofil h(core::JC(2023), 6);
      const Abgabenuebersicht u = Abgabenuebersicht_fuellen(w, h.rs);
      EXPECT_EQ(u.JAN[ANZeile::kLohnsteuer].text, f.lst);
      EXPECT_EQ(u.JAN[ANZeile::kSoli].text, f.soli);
      EXPECT_EQ(u.JAN[ANZeile::kKirchensteuer].text, f.kist);
      EXPECT_EQ(u.JAN[ANZeile::kSteuersumme].text, f.summe);
      // The sum column is the month's taxes plus the payment's, each cell to the cent.
      const Currency monat = u.MAN[ANZeile::kSteuersumme].betrag;
      EXPECT_EQ(u.SAN[ANZeile::kSteuersumme].betrag, monat + support::Euro(f.summeBetrag));
      EXPECT_EQ(u.SAN[ANZeile::kLohnsteuer].betrag, u.MAN[ANZeile::kLohnsteuer].betrag + support::Euro(f.lstBetrag));
    }
  }
}

// The printout's tax-sum line and the employee's deductions: the plus column adds the taxes
// 500.383,32 and the payment's contributions, whose room is 6 x 7.300 - 18.000 = 25.800 for
// pension and unemployment and 6 x 4.987,50 - 18.000 = 11.925 for health and care: health
// 8,1 % = 965,925 -> 965,93, pension 9,3 % = 2.399,40, unemployment 1,3 % = 335,40, care
// 1,525 % = 181,856 -> 181,86; together 3.882,59, so 504.265,91.
TEST(AbgabenGrosseSummen, DruckzeilenEinerGrossenZahlungZumCent) {
  testing::Uebersicht u(core::JC(2023), 999999.99f, 0, GrosseZahlung(0));
  const Abgabendruckzeilen d = Abgabendruck_bauen(*u.f);
  bool steuersumme = false, abgaben = false;
  for (const std::string& zeile : d.Abgabenzeilen) {
    if (zeile.starts_with("Steuersumme")) {
      steuersumme = true;
      EXPECT_NE(zeile.find("500.383,32"), std::string::npos) << zeile;
    }
    if (zeile.starts_with("AN-Abgaben:")) {
      abgaben = true;
      EXPECT_NE(zeile.find("504.265,91"), std::string::npos) << zeile;
    }
  }
  EXPECT_TRUE(steuersumme && abgaben);
}

}  // namespace
}  // namespace tarvex::tables
