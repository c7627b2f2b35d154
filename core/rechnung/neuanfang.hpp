#pragma once

#include <memory>

#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The state with which a profile begins: what the program holds once its start has read the
// start settings and made its first computation, before any profile is opened or anything is
// typed. A new profile and every profile opened begin from it, whatever the profile before
// left in the state (the rates a short-term employment set aside, the allowance the constant
// rate parked, the statements kept for other years, the one-off memory, the gross as typed in
// the other currency), so that a file gives over another profile what it gives in a freshly
// started program.
struct Neuanfang {
  Rechenstand rs;
  LohnBasisWerte werte;
  Rechenlauf lauf;
};

// The state of the program just started, taken once at the end of its start.
std::unique_ptr<const Neuanfang> NeuanfangFesthalten(const Rechenkontext& k);

// Everything that belongs to a profile back to the state of the program just started; what
// belongs to the program's run stays as it is now: the folders and files, the display and
// colours, the warnings, the printer and print settings, the comparisons' settings and
// headings, the start settings read for this run, the changed mark and the separators.
void NeuanfangHerstellen(Rechenkontext& k, const Neuanfang& anfang);

}  // namespace tarvex::core
