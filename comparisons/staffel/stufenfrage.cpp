/*
 * Builds the staffel input dialog and keeps the profile's staffel inputs in step with it. Each
 * accepted change of an amount box is written to `rs` at once and recomputes the own shares and
 * percentages of all three stages. Changes made by the dialog itself, on loading or for the
 * subsidy proposal, take the same path through the change handlers, with a flag that lets the
 * clean-up treat them differently from typing. The continue button only passes the dialog on to
 * the callback given at construction.
 */
#include "comparisons/staffel/stufenfrage.hpp"

#include <utility>
#include <vector>

#include "comparisons/staffel/stufenregeln.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;

namespace {

// Wide enough to leave room right of the third percentage.
constexpr int kInnenBreite = 7380;
// The hint line ends at 3990 + 975 = 4965, which leaves 135 units below it.
constexpr int kInnenHoehe = 5100;

// Left edges of the three stage columns, by row.
constexpr int kKopfLinks[3] = {2175, 3765, 5100};
// The boxes of a stage share their right edge: with widths of 1185 and 1005, stage 1 ends at 2160
// + 1185 = 2340 + 1005 = 3345. The percentage follows 15 units later at 3360. Changing a left edge
// or a width means changing its partners too.
constexpr int kGesamtLinks[3] = {2160, 3780, 5400};
constexpr int kAnteilLinks[3] = {2340, 3960, 5580};
constexpr int kProzentLinks[3] = {3360, 4980, 6600};
constexpr int kVWLLinks[3] = {2520, 4125, 5760};

constexpr const char* kWahlText = "Durchführungsweg auswählen";

}  // namespace

