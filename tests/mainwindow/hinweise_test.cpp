// The status-line hints of the main window's labels, panels and buttons, the hints that
// follow the marks of the last computation and the year, and the display switch of a
// mouse-down on the free area of the window.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

// The tests compare these texts with the status line by content, umlauts and exclamation marks
// included, so a reworded hint in the window fails until the constant follows. The first is
// expected for health, unemployment and care alike; pension has a wording of its own.
constexpr const char* kBemessung = "Beitragsbemessungsgrenze überschritten!";
constexpr const char* kPflicht = "Pflichtversicherungsgrenze überschritten!";
constexpr const char* kKinderUnter25 = "Anzahl der Kinder unter 25 Jahren angeben!";

// Moves the mouse over a control after the status line held another text, and reads the line.
std::string Hinweis(Hauptfenster& h, platform::Control& c) {
  // The placeholder tells a cleared line from an untouched one. A control that ignores the mouse
  // leaves "vorher" standing and fails even where the expected hint is empty.
  h.lohn.lblStatus.SetCaption("vorher");
  c.MouseMove();
  return h.lohn.lblStatus.caption();
}

// Lets a table name its controls as strings. A name the window does not know throws with that name
// in the message, which ends the test there instead of dereferencing a null pointer.
platform::Control& Steuerelement(Lohn& lohn, const std::string& name) {
  platform::Control* c = lohn.Find(name);
  if (c == nullptr) throw std::runtime_error("no control " + name);
  return *c;
}

TEST(Hinweise, FesteHinweise) {
  struct Fall {
    const char* steuerelement;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"Bezeichnung23", "Zeit ist Geld! - Haben Sie heute noch etwas vor?"},
      {"Bezeichnung26", "Version 31.59"},
      {"Bezeichnung34", "z. B. Freibeträge für Behinderte, Hinterbliebene, umgerechnetes Baukindergeld..."},
      {"Bezeichnung37", "Vorschuß, Rückzahlung, Pfändung, sonstige nicht SV-/steuerlich wirksame Be- und Abzüge"},
      {"Bezeichnung38",
       "Pauschalierte Lohnsteuer, davon pauschalierte Kirchensteuer und Solizuschlag bei Direktversicherung"},
      {"Bezeichnung6", "Durchschnittssteuersatz (Lohnsteuer/Einkommen)"},  // its tag text
      {"Bild1",
       "Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - Siehe Menü Ansicht/Programmoberfläche!"},
      {"AlterWert", "Klicken für Eingabe!"},
      {"Anfangsfeld", "Klick, um Steuersatz zu ändern (z.B. Nullsetzen)"},
      {"Anzeige1", "Tarvex - Brutto-Netto-Rechner für die Jahre 1992 bis 2023"},
      {"ArbeitslosBei", "Klick rechts für Übersicht der Abgaben von AG und AN!"},
      {"Check1", "Anzeige der Prozentanteile!"},
      {"DigZeit", "Klick für analoge Anzeige!"},
      {"EURO_Knopf", "Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)"},
      {"Faktorverf",
       "Faktor in Steuerklasse 4 auf der Lohnsteuerkarte. Ist immer kleiner als 1, falls kein Eintrag = 1"},
      // Labels without a hint clear the line.
      {"Bezeichnung2", ""},
      {"Bezeichnung4", ""},
      {"Bezeichnung5", ""},
      {"Bezeichnung9", ""},
      {"Bezeichnung10", ""},
      {"Bezeichnung12", ""},
      {"Bezeichnung13", ""},
      {"Bezeichnung14", ""},
      {"Bezeichnung15", ""},
      {"Bezeichnung17", ""},
      {"Bezeichnung18", ""},
      {"Bezeichnung19", ""},
      {"Bezeichnung22", ""},
      {"Bezeichnung24", ""},
      {"Bezeichnung25", ""},
      {"Bezeichnung28", ""},
      {"Bezeichnung33", ""},
      {"Bezeichnung35", ""},
      {"Bezeichnung36", ""},
  };
  // One window serves all rows, because Hinweis overwrites the line before every move and no row
  // can pass on the text of the row before it.
  Hauptfenster h;
  for (const Fall& f : faelle) {
    EXPECT_EQ(Hinweis(h, Steuerelement(h.lohn, f.steuerelement)), f.hinweis) << f.steuerelement;
  }
}

