/*
 * Builds the statistics window from constant layout tables and keeps its sideways scrolling in
 * step with its width. The constructor turns the tables into one list of controls for Build and
 * then sets colours and alignment; the amounts come later, at load. The year columns lie in
 * Frame1, which slides inside the clipping Frame2, while the row captions lie on the window itself
 * and stay put. Form_Resize fits Frame2 and HScroll1 to the width, and the bar's value serves
 * directly as Frame1's left edge.
 */
#include "tables/statistics/hist.hpp"

#include <algorithm>
#include <utility>

#include "core/tarif/betragstext.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

// The window: its designed outer size, the narrowest it may be, its inner area.
constexpr int kBreite = 17235, kHoehe = 7275, kMindestbreite = 2350;
constexpr int kInnenBreite = 17115, kInnenHoehe = 6735;
// Frame2 is this much narrower than the window, HScroll1 kScrollRand; the bar reaches
// kScrollUeberstand beyond the frame's width and down to kScrollMin.
constexpr int kFrameRand = 1530, kScrollRand = 1740, kScrollUeberstand = 60, kScrollMin = -15000;

// The year columns inside Frame1, and the row captions on the window level with their rows.
constexpr int kSpalteLinks = 60, kSpaltenabstand = 960, kZellbreite = 915, kZellhoehe = 225;
// The captions reach to Frame2 (1275 rather than 1200 wide), so that "Nettoeinkommen" fits
// in the renderer's font.
constexpr int kBeschriftungLinks = 45, kBeschriftungBreite = 1275, kBeschriftungVersatz = 210;

// A row is named by a member pointer, so the table can be constant and shared; it is bound to a
// window only through this->*. The top is measured inside Frame1, and the caption's place on the
// window is derived from it.
struct Reihe {
  Hist::Zeile Hist::*zeile;
  int oben;
  const char* beschriftung;
};
// The order here is also the order of the copied table, through Zeilenfolge. These 16 rows, the
// line of years and the health rates fill the 18 strings of kHistZeilen exactly, so another row
// needs a larger buffer too.
constexpr Reihe kReihen[] = {
    {&Hist::BruttoE, 510, "Brutto"},         {&Hist::Inflat, 810, "Preisindex"},
    {&Hist::Lohnent, 1080, "Lohnindex"},     {&Hist::Steuern, 1380, "Lohnsteuer"},
    {&Hist::SoliBei, 1650, "Soli-Beitrag"},  {&Hist::KirchSteuer, 1920, "Kirchensteuer"},
    {&Hist::PauschAnz, 2190, "pausch. St."}, {&Hist::KrankBei, 2460, "KV-Beitrag"},
    {&Hist::RentBei, 2730, "RV-Beitrag"},    {&Hist::ArbeitslosBei, 3000, "AV-Beitrag"},
    {&Hist::PflegeBei, 3270, "PV-Beitrag"},  {&Hist::NettoE, 3540, "Nettoeinkommen"},
    {&Hist::Kigeld, 3810, "Kindergeld"},     {&Hist::ProzNettoE, 4080, "Nettoindex"},
    {&Hist::PersE, 4350, "Personalkosten"},  {&Hist::ProzPersE, 4620, "P-Kostenindex"},
};

// The colour bars: place in Frame1 and colour, the upper row first.
struct Balkenzeile {
  int links, oben, breite;
  pf::Colour farbe;
};
// Each bar starts at a column's left edge: 6780 is column 7 (60 + 7 * 960) and 13500 is column 14.
// A changed column distance must be carried over here by hand.
constexpr Balkenzeile kBalken[6] = {
    {60, 360, 6705, pf::kDarkGrey},     {6780, 360, 6705, pf::kRed},   {13500, 360, 1905, pf::kBlack},
    {60, 420, 6705, pf::kMediumYellow}, {6780, 420, 6705, pf::kGreen}, {13500, 420, 1905, pf::kRed},
};
// The bar rows are only 60 twips apart, so at 75 high they overlap by 15 and leave no gap.
constexpr int kBalkenhoehe = 75;

// Left edge of year column i inside Frame1. The last, i = 15, starts at 14460 and ends at 15375,
// within Frame1's width of 15500.
int Spalte(int i) { return kSpalteLinks + kSpaltenabstand * i; }

}  // namespace

