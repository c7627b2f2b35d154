#include "printing/berichtszeilen.hpp"

#include <cmath>
#include <optional>

#include "core/rechnung/berechnungszeitraum.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::printing {

namespace {

using core::AbMonat;
using core::Betragstext;
using core::Betragstext_ganz;
using core::JC;
using core::OhneLetzteZeichen;
using core::Rechenstand;
using core::Variant;
namespace pn = tarvex::platform;

const std::string kCRLF = kZeilenumbruch;

// The report's lines by what they hold, in the order the body builds them (report kind 1).
enum Zeile : size_t {
  kZeitraum = 0,  // the month and year the figures belong to, a gap under it
  // Parameter lines 1 to 12; with the constant rate lines 1 to 4 say so instead.
  kTabellenzeile = 1,        // the wage-tax table and the care option, the health insurance
  kKlassenzeile = 2,         // tax class (with factor), child allowances
  kKirchensteuerzeile = 3,   // church tax and its rate
  kFreibetragszeile = 4,     // the monthly tax-free amount
  kAltersentlastung = 5,     // the old-age relief of the month
  kKinderfreibetrag = 6,     // the amount of one child allowance
  kBemessungsgrenzen = 7,    // contribution ceilings
  kBeitragssaetze = 8,       // contribution rates
  kKnappschaft = 9,          // miners' pension insurance
  kEinmalBisherSteuer = 10,  // one-off payment: taxable and one-off so far, insurance days
  kEinmalBisherSV = 11,      // one-off payment: insurable gross so far
  kMaerzklausel = 12,        // the March clause, the gap before the income block
  // A mini-job replaces the parameter lines from 1 on: its kind, its tax, its levies.
  kMiniJobzeile = 4,
  kMiniJobSteuer = 5,
  kMiniJobAbgaben = 6,
  kGeringverdiener = 10,
  // The block "Einkommen und Abgaben", lines 13 to 42.
  kEinkommenKopf = 13,
  kRegelzeile = 14,  // the rule under the heading, which later rules repeat
  kBrutto = 15,
  kVersorgungsbezuege = 16,
  kSonderzahlungen = 17,
  kSteuerfrei = 18,
  kGeldwerterVorteil = 19,
  kDirektversicherung = 20,
  kPauschalsteuern = 21,
  kSteuerbrutto = 22,
  kSteuerbruttoEinmal = 23,
  kLohnsteuer = 24,
  kSoli = 25,
  kKirchensteuer = 26,
  kSVBrutto = 27,
  kSVBruttoEinmal = 28,
  kKrankenversicherung = 29,
  kRentenversicherung = 30,
  kArbeitslosenversicherung = 31,
  kPflegeversicherung = 32,
  kArbeitgebererstattung = 33,
  kKammerbeitrag = 34,
  kVermoegenswirksam = 35,
  kNettoabzug = 36,  // the three deductions from the net pay, lines 36 to 38
  kVorteilsabzug = 39,
  kSummenregel = 40,
  kAuszahlung = 41,
  kSchlussregel = 42,
  kLetzteZeile = 43,  // the user's last line
  // The gauges' lines.
  kGrenzsteuersatz = 44,
  kSteuerRelativ = 45,
  kNachAbgaben = 46,
  // The comment: one paragraph a line, the rest on its last line.
  kKommentar = 47,
  kKommentarRest = 52,
  kFusszeilen = 53,  // the footer block, lines 53 to 58
};

// Kinds 2 and 3 rearrange the body (Umstellen): the comment under the titles, then the
// parameter lines, then everything from line 6 on, moved down by kUmgestellt.
enum UmgestellteZeile : size_t {
  kUmZeitraum = 0,
  kUmKommentarabstand = 2,
  kUmKommentar = 3,  // lines 3 to 8: the six comment lines
  kUmParameterabstand = 9,
  kUmParameter = 10,  // lines 10 to 14: parameter lines 1 to 5
  kUmRest = 15,       // from line 6 on
};
constexpr size_t kUmgestellt = size_t{kUmRest} - size_t{kKinderfreibetrag};

// The personnel-costs block of kind 3 on the rearranged lines.
enum Personalkostenzeile : size_t {
  kPersKopf = 22,
  kPersBrutto = 24,
  kNebenkostenKopf = 30,
  kPersPauschalsteuer = 31,
  kAGAnteilKV = 32,
  kAGAnteilRV = 33,
  kAGAnteilAV = 34,
  kAGAnteilPV = 35,
  kUmlagen = 36,  // lines 36 to 39: the four levies
  kNebenkostenregel = 40,
  kLohnnebenkosten = 41,
  kPersonalkostenregel = 42,
  kPersonalkosten = 43,
  kPersSchlussregel = 44,
};

// A money text (a caption with its three-character currency suffix) read back as a number.
double Betragswert(const Rechenstand& rs, const std::string& text, const char* wo) {
  const std::optional<std::string> kopf = OhneLetzteZeichen(text, 3);
  const auto zahl = kopf ? pn::ParseLocaleNumber(*kopf, rs.separators) : std::nullopt;
  if (!zahl) throw Berichtsfehler(std::string("Der Betrag von ") + wo + " ist keine Zahl: „" + text + "“");
  return pn::ToDouble(*zahl);
}

std::string Zahlformat(const Variant& wert, const char* muster, const Rechenstand& rs) {
  return pn::FormatNumber(wert, muster, rs.separators);
}
std::string Zahltext(const Rechenstand& rs, const Variant& wert) { return pn::PlainNumberText(wert, rs.separators); }

// The report's amount line: label in 32 characters, a blank, the amount in 12 and, with the
// euro column, the amount's euro text in 14.
std::string Betragszeile(const Rechenstand& rs, const std::string& bezeichnung, const std::string& betrag, bool euro) {
  std::string z = core::Linksbuendig32(rs, bezeichnung) + " " + core::Rechtsbuendig12(rs, betrag);
  if (euro) {
    // A text that is no money text has no euro value: the report cannot be built.
    const std::string inEuro = core::DMalsEurotext(rs, betrag);
    if (inEuro.empty()) throw Berichtsfehler("Der Betrag von " + bezeichnung + " ist keine Zahl: „" + betrag + "“");
    z += core::Rechtsbuendig14(rs, inEuro);
  }
  return z;
}

// The employer's capital-forming part beside the gross: added to it, or contained in it.
std::string VWLHinweis(const Rechenstand& rs) {
  if (!(rs.VWLAGAnteil > 0)) return {};
  const std::string betrag = Betragstext(rs, rs.VWLAGAnteil);
  return rs.VWLAGzuBrutto != 0 ? " + " + betrag + " (vwL-AG)" : " (incl. " + betrag + " vwL-AG)";
}

// The rule of equals signs under the block heading: 45 characters, 59 with the euro column.
std::string Regel(bool euro) { return std::string(euro ? 59 : 45, '='); }

Variant Summe(const Variant& a, const Variant& b) { return pn::Apply(pn::Op::Add, a, b); }

// ---- Parameter lines 1 to 12 ------------------------------------------------------------

std::string Kirchensteuerzeile(const Rechenstand& rs) {
  if (rs.KiStSatz == 8.0f || rs.KiStSatz == 9.0f) {
    return "Kirchensteuerpflicht:  " + Rechtsbuendig5(rs, "ja") +
           "     Kirchensteuerhebesatz:   " + Rechtsbuendig5(rs, Zahltext(rs, rs.KiStSatz) + " %");
  }
  return core::Linksbuendig32(rs, "Kirchensteuerpflicht:") + Rechtsbuendig5(rs, "nein");
}

void Parameterzeilen(const Berichtsstand& s, Berichtszeilen& z) {
  const Rechenstand& rs = s.rs;
  if (rs.AnfSteuAktiv != 0) {
    z[kTabellenzeile] = "Berechnung erfolgt mit einem";
    z[kKlassenzeile] = "konstanten Steuersatz von " + Rechtsbuendig5(rs, pn::Mul(rs.AnfSteuSatz, int16_t{100})) + "%";
    z[kKirchensteuerzeile] = Kirchensteuerzeile(rs);
    z[kFreibetragszeile] = s.OhnSol == 1 ? "ohne Solidaritätszuschlag berechnet" : "";
    return;
  }
  const std::string tabelleUndPflege = s.VorPausch[s.Tabelle == 1 ? 1 : 0] + " " + s.Sorge;
  if (rs.JahrCode < JC(2010)) {
    z[kTabellenzeile] = tabelleUndPflege;
  } else if (rs.PrivKVAktiv == 1) {
    z[kTabellenzeile] =
        tabelleUndPflege + ", private Krankenv., Gesamtbeitrag (Grunds.): " + Betragstext(rs, rs.PrivKVPVBeitrag);
  } else {
    z[kTabellenzeile] = tabelleUndPflege + ", gesetzliche Krankenversicherung";
  }
  const std::string kinder = s.Kinderfreibetraegewahl + ":" + std::string(5, ' ') + Rechtsbuendig5(rs, rs.KfbZahl);
  if (rs.FaktorverfWert < 1 && rs.LStKlasse == 4) {
    z[kKlassenzeile] = s.Steuerklassenwahl + ":  " + Rechtsbuendig5(rs, rs.LStKlasse) + " / " +
                       Zahlformat(rs.FaktorverfWert, "0.000", rs) + std::string(5, ' ') + kinder;
  } else {
    z[kKlassenzeile] = s.Steuerklassenwahl + ":" + std::string(10, ' ') + Rechtsbuendig5(rs, rs.LStKlasse) +
                       std::string(5, ' ') + kinder;
  }
  z[kKirchensteuerzeile] = Kirchensteuerzeile(rs);
  const double freibetrag = Betragswert(rs, s.SonstFreiBetrag, "SonstFreiBetrag");
  z[kFreibetragszeile] =
      s.Bezeichnung34 + ":   " + core::Rechtsbuendig12(rs, Betragstext_ganz(rs, freibetrag / 12)) + " (Monat)";
  z[kAltersentlastung] =
      s.Bezeichnung13 + ":  " + core::Rechtsbuendig12(rs, Betragstext_ganz(rs, rs.AlterFreiMonat)) + " (Monat)";
  z[kKinderfreibetrag] = rs.KfbZahl > 0
                             ? "Höhe eines Kinderfreibetrages:" + std::string(7, ' ') +
                                   core::Rechtsbuendig12(rs, Betragstext_ganz(rs, pn::Mul(rs.KfbBetrag, int16_t{2})))
                             : "";
}

// The KV+PV ceiling with two decimals when it has cents, else whole.
std::string KVGrenzeText(const Rechenstand& rs) {
  const double grenze = rs.BemGrenzeKV;
  const bool mitCent = pn::KaufmRunden(grenze, 2) != std::floor(grenze);
  return mitCent ? Betragstext(rs, rs.BemGrenzeKV) : Betragstext_ganz(rs, rs.BemGrenzeKV);
}

std::string Beitragssatzzeile(const Rechenstand& rs) {
  const float rv = rs.KnappschaftVersichert == 1 ? pn::Add(rs.BeitrSatzRV, rs.KnappZuschlagSatz) : rs.BeitrSatzRV;
  std::string z = "SV-Beitragssätze (ges.):   RV: " + Zahlformat(rv, "#0.0", rs) +
                  "%  AV: " + Zahlformat(rs.BeitrSatzAV, "#0.0", rs) + "%  KV: ";
  if (!AbMonat(rs, 2005, 7)) {
    z += Zahlformat(rs.BeitrSatzKV, "#0.0", rs) + "%  ";
  } else if (rs.BeitrSatzKV == 0) {
    z += "0.0%  ";
  } else if (rs.JahrCode < JC(2015)) {
    z += Zahlformat(pn::Add(rs.BeitrSatzKV, 0.9), "#0.0", rs) + "%  ";
  } else {
    z += Zahlformat(pn::Add(rs.BeitrSatzKV, rs.BeitrSatzKVZusatz), "#0.0", rs) + "%  ";
  }
  if (rs.BeitrSatzPV > 0) {
    if (rs.PVKinderlosZuschlag == 0) {
      z += "PV: " + Zahlformat(rs.BeitrSatzPV, rs.JahrCode >= JC(2008) ? "#0.00" : "#0.0", rs) + "%";
    } else if (rs.JahrCode < JC(2023)) {
      const float pv = pn::Add(pn::Mul(rs.PVKinderlosZuschlag, rs.PVZuAbschlag), rs.BeitrSatzPV);
      z += "PV: " + Zahlformat(pv, "#0.00", rs) + "%";
    } else {
      z += "PV: " + Zahltext(rs, rs.BeitrSatzPV) + "%" +
           core::PVANhinweistext(rs, rs.PVZuAbschlag, rs.JahrCode, rs.RechenMonat);
    }
  }
  if (rs.PVZuAbschlag < 0) z += core::PVANhinweistext(rs, rs.PVZuAbschlag, rs.JahrCode, rs.RechenMonat);
  return z;
}

void Einmalzahlungszeilen(const Rechenstand& rs, Berichtszeilen& z) {
  z[kEinmalBisherSteuer] = z[kEinmalBisherSV] = "";
  z[kMaerzklausel] = kCRLF;
  if (!(rs.EZBetrag > 0)) return;
  // Under the March clause the insurance days and pay so far are the previous year's, beside
  // this year's taxable pay: each names its year, as the one-off tab does.
  const bool vorjahr = core::SVWerteAusDemVorjahr(rs);
  const std::string svJahr = std::to_string(core::SVJahrDerBisherigenWerte(rs));
  if (rs.EZModus == 1) {
    z[kEinmalBisherSteuer] = "St-pfl. bisher: " + Betragstext(rs, rs.SteuerBruttoBisher) +
                             "  EZ bisher: " + Betragstext(rs, rs.EinmalBisher) +
                             (vorjahr ? " SV-Tage " + svJahr + ": " : std::string(" SV-Tage: ")) +
                             Zahltext(rs, rs.SVTageAnzahl);
    z[kEinmalBisherSV] = (vorjahr ? "SV-pfl. " + svJahr + ": KV: " : std::string("SV-pfl. bisher: KV: ")) +
                         Betragstext(rs, rs.SVBruttoBisherKV) + " RV: " + Betragstext(rs, rs.SVBruttoBisherRV) +
                         " AV: " + Betragstext(rs, rs.SVBruttoBisherAV);
  }
  // The clause changes the payment's contributions in either method, so the line stands
  // whenever it applies: the previous December's rate the computation took (the default for
  // a box left at 0).
  if (core::MaerzklauselGilt(rs)) {
    z[kMaerzklausel] =
        "Märzklausel mit vorjährigem KV-Beitragssatz von " + Zahltext(rs, core::KVSatzDezember(rs)) + "%" + kCRLF;
  }
}

// The protected employment of October 2022 to 2023 is marginal in the pension only: its
// pension by the option, health, care and unemployment under the zone's procedure, whose rates
// and ceilings stay on the report.
void BestandsschutzAbgaben(const Rechenstand& rs, Berichtszeilen& z) {
  switch (rs.MiniJobSVArt) {
    case 0:
    case 1:
      z[kMiniJobAbgaben] = "pauschale Abgabe RV 15% durch AG";
      break;
    case 3:
      z[kMiniJobAbgaben] = "AG übernimmt 100% des RV-Beitrags";
      break;
    case 4:
      z[kMiniJobAbgaben] = "RV-frei";
      break;
    case 5:
      z[kMiniJobAbgaben] = "pauschale Abgabe RV 5% durch AG";
      break;
    default:
      break;
  }
}

void MiniJobzeilen(const Berichtsstand& s, Berichtszeilen& z) {
  const Rechenstand& rs = s.rs;
  const core::Beschaeftigungsart& art = s.werte.Beschaeftigung;
  if (!art.miniJobOptionen) return;
  const char* kMiniJob =
      art.Bestandsschutz() ? "Übergangsbereich (Bestandsschutz)" : "MiniJob (geringfügige Beschäftigung)";
  if (rs.MiniJobSteuerArt == 0) {
    z[kTabellenzeile] = z[kKlassenzeile] = z[kKirchensteuerzeile] = "";
    z[kMiniJobzeile] = kMiniJob;
    z[kMiniJobSteuer] = AbMonat(rs, 2003, 4) ? "Pauschalsteuer 2% (AG)" : "steuerfrei";
  }
  if (rs.MiniJobSteuerArt == 2) {
    z[kTabellenzeile] = z[kKlassenzeile] = z[kKirchensteuerzeile] = "";
    z[kMiniJobzeile] = kMiniJob;
    z[kMiniJobSteuer] = "Pauschalsteuer 20% (AG)";
  }
  if (art.Bestandsschutz()) {
    BestandsschutzAbgaben(rs, z);
    return;
  }
  auto abgaben = [&](const char* text) {
    z[kMiniJobAbgaben] = text;
    z[kBemessungsgrenzen] = z[kBeitragssaetze] = z[kKnappschaft] = "";
  };
  switch (rs.MiniJobSVArt) {
    case 0:
      abgaben(AbMonat(rs, 2006, 7)   ? "pauschale Abgaben KV 13% RV 15% durch AG"
              : AbMonat(rs, 2003, 4) ? "pauschale Abgaben KV 11% RV 12% durch AG"
                                     : "pauschale Abgaben KV 10% RV 12% durch AG");
      break;
    case 1:
      abgaben(AbMonat(rs, 2006, 7) ? "pauschale Abgaben RV 15% durch AG" : "pauschale Abgaben RV 12% durch AG");
      break;
    case 3:
      z[kGeringverdiener] = "Geringverdiener (AG übernimmt 100% SV-Beiträge)";
      break;
    case 4:
      abgaben("SV-frei");
      break;
    case 5:
      abgaben("pauschale Abgaben KV 5% RV 5% durch AG");
      break;
    default:
      break;
  }
}

// ---- Lines 44 to 52 ---------------------------------------------------------------------

// A gauge's share as a whole percentage, halves to even.
std::string Anzeigeprozent(const Rechenstand& rs, double anteil) {
  return Zahltext(rs, Variant(pn::ToInt16(anteil))) + " %";
}

void Steuersatzzeilen(const Berichtsstand& s, Berichtszeilen& z) {
  const Rechenstand& rs = s.rs;
  z[kGrenzsteuersatz] =
      core::Linksbuendig32(rs, s.Bezeichnung3) + " " + core::Rechtsbuendig12(rs, Anzeigeprozent(rs, s.niftometer11));
  z[kSteuerRelativ] = core::Linksbuendig32(rs, s.Bezeichnung6) + " " +
                      core::Rechtsbuendig12(rs, OhneLetzteZeichen(s.Prozent, 1).value_or("") + " %");
  z[kNachAbgaben] = core::Linksbuendig32(rs, platform::FirstCharacters(s.Bezeichnung18, 23) + ":") + " " +
                    core::Rechtsbuendig12(rs, Anzeigeprozent(rs, s.niftometer22)) + kCRLF;
}

// The comment, one paragraph a line on lines 47 to 51; more than five paragraphs leave the
// rest on line 52, cut to 65 characters, its paragraph ends shown as the character 160.
void Kommentarzeilen(const std::string& kommentar, Berichtszeilen& z) {
  std::string rest;
  for (const char c : kommentar) {
    if (c == '\r') {
      rest += kAbsatzzeichen;
    } else if (c != '\n') {
      rest += c;
    }
  }
  rest += kAbsatzzeichen;
  for (size_t i = kKommentar; i <= kFusszeilen; ++i) z[i].clear();
  const std::string absatzende = kAbsatzzeichen;
  size_t n = kKommentar;
  while (true) {
    const size_t pos = rest.find(absatzende);
    const std::string absatz = pos == std::string::npos ? rest : rest.substr(0, pos);
    rest = pos == std::string::npos ? "" : rest.substr(pos + absatzende.size());
    z[n] = absatz;
    ++n;
    if (n == kKommentarRest) {
      rest = platform::FirstCharacters(rest, 65);
      break;
    }
    if (platform::FirstCharacters(rest, 1).size() == rest.size()) break;  // one character left, or none
  }
  z[n] = rest + kCRLF;
}

// Kinds 2 and 3: the comment right under the titles, the parameters and the income block
// below it, no marginal-rate lines.
void Umstellen(Berichtszeilen& z) {
  std::array<std::string, kFusszeilen> neu{};
  // The period keeps the first line, without its gap: the comment's gap follows.
  neu[kUmZeitraum] = z[kZeitraum].substr(0, z[kZeitraum].size() - kCRLF.size());
  neu[kUmKommentarabstand] = kCRLF;
  for (size_t i = 0; i <= kKommentarRest - kKommentar; ++i) neu[kUmKommentar + i] = z[kKommentar + i];
  neu[kUmParameterabstand] = kCRLF;
  for (size_t i = 0; i < kUmRest - kUmParameter; ++i) neu[kUmParameter + i] = z[kTabellenzeile + i];
  for (size_t i = 0; i < size_t{kFusszeilen} - size_t{kUmRest}; ++i) neu[kUmRest + i] = z[kKinderfreibetrag + i];
  for (size_t i = 0; i < neu.size(); ++i) z[i] = neu[i];
}

}  // namespace

