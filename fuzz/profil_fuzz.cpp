// The profile codec (*.ein) in all four layouts: every file parses or is refused with a
// reason; a file of the current layout that parses is written and reads back, and from the
// second writing on writing and reading change no byte (the first may turn characters
// Windows-1252 cannot hold into "?"; an older layout holds no year until it is applied).
#include <cstdint>

#include "fuzz/pruefen.hpp"
#include "storage/formate/profil.hpp"

using tarvex::fuzz::Pruefen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const auto erste = tarvex::storage::ParseProfile(tarvex::fuzz::Eingabe(daten, groesse));
  if (!erste.profil) {
    Pruefen(!erste.fehler.empty(), "refused without a reason");
    return 0;
  }
  if (erste.layout != tarvex::storage::Profillayout::Aktuell) return 0;
  const std::string b1 = tarvex::storage::WriteProfile(*erste.profil);
  const auto zweite = tarvex::storage::ParseProfile(b1);
  Pruefen(zweite.profil.has_value(), "a written profile is refused");
  Pruefen(zweite.layout == tarvex::storage::Profillayout::Aktuell, "written in an older layout");
  // From the second writing on writing and reading change no byte, whatever the characters
  // (a number's text may settle one writing later: 1E+28 reads back as 9.999999E+27).
  const std::string b2 = tarvex::storage::WriteProfile(*zweite.profil);
  const auto dritte = tarvex::storage::ParseProfile(b2);
  Pruefen(dritte.profil.has_value(), "a profile written twice is refused");
  Pruefen(tarvex::storage::WriteProfile(*dritte.profil) == b2, "writing a profile read back changes its bytes");
  return 0;
}
