#pragma once

#include <cstdint>

#include "platform/numeric/currency.hpp"

namespace tarvex::core {

// The kind of employment of the month as the recomputation decided it once, where it has taken
// its inputs (core::BeschaeftigungBestimmen): from the regular pay (the month's SV pay without
// a one-off payment), the month's law and the clerk's statements (the mini-job options, the
// zone's switch, the earlier-law box, short-term employment). Every branch reads this one
// decision: the wage tax and the flat taxes, each insurance of both sides, the levies, the
// chamber levy, a payment's room in the year, the range label, the mini-job options window and
// the overview. A plain value, so that a computation copy takes it over with the results.
struct Beschaeftigungsart {
  // The range the regular pay lies in.
  enum class Bereich : int16_t {
    Allgemein,          // above the zone, or before the zone existed: the general rules
    MiniJob,            // up to the mini-job limit in force (the one the earlier law keeps)
    Uebergangsbereich,  // the zone (Gleitzone, Übergangsbereich) from April 2003
    // October 2022 to 2023: insured on 30 September 2022 with 450.01 to 520 € and the
    // earlier law kept (§ 7 Abs. 2 SGB V, § 20 Abs. 1 SGB XI, § 454 SGB III): health, care
    // and unemployment under the zone's procedure of September 2022, the pension a
    // mini-job's (§ 8 Abs. 1 Nr. 1 SGB IV with 520 €).
    Bestandsschutz,
  };
  Bereich bereich = Bereich::Allgemein;

  // The regular pay the decision took: the month's unreduced SV pay without a one-off payment.
  platform::Currency regulaer;

  // Short-term employment flat-taxed at 25 % (§ 40a Abs. 1 EStG, § 8 Abs. 1 Nr. 2 SGB IV):
  // free of every contribution, whatever its pay.
  bool kurzfristig = false;

  // Marginal under § 8 SGB IV: short-term, or a regular pay up to the month's limit of the
  // law (520 € from October 2022), also where an earlier law keeps the employment insured.
  // Saarland's and Bremen's chambers levy nothing on it.
  bool geringfuegig = false;

  // The mini-job options take the contributions: the pay in the mini-job range and the
  // options applied.
  bool miniJobRegeln = false;

  // The mini-job options govern the tax and the pension of a marginal employment: the
  // options applied to a pay in the mini-job range or to the protected employment.
  bool miniJobOptionen = false;

  // The zone's procedure takes the contributions on the regular pay: the zone switched on, or
  // the protected employment, whose procedure the law gives whatever the switch.
  bool zonenverfahren = false;

  // 2013 and 2014 with the earlier-law box: a regular pay of 400.01 to 450 € keeps the zone of
  // 2012 (bounds 400 and 800, § 276b SGB VI, § 444 SGB III).
  bool grenzen2012 = false;

  // The zone's upper limit for the month's whole pay with a one-off payment: 800 € for the
  // zone of 2012, else the month's limit. The protected employment has none: its rule takes
  // the whole pay whatever its size.
  platform::Currency obergrenze;

  // A one-off payment of the month (not under the March clause) that takes the whole pay of a
  // zone month above the upper limit: the general rules take the month, the payment included.
  bool zahlungUeberObergrenze = false;

  // The employee pays no wage tax on the month's pay nor on a one-off payment: short-term
  // employment, or a marginal employment whose options choose a tax other than the tax card.
  bool ohneLohnsteuer = false;

  // The employer's flat tax that replaces it: 2 % (tax option 0, from April 2003), the
  // mini-job's 20 % (15 % up to 1995, tax option 2), short-term employment's 25 %.
  enum class Pauschalsteuer : int16_t { Keine, ZweiProzent, MiniJob, Kurzfristig };
  Pauschalsteuer pauschalsteuer = Pauschalsteuer::Keine;

  // A household's mini-job (the options' household rates): private households owe no
  // insolvency levy.
  bool haushalt = false;

  // The protected employment of one privately insured or a civil servant (the options' flat
  // pension rate only): not compulsorily insured in health and care on 30 September 2022, so
  // the protection keeps nothing there. No health or care on either side, a one-off payment's
  // included, and the March clause measures a payment on the pension ceiling.
  bool ohneKVPV = false;

  bool Bestandsschutz() const { return bereich == Bereich::Bestandsschutz; }
  // The zone's rule computed the contributions of the month: the zone's procedure in the zone or
  // the protected range, no payment taking the whole pay above the upper limit.
  bool ZoneAngewandt() const {
    return zonenverfahren && !zahlungUeberObergrenze &&
           (bereich == Bereich::Uebergangsbereich || bereich == Bereich::Bestandsschutz);
  }
};

}  // namespace tarvex::core
