#include "tables/overview/abgabenuebersicht.hpp"

#include <initializer_list>

#include "core/rechnung/umlagen.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::tables {

namespace {

using platform::Op;

// Sums and differences keep the result type of their operands: singles stay single, a sum
// with a number-typed value takes that value's type, one with the working-time account's
// double is double.
Variant Plus(std::initializer_list<Variant> werte) {
  Variant summe;
  bool erster = true;
  for (const Variant& w : werte) {
    summe = erster ? w : platform::Apply(Op::Add, summe, w);
    erster = false;
  }
  return summe;
}
Variant Minus(const Variant& a, const Variant& b) { return platform::Apply(Op::Sub, a, b); }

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
  w.SVEntgeltMonat = lohn.SVEntgelt;
  w.GeringGrenze = rs.GeringGrenze;
  return w;
}

Abgabenuebersicht Abgabenuebersicht_fuellen(const Abgabenwerte& w, const core::Rechenstand& rs) {
  std::array<Zeile, kANZeilen> an;
  an[0] = {Minus(w.LStGesamt, w.EinmalLSt), w.EinmalLSt, w.LStGesamt};
  an[1] = {Minus(w.SoliGesamt, w.EinmalSoli), w.EinmalSoli, w.SoliGesamt};
  an[2] = {Minus(w.KiStGesamt, w.EinmalKiSt), w.EinmalKiSt, w.KiStGesamt};
  an[9] = {w.PauschalsteuerANMonat, w.PauschalsteuerANEinmal, w.PauschalsteuerAN};
  an[3] = {Plus({an[0].monat, an[1].monat, an[2].monat, an[9].monat}),
           Plus({w.EinmalLSt, w.EinmalSoli, w.EinmalKiSt, w.PauschalsteuerANEinmal}),
           Plus({w.LStGesamt, w.SoliGesamt, w.KiStGesamt, w.PauschalsteuerAN})};
  an[4] = {Minus(w.ANBeitragKV, w.EinmalANKV), w.EinmalANKV, w.ANBeitragKV};
  an[5] = {Minus(w.ANBeitragRV, w.EinmalANRV), w.EinmalANRV, w.ANBeitragRV};
  an[6] = {Minus(w.ANBeitragAV, w.EinmalANAV), w.EinmalANAV, w.ANBeitragAV};
  an[7] = {Minus(w.ANBeitragPV, w.EinmalANPV), w.EinmalANPV, w.ANBeitragPV};
  const Variant anPlusSV = Plus({w.EinmalANKV, w.EinmalANRV, w.EinmalANAV, w.EinmalANPV});
  an[8] = {Minus(Minus(Minus(Minus(w.ANBeitragSV, w.EinmalANKV), w.EinmalANRV), w.EinmalANAV), w.EinmalANPV), anPlusSV,
           w.ANBeitragSV};
  an[10] = {Minus(w.KammerBeitragMonat, w.KammerEinmal), w.KammerEinmal, w.KammerBeitragMonat};

  std::array<Zeile, kAGZeilen> ag;
  ag[5] = {Plus({w.AGPauschalsteuer, w.LAZArbeitgeberSV}), w.EinmalPauschalsteuerAG,
           Plus({w.AGPauschalsteuer, w.LAZArbeitgeberSV, w.EinmalPauschalsteuerAG})};
  ag[0] = {Minus(w.AGAnteilKV, w.EinmalAGKV), w.EinmalAGKV, w.AGAnteilKV};
  ag[1] = {Minus(w.AGAnteilRV, w.EinmalAGRV), w.EinmalAGRV, w.AGAnteilRV};
  ag[2] = {Minus(w.AGAnteilAV, w.EinmalAGAV), w.EinmalAGAV, w.AGAnteilAV};
  ag[3] = {Minus(w.AGAnteilPV, w.EinmalAGPV), w.EinmalAGPV, w.AGAnteilPV};
  ag[4] = {Plus({ag[0].monat, ag[1].monat, ag[2].monat, ag[3].monat}),
           Plus({w.EinmalAGKV, w.EinmalAGRV, w.EinmalAGAV, w.EinmalAGPV}), w.AGBeitragSV};
  ag[6] = {w.UmlageU1, w.EinmalU1, Plus({w.UmlageU1, w.EinmalU1})};
  ag[7] = {w.UmlageU2, w.EinmalU2, Plus({w.UmlageU2, w.EinmalU2})};
  ag[8] = {w.UmlageBG, w.EinmalBG, Plus({w.UmlageBG, w.EinmalBG})};
  ag[9] = {w.UmlageInsoU, w.EinmalInsoU, Plus({w.UmlageInsoU, w.EinmalInsoU})};

  // A mini-job (pay at or below the limit) counts the employer's contributions and flat tax
  // with their one-off shares in the month.
  const bool ueberGrenze = core::arbeitgeber::Ueber(w.SVEntgeltMonat, w.GeringGrenze);
  const Variant allm = ueberGrenze
                           ? Plus({ag[4].monat, ag[5].monat, ag[6].monat, ag[7].monat, ag[8].monat, ag[9].monat})
                           : Plus({w.AGBeitragSV, w.AGPauschalsteuer, w.EinmalPauschalsteuerAG, w.LAZArbeitgeberSV,
                                   w.UmlageU1, w.UmlageU2, w.UmlageBG, w.UmlageInsoU});
  const Variant allj = Plus({ag[4].plus, ag[5].plus, ag[6].plus, ag[7].plus, ag[8].plus, ag[9].plus});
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

  u.Gigant[0] = Gruen(rs, Plus({w.AGAnteilKV, w.ANBeitragKV}));
  u.Gigant[1] = Gruen(rs, Plus({w.AGAnteilRV, w.ANBeitragRV}));
  u.Gigant[2] = Gruen(rs, Plus({w.AGAnteilAV, w.ANBeitragAV}));
  u.Gigant[3] = Gruen(rs, Plus({w.AGAnteilPV, w.ANBeitragPV}));
  u.Gigant[4] = Gruen(rs, Plus({w.ANBeitragSV, w.AGBeitragSV}));

  u.AbgabenANMonat = AlsSingle(Plus({an[3].monat, an[8].monat}));
  u.AbgabenANPlus = AlsSingle(Plus({an[3].plus, an[8].plus}));
  u.SVANPlus = AlsSingle(an[8].plus);

  // The employee's one-off contributions moved to the employer.
  auto& t = u.AbgabenTauschtexte;
  t[0] = Geld(rs, Plus({w.EinmalAGKV, w.EinmalANKV}));
  t[1] = Geld(rs, Plus({w.EinmalAGRV, w.EinmalANRV}));
  t[2] = Geld(rs, Plus({w.EinmalAGAV, w.EinmalANAV}));
  t[3] = Geld(rs, Plus({w.EinmalAGPV, w.EinmalANPV}));
  t[4] = Geld(rs, Plus({ag[4].plus, an[8].plus}));
  t[5] = Geld(rs, Plus({w.AGAnteilKV, w.EinmalANKV}));
  t[6] = Geld(rs, Plus({w.AGAnteilRV, w.EinmalANRV}));
  t[7] = Geld(rs, Plus({w.AGAnteilAV, w.EinmalANAV}));
  t[8] = Geld(rs, Plus({w.AGAnteilPV, w.EinmalANPV}));
  t[9] = Geld(rs, Plus({w.AGBeitragSV, an[8].plus}));
  t[10] = Geld(rs, Plus({allj, an[8].plus}));
  t[11] = Geld(rs, Plus({alls, an[8].plus}));
  for (size_t i = 0; i < 5; ++i) t[12 + i] = Geld(rs, an[4 + i].monat);
  return u;
}

}  // namespace tarvex::tables
