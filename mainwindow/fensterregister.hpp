#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "mainwindow/dateidienst.hpp"
#include "mainwindow/einstellungstexte.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::mainwindow {

class Lohn;

// The commands of the main window that open a window or run a procedure of a later layer,
// named as the window or procedure they stand for. Each folder of windows registers the
// commands it serves with the window registry in one function of its own; main.cpp calls
// them all. A command nobody registered shows a notice instead.
enum class Aufruf : int16_t {
  Op_zeigen,          // settings dialog Op; index the tab 0..6, or -1 with an empty caption
                      // to keep the tab and caption its load sets; the caller recomputes
  mnuDat_Click,       // file menu entry index: 0 new, 1 open, 2 save, 3 save under, 5 print,
                      // 6 printer choice, 8 export, 10 exit, 12..16 a recent file
  paar,               // couples' tax-class window
  Form4,              // hourly wage calculator
  Form2,              // about window
  FAQForm,            // FAQ window
  TabSchau,           // wage-tax tables
  Form8,              // storage folders
  Form333,            // update order form
  mnuStaffel_Click,   // staffel calculation
  mnuvornach_Click,   // before/after comparison
  mnualterver_Click,  // pension vehicles from a gross payment
  Hochrech_nackig,    // net pension comparison
  mnuerhoh_Click,     // salary raises
  mnuLebensAZ_Click,  // working-time account (gross)
  mnuLAZnetto_Click,  // working-time account (total)
  mnuukasse_Click,    // projection index 0 support fund, 1 working-time account
  mnuUmwid_Click,     // conversion of capital-forming payments, index 0..3
  Historiensicht,     // statistics 1992-2007
  Form1,              // statutory health insurers and their extra rates
  pkw,                // company car
  Form3,              // contributions overview, filled by the caller's employer computation
};

// The last command; a command added after it moves this name along, so that whoever goes
// through every command (a recorder registered for all) reaches it.
inline constexpr Aufruf kLetzterAufruf = Aufruf::Form3;

// What a command is called with: the procedure's argument where it takes one (file menu
// entry, projection, conversion, the settings dialog's tab), else 0; and the caption the
// caller gives the settings dialog (empty for every other command).
struct Aufrufdaten {
  int16_t index = 0;
  std::string caption;
};

// What runs a command: shows its window modally (or runs the procedure to its end) on the
// main window that called it (`lohn.dienste` holds the services every window takes).
using Fensterbefehl = std::function<void(Lohn& lohn, const Aufrufdaten& daten)>;

// The settings dialog's loading run on the main window's current state without a window:
// it derives the year's parameters, ceilings and state rules into the state and returns
// the texts other windows read of the dialog.
using Einstellungsableitung = std::function<Einstellungstexte(Lohn& lohn)>;

// The choice of a printer by its device name, as the start-up makes it for the remembered
// printer: true when the printer of exactly that name became the current one.
using Druckerwahl = std::function<bool(Lohn& lohn, const std::string& name)>;

// The window registry: which window serves which command. Filled once by the composition
// in main.cpp (tests register doubles) and read by the main window for its whole run.
class Fensterregister {
 public:
  // `befehl` serves `aufruf` from now on; a later registration of the same command replaces
  // an earlier one.
  void Anmelden(Aufruf aufruf, Fensterbefehl befehl);
  bool Angemeldet(Aufruf aufruf) const { return befehle_.contains(aufruf); }

  // Runs the window registered for `aufruf`; without one, a German notice titled with what
  // the user chose says that the function is not in this edition, and nothing else changes.
  void Aufrufen(Lohn& lohn, Aufruf aufruf, const Aufrufdaten& daten) const;

  // `ableitung` derives the settings from now on (a later registration replaces it).
  void AbleitungAnmelden(Einstellungsableitung ableitung);
  // Runs the derivation on `lohn`; without one registered nothing is derived and the texts
  // are those of an empty record.
  Einstellungstexte Ableiten(Lohn& lohn) const;

  // `wahl` chooses the printer from now on (a later registration replaces it).
  void DruckerwahlAnmelden(Druckerwahl wahl) { druckerwahl_ = std::move(wahl); }
  // Runs the printer choice; without one registered no printer is chosen (false).
  bool Drucker_einstellen(Lohn& lohn, const std::string& name) const {
    return druckerwahl_ ? druckerwahl_(lohn, name) : false;
  }

  // `dienst` serves the start settings and the profile files from now on.
  void DateidienstAnmelden(std::shared_ptr<Dateidienst> dienst) { dateien_ = std::move(dienst); }
  // The storage layer, or nullptr while none is registered.
  Dateidienst* Dateien() const { return dateien_.get(); }

  // The registry without any window: every command shows its notice.
  static const Fensterregister& Leer();

 private:
  std::map<Aufruf, Fensterbefehl> befehle_;
  Einstellungsableitung ableitung_;
  Druckerwahl druckerwahl_;
  std::shared_ptr<Dateidienst> dateien_;
};

// The windows of the main window's own folder: the about, FAQ and update order windows.
void Registrieren(Fensterregister& fenster);

// The name of a command as the code spells it ("mnuStaffel_Click"), for notices and test output.
const char* Aufrufname(Aufruf aufruf);

// The title of the notice of a command not registered: what the user chose, as the menu
// names it.
std::string Aufruftitel(Aufruf aufruf, int16_t index);

// The notice of a function not yet in this edition, titled `was`.
void FunktionFehlt(platform::MessageService& meldungen, const std::string& was);

// Its text.
inline constexpr const char* kFunktionFehlt = "Diese Funktion ist in dieser Ausgabe noch nicht enthalten.";

}  // namespace tarvex::mainwindow
