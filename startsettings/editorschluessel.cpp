/*
 * Holds the table of settings keys the editor works with and turns one row plus a parsed ini
 * document into the text the editor shows. A row is read in one of two ways: if it points at a
 * main program key, the already loaded StartSettings supplies the text; otherwise its own
 * EigeneLesart drives buffer, separator rewrite and test. Rows are found by position through the
 * Editor enum, so table and enum must change together: a row put in or moved shifts the keys
 * behind it, and a row left out still compiles, leaving an entry with null names at the end.
 */
#include "startsettings/editorschluessel.hpp"

#include <string_view>

#include "startsettings/zahltexte.hpp"

namespace tarvex::startsettings {

namespace {

using L = Lesart;
using R = Umschreiben;

// Whether `text` passes the key's test, so the window can take it as the key says.
bool Gilt(const EigeneLesart& k, const std::string& text, const platform::Separators& trenner) {
  // The parsed numbers are thrown away; only whether parsing succeeds counts, and the caller keeps
  // the text itself.
  switch (k.lesart) {
    case L::Text:
      return true;
    // HKFB is the one row with this reading: "abc" fails here, so Lesen falls back to "7008".
    case L::Zahltext:
      return Einzelzahl(text, trenner).has_value();
    // The colour rows hold red in the lowest byte: 255 is red and 16711680 (255 * 65536) is blue,
    // which is why they need the 32-bit parser.
    case L::Langzahl:
      return Langzahl(text, trenner).has_value();
  }
  // Reached only by a value outside the enum; a new Lesart without its own case would land here
  // and its keys would always show their default.
  return false;
}

}  // namespace

// clang-format off
const std::array<EditorSchluessel, kEditorSchluesselAnzahl> kEditorSchluessel{{
    // Seven characters reach the editor whole (the main program keeps six).
    {"folgender Zeitraum", "KVA", EigeneLesart{"4050", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KVN", EigeneLesart{"4050", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "RVA", EigeneLesart{"6000", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "RVN", EigeneLesart{"5200", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "RVB", EigeneLesart{"18,9", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "AVB", EigeneLesart{"3", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "PVB", EigeneLesart{"2,35", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "GVA", EigeneLesart{"450", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "GVN", EigeneLesart{"450", 8, L::Text, true, R::Immer}},
    // Half a child allowance: the window shows it doubled.
    {"folgender Zeitraum", "HKFB", EigeneLesart{"7008", 8, L::Zahltext, true, R::Immer}},
    {"folgender Zeitraum", "KVB", Start::KVB},
    {"folgender Zeitraum", "FB", Start::FB},
    {"folgender Zeitraum", "AGE", Start::AGE},
    {"folgender Zeitraum", "FBP", Start::FBP},
    {"folgender Zeitraum", "AGEP", Start::AGEP},
    {"folgender Zeitraum", "SOL", EigeneLesart{"5,5", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KNAPA", EigeneLesart{"7200", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KNAPN", EigeneLesart{"6200", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KNAZUA", EigeneLesart{"450", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KNAZUN", EigeneLesart{"450", 8, L::Text, true, R::Immer}},
    {"folgender Zeitraum", "KNAZUP", EigeneLesart{"6,2", 8, L::Text, true, R::Immer}},
    {"Starteinstellungen", "Kinderfreibeträge", Start::Kinderfreibetraege},
    {"Starteinstellungen", "Steuerklasse", Start::Steuerklasse},
    {"Starteinstellungen", "Kirchensteuerpflicht", Start::Kirchensteuerpflicht},
    {"Starteinstellungen", "Neuland", Start::Neuland},
    {"Starteinstellungen", "Land", Start::Land},
    {"Starteinstellungen", "Symbolleiste", Start::Symbolleiste},
    {"Starteinstellungen", "Erläuterungszeile", Start::Erlaeuterungszeile},
    {"Starteinstellungen", "Tooltips", Start::Tooltips},
    {"Starteinstellungen", "SV-Automatik", Start::SVAutomatik},
    {"Starteinstellungen", "Sonder", Start::Sonder},
    {"Starteinstellungen", "Knappschaft", Start::Knappschaft},
    {"Starteinstellungen", "Insolvenzumlage", Start::Insolvenzumlage},
    {"Kammerbeitrag", "Prozent", Start::KammerProzent},
    {"Kammerbeitrag", "ab", Start::KammerAb},
    {"Kammerbeitrag", "maximal", Start::KammerMaximal},
    // Insurer names and their extra rates, in pairs.
    {"Krankenkassenbeiträge", "Kasse1", Kasse(0)},
    {"Krankenkassenbeiträge", "Beitrag1", Kassenbeitrag(0)},
    {"Krankenkassenbeiträge", "Kasse2", Kasse(1)},
    {"Krankenkassenbeiträge", "Beitrag2", Kassenbeitrag(1)},
    {"Krankenkassenbeiträge", "Kasse3", Kasse(2)},
    {"Krankenkassenbeiträge", "Beitrag3", Kassenbeitrag(2)},
    {"Krankenkassenbeiträge", "Kasse4", Kasse(3)},
    {"Krankenkassenbeiträge", "Beitrag4", Kassenbeitrag(3)},
    {"Krankenkassenbeiträge", "Kasse5", Kasse(4)},
    {"Krankenkassenbeiträge", "Beitrag5", Kassenbeitrag(4)},
    {"Krankenkassenbeiträge", "Kasse6", Kasse(5)},
    {"Krankenkassenbeiträge", "Beitrag6", Kassenbeitrag(5)},
    {"Krankenkassenbeiträge", "Kasse7", Kasse(6)},
    {"Krankenkassenbeiträge", "Beitrag7", Kassenbeitrag(6)},
    {"Krankenkassenbeiträge", "Kasse8", Kasse(7)},
    {"Krankenkassenbeiträge", "Beitrag8", Kassenbeitrag(7)},
    {"Randeinstellung", "links", Start::RandLinks},
    {"Randeinstellung", "oben", Start::RandOben},
    {"Randeinstellung", "Fontsize", Start::Fontsize},
    {"Randeinstellung", "Fusszeile", Start::Fusszeile},
    {"Randeinstellung", "Anfangstext", Start::Anfangstext},
    {"Randeinstellung", "Zeile1", Start::Zeile1},
    {"Randeinstellung", "Zeile2", Start::Zeile2},
    {"Randeinstellung", "Zeile3", Start::Zeile3},
    {"Randeinstellung", "Zeile4", Start::Zeile4},
    {"Arbeitgeber", "U1", Start::U1},
    {"Arbeitgeber", "U2", Start::U2},
    {"Arbeitgeber", "BGG", Start::BGG},
    {"Arbeitgeber", "BG-Grenze", Start::BGGrenze},
    {"Passwort", "Pass", Start::Pass},
    // Written in this spelling, read as KVZusatzB: the same key, names match in any case.
    {"Starteinstellungen", "KVzusatzB", Start::KVZusatzB},
    {"Stundenlohn", "0", Stundenlohn(0)},
    {"Stundenlohn", "1", Stundenlohn(1)},
    {"Stundenlohn", "2", Stundenlohn(2)},
    {"Stundenlohn", "3", Stundenlohn(3)},
    {"Stundenlohn", "4", Stundenlohn(4)},
    {"Stundenlohn", "5", Stundenlohn(5)},
    {"Stundenlohn", "6", Stundenlohn(6)},
    // The user's own colour scheme: light yellow, red, blue, dark green, light grey, grey, black,
    // yellow, blue, green, red, red.
    {"Farben", "0", EigeneLesart{"8454143", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "1", EigeneLesart{"255", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "2", EigeneLesart{"16711680", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "3", EigeneLesart{"32768", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "4", EigeneLesart{"14737632", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "5", EigeneLesart{"8421504", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "6", EigeneLesart{"0", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "7", EigeneLesart{"65535", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "8", EigeneLesart{"16711680", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "9", EigeneLesart{"65280", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "10", EigeneLesart{"255", 16, L::Langzahl, false, R::Nie}},
    {"Farben", "11", EigeneLesart{"255", 16, L::Langzahl, false, R::Nie}},
    {"Starteinstellungen", "Freibetr", Start::Freibetr},
    // The edition, for the caption; the editor never writes [Warnungen].
    {"Warnungen", "MUS", Start::MUS},
}};
// clang-format on

std::string Vorgabe(const EditorSchluessel& k) {
  // The default comes as the table spells it, without Aufbereiten: KVB gives "14,6" with its comma
  // whatever the user's number format. Lesen, in contrast, rewrites the separator.
  if (const auto haupt = k.hauptprogramm()) return Schluessel(*haupt).vorgabe;
  // The variant has just these two alternatives, so std::get finds an EigeneLesart once
  // hauptprogramm() has returned nothing.
  return std::get<EigeneLesart>(k.regel).vorgabe;
}

std::string Lesen(const EditorSchluessel& k, const platform::ProfileDocument& datei, const StartSettings& haupt,
                  const platform::Separators& trenner) {
  // This text was cut, checked and, for margins, clamped when `haupt` was read, so a left margin
  // of "150" arrives here as "100". `datei` is not consulted, so a `haupt` read from another
  // document would mix two states in one window.
  if (const auto start = k.hauptprogramm()) return haupt.Text(*start);
  const EigeneLesart& eigen = std::get<EigeneLesart>(k.regel);
  // Shared by stored value and default, so both get the same treatment: first the cut to puffer -
  // 1 characters, then "0" for an empty text if marked, then the separator. With a buffer of 8,
  // "12345678" becomes "1234567".
  const auto aufbereiten = [&](std::string_view wert) {
    return Aufbereiten(wert, eigen.puffer, eigen.leerIstNull, eigen.umschreiben, trenner.decimal);
  };
  // A missing key skips to the default, but a present empty one does not: an empty KVA becomes "0"
  // through leerIstNull, not "4050".
  if (const auto wert = datei.Value(k.abschnitt, k.name)) {
    // Quotes go first so that they take no room in the buffer.
    std::string text = aufbereiten(platform::StripQuotes(*wert));
    // The test sees the rewritten text, so a number stored with the other decimal separator is
    // judged in the user's format.
    if (Gilt(eigen, text, trenner)) return text;
  }
  // The default is not tested by Gilt, so a new row's default must itself be valid and fit its
  // buffer. SOL's "5,5" comes out as "5.5" for a user whose decimal separator is a point.
  return aufbereiten(eigen.vorgabe);
}

}  // namespace tarvex::startsettings
