// The 4 % rules of the company pension: how much of a direct insurance and of a salary
// conversion into a support fund, a Pensionskasse or a Pensionsfonds stays free of tax and of
// social insurance. Before 2005 the Pensionskasse is taxed at the flat rate above 4 % of the
// ceiling; from 2005 a commitment made after 2004 adds the extra amount E, which either the
// direct insurance or the other vehicle uses; from 2018 every commitment has it (8 % of the
// ceiling), less what an old-law direct insurance has flat-taxed.
#include "dialogs/dvanpasser.hpp"

#include <algorithm>
#include <cmath>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::dialogs {

namespace {

using core::JC;

constexpr int16_t kUKasse = 1;
constexpr int16_t kPensionskasse = 3;
constexpr int16_t kPensionsfonds = 4;

// What of an old-law direct insurance is flat-taxed a month: the contribution, at most the
// §40b limit while it is capped.
double Pauschal40b(const core::Rechenstand& rs, double beitrag) {
  if (rs.DVBegrenzen == 1) return std::min(beitrag, static_cast<double>(rs.DVGrenzeMonat));
  return beitrag;
}

}  // namespace

DVAufteilung DVAnpassung(const core::Rechenstand& rs, const DVBoxen& boxen) {
  DVAufteilung a;
  const double vierProzent = core::VierProzentGrenze(rs);  // unrounded for the direct insurance
  const double vierProzentGanz = std::floor(vierProzent);  // whole units for the other vehicles
  const double e = rs.AufstockungMonat;
  // Up to 2017 a commitment made before 2005 has no extra amount.
  const double eDerZusage = core::AufstockungDerZusage(rs);
  const bool ab2005 = rs.JahrCode >= JC(2005);

  // The tax-free law of the direct insurance exists from 2004.
  a.dvNeuesRecht = rs.JahrCode < JC(2004) ? int16_t{0} : rs.DVNeuesRecht;
  a.bavNurSteuerfrei = rs.BAVNurSteuerfrei;

  // Direct insurance: free only under the new law and by salary waiver.
  const double d = boxen.direktVers;
  if (a.dvNeuesRecht == 1 && rs.DVVerzicht == 1) {
    if (rs.DVNurSteuerfrei == 1) {
      a.steuerfrei3 = rs.DVBegrenzen == 1 ? std::min(d, eDerZusage) : d;
      a.svFrei3 = 0;
    } else if (rs.DVBegrenzen == 1) {
      a.steuerfrei3 = std::min(d, vierProzent + eDerZusage);
      a.svFrei3 = std::min(a.steuerfrei3, vierProzent);
    } else {
      a.steuerfrei3 = d;
      a.svFrei3 = d;
    }
  }

  const double b = std::fabs(boxen.sonstAbzug1);
  if (rs.BAVArt == kPensionskasse || rs.BAVArt == kPensionsfonds) {
    double extra = 0;
    const bool dvAltesRecht = d > 0 && a.dvNeuesRecht == 0;
    if (!ab2005) {
      a.bavNurSteuerfrei = 0;
    } else if (!dvAltesRecht) {
      extra = eDerZusage;
    } else if (rs.JahrCode >= JC(2018)) {
      // From 2018 the limit is 8 % of the ceiling less what is flat-taxed under the old
      // §40b; up to 2017 an old-law direct insurance excluded the extra amount.
      extra = e - Pauschal40b(rs, d);
    }
    const double frei =
        std::max(a.bavNurSteuerfrei != 0 ? std::min(b, extra) : std::min(b, vierProzentGanz + extra), 0.0);
    const bool pkAlt = rs.BAVArt == kPensionskasse && !ab2005;
    a.steuerFrei2 = pkAlt ? b : frei;
    // Only what is tax-free can be free of contributions.
    a.svFrei2 = a.bavNurSteuerfrei != 0 ? 0.0 : std::min({b, vierProzentGanz, *a.steuerFrei2});
    a.summeZuHoch = ab2005 && a.steuerfrei3 + *a.steuerFrei2 > vierProzentGanz + eDerZusage;
  } else if (rs.BAVArt == kUKasse) {
    // The support fund stays wholly tax-free as entered; only its SV-free part is limited.
    a.svFrei2 = std::min(b, vierProzentGanz);
  }
  a.svfreiBAVNull = rs.SteuerfreiBAV == 0;
  return a;
}

}  // namespace tarvex::dialogs
