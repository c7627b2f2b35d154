#include "tables/overview/abgabenuebersicht.hpp"

#include <cmath>
#include <initializer_list>

#include "core/rechnung/umlagen.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/money_sum.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::tables {

namespace {

using platform::Op;

// Sums and differences keep the result type of their operands: singles stay single, a sum
// with a number-typed value takes that value's type, one with the working-time account's
// double is double. A single sum too large to show its cents (a very large payment's taxes)
// is added exactly instead.
Variant Plus(std::initializer_list<Variant> werte) {
  Variant summe;
  bool erster = true;
  for (const Variant& w : werte) {
    summe = erster ? w : platform::MoneyAdd(summe, w);
    erster = false;
  }
  return summe;
}
Variant Minus(const Variant& a, const Variant& b) { return platform::MoneySub(a, b); }

// The amount a money text of `wert` shows: rounded to cents as the format rounds the value's
// own type.
Currency Angezeigt(const Variant& wert) {
  switch (wert.kind()) {
    case Variant::Kind::Single:
      return Currency::FromDouble(platform::RundenPerFormat(wert.AsSingle(), 2));
    case Variant::Kind::Currency:
      return Currency::FromDouble(platform::RundenPerFormat(wert.AsCurrency(), 2));
    case Variant::Kind::Empty:
    case Variant::Kind::Text:
      return Currency{};
    default:
      return Currency::FromDouble(platform::RundenPerFormat(wert.ToDouble(), 2));
  }
}

Abgabenzelle Geld(const core::Rechenstand& rs, const Variant& wert) {
  return {core::Betragstext(rs, wert), Angezeigt(wert)};
}

Abgabenzelle Gruen(const core::Rechenstand& rs, const Variant& wert) {
  return {platform::FormatNumber(wert, "Fixed", rs.separators), Angezeigt(wert)};
}

float AlsSingle(const Variant& wert) { return core::arbeitgeber::AlsSingle(wert); }

// A total kept for the printout: a single as before, the exact amount where it is more than a
// single shows.
Variant Geldbetrag(const Variant& wert) {
  return wert.kind() == Variant::Kind::Currency && std::fabs(wert.ToDouble()) >= platform::kSingleOhneCent
             ? wert
             : Variant(AlsSingle(wert));
}

// One row: month, plus and sum values.
struct Zeile {
  Variant monat, plus, summe;
};

}  // namespace

Abgabenwerte Abgabenwerte_aus(const core::Rechenstand& rs, const core::LohnBasisWerte& lohn) {
  const auto zahl = [&rs](const Variant& v) { return core::arbeitgeber::AlsZahl(v, rs.separators); };
  Abgabenwerte w;
  w.LStGesamt = zahl(lohn.LStMonat);
  w.SoliGesamt = zahl(lohn.SoliMonat);
  w.KiStGesamt = zahl(lohn.KiStMonat);
  w.PauschalsteuerAN = lohn.PauschalsteuerAN;
  w.PauschalsteuerANMonat = lohn.ANPauschMonat;
  w.PauschalsteuerANEinmal = lohn.ANPauschEinmal;
  w.EinmalLSt = lohn.UebANEinmalSteuer;
  w.EinmalSoli = lohn.UebANEinmalSoli;
  w.EinmalKiSt = lohn.UebANEinmalKiSt;
  w.ANBeitragKV = lohn.ANAnteilKV;
  w.ANBeitragRV = lohn.ANAnteilRV;
  w.ANBeitragAV = lohn.ANAnteilAV;
  w.ANBeitragPV = lohn.ANAnteilPV;
  w.ANBeitragSV = lohn.ANSVSumme;
  w.EinmalANKV = lohn.UebANEinmalKV;
  w.EinmalANKVZusatz = lohn.UebANEinmalKVZusatz;
  w.EinmalANRV = lohn.UebANEinmalRV;
  w.EinmalANAV = lohn.UebANEinmalAV;
  w.EinmalANPV = lohn.UebANEinmalPV;
  w.KammerBeitragMonat = rs.KammerBeitragMonat;
  w.KammerEinmal = lohn.KammerEinmal;
  w.AGAnteilKV = rs.AGAnteilKV;
  w.AGAnteilRV = rs.AGAnteilRV;
  w.AGAnteilAV = rs.AGAnteilAV;
  w.AGAnteilPV = rs.AGAnteilPV;
  w.AGBeitragSV = lohn.AGSVSumme;
  w.EinmalAGKV = lohn.AGEinmalKV;
  w.EinmalAGRV = lohn.UebAGEinmalRV;
  w.EinmalAGAV = lohn.UebAGEinmalAV;
  w.EinmalAGPV = lohn.AGEinmalPV;
  w.AGPauschalsteuer = rs.AGPauschalsteuer;
  w.EinmalPauschalsteuerAG = lohn.AGPauschEinmal;
  w.LAZArbeitgeberSV = rs.LAZArbeitgeberSV;
  w.UmlageU1 = zahl(lohn.U1Monat);
  w.UmlageU2 = zahl(lohn.U2Monat);
  w.UmlageBG = zahl(lohn.BGMonat);
  w.UmlageInsoU = zahl(lohn.U3Monat);
  w.EinmalU1 = zahl(lohn.U1Einmal);
  w.EinmalU2 = zahl(lohn.U2Einmal);
  w.EinmalBG = zahl(lohn.BGEinmal);
  w.EinmalInsoU = zahl(lohn.U3Einmal);
  return w;
}