TEST(Hinweise, GrenzsteuersatzNenntHundertInDerWaehrungDesJahres) {
  struct Fall {
    int16_t jahr;
    const char* betrag;
  };
  // The year codes count from 1900: 101 is 2001, the last year in DM, and 102 is 2002, the first
  // in euros. The euro texts carry two blanks before the sign, and the comparison insists on both.
  const Fall faelle[] = {{101, "100 DM"}, {102, "100  €"}, {123, "100  €"}};
  for (const Fall& f : faelle) {
    Hauptfenster h(f.jahr, 1);
    EXPECT_EQ(Hinweis(h, h.lohn.Bezeichnung3),
              std::string("von ") + f.betrag + " mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)")
        << f.jahr;
  }
}

// No pay is computed here. Each row puts the marks on the label by hand, so the hint is tested as
// a function of branch, year, month, colour and underline alone.
TEST(Hinweise, BeitragsgrenzenDerVierZweige) {
  // The computation colours a label with the warning colour of the current scheme above the
  // branch's ceiling and, from 2003, underlines health and care above the compulsory limit.
  enum Zweig { Kranken, Renten, Arbeitslos, Pflege };
  struct Fall {
    const char* name;
    Zweig zweig;
    int16_t jahr, monat;
    bool warnfarbe, unterstrichen;
    const char* erwartet;
  };
  const char* kRente =
      "Beitragsbemessungsgrenze überschritten. Schon über eine zusätzliche Altersversorgung nachgedacht?";
  // The rows sit on the edges of the rules. Colour and underline together give the
  // compulsory-limit text in 2010, but the same marks in 2002 give the ceiling text, since the
  // underline does not count yet. For care the change falls between June and July 2023: from July
  // the line asks for the children under 25 whether the label is marked or black.
  const Fall faelle[] = {
      {"unemployment, coloured", Arbeitslos, 123, 1, true, false, kBemessung},
      {"unemployment, black", Arbeitslos, 123, 1, false, false, ""},
      {"pension, coloured", Renten, 123, 1, true, false, kRente},
      {"pension, black", Renten, 123, 1, false, false, ""},
      {"health 2010, coloured and underlined", Kranken, 110, 1, true, true, kPflicht},
      {"health 2010, coloured only", Kranken, 110, 1, true, false, kBemessung},
      {"health 2010, underlined only", Kranken, 110, 1, false, true, kPflicht},
      {"health 2010, neither", Kranken, 110, 1, false, false, ""},
      {"health 2002, underlined counts only from 2003", Kranken, 102, 1, true, true, kBemessung},
      {"health 2003, underlined", Kranken, 103, 1, false, true, kPflicht},
      {"care 1999, coloured", Pflege, 99, 1, true, false, kBemessung},
      {"care 2010, coloured and underlined", Pflege, 110, 1, true, true, kPflicht},
      {"care June 2023, coloured", Pflege, 123, 6, true, false, kBemessung},
      {"care June 2023, black", Pflege, 123, 6, false, false, ""},
      {"care July 2023, coloured", Pflege, 123, 7, true, true, kKinderUnter25},
      {"care July 2023, black", Pflege, 123, 7, false, false, kKinderUnter25},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The window has to exist before the label is marked, because the warning colour is asked of
    // it below, and the year and month of the row are fixed on construction.
    Hauptfenster h(f.jahr, f.monat);
    // The enum value is the index into this array, so both must keep the same order: Kranken is 0
    // and picks Bezeichnung7, Pflege is 3 and picks Bezeichnung21. A branch inserted in only one
    // of them would test the wrong label without a compile error.
    platform::Label* labels[] = {&h.lohn.Bezeichnung7, &h.lohn.Bezeichnung8, &h.lohn.Bezeichnung11,
                                 &h.lohn.Bezeichnung21};
    platform::Label& label = *labels[f.zweig];
    label.SetForeColour(f.warnfarbe ? h.lohn.Warnfarbe() : 0x00000000);
    // The font is copied, changed in one attribute and set as a whole, so the label keeps its
    // other font settings. The underline is written in both directions, which makes a row
    // independent of what the start of the window left on the label.
    platform::Font schrift = label.font;
    schrift.underline = f.unterstrichen;
    label.SetFont(schrift);
    EXPECT_EQ(Hinweis(h, label), f.erwartet);
  }
}

