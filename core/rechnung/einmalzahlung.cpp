#include "core/rechnung/einmalzahlung.hpp"

#include <algorithm>
#include <cmath>

#include "core/rechnung/betriebsrente.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Mul;
using platform::Op;
using platform::Sub;

// A single amount in ten-thousandths, at its cents (platform::SingleCent).
int64_t Hundertstel(float betrag) { return platform::SingleCent(betrag) * (Currency::kScale / 100); }

}  // namespace

// Any mode but 0 and 1 applies no ceiling.
float EinmalUeberschuss(Currency zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage,
                        float bisher) {
  // In ten-thousandths, exactly: the payment and the month's pay as they are held, a single
  // amount as the cents it shows. A payment equal to its room to the cent has no excess.
  const int64_t zahl = zahlung.Raw();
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

std::string FestZweiStellen(const Variant& wert, const Rechenstand& rs) {
  return platform::FormatNumber(wert, "Fixed", rs.separators);
}

}  // namespace

float EZBetragAlsSingle(const Rechenstand& rs) { return static_cast<float>(rs.EZBetrag.ToDouble()); }

Currency EinmalzahlungBeitragspflichtig(const Rechenstand& rs) {
  return rs.EZBetrag - Currency::FromRaw(Hundertstel(DVFreiAusEinmalzahlung(rs).svfrei));
}

Currency EinmalzahlungBeitragspflichtigImVorjahr(const Rechenstand& rs) {
  if (rs.JahrCode != JC(2002)) return EinmalzahlungBeitragspflichtig(rs);
  const auto inDM = [](int64_t cent) {
    return Currency::FromRaw(BruttoCentUmgerechnet(cent, false) * (Currency::kScale / 100));
  };
  const int64_t zahlung = rs.EZBetrag.Raw() / (Currency::kScale / 100);
  return inDM(zahlung) - inDM(platform::SingleCent(DVFreiAusEinmalzahlung(rs).svfrei));
}

bool DVAusEinmalzahlung(const Rechenstand& rs) { return rs.DVVerzicht == 0 && rs.EZBetrag > 0; }

float DVBeitragNachDeckel(const Rechenstand& rs) {
  if (rs.DVBegrenzen != 1) return rs.DVBeitrag;
  const auto deckel = static_cast<float>(BAVJahresgrenzen(rs).pauschal / 12);
  return std::min(rs.DVBeitrag, deckel);
}

DVJahresgrenzen DVJahresrestAusEinmalzahlung(const Rechenstand& rs) {
  const auto monate = static_cast<int16_t>(std::clamp<int16_t>(rs.RechenMonat, 1, 12));
  // January up to this month at this month's amounts, then the payment.
  const BAVTeile monat = BAVMonatsteile(rs);
  const BAVGrenzen jahr = BAVJahresgrenzen(rs);
  DVJahresgrenzen g;
  g.steuerfrei = std::max(0.0, Sub(jahr.steuerfrei, Mul(monate, monat.genutztSteuerfrei)));
  g.svfrei = std::max(0.0, Sub(jahr.svfrei, Mul(monate, monat.genutztSVfrei)));
  g.pauschal = std::max(0.0, Sub(jahr.pauschal, Mul(monate, monat.genutztPauschal)));
  return g;
}

DVTeileAusEinmalzahlung DVFreiAusEinmalzahlung(const Rechenstand& rs) {
  if (!DVAusEinmalzahlung(rs)) return {};
  const DVJahresgrenzen rest = DVJahresrestAusEinmalzahlung(rs);
  DVTeileAusEinmalzahlung t;
  if (!DVSteuerfreiesRecht(rs)) {
    t.steuerfrei = t.svfrei = static_cast<float>(std::min<double>(DVBeitragNachDeckel(rs), rest.pauschal));
  } else {
    t.steuerfrei = static_cast<float>(std::min<double>(rs.DVBeitrag, rest.steuerfrei));
    t.svfrei = static_cast<float>(std::min<double>(t.steuerfrei, rest.svfrei));
  }
  t.steuerfrei = std::min(t.steuerfrei, EZBetragAlsSingle(rs));
  t.svfrei = std::min(t.svfrei, EZBetragAlsSingle(rs));
  return t;
}

