/*
 * Pins down the main window's menus in three ways: which items exist and in what order, what
 * caption, shortcut and flags each has before start settings apply, and what a click does. A test
 * builds a Hauptfenster, reaches items by member, name or shortcut, clicks them, and compares the
 * results. These show up as calls in h.neben, dialogs, messages and started programs in h.dienste,
 * values in h.rs and h.lohn, and settings text read with h.Ini. Canned answers and hooks have to
 * be in place before the click that uses them. Click tables build a new window for each row,
 * except the warnings test, whose steps build on one another.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Dateirecorder;
using testing::Hauptfenster;
using testing::Protokoll;

// Keeps order and duplicates, so comparing the result with an expected vector also fails when
// items are merely swapped.
std::vector<std::string> Namen(const std::vector<platform::MenuItem*>& eintraege) {
  std::vector<std::string> namen;
  for (const platform::MenuItem* m : eintraege) namen.push_back(m->name());
  return namen;
}

// Separators count as entries here, since they are items with names of their own. A new item
// therefore has to be added at its exact place in this list and also to the state table in the
// next test.
TEST(Menues, SiebenMenuesMitIhrenEintraegenInDieserReihenfolge) {
  Hauptfenster h;
  struct Menue {
    const char* name;
    const char* caption;
    // Direct children only. An item that opens a submenu, such as mnuOber, is listed like a plain
    // entry, and its children are compared separately at the end of the test.
    std::vector<std::string> eintraege;
  };
  const Menue menues[] = {
      {"MnuDatei",
       "&Datei",
       {"mnuDat(0)", "mnuDat(1)", "mnuDat(2)", "mnuDat(3)", "mnuDat(4)", "mnuDat(5)", "mnuDat(6)", "mnuDat(7)",
        "mnuDat(8)", "mnuDat(9)", "mnuDat(10)", "mnuDat(11)", "mnuDat(12)", "mnuDat(13)", "mnuDat(14)", "mnuDat(15)",
        "mnuDat(16)"}},
      {"Optionen",
       "&Einstellungen",
       {"mnuini", "mnuorte", "hallla", "mnuOptions", "mnuVers", "mnuMehr", "mnuKirche", "mnuVermoegen", "mnuEintrag",
        "mnualter", "mnusonst", "mnusonst2", "mnurr", "mnumerk"}},
      {"mnuTools",
       "&Berechnungen",
       {"mnuDirekt",        "mnuVorweg",   "mnuneteur",       "mnuStund",     "mnupers",      "mnu_einnett",
        "mnuAnfSteu",       "mnuStrich2",  "mnuSteuerklasse", "mnuTabelle",   "mnuerhoh",     "mnustrii",
        "mnuvornach",       "mnuStaffel",  "mnualterver",     "mnugenion",    "mnuukasse(0)", "mnuukasse(1)",
        "mnuLebensAZ",      "mnuLAZnetto", "mnuipplik",       "mnuUmwidmung", "nochnelucke",  "mnuStatistik",
        "mnuRechnerstrich", "mnuRechner"}},
      {"mnuZW",
       "&Kopieren",
       {"mnuFrei", "mnuAbgabe", "mnuBeides", "mnuBR", "mnunet", "mnuBW", "mnulohnsteu", "mnuttt", "mnugrafnehm",
        "mnugrafspei", "mnuTlue", "mnuTortKop(0)", "mnuTortKop(1)"}},
      {"mnufern",
       "&Fernsteuerung",
       {"mnuDDE", "mnuDDEStK", "mnuDDEKind", "mnutrennz", "mnuDDELohn", "mnuDDESoli", "mnuDDEKi"}},
      {"mnuansicht",
       "&Ansicht",
       {"mnuStatus",    "mnu0Toolbar",   "mnuFenstergross", "loeoeoe",    "mnuOber",   "mnuTool",   "mnuvorder",
        "laeaeae",      "mnueuzeich",    "mnuwechsel",      "mnuWarnung", "mnuagukk",  "mnuluecke", "mnuVWLfrag",
        "mnuAbfrageZU", "mnuGKVWechsel", "mnuFolgejahr",    "mnupause2",  "mnuLAZweg", "luckfarb",  "mnuFarbenwahl"}},
      {"mnuHilfe",
       "&Hilfe",
       {"mnuFAQ", "mnuHilfe1", "mnuLiesMich", "mnuInfo", "mnuhandbuch", "mnupasdr", "mnuForum", "mnuhomepage", "mnugtz",
        "mnubestellschein", "mnuUpdate"}},
  };
  const auto& leiste = h.lohn.menus();
  // Has to be fatal: the loop runs over the real menu bar and uses the same index in the table, so
  // an extra menu would read past the end of the array.
  ASSERT_EQ(leiste.size(), std::size(menues));
  for (size_t i = 0; i < leiste.size(); ++i) {
    // Adds the menu's name to failure messages, which otherwise would not tell which pass of the
    // loop failed.
    SCOPED_TRACE(menues[i].name);
    EXPECT_EQ(leiste[i]->name(), menues[i].name);
    EXPECT_EQ(leiste[i]->caption, menues[i].caption);
    EXPECT_EQ(Namen(leiste[i]->items), menues[i].eintraege);
  }
  // The three submenus. The loop above looks at one level only, so an item missing in here would
  // not be noticed there.
  EXPECT_EQ(Namen(h.lohn.mnuUmwidmung.items),
            (std::vector<std::string>{"mnuUmwid(0)", "mnuUmwid(1)", "mnuUmwid(2)", "mnuUmwid(3)"}));
  EXPECT_EQ(Namen(h.lohn.mnuOber.items), (std::vector<std::string>{"mnuuhr", "mnuTorte", "mnuBanknote"}));
  EXPECT_EQ(Namen(h.lohn.mnuFarbenwahl.items),
            (std::vector<std::string>{"mnuFarben(0)", "mnuFarben(1)", "mnuFarben(2)", "mnuFarben(3)", "mnuFarben(4)",
                                      "mnuFarben(5)"}));
}

// Compares in both directions: each table row must exist in the window with these values, and each
// item in the window must have a row. A forgotten row fails just as a missing item does.
TEST(Menues, JederEintragMitBeschriftungKuerzelUndAnfangszustand) {
  struct Eintrag {
    const char* name;
    // The ampersand marks the access key and is part of the comparison, so moving it to another
    // letter fails the test even though the visible wording stays the same. A lone "-" is a
    // separator.
    const char* caption;
    // Empty when the item has no shortcut.
    const char* kuerzel;
    // Checked, visible, enabled, in this order. The row for mnuTortKop(0) ends in false, true,
    // false: it carries no check mark and is shown, but is greyed out until the pie chart is
    // chosen.
    bool gewaehlt, sichtbar, aktiv;
  };
  // The design states; the start-up applies the start settings afterwards.
  const Eintrag eintraege[] = {
      {"mnuDat(0)", "&Neu", "Ctrl+N", false, true, true},
      {"mnuDat(1)", "Ö&ffnen", "Ctrl+O", false, true, true},
      {"mnuDat(2)", "&Speichern", "Ctrl+S", false, true, true},
      {"mnuDat(3)", "Speichern &unter", "Ctrl+U", false, true, true},
      {"mnuDat(4)", "-", "", false, true, true},
      {"mnuDat(5)", "&Drucken", "Ctrl+P", false, true, true},
      {"mnuDat(6)", "Drucker &wählen", "", false, true, true},
      {"mnuDat(7)", "-", "", false, true, true},
      {"mnuDat(8)", "E&xport", "Ctrl+X", false, true, true},
      {"mnuDat(9)", "-", "", false, true, true},
      {"mnuDat(10)", "", "", false, true, true},
      {"mnuDat(11)", "-", "", false, false, true},
      {"mnuDat(12)", "", "", false, false, true},
      {"mnuDat(13)", "", "", false, false, true},
      {"mnuDat(14)", "", "", false, false, true},
      {"mnuDat(15)", "", "", false, false, true},
      {"mnuDat(16)", "", "", false, false, true},
      {"mnuini", "&Starteinstellungen", "Ctrl+F1", false, true, true},
      {"mnuorte", "Speicher&orte festlegen", "Ctrl+F4", false, true, true},
      {"hallla", "-", "", false, true, true},
      {"mnuOptions", "&Abgaben und Vermögen", "Ctrl+A", false, true, true},
      {"mnuVers", "Sozial&versicherungen", "Ctrl+V", false, true, true},
      {"mnuMehr", "&Einmalzahlungen", "Ctrl+M", false, true, true},
      {"mnuKirche", "&Kirchensteuer", "Ctrl+K", false, true, true},
      {"mnuVermoegen", "Vermögens&bildung", "Ctrl+B", false, true, true},
      {"mnuEintrag", "eingetragener &Freibetrag", "Ctrl+F", false, true, true},
      {"mnualter", "Alters&entlastung, Versorgung", "Ctrl+G", false, true, true},
      {"mnusonst", "geld&werter Vorteil, AG usw.", "Ctrl+L", false, true, true},
      {"mnusonst2", "BAV, Steuerfre&ies, Kindergeld", "Ctrl+I", false, true, true},
      {"mnurr", "-", "", false, true, true},
      {"mnumerk", "gemerkte &Dateien vergessen", "Ctrl+Y", false, true, true},
      {"mnuDirekt", "&Direkteingabe Brutto", "Ctrl+D", false, true, true},
      {"mnuVorweg", "Direkteingabe &Netto (DM)", "Ctrl+F6", false, true, true},
      {"mnuneteur", "Direkteingabe Netto (E&UR)", "Ctrl+E", false, true, true},
      {"mnuStund", "Stunden&lohnrechner", "Ctrl+C", false, true, true},
      {"mnupers", "&Personalkosten", "Ctrl+J", false, true, true},
      {"mnu_einnett", "Netto&einmalzahlung", "Ctrl+F5", false, true, true},
      {"mnuAnfSteu", "&Anfangssteuersatz", "Ctrl+F12", false, true, true},
      {"mnuStrich2", "-", "", false, true, true},
      {"mnuSteuerklasse", "Steuerklassen&wahl", "Ctrl+W", false, true, true},
      {"mnuTabelle", "Lohnsteuer&tabellen", "Ctrl+T", false, true, true},
      {"mnuerhoh", "L&ohnerhöhungen", "Shift+F8", false, true, true},
      {"mnustrii", "-", "", false, true, true},
      {"mnuvornach", "Vor&her/Nachher Altersvorsorge", "Ctrl+Shift+F1", false, true, true},
      {"mnuStaffel", "&Staffelberechnung Altersvorsorge", "", false, true, true},
      {"mnualterver", "Ver&gleich Altersvorsorge (brutto)", "Ctrl+F2", false, true, true},
      {"mnugenion", "&Vergleich Altersvorsorge (netto)", "Ctrl+Shift+F2", false, true, true},
      {"mnuukasse(0)", "&Hochrechnung AN-fin.. U-Kasse", "Ctrl+F3", false, true, true},
      {"mnuukasse(1)", "Hochrechnung LA&Z-Konto", "Ctrl+Shift+F9", false, true, true},
      {"mnuLebensAZ", "Vergleich LAZ-&Konto (brutto)", "Ctrl+Shift+F11", false, true, true},
      {"mnuLAZnetto", "Vergleich LAZ-Konto (gesamt)", "Ctrl+Shift+F12", false, true, true},
      {"mnuipplik", "-", "", false, true, true},
      {"mnuUmwidmung", "&Umwidmung VWL", "", false, true, true},
      {"mnuUmwid(0)", "VWL in &U-Kasse", "", false, true, true},
      {"mnuUmwid(1)", "VWL in Pensions&kasse", "", false, true, true},
      {"mnuUmwid(2)", "VWL in Pensions&fonds", "", false, true, true},
      {"mnuUmwid(3)", "VWL in DV §3 Nr. 63", "", false, true, true},
      {"nochnelucke", "-", "", false, true, true},
      {"mnuStatistik", "Statistik 1992-&2007", "Ctrl+Shift+F7", false, true, true},
      {"mnuRechnerstrich", "-", "", false, true, true},
      {"mnuRechner", "Taschen&rechner", "Ctrl+R", false, true, true},
      {"mnuFrei", "&Freibeträge übernehmen", "F5", false, true, true},
      {"mnuAbgabe", "&Abgaben übernehmen", "F6", false, true, true},
      {"mnuBeides", "&Beides übernehmen", "F7", false, true, true},
      {"mnuBR", "B&rutto und Netto", "F8", false, true, true},
      {"mnunet", "&Netto", "F9", false, true, true},
      {"mnuBW", "Brutto&wert", "Shift+F9", false, true, true},
      {"mnulohnsteu", "&Lohnsteuer", "Ctrl+F9", false, true, true},
      {"mnuttt", "-", "", false, true, true},
      {"mnugrafnehm", "Fensterbild kopieren", "Ctrl+Shift+F3", false, true, true},
      {"mnugrafspei", "Fensterbild &speichern", "Ctrl+Shift+F4", false, true, true},
      {"mnuTlue", "-", "", false, true, true},
      {"mnuTortKop(0)", "Tortengrafik kopieren (Bitmap)", "", false, true, false},
      {"mnuTortKop(1)", "Tortengrafik kopieren (Metafile)", "", false, true, false},
      {"mnuDDE", "Einfügen: &Brutto", "Shift+F1", false, true, true},
      {"mnuDDEStK", "Einfügen: &St.-Klasse", "Shift+F2", false, true, true},
      {"mnuDDEKind", "Einfügen: &Kinder", "Shift+F3", false, true, true},
      {"mnutrennz", "-", "", false, false, true},
      {"mnuDDELohn", "Kopieren: &Lohnsteuer", "Shift+F4", false, false, true},
      {"mnuDDESoli", "Kopieren: S&oli", "Shift+F5", false, false, true},
      {"mnuDDEKi", "Kopieren: K&irchen-St.", "Shift+F6", false, false, true},
      {"mnuStatus", "&Erläuterungszeile zeigen", "Ctrl+Z", true, true, true},
      {"mnu0Toolbar", "S&ymbolleiste zeigen", "F2", true, true, true},
      {"mnuFenstergross", "Fenster 1,5fach vergrößert", "Shift+Del", false, true, true},
      {"loeoeoe", "-", "", false, true, true},
      {"mnuOber", "Programmoberfläche", "", false, true, true},
      {"mnuuhr", "&erweitert", "", true, true, true},
      {"mnuTorte", "&Tortengrafik", "", false, true, true},
      {"mnuBanknote", "Bank&note", "", true, true, true},
      {"mnuTool", "&ToolTips", "F4", false, false, true},
      {"mnuvorder", "immer im &Vordergrund", "F3", false, true, true},
      {"laeaeae", "-", "", false, true, true},
      {"mnueuzeich", "E&UR statt Euro-Symbol", "Ctrl+Shift+F5", false, false, true},
      {"mnuwechsel", "Anpassen bei &DM/EUR-Wechsel", "Ctrl+Shift+F6", false, true, true},
      {"mnuWarnung", "ohne &Warnungen", "Ctrl+F7", false, true, true},
      {"mnuagukk", "&AG-Effekt bei BAV nicht zeigen", "Shift+F7", false, true, true},
      {"mnuluecke", "-", "", false, true, true},
      {"mnuVWLfrag", "Abfrage VWL-Auflösung Vorher/Nachher", "", true, true, true},
      {"mnuAbfrageZU", "Abfrage AG-Zuschuß Vorher/Nachher", "Ctrl+F8", true, true, true},
      {"mnuGKVWechsel", "Abfrage GKV-Wechsel Vorher/Nachher", "Ctrl+F11", false, true, true},
      {"mnuFolgejahr", "Abfrage für Folgejahr Vorher/Nachher", "Shift+F11", false, false, true},
      {"mnupause2", "-", "", false, true, true},
      {"mnuLAZweg", "LAZ-Vergleich ausblenden", "Ctrl+Shift+F8", false, false, true},
      {"luckfarb", "-", "", false, true, true},
      {"mnuFarbenwahl", "&Farben", "", false, true, true},
      {"mnuFarben(0)", "St&andard", "", false, true, true},
      {"mnuFarben(1)", "&Frühling", "", false, true, true},
      {"mnuFarben(2)", "&Sommer", "", false, true, true},
      {"mnuFarben(3)", "&Herbst", "", false, true, true},
      {"mnuFarben(4)", "&Winter", "", false, true, true},
      {"mnuFarben(5)", "&eigene (siehe Starteinst.)", "", false, true, true},
      {"mnuFAQ", "FA&Q - Häufige Fragen", "", false, true, true},
      {"mnuHilfe1", "&Hilfe", "F1", false, false, true},
      {"mnuLiesMich", "&LIESMICH.TXT", "F11", false, true, true},
      {"mnuInfo", "&Info", "F12", false, true, true},
      {"mnuhandbuch", "Hand&buch (PDF-Datei)", "", false, true, true},
      {"mnupasdr", "-", "", false, true, true},
      {"mnuForum", "Internet-&Forum", "", false, true, true},
      {"mnuhomepage", "Internet-Home&page", "Shift+F12", false, true, true},
      {"mnugtz", "-", "", false, true, true},
      {"mnubestellschein", "Update-Bestellung drucken für", "", false, false, true},
      {"mnuUpdate", "Update online bestellen für", "", false, false, true},
  };
  Hauptfenster h;
  // Looked up by name and includes submenu items, for instance mnuUmwid(0) and mnuFarben(3), as
  // well as the top-level menus, which the second loop has to leave out.
  auto alle = h.Menueeintraege();
  // Names that had a row, collected for the reverse check below.
  std::set<std::string> geprueft;
  for (const Eintrag& e : eintraege) {
    SCOPED_TRACE(e.name);
    // Fatal, because the next line looks the name up with at(), which throws for an unknown key.
    // The first missing item thus ends the test with its name in the trace.
    ASSERT_TRUE(alle.contains(e.name));
    const platform::MenuItem& m = *alle.at(e.name);
    EXPECT_EQ(m.caption, e.caption);
    EXPECT_EQ(m.shortcut, e.kuerzel);
    EXPECT_EQ(m.checked, e.gewaehlt);
    EXPECT_EQ(m.visible, e.sichtbar);
    EXPECT_EQ(m.enabled, e.aktiv);
    geprueft.insert(e.name);
  }
  // The seven menu titles aside, no item is left out of the table.
  for (const auto& [name, m] : alle) {
    // Compares pointers, not names: a top-level menu is recognised by being the same object as an
    // entry in the menu bar. The titles were already checked in the first test and have no row in
    // this table.
    if (std::find(h.lohn.menus().begin(), h.lohn.menus().end(), m) != h.lohn.menus().end()) continue;
    EXPECT_TRUE(geprueft.contains(name)) << name;
  }
}

// Two items with one shortcut would leave it open which of them a key press reaches. The shortcut
// tests below look items up by key and rely on this as well.
TEST(Menues, KeinKuerzelDoppelt) {
  Hauptfenster h;
  std::map<std::string, std::string> vergeben;
  for (const auto& [name, m] : h.Menueeintraege()) {
    // Items without a shortcut all share the empty text and would otherwise be reported as
    // duplicates of each other.
    if (m->shortcut.empty()) continue;
    // emplace leaves an existing entry alone and returns false in second. The map then still holds
    // the first owner, so the message names both items that claim the key.
    EXPECT_TRUE(vergeben.emplace(m->shortcut, name).second)
        << m->shortcut << ": " << name << ", " << vergeben[m->shortcut];
  }
}

// Goes the way from key to effect: find the item by its shortcut, click it, and compare everything
// the log has noted as one string. Side effects in addition to the expected one fail too.
TEST(Menues, JedesKuerzelErreichtSeineAktion) {
  struct Fall {
    const char* kuerzel;
    // Several effects are joined with "; ", and "an" or "aus" after an item's name stands for its
    // check mark going on or off. An empty text means that the click must have no recorded effect.
    // The rows with an empty text belong to items that are hidden in the design state, for example
    // F4 for mnuTool and F1 for mnuHilfe1.
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Ctrl+N", "Aufrufen(mnuDat_Click, 0)"},
      {"Ctrl+O", "Aufrufen(mnuDat_Click, 1)"},
      {"Ctrl+S", "Aufrufen(mnuDat_Click, 2)"},
      {"Ctrl+U", "Aufrufen(mnuDat_Click, 3)"},
      {"Ctrl+P", "Aufrufen(mnuDat_Click, 5)"},
      {"Ctrl+X", "Aufrufen(mnuDat_Click, 8)"},
      {"Ctrl+F1", "MsgBox(Starteinstellungen)"},  // no tarvexset beside the program here
      {"Ctrl+F4", "Aufrufen(Form8, 0)"},
      {"Ctrl+A", "Op_zeigen(-1, )"},
      {"Ctrl+V", "Op_zeigen(0, Sozialversicherungen)"},
      {"Ctrl+M", "Op_zeigen(1, Einmalzahlungen 2023)"},
      {"Ctrl+K", "Op_zeigen(2, Kirchensteuer)"},
      {"Ctrl+B", "Op_zeigen(3, Vermögenswirksame Leistungen)"},
      {"Ctrl+F", "InputBox(Monats-Frei/Hinzurechnungsbetrag)"},
      {"Ctrl+G", "Op_zeigen(4, Altersentlastung und Versorgungsbezüge)"},
      {"Ctrl+L", "Op_zeigen(5, geldwerter Vorteil usw.)"},
      {"Ctrl+I", "Op_zeigen(6, BAV, Weitere Be- und Abzüge, Kindergeld)"},
      {"Ctrl+D", "InputBox(Eingabe in Euro)"},
      {"Ctrl+F6", "InputBox(Brutto für Wunschnetto)"},
      {"Ctrl+E", "InputBox(Brutto aus Euro-Netto)"},
      {"Ctrl+C", "Aufrufen(Form4, 0)"},
      {"Ctrl+J", "InputBox(Brutto aus Personalkosten)"},
      {"Ctrl+F5", "InputBox(Nettoeinmalzahlung)"},
      {"Ctrl+F12", "mnuAnfSteu an"},
      {"Ctrl+W", "Aufrufen(paar, 0)"},
      {"Ctrl+T", "Aufrufen(TabSchau, 0)"},
      {"Shift+F8", "Aufrufen(mnuerhoh_Click, 0)"},
      {"Ctrl+Shift+F1", "Aufrufen(mnuvornach_Click, 0)"},
      {"Ctrl+F2", "Aufrufen(mnualterver_Click, 0)"},
      {"Ctrl+Shift+F2", "Aufrufen(Hochrech_nackig, 0)"},
      {"Ctrl+F3", "Aufrufen(mnuukasse_Click, 0)"},
      {"Ctrl+Shift+F9", "Aufrufen(mnuukasse_Click, 1)"},
      {"Ctrl+Shift+F11", "Aufrufen(mnuLebensAZ_Click, 0)"},
      {"Ctrl+Shift+F12", "Aufrufen(mnuLAZnetto_Click, 0)"},
      {"Ctrl+Shift+F7", "Aufrufen(Historiensicht, 0)"},
      {"Ctrl+R", "Start(kcalc)"},
      // F5, F6 and F7 put the allowances and contributions tables on the clipboard; their
      // texts are checked through the same keys against the golden texts (zwischenablage_test.cpp).
      {"F8",
       "Zwischenablage(Berechnungsmonat:\tJanuar 2023\r\nMonatseinkommen (Brutto):\t3.000,00  "
       "€\r\nAuszahlung:\t1.950,00  €)"},
      {"F9", "Zwischenablage(1.950,00  €)"},
      {"Shift+F9", "Zwischenablage(3.000,00  €)"},
      {"Ctrl+F9", "Zwischenablage(412,5)"},
      {"Ctrl+Shift+F3", "MsgBox(Fensterbild kopieren)"},  // no renderer to take the picture
      {"Ctrl+Shift+F4", "MsgBox(Grafik speichern)"},      // no renderer to take the picture
      {"Shift+F1", "MsgBox(Einfügen: Brutto)"},
      {"Shift+F2", "MsgBox(Einfügen: St.-Klasse)"},
      {"Shift+F3", "MsgBox(Einfügen: Kinder)"},
      {"Shift+F4", ""},  // hidden items cannot be chosen
      {"Shift+F5", ""},
      {"Shift+F6", ""},
      {"Ctrl+Z", "mnuStatus aus"},
      {"F2", "mnu0Toolbar aus"},
      {"Shift+Del", "mnuFenstergross an"},
      {"F4", ""},
      {"F3", "mnuvorder an"},
      {"Ctrl+Shift+F5", ""},
      {"Ctrl+Shift+F6", "mnuwechsel an"},
      {"Ctrl+F7", "MsgBox(Wichtiger Hinweis); mnuWarnung an"},  // answered OK, not Yes
      {"Shift+F7", "mnuagukk an"},
      {"Ctrl+F8", "mnuAbfrageZU aus"},
      {"Ctrl+F11", "mnuGKVWechsel an"},
      {"Shift+F11", ""},
      {"Ctrl+Shift+F8", ""},
      {"F1", ""},
      {"F11", "MsgBox(LIESMICH.TXT)"},
      {"F12", "ShowModal(Form2)"},
      {"Shift+F12", "MsgBox(Internet-Homepage)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kuerzel);
    // A new window for each key, so a toggle or a display change from one row cannot alter the
    // result of the next.
    Hauptfenster h;
    h.dienste.inputs.answers.push_back({"", true});  // every input box is cancelled
    // Known amounts for the clipboard rows. F9 is expected to copy the net caption just as it
    // stands, "1.950,00  €" with two spaces, and Shift+F9 the gross one.
    h.lohn.BruttoEinkommen.SetCaption("3.000,00  €");
    h.lohn.NettoE.SetCaption("1.950,00  €");
    // Unlike the captions this is a bare number, and Ctrl+F9 is expected to copy it as "412,5": a
    // decimal comma, no padding to two places and no currency sign.
    h.lohn.LStMonat = 412.5;
    platform::MenuItem* m = h.MitKuerzel(f.kuerzel);
    // Stops before the null pointer is used when no item has the shortcut.
    ASSERT_NE(m, nullptr);
    // Created after the preparation and before the click, so that the log covers what the click
    // changes and not the captions set above.
    const Protokoll p(h);
    m->Click();
    EXPECT_EQ(p.Gelesen(), f.erwartet);
  }
}

// With a file service registered, the click has to arrive there as mnuDat_Click(0). The shortcut
// table, which registers none, expects the same key to show up as Aufrufen(mnuDat_Click, 0)
// instead.
TEST(Menues, NeuMitStrgN) {
  // A new profile is the storage layer's file menu, entry 0.
  Hauptfenster h;
  // Shared ownership lets the test read the recorded calls after the recorder has been handed to
  // the window.
  const auto dateien = std::make_shared<Dateirecorder>();
  h.fenster.DateidienstAnmelden(dateien);
  h.MitKuerzel("Ctrl+N")->Click();
  EXPECT_EQ(dateien->calls, std::vector<std::string>{"mnuDat_Click(0)"});
}

// The counterpart to the shortcut table for items that can only be reached by name. For the
// indexed items the index must be passed on: mnuUmwid(2) has to arrive as argument 2.
TEST(Menues, EintraegeOhneKuerzel) {
  struct Fall {
    const char* name;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"mnuDat(6)", "Aufrufen(mnuDat_Click, 6)"},
      {"mnuStaffel", "Aufrufen(mnuStaffel_Click, 0)"},
      {"mnuUmwid(0)", "Aufrufen(mnuUmwid_Click, 0)"},
      {"mnuUmwid(1)", "Aufrufen(mnuUmwid_Click, 1)"},
      {"mnuUmwid(2)", "Aufrufen(mnuUmwid_Click, 2)"},
      {"mnuUmwid(3)", "Aufrufen(mnuUmwid_Click, 3)"},
      {"mnuTorte", "mnuBanknote aus; mnuTorte an"},
      {"mnuBanknote", ""},  // already chosen
      {"mnuuhr", "mnuuhr aus"},
      {"mnuVWLfrag", "mnuVWLfrag aus"},
      {"mnuFarben(3)", "mnuFarben(3) an"},
      {"mnuFAQ", "ShowModal(FAQForm)"},
      {"mnuhandbuch", "MsgBox(Handbuch (PDF-Datei))"},
      {"mnuForum", "MsgBox(Internet-Forum)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    const Protokoll p(h);
    // at() throws for a name that does not exist, so a renamed item shows up as a failure of this
    // row.
    h.Menueeintraege().at(f.name)->Click();
    EXPECT_EQ(p.Gelesen(), f.erwartet);
  }
}

// Both items are hidden in the design state and hidden items ignore a click, so they are made
// visible first. The two clicks end differently: the order form opens as a modal dialog, while the
// online order ends in a message.
TEST(Menues, VerborgeneBestellEintraegeOeffnenDenBestellschein) {
  Hauptfenster h;
  h.lohn.mnubestellschein.SetVisible(true);
  h.lohn.mnuUpdate.SetVisible(true);
  h.lohn.mnubestellschein.Click();
  h.lohn.mnuUpdate.Click();
  EXPECT_TRUE(h.neben.calls.empty());
  // Fatal because element 0 is read next. The count of one also shows that the second click opened
  // no form.
  ASSERT_EQ(h.dienste.forms.calls.size(), 1u);
  EXPECT_EQ(h.dienste.forms.calls[0].what, "ShowModal");
  EXPECT_EQ(h.dienste.forms.calls[0].form, "Form333");
  // The online order page: no address is set in the start settings here.
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].title, "Update online bestellen");
}

// The menu path must go ahead whatever the gross amount is: with 30000.01 entered, the comparison
// is still called, and it is the only call made.
TEST(Menues, VergleichNettoUeberDasMenueOhneBruttopruefung) {
  Hauptfenster h;
  h.rs.BruttoEingabe = 30000.01;
  // Starts at a value other than the expected 0, so the check below proves that the click resets
  // the mode.
  h.rs.VergleichModus = 2;
  h.lohn.mnugenion.Click();
  EXPECT_EQ(h.rs.VergleichModus, 0);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Aufrufen(Hochrech_nackig, 0)"}));
}

// A change made inside the dialog has to be visible as soon as the click returns, without another
// input by the user.
TEST(Menues, AbgabenUndVermoegenRechnetNachDemDialogNeu) {
  Hauptfenster h;
  // Stands in for the user: the hook runs when the options dialog would be shown and changes the
  // amount. The caption can only read 26,59 afterwards if the window recalculates after the dialog
  // and not before it.
  h.neben.beiOp = [&h] { h.rs.VWLBetrag = 26.59f; };
  h.lohn.mnuOptions.Click();
  EXPECT_EQ(h.lohn.VermLeistu.caption(), "26,59  €");
}

// Watches the button's click handler instead of the final effect, because a menu item that called
// the action directly would give the same result without ever moving the button.
TEST(Menues, EinstellungenDrueckenDenKnopf) {
  // The item presses the button; the button runs the action and springs back.
  struct Fall {
    const char* name;
    // Number of the toolbar button, as taken by h.lohn.Button.
    int16_t knopf;
  };
  const Fall faelle[] = {{"mnuVers", 3},   {"mnuMehr", 4},   {"mnuKirche", 5},  {"mnuVermoegen", 6},
                         {"mnualter", 13}, {"mnusonst", 20}, {"mnusonst2", 19}, {"mnuTabelle", 21}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    std::vector<bool> werte;
    // A reference, since the handler has to be replaced on the window's own button and not on a
    // copy.
    auto& knopf = h.lohn.Button(f.knopf);
    // Has to be a copy: the next statement overwrites onClick, and a reference would make the
    // wrapper call itself without end.
    const auto vorher = knopf.onClick;
    knopf.onClick = [&](bool wert) {
      // Noted before the old handler runs. If that handler releases the button itself, the nested
      // call adds its false after this true, and the order stays press, then release.
      werte.push_back(wert);
      vorher(wert);
    };
    h.Menueeintraege().at(f.name)->Click();
    // Exactly one press and one release. A missing false would mean that the button stays down,
    // and a second true that the action ran twice.
    EXPECT_EQ(werte, (std::vector<bool>{true, false}));
    EXPECT_FALSE(knopf.value());
  }
}

// Two clicks per switch: the first must flip the check mark and write the key, the second must
// restore both. The first value depends on the design state. mnuVWLfrag starts checked, so its
// first click writes 0 and its second -1, while mnuwechsel starts unchecked and goes the other way
// round.
TEST(Menues, SchalterSchreibenIhrenSchluessel) {
  struct Fall {
    const char* name;
    const char* abschnitt;
    const char* schluessel;
    // Compared as text, because that is how h.Ini returns it. On is stored as -1, except for
    // mnuagukk, which uses 1.
    const char* ersterKlick;   // key after one click (from the design state)
    const char* zweiterKlick;  // and after a second one
  };
  const Fall faelle[] = {
      {"mnuwechsel", "Warnungen", "Wechsel", "-1", "0"}, {"mnuagukk", "Warnungen", "AG", "1", "0"},
      {"mnuVWLfrag", "VorNach", "VWLweg", "0", "-1"},    {"mnuAbfrageZU", "VorNach", "Zuschuss", "0", "-1"},
      {"mnuGKVWechsel", "VorNach", "GKV", "-1", "0"},    {"mnuuhr", "Starteinstellungen", "Freibetr", "0", "-1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    platform::MenuItem& m = *h.Menueeintraege().at(f.name);
    // Read before the first click, so the row works for switches that start checked and for those
    // that start unchecked.
    const bool vorher = m.checked;
    m.Click();
    EXPECT_EQ(h.Ini(f.abschnitt, f.schluessel), f.ersterKlick);
    EXPECT_EQ(m.checked, !vorher);
    m.Click();
    EXPECT_EQ(h.Ini(f.abschnitt, f.schluessel), f.zweiterKlick);
    EXPECT_EQ(m.checked, vorher);
  }
}

// The same switches seen from the program's variables instead of the settings file. Both have to
// agree, including the odd case of mnuagukk, where on is 1 and not -1.
TEST(Menues, SchalterSetzenIhreVariable) {
  Hauptfenster h;
  h.lohn.mnuwechsel.Click();
  EXPECT_EQ(h.lohn.WechselAnpassen, -1);
  h.lohn.mnuagukk.Click();
  EXPECT_EQ(h.rs.AGEffektAus, 1);
  h.lohn.mnuVWLfrag.Click();
  EXPECT_EQ(h.rs.VorNachVWLweg, 0);
  h.lohn.mnuAbfrageZU.Click();
  EXPECT_EQ(h.rs.VorNachZuschuss, 0);
  h.lohn.mnuGKVWechsel.Click();
  EXPECT_EQ(h.rs.VorNachGKV, -1);
  // The hidden items work when shown.
  h.lohn.mnuFolgejahr.SetVisible(true);
  h.lohn.mnuFolgejahr.Click();
  EXPECT_EQ(h.rs.VorNachFolgejahr, -1);
  EXPECT_EQ(h.Ini("VorNach", "Folgejahr"), "-1");
}

// The check mark means that the comparison is hidden, so removing it brings the button and the
// menu items back. One window goes through both directions, first to shown, then to hidden.
TEST(Menues, LAZVergleichAusblenden) {
  Hauptfenster h;
  // Neither 0 nor 1, so both checks of this variable can only pass if the clicks really write it.
  h.rs.LAZVergleichAus = 9;
  // The item is unchecked and hidden by design. It is set to checked so that the first click
  // switches it off, and made visible because a hidden item would ignore the click.
  h.lohn.mnuLAZweg.SetChecked(true);
  h.lohn.mnuLAZweg.SetVisible(true);
  h.lohn.mnuLAZweg.Click();  // shown again
  EXPECT_EQ(h.rs.LAZVergleichAus, 0);
  EXPECT_EQ(h.Ini("Warnungen", "LAZ"), "0");
  EXPECT_TRUE(h.lohn.Button(25).visible);
  EXPECT_TRUE(h.lohn.mnuLebensAZ.visible);
  h.lohn.mnuLAZweg.Click();  // hidden
  EXPECT_EQ(h.rs.LAZVergleichAus, 1);
  EXPECT_EQ(h.Ini("Warnungen", "LAZ"), "1");
  EXPECT_FALSE(h.lohn.Button(25).visible);
  EXPECT_FALSE(h.lohn.mnuLAZnetto.visible);
  // The layout is tied to this switch too: with button 25 hidden, button 15 has to stand at this
  // left edge.
  EXPECT_EQ(h.lohn.Button(15).left, 5655);
}

// The question asks whether warnings shall be shown, while the check mark means "without
// warnings". Yes therefore clears the mark and No sets it, so the item does not simply toggle on
// each click.
TEST(Menues, OhneWarnungenFragtUndSchreibtNurBeiAenderung) {
  struct Schritt {
    int16_t antwort;
    bool gewaehlt;
    int16_t warnungenAus;
    // "<fehlt>" is what h.Ini returns for a key that is not there, which differs from a key with
    // empty text.
    const char* schluessel;
  };
  // Yes while warnings are shown writes nothing; No then writes -1; No again nothing; Yes 0.
  const Schritt schritte[] = {{platform::msg::kYes, false, 0, "<fehlt>"},
                              {platform::msg::kNo, true, -1, "-1"},
                              {platform::msg::kNo, true, -1, "-1"},
                              {platform::msg::kYes, false, 0, "0"}};
  // Created outside the loop because each step starts from the state the previous one left. The
  // first Yes meets warnings that are already on, so the key must still be absent; the last Yes
  // follows a No and has to write 0.
  Hauptfenster h;
  for (const Schritt& s : schritte) {
    h.dienste.messages.answers.push_back(s.antwort);
    h.lohn.mnuWarnung.Click();
    EXPECT_EQ(h.lohn.mnuWarnung.checked, s.gewaehlt);
    EXPECT_EQ(h.rs.WarnungenAus, s.warnungenAus);
    EXPECT_EQ(h.Ini("Warnungen", "Warnen"), s.schluessel);
  }
  const auto& frage = h.dienste.messages.shown.at(0);
  EXPECT_EQ(frage.title, "Wichtiger Hinweis");
  // The buttons and the icon are separate values added together, so both are checked at once.
  EXPECT_EQ(frage.style, platform::msg::kYesNo + platform::msg::kInformation);
  EXPECT_EQ(frage.prompt,
            "Sie können bestimmte störende Warnhinweise des Programms\n(z. B. beim Programmstart) jetzt für immer "
            "abschalten.\nSie lassen sich hier aber später wieder einschalten!\n\nDadurch werden Sie aber auch "
            "nicht mehr auf mögliche\nFehler hingewiesen!\n\nSollen die Warnhinweise angezeigt werden?");
}

// Forgetting the files has three parts: the menu entries go, the list in memory is emptied, and
// the stored names are cleared. If the stored names were left, they could still be read from the
// settings later.
TEST(Menues, GemerkteDateienVergessen) {
  Hauptfenster h;
  // Slots 1 to 5 hold the files, and slot 0 is not checked. Two files are remembered here, which
  // fits the three entries made visible below: the separator mnuDat(11) and one entry for each
  // file.
  h.lohn.LetzteDateien = {"", "/profile/a.ein", "/profile/b.ein", "", "", ""};
  h.lohn.mnuDat(11).SetVisible(true);
  h.lohn.mnuDat(12).SetVisible(true);
  h.lohn.mnuDat(13).SetVisible(true);
  h.lohn.mnumerk.Click();
  for (int i = 11; i <= 16; ++i) EXPECT_FALSE(h.lohn.mnuDat(i).visible) << i;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(h.lohn.LetzteDateien[static_cast<size_t>(i)], "") << i;
    // The keys are expected to exist with empty text. A key that had been removed would read
    // "<fehlt>" and fail.
    EXPECT_EQ(h.Ini("Dateien", std::to_string(i)), "") << i;
  }
}

// Walks one window through extended display, banknote, pie chart, banknote and back. The order
// matters because each click toggles or replaces what the one before it has set.
TEST(Menues, AnzeigeArtWechselt) {
  Hauptfenster h;
  // The extended display off: the cover with the banknote shows, and the choice is free.
  h.lohn.mnuuhr.Click();
  EXPECT_TRUE(h.lohn.Abdeckung.visible);
  EXPECT_TRUE(h.lohn.mnuTorte.enabled);
  EXPECT_EQ(h.Ini("Starteinstellungen", "Freibetr"), "0");
  h.lohn.mnuTorte.Click();
  EXPECT_TRUE(h.lohn.RMChartX1.visible);
  EXPECT_TRUE(h.lohn.Check1.visible);
  // Copying the chart is only offered while the chart is shown, so the two items are enabled and
  // disabled together with it.
  EXPECT_TRUE(h.lohn.mnuTortKop(0).enabled);
  EXPECT_TRUE(h.lohn.mnuTortKop(1).enabled);
  EXPECT_EQ(h.Ini("Starteinstellungen", "Torte"), "-1");
  h.lohn.mnuBanknote.Click();
  EXPECT_FALSE(h.lohn.RMChartX1.visible);
  EXPECT_FALSE(h.lohn.Check1.visible);
  EXPECT_FALSE(h.lohn.mnuTortKop(0).enabled);
  // The two choices exclude each other: choosing one has to remove the check mark from the other.
  EXPECT_TRUE(h.lohn.mnuBanknote.checked);
  EXPECT_FALSE(h.lohn.mnuTorte.checked);
  EXPECT_EQ(h.Ini("Starteinstellungen", "Torte"), "0");
  // Back to the extended display: the cover goes, the two choices wait.
  h.lohn.mnuuhr.Click();
  EXPECT_FALSE(h.lohn.Abdeckung.visible);
  EXPECT_FALSE(h.lohn.mnuTorte.enabled);
  EXPECT_FALSE(h.lohn.mnuBanknote.enabled);
}

// The colour items behave like radio buttons. The loop looks at all six, so a mark left on an
// earlier choice is found as well as a missing mark on number 3.
TEST(Menues, FarbschemaWaehlen) {
  Hauptfenster h;
  h.lohn.mnuFarben(3).Click();
  EXPECT_EQ(h.rs.FarbAuswahl, 3);
  EXPECT_EQ(h.lohn.Warnfarbe(), 0x000040C0u);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(h.lohn.mnuFarben(i).checked, i == 3) << i;
  EXPECT_EQ(h.Ini("Farben", "Auswahl"), "3");
}

// A hidden bar gives its height to both the work area and the comment box. Without the status line
// that is 5835 + 405 = 6240 and 705 + 405 = 1110. Without both bars it is 5835 + 405 + 390 = 6630
// and 705 + 795 = 1500. Only the toolbar moves the top edge, from 390 to 0, since the status line
// does not lie above the work area.
TEST(Menues, ErlaeuterungszeileUndSymbolleisteGebenIhreHoeheAb) {
  struct Fall {
    const char* name;
    bool status, symbolleiste;
    int bild1, kommentar, bild1Oben;
  };
  // Heights of the work area and the comment by the bars shown (the toolbar is 390 high,
  // the status line 405).
  const Fall faelle[] = {
      {"both", true, true, 5835, 705, 390},
      {"no status line", false, true, 6240, 1110, 390},
      {"no toolbar", true, false, 6225, 1095, 0},
      {"neither", false, false, 6630, 1500, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    // Both bars are shown by design, so one click is enough to hide a bar, and no click leaves it
    // visible.
    if (!f.status) h.lohn.mnuStatus.Click();
    if (!f.symbolleiste) h.lohn.mnu0Toolbar.Click();
    EXPECT_EQ(h.lohn.lblStatus.visible, f.status);
    EXPECT_EQ(h.lohn.picToolbar.visible, f.symbolleiste);
    EXPECT_EQ(h.lohn.Linie1.visible, f.symbolleiste);
    EXPECT_EQ(h.lohn.Bild1.height, f.bild1);
    EXPECT_EQ(h.lohn.Kommentar.height, f.kommentar);
    EXPECT_EQ(h.lohn.Bild1.top, f.bild1Oben);
  }
  // Both toggles are their own inverse; the double clicks do the same.
  Hauptfenster h;
  // A double click on a bar hides that bar. To bring it back the menu is used, and the heights
  // must return to exactly the starting values, so no rounding or drift may build up.
  h.lohn.lblStatus.DblClick();
  h.lohn.picToolbar.DblClick();
  EXPECT_EQ(h.lohn.Bild1.height, 6630);
  h.lohn.mnuStatus.Click();
  h.lohn.mnu0Toolbar.Click();
  EXPECT_EQ(h.lohn.Bild1.height, 5835);
  EXPECT_EQ(h.lohn.Kommentar.height, 705);
}

TEST(Menues, FensterVergroessernUndZurueck) {
  Hauptfenster h;
  h.rs.Starthoehe = static_cast<int16_t>(h.lohn.height);
  // Remembered to prove that the way back restores the exact height and does not leave a rounding
  // difference.
  const int hoehe = h.lohn.height;
  h.lohn.mnuFenstergross.Click();
  EXPECT_TRUE(h.lohn.mnuFenstergross.checked);
  EXPECT_EQ(h.Ini("Programm", "gross"), "0");  // the state before the click
  EXPECT_EQ(h.rs.GrossMerk, 0);
  // Inner area 1.5 times 9570 x 6630; the frame keeps its size.
  EXPECT_EQ(h.lohn.scaleWidth, 14355);
  EXPECT_EQ(h.lohn.scaleHeight, 9945);
  EXPECT_EQ(h.lohn.width, 9660 + 4785);
  EXPECT_EQ(h.lohn.NettoE.left, 10935);  // 7290 x 1.5, in the scaled work area
  // Centred on the 1920 x 1080 pixel screen (28800 x 16200 twips): (28800 - 14445) / 2 is
  // 7177.5, a half twip going to the even neighbour.
  EXPECT_EQ(h.lohn.left, 7178);
  h.lohn.mnuFenstergross.Click();
  EXPECT_FALSE(h.lohn.mnuFenstergross.checked);
  // Again the state before the click: the window was enlarged, which is stored as -1. A stored 0
  // therefore goes with an enlarged window and -1 with one of normal size.
  EXPECT_EQ(h.Ini("Programm", "gross"), "-1");
  EXPECT_EQ(h.lohn.width, 9660);
  EXPECT_EQ(h.lohn.height, hoehe);
  EXPECT_EQ(h.lohn.NettoE.left, 7290);
}

TEST(Menues, VergroesserungPasstNichtAufDenBildschirm) {
  Hauptfenster h;
  // 7320 twips high: 1.5 times that is 10980, more than a screen of 700 pixels (10500).
  h.dienste.screen.info.heightTwips = 700 * 15;
  const int breite = h.lohn.width;
  h.lohn.mnuFenstergross.Click();
  // A refused enlargement must leave no check mark, otherwise the next click would try to shrink a
  // window that was never enlarged.
  EXPECT_FALSE(h.lohn.mnuFenstergross.checked);
  EXPECT_EQ(h.lohn.width, breite);
  // Kept as not enlarged, so the next start does not try again on this screen.
  EXPECT_EQ(h.Ini("Programm", "gross"), "-1");
  EXPECT_EQ(h.rs.GrossMerk, -1);
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt,
            "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
            "und wird nicht ausgeführt!");
  EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kOkOnly);
}

// The variable and the real window state are checked side by side, because the one could change
// without the other.
TEST(Menues, ImmerImVordergrund) {
  Hauptfenster h;
  h.lohn.mnuvorder.Click();
  EXPECT_EQ(h.rs.ImmerVordergrund, -1);
  EXPECT_TRUE(h.lohn.topMost());
  h.lohn.mnuvorder.Click();
  EXPECT_EQ(h.rs.ImmerVordergrund, 0);
  EXPECT_FALSE(h.lohn.topMost());
}

// The menu item and a double click on the frame switch the same state. It is turned on by one and
// off by the other, and the frame's caption, the check mark and the variable have to follow in
// both cases.
TEST(Menues, AnfangssteuersatzUndDoppelklickAufDenKlassenrahmen) {
  Hauptfenster h;
  h.lohn.mnuAnfSteu.Click();
  EXPECT_EQ(h.rs.AnfSteuAktiv, -1);
  EXPECT_TRUE(h.lohn.mnuAnfSteu.checked);
  EXPECT_TRUE(h.lohn.Anfangsfeld.visible);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.caption, "Steuersatz");
  h.lohn.Steuerklassenwahl.DblClick();
  EXPECT_EQ(h.rs.AnfSteuAktiv, 0);
  EXPECT_FALSE(h.lohn.mnuAnfSteu.checked);
  EXPECT_EQ(h.lohn.Steuerklassenwahl.caption, "Steuerklasse");
}

TEST(Menues, TaschenrechnerNurWennEinerDaIst) {
  Hauptfenster h;
  // The fixture comes with a calculator, as the Ctrl+R row above expects kcalc to start, so the
  // list has to be emptied for this case.
  h.dienste.shell.installed.clear();
  h.lohn.mnuRechner.Click();  // none installed: nothing, and no message
  EXPECT_TRUE(h.dienste.shell.started.empty());
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  h.dienste.shell.installed = {"galculator", "gnome-calculator"};
  h.lohn.mnuRechner.Click();
  ASSERT_EQ(h.dienste.shell.started.size(), 1u);
  // One program is started, not one for each that is installed. gnome-calculator is preferred here
  // although galculator is named first.
  EXPECT_EQ(h.dienste.shell.started[0].program, "gnome-calculator");
}

// Switching the currency sign has to rewrite amounts that are already on display, not just those
// entered later. The spacing changes as well: two spaces stand before the euro sign, but EUR
// follows the number directly.
TEST(Menues, EuroAlsTextStattZeichen) {
  Hauptfenster h;
  // Set directly in the shared state, so the caption checked below has to be produced by the
  // program from this value.
  h.rs.VWLBetrag = 40;
  h.lohn.GeldEingabe.SetValue(1500);  // the gross panel shows 1.500,00
  // Hidden in the design state, and a hidden item would ignore the clicks.
  h.lohn.mnueuzeich.SetVisible(true);
  h.lohn.mnueuzeich.Click();
  EXPECT_EQ(h.rs.EuroAlsText, -1);
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "EUR");
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "1.500,00EUR");
  EXPECT_EQ(h.lohn.VermLeistu.caption(), "40,00EUR");
  EXPECT_EQ(h.Ini("Warnungen", "Zeichen"), "-1");
  h.lohn.mnueuzeich.Click();
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "€");
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "1.500,00  €");
  EXPECT_EQ(h.Ini("Warnungen", "Zeichen"), "0");
}

}  // namespace
}  // namespace tarvex::mainwindow
