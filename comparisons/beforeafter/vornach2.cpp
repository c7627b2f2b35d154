/*
 * Shows a before/after comparison of converting pay into a pension scheme, as two columns of
 * panels that can switch between employee and employer view. Fuellen keeps the compared state and
 * writes the before column; activation and the scheme and commitment controls then fill the after
 * column. Each refill forms a fresh table from that state, the comparison arrays, WahlIndex and
 * ZusageWahl, and Zeilen_zeigen puts it into the panels. Form_Load reads the stored scheme,
 * Form_Activate corrects and selects it, and the close button stores it again.
 */
#include "comparisons/beforeafter/vornach2.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "comparisons/beforeafter/vornach_laeufe.hpp"
#include "comparisons/beforeafter/vornachkopf.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using core::JC;

namespace {

// Panels of column 0 stand at 1770, of column 1 at 3720; rows from 3480, 330 apart, the net
// row at 6480.
constexpr int kSpalte[2] = {1770, 3720};
constexpr int kPanelBreite = 1845, kPanelHoehe = 300;
constexpr int kZeilenOben = 3480, kZeilenAbstand = 330, kNettoOben = 6480;
constexpr int kTitelBreite = 1620;
constexpr int kInnenBreite = 5820, kInnenHoehe = 8355;
// The employer-view button's height, by which the window is lower without it.
constexpr int kSchalterHoehe = 345;

// Entry r names row r of the panel list in the constructor, so both must keep the same order.
// Entry 8 is also the title that returns when the employer view's "Umlagen" is taken back.
const char* const kZeilentitel[9] = {"Lohnsteuer",        "Solidaritätszuschlag", "Kirchensteuer",
                                     "Pauschalsteuern",   "Krankenversicherung",  "Rentenversicherung",
                                     "Arbeitslosenvers.", "Pflegeversicherung",   "VWL"};

// The position is the list index, the value held in WahlIndex and the number stored for the next
// opening, and it follows the slot numbers 0 to 5 of the before/after arrays. Reordering the names
// would select another scheme's results.
const char* const kSchemata[6] = {"DV §40b",       "Unterstützungskasse",    "Pensionskasse",
                                  "Pensionsfonds", "Lebensarbeitszeitkonto", "DV §3 Nr. 63"};

constexpr const char* kArbeitnehmersicht = "A r b e i t n e h m e r s i c h t";
constexpr const char* kArbeitgebersicht = "A r b e i t g e b e r s i c h t";

// A stored scheme choice: at most three characters are read; what is not a whole number from
// 0 to 5 counts as 0.
int16_t Gespeicherte_Wahl(const std::string& text) {
  // Cutting to three characters keeps the number far inside int, so std::stoi cannot throw after
  // the digit check. "4" gives 4, "12" gives 0 because it is above 5, "3x" gives 0 because of the
  // letter, and "0042" is read as "004" and gives 4.
  const std::string t = text.substr(0, 3);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int wert = std::stoi(t);
  return wert <= kPlatzDV63 ? static_cast<int16_t>(wert) : int16_t{0};
}

}  // namespace

