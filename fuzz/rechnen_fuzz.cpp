// The profile reader of tarvex-rechnen: any text is computed or reported line by line, and
// the same text gives the same output twice.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/pruefen.hpp"
#include "tools/rechnen/profil_rechner.hpp"

using tarvex::fuzz::Pruefen;

namespace {

std::string Lauf(std::string_view text, int& uebersprungen) {
  std::istringstream ein{std::string(text)};
  std::ostringstream aus, fehler;
  tarvex::rechnen::Profilrechner rechner;
  uebersprungen = rechner.Verarbeiten(ein, "fuzz", aus, fehler, false);
  return aus.str() + "\n--\n" + fehler.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse > 2048) return 0;  // a few profiles; each is a whole computation
  const std::string_view text = tarvex::fuzz::Eingabe(daten, groesse);
  int a = 0, b = 0;
  const std::string erste = Lauf(text, a);
  Pruefen(a >= 0, "a negative count of skipped profiles");
  Pruefen(Lauf(text, b) == erste && a == b, "the same profiles computed twice differ");
  return 0;
}
