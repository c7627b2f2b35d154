#include "core/rechnung/sv_beitraege.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/stundenuebernahme.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/numeric_error.hpp"

namespace tarvex::core {

namespace {

using platform::Add;
using platform::Apply;
using platform::Div;
using platform::Mul;
using platform::Op;
using platform::Sub;

// A product or difference of 16-bit flags, kept 16-bit.
int16_t Flag(int v) { return static_cast<int16_t>(v); }

int16_t Sgn(float x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Whether a currency value lies above a single, compared exactly.
bool Ueber(Currency betrag, float grenze) {
  return static_cast<long double>(betrag.Raw()) >
         static_cast<long double>(grenze) * static_cast<long double>(Currency::kScale);
}

// A number stored into a single-precision variable.
float AlsSingle(const Variant& wert) { return static_cast<float>(wert.ToDouble()); }

// The part of the amounts that leave the taxable pay as company pension (tax-free, or the
// Pensionskasse's flat-taxed part) that is liable to contributions all the same.
float BAVSVAnteilBestimmen(const Rechenstand& rs) {
  const float anteil = Sub(Add(rs.SteuerfreiBAV, rs.SteuerfreiDV), Add(rs.SVfreiBAV, rs.SVfreiDV));
  return anteil > 0 ? anteil : 0.0f;
}

// The employee's health rate beyond the general rate, as totals of both halves: the whole
// 0.9-point special contribution (July 2005 to 2014), and from 2015 the whole extra rate,
// of which the employer bears half from 2019 (KVZusatzTeiler 2).
struct KVZusatzTeile {
  double sonderbeitrag;
  float zusatzbeitrag;
};

KVZusatzTeile KVZusatzTeileBestimmen(const Rechenstand& rs) {
  const int16_t teiler = rs.JahrCode > JC(2018) ? 2 : 1;  // KVZusatzTeiler
  const int16_t sonder = Flag(rs.KVSonderbeitragAbJuli2005 * rs.KVSonderbeitragBis2014);
  const int16_t zusatz = Flag(2 * (1 - rs.KVSonderbeitragBis2014));
  return {Mul(1.8, sonder), Div(Mul(zusatz, rs.BeitrSatzKVZusatz), teiler)};
}

float KVZusatzSatzAN(const Rechenstand& rs) {
  const KVZusatzTeile teile = KVZusatzTeileBestimmen(rs);
  return static_cast<float>(Add(teile.sonderbeitrag, teile.zusatzbeitrag));
}

}  // namespace

bool FreiwilligVersichert(const Rechenstand& rs, Currency sv) {
  if (rs.PrivKVImmer == 1) return true;
  const float grenze = rs.JahrCode > JC(2002) ? rs.KVPflichtgrenze : rs.BemGrenzeKV;
  return Ueber(sv, grenze);
}

namespace {

// Pension and unemployment; from 2005 the pension payments contained in the pay are free.
void RVAVBeitraege(Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Currency basis = rs.JahrCode > JC(2004) ? Sub(lohn.SVEntgelt, rs.VersorgBezug) : lohn.SVEntgelt;
  lohn.ANBeitragRV = ANBeitragsanteil(basis, rs.BemGrenzeRV, rs.BeitrSatzRV);
  lohn.ANBeitragAV = ANBeitragsanteil(basis, rs.BemGrenzeAV, rs.BeitrSatzAV);
}

// An ordinary employment, neither mini-job nor transition zone.
void OrdentlicheBeitraege(Rechenkontext& k) {
  KVPVBeitraege(k);
  RVAVBeitraege(k);
  // The range label's final state is decided with the range display.
  k.lohn.Gleittext.SetVisible(false);
  k.lohn.Gleitshape.SetVisible(false);
  k.rs.GleitzoneEntgeltAN = k.lohn.SVEntgelt;
}

// A levy rate as a single; a text that is no number counts as 0.
float UmlageSatz(const Variant& satz, const Rechenstand& rs) {
  try {
    return AlsSingle(satz.ToNumber(rs.separators));
  } catch (const platform::TypeMismatch&) {
    return 0;
  }
}

// Working-time account: the employer pays the contributions and levies on the amount put
// into the account, i.e. on the pay before the conversion less those on the pay after it.
void Arbeitszeitkonto(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  if (rs.BAVArt != 2) {
    rs.LAZArbeitgeberSV = 0;
    return;
  }
  rs.LAZArbeitgeberSV = Arbeitszeitkontoanteile_berechnen(rs, k.lohn.SVEntgelt).Summe();
}

// ---------------------------------------------------------------------------------------
// Contributions on a one-off payment.

// Rounded to cents by formatting with "Standard" and reading the text back as a single.
float PerStandardGerundet(double betrag, const Rechenstand& rs) {
  const std::string text = platform::FormatNumber(Variant(betrag), "Standard", rs.separators);
  const auto ziffern = platform::ParseLocaleNumber(text, rs.separators);
  return ziffern ? platform::ToSingle(*ziffern) : 0.0f;
}

float InEuro(float dm, const Rechenstand& rs) { return PerStandardGerundet(Div(dm, kDMjeEuro), rs); }

// The arguments every call for one branch shares: the payment, the month's SV pay, the
// ceiling, the month count and the SV pay so far.
struct Zweig {
  float grenze;
  float bisher;
};

struct Einmalrahmen {
  Currency zahlung;
  Currency entgelt;
  int16_t monate;
  int16_t modus;
  int32_t svtage;

