// The before/after comparison's employer view with the real computation: every row shows the
// run whose personnel costs its column shows, the levies in a row of their own, so that the
// rows add up to the personnel costs in the window, the clipboard text and the printout.

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "comparisons/beforeafter/vornach_aufruf.hpp"
#include "comparisons/beforeafter/vornachtabelle.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/page_canvas.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons {
namespace {

namespace pf = tarvex::platform;
using core::JC;
using mainwindow::testing::Hauptfenster;
using platform::Currency;

// The comparison's runs for the inputs `v` without its questions, and the window over them,
// loaded, filled and activated as the comparison leaves it.
struct Vergleich {
  Vergleich(Hauptfenster& haupt, const Vornacheingaben& eingaben) : h(haupt), v(eingaben) {
    core::Rechenstand& rs = h.rs;
    rs.VorNachVWLBleibt = v.vwlBleibt;
    rs.VorNachBetrag = v.betrag;
    rs.VergleichBetrag = v.betragText;
    Vornachergebnis e{v, {}};
    e.stand.bruttoText = Vornach_rechnen(rs, h.lohn, h.lohn.Warnfarbe(), v, spalten, h.dienste.messages);
    e.stand.anlage = Spaltenwert_von(rs, pf::Variant(v.betrag));
    e.stand.zuschuss = v.zuschuss;
    e.stand.vwlBleibt = v.vwlBleibt;
    e.stand.vwlVorher = core::Betragstext(rs, pf::Variant(rs.VWLBetrag));
    e.stand.vwlNachher = core::Betragstext(rs, pf::Variant(pf::Mul(v.vwlBleibt, rs.VWLBetrag)));
    fenster = std::make_unique<Vornach2>(rs, spalten, h.dienste.services);
    Vornach2_fuellen(*fenster, e);
  }
  Hauptfenster& h;
  Vornacheingaben v;
  Variantenspalten spalten;
  std::unique_ptr<Vornach2> fenster;
};

Vornacheingaben Eingaben(double betrag, float zuschuss = 0) {
  Vornacheingaben v;
  v.betrag = betrag;
  v.zuschuss = zuschuss;
  v.betragText = pf::PlainNumberText(pf::Variant(betrag), pf::GermanSeparators());
  return v;
}

// The amounts of a line of the text or the printout, in their order.
std::vector<Currency> Betraege(const core::Rechenstand& rs, const std::string& zeile) {
  static const std::regex betrag(R"(-?\d{1,3}(\.\d{3})*,\d\d)");
  std::vector<Currency> werte;
  for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), betrag); it != std::sregex_iterator(); ++it) {
    werte.push_back(Spaltenwert_lesen(rs, it->str() + "  €").Betrag());
  }
  return werte;
}

std::string OhneLeerzeichenVorn(const std::string& s) {
  const size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? "" : s.substr(i);
}

// The lines that make up the personnel costs, and the costs: each found by its title at the
// start of a line, before and after. `umlagen` says whether a levy line is expected.
void ErwarteSumme(const core::Rechenstand& rs, const std::vector<std::string>& zeilen, bool umlagen,
                  const std::string& wo) {
  SCOPED_TRACE(wo);
  const auto finde = [&](const std::string& titel) -> std::vector<Currency> {
    for (const std::string& z : zeilen) {
      const std::string t = OhneLeerzeichenVorn(z);
      if (t.rfind(titel, 0) == 0 && (t.size() == titel.size() || t[titel.size()] == ' ' || t[titel.size()] == '\t')) {
        return Betraege(rs, t);
      }
    }
    return {};
  };
  std::vector<std::string> teile = {"Bruttoentgelt", "AG-Zuschüsse VWL+BAV", "Summe Steuerabzüge", "Summe SV-Beiträge"};
  if (umlagen) teile.push_back("Umlagen");
  EXPECT_EQ(finde("Umlagen").empty(), !umlagen);
  const std::vector<Currency> kosten = finde("Personalkosten");
  ASSERT_EQ(kosten.size(), 2u);
  for (size_t spalte : {0u, 1u}) {
    Currency summe{};
    for (const std::string& titel : teile) {
      const std::vector<Currency> w = finde(titel);
      ASSERT_EQ(w.size(), 2u) << titel;
      summe += w[spalte];
    }
    EXPECT_EQ(summe, kosten[spalte]) << "Spalte " << spalte;
  }
}

