#include "comparisons/arrays/variantenspalten.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/rechnung/sv_beitraege.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons {

namespace {

size_t Platz(int16_t platz, size_t anzahl) {
  if (platz < 0 || static_cast<size_t>(platz) >= anzahl) {
    throw std::out_of_range("Vergleichsspalte " + std::to_string(platz) + " gibt es nicht.");
  }
  return static_cast<size_t>(platz);
}

// The eight deduction panels in the order of their arrays.
template <typename Ziel>
void AbzuegeSammeln(Ziel&& ablegen, const core::Rechenstand& rs, const core::LohnBasis& l) {
  ablegen(0, Spaltenwert_lesen(rs, l.Steuern.caption()));
  ablegen(1, Spaltenwert_lesen(rs, l.SoliBei.caption()));
  ablegen(2, Spaltenwert_lesen(rs, l.KirchSteuer.caption()));
  ablegen(3, Spaltenwert_lesen(rs, l.PauschAnz.caption()));
  ablegen(4, Spaltenwert_lesen(rs, l.KrankBei.caption()));
  ablegen(5, Spaltenwert_lesen(rs, l.RentBei.caption()));
  ablegen(6, Spaltenwert_lesen(rs, l.ArbeitslosBei.caption()));
  ablegen(7, Spaltenwert_lesen(rs, l.PflegeBei.caption()));
}

// The levies of the personnel costs: U1, U2, the insolvency levy U3 and the accident
// insurance, of the month and of a one-off payment.
Currency Umlagen(const core::LohnBasis& l) {
  Currency summe{};
  for (const platform::Variant* u :
       {&l.U1Monat, &l.U2Monat, &l.U3Monat, &l.BGMonat, &l.U1Einmal, &l.U2Einmal, &l.U3Einmal, &l.BGEinmal}) {
    summe += Currency::FromDouble(u->ToDouble());
  }
  return summe;
}

}  // namespace

void Variantenspalten::AbzuegeAblegen(size_t i, const core::Rechenstand& rs, const core::LohnBasis& lohn) {
  Texte* abzuege[] = {&VglSteuern,  &VglSoliBei, &VglKirchSteuer,   &VglPauschAnz,
                      &VglKrankBei, &VglRentBei, &VglArbeitslosBei, &VglPflegeBei};
  AbzuegeSammeln([&](size_t n, Spaltenwert w) { (*abzuege[n])[i] = std::move(w); }, rs, lohn);
}

void Variantenspalten::Datensammlung3(int16_t slot, const core::Rechenstand& rs, const core::LohnBasis& lohn) {
  const size_t i = Platz(slot, kPlaetze);
  AbzuegeAblegen(i, rs, lohn);
  VglNettoE[i] = Spaltenwert_lesen(rs, lohn.NettoE.caption());
  VglNettoP[i] = Spaltenwert_lesen(rs, lohn.NettoP.caption());

  // Differences of the shown amounts: exact in currency, as the texts' difference.
  const Currency minderung = VglNettoE[kVorherPlatz].Betrag() - VglNettoE[i].Betrag();
  VglEffektiv[i] = Spaltenwert_von(rs, platform::Variant(minderung));
  // The entered amount keeps its full precision (a double); the reduction enters as shown.
  const platform::Variant betrag = rs.VergleichBetrag.ToNumber(rs.separators);
  const double mehr = std::abs(betrag.ToDouble()) - VglEffektiv[i].Betrag().ToDouble();
  VglNettoMehr[i] = Spaltenwert_von(rs, platform::Variant(mehr));

  // On a working-time account the employer also pays its contributions and the levies U1 and
  // U2 on the amount paid in (LAZArbeitgeberSV): each belongs to its branch or to the levies,
  // so that the slot's rows make up its personnel costs.
  core::Arbeitszeitkontoanteile laz;
  if (rs.LAZArbeitgeberSV != 0) laz = core::Arbeitszeitkontoanteile_berechnen(rs, lohn.SVEntgelt);
  const auto mit = [](float anteil, double konto) {
    return Currency::FromSingle(anteil) + Currency::FromDouble(konto);
  };
  VglAGKV[i] = mit(rs.AGAnteilKV, laz.kv);
  VglAGRV[i] = mit(rs.AGAnteilRV, laz.rv);
  VglAGAV[i] = mit(rs.AGAnteilAV, laz.av);
  VglAGPV[i] = mit(rs.AGAnteilPV, laz.pv);
  VglAGPausch[i] = Currency::FromSingle(rs.AGPauschalsteuer);
  VglUmlagen[i] = Umlagen(lohn) + Currency::FromDouble(laz.u1) + Currency::FromDouble(laz.u2);
}

void Variantenspalten::Datensammlung2(int16_t index, const core::Rechenstand& rs, const core::LohnBasis& lohn) {
  const size_t i = Platz(index, kJahresplaetze);
  AbzuegeAblegen(i, rs, lohn);
  VglBrutto[i] = Spaltenwert_lesen(rs, lohn.BruttoEinkommen.caption());
  VglNettoE[i] = Spaltenwert_lesen(rs, lohn.NettoE.caption());
  VglNettoP[i] = Spaltenwert_lesen(rs, lohn.NettoP.caption());
}

void Variantenspalten::VorherFesthalten(const core::Rechenstand& rs, const core::LohnBasis& lohn) {
  Spaltenwert* vorher[] = {&VorherSteuern,  &VorherSoliBei, &VorherKirchSteuer,   &VorherPauschAnz,
                           &VorherKrankBei, &VorherRentBei, &VorherArbeitslosBei, &VorherPflegeBei};
  AbzuegeSammeln([&](size_t n, Spaltenwert w) { *vorher[n] = std::move(w); }, rs, lohn);
  VorherNettoE = Spaltenwert_lesen(rs, lohn.NettoE.caption());
  VorherAGKV = Currency::FromSingle(rs.AGAnteilKV);
  VorherAGRV = Currency::FromSingle(rs.AGAnteilRV);
  VorherAGAV = Currency::FromSingle(rs.AGAnteilAV);
  VorherAGPV = Currency::FromSingle(rs.AGAnteilPV);
  VorherAGPausch = Currency::FromSingle(rs.AGPauschalsteuer);
  VorherUmlagen = Umlagen(lohn);
  VglNettoE[kVorherPlatz] = VorherNettoE;
  VglNettoP[kVorherPlatz] = Spaltenwert_lesen(rs, lohn.NettoP.caption());
}

}  // namespace tarvex::comparisons
