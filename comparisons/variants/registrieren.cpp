#include "comparisons/variants/registrieren.hpp"

#include <functional>
#include <memory>

#include "comparisons/variants/laz_vergleich.hpp"
#include "comparisons/variants/lohnerhoehung.hpp"
#include "comparisons/variants/rentenvergleich.hpp"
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
void Zeigen(Lohn& lohn, const Treiber& treiber) {
  Vergleichsumgebung u{lohn.rs, lohn, lohn.Warnfarbe(), lohn.dienste, Umfeld(lohn)};
  std::unique_ptr<vergl> fenster = treiber(u);
  if (!fenster) return;
  lohn.dienste.forms.ShowModal(*fenster);
  if (fenster->loaded()) lohn.dienste.forms.Unload(*fenster);
}

}  // namespace

Verglumfeld Umfeld(Lohn& lohn) {
  Verglumfeld umfeld;
  umfeld.vordergrundAus = [&lohn] { mainwindow::Vordergrund_aus(lohn); };
  umfeld.vordergrundZurueck = [&lohn, oben = lohn.topMost()] { lohn.SetTopMost(oben); };
  umfeld.vergroessert = lohn.mnuFenstergross.checked;
  umfeld.iniSchreiben = [&lohn](const std::string& abschnitt, const std::string& schluessel, const std::string& wert) {
    lohn.Starteinstellung_schreiben(abschnitt, schluessel, wert);
  };
  umfeld.datum = lohn.Bezeichnung23.caption();
  umfeld.fusszeileZusatz = lohn.FusszeileZusatz;
  return umfeld;
}

void Registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(Aufruf::mnualterver_Click, [](Lohn& lohn, const Aufrufdaten&) { Zeigen(lohn, Vorsorgevergleich); });
  fenster.Anmelden(Aufruf::Hochrech_nackig, [](Lohn& lohn, const Aufrufdaten&) { Zeigen(lohn, Nettovergleich); });
  fenster.Anmelden(Aufruf::mnuerhoh_Click, [](Lohn& lohn, const Aufrufdaten&) { Zeigen(lohn, Lohnerhoehungen); });
  fenster.Anmelden(Aufruf::mnuLebensAZ_Click, [](Lohn& lohn, const Aufrufdaten&) { Zeigen(lohn, LAZVergleich); });
}

}  // namespace tarvex::comparisons::variants