// Lays out the window as one table of control rows, each with position, size, caption and
// handlers, and passes it to Build together with Form_Load. Texts that depend on the year or the
// profile are left blank or provisional here, such as "Label6", and are set by Form_Load, Fuellen
// or Form_Activate.
Vornach2::Vornach2(core::Rechenstand& rs, const Variantenspalten& spalten, const pf::Services& dienste,
                   Vornach2Anschluss anschluss)
    : pf::Form("Vornach2"), rs_(rs), spalten_(spalten), dienste_(dienste), anschluss_(std::move(anschluss)) {
  using pf::ControlRow;
  const pf::Font fett = pf::BoldFont();
  // One handler serves all four buttons of the row and one serves both commitment options; the
  // control's index arrives as the handler's argument and tells them apart.
  const pf::Handler befehl = On(&pf::CommandButton::onClick, &Vornach2::Befehl1_Click);
  const pf::Handler zusage = On(&pf::OptionButton::onClick, &Vornach2::Zusag_Click);
  const auto panel = [](pf::Panel& p, int spalte, int oben) -> ControlRow {
    return {&p, nullptr, {kSpalte[spalte], oben, kPanelBreite, kPanelHoehe}, ""};
  };

  std::vector<ControlRow> tabelle{
      pf::WithFont({&KopfText, nullptr, {90, 60, 5520, 345}, "Aufwandsbetrachtung zur Entgeltumwandlung"},
                   pf::BoldFont(9.75)),
      {&Label2, nullptr, {90, 480, kTitelBreite, 255}, "Name:"},
      pf::WithFont({&NamePers, nullptr, {1770, 450, 3795, 315}, ""}, fett),
      {&MerkNamVergl,
       nullptr,
       {1800, 810, 3765, 225},
       "Überschrift und Name merken",
       {On(&pf::CheckBox::onClick, &Vornach2::MerkNamVergl_Click)}},
      {&Bezeichnung4, nullptr, {90, 1080, kTitelBreite, 255}, "Monatsbrutto:"},
      panel(BruttoEinkommen, 0, 1050),
      {&Label3, nullptr, {3720, 1110, 585, 255}, "Zusage"},
      {&Zusag(0), nullptr, {4320, 1110, 435, 255}, "<", {zusage}},
      {&Zusag(1), nullptr, {4770, 1110, 930, 255}, "=> 2005", {zusage}},
      {&Label5, nullptr, {90, 1410, kTitelBreite, 255}, "AG-Zuschuß:"},
      panel(AGVWLZu, 0, 1380),
      panel(AGZUBAV, 1, 1380),
      {&StKlasse, nullptr, {90, 1830, 1680, 255}, "Steuerklasse: "},
      {&GKVsatz, nullptr, {1800, 1830, 1890, 255}, "GKV-Satz: "},
      {&Kirchsatz, nullptr, {90, 2130, 1680, 255}, "Kirchensteuersatz: "},
      {&Bundland, nullptr, {1800, 2130, 1890, 255}, "Bundesland"},
      {&Label1, nullptr, {3720, 1770, kPanelBreite, 225}, "Entgeltumwandlung in"},
      pf::Hidden({&Combo1,
                  nullptr,
                  {3720, 2010, kPanelBreite, 315},
                  "",
                  {On(&pf::ComboBox::onClick, &Vornach2::Combo1_Click)}}),
      {&Umw, nullptr, {90, 2430, 3540, 255}, ""},
      panel(SonstigZuegli(1), 1, 2400),
      {&Label7, nullptr, {1770, 2790, 3795, 300}, kArbeitnehmersicht},
      {&Label6, nullptr, {1770, 3180, kPanelBreite, 255}, "Label6"},
      {&Label8, nullptr, {3720, 3180, kPanelBreite, 255}, "Label6"},
      pf::Hidden({&GKVText, nullptr, {90, 3180, kTitelBreite, 255}, "GKV-Beitragssatz"}),
      pf::Hidden({&GKVvor, nullptr, {2070, 3180, 1545, 255}, "GKV-vorher"}),
      pf::Hidden({&GKVnach, nullptr, {4020, 3180, 1545, 255}, "GKV-nachher"}),
  };
  // Rows 0 to 8 pair with kZeilentitel and Zeilentitel(r); row 9 is the net row, which has its own
  // label Bezeichnung16.
  pf::ControlArray<pf::Panel>* zeilen[10] = {&Steuern, &SoliBei,       &KirchSteuer, &PauschAnz, &KrankBei,
                                             &RentBei, &ArbeitslosBei, &PflegeBei,   &VWL,       &NettoE};
  for (int r = 0; r < 10; ++r) {
    // Row 3 stands at 3480 + 3 * 330 = 4470. By the same rule the net row would fall at 6450, but
    // it is placed at 6480 and so stands slightly apart.
    const int oben = r == 9 ? kNettoOben : kZeilenOben + r * kZeilenAbstand;
    pf::Label& titel = r == 9 ? Bezeichnung16 : Zeilentitel(r);
    tabelle.push_back(
        {&titel, nullptr, {90, oben + 30, kTitelBreite, 255}, r == 9 ? "Nettoauszahlung" : kZeilentitel[r]});
    for (int c = 0; c < 2; ++c) tabelle.push_back(panel((*zeilen[r])(c), c, oben));
  }
  const std::vector<ControlRow> unten{
      {&Netauf, nullptr, {90, 6870, 3540, 255}, ""},
      panel(Effektiv(1), 1, 6810),
      {&Eff, nullptr, {2625, 7200, 1000, 255}, "Ersparnis"},
      panel(NettoMehr(1), 1, 7140),
      {&Befehl1(2), nullptr, {120, 7500, 900, 345}, "&Drucken", {befehl}},
      {&Befehl1(3), nullptr, {1080, 7500, 1740, 345}, "&Fensterbild kopieren", {befehl}},
      {&Befehl1(1), nullptr, {2880, 7500, 1740, 345}, "&Tabellentext kopieren", {befehl}},
      {&Befehl1(0), nullptr, {4680, 7500, 900, 345}, "&Schließen", {befehl}},
      {&AGANschalt,
       nullptr,
       {120, 7920, 5460, kSchalterHoehe},
       "&A r b e i t g e b e r s i c h t",
       {On(&pf::CommandButton::onClick, &Vornach2::AGANschalt_Click)}},
  };
  tabelle.insert(tabelle.end(), unten.begin(), unten.end());
  Build({{On(&Form::onLoad, &Vornach2::Form_Load)}, tabelle});

  SetCaption("Vorher-Nachher-Vergleich");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  KopfText.alignment = pf::Alignment::Centre;
  KopfText.holdsNumber = NamePers.holdsNumber = false;
  Combo1.style = pf::ComboBox::Style::DropDownList;
  Zusag.ForEach([this](pf::OptionButton& b) { zusagen_.Add(b); });
  // The hints of the commitment options show as tooltips.
  Zusag(0).tag = "DBTTip:Aktivieren, falls Zusage vor 2005 erfolgte oder bereits eine DV nach §40b EStG besteht!";
  Zusag(1).tag = "DBTTip:Aktivieren, wenn Zusage nach 1.1.2005 erfolgte und keine DV nach §40b EStG besteht!";
  Label7.alignment = pf::Alignment::Centre;
  Label7.foreColour = pf::kMediumBlue;
  Label7.backColour = pf::kLightCyan;
  for (pf::Label* l : {&Label6, &Label8}) {
    l->foreColour = pf::kBlue;
    l->alignment = pf::Alignment::Centre;
  }
  Effektiv(1).alignment = NettoMehr(1).alignment = pf::Alignment::Right;
  // The tag records the view: "0" is the employee's, "1" the employer's. AGANschalt_Click branches
  // on it and does nothing for another value.
  AGANschalt.tag = "0";
}

