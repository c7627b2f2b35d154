#include "core/rechnung/jahreswahl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

namespace msg = platform::msg;

// A plain profile of the given year and month with the year buttons and the month scroll
// bar connected; the health-rate scroll bar stands at 13.5 %.
class JahreswahlTest : public ::testing::Test {
 protected:
  testing::Rechenumgebung u;

  void Profil(int16_t jahr, int16_t monat, float kvSatz = 14.6f) {
    u.Grundprofil(jahr, monat, kvSatz);
    u.rs.TitelVorsatz = "Tarvex ";
    u.rs.ProfilName = "Neue Datei";
    u.rs.BGGrenzeStart = 72000;
    u.rs.StartFertig = 1;
    u.lohn.HBildlauf1.SetValue(135);
    // The year in force selected and the month set, before the handlers listen.
    u.lohn.Monatsgeber.onChange = nullptr;
    u.lohn.Option3D1(jahr - 92).onClick = nullptr;
    u.lohn.Option3D1(jahr - 92).SetValue(true);
    u.lohn.Monatsgeber.SetValue(monat);
    JahrUndMonatVerbinden(u.k);
  }

  // The user clicks the button of year code `jahr`.
  void Jahr(int16_t jahr) { u.lohn.Option3D1(jahr - 92).Click(); }
};

// ---- DM and euro ---------------------------------------------------------------------

// Every amount of a DM profile in 2001, and its euro value rounded to cents
// (amount / 1.95583, the third decimal decides):
//   1000 / 1.95583 = 511.2918..  -> 511.29      78 / 1.95583 = 39.8807..  -> 39.88
//   1200 / 1.95583 = 613.5502..  -> 613.55     100 / 1.95583 = 51.1291..  -> 51.13
//     20 / 1.95583 = 10.2258..   -> 10.23      600 / 1.95583 = 306.7751.. -> 306.78
//    -50 / 1.95583 = -25.5645..  -> -25.56
struct Umrechnungsfall {
  const char* name;
  float Rechenstand::*member;
  float dm;
  float euro;
};

const Umrechnungsfall kEinzelbetraege[] = {
    {"capital-forming payment", &Rechenstand::VWLBetrag, 78.0f, 39.88f},
    {"employer's capital-forming part", &Rechenstand::VWLAGAnteil, 78.0f, 39.88f},
    {"tax-card allowance per year", &Rechenstand::JahresFreibetrag, 1200.0f, 613.55f},
    {"parked tax-card allowance", &Rechenstand::JahresFreibetragGemerkt, 1200.0f, 613.55f},
    {"benefit in kind", &Rechenstand::GeldwVorteil, 600.0f, 306.78f},
    {"pension payments", &Rechenstand::VersorgBezug, 600.0f, 306.78f},
    {"deviating social-insurance gross", &Rechenstand::SVBruttoAbw, 1000.0f, 511.29f},
    {"direct insurance", &Rechenstand::DVBeitrag, 100.0f, 51.13f},
    {"capped direct insurance", &Rechenstand::DVBeitragGekappt, 100.0f, 51.13f},
    {"pension base so far", &Rechenstand::SVBruttoBisherRV, 1000.0f, 511.29f},
    {"health base so far", &Rechenstand::SVBruttoBisherKV, 1000.0f, 511.29f},
    {"unemployment base so far", &Rechenstand::SVBruttoBisherAV, 1000.0f, 511.29f},
    {"taxable wage so far", &Rechenstand::SteuerBruttoBisher, 1000.0f, 511.29f},
    {"one-off payments so far", &Rechenstand::EinmalBisher, 1000.0f, 511.29f},
    {"private health premium", &Rechenstand::PrivKVBeitrag, 600.0f, 306.78f},
    {"private health subsidy", &Rechenstand::PrivKVZuschuss, 600.0f, 306.78f},
    {"private care premium", &Rechenstand::PrivPVBeitrag, 100.0f, 51.13f},
    {"private care subsidy", &Rechenstand::PrivPVZuschuss, 100.0f, 51.13f},
    {"general tax-free pay", &Rechenstand::SteuerfreiAllg, 100.0f, 51.13f},
    {"chamber levy from", &Rechenstand::KammerAb, 1000.0f, 511.29f},
    {"chamber levy at most", &Rechenstand::KammerMax, 20.0f, 10.23f},
};

class DMEuroTest : public JahreswahlTest {
 protected:
  void DMProfil() {
    Profil(101, 5);
    // Individual private premiums, kept as entered; no company-pension warning.
    u.rs.SVAutoModus = 0;
    u.rs.WarnungenAus = 1;
    for (const auto& f : kEinzelbetraege) u.rs.*f.member = f.dm;
    u.rs.EZBetrag = Currency::FromInt(1000);
    u.rs.NettoBeAbzug[0] = -50.0f;
    u.rs.NettoBeAbzug[1] = 78.0f;
    u.rs.PrivKVPVBeitrag = 600.0;
    u.rs.VersorgSonderzahlung = Currency::FromInt(1000);
    u.rs.VersorgBezugJan = Currency::FromInt(600);
    u.Brutto(5000, 0);
    u.lohn.BruttoEinkommen.SetCaption("5.000,00 DM");
  }
};

TEST_F(DMEuroTest, ToEuroConvertsEveryAmountToCents) {
  DMProfil();
  u.lohn.WechselAnpassen = -1;
  Jahr(102);

  EXPECT_EQ(u.rs.JahrCode, 102);
  for (const auto& f : kEinzelbetraege) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(u.rs.*f.member, f.euro);
  }
  EXPECT_EQ(u.rs.EZBetrag, Currency::FromRaw(5112900));  // 1000 / 1.95583 = 511.2919.. -> 511.29
  EXPECT_EQ(u.rs.NettoBeAbzug[0], -25.56f);
  EXPECT_EQ(u.rs.NettoBeAbzug[1], 39.88f);
  EXPECT_EQ(u.rs.PrivKVPVBeitrag, 306.78);
  EXPECT_EQ(u.rs.VersorgSonderzahlung, Currency::FromRaw(5112900));  // 511.29
  EXPECT_EQ(u.rs.VersorgBezugJan, Currency::FromRaw(3067800));       // 306.78
  // 5000 / 1.95583 = 2556.4594.. -> 2556.46: whole euros and cents in the scroll bars, the
  // gross made from them as 2556 + 46 / 100.
  EXPECT_EQ(u.lohn.GeldEingabe.value(), 2556);
  EXPECT_EQ(u.lohn.PfgEingabe.value(), 46);
  EXPECT_EQ(u.rs.BruttoEingabe, Variant(2556.46f));
  EXPECT_EQ(u.lohn.BruttoEinkommen.caption(), "2.556,46  €");
  EXPECT_EQ(u.lohn.SonstFreiBetrag.caption().substr(0, 3), "613");
  EXPECT_TRUE(u.meldungen.shown.empty());
}

TEST_F(DMEuroTest, WithoutConversionOnlyTheCurrencyTextsChange) {
  DMProfil();
  u.lohn.WechselAnpassen = 0;
  Jahr(102);

  EXPECT_EQ(u.rs.JahrCode, 102);
  for (const auto& f : kEinzelbetraege) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(u.rs.*f.member, f.dm);
  }
  EXPECT_EQ(u.rs.EZBetrag, Currency::FromInt(1000));
  EXPECT_EQ(u.rs.NettoBeAbzug[0], -50.0f);
  EXPECT_EQ(u.lohn.GeldEingabe.value(), 5000);
  EXPECT_EQ(u.lohn.PfgEingabe.value(), 0);
  // The gross panel keeps its number and takes the euro sign.
  EXPECT_EQ(u.lohn.BruttoEinkommen.caption(), "5.000,00  €");
  EXPECT_EQ(u.lohn.Bezeichnung25.caption(), "€");
  EXPECT_EQ(u.lohn.Bezeichnung24.caption(), "c");
}