std::string Rechtsbuendig5(const core::Rechenstand& rs, const core::Variant& wert) {
  return pn::PadText(Zahltext(rs, wert), "@@@@@");
}

std::array<std::string, 6> Fusszeilen(const core::Rechenstand& rs, const std::string& datum,
                                      const std::string& zusatz) {
  // The footer's own lines: the start text with the year and date, a gap, the user's four.
  constexpr size_t kFussKopf = 0;
  constexpr size_t kFussBenutzerzeilen = 2;
  std::array<std::string, 6> f{};
  if (rs.FusszeileDrucken != "1") return f;
  f[kFussKopf] = rs.FussAnfangstext + " für Steuerjahr " + std::to_string(core::Kalenderjahr(rs.JahrCode)) + zusatz +
                 " gedruckt am " + datum;
  for (size_t i = 0; i < 4; ++i) f[kFussBenutzerzeilen + i] = rs.FussZeilen[i];
  return f;
}

int16_t Berichtsart(const core::Rechenstand& rs) {
  return rs.DruckBericht >= 1 && rs.DruckBericht <= 3 ? rs.DruckBericht : int16_t{1};
}

bool MitEuro(const core::Rechenstand& rs) { return rs.DruckMitEuro != 0 && rs.JahrCode < JC(2002); }

