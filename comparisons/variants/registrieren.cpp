/*
 * Connects menu commands to the comparisons and projections. Comparison commands go through one
 * helper that builds the surroundings from the main window, runs the driver and shows the result
 * modally. Projection commands get the main window's computation context instead and show no
 * comparison window here. Both kinds write to the same result columns, held by reference, so these
 * must outlive the registered handlers.
 */
#include "comparisons/variants/registrieren.hpp"

#include <functional>
#include <memory>

#include "comparisons/variants/laz_vergleich.hpp"
#include "comparisons/variants/lohnerhoehung.hpp"
#include "comparisons/variants/nettoverzicht.hpp"
#include "comparisons/variants/rentenvergleich.hpp"
#include "comparisons/variants/umwidmung.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"
#include "mainwindow/fensterfunktionen.hpp"

namespace tarvex::comparisons::variants {

namespace {

using mainwindow::Aufruf;
using mainwindow::Aufrufdaten;
using mainwindow::Lohn;
using Treiber = std::function<std::unique_ptr<vergl>(Vergleichsumgebung&)>;

// Runs a driver on the main window and shows the window it filled; a driver that ended
// before showing leaves nothing behind.
void Zeigen(Lohn& lohn, Variantenspalten& spalten, const Treiber& treiber) {
  // The surroundings refer to the main window's own profile, so what a driver writes to u.rs stays
  // there even when it returns no window.
  Vergleichsumgebung u{lohn.rs, lohn, lohn.Warnfarbe(), lohn.dienste, spalten, Umfeld(lohn)};
  std::unique_ptr<vergl> fenster = treiber(u);
  if (!fenster) return;
  lohn.dienste.forms.ShowModal(*fenster);
  // The window may already be unloaded when the modal call returns, so it is unloaded only if
  // still loaded, and before the pointer destroys it.
  if (fenster->loaded()) lohn.dienste.forms.Unload(*fenster);
}

}  // namespace

Verglumfeld Umfeld(Lohn& lohn) {
  Verglumfeld umfeld;
  umfeld.vergroessert = lohn.mnuFenstergross.checked;
  // Holds the main window by reference, so the returned value must not be used after that window
  // is gone.
  umfeld.iniSchreiben = [&lohn](const std::string& abschnitt, const std::string& schluessel, const std::string& wert) {
    lohn.Starteinstellung_schreiben(abschnitt, schluessel, wert);
  };
  umfeld.datum = lohn.Bezeichnung23.caption();
  umfeld.fusszeileZusatz = lohn.FusszeileZusatz;
  return umfeld;
}

void Registrieren(mainwindow::Fensterregister& fenster, Variantenspalten& spalten) {
  const std::pair<Aufruf, Treiber> vergleiche[] = {{Aufruf::mnualterver_Click, Vorsorgevergleich},
                                                   {Aufruf::Hochrech_nackig, Nettovergleich},
                                                   {Aufruf::mnuerhoh_Click, Lohnerhoehungen},
                                                   {Aufruf::mnuLebensAZ_Click, LAZVergleich},
                                                   {Aufruf::mnuLAZnetto_Click, LAZGesamtvergleich}};
  // The table is local to this function, so each handler keeps its own copy of the driver; only
  // the columns are captured by reference.
  for (const auto& [aufruf, treiber] : vergleiche) {
    // Init-captures: clang 14 cannot capture a structured binding itself.
    fenster.Anmelden(aufruf,
                     [&spalten, treiber = treiber](Lohn& lohn, const Aufrufdaten&) { Zeigen(lohn, spalten, treiber); });
  }
  using Profilaenderung = void (*)(Hochrechnungsumgebung&, int16_t);
  const std::pair<Aufruf, Profilaenderung> aenderungen[] = {{Aufruf::mnuukasse_Click, mnuukasse_Click},
                                                            {Aufruf::mnuUmwid_Click, mnuUmwid_Click}};
  for (const auto& [aufruf, aenderung] : aenderungen) {
    fenster.Anmelden(aufruf, [&spalten, aenderung = aenderung](Lohn& lohn, const Aufrufdaten& d) {
      Vergleichsumgebung u{lohn.rs, lohn, lohn.Warnfarbe(), lohn.dienste, spalten};
      // Both structures live on the stack for this one call, and hu refers to u, so a projection
      // must not keep either of them.
      Hochrechnungsumgebung hu{u, lohn.kontext(), [&lohn] {
                                 lohn.Einstellungen_auf(core::kSeiteVermoegen, "Vermögenswirksame Leistungen");
                               }};
      // The command's index passes through unchecked; mnuukasse_Click itself ignores values other
      // than 0 and 1.
      aenderung(hu, d.index);
    });
  }
}

}  // namespace tarvex::comparisons::variants
