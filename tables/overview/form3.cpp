/*
 * Builds and runs a window that splits payroll deductions into an employee and an employer table,
 * each with month, plus and sum columns. The constructor creates the labels, lines and buttons,
 * Form_Load picks the wide or narrow layout, and Zellen_schreiben puts the computed texts into the
 * cells. Two copies of the values drive the display: one stays as filled, the other follows the
 * check box that moves the employee's one-off contributions to the employer. The buttons and the
 * green totals copy tab-separated text to the clipboard, print or close. The clipboard table takes
 * its rows from the visible captions, so it matches what the window shows.
 */
#include "tables/overview/form3.hpp"

#include <utility>
#include <vector>

#include "core/tarif/betragstext.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/money_sum.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

// Outer window sizes of the wide and the narrow layout. The narrow layout shows the month
// column alone, 2910 twips wide as designed; its window is wider, so that the title fits the
// title bar, with that table in the middle.
constexpr int kBreitAussen = 5355, kSchmalAussen = 4800, kHoeheAussen = 7290;
constexpr int kSchmalEntwurf = 2910;

// The three value columns, the cells' size, and the row captions' default place.
constexpr int kMonat = 1620, kPlus = 2820, kSumme = 4050;
constexpr int kZellbreite = 1125, kZellhoehe = 195;
constexpr int kBeschriftungLinks = 240, kBeschriftungBreite = 1335;
// Separators below "Steuersumme", "SV-AN", "Pauschal-St. etc." and "SV-AG", between the
// blocks, and between the fourth and the fifth green total; the first five end at the month
// column in the narrow layout.
constexpr pf::Twips kLinien[6] = {{1410, 1410, 3750, 0}, {1410, 2610, 3750, 0}, {1410, 3450, 3750, 0},
                                  {1410, 4650, 3750, 0}, {150, 2940, 5040, 0},  {60, 4370, 900, 0}};
// The sixth line stands under the green totals and ends at 60 + 900 = 960, left of the month
// column, so the narrow layout need not shorten it.
constexpr int kSchmaleLinien = 5;

// The tops of the employee rows by index, and the row captions that differ from the default.
constexpr int kANOben[kANZeilen] = {270, 480, 690, 1170, 1470, 1680, 1890, 2100, 2370, 900, 2670};
// Array order is not screen order: the flat taxes at index 5 have top 3210, above KV at 3510. The
// loops that build or copy the rows therefore name index 5 first.
constexpr int kAGOben[kAGZeilen] = {3510, 3720, 3930, 4140, 4410, 3210, 4710, 4920, 5130, 5340};
constexpr int kAllesOben = 5600;

// A row returning only the first two values keeps its cells' top and right alignment.
struct Beschriftung {
  int links = kBeschriftungLinks, breite = kBeschriftungBreite, oben = -1;  // oben -1: the row's top
  bool linksbuendig = false;
};
// Left plus width is 1575 in each case (0 + 1575, 330 + 1245, default 240 + 1335), so the
// right-aligned captions end together, 45 twips before the month column at 1620. Change both
// numbers together.
Beschriftung ANBeschriftung(int i) {
  switch (i) {
    case 3:
    case 9:
    case 10:
      return {0, 1575};
    case 8:
      return {330, 1245};
    default:
      return {};
  }
}
// The right-aligned captions end at 1575 like the employee's, but the first five start further
// right to leave room for the green totals. The two long captions, 5 and 10, are left-aligned and
// have a top of their own, slightly off their cells' top.
Beschriftung AGBeschriftung(int i) {
  switch (i) {
    case 0:
    case 1:
    case 3:  // beside the green totals, as KV and RV
      return {1140, 435};
    case 2:
      return {1170, 405};
    case 4:
      return {930, 645};
    case 5:
      return {60, 1995, 3240, true};
    case 6:
      return {1230, 345};
    case 7:
      return {1200, 375};
    case 10:
      return {30, 1905, 5595, true};
    default:
      return {};
  }
}

const char* const kANTexte[kANZeilen] = {"Lohnsteuer", "Soli", "Kirchen-St.", "Steuersumme",  "KV",           "RV",
                                         "AV",         "PV",   "SV-AN",       "Pauschal-St.", "Kammerbeitrag"};
// One entry more than the employer block has cell rows: index 10 is the caption of the total row,
// whose cells are ALLM, ALLJ and ALLS.
const char* const kAGTexte[kAGZeilen + 1] = {"KV", "RV", "AV", "PV",    "SV-AG",          "Pauschal-St. etc.",
                                             "U1", "U2", "BG", "InsoU", "Lohnnebenkosten"};

