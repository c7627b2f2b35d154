#include <optional>

#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"
#include "tables/couples/paar.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kRuecktaste = 8;
// The largest amount a box takes; a larger one counts as no number.
constexpr double kHoechstbetrag = 9999999.99;
// The capital-forming payment the employer could add at most before 1999, in DM a month.
constexpr double kVWLGrenze = 78;

// The amount of a box's text by the strict parser, or nothing for text that holds none or
// too large a number.
std::optional<pf::DecimalDigits> Betrag(const std::string& text, const pf::Separators& trenner) {
  const auto ziffern = pf::ParseStrictAmount(text, trenner, false);
  if (!ziffern) return std::nullopt;
  const auto wert = pf::ToDoubleIfInRange(*ziffern);
  if (!wert || *wert > kHoechstbetrag) return std::nullopt;
  return ziffern;
}

pf::DecimalDigits BetragOderNull(const std::string& text, const pf::Separators& trenner) {
  return Betrag(text, trenner).value_or(pf::DecimalDigits{});
}

}  // namespace

bool paar::Betrag_abgelehnt(pf::TextBox& feld, bool leerZuNull) {
  const std::string text = feld.text();
  // An emptied box, or one given only blanks (a paste), reads "0" at once.
  if (leerZuNull && text.find_first_not_of(" \t") == std::string::npos) {
    feld.SetText("0");
    return true;
  }
  // What typing may still make an amount is taken; a number too large is none.
  const bool zuGross = pf::ParseStrictAmount(text, rs.separators, false) && !Betrag(text, rs.separators);
  if (pf::IsStrictAmountPrefix(text, rs.separators, false) && !zuGross) {
    angenommen_[&feld] = text;
    return false;
  }
  dienste_.messages.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, "Eingabe korrigieren!");
  feld.SetText(angenommen_[&feld]);
  feld.SelectAll();
  return true;
}

double paar::Kindergeld() const {
  const auto wert = Betrag(Kigeld.text(), rs.separators);
  return wert ? pf::ToDouble(*wert) : 0.0;
}

void paar::Betrag_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == '.') {
    // The user's decimal sign, whatever the keyboard's point key gives.
    const std::string& dezimal = rs.separators.decimal;
    if (dezimal.size() == 1) KeyAscii = static_cast<unsigned char>(dezimal[0]);
    return;
  }
  const bool ziffer = KeyAscii >= '0' && KeyAscii <= '9';
  if (!ziffer && KeyAscii != kRuecktaste && KeyAscii != ',') KeyAscii = 0;
}

// ---- Amounts -------------------------------------------------------------------------------

void paar::Einkommen_neu(pf::TextBox& brutto, float vwl, pf::TextBox& zusatz, Jahreseinkommen& einkommen, bool profil) {
  einkommen = Jahreseinkommen_berechnen(rs, BetragOderNull(brutto.text(), rs.separators), vwl,
                                        BetragOderNull(zusatz.text(), rs.separators), profil);
}

void paar::Frau_LostFocus() {
  Einkommen_neu(Frau, VWLFrau, FrauZUS, EinkommenFrau, false);
  Steuerklassen_vergleichen();
}

void paar::Mann_LostFocus() {
  // The husband is the profile's employee: his age relief is the profile's.
  Einkommen_neu(Mann, VWLMann, MannZUS, EinkommenMann, true);
  Steuerklassen_vergleichen();
}

void paar::Frau_Change() {
  if (!Betrag_abgelehnt(Frau, true)) Frau_LostFocus();
}
void paar::Mann_Change() {
  if (!Betrag_abgelehnt(Mann, true)) Mann_LostFocus();
}
void paar::FrauZUS_Change() {
  if (!Betrag_abgelehnt(FrauZUS, true)) Frau_LostFocus();
}
void paar::MannZUS_Change() {
  if (!Betrag_abgelehnt(MannZUS, true)) Mann_LostFocus();
}
void paar::FrauVWL_Change() {
  if (!Betrag_abgelehnt(FrauVWL, true)) FrauVWL_LostFocus();
}
void paar::MannVWL_Change() {
  if (!Betrag_abgelehnt(MannVWL, true)) MannVWL_LostFocus();
}
void paar::FrauVWL_LostFocus() { VWL_pruefen(FrauVWL, VWLFrau, &paar::Frau_LostFocus); }
void paar::MannVWL_LostFocus() { VWL_pruefen(MannVWL, VWLMann, &paar::Mann_LostFocus); }

