/*
 * Runs the dialog that turns a company car's price, distances and usage ticks into a monthly
 * benefit, adds a further benefit and hands the total to the main window's state. A changed number
 * box passes Pruefen first; then Nutzungswert_berechnen reads the boxes into a Pkwnutzung, has
 * Nutzungswert compute and refreshes both amounts and GesamtVorteil. Tick boxes and driver double
 * clicks go straight to that computation. Command1_Click takes over GesamtVorteil as last
 * computed, so an input change has to end there. A car file passes through Datensatz on saving and
 * Anwenden on loading, both working on the same boxes and flags.
 */
#include "dialogs/pkw.hpp"

#include <filesystem>
#include <optional>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/form6.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/message_service.hpp"
#include "storage/formate/ato.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;
using core::JC;

namespace {

// Inner size that leaves a margin of 120 on the right and at the bottom of the layout below: the
// widest controls end at 120 + 4920 = 5040, the last button row at 4920 + 375 = 5295. A control
// added or moved there needs these two adjusted.
constexpr int kInnenBreite = 5160;
constexpr int kInnenHoehe = 5415;
constexpr const char* kFilter = "Auto-Dateien (*.ato)|*.ato|";

// The electric car's halving came into the law in 2019.
bool Ab2019(const core::Rechenstand& rs) { return rs.JahrCode >= JC(2019); }

// The number of a box; text that is no number yet (a lone separator while typing) counts 0.
double Wert(const pf::TextBox& feld, const pf::Separators& trenner) { return Zahl(feld.text(), trenner).value_or(0.0); }

// Whether a total, held as a single like the benefit it becomes, is beyond a month's amount.
bool ZuGross(float gesamt) { return gesamt > static_cast<float>(pf::kHoechsterMonatsbetrag); }

// A number item of a car file as its box takes it: an item that is no amount counts as empty,
// so the box shows "0".
std::string Zahlposten(const std::string& posten, const pf::Separators& trenner) {
  return Zahl(posten, trenner) ? posten : "0";
}

}  // namespace

