// The comparison's printout: its page per mode as golden files, the footer only for "1", the
// limit of the notes by scheme (not by region), the employer rows, the euro texts of a DM
// year, and a failing printer reported once with the pointer and the buttons given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using testing::GefuellterVergleich;

// Every text of the page as "x mm|y mm|font size[ fett]|text", one decimal.
std::string Dump(const pf::PageJob& job) {
  const auto mm = [](double v) { return pf::FormatNumber(pf::Variant(v), "0.0", {".", ""}); };
  std::string text = job.title + "\n";
  for (const pf::CanvasOp& op : job.pages.at(0)) {
    const std::string schrift =
        op.font.name + " " + pf::PlainNumberText(pf::Variant(op.font.size), {".", ""}) + (op.font.bold ? " fett" : "");
    text += mm(op.x1) + "|" + mm(op.y1) + "|" + schrift + "|" + op.text + "\n";
  }
  return text;
}

// A window of `jahr` in `modus`, filled, loaded and printed on a recording printer whose
// lines are 0,4 mm a point high (Courier New 9: 3,6 mm), as the printers' fonts come out.
struct Druck {
  Druck(int jahr, int16_t modus, const std::function<void(GefuellterVergleich&)>& fuellen) : v(jahr, modus) {
    drucker.metrics = pf::FixedTextMetrics(0.2, 0.4);
    v.h.dienste.printer.Use(drucker);
    v.h.dienste.mousePointer.Use(zeiger);
    v.h.rs.FusszeileDrucken = "1";
    v.h.rs.FussZeilen = {"Musterfirma GmbH", "", "Lohnbüro, Zimmer 4", "", "nie gedruckt"};
    fuellen(v);
  }
  vergl& Drucken() {
    vergl& f = v.fenster();
    if (!f.loaded()) f.Load();
    v.h.dienste.messages.answers.push_back(pf::msg::kOk);
    f.Befehl1(2).Click();
    return f;
  }
  GefuellterVergleich v;
  pf::RecordingPrinter drucker;
  pf::RecordingMousePointer zeiger;
};

TEST(Vergleichsdruck, SeiteJeModusAlsGoldeneDatei) {
  struct Case {
    const char* datei;
    int jahr;
    int16_t modus;
    std::function<void(GefuellterVergleich&)> fuellen;
    const char* fusszeile;
    int16_t ohneArbeitgeber;
    int16_t ost;
  };
  const Case faelle[] = {
      {"vergl_vorsorge_2023_fuss", 2023, kVorsorge, testing::Vorsorge2023, "1", 0, 0},
      {"vergl_vorsorge_2001_dm_ohne_ag", 2001, kVorsorge, testing::Vorsorge2001, "0", 1, 0},
      {"vergl_lohnerhoehung_2023", 2023, kLohnerhoehung, testing::Lohnerhoehung2023, "", 0, 0},
      {"vergl_laz_2023_ost_ohne_ag", 2023, kLAZ, testing::LAZ2023, "1", 1, 1},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Druck d(c.jahr, c.modus, c.fuellen);
    d.v.h.rs.FusszeileDrucken = c.fusszeile;
    d.v.h.rs.AGEffektAus = c.ohneArbeitgeber;
    d.v.h.rs.LandNeu = c.ost;
    d.Drucken();
    const auto& frage = d.v.h.dienste.messages.shown.at(0);
    EXPECT_EQ(frage.prompt, "Möchten Sie den Vergleich wirklich drucken?");
    EXPECT_EQ(frage.title, "Drucken?");
    EXPECT_EQ(frage.style, pf::msg::kOkCancel | pf::msg::kQuestion);
    ASSERT_EQ(d.drucker.jobs.size(), 1u);
    EXPECT_EQ(d.drucker.jobs[0].pdfName, "Tarvex-Vergleich-" + std::to_string(1900 + d.v.h.rs.JahrCode) + ".pdf");
    EXPECT_TRUE(support::MatchesGolden(Dump(d.drucker.jobs[0]),
                                       support::GoldenFolder("report") / (std::string(c.datei) + ".seite")));
    EXPECT_EQ(d.v.h.dienste.messages.shown.size(), 1u);  // no notice, no printer problem
    EXPECT_EQ(d.zeiger.calls, (std::vector<std::string>{"busy", "restore"}));
    // Printed again with nothing changed: the same page.
    d.Drucken();
    ASSERT_EQ(d.drucker.jobs.size(), 2u);
    EXPECT_EQ(d.drucker.jobs[1].pages, d.drucker.jobs[0].pages);
  }
}

