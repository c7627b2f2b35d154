// The employee's share of the care-insurance rate on the main window: the childless check box
// PVP and, from July 2023, the number of children under 25 in the combo PflegeKinderCmb.
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::mainwindow {

// The status-line text over the check box, by period and, from July 2023, by the parent flag.
std::string Lohn::PVPHinweis() const {
  if (rs.JahrCode <= core::JC(2021)) return "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!";
  if (!core::AbMonat(rs, 2023, 7)) return "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!";
  if (rs.PVElternteil == 1) {
    return "PV-Abschlag nach Elterneigenschaft und " + std::to_string(rs.PVKinderUnter25) +
           " Kindern unter 25 Jahren! -- Häkchen = kinderlos!";
  }
  return "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!";
}

void Lohn::PVP_MouseMove() { lblStatus.SetCaption(PVPHinweis()); }

void Lohn::PVP_Click() { core::PVP_Click(k_); }

void Lohn::PflegeKinderCmb_Change() { core::PflegeKinderCmb_Change(k_); }

// Typed text and a chosen entry alike; the month choice runs it after it put the remembered
// count back into the box. A count taken shows its hint.
void Lohn::PflegeKinderCmb_Click() {
  if (core::PflegeKinderCmb_Click(k_)) lblStatus.SetCaption(PVPHinweis());
}

void Lohn::PflegeKinderCmb_Validate() { core::PflegeKinderCmb_Validate(k_); }

}  // namespace tarvex::mainwindow
