// The staffel run: the profile checks of the menu, the checks of the stages, the tax-free and
// contribution-free parts by vehicle, the state of the computation copy in each stage, the
// notes, and the table it fills in both views.

#include "comparisons/staffel/staffellauf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "comparisons/staffel/stufenfrage.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::comparisons {
namespace {

using platform::Currency;
using testing::Staffelprofil;

Currency Euro(double betrag) { return Currency::FromDouble(betrag); }

// The texts of one column of the employee view, rows 0-15.
std::vector<std::string> Spalte(const Staffeltabelle& t, int c, bool arbeitgeber = false) {
  std::vector<std::string> z;
  for (const Staffelzelle& zelle : (arbeitgeber ? t.StaffelAGText : t.StaffelText)[static_cast<size_t>(c)]) {
    z.push_back(zelle.text);
  }
  return z;
}

Staffeltabelle Rechnen(Staffelprofil& p, const Staffelrechnung& neu = Kopie_neu_berechnen) { return p.Tabelle(neu); }

TEST(Staffellauf, GeldtextOhneBetragIstEinFehler) {
  Staffelprofil p;
  // 1.234,56 written as money text of the year and read back.
  EXPECT_EQ(Betrag_des_Geldtexts(p.rs, core::Betragstext(p.rs, Euro(1234.56))), Euro(1234.56));
  EXPECT_EQ(Betrag_des_Geldtexts(p.rs, core::Betragstext(p.rs, Euro(-0.05))), Euro(-0.05));
  // A caption without an amount was once read as 0 and printed as a figure.
  for (const char* text : {"", "--", "kein Betrag"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Betrag_des_Geldtexts(p.rs, text), std::runtime_error);
  }
}

TEST(Staffellauf, TabelleDesBeispiels) {
  // 2023, January, class III, 2.200 a month, health 14,6 % without extra rate, a parent (no
  // childless care surcharge): employee rates KV 7,3 %, RV 9,3 %, AV 1,3 %, PV 1,525 %.
  // Annual 26.400 less 1.230, 36 and the Vorsorgepauschale (about 4.700) stays below twice
  // the basic allowance 10.908: no wage tax, surcharge or church tax in any column.
  Staffelprofil p;
  p.Stufen("40", "0", "120", "40", "200", "40", 0);
  const Staffeltabelle t = Rechnen(p);
  const std::string n = "0,00  €";
  // Column 0: 2.200 x 7,3 % = 160,60; x 9,3 % = 204,60; x 1,3 % = 28,60; x 1,525 % = 33,55;
  // net 2.200 - 427,35 = 1.772,65.
  EXPECT_EQ(Spalte(t, 0), (std::vector<std::string>{"2.200,00  €", n, n, n, n, n, n, n, "160,60  €", "204,60  €",
                                                    "28,60  €", "33,55  €", n, "1.772,65  €", "", ""}));
  // Stage 1, W 40, Z 0, Direktversicherung: T = F = 40, SV gross 2.160: 157,68, 200,88, 28,08,
  // 32,94 = 419,58; net 2.200 - 419,58 = 1.780,42, payout 1.780,42 - 40 = 1.740,42; net cost
  // 1.772,65 - 1.740,42 = 32,23; saving 40 - 32,23 = 7,77 (427,35 - 419,58).
  EXPECT_EQ(Spalte(t, 1),
            (std::vector<std::string>{"2.200,00  €", n, "40,00  €", n, n, n, n, n, "157,68  €", "200,88  €", "28,08  €",
                                      "32,94  €", n, "1.740,42  €", "32,23  €", "7,77  €"}));
  // Stage 2, W 120, Z 40: SV gross 2.200 + 40 - 120 = 2.120: 154,76, 197,16, 27,56, 32,33 =
  // 411,81; payout 2.200 - 411,81 - (120 - 40) = 1.708,19; net cost 64,46; saving 55,54.
  EXPECT_EQ(Spalte(t, 2),
            (std::vector<std::string>{"2.200,00  €", n, "120,00  €", "40,00  €", n, n, n, n, "154,76  €", "197,16  €",
                                      "27,56  €", "32,33  €", n, "1.708,19  €", "64,46  €", "55,54  €"}));
  // Stage 3, W 200, Z 40: SV gross 2.040: 148,92, 189,72, 26,52, 31,11 = 396,27; payout
  // 2.200 - 396,27 - 160 = 1.643,73; net cost 128,92; saving 71,08.
  EXPECT_EQ(Spalte(t, 3),
            (std::vector<std::string>{"2.200,00  €", n, "200,00  €", "40,00  €", n, n, n, n, "148,92  €", "189,72  €",
                                      "26,52  €", "31,11  €", n, "1.643,73  €", "128,92  €", "71,08  €"}));
  EXPECT_EQ(t.StaffelBasisNetto, Euro(1772.65));
  EXPECT_EQ(t.StaffelText[3][zeile::kAufwand].betrag, Euro(128.92));
  // Taxable gross less the tax-free pay: 2.200; 2.200 - 40; 2.200 - 80; 2.200 - 160.
  EXPECT_EQ(t.StaffelBrutto, (std::array<Currency, 4>{Euro(2200), Euro(2160), Euro(2120), Euro(2040)}));
}

TEST(Staffellauf, KnappschaftMitDerAllgemeinenRentengrenze) {
  // January 2023, West, class I, 8.125 a month in the miners' scheme (ceiling 8.950), no
  // extra health rate: the Vorsorgepauschale's pension part stops at the general ceiling
  // 87.600 a year. Health and care 59.850 x 8,525 % = 5.102,21 in every column.
  // Column 0: W = 97.500, pension 87.600 x 9,3 % = 8.146,80 (not 97.500 x 9,3 % = 9.067,50),
  // 13.249,01 -> 13.250; z = 97.500 - 1.266 - 13.250 = 82.984, 0,42 z - 9.972,98 = 24.880,30
  // -> 24.880; month 2.073,33; surcharge min(1.368,40, 11,9 % x 7.337 = 873,10) / 12 = 72,75;
  // church 9 % 186,5997 -> 186,59.
  // Stage 1, direct insurance 40 tax-free: W = 97.020, still above the ceiling; z = 82.504,
  // 34.651,68 - 9.972,98 = 24.678,70 -> 24.678; month 2.056,50 (the miners' ceiling would
  // give 2.025,83).
  Staffelprofil p(2023, 1, 8125, 1);
  p.rs.KnappschaftVersichert = 1;
  core::Berechnungsjahrsetzen(p.rs, core::JC(2023));
  p.Neu_berechnen();
  p.Stufen("40", "0", "120", "40", "200", "40", 0);
  const Staffeltabelle t = Rechnen(p);
  EXPECT_EQ(t.StaffelText[0][zeile::kLohnsteuer].text, "2.073,33  €");
  EXPECT_EQ(t.StaffelText[0][zeile::kSoli].text, "72,75  €");
  EXPECT_EQ(t.StaffelText[0][zeile::kKirche].text, "186,59  €");
  EXPECT_EQ(t.StaffelText[1][zeile::kLohnsteuer].text, "2.056,50  €");
}

TEST(Staffellauf, ArbeitgebersichtMitUmlagen) {
  // The example with a U1 levy of 2 % of the contribution pay (the other levies 0).
  Staffelprofil p;
  p.rs.SatzU1 = 2.0;
  p.Neu_berechnen();
  p.Stufen("40", "0", "120", "40", "200", "40", 0);
  const Staffeltabelle t = Rechnen(p);
  const std::string n = "0,00  €";
  // Employer shares equal the employee's at these rates. Personnel costs: gross 2.200 + shares
  // + U1; stage: plus the subsidy.
  // Column 0: 2.200 + 427,35 + 44,00 = 2.671,35, as the main window shows.
  EXPECT_EQ(Spalte(t, 0, true),
            (std::vector<std::string>{"", "", "", "", n, n, n, n, "160,60  €", "204,60  €", "28,60  €", "33,55  €", "",
                                      "2.671,35  €", "2.671,35  €", ""}));
  EXPECT_EQ(p.h.lohn.NettoP.caption(), "2.671,35  €");
  // Stage 1: 2.200 + 419,58 + 43,20 (2.160 x 2 %) + 0 = 2.662,78; change -8,57.
  EXPECT_EQ(Spalte(t, 1, true), (std::vector<std::string>{"", "", "", "", n, n, n, n, "157,68  €", "200,88  €",
                                                          "28,08  €", "32,94  €", "", "2.662,78  €", "-8,57  €", ""}));
  // Stage 2: 2.200 + 411,81 + 42,40 + 40 = 2.694,21; change +22,86.
  EXPECT_EQ(t.StaffelAGText[2][zeile::kNetto].text, "2.694,21  €");
  EXPECT_EQ(t.StaffelAGText[2][zeile::kAufwand].text, "22,86  €");
  // Stage 3: 2.200 + 396,27 + 40,80 + 40 = 2.677,07; change +5,72.
  EXPECT_EQ(t.StaffelAGText[3][zeile::kNetto].text, "2.677,07  €");
  EXPECT_EQ(t.StaffelAGText[3][zeile::kAufwand].text, "5,72  €");
}

TEST(Staffellauf, ZeitwertkontoBehaeltDieArbeitgeberbeitraege) {
  Staffelprofil p;
  p.Stufen("40", "0", "120", "40", "200", "40", kZeitwertkonto);
  const Staffeltabelle t = Rechnen(p);
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    for (int r = zeile::kKV; r <= zeile::kPV; ++r) {
      EXPECT_EQ(t.StaffelAGText[static_cast<size_t>(c)][static_cast<size_t>(r)].text,
                t.StaffelAGText[0][static_cast<size_t>(r)].text);
    }
  }
  // No flat tax in any column: the change is the subsidy alone (0, 40, 40).
  EXPECT_EQ(t.StaffelAGText[1][zeile::kAufwand].text, "0,00  €");
  EXPECT_EQ(t.StaffelAGText[2][zeile::kAufwand].text, "40,00  €");
  EXPECT_EQ(t.StaffelAGText[3][zeile::kAufwand].text, "40,00  €");
  // The employee's side is the stage's own: the whole 40 free of contributions, as stage 1 of
  // the example (SV gross 2.160, KV 157,68).
  EXPECT_EQ(t.StaffelText[1][zeile::kKV].text, "157,68  €");
}

