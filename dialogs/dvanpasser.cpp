// The 4 % rules of the company pension: how much of a direct insurance and of a salary
// conversion into a support fund, a Pensionskasse or a Pensionsfonds stays free of tax and of
// social insurance. Before 2005 the Pensionskasse is taxed at the flat rate above 4 % of the
// ceiling; from 2005 a commitment made after 2004 adds the extra amount E, which either the
// direct insurance or the other vehicle uses.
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

}  // namespace

DVAufteilung DVAnpassung(const core::Rechenstand& rs, const DVBoxen& boxen) {
  DVAufteilung a;
  const double vierProzent = core::VierProzentGrenze(rs);  // unrounded for the direct insurance
  const double vierProzentGanz = std::floor(vierProzent);  // whole units for the other vehicles
  const double e = rs.AufstockungMonat;
  const bool ab2005 = rs.JahrCode >= JC(2005);

  // The tax-free law of the direct insurance exists from 2004.
  a.dvNeuesRecht = rs.JahrCode < JC(2004) ? int16_t{0} : rs.DVNeuesRecht;
  a.bavNurSteuerfrei = rs.BAVNurSteuerfrei;

  // Direct insurance: free only under the new law and by salary waiver.
  const double d = boxen.direktVers;
  if (a.dvNeuesRecht == 1 && rs.DVVerzicht == 1) {
    if (rs.DVNurSteuerfrei == 1) {
      a.steuerfrei3 = rs.DVBegrenzen == 1 ? std::min(d, e) : d;
      a.svFrei3 = 0;
    } else if (rs.DVBegrenzen == 1) {
      a.steuerfrei3 = std::min(d, vierProzent + e);
      a.svFrei3 = std::min(a.steuerfrei3, vierProzent);
    } else {
      a.steuerfrei3 = d;
      a.svFrei3 = d;
    }
  }

  const double b = std::fabs(boxen.sonstAbzug1);
  if (rs.BAVArt == kPensionskasse || rs.BAVArt == kPensionsfonds) {
    double extra = 0;
    if (!ab2005) {
      a.bavNurSteuerfrei = 0;
    } else if (!(d > 0 && a.dvNeuesRecht == 0)) {
      // An old-law direct insurance excludes the extra amount.
      extra = rs.ZusageAb2005 * e;
    }
    const double frei = a.bavNurSteuerfrei != 0 ? std::min(b, extra) : std::min(b, vierProzentGanz + extra);
    const bool pkAlt = rs.BAVArt == kPensionskasse && !ab2005;
    a.steuerFrei2 = pkAlt ? b : frei;
    a.pkPauschalAnteil = pkAlt ? static_cast<float>(b - frei) : 0.0f;
    a.svFrei2 = a.bavNurSteuerfrei != 0 ? 0.0 : std::min(b, vierProzentGanz);
    a.summeZuHoch = ab2005 && a.steuerfrei3 + *a.steuerFrei2 > vierProzentGanz + e;
  } else if (rs.BAVArt == kUKasse) {
    // The support fund stays wholly tax-free as entered; only its SV-free part is limited.
    a.svFrei2 = std::min(b, vierProzentGanz);
  }
  a.svfreiBAVNull = rs.SteuerfreiBAV == 0;
  return a;
}

}  // namespace tarvex::dialogs