TEST_F(DMEuroTest, ToEuroAboveTheScrollBarsKeepsTheGrossInTheEnteredAmount) {
  DMProfil();
  u.rs.BruttoEingabe = Variant(80000.0);
  u.lohn.WechselAnpassen = -1;
  Jahr(102);
  // 80000 / 1.95583 = 40903.3504.. -> 40903.35, beyond the scroll bars' 30000.99.
  EXPECT_EQ(u.rs.BruttoEingabe, Variant(40903.35));
  EXPECT_EQ(u.lohn.GeldEingabe.value(), 5000);
  EXPECT_EQ(u.lohn.BruttoEinkommen.caption(), "40.903,35  €");
}

// A euro profile of 2002 going back to 2001. Amount x 1.95583, rounded to cents:
//   511.29 x 1.95583 = 999.9963..  -> 1000.00     39.88 x 1.95583 = 77.9985.. -> 78.00
//   613.55 x 1.95583 = 1199.9994.. -> 1200.00    -25.56 x 1.95583 = -49.9910.. -> -49.99
//    51.13 x 1.95583 = 100.0015..  -> 100.00      1000 x 1.95583 = 1955.83
class EuroDMTest : public JahreswahlTest {
 protected:
  void EuroProfil() {
    Profil(102, 5);
    u.rs.EZBetrag = support::Euro(511.29);
    u.rs.VWLBetrag = 39.88f;
    u.rs.JahresFreibetrag = 613.55f;
    u.rs.SteuerfreiAllg = 51.13f;
    u.rs.KammerMax = 51.13f;
    u.rs.NettoBeAbzug[0] = -25.56f;
    u.Brutto(1000, 0);
    u.lohn.WechselAnpassen = -1;
  }
};

TEST_F(EuroDMTest, ToDMConvertsEveryAmount) {
  EuroProfil();
  Jahr(101);

  EXPECT_EQ(u.rs.JahrCode, 101);
  EXPECT_EQ(u.rs.EZBetrag, support::Euro(1000.0));
  EXPECT_EQ(u.rs.VWLBetrag, 78.0f);
  EXPECT_EQ(u.rs.JahresFreibetrag, 1200.0f);
  EXPECT_EQ(u.rs.SteuerfreiAllg, 100.0f);
  EXPECT_EQ(u.rs.KammerMax, 100.0f);
  EXPECT_EQ(u.rs.NettoBeAbzug[0], -49.99f);
  EXPECT_EQ(u.lohn.GeldEingabe.value(), 1955);
  EXPECT_EQ(u.lohn.PfgEingabe.value(), 83);
  EXPECT_EQ(u.rs.BruttoEingabe, Variant(1955.83f));
  EXPECT_EQ(u.lohn.BruttoEinkommen.caption(), "1.955,83 DM");
  EXPECT_TRUE(u.meldungen.shown.empty());
}

// The DM gross may exceed the scroll bars up to the entry limit of 99,999.99; above the
// limit the switch is refused whole.
TEST_F(EuroDMTest, GrossAboveTheScrollBarsConvertsUpToTheEntryLimit) {
  struct Case {
    const char* name;
    double euro;
    double dm;  // euro x 1.95583 rounded to cents
  };
  const Case cases[] = {
      {"20000 EUR", 20000.0, 39116.60},      // 39116.6 exactly
      {"51129.18 EUR", 51129.18, 99999.98},  // 99999.9841..
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EuroProfil();
    u.Brutto(20000, 0);
    u.rs.BruttoEingabe = Variant(c.euro);
    Jahr(101);
    EXPECT_EQ(u.rs.JahrCode, 101);
    EXPECT_EQ(u.rs.BruttoEingabe, Variant(c.dm));
    EXPECT_EQ(u.lohn.GeldEingabe.value(), 20000);  // the scroll bars are left alone
    EXPECT_EQ(u.rs.EZBetrag, support::Euro(1000.0));
    EXPECT_TRUE(u.meldungen.shown.empty());
  }
}

TEST_F(EuroDMTest, GrossBeyondTheEntryLimitRefusesTheWholeSwitch) {
  struct Case {
    const char* name;
    double euro;
  };
  // 51129.19 x 1.95583 = 100000.0036.. -> 100000.00; 60000 x 1.95583 = 117349.80.
  const Case cases[] = {{"just beyond", 51129.19}, {"far beyond", 60000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EuroProfil();
    u.Brutto(20000, 0);
    u.rs.BruttoEingabe = Variant(c.euro);
    u.rs.Geaendert = 0;
    u.meldungen.shown.clear();
    u.fenster.calls.clear();
    Jahr(101);

    ASSERT_EQ(u.meldungen.shown.size(), 1u);
    EXPECT_EQ(u.meldungen.shown[0].prompt,
              "Werteumrechnung nicht möglich, weil der DM-Wert größer als 99.999,99 DM wird!");
    EXPECT_EQ(u.meldungen.shown[0].title, "Abbruch");
    EXPECT_EQ(u.meldungen.shown[0].style, msg::kCritical);
    // Nothing converted, the year and its button stay.
    EXPECT_EQ(u.rs.JahrCode, 102);
    EXPECT_TRUE(u.lohn.Option3D1(10).value());
    EXPECT_FALSE(u.lohn.Option3D1(9).value());
    EXPECT_EQ(u.rs.BruttoEingabe, Variant(c.euro));
    EXPECT_EQ(u.rs.EZBetrag, support::Euro(511.29));
    EXPECT_EQ(u.rs.JahresFreibetrag, 613.55f);
    EXPECT_EQ(u.rs.NettoBeAbzug[0], -25.56f);
    EXPECT_EQ(u.rs.Geaendert, 0);
    EXPECT_TRUE(u.fenster.calls.empty());
  }
}

TEST_F(JahreswahlTest, CurrencyCaptionsFollowTheYear) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t euroAlsText;
    const char* einheit;
    const char* hundertstel;
    const char* kinderSumme;
    const char* netto;
    bool euroKnopf;
    int16_t dvGrenze;
    float bgGrenze;
  };
  const Case cases[] = {
      {"1995", 95, 0, "DM", "Pfg", "Summe der Kinderfreibeträge", "Direkteingabe &Netto (DM)", true, 250, 144000},
      {"2001", 101, 0, "DM", "Pfg", "Summe der Kinderfreibeträge", "Direkteingabe &Netto (DM)", true, 284, 144000},
      {"2002", 102, 0, "€", "c", "Summe Kinder+Betreuungs-FB", "Direkteingabe &Netto", false, 146, 72000},
      {"2002, EUR as text", 102, -1, "EUR", "c", "Summe Kinder+Betreuungs-FB", "Direkteingabe &Netto", false, 146,
       72000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, 1);
    u.rs.EuroAlsText = c.euroAlsText;
    Jahr(c.jahr);
    EXPECT_EQ(u.lohn.Bezeichnung25.caption(), c.einheit);
    EXPECT_EQ(u.lohn.Bezeichnung24.caption(), c.hundertstel);
    EXPECT_EQ(u.lohn.Bezeichnung28.caption(), c.kinderSumme);
    EXPECT_EQ(u.lohn.mnuVorweg.caption, c.netto);
    EXPECT_EQ(u.lohn.EURO_Knopf.visible, c.euroKnopf);
    EXPECT_EQ(u.lohn.mnuneteur.visible, c.euroKnopf);
    EXPECT_EQ(u.lohn.mnuUmwidmung.enabled, !c.euroKnopf);
    EXPECT_EQ(u.rs.DVGrenzeMonat, c.dvGrenze);
    EXPECT_EQ(u.rs.BGGrenze, c.bgGrenze);
  }
}

