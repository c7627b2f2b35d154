// A voluntary member's own health and care share is one figure: the main window's panels, the
// calculation report's lines and the CSV export show what the month's computation charged, in
// every year, and they name the member voluntary exactly where the computation did. A
// voluntary member pays the whole contribution on the health (care) ceiling, rounded once,
// less the employer's subsidy, the half a compulsory member's employer pays, rounded on its
// own. From 2003 an employee between the ceiling and the compulsory-insurance limit is a
// compulsory member and pays the ordinary half.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "printing/berichtsstand.hpp"
#include "printing/berichtszeilen.hpp"
#include "storage/export.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;
using mainwindow::Lohn;
using mainwindow::testing::Startumgebung;

// The cents of an amount text ("1.234,56  €", "239,77", "-3,5"): its digits, with two
// decimals added where the text has fewer.
int64_t Cent(const std::string& text) {
  int64_t wert = 0;
  int nachkomma = -1;
  bool minus = false;
  for (const char c : text) {
    if (c == '-') minus = true;
    if (c == ',') nachkomma = 0;
    if (c < '0' || c > '9') continue;
    wert = wert * 10 + (c - '0');
    if (nachkomma >= 0) ++nachkomma;
  }
  for (int i = std::max(nachkomma, 0); i < 2; ++i) wert *= 10;
  return minus ? -wert : wert;
}