void ZeilenEuro(const Berichtsstand& s, bool euro, Berichtszeilen& z) {
  const Rechenstand& rs = s.rs;
  const core::LohnBasisWerte& w = s.werte;
  auto zeile = [&](const std::string& bezeichnung, const std::string& betrag) {
    return Betragszeile(rs, bezeichnung, betrag, euro);
  };
  auto bt = [&](const Variant& v) { return Betragstext(rs, v); };

  // The § 40b direct insurance paid in addition above its flat-taxed part: pay of the month;
  // paid out of a one-off payment it stays in the payment.
  const float dvUeberGrenze = core::BAVMonatsteile(rs).dvUeberDeckel;

  z[kEinkommenKopf] = euro ? "Einkommen und Abgaben (Angaben in Euro zur Information):" : "Einkommen und Abgaben:";
  z[kRegelzeile] = Regel(euro);
  z[kBrutto] = zeile(s.Bezeichnung4, bt(Summe(rs.BruttoEingabe, rs.EZBetrag)));
  if (!euro) {
    z[kBrutto] += VWLHinweis(rs);
  } else if (rs.VWLAGAnteil > 0) {
    const std::string n = Zahltext(rs, rs.VWLAGAnteil);
    z[kBrutto] += rs.VWLAGzuBrutto != 0 ? " + " + n + " DM (vwL-AG)" : " (incl. " + n + " DM vwL-AG)";
  }
  z[kVersorgungsbezuege] = zeile("davon Versorgungsbezüge:", bt(rs.VersorgBezug));
  z[kSonderzahlungen] = zeile("davon Sonderzahlungen:  ", bt(rs.EZBetrag));
  z[kSteuerfrei] = zeile(rs.SteuerfreiText, bt(rs.SteuerfreiMonat));
  z[kGeldwerterVorteil] = zeile("zusätzlich geldwerter Vorteil:", s.VorteilsGeld) + (rs.GeldwVorteil > 0 ? " +" : "");
  z[kDirektversicherung] = zeile(
      core::DVSteuerfreiesRecht(rs) ? "Direktversicherung (§3.63):" : "Direktversicherung (§40b):", bt(rs.DVBeitrag));
  z[kPauschalsteuern] = zeile(s.Bezeichnung38, s.PauschAnz);

  // Taxable gross of the month, in double precision, kept as a single.
  double steuerbrutto = Betragswert(rs, s.BruttoEinkommen, "BruttoEinkommen");
  steuerbrutto = steuerbrutto - rs.AlterFreiMonat + core::VWLAGZumBrutto(rs) + rs.GeldwVorteil - rs.SteuerfreiMonat;
  if (!core::DVSteuerfreiesRecht(rs))
    steuerbrutto = steuerbrutto - pn::Mul(rs.DVVerzicht, rs.DVBeitragGekappt) + dvUeberGrenze;
  steuerbrutto = steuerbrutto - pn::Div(rs.JahresFreibetrag, int16_t{12});
  if (!core::DVSteuerfreiesRecht(rs) && !(rs.DVBeitragGekappt > rs.DVGrenzeMonat)) {
    steuerbrutto =
        steuerbrutto - Betragswert(rs, s.PauschAnz, "PauschAnz") * pn::Mul(rs.PauschalStAN, rs.PauschAltRecht);
  }
  z[kSteuerbrutto] = zeile("Steuerbrutto (Monat):", bt(static_cast<float>(steuerbrutto)));
  if (rs.EZBetrag > 0) {
    // The contribution taken from the payment leaves its taxable part, as in the computation.
    const float steuerfrei = core::DVFreiAusEinmalzahlung(rs).steuerfrei;
    z[kSteuerbruttoEinmal] = zeile("Steuerbrutto (Einmalzahlung):", bt(pn::Sub(rs.EZBetrag, steuerfrei)));
  } else {
    z[kSteuerbruttoEinmal].clear();
  }
  z[kLohnsteuer] = zeile(s.Bezeichnung2, s.Steuern);
  z[kSoli] = zeile(s.Bezeichnung22, s.SoliBei);
  z[kKirchensteuer] = zeile(s.Bezeichnung14, s.KirchSteuer);

  // Social-insurance gross with the transition zone's note where the zone's rule computed the
  // month, as the kind of employment decided it.
  const double sv = w.SVEntgelt.ToDouble();
  z[kSVBrutto] = zeile("SV-Brutto (Monat):", bt(w.SVEntgelt));
  if (!euro && w.Beschaeftigung.ZoneAngewandt()) {
    const bool uebergang = sv < rs.GleitzoneObergrenze && AbMonat(rs, 2022, 10);
    z[kSVBrutto] += " Gleitz. für AN: " + bt(uebergang ? rs.UebergangBasisAN : rs.GleitzoneEntgeltAN);
  }
  if (rs.EZBetrag > 0) {
    z[kSVBruttoEinmal] = core::Linksbuendig32(rs, "SV-Brutto (Einmalzlg.) KV/RV:") + " " +
                         core::Rechtsbuendig12(rs, bt(rs.EZSVPflKV)) + " / " + bt(rs.EZSVPflRV);
    if (euro) {
      z[kSVBruttoEinmal] +=
          " " + core::DMalsEurotext(rs, bt(rs.EZSVPflKV)) + " / " + core::DMalsEurotext(rs, bt(rs.EZSVPflRV));
    }
  } else {
    z[kSVBruttoEinmal].clear();
  }
  z[kRentenversicherung] = zeile(s.Bezeichnung8, s.RentBei);
  if ((rs.MiniJobRVAufstockung != 0 && rs.GleitzoneAn != 0) ||
      (rs.MiniJobOptionenAn != 0 && rs.MiniJobRVAufstockung != 0)) {
    z[kRentenversicherung] += "  mit AN-Aufstockungsbeitrag";
  }
  z[kArbeitslosenversicherung] = zeile(s.Bezeichnung11, s.ArbeitslosBei);

  // The voluntary lines exactly where the month charged a voluntary member's premiums less
  // subsidies, so the report's own share is the window's.
  if (!w.KVFreiwillig) {
    z[kKrankenversicherung] = zeile(s.Bezeichnung7, s.KrankBei);
    z[kPflegeversicherung] = zeile(s.Bezeichnung21, s.PflegeBei);
    z[kArbeitgebererstattung].clear();
  } else {
    // The voluntary amounts as the ceiling rule gives them, on a copy: the state stays.
    Rechenstand kopie = rs;
    core::KVPVMaxbeitraege(kopie, rs.SVAutoModus);
    if (!euro && w.EinmalKV != 0) {
      z[kKrankenversicherung] = zeile("Krankenversicherung freiwillig:", bt(pn::Add(rs.AGAnteilKV, w.ANAnteilKV)));
      z[kPflegeversicherung] = zeile("Pflegeversicherung freiwillig:", bt(pn::Add(rs.AGAnteilPV, w.ANAnteilPV)));
      z[kArbeitgebererstattung] = zeile("Arbeitgebererstattung:", bt(pn::Add(rs.AGAnteilPV, rs.AGAnteilKV))) + " +";
    } else {
      z[kKrankenversicherung] = zeile("Krankenversicherung freiwillig:", bt(kopie.PrivKVBeitrag));
      z[kPflegeversicherung] = zeile("Pflegeversicherung freiwillig:", bt(kopie.PrivPVBeitrag));
      z[kArbeitgebererstattung] =
          zeile("Arbeitgebererstattung:", bt(pn::Add(kopie.PrivPVZuschuss, kopie.PrivKVZuschuss))) + " +";
    }
  }
  z[kKammerbeitrag] = zeile("Kammerbeitrag:", bt(rs.KammerBeitragMonat));
  z[kVermoegenswirksam] = zeile("Vermögensw. Leistungen:", s.VermLeistu);
  const std::array<const std::string*, 3> abzugTexte{&rs.NettoAbzugText1, &rs.NettoAbzugText2, &rs.NettoAbzugText3};
  for (size_t i = 0; i < 3; ++i) {
    const float betrag = rs.NettoBeAbzug[i];
    std::string& abzugszeile = z[kNettoabzug + i];
    abzugszeile = zeile(*abzugTexte[i], bt(std::fabs(betrag)));
    if (i == 1 && !euro && rs.BAVArt == 2) abzugszeile += " + " + bt(rs.LAZArbeitgeberSV);
    if (betrag > 0) abzugszeile += " +";
  }
  z[kVorteilsabzug] = zeile("Abzug für geldwerten Vorteil:", s.VorteilsGeld);
  z[kSummenregel] = z[kRegelzeile];
  z[kAuszahlung] = zeile("Auszahlung", s.NettoE);
  z[kSchlussregel] = Regel(euro);
}

