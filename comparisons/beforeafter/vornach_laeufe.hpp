#pragma once

#include <functional>
#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "comparisons/beforeafter/vornach_eingaben.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "platform/forms/palette.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::comparisons {

// The recomputation of one run on the copy as it stands; injected, as in the gross-up
// searches, so that a test sees the state of every run.
using Laufrechnung = std::function<void(core::Rechenkopie& kopie)>;
inline void Kopie_neu_rechnen(core::Rechenkopie& kopie) { kopie.Neuberechnen(); }

// The slots of the before/after comparison by scheme.
enum Vornachplatz : int16_t {
  kPlatzDV40b = 0,
  kPlatzUKasse = 1,
  kPlatzPensionskasse = 2,
  kPlatzPensionsfonds = 3,
  kPlatzLAZ = 4,
  kPlatzDV63 = 5,
  kPlatzVorher = 6,
  kPlatzOhneAufstockung = 7,
};

// The §40b monthly limit of flat-taxed direct insurance: 146 € from 2002, 284 DM before.
int16_t DV40bGrenze(const core::Rechenstand& rs);

// The before/after runs on a copy of the state `rs` and the computation part `lohn` (the main
// window's), which stay untouched: the before state from the copy's first recomputation into
// the before-values and slot 6, then, optionally in the following year, each scheme with the
// conversion in force, collected into its slots. The one note of the runs (the compulsory
// health-insurance limit) goes to `meldungen`. Returns the before state's gross caption.
std::string Vornach_rechnen(const core::Rechenstand& rs, const core::LohnBasis& lohn, platform::Colour warnfarbe,
                            const Vornacheingaben& v, Variantenspalten& spalten, platform::MessageService& meldungen,
                            const Laufrechnung& rechnen = Kopie_neu_rechnen);

}  // namespace tarvex::comparisons
