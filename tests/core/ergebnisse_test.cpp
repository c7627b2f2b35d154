#include "core/rechnung/ergebnisse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numeric/number_format.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core {
namespace {

using platform::Currency;
using testing::Rechenumgebung;

// Amounts are compared as their four-decimal text: checked to the cent, and a stray
// hundredth of a cent shows.
std::string Betrag(double wert) { return platform::FormatNumber(Currency::FromDouble(wert), "0.0000", {".", ""}); }
std::string Betrag(const Variant& wert) { return Betrag(wert.ToDouble()); }
// A sum that carries a single-precision part (the total gross) is checked to the cent.
std::string Zweistellig(const Variant& wert) { return platform::FormatNumber(wert.ToDouble(), "0.00", {".", ""}); }

constexpr platform::Colour kSchwarz = 0x00000000;
constexpr platform::Colour kWarnGruen = 0x00008000;  // warning colour of schemes 1 and 2

// A January 2023 month in which the earlier stages have run: the pay, the taxes and the
// employee's contributions are set as those stages leave them. Statutory insurance at 14.6 +
// 1.6, no levies, no flat-taxed amount; colour scheme 2.
struct Monat : Rechenumgebung {
  explicit Monat(double brutto, int16_t jahr = 123) {
    Grundprofil(jahr, 1, 14.6f);
    rs.BeitrSatzKVZusatz = 1.6f;
    rs.BruttoMonat = Currency::FromDouble(brutto);
    rs.StPflMonatslohn = Currency::FromDouble(brutto);
    rs.SoliSatz = 5.5f;
    rs.KiStPauschalSatz = 7;
    rs.FarbAuswahl = 2;
    lohn.SVEntgelt = Currency::FromDouble(brutto);
    lohn.LStMonat = 0.0;
    lohn.SoliMonat = 0.0;
    lohn.KiStMonat = 0.0;
  }

