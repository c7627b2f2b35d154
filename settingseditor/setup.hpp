#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/numeric/separators.hpp"

namespace tarvex::settingseditor {

// The editor's module variables: what the reader took from tarvex.ini, shown by the
// window's fill and mirrored by its controls until a save.
struct Setupwerte {
  std::filesystem::path Einstellordner;
  std::filesystem::path Einstelldatei;
  std::array<std::string, 21> ZeitraumWerte;  // [folgender Zeitraum], KVA .. KNAZUP
  std::array<std::string, 11> Anfangswerte;   // [Starteinstellungen], Kinderfreibetraege .. Knappschaft
  std::array<std::string, 16> KassenWerte;    // Kasse1..8 then Beitrag1..8
  std::array<std::string, 3> KammerWerte;     // Prozent, ab, maximal
  float KammerbeitragProzent = 0, KammerbeitragAb = 0, KammerbeitragMax = 0;
  int16_t RandOben = 5, RandLinks = 20, Schriftgroesse = 11;
  std::string FusszeileSchalter;
  std::string Fusszeilentext;
  std::array<std::string, 4> Haftungszeilen;    // [Randeinstellung] Zeile1..4
  std::array<std::string, 4> ArbeitgeberTexte;  // [Arbeitgeber] U1, U2, BGG, BG-Grenze as read
  float U1Satz = 0, U2Satz = 0, BGSatz = 0, BGJahresgrenze = 73800;
  std::string PasswortGespeichert;
  std::array<std::string, 7> Stundenloehne;
  std::array<int32_t, 12> Standardfarben{};
  std::array<int32_t, 12> Dateifarben{};
  int16_t AusgabeKennung = 0;
  std::string ErweiterteOberflaeche = "-1";
  int16_t InsoUmlageAus = 1;
  float KVZusatzSatz = 0;
};

// Reads every key the editor shows from `datei` (the data folder's tarvex.ini), with the
// user's number format `trenner` for the separator rewrites and conversions, through the editor's buffers of the shared
// key table (startsettings/editorschluessel.hpp). A missing file, section or key gives the
// default (the main program's for a key it reads); a value that cannot be converted, an
// HKFB that is no number and a Neuland other than 0 or 1 give the key's default. HKFB stays
// half the allowance (the window doubles it). Reads only.
Setupwerte Starteinstellungen_lesen(const std::filesystem::path& datei, const platform::Separators& trenner);

// A text as one line of the file holds it: each line break (CR LF, CR or LF) becomes a
// blank. The boxes apply it to pasted text, the writer to every value.
std::string Einzeilig(std::string_view text);

// One key as the save composes it.
struct Eintrag {
  std::string abschnitt;
  std::string schluessel;
  std::string wert;
};

// Writes into `datei` the keys of `jetzt` whose value differs from the same key in `vorher`
// (the composition right after the fill or the last save): the file is re-read, differing
// keys are set in place, missing ones appended in the order of `jetzt`, and the file is
// replaced in one atomic write (created with its folder when missing). Nothing differs:
// nothing is written. Empty when saved; else why the file could not be read or written, and
// it stays as it was.
std::error_code Geaenderte_schreiben(const std::filesystem::path& datei, const std::vector<Eintrag>& vorher,
                                     const std::vector<Eintrag>& jetzt);

}  // namespace tarvex::settingseditor
