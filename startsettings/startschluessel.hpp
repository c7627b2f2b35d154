#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numeric/separators.hpp"

// Every key of tarvex.ini the main program reads at start, as one table, and the record they
// are read into from one parse of the file. Window-free: the settings editor links the same
// table to show a missing key as the main program reads it.
namespace tarvex::startsettings {

// How a key's text becomes its value.
enum class Umwandlung : uint8_t {
  Text,        // kept as read
  Zahltext,    // kept as text, but it must be a number in the user's format
  Ganzzahl,    // a 16-bit whole number (halves to the even neighbour)
  Einzelzahl,  // a single-precision number
};

// Which values get their foreign decimal separator rewritten to the user's one.
enum class Umschreiben : uint8_t {
  Nie,
  Immer,          // [folgender Zeitraum] and [Starteinstellungen]
  AbZweiZeichen,  // [Kammerbeitrag] and [Arbeitgeber]: a lone "," or "." stays
};

// What a value outside the key's range becomes.
enum class Bereich : uint8_t {
  Keiner,      // any number
  Vorgabe,     // outside the range the key's default is taken
  Klemmen,     // clamped to the range (print margins)
  Halbe,       // counted in halves within the range, else the default
  Bundesland,  // an index into the state list chosen by "Neuland", else the default
  Spanne       // any number within the range (rates and amounts), else the default
};

struct StartSchluessel {
  const char* abschnitt;
  const char* name;
  const char* vorgabe;
  // The read buffer: at most puffer - 1 characters come back (the default is cut alike);
  // 0 reads the value whole.
  int puffer;
  Umwandlung umwandlung;
  bool leerIstNull;  // a present empty value counts as "0"
  Umschreiben umschreiben;
  Bereich bereich;
  double von, bis;
  // The default is a folder below the data folder ("Daten" gives <data folder>/Daten).
  bool imDatenordner = false;
};

// The keys in the order the start reads them.
enum class Start : size_t {
  FarbAuswahl,
  KVB,
  FB,
  AGE,
  FBP,
  AGEP,
  Kinderfreibetraege,  // the eleven StartWerte, in their order
  Steuerklasse,
  Kirchensteuerpflicht,
  Neuland,
  Land,
  Symbolleiste,
  Erlaeuterungszeile,
  Tooltips,
  SVAutomatik,
  Sonder,
  Knappschaft,
  KammerProzent,
  KammerAb,
  KammerMaximal,
  RandOben,
  RandLinks,
  Fontsize,
  Fusszeile,
  Anfangstext,
  Zeile1,
  Zeile2,
  Zeile3,
  Zeile4,
  Euro,
  U1,
  U2,
  BGG,
  BGGrenze,
  Pass,
  Feldtrenner,
  Datei1,
  Datei2,
  Datei3,
  Datei4,
  Datei5,
  OrdnerDaten,
  OrdnerStunden,
  OrdnerAutos,
  OrdnerGrafiken,
  Warnen,
  AG,
  LAZ,
  MUS,
  Wechsel,
  Freibetr,
  Form,
  Druckermerken,
  Drucker,
  Torte,
  Insolvenzumlage,
  KVZusatzB,
  VorNachZuschuss,
  VorNachGKV,
  VorNachFolgejahr,
  VorNachVWLweg,
  Gross,
  Anzahl
};

inline constexpr size_t kStartSchluesselAnzahl = static_cast<size_t>(Start::Anzahl);

// The table, one row per entry of Start, in the same order.
extern const std::array<StartSchluessel, kStartSchluesselAnzahl> kStartSchluessel;

inline const StartSchluessel& Schluessel(Start s) { return kStartSchluessel[static_cast<size_t>(s)]; }

// The start password's key is read whole: its Argon2id record is far longer than the
// 24 characters a scrambled password had.
inline constexpr int kPassPuffer = 128;

// A value as a reader takes it through a key's buffer and marks: at most puffer - 1
// characters (0: whole), an empty value as "0" when `leerIstNull`, then the foreign decimal
// separator rewritten as `umschreiben` says.
std::string Aufbereiten(std::string_view wert, int puffer, bool leerIstNull, Umschreiben umschreiben,
                        const std::string& dezimaltrenner);

// A value of the file that its box would not take, and what is taken instead.
struct Startabweichung {
  Start schluessel;
  std::string gelesen;    // the value as read (after the buffer cut)
  std::string grund;      // why it is not taken ("keine Zahl", "kein zulässiger Wert (…)")
  std::string verwendet;  // the value taken: the key's default, or the range's end
};

// The start settings as the main program takes them: every key's text after the buffer
// cut, the separator rewrite and the range check, so each text converts as its key says.
class StartSettings {
 public:
  StartSettings() = default;
  // The record of a file's text (UTF-8), read in one pass. `trenner` is the user's number
  // format, `datenordner` the folder the folder keys default below.
  static StartSettings Lesen(std::string_view text, const platform::Separators& trenner,
                             const std::string& datenordner);
  // The same from the file; a missing or unreadable file gives every key its default.
  static StartSettings Laden(const std::filesystem::path& datei, const platform::Separators& trenner,
                             const std::string& datenordner);

  const std::string& Text(Start s) const { return werte_[static_cast<size_t>(s)]; }
  // The key as a 16-bit whole number or a single (a checked value always converts; a text
  // key that is no number gives 0).
  int16_t Ganz(Start s) const;
  float Einzel(Start s) const;
  // Whether the file held the key (a missing key took its default).
  bool Vorhanden(Start s) const { return vorhanden_[static_cast<size_t>(s)]; }
  // The values the file held that were not taken as they stand, in the order of the keys.
  const std::vector<Startabweichung>& Abweichungen() const { return abweichungen_; }

 private:
  std::vector<Startabweichung> abweichungen_;
  std::array<std::string, kStartSchluesselAnzahl> werte_{};
  std::array<bool, kStartSchluesselAnzahl> vorhanden_{};
  platform::Separators trenner_{};
};

// The message on the values of the file `pfad` that were not taken as they stand: the file,
// then per value its section and key, the value read, why, and what is taken instead; empty
// when every value was taken.
std::string Abweichungsmeldung(const StartSettings& s, const std::string& pfad);

}  // namespace tarvex::startsettings
