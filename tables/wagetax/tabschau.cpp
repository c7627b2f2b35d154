/*
 * Builds the wage-tax table window and brings it to its opening state. The constructor lays out
 * the controls, binds their handlers and makes the first choices while laedt_ marks the window as
 * loading. Form_Load then fits controls, texts and grid to the year in rs_, clears the flag and
 * runs the calculate handler itself, so the window opens with a calculation already started from
 * its defaults. Enlarging and centring follow at the end. The calculation state is the window's
 * own copy, while screen, messages and unloading go through dienste_.
 */
#include "tables/wagetax/tabschau.hpp"

#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "platform/forms/window_functions.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

// In twips, and tied to the layout table below: the grid starts at 1920 and is 4305 high, which
// gives exactly 6225. Moving or resizing the grid means changing the height here too.
constexpr int kInnenBreite = 6150;
constexpr int kInnenHoehe = 6225;
// The pages' frame below the tab captions, inside the tab strip.
constexpr pf::Twips kSeitenrahmen{60, 390, 5955, 1035};

const pf::Font kArial{"Arial", 8.25};

}  // namespace

// The state is copied into rs_, but the services are kept as a reference and must outlive the
// window. The separators are read once here, so a later change of the locale does not reach an
// open window.
TabSchau::TabSchau(const core::Rechenstand& stand, const pf::Services& dienste, TabSchauUmgebung umgebung)
    : pf::Form("TabSchau"),
      rs_(stand),
      dienste_(dienste),
      umgebung_(std::move(umgebung)),
      trenner_{dienste.locale.DecimalSeparator(), dienste.locale.ThousandsSeparator()} {
  using pf::CheckBox;
  using pf::CommandButton;
  using pf::Control;
  using pf::OptionButton;
  using pf::TextBox;
  // Both helpers take the handler as a generic parameter and differ only in the event they bind:
  // option buttons pass their array index to the handler, command buttons pass nothing.
  const auto klick = [](auto handler) { return On(&OptionButton::onClick, handler); };
  const auto knopf = [](auto handler) { return On(&CommandButton::onClick, handler); };
  // clang-format off
  std::vector<pf::ControlRow> tabelle{
      {&SSTab1,        nullptr,  {30, 30, 6075, 1470}, nullptr, {On(&pf::TabStrip::onClick, &TabSchau::SSTab1_Click)}},
      {&Rahmen1,       &SSTab1,  kSeitenrahmen, "Darstellung"},
      {&Wahl(0),       &Rahmen1, {90, 165, 2700, 225}, "Lohnsteuer (alle Steuerklassen)", {klick(&TabSchau::Wahl_Click)}},
      // Two lines high: its caption wraps (up to 1995 it begins with "Steuer ").
      {&Wahl(1),       &Rahmen1, {90, 390, 3300, 390}, "Solizuschlag und KirchenSt bei Kindern in Klasse:",
       {klick(&TabSchau::Wahl_Click)}},
      pf::Hidden({&WahlKlasse, &Rahmen1, {90, 780, 2880, 225}}),
      {&KlasseN(0),    &WahlKlasse, {600, 0, 450, 225}, "1", {klick(&TabSchau::KlasseN_Click)}},
      {&KlasseN(1),    &WahlKlasse, {1200, 0, 450, 225}, "2", {klick(&TabSchau::KlasseN_Click)}},
      {&KlasseN(2),    &WahlKlasse, {1800, 0, 450, 225}, "3", {klick(&TabSchau::KlasseN_Click)}},
      {&KlasseN(3),    &WahlKlasse, {2400, 0, 450, 225}, "4", {klick(&TabSchau::KlasseN_Click)}},
      {&Rahmen2,       &Rahmen1, {3480, 90, 2400, 810}, "tabelle"},
      {&Zeitraum(0),   &Rahmen2, {90, 210, 1080, 240}, "Monats", {klick(&TabSchau::Zeitraum_Click)}},
      {&Zeitraum(1),   &Rahmen2, {1230, 210, 1080, 240}, "Jahres", {klick(&TabSchau::Zeitraum_Click)}},
      {&Zeitraum(2),   &Rahmen2, {90, 480, 1080, 240}, "Tages", {klick(&TabSchau::Zeitraum_Click)}},
      {&Zeitraum(3),   &Rahmen2, {1230, 480, 1080, 240}, "Wochen", {klick(&TabSchau::Zeitraum_Click)}},
      pf::WithHint({&Rahmen3,  &SSTab1,  kSeitenrahmen, "Wertebereich"},
                   "Sie können die Art der Tabelle wählen, ihren Anfangswert und ihre Stufung"),
      {&Bezeichnung1,  &Rahmen3, {90, 240, 780, 225}, "Brutto ab"},
      pf::WithHint({&StartWert, &Rahmen3, {900, 210, 1080, 285}, nullptr,
                    {On(&TextBox::onChange, &TabSchau::StartWert_Change), On(&TextBox::onKeyPress, &TabSchau::StartWert_KeyPress),
                     On(&Control::onLostFocus, &TabSchau::StartWert_LostFocus), On(&Control::onGotFocus, &TabSchau::StartWert_GotFocus)}},
                   "Mit der [enter]-Taste startet die Berechnung"),
      {&Bezeichnung2,  &Rahmen3, {2040, 240, 600, 225}, "Sprung"},
      {&Sprung,        &Rahmen3, {2640, 210, 780, 285}, nullptr,
       {On(&TextBox::onChange, &TabSchau::Sprung_Change), On(&TextBox::onKeyPress, &TabSchau::Sprung_KeyPress),
        On(&Control::onGotFocus, &TabSchau::Sprung_GotFocus)}},
      {&Bezeichnung3,  &Rahmen3, {3480, 240, 300, 225}, "bis"},
      pf::Disabled({&EndWert,  &Rahmen3, {3780, 210, 1080, 285}}),
      {&Befehl1,       &Rahmen3, {4920, 195, 885, 315}, "&Berechne", {knopf(&TabSchau::Befehl1_Click)}},
      {&ZeigSoli(0),   &Rahmen3, {90, 600, 900, 240}, "Steuer", {klick(&TabSchau::ZeigSoli_Click)}},
      {&ZeigSoli(1),   &Rahmen3, {1020, 600, 900, 240}, "Soli-Z.", {klick(&TabSchau::ZeigSoli_Click)}},
      {&ZeigSoli(2),   &Rahmen3, {1950, 600, 900, 240}, "KiSt 8%", {klick(&TabSchau::ZeigSoli_Click)}},
      {&ZeigSoli(3),   &Rahmen3, {2880, 600, 900, 240}, "KiSt 9%", {klick(&TabSchau::ZeigSoli_Click)}},
      pf::WithHint({&Check3D1, &Rahmen3, {3840, 600, 870, 240}, "amtlich", {On(&CheckBox::onClick, &TabSchau::Check3D1_Click)}},
                   "Tabelle mit der amtlichen Stufung der maximalen Werte des Bruttolohns für die angegebene Lohnsteuer."),
      {&BesTab,        &Rahmen3, {4740, 600, 1050, 240}, "bes.Tab.", {On(&CheckBox::onClick, &TabSchau::BesTab_Click)}},
      // The 2010 note shows from 2010 only, in the place of "amtlich", which shows up to 2003.
      {&Tipp2010,      &Rahmen3, {3840, 570, 870, 0}, "! 2010 !", {knopf(&TabSchau::Tipp2010_Click)}},
      pf::WithHint({&Rahmen4,  &SSTab1,  kSeitenrahmen, "Überschrift"},
                   "Als erste Zeile der Tabelle erscheint als Titel immer 'Lohnsteuertabelle'."),
      {&Tabtitel,      &Rahmen4, {90, 210, 4680, 285}},
      {&TabTitel2,     &Rahmen4, {90, 540, 4680, 285}},
      {&Befehl2,       &Rahmen4, {4920, 360, 885, 315}, "&Drucken", {knopf(&TabSchau::Befehl2_Click)}},
      // The buttons below the pages, above the grid.
      pf::WithHint({&CopyGrid, nullptr,  {3060, 1545, 915, 315}, "&Ablage", {knopf(&TabSchau::CopyGrid_Click)}},
                   "Kopiert markierten Bereich in die Zwischenablage, vorher aufs linke obere Feld geklickt, die ganze Tabelle!"),
      pf::WithHint({&Befehl5,  nullptr,  {4050, 1545, 495, 315}, "<< |", {knopf(&TabSchau::Befehl5_Click)}},
                   "In der Tabelle um 50 Zeilen zurück"),
      pf::WithHint({&Befehl4,  nullptr,  {4590, 1545, 495, 315}, "| >>", {knopf(&TabSchau::Befehl4_Click)}},
                   "In der Tabelle um 50 Zeilen weiter (letzte Zeile wird erste)."),
      {&Befehl3,       nullptr,  {5160, 1545, 945, 315}, "&Schließen", {knopf(&TabSchau::Befehl3_Click)}},
      pf::WithHint(pf::WithFont({&Gitter1, nullptr, {0, 1920, 6135, 4305}}, kArial),
                   "Diese Tabelle können Sie mit 51 Zeilen pro Seite drucken!"),
  };
  // clang-format on
  Build({{On(&Form::onLoad, &TabSchau::Form_Load)}, std::move(tabelle)});
  // A provisional caption; Form_Load replaces it with one that names the period and year.
  SetCaption("Lohnsteuertabelle");
  Tabtitel.holdsNumber = TabTitel2.holdsNumber = false;
  controlBox = false;
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  icon = "tarvex";

  // The three frames share the rectangle kSeitenrahmen and lie on top of each other, so each must
  // be assigned to its own tab. The page numbers follow the order of these captions.
  SSTab1.SetTabs({"Darstellung", "Werte", "Drucken"});
  SSTab1.AddToPage(0, Rahmen1);
  SSTab1.AddToPage(1, Rahmen3);
  SSTab1.AddToPage(2, Rahmen4);
  SSTab1.SetTab(0);
  // Each array gets a group of its own, so choosing a class does not undo the choice of period or
  // of the value shown.
  Wahl.ForEach([this](OptionButton& b) { wahlGruppe_.Add(b); });
  KlasseN.ForEach([this](OptionButton& b) { klassenGruppe_.Add(b); });
  Zeitraum.ForEach([this](OptionButton& b) { zeitraumGruppe_.Add(b); });
  ZeigSoli.ForEach([this](OptionButton& b) { anzeigeGruppe_.Add(b); });
  // The design's choices, set before anything is shown; their clicks find the window loading.
  laedt_ = true;
  // These choices must agree with the initial values of the window's fields: Wahl(0) stands for
  // all classes, Zeitraum(0) for the month and ZeigSoli(0) for the tax. KlasseN counts from 0, so
  // index 2 is class 3, the value of EinzelKlasse.
  Wahl(0).SetValue(true);
  KlasseN(2).SetValue(true);
  Zeitraum(0).SetValue(true);
  ZeigSoli(0).SetValue(true);
  Check3D1.SetValue(1);
  laedt_ = false;
  StartWert.alignment = pf::Alignment::Right;
  // The layout table gives this button a height of 0; without this line it would have no area even
  // when made visible.
  Tipp2010.height = 315;
  WahlKlasse.border = false;
  Tipp2010.visible = false;
  // The status line shows each control's hint while the mouse is over it; the frames of the
  // pages without one and the free area clear it.
  for (Control* c : controls()) {
    // The pointer is captured by value because the loop variable changes, and the hint is read at
    // each mouse move, so a text changed later shows without binding again.
    c->onMouseMove = [this, c] { Hinweis(c->hint); };
  }
  onMouseMove = [this] { Hinweis(""); };
}

