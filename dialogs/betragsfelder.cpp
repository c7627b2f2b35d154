#include "dialogs/betragsfelder.hpp"

#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::dialogs {

namespace {
constexpr int16_t kRuecktaste = 8;
}

void Ziffernfilter(int16_t& KeyAscii, bool minus) {
  const bool ziffer = KeyAscii >= '0' && KeyAscii <= '9';
  if (ziffer || KeyAscii == kRuecktaste || KeyAscii == ',' || KeyAscii == '.' || (minus && KeyAscii == '-')) return;
  KeyAscii = 0;
}

bool LeerZuNull(platform::TextBox& feld) {
  if (!feld.text().empty()) return false;
  feld.SetText("0");
  return true;
}

bool Bereinigen(platform::TextBox& feld, const platform::Separators& trenner, bool minus) {
  if (LeerZuNull(feld)) return true;
  if (platform::IsStrictAmountPrefix(feld.text(), trenner, minus)) return false;
  std::string text = feld.text();
  // Drop the last character, whole when it is a multi-byte one.
  size_t ende = text.size() - 1;
  while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
  text.erase(ende);
  feld.selStart = static_cast<int>(text.size());
  feld.SetText(text);
  feld.selStart = static_cast<int>(feld.text().size());
  return true;
}

void Zurueckweisen(platform::TextBox& feld, const std::string& inKraft, platform::MessageService& meldungen) {
  meldungen.MsgBox(platform::kKeineGueltigeZahl, platform::msg::kExclamation, "Eingabe korrigieren!");
  feld.SetText(inKraft.empty() ? "0" : inKraft);
  feld.SelectAll();
}

bool Ablehnen(platform::TextBox& feld, std::string& angenommen, const platform::Separators& trenner,
              platform::MessageService& meldungen, bool minus) {
  if (LeerZuNull(feld)) return true;
  if (platform::IsStrictAmountPrefix(feld.text(), trenner, minus)) {
    angenommen = feld.text();
    return false;
  }
  Zurueckweisen(feld, angenommen, meldungen);
  return true;
}

bool GrenzeAblehnen(platform::TextBox& feld, const std::string& inKraft, double hoechstens,
                    const platform::Separators& trenner, platform::MessageService& meldungen, bool minus) {
  if (!platform::IsStrictAmountBeyond(feld.text(), trenner, minus, hoechstens)) return false;
  // A box filled from the state shows the value in force: nothing was typed, nothing to refuse.
  const auto wert = Zahl(feld.text(), trenner, minus);
  if (wert && wert == Zahl(inKraft, trenner, minus)) return false;
  Zurueckweisen(feld, inKraft, meldungen);
  return true;
}

std::optional<double> Zahl(const std::string& text, const platform::Separators& trenner, bool minus) {
  const auto ziffern = platform::ParseStrictAmount(text, trenner, minus);
  if (!ziffern) return std::nullopt;
  return platform::ToDouble(*ziffern);
}

std::string Zahltext(float wert, const platform::Separators& trenner) {
  return platform::ExactNumberText(platform::Variant(wert), trenner);
}

std::string Zahltext(double wert, const platform::Separators& trenner) {
  return platform::ExactNumberText(platform::Variant(wert), trenner);
}

std::string Zahltext(platform::Currency wert, const platform::Separators& trenner) {
  return platform::ExactNumberText(platform::Variant(wert), trenner);
}

}  // namespace tarvex::dialogs
