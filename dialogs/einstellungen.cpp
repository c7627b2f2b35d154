#include "dialogs/einstellungen.hpp"

#include "dialogs/form1.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pkw.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

void Registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::Op_zeigen, Einstellungen_zeigen);
  fenster.AbleitungAnmelden(Einstellungen_ableiten);
  Form1Registrieren(fenster);
  PkwRegistrieren(fenster);
}

void Einstellungen_zeigen(mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten& daten) {
  // Every opening loads afresh on the state of this moment; nothing survives hidden. However
  // the opening ends (an error in a handler included), a dialog still loaded is unloaded,
  // which puts the main window back into its layer.
  Op op(lohn);
  struct Entladen {
    Op& op;
    platform::FormService& fenster;
    ~Entladen() {
      if (op.loaded()) fenster.Unload(op);
    }
  } entladen{op, lohn.dienste.forms};
  op.Zum_Bearbeiten_laden();
  if (!op.loaded()) return;
  if (daten.index >= 0 && daten.index <= 6) op.SSTab1.SetTab(daten.index);
  // The caller's caption after the tab, whose change writes the tab's own caption.
  if (!daten.caption.empty()) op.SetCaption(daten.caption);
  op.Reiter_zum_Tippen();
  lohn.dienste.forms.ShowModal(op);
}

mainwindow::Einstellungstexte Einstellungen_ableiten(mainwindow::Lohn& lohn) {
  Op op(lohn);
  op.Load();
  const mainwindow::Einstellungstexte texte = op.Texte();
  op.Unload();
  return texte;
}

}  // namespace tarvex::dialogs
