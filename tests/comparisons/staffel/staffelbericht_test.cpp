// The staffel report: the page of both views and of its variations as golden files, the
// lines that change with the year, the insurance, the vehicle, the dissolved VWL and the
// footer, and the print job: one job, the pointer and the buttons back, a failing printer
// reported once.

#include "comparisons/staffel/staffelbericht.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::comparisons {
namespace {

namespace pf = tarvex::platform;
using testing::Staffelprofil;

// 0,4 mm of line per point: Courier New 10 takes 4 mm, as on paper.
const pf::FixedTextMetrics kMasse(0.2, 0.4);

std::string Millimeter(double wert) {
  char puffer[32];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 1);
  return std::string(puffer, ende.ptr);
}

std::string Dump(const std::vector<Berichtszeile>& zeilen) {
  std::string text;
  for (const Berichtszeile& z : zeilen) {
    std::string groesse(8, '\0');
    groesse.resize(
        static_cast<size_t>(std::to_chars(groesse.data(), groesse.data() + 8, z.groesse).ptr - groesse.data()));
    text += z.schrift + " " + groesse + " " + (z.fett ? "b" : "n") + " " + Millimeter(z.x) + " " + Millimeter(z.y) +
            " |" + z.text + "\n";
  }
  return text;
}

// The three stages as typed: W and Z of stage 1, 2 and 3.
using Stufenwerte = std::array<const char*, 6>;
const Stufenwerte kBeispielstufen = {"40", "0", "120", "40", "200", "40"};

// The window of the example (2023, class III, 2.200; stages 40/0, 120/40, 200/40), set up
// by `vorher` before the run.
struct Berichtsfenster {
  template <class F>
  explicit Berichtsfenster(F vorher, int jahr = 2023, int16_t monat = 1, int16_t art = 0, int brutto = 2200,
                           const Stufenwerte& stufen = kBeispielstufen)
      : p(jahr, monat, brutto) {
    p.rs.FusszeileDrucken = "1";
    p.rs.FussAnfangstext = "Tarvex";
    p.rs.FussZeilen[0] = "Zeile 1";
    vorher(p);
    p.Neu_berechnen();
    p.Stufen(stufen[0], stufen[1], stufen[2], stufen[3], stufen[4], stufen[5], art);
    f = std::make_unique<StufenVergl>(p.rs, p.h.dienste.services, Staffelumfeld{}, p.Tabelle(),
                                      art < kKeinWeg ? kStaffelwege[art] : "",
                                      Staffelkopf{p.h.lohn.BruttoEinkommen.caption(), "15.01.2023", ""});
    f->Load();
    f->NamePers.SetText("Erika Muster");
  }
  Berichtsfenster() : Berichtsfenster([](Staffelprofil&) {}) {}
  std::vector<Berichtszeile> Zeilen() { return Staffelbericht_bauen(*f, kMasse); }
  // The text of the first line that starts with `anfang` (empty when none does).
  std::string Zeile(const std::string& anfang) {
    for (const Berichtszeile& z : Zeilen()) {
      if (z.text.starts_with(anfang)) return z.text;
    }
    return "";
  }
  Staffelprofil p;
  std::unique_ptr<StufenVergl> f;
};

TEST(Staffelbericht, SeiteBeiderAnsichten) {
  Berichtsfenster an;
  EXPECT_TRUE(
      support::MatchesGolden(Dump(an.Zeilen()), support::GoldenFolder("report") / "staffel_arbeitnehmer.seite"));
  Berichtsfenster ag([](Staffelprofil& p) { p.rs.FusszeileDrucken = "0"; });
  ag.f->AGAN.Click();
  EXPECT_TRUE(support::MatchesGolden(Dump(ag.Zeilen()), support::GoldenFolder("report") / "staffel_arbeitgeber.seite"));
}