// A member of the miners' scheme with a working-time account: every stage keeps the month's
// employer shares, 24,7 − 9,3 = 15,4 % of pension up to the miners' ceiling, and the U1 levy
// stops at the general pension ceiling. June 2023, West, class I, 8.125, extra rate 1,3, U1
// 2 %, stages of 100 without a subsidy. Column 0: health 396,51 and care 76,06 (the subsidies
// on the health ceiling 4.987,50 at 7,95 % and 1,525 %), pension 8.125 × 15,4 % = 1.251,25,
// unemployment 7.300 × 1,3 % = 94,90, U1 7.300 × 2 % = 146,00 (162,50 on the miners' 8.125):
// personnel costs 8.125 + 1.818,72 + 146,00 = 10.089,72; no stage changes them.
TEST(Staffellauf, ZeitwertkontoEinesKnappschaftlichVersicherten) {
  Staffelprofil p(2023, 6, 8125, 1);
  p.rs.KnappschaftVersichert = 1;
  core::Berechnungsjahrsetzen(p.rs, core::JC(2023));
  p.h.lohn.KVPLUSCmb.SetText("1,3");
  p.rs.SatzU1 = "2";
  p.Neu_berechnen();
  p.Stufen("100", "0", "100", "0", "100", "0", kZeitwertkonto);
  const Staffeltabelle t = Rechnen(p);
  EXPECT_EQ(t.StaffelAGText[0][zeile::kRV].text, "1.251,25  €");
  EXPECT_EQ(t.StaffelAGText[0][zeile::kNetto].text, "10.089,72  €");
  for (size_t c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(t.StaffelAGText[c][zeile::kRV].text, "1.251,25  €");
    EXPECT_EQ(t.StaffelAGText[c][zeile::kAufwand].text, "0,00  €");
  }
}