std::vector<std::string> Textzeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t anfang = 0;
  for (size_t ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    zeilen.push_back(text.substr(anfang, ende - anfang));
  }
  return zeilen;
}

// In the employer view of scheme `wahl`: the table, the window's rows, the clipboard text and
// the printout each add up to the personnel costs.
void ErwarteArbeitgebersichtGehtAuf(Vergleich& c, int16_t wahl) {
  Vornach2& f = *c.fenster;
  const core::Rechenstand& rs = c.h.rs;
  f.Combo1.SetListIndex(wahl);
  f.AGANschalt.Click();
  ASSERT_EQ(f.Sicht(), Vornachsicht::Arbeitgeber);
  const Vornachtabelle t = f.Tabelle();
  const auto betrag = [&rs](const std::string& text) { return Spaltenwert_lesen(rs, text).Betrag(); };

  for (int spalte : {0, 1}) {
    SCOPED_TRACE("Spalte " + std::to_string(spalte));
    const auto von = [spalte](const Vornachzeile& z) { return (spalte == 0 ? z.vorher : z.nachher).Betrag(); };
    const Currency kopf = von(t.bruttoentgelt) + von(t.zuschuesse);
    // The table.
    Currency summe = kopf + von(t.steuersumme) + von(t.svsumme);
    if (t.umlagenZeigen) summe += von(t.umlagen);
    EXPECT_EQ(summe, von(t.netto)) << "Tabelle";
    // The window: its nine rows under the gross and the subsidies.
    Currency fenster = kopf;
    for (auto* reihe : {&f.Steuern, &f.SoliBei, &f.KirchSteuer, &f.PauschAnz, &f.KrankBei, &f.RentBei, &f.ArbeitslosBei,
                        &f.PflegeBei, &f.VWL}) {
      fenster += betrag((*reihe)(spalte).caption());
    }
    EXPECT_EQ(fenster, betrag(f.NettoE(spalte).caption())) << "Fenster";
    EXPECT_EQ(betrag(f.NettoE(spalte).caption()), von(t.netto));
  }
  EXPECT_EQ(f.Zeilentitel(8).caption(), t.umlagenZeigen ? "Umlagen" : "VWL");

  f.Befehl1(1).Click();
  ErwarteSumme(rs, Textzeilen(c.h.dienste.clipboard.text), t.umlagenZeigen, "Tabellentext");

  pf::RecordingPrinter drucker;
  c.h.dienste.printer.Use(drucker);
  f.Befehl1(2).Click();
  ASSERT_EQ(drucker.jobs.size(), 1u);
  std::vector<std::string> druckzeilen;
  for (const pf::Page& p : drucker.jobs[0].pages) {
    for (const pf::CanvasOp& op : p) {
      if (!op.text.empty()) druckzeilen.push_back(op.text);
    }
  }
  ErwarteSumme(rs, druckzeilen, t.umlagenZeigen, "Ausdruck");

  f.AGANschalt.Click();
  EXPECT_EQ(f.Zeilentitel(8).caption(), "VWL");
}

