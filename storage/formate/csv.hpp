#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numeric/separators.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::storage {

// One calculation as the CSV export writes it: a record of 29 fields taken from what the user
// sees, the result panels with their money texts, the settings dialog's boxes and a few
// numbers of the state. Texts are UTF-8 here; the file gets Windows-1252 with CR LF, so that
// the files move freely between Windows systems and Tarvex.
struct CsvQuelle {
  std::string ID;                         // 1: the main window's hidden ID box
  std::string Monat;                      // 2: the month label ("11-2023")
  std::string Datum;                      // 3: the start date in the short date format
  int16_t LStKlasse = 1;                  // 4
  float KfbZahl = 0;                      // 5: child allowances
  std::string SonstFreiBetrag;            // 6: panel (money text)
  std::string AlterWert;                  // 7: panel
  platform::Variant BruttoEingabe;        // 8: the gross ...
  platform::Currency EZBetrag;            //    ... plus the one-off payment, to the cent ...
  float VWLAGZumBrutto = 0;               //    ... plus the employer's capital-forming part on top
  std::string VorteilsGeld;               // 9: panel
  std::string SteuerFrei;                 // 10: settings dialog box
  std::string DirektVers;                 // 11: settings dialog box
  float VWLAGAnteil = 0;                  // 12: the employer's capital-forming share
  std::string Steuern;                    // 13: panel
  std::string SoliBei;                    // 14: panel
  std::string KirchSteuer;                // 15: panel
  std::string PauschAnz;                  // 16: panel
  std::string SVbrutto;                   // 17: settings dialog box
  std::string RentBei;                    // 18: panel
  std::string ArbeitslosBei;              // 19: panel
  float KammerBeitragMonat = 0;           // 20
  std::string VermLeistu;                 // 21: panel
  std::array<std::string, 3> SonstAbzug;  // 22-24: settings dialog boxes
  std::string NettoE;                     // 25: panel
  // Health and care: the panels in the statutory case, the settings dialog's premiums and
  // refunds in the private case.
  bool privat = false;
  std::string KrankBei, PflegeBei;                           // 26, 28 statutory: panels
  std::string FreiBeitrag, Erstatt, FreiPflege, ErstPflege;  // 26-29 private: boxes
  // What a voluntary member bears of a payment's statutory contributions beside the premiums
  // (the March clause charges it in the previous December): fields 26 and 28 add it to the
  // premium, so that premium less subsidy is the health and care the window charges.
  platform::Currency EinmalKV, EinmalPV;
  platform::Separators trenner;  // the user's number format for fields 5, 8, 12 and 20
};

// The field separator of choice 0, 1 or 2: semicolon, tab, comma; nothing for any other.
std::string Trennzeichen(int16_t wahl);

// A record line or the reason why it cannot be built.
struct CsvZeile {
  std::optional<std::string> text;  // UTF-8, ending in CR LF
  std::string fehler;               // German, when there is no text
};

// The record of one calculation, its fields joined by `trenner`, ending in CR LF. Money texts
// lose their three-character currency suffix; a panel shorter than that cannot be built.
// ID, DATUM and VWL_AG are written plain, and in quotes only when they hold the separator, a
// double quote, CR or LF, so that a reader still finds 29 fields; a double quote inside a
// quoted field is doubled.
CsvZeile CsvDatensatz(const CsvQuelle& quelle, std::string_view trenner);

// The header line: the 29 field names in double quotes, joined by `trenner`, ending in CR LF.
std::string CsvKopfzeile(std::string_view trenner);

// The name of the backup copy made before an append, beside the target: the name with its
// last three characters replaced by "BAK" (daten.csv gives daten.BAK), or with ".BAK"
// appended where that would give the name itself (ignoring case, as "x.bak") or the name has
// fewer than four characters.
std::string Sicherungsname(std::string_view dateiname);

// A file's bytes after appending `datensatz`: a file whose last line has no CR LF gets one
// first, so the record starts a line of its own.
std::string Angehaengt(std::string_view bisher, std::string_view datensatz);

}  // namespace tarvex::storage
