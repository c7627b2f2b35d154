// The contributions overview's cells as one function of the computation's results: every
// cell of a month with a one-off payment, the mini-job rule of the employer's total, sums
// from values rather than texts, the totals without the chamber contribution and the texts
// that move a net one-off payment's contributions to the employer.

#include "tables/overview/abgabenuebersicht.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/betraege.hpp"
#include "tests/tables/abgaben_fixture.hpp"

namespace tarvex::tables {
namespace {

using support::Euro;
using testing::Monatswerte;

core::Rechenstand Stand2023() {
  core::Rechenstand rs;
  rs.JahrCode = 123;
  rs.EuroAlsText = 0;
  return rs;
}

std::vector<std::string> Texte(const auto& zellen) {
  std::vector<std::string> t;
  for (const Abgabenzelle& z : zellen) t.push_back(z.text);
  return t;
}

TEST(Abgabenuebersicht, FuelltJedeZelleAusDenWerten) {
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(Monatswerte(), Stand2023());
  // Employee rows by index 0..10: Lohnsteuer, Soli, Kirchen-St., Steuersumme, KV, RV, AV, PV,
  // SV-AN, Pauschal-St., Kammerbeitrag.
  // Month = sum - one-off: 1162,91 - 812,50 = 350,41; 104,66 - 73,12 = 31,54;
  // KV 474 - 255 = 219; RV 604,50 - 325,50 = 279; AV 84,50 - 45,50 = 39; PV 106,75 - 61 = 45,75;
  // SV-AN 1269,75 - 255 - 325,50 - 45,50 - 61 = 582,75.
  // Steuersumme month 350,41 + 0 + 31,54 + 0 = 381,95; plus 812,50 + 0 + 73,12 + 0 = 885,62;
  // sum 1162,91 + 0 + 104,66 + 0 = 1267,57.
  EXPECT_EQ(Texte(u.MAN),
            (std::vector<std::string>{"350,41  €", "0,00  €", "31,54  €", "381,95  €", "219,00  €", "279,00  €",
                                      "39,00  €", "45,75  €", "582,75  €", "0,00  €", "0,00  €"}));
  EXPECT_EQ(Texte(u.JAN),
            (std::vector<std::string>{"812,50  €", "0,00  €", "73,12  €", "885,62  €", "255,00  €", "325,50  €",
                                      "45,50  €", "61,00  €", "687,00  €", "0,00  €", "0,00  €"}));
  EXPECT_EQ(Texte(u.SAN),
            (std::vector<std::string>{"1.162,91  €", "0,00  €", "104,66  €", "1.267,57  €", "474,00  €", "604,50  €",
                                      "84,50  €", "106,75  €", "1.269,75  €", "0,00  €", "0,00  €"}));
  // Employer rows by index 0..9: KV, RV, AV, PV, SV-AG, Pauschal-St. etc., U1, U2, BG, InsoU.
  // KV 450 - 240 = 210; PV 91,25 - 52,50 = 38,75; SV-AG month 210 + 279 + 39 + 38,75 = 566,75,
  // plus 240 + 325,50 + 45,50 + 52,50 = 663,50, sum AGBeitragSV 1230,25. Flat taxes: 0 + the
  // working-time account 12,34 in the month. BG 39 + 45,50 = 84,50; InsoU 1,80 + 2,10 = 3,90.
  EXPECT_EQ(Texte(u.MAG), (std::vector<std::string>{"210,00  €", "279,00  €", "39,00  €", "38,75  €", "566,75  €",
                                                    "12,34  €", "33,00  €", "7,20  €", "39,00  €", "1,80  €"}));
  EXPECT_EQ(Texte(u.JAG), (std::vector<std::string>{"240,00  €", "325,50  €", "45,50  €", "52,50  €", "663,50  €",
                                                    "0,00  €", "0,00  €", "0,00  €", "45,50  €", "2,10  €"}));
  EXPECT_EQ(Texte(u.SAG), (std::vector<std::string>{"450,00  €", "604,50  €", "84,50  €", "91,25  €", "1.230,25  €",
                                                    "12,34  €", "33,00  €", "7,20  €", "84,50  €", "3,90  €"}));
  // Lohnnebenkosten: month 566,75 + 12,34 + 33 + 7,20 + 39 + 1,80 = 660,09; plus
  // 663,50 + 0 + 0 + 0 + 45,50 + 2,10 = 711,10; sum 1230,25 + 0 + 12,34 + 0 + 33 + 7,20 + 39 +
  // 1,80 + 0 + 0 + 45,50 + 2,10 = 1371,19 (= 660,09 + 711,10).
  EXPECT_EQ(u.ALLM.text, "660,09  €");
  EXPECT_EQ(u.ALLJ.text, "711,10  €");
  EXPECT_EQ(u.ALLS.text, "1.371,19  €");
  // Green totals, "Fixed" without grouping: KV 450 + 474 = 924, RV 604,50 + 604,50 = 1209,
  // AV 84,50 + 84,50 = 169, PV 91,25 + 106,75 = 198, SV 1269,75 + 1230,25 = 2500.
  EXPECT_EQ(Texte(u.Gigant), (std::vector<std::string>{"924,00", "1209,00", "169,00", "198,00", "2500,00"}));
  // The amounts beside the texts are the ones shown.
  EXPECT_EQ(u.SAN[0].betrag, Euro(1162.91));
  EXPECT_EQ(u.ALLS.betrag, Euro(1371.19));
  EXPECT_EQ(u.Gigant[1].betrag, Euro(1209));
}

TEST(Abgabenuebersicht, SummenOhneKammerbeitrag) {
  // Bremen: a chamber contribution of 4,50 a month, 1,05 of it on the one-off payment.
  Abgabenwerte w = Monatswerte();
  w.KammerBeitragMonat = 4.5f;
  w.KammerEinmal = 1.05f;
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(w, Stand2023());
  // Row 10: 4,50 - 1,05 = 3,45 | 1,05 | 4,50.
  EXPECT_EQ(u.MAN[10].text, "3,45  €");
  EXPECT_EQ(u.JAN[10].text, "1,05  €");
  EXPECT_EQ(u.SAN[10].text, "4,50  €");
  // Month 381,95 + 582,75 = 964,70; plus 885,62 + 687 = 1572,62; contributions of the plus
  // column 687: none holds the chamber contribution.
  EXPECT_EQ(support::InCent(u.AbgabenANMonat), 96470);
  EXPECT_EQ(support::InCent(u.AbgabenANPlus), 157262);
  EXPECT_EQ(u.SVANPlus.ToDouble(), 687.0);
}

TEST(Abgabenuebersicht, SummenAusWertenNichtAusTexten) {
  // A wage tax of 100,005 with 50,0025 on the payment: the month 50,0025 and the plus
  // column 50,0025 (single, 7 digits) each show 50,00, while the sum 100,005 (double, 15
  // digits) rounds half away to 100,01: each text is formatted on its own.
  Abgabenwerte w = Monatswerte();
  w.LStGesamt = 100.005;
  w.EinmalLSt = 50.0025f;
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(w, Stand2023());
  EXPECT_EQ(u.MAN[0].text, "50,00  €");
  EXPECT_EQ(u.JAN[0].text, "50,00  €");
  EXPECT_EQ(u.SAN[0].text, "100,01  €");
}

TEST(Abgabenuebersicht, Tauschtexte) {
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(Monatswerte(), Stand2023());
  // 0-3: employer's one-off share + employee's: 240 + 255 = 495; 325,50 + 325,50 = 651;
  // 45,50 + 45,50 = 91; 52,50 + 61 = 113,50. 4: 663,50 + 687 = 1350,50.
  // 5-8: employer's total + employee's one-off: 450 + 255 = 705; 604,50 + 325,50 = 930;
  // 84,50 + 45,50 = 130; 91,25 + 61 = 152,25. 9: 1230,25 + 687 = 1917,25.
  // 10: 711,10 + 687 = 1398,10; 11: 1371,19 + 687 = 2058,19. 12-16: the employee's month
  // values of KV, RV, AV, PV and SV-AN.
  EXPECT_EQ(Texte(u.AbgabenTauschtexte),
            (std::vector<std::string>{"495,00  €", "651,00  €", "91,00  €", "113,50  €", "1.350,50  €", "705,00  €",
                                      "930,00  €", "130,00  €", "152,25  €", "1.917,25  €", "1.398,10  €",
                                      "2.058,19  €", "219,00  €", "279,00  €", "39,00  €", "45,75  €", "582,75  €"}));
}

}  // namespace
}  // namespace tarvex::tables
