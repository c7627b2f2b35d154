#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "comparisons/staffel/staffeltabelle.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::comparisons {

// Why the staffel does not start or run: the message box to show (none for a refusal
// that stays silent).
struct Staffelablehnung {
  std::string text;
  int16_t stil = 0;
  std::string titel;
  bool zeigen = true;
};

// The profile checks of the staffel menu, in their order: December 2015 (silent with the
// warnings off), a flat-taxed direct insurance, a tax-free pension amount or a positive net
// item 2, a fixed social-insurance gross, no gross, a gross above 30000, a one-off payment.
std::optional<Staffelablehnung> Staffel_pruefen(const core::Rechenstand& rs);

// The gross the stages start from: the shown gross without the employer VWL part it contains.
platform::Currency Staffelbasis(const core::Rechenstand& rs, const std::string& bruttotext);

// The checks of the three stages before the run, in their order: with the VWL dissolved every
// stage filled and the own share not negative, then the subsidy (with the former employer
// VWL part) not above the total; without, the subsidy not above the total; a vehicle chosen
// (`wegIndex` -1: none); no total above the base gross `basis`. `eigenanteile` are the own
// shares the dialog shows.
std::optional<Staffelablehnung> Stufen_pruefen(const core::Rechenstand& rs, const std::array<double, 3>& eigenanteile,
                                               int wegIndex, platform::Currency basis);

// The tax-free part T and the contribution-free part F of a stage's total W with subsidy Z
// on the vehicle `art`, with `m` = 4 % of the pension ceiling and `aufstockung` the extra
// tax-free amount of the year (0 before 2005).
struct Stufenfreiheit {
  platform::Currency steuerfrei;
  platform::Currency svfrei;
};
Stufenfreiheit Stufenfreiheit_von(int16_t art, platform::Currency w, platform::Currency z, platform::Currency m,
                                  platform::Currency aufstockung);

// One recomputation of the copy with the stage's state; injected so that tests see each one.
using Staffelrechnung = std::function<void(core::Rechenkopie& kopie)>;
inline void Kopie_neu_berechnen(core::Rechenkopie& kopie) { kopie.Neuberechnen(); }

// The staffel run on a computation copy of `stand` and `fenster` (the profile and the main
// window, which stay untouched): column 0 from the copy's first recomputation, then one
// recomputation per stage with its tax-free pay, social-insurance gross and, when dissolved,
// the former employer VWL part as gross pay; the employer view filled at the end. The notes
// of a stage (mini-job limit, compulsory health insurance) go to `meldungen`.
Staffeltabelle Staffel_rechnen(const core::Rechenstand& stand, const core::LohnBasis& fenster,
                               platform::Colour warnfarbe, platform::MessageService& meldungen,
                               const Staffelrechnung& neuberechnen = Kopie_neu_berechnen);

}  // namespace tarvex::comparisons