TEST(Hinweise, WarnfarbeDesAktuellenFarbschemas) {
  // Scheme 3 warns in another colour than the standard red: a label in that colour gets the
  // hint, a red one not.
  Hauptfenster h(99, 1);
  // The scheme must be assigned before the warning colour is read, as Warnfarbe answers for the
  // scheme in force.
  h.lohn.Farben_zuweisen(3);
  const platform::Colour warnung = h.lohn.Warnfarbe();
  // If scheme 3 also warned in the standard red, the two checks below would demand different hints
  // for one and the same colour, so the test stops here.
  ASSERT_NE(warnung, 0x000000FFu);
  h.lohn.Bezeichnung21.SetForeColour(warnung);
  EXPECT_EQ(Hinweis(h, h.lohn.Bezeichnung21), kBemessung);
  h.lohn.Bezeichnung21.SetForeColour(0x000000FF);
  EXPECT_EQ(Hinweis(h, h.lohn.Bezeichnung21), "");
}

TEST(Hinweise, HinweiseNachAnsichtJahrUndIndex) {
  Hauptfenster h;
  // The payout line: a hint only in the employer's view.
  h.lohn.Bezeichnung16.SetCaption("Auszahlung:");
  // Only the caption differs between this check and the next, so the hint follows the text the
  // label shows at the time of the move.
  EXPECT_EQ(Hinweis(h, h.lohn.Bezeichnung16), "");
  h.lohn.Bezeichnung16.SetCaption("Personalkosten:");
  EXPECT_EQ(Hinweis(h, h.lohn.Bezeichnung16), "incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)");
  // The view switch names the side it switches to; its access key is not part of the name.
  h.lohn.Command1.SetCaption("&Arbeitgeber");
  // The two captions carry the mark in different places, before the first letter and inside the
  // word, so removing only a leading "&" would not pass: "Arbeit&nehmer" has to become
  // "Arbeitnehmer" before the "s" is added.
  EXPECT_EQ(Hinweis(h, h.lohn.Command1), "Schaltet auf Ergebnis des Arbeitgebers um!");
  h.lohn.Command1.SetCaption("Arbeit&nehmer");
  EXPECT_EQ(Hinweis(h, h.lohn.Command1), "Schaltet auf Ergebnis des Arbeitnehmers um!");
  // The one-off payment and its shares.
  EXPECT_EQ(Hinweis(h, h.lohn.Einmal(0)), "Höhe der ZUSÄTZLICHEN Sonderzahlung!");
  // Index 0 has a text of its own; the indices 1 to 7 share one, and the failure message names the
  // index.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Hinweis(h, h.lohn.Einmal(i)),
              "Abgaben durch die einmalige Sonderzahlung! Im angezeigten Gesamtwert bereits enthalten!!")
        << i;
  }
}

TEST(Hinweise, BruttofeldNachWaehrung) {
  struct Fall {
    int16_t jahr;
    const char* hinweis;
  };
  // Both ends of each currency period are covered: 92 and 101 offer the right click for an entry
  // in euros, 102 and 123 leave only the left click.
  const Fall faelle[] = {
      {92, "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"},
      {101, "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"},
      {102, "Klick links: Direkteingabe des Brutto!"},
      {123, "Klick links: Direkteingabe des Brutto!"},
  };
  for (const Fall& f : faelle) {
    Hauptfenster h(f.jahr, 1);
    EXPECT_EQ(Hinweis(h, h.lohn.BruttoEinkommen), f.hinweis) << f.jahr;
  }
}

TEST(Hinweise, EinHinweisBleibtBisZumNaechsten) {
  Hauptfenster h;
  // The line is read directly here and not through Hinweis, whose placeholder would wipe out the
  // previous hint. The second move thus shows that a label without a hint really removes the text
  // of the first.
  h.lohn.Bezeichnung23.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Zeit ist Geld! - Haben Sie heute noch etwas vor?");
  h.lohn.Bezeichnung2.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
  h.lohn.Bild1.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(),
            "Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - "
            "Siehe Menü Ansicht/Programmoberfläche!");
}

// ---- Display switch ----------------------------------------------------------------------------

// The modifier keys as a test holds them.
class Tasten : public platform::KeyboardStateService {
 public:
  int16_t gedrueckt = 0;
  // The state is returned as it stands at the moment of the call, so a test may change gedrueckt
  // after the service has been handed over.
  int16_t ShiftState() const override { return gedrueckt; }
};