// Callers pass -1 for the side they do not mean; it lies outside both ranges, so only the other
// index decides.
bool Beitragszeile(int an, int ag) { return (an >= 4 && an <= 7) || (ag >= 0 && ag <= 3); }

const pf::Font kZellschrift{"MS Sans Serif", 8.25, false};

constexpr const char* kNL = "\r\n";

}  // namespace

Form3::Form3(core::Rechenstand& rs, const pf::Services& dienste, Form3Umfeld umfeld)
    : pf::Form("Form3"), rs_(rs), dienste_(dienste), umfeld_(std::move(umfeld)) {
  using pf::Control;
  using pf::Label;
  const pf::Font fett = pf::BoldFont();
  const pf::Font blockkopf = pf::BoldFont(9.75);
  // The three buttons share this handler, and Befehl1_Click tells them apart by index.
  const pf::Handler befehl = On(&pf::CommandButton::onClick, &Form3::Befehl1_Click);

  std::vector<pf::ControlRow> tabelle{
      pf::WithFont({&Bezeichnung11, nullptr, {60, 30, 1455, 255}, "Arbeitnehmer"}, blockkopf),
      pf::WithFont({&Bezeichnung1, nullptr, {kMonat, 60, kZellbreite, kZellhoehe}, "Monat"}, fett),
      pf::WithFont({&Bezeichnung2, nullptr, {kPlus, 60, kZellbreite, kZellhoehe}, "plus Jahr"}, fett),
      pf::WithFont({&Bezeichnung3, nullptr, {kSumme, 60, kZellbreite, kZellhoehe}, "= Summe"}, fett),
  };
  // Adds four controls for one table row: the caption, then the month, plus and sum cells. The
  // cells start empty and get their text in Zellen_zeigen.
  const auto zeile = [&](Label& titel, const char* text, Beschriftung b, int oben, Label* m, Label* j, Label* s,
                         std::vector<pf::Handler> titelEreignisse) {
    tabelle.push_back(pf::WithFont({&titel,
                                    nullptr,
                                    {b.links, b.oben < 0 ? oben : b.oben, b.breite, kZellhoehe},
                                    text,
                                    std::move(titelEreignisse)},
                                   fett));
    for (auto [zelle, links] : {std::pair{m, kMonat}, std::pair{j, kPlus}, std::pair{s, kSumme}}) {
      tabelle.push_back(pf::WithFont({zelle, nullptr, {links, oben, kZellbreite, kZellhoehe}, ""}, kZellschrift));
    }
  };
  // Index 9, the flat tax, comes before index 3, the tax sum, following the tops 900 and 1170.
  // Abgaben_Tabellentext uses the same order, so the copied table reads like the window.
  for (int i : {0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10}) {
    zeile(Bez(i), kANTexte[i], ANBeschriftung(i), kANOben[i], &MAN(i), &JAN(i), &SAN(i), {});
  }
  tabelle.push_back(pf::WithFont({&Bezeichnung43, nullptr, {60, 2970, 1395, 255}, "Arbeitgeber"}, blockkopf));
  tabelle.push_back(pf::WithFont({&Bezeichnung42, nullptr, {kMonat, 3000, kZellbreite, kZellhoehe}, "Monat"}, fett));
  tabelle.push_back(pf::WithFont({&Bezeichnung41, nullptr, {kPlus, 3000, kZellbreite, kZellhoehe}, "plus Jahr"}, fett));
  tabelle.push_back(pf::WithFont({&Bezeichnung40, nullptr, {kSumme, 3000, kZellbreite, kZellhoehe}, "= Summe"}, fett));
  for (int i : {5, 0, 1, 2, 3, 4, 6, 7, 8, 9}) {
    zeile(BezAG(i), kAGTexte[i], AGBeschriftung(i), kAGOben[i], &MAG(i), &JAG(i), &SAG(i),
          {On(&Control::onMouseMove, &Form3::BezAG_MouseMove)});
    // Only rows 0 to 4, KV to SV-AG, have a green total beside them; these indices are also those
    // of Gesamtbeitrag.
    if (i <= 4) {
      tabelle.push_back(pf::WithFont(
          {&Gigant(i),
           nullptr,
           {60, kAGOben[i], 900, kZellhoehe},
           "",
           {On(&Label::onClick, &Form3::Gigant_Click), On(&Control::onMouseMove, &Form3::Gigant_MouseMove)}},
          kZellschrift));
    }
  }
  zeile(BezAG(10), kAGTexte[10], AGBeschriftung(10), kAllesOben, &ALLM, &ALLJ, &ALLS,
        {On(&Control::onMouseMove, &Form3::BezAG_MouseMove)});
  // The check box and its second text line start hidden until Abgabenfenster_einrichten knows the
  // layout. The button places are those of the wide layout and are set again there.
  const std::vector<pf::ControlRow> unten{
      pf::Hidden(pf::WithFont({&Check3D1,
                               nullptr,
                               {120, 5940, 4725, 255},
                               "Einmalzahlung erfolgte Netto (AG trägt Beiträge,",
                               {On(&pf::CheckBox::onClick, &Form3::Check3D1_Click)}},
                              fett)),
      pf::Hidden(pf::WithFont(
          {&Bezeichnung71, nullptr, {360, 6210, 4875, 255}, "Korrektur für Nacherhebungsverfahren von Beiträgen)"},
          fett)),
      {&Befehl1(0), nullptr, {90, 6480, 1600, 315}, "&Zwischenablage", {befehl}},
      {&Befehl1(1), nullptr, {1830, 6480, 1600, 315}, "&Drucken", {befehl}},
      {&Befehl1(2), nullptr, {3570, 6480, 1600, 315}, "&Schließen", {befehl}},
  };
  tabelle.insert(tabelle.end(), unten.begin(), unten.end());
  for (int i = 0; i < 6; ++i) tabelle.push_back({&Linie(i), nullptr, kLinien[i], nullptr});

  Build({{On(&Form::onLoad, &Form3::Form_Load), On(&Form::onUnload, &Form3::Form_Unload),
          On(&Form::onMouseMove, &Form3::Form_MouseMove)},
         tabelle});

  SetCaption("Aufteilung der Abgaben");
  MakeFixedDialog(kBreitAussen - pf::kFrameWidthTwips, kHoeheAussen - pf::kFrameHeightTwips);
  controlBox = false;
  for (pf::Label* kopf : {&Bezeichnung11, &Bezeichnung43}) {
    kopf->foreColour = pf::kBlue;
    kopf->transparent = true;
  }
  for (pf::Label* kopf :
       {&Bezeichnung1, &Bezeichnung2, &Bezeichnung3, &Bezeichnung42, &Bezeichnung41, &Bezeichnung40}) {
    kopf->alignment = pf::Alignment::Right;
    kopf->transparent = true;
  }
  const auto beschriftung = [](pf::Label& l, bool linksbuendig) {
    l.alignment = linksbuendig ? pf::Alignment::Left : pf::Alignment::Right;
    l.transparent = true;
  };
  for (int i = 0; i < kANZeilen; ++i) beschriftung(Bez(i), false);
  // Runs to kAGZeilen inclusive, because the total row's caption is BezAG(10).
  for (int i = 0; i <= kAGZeilen; ++i) beschriftung(BezAG(i), AGBeschriftung(i).linksbuendig);
  const auto zelle = [](pf::Label& l, pf::Colour hinten) {
    l.alignment = pf::Alignment::Right;
    l.backColour = hinten;
    l.foreColour = pf::kSystemWindowText;
    l.wordWrap = false;
  };
  for (int i = 0; i < kANZeilen; ++i) {
    const pf::Colour c = Beitragszeile(i, -1) ? pf::kPaleYellow : pf::kWhite;
    for (pf::Label* l : {&MAN(i), &JAN(i), &SAN(i)}) zelle(*l, c);
  }
  for (int i = 0; i < kAGZeilen; ++i) {
    const pf::Colour c = Beitragszeile(-1, i) ? pf::kPaleYellow : pf::kWhite;
    for (pf::Label* l : {&MAG(i), &JAG(i), &SAG(i)}) zelle(*l, c);
  }
  for (pf::Label* l : {&ALLM, &ALLJ, &ALLS}) zelle(*l, pf::kWhite);
  Gigant.ForEach([&](pf::Label& l) { zelle(l, pf::kSumBack); });
  // The table gives each line as left, top and width; SetEnds needs end points, so the block
  // separator 150 + 5040 ends at 5190.
  Linie.ForEach([](pf::Line& l) { l.SetEnds(l.left, l.top, l.left + l.width, l.top); });
}

