/*
 * Turns the profile in a Rechenstand into display strings for the header, reading the state
 * without changing it. Amounts and rates are written with the separators that state carries. For a
 * positive rate without private insurance, the comparison's health text from July 2005 on comes
 * from the load's own function, so both wordings agree there.
 */
#include "comparisons/beforeafter/vornachkopf.hpp"

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
using core::JC;
using core::Rechenstand;

namespace {

std::string Format(const Rechenstand& rs, const pn::Variant& x, const char* muster) {
  return pn::FormatNumber(x, muster, rs.separators);
}
std::string Zahl(const Rechenstand& rs, const pn::Variant& x) { return pn::PlainNumberText(x, rs.separators); }

// June 2005 is the last month that counts: month 6 of 2005 gives true, month 7 false.
bool VorJuli2005(const Rechenstand& rs) {
  return rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6);
}

std::string Privattext(const Rechenstand& rs) {
  return "priv. KV (GS): " + core::Betragstext(rs, pn::Variant(rs.PrivKVPVBeitrag));
}

}  // namespace

std::string Landname(const Rechenstand& rs) {
  // The western names sit six places behind the eastern ones: LandIndex 2 reads entry 2 with
  // LandNeu set and entry 8 without. LandIndex must keep the sum inside the list.
  return rs.LandNamen[static_cast<size_t>(rs.LandIndex + (rs.LandNeu != 0 ? 0 : 6))];
}

std::string Steuerklassentext(const Rechenstand& rs) {
  const std::string klasse = std::to_string(rs.LStKlasse), kinder = Zahl(rs, pn::Variant(rs.KfbZahl));
  // A factor of exactly 1 keeps the long label, even in class 4.
  if (rs.FaktorverfWert < 1 && rs.LStKlasse == 4) {
    return "St.-Klasse: " + klasse + "/" + Format(rs, pn::Variant(rs.FaktorverfWert), "0.000") + "/" + kinder;
  }
  return "Steuerklasse: " + klasse + "/" + kinder;
}

std::string GKVsatz_beim_Laden(const Rechenstand& rs) {
  const std::string satz = "GKV-Satz: " + Format(rs, pn::Variant(rs.BeitrSatzKV), "0.0");
  if (VorJuli2005(rs)) return satz + "%";
  if (rs.JahrCode <= JC(2014)) return satz + "%+0,9%";
  return satz + "%+" + Zahl(rs, pn::Variant(rs.BeitrSatzKVZusatz)) + "%";
}

std::string GKVsatztext(const Rechenstand& rs) {
  if (VorJuli2005(rs)) return "GKV-Satz: " + Format(rs, pn::Variant(rs.BeitrSatzKV), "0.0") + "%";
  if (rs.BeitrSatzKV > 0 && rs.PrivKVAktiv == 0) return GKVsatz_beim_Laden(rs);
  if (rs.JahrCode >= JC(2010)) return Privattext(rs);
  // A positive rate gets here only with PrivKVAktiv set, since the other case has returned above.
  return rs.BeitrSatzKV > 0 ? "private KV" : "nicht SV-pflichtig";
}

std::string Kirchsatztext(const Rechenstand& rs) {
  return "Kirchensteuersatz: " + Format(rs, pn::Variant(rs.KiStSatz), "0") + "%";
}

Zuschusstexte Zuschusstexte_bilden(const Rechenstand& rs, float zuschuss) {
  const float v = rs.VWLAGAnteil;
  const auto geld = [&rs](float x) { return core::Betragstext(rs, pn::Variant(x)); };
  // With V 20 and a subsidy of 30, the second text shows the sum 50 when V comes on top, but 20
  // and 30 side by side otherwise.
  if (rs.VWLAGzuBrutto == 1) {
    const std::string p = v > 0 ? "+ " : "";
    return {p + geld(v), p + geld(pn::Add(zuschuss, v))};
  }
  const std::string p = v > 0 ? "incl. " : "";
  return {p + geld(v), p + Format(rs, pn::Variant(v), "0.00") + " +" + geld(zuschuss)};
}

}  // namespace tarvex::comparisons
