// The stacking of Tarvex's windows as a window manager decides it: Xvfb with openbox and with
// metacity (whose focus-stealing prevention is GNOME's), the programs as built, keys sent to
// the window that has the keyboard focus, the order read from the root window's
// _NET_CLIENT_LIST_STACKING. With "immer im Vordergrund" on, the file dialog of the export
// comes up above every window of the program, and the program lives; Strg+F1 brings the
// settings editor, whoever started it, above every window of the program and active, with a
// box ready for typing; every window the main window opens modally is transient for it on X.

// GoogleTest before the X headers, whose macros (None, Bool) its names do not bear.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/stapel/kanal.hpp"
#include "tests/stapel/kind.hpp"
#include "tests/stapel/x_sitzung.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::stapel {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The processes running `programm` on `anzeige`: their command line starts with the program's
// path, their environment holds the display.
std::vector<long> Prozesse(const std::string& programm, const std::string& anzeige) {
  std::vector<long> gefunden;
  DIR* proc = ::opendir("/proc");
  if (!proc) return gefunden;
  while (const dirent* eintrag = ::readdir(proc)) {
    const std::string name = eintrag->d_name;
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process that ends while it is read is no longer one of them.
    const auto lesen = [&name](const char* datei) {
      try {
        std::ifstream ein("/proc/" + name + "/" + datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
      } catch (const std::exception&) {
        return std::string();
      }
    };
    const std::string aufruf = lesen("cmdline");
    if (aufruf.substr(0, aufruf.find('\0')) != programm) continue;
    const std::string umgebung = '\0' + lesen("environ");
    if (umgebung.find(std::string("\0DISPLAY=", 9) + anzeige + '\0') == std::string::npos) continue;
    gefunden.push_back(std::stol(name));
  }
  ::closedir(proc);
  return gefunden;
}

// The window managers every case runs under.
const std::vector<std::string> kFensterverwaltungen = {"openbox", "metacity"};

// The cases {window manager, first switch, second switch} of a parameterised suite: every
// window manager with each setting of both switches.
template <typename Fall>
std::vector<Fall> JedeFensterverwaltungMitZweiSchaltern() {
  std::vector<Fall> faelle;
  for (const std::string& verwaltung : kFensterverwaltungen) {
    for (const bool erster : {false, true}) {
      for (const bool zweiter : {false, true}) faelle.push_back({verwaltung, erster, zweiter});
    }
  }
  return faelle;
}

// A case's display with its window manager, Tarvex started on it and its main window active.
class StapelBasis : public ::testing::Test {
 protected:
  virtual std::string Fensterverwaltung() const = 0;
  // The user's runtime folder for the programs.
  virtual std::filesystem::path Laufzeit() const { return ordner / "laufzeit"; }

  void SetUp() override {
    ::mkdir(Laufzeit().c_str(), 0700);
    std::filesystem::create_directories(ordner / "heim");
    try {
      x = std::make_unique<XSitzung>(ordner / "heim", Fensterverwaltung());
    } catch (const std::exception& fehler) {
      FAIL() << fehler.what();
    }
    umgebung =
        Umgebung({"DISPLAY=" + x->Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + (ordner / "heim").string(),
                  "XDG_CONFIG_HOME=" + (ordner / "heim" / ".config").string(), "XDG_RUNTIME_DIR=" + Laufzeit().string(),
                  "DBUS_SESSION_BUS_ADDRESS=disabled:", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                  "DESKTOP_SESSION", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"});
    tarvex = std::make_unique<Kind>(std::vector<std::string>{TARVEX_PROGRAMM}, umgebung);
    // The notices of the start (the calculation years end in 2023) are closed with Enter, as
    // the user closes them. A window manager that was started again leaves no window active:
    // the user clicks the program's top window. The bound is a minute, as for the window
    // manager: a busy machine starts programs slowly.
    ASSERT_TRUE(Warten(
        [&] {
          const Window aktiv = x->Aktiv();
          if (aktiv == None || x->Pid(aktiv) != tarvex->Pid()) {
            if (x->Neustarts() > 0) {
              Window oben = None;
              for (const Window w : x->Stapel()) {
                if (x->Pid(w) == tarvex->Pid()) oben = w;
              }
              if (oben != None) x->Aktivieren(oben);
            }
            return false;
          }
          if (x->Titel(aktiv) == "Bitte beachten!") {
            x->Taste(XK_Return);
            return false;
          }
          return x->Titel(aktiv).find("[Neue Datei]") != std::string::npos;
        },
        seconds(60)))
        << "Das Hauptfenster erscheint nicht aktiv; Fenster: " << Fenster() << "\nTarvex "
        << (tarvex->Laeuft() ? std::string("läuft") : Beschreibung(*tarvex->Ende()))
        << "; Fenster des X-Servers:" << x->Wurzelfenster();
  }

  void TearDown() override {
    // Editors started from the program outlive it: they are asked to end here, before the
    // display, as a session that ends asks them, and take their channels with them (the
    // channel of a deep runtime folder lies in the user's folder below /tmp, not in the case's
    // own). One that does not end so fails the case and is killed.
    if (x) {
      const auto editoren = [&] { return Prozesse(TARVEXSET_PROGRAMM, x->Name()); };
      for (const long pid : editoren()) ::kill(static_cast<pid_t>(pid), SIGTERM);
      if (!Warten([&] { return editoren().empty(); }, seconds(10))) {
        ADD_FAILURE() << "Ein Editor endet nicht, als er darum gebeten wird:" << Fenster();
        for (const long pid : editoren()) ::kill(static_cast<pid_t>(pid), SIGKILL);
      }
    }
    tarvex.reset();
    x.reset();
  }

  // Every managed window, bottom to top: "titel [pid] ZUSTAND...".
  std::string Fenster() {
    std::ostringstream text;
    for (const Window w : x->Stapel()) {
      text << "\n  \"" << x->Titel(w) << "\" [" << x->Pid(w) << "]";
      for (const std::string& z : x->Zustand(w)) text << " " << z;
    }
    text << "\n  aktiv: \"" << (x->Aktiv() == None ? std::string("-") : x->Titel(x->Aktiv())) << "\"";
    return text.str();
  }

  // The main window: its native window may be another after a change of its layer.
  Window Hauptfenster() {
    for (const Window w : x->Stapel()) {
      if (x->Pid(w) == tarvex->Pid() && x->Titel(w).find("[Neue Datei]") != std::string::npos) return w;
    }
    return None;
  }

  // The first managed window whose title is `titel`, or None.
  Window MitTitel(const std::string& titel) {
    for (const Window w : x->Stapel()) {
      if (x->Titel(w) == titel) return w;
    }
    return None;
  }

  // True when `oben` lies above every other window of the program.
  bool UeberAllen(Window oben) {
    const std::vector<Window> stapel = x->Stapel();
    return !stapel.empty() && stapel.back() == oben;
  }

  // Back to the main window, as with a click on it, until it is active and above every window.
  // A program's own activation at its start may still be on its way to the window manager:
  // the request is repeated until it holds.
  bool HauptfensterVorn() {
    return Warten(
        [&] {
          x->Aktivieren(Hauptfenster());
          return Warten([&] { return x->Aktiv() == Hauptfenster() && UeberAllen(Hauptfenster()); }, seconds(1));
        },
        seconds(10));
  }

  // F3 puts the main window into the top layer.
  void ImmerImVordergrund() {
    x->Taste(XK_F3);
    ASSERT_TRUE(Warten([&] { return x->HatZustand(Hauptfenster(), "ABOVE"); }, seconds(10)))
        << "F3 legt das Hauptfenster nicht in die oberste Ebene:" << Fenster();
  }

  support::TempFolder ordner;
  std::unique_ptr<XSitzung> x;
  std::vector<std::string> umgebung;
  std::unique_ptr<Kind> tarvex;
};

class Stapel : public StapelBasis, public ::testing::WithParamInterface<std::string> {
 protected:
  std::string Fensterverwaltung() const override { return GetParam(); }
};

// F3, Ctrl+X, "Erzeugen": the file dialog comes up above the main window and the export
// window and stays there; Escape closes the dialog first, the export window stays open and
// the program lives.
TEST_P(Stapel, DateidialogDesExportsLiegtObenUndEscapeSchliesstIhnZuerst) {
  ImmerImVordergrund();
  x->Taste(XK_x, ControlMask);
  Window export_ = None;
  ASSERT_TRUE(Warten(
      [&] {
        export_ = MitTitel("Datenexport");
        return export_ != None && x->Aktiv() == export_;
      },
      seconds(10)))
      << Fenster();
  x->Taste(XK_e, Mod1Mask);  // Alt+E: "&Erzeugen"
  Window dialog = None;
  ASSERT_TRUE(Warten(
      [&] {
        dialog = MitTitel("Datei speichern");
        return dialog != None && x->Aktiv() == dialog && UeberAllen(dialog);
      },
      seconds(10)))
      << "Der Dateidialog erscheint nicht oben und aktiv:" << Fenster();
  // The layer settles: for a second and a half no window of the program rises above it.
  const auto ende = std::chrono::steady_clock::now() + milliseconds(1500);
  while (std::chrono::steady_clock::now() < ende) {
    ASSERT_TRUE(UeberAllen(dialog)) << "Ein Fenster liegt über dem Dateidialog:" << Fenster();
    std::this_thread::sleep_for(milliseconds(100));
  }

  x->Taste(XK_Escape);
  ASSERT_TRUE(Warten([&] { return MitTitel("Datei speichern") == None || !tarvex->Laeuft(); }, seconds(10)))
      << Fenster();
  std::this_thread::sleep_for(milliseconds(1000));
  ASSERT_TRUE(tarvex->Laeuft()) << "Tarvex endet: " << Beschreibung(*tarvex->Ende());
  EXPECT_NE(MitTitel("Datenexport"), None) << "Escape schließt zuerst den Dateidialog:" << Fenster();
  EXPECT_NE(Hauptfenster(), None) << Fenster();
}

// The notices of the start come up in front and active, each asked for with a time: the year
// notice of the first start ("Bitte beachten!", closed by the set-up once it was active) and
// the notice of a second start while the first runs ("Hinweis!"). A window manager that
// prevents focus stealing is never asked with the time 0 (metacity logs such a request).
TEST_P(Stapel, StarthinweiseKommenVornUndAktivMitIhrerZeit) {
  Kind zweiter(std::vector<std::string>{TARVEX_PROGRAMM}, umgebung);
  Window hinweis = None;
  ASSERT_TRUE(Warten(
      [&] {
        hinweis = MitTitel("Hinweis!");
        return hinweis != None && x->Pid(hinweis) == zweiter.Pid() && x->Aktiv() == hinweis && UeberAllen(hinweis);
      },
      seconds(30)))
      << "Der Hinweis des zweiten Starts erscheint nicht vorn und aktiv:" << Fenster();
  x->Taste(XK_Return);
  ASSERT_TRUE(Warten([&] { return !zweiter.Laeuft(); }, seconds(10))) << Fenster();
  EXPECT_TRUE(tarvex->Laeuft());
  EXPECT_EQ(x->Protokoll().find("timestamp of 0"), std::string::npos) << x->Protokoll();
}

INSTANTIATE_TEST_SUITE_P(Stapel, Stapel, ::testing::ValuesIn(kFensterverwaltungen),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The value of `schluessel` in the tarvex.ini below `heim`, or "-" when it has none.
std::string IniWert(const std::filesystem::path& heim, const std::string& schluessel) {
  std::ifstream ini(heim / ".config" / "Tarvex" / "tarvex.ini", std::ios::binary);
  std::string zeile;
  while (std::getline(ini, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.rfind(schluessel + "=", 0) == 0) return zeile.substr(schluessel.size() + 1);
  }
  return "-";
}

// The settings editor, started by Tarvex with Strg+F1 or from the desktop on the same file,
// with "immer im Vordergrund" on or off.
struct EditorFall {
  std::string fensterverwaltung;
  bool draussen;
  bool oben;
};

void PrintTo(const EditorFall& fall, std::ostream* aus) {
  *aus << fall.fensterverwaltung << (fall.draussen ? ", draußen gestartet" : ", von Tarvex gestartet")
       << (fall.oben ? ", immer im Vordergrund" : "");
}

// A case with the settings editor beside Tarvex.
class EditorStapelBasis : public StapelBasis {
 protected:
  // The managed windows of processes other than Tarvex: the editors.
  std::vector<Window> Editoren() {
    std::vector<Window> gefunden;
    for (const Window w : x->Stapel()) {
      if (x->Pid(w) != tarvex->Pid()) gefunden.push_back(w);
    }
    return gefunden;
  }

  // Waits until one editor's window is there, above every window of the program and active;
  // `editor` is that window.
  bool EinEditorVorn(Window& editor) {
    return Warten(
        [&] {
          const std::vector<Window> e = Editoren();
          if (e.size() != 1 || !UeberAllen(e.front()) || x->Aktiv() != e.front()) return false;
          editor = e.front();
          return true;
        },
        seconds(20));
  }
};

class EditorStapel : public EditorStapelBasis, public ::testing::WithParamInterface<EditorFall> {
 protected:
  std::string Fensterverwaltung() const override { return GetParam().fensterverwaltung; }
};

// Back in the main window after the editor came up, Strg+F1 brings that editor above every
// window of the program and active, and no second one starts; the main window stays out of
// the top layer while the editor runs and is back in it once the editor has ended. The editor
// opens with its first box ("GKV-Beitragssatz") focused and its text selected, and comes back
// with the box last used: the digits typed at once land there, as the save shows.
TEST_P(EditorStapel, StrgF1BringtDenEditorVorMitDemFeldZumTippen) {
  const EditorFall fall = GetParam();
  if (fall.oben) ImmerImVordergrund();
  std::unique_ptr<Kind> draussen;
  Window editor = None;
  std::string erwartet;
  if (fall.draussen) {
    // Started from the desktop, it comes up active (below the main window when that is in
    // the top layer); the user goes back to the main window only after that.
    draussen = std::make_unique<Kind>(std::vector<std::string>{TARVEXSET_PROGRAMM}, umgebung);
    ASSERT_TRUE(Warten(
        [&] {
          for (const Window w : x->Stapel()) {
            if (x->Pid(w) == draussen->Pid()) editor = w;
          }
          return editor != None && x->Aktiv() == editor;
        },
        seconds(20)))
        << "Das Einstellungsprogramm erscheint nicht aktiv:" << Fenster();
    erwartet = "4";
  } else {
    x->Taste(XK_F1, ControlMask);
    ASSERT_TRUE(EinEditorVorn(editor)) << "Das Einstellungsprogramm liegt nicht vorn:" << Fenster();
    x->Taste(XK_1);   // replaces the selected stored rate
    erwartet = "17";  // a health rate within the 30 % the box takes
  }
  // An editor Tarvex started counts as its window from its start; one started outside only
  // from the Strg+F1 that brought it forward.
  ASSERT_TRUE(HauptfensterVorn()) << Fenster();
  ASSERT_EQ(x->HatZustand(Hauptfenster(), "ABOVE"), fall.oben && fall.draussen) << Fenster();

  x->Taste(XK_F1, ControlMask);
  const auto editorVorn = [&] {
    return UeberAllen(editor) && x->Aktiv() == editor && !x->HatZustand(Hauptfenster(), "ABOVE");
  };
  ASSERT_TRUE(Warten(editorVorn, seconds(10))) << "Strg+F1 holt den Editor nicht nach vorn:" << Fenster();
  // It stays so: a second editor would have started, handed over and ended within this time.
  std::this_thread::sleep_for(milliseconds(2500));
  EXPECT_TRUE(editorVorn()) << Fenster();
  EXPECT_EQ(Editoren(), std::vector<Window>{editor}) << Fenster();
  const std::vector<long> prozesse = Prozesse(TARVEXSET_PROGRAMM, x->Name());
  EXPECT_EQ(prozesse.size(), 1u);
  if (draussen) {
    EXPECT_EQ(prozesse, std::vector<long>{draussen->Pid()});
  }

  // A digit, then "S&peichern und Schließen".
  x->Taste(fall.draussen ? XK_4 : XK_7);
  x->Taste(XK_p, Mod1Mask);
  ASSERT_TRUE(Warten([&] { return Prozesse(TARVEXSET_PROGRAMM, x->Name()).empty(); }, seconds(10)))
      << "Das Einstellungsprogramm endet nicht:" << Fenster();
  EXPECT_EQ(IniWert(ordner / "heim", "KVB"), erwartet) << "Die Ziffern landen nicht im GKV-Beitragssatz";
  if (fall.oben) {
    EXPECT_TRUE(Warten([&] { return x->HatZustand(Hauptfenster(), "ABOVE"); }, seconds(10)))
        << "Das Hauptfenster kehrt nicht in die oberste Ebene zurück:" << Fenster();
  }
  EXPECT_TRUE(tarvex->Laeuft());
}

INSTANTIATE_TEST_SUITE_P(Stapel, EditorStapel, ::testing::ValuesIn(JedeFensterverwaltungMitZweiSchaltern<EditorFall>()),
                         [](const ::testing::TestParamInfo<EditorFall>& info) {
                           return info.param.fensterverwaltung +
                                  (info.param.draussen ? "_DraussenGestartet" : "_VonTarvexGestartet") +
                                  (info.param.oben ? "_ImVordergrund" : "");
                         });

// The editor's channel in a runtime folder of a given length: the socket's path in it would be
// 106 characters and more from 62 on, beyond what a local socket takes from 63 on.
struct KanalFall {
  std::string fensterverwaltung;
  size_t laenge;
};

void PrintTo(const KanalFall& fall, std::ostream* aus) {
  *aus << fall.fensterverwaltung << ", Laufzeitordner von " << fall.laenge << " Zeichen";
}

class KanalStapel : public EditorStapelBasis, public ::testing::WithParamInterface<KanalFall> {
 protected:
  std::string Fensterverwaltung() const override { return GetParam().fensterverwaltung; }
  std::filesystem::path Laufzeit() const override {
    const size_t basis = ordner.path().string().size() + 1;
    return ordner / std::string(GetParam().laenge > basis ? GetParam().laenge - basis : 1, 'l');
  }
};

// Whatever the runtime folder's length: Strg+F1 in the main window brings the running editor
// above every window of the program and active, and an editor started outside on the same file
// hands over to it and ends without a word.
TEST_P(KanalStapel, StrgF1UndEinZweiterStartErreichenDenLaufendenEditor) {
  ASSERT_EQ(Laufzeit().string().size(), GetParam().laenge);
  x->Taste(XK_F1, ControlMask);
  Window editor = None;
  ASSERT_TRUE(EinEditorVorn(editor)) << "Das Einstellungsprogramm liegt nicht vorn:" << Fenster();
  ASSERT_TRUE(HauptfensterVorn()) << Fenster();
  x->Taste(XK_F1, ControlMask);
  ASSERT_TRUE(Warten([&] { return UeberAllen(editor) && x->Aktiv() == editor; }, seconds(10)))
      << "Strg+F1 holt den Editor nicht nach vorn:" << Fenster();

  Kind zweiter(std::vector<std::string>{TARVEXSET_PROGRAMM}, umgebung);
  ASSERT_TRUE(Warten([&] { return !zweiter.Laeuft(); }, seconds(10))) << "Der zweite Start endet nicht:" << Fenster();
  EXPECT_EQ(Beschreibung(*zweiter.Ende()), "Ende mit 0");
  EXPECT_EQ(Editoren(), std::vector<Window>{editor}) << Fenster();
  EXPECT_EQ(MitTitel("Starteinstellungen"), None) << Fenster();
}

INSTANTIATE_TEST_SUITE_P(Stapel, KanalStapel, ::testing::ValuesIn([] {
                           std::vector<KanalFall> faelle;
                           for (const std::string& verwaltung : kFensterverwaltungen) {
                             for (const size_t laenge : {62, 63, 80, 120}) faelle.push_back({verwaltung, laenge});
                           }
                           return faelle;
                         }()),
                         [](const ::testing::TestParamInfo<KanalFall>& info) {
                           return info.param.fensterverwaltung + "_" + std::to_string(info.param.laenge);
                         });

class OhneKanalStapel : public EditorStapelBasis, public ::testing::WithParamInterface<std::string> {
 protected:
  std::string Fensterverwaltung() const override { return GetParam(); }

  // The path of the editor's channel for the case's settings file, by the programs' rule with
  // the case's runtime folder: in it, or, where it is too deep for a socket (as under a long
  // TMPDIR), in the user's short folder below /tmp.
  std::filesystem::path Kanal() const {
    return Editorkanal(ordner / "heim" / ".config" / "Tarvex" / "tarvex.ini", Laufzeit());
  }
};

// Where the editor's channel cannot be opened (a folder lies where its socket belongs, left
// there after an editor ended without tidying up), the editor started by Strg+F1 says so in
// front of its window; the next Strg+F1, which cannot reach it, starts one that says that the
// settings are being edited elsewhere.
TEST_P(OhneKanalStapel, EinEditorOhneKanalSagtEs) {
  x->Taste(XK_F1, ControlMask);
  Window editor = None;
  ASSERT_TRUE(EinEditorVorn(editor)) << "Das Einstellungsprogramm liegt nicht vorn:" << Fenster();
  const std::filesystem::path kanal = Kanal();
  ASSERT_TRUE(std::filesystem::is_socket(kanal)) << "Kein Kanal in " << kanal;
  // What the case leaves where the channel was goes with the case, also below /tmp.
  const struct Aufraeumen {
    std::filesystem::path pfad;
    ~Aufraeumen() {
      std::error_code ec;
      std::filesystem::remove_all(pfad, ec);
    }
  } aufraeumen{kanal};
  for (const long pid : Prozesse(TARVEXSET_PROGRAMM, x->Name())) ::kill(static_cast<pid_t>(pid), SIGKILL);
  ASSERT_TRUE(Warten([&] { return Editoren().empty(); }, seconds(10))) << Fenster();
  std::filesystem::remove(kanal);
  std::filesystem::create_directory(kanal);

  ASSERT_TRUE(HauptfensterVorn()) << Fenster();
  x->Taste(XK_F1, ControlMask);
  Window meldung = None;
  ASSERT_TRUE(Warten(
      [&] {
        meldung = MitTitel("Starteinstellungen");
        return meldung != None && x->Aktiv() == meldung && UeberAllen(meldung);
      },
      seconds(20)))
      << "Keine Meldung des Editors ohne Kanal:" << Fenster();
  const long ohneKanal = x->Pid(meldung);
  x->Taste(XK_Return);
  ASSERT_TRUE(Warten([&] { return MitTitel("Starteinstellungen") == None; }, seconds(10))) << Fenster();

  ASSERT_TRUE(HauptfensterVorn()) << Fenster();
  x->Taste(XK_F1, ControlMask);
  ASSERT_TRUE(Warten(
      [&] {
        meldung = MitTitel("Starteinstellungen");
        return meldung != None && x->Pid(meldung) != ohneKanal && x->Aktiv() == meldung;
      },
      seconds(20)))
      << "Keine Meldung des zweiten Starts:" << Fenster();
  x->Taste(XK_Return);
  EXPECT_TRUE(Warten([&] { return Prozesse(TARVEXSET_PROGRAMM, x->Name()).size() == 1; }, seconds(10))) << Fenster();
}

INSTANTIATE_TEST_SUITE_P(Stapel, OhneKanalStapel, ::testing::ValuesIn(kFensterverwaltungen),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A window the main window opens modally by its menu keys, reached in steps: each step a key
// pressed in the active window and the beginning of the title of the window it brings up,
// which blocks the main window. The border of the last one as the window manager lets the
// user use it, in the normal and in the enlarged layout (kOffen: the input box's border is
// the toolkit's own).
enum class Rand { kFest, kVeraenderbar, kOffen };
struct Schritt {
  unsigned long keysym;
  unsigned int modifikatoren;
  const char* titel;
};
struct ModalesFenster {
  const char* name;
  std::vector<Schritt> schritte;
  Rand normal;
  Rand vergroessert;
};

const std::vector<ModalesFenster>& ModaleFenster() {
  using R = Rand;
  static const std::vector<ModalesFenster> fenster = {
      {"Sozialversicherungen", {{XK_v, ControlMask, "Sozialversicherungen"}}, R::kFest, R::kVeraenderbar},
      {"Info", {{XK_F12, 0, "Info"}}, R::kFest, R::kVeraenderbar},
      {"Einmalzahlungen", {{XK_m, ControlMask, "Einmalzahlungen"}}, R::kFest, R::kVeraenderbar},
      {"Kirchensteuer", {{XK_k, ControlMask, "Kirchensteuer"}}, R::kFest, R::kVeraenderbar},
      {"Einstellungen", {{XK_a, ControlMask, "Einstellungen"}}, R::kFest, R::kVeraenderbar},
      {"VWL", {{XK_b, ControlMask, "Vermögenswirksame Leistungen"}}, R::kFest, R::kVeraenderbar},
      {"BAV", {{XK_i, ControlMask, "BAV, Weitere Be- und Abzüge"}}, R::kFest, R::kVeraenderbar},
      {"Ehepaare", {{XK_w, ControlMask, "Steuerklassenwahl bei Eheleuten"}}, R::kFest, R::kVeraenderbar},
      {"Stundenlohnrechner", {{XK_c, ControlMask, "Stundenlohnrechner"}}, R::kFest, R::kVeraenderbar},
      {"Lohnsteuertabelle", {{XK_t, ControlMask, "Monats-Lohnsteuertabelle"}}, R::kFest, R::kVeraenderbar},
      {"Drucken", {{XK_p, ControlMask, "Drucken"}}, R::kFest, R::kVeraenderbar},
      {"Statistik",
       {{XK_F7, ControlMask | ShiftMask, "Bruttoentgelt in"},
        {XK_Return, 0, "Darstellung"},
        {XK_Return, 0, "Statistische Betrachtungen"}},
       R::kVeraenderbar,
       R::kVeraenderbar},
      {"Druckvorschau",
       {{XK_p, ControlMask, "Drucken"}, {XK_v, Mod1Mask, "Druckvorschau"}},
       R::kFest,
       R::kVeraenderbar},
      {"Eingabe in Euro", {{XK_d, ControlMask, "Eingabe in Euro"}}, R::kOffen, R::kOffen},
      {"Datenexport", {{XK_x, ControlMask, "Datenexport"}}, R::kFest, R::kFest},
  };
  return fenster;
}

// In the normal and the enlarged layout (Umschalt+Entf), each in and out of the top layer:
// every window the main window opens modally by its menu keys is transient for the main window
// on X (WM_TRANSIENT_FOR), whatever its border, and a sizable one stays sizable.
struct ModalFall {
  std::string fensterverwaltung;
  bool vergroessert;
  bool oben;
};

void PrintTo(const ModalFall& fall, std::ostream* aus) {
  *aus << fall.fensterverwaltung << (fall.vergroessert ? ", vergrößert" : ", normal")
       << (fall.oben ? ", immer im Vordergrund" : "");
}

class ModalesFensterTest : public StapelBasis, public ::testing::WithParamInterface<ModalFall> {
 protected:
  std::string Fensterverwaltung() const override { return GetParam().fensterverwaltung; }

  // The window of the program whose title begins with `titel`, once it is the active one.
  Window AktivMitTitel(const std::string& titel) {
    Window fenster = None;
    Warten(
        [&] {
          const Window aktiv = x->Aktiv();
          if (aktiv == None || x->Pid(aktiv) != tarvex->Pid() || x->Titel(aktiv).rfind(titel, 0) != 0) return false;
          fenster = aktiv;
          return true;
        },
        seconds(15));
    return fenster;
  }

  // Closes every window of the program but the main window, as with its close box, until the
  // main window is active and alone.
  bool NurNochDasHauptfenster() {
    return Warten(
        [&] {
          Window anderes = None;
          for (const Window w : x->Stapel()) {
            if (x->Pid(w) == tarvex->Pid() && w != Hauptfenster()) anderes = w;
          }
          if (anderes == None) {
            if (x->Aktiv() == Hauptfenster()) return true;
            x->Aktivieren(Hauptfenster());
          } else {
            x->Schliessen(anderes);
          }
          std::this_thread::sleep_for(milliseconds(300));
          return false;
        },
        seconds(30));
  }
};

TEST_P(ModalesFensterTest, IstTransientFuerDasHauptfenster) {
  const auto& [verwaltung, vergroessert, oben] = GetParam();
  if (oben) ImmerImVordergrund();
  if (vergroessert) {
    x->Taste(XK_Delete, ShiftMask);
    ASSERT_TRUE(Warten([&] { return x->Aktiv() != None && x->Aktiv() == Hauptfenster(); }, seconds(10))) << Fenster();
  }
  for (const ModalesFenster& f : ModaleFenster()) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(NurNochDasHauptfenster()) << Fenster();
    Window offen = None;
    for (const Schritt& schritt : f.schritte) {
      x->Taste(schritt.keysym, schritt.modifikatoren);
      offen = AktivMitTitel(schritt.titel);
      ASSERT_NE(offen, None) << "\"" << schritt.titel << "\" erscheint nicht:" << Fenster();
      EXPECT_EQ(x->TransientFuer(offen), Hauptfenster()) << x->Titel(offen) << Fenster();
    }
    const Rand rand = vergroessert ? f.vergroessert : f.normal;
    if (rand != Rand::kOffen) {
      EXPECT_EQ(x->GroesseVeraenderbar(offen), rand == Rand::kVeraenderbar) << x->Titel(offen);
    }
  }
  EXPECT_TRUE(NurNochDasHauptfenster()) << Fenster();
  EXPECT_TRUE(tarvex->Laeuft());
}

INSTANTIATE_TEST_SUITE_P(Stapel, ModalesFensterTest,
                         ::testing::ValuesIn(JedeFensterverwaltungMitZweiSchaltern<ModalFall>()),
                         [](const ::testing::TestParamInfo<ModalFall>& info) {
                           return info.param.fensterverwaltung +
                                  (info.param.vergroessert ? "_Vergroessert" : "_Normal") +
                                  (info.param.oben ? "ImVordergrund" : "");
                         });

}  // namespace
}  // namespace tarvex::stapel
