#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "comparisons/betragsfrage.hpp"
#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergleichsspalte.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/rechenkopie.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::comparisons::variants {

// What a comparison driver works with: the profile (of which it writes only what the
// comparison window reads: `VergleichModus`, `VergleichBetrag`, `AusgangsNettoText`), the
// main window's computation part, from which every run's computation copy is taken, the
// services for its questions and notes, and what its window takes of the main window. Each
// recomputation of a copy goes through `rechnen`, so tests see the copy's state per run.
struct Vergleichsumgebung {
  core::Rechenstand& rs;
  const core::LohnBasis& lohn;
  platform::Colour warnfarbe;
  platform::Services dienste;
  Variantenspalten& varianten;  // the program's comparison result arrays
  Verglumfeld umfeld = {};
  std::function<void(core::Rechenkopie&)> rechnen = [](core::Rechenkopie& k) { k.Neuberechnen(); };

  std::unique_ptr<core::Rechenkopie> Kopie() const { return std::make_unique<core::Rechenkopie>(rs, lohn, warnfarbe); }
  std::unique_ptr<vergl> Fenster() const { return std::make_unique<vergl>(rs, dienste, varianten, umfeld); }
  void Melden(const std::string& text, int16_t stil, const std::string& titel) const {
    dienste.messages.MsgBox(text, stil, titel);
  }
};

// The input box of a comparison's amount, its default `vorgabe` written with two decimals.
Betragsfrage Betragsfrage_zu(const Vergleichsumgebung& u, const std::string& frage, const std::string& titel,
                             int vorgabe);

// Asks once for an amount (Betragsfrage::Fragen): nothing for Cancel or an empty answer.
std::optional<Eingabebetrag> Betrag_erfragen(const Vergleichsumgebung& u, const std::string& frage,
                                             const std::string& titel, int vorgabe);

// December 2015: the comparisons end (silently when warnings are off). True when it ended.
bool Dezember2015(const Vergleichsumgebung& u);

// The guards every comparison of the pension vehicles and of the working-time account
// shares; each shows its refusal and answers true.
bool SteuerfreiVorhanden(const Vergleichsumgebung& u);
bool SVBruttoFest(const Vergleichsumgebung& u);
bool OhneBrutto(const Vergleichsumgebung& u);
// Class 6 has no first employment for a company pension: shown with `symbol`; true in class 6.
bool Klasse6Warnung(const Vergleichsumgebung& u, int16_t symbol);
// The searches need a net pay to start from: `netto` that of the last recomputation.
bool OhneNetto(const Vergleichsumgebung& u, double netto);
bool OhneNetto(const Vergleichsumgebung& u);
// A gross above 30000 is refused, with `symbol`.
bool UeberHoechstbrutto(const Vergleichsumgebung& u, int16_t symbol);
// The message of that refusal alone: "Brutto-Einkommen liegt über 30.000 €!", with `symbol`.
void Hoechstbrutto_melden(const Vergleichsumgebung& u, int16_t symbol);

// The note on a possible change into compulsory health insurance when the amount takes the
// gross below the limit.
void Krankenversicherungshinweis(const Vergleichsumgebung& u, double brutto, double betrag);

// The gross as entered, as a number.
double Brutto(const core::Rechenstand& rs);

// The result panels of a copy's last recomputation as a column (taxes, contributions, net
// pay and personnel costs; the other rows empty).
Spalte Ergebnisspalte(const core::Rechenkopie& k);

// The §40b monthly limit the direct-insurance runs cap at: 284 DM in the DM years, 146 €.
int16_t Grenze40b(const core::Rechenstand& rs);

inline constexpr int kHoechstbrutto = 30000;
inline constexpr int16_t kSatz40b = 20;

}  // namespace tarvex::comparisons::variants
