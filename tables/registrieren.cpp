#include "tables/registrieren.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "tables/paar.hpp"

namespace tarvex::tables {

void Registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::paar, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Paarumfeld umfeld;
    umfeld.statuszeile = [&lohn](const std::string& text) { lohn.lblStatus.SetCaption(text); };
    umfeld.vordergrundAus = [&lohn] { mainwindow::Vordergrund_aus(lohn); };
    umfeld.vergroessert = lohn.mnuFenstergross.checked;
    umfeld.datum = lohn.Bezeichnung23.caption();
    umfeld.fusszeileZusatz = lohn.FusszeileZusatz;
    paar fenster(lohn.rs, lohn.dienste, umfeld);
    lohn.dienste.forms.ShowModal(fenster);
    // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
    if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  });
}

}  // namespace tarvex::tables