// ---- the buttons ---------------------------------------------------------------------

TEST_F(JahreswahlTest, ButtonGivesItsYearAndIsTheOnlyRedOne) {
  struct Case {
    int index;
    int16_t jahrCode;
    const char* hinweis;
  };
  const Case cases[] = {
      {0, 92, "Schaltet auf das Jahr 1992 um!"},   {7, 99, "Schaltet auf das Jahr 1999 um!"},
      {8, 100, "Schaltet auf das Jahr 2000 um!"},  {9, 101, "Schaltet auf das Jahr 2001 um!"},
      {13, 105, "Schaltet auf das Jahr 2005 um!"}, {31, 123, "Schaltet auf das Jahr 2023 um!"},
  };
  Profil(110, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jahrCode);
    u.lohn.Option3D1(c.index).Click();
    EXPECT_EQ(u.rs.JahrCode, c.jahrCode);
    for (int i = 0; i <= 31; ++i) {
      const bool gewaehlt = i == c.index;
      EXPECT_EQ(u.lohn.Option3D1(i).foreColour, gewaehlt ? 0x000000FFu : 0x00000000u) << i;
      EXPECT_EQ(u.lohn.Option3D1(i).highlighted, gewaehlt) << i;
    }
    u.lohn.Option3D1(c.index).MouseMove();
    EXPECT_EQ(u.lohn.lblStatus.caption(), c.hinweis);
  }
}

TEST_F(JahreswahlTest, DeselectedButtonKeepsTheYear) {
  Profil(110, 3);
  Option3D1_Click(u.k, 5, 0);
  EXPECT_EQ(u.rs.JahrCode, 110);
  EXPECT_EQ(u.lohn.Option3D1(5).foreColour, 0x00000000u);
  EXPECT_FALSE(u.lohn.Option3D1(5).highlighted);
}

TEST_F(JahreswahlTest, WindowCaptionMonthLabelAndTheWindowsRoutines) {
  Profil(110, 3);
  u.rs.Geaendert = 0;
  Jahr(110);
  EXPECT_EQ(u.lohn.caption(), "Tarvex 2010 [Neue Datei]");
  EXPECT_EQ(u.lohn.Monat.caption(), "3-2010");
  EXPECT_EQ(u.rs.MonatText, "3-2010");
  EXPECT_EQ(u.rs.Geaendert, 1);
  // The child-benefit checks follow the year setter, the class frame and the constant-rate
  // display (which shows the child-benefit checks again) come last before the recomputation.
  // The year shows the constant-rate mode; it does not switch it, which parks the allowance
  // and presets "ohne Soli".
  const auto& calls = u.fenster.calls;
  const auto stelle = [&](const char* aufruf) { return std::find(calls.begin(), calls.end(), aufruf) - calls.begin(); };
  const auto anzahl = static_cast<long>(calls.size());
  EXPECT_LT(stelle("Kindergeldwahl_zeigen"), stelle("Klassenrahmen_anordnen"));
  ASSERT_LT(stelle("Klassenrahmen_anordnen"), anzahl);
  EXPECT_NE(std::find(calls.begin() + stelle("Klassenrahmen_anordnen"), calls.end(), "Kindergeldwahl_zeigen"),
            calls.end());
  EXPECT_EQ(stelle("Anfangssteuer_umschalten"), anzahl);
}

// The year's law alone runs no recomputation and leaves the status line: whoever applies it
// recomputes once when all its inputs are in. The year button's change of year recomputes at
// its end, and the button reaches the law through it.
TEST_F(JahreswahlTest, DasJahresrechtRechnetNichtDerJahreswechselEinmal) {
  Profil(110, 3);
  int laeufe = 0;
  u.k.nachNeuberechnung = [&laeufe] { ++laeufe; };
  u.lohn.lblStatus.SetCaption("vorher");
  JahresrechtAnwenden(u.k, 110);
  EXPECT_EQ(laeufe, 0);
  EXPECT_EQ(u.lohn.lblStatus.caption(), "vorher");
  u.rs.JahrCode = 105;
  JahrWechseln(u.k, 110);
  EXPECT_EQ(laeufe, 1);
  laeufe = 0;
  Jahr(108);
  EXPECT_EQ(laeufe, 1);
  EXPECT_EQ(u.rs.JahrCode, 108);
}

// ---- rules of the year and of the month in force -------------------------------------

// Values the year choice sets for the month in force. Rates and limits are the year's (and
// from the month of change, the new ones); the extra tax-free amount from 2018 is 4 % of
// the yearly general West pension ceiling: 2018 6500 x 12 x 4 % = 3120 -> 260 a month,
// 2023 7300 x 12 x 4 % = 3504 -> 292.
TEST_F(JahreswahlTest, YearAndMonthRulesSetTheirValues) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    float Rechenstand::*member;
    float expected;
  };
  const Case cases[] = {
      {"surcharge June 1992", 92, 6, &Rechenstand::SoliSatz, 7.5f},
      {"no surcharge from July 1992", 92, 7, &Rechenstand::SoliSatz, 0.0f},
      {"mini-job limit March 2003", 103, 3, &Rechenstand::GeringGrenze, 325.0f},
      {"mini-job limit April 2003", 103, 4, &Rechenstand::GeringGrenze, 400.0f},
      {"care rate June 2008", 108, 6, &Rechenstand::BeitrSatzPV, 1.7f},
      {"care rate July 2008", 108, 7, &Rechenstand::BeitrSatzPV, 1.95f},
      {"health rate June 2009", 109, 6, &Rechenstand::BeitrSatzKV, 14.6f},
      {"health rate July 2009", 109, 7, &Rechenstand::BeitrSatzKV, 14.0f},
      {"health rate 2010", 110, 1, &Rechenstand::BeitrSatzKV, 14.0f},
      {"health rate December 2011", 111, 12, &Rechenstand::BeitrSatzKV, 14.6f},
      {"health rate December 2015", 115, 12, &Rechenstand::BeitrSatzKV, 14.6f},
      {"mini-job limit September 2022", 122, 9, &Rechenstand::GeringGrenze, 450.0f},
      {"mini-job limit October 2022", 122, 10, &Rechenstand::GeringGrenze, 520.0f},
      {"care rate June 2023", 123, 6, &Rechenstand::BeitrSatzPV, 3.05f},
      {"care rate July 2023", 123, 7, &Rechenstand::BeitrSatzPV, 3.4f},
      {"no childless surcharge 2004", 104, 1, &Rechenstand::PVZuAbschlag, 0.0f},
      {"childless surcharge 2005", 105, 1, &Rechenstand::PVZuAbschlag, 0.25f},
      {"childless surcharge 2021", 121, 12, &Rechenstand::PVZuAbschlag, 0.25f},
      {"childless surcharge 2022", 122, 6, &Rechenstand::PVZuAbschlag, 0.35f},
      {"childless surcharge June 2023", 123, 6, &Rechenstand::PVZuAbschlag, 0.35f},
      {"compulsory health limit 2003", 103, 1, &Rechenstand::KVPflichtgrenze, 3825.0f},
      {"compulsory health limit 2011", 111, 1, &Rechenstand::KVPflichtgrenze, 4125.0f},
      {"compulsory health limit 2023", 123, 1, &Rechenstand::KVPflichtgrenze, 5550.0f},
      {"extra tax-free amount 2017", 117, 1, &Rechenstand::AufstockungMonat, 150.0f},
      {"extra tax-free amount 2018", 118, 1, &Rechenstand::AufstockungMonat, 260.0f},
      {"extra tax-free amount 2023", 123, 1, &Rechenstand::AufstockungMonat, 292.0f},
      {"extra tax-free amount per year 2023", 123, 1, &Rechenstand::AufstockungJahr, 3504.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat);
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.*c.member, c.expected);
  }
}

