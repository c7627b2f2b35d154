// The comparison as a tab-separated table for the clipboard: what the window shows, cell by
// cell, the columns in screen order.
#include <array>
#include <string>

#include "comparisons/variants/vergl.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kTab = "\t";
constexpr const char* kZeilenende = "\r\n";

// A label, then the captions of columns 0, 1, 3, 2.
std::string Reihe(const std::string& beschriftung, const pf::ControlArray<pf::Panel>& panels) {
  return beschriftung + kTab + panels(0).caption() + kTab + panels(1).caption() + kTab + panels(3).caption() + kTab +
         panels(2).caption();
}

// The difference rows have no column 0: an empty cell.
std::string Differenzreihe(const std::string& beschriftung, const pf::ControlArray<pf::Panel>& panels) {
  return beschriftung + kTab + kTab + panels(1).caption() + kTab + panels(3).caption() + kTab + panels(2).caption();
}

}  // namespace

std::string vergl::VerglKopieren() const {
  static const char* const kTitel[3] = {"Vergleich zur Altersvorsorge (monatliche Zahlung)",
                                        "Vergleich von Lohnerhöhungen",
                                        "Vergleich mit Lebensarbeitszeit-Konto (monatliche Zahlung)"};
  std::array<std::string, 16> zeile{};
  zeile[0] = std::string(kTitel[modus_]) + kZeilenende + Bezeichnung12.caption() + " (" +
             std::to_string(core::Kalenderjahr(rs_.JahrCode)) + ")" + kZeilenende;
  const std::string betrag = core::Betragstext(rs_, rs_.VergleichBetrag);
  const std::string brutto = Bezeichnung4.caption() + kTab + BruttoEinkommen.caption() + kZeilenende;
  if (modus_ == kLohnerhoehung) {
    zeile[1] = brutto + "Lohnerhöhungsstufen:" + kTab + betrag;
    zeile[2] =
        std::string(kTab) + "normal" + kTab + "erste Lohnerh." + kTab + "zweite Lohnerh." + kTab + "dritte Lohnerh.";
  } else {
    zeile[1] = brutto + "Netto ohne Umwandlung:" + kTab + rs_.AusgangsNettoText + kZeilenende +
               (modus_ == kVorsorge ? "Beitrag zur Altersvorsorge:" : "Einzahlung:") + kTab + betrag;
    zeile[2] =
        std::string(kTab) + "private LV" + kTab + Combo1(1).text() + kTab + Combo1(3).text() + kTab + Combo1(2).text();
  }
  zeile[3] = Reihe("Lohnsteuer", Steuern);
  zeile[4] = Reihe("Solizuschlag", SoliBei);
  zeile[5] = Reihe("Kirchensteuer", KirchSteuer);
  zeile[6] = Reihe("Pauschalsteuer", PauschAnz);
  zeile[7] = Reihe("KV", KrankBei);
  zeile[8] = Reihe("RV", RentBei);
  zeile[9] = Reihe("AV", ArbeitslosBei);
  zeile[10] = Reihe("PV", PflegeBei);
  zeile[11] = Reihe("verfügbar:", NettoE);
  zeile[12] = Differenzreihe("Nettoänderung:", NettoMehr);
  if (modus_ != kLAZ) zeile[15] = Differenzreihe("Personalkostenänderung:", Perswen);
  zeile[13] = Reihe(modus_ == kLohnerhoehung ? "Monatsbrutto:" : "effektiver Aufwand:", Effektiv);
  zeile[14] = Reihe(modus_ == kLAZ ? "Einzahlung effektiv:" : "Personalkosten:", NettoP);
  if (rs_.AGEffektAus == 1) {
    if (modus_ != kLAZ) zeile[14].clear();
    zeile[15].clear();
  }
  std::string text;
  for (const std::string& z : zeile) text += z + kZeilenende;
  return text;
}

}  // namespace tarvex::comparisons::variants
