/*
 * Checks the main window's layout by arithmetic on control sizes and text widths, without drawing
 * anything. One group of helpers measures a text in twips from font tables, breaks it into lines
 * and compares it with the face of a control; another turns controls into rectangles, within their
 * container or on the window, and finds overlaps. The tests build a fresh Hauptfenster, read the
 * controls' fields or look controls up by name, and compare them with a table of places or pass
 * them through these helpers. Some first choose a year or tick the clock, because that changes
 * what is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
namespace pf = platform;

// ---- Text widths --------------------------------------------------------------------------
// The window's controls show their text in Arial (Liberation Sans on Linux has the same
// metrics). Advance widths in thousandths of the font size, from the font's published
// metrics; a font size of s points is s x 20 twips.
const std::map<char32_t, int>& Breiten(bool fett) {
  // Both tables are built on the first call and live until the program ends, so Breiten can hand
  // out a reference that callers may keep. The keys are code points, not bytes, which is why a
  // text has to go through Zeichen before it is looked up.
  static const std::map<char32_t, int> normal{
      {U' ', 278}, {U'!', 278}, {U'"', 355}, {U'%', 889}, {U'&', 667}, {U'(', 333}, {U')', 333}, {U'+', 584},
      {U',', 278}, {U'-', 333}, {U'.', 278}, {U'/', 278}, {U'0', 556}, {U'1', 556}, {U'2', 556}, {U'3', 556},
      {U'4', 556}, {U'5', 556}, {U'6', 556}, {U'7', 556}, {U'8', 556}, {U'9', 556}, {U':', 278}, {U'A', 667},
      {U'B', 667}, {U'C', 722}, {U'D', 722}, {U'E', 667}, {U'F', 611}, {U'G', 778}, {U'H', 722}, {U'I', 278},
      {U'J', 500}, {U'K', 667}, {U'L', 556}, {U'M', 833}, {U'N', 722}, {U'O', 778}, {U'P', 667}, {U'Q', 778},
      {U'R', 722}, {U'S', 667}, {U'T', 611}, {U'U', 722}, {U'V', 667}, {U'W', 944}, {U'X', 667}, {U'Y', 667},
      {U'Z', 611}, {U'a', 556}, {U'b', 556}, {U'c', 500}, {U'd', 556}, {U'e', 556}, {U'f', 278}, {U'g', 556},
      {U'h', 556}, {U'i', 222}, {U'j', 222}, {U'k', 500}, {U'l', 222}, {U'm', 833}, {U'n', 556}, {U'o', 556},
      {U'p', 556}, {U'q', 556}, {U'r', 333}, {U's', 500}, {U't', 278}, {U'u', 556}, {U'v', 500}, {U'w', 722},
      {U'x', 500}, {U'y', 500}, {U'z', 500}, {U'Ä', 667}, {U'Ö', 778}, {U'Ü', 722}, {U'ä', 556}, {U'ö', 556},
      {U'ü', 556}, {U'ß', 611}, {U'€', 556}, {U'§', 556}};
  // Far smaller than the regular table: digits, a little punctuation and "V". Another character in
  // a bold font counts 1000 in Textbreite, so a bold caption with new letters is measured too wide
  // until their widths are added here.
  static const std::map<char32_t, int> bold{
      {U' ', 278}, {U'%', 889}, {U',', 278}, {U'.', 278}, {U':', 333}, {U'0', 556}, {U'1', 556}, {U'2', 556},
      {U'3', 556}, {U'4', 556}, {U'5', 556}, {U'6', 556}, {U'7', 556}, {U'8', 556}, {U'9', 556}, {U'V', 667}};
  return fett ? bold : normal;
}

// Decodes UTF-8 into code points, so that "ß" is looked up as one character instead of two bytes.
// The length of a sequence comes from its lead byte alone and nothing is validated, so the text
// must be complete, well-formed UTF-8.
std::u32string Zeichen(const std::string& utf8) {
  std::u32string text;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For "€" (E2 82 AC) z starts as 2, becomes 0x82 with the second byte and 0x20AC
    // with the third.
    char32_t z = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) z = (z << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    text.push_back(z);
    i += static_cast<size_t>(n);
  }
  return text;
}

// Width of a text in twips; a character the table lacks counts a whole em, so it never fits
// by accident.
double Textbreite(const std::string& text, const pf::Font& font) {
  double tausendstel = 0;
  for (char32_t z : Zeichen(text)) {
    const auto& breiten = Breiten(font.bold);
    const auto it = breiten.find(z);
    tausendstel += it != breiten.end() ? it->second : 1000;
  }
  // Example: "14,6%" in a regular font of 8 points is 3 x 556 + 278 + 889 = 2835 thousandths, and
  // 2.835 x 8 x 20 gives 453.6 twips.
  return tausendstel / 1000 * font.size * 20;
}

// Height of a line: Arial's ascent and descent, 1.117 of the size.
double Zeilenhoehe(const pf::Font& font) { return 1.117 * font.size * 20; }

// The lines a word-wrapping label breaks a text into at its width.
std::vector<std::string> Umbrechen(const std::string& text, double breite, const pf::Font& font) {
  // Fills lines greedily: a word joins the current line as long as the two together with a space
  // still fit, otherwise the line is closed and the word starts the next one.
  std::vector<std::string> zeilen;
  std::string zeile;
  size_t anfang = 0;
  // The comparison includes the end position, so an empty text still runs once and gives one empty
  // line. After the last word anfang is size + 1, which ends the loop.
  while (anfang <= text.size()) {
    // Without a further space find returns npos; the minimum turns that into the end of the text,
    // so the last word is taken like the others.
    const size_t ende = std::min(text.find(' ', anfang), text.size());
    const std::string wort = text.substr(anfang, ende - anfang);
    const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
    // An empty line takes its first word whatever its width. A word too long for the label
    // therefore stays whole on a line of its own, and Passt then reports it as too wide instead of
    // this loop splitting it.
    if (!zeile.empty() && Textbreite(laenger, font) > breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
    anfang = ende + 1;
  }
  // The line still being filled has not been stored by the loop. Storing it here also means the
  // result has at least one line.
  zeilen.push_back(zeile);
  return zeilen;
}

// The "&" in a button caption marks the access key and is not drawn, so it must not count towards
// the width. Just the first one is removed: "&Arbeitnehmer" is measured as "Arbeitnehmer".
std::string OhneZugriffstaste(std::string text) {
  const size_t i = text.find('&');
  if (i != std::string::npos) text.erase(i, 1);
  return text;
}

// The text a control shows and the room its face leaves around it: borders, the box or
// circle of check boxes and options, the drop-down button of a combo box; across and down.
struct Beschriftung {
  // Both margins are totals for the two opposite sides, since Passt subtracts rand once from the
  // width and adds randOben once to the height. vorhanden tells a control that shows no text at
  // all from one whose text happens to be empty at the moment.
  std::string text;
  int rand = 0;
  int randOben = 0;
  bool vorhanden = false;
};

// Finds the kind of control by trying one cast after another; the first match wins, so a class
// derived from another one in this list has to be tried before its base. A kind that is not listed
// falls through to the empty result, and the caption tests then skip it: a new control class with
// a text needs a line here to be checked.
Beschriftung BeschriftungVon(const pf::Control& c) {
  if (auto* l = dynamic_cast<const pf::Label*>(&c)) return {l->caption(), l->border ? 60 : 0, l->border ? 30 : 0, true};
  if (auto* p = dynamic_cast<const pf::Panel*>(&c)) return {p->caption(), 90, 30, true};
  // A graphical option draws a thin border, a round one its circle before the caption.
  if (auto* o = dynamic_cast<const pf::OptionButton*>(&c)) return {o->caption, o->buttonStyle ? 30 : 255, 0, true};
  if (auto* k = dynamic_cast<const pf::CheckBox*>(&c)) return {k->caption, 255, 0, true};
  if (auto* b = dynamic_cast<const pf::CommandButton*>(&c)) return {OhneZugriffstaste(b->caption), 120, 30, true};
  if (auto* f = dynamic_cast<const pf::Frame*>(&c)) return {f->caption, 240, 0, true};  // on the border
  if (auto* t = dynamic_cast<const pf::TextBox*>(&c)) return {t->text(), 60, 30, true};
  // The wide margin makes room for the drop-down button. Example: "1,35" in a regular font of 8
  // points takes 311.36 twips, so the box must be at least 596.36 wide.
  if (auto* cb = dynamic_cast<const pf::ComboBox*>(&c)) return {cb->text(), 285, 30, true};
  if (auto* tb = dynamic_cast<const pf::ToolbarButton*>(&c)) return {tb->caption, 60, 30, true};
  return {};
}

// Whether `text` fits the control's face; the reason when not.
std::string Passt(const pf::Control& c, const std::string& text) {
  // Takes just the margins from the control; the text measured is the argument. This lets a test
  // try a text that the control does not hold at the moment. An empty result means that it fits.
  const Beschriftung b = BeschriftungVon(c);
  if (!b.vorhanden || text.empty()) return "";
  const double breite = c.width - b.rand;
  const auto* label = dynamic_cast<const pf::Label*>(&c);
  const bool umbrechen = label && label->wordWrap;
  // Wrapping applies to labels with wordWrap set. Any other text counts as a single line, so a
  // caption that is too long fails on its width rather than being given a second line.
  const std::vector<std::string> zeilen = umbrechen ? Umbrechen(text, breite, c.font) : std::vector{text};
  for (const std::string& z : zeilen) {
    if (Textbreite(z, c.font) > breite) {
      return c.name() + ": \"" + z + "\" needs " + std::to_string(Textbreite(z, c.font)) + " twips, has " +
             std::to_string(breite);
    }
  }
  // Example: two lines in 8 points need 2 x 1.117 x 160 = 357.44 twips, and 387.44 in a label with
  // a border. For a wrapping label this is the check that catches a text with too many words, as
  // its lines were already broken to suit the width.
  const double hoehe = static_cast<double>(zeilen.size()) * Zeilenhoehe(c.font) + b.randOben;
  if (hoehe > c.height) {
    return c.name() + ": " + std::to_string(zeilen.size()) + " lines need " + std::to_string(hoehe) +
           " twips of height, has " + std::to_string(c.height);
  }
  return "";
}

// ---- Places -------------------------------------------------------------------------------

struct Rechteck {
  // Edges in twips, with y growing downwards, so unten is the larger of the two vertical values.
  double links, oben, rechts, unten;
};

// The place within the control's own container, so two results can be compared only when both
// controls have the same parent. A line is described by its end points, which may run in either
// direction; the minimum and maximum put them in order. A level line gives a rectangle of height
// zero.
Rechteck Innen(const pf::Control& c) {
  if (auto* l = dynamic_cast<const pf::Line*>(&c)) {
    return {std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::max(l->x1, l->x2), std::max(l->y1, l->y2)};
  }
  return {double(c.left), double(c.top), double(c.left + c.width), double(c.top + c.height)};
}

// The place on the window's inner area.
Rechteck AufDemFenster(const pf::Control& c) {
  // Adds the offsets of all containers up to the window, which itself is not a parent. Example:
  // Steuerklasse(5) at 570, 870 lies in Steuerklassenwahl at 120, 60, which lies in Bild1 at 0,
  // 390, so it starts at 690, 1320 on the window.
  Rechteck r = Innen(c);
  for (const pf::Control* p = c.parent; p; p = p->parent) {
    r.links += p->left;
    r.rechts += p->left;
    r.oben += p->top;
    r.unten += p->top;
  }
  return r;
}

// The comparisons are strict, so controls that merely touch do not overlap: picToolbar ends at
// 390, exactly where Bild1 begins. A line of height zero counts as overlapping when it runs
// through the inside of the other rectangle, but not when it lies along its edge.
bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
  return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

// Controls that are never shown: the work picture, an unused image, the profile's number and
// the link fields.
const std::set<std::string> kNieSichtbar{"Picture1", "Image2", "ID", "SteuernDDE", "DDESoli", "DDEKi", "DDE", "DDEStK"};

// Siblings that may share room, and why.
bool DuerfenUeberlappen(const pf::Control& a, const pf::Control& b) {
  // Tries both orders, because the caller passes two siblings in whatever order the window lists
  // them. The names must match exactly, including the index of a field element such as
  // "Steuerklasse(1)".
  const auto paar = [&](const std::set<std::string>& x, const std::set<std::string>& y) {
    return (x.contains(a.name()) && y.contains(b.name())) || (x.contains(b.name()) && y.contains(a.name()));
  };
  // One place, exactly one of them shown.
  if (paar({"NettoE"}, {"NettoP"})) return true;
  // The digital clock takes the dial's place.
  if (paar({"HG"}, {"DigZeit"})) return true;
  // The constant-rate mode shows its rate and check in place of the classes and the factor.
  if (paar({"Anfangsfeld", "OhnSol"}, {"Steuerklasse(1)", "Steuerklasse(2)", "Steuerklasse(3)", "Steuerklasse(4)",
                                       "Steuerklasse(5)", "Steuerklasse(6)", "Faktorverf"})) {
    return true;
  }
  // The rate scroll bar up to 2014, the extra rate box from 2015: never both.
  if (paar({"HBildlauf1"}, {"KVPLUSCmb"})) return true;
  // The low-wage background lies behind the lines it marks.
  if (a.name() == "Gleitshape" || b.name() == "Gleitshape") return true;
  // The cover hides the middle column in the simple display.
  for (const auto* deckel : {&a, &b}) {
    // Either of the two may be the cover, so the loop tries both and takes the other one as the
    // control beneath it.
    const pf::Control* anderer = deckel == &a ? &b : &a;
    if (deckel->name() == "Abdeckung") {
      // Excuses just the controls that lie wholly beneath the cover, edges included. One that
      // sticks out would be half visible in the simple display and still counts as an overlap. The
      // comparison holds because the caller passes siblings, whose places are measured from the
      // same container.
      const Rechteck d = Innen(*deckel), o = Innen(*anderer);
      if (o.links >= d.links && o.rechts <= d.rechts && o.oben >= d.oben && o.unten <= d.unten) return true;
    }
  }
  return false;
}

// ---- Tests --------------------------------------------------------------------------------

TEST(Anordnung, DasFensterUndSeineDreiBaender) {
  Hauptfenster h;
  EXPECT_EQ(h.lohn.width, 9660);
  EXPECT_EQ(h.lohn.scaleWidth, 9570);
  // The three bands fill this height without a gap: 390 for the toolbar, 5835 for Bild1 and 405
  // for the status line make 6630. Changing one of them means changing another, or this value and
  // the place table below.
  EXPECT_EQ(h.lohn.scaleHeight, 6630);
  EXPECT_EQ(h.lohn.borderStyle, pf::BorderStyle::FixedSingle);
  EXPECT_FALSE(h.lohn.maxButton);
  EXPECT_EQ(h.lohn.picToolbar.align, pf::PictureBox::Align::Top);
  EXPECT_EQ(h.lohn.Bild1.align, pf::PictureBox::Align::Top);
  EXPECT_FALSE(h.lohn.Bild1.border);
  EXPECT_EQ(h.lohn.Line1.borderColour, 0x00808080u);
  EXPECT_EQ(h.lohn.Linie1.borderColour, 0x00808080u);
}

// Compares the controls with a table of designed places. Moving or resizing a control in the
// window needs the same change here, unless that value is marked kFrei.
TEST(Anordnung, JedesSteuerelementAnSeinemPlatz) {
  Hauptfenster h;
  constexpr int kFrei = -1;  // left to the layout
  struct Platz {
    std::string name;
    const char* container;  // "" = the window
    int links, oben, breite, hoehe;
  };
  // Not constant, because the loops below append the rows of the control fields, whose names carry
  // an index.
  std::vector<Platz> plaetze = {
      {"picToolbar", "", 0, 0, 9570, 390},
      {"Bild1", "", 0, 390, 9570, 5835},
      {"lblStatus", "", 0, 6225, 9570, 405},
      {"Line1", "picToolbar", 0, 0, 9570, 0},
      {"Linie1", "Bild1", 0, 0, 9570, 0},
      {"Steuerklassenwahl", "Bild1", 120, 60, 1455, 1155},
      {"Steuerklasse(5)", "Steuerklassenwahl", 570, 870, kFrei, kFrei},
      {"Steuerklasse(6)", "Steuerklassenwahl", 1020, 870, kFrei, kFrei},
      {"Faktorverf", "Steuerklassenwahl", kFrei, kFrei, kFrei, kFrei},
      {"OhnSol", "Steuerklassenwahl", kFrei, kFrei, kFrei, kFrei},
      {"Anfangsfeld", "Steuerklassenwahl", kFrei, kFrei, kFrei, kFrei},
      {"Kinderfreibetraegewahl", "Bild1", 1620, 60, 2715, 1155},
      {"MehrKind", "Kinderfreibetraegewahl", kFrei, kFrei, kFrei, kFrei},
      {"Sorge", "Bild1", 5850, 60, 3285, 375},
      {"EURO_Knopf", "Bild1", 9150, 120, kFrei, kFrei},
      {"BruttoEinkommen", "Bild1", 7290, 510, 1845, 300},
      {"VorteilsGeld", "Bild1", 7290, 840, 1845, 300},
      {"Steuern", "Bild1", 7290, 1170, 1845, 300},
      {"SoliBei", "Bild1", 7410, 1500, 1725, 300},
      {"KirchSteuer", "Bild1", 7410, 1830, 1725, 300},
      {"PauschAnz", "Bild1", 7410, 2160, 1725, 300},
      {"KrankBei", "Bild1", 7410, 2490, 1725, 300},
      {"RentBei", "Bild1", 7410, 2820, 1725, 300},
      {"ArbeitslosBei", "Bild1", 7410, 3150, 1725, 300},
      {"PflegeBei", "Bild1", 7410, 3480, 1725, 300},
      {"VermLeistu", "Bild1", 7410, 3810, 1725, 300},
      {"SonstigZuegli", "Bild1", 7290, 4170, 1845, 300},
      {"NettoE", "Bild1", 7290, 4500, 1845, 300},
      {"NettoP", "Bild1", 7290, 4500, 1845, 300},
      // The payment beside the gross holds "9999999,99 +", the largest the tab takes.
      {"Einmal(0)", "Bild1", 4920, 570, 1500, 225},
      {"VL", "Bild1", 6630, 570, 615, 225},
      {"Prozent", "Bild1", 1800, 3480, 1050, 255},
      {"niftometer11", "Bild1", 120, 3960, 2745, 255},
      {"niftometer22", "Bild1", 120, 4530, 2745, 255},
      {"AlterWert", "Bild1", 3180, 2460, 1155, 225},
      {"SonstFreiBetrag", "Bild1", 3180, 2940, 1155, 225},
      {"Kinderfreibetraege", "Bild1", 3060, 1260, 1275, 225},
      {"Vorsorgepauschale", "Bild1", 3180, 1500, 1155, 225},
      {"Sonderausgaben", "Bild1", 3180, 1740, 1155, 225},
      {"Werbungskosten", "Bild1", 3180, 1980, 1155, 225},
      {"Haushaltsfreibetrag", "Bild1", 3180, 2220, 1155, 225},
      {"Grundfreibetrag", "Bild1", 3180, 2700, 1155, 225},
      {"SummeFreibetraege", "Bild1", 3060, 3210, 1275, 225},
      {"Gleitshape", "Bild1", 4410, 2510, 4730, 1320},
      {"GeldEingabe", "Bild1", 9210, kFrei, kFrei, kFrei},
      {"PfgEingabe", "Bild1", 9210, kFrei, kFrei, kFrei},
      {"Abdeckung", "Bild1", 120, 1260, 4215, 3570},
      {"Picture2", "Abdeckung", kFrei, kFrei, kFrei, kFrei},
      {"RMChartX1", "Picture2", kFrei, kFrei, 4035, 1725},
      {"Check1", "Picture2", kFrei, kFrei, kFrei, kFrei},
      {"Label1", "Picture2", kFrei, kFrei, kFrei, kFrei},
      // The dial below its heading, above the date and the weekday (they lay on it before).
      {"HG", "Bild1", 3030, 3690, 1300, 660},
      {"DigZeit", "Bild1", 3030, 3840, 1305, 315},
      {"Wota", "Bild1", 3000, 4575, kFrei, kFrei},
      {"Bezeichnung23", "Bild1", 3030, 4365, kFrei, kFrei},
      {"Bezeichnung26", "Bild1", 570, 5580, kFrei, kFrei},
      {"Anzeige1", "Bild1", 30, 5340, 480, 480},
      {"Picture1", "Bild1", kFrei, kFrei, 2565, 2940},
      {"Monatsgeber", "Bild1", 8640, 5260, kFrei, kFrei},
      {"Kommentar", "Bild1", 3000, 5100, 5595, 705},
  };
  // The toolbar buttons, left to right as designed.
  const int knopfLinks[] = {390,  750,  1110, 1830, 2190, 2550, 2910, 8070, 4710, 9150, 30,   8430, 8790,
                            3630, 3270, 5490, 7710, 1470, 5850, 4350, 3990, 5070, 6570, 6210, 7350, 6930};
  // The position in knopfLinks is the button's index, not its order on the screen: Button(10) at
  // 30 is the leftmost, and Button(0) stands beside it at 390.
  for (int i = 0; i <= 25; ++i) {
    plaetze.push_back({"Button(" + std::to_string(i) + ")", "picToolbar", knopfLinks[i], 45, 360, 330});
  }
  // The hands on the dial, the year buttons in four rows of eight.
  for (int i = 0; i <= 2; ++i)
    plaetze.push_back({"LINIE(" + std::to_string(i) + ")", "HG", kFrei, kFrei, kFrei, kFrei});
  const int zeilen[] = {4845, 5100, 5340, 5565};
  for (int i = 0; i <= 31; ++i) {
    // Integer division picks the row: buttons 0 to 7 stand at 4845, and button 17 gives 17 / 8 = 2
    // and so 5340. The left edge is left open here; the overlap and border tests still limit it.
    plaetze.push_back({"Option3D1(" + std::to_string(i) + ")", "Bild1", kFrei, zeilen[i / 8], kFrei, kFrei});
  }
  for (int i = 0; i <= 9; ++i) {
    plaetze.push_back({"Kinder(" + std::to_string(i) + ")", "Kinderfreibetraegewahl", kFrei, kFrei, kFrei, kFrei});
  }
  for (const Platz& p : plaetze) {
    SCOPED_TRACE(p.name);
    // A missing control ends the whole test at the ASSERT below, since the lines after it read
    // through the pointer. The wrong values of controls that were found are all reported in one
    // run.
    const pf::Control* c = h.lohn.Find(p.name);
    ASSERT_NE(c, nullptr);
    // A control placed directly on the window has no parent, which the table writes as an empty
    // container name.
    EXPECT_EQ(c->parent ? c->parent->name() : "", p.container);
    if (p.links != kFrei) {
      EXPECT_EQ(c->left, p.links);
    }
    if (p.oben != kFrei) {
      EXPECT_EQ(c->top, p.oben);
    }
    if (p.breite != kFrei) {
      EXPECT_EQ(c->width, p.breite);
    }
    if (p.hoehe != kFrei) {
      EXPECT_EQ(c->height, p.hoehe);
    }
  }
}

// Unique names matter to the other tests too: Find hands back one control for a name, so with two
// of the same name one would escape the checks made by name.
TEST(Anordnung, JedesSteuerelementIstEinmalAngemeldet) {
  Hauptfenster h;
  std::set<std::string> namen;
  for (const pf::Control* c : h.lohn.controls()) {
    // insert reports false in second when the name is already in the set, which is how a control
    // registered twice shows up.
    EXPECT_TRUE(namen.insert(c->name()).second) << c->name() << " twice";
    EXPECT_EQ(c->form(), &h.lohn) << c->name();
  }
  // The controls that the parts of the window name, each once (menu items aside).
  const std::vector<std::string> erwartet = {"GeldEingabe",
                                             "PfgEingabe",
                                             "Bezeichnung24",
                                             "Bezeichnung25",
                                             "Steuerklassenwahl",
                                             "Faktorverf",
                                             "OhnSol",
                                             "Anfangsfeld",
                                             "Kinderfreibetraegewahl",
                                             "MehrKind",
                                             "Sorge",
                                             "Kindgeldwahl",
                                             "ZTAB",
                                             "HBildlauf1",
                                             "SatzKrankK",
                                             "KVPLUSCmb",
                                             "PVP",
                                             "PflegeKinderCmb",
                                             "Monatsgeber",
                                             "Monat",
                                             "Kommentar",
                                             "ID",
                                             "EURO_Knopf",
                                             "Command1",
                                             "BruttoEinkommen",
                                             "VorteilsGeld",
                                             "Steuern",
                                             "SoliBei",
                                             "KirchSteuer",
                                             "PauschAnz",
                                             "KrankBei",
                                             "RentBei",
                                             "ArbeitslosBei",
                                             "PflegeBei",
                                             "VermLeistu",
                                             "SonstigZuegli",
                                             "NettoE",
                                             "NettoP",
                                             "VL",
                                             "Prozent",
                                             "niftometer11",
                                             "niftometer22",
                                             "AlterWert",
                                             "SonstFreiBetrag",
                                             "Kinderfreibetraege",
                                             "Vorsorgepauschale",
                                             "Sonderausgaben",
                                             "Werbungskosten",
                                             "Haushaltsfreibetrag",
                                             "Grundfreibetrag",
                                             "SummeFreibetraege",
                                             "Gleittext",
                                             "Gleitshape",
                                             "Bezeichnung4",
                                             "Bezeichnung36",
                                             "Bezeichnung2",
                                             "Bezeichnung22",
                                             "Bezeichnung14",
                                             "Bezeichnung38",
                                             "Bezeichnung7",
                                             "Bezeichnung8",
                                             "Bezeichnung11",
                                             "Bezeichnung21",
                                             "Bezeichnung35",
                                             "Bezeichnung37",
                                             "Bezeichnung16",
                                             "Bezeichnung18",
                                             "Bezeichnung27",
                                             "Bezeichnung6",
                                             "Bezeichnung3",
                                             "Bezeichnung13",
                                             "Bezeichnung34",
                                             "Bezeichnung28",
                                             "Bezeichnung5",
                                             "Bezeichnung9",
                                             "Bezeichnung10",
                                             "Bezeichnung12",
                                             "Bezeichnung15",
                                             "Bezeichnung17",
                                             "Bezeichnung33",
                                             "Bezeichnung19",
                                             "Bez29",
                                             "Label1",
                                             "Abdeckung",
                                             "Picture2",
                                             "RMChartX1",
                                             "Check1",
                                             "HG",
                                             "DigZeit",
                                             "Zeit",
                                             "Wota",
                                             "Bezeichnung23",
                                             "Bezeichnung26",
                                             "Anzeige1",
                                             "Picture1",
                                             "Image2",
                                             "Linie1",
                                             "Line1",
                                             "DDE",
                                             "DDEStK",
                                             "SteuernDDE",
                                             "DDESoli",
                                             "DDEKi",
                                             "picToolbar",
                                             "Bild1",
                                             "lblStatus"};
  // Works in one direction: a listed name that is missing fails, while an additional control in
  // the window passes unnoticed. A new control has to be added here to be protected against
  // getting lost.
  for (const std::string& n : erwartet) EXPECT_TRUE(namen.contains(n)) << n;
  const std::pair<const char*, int> felder[] = {{"Steuerklasse", 6}, {"Kinder", 10}, {"VorPausch", 2},
                                                {"Option3D1", 32},   {"Einmal", 8},  {"Button", 26},
                                                {"LINIE", 3}};
  for (const auto& [feld, anzahl] : felder) {
    // The tax classes are numbered from 1 to 6; the other fields start at 0, so Option3D1 with 32
    // elements runs from 0 to 31.
    const int erster = std::string(feld) == "Steuerklasse" ? 1 : 0;
    for (int i = erster; i < erster + anzahl; ++i) {
      EXPECT_TRUE(namen.contains(std::string(feld) + "(" + std::to_string(i) + ")")) << feld << i;
    }
  }
}

TEST(Anordnung, NichtsLiegtAusserhalbSeinesBehaeltersOderDesFensters) {
  Hauptfenster h;
  for (const pf::Control* c : h.lohn.controls()) {
    // Menu items and timers take up no room on the window's area, so their coordinates say nothing
    // about the layout.
    if (dynamic_cast<const pf::MenuItem*>(c) || dynamic_cast<const pf::Timer*>(c)) continue;
    SCOPED_TRACE(c->name());
    const Rechteck r = Innen(*c);
    EXPECT_GE(r.links, 0);
    EXPECT_GE(r.oben, 0);
    if (c->parent) {
      EXPECT_LE(r.rechts, c->parent->width);
      EXPECT_LE(r.unten, c->parent->height);
    }
    // For a control without a parent this is the sole limit on the right and at the bottom. The
    // two numbers are the window's inner width and height, as checked in
    // DasFensterUndSeineDreiBaender.
    const Rechteck f = AufDemFenster(*c);
    EXPECT_LE(f.rechts, 9570);
    EXPECT_LE(f.unten, 6630);
  }
}

// Controls of one container never cover each other: at design every control that may ever
// be shown, else the ones shown now.
void KeineUeberdeckung(const Lohn& lohn, bool nurSichtbare) {
  std::vector<const pf::Control*> kandidaten;
  for (const pf::Control* c : lohn.controls()) {
    if (dynamic_cast<const pf::MenuItem*>(c) || dynamic_cast<const pf::Timer*>(c)) continue;
    if (kNieSichtbar.contains(c->name())) continue;
    // Reads the control's own flag and not that of its container, so a visible control inside a
    // hidden container is still compared with its siblings.
    if (nurSichtbare && !c->visible) continue;
    kandidaten.push_back(c);
  }
  for (size_t i = 0; i < kandidaten.size(); ++i) {
    // Starts behind i, so a pair is tested once and no control is compared with itself.
    for (size_t j = i + 1; j < kandidaten.size(); ++j) {
      const pf::Control& a = *kandidaten[i];
      const pf::Control& b = *kandidaten[j];
      // Innen measures from the container, so coordinates from different containers have no common
      // origin and must not be compared.
      if (a.parent != b.parent) continue;
      if (Ueberlappen(Innen(a), Innen(b)) && !DuerfenUeberlappen(a, b)) {
        // Records the failure and carries on, so one run lists all overlapping pairs.
        ADD_FAILURE() << a.name() << " and " << b.name() << " overlap";
      }
    }
  }
}

TEST(Anordnung, NichtsUeberdecktEinanderUnerlaubt) {
  Hauptfenster h;
  // With false, controls that are hidden at the start count as well. That is the stricter test,
  // and the reason why DuerfenUeberlappen must know the controls that take turns in one place.
  KeineUeberdeckung(h.lohn, false);
}

TEST(Anordnung, AuchNachDemJahreswechselNicht) {
  // The year choice moves the health line's controls (from 2015 the extra rate box beside
  // the rate) and the tax-class frame's options (before 2010 without the factor).
  for (const int knopf : {0, 17, 22, 23, 31}) {
    // A new window for each button keeps the controls moved by one year from carrying over into
    // the next.
    SCOPED_TRACE(knopf);
    Hauptfenster h;
    h.lohn.Option3D1(knopf).SetValue(true);
    // Looks just at what the chosen year shows, so a pair that never appears together cannot fail
    // here. The exceptions of DuerfenUeberlappen still apply.
    KeineUeberdeckung(h.lohn, true);
  }
}

TEST(Anordnung, DerKrankenversicherungssatzEndetVorDemZusatzbeitrag) {
  // From 2015 (here 2023) the rate text stands beside the extra rate box.
  Hauptfenster h;
  h.lohn.Option3D1(31).SetValue(true);
  // The comparison below means something only while the box is shown, so the test stops here if it
  // is hidden.
  ASSERT_TRUE(h.lohn.KVPLUSCmb.visible);
  const std::string satz = h.lohn.SatzKrankK.caption();
  EXPECT_EQ(satz, "14,6%");
  // Uses the right end of the text instead of the label's own right edge: what matters is that the
  // characters stop before the box.
  EXPECT_LE(h.lohn.SatzKrankK.left + Textbreite(satz, h.lohn.SatzKrankK.font), h.lohn.KVPLUSCmb.left);
  // Up to 2014 the box is hidden and the longer text has the whole width.
  h.lohn.Option3D1(22).SetValue(true);
  // Chosen on the same window, after 2023, so this also checks that going back to an earlier year
  // hides the box again.
  EXPECT_FALSE(h.lohn.KVPLUSCmb.visible);
  EXPECT_EQ(Passt(h.lohn.SatzKrankK, h.lohn.SatzKrankK.caption()), "");
}

TEST(Anordnung, JedeBeschriftungPasst) {
  Hauptfenster h;
  for (const pf::Control* c : h.lohn.controls()) {
    const Beschriftung b = BeschriftungVon(*c);
    if (!b.vorhanden) continue;
    // Checks the texts the controls hold right after the window is built; what is written into
    // them later is covered by the next test. Comparing the result with "" puts the reason, with
    // needed and available twips, into the failure message.
    const std::string fehler = Passt(*c, b.text);
    EXPECT_EQ(fehler, "");
  }
}

TEST(Anordnung, AuchDieTexteZurLaufzeitPassen) {
  // Texts other parts of the program write into these controls, the longest of each.
  struct Fall {
    const char* name;
    const char* text;
  };
  // A name may stand here several times, once for each text to be tried. When the program gets a
  // longer text for one of these controls, it belongs in this list.
  const Fall faelle[] = {
      {"Bezeichnung12", "Entlastungsbetr. f. Alleinerziehende"},
      {"Bezeichnung28", "Summe Kinder+Betreuungs-FB"},
      {"Bezeichnung16", "Personalkosten:"},
      {"Command1", "&Arbeitnehmer"},
      {"Gleittext", "Übergangsber. nicht angewendet!"},
      {"Gleittext", "geringf. Beschäft. nicht angew.!"},
      {"Gleittext", "geringfügige Beschäftigung"},
      {"SatzKrankK", "14,9%+0,9%"},
      {"PVP", "+0,25%"},
      {"PVP", "-0,25%"},
      {"KVPLUSCmb", "1,35"},
      {"PflegeKinderCmb", "5"},
      {"Bezeichnung25", "EUR"},
      {"Bezeichnung24", "Pfg"},
      {"Steuerklassenwahl", "Steuersatz"},
      {"Anfangsfeld", "25,9 %"},
      {"Monat", "12-2023"},
      {"Wota", "Donnerstag"},
      {"Bezeichnung23", "31.12.2023"},
      {"DigZeit", "23:59:59"},
      {"Bezeichnung26", "V 31.59"},
      {"Einmal(0)", "(1234,56)"},
      {"Einmal(1)", "1234,50"},
      {"Einmal(0)", "1234,50 +"},
      {"VL", "(78,00)"},
      {"BruttoEinkommen", "99.999,99 DM"},
      {"NettoP", "-99.999,99  €"},
      {"SoliBei", "-9.999,99  €"},
      {"Prozent", "100,00%"},
      {"Faktorverf", "0,999"},
      {"lblStatus", "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe"},
  };
  Hauptfenster h;
  for (const Fall& f : faelle) {
    const pf::Control* c = h.lohn.Find(f.name);
    ASSERT_NE(c, nullptr) << f.name;
    // Nothing is written into the control; its font, size and margins are used with the given
    // text. That text is measured as it stands, so here the "&" of "&Arbeitnehmer" counts towards
    // the width, unlike in JedeBeschriftungPasst.
    EXPECT_EQ(Passt(*c, f.text), "");
  }
}

TEST(Anordnung, VerborgenWieEntworfen) {
  // The list contains all the names in kNieSichtbar, so the controls that the overlap check leaves
  // out are at least confirmed as hidden at the start.
  Hauptfenster h;
  for (const char* name :
       {"ID",     "MehrKind",   "OhnSol",  "Anfangsfeld", "Kindgeldwahl", "ZTAB",      "DigZeit",   "NettoP",
        "VL",     "Picture1",   "Image2",  "Abdeckung",   "Check1",       "RMChartX1", "KVPLUSCmb", "DDE",
        "DDEStK", "SteuernDDE", "DDESoli", "DDEKi",       "Einmal(0)",    "Einmal(7)"}) {
    // The pointer is used without a check, so a name added here must exist in the window.
    // JedesSteuerelementIstEinmalAngemeldet covers the present ones.
    EXPECT_FALSE(h.lohn.Find(name)->visible) << name;
  }
}

TEST(Anordnung, DieJahrestastenSindKnoepfe) {
  // The flag also decides the margin in BeschriftungVon: 30 twips for a graphical option against
  // 255 for a round one. Without it the caption test would demand 225 twips more width from these
  // buttons.
  Hauptfenster h;
  // Too narrow for a round option with its caption beside it.
  for (int i = 0; i <= 31; ++i) EXPECT_TRUE(h.lohn.Option3D1(i).buttonStyle) << i;
}

TEST(Anordnung, UhrZeigtDieZeit) {
  Hauptfenster h;
  h.dienste.clock.Set(2023, 6, 15, 15, 30, 45);
  // Setting the clock alone moves nothing. The test calls the timer's tick itself instead of
  // waiting for it, which makes the result independent of real time.
  h.lohn.Zeit.Tick();
  // The digital label is hidden at this point, so the tick has to update it along with the hands;
  // otherwise a switch would show an old time.
  EXPECT_EQ(h.lohn.DigZeit.caption(), "15:30:45");
  // Minute hand at 30 minutes: straight down from the centre of the 1300 x 660 box
  // (650, 330); it counts whole minutes only.
  const pf::Line& minute = h.lohn.LINIE(1);
  EXPECT_DOUBLE_EQ(minute.x1, 650);
  EXPECT_DOUBLE_EQ(minute.y1, 330);
  EXPECT_GT(minute.y2, 330);
  // The horizontal end is compared with a small tolerance, which leaves room for rounding in the
  // calculated position. The vertical test asks just for the direction, as y grows downwards.
  EXPECT_NEAR(minute.x2, 650, 0.01);
  // The hour hand points between 3 and 4: right of the centre, a little below it.
  const pf::Line& stunde = h.lohn.LINIE(0);
  // At 15:30 the hour hand has gone 3.5 x 30 = 105 degrees clockwise from the top, which is 15
  // degrees below the level to the right. A hand that moved in whole hours would lie level at 3
  // and fail the second check.
  EXPECT_GT(stunde.x2, 650);
  EXPECT_GT(stunde.y2, 330);
  // A click switches to the digital clock and back.
  h.lohn.HG.Click();
  // Dial and label share one place, so a click must hide the one and show the other; checking both
  // flags in both directions catches a switch that does half of it.
  EXPECT_FALSE(h.lohn.HG.visible);
  EXPECT_TRUE(h.lohn.DigZeit.visible);
  h.lohn.DigZeit.Click();
  EXPECT_TRUE(h.lohn.HG.visible);
  EXPECT_FALSE(h.lohn.DigZeit.visible);
  EXPECT_EQ(h.lohn.Zeit.interval(), 1000);
}

}  // namespace
}  // namespace tarvex::mainwindow