TEST(Hinweise, AnzeigeUmschaltenMitDerMaus) {
  namespace keys = platform::keys;
  constexpr int16_t kLinks = platform::kLeftButton, kRechts = platform::kRightButton, kMitte = platform::kMiddleButton;
  // Start state: extended view on or off, and the pie chart or the banknote chosen. The keys
  // each menu handler writes show what ran ("<fehlt>": not written).
  struct Fall {
    const char* name;
    bool erweitert, torte;
    int16_t taste, umschalt;
    bool erweitertDanach, torteDanach;
    // Expected values of the two settings keys after the click: "-1" for switched on, "0" for
    // switched off.
    const char* freibetr;
    const char* torteSchluessel;
  };
  // A plain left or right click leaves the extended view and chooses pie chart or banknote; the
  // middle button, or any button with a modifier, turns the extended view on and keeps the chosen
  // picture. A key is written only on a change: in the first row the view goes off ("0") and the
  // pie chart comes on ("-1"), while in the second the pie chart was already chosen and its key
  // stays unwritten.
  const Fall faelle[] = {
      {"left, extended view with banknote", true, false, kLinks, 0, false, true, "0", "-1"},
      {"left, extended view with pie chart", true, true, kLinks, 0, false, true, "0", "<fehlt>"},
      {"left, banknote", false, false, kLinks, 0, false, true, "<fehlt>", "-1"},
      {"left, pie chart", false, true, kLinks, 0, false, true, "<fehlt>", "<fehlt>"},
      {"right, extended view with pie chart", true, true, kRechts, 0, false, false, "0", "0"},
      {"right, banknote", false, false, kRechts, 0, false, false, "<fehlt>", "<fehlt>"},
      {"middle, simple view", false, true, kMitte, 0, true, true, "-1", "<fehlt>"},
      {"middle, extended view", true, false, kMitte, 0, true, false, "<fehlt>", "<fehlt>"},
      {"Shift+right, simple view", false, true, kRechts, keys::kShift, true, true, "-1", "<fehlt>"},
      {"Ctrl+left, simple view", false, false, kLinks, keys::kCtrl, true, false, "-1", "<fehlt>"},
      {"Alt+middle, simple view", false, true, kMitte, keys::kAlt, true, true, "-1", "<fehlt>"},
      {"Shift+left, extended view", true, false, kLinks, keys::kShift, true, false, "<fehlt>", "<fehlt>"},
      {"another button value", true, false, 3, 0, true, false, "<fehlt>", "<fehlt>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each row needs a new window, since a settings key written by an earlier row would otherwise
    // be found where "<fehlt>" is expected.
    Hauptfenster h;
    Tasten tasten;
    h.dienste.keyboard.Use(tasten);
    // The marks are set directly and not by clicking the menu items, so preparing the start state
    // writes no settings key. Pie chart and banknote are set as opposites, the same exclusive pair
    // the checks below expect after the click.
    h.lohn.mnuuhr.SetChecked(f.erweitert);
    h.lohn.mnuTorte.SetChecked(f.torte);
    h.lohn.mnuBanknote.SetChecked(!f.torte);
    // MouseDown receives only the button; the modifiers reach the window through the keyboard
    // service, so they must be held before the press.
    tasten.gedrueckt = f.umschalt;
    h.lohn.Bild1.MouseDown(f.taste);
    EXPECT_EQ(h.lohn.mnuuhr.checked, f.erweitertDanach);
    EXPECT_EQ(h.lohn.mnuTorte.checked, f.torteDanach);
    EXPECT_EQ(h.lohn.mnuBanknote.checked, !f.torteDanach);
    EXPECT_EQ(h.Ini("Starteinstellungen", "Freibetr"), f.freibetr);
    EXPECT_EQ(h.Ini("Starteinstellungen", "Torte"), f.torteSchluessel);
  }
}

TEST(Hinweise, AnzeigeUmschaltenOhneTastaturdienst) {
  // Without the desktop's key state no modifier counts as held: a left click is a plain one.
  Hauptfenster h;
  // The extended view starts switched on because that tells the cases apart: with a modifier
  // counted as held, the click would leave it on, as the "Shift+left, extended view" row above
  // shows.
  h.lohn.mnuuhr.SetChecked(true);
  h.lohn.Bild1.MouseDown(platform::kLeftButton);
  EXPECT_FALSE(h.lohn.mnuuhr.checked);
  EXPECT_TRUE(h.lohn.mnuTorte.checked);
  EXPECT_TRUE(h.lohn.Abdeckung.visible);
}

}  // namespace
}  // namespace tarvex::mainwindow
