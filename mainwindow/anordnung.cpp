// Every control of the main window at its place: the three bands (toolbar, work area,
// status line), and inside the work area the tax-class, children and table frames at the
// top, the result column on the right with the one-off parts beside it, the allowance
// column in the middle (covered by the banknote or chart in the simple display), the clock,
// the gauges, the year buttons, the comment and the month. Positions in twips of the
// control's container.
#include <algorithm>
#include <array>

#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

namespace {

using pf::Alignment;

constexpr pf::Colour kGrau = 0x00808080;
constexpr int kInnenBreite = 9570;  // inner area of the window
constexpr int kInnenHoehe = 6630;

// Right column: rows of the result panels, 300 high, and the one-off parts beside them.
constexpr int kLabelLinks = 4350;   // labels of the right column start right of the middle column
constexpr int kEinmalBreite = 840;  // one-off part panels ("1234,50 +")
constexpr int kEinmalHoehe = 225;

void Platz(pf::Control& c, pf::Control* container, int left, int top, int width, int height) {
  c.parent = container;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

void Beschriften(pf::Label& label, const char* caption, Alignment alignment = Alignment::Left) {
  label.SetCaption(caption);
  label.alignment = alignment;
  label.transparent = true;
  label.wordWrap = false;
}

// A line from (x1, y1) to (x2, y2); its place is the rectangle the ends span.
void Strecke(pf::Line& line, pf::Control* container, int x1, int y1, int x2, int y2) {
  line.parent = container;
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  line.left = std::min(x1, x2);
  line.top = std::min(y1, y2);
  line.width = std::max(x1, x2) - line.left;
  line.height = std::max(y1, y2) - line.top;
}

}  // namespace

void Lohn::SteuerelementeAnordnen() {
  // The window: fixed single border, no maximise button; the renderer shows the icon.
  borderStyle = pf::BorderStyle::FixedSingle;
  maxButton = false;
  icon = "tarvex";

  // ---- The three bands ------------------------------------------------------------------
  Platz(picToolbar, nullptr, 0, 0, kInnenBreite, 390);
  picToolbar.align = pf::PictureBox::Align::Top;
  picToolbar.border = false;
  Platz(Bild1, nullptr, 0, 390, kInnenBreite, 5835);
  Bild1.align = pf::PictureBox::Align::Top;
  Bild1.border = false;
  Bild1.autoRedraw = true;
  Platz(lblStatus, nullptr, 0, 6225, kInnenBreite, 405);
  lblStatus.alignment = Alignment::Left;
  lblStatus.bevelOuter = pf::Panel::Bevel::Inset;

  Strecke(Line1, &picToolbar, 0, 0, kInnenBreite, 0);
  Strecke(Linie1, &Bild1, 0, 0, kInnenBreite, 0);
  Line1.borderColour = kGrau;
  Linie1.borderColour = kGrau;

  pf::Control* const bild = &Bild1;

  // ---- Tax-class frame (laid out for years from 2010; Klassenrahmen_anordnen follows the year)
  Platz(Steuerklassenwahl, bild, 120, 60, 1455, 1155);
  constexpr std::array<std::array<int, 2>, 6> kKlassen{{{120, 270}, {120, 570}, {120, 870},
                                                        {780, 270}, {570, 870}, {1020, 870}}};
  // Each option as wide as the gap to its right neighbour allows: the circle and a digit.
  for (int i = 1; i <= 6; ++i) {
    Platz(Steuerklasse(i), &Steuerklassenwahl, kKlassen[i - 1][0], kKlassen[i - 1][1], 405, 255);
  }
  Platz(Faktorverf, &Steuerklassenwahl, 780, 570, 555, 285);  // where option 5 stands before 2010
  // The constant-rate mode shows these in place of the options.
  Platz(Anfangsfeld, &Steuerklassenwahl, 120, 330, 1215, 420);
  Anfangsfeld.alignment = Alignment::Centre;
  Anfangsfeld.transparent = true;
  Anfangsfeld.foreColour = 0x000000FF;
  Anfangsfeld.font = {"Arial", 12, true};
  Platz(OhnSol, &Steuerklassenwahl, 120, 870, 1215, 240);

  // ---- Children frame: the ten choices in rows of four, each column as wide as its longest
  // caption ("keine" and "mehr" in the first two, the single digits in the third), the count
  // box beside "mehr"
  Platz(Kinderfreibetraegewahl, bild, 1620, 60, 2715, 1155);
  constexpr std::array<std::array<int, 2>, 4> kKinderSpalten{{{120, 735}, {870, 720}, {1605, 450}, {2070, 600}}};
  for (int i = 0; i <= 9; ++i) {
    const auto& spalte = kKinderSpalten[static_cast<size_t>(i % 4)];
    Platz(Kinder(i), &Kinderfreibetraegewahl, spalte[0], 270 + (i / 4) * 300, spalte[1], 255);
  }
  Platz(MehrKind, &Kinderfreibetraegewahl, 1605, 855, 600, 285);

  // ---- Wage-tax table frame and the euro button
  Platz(Sorge, bild, 5850, 60, 3285, 375);
  Platz(VorPausch(0), &Sorge, 900, 120, 1140, 225);
  Platz(VorPausch(1), &Sorge, 2070, 120, 1140, 225);
  Platz(EURO_Knopf, bild, 9150, 120, 390, 330);
  EURO_Knopf.caption = "€";
  EURO_Knopf.picture = "euro";

  // ---- Result column: panel, its label on the left, the one-off part between them
  struct Zeile {
    pf::Panel* panel;
    int left, top, width;
    pf::Label* label;
    const char* caption;
    int labelBreite;
    int einmal;  // index of the one-off part beside it, -1 none
  };
  const Zeile zeilen[] = {
      {&BruttoEinkommen, 7290, 510, 1845, nullptr, nullptr, 0, -1},
      {&VorteilsGeld, 7290, 840, 1845, &Bezeichnung36, "zusätzlich geldwerter Vorteil:", 2880, -1},
      {&Steuern, 7290, 1170, 1845, &Bezeichnung2, "Lohnsteuer:", 2070, 1},
      {&SoliBei, 7410, 1500, 1725, &Bezeichnung22, "Solidaritätszuschlag:", 2190, 2},
      {&KirchSteuer, 7410, 1830, 1725, &Bezeichnung14, "Kirchensteuer:", 2190, 3},
      {&PauschAnz, 7410, 2160, 1725, nullptr, nullptr, 0, -1},
      {&KrankBei, 7410, 2490, 1725, nullptr, nullptr, 0, 4},
      {&RentBei, 7410, 2820, 1725, &Bezeichnung8, nullptr, 2190, 5},
      {&ArbeitslosBei, 7410, 3150, 1725, &Bezeichnung11, nullptr, 2190, 6},
      {&PflegeBei, 7410, 3480, 1725, nullptr, nullptr, 0, 7},
      {&VermLeistu, 7410, 3810, 1725, &Bezeichnung35, "Vermögenswirksame Leistungen:", 3030, -1},
      {&SonstigZuegli, 7290, 4170, 1845, &Bezeichnung37, "sonstige Be- und Abzüge:", 2910, -1},
      {&NettoE, 7290, 4500, 1845, nullptr, nullptr, 0, -1},
  };
  for (const Zeile& z : zeilen) {
    Platz(*z.panel, bild, z.left, z.top, z.width, 300);
    z.panel->alignment = Alignment::Right;
    if (z.label) {
      Platz(*z.label, bild, kLabelLinks, z.top + 45, z.labelBreite, 210);
      if (z.caption) Beschriften(*z.label, z.caption);
    }
    if (z.einmal >= 0) {
      Platz(Einmal(z.einmal), bild, z.left - 15 - kEinmalBreite, z.top + 38, kEinmalBreite, kEinmalHoehe);
    }
  }
  Platz(NettoP, bild, 7290, 4500, 1845, 300);  // shares the place of NettoE
  NettoP.alignment = Alignment::Right;
  // The computation's labels keep their captions; only their places are set here.
  for (pf::Label* l : {&Bezeichnung8, &Bezeichnung11}) {
    l->transparent = true;
    l->wordWrap = false;
  }

  // The gross line: the one-off payment and the employer's share of the capital-forming
  // payments sit between label and panel, so the label stands in two lines above them, left
  // of the table frame and below the frame's caption, so the two never read as one line.
  Platz(Einmal(0), bild, 5520, 570, 900, kEinmalHoehe);
  Platz(VL, bild, 6630, 570, 615, 225);
  Platz(Bezeichnung4, bild, kLabelLinks, 180, 1440, 390);
  Beschriften(Bezeichnung4, "Monatseinkommen (Brutto):");
  Bezeichnung4.wordWrap = true;
  Einmal.ForEach([](pf::Panel& p) { p.alignment = Alignment::Right; });
  VL.alignment = Alignment::Right;

  // Flat taxes: the label sits a little high, above the extra-rate box's place before 2015.
  Platz(Bezeichnung38, bild, kLabelLinks, 2175, 2220, 195);
  Beschriften(Bezeichnung38, "Pauschalierte Steuern:");

  // Health line: label, rate text with the rate scroll bar below it (to 2014) or the extra
  // rate box beside it (from 2015; the year choice moves rate text and box up and down).
  // Up to 2014 the text carries the "+0,9%" and needs the whole width, so the box starts
  // right of it and ends before the one-off part of the line; the small type leaves the box
  // room for a rate with two decimals.
  Platz(Bezeichnung7, bild, kLabelLinks, 2535, 795, 210);
  Platz(SatzKrankK, bild, 5160, 2400, 780, 195);
  SatzKrankK.font = {"Arial", 6.75};
  SatzKrankK.transparent = true;
  SatzKrankK.wordWrap = false;
  Platz(HBildlauf1, bild, 5160, 2610, 810, 180);
  HBildlauf1.orientation = pf::ScrollBar::Orientation::Horizontal;
  Platz(KVPLUSCmb, bild, 5940, 2370, 615, 315);
  KVPLUSCmb.visible = false;  // from 2015 only

  // Care line: label, the childless surcharge and the count of children under 25.
  Platz(Bezeichnung21, bild, kLabelLinks, 3525, 660, 210);
  Platz(PVP, bild, 5010, 3510, 870, 240);
  Platz(PflegeKinderCmb, bild, 5895, 3480, 600, 315);
  for (pf::Label* l : {&Bezeichnung7, &Bezeichnung21}) {
    l->transparent = true;
    l->wordWrap = false;
  }

  // Payout line with the switch to the employer's view.
  Platz(Bezeichnung16, bild, kLabelLinks, 4545, 1260, 210);
  Bezeichnung16.transparent = true;
  Bezeichnung16.wordWrap = false;
  Platz(Command1, bild, 5640, 4500, 1230, 300);

  // Background of the low-wage lines (its place is the computation's design).
  Platz(Gleitshape, bild, 4410, 2510, 4730, 1320);
  Gleitshape.border = false;

  // ---- Gross scroll bars at the right edge with their units
  Platz(GeldEingabe, bild, 9210, 510, 255, 2790);
  GeldEingabe.orientation = pf::ScrollBar::Orientation::Vertical;
  Platz(Bezeichnung25, bild, 9180, 3315, 390, 195);
  Platz(PfgEingabe, bild, 9210, 3525, 255, 1050);
  PfgEingabe.orientation = pf::ScrollBar::Orientation::Vertical;
  Platz(Bezeichnung24, bild, 9180, 4590, 390, 195);
  for (pf::Label* l : {&Bezeichnung24, &Bezeichnung25}) {
    l->alignment = Alignment::Centre;
    l->transparent = true;
    l->wordWrap = false;
  }

  // ---- Middle column: allowances with their labels on the left
  struct Freibetrag {
    pf::Panel* panel;
    int left, top, width;
    pf::Label* label;
    const char* caption;
  };
  const Freibetrag freibetraege[] = {
      {&Kinderfreibetraege, 3060, 1260, 1275, &Bezeichnung28, nullptr},
      {&Vorsorgepauschale, 3180, 1500, 1155, &Bezeichnung5, "Vorsorgepauschale:"},
      {&Sonderausgaben, 3180, 1740, 1155, &Bezeichnung9, "Sonderausgaben-Pauschbetrag"},
      {&Werbungskosten, 3180, 1980, 1155, &Bezeichnung10, "\"Werbungskosten\"-Pauschbetrag"},
      {&Haushaltsfreibetrag, 3180, 2220, 1155, &Bezeichnung12, nullptr},
      {&AlterWert, 3180, 2460, 1155, &Bezeichnung13, "Versorgungs-, Altersentlastungs-FB"},
      {&Grundfreibetrag, 3180, 2700, 1155, &Bezeichnung15, "Grundfreibetrag"},
      {&SonstFreiBetrag, 3180, 2940, 1155, &Bezeichnung34, "weiterer eingetragener Freibetrag"},
      {&SummeFreibetraege, 3060, 3210, 1275, &Bezeichnung17, "Summe der Freibeträge"},
  };
  for (const Freibetrag& f : freibetraege) {
    Platz(*f.panel, bild, f.left, f.top, f.width, 225);
    f.panel->alignment = Alignment::Right;
    Platz(*f.label, bild, 120, f.top + 15, f.left - 30 - 120, 195);
    if (f.caption) {
      Beschriften(*f.label, f.caption);
    } else {
      f.label->transparent = true;
      f.label->wordWrap = false;
    }
  }

  // ---- Tax rates and gauges below the allowances
  Platz(Bezeichnung6, bild, 120, 3510, 1650, 195);
  Beschriften(Bezeichnung6, "Lohnsteuer relativ:");
  Bezeichnung6.tag = "Durchschnittssteuersatz (Lohnsteuer/Einkommen)";
  Platz(Prozent, bild, 1800, 3480, 1050, 255);
  Prozent.alignment = Alignment::Right;
  Platz(Bezeichnung3, bild, 120, 3750, 2745, 195);
  Beschriften(Bezeichnung3, "Grenzsteuersatz:");
  Platz(niftometer11, bild, 120, 3960, 2745, 255);
  Platz(Bezeichnung18, bild, 120, 4320, 2745, 195);
  Beschriften(Bezeichnung18, "Nach Abgaben verbleiben:");
  Platz(niftometer22, bild, 120, 4530, 2745, 255);
  for (pf::Panel* gauge : {&niftometer11, &niftometer22}) {
    gauge->flood = true;
    gauge->bevelOuter = pf::Panel::Bevel::Inset;
  }
  niftometer22.floodShowPercent = true;

  // ---- Clock: the heading, the dial below it, then the date and the weekday, in the column
  // between the gauges and the result labels; all of it ends by 4785, where the cover (placed
  // at 1215 by the start-up) ends. The digital clock takes the dial's place when switched.
  Platz(HG, bild, 3030, kUhrOben, kUhrBreite, kUhrHoehe);
  HG.border = false;
  HG.autoRedraw = true;
  HG.foreColour = 0x00000000;
  constexpr int kMitte = 650;
  constexpr std::array<int, 3> kZeigerLaenge{350, 520, 560};
  constexpr std::array<int16_t, 3> kZeigerBreite{5, 2, 1};
  for (int i = 0; i <= 2; ++i) {
    Strecke(LINIE(i), &HG, kMitte, kMitte, kMitte, kMitte - kZeigerLaenge[static_cast<size_t>(i)]);
    LINIE(i).borderWidth = kZeigerBreite[static_cast<size_t>(i)];
    LINIE(i).borderColour = i == 2 ? 0x000000FF : 0x00000000;
  }
  Platz(Bez29, bild, 3030, 3480, 1300, 195);
  Beschriften(Bez29, "Uhrzeit", Alignment::Centre);
  Platz(DigZeit, bild, 3030, 3840, 1305, 315);
  DigZeit.backColour = 0x0080FFFF;
  DigZeit.font = {"Arial", 12, true};
  DigZeit.border = true;
  DigZeit.alignment = Alignment::Centre;
  DigZeit.wordWrap = false;
  DigZeit.visible = false;
  Platz(Bezeichnung23, bild, 3030, 4365, 1300, 210);
  Beschriften(Bezeichnung23, "", Alignment::Centre);
  Bezeichnung23.foreColour = 0x00000080;
  Platz(Wota, bild, 3000, 4575, 1335, 210);
  Beschriften(Wota, "", Alignment::Centre);
  Wota.foreColour = 0x00FF0000;
  Zeit.SetInterval(1000);

  // ---- Cover of the middle column: the banknote, and the pie chart on it
  Platz(Abdeckung, bild, 120, 1260, 4215, 3570);
  Abdeckung.visible = false;  // the extended display is the design state
  Platz(Picture2, &Abdeckung, 60, 180, 4095, 3330);
  Picture2.border = false;
  Picture2.SetPicture("banknote");
  Platz(RMChartX1, &Picture2, 30, 480, 4035, 1725);
  Platz(Check1, &Picture2, 3450, 2250, 555, 240);
  Check1.caption = "%";
  Check1.visible = false;  // shown with the pie chart
  Platz(Label1, &Picture2, 240, 2850, 1800, 210);
  Beschriften(Label1, "Auf Euro und Cent...");

  // ---- Below the columns: the comment with its label, the range marker and the note on
  // what the deductions leave out
  Platz(Bezeichnung33, bild, 3000, 4875, 420, 210);
  Beschriften(Bezeichnung33, "Text:");
  Platz(ID, bild, 3450, 4875, 465, 195);
  ID.font = {"Arial", 6.75};
  ID.visible = false;  // never shown; the profile readers and the export use its text
  // The range marker stands below the result lines, in their label column.
  Platz(Gleittext, bild, kLabelLinks, 4875, 2490, 210);
  Gleittext.transparent = true;
  Gleittext.wordWrap = false;
  Platz(Bezeichnung27, bild, 6840, 4860, 2295, 195);
  Beschriften(Bezeichnung27, "(bei Abgaben nicht enthalten)", Alignment::Right);
  Platz(Kommentar, bild, 3000, 5100, 5595, 705);
  Kommentar.multiLine = true;
  Kommentar.verticalScrollBar = true;
  Kommentar.font = {"Courier New", 9.75};

  // ---- Month: label, scroll bar, month and year
  Platz(Bezeichnung19, bild, 8640, 5060, 855, 195);
  Beschriften(Bezeichnung19, "Monat", Alignment::Centre);
  Platz(Monatsgeber, bild, 8640, 5260, 855, 240);
  Monatsgeber.orientation = pf::ScrollBar::Orientation::Horizontal;
  Platz(Monat, bild, 8640, 5520, 855, 255);
  Monat.alignment = Alignment::Centre;
  Monat.border = true;
  Monat.wordWrap = false;

  // ---- Child benefit and subsistence checks at the lower left, above the icon
  Platz(Kindgeldwahl, bild, 120, 4860, 1065, 210);
  Platz(ZTAB, bild, 120, 5100, 1065, 210);

  // ---- Year buttons: four rows of eight, right of the icon and the version text
  for (int i = 0; i <= 31; ++i) {
    constexpr std::array<int, 4> kZeilen{4845, 5100, 5340, 5565};
    Platz(Option3D1(i), bild, 1215 + (i % 8) * 221, kZeilen[static_cast<size_t>(i / 8)], 215, 225);
    Option3D1(i).font = {"Arial", 7.5};
    Option3D1(i).buttonStyle = true;
  }
  Platz(Anzeige1, bild, 30, 5340, 480, 480);
  Anzeige1.stretch = true;
  Anzeige1.SetPicture("tarvex");
  Platz(Bezeichnung26, bild, 570, 5580, 630, 225);
  Beschriften(Bezeichnung26, "");
  Bezeichnung26.font = {"Arial", 9, true};

  // ---- Never shown: the work picture, an unused image and the link fields
  Platz(Picture1, bild, 120, 1260, 2565, 2940);
  Picture1.visible = false;
  Picture1.autoRedraw = true;
  Platz(Image2, bild, 120, 1260, 480, 480);
  Image2.visible = false;
  int feld = 0;
  for (pf::TextBox* t : {&SteuernDDE, &DDESoli, &DDEKi, &DDE, &DDEStK}) {
    Platz(*t, bild, 120, 1260 + 300 * feld++, 600, 285);
  }

}

}  // namespace tarvex::mainwindow