// ziel is kept as a plain pointer and not owned: it may be null, and otherwise the box must
// outlive this window, because the take-over writes into it.
pkw::pkw(mainwindow::Lohn& lohn, pf::TextBox* ziel) : pf::Form("pkw"), lohn_(lohn), ziel_(ziel) {
  using pf::CheckBox;
  using pf::CommandButton;
  using pf::Control;
  using pf::Label;
  using pf::TextBox;
  // Plate and list price at the top, the three usage kinds with their distances, the
  // benefit, the further benefit and the total below, the buttons at the bottom.
  // clang-format off
  Build({{On(&Form::onLoad, &pkw::Form_Load), On(&Form::onUnload, &pkw::Form_Unload),
          On(&Form::onMouseMove, &pkw::Form_MouseMove)},
         {
             {&Label4,     nullptr, {120, 150, 2040, 255}, "Auto-Kennzeichen:"},
             {&Text4,      nullptr, {2280, 120, 1560, 285}, "", {On(&TextBox::onChange, &pkw::Text4_Change)}, 0},
             {&Label1,     nullptr, {120, 510, 2040, 255}, "Bruttolistenpreis in €:"},
             {&Text1,      nullptr, {2280, 480, 1560, 285}, "0",
              {On(&TextBox::onChange, &pkw::Text1_Change), On(&TextBox::onKeyPress, &pkw::Text1_KeyPress),
               On(&Control::onMouseMove, &pkw::Text1_MouseMove)}, 1},
             {&Art(2),     nullptr, {120, 900, 3240, 255}, "alle privaten Fahrten (1%)",
              {On(&CheckBox::onClick, &pkw::Art_Click), On(&Control::onMouseMove, &pkw::Art_MouseMove)}, 2},
             {&Ch2002,     nullptr, {3480, 900, 900, 255}, "1,5%", {On(&CheckBox::onClick, &pkw::Ch2002_Click)}, 3},
             {&Art(0),     nullptr, {120, 1260, 3240, 255}, " täglich zur Arbeitsstelle (0,03%)",
              {On(&CheckBox::onClick, &pkw::Art_Click), On(&Control::onMouseMove, &pkw::Art_MouseMove)}, 4},
             {&Text2(0),   nullptr, {3480, 1245, 720, 285}, "0",
              {On(&TextBox::onChange, &pkw::Text2_Change), On(&TextBox::onKeyPress, &pkw::Text2_KeyPress),
               On(&TextBox::onDblClick, &pkw::Text2_DblClick), On(&Control::onMouseMove, &pkw::Text2_MouseMove)}, 5},
             {&Km(0),      nullptr, {4260, 1275, 360, 255}, "km"},
             {&FamZahl,    nullptr, {120, 1605, 480, 285}, "0",
              {On(&TextBox::onChange, &pkw::FamZahl_Change), On(&TextBox::onKeyPress, &pkw::FamZahl_KeyPress),
               On(&Control::onMouseMove, &pkw::FamZahl_MouseMove)}, 6},
             {&Art(1),     nullptr, {720, 1620, 2640, 255}, "Familienheimfahrten (0,002%)",
              {On(&CheckBox::onClick, &pkw::Art_Click), On(&Control::onMouseMove, &pkw::Art_MouseMove)}, 7},
             {&Text2(1),   nullptr, {3480, 1605, 720, 285}, "0",
              {On(&TextBox::onChange, &pkw::Text2_Change), On(&TextBox::onKeyPress, &pkw::Text2_KeyPress),
               On(&TextBox::onDblClick, &pkw::Text2_DblClick), On(&Control::onMouseMove, &pkw::Text2_MouseMove)}, 8},
             {&Km(1),      nullptr, {4260, 1635, 360, 255}, "km"},
             {&ElektroChk, nullptr, {120, 1980, 3240, 255}, "Elektrofahrzeug (ab 2019)",
              {On(&CheckBox::onClick, &pkw::ElektroChk_Click)}, 9},
             {&Label3,     nullptr, {120, 2340, 4920, 255}, "Wird ein Fahrer gestellt, Werte rot (+ 50%)!",
              {On(&Control::onMouseMove, &pkw::Label3_MouseMove)}},
             {&Label5,     nullptr, {120, 2790, 3240, 255}, "als geldwerter Vorteil sind anzusetzen:"},
             {&Label2,     nullptr, {3480, 2760, 1560, 285}, ""},
             {&Label7,     nullptr, {120, 3150, 3240, 255}, "weitere geldwerte Sachbezüge:"},
             {&Text3,      nullptr, {3480, 3120, 1560, 285}, "0",
              {On(&TextBox::onChange, &pkw::Text3_Change), On(&TextBox::onKeyPress, &pkw::Text3_KeyPress),
               On(&Control::onMouseMove, &pkw::Text3_MouseMove)}, 10},
             pf::WithFont({&Label8,     nullptr, {120, 3510, 3240, 255}, "gesamter geldwerter Vorteil:"}, pf::BoldFont()),
             pf::WithFont({&Label6,     nullptr, {3480, 3480, 1560, 285}, ""}, pf::BoldFont()),
             {&Befehl1(0), nullptr, {120, 3960, 2340, 375}, "Auto &laden",
              {On(&CommandButton::onClick, &pkw::Befehl1_Click)}, 11},
             {&Befehl1(1), nullptr, {2700, 3960, 2340, 375}, "Auto &speichern",
              {On(&CommandButton::onClick, &pkw::Befehl1_Click)}, 12},
             {&Command3,   nullptr, {120, 4440, 4920, 375}, "&Hinweise zum geldwerten Vorteil",
              {On(&CommandButton::onClick, &pkw::Command3_Click)}, 13},
             {&Command1,   nullptr, {120, 4920, 2340, 375}, "&Übernehmen",
              {On(&CommandButton::onClick, &pkw::Command1_Click)}, 14},
             {&Command2,   nullptr, {2700, 4920, 2340, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &pkw::Command2_Click)}, 15},
         }});
  // clang-format on
  SetCaption("Private PKW-Nutzung (ab 1996)");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // Private use starts ticked, like the default of Pkwnutzung::privat, so a list price alone
  // already yields a benefit: 30000 gives 300.00.
  Art(2).SetValue(1);
  Text4.holdsNumber = false;  // the number plate
  for (pf::Label* betrag : {&Label2, &Label6}) betrag->alignment = pf::Alignment::Right;
  for (pf::TextBox* feld : {&Text1, &Text2(0), &Text2(1), &FamZahl, &Text3}) mainwindow::BeiFokusMarkieren(*feld);
  Command1.defaultButton = true;
  Command2.cancelButton = true;
}