void Perszeilen(const Berichtsstand& s, bool euro, Berichtszeilen& z) {
  const Rechenstand& rs = s.rs;
  const core::LohnBasisWerte& w = s.werte;
  auto zeile = [&](const std::string& bezeichnung, const Variant& betrag) {
    return Betragszeile(rs, bezeichnung, Betragstext(rs, betrag), euro);
  };
  z[kPersKopf] =
      euro ? "Übersicht zu den Personalkosten (Angaben in Euro zur Information):" : "Übersicht zu den Personalkosten:";
  z[kPersBrutto] = zeile("gezahltes Brutto:", Summe(rs.BruttoEingabe, rs.EZBetrag)) + (euro ? "" : VWLHinweis(rs));
  z[kNebenkostenKopf] = "dadurch entstehen folgende Lohnnebenkosten:";
  const Variant pauschal = rs.BAVArt == 2 || euro
                               ? Variant(pn::Add(pn::Add(rs.AGPauschalsteuer, rs.LAZArbeitgeberSV), w.AGPauschEinmal))
                               : Variant(pn::Add(rs.AGPauschalsteuer, w.AGPauschEinmal));
  z[kPersPauschalsteuer] = zeile(rs.BAVArt == 2 ? "PauschalSt. + LAZ-K:" : "Pauschalsteuer:", pauschal);
  z[kAGAnteilKV] = zeile("AG-Anteil KV:", rs.AGAnteilKV);
  z[kAGAnteilRV] = zeile("AG-Anteil RV:", rs.AGAnteilRV);
  z[kAGAnteilAV] = zeile("AG-Anteil AV:", rs.AGAnteilAV);
  z[kAGAnteilPV] = zeile("AG-Anteil PV:", rs.AGAnteilPV);
  // The levies on the month's pay and on the one-off payment, with the euro column alike.
  const std::array<std::pair<const char*, Variant>, 4> umlagen{{
      {"Umlage 1:", Summe(w.U1Einmal, w.U1Monat)},
      {"Umlage 2:", Summe(w.U2Einmal, w.U2Monat)},
      {"Berufsgenossenschaft:", Summe(w.BGEinmal, w.BGMonat)},
      {"Insolvenzgeldumlage:", Summe(w.U3Einmal, w.U3Monat)},
  }};
  Variant gesamt;
  for (size_t i = 0; i < umlagen.size(); ++i) {
    z[kUmlagen + i] = zeile(umlagen[i].first, umlagen[i].second);
    gesamt = i == 0 ? umlagen[i].second : Summe(gesamt, umlagen[i].second);
  }
  for (const Variant& teil :
       {Variant(rs.LAZArbeitgeberSV), Variant(rs.AGPauschalsteuer), Variant(w.AGPauschEinmal), Variant(w.AGSVSumme)}) {
    gesamt = Summe(gesamt, teil);
  }
  const std::string regel = z[kRegelzeile + kUmgestellt];
  z[kNebenkostenregel] = regel;
  z[kLohnnebenkosten] = zeile("Lohnnebenkosten:", gesamt);
  z[kPersonalkostenregel] = regel;
  z[kPersonalkosten] = Betragszeile(rs, "Personalkosten:", s.NettoP, euro);
  z[kPersSchlussregel] = regel;
}

