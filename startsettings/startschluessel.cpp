#include "startsettings/startschluessel.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/atomic_file.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "startsettings/zahltexte.hpp"

namespace tarvex::startsettings {

namespace {

using U = Umwandlung;
using R = Umschreiben;
using B = Bereich;

// The most the boxes take: a month's amount, a year's and a rate, as the calculator's boxes.
constexpr double kMonatHoechst = platform::kHoechsterMonatsbetrag;
constexpr double kJahrHoechst = platform::kHoechsterJahresbetrag;
constexpr double kSatzHoechst = platform::kHoechsterProzentsatz;
// The extra health rate, as the main window's box takes it.
constexpr double kZusatzHoechst = platform::kHoechsterZusatzbeitrag;
// An hourly rate: ten hours at it are the largest month's gross the hourly window can take
// over, and its text of at most 8 characters ("9.999,99") shows whole in the rate boxes of
// the hourly window and the settings editor.
constexpr double kStundenlohnHoechst = 9999.99;

}  // namespace

// clang-format off
const std::array<StartSchluessel, kStartSchluesselAnzahl> kStartSchluessel{{
    {"Farben", "Auswahl", "0", 3, U::Ganzzahl, R::Nie, B::Vorgabe, 0, 5, 0},
    // The general health rate of a new profile; "0,9" would be the employee's extra part only.
    // The rate bar holds tenths up to 30 %.
    {"folgender Zeitraum", "KVB", "14,6", 7, U::Zahltext, R::Immer, B::Vorgabe, 0, 30, 1},
    // The private premiums and their refunds: a month's amounts in cents, grouped or not.
    {"folgender Zeitraum", "FB", "0", 10, U::Zahltext, R::Immer, B::Vorgabe, 0, kMonatHoechst, 2},
    {"folgender Zeitraum", "AGE", "0", 10, U::Zahltext, R::Immer, B::Vorgabe, 0, kMonatHoechst, 2},
    {"folgender Zeitraum", "FBP", "0", 10, U::Zahltext, R::Immer, B::Vorgabe, 0, kMonatHoechst, 2},
    {"folgender Zeitraum", "AGEP", "0", 10, U::Zahltext, R::Immer, B::Vorgabe, 0, kMonatHoechst, 2},
    {"Starteinstellungen", "Kinderfreibeträge", "0", 5, U::Zahltext, R::Immer, B::Halbe, 0, 99.5, 1},
    {"Starteinstellungen", "Steuerklasse", "3", 5, U::Zahltext, R::Immer, B::Vorgabe, 1, 6, 0},
    // The church-tax box is ticked (1: the state's rate) or not (0).
    {"Starteinstellungen", "Kirchensteuerpflicht", "1", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, 1, 0},
    {"Starteinstellungen", "Neuland", "0", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, 1, 0},
    {"Starteinstellungen", "Land", "6", 5, U::Zahltext, R::Immer, B::Bundesland, 0, 10, 0},
    // Switches: the settings editor writes 1 or 0 (the tooltips -1 or 0).
    {"Starteinstellungen", "Symbolleiste", "1", 5, U::Zahltext, R::Immer, B::Vorgabe, -1, 1, 0},
    {"Starteinstellungen", "Erläuterungszeile", "1", 5, U::Zahltext, R::Immer, B::Vorgabe, -1, 1, 0},
    {"Starteinstellungen", "Tooltips", "1", 5, U::Zahltext, R::Immer, B::Vorgabe, -1, 1, 0},
    // 0: no rounding rule chosen in the settings editor.
    {"Starteinstellungen", "SV-Automatik", "3", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, 3, 0},
    {"Starteinstellungen", "Sonder", "0", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, 1, 0},
    // The settings editor writes -1 for a ticked box.
    {"Starteinstellungen", "Knappschaft", "0", 5, U::Zahltext, R::Immer, B::Vorgabe, -1, 1, 0},
    // The chamber levy: a rate in hundredths of a per cent, its threshold and maximum in cents.
    {"Kammerbeitrag", "Prozent", "0,15", 7, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kSatzHoechst, 2},
    {"Kammerbeitrag", "ab", "0", 10, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kMonatHoechst, 2},
    {"Kammerbeitrag", "maximal", "0", 10, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kMonatHoechst, 2},
    // Margins in whole millimetres.
    {"Randeinstellung", "oben", "5", 5, U::Ganzzahl, R::Nie, B::Klemmen, 0, 100, 0},
    {"Randeinstellung", "links", "20", 5, U::Ganzzahl, R::Nie, B::Klemmen, 0, 100, 0},
    {"Randeinstellung", "Fontsize", "11", 5, U::Ganzzahl, R::Nie, B::Vorgabe, 8, 12, 0},
    // Reports print their footer only for "1", so a missing key means no footer.
    {"Randeinstellung", "Fusszeile", "True", 8, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    // The footer's first text (the editor's box says 100 characters) and its lines.
    {"Randeinstellung", "Anfangstext", "", 101, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Randeinstellung", "Zeile1", "", 131, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Randeinstellung", "Zeile2", "", 131, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Randeinstellung", "Zeile3", "", 131, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Randeinstellung", "Zeile4", "", 131, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Randeinstellung", "Euro", "0", 2, U::Ganzzahl, R::Nie, B::Vorgabe, 0, 1, 0},
    // The employer's levies in thousandths of a per cent (U1 1,605), the accident insurance's
    // ceiling of a year in whole euros (a single keeps seven digits).
    {"Arbeitgeber", "U1", "0", 8, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kSatzHoechst, 3},
    {"Arbeitgeber", "U2", "0", 8, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kSatzHoechst, 3},
    {"Arbeitgeber", "BGG", "0", 8, U::Zahltext, R::AbZweiZeichen, B::Vorgabe, 0, kSatzHoechst, 3},
    {"Arbeitgeber", "BG-Grenze", "144000", 10, U::Einzelzahl, R::Nie, B::Vorgabe, 0, kJahrHoechst, 0},
    {"Passwort", "Pass", "", kPassPuffer, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Feldtrenner", "Zeichen", "0", 2, U::Ganzzahl, R::Nie, B::Vorgabe, 0, 2, 0},
    // Paths are read whole.
    {"Dateien", "1", "", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Dateien", "2", "", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Dateien", "3", "", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Dateien", "4", "", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Dateien", "5", "", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Ordner", "Daten", "Daten", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0, true},
    {"Ordner", "Stunden", "Stunden", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0, true},
    {"Ordner", "Autos", "Autos", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0, true},
    {"Ordner", "Grafiken", "Grafiken", 0, U::Text, R::Nie, B::Keiner, 0, 0, 0, true},
    // The menu toggles and the main window's own keys.
    {"Warnungen", "Warnen", "0", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Warnungen", "AG", "0", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Warnungen", "LAZ", "9", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Warnungen", "MUS", "0", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Warnungen", "Wechsel", "-1", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    // The extended surface: the settings editor writes -1 or 0.
    {"Starteinstellungen", "Freibetr", "-1", 4, U::Ganzzahl, R::Nie, B::Vorgabe, -1, 1, 0},
    {"Starteinstellungen", "Form", "0", 7, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Starteinstellungen", "Druckermerken", "0", 30, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    // The printer itself is chosen when printing; no printer is current at start.
    {"Starteinstellungen", "Drucker", "", 64, U::Text, R::Nie, B::Keiner, 0, 0, 0},
    {"Starteinstellungen", "Torte", "-1", 4, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    // 1: the insolvency levy is not charged, 0: it is; the levy's rate is taken times 1 - this.
    {"Starteinstellungen", "Insolvenzumlage", "1", 4, U::Ganzzahl, R::Nie, B::Vorgabe, 0, 1, 0},
    // The extra health rate up to the 3 % the settings editor takes, in hundredths; no
    // separator rewrite.
    {"Starteinstellungen", "KVZusatzB", "0", 5, U::Zahltext, R::Nie, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"VorNach", "Zuschuss", "-1", 6, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"VorNach", "GKV", "0", 6, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"VorNach", "Folgejahr", "0", 6, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"VorNach", "VWLweg", "-1", 6, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    {"Programm", "gross", "-1", 6, U::Ganzzahl, R::Nie, B::Keiner, 0, 0, 0},
    // The statutory insurers: a name of at most 39 characters, which the insurers' window
    // shows whole, and its extra rate in hundredths up to what the main window's extra-rate
    // box takes, the separator of either number format. Empty: no insurer, no rate.
    {"Krankenkassenbeiträge", "Kasse1", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag1", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse2", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag2", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse3", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag3", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse4", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag4", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse5", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag5", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse6", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag6", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse7", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag7", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    {"Krankenkassenbeiträge", "Kasse8", "", 40, U::Text, R::Nie, B::Zeichen, 0, 0, 0},
    {"Krankenkassenbeiträge", "Beitrag8", "", 5, U::Zahltext, R::Immer, B::Vorgabe, 0, kZusatzHoechst, 2},
    // The hourly window's default rates: money per hour, in cents.
    {"Stundenlohn", "0", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "1", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "2", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "3", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "4", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "5", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
    {"Stundenlohn", "6", "0", 9, U::Zahltext, R::Immer, B::Vorgabe, 0, kStundenlohnHoechst, 2},
}};
// clang-format on

namespace {

std::string Ganztext(int wert) {
  char puffer[8];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
  return std::string(puffer, ende);
}

// The length of a checked key's text.
size_t Laenge(const StartSchluessel& k) { return k.puffer > 0 ? static_cast<size_t>(k.puffer - 1) : 0; }

// Why the main program would not take `text` as written for the key, or nothing.
std::optional<Zahlfehler> Fehler(const StartSchluessel& k, const std::string& text, const platform::Separators& trenner,
                                 double bis) {
  switch (k.bereich) {
    case B::Keiner:
      if (k.umwandlung == U::Text) return std::nullopt;
      if (k.umwandlung == U::Ganzzahl ? !Ganzzahl(text, trenner) : !Einzelzahl(text, trenner)) {
        return Zahlfehler::KeineZahl;
      }
      return std::nullopt;
    case B::Zeichen:
      if (platform::FirstCharacters(text, Laenge(k)).size() < text.size()) return Zahlfehler::ZuLang;
      return std::nullopt;
    default:
      return Zahlpruefen(text, trenner, Regel(k, bis));
  }
}

// A checked number as written, or with its first foreign decimal separator made the user's
// where it is no number as written ("13.5"): a number in the user's own format, grouped
// ("1.234,56"), stays as it is.
std::string Trennerfest(const StartSchluessel& k, const std::string& text, const platform::Separators& trenner) {
  if (k.umschreiben == R::Nie || platform::ParseStrictAmount(text, trenner, true)) return text;
  return Aufbereiten(text, 0, false, k.umschreiben, trenner.decimal);
}

// Why a value is not taken as it stands.
std::string Abweichungsgrund(const StartSchluessel& k, Zahlfehler fehler, const platform::Separators& trenner,
                             double bis) {
  switch (fehler) {
    case Zahlfehler::KeineZahl:
      return "keine Zahl";
    case Zahlfehler::ZuLang:
      return "länger als " + std::to_string(Laenge(k)) + " Zeichen";
    default:
      return "kein zulässiger Wert (" + Zulaessig(Regel(k, bis), trenner) + ")";
  }
}

}  // namespace

Zahlregel Regel(const StartSchluessel& k, double bis) {
  return {k.von, bis, k.stellen, k.bereich == B::Halbe, Laenge(k)};
}

std::string Eingabefehler(const StartSchluessel& k, const std::string& text, const platform::Separators& trenner) {
  const std::optional<Zahlfehler> fehler = Fehler(k, text, trenner, k.bis);
  if (!fehler) return {};
  switch (*fehler) {
    case Zahlfehler::KeineZahl:
      return platform::kKeineGueltigeZahl;
    case Zahlfehler::ZuLang:
      return "Bitte geben Sie höchstens " + std::to_string(Laenge(k)) + " Zeichen ein!";
    default:
      return Bereichsmeldung(k, trenner);
  }
}

std::string Bereichsmeldung(const StartSchluessel& k, const platform::Separators& trenner) {
  return "Bitte geben Sie einen zulässigen Wert ein (" + Zulaessig(Regel(k), trenner) + ")!";
}

std::string Aufbereiten(std::string_view wert, int puffer, bool leerIstNull, Umschreiben umschreiben,
                        const std::string& dezimaltrenner) {
  std::string text = puffer > 0 ? platform::FirstCharacters(wert, static_cast<size_t>(puffer - 1)) : std::string(wert);
  if (leerIstNull && text.empty()) text = "0";
  // A lone character stays under the two-character mark: "." alone is no number to mend.
  if (umschreiben == R::Immer ||
      (umschreiben == R::AbZweiZeichen && platform::FirstCharacters(text, 1).size() < text.size())) {
    return TrennerAnpassen(text, dezimaltrenner);
  }
  return text;
}

StartSettings StartSettings::Lesen(std::string_view text, const platform::Separators& trenner,
                                   const std::string& datenordner) {
  return Lesen(platform::ProfileDocument::Parse(text), trenner, datenordner);
}

StartSettings StartSettings::Lesen(const platform::ProfileDocument& datei, const platform::Separators& trenner,
                                   const std::string& datenordner) {
  StartSettings s;
  s.trenner_ = trenner;
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    const StartSchluessel& k = kStartSchluessel[i];
    // The value as the file holds it (unquoted): only the first section of a name counts, and
    // in it the first key of a name, as the profile functions look them up.
    std::optional<std::string> roh;
    if (const auto wert = datei.Value(k.abschnitt, k.name)) roh = std::string(platform::StripQuotes(*wert));
    // The state list depends on the region read before it: 0 to 5 in the East.
    const double bis = k.bereich == B::Bundesland && s.Ganz(Start::Neuland) == 1 ? 5 : k.bis;
    const auto vorgabe = [&] {
      std::string wert = k.imDatenordner ? datenordner + "/" + k.vorgabe : std::string(k.vorgabe);
      // The default loses its trailing blanks, as the profile functions strip them.
      wert.erase(wert.find_last_not_of(" \t") + 1);
      wert = Aufbereiten(wert, k.bereich == B::Keiner ? k.puffer : 0, false, k.umschreiben, trenner.decimal);
      // The West default of the state lies outside the East list: its first entry then. An
      // empty default (no insurer, no rate) stays empty.
      return !wert.empty() && Fehler(k, wert, trenner, bis) ? std::string("0") : wert;
    };
    // An empty value says nothing: it takes the default like a missing key, unreported.
    if (!roh || roh->find_first_not_of(" \t") == std::string::npos) {
      s.werte_[i] = vorgabe();
      continue;
    }
    // The main program's own keys through their buffer; a checked key with one character
    // more than its length, enough to see that it is too long.
    const std::string gelesen = k.bereich == B::Keiner
                                    ? Aufbereiten(*roh, k.puffer, false, k.umschreiben, trenner.decimal)
                                    : Trennerfest(k, platform::FirstCharacters(*roh, Laenge(k) + 1), trenner);
    const std::optional<Zahlfehler> fehler = Fehler(k, gelesen, trenner, bis);
    if (!fehler) {
      s.werte_[i] = gelesen;
      s.vorhanden_[i] = true;
      continue;
    }
    // Not taken as written, and named: a text too long is cut to its length, a margin beyond
    // its range clamped to it (both still the file's value), anything else takes the default.
    if (k.bereich == B::Zeichen) {
      s.werte_[i] = platform::FirstCharacters(gelesen, Laenge(k));
      s.vorhanden_[i] = true;
    } else if (const auto zahl = platform::ParseStrictAmount(gelesen, trenner, true);
               zahl && k.bereich == B::Klemmen && *fehler == Zahlfehler::AusserhalbDesBereichs) {
      s.werte_[i] = Ganztext(static_cast<int>(platform::ToDouble(*zahl) < k.von ? k.von : bis));
      s.vorhanden_[i] = true;
    } else {
      s.werte_[i] = vorgabe();
    }
    // The value read as the message shows it: a very long one by its beginning.
    const bool gekuerzt = k.bereich != B::Keiner && platform::FirstCharacters(*roh, Laenge(k) + 1) != *roh;
    s.abweichungen_.push_back({static_cast<Start>(i), gekuerzt ? gelesen + "…" : gelesen,
                               Abweichungsgrund(k, *fehler, trenner, bis), s.werte_[i]});
  }
  return s;
}

StartSettings StartSettings::Laden(const std::filesystem::path& datei, const platform::Separators& trenner,
                                   const std::string& datenordner) {
  // A missing or unreadable file leaves the bytes empty: every key takes its default.
  std::string bytes;
  platform::ReadFileBytes(datei, bytes, platform::kIniFileLimit);
  return Lesen(platform::DecodeFileText(bytes), trenner, datenordner);
}

std::string Abweichungsmeldung(const StartSettings& s, const std::string& pfad, const Ersatzwert& ersatz) {
  if (s.Abweichungen().empty()) return {};
  std::string text = "Die Starteinstellungen in „" + pfad + "“ enthalten Werte, die nicht übernommen werden:";
  for (const Startabweichung& a : s.Abweichungen()) {
    const StartSchluessel& k = Schluessel(a.schluessel);
    const std::optional<std::string> anders = ersatz ? ersatz(a.schluessel) : std::nullopt;
    text += std::string("\n[") + k.abschnitt + "] " + k.name + " = „" + a.gelesen + "“: " + a.grund + "; es gilt „" +
            anders.value_or(a.verwendet) + "“.";
  }
  return text;
}

int16_t StartSettings::Ganz(Start s) const { return Ganzzahl(Text(s), trenner_).value_or(0); }

float StartSettings::Einzel(Start s) const { return Einzelzahl(Text(s), trenner_).value_or(0.0f); }

}  // namespace tarvex::startsettings