void pkw::Form_Load() {
  const core::Rechenstand& rs = lohn_.rs;
  Elektrofahrzeug = 0;
  ElektroChk.SetValue(0);
  // Before 2019 the box cannot be ticked by hand, so the flag can then be set only by loading a
  // car file.
  ElektroChk.SetEnabled(Ab2019(rs));
  GesamtVorteil = 0;
  FahrerGestellt = {0, 0};
  Fahrerfaktor = {1, 1};
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  mainwindow::Fenster_zentrieren(*this, bildschirm);
  Label6.SetCaption(core::Betragstext(rs, pf::Variant(0.0f)));
  Label2.SetCaption(core::Betragstext(rs, pf::Variant(0.0f)));
  // The currency word depends on the calculation state, so it replaces the fixed "€" of the
  // layout's caption here, at opening.
  const std::string waehrung = core::Waehrungswort(rs);
  Label1.SetCaption(std::string("Bruttolistenpreis in ") + waehrung + ":");
  // Enlarges the window only if it still fits the screen. The frame (height less scaleHeight)
  // counts once, the inner height one and a half times: 5415 becomes about 8122, so with a frame
  // of 500 the screen must be higher than about 8622 twips. The second centring is needed because
  // the first one was worked out for the smaller size.
  if (lohn_.mnuFenstergross.checked && height - scaleHeight + scaleHeight * 3 / 2 < bildschirm.heightTwips) {
    mainwindow::Anderthalbfach(*this);
    mainwindow::Fenster_zentrieren(*this, bildschirm);
  }
}

// Cancel is left as it came in, so this handler does not hold up the closing.
void pkw::Form_Unload(int16_t& /*Cancel*/) { Hide(); }

// Takes a snapshot of the boxes in which a text that is no number counts as 0, so a half-typed
// entry can be computed at any moment. Driver and electric car come from the window's flags
// instead of a control, which lets a flag loaded from a file count without a click.
Pkwnutzung pkw::Eingaben() const {
  const pf::Separators& trenner = lohn_.rs.separators;
  Pkwnutzung n;
  n.listenpreis = Wert(Text1, trenner);
  n.entfernung = {Wert(Text2(0), trenner), Wert(Text2(1), trenner)};
  n.fahrer = {FahrerGestellt[0] == -1, FahrerGestellt[1] == -1};
  n.heimfahrten = Wert(FamZahl, trenner);
  n.taeglich = Nutzungsart(0) != 0;
  n.heim = Nutzungsart(1) != 0;
  n.privat = Nutzungsart(2) != 0;
  n.anderthalb = Ch2002.value() == 1;
  n.elektro = Elektrofahrzeug != 0;
  return n;
}

double pkw::Vorteil() const { return Nutzungswert(Eingaben(), Ab2019(lohn_.rs)); }

// Works from the box texts on every call and not from GesamtVorteil; this lets Pruefen judge a new
// text before the labels and the stored total change.
double pkw::Gesamtwert() const { return Wert(Text3, lohn_.rs.separators) + Vorteil(); }

// Apart from the reset in Form_Load, GesamtVorteil gets its value only here. It is narrowed to
// single after the addition in double, and both the label and the take-over use that narrowed
// value. A car benefit of 359.00 and a further 50 give 409.00.
void pkw::Nutzungswert_berechnen() {
  const core::Rechenstand& rs = lohn_.rs;
  Label2.SetCaption(core::Betragstext(rs, pf::Variant(Vorteil())));
  GesamtVorteil = static_cast<float>(Gesamtwert());
  Label6.SetCaption(core::Betragstext(rs, pf::Variant(GesamtVorteil)));
}

// The index does not matter, since the computation reads all three usage boxes afresh.
void pkw::Art_Click(int16_t /*Index*/) { Nutzungswert_berechnen(); }

// This tick changes the amount only while Art(2) is ticked, because the factor 1.5 applies to the
// private-use part alone.
void pkw::Ch2002_Click() { Nutzungswert_berechnen(); }

