/*
 * Builds the staffel table window, fills it from a finished table and the profile, and switches it
 * between the employee's and the employer's view. The constructor lays out controls and colours,
 * Form_Load then writes the texts, and AGAN_Click swaps the captions of the rows that differ. The
 * tag of AGAN holds the current view; Zellbetrag reads it so that amounts match the cells on
 * screen. Befehl1_Click handles closing, copying and printing, and on closing writes the heading
 * and name back to the profile if they are to be remembered.
 */
#include "comparisons/staffel/stufenvergl.hpp"

#include <utility>
#include <vector>

#include "comparisons/staffel/staffelbericht.hpp"
#include "comparisons/staffel/staffeltext.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/message_service.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using pf::Currency;

namespace {

// Inner size in the same twips as the control positions. The lowest control, KleinLbl, ends at
// 7890 + 1275 = 9165, so anything added beneath it needs a larger height.
constexpr int kInnenBreite = 6945;
constexpr int kInnenHoehe = 9360;

// The table's grid: the top of each row, the left edge of each column's cells.
constexpr int kZeileOben[kStaffelzeilen] = {1950, 2265, 2625, 2940, 3300, 3615, 3930, 4245,
                                            4560, 4875, 5190, 5505, 5865, 6225, 6645, 7050};
// The "bisher" cells end at 1815 + 1155 = 2970 and the first stage starts at 3165; Linie1 runs
// through that gap at 3060.
constexpr int kSpalteLinks[kStaffelspalten] = {1815, 3165, 4395, 5625};
constexpr int kZellenBreite = 1155, kZellenHoehe = 285;
constexpr int kKopfLinks = 150, kKopfBreite = 1620;
// The heads of rows 14 and 15 sit beside the view button, over the hidden "bisher" cells.
constexpr int kKopf14Breite = 2900;
// The view button covers 150 to 1725 at this height, so the head of the saving starts to its
// right. It ends at 1815 + 1250 = 3065, short of the first stage's cells at 3165.
constexpr int kKopf15Links = 1815, kKopf15Oben = 7080, kKopf15Breite = 1250;
// The grey separators below rows 1, 3, 11 and 12.
constexpr int kTrennerOben[4] = {2580, 3260, 5820, 6180};

// Indexed by row like kZeileOben, so both arrays and the zeile constants must keep the same order.
// Some heads are just starting values: Form_Load replaces the one of zeile::kBAV with weg_, and
// AGAN_Click rewrites those of the net and the expense.
constexpr const char* kZeilenkoepfe[kStaffelzeilen] = {"Bruttoentgelt",
                                                       "AG-VWL-Zuschuss",
                                                       "BAV-Form",
                                                       "BAV-AG-Zuschuss",
                                                       "Lohnsteuer",
                                                       "Solidaritätszuschlag",
                                                       "Kirchensteuer",
                                                       "Pauschalsteuern",
                                                       "Krankenversicherung",
                                                       "Rentenversicherung",
                                                       "Arbeitslosenversg.",
                                                       "Pflegeversicherung",
                                                       "VWL",
                                                       "Nettoauszahlung",
                                                       "Nettoaufwand",
                                                       "Ersparnis"};

constexpr const char* kUeberschrift = "Staffelbetrachtung zur Entgeltumwandlung";
constexpr const char* kArbeitnehmersicht = "A r b e i t n e h m e r s i c h t";
constexpr const char* kArbeitgebersicht = "A r b e i t g e b e r s i c h t";

// Rows whose cells are written in dark red: the pension rows and the net in every column,
// the net cost and the saving in the stages.
bool Rot(int spalte, int r) {
  return r == zeile::kBAV || r == zeile::kBAVZuschuss || r == zeile::kNetto ||
         (spalte > 0 && (r == zeile::kAufwand || r == zeile::kErsparnis));
}

}  // namespace