// The variations of the page, each a golden file with its figures derived by hand: the footer
// setting, the vehicles without a limit of their own or without any, the working-time account
// in the employer view, the savings label without a subsidy, the dissolved VWL and the health
// line of June and July 2005 and of 2015 (2023: staffel_arbeitnehmer.seite).
TEST(Staffelbericht, SeitenDerVarianten) {
  struct Case {
    const char* datei;
    std::function<void(Staffelprofil&)> vorher;
    int jahr = 2023;
    int16_t monat = 1;
    int16_t art = 0;
    int brutto = 2200;
    Stufenwerte stufen = kBeispielstufen;
    bool arbeitgeber = false;
  };
  const auto fuss = [](const char* wert) { return [wert](Staffelprofil& p) { p.rs.FusszeileDrucken = wert; }; };
  const auto kv = [](Staffelprofil& p) {
    p.rs.BeitrSatzKV = 14.6f;
    // As the year choice sets it: the special 0,9 points exist up to 2014.
    p.rs.KVSonderbeitragBis2014 = p.rs.JahrCode < core::JC(2015) ? 1 : 0;
  };
  const Case faelle[] = {
      {.datei = "staffel_ohne_fusszeile", .vorher = fuss("0")},
      {.datei = "staffel_ohne_fusszeile", .vorher = fuss("")},
      {.datei = "staffel_unterstuetzungskasse", .vorher = fuss("1"), .art = kUnterstuetzungskasse},
      {.datei = "staffel_ohne_durchfuehrungsweg", .vorher = fuss("1"), .art = kKeinWeg},
      {.datei = "staffel_zeitwertkonto_arbeitgeber", .vorher = fuss("0"), .art = kZeitwertkonto, .arbeitgeber = true},
      {.datei = "staffel_ersparnis_ohne_zuschuss", .vorher = fuss("1"), .stufen = {"40", "0", "120", "0", "200", "0"}},
      {.datei = "staffel_vwl_aufgeloest",
       .vorher =
           [](Staffelprofil& p) {
             p.rs.VWLBetrag = 40;
             p.rs.VWLAGAnteil = 40;
             p.rs.VWLAGzuBrutto = 1;
             p.rs.StaffelVWLAufloesen = 1;
           },
       .stufen = {"80", "0", "120", "0", "200", "0"}},
      {.datei = "staffel_gkv_juni_2005", .vorher = kv, .jahr = 2005, .monat = 6, .brutto = 1200},
      {.datei = "staffel_gkv_juli_2005", .vorher = kv, .jahr = 2005, .monat = 7, .brutto = 1200},
      {.datei = "staffel_gkv_2015", .vorher = kv, .jahr = 2015, .brutto = 1200},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Berichtsfenster t(c.vorher, c.jahr, c.monat, c.art, c.brutto, c.stufen);
    if (c.arbeitgeber) t.f->AGAN.Click();
    EXPECT_TRUE(
        support::MatchesGolden(Dump(t.Zeilen()), support::GoldenFolder("report") / (std::string(c.datei) + ".seite")));
  }
}

TEST(Staffelbericht, SummenAusDenGemerktenBetraegen) {
  // The derived rows add the amounts kept beside the cells, never the captions read back: a
  // caption that shows something else (here no amount at all) leaves every sum as it was.
  for (const bool arbeitgeber : {false, true}) {
    SCOPED_TRACE(arbeitgeber ? "Arbeitgebersicht" : "Arbeitnehmersicht");
    std::vector<std::string> abgeleitet = {"Entgeltumwandlung", "Summe Steuerabzüge", "Summe SV-Beiträge"};
    if (!arbeitgeber) abgeleitet.push_back("Nettoaufwand für Versorgung");
    Berichtsfenster t;
    if (arbeitgeber) t.f->AGAN.Click();
    // The line of amounts that holds `name` (the expense line is right-aligned).
    const auto zeile_mit = [&t](const std::string& name) {
      for (const Berichtszeile& z : t.Zeilen()) {
        if (z.text.find(name) != std::string::npos && z.text.find("€") != std::string::npos) return z.text;
      }
      return std::string();
    };
    std::vector<std::string> vorher;
    for (const std::string& z : abgeleitet) {
      vorher.push_back(zeile_mit(z));
      EXPECT_NE(vorher.back(), "") << z;
    }
    for (int c = 0; c < kStaffelspalten; ++c) {
      for (int r : {zeile::kBAV, zeile::kBAVZuschuss, zeile::kLohnsteuer, zeile::kKirche, zeile::kKV, zeile::kPV,
                    zeile::kAufwand}) {
        t.f->Zelle(c, r).SetCaption("kein Betrag");
      }
    }
    for (size_t i = 0; i < abgeleitet.size(); ++i) EXPECT_EQ(zeile_mit(abgeleitet[i]), vorher[i]) << abgeleitet[i];
  }
}

