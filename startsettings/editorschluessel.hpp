#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/ini/profile_document.hpp"
#include "platform/numeric/separators.hpp"
#include "startsettings/startschluessel.hpp"

// Every key of tarvex.ini the settings editor reads and writes, beside the main program's
// table: a key the main program reads (at its start or when a window opens) points at its
// row there, whose rule and default the editor then shows and checks; a key only the editor
// reads carries the editor's own default and buffer.
namespace tarvex::startsettings {

// How the editor's reader takes the text of a key only it reads; a text that fails its test
// takes the default.
enum class Lesart : uint8_t {
  Text,      // kept as read
  Zahltext,  // kept as text, but it must be a number (the half child allowance)
  Langzahl,  // a 32-bit whole number (a colour value)
};

// A key only the editor reads: its default, its buffer (at most puffer - 1 characters come
// back) and marks.
struct EigeneLesart {
  const char* vorgabe;
  int puffer;
  Lesart lesart;
  bool leerIstNull;  // a present empty value counts as "0"
  Umschreiben umschreiben;
};

// One key the editor reads and writes: where it lies, and either the main program's row when
// the main program reads the key (its default and rule, range, decimals, length and what an
// empty value means, are then the key's in the editor as well) or the editor's own reading.
struct EditorSchluessel {
  const char* abschnitt;
  const char* name;  // as the editor writes it
  std::variant<Start, EigeneLesart> regel;

  // The main program's row, when it reads the key.
  std::optional<Start> hauptprogramm() const {
    if (const Start* s = std::get_if<Start>(&regel)) return *s;
    return std::nullopt;
  }
};

// The editor's keys in the order its save writes them; [Warnungen] MUS, which it only reads,
// last. A group's keys follow its first one.
enum class Editor : size_t {
  Zeitraum = 0,  // [folgender Zeitraum] in box order: KVA, KVN, RVA, RVN, RVB, AVB, PVB, GVA,
                 // GVN, HKFB, KVB, FB, AGE, FBP, AGEP, SOL, KNAPA, KNAPN, KNAZUA, KNAZUN, KNAZUP
  HKFB = Zeitraum + 9,
  Anfang = Zeitraum + 21,  // [Starteinstellungen] Kinderfreibeträge .. Knappschaft
  Neuland = Anfang + 3,
  Insolvenzumlage = Anfang + 11,
  Kammer,               // Prozent, ab, maximal
  Kassen = Kammer + 3,  // Kasse1, Beitrag1, Kasse2, Beitrag2 .. Beitrag8
  Links = Kassen + 16,  // [Randeinstellung]
  Oben,
  Fontsize,
  Fusszeile,
  Anfangstext,
  Zeilen,                    // Zeile1 .. Zeile4
  Arbeitgeber = Zeilen + 4,  // U1, U2, BGG, BG-Grenze
  Pass = Arbeitgeber + 4,
  KVzusatzB,
  Stundenlohn,               // "0" .. "6"
  Farben = Stundenlohn + 7,  // "0" .. "11"
  Freibetr = Farben + 12,
  MUS,
  Anzahl
};

inline constexpr size_t kZeitraumAnzahl = 21;
inline constexpr size_t kAnfangAnzahl = 11;
inline constexpr size_t kFarbenAnzahl = 12;
inline constexpr size_t kEditorSchluesselAnzahl = static_cast<size_t>(Editor::Anzahl);

// The table, one row per key, in the order of Editor.
extern const std::array<EditorSchluessel, kEditorSchluesselAnzahl> kEditorSchluessel;

// The row `i` places after `gruppe` (Schluessel(Editor::Kassen, 2) is Kasse2).
inline const EditorSchluessel& Schluessel(Editor gruppe, size_t i = 0) {
  return kEditorSchluessel[static_cast<size_t>(gruppe) + i];
}

// The default a missing key shows: the main program's where it reads the key, else the editor's.
std::string Vorgabe(const EditorSchluessel& k);

// The key's text as the editor takes it from `datei`: a key the main program reads as the
// main program uses it (`haupt`, read from the same document); any other the stored value
// (or the default) through the buffer and the separator rewrite, and the default in place
// of a value that fails the key's test. `trenner` is the user's number format.
std::string Lesen(const EditorSchluessel& k, const platform::ProfileDocument& datei, const StartSettings& haupt,
                  const platform::Separators& trenner);

}  // namespace tarvex::startsettings
