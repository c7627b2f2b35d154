#include "core/rechnung/betriebsrente.hpp"

#include <algorithm>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::core {

namespace {

// `BAVArt` by the captions of the settings dialog's list.
constexpr int16_t kUKasse = 1;
constexpr int16_t kLAZKonto = 2;
constexpr int16_t kPensionskasse = 3;
constexpr int16_t kPensionsfonds = 4;

constexpr int16_t kMonate = 12;

// Whether the direct insurance is paid by the month: by salary waiver, or under § 40b in
// addition to the pay while there is no one-off payment to pay it from.
bool DVMonatlich(const Rechenstand& rs) {
  if (rs.DVVerzicht == 1) return true;
  return !DVSteuerfreiesRecht(rs) && !(rs.EZBetrag > 0);
}

// A § 40b premium is flat-taxed in the year: the extra 1.800 of § 3 Nr. 63 is then not granted.
bool Pauschal40bImJahr(const Rechenstand& rs) { return rs.DVBeitrag > 0 && !DVSteuerfreiesRecht(rs); }

// The amount converted into the vehicle of `BAVArt`: net deduction 2 holds it negative (a
// positive item is a net addition, no conversion).
double Umwandlungsbetrag(const Rechenstand& rs) {
  const auto abzug = static_cast<double>(rs.NettoBeAbzug[1]);
  return rs.BAVArt > 0 && abzug < 0 ? -abzug : 0.0;
}

// Pensionskasse and Pensionsfonds under § 3 Nr. 63 (from 2002).
bool KasseOderFonds63(const Rechenstand& rs) {
  return (rs.BAVArt == kPensionskasse || rs.BAVArt == kPensionsfonds) && rs.JahrCode >= JC(2002);
}

}  // namespace

bool BAVArtImJahr(int16_t bavArt, int16_t jahrCode) {
  if (bavArt == 0) return true;
  return jahrCode >= (bavArt == kPensionsfonds ? JC(2002) : JC(1999));
}

bool DVSteuerfreiesRecht(const Rechenstand& rs) { return rs.DVNeuesRecht == 1 && rs.JahrCode >= JC(2005); }

BAVGrenzen BAVJahresgrenzen(const Rechenstand& rs) {
  BAVGrenzen g;
  g.pauschal = rs.JahrCode < JC(1996) ? 3000.0 : rs.JahrCode < JC(2002) ? 3408.0 : 1752.0;
  if (rs.JahrCode < JC(2002)) return g;
  const double vierProzent = kMonate * VierProzentGrenze(rs);
  double aufstockung = AufstockungJahrDerZusage(rs);
  if (rs.JahrCode < JC(2018) && Pauschal40bImJahr(rs)) aufstockung = 0;
  g.steuerfrei = vierProzent + aufstockung;
  g.svfrei = vierProzent;
  return g;
}

BAVTeile BAVMonatsteile(const Rechenstand& rs) {
  BAVTeile t;
  const BAVGrenzen jahr = BAVJahresgrenzen(rs);
  const double pauschalMonat = jahr.pauschal / kMonate;
  double steuerfreiMonat = jahr.steuerfrei / kMonate;
  const double svfreiMonat = jahr.svfrei / kMonate;
  const double d = rs.DVBeitrag > 0 ? static_cast<double>(rs.DVBeitrag) : 0.0;
  const double b = Umwandlungsbetrag(rs);

  // § 40b: the direct insurance first, the Pensionskasse's part above § 3 Nr. 63 after it.
  double dvPauschal = 0;
  if (!DVSteuerfreiesRecht(rs) && DVMonatlich(rs)) {
    dvPauschal = std::min(d, pauschalMonat);
    if (rs.DVVerzicht != 1) t.dvUeberDeckel = static_cast<float>(d - dvPauschal);
  }
  // From 2018 what § 40b flat-taxes counts against the 8 %.
  if (rs.JahrCode >= JC(2018)) steuerfreiMonat = std::max(0.0, steuerfreiMonat - dvPauschal);

  // § 3 Nr. 63 and SvEV: one amount for all vehicles; "nur steuerfrei" says which vehicle is
  // shown with the part above 4 %.
  const double b63 = KasseOderFonds63(rs) ? b : 0.0;
  const double d63 = DVSteuerfreiesRecht(rs) && rs.DVVerzicht == 1 ? d : 0.0;
  const double frei = std::min(b63 + d63, steuerfreiMonat);
  const double svfrei = std::min(frei, svfreiMonat);
  double bavFrei;
  double bavSV;
  double dvFrei;
  double dvSV;
  if (rs.BAVNurSteuerfrei != 0 && rs.DVNurSteuerfrei == 0) {
    dvFrei = std::min(d63, frei);
    dvSV = std::min(dvFrei, svfrei);
    bavFrei = frei - dvFrei;
    bavSV = svfrei - dvSV;
  } else {
    bavFrei = std::min(b63, frei);
    bavSV = std::min(bavFrei, svfrei);
    dvFrei = frei - bavFrei;
    dvSV = svfrei - bavSV;
  }

  double bavPauschal = 0;
  if (rs.BAVArt == kPensionskasse && rs.JahrCode < JC(2005)) {
    bavPauschal = std::min(b - bavFrei, std::max(0.0, pauschalMonat - dvPauschal));
  } else if (rs.BAVArt == kUKasse) {
    // The employer's subsidy is no conversion: it stays free beside the 4 %.
    bavFrei = b;
    bavSV = rs.JahrCode >= JC(2002) ? std::min(b, VierProzentGrenze(rs) + rs.BAVZuschussAG) : b;
  } else if (rs.BAVArt == kLAZKonto) {
    bavFrei = b;
    bavSV = b;
  }

  t.bavSteuerfrei = static_cast<float>(bavFrei);
  t.bavPauschal = static_cast<float>(std::max(0.0, bavPauschal));
  t.bavSVfrei = static_cast<float>(bavSV);
  t.dvSteuerfrei = static_cast<float>(dvFrei);
  t.dvSVfrei = static_cast<float>(dvSV);
  t.dvPauschal = static_cast<float>(dvPauschal);
  t.genutztSteuerfrei = frei + (rs.JahrCode >= JC(2018) ? dvPauschal : 0.0);
  t.genutztSVfrei = svfrei;
  t.genutztPauschal = dvPauschal + t.bavPauschal;
  return t;
}

void BAVTeileSetzen(Rechenstand& rs) {
  const BAVTeile t = BAVMonatsteile(rs);
  rs.SteuerfreiBAV = t.bavSteuerfrei + t.bavPauschal;
  rs.PKPauschalAnteil = t.bavPauschal;
  rs.SVfreiBAV = t.bavSVfrei;
  rs.SteuerfreiDV = t.dvSteuerfrei;
  rs.SVfreiDV = t.dvSVfrei;
}

}  // namespace tarvex::core
