// The middle column of the main window: the pie chart drawn from the eleven chart values,
// its size, legend, variants and percentage labels, its copies to the clipboard, and the
// three display modes (banknote, pie chart, extended) with their start settings.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "platform/canvas/pie_chart.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

constexpr const char* kFehlt = "<fehlt>";

const std::vector<std::string> kBeschriftungen{"LSt", "Soli", "KiSt", "pSt",    "KV",        "RV",
                                               "AV",  "PV",   "VWL",  "sonst.", "Auszahlung"};
const std::vector<uint32_t> kFarben{0xFFFF0000, 0xFFFFCC00, 0xFF000000, 0xFFD2691E, 0xFFFF00FF, 0xFF0000FF,
                                    0xFF6699FF, 0xFFC71585, 0xFFFDF5E6, 0xFFFFFF00, 0xFF32CD32};

// The window on a 96-dpi desktop with the normal window size, the pie chart chosen.
struct MitTorte : Hauptfenster {
  MitTorte() {
    rs.Bildfaktor = 1.0f;
    lohn.RMChartX1.SetVisible(true);
  }
  const platform::PieChart& gezeigt() const { return lohn.Tortengrafik.anzeige.chart(); }
  uint64_t zeichnungen() const { return lohn.Tortengrafik.anzeige.drawings(); }
};