TEST_F(JahreswahlTest, YearAndMonthRulesSetTheirFlags) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t Rechenstand::*member;
    int16_t expected;
  };
  const Case cases[] = {
      {"old flat-tax rules 1998", 98, 12, &Rechenstand::PauschAltRecht, 1},
      {"old flat-tax rules March 1999", 99, 3, &Rechenstand::PauschAltRecht, 1},
      {"new rules April 1999", 99, 4, &Rechenstand::PauschAltRecht, 0},
      {"new rules 2000", 100, 1, &Rechenstand::PauschAltRecht, 0},
      {"no 0.9 points June 2005", 105, 6, &Rechenstand::KVSonderbeitragAbJuli2005, 0},
      {"0.9 points July 2005", 105, 7, &Rechenstand::KVSonderbeitragAbJuli2005, 1},
      {"0.9 points June 2006", 106, 6, &Rechenstand::KVSonderbeitragAbJuli2005, 1},
      {"special contribution 2014", 114, 12, &Rechenstand::KVSonderbeitragBis2014, 1},
      {"no special contribution 2015", 115, 1, &Rechenstand::KVSonderbeitragBis2014, 0},
      {"no childless surcharge 2004", 104, 1, &Rechenstand::PVKinderlosAb2005, 0},
      {"childless surcharge 2005", 105, 1, &Rechenstand::PVKinderlosAb2005, 1},
      {"flat-taxed direct insurance cap 1995", 95, 1, &Rechenstand::DVGrenzeMonat, 250},
      {"flat-taxed direct insurance cap 1996", 96, 1, &Rechenstand::DVGrenzeMonat, 284},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat);
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.*c.member, c.expected);
  }
}

// The direct insurance's monthly cap follows the law stated for the year, from the statements
// alone (a new profile, a profile opened and the year choice agree). The flat-tax law (and the
// tax-free law stated before 2005, which the year does not offer): 146 euros from 2002. The
// tax-free law: 4 % of the general West pension ceiling unless the extra amount alone goes to
// the direct insurance, plus the extra amount the commitment earns: 2005, ceiling 5.200 ->
// 4 % = 208, extra 1.800 / 12 = 150 for a commitment after 2004; 2017, ceiling 6.350 -> 254,
// no extra for an older commitment; 2023, ceiling 7.300, extra 4 % of it from 2018 = 292.
TEST_F(JahreswahlTest, DirectInsuranceCapFollowsTheLawStated) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t neuesRecht, nurSteuerfrei, zusageAb2005;
    int16_t grenze;
  };
  const Case cases[] = {
      {"flat-tax law 2023", 123, 0, 1, 1, 146},
      {"tax-free law stated 2004", 104, 1, 0, 1, 146},
      {"tax-free law 2005, extra amount alone", 105, 1, 1, 1, 150},
      {"tax-free law 2005, 4 % and extra amount", 105, 1, 0, 1, 358},
      {"tax-free law 2017, commitment before 2005", 117, 1, 0, 0, 254},
      {"tax-free law 2023, extra amount alone", 123, 1, 1, 1, 292},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, 6);
    u.rs.DVNeuesRecht = c.neuesRecht;
    u.rs.DVNurSteuerfrei = c.nurSteuerfrei;
    u.rs.ZusageAb2005 = c.zusageAb2005;
    u.rs.Angaben = {};
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.DVGrenzeMonat, c.grenze);
  }
}

// The health rate and its label. Before 2009 the rate is the profile's own (14.6, 13.9), never
// the value a display control happens to hold (the bar stood at 135), and the bar shows it,
// with the employee's 0.9 points from July 2005 (13.9 + 0.001 -> "13,9"); from 2009
// it is fixed by law, the scroll bar follows and is locked; from 2015 the label has no
// "+0,9%" any more.
TEST_F(JahreswahlTest, HealthRateAndItsLabel) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t rentner;  // Alter64 and AltersrentenBezug
    float kvSatz;
    float satz;
    const char* text;
    int16_t regler;
    bool reglerFrei;
    bool gkvMenue;
  };
  const Case cases[] = {
      // Up to 2008 the profile's own rate, whatever the bar showed before (135).
      {"June 2005", 105, 6, 0, 14.6f, 14.6f, "14,6%", 146, true, true},
      {"July 2005", 105, 7, 0, 14.6f, 14.6f, "14,6%+0,9%", 146, true, true},
      {"December 2008", 108, 12, 0, 13.9f, 13.9f, "13,9%+0,9%", 139, true, true},
      {"June 2009", 109, 6, 0, 14.6f, 14.6f, "14,6%+0,9%", 146, false, false},
      {"July 2009", 109, 7, 0, 14.6f, 14.0f, "14,0%+0,9%", 140, false, false},
      {"June 2009 pensioner", 109, 6, 1, 14.6f, 14.0f, "14,0%+0,9%", 140, false, false},
      {"July 2009 pensioner", 109, 7, 1, 14.6f, 13.4f, "13,4%+0,9%", 134, false, false},
      {"2011 pensioner", 111, 1, 1, 14.6f, 14.0f, "14,0%+0,9%", 140, false, false},
      {"2013", 113, 1, 0, 14.6f, 14.6f, "14,6%+0,9%", 146, false, false},
      {"2014", 114, 1, 0, 14.6f, 14.6f, "14,6%+0,9%", 146, false, true},
      {"2015", 115, 1, 0, 14.6f, 14.6f, "14,6%", 146, false, true},
      {"2023", 123, 7, 0, 14.6f, 14.6f, "14,6%", 146, false, true},
      {"2010 without health insurance", 110, 1, 0, 0.0f, 0.0f, "0%", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat, c.kvSatz);
    u.rs.Alter64 = c.rentner;
    u.rs.AltersrentenBezug = c.rentner;
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.BeitrSatzKV, c.satz);
    EXPECT_EQ(u.lohn.SatzKrankK.caption(), c.text);
    EXPECT_EQ(u.lohn.HBildlauf1.value(), c.regler);
    EXPECT_EQ(u.lohn.HBildlauf1.enabled, c.reglerFrei);
    EXPECT_EQ(u.lohn.mnuGKVWechsel.visible, c.gkvMenue);
  }
}

// The one-off tab's previous December's rate ("KV% Dez …") belongs to the year: a change of
// year fills the new year's default. A payment of 5.900 in February under the March clause,
// pay 3.000 a month, 36.000 over 360 days the year before (room under every December ceiling:
// health 12 x 3.675 = 44.100 in 2009, 12 x 3.825 = 45.900 in 2012, 12 x 4.837,50 = 58.050 in
// 2022), the rate 15,9 typed in 2023. December 2009 and 2012 had the law's rate only, the
// employee paying half of it plus the 0,9 points:
//   2012: 14,6: employee 5.900 x 8,2 % = 483,80, employer 5.900 x 7,3 % = 430,70;
//   2012, a member without sick pay: 14,0: 5.900 x 7,9 % = 466,10 and x 7,0 % = 413,00;
//   2009: 14,0 (from July 2009): 466,10 and 413,00 as well;
// and back to 2023: December 2022's default 14,6 + 1,3 = 15,9, split equally: 5.900 x 7,95 %
// = 469,05 on each side (not the 15,9 + 0,9 points' 522,15 of the old year's box).
TEST_F(JahreswahlTest, YearChangeFillsThePreviousDecembersRateOfTheNewYear) {
  struct Case {
    const char* name;
    int16_t von, nach;
    int16_t rentner;  // Alter64 and AltersrentenBezug
    float typed, satz;
    int64_t an, ag;  // the payment's health, in cents
  };
  const Case cases[] = {
      {"2023 to 2013", 123, 113, 0, 15.9f, 14.6f, 48380, 43070},
      {"2023 to 2013 without sick pay", 123, 113, 1, 15.9f, 14.0f, 46610, 41300},
      {"2023 to 2010", 123, 110, 0, 15.9f, 14.0f, 46610, 41300},
      {"2013 to 2023", 113, 123, 0, 14.6f, 15.9f, 46905, 46905},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.von, 2);
    Rechenstand& rs = u.rs;
    rs.Alter64 = rs.AltersrentenBezug = c.rentner;
    u.Brutto(3000);
    rs.EZBetrag = support::Euro(5900);
    rs.EZModus = 1;
    rs.MaerzKlausel = -1;
    rs.SVTageAnzahl = 360;
    rs.SVBruttoBisherKV = rs.SVBruttoBisherRV = rs.SVBruttoBisherAV = 36000;
    rs.KVSatzVorjahr = c.typed;
    Jahr(c.nach);
    EXPECT_EQ(rs.KVSatzVorjahr, c.satz);
    EXPECT_EQ(support::InCent(u.lohn.EinmalKV), c.an);
    EXPECT_EQ(support::InCent(u.lohn.AGEinmalKV), c.ag);
  }
}

