/*
 * Builds the rows that printout and clipboard text share and puts a row's captions into screen
 * order.
 */
#include "comparisons/variants/vergl_reihen.hpp"

namespace tarvex::comparisons::variants {

std::array<Tabellenreihe, 10> Abgabenreihen(const vergl& f) {
  return {{{"Lohnsteuer:", "Lohnsteuer", &f.Steuern},
           {"Solizuschlag:", "Solizuschlag", &f.SoliBei},
           {"Kirchensteuer:", "Kirchensteuer", &f.KirchSteuer},
           {"Pauschalsteuern:", "Pauschalsteuer", &f.PauschAnz},
           {"Kranken-Vers.:", "KV", &f.KrankBei},
           {"Renten-Vers.:", "RV", &f.RentBei},
           {"Alos-Vers.:", "AV", &f.ArbeitslosBei},
           {"Pflege-Vers.:", "PV", &f.PflegeBei, false, true},
           {"verfügbar:", "verfügbar:", &f.NettoE},
           {"Nettoänderung:", "Nettoänderung:", &f.NettoMehr, true, true}}};
}

std::array<std::string, 4> Reihenzellen(const platform::ControlArray<platform::Panel>& spalten, bool differenz) {
  return {differenz ? std::string() : spalten(0).caption(), spalten(1).caption(), spalten(3).caption(),
          spalten(2).caption()};
}

}  // namespace tarvex::comparisons::variants
