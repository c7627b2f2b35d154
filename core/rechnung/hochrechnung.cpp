#include "core/rechnung/hochrechnung.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/rechnung/betragssuche.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/sv_beitraege.hpp"
#include "core/rechnung/umlagen.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using platform::Apply;
using platform::Op;
namespace msg = platform::msg;

constexpr const char* kCR = "\r";
constexpr const char* kLF = "\n";

// The whole units the gross scroll bar can hold.
constexpr double kSchieberMaximum = 30000;

constexpr int16_t kNettoGrenze = 100;  // net search: at most 101 rounds before the bracket
constexpr int16_t kEinmalGrenze = 50;  // net one-off search: at most 51
constexpr int16_t kPersGrenze = 100;   // personnel-cost search: at most 101

// ---------------------------------------------------------------- numbers

double Wert(const Variant& v) { return v.ToDouble(); }

// Int of a number of any kind: the largest whole number not above it.
double IntWert(const Variant& v) {
  if (v.kind() == Variant::Kind::Currency) return platform::Int(v.AsCurrency()).ToDouble();
  return std::floor(v.ToDouble());
}

int16_t Sgn(const Variant& v) {
  const double x = v.ToDouble();
  return x > 0 ? int16_t{1} : x < 0 ? int16_t{-1} : int16_t{0};
}

std::string Fixed(const Rechenstand& rs, const Variant& v) { return platform::FormatNumber(v, "Fixed", rs.separators); }

// A number converted to a scroll bar's 16-bit value (halves to even), or nothing when the
// bar cannot take it: the assignment is then left out and the bar keeps its value.
std::optional<int16_t> Schieberwert(const Variant& v, const platform::ScrollBar& bar) {
  const double x = v.ToDouble();
  if (!(std::fabs(x) < 32767)) return std::nullopt;
  const int16_t wert = v.kind() == Variant::Kind::Currency ? platform::ToInt16(v.AsCurrency()) : platform::ToInt16(x);
  if (wert < std::min(bar.min(), bar.max()) || wert > std::max(bar.min(), bar.max())) return std::nullopt;
  return wert;
}

// The gross as the two scroll bars hold it: whole units plus hundredths, a single.
float Schieberbrutto(const LohnBasis& lohn) {
  return platform::Add(lohn.GeldEingabe.value(), platform::Div(lohn.PfgEingabe.value(), int16_t{100}));
}

// ---------------------------------------------------------------- dialogs

struct Antwort {
  std::string text;
  double wert = 0;
};

