#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "comparisons/variants/nachkorrektur.hpp"
#include "comparisons/variants/vergleichsumgebung.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/rechnung/rechenkopie.hpp"

namespace tarvex::comparisons::variants {

// What the projections and the VWL re-dedication work with: the comparisons' surroundings (the
// profile, the main window's computation part, the services, each recomputation of a copy),
// the main window's own computation, into which a result is put in one step, and the settings
// dialog on its capital-forming tab (the main window recomputes after it).
struct Hochrechnungsumgebung {
  Vergleichsumgebung& u;
  core::Rechenkontext& hauptfenster;
  std::function<void()> vwlEingeben = [] {};
};

// The labels of the profile's tax-free line and net item 2 for a vehicle.
struct Zahlungstexte {
  const char* steuerfrei;
  const char* nettoabzug2;
};

// The copy a projection starts from: the only-tax-free switches set, no tax-free payment and
// no net item 2; recomputed.
std::unique_ptr<core::Rechenkopie> Projektionskopie(const Vergleichsumgebung& u);

// The payment `art` whose net payout lies the waiver `x` below the copy's net as it stands:
// the search of the projections on the copy, each pass putting the payment into force as
// `festsetzen` does. Nothing when the target net lies above 30000, which is refused with
// the limit message.
std::optional<Nachkorrektur> Zahlung_suchen(const Vergleichsumgebung& u, core::Rechenkopie& k, float x, int16_t art,
                                            const std::function<void(core::Rechenstand&, float)>& festsetzen);

// Writes the payment of a copy into the profile (tax-free amount, net item 2, kind of vehicle,
// flat-taxed Pensionskasse part, the two labels, the only-tax-free switches) and marks it
// changed; the caller recomputes the main window.
void Zahlung_eintragen(const core::Rechenstand& kopie, core::Rechenstand& profil);

// The projection of an employee-financed payment into a U-Kasse (Index 0) or a working-time
// account (Index 1) from the net pay the employee gives up: asked, searched, explained, kept
// in the profile; then another one if the user wants.
void mnuukasse_Click(Hochrechnungsumgebung& hu, int16_t Index);

}  // namespace tarvex::comparisons::variants