namespace {

using ANZeilen = std::array<Zeile, kANZeilen>;
using AGZeilen = std::array<Zeile, kAGZeilen>;

// The employee rows: each tax and contribution less its one-off share in the month, the
// one-off share in the plus column.
ANZeilen Arbeitnehmerzeilen(const Abgabenwerte& w) {
  using Z = ANZeile;
  ANZeilen an;
  an[Z::kLohnsteuer] = {Minus(w.LStGesamt, w.EinmalLSt), w.EinmalLSt, w.LStGesamt};
  an[Z::kSoli] = {Minus(w.SoliGesamt, w.EinmalSoli), w.EinmalSoli, w.SoliGesamt};
  an[Z::kKirchensteuer] = {Minus(w.KiStGesamt, w.EinmalKiSt), w.EinmalKiSt, w.KiStGesamt};
  an[Z::kPauschalsteuer] = {w.PauschalsteuerANMonat, w.PauschalsteuerANEinmal, w.PauschalsteuerAN};
  an[Z::kSteuersumme] = {
      Plus({an[Z::kLohnsteuer].monat, an[Z::kSoli].monat, an[Z::kKirchensteuer].monat, an[Z::kPauschalsteuer].monat}),
      Plus({w.EinmalLSt, w.EinmalSoli, w.EinmalKiSt, w.PauschalsteuerANEinmal}),
      Plus({w.LStGesamt, w.SoliGesamt, w.KiStGesamt, w.PauschalsteuerAN})};
  an[Z::kKV] = {Minus(w.ANBeitragKV, w.EinmalANKV), w.EinmalANKV, w.ANBeitragKV};
  an[Z::kRV] = {Minus(w.ANBeitragRV, w.EinmalANRV), w.EinmalANRV, w.ANBeitragRV};
  an[Z::kAV] = {Minus(w.ANBeitragAV, w.EinmalANAV), w.EinmalANAV, w.ANBeitragAV};
  an[Z::kPV] = {Minus(w.ANBeitragPV, w.EinmalANPV), w.EinmalANPV, w.ANBeitragPV};
  const Variant anPlusSV = Plus({w.EinmalANKV, w.EinmalANRV, w.EinmalANAV, w.EinmalANPV});
  an[Z::kSVAN] = {Minus(Minus(Minus(Minus(w.ANBeitragSV, w.EinmalANKV), w.EinmalANRV), w.EinmalANAV), w.EinmalANPV),
                  anPlusSV, w.ANBeitragSV};
  an[Z::kKammerbeitrag] = {Minus(w.KammerBeitragMonat, w.KammerEinmal), w.KammerEinmal, w.KammerBeitragMonat};
  return an;
}

// The employer rows: the flat taxes with the working-time account's contributions, the
// shares less their one-off part, the levies with theirs beside them.
AGZeilen Arbeitgeberzeilen(const Abgabenwerte& w) {
  using Z = AGZeile;
  AGZeilen ag;
  ag[Z::kPauschalsteuer] = {Plus({w.AGPauschalsteuer, w.LAZArbeitgeberSV}), w.EinmalPauschalsteuerAG,
                            Plus({w.AGPauschalsteuer, w.LAZArbeitgeberSV, w.EinmalPauschalsteuerAG})};
  ag[Z::kKV] = {Minus(w.AGAnteilKV, w.EinmalAGKV), w.EinmalAGKV, w.AGAnteilKV};
  ag[Z::kRV] = {Minus(w.AGAnteilRV, w.EinmalAGRV), w.EinmalAGRV, w.AGAnteilRV};
  ag[Z::kAV] = {Minus(w.AGAnteilAV, w.EinmalAGAV), w.EinmalAGAV, w.AGAnteilAV};
  ag[Z::kPV] = {Minus(w.AGAnteilPV, w.EinmalAGPV), w.EinmalAGPV, w.AGAnteilPV};
  ag[Z::kSVAG] = {Plus({ag[Z::kKV].monat, ag[Z::kRV].monat, ag[Z::kAV].monat, ag[Z::kPV].monat}),
                  Plus({w.EinmalAGKV, w.EinmalAGRV, w.EinmalAGAV, w.EinmalAGPV}), w.AGBeitragSV};
  ag[Z::kU1] = {w.UmlageU1, w.EinmalU1, Plus({w.UmlageU1, w.EinmalU1})};
  ag[Z::kU2] = {w.UmlageU2, w.EinmalU2, Plus({w.UmlageU2, w.EinmalU2})};
  ag[Z::kBG] = {w.UmlageBG, w.EinmalBG, Plus({w.UmlageBG, w.EinmalBG})};
  ag[Z::kInsoU] = {w.UmlageInsoU, w.EinmalInsoU, Plus({w.UmlageInsoU, w.EinmalInsoU})};
  return ag;
}

// The employer's rows from SV-AG down, added up per column.
Variant Arbeitgeberspalte(const AGZeilen& ag, Variant Zeile::*spalte) {
  using Z = AGZeile;
  return Plus({ag[Z::kSVAG].*spalte, ag[Z::kPauschalsteuer].*spalte, ag[Z::kU1].*spalte, ag[Z::kU2].*spalte,
               ag[Z::kBG].*spalte, ag[Z::kInsoU].*spalte});
}

// The green totals: each branch's and the whole contributions of both sides.
void Gesamtbeitraege(const Abgabenwerte& w, const core::Rechenstand& rs, Abgabenuebersicht& u) {
  using G = Gesamtbeitrag;
  u.Gigant[G::kKV] = Gruen(rs, Plus({w.AGAnteilKV, w.ANBeitragKV}));
  u.Gigant[G::kRV] = Gruen(rs, Plus({w.AGAnteilRV, w.ANBeitragRV}));
  u.Gigant[G::kAV] = Gruen(rs, Plus({w.AGAnteilAV, w.ANBeitragAV}));
  u.Gigant[G::kPV] = Gruen(rs, Plus({w.AGAnteilPV, w.ANBeitragPV}));
  u.Gigant[G::kSV] = Gruen(rs, Plus({w.ANBeitragSV, w.AGBeitragSV}));
}

// The employee's one-off contributions moved to the employer: the employer's plus and sum
// cells with them, its totals with them, and the employee's sum cells without them.
void Tauschtexte(const Abgabenwerte& w, const core::Rechenstand& rs, const ANZeilen& an, const AGZeilen& ag,
                 const Variant& allj, const Variant& alls, Abgabenuebersicht& u) {
  using T = Tauschtext;
  using Z = AGZeile;
  const Variant& anPlusSV = an[ANZeile::kSVAN].plus;
  auto& t = u.AbgabenTauschtexte;
  t[T::kAGPlus + Z::kKV] = Geld(rs, Plus({w.EinmalAGKV, w.EinmalANKV}));
  t[T::kAGPlus + Z::kRV] = Geld(rs, Plus({w.EinmalAGRV, w.EinmalANRV}));
  t[T::kAGPlus + Z::kAV] = Geld(rs, Plus({w.EinmalAGAV, w.EinmalANAV}));
  t[T::kAGPlus + Z::kPV] = Geld(rs, Plus({w.EinmalAGPV, w.EinmalANPV}));
  t[T::kAGPlus + Z::kSVAG] = Geld(rs, Plus({ag[Z::kSVAG].plus, anPlusSV}));
  t[T::kAGSumme + Z::kKV] = Geld(rs, Plus({w.AGAnteilKV, w.EinmalANKV}));
  t[T::kAGSumme + Z::kRV] = Geld(rs, Plus({w.AGAnteilRV, w.EinmalANRV}));
  t[T::kAGSumme + Z::kAV] = Geld(rs, Plus({w.AGAnteilAV, w.EinmalANAV}));
  t[T::kAGSumme + Z::kPV] = Geld(rs, Plus({w.AGAnteilPV, w.EinmalANPV}));
  t[T::kAGSumme + Z::kSVAG] = Geld(rs, Plus({w.AGBeitragSV, anPlusSV}));
  t[T::kAlleJahr] = Geld(rs, Plus({allj, anPlusSV}));
  t[T::kAlleSumme] = Geld(rs, Plus({alls, anPlusSV}));
  for (size_t i = ANZeile::kKV; i <= ANZeile::kSVAN; ++i) t[T::kANSumme + i - ANZeile::kKV] = Geld(rs, an[i].monat);
}

}  // namespace