// An amount typed into an input box; a text that is not a number is asked for again, and so
// is an amount beyond `hoechstens` in magnitude, after the message of the limit. Nothing when
// the box is cancelled or left empty.
std::optional<Antwort> BetragErfragen(Rechenkontext& k, const std::string& prompt, const std::string& titel,
                                      const std::string& vorgabe, double hoechstens) {
  for (;;) {
    const platform::InputAnswer antwort = k.eingaben.InputBox(prompt, titel, vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return std::nullopt;
    if (platform::IsStrictAmountBeyond(antwort.text, k.rs.separators, true, hoechstens)) {
      k.meldungen.MsgBox("Maximal ist Eingabe von " + Betragstext(k.rs, Variant(hoechstens)) + " möglich!!",
                         msg::kExclamation, titel);
      continue;
    }
    const auto zahl = platform::ParseStrictAmount(antwort.text, k.rs.separators, true);
    if (zahl) return Antwort{antwort.text, platform::ToDouble(*zahl)};
  }
}

// A net search on the month's gross refuses while a one-off payment is set: the payment's
// tax follows the annual wage, so the net would jump with the gross, and a net one-off
// search measures the payment from the net without it.
void ErstNormaleHochrechnung(Rechenkontext& k) {
  k.meldungen.MsgBox("Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!", msg::kCritical, "Abbruch");
}

void BruttoZuHochMelden(Rechenkontext& k) {
  k.meldungen.MsgBox("Brutto-Einkommen liegt über " + Betragstext_ganz(k.rs, int16_t{30000}) + "!", msg::kExclamation,
                     "Berechnung nicht möglich");
}

// The iteration limit ends a search without the exact result; what was reached stays set.
void SuchgrenzeMelden(Rechenkontext& k, int schritte, const Variant& ziel, const Variant& erreicht,
                      const std::string& bleibt) {
  k.meldungen.MsgBox("Die Suche wurde nach " + std::to_string(schritte) + " Schritten beendet: Ziel " +
                         Betragstext(k.rs, ziel) + ", erreicht " + Betragstext(k.rs, erreicht) + ". " + bleibt,
                     msg::kExclamation, "Hochrechnung");
}

// ---------------------------------------------------------------- gross

// The gross bars hold 0 to 30000.99.
constexpr int64_t kSchieberObergrenzeCent = 3000099;

// The gross g as the two scroll bars take it, in cents: whole units Int(g), hundredths
// (g - Int(g)) x 100 as a 16-bit number (halves to even), a hundredth of 100 carried into
// the whole units; within the bars' range.
int64_t SchieberCent(const Variant& g) {
  const double ganze = IntWert(g);
  if (ganze < 0) return 0;
  if (ganze > kSchieberMaximum) return kSchieberObergrenzeCent;
  const auto ganze16 = static_cast<int16_t>(ganze);
  const Variant hundertstel = Apply(Op::Mul, Apply(Op::Sub, g, Variant(ganze16)), Variant(int16_t{100}));
  const int16_t pfg = hundertstel.kind() == Variant::Kind::Currency ? platform::ToInt16(hundertstel.AsCurrency())
                                                                    : platform::ToInt16(hundertstel.ToDouble());
  return std::min<int64_t>(int64_t{ganze16} * 100 + pfg, kSchieberObergrenzeCent);
}

// An amount with at most two decimals in cents.
int64_t CentVon(double betrag) { return platform::Currency::FromDouble(betrag).Raw() / 100; }

// An amount in cents as a number.
Variant AlsBetrag(int64_t cent) { return Variant(platform::Currency::FromRaw(cent * 100)); }

// Puts a gross of `cent` on the scroll bars and recomputes once.
void BruttoSetzen(Rechenkontext& k, int64_t cent, const Neuberechnungsfunktion& neuberechnung) {
  ReglerbruttoSetzen(k, cent, neuberechnung);
}

// A wanted amount of 0 needs no search: the gross is the employee's own share of the
// capital-forming payment.
void NullBrutto(Rechenkontext& k) {
  const float eigenanteil = platform::Sub(VWLDesJahres(k.rs).betrag, VWLDesJahres(k.rs).agAnteil);
  if (const auto ganze = Schieberwert(eigenanteil, k.lohn.GeldEingabe)) k.lohn.GeldEingabe.SetValue(*ganze);
  k.lohn.PfgEingabe.SetValue(0);
}

// ---------------------------------------------------------------- searching

// How a search ended; Keine: there was none to run.
enum class Suchende { Erreicht, Grenze, ZuHoch, Keine };

// How a search ended and after how many recomputations.
struct Suchausgang {
  Suchende wie;
  int schritte = 0;
};

// While a search recomputes, the panels nobody reads back keep their texts: the search reads
// only the values, and a third of each recomputation goes to the texts. The amount the search
// leaves in force is recomputed with them, as a step only where another amount came after it;
// with `danachNeu` false the caller recomputes after the search in any case.
class OhneTafeltexte {
 public:
  explicit OhneTafeltexte(Rechenkontext& k, bool danachNeu = true)
      : k_(k), texte_(k.tafeltexte), danachNeu_(danachNeu) {
    k_.tafeltexte = false;
  }
  OhneTafeltexte(const OhneTafeltexte&) = delete;
  OhneTafeltexte& operator=(const OhneTafeltexte&) = delete;
  ~OhneTafeltexte() { k_.tafeltexte = texte_; }
  void Einstellen(Betragssuche& suche, int64_t betrag) {
    k_.tafeltexte = texte_;
    suche.Einstellen(betrag, texte_ && danachNeu_);
  }

 private:
  Rechenkontext& k_;
  bool texte_;
  bool danachNeu_;
};

// The end of a search whose rounds did not meet their test: the bracket, then the amount it
// found, or the closest one, stays in force; where even the highest amount falls short, the
// last one computed.
Suchausgang Klammern(Betragssuche& suche, bool obergrenzeHeisstZuHoch, OhneTafeltexte& texte) {
  const Betragssuche::Ausgang ausgang = suche.Eingabeln();
  if (ausgang == Betragssuche::Ausgang::UeberObergrenze && obergrenzeHeisstZuHoch) {
    texte.Einstellen(suche, suche.Letzter());
    return {Suchende::ZuHoch, suche.Schritte()};
  }
  texte.Einstellen(suche, suche.Bester().betrag);
  return {ausgang == Betragssuche::Ausgang::Gefunden ? Suchende::Erreicht : Suchende::Grenze, suche.Schritte()};
}

// An amount of the year's tables (a single) in whole cents.
int64_t TabellenCent(float betrag) { return std::llround(static_cast<double>(betrag) * 100); }

// The step of the wage-tax tables in whole units of the year's wage: 54 DM up to 2001 and 36
// euros in 2002 and 2003; 0 from 2004, when the exact tariff took the place of the tables.
int64_t Tabellenstufe(const Rechenstand& rs) { return rs.JahrCode <= JC(2001) ? 54 : rs.JahrCode <= JC(2003) ? 36 : 0; }

// How far a result falls back at a step of the tariff, in cents: the tax on one step of the
// taxable income (54 DM up to 2001, 36 euros in 2002 and 2003, one euro from 2004, as the run
// took the annual wage's step) at a rate of at most 60 % with surcharge and church tax, twice
// in classes V and VI (a difference of two tariff amounts), a twelfth of it for the month;
// and 24 cents for the cents each amount is rounded to. The run's step spans from the annual
// wage to the Vorsorgepauschale's base; where an age relief, a tax-free allowance or a pension
// allowance comes off the one and not the other, the two part by as much (1.900 euros of age
// relief in 2015), yet the taxable income still steps by the tables' step: the step is taken
// no wider than that and the two units the bases' roundings add.
int64_t Rueckfall(const Rechenkontext& k, bool jahresbetrag) {
  const double lauf = std::max(1.0, std::ceil(k.lauf.StufeOben.ToDouble() - k.lauf.StufeUnten) + 1);
  const double stufe = std::min(lauf, static_cast<double>(std::max<int64_t>(1, Tabellenstufe(k.rs)) + 2));
  const double klasse = k.rs.LStKlasse >= 5 ? 2 : 1;
  return static_cast<int64_t>(std::ceil(stufe * 60 * klasse / (jahresbetrag ? 1 : 12))) + 24;
}

// The narrowest run of amounts one step of the tables spans, in cents: the month's gross takes
// a twelfth of a step (the year's wage is twelve months' pay), a one-off payment the whole step
// (an age relief only widens the run). From 2004 the step is a euro, and the taxes step on the
// deductions' own roundings as well: 0, none known.
int64_t Stufenbreite(const Rechenkontext& k, bool jahresbetrag) {
  return Tabellenstufe(k.rs) * 100 / (jahresbetrag ? 1 : 12);
}

// The largest jump a rounding makes in the month's net or personnel costs, in cents, where
// the law bounds it: in classes I to IV the month's tax is a twelfth of one tariff amount, so
// it moves at a step by no more than the tax on a step of the tables (a euro from 2004) at
// 60 % with surcharge and church tax, and its rounding to whole units, as Rueckfall reckons.
// In classes V and VI and in December 2015 (eleven times a difference of two years' tariffs)
// the tax is a difference of amounts rounded on their own, which jumps by several units: 0,
// none known.
int64_t MonatsSprung(const Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  if (rs.LStKlasse >= 5 || (rs.JahrCode == JC(2015) && rs.RechenMonat == 12)) return 0;
  const double stufe = static_cast<double>(std::max<int64_t>(1, Tabellenstufe(rs)));
  return std::max(Rueckfall(k, false), static_cast<int64_t>(std::ceil(stufe * 60 / 12)) + 24);
}

// The taxes the tariff's steps move, in cents: those of the month, or those of the payment.
std::array<int64_t, 3> Monatssteuern(const LohnBasis& lohn) {
  return {AngezeigteCent(lohn.LStMonat), AngezeigteCent(lohn.SoliMonat), AngezeigteCent(lohn.KiStMonat)};
}
// The incomes the month's taxes are taken on, in whole units: the year's taxable income of the
// wage tax and the measure of surcharge and church tax.
std::array<int64_t, 2> Monatseinkommen(const Rechenkontext& k) {
  return {static_cast<int64_t>(std::floor(k.lohn.ZvEJahr)), static_cast<int64_t>(std::floor(k.lauf.ZvEMassstab))};
}
std::array<int64_t, 3> Einmalsteuern(const LohnBasis& lohn) {
  return {TabellenCent(lohn.EinmalSteuer), AngezeigteCent(lohn.EinmalSoli), AngezeigteCent(lohn.EinmalKiSt)};
}
// The incomes the payment's taxes are taken on, in whole units: the taxable income of the
// year's wage with the payment and the measure of its surcharge. The tax without the payment
// stays while the payment moves, so the payment's taxes are those of these incomes.
std::array<int64_t, 2> Einmaleinkommen(const LohnBasis& lohn) {
  return {static_cast<int64_t>(std::floor(lohn.EinmalZvE[0])), static_cast<int64_t>(std::floor(lohn.EinmalZvE[1]))};
}

// The limits of the month's law over the gross, read from the state the last recomputation
// left: each limit of a pay (the mini-job limit on the SV and the taxable pay, the zone's upper
// limit, the four ceilings and the compulsory-insurance limit on the SV pay and the pay the
// ceilings take) as the gross at which that pay reaches it, the pay's distance from the gross
// (benefits in kind, tax-free pay, an employer part added) taken as it stands.
Betragssuche::Stueckelung BruttoGrenzen(const Rechenkontext& k) {
  const Rechenstand& rs = k.rs;
  const LohnBasis& lohn = k.lohn;
  const int64_t brutto = int64_t{lohn.GeldEingabe.value()} * 100 + lohn.PfgEingabe.value();
  const int64_t svAbstand = CentVon(lohn.SVEntgelt.ToDouble()) - brutto;
  const int64_t laufAbstand = CentVon(rs.LaufEntgelt.ToDouble()) - brutto;
  const int64_t steuerAbstand = CentVon(rs.StPflMonatslohn.ToDouble()) - brutto;
  std::vector<int64_t> grenzen;
  for (const float grenze : {rs.GeringGrenze, rs.GleitzoneObergrenze, rs.BemGrenzeKV, rs.BemGrenzeRV, rs.BemGrenzeAV,
                             rs.BemGrenzePV, rs.KVPflichtgrenze}) {
    if (grenze <= 0) continue;
    for (const int64_t abstand : {svAbstand, laufAbstand}) grenzen.push_back(TabellenCent(grenze) - abstand);
  }
  if (rs.GeringGrenze > 0) grenzen.push_back(TabellenCent(rs.GeringGrenze) - steuerAbstand);
  return {grenzen, Rueckfall(k, false), Stufenbreite(k, false), MonatsSprung(k)};
}

// A search over the gross: rounds from the gross equal to the target, each computing the
// gross g and moving it by `weiter` (from g and the result), at most `grenze` + 1 of them;
// when they miss, the bracket. A gross beyond the scroll bar is computed at the bar's top:
// the search refuses only when even the top falls more than a cent short of the target, and
// otherwise goes on from there.
Suchausgang BruttoSuchen(Rechenkontext& k, const Variant& ziel, int16_t grenze,
                         const std::function<Variant()>& ergebnis,
                         const std::function<Variant(const Variant& g, const Variant& erreicht)>& weiter,
                         const Neuberechnungsfunktion& neuberechnung) {
  Betragssuche suche(
      AngezeigteCent(ziel), 0, kSchieberObergrenzeCent,
      [&](int64_t cent) {
        BruttoSetzen(k, cent, neuberechnung);
        return ergebnis();
      },
      [&k] { return BruttoGrenzen(k); }, [&k] { return Monatssteuern(k.lohn); }, [&k] { return Monatseinkommen(k); });
  Variant g = ziel;
  for (int16_t n = 0; n <= grenze; ++n) {
    const Suchpunkt& p = suche.Rechnen(SchieberCent(g));
    if (suche.Getroffen(p)) {
      suche.Einstellen(p.betrag);
      return {Suchende::Erreicht, suche.Schritte()};
    }
    if (IntWert(g) > kSchieberMaximum) {
      if (suche.ZuWenig(p)) return {Suchende::ZuHoch, suche.Schritte()};
      g = AlsBetrag(p.betrag);
    }
    g = weiter(g, p.wert);
  }
  // The rounds keep the texts: a round that meets the target is left as computed.
  OhneTafeltexte texte(k);
  return Klammern(suche, true, texte);
}

// ---------------------------------------------------------------- net search

// The net search proper: starts with the gross equal to the wanted net and adds the
// remaining net difference after every recomputation.
Suchausgang NettoSuchen(Rechenkontext& k, const Variant& ziel, const Neuberechnungsfunktion& neuberechnung) {
  const Sanduhrzeit sanduhr(k.fenster);
  k.rs.Geaendert = 1;
  return BruttoSuchen(
      k, ziel, kNettoGrenze, [&k] { return k.lohn.NettoAuszahlung; },
      [&ziel](const Variant& g, const Variant& netto) { return Apply(Op::Add, g, Apply(Op::Sub, ziel, netto)); },
      neuberechnung);
}

// The one-off panels show the change of the month's values in parentheses.
void MonatsdifferenzZeigen(LohnBasis& lohn, int index, const std::string& text) {
  lohn.Einmal(index).SetVisible(true);
  lohn.Einmal(index).SetCaption("(" + text + ")");
}

// ---------------------------------------------------------------- net one-off payment

// The exact mode of the one-off payment with the year so far taken from equal monthly pay: every
// value filled as the one-off tab's automatic fill gives it (up to each branch's ceiling) for
// the year the law's March clause puts the payment in, and the previous December's default
// rate. The recomputation decides again for every gross payment the search tries.
void JahreswerteAusMonatslohn(Rechenkontext& k) {
  Rechenstand& rs = k.rs;
  rs.EZModus = 1;
  rs.EinmalEntscheidung.alleFuellen = true;
  // The month's SV pay the fill is taken from, as the recomputation finds it first.
  SVEntgeltBestimmen(k);
  Einmalentscheidung(k);
  rs.KVSatzVorjahr = KVSatzDezemberVorgabe(rs);
}

// A small net one-off payment is paid as part of the month's pay: the net search aims at
// the net plus the payment, and the one-off panels show what changed. The gross payment stays a
// one-off payment for the employer's levies, which leave it out of U1 and U2 as every path
// leaves a one-off payment (the overview, the personnel costs' details): the month is computed
// once more in the net one-off mode, whose gross payment the panels show. (The search's own
// runs see no payment: a payment still shown makes the net search refuse.)
void AlsMonatslohn(Rechenkontext& k, double betrag, const Neuberechnungsfunktion& neuberechnung) {
  LohnBasis& lohn = k.lohn;
  const float brutto0 = Schieberbrutto(lohn);
  const Variant lst0 = lohn.LStMonat, soli0 = lohn.SoliMonat, kist0 = lohn.KiStMonat;
  const double kv0 = lohn.ANBeitragKV, rv0 = lohn.ANBeitragRV, av0 = lohn.ANBeitragAV, pv0 = lohn.ANBeitragPV;

  lohn.EinmalNettoZiel = betrag;
  mnuVorweg_Click(k, neuberechnung);

  const Rechenstand& rs = k.rs;
  MonatsdifferenzZeigen(lohn, 0, Fixed(rs, platform::Sub(Schieberbrutto(lohn), brutto0)));
  MonatsdifferenzZeigen(lohn, 1, Fixed(rs, Apply(Op::Sub, lohn.LStMonat, lst0)));
  MonatsdifferenzZeigen(lohn, 2, Fixed(rs, Apply(Op::Sub, lohn.SoliMonat, soli0)));
  MonatsdifferenzZeigen(lohn, 3, Fixed(rs, Apply(Op::Sub, lohn.KiStMonat, kist0)));
  MonatsdifferenzZeigen(lohn, 4, Fixed(rs, lohn.ANBeitragKV - kv0));
  MonatsdifferenzZeigen(lohn, 5, Fixed(rs, lohn.ANBeitragRV - rv0));
  MonatsdifferenzZeigen(lohn, 6, Fixed(rs, lohn.ANBeitragAV - av0));
  MonatsdifferenzZeigen(lohn, 7, Fixed(rs, lohn.ANBeitragPV - pv0));

  // (A search that refused leaves the month as it was.)
  if (Schieberbrutto(lohn) == brutto0) return;
  k.rs.EinmalNettoModus = -1;
  neuberechnung(k);
  k.rs.EinmalNettoModus = 0;
}

// The one-off payment's amounts: up to the largest amount of a year, as its box takes them.
constexpr auto kEinmalObergrenzeCent = static_cast<int64_t>(platform::kHoechsterJahresbetrag * 100);

// The net of the month without a one-off payment. A payment's net is the net with it less
// the net without it: the net shown may already hold a payment (typed, filled in the
// automatic mode or found by an earlier search) that the one searched for replaces.
Variant NettoOhneEinmalzahlung(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung) {
  k.rs.EZBetrag = Currency{};
  neuberechnung(k);
  return k.lohn.NettoAuszahlung;
}

// The limits of the month's law over a one-off payment, read from the state each
// recomputation leaves: the room under each ceiling, where the payment of `cent` filled it
// (the liable part the contributions were charged on, and the premium the payment pays free
// of contributions), and the payment that takes the month's SV pay to the mini-job limit and
// the zone's upper limit.
void EinmalGrenzenSammeln(const Rechenkontext& k, int64_t cent, std::vector<int64_t>& grenzen) {
  const Rechenstand& rs = k.rs;
  const int64_t frei = CentVon(DVFreiAusEinmalzahlung(rs).svfrei);
  for (const float pflichtig : {rs.EZSVPflKV, rs.EZSVPflRV, rs.EZSVPflAV}) {
    const int64_t raum = TabellenCent(pflichtig) + frei;
    if (raum > 0 && raum < cent - 1) grenzen.push_back(raum);
  }
  const int64_t monat = CentVon(k.lohn.SVEntgelt.ToDouble());
  for (const float grenze : {rs.GeringGrenze, rs.GleitzoneObergrenze}) {
    if (TabellenCent(grenze) > monat) grenzen.push_back(TabellenCent(grenze) - monat);
  }
  std::sort(grenzen.begin(), grenzen.end());
  grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
}

// The gross one-off payment whose net effect is the wanted amount: corrected by the
// remaining difference plus half a cent in its direction, so that the rounding to cents
// always moves it; when its rounds miss, the bracket.
Suchausgang EinmalSuchen(Rechenkontext& k, const Variant& ohneZahlung, double betrag, bool jahreswerteAusMonatslohn,
                         const Neuberechnungsfunktion& neuberechnung) {
  Rechenstand& rs = k.rs;
  rs.Geaendert = 1;
  std::vector<int64_t> grenzen;
  Betragssuche suche(
      AngezeigteCent(Variant(betrag)), 0, kEinmalObergrenzeCent,
      [&](int64_t cent) {
        rs.EZBetrag = Currency::FromRaw(cent * 100);
        if (jahreswerteAusMonatslohn) JahreswerteAusMonatslohn(k);
        neuberechnung(k);
        EinmalGrenzenSammeln(k, cent, grenzen);
        return Apply(Op::Sub, k.lohn.NettoAuszahlung, ohneZahlung);
      },
      [&] {
        return Betragssuche::Stueckelung{grenzen, Rueckfall(k, true), Stufenbreite(k, true)};
      },
      [&k] { return Einmalsteuern(k.lohn); }, [&k] { return Einmaleinkommen(k.lohn); });
  // The net one-off search recomputes the payment it leaves with every text at its end.
  OhneTafeltexte texte(k, false);
  double zahlung = platform::Int(betrag * 100) / 100;
  for (int16_t n = 0; n <= kEinmalGrenze; ++n) {
    const Suchpunkt& p = suche.Rechnen(CentVon(zahlung));
    if (suche.Getroffen(p)) {
      texte.Einstellen(suche, p.betrag);
      return {Suchende::Erreicht, suche.Schritte()};
    }
    Variant d = Apply(Op::Sub, p.wert, Variant(betrag));
    d = Apply(Op::Add, d, Variant(platform::Mul(Sgn(d), 0.005)));
    // The payment is a single: the correction starts from the amount it holds.
    zahlung = ZweiStellen(Apply(Op::Sub, Variant(static_cast<float>(zahlung)), d));
  }
  return Klammern(suche, false, texte);
}

// The gross whose personnel cost is the wanted amount: from the gross equal to that cost,
// relative steps down; a step that went too far is undone and the step halved; the last
// cents from above one at a time; when the rounds miss, the bracket.
Suchausgang PersonalkostenSuchen(Rechenkontext& k, const Variant& ziel, const Neuberechnungsfunktion& neuberechnung) {
  LohnBasis& lohn = k.lohn;
  const Sanduhrzeit sanduhr(k.fenster);
  lohn.PersSchritt = 0.02f;
  const auto weiter = [&](const Variant& g, const Variant& kosten) {
    const double u = Wert(Apply(Op::Sub, kosten, ziel));
    const float faktor = platform::Sub(int16_t{1}, lohn.PersSchritt);
    if (u > 0 && u < 0.02) return Apply(Op::Sub, g, Variant(0.01));
    if (u >= 0.02) return Apply(Op::Mul, g, Variant(faktor));
    lohn.PersSchritt = static_cast<float>(platform::Mul(lohn.PersSchritt, 0.5));
    return Apply(Op::Div, g, Variant(faktor));
  };
  return BruttoSuchen(
      k, ziel, kPersGrenze, [&k] { return k.rs.PersKosten; }, weiter, neuberechnung);
}

// Puts a search mode back to normal however the search ends, also when a recomputation
// throws: a mode left at -1 would make every later net search part of this one.
class NormalmodusZurueck {
 public:
  explicit NormalmodusZurueck(int16_t& modus) : modus_(modus) {}
  NormalmodusZurueck(const NormalmodusZurueck&) = delete;
  NormalmodusZurueck& operator=(const NormalmodusZurueck&) = delete;
  ~NormalmodusZurueck() { modus_ = 0; }

 private:
  int16_t& modus_;
};

}  // namespace

