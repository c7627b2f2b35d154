#include "core/rechnung/umlagen.hpp"

#include <optional>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/rechnung/uebergangsbereich.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/insolvenzumlage.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/minijob_option.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

double ZweiStellen(const Variant& betrag) {
  switch (betrag.kind()) {
    case Variant::Kind::Single:
      return platform::RundenPerFormat(betrag.AsSingle(), 2);
    case Variant::Kind::Currency:
      return platform::RundenPerFormat(betrag.AsCurrency(), 2);
    default:
      return platform::RundenPerFormat(betrag.ToDouble(), 2);
  }
}

namespace arbeitgeber {

bool Ueber(Currency betrag, float grenze) { return betrag > Currency::FromSingle(grenze); }

float AGPflegesatz(const Rechenstand& rs) {
  return platform::Add(platform::Sub(rs.BeitrSatzPV, rs.FeiertagKomp), int16_t{1});
}

namespace {

double GelesenOderNull(std::string_view text, const platform::Separators& trenner) {
  const std::optional<platform::DecimalDigits> zahl = platform::ParseLocaleNumber(text, trenner);
  return zahl ? platform::ToDouble(*zahl) : 0.0;
}

}  // namespace

double EinmalfeldOhneZeichen(const std::string& caption, const platform::Separators& trenner) {
  // The panels hold digits, separators, a sign and the ASCII marks, so a byte is a character.
  if (caption.size() < 2) return 0.0;
  return GelesenOderNull(std::string_view(caption).substr(1, caption.size() - 2), trenner);
}

double EinmalfeldWert(const std::string& caption, const platform::Separators& trenner) {
  return GelesenOderNull(caption, trenner);
}

PauschalEinmal PauschalEinmalTeile(const Rechenstand& rs, const LohnBasis& lohn) {
  if (rs.EinmalNettoModus != -1) return {0, rs.EZBetrag.ToDouble()};
  const double e0 = EinmalfeldOhneZeichen(lohn.Einmal(0).caption(), rs.separators);
  return {e0, e0};
}

Variant Einmal(const Rechenstand& rs, Currency zahlung, Currency entgelt, float satz, float grenze, int16_t monate,
               float bisher) {
  return Einmalbeitrag(zahlung, entgelt, satz, grenze, monate, rs.EZModus, rs.SVTageAnzahl, bisher);
}

Variant AlsZahl(const Variant& wert, const platform::Separators& trenner) {
  if (wert.IsEmpty()) return int16_t{0};
  if (!wert.IsText()) return wert;
  const std::optional<platform::DecimalDigits> zahl = platform::ParseLocaleNumber(wert.AsText(), trenner);
  if (!zahl) return int16_t{0};
  return platform::ToDouble(*zahl);
}

float AlsSingle(const Variant& wert) {
  switch (wert.kind()) {
    case Variant::Kind::Int16:
      return static_cast<float>(wert.AsInt16());
    case Variant::Kind::Int32:
      return static_cast<float>(wert.AsInt32());
    case Variant::Kind::Single:
      return wert.AsSingle();
    case Variant::Kind::Double:
      return static_cast<float>(wert.AsDouble());
    case Variant::Kind::Currency:
      return platform::ToSingle(platform::DigitsOf(wert.AsCurrency()));
    case Variant::Kind::Empty:
    case Variant::Kind::Text:
      break;
  }
  return 0.0f;
}

}  // namespace arbeitgeber