// The window keeps its own table, report head and surroundings, but rs stays a reference: changes
// go straight into the caller's profile, which must outlive the window.
StufenVergl::StufenVergl(core::Rechenstand& stand, const pf::Services& dienste, Staffelumfeld umfeld,
                         Staffeltabelle tabelle, std::string weg, Staffelkopf kopf)
    : pf::Form("StufenVergl"),
      rs(stand),
      dienste_(dienste),
      umfeld_(std::move(umfeld)),
      tabelle_(std::move(tabelle)),
      weg_(std::move(weg)),
      kopf_(std::move(kopf)) {
  using pf::CommandButton;
  const pf::Font fett = pf::BoldFont();
  // One row per control with its position, caption and handlers. StFrLbl and GeldWLbl start
  // hidden, and Form_Load shows them when their amount is above 0.
  std::vector<pf::ControlRow> t{
      pf::WithFont({&KopfText, nullptr, {150, 120, 6615, 315}, kUeberschrift}, fett),
      {&NameLbl, nullptr, {150, 540, 495, 285}, "Name:"},
      pf::WithFont({&NamePers, nullptr, {660, 510, 2835, 315}, ""}, fett),
      {&MerkNamVergl,
       nullptr,
       {3570, 570, 2835, 225},
       "Überschrift und Name merken",
       {On(&pf::CheckBox::onClick, &StufenVergl::MerkNamVergl_Click)}},
      pf::WithPicture(
          {&Rech, nullptr, {6450, 510, 345, 375}, "", {On(&pf::ToolbarButton::onClick, &StufenVergl::Rech_Click)}},
          "accessories-calculator"),
      {&StKlasse, nullptr, {150, 900, 2115, 240}, "Steuerklasse: "},
      {&GKVsatz, nullptr, {2340, 900, 2025, 240}, "GKV-Beitragssatz: "},
      pf::Hidden({&StFrLbl, nullptr, {4410, 900, 2445, 240}, "steuerfreie Bezüge: "}),
      {&Kirchsatz, nullptr, {150, 1140, 1725, 240}, "Kirchensteuersatz: "},
      {&Bundland, nullptr, {2340, 1140, 1845, 240}, "Bundesland"},
      pf::Hidden({&GeldWLbl, nullptr, {4410, 1140, 2445, 240}, "geldw. Vorteil: "}),
      {&MonatStaff, nullptr, {150, 1380, 1635, 240}, ""},
      pf::WithFont({&Label7, nullptr, {1815, 1410, 4950, 300}, kArbeitnehmersicht}, pf::BoldFont(9.75)),
      pf::WithFont({&KopfLbl, nullptr, {1800, 1710, 1185, 240}, "bisher"}, fett),
      pf::WithFont({&Label6, nullptr, {3210, 1710, 3585, 240}, "Staffelbeträge  in  die  BAV"}, fett),
      {&Shape1, nullptr, {0, 6570, 7005, 795}},
  };
  for (int r = 0; r < kStaffelzeilen; ++r) {
    // Ordinary heads span 150 to 1770, just before the cells. The expense head is widened to 2900
    // and may run across the hidden "bisher" cell, which gives the longer employer caption room;
    // the saving's head gets a place of its own.
    pf::Twips kopf{kKopfLinks, kZeileOben[r], kKopfBreite, kZellenHoehe};
    if (r == zeile::kAufwand) kopf.width = kKopf14Breite;
    if (r == zeile::kErsparnis) kopf = {kKopf15Links, kKopf15Oben, kKopf15Breite, kZellenHoehe};
    const bool kopfFett = r == zeile::kAufwand || r == zeile::kErsparnis;
    t.push_back(kopfFett ? pf::WithFont({&Label1(r), nullptr, kopf, kZeilenkoepfe[r]}, fett)
                         : pf::ControlRow{&Label1(r), nullptr, kopf, kZeilenkoepfe[r]});
    for (int c = 0; c < kStaffelspalten; ++c) {
      // Cells start empty; Form_Load supplies their texts.
      pf::ControlRow zelle{&Zelle(c, r), nullptr, {kSpalteLinks[c], kZeileOben[r], kZellenBreite, kZellenHoehe}, ""};
      zelle = pf::WithFont(zelle, fett);
      // The "bisher" cells of the net cost and the saving are never shown.
      if (c == 0 && (r == zeile::kAufwand || r == zeile::kErsparnis)) zelle = pf::Hidden(zelle);
      t.push_back(zelle);
    }
  }
  // A line is given as a position with width and height: 0 wide and 6570 - 1740 = 4830 high makes
  // this one vertical, ending at the top edge of Shape1.
  t.push_back({&Linie1, nullptr, {3060, 1740, 0, 6570 - 1740}});
  for (int i = 0; i < 4; ++i) t.push_back({&Linie2(i), nullptr, {150, kTrennerOben[i], 6780 - 150, 0}});
  // The index of a Befehl1 button, not its place, selects the action in Befehl1_Click. From left
  // to right they are 2 (print), 3 (picture), 1 (text) and 0 (close).
  const std::vector<pf::ControlRow> unten{
      {&AGAN,
       nullptr,
       {150, 6930, 1575, 375},
       "&Arbeitgebersicht",
       {On(&CommandButton::onClick, &StufenVergl::AGAN_Click)}},
      pf::Hidden({&Kostlabel,
                  nullptr,
                  {3000, 7080, 3900, 255},
                  "V e r ä n d e r u n g   d e r   P e r s o n a l k o s t e n"}),
      {&Befehl1(2),
       nullptr,
       {150, 7470, 1450, 345},
       "&Drucken",
       {On(&CommandButton::onClick, &StufenVergl::Befehl1_Click)}},
      {&Befehl1(3),
       nullptr,
       {1650, 7470, 1800, 345},
       "&Fensterbild kopieren",
       {On(&CommandButton::onClick, &StufenVergl::Befehl1_Click)}},
      {&Befehl1(1),
       nullptr,
       {3510, 7470, 1800, 345},
       "&Tabellentext kopieren",
       {On(&CommandButton::onClick, &StufenVergl::Befehl1_Click)}},
      {&Befehl1(0),
       nullptr,
       {5370, 7470, 1450, 345},
       "&Schließen",
       {On(&CommandButton::onClick, &StufenVergl::Befehl1_Click)}},
      {&KleinLbl, nullptr, {150, 7890, 6705, 1275}, ""},
  };
  t.insert(t.end(), unten.begin(), unten.end());
  Build({{On(&Form::onLoad, &StufenVergl::Form_Load)}, t});
  SetCaption("Staffelvergleich");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  KopfText.alignment = pf::Alignment::Centre;
  KopfText.holdsNumber = NamePers.holdsNumber = false;
  Label7.alignment = Label6.alignment = Kostlabel.alignment = pf::Alignment::Centre;
  Label7.foreColour = Kostlabel.foreColour = pf::kStageBlue;
  Label7.backColour = pf::kStageColours[2];
  KleinLbl.wordWrap = true;
  Shape1.backColour = pf::kStageColours[0];
  Shape1.border = false;
  for (pf::Line* l : {&Linie1, &Linie2(0), &Linie2(1), &Linie2(2), &Linie2(3)}) {
    // Turns the rectangle from the control row into end points, so it has to come after Build.
    // Linie1 becomes (3060, 1740) to (3060, 6570).
    l->SetEnds(l->left, l->top, l->left + l->width, l->top + l->height);
    l->borderColour = pf::kGrey;
    l->borderWidth = 2;
  }
  for (int r = 0; r < kStaffelzeilen; ++r) {
    if (r == zeile::kAufwand || r == zeile::kErsparnis) Label1(r).foreColour = pf::kStageRed;
    for (int c = 0; c < kStaffelspalten; ++c) {
      pf::Label& z = Zelle(c, r);
      z.border = true;
      z.alignment = pf::Alignment::Right;
      // The colour index is the column, so a column keeps one background down its rows until
      // AGAN_Click recolours the net row.
      z.backColour = pf::kStageColours[c];
      if (Rot(c, r)) z.foreColour = pf::kStageRed;
    }
  }
  // Has to be set before anything asks for the view: Arbeitgeberansicht compares with "0", so an
  // empty tag would pass for the employer's view, and AGAN_Click would do nothing.
  AGAN.tag = "0";
  Befehl1(0).cancelButton = true;
}