// ---------------------------------------------------------------- the four procedures

void mnuVorweg_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  const std::string titel = "Brutto für Wunschnetto";
  // The input is asked again after a gross above the scroll bar; when the target came with
  // the call it is asked without prompt and default.
  std::string prompt;
  std::string vorgabe;
  Variant ziel;
  bool nullPruefen = true;

  if (lohn.EuroNettoModus == -1) {
    ziel = lohn.EuroNettoZiel.ToNumber(rs.separators);
  } else if (lohn.Einmal(0).visible && rs.EinmalNettoModus != 0) {
    k.meldungen.MsgBox("Bitte zuerst Nettoeinmalzahlung auf Null setzen!", msg::kCritical, "Abbruch");
    return;
  } else if (rs.EinmalNettoModus != 0) {
    ziel = Apply(Op::Add, lohn.EinmalNettoZiel, lohn.NettoAuszahlung);
    nullPruefen = false;
  } else {
    const std::string einheit = Waehrungswort(rs);
    if (rs.EZBetrag > 0) {
      ErstNormaleHochrechnung(k);
      return;
    }
    prompt = std::string("Geben Sie bitte das Nettoeinkommen in ") + einheit + " ein, " + kCR +
             "zu dem Sie das Brutto-Einkommen berechnen möchten." + kCR + kCR +
             "Es gelten die momentanen Einstellungen!";
    vorgabe = Fixed(rs, lohn.NettoAuszahlung);
    const auto antwort = BetragErfragen(k, prompt, titel, vorgabe, platform::kHoechsterMonatsbetrag);
    if (!antwort || antwort->wert < 0) {
      rs.EinmalNettoModus = 0;
      return;
    }
    ziel = antwort->wert;
  }

  Suchausgang ende{Suchende::Erreicht};
  for (;;) {
    if (nullPruefen && Wert(ziel) == 0) {
      NullBrutto(k);
      return;
    }
    ende = NettoSuchen(k, ziel, neuberechnung);
    if (ende.wie != Suchende::ZuHoch) break;
    BruttoZuHochMelden(k);
    const auto antwort = BetragErfragen(k, prompt, titel, vorgabe, platform::kHoechsterMonatsbetrag);
    if (!antwort || antwort->wert < 0) break;
    ziel = antwort->wert;
    nullPruefen = true;
  }

  rs.EinmalNettoModus = 0;
  if (ende.wie == Suchende::Grenze) {
    SuchgrenzeMelden(k, ende.schritte, ziel, lohn.NettoAuszahlung, "Das zuletzt berechnete Brutto bleibt eingestellt.");
  }
}