void pkw::ElektroChk_Click() {
  Elektrofahrzeug = ElektroChk.value() == 1 ? 1 : 0;
  Nutzungswert_berechnen();
}

void pkw::Text4_Change() {
  // A double quote would end the plate early in the car file: it becomes an apostrophe.
  std::string text = Text4.text();
  // Also ends the nested change raised by the SetText below: by then the quotes are replaced and
  // the second run returns here.
  if (text.find('"') == std::string::npos) return;
  for (char& c : text) {
    if (c == '"') c = '\'';
  }
  Text4.SetText(text);
}

void pkw::Text1_Change() {
  if (Pruefen(Text1)) return;
  Nutzungswert_berechnen();
}

void pkw::Text2_Change(int16_t Index) {
  if (Pruefen(Text2(Index))) return;
  Nutzungswert_berechnen();
}

void pkw::FamZahl_Change() {
  if (Pruefen(FamZahl)) return;
  Nutzungswert_berechnen();
}

void pkw::Text3_Change() {
  if (Pruefen(Text3)) return;
  Nutzungswert_berechnen();
}

// Checks a box in two stages: Ablehnen deals with the text itself, then the total it leads to is
// measured against the month's limit. The total is cast to single first, so that this check and
// the one in Command1_Click judge the same value.
bool pkw::Pruefen(pf::TextBox& feld) {
  // The first access creates an empty entry, so a box without an accepted text falls back to an
  // empty one. The reference stays valid during nested changes, as std::map does not move its
  // entries when others are added.
  std::string& angenommen = angenommen_[&feld];
  // Copied before Ablehnen runs, because that call can replace the accepted text with the new one,
  // and the old text is still needed if the total turns out too large.
  const std::string vorher = angenommen;
  if (Ablehnen(feld, angenommen, lohn_.rs.separators, lohn_.dienste.messages)) return true;
  if (!ZuGross(static_cast<float>(Gesamtwert()))) return false;
  // The entry must be put back before the box is: resetting the box's text raises a nested change,
  // which comes through Pruefen again and reads this entry.
  angenommen = vorher;
  Zurueckweisen(feld, vorher, lohn_.dienste.messages);
  return true;
}

void pkw::Text1_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void pkw::Text2_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void pkw::FamZahl_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void pkw::Text3_KeyPress(int16_t& KeyAscii) {
  Ziffernfilter(KeyAscii);
  // A point typed on the number pad becomes the user's decimal separator.
  const std::string& komma = lohn_.rs.separators.decimal;
  // KeyAscii holds a single character, so a separator of several bytes is left alone. The cast
  // keeps a byte above 127 from turning negative. With a comma as separator, the typed 46 becomes
  // 44.
  if (KeyAscii == '.' && komma.size() == 1) KeyAscii = static_cast<unsigned char>(komma[0]);
}

// Switches the driver for one distance on or off; without a positive distance the double click
// does nothing. With a driver, 20 km count as 30 km in the formula.
void pkw::Text2_DblClick(int16_t Index) {
  if (Wert(Text2(Index), lohn_.rs.separators) <= 0) return;
  const auto i = static_cast<size_t>(Index);
  FahrerGestellt[i] = FahrerGestellt[i] == -1 ? int16_t{0} : int16_t{-1};
  Fahrer_zeigen(Index);
  Nutzungswert_berechnen();
}

// Derives factor and colour from the flag alone, so it can be repeated without harm. It does not
// recompute the benefit; the caller has to do that afterwards.
void pkw::Fahrer_zeigen(int16_t Index) {
  const auto i = static_cast<size_t>(Index);
  const bool mitFahrer = FahrerGestellt[i] == -1;
  Fahrerfaktor[i] = mitFahrer ? 1.5f : 1.0f;
  Text2(Index).SetForeColour(mitFahrer ? pf::kRed : pf::kBlack);
}

void pkw::Befehl1_Click(int16_t Index) {
  if (Index == 0) {
    Auto_laden();
  } else {
    Auto_speichern();
  }
}

