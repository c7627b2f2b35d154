/*
 * Checks the inputs of the staffel comparison and computes its columns: the profile as it stands
 * and three conversion stages. Refusals go back to the caller as an optional, while the notes on a
 * stage are shown here and do not stop the run. The run works on a copy of the profile. It
 * recalculates column 0 first, then for each stage writes the tax-free amount and a fixed SV gross
 * into the copy, recalculates and stores the column. The order matters because the stages
 * overwrite fields of that one copy.
 */
#include "comparisons/staffel/staffellauf.hpp"

#include <algorithm>

#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenregeln.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/decimal_digits.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;
using pf::Currency;

namespace {

// The limit itself still passes: 30000.00 is accepted, 30000.01 is refused.
constexpr double kBruttoGrenze = 30000;

float AlsSingle(Currency c) { return static_cast<float>(c.ToDouble()); }

Staffelablehnung Abbruch(std::string text) { return {std::move(text), pf::msg::kCritical, "Abbruch", true}; }

Staffelablehnung StufeAbbruch(std::string text) { return {std::move(text), pf::msg::kCritical, "Abbruch!", true}; }

// `k` counts from 0, the columns named to the user from 1: index 1 gives "Spalte 2".
std::string Spaltenhinweis(size_t k) { return "\nBitte Werte in Spalte " + std::to_string(k + 1) + " korrigieren!"; }

// The notes of a stage; the run goes on after each.
void Stufenhinweise(const core::Rechenstand& rs, size_t k, Currency ohneUmwandlung, pf::MessageService& meldungen) {
  // The kind of employment the stage's SV gross makes.
  if (core::BeschaeftigungBestimmen(rs, Currency::FromSingle(rs.SVBruttoAbw), Currency{}).miniJobRegeln) {
    meldungen.MsgBox("BAV-Staffelwert in Höhe von " + core::Betragstext(rs, rs.StaffelWandlung[k]) +
                         "\nDas SV-Brutto liegt unter der MiniJob-Grenze von " +
                         core::Betragstext_ganz(rs, rs.GeringGrenze) + (k == 0 ? " !" : "!") +
                         "\nEs besteht keine eigene gesetzliche Krankenversicherung mehr!",
                     pf::msg::kInformation, "Achtung!");
  }
  // The note needs a real crossing of the limit. With a limit of 5000, pay of 5200 before and 4900
  // after conversion brings it; 4950 before does not, nor does landing on exactly 5000.
  const Currency grenze = Currency::FromSingle(rs.KVPflichtgrenze);
  if (ohneUmwandlung > grenze && Currency::FromSingle(rs.SVBruttoAbw) < grenze && rs.BeitrSatzKV > 0) {
    meldungen.MsgBox("Das SV-Brutto in Höhe von " + core::Betragstext(rs, rs.SVBruttoAbw) +
                         " unterschreitet die Pflichtversicherungsgrenze\nder Krankenversicherung in Höhe von " +
                         core::Betragstext(rs, rs.KVPflichtgrenze) +
                         "\nBitte prüfen Sie den Beginn einer möglichen Pflichtversicherung!",
                     pf::msg::kInformation, "Achtung!");
  }
}

}  // namespace

// The checks run in order and the first that hits is the one reported; an empty result lets the
// comparison start.
std::optional<Staffelablehnung> Staffel_pruefen(const core::Rechenstand& rs) {
  // This month is refused even when warnings are switched off; the setting only keeps the message
  // from showing.
  if (rs.JahrCode == core::JC(2015) && rs.RechenMonat == 12) {
    return Staffelablehnung{
        "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten Änderungen der rückwirkenden "
        "Steuersenkungen ab 1.1.2015! Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen können "
        "daher keine Grundlage für zukünftige Betrachtungen sein!",
        pf::msg::kInformation, "Vergleich nicht sinnvoll möglich!", rs.WarnungenAus == 0};
  }
  if (rs.DVBeitragGekappt > 0) {
    return Abbruch(
        "Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne Direktversicherung "
        "möglich!");
  }
  // The array counts from 0, so index 1 is the "Nettoabzug 2" of the message.
  if (rs.SteuerfreiBAV > 0 || rs.SteuerfreiDV > 0 || rs.NettoBeAbzug[1] > 0) {
    return Abbruch(
        "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
        "ohne BAV möglich!");
  }
  // Both conditions are needed: an amount left in the field without its switch does not block the
  // comparison.
  if (rs.SVBruttoAbw > 0 && rs.SVBruttoAbwAktiv == 1) {
    return Abbruch(
        "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
        "SV-Brutto von Hand anpassen!");
  }
  const double brutto = rs.BruttoEingabe.ToDouble();
  if (brutto == 0) {
    return Staffelablehnung{
        "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der "
        "Vergleich basieren soll\n(keine Einmalzahlungen möglich)!",
        pf::msg::kCritical, "Eingabe erforderlich!", true};
  }
  if (brutto > kBruttoGrenze) {
    return Staffelablehnung{"Brutto-Einkommen liegt über " + core::Betragstext_ganz(rs, kBruttoGrenze) + "!",
                            pf::msg::kExclamation, "Berechnung nicht möglich", true};
  }
  if (rs.EZBetrag > 0) return Abbruch("Vergleich nur ohne Einmalzahlungen möglich!");
  return std::nullopt;
}

