// The table window's values: the period defaults, the start and step boxes with their input
// rules, the official-step alignment, the end value and paging.

#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "tables/wagetax/tabschau.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;
using core::JC;
using pf::ExactDecimal;

namespace {

// The largest amount a box takes: 9.999.999,99.
const ExactDecimal kHoechstbetrag = ExactDecimal::Parse("9999999.99");

// Int(a / b) for exact values, b > 0.
int64_t GanzQuotient(const ExactDecimal& a, const ExactDecimal& b) {
  // Scales both values by the same power of ten until they are whole, so the division is exact:
  // 10.50 / 0.25 becomes 1050 / 25 = 42.
  const int stellen = std::max(a.scale(), b.scale());
  ExactDecimal faktor = ExactDecimal::FromInt(1);
  for (int i = 0; i < stellen; ++i) faktor = faktor * ExactDecimal::FromInt(10);
  const int64_t x = (a * faktor).ToInt64(), y = (b * faktor).ToInt64();
  const int64_t q = x / y;
  // Integer division cuts towards zero, but Int rounds down: -7 / 2 gives -3 with remainder -1, so
  // the result is -4.
  return (x % y != 0 && x < 0) ? q - 1 : q;
}

}  // namespace

std::string TabSchau::Text00(const ExactDecimal& wert) const {
  return pf::FormatNumber(pf::Variant(wert.ToDouble()), "0.00", trenner_);
}

// An empty box counts as 0, while text that is no amount or exceeds kHoechstbetrag gives nullopt;
// callers must test for a value before using it.
std::optional<ExactDecimal> TabSchau::Zahl(const pf::TextBox& feld) const {
  std::string text = feld.text();
  // A box still being typed ("1,") reads as the number before its decimal sign.
  if (!text.empty() && text.size() >= trenner_.decimal.size() &&
      text.compare(text.size() - trenner_.decimal.size(), trenner_.decimal.size(), trenner_.decimal) == 0) {
    text.resize(text.size() - trenner_.decimal.size());
  }
  if (text.empty()) return ExactDecimal::FromInt(0);
  const auto ziffern = pf::ParseStrictAmount(text, trenner_, false);
  if (!ziffern) return std::nullopt;
  const ExactDecimal wert = ExactDecimal::Parse(pf::ToPlainDotText(*ziffern));
  if (wert > kHoechstbetrag) return std::nullopt;
  return wert;
}

// Sets the members alone; the boxes keep their text until the caller writes the defaults into
// them.
void TabSchau::Periodenvorgaben_setzen(tables::Zeitraum zeitraum) {
  Periode = zeitraum;
  const Periodenvorgabe vorgabe = Periodenvorgaben(zeitraum, rs_.JahrCode);
  StartStandard = vorgabe.StartStandard;
  SprungStandard = vorgabe.SprungStandard;
}

void TabSchau::Endwert_setzen() {
  const auto start = Zahl(StartWert), sprung = Zahl(Sprung);
  if (!start || !sprung) return;
  // The end lies Zeilenzahl - 2 steps above the start, the same distance Befehl5_Click goes back.
  EndWert.SetText(Text00(*start + *sprung * ExactDecimal::FromInt(Zeilenzahl - 2)));
}

// Shows the message itself, so a caller just returns on false. A step above 0 also keeps
// GanzQuotient from dividing by zero.
bool TabSchau::SprungGueltig() {
  const auto sprung = Zahl(Sprung);
  if (sprung && *sprung > ExactDecimal::FromInt(0)) return true;
  dienste_.messages.MsgBox("Die Schrittweite muss größer als 0 sein.", pf::msg::kOkOnly | pf::msg::kExclamation,
                           "Lohnsteuertabelle");
  return false;
}

void TabSchau::Startwert_angleichen() {
  const auto start = Zahl(StartWert), sprung = Zahl(Sprung);
  if (!start || !SprungGueltig()) return;
  // The step has a value here, since SprungGueltig has read the same box and found a number.
  const ExactDecimal& p = *sprung;
  ExactDecimal s;
  if (rs_.JahrCode <= JC(2000)) {
    // Up to 2000 the steps count from StartStandard: with a default of 1002, a step of 5 and a
    // start of 1010, Int(8 / 5) = 1 gives 1007.
    s = ExactDecimal::FromInt(GanzQuotient(*start - StartStandard, p)) * p + StartStandard;
  } else {
    // From 2001 they count from 0: start 1010 and step 36 give 28 * 36 = 1008, or 1008.01 in 2002
    // without the official steps.
    s = ExactDecimal::FromInt(GanzQuotient(*start, p)) * p;
    // Without the official steps the rows of 2001 to 2003 read X.01 rather than "up to" X.99.
    if (Check3D1.value() == 0 && rs_.JahrCode >= JC(2001) && rs_.JahrCode <= JC(2003)) {
      s = s + ExactDecimal::Parse("0.01");
    }
  }
  StartWert.SetText(Text00(s < StartStandard ? StartStandard : s));
}

