/*
 * Converts the other year's one-off values between an Einmalfelder and a text of four numbers
 * joined by semicolons, and tests whether a flag code calls for that text. Reader and writer rely
 * on the same separators and field order, so both must change together.
 */
#include "core/tarif/einmalangaben.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::core {

namespace {

constexpr double kTageImJahr = 360;
constexpr int kBeitragswerte = 0b11110;  // health, unemployment, pension, days in the tab's order

const platform::Separators kInvariant{".", ""};

}  // namespace

// After the shift by 5 the mask 0b11110 meets code bits 6 to 9: code 64 gives 2 and counts, code
// 32 gives 1 and does not.
bool EinmalangabenMitAnderemJahr(int16_t kennung) { return ((kennung >> kEinmalAndereAb) & kBeitragswerte) != 0; }

std::optional<Einmalfelder> AndereJahreswerteLesen(std::string_view text) {
  std::array<double, 4> w{};
  for (size_t i = 0; i < w.size(); ++i) {
    const bool letzter = i + 1 == w.size();
    const size_t ende = letzter ? text.size() : text.find(';');
    if (ende == std::string_view::npos) return std::nullopt;
    const double hoechst = letzter ? kTageImJahr : platform::kHoechsterJahresbetrag;
    const auto zahl = platform::StrictAmountUpTo(text.substr(0, ende), kInvariant, false, hoechst);
    if (!zahl || (letzter && *zahl != std::floor(*zahl))) return std::nullopt;
    w[i] = *zahl;
    // The last field ends where the text ends, so ende + 1 would overrun it without the min.
    text.remove_prefix(std::min(text.size(), ende + 1));
  }
  return Einmalfelder{0, static_cast<float>(w[0]), static_cast<float>(w[1]), static_cast<float>(w[2]),
                      static_cast<int16_t>(w[3])};
}

std::string AndereJahreswerteText(const Einmalfelder& werte) {
  const auto text = [](const Variant& v) { return platform::PlainNumberText(v, kInvariant); };
  return text(Variant(werte.kv)) + ";" + text(Variant(werte.av)) + ";" + text(Variant(werte.rv)) + ";" +
         text(Variant(werte.tage));
}

}  // namespace tarvex::core
