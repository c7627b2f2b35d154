// The comparison as a tab-separated table for the clipboard: what the window shows, cell by
// cell, the columns in screen order.
#include <array>
#include <string>

#include "comparisons/variants/vergl.hpp"
#include "comparisons/variants/vergl_reihen.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kTab = "\t";
constexpr const char* kZeilenende = "\r\n";

// The text's lines by what they hold; each ends in CR LF.
enum Textzeile : size_t {
  kTitelzeile = 0,     // the mode's title, then the tax class line and the year
  kBetragszeile = 1,   // the gross, the net without conversion, the compared amount
  kSpaltenkoepfe = 2,  // the columns' heads
  kAbgaben = 3,        // the rows "Lohnsteuer" to "Nettoänderung", lines 3 to 12
  kAufwand = 13,       // effective outlay (the raises: the monthly gross)
  kPersonalkosten = 14,
  kPersonalkostenaenderung = 15,
  kTextzeilen = 16,
};

// A label, then the cells, each after a tab.
std::string Reihe(const std::string& beschriftung, const std::array<std::string, 4>& zellen) {
  std::string reihe = beschriftung;
  for (const std::string& zelle : zellen) reihe += kTab + zelle;
  return reihe;
}

std::string Reihe(const std::string& beschriftung, const pf::ControlArray<pf::Panel>& panels, bool differenz = false) {
  return Reihe(beschriftung, Reihenzellen(panels, differenz));
}

}  // namespace

std::string vergl::VerglKopieren() const {
  static const char* const kTitel[3] = {"Vergleich zur Altersvorsorge (monatliche Zahlung)",
                                        "Vergleich von Lohnerhöhungen",
                                        "Vergleich mit Lebensarbeitszeit-Konto (monatliche Zahlung)"};
  std::array<std::string, kTextzeilen> zeile{};
  zeile[kTitelzeile] = std::string(kTitel[modus_]) + kZeilenende + Bezeichnung12.caption() + " (" +
                       std::to_string(core::Kalenderjahr(rs_.JahrCode)) + ")" + kZeilenende;
  const std::string betrag = core::Betragstext(rs_, rs_.VergleichBetrag);
  const std::string brutto = Bezeichnung4.caption() + kTab + BruttoEinkommen.caption() + kZeilenende;
  if (modus_ == kLohnerhoehung) {
    zeile[kBetragszeile] = brutto + "Lohnerhöhungsstufen:" + kTab + betrag;
    zeile[kSpaltenkoepfe] = Reihe("", {"normal", "erste Lohnerh.", "zweite Lohnerh.", "dritte Lohnerh."});
  } else {
    zeile[kBetragszeile] = brutto + "Netto ohne Umwandlung:" + kTab + rs_.AusgangsNettoText + kZeilenende +
                           (modus_ == kVorsorge ? "Beitrag zur Altersvorsorge:" : "Einzahlung:") + kTab + betrag;
    zeile[kSpaltenkoepfe] = Reihe("", {"private LV", Combo1(1).text(), Combo1(3).text(), Combo1(2).text()});
  }
  size_t n = kAbgaben;
  for (const Tabellenreihe& r : Abgabenreihen(*this)) zeile[n++] = Reihe(r.textkopf, *r.spalten, r.differenz);
  if (modus_ != kLAZ) zeile[kPersonalkostenaenderung] = Reihe("Personalkostenänderung:", Perswen, true);
  zeile[kAufwand] = Reihe(modus_ == kLohnerhoehung ? "Monatsbrutto:" : "effektiver Aufwand:", Effektiv);
  zeile[kPersonalkosten] = Reihe(modus_ == kLAZ ? "Einzahlung effektiv:" : "Personalkosten:", NettoP);
  if (rs_.AGEffektAus == 1) {
    if (modus_ != kLAZ) zeile[kPersonalkosten].clear();
    zeile[kPersonalkostenaenderung].clear();
  }
  std::string text;
  for (const std::string& z : zeile) text += z + kZeilenende;
  return text;
}

}  // namespace tarvex::comparisons::variants
