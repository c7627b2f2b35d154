// The hourly wage rows and totals from the field texts: the amount and tax-free share of a
// row, the fixed parts, the month totals, the reading of hours and amounts and the rows the
// surcharge-hours check warns about.

#include "hourly/stundenzeilen.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvex::hourly {
namespace {

namespace pf = tarvex::platform;

const pf::Separators kDeutsch = pf::GermanSeparators();
const pf::Separators kEnglisch{".", ","};

// The design of the window: percentages 10, 25, 50, 100 and 0, nothing ticked, every field "0"
// but the rates, which start empty.
Stundentabelle Entwurf() {
  Stundentabelle t;
  t.spalten.prozent = {"10", "25", "50", "100", "0"};
  for (Stundenzeile& z : t.zeilen) {
    z.stunden = "0";
    z.zuschlag = {"0", "0", "0", "0", "0"};
  }
  t.festBetrag = {"0", "0", "0", "0", "0"};
  return t;
}

// Row 1 of 160 hours at 12,50.
Stundentabelle Grundzeile() {
  Stundentabelle t = Entwurf();
  t.zeilen[0].stunden = "160";
  t.zeilen[0].lohn = "12,50";
  return t;
}

TEST(Stundenzeilen, ZeilenUndSummen) {
  struct Fall {
    const char* name;
    Stundentabelle tabelle;
    std::optional<double> zeile1, frei1;  // row 1's amount and tax-free share
    double brutto, steuerfrei;            // the month totals
  };
  std::vector<Fall> faelle;
  // 160 × 12,50 = 2000.
  faelle.push_back({"160 h at 12,50", Grundzeile(), 2000.0, 0.0, 2000, 0});
  {
    // 8 surcharge hours in column 2 (25 %): 2000 + 12,50 × 25 × 8 / 100 = 2000 + 25 = 2025.
    Stundentabelle t = Grundzeile();
    t.zeilen[0].zuschlag[1] = "8";
    faelle.push_back({"8 surcharge hours at 25 %", t, 2025.0, 0.0, 2025, 0});
    // Column 2 tax-free: 12,50 × 25 × 8 / 100 = 25 of it.
    t.spalten.frei[1] = true;
    faelle.push_back({"column 2 ticked", t, 2025.0, 25.0, 2025, 25});
    // Column 2 at 50 % while ticked: 12,50 × 50 × 8 / 100 = 50; 2000 + 50 = 2050.
    t.spalten.prozent[1] = "50";
    faelle.push_back({"percentage changed with its column ticked", t, 2050.0, 50.0, 2050, 50});
    // Another column ticked adds nothing while its hours are 0.
    t.spalten.frei[0] = true;
    faelle.push_back({"column 1 ticked without hours", t, 2050.0, 50.0, 2050, 50});
    // A percentage that is no number counts 0: the 8 hours earn nothing extra.
    t.spalten.prozent[1] = "abc";
    faelle.push_back({"percentage of letters", t, 2000.0, 0.0, 2000, 0});
  }
  {
    Stundentabelle t = Grundzeile();
    t.zeilen[0].lohn = "";
    faelle.push_back({"empty rate: no amount, counts 0", t, std::nullopt, std::nullopt, 0, 0});
    t.zeilen[0].lohn = "12,50";
    t.zeilen[0].stunden = "acht";
    faelle.push_back({"hours of letters: no amount", t, std::nullopt, std::nullopt, 0, 0});
  }
  {
    // A negative percentage lowers the row: 10 × 10 + 10 × (-200 × 1 / 100) = 100 - 20 = 80.
    Stundentabelle t = Entwurf();
    t.zeilen[0] = {"10", "10", {"1", "0", "0", "0", "0"}};
    t.spalten.prozent[0] = "-200";
    faelle.push_back({"negative percentage", t, 80.0, 0.0, 80, 0});
    // Surcharge hours of letters count 0 in the amount: 10 × 10 = 100.
    t.zeilen[0].zuschlag[0] = "x";
    faelle.push_back({"surcharge hours of letters", t, 100.0, 0.0, 100, 0});
  }
  {
    // A fixed 300 with its box: 2000 + 300 = 2300 gross, 300 tax-free; without: 0 tax-free.
    Stundentabelle t = Grundzeile();
    t.festBetrag[2] = "300";
    t.festFrei[2] = true;
    faelle.push_back({"fixed 300 ticked", t, 2000.0, 0.0, 2300, 300});
    t.festFrei[2] = false;
    faelle.push_back({"fixed 300 unticked", t, 2000.0, 0.0, 2300, 0});
    t.festBetrag[2] = "Prämie";
    t.festFrei[2] = true;
    faelle.push_back({"fixed amount of letters counts 0", t, 2000.0, 0.0, 2000, 0});
  }
  {
    // Several rows and parts: 2000 + 10 × 20 = 200 + "1.234,56" + "0,44" = 3435.00; the
    // tax-free share only the ticked part 0,44.
    Stundentabelle t = Grundzeile();
    t.zeilen[3].stunden = "10";
    t.zeilen[3].lohn = "20";
    t.festBetrag[0] = "1.234,56";
    t.festBetrag[4] = "0,44";
    t.festFrei[4] = true;
    faelle.push_back({"rows and parts added", t, 2000.0, 0.0, 3435, 0.44});
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Stundenergebnis e = Berechnen(f.tabelle, {}, kDeutsch);
    EXPECT_EQ(e.zeilenbrutto[0], f.zeile1);
    EXPECT_EQ(e.zeilensteuerfrei[0], f.frei1);
    EXPECT_NEAR(e.monatsbrutto, f.brutto, 1e-9);
    EXPECT_NEAR(e.monatssteuerfrei, f.steuerfrei, 1e-9);
  }
}

// A ticked surcharge column is tax-free on a base of at most 50 € an hour from 2004 (§ 3b
// Abs. 2 EStG; no cap before) and free of contributions on at most 25 € an hour from July 2006
// (§ 1 ArEV, from 2007 § 1 Abs. 1 Satz 1 Nr. 1 SvEV; before, as far as it is tax-free). Row 1:
// 100 hours with 10 of them at the 50 % of column 3, ticked: the surcharge is rate x 50 x 10 /
// 100 = rate x 5; the capped shares are min(rate, cap) x 5.
TEST(Stundenzeilen, FreiNachDemGrundlohnDesMonats) {
  struct Zeitraum {
    const char* name;
    int16_t jahrCode, monat;
    std::optional<double> steuer, beitrag;  // the caps of the month
  };
  const Zeitraum zeitraeume[] = {
      {"June 1998, DM", 98, 6, std::nullopt, std::nullopt},
      {"December 2003", 103, 12, std::nullopt, std::nullopt},
      {"January 2004", 104, 1, 50.0, 50.0},
      {"June 2006", 106, 6, 50.0, 50.0},
      {"July 2006", 106, 7, 50.0, 25.0},
      {"June 2023", 123, 6, 50.0, 25.0},
  };
  struct Lohnsatz {
    const char* lohn;
    double brutto;       // 100 x rate + rate x 5
    double ungedeckelt;  // rate x 5
    double bis50;        // min(rate, 50) x 5
    double bis25;        // min(rate, 25) x 5
  };
  const Lohnsatz saetze[] = {
      {"20", 2100, 100, 100, 100}, {"25", 2625, 125, 125, 125}, {"30", 3150, 150, 150, 125},
      {"40", 4200, 200, 200, 125}, {"50", 5250, 250, 250, 125}, {"60", 6300, 300, 250, 125},
  };
  for (const Zeitraum& z : zeitraeume) {
    const Grundlohngrenzen g = Grundlohngrenzen_des_Monats(z.jahrCode, z.monat);
    EXPECT_EQ(g.steuer, z.steuer) << z.name;
    EXPECT_EQ(g.beitrag, z.beitrag) << z.name;
    for (const Lohnsatz& s : saetze) {
      SCOPED_TRACE(std::string(z.name) + ", " + s.lohn + " an hour");
      Stundentabelle t = Entwurf();
      t.zeilen[0].stunden = "100";
      t.zeilen[0].lohn = s.lohn;
      t.zeilen[0].zuschlag[2] = "10";
      t.spalten.frei[2] = true;
      const bool gedeckelt = z.steuer.has_value();
      const bool beitragGedeckelt = z.beitrag.has_value() && *z.beitrag < 50;
      const double steuerfrei = gedeckelt ? s.bis50 : s.ungedeckelt;
      const double beitragsfrei = beitragGedeckelt ? s.bis25 : steuerfrei;
      const Stundenergebnis e = Berechnen(t, g, kDeutsch);
      EXPECT_EQ(e.zeilenbrutto[0], s.brutto);
      EXPECT_EQ(e.zeilensteuerfrei[0], steuerfrei);
      EXPECT_EQ(e.zeilenbeitragsfrei[0], beitragsfrei);
      EXPECT_EQ(e.monatssteuerfrei, steuerfrei);
      EXPECT_EQ(e.monatsbeitragsfrei, beitragsfrei);
    }
  }
  // A ticked fixed part is free of both whole: June 2023 at 40 € with a tax-free 300 beside:
  // tax-free 200 + 300 = 500, free of contributions 125 + 300 = 425. An unticked column frees
  // nothing: with column 3 unticked only the 300 remain.
  Stundentabelle t = Entwurf();
  t.zeilen[0] = {"100", "40", {"0", "0", "10", "0", "0"}};
  t.spalten.frei[2] = true;
  t.festBetrag[0] = "300";
  t.festFrei[0] = true;
  const Grundlohngrenzen juni2023 = Grundlohngrenzen_des_Monats(123, 6);
  Stundenergebnis e = Berechnen(t, juni2023, kDeutsch);
  EXPECT_EQ(e.monatssteuerfrei, 500);
  EXPECT_EQ(e.monatsbeitragsfrei, 425);
  t.spalten.frei[2] = false;
  e = Berechnen(t, juni2023, kDeutsch);
  EXPECT_EQ(e.monatssteuerfrei, 300);
  EXPECT_EQ(e.monatsbeitragsfrei, 300);
}

// § 3b EStG frees at most 150 % (24 December from 14 h, 25 and 26 December, 1 May) plus
// 40 % night work begun before midnight: a ticked column counts at most 190 %, in every
// period (the rates are those of § 3b since 1990). The row's gross keeps the whole
// percentage.
TEST(Stundenzeilen, FreiHoechstens190Prozent) {
  struct Fall {
    const char* name;
    int16_t jahrCode, monat;
    const char *lohn, *prozent;
    double brutto, steuerfrei, beitragsfrei;
  } const faelle[] = {
      // 160 h at 20 €, 20 h at 250 %: gross 3.200 + 20 × 250 % × 20 = 4.200; free
      // 20 × 190 % × 20 = 760 (not 1.000), of contributions alike (20 € is below 25 €).
      {"250 %, Juni 2023", 123, 6, "20", "250", 4200, 760, 760},
      // Exactly 190 %: 20 × 190 % × 20 = 760 free.
      {"190 %, Juni 2023", 123, 6, "20", "190", 3960, 760, 760},
      // 150 %: below the limit, whole: 20 × 150 % × 20 = 600.
      {"150 %, Juni 2023", 123, 6, "20", "150", 3800, 600, 600},
      // 300 % at 40 € in July 2006: gross 6.400 + 40 × 300 % × 20 = 8.800; tax-free
      // 40 × 190 % × 20 = 1.520; of contributions 25 × 190 % × 20 = 950.
      {"300 %, Juli 2006", 106, 7, "40", "300", 8800, 1520, 950},
      // 200 % in June 1998 (DM, no base cap): 30 × 190 % × 20 = 1.140 of 30 × 200 % × 20.
      {"200 %, Juni 1998", 98, 6, "30", "200", 6000, 1140, 1140},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stundentabelle t = Entwurf();
    t.zeilen[0] = {"160", f.lohn, {"0", "0", "0", "20", "0"}};
    t.spalten.prozent[3] = f.prozent;
    t.spalten.frei[3] = true;
    const Stundenergebnis e = Berechnen(t, Grundlohngrenzen_des_Monats(f.jahrCode, f.monat), kDeutsch);
    EXPECT_EQ(e.monatsbrutto, f.brutto);
    EXPECT_EQ(e.monatssteuerfrei, f.steuerfrei);
    EXPECT_EQ(e.monatsbeitragsfrei, f.beitragsfrei);
  }
}

TEST(Stundenzeilen, StundenfelderLesen) {
  struct Fall {
    const char* text;
    const pf::Separators& trenner;
    std::optional<double> stunden;
  };
  const Fall faelle[] = {
      {"2,5", kDeutsch, 2.5},
      {"2.5", kDeutsch, 2.5},  // a point is a decimal sign in hours, never grouping
      {"7,5", kDeutsch, 7.5},
      {"1.000", kDeutsch, 1.0},
      {" 8 ", kDeutsch, 8.0},
      {",5", kDeutsch, 0.5},
      {"3,", kDeutsch, 3.0},
      {"0", kDeutsch, 0.0},
      {"9999999,99", kDeutsch, 9999999.99},
      {"10000000", kDeutsch, std::nullopt},  // beyond 9.999.999,99
      {"", kDeutsch, std::nullopt},
      {",", kDeutsch, std::nullopt},
      {"acht", kDeutsch, std::nullopt},
      {"8h", kDeutsch, std::nullopt},
      {"-5", kDeutsch, std::nullopt},  // a pasted sign
      {"+5", kDeutsch, std::nullopt},
      {"1,5,0", kDeutsch, std::nullopt},
      {"1.5,0", kDeutsch, std::nullopt},
      {"1e3", kDeutsch, std::nullopt},
      {"1.5", kEnglisch, 1.5},
      {"1,5", kEnglisch, std::nullopt},  // the comma is not the decimal sign there
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Stundenwert(f.text, f.trenner), f.stunden);
  }
}

