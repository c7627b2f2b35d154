#pragma once

#include <string>

#include "core/rechnung/rechenkontext.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::core {

// The number boxes of the computation part as they are typed into: the insurer's extra
// health rate (KVPLUSCmb), the care children under 25 (PflegeKinderCmb), the factor of the
// class IV factor procedure (Faktorverf) and the number of child allowances beyond four
// (MehrKind). The beginning of a number waits for the rest and leaving the box judges it; a
// text that is no number, or beyond the box's limit, is refused through the window
// (Fensterdienste::Eingabe_ablehnen) and changes nothing; a number takes effect. The main
// window connects its boxes to them, and so does the computation copy.

// The extra rate, at most 3 %: the rate, a recomputation, the profile changed. A refused
// text puts the last accepted one back.
void KVPLUSCmb_Change(Rechenkontext& k);
// Leaving the box: an emptied box reads "0" again, an unfinished number is refused.
void KVPLUSCmb_Validate(Rechenkontext& k);

// The care children's count (typed, or chosen from the list): more than five count as five, a
// fraction rounds to the even neighbour; its step and discount, a recomputation. True when
// this call took a count (not when it waited, refused, or put "5" into the box, whose change
// takes it).
bool PflegeKinderCmb_Click(Rechenkontext& k);
// The box's change does the same unless a refused text is being put back.
void PflegeKinderCmb_Change(Rechenkontext& k);
// Leaving the box: an emptied box reads "0" again, an unfinished number is refused.
void PflegeKinderCmb_Validate(Rechenkontext& k);

// The factor, at most 1: a larger one is replaced by 1 with a message that demands a
// correction, a text that is no number shows the factor in force again.
void Faktorverf_Change(Rechenkontext& k);
// Leaving the box: an emptied factor is 1 again, an unfinished number is refused.
void Faktorverf_Validate(Rechenkontext& k);
// The factor as its box shows it once it is stated: its own digits ("0,85" stays "0,85"), on
// leaving the box as on reopening a profile, so that a profile comes back showing what it
// showed when saved; no factor (1) as the box presets it, "1,000".
std::string FaktorText(double faktor, const platform::Separators& trenner);

// The number of child allowances, at most 99.5, rounded down to halves: "mehr" selected, the
// child benefit and the allowances shown. Nothing while the box's text is rewritten
// (MehrKindSperre). A refused text is replaced by the count in force, selected.
void MehrKind_Change(Rechenkontext& k);
// Leaving the box: an emptied box counts as no child allowance, an unfinished number is
// refused as in the change.
void MehrKind_Validate(Rechenkontext& k);
// The count in force written into the box in halves ("2,5"), without the box's change
// taking it again: what leaving the box and a refusal show.
void MehrKind_zeigen(Rechenkontext& k);

}  // namespace tarvex::core