TEST_F(JahreswahlTest, WithoutSocialInsuranceTheRatesAreZero) {
  Profil(110, 1);
  u.rs.SVPflicht = 0;
  Jahr(110);
  EXPECT_EQ(u.rs.BeitrSatzKV, 0.0f);
  EXPECT_EQ(u.rs.BeitrSatzRV, 0.0f);
  EXPECT_EQ(u.rs.BeitrSatzAV, 0.0f);
  EXPECT_EQ(u.rs.BeitrSatzPV, 0.0f);
  EXPECT_EQ(u.lohn.SatzKrankK.caption(), "0%");
}

// 1996 chosen from 1997 while the month already lies in the first half: the care rate is
// 1.0 % there, 1.7 % from July, as after moving the month. A gross of 7400 DM lies above the
// 1996 care ceiling of 6000 DM (West), so the employee pays half the rate on 6000:
//   January and June: 6000 × 0.5 % = 30.00 DM; July: 6000 × 0.85 % = 51.00 DM.
TEST_F(JahreswahlTest, CareRate1996FollowsTheMonthInForce) {
  struct Case {
    int16_t monat;
    float satz;
    double beitrag;
  };
  for (const Case& c : {Case{1, 1.0f, 30.00}, Case{6, 1.0f, 30.00}, Case{7, 1.7f, 51.00}}) {
    SCOPED_TRACE(c.monat);
    Profil(97, c.monat);
    u.Brutto(7400);
    Jahr(96);
    EXPECT_EQ(u.rs.BeitrSatzPV, c.satz);
    EXPECT_EQ(u.rs.PVSatz1996, c.satz);
    EXPECT_DOUBLE_EQ(u.lohn.ANBeitragPV, c.beitrag);
  }
}

// The childless surcharge's caption and the care-children list of 2023. The count of children
// under 25 the clerk stated (PVKinderMerk) is kept over every year and comes back into the list
// from July 2023: with the parent's step it gives the adjustment (two children: 2 + 1 = 3,
// -0,25 points). A period without the steps counts no child under 25: a parent's step is 1.
TEST_F(JahreswahlTest, CareSurchargeCaptionAndChildrenList) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t kinderlos;  // PVKinderlosZuschlag
    int16_t kinder;     // PVKinderMerk, the count stated, shown in the list before the click
    float zuAbschlag;
    const char* caption;
    bool listeSichtbar;
    const char* liste;
    int16_t stufeDanach;
  };
  const Case cases[] = {
      {"2004", 104, 1, 0, 2, 0.0f, "+0,25%", false, "0", 1},  // the caption is left as designed
      {"2005", 105, 1, 0, 2, 0.25f, "0,25%", false, "0", 1},
      {"2022", 122, 1, 0, 2, 0.35f, "0,35%", false, "0", 1},
      {"June 2023 with children", 123, 6, 0, 2, 0.35f, "+0,35%", false, "0", 1},
      {"June 2023 childless", 123, 6, 1, 0, 0.35f, "+0,35%", false, "0", 0},
      {"July 2023 parent, no child under 25", 123, 7, 0, 0, 0.0f, "0%", true, "0", 1},
      {"July 2023 one child", 123, 7, 0, 1, 0.0f, "0%", true, "1", 2},
      {"July 2023 two children", 123, 7, 0, 2, -0.25f, "-0,25%", true, "2", 3},
      {"July 2023 childless box ticked", 123, 7, 1, 0, 0.6f, "+0,6%", false, "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat);
    u.rs.PVKinderlosZuschlag = c.kinderlos;
    u.rs.PVElternteil = c.kinderlos == 0 ? 1 : 0;
    u.rs.PVKinderMerk = c.kinder;
    u.rs.PVKinderStufe = static_cast<int16_t>(c.kinder + u.rs.PVElternteil);
    u.lohn.PflegeKinderCmb.SetText(std::to_string(c.kinder));
    u.lohn.PflegeKinderCmb.SetVisible(true);
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.PVZuAbschlag, c.zuAbschlag);
    EXPECT_EQ(u.lohn.PVP.caption, c.caption);
    EXPECT_EQ(u.lohn.PflegeKinderCmb.visible, c.listeSichtbar);
    EXPECT_EQ(u.lohn.PflegeKinderCmb.text(), c.liste);
    EXPECT_EQ(u.rs.PVKinderStufe, c.stufeDanach);
    EXPECT_EQ(u.rs.PVKinderMerk, c.kinder);
  }
}

TEST_F(JahreswahlTest, InsolvencyLevyOfTheYear) {
  struct Case {
    int16_t jahr;
    int16_t weg;  // InsoUmlageWeg
    float satz;
  };
  const Case cases[] = {
      {108, 0, 0.0f},  {109, 0, 0.1f},  {110, 0, 0.41f}, {111, 0, 0.0f},  {112, 0, 0.04f},
      {113, 0, 0.15f}, {115, 0, 0.15f}, {116, 0, 0.12f}, {117, 0, 0.09f}, {118, 0, 0.06f},
      {120, 0, 0.06f}, {121, 0, 0.12f}, {122, 0, 0.09f}, {123, 0, 0.06f}, {110, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jahr);
    Profil(c.jahr, 1);
    u.rs.InsoUmlageWeg = c.weg;
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.InsoUmlageSatz, c.satz);
  }
}

// ---- notices -------------------------------------------------------------------------

const char* const kDezember2015Text =
    "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
    "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
    "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
    "gelten daher nur für Dezember 2015!\r\r"
    "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!";