void mnuneteur_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // The euro net is a net search like the net in marks, and refuses as that does.
  if (rs.EZBetrag > 0) {
    lohn.EuroNettoModus = 0;
    ErstNormaleHochrechnung(k);
    return;
  }
  const std::string prompt = std::string("Geben Sie bitte das Nettoeinkommen in Euro ein, ") + kCR +
                             "zu dem Sie das Brutto-Einkommen berechnen möchten." + kCR + kCR +
                             "Es gelten die momentanen Einstellungen!";
  // Without an exchange rate (never after start-up) the default is 0 instead of a division by 0.
  const std::string vorgabe = rs.EuroKurs != 0.0f
                                  ? Fixed(rs, Apply(Op::Div, lohn.NettoAuszahlung, Variant(rs.EuroKurs)))
                                  : Fixed(rs, int16_t{0});
  const auto antwort = BetragErfragen(k, prompt, "Brutto aus Euro-Netto", vorgabe, platform::kHoechsterMonatsbetrag);
  if (!antwort) {
    lohn.EuroNettoModus = 0;
    return;
  }
  lohn.EuroNettoZiel = antwort->text;
  if (antwort->wert >= 0) {
    const NormalmodusZurueck zurueck(lohn.EuroNettoModus);
    lohn.EuroNettoModus = -1;
    lohn.EuroNettoZiel = Fixed(rs, platform::Mul(antwort->wert, rs.EuroKurs));
    mnuVorweg_Click(k, neuberechnung);
  }
  lohn.EuroNettoModus = 0;
}