// `rs` is kept as a reference and written to while the dialog is in use, so the profile must
// outlive the dialog. The controls are described as rows first and handed to Build together; the
// last number of a row is its tab position and must stay unique.
StufenFrage::StufenFrage(core::Rechenstand& stand, const pf::Services& dienste, Staffelumfeld umfeld,
                         std::function<void(StufenFrage&)> weiter)
    : pf::Form("StufenFrage"), rs(stand), dienste_(dienste), umfeld_(std::move(umfeld)), weiter_(std::move(weiter)) {
  using pf::CheckBox;
  using pf::Control;
  using pf::TextBox;
  const pf::Font fett = pf::BoldFont();
  // Tab order: the totals, the subsidies, the vehicle, the two buttons, then the rest.
  std::vector<pf::ControlRow> t{
      {&Labelt,
       nullptr,
       {150, 90, 5355, 495},
       "Bitte geben Sie die Staffelwerte für 3 Beiträge in die ausgewählte Form einer betrieblichen Altersversorgung "
       "ein:",
       {},
       20},
      pf::WithPicture(
          {&Rech, nullptr, {5580, 120, 345, 375}, "", {On(&pf::ToolbarButton::onClick, &StufenFrage::Rech_Click)}, 21},
          "accessories-calculator"),
      pf::WithFont({&Label4,
                    nullptr,
                    {150, 780, 1905, 255},
                    "",
                    {On(&Control::onMouseMove, &StufenFrage::Label4_MouseMove)},
                    22},
                   fett),
  };
  for (int i = 0; i < 3; ++i) {
    static const char* const kKoepfe[3] = {"Wert 1", "Wert 2", "Wert 3"};
    t.push_back(
        pf::WithFont({&Label2(i), nullptr, {kKopfLinks[i], 780, 1155, 255}, kKoepfe[i], {}, int16_t(23 + i)}, fett));
  }
  t.push_back({&LabelZahl, nullptr, {150, 1140, 1965, 285}, "Zahlungsbetrag gesamt", {}, 26});
  for (int i = 0; i < 3; ++i) {
    t.push_back(pf::WithFont({&WandWert(i),
                              nullptr,
                              {kGesamtLinks[i], 1080, 1185, 315},
                              "0",
                              {On(&TextBox::onChange, &StufenFrage::WandWert_Change),
                               On(&TextBox::onKeyPress, &StufenFrage::Betrag_KeyPress)},
                              int16_t(i)},
                             fett));
  }
  t.push_back({&Label1, nullptr, {300, 1500, 1875, 285}, "davon AN-Entgeltumw.", {}, 27});
  for (int i = 0; i < 3; ++i) {
    // Disabled because the own share is a result. The box has no change handler, so
    // EigenanteilRechnen can write it without starting another round.
    t.push_back(pf::WithFont(
        pf::Disabled({&ANEU(i), nullptr, {kAnteilLinks[i], 1470, 1005, 315}, "0", {}, int16_t(28 + i)}), fett));
  }
  t.push_back({&LabelZu, nullptr, {150, 1920, 2055, 315}, "davon AG-Zuschuß:", {}, 31});
  for (int i = 0; i < 3; ++i) {
    t.push_back(pf::WithFont({&AGZusch(i),
                              nullptr,
                              {kAnteilLinks[i], 1890, 1005, 315},
                              "0",
                              {On(&TextBox::onChange, &StufenFrage::AGZusch_Change),
                               On(&TextBox::onKeyPress, &StufenFrage::Betrag_KeyPress)},
                              int16_t(3 + i)},
                             fett));
    // As high as the box's text, ending with the box.
    t.push_back({&AGP(i), nullptr, {kProzentLinks[i], 1950, 600, 255}, "", {}, int16_t(32 + i)});
  }
  // Hidden until StaffVWLcheck_Click finds an employer part to show. The boxes below start with
  // "0", so the calculation has a text to read even while they are hidden.
  t.push_back(pf::Hidden({&VWLLabel,
                          nullptr,
                          {150, 2250, 1905, 315},
                          "ehem. VWL-AG-Zuschuß:",
                          {On(&Control::onMouseMove, &StufenFrage::VWLLabel_MouseMove)},
                          35}));
  for (int i = 0; i < 3; ++i) {
    t.push_back(pf::WithFont(
        pf::Hidden(pf::Disabled({&AGVWL(i), nullptr, {kVWLLinks[i], 2220, 825, 315}, "0", {}, int16_t(36 + i)})),
        fett));
  }
  const std::vector<pf::ControlRow> unten{
      {&AGProzTxT,
       nullptr,
       {150, 2670, 765, 315},
       "15",
       {On(&TextBox::onChange, &StufenFrage::AGProzTxT_Change),
        On(&TextBox::onKeyPress, &StufenFrage::AGProzTxT_KeyPress)},
       10},
      {&Label3, nullptr, {1050, 2730, 435, 225}, "%", {}, 39},
      {&StaffVWLcheck,
       nullptr,
       {2160, 2700, 3735, 255},
       "vorhandene VWL auflösen",
       {On(&CheckBox::onClick, &StufenFrage::StaffVWLcheck_Click),
        On(&Control::onMouseMove, &StufenFrage::StaffVWLcheck_MouseMove)},
       9},
      {&Command1,
       nullptr,
       {150, 3120, 1935, 315},
       "BRSG anwenden",
       {On(&pf::CommandButton::onClick, &StufenFrage::Command1_Click),
        On(&Control::onMouseMove, &StufenFrage::Command1_MouseMove)},
       11},
      {&BAVCombo,
       nullptr,
       {2160, 3120, 3765, 315},
       nullptr,
       {On(&pf::ComboBox::onClick, &StufenFrage::BAVCombo_Click)},
       6},
      {&Befehl1(0),
       nullptr,
       {150, 3540, 2800, 345},
       "&Abbrechen",
       {On(&pf::CommandButton::onClick, &StufenFrage::Befehl1_Click)},
       7},
      {&Befehl1(1),
       nullptr,
       {4260, 3540, 2800, 345},
       "--> &weiter",
       {On(&pf::CommandButton::onClick, &StufenFrage::Befehl1_Click)},
       8},
      pf::WithFont({&Klartext, nullptr, {150, 3990, 6885, 975}, "", {}, 40}, fett),
  };
  t.insert(t.end(), unten.begin(), unten.end());
  // The list position is the value stored in rs.StaffelArt, so the order of kStaffelwege must
  // match constants such as kZeitwertkonto = 4.
  for (const char* weg : kStaffelwege) BAVCombo.AddItem(weg);
  BAVCombo.SetText(kWahlText);
  BAVCombo.holdsNumber = false;  // the ways of saving, by name
  Build({{On(&Form::onLoad, &StufenFrage::Form_Load), On(&Form::onMouseMove, &StufenFrage::Form_MouseMove)}, t});
  SetCaption("Staffelberechnung");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Label4.foreColour = Klartext.foreColour = pf::kBlue;
  Klartext.wordWrap = true;
  for (int i = 0; i < 3; ++i) {
    Label2(i).alignment = pf::Alignment::Right;
    WandWert(i).alignment = pf::Alignment::Right;
    // Stage i takes colour i + 1, the same shift by which the result table numbers its columns:
    // stage 1 is column 1.
    const pf::Colour farbe = pf::kStageColours[i + 1];
    for (Control* c :
         std::initializer_list<Control*>{&Label2(i), &WandWert(i), &ANEU(i), &AGZusch(i), &AGP(i), &AGVWL(i)}) {
      c->backColour = farbe;
    }
    pf::BeiFokusMarkieren(WandWert(i));
    pf::BeiFokusMarkieren(AGZusch(i));
  }
  Befehl1(1).defaultButton = true;
}

// ---- Load and the hints ---------------------------------------------------------------------