// The working-time account in the employer view: the after column shows the account run's
// shares with the employer's contributions on the amount paid in, not the before state's.
// July 2023, class I, gross 3.500, extra rate 1,6, 230 paid in including a subsidy of 30, no
// levies. Employer rates: health (14,6 + 1,6) / 2 = 8,1 %, care 1,7 %, pension 9,3 %,
// unemployment 1,3 %.
//   Before, on 3.500: 283,50 + 59,50 + 325,50 + 45,50 = 714,00; costs 3.500 + 714,00 = 4.214,00.
//   After: gross 3.530, contribution pay 3.300. Shares on 3.300: 267,30, 56,10, 306,90, 42,90;
//   on the 230 paid in (the shares on 3.530 less those on 3.300): 18,63, 3,91, 21,39, 2,99.
//   Rows: health 285,93, care 60,01, pension 328,29, unemployment 45,89 = 720,12; costs
//   3.500 + 30 + 720,12 = 4.250,12. Change 36,12: the subsidy 30 and 20,4 % of it, 6,12.
TEST(VornachArbeitgebersicht, ArbeitszeitkontoZeigtDenLaufDerSpalte) {
  Hauptfenster h(JC(2023), 7);
  h.lohn.KVPLUSCmb.SetText("1,6");
  h.lohn.GeldEingabe.SetValue(3500);
  Vergleich c(h, Eingaben(230, 30));
  Vornach2& f = *c.fenster;
  f.Combo1.SetListIndex(kPlatzLAZ);
  f.AGANschalt.Click();
  struct Case {
    const char* zeile;
    pf::ControlArray<pf::Panel>& panels;
    const char* vorher;
    const char* nachher;
  };
  const Case faelle[] = {
      {"Krankenversicherung", f.KrankBei, "283,50  €", "285,93  €"},
      {"Rentenversicherung", f.RentBei, "325,50  €", "328,29  €"},
      {"Arbeitslosenversicherung", f.ArbeitslosBei, "45,50  €", "45,89  €"},
      {"Pflegeversicherung", f.PflegeBei, "59,50  €", "60,01  €"},
      {"Personalkosten", f.NettoE, "4.214,00  €", "4.250,12  €"},
  };
  for (const Case& k : faelle) {
    SCOPED_TRACE(k.zeile);
    EXPECT_EQ(k.panels(0).caption(), k.vorher);
    EXPECT_EQ(k.panels(1).caption(), k.nachher);
  }
  EXPECT_EQ(f.Effektiv(1).caption(), "36,12  €");
  EXPECT_EQ(f.Zeilentitel(8).caption(), "VWL");
}