void mnu_einnett_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung) {
  Rechenstand& rs = k.rs;
  LohnBasis& lohn = k.lohn;
  // The month's net without a one-off payment, which a search measures the payment's net from.
  Variant ohneZahlung;
  // Every way out ends in the normal mode, so no later net search mistakes itself for part
  // of this one; a search has recomputed under the hourglass already.
  const auto ende = [&](Suchausgang wie, double betrag) {
    if (wie.wie == Suchende::Keine) neuberechnung(k);
    rs.EinmalNettoModus = 0;
    if (wie.wie == Suchende::Grenze) {
      SuchgrenzeMelden(k, wie.schritte, betrag, Apply(Op::Sub, lohn.NettoAuszahlung, ohneZahlung),
                       "Die zuletzt berechnete Einmalzahlung bleibt eingestellt.");
    }
  };

  const NormalmodusZurueck zurueck(rs.EinmalNettoModus);
  rs.EinmalNettoModus = -1;
  // Up to this net amount the payment is treated as part of the month's pay.
  const int16_t grenze = rs.JahrCode < JC(2002) ? 225 : rs.JahrCode <= JC(2005) ? 115 : 0;

  std::string prompt = grenze > 0 ? std::string("Geben Sie bitte die Nettoeinmalzahlung ein ") + kCR + "(bis " +
                                        Betragstext_ganz(rs, grenze) + " netto erfolgt Monatsberechnung!)"
                                  : std::string("Geben Sie bitte die Nettoeinmalzahlung ein!");
  prompt += std::string(kCR) + kCR + "Bitte die momentanen Einstellungen beachten!" + kLF +
            "Sind Einstellungen für genaue Berechnung korrekt?";
  const auto antwort =
      BetragErfragen(k, prompt, "Nettoeinmalzahlung", Fixed(rs, int16_t{0}), platform::kHoechsterJahresbetrag);
  if (!antwort) {
    ende({Suchende::Keine}, 0);
    return;
  }
  lohn.EinmalNettoEingabe = antwort->text;
  const double betrag = antwort->wert;

  if (betrag > 0 && betrag <= grenze) {
    AlsMonatslohn(k, betrag, neuberechnung);
    rs.EinmalNettoModus = 0;
    return;
  }

  rs.EinmalNettoModus = 0;
  const bool jahreswerteAusMonatslohn = rs.EZModus == 0;
  if (jahreswerteAusMonatslohn) JahreswerteAusMonatslohn(k);
  if (betrag < 0) {
    ende({Suchende::Keine}, betrag);
    return;
  }
  if (betrag == 0) {
    rs.EZBetrag = Currency{};
    rs.EZModus = 0;
    ende({Suchende::Keine}, betrag);
    return;
  }
  Suchausgang wie{Suchende::Erreicht};
  {
    // The search and the recomputations that begin and end it run under the hourglass.
    const Sanduhrzeit sanduhr(k.fenster);
    ohneZahlung = NettoOhneEinmalzahlung(k, neuberechnung);
    wie = EinmalSuchen(k, ohneZahlung, betrag, jahreswerteAusMonatslohn, neuberechnung);
    neuberechnung(k);
  }
  ende(wie, betrag);
}

