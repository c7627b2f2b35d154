#include "tables/registrieren.hpp"

#include "mainwindow/lohn.hpp"
#include "tables/tabschau.hpp"

namespace tarvex::tables {

void Registrieren(mainwindow::Fensterregister& fenster) {
  // The wage-tax tables: toolbar button 21 and "Lohnsteuer&tabellen"; the main window does
  // not recompute afterwards.
  fenster.Anmelden(mainwindow::Aufruf::TabSchau, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    TabSchauUmgebung umgebung;
    umgebung.statuszeile = [&lohn](const std::string& text) { lohn.lblStatus.SetCaption(text); };
    umgebung.vergroessern = lohn.mnuFenstergross.checked;
    umgebung.datum = lohn.Bezeichnung23.caption();
    TabSchau tabelle(lohn.rs, lohn.dienste, std::move(umgebung));
    lohn.dienste.forms.ShowModal(tabelle);
    if (tabelle.loaded()) lohn.dienste.forms.Unload(tabelle);
  });
}

}  // namespace tarvex::tables