namespace tarvex::mainwindow {

void Lohn::SteuerelementeAnmelden() {
  // Bands first: the aligned boxes stack in this order. Then each area in the order the
  // user tabs through it.
  RegisterAll(picToolbar, Line1, Button, Bild1, Linie1);
  RegisterAll(Steuerklassenwahl, Steuerklasse, Faktorverf, OhnSol, Anfangsfeld);
  RegisterAll(Kinderfreibetraegewahl, Kinder, MehrKind);
  RegisterAll(Sorge, VorPausch, EURO_Knopf);
  RegisterAll(Bezeichnung4, Einmal, VL, BruttoEinkommen, Bezeichnung36, VorteilsGeld, Bezeichnung2, Steuern,
              Bezeichnung22, SoliBei, Bezeichnung14, KirchSteuer, Bezeichnung38, PauschAnz);
  RegisterAll(Gleitshape, Bezeichnung7, SatzKrankK, HBildlauf1, KVPLUSCmb, KrankBei, Bezeichnung8, RentBei,
              Bezeichnung11, ArbeitslosBei, Bezeichnung21, PVP, PflegeKinderCmb, PflegeBei);
  RegisterAll(Bezeichnung35, VermLeistu, Bezeichnung37, SonstigZuegli, Bezeichnung16, Command1, NettoE, NettoP);
  RegisterAll(GeldEingabe, Bezeichnung25, PfgEingabe, Bezeichnung24);
  RegisterAll(Bezeichnung28, Kinderfreibetraege, Bezeichnung5, Vorsorgepauschale, Bezeichnung9, Sonderausgaben,
              Bezeichnung10, Werbungskosten, Bezeichnung12, Haushaltsfreibetrag, Bezeichnung13, AlterWert,
              Bezeichnung15, Grundfreibetrag, Bezeichnung34, SonstFreiBetrag, Bezeichnung17, SummeFreibetraege);
  RegisterAll(Bezeichnung6, Prozent, Bezeichnung3, niftometer11, Bezeichnung18, niftometer22);
  RegisterAll(HG, LINIE, Bez29, DigZeit, Bezeichnung23, Wota, Zeit);
  RegisterAll(Abdeckung, Picture2, RMChartX1, Check1, Label1);
  RegisterAll(Bezeichnung33, Gleittext, ID, Bezeichnung27, Kommentar, Bezeichnung19, Monatsgeber, Monat);
  RegisterAll(Kindgeldwahl, ZTAB, Option3D1, Anzeige1, Bezeichnung26);
  RegisterAll(Picture1, Image2, SteuernDDE, DDESoli, DDEKi, DDE, DDEStK);
  Register(lblStatus);

  // Every control shows its text in Arial unless it names its own font: its widths are
  // known, so every caption is laid out to fit.
  for (pf::Control* c : controls()) {
    if (c->font == pf::Font{}) c->font = {"Arial", 8.25};
  }

  // The inner area; the menus are registered already, so the outer size counts the menu bar.
  SetClientSize(kInnenBreite, kInnenHoehe);
}

}  // namespace tarvex::mainwindow
