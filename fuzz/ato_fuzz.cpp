// The company-car codec (*.ato): a file that reads writes back and reads; from the first
// writing on writing and reading change no byte (the first may turn characters
// Windows-1252 cannot hold into "?").
#include <cstdint>

#include "fuzz/pruefen.hpp"
#include "storage/formate/ato.hpp"

using tarvex::fuzz::Pruefen;
namespace st = tarvex::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const auto erste = st::AtoLesen(tarvex::fuzz::Eingabe(daten, groesse));
  if (!erste) return 0;
  const std::string b1 = st::AtoSchreiben(*erste);
  const auto zweite = st::AtoLesen(b1);
  Pruefen(zweite.has_value(), "a written car file is refused");
  // Read and written once, the file is settled: the next reading gives the same record and
  // the next writing the same bytes.
  Pruefen(st::AtoSchreiben(*zweite) == b1, "writing a written car file read back changes its bytes");
  const auto dritte = st::AtoLesen(b1);
  Pruefen(dritte == zweite, "a written car file reads back otherwise");
  return 0;
}