// Prepares what depends on the state but not on a comparison result: year labels, scheme list,
// header texts, colours, size and position. The stored scheme is only read here; selecting it is
// left to Form_Activate, which first checks it against tax class and year.
void Vornach2::Form_Load() {
  const int jahr = core::Kalenderjahr(rs_.JahrCode);
  // The columns carry year numbers only when the after column belongs to the following year and
  // the calculation year is before 2021: for 2018 they read "2018" and "2019".
  const bool jahreslabels = rs_.VorNachFolgejahr == -1 && rs_.JahrCode < JC(2021);
  Label6.SetCaption(jahreslabels ? std::to_string(jahr) : "");
  Label8.SetCaption(jahreslabels ? std::to_string(jahr + 1) : "");
  Label6.SetVisible(jahreslabels);
  Label8.SetVisible(jahreslabels);
  // Without the view button the inner height shrinks by the button's height, 8355 - 345 = 8010, so
  // no empty strip remains at the bottom.
  if (rs_.AGEffektAus == 1) {
    AGANschalt.SetVisible(false);
    MakeFixedDialog(kInnenBreite, kInnenHoehe - kSchalterHoehe);
  }
  KopfText.SetText(rs_.VorNachVWLBleibt == 0 && rs_.VWLBetrag != 0
                       ? "Aufwendungen zur Entgeltumwandlung bei VWL-Auflösung"
                       : "Aufwendungen zur Entgeltumwandlung");
  // Index 5, "DV §3 Nr. 63", exists only from 2005 on. For earlier years a stored 5 has no list
  // entry, and Form_Activate replaces it with 0 before selecting.
  const int eintraege = rs_.JahrCode >= JC(2005) ? 6 : 5;
  for (int i = 0; i < eintraege; ++i) Combo1.AddItem(kSchemata[i]);
  Combo1.SetVisible(true);
  WahlIndex = Gespeicherte_Wahl(anschluss_.wahlLesen());
  Bundland.SetCaption(Landname(rs_));
  GKVsatz.SetCaption(GKVsatz_beim_Laden(rs_));
  Kirchsatz.SetCaption(Kirchsatztext(rs_));
  SetCaption(std::string(rs_.VorNachVWLBleibt != 0 ? "Vorher-Nachher-Vergleich"
                                                   : "Vorher-Nachher-Vergleich mit VWL-Auflösung") +
             " - " + std::to_string(jahr));
  // Entry 0 of the state's colour table is the panels' background, entries 1 to 3 are text
  // colours: 2 for the gross, 3 for the invested amount, 1 for the rest.
  const auto farbe = [this](size_t i) { return static_cast<pf::Colour>(rs_.FarbTabelle[i]); };
  const auto faerben = [&](pf::Panel& p, size_t text) {
    p.backColour = farbe(0);
    p.foreColour = farbe(text);
  };
  faerben(BruttoEinkommen, 2);
  faerben(SonstigZuegli(1), 3);
  faerben(AGVWLZu, 1);
  faerben(AGZUBAV, 1);
  for (auto* reihe :
       {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei, &VWL, &NettoE}) {
    reihe->ForEach([&](pf::Panel& p) { faerben(p, 1); });
  }
  // Enlarged by half only where the enlarged window fits the screen's height; at the very
  // edge it stays where it is, neither enlarged nor centred.
  const int schirm = dienste_.screen.Screen().heightTwips;
  // The first test takes the whole outer height times one and a half, the second scales the inner
  // area alone. With outer 8760 and inner 8355 the screen needs 13140 twips, while the enlarged
  // window would take about 405 + 12532 = 12937. On a lower screen the window keeps its size and
  // is just centred.
  if (height * 3 / 2 <= schirm) {
    if (height - scaleHeight + scaleHeight * 3 / 2 >= schirm) return;
    if (anschluss_.vergroessert) pf::Anderthalbfach(*this);
  }
  pf::Fenster_zentrieren(*this, dienste_.screen);
}

