#include "comparisons/beforeafter/vornachdruck.hpp"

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
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
using core::JC;
using core::Rechenstand;

namespace {

constexpr const char* kNL = "\r\n";
constexpr double kLinks = 20, kWerte = 90, kOben = 15, kFussOben = 262;

std::string R24(const std::string& t) { return core::Rechtsbuendig24(t); }
std::string R48(const std::string& t) { return core::Rechtsbuendig48(t); }
std::string Zeile(const std::string& titel, const Vornachzeile& z) {
  return R24(titel) + R24(z.vorher.text) + R24(z.nachher.text);
}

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

}  // namespace

pn::Page Vornachseite(Vornach2& f, const pn::TextMetrics& metrics, pn::PageSize flaeche) {
  const Rechenstand& rs = f.Stand();
  const Vornachtabelle t = f.Tabelle();
  const bool arbeitgeber = f.Sicht() == Vornachsicht::Arbeitgeber;
  const int16_t w = f.WahlIndex;
  const int jahr = core::Kalenderjahr(rs.JahrCode);
  const std::string y = std::to_string(jahr);
  const auto zahl = [&rs](const pn::Variant& x) { return pn::PlainNumberText(x, rs.separators); };
  auto& z = f.Ausgabezeilen;

  pn::PageCanvas seite(metrics, flaeche);
  const auto zeile = [&seite](double x, const std::string& text) {
    seite.currentX = x;
    seite.Print(text);
  };
  seite.font = {"Arial", 4, true};
  seite.currentY = kOben;
  zeile(kLinks, "");
  seite.font = {"Arial", 14, true};
  seite.currentY = kOben;
  zeile(kLinks, f.KopfText.text() + kNL);

  seite.font = {"Arial", 12, true};
  std::string zusage;
  if ((w == kPlatzPensionskasse || w == kPlatzPensionsfonds || w == kPlatzDV63) && rs.JahrCode >= JC(2005) &&
      f.Vergleich().anlage.Betrag().ToDouble() > core::VierProzentGrenze(rs)) {
    zusage = f.ZusageWahl != 0 ? " - Zusage nach 31.12.2004" : " - Zusage bis 31.12.2004 oder bestehende DV §40b";
  }
  zeile(kLinks, rs.VorNachBetrag != 0
                    ? zahl(rs.RechenMonat) + "-" + y + " - monatliche Zahlung in " + f.Combo1.text() + zusage + kNL
                    : "Vergleich für Monat " + core::Monatsname(rs.RechenMonat) + kNL);
  zeile(kLinks, std::string("Persönliche Daten:") + kNL);

  // Personal data: the labels, then the values beside them.
  seite.font = {"Arial", 12, false};
  const std::string klasse = rs.LStKlasse == 4 && rs.FaktorverfWert < 1
                                 ? zahl(rs.LStKlasse) + " / " +
                                       pn::FormatNumber(pn::Variant(rs.FaktorverfWert), "0.000", rs.separators) +
                                       " / " + zahl(rs.KfbZahl)
                                 : zahl(rs.LStKlasse) + " / " + zahl(rs.KfbZahl);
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
  for (size_t i = 0; i < 7; ++i) zeile(kLinks, z[i] = titel[i]);
  seite.currentY = datenOben;
  for (size_t i = 0; i < 7; ++i) zeile(kWerte, z[i] = werte[i]);

  seite.font = {"Arial", 12, true};
  if (arbeitgeber) {
    zeile(kLinks, "Berechnung:" + std::string(35, ' ') + "Personalkosten - Arbeitgebersicht");
    zeile(kLinks, "");
  } else {
    zeile(kLinks, "Berechnung:");
  }

  const std::string umw = rs.VorNachBetrag != 0 ? "Entgeltumwandlung" : " ";
  z[0] = R24(" ") + R24(Spaltenkopf(rs, false)) + R24(Spaltenkopf(rs, true));
  z[1] = R24(" ") + R24(umw) + R24(umw);
  z[2] = Zeile("Bruttoentgelt", t.bruttoentgelt);
  z[3] = Zeile("AG-Zuschüsse VWL+BAV", t.zuschuesse);
  z[4] = R24("Entgeltumwandlung") + R24(" ") + R24(t.umwandlung.text);
  size_t n = 5;
  for (const Titelzeile& r : Betragszeilen(t)) z[n++] = Zeile(r.titel, *r.zeile) + (r.absatz ? kNL : "");
  // The flat-tax row only for the flat-taxed direct insurance.
  if (w != kPlatzDV40b) z[5 + kPauschalzeile] = "";
  // One line more for the employer view's levies (the lines from 23 on are the notes').
  const size_t u = t.umlagenZeigen ? 1 : 0;
  z[20 + u] = Zeile(f.Bezeichnung16.caption(), t.netto) + kNL;
  z[21 + u] = arbeitgeber ? ""
                          : R48(t.agTeil != 0 ? "AG-Zusch. + Ersparnis an Steuern und SV-Abgaben"
                                              : "Ersparnis an Steuern und SV-Abgaben") +
                                R24(t.nettoMehr.text);
  if (rs.VorNachBetrag == 0) {
    z[22 + u] = R48(" ");
  } else if (arbeitgeber) {
    z[22 + u] = R48("Personalkostenänderung durch Versorgung") + R24(Aenderungstext(t.effektiv));
  } else {
    z[22 + u] = R48("Nettoaufwand für Versorgung") + R24(t.effektiv.text);
  }
  seite.font = {"Courier New", 10, true};
  zeile(kLinks, z[0]);
  zeile(kLinks, z[1]);
  zeile(kLinks, Kassenzeile(rs));
  // The levies' line keeps the page's height: the employer view leaves out the empty line
  // where the employee view has its saving, and below the empty heading of the notes.
  for (size_t i = 2; i <= 22 + u; ++i) {
    if (!(u == 1 && i == 21 + u)) zeile(kLinks, z[i]);
  }
  zeile(kLinks, kNL);

  // Notes on the scheme's limits.
  seite.font = {"Arial", 8, false};
  z[24] = arbeitgeber ? "" : "Hinweise:";
  for (size_t i = 0; i < kUmwandlungshinweise.size(); ++i) {
    z[25 + i] = arbeitgeber || w == kPlatzDV40b ? "" : kUmwandlungshinweise[i];
  }
  z[32] = std::string(50, '-');
  const auto ganz = [&rs](const pn::Variant& x) { return core::Betragstext_ganz(rs, x); };
  const std::string vierProzent = ganz(pn::Variant(pn::Mul(core::VierProzentGrenze(rs), int16_t{12})));
  const char* sozialfrei = "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.";
  switch (w) {
    case kPlatzDV40b:
      z[33] = "Der pauschal versteuerbare monatliche Beitrag in eine Direktvers. §40b ist auf ";
      z[34] = "monatlich " + ganz(pn::Variant(DV40bGrenze(rs))) + " begrenzt.";
      z[35] = "";
      break;
    case kPlatzUKasse:
      z[33] =
          "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
          "gesetzlichen Rentenversicherung.";
      z[34] = "(" + y + ": " + vierProzent + "). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.";
      z[35] = sozialfrei;
      break;
    case kPlatzLAZ:
      z[33] = "Der Umwandlungsbetrag ist steuer- und SV-frei.";
      z[34] = "Die Umwandlung erfolgt monatlich.";
      z[35] = "";
      break;
    default:
      z[33] =
          "Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der "
          "Beitragsbemessungsgrenze der gesetzlichen";
      z[34] = "Rentenversicherung (" + y + ": " + vierProzent + "). Aufstockung um " +
              ganz(pn::Variant(core::Aufstockung_im_Jahr(rs, rs.JahrCode).jahr)) +
              " (nur steuerfrei) möglich. Die Umwandlung erfolgt monatlich.";
      z[35] = sozialfrei;
      break;
  }
  if (arbeitgeber) {
    if (u == 0) zeile(kLinks, z[24]);
    for (size_t i = 31; i <= 35; ++i) zeile(kLinks, z[i]);
  } else {
    for (size_t i = 24; i <= 35; ++i) zeile(kLinks, z[i]);
  }

  // The footer, at a fixed height.
  zeile(kLinks, kNL);
  seite.font = {"Arial", 6, false};
  seite.currentY = kFussOben;
  if (rs.FusszeileDrucken == "1") {
    zeile(kLinks, rs.FussAnfangstext + " für Steuerjahr " + y + f.Anschluss().fusszeileZusatz + " gedruckt am " +
                      f.Anschluss().datum);
    zeile(kLinks, "");
    for (size_t i = 0; i < 4; ++i) zeile(kLinks, rs.FussZeilen[i]);
  }
  return seite.pages().empty() ? pn::Page{} : seite.pages().front();
}

}  // namespace tarvex::comparisons
