/*
 * Carries the staffel comparison from the menu command to its result table. The command checks the
 * profile and shows the input dialog; the dialog's callback checks the three stages, runs the
 * calculation and shows the table. Both checks return an optional refusal, and an empty one lets
 * the flow go on. The values taken from the main window are locals of the command that the
 * callback captures by reference, so they must be declared before the dialog and outlive it.
 */
#include "comparisons/staffel/registrieren.hpp"

#include <array>

#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenregeln.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::comparisons {

namespace {

// A refusal with `zeigen` false still ends the command, only without a message box.
void Melden(platform::MessageService& meldungen, const Staffelablehnung& a) {
  if (a.zeigen) meldungen.MsgBox(a.text, a.stil, a.titel);
}

// "--> &weiter": the stages checked, the run on a copy of the profile, the table window; the
// dialog stays open for correction after a refusal and closes with the table window.
void Staffel_weiter(StufenFrage& frage, const core::LohnBasis& fenster, platform::Colour warnfarbe,
                    const Staffelumfeld& umfeld, const Staffelkopf& kopf) {
  core::Rechenstand& rs = frage.rs;
  const platform::Services& dienste = frage.dienste();
  std::array<double, 3> eigenanteile{};
  for (int16_t k = 0; k < 3; ++k) eigenanteile[static_cast<size_t>(k)] = Boxwert(frage.ANEU(k).text(), rs.separators);
  const platform::Currency basis = Staffelbasis(rs, fenster.BruttoEinkommen.caption());
  if (const auto a = Stufen_pruefen(rs, eigenanteile, frage.BAVCombo.listIndex(), basis)) {
    Melden(dienste.messages, *a);
    return;
  }
  // The staffel inputs belong to the profile.
  rs.Geaendert = 1;
  dienste.forms.Hide(frage);
  StufenVergl tabelle(rs, dienste, umfeld, Staffel_rechnen(rs, fenster, warnfarbe, dienste.messages),
                      frage.BAVCombo.text(), kopf);
  dienste.forms.ShowModal(tabelle);
  // The table may already be unloaded when the modal call returns, so it is unloaded only if still
  // loaded.
  if (tabelle.loaded()) dienste.forms.Unload(tabelle);
  dienste.forms.Unload(frage);
}

}  // namespace

void Staffel_oeffnen(mainwindow::Lohn& lohn) {
  if (const auto a = Staffel_pruefen(lohn.rs)) {
    Melden(lohn.dienste.messages, *a);
    return;
  }
  const Staffelumfeld umfeld{[&lohn] { lohn.mnuRechner_Click(); }, lohn.icon, lohn.mnuFenstergross.checked};
  const Staffelkopf kopf{lohn.BruttoEinkommen.caption(), lohn.Bezeichnung23.caption(), lohn.FusszeileZusatz};
  const platform::Colour warnfarbe = lohn.Warnfarbe();
  StufenFrage frage(lohn.rs, lohn.dienste, umfeld, [&lohn, &umfeld, &kopf, warnfarbe](StufenFrage& f) {
    Staffel_weiter(f, lohn, warnfarbe, umfeld, kopf);
  });
  lohn.dienste.forms.ShowModal(frage);
  // After a finished run the callback has already unloaded the dialog; this covers a dialog closed
  // without one.
  if (frage.loaded()) lohn.dienste.forms.Unload(frage);
}

void Staffel_registrieren(mainwindow::Fensterregister& fenster) {
  fenster.Anmelden(mainwindow::Aufruf::mnuStaffel_Click,
                   [](mainwindow::Lohn& lohn, const mainwindow::Aufrufdaten&) { Staffel_oeffnen(lohn); });
}

}  // namespace tarvex::comparisons