Berichtszeilen Berichtszeilen_bauen(const Berichtsstand& s) {
  const Rechenstand& rs = s.rs;
  const int16_t art = Berichtsart(rs);
  const bool euro = MitEuro(rs);
  Berichtszeilen z{};
  const std::array<std::string, 6> fuss = Fusszeilen(rs, s.Bezeichnung23, s.FusszeileZusatz);
  for (size_t i = 0; i < fuss.size(); ++i) z[kFusszeilen + i] = fuss[i];

  z[kZeitraum] = "Berechnungsmonat: " + core::Berechnungsmonat(rs) + kCRLF;
  Parameterzeilen(s, z);
  z[kBemessungsgrenzen] = "SV-Beitragsbemessungsgr.:  RV: " + Betragstext_ganz(rs, rs.BemGrenzeRV) +
                          "  AV: " + Betragstext_ganz(rs, rs.BemGrenzeAV) + "  KV+PV: " + KVGrenzeText(rs);
  z[kBeitragssaetze] = Beitragssatzzeile(rs);
  z[kKnappschaft] = rs.KnappschaftVersichert != 0 ? "Knappschaftliche Rentenversicherung" : "";
  Einmalzahlungszeilen(rs, z);
  MiniJobzeilen(s, z);
  ZeilenEuro(s, euro, z);
  z[kLetzteZeile] = rs.DruckLetzteZeile + kCRLF;
  Steuersatzzeilen(s, z);
  Kommentarzeilen(s.Kommentar, z);
  if (art > 1) Umstellen(z);
  if (art == 3) {
    Perszeilen(s, euro, z);
    for (size_t i = kPersSchlussregel + 1; i <= kFusszeilen; ++i) z[i].clear();
  }
  return z;
}

}  // namespace tarvex::printing