TEST(Tortengrafik, ZeigtDieElfWerteDesProfilsNachDerNeuberechnung) {
  struct Fall {
    const char* name;
    double brutto;
    std::array<const char*, 11> werte;
    std::vector<double> zahlen;
  };
  // January 2023, class III, statutory insurance with 14.6 % health, no extra rate, no
  // childless surcharge, church tax 9 %, West.
  // 2200: health 7.3 % = 160.60, pension 9.3 % = 204.60, unemployment 1.3 % = 28.60, care
  // 1.525 % = 33.55 (the ceiling and the transition zone up to 2000 lie elsewhere). Wage tax:
  // 26400 a year less 1230 lump sum, 36 special expenses and a Vorsorgepauschale of at least
  // 2455.20 (9.3 % of 26400) + 3000 (class III cap of the 12 % minimum) leaves at most 19679,
  // half of it 9839.50 below the basic allowance 10908: no wage tax, so no surcharge and no
  // church tax. Payout 2200 - 427.35 = 1772.65.
  // 0: nothing to pay, and a payout of 0 is drawn as a slice of 1.
  const Fall faelle[] = {
      {"2200 in class III",
       2200,
       {"0", "0", "0", "0", "160.6", "204.6", "28.6", "33.55", "0", "0", "1772.65"},
       {0, 0, 0, 0, 160.6, 204.6, 28.6, 33.55, 0, 0, 1772.65}},
      {"no gross", 0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Fall& f : faelle) {
    MitTorte h;
    h.rs.LStKlasse = 3;
    // The gross as the scroll bar holds it (whole units here).
    h.rs.BruttoEingabe = f.brutto;
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(f.brutto));
    const uint64_t vorher = h.zeichnungen();
    core::Neuberechnung(h.lohn.kontext());
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(h.lohn.ChartWerte[i], f.werte[i]) << f.name << " " << i;
    EXPECT_EQ(h.zeichnungen(), vorher + 1) << f.name;
    const platform::PieChart& c = h.gezeigt();
    ASSERT_EQ(c.series.values.size(), 11u) << f.name;
    for (size_t i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(c.series.values[i], f.zahlen[i]) << f.name << " " << i;
    EXPECT_EQ(c.legend.labels, kBeschriftungen) << f.name;
    EXPECT_EQ(c.series.colours, kFarben) << f.name;
  }
}

TEST(Tortengrafik, UebergibtDemDiagrammDieFestenEinstellungen) {
  MitTorte h;
  h.lohn.ChartWerte = {"120.5", "6.62", "10.84", "0", "160.6", "204.6", "28.6", "33.55", "26.59", "0", "1600"};
  h.lohn.Chart_Zeigen();
  const platform::PieChart& c = h.gezeigt();
  EXPECT_EQ(c.width, 308);
  EXPECT_EQ(c.height, 250);
  EXPECT_EQ(c.background, 0xFFFFF8DCu);
  EXPECT_EQ(c.backgroundImage, "");
  EXPECT_EQ(c.fontName, "Tahoma");
  // One region over the whole control, without footer or border.
  EXPECT_TRUE(c.hasRegion);
  EXPECT_EQ(c.regionLeft + c.regionTop + c.regionWidth + c.regionHeight, 0);
  EXPECT_EQ(c.footer, "");
  EXPECT_FALSE(c.regionBorder);
  EXPECT_TRUE(c.legend.shown);
  EXPECT_EQ(c.legend.alignment, 14);
  EXPECT_EQ(c.legend.background, 0u);
  EXPECT_EQ(c.legend.style, 2);
  EXPECT_EQ(c.legend.textColour, 0u);
  EXPECT_EQ(c.legend.fontSize, 7);
  EXPECT_FALSE(c.legend.bold);
  EXPECT_TRUE(c.series.shown);
  EXPECT_EQ(c.series.style, 53);
  EXPECT_EQ(c.series.alignment, 2);
  EXPECT_EQ(c.series.explodedSlice, 0);
  EXPECT_FALSE(c.series.translucent);
  EXPECT_EQ(c.series.valueLabels, platform::kNoSliceLabels);
  EXPECT_EQ(c.series.hatchMode, 0);
  EXPECT_EQ(c.series.startAngle, 0);
  EXPECT_EQ(c.series.values, (std::vector<double>{120.5, 6.62, 10.84, 0, 160.6, 204.6, 28.6, 33.55, 26.59, 0, 1600}));
  // The control takes the chart's size: 308 x 250 pixels of 15 twips.
  EXPECT_EQ(h.lohn.RMChartX1.width, 4620);
  EXPECT_EQ(h.lohn.RMChartX1.height, 3750);
}

TEST(Tortengrafik, GroesseUndLegendenschriftNachFensterUndBildschirm) {
  struct Fall {
    const char* name;
    bool vergroessert;
    float bildfaktor;
    double dpi;
    int bildBreite, bildHoehe;  // Picture2 in twips
    int16_t breite, hoehe;
    int16_t schrift;
  };
  const Fall faelle[] = {
      {"96 dpi, normal size", false, 1.0f, 96, 4095, 3330, 308, 250, 7},
      // The designed size whatever the picture's size.
      {"96 dpi, a larger picture", false, 1.0f, 96, 6000, 5000, 308, 250, 7},
      // 120 dpi: 12 twips a pixel; the picture was enlarged by 1.25 at start.
      // 5118 x 1.1 / 12 = 469.15 -> 469; 4162 x 1.1 / 12 = 381.52 -> 382.
      {"120 dpi, normal size", false, 1.25f, 120, 5118, 4162, 469, 382, 7},
      // Enlarged on a 96-dpi desktop: 6142 x 1.1 / 15 = 450.41 -> 450; the height only by
      // 1.05: 4995 x 1.05 / 15 = 349.65 -> 350. The legend grows to 13 points.
      {"96 dpi, enlarged", true, 1.0f, 96, 6142, 4995, 450, 350, 13},
      // Enlarged at 120 dpi: 7677 x 1.1 / 12 = 703.73 -> 704; 6243 x 1.05 / 12 = 546.26 -> 546.
      {"120 dpi, enlarged", true, 1.25f, 120, 7677, 6243, 704, 546, 13},
  };
  for (const Fall& f : faelle) {
    MitTorte h;
    h.rs.Bildfaktor = f.bildfaktor;
    h.dienste.screen.info.logicalDpi = f.dpi;
    h.lohn.mnuFenstergross.checked = f.vergroessert;
    h.lohn.Picture2.width = f.bildBreite;
    h.lohn.Picture2.height = f.bildHoehe;
    h.lohn.Chart_Zeigen();
    EXPECT_EQ(h.lohn.TortenBreite, f.breite) << f.name;
    EXPECT_EQ(h.lohn.TortenHoehe, f.hoehe) << f.name;
    EXPECT_EQ(h.gezeigt().width, f.breite) << f.name;
    EXPECT_EQ(h.gezeigt().height, f.hoehe) << f.name;
    EXPECT_EQ(h.gezeigt().legend.fontSize, f.schrift) << f.name;
    const int twipsJePixel = static_cast<int>(1440 / f.dpi);
    EXPECT_EQ(h.lohn.RMChartX1.width, f.breite * twipsJePixel) << f.name;
    EXPECT_EQ(h.lohn.RMChartX1.height, f.hoehe * twipsJePixel) << f.name;
  }
}

TEST(Tortengrafik, WaehrendEinesVergleichsBleibtDasDiagrammStehen) {
  MitTorte h;
  h.lohn.Chart_Zeigen();
  const platform::PieChart vorher = h.gezeigt();
  const uint64_t zeichnungen = h.zeichnungen();
  h.rs.VergleichLaeuft = 1;
  h.lohn.mnuFenstergross.checked = true;
  h.lohn.Picture2.width = 6142;
  h.lohn.Picture2.height = 4995;
  h.lohn.ChartWerte[10] = "2000";
  h.lohn.Chart_Zeigen();
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.zeichnungen(), zeichnungen);
  EXPECT_EQ(h.gezeigt(), vorher);
  EXPECT_EQ(h.lohn.RMChartX1.width, 4620);
  // The size is worked out all the same (enlarged: 450 x 350 as above).
  EXPECT_EQ(h.lohn.TortenBreite, 450);
  EXPECT_EQ(h.lohn.TortenHoehe, 350);
  h.rs.VergleichLaeuft = 0;
  h.lohn.Chart_Zeigen();
  EXPECT_EQ(h.zeichnungen(), zeichnungen + 1);
  EXPECT_EQ(h.gezeigt().width, 450);
}