  float Beitrag(float satz, const Zweig& z, int16_t faktor = 1) const {
    const Variant beitrag = Einmalbeitrag(zahlung, entgelt, satz, z.grenze, monate, modus, svtage, z.bisher);
    return AlsSingle(Apply(Op::Mul, beitrag, Variant(faktor)));
  }
  float Anteil(float satz, const Zweig& z, int16_t faktor = 1) const {
    const Variant anteil = EinmalSVanteil(zahlung, entgelt, satz, z.grenze, monate, modus, svtage, z.bisher);
    return AlsSingle(Apply(Op::Mul, anteil, Variant(faktor)));
  }
};

// March clause: the payment is settled in the last pay period of the previous year, by the
// law of its December and with no pay of the current month (the automatic method takes that
// year as twelve months of this month's pay); in 2002 in DM.
void MaerzKlauselBeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const bool dm = rs.JahrCode == JC(2002);
  const Einmalrahmen rahmen{EinmalzahlungBeitragspflichtigImVorjahr(rs), VorjahresMonatsentgelt(rs, lohn.SVEntgelt), 12,
                            rs.EZModus, rs.SVTageAnzahl};

  const Dezemberrecht dez = VorjahresDezember(rs);
  const Jahrestabellen& t = dez.tabellen;
  const int vj = dez.zeile;
  const Zweig kv{t.JahrBBGKV[Jahrestabellen::Index(vj, rs.BBGGebietKV)], rs.SVBruttoBisherKV};
  const Zweig rv{t.JahrBBGRV[Jahrestabellen::Index(vj, rs.BBGGebietRV, rs.KnappschaftVersichert)], rs.SVBruttoBisherRV};
  const Zweig av{t.JahrBBGAV[Jahrestabellen::Index(vj, rs.BBGGebietRV)], rs.SVBruttoBisherAV};
  const Zweig pv{t.JahrBBGPV[Jahrestabellen::Index(vj, rs.BBGGebietKV)], rs.SVBruttoBisherKV};

  const float rvSatz = Mul(Sgn(rs.BeitrSatzRV), t.JahrRVSatz[static_cast<size_t>(vj)]);
  const float avSatz = Mul(Sgn(rs.BeitrSatzAV), t.JahrAVSatz[static_cast<size_t>(vj)]);
  const int16_t gesetzlich = Flag(1 - rs.PrivKVImmer);

  lohn.EinmalKV = rahmen.Beitrag(dez.kvAN, kv, gesetzlich);
  lohn.EinmalKVZusatz = rahmen.Beitrag(dez.kvZusatzAN, kv, gesetzlich);
  lohn.EinmalRV = rahmen.Beitrag(rvSatz, rv);
  lohn.EinmalAV = rahmen.Beitrag(avSatz, av);
  lohn.EinmalPV = rahmen.Beitrag(dez.pvAN, pv, gesetzlich);
  rs.EZSVPflKV = rahmen.Anteil(dez.kvAG, kv, gesetzlich);
  rs.EZSVPflRV = rahmen.Anteil(rvSatz, rv);
  rs.EZSVPflAV = rahmen.Anteil(avSatz, av);

