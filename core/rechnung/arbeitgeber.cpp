#include "core/rechnung/arbeitgeber.hpp"

#include <algorithm>
#include <optional>

#include "core/rechnung/beitragsgrenzen.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/rechnung/umlagen.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/insolvenzumlage.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/minijob_option.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::core {

namespace {

using arbeitgeber::AGPflegesatz;
using arbeitgeber::AlsSingle;
using arbeitgeber::Ueber;
using platform::Add;
using platform::Div;
using platform::Mul;
using platform::Op;
using platform::Sub;

// The rows of the per-year tables: the calculation year and the year before it.
int JahresZeile(const Rechenstand& rs) {
  return std::clamp(rs.JahrCode - (kErsterJahrCode - 1), 1, Jahrestabellen::kJahre - 1);
}
int VorjahresZeile(const Rechenstand& rs) { return JahresZeile(rs) - 1; }

// The flags of one call.
struct Kennungen {
  int16_t vor2019 = 0;  // the employer bears none of the extra health rate before 2019
  // An employee free of the branch by age or old-age pension (core::AltersfreiheitBestimmen):
  // the employer pays its half even where the employee's rate is 0, whatever the health
  // insurance (§ 172 Abs. 1 SGB VI, § 346 Abs. 3 SGB III).
  int16_t RVAltersfrei = 0, AVAltersfrei = 0;
  int16_t RVPflicht = 0, AVPflicht = 0;
};

Kennungen KennungenBestimmen(const Rechenstand& rs) {
  Kennungen f;
  f.vor2019 = rs.JahrCode <= JC(2018) ? 1 : 0;
  // Not for an employment free of social insurance as a whole (short-term employment, a
  // civil servant): the halves are owed only where the age alone makes the employee exempt.
  const Altersfreiheit frei = AltersfreiheitBestimmen(rs, rs.LStTabelle);
  f.RVAltersfrei = frei.rentenversicherungsfrei ? 1 : 0;
  f.AVAltersfrei = frei.arbeitslosenversicherungsfrei ? 1 : 0;
  f.RVPflicht = rs.BeitrSatzRV == 0 ? 0 : 1;
  f.AVPflicht = rs.BeitrSatzAV == 0 ? 0 : 1;
  return f;
}

Kennungen KennungenSetzen(Rechenkontext& k) {
  // Later readings of the one-off payment panel need a number there.
  if (k.lohn.Einmal(0).caption().empty()) k.lohn.Einmal(0).SetCaption("0");
  return KennungenBestimmen(k.rs);
}

// Employer's total rates (both halves) of pension and unemployment, this year and the year
// before: half the pension rate plus the whole miners' extra rate.
struct Saetze {
  float AGSatzRV = 0, AGSatzRVVorjahr = 0;
  float AGSatzAV = 0, AGSatzAVVorjahr = 0;
};

// The employer's unemployment half for an employee exempt at the standard retirement age was
// suspended from 1 January 2017 to 31 December 2021, whether or not a pension is drawn
// (§ 346 Abs. 3 Satz 3 SGB III of those years).
bool AVHaelfteAusgesetzt(int jahrCode) { return jahrCode >= JC(2017) && jahrCode <= JC(2021); }

}  // namespace

Arbeitgebersaetze ArbeitgebersaetzeAltersfrei(const Rechenstand& rs) {
  const Jahrestabellen& t = rs.tabellen;
  const int jahr = JahresZeile(rs);
  const auto kn = static_cast<int16_t>(2 * rs.KnappschaftVersichert);
  return {Add(t.JahrRVSatz[jahr], Mul(kn, t.JahrKnappSatz[jahr])),
          AVHaelfteAusgesetzt(rs.JahrCode) ? 0.0f : t.JahrAVSatz[jahr]};
}