TEST(Staffellauf, ZeitwertkontoZaehltDiePauschalsteuer) {
  // A working-time account's P(s) - P(0) is the subsidy plus the change of the flat tax.
  Staffeltabelle t;
  core::Rechenstand rs;
  rs.JahrCode = core::JC(2023);
  rs.StaffelArt = kZeitwertkonto;
  rs.StaffelZuschuss = {Euro(10), Euro(20), Euro(30), Currency{}};
  t.Personalkosten = {Euro(3000), Euro(2990), Euro(2980), Euro(2970)};
  t.StaffelAGPausch = {Euro(5), Euro(6), Euro(5), Euro(7.5)};
  t.StaffelWerte[0] = {Euro(1), Euro(2), Euro(3), Euro(4)};
  Arbeitgebersicht_fuellen(t, rs);
  // 10 + 1; 20 + 0; 30 + 2,50.
  EXPECT_EQ(t.StaffelAGText[1][zeile::kAufwand].text, "11,00  €");
  EXPECT_EQ(t.StaffelAGText[2][zeile::kAufwand].text, "20,00  €");
  EXPECT_EQ(t.StaffelAGText[3][zeile::kAufwand].text, "32,50  €");
  EXPECT_EQ(t.StaffelAGText[3][zeile::kKV].text, "1,00  €");
  EXPECT_EQ(t.StaffelAGText[3][zeile::kPauschal].text, "7,50  €");
}