  if (dm) {
    for (float* betrag : {&lohn.EinmalKV, &lohn.EinmalKVZusatz, &lohn.EinmalRV, &lohn.EinmalAV, &lohn.EinmalPV,
                          &rs.EZSVPflKV, &rs.EZSVPflRV, &rs.EZSVPflAV}) {
      *betrag = InEuro(*betrag, rs);
    }
  }

  // The previous December of a protected month was protected too (October 2022 to 2023): the
  // payment's pension is a mini-job's by the options.
  if (lohn.Beschaeftigung.Bestandsschutz()) {
    const Currency pflichtig = EinmalPflichtteil(rahmen.zahlung, rahmen.entgelt, rv.grenze, rahmen.monate, rahmen.modus,
                                                 rahmen.svtage, rv.bisher);
    lohn.EinmalRV = static_cast<float>(BestandsschutzRente(rs, pflichtig, pflichtig).an);
  }
}

// A payment of the current month: this month's pay, rates and ceilings.
void LaufendeEinmalbeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Einmalrahmen rahmen{EinmalzahlungBeitragspflichtig(rs), lohn.SVEntgelt, rs.RechenMonat, rs.EZModus,
                            rs.SVTageAnzahl};
  const Zweig kv{rs.BemGrenzeKV, rs.SVBruttoBisherKV};
  const Zweig rv{rs.BemGrenzeRV, rs.SVBruttoBisherRV};
  const Zweig av{rs.BemGrenzeAV, rs.SVBruttoBisherAV};
  const Zweig pv{rs.BemGrenzePV, rs.SVBruttoBisherKV};
  const int16_t gesetzlich = Flag(1 - rs.PrivKVImmer);

  lohn.EinmalKV = rahmen.Beitrag(KVSatzAN(rs), kv, gesetzlich);
  lohn.EinmalKVZusatz = rahmen.Beitrag(KVZusatzSatzAN(rs), kv, gesetzlich);
  lohn.EinmalRV = rahmen.Beitrag(rs.BeitrSatzRV, rv);
  lohn.EinmalAV = rahmen.Beitrag(rs.BeitrSatzAV, av);
  lohn.EinmalPV = rahmen.Beitrag(PVSatzAN(rs), pv, gesetzlich);
  rs.EZSVPflKV = rahmen.Anteil(rs.BeitrSatzKV, kv, gesetzlich);
  rs.EZSVPflRV = rahmen.Anteil(rs.BeitrSatzRV, rv);
  rs.EZSVPflAV = rahmen.Anteil(rs.BeitrSatzAV, av);
}

void Einmalbeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  k.lohn.EinmalKVZusatz = 0;
  if (!(rs.EZBetrag > 0)) return;
  if (MaerzklauselGilt(rs)) {
    MaerzKlauselBeitraege(k);
  } else {
    LaufendeEinmalbeitraege(k);
  }
  if (rs.BeitrSatzKV == 0) k.lohn.EinmalKV = k.lohn.EinmalKVZusatz = 0;
  // Without a care rate there is no care amount, Saxony split or not.
  if (rs.BeitrSatzPV == 0) k.lohn.EinmalPV = 0;
  // The protected employment of one not insured in health and care owes neither on a payment.
  if (k.lohn.Beschaeftigung.ohneKVPV) {
    k.lohn.EinmalKV = k.lohn.EinmalKVZusatz = k.lohn.EinmalPV = 0;
    rs.EZSVPflKV = 0;
  }
}

// A payment the transition zone's rule took with the month's pay: its parts are what it adds
// to the zone's contributions (the liable parts stay as the ceilings leave them).
void ZonenEinmalteile(Rechenkontext& k) {
  LohnBasis& lohn = k.lohn;
  const LohnBasis::UebergangMitEinmalzahlung& e = lohn.UebergangEinmal;
  lohn.EinmalKV = static_cast<float>(e.anKV);
  lohn.EinmalKVZusatz = static_cast<float>(e.anKVZusatz.ToDouble());
  lohn.EinmalRV = static_cast<float>(e.anRV);
  lohn.EinmalAV = static_cast<float>(e.anAV);
  lohn.EinmalPV = static_cast<float>(e.anPV);
}