TEST_F(JahreswahlTest, December2015NoticeOnEverySwitchAfterStartUp) {
  struct Case {
    const char* name;
    int16_t startFertig;
    int16_t warnungenAus;
    size_t anzahl;  // notices after two switches into December 2015
  };
  const Case cases[] = {
      {"after start-up", 1, 0, 2},
      {"during start-up only once", 0, 0, 1},
      {"warnings off", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(114, 12);
    u.rs.StartFertig = c.startFertig;
    u.rs.WarnungenAus = c.warnungenAus;
    u.rs.Dez2015Gezeigt = 0;
    u.meldungen.shown.clear();
    Jahr(115);
    Jahr(114);
    Jahr(115);
    ASSERT_EQ(u.meldungen.shown.size(), c.anzahl);
    for (const auto& m : u.meldungen.shown) {
      EXPECT_EQ(m.prompt, kDezember2015Text);
      EXPECT_EQ(m.title, "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!");
      EXPECT_EQ(m.style, msg::kInformation);
    }
  }
}

TEST_F(JahreswahlTest, NoDecember2015NoticeInOtherMonths) {
  Profil(115, 11);
  Jahr(115);
  EXPECT_TRUE(u.meldungen.shown.empty());
}

// ---- company pensions ----------------------------------------------------------------

// The step from 2004 into 2005 brings the tax-free law; support funds, Pensionskassen and
// Pensionsfonds are free of contributions up to 4 % of the 2005 general West pension
// ceiling: 5200 x 4 % = 208 a month, also for miners (not 6400 x 4 % = 256). The amount
// converted is net deduction 2; the parts are derived from it.
TEST_F(JahreswahlTest, CompanyPensionAtTheStepInto2005) {
  struct Case {
    const char* name;
    int16_t bavArt;
    float betrag;
    float dvGekappt;
    int16_t knapp;
    float svfrei;
    int16_t neuesRecht;
    int16_t zusage;
  };
  const Case cases[] = {
      {"Pensionskasse 200", 3, 200.0f, 0.0f, 0, 200.0f, 1, 0},
      {"Pensionskasse 250", 3, 250.0f, 0.0f, 0, 208.0f, 1, 0},
      {"Pensionsfonds 250, miners", 4, 250.0f, 0.0f, 1, 208.0f, 1, 0},
      {"support fund 300", 1, 300.0f, 0.0f, 0, 208.0f, 1, 0},
      {"working-time account 300", 2, 300.0f, 0.0f, 0, 300.0f, 1, 0},
      {"Pensionskasse without tax-free part", 3, 0.0f, 0.0f, 0, 0.0f, 1, 0},
      {"direct insurance only", 0, 0.0f, 100.0f, 0, 0.0f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(104, 6);
    u.rs.DVNeuesRecht = 0;
    u.rs.ZusageAb2005 = 1;
    u.rs.BAVArt = c.bavArt;
    u.rs.NettoBeAbzug[1] = -c.betrag;
    u.rs.SVfreiBAV = 50.0f;
    u.rs.DVBeitragGekappt = c.dvGekappt;
    u.rs.KnappschaftVersichert = c.knapp;
    Jahr(105);
    EXPECT_EQ(u.rs.SVfreiBAV, c.svfrei);
    EXPECT_EQ(u.rs.DVNeuesRecht, c.neuesRecht);
    EXPECT_EQ(u.rs.ZusageAb2005, c.zusage);
  }
}

// Whichever way the year is reached, the parts are the year's law: from 2006 back into 2005
// a Pensionskasse of 250 is free of contributions up to 208, whatever was stored.
TEST_F(JahreswahlTest, CompanyPensionPartsFollowTheYearReachedEitherWay) {
  Profil(106, 6);
  u.rs.BAVArt = 3;
  u.rs.NettoBeAbzug[1] = -250.0f;
  u.rs.SteuerfreiBAV = 250.0f;
  u.rs.SVfreiBAV = 250.0f;
  Jahr(105);
  EXPECT_EQ(u.rs.SVfreiBAV, 208.0f);
  EXPECT_EQ(u.rs.SteuerfreiBAV, 250.0f);
}

// Salary conversion into a support fund, Pensionskasse or Pensionsfonds is offered from 1999:
// a year before computes without the kind and without what belongs to it alone (the
// flat-taxed part, the tax-free and contribution-free amounts); the net deduction stays, and so
// do the tax-free-only choice and the kind stated, which is back with the next year offering it.
// From 1999 the kind and its amounts stay.
TEST_F(JahreswahlTest, CompanyPensionKindTheYearDoesNotOfferGoesWithItsFigures) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t bavArt;  // after the choice
    float pauschal, steuerfrei, svfrei;
  } const cases[] = {
      {"1998", 98, 0, 0, 0, 0},
      {"1992", 92, 0, 0, 0, 0},
      // The parts are the law's. 1999: a Pensionskasse is pay, flat-taxed under § 40b up to
      // 3.408 DM / 12 = 284 a month, liable to contributions whole; its tax-free box holds the
      // amount that leaves the taxable pay (the flat part). 2003: 4 % of 5.100 = 204 tax-free
      // and free of contributions, of the other 160 146 flat-taxed (1.752 / 12), 14 taxed.
      {"1999", 99, 3, 284, 284, 0},
      {"2003", 103, 3, 146, 350, 204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(100, 6);
    u.rs.BAVArt = 3;
    u.rs.PKPauschalAnteil = 36;
    u.rs.SteuerfreiBAV = 364;
    u.rs.SVfreiBAV = 120;
    u.rs.BAVNurSteuerfrei = 1;
    u.rs.NettoBeAbzug[1] = -364;
    u.lohn.ProfilLaedt = 1;  // no warning to answer
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.BAVArt, c.bavArt);
    EXPECT_EQ(u.rs.PKPauschalAnteil, c.pauschal);
    EXPECT_EQ(u.rs.SteuerfreiBAV, c.steuerfrei);
    EXPECT_EQ(u.rs.SVfreiBAV, c.svfrei);
    EXPECT_EQ(u.rs.BAVNurSteuerfrei, 1);
    EXPECT_EQ(u.rs.NettoBeAbzug[1], -364.0f);
    Jahr(100);
    EXPECT_EQ(u.rs.BAVArt, 3);
  }
}

// The Pensionsfonds exists from 2002: a year before takes it away as a year before 1999 takes
// every kind; from 2002 it stays.
TEST_F(JahreswahlTest, PensionsfondsOnlyFrom2002) {
  for (const int16_t jahr : {JC(2001), JC(2002)}) {
    SCOPED_TRACE(jahr);
    Profil(103, 6);
    u.rs.BAVArt = 4;
    u.rs.NettoBeAbzug[1] = -100;
    u.lohn.ProfilLaedt = 1;  // no warning to answer
    Jahr(jahr);
    EXPECT_EQ(u.rs.BAVArt, jahr < JC(2002) ? 0 : 4);
    EXPECT_EQ(u.rs.SteuerfreiBAV, jahr < JC(2002) ? 0.0f : 100.0f);
  }
}

TEST_F(JahreswahlTest, CompanyPensionWarningOpensTheSettingsOnItsTab) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t bavArt;
    int16_t profilLaedt;
    int16_t warnungenAus;
    bool warnt;
  };
  const Case cases[] = {
      {"2010 with a Pensionskasse", 110, 3, 0, 0, true},
      {"1999 with a support fund", 99, 1, 0, 0, true},
      {"1998", 98, 1, 0, 0, false},
      {"while a profile is read", 110, 3, 1, 0, false},
      {"warnings off", 110, 3, 0, 1, false},
      {"no company pension", 110, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, 1);
    u.rs.BAVArt = c.bavArt;
    u.lohn.ProfilLaedt = c.profilLaedt;
    u.rs.WarnungenAus = c.warnungenAus;
    u.meldungen.shown.clear();
    u.fenster.calls.clear();
    Jahr(c.jahr);
    const bool dialog =
        std::find(u.fenster.calls.begin(), u.fenster.calls.end(), "Einstellungen_zeigen 6") != u.fenster.calls.end();
    EXPECT_EQ(dialog, c.warnt);
    ASSERT_EQ(u.meldungen.shown.size(), c.warnt ? 1u : 0u);
    if (c.warnt) {
      EXPECT_EQ(u.meldungen.shown[0].prompt, "Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!");
      EXPECT_EQ(u.meldungen.shown[0].title, "Achtung!");
      EXPECT_EQ(u.meldungen.shown[0].style, msg::kExclamation);
    }
  }
}

