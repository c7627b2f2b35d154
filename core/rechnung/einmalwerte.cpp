#include "core/rechnung/einmalwerte.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/umlagen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kTageJeMonat = 30;  // contribution days count 30 for every full month
constexpr int16_t kMonateImJahr = 12;

// The months before the payment at the month's contribution pay up to the branch's ceiling.
Currency BisherBisGrenze(const Rechenstand& rs, float grenze) {
  const Currency basis = std::min(rs.LaufEntgelt, Currency::FromSingle(grenze));
  return platform::Mul(static_cast<int16_t>(rs.RechenMonat - 1), basis);
}

// An amount as its box holds it once stored: the two-decimal text read back as a single.
float Feldwert(Currency betrag) { return static_cast<float>(ZweiStellen(Variant(betrag))); }

// One stored value with the automatic value of the new period, the bound the tab checks it
// against and the box's name for the status line.
struct Wert {
  float& feld;
  float neu;
  bool automatisch;
  bool vorjahr;  // a contribution value, the previous year's under the March clause
  float hoechstens;
  const char* name;
};

}  // namespace

Einmalwerte AutomatischeEinmalwerte(const Rechenstand& rs, bool maerzklausel) {
  Einmalwerte w;
  w.steuerBisher = platform::Mul(static_cast<int16_t>(rs.RechenMonat - 1), rs.StPflMonatslohn);
  if (maerzklausel) {
    const Currency jahr = platform::Mul(kMonateImJahr, rs.LaufEntgelt);
    w.svBisherKV = w.svBisherAV = w.svBisherRV = jahr;
    w.svTage = kTageJeMonat * kMonateImJahr;
    return w;
  }
  // Capped by the ceilings the computation applies (legal area of each branch, miners'
  // scheme), so that the close accepts them.
  w.svBisherKV = BisherBisGrenze(rs, rs.BemGrenzeKV);
  w.svBisherAV = BisherBisGrenze(rs, rs.BemGrenzeAV);
  w.svBisherRV = BisherBisGrenze(rs, rs.BemGrenzeRV);
  w.svTage = static_cast<int16_t>(SVTageHoechstens(rs));
  return w;
}

int32_t SVTageHoechstens(const Rechenstand& rs) { return kTageJeMonat * int32_t{rs.RechenMonat}; }

float SVBruttoBisherHoechstens(const Rechenstand& rs, float grenze) {
  return platform::Mul(platform::Sub(rs.RechenMonat, int16_t{1}), grenze);
}

Einmalwertestand EinmalwerteMerken(const Rechenstand& rs) {
  const bool vorjahr = MaerzklauselGilt(rs);
  const Einmalwerte a = AutomatischeEinmalwerte(rs, vorjahr);
  // The net one-off mode fills the months before at the whole pay, without the ceilings.
  const float ungekappt = Feldwert(platform::Mul(static_cast<int16_t>(rs.RechenMonat - 1), rs.LaufEntgelt));
  const auto automatisch = [&](float wert, Currency gekappt) {
    return wert == Feldwert(gekappt) || (!vorjahr && wert == ungekappt);
  };
  Einmalwertestand s;
  s.jahrCode = rs.JahrCode;
  s.monat = rs.RechenMonat;
  s.vorjahreswerte = vorjahr;
  s.steuer = rs.SteuerBruttoBisher == Feldwert(a.steuerBisher);
  s.kv = automatisch(rs.SVBruttoBisherKV, a.svBisherKV);
  s.av = automatisch(rs.SVBruttoBisherAV, a.svBisherAV);
  s.rv = automatisch(rs.SVBruttoBisherRV, a.svBisherRV);
  s.tage = rs.SVTageAnzahl == a.svTage;
  return s;
}

Einmalwertestand EinmalwerteEinesProfils(const Rechenstand& rs) {
  Einmalwertestand s;
  s.jahrCode = rs.JahrCode;
  s.vorjahreswerte = rs.MaerzKlausel != 0;
  return s;
}

bool EinmalwerteErneuern(Rechenkontext& k, const Einmalwertestand& vorher) {
  Rechenstand& rs = k.rs;
  // The automatic method reads none of them; the precise one fills them on its own in the net
  // one-off mode.
  if (rs.EZModus != 1) return false;
  const bool gewechselt = vorher.monat != rs.RechenMonat || vorher.jahrCode != rs.JahrCode;
  if (!gewechselt) return false;
  const bool klausel = MaerzklauselGilt(rs);
  // The previous year's values hold only while the payment is still settled in that year.
  const bool vorjahrErsetzen = vorher.vorjahreswerte && !(klausel && vorher.jahrCode == rs.JahrCode);
  const Einmalwerte a = AutomatischeEinmalwerte(rs, klausel);

  float tage = rs.SVTageAnzahl;
  Wert werte[] = {
      {rs.SteuerBruttoBisher, Feldwert(a.steuerBisher), vorher.steuer, false, 0, "Steuerpflichtig bisher"},
      {rs.SVBruttoBisherKV, Feldwert(a.svBisherKV), vorher.kv, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeKV),
       "SV-pflichtig bisher KV+PV"},
      {rs.SVBruttoBisherAV, Feldwert(a.svBisherAV), vorher.av, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeAV),
       "SV-pflichtig bisher AV"},
      {rs.SVBruttoBisherRV, Feldwert(a.svBisherRV), vorher.rv, true, SVBruttoBisherHoechstens(rs, rs.BemGrenzeRV),
       "SV-pflichtig bisher RV"},
      {tage, static_cast<float>(a.svTage), vorher.tage, true, static_cast<float>(SVTageHoechstens(rs)), "SV-Tage"},
  };
  bool geaendert = false;
  std::vector<std::string> ersetzt;
  for (Wert& w : werte) {
    // While the payment is settled in the previous year the tab checks nothing.
    const bool zuHoch = !klausel && w.vorjahr && w.feld > w.hoechstens;
    const bool fremdesJahr = w.vorjahr && vorjahrErsetzen;
    if (!w.automatisch && !zuHoch && !fremdesJahr) continue;
    if (w.feld == w.neu) continue;
    // A typed value is not replaced without a word.
    if (!w.automatisch) ersetzt.emplace_back(w.name);
    w.feld = w.neu;
    geaendert = true;
  }
  rs.SVTageAnzahl = static_cast<int16_t>(tage);
  if (!ersetzt.empty()) {
    std::string liste;
    for (const std::string& name : ersetzt) liste += (liste.empty() ? "" : ", ") + name;
    k.lohn.lblStatus.SetCaption(kEinmalwerteNeuGefuellt + liste + " passten nicht zu " +
                                std::to_string(rs.RechenMonat) + "-" + std::to_string(Kalenderjahr(rs.JahrCode)) +
                                " und wurden für diesen Monat neu gefüllt!");
  }
  return geaendert;
}

bool NeuberechnungMitEinmalwerten(Rechenkontext& k, const Einmalwertestand& vorher) {
  Neuberechnung(k);
  // A deferred recomputation has no pay of the new period to fill from; its owner's does.
  if (k.neuberechnungAufgeschoben > 0 || !EinmalwerteErneuern(k, vorher)) return false;
  Neuberechnung(k);
  return true;
}

}  // namespace tarvex::core
