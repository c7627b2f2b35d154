// Menu commands that reach outside the program: the readme and the manual from the program
// folder, the web pages set in the start settings, and the settings editor tarvexset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ini/private_profile.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using support::TempFolder;
using testing::Hauptfenster;

using Befehl = void (Lohn::*)();

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so it is on disk before a command looks for it. A failed write is not reported here; the
// case would then fail as if the file were missing.
void Anlegen(const std::filesystem::path& datei) { std::ofstream(datei) << "Inhalt\r\n"; }

// Each row fills a fresh folder, runs one command through its member pointer and compares what
// reached the shell and the message box. The rows pin that a name matches whatever its case and is
// opened in the spelling found on disk ("liesmich.txt", not "LIESMICH.TXT"), and that it must
// match whole: "TARVEX.PDF.alt" does not pass for the manual.
TEST(Menuebefehle, BegleitdateienAusDemProgrammordner) {
  struct Fall {
    const char* name;
    Befehl befehl;
    std::vector<std::string> dateien;  // in the program folder
    // When true, the window gets an empty folder name, although the temporary folder still exists.
    bool ordnerLeer;                   // no program folder known
    bool oeffnenGelingt;
    // Also filled when opening fails, because the fake shell records the attempt: the row without
    // a viewer expects both "TARVEX.PDF" here and a message.
    const char* geoeffnet;  // file name opened, "" for none
    // Only the start is given because the temporary folder's path differs from run to run. The
    // missing-file rows stop after „/, which still proves that an absolute path is named.
    const char* meldung;    // start of the message, "" for none
    const char* titel;
  };
  const Fall faelle[] = {
      {"Liesmich wie ausgeliefert",
       &Lohn::mnuLiesMich_Click,
       {"LIESMICH.TXT", "TARVEX.PDF"},
       false,
       true,
       "LIESMICH.TXT",
       "",
       ""},
      {"Liesmich klein geschrieben", &Lohn::mnuLiesMich_Click, {"liesmich.txt"}, false, true, "liesmich.txt", "", ""},
      {"Handbuch gemischt geschrieben", &Lohn::mnuhandbuch_Click, {"Tarvex.pdf"}, false, true, "Tarvex.pdf", "", ""},
      {"Liesmich fehlt",
       &Lohn::mnuLiesMich_Click,
       {"TARVEX.PDF"},
       false,
       true,
       "",
       "Die Datei konnte nicht geöffnet werden:\n„/",
       "LIESMICH.TXT"},
      {"Handbuch fehlt",
       &Lohn::mnuhandbuch_Click,
       {"LIESMICH.TXT", "TARVEX.PDF.alt"},
       false,
       true,
       "",
       "Die Datei konnte nicht geöffnet werden:\n„/",
       "Handbuch (PDF-Datei)"},
      {"Programmordner unbekannt",
       &Lohn::mnuLiesMich_Click,
       {},
       true,
       true,
       "",
       "Die Datei konnte nicht geöffnet werden:\n„LIESMICH.TXT“\nDie Datei oder ein Ordner des Pfades fehlt.",
       "LIESMICH.TXT"},
      {"kein Programm zum Anzeigen",
       &Lohn::mnuhandbuch_Click,
       {"TARVEX.PDF"},
       false,
       false,
       "TARVEX.PDF",
       "Die Datei TARVEX.PDF konnte nicht geöffnet werden, weil kein Programm zum Anzeigen dieser Datei "
       "eingerichtet ist.",
       "Handbuch (PDF-Datei)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A new window for each row starts with empty records, so the counts of 1 below belong to this
    // row alone.
    Hauptfenster h;
    TempFolder programm;
    for (const std::string& d : f.dateien) Anlegen(programm.path() / d);
    h.lohn.Programmordner = f.ordnerLeer ? "" : programm.path().string();
    h.dienste.shell.succeeds = f.oeffnenGelingt;
    (h.lohn.*f.befehl)();
    if (*f.geoeffnet != '\0') {
      // ASSERT rather than EXPECT, since the next line indexes element 0. A failure leaves the
      // whole test, so later rows do not run.
      ASSERT_EQ(h.dienste.shell.opened.size(), 1u);
      EXPECT_EQ(h.dienste.shell.opened[0], (programm.path() / f.geoeffnet).string());
    } else {
      EXPECT_TRUE(h.dienste.shell.opened.empty());
    }
    if (*f.meldung != '\0') {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      // rfind with position 0 can match only at the very start, so this is a prefix test; a match
      // further along in the text gives npos and fails.
      EXPECT_EQ(h.dienste.messages.shown[0].prompt.rfind(f.meldung, 0), 0u) << h.dienste.messages.shown[0].prompt;
      EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
      EXPECT_EQ(h.dienste.messages.shown[0].title, f.titel);
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
    EXPECT_TRUE(h.dienste.shell.started.empty());
  }
}

// A fixed folder lets the whole text be compared, which the table above cannot do. It relies on
// there being no readme in /opt/tarvex on the machine running the test.
TEST(Menuebefehle, MeldungNenntDenProgrammordner) {
  Hauptfenster h;
  h.lohn.Programmordner = "/opt/tarvex";
  h.lohn.mnuLiesMich_Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  // The common form of a failed file operation names the whole path.
  EXPECT_EQ(h.dienste.messages.shown[0].prompt,
            "Die Datei konnte nicht geöffnet werden:\n„/opt/tarvex/LIESMICH.TXT“\nDie Datei oder ein Ordner des Pfades "
            "fehlt.");
}

// A folder whose name matches apart from case must be passed over: nothing goes to the shell and
// the user gets one message.
TEST(Menuebefehle, EinOrdnerMitDemNamenIstKeineDatei) {
  Hauptfenster h;
  TempFolder programm;
  std::filesystem::create_directory(programm.path() / "liesmich.txt");
  h.lohn.Programmordner = programm.path().string();
  h.lohn.mnuLiesMich_Click();
  EXPECT_TRUE(h.dienste.shell.opened.empty());
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
}

// The address is written to the settings file after the window has been built, so a command passes
// only if it picks the value up later than construction.
TEST(Menuebefehle, InternetseitenAusDenStarteinstellungen) {
  struct Fall {
    const char* name;
    Befehl befehl;
    // May differ from the key the command reads: the row that writes Homepage and clicks Forum
    // proves that one address does not stand in for another.
    const char* schluessel;  // key of [Verweise] written, "" for none
    const char* adresse;
    bool oeffnenGelingt;
    const char* meldung;  // "" for none
    const char* titel;
  };
  const Fall faelle[] = {
      {"Homepage", &Lohn::mnuhomepage_Click, "Homepage", "https://tarvex.example/", true, "", ""},
      {"Forum", &Lohn::mnuForum_Click, "Forum", "https://tarvex.example/forum", true, "", ""},
      {"Bestellung", &Lohn::mnuUpdate_Click, "Bestellung", "https://tarvex.example/bestellen", true, "", ""},
      {"Homepage nicht eingestellt", &Lohn::mnuhomepage_Click, "", "", true,
       "Für „Internet-Homepage“ ist keine Internetadresse eingestellt.\n\nSie wird in den Starteinstellungen "
       "(tarvex.ini) im Abschnitt [Verweise] unter dem Schlüssel Homepage eingetragen.",
       "Internet-Homepage"},
      {"nur eine andere Adresse eingestellt", &Lohn::mnuForum_Click, "Homepage", "https://tarvex.example/", true,
       "Für „Internet-Forum“ ist keine Internetadresse eingestellt.\n\nSie wird in den Starteinstellungen "
       "(tarvex.ini) im Abschnitt [Verweise] unter dem Schlüssel Forum eingetragen.",
       "Internet-Forum"},
      {"Bestellung nicht eingestellt", &Lohn::mnuUpdate_Click, "", "", true,
       "Für „Update online bestellen“ ist keine Internetadresse eingestellt.\n\nSie wird in den Starteinstellungen "
       "(tarvex.ini) im Abschnitt [Verweise] unter dem Schlüssel Bestellung eingetragen.",
       "Update online bestellen"},
      {"kein Webbrowser", &Lohn::mnuForum_Click, "Forum", "https://tarvex.example/forum", false,
       "Die Internetseite https://tarvex.example/forum konnte nicht geöffnet werden, weil kein Webbrowser "
       "eingerichtet ist.",
       "Internet-Forum"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    if (*f.schluessel != '\0') {
      ASSERT_TRUE(platform::WritePrivateProfileString("Verweise", f.schluessel, f.adresse, h.rs.IniPfad));
    }
    h.dienste.shell.succeeds = f.oeffnenGelingt;
    (h.lohn.*f.befehl)();
    // The address reaches the shell when all goes well (no message) and also when opening fails.
    // "kein Webbrowser" has a message but oeffnenGelingt false, giving true; an unset address has
    // a message and oeffnenGelingt true, giving false. Rows without an address must therefore keep
    // oeffnenGelingt true.
    const bool geoeffnet = *f.meldung == '\0' || !f.oeffnenGelingt;
    if (geoeffnet) {
      EXPECT_EQ(h.dienste.shell.opened, (std::vector<std::string>{f.adresse}));
    } else {
      EXPECT_TRUE(h.dienste.shell.opened.empty());
    }
    if (*f.meldung != '\0') {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.meldung);
      EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
      EXPECT_EQ(h.dienste.messages.shown[0].title, f.titel);
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
  }
}

// No files are created here: whether the editor exists is decided by the fake shell's installed
// set, so the folder can be a plain string.
TEST(Menuebefehle, EinstellungsprogrammNebenDemProgramm) {
  struct Fall {
    const char* name;
    const char* ordner;
    // Must stay false for an empty folder, because the expected program path below is fixed to
    // /opt/tarvex.
    bool vorhanden;
    bool startGelingt;
    const char* meldung;  // "" for none
  };
  const Fall faelle[] = {
      {"gestartet", "/opt/tarvex", true, true, ""},
      {"nicht gebaut", "/opt/tarvex", false, true,
       "Das Einstellungsprogramm tarvexset wurde im Programmordner nicht gefunden.\n\nProgrammordner: /opt/tarvex"},
      {"Programmordner unbekannt", "", false, true,
       "Das Einstellungsprogramm tarvexset wurde im Programmordner nicht gefunden."},
      {"Start misslingt", "/opt/tarvex", true, false,
       "Das Einstellungsprogramm tarvexset konnte nicht gestartet werden."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.Programmordner = f.ordner;
    // Another tarvexset found on the search path is not the one beside this program.
    h.dienste.shell.installed = {"tarvexset"};
    if (f.vorhanden) h.dienste.shell.installed.insert(std::string(f.ordner) + "/tarvexset");
    h.dienste.shell.succeeds = f.startGelingt;
    h.lohn.mnuini.Click();
    // Started as the editor of this program's start-settings file, never as a plain program.
    EXPECT_TRUE(h.dienste.shell.started.empty());
    // A start that fails is recorded too, so "Start misslingt" expects one entry here as well as
    // its message.
    if (f.vorhanden) {
      ASSERT_EQ(h.dienste.shell.editorsStarted.size(), 1u);
      EXPECT_EQ(h.dienste.shell.editorsStarted[0].program, "/opt/tarvex/tarvexset");
      EXPECT_EQ(h.dienste.shell.editorsStarted[0].file, h.rs.IniPfad);
    } else {
      EXPECT_TRUE(h.dienste.shell.editorsStarted.empty());
    }
    if (*f.meldung != '\0') {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, f.meldung);
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Starteinstellungen");
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
    }
  }
}

// Ctrl+F1 while an editor of the file runs, whoever started it, brings that one to the
// front; a second editor on the same file is started only when the first has ended, or when
// it does not answer yet (the new one then hands over to it and ends).
TEST(Menuebefehle, EinstellungsprogrammZweimalGibtEinenEditorVorn) {
  // Two clicks are made per row, and each either starts an editor or brings one forward, so starts
  // and nachVorne add up to 2.
  struct Fall {
    const char* name;
    bool vonAussenGestartet;
    bool ersterLaeuftNoch;
    bool ersterAntwortet;
    size_t starts;
    size_t nachVorne;
  };
  const Fall faelle[] = {
      {"laeuft noch", false, true, true, 1, 1},
      {"beendet", false, false, true, 2, 0},
      {"antwortet noch nicht", false, true, false, 2, 0},
      {"von aussen gestartet", true, true, true, 0, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.lohn.Programmordner = "/opt/tarvex";
    h.dienste.shell.installed.insert("/opt/tarvex/tarvexset");
    // Matters only once an editor is running: in "antwortet noch nicht" the first click starts one
    // regardless, and the second finds it silent and starts another.
    h.dienste.shell.editorAnswers = f.ersterAntwortet;
    // Running editors are keyed by the settings file, not by the program. Only this row enters the
    // file by hand; in the others the first click's start must make it count as running.
    if (f.vonAussenGestartet) h.dienste.shell.editorsRunning.insert(h.rs.IniPfad);
    h.lohn.mnuini.Click();
    // Has to stand between the clicks: emptying the set plays the first editor's end, so the
    // second click starts anew.
    if (!f.ersterLaeuftNoch) h.dienste.shell.editorsRunning.clear();
    h.lohn.mnuini.Click();
    EXPECT_EQ(h.dienste.shell.editorsStarted.size(), f.starts);
    EXPECT_EQ(h.dienste.shell.broughtToFront.size(), f.nachVorne);
    // Passes without checking anything when the list is empty; the count above covers that case.
    for (const std::string& datei : h.dienste.shell.broughtToFront) EXPECT_EQ(datei, h.rs.IniPfad);
    EXPECT_TRUE(h.dienste.shell.started.empty());
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
