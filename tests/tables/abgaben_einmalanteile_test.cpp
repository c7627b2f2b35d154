// The contributions overview's split between the month and the one-off payment, on the
// amounts the month charged: the chamber levy's month part is the levy on the pay alone, the
// payment's the rest; in the net one-off mode the employer's parts are his shares on the pay
// with the payment less those the same rules charge on the pay alone (the zone's shares, a
// mini-job's flat contributions, the ordinary halves).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/tarif/kalender.hpp"
#include "tables/overview/abgabenuebersicht.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

// The overview of the month as the copy computed it.
Abgabenuebersicht Uebersicht(support::Kopienprofil& h) {
  return Abgabenuebersicht_fuellen(Abgabenwerte_aus(h.rs, h.lohn), h.rs);
}

// Month, plus and sum of one row.
std::vector<std::string> Zeile(const Abgabenuebersicht& u, size_t zeile, bool arbeitgeber) {
  if (arbeitgeber) return {u.MAG[zeile].text, u.JAG[zeile].text, u.SAG[zeile].text};
  return {u.MAN[zeile].text, u.JAN[zeile].text, u.SAN[zeile].text};
}

constexpr int16_t kBremen = 3, kSaarland = 9;

struct Kammerfall {
  const char* name;
  int16_t land;
  float satz;
  int brutto;
  float zahlung;
  std::vector<std::string> erwartet;  // month, plus, sum
  float versorgung = 0;               // pension payments in the gross (begun 2021)
};

TEST(AbgabenEinmalanteile, ChamberLevyOfThePayAloneInTheMonth) {
  // June 2023, class I. The levy is cut to the cent (Pfennig) on the taxable pay with the
  // payment; Saarland takes at most the pension ceiling 7.300 (from 2016 the whole ceiling).
  const Kammerfall faelle[] = {
      // Saarland 0,15 %, 3.000 + 10.000: Int(7.300 x 0,15) / 100 = 10,95; the pay alone
      // Int(3.000 x 0,15) / 100 = 4,50; the payment the rest 6,45 (not 15,00 uncapped).
      {"saarland_ueber_der_grenze", kSaarland, 0.15f, 3000, 10000, {"4,50  €", "6,45  €", "10,95  €"}},
      // The pay alone already above the cap: 7.500 + 1.000 both give 10,95; the payment adds
      // nothing.
      {"saarland_monat_gedeckelt", kSaarland, 0.15f, 7500, 1000, {"10,95  €", "0,00  €", "10,95  €"}},
      // Between the old three quarters (5.475) and the ceiling: 6.000 + 1.000 = 7.000 gives
      // Int(7.000 x 0,15) / 100 = 10,50, the pay alone 9,00, the payment 1,50.
      {"saarland_unter_der_grenze", kSaarland, 0.15f, 6000, 1000, {"9,00  €", "1,50  €", "10,50  €"}},
      // Bremen 0,14 %, no cap, 3.000 + 2.555: Int(5.555 x 0,14 = 777,7) / 100 = 7,77; the pay
      // alone 4,20; the payment 3,57 (not 2.555 x 0,14 % = 3,577 unrounded).
      {"bremen", kBremen, 0.14f, 3000, 2555, {"4,20  €", "3,57  €", "7,77  €"}},
      // Saarland in the transition zone (up to 2.000 in 2023): the levy on the unreduced SV
      // pay, 1.000 + 500 within the zone: Int(1.500 x 0,15) / 100 = 2,25, the pay alone
      // 1,50, the payment 0,75.
      {"saarland_uebergangsbereich", kSaarland, 0.15f, 1000, 500, {"1,50  €", "0,75  €", "2,25  €"}},
      // Pension payments are no part of either chamber's base. 3.000 of which 1.000 pension
      // payments and a payment of 1.000: Bremen Int(3.000 x 0,14) / 100 = 4,20 with the
      // payment, the pay alone Int(2.000 x 0,14) / 100 = 2,80, the payment 1,40; Saarland
      // 4,50, 3,00 and 1,50.
      {"bremen_versorgungsbezuege", kBremen, 0.14f, 3000, 1000, {"2,80  €", "1,40  €", "4,20  €"}, 1000},
      {"saarland_versorgungsbezuege", kSaarland, 0.15f, 3000, 1000, {"3,00  €", "1,50  €", "4,50  €"}, 1000},
  };
  for (const Kammerfall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::Kopienprofil h(core::JC(2023), 6);
    h.rs.LandIndex = f.land;
    h.rs.KammerSatz = f.satz;
    h.rs.VersorgBezug = f.versorgung;
    h.rs.VersorgBeginnIndex = f.versorgung > 0 ? int16_t{2021 - 2004} : int16_t{0};
    h.rs.GleitzoneAn = -1;
    h.rs.EZBetrag = support::EuroWieGezeigt(f.zahlung);
    h.Brutto(f.brutto);
    EXPECT_EQ(Zeile(Uebersicht(h), ANZeile::kKammerbeitrag, false), f.erwartet);
  }
}

