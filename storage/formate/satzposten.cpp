/*
 * Builds one quoted item.
 */
#include "storage/formate/satzposten.hpp"

namespace tarvex::storage {

std::string Textposten(std::string_view text) {
  std::string posten;
  // Replacing keeps the length, so only the two enclosing quotes add to it.
  posten.reserve(text.size() + 2);
  posten += '"';
  for (char c : text) posten += c == '"' ? '\'' : c;
  posten += '"';
  return posten;
}

}  // namespace tarvex::storage