void mnupers_Click(Rechenkontext& k, const Neuberechnungsfunktion& neuberechnung) {
  Rechenstand& rs = k.rs;
  const std::string prompt = std::string("Geben Sie bitte die Personalkosten ein, ") + kCR +
                             "zu denen Sie das Brutto-Einkommen berechnen möchten." + kCR + kCR +
                             "Es gelten die momentanen Einstellungen!";
  const std::string vorgabe = Fixed(rs, int16_t{0});

  for (;;) {
    const auto antwort =
        BetragErfragen(k, prompt, "Brutto aus Personalkosten", vorgabe, platform::kHoechsterMonatsbetrag);
    if (!antwort || antwort->wert < 0) return;
    if (antwort->wert == 0) {
      NullBrutto(k);
      return;
    }
    const Variant ziel = antwort->wert;
    const Suchausgang ende = PersonalkostenSuchen(k, ziel, neuberechnung);
    if (ende.wie == Suchende::Erreicht) return;
    if (ende.wie == Suchende::Grenze) {
      SuchgrenzeMelden(k, ende.schritte, ziel, rs.PersKosten, "Das zuletzt berechnete Brutto bleibt eingestellt.");
      return;
    }
    BruttoZuHochMelden(k);
  }
}

}  // namespace tarvex::core
