// The print dialog: what opening shows and leaves, the kinds' default titles, the four
// buttons' action codes and what each takes over, "&Abbrechen" putting kind, style and titles
// back, values a damaged profile or start file brought, "mit Euro" in DM years and its start
// setting, the double quote typed as an apostrophe, the margin panels, the status-line hints,
// the modal showing for the print command, and the layout as designed.

#include "printing/druck.hpp"

#include <gtest/gtest.h>

#include <string>

#include "printing/druckseite.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::printing {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

constexpr const char* kReportTitel = "Report eines Einkommensprofils";

// The main window in `monat` of the year with the print members of a new profile: kind 1,
// style "mager", empty texts, font size 11, margins 20 and 15, unchanged.
struct Druckfenster {
  Hauptfenster h;
  explicit Druckfenster(int16_t jahrCode = 123, int16_t monat = 1) : h(jahrCode, monat) {
    h.rs.DruckBericht = 1;
    h.rs.DruckStil = 1;
    h.rs.DruckTitel1.clear();
    h.rs.DruckTitel2.clear();
    h.rs.DruckLetzteZeile.clear();
    h.rs.DruckSchrift = 11;
    h.rs.DruckRandLinks = 20;
    h.rs.DruckRandOben = 15;
    h.rs.DruckMitEuro = 0;
    h.rs.DruckAktion = 7;  // whatever a run left: every opening starts from 0
    // The month label as the month choice writes it.
    h.lohn.Monat.SetCaption(std::to_string(monat) + "-" + std::to_string(jahrCode + 1900));
    h.rs.Geaendert = 0;
  }
  core::Rechenstand& rs() { return h.rs; }
};

int16_t GewaehlteOption(const pf::ControlArray<pf::OptionButton>& optionen) {
  for (int i = optionen.first(); i <= optionen.last(); ++i) {
    if (optionen(i).value()) return static_cast<int16_t>(i);
  }
  return -1;
}

// A new profile: the kind's default title, empty second title and last line, kind 1 and
// "mager" selected, the font size and the margins of the state; opening leaves the action 0
// and the profile unchanged; "&Drucken" without edits prints that title and stores nothing.
TEST(Druckdialog, NeuesProfilZeigtDenReporttitel) {
  Druckfenster d;
  Druck fenster(d.h.lohn);
  fenster.Load();
  EXPECT_EQ(fenster.caption(), "Drucken");
  EXPECT_EQ(fenster.SSTab1.tab(), 1) << "opens on the page \"Gestaltung\"";
  EXPECT_EQ(fenster.Text1(0).text(), kReportTitel);
  EXPECT_EQ(fenster.Text1(1).text(), "");
  EXPECT_EQ(fenster.Text2.text(), "");
  EXPECT_EQ(GewaehlteOption(fenster.Report), 0);
  EXPECT_EQ(GewaehlteOption(fenster.Stil), 1);
  EXPECT_EQ(GewaehlteOption(fenster.SGO), 3);
  EXPECT_EQ(fenster.LinkRand.caption(), "20 mm");
  EXPECT_EQ(fenster.ObenRand.caption(), "15 mm");
  EXPECT_EQ(d.rs().DruckAktion, kDruckNichts);
  EXPECT_EQ(d.rs().Geaendert, 0);

  fenster.Befehl1.Click();
  EXPECT_FALSE(fenster.loaded());
  EXPECT_EQ(d.rs().DruckAktion, kDruckDrucken);
  EXPECT_EQ(d.rs().DruckTitel1, "");
  EXPECT_EQ(Seitengestaltung_aus(d.rs()).titel1, kReportTitel);
  EXPECT_EQ(d.rs().DruckRandLinks, 20);
  EXPECT_EQ(d.rs().DruckRandOben, 15);
  EXPECT_EQ(d.rs().Geaendert, 0) << "a take-over without edits changes nothing of the profile";
}

