#pragma once

#include <cstdint>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

// The highest extra health rate an insurer may charge, in per cent: the extra-rate box and
// the profile reader refuse more.
inline constexpr double kZusatzbeitragMax = platform::kHoechsterZusatzbeitrag;

using platform::KaufmRunden;

// The average extra health rate of the year as the ministry announced it, in per cent, from
// 2015 (0.9) to 2023 (1.6); 0 before 2015, when there was none.
float DurchschnittlicherZusatzbeitrag(int16_t jahrCode);

// The general health rate the law set from 2009 for the month `monat` of the year: 14.6 %
// (14.0 % reduced, for members without sick pay), 0.6 points lower from July 2009 to
// December 2010; 0 before 2009, when each insurer had its own.
float KrankenSatzDesGesetzes(int16_t jahrCode, int16_t monat, bool ermaessigt);

// The care rate's surcharge for the childless in December of the year, in points: 0.25 from
// 2005, 0.35 from 2022, 0.6 from July 2023; 0 before 2005, when there was none.
float KinderlosenzuschlagImDezember(int16_t jahrCode);

// Half of a contribution on `entgelt`, capped at `grenze`, rounded once to cents; the rate
// enters as the decimal its single value shows. Never negative (callers apply the sign).
double ANBeitragsanteil(Currency entgelt, float grenze, float satz);

// The whole contribution on `entgelt`, capped at `grenze`, at `satz`, rounded once to cents:
// a part the employee bears alone (in the transition zone the 0.9 points, the extra rate
// before 2019 and the childless surcharge). Never negative, as above.
double VollerBeitrag(Currency entgelt, float grenze, float satz);

// The general pension ceiling of the year and legal area, also for a member of the miners'
// scheme, whose higher ceiling is one of pension contributions only: the ceiling of the wage
// tax's pension part and of the levies U1, U2 and insolvency.
float RentenGrenzeAllgemein(const Rechenstand& rs);

// Health and care premiums of a voluntarily or privately insured employee at the ceiling,
// by the automatic mode 0..3; writes PrivKVBeitrag, PrivKVZuschuss, PrivPVBeitrag,
// PrivPVZuschuss.
void KVPVMaxbeitraege(Rechenstand& rs, int16_t modus);

// The employee's chamber contribution, floored to cents, never negative.
double Kammerbeitragsanteil(Currency betrag, float grenze, float prozent);

// Care-rate adjustment of the employee in points by the children choice 0..6. The year and
// month are not looked at; callers that know only the step may leave them out.
float PVKinderZuAbschlag(int16_t stufe, int16_t jahr = 0, int16_t monat = 0);

// Short text of that adjustment for printouts (may be empty).
std::string PVANhinweistext(const Rechenstand& rs, float zuabschlag, int16_t jahr, int16_t monat);

}  // namespace tarvex::core