void StufenFrage::Form_Load() {
  pf::Fenster_zentrieren(*this, dienste_.screen);
  SetIcon(umfeld_.symbol);
  Label4.SetCaption(core::Betragstext(rs, rs.LaufEntgelt));
  const pf::Separators& trenner = rs.separators;
  // The texts are written through the change handlers, which store the amounts back into `rs` and
  // recompute the shares. The subsidy box is filled from the remembered value, not from
  // StaffelZuschuss, which a run may leave different from what was entered.
  for (int16_t i = 0; i < 3; ++i) {
    // Each text runs its change: the subsidies in force become the remembered ones.
    Eigenen_Text_setzen(WandWert(i), pf::PlainNumberText(pf::Variant(rs.StaffelWandlung[i]), trenner));
    Eigenen_Text_setzen(AGZusch(i), pf::PlainNumberText(pf::Variant(rs.StaffelZuschussMerk[i]), trenner));
    // Also where the text stays as it was (and raises nothing), e.g. a remembered 0.
    rs.StaffelZuschuss[i] = rs.StaffelZuschussMerk[i];
  }
  StaffVWLcheck.SetValue(rs.StaffelVWLAufloesen == 1 ? 1 : 0);
  // The value 5 (kKeinWeg) and anything else outside 0 to 4 selects nothing, so the prompt to
  // choose a vehicle stays in the box.
  if (rs.StaffelArt >= 0 && rs.StaffelArt < kKeinWeg) BAVCombo.SetListIndex(rs.StaffelArt);
  // Without a VWL amount there is nothing to dissolve, so the choice is not offered.
  StaffVWLcheck.SetVisible(rs.VWLBetrag > 0);
  Staffelfenster_einrichten(*this, umfeld_, dienste_.screen);
}

void StufenFrage::Form_MouseMove() { Klartext.SetCaption(""); }

void StufenFrage::Label4_MouseMove() { Klartext.SetCaption(Entgelthinweis(rs)); }

void StufenFrage::Command1_MouseMove() {
  Klartext.SetCaption(
      "Vorschlag: AG-Zuschuss beträgt Prozentanteil der AN-Entgeltumwandlung! Nachträgliche Änderungen der Zahlungen "
      "überschreiben aber diese Werte! Bitte beachten! Prozentualer Wert des AG-Zuschusses von der auf max. "
      "4%-BBG-RV SV-wirksamen AN-Entgeltumwandlung!");
}

// The percentage is read on each mouse move, so the hint follows what currently stands in the box.
void StufenFrage::StaffVWLcheck_MouseMove() {
  Klartext.SetCaption("AG-Zuschuss zur früheren VWL wird nicht auf die " + AGProzTxT.text() +
                      " % des AN-Entgeltumwandlungsbetrages angerechnet!");
}

void StufenFrage::VWLLabel_MouseMove() {
  Klartext.SetCaption("Wird nicht auf die " + AGProzTxT.text() + " % des AN-Entgeltumwandlungsbetrages angerechnet!");
}

// ---- The amount boxes ------------------------------------------------------------------------

bool StufenFrage::Bereinigt(pf::TextBox& feld) {
  // The percentage box is told apart by its address and has its own clean-up. For the amount
  // boxes, eigenerText_ tells the clean-up whether the dialog or the user wrote the text.
  const std::string sauber = &feld == &AGProzTxT ? Prozent_bereinigen(feld.text(), rs.separators)
                                                 : Eingabe_bereinigen(feld.text(), rs.separators, eigenerText_);
  // This also ends the recursion: SetText below raises the change again, and that inner call finds
  // clean text and does the work. The clean-up must therefore leave its own result unchanged.
  if (sauber == feld.text()) return false;
  feld.selStart = static_cast<int>(sauber.size());
  feld.SetText(sauber);
  return true;
}

// The flag is up only during SetText, which works because the change handler runs inside that
// call. A correction by Bereinigt within it still sees the flag set.
void StufenFrage::Eigenen_Text_setzen(pf::TextBox& feld, const std::string& text) {
  eigenerText_ = true;
  feld.SetText(text);
  eigenerText_ = false;
}

void StufenFrage::WandWert_Change(int16_t Index) {
  if (Bereinigt(WandWert(Index))) return;
  // Parsing relies on the clean-up above: the result is dereferenced without a test, so whatever
  // Bereinigt lets through must be readable by ParseStrictAmount.
  rs.StaffelWandlung[Index] = pf::ToCurrency(*pf::ParseStrictAmount(WandWert(Index).text(), rs.separators, true));
  EigenanteilRechnen();
}

void StufenFrage::AGZusch_Change(int16_t Index) {
  if (Bereinigt(AGZusch(Index))) return;
  rs.StaffelZuschuss[Index] = pf::ToCurrency(*pf::ParseStrictAmount(AGZusch(Index).text(), rs.separators, true));
  // The second copy is the one Form_Load shows when the dialog is opened again.
  rs.StaffelZuschussMerk[Index] = rs.StaffelZuschuss[Index];
  EigenanteilRechnen();
}

