#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/rechnung/grundprofil.hpp"
#include "mainwindow/dateidienst.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"
#include "tests/support/event_failure_guard.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::mainwindow::testing {

// Records what the main window opens or runs in the layers above it, registered for every
// command of a window registry. `beiOp` stands for what the settings dialog does before it
// closes.
class Aufrufrecorder {
 public:
  std::vector<std::string> calls;
  std::function<void()> beiOp;

  // The recorder serves every command of `fenster`.
  void AlleAnmelden(Fensterregister& fenster) {
    for (int16_t a = static_cast<int16_t>(Aufruf::Op_zeigen); a <= static_cast<int16_t>(kLetzterAufruf); ++a) {
      const auto aufruf = static_cast<Aufruf>(a);
      fenster.Anmelden(aufruf, [this, aufruf](Lohn&, const Aufrufdaten& d) { Aufgerufen(aufruf, d); });
    }
  }

 private:
  void Aufgerufen(Aufruf aufruf, const Aufrufdaten& d) {
    if (aufruf == Aufruf::Op_zeigen) {
      calls.push_back("Op_zeigen(" + std::to_string(d.index) + ", " + d.caption + ")");
      if (beiOp) beiOp();
      return;
    }
    calls.push_back(std::string("Aufrufen(") + Aufrufname(aufruf) + ", " + std::to_string(d.index) + ")");
  }
};

// Records what the main window asks of the storage layer above it.
class Dateirecorder : public Dateidienst {
 public:
  std::vector<std::string> calls;
  void Voreinstellungen_laden(Lohn&) override { calls.push_back("Voreinstellungen_laden"); }
  void Startwerte_setzen(Lohn&) override { calls.push_back("Startwerte_setzen"); }
  void mnuDat_Click(Lohn&, int16_t Index) override { calls.push_back("mnuDat_Click(" + std::to_string(Index) + ")"); }
  void Startdatei_laden(Lohn& lohn) override { calls.push_back("Startdatei_laden(" + lohn.Kommandozeile + ")"); }
  bool Form_QueryUnload(Lohn&, int16_t) override { return false; }
};

// A registry whose every command the recorder serves.
inline Fensterregister Registriert(Aufrufrecorder& recorder) {
  Fensterregister fenster;
  recorder.AlleAnmelden(fenster);
  return fenster;
}

// The main window over a plain 2023 profile (January, class I), with the services' doubles,
// a recorder for the windows above it and a start-settings file of its own. A failure that
// escapes a handler fails the test (`strikt`, taking it before the window's safety net);
// a test of that net calls SicherheitsnetzZulassen and expects the internal error
// (support::InternalErrorExpected).
struct Hauptfenster {
  support::TempFolder ordner;  // holds the start-settings file
  platform::TestServices dienste;
  core::Rechenstand rs;
  Aufrufrecorder neben;
  Fensterregister fenster = Registriert(neben);
  Lohn lohn{rs, dienste.services, fenster};
  support::EventFailureGuard strikt;

  // From here on a failing handler is reported by the window's safety net as in the
  // program ("Interner Fehler" in a message box), for the tests of that net; the box fails
  // the test unless an InternalErrorExpected scope is open.
  void SicherheitsnetzZulassen() { strikt.Release(); }

  explicit Hauptfenster(int16_t jahrCode = 123, int16_t monat = 1) {
    rs.IniPfad = (ordner.path() / "tarvex.ini").string();
    core::Grundprofil(rs, lohn, jahrCode, monat, 14.6f);
    dienste.shell.installed = {"kcalc", "xcalc"};
  }

  // The levies of an ordinary employer: U1 1,6 %, U2 0,44 %, accident insurance 1,5 % below
  // a ceiling of 144.000 a year, the insolvency levy of the year.
  void UmlagenAn() {
    rs.SatzU1 = "1,6";
    rs.SatzU2 = "0,44";
    rs.SatzBG = "1,5";
    rs.BGGrenze = 144000;
    rs.InsoUmlageWeg = 0;
  }

  // A key of the start-settings file, or "<fehlt>" when it is not there.
  std::string Ini(const std::string& abschnitt, const std::string& schluessel) const {
    return platform::GetPrivateProfileString(abschnitt, schluessel, "<fehlt>", 256, rs.IniPfad);
  }

