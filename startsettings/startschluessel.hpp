#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/profile_document.hpp"
#include "platform/numeric/separators.hpp"
#include "startsettings/zahltexte.hpp"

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

// What a key's value may be, and what a value it does not take becomes.
enum class Bereich : uint8_t {
  Keiner,      // as read through the buffer: the main program's own switches, names and paths
  Zeichen,     // a text of at most puffer - 1 characters; a longer one is cut to them, named
  Vorgabe,     // a number within the range with at most `stellen` decimals, else the default
  Klemmen,     // a whole number clamped to the range (print margins), else the default
  Halbe,       // counted in halves within the range, else the default
  Bundesland,  // an index into the state list chosen by "Neuland", else the default
};

// One key: where it lies, its default, and what its value may be. The settings editor's
// boxes, their check and the main program's reader all take a key's rule from here, so what
// the editor saves is what the main program uses. A checked key (every Bereich but Keiner)
// is read whole, and puffer - 1 is the length of its text: a longer number is refused, a
// longer text cut. An empty value says nothing: it takes the default, like a missing key.
struct StartSchluessel {
  const char* abschnitt;
  const char* name;
  const char* vorgabe;
  // Keiner: the read buffer, of which at most puffer - 1 characters come back (the default is
  // cut alike); 0 reads the value whole. Else the length of the text plus one.
  int puffer;
  Umwandlung umwandlung;
  Umschreiben umschreiben;
  Bereich bereich;
  double von, bis;
  int stellen;  // the decimals a number keeps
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
  // Read when their windows open: the statutory insurers' names and extra rates in pairs
  // (Kasse1, Beitrag1 .. Kasse8, Beitrag8), the hourly window's default rates "0" .. "6".
  Kassen,
  Stundenloehne = Kassen + 16,
  Anzahl = Stundenloehne + 7
};

inline constexpr size_t kStartSchluesselAnzahl = static_cast<size_t>(Start::Anzahl);
inline constexpr size_t kKassenAnzahl = 8;
inline constexpr size_t kStundenlohnAnzahl = 7;

// The name of insurer i (0 to 7), its extra rate, and the default rate of hourly row i (0 to 6).
inline Start Kasse(size_t i) { return static_cast<Start>(static_cast<size_t>(Start::Kassen) + 2 * i); }
inline Start Kassenbeitrag(size_t i) { return static_cast<Start>(static_cast<size_t>(Start::Kassen) + 2 * i + 1); }
inline Start Stundenlohn(size_t i) { return static_cast<Start>(static_cast<size_t>(Start::Stundenloehne) + i); }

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

// The rule a checked number key holds its value to (the state list's end as `bis` says).
Zahlregel Regel(const StartSchluessel& k, double bis);
inline Zahlregel Regel(const StartSchluessel& k) { return Regel(k, k.bis); }

// What the settings editor says of a number outside the key's rule: "Bitte geben Sie einen
// zulässigen Wert ein (0 bis 3 mit höchstens 2 Nachkommastellen)!".
std::string Bereichsmeldung(const StartSchluessel& k, const platform::Separators& trenner);

// Why the text a box of the key holds would not be used as written, in the settings
// editor's words ("Bitte geben Sie ... ein!"); empty when the main program takes it.
std::string Eingabefehler(const StartSchluessel& k, const std::string& text, const platform::Separators& trenner);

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
  static StartSettings Lesen(const platform::ProfileDocument& datei, const platform::Separators& trenner,
                             const std::string& datenordner);
  // The same from the file; a missing or unreadable file gives every key its default.
  static StartSettings Laden(const std::filesystem::path& datei, const platform::Separators& trenner,
                             const std::string& datenordner);

  const std::string& Text(Start s) const { return werte_[static_cast<size_t>(s)]; }
  // The key as a 16-bit whole number or a single (a checked value always converts; a text
  // key that is no number gives 0).
  int16_t Ganz(Start s) const;
  float Einzel(Start s) const;
  // Whether a value of the file was taken (a text cut to its length and a margin clamped to
  // its range count as taken); a missing key, an empty value and a refused one took the
  // default, and this is false.
  bool Vorhanden(Start s) const { return vorhanden_[static_cast<size_t>(s)]; }
  // The values the file held that were not taken as they stand, in the order of the keys.
  const std::vector<Startabweichung>& Abweichungen() const { return abweichungen_; }

 private:
  std::vector<Startabweichung> abweichungen_;
  std::array<std::string, kStartSchluesselAnzahl> werte_{};
  std::array<bool, kStartSchluesselAnzahl> vorhanden_{};
  platform::Separators trenner_{};
};

// What the program takes in place of a refused value where that is not the key's own default
// (the chamber rate: the rate of the state and the year); nothing where the default stands.
using Ersatzwert = std::function<std::optional<std::string>(Start)>;

// The message on the values of the file `pfad` that were not taken as they stand: the file,
// then per value its section and key, the value read, why, and what is taken instead (the
// `ersatz` where it names one); empty when every value was taken.
std::string Abweichungsmeldung(const StartSettings& s, const std::string& pfad, const Ersatzwert& ersatz = {});

}  // namespace tarvex::startsettings
