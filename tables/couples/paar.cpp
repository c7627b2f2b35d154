/*
 * Lays out the couples' window and joins its controls to their handlers. The constructor collects
 * one table of control rows, top to bottom, from the two allowance frames through inputs and
 * result grid to the buttons, then sets the preset choices, and only then passes the table to
 * Build together with the form's own handlers. Colours, alignment and the accepted start texts of
 * the amount boxes follow on the built controls. The result cells are addressed by slot numbers
 * that do not run in screen order, so grid and numbering must change together.
 */
#include "tables/couples/paar.hpp"

#include <utility>
#include <vector>

#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

// Inner size in twips. The outer frames end at 60 + 9480 = 9540 and the buttons at 6870 + 375 =
// 7245, so both directions keep a small margin.
constexpr int kInnenBreite = 9600;
constexpr int kInnenHoehe = 7350;

// The result grid inside Frame3D1: three columns III/V, V/III, IV/IV, each a class digit
// and an amount; row 1 and row 2 one above the other, the Kindergeld rates on the left.
constexpr int kSpalteLinks = 3600;
// The third column starts at 3600 + 2 x 1920 = 7440 and its amount ends at 7440 + 300 + 1500 =
// 9240, inside the 9480 of Frame3D1.
constexpr int kSpaltenabstand = 1920;
// The class digit is 270 wide and has to fit in front of the amount, which starts at this offset.
constexpr int kBetragVersatz = 300;
constexpr int kBetragBreite = 1500;
constexpr int kZeilenhoehe = 255;
// The frame round a sum, beyond the sum's box on each side (its line is 45 twips wide).
constexpr int kRahmenAbstand = 90, kRahmenAbstandOben = 60;
// The sum stands 315 below the husband's line instead of 285, which makes room for the red frame:
// its top at 2550 - 60 = 2490 just meets the end of that line at 2235 + 255.
constexpr int kZeile1Frau = 1950, kZeile1Mann = 2235, kZeile1Summe = 2550;
// Same spacing as in row 1, with the Kindergeld line put in between: it ends at 3990 + 255 = 4245,
// where the frame of the sum begins (4305 - 60).
constexpr int kZeile2Frau = 3420, kZeile2Mann = 3705, kZeile2Kindergeld = 3990, kZeile2Summe = 4305;
constexpr int kZeilenbeschriftung = 2640;
// The input rows of the spouses inside Frame3D1.
constexpr int kEingabeFrau = 600, kEingabeMann = 930;
// Left edges of the input columns, shared by the headings and both spouses' boxes, so a shifted
// column moves as a whole; only the church heading starts 240 further left than its tick boxes.
constexpr int kBrutto = 1560, kKirche = 3360, kVWL = 3960, kZusatz = 5520;

// Left edge of result column c, 0 to 2: 3600, 5520 and 7440.
int Spalte(int c) { return kSpalteLinks + c * kSpaltenabstand; }

// The position is the index of the option button in Kind and KindM, so the texts must keep their
// order and count: index 3 is "1,5".
const char* const kAnzahlen[9] = {"keine", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4"};

// The rows of the result grid's second row show only with the Kindergeld comparison.
pf::ControlRow Sichtbar(pf::ControlRow zeile, bool sichtbar) { return sichtbar ? zeile : pf::Hidden(std::move(zeile)); }

}  // namespace