// Columns 0 to 3 map to Label2 to Label5, while Label1 holds the row heads. Neither index is
// checked here, so callers must stay within the table.
pf::Label& StufenVergl::Zelle(int spalte, int r) {
  pf::ControlArray<pf::Label>* spalten[kStaffelspalten] = {&Label2, &Label3, &Label4, &Label5};
  return (*spalten[spalte])(static_cast<int16_t>(r));
}

const pf::Label& StufenVergl::Zelle(int spalte, int r) const {
  // Reuses the column mapping above. The cast does no harm, since that overload changes nothing
  // and the reference goes out as const again.
  return const_cast<StufenVergl*>(this)->Zelle(spalte, r);
}

// ---- Load ----------------------------------------------------------------------------------------

void StufenVergl::Form_Load() {
  pf::Fenster_zentrieren(*this, dienste_.screen);
  SetIcon(umfeld_.symbol);
  // Without the button the user has no way into the employer's view, and the tag stays at "0".
  if (rs.AGEffektAus == 1) AGAN.SetVisible(false);
  for (int r = 0; r < kStaffelzeilen; ++r) {
    for (int c = 0; c < kStaffelspalten; ++c) {
      Zelle(c, r).SetCaption(tabelle_.StaffelText[static_cast<size_t>(c)][static_cast<size_t>(r)].text);
    }
  }
  // An empty remembered heading is replaced in the profile itself, not just on screen. Without the
  // flag the window keeps the constructor's heading and an empty name.
  if (rs.UeberschriftMerken == 1) {
    if (rs.StaffelUeberschrift.empty()) rs.StaffelUeberschrift = kUeberschrift;
    KopfText.SetText(rs.StaffelUeberschrift);
    NamePers.SetText(rs.VergleichPerson);
    MerkNamVergl.SetValue(1);
  }
  // The stages show the gross without a dissolved former employer VWL part, as "bisher".
  const std::string brutto = Stufenbrutto().text;
  // Must follow the loop over the whole table, which would otherwise put the table's own gross
  // texts back into the stages.
  for (int c = 1; c < kStaffelspalten; ++c) Zelle(c, zeile::kBrutto).SetCaption(brutto);
  Label1(zeile::kBAV).SetCaption(weg_);
  Bundland_setzen();
  // This and the following captions are appended to the prefixes set in the constructor. Form_Load
  // therefore belongs to a window once; a second run would append the values again.
  StKlasse.SetCaption(StKlasse.caption() + Steuerklassentext(rs, "/"));
  GKVsatz.SetCaption(GKVSatztext(rs, GKVsatz.caption()));
  Kirchsatz.SetCaption(Kirchsatz.caption() + pf::FormatNumber(pf::Variant(rs.KiStSatz), "0", rs.separators) + "%");
  if (rs.SteuerfreiAllg > 0) {
    StFrLbl.SetCaption(StFrLbl.caption() + core::Betragstext(rs, rs.SteuerfreiAllg));
    StFrLbl.SetVisible(true);
  }
  if (rs.GeldwVorteil > 0) {
    GeldWLbl.SetCaption(GeldWLbl.caption() + core::Betragstext(rs, rs.GeldwVorteil));
    GeldWLbl.SetVisible(true);
  }
  MonatStaff.SetCaption(std::to_string(rs.RechenMonat) + " / " + std::to_string(core::Kalenderjahr(rs.JahrCode)));
  KleinLbl.SetCaption(
      "Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen Berechnungsmonat gültigen "
      "Steuer- und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit keine Gewähr übernommen "
      "werden kann. Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der Einkommensteuererklärung wegen "
      "ggf. "
      "weiterer Einkünfte. Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen können "
      "nicht "
      "vorhergesagt werden. ");
  Staffelfenster_einrichten(*this, umfeld_, dienste_.screen);
}

