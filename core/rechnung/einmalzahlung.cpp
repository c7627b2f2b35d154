#include "core/rechnung/einmalzahlung.hpp"

#include <algorithm>
#include <cmath>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Mul;
using platform::Op;
using platform::Sub;

// A single amount in ten-thousandths, as the cents it shows.
int64_t Hundertstel(float betrag) { return platform::Cents(betrag) * (Currency::kScale / 100); }

}  // namespace

// Any mode but 0 and 1 applies no ceiling.
float EinmalUeberschuss(float zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                        float bisher) {
  // In ten-thousandths, exactly: a single amount as the cents it shows, the month's pay as it
  // is held. A payment equal to its room to the cent has no excess (6.839,10f is not
  // 6.839,1001).
  const int64_t zahl = Hundertstel(zahlung);
  const int64_t decke = Hundertstel(grenze);
  switch (modus) {
    case 0: {
      const int64_t ueber = int64_t{monate} * entgelt.Raw() + zahl - int64_t{monate} * decke;
      return static_cast<float>(static_cast<double>(ueber) / Currency::kScale);
    }
    case 1: {
      // The pro-rata ceiling of `svtage` days is a 360th of twelve times the days' ceiling:
      // compared in 360ths, so that no division rounds. Days in 64 bits: any count fits.
      const int64_t monatsanteil = std::min(entgelt.Raw(), decke);
      const int64_t summe = monatsanteil + Hundertstel(bisher) + zahl;
      const int64_t ueber360 = summe * 360 - int64_t{svtage} * 12 * decke;
      return static_cast<float>(static_cast<double>(ueber360) / (360.0 * Currency::kScale));
    }
    default:
      return 0;
  }
}

namespace {

// The flat-tax law's monthly cap from 2019, whatever `DVGrenzeMonat` holds.
constexpr float kDVGrenzeAb2019 = 146.0f;
// `BAVArt` of the vehicles that share the limits of § 3 Nr. 63 with the direct insurance.
constexpr int16_t kBAVPensionskasse = 3;
constexpr int16_t kBAVPensionsfonds = 4;

std::string FestZweiStellen(const Variant& wert, const Rechenstand& rs) {
  return platform::FormatNumber(wert, "Fixed", rs.separators);
}

}  // namespace

bool DVAusEinmalzahlung(const Rechenstand& rs) { return rs.DVVerzicht == 0 && rs.EZBetrag > 0; }

bool DVNebenDemMonatslohnGedeckelt(const Rechenstand& rs) {
  return rs.DVVerzicht == 0 && rs.DVBegrenzen == 1 && !DVAusEinmalzahlung(rs);
}

float DVUeberGrenzeImMonat(const Rechenstand& rs) {
  const float ueberschuss = DVNebenDemMonatslohnGedeckelt(rs) ? Sub(rs.DVBeitrag, rs.DVGrenzeMonat) : 0.0f;
  return ueberschuss > 0 ? ueberschuss : 0.0f;
}

float DVBeitragNachDeckel(const Rechenstand& rs) {
  if (rs.DVBegrenzen != 1) return rs.DVBeitrag;
  const float deckel = rs.JahrCode < JC(2019) ? static_cast<float>(rs.DVGrenzeMonat) : kDVGrenzeAb2019;
  return std::min(rs.DVBeitrag, deckel);
}

float PensionskassePauschalAnteil(const Rechenstand& rs) {
  if (rs.BAVArt != kBAVPensionskasse || rs.JahrCode >= JC(2005)) return 0.0f;
  const float betrag = std::min(rs.SteuerfreiBAV, std::abs(rs.NettoBeAbzug[1]));
  const double steuerfrei = std::floor(VierProzentGrenze(rs));
  return betrag > steuerfrei ? static_cast<float>(Sub(static_cast<double>(betrag), steuerfrei)) : 0.0f;
}

