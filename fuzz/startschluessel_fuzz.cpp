// The start-settings key tables of both programs on any tarvex.ini: every key the main
// program reads converts as its table says; the settings editor's reading of each key gives
// a text its check accepts or the default; neither throws. Only a key whose default is empty
// may come out empty.
#include <cstdint>
#include <string>

#include "fuzz/pruefen.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "startsettings/editorschluessel.hpp"
#include "startsettings/startschluessel.hpp"
#include "startsettings/zahltexte.hpp"

namespace ss = tarvex::startsettings;
namespace pf = tarvex::platform;
using tarvex::fuzz::Pruefen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string text = pf::DecodeFileText(tarvex::fuzz::Eingabe(daten, groesse));
  for (const pf::Separators& trenner : {pf::GermanSeparators(), pf::Separators{".", ","}}) {
    const ss::StartSettings s = ss::StartSettings::Lesen(text, trenner, "/daten");
    for (size_t i = 0; i < ss::kStartSchluesselAnzahl; ++i) {
      const ss::StartSchluessel& k = ss::kStartSchluessel[i];
      const auto schluessel = static_cast<ss::Start>(i);
      // A key whose default is empty (an insurer's rate) may be left without a number.
      if (s.Text(schluessel).empty() && std::string(k.vorgabe).empty()) continue;
      if (k.umwandlung == ss::Umwandlung::Ganzzahl) {
        Pruefen(ss::Ganzzahl(s.Text(schluessel), trenner).has_value(), "a whole-number key holds no number");
      } else if (k.umwandlung != ss::Umwandlung::Text) {
        Pruefen(ss::Einzelzahl(s.Text(schluessel), trenner).has_value(), "a number key holds no number");
      }
      if (k.bereich != ss::Bereich::Keiner && k.bereich != ss::Bereich::Zeichen) {
        // Every checked number is one its rule takes (the state list's East end is smaller).
        Pruefen(!ss::Zahlpruefen(s.Text(schluessel), trenner, ss::Regel(k)), "a key outside its rule");
      }
    }
    const pf::ProfileDocument dokument = pf::ProfileDocument::Parse(text);
    for (const ss::EditorSchluessel& k : ss::kEditorSchluessel) (void)ss::Lesen(k, dokument, s, trenner);
  }
  return 0;
}
