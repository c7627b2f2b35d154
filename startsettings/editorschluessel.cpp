#include "startsettings/editorschluessel.hpp"

#include <string_view>

#include "startsettings/zahltexte.hpp"

namespace tarvex::startsettings {

namespace {

using L = Lesart;
using R = Umschreiben;

// Whether `text` passes the key's test, so the window can take it as the key says.
bool Gilt(const EditorSchluessel& k, const std::string& text, const platform::Separators& trenner) {
  switch (k.lesart) {
    case L::Text:
      return true;
    case L::Zahltext:
    case L::Einzelzahl:
      return Einzelzahl(text, trenner).has_value();
    case L::NullOderEins:
      return StartwertImBereich(text, trenner, 0, 1);
    case L::Ganzzahl:
      return Ganzzahl(text, trenner).has_value();
    case L::Langzahl:
      return Langzahl(text, trenner).has_value();
  }
  return false;
}

}  // namespace

// clang-format off
const std::array<EditorSchluessel, kEditorSchluesselAnzahl> kEditorSchluessel{{
    // Seven characters reach the editor whole (the main program keeps six).
    {"folgender Zeitraum", "KVA", "4050", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KVN", "4050", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "RVA", "6000", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "RVN", "5200", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "RVB", "18,9", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "AVB", "3", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "PVB", "2,35", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "GVA", "450", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "GVN", "450", 8, L::Text, true, R::Immer, std::nullopt},
    // Half a child allowance: the window shows it doubled.
    {"folgender Zeitraum", "HKFB", "7008", 8, L::Zahltext, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KVB", "14,6", 8, L::Text, true, R::Immer, Start::KVB},
    {"folgender Zeitraum", "FB", "0", 8, L::Text, true, R::Immer, Start::FB},
    {"folgender Zeitraum", "AGE", "0", 8, L::Text, true, R::Immer, Start::AGE},
    {"folgender Zeitraum", "FBP", "0", 8, L::Text, true, R::Immer, Start::FBP},
    {"folgender Zeitraum", "AGEP", "0", 8, L::Text, true, R::Immer, Start::AGEP},
    {"folgender Zeitraum", "SOL", "5,5", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KNAPA", "7200", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KNAPN", "6200", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KNAZUA", "450", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KNAZUN", "450", 8, L::Text, true, R::Immer, std::nullopt},
    {"folgender Zeitraum", "KNAZUP", "6,2", 8, L::Text, true, R::Immer, std::nullopt},
    {"Starteinstellungen", "Kinderfreibeträge", "0", 5, L::Text, true, R::Immer, Start::Kinderfreibetraege},
    {"Starteinstellungen", "Steuerklasse", "3", 5, L::Text, true, R::Immer, Start::Steuerklasse},
    {"Starteinstellungen", "Kirchensteuerpflicht", "1", 5, L::Text, true, R::Immer, Start::Kirchensteuerpflicht},
    {"Starteinstellungen", "Neuland", "0", 5, L::NullOderEins, true, R::Immer, Start::Neuland},
    {"Starteinstellungen", "Land", "6", 5, L::Text, true, R::Immer, Start::Land},
    {"Starteinstellungen", "Symbolleiste", "1", 5, L::Text, true, R::Immer, Start::Symbolleiste},
    {"Starteinstellungen", "Erläuterungszeile", "1", 5, L::Text, true, R::Immer, Start::Erlaeuterungszeile},
    {"Starteinstellungen", "Tooltips", "0", 5, L::Text, true, R::Immer, Start::Tooltips},
    {"Starteinstellungen", "SV-Automatik", "3", 5, L::Text, true, R::Immer, Start::SVAutomatik},
    {"Starteinstellungen", "Sonder", "0", 5, L::Text, true, R::Immer, Start::Sonder},
    {"Starteinstellungen", "Knappschaft", "0", 5, L::Text, true, R::Immer, Start::Knappschaft},
    {"Starteinstellungen", "Insolvenzumlage", "1", 5, L::Ganzzahl, false, R::Nie, Start::Insolvenzumlage},
    {"Kammerbeitrag", "Prozent", "0", 6, L::Einzelzahl, true, R::AbZweiZeichen, Start::KammerProzent},
    {"Kammerbeitrag", "ab", "0", 6, L::Einzelzahl, true, R::AbZweiZeichen, Start::KammerAb},
    {"Kammerbeitrag", "maximal", "0", 6, L::Einzelzahl, true, R::AbZweiZeichen, Start::KammerMaximal},
    // Insurer names and their extra rates, in pairs; an empty value stays empty.
    {"Krankenkassenbeiträge", "Kasse1", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag1", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse2", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag2", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse3", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag3", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse4", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag4", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse5", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag5", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse6", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag6", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse7", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag7", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Krankenkassenbeiträge", "Kasse8", "", 40, L::Text, false, R::Nie, std::nullopt},
    {"Krankenkassenbeiträge", "Beitrag8", "", 40, L::Text, false, R::Immer, std::nullopt},
    {"Randeinstellung", "links", "20", 5, L::Ganzzahl, false, R::Nie, Start::RandLinks},
    {"Randeinstellung", "oben", "5", 5, L::Ganzzahl, false, R::Nie, Start::RandOben},
    {"Randeinstellung", "Fontsize", "11", 5, L::Ganzzahl, false, R::Nie, Start::Fontsize},
    {"Randeinstellung", "Fusszeile", "True", 8, L::Text, false, R::Nie, Start::Fusszeile},
    {"Randeinstellung", "Anfangstext", "", 100, L::Text, false, R::Nie, Start::Anfangstext},
    {"Randeinstellung", "Zeile1", "", 130, L::Text, false, R::Nie, Start::Zeile1},
    {"Randeinstellung", "Zeile2", "", 130, L::Text, false, R::Nie, Start::Zeile2},
    {"Randeinstellung", "Zeile3", "", 130, L::Text, false, R::Nie, Start::Zeile3},
    {"Randeinstellung", "Zeile4", "", 130, L::Text, false, R::Nie, Start::Zeile4},
    {"Arbeitgeber", "U1", "0", 5, L::Einzelzahl, false, R::AbZweiZeichen, Start::U1},
    {"Arbeitgeber", "U2", "0", 5, L::Einzelzahl, false, R::AbZweiZeichen, Start::U2},
    {"Arbeitgeber", "BGG", "0", 5, L::Einzelzahl, false, R::AbZweiZeichen, Start::BGG},
    {"Arbeitgeber", "BG-Grenze", "73800", 10, L::Einzelzahl, false, R::Nie, Start::BGGrenze},
    {"Passwort", "Pass", "", kPassPuffer, L::Text, false, R::Nie, Start::Pass},
    // Written in this spelling, read as KVZusatzB: the same key, names match in any case.
    {"Starteinstellungen", "KVzusatzB", "0", 5, L::Einzelzahl, false, R::Nie, Start::KVZusatzB},
    {"Stundenlohn", "0", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "1", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "2", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "3", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "4", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "5", "0", 6, L::Text, false, R::Immer, std::nullopt},
    {"Stundenlohn", "6", "0", 6, L::Text, false, R::Immer, std::nullopt},
    // The user's own colour scheme: light yellow, red, blue, dark green, light grey, grey, black,
    // yellow, blue, green, red, red.
    {"Farben", "0", "8454143", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "1", "255", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "2", "16711680", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "3", "32768", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "4", "14737632", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "5", "8421504", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "6", "0", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "7", "65535", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "8", "16711680", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "9", "65280", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "10", "255", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Farben", "11", "255", 16, L::Langzahl, false, R::Nie, std::nullopt},
    {"Starteinstellungen", "Freibetr", "-1", 6, L::Text, false, R::Nie, Start::Freibetr},
    // The edition, for the caption; the editor never writes [Warnungen].
    {"Warnungen", "MUS", "0", 6, L::Ganzzahl, false, R::Nie, Start::MUS},
}};
// clang-format on

std::string Vorgabe(const EditorSchluessel& k) {
  return k.hauptprogramm ? Schluessel(*k.hauptprogramm).vorgabe : k.vorgabe;
}

std::string Lesen(const EditorSchluessel& k, const platform::ProfileDocument& datei, const StartSettings& haupt,
                  const platform::Separators& trenner) {
  if (k.hauptprogramm) return haupt.Text(*k.hauptprogramm);
  const auto aufbereiten = [&](std::string_view wert) {
    return Aufbereiten(wert, k.puffer, k.leerIstNull, k.umschreiben, trenner.decimal);
  };
  if (const auto wert = datei.Value(k.abschnitt, k.name)) {
    std::string text = aufbereiten(platform::StripQuotes(*wert));
    if (Gilt(k, text, trenner)) return text;
  }
  return aufbereiten(Vorgabe(k));
}

}  // namespace tarvex::startsettings