TEST(Staffelbericht, FusszeileNurBeiEins) {
  for (const char* wert : {"0", "", " 1", "1 "}) {
    SCOPED_TRACE(wert);
    Berichtsfenster t([wert](Staffelprofil& p) { p.rs.FusszeileDrucken = wert; });
    const auto zeilen = t.Zeilen();
    EXPECT_EQ(zeilen.back().text, "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.");
    EXPECT_EQ(t.Zeile("Tarvex für"), "");
  }
}

TEST(Staffelbericht, GesundheitszeileNachJahr) {
  struct Case {
    const char* name;
    int jahr;
    int16_t monat;
    float kv;
    int16_t privat;
    float pvZuschlag;
    const char *beschriftung, *wert;
  };
  const Case faelle[] = {
      {"Juni2005", 2005, 6, 14.6f, 0, 0, "GKV-Beitragssatz:", "14,6%"},
      {"Juli2005", 2005, 7, 14.6f, 0, 0, "GKV-Beitragssatz:", "14,6% +0,9%"},
      {"PrivatJuli2005", 2005, 7, 14.6f, 1, 0, "private Krankenversicherung", " "},
      // From 2015 the extra rate, seven blanks and the care note (empty before 2023).
      {"2015", 2015, 1, 14.6f, 0, 0, "GKV-Beitragssatz:", "14,6% +0%       "},
      {"2023", 2023, 1, 14.6f, 0, 0, "GKV-Beitragssatz:", "14,6% +0%       "},
      {"2023Zuschlag", 2023, 1, 14.6f, 0, 0.35f, "GKV-Beitragssatz:", "14,6% +0%        PV-AN: + 0,35%"},
      {"OhneGKV2009", 2009, 1, 0, 1, 0, "nicht SV-pflichtig", ""},
      {"OhneGKV2010", 2010, 1, 0, 1, 0, "nicht SV-pflichtig, Gesamtbeitrag priv. KV (Grunds.): 400,00  €", ""},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Berichtsfenster t(
        [&c](Staffelprofil& p) {
          p.rs.BeitrSatzKV = c.kv;
          p.rs.PrivKVAktiv = c.privat;
          p.rs.PrivKVPVBeitrag = 400;
          p.rs.PVZuAbschlag = c.pvZuschlag;
        },
        c.jahr, c.monat);
    const auto zeilen = t.Zeilen();
    // The fourth label and the fourth value of the personal data (value " " or "" prints nothing).
    EXPECT_EQ(zeilen[6].text, c.beschriftung);
    EXPECT_EQ(t.Zeile("14,6%"), std::string(c.wert).starts_with("14") ? c.wert : "");
  }
}

TEST(Staffelbericht, SteuerklasseMitFaktor) {
  Berichtsfenster t([](Staffelprofil& p) {
    p.h.lohn.Steuerklasse(4).SetValue(true);
    p.h.lohn.Faktorverf.SetText("0,950");
    p.rs.KfbZahl = 1.5f;
  });
  EXPECT_EQ(t.Zeile("4 / "), "4 / 0,950 / 1,5");
}