// Wide when there is a one-off payment or the net one-off mode is on, which is the value -1.
// Form_Unload sets the mode to 0, after which EZBetrag alone decides.
bool Form3::Breit() const { return rs_.EZBetrag > 0 || rs_.EinmalNettoModus == -1; }

// The layout is set before centring, since it changes the window's size. The plus caption set here
// also heads the plus column of the copied table.
void Form3::Form_Load() {
  const char* plus = rs_.EinmalNettoModus == -1 ? "plus Monat" : "plus Jahr";
  Bezeichnung2.SetCaption(plus);
  Bezeichnung41.SetCaption(plus);
  Abgabenfenster_einrichten();
  pf::Fenster_zentrieren(*this, dienste_.screen);
}

void Form3::Abgabenfenster_einrichten() {
  const bool breit = Breit();
  const int innen = (breit ? kBreitAussen : kSchmalAussen) - pf::kFrameWidthTwips;
  MakeFixedDialog(innen, kHoeheAussen - pf::kFrameHeightTwips);
  controlBox = false;
  // The check box changes only plus and sum cells, which the narrow layout hides, so it is offered
  // in the wide layout alone.
  Check3D1.SetVisible(breit);
  Bezeichnung71.SetVisible(breit);
  // The plus and the sum column show only in the wide layout.
  for (int i = 0; i < kANZeilen; ++i) {
    JAN(i).SetVisible(breit);
    SAN(i).SetVisible(breit);
  }
  for (int i = 0; i < kAGZeilen; ++i) {
    JAG(i).SetVisible(breit);
    SAG(i).SetVisible(breit);
  }
  for (pf::Label* l : {&ALLJ, &ALLS, &Bezeichnung2, &Bezeichnung3, &Bezeichnung41, &Bezeichnung40})
    l->SetVisible(breit);
  // The narrow table stands in the middle of its window; the buttons are placed below.
  const int versatz = breit ? 0 : (kSchmalAussen - kSchmalEntwurf) / 2;
  // The narrow offset is (4800 - 2910) / 2 = 945. Each control moves by the difference to the
  // offset already applied, so a second call with the same layout moves nothing. Lines and buttons
  // are skipped because they get absolute places below.
  for (pf::Control* c : controls()) {
    if (dynamic_cast<pf::Line*>(c) || dynamic_cast<pf::CommandButton*>(c)) continue;
    c->Move(c->left + versatz - versatz_, c->top, c->width, c->height);
  }
  // Must follow the loop, which still needs the previous offset.
  versatz_ = versatz;
  for (int i = 0; i < 6; ++i) {
    const pf::Twips& l = kLinien[i];
    // In the narrow layout the first five lines end at 1620 + 1125 = 2745, the month column's
    // right edge, before the offset is added.
    const int ende = !breit && i < kSchmaleLinien ? kMonat + kZellbreite : l.left + l.width;
    Linie(i).SetEnds(l.left + versatz, l.top, ende + versatz, l.top);
  }
  struct Platz {
    int links, oben, breite;
  };
  // Two margins of 90 and a gap of 105 come off before halving. The right button is placed from
  // the right edge, so an odd twip falls into the gap: an inner width of 4700 gives 2207 each and
  // a gap of 106.
  const int halb = (innen - 2 * 90 - 105) / 2;
  // In the narrow layout the clipboard button takes the full width at 5990, where the hidden check
  // box would stand, with print and close side by side below.
  const std::array<Platz, 3> knoepfe =
      breit ? std::array<Platz, 3>{{{90, 6480, 1600}, {1830, 6480, 1600}, {3570, 6480, 1600}}}
            : std::array<Platz, 3>{{{90, 5990, innen - 2 * 90}, {90, 6480, halb}, {innen - 90 - halb, 6480, halb}}};
  for (int i = 0; i < 3; ++i) {
    const Platz& p = knoepfe[static_cast<size_t>(i)];
    Befehl1(i).Move(p.links, p.oben, p.breite, Befehl1(i).height);
  }
}