TEST(Tortengrafik, DieBanknoteZeichnetDieNeuberechnungNicht) {
  Hauptfenster h;
  h.rs.Bildfaktor = 1.0f;
  h.lohn.RMChartX1.SetVisible(false);
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.lohn.Tortengrafik.anzeige.drawings(), 0u);
}

TEST(Tortengrafik, ProzenteNurMitHaekchen) {
  MitTorte h;
  h.lohn.Check1.SetValue(1);
  EXPECT_EQ(h.lohn.ProzentAnzeige, 1);
  EXPECT_EQ(h.gezeigt().series.valueLabels, platform::kPercentSliceLabels);
  h.lohn.Check1.SetValue(0);
  EXPECT_EQ(h.lohn.ProzentAnzeige, 0);
  EXPECT_EQ(h.gezeigt().series.valueLabels, platform::kNoSliceLabels);
}

TEST(Tortengrafik, DoppelklickWechseltDieVarianteUndMerktSie) {
  MitTorte h;
  struct Schritt {
    int16_t form;
    const char* ini;
    int16_t stil;
  };
  // 0 -> 1 -> 2 -> 3 -> 0: the look codes 54, 57, 58, 53.
  const Schritt schritte[] = {{1, "1", 54}, {2, "2", 57}, {3, "3", 58}, {0, "0", 53}};
  for (const Schritt& s : schritte) {
    const uint64_t vorher = h.zeichnungen();
    h.lohn.Tortengrafik.anzeige.DoubleClick();
    EXPECT_EQ(h.rs.Diagrammform, s.form);
    EXPECT_EQ(h.Ini("Starteinstellungen", "Form"), s.ini);
    EXPECT_EQ(h.gezeigt().series.style, s.stil);
    EXPECT_EQ(h.zeichnungen(), vorher + 1);
  }
}

TEST(Tortengrafik, EineGespeicherteVarianteAusserhalbZeichnetDieErste) {
  MitTorte h;
  h.rs.Diagrammform = 7;
  h.lohn.Chart_Zeigen();
  EXPECT_EQ(h.gezeigt().series.style, 53);
  h.lohn.Tortengrafik.anzeige.DoubleClick();
  EXPECT_EQ(h.rs.Diagrammform, 0);
  EXPECT_EQ(h.Ini("Starteinstellungen", "Form"), "0");
}

TEST(Tortengrafik, HinweisUeberDemDiagramm) {
  MitTorte h;
  h.lohn.RMChartX1.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Doppelklick zum Variieren der Grafik.");
}

TEST(Tortengrafik, DerRendererFindetNurDasDiagrammDesHauptfensters) {
  MitTorte h;
  EXPECT_EQ(Diagrammanzeige(h.lohn.RMChartX1), &h.lohn.Tortengrafik.anzeige);
  EXPECT_EQ(Diagrammanzeige(h.lohn.Picture2), nullptr);
  platform::Control frei("RMChartX1");  // a control of no window
  EXPECT_EQ(Diagrammanzeige(frei), nullptr);
}