// The callback may be left empty; calling an empty std::function would throw, so the window then
// simply shows no hints.
void TabSchau::Hinweis(const std::string& text) {
  if (umgebung_.statuszeile) umgebung_.statuszeile(text);
}

// Sets the loading flag again, as the constructor has cleared it, and keeps it until all fields,
// texts and grid sizes are in place. Only then may the first calculation run.
void TabSchau::Form_Load() {
  laedt_ = true;
  SetAutoScale(false);
  const int16_t jahr = rs_.JahrCode;
  const std::string kalenderjahr = std::to_string(core::Kalenderjahr(jahr));
  Tabellenart = kAlleKlassen;
  // The table's allowances, the values the special table replaces, and the basic table
  // without the class IV factor.
  Tabellenfreibetraege_setzen(rs_);
  privKVAktiv_ = rs_.PrivKVAktiv;
  privKVPVBeitrag_ = rs_.PrivKVPVBeitrag;
  privPVZuschuss_ = rs_.PrivPVZuschuss;
  pvKinderlos_ = rs_.PVKinderlosZuschlag;
  rs_.FaktorverfWert = 1.0;

  Anzeigehinweise_setzen();
  // This button and "amtlich" share one place, but their years never overlap: "amtlich" is hidden
  // from 2004 and this one appears from 2010. From 2004 to 2009 the place stays empty.
  Tipp2010.SetVisible(jahr >= core::JC(2010));
  Tipp2010.SetCaption("! " + kalenderjahr + " !");
  // The step starts locked while "amtlich" is ticked; the branch for 2004 and later unlocks it
  // again.
  Sprung.SetEnabled(false);
  Periodenvorgaben_setzen(tables::Zeitraum::Monat);
  // 52 rows are the header and the 51 wages; the 6 columns are the wage and the five class columns
  // of the table of all classes.
  Gitter1.SetRows(Zeilenzahl);
  Gitter1.SetCols(6);
  if (jahr >= core::JC(2004)) {
    // From 2004 every euro is a step: no official steps to align to.
    Check3D1.SetValue(0);
    // Hiding does not untick the box, so it is cleared first; otherwise it would stay ticked where
    // the user cannot reach it.
    Check3D1.SetVisible(false);
    Sprung.SetEnabled(true);
  }
  StartWert.SetText(Text00(StartStandard));
  Sprung.SetText(Text00(SprungStandard));
  Wahl(1).SetCaption(jahr < core::JC(1996) ? "Steuer Solizuschlag und KirchenSt bei Kindern in Klasse:"
                                           : "Solizuschlag und KirchenSt bei Kindern in Klasse:");
  TabAnzeige = kSteuer;
  // The printout uses this caption as its first title line and for the name of the PDF, so it has
  // to carry the year.
  SetCaption("Monats-Lohnsteuertabelle " + kalenderjahr);
  BesTabAktiv = 0;
  Gitter1.SetColWidth(0, 1100);
  Gitter1.width = width - 120;
  Spaltenbreiten_setzen();
  EinzelKlasse = 3;
  Klassenspalten_beschriften();
  Tabtitel.SetText(Wahl(0).caption);
  Tabellenname = "allgemeine Tabelle";
  Titelname = Tabellenname;
  TabTitel2.SetText("allgemeine Tabelle");
  Endwert_setzen();
  // The flag must fall before the call below, so that the calculation does not find the window
  // still loading.
  laedt_ = false;
  Befehl1_Click();

  const pf::ScreenInfo bildschirm = dienste_.screen.Screen();
  // The window grows by half only if the result fits the screen's height: a height of 7000 twips
  // needs 10500. Multiplying before dividing keeps the integer arithmetic from losing the half.
  if (umgebung_.vergroessern && height * 3 / 2 <= bildschirm.heightTwips) {
    pf::Anderthalbfach(*this);
    // Set after the enlargement, so that 10 points is the size that stays, less than the 12.375
    // that 8.25 times 1.5 would give.
    Gitter1.font.size = 10;
  }
  // Centring has to follow the enlargement, because the position depends on the final size.
  pf::Fenster_zentrieren(*this, bildschirm);
}

// Nothing is written back on closing, since all changes were made to the window's own rs_.
void TabSchau::Befehl3_Click() { dienste_.forms.Unload(*this); }

// Purely informative: there is only an OK button, the answer is ignored and no setting changes.
// The text speaks of 2010 in every year, while the button's caption shows the year of the table.
void TabSchau::Tipp2010_Click() {
  dienste_.messages.MsgBox(
      std::string(
          "Ab 2010 hängt die Lohnsteuer auch von den Abgaben für die Kranken- und Pflegeversicherung sowie der ") +
          "Beitragsbemessungsgrenze der Rentenversicherung (Ost- oder West) ab. " +
          "Das Programm verwendet die aktuellen Einstellungen für das Bundesland sowie ggf. den Zuschlag " +
          " in der Pflegeversicherung. Bei der besonderen Lohnsteuer wird die Lohnsteuer für einen nicht " +
          "SV-pflichtigen Arbeitnehmer dargestellt, der privat kranken- und pflegeversichert ist " +
          "sowie dem AG keine Versicherungsbeiträge mitgeteilt hat!",
      pf::msg::kOkOnly | pf::msg::kInformation, "Wichtiger Hinweis zur Lohnsteuertabelle");
}

}  // namespace tarvex::tables