// Must run before the box is clicked: Check3D1_Click starts from gefuellt_ and restores from
// AbgabenMerktexte, and both are filled here.
void Form3::Zellen_schreiben(const Abgabenuebersicht& werte) {
  gefuellt_ = werte;
  angezeigt_ = werte;
  // The captions have to be written first, because the lines below read them back.
  Zellen_zeigen();
  // The texts the check box swaps, as shown before it can be ticked.
  size_t k = 0;
  // Rows 4 to 8 are KV to SV-AN. The 22 texts, four groups of five and two totals, are stored by
  // position alone, so Check3D1_Click must read them in this same order.
  for (int i = 4; i <= 8; ++i) AbgabenMerktexte[k++] = JAN(i).caption();
  for (int i = 4; i <= 8; ++i) AbgabenMerktexte[k++] = SAN(i).caption();
  for (int i = 0; i <= 4; ++i) AbgabenMerktexte[k++] = JAG(i).caption();
  for (int i = 0; i <= 4; ++i) AbgabenMerktexte[k++] = SAG(i).caption();
  AbgabenMerktexte[k++] = ALLJ.caption();
  AbgabenMerktexte[k] = ALLS.caption();
}

// Rewrites every value cell from angezeigt_, so a change to the display is made there first and
// then shown by this call.
void Form3::Zellen_zeigen() {
  const Abgabenuebersicht& z = angezeigt_;
  for (int i = 0; i < kANZeilen; ++i) {
    const auto k = static_cast<size_t>(i);
    MAN(i).SetCaption(z.MAN[k].text);
    JAN(i).SetCaption(z.JAN[k].text);
    SAN(i).SetCaption(z.SAN[k].text);
  }
  for (int i = 0; i < kAGZeilen; ++i) {
    const auto k = static_cast<size_t>(i);
    MAG(i).SetCaption(z.MAG[k].text);
    JAG(i).SetCaption(z.JAG[k].text);
    SAG(i).SetCaption(z.SAG[k].text);
  }
  ALLM.SetCaption(z.ALLM.text);
  ALLJ.SetCaption(z.ALLJ.text);
  ALLS.SetCaption(z.ALLS.text);
  for (size_t i = 0; i < Gesamtbeitrag::kAnzahl; ++i) Gigant(static_cast<int>(i)).SetCaption(z.Gigant[i].text);
}

