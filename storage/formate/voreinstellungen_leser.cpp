#include "storage/formate/voreinstellungen_leser.hpp"

#include "platform/numeric/number_parse.hpp"
#include "storage/formate/starteinstellungen.hpp"

namespace tarvex::storage {

std::string Leser::Text(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                        int puffer) const {
  return IniText(datei_, abschnitt, schluessel, vorgabe, puffer);
}

std::string Leser::TextOderNull(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                                int puffer) const {
  std::string wert = Text(abschnitt, schluessel, vorgabe, puffer);
  return wert.empty() ? "0" : wert;
}

int16_t Leser::Ganz(const std::string& text) const {
  const auto zahl = platform::ParseLocaleNumber(text, trenner_);
  if (!zahl) throw kTypenUnvertraeglich;
  const auto wert = Ganzzahl(text, trenner_);
  if (!wert) throw kUeberlauf;
  return *wert;
}

float Leser::Einzel(const std::string& text) const {
  const auto wert = Einzelzahl(text, trenner_);
  if (!wert) throw platform::ParseLocaleNumber(text, trenner_) ? kUeberlauf : kTypenUnvertraeglich;
  return *wert;
}

std::string Fehlermeldung(const Ladefehler& fehler, const std::string& schritt) {
  return "Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!\n"
         "\n"
         "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler " +
         std::to_string(fehler.nummer) + "\n" + "wurde ausgelöst beim: " + schritt + ",\n" +
         "wegen: " + fehler.beschreibung + "\n" +
         "Bitte wenden Sie sich an den Autor, falls eine korrekte Neuinstallation den Fehler nicht beseitigt!\n"
         "\n"
         "Das Programm wird abgebrochen!";
}

bool StartwertZulaessig(size_t index, const std::string& wert, const std::array<platform::Variant, 12>& bisher,
                        const platform::Separators& trenner) {
  enum : size_t { kKinder = 0, kKlasse = 1, kNeuland = 3, kLand = 4, kSVAutomatik = 8, kSonder = 9, kKnappschaft = 10 };
  switch (index) {
    case kKinder:
      return StartwertImBereich(wert, trenner, 0, 99.5, 0.5);
    case kKlasse:
      return StartwertImBereich(wert, trenner, 1, 6);
    case kNeuland:
      return StartwertImBereich(wert, trenner, 0, 1);
    case kLand: {
      // East list: Berlin to Thüringen (0-5); West list: Baden-Württemberg to Schleswig-Holstein (0-10).
      const platform::Variant& neuland = bisher[kNeuland];
      const bool ost = neuland.IsText() && StartwertImBereich(neuland.AsText(), trenner, 1, 1);
      return StartwertImBereich(wert, trenner, 0, ost ? 5 : 10);
    }
    case kSVAutomatik:
      return StartwertImBereich(wert, trenner, 0, 3);
    case kSonder:
      return StartwertImBereich(wert, trenner, 0, 1);
    case kKnappschaft:
      return StartwertImBereich(wert, trenner, -1, 1);  // the editor writes -1 for ticked
    default:
      return true;
  }
}

}  // namespace tarvex::storage
