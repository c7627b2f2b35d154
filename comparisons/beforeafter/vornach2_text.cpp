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
  std::array<std::string, 35> z{};

  z[0] = KopfText.text() + kNL + Combo1.text() + " " + zahl(rs.RechenMonat) + "-" + std::to_string(jahr) + kNL;
  z[1] = std::string("Persönliche Daten:") + kNL;
  z[2] = "Name:" + std::string(1, kTab) + NamePers.text();
  z[3] = "Monatliches Bruttoentgelt:" + std::string(1, kTab) + t.brutto.text;
  if (v > 0 && rs.VWLAGzuBrutto == 0) z[3] += " incl. " + geld(v) + " AG-Zuschuss VWL";
  z[5] = "Steuerklasse:" + std::string(1, kTab) + zahl(rs.LStKlasse) + " / " + zahl(rs.KfbZahl);
  std::string gkv = "GKV-Satz (+" + zahl(rs.BeitrSatzKVZusatz) + "%):";
  if (rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6)) {
    gkv = "GKV-Beitragssatz:";
  } else if (rs.JahrCode <= JC(2014)) {
    gkv = "GKV-Satz (+0,9%):";
  }
  z[6] = gkv + kTab + format(rs.BeitrSatzKV, "0.0") + "%";
  z[7] = "Kirchensteuersatz:" + std::string(1, kTab) + format(rs.KiStSatz, "0") + "%";
  Bundland.SetCaption(Landname(rs));
  z[8] = "Bundesland:" + std::string(1, kTab) + Bundland.caption();
  z[9] = "Anlagebetrag:" + std::string(1, kTab) + stand_.anlage.text + kNL;
  z[10] = std::string(arbeitgeber ? "Berechnung: Personalkosten - Arbeitgebersicht" : "Berechnung:") + kNL;
  z[11] = std::string(1, kTab) + Spaltenkopf(rs, false) + kTab + Spaltenkopf(rs, true);
  z[12] = rs.VorNachBetrag != 0 ? std::string(1, kTab) + "Entgeltumwandlung" + kTab + "Entgeltumwandlung" : " ";
  z[13] = Zeile("Bruttoentgelt", t.bruttoentgelt);
  z[14] = Zeile("AG-Zuschüsse VWL+BAV", t.zuschuesse) + kTab;
  z[15] = "Entgeltumwandlung" + std::string(2, kTab) + t.umwandlung.text;
  size_t n = 16;
  for (const Titelzeile& r : Betragszeilen(t)) z[n++] = Zeile(r.titel, *r.zeile) + (r.absatz ? kNL : "");
  z[31 + u] = Zeile(arbeitgeber ? "Personalkosten" : "Nettoauszahlung", t.netto) + kNL;
  if (arbeitgeber) {
    z[33 + u] = "Personalkostenänderung durch Versorgung" + std::string(2, kTab) + Aenderungstext(t.effektiv);
  } else {
    z[32] = "Ersparnis an Steuern und SV-Abgaben" + std::string(2, kTab) + t.nettoMehr.text;
    z[33] = "Nettoaufwand für Versorgung" + std::string(2, kTab) + core::Rechtsbuendig24(t.effektiv.text);
  }

  // The insurer switch's rates up to 2008; later an empty line stands in their place.
  std::string h;
  if (rs.JahrCode <= JC(2008)) {
    const bool ab = !(rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6));
    h = std::string(ab ? "GKV-Satz (+0,9%)" : "GKV-Satz") + kTab + zahl(rs.BeitrSatzKV) + " %" + kTab +
        zahl(rs.VorNachKVSatzNeu) + " %";
  }
  Tabellentext.clear();
  for (size_t i = 0; i < 34 + u; ++i) {
    Ausgabezeilen[i] = z[i];
    if (i == 13 && rs.VorNachGKV != 0) Tabellentext += h + kNL;
    Tabellentext += z[i] + kNL;
  }
}

}  // namespace tarvex::comparisons
