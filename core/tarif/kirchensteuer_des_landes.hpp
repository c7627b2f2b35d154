#pragma once

#include <cstdint>
#include <optional>

#include "core/tarif/rechenstand.hpp"

// What a federal state's church-tax law and the churches' announcements set by year beyond
// the rate itself: the minimum church tax and the reduced rate on flat-taxed pay. One table
// each, which the state choice on the SV tab, the year choice, the profile's reader and a new
// profile read.
namespace tarvex::core {

// The minimum church taxes of the federal state (`LandNeu`, `LandIndex`) in the year, per month
// in the year's currency, into the state: `KiStMindestBetrag`, the amount the computation
// levies at least where church tax is due, and `KiStMindest`, the second amount the church-tax
// tab keeps beside it (0 = none).
void Kirchenminipassung(Rechenstand& rs);

// The church-tax rate in percent of the flat wage tax that the state (`landNeu`, `landIndex`
// in the list shown) sets for the year `jahrCode` where the employer flat-taxes the pay and
// does not prove which employees belong to no church (the simplified procedure): the 20 % of
// a mini-job, the 25 % of short-term employment, the direct insurance's flat tax. Nothing for
// a state outside the lists.
std::optional<float> KiStPauschalSatzDesLandes(int16_t landNeu, int16_t landIndex, int16_t jahrCode);

}  // namespace tarvex::core
