/*
 * Builds the hourly wage window: the constructor places every control in one table, binds its
 * handlers and sets the fixed look, and three accessors turn a column number into the control that
 * stands there. The columns are separate members rather than one array, so the constructor loops
 * over Zuschlagfeld, Prozentfeld and Freifeld and pairs each result with the entry of the same
 * index in a handler array. The handlers themselves, the computation and the button commands are
 * defined elsewhere in the class. The accessors and the handler arrays must therefore keep the
 * same column order, or a field would report its change for another column.
 */
#include "hourly/form4.hpp"

#include <utility>
#include <vector>

#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"

namespace tarvex::hourly {

namespace pf = tarvex::platform;

namespace {

// The inner size follows from the outermost controls: the buttons and totals end at 7590 on the
// right, leaving the same 120 as the left margin, and the lowest fixed part and the lowest buttons
// both end at 5055, 30 above the edge.
constexpr int kInnenBreite = 7710;
constexpr int kInnenHoehe = 5085;

// The grid: the hours, rate and amount columns on the left, the five surcharge columns on
// the right under their percentages; the rows below the heads, the fixed parts at the
// bottom left, the totals and the buttons at the bottom right.
constexpr int kFeldhoehe = 285;
constexpr int kZeilenOben = 720;
// Equal to the field height, so the rows touch without a gap; a taller field needs a larger step
// here, or the rows overlap.
constexpr int kZeilenabstand = 285;
constexpr int kSpalteLinks = 3240;
constexpr int kSpaltenabstand = 870;
// 75 less than the column step, which is the gap between two columns.
constexpr int kSpaltenbreite = 795;
constexpr int kTeileOben = 3510;
constexpr int kTeileabstand = 315;
// Left edge of the button block. Two buttons of 1950 with a gap of 90 give the second one its left
// edge at 5640 and the wide clipboard button its 3990.
constexpr int kRechtsLinks = 3600;

// Row 6, the last, starts at 720 + 6 * 285 = 2430 and ends at 2715, just above the tax-free boxes
// at 2775. An eighth row would run into them.
int Zeilenoben(int k) { return kZeilenOben + k * kZeilenabstand; }
// Column 4 starts at 3240 + 4 * 870 = 6720 and ends at 7515, inside the width of 7710.
int Spaltenlinks(int c) { return kSpalteLinks + c * kSpaltenabstand; }
// Part 4 starts at 3510 + 4 * 315 = 4770 and ends at 5055, inside the height of 5085.
int Teiloben(int j) { return kTeileOben + j * kTeileabstand; }

}  // namespace

// The calculation state is kept by reference and must outlive the window; the services are copied
// and the connection to the opener is moved in. The table below holds pointers to the controls,
// which are members and so already exist when this body runs.
Form4::Form4(core::Rechenstand& rs, const pf::Services& dienste, Form4Anschluss anschluss)
    : pf::Form("Form4"), rs_(rs), dienste_(dienste), anschluss_(std::move(anschluss)) {
  using pf::CheckBox;
  using pf::CommandButton;
  using pf::TextBox;
  const pf::Font gross{"Arial", 14.25};

  // One handler per column, index 0 to 4, in the order Prozentfeld returns the fields. The same
  // holds for the four arrays that follow, with Zuschlagfeld and Freifeld; the surcharge names
  // start without a digit, so Zul is column 0 and Zul4 column 4.
  const std::array<pf::Handler, kSpalten> prozentAenderung{
      On(&TextBox::onChange, &Form4::ZulWert1_Change), On(&TextBox::onChange, &Form4::Zulwert2_Change),
      On(&TextBox::onChange, &Form4::Zulwert3_Change), On(&TextBox::onChange, &Form4::Zulwert4_Change),
      On(&TextBox::onChange, &Form4::ZulWert5_Change)};
  const std::array<pf::Handler, kSpalten> prozentPruefung{
      On(&pf::Control::onValidate, &Form4::ZulWert1_Validate), On(&pf::Control::onValidate, &Form4::Zulwert2_Validate),
      On(&pf::Control::onValidate, &Form4::Zulwert3_Validate), On(&pf::Control::onValidate, &Form4::Zulwert4_Validate),
      On(&pf::Control::onValidate, &Form4::ZulWert5_Validate)};
  const std::array<pf::Handler, kSpalten> zuschlagAenderung{
      On(&TextBox::onChange, &Form4::Zul_Change), On(&TextBox::onChange, &Form4::Zul1_Change),
      On(&TextBox::onChange, &Form4::Zul2_Change), On(&TextBox::onChange, &Form4::Zul3_Change),
      On(&TextBox::onChange, &Form4::Zul4_Change)};
  const std::array<pf::Handler, kSpalten> zuschlagPruefung{
      On(&pf::Control::onValidate, &Form4::Zul_Validate), On(&pf::Control::onValidate, &Form4::Zul1_Validate),
      On(&pf::Control::onValidate, &Form4::Zul2_Validate), On(&pf::Control::onValidate, &Form4::Zul3_Validate),
      On(&pf::Control::onValidate, &Form4::Zul4_Validate)};
  const std::array<pf::Handler, kSpalten> zuschlagTaste{
      On(&TextBox::onKeyPress, &Form4::Zul_KeyPress), On(&TextBox::onKeyPress, &Form4::Zul1_KeyPress),
      On(&TextBox::onKeyPress, &Form4::Zul2_KeyPress), On(&TextBox::onKeyPress, &Form4::Zul3_KeyPress),
      On(&TextBox::onKeyPress, &Form4::Zul4_KeyPress)};
  const std::array<pf::Handler, kSpalten> freiKlick{
      On(&CheckBox::onClick, &Form4::Frei0_Click), On(&CheckBox::onClick, &Form4::Frei1_Click),
      On(&CheckBox::onClick, &Form4::Frei2_Click), On(&CheckBox::onClick, &Form4::Frei3_Click),
      On(&CheckBox::onClick, &Form4::Frei4_Click)};
  const char* const prozentVorgabe[kSpalten] = {"10", "25", "50", "100", "0"};
  // All five buttons share this handler; Befehl1_Click tells them apart by their index.
  const auto befehl = On(&CommandButton::onClick, &Form4::Befehl1_Click);

  // The table in tab order: the title, the percentages, the rows (hours, rate, surcharge
  // hours), the column boxes, the fixed parts (label, amount, box), the buttons.
  std::vector<pf::ControlRow> tabelle{
      {&Text5, nullptr, {120, 60, 3000, kFeldhoehe}},
      {&Bezeichnung6, nullptr, {kSpalteLinks, 120, 4350, 225}, "Davon Stunden mit Zuschlägen:"},
      {&Bezeichnung2, nullptr, {120, 435, 660, 225}, "Stunden"},
      {&Bezeichnung4, nullptr, {840, 435, 1020, 225}, "Stundenlohn"},
      {&Bezeichnung5, nullptr, {1920, 435, 1260, 225}, "Zuschläge in %"},
  };
  for (int c = 0; c < kSpalten; ++c) {
    // Percentages have no key filter, unlike the hours, rates and amounts: their text is dealt
    // with on change and on validation.
    tabelle.push_back({&Prozentfeld(c),
                       nullptr,
                       {Spaltenlinks(c), 390, kSpaltenbreite, kFeldhoehe},
                       prozentVorgabe[c],
                       {prozentAenderung[static_cast<size_t>(c)], prozentPruefung[static_cast<size_t>(c)]}});
  }
  for (int k = 0; k < kZeilen; ++k) {
    const int oben = Zeilenoben(k);
    tabelle.push_back({&Text1(k),
                       nullptr,
                       {120, oben, 660, kFeldhoehe},
                       "0",
                       {On(&TextBox::onChange, &Form4::Text1_Change), On(&TextBox::onKeyPress, &Form4::Text1_KeyPress),
                        On(&pf::Control::onValidate, &Form4::Text1_Validate)}});
    // No preset text, unlike the "0" of the hours: the default rates come from the start settings
    // through Vorgabelohn.
    tabelle.push_back({&Text2(k),
                       nullptr,
                       {840, oben, 840, kFeldhoehe},
                       nullptr,
                       {On(&TextBox::onChange, &Form4::Text2_Change), On(&TextBox::onKeyPress, &Form4::Text2_KeyPress),
                        On(&pf::Control::onMouseMove, &Form4::Text2_MouseMove)}});
    tabelle.push_back({&Bezeichnung1(k), nullptr, {1740, oben, 1380, kFeldhoehe}});
    for (int c = 0; c < kSpalten; ++c) {
      // The seven fields of a column share its handlers and are told apart by the row passed as
      // Index.
      tabelle.push_back({&Zuschlagfeld(c, k),
                         nullptr,
                         {Spaltenlinks(c), oben, kSpaltenbreite, kFeldhoehe},
                         "0",
                         {zuschlagAenderung[static_cast<size_t>(c)], zuschlagTaste[static_cast<size_t>(c)],
                          zuschlagPruefung[static_cast<size_t>(c)]}});
    }
  }
  // Bound to the label and to each of the five boxes, so the hint appears over either.
  const auto freiHinweis = On(&pf::Control::onMouseMove, &Form4::Frei_MouseMove);
  tabelle.push_back(
      {&Bezeichnung8, nullptr, {120, 2790, 3060, 225}, " Zuschläge bzw. Beträge steuerfrei:", {freiHinweis}});
  for (int c = 0; c < kSpalten; ++c) {
    // The offset of 270 centres the box under its column: 270 + 255 + 270 = 795.
    tabelle.push_back({&Freifeld(c),
                       nullptr,
                       {Spaltenlinks(c) + 270, 2775, 255, 255},
                       "",
                       {freiKlick[static_cast<size_t>(c)], freiHinweis}});
  }
  tabelle.push_back({&Bezeichnung9,
                     nullptr,
                     {120, 3090, 3360, 390},
                     "Geben Sie hier konstante Teile des Bruttoeinkommens ein (mit Benennung):"});
  for (int j = 0; j < kFestteile; ++j) {
    const int oben = Teiloben(j);
    tabelle.push_back({&Text4(j), nullptr, {120, oben, 1800, kFeldhoehe}});
    tabelle.push_back(
        {&Text3(j),
         nullptr,
         {1980, oben, 1080, kFeldhoehe},
         "0",
         {On(&TextBox::onChange, &Form4::Text3_Change), On(&TextBox::onKeyPress, &Form4::Text3_KeyPress)}});
    // Set 15 lower than the fields beside it, which centres a box of 255 in a field height of 285.
    tabelle.push_back(
        {&Zufrei(j), nullptr, {3120, oben + 15, 255, 255}, "", {On(&CheckBox::onClick, &Form4::Zufrei_Click)}});
  }
  // The index in Befehl1 selects the command, while the place in this list sets the tab order:
  // take-over is index 0 but is reached last.
  const std::vector<pf::ControlRow> unten{
      {&Bezeichnung10, nullptr, {3480, 3150, 1290, 300}, "Brutto:"},
      pf::WithFont({&Bezeichnung3, nullptr, {4800, 3090, 2790, 375}, nullptr}, gross),
      {&Bezeichnung11, nullptr, {3480, 3540, 1290, 300}, "davon steuerfrei:"},
      pf::WithFont({&Bezeichnung7, nullptr, {4800, 3480, 2790, 375}, nullptr}, gross),
      {&Befehl1(2), nullptr, {kRechtsLinks, 3945, 1950, 330}, "Schema &laden", {befehl}},
      {&Befehl1(3), nullptr, {5640, 3945, 1950, 330}, "Schema &speichern", {befehl}},
      {&Befehl1(4), nullptr, {kRechtsLinks, 4335, 3990, 330}, "&Zwischenablage", {befehl}},
      {&Befehl1(1), nullptr, {kRechtsLinks, 4725, 1950, 330}, "&Abbrechen", {befehl}},
      {&Befehl1(0), nullptr, {5640, 4725, 1950, 330}, "Ü&bernehmen", {befehl}},
  };
  // Must come before Build, which receives the finished table.
  tabelle.insert(tabelle.end(), unten.begin(), unten.end());
  Build({{On(&Form::onLoad, &Form4::Form_Load), On(&Form::onUnload, &Form4::Form_Unload),
          On(&Form::onMouseMove, &Form4::Form_MouseMove)},
         tabelle});

  SetCaption("Stundenlohnrechner");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // The title and the labels of the fixed parts hold free text; the other text boxes hold hours,
  // rates, percentages or amounts.
  Text5.holdsNumber = false;
  Text4.ForEach([](pf::TextBox& bezeichnung) { bezeichnung.holdsNumber = false; });
  for (pf::Label* blau : {&Bezeichnung5, &Bezeichnung6, &Bezeichnung9}) blau->foreColour = pf::kBlue;
  for (int c = 0; c < kSpalten; ++c) Prozentfeld(c).foreColour = pf::kBlue;
  Bezeichnung5.alignment = pf::Alignment::Right;
  Bezeichnung8.alignment = pf::Alignment::Right;
  Bezeichnung1.ForEach([](pf::Label& l) {
    l.alignment = pf::Alignment::Right;
    l.border = true;
  });
  for (pf::Label* summe : {&Bezeichnung3, &Bezeichnung7}) {
    summe->alignment = pf::Alignment::Right;
    summe->backColour = pf::kLightYellow;
  }
  Bezeichnung7.foreColour = pf::kRed;
  // The number fields select their whole text when they get the focus; labels and title do not.
  for (int k = 0; k < kZeilen; ++k) {
    pf::BeiFokusMarkieren(Text1(k));
    pf::BeiFokusMarkieren(Text2(k));
    for (int c = 0; c < kSpalten; ++c) pf::BeiFokusMarkieren(Zuschlagfeld(c, k));
  }
  for (int c = 0; c < kSpalten; ++c) pf::BeiFokusMarkieren(Prozentfeld(c));
  Text3.ForEach([](pf::TextBox& t) { pf::BeiFokusMarkieren(t); });
  // Escape cancels; Enter only ends the input of a field, so that a number typed into a row
  // never takes the table over by accident.
  Befehl1(1).cancelButton = true;
}

// Column 0 to 4, row 0 to 6. Any column outside 0 to 3 yields a field of Zul4, so a wrong column
// number raises no error here.
pf::TextBox& Form4::Zuschlagfeld(int spalte, int zeile) {
  switch (spalte) {
    case 0:
      return Zul(zeile);
    case 1:
      return Zul1(zeile);
    case 2:
      return Zul2(zeile);
    case 3:
      return Zul3(zeile);
    default:
      return Zul4(zeile);
  }
}

// A column outside 0 to 4 throws std::out_of_range from at(); a negative one does too, since the
// cast makes it a huge index. Freifeld behaves the same.
pf::TextBox& Form4::Prozentfeld(int spalte) {
  std::array<pf::TextBox*, kSpalten> felder{&ZulWert1, &Zulwert2, &Zulwert3, &Zulwert4, &ZulWert5};
  return *felder.at(static_cast<size_t>(spalte));
}

pf::CheckBox& Form4::Freifeld(int spalte) {
  std::array<pf::CheckBox*, kSpalten> felder{&Frei0, &Frei1, &Frei2, &Frei3, &Frei4};
  return *felder.at(static_cast<size_t>(spalte));
}

}  // namespace tarvex::hourly
