/*
 * Reads the texts of the staffel boxes as numbers, works out a stage's own share and subsidy, and
 * writes the results back as text. Two readers stand side by side: the strict Staffelbetrag
 * decides what a box may keep and supplies the proposal's uncapped total, while Boxwert feeds the
 * arithmetic and turns unreadable text into 0. The functions keep no state, so the caller hands
 * the cap from VierProzentDeckel to EigenanteilRechnen and Zuschussvorschlag.
 */
#include "comparisons/staffel/stufenregeln.hpp"

#include <optional>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using core::Jahrestabellen;
using pf::Currency;

namespace {

// A stage's conversion and subsidy are amounts of a month: beyond the monthly limit (also
// beyond the Currency range) a text is no staffel amount.
std::optional<Currency> Staffelbetrag(const std::string& text, const pf::Separators& trenner) {
  const auto ziffern = pf::ParseStrictAmount(text, trenner, true);
  // The size is tested on the parsed digits before ToCurrency, so an oversized number gives
  // nullopt instead of reaching the conversion.
  if (!ziffern || pf::Exceeds(*ziffern, pf::kHoechsterMonatsbetrag)) return std::nullopt;
  return pf::ToCurrency(*ziffern);
}

std::string Zahltext(double wert, const pf::Separators& trenner) {
  return pf::PlainNumberText(pf::Variant(wert), trenner);
}

}  // namespace

bool IstStaffelbetrag(const std::string& text, const pf::Separators& trenner) {
  return Staffelbetrag(text, trenner).has_value();
}

namespace {

// A character at a time, as the box's change handler cuts a pasted text back.
template <typename Gueltig>
std::string Zurueckschneiden(const std::string& text, Gueltig gueltig) {
  std::string t = text;
  // A pass removes at least one byte, so the loop ends, with the longest prefix that gueltig
  // accepts: "12a3" gives "12", not "123".
  while (!t.empty() && !gueltig(t)) {
    // "5€" is the bytes 35 E2 82 AC: ende walks from AC over 82 to E2, and the erase leaves "5"
    // rather than a broken character.
    size_t ende = t.size() - 1;
    while (ende > 0 && (static_cast<unsigned char>(t[ende]) & 0xC0) == 0x80) --ende;  // a whole UTF-8 character
    t.erase(ende);
  }
  return t.empty() ? "0" : t;
}

}  // namespace

std::string Eingabe_bereinigen(const std::string& text, const pf::Separators& trenner, bool minus) {
  return Zurueckschneiden(text, [&](const std::string& t) {
    return (minus || t.find('-') == std::string::npos) && IstStaffelbetrag(t, trenner);
  });
}

std::string Prozent_bereinigen(const std::string& text, const pf::Separators& trenner) {
  return Eingabe_bereinigen(text, trenner, false);
}

bool StaffeltasteErlaubt(int16_t keyAscii) {
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == ',' || keyAscii == '.';
}

double Boxwert(const std::string& text, const pf::Separators& trenner) {
  const auto ziffern = pf::ParseLocaleNumber(text, trenner);
  if (!ziffern) return 0;
  return pf::ToDoubleIfInRange(*ziffern).value_or(0);
}

double VierProzentDeckel(const core::Rechenstand& rs) { return core::VierProzentGrenze(rs); }

Stufenanteil EigenanteilRechnen(const std::string& gesamt, const std::string& vwlAnteil, int16_t aufloesen,
                                const std::string& zuschuss, double deckel, const pf::Separators& trenner) {
  const double w = Boxwert(gesamt, trenner);
  const double v = Boxwert(vwlAnteil, trenner);
  const double z = Boxwert(zuschuss, trenner);
  Stufenanteil a;
  a.eigenanteil = Zahltext(w - v * aufloesen - z, trenner);
  // Read back from the text just written, so the percentage rests on the own share as displayed.
  // Total 200, VWL part 40 with aufloesen 1 and subsidy 24 give 136.
  const double eigen = Boxwert(a.eigenanteil, trenner);
  if (!(eigen > 0)) return a;
  // The subsidy counts against the contribution-free part of the own share: at most the cap.
  const double basis = deckel >= eigen ? eigen : deckel;
  // With that 136 below the cap the result is 24 * 100 / 136, rounded to 17.65. An own share of
  // 400 with cap 300 and subsidy 45 gives 45 * 100 / 300 = 15, in bold.
  a.prozent = Zahltext(pf::KaufmRunden(z * 100 / basis, 2), trenner) + "%";
  a.fett = eigen > deckel && z != 0;
  return a;
}

std::string Zuschussvorschlag(double prozent, const std::string& gesamt, const std::string& vwlAnteil,
                              int16_t aufloesen, double deckel, const pf::Separators& trenner) {
  const double faktor = prozent / 100 + 1;
  const double grenze = faktor * deckel;
  const double w = Boxwert(gesamt, trenner);
  // At 15 percent and a cap of 300 the limit is 1.15 * 300 = 345: a total of 500 counts as 345,
  // one of 230 in full. Below the limit, a text the strict reader refuses counts as 0.
  const Currency basis =
      grenze >= w ? Staffelbetrag(gesamt, trenner).value_or(Currency{}) : Currency::FromDouble(grenze);
  const Currency vwl = Currency::FromDouble(Boxwert(vwlAnteil, trenner) * aufloesen);
  // The percentage refers to the own share, not the total: 15 * 230 / 115 = 30, which is 15
  // percent of the remaining 200. A dissolved VWL part above the basis makes the result negative.
  const double zuschuss = pf::KaufmRunden(pf::Mul(prozent, basis - vwl) / (faktor * 100), 2);
  return Zahltext(zuschuss, trenner);
}

std::string Entgelthinweis(const core::Rechenstand& rs) {
  const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
  const float rv = rs.tabellen.JahrBBGRV[static_cast<size_t>(Jahrestabellen::Index(jahr, rs.LandNeu, 0))];
  const float kv = rs.tabellen.JahrBBGKV[static_cast<size_t>(Jahrestabellen::Index(jahr, 1, 0))];
  // The pension ceiling is tested first because pay above it normally exceeds the health ceiling
  // too and would otherwise get the second text. Pay exactly at a ceiling counts as having reached
  // it.
  if (rs.LaufEntgelt >= Currency::FromSingle(rv)) {
    return "Maßgebliches Entgelt liegt oberhalb der Beitragsbemessungsgrenze der Rentenversicherung!";
  }
  if (rs.LaufEntgelt >= Currency::FromSingle(kv)) {
    return "Maßgebliches Entgelt liegt zwischen den Beitragsbemessungsgrenzen von Krankenversicherung und "
           "Rentenversicherung!";
  }
  return "Maßgebliches Entgelt liegt unterhalb der Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!";
}

}  // namespace tarvex::comparisons
