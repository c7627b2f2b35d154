/*
 * Runs a private X server and a window manager as child processes and lets a test watch and steer
 * the windows on that display over one Xlib connection. The constructor starts the server, reads
 * its display number from a pipe, connects, starts the window manager and last creates the small
 * window that Zeit needs. Most questions about windows go through Liste, which reads a property
 * afresh from the server at each call. Stapel and Aktiv first let Wache replace a window manager
 * that has ended. Keys and requests go out as sent events stamped with the server's time.
 */
#include "tests/stapel/x_sitzung.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tarvex::stapel {

namespace {

// A window that vanished between the listing and the question is no error of the test.
int Uebergehen(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The first match in PATH order wins. An empty entry, as in "/usr/bin::/bin", yields the bare
// name, which is looked up in the current directory.
std::string Programmpfad(const std::string& name) {
  const char* pfad = std::getenv("PATH");
  std::stringstream teile(pfad ? pfad : "/usr/bin:/bin");
  std::string ordner;
  while (std::getline(teile, ordner, ':')) {
    const std::filesystem::path kandidat = std::filesystem::path(ordner) / name;
    if (::access(kandidat.c_str(), X_OK) == 0) return kandidat.string();
  }
  return {};
}

// The condition is asked before the clock, so it is tried at least once even with a zero `frist`,
// and once more after the last sleep. The call can therefore outlast `frist` by up to a pause plus
// the time the condition takes.
bool Warten(const std::function<bool()>& bedingung, std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!bedingung()) {
    if (std::chrono::steady_clock::now() >= ende) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

namespace {

// How each window manager is started: no session manager, no compositor, settings of its
// own in memory (no session bus in the test).
std::vector<std::string> Aufruf(const std::string& programm, const std::string& fensterverwaltung) {
  if (fensterverwaltung == "metacity") return {programm, "--sm-disable", "--compositor=none"};
  return {programm, "--sm-disable"};
}

}  // namespace

XSitzung::XSitzung(const std::filesystem::path& heim, const std::string& fensterverwaltung) {
  const std::string xvfb = Programmpfad("Xvfb");
  const std::string verwaltung = Programmpfad(fensterverwaltung);
  // Both programs are looked up before either is started, so a missing one leaves no process
  // behind.
  if (xvfb.empty() || verwaltung.empty()) {
    throw std::runtime_error("Xvfb oder " + fensterverwaltung + " fehlt (Debian: xvfb, " + fensterverwaltung +
                             "; bash setup.sh test richtet sie ein)");
  }
  // Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
  int rohr[2];
  if (::pipe(rohr) != 0) throw std::runtime_error("pipe");
  server_ = std::make_unique<Kind>(std::vector<std::string>{xvfb, "-displayfd", std::to_string(rohr[1]), "-screen", "0",
                                                            "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                                   Umgebung({}), rohr[1]);
  ::close(rohr[1]);
  std::string nummer;
  pollfd warte{rohr[0], POLLIN, 0};
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The number may arrive in pieces, and only the newline shows that it is whole: "1" followed by
  // "2\n" is display 12, not 1. The 200 ms limit on poll brings the loop back to the deadline
  // while nothing arrives.
  while (nummer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < ende) {
    if (::poll(&warte, 1, 200) <= 0) continue;
    char zeichen[16];
    const ssize_t n = ::read(rohr[0], zeichen, sizeof zeichen);
    // Zero is the end of the pipe. Because this process has closed its own write end, it comes
    // when Xvfb exits without reporting, and the loop stops early.
    if (n <= 0) break;
    nummer.append(zeichen, static_cast<size_t>(n));
  }
  ::close(rohr[0]);
  if (nummer.find('\n') == std::string::npos) throw std::runtime_error("Xvfb meldet keine Anzeige");
  name_ = ":" + nummer.substr(0, nummer.find('\n'));
  // Xlib's default handler ends the process on an X error. The replacement holds for the whole
  // process, and calls on a vanished window then just report failure, which the methods below turn
  // into empty results.
  XSetErrorHandler(Uebergehen);
  anzeige_ = XOpenDisplay(name_.c_str());
  if (!anzeige_) throw std::runtime_error("keine Verbindung zu " + name_);

  // Kept as members because Wache starts the window manager again with the same command,
  // environment and log path.
  verwaltung_ = fensterverwaltung;
  protokoll_ = heim / (fensterverwaltung + ".log");
  verwaltungAufruf_ = Aufruf(verwaltung, fensterverwaltung);
  verwaltungUmgebung_ =
      Umgebung({"DISPLAY=" + name_, "HOME=" + heim.string(), "XDG_CONFIG_HOME=" + (heim / ".config").string(),
                "DBUS_SESSION_BUS_ADDRESS=disabled:", "GSETTINGS_BACKEND=memory"});
  FensterverwaltungStarten();
  const Window wurzel = DefaultRootWindow(anzeige_);
  // An unmapped window of the test's own, whose property changes give the server's time.
  zeitgeber_ = XCreateSimpleWindow(anzeige_, wurzel, 0, 0, 1, 1, 0, 0, 0);
  // Without this selection the server would send no PropertyNotify, and Zeit would block forever.
  XSelectInput(anzeige_, zeitgeber_, PropertyChangeMask);
}

// The window manager comes up once it names its check window on the root (within a minute:
// a busy machine starts it slowly).
void XSitzung::FensterverwaltungStarten() {
  const Window wurzel = DefaultRootWindow(anzeige_);
  // Root properties outlive the client that set them. After a restart the old check window would
  // otherwise satisfy the wait below at once.
  XDeleteProperty(anzeige_, wurzel, AtomVon("_NET_SUPPORTING_WM_CHECK"));
  // The deletion must reach the server before the new process starts, or it could remove the
  // property the new window manager has just set.
  XSync(anzeige_, False);
  fensterverwaltung_ = std::make_unique<Kind>(verwaltungAufruf_, verwaltungUmgebung_, -1, protokoll_.string());
  if (!Warten([&] { return !Liste(wurzel, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty(); },
              std::chrono::seconds(60))) {
    throw std::runtime_error(verwaltung_ + " verwaltet " + name_ + " nicht");
  }
}

// metacity ends on an X error it does not expect (a window destroyed while it takes it up, as
// under load): it is started again and says so, so that a case fails only for what Tarvex does.
void XSitzung::Wache() {
  // neustart_ is cleared only after a successful start. If the start throws, it stays set and
  // later calls return here without another attempt.
  if (!fensterverwaltung_ || fensterverwaltung_->Laeuft() || neustart_) return;
  std::cerr << verwaltung_ << " endete (" << Beschreibung(*fensterverwaltung_->Ende()) << ") und startet neu\n";
  neustart_ = true;
  ++neustarts_;
  FensterverwaltungStarten();
  neustart_ = false;
}

// Reads the whole log anew at each call; a log that cannot be opened gives an empty string.
std::string XSitzung::Protokoll() const {
  std::ifstream ein(protokoll_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

XSitzung::~XSitzung() {
  // The connection is closed while the server still runs, since Xlib ends the process when it
  // finds its server gone. The window manager, also a client of that server, goes next and the
  // server last.
  if (anzeige_) XCloseDisplay(anzeige_);
  fensterverwaltung_.reset();
  server_.reset();
}

// False creates an atom that no client has named yet, so a question asked early does not compare
// against None.
unsigned long XSitzung::AtomVon(const char* name) { return XInternAtom(anzeige_, name, False); }

// A missing property, another type and a vanished window all give an empty list, so callers cannot
// tell them apart. The length counts 32-bit units, so at most 4096 entries are read.
std::vector<unsigned long> XSitzung::Liste(Window fenster, const char* eigenschaft, unsigned long typ) {
  Atom erhalten = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  std::vector<unsigned long> werte;
  if (XGetWindowProperty(anzeige_, fenster, AtomVon(eigenschaft), 0, 4096, False, typ, &erhalten, &format, &anzahl,
                         &rest, &daten) == Success &&
      daten) {
    // Format 32 comes as longs on the client side.
    if (format == 32) {
      // On 64-bit Linux three windows thus fill 24 bytes here, not 12.
      const auto* lang = reinterpret_cast<const unsigned long*>(daten);
      werte.assign(lang, lang + anzahl);
    }
    XFree(daten);
  }
  return werte;
}

std::vector<Window> XSitzung::Stapel() {
  // This may block for up to a minute and throw if the window manager has to be restarted. The
  // list can still be empty just after that.
  Wache();
  const std::vector<unsigned long> liste = Liste(DefaultRootWindow(anzeige_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
  return {liste.begin(), liste.end()};
}

Window XSitzung::Aktiv() {
  Wache();
  const std::vector<unsigned long> aktiv = Liste(DefaultRootWindow(anzeige_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  // A missing property and one that holds 0 both come out as None.
  return aktiv.empty() ? None : aktiv.front();
}

// Only _NET_WM_NAME is read, so a window with just the older WM_NAME has an empty title. The 1024
// units allow 4096 bytes, and with format 8 `anzahl` counts bytes.
std::string XSitzung::Titel(Window fenster) {
  Atom erhalten = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  std::string titel;
  if (XGetWindowProperty(anzeige_, fenster, AtomVon("_NET_WM_NAME"), 0, 1024, False, AtomVon("UTF8_STRING"), &erhalten,
                         &format, &anzahl, &rest, &daten) == Success &&
      daten) {
    titel.assign(reinterpret_cast<const char*>(daten), anzahl);
    XFree(daten);
  }
  return titel;
}

// The number is what the client itself put on the window; -1 means it gave none.
long XSitzung::Pid(Window fenster) {
  const std::vector<unsigned long> pid = Liste(fenster, "_NET_WM_PID", XA_CARDINAL);
  return pid.empty() ? -1 : static_cast<long>(pid.front());
}

std::vector<std::string> XSitzung::Zustand(Window fenster) {
  std::vector<std::string> eintraege;
  for (const unsigned long atom : Liste(fenster, "_NET_WM_STATE", XA_ATOM)) {
    char* name = XGetAtomName(anzeige_, atom);
    if (!name) continue;
    std::string eintrag = name;
    XFree(name);
    const std::string vorsilbe = "_NET_WM_STATE_";
    // Searching from position 0 matches only at the start: "_NET_WM_STATE_MODAL" becomes "MODAL",
    // while a name without the prefix stays whole.
    if (eintrag.rfind(vorsilbe, 0) == 0) eintrag.erase(0, vorsilbe.size());
    eintraege.push_back(eintrag);
  }
  return eintraege;
}

bool XSitzung::HatZustand(Window fenster, const std::string& eintrag) {
  for (const std::string& e : Zustand(fenster)) {
    if (e == eintrag) return true;
  }
  return false;
}

Window XSitzung::TransientFuer(Window fenster) {
  Window fuer = None;
  return XGetTransientForHint(anzeige_, fenster, &fuer) ? fuer : None;
}

bool XSitzung::GroesseVeraenderbar(Window fenster) {
  const std::vector<unsigned long> erlaubt = Liste(fenster, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
  // A window without the property, such as one not managed yet, counts as not resizable.
  return std::find(erlaubt.begin(), erlaubt.end(), AtomVon("_NET_WM_ACTION_RESIZE")) != erlaubt.end();
}

unsigned long XSitzung::Zeit() {
  // Appending zero bytes leaves the value as it is but still makes the server send a
  // PropertyNotify with its current time.
  XChangeProperty(anzeige_, zeitgeber_, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent ereignis;
  // Sends the pending requests and blocks until the event comes. Only events of zeitgeber_ are
  // taken; others stay queued.
  XWindowEvent(anzeige_, zeitgeber_, PropertyChangeMask, &ereignis);
  return ereignis.xproperty.time;
}

void XSitzung::Taste(unsigned long keysym, unsigned int modifikatoren) {
  // The window the server gives a keyboard's key: the focus window, once there is one (while
  // the focus moves, it is None or PointerRoot for a moment).
  Window ziel = None;
  Warten(
      [&] {
        int zurueck = 0;
        XGetInputFocus(anzeige_, &ziel, &zurueck);
        return ziel != None && ziel != PointerRoot;
      },
      std::chrono::seconds(10));
  XKeyEvent taste{};
  taste.display = anzeige_;
  taste.window = ziel;
  taste.root = DefaultRootWindow(anzeige_);
  taste.subwindow = None;
  taste.x = taste.y = taste.x_root = taste.y_root = 1;
  taste.same_screen = True;
  taste.state = modifikatoren;
  // The key code names a key, not a character: "a" and "A" usually share one, so a capital needs
  // ShiftMask in `modifikatoren`.
  taste.keycode = XKeysymToKeycode(anzeige_, keysym);
  for (const int art : {KeyPress, KeyRelease}) {
    taste.type = art;
    // Fetched anew for each half, so the release is never stamped before the press.
    taste.time = Zeit();
    XSendEvent(anzeige_, ziel, True, art == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&taste));
  }
  XFlush(anzeige_);
}

// A window without children and one that has vanished both give an empty list.
std::vector<Window> XSitzung::Kinder(Window fenster) {
  Window wurzel = None, eltern = None;
  Window* kinder = nullptr;
  unsigned int anzahl = 0;
  std::vector<Window> liste;
  if (XQueryTree(anzeige_, fenster, &wurzel, &eltern, &kinder, &anzahl) && kinder) {
    liste.assign(kinder, kinder + anzahl);
    XFree(kinder);
  }
  return liste;
}

std::string XSitzung::Wurzelfenster() {
  std::ostringstream text;
  for (const Window w : Kinder(DefaultRootWindow(anzeige_))) {
    XWindowAttributes merkmale{};
    // A window may vanish after the listing; it is left out of the report.
    if (!XGetWindowAttributes(anzeige_, w, &merkmale)) continue;
    // A window manager's frame carries no title: the client's title is read one level down.
    std::string titel = Titel(w);
    long pid = Pid(w);
    if (titel.empty()) {
      for (const Window client : Kinder(w)) {
        titel = Titel(client);
        // The process is read together with the title, so both come from the same child. If no
        // child has a title, the last child's process remains.
        pid = Pid(client);
        if (!titel.empty()) break;
      }
    }
    // Drops untitled helper windows that are not on screen, zeitgeber_ among them.
    if (titel.empty() && merkmale.map_state != IsViewable) continue;
    text << "\n  0x" << std::hex << w << std::dec << " \"" << titel << "\" [" << pid << "] "
         << (merkmale.map_state == IsViewable ? "sichtbar" : "nicht abgebildet");
  }
  return text.str();
}

// The message goes to the root window, where the window manager listens for such requests. The
// call returns once it is sent, so a test has to wait for the effect, for example with Warten on
// Aktiv.
void XSitzung::Aktivieren(Window fenster) {
  XEvent nachricht{};
  nachricht.xclient.type = ClientMessage;
  nachricht.xclient.window = fenster;
  nachricht.xclient.message_type = AtomVon("_NET_ACTIVE_WINDOW");
  nachricht.xclient.format = 32;
  nachricht.xclient.data.l[0] = 2;  // from a pager: the user's own wish
  nachricht.xclient.data.l[1] = static_cast<long>(Zeit());
  XSendEvent(anzeige_, DefaultRootWindow(anzeige_), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &nachricht);
  XFlush(anzeige_);
}

void XSitzung::Schliessen(Window fenster) {
  XEvent nachricht{};
  nachricht.xclient.type = ClientMessage;
  nachricht.xclient.window = fenster;
  nachricht.xclient.message_type = AtomVon("_NET_CLOSE_WINDOW");
  nachricht.xclient.format = 32;
  // Time and source stand in the opposite order to _NET_ACTIVE_WINDOW: here the time comes first.
  nachricht.xclient.data.l[0] = static_cast<long>(Zeit());
  nachricht.xclient.data.l[1] = 2;  // from a pager: the user's own wish
  XSendEvent(anzeige_, DefaultRootWindow(anzeige_), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &nachricht);
  XFlush(anzeige_);
}

}  // namespace tarvex::stapel
