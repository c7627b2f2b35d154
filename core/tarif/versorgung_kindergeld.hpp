#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The age-relief tick as the year `jahr` (a year code) takes it (§ 24a EStG): with a named
// birth year (`geburtsindex` k above 0, the year 1939 + k) only in the years before which the
// employee had completed 64, that is from the year of the 65th birthday; with "vor 1940"
// (index 0) in every year. The tick itself stays as stated.
int16_t AltersentlastungImJahr(int16_t jahr, int16_t alter64, int16_t geburtsindex);

// Monthly pension allowance with its surcharge (withheld in class VI from 2008)
// plus the age relief.
double Versorgungsfreibetragrechnen(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung, Currency lohn,
                                    int16_t beginnindex, int16_t geburtsindex, Currency sonderzahlung,
                                    Currency januarbezug);

// From 2006 the parts as the official program takes them, exact in cents. 2006 deducts the
// allowance per month (rounded up to cents), from 2007 per year; the age relief is deducted per
// month in 2006 and 2007 (rounded up to cents, at most a twelfth of the cap rounded up), per
// year from 2008.
struct Versorgungsabzuege {
  Currency monatlich;       // the month's allowance (2006) and relief (2006-2007); later 0
  Currency jaehrlich;       // allowance (2007 on) and relief (2008 on) of the year
  Currency zuschlag;        // surcharge of the year, whole euros; class VI none from 2008
  Currency versorgungJahr;  // the year's pension less the allowance, never below 0
  Currency entlastungJahr;  // the year's age relief (2006-2007: twelve months')
};
Versorgungsabzuege VersorgungsabzuegeAb2006(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung,
                                            Currency lohn, int16_t beginnindex, int16_t geburtsindex,
                                            Currency sonderzahlung, Currency januarbezug);

// The allowances of a whole year's wage, as a one-off payment's annual wages take them: the
// pension allowance and its surcharge from the first month's pension for the year, the age
// relief on the year's wage without its pension payments, each once for the year. Up to 2004
// 40 % of the year's pension payments and of the rest of the wage, rounded up to cents, with
// twelve times the monthly caps; from 2005 the cohorts' shares and caps: the relief rounded up
// to whole units in 2005 and from 2010, to cents 2006-2009. The surcharge (from 2005) is capped
// by the year's pension left after the allowance, rounded up to whole euros, then by the
// pension payments of this wage left after it, cut to whole euros; class VI has none from 2008.
struct Jahresabzuege {
  Currency freibetrag;      // pension allowance
  Currency zuschlag;        // its surcharge
  Currency entlastung;      // age relief
  Currency versorgungRest;  // the wage's pension payments less the allowance, never below 0
};
Jahresabzuege VersorgungsabzuegeDesJahres(int16_t jahr, int16_t klasse, int16_t alter64, Currency jahreslohn,
                                          Currency versorgung, int16_t beginnindex, int16_t geburtsindex,
                                          Currency sonderzahlung, Currency januarbezug);

// Monthly child benefit for `kinder` children (halves round up) when `anspruch` is -1.
// Reads RechenMonat (2019).
Variant Kindergeldrechnen(const Rechenstand& rs, float kinder, int16_t anspruch, int16_t jahr);

}  // namespace tarvex::core