namespace {

Saetze SaetzeBerechnen(const Rechenstand& rs, const Kennungen& f) {
  // The previous year's rates are those of its December, where a payment under the March
  // clause belongs (pension and miners' rates changed in April 1999).
  const Jahrestabellen& dez = TabellenImMonat(12);
  const int vorjahr = VorjahresZeile(rs);
  const auto kn = static_cast<int16_t>(2 * rs.KnappschaftVersichert);
  const int16_t rvRentner = f.RVAltersfrei;
  const int16_t avRentner = f.AVAltersfrei;
  // A payment settled in the previous year (March clause) takes that year's suspension.
  const auto avRentnerVorjahr = static_cast<int16_t>(AVHaelfteAusgesetzt(rs.JahrCode - 1) ? 0 : avRentner);
  const Arbeitgebersaetze frei = ArbeitgebersaetzeAltersfrei(rs);
  Saetze s;
  s.AGSatzRV = Add(Add(rs.BeitrSatzRV, Mul(kn, rs.KnappZuschlagSatz)), Mul(rvRentner, frei.AGSatzRV));
  s.AGSatzRVVorjahr = Mul(Add(dez.JahrRVSatz[vorjahr], Mul(kn, dez.JahrKnappSatz[vorjahr])),
                          static_cast<int16_t>(f.RVPflicht + rvRentner));
  s.AGSatzAV = Add(rs.BeitrSatzAV, Mul(avRentner, frei.AGSatzAV));
  s.AGSatzAVVorjahr = Mul(dez.JahrAVSatz[vorjahr], static_cast<int16_t>(f.AVPflicht + avRentnerVorjahr));
  return s;
}

// The employee's contributions as the overview shows them; a negative health amount (private
// premium below the subsidy) shows as 0 together with care.
void ANAnteileUebernehmen(LohnBasis& lohn) {
  if (lohn.ANBeitragKV >= 0) {
    lohn.ANAnteilKV = static_cast<float>(lohn.ANBeitragKV);
    lohn.ANAnteilPV = static_cast<float>(lohn.ANBeitragPV);
  } else {
    lohn.ANAnteilKV = 0;
    lohn.ANAnteilPV = 0;
  }
  lohn.ANAnteilRV = static_cast<float>(lohn.ANBeitragRV);
  lohn.ANAnteilAV = static_cast<float>(lohn.ANBeitragAV);
}

// The zone's rule computed the month, as the kind of employment says; not when a one-off
// payment took the month's whole pay above the zone.
bool ImUebergangsbereich(const Rechenkontext& k) { return k.lohn.Beschaeftigung.ZoneAngewandt(); }

// From October 2022 the employer's shares in the transition zone come from the zone's own
// computation.
bool UebergangsbereichAb2022(const Rechenkontext& k) { return AbMonat(k.rs, 2022, 10) && ImUebergangsbereich(k); }

// The employer's pension share in the zone comes from the zone's computation from October
// 2022, and in every period for a miner, whose employer bears the rest of the miners'
// contribution on the reduced base (§ 168 Abs. 3 SGB VI).
bool ZonenanteilRV(const Rechenkontext& k) {
  return UebergangsbereichAb2022(k) || (ImUebergangsbereich(k) && KnappschaftlicherZonenanteil(k.rs));
}

// A payment the zone's rule took with the month's pay from October 2022: the employer's
// parts are what it adds to the zone's employer shares.
bool ZonenEinmalteileAb2022(const Rechenkontext& k) {
  return UebergangsbereichAb2022(k) && k.lohn.UebergangEinmal.imBereich;
}

// Before, the employer pays his ordinary half on the month's whole pay in the zone: a
// payment's part is the half on the pay with it less the half on the pay without it.
bool ZonenEinmalteileBis2022(const Rechenkontext& k) {
  return k.lohn.UebergangEinmal.imBereich && !AbMonat(k.rs, 2022, 10);
}

float HalbeAufZahlung(Currency entgelt, Currency zahlung, float grenze, float satz) {
  const Currency mit = entgelt + zahlung;
  return static_cast<float>(Sub(ANBeitragsanteil(mit, grenze, satz), ANBeitragsanteil(entgelt, grenze, satz)));
}

// The employer's health and care shares on the SV pay `sv` by the general rules. From 2003 an
// employee between the ceiling and the compulsory-insurance limit is still a compulsory
// member; only above the limit (or when chosen) is the insurance voluntary or private, and
// the employer pays its subsidy. Returns whether the shares are the subsidy.
struct KVPVAnteile {
  float kv = 0, pv = 0;
  bool zuschuss = false;
};
KVPVAnteile KVPVHalbe(Rechenstand& rs, Currency sv) {
  KVPVAnteile a;
  if (FreiwilligVersichert(rs, sv)) {
    KVPVMaxbeitraege(rs, rs.SVAutoModus);
    a = {rs.PrivKVZuschuss, rs.PrivPVZuschuss, true};
  } else {
    a.kv = static_cast<float>(ANBeitragsanteil(sv, rs.BemGrenzeKV, AGKrankensatzDesMonats(rs)));
    a.pv = static_cast<float>(ANBeitragsanteil(sv, rs.BemGrenzePV, AGPflegesatz(rs)));
  }
  // Without a care rate (before 1995) there is no care amount on either side.
  if (rs.BeitrSatzPV == 0) a.pv = 0;
  return a;
}

void KVPVAnteileMonat(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const KVPVAnteile a = KVPVHalbe(rs, k.lohn.SVEntgelt);
  rs.AGAnteilKV = a.kv;
  rs.AGAnteilPV = a.pv;
  if (!a.zuschuss && UebergangsbereichAb2022(k)) {
    rs.AGAnteilKV = AlsSingle(rs.UebergangAGKV);
    rs.AGAnteilPV = rs.BeitrSatzPV == 0 ? 0.0f : AlsSingle(rs.UebergangAGPV);
  }
}

// A one-off payment settled in the previous year (March clause): the previous year's tables
// and the legal areas of the ceilings. In 2002 the previous year's tables are in DM, so the
// payment goes over at the fixed rate and the results come back, each rounded to cents as
// the money format shows it.
struct Vorjahresabrechnung {
  const Rechenstand& rs;