TEST(Staffellauf, EingangspruefungInIhrerReihenfolge) {
  struct Case {
    const char* name;
    std::function<void(core::Rechenstand&)> profil;
    const char* titel;  // nullptr: the staffel opens; "" a silent refusal
    const char* text;
  };
  const Case faelle[] = {
      {"Dezember2015", [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 12; },
       "Vergleich nicht sinnvoll möglich!", "Die Berechnung für den Monat Dezember 2015"},
      {"Dezember2015OhneWarnungen",
       [](core::Rechenstand& rs) {
         rs.JahrCode = core::JC(2015), rs.RechenMonat = 12;
         rs.WarnungenAus = -1;
       },
       "Vergleich nicht sinnvoll möglich!", ""},
      {"November2015", [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 11; }, nullptr, ""},
      // A direct insurance comes before the tax-free amount.
      {"Direktversicherung",
       [](core::Rechenstand& rs) {
         rs.DVBeitragGekappt = 50;
         rs.SteuerfreiBAV = 10;
       },
       "Abbruch", "Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne Direktversicherung"},
      {"SteuerfreiBAV", [](core::Rechenstand& rs) { rs.SteuerfreiBAV = 10; }, "Abbruch",
       "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!"},
      {"Nettoabzug2Positiv", [](core::Rechenstand& rs) { rs.NettoBeAbzug[1] = 10; }, "Abbruch",
       "Bitte vor der Berechnung steuerfreien Betrag"},
      {"Nettoabzug2Negativ", [](core::Rechenstand& rs) { rs.NettoBeAbzug[1] = -10; }, nullptr, ""},
      {"SVBrutto",
       [](core::Rechenstand& rs) {
         rs.SVBruttoAbw = 1000;
         rs.SVBruttoAbwAktiv = 1;
       },
       "Abbruch", "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!"},
      {"SVBruttoAus", [](core::Rechenstand& rs) { rs.SVBruttoAbw = 1000; }, nullptr, ""},
      {"KeinBrutto", [](core::Rechenstand& rs) { rs.BruttoEingabe = 0.0; }, "Eingabe erforderlich!",
       "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein"},
      {"Brutto30000", [](core::Rechenstand& rs) { rs.BruttoEingabe = 30000.0; }, nullptr, ""},
      // The limit as a whole money text: no thousands point.
      {"Brutto30000Cent", [](core::Rechenstand& rs) { rs.BruttoEingabe = 30000.01; }, "Berechnung nicht möglich",
       "Brutto-Einkommen liegt über 30000  €!"},
      {"Einmalzahlung", [](core::Rechenstand& rs) { rs.EZBetrag = support::Euro(500); }, "Abbruch",
       "Vergleich nur ohne Einmalzahlungen möglich!"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p;
    c.profil(p.rs);
    const auto a = Staffel_pruefen(p.rs);
    if (!c.titel) {
      EXPECT_FALSE(a.has_value());
      continue;
    }
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->titel, c.titel);
    EXPECT_EQ(a->zeigen, p.rs.WarnungenAus == 0);
    EXPECT_EQ(a->text.substr(0, std::string(c.text).size()), c.text);
  }
}