// From here on the four members are the month's totals.
void EinmalbeitraegeAddieren(Rechenkontext& k) {
  if (!(k.rs.EZBetrag > 0)) return;
  LohnBasis& lohn = k.lohn;
  lohn.ANBeitragKV = Add(lohn.ANBeitragKV, lohn.EinmalKV);
  lohn.ANBeitragRV = Add(lohn.ANBeitragRV, lohn.EinmalRV);
  lohn.ANBeitragAV = Add(lohn.ANBeitragAV, lohn.EinmalAV);
  lohn.ANBeitragPV = Add(lohn.ANBeitragPV, lohn.EinmalPV);
}

}  // namespace

double Arbeitszeitkontoanteile::Summe() const {
  double summe = kv;
  for (double teil : {pv, rv, av, u1, u2}) summe = Add(summe, teil);
  return summe;
}

// From 2019 the health part includes half the extra rate, as the employer's share of any
// pay does. Pension and unemployment take the month's employer rates (a miner's employer
// pays the miners' extra rate on the amount too); the levies stop at their own ceiling.
Arbeitszeitkontoanteile Arbeitszeitkontoanteile_berechnen(const Rechenstand& rs, Currency svEntgelt) {
  const Currency nachher = svEntgelt;
  // The conversion is stored as a negative net deduction.
  const Currency vorher = Sub(nachher, rs.NettoBeAbzug[1]);
  const auto d = [&](float grenze, float satz) {
    return Sub(ANBeitragsanteil(vorher, grenze, satz), ANBeitragsanteil(nachher, grenze, satz));
  };
  // Without a general rate there is no statutory health insurance and no extra rate either.
  const bool mitZusatz = rs.JahrCode > JC(2018) && rs.BeitrSatzKV != 0;
  const float kvSatz = mitZusatz ? Add(rs.BeitrSatzKV, rs.BeitrSatzKVZusatz) : rs.BeitrSatzKV;
  Arbeitszeitkontoanteile a;
  a.kv = d(rs.BemGrenzeKV, kvSatz);
  // Without a care rate there is no care amount, Saxony split or not.
  a.pv = rs.BeitrSatzPV == 0 ? 0.0 : d(rs.BemGrenzePV, PVSatzAG(rs));
  const Arbeitgebersaetze saetze = ArbeitgebersaetzeDesMonats(rs);
  a.rv = d(rs.BemGrenzeRV, saetze.AGSatzRV);
  a.av = d(rs.BemGrenzeAV, saetze.AGSatzAV);
  // Doubling the levy rates makes the half contribution the whole levy.
  const float umlagengrenze = RentenGrenzeAllgemein(rs);
  a.u1 = d(umlagengrenze, Mul(int16_t{2}, UmlageSatz(rs.SatzU1, rs)));
  a.u2 = d(umlagengrenze, Mul(int16_t{2}, UmlageSatz(rs.SatzU2, rs)));
  return a;
}

float SVpflichtigerSteuerfreierTeil(const Rechenstand& rs) {
  // Until June 2006 every tax-free surcharge was free of contributions too.
  if (!AbMonat(rs, 2006, 7)) return 0.0f;
  return static_cast<float>(StundenpflichtteilImJahr(rs).value_or(0.0));
}

void SVEntgeltBestimmen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  const float bavSVAnteil = BAVSVAnteilBestimmen(rs);

  // A deviating SV gross replaces the computed pay at every step.
  const bool abweichend = rs.SVBruttoAbwAktiv != 0;
  const Currency abw = Currency::FromSingle(rs.SVBruttoAbw);

  // The taxable pay and the tax-free surcharges that are liable all the same.
  const Currency lauf = Add(rs.LaufEntgelt, SVpflichtigerSteuerfreierTeil(rs));
  k.lohn.SVpflichtigeZuschlaege = abweichend ? k.zuschlaegeImAbwSVBrutto : lauf - rs.LaufEntgelt;
  Currency sv = abweichend ? abw : Add(lauf, bavSVAnteil);
  // A § 40b premium paid in addition is liable above its flat-taxed part; paid out of a
  // one-off payment, that part stays liable with the payment.
  if (const float ueber = BAVMonatsteile(rs).dvUeberDeckel; ueber > 0 && !abweichend) sv = Add(sv, ueber);
  // Contribution pay is never below 0 (§ 14 SGB IV): a tax-free part above the gross leaves
  // nothing liable, not a negative contribution.
  k.lohn.SVEntgelt = std::max(Currency(), sv);
}