TEST(Vergleichsdruck, AbbruchDruecktNichts) {
  Druck d(2023, kVorsorge, testing::Vorsorge2023);
  vergl& f = d.v.Laden();
  d.v.h.dienste.messages.answers.push_back(pf::msg::kCancel);
  f.Befehl1(2).Click();
  EXPECT_TRUE(d.drucker.jobs.empty());
  EXPECT_TRUE(d.zeiger.calls.empty());
}

// The footer block only for exactly "1"; without it the page keeps its title and body.
TEST(Vergleichsdruck, FusszeileNurBeiEins) {
  const auto seite = [](const char* fusszeile) {
    Druck d(2023, kLohnerhoehung, testing::Lohnerhoehung2023);
    d.v.h.rs.FusszeileDrucken = fusszeile;
    d.Drucken();
    return d.drucker.jobs.at(0).pages.at(0);
  };
  const pf::Page mit = seite("1");
  // The footer line, the empty line and the two user lines that hold a text.
  pf::Page ohneFuss;
  int fuss = 0;
  for (const pf::CanvasOp& op : mit) {
    if (op.font.size == 6) {
      ++fuss;
    } else {
      ohneFuss.push_back(op);
    }
  }
  EXPECT_EQ(fuss, 3);
  for (const char* anders : {"0", "", "1 ", "ja"}) {
    SCOPED_TRACE(anders);
    EXPECT_EQ(seite(anders), ohneFuss);
  }
}

// The limit L of the notes is 4 % of the general West ceiling: 2023 7300 -> 292 in the West
// and in the East (not 4 % of the East's 7100 = 284), and in the miners' scheme too, whose
// ceilings (West 8950 -> 358, East 8700 -> 348) limit only its contributions.
TEST(Vergleichsdruck, GrenzeDerHinweiseNachVersicherungszweig) {
  struct Case {
    const char* name;
    int16_t ost, knappschaft;
    const char* grenze;
  };
  const Case faelle[] = {{"West", 0, 0, "292  €"},
                         {"Ost", 1, 0, "292  €"},
                         {"Knappschaft West", 0, 1, "292  €"},
                         {"Knappschaft Ost", 1, 1, "292  €"}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    using Fuellen = void (*)(GefuellterVergleich&);
    for (const auto& [modus, fuellen] : {std::pair<int16_t, Fuellen>{kVorsorge, testing::Vorsorge2023},
                                         std::pair<int16_t, Fuellen>{kLAZ, testing::LAZ2023}}) {
      Druck d(2023, modus, fuellen);
      d.v.h.rs.LandNeu = c.ost;
      d.v.h.rs.KnappschaftVersichert = c.knappschaft;
      vergl& f = d.Drucken();
      const std::string g = c.grenze;
      if (modus == kVorsorge) {
        EXPECT_EQ(f.Druckzeilen[25],
                  "SV-Freiheit für U-Kasse/DV §3 Nr.63/Pensionskasse/ -fonds ist 2023 auf " + g + " begrenzt\n\n");
      } else {
        EXPECT_EQ(f.Druckzeilen[26],
                  "Die SV-Freiheit eines Beitrags in U-Kasse oder Pensionskasse ist auf " + g + " begrenzt\n\n");
        EXPECT_EQ(f.Druckzeilen[30], "Gleiches Ergebnis gültig für Pensionskasse bis " + g + " im Monat.");
      }
      // The window's limit label says the same.
      EXPECT_EQ(f.Grenzung.caption(), "SV-Frei:\n" + g + "  pro Monat");
    }
  }
}

// Without the employer effect the two employer rows print as empty lines in the pension and
// the raise mode, and the introduction names the employee only; the working-time account
// prints its effective payment all the same.
TEST(Vergleichsdruck, ArbeitgeberzeilenOhneArbeitgeberwirkung) {
  for (const testing::Modusfuellung& c : testing::kModi2023) {
    SCOPED_TRACE(c.modus);
    Druck mit(2023, c.modus, c.fuellen);
    const std::array<std::string, 36> zeilen = mit.Drucken().Druckzeilen;
    Druck ohne(2023, c.modus, c.fuellen);
    ohne.v.h.rs.AGEffektAus = 1;
    const std::array<std::string, 36> ohneZeilen = ohne.Drucken().Druckzeilen;
    for (size_t i = 0; i < zeilen.size(); ++i) {
      SCOPED_TRACE(i);
      const bool arbeitgeberzeile = c.modus != kLAZ && (i == 15 || i == 16);
      if (arbeitgeberzeile) {
        EXPECT_EQ(ohneZeilen[i], "");
        EXPECT_NE(zeilen[i], "");
      } else if (c.modus == kVorsorge && i == 24) {
        EXPECT_EQ(ohneZeilen[i], "Arbeitnehmers dargestellt.\n");
      } else {
        EXPECT_EQ(ohneZeilen[i], zeilen[i]);
      }
    }
  }
}