// Takes the employer's VWL part out of the gross when the displayed gross contains it. With 3000
// shown and a part of 40 the basis is 2960; when the part is paid on top, it stays 3000.
Currency Staffelbasis(const core::Rechenstand& rs, const std::string& bruttotext) {
  const Currency brutto = Betrag_des_Geldtexts(rs, bruttotext);
  return rs.VWLAGzuBrutto == 0 ? brutto - Currency::FromSingle(rs.VWLAGAnteil) : brutto;
}

// The stage amounts come from the profile state, which must already hold the dialog's entries;
// only the own shares, the vehicle and the basis are passed in.
std::optional<Staffelablehnung> Stufen_pruefen(const core::Rechenstand& rs, const std::array<double, 3>& eigenanteile,
                                               int wegIndex, Currency basis) {
  const auto& w = rs.StaffelWandlung;
  const auto& z = rs.StaffelZuschuss;
  const std::string zuHoch = "AG-Zuschuss darf nicht höher als der Gesamtzahlbetrag in BAV sein!";
  if (rs.StaffelVWLAufloesen == 1) {
    for (size_t k = 0; k < 3; ++k) {
      // An own share of 0 is valid as long as the stage total is not zero, so the employer may
      // carry a stage alone.
      if (eigenanteile[k] < 0 || w[k] == Currency{}) {
        return StufeAbbruch("Bitte alle drei Staffeln mit einem gültigen Zahlungsbetrag ausfüllen!");
      }
    }
    for (size_t k = 0; k < 3; ++k) {
      // A dissolved VWL part counts as employer money inside the stage total: a subsidy of 50 and
      // a part of 40 exceed a total of 80, while 90 would pass.
      if (z[k] + Currency::FromSingle(rs.VWLAGAnteil) > w[k]) {
        return StufeAbbruch(zuHoch + Spaltenhinweis(k) + "\n(Ehem. AG-VWL-Zuschuss in jeder Stufe beachten!)");
      }
    }
  } else {
    for (size_t k = 0; k < 3; ++k) {
      if (z[k] > w[k]) return StufeAbbruch(zuHoch + Spaltenhinweis(k));
    }
  }
  if (wegIndex == -1)
    return Staffelablehnung{"Bitte einen Durchführungsweg der BAV angeben!", pf::msg::kOkOnly, "", true};
  for (size_t k = 0; k < 3; ++k) {
    if (w[k] > basis) {
      return StufeAbbruch("Ein Staffelbetrag darf nicht größer als das Bruttoentgelt sein!" + Spaltenhinweis(k));
    }
  }
  return std::nullopt;
}

// Splits a stage total `w` into its tax-free and SV-free amounts. For w = 400, m = 300, z = 50 and
// a top-up of 150, the default gives 400 and 300, the Unterstützungskasse 400 and 350, the
// Zeitwertkonto 400 and 400. Each amount is capped at `w`.
Stufenfreiheit Stufenfreiheit_von(int16_t art, Currency w, Currency z, Currency m, Currency aufstockung) {
  switch (art) {
    case kUnterstuetzungskasse:
      return {w, std::min(w, m + z)};
    case kZeitwertkonto:
      return {w, w};
    default:
      return {std::min(w, m + aufstockung), std::min(w, m)};
  }
}

