#pragma once

// A profile file (*.ein) with one item replaced, for the tests of what the reader refuses.
// Header only, on the standard library alone.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::support {

// The bytes of a profile of any layout with item `nr` replaced by `wert` as written (quotes
// included where it is a text): items counted through both lines, so that line 2's item n of
// the current layout is 99 + n. Items are split at commas and line ends outside quotes; every
// line ends in CR LF afterwards.
inline std::string MitPostenErsetzt(std::string_view bytes, size_t nr, std::string_view wert) {
  std::vector<std::string> posten;
  std::vector<bool> zeilenende;
  std::string item;
  bool zitat = false;
  for (const char c : bytes) {
    if (c == '"') zitat = !zitat;
    if (zitat || (c != ',' && c != '\n' && c != '\r')) {
      item += c;
    } else if (c != '\r') {
      posten.push_back(item);
      zeilenende.push_back(c == '\n');
      item.clear();
    }
  }
  if (!item.empty()) {
    posten.push_back(item);
    zeilenende.push_back(true);
  }
  if (nr >= 1 && nr <= posten.size()) posten[nr - 1] = std::string(wert);
  std::string aus;
  for (size_t i = 0; i < posten.size(); ++i) aus += posten[i] + (zeilenende[i] ? "\r\n" : ",");
  return aus;
}

}  // namespace tarvex::support