namespace {

using arbeitgeber::AGPflegesatz;
using arbeitgeber::AlsSingle;
using arbeitgeber::AlsZahl;
using arbeitgeber::EinmalfeldOhneZeichen;
using arbeitgeber::EinmalfeldWert;
using arbeitgeber::Ueber;
using platform::Add;
using platform::Div;
using platform::ExactDecimal;
using platform::Mul;
using platform::Sub;

constexpr int16_t kLAZKonto = 2;  // `BAVArt` of the working-time account

// A levy rate as the decimal it is written as: the text typed, or the decimal a number shows.
ExactDecimal SatzExakt(const Variant& satz, const platform::Separators& trenner) {
  const Variant zahl = AlsZahl(satz, trenner);
  switch (zahl.kind()) {
    case Variant::Kind::Single:
      return ExactDecimal::FromSingle(zahl.AsSingle());
    case Variant::Kind::Int16:
      return ExactDecimal::FromInt(zahl.AsInt16());
    default:
      break;
  }
  if (satz.IsText()) {
    if (const auto ziffern = platform::ParseLocaleNumber(satz.AsText(), trenner)) {
      return ExactDecimal::Parse(platform::ToPlainDotText(*ziffern));
    }
  }
  return ExactDecimal::FromDouble(zahl.ToDouble());
}

// `satz` percent of `basis`, exact in decimals and rounded half up to cents as the
// contributions are: a rate held as a binary fraction (1,5 as 1,4999…) never loses a cent.
double UmlageAufCent(const ExactDecimal& basis, const ExactDecimal& satz) {
  static const ExactDecimal halberCent = ExactDecimal::Parse("0.005");
  return ((basis * satz).DivPow10(2) + halberCent).Floor(2).ToDouble();
}

// The insolvency levy rate of the month: private households are exempt, so a household
// mini-job bears none.
float InsoSatz(const Rechenkontext& k) { return k.lohn.Beschaeftigung.haushalt ? 0.0f : k.rs.InsoUmlageSatz; }

// The insolvency levy on a one-off payment follows the pay its pension contributions are
// assessed on (§ 358 Abs. 2 SGB III): the payment within the room the year's general pension
// ceiling leaves it; one the March clause settles in the previous December at that year's rate,
// within that year's room (no levy before 2009, so never in DM).
Variant InsolvenzumlageDerZahlung(const Rechenkontext& k, Currency zahlung) {
  const Rechenstand& rs = k.rs;
  if (!MaerzklauselGilt(rs)) {
    return arbeitgeber::Einmal(rs, zahlung, k.lohn.SVEntgelt, Mul(int16_t{2}, InsoSatz(k)), RentenGrenzeAllgemein(rs),
                               rs.RechenMonat, rs.SVBruttoBisherRV);
  }
  const Dezemberrecht dez = VorjahresDezember(rs);
  const float grenze = dez.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(dez.zeile, rs.BBGGebietRV, 0))];
  const float satz =
      k.lohn.Beschaeftigung.haushalt ? 0.0f : InsoUmlageSatzDesJahres(rs, static_cast<int16_t>(rs.JahrCode - 1));
  return arbeitgeber::Einmal(rs, EinmalzahlungBeitragspflichtigImVorjahr(rs),
                             VorjahresMonatsentgelt(rs, k.lohn.SVEntgelt), Mul(int16_t{2}, satz), grenze, 12,
                             rs.SVBruttoBisherRV);
}

// The payment's share of the month's chamber levy: the levy on the pay with it less the levy
// the month charges on the pay alone (taxable `steuerpflichtig` before the flat-tax law of the
// direct insurance, as the month's levy took it, and SV pay `sv`), so that the cap and the
// free amounts fall on the month's own pay first.
float KammeranteilDerZahlung(const Rechenkontext& k, Currency steuerpflichtig, Currency sv) {
  return Sub(k.rs.KammerBeitragMonat, KammerbeitragOhneZahlung(k, steuerpflichtig, sv));
}