// Starts again from the filled values, so repeated clicks never add a swap to a swap. With KV
// shares of 200 (employee, 50 one-off) and 190 (employer, 40 one-off), ticking turns the
// employee's plus and sum from 50 and 200 into 0 and 150, the employer's from 40 and 190 into 90
// and 240. Both sides together stay at 390, so the green totals need no swap, nor do the month
// cells.
void Form3::Check3D1_Click() {
  angezeigt_ = gefuellt_;
  if (Check3D1.value() != 0) {
    // The employee's contributions on the net one-off payment shown as borne by the employer.
    const auto& t = gefuellt_.AbgabenTauschtexte;
    // A zero in the year's money format, so the emptied cells look like other amounts instead of
    // going blank.
    const Abgabenzelle null{core::Betragstext(rs_, Variant(int16_t{0})), Currency{}};
    // The rows KV to SV-AN and KV to SV-AG, five on each side.
    for (size_t i = 0; i < 5; ++i) {
      // Relies on both enums listing their five contribution rows without a gap and on the
      // Tauschtext blocks keeping the same order.
      angezeigt_.JAN[ANZeile::kKV + i] = null;
      angezeigt_.SAN[ANZeile::kKV + i] = t[Tauschtext::kANSumme + i];
      angezeigt_.JAG[AGZeile::kKV + i] = t[Tauschtext::kAGPlus + i];
      angezeigt_.SAG[AGZeile::kKV + i] = t[Tauschtext::kAGSumme + i];
    }
    angezeigt_.ALLJ = t[Tauschtext::kAlleJahr];
    angezeigt_.ALLS = t[Tauschtext::kAlleSumme];
  }
  Zellen_zeigen();
  // Unticked, the swapped cells show again exactly what they showed before the first tick.
  if (Check3D1.value() == 0) {
    size_t k = 0;
    for (int i = 4; i <= 8; ++i) JAN(i).SetCaption(AbgabenMerktexte[k++]);
    for (int i = 4; i <= 8; ++i) SAN(i).SetCaption(AbgabenMerktexte[k++]);
    for (int i = 0; i <= 4; ++i) JAG(i).SetCaption(AbgabenMerktexte[k++]);
    for (int i = 0; i <= 4; ++i) SAG(i).SetCaption(AbgabenMerktexte[k++]);
    ALLJ.SetCaption(AbgabenMerktexte[k++]);
    ALLS.SetCaption(AbgabenMerktexte[k]);
  }
}

