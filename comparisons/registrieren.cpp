#include "comparisons/registrieren.hpp"

#include "comparisons/beforeafter/vornach_aufruf.hpp"
#include "comparisons/staffel/registrieren.hpp"
#include "comparisons/variants/registrieren.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"

namespace tarvex::comparisons {

namespace {

Vornach2Anschluss Anschluss_am_Hauptfenster(mainwindow::Lohn& lohn) {
  Vornach2Anschluss a;
  a.vergroessert = lohn.mnuFenstergross.checked;
  // The read buffer holds four characters, the last for the terminator.
  a.wahlLesen = [&lohn] { return platform::GetPrivateProfileString("VorNach", "Wahl", "0", 4, lohn.rs.IniPfad); };
  a.wahlSchreiben = [&lohn](const std::string& wert) { lohn.Starteinstellung_schreiben("VorNach", "Wahl", wert); };
  a.datum = lohn.Bezeichnung23.caption();
  a.fusszeileZusatz = lohn.FusszeileZusatz;
  return a;
}

}  // namespace

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  Staffel_registrieren(fenster);
  variants::Registrieren(fenster, spalten);

  // "Vorher/Nachher Altersvorsorge" and toolbar button 18: the comparison on a copy of the
  // profile; the main window is neither changed nor redrawn.
  fenster.Anmelden(
      mainwindow::Aufruf::mnuvornach_Click, [&spalten](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
        VornachmitVWL(lohn.rs, lohn, lohn.Warnfarbe(), spalten, lohn.dienste, Anschluss_am_Hauptfenster(lohn));
      });
}

}  // namespace tarvex::comparisons
