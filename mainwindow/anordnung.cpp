// The main window's controls as one table: every control with its container and place in
// twips of it, and what the design sets beyond its kind's defaults (caption, font, hidden);
// the three bands (toolbar, work area, status line), and inside the work area the tax-class,
// children and table frames at the top, the result column on the right with the one-off parts
// beside it, the allowance column in the middle (covered by the banknote or chart in the simple
// display), the clock, the gauges, the year buttons, the comment and the month. The rows run
// in registration order, which is the order the user tabs through the window. Below the table,
// the properties of each kind of control that the design sets.
#include <algorithm>
#include <array>
#include <vector>

#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::mainwindow {

namespace {

using pf::Alignment;

// The rows of the three bands and of the two separator lines repeat this width as a plain 9570, so
// a change here has to be carried into the table by hand. The toolbar's last button ends at 9150 +
// 360 = 9510, which leaves 60 twips to the edge.
constexpr int kInnenBreite = 9570;  // inner area of the window
// The height is the sum of the three bands in the table: 390 for the toolbar, 5835 for the work
// area and 405 for the status line make 6630. If one band grows, this number and the top of each
// band below it must move along.
constexpr int kInnenHoehe = 6630;
// The year buttons' type, the small type of the rate text and the ID, the large bold type of
// the constant-rate text and the digital clock.
const pf::Font kJahrSchrift{"Arial", 7.5};
// The rate text needs the small type because its row is only 195 high and squeezed in above the
// scroll bar: it runs from 2400 to 2595, and the bar starts at 2610.
const pf::Font kKleinSchrift{"Arial", 6.75};
// The third value makes the type bold. A control given one of these fonts in its row keeps it,
// because the loop after Gestalten fills in only fonts that are still the default.
const pf::Font kGrossSchrift{"Arial", 12, true};

// Gives a label its alignment, lets the background show through and holds the text on one line.
// All three properties are written on each call, so a label that should differ in one of them is
// either set by hand or changed after the call, as Bezeichnung4 is. A label with a background
// colour of its own must not pass through here, since a transparent one does not paint it.
void Beschriften(pf::Label& label, Alignment alignment = Alignment::Left) {
  label.alignment = alignment;
  label.transparent = true;
  label.wordWrap = false;
}

// A line from (x1, y1) to (x2, y2) within the rectangle its row gives.
void Strecke(pf::Line& line, int x1, int y1, int x2, int y2) {
  // The end points count from the same corner as the left and top of the row. The first clock hand
  // shows it: its row says left 650, top 300, height 350, and its call runs from (650, 650) up to
  // (650, 300). The row and the call therefore have to be changed together.
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
}

}  // namespace

