#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// Monthly pension allowance with its surcharge (withheld in class VI from 2008)
// plus the age relief.
double Versorgungsfreibetragrechnen(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung, Currency lohn,
                                    int16_t beginnindex, int16_t geburtsindex, Currency sonderzahlung,
                                    Currency januarbezug);

// From 2006 the parts as the official program takes them, exact in cents. 2006 deducts the
// allowance and the age relief per month (each rounded up to cents); from 2007 per year.
struct Versorgungsabzuege {
  Currency monatlich;       // 2006: allowance and relief of the month; later 0
  Currency jaehrlich;       // allowance and relief of the year (2007 on); 2006: 0
  Currency zuschlag;        // surcharge of the year, whole euros; class VI none from 2008
  Currency versorgungJahr;  // the year's pension less the allowance, never below 0
  Currency entlastungJahr;  // the year's age relief (2006: twelve months)
};
Versorgungsabzuege VersorgungsabzuegeAb2006(int16_t jahr, int16_t klasse, int16_t alter64, float versorgung,
                                            Currency lohn, int16_t beginnindex, int16_t geburtsindex,
                                            Currency sonderzahlung, Currency januarbezug);

// Monthly child benefit for `kinder` children (halves round up) when `anspruch` is -1.
// Reads RechenMonat (2019).
Variant Kindergeldrechnen(const Rechenstand& rs, float kinder, int16_t anspruch, int16_t jahr);

}  // namespace tarvex::core