  bool InDM() const { return rs.JahrCode == JC(2002); }

  static float RundenPerStandard(double betrag, const platform::Separators& trenner) {
    const std::string text = platform::FormatNumber(betrag, "Standard", trenner);
    const std::optional<platform::DecimalDigits> zahl = platform::ParseLocaleNumber(text, trenner);
    return zahl ? platform::ToSingle(*zahl) : 0.0f;
  }
  float Zurueck(float dm) const { return InDM() ? RundenPerStandard(Div(dm, kDMjeEuro), rs.separators) : dm; }

  // December's tables, where the payment belongs.
  static const Jahrestabellen& Dezember() { return TabellenImMonat(12); }

  // The ceilings of the legal area, as the employee's side takes them.
  int Zelle(int16_t gebiet, int16_t schema = 0) const {
    return Jahrestabellen::Index(VorjahresZeile(rs), gebiet, schema);
  }
  float GrenzeKV() const { return Dezember().JahrBBGKV[Zelle(rs.BBGGebietKV)]; }
  float GrenzePV() const { return Dezember().JahrBBGPV[Zelle(rs.BBGGebietKV)]; }
  float GrenzeRV() const { return Dezember().JahrBBGRV[Zelle(rs.BBGGebietRV, rs.KnappschaftVersichert)]; }
  float GrenzeAV() const { return Dezember().JahrBBGAV[Zelle(rs.BBGGebietRV)]; }
};

// Einmal(...) times a 0/1 factor, kept as a single.
float EinmalMalFaktor(const Variant& beitrag, int16_t faktor) {
  return AlsSingle(platform::Apply(Op::Mul, beitrag, faktor));
}

void KVPVEinmal(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const auto gesetzlich = static_cast<int16_t>(1 - rs.PrivKVImmer);
  const Currency zahlung = EinmalzahlungBeitragspflichtig(rs);
  if (MaerzklauselGilt(rs)) {
    const Vorjahresabrechnung vj{rs};
    const Currency p = EinmalzahlungBeitragspflichtigImVorjahr(rs);
    const Currency vorjahrMonat = VorjahresMonatsentgelt(rs, lohn.SVEntgelt);
    // The previous December's employer rates: no surcharge for the childless, Saxony's half
    // point less, and of health the share the employer bore then.
    const Dezemberrecht dez = VorjahresDezember(rs);
    lohn.AGEinmalPV = vj.Zurueck(EinmalMalFaktor(
        arbeitgeber::Einmal(rs, p, vorjahrMonat, dez.pvAG, vj.GrenzePV(), 12, rs.SVBruttoBisherKV), gesetzlich));
    lohn.AGEinmalKV = vj.Zurueck(EinmalMalFaktor(
        arbeitgeber::Einmal(rs, p, vorjahrMonat, dez.kvAG, vj.GrenzeKV(), 12, rs.SVBruttoBisherKV), gesetzlich));
    // The protected employment of one not insured in health and care: nothing on the payment.
    if (lohn.Beschaeftigung.ohneKVPV) lohn.AGEinmalPV = lohn.AGEinmalKV = 0;
  } else {
    const Currency sv = lohn.SVEntgelt;
    lohn.AGEinmalPV = EinmalMalFaktor(
        arbeitgeber::Einmal(rs, zahlung, sv, AGPflegesatz(rs), rs.BemGrenzePV, rs.RechenMonat, rs.SVBruttoBisherKV),
        gesetzlich);
    lohn.AGEinmalKV = EinmalMalFaktor(arbeitgeber::Einmal(rs, zahlung, sv, AGKrankensatzDesMonats(rs), rs.BemGrenzeKV,
                                                          rs.RechenMonat, rs.SVBruttoBisherKV),
                                      gesetzlich);
  }
  // A payment the zone's rule took (never under the March clause); privately insured, the
  // employer's subsidy takes nothing of it.
  const bool zone = gesetzlich != 0 && !MaerzklauselGilt(rs);
  if (zone && ZonenEinmalteileAb2022(k)) {
    lohn.AGEinmalPV = AlsSingle(lohn.UebergangEinmal.agPV);
    lohn.AGEinmalKV = AlsSingle(lohn.UebergangEinmal.agKV);
  } else if (zone && ZonenEinmalteileBis2022(k)) {
    const Currency sv = lohn.SVEntgelt;
    lohn.AGEinmalPV = HalbeAufZahlung(sv, zahlung, rs.BemGrenzePV, AGPflegesatz(rs));
    lohn.AGEinmalKV = HalbeAufZahlung(sv, zahlung, rs.BemGrenzeKV, AGKrankensatzDesMonats(rs));
  }
  if (rs.BeitrSatzPV == 0) lohn.AGEinmalPV = 0;
  rs.AGAnteilPV = Add(rs.AGAnteilPV, lohn.AGEinmalPV);
  rs.AGAnteilKV = Add(rs.AGAnteilKV, lohn.AGEinmalKV);
}

void RVAVEinmal(Rechenkontext& k, const Saetze& s) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Currency zahlung = EinmalzahlungBeitragspflichtig(rs);
  if (MaerzklauselGilt(rs)) {
    const Vorjahresabrechnung vj{rs};
    const Currency p = EinmalzahlungBeitragspflichtigImVorjahr(rs);
    const Currency vorjahrMonat = VorjahresMonatsentgelt(rs, lohn.SVEntgelt);
    lohn.AGEinmalRV = vj.Zurueck(
        AlsSingle(arbeitgeber::Einmal(rs, p, vorjahrMonat, s.AGSatzRVVorjahr, vj.GrenzeRV(), 12, rs.SVBruttoBisherRV)));
    lohn.AGEinmalAV = vj.Zurueck(
        AlsSingle(arbeitgeber::Einmal(rs, p, vorjahrMonat, s.AGSatzAVVorjahr, vj.GrenzeAV(), 12, rs.SVBruttoBisherAV)));
    // A protected month's payment: the previous December was protected too, its pension a
    // mini-job's by the options.
    if (lohn.Beschaeftigung.Bestandsschutz()) {
      const Currency pflichtig =
          EinmalPflichtteil(p, vorjahrMonat, vj.GrenzeRV(), 12, rs.EZModus, rs.SVTageAnzahl, rs.SVBruttoBisherRV);
      lohn.AGEinmalRV = AlsSingle(Variant(BestandsschutzRente(rs, pflichtig, pflichtig).ag));
    }
  } else {
    lohn.AGEinmalRV = AlsSingle(arbeitgeber::Einmal(rs, zahlung, lohn.SVEntgelt, s.AGSatzRV, rs.BemGrenzeRV,
                                                    rs.RechenMonat, rs.SVBruttoBisherRV));
    lohn.AGEinmalAV = AlsSingle(arbeitgeber::Einmal(rs, zahlung, lohn.SVEntgelt, s.AGSatzAV, rs.BemGrenzeAV,
                                                    rs.RechenMonat, rs.SVBruttoBisherAV));
  }
  if (ZonenEinmalteileAb2022(k)) {
    lohn.AGEinmalRV = AlsSingle(lohn.UebergangEinmal.agRV);
    lohn.AGEinmalAV = AlsSingle(lohn.UebergangEinmal.agAV);
  } else if (ZonenEinmalteileBis2022(k)) {
    // As the month's shares, from 2005 without the pension payments in the pay.
    const Currency basis = rs.JahrCode <= JC(2004) ? lohn.SVEntgelt : Sub(lohn.SVEntgelt, rs.VersorgBezug);
    lohn.AGEinmalRV = HalbeAufZahlung(basis, zahlung, rs.BemGrenzeRV, s.AGSatzRV);
    lohn.AGEinmalAV = HalbeAufZahlung(basis, zahlung, rs.BemGrenzeAV, s.AGSatzAV);
    if (ZonenanteilRV(k)) lohn.AGEinmalRV = AlsSingle(lohn.UebergangEinmal.agRV);
  }
}