Staffeltabelle Staffel_rechnen(const core::Rechenstand& stand, const core::LohnBasis& fenster, pf::Colour warnfarbe,
                               pf::MessageService& meldungen, const Staffelrechnung& neuberechnen) {
  core::Rechenkopie kopie(stand, fenster, warnfarbe);
  core::Rechenstand& rs = kopie.rs;
  Staffeltabelle t;
  // Both VWL amounts are kept before a dissolution sets them to zero in the copy; later steps need
  // the original values.
  t.StaffelVWLAGMerk = rs.VWLAGAnteil;
  t.StaffelVWLMerk = rs.VWLBetrag;
  t.StaffelBasisBrutto = Staffelbasis(rs, kopie.lohn.BruttoEinkommen.caption());
  // The profile's own tax-free amount is read once here because each stage overwrites the field;
  // reading it again inside the loop would add up the stages.
  const Currency s0 = Currency::FromSingle(rs.SteuerfreiAllg);
  const Currency vwlAG = Currency::FromSingle(rs.VWLAGAnteil);
  // Column 0 must be calculated from the ordinary gross, so the fixed SV gross is off until the
  // first stage sets it.
  rs.SVBruttoAbwAktiv = 0;
  const Currency m = Currency::FromDouble(VierProzentDeckel(rs));
  t.StaffelBrutto[0] = t.StaffelBasisBrutto - s0 + (rs.VWLAGzuBrutto != 0 ? vwlAG : Currency{});

  // Column 0: the profile as the main window shows it.
  neuberechnen(kopie);
  WerteReihe(t, 0, rs, kopie.lohn);
  // The liable part of tax-free surcharges stays liable at every stage: each stage's SV gross
  // holds it as the month's SV pay does.
  const Currency zuschlaege = kopie.lohn.SVpflichtigeZuschlaege;
  // The surcharges are taken from the result of column 0, so this has to follow the first
  // recalculation and precede the stages.
  kopie.kontext().zuschlaegeImAbwSVBrutto = zuschlaege;

  if (rs.StaffelVWLAufloesen == 1) {
    // The former employer VWL part becomes ordinary gross pay; the stages have no VWL.
    t.StaffelBasisBrutto = t.StaffelBasisBrutto + vwlAG;
    // The part now sits in the basis. Left in this field it would be counted twice in the sums
    // below, which add both.
    rs.VWLAGAnteil = 0;
    rs.VWLBetrag = 0;
    kopie.BruttoSetzen(pf::DigitsOf(t.StaffelBasisBrutto));
  }
  // The extra tax-free amount the profile's commitment earns in the year: from 2005 to 2017 only
  // a commitment made after 2004, from 2018 every one, none before 2005.
  const Currency aufstockung = Currency::FromSingle(core::AufstockungDerZusage(rs));
  const Currency geldwert = Currency::FromSingle(rs.GeldwVorteil);
  const Currency ohneUmwandlung = t.StaffelBasisBrutto + Currency::FromSingle(rs.VWLAGAnteil) + geldwert - s0;
  for (size_t k = 0; k < 3; ++k) {
    const Currency w = rs.StaffelWandlung[k];
    const Currency z = rs.StaffelZuschuss[k];
    const Stufenfreiheit frei = Stufenfreiheit_von(rs.StaffelArt, w, z, m, aufstockung);
    // The subsidy is pay of its own: it does not reduce the taxable pay.
    rs.SteuerfreiAllg = AlsSingle(s0 + frei.steuerfrei - z);
    // The subsidy is added as pay and the SV-free amount taken off. With a basis of 3000, a
    // subsidy of 50, 300 SV-free and nothing else, the SV gross is 2750.
    rs.SVBruttoAbw = AlsSingle(t.StaffelBasisBrutto + Currency::FromSingle(rs.VWLAGAnteil) + z - frei.svfrei - s0 +
                               zuschlaege + geldwert);
    rs.SVBruttoAbwAktiv = 1;
    // The notes read the SV gross just written, so they must come after it.
    Stufenhinweise(rs, k, ohneUmwandlung, meldungen);
    neuberechnen(kopie);
    // The factor is 1 for a part paid on top and kept, 0 for one on top and dissolved or contained
    // and kept, and -1 for one contained and dissolved. In the last case the basis already
    // includes the part, and the report's taxable gross adds it again.
    const float vwlFaktor = static_cast<float>(rs.VWLAGzuBrutto - rs.StaffelVWLAufloesen) * t.StaffelVWLAGMerk;
    t.StaffelBrutto[k + 1] =
        t.StaffelBasisBrutto - Currency::FromSingle(rs.SteuerfreiAllg) + Currency::FromSingle(vwlFaktor);
    WerteReihe(t, static_cast<int>(k + 1), rs, kopie.lohn);
  }
  // The employer view reads the profile's employer VWL part again.
  rs.VWLAGAnteil = t.StaffelVWLAGMerk;
  Arbeitgebersicht_fuellen(t, rs);
  return t;
}

}  // namespace tarvex::comparisons