// Takes over a finished comparison. From the table only the before column is written; the after
// column follows through Spalte_fuellen, which treats an empty bruttoText in stand_ as no
// comparison yet. Both VWL panels are filled straight from the stand, because Zeilen_zeigen leaves
// that row alone in the employee view.
void Vornach2::Fuellen(const Vornachstand& stand, bool kassenlabels, const std::string& gkvVor,
                       const std::string& gkvNach) {
  stand_ = stand;
  const Vornachtabelle t = Tabelle();
  Zeilen_zeigen(t, true, false);
  BruttoEinkommen.SetCaption(stand.bruttoText);
  SonstigZuegli(1).SetCaption(stand.anlage.text);
  VWL(0).SetCaption(stand.vwlVorher);
  VWL(1).SetCaption(stand.vwlNachher);
  const Zuschusstexte z = Zuschusstexte_bilden(rs_, stand.zuschuss);
  AGVWLZu.SetCaption(z.vwl);
  AGZUBAV.SetCaption(z.bav);
  if (kassenlabels) {
    GKVvor.SetCaption(gkvVor);
    GKVnach.SetCaption(gkvNach);
    for (pf::Label* l : {&GKVText, &GKVvor, &GKVnach}) l->SetVisible(true);
  }
  // The header labels last, as the user sees them.
  Bundland.SetCaption(Landname(rs_));
  StKlasse.SetCaption(Steuerklassentext(rs_));
  GKVsatz.SetCaption(GKVsatztext(rs_));
  Kirchsatz.SetCaption(Kirchsatztext(rs_));
}

// Only tells the user, in two messages, that the scheme is not allowed in tax class 6; the caller
// has to switch to the support fund itself.
void Vornach2::Steuerklasse6() {
  dienste_.messages.MsgBox(
      "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein erstes "
      "Dienstverhältnis)!",
      pf::msg::kCritical, "Berechnung nicht zulässig!");
  dienste_.messages.MsgBox("Es wird auf U-Kasse geschaltet!", pf::msg::kCritical, "Korrektur!");
}