TEST(Staffellauf, StufenpruefungInIhrerReihenfolge) {
  struct Case {
    const char* name;
    std::array<double, 3> w, z;
    int16_t aufloesen;
    int weg;
    const char* text;  // nullptr: the run starts
  };
  const std::string zuHoch = "AG-Zuschuss darf nicht höher als der Gesamtzahlbetrag in BAV sein!";
  // Base gross 2.200; with dissolving the former employer part 26,59 counts in every stage.
  const Case faelle[] = {
      {"GleichBrutto", {2200, 100, 100}, {0, 0, 0}, 0, 0, nullptr},
      {"EinCentUeberBrutto",
       {100, 2200.01, 100},
       {0, 0, 0},
       0,
       0,
       "Ein Staffelbetrag darf nicht größer als das Bruttoentgelt sein!\nBitte Werte in Spalte 2 korrigieren!"},
      {"StufeNullOhneAufloesen", {0, 100, 100}, {0, 0, 0}, 0, 0, nullptr},
      {"StufeNullMitAufloesen",
       {100, 0, 100},
       {0, 0, 0},
       1,
       0,
       "Bitte alle drei Staffeln mit einem gültigen Zahlungsbetrag ausfüllen!"},
      {"ZuschussUeberGesamt", {100, 100, 50}, {0, 0, 50.01}, 0, 0, nullptr},
      {"KeinWeg", {100, 100, 100}, {0, 0, 0}, 0, -1, "Bitte einen Durchführungsweg der BAV angeben!"},
      // The subsidy is checked before the vehicle.
      {"ZuschussVorWeg", {100, 100, 100}, {100.01, 0, 0}, 0, -1, nullptr},
      // An own share the dialog shows as 0 with 73,42 + 26,59 = 100,01 above 100.
      {"VWLTeilMitZuschuss", {100, 100, 100}, {0, 73.42, 0}, 1, 0, nullptr},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p;
    p.rs.VWLBetrag = 40;
    p.rs.VWLAGAnteil = 26.59f;
    p.rs.StaffelVWLAufloesen = c.aufloesen;
    std::array<double, 3> eigen{};
    for (size_t k = 0; k < 3; ++k) {
      p.rs.StaffelWandlung[k] = Euro(c.w[k]);
      p.rs.StaffelZuschuss[k] = Euro(c.z[k]);
      eigen[k] = std::max(0.0, c.w[k] - c.z[k] - 26.59 * c.aufloesen);
    }
    const auto a = Stufen_pruefen(p.rs, eigen, c.weg, Euro(2200));
    std::string erwartet = c.text ? c.text : "";
    if (std::string(c.name) == "ZuschussUeberGesamt") erwartet = zuHoch + "\nBitte Werte in Spalte 3 korrigieren!";
    if (std::string(c.name) == "ZuschussVorWeg") erwartet = zuHoch + "\nBitte Werte in Spalte 1 korrigieren!";
    if (std::string(c.name) == "VWLTeilMitZuschuss") {
      // 73,42 + 26,59 = 100,01 above 100.
      erwartet = zuHoch + "\nBitte Werte in Spalte 2 korrigieren!\n(Ehem. AG-VWL-Zuschuss in jeder Stufe beachten!)";
    }
    if (erwartet.empty()) {
      EXPECT_FALSE(a.has_value());
      continue;
    }
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->text, erwartet);
    EXPECT_EQ(a->titel, c.weg == -1 && c.text ? "" : "Abbruch!");
  }
}

TEST(Staffellauf, SteuerUndSVFreiheitNachWeg) {
  // m 292, extra amount 150, Z 45.
  struct Case {
    const char* name;
    int16_t art;
    double w;
    double t, f;
  };
  const Case faelle[] = {
      {"Direktversicherung", 0, 300, 300, 292},  // min(300, 442), min(300, 292)
      {"PensionskasseUeberAufstockung", 1, 500, 442, 292},
      {"PensionsfondsGenauDeckel", 2, 292, 292, 292},
      {"UKasseBisDeckelPlusZuschuss", kUnterstuetzungskasse, 300, 300, 300},  // min(300, 337)
      {"UKasseDarueber", kUnterstuetzungskasse, 400, 400, 337},
      {"Zeitwertkonto", kZeitwertkonto, 5000, 5000, 5000},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    const Stufenfreiheit f = Stufenfreiheit_von(c.art, Euro(c.w), Euro(45), Euro(292), Euro(150));
    EXPECT_EQ(f.steuerfrei, Euro(c.t));
    EXPECT_EQ(f.svfrei, Euro(c.f));
  }
}

// What the copy holds at each recomputation of the run.
struct Stand {
  float steuerfrei, svBrutto;
  int16_t svAktiv;
  float vwl, vwlAG;
  std::string brutto;
};

std::vector<Stand> Mitschreiben(Staffelprofil& p, int proRechnung = 1) {
  std::vector<Stand> staende;
  Rechnen(p, [&](core::Rechenkopie& k) {
    for (int i = 0; i < proRechnung; ++i) k.Neuberechnen();
    staende.push_back({k.rs.SteuerfreiAllg, k.rs.SVBruttoAbw, k.rs.SVBruttoAbwAktiv, k.rs.VWLBetrag, k.rs.VWLAGAnteil,
                       k.lohn.BruttoEinkommen.caption()});
  });
  return staende;
}

