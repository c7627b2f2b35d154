#include "hourly/stundentafel.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"
#include "storage/formate/satzposten.hpp"

namespace tarvex::hourly {

namespace {

constexpr std::string_view kWahr = "#TRUE#";
constexpr std::string_view kFalsch = "#FALSE#";

// Numbers stand in the file as the sequential reader and writer of the format take them,
// whatever the user's locale: "." as the decimal point, no grouping, an optional sign and
// exponent ("-.5", "1E3").
const platform::Separators kDateiZahl{".", ""};

bool IstLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// Where the item starting at `ab` ends: at the next comma or line end, or at the end.
size_t Trennerstelle(std::string_view text, size_t ab) {
  return std::min(text.find_first_of(",\r\n", ab), text.size());
}

// Past the separator at `i`: a comma, or a line end (CR LF, LF or a lone CR, one each).
size_t NachTrenner(std::string_view text, size_t i) {
  if (i >= text.size()) return i;
  if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
  return i + 1;
}

// The value of an unquoted number; nothing for any other text and for a number beyond the
// range of a double.
std::optional<double> Dateizahl(std::string_view text) {
  const std::optional<platform::DecimalDigits> ziffern = platform::ParseLocaleNumber(text, kDateiZahl);
  if (!ziffern) return std::nullopt;
  return platform::ToDoubleIfInRange(*ziffern);
}

// An item that stood without quotes, blanks around it dropped.
TafelPosten Ungequotet(std::string_view roh) {
  while (!roh.empty() && IstLeerzeichen(roh.front())) roh.remove_prefix(1);
  while (!roh.empty() && IstLeerzeichen(roh.back())) roh.remove_suffix(1);
  TafelPosten posten;
  if (roh.empty()) return posten;
  if (roh == kWahr || roh == kFalsch) {
    posten.art = TafelPosten::Art::Kasten;
    posten.kasten = roh == kWahr;
    return posten;
  }
  posten.text = std::string(roh);
  if (const std::optional<double> zahl = Dateizahl(roh)) {
    posten.art = TafelPosten::Art::Zahl;
    posten.zahl = *zahl;
  } else {
    posten.art = TafelPosten::Art::Text;
  }
  return posten;
}

// One item as the file holds it (UTF-8 here, the whole line encoded at the end).
std::string Postentext(const TafelPosten& posten) {
  switch (posten.art) {
    case TafelPosten::Art::Text:
      return storage::Textposten(posten.text);
    case TafelPosten::Art::Kasten:
      return std::string(posten.kasten ? kWahr : kFalsch);
    case TafelPosten::Art::Zahl:
      // A number read from a file goes back as it stood; one built in the program, from its
      // value. Either way it stays unquoted, so that it reads back as a number.
      if (Dateizahl(posten.text)) return posten.text;
      if (!std::isfinite(posten.zahl)) return {};
      return platform::PlainNumberText(platform::Variant(posten.zahl), kDateiZahl);
    case TafelPosten::Art::Leer:
      break;
  }
  return {};
}

}  // namespace

Stundentafel Stundentafel_lesen(std::string_view bytes) {
  Stundentafel tafel;
  const std::string inhalt = platform::DecodeFileText(bytes);
  const std::string_view text = inhalt;
  size_t i = 0;
  for (int nr = 0; nr < kTafelPosten && i < text.size(); ++nr) {
    while (i < text.size() && IstLeerzeichen(text[i])) ++i;
    TafelPosten& posten = tafel[static_cast<size_t>(nr)];
    if (i < text.size() && text[i] == '"') {
      // The text up to the next double quote, line breaks included; a quote never closed
      // takes the rest of the file. What follows the closing quote up to the separator is
      // passed over.
      const size_t ende = std::min(text.find('"', i + 1), text.size());
      posten.art = TafelPosten::Art::Text;
      posten.text = std::string(text.substr(i + 1, ende - i - 1));
      i = ende < text.size() ? Trennerstelle(text, ende + 1) : ende;
    } else {
      const size_t ende = Trennerstelle(text, i);
      posten = Ungequotet(text.substr(i, ende - i));
      i = ende;
    }
    i = NachTrenner(text, i);
  }
  return tafel;
}

std::string Stundentafel_schreiben(const Stundentafel& tafel) {
  std::string zeile;
  for (size_t nr = 0; nr < tafel.size(); ++nr) {
    if (nr > 0) zeile += ',';
    zeile += Postentext(tafel[nr]);
  }
  // CR LF, so that the files stay exchangeable with Windows systems.
  zeile += "\r\n";
  return platform::Windows1252FileBytes(zeile);
}

}  // namespace tarvex::hourly
