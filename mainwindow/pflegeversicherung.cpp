// The employee's share of the care-insurance rate on the main window: the childless check box
// PVP and, from July 2023, the number of children under 25 in the combo PflegeKinderCmb.
#include <string>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::mainwindow {

namespace {

namespace msg = platform::msg;

constexpr double kKinderMax = 5;             // the care discount counts up to five children
constexpr double kKinderZahlGrenze = 32767;  // beyond a 16-bit count a text is no count at all

}  // namespace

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

void Lohn::PflegeKinderCmb_Change() {
  if (pflegeKinderStill_) return;
  PflegeKinderCmb_Click();
}

// Typed text and a chosen entry alike; the month choice runs it after it put the remembered
// count back into the box.
void Lohn::PflegeKinderCmb_Click() {
  const std::string text = PflegeKinderCmb.text();
  const auto zahl = platform::ParseStrictAmount(text, rs.separators, false);
  // The beginning of a count ("", ",") waits for the rest; leaving the box judges it.
  if (!zahl && platform::IsStrictAmountPrefix(text, rs.separators, false)) return;
  if (!zahl || platform::ToDouble(*zahl) > kKinderZahlGrenze) {
    PflegeKinderAblehnen();
    return;
  }
  if (platform::ToDouble(*zahl) > kKinderMax) {
    // More than five count as five: the box reads "5", which runs these steps for "5".
    PflegeKinderCmb.SetText("5");
    return;
  }
  // A fraction rounds to the even neighbour at a half: 2,5 counts as 2.
  const int16_t kinder = platform::ToInt16(platform::ToDouble(*zahl));
  pflegeKinderGueltig_ = text;
  core::PflegeKinderUebernehmen(k_, kinder);
  lblStatus.SetCaption(PVPHinweis());
}

void Lohn::PflegeKinderCmb_Validate() {
  const std::string text = PflegeKinderCmb.text();
  if (text.empty()) {
    // An emptied box reads "0" again, which runs the steps for "0".
    PflegeKinderCmb.SetText("0");
    return;
  }
  if (platform::ParseStrictAmount(text, rs.separators, false)) return;  // taken while typed
  PflegeKinderAblehnen();
}

// A refused text changes nothing: the last accepted count and its text stay.
void Lohn::PflegeKinderAblehnen() {
  Eingabe_ablehnen("Bitte geben Sie eine gültige Zahl ein!", msg::kExclamation, "");
  pflegeKinderStill_ = true;
  PflegeKinderCmb.SetText(pflegeKinderGueltig_);
  pflegeKinderStill_ = false;
}

}  // namespace tarvex::mainwindow
