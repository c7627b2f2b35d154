/*
 * Sets the amounts up to which each branch charges contributions, from the month's ceilings alone
 * or with a one-off payment added, and computes half or whole contributions on a pay cut to such
 * an amount.
 */
#include "core/rechnung/beitragsgrenzen.hpp"

#include <algorithm>

#include "core/rechnung/einmalzahlung.hpp"
#include "core/tarif/beitraege.hpp"

namespace tarvex::core {

namespace {

// A ceiling argument above any pay: the amount is capped before.
constexpr float kOhneGrenze = 1.0e12f;

Currency Grenze(float monatsgrenze) { return Currency::FromSingle(monatsgrenze); }

// The month's pay up to the month's ceiling and the payment's liable part.
Currency MitZahlung(const Rechenstand& rs, Currency monat, Currency zahlung, float grenze, float bisher) {
  const Currency pflichtig =
      EinmalPflichtteil(zahlung, monat, grenze, rs.RechenMonat, rs.EZModus, rs.SVTageAnzahl, bisher);
  // The sum may exceed the month's ceiling: with a ceiling of 5,000, a pay of 4,000 and a liable
  // part of 1,500 it is 5,500.
  return std::min(monat, Grenze(grenze)) + pflichtig;
}

}  // namespace

Beitragsgrenzen GrenzenDesMonats(const Rechenstand& rs) {
  return {Grenze(rs.BemGrenzeKV), Grenze(rs.BemGrenzePV), Grenze(rs.BemGrenzeRV), Grenze(rs.BemGrenzeAV)};
}

Beitragsgrenzen GrenzenMitEinmalzahlung(const Rechenstand& rs, Currency monatsentgelt, Currency zahlung) {
  return {MitZahlung(rs, monatsentgelt, zahlung, rs.BemGrenzeKV, rs.SVBruttoBisherKV),
          MitZahlung(rs, monatsentgelt, zahlung, rs.BemGrenzePV, rs.SVBruttoBisherKV),
          MitZahlung(rs, monatsentgelt, zahlung, rs.BemGrenzeRV, rs.SVBruttoBisherRV),
          MitZahlung(rs, monatsentgelt, zahlung, rs.BemGrenzeAV, rs.SVBruttoBisherAV)};
}

double AnteilBis(Currency entgelt, Currency grenze, float satz) {
  // The cap is taken here in Currency, so a pay of 6,000 with `grenze` 5,500 is charged on 5,500.
  return ANBeitragsanteil(std::min(entgelt, grenze), kOhneGrenze, satz);
}

double VollBis(Currency entgelt, Currency grenze, float satz) {
  return VollerBeitrag(std::min(entgelt, grenze), kOhneGrenze, satz);
}

}  // namespace tarvex::core