void StufenVergl::Bundland_setzen() {
  // With LandNeu at 0 the names are looked up six places further on: LandIndex 2 gives entry 8,
  // otherwise entry 2. A negative sum turns into a huge size_t, so the one comparison below
  // catches both ends and leaves the caption empty.
  const size_t index = static_cast<size_t>(rs.LandIndex + (rs.LandNeu != 0 ? 0 : 6));
  Bundland.SetCaption(index < rs.LandNamen.size() ? rs.LandNamen[index] : std::string());
}

Staffelzelle StufenVergl::Stufenbrutto() const {
  // StaffelVWLAufloesen acts as a factor: with a basis gross of 3000 and a VWL part of 40, the
  // value 1 gives 2960 and 0 leaves 3000. Text and amount come from one Geldzelle call, so caption
  // and Zellbetrag agree.
  const float vwl = static_cast<float>(rs.StaffelVWLAufloesen) * rs.VWLAGAnteil;
  return Geldzelle(rs, tabelle_.StaffelBasisBrutto - Currency::FromSingle(vwl));
}

Currency StufenVergl::Zellbetrag(int spalte, int r) const {
  // The table entry still holds its own gross for the stages, while Form_Load has overwritten the
  // captions. Reading the table here would give sums that do not fit the display.
  if (r == zeile::kBrutto && spalte > 0) return Stufenbrutto().betrag;
  // The employer view replaces the rows of taxes, contributions, net and expense.
  const bool agZeile = (r >= zeile::kLohnsteuer && r <= zeile::kPV) || r == zeile::kNetto || r == zeile::kAufwand;
  // The employer's table is taken when both conditions hold; other rows come from the employee's
  // table in either view. The row set must match the list in Ansicht_fuellen, or a cell's text and
  // its amount would come from different tables.
  const auto& texte = Arbeitgeberansicht() && agZeile ? tabelle_.StaffelAGText : tabelle_.StaffelText;
  return texte[static_cast<size_t>(spalte)][static_cast<size_t>(r)].betrag;
}