void paar::VWL_pruefen(pf::TextBox& feld, float& vwl, void (paar::*einkommen)()) {
  const double wert = pf::ToDouble(BetragOderNull(feld.text(), rs.separators));
  if (wert <= kVWLGrenze || rs.JahrCode >= core::JC(1999)) {
    // Held as shown with two decimals.
    vwl = static_cast<float>(pf::RundenPerFormat(wert, 2));
    (this->*einkommen)();
    return;
  }
  dienste_.messages.MsgBox("Höchster Wert für vermögenswirksame Leistungen ist 78 DM pro Monat!", pf::msg::kExclamation,
                           "Falsche Eingabe");
  feld.SetText("78");
  feld.SetFocus();
  feld.SelectAll();
}

void paar::Kigeld_Change() {
  if (Betrag_abgelehnt(Kigeld, false)) return;
  // The Kindergeld is taken off the taxes: a minus before it, none before a zero.
  const std::string zeile = core::Abzugstext(core::Betragstext(rs, pf::Variant(Kindergeld())));
  for (int k = 12; k <= 14; ++k) St(k).SetCaption(zeile);
  Steuerklassen_vergleichen();
}

// ---- Options -------------------------------------------------------------------------------

void paar::Kind_Click(int16_t Index) {
  KfbFrau = KfbMann = static_cast<float>(Index * 0.5);
  KindM(Index).SetValue(true);
  // The Kindergeld follows the wife's allowances, half allowances rounded up to children.
  const pf::Variant kindergeld = core::Kindergeldrechnen(rs, KfbFrau, -1, rs.JahrCode);
  Kigeld.SetText(pf::PlainNumberText(kindergeld, rs.separators));
  Steuerklassen_vergleichen();
}

void paar::KindM_Click(int16_t Index) {
  KfbMann = static_cast<float>(Index * 0.5);
  Steuerklassen_vergleichen();
}

void paar::Check3D1_Click() {
  SonderFrau = Check3D1.value() == 1 ? 1 : 0;
  Frau_LostFocus();
}

void paar::Check3D2_Click() {
  SonderMann = Check3D2.value() == 1 ? 1 : 0;
  // The box names the table his figures take: the special one for a working old-age pensioner
  // whatever it was given (its click then recomputes).
  const int16_t inKraft = TabelleDesMannes(SonderMann);
  if (inKraft != SonderMann) {
    Check3D2.SetValue(inKraft);
    return;
  }
  Mann_LostFocus();
}

int16_t paar::TabelleDesMannes(int16_t gewaehlt) const {
  return core::AltersfreiheitBestimmen(rs, gewaehlt).vorsorgetabelle == 1 ? 1 : 0;
}

void paar::Check3D3_Click(int16_t Index) {
  const int16_t pflichtig = Check3D3(Index).value() == 1 ? 1 : 0;
  (Index == 0 ? KirchFrau : KirchMann) = pflichtig;
  Steuerklassen_vergleichen();
}

void paar::KirchRech_Click() {
  // Hidden boxes keep their values, so ticking again brings the former choice back.
  KirchEin = KirchRech.value() == 1 ? 1 : 0;
  const bool sichtbar = KirchEin == 1;
  KirchZeig.SetVisible(sichtbar);
  Check3D3(0).SetVisible(sichtbar);
  Check3D3(1).SetVisible(sichtbar);
  Option3D1(0).SetVisible(sichtbar);
  Option3D1(1).SetVisible(sichtbar);
  Steuerklassen_vergleichen();
}

void paar::Option3D1_Click(int16_t Index) {
  if (!Option3D1(Index).value()) return;
  KirchProzent = Index == 0 ? 8 : 9;
  Steuerklassen_vergleichen();
}

void paar::SoliMit_Click() {
  SoliEin = SoliMit.value() == 1 ? 1 : 0;
  Steuerklassen_vergleichen();
}

void paar::TAB_Z_Click() {
  ZTabAus = TAB_Z.value() == 1 ? 0 : 1;
  Steuerklassen_vergleichen();
}

}  // namespace tarvex::tables