struct Spaltenfall {
  const char* name;
  int jahr;
  int16_t monat;
  float kvSatz;
  const char* zusatz;
  int monatslohn;  // the pay alone
  int zahlung;     // the gross payment the net one-off search put into the month's pay
  bool miniJob;
  // Employer rows KV, RV, AV, PV: month, plus, sum each.
  std::vector<std::string> kv, rv, av, pv;
};

TEST(AbgabenEinmalanteile, NetOneOffModeEmployerPartsAgainstThePayAlone) {
  // 2023 transition zone (520,01 to 2.000), F = 0,6922: the reduced base of the whole
  // contribution BE = 0,6922 x 520 + (2.000 - 0,6922 x 520) / 1.480 x (AE - 520), the
  // employee's own base 2.000 / 1.480 x (AE - 520); the whole contribution is the half rate
  // on BE, rounded and doubled, the employee's the half rate on his base, the employer's the
  // rest. Half rates June 2023: health 8,1 % (14,6 + 1,6), pension 9,3 %, unemployment 1,3 %,
  // care 1,525 % (a parent).
  const Spaltenfall faelle[] = {
      // August 2005, 760 + 200 = 960: the payment takes the zone pay (400,01 to 800) above the
      // zone, so the month's shares are the ordinary halves on 960; the pay alone lies in the
      // zone, where the employer paid his ordinary half too (health 14,2 % without the 0,9
      // points: 7,1 %; pension 9,75 %; unemployment 3,25 %; care 0,85 %).
      // 960: 68,16, 93,60, 31,20, 8,16; 760: 53,96, 74,10, 24,70, 6,46.
      {"august2005_ueber_den_bereich",
       2005,
       8,
       14.2f,
       "0",
       760,
       200,
       false,
       {"53,96  €", "14,20  €", "68,16  €"},
       {"74,10  €", "19,50  €", "93,60  €"},
       {"24,70  €", "6,50  €", "31,20  €"},
       {"6,46  €", "1,70  €", "8,16  €"}},
      // The same month at 750 + 200 = 950 and 13,9 % (employer 6,95 %), where every half lies
      // on a half cent and rounds up: 950: 66,025 -> 66,03, 92,625 -> 92,63, 30,875 -> 30,88,
      // 8,075 -> 8,08; 750: 52,125 -> 52,13, 73,125 -> 73,13, 24,375 -> 24,38, 6,375 -> 6,38.
      // The payment's health part 66,03 - 52,13 = 13,90.
      {"august2005_halbe_cent",
       2005,
       8,
       13.9f,
       "0",
       750,
       200,
       false,
       {"52,13  €", "13,90  €", "66,03  €"},
       {"73,13  €", "19,50  €", "92,63  €"},
       {"24,38  €", "6,50  €", "30,88  €"},
       {"6,38  €", "1,70  €", "8,08  €"}},
      // June 2023, 1.260 + 900 = 2.160 above the zone: the halves on 2.160 are 174,96, 200,88,
      // 28,08, 32,94. The pay alone 1.260 in the zone: BE = 359,944 + 1,1081459 x 740 =
      // 1.179,97, own base 1.000,00. Health 95,58 x 2 - 81,00 = 110,16; pension 109,74 x 2 -
      // 93,00 = 126,48; unemployment 15,34 x 2 - 13,00 = 17,68; care 17,99 x 2 - 15,25 = 20,73.
      {"juni2023_ueber_den_bereich",
       2023,
       6,
       14.6f,
       "1,6",
       1260,
       900,
       false,
       {"110,16  €", "64,80  €", "174,96  €"},
       {"126,48  €", "74,40  €", "200,88  €"},
       {"17,68  €", "10,40  €", "28,08  €"},
       {"20,73  €", "12,21  €", "32,94  €"}},
      // June 2023, 1.000 + 500 = 1.500, both in the zone. 1.500: BE 1.445,93, own base
      // 1.324,32: health 117,12 x 2 - 107,27 = 126,97; pension 134,47 x 2 - 123,16 = 145,78;
      // unemployment 18,80 x 2 - 17,22 = 20,38; care 22,05 x 2 - 20,20 = 23,90. 1.000: BE
      // 891,85, own base 648,65: 72,24 x 2 - 52,54 = 91,94; 82,94 x 2 - 60,32 = 105,56;
      // 11,59 x 2 - 8,43 = 14,75; 13,60 x 2 - 9,89 = 17,31.
      {"juni2023_im_bereich",
       2023,
       6,
       14.6f,
       "1,6",
       1000,
       500,
       false,
       {"91,94  €", "35,03  €", "126,97  €"},
       {"105,56  €", "40,22  €", "145,78  €"},
       {"14,75  €", "5,63  €", "20,38  €"},
       {"17,31  €", "6,59  €", "23,90  €"}},
      // June 2023, a mini-job of 520 (flat rates: health 13 %, pension 15 %) + 300 = 820 in
      // the zone. The pay alone: 67,60, 78,00, 0, 0. 820: BE = 359,944 + 1,1081459 x 300 =
      // 692,39, own base 405,41: health 56,08 x 2 - 32,84 = 79,32; pension 64,39 x 2 - 37,70 =
      // 91,08; unemployment 9,00 x 2 - 5,27 = 12,73; care 10,56 x 2 - 6,18 = 14,94.
      {"juni2023_minijob_allein",
       2023,
       6,
       14.6f,
       "1,6",
       520,
       300,
       true,
       {"67,60  €", "11,72  €", "79,32  €"},
       {"78,00  €", "13,08  €", "91,08  €"},
       {"0,00  €", "12,73  €", "12,73  €"},
       {"0,00  €", "14,94  €", "14,94  €"}},
  };
  for (const Spaltenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    support::Kopienprofil h(core::JC(f.jahr), f.monat, f.kvSatz);
    h.lohn.KVPLUSCmb.SetText(f.zusatz);
    h.rs.GleitzoneAn = -1;
    if (f.miniJob) {
      h.rs.MiniJobOptionenAn = -1;
      h.rs.MiniJobSVArt = 0;
    }
    // The month as the net one-off search leaves it: the gross payment in the month's pay
    // and in parentheses in the one-off panels.
    h.Brutto(f.monatslohn + f.zahlung);
    h.rs.EinmalNettoModus = -1;
    h.lohn.Einmal(0).SetCaption("(" + std::to_string(f.zahlung) + ",00)");
    for (int i = 1; i <= 7; ++i) h.lohn.Einmal(i).SetCaption("(0,00)");
    core::Arbeitgeberrechnung(h.kopie.kontext());
    const Abgabenuebersicht u = Uebersicht(h);
    EXPECT_EQ(Zeile(u, AGZeile::kKV, true), f.kv);
    EXPECT_EQ(Zeile(u, AGZeile::kRV, true), f.rv);
    EXPECT_EQ(Zeile(u, AGZeile::kAV, true), f.av);
    EXPECT_EQ(Zeile(u, AGZeile::kPV, true), f.pv);
  }
}

}  // namespace
}  // namespace tarvex::tables
