#include "comparisons/beforeafter/vornach_laeufe.hpp"

#include <cmath>
#include <optional>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
namespace msg = tarvex::platform::msg;
using core::JC;
using core::Rechenkopie;
using core::Rechenstand;

namespace {

// Moves the copy into the following year (up to 2020; later the mode does nothing) through
// the year choice of the main window's year buttons, so that every member that depends on
// the year (rates, limits, old flat-tax rules, care surcharge, church rates) is that year's.
void InsFolgejahr(Rechenkopie& kopie) {
  const Rechenstand& rs = kopie.rs;
  if (rs.VorNachFolgejahr != -1 || rs.JahrCode > JC(2020)) return;
  kopie.JahrSetzen(static_cast<int16_t>(rs.JahrCode + 1));
}

// The extra health rate the runs compute with, when not the profile's: the rate the insurer
// question was answered with; unanswered, from a base year without an extra rate into 2015
// or later, the year's average rate.
std::optional<float> Laufzusatzbeitrag(int16_t basisjahr, const Rechenstand& lauf, const Vornacheingaben& v) {
  if (v.kvZusatzGefragt) return v.kvZusatzNeu;
  if (basisjahr < JC(2015) && lauf.JahrCode >= JC(2015)) return core::DurchschnittlicherZusatzbeitrag(lauf.JahrCode);
  return std::nullopt;
}

void Pflichtgrenzenhinweis(const Rechenstand& rs, double eigene, float anhebung, pn::MessageService& m) {
  const float grenze = rs.JahrCode < JC(2003) ? rs.BemGrenzeKV : rs.KVPflichtgrenze;
  const double brutto = rs.BruttoEingabe.ToDouble();
  if (!(pn::Int(brutto) > grenze && pn::Int(pn::Sub(pn::Add(brutto, anhebung), eigene)) < grenze)) return;
  const std::string text =
      rs.JahrCode < JC(2003)
          ? "Bitte beachten Sie einen möglichen Übergang in die\nKrankenversicherungspflicht bei Unterschreitung "
            "der\nBeitragsbemessungsgrenze der gesetzlichen Krankenversicherung!"
          : "Bitte beachten Sie " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
                " einen möglichen Übergang in die\nKrankenversicherungspflicht bei Unterschreitung "
                "der\nPflichtversicherungsgrenze der gesetzlichen Krankenversicherung!";
  m.MsgBox(text, msg::kInformation, "Hinweis");
}

// The gross of the runs: the entered gross plus the subsidy, plus the employer's VWL part
// when the VWL are dissolved and paid on top.
pn::DecimalDigits Laufbrutto(const Rechenstand& rs, const Vornacheingaben& v) {
  pn::Variant g = rs.BruttoEingabe;
  if (v.vwlBleibt == 0) g = pn::Apply(pn::Op::Add, g, pn::Variant(pn::Mul(rs.VWLAGzuBrutto, rs.VWLAGAnteil)));
  g = pn::Apply(pn::Op::Add, g, pn::Variant(v.zuschuss));
  switch (g.kind()) {
    case pn::Variant::Kind::Single:
      return pn::DigitsOf(g.AsSingle());
    case pn::Variant::Kind::Currency:
      return pn::DigitsOf(g.AsCurrency());
    default:
      return pn::DigitsOf(g.ToDouble());
  }
}

// What every scheme's run sets: the conversion as a net deduction into the vehicle, the waiver
// of the direct insurance, no direct insurance. The recomputation derives the parts by the
// law of the run's year.
void Umwandlung(Rechenstand& rs, float a, int16_t bavArt) {
  rs.DVBeitrag = 0;
  rs.NettoBeAbzug[1] = -a;
  rs.DVVerzicht = 1;
  rs.BAVArt = bavArt;
}

}  // namespace

int16_t DV40bGrenze(const Rechenstand& rs) { return rs.JahrCode >= JC(2002) ? int16_t{146} : int16_t{284}; }

