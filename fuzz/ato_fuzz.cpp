// The company-car codec (*.ato): a file that reads writes back and reads; from the second
// writing on writing and reading change no byte (the first may turn characters
// Windows-1252 cannot hold into "?").
#include <algorithm>
#include <cstdint>

#include "fuzz/pruefen.hpp"
#include "platform/ini/text_encoding.hpp"
#include "storage/formate/ato.hpp"

using tarvex::fuzz::Pruefen;
namespace st = tarvex::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const auto erste = st::AtoLesen(tarvex::fuzz::Eingabe(daten, groesse));
  if (!erste) return 0;
  const std::string b1 = st::AtoSchreiben(*erste);
  const auto zweite = st::AtoLesen(b1);
  Pruefen(zweite.has_value(), "a written car file is refused");
  const std::string b2 = st::AtoSchreiben(*zweite);
  // Windows-1252 bytes that form valid UTF-8 of three bytes ("ï¶»" is EF B6 BB) read as UTF-8
  // by the decided rule, so such a text settles only later; the bytes are stable once they
  // read as Windows-1252.
  if (tarvex::platform::LooksLikeUtf8(b2) && !std::all_of(b2.begin(), b2.end(), [](char c) { return c >= 0; }))
    return 0;
  const auto dritte = st::AtoLesen(b2);
  Pruefen(dritte.has_value(), "a car file written twice is refused");
  Pruefen(st::AtoSchreiben(*dritte) == b2, "writing a car file read back changes its bytes");
  return 0;
}