// A working-time account of a member of the miners' scheme: the amount paid in bears the
// employer's share of the month, 24,7 − 9,3 = 15,4 % up to the miners' ceiling, so paying in
// changes nothing for the employer. June 2023, West, class I, extra rate 1,3, 100 paid in,
// no subsidy. Employer: health 7,95 %, care 1,525 %, unemployment 1,3 %; above the
// compulsory-insurance limit 5550 the subsidies on the health ceiling 4987,50: 396,51
// (396,50625) and 76,06 (76,059375). Pension and unemployment ceilings: the miners' 8950,
// the general 7300.
//   Miner, 8125: before pension 8125 × 15,4 % = 1251,25, unemployment 7300 × 1,3 % = 94,90;
//   costs 8125 + 396,51 + 1251,25 + 94,90 + 76,06 = 9943,72. After, 8025: pension 1235,85 +
//   15,40 on the 100 = 1251,25 (half the general rate gave 1245,15, costs 9937,62, change
//   −6,10); the rest unchanged; change 0,00.
//   General member, 8125: pension 7300 × 9,3 % = 678,90 before and after: 9371,37.
//   Miner, 4000, below every ceiling: health 318,00, pension 616,00, unemployment 52,00, care
//   61,00: 5047,00; after on 3900: 310,05 + 7,95, 600,60 + 15,40, 50,70 + 1,30, 59,48 + 1,52.
TEST(VornachArbeitgebersicht, ArbeitszeitkontoEinesKnappschaftlichVersicherten) {
  struct Case {
    const char* name;
    int16_t knappschaft;
    int16_t brutto;
    const char* kv;
    const char* rv;
    const char* av;
    const char* pv;
    const char* kosten;
  };
  const Case faelle[] = {
      {"miner between the ceilings", 1, 8125, "396,51  €", "1.251,25  €", "94,90  €", "76,06  €", "9.943,72  €"},
      {"general member above the ceiling", 0, 8125, "396,51  €", "678,90  €", "94,90  €", "76,06  €", "9.371,37  €"},
      {"miner below every ceiling", 1, 4000, "318,00  €", "616,00  €", "52,00  €", "61,00  €", "5.047,00  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Hauptfenster h(JC(2023), 6);
    h.rs.KnappschaftVersichert = c.knappschaft;
    core::Berechnungsjahrsetzen(h.rs, JC(2023));
    h.lohn.KVPLUSCmb.SetText("1,3");
    h.lohn.GeldEingabe.SetValue(c.brutto);
    Vergleich v(h, Eingaben(100));
    Vornach2& f = *v.fenster;
    f.Combo1.SetListIndex(kPlatzLAZ);
    f.AGANschalt.Click();
    for (int spalte = 0; spalte <= 1; ++spalte) {
      EXPECT_EQ(f.KrankBei(spalte).caption(), c.kv) << spalte;
      EXPECT_EQ(f.RentBei(spalte).caption(), c.rv) << spalte;
      EXPECT_EQ(f.ArbeitslosBei(spalte).caption(), c.av) << spalte;
      EXPECT_EQ(f.PflegeBei(spalte).caption(), c.pv) << spalte;
      EXPECT_EQ(f.NettoE(spalte).caption(), c.kosten) << spalte;
    }
    EXPECT_EQ(f.Effektiv(1).caption(), "0,00  €");
  }
}

// Seeded runs over years, months, classes, states, gross, VWL, subsidy, amount, extra rate,
// the following-year mode and the levies: in every scheme's employer view the rows add up to
// the personnel costs, in the window, the text and the printout.
TEST(VornachArbeitgebersicht, ZeilenErgebenDiePersonalkostenInJedemLauf) {
  std::mt19937 zufall(20231215);
  const auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  for (int lauf = 0; lauf < 240; ++lauf) {
    int jahr = zahl(1999, 2023);
    int16_t monat = static_cast<int16_t>(zahl(1, 12));
    if (jahr == 2015 && monat == 12) monat = 11;
    const bool folgejahr = jahr != 2001 && zahl(0, 2) == 0;
    const bool umlagen = zahl(0, 1) == 1;
    const bool dm = jahr < 2002;
    const int brutto = zahl(1200, 7000) * (dm ? 2 : 1);
    SCOPED_TRACE("Lauf " + std::to_string(lauf) + ": " + std::to_string(monat) + "-" + std::to_string(jahr) +
                 (folgejahr ? " Folgejahr" : "") + (umlagen ? " Umlagen" : "") + " Brutto " + std::to_string(brutto));
    Hauptfenster h(JC(jahr), monat);
    core::Rechenstand& rs = h.rs;
    rs.LStKlasse = static_cast<int16_t>(zahl(1, 5));
    rs.LandIndex = static_cast<int16_t>(zahl(0, 10));
    rs.KiStSatz = zahl(0, 1) == 1 ? 8.0f : 0.0f;
    rs.PVKinderlosZuschlag = static_cast<int16_t>(zahl(0, 1));
    rs.VorNachFolgejahr = folgejahr ? int16_t{-1} : int16_t{0};
    if (umlagen) {
      h.UmlagenAn();
    } else {
      rs.SatzU1 = rs.SatzU2 = rs.SatzBG = pf::Variant("0");
      rs.InsoUmlageWeg = 1;
      rs.InsoUmlageSatz = 0;
    }
    if (zahl(0, 1) == 1) {
      rs.VWLBetrag = 40;
      rs.VWLAGAnteil = static_cast<float>(zahl(0, 2) * 20);
      rs.VWLAGzuBrutto = static_cast<int16_t>(zahl(0, 1));
    }
    if (jahr >= 2015) h.lohn.KVPLUSCmb.SetText(pf::PlainNumberText(pf::Variant(zahl(0, 25) / 10.0), rs.separators));
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto + 1));
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto));
    h.dienste.messages.shown.clear();

    const float zuschuss = static_cast<float>(zahl(0, 3) * 10);
    const auto bleibt = static_cast<int16_t>(rs.VWLBetrag > 0 ? zahl(0, 1) : 1);
    // The amount covers at least the employer's part: the subsidy, and the VWL part when dissolved.
    const int anteil = static_cast<int>(zuschuss) + (bleibt == 0 ? static_cast<int>(rs.VWLAGAnteil) : 0);
    Vornacheingaben v = Eingaben(zahl(anteil, 500 * (dm ? 2 : 1)), zuschuss);
    v.vwlBleibt = bleibt;
    Vergleich c(h, v);
    const int16_t schemata = rs.JahrCode >= JC(2005) ? 6 : 5;
    for (int16_t wahl = 0; wahl < schemata; ++wahl) {
      SCOPED_TRACE("Schema " + std::to_string(wahl));
      ASSERT_NO_FATAL_FAILURE(ErwarteArbeitgebersichtGehtAuf(c, wahl));
    }
  }
}

}  // namespace
}  // namespace tarvex::comparisons