// The employer's pension and unemployment halves on the SV pay `sv` by the general rules: from
// 2005 pension payments contained in the pay bear no pension or unemployment share.
struct RVAVAnteile {
  double rv = 0, av = 0;
};
RVAVAnteile RVAVHalbe(const Rechenstand& rs, Currency sv, float satzRV, float satzAV) {
  const Currency basis = rs.JahrCode <= JC(2004) ? sv : Sub(sv, rs.VersorgBezug);
  return {ANBeitragsanteil(basis, rs.BemGrenzeRV, satzRV), ANBeitragsanteil(basis, rs.BemGrenzeAV, satzAV)};
}

void RVAVAnteileMonat(Rechenkontext& k, const Saetze& s) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const RVAVAnteile halbe = RVAVHalbe(rs, lohn.SVEntgelt, s.AGSatzRV, s.AGSatzAV);
  rs.AGAnteilRV = static_cast<float>(Add(halbe.rv, lohn.AGEinmalRV));
  rs.AGAnteilAV = static_cast<float>(Add(halbe.av, lohn.AGEinmalAV));
  // The zone's shares of the month, with the parts of a payment beside them.
  if (ZonenanteilRV(k)) rs.AGAnteilRV = static_cast<float>(Add(AlsSingle(rs.UebergangAGRV), lohn.AGEinmalRV));
  if (UebergangsbereichAb2022(k)) {
    rs.AGAnteilAV = static_cast<float>(Add(AlsSingle(rs.UebergangAGAV), lohn.AGEinmalAV));
  }
}

