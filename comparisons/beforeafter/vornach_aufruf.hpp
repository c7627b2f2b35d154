#pragma once

#include "comparisons/arrays/variantenspalten.hpp"
#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornach_laeufe.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/palette.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons {

// The whole before/after comparison of the menu item and toolbar button: the questions, the
// runs on a copy of the profile `rs` and the main window's computation part `lohn` (both
// untouched, nothing redrawn), then a fresh window, filled and shown modally. Writes of the
// profile only what the window reads (the comparison's inputs, VergleichModus,
// AusgangsNettoText) and what the window itself remembers. A refusal or a Cancel ends it
// before any window exists.
void VornachmitVWL(core::Rechenstand& rs, const core::LohnBasis& lohn, platform::Colour warnfarbe,
                   Variantenspalten& spalten, const platform::Services& dienste, Vornach2Anschluss anschluss,
                   const Laufrechnung& rechnen = Kopie_neu_rechnen);

// The window of a finished comparison, loaded and filled, before it is shown: what the
// benchmark and the tests of the window look at.
struct Vornachergebnis {
  Vornacheingaben eingaben;
  Vornachstand stand;
};
std::optional<Vornachergebnis> Vornach_vergleichen(core::Rechenstand& rs, const core::LohnBasis& lohn,
                                                   platform::Colour warnfarbe, Variantenspalten& spalten,
                                                   const platform::Services& dienste,
                                                   const Laufrechnung& rechnen = Kopie_neu_rechnen);
void Vornach2_fuellen(Vornach2& fenster, const Vornachergebnis& ergebnis);

}  // namespace tarvex::comparisons
