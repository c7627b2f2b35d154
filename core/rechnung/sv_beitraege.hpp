#pragma once

#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// Third stage, first part: the social-insurance-liable share of tax-free company-pension
// amounts and the month's social-insurance pay SVEntgelt.
void SVEntgeltBestimmen(Rechenkontext& k);

// The part of the general tax-free pay SteuerfreiAllg that is liable to contributions: what
// the hourly wage calculator's take-over found for the amount it set (surcharges on an hourly
// base above the contribution cap), nothing once SteuerfreiAllg is another amount or before
// July 2006, when every tax-free surcharge was free of contributions. The
// computed SV pay contains it; a deviating SV gross replaces that pay, this part included.
float SVpflichtigerSteuerfreierTeil(const Rechenstand& rs);

// Third stage, the rest: the employee's contributions of an ordinary employment, or of the
// transition zone or a mini-job; the employer's contributions on a working-time account;
// the employee's contributions on a one-off payment.
void SVBeitraege(Rechenkontext& k);

// The employer's contributions and levies on an amount paid into a working-time account
// (BAVArt 2), by branch: each the share on the pay before the conversion (the SV pay less
// the negative net deduction 2) less that on the SV pay `svEntgelt`. Their sum is
// LAZArbeitgeberSV.
struct Arbeitszeitkontoanteile {
  double kv = 0, pv = 0, rv = 0, av = 0, u1 = 0, u2 = 0;
  double Summe() const;
};
Arbeitszeitkontoanteile Arbeitszeitkontoanteile_berechnen(const Rechenstand& rs, Currency svEntgelt);

// The employee's health rate of the month (total of both halves): the general rate, the
// whole 0.9-point special contribution from July 2005 to 2014, from 2015 the extra rate,
// of which the employer bears half from 2019.
float KVSatzAN(const Rechenstand& rs);

// The employee's care rate (total of both halves): the rate in use, one point more with
// the Saxony split, and twice the care adjustment where it applies.
float PVSatzAN(const Rechenstand& rs);

// The employer's care rate (total of both halves): the rate in use, one point less with the
// Saxony split, where the employer's half is half a point lower.
float PVSatzAG(const Rechenstand& rs);

// Whether an employee with the SV pay `sv` is insured voluntarily or privately: above the
// compulsory-insurance limit (from 2003; the health ceiling before), or always with
// PrivKVImmer. Between the ceiling and that limit he is a compulsory member and pays the
// ordinary share of the ceiling. The employee's and the employer's health and care follow it.
bool FreiwilligVersichert(const Rechenstand& rs, Currency sv);

// Health and care of an employee paying ordinary contributions on SVEntgelt: ANBeitragKV,
// KVZusatzBeitragAN and ANBeitragPV, 0 for a switched-off branch, or the voluntary or
// private premiums less the employer's subsidies above the compulsory-insurance limit
// (from 2003; the health ceiling before) or when PrivKVImmer is 1. Also serves the regular
// contributions of a mini-job.
void KVPVBeitraege(Rechenkontext& k);

}  // namespace tarvex::core
