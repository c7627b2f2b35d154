// The settings editor's controls: one table row per control, tab by tab, top to bottom and
// left to right, a frame's controls after the frame, placed in twips of their container,
// with the design captions, states and the events the window handles.

#include <initializer_list>
#include <string>

#include "platform/forms/palette.hpp"
#include "settingseditor/setupform.hpp"

namespace tarvex::settingseditor {

namespace pf = tarvex::platform;

namespace {

using pf::On;

// Inner width in twips, handed to MakeFixedDialog and used as the width of the two heading labels,
// which start at 0 so that centring them centres them in the window. The tab strip runs from 60 to
// 60 + 8610 = 8670 and so leaves 60 twips free on both sides; a new width has to be carried over
// to the strip by hand.
constexpr int kInnenBreite = 8730;
// The height is the sum of what is stacked in the window: the strip ends at 630 + 3915 = 4545, the
// buttons stand from 4650 to 4650 + 375 = 5025, and 60 twips remain below them. Moving the buttons
// or the strip means changing this number too.
constexpr int kInnenHoehe = 5085;

// The tab strip fills the window between the note and the buttons; each tab's frame fills
// the page below the row of tabs.
constexpr pf::Twips kReiter{60, 630, 8610, 3915};
// Relative to the strip, not to the window. 45 + 8520 = 8565 leaves 45 of the strip's 8610 twips
// at the right, and 375 + 3495 = 3870 leaves 45 of its 3915 at the bottom. A control in a page
// therefore has to end above 3495; the lowest check box of the first tab ends at 3090 + 285 =
// 3375.
constexpr pf::Twips kSeite{45, 375, 8520, 3495};

// A row of a tab: its caption label baseline lies 30 twips below the top of its box.
constexpr int kZeile = 285;
// Fixes the height at one row, so tops that are 285 apart touch without overlapping: the check
// boxes at 1380, 1665 and 1950 follow each other directly. Where a gap is wanted, the caller
// leaves it in the top it passes.
constexpr pf::Twips Box(int links, int oben, int breite) { return {links, oben, breite, kZeile}; }
// Takes the top of the row, not of the label, so a caption and its box are given the same number.
// For row 570 the label runs from 600 to 855 and the box from 570 to 855: the default height 255
// is the row's 285 less the 30 added here. Captions of several lines pass their own height, and
// the 30 still comes on top: Text(120, 240, 8280, 705) ends at 975.
constexpr pf::Twips Text(int links, int oben, int breite, int hoehe = 255) { return {links, oben + 30, breite, hoehe}; }

// Tab 8: two columns of colour buttons at the left, the preview at the right.
constexpr int kFarbknopf = 1980, kFarbknopfHoehe = 315;
// Each column is one button wide: A covers 120 to 2100 and B 2220 to 4200, which leaves 120 twips
// between them and 240 before the preview at 4440.
constexpr int kFarbspalteA = 120, kFarbspalteB = 2220;
// The preview's captions are 2100 wide and end at 6540, 60 before the amount panels; these end at
// 6600 + 1800 = 8400, the same right edge as the 8280 wide rows that start at 120.
constexpr int kVorschauText = 4440, kVorschauFeld = 6600, kVorschauFeldBreite = 1800;
// The step of 345 is the button height 315 plus a gap of 30, so row 5 runs from 2445 to 2760.
// Column B uses this only for rows 0 and 1; below them two captions interrupt the grid, and its
// other buttons carry literal tops that keep the step within a pair: 1815 and 2160, 2775 and 3120.
constexpr int Farbzeile(int n) { return 720 + n * 345; }
// A panel of 285 and a gap of 45. The eighth row, n = 7, runs from 3030 to 3315 and still fits the
// page's 3495. The hint and the bar use the same rows as the panels, 5 and 7, so they move along
// when the step changes.
constexpr int Vorschauzeile(int n) { return 720 + n * 330; }

// Tab 6: the seven hourly rates side by side.
constexpr int Stundenspalte(int n) { return 120 + n * 1170; }

}  // namespace

// Builds the window in one pass: Build takes the form's own events and the table of rows (control,
// container, rectangle, caption, events), and the code after it adds what a row does not carry,
// such as pages, option groups and password masks. The path is only kept here;
// Starteinstellungen_speichern later passes it to Geaenderte_schreiben. Filling the boxes from the
// settings is not part of this body, which connects Form_Load to the load event instead.
setupForm::setupForm(pf::Services& dienste, std::filesystem::path datei)
    : pf::Form("setupForm"), dienste_(dienste), datei_(std::move(datei)) {
  using pf::CheckBox;
  using pf::ComboBox;
  using pf::CommandButton;
  using pf::Control;
  using pf::OptionButton;
  // The nine pointers name the container column of the rows, and the coordinates of a row count
  // from that container. On this tab the look of a check box does not tell its stored text:
  // StartKirchenwert, Symbol and Laeuter save "1" or "0", ToolT and Uhrz "-1" or "0". Sondertab
  // and MarkKnapp are saved through SonderWahl and KnappschaftWahl, and both save buttons refresh
  // SonderWahl from its box first.
  pf::Control* const anfang = &Rahmen(0);
  // Holds ten of the Text2 boxes. Although the tab is not offered to the user, Zusammenstellen
  // reads these boxes like the others, so they have to exist and keep their texts for the stored
  // values to survive a save.
  pf::Control* const grenzen = &Rahmen(1);
  // Besides four Text2 boxes, this tab has the three boxes saved as the Kammer keys in the order
  // rate, lower limit, maximum: KammBei, Kammab, Kammmax.
  pf::Control* const kammer = &Rahmen(2);
  // The caption asks for a whole child allowance, while Zusammenstellen stores half of it: 6000 in
  // the box becomes 3000 in the file. A text there that does not parse as a number stops the save
  // with a message, even though the user cannot reach this tab.
  pf::Control* const kinder = &Rahmen(3);
  // The boxes pair up by row, contribution at the left and refund at the right: Text2(11) and
  // Text2(12) for health insurance, Text2(13) and Text2(14) for care insurance.
  pf::Control* const pkv = &Rahmen(4);
  // Kasse(i) and Kassensatz(i) belong together and must keep the same index, since saving
  // interleaves them as keys 2i and 2i + 1: insurer 3 goes to keys 6 and 7. The indexes run down
  // the left column, 0 to 3, and then down the right one, 4 to 7.
  pf::Control* const gkv = &Rahmen(5);
  // Text4 is saved by index as U1, U2, the accident insurance rate and its yearly limit, so the
  // indexes must follow that order. Insocheck is stored inverted: a ticked box writes "0" and an
  // empty one "1", and InsoUmlageAus is set the same way before each save.
  pf::Control* const ag = &Rahmen(6);
  // The font size buttons lie in SGORahmen, not directly in this page, so their coordinates count
  // from that inner frame: top 225 there is 870 + 225 = 1095 on the page. The four Haftung lines
  // are spaced by exactly one row height and are saved by index.
  pf::Control* const druck = &Rahmen(7);
  // The index of Command1 is the colour slot, not the place on screen. The left column therefore
  // reads 0, 1, 2, 3, 8, 11 and the right one 6, 7, 4, 5, 9, 10. Renumbering the buttons by
  // position would make them change other colours: the fifth at the left, Command1(8), has to
  // reach case 8 of Farbe_zeigen, the net pay in Feld(6).
  pf::Control* const farben = &Rahmen(8);
  // On ties an event member to a method of the form; the resulting entry is a value that several
  // rows can share. This one serves the frames of tabs 0 to 7, while the row of the colours tab
  // lists no events.
  const auto rahmenHinweis = On(&Control::onMouseMove, &setupForm::Rahmen_MouseMove);
  // Only Beschriftung 4, 5 and 6 use this, the captions of the tax class, the child allowances and
  // the state; the remaining captions are passive text.
  const auto beschriftungHinweis = On(&Control::onMouseMove, &setupForm::Beschriftung_MouseMove);
  // Shared by all 21 Text2 boxes, which are spread over tabs 0 to 4. Their index is the position
  // of the key in the period section, because Zusammenstellen copies Text2(0) to Text2(20) into
  // ZeitraumWerte by index. That is why the numbers jump within a tab, and why a box may move to
  // another tab but must not be renumbered.
  const auto text2Hinweis = On(&Control::onMouseMove, &setupForm::Text2_MouseMove);
  // The braces make this a std::initializer_list, so every entry must have the same type, and its
  // array lives only as long as this local: enough for the rows handed to Build, but not for
  // keeping the list itself beyond the constructor. It serves all eight Text3 boxes, including the
  // six hidden ones that share a single rectangle; Zusammenstellen reads only Text3(0) and
  // Text3(1).
  const auto text3Regeln = {On(&pf::TextBox::onKeyPress, &setupForm::Text3_KeyPress),
                            On(&pf::TextBox::onChange, &setupForm::Text3_Change),
                            On(&Control::onMouseMove, &setupForm::Text3_MouseMove)};
  // One entry for all twelve buttons; Command1_Click tells them apart by the index it receives and
  // uses it directly for Arbeitsfarben. It opens the dialog with the slot's present colour, leaves
  // everything as it was on cancel, and otherwise stores the choice and has Farbe_zeigen repaint
  // the preview. The file changes only at the next save, which writes the slots as decimal
  // numbers.
  const auto farbknopf = On(&CommandButton::onClick, &setupForm::Command1_Click);
  // Only the heading is bold; WithFont wraps its row because a plain row has no place for a font.
  const pf::Font fett = pf::BoldFont(9.75);
  // clang-format off
  Build({{On(&Form::onLoad, &setupForm::Form_Load), On(&Form::onUnload, &setupForm::Form_Unload)},
         {
             pf::WithFont({&Ueberschrift,     nullptr, {0, 60, kInnenBreite, 285}, "Anpassung der Einstellungen des Programms"}, fett),
             {&Hinweis,          nullptr, {0, 360, kInnenBreite, 255},
              "Änderungen werden erst nach Neustart des Hauptprogramms wirksam!"},
             {&SSTab1,           nullptr, kReiter, nullptr, {On(&pf::TabStrip::onClick, &setupForm::SSTab1_Click)}},

             // ---- Tab 0 "Anfang".
             {&Rahmen(0),        &SSTab1, kSeite, "Anfangswerte", {rahmenHinweis}},
             {&Beschriftung(0),  anfang, Text(120, 210, 8280),
              "Das Programm startet mit bestimmten Anfangswerten, die Sie hier einstellen können."},
             {&Beschriftung(1),  anfang, Text(120, 570, 3300), "GKV-Beitragssatz Zusatzbeitrag ab 2015"},
             {&Text2(10),        anfang, Box(3480, 570, 735), nullptr, {text2Hinweis}},
             {&Beschriftung(2),  anfang, Text(4260, 570, 195), "+"},
             {&KVPLUSCmb,        anfang, {4500, 555, 900, 315}, nullptr,
              {On(&ComboBox::onChange, &setupForm::KVPLUSCmb_Change), On(&ComboBox::onClick, &setupForm::KVPLUSCmb_Click)}},
             {&Beschriftung(3),  anfang, Text(5460, 570, 255), "%"},
             {&Beschriftung(4),  anfang, Text(120, 960, 1500), "Steuerklasse", {beschriftungHinweis}},
             {&Text3(1),         anfang, Box(1680, 960, 495), nullptr, text3Regeln},
             {&Beschriftung(5),  anfang, Text(2400, 960, 1500), "Kinderfreibeträge", {beschriftungHinweis}},
             {&Text3(0),         anfang, Box(3960, 960, 735), nullptr, text3Regeln},
             {&Sondertab,        anfang, Box(120, 1380, 3840), "besondere Lohnsteuertabelle",
              {On(&CheckBox::onClick, &setupForm::Sondertab_Click), On(&Control::onMouseMove, &setupForm::Sondertab_MouseMove)}},
             {&StartKirchenwert, anfang, Box(120, 1665, 3840), "Kirchensteuerpflicht"},
             {&MarkKnapp,        anfang, Box(120, 1950, 3840), "Knappschaftliche Versicherung",
              {On(&CheckBox::onClick, &setupForm::MarkKnapp_Click), On(&Control::onMouseMove, &setupForm::MarkKnapp_MouseMove)}},
             {&Laeuter,          anfang, Box(120, 2235, 3840), "Erläuterungszeile zeigen",
              {On(&Control::onMouseMove, &setupForm::Laeuter_MouseMove)}},
             {&Symbol,           anfang, Box(120, 2520, 3840), "Symbolleiste zeigen",
              {On(&Control::onMouseMove, &setupForm::Symbol_MouseMove)}},
             {&ToolT,            anfang, Box(120, 2805, 3840), "Tooltips zeigen",
              {On(&Control::onMouseMove, &setupForm::ToolT_MouseMove)}},
             {&Uhrz,             anfang, Box(120, 3090, 3840), "Erweiterte Programmoberfläche",
              {On(&CheckBox::onClick, &setupForm::Uhrz_Click), On(&Control::onMouseMove, &setupForm::Uhrz_MouseMove)}},
             {&LandStart(0),     anfang, Box(4320, 1380, 1800), "alte Länder",
              {On(&OptionButton::onClick, &setupForm::LandStart_Click)}},
             {&LandStart(1),     anfang, Box(6240, 1380, 1800), "neue Länder",
              {On(&OptionButton::onClick, &setupForm::LandStart_Click)}},
             {&Beschriftung(6),  anfang, Text(4320, 1710, 1200), "Bundesland:", {beschriftungHinweis}},
             {&Kombi1,           anfang, {5520, 1695, 2760, 315}},
             {&RundRahmen,       anfang, {4320, 2130, 3960, 615}, "Rundungsvorschrift freiwillige Krankenvers."},
             {&Rund(0),          &RundRahmen, Box(120, 255, 900), "1",
              {On(&OptionButton::onClick, &setupForm::Rund_Click), On(&Control::onMouseMove, &setupForm::Rund_MouseMove)}},
             {&Rund(1),          &RundRahmen, Box(1200, 255, 900), "2",
              {On(&OptionButton::onClick, &setupForm::Rund_Click), On(&Control::onMouseMove, &setupForm::Rund_MouseMove)}},
             {&Rund(2),          &RundRahmen, Box(2280, 255, 1200), "Norm",
              {On(&OptionButton::onClick, &setupForm::Rund_Click), On(&Control::onMouseMove, &setupForm::Rund_MouseMove)}},
             {&lblstatus,        anfang, {4320, 2880, 3960, 480}},
             pf::Hidden({&Text3(2),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),
             pf::Hidden({&Text3(3),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),
             pf::Hidden({&Text3(4),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),
             pf::Hidden({&Text3(5),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),
             pf::Hidden({&Text3(6),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),
             pf::Hidden({&Text3(7),         anfang, Box(7800, 210, 495), nullptr, text3Regeln}),

             // ---- Tab 1 "G": contribution ceilings, unavailable to the user.
             {&Rahmen(1),        &SSTab1, kSeite, "Beitragsbemessungsgrenzen", {rahmenHinweis}},
             {&Beschriftung(7),  grenzen, Text(120, 270, 3900), "Bundesländer"},
             {&Beschriftung(8),  grenzen, Text(4200, 270, 1200), "alte"},
             {&Beschriftung(9),  grenzen, Text(5520, 270, 1200), "neue"},
             {&Beschriftung(10), grenzen, Text(6840, 270, 1440), "??  2023 ??"},
             {&Beschriftung(11), grenzen, Text(120, 660, 3900), "Kranken- und Pflegeversicherung"},
             {&Text2(0),         grenzen, Box(4200, 660, 1200), nullptr, {text2Hinweis}},
             {&Text2(1),         grenzen, Box(5520, 660, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(12), grenzen, Text(120, 1050, 3900), "Renten- und Arbeitslosenversicherung"},
             {&Text2(2),         grenzen, Box(4200, 1050, 1200), nullptr, {text2Hinweis}},
             {&Text2(3),         grenzen, Box(5520, 1050, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(13), grenzen, Text(120, 1440, 3900), "Knappschaftliche Rentenversicherung"},
             {&Text2(16),        grenzen, Box(4200, 1440, 1200), nullptr, {text2Hinweis}},
             {&Text2(17),        grenzen, Box(5520, 1440, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(14), grenzen, Text(120, 1830, 3900), "Geringverdienerentgeltgrenze"},
             {&Text2(7),         grenzen, Box(4200, 1830, 1200), nullptr, {text2Hinweis}},
             {&Text2(8),         grenzen, Box(5520, 1830, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(15), grenzen, Text(120, 2220, 3900), "Geringverdienerentgeltgrenze in der Knappschaft"},
             {&Text2(18),        grenzen, Box(4200, 2220, 1200), nullptr, {text2Hinweis}},
             {&Text2(19),        grenzen, Box(5520, 2220, 1200), nullptr, {text2Hinweis}},

             // ---- Tab 2 "Kammerbeitrag".
             {&Rahmen(2),        &SSTab1, kSeite, "Kammerbeitrag", {rahmenHinweis}},
             {&Beschriftung(16), kammer, Text(4200, 270, 1440), "??  2023 ??"},
             {&Beschriftung(17), kammer, Text(120, 630, 3900), "Rentenversicherung"},
             {&Text2(4),         kammer, Box(4200, 630, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(18), kammer, Text(120, 1020, 3900), "Arbeitslosenversicherung"},
             {&Text2(5),         kammer, Box(4200, 1020, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(19), kammer, Text(120, 1410, 3900), "Pflegeversicherung"},
             {&Text2(6),         kammer, Box(4200, 1410, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(20), kammer, Text(120, 1800, 3900), "Knappschaft +"},
             {&Text2(20),        kammer, Box(4200, 1800, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(21), kammer, Text(120, 2250, 8280),
              "Kammerbeitrag wird automatisch nur für Bremen und Saarland berücksichtigt!"},
             {&Beschriftung(22), kammer, Text(120, 2700, 1380), "Kammerbeitrag"},
             {&KammBei,          kammer, Box(1560, 2700, 735)},
             {&Beschriftung(23), kammer, Text(2340, 2700, 255), "%"},
             {&Beschriftung(24), kammer, Text(2760, 2700, 300), "ab"},
             {&Kammab,           kammer, Box(3120, 2700, 1095)},
             {&Beschriftung(25), kammer, Text(4260, 2700, 435), "EUR"},
             {&Beschriftung(26), kammer, Text(4860, 2700, 495), "max."},
             {&Kammmax,          kammer, Box(5400, 2700, 1095)},
             {&Beschriftung(27), kammer, Text(6540, 2700, 435), "EUR"},

             // ---- Tab 3 "K": child allowance and surcharge, unavailable to the user.
             {&Rahmen(3),        &SSTab1, kSeite, "Kinderfreibetrag / Solidaritätszuschlag", {rahmenHinweis}},
             {&Beschriftung(28), kinder, Text(120, 240, 8280, 705),
              "Der Solidaritätszuschlag wurde ab 1998 von 7,5% auf 5,5% gesenkt. Sollte es zu einer weiteren "
              "Senkung kommen, bitte hier eingeben. Mögliche veränderte Berechnungsregeln können jedoch nicht im "
              "Programm implementiert werden!"},
             {&Beschriftung(29), kinder, Text(6000, 1110, 1440), "??  2023 ??"},
             {&Beschriftung(30), kinder, Text(120, 1500, 5700), "Höhe eines ganzen Kinderfreibetrages in EUR:"},
             {&Text2(9),         kinder, Box(6000, 1500, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(31), kinder, Text(120, 1890, 5700), "Höhe des Solidaritätszuschlags in %:"},
             {&Text2(15),        kinder, Box(6000, 1890, 1200), nullptr, {text2Hinweis}},

             // ---- Tab 4 "PKV".
             {&Rahmen(4),        &SSTab1, kSeite, "private/freiwillige Kranken- und Pflegeversicherung", {rahmenHinweis}},
             {&Beschriftung(32), pkv, Text(120, 240, 8280, 705),
              "Die Beiträge zu einer freiwilligen oder privaten Kranken- und Pflegeversicherung lassen sich vom "
              "Programm nicht automatisch berechnen, da die verschiedenen Versicherungen unterschiedliche Tarife "
              "anwenden. Hier können Sie die für Sie korrekten Werte vorgeben."},
             {&Beschriftung(33), pkv, Text(3600, 1110, 1200), "Beitrag"},
             {&Beschriftung(34), pkv, Text(5040, 1110, 1200), "Erstattung"},
             {&Beschriftung(35), pkv, Text(120, 1500, 3300), "Krankenversicherung"},
             {&Text2(11),        pkv, Box(3600, 1500, 1200), nullptr, {text2Hinweis}},
             {&Text2(12),        pkv, Box(5040, 1500, 1200), nullptr, {text2Hinweis}},
             {&Beschriftung(36), pkv, Text(120, 1890, 3300), "Pflegeversicherung"},
             {&Text2(13),        pkv, Box(3600, 1890, 1200), nullptr, {text2Hinweis}},
             {&Text2(14),        pkv, Box(5040, 1890, 1200), nullptr, {text2Hinweis}},

             // ---- Tab 5 "GKV": eight insurers in two columns of four.
             {&Rahmen(5),        &SSTab1, kSeite, "Zusatzbeitragssätze von gesetzlichen Krankenversicherungen ab 2017",
              {rahmenHinweis}},
             {&Beschriftung(37), gkv, Text(120, 240, 8280, 705),
              "Sie können hier acht verschiedene Zusatzbeitragssätze von Krankenversicherungen speichern, auf die "
              "Sie dann im Programm Zugriff haben. Für die Richtigkeit der hier angegebenen Beitragssätze wird keine "
              "Gewähr übernommen!"},
             {&Kasse(0),         gkv, Box(120, 1140, 2880)},
             {&Kassensatz(0),    gkv, Box(3060, 1140, 735)},
             {&Kasse(1),         gkv, Box(120, 1530, 2880)},
             {&Kassensatz(1),    gkv, Box(3060, 1530, 735)},
             {&Kasse(2),         gkv, Box(120, 1920, 2880)},
             {&Kassensatz(2),    gkv, Box(3060, 1920, 735)},
             {&Kasse(3),         gkv, Box(120, 2310, 2880)},
             {&Kassensatz(3),    gkv, Box(3060, 2310, 735)},
             {&Kasse(4),         gkv, Box(4440, 1140, 2880)},
             {&Kassensatz(4),    gkv, Box(7380, 1140, 735)},
             {&Kasse(5),         gkv, Box(4440, 1530, 2880)},
             {&Kassensatz(5),    gkv, Box(7380, 1530, 735)},
             {&Kasse(6),         gkv, Box(4440, 1920, 2880)},
             {&Kassensatz(6),    gkv, Box(7380, 1920, 735)},
             {&Kasse(7),         gkv, Box(4440, 2310, 2880)},
             {&Kassensatz(7),    gkv, Box(7380, 2310, 735)},

             // ---- Tab 6 "AG-Daten": hourly rates, the employer's levies, the start password.
             {&Rahmen(6),        &SSTab1, kSeite, "Arbeitgeberdaten: Stundenlöhne, Umlage, Berufsgenossenschaft",
              {rahmenHinweis}},
             {&Beschriftung(38), ag, Text(120, 210, 8280), "Stundenlöhne für den Stundenlohnrechner:"},
             {&Beschriftung(39), ag, Text(Stundenspalte(0), 510, 195), "1"},
             {&StuLo(0),         ag, Box(Stundenspalte(0) + 240, 510, 855)},
             {&Beschriftung(40), ag, Text(Stundenspalte(1), 510, 195), "2"},
             {&StuLo(1),         ag, Box(Stundenspalte(1) + 240, 510, 855)},
             {&Beschriftung(41), ag, Text(Stundenspalte(2), 510, 195), "3"},
             {&StuLo(2),         ag, Box(Stundenspalte(2) + 240, 510, 855)},
             {&Beschriftung(42), ag, Text(Stundenspalte(3), 510, 195), "4"},
             {&StuLo(3),         ag, Box(Stundenspalte(3) + 240, 510, 855)},
             {&Beschriftung(43), ag, Text(Stundenspalte(4), 510, 195), "5"},
             {&StuLo(4),         ag, Box(Stundenspalte(4) + 240, 510, 855)},
             {&Beschriftung(44), ag, Text(Stundenspalte(5), 510, 195), "6"},
             {&StuLo(5),         ag, Box(Stundenspalte(5) + 240, 510, 855)},
             {&Beschriftung(45), ag, Text(Stundenspalte(6), 510, 195), "7"},
             {&StuLo(6),         ag, Box(Stundenspalte(6) + 240, 510, 855)},
             {&Beschriftung(46), ag, Text(120, 810, 8280), "Diese Werte werden als Vorgabe angezeigt (änderbar)."},
             {&Trennlinie(0),    ag, {120, 1125, 8280, 0}},
             {&Beschriftung(47), ag, Text(120, 1140, 8280, 645),
              "Diese Angaben dienen der Berechnung der Personalkosten. Da es je nach Krankenkasse und "
              "Berufsgenossenschaft unterschiedliche Bemessungsgrundlagen bzw. Höchstsätze gibt, sind die "
              "Berechnungsergebnisse nur als Anhaltswerte zu verstehen!"},
             {&Beschriftung(48), ag, Text(120, 1860, 1140), "Umlage 1:"},
             {&Text4(0),         ag, Box(1320, 1860, 735)},
             {&Beschriftung(49), ag, Text(2280, 1860, 1020), "Umlage 2:"},
             {&Text4(1),         ag, Box(3360, 1860, 735)},
             {&Beschriftung(50), ag, Text(4320, 1860, 1800), "Berufsgenossenschaft:"},
             {&Text4(2),         ag, Box(6180, 1860, 735)},
             {&Beschriftung(51), ag, Text(120, 2175, 3900), "Alle Beiträge in Prozent!"},
             {&Insocheck,        ag, Box(4320, 2175, 3960), "Insolvenzumlage berechnen (U3)",
              {On(&CheckBox::onClick, &setupForm::Insocheck_Click)}},
             {&Beschriftung(52), ag, Text(120, 2490, 4080), "Bemessungsgrenze (Jahr) in der BG (in EUR):"},
             {&Text4(3),         ag, Box(4320, 2490, 1200)},
             {&Trennlinie(1),    ag, {120, 2850, 8280, 0}},
             {&Beschriftung(53), ag, Text(120, 2910, 900), "Paßwort:"},
             {&Text5,            ag, Box(1080, 2910, 2040)},
             {&Beschriftung(54), ag, Text(3300, 2910, 1380), "Kontrolleingabe:"},
             {&Text6,            ag, Box(4740, 2910, 2040)},
             {&Passwortstand,    ag, Text(120, 3195, 5460, 225)},
             {&PassEntfernen,    ag, Box(5700, 3195, 2580), "Startpaßwort entfernen",
              {On(&CheckBox::onClick, &setupForm::PassEntfernen_Click)}},

             // ---- Tab 7 "Drucken".
             {&Rahmen(7),        &SSTab1, kSeite, "Einstellungen beim Druck", {rahmenHinweis}},
             {&Beschriftung(55), druck, Text(120, 240, 1800), "Bedruckter Bereich:"},
             {&Beschriftung(56), druck, Text(2040, 240, 540), "oben:"},
             {&ObWert,           druck, Box(2640, 240, 615)},
             {&Beschriftung(57), druck, Text(3300, 240, 360), "mm"},
             {&Beschriftung(58), druck, Text(3960, 240, 540), "links:"},
             {&LiWert,           druck, Box(4560, 240, 615)},
             {&Beschriftung(59), druck, Text(5220, 240, 360), "mm"},
             {&Beschriftung(60), druck, Text(120, 570, 8280),
              "Der Ausdruck erfolgt in der Schriftart Courier in folgender Größe:"},
             {&SGORahmen,        druck, {120, 870, 4500, 555}, "Schriftgröße"},
             {&SGO(0),           &SGORahmen, Box(120, 225, 750), "8", {On(&OptionButton::onClick, &setupForm::SGO_Click)}},
             {&SGO(1),           &SGORahmen, Box(990, 225, 750), "9", {On(&OptionButton::onClick, &setupForm::SGO_Click)}},
             {&SGO(2),           &SGORahmen, Box(1860, 225, 750), "10", {On(&OptionButton::onClick, &setupForm::SGO_Click)}},
             {&SGO(3),           &SGORahmen, Box(2730, 225, 750), "11", {On(&OptionButton::onClick, &setupForm::SGO_Click)}},
             {&SGO(4),           &SGORahmen, Box(3600, 225, 750), "12", {On(&OptionButton::onClick, &setupForm::SGO_Click)}},
             {&Fusszeigen,       druck, Box(4860, 1050, 3420), "Die Fußzeilen drucken",
              {On(&CheckBox::onClick, &setupForm::Fusszeigen_Click)}},
             {&Beschriftung(61), druck, Text(120, 1410, 8280),
              "Fußzeile Anfangstext (100 Zeichen, ersetzt den Programmnamen):"},
             {&Text7,            druck, Box(120, 1710, 8280)},
             {&Beschriftung(62), druck, Text(120, 1995, 8280), "Text unterhalb der Fußzeile (Haftungsbegrenzung etc.):"},
             {&Haftung(0),       druck, Box(120, 2295, 8280)},
             {&Haftung(1),       druck, Box(120, 2580, 8280)},
             {&Haftung(2),       druck, Box(120, 2865, 8280)},
             {&Haftung(3),       druck, Box(120, 3150, 8280)},

             // ---- Tab 8 "Farben": buttons grouped by what they colour, the preview beside them.
             {&Rahmen(8),        &SSTab1, kSeite, "Anpassung von Farben im Hauptfenster"},
             {&Beschriftung(63), farben, Text(120, 210, 8280, 450),
              "Hier können Sie eine eigene Farbgestaltung festlegen, die Sie im Programm unter "
              "Ansicht/Farben/eigene auswählen können (neben den Farbsets Standard, Frühling, Sommer, Herbst und "
              "Winter):"},
             {&Command1(0),      farben, {kFarbspalteA, Farbzeile(0), kFarbknopf, kFarbknopfHoehe}, "Feldhintergrund", {farbknopf}},
             {&Command1(1),      farben, {kFarbspalteA, Farbzeile(1), kFarbknopf, kFarbknopfHoehe}, "Abgaben", {farbknopf}},
             {&Command1(2),      farben, {kFarbspalteA, Farbzeile(2), kFarbknopf, kFarbknopfHoehe}, "Brutto", {farbknopf}},
             {&Command1(3),      farben, {kFarbspalteA, Farbzeile(3), kFarbknopf, kFarbknopfHoehe}, "Be- und Abzüge", {farbknopf}},
             {&Command1(8),      farben, {kFarbspalteA, Farbzeile(4), kFarbknopf, kFarbknopfHoehe}, "Netto", {farbknopf}},
             {&Command1(11),     farben, {kFarbspalteA, Farbzeile(5), kFarbknopf, kFarbknopfHoehe}, "über BBG", {farbknopf}},
             {&Command1(6),      farben, {kFarbspalteB, Farbzeile(0), kFarbknopf, kFarbknopfHoehe}, "Hint. Pers.-Kost.", {farbknopf}},
             {&Command1(7),      farben, {kFarbspalteB, Farbzeile(1), kFarbknopf, kFarbknopfHoehe}, "Personalkosten", {farbknopf}},
             {&Beschriftung(64), farben, {kFarbspalteB, 1410, kFarbknopf, 390}, "Hinweis auf MiniJob oder Gleitzone:"},
             {&Command1(4),      farben, {kFarbspalteB, 1815, kFarbknopf, kFarbknopfHoehe}, "Hintergrund", {farbknopf}},
             {&Command1(5),      farben, {kFarbspalteB, 2160, kFarbknopf, kFarbknopfHoehe}, "Schrift", {farbknopf}},
             {&Beschriftung(65), farben, {kFarbspalteB, 2520, kFarbknopf, 225}, "Balkendiagramm:"},
             {&Command1(9),      farben, {kFarbspalteB, 2775, kFarbknopf, kFarbknopfHoehe}, "Farbe 1", {farbknopf}},
             {&Command1(10),     farben, {kFarbspalteB, 3120, kFarbknopf, kFarbknopfHoehe}, "Farbe 2", {farbknopf}},
             {&Feld(0),          farben, {kVorschauFeld, Vorschauzeile(0), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Label15,          farben, Text(kVorschauText, Vorschauzeile(1), 2100), "Krankenvers.:"},
             {&Feld(1),          farben, {kVorschauFeld, Vorschauzeile(1), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Label16,          farben, Text(kVorschauText, Vorschauzeile(2), 2100), "Rentenversicherung:"},
             {&Feld(2),          farben, {kVorschauFeld, Vorschauzeile(2), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Label17,          farben, Text(kVorschauText, Vorschauzeile(3), 2100), "Arbeitslosenversicherung:"},
             {&Feld(3),          farben, {kVorschauFeld, Vorschauzeile(3), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Bezeichnung21,    farben, Text(kVorschauText, Vorschauzeile(4), 2100), "Pflegeversicherung:"},
             {&Feld(4),          farben, {kVorschauFeld, Vorschauzeile(4), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Feld(5),          farben, {kVorschauFeld, Vorschauzeile(5), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Feld(6),          farben, {kVorschauFeld, Vorschauzeile(6), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Feld(7),          farben, {kVorschauFeld, Vorschauzeile(7), kVorschauFeldBreite, kZeile}, "0,00 €"},
             {&Gleitshape,       farben, {kVorschauText, Vorschauzeile(5), 2040, kZeile}},
             {&Gleittext,        farben, {kVorschauText + 60, Vorschauzeile(5) + 30, 1920, 225}, "Gleitzone!"},
             {&Nifto,            farben, {kVorschauText, Vorschauzeile(7), 2040, kZeile}, "50 %"},

             {&Befehl2,          nullptr, {120, 4650, 2745, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &setupForm::Befehl2_Click)}},
             {&Befehl1,          nullptr, {2985, 4650, 2745, 375}, "&Speichern",
              {On(&CommandButton::onClick, &setupForm::Befehl1_Click)}},
             {&Befehl3,          nullptr, {5850, 4650, 2745, 375}, "S&peichern und Schließen",
              {On(&CommandButton::onClick, &setupForm::Befehl3_Click)}},
         }});
  // clang-format on
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // The position in this list is the page number and has to equal the index of the frame in
  // Rahmen: nine captions for frames 0 to 8. A new tab in the middle shifts all later pages, so
  // captions and frames must be renumbered together.
  SSTab1.SetTabs({"Anfang", "G", "Kammerbeitrag", "K", "PKV", "GKV", "AG-Daten", "Drucken", "Farben"});
  // The same i serves as page number and frame index. Only the frames are assigned, as the other
  // controls of a tab name their frame as container. RundRahmen and SGORahmen are not in the
  // Rahmen array and stay inside pages 0 and 7.
  for (int i = Rahmen.first(); i <= Rahmen.last(); ++i) SSTab1.AddToPage(i, Rahmen(i));

  // Starting values are assigned to the fields here, whereas the handlers shown for the open
  // window mostly go through Set methods.
  Ueberschrift.foreColour = pf::kRed;
  Ueberschrift.alignment = pf::Alignment::Centre;
  Hinweis.foreColour = pf::kBlue;
  Hinweis.alignment = pf::Alignment::Centre;
  // A row can only give a line a rectangle, here with height 0; this turns it into two end points,
  // (120, 1125) and (8400, 1125) for the first line. It reads left, top and width back from the
  // control and so has to run after Build.
  for (pf::Line* l : {&Trennlinie(0), &Trennlinie(1)}) l->SetEnds(l->left, l->top, l->left + l->width, l->top);

  // Each array gets a group of its own, which keeps the choices of region, rounding and font size
  // apart. Saving looks at LandStart(0) alone, selected giving "0" and anything else "1", so the
  // second button counts only as the opposite of the first.
  LandStart.ForEach([this](OptionButton& b) { landGruppe_.Add(b); });
  // Saving does not ask these buttons but writes Rundungsvorschrift, so a selection made in code
  // must keep that number in step.
  Rund.ForEach([this](OptionButton& b) { rundGruppe_.Add(b); });
  // The captions are the index plus 8, from SGO(0) for 8 to SGO(4) for 12. What is saved is
  // werte.Schriftgroesse, not the state of the buttons.
  SGO.ForEach([this](OptionButton& b) { sgoGruppe_.Add(b); });

  // The state list is a pick list; the extra rate may be typed or picked, 0,0 to 1,8 percent.
  Kombi1.style = ComboBox::Style::DropDownList;
  // The mask concerns the display only: text() still gives the typed characters, which the save
  // compares and hashes. An empty box means that the stored password stays, unless PassEntfernen
  // is ticked.
  Text5.passwordChar = "*";
  // The repeated entry must equal Text5 before anything is composed or written. Both boxes are
  // emptied after a successful save and when removal is ticked, but keep their text when a save
  // fails.
  Text6.passwordChar = "*";
  // There is nothing to remove until a stored password is known. Passwortstand_zeigen enables the
  // box when PasswortGespeichert is not empty and disables it again after a save that removed the
  // password.
  PassEntfernen.enabled = false;

  // The preview of the main window's result area: amount panels, the hint on its shape and
  // the bar half filled, so that both its colours show.
  Feld.ForEach([](pf::Panel& p) {
    // Right alignment lines the amounts up as in a column. Colours are left to Farbe_zeigen:
    // Feld(0) to Feld(6) share the background of slot 0, while Feld(7), the personnel costs, takes
    // slots 6 and 7.
    p.alignment = pf::Alignment::Right;
    // The same sunken edge is given to the bar below, which stands in the row of Feld(7).
    p.bevelOuter = pf::Panel::Bevel::Inset;
  });
  // The text lies on Gleitshape, inset by 60 twips at the sides and 30 at top and bottom. It has
  // to be transparent so that the shape's colour, slot 4, shows behind the letters, which take
  // slot 5.
  Gleittext.transparent = true;
  Gleittext.alignment = pf::Alignment::Centre;
  // Flood mode gives the bar two colours: the background from slot 9 and the filled part from slot
  // 10. For the latter, Farbe_zeigen sets floodColour and then the unchanged percentage once more.
  Nifto.flood = true;
  Nifto.bevelOuter = pf::Panel::Bevel::Inset;

  // Placed after Build and the groups, so it finds the controls with their containers, events and
  // starting states in place.
  Felder_verbinden();
  // Escape cancels; Enter in a box saves nothing by accident (no default button).
  Befehl2.cancelButton = true;
}

}  // namespace tarvex::settingseditor