// A mini-job employer's shares on the base `b` by the contribution option: the flat pension
// (and health) rates, both halves of every branch under the low-earner rule, nothing when free
// of contributions. None for the regular contributions and an unknown option, whose shares are
// the ordinary ones.
std::optional<GeringverdienerAnteile> MiniJobAGAnteile(const Rechenstand& rs, Currency b, const Beitragsgrenzen& g) {
  switch (rs.MiniJobSVArt) {
    case kMiniJobPauschalRVKV:
    case kMiniJobPauschalRV:
    case kMiniJobHaushalt: {
      const MiniJobPauschalsaetze saetze = Pauschalsaetze(rs);
      return GeringverdienerAnteile{AnteilBis(b, g.kv, Mul(int16_t{2}, saetze.kv)),
                                    AnteilBis(b, g.rv, Mul(int16_t{2}, saetze.rv)), 0, 0};
    }
    case kMiniJobGeringverdiener:
      return GeringverdienerAnteileBerechnen(rs, b, g);
    case kMiniJobSVFrei:
      return GeringverdienerAnteile{};
    default:
      return std::nullopt;
  }
}

void MiniJobOptionen(Rechenkontext& k) {
  if (!k.lohn.Beschaeftigung.miniJobRegeln) return;
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // The one-off payment is mini-job pay on both sides. The employer's shares on the base of the
  // personnel costs (with the one-off payment), their one-off parts the shares on that base
  // less those on the month's base; the employee's top-up on the month's pay with the payment.
  // In the net one-off mode the month's pay holds the gross payment, which its base leaves out.
  const Currency b = MiniJobBasis(rs);
  const Currency bMonat =
      Sub(MiniJobMonatsbasis(rs), Currency::FromDouble(arbeitgeber::PauschalEinmalTeile(rs, lohn).imMonatslohn));
  const Currency e = lohn.SVEntgelt + MiniJobEinmalzahlung(rs);
  const int16_t option = rs.MiniJobSVArt;
  // The payment is charged within the year's room, the month's pay up to its ceiling.
  const Beitragsgrenzen g = MiniJobGrenzen(rs, bMonat, b);

  auto keineANAnteile = [&lohn] { lohn.ANAnteilKV = lohn.ANAnteilRV = lohn.ANAnteilAV = lohn.ANAnteilPV = 0; };
  auto einmalteile = [&lohn](double kv, double rv, double av, double pv) {
    lohn.AGEinmalKV = static_cast<float>(kv);
    lohn.AGEinmalRV = static_cast<float>(rv);
    lohn.AGEinmalAV = static_cast<float>(av);
    lohn.AGEinmalPV = static_cast<float>(pv);
  };

  if (option == kMiniJobRegelbeitraege) {  // without unemployment insurance
    rs.AGAnteilAV = 0;
    lohn.AGEinmalAV = 0;
    lohn.ANAnteilAV = 0;
    return;
  }
  const std::optional<GeringverdienerAnteile> a = MiniJobAGAnteile(rs, b, g);
  if (!a) return;
  const GeringverdienerAnteile m = *MiniJobAGAnteile(rs, bMonat, GrenzenDesMonats(rs));
  rs.AGAnteilRV = static_cast<float>(a->rv);
  rs.AGAnteilKV = static_cast<float>(a->kv);
  rs.AGAnteilAV = static_cast<float>(a->av);
  rs.AGAnteilPV = static_cast<float>(a->pv);
  einmalteile(Sub(a->kv, m.kv), Sub(a->rv, m.rv), Sub(a->av, m.av), Sub(a->pv, m.pv));
  keineANAnteile();
  // Under the flat rates the employee may top the pension up.
  const bool pauschal = option == kMiniJobPauschalRVKV || option == kMiniJobPauschalRV || option == kMiniJobHaushalt;
  if (pauschal && rs.MiniJobRVAufstockung != 0) {
    lohn.ANAnteilRV = static_cast<float>(RVAufstockung(rs, std::min(e, g.rv)));
  }
}