// Number boxes go into the record as the text they show, not as parsed values. The "1,5%" box and
// the further benefit in Text3 are not copied, and Anwenden leaves both as they stand.
storage::Autodatei pkw::Datensatz() const {
  storage::Autodatei a;
  a.kennzeichen = Text4.text();
  a.listenpreis = Text1.text();
  a.taeglich = Art(0).value() == 1;
  a.heimfahrten = Art(1).value() == 1;
  a.privat = Art(2).value() == 1;
  a.entfernungTaeglich = Text2(0).text();
  a.entfernungHeim = Text2(1).text();
  a.heimfahrtenZahl = FamZahl.text();
  a.fahrerTaeglich = FahrerGestellt[0];
  a.fahrerHeim = FahrerGestellt[1];
  // Taken from the flag and not from the tick box: before 2019 the box stays unticked, and reading
  // it would drop the flag of a loaded car on saving.
  a.elektro = Elektrofahrzeug;
  return a;
}

void pkw::Anwenden(const storage::Autodatei& a) {
  Text4.SetText(a.kennzeichen);
  const pf::Separators& trenner = lohn_.rs.separators;
  Text1.SetText(Zahlposten(a.listenpreis, trenner));
  Art(0).SetValue(a.taeglich ? 1 : 0);
  Art(1).SetValue(a.heimfahrten ? 1 : 0);
  Art(2).SetValue(a.privat ? 1 : 0);
  Text2(0).SetText(Zahlposten(a.entfernungTaeglich, trenner));
  Text2(1).SetText(Zahlposten(a.entfernungHeim, trenner));
  FamZahl.SetText(Zahlposten(a.heimfahrtenZahl, trenner));
  // The rest of the window tests for -1 exactly, so any other value from the file is brought to 0
  // here.
  FahrerGestellt = {a.fahrerTaeglich == -1 ? int16_t{-1} : int16_t{0}, a.fahrerHeim == -1 ? int16_t{-1} : int16_t{0}};
  // Before 2019 the flag is kept for saving, but the box stays unticked and counts nothing.
  Elektrofahrzeug = a.elektro == 1 ? 1 : 0;
  // The flag is set before the box, so if SetValue raises ElektroChk_Click, that handler writes
  // the same value again.
  if (Ab2019(lohn_.rs)) ElektroChk.SetValue(Elektrofahrzeug);
  Fahrer_zeigen(0);
  Fahrer_zeigen(1);
  // Needed although the boxes recompute on their own changes: those runs may still have used the
  // previous driver flags, and setting the flags raises no change event.
  Nutzungswert_berechnen();
}

void pkw::Auto_laden() {
  std::string ordner = lohn_.rs.OrdnerAutos;  // the choice of folder leaves the setting
  const std::string name = mainwindow::Datei_oeffnen(lohn_.dienste.files, "Auto laden", ordner, "", kFilter, "ato");
  if (name.empty()) return;
  // Joined only after the dialog has returned, since the user may have picked another folder and
  // ordner then holds that one.
  const std::string pfad = mainwindow::Pfad_im_Ordner(ordner, name);
  // The whole file is read and checked before any field changes.
  std::string bytes;
  const std::error_code fehler =
      pf::ReadFileBytes(std::filesystem::path(pfad), bytes, storage::kAutodateiHoechstgroesse);
  // A file larger than any car file is none, and stays unread.
  const bool zuGross = fehler == std::errc::value_too_large;
  if (fehler && !zuGross) {
    pf::Dateifehler_melden(lohn_.dienste.messages, "Die Auto-Datei konnte nicht gelesen werden:", pfad, fehler);
    return;
  }
  // An oversized file and contents that do not parse both end as an empty optional, so one message
  // covers them and Anwenden sees only a complete record.
  const std::optional<storage::Autodatei> gelesen = zuGross ? std::nullopt : storage::AtoLesen(bytes);
  if (!gelesen) {
    lohn_.dienste.messages.MsgBox("Die Datei „" + pfad + "“ ist leer oder keine Auto-Datei.", pf::msg::kExclamation,
                                  "Auto laden");
    return;
  }
  Anwenden(*gelesen);
}