// While the euro display is on, the captions print as they stand: euro texts with their
// suffix (not cut like " DM"). 310,25 DM / 1.95583 = 158.628 -> "158,63  €".
TEST(Vergleichsdruck, EuroanzeigeDrucktDieEurotexte) {
  Druck d(2001, kVorsorge, testing::Vorsorge2001);
  vergl& f = d.v.Laden();
  f.EURO_Knopf.SetValue(true);
  d.Drucken();
  EXPECT_TRUE(f.Druckzeilen[4].starts_with("Lohnsteuer:                   158,63  €")) << f.Druckzeilen[4];
  f.EURO_Knopf.SetValue(false);
  d.Drucken();
  EXPECT_TRUE(f.Druckzeilen[4].starts_with("Lohnsteuer:                      310,25")) << f.Druckzeilen[4];
}

// A value longer than its field of 14 is printed whole and pushes the rest of its row to
// the right: "1.234.567,89  €" has 15 characters.
TEST(Vergleichsdruck, LangerWertSchiebtDieZeile) {
  Druck d(2023, kLohnerhoehung, testing::Lohnerhoehung2023);
  variants::Spalte s = d.v.fenster().Spalteninhalt(0);
  s[kSteuern] = Geldtext(d.v.h.rs, "1.234.567,89  €");
  d.v.fenster().Spalte_setzen(0, s);
  vergl& f = d.Drucken();
  EXPECT_EQ(f.Druckzeilen[4], "Lohnsteuer:              1.234.567,89  €     115,50  €     147,16  €     179,33  €");
}

// A printer that fails: the printer problem once, the one job cancelled by the service (no
// second attempt), the pointer back, the buttons free again; the window stays and prints
// again. While the page is sent, the buttons are disabled and a click does nothing.
TEST(Vergleichsdruck, FehlenderDruckerMeldetEinmal) {
  struct Blockierender : pf::RecordingPrinter {
    std::function<void()> waehrend;
    pf::PrintResult Print(const pf::PageJob& job) override {
      if (waehrend) waehrend();
      return RecordingPrinter::Print(job);
    }
  };
  Druck d(2023, kVorsorge, testing::Vorsorge2023);
  Blockierender drucker;
  drucker.failure =
      pf::PrintResult{pf::PrintResult::Status::Failed, pf::kPrinterErrorNumber, "Drucker antwortet nicht", "Büro"};
  d.v.h.dienste.printer.Use(drucker);
  vergl& f = d.v.Laden();
  std::vector<bool> frei;
  drucker.waehrend = [&] {
    for (int i = 0; i < 5; ++i) frei.push_back(f.Befehl1(i).enabled);
    f.Befehl1(1).Click();  // would copy the table text
    EXPECT_EQ(d.zeiger.depth, 1);
  };
  d.v.h.dienste.messages.answers.push_back(pf::msg::kOk);
  f.Befehl1(2).Click();
  EXPECT_EQ(frei, std::vector<bool>(5, false));
  EXPECT_TRUE(d.v.h.dienste.clipboard.text.empty());
  EXPECT_EQ(d.v.h.dienste.clipboard.clears, 0);
  ASSERT_EQ(drucker.jobs.size(), 1u);
  const auto& gezeigt = d.v.h.dienste.messages.shown;
  ASSERT_EQ(gezeigt.size(), 2u);  // the question, then the problem
  EXPECT_EQ(gezeigt[1].title, "Druckerproblem");
  EXPECT_NE(gezeigt[1].prompt.find("Fehlernummer: 482"), std::string::npos);
  EXPECT_NE(gezeigt[1].prompt.find("Drucker antwortet nicht"), std::string::npos);
  EXPECT_TRUE(gezeigt[1].prompt.ends_with("Druck wird abgebrochen!"));
  EXPECT_EQ(d.zeiger.calls, (std::vector<std::string>{"busy", "restore"}));
  EXPECT_EQ(d.zeiger.unbalanced, 0);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(f.Befehl1(i).enabled);
  EXPECT_TRUE(f.loaded());
  // Once the printer answers again the window prints.
  drucker.failure.reset();
  drucker.waehrend = nullptr;
  d.v.h.dienste.messages.answers.push_back(pf::msg::kOk);
  f.Befehl1(2).Click();
  EXPECT_EQ(drucker.jobs.size(), 2u);
  EXPECT_EQ(gezeigt.size(), 3u);
}

}  // namespace
}  // namespace tarvex::comparisons::variants