// ---- The two views ---------------------------------------------------------------------------------

void StufenVergl::Ansicht_fuellen(const std::array<Staffelspalte, kStaffelspalten>& texte) {
  // Rows 0 to 3, 12 and 15 are left out and keep their captions when the view changes. The stage
  // cells of row 15 are hidden in the employer's view instead.
  for (int r : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {  // as Zellbetrag chooses
    for (int c = 0; c < kStaffelspalten; ++c) {
      Zelle(c, r).SetCaption(texte[static_cast<size_t>(c)][static_cast<size_t>(r)].text);
    }
  }
}

void StufenVergl::AGAN_Click() {
  // The tag names the view on screen, while the button's caption names the one a click leads to.
  // Both branches must undo each other, so a change to one usually needs its counterpart in the
  // other.
  if (AGAN.tag == "0") {
    Label7.SetCaption(kArbeitgebersicht);
    Label7.foreColour = pf::kStageColours[2];
    Label7.SetBackColour(pf::kStageBlue);
    for (int c = 0; c < kStaffelspalten; ++c) {
      Zelle(c, zeile::kNetto).foreColour = pf::kStageColours[2];
      Zelle(c, zeile::kNetto).SetBackColour(pf::kStageBlue);
    }
    Label1(zeile::kAufwand).SetCaption("Personalkostenänderung");
    AGAN.SetCaption("Arbeitnehmersicht");
    Label1(zeile::kNetto).SetCaption("Personalkosten:");
    for (int c = 0; c < kStaffelspalten; ++c) {
      // Kostlabel appears at 3000 to 6900 across and 7080 down, right over these cells, so they
      // have to give way. Column 0 is skipped because its cell is hidden from the start.
      if (c > 0) Zelle(c, zeile::kErsparnis).SetVisible(false);
    }
    Label1(zeile::kErsparnis).SetVisible(false);
    Kostlabel.SetVisible(true);
    Ansicht_fuellen(tabelle_.StaffelAGText);
    // Set after the captions are swapped; Ansicht_fuellen gets its table as an argument and does
    // not look at the tag.
    AGAN.tag = "1";
  } else if (AGAN.tag == "1") {
    Label7.SetCaption(kArbeitnehmersicht);
    Label7.foreColour = pf::kStageBlue;
    Label7.SetBackColour(pf::kStageColours[2]);
    // From here on all four net cells take the second stage's background.
    for (int c = 0; c < kStaffelspalten; ++c) {
      // Red is what Rot gives the net row in all four columns, so the text colour returns to its
      // state at construction.
      Zelle(c, zeile::kNetto).foreColour = pf::kStageRed;
      Zelle(c, zeile::kNetto).SetBackColour(pf::kStageColours[2]);
    }
    AGAN.SetCaption("Arbeitgebersicht");
    Label1(zeile::kNetto).SetCaption("Nettoauszahlung:");
    // Starts at column 1: showing column 0 as well would uncover the "bisher" saving, which lies
    // beneath the row's head.
    for (int c = 1; c < kStaffelspalten; ++c) Zelle(c, zeile::kErsparnis).SetVisible(true);
    Label1(zeile::kErsparnis).SetVisible(true);
    Kostlabel.SetVisible(false);
    Ansicht_fuellen(tabelle_.StaffelText);
    Label1(zeile::kAufwand).SetCaption("Nettoaufwand");
    AGAN.tag = "0";
  }
}

// ---- Buttons -------------------------------------------------------------------------------------

void StufenVergl::MerkNamVergl_Click() { rs.UeberschriftMerken = MerkNamVergl.value() == 1 ? 1 : 0; }

void StufenVergl::Rech_Click(bool gedrueckt) {
  // Acts on the press alone. The button is released again in the next step, and a call reporting
  // that release ends here rather than opening the calculator again.
  if (!gedrueckt) return;
  Rech.SetValue(false);
  umfeld_.rechner();
}

void StufenVergl::Befehl1_Click(int16_t Index) {
  switch (Index) {
    case 0:
      // Closing resets the subsidies of the three stages in the profile, whether or not the
      // heading is remembered.
      for (size_t k = 0; k < 3; ++k) rs.StaffelZuschuss[k] = Currency{};
      // Typed changes to heading and name reach the profile here, on closing. With the flag off,
      // the values stored earlier stay as they are.
      if (rs.UeberschriftMerken == 1) {
        rs.StaffelUeberschrift = KopfText.text();
        rs.VergleichPerson = NamePers.text();
      }
      // Comes last, after the text boxes have been read; nothing touches the window afterwards.
      dienste_.forms.Unload(*this);
      break;
    case 1:
      dienste_.clipboard.Clear();
      // The text is built from the window as it stands, so it follows the view currently shown.
      dienste_.clipboard.SetText(StaffKopieren(*this));
      break;
    case 2:
      Staffel_drucken(*this, dienste_);
      break;
    case 3:
      Fensterbild_kopieren();
      break;
    default:
      break;
  }
}

void StufenVergl::Fensterbild_kopieren() {
  // The renderer grabs the window itself; what was hidden for the picture gets back the
  // visibility it had (a view button hidden at load stays hidden). Hiding the focused button
  // moves the focus on to the heading's box, which selects its text: the focus goes back
  // where it was, so the window shows no selection afterwards.
  pf::Control* fokus = activeControl();
  std::vector<std::pair<pf::Control*, bool>> vorher;
  for (pf::Control* c :
       std::initializer_list<pf::Control*>{&MerkNamVergl, &AGAN, &Befehl1(0), &Befehl1(1), &Befehl1(2), &Befehl1(3)}) {
    // The visibility is noted before the control is hidden; the other way round, each entry would
    // read false and the buttons would stay away.
    vorher.emplace_back(c, c->visible);
    c->SetVisible(false);
  }
  const std::vector<uint8_t> bild = dienste_.windowPictures.Grab(*this, pf::PictureFormat::Png);
  // Restored before the result is examined, so the early return after a failed picture also leaves
  // the window complete.
  for (auto& [c, sichtbar] : vorher) c->SetVisible(sichtbar);
  // Follows the restoring, because the control that had the focus may be one of the hidden
  // buttons. Without an active control at the start there is nothing to give back.
  if (fokus && activeControl() != fokus) fokus->SetFocus();
  // An empty result means that no picture was taken. The return comes before Clear, so the
  // clipboard keeps what it held.
  if (bild.empty()) {
    dienste_.messages.MsgBox("Das Fensterbild konnte nicht aufgenommen werden.", pf::msg::kExclamation,
                             "Fensterbild kopieren");
    return;
  }
  dienste_.clipboard.Clear();
  dienste_.clipboard.SetImage(bild);
}

}  // namespace tarvex::comparisons
