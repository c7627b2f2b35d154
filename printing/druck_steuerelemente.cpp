// The print dialog's controls.

#include "printing/druck.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

// Inner width in twips, as the rows of Build need it: the tab control starts at 120 and is 6240
// wide, the last button starts at 4920 and is 1440 wide. Both end at 6360, and 120 of margin gives
// 6480.
constexpr int kInnenBreite = 6480;
// Inner height, reckoned the same way: the tab control ends at 120 + 4440 = 4560, the buttons
// start at 4680 and end at 5055, and 120 of margin gives 5175. Moving the button row or changing
// the tab control's height means changing this too.
constexpr int kInnenHoehe = 5175;
// A page of the tab control below its row of tabs.
constexpr pf::Twips kSeite{45, 375, 6150, 4020};

}  // namespace

// Sets up the window but reads nothing from the state; Form_Load fills in the values when the
// window loads, so `lohn` is only kept by reference and must outlive the dialog. In Build's table
// a row gives the control, its container (nullptr for the form itself), the place within that
// container, the caption and the handlers; containers stand before what they hold. The number
// closing a row runs from 0 to 19 over the controls the user operates. Both margin bars bind one
// handler to change and scroll, so the millimetres shown follow a drag as well. Check1 has no
// handler: Uebernehmen reads it at the end.
Druck::Druck(mainwindow::Lohn& lohn) : pf::Form("Druck"), lohn_(lohn) {
  using pf::CommandButton;
  using pf::Control;
  using pf::OptionButton;
  using pf::ScrollBar;
  using pf::TextBox;
  // The tab control with its two pages above the row of buttons: page "Texte" with the
  // titles, the last line and the note; page "Gestaltung" with the report kind beside style
  // and size, the margins across the bottom.
  // clang-format off
  Build({{On(&Form::onLoad, &Druck::Form_Load), On(&Form::onActivate, &Druck::Form_Activate),
          On(&Form::onMouseMove, &Druck::Form_MouseMove)},
         {
             {&SSTab1,       nullptr,      {120, 120, 6240, 4440}},
             {&DruckTab(0),  &SSTab1,      kSeite},
             {&Frame3D2,     &DruckTab(0), {120, 120, 5910, 1320}, "Titel",
              {On(&Control::onMouseMove, &Druck::Frame3D2_MouseMove)}},
             {&Bezeichnung1, &Frame3D2,    {120, 345, 840, 255}, "1. Zeile"},
             {&Text1(0),     &Frame3D2,    {1020, 300, 4770, 315}, nullptr,
              {On(&TextBox::onChange, &Druck::Text1_Change), On(&TextBox::onKeyPress, &Druck::Text1_KeyPress),
               On(&Control::onGotFocus, &Druck::Text1_GotFocus)}, 0},
             {&Bezeichnung2, &Frame3D2,    {120, 795, 840, 255}, "2. Zeile"},
             {&Text1(1),     &Frame3D2,    {1020, 750, 4770, 315}, nullptr,
              {On(&TextBox::onChange, &Druck::Text1_Change), On(&TextBox::onKeyPress, &Druck::Text1_KeyPress),
               On(&Control::onGotFocus, &Druck::Text1_GotFocus)}, 1},
             {&Frame3D4,     &DruckTab(0), {120, 1560, 5910, 795}, "letzte Zeile"},
             {&Text2,        &Frame3D4,    {120, 330, 5670, 315}, nullptr,
              {On(&TextBox::onChange, &Druck::Text2_Change), On(&TextBox::onKeyPress, &Druck::Text2_KeyPress),
               On(&Control::onGotFocus, &Druck::Text2_GotFocus)}, 2},
             {&Bezeichnung3, &DruckTab(0), {120, 2520, 5910, 720},
              "Bitte überschreiben Sie diese Texte, falls erforderlich. Die Texte werden in der "
              "Einkommensprofildatei gespeichert."},
             {&DruckTab(1),  &SSTab1,      kSeite},
             {&Frame3D1,     &DruckTab(1), {120, 120, 3480, 1620}, "Layout",
              {On(&Control::onMouseMove, &Druck::Frame3D1_MouseMove)}},
             {&Report(0),    &Frame3D1,    {120, 300, 3240, 255}, "Report aller Ein- und Ausgabedaten",
              {On(&OptionButton::onClick, &Druck::Report_Click), On(&Control::onMouseMove, &Druck::Report_MouseMove)}, 3},
             {&Report(1),    &Frame3D1,    {120, 600, 3240, 255}, "Einkommensnachweis",
              {On(&OptionButton::onClick, &Druck::Report_Click), On(&Control::onMouseMove, &Druck::Report_MouseMove)}, 4},
             {&Report(2),    &Frame3D1,    {120, 900, 3240, 255}, "Personalkostenübersicht",
              {On(&OptionButton::onClick, &Druck::Report_Click), On(&Control::onMouseMove, &Druck::Report_MouseMove)}, 5},
             {&Check1,       &Frame3D1,    {120, 1260, 3240, 255}, "mit Euro", {}, 6},
             {&Frame3D3,     &DruckTab(1), {3720, 120, 2310, 660}, "Schriftstil"},
             {&Stil(0),      &Frame3D3,    {120, 300, 960, 255}, "fett",
              {On(&OptionButton::onClick, &Druck::Stil_Click), On(&Control::onMouseMove, &Druck::Stil_MouseMove)}, 7},
             {&Stil(1),      &Frame3D3,    {1140, 300, 1050, 255}, "mager",
              {On(&OptionButton::onClick, &Druck::Stil_Click), On(&Control::onMouseMove, &Druck::Stil_MouseMove)}, 8},
             {&Frame3D6,     &DruckTab(1), {3720, 840, 2310, 900}, "Schriftgröße"},
             {&SGO(0),       &Frame3D6,    {120, 300, 660, 255}, "8", {On(&OptionButton::onClick, &Druck::SGO_Click)}, 9},
             {&SGO(1),       &Frame3D6,    {810, 300, 660, 255}, "9", {On(&OptionButton::onClick, &Druck::SGO_Click)}, 10},
             {&SGO(2),       &Frame3D6,    {1500, 300, 660, 255}, "10", {On(&OptionButton::onClick, &Druck::SGO_Click)}, 11},
             {&SGO(3),       &Frame3D6,    {120, 570, 660, 255}, "11", {On(&OptionButton::onClick, &Druck::SGO_Click)}, 12},
             {&SGO(4),       &Frame3D6,    {810, 570, 660, 255}, "12", {On(&OptionButton::onClick, &Druck::SGO_Click)}, 13},
             {&Frame3D5,     &DruckTab(1), {120, 1860, 5910, 2040}, "Abstand vom Rand"},
             {&Bezeichnung4, &Frame3D5,    {120, 330, 600, 255}, "links"},
             {&HBildlauf1,   &Frame3D5,    {720, 300, 3930, 255}, nullptr,
              {On(&ScrollBar::onChange, &Druck::HBildlauf1_Change), On(&ScrollBar::onScroll, &Druck::HBildlauf1_Change)}, 14},
             {&LinkRand,     &Frame3D5,    {4770, 285, 1020, 285}},
             {&Bezeichnung5, &Frame3D5,    {120, 720, 600, 255}, "oben"},
             {&VBildlauf1,   &Frame3D5,    {720, 690, 255, 1200}, nullptr,
              {On(&ScrollBar::onChange, &Druck::VBildlauf1_Change), On(&ScrollBar::onScroll, &Druck::VBildlauf1_Change)}, 15},
             {&ObenRand,     &Frame3D5,    {1095, 1140, 1020, 285}},
             {&Bezeichnung6, &Frame3D5,    {2235, 690, 3555, 1200},
              "Bei je 0 mm liegt die linke obere Ecke am äußersten von Ihrem Drucker bedruckbaren Punkt. "
              "Dieser liegt immer in der A4-Fläche und ist nicht die linke obere Ecke des Papiers!"},
             {&Befehl1,      nullptr,      {120, 4680, 1440, 375}, "&Drucken",
              {On(&CommandButton::onClick, &Druck::Befehl1_Click), On(&Control::onMouseMove, &Druck::Befehl1_MouseMove)}, 16},
             {&Command1,     nullptr,      {1720, 4680, 1440, 375}, "&Vorschau",
              {On(&CommandButton::onClick, &Druck::Command1_Click)}, 17},
             {&Befehl2,      nullptr,      {3320, 4680, 1440, 375}, "Einstlg. &sichern",
              {On(&CommandButton::onClick, &Druck::Befehl2_Click), On(&Control::onMouseMove, &Druck::Befehl2_MouseMove)}, 18},
             {&Befehl3,      nullptr,      {4920, 4680, 1440, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &Druck::Befehl3_Click), On(&Control::onMouseMove, &Druck::Befehl3_MouseMove)}, 19},
         }});
  // clang-format on
  SetCaption("Drucken");
  // Without the box the four buttons are the dialog's own ways out. A window closed by other means
  // leaves `uebernommen_` false, and Druck_zeigen then puts the old settings back.
  controlBox = false;
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // Titles and last line are free text, which Uebernehmen stores as it was typed, so the fields
  // are marked as not numeric.
  Text1.ForEach([](pf::TextBox& titel) { titel.holdsNumber = false; });
  Text2.holdsNumber = false;

  // The order of the captions gives the page numbers used below: 0 is "Texte", 1 is "Gestaltung".
  // Both DruckTab frames fill the same rectangle kSeite, so they rely on the tab control to show
  // one page at a time.
  SSTab1.SetTabs({"Texte", "Gestaltung"});
  SSTab1.AddToPage(0, DruckTab(0));
  SSTab1.AddToPage(1, DruckTab(1));
  SSTab1.SetTab(1);  // the dialog opens on "Gestaltung"
  // Three separate groups, so that choosing a style or size leaves the report kind alone.
  // Form_Load only switches the wanted option on and never the others off; it relies on the group
  // for that.
  Report.ForEach([this](OptionButton& b) { reportGruppe_.Add(b); });
  Stil.ForEach([this](OptionButton& b) { stilGruppe_.Add(b); });
  // The position in the array carries the size: SGO_Click adds 8 to the index, so SGO(2),
  // captioned "10", stores 10. Captions, array bounds and the limits in Form_Load must change
  // together.
  SGO.ForEach([this](OptionButton& b) { groesseGruppe_.Add(b); });
  HBildlauf1.orientation = ScrollBar::Orientation::Horizontal;
  VBildlauf1.orientation = ScrollBar::Orientation::Vertical;
  // One unit of a bar is one millimetre of margin. An arrow click takes 25 to 26, a click in the
  // bar's track takes it to 35.
  for (ScrollBar* b : {&HBildlauf1, &VBildlauf1}) {
    b->smallChange = 1;
    b->largeChange = 10;
  }
  // The sunken panels only display the margins; their text comes from the bars' change handlers,
  // which Form_Load also calls directly.
  LinkRand.bevelOuter = pf::Panel::Bevel::Inset;
  ObenRand.bevelOuter = pf::Panel::Bevel::Inset;
  Bezeichnung6.wordWrap = true;
  // Enter acts as "&Drucken": it takes the settings over and leaves kDruckDrucken for the caller.
  Befehl1.defaultButton = true;
  // Esc runs Befehl3_Click, which restores the stored titles, kind and style and leaves
  // kDruckNichts.
  Befehl3.cancelButton = true;
}

}  // namespace tarvex::printing