// Corrects the scheme before selecting it, since SetListIndex runs Combo1_Click, which would
// otherwise raise the tax class 6 messages a second time. The class is checked before the year: a
// stored 5 in 2004 becomes the support fund in class 6 and "DV §40b" in the other classes.
void Vornach2::Form_Activate() {
  if (rs_.LStKlasse == 6 && WahlIndex != kPlatzUKasse && WahlIndex != kPlatzLAZ) {
    Steuerklasse6();
    WahlIndex = kPlatzUKasse;
  }
  if (rs_.JahrCode < JC(2005) && WahlIndex > kPlatzLAZ) WahlIndex = kPlatzDV40b;
  Combo1.SetListIndex(WahlIndex);
  Zusag(1).SetValue(true);
  ZusageWahl = 1;
  label_anzeigen(WahlIndex);
  Spalte_fuellen();
  // A remembered heading replaces the one from Form_Load; if none is stored yet, the default text
  // is put into the state first, so the field does not come up blank.
  if (rs_.UeberschriftMerken == 1) {
    if (rs_.VornachUeberschrift.empty()) rs_.VornachUeberschrift = "Aufwandsbetrachtung zur Entgeltumwandlung";
    KopfText.SetText(rs_.VornachUeberschrift);
    NamePers.SetText(rs_.VergleichPerson);
    MerkNamVergl.SetValue(1);
  }
  // With no converted amount and the following year in the after column, the window shows just the
  // effect of the change of year. The scheme controls then have no meaning and are hidden, and the
  // heading names both years, for 2017 "Jahreswechseleffekt 2017 auf 2018".
  const bool nurJahreswechsel = rs_.VorNachBetrag == 0 && rs_.VorNachFolgejahr == -1 && rs_.JahrCode < JC(2019);
  for (pf::Control* c : std::initializer_list<pf::Control*>{&Netauf, &Label1, &SonstigZuegli(1), &Combo1, &Umw}) {
    c->SetVisible(!nurJahreswechsel);
  }
  if (nurJahreswechsel) {
    const int jahr = core::Kalenderjahr(rs_.JahrCode);
    KopfText.SetText("Jahreswechseleffekt " + std::to_string(jahr) + " auf " + std::to_string(jahr + 1));
  }
  // Kept because the employer view overwrites the VWL row; AGANschalt_Click puts these texts back.
  // Fuellen must therefore have run before the window is activated.
  VWLTextVorher = VWL(0).caption();
  VWLTextNachher = VWL(1).caption();
  SetFocus(NamePers);
}

void Vornach2::Combo1_Click() {
  if (rs_.LStKlasse == 6 && Combo1.listIndex() != kPlatzLAZ && Combo1.listIndex() != kPlatzUKasse) {
    Steuerklasse6();
    Combo1.SetListIndex(kPlatzUKasse);  // runs this handling for the support fund
    // The nested call has already taken over the support fund and refilled the column, so going on
    // here would repeat that work.
    return;
  }
  Schema_uebernehmen();
  Spalte_fuellen();
  label_anzeigen(WahlIndex);
}

// Brings captions, WahlIndex and the commitment options in line with the list's selection. It does
// not refill the table, which is left to the caller.
void Vornach2::Schema_uebernehmen() {
  Umw.SetCaption("Anlagebetrag in " + Combo1.text());
  Netauf.SetCaption("Nettoaufwand für " + Combo1.text());
  WahlIndex = static_cast<int16_t>(Combo1.listIndex());
  // "DV §3 Nr. 63" needs a commitment after 2004.
  if (WahlIndex == kPlatzDV63) {
    // The later commitment is chosen before the earlier one is disabled, so the selected option is
    // not left on a disabled button.
    if (ZusageWahl == 0) Zusag(1).SetValue(true);
    Zusag(0).SetEnabled(false);
  } else {
    Zusag(0).SetEnabled(true);
  }
}