  // The employee's four contributions of the month.
  void Beitraege(double kv, double rv, double av, double pv) {
    lohn.ANBeitragKV = kv;
    lohn.ANBeitragRV = rv;
    lohn.ANBeitragAV = av;
    lohn.ANBeitragPV = pv;
  }
};

TEST(ErgebnisseTest, NettoauszahlungPersonalkostenAnteilUndDiagramm) {
  Monat m(3000);
  Rechenstand& rs = m.rs;
  LohnBasis& lohn = m.lohn;
  lohn.LStMonat = 350.0;
  lohn.KiStMonat = 31.5;
  m.Beitraege(243.00, 279.00, 39.00, 52.50);
  rs.NettoBeAbzug[0] = -50;  // a deduction
  rs.NettoBeAbzug[2] = 250;  // child benefit paid out
  rs.VWLBetrag = 40;
  rs.VWLAGAnteil = 26.59f;
  rs.VWLAGzuBrutto = 1;
  rs.SatzU1 = 1.6f;
  rs.SatzU2 = 0.44f;
  rs.InsoUmlageWeg = 0;
  rs.SatzBG = 1.25f;
  rs.BGGrenze = 144000;
  Ergebnisse(m.k);

  // Net: 3000 + (26.59 - 50 + 250) - 40 - 350 - 243 - 279 - 39 - 52.50 - 31.50 - 0 = 2191.59.
  EXPECT_EQ(Betrag(lohn.NettoAuszahlung), Betrag(2191.59));
  EXPECT_EQ(lohn.NettoE.caption(), "2.191,59  €");
  // Garnishment base: 2191.59 + 50 - 250 + 40 = 2031.59.
  EXPECT_EQ(Betrag(rs.PfandNetto), Betrag(2031.59));
  // Total gross 3000 + 26.59, kept as a single.
  EXPECT_EQ(rs.BruttoGesamt, 3026.59f);
  // Personnel costs: accident insurance 3000 x 1.25 % = 37.50, U2 13.20, U1 48.00, U3 1.80,
  // employer shares 243.00 + 279.00 + 39.00 + 45.75 (care 3.05 %) = 606.75, gross 3026.59:
  // 3733.84.
  EXPECT_EQ(Zweistellig(rs.PersKosten), "3733.84");
  EXPECT_EQ(lohn.NettoP.caption(), "3.733,84  €");

  EXPECT_EQ(lohn.KrankBei.caption(), "243,00  €");
  EXPECT_EQ(lohn.RentBei.caption(), "279,00  €");
  EXPECT_EQ(lohn.ArbeitslosBei.caption(), "39,00  €");
  EXPECT_EQ(lohn.PflegeBei.caption(), "52,50  €");
  EXPECT_EQ(lohn.SoliBei.caption(), "0,00  €");
  EXPECT_EQ(lohn.PauschAnz.caption(), "0,00  €");
  // Other deductions: -50 + 250 = 200.
  EXPECT_EQ(lohn.SonstigZuegli.caption(), "200,00  €");

  // Net share: N = 2191.59 + 40 + 50 = 2281.59 of G = 3026.59: 753.8496 per mille, shown as
  // 75.4; 7538.496 per ten thousand, kept as 75.38.
  EXPECT_TRUE(lohn.niftometer22.floodShowPercent);
  EXPECT_EQ(lohn.niftometer22.floodPercent, 75.4);
  EXPECT_EQ(Betrag(rs.NettoAnteilProzent), Betrag(75.38));

  const std::array<std::string, 11> diagramm{"350", "0", "31.5", "0", "243", "279", "39", "52.5", "40", "0", "2191.59"};
  EXPECT_EQ(lohn.ChartWerte, diagramm);
  // The chart is hidden: not redrawn, and the colours are applied last.
  EXPECT_EQ(m.fenster.calls, std::vector<std::string>{"Farben_zuweisen 2"});
}

TEST(ErgebnisseTest, DiagrammNurWennSichtbar) {
  Monat m(2000);
  m.lohn.LStMonat = 150.0;
  m.lohn.RMChartX1.visible = true;
  Ergebnisse(m.k);
  EXPECT_EQ(m.fenster.calls, (std::vector<std::string>{"Chart_Zeigen", "Farben_zuweisen 2"}));
  EXPECT_EQ(m.lohn.ChartWerte[10], "1850");
}

TEST(ErgebnisseTest, NettoNullUndNegativerKrankenbeitrag) {
  struct Case {
    const char* name;
    double brutto;
    double lohnsteuer;
    float abzug;  // net deduction 1
    double kv, rv, av;
    const char* nettoE;
    const char* krankBei;
    const char* diagrammKV;
    const char* diagrammSonst;
    const char* diagrammNetto;
  };
  const Case faelle[] = {
      // 500 less a net deduction of 500: net 0 shows "0,00  €", the chart's payout slice is 1.
      {"net 0", 500, 0, -500, 0, 0, 0, "0,00  €", "0,00  €", "0", "500", "1"},
      // Private premium 20 below the subsidy: -20 raises the net, 6000 - 1000 + 20 - 558 - 78
      // = 4384.00, and makes no chart slice.
      {"health contribution -20", 6000, 1000, 0, -20, 558, 78, "4.384,00  €", "-20,00  €", "0", "0", "4384"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.brutto);
    m.lohn.LStMonat = c.lohnsteuer;
    m.rs.NettoBeAbzug[0] = c.abzug;
    m.Beitraege(c.kv, c.rv, c.av, 0);
    Ergebnisse(m.k);
    EXPECT_EQ(m.lohn.NettoE.caption(), c.nettoE);
    EXPECT_EQ(m.lohn.KrankBei.caption(), c.krankBei);
    EXPECT_EQ(m.lohn.ChartWerte[4], c.diagrammKV);
    EXPECT_EQ(m.lohn.ChartWerte[9], c.diagrammSonst);
    EXPECT_EQ(m.lohn.ChartWerte[10], c.diagrammNetto);
  }
}

TEST(ErgebnisseTest, SoliInPanelVerknuepfungUndDiagramm) {
  Monat m(3000);
  m.lohn.SoliMonat = 12.5;
  Ergebnisse(m.k);
  EXPECT_EQ(m.rs.SoliMonatBetrag, 12.5f);
  EXPECT_EQ(m.lohn.SoliBei.caption(), "12,50  €");
  EXPECT_EQ(m.lohn.DDESoli.text(), "12,5");
  EXPECT_EQ(m.lohn.ChartWerte[1], "12.5");
  EXPECT_EQ(Betrag(m.lohn.NettoAuszahlung), Betrag(2987.50));
}

TEST(ErgebnisseTest, Pauschalsteuern) {
  struct Case {
    const char* name;
    int16_t stAN;
    int16_t kirchePflicht;
    double gesamt;
    const char* pauschAnz;
    const char* diagramm;
    double netto;
    double agPauschal;
  };
  // PauschalBasis 146 at 20 %: S = 2920 hundredths; wage tax 29.20, surcharge
  // Int(2920 x 5.5 / 100) / 100 = Int(160.6) / 100 = 1.60, church tax Int(204.4) / 100 = 2.04.
  const Case faelle[] = {
      {"employee bears them", 1, 1, 32.84, "32,84  €", "32.84", 3000 - 32.84, 0},
      // The employer bears them (salary waiver): the panel shows 0, the employer 32.84.
      {"employer bears them", 0, 1, 32.84, "0,00  €", "0", 3000, 32.84},
      // Exempt from flat church tax: 29.20 + 1.60 = 30.80.
      {"no flat church tax", 1, 0, 30.80, "30,80  €", "30.8", 3000 - 30.80, 0},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(3000);
    m.rs.PauschalBasis = 146;
    m.rs.PauschalsteuerSatz = 20;
    m.rs.PauschalStAN = c.stAN;
    m.rs.KiStPauschalPflicht = c.kirchePflicht;
    Ergebnisse(m.k);
    EXPECT_EQ(Betrag(m.rs.PauschalsteuerGesamt), Betrag(c.gesamt));
    EXPECT_EQ(m.lohn.PauschAnz.caption(), c.pauschAnz);
    EXPECT_EQ(m.lohn.ChartWerte[3], c.diagramm);
    EXPECT_EQ(Betrag(m.lohn.NettoAuszahlung), Betrag(c.netto));
    EXPECT_EQ(Betrag(m.rs.AGPauschalsteuer), Betrag(c.agPauschal));
  }
}

TEST(ErgebnisseTest, EinmalzahlungUndDirektversicherungImNetto) {
  struct Case {
    const char* name;
    float einmal;
    float dvBeitrag;
    float dvGekappt;
    int16_t dvVerzicht;
    double netto;
    const char* sonstige;
    int16_t recht = 0;  // § 40b; 1 § 3 Nr. 63
  };
  // Pay 2000, wage tax 200 (the one-off payment's taxes and contributions left out here).
  const Case faelle[] = {
      // By salary waiver the 100 come off the net and show among the other deductions.
      {"waiver, no payment", 0, 100, 100, 1, 1700, "-100,00  €"},
      // § 40b paid in addition by the employer: nothing comes off.
      {"in addition, no payment", 0, 100, 100, 0, 1800, "0,00  €"},
      // A payment of 1000 adds 1000 - 100, whichever way the contribution is paid; the 100
      // leave the payout and show among the other deductions, so the panels add up to the net.
      {"out of the payment", 1000, 100, 100, 0, 2700, "-100,00  €"},
      {"waiver with a payment", 1000, 100, 100, 1, 2700, "-100,00  €"},
      // Above the flat-tax cap, paid in addition by the employer: nothing leaves the payout,
      // so nothing shows among the other deductions either.
      {"above the cap, in addition", 0, 200, 146, 0, 1800, "0,00  €"},
      // § 3 Nr. 63 "aus Einmalzahlung" without a payment: a premium above its payment (all of
      // it), paid out of the net.
      {"3 Nr. 63 out of no payment", 0, 100, 100, 0, 1700, "-100,00  €", 1},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(2000);
    m.lohn.LStMonat = 200.0;
    m.rs.EZBetrag = support::EuroWieGezeigt(c.einmal);
    m.rs.DVBeitrag = c.dvBeitrag;
    m.rs.DVBeitragGekappt = c.dvGekappt;
    m.rs.DVVerzicht = c.dvVerzicht;
    m.rs.DVNeuesRecht = c.recht;
    Ergebnisse(m.k);
    EXPECT_EQ(Betrag(m.lohn.NettoAuszahlung), Betrag(c.netto));
    EXPECT_EQ(m.lohn.SonstigZuegli.caption(), c.sonstige);
  }
}

TEST(ErgebnisseTest, PersonalkostenMitSachbezugDirektversicherungUndLAZ) {
  struct Case {
    const char* name;
    int16_t dvVerzicht;
    double persKosten;
  };
  // Gross 3000 plus a benefit in kind of 300, contributions on 3000 (employer 606.75, see the
  // first test), no levies, employer's contributions on a working-time account 12.34.
  const Case faelle[] = {
      // 606.75 + 3300 + 12.34 - 300 (no cash cost) + 100 (a § 40b direct insurance paid in
      // addition).
      {"direct insurance in addition", 0, 3719.09},
      // By salary waiver the contribution comes out of the pay: 3619.09.
      {"salary waiver", 1, 3619.09},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(3000);
    m.rs.GeldwVorteil = 300;
    m.rs.DVBeitrag = 100;
    m.rs.DVBeitragGekappt = 100;
    m.rs.DVVerzicht = c.dvVerzicht;
    m.rs.DVNeuesRecht = 0;
    m.rs.LAZArbeitgeberSV = 12.34;
    Ergebnisse(m.k);
    EXPECT_EQ(Betrag(m.rs.BruttoGesamt), Betrag(3300.00));
    EXPECT_EQ(Betrag(m.rs.PersKosten), Betrag(c.persKosten));
  }
}

TEST(ErgebnisseTest, VersorgungsfreibetragKommtZumSteuerpflichtigenLohn) {
  Monat m(3000);
  m.rs.AlterFreiMonat = 150.5f;
  Ergebnisse(m.k);
  EXPECT_EQ(Betrag(m.rs.StPflMonatslohn), Betrag(3150.50));
}

TEST(ErgebnisseTest, Nettoanteil) {
  struct Case {
    const char* name;
    double brutto;
    double stPfl;
    double lohnsteuer;
    float zuschlag;  // net addition 1
    double anzeige;
    double prozent;
    bool zeigtZahl;
  };
  const Case faelle[] = {
      // Net 2000 of 3000: 666.67 per mille -> 66.7; 6666.67 per ten thousand -> 66.66.
      {"two thirds", 3000, 3000, 1000, 0, 66.7, 66.66, true},
      // 1001 of 2000: 500.5 per mille rounds half up to 50.1; 5005 -> 50.05.
      {"half up", 2000, 2000, 999, 0, 50.1, 50.05, true},
      {"no taxable wage", 3000, 0, 1000, 0, 100, 100, false},
      {"net 0", 1000, 1000, 1000, 0, 100, 100, false},
      // A net from a net addition without any gross: no share to compute, the gauge is full.
      {"no gross", 0, 100, 0, 100, 100, 100, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.brutto);
    m.rs.StPflMonatslohn = Currency::FromDouble(c.stPfl);
    m.lohn.LStMonat = c.lohnsteuer;
    m.rs.NettoBeAbzug[0] = c.zuschlag;
    // The figure starts switched off: only a share that could be computed shows it.
    m.lohn.niftometer22.floodShowPercent = false;
    Ergebnisse(m.k);
    EXPECT_EQ(m.lohn.niftometer22.floodPercent, c.anzeige);
    EXPECT_EQ(Betrag(m.rs.NettoAnteilProzent), Betrag(c.prozent));
    EXPECT_EQ(m.lohn.niftometer22.floodShowPercent, c.zeigtZahl);
  }
}

TEST(ErgebnisseTest, Grenzmarkierung) {
  struct Case {
    const char* name;
    int16_t jahr;
    double sv;
    bool kv, rv, av, pv;  // coloured
    bool unterstrichen;
  };
  const Case faelle[] = {
      // 2002: health and care ceiling 3375, pension 4500; no underline before 2003.
      {"2002 above health ceiling", 102, 3400, true, false, false, true, false},
      {"2002 at the health ceiling", 102, 3375, false, false, false, false, false},
      // 2023: health ceiling 4987.5, compulsory limit 5550, pension ceiling 7300.
      {"2023 below the compulsory limit", 123, 5000, true, false, false, true, false},
      {"2023 above the compulsory limit", 123, 6000, true, false, false, true, true},
      {"2023 above the pension ceiling", 123, 8000, true, true, true, true, true},
      // 1994: no care insurance yet; health 5700, pension 7600.
      {"1994", 94, 9999, true, true, true, false, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Monat m(c.sv, c.jahr);
    m.fenster.warnfarbe = kWarnGruen;
    LohnBasis& lohn = m.lohn;
    for (pf::Label* l : {&lohn.Bezeichnung7, &lohn.Bezeichnung8, &lohn.Bezeichnung11, &lohn.Bezeichnung21}) {
      l->foreColour = 0x00123456;  // last run's state
      l->font.underline = true;
    }
    Grenzmarkierung(m.k);
    EXPECT_EQ(lohn.Bezeichnung7.foreColour, c.kv ? kWarnGruen : kSchwarz);
    EXPECT_EQ(lohn.Bezeichnung8.foreColour, c.rv ? kWarnGruen : kSchwarz);
    EXPECT_EQ(lohn.Bezeichnung11.foreColour, c.av ? kWarnGruen : kSchwarz);
    EXPECT_EQ(lohn.Bezeichnung21.foreColour, c.pv ? kWarnGruen : kSchwarz);
    EXPECT_EQ(lohn.Bezeichnung7.font.underline, c.unterstrichen);
    EXPECT_EQ(lohn.Bezeichnung21.font.underline, c.unterstrichen);
    EXPECT_TRUE(lohn.Bezeichnung8.font.underline);  // only health and care are underlined
  }
}

}  // namespace
}  // namespace tarvex::core
