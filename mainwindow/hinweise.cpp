// The main window explains itself in its status line: moving the mouse over a label, panel
// or button writes a short hint into lblStatus, and moving over a label without a hint
// clears it. Some hints follow what the last computation marked (a contribution label in
// the warning colour or underlined) and the calculation year. A mouse-down on the free area
// of the window switches between the three display modes.
#include <string>
#include <utility>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/services/keyboard_state.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr const char* kProgrammversion = "31.59";
constexpr const char* kBemessungsgrenze = "Beitragsbemessungsgrenze überschritten!";
constexpr const char* kPflichtgrenze = "Pflichtversicherungsgrenze überschritten!";

// The caption as the button shows it: a single "&" marks the access key, "&&" is an "&".
std::string OhneZugriffstaste(const std::string& text) {
  std::string sichtbar;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    sichtbar += text[i];
  }
  return sichtbar;
}

}  // namespace

void Lohn::HinweiseVerbinden() {
  // Fixed hints.
  const std::pair<pf::Control*, const char*> feste[] = {
      {&Bezeichnung23, "Zeit ist Geld! - Haben Sie heute noch etwas vor?"},
      {&Bezeichnung34, "z. B. Freibeträge für Behinderte, Hinterbliebene, umgerechnetes Baukindergeld..."},
      {&Bezeichnung37, "Vorschuß, Rückzahlung, Pfändung, sonstige nicht SV-/steuerlich wirksame Be- und Abzüge"},
      {&Bezeichnung38,
       "Pauschalierte Lohnsteuer, davon pauschalierte Kirchensteuer und Solizuschlag bei Direktversicherung"},
      {&AlterWert, "Klicken für Eingabe!"},
      {&Anfangsfeld, "Klick, um Steuersatz zu ändern (z.B. Nullsetzen)"},
      {&Anzeige1, "Tarvex - Brutto-Netto-Rechner für die Jahre 1992 bis 2023"},
      {&ArbeitslosBei, "Klick rechts für Übersicht der Abgaben von AG und AN!"},
      {&Check1, "Anzeige der Prozentanteile!"},
      {&DigZeit, "Klick für analoge Anzeige!"},
      {&EURO_Knopf, "Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)"},
      {&Faktorverf,
       "Faktor in Steuerklasse 4 auf der Lohnsteuerkarte. Ist immer kleiner als 1, falls kein Eintrag = 1"},
      // Labels without a hint clear the status line.
      {&Bezeichnung2, ""},
      {&Bezeichnung4, ""},
      {&Bezeichnung5, ""},
      {&Bezeichnung9, ""},
      {&Bezeichnung10, ""},
      {&Bezeichnung12, ""},
      {&Bezeichnung13, ""},
      {&Bezeichnung14, ""},
      {&Bezeichnung15, ""},
      {&Bezeichnung17, ""},
      {&Bezeichnung18, ""},
      {&Bezeichnung19, ""},
      {&Bezeichnung22, ""},
      {&Bezeichnung24, ""},
      {&Bezeichnung25, ""},
      {&Bezeichnung28, ""},
      {&Bezeichnung33, ""},
      {&Bezeichnung35, ""},
      {&Bezeichnung36, ""},
  };
  for (const auto& [steuerelement, hinweis] : feste) {
    const std::string text = hinweis;
    steuerelement->onMouseMove = [this, text] { lblStatus.SetCaption(text); };
  }
  Bezeichnung26.onMouseMove = [this] { lblStatus.SetCaption(std::string("Version ") + kProgrammversion); };
  // The average-rate label shows its tag text.
  Bezeichnung6.onMouseMove = [this] { lblStatus.SetCaption(Bezeichnung6.tag); };

  // The free area of the window: the display switch (its hint is joined in the table).
  Bild1.onMouseDown = [this](int16_t button) { Bild1_MouseDown(button, dienste.keyboard.ShiftState()); };
}

// ---- Hints that follow the state -------------------------------------------------------------