TEST(Staffellauf, ZustandDerKopieJeStufe) {
  // W 300, Z 45 in every stage; 2023: m 292, extra amount 292 (0,48 x 7.300 / 12).
  struct Case {
    const char* name;
    int16_t art;
    float steuerfrei, svBrutto;
  };
  const Case faelle[] = {
      // T 300, F 292: tax-free 300 - 45 = 255, SV gross 2.200 + 45 - 292 = 1.953 (gross - 247).
      {"Direktversicherung", 0, 255, 1953},
      // F = min(300, 292 + 45) = 300: SV gross 2.200 - 255 = 1.945.
      {"UKasse", kUnterstuetzungskasse, 255, 1945},
      {"Zeitwertkonto", kZeitwertkonto, 255, 1945},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p;
    p.Stufen("300", "45", "300", "45", "300", "45", c.art);
    const std::vector<Stand> s = Mitschreiben(p);
    ASSERT_EQ(s.size(), 4u);  // column 0 and one recomputation per stage
    EXPECT_EQ(s[0].steuerfrei, 0);
    EXPECT_EQ(s[0].svAktiv, 0);
    for (size_t k = 1; k < 4; ++k) {
      EXPECT_EQ(s[k].steuerfrei, c.steuerfrei);
      EXPECT_EQ(s[k].svBrutto, c.svBrutto);
      EXPECT_EQ(s[k].svAktiv, 1);
      EXPECT_EQ(s[k].brutto, "2.200,00  €");
    }
  }
}

TEST(Staffellauf, AufstockungErstAb2005) {
  // 2004: m = 5.150 x 0,04 = 206, no extra amount yet: T = min(300, 206) = 206, tax-free
  // 206 - 45 = 161. 2005: m = 5.200 x 0,04 = 208, extra amount 150: T = min(300, 358) = 300.
  struct Case {
    int jahr;
    float steuerfrei;
  };
  for (const Case& c : {Case{2004, 161}, Case{2005, 255}}) {
    SCOPED_TRACE(c.jahr);
    Staffelprofil p(c.jahr);
    p.Stufen("300", "45", "300", "45", "300", "45", 1);
    EXPECT_EQ(Mitschreiben(p)[1].steuerfrei, c.steuerfrei);
  }
}

