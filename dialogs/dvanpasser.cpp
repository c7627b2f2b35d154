// What the tab of the company pension shows: the parts of the direct insurance and of the
// salary conversion that the recomputation derives by the law, for the amounts the boxes hold
// before the close takes them.
#include "dialogs/dvanpasser.hpp"

#include "core/rechnung/betriebsrente.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::dialogs {

DVAufteilung DVAnpassung(const core::Rechenstand& rs, const DVBoxen& boxen) {
  core::Rechenstand kopie = rs;
  DVAufteilung a;
  // The tax-free law of the direct insurance exists from 2005, the choice of the vehicle that
  // is shown with the extra amount too.
  const bool ab2005 = rs.JahrCode >= core::JC(2005);
  a.dvNeuesRecht = ab2005 ? rs.DVNeuesRecht : int16_t{0};
  a.bavNurSteuerfrei = ab2005 ? rs.BAVNurSteuerfrei : int16_t{0};
  kopie.DVNeuesRecht = a.dvNeuesRecht;
  kopie.BAVNurSteuerfrei = a.bavNurSteuerfrei;
  kopie.DVBeitrag = static_cast<float>(boxen.direktVers);
  kopie.NettoBeAbzug[1] = static_cast<float>(boxen.sonstAbzug1);
  const core::BAVTeile t = core::BAVMonatsteile(kopie);
  a.steuerfrei3 = t.dvSteuerfrei;
  a.svFrei3 = t.dvSVfrei;
  a.steuerFrei2 = t.bavSteuerfrei;
  a.pauschal2 = t.bavPauschal;
  a.svFrei2 = t.bavSVfrei;
  return a;
}

}  // namespace tarvex::dialogs
