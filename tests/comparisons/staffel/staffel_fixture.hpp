#pragma once

#include <memory>
#include <string>

#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenfrage.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons::testing {

// The staffel's tests: a plain profile of the year with a gross put in, tax class III (no
// wage tax below about 2.400 a month in 2023, so the stages' figures are the contributions
// alone).
struct Staffelprofil {
  explicit Staffelprofil(int jahr = 2023, int16_t monat = 1, int bruttoEuro = 2200, int16_t klasse = 3)
      : h(core::JC(jahr), monat), brutto(bruttoEuro) {
    // The extra tax-free amount of the year, as the year choice at start sets it.
    core::AufstockungSetzen(h.rs);
    h.Steuerklasse(klasse);
    h.Brutto(brutto);
  }
  support::Kopienprofil h;
  core::Rechenstand& rs = h.rs;
  int brutto;  // the gross put in, whole euros

  // The input dialog, loaded; "--> &weiter" counts its presses.
  std::unique_ptr<StufenFrage> Frage() {
    auto f = h.Bauen<StufenFrage>(Staffelumfeld{}, [this](StufenFrage&) { ++weiter; });
    f->Load();
    return f;
  }
  int weiter = 0;

  // The gross put in again recomputes the profile after a change of the state made by the
  // test.
  void Neu_berechnen() { h.Brutto(brutto); }

  // The staffel run on the profile as it stands.
  Staffeltabelle Tabelle(const Staffelrechnung& neu = Kopie_neu_berechnen) {
    return Staffel_rechnen(rs, h.lohn, support::Kopienprofil::kWarnfarbe, h.dienste.messages, neu);
  }

  // The three stages, the vehicle and the VWL choice as the dialog stores them.
  void Stufen(const char* w0, const char* z0, const char* w1, const char* z1, const char* w2, const char* z2,
              int16_t art) {
    auto f = Frage();
    const char* w[3] = {w0, w1, w2};
    const char* z[3] = {z0, z1, z2};
    for (int16_t i = 0; i < 3; ++i) {
      f->WandWert(i).SetText(w[i]);
      f->AGZusch(i).SetText(z[i]);
    }
    if (art < kKeinWeg) f->BAVCombo.SetListIndex(art);
  }
};

}  // namespace tarvex::comparisons::testing