void TabSchau::Zahlentaste(int16_t& KeyAscii) {
  // A typed point is the user's decimal sign (else 2500.50 would read as 250050).
  if (KeyAscii == '.' && trenner_.decimal.size() == 1) KeyAscii = static_cast<unsigned char>(trenner_.decimal[0]);
  const bool durch =
      (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8 || KeyAscii == ',' || KeyAscii == '.' || KeyAscii == 13;
  // Setting the key to 0 drops it. 8 (backspace) and 13 (Enter) pass, and the KeyPress handlers
  // rely on seeing 13.
  if (!durch) KeyAscii = 0;
}

void TabSchau::Zahlenfeld_pruefen(pf::TextBox& feld, std::string& gueltig) {
  const std::string& text = feld.text();
  if (text.empty() || text == "." || text == ",") {
    feld.SetText("0");
    return;
  }
  const bool zahl = pf::IsStrictAmountPrefix(text, trenner_, false) && Zahl(feld).has_value();
  if (!zahl) {
    // The last character goes, as for a typed key the box does not take; what is then still
    // no number is refused whole and the box gets back its last number.
    std::string kuerzer = text.substr(0, text.size() - 1);
    while (!kuerzer.empty() && (static_cast<unsigned char>(kuerzer.back()) & 0xC0) == 0x80) kuerzer.pop_back();
    // For a UTF-8 character the steps above remove the continuation bytes and this one the lead
    // byte: "12ä" becomes "12".
    if (!kuerzer.empty() && (static_cast<unsigned char>(kuerzer.back()) & 0xC0) == 0xC0) kuerzer.pop_back();
    // Zahl reads a box, so the shortened text is tried in a temporary one before feld is touched.
    pf::TextBox probe("probe");
    probe.SetText(kuerzer);
    const bool kuerzerGut = pf::IsStrictAmountPrefix(kuerzer, trenner_, false) && Zahl(probe).has_value();
    feld.SetText(kuerzerGut ? kuerzer : gueltig);
    feld.selStart = static_cast<int>(feld.text().size());
    feld.selLength = 0;
    return;
  }
  gueltig = text;
  Endwert_setzen();
}

void TabSchau::StartWert_Change() { Zahlenfeld_pruefen(StartWert, startGueltig_); }
void TabSchau::Sprung_Change() { Zahlenfeld_pruefen(Sprung, sprungGueltig_); }

void TabSchau::StartWert_KeyPress(int16_t& KeyAscii) {
  Zahlentaste(KeyAscii);
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  if (!SprungGueltig()) return;
  // From 2001 Enter aligns the start in either case, up to 2000 only with the official steps on.
  if (rs_.JahrCode >= JC(2001) || Check3D1.value() == 1) Startwert_angleichen();
  Befehl1_Click();
}

void TabSchau::Sprung_KeyPress(int16_t& KeyAscii) {
  Zahlentaste(KeyAscii);
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  if (!SprungGueltig()) return;
  if (Check3D1.value() == 1) Startwert_angleichen();
  Befehl1_Click();
}

void TabSchau::StartWert_LostFocus() {
  if (Check3D1.value() == 1) Startwert_angleichen();
}

void TabSchau::StartWert_GotFocus() { StartWert.SelectAll(); }
void TabSchau::Sprung_GotFocus() { Sprung.SelectAll(); }

void TabSchau::Befehl4_Click() {
  if (!SprungGueltig()) return;
  // The next page begins with the value on which this one ends.
  StartWert.SetText(EndWert.text());
  Befehl1_Click();
}

void TabSchau::Befehl5_Click() {
  const auto start = Zahl(StartWert), sprung = Zahl(Sprung);
  if (!start || !SprungGueltig()) return;
  const ExactDecimal s = *start - *sprung * ExactDecimal::FromInt(Zeilenzahl - 2);
  // Paging back to 0 or below stops at the default start with the official steps, else at 0: a
  // start of 100 and a distance of 400 would give -300.
  if (s <= ExactDecimal::FromInt(0)) {
    StartWert.SetText(Check3D1.value() == 1 ? Text00(StartStandard) : "0");
  } else {
    StartWert.SetText(Text00(s));
  }
  Endwert_setzen();
  Befehl1_Click();
}

}  // namespace tarvex::tables