TEST(Tortengrafik, DatentextWieDasDiagrammIhnLiest) {
  struct Fall {
    const char* text;
    std::vector<double> werte;
  };
  const Fall faelle[] = {
      {"1.5 * 2 * 0", {1.5, 2, 0}},
      {"  12.25*3  ", {12.25, 3}},
      // A value that is no number counts 0; a comma is no decimal sign here.
      {"x * 1,5 * 7", {0, 0, 7}},
      {"", {0}},
  };
  for (const Fall& f : faelle) {
    Diagramm d;
    d.Daten(f.text);
    EXPECT_EQ(d.entwurf().series.values, f.werte) << f.text;
  }
}

// ---- Copies -----------------------------------------------------------------------------

class Bilderrekorder : public platform::PieChartPictures {
 public:
  std::vector<platform::PieChart> png, svg;
  std::vector<uint8_t> Png(const platform::PieChart& c) override {
    png.push_back(c);
    return {0x89, 'P', 'N', 'G'};
  }
  std::string Svg(const platform::PieChart& c) override {
    svg.push_back(c);
    return "<svg/>";
  }
};

TEST(Tortengrafik, KopienAlsBitmapOderMitVektorbild) {
  struct Fall {
    int16_t index;
    bool mitBildern;
    std::vector<uint8_t> png;
    std::string svg;
  };
  const std::vector<uint8_t> kPng{0x89, 'P', 'N', 'G'};
  const Fall faelle[] = {
      {0, true, kPng, ""},
      {1, true, kPng, "<svg/>"},
      // Without the desktop's pictures the clipboard is only emptied.
      {0, false, {}, ""},
      {1, false, {}, ""},
  };
  for (const Fall& f : faelle) {
    MitTorte h;
    Bilderrekorder bilder;
    if (f.mitBildern) h.dienste.chartPictures.Use(bilder);
    h.lohn.Chart_Zeigen();
    h.dienste.clipboard.SetText("alt");
    h.lohn.mnuTortKop_Click(f.index);
    EXPECT_EQ(h.dienste.clipboard.clears, 1) << f.index;
    EXPECT_EQ(h.dienste.clipboard.text, "") << f.index;
    EXPECT_EQ(h.dienste.clipboard.png, f.png) << f.index;
    EXPECT_EQ(h.dienste.clipboard.svg, f.svg) << f.index;
    if (f.mitBildern) {
      // The pictures show the chart as drawn.
      ASSERT_EQ(bilder.png.size(), 1u);
      EXPECT_EQ(bilder.png[0], h.gezeigt());
      EXPECT_EQ(bilder.svg.size(), f.index == 1 ? 1u : 0u);
    }
  }
}

// ---- Display modes ----------------------------------------------------------------------

struct Anzeigezustand {
  bool uhr, torte, banknote;  // menu checks
  bool torteWahl;             // mnuTorte and mnuBanknote enabled
  bool abdeckung, diagramm, prozent, kopieren;
  friend bool operator==(const Anzeigezustand&, const Anzeigezustand&) = default;
};

Anzeigezustand Zustand(Lohn& l) {
  return {l.mnuuhr.checked,      l.mnuTorte.checked,
          l.mnuBanknote.checked, l.mnuTorte.enabled && l.mnuBanknote.enabled,
          l.Abdeckung.visible,   l.RMChartX1.visible,
          l.Check1.visible,      l.mnuTortKop(0).enabled && l.mnuTortKop(1).enabled};
}

void Herstellen(Lohn& l, const Anzeigezustand& z) {
  l.mnuuhr.checked = z.uhr;
  l.mnuTorte.checked = z.torte;
  l.mnuBanknote.checked = z.banknote;
  l.mnuTorte.enabled = l.mnuBanknote.enabled = z.torteWahl;
  l.Abdeckung.visible = z.abdeckung;
  l.RMChartX1.visible = z.diagramm;
  l.Check1.visible = z.prozent;
  l.mnuTortKop.ForEach([&](platform::MenuItem& m) { m.enabled = z.kopieren; });
}