TEST(Staffelbericht, HinweiseNachDurchfuehrungsweg) {
  // G: 2023 7.300 x 12 x 0,04 = 3.504; 2015 6.050 x 12 x 0,04 = 2.904; the extra amount 1.800 up
  // to 2017. A member of the miners' scheme has the same G: the general West ceiling counts
  // (its own 8.950 would give 4.296).
  struct Case {
    const char* name;
    int jahr;
    int16_t art;
    const char *z31, *z32, *z33;
    int16_t knappschaft = 0;
  };
  const Case faelle[] = {
      {"Pensionskasse2015", 2015, 1,
       "Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
       "gesetzlichen",
       "Rentenversicherung (2015: 2904  €). Aufstockung um 1800  € (nur steuerfrei) möglich. Die Umwandlung erfolgt "
       "monatlich.",
       "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung."},
      {"UKasse", 2023, kUnterstuetzungskasse,
       "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der gesetzlichen "
       "Rentenversicherung.",
       "(2023: 3504  €). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.",
       "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung."},
      {"UKasseKnappschaft", 2023, kUnterstuetzungskasse,
       "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der gesetzlichen "
       "Rentenversicherung.",
       "(2023: 3504  €). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.",
       "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.", 1},
      {"Zeitwertkonto", 2023, kZeitwertkonto, "Der Umwandlungsbetrag ist steuer- und SV-frei.",
       "Die Umwandlung erfolgt monatlich.", ""},
      {"KeinWeg", 2023, kKeinWeg, "", "", ""},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Berichtsfenster t(
        [&c](Staffelprofil& p) {
          p.rs.FusszeileDrucken = "0";
          p.rs.KnappschaftVersichert = c.knappschaft;
        },
        c.jahr, 1, c.art);
    const auto zeilen = t.Zeilen();
    // The notes end the page: the hyphen line, then what the vehicle says.
    size_t strich = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
      if (zeilen[i].text == std::string(50, '-')) strich = i;
    }
    ASSERT_GT(strich, 0u);
    std::vector<std::string> danach;
    for (size_t i = strich + 1; i < zeilen.size(); ++i) danach.push_back(zeilen[i].text);
    std::vector<std::string> erwartet;
    for (const char* z : {c.z31, c.z32, c.z33}) {
      if (*z) erwartet.push_back(z);
    }
    EXPECT_EQ(danach, erwartet);
  }
}

TEST(Staffelbericht, AufstockungDerZusageImHinweis) {
  // The note names the extra amount the profile's commitment has, by the rule the stages take:
  // none before 2005, 1.800 from 2005 to 2017 only for a commitment made after 2004, from 2018
  // 4 % of the ceiling for every one (2018: 6.500 x 12 x 0,04 = 3.120). G: 2004 5.150 x 12 x
  // 0,04 = 2.472; 2010 5.500 x 12 x 0,04 = 2.640; 2018 3.120.
  struct Case {
    int jahr;
    int16_t ab2005;
    const char* zeile;
  };
  const Case faelle[] = {
      {2004, 1, "Rentenversicherung (2004: 2472  €). Aufstockung um 0  € (nur steuerfrei) möglich."},
      {2010, 0, "Rentenversicherung (2010: 2640  €). Aufstockung um 0  € (nur steuerfrei) möglich."},
      {2010, 1, "Rentenversicherung (2010: 2640  €). Aufstockung um 1800  € (nur steuerfrei) möglich."},
      {2018, 0, "Rentenversicherung (2018: 3120  €). Aufstockung um 3120  € (nur steuerfrei) möglich."},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(::testing::Message() << c.jahr << " " << c.ab2005);
    Berichtsfenster t([&c](Staffelprofil& p) { p.rs.ZusageAb2005 = c.ab2005; }, c.jahr, 1, 1);
    EXPECT_EQ(t.Zeile("Rentenversicherung ("), std::string(c.zeile) + " Die Umwandlung erfolgt monatlich.");
  }
}