// Net one-off mode: the month's pay contains the gross one-off payment E0, which the net
// one-off search shows in parentheses in Einmal(0); the panels hold its parts the same way,
// and the employer's parts are the differences to the pay without the payment.
void NettoEinmalspalte(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const double e0 = EinmalfeldOhneZeichen(lohn.Einmal(0).caption(), rs.separators);
  const auto feld = [&](int i) { return EinmalfeldOhneZeichen(lohn.Einmal(i).caption(), rs.separators); };
  lohn.UebANEinmalSteuer = static_cast<float>(feld(1));
  // The taxes' panels show their cents also where a single would not hold them.
  lohn.UebANEinmalSoli = platform::MoneyAmount(Currency::FromDouble(feld(2)));
  lohn.UebANEinmalKiSt = platform::MoneyAmount(Currency::FromDouble(feld(3)));
  float* const beitraege[] = {&lohn.UebANEinmalKV, &lohn.UebANEinmalRV, &lohn.UebANEinmalAV, &lohn.UebANEinmalPV};
  for (int i = 4; i <= 7; ++i) *beitraege[i - 4] = static_cast<float>(feld(i));
  lohn.UebANEinmalKVZusatz = 0;  // a payment in the month's pay is not split

  // A mini-job's payment is mini-job pay: the employer's parts are those of his flat or
  // low-earner contributions, as the employer side found them on the month's pay with and
  // without the payment. Regular contributions share the ordinary halves, without
  // unemployment insurance.
  const bool miniJob = lohn.Beschaeftigung.miniJobRegeln;
  if (miniJob && rs.MiniJobSVArt != kMiniJobRegelbeitraege) {
    lohn.UebAGEinmalRV = lohn.AGEinmalRV;
    lohn.UebAGEinmalAV = lohn.AGEinmalAV;
  } else {
    // Otherwise each part is the employer's share the month charged on the pay with the
    // payment less his share on the pay alone by the rules that charge that pay: the zone's
    // where it lies in the zone, a mini-job's flat or low-earner shares where it is one.
    const Currency ohneZahlung = Sub(lohn.SVEntgelt, e0);
    const Currency miniJobBasis = MiniJobMonatsbasis(rs) - Currency::FromDouble(e0);
    const Arbeitgeberanteile ohne = ArbeitgeberanteileOhneZahlung(k, ohneZahlung, miniJobBasis);
    const auto teil = [](float mit, Currency ohneTeil) {
      return AlsSingle(Variant(Currency::FromSingle(mit) - ohneTeil));
    };
    lohn.AGEinmalKV = teil(rs.AGAnteilKV, ohne.kv);
    lohn.AGEinmalPV = teil(rs.AGAnteilPV, ohne.pv);
    lohn.UebAGEinmalRV = teil(rs.AGAnteilRV, ohne.rv);
    lohn.UebAGEinmalAV = teil(rs.AGAnteilAV, ohne.av);
  }

  // Levies on the payment, unrounded; U1 and U2 are never due on one-off payments.
  lohn.U1Einmal = int16_t{0};
  lohn.U2Einmal = int16_t{0};
  const ExactDecimal zahlung = ExactDecimal::FromDouble(e0);
  lohn.U3Einmal = UmlageAufCent(zahlung, ExactDecimal::FromSingle(InsoSatz(k)));
  lohn.BGEinmal = UmlageAufCent(zahlung, SatzExakt(rs.SatzBG, rs.separators));
  const Currency zahlung0 = Currency::FromDouble(e0);
  lohn.KammerEinmal = KammeranteilDerZahlung(k, rs.LaufEntgelt - zahlung0, lohn.SVEntgelt - zahlung0);
}

// Ordinary one-off payment: the employee's parts as the panels show them, the employer's from
// the contribution steps, the insolvency levy on the payment under the pro-rata ceiling.
void Einmalspalte(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const bool mitZahlung = rs.EZBetrag != 0;
  lohn.UebANEinmalSteuer = mitZahlung ? lohn.EinmalSteuer : 0.0f;
  lohn.UebANEinmalSoli = mitZahlung ? lohn.EinmalSoli : Variant(0.0f);
  lohn.UebANEinmalKiSt = mitZahlung ? lohn.EinmalKiSt : Variant(0.0f);

  lohn.UebANEinmalKV = static_cast<float>(EinmalfeldWert(lohn.Einmal(4).caption(), rs.separators));
  lohn.UebANEinmalKVZusatz = mitZahlung ? lohn.EinmalKVZusatz : 0.0f;
  lohn.UebANEinmalRV = static_cast<float>(EinmalfeldWert(lohn.Einmal(5).caption(), rs.separators));
  lohn.UebANEinmalAV = static_cast<float>(EinmalfeldWert(lohn.Einmal(6).caption(), rs.separators));
  lohn.UebANEinmalPV = static_cast<float>(EinmalfeldWert(lohn.Einmal(7).caption(), rs.separators));
  lohn.UebAGEinmalRV = lohn.AGEinmalRV;
  lohn.UebAGEinmalAV = lohn.AGEinmalAV;

  lohn.U1Einmal = int16_t{0};
  lohn.U2Einmal = int16_t{0};
  // The direct-insurance contribution paid out of the payment free of contributions is no part
  // of the levies' base, nor pay for the accident insurance.
  const Currency zahlung = EinmalzahlungBeitragspflichtig(rs);
  if (rs.EZBetrag > 0) {
    lohn.U3Einmal = InsolvenzumlageDerZahlung(k, zahlung);
  } else {
    lohn.U3Einmal = int16_t{0};
  }

  // Accident insurance knows no ceiling: the payment to the cent.
  lohn.BGEinmal = UmlageAufCent(ExactDecimal::FromCurrency(zahlung), SatzExakt(rs.SatzBG, rs.separators));
  lohn.KammerEinmal = rs.EZBetrag > 0 ? KammeranteilDerZahlung(k, rs.LaufEntgelt, lohn.SVEntgelt) : 0.0f;
  if (rs.EZBetrag == 0) {
    lohn.AGEinmalPV = 0;
    lohn.AGEinmalKV = 0;
  }
}

}  // namespace

