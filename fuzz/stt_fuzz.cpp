// The hour-table codec (*.stt): any bytes read; from the first writing on, the table read
// back gives the same bytes when written again.
#include <cstdint>

#include "fuzz/pruefen.hpp"
#include "hourly/stundentafel.hpp"

using tarvex::fuzz::Pruefen;
namespace hr = tarvex::hourly;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const hr::Stundentafel erste = hr::Stundentafel_lesen(tarvex::fuzz::Eingabe(daten, groesse));
  const std::string b1 = hr::Stundentafel_schreiben(erste);
  const std::string b2 = hr::Stundentafel_schreiben(hr::Stundentafel_lesen(b1));
  Pruefen(b2 == b1, "writing a written hour table read back changes its bytes");
  return 0;
}