  // Every menu item of the window, by name.
  std::map<std::string, platform::MenuItem*> Menueeintraege() {
    std::map<std::string, platform::MenuItem*> alle;
    for (platform::Control* c : lohn.controls()) {
      if (auto* m = dynamic_cast<platform::MenuItem*>(c)) alle[m->name()] = m;
    }
    return alle;
  }

  // The menu item that carries `kuerzel`, or nullptr.
  platform::MenuItem* MitKuerzel(const std::string& kuerzel) {
    for (auto& [name, m] : Menueeintraege()) {
      if (m->shortcut == kuerzel) return m;
    }
    return nullptr;
  }
};

// What an action left behind, in one line: the windows and commands called above the main
// window, the message and input boxes shown (by title), the text put on the clipboard, the
// programs and editors started, the editors brought to the front, the windows unloaded, and the menu items whose check or visibility
// changed. Take a snapshot before the action and read it afterwards.
class Protokoll {
 public:
  explicit Protokoll(Hauptfenster& h) : h_(h) {
    neben_ = h.neben.calls.size();
    meldungen_ = h.dienste.messages.shown.size();
    eingaben_ = h.dienste.inputs.asked.size();
    zwischenablage_ = h.dienste.clipboard.text;
    gestartet_ = h.dienste.shell.started.size();
    editoren_ = h.dienste.shell.editorsStarted.size();
    vorne_ = h.dienste.shell.broughtToFront.size();
    fenster_ = h.dienste.forms.calls.size();
    for (auto& [name, m] : h.Menueeintraege()) zustand_[name] = {m->checked, m->visible};
  }

  std::string Gelesen() const {
    std::vector<std::string> teile;
    for (size_t i = neben_; i < h_.neben.calls.size(); ++i) teile.push_back(h_.neben.calls[i]);
    for (size_t i = meldungen_; i < h_.dienste.messages.shown.size(); ++i) {
      teile.push_back("MsgBox(" + h_.dienste.messages.shown[i].title + ")");
    }
    for (size_t i = eingaben_; i < h_.dienste.inputs.asked.size(); ++i) {
      teile.push_back("InputBox(" + h_.dienste.inputs.asked[i].title + ")");
    }
    if (h_.dienste.clipboard.text != zwischenablage_)
      teile.push_back("Zwischenablage(" + h_.dienste.clipboard.text + ")");
    for (size_t i = gestartet_; i < h_.dienste.shell.started.size(); ++i) {
      teile.push_back("Start(" + h_.dienste.shell.started[i].program + ")");
    }
    for (size_t i = editoren_; i < h_.dienste.shell.editorsStarted.size(); ++i) {
      teile.push_back("Editor(" + h_.dienste.shell.editorsStarted[i].program + ")");
    }
    for (size_t i = vorne_; i < h_.dienste.shell.broughtToFront.size(); ++i) {
      teile.push_back("Vorne(" + h_.dienste.shell.broughtToFront[i] + ")");
    }
    for (size_t i = fenster_; i < h_.dienste.forms.calls.size(); ++i) {
      teile.push_back(h_.dienste.forms.calls[i].what + "(" + h_.dienste.forms.calls[i].form + ")");
    }
    for (auto& [name, m] : h_.Menueeintraege()) {
      const auto& [warGewaehlt, warSichtbar] = zustand_.at(name);
      if (m->checked != warGewaehlt) teile.push_back(name + (m->checked ? " an" : " aus"));
      if (m->visible != warSichtbar) teile.push_back(name + (m->visible ? " sichtbar" : " unsichtbar"));
    }
    std::string zeile;
    for (const std::string& t : teile) zeile += (zeile.empty() ? "" : "; ") + t;
    return zeile;
  }

 private:
  Hauptfenster& h_;
  size_t neben_, meldungen_, eingaben_, gestartet_, editoren_, vorne_, fenster_;
  std::string zwischenablage_;
  std::map<std::string, std::pair<bool, bool>> zustand_;
};

}  // namespace tarvex::mainwindow::testing