// Fills 25 entries: two headings, eleven employee rows, the AN-Abgaben line, ten employer rows and
// the total. The loop at the end joins the whole array, so a row added to the window needs a place
// here too.
void Form3::Abgaben_Tabellentext() {
  const bool breit = Breit();
  // The narrow layout copies only caption and month, matching the columns on screen.
  const auto zeile = [breit](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    return breit ? a + "\t" + b + "\t" + c + "\t" + d : a + "\t" + b;
  };
  const Abgabenuebersicht& z = angezeigt_;
  size_t n = 0;
  Tabellenzeilen[n++] = zeile(Bezeichnung11.caption(), "Monat", Bezeichnung2.caption(), "Summe");
  for (int i : {0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10}) {
    Tabellenzeilen[n++] = zeile(Bez(i).caption(), MAN(i).caption(), JAN(i).caption(), SAN(i).caption());
  }
  // The employee's deductions with the chamber contribution, summed in single precision; a
  // ticked box leaves the one-off contributions to the employer.
  const Variant p = Check3D1.value() != 0 ? pf::MoneySub(z.AbgabenANPlus, z.SVANPlus) : z.AbgabenANPlus;
  // KammerBeitragMonat is added because neither total contains it. Ticking leaves AbgabenANPlus
  // untouched, hence the subtraction above. With a chamber contribution of 10, month 300, plus 80
  // and one-off contributions of 50, the line reads 310, 80, 390 unticked and 310, 30, 340 ticked.
  Tabellenzeilen[n++] =
      zeile("AN-Abgaben:", core::Betragstext(rs_, pf::MoneyAdd(rs_.KammerBeitragMonat, z.AbgabenANMonat)),
            core::Betragstext(rs_, p),
            core::Betragstext(rs_, pf::MoneyAdd(pf::MoneyAdd(p, z.AbgabenANMonat), rs_.KammerBeitragMonat)));
  Tabellenzeilen[n++] = zeile(Bezeichnung43.caption(), "Monat", Bezeichnung41.caption(), "Summe");
  for (int i : {5, 0, 1, 2, 3, 4, 6, 7, 8, 9}) {
    Tabellenzeilen[n++] = zeile(BezAG(i).caption(), MAG(i).caption(), JAG(i).caption(), SAG(i).caption());
  }
  Tabellenzeilen[n] = zeile(BezAG(10).caption(), ALLM.caption(), ALLJ.caption(), ALLS.caption());
  Tabellentext.clear();
  for (const std::string& z2 : Tabellenzeilen) Tabellentext += z2 + kNL;
}

void Form3::Befehl1_Click(int16_t Index) {
  switch (Index) {
    case 0:
      dienste_.clipboard.Clear();
      Abgaben_Tabellentext();
      dienste_.clipboard.SetText(Tabellentext);
      break;
    case 1:
      // Yes and No both go on to printing and differ only in the answer kept in DruckAntwort;
      // Cancel alone stops.
      DruckAntwort =
          dienste_.messages.MsgBox("Soll der im Hauptfenster eingetragene Kommentar-Text mitgedruckt werden?",
                                   pf::msg::kYesNoCancel + pf::msg::kExclamation, "Drucken?");
      if (DruckAntwort != pf::msg::kCancel) Drucken();
      break;
    default:
      dienste_.forms.Unload(*this);
      break;
  }
}

// The whole total, index 4, copies its bare number. A click on any branch copies all five lines,
// whichever was hit. Tabellentext is shared with the table copy, which clears it before building.
void Form3::Gigant_Click(int16_t Index) {
  dienste_.clipboard.Clear();
  if (Index == 4) {
    dienste_.clipboard.SetText(Gigant(4).caption());
    return;
  }
  Tabellentext = "KV\t" + Gigant(0).caption() + kNL + "RV\t" + Gigant(1).caption() + kNL + "AV\t" +
                 Gigant(2).caption() + kNL + "PV\t" + Gigant(3).caption() + kNL + "ges.\t" + Gigant(4).caption();
  dienste_.clipboard.SetText(Tabellentext);
}

// The hint follows the two cases of Gigant_Click: the sum alone, or the whole green block.
void Form3::Gigant_MouseMove(int16_t Index) {
  umfeld_.statuszeile(Index == 4 ? "Zwischenablage: Klick: Summe" : "Zwischenablage: Klick: grünes");
}

// Clears the hint once the pointer leaves a green total for a neighbouring caption; Form_MouseMove
// does the same over the bare window.
void Form3::BezAG_MouseMove(int16_t /*Index*/) { umfeld_.statuszeile(""); }

void Form3::Form_MouseMove() { umfeld_.statuszeile(""); }

void Form3::Form_Unload(int16_t& /*Cancel*/) {
  // Closing ends the net one-off mode: a later opening without a net one-off payment shows
  // "plus Jahr" again.
  rs_.EinmalNettoModus = 0;
}

}  // namespace tarvex::tables