void EinmalspalteFuellen(Rechenkontext& k) {
  if (k.rs.EinmalNettoModus == -1) {
    NettoEinmalspalte(k);
  } else {
    Einmalspalte(k);
  }
}

void Monatsumlagen(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const Beschaeftigungsart& art = lohn.Beschaeftigung;
  const float u1Satz = AlsSingle(AlsZahl(rs.SatzU1, rs.separators));
  const float u2Satz = AlsSingle(AlsZahl(rs.SatzU2, rs.separators));
  // The doubled rate makes the half contribution the whole levy, on the pay up to the general
  // pension ceiling, a miner's too.
  const float grenze = RentenGrenzeAllgemein(rs);
  const auto umlage = [grenze](Currency basis, float satz) {
    return ANBeitragsanteil(basis, grenze, Mul(int16_t{2}, satz));
  };

  // The levies follow the pay the pension contributions are assessed on (§ 7 Abs. 2 AAG, § 358
  // Abs. 2 SGB III), U1 and U2 never a one-off payment, the insolvency levy the payment too.
  // In the net one-off mode the month's pay holds the gross payment E0, whose insolvency levy
  // the one-off column takes: the month's levies leave it out.
  const Currency e0 = Currency::FromDouble(arbeitgeber::PauschalEinmalTeile(rs, lohn).imMonatslohn);
  Currency basis = lohn.SVEntgelt - e0;
  // In the transition zone that pay is the reduced base. Until June 2019 the mini-job pension
  // top-up (the waiver of the reduction) kept the full pay; the waiver ended on 30 June 2019. A
  // one-off payment that took the month's whole pay above the zone leaves the full pay. The
  // protected employment's pension is a mini-job's, on the pay itself.
  const bool verzicht = rs.MiniJobRVAufstockung != 0 && rs.MiniJobOptionenAn != 0 && !AbMonat(rs, 2019, 7);
  const bool zone = art.ZoneAngewandt() && !art.Bestandsschutz() && !verzicht;
  // A payment the zone's rule takes with the month's pay is one pay with it: the reduced base of
  // the whole pay bears the insolvency levy, the month's alone U1 and U2.
  std::optional<Currency> basisGanz;
  if (zone && e0 != Currency{}) {
    // The month's pay holds the payment: its reduced base is the zone's; the pay alone takes
    // its own kind's base.
    basisGanz = rs.GleitzoneEntgeltAN;
    const Beschaeftigungsart allein = BeschaeftigungBestimmen(rs, basis, Currency{});
    if (allein.ZoneAngewandt() && !allein.Bestandsschutz()) basis = Zonenbasis(rs, allein, basis);
  } else if (zone) {
    basis = rs.GleitzoneEntgeltAN;
    if (lohn.UebergangEinmal.imBereich) basisGanz = lohn.UebergangEinmal.basisGanz;
  }

  lohn.U1Monat = umlage(basis, u1Satz);
  lohn.U2Monat = umlage(basis, u2Satz);
  lohn.U3Monat = umlage(basis, InsoSatz(k));
  if (basisGanz) lohn.U3Einmal = Sub(umlage(*basisGanz, InsoSatz(k)), lohn.U3Monat.ToDouble());
}

// The accident insurance is charged on the pay of social insurance: the SV pay, whose free
// parts of a company pension stay out, with the tax-free surcharges for Sunday, holiday and
// night work whole (the part of them the SV pay already holds is added once, with the tax-free
// pay). The credit of a working-time account is pay that is only paid later: it counts.
void Unfallversicherung(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const float grenze = Div(rs.BGGrenze, int16_t{12});
  // In the net one-off mode the month's pay holds the gross payment E0, which the one-off
  // column charges (BGEinmal): the month leaves it out.
  const Currency e0 = Currency::FromDouble(arbeitgeber::PauschalEinmalTeile(rs, lohn).imMonatslohn);
  Currency summe = lohn.SVEntgelt - e0 - lohn.SVpflichtigeZuschlaege + Currency::FromSingle(rs.SteuerfreiAllg);
  if (rs.BAVArt == kLAZKonto) summe = summe + Currency::FromSingle(rs.SVfreiBAV);
  const float basis = Ueber(summe, grenze) ? grenze : AlsSingle(Variant(summe));
  lohn.BGMonat = UmlageAufCent(ExactDecimal::FromSingle(basis), SatzExakt(rs.SatzBG, rs.separators));
}