TEST(Staffellauf, AufstockungNachDerZusageDesProfils) {
  // The extra tax-free amount follows the profile's commitment ("> 2004"): from 2005 to 2017
  // only a commitment made after 2004 has it, from 2018 every one, before 2005 none. Stages
  // 300, 500, 700 into a Pensionskasse, no subsidy; T = min(W, m + extra amount).
  //   2004: m = 5.150 x 0,04 = 206, no extra amount: 206 in every stage.
  //   2010: m = 5.500 x 0,04 = 220; after 2004 + 150: 300, 370, 370; before: 220.
  //   2017: m = 6.350 x 0,04 = 254; after 2004 + 150: 300, 404, 404; before: 254.
  //   2018: m = 6.500 x 0,04 = 260, extra amount 6.500 x 0,48 / 12 = 260 for every
  //   commitment: 300, 500, 520.
  struct Case {
    int jahr;
    int16_t ab2005;
    std::array<float, 3> steuerfrei;
  };
  const Case faelle[] = {
      {2004, 0, {206, 206, 206}}, {2004, 1, {206, 206, 206}}, {2010, 0, {220, 220, 220}}, {2010, 1, {300, 370, 370}},
      {2017, 0, {254, 254, 254}}, {2017, 1, {300, 404, 404}}, {2018, 0, {300, 500, 520}}, {2018, 1, {300, 500, 520}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(::testing::Message() << c.jahr << (c.ab2005 ? " nach 2004" : " vor 2005"));
    Staffelprofil p(c.jahr);
    p.rs.ZusageAb2005 = c.ab2005;
    p.Stufen("300", "0", "500", "0", "700", "0", 1);
    const std::vector<Stand> s = Mitschreiben(p);
    ASSERT_EQ(s.size(), 4u);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(s[k + 1].steuerfrei, c.steuerfrei[k]) << "Stufe " << k + 1;
    // The profile keeps its commitment.
    EXPECT_EQ(p.rs.ZusageAb2005, c.ab2005);
  }
}

TEST(Staffellauf, ZusageVor2005OhneAufstockungIn2010) {
  // January 2010, class I, 3.000 a month, health 14,0 % with the employee's 0,9 points (7,9 %),
  // pension 9,95 %, unemployment 1,4 %, care 0,975 % (a parent), church tax 9 %; a stage of
  // 300 into a Pensionskasse without subsidy. m = 220 is free of contributions either way:
  // SV gross 2.780: health 219,62, pension 276,61, unemployment 38,92, care 27,105 -> 27,11 =
  // 562,26.
  // Wage tax (the official program of 2010): pension part cut(cut(0,4 J) x 9,95 %), health and
  // care part J x 8,575 %, their sum rounded up; taxable J - 920 - 36 - VSP; tariff (228,74 z +
  // 2.397) z + 1.038, z = (x - 13.469) / 10.000. Surcharge min(cut(5,5 % T), 20 % (T - 972)) /
  // 12; church Int(9 x month) / 100.
  //   Commitment before 2005: 220 tax-free, J = 12 x 2.780 = 33.360: 1.327,72 + 2.860,62 ->
  //   4.189; 28.215: z = 1,4746 -> 5.069; month 422,41; surcharge 278,79 / 12 = 23,23; church
  //   38,01; payout 3.000 - 422,41 - 23,23 - 38,01 - 562,26 - 300 = 1.654,09.
  //   Commitment after 2004: 300 tax-free (220 + 150 above 300), J = 32.400: 1.289,52 +
  //   2.778,30 -> 4.068; 27.376: z = 1,3907 -> 4.813; month 401,08; surcharge 264,71 / 12 =
  //   22,05; church 36,09; payout 1.678,52.
  struct Case {
    int16_t ab2005;
    const char *lohnsteuer, *soli, *kirche, *auszahlung;
  };
  for (const Case& c : {Case{0, "422,41  €", "23,23  €", "38,01  €", "1.654,09  €"},
                        Case{1, "401,08  €", "22,05  €", "36,09  €", "1.678,52  €"}}) {
    SCOPED_TRACE(c.ab2005);
    Staffelprofil p(2010, 1, 3000, 1);
    p.rs.BeitrSatzKV = 14.0f;
    p.rs.KVSonderbeitragBis2014 = 1;  // as the year choice sets it up to 2014
    p.rs.ZusageAb2005 = c.ab2005;
    p.Neu_berechnen();
    p.Stufen("300", "0", "300", "0", "300", "0", 1);
    const Staffeltabelle t = Rechnen(p);
    EXPECT_EQ(t.StaffelText[1][zeile::kLohnsteuer].text, c.lohnsteuer);
    EXPECT_EQ(t.StaffelText[1][zeile::kSoli].text, c.soli);
    EXPECT_EQ(t.StaffelText[1][zeile::kKirche].text, c.kirche);
    EXPECT_EQ(t.StaffelText[1][zeile::kKV].text, "219,62  €");
    EXPECT_EQ(t.StaffelText[1][zeile::kNetto].text, c.auszahlung);
  }
}

TEST(Staffellauf, ZweiteNeuberechnungAendertNichts) {
  Staffelprofil p;
  p.Stufen("40", "0", "120", "40", "200", "40", 0);
  const Staffeltabelle einmal = Rechnen(p);
  const Staffeltabelle zweimal = Rechnen(p, [](core::Rechenkopie& k) {
    k.Neuberechnen();
    k.Neuberechnen();
  });
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Spalte(einmal, c), Spalte(zweimal, c));
    EXPECT_EQ(Spalte(einmal, c, true), Spalte(zweimal, c, true));
  }
}

TEST(Staffellauf, AufgeloesteVWL) {
  // VWL 40 with an employer part of 26,59 added to the gross 2.200.
  Staffelprofil p;
  p.rs.VWLBetrag = 40;
  p.rs.VWLAGAnteil = 26.59f;
  p.rs.VWLAGzuBrutto = 1;
  p.rs.StaffelVWLAufloesen = 1;
  p.Neu_berechnen();
  p.Stufen("100", "10", "100", "10", "100", "10", 0);
  const std::vector<Stand> s = Mitschreiben(p);
  // The stages compute 2.226,59 without VWL.
  EXPECT_EQ(s[1].brutto, "2.226,59  €");
  EXPECT_EQ(s[1].vwl, 0);
  EXPECT_EQ(s[1].vwlAG, 0);
  const Staffeltabelle t = Rechnen(p);
  EXPECT_EQ(t.StaffelText[0][zeile::kVWLZuschuss].text, "26,59  €");
  EXPECT_EQ(t.StaffelText[0][zeile::kVWL].text, "40,00  €");
  EXPECT_EQ(t.StaffelText[0][zeile::kBrutto].text, "2.200,00  €");
  EXPECT_EQ(t.StaffelText[1][zeile::kBrutto].text, "2.226,59  €");
  EXPECT_EQ(t.StaffelText[1][zeile::kVWLZuschuss].text, "0,00  €");
  EXPECT_EQ(t.StaffelText[1][zeile::kVWL].text, "0,00  €");
  EXPECT_EQ(t.StaffelText[1][zeile::kBAVZuschuss].text, "36,59  €");  // 10 + 26,59
  EXPECT_EQ(t.StaffelBasisBrutto, Euro(2226.59));
  // Taxable gross of column 0: 2.200 + 26,59 added; of a stage: 2.226,59 - (100 - 10) + 0.
  EXPECT_EQ(t.StaffelBrutto[0], Euro(2226.59));
  EXPECT_EQ(t.StaffelBrutto[1], Euro(2136.59));
}

