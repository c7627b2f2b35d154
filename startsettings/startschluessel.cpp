#include "startsettings/startschluessel.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/ini/atomic_file.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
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

}  // namespace

// clang-format off
const std::array<StartSchluessel, kStartSchluesselAnzahl> kStartSchluessel{{
    {"Farben", "Auswahl", "0", 3, U::Ganzzahl, false, R::Nie, B::Vorgabe, 0, 5},
    // The general health rate of a new profile; "0,9" would be the employee's extra part only.
    {"folgender Zeitraum", "KVB", "14,6", 7, U::Zahltext, true, R::Immer, B::Spanne, 0, kSatzHoechst},
    {"folgender Zeitraum", "FB", "0", 7, U::Zahltext, true, R::Immer, B::Spanne, 0, kMonatHoechst},
    {"folgender Zeitraum", "AGE", "0", 7, U::Zahltext, true, R::Immer, B::Spanne, 0, kMonatHoechst},
    {"folgender Zeitraum", "FBP", "0", 7, U::Zahltext, true, R::Immer, B::Spanne, 0, kMonatHoechst},
    {"folgender Zeitraum", "AGEP", "0", 7, U::Zahltext, true, R::Immer, B::Spanne, 0, kMonatHoechst},
    {"Starteinstellungen", "Kinderfreibeträge", "0", 5, U::Zahltext, true, R::Immer, B::Halbe, 0, 99.5},
    {"Starteinstellungen", "Steuerklasse", "3", 5, U::Zahltext, true, R::Immer, B::Vorgabe, 1, 6},
    // The church-tax box is ticked (1: the state's rate) or not (0).
    {"Starteinstellungen", "Kirchensteuerpflicht", "1", 5, U::Zahltext, true, R::Immer, B::Vorgabe, 0, 1},
    {"Starteinstellungen", "Neuland", "0", 5, U::Zahltext, true, R::Immer, B::Vorgabe, 0, 1},
    {"Starteinstellungen", "Land", "6", 5, U::Zahltext, true, R::Immer, B::Bundesland, 0, 10},
    {"Starteinstellungen", "Symbolleiste", "1", 5, U::Zahltext, true, R::Immer, B::Keiner, 0, 0},
    {"Starteinstellungen", "Erläuterungszeile", "1", 5, U::Zahltext, true, R::Immer, B::Keiner, 0, 0},
    {"Starteinstellungen", "Tooltips", "1", 5, U::Zahltext, true, R::Immer, B::Keiner, 0, 0},
    {"Starteinstellungen", "SV-Automatik", "3", 5, U::Zahltext, true, R::Immer, B::Vorgabe, 0, 3},
    {"Starteinstellungen", "Sonder", "0", 5, U::Zahltext, true, R::Immer, B::Vorgabe, 0, 1},
    // The settings editor writes -1 for a ticked box.
    {"Starteinstellungen", "Knappschaft", "0", 5, U::Zahltext, true, R::Immer, B::Vorgabe, -1, 1},
    {"Kammerbeitrag", "Prozent", "0,15", 6, U::Zahltext, true, R::AbZweiZeichen, B::Spanne, 0, kSatzHoechst},
    {"Kammerbeitrag", "ab", "0", 6, U::Zahltext, true, R::AbZweiZeichen, B::Spanne, 0, kMonatHoechst},
    {"Kammerbeitrag", "maximal", "0", 6, U::Zahltext, true, R::AbZweiZeichen, B::Spanne, 0, kMonatHoechst},
    {"Randeinstellung", "oben", "5", 5, U::Ganzzahl, false, R::Nie, B::Klemmen, 0, 100},
    {"Randeinstellung", "links", "20", 5, U::Ganzzahl, false, R::Nie, B::Klemmen, 0, 100},
    {"Randeinstellung", "Fontsize", "11", 5, U::Ganzzahl, false, R::Nie, B::Vorgabe, 8, 12},
    // Reports print their footer only for "1", so a missing key means no footer.
    {"Randeinstellung", "Fusszeile", "True", 8, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Anfangstext", "", 100, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Zeile1", "", 130, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Zeile2", "", 130, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Zeile3", "", 130, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Zeile4", "", 130, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Randeinstellung", "Euro", "0", 2, U::Ganzzahl, false, R::Nie, B::Vorgabe, 0, 1},
    {"Arbeitgeber", "U1", "0", 5, U::Zahltext, false, R::AbZweiZeichen, B::Spanne, 0, kSatzHoechst},
    {"Arbeitgeber", "U2", "0", 5, U::Zahltext, false, R::AbZweiZeichen, B::Spanne, 0, kSatzHoechst},
    {"Arbeitgeber", "BGG", "0", 5, U::Zahltext, false, R::AbZweiZeichen, B::Spanne, 0, kSatzHoechst},
    {"Arbeitgeber", "BG-Grenze", "144000", 10, U::Einzelzahl, false, R::Nie, B::Spanne, 0, kJahrHoechst},
    {"Passwort", "Pass", "", kPassPuffer, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Feldtrenner", "Zeichen", "0", 2, U::Ganzzahl, false, R::Nie, B::Vorgabe, 0, 2},
    // Paths are read whole.
    {"Dateien", "1", "", 0, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Dateien", "2", "", 0, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Dateien", "3", "", 0, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Dateien", "4", "", 0, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Dateien", "5", "", 0, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Ordner", "Daten", "Daten", 0, U::Text, false, R::Nie, B::Keiner, 0, 0, true},
    {"Ordner", "Stunden", "Stunden", 0, U::Text, false, R::Nie, B::Keiner, 0, 0, true},
    {"Ordner", "Autos", "Autos", 0, U::Text, false, R::Nie, B::Keiner, 0, 0, true},
    {"Ordner", "Grafiken", "Grafiken", 0, U::Text, false, R::Nie, B::Keiner, 0, 0, true},
    // The menu toggles and the main window's own keys.
    {"Warnungen", "Warnen", "0", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Warnungen", "AG", "0", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Warnungen", "LAZ", "9", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Warnungen", "MUS", "0", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Warnungen", "Wechsel", "-1", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Starteinstellungen", "Freibetr", "-1", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Starteinstellungen", "Form", "0", 7, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Starteinstellungen", "Druckermerken", "0", 30, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    // The printer itself is chosen when printing; no printer is current at start.
    {"Starteinstellungen", "Drucker", "", 64, U::Text, false, R::Nie, B::Keiner, 0, 0},
    {"Starteinstellungen", "Torte", "-1", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Starteinstellungen", "Insolvenzumlage", "1", 4, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    // The extra health rate: at most four characters, no separator rewrite.
    {"Starteinstellungen", "KVZusatzB", "0", 5, U::Zahltext, false, R::Nie, B::Spanne, 0, kSatzHoechst},
    {"VorNach", "Zuschuss", "-1", 6, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"VorNach", "GKV", "0", 6, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"VorNach", "Folgejahr", "0", 6, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"VorNach", "VWLweg", "-1", 6, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
    {"Programm", "gross", "-1", 6, U::Ganzzahl, false, R::Nie, B::Keiner, 0, 0},
}};
// clang-format on

namespace {

std::string Ganztext(int wert) {
  char puffer[8];
  const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
  return std::string(puffer, ende);
}

// The checked value of `text`, or nothing when it is no number or out of range.
std::optional<std::string> Pruefen(const StartSchluessel& k, const std::string& text,
                                   const platform::Separators& trenner, double bis) {
  switch (k.umwandlung) {
    case U::Text:
      return text;
    case U::Einzelzahl:
      if (!Einzelzahl(text, trenner)) return std::nullopt;
      if (k.bereich == B::Spanne && !StartwertImBereich(text, trenner, k.von, bis, 0)) return std::nullopt;
      return text;
    case U::Ganzzahl: {
      const auto zahl = Ganzzahl(text, trenner);
      if (!zahl) return std::nullopt;
      if (k.bereich == B::Klemmen)
        return Ganztext(std::clamp<int>(*zahl, static_cast<int>(k.von), static_cast<int>(bis)));
      if (k.bereich != B::Keiner && (*zahl < k.von || *zahl > bis)) return std::nullopt;
      return text;
    }
    case U::Zahltext: {
      const double schritt = k.bereich == B::Halbe ? 0.5 : k.bereich == B::Spanne ? 0 : 1;
      const bool gut = k.bereich == B::Keiner ? Einzelzahl(text, trenner).has_value()
                                              : StartwertImBereich(text, trenner, k.von, bis, schritt);
      if (!gut) return std::nullopt;
      return text;
    }
  }
  return std::nullopt;
}

// Why a value is not taken as it stands: no number, or what the key's box takes.
std::string Abweichungsgrund(const StartSchluessel& k, const std::string& text, const platform::Separators& trenner,
                             double bis) {
  if (!Einzelzahl(text, trenner)) return "keine Zahl";
  const std::string spanne = platform::PlainNumberText(platform::Variant(k.von), trenner) + " bis " +
                             platform::PlainNumberText(platform::Variant(bis), trenner);
  switch (k.bereich) {
    case B::Halbe:
      return "kein zulässiger Wert (" + spanne + " in halben Schritten)";
    case B::Spanne:
    case B::Klemmen:
      return "kein zulässiger Wert (" + spanne + ")";
    default:
      return "kein zulässiger Wert (ganze Zahl von " + spanne + ")";
  }
}

// The values of the table's keys as the file holds them (unquoted): only the first section
// of a name counts, and in it the first key of a name, as the profile functions look them
// up. One pass over the lines builds the document's hashed index.
std::array<std::optional<std::string>, kStartSchluesselAnzahl> Rohwerte(std::string_view text) {
  std::array<std::optional<std::string>, kStartSchluesselAnzahl> roh{};
  const platform::ProfileDocument datei = platform::ProfileDocument::Parse(text);
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    const StartSchluessel& k = kStartSchluessel[i];
    if (const auto wert = datei.Value(k.abschnitt, k.name)) roh[i] = std::string(platform::StripQuotes(*wert));
  }
  return roh;
}

}  // namespace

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
  StartSettings s;
  s.trenner_ = trenner;
  const auto roh = Rohwerte(text);
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    const StartSchluessel& k = kStartSchluessel[i];
    std::string vorgabe = k.imDatenordner ? datenordner + "/" + k.vorgabe : std::string(k.vorgabe);
    // The default loses its trailing blanks, as the profile functions strip them.
    vorgabe.erase(vorgabe.find_last_not_of(" \t") + 1);
    // The state list depends on the region read before it: 0 to 5 in the East.
    double bis = k.bis;
    if (k.bereich == B::Bundesland && s.Ganz(Start::Neuland) == 1) bis = 5;

    const auto aufbereiten = [&](std::string_view wert) {
      return Aufbereiten(wert, k.puffer, k.leerIstNull, k.umschreiben, trenner.decimal);
    };
    s.vorhanden_[i] = roh[i].has_value();
    std::optional<std::string> wert;
    std::string gelesen;
    if (roh[i]) {
      gelesen = aufbereiten(*roh[i]);
      wert = Pruefen(k, gelesen, trenner, bis);
    }
    // An empty value says nothing: it takes the default like a missing key, unreported.
    const bool leer = roh[i] && roh[i]->find_first_not_of(" \t") == std::string::npos;
    const bool abgelehnt = roh[i] && !leer && !wert;
    // A missing key, and a value that is no number or outside its range, take the default.
    if (!wert) wert = Pruefen(k, aufbereiten(vorgabe), trenner, bis);
    // The West default of the state lies outside the East list: its first entry then.
    s.werte_[i] = wert.value_or("0");
    // A value refused, or clamped to its range, is reported with what is taken instead.
    const bool geklemmt =
        roh[i] && !abgelehnt && k.bereich == B::Klemmen && Ganzzahl(s.werte_[i], trenner) != Ganzzahl(gelesen, trenner);
    if (abgelehnt || geklemmt) {
      s.abweichungen_.push_back(
          {static_cast<Start>(i), gelesen, Abweichungsgrund(k, gelesen, trenner, bis), s.werte_[i]});
    }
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

std::string Abweichungsmeldung(const StartSettings& s, const std::string& pfad) {
  if (s.Abweichungen().empty()) return {};
  std::string text = "Die Starteinstellungen in „" + pfad + "“ enthalten Werte, die nicht übernommen werden:";
  for (const Startabweichung& a : s.Abweichungen()) {
    const StartSchluessel& k = Schluessel(a.schluessel);
    text += std::string("\n[") + k.abschnitt + "] " + k.name + " = „" + a.gelesen + "“: " + a.grund + "; es gilt „" +
            a.verwendet + "“.";
  }
  return text;
}

int16_t StartSettings::Ganz(Start s) const { return Ganzzahl(Text(s), trenner_).value_or(0); }

float StartSettings::Einzel(Start s) const { return Einzelzahl(Text(s), trenner_).value_or(0.0f); }

}  // namespace tarvex::startsettings