// Nothing is stored or recomputed here; the percentage takes effect only when Command1_Click reads
// it.
void StufenFrage::AGProzTxT_Change() { Bereinigt(AGProzTxT); }

// Setting the code to 0 drops the key. Text that arrives without a key press is handled by the
// change handler's clean-up instead.
void StufenFrage::Betrag_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) {
  if (!StaffeltasteErlaubt(KeyAscii)) KeyAscii = 0;
}

void StufenFrage::AGProzTxT_KeyPress(int16_t& KeyAscii) {
  if (!StaffeltasteErlaubt(KeyAscii)) KeyAscii = 0;
}

// Works from the box texts and recomputes every stage, because the VWL choice affects all of them.
// The call needs the namespace, since this method hides the free function of the same name.
void StufenFrage::EigenanteilRechnen() {
  const double deckel = VierProzentDeckel(rs);
  for (int16_t i = 0; i < 3; ++i) {
    const Stufenanteil a = comparisons::EigenanteilRechnen(WandWert(i).text(), AGVWL(i).text(), rs.StaffelVWLAufloesen,
                                                           AGZusch(i).text(), deckel, rs.separators);
    ANEU(i).SetText(a.eigenanteil);
    AGP(i).SetCaption(a.prozent);
    // An empty percentage has just cleared the label, so its font weight does not matter.
    if (a.prozent.empty()) continue;
    pf::Font schrift = AGP(i).font;
    schrift.bold = a.fett;
    AGP(i).SetFont(schrift);
  }
}

// ---- Vehicle, dissolving the VWL, the proposal -------------------------------------------------

void StufenFrage::BAVCombo_Click() { rs.StaffelArt = static_cast<int16_t>(BAVCombo.listIndex()); }

// The new state goes into `rs` first because the recomputation at the end reads it from there. If
// the profile has no employer part, ticking the box shows neither the label nor the boxes.
void StufenFrage::StaffVWLcheck_Click() {
  const bool an = StaffVWLcheck.value() == 1;
  rs.StaffelVWLAufloesen = an ? 1 : 0;
  LabelZu.SetCaption("davon AG-Zuschuss:");
  if (an) {
    const bool vwlAnteil = rs.VWLAGAnteil > 0;
    VWLLabel.SetVisible(vwlAnteil);
    if (vwlAnteil) {
      LabelZu.SetCaption("darin neuer AG-Zuschuss:");
      // An employer part of 10 appears as "+10" in all three stages, marking it as an addition to
      // the subsidy.
      const std::string anteil = "+" + pf::PlainNumberText(pf::Variant(rs.VWLAGAnteil), rs.separators);
      for (int16_t i = 0; i < 3; ++i) {
        AGVWL(i).SetVisible(true);
        AGVWL(i).SetText(anteil);
      }
    }
  } else {
    // The boxes are only hidden and keep their texts; the calculation is told by
    // StaffelVWLAufloesen = 0 that the VWL is not dissolved.
    VWLLabel.SetVisible(false);
    AGVWL.ForEach([](pf::TextBox& b) { b.SetVisible(false); });
  }
  EigenanteilRechnen();
}

// Writing the proposal into the subsidy boxes triggers AGZusch_Change, which stores it and updates
// the shares. It is a one-time fill: a later change of a total recomputes the own share but not
// the subsidy, until the button is pressed again.
void StufenFrage::Command1_Click() {
  const double prozent = Boxwert(AGProzTxT.text(), rs.separators);
  const double deckel = VierProzentDeckel(rs);
  for (int16_t i = 0; i < 3; ++i) {
    Eigenen_Text_setzen(AGZusch(i), Zuschussvorschlag(prozent, WandWert(i).text(), AGVWL(i).text(),
                                                      rs.StaffelVWLAufloesen, deckel, rs.separators));
  }
}

// ---- Buttons -----------------------------------------------------------------------------------

void StufenFrage::Rech_Click(bool gedrueckt) {
  // Only the press counts. Releasing the button from code may report another click, which ends
  // here instead of opening the calculator twice.
  if (!gedrueckt) return;
  Rech.SetValue(false);
  umfeld_.rechner();
}

// Cancelling closes the dialog without taking back entries, since the handlers have already
// written them to `rs`. No member is touched after Unload. Continuing makes no checks here and
// leaves the dialog open; both are up to the callback.
void StufenFrage::Befehl1_Click(int16_t Index) {
  if (Index == 0) {
    dienste_.forms.Unload(*this);
    return;
  }
  weiter_(*this);
}

}  // namespace tarvex::comparisons
