#include "tables/registrieren.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "tables/couples/paar.hpp"
#include "tables/overview/abgabenuebersicht.hpp"
#include "tables/overview/form3.hpp"
#include "tables/statistics/hist.hpp"
#include "tables/statistics/statistiklauf.hpp"
#include "tables/wagetax/tabschau.hpp"

namespace tarvex::tables {

void Registrieren(mainwindow::Fensterregister& fenster, comparisons::Variantenspalten& spalten) {
  fenster.Anmelden(mainwindow::Aufruf::paar, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Paarumfeld umfeld;
    umfeld.statuszeile = [&lohn](const std::string& text) { lohn.lblStatus.SetCaption(text); };
    umfeld.vergroessert = lohn.mnuFenstergross.checked;
    umfeld.datum = lohn.Bezeichnung23.caption();
    umfeld.fusszeileZusatz = lohn.FusszeileZusatz;
    paar fenster(lohn.rs, lohn.dienste, umfeld);
    lohn.dienste.forms.ShowModal(fenster);
    // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
    if (fenster.loaded()) lohn.dienste.forms.Unload(fenster);
  });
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
  // The contributions overview: the main window has brought its employer side up to date;
  // the window's load lays it out, then every cell is written and the window shown.
  fenster.Anmelden(mainwindow::Aufruf::Form3, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Form3Umfeld umfeld;
    umfeld.statuszeile = [&lohn](const std::string& text) { lohn.lblStatus.SetCaption(text); };
    umfeld.kommentar = lohn.Kommentar.text();
    umfeld.vorteilsgeld = lohn.VorteilsGeld.caption();
    umfeld.datum = lohn.Bezeichnung23.caption();
    umfeld.fusszeileZusatz = lohn.FusszeileZusatz;
    Form3 uebersicht(lohn.rs, lohn.dienste, std::move(umfeld));
    uebersicht.Load();
    uebersicht.Zellen_schreiben(Abgabenuebersicht_fuellen(Abgabenwerte_aus(lohn.rs, lohn), lohn.rs));
    lohn.dienste.forms.ShowModal(uebersicht);
    if (uebersicht.loaded()) lohn.dienste.forms.Unload(uebersicht);
  });
  // The statistics 1992-2007: computed on a copy of the profile, then shown when every year
  // could be computed.
  fenster.Anmelden(
      mainwindow::Aufruf::Historiensicht, [&spalten](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
        const Statistiklauf lauf =
            Statistik_rechnen(lohn.rs, lohn, lohn.Warnfarbe(), lohn.dienste.messages, lohn.dienste.inputs, spalten);
        if (lauf.ende != Statistikende::Fertig) return;
        HistUmfeld umfeld;
        umfeld.icon = lohn.icon;
        umfeld.rechner = [&lohn] { lohn.mnuRechner_Click(); };
        Hist hist(lohn.rs, spalten, lohn.dienste, std::move(umfeld));
        hist.Load();
        if (lauf.erhoehungen) hist.SetCaption(hist.caption() + kMitTariferhoehungen);
        lohn.dienste.forms.ShowModal(hist);
        if (hist.loaded()) lohn.dienste.forms.Unload(hist);
      });
}

}  // namespace tarvex::tables
