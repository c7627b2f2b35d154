// The before/after comparison's following-year mode: the after side computed in the next
// year through the same year choice as the main window's year buttons, so that every member
// that depends on the year is that year's; the extra health rate of a base year without one.

#include <gtest/gtest.h>

#include <string>

#include "comparisons/beforeafter/vornach_laeufe.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons {
namespace {

using core::JC;
using mainwindow::testing::Hauptfenster;
using platform::Currency;

Vornacheingaben Betrag(double a) {
  Vornacheingaben v;
  v.betrag = a;
  v.betragText = platform::PlainNumberText(platform::Variant(a), platform::GermanSeparators());
  return v;
}

// The main window of January of `jahr` (class I, Nordrhein-Westfalen, church tax 9 %,
// health 14,6 %), the year chosen by its button, with a gross of `brutto`; `modus` switches
// the following-year mode on.
struct Basis {
  Basis(int jahr, int brutto, bool modus) : h(JC(jahr), 1) {
    h.lohn.Option3D1(jahr - 1992).Click();
    h.rs.VorNachFolgejahr = modus ? int16_t{-1} : int16_t{0};
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto));
    h.dienste.messages.shown.clear();
  }
  void Rechnen(const Vornacheingaben& v) {
    Vornach_rechnen(h.rs, h.lohn, h.lohn.Warnfarbe(), v, spalten, h.dienste.messages);
  }
  Hauptfenster h;
  Variantenspalten spalten;
};

Currency Euro(double x) { return Currency::FromDouble(x); }

// Worked cases of year-dependent members, each the DV §40b column (slot 0) after the year change.
TEST(VornachFolgejahr, JahresabhaengigeWerteDesFolgejahres) {
  enum Feld { Netto, Kirche, Pflege, Pausch };
  struct Case {
    const char* name;
    int jahr, brutto;
    double betrag;
    void (*einrichten)(core::Rechenstand&);
    Feld feld;
    double erwartet;
  };
  const Case faelle[] = {
      // January 1999 still had the old flat-tax rules (January to March); 2000 has not. The
      // net of 2000 (health 14,0 %) with 400 DM in DV §40b (capped at 284 DM): 2.862,93 DM;
      // carried over, the old rules gave 2.891,46 DM.
      {"1999 nach 2000: alte Pauschalregeln enden", 1999, 6000, 400,
       [](core::Rechenstand& rs) { rs.BeitrSatzKV = 14.0f; }, Netto, 2862.93},
      // Bremen raised the church-tax rate from 8 % to 9 % in 2001. The 400 DM converted, 116
      // above the cap of 284 stay taxable: 5.716 DM a month, a year 12 x 5.716,0067 =
      // 68.592,08 (step 68.580, upper end 68.633). Vorsorgepauschale (§ 10c Abs. 2 EStG 2001):
      // pre-deduction 6.000 - 16 % x 68.633 < 0, 2.610 + half of the rest capped at 1.305 =
      // 3.915 -> 3.888. Taxable 68.592,08 - 2.000 - 108 - 3.888 = 62.596,08 -> 1.159 x 54 =
      // 62.586 (the step's lower end gave 62.532, one step low). § 32a EStG 2001 at 62.613:
      // z = 4,4577, (142,49 z + 2.300) z + 857 with three-decimal cuts: 13.941; month
      // Int(1.394.100 / 12) / 100 = 1.161,75; church tax 9 % = 104,5575 -> 104,55 DM (8 % gave
      // 92,94).
      {"2000 nach 2001: Kirchensteuer Bremen 9 %", 2000, 6000, 400,
       [](core::Rechenstand& rs) {
         rs.LandIndex = 3;
         rs.KiStSatz = 8;
       },
       Kirche, 104.55},
      // From 2005 the childless pay 0,25 points more care: 3.000 x (1,7 / 2 + 0,25) % = 33,00
      // (without the surcharge 3.000 x 0,85 % = 25,50).
      {"2004 nach 2005: Kinderlosenzuschlag", 2004, 3000, 100,
       [](core::Rechenstand& rs) { rs.PVKinderlosZuschlag = 1; }, Pflege, 33.00},
      // Baden-Württemberg lowered the flat church tax from 7 % to 6,5 % in 2005: 146 flat-
      // taxed at 20 % = 29,20, surcharge 5,5 % = 1,606 -> 1,60, church tax 6,5 % = 1,898 ->
      // 1,89 (each cut to the cent): 32,69 (7 % gave 2,044 -> 2,04 and 32,84).
      {"2004 nach 2005: pauschale Kirchensteuer Baden-Württemberg", 2004, 3000, 200,
       [](core::Rechenstand& rs) {
         rs.LandIndex = 0;
         rs.KiStSatz = 8;
         rs.KiStPauschalSatz = 7;
       },
       Pausch, 32.69},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Basis b(c.jahr, c.brutto, true);
    c.einrichten(b.h.rs);
    b.h.lohn.HBildlauf1.SetValue(static_cast<int16_t>(b.h.rs.BeitrSatzKV * 10 + 0.5f));
    b.h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(c.brutto + 1));
    b.h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(c.brutto));
    b.Rechnen(Betrag(c.betrag));
    const Variantenspalten& s = b.spalten;
    const Spaltenwert* felder[] = {&s.VglNettoE[kPlatzDV40b], &s.VglKirchSteuer[kPlatzDV40b],
                                   &s.VglPflegeBei[kPlatzDV40b], &s.VglPauschAnz[kPlatzDV40b]};
    EXPECT_EQ(felder[c.feld]->Betrag(), Euro(c.erwartet));
  }
}

