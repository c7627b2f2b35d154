#pragma once

#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"
#include "tables/statistics/statistiklauf.hpp"
#include "tests/support/kopienprofil.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace tarvex::tables::testing {

// A run's questions answered from a script; element 16 of every array carries a mark that no
// run may touch.
struct Lauf {
  platform::ScriptedMessages meldungen;
  platform::ScriptedInputs eingaben;
  comparisons::Variantenspalten spalten;

  Lauf() {
    for (auto* texte : {&spalten.VglBrutto, &spalten.VglNettoE, &spalten.VglKindergeld}) (*texte)[16].text = "frei";
    spalten.HistKVSatz[16] = -1.0f;
  }
  // The run on a profile as it stands; `warnfarbe` that of its window.
  Statistiklauf Rechnen(const core::Rechenstand& rs, const core::LohnBasis& lohn,
                        platform::Colour warnfarbe = support::Kopienprofil::kWarnfarbe) {
    return Statistik_rechnen(rs, lohn, warnfarbe, meldungen, eingaben, spalten);
  }
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> m;
    for (const auto& s : meldungen.shown) m.push_back(s.title + ": " + s.prompt);
    return m;
  }
};

}  // namespace tarvex::tables::testing