void pkw::Auto_speichern() {
  std::string ordner = lohn_.rs.OrdnerAutos;
  const std::string name =
      mainwindow::Datei_speichern(lohn_.dienste.files, "Auto speichern", ordner, "", kFilter, "ato");
  // An empty name means that no file was chosen; nothing is written and no message appears.
  if (name.empty()) return;
  const std::string pfad = mainwindow::Pfad_im_Ordner(ordner, name);
  // Written beside the file and put in its place only when complete: a failed save leaves
  // the old file and the window's fields as they were.
  if (const std::error_code fehler =
          pf::WriteFileAtomically(std::filesystem::path(pfad), storage::AtoSchreiben(Datensatz()))) {
    pf::Dateifehler_melden(lohn_.dienste.messages, "Die Auto-Datei konnte nicht gespeichert werden:", pfad, fehler);
  }
}

// A refused total leaves the window open with its entries, and neither ziel nor GeldwVorteil is
// touched. Otherwise the window is unloaded last, once its values have been handed on.
void pkw::Command1_Click() {
  core::Rechenstand& rs = lohn_.rs;
  // A driver or the "1,5%" box may raise a total the boxes let through beyond a month's
  // amount: such a benefit is not taken over.
  if (ZuGross(GesamtVorteil)) {
    lohn_.dienste.messages.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, "Eingabe korrigieren!");
    return;
  }
  if (ziel_ != nullptr) ziel_->SetText(Zahltext(GesamtVorteil, rs.separators));
  // Assigned after the box is filled, so this total stands even if a change handler of the box
  // writes the same field.
  rs.GeldwVorteil = GesamtVorteil;
  lohn_.dienste.forms.Unload(*this);
}

// Closes without writing ziel or GeldwVorteil, so the benefit from before the opening remains.
void pkw::Command2_Click() { lohn_.dienste.forms.Unload(*this); }

void pkw::Command3_Click() {
  // A local object is enough here, because the modal call returns only after the notes window is
  // closed.
  Form6 hinweise(lohn_);
  lohn_.dienste.forms.ShowModal(hinweise);
}

// The text appears in the main window's status label, not in this dialog. It stays until another
// control sets its own or the pointer reaches the bare form, where Form_MouseMove clears it.
void pkw::Hinweis(const char* text) { lohn_.lblStatus.SetCaption(text); }

void pkw::Form_MouseMove() { Hinweis(""); }
void pkw::Text1_MouseMove() { Hinweis("Einschließlich Sonderzubehör und incl. MwSt.!"); }
void pkw::FamZahl_MouseMove() {
  Hinweis("Anzahl der Heimfahrten pro Monat; in ersten zwei Jahren nur Heimfahrten über 1 pro Woche");
}
void pkw::Text3_MouseMove() { Hinweis("weitere geldwerte Sachbezüge hier eintragen"); }
void pkw::Label3_MouseMove() { Hinweis("Plus 50% durch Doppelklick auf Kilometerfeld! Werte mit Fahrer sind rot!"); }

void pkw::Text2_MouseMove(int16_t Index) {
  Hinweis(Index == 0 ? "Einfache Entfernung; bei dopp. Haushaltsführung von Zweitwohnung zum Arbeitsort; "
                       "mit Fahrer: Doppelklick"
                     : "Bei doppelter Haushaltsführung: Einfache Entfernung Arbeitsort zu Erstwohnsitz; "
                       "mit Fahrer: Doppelklick");
}

void pkw::Art_MouseMove(int16_t Index) {
  static constexpr const char* kHinweise[] = {
      "", "Bei doppelter Haushaltsführung",
      "Weitere private Benutzung zugelassen, z. B. auch Benutzung durch Ehepartner."};
  // The index is used unchecked, so the table needs one entry per element of Art, in the same
  // order. The empty first entry clears the status line for the daily trips.
  Hinweis(kHinweise[Index]);
}

void PkwRegistrieren(mainwindow::Fensterregister& fenster) {
  // From the main window's benefit panel the window writes only the state's benefit; the
  // panel recomputes and shows it afterwards.
  fenster.Anmelden(mainwindow::Aufruf::pkw, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    // Created without a target box, so ziel_ is null and Command1_Click skips that write. The
    // object lives just as long as the modal call.
    pkw fenster(lohn);
    lohn.dienste.forms.ShowModal(fenster);
  });
}

}  // namespace tarvex::dialogs