void AGPauschalsteuern(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  using Pauschalsteuer = Beschaeftigungsart::Pauschalsteuer;
  const Pauschalsteuer pauschal = lohn.Beschaeftigung.pauschalsteuer;
  const float anteilAG = Mul(static_cast<int16_t>(1 - rs.PauschalStAN), rs.PauschalsteuerGesamt);

  const bool kurzfristig = pauschal == Pauschalsteuer::Kurzfristig;
  if (kurzfristig || pauschal == Pauschalsteuer::MiniJob) {
    // Short-term employment or a flat-taxed mini-job: the employer's flat wage tax with its
    // surcharge and church tax on the month's wage and on the one-off payment. In the net
    // one-off mode the month's wage contains the gross payment E0 and the month's part leaves
    // it out; an ordinary one-off payment lies outside the month's wage and is taxed as it is.
    // Singles hold these taxes to the cent: the law allows the flat rates only on pay within
    // the daily limit of short-term employment (§ 40a Abs. 1 EStG) or a mini-job's monthly
    // limit, which no payment of 65.536 € fits.
    const arbeitgeber::PauschalEinmal einmal = arbeitgeber::PauschalEinmalTeile(rs, lohn);
    const double e0Monat = einmal.imMonatslohn;
    const double e0Einmal = einmal.zahlung;
    if (kurzfristig) {
      // 25 %, its surcharge and its church tax, each cut to cents.
      rs.AGPauschalsteuer = static_cast<float>(PauschalsteuerMitZuschlaegen(
          rs, Sub(rs.StPflMonatslohn, Currency::FromDouble(e0Monat)), rs.PauschalsteuerSatz));
      lohn.AGPauschEinmal =
          static_cast<float>(PauschalsteuerMitZuschlaegen(rs, Currency::FromDouble(e0Einmal), rs.PauschalsteuerSatz));
    } else {
      // The mini-job's flat tax has its own rate, whatever the direct-insurance law makes of
      // the flat-tax rate.
      rs.AGPauschalsteuer =
          static_cast<float>(MiniJobPauschalsteuer(rs, Sub(rs.StPflMonatslohn, Currency::FromDouble(e0Monat))));
      lohn.AGPauschEinmal = static_cast<float>(MiniJobPauschalsteuer(rs, Currency::FromDouble(e0Einmal)));
    }
  } else if (rs.DVVerzicht == 1) {
    rs.AGPauschalsteuer = anteilAG;
    lohn.AGPauschEinmal = 0;
  } else if (rs.EZBetrag > 0) {
    // The direct insurance is paid out of the one-off payment: its flat taxes go there too.
    lohn.AGPauschEinmal = anteilAG;
    rs.AGPauschalsteuer = 0;
  } else {
    rs.AGPauschalsteuer = anteilAG;
    lohn.AGPauschEinmal = 0;
  }

  // From April 2003 the employer pays the 2 % flat tax of a marginal employment with his flat
  // pension contribution (§ 40a Abs. 2 EStG), on the month's pay and on the one-off payment.
  if (pauschal == Pauschalsteuer::ZweiProzent) {
    const ZweiProzentSteuer zweiProzent = MiniJobZweiProzentSteuer(rs, lohn, rs.StPflMonatslohn);
    rs.AGPauschalsteuer = static_cast<float>(Add(rs.AGPauschalsteuer, zweiProzent.monat));
    lohn.AGPauschEinmal = static_cast<float>(Add(lohn.AGPauschEinmal, zweiProzent.einmal));
  }
}

void ANPauschalsteuernPlatzieren(Rechenkontext& k) {
  LohnBasis& lohn = k.lohn;
  if (k.rs.DVVerzicht == 1) {
    lohn.ANPauschMonat = lohn.PauschalsteuerAN;
    lohn.ANPauschEinmal = 0;
  } else {
    lohn.ANPauschEinmal = lohn.PauschalsteuerAN;
    lohn.ANPauschMonat = 0;
  }
}

}  // namespace tarvex::core
