#include "hourly/registrieren.hpp"

#include <cmath>
#include <cstdint>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "hourly/form4.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::hourly {

namespace {

// From 30001 on the gross bars cannot hold a month gross: it goes straight into the
// entered gross.
constexpr double kReglerBis = 30001;

// The month gross paid (whole cents) into the main window's gross inputs, then one
// recomputation; the health rate stays as it is.
void Brutto_uebernehmen(mainwindow::Lohn& lohn, double monatsbrutto) {
  core::Rechenstand& rs = lohn.rs;
  if (monatsbrutto < kReglerBis) {
    // Whole units, then the cents; each bar's change handling recomputes and shows the bars'
    // amount.
    const int64_t cent = std::llround(monatsbrutto * 100);
    lohn.GeldEingabe.SetValue(static_cast<int16_t>(cent / 100));
    lohn.PfgEingabe.SetValue(static_cast<int16_t>(cent % 100));
    // Bars that stood there already raised no change; the gross is their amount all the same.
    rs.BruttoEingabe = platform::Variant(core::Reglerbetrag(lohn));
  } else {
    rs.BruttoEingabe = platform::Variant(monatsbrutto);
  }
  lohn.BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
  core::Neuberechnung(lohn.kontext());
}

}  // namespace

Form4Anschluss Anschluss_am_Hauptfenster(mainwindow::Lohn& lohn) {
  Form4Anschluss anschluss;
  anschluss.statuszeile = [&lohn](const std::string& text) { lohn.lblStatus.SetCaption(text); };
  anschluss.vergroessert = lohn.mnuFenstergross.checked;
  anschluss.bruttoUebernehmen = [&lohn](double monatsbrutto) { Brutto_uebernehmen(lohn, monatsbrutto); };
  return anschluss;
}

void Registrieren(mainwindow::Fensterregister& fenster) {
  // The hourly wage calculator serves its menu item and toolbar button, a fresh instance at
  // every opening.
  fenster.Anmelden(mainwindow::Aufruf::Form4, [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) {
    Form4 rechner(lohn.rs, lohn.dienste, Anschluss_am_Hauptfenster(lohn));
    lohn.dienste.forms.ShowModal(rechner);
    // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
    if (rechner.loaded()) lohn.dienste.forms.Unload(rechner);
  });
}

}  // namespace tarvex::hourly