TEST(Staffelbericht, ErsparnisbeschriftungUndAufgeloesteVWL) {
  // Without any subsidy: "Ersparnis an Steuern und SV-Abgaben"; with VWL dissolved the
  // stages' VWL rows print 0 and the subsidy row is "BAV AG-Anteil".
  Staffelprofil p;
  p.rs.FusszeileDrucken = "0";
  p.rs.VWLBetrag = 40;
  p.rs.VWLAGAnteil = 26.59f;
  p.rs.VWLAGzuBrutto = 1;
  p.rs.StaffelVWLAufloesen = 1;
  p.Neu_berechnen();
  p.Stufen("100", "0", "100", "0", "100", "0", 0);
  StufenVergl f(p.rs, p.h.dienste.services, {}, p.Tabelle(), kStaffelwege[0],
                Staffelkopf{p.h.lohn.BruttoEinkommen.caption(), "", ""});
  f.Load();
  const auto zeilen = Staffelbericht_bauen(f, kMasse);
  const auto zeile = [&zeilen](const std::string& anfang) {
    for (const Berichtszeile& z : zeilen) {
      if (z.text.starts_with(anfang)) return z.text;
    }
    return std::string();
  };
  // A money text right-aligned in 15 characters ("€" is one).
  const auto feld = [](const std::string& t) { return std::string(12 - t.size(), ' ') + t + "  €"; };
  // Column 0 keeps the VWL 40 and its employer part 26,59; the stages print 0.
  EXPECT_EQ(zeile("VWL gesamt"), "VWL gesamt          " + feld("40,00") + feld("0,00") + feld("0,00") + feld("0,00"));
  EXPECT_EQ(zeile("VWL AG-Zuschuss"),
            "VWL AG-Zuschuss     " + feld("26,59") + feld("0,00") + feld("0,00") + feld("0,00"));
  // The stage's employer part is the dissolved 26,59 alone.
  EXPECT_EQ(zeile("BAV AG-Anteil"),
            "BAV AG-Anteil       " + feld("0,00") + feld("26,59") + feld("26,59") + feld("26,59"));
  EXPECT_EQ(zeile("BAV AG-Zuschuss"), "");
  // The gross line names the employer part added to the gross.
  EXPECT_EQ(zeile("2.200,00"), "2.200,00  € zuzügl. 26,59  € AG-Zuschuss VWL");
  // The stages' employer part 26,59 is a subsidy: the first savings label.
  EXPECT_NE(zeile("AG-Zu. + Ersp. Steuern und SV-Abgb."), "");
}

TEST(Staffelbericht, OhneZuschussDieErsparnisAllein) {
  Staffelprofil p;
  p.Stufen("40", "0", "120", "0", "200", "0", 0);
  StufenVergl f(p.rs, p.h.dienste.services, {}, p.Tabelle(), kStaffelwege[0], {});
  f.Load();
  bool gefunden = false;
  for (const Berichtszeile& z : Staffelbericht_bauen(f, kMasse)) {
    gefunden = gefunden || z.text.starts_with("Ersparnis an Steuern und SV-Abgaben");
  }
  EXPECT_TRUE(gefunden);
}

TEST(Staffelbericht, DruckauftragUndDruckerfehler) {
  Berichtsfenster t;
  pf::RecordingPrinter drucker;
  pf::RecordingMousePointer zeiger;
  t.p.h.dienste.printer.Use(drucker);
  t.p.h.dienste.mousePointer.Use(zeiger);
  t.f->Befehl1(2).Click();
  ASSERT_EQ(drucker.jobs.size(), 1u);
  EXPECT_EQ(drucker.jobs[0].pages.size(), 1u);
  EXPECT_EQ(drucker.jobs[0].pdfName, "Tarvex-Staffelberechnung-2023.pdf");
  EXPECT_EQ(zeiger.depth, 0);
  EXPECT_TRUE(t.f->enabled);
  EXPECT_TRUE(t.p.h.dienste.messages.shown.empty());
  // A failing printer: one message, the pointer and the window back.
  drucker.failure = pf::PrintResult{pf::PrintResult::Status::Failed, pf::kPrinterErrorNumber, "Papierstau", "Büro"};
  t.f->Befehl1(2).Click();
  ASSERT_EQ(t.p.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(t.p.h.dienste.messages.shown[0].title, "Druckerproblem");
  EXPECT_EQ(zeiger.depth, 0);
  EXPECT_EQ(zeiger.unbalanced, 0);
  EXPECT_TRUE(t.f->enabled);
}

}  // namespace
}  // namespace tarvex::comparisons
