// The employee's share of the care-insurance rate on the main window: the childless check box
// PVP and, from July 2023, the number of children under 25 in the combo PflegeKinderCmb.
#include <string>

#include "core/tarif/beitraege.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::mainwindow {

namespace {

namespace msg = platform::msg;

constexpr double kKinderMax = 5;          // the care discount counts up to five children
constexpr double kKinderZahlGrenze = 32767;  // beyond a 16-bit count a text is no count at all

}  // namespace

void Lohn::PflegeversicherungVerbinden() {
  PVP.onClick = [this] { PVP_Click(); };
  PVP.onMouseMove = [this] { PVP_MouseMove(); };
  PflegeKinderCmb.onChange = [this] { PflegeKinderCmb_Change(); };
  PflegeKinderCmb.onClick = [this] { PflegeKinderCmb_Click(); };
  PflegeKinderCmb.onValidate = [this] { PflegeKinderCmb_Validate(); };
}

// The status-line text over the check box, by period and, from July 2023, by the parent flag.
std::string Lohn::PVPHinweis() const {
  if (rs.JahrCode <= 121) return "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!";
  if (!core::AbMonat(rs, 2023, 7)) return "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!";
  if (rs.PVElternteil == 1) {
    return "PV-Abschlag nach Elterneigenschaft und " + std::to_string(rs.PVKinderUnter25) +
           " Kindern unter 25 Jahren! -- Häkchen = kinderlos!";
  }
  return "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!";
}

void Lohn::PVP_MouseMove() { lblStatus.SetCaption(PVPHinweis()); }

void Lohn::PVP_Click() {
  rs.PVKinderlosZuschlag = PVP.value();
  rs.PVElternteil = PVP.value() == 0 ? 1 : 0;
  if (rs.JahrCode < 123) {
    rs.PVKinderUnter25 = 0;
    PflegeKinderCmb.SetText("0");
    PflegeKinderCmb.SetVisible(false);
  } else if (rs.RechenMonat <= 6) {
    // Until June 2023 the childless surcharge of 0.35 points, without children steps.
    rs.PVZuAbschlag = 0.35f;
    PVP.SetCaption("+0.35%");
    rs.PVKinderUnter25 = 0;
    rs.PVKinderStufe = rs.PVElternteil;
    PflegeKinderCmb.SetText("0");
    PflegeKinderCmb.SetVisible(false);
  } else {
    if (PVP.value() != 0) {
      rs.PVKinderUnter25 = 0;
      PflegeKinderCmb.SetText("0");
      PflegeKinderCmb.SetVisible(false);
    } else {
      PflegeKinderCmb.SetVisible(true);
    }
    rs.PVKinderStufe = static_cast<int16_t>(rs.PVKinderUnter25 + rs.PVElternteil);
    rs.PVZuAbschlag = core::PVKinderZuAbschlag(rs.PVKinderStufe, rs.JahrCode, rs.RechenMonat);
    PVP.SetCaption(core::PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  }
  core::Neuberechnung(k_);
  rs.Geaendert = 1;
}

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
  rs.PVKinderUnter25 = kinder;
  rs.PVKinderMerk = kinder;
  pflegeKinderGueltig_ = text;
  rs.PVKinderStufe = static_cast<int16_t>(kinder + rs.PVElternteil);
  if (core::AbMonat(rs, 2023, 7)) {
    rs.PVZuAbschlag = core::PVKinderZuAbschlag(rs.PVKinderStufe, rs.JahrCode, rs.RechenMonat);
    PVP.SetCaption(core::PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  } else if (rs.JahrCode == 123) {
    rs.PVZuAbschlag = 0.35f;
    PVP.SetCaption("+0.35%");
  }
  core::Neuberechnung(k_);
  lblStatus.SetCaption(PVPHinweis());
  // A changed count of children is a change of the profile.
  rs.Geaendert = 1;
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
