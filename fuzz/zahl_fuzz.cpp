// The strict number parser of every amount box and the locale reader: an amount it takes
// is also a prefix of one, is plain digits and reads back from its plain text.
#include <cstdint>
#include <string>

#include "fuzz/pruefen.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace pf = tarvex::platform;
using tarvex::fuzz::Pruefen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse > 4096) return 0;  // a box holds a line, not a file
  const std::string_view text = tarvex::fuzz::Eingabe(daten, groesse);
  for (const pf::Separators& trenner : {pf::GermanSeparators(), pf::Separators{".", ","}}) {
    for (const bool minus : {false, true}) {
      const auto betrag = pf::ParseStrictAmount(text, trenner, minus);
      if (!betrag) continue;
      Pruefen(pf::IsStrictAmountPrefix(text, trenner, minus), "an amount is no prefix of one");
      Pruefen(minus || !betrag->negative || betrag->IsZero(), "a sign where none may be typed");
      std::string klar = pf::ToPlainDotText(*betrag);
      if (trenner.decimal != ".") {
        const size_t punkt = klar.find('.');
        if (punkt != std::string::npos) klar.replace(punkt, 1, trenner.decimal);
      }
      const auto wieder = pf::ParseStrictAmount(klar, trenner, true);
      Pruefen(wieder && pf::ToPlainDotText(*wieder) == pf::ToPlainDotText(*betrag), "an amount reads back otherwise");
      (void)pf::ToDoubleIfInRange(*betrag);
      (void)pf::ToSingleIfInRange(*betrag);
    }
    if (const auto zahl = pf::ParseLocaleNumber(text, trenner)) {
      (void)pf::ToDoubleIfInRange(*zahl);
      (void)pf::ToSingleIfInRange(*zahl);
    }
  }
  return 0;
}
