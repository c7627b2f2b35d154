#include "core/rechnung/kammerbeitrag.hpp"

#include <algorithm>

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kammersatz.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kBremen = 3;

bool Bremen(const Rechenstand& rs) { return rs.LandNeu == 0 && rs.LandIndex == kBremen; }

// The month's pay flat-taxed under § 40b that the taxable pay does not hold: a Pensionskasse's
// flat part (up to 2004), which leaves the taxable pay with its tax-free part, and a § 40b
// premium the employer pays in addition to the month's pay (its part above the flat limit
// becomes taxable only after the flat-tax law). A premium by salary waiver is still in the
// taxable pay here; one out of a one-off payment stays in the payment.
Currency PauschalbesteuerterLohn(const Rechenstand& rs) {
  const BAVTeile t = BAVMonatsteile(rs);
  Currency lohn = Currency::FromSingle(t.bavPauschal);
  if (rs.DVVerzicht == 0) lohn = lohn + Currency::FromSingle(t.dvPauschal) + Currency::FromSingle(t.dvUeberDeckel);
  return lohn;
}

}  // namespace

Currency KammerbasisDesMonats(const Rechenstand& rs, Currency steuerpflichtig, Currency sv) {
  if (!LandMitKammer(rs.LandNeu, rs.LandIndex)) return {};
  const Currency lohn = Bremen(rs) ? steuerpflichtig + PauschalbesteuerterLohn(rs) : sv;
  return std::max(Currency(), lohn - Currency::FromSingle(rs.VersorgBezug));
}

Currency KammerbasisDerZahlung(const Rechenstand& rs) {
  if (!(rs.EZBetrag > 0) || !LandMitKammer(rs.LandNeu, rs.LandIndex)) return {};
  if (!Bremen(rs)) return std::max(Currency(), EinmalzahlungBeitragspflichtig(rs));
  // Bremen's chamber takes the taxable pay: the payment less the premium's tax-free part.
  const float frei = DVSteuerfreiesRecht(rs) ? DVFreiAusEinmalzahlung(rs).steuerfrei : 0.0f;
  return std::max(Currency(), rs.EZBetrag - Currency::FromSingle(frei));
}

float Kammerbeitrag(const Rechenstand& rs, Currency basis, bool geringfuegig) {
  if (!LandMitKammer(rs.LandNeu, rs.LandIndex)) return 0.0f;
  const double a = basis.ToDouble();
  // Without a highest base (Bremen) the whole amount counts.
  const float grenze =
      KammerHoechstbemessung(rs).value_or(static_cast<float>(platform::Add(basis, int16_t{1}).ToDouble()));
  double beitrag = a < rs.KammerAb ? 0.0 : Kammerbeitragsanteil(basis, grenze, rs.KammerSatz);
  if (rs.KammerMax > 0 && beitrag > rs.KammerMax) beitrag = rs.KammerMax;
  if (KammerbeitragsfreiesEntgelt(rs, a, geringfuegig)) beitrag = 0.0;
  return static_cast<float>(beitrag);
}

void KammerbeitragFestlegen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  // LaufEntgelt is the month's taxable pay before the flat-tax law of the direct insurance.
  const Currency monat = KammerbasisDesMonats(rs, rs.LaufEntgelt, k.lohn.SVEntgelt);
  rs.KammerBeitragMonat = Kammerbeitrag(rs, monat + KammerbasisDerZahlung(rs), k.lohn.Beschaeftigung.geringfuegig);
}

}  // namespace tarvex::core
