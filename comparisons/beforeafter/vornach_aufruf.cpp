/*
 * Runs one before/after comparison from the questions to the closed window. The answers drive the
 * runs, which fill the shared column arrays and yield the gross text; the remaining amounts are
 * formatted beside it into one result. A new window is then loaded, filled from that result,
 * activated and shown modally.
 */
#include "comparisons/beforeafter/vornach_aufruf.hpp"

#include <utility>

#include "core/tarif/betragstext.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;

std::optional<Vornachergebnis> Vornach_vergleichen(core::Rechenstand& rs, const core::LohnBasis& lohn,
                                                   pn::Colour warnfarbe, Variantenspalten& spalten,
                                                   const pn::Services& dienste, const Laufrechnung& rechnen) {
  std::optional<Vornacheingaben> v = Vornach_fragen(rs, dienste.messages, dienste.inputs);
  if (!v) return std::nullopt;
  // Set only once the questions are answered, so a cancelled comparison leaves the previous text
  // in the profile.
  rs.AusgangsNettoText = lohn.NettoE.caption();
  Vornachergebnis e{*v, {}};
  e.stand.bruttoText = Vornach_rechnen(rs, lohn, warnfarbe, *v, spalten, dienste.messages, rechnen);
  e.stand.anlage = Spaltenwert_von(rs, pn::Variant(v->betrag));
  e.stand.zuschuss = v->zuschuss;
  e.stand.vwlBleibt = v->vwlBleibt;
  e.stand.vwlVorher = core::Betragstext(rs, pn::Variant(rs.VWLBetrag));
  // The factor scales the amount: with 40 in VWLBetrag, 1 keeps 40 and 0 gives 0.
  e.stand.vwlNachher = core::Betragstext(rs, pn::Variant(pn::Mul(v->vwlBleibt, rs.VWLBetrag)));
  return e;
}

void Vornach2_fuellen(Vornach2& fenster, const Vornachergebnis& e) {
  fenster.Load();
  fenster.Fuellen(e.stand, e.eingaben.kassenlabels, e.eingaben.gkvVor, e.eingaben.gkvNach);
  fenster.Form_Activate();
}

void VornachmitVWL(core::Rechenstand& rs, const core::LohnBasis& lohn, pn::Colour warnfarbe, Variantenspalten& spalten,
                   const pn::Services& dienste, Vornach2Anschluss anschluss, const Laufrechnung& rechnen) {
  const std::optional<Vornachergebnis> e = Vornach_vergleichen(rs, lohn, warnfarbe, spalten, dienste, rechnen);
  if (!e) return;
  // The window keeps references to `rs` and `spalten`, so both must outlive it.
  Vornach2 fenster(rs, spalten, dienste, std::move(anschluss));
  Vornach2_fuellen(fenster, *e);
  dienste.forms.ShowModal(fenster);
  // A window closed through its frame is unloaded by the desktop; make sure it is in any case.
  if (fenster.loaded()) dienste.forms.Unload(fenster);
}

}  // namespace tarvex::comparisons
