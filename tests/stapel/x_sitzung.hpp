#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/stapel/kind.hpp"

namespace tarvex::stapel {

// A private X display for the test: Xvfb on a display number it picks itself among the free
// ones (-displayfd), with a window manager, "openbox" or "metacity" (whose focus-stealing
// prevention is GNOME's), both ended with the object (and with the test process, however it
// ends). What a window manager decides is read from the root window's EWMH properties; keys
// go to the window that has the keyboard focus, as the X server sends a keyboard's keys, with
// the server's time.
class XSitzung {
 public:
  // `heim` is the HOME of the window manager. Throws std::runtime_error, naming the Debian
  // packages, when a program is missing, and when the display does not come up within twenty
  // seconds or the window manager within a minute. A window manager that ends is started
  // again (metacity ends on X errors it does not expect), which the test's output says.
  XSitzung(const std::filesystem::path& heim, const std::string& fensterverwaltung);
  ~XSitzung();
  XSitzung(const XSitzung&) = delete;
  XSitzung& operator=(const XSitzung&) = delete;

  // ":<number>", for DISPLAY.
  const std::string& Name() const { return name_; }

  // The managed windows from the bottom to the top (_NET_CLIENT_LIST_STACKING).
  std::vector<Window> Stapel();
  // The active window (_NET_ACTIVE_WINDOW), or None.
  Window Aktiv();
  std::string Titel(Window fenster);
  long Pid(Window fenster);
  // The window's _NET_WM_STATE entries without the prefix: "ABOVE", "MODAL", ...
  std::vector<std::string> Zustand(Window fenster);
  bool HatZustand(Window fenster, const std::string& eintrag);
  // The window the given one is transient for (WM_TRANSIENT_FOR), or None.
  Window TransientFuer(Window fenster);
  // Whether the window manager lets the user change the window's size
  // (_NET_WM_ACTION_RESIZE among its _NET_WM_ALLOWED_ACTIONS).
  bool GroesseVeraenderbar(Window fenster);

  // A key pressed and released in the window that has the keyboard focus; `modifikatoren` as
  // ControlMask etc. While the focus moves between windows (none has it for a moment), the
  // key waits for the window that gets it, as a keyboard's key does.
  void Taste(unsigned long keysym, unsigned int modifikatoren = 0);
  // Asks the window manager to activate a window, as a taskbar does on a click.
  void Aktivieren(Window fenster);
  // Asks the window manager to close a window, as its close box does.
  void Schliessen(Window fenster);
  // How often the window manager ended and was started again; a window manager that comes
  // back leaves no window active, until the user clicks one.
  int Neustarts() const { return neustarts_; }
  // What the window manager wrote to its output and error output so far.
  std::string Protokoll() const;
  // Every window the X server has below the root, mapped or not, with its title and process:
  // what a failed case reports when the window manager shows nothing.
  std::string Wurzelfenster();

 private:
  void FensterverwaltungStarten();
  void Wache();
  // The windows directly below `fenster`, bottom to top.
  std::vector<Window> Kinder(Window fenster);
  unsigned long AtomVon(const char* name);
  std::vector<unsigned long> Liste(Window fenster, const char* eigenschaft, unsigned long typ);
  unsigned long Zeit();

  std::string name_;
  std::unique_ptr<Kind> server_;
  std::unique_ptr<Kind> fensterverwaltung_;
  std::string verwaltung_;
  std::filesystem::path protokoll_;
  std::vector<std::string> verwaltungAufruf_, verwaltungUmgebung_;
  bool neustart_ = false;
  int neustarts_ = 0;
  Display* anzeige_ = nullptr;
  Window zeitgeber_ = 0;
};

// Asks `bedingung` every 50 ms until it holds or `frist` has passed; true when it held.
bool Warten(const std::function<bool()>& bedingung, std::chrono::milliseconds frist);

// The full path of a program found on PATH, or empty.
std::string Programmpfad(const std::string& name);

}  // namespace tarvex::stapel
