#include "comparisons/staffel/staffeltabelle.hpp"

#include <stdexcept>

#include "comparisons/staffel/stufenfrage.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using pf::Currency;

namespace {

// A cell that shows a caption of the computation as it stands.
Staffelzelle Tafelzelle(const core::Rechenstand& rs, const std::string& caption) {
  return {caption, Betrag_des_Geldtexts(rs, caption)};
}

}  // namespace

Currency Betrag_des_Geldtexts(const core::Rechenstand& rs, const std::string& text) {
  const auto zahl = core::OhneLetzteZeichen(text, 3);
  const auto ziffern = zahl ? pf::ParseLocaleNumber(*zahl, rs.separators) : std::nullopt;
  // A caption of the computation that shows no amount is a fault of whoever wrote it: a
  // silent 0 would print as a figure.
  if (!ziffern) throw std::runtime_error("Der Staffelwert „" + text + "“ ist kein Betrag.");
  return pf::ToCurrency(*ziffern);
}

Staffelzelle Geldzelle(const core::Rechenstand& rs, const pf::Variant& betrag) {
  const std::string text = core::Betragstext(rs, betrag);
  return {text, Betrag_des_Geldtexts(rs, text)};
}

void WerteReihe(Staffeltabelle& t, int spalte, const core::Rechenstand& rs, const core::LohnBasis& lohn) {
  if (spalte < 0 || spalte >= kStaffelspalten) return;
  Staffelspalte& z = t.StaffelText[static_cast<size_t>(spalte)];
  z[zeile::kBrutto] = Geldzelle(rs, t.StaffelBasisBrutto);
  z[zeile::kVWLZuschuss] = Geldzelle(rs, rs.VWLAGAnteil);
  const size_t k = static_cast<size_t>(spalte > 0 ? spalte - 1 : 0);
  if (spalte == 0) {
    z[zeile::kBAV] = z[zeile::kBAVZuschuss] = Geldzelle(rs, Currency{});
  } else {
    z[zeile::kBAV] = Geldzelle(rs, rs.StaffelWandlung[k]);
    // A dissolved employer VWL part is paid into the pension by the employer as well.
    const float vwl = static_cast<float>(rs.StaffelVWLAufloesen) * t.StaffelVWLAGMerk;
    z[zeile::kBAVZuschuss] = Geldzelle(rs, rs.StaffelZuschuss[k] + Currency::FromSingle(vwl));
  }
  const pf::Panel* tafeln[8] = {&lohn.Steuern,  &lohn.SoliBei, &lohn.KirchSteuer,   &lohn.PauschAnz,
                                &lohn.KrankBei, &lohn.RentBei, &lohn.ArbeitslosBei, &lohn.PflegeBei};
  for (int r = 0; r < 8; ++r) z[static_cast<size_t>(zeile::kLohnsteuer + r)] = Tafelzelle(rs, tafeln[r]->caption());
  z[zeile::kVWL] = Geldzelle(rs, rs.VWLBetrag);

  const Currency netto = Betrag_des_Geldtexts(rs, lohn.NettoE.caption());
  if (spalte == 0) {
    t.StaffelBasisNetto = netto;
    z[zeile::kNetto] = Tafelzelle(rs, lohn.NettoE.caption());
  } else {
    // The stage's payout: the net of the stage's taxes and contributions less the own share.
    const Currency n = netto - (rs.StaffelWandlung[k] - rs.StaffelZuschuss[k]);
    z[zeile::kNetto] = Geldzelle(rs, n);
    const Currency d = n - t.StaffelBasisNetto;
    z[zeile::kAufwand] = Geldzelle(rs, -d);
    z[zeile::kErsparnis] = Geldzelle(rs, rs.StaffelWandlung[k] + d);
  }
  auto& werte = t.StaffelWerte[static_cast<size_t>(spalte)];
  werte = {Currency::FromSingle(rs.AGAnteilKV), Currency::FromSingle(rs.AGAnteilRV),
           Currency::FromSingle(rs.AGAnteilAV), Currency::FromSingle(rs.AGAnteilPV)};
  t.StaffelAGPausch[static_cast<size_t>(spalte)] = Currency::FromSingle(rs.AGPauschalsteuer);
  t.Personalkosten[static_cast<size_t>(spalte)] = Betrag_des_Geldtexts(rs, lohn.NettoP.caption());
}

void Arbeitgebersicht_fuellen(Staffeltabelle& t, const core::Rechenstand& rs) {
  const bool zeitwertkonto = rs.StaffelArt == kZeitwertkonto;
  if (zeitwertkonto) {
    for (int s = 1; s < kStaffelspalten; ++s) t.StaffelWerte[static_cast<size_t>(s)] = t.StaffelWerte[0];
  }
  std::array<Currency, kStaffelspalten> kosten{};
  for (size_t c = 0; c < kStaffelspalten; ++c) {
    Staffelspalte& z = t.StaffelAGText[c];
    for (int r = zeile::kLohnsteuer; r <= zeile::kKirche; ++r) z[static_cast<size_t>(r)] = Geldzelle(rs, Currency{});
    z[zeile::kPauschal] = Geldzelle(rs, t.StaffelAGPausch[c]);
    for (size_t i = 0; i < 4; ++i) z[zeile::kKV + i] = Geldzelle(rs, t.StaffelWerte[c][i]);
    // The personnel costs as the computation shows them, plus the stage's subsidy; on a
    // working-time account the stage's contributions and levies are those of column 0.
    if (c == 0) {
      kosten[c] = t.Personalkosten[0];
    } else if (zeitwertkonto) {
      kosten[c] = t.Personalkosten[0] + rs.StaffelZuschuss[c - 1] + (t.StaffelAGPausch[c] - t.StaffelAGPausch[0]);
    } else {
      kosten[c] = t.Personalkosten[c] + rs.StaffelZuschuss[c - 1];
    }
    z[zeile::kNetto] = Geldzelle(rs, kosten[c]);
    z[zeile::kAufwand] = Geldzelle(rs, c == 0 ? kosten[0] : kosten[c] - kosten[0]);
  }
}

}  // namespace tarvex::comparisons