TEST(Staffellauf, AuszahlungWieBisherUndWaehrungen) {
  // The employer pays the whole 100: the stage computes as column 0, its net cost is 0 and
  // its saving the whole payment.
  struct Case {
    const char* name;
    int jahr;
    int16_t euroAlsText;
    const char *null, *hundert;
  };
  const Case faelle[] = {{"Euro", 2023, 0, "0,00  €", "100,00  €"},
                         {"EUR", 2023, -1, "0,00EUR", "100,00EUR"},
                         {"DM", 2001, 0, "0,00 DM", "100,00 DM"}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p(c.jahr);
    p.rs.EuroAlsText = c.euroAlsText;
    p.Neu_berechnen();
    p.Stufen("100", "100", "0", "0", "0", "0", 0);
    const Staffeltabelle t = Rechnen(p);
    EXPECT_EQ(t.StaffelText[1][zeile::kAufwand].text, c.null);
    EXPECT_EQ(t.StaffelText[1][zeile::kErsparnis].text, c.hundert);
    EXPECT_EQ(t.StaffelText[1][zeile::kNetto].text, t.StaffelText[0][zeile::kNetto].text);
    EXPECT_EQ(t.StaffelText[1][zeile::kNetto].betrag, t.StaffelBasisNetto);
  }
}

TEST(Staffellauf, WerteReiheAusserhalbAendertNichts) {
  Staffelprofil p;
  Staffeltabelle t;
  t.StaffelBasisBrutto = Euro(1);
  for (int spalte : {4, -1}) {
    WerteReihe(t, spalte, p.rs, p.h.lohn);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Spalte(t, c), std::vector<std::string>(16, ""));
    EXPECT_EQ(t.StaffelBasisNetto, Currency{});
  }
}

TEST(Staffellauf, HinweiseDerStufen) {
  // 2023: compulsory-insurance limit 66.600 / 12 = 5.550; mini-job limit 520.
  struct Case {
    const char* name;
    int brutto;
    float kvSatz;
    int16_t miniJob;
    const char* w;
    std::vector<std::string> titel;
  };
  const Case faelle[] = {
      // 5.600 - 292 = 5.308 below 5.550: a note in each stage.
      {"UeberDieGrenze", 5600, 14.6f, 0, "300", {"Achtung!", "Achtung!", "Achtung!"}},
      {"OhneGKV", 5600, 0, 0, "300", {}},
      // 5.800 - 292 = 5.508: still below; 5.900 - 292 = 5.608 stays above.
      {"BleibtDarueber", 5900, 14.6f, 0, "300", {}},
      {"SchonDarunter", 5500, 14.6f, 0, "300", {}},
      // 800 - 300 = 500 at most 520: a note only with the mini-job options on.
      {"MiniJobAn", 800, 14.6f, -1, "300", {"Achtung!", "Achtung!", "Achtung!"}},
      {"MiniJobAus", 800, 14.6f, 0, "300", {}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p(2023, 1, c.brutto);
    p.rs.BeitrSatzKV = c.kvSatz;
    p.rs.MiniJobOptionenAn = c.miniJob;
    p.Stufen(c.w, "0", c.w, "0", c.w, "0", c.miniJob ? kZeitwertkonto : 0);
    const size_t vorher = p.h.dienste.messages.shown.size();
    Rechnen(p);
    std::vector<std::string> titel;
    for (size_t i = vorher; i < p.h.dienste.messages.shown.size(); ++i)
      titel.push_back(p.h.dienste.messages.shown[i].title);
    EXPECT_EQ(titel, c.titel);
  }
}

}  // namespace
}  // namespace tarvex::comparisons
