#include "storage/formate/ato.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "platform/ini/text_encoding.hpp"
#include "storage/formate/satzposten.hpp"

namespace tarvex::storage {

namespace {

constexpr size_t kItems = 11;

// One item of a record as it stood in the line: a view into it, no copy per item.
struct Item {
  enum class Art { Leer, Text, Zahl, Wahr, Falsch } art = Art::Leer;
  std::string_view wert;  // the text without its quotes, or the number as written
};

using Items = std::array<Item, kItems>;

const char* Haken(bool gesetzt) { return gesetzt ? "-1" : "0"; }

// A plain number as the record format writes it: an optional sign, digits, at most one
// decimal point.
bool IstZahl(std::string_view s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  bool ziffern = false, punkt = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ziffern = true;
    } else if (s[i] == '.' && !punkt) {
      punkt = true;
    } else {
      return false;
    }
  }
  return ziffern;
}

std::string_view Getrimmt(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The eleven items of a line, missing ones empty; nothing when it is no record of the
// format. Items after the eleventh are checked but not kept.
std::optional<Items> Zerlegen(std::string_view zeile) {
  Items items;
  size_t anzahl = 0;
  size_t i = 0;
  for (;;) {
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    Item item;
    if (i < zeile.size() && zeile[i] == '"') {
      const size_t ende = zeile.find('"', i + 1);
      if (ende == std::string_view::npos) return std::nullopt;
      item.art = Item::Art::Text;
      item.wert = zeile.substr(i + 1, ende - i - 1);
      i = ende + 1;
      while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    } else {
      const size_t ende = std::min(zeile.find(',', i), zeile.size());
      const std::string_view roh = Getrimmt(zeile.substr(i, ende - i));
      i = ende;
      if (roh == "#TRUE#") {
        item.art = Item::Art::Wahr;
      } else if (roh == "#FALSE#") {
        item.art = Item::Art::Falsch;
      } else if (IstZahl(roh)) {
        item.art = Item::Art::Zahl;
        item.wert = roh;
      } else if (!roh.empty()) {
        return std::nullopt;
      }
    }
    if (anzahl < kItems) items[anzahl] = item;
    ++anzahl;
    if (i >= zeile.size()) break;
    if (zeile[i] != ',') return std::nullopt;  // text after a closing quote
    ++i;
  }
  return items;
}

// A text item; a number written plainly is taken as its text.
std::string AlsText(const Item& item) {
  return item.art == Item::Art::Text || item.art == Item::Art::Zahl ? std::string(item.wert) : std::string();
}

bool AlsHaken(const Item& item) {
  if (item.art == Item::Art::Wahr) return true;
  if (item.art != Item::Art::Zahl) return false;
  for (char c : item.wert) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// A whole number item; fractions are cut, anything else counts as 0.
int16_t AlsGanzzahl(const Item& item) {
  if (item.art == Item::Art::Wahr) return -1;
  if (item.art != Item::Art::Zahl) return 0;
  int wert = 0;
  size_t i = (item.wert[0] == '-' || item.wert[0] == '+') ? 1 : 0;
  for (; i < item.wert.size() && item.wert[i] != '.'; ++i) {
    wert = wert * 10 + (item.wert[i] - '0');
    if (wert > 32768) return 0;
  }
  if (item.wert[0] == '-') wert = -wert;
  return wert < -32768 || wert > 32767 ? int16_t{0} : static_cast<int16_t>(wert);
}

}  // namespace

std::string AtoSchreiben(const Autodatei& a) {
  std::string zeile = Textposten(a.kennzeichen) + "," + Textposten(a.listenpreis) + "," + Haken(a.taeglich) + "," +
                      Haken(a.heimfahrten) + "," + Haken(a.privat) + "," + Textposten(a.entfernungTaeglich) + "," +
                      Textposten(a.entfernungHeim) + "," + Textposten(a.heimfahrtenZahl) + "," +
                      std::to_string(a.fahrerTaeglich) + "," + std::to_string(a.fahrerHeim) + "," +
                      std::to_string(a.elektro) + "\r\n";
  return platform::Windows1252FileBytes(zeile);
}

std::optional<Autodatei> AtoLesen(std::string_view bytes) {
  const std::string text = platform::DecodeFileText(bytes);
  std::string_view zeile = std::string_view(text).substr(0, text.find('\n'));
  if (zeile.ends_with('\r')) zeile.remove_suffix(1);
  if (Getrimmt(zeile).empty()) return std::nullopt;
  // Control characters never stand in a record: such a line is no text file of this kind.
  for (unsigned char c : zeile) {
    if (c < 0x20 && c != '\t') return std::nullopt;
  }
  const std::optional<Items> items = Zerlegen(zeile);
  if (!items) return std::nullopt;
  const Items& it = *items;
  Autodatei a;
  a.kennzeichen = AlsText(it[0]);
  a.listenpreis = AlsText(it[1]);
  a.taeglich = AlsHaken(it[2]);
  a.heimfahrten = AlsHaken(it[3]);
  a.privat = AlsHaken(it[4]);
  a.entfernungTaeglich = AlsText(it[5]);
  a.entfernungHeim = AlsText(it[6]);
  a.heimfahrtenZahl = AlsText(it[7]);
  a.fahrerTaeglich = AlsGanzzahl(it[8]);
  a.fahrerHeim = AlsGanzzahl(it[9]);
  a.elektro = AlsGanzzahl(it[10]);
  return a;
}

}  // namespace tarvex::storage
