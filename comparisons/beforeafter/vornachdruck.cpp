#include "comparisons/beforeafter/vornachdruck.hpp"

#include <algorithm>
#include <array>

#include "comparisons/beforeafter/vornach_eingaben.hpp"
#include "comparisons/beforeafter/vornach_laeufe.hpp"
#include "comparisons/beforeafter/vornachkopf.hpp"
#include "comparisons/beforeafter/vornachtext.hpp"
#include "comparisons/umwandlungshinweise.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
using core::JC;
using core::Rechenstand;

namespace {

constexpr const char* kNL = "\r\n";
constexpr double kLinks = 20, kWerte = 90, kOben = 15, kFussOben = 262;

// The window's output lines as the printout fills them, by what they show. In the employer
// view with levies on, the row "Umlagen" moves the net and the two lines under it down by
// one (`umlagen`); the notes keep their places.
enum Druckzeile : size_t {
  kSpaltenkoepfe = 0,      // "vorher: ohne" and "nachher: mit", or the two years
  kUmwandlungskoepfe = 1,  // "Entgeltumwandlung" over both columns; blank without an amount
  kBruttoentgelt = 2,
  kZuschuesse = 3,     // "AG-Zuschüsse VWL+BAV"
  kUmwandlung = 4,     // "Entgeltumwandlung", the after column only
  kBetragszeilen = 5,  // the rows from "Steuerbrutto" on, lines 5 to 19 (to 20 with the levies)
  kNetto = 20,
  kErsparnis = 21,    // the saving of the employee view; empty in the employer view
  kAufwand = 22,      // the net outlay for the pension, or the change of personnel costs
  kHinweiskopf = 24,  // "Hinweise:"
  kHinweise = 25,     // the disclaimer, lines 25 to 31
  kTrennlinie = 32,
  kGrenzen = 33,  // the scheme's limits, lines 33 to 35
};

// The user's lines under the footer's first line.
constexpr size_t kBenutzerzeilen = 4;
constexpr size_t kLetzterHinweis = kHinweise + kUmwandlungshinweise.size() - 1;

using Ausgabe = std::array<std::string, kAusgabezeilen>;

std::string R24(const std::string& t) { return core::Rechtsbuendig24(t); }
std::string R48(const std::string& t) { return core::Rechtsbuendig48(t); }
std::string Reihe(const std::string& titel, const Vornachzeile& z) {
  return R24(titel) + R24(z.vorher.text) + R24(z.nachher.text);
}

// A text at the left edge `x`; the next one stands a line of the font lower.
void Drucken(pn::PageCanvas& seite, double x, const std::string& text) {
  seite.currentX = x;
  seite.Print(text);
}

std::string Zahl(const Rechenstand& rs, const pn::Variant& x) { return pn::PlainNumberText(x, rs.separators); }

bool VorJuli2005(const Rechenstand& rs) {
  return rs.JahrCode < JC(2005) || (rs.JahrCode == JC(2005) && rs.RechenMonat <= 6);
}

std::string Bruttozusatz(const Rechenstand& rs) {
  const auto geld = [&rs](float x) { return core::Betragstext(rs, pn::Variant(x)); };
  const bool vorteil = rs.GeldwVorteil > 0;
  if (rs.VWLAGAnteil > 0) {
    const bool oben = rs.VWLAGzuBrutto != 0;
    if (vorteil) return (oben ? " + " : " m. ") + geld(rs.VWLAGAnteil) + " AG-VWL + " + geld(rs.GeldwVorteil) + " gV";
    return (oben ? " zuzügl. " : " incl. ") + geld(rs.VWLAGAnteil) + " AG-Zuschuss VWL";
  }
  return vorteil ? " + " + geld(rs.GeldwVorteil) + " geldwert. Vorteil" : "";
}

std::string Kassentitel(const Rechenstand& rs) {
  const std::string privat =
      "Gesamtbeitrag priv. KV (Grunds.): " + core::Betragstext(rs, pn::Variant(rs.PrivKVPVBeitrag));
  if (rs.BeitrSatzKV > 0) {
    if (rs.PrivKVAktiv == 0) return "GKV-Beitragssatz:";
    return rs.JahrCode < JC(2010) ? "private Krankenversicherung" : privat;
  }
  return rs.JahrCode < JC(2010) ? "nicht SV-pflichtig" : "nicht SV-pflichtig, " + privat;
}

std::string Kassenwert(const Rechenstand& rs) {
  if (!(rs.BeitrSatzKV > 0 && rs.PrivKVAktiv == 0)) return " ";
  const std::string satz = pn::FormatNumber(pn::Variant(rs.BeitrSatzKV), "0.0", rs.separators);
  if (VorJuli2005(rs)) return satz + "%";
  if (rs.JahrCode <= JC(2014)) return satz + "% + 0,9%";
  return satz + "%+" + pn::PlainNumberText(pn::Variant(rs.BeitrSatzKVZusatz), rs.separators) + "%" +
         std::string(7, ' ') + core::PVANhinweistext(rs, rs.PVZuAbschlag, rs.JahrCode, rs.RechenMonat);
}

// The health-rate line after the column heads: the insurer switch's rates up to 2008, the
// extra rates from 2014; empty otherwise.
std::string Kassenzeile(const Rechenstand& rs) {
  const auto n = [&rs](float x) { return pn::PlainNumberText(pn::Variant(x), rs.separators); };
  const std::string kv = n(rs.BeitrSatzKV);
  if (rs.VorNachGKV != 0 && rs.JahrCode <= JC(2008)) {
    return R24(VorJuli2005(rs) ? "GKV-Beitragssatz" : "GKV-Satz (+0,9%)") + R24(kv + " %") +
           R24(n(rs.VorNachKVSatzNeu) + " %");
  }
  if (rs.JahrCode == JC(2014))
    return R24("GKV-Satz") + R24(kv + "+0,9%") + R24(kv + "+" + n(rs.VorNachKVZusatzNeu) + "%");
  if (rs.JahrCode >= JC(2015)) {
    return R24("GKV-Satz") + R24(kv + "+" + n(rs.BeitrSatzKVZusatz) + "%") +
           R24(kv + "+" + n(rs.VorNachKVZusatzNeu) + "%");
  }
  return "";
}

// The head: the heading, the month with the scheme and its commitment (without an amount the
// month alone) and the title of the personal data.
void Kopf_drucken(pn::PageCanvas& seite, const Vornach2& f) {
  const Rechenstand& rs = f.Stand();
  const int16_t w = f.WahlIndex;
  seite.font = pn::PrintTitleFont(4, true);
  seite.currentY = kOben;
  Drucken(seite, kLinks, "");
  seite.font = pn::PrintTitleFont(14, true);
  seite.currentY = kOben;
  Drucken(seite, kLinks, f.KopfText.text() + kNL);

  seite.font = pn::PrintTitleFont(12, true);
  std::string zusage;
  if ((w == kPlatzPensionskasse || w == kPlatzPensionsfonds || w == kPlatzDV63) && rs.JahrCode >= JC(2005) &&
      f.Vergleich().anlage.Betrag().ToDouble() > core::VierProzentGrenze(rs)) {
    zusage = f.ZusageWahl != 0 ? " - Zusage nach 31.12.2004" : " - Zusage bis 31.12.2004 oder bestehende DV §40b";
  }
  const std::string jahr = std::to_string(core::Kalenderjahr(rs.JahrCode));
  Drucken(seite, kLinks,
          rs.VorNachBetrag != 0
              ? Zahl(rs, rs.RechenMonat) + "-" + jahr + " - monatliche Zahlung in " + f.Combo1.text() + zusage + kNL
              : "Vergleich für Monat " + core::Monatsname(rs.RechenMonat) + kNL);
  Drucken(seite, kLinks, std::string("Persönliche Daten:") + kNL);
}

// The personal data: the labels, then the values beside them. Names the state in the window's
// label first.
void Persoenliche_Daten_drucken(pn::PageCanvas& seite, Vornach2& f, const Vornachtabelle& t) {
  const Rechenstand& rs = f.Stand();
  seite.font = pn::PrintTitleFont(12);
  const std::string klasse = rs.LStKlasse == 4 && rs.FaktorverfWert < 1
                                 ? Zahl(rs, rs.LStKlasse) + " / " +
                                       pn::FormatNumber(pn::Variant(rs.FaktorverfWert), "0.000", rs.separators) +
                                       " / " + Zahl(rs, rs.KfbZahl)
                                 : Zahl(rs, rs.LStKlasse) + " / " + Zahl(rs, rs.KfbZahl);
  f.Bundland.SetCaption(Landname(rs));
  const std::array<std::string, 7> titel = {"Name:",         "Monatliches Bruttoentgelt:", "Steuerklasse:",
                                            Kassentitel(rs), "Kirchensteuersatz:",         "Bundesland:",
                                            "Anlagebetrag:"};
  const std::array<std::string, 7> werte = {f.NamePers.text(),
                                            t.brutto.text + Bruttozusatz(rs),
                                            klasse,
                                            Kassenwert(rs),
                                            pn::FormatNumber(pn::Variant(rs.KiStSatz), "0", rs.separators) + "%",
                                            f.Bundland.caption(),
                                            f.Vergleich().anlage.text + kNL};
  const double datenOben = seite.currentY;
  for (const std::string& text : titel) Drucken(seite, kLinks, text);
  seite.currentY = datenOben;
  for (const std::string& text : werte) Drucken(seite, kWerte, text);
}

// The table's lines: the heads, the rows of the table and the net, the saving and the outlay.
void Tabellenzeilen_fuellen(const Vornach2& f, const Vornachtabelle& t, Ausgabe& z) {
  const Rechenstand& rs = f.Stand();
  const bool arbeitgeber = f.Sicht() == Vornachsicht::Arbeitgeber;
  const std::string umw = rs.VorNachBetrag != 0 ? "Entgeltumwandlung" : " ";
  z[kSpaltenkoepfe] = R24(" ") + R24(Spaltenkopf(rs, false)) + R24(Spaltenkopf(rs, true));
  z[kUmwandlungskoepfe] = R24(" ") + R24(umw) + R24(umw);
  z[kBruttoentgelt] = Reihe("Bruttoentgelt", t.bruttoentgelt);
  z[kZuschuesse] = Reihe("AG-Zuschüsse VWL+BAV", t.zuschuesse);
  z[kUmwandlung] = R24("Entgeltumwandlung") + R24(" ") + R24(t.umwandlung.text);
  size_t n = kBetragszeilen;
  for (const Titelzeile& r : Betragszeilen(t)) z[n++] = Reihe(r.titel, *r.zeile) + (r.absatz ? kNL : "");
  // The flat-tax row only for the flat-taxed direct insurance.
  if (f.WahlIndex != kPlatzDV40b) z[kBetragszeilen + kPauschalzeile] = "";
  const size_t u = t.umlagenZeigen ? 1 : 0;
  z[kNetto + u] = Reihe(f.Bezeichnung16.caption(), t.netto) + kNL;
  z[kErsparnis + u] = arbeitgeber ? ""
                                  : R48(t.agTeil != 0 ? "AG-Zusch. + Ersparnis an Steuern und SV-Abgaben"
                                                      : "Ersparnis an Steuern und SV-Abgaben") +
                                        R24(t.nettoMehr.text);
  if (rs.VorNachBetrag == 0) {
    z[kAufwand + u] = R48(" ");
  } else if (arbeitgeber) {
    z[kAufwand + u] = R48("Personalkostenänderung durch Versorgung") + R24(Aenderungstext(t.effektiv));
  } else {
    z[kAufwand + u] = R48("Nettoaufwand für Versorgung") + R24(t.effektiv.text);
  }
}

// "Berechnung:" and the table in fixed pitch, the health rates under the heads.
void Tabelle_drucken(pn::PageCanvas& seite, const Vornach2& f, bool umlagen) {
  const Ausgabe& z = f.Ausgabezeilen;
  seite.font = pn::PrintTitleFont(12, true);
  if (f.Sicht() == Vornachsicht::Arbeitgeber) {
    Drucken(seite, kLinks, "Berechnung:" + std::string(35, ' ') + "Personalkosten - Arbeitgebersicht");
    Drucken(seite, kLinks, "");
  } else {
    Drucken(seite, kLinks, "Berechnung:");
  }
  seite.font = pn::PrintFixedFont(10, true);
  Drucken(seite, kLinks, z[kSpaltenkoepfe]);
  Drucken(seite, kLinks, z[kUmwandlungskoepfe]);
  Drucken(seite, kLinks, Kassenzeile(f.Stand()));
  // The levies' line keeps the page's height: the employer view leaves out the empty line
  // where the employee view has its saving, and below the empty heading of the notes.
  const size_t u = umlagen ? 1 : 0;
  for (size_t i = kBruttoentgelt; i <= kAufwand + u; ++i) {
    if (!(umlagen && i == kErsparnis + u)) Drucken(seite, kLinks, z[i]);
  }
  Drucken(seite, kLinks, kNL);
}

// The notes: the disclaimer (employee view, not for the flat-taxed direct insurance), a rule
// and the limits of the scheme.
void Hinweiszeilen_fuellen(const Vornach2& f, Ausgabe& z) {
  const Rechenstand& rs = f.Stand();
  const bool arbeitgeber = f.Sicht() == Vornachsicht::Arbeitgeber;
  const int16_t w = f.WahlIndex;
  z[kHinweiskopf] = arbeitgeber ? "" : "Hinweise:";
  for (size_t i = 0; i < kUmwandlungshinweise.size(); ++i) {
    z[kHinweise + i] = arbeitgeber || w == kPlatzDV40b ? "" : kUmwandlungshinweise[i];
  }
  z[kTrennlinie] = std::string(50, '-');
  const std::string y = std::to_string(core::Kalenderjahr(rs.JahrCode));
  const auto ganz = [&rs](const pn::Variant& x) { return core::Betragstext_ganz(rs, x); };
  const std::string vierProzent = ganz(pn::Variant(pn::Mul(core::VierProzentGrenze(rs), int16_t{12})));
  const char* sozialfrei = "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.";
  std::array<std::string, 3> grenzen;
  switch (w) {
    case kPlatzDV40b:
      grenzen = {"Der pauschal versteuerbare monatliche Beitrag in eine Direktvers. §40b ist auf ",
                 "monatlich " + ganz(pn::Variant(DV40bGrenze(rs))) + " begrenzt.", ""};
      break;
    case kPlatzUKasse:
      grenzen = {
          "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
          "gesetzlichen Rentenversicherung.",
          "(" + y + ": " + vierProzent + "). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.",
          sozialfrei};
      break;
    case kPlatzLAZ:
      grenzen = {"Der Umwandlungsbetrag ist steuer- und SV-frei.", "Die Umwandlung erfolgt monatlich.", ""};
      break;
    default:
      grenzen = {
          "Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der "
          "Beitragsbemessungsgrenze der gesetzlichen",
          "Rentenversicherung (" + y + ": " + vierProzent + "). Aufstockung um " +
              ganz(pn::Variant(core::Aufstockung_im_Jahr(rs, rs.JahrCode).jahr)) +
              " (nur steuerfrei) möglich. Die Umwandlung erfolgt monatlich.",
          sozialfrei};
      break;
  }
  std::copy(grenzen.begin(), grenzen.end(), z.begin() + kGrenzen);
}

// The notes in the small face. The employer view has no disclaimer: its empty heading (not
// with the levies' row) and the disclaimer's empty last line stand before the rule.
void Hinweise_drucken(pn::PageCanvas& seite, const Vornach2& f, bool umlagen) {
  const Ausgabe& z = f.Ausgabezeilen;
  seite.font = pn::PrintTitleFont(8);
  size_t erste = kHinweiskopf;
  if (f.Sicht() == Vornachsicht::Arbeitgeber) {
    if (!umlagen) Drucken(seite, kLinks, z[kHinweiskopf]);
    erste = kLetzterHinweis;
  }
  for (size_t i = erste; i < kGrenzen + 3; ++i) Drucken(seite, kLinks, z[i]);
  Drucken(seite, kLinks, kNL);
}

// The footer at its fixed height: the start text, the tax year and the print date, an empty
// line and the user's four lines; nothing when footers are off.
void Fuss_drucken(pn::PageCanvas& seite, const Vornach2& f) {
  const Rechenstand& rs = f.Stand();
  seite.font = pn::PrintTitleFont(6);
  seite.currentY = kFussOben;
  if (rs.FusszeileDrucken != "1") return;
  Drucken(seite, kLinks,
          rs.FussAnfangstext + " für Steuerjahr " + std::to_string(core::Kalenderjahr(rs.JahrCode)) +
              f.Anschluss().fusszeileZusatz + " gedruckt am " + f.Anschluss().datum);
  Drucken(seite, kLinks, "");
  for (size_t i = 0; i < kBenutzerzeilen; ++i) Drucken(seite, kLinks, rs.FussZeilen[i]);
}

}  // namespace

pn::Page Vornachseite(Vornach2& f, const pn::TextMetrics& metrics, pn::PageSize flaeche) {
  const Vornachtabelle t = f.Tabelle();
  pn::PageCanvas seite(metrics, flaeche);
  Kopf_drucken(seite, f);
  Persoenliche_Daten_drucken(seite, f, t);
  Tabellenzeilen_fuellen(f, t, f.Ausgabezeilen);
  Tabelle_drucken(seite, f, t.umlagenZeigen);
  Hinweiszeilen_fuellen(f, f.Ausgabezeilen);
  Hinweise_drucken(seite, f, t.umlagenZeigen);
  Fuss_drucken(seite, f);
  return seite.pages().empty() ? pn::Page{} : seite.pages().front();
}

}  // namespace tarvex::comparisons