// Direct insurance paid by salary waiver under the tax-free law. L4 is 4 % of the general
// West pension ceiling (2017 6350 -> 254, 2023 7300 -> 292, also for miners); the extra
// amount is 150 in 2017 and 292 in 2023.
//   2023, capped:          tax-free min(400, 292 + 292) = 400, contribution-free min(400, 292) = 292
//   2023, only tax-free:   tax-free the extra amount 292 (400 is above it), contribution-free 0
//   2017, capped:          tax-free min(450, 254 + 150) = 404, contribution-free 254
//   2023, not capped:      both 400
//   2004:                  the law does not apply yet: both 0 and the flat-tax law
TEST_F(JahreswahlTest, DirectInsuranceUnderTheTaxFreeLaw) {
  struct Case {
    const char* name;
    int16_t jahr;
    float beitrag;
    int16_t nurSteuerfrei;
    int16_t begrenzen;
    int16_t knapp;
    float steuerfrei;
    float svfrei;
    int16_t neuesRecht;
    int16_t zusage;  // commitment made after 2004
    int16_t ost;
  };
  const Case cases[] = {
      {"2023 capped", 123, 400.0f, 0, 1, 0, 400.0f, 292.0f, 1, 1, 0},
      {"2023 capped, miners", 123, 400.0f, 0, 1, 1, 400.0f, 292.0f, 1, 1, 0},
      // "nur steuerfrei" and the cap box change nothing the law frees: 8 % of 7.300 = 584 tax-free,
      // 4 % = 292 free of contributions.
      {"2023 only tax-free", 123, 400.0f, 1, 1, 0, 400.0f, 292.0f, 1, 1, 0},
      {"2017 capped", 117, 450.0f, 0, 1, 0, 404.0f, 254.0f, 1, 1, 0},
      {"2023 not capped", 123, 400.0f, 0, 0, 0, 400.0f, 292.0f, 1, 1, 0},
      // Before 2005 every direct insurance is one under § 40b (the law chosen for the later
      // years stays stated).
      {"2004", 104, 400.0f, 0, 1, 0, 0.0f, 0.0f, 0, 1, 0},
      // The extra amount of § 3 Nr. 63 Satz 3 EStG (1800 a year, 150 a month, 2005-2017) is only
      // for commitments made after 2004 ("Zusage ab 2005"); from 2018 the limit is 8 % of the
      // ceiling for every commitment. L4 = 4 % of the general West pension ceiling, also in the
      // East: 2005 5200 -> 208, 2006 5250 -> 210, 2010 5500 -> 220, 2017 6350 -> 254, 2018 6500 ->
      // 260 (extra amount 260). A commitment before 2005, capped: tax-free min(d, L4), free of
      // contributions min(tax-free, L4); with it: min(d, L4 + 150). "Only tax-free" says only
      // which vehicle is shown with the extra amount: a direct insurance alone keeps it all.
      {"2005 before 2005", 105, 300.0f, 0, 1, 0, 208.0f, 208.0f, 1, 0, 0},
      {"2005 from 2005", 105, 300.0f, 0, 1, 0, 300.0f, 208.0f, 1, 1, 0},
      {"2006 before 2005: 700", 106, 700.0f, 0, 1, 0, 210.0f, 210.0f, 1, 0, 0},
      {"2006 from 2005: 700, min(700, 360)", 106, 700.0f, 0, 1, 0, 360.0f, 210.0f, 1, 1, 0},
      {"2010 before 2005", 110, 300.0f, 0, 1, 0, 220.0f, 220.0f, 1, 0, 0},
      {"2010 before 2005, East", 110, 300.0f, 0, 1, 0, 220.0f, 220.0f, 1, 0, 1},
      {"2010 before 2005, at L4", 110, 220.0f, 0, 1, 0, 220.0f, 220.0f, 1, 0, 0},
      {"2010 before 2005, a cent above L4", 110, 220.01f, 0, 1, 0, 220.0f, 220.0f, 1, 0, 0},
      {"2010 from 2005, at L4 + 150", 110, 370.0f, 0, 1, 0, 370.0f, 220.0f, 1, 1, 0},
      {"2010 from 2005, a cent above L4 + 150", 110, 370.01f, 0, 1, 0, 370.0f, 220.0f, 1, 1, 1},
      {"2017 before 2005", 117, 450.0f, 0, 1, 0, 254.0f, 254.0f, 1, 0, 0},
      {"2018 before 2005: 8 % for every commitment", 118, 600.0f, 0, 1, 0, 520.0f, 260.0f, 1, 0, 0},
      {"2018 before 2005, East", 118, 600.0f, 0, 1, 0, 520.0f, 260.0f, 1, 0, 1},
      {"2010 only tax-free, before 2005", 110, 300.0f, 1, 1, 0, 220.0f, 220.0f, 1, 0, 0},
      {"2010 only tax-free, from 2005", 110, 300.0f, 1, 1, 0, 300.0f, 220.0f, 1, 1, 0},
      {"2017 only tax-free, before 2005", 117, 300.0f, 1, 1, 0, 254.0f, 254.0f, 1, 0, 1},
      {"2018 only tax-free, before 2005", 118, 300.0f, 1, 1, 0, 300.0f, 260.0f, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, 1);
    u.rs.DVBeitrag = c.beitrag;
    u.rs.DVNurSteuerfrei = c.nurSteuerfrei;
    u.rs.DVBegrenzen = c.begrenzen;
    u.rs.KnappschaftVersichert = c.knapp;
    u.rs.ZusageAb2005 = c.zusage;
    u.rs.LandNeu = c.ost;
    u.rs.BBGGebietRV = c.ost;
    u.rs.BBGGebietKV = c.ost;
    u.rs.WarnungenAus = 1;
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.SteuerfreiDV, c.steuerfrei);
    EXPECT_EQ(u.rs.SVfreiDV, c.svfrei);
    EXPECT_EQ(u.rs.DVNeuesRecht, c.neuesRecht);
  }
}

// The wage tax of the first case of the law: 2010, West, 3000, a direct insurance of 300
// by salary waiver under § 3 Nr. 63, commitment before 2005. Tax-free 220 (not 370), taxable
// 2780; official program 2010: W = 33360, pension part cut(13344 x 0.0995) = 1327.72, health
// and care 33360 x 0.08575 = 2860.62, Vorsorgepauschale max(ceil(1900 + 1327.72),
// ceil(4188.34)) = 4189; z = 33360 - 920 - 36 - 4189 = 28215, z' = 1.4746: (228.74 z' +
// 2397) z' + 1038 = 5069.9988 -> 5069; month 422.41; surcharge min(278.79, 20 % x 4097 =
// 819.40) / 12 = 23.23; church 9 % 38.0169 -> 38.01 (with the 150: 401.08, 22.05, 36.09).
TEST_F(JahreswahlTest, WageTaxOfADirectInsuranceBefore2005) {
  Profil(110, 1, 14.0f);
  u.rs.DVBeitrag = 300.0f;
  u.rs.DVNurSteuerfrei = 0;
  u.rs.DVBegrenzen = 1;
  u.rs.ZusageAb2005 = 0;
  u.rs.WarnungenAus = 1;
  u.Brutto(3000);
  Jahr(110);
  EXPECT_EQ(u.rs.SteuerfreiDV, 220.0f);
  EXPECT_EQ(support::InCent(u.lohn.LStMonat), 42241);
  EXPECT_EQ(support::InCent(u.lohn.SoliMonat), 2323);
  EXPECT_EQ(support::InCent(u.lohn.KiStMonat), 3801);
}

// ---- church tax and mini-jobs --------------------------------------------------------