// The state and the comparison arrays are kept as references and must outlive the window; the
// services are copied and the surroundings moved in.
Hist::Hist(const core::Rechenstand& rs, const comparisons::Variantenspalten& spalten, const pf::Services& dienste,
           HistUmfeld umfeld)
    : pf::Form("Hist"), rs_(rs), spalten_(spalten), dienste_(dienste), umfeld_(std::move(umfeld)) {
  using pf::Control;
  using pf::Label;
  const pf::Handler befehl = On(&pf::CommandButton::onClick, &Hist::Befehl1_Click);
  const pf::Handler leeren = On(&Control::onMouseMove, &Hist::Hinweis_leeren);
  const pf::Font fett = pf::BoldFont();

  // A row gives the control, its parent (null for the window itself), left, top, width and height,
  // the caption and the handlers. Both events of the bar lead to one handler, so the columns
  // follow in either case.
  std::vector<pf::ControlRow> tabelle{
      {&Frame2, nullptr, {1320, 35, 15705, 5505}, ""},
      {&Frame1, &Frame2, {60, 180, 15500, 4905}, "", {leeren}},
      {&HScroll1,
       &Frame2,
       {60, 5130, 15495, 285},
       nullptr,
       {On(&pf::ScrollBar::onChange, &Hist::HScroll1_Change), On(&pf::ScrollBar::onScroll, &Hist::HScroll1_Change)}},
  };
  // The years are placed apart from the other rows because Jahr has no caption cell and is not in
  // kReihen.
  for (int i = 0; i < kStatistikjahre; ++i) {
    tabelle.push_back({&Jahr(i), &Frame1, {Spalte(i), 120, kZellbreite, kZellhoehe}, "", {leeren}});
  }
  // The hints of a row's cells, by the row.
  const auto ereignisse = [&](Zeile Hist::*zeile) -> std::vector<pf::Handler> {
    if (zeile == &Hist::KrankBei) return {On(&Control::onMouseMove, &Hist::KrankBei_MouseMove)};
    if (zeile == &Hist::Inflat) return {On(&Control::onMouseMove, &Hist::Inflat_MouseMove)};
    if (zeile == &Hist::Lohnent) return {On(&Control::onMouseMove, &Hist::Lohnent_MouseMove)};
    if (zeile == &Hist::PersE) return {On(&Control::onMouseMove, &Hist::PersE_MouseMove)};
    if (zeile == &Hist::ProzNettoE) return {On(&Control::onMouseMove, &Hist::ProzNettoE_MouseMove)};
    // The gross row clears the hint on a click, not on a mouse movement.
    if (zeile == &Hist::BruttoE) return {On(&Label::onClick, &Hist::BruttoE_Click)};
    if (zeile == &Hist::Kigeld || zeile == &Hist::PauschAnz || zeile == &Hist::ProzPersE || zeile == &Hist::RentBei ||
        zeile == &Hist::Steuern) {
      return {leeren};
    }
    // The remaining rows, such as SoliBei and NettoE, get no handler of their own, so moving over
    // their cells does not set or clear the hint.
    return {};
  };
  for (const Reihe& r : kReihen) {
    Zeile& zeile = this->*r.zeile;
    for (int i = 0; i < kStatistikjahre; ++i) {
      tabelle.push_back({&zeile(i), &Frame1, {Spalte(i), r.oben, kZellbreite, kZellhoehe}, "", ereignisse(r.zeile)});
    }
    // The cell after the last year holds the caption. Its parent is the window, not Frame1, so it
    // stays readable while the years scroll; the offset of 210 stands in for the tops of both
    // frames (35 + 180) to within 5 twips.
    tabelle.push_back({&zeile(kStatistikjahre),
                       nullptr,
                       {kBeschriftungLinks, r.oben + kBeschriftungVersatz, kBeschriftungBreite, kZellhoehe},
                       r.beschriftung,
                       ereignisse(r.zeile)});
  }
  for (int i = 0; i < 6; ++i) {
    const Balkenzeile& b = kBalken[i];
    tabelle.push_back({&Balken(i), &Frame1, {b.links, b.oben, b.breite, kBalkenhoehe}, ""});
  }
  const std::vector<pf::ControlRow> unten{
      {&Redlabel, nullptr, {1320, 5610, 10515, 225}, "", {On(&Control::onMouseMove, &Hist::Redlabel_MouseMove)}},
      pf::WithFont({&StKlasse, nullptr, {1320, 5850, 2700, 210}, "Steuerklasse: "}, fett),
      pf::WithFont({&Bundland, nullptr, {1320, 6060, 2700, 210}, ""}, fett),
      pf::WithFont({&Label1, nullptr, {1320, 6300, 2700, 210}, ""}, fett),
      {&Kuchen,
       nullptr,
       {90, 300, 1125, 345},
       "Inflation",
       {On(&pf::CheckBox::onClick, &Hist::Kuchen_Click), On(&Control::onMouseMove, &Hist::Kuchen_MouseMove)}},
      {&Command1, nullptr, {60, 5160, 1185, 375}, "Standard", {On(&pf::CommandButton::onClick, &Hist::Command1_Click)}},
      pf::WithPicture({&Rech, nullptr, {420, 5910, 345, 375}, "", {On(&pf::ToolbarButton::onClick, &Hist::Rech_Click)}},
                      "accessories-calculator"),
      {&Befehl1(0), nullptr, {6450, 6270, 2300, 345}, "&Schließen", {befehl}},
      {&Befehl1(1), nullptr, {4080, 6270, 2300, 345}, "&Tabellentext kopieren", {befehl}},
      {&Befehl1(2), nullptr, {4080, 5880, 2300, 345}, "Fenster als &Grafik speichern", {befehl}},
      {&Befehl1(3), nullptr, {6450, 5880, 2300, 345}, "&Fensterbild kopieren", {befehl}},
      pf::Hidden({&Picture1, nullptr, {0, 0, 0, 0}, nullptr}),
  };
  // The lower controls join the same list, so that one Build call creates everything.
  tabelle.insert(tabelle.end(), unten.begin(), unten.end());
  HScroll1.orientation = pf::ScrollBar::Orientation::Horizontal;
  HScroll1.smallChange = 10;
  HScroll1.largeChange = 100;
  Build({{On(&Form::onLoad, &Hist::Form_Load), On(&Form::onResize, &Hist::Form_Resize),
          On(&Form::onMouseMove, &Hist::Form_MouseMove)},
         tabelle});

  SetCaption("Statistische Betrachtungen zur Einkommensentwicklung 1992 bis 2007");
  borderStyle = pf::BorderStyle::Sizable;
  width = kBreite;
  // The designed size agrees with the places above: 17235 less kFrameRand gives Frame2's 15705,
  // and less kScrollRand the bar's 15495.
  height = kHoehe;
  scaleWidth = kInnenBreite;
  scaleHeight = kInnenHoehe;

  const auto zelle = [](Label& l, pf::Alignment ausrichtung) {
    l.alignment = ausrichtung;
    l.backColour = pf::kLightGrey;
    l.wordWrap = false;
  };
  for (int i = 0; i < kStatistikjahre; ++i) {
    zelle(Jahr(i), pf::Alignment::Centre);
    Jahr(i).SetCaption(std::to_string(core::kErstesJahr + i));
  }
  // Zeilenfolge leaves out the years, which were set above. Amounts stand at the right, the
  // caption at the left.
  for (Zeile* zeile : Zeilenfolge()) {
    for (int i = 0; i < kStatistikjahre; ++i) zelle((*zeile)(i), pf::Alignment::Right);
    zelle((*zeile)(kStatistikjahre), pf::Alignment::Left);
  }
  for (int i = 0; i < 6; ++i) Balken(i).backColour = kBalken[i].farbe;
  Redlabel.foreColour = pf::kBlue;
  Label1.foreColour = pf::kDarkRed;
  for (Label* l : {&Redlabel, &StKlasse, &Bundland, &Label1}) l->transparent = true;
  Picture1.border = false;
  Picture1.autoRedraw = true;
}