void Lohn::Bezeichnung3_MouseMove() {
  // 100 in the currency of the calculation year.
  lblStatus.SetCaption("von " + core::Betragstext_ganz(rs, pf::Variant(int16_t{100})) +
                       " mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)");
}

// The computation colours a contribution label with the scheme's warning colour above the
// branch's contribution ceiling.
std::string Lohn::Beitragsgrenzenhinweis(const pf::Label& bezeichnung) const {
  return bezeichnung.foreColour == Warnfarbe() ? kBemessungsgrenze : "";
}

// Health and care: from 2003 an underlined label means above the compulsory-insurance
// limit, which outranks the ceiling.
std::string Lohn::Versicherungsgrenzenhinweis(const pf::Label& bezeichnung) const {
  if (rs.JahrCode >= core::JC(2003) && bezeichnung.font.underline) return kPflichtgrenze;
  return Beitragsgrenzenhinweis(bezeichnung);
}

void Lohn::Bezeichnung11_MouseMove() { lblStatus.SetCaption(Beitragsgrenzenhinweis(Bezeichnung11)); }

void Lohn::Bezeichnung8_MouseMove() {
  lblStatus.SetCaption(Bezeichnung8.foreColour == Warnfarbe()
                           ? "Beitragsbemessungsgrenze überschritten. Schon über eine zusätzliche Altersversorgung "
                             "nachgedacht?"
                           : "");
}

void Lohn::Bezeichnung7_MouseMove() { lblStatus.SetCaption(Versicherungsgrenzenhinweis(Bezeichnung7)); }

void Lohn::Bezeichnung21_MouseMove() {
  // From July 2023 the care rate depends on the children under 25, so the label asks for them.
  lblStatus.SetCaption(core::AbMonat(rs, 2023, 7) ? "Anzahl der Kinder unter 25 Jahren angeben!"
                                                  : Versicherungsgrenzenhinweis(Bezeichnung21));
}

void Lohn::Bezeichnung16_MouseMove() {
  // The employer's view names the line "Personalkosten:".
  const bool personalkosten = !Bezeichnung16.caption().empty() && Bezeichnung16.caption()[0] == 'P';
  lblStatus.SetCaption(personalkosten ? "incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)" : "");
}

void Lohn::BruttoEinkommen_MouseMove() {
  lblStatus.SetCaption(rs.JahrCode < core::JC(2002)
                           ? "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"
                           : "Klick links: Direkteingabe des Brutto!");
}

void Lohn::Command1_MouseMove() {
  lblStatus.SetCaption("Schaltet auf Ergebnis des " + OhneZugriffstaste(Command1.caption) + "s um!");
}

void Lohn::Einmal_MouseMove(int16_t Index) {
  lblStatus.SetCaption(Index == 0 ? "Höhe der ZUSÄTZLICHEN Sonderzahlung!"
                                  : "Abgaben durch die einmalige Sonderzahlung! Im angezeigten Gesamtwert bereits "
                                    "enthalten!!");
}

// ---- The free area of the window -------------------------------------------------------------

void Lohn::Bild1_MouseMove() {
  lblStatus.SetCaption(
      "Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - Siehe Menü Ansicht/Programmoberfläche!");
}

void Lohn::Bild1_MouseDown(int16_t Button, int16_t Shift) {
  // Three display modes: the extended view (allowances and clock), or without it the pie
  // chart or the banknote. Each menu handler stores its choice at once.
  if (Shift != 0) {
    // Shift, Ctrl or Alt with any button: the extended view.
    if (!mnuuhr.checked) mnuuhr_Click();
    return;
  }
  switch (Button) {
    case pf::kLeftButton:
      if (mnuuhr.checked) mnuuhr_Click();
      if (!mnuTorte.checked) mnuTorte_Click();
      break;
    case pf::kRightButton:
      if (mnuuhr.checked) mnuuhr_Click();
      if (!mnuBanknote.checked) mnuBanknote_Click();
      break;
    case pf::kMiddleButton:
      if (!mnuuhr.checked) mnuuhr_Click();
      break;
    default:
      break;
  }
}

}  // namespace tarvex::mainwindow