DVJahresgrenzen DVJahresrestAusEinmalzahlung(const Rechenstand& rs) {
  const auto monate = static_cast<int16_t>(std::clamp<int16_t>(rs.RechenMonat, 1, 12));
  // The Pensionskasse's and the Pensionsfonds' amounts a month; a support fund and a
  // working-time account have limits of their own.
  const bool kasseOderFonds = rs.BAVArt == kBAVPensionskasse || rs.BAVArt == kBAVPensionsfonds;
  const double bavSteuerfrei = kasseOderFonds ? Sub(static_cast<double>(rs.SteuerfreiBAV), rs.PKPauschalAnteil) : 0.0;
  const double bavSVfrei = kasseOderFonds ? static_cast<double>(rs.SVfreiBAV) : 0.0;
  const double steuerfreiGenutzt = Mul(monate, Add(std::max(bavSteuerfrei, 0.0), static_cast<double>(rs.SteuerfreiDV)));
  const double svfreiGenutzt = Mul(monate, Add(bavSVfrei, static_cast<double>(rs.SVfreiDV)));
  const double pauschalGenutzt = Mul(monate, static_cast<double>(rs.PKPauschalAnteil));

  const double vierProzent = Mul(int16_t{12}, VierProzentGrenze(rs));
  const double aufstockung = AufstockungJahrDerZusage(rs);
  const double steuerfreiGesamt = Add(vierProzent, aufstockung);
  const bool nurSteuerfrei = rs.DVNurSteuerfrei == 1;
  const double eigene = nurSteuerfrei ? aufstockung : steuerfreiGesamt;
  const double pauschalJahr = rs.JahrCode < JC(1996) ? 3000.0 : rs.JahrCode < JC(2002) ? 3408.0 : 1752.0;

  DVJahresgrenzen g;
  g.steuerfrei = std::max(0.0, std::min(eigene, Sub(steuerfreiGesamt, steuerfreiGenutzt)));
  g.svfrei = nurSteuerfrei ? 0.0 : std::max(0.0, Sub(vierProzent, svfreiGenutzt));
  g.pauschal = std::max(0.0, Sub(pauschalJahr, pauschalGenutzt));
  return g;
}

DVTeileAusEinmalzahlung DVFreiAusEinmalzahlung(const Rechenstand& rs) {
  if (!DVAusEinmalzahlung(rs)) return {};
  const DVJahresgrenzen rest = DVJahresrestAusEinmalzahlung(rs);
  DVTeileAusEinmalzahlung t;
  if (rs.DVNeuesRecht == 0) {
    t.steuerfrei = t.svfrei = static_cast<float>(std::min<double>(DVBeitragNachDeckel(rs), rest.pauschal));
  } else {
    t.steuerfrei = static_cast<float>(std::min<double>(rs.DVBeitrag, rest.steuerfrei));
    t.svfrei = static_cast<float>(std::min<double>(t.steuerfrei, rest.svfrei));
  }
  t.steuerfrei = std::min(t.steuerfrei, rs.EZBetrag);
  t.svfrei = std::min(t.svfrei, rs.EZBetrag);
  return t;
}

float DVAusDerAuszahlung(const Rechenstand& rs) { return rs.EZBetrag > 0 || rs.DVVerzicht == 1 ? rs.DVBeitrag : 0.0f; }

float DVUeberEinmalzahlung(const Rechenstand& rs) {
  if (!DVAusEinmalzahlung(rs)) return 0.0f;
  const float rest = Sub(rs.DVBeitrag, rs.EZBetrag);
  return rest > 0 ? rest : 0.0f;
}

Variant Einmalbeitrag(float zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                      int32_t svtage, float bisher) {
  const float u = EinmalUeberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  const Currency basis =
      u > 0 ? Currency::FromSingle(zahlung) - Currency::FromSingle(u) : Currency::FromSingle(zahlung);
  // The ceiling argument lies above any base, so it never caps.
  const double beitrag = ANBeitragsanteil(basis, Add(zahlung, int16_t{1000}), satz);
  if (Sub(zahlung, u) < 0) return int16_t{0};
  return beitrag;
}

Variant EinmalSVanteil(float zahlung, Currency entgelt, float /*satz*/, float grenze, int16_t monate, int16_t modus,
                       int32_t svtage, float bisher) {
  const float u = EinmalUeberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  const float rest = Sub(zahlung, u);
  if (rest < 0) return int16_t{0};
  return u > 0 ? rest : zahlung;
}

void Einmalanzeige(Rechenkontext& k) {
  auto& einmal = k.lohn.Einmal;
  if (!(k.rs.EZBetrag > 0)) {
    const std::string null = FestZweiStellen(Variant(int16_t{0}), k.rs);
    for (int i = 0; i <= 7; ++i) {
      einmal(i).SetVisible(false);
      einmal(i).SetCaption(null);
    }
    return;
  }
  for (int i = 0; i <= 7; ++i) einmal(i).SetVisible(true);
  einmal(0).SetCaption(FestZweiStellen(Variant(k.rs.EZBetrag), k.rs) + " +");
  const float teile[] = {k.lohn.EinmalSteuer, k.lohn.EinmalSoli, k.lohn.EinmalKiSt, k.lohn.EinmalKV,
                         k.lohn.EinmalRV,     k.lohn.EinmalAV,   k.lohn.EinmalPV};
  for (int i = 1; i <= 7; ++i) einmal(i).SetCaption(FestZweiStellen(Variant(teile[i - 1]), k.rs));
}

}  // namespace tarvex::core