// The pointers lead into this window and are valid only as long as it lives.
std::vector<Hist::Zeile*> Hist::Zeilenfolge() {
  std::vector<Zeile*> zeilen;
  for (const Reihe& r : kReihen) zeilen.push_back(&(this->*r.zeile));
  return zeilen;
}

}  // namespace tarvex::tables

namespace tarvex::tables {

// Only the width may change, between the narrowest columns and the designed width; the
// frame and the bar follow it.
void Hist::Form_Resize() {
  // A width of 1000 becomes 2350 and one of 20000 becomes 17235; the height goes back to 7275
  // whatever was asked for.
  const int breite = std::clamp(width, kMindestbreite, kBreite);
  if (breite != width || height != kHoehe) {
    Resize(breite, kHoehe);  // raises this handler again, which lays out
    return;
  }
  // At the narrowest width the frame is 820 and the bar 610 twips wide.
  const int frame = std::max(0, width - kFrameRand);
  HScroll1.Move(HScroll1.left, HScroll1.top, std::max(0, width - kScrollRand), HScroll1.height);
  Frame2.Move(Frame2.left, Frame2.top, frame, Frame2.height);
  // Narrowing can leave the columns starting beyond the frame's right edge. They are brought back
  // to 100 twips inside it before the range shrinks to the new width.
  if (HScroll1.value() > frame) HScroll1.SetValue(static_cast<int16_t>(frame - 100));
  HScroll1.SetRange(kScrollMin, static_cast<int16_t>(frame + kScrollUeberstand));
}

// Smaller values move the columns left and bring later years into view. At the lower end, -15000,
// the last column still ends at 375 and so remains partly visible.
void Hist::HScroll1_Change() { Frame1.Move(HScroll1.value(), Frame1.top, Frame1.width, Frame1.height); }

// "Standard": the designed width (at most the screen's), the columns at their start, centred.
void Hist::Command1_Click() {
  // The width comes first, since the bar's range and the centring depend on it. On a narrow screen
  // the window takes the screen's width, but Form_Resize still holds it to the minimum.
  Resize(std::min(kBreite, dienste_.screen.Screen().widthTwips), height);
  // 60 is also Frame1's designed left edge, so this shows 1992 at the start again.
  HScroll1.SetValue(kSpalteLinks);
  pf::Fenster_zentrieren(*this, dienste_.screen);
}

}  // namespace tarvex::tables
