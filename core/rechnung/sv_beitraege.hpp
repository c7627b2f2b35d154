#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Third stage, first part: the social-insurance-liable share of tax-free company-pension
// amounts and the month's social-insurance pay SVEntgelt.
void SVEntgeltBestimmen(Rechenkontext& k);

// Third stage, the rest: the employee's contributions of an ordinary employment, or of the
// transition zone or a mini-job; the employer's contributions on a working-time account;
// the employee's contributions on a one-off payment.
void SVBeitraege(Rechenkontext& k);

// The employee's health rate of the month (total of both halves): the general rate, the
// whole 0.9-point special contribution from July 2005 to 2014, from 2015 the extra rate,
// of which the employer bears half from 2019.
float KVSatzAN(const Rechenstand& rs);

// The employee's care rate (total of both halves): the rate in use, one point more with
// the Saxony split, and twice the care adjustment where it applies.
float PVSatzAN(const Rechenstand& rs);

// Health and care of an employee paying ordinary contributions on SVEntgelt: ANBeitragKV,
// KVZusatzBeitragAN and ANBeitragPV, 0 for a switched-off branch, or the voluntary or
// private premiums less the employer's subsidies above the compulsory-insurance limit
// (from 2003; the health ceiling before) or when PrivKVImmer is 1. Also serves the regular
// contributions of a mini-job.
void KVPVBeitraege(Rechenkontext& k);

}  // namespace tarvex::core