void Vornach2::label_anzeigen(int16_t& schema) {
  // Before Fuellen the invested amount has neither text nor amount, and Betrag() would throw on
  // it; an empty text with the amount zero is passed instead.
  const bool zeigen = Zusage_anzeigen(rs_, schema, stand_.anlage.leer() ? Spaltenwert{"", Currency{}} : stand_.anlage);
  for (pf::Control* c : std::initializer_list<pf::Control*>{&Label3, &Zusag(0), &Zusag(1)}) c->SetVisible(zeigen);
  const int16_t wahl = ZusageWahl == 0 ? int16_t{0} : int16_t{1};
  if (!Zusag(wahl).value()) Zusag(wahl).SetValue(true);
}

// A changed commitment affects the after column alone, so the before column is not rewritten in
// either view. Without a scheme the pension fund at kPlatzPensionskasse is taken, the same
// fallback the close button uses.
void Vornach2::Zusag_Click(int16_t Index) {
  ZusageWahl = Index;
  if (WahlIndex < 0) {
    dienste_.messages.MsgBox("SuperGAU", pf::msg::kOkOnly, "");
    WahlIndex = kPlatzPensionskasse;
  }
  if (Sicht() == Vornachsicht::Arbeitnehmer) {
    Spalte_fuellen();
  } else {
    const Vornachtabelle t = Tabelle();
    Zeilen_zeigen(t, false, true);
  }
}

void Vornach2::MerkNamVergl_Click() { rs_.UeberschriftMerken = MerkNamVergl.value() == 1 ? 1 : 0; }

Vornachtabelle Vornach2::Tabelle() const {
  // Without a selection the table is formed for scheme 0, while WahlIndex itself stays negative
  // for the handlers that test it.
  return Vornachtabelle_bilden(rs_, spalten_, stand_, WahlIndex < 0 ? int16_t{0} : WahlIndex, ZusageWahl, Sicht());
}

void Vornach2::Spalte_fuellen() {
  if (stand_.bruttoText.empty()) return;  // nothing compared yet
  Zeilen_zeigen(Tabelle(), false, true);
}

// Writes the requested columns, panel 0 for before and panel 1 for after. The net gain is set only
// in the employee view and the VWL row only in the employer view, so whoever returns to the
// employee view must restore that row.
void Vornach2::Zeilen_zeigen(const Vornachtabelle& t, bool vorher, bool nachher) {
  const std::pair<pf::ControlArray<pf::Panel>*, const Vornachzeile*> zeilen[] = {
      {&Steuern, &t.steuern},  {&SoliBei, &t.soli}, {&KirchSteuer, &t.kirche},
      {&PauschAnz, &t.pausch}, {&KrankBei, &t.kv},  {&RentBei, &t.rv},
      {&ArbeitslosBei, &t.av}, {&PflegeBei, &t.pv}, {&NettoE, &t.netto},
  };
  for (const auto& [reihe, zeile] : zeilen) {
    if (vorher) (*reihe)(0).SetCaption(zeile->vorher.text);
    if (nachher) (*reihe)(1).SetCaption(zeile->nachher.text);
  }
  if (nachher) {
    Effektiv(1).SetCaption(t.effektiv.text);
    if (Sicht() == Vornachsicht::Arbeitnehmer) NettoMehr(1).SetCaption(t.nettoMehr.text);
  }
  if (Sicht() == Vornachsicht::Arbeitgeber) {
    // The employer's VWL part lies in the gross: with any levy on, the VWL row shows the
    // levies, so that the rows make up the personnel costs.
    const Vornachzeile& z = t.umlagenZeigen ? t.umlagen : t.vwl;
    Zeilentitel(8).SetCaption(t.umlagenZeigen ? "Umlagen" : kZeilentitel[8]);
    if (vorher) VWL(0).SetCaption(z.vorher.text);
    if (nachher) VWL(1).SetCaption(z.nachher.text);
  }
}

