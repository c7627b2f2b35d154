#pragma once

#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/tarif/rechenstand.hpp"
#include "tables/statistics/statistiklauf.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables::testing {

// What a statistics run leaves for its window, written by hand (year index i = year - 1992,
// every amount in euro with the euro sign's suffix):
//   gross 2000 + 100 i, wage tax 100 + 10 i, surcharge 0, church tax 9 + i, flat taxes 0,
//   KV 140 + 5 i, RV 190 + 5 i, AV 65, PV 17, net 1000 + 50 i, Kindergeld 100,
//   personnel costs 2400 + 120 i;
// the series of a run in July (2005 health rate 13.3); class III with 1.5 child allowances in
// Nordrhein-Westfalen (west, state 4 of the western list), July.
// Net plus Kindergeld S(i) = 1100 + 50 i against S(0) = 1100; personnel costs against 2400.
// The profile is the plain one of 2023 with these settings; the services are its doubles.
struct HistStand {
  support::Kopienprofil profil;
  core::Rechenstand& rs = profil.rs;
  comparisons::Variantenspalten spalten;

  static std::string Euro(int betrag) {
    std::string zahl = std::to_string(betrag);
    if (zahl.size() > 3) zahl.insert(zahl.size() - 3, ".");
    return zahl + ",00  €";
  }

  HistStand() {
    Statistikreihen_schreiben(spalten, 7);
    for (int i = 0; i < kStatistikjahre; ++i) {
      const auto n = static_cast<size_t>(i);
      const auto setzen = [&](comparisons::Variantenspalten::Texte& texte, int betrag) {
        texte[n] = comparisons::Spaltenwert_lesen(rs, Euro(betrag));
      };
      setzen(spalten.VglBrutto, 2000 + 100 * i);
      setzen(spalten.VglSteuern, 100 + 10 * i);
      setzen(spalten.VglSoliBei, 0);
      setzen(spalten.VglKirchSteuer, 9 + i);
      setzen(spalten.VglPauschAnz, 0);
      setzen(spalten.VglKrankBei, 140 + 5 * i);
      setzen(spalten.VglRentBei, 190 + 5 * i);
      setzen(spalten.VglArbeitslosBei, 65);
      setzen(spalten.VglPflegeBei, 17);
      setzen(spalten.VglNettoE, 1000 + 50 * i);
      setzen(spalten.VglKindergeld, 100);
      setzen(spalten.VglNettoP, 2400 + 120 * i);
    }
    rs.RechenMonat = 7;
    rs.LStKlasse = 3;
    rs.KfbZahl = 1.5f;
    rs.LandNeu = 0;
    rs.LandIndex = 4;
    rs.LandNamen[10] = "Nordrhein-Westfalen";
    rs.OrdnerGrafiken = "/tmp/Grafiken";
  }
};

}  // namespace tarvex::tables::testing