// The church-tax rates the program fills by state and year follow the year while they are the
// fill; a rate the user chose other than the fill stays over every year and back.
TEST_F(JahreswahlTest, ChurchTaxRatesOfTheOldStates) {
  struct Case {
    const char* name;
    int16_t von, nach;
    int16_t landNeu;
    int16_t land;
    float kiSt, pauschal;          // in the year `von`
    float kiStNach, pauschalNach;  // after the click on `nach`
  };
  const Case cases[] = {
      {"Hamburg 2001 to 2000", 101, 100, 0, 4, 9.0f, 4.0f, 8.0f, 4.5f},
      {"Hamburg 2000 to 2001", 100, 101, 0, 4, 8.0f, 4.5f, 9.0f, 4.0f},
      {"Bremen 2001 to 2000", 101, 100, 0, 3, 9.0f, 7.0f, 8.0f, 7.0f},
      {"Bremen 2001 to 2000, not liable", 101, 100, 0, 3, 0.0f, 7.0f, 0.0f, 7.0f},
      {"Schleswig-Holstein 2001 to 2000", 101, 100, 0, 10, 9.0f, 6.0f, 9.0f, 7.0f},
      {"Schleswig-Holstein 2000 to 2001", 100, 101, 0, 10, 9.0f, 7.0f, 9.0f, 6.0f},
      {"Baden-Wuerttemberg 2005 to 2004", 105, 104, 0, 0, 8.0f, 6.5f, 8.0f, 7.0f},
      {"Baden-Wuerttemberg 2004 to 2005", 104, 105, 0, 0, 8.0f, 7.0f, 8.0f, 6.5f},
      {"Baden-Wuerttemberg 2018 to 2011", 118, 111, 0, 0, 8.0f, 5.5f, 8.0f, 6.0f},
      {"Baden-Wuerttemberg 2011 to 2018", 111, 118, 0, 0, 8.0f, 6.0f, 8.0f, 5.5f},
      {"Hessen keeps its rate", 110, 104, 0, 5, 9.0f, 7.0f, 9.0f, 7.0f},
      {"East keeps its rates", 110, 100, 1, 4, 9.0f, 7.0f, 9.0f, 7.0f},
      // Chosen other than the fill: stays.
      {"Hamburg 8 % chosen in 2023", 123, 100, 0, 4, 8.0f, 4.0f, 8.0f, 4.5f},
      {"Baden-Wuerttemberg flat 8 % chosen in 2023", 123, 104, 0, 0, 8.0f, 8.0f, 8.0f, 8.0f},
      {"Schleswig-Holstein flat 7 % chosen in 2023", 123, 100, 0, 10, 9.0f, 7.0f, 9.0f, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.von, 1);
    u.rs.LandNeu = c.landNeu;
    u.rs.LandIndex = c.land;
    u.rs.KiStSatz = c.kiSt;
    u.rs.KiStPauschalSatz = c.pauschal;
    Jahr(c.nach);
    EXPECT_EQ(u.rs.KiStSatz, c.kiStNach);
    EXPECT_EQ(u.rs.KiStPauschalSatz, c.pauschalNach);
    Jahr(c.von);
    EXPECT_EQ(u.rs.KiStSatz, c.kiSt);
    EXPECT_EQ(u.rs.KiStPauschalSatz, c.pauschal);
  }
}

TEST_F(JahreswahlTest, MiniJobOptionsTheYearDoesNotKnow) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t monat;
    int16_t svArt;
    int16_t steuerArt;
    int16_t svArtDanach;
    int16_t steuerArtDanach;
  };
  const Case cases[] = {
      {"1998 flat tax, free of contributions", 98, 1, 0, 0, 4, 2},
      {"1998 low-earner rule stays", 98, 1, 3, 1, 3, 1},
      // The flat contributions and the exemption begin in April 1999.
      {"March 1999 as 1998", 99, 3, 1, 0, 4, 2},
      {"April 1999 flat rates stay", 99, 4, 0, 0, 0, 0},
      // The household rates begin in April 2003; the flat 20 % and "free of contributions" are
      // offered in every period the window shows them.
      {"March 2003 household job", 103, 3, 5, 2, 0, 2},
      {"March 2003 free of contributions", 103, 3, 4, 1, 4, 1},
      {"April 2003 household job stays", 103, 4, 5, 2, 5, 2},
      {"April 2003 free of contributions", 103, 4, 4, 0, 4, 0},
      {"2010 regular", 110, 1, 2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, c.monat);
    u.rs.MiniJobSVArt = c.svArt;
    u.rs.MiniJobSteuerArt = c.steuerArt;
    Jahr(c.jahr);
    EXPECT_EQ(u.rs.MiniJobSVArt, c.svArtDanach);
    EXPECT_EQ(u.rs.MiniJobSteuerArt, c.steuerArtDanach);
  }
}

// ---- controls ------------------------------------------------------------------------

TEST_F(JahreswahlTest, ControlsOfTheYear) {
  struct Case {
    const char* name;
    int16_t jahr;
    int16_t beamter;
    bool gross;
    bool pvp;
    bool kvPlus;
    bool regler;
    int kvPlusOben;
    int satzOben;
    bool umwid3;
    bool vergleiche;
    const char* bez12;
  };
  const Case cases[] = {
      {"1998", 98, 0, false, false, false, true, 2370, 2400, false, false, "Haushaltsfreibetrag"},
      {"2003", 103, 0, false, false, false, true, 2370, 2400, false, true, "Haushaltsfreibetrag"},
      {"2004", 104, 0, false, false, false, true, 2370, 2400, false, true, "Entlastungsbetr. f. Alleinerziehende"},
      {"2005 enlarged", 105, 0, true, true, false, true, 3555, 3600, true, true,
       "Entlastungsbetr. f. Alleinerziehende"},
      {"2015", 115, 0, false, true, true, false, 2460, 2500, true, true, "Entlastungsbetr. f. Alleinerziehende"},
      {"2015 enlarged", 115, 0, true, true, true, false, 3690, 3750, true, true,
       "Entlastungsbetr. f. Alleinerziehende"},
      {"2015 civil servant", 115, 2, false, false, false, false, 2460, 2500, true, true,
       "Entlastungsbetr. f. Alleinerziehende"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profil(c.jahr, 1);
    u.rs.BeamtenSVfrei = c.beamter;
    u.lohn.mnuFenstergross.checked = c.gross;
    Jahr(c.jahr);
    EXPECT_EQ(u.lohn.PVP.visible, c.pvp);
    EXPECT_EQ(u.lohn.KVPLUSCmb.visible, c.kvPlus);
    EXPECT_EQ(u.lohn.HBildlauf1.visible, c.regler);
    EXPECT_EQ(u.lohn.KVPLUSCmb.top, c.kvPlusOben);
    EXPECT_EQ(u.lohn.SatzKrankK.top, c.satzOben);
    EXPECT_EQ(u.lohn.mnuUmwid[3].visible, c.umwid3);
    for (pf::MenuItem* m : {&u.lohn.mnualterver, &u.lohn.mnuukasse[0], &u.lohn.mnuukasse[1], &u.lohn.mnugenion,
                            &u.lohn.mnuLebensAZ, &u.lohn.mnuLAZnetto, &u.lohn.mnuvornach}) {
      EXPECT_EQ(m->enabled, c.vergleiche) << m->name();
    }
    for (int i : {18, 22, 23, 25}) EXPECT_EQ(u.lohn.Button(i).enabled, c.vergleiche) << i;
    EXPECT_EQ(u.lohn.Bezeichnung12.caption(), c.bez12);
  }
}

TEST_F(JahreswahlTest, PanelsTakeTheCurrencyOfTheNewYear) {
  Profil(101, 1);
  u.rs.VWLBetrag = 40.0f;
  u.rs.GeldwVorteil = 250.5f;
  u.lohn.BruttoEinkommen.SetCaption("3.000,00 DM");
  Jahr(102);
  EXPECT_EQ(u.lohn.VermLeistu.caption(), "40,00  €");
  EXPECT_EQ(u.lohn.VorteilsGeld.caption(), "250,50  €");
  EXPECT_EQ(u.lohn.BruttoEinkommen.caption(), "3.000,00  €");
}

}  // namespace
}  // namespace tarvex::core