// Every year pair the mode knows: the after side of the following-year mode equals the same
// comparison computed afresh in the following year, the main window switched to it by its
// year button, with the same inputs (levies on, childless). 2001 -> 2002 is refused by the
// menu (the euro changeover); from 2021 the mode does nothing. From 2014 into 2015 the fresh
// computation has the average extra rate 0,9 that the mode takes.
TEST(VornachFolgejahr, JedesJahrespaarWieDieFrischeRechnungDesFolgejahres) {
  for (int jahr = 1999; jahr <= 2020; ++jahr) {
    if (jahr == 2001) continue;
    SCOPED_TRACE(std::to_string(jahr) + " nach " + std::to_string(jahr + 1));
    const bool dm = jahr + 1 < 2002;
    const int brutto = dm ? 6000 : 3000;
    const Vornacheingaben v = Betrag(dm ? 400 : 300);
    const auto einrichten = [](Basis& b) {
      b.h.UmlagenAn();
      b.h.rs.PVKinderlosZuschlag = 1;
    };
    Basis folge(jahr, brutto, true);
    einrichten(folge);
    folge.Rechnen(v);

    Basis frisch(jahr, brutto, false);
    einrichten(frisch);
    frisch.h.lohn.Option3D1(jahr + 1 - 1992).SetValue(true);
    ASSERT_EQ(frisch.h.rs.JahrCode, JC(jahr + 1));
    if (jahr == 2014) frisch.h.lohn.KVPLUSCmb.SetText("0,9");
    frisch.Rechnen(v);

    const Variantenspalten& a = folge.spalten;
    const Variantenspalten& b = frisch.spalten;
    for (size_t i : {0, 1, 2, 3, 4, 5, 7}) {
      SCOPED_TRACE("Platz " + std::to_string(i));
      EXPECT_EQ(a.VglSteuern[i], b.VglSteuern[i]);
      EXPECT_EQ(a.VglSoliBei[i], b.VglSoliBei[i]);
      EXPECT_EQ(a.VglKirchSteuer[i], b.VglKirchSteuer[i]);
      EXPECT_EQ(a.VglPauschAnz[i], b.VglPauschAnz[i]);
      EXPECT_EQ(a.VglKrankBei[i], b.VglKrankBei[i]);
      EXPECT_EQ(a.VglRentBei[i], b.VglRentBei[i]);
      EXPECT_EQ(a.VglArbeitslosBei[i], b.VglArbeitslosBei[i]);
      EXPECT_EQ(a.VglPflegeBei[i], b.VglPflegeBei[i]);
      EXPECT_EQ(a.VglNettoE[i], b.VglNettoE[i]);
      EXPECT_EQ(a.VglNettoP[i], b.VglNettoP[i]);
      EXPECT_EQ(a.VglAGKV[i], b.VglAGKV[i]);
      EXPECT_EQ(a.VglAGPV[i], b.VglAGPV[i]);
      EXPECT_EQ(a.VglAGPausch[i], b.VglAGPausch[i]);
      EXPECT_EQ(a.VglUmlagen[i], b.VglUmlagen[i]);
    }
  }
}

// 2014 has no extra rate (the 0,9 points are the special contribution). Into 2015 the after
// side takes 2015's average extra rate 0,9 unless the insurer question was answered: gross
// 3.000, nothing converted, the support-fund column's health contribution.
TEST(VornachFolgejahr, Von2014Nach2015DerDurchschnittlicheZusatzbeitrag) {
  struct Case {
    const char* name;
    bool beantwortet;
    float zusatz;
    double kv;
  };
  const Case faelle[] = {
      // (14,6 / 2 + 0,9) % of 3.000 = 8,2 % = 246,00, as in 2014 (without it 7,3 % = 219,00)
      {"unbeantwortet", false, 0, 246.00},
      // (7,3 + 1,2) % = 8,5 % of 3.000 = 255,00
      {"mit 1,2 beantwortet", true, 1.2f, 255.00},
      // an insurer without extra rate: 7,3 % = 219,00
      {"mit 0 beantwortet", true, 0, 219.00},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Basis b(2014, 3000, true);
    ASSERT_EQ(b.h.lohn.KrankBei.caption(), "246,00  €");
    Vornacheingaben v = Betrag(0);
    v.kvZusatzGefragt = c.beantwortet;
    v.kvZusatzNeu = c.beantwortet ? c.zusatz : 0.9f;
    b.Rechnen(v);
    EXPECT_EQ(b.spalten.VglKrankBei[kPlatzUKasse].Betrag(), Euro(c.kv));
    // The before column stays 2014's.
    EXPECT_EQ(b.spalten.VorherKrankBei.Betrag(), Euro(246.00));
  }
}

}  // namespace
}  // namespace tarvex::comparisons
