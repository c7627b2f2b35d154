#include "core/rechnung/neuberechnung.hpp"

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/ergebnisse.hpp"
#include "core/rechnung/kammerbeitrag.hpp"
#include "core/rechnung/neuberechnung_eingaben.hpp"
#include "core/rechnung/neuberechnung_steuern.hpp"
#include "core/rechnung/sv_beitraege.hpp"

namespace tarvex::core {

void Neuberechnung(Rechenkontext& k) {
  if (k.neuberechnungAufgeschoben > 0) return;  // the deferring procedure recomputes at its end
  k.lauf = Rechenlauf{};
  Eingabestufe(k);             // year, class factors, pay, allowances, taxable incomes
  SVEntgeltBestimmen(k);       // the month's social-insurance pay
  Einmalentscheidung(k);       // the one-off payment's March clause and year-to-date values
  BeschaeftigungFestlegen(k);  // the kind of employment, on the regular pay
  KammerbeitragFestlegen(k);   // the chamber levy on the base of the state's law
  Steuerstufe(k);              // wage tax, one-off payment tax, surcharge, church tax
  Grenzmarkierung(k);          // labels of branches whose ceiling the pay exceeds
  SVBeitraege(k);              // contributions, transition zone, mini-jobs, one-off contributions
  Ergebnisse(k);               // panels, net pay, employer side, personnel costs, chart and colours
  if (k.nachNeuberechnung) k.nachNeuberechnung();
}

}  // namespace tarvex::core