TEST(Stundenzeilen, BetraegeUndProzenteLesen) {
  struct Fall {
    const char* text;
    std::optional<double> betrag, prozent;  // as a rate or amount, as a percentage
  };
  const Fall faelle[] = {
      {"12,50", 12.5, 12.5},
      {"1.234,50", 1234.5, 1234.5},
      {"12.50", std::nullopt, std::nullopt},  // not grouped in threes
      {"-5", std::nullopt, -5.0},             // a sign only in percentages
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"9.999.999,99", 9999999.99, 9999999.99},
      {"10000000", std::nullopt, std::nullopt},
      {"-10000000", std::nullopt, std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Betragswert(f.text, kDeutsch), f.betrag);
    EXPECT_EQ(Prozentwert(f.text, kDeutsch), f.prozent);
  }
}

// The check reads hours and surcharge hours by the same rule as the amounts.
TEST(Stundenzeilen, ZuschlagstundenPruefen) {
  struct Fall {
    const char* name;
    Stundenzeile zeile;
    bool warnt;
  };
  const Fall faelle[] = {
      {"7,5 with 4,5 + 3,5", {"7,5", "10", {"4,5", "3,5", "0", "0", "0"}}, true},
      {"8 with 5 + 4", {"8", "10", {"5", "0", "0", "4", "0"}}, true},
      {"8 with 4 + 4", {"8", "10", {"4", "4", "0", "0", "0"}}, false},
      {"2.5 against 2,5", {"2.5", "", {"2,5", "0", "0", "0", "0"}}, false},
      {"2,5 against 2.6", {"2,5", "", {"2.6", "0", "0", "0", "0"}}, true},
      {"empty hours count 0", {"", "10", {"1", "0", "0", "0", "0"}}, true},
      {"surcharge hours of letters count 0", {"1", "10", {"x", "", "0", "0", "0"}}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(ZuschlaegeZuHoch(f.zeile, kDeutsch), f.warnt);
  }
  // The whole table names the rows in order.
  Stundentabelle t = Entwurf();
  t.zeilen[4] = faelle[0].zeile;
  t.zeilen[1] = faelle[1].zeile;
  t.zeilen[2] = faelle[2].zeile;
  EXPECT_EQ(Berechnen(t, {}, kDeutsch).warnzeilen, (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace tarvex::hourly