void Summen(Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  lohn.ANSVSumme = Add(Add(Add(lohn.ANAnteilAV, lohn.ANAnteilRV), lohn.ANAnteilKV), lohn.ANAnteilPV);
  lohn.AGSVSumme = Add(Add(Add(rs.AGAnteilAV, rs.AGAnteilRV), rs.AGAnteilKV), rs.AGAnteilPV);
}

}  // namespace

float AGKrankensatzDesMonats(const Rechenstand& rs) {
  if (rs.BeitrSatzKV == 0) return 0.0f;
  const auto ab2019 = static_cast<int16_t>(1 - KennungenBestimmen(rs).vor2019);
  return Add(rs.BeitrSatzKV, Mul(ab2019, rs.BeitrSatzKVZusatz));
}

Arbeitgebersaetze ArbeitgebersaetzeDesMonats(const Rechenstand& rs) {
  const Saetze s = SaetzeBerechnen(rs, KennungenBestimmen(rs));
  return {s.AGSatzRV, s.AGSatzAV};
}

Arbeitgeberanteile ArbeitgeberanteileOhneZahlung(Rechenkontext& k, Currency entgelt, Currency miniJobBasis) {
  Rechenstand& rs = k.rs;
  const Saetze s = SaetzeBerechnen(rs, KennungenBestimmen(rs));
  const auto geld = [](double betrag) { return Currency::FromDouble(betrag); };
  // The kind of employment of the pay alone.
  const Beschaeftigungsart art = BeschaeftigungBestimmen(rs, entgelt, Currency{});
  const bool miniJob = art.miniJobRegeln;
  if (miniJob) {
    if (const std::optional<GeringverdienerAnteile> a = MiniJobAGAnteile(rs, miniJobBasis, GrenzenDesMonats(rs))) {
      return {geld(a->kv), geld(a->rv), geld(a->av), geld(a->pv)};
    }
  }
  const KVPVAnteile kvpv = KVPVHalbe(rs, entgelt);
  const RVAVAnteile rvav = RVAVHalbe(rs, entgelt, s.AGSatzRV, s.AGSatzAV);
  Arbeitgeberanteile a{Currency::FromSingle(kvpv.kv), geld(rvav.rv), geld(rvav.av), Currency::FromSingle(kvpv.pv)};
  if (miniJob) a.av = Currency{};  // regular contributions without unemployment insurance
  if (!miniJob && art.zonenverfahren) {
    // The zone's own employer shares from October 2022; before, a miner's employer bears the
    // rest of the miners' contribution on the reduced base, and everyone else the halves.
    const bool ab2022 = AbMonat(rs, 2022, 10);
    if (ab2022 || KnappschaftlicherZonenanteil(rs)) {
      const ZonenAGAnteile zone = ArbeitgeberanteileImBereich(k, entgelt, art);
      a.rv = zone.rv;
      if (ab2022) {
        if (!kvpv.zuschuss) {
          a.kv = zone.kv;
          a.pv = rs.BeitrSatzPV == 0 ? Currency{} : zone.pv;
        }
        a.av = zone.av;
      }
    }
  }
  return a;
}

void Arbeitgeberrechnung(Rechenkontext& k) {
  InsoUmlageSatzSetzen(k.rs);
  const Kennungen f = KennungenSetzen(k);
  const Saetze s = SaetzeBerechnen(k.rs, f);
  ANAnteileUebernehmen(k.lohn);
  KVPVAnteileMonat(k);

  // Without a one-off payment pension and unemployment on it come to 0.
  if (k.rs.EZBetrag > 0) KVPVEinmal(k);
  RVAVEinmal(k, s);
  RVAVAnteileMonat(k, s);
  MiniJobOptionen(k);
  Summen(k);

  EinmalspalteFuellen(k);
  Monatsumlagen(k);
  Unfallversicherung(k);
  AGPauschalsteuern(k);
  ANPauschalsteuernPlatzieren(k);
}

}  // namespace tarvex::core
