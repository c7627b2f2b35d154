// The middle column of the main window: in the normal display a cover holds the banknote,
// on which the pie chart of the result can show; the extended display takes the cover away
// and shows the allowances and the clock. The chart control's model, its drawing from the
// eleven chart values, the three display modes with their start settings, and the chart's
// copies to the clipboard.
#include "mainwindow/diagramm.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/lohn.hpp"
#include "platform/numeric/conversions.hpp"

namespace tarvex::mainwindow {

namespace {

// The slices in legend order: wage tax, surcharge, church tax, flat-rate taxes, health,
// pension, unemployment and care insurance, capital-forming payments, other deductions and
// the payout.
constexpr const char* kLegende = "LSt*Soli*KiSt*pSt*KV*RV*AV*PV*VWL*sonst.*Auszahlung";
constexpr std::array<uint32_t, 11> kSegmentfarben{
    0xFFFF0000,  // LSt: red
    0xFFFFCC00,  // Soli: golden yellow
    0xFF000000,  // KiSt: black
    0xFFD2691E,  // pSt: chocolate
    0xFFFF00FF,  // KV: magenta
    0xFF0000FF,  // RV: blue
    0xFF6699FF,  // AV: light blue
    0xFFC71585,  // PV: medium violet red
    0xFFFDF5E6,  // VWL: old lace
    0xFFFFFF00,  // sonst.: yellow
    0xFF32CD32,  // Auszahlung: lime green
};
constexpr uint32_t kDiagrammHintergrund = 0xFFFFF8DC;  // cornsilk

// The chart control's look codes of the four variants 0..3. A stored variant outside that
// range draws as variant 0.
int16_t Reihenstil(int16_t diagrammform) {
  constexpr std::array<int16_t, 4> kStile{53, 54, 57, 58};
  return diagrammform >= 0 && diagrammform <= 3 ? kStile[static_cast<size_t>(diagrammform)] : kStile[0];
}

std::string Ohneraender(const std::string& text) {
  const size_t anfang = text.find_first_not_of(" \t");
  if (anfang == std::string::npos) return {};
  const size_t ende = text.find_last_not_of(" \t");
  return text.substr(anfang, ende - anfang + 1);
}

std::vector<std::string> Teile(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  size_t anfang = 0;
  while (true) {
    const size_t ende = text.find(trenner, anfang);
    teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
  return teile;
}

// A chart value: a decimal number with a point, read without the user's locale.
double Diagrammzahl(const std::string& text) {
  const std::string zahl = Ohneraender(text);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
  return fehler == std::errc{} && ende == zahl.data() + zahl.size() ? wert : 0.0;
}

// The screen's twips per pixel, as the chart control's pixel sizes count them.
double TwipsJePixel(const pf::ScreenService& bildschirm) {
  const double dpi = bildschirm.Screen().logicalDpi;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

std::string Wahrheitswert(bool an) { return an ? "-1" : "0"; }

}  // namespace

// ---- The chart control ------------------------------------------------------------------------

void Diagramm::Leeren() {
  entwurf_.hasRegion = false;
  entwurf_.regionLeft = entwurf_.regionTop = entwurf_.regionWidth = entwurf_.regionHeight = 0;
  entwurf_.footer.clear();
  entwurf_.regionBorder = false;
  entwurf_.legend = {};
  entwurf_.series = {};
}

void Diagramm::Groesse(int16_t breite, int16_t hoehe) {
  entwurf_.width = breite;
  entwurf_.height = hoehe;
}

void Diagramm::Hintergrund(uint32_t farbe, const std::string& bild) {
  entwurf_.background = farbe;
  entwurf_.backgroundImage = bild;
}

void Diagramm::Schrift(const std::string& name) { entwurf_.fontName = name; }

void Diagramm::Bereich(int links, int oben, int breite, int hoehe, const std::string& fusszeile, bool rahmen) {
  entwurf_.hasRegion = true;
  entwurf_.regionLeft = links;
  entwurf_.regionTop = oben;
  entwurf_.regionWidth = breite;
  entwurf_.regionHeight = hoehe;
  entwurf_.footer = fusszeile;
  entwurf_.regionBorder = rahmen;
}

void Diagramm::Legende(int16_t ausrichtung, uint32_t hintergrund, int16_t stil, uint32_t textfarbe,
                       int16_t schriftgroesse, bool fett, const std::string& text) {
  auto& l = entwurf_.legend;
  l.shown = true;
  l.alignment = ausrichtung;
  l.background = hintergrund;
  l.style = stil;
  l.textColour = textfarbe;
  l.fontSize = schriftgroesse;
  l.bold = fett;
  l.labels = Teile(text, '*');
}

void Diagramm::Reihe(int16_t stil, int16_t ausrichtung, int16_t herausgezogen, bool durchscheinend,
                     int16_t beschriftung, int16_t schraffur, int16_t startwinkel) {
  auto& r = entwurf_.series;
  r.shown = true;
  r.style = stil;
  r.alignment = ausrichtung;
  r.explodedSlice = herausgezogen;
  r.translucent = durchscheinend;
  r.valueLabels = beschriftung;
  r.hatchMode = schraffur;
  r.startAngle = startwinkel;
}

void Diagramm::Segmentfarbe(int16_t segment, uint32_t farbe) {
  if (segment < 1) return;
  auto& farben = entwurf_.series.colours;
  if (farben.size() < static_cast<size_t>(segment)) farben.resize(static_cast<size_t>(segment), 0xFF808080);
  farben[static_cast<size_t>(segment - 1)] = farbe;
}

void Diagramm::Daten(const std::string& datentext) {
  auto& werte = entwurf_.series.values;
  werte.clear();
  for (const std::string& teil : Teile(datentext, '*')) werte.push_back(Diagrammzahl(teil));
}

void Diagramm::Zeichnen() { anzeige.Show(entwurf_); }

platform::PieChartDisplay* Diagrammanzeige(platform::Control& steuerelement) {
  auto* lohn = dynamic_cast<Lohn*>(steuerelement.form());
  if (!lohn || &steuerelement != &lohn->RMChartX1) return nullptr;
  return &lohn->Tortengrafik.anzeige;
}

// ---- The main window's chart ------------------------------------------------------------------

void Lohn::AnzeigeVerbinden() {
  // The chart covers the banknote from its top-left corner; being larger than the picture it
  // is cut off at the picture's edges and lays itself out in the part that shows. The "%"
  // box sits in the picture's lower left corner, beside the pie and clear of the legend.
  RMChartX1.left = 0;
  RMChartX1.top = 0;
  Check1.left = 60;
  Check1.top = 3075;
  Tortengrafik.anzeige.onDoubleClick = [this] { RMChartX1_DblClick(); };
  // The second hand is black like the other two.
  LINIE(2).borderColour = pf::kBlack;
  Banknote_zeichnen();
}

void Lohn::Chart_Zeigen() {
  // The size first, also while a comparison drives the window.
  const double twips = TwipsJePixel(dienste.screen);
  int16_t schriftgroesse = 7;
  if (mnuFenstergross.checked) {
    TortenBreite = pf::ToInt16(Picture2.width * 1.1 / twips);
    TortenHoehe = pf::ToInt16(Picture2.height * 1.05 / twips);
    schriftgroesse = 13;
  } else if (rs.Bildfaktor == 1.0f) {
    // On a 96-dpi desktop the banknote has its designed size, whatever the picture's.
    TortenBreite = 308;
    TortenHoehe = 250;
  } else {
    TortenBreite = pf::ToInt16(Picture2.width * 1.1 / twips);
    TortenHoehe = pf::ToInt16(Picture2.height * 1.1 / twips);
  }
  // A comparison run recomputes many times; the chart waits for its end.
  if (rs.VergleichLaeuft == 1) return;

  Diagramm& d = Tortengrafik;
  d.Leeren();
  d.Groesse(TortenBreite, TortenHoehe);
  RMChartX1.Move(RMChartX1.left, RMChartX1.top, static_cast<int>(TortenBreite * twips),
                 static_cast<int>(TortenHoehe * twips));
  d.Hintergrund(kDiagrammHintergrund, "");
  d.Schrift("Tahoma");
  d.Bereich(0, 0, 0, 0, "", false);
  d.Legende(14, 0, 2, 0, schriftgroesse, false, kLegende);
  d.Reihe(Reihenstil(rs.Diagrammform), 2, 0, false, ProzentAnzeige, 0, 0);
  for (size_t i = 0; i < kSegmentfarben.size(); ++i) d.Segmentfarbe(static_cast<int16_t>(i + 1), kSegmentfarben[i]);
  std::string daten;
  for (size_t i = 0; i < ChartWerte.size(); ++i) daten += (i == 0 ? "" : " * ") + ChartWerte[i];
  d.Daten(daten);
  d.Zeichnen();
}

void Lohn::RMChartX1_DblClick() {
  // The four variants in turn.
  rs.Diagrammform =
      rs.Diagrammform >= 0 && rs.Diagrammform < 3 ? static_cast<int16_t>(rs.Diagrammform + 1) : int16_t{0};
  Starteinstellung_schreiben("Starteinstellungen", "Form", std::string(1, static_cast<char>('0' + rs.Diagrammform)));
  Chart_Zeigen();
}

void Lohn::RMChartX1_MouseMove() { lblStatus.SetCaption("Doppelklick zum Variieren der Grafik."); }

void Lohn::mnuTortKop_Click(int16_t Index) {
  dienste.clipboard.Clear();
  const pf::PieChart& gezeigt = Tortengrafik.anzeige.chart();
  const std::vector<uint8_t> bitmap = dienste.chartPictures.Png(gezeigt);
  // A chart that could not be pictured leaves the clipboard empty.
  if (bitmap.empty()) return;
  // The vector picture goes beside the bitmap, for programs that take only bitmaps.
  if (Index == 0) {
    dienste.clipboard.SetImage(bitmap);
  } else {
    dienste.clipboard.SetImage(bitmap, dienste.chartPictures.Svg(gezeigt));
  }
}

// ---- Display modes --------------------------------------------------------------------------

void Lohn::mnuTorte_Click() {
  if (mnuTorte.checked) return;
  mnuTorte.SetChecked(true);
  RMChartX1.SetVisible(true);
  mnuTortKop.ForEach([](pf::MenuItem& m) { m.SetEnabled(true); });
  Check1.SetVisible(true);
  mnuBanknote.SetChecked(false);
  Chart_Zeigen();
  Abdeckung.Move(Steuerklassenwahl.left, Abdeckung.top, Abdeckung.width, Abdeckung.height);
  Starteinstellung_schreiben("Starteinstellungen", "Torte", "-1");
}

void Lohn::mnuBanknote_Click() {
  if (mnuBanknote.checked) return;
  mnuBanknote.SetChecked(true);
  RMChartX1.SetVisible(false);
  mnuTortKop.ForEach([](pf::MenuItem& m) { m.SetEnabled(false); });
  Check1.SetVisible(false);
  mnuTorte.SetChecked(false);
  Abdeckung.Move(Steuerklassenwahl.left, Abdeckung.top, Abdeckung.width, Abdeckung.height);
  Starteinstellung_schreiben("Starteinstellungen", "Torte", "0");
}

void Lohn::mnuuhr_Click() {
  // The extended display shows the allowances and the clock under the cover; the chosen
  // mode stays chosen and shows again when the cover returns.
  Abdeckung.Move(Steuerklassenwahl.left, Abdeckung.top, Abdeckung.width, Abdeckung.height);
  Chart_Zeigen();
  Abdeckung.SetVisible(!Abdeckung.visible);
  mnuuhr.SetChecked(!mnuuhr.checked);
  mnuTorte.SetEnabled(!mnuuhr.checked);
  mnuBanknote.SetEnabled(!mnuuhr.checked);
  Starteinstellung_schreiben("Starteinstellungen", "Freibetr", Wahrheitswert(mnuuhr.checked));
}

// ---- The banknote -----------------------------------------------------------------------------

void Lohn::Banknote_zeichnen() {
  // Drawn once in a scale of its own, so it fills the picture at any size.
  pf::RecordingCanvas& c = Picture2.canvas;
  constexpr double kBreite = 4095, kHoehe = 3330;
  c.Cls();
  c.Scale(0, 0, kBreite, kHoehe);
  c.drawWidth = 1;
  c.fillSolid = true;
  c.fillColour = 0x00C8E6F5;  // the paper
  c.Box(60, 60, kBreite - 60, kHoehe - 60, 0x00406080);
  c.fillSolid = false;
  c.drawWidth = 2;
  c.Box(180, 180, kBreite - 180, kHoehe - 180, 0x00408060);
  c.drawWidth = 1;
  // The stars around the emblem and the emblem itself.
  c.fillSolid = true;
  c.fillColour = 0x00E8D0A0;
  c.Circle(1000, 1500, 620, 0x00A06030);
  c.fillColour = 0x0000CCFF;
  for (int i = 0; i < 12; ++i) {
    const double winkel = 3.14159265358979 * i / 6;
    c.Circle(1000 + 480 * std::cos(winkel), 1500 + 480 * std::sin(winkel), 45, 0x0000A0E0);
  }
  c.fillSolid = false;
  c.foreColour = 0x00A06030;
  c.font = {"Arial", 28, true};
  c.currentX = 800;
  c.currentY = 1230;
  c.Print("€");
  // The value and the lines of the pattern.
  c.foreColour = 0x00406080;
  c.font = {"Arial", 26, true};
  c.currentX = 2150;
  c.currentY = 420;
  c.Print("100");
  c.font = {"Arial", 14, true};
  c.currentX = 2150;
  c.currentY = 1250;
  c.Print("EURO");
  for (int i = 0; i < 6; ++i) c.Line(2000, 1900 + 110.0 * i, kBreite - 400, 1900 + 110.0 * i, 0x0090B0C0);
  c.foreColour = pf::kBlack;
  c.font = {};
}

}  // namespace tarvex::mainwindow