// Each kind puts its default title into the first box, the month as the main window's month
// label shows it; the second title and the last line stay. Switching back to kind 1 discards
// a title the user had typed.
TEST(Druckdialog, ArtSetztIhrenTitel) {
  struct Case {
    const char* name;
    int16_t option;
    int16_t bericht;
    const char* titel;
  };
  const Case cases[] = {
      {"Report", 0, 1, kReportTitel},
      {"Einkommensnachweis", 1, 2, "Einkommensnachweis für Monat 6-2023"},
      {"Personalkosten", 2, 3, "Personalkosten für Monat 6-2023"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d(123, 6);
    d.rs().DruckTitel2 = "Firma Muster";
    d.rs().DruckLetzteZeile = "Ende";
    Druck fenster(d.h.lohn);
    fenster.Load();
    fenster.Text1(0).SetText("eigener Titel");
    fenster.Report(c.option).Click();
    EXPECT_EQ(d.rs().DruckBericht, c.bericht);
    EXPECT_EQ(fenster.Text1(0).text(), c.titel);
    EXPECT_EQ(fenster.Text1(1).text(), "Firma Muster");
    EXPECT_EQ(fenster.Text2.text(), "Ende");
    EXPECT_EQ(d.rs().Geaendert, 1);
  }
}

// A stored first title wins over the kind's default at opening; an empty one keeps it.
TEST(Druckdialog, GespeicherterTitelGehtVor) {
  Druckfenster d(123, 6);
  d.rs().DruckBericht = 2;
  d.rs().DruckTitel1 = "Nachweis Juni";
  Druck fenster(d.h.lohn);
  fenster.Load();
  EXPECT_EQ(GewaehlteOption(fenster.Report), 1);
  EXPECT_EQ(fenster.Text1(0).text(), "Nachweis Juni");
  EXPECT_EQ(d.rs().Geaendert, 0);

  Druckfenster leer(123, 6);
  leer.rs().DruckBericht = 3;
  Druck zweites(leer.h.lohn);
  zweites.Load();
  EXPECT_EQ(zweites.Text1(0).text(), "Personalkosten für Monat 6-2023");
}

// A month's title the program wrote names the month printed, whichever month it was written
// in; a title the user typed stays as typed, also one that only begins like the program's.
// Printing stores nothing: the stored title stays as it was.
TEST(Druckdialog, MonatstitelFolgtDemGedrucktenMonat) {
  struct Fall {
    const char* name;
    int16_t jahrCode, monat, bericht;
    const char* gespeichert;
    const char* gezeigt;
  } const faelle[] = {
      {"Nachweis vom Juni im Juli", 123, 7, 2, "Einkommensnachweis für Monat 6-2023",
       "Einkommensnachweis für Monat 7-2023"},
      {"Personalkosten vom Dezember im Januar", 123, 1, 3, "Personalkosten für Monat 12-2022",
       "Personalkosten für Monat 1-2023"},
      {"Nachweistitel bei den Personalkosten", 110, 10, 3, "Einkommensnachweis für Monat 3-2010",
       "Einkommensnachweis für Monat 10-2010"},
      {"getippt mit Zusatz", 123, 7, 2, "Einkommensnachweis für Monat 6-2023 (Kopie)",
       "Einkommensnachweis für Monat 6-2023 (Kopie)"},
      {"getippt ohne Monat", 123, 7, 2, "Nachweis Juni", "Nachweis Juni"},
      {"kein Monat 13", 123, 7, 2, "Einkommensnachweis für Monat 13-2023", "Einkommensnachweis für Monat 13-2023"},
      {"Monat mit Null", 123, 7, 2, "Einkommensnachweis für Monat 06-2023", "Einkommensnachweis für Monat 06-2023"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Druckfenster d(f.jahrCode, f.monat);
    d.rs().DruckBericht = f.bericht;
    d.rs().DruckTitel1 = f.gespeichert;
    EXPECT_EQ(Seitengestaltung_aus(d.rs()).titel1, f.gezeigt);
    Druck fenster(d.h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.Text1(0).text(), f.gezeigt);
    fenster.Befehl1.Click();
    EXPECT_EQ(d.rs().DruckTitel1, f.gespeichert);
    EXPECT_EQ(Seitengestaltung_aus(d.rs()).titel1, f.gezeigt);
  }
}

// June 2023: "Einkommensnachweis" and "Einstlg. sichern"; the month bar to July; the print
// dialog again and "&Drucken": the title names July.
TEST(Druckdialog, GesicherterMonatstitelNachMonatswechsel) {
  Druckfenster d(123, 6);
  {
    Druck fenster(d.h.lohn);
    fenster.Load();
    fenster.Report(1).SetValue(true);
    fenster.Befehl2.Click();
  }
  EXPECT_EQ(d.rs().DruckTitel1, "Einkommensnachweis für Monat 6-2023");
  d.h.lohn.Monatsgeber.SetValue(7);
  ASSERT_EQ(d.h.lohn.Monat.caption(), "7-2023");
  Druck fenster(d.h.lohn);
  fenster.Load();
  EXPECT_EQ(fenster.Text1(0).text(), "Einkommensnachweis für Monat 7-2023");
  fenster.Befehl1.Click();
  EXPECT_EQ(d.rs().DruckTitel1, "Einkommensnachweis für Monat 6-2023");
  EXPECT_EQ(Seitengestaltung_aus(d.rs()).titel1, "Einkommensnachweis für Monat 7-2023");
  EXPECT_EQ(d.rs().DruckAktion, kDruckDrucken);
}

// The three take-over buttons differ only in the action code; "&Abbrechen" takes nothing over
// and puts kind, style and both titles back, keeping the font size clicked.
TEST(Druckdialog, KnoepfeUndWasSieUebernehmen) {
  struct Case {
    const char* name;
    pf::CommandButton Druck::*knopf;
    int16_t aktion;
    bool uebernimmt;
  };
  const Case cases[] = {
      {"Drucken", &Druck::Befehl1, kDruckDrucken, true},
      {"Vorschau", &Druck::Command1, kDruckVorschau, true},
      {"Einstellungen sichern", &Druck::Befehl2, kDruckNichts, true},
      {"Abbrechen", &Druck::Befehl3, kDruckNichts, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d;
    d.rs().DruckTitel1 = "alt 1";
    d.rs().DruckTitel2 = "alt 2";
    d.rs().DruckLetzteZeile = "alte Zeile";
    Druck fenster(d.h.lohn);
    fenster.Load();
    fenster.Report(2).Click();  // takes effect at once, and writes its title
    fenster.Stil(0).Click();
    fenster.SGO(4).Click();
    fenster.Text1(0).SetText("neu 1");
    fenster.Text1(1).SetText("neu 2");
    fenster.Text2.SetText("neue Zeile");
    fenster.HBildlauf1.SetValue(35);
    fenster.VBildlauf1.Scroll(0);
    EXPECT_EQ(d.rs().DruckBericht, 3);
    EXPECT_EQ(d.rs().DruckStil, 0);
    EXPECT_EQ(d.rs().DruckRandLinks, 20) << "margins change only through the buttons";

    (fenster.*c.knopf).Click();
    EXPECT_FALSE(fenster.loaded());
    EXPECT_EQ(d.rs().DruckAktion, c.aktion);
    EXPECT_EQ(d.rs().DruckSchrift, 12) << "the font size took effect on the click";
    EXPECT_EQ(d.rs().Geaendert, 1);
    if (c.uebernimmt) {
      EXPECT_EQ(d.rs().DruckTitel1, "neu 1");
      EXPECT_EQ(d.rs().DruckTitel2, "neu 2");
      EXPECT_EQ(d.rs().DruckLetzteZeile, "neue Zeile");
      EXPECT_EQ(d.rs().DruckRandLinks, 35);
      EXPECT_EQ(d.rs().DruckRandOben, 0);
      EXPECT_EQ(d.rs().DruckBericht, 3);
      EXPECT_EQ(d.rs().DruckStil, 0);
    } else {
      EXPECT_EQ(d.rs().DruckTitel1, "alt 1");
      EXPECT_EQ(d.rs().DruckTitel2, "alt 2");
      EXPECT_EQ(d.rs().DruckLetzteZeile, "alte Zeile");
      EXPECT_EQ(d.rs().DruckRandLinks, 20);
      EXPECT_EQ(d.rs().DruckRandOben, 15);
      EXPECT_EQ(d.rs().DruckBericht, 1);
      EXPECT_EQ(d.rs().DruckStil, 1);
    }
    // In 2023 the euro choice is no start setting to write.
    EXPECT_EQ(d.h.Ini("Randeinstellung", "Euro"), "<fehlt>");
  }
}

// Moving a margin scroll bar marks the profile changed; "&Abbrechen" then leaves the flag
// set and the margin as it was. The panels show the values at both ends.
TEST(Druckdialog, RandleistenUndIhreAnzeige) {
  Druckfenster d;
  Druck fenster(d.h.lohn);
  fenster.Load();
  fenster.HBildlauf1.Scroll(0);
  fenster.VBildlauf1.SetValue(100);
  EXPECT_EQ(fenster.LinkRand.caption(), "0 mm");
  EXPECT_EQ(fenster.ObenRand.caption(), "100 mm");
  EXPECT_EQ(fenster.HBildlauf1.largeChange, 10);
  EXPECT_EQ(fenster.HBildlauf1.smallChange, 1);
  fenster.Befehl3.Click();
  EXPECT_EQ(d.rs().Geaendert, 1);
  EXPECT_EQ(d.rs().DruckRandLinks, 20);
  EXPECT_EQ(d.rs().DruckRandOben, 15);
}

// Values a damaged profile or a hand-edited start file brought: the kind shows as 1 and the
// style as "mager", the font size selects the nearest of 8-12 (the state keeps what it held:
// opening states nothing), the margins' bars stop at 0 and 100 and the buttons take that over.
// Opening neither fails nor marks the profile changed.
TEST(Druckdialog, WerteAusserhalbIhrerBereiche) {
  struct Case {
    const char* name;
    int16_t bericht, stil, schrift, links, oben;
    int16_t option, stilOption, groesse, linksDanach, obenDanach;
  };
  const Case cases[] = {
      {"Art 0 wie neu", 0, 1, 11, 20, 15, 0, 1, 11, 20, 15},
      {"Art negativ", -1, 1, 11, 20, 15, 0, 1, 11, 20, 15},
      {"Art 4", 4, 1, 11, 20, 15, 0, 1, 11, 20, 15},
      {"Stil 2", 2, 2, 11, 20, 15, 1, 1, 11, 20, 15},
      {"Stil negativ", 3, -1, 11, 20, 15, 2, 1, 11, 20, 15},
      {"Schrift 7", 1, 0, 7, 20, 15, 0, 0, 8, 20, 15},
      {"Schrift 14", 1, 0, 14, 20, 15, 0, 0, 12, 20, 15},
      {"Schrift 0", 1, 0, 0, 20, 15, 0, 0, 8, 20, 15},
      {"Raender 150 und negativ", 1, 1, 10, 150, -5, 0, 1, 10, 100, 0},
      {"Raender an den Grenzen", 1, 1, 12, 100, 0, 0, 1, 12, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d;
    d.rs().DruckBericht = c.bericht;
    d.rs().DruckStil = c.stil;
    d.rs().DruckSchrift = c.schrift;
    d.rs().DruckRandLinks = c.links;
    d.rs().DruckRandOben = c.oben;
    Druck fenster(d.h.lohn);
    fenster.Load();
    EXPECT_EQ(GewaehlteOption(fenster.Report), c.option);
    EXPECT_EQ(d.rs().DruckBericht, c.bericht);
    EXPECT_EQ(GewaehlteOption(fenster.Stil), c.stilOption);
    EXPECT_EQ(d.rs().DruckStil, c.stil);
    EXPECT_EQ(d.rs().DruckSchrift, c.schrift);
    EXPECT_EQ(GewaehlteOption(fenster.SGO), c.groesse - 8);
    EXPECT_EQ(fenster.LinkRand.caption(), std::to_string(c.linksDanach) + " mm");
    EXPECT_EQ(fenster.ObenRand.caption(), std::to_string(c.obenDanach) + " mm");
    EXPECT_EQ(d.rs().Geaendert, 0);
    fenster.Befehl2.Click();
    EXPECT_EQ(d.rs().DruckRandLinks, c.linksDanach);
    EXPECT_EQ(d.rs().DruckRandOben, c.obenDanach);
  }
}

// "mit Euro": from 2002 hidden and unticked, the start setting kept for the DM years and never
// written; in DM years shown as stored, and every take-over writes it to "Euro" of
// "Randeinstellung".
TEST(Druckdialog, MitEuroNurInDMJahren) {
  struct Case {
    const char* name;
    int16_t jahrCode;
    int16_t vorher;
    bool ankreuzen;
    pf::CommandButton Druck::*knopf;
    bool sichtbar;
    int16_t danach;
    const char* ini;
  };
  const Case cases[] = {
      {"2002 behält den Euro", 102, 1, false, &Druck::Befehl1, false, 1, "<fehlt>"},
      {"2023", 123, 1, false, &Druck::Command1, false, 1, "<fehlt>"},
      {"2001 angekreuzt, Vorschau", 101, 0, true, &Druck::Command1, true, 1, "1"},
      {"2001 abgewaehlt, sichern", 101, 1, true, &Druck::Befehl2, true, 0, "0"},
      {"1999 wie gespeichert", 99, 1, false, &Druck::Befehl1, true, 1, "1"},
      {"2001 Abbrechen schreibt nichts", 101, 0, true, &Druck::Befehl3, true, 0, "<fehlt>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d(c.jahrCode, 3);
    d.rs().DruckMitEuro = c.vorher;
    Druck fenster(d.h.lohn);
    fenster.Load();
    EXPECT_EQ(fenster.Check1.visible, c.sichtbar);
    EXPECT_EQ(fenster.Check1.value(), c.sichtbar ? c.vorher : 0);
    if (!c.sichtbar) {
      EXPECT_EQ(d.rs().DruckMitEuro, c.vorher) << "kept after opening";
    }
    if (c.ankreuzen) fenster.Check1.Click();
    (fenster.*c.knopf).Click();
    EXPECT_EQ(d.rs().DruckMitEuro, c.danach);
    EXPECT_EQ(d.h.Ini("Randeinstellung", "Euro"), c.ini);
  }
}

// A typed double quote arrives as an apostrophe in all three boxes (so in the report and
// the profile file); a focus selects the whole text, so typing replaces it.
TEST(Druckdialog, AnfuehrungszeichenWirdApostroph) {
  Druckfenster d;
  Druck fenster(d.h.lohn);
  fenster.Load();
  for (pf::TextBox* feld : {&fenster.Text1(0), &fenster.Text1(1), &fenster.Text2}) {
    SCOPED_TRACE(feld->name() + std::to_string(feld->index()));
    feld->SetText("alt");
    feld->GotFocus();
    for (char z : std::string("Firma \"Muster\"")) feld->TypeKey(z);
    EXPECT_EQ(feld->text(), "Firma 'Muster'");
  }
  fenster.Befehl2.Click();
  EXPECT_EQ(d.rs().DruckTitel1, "Firma 'Muster'");
  EXPECT_EQ(d.rs().DruckTitel2, "Firma 'Muster'");
  EXPECT_EQ(d.rs().DruckLetzteZeile, "Firma 'Muster'");
}

// The window getting the focus selects the state's font size again, without marking the
// profile changed.
TEST(Druckdialog, AktivierenWaehltDieSchriftgroesse) {
  Druckfenster d;
  Druck fenster(d.h.lohn);
  fenster.Load();
  fenster.SGO(0).Click();
  d.rs().DruckSchrift = 10;
  d.rs().Geaendert = 0;
  fenster.Activate();
  EXPECT_EQ(GewaehlteOption(fenster.SGO), 2);
  EXPECT_EQ(d.rs().DruckSchrift, 10);
  EXPECT_EQ(d.rs().Geaendert, 0) << "coming to the front is no edit";
}

// What the main window's status line shows while the mouse is over a part of the dialog;
// "Personalkostenübersicht" sets no hint and leaves the line as it was.
TEST(Druckdialog, HinweiseInDerStatuszeile) {
  struct Case {
    const char* name;
    void (*bewegen)(Druck&);
    const char* text;
  };
  const Case cases[] = {
      {"Fenster", [](Druck& f) { f.MouseMove(); }, ""},
      {"Drucken", [](Druck& f) { f.Befehl1.MouseMove(); }, ""},
      {"sichern", [](Druck& f) { f.Befehl2.MouseMove(); },
       "Titel, Layout und Schriftstil werden gesichert und mit gespeichert"},
      {"Abbrechen", [](Druck& f) { f.Befehl3.MouseMove(); }, "Druck wird nicht durchgeführt!"},
      {"Layout", [](Druck& f) { f.Frame3D1.MouseMove(); }, "Schriftart: Courier New TrueType muß installiert sein!"},
      {"Titel", [](Druck& f) { f.Frame3D2.MouseMove(); },
       "Die beiden Titelzeilen werden größer gedruckt. Schriftart: Arial TrueType"},
      {"Report", [](Druck& f) { f.Report(0).MouseMove(); },
       "Druck einer Übersicht einschl. Ein- und Ausgabedaten und Kommentar"},
      {"Einkommensnachweis", [](Druck& f) { f.Report(1).MouseMove(); },
       "Druck von Brutto/Netto sowie aller Abgaben, kein Kommentar"},
      {"Personalkosten", [](Druck& f) { f.Report(2).MouseMove(); }, "vorher"},
      {"mager", [](Druck& f) { f.Stil(1).MouseMove(); }, "Sie sparen Tinte oder Toner!"},
      {"fett", [](Druck& f) { f.Stil(0).MouseMove(); }, ""},
      {"Vorschau", [](Druck& f) { f.Command1.MouseMove(); }, "vorher"},
      {"Rand", [](Druck& f) { f.HBildlauf1.MouseMove(); }, "vorher"},
      {"Text", [](Druck& f) { f.Text2.MouseMove(); }, "vorher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d;
    Druck fenster(d.h.lohn);
    fenster.Load();
    d.h.lohn.lblStatus.SetCaption("vorher");
    c.bewegen(fenster);
    EXPECT_EQ(d.h.lohn.lblStatus.caption(), c.text);
  }
}

// The print command's use: shown modally, the action code returned, the window unloaded
// however it closed. After a print, an opening closed without its buttons prints nothing.
TEST(Druckdialog, ZeigenGibtDieAktionZurueck) {
  Druckfenster d;
  d.h.dienste.forms.whileModal = [](pf::Form& f) { dynamic_cast<Druck&>(f).Command1.Click(); };
  EXPECT_EQ(Druck_zeigen(d.h.lohn), kDruckVorschau);
  d.h.dienste.forms.whileModal = [](pf::Form& f) { dynamic_cast<Druck&>(f).Befehl1.Click(); };
  EXPECT_EQ(Druck_zeigen(d.h.lohn), kDruckDrucken);

  // Closed through the desktop: the form hides itself without a button.
  d.h.dienste.forms.whileModal = [](pf::Form& f) { f.Unload(pf::unload::kControlMenu); };
  EXPECT_EQ(Druck_zeigen(d.h.lohn), kDruckNichts);
  d.h.dienste.forms.whileModal = nullptr;
  const size_t vorher = d.h.dienste.forms.calls.size();
  EXPECT_EQ(Druck_zeigen(d.h.lohn), kDruckNichts);
  ASSERT_EQ(d.h.dienste.forms.calls.size(), vorher + 2);
  EXPECT_EQ(d.h.dienste.forms.calls[vorher].what, "ShowModal");
  EXPECT_EQ(d.h.dienste.forms.calls[vorher + 1].what, "Unload");
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
}

// The window grows by half when the main window is enlarged and 1.5 times its outer height
// still fits the screen (the second condition, outer minus inner plus 1.5 times the inner
// height, is then met too); it is centred either way.
TEST(Druckdialog, VergroessertWennDerBildschirmReicht) {
  struct Case {
    const char* name;
    bool gross;
    int mehrHoehe;  // the screen's height beyond 1.5 times the window's outer height, twips
    bool vergroessert;
  };
  const Case cases[] = {
      {"reichlich Platz", true, 3000, true},
      {"genau anderthalbfach", true, 0, true},
      {"ein Twip zu wenig", true, -1, false},
      {"Hauptfenster normal", false, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Druckfenster d;
    d.h.lohn.mnuFenstergross.SetChecked(c.gross);
    Druck fenster(d.h.lohn);
    const int innen = fenster.scaleWidth;
    d.h.dienste.screen.info.heightTwips = fenster.height * 3 / 2 + c.mehrHoehe;
    fenster.Load();
    EXPECT_EQ(fenster.scaleWidth, c.vergroessert ? innen * 3 / 2 : innen);
    EXPECT_EQ(fenster.borderStyle, c.vergroessert ? pf::BorderStyle::Sizable : pf::BorderStyle::FixedDialog);
    // Centred as the shared helper rounds the half difference.
    EXPECT_NEAR(fenster.left, (d.h.dienste.screen.info.widthTwips - fenster.width) / 2.0, 1.0);
    EXPECT_NEAR(fenster.top, (d.h.dienste.screen.info.heightTwips - fenster.height) / 2.0, 1.0);
  }
}

TEST(Druckdialog, Layout) {
  Druckfenster d;
  Druck fenster(d.h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(fenster, "Druck"));
}

}  // namespace
}  // namespace tarvex::printing
