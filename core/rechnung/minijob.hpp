#pragma once

#include "core/rechnung/beitragsgrenzen.hpp"
#include "core/rechnung/rechenkontext.hpp"

namespace tarvex::core {

// When the month's social-insurance pay lies in the mini-job range and the mini-job options
// are on: the employee's contributions by those options (in place of the ordinary ones).
// Returns whether the mini-job rules applied.
bool MiniJobBeitraege(Rechenkontext& k);

// Personnel costs of mini-jobs and short-term employment, replacing the ordinary sum.
void MiniJobPersonalkosten(Rechenkontext& k);

// The range label Gleittext ("Mini-Job", "Gleitzone", "Übergangsbereich" ...) and its
// background shape, after the contributions. The shape shades the contributions while the
// label's range rules computed them: with kBereichMitEinmalzahlung the label stands alone. Sets GleitzoneObergrenze for the period and
// refills the per-year tables on the way.
void Bereichsanzeige(Rechenkontext& k);

// The label's caption when the month's pay lies in the zone, the zone is on, and the one-off
// payment takes the whole pay above the zone's upper limit: the month's figures then follow
// the general rules, and the zone's name would say otherwise.
inline constexpr const char* kBereichMitEinmalzahlung = "Mit Einmalzahlung: allg. Regeln";

// ---- Rules of the mini-job options shared by the employee's and the employer's side ----

// The employer's flat contributions of mini-jobs (and with them the employee's top-up, the
// exemption from tax and the regular contributions) exist from 1 April 1999; before, pay below
// the limit was free of contributions and taxed at the flat rate.
bool MiniJobPauschalbeitraegeGelten(const Rechenstand& rs);

// The employer's flat pension and health rates of the chosen option in percent of the pay
// (one side only); 0 for the options without flat rates and before April 1999.
struct MiniJobPauschalsaetze {
  int16_t rv = 0;
  int16_t kv = 0;
};
MiniJobPauschalsaetze Pauschalsaetze(const Rechenstand& rs);

// The employee's pension top-up of a mini-job with the employer's flat pension contribution:
// the full pension rate less the employer's flat rate on the pay, and up to the minimum base
// (300 DM, 155 € from 2002, 175 € from 2013) the full contribution on that base less the
// employer's flat contribution on the pay. Exact decimals, each amount rounded half up to
// cents; 0 without pay.
double RVAufstockung(const Rechenstand& rs, Currency lohn);

// The part of a one-off payment that bears contributions: the payment less a direct-insurance
// premium paid out of it, not below 0; 0 without a payment.
Currency MiniJobEinmalzahlung(const Rechenstand& rs);

// Under the mini-job options a one-off payment is mini-job pay: the employee's contributions on
// it (EinmalKV to EinmalPV) are those the option asks of the month's pay, in place of an
// ordinary payment's. With the employer's flat rates only the pension top-up, as what the
// payment adds to the month's top-up (below the minimum base the employer's flat contribution
// on the payment lowers it); with the regular contributions those of an ordinary payment
// without unemployment insurance; under the other options nothing.
void MiniJobEinmalbeitraege(Rechenkontext& k);

// The employer's 2 % flat tax of a marginal employment (from April 2003, with tax option 0, as
// the kind of employment decides it) on the month's wage and the one-off payment together,
// rounded half up to cents once: the month's part is the tax on the month's wage alone (in the
// net one-off mode without the payment it contains), the payment's part the rest.
struct ZweiProzentSteuer {
  double monat = 0;
  double einmal = 0;
};
ZweiProzentSteuer MiniJobZweiProzentSteuer(const Rechenstand& rs, const LohnBasis& lohn, Currency monatslohn);

// The employer's flat wage tax of a mini-job (tax option 2) on an amount, with its surcharge
// and church tax: 20 % (15 % up to 1995) whatever the direct-insurance law; the tax, the
// surcharge on it and the church tax on it each cut to cents.
double MiniJobPauschalsteuer(const Rechenstand& rs, Currency betrag);

// The employer's flat wage tax at `satz` percent of an amount with its surcharge and flat
// church tax (the year's rates as the decimals they show; no church tax for an employee exempt
// from it), each cut to cents: the mini-job's 20 % (15 % up to 1995) and short-term
// employment's 25 %.
double PauschalsteuerMitZuschlaegen(const Rechenstand& rs, Currency betrag, int16_t satz);

// The base of a mini-job employer's flat contributions and low-earner shares, in the
// personnel costs and on the employer side alike: the month's total gross (the one-off
// payment included) less the tax-free pay. The month's base leaves the one-off payment out;
// the payment's part of a share is the share on the whole base less that on the month's.
Currency MiniJobBasis(const Rechenstand& rs);
Currency MiniJobMonatsbasis(const Rechenstand& rs);

// The ceilings of a mini-job's contributions on the base `basis` that holds the month's base
// `monatsbasis` and a one-off payment: the month's base up to the month's ceilings and the
// payment within the room the year's ceilings leave it, as every payment is charged.
Beitragsgrenzen MiniJobGrenzen(const Rechenstand& rs, Currency monatsbasis, Currency basis);

// The employer's shares under the low-earner rule (the employer pays both halves) on the pay,
// up to the ceilings `g`.
struct GeringverdienerAnteile {
  double kv = 0, rv = 0, av = 0, pv = 0;
};
GeringverdienerAnteile GeringverdienerAnteileBerechnen(const Rechenstand& rs, Currency lohn, const Beitragsgrenzen& g);

}  // namespace tarvex::core