// Switches the view; the button's caption names the view the next click leads to. In the employer
// view the scheme list is locked, while the commitment options still work.
void Vornach2::AGANschalt_Click() {
  if (AGANschalt.tag == "0") {
    Label7.SetCaption(kArbeitgebersicht);
    Label7.SetForeColour(pf::kLightCyan);
    Label7.SetBackColour(pf::kMediumBlue);
    NettoE.ForEach([](pf::Panel& p) {
      p.SetForeColour(pf::kLightCyan);
      p.SetBackColour(pf::kMediumBlue);
    });
    AGANschalt.SetCaption("&A r b e i t n e h m e r s i c h t");
    Bezeichnung16.SetCaption("Personalkosten");
    Combo1.SetEnabled(false);
    Eff.SetVisible(false);
    NettoMehr(1).SetVisible(false);
    WahlIndex = static_cast<int16_t>(Combo1.listIndex());
    Netauf.SetCaption("Personalkostenänderung " + Combo1.text());
    // Entering the employer view resets the commitment to 2005 or later, whatever was chosen
    // before.
    Zusag(1).SetValue(true);
    ZusageWahl = 1;
    label_anzeigen(WahlIndex);
    AGANschalt.tag = "1";
    Zeilen_zeigen(Tabelle(), true, true);
  } else if (AGANschalt.tag == "1") {
    Label7.SetCaption(kArbeitnehmersicht);
    Label7.SetForeColour(pf::kMediumBlue);
    Label7.SetBackColour(pf::kLightCyan);
    NettoE.ForEach([](pf::Panel& p) {
      p.SetForeColour(pf::kMediumBlue);
      p.SetBackColour(pf::kLightCyan);
    });
    AGANschalt.SetCaption("&A r b e i t g e b e r s i c h t");
    Bezeichnung16.SetCaption("Nettoentgelt");
    AGANschalt.tag = "0";
    Combo1.SetEnabled(true);
    Eff.SetVisible(true);
    NettoMehr(1).SetVisible(true);
    // Replaces the personnel cost caption in Netauf with the net one for the selected scheme and
    // sets the commitment options to match.
    Schema_uebernehmen();
    Zeilen_zeigen(Tabelle(), true, true);
    // Zeilen_zeigen does not touch the VWL row in the employee view, so its title and the two
    // texts saved by Form_Activate are put back by hand.
    Zeilentitel(8).SetCaption(kZeilentitel[8]);
    VWL(0).SetCaption(VWLTextVorher);
    VWL(1).SetCaption(VWLTextNachher);
    label_anzeigen(WahlIndex);
  }
}

void Vornach2::Befehl1_Click(int16_t Index) {
  switch (Index) {
    case 0:
      if (WahlIndex < 0) WahlIndex = kPlatzPensionskasse;
      // Stored as plain digits, which Gespeicherte_Wahl reads back at the next loading. Unload
      // comes last because the lines before it still read the window's controls.
      anschluss_.wahlSchreiben(std::to_string(WahlIndex));
      if (rs_.UeberschriftMerken == 1) {
        rs_.VornachUeberschrift = KopfText.text();
        rs_.VergleichPerson = NamePers.text();
      }
      dienste_.forms.Unload(*this);
      break;
    case 1:
      // The text is built whole before it reaches the clipboard: a fault leaves it empty.
      dienste_.clipboard.Clear();
      try {
        TabelleZAVWL();
      } catch (const std::exception&) {
        break;
      }
      dienste_.clipboard.SetText(Tabellentext);
      break;
    case 2:
      Fein_DruckenVWL();
      break;
    default: {
      // The picture without the remember box and the view button; each gets back the
      // visibility it had.
      const bool merk = MerkNamVergl.visible, schalter = AGANschalt.visible;
      // The old visibility is saved instead of assuming true, because Form_Load may have hidden
      // the view button for good.
      MerkNamVergl.SetVisible(false);
      AGANschalt.SetVisible(false);
      const std::vector<uint8_t> bild = dienste_.windowPictures.Grab(*this, pf::PictureFormat::Png);
      MerkNamVergl.SetVisible(merk);
      AGANschalt.SetVisible(schalter);
      // The clipboard is cleared only once a picture exists, so a failed capture leaves its
      // contents as they were. Both controls are visible again before the message appears.
      if (bild.empty()) {
        dienste_.messages.MsgBox(pf::kBildNichtAufgenommen, pf::msg::kExclamation, "Fensterbild kopieren");
        break;
      }
      dienste_.clipboard.Clear();
      dienste_.clipboard.SetImage(bild);
      break;
    }
  }
}

}  // namespace tarvex::comparisons