// The amount of a report line: what follows its label in the 32 characters before it, without
// the refund's "+".
int64_t Zeilenbetrag(const std::string& zeile) { return Cent(zeile.substr(32)); }

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> felder;
  size_t anfang = 0;
  for (;;) {
    const size_t ende = zeile.find(';', anfang);
    felder.push_back(zeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
  return felder;
}

// The health and care shares as each place shows them, in cents, and whether it names the
// member voluntary.
struct Anteil {
  int64_t kv = 0, pv = 0;  // the employee's own shares (the report's: their sum in kv)
  bool freiwillig = false;
};

// The program started in June 2023 with the start settings' defaults.
struct Programm {
  Startumgebung u;
  Lohn* lohn = nullptr;
  support::TempFolder ziele;
  int exporte = 0;

  Programm() {
    u.doubles.clock.Set(2023, 6, 15, 9);
    lohn = u.Starten();
  }

  // The year by its button, a parent (no childless surcharge), the clerk's health rate where
  // the year has no rate by law, and the gross; each recomputes.
  void Rechnen(int jahr, int brutto, int16_t privImmer = 0) {
    lohn->Option3D1(static_cast<int16_t>(jahr - 1992)).Click();
    lohn->rs.PVZuschlagPflicht = 0;
    lohn->rs.PrivKVImmer = privImmer;
    if (jahr < 2009) lohn->HBildlauf1.SetValue(139);  // 13,9 %
    lohn->GeldEingabe.SetValue(brutto);
  }

  Anteil Fenster() const { return {Cent(lohn->KrankBei.caption()), Cent(lohn->PflegeBei.caption()), false}; }

  // The report's health, care and refund lines: a voluntary member's own share is the two
  // premiums less the refund.
  Anteil Bericht() const {
    const printing::Berichtszeilen z = printing::Berichtszeilen_bauen(printing::Berichtsstand_aufnehmen(*lohn));
    const bool freiwillig = z[29].starts_with("Krankenversicherung freiwillig:");
    const int64_t summe = Zeilenbetrag(z[29]) + Zeilenbetrag(z[32]) - (freiwillig ? Zeilenbetrag(z[33]) : 0);
    return {summe, 0, freiwillig};
  }

  // The record the export window writes: the voluntary form holds premium and refund of each
  // branch, the ordinary one the employee's share and 0.
  Anteil Export() {
    const fs::path ziel = ziele.path() / ("export" + std::to_string(++exporte) + ".csv");
    u.doubles.files.answers.push_back(ziel.string());
    u.forms.whileModal = [](platform::Form& f) {
      auto& e = dynamic_cast<ExportFenster&>(f);
      e.Option3D2(0).SetValue(true);  // no header line
      e.Befehl1(1).Click();           // "&Erzeugen"
    };
    Export_zeigen(*lohn);
    std::string zeile = support::ReadBytes(ziel);
    while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
    const std::vector<std::string> f = Felder(zeile);
    const size_t n = f.size();
    EXPECT_EQ(n, 29u) << zeile;
    if (n < 4) return {};
    const bool freiwillig = Cent(f[n - 3]) != 0;  // the ordinary form's refund field is 0
    if (freiwillig) return {Cent(f[n - 4]) - Cent(f[n - 3]), Cent(f[n - 2]) - Cent(f[n - 1]), true};
    return {Cent(f[n - 4]), Cent(f[n - 2]), false};
  }
};

// Every year 1992-2023 at a gross of 12.000 (DM up to 2001), above every compulsory-insurance
// limit: the member is voluntary, and window, report and export name the same own share.
TEST(Freiwilligenanteil, EinBetragInFensterBerichtUndExportJedesJahres) {
  Programm p;
  ASSERT_NE(p.lohn, nullptr);
  for (int jahr = 2023; jahr >= 1992; --jahr) {
    SCOPED_TRACE(jahr);
    p.Rechnen(jahr, 12000);
    ASSERT_TRUE(p.lohn->KVFreiwillig);
    const Anteil fenster = p.Fenster();
    const Anteil bericht = p.Bericht();
    const Anteil exportiert = p.Export();
    EXPECT_TRUE(bericht.freiwillig);
    EXPECT_TRUE(exportiert.freiwillig);
    EXPECT_EQ(bericht.kv, fenster.kv + fenster.pv);
    EXPECT_EQ(exportiert.kv, fenster.kv);
    EXPECT_EQ(exportiert.pv, fenster.pv);
  }
}

// The figures by hand, each the whole contribution on the ceiling rounded once less the
// employer's half rounded on its own:
//   1995, 12.000 DM, health 13,9 % on the ceiling 5.850 DM: 813,15 - 406,575 -> 406,58 =
//     406,57; care 1 %: 58,50 - 29,25 = 29,25.
//   2003, 12.000 €, health 13,9 % on 3.450: 479,55 - 239,775 -> 239,78 = 239,77; care 1,7 %:
//     58,65 - 29,325 -> 29,33 = 29,32.
//   2003, 3.800 € (below the compulsory-insurance limit of 3.825) and "immer freiwillig"
//     ticked: the same 239,77 and 29,32.
//   2003, 3.800 € without the tick: a compulsory member, the ordinary halves of the ceiling
//     239,78 and 29,33 in every place, none of them naming him voluntary.
//   2010, 12.000 €, the member's 14,9 % (14,0 % and his 0,9 points) on 3.750: 558,75 less the
//     employer's 7 % = 262,50: 296,25; care 1,95 %: 73,125 -> 73,13 - 36,5625 -> 36,56 = 36,57.
TEST(Freiwilligenanteil, VonHandNachgerechnet) {
  struct Fall {
    const char* name;
    int jahr, brutto;
    int16_t privImmer;
    int64_t kv, pv;
    bool freiwillig;
  };
  const Fall faelle[] = {
      {"1995", 1995, 12000, 0, 40657, 2925, true},
      {"2003", 2003, 12000, 0, 23977, 2932, true},
      {"2003 immer freiwillig", 2003, 3800, 1, 23977, 2932, true},
      {"2003 Pflichtmitglied", 2003, 3800, 0, 23978, 2933, false},
      {"2010", 2010, 12000, 0, 29625, 3657, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Programm p;
    ASSERT_NE(p.lohn, nullptr);
    p.Rechnen(f.jahr, f.brutto, f.privImmer);
    const Anteil fenster = p.Fenster();
    EXPECT_EQ(fenster.kv, f.kv);
    EXPECT_EQ(fenster.pv, f.pv);
    const Anteil bericht = p.Bericht();
    EXPECT_EQ(bericht.kv, f.kv + f.pv);
    EXPECT_EQ(bericht.freiwillig, f.freiwillig);
    const Anteil exportiert = p.Export();
    EXPECT_EQ(exportiert.kv, f.kv);
    EXPECT_EQ(exportiert.pv, f.pv);
    EXPECT_EQ(exportiert.freiwillig, f.freiwillig);
  }
}

}  // namespace
}  // namespace tarvex::storage
