#include <string>

#include "comparisons/beforeafter/vornach2.hpp"
#include "comparisons/beforeafter/vornachkopf.hpp"
#include "comparisons/beforeafter/vornachtext.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
using core::JC;

namespace {

constexpr const char* kNL = "\r\n";
constexpr char kTab = '\t';

// The table text's lines by what they show, each ending in CR LF. In the employer view with
// levies on, the row "Umlagen" moves the net and the lines under it down by one (`u`).
enum Textzeile : size_t {
  kKopf = 0,       // the heading, then the scheme with month and year
  kDatenkopf = 1,  // "Persönliche Daten:"
  kName = 2,
  kBrutto = 3,
  kLeerzeile = 4,  // stays empty
  kSteuerklasse = 5,
  kKrankenkasse = 6,  // the health insurance's rate
  kKirchensteuer = 7,
  kBundesland = 8,
  kAnlagebetrag = 9,
  kBerechnung = 10,  // "Berechnung:", in the employer view with its name
  kSpaltenkoepfe = 11,
  kUmwandlungskoepfe = 12,  // "Entgeltumwandlung" over both columns; blank without an amount
  kBruttoentgelt = 13,      // the insurer switch's rates stand before it
  kZuschuesse = 14,
  kUmwandlung = 15,
  kBetragszeilen = 16,  // the rows from "Steuerbrutto" on, lines 16 to 30 (to 31 with the levies)
  kNetto = 31,
  kErsparnis = 32,  // the saving of the employee view; empty in the employer view
  kAufwand = 33,    // the net outlay for the pension, or the change of personnel costs
  kTextzeilen = 35,
};

std::string Zeile(const std::string& titel, const Vornachzeile& z) {
  return titel + kTab + z.vorher.text + kTab + z.nachher.text;
}

}  // namespace

std::string Spaltenkopf(const core::Rechenstand& rs, bool nachher) {
  const int jahr = core::Kalenderjahr(rs.JahrCode);
  if (!Folgejahrmodus(rs)) return nachher ? "nachher: mit" : "vorher: ohne";
  if (rs.VorNachBetrag == 0) return std::to_string(nachher ? jahr + 1 : jahr) + ":";
  return nachher ? std::to_string(jahr + 1) + " mit:" : std::to_string(jahr) + " ohne:";
}

void Vornach2::TabelleZAVWL() {
  const core::Rechenstand& rs = rs_;
  const Vornachtabelle t = Tabelle();
  const bool arbeitgeber = Sicht() == Vornachsicht::Arbeitgeber;
  const auto zahl = [&rs](const pn::Variant& x) { return pn::PlainNumberText(x, rs.separators); };
  const auto format = [&rs](const pn::Variant& x, const char* m) { return pn::FormatNumber(x, m, rs.separators); };
  const auto geld = [&rs](float x) { return core::Betragstext(rs, pn::Variant(x)); };
  const int jahr = core::Kalenderjahr(rs.JahrCode);
  const float v = rs.VWLAGAnteil;
  // One line more for the employer view's levies.
  const size_t u = t.umlagenZeigen ? 1 : 0;
  std::array<std::string, kTextzeilen> z{};

  z[kKopf] = KopfText.text() + kNL + Combo1.text() + " " + zahl(rs.RechenMonat) + "-" + std::to_string(jahr) + kNL;
  z[kDatenkopf] = std::string("Persönliche Daten:") + kNL;
  z[kName] = "Name:" + std::string(1, kTab) + NamePers.text();
  z[kBrutto] = "Monatliches Bruttoentgelt:" + std::string(1, kTab) + t.brutto.text;
  if (v > 0 && rs.VWLAGzuBrutto == 0) z[kBrutto] += " incl. " + geld(v) + " AG-Zuschuss VWL";
  z[kSteuerklasse] = "Steuerklasse:" + std::string(1, kTab) + zahl(rs.LStKlasse) + " / " + zahl(rs.KfbZahl);
  std::string gkv = "GKV-Satz (+" + zahl(rs.BeitrSatzKVZusatz) + "%):";
  if (rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6)) {
    gkv = "GKV-Beitragssatz:";
  } else if (rs.JahrCode <= JC(2014)) {
    gkv = "GKV-Satz (+0,9%):";
  }
  z[kKrankenkasse] = gkv + kTab + format(rs.BeitrSatzKV, "0.0") + "%";
  z[kKirchensteuer] = "Kirchensteuersatz:" + std::string(1, kTab) + format(rs.KiStSatz, "0") + "%";
  Bundland.SetCaption(Landname(rs));
  z[kBundesland] = "Bundesland:" + std::string(1, kTab) + Bundland.caption();
  z[kAnlagebetrag] = "Anlagebetrag:" + std::string(1, kTab) + stand_.anlage.text + kNL;
  z[kBerechnung] = std::string(arbeitgeber ? "Berechnung: Personalkosten - Arbeitgebersicht" : "Berechnung:") + kNL;
  z[kSpaltenkoepfe] = std::string(1, kTab) + Spaltenkopf(rs, false) + kTab + Spaltenkopf(rs, true);
  z[kUmwandlungskoepfe] =
      rs.VorNachBetrag != 0 ? std::string(1, kTab) + "Entgeltumwandlung" + kTab + "Entgeltumwandlung" : " ";
  z[kBruttoentgelt] = Zeile("Bruttoentgelt", t.bruttoentgelt);
  z[kZuschuesse] = Zeile("AG-Zuschüsse VWL+BAV", t.zuschuesse) + kTab;
  z[kUmwandlung] = "Entgeltumwandlung" + std::string(2, kTab) + t.umwandlung.text;
  size_t n = kBetragszeilen;
  for (const Titelzeile& r : Betragszeilen(t)) z[n++] = Zeile(r.titel, *r.zeile) + (r.absatz ? kNL : "");
  z[kNetto + u] = Zeile(arbeitgeber ? "Personalkosten" : "Nettoauszahlung", t.netto) + kNL;
  if (arbeitgeber) {
    z[kAufwand + u] = "Personalkostenänderung durch Versorgung" + std::string(2, kTab) + Aenderungstext(t.effektiv);
  } else {
    z[kErsparnis] = "Ersparnis an Steuern und SV-Abgaben" + std::string(2, kTab) + t.nettoMehr.text;
    z[kAufwand] = "Nettoaufwand für Versorgung" + std::string(2, kTab) + core::Rechtsbuendig24(t.effektiv.text);
  }

  // The insurer switch's rates up to 2008; later an empty line stands in their place.
  std::string h;
  if (rs.JahrCode <= JC(2008)) {
    const bool ab = !(rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6));
    h = std::string(ab ? "GKV-Satz (+0,9%)" : "GKV-Satz") + kTab + zahl(rs.BeitrSatzKV) + " %" + kTab +
        zahl(rs.VorNachKVSatzNeu) + " %";
  }
  Tabellentext.clear();
  for (size_t i = 0; i <= kAufwand + u; ++i) {
    Ausgabezeilen[i] = z[i];
    if (i == kBruttoentgelt && rs.VorNachGKV != 0) Tabellentext += h + kNL;
    Tabellentext += z[i] + kNL;
  }
}

}  // namespace tarvex::comparisons