TEST(Anzeige, DieDreiSchalterUndIhreStarteinstellungen) {
  enum class Aktion { Torte, Banknote, Erweitert };
  struct Fall {
    const char* name;
    Anzeigezustand vorher;
    Aktion aktion;
    Anzeigezustand nachher;
    const char* torte;     // key Torte afterwards
    const char* freibetr;  // key Freibetr afterwards
    int zeichnungen;       // drawings of the chart
    bool verschoben;       // the cover moved to the tax-class frame's left edge
  };
  const Anzeigezustand banknote{false, false, true, true, true, false, false, false};
  const Anzeigezustand torte{false, true, false, true, true, true, true, true};
  const Anzeigezustand banknoteErweitert{true, false, true, false, false, false, false, false};
  const Anzeigezustand torteErweitert{true, true, false, false, false, true, true, true};
  const Fall faelle[] = {
      {"banknote to pie chart", banknote, Aktion::Torte, torte, "-1", kFehlt, 1, true},
      {"pie chart to banknote", torte, Aktion::Banknote, banknote, "0", kFehlt, 0, true},
      {"pie chart chosen again", torte, Aktion::Torte, torte, kFehlt, kFehlt, 0, false},
      {"banknote chosen again", banknote, Aktion::Banknote, banknote, kFehlt, kFehlt, 0, false},
      // The extended display hides the cover and greys the two modes; the chosen one stays.
      {"banknote, extended on", banknote, Aktion::Erweitert, banknoteErweitert, kFehlt, "-1", 1, true},
      {"pie chart, extended on", torte, Aktion::Erweitert, torteErweitert, kFehlt, "-1", 1, true},
      {"extended off, back to the pie chart", torteErweitert, Aktion::Erweitert, torte, kFehlt, "0", 1, true},
      {"extended off, back to the banknote", banknoteErweitert, Aktion::Erweitert, banknote, kFehlt, "0", 1, true},
  };
  for (const Fall& f : faelle) {
    Hauptfenster h;
    h.rs.Bildfaktor = 1.0f;
    Herstellen(h.lohn, f.vorher);
    h.lohn.Abdeckung.left = 999;
    switch (f.aktion) {
      case Aktion::Torte:
        h.lohn.mnuTorte_Click();
        break;
      case Aktion::Banknote:
        h.lohn.mnuBanknote_Click();
        break;
      case Aktion::Erweitert:
        h.lohn.mnuuhr_Click();
        break;
    }
    EXPECT_EQ(Zustand(h.lohn), f.nachher) << f.name;
    EXPECT_EQ(h.Ini("Starteinstellungen", "Torte"), f.torte) << f.name;
    EXPECT_EQ(h.Ini("Starteinstellungen", "Freibetr"), f.freibetr) << f.name;
    EXPECT_EQ(h.lohn.Tortengrafik.anzeige.drawings(), static_cast<uint64_t>(f.zeichnungen)) << f.name;
    EXPECT_EQ(h.lohn.Abdeckung.left, f.verschoben ? h.lohn.Steuerklassenwahl.left : 999) << f.name;
  }
}

TEST(Anzeige, DieMenuepunkteErreichenIhreSchalter) {
  Hauptfenster h;
  h.rs.Bildfaktor = 1.0f;
  // The design state: extended display, banknote chosen.
  h.lohn.mnuuhr.Click();
  EXPECT_TRUE(h.lohn.Abdeckung.visible);
  h.lohn.mnuTorte.Click();
  EXPECT_TRUE(h.lohn.RMChartX1.visible);
  h.lohn.mnuTortKop(0).Click();
  EXPECT_EQ(h.dienste.clipboard.clears, 1);
  h.lohn.mnuBanknote.Click();
  EXPECT_FALSE(h.lohn.RMChartX1.visible);
  EXPECT_EQ(h.Ini("Starteinstellungen", "Torte"), "0");
  EXPECT_EQ(h.Ini("Starteinstellungen", "Freibetr"), "0");
}

TEST(Anzeige, DieBanknoteIstGezeichnetUndFolgtIhremBild) {
  Hauptfenster h;
  const auto& zeichnung = h.lohn.Picture2.canvas.ops();
  ASSERT_FALSE(zeichnung.empty());
  // Drawn in a scale of its own, so that it fills the picture at every size.
  for (const platform::CanvasOp& op : zeichnung) EXPECT_FALSE(op.scale.twips());
}

}  // namespace
}  // namespace tarvex::mainwindow