std::string Vornach_rechnen(const Rechenstand& rs, const core::LohnBasis& lohn, platform::Colour warnfarbe,
                            const Vornacheingaben& v, Variantenspalten& spalten, pn::MessageService& meldungen,
                            const Laufrechnung& rechnen) {
  Rechenkopie kopie(rs, lohn, warnfarbe);
  Rechenstand& k = kopie.rs;

  // The before column: the copy's first recomputation, which equals the main window's panels.
  rechnen(kopie);
  spalten.VorherFesthalten(k, kopie.lohn);
  const std::string vorherBrutto = kopie.lohn.BruttoEinkommen.caption();

  const float a = static_cast<float>(v.betrag);
  const double eigene = EigeneUmwandlung(k, v.betrag, v.zuschuss);
  const float anhebung = Bruttoanhebung(k, v.vwlBleibt);
  k.DVNurSteuerfrei = 1;
  k.BAVNurSteuerfrei = 0;
  k.VergleichBetrag = v.betragText;
  k.BAVZuschussAG = v.zuschuss;
  if (v.vwlBleibt == 0) k.VWLAGAnteil = 0;

  const int16_t basisjahr = k.JahrCode;
  InsFolgejahr(kopie);
  Pflichtgrenzenhinweis(k, eigene, anhebung, meldungen);
  if (v.kvSatzGewechselt) k.BeitrSatzKV = v.kvSatzNeu;
  // The recomputation takes the extra rate from the copy's field.
  if (const std::optional<float> zusatz = Laufzusatzbeitrag(basisjahr, k, v)) {
    kopie.lohn.KVPLUSCmb.SetText(pn::PlainNumberText(pn::Variant(*zusatz), k.separators));
  }
  kopie.BruttoSetzen(Laufbrutto(rs, v));
  if (v.vwlBleibt == 0) k.VWLBetrag = 0;

  // DV §40b: the contribution flat-taxed at 20 % within the §40b limit.
  const int16_t satz = k.PauschalsteuerSatz, grenze = k.DVGrenzeMonat;
  k.DVBeitrag = a;
  k.DVBegrenzen = 1;
  k.DVGrenzeMonat = DV40bGrenze(k);
  k.NettoBeAbzug[1] = 0;
  k.DVNeuesRecht = 0;
  k.DVVerzicht = 1;
  k.PauschalsteuerSatz = 20;
  rechnen(kopie);
  k.DVGrenzeMonat = grenze;
  k.PauschalsteuerSatz = satz;
  spalten.Datensammlung3(kPlatzDV40b, kopie);

  // Support fund and working-time account: the whole amount tax-free.
  Umwandlung(k, a, 1);
  rechnen(kopie);
  spalten.Datensammlung3(kPlatzUKasse, kopie);
  k.BAVArt = 2;
  rechnen(kopie);
  spalten.Datensammlung3(kPlatzLAZ, kopie);

  // The §3 Nr. 63 group, with the additional amount of commitments from 2005 ...
  const int16_t zusage = k.ZusageAb2005;
  k.ZusageAb2005 = 1;
  // The additional tax-free amount is always that of the year the runs compute.
  core::AufstockungSetzen(k);
  Umwandlung(k, a, 3);
  rechnen(kopie);
  spalten.Datensammlung3(kPlatzPensionskasse, kopie);
  spalten.Datensammlung3(kPlatzDV63, kopie);
  if (k.JahrCode >= JC(2005)) spalten.Datensammlung3(kPlatzPensionsfonds, kopie);
  // ... and for a commitment made before 2005: without it up to 2017, with it from 2018.
  k.ZusageAb2005 = 0;
  rechnen(kopie);
  spalten.Datensammlung3(kPlatzOhneAufstockung, kopie);
  k.ZusageAb2005 = zusage;

  // Before 2005 the pension fund under its older rule: tax- and SV-free up to 4 %, nothing
  // flat-taxed.
  if (k.JahrCode < JC(2005)) {
    Umwandlung(k, a, 4);
    rechnen(kopie);
    spalten.Datensammlung3(kPlatzPensionsfonds, kopie);
  }
  return vorherBrutto;
}

}  // namespace tarvex::comparisons