// Builds the window in a fixed order. First come the properties of the form and the handler lists
// that several rows share, then Build takes the table and the menu lines, Gestalten sets what the
// rows do not carry, the loop fills in the default font, and the client size comes last. The font
// loop walks controls(), so it can only follow Build; a control added to the window later than
// that would not get its Arial here.
void Lohn::SteuerelementeAufbauen() {
  // The window: fixed single border, no maximise button; the renderer shows the icon.
  borderStyle = pf::BorderStyle::FixedSingle;
  // The places in the table are fixed numbers of twips and nothing in this function spreads them
  // over a larger area, so the layout counts on a window of one size.
  maxButton = false;
  icon = "tarvex";

  // The events every element of a control array joins; its handler takes the index first.
  const std::vector<pf::Handler> klasse{On(&pf::OptionButton::onClick, &Lohn::Steuerklasse_Click),
                                        On(&pf::OptionButton::onMouseMove, &Lohn::Steuerklasse_MouseMove)};
  // Both buttons of the table frame take this one list, so a handler added or removed here changes
  // the two together. It differs from the tax-class list above by the mouse-down event.
  const std::vector<pf::Handler> tabelle{On(&pf::OptionButton::onClick, &Lohn::VorPausch_Click),
                                         On(&pf::OptionButton::onMouseDown, &Lohn::VorPausch_MouseDown),
                                         On(&pf::OptionButton::onMouseMove, &Lohn::VorPausch_MouseMove)};
  // A toolbar button: number, left edge in the toolbar, picture (a standard icon name where
  // one fits, else our own drawing) and its hint in the status line; pressed or pointed at,
  // it runs its action or shows the hint.
  const std::vector<pf::Handler> knopfEreignisse{On(&pf::ToolbarButton::onClick, &Lohn::Button_Click),
                                                 On(&pf::ToolbarButton::onMouseMove, &Lohn::Button_MouseMove)};
  // The number is the index that Button_Click and Button_MouseMove receive, so it must stay with
  // its action; the place in the toolbar comes from the left edge alone. Number 10 stands first at
  // 30 and number 0 next at 390. Neighbours lie 360 apart, the width of a button, except for the
  // steps from 5070 to 5490 and from 6930 to 7350, where 60 more twips part the groups. The tab
  // order follows the rows, hence the numbers and not the places.
  const auto knopf = [this, &knopfEreignisse](int16_t i, int left, const char* bild, const char* hinweis) {
    // The hint is attached to the row first and the picture to the result. The nullptr is the
    // caption: a toolbar button has none, so its picture and hint must tell what it does. Top 45
    // and height 330 end at 375, inside the toolbar's 390.
    return pf::WithPicture(
        pf::WithHint({&Button(i), &picToolbar, {left, 45, 360, 330}, nullptr, knopfEreignisse}, hinweis), bild);
  };
  // Shared by the eight panels Einmal(0) to Einmal(7), so the payment and the amounts taken from
  // it react alike to a click; the handler tells them apart by the index.
  const std::vector<pf::Handler> einmal{On(&pf::Panel::onClick, &Lohn::Einmal_Click),
                                        On(&pf::Panel::onMouseMove, &Lohn::Einmal_MouseMove)};

  // clang-format off
  Build({{On(&pf::Form::onKeyDown, &Lohn::Form_KeyDown)},
         {
             pf::WithHint({&picToolbar,             nullptr,                 {0, 0, 9570, 390}, nullptr,
              {On(&pf::PictureBox::onDblClick, &Lohn::picToolbar_DblClick)}}, "Doppelklicken zum Abschalten der Symbolleiste"),
             {&Line1,                  &picToolbar,             {0, 0, 9570, 0}},
             knopf(0, 390, "document-new", "Erstellen eines neuen Einkommens-Profils"),
             knopf(1, 750, "document-open", "Öffnen eines vorhandenen Einkommens-Profils"),
             knopf(2, 1110, "document-save", "Speichern eines Einkommens-Profils"),
             knopf(3, 1830, "sozialversicherung", "Einstellungen der Sozialversicherungen"),
             knopf(4, 2190, "einmalzahlung", "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)"),
             knopf(5, 2550, "kirchensteuer", "Einstellung der Kirchensteuer"),
             knopf(6, 2910, "vermoegensbildung", "Einstellung der vermögenswirksamen Leistungen"),
             knopf(7, 8070, "steuerklassenwahl", "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?"),
             knopf(8, 4710, "stundenlohn", "Eingabe über Stundenlohnrechner"),
             knopf(9, 9150, "help-about", "Nutzungsbedingungen, Programm-Dateien"),
             knopf(10, 30, "application-exit", "Beenden des Programms!"),
             knopf(11, 8430, "netto_brutto",
                   "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen "
                   "(z. B. bei Nettolohnvereinbarung)"),
             knopf(12, 8790, "accessories-calculator", "Ruft den Taschenrechner des Systems auf"),
             knopf(13, 3630, "versorgung",
                   "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag"),
             knopf(14, 3270, "freibetrag", "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages"),
             knopf(15, 5490, "staffel", "Staffelberechnung Altersvorsorge: Darstellung der Ergebnisse für 3 Werte"),
             knopf(16, 7710, "statistik",
                   "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2007"),
             knopf(17, 1470, "document-print", "Alle Eingabedaten werden als Report gedruckt"),
             knopf(18, 5850, "vorher_nachher", "Vorher/Nachher-Berechnung zur Altersvorsorge"),
             knopf(19, 4350, "bav", "BAV, Weitere Be- und Abzüge, Kindergeld"),
             knopf(20, 3990, "geldwerter_vorteil", "geldwerter Vorteil, Kammerbeitrag, AG, Personalkosten usw."),
             knopf(21, 5070, "x-office-spreadsheet",
                   "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)"),
             knopf(22, 6570, "vergleich_brutto",
                   "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe"),
             knopf(23, 6210, "vergleich_netto",
                   "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe"),
             knopf(24, 7350, "lohnerhoehung", "Vergleich der Abgaben bei Lohnerhöhungen"),
             knopf(25, 6930, "laz_konto", "Vergleich mit Lebensarbeitszeitkonto (LAZ)"),
             {&Bild1,                  nullptr,                 {0, 390, 9570, 5835}, nullptr,
              {On(&pf::PictureBox::onMouseMove, &Lohn::Bild1_MouseMove)}},
             {&Linie1,                 &Bild1,                  {0, 0, 9570, 0}},
             {&Steuerklassenwahl,      &Bild1,                  {120, 60, 1455, 1155}, nullptr,
              {On(&pf::Frame::onMouseMove, &Lohn::Steuerklassenwahl_MouseMove),
               On(&pf::Frame::onDblClick, &Lohn::Steuerklassenwahl_DblClick)}},
             {&Steuerklasse(1),        &Steuerklassenwahl,      {120, 270, 405, 255}, nullptr, klasse},
             {&Steuerklasse(2),        &Steuerklassenwahl,      {120, 570, 405, 255}, nullptr, klasse},
             {&Steuerklasse(3),        &Steuerklassenwahl,      {120, 870, 405, 255}, nullptr, klasse},
             {&Steuerklasse(4),        &Steuerklassenwahl,      {780, 270, 405, 255}, nullptr, klasse},
             {&Steuerklasse(5),        &Steuerklassenwahl,      {570, 870, 405, 255}, nullptr, klasse},
             {&Steuerklasse(6),        &Steuerklassenwahl,      {1020, 870, 405, 255}, nullptr, klasse},
             {&Faktorverf,             &Steuerklassenwahl,      {780, 570, 555, 285}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::Faktorverf_Change),
               On(&pf::TextBox::onGotFocus, &Lohn::Faktorverf_GotFocus),
               On(&pf::TextBox::onKeyPress, &Lohn::Faktorverf_KeyPress),
               On(&pf::TextBox::onLostFocus, &Lohn::Faktorverf_LostFocus),
               On(&pf::TextBox::onValidate, &Lohn::Faktorverf_Validate)}},
             {&OhnSol,                 &Steuerklassenwahl,      {120, 870, 1215, 240}},
             pf::WithFont({&Anfangsfeld,            &Steuerklassenwahl,      {120, 330, 1215, 420}, nullptr,
              {On(&pf::Label::onClick, &Lohn::Anfangsfeld_Click)}}, kGrossSchrift),
             {&Kinderfreibetraegewahl, &Bild1,                  {1620, 60, 2715, 1155}, nullptr,
              {On(&pf::Frame::onClick, &Lohn::Kinderfreibetrag_anzeigen),
               On(&pf::Frame::onMouseMove, &Lohn::Kinderfreibetraegewahl_MouseMove)}},
             {&Kinder(0),              &Kinderfreibetraegewahl, {120, 270, 735, 255}},
             {&Kinder(1),              &Kinderfreibetraegewahl, {870, 270, 720, 255}},
             {&Kinder(2),              &Kinderfreibetraegewahl, {1605, 270, 450, 255}},
             {&Kinder(3),              &Kinderfreibetraegewahl, {2070, 270, 600, 255}},
             {&Kinder(4),              &Kinderfreibetraegewahl, {120, 570, 735, 255}},
             {&Kinder(5),              &Kinderfreibetraegewahl, {870, 570, 720, 255}},
             {&Kinder(6),              &Kinderfreibetraegewahl, {1605, 570, 450, 255}},
             {&Kinder(7),              &Kinderfreibetraegewahl, {2070, 570, 600, 255}},
             {&Kinder(8),              &Kinderfreibetraegewahl, {120, 870, 735, 255}},
             {&Kinder(9),              &Kinderfreibetraegewahl, {870, 870, 720, 255}},
             {&MehrKind,               &Kinderfreibetraegewahl, {1605, 855, 600, 285}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::MehrKind_Change),
               On(&pf::TextBox::onGotFocus, &Lohn::MehrKind_GotFocus),
               On(&pf::TextBox::onLostFocus, &Lohn::MehrKind_LostFocus),
               On(&pf::TextBox::onValidate, &Lohn::MehrKind_Validate)}},
             {&Sorge,                  &Bild1,                  {5850, 60, 3285, 375}},
             {&VorPausch(0),           &Sorge,                  {900, 120, 1140, 225}, nullptr, tabelle},
             {&VorPausch(1),           &Sorge,                  {2070, 120, 1140, 225}, nullptr, tabelle},
             {&EURO_Knopf,             &Bild1,                  {9150, 120, 390, 330}, "€"},
             {&Bezeichnung4,           &Bild1,                  {4350, 180, 1440, 390}, "Monatseinkommen (Brutto):"},
             // Wide enough for the largest payment the tab takes, "9999999,99 +", in the
             // room left of the gross beneath its label; the payment's taxes beside their
             // labels' words, wide enough for the taxes of that payment.
             {&Einmal(0),              &Bild1,                  {4920, 570, 1500, 225}, nullptr, einmal},
             {&Einmal(1),              &Bild1,                  {6180, 1208, 1095, 225}, nullptr, einmal},
             {&Einmal(2),              &Bild1,                  {6180, 1538, 1215, 225}, nullptr, einmal},
             {&Einmal(3),              &Bild1,                  {6180, 1868, 1215, 225}, nullptr, einmal},
             {&Einmal(4),              &Bild1,                  {6555, 2528, 840, 225}, nullptr, einmal},
             {&Einmal(5),              &Bild1,                  {6555, 2858, 840, 225}, nullptr, einmal},
             {&Einmal(6),              &Bild1,                  {6555, 3188, 840, 225}, nullptr, einmal},
             {&Einmal(7),              &Bild1,                  {6555, 3518, 840, 225}, nullptr, einmal},
             {&VL,                     &Bild1,                  {6630, 570, 615, 225}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::VL_Click), On(&pf::Panel::onMouseMove, &Lohn::VL_MouseMove)}},
             {&BruttoEinkommen,        &Bild1,                  {7290, 510, 1845, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::BruttoEinkommen_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::BruttoEinkommen_MouseMove)}},
             {&Bezeichnung36,          &Bild1,                  {4350, 885, 2880, 210},
              "zusätzlich geldwerter Vorteil:"},
             {&VorteilsGeld,           &Bild1,                  {7290, 840, 1845, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::VorteilsGeld_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::VorteilsGeld_MouseMove)}},
             {&Bezeichnung2,           &Bild1,                  {4350, 1215, 1800, 210}, "Lohnsteuer:"},
             {&Steuern,                &Bild1,                  {7290, 1170, 1845, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::Steuern_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::Steuern_MouseMove)}},
             {&Bezeichnung22,          &Bild1,                  {4350, 1545, 1800, 210}, "Solidaritätszuschlag:"},
             {&SoliBei,                &Bild1,                  {7410, 1500, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::SoliBei_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::SoliBei_MouseMove)}},
             {&Bezeichnung14,          &Bild1,                  {4350, 1875, 1800, 210}, "Kirchensteuer:"},
             {&KirchSteuer,            &Bild1,                  {7410, 1830, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::KirchSteuer_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::KirchSteuer_MouseMove)}},
             {&Bezeichnung38,          &Bild1,                  {4350, 2175, 2220, 195}, "Pauschalierte Steuern:"},
             {&PauschAnz,              &Bild1,                  {7410, 2160, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::PauschAnz_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::PauschAnz_MouseMove)}},
             {&Gleitshape,             &Bild1,                  {4410, 2510, 4730, 1320}},
             {&Bezeichnung7,           &Bild1,                  {4350, 2535, 795, 210}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung7_MouseMove)}},
             pf::WithFont({&SatzKrankK,             &Bild1,                  {5160, 2400, 780, 195}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::SatzKrankK_MouseMove)}}, kKleinSchrift),
             {&HBildlauf1,             &Bild1,                  {5160, 2610, 810, 180}, nullptr,
              {On(&pf::ScrollBar::onChange, &Lohn::HBildlauf1_Change),
               On(&pf::ScrollBar::onScroll, &Lohn::HBildlauf1_Scroll)}},
             {&KVPLUSCmb,              &Bild1,                  {5940, 2370, 615, 315}, nullptr,
              {On(&pf::ComboBox::onChange, &Lohn::KVPLUSCmb_Change),
               On(&pf::ComboBox::onClick, &Lohn::KVPLUSCmb_Click),
               On(&pf::ComboBox::onGotFocus, &Lohn::KVPLUSCmb_GotFocus),
               On(&pf::ComboBox::onValidate, &Lohn::KVPLUSCmb_Validate)}},
             {&KrankBei,               &Bild1,                  {7410, 2490, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::KrankBei_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::KrankBei_MouseMove)}},
             {&Bezeichnung8,           &Bild1,                  {4350, 2865, 2190, 210}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung8_MouseMove)}},
             {&RentBei,                &Bild1,                  {7410, 2820, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::RentBei_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::RentBei_MouseMove)}},
             {&Bezeichnung11,          &Bild1,                  {4350, 3195, 2190, 210}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung11_MouseMove)}},
             {&ArbeitslosBei,          &Bild1,                  {7410, 3150, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::ArbeitslosBei_MouseDown)}},
             {&Bezeichnung21,          &Bild1,                  {4350, 3525, 660, 210}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung21_MouseMove)}},
             {&PVP,                    &Bild1,                  {5010, 3510, 870, 240}, nullptr,
              {On(&pf::CheckBox::onClick, &Lohn::PVP_Click), On(&pf::CheckBox::onMouseMove, &Lohn::PVP_MouseMove)}},
             {&PflegeKinderCmb,        &Bild1,                  {5895, 3480, 600, 315}, nullptr,
              {On(&pf::ComboBox::onChange, &Lohn::PflegeKinderCmb_Change),
               On(&pf::ComboBox::onClick, &Lohn::PflegeKinderCmb_Click),
               On(&pf::ComboBox::onValidate, &Lohn::PflegeKinderCmb_Validate)}},
             {&PflegeBei,              &Bild1,                  {7410, 3480, 1725, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::PflegeBei_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::PflegeBei_MouseMove)}},
             {&Bezeichnung35,          &Bild1,                  {4350, 3855, 3030, 210},
              "Vermögenswirksame Leistungen:"},
             {&VermLeistu,             &Bild1,                  {7410, 3810, 1725, 300}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::VermLeistu_Click)}},
             {&Bezeichnung37,          &Bild1,                  {4350, 4215, 2910, 210}, "sonstige Be- und Abzüge:"},
             {&SonstigZuegli,          &Bild1,                  {7290, 4170, 1845, 300}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::SonstigZuegli_Click),
               On(&pf::Panel::onMouseDown, &Lohn::SonstigZuegli_MouseDown)}},
             {&Bezeichnung16,          &Bild1,                  {4350, 4545, 1260, 210}, nullptr,
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung16_MouseMove)}},
             {&Command1,               &Bild1,                  {5640, 4500, 1230, 300}, nullptr,
              {On(&pf::CommandButton::onMouseMove, &Lohn::Command1_MouseMove),
               On(&pf::CommandButton::onClick, &Lohn::Command1_Click)}},
             {&NettoE,                 &Bild1,                  {7290, 4500, 1845, 300}, nullptr,
              {On(&pf::Panel::onMouseDown, &Lohn::NettoE_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::NettoE_MouseMove)}},
             {&NettoP,                 &Bild1,                  {7290, 4500, 1845, 300}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::NettoP_Click),
               On(&pf::Panel::onMouseDown, &Lohn::NettoP_MouseDown),
               On(&pf::Panel::onMouseMove, &Lohn::NettoP_MouseMove)}},
             {&GeldEingabe,            &Bild1,                  {9210, 510, 255, 2790}, nullptr,
              {On(&pf::ScrollBar::onChange, &Lohn::GeldEingabe_Change),
               On(&pf::ScrollBar::onScroll, &Lohn::GeldEingabe_Scroll)}},
             {&Bezeichnung25,          &Bild1,                  {9180, 3315, 390, 195}},
             {&PfgEingabe,             &Bild1,                  {9210, 3525, 255, 1050}, nullptr,
              {On(&pf::ScrollBar::onChange, &Lohn::PfgEingabe_Change),
               On(&pf::ScrollBar::onScroll, &Lohn::PfgEingabe_Scroll)}},
             {&Bezeichnung24,          &Bild1,                  {9180, 4590, 390, 195}},
             {&Bezeichnung28,          &Bild1,                  {120, 1275, 2910, 195}},
             {&Kinderfreibetraege,     &Bild1,                  {3060, 1260, 1275, 225}, nullptr,
              {On(&pf::Panel::onMouseMove, &Lohn::Kinderfreibetraege_MouseMove)}},
             {&Bezeichnung5,           &Bild1,                  {120, 1515, 3030, 195}, "Vorsorgepauschale:"},
             {&Vorsorgepauschale,      &Bild1,                  {3180, 1500, 1155, 225}},
             {&Bezeichnung9,           &Bild1,                  {120, 1755, 3030, 195}, "Sonderausgaben-Pauschbetrag"},
             {&Sonderausgaben,         &Bild1,                  {3180, 1740, 1155, 225}},
             {&Bezeichnung10,          &Bild1,                  {120, 1995, 3030, 195},
              "\"Werbungskosten\"-Pauschbetrag"},
             {&Werbungskosten,         &Bild1,                  {3180, 1980, 1155, 225}},
             {&Bezeichnung12,          &Bild1,                  {120, 2235, 3030, 195}},
             {&Haushaltsfreibetrag,    &Bild1,                  {3180, 2220, 1155, 225}},
             {&Bezeichnung13,          &Bild1,                  {120, 2475, 3030, 195},
              "Versorgungs-, Altersentlastungs-FB"},
             {&AlterWert,              &Bild1,                  {3180, 2460, 1155, 225}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::AlterWert_Click)}},
             {&Bezeichnung15,          &Bild1,                  {120, 2715, 3030, 195}, "Grundfreibetrag"},
             {&Grundfreibetrag,        &Bild1,                  {3180, 2700, 1155, 225}},
             {&Bezeichnung34,          &Bild1,                  {120, 2955, 3030, 195},
              "weiterer eingetragener Freibetrag"},
             {&SonstFreiBetrag,        &Bild1,                  {3180, 2940, 1155, 225}, nullptr,
              {On(&pf::Panel::onClick, &Lohn::SonstFreiBetrag_Click),
               On(&pf::Panel::onMouseMove, &Lohn::SonstFreiBetrag_MouseMove)}},
             {&Bezeichnung17,          &Bild1,                  {120, 3225, 2910, 195}, "Summe der Freibeträge"},
             {&SummeFreibetraege,      &Bild1,                  {3060, 3210, 1275, 225}, nullptr,
              {On(&pf::Panel::onMouseMove, &Lohn::SummeFreibetraege_MouseMove)}},
             {&Bezeichnung6,           &Bild1,                  {120, 3510, 1650, 195}, "Lohnsteuer relativ:"},
             {&Prozent,                &Bild1,                  {1800, 3480, 1050, 255}, nullptr,
              {On(&pf::Panel::onMouseMove, &Lohn::Prozent_MouseMove)}},
             {&Bezeichnung3,           &Bild1,                  {120, 3750, 2745, 195}, "Grenzsteuersatz:",
              {On(&pf::Label::onMouseMove, &Lohn::Bezeichnung3_MouseMove)}},
             {&niftometer11,           &Bild1,                  {120, 3960, 2745, 255}, nullptr,
              {On(&pf::Panel::onMouseMove, &Lohn::niftometer11_MouseMove)}},
             {&Bezeichnung18,          &Bild1,                  {120, 4320, 2745, 195}, "Nach Abgaben verbleiben:"},
             {&niftometer22,           &Bild1,                  {120, 4530, 2745, 255}, nullptr,
              {On(&pf::Panel::onMouseMove, &Lohn::niftometer22_MouseMove)}},
             {&HG,                     &Bild1,                  {3030, 3690, 1300, 660}, nullptr,
              {On(&pf::PictureBox::onMouseMove, &Lohn::HG_MouseMove), On(&pf::PictureBox::onClick, &Lohn::HG_Click)}},
             {&LINIE(0),               &HG,                     {650, 300, 0, 350}},
             {&LINIE(1),               &HG,                     {650, 130, 0, 520}},
             {&LINIE(2),               &HG,                     {650, 90, 0, 560}},
             {&Bez29,                  &Bild1,                  {3030, 3480, 1300, 195}, "Uhrzeit"},
             pf::Hidden(pf::WithFont({&DigZeit,                &Bild1,                  {3030, 3840, 1305, 315}, nullptr,
              {On(&pf::Label::onClick, &Lohn::HG_Click)}}, kGrossSchrift)),
             {&Bezeichnung23,          &Bild1,                  {3030, 4365, 1300, 210}},
             {&Wota,                   &Bild1,                  {3000, 4575, 1335, 210}},
             {&Zeit,                   nullptr,                 {0, 0, 0, 0}, nullptr,
              {On(&pf::Timer::onTimer, &Lohn::Zeit_Timer)}},
             pf::Hidden({&Abdeckung,              &Bild1,                  {120, 1260, 4215, 3570},
              nullptr}),
             {&Picture2,               &Abdeckung,              {60, 180, 4095, 3330}},
             {&RMChartX1,              &Picture2,               {30, 480, 4035, 1725}, nullptr,
              {On(&pf::Control::onMouseMove, &Lohn::RMChartX1_MouseMove)}},
             pf::Hidden({&Check1,                 &Picture2,               {3450, 2250, 555, 240}, "%",
              {On(&pf::CheckBox::onClick, &Lohn::Check1_Click)}}),
             {&Label1,                 &Picture2,               {240, 2850, 1800, 210}, "Auf Euro und Cent..."},
             {&Bezeichnung33,          &Bild1,                  {3000, 4875, 420, 210}, "Text:"},
             {&Gleittext,              &Bild1,                  {4350, 4875, 2490, 210}, nullptr,
              {On(&pf::Label::onMouseDown, &Lohn::Gleittext_MouseDown),
               On(&pf::Label::onMouseMove, &Lohn::Gleittext_MouseMove)}},
             pf::WithFont({&ID,                     &Bild1,                  {3450, 4875, 465, 195}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::ID_Change),
               On(&pf::TextBox::onMouseMove, &Lohn::ID_MouseMove)}}, kKleinSchrift),
             {&Bezeichnung27,          &Bild1,                  {6840, 4860, 2295, 195},
              "(bei Abgaben nicht enthalten)"},
             pf::WithFont({&Kommentar,              &Bild1,                  {3000, 5100, 5595, 705}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::Kommentar_Change),
               On(&pf::TextBox::onKeyPress, &Lohn::Kommentar_KeyPress),
               On(&pf::TextBox::onMouseMove, &Lohn::Kommentar_MouseMove)}}, pf::Font{"Courier New", 9.75}),
             {&Bezeichnung19,          &Bild1,                  {8640, 5060, 855, 195}, "Monat"},
             {&Monatsgeber,            &Bild1,                  {8640, 5260, 855, 240}},
             {&Monat,                  &Bild1,                  {8640, 5520, 855, 255}},
             // In the year buttons' face: in the larger one the caption reached the button
             // "92" on a desktop whose hinted font runs wider than the layout's.
             pf::WithFont({&Kindgeldwahl,           &Bild1,                  {120, 4860, 1065, 210}, nullptr,
              {On(&pf::CheckBox::onMouseMove, &Lohn::Kindgeldwahl_MouseMove)}}, kJahrSchrift),
             {&ZTAB,                   &Bild1,                  {120, 5100, 1065, 210}},
             pf::WithFont({&Option3D1(0),           &Bild1,                  {1215, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(1),           &Bild1,                  {1436, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(2),           &Bild1,                  {1657, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(3),           &Bild1,                  {1878, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(4),           &Bild1,                  {2099, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(5),           &Bild1,                  {2320, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(6),           &Bild1,                  {2541, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(7),           &Bild1,                  {2762, 4845, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(8),           &Bild1,                  {1215, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(9),           &Bild1,                  {1436, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(10),          &Bild1,                  {1657, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(11),          &Bild1,                  {1878, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(12),          &Bild1,                  {2099, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(13),          &Bild1,                  {2320, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(14),          &Bild1,                  {2541, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(15),          &Bild1,                  {2762, 5100, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(16),          &Bild1,                  {1215, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(17),          &Bild1,                  {1436, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(18),          &Bild1,                  {1657, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(19),          &Bild1,                  {1878, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(20),          &Bild1,                  {2099, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(21),          &Bild1,                  {2320, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(22),          &Bild1,                  {2541, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(23),          &Bild1,                  {2762, 5340, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(24),          &Bild1,                  {1215, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(25),          &Bild1,                  {1436, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(26),          &Bild1,                  {1657, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(27),          &Bild1,                  {1878, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(28),          &Bild1,                  {2099, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(29),          &Bild1,                  {2320, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(30),          &Bild1,                  {2541, 5565, 215, 225}, nullptr}, kJahrSchrift),
             pf::WithFont({&Option3D1(31),          &Bild1,                  {2762, 5565, 215, 225}, nullptr}, kJahrSchrift),
             {&Anzeige1,               &Bild1,                  {30, 5340, 480, 480}, nullptr,
              {On(&pf::Image::onClick, &Lohn::Anzeige1_Click)}},
             pf::WithFont({&Bezeichnung26,          &Bild1,                  {570, 5580, 630, 225},
              nullptr}, pf::Font{"Arial", 9, true}),
             pf::Hidden({&Picture1,               &Bild1,                  {120, 1260, 2565, 2940},
              nullptr}),
             pf::Hidden({&Image2,                 &Bild1,                  {120, 1260, 480, 480},
              nullptr}),
             {&SteuernDDE,             &Bild1,                  {120, 1260, 600, 285}},
             {&DDESoli,                &Bild1,                  {120, 1560, 600, 285}},
             {&DDEKi,                  &Bild1,                  {120, 1860, 600, 285}},
             {&DDE,                    &Bild1,                  {120, 2160, 600, 285}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::DDE_Change), On(&pf::TextBox::onValidate, &Lohn::DDE_Validate)}},
             {&DDEStK,                 &Bild1,                  {120, 2460, 600, 285}, nullptr,
              {On(&pf::TextBox::onChange, &Lohn::DDEStK_Change),
               On(&pf::TextBox::onValidate, &Lohn::DDEStK_Validate)}},
             pf::WithHint({&lblStatus,              nullptr,                 {0, 6225, 9570, 405}, nullptr,
              {On(&pf::Panel::onDblClick, &Lohn::lblStatus_DblClick)}}, "Doppelklicken zum Abschalten der Erläuterungszeile"),
         },
         Menuezeilen()});
  // clang-format on
  Gestalten();

  // Every control shows its text in Arial unless it names its own font: its widths are
  // known, so every caption is laid out to fit.
  for (pf::Control* c : controls()) {
    // A font still equal to a default-constructed one counts as not named. Rows wrapped in
    // WithFont differ from it and are skipped, so the small, the bold and the Courier type survive
    // this loop. It must run after Build, when the rows have brought their fonts and controls() is
    // filled.
    if (c->font == pf::Font{}) c->font = {"Arial", 8.25};
  }

  // The inner area; the menus are registered already, so the outer size counts the menu bar.
  SetClientSize(kInnenBreite, kInnenHoehe);
}

// Sets the look of the controls that the table has placed, in the table's rough order from the
// bands down to the year buttons. It moves nothing and writes no caption; it does load three
// pictures and start values such as the clock hands and the timer interval. Controls of the same
// look are handled through lists of pointers, so a new one is added to its list. Within a block
// the order matters where a helper writes a property that is then changed again.
void Lohn::Gestalten() {
  // ---- The three bands
  picToolbar.align = pf::PictureBox::Align::Top;
  // The bands touch without a gap: the toolbar ends at 390, where the work area begins, and that
  // ends at 390 + 5835 = 6225, where the status line begins. The upper two have no border and are
  // set off by the thin lines drawn further down.
  picToolbar.border = false;
  // The toolbar and the work area are both aligned to the top, and the toolbar comes first in the
  // table, which matches their tops of 0 and 390. The status line gets no such setting here and
  // rests on its row.
  Bild1.align = pf::PictureBox::Align::Top;
  Bild1.border = false;
  Bild1.autoRedraw = true;
  // The hints shown in this line differ a lot in length, from a few words to a full sentence.
  // Aligned left, they all begin at the same spot, so the eye does not have to search when the
  // pointer moves from button to button.
  lblStatus.alignment = Alignment::Left;
  lblStatus.bevelOuter = pf::Panel::Bevel::Inset;
  // Both ends have y = 0, so each line is level and runs along the upper edge of its container.
  // Line1 belongs to the toolbar and Linie1 to the work area; as children they appear and vanish
  // with their band, and the work area keeps its upper edge when the toolbar is switched off.
  Strecke(Line1, 0, 0, kInnenBreite, 0);
  Strecke(Linie1, 0, 0, kInnenBreite, 0);
  Line1.borderColour = pf::kGrey;
  Linie1.borderColour = pf::kGrey;

  // ---- Tax-class frame: the constant-rate mode shows its text in place of the options.
  Anfangsfeld.alignment = Alignment::Centre;
  // This label is not passed to Beschriften, which would turn word wrap off; here wrapping stays
  // as its kind has it, in a row 420 high. The label covers 120 to 1335 across and 330 to 750
  // down, and so lies over the tax-class options 1, 2 and 4 and the upper part of Faktorverf. It
  // can be read only while those are out of sight.
  Anfangsfeld.transparent = true;
  Anfangsfeld.foreColour = pf::kRed;
  EURO_Knopf.picture = "euro";

  // ---- Result column: the panels right-aligned, the labels on one line
  for (pf::Panel* p : {&BruttoEinkommen, &VorteilsGeld, &Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei,
                       &RentBei, &ArbeitslosBei, &PflegeBei, &VermLeistu, &SonstigZuegli, &NettoE, &NettoP, &VL}) {
    // The result panels have different left edges but one right edge: 7290 + 1845 and 7410 + 1725
    // are both 9135. Aligned right, their amounts stand in one column with the last digits below
    // each other. VL is the exception in the list; it ends at 6630 + 615 = 7245, just left of the
    // gross. NettoE and NettoP have the same rectangle, so they need the same look to replace each
    // other without a jump.
    p->alignment = Alignment::Right;
  }
  // The panel is taken by reference, since a copy would lose the setting. Aligned right, each
  // amount ends close to the result it belongs to: Einmal(1) ends at 6180 + 1095 = 7275 and
  // Steuern begins at 7290, Einmal(2) ends at 7395 and SoliBei begins at 7410.
  Einmal.ForEach([](pf::Panel& p) { p.alignment = Alignment::Right; });
  // These labels bring their captions in their rows and need nothing but the common look.
  // Bezeichnung4 also has its caption there but is kept out of this list, because it is the one
  // label of the column that wraps.
  for (pf::Label* l : {&Bezeichnung36, &Bezeichnung2, &Bezeichnung22, &Bezeichnung14, &Bezeichnung35, &Bezeichnung37,
                       &Bezeichnung38}) {
    Beschriften(*l);
  }
  // The computation's labels keep their captions; only their look is set here.
  for (pf::Label* l : {&Bezeichnung8, &Bezeichnung11, &Bezeichnung7, &Bezeichnung21, &Bezeichnung16}) {
    // The five labels have no caption in their rows. Only two properties are written, so in
    // contrast to the list above their alignment stays as their kind has it.
    l->transparent = true;
    l->wordWrap = false;
  }
  // The gross line's label stands in two lines above the one-off payment and the employer's
  // share, left of the table frame and below its caption, so the two never read as one line.
  Beschriften(Bezeichnung4);
  // This has to follow the call, because Beschriften has just switched wrapping off. The row is
  // 1440 wide and 390 high, where the one-line labels of this column have 195 or 210, so
  // "Monatseinkommen (Brutto):" finds room for its second line.
  Bezeichnung4.wordWrap = true;

  // Health line: the rate text in small type, the rate scroll bar below it (to 2014) or the
  // extra-rate box beside it (from 2015).
  SatzKrankK.transparent = true;
  // A wrapped rate text would need a second line, and there is no space for it: the row ends at
  // 2595 and the scroll bar below begins at 2610. To the right it ends at 5160 + 780 = 5940,
  // exactly where the extra-rate box starts.
  SatzKrankK.wordWrap = false;
  // The bar and the extra-rate box are alternatives and share a little ground: the bar reaches
  // 5160 + 810 = 5970 across, the box begins at 5940, and both cover the heights from 2610 to
  // 2685. Showing the two at once would let them overlap by 30 twips.
  HBildlauf1.orientation = pf::ScrollBar::Orientation::Horizontal;

  // Background of the low-wage lines.
  Gleitshape.border = false;

  // ---- Gross scroll bars at the right edge with their units
  GeldEingabe.orientation = pf::ScrollBar::Orientation::Vertical;
  // The two bars stand in one column at 9210, the long one from 510 to 3300 and the short one from
  // 3525 to 4575. The space between them is taken by the first unit label.
  PfgEingabe.orientation = pf::ScrollBar::Orientation::Vertical;
  // The numbers run against the order on the screen: Bezeichnung25 at 3315 belongs to GeldEingabe
  // above it, and Bezeichnung24 at 4590 to PfgEingabe. Their texts are not in the table, so
  // swapping the two names would not be noticed here.
  for (pf::Label* l : {&Bezeichnung24, &Bezeichnung25}) {
    l->alignment = Alignment::Centre;
    l->transparent = true;
    l->wordWrap = false;
  }

  // ---- Middle column: allowances right-aligned, their labels on one line
  for (pf::Panel* p : {&Kinderfreibetraege, &Vorsorgepauschale, &Sonderausgaben, &Werbungskosten, &Haushaltsfreibetrag,
                       &AlterWert, &Grundfreibetrag, &SonstFreiBetrag, &SummeFreibetraege}) {
    // As in the result column, the right edge is shared although the widths differ: 3060 + 1275
    // and 3180 + 1155 both give 4335. The first and the last panel, Kinderfreibetraege and
    // SummeFreibetraege, are the wider ones. The labels of the result column begin 15 twips
    // further right, at 4350, so there is no room to widen a panel on that side.
    p->alignment = Alignment::Right;
  }
  for (pf::Label* l :
       {&Bezeichnung5, &Bezeichnung9, &Bezeichnung10, &Bezeichnung13, &Bezeichnung15, &Bezeichnung34, &Bezeichnung17}) {
    // One line each is a must here, as the labels lie 240 apart or little more and are 195 high.
    // They also end only 30 twips before their panel: 120 + 3030 = 3150 against 3180, and for the
    // sum 3030 against 3060. A longer caption would be cut off and not pushed down.
    Beschriften(*l);
  }
  for (pf::Label* l : {&Bezeichnung28, &Bezeichnung12}) {
    // These two carry no caption in the table, unlike the seven above, and their alignment is left
    // alone for that reason.
    l->transparent = true;
    l->wordWrap = false;
  }

  // ---- Tax rates and gauges below the allowances
  Beschriften(Bezeichnung6);
  // The caption in the row is the short "Lohnsteuer relativ:"; the tag holds the exact meaning, an
  // average rate. With 500 of tax on an income of 2500 that would be 20 %. The rate on the next
  // euro is a different figure and has its own line below, "Grenzsteuersatz:".
  Bezeichnung6.tag = "Durchschnittssteuersatz (Lohnsteuer/Einkommen)";
  Prozent.alignment = Alignment::Right;
  Beschriften(Bezeichnung3);
  Beschriften(Bezeichnung18);
  // Both gauges are plain panels turned into bars by the flood setting, and the sunken bevel
  // frames the bar. They have the same size, 2745 by 255, so their fill lengths can be compared
  // directly: the upper one belongs to "Grenzsteuersatz:", the lower one to "Nach Abgaben
  // verbleiben:".
  for (pf::Panel* gauge : {&niftometer11, &niftometer22}) {
    gauge->flood = true;
    gauge->bevelOuter = pf::Panel::Bevel::Inset;
  }
  // Only the lower gauge is told to print its percentage in the bar. The upper one keeps its
  // kind's setting, so a change to the loop above must not carry this flag along.
  niftometer22.floodShowPercent = true;

  // ---- Clock: the dial with its three hands from the centre, the digital clock in its
  // place when switched, the date and the weekday below
  HG.border = false;
  HG.autoRedraw = true;
  HG.foreColour = pf::kBlack;
  // The common foot of the hands, used for x and y alike. 650 is half the dial's width of 1300 and
  // lies 10 twips above its lower edge at 660, so the upright hands rise from the middle of the
  // bottom. If the dial's row changes its size, this number has to follow.
  constexpr int kMitte = 650;
  // The lengths fit the rows of the three lines: 650 - 350 = 300, 650 - 520 = 130 and 650 - 560 =
  // 90 are their tops. The longest hand leaves 90 twips free above it. The widths below run the
  // other way, so the shortest hand is the thickest. Both arrays have one entry for each LINIE
  // element.
  constexpr std::array<int, 3> kZeigerLaenge{350, 520, 560};
  constexpr std::array<int16_t, 3> kZeigerBreite{5, 2, 1};
  // The bound, the two arrays and the LINIE rows of the table must agree on three hands. A fourth
  // needs an entry in each of them, or the array index would run past the end.
  for (int i = 0; i <= 2; ++i) {
    // The first point is the foot in the middle and the second one the tip. With the same x for
    // both, all hands point straight up until they are set to a time, and they lie on top of each
    // other.
    Strecke(LINIE(i), kMitte, kMitte, kMitte, kMitte - kZeigerLaenge[static_cast<size_t>(i)]);
    LINIE(i).borderWidth = kZeigerBreite[static_cast<size_t>(i)];
    // Index 2 is the longest and thinnest hand; the colour sets it off from the two black ones it
    // crosses.
    LINIE(i).borderColour = i == 2 ? pf::kRed : pf::kBlack;
  }
  // Bez29 above the dial and Bezeichnung23 below it have the dial's own left edge and width, 3030
  // and 1300. Centred text therefore stands over the middle of the dial, at 3680, however long it
  // is.
  Beschriften(Bez29, Alignment::Centre);
  // Set by hand and not by Beschriften, because that would make the label transparent and the
  // yellow ground would not be painted. The digital clock lies inside the dial's area, from 3840
  // to 4155 within 3690 to 4350, so only one of the two should be visible. Its row starts it
  // hidden, and a click on either calls HG_Click.
  DigZeit.backColour = pf::kMediumYellow;
  DigZeit.border = true;
  DigZeit.alignment = Alignment::Centre;
  DigZeit.wordWrap = false;
  Beschriften(Bezeichnung23, Alignment::Centre);
  Bezeichnung23.foreColour = pf::kDarkRed;
  Beschriften(Wota, Alignment::Centre);
  Wota.foreColour = pf::kBlue;
  // Each tick runs Zeit_Timer, which the row of the timer binds. The row gives it no container and
  // an empty rectangle, since a timer has nothing to show.
  Zeit.SetInterval(1000);

  // ---- Cover of the middle column: the banknote, and the pie chart on it (the extended
  // display is the design state, so the cover is hidden)
  Picture2.border = false;
  // Picture2 lies in Abdeckung, and the chart, Check1 and Label1 lie in Picture2, so hiding or
  // showing Abdeckung alone switches the whole simple display. The cover reaches from 120 to 4335
  // and from 1260 to 4830: it hides the allowances, the gauges and the clock together, and it
  // stops 15 twips above the first row of year buttons at 4845. Controls moved into this column
  // must stay inside that area to be covered.
  Picture2.SetPicture("banknote");
  // Being transparent matters here, since the label stands on the banknote and an opaque one would
  // cut a box out of the picture.
  Beschriften(Label1);

  // ---- Below the columns: the comment with its label, the range marker and the note on
  // what the deductions leave out (ID is never shown; the profile readers and the export use
  // its text)
  Beschriften(Bezeichnung33);
  // Its text is not in the table, and the alignment is left as the kind has it. The row ends at
  // 4350 + 2490 = 6840, exactly where the note Bezeichnung27 begins, and is 210 high, so a text
  // that wrapped would lose its second line.
  Gleittext.transparent = true;
  Gleittext.wordWrap = false;
  // Aligned right, the note ends at 6840 + 2295 = 9135, the right edge of the result panels above,
  // and leaves the free space next to Gleittext.
  Beschriften(Bezeichnung27, Alignment::Right);
  // The box is 705 high and holds only a few lines, so longer comments need the scroll bar set
  // below, and that has a use only with several lines. There is no room to make the box larger: it
  // ends at 8595 with the month column at 8640, and at 5805 in a work area 5835 high.
  Kommentar.multiLine = true;
  Kommentar.verticalScrollBar = true;
  ID.holdsNumber = false;

  // ---- Month: label, scroll bar, month and year
  Beschriften(Bezeichnung19, Alignment::Centre);
  // The label, this bar and the month text form a column with the same left edge 8640 and width
  // 855. They stand close below each other: the label ends at 5255, the bar runs from 5260 to
  // 5500, and the text begins at 5520.
  Monatsgeber.orientation = pf::ScrollBar::Orientation::Horizontal;
  // The month is shown in a bordered field and is not made transparent, which is why it does not
  // go through Beschriften. Centred, it stays below the middle of the bar when month names or
  // numbers change in length.
  Monat.alignment = Alignment::Centre;
  Monat.border = true;
  Monat.wordWrap = false;

  // ---- Year buttons, the icon and the version text
  Option3D1.ForEach([](pf::OptionButton& o) { o.buttonStyle = true; });
  // Stretching fits the picture to the control's 480 by 480 twips whatever its own size is;
  // without it the row's rectangle would not settle how large the icon appears.
  Anzeige1.stretch = true;
  // The same picture name as the window's icon, so the two must be renamed together.
  Anzeige1.SetPicture("tarvex");
  // The row ends at 570 + 630 = 1200, 15 twips before the first year button of its line at 1215.
  // In bold 9-point type that leaves room for a short text only, and it has to stay on one line.
  Beschriften(Bezeichnung26);

  // ---- Never shown: the work picture
  Picture1.autoRedraw = true;
}

}  // namespace tarvex::mainwindow