float KVSatzAN(const Rechenstand& rs) {
  const KVZusatzTeile teile = KVZusatzTeileBestimmen(rs);
  return static_cast<float>(Add(Add(rs.BeitrSatzKV, teile.sonderbeitrag), teile.zusatzbeitrag));
}

float PVSatzAN(const Rechenstand& rs) {
  const int16_t zuschlag = Flag(2 * rs.PVKinderlosAb2005 * rs.PVZuschlagPflicht);
  return Add(Add(rs.BeitrSatzPV, Flag(rs.FeiertagKomp - 1)), Mul(zuschlag, rs.PVZuAbschlag));
}

float PVSatzAG(const Rechenstand& rs) { return Sub(rs.BeitrSatzPV, Flag(rs.FeiertagKomp - 1)); }

void KVPVBeitraege(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Currency sv = lohn.SVEntgelt;

  lohn.ANBeitragKV = ANBeitragsanteil(sv, rs.BemGrenzeKV, KVSatzAN(rs));
  rs.KVZusatzBeitragAN = Currency::FromDouble(ANBeitragsanteil(sv, rs.BemGrenzeKV, KVZusatzSatzAN(rs)));
  lohn.ANBeitragPV = ANBeitragsanteil(sv, rs.BemGrenzePV, PVSatzAN(rs));
  // Without statutory health insurance no part of a health contribution is the extra rate's.
  if (rs.BeitrSatzKV == 0) {
    lohn.ANBeitragKV = 0;
    rs.KVZusatzBeitragAN = Currency{};
  }
  if (rs.BeitrSatzPV == 0) lohn.ANBeitragPV = 0;

  lohn.KVFreiwillig = FreiwilligVersichert(rs, sv);
  if (lohn.KVFreiwillig) {
    // Premiums less subsidies may be negative and stay so.
    KVPVMaxbeitraege(rs, rs.SVAutoModus);
    lohn.ANBeitragKV = Sub(rs.PrivKVBeitrag, rs.PrivKVZuschuss);
    lohn.ANBeitragPV = Sub(rs.PrivPVBeitrag, rs.PrivPVZuschuss);
    // A private premium has no extra-rate part.
    if (rs.PrivKVAktiv == 1) rs.KVZusatzBeitragAN = Currency{};
  }
}

void SVBeitraege(Rechenkontext& k) {
  // The range, as the kind of employment says: mini-job rules in place of the ordinary
  // contributions and the working-time account; the transition zone in place of the ordinary
  // contributions only.
  k.lohn.UebergangEinmal = {};
  k.lohn.KVFreiwillig = false;
  // The month's SV pay as the zone's decisions of the employer side and the levies read it, set
  // on every run: a mini-job's month keeps no pay of an earlier month, year or profile there.
  k.rs.SVBruttoUngemindert = k.lohn.SVEntgelt;
  k.rs.GleitzoneEntgeltAN = k.lohn.SVEntgelt;
  // The transition zone's unreduced base is kept only while the zone's base is in use.
  k.rs.GleitzoneVollEntgelt = {};
  const bool miniJob = MiniJobBeitraege(k);
  if (miniJob) {
    // The mini-job employer's flat rates replace every ordinary contribution, those on a
    // working-time account included.
    k.rs.LAZArbeitgeberSV = 0;
  } else {
    if (!UebergangsbereichBeitraege(k)) OrdentlicheBeitraege(k);
    Arbeitszeitkonto(k);
  }
  Bereichsanzeige(k);

  Einmalbeitraege(k);
  if (k.lohn.UebergangEinmal.imBereich) ZonenEinmalteile(k);
  // Under the mini-job options the one-off payment is mini-job pay.
  if (miniJob && k.rs.EZBetrag > 0) MiniJobEinmalbeitraege(k);
  EinmalbeitraegeAddieren(k);
}

}  // namespace tarvex::core