// The state is copied into rs, and the profile's insurance is derived from the state passed in,
// before a run can alter the copy. The order in the body matters: rows, preset choices, Build,
// then the properties that the rows do not carry.
paar::paar(const core::Rechenstand& stand, const pf::Services& dienste, Paarumfeld umfeld)
    : pf::Form("paar"),
      rs(stand),
      dienste_(dienste),
      umfeld_(std::move(umfeld)),
      profilVersicherung_(ProfilversicherungAus(stand)) {
  using pf::CheckBox;
  using pf::Control;
  using pf::Label;
  using pf::OptionButton;
  using pf::TextBox;
  const pf::Font ziffer{"Arial", 9.75, true};
  const pf::Font gross{"Arial", 14.25, true};
  // Handlers of an input amount box: only the change handler differs from box to box, while the
  // key filter and the mouse hint are common to them.
  const auto betragsfeld = [](void (paar::*aenderung)()) {
    return std::vector<pf::Handler>{On(&TextBox::onChange, aenderung), On(&TextBox::onKeyPress, &paar::Betrag_KeyPress),
                                    On(&Control::onMouseMove, &paar::Betragsfeld_MouseMove)};
  };

  // Each row gives the control, its parent (null for the window itself), left, top, width and
  // height relative to that parent, the text and the handlers. The frames stand before the rows
  // that name them as parent.
  std::vector<pf::ControlRow> tabelle{
      {&Kinderfreibetraegewahl,
       nullptr,
       {60, 60, 9480, 525},
       "Kinderfreibeträge der Ehefrau",
       {On(&Control::onMouseMove, &paar::Kinderfreibetraegewahl_MouseMove)}},
  };
  // Nine buttons at a step of 1030: the last one starts at 120 + 8 x 1030 = 8360 and ends at 9320,
  // inside the frame's 9480.
  for (int i = 0; i <= 8; ++i) {
    tabelle.push_back({&Kind(i),
                       &Kinderfreibetraegewahl,
                       {120 + i * 1030, 210, 960, 255},
                       kAnzahlen[i],
                       {On(&OptionButton::onClick, &paar::Kind_Click)}});
  }
  tabelle.push_back({&Frame3D2,
                     nullptr,
                     {60, 630, 9480, 525},
                     "Kinderfreibeträge des Ehemannes",
                     {On(&Control::onMouseMove, &paar::Frame3D2_MouseMove)}});
  // Same grid as the wife's buttons, so equal allowances stand one below the other.
  for (int i = 0; i <= 8; ++i) {
    tabelle.push_back({&KindM(i),
                       &Frame3D2,
                       {120 + i * 1030, 210, 960, 255},
                       kAnzahlen[i],
                       {On(&OptionButton::onClick, &paar::KindM_Click)}});
  }
  // Rows wrapped in Hidden start invisible: here the note on the Familienleistungsausgleich, the
  // church heading with its two tick boxes, and the Z table. They keep their places, so showing
  // one later moves nothing else.
  const std::vector<pf::ControlRow> eingaben{
      {&Bezeichnung22,
       nullptr,
       {60, 1200, 9480, 240},
       "Bitte geben Sie die Kinderfreibeträge ein, die der Partner hätte, wenn er in Steuerklasse 3 oder 4 wäre!!!!"},
      pf::Hidden({&Bezeichnung23,
                  nullptr,
                  {60, 1440, 9480, 600},
                  "Seit 1996 erfolgt der Familienleistungsausgleich entweder über das Kindergeld (die Regel) oder über "
                  "Kinderfreibeträge (bei hohen Einkommen). Der zweite Fall erfolgt im Rahmen der Veranlagung im "
                  "Folgejahr von "
                  "Amts wegen!"}),
      {&Frame3D1, nullptr, {60, 2070, 9480, 4710}, "", {On(&Control::onMouseMove, &paar::Form_MouseMove)}},
      {&Bezeichnung3, &Frame3D1, {kBrutto, 150, 1500, 420}, "Bruttolohn in "},
      pf::Hidden({&KirchZeig, &Frame3D1, {kKirche - 240, 150, 780, 420}, "Kirchen- steuer?"}),
      {&Bezeichnung12,
       &Frame3D1,
       {kVWL, 150, 1500, 420},
       "AG-Anteil an VL zus.",
       {On(&Control::onMouseMove, &paar::Bezeichnung12_MouseMove)}},
      {&Bezeichnung4,
       &Frame3D1,
       {kZusatz, 150, 1200, 420},
       "zus. Frei- beträge",
       {On(&Control::onMouseMove, &paar::Bezeichnung4_MouseMove)}},
      {&Check3D1, &Frame3D1, {120, kEingabeFrau + 15, 255, 255}, "", {On(&CheckBox::onClick, &paar::Check3D1_Click)}},
      {&Bezeichnung2, &Frame3D1, {420, kEingabeFrau + 30, 1080, 240}, "Ehefrau"},
      {&Frau, &Frame3D1, {kBrutto, kEingabeFrau, 1500, 285}, "0", betragsfeld(&paar::Frau_Change)},
      pf::Hidden({&Check3D3(0),
                  &Frame3D1,
                  {kKirche, kEingabeFrau + 15, 255, 255},
                  "",
                  {On(&CheckBox::onClick, &paar::Check3D3_Click)}}),
      {&FrauVWL, &Frame3D1, {kVWL, kEingabeFrau, 1500, 285}, "0", betragsfeld(&paar::FrauVWL_Change)},
      {&FrauZUS, &Frame3D1, {kZusatz, kEingabeFrau, 1200, 285}, "0", betragsfeld(&paar::FrauZUS_Change)},
      {&Check3D2, &Frame3D1, {120, kEingabeMann + 15, 255, 255}, "", {On(&CheckBox::onClick, &paar::Check3D2_Click)}},
      {&Bezeichnung1,
       &Frame3D1,
       {420, kEingabeMann + 30, 1080, 240},
       "Ehemann",
       {On(&Control::onMouseMove, &paar::Bezeichnung1_MouseMove)}},
      {&Mann, &Frame3D1, {kBrutto, kEingabeMann, 1500, 285}, "0", betragsfeld(&paar::Mann_Change)},
      pf::Hidden({&Check3D3(1),
                  &Frame3D1,
                  {kKirche, kEingabeMann + 15, 255, 255},
                  "",
                  {On(&CheckBox::onClick, &paar::Check3D3_Click)}}),
      {&MannVWL, &Frame3D1, {kVWL, kEingabeMann, 1500, 285}, "0", betragsfeld(&paar::MannVWL_Change)},
      {&MannZUS, &Frame3D1, {kZusatz, kEingabeMann, 1200, 285}, "0", betragsfeld(&paar::MannZUS_Change)},
      pf::Hidden({&TAB_Z,
                  &Frame3D1,
                  {6960, kEingabeFrau + 15, 1500, 255},
                  "Z-Tabelle",
                  {On(&CheckBox::onClick, &paar::TAB_Z_Click)}}),
      {&Bezeichnung14, &Frame3D1, {120, 1260, 2400, 240}, "x = besondere Tabelle"},
      pf::WithFont({&Bezeichnung15, &Frame3D1, {2700, 1215, 6600, 375}, ""}, gross),
      {&Bezeichnung11,
       &Frame3D1,
       {120, 1680, 9240, 240},
       "Monatliche Steuern in der Steuerklasse",
       {On(&Control::onMouseMove, &paar::Bezeichnung11_MouseMove)}},
  };
  tabelle.insert(tabelle.end(), eingaben.begin(), eingaben.end());

  // The result grid: per row the wife's line, the husband's line (and the Kindergeld in
  // row 2) and the sums; the class digits before the amounts.
  struct Zelle {
    // Null where a cell has no class digit, as in the Kindergeld line; text is then null too and
    // is not read.
    Label* ziffer;
    const char* text;
    // Slot in St. In row 1 the wife has 0 for class III, 1 for IV and 4 for V, the husband 2, 3
    // and 5; row 2 adds 6 to each. The Kindergeld has 12 to 14.
    int st;
  };
  // Appends one line of the grid at the height `oben`, column by column; `sichtbar` applies to the
  // digits and the amounts alike.
  const auto zeile = [&](int oben, std::array<Zelle, 3> zellen, bool sichtbar) {
    for (int c = 0; c < 3; ++c) {
      const Zelle& z = zellen[static_cast<size_t>(c)];
      if (z.ziffer)
        tabelle.push_back(Sichtbar(
            pf::WithFont({z.ziffer, &Frame3D1, {Spalte(c), oben, 270, kZeilenhoehe}, z.text}, ziffer), sichtbar));
      tabelle.push_back(
          Sichtbar({&St(z.st), &Frame3D1, {Spalte(c) + kBetragVersatz, oben, kBetragBreite, kZeilenhoehe}, "0,00 DM"},
                   sichtbar));
    }
  };
  // Appends three sums and their frames, starting at index `erste`: 0 for row 1, 3 for row 2.
  // Frame and sum share the index, so Figur2(i) surrounds Summe(i). The frames start hidden even
  // where the sums show. In the first column the frame runs from 3600 + 300 - 90 = 3810 over 1500
  // + 180 = 1680 twips.
  const auto summen = [&](int oben, int erste, bool sichtbar) {
    for (int c = 0; c < 3; ++c) {
      const int i = erste + c;
      // The red frame of the cheapest sum: its 3-pixel line keeps a gap to the amount, whose
      // currency sign ends at the right edge.
      tabelle.push_back(pf::Hidden({&Figur2(i),
                                    &Frame3D1,
                                    {Spalte(c) + kBetragVersatz - kRahmenAbstand, oben - kRahmenAbstandOben,
                                     kBetragBreite + 2 * kRahmenAbstand, kZeilenhoehe + 2 * kRahmenAbstandOben}}));
      tabelle.push_back(Sichtbar({&Summe(i),
                                  &Frame3D1,
                                  {Spalte(c) + kBetragVersatz, oben, kBetragBreite, kZeilenhoehe},
                                  "0,00 DM",
                                  {On(&Control::onMouseMove, &paar::Summe_MouseMove)}},
                                 sichtbar));
    }
  };
  // Read downwards with the husband's line, the columns pair the classes 3/5, 5/3 and 4/4. The
  // slots therefore come as 0, 4, 1 here and as 5, 2, 3 below.
  zeile(kZeile1Frau, {{{&Bezeichnung5(0), "3", 0}, {&Bezeichnung8(0), "5", 4}, {&Bezeichnung9(0), "4", 1}}}, true);
  zeile(kZeile1Mann, {{{&Bezeichnung7(0), "5", 5}, {&Bezeichnung6(0), "3", 2}, {&Bezeichnung10(0), "4", 3}}}, true);
  tabelle.push_back({&Bezeichnung13, &Frame3D1, {kZeilenbeschriftung, kZeile1Summe, 900, kZeilenhoehe}, "Summe:"});
  summen(kZeile1Summe, 0, true);
  // From here to the second sums every row starts hidden, headings included, since row 2 belongs
  // to the Kindergeld comparison alone.
  tabelle.push_back(pf::Hidden({&Bezeichnung16,
                                &Frame3D1,
                                {kZeilenbeschriftung, 2955, 6720, 420},
                                "Monatliche Steuern in der Steuerklasse  (Kindergeld statt Kinderfreibeträge)",
                                {On(&Control::onMouseMove, &paar::Bezeichnung16_MouseMove)}}));
  tabelle.push_back(
      pf::Hidden({&Bezeichnung19, &Frame3D1, {kZeilenbeschriftung, kZeile2Frau, 900, kZeilenhoehe}, "Ehefrau"}));
  // The slots of row 1 plus 6, in the same column order.
  zeile(kZeile2Frau, {{{&Bezeichnung5(1), "3", 6}, {&Bezeichnung8(1), "5", 10}, {&Bezeichnung9(1), "4", 7}}}, false);
  tabelle.push_back(
      pf::Hidden({&Bezeichnung18, &Frame3D1, {kZeilenbeschriftung, kZeile2Mann, 900, kZeilenhoehe}, "Ehemann"}));
  zeile(kZeile2Mann, {{{&Bezeichnung7(1), "5", 11}, {&Bezeichnung6(1), "3", 8}, {&Bezeichnung10(1), "4", 9}}}, false);
  tabelle.push_back(pf::Hidden(
      {&Bezeichnung20, &Frame3D1, {kZeilenbeschriftung, kZeile2Kindergeld, 900, kZeilenhoehe}, "Kindergeld"}));
  // The slots start with 14 in the first column, so 12 belongs to V/III and 13 to IV/IV.
  zeile(kZeile2Kindergeld, {{{nullptr, nullptr, 14}, {nullptr, nullptr, 12}, {nullptr, nullptr, 13}}}, false);
  tabelle.push_back(
      pf::Hidden({&Bezeichnung21, &Frame3D1, {kZeilenbeschriftung, kZeile2Summe, 900, kZeilenhoehe}, "Summe:"}));
  summen(kZeile2Summe, 3, false);

  // Index 0 is the heading, 1 to 4 are the lines of the four rates.
  const char* const kigeldTexte[5] = {"Die Höhe des monatlichen Kindergeldes beträgt:", " für das erste",
                                      " für das zweite", " für das dritte Kind", " für jedes weitere Kind"};
  tabelle.push_back({&Bezeichnung17(0), &Frame3D1, {120, kZeile1Frau, 2400, 420}, kigeldTexte[0]});
  // The lines start at 2175 + 225 = 2400, just under the heading, which ends at 1950 + 420 = 2370.
  for (int i = 1; i <= 4; ++i) {
    tabelle.push_back({&Bezeichnung17(i), &Frame3D1, {120, 2175 + i * 225, 2400, 225}, kigeldTexte[i]});
  }
  // The Kindergeld box gets no text from its row. The two church rates start hidden, although one
  // of them is already chosen below.
  const std::vector<pf::ControlRow> unten{
      {&Kigeld,
       &Frame3D1,
       {1320, kZeile2Kindergeld - 15, 1140, 285},
       nullptr,
       {On(&TextBox::onChange, &paar::Kigeld_Change), On(&TextBox::onKeyPress, &paar::Betrag_KeyPress),
        On(&Control::onMouseMove, &paar::Kigeld_MouseMove)}},
      {&SoliMit,
       nullptr,
       {120, 6900, 2500, 285},
       "Solibeitrag hinzurechnen",
       {On(&CheckBox::onClick, &paar::SoliMit_Click)}},
      {&KirchRech,
       nullptr,
       {2700, 6900, 2700, 285},
       "Kirchensteuer hinzurechnen",
       {On(&CheckBox::onClick, &paar::KirchRech_Click)}},
      pf::Hidden(
          {&Option3D1(0), nullptr, {5460, 6900, 660, 285}, "8%", {On(&OptionButton::onClick, &paar::Option3D1_Click)}}),
      pf::Hidden(
          {&Option3D1(1), nullptr, {6180, 6900, 660, 285}, "9%", {On(&OptionButton::onClick, &paar::Option3D1_Click)}}),
      {&Befehl2, nullptr, {6960, 6870, 1200, 375}, "&Drucken", {On(&pf::CommandButton::onClick, &paar::Befehl2_Click)}},
      {&Befehl1,
       nullptr,
       {8280, 6870, 1260, 375},
       "&Schließen",
       {On(&pf::CommandButton::onClick, &paar::Befehl1_Click), On(&Control::onMouseMove, &paar::Befehl1_MouseMove)}},
  };
  tabelle.insert(tabelle.end(), unten.begin(), unten.end());
  // The design's choices, set before the handlers are joined: 8 % and the Z table ticked.
  Kind.ForEach([this](OptionButton& o) { kindGruppe_.Add(o); });
  // A group of its own for each set of buttons: a choice for the husband must not clear the wife's
  // or the church rate.
  KindM.ForEach([this](OptionButton& o) { kindMGruppe_.Add(o); });
  Option3D1.ForEach([this](OptionButton& o) { satzGruppe_.Add(o); });
  Option3D1(0).SetValue(true);
  TAB_Z.SetValue(1);
  // Build works from the table as it stands now, so a row appended after this call would come too
  // late.
  Build({{On(&Form::onLoad, &paar::Form_Load), On(&Form::onUnload, &paar::Form_Unload),
          On(&Form::onMouseMove, &paar::Form_MouseMove)},
         tabelle});

  SetCaption("Steuerklassenwahl bei Eheleuten + Familienleistungsausgleich");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  Bezeichnung22.foreColour = pf::kWarning;
  Bezeichnung22.alignment = pf::Alignment::Centre;
  Bezeichnung15.foreColour = pf::kWarning;
  for (Label* l : {&Bezeichnung13, &Bezeichnung21}) l->alignment = pf::Alignment::Right;
  // The colour follows the class and not the spouse, in both rows: blue for 3, red for 5, green
  // for 4.
  for (int r = 0; r <= 1; ++r) {
    for (Label* l : {&Bezeichnung5(r), &Bezeichnung6(r)}) l->foreColour = pf::kBlue;
    for (Label* l : {&Bezeichnung7(r), &Bezeichnung8(r)}) l->foreColour = pf::kRed;
    for (Label* l : {&Bezeichnung9(r), &Bezeichnung10(r)}) l->foreColour = pf::kDarkGreen;
  }
  St.ForEach([](Label& l) { l.alignment = pf::Alignment::Right; });
  Summe.ForEach([](Label& l) { l.alignment = pf::Alignment::Right; });
  // Unfilled, so that the frame does not cover the sum inside it.
  Figur2.ForEach([](pf::Shape& s) {
    s.filled = false;
    s.borderColour = pf::kBestSum;
    s.borderWidth = 3;
  });
  // The seven boxes that hold an amount, including the Kindergeld. A new amount box belongs in
  // this list as well.
  for (TextBox* t : {&Frau, &Mann, &FrauVWL, &MannVWL, &FrauZUS, &MannZUS, &Kigeld}) {
    t->alignment = pf::Alignment::Right;
    pf::BeiFokusMarkieren(*t);
    // The start text counts as accepted, so that even the first refused change has a text to go
    // back to.
    angenommen_[t] = t->text();
  }
  // Escape acts like a click on this button.
  Befehl1.cancelButton = true;
}

}  // namespace tarvex::tables
