#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/numeric/separators.hpp"
#include "platform/numeric/variant.hpp"

// The start-settings loader's reading of tarvex.ini, without the main window: the keys one
// at a time, their conversion with the runtime's error numbers, the start values' keys and
// ranges, and the message that names the failed step.
namespace tarvex::storage {

// A value the loader cannot take, with the runtime's error number and description.
struct Ladefehler {
  int nummer;
  std::string beschreibung;
};

inline const Ladefehler kTypenUnvertraeglich{13, "Typen unverträglich"};
inline const Ladefehler kUeberlauf{6, "Überlauf"};
inline const Ladefehler kUngueltigesArgument{5, "Ungültiger Prozeduraufruf oder ungültiges Argument"};

// Reads the keys one at a time and converts them; a failure throws a Ladefehler, and the
// message names the step it happened in.
class Leser {
 public:
  Leser(std::string datei, const platform::Separators& trenner) : datei_(std::move(datei)), trenner_(trenner) {}

  std::string schritt;  // quoted by the failure message

  std::string Text(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                   int puffer) const;
  // An empty value counts as "0".
  std::string TextOderNull(const std::string& abschnitt, const std::string& schluessel, const std::string& vorgabe,
                           int puffer) const;
  int16_t Ganz(const std::string& text) const;
  float Einzel(const std::string& text) const;

 private:
  std::string datei_;
  const platform::Separators& trenner_;
};

// The loader's failure message: the error number, the step and the reason.
std::string Fehlermeldung(const Ladefehler& fehler, const std::string& schritt);

// The keys of section [Starteinstellungen] with their defaults, in the order of StartWerte.
inline constexpr const char* kStartwerte[][2] = {{"Kinderfreibeträge", "0"},
                                                 {"Steuerklasse", "3"},
                                                 {"Kirchensteuerpflicht", "1"},
                                                 {"Neuland", "0"},
                                                 {"Land", "6"},
                                                 {"Symbolleiste", "1"},
                                                 {"Erläuterungszeile", "1"},
                                                 {"Tooltips", "1"},
                                                 {"SV-Automatik", "3"},
                                                 {"Sonder", "0"},
                                                 {"Knappschaft", "0"}};

// The start values that select a class, a state, an insurance scheme or a rule of the new
// profile, with their ranges; a value outside them (or no number) counts as the key's
// default, so a hand-edited file never selects what does not exist. `bisher` holds the
// values taken so far: the state's list depends on Neuland.
bool StartwertZulaessig(size_t index, const std::string& wert, const std::array<platform::Variant, 12>& bisher,
                        const platform::Separators& trenner);

}  // namespace tarvex::storage
