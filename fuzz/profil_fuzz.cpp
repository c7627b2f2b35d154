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
  // The statements of line 2, item 30 written again by their own codec read back as the same:
  // the reader takes no entry the writer cannot write back ("KV=1e-46" once read as a rate of
  // 0, which the codec wrote as "KV=0" and then refused).
  const auto angaben = tarvex::storage::ZusatzangabenDes(*erste.profil);
  const std::string angabentext = tarvex::storage::ZusatzangabenText(angaben);
  Pruefen(angabentext.empty() || tarvex::storage::ZusatzangabenLesen(angabentext) == angaben,
          "the statements of item 30 read back otherwise");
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