Abgabenuebersicht Abgabenuebersicht_fuellen(const Abgabenwerte& w, const core::Rechenstand& rs) {
  const ANZeilen an = Arbeitnehmerzeilen(w);
  const AGZeilen ag = Arbeitgeberzeilen(w);

  // Each column of the total adds up the rows above it, a mini-job's too: its one-off
  // payment is mini-job pay whose shares stand in the plus column, so month and plus make
  // the sum.
  const Variant allm = Arbeitgeberspalte(ag, &Zeile::monat);
  const Variant allj = Arbeitgeberspalte(ag, &Zeile::plus);
  const Variant alls =
      Plus({w.AGBeitragSV, w.AGPauschalsteuer, w.LAZArbeitgeberSV, w.EinmalPauschalsteuerAG, w.UmlageU1, w.UmlageU2,
            w.UmlageBG, w.UmlageInsoU, w.EinmalU1, w.EinmalU2, w.EinmalBG, w.EinmalInsoU});

  Abgabenuebersicht u;
  for (size_t i = 0; i < an.size(); ++i) {
    u.MAN[i] = Geld(rs, an[i].monat);
    u.JAN[i] = Geld(rs, an[i].plus);
    u.SAN[i] = Geld(rs, an[i].summe);
  }
  for (size_t i = 0; i < ag.size(); ++i) {
    u.MAG[i] = Geld(rs, ag[i].monat);
    u.JAG[i] = Geld(rs, ag[i].plus);
    u.SAG[i] = Geld(rs, ag[i].summe);
  }
  u.ALLM = Geld(rs, allm);
  u.ALLJ = Geld(rs, allj);
  u.ALLS = Geld(rs, alls);
  Gesamtbeitraege(w, rs, u);

  using Z = ANZeile;
  u.AbgabenANMonat = Geldbetrag(Plus({an[Z::kSteuersumme].monat, an[Z::kSVAN].monat}));
  u.AbgabenANPlus = Geldbetrag(Plus({an[Z::kSteuersumme].plus, an[Z::kSVAN].plus}));
  u.SVANPlus = Geldbetrag(an[Z::kSVAN].plus);
  u.KVZusatzPlus = Angezeigt(Variant(w.EinmalANKVZusatz));
  Tauschtexte(w, rs, an, ag, allj, alls, u);
  return u;
}

}  // namespace tarvex::tables