// Under § 3 Nr. 63 a premium not paid by salary waiver is paid out of the payment, and what the
// payment does not cover (all of it without a payment) out of the month's net pay.
float DVAusDerAuszahlung(const Rechenstand& rs) {
  const bool ausAuszahlung = rs.EZBetrag > 0 || rs.DVVerzicht == 1 || DVSteuerfreiesRecht(rs);
  return ausAuszahlung ? rs.DVBeitrag : 0.0f;
}

float DVUeberEinmalzahlung(const Rechenstand& rs) {
  if (rs.DVVerzicht != 0 || !(rs.DVBeitrag > 0)) return 0.0f;
  if (!DVAusEinmalzahlung(rs) && !DVSteuerfreiesRecht(rs)) return 0.0f;
  const float rest = Sub(rs.DVBeitrag, std::max(EZBetragAlsSingle(rs), 0.0f));
  return rest > 0 ? rest : 0.0f;
}

namespace {

// The liable part of a payment with an excess over its room: the room itself, exactly, in
// ten-thousandths. The payment cancels out, so a payment too large for a single to hold its
// cents leaves the room to the cent.
Currency RaumDerZahlung(Currency entgelt, float grenze, int16_t monate, int16_t modus, int32_t svtage, float bisher) {
  const int64_t decke = Hundertstel(grenze);
  if (modus == 0) return Currency::FromRaw(int64_t{monate} * decke - int64_t{monate} * entgelt.Raw());
  const int64_t monatsanteil = std::min(entgelt.Raw(), decke);
  const int64_t raum360 = int64_t{svtage} * 12 * decke - (monatsanteil + Hundertstel(bisher)) * 360;
  return Currency::FromDouble(static_cast<double>(raum360) / (360.0 * Currency::kScale));
}

}  // namespace

Variant Einmalbeitrag(Currency zahlung, Currency entgelt, float satz, float grenze, int16_t monate, int16_t modus,
                      int32_t svtage, float bisher) {
  const float u = EinmalUeberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  // The payment to the cent: 13.205,86 x 9,3 % is 1.228,14, never a single's 1.228,15.
  const Currency basis = u > 0 ? RaumDerZahlung(entgelt, grenze, monate, modus, svtage, bisher) : zahlung;
  if (basis < Currency{}) return int16_t{0};
  // The ceiling argument lies above any base, so it never caps.
  return ANBeitragsanteil(basis, Add(static_cast<float>(basis.ToDouble()), int16_t{1000}), satz);
}

namespace {

// The payment, or its room where that is less; negative where the year's pay so far exceeds
// the pro-rata ceiling already.
Currency PflichtteilOderFehlbetrag(Currency zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus,
                                   int32_t svtage, float bisher) {
  const float u = EinmalUeberschuss(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  return u > 0 ? RaumDerZahlung(entgelt, grenze, monate, modus, svtage, bisher) : zahlung;
}

}  // namespace

Currency EinmalPflichtteil(Currency zahlung, Currency entgelt, float grenze, int16_t monate, int16_t modus,
                           int32_t svtage, float bisher) {
  return std::max(PflichtteilOderFehlbetrag(zahlung, entgelt, grenze, monate, modus, svtage, bisher), Currency{});
}

Variant EinmalSVanteil(Currency zahlung, Currency entgelt, float /*satz*/, float grenze, int16_t monate, int16_t modus,
                       int32_t svtage, float bisher) {
  const Currency anteil = PflichtteilOderFehlbetrag(zahlung, entgelt, grenze, monate, modus, svtage, bisher);
  if (anteil < Currency{}) return int16_t{0};
  return static_cast<float>(anteil.ToDouble());
}

void Einmalanzeige(Rechenkontext& k) {
  auto& einmal = k.lohn.Einmal;
  // In the net one-off mode without a gross payment the panels show, in parentheses, the gross
  // payment the month's pay holds and what it changed: they stay.
  if (k.rs.EinmalNettoModus == -1 && !(k.rs.EZBetrag > 0)) return;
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
  const Variant teile[] = {k.lohn.EinmalSteuer, k.lohn.EinmalSoli, k.lohn.EinmalKiSt, k.lohn.EinmalKV,
                           k.lohn.EinmalRV,     k.lohn.EinmalAV,   k.lohn.EinmalPV};
  for (int i = 1; i <= 7; ++i) einmal(i).SetCaption(FestZweiStellen(teile[i - 1], k.rs));
}

}  // namespace tarvex::core
