/*
 * Asks the user, dialog by dialog, for the inputs of a before/after comparison of pay conversion
 * and refuses profiles it cannot compare. Vornach_fragen drives the helpers of the unnamed
 * namespace in a fixed order, because later questions build on earlier answers: the VWL answer
 * shapes the subsidy question, and both set the smallest conversion amount accepted. Answers
 * collect in one Vornacheingaben, while some are also written to the shared Rechenstand as they
 * arrive, so a comparison that ends early can leave those fields changed. The small arithmetic
 * functions after the namespace are also used by the runs, which keeps prompts and computation on
 * the same figures.
 */
#include "comparisons/beforeafter/vornach_eingaben.hpp"

#include <cmath>

#include "comparisons/betragsfrage.hpp"
#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::comparisons {

namespace pn = tarvex::platform;
namespace msg = tarvex::platform::msg;
using core::JC;
using core::Rechenstand;

namespace {

constexpr const char* kProgrammtitel = "";  // the desktop puts the program's name there

std::string Zahl(const Rechenstand& rs, float wert) { return pn::PlainNumberText(pn::Variant(wert), rs.separators); }
// Year codes are consecutive: Vorfragen passes the code plus 1 to name the following year.
std::string Jahr(int16_t jahrCode) { return std::to_string(core::Kalenderjahr(jahrCode)); }

// The notes of the menu command before any input; false when the comparison does not run.
bool Vorfragen(Rechenstand& rs, pn::MessageService& m) {
  // -1 is the switched-on state; the runs test for the same value before they move their copy into
  // the next year.
  const bool folgejahr = rs.VorNachFolgejahr == -1;
  // The two columns would be in different currencies, DM before and euro after, so this pair of
  // years is refused outright.
  if (folgejahr && rs.JahrCode == JC(2001)) {
    m.MsgBox(
        "Wegen der Euro-Einführung im Jahr 2002 ist eine Jahreswechselanalyse vom Jahr 2001 auf 2002 leider nicht "
        "möglich!",
        msg::kInformation, "Jahreswechselanalyse nicht möglich!");
    return false;
  }
  // WarnungenAus silences only the message. The comparison ends for this month either way.
  if (rs.JahrCode == JC(2015) && rs.RechenMonat == 12) {
    if (rs.WarnungenAus == 0) {
      m.MsgBox(
          "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten Änderungen der rückwirkenden "
          "Steuersenkungen ab 1.1.2015! Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen können "
          "daher keine Grundlage für zukünftige Betrachtungen sein!",
          msg::kInformation, "Vergleich nicht sinnvoll möglich!");
    }
    return false;
  }
  // The same bound as in the runs, which stay in the base year after 2020; beyond it the
  // announcement of two years would be untrue. Cancel here ends the command before anything has
  // been written to the state.
  if (folgejahr && rs.JahrCode <= JC(2020)) {
    const std::string text = "Vergleichsmonat ist: " + core::Monatsname(rs.RechenMonat) +
                             "\n\nIm Vorher/Nachher-Vergleich werden die Werte von " + Jahr(rs.JahrCode) +
                             "\n (vorher) mit den Werten von " + Jahr(static_cast<int16_t>(rs.JahrCode + 1)) +
                             " (nachher) verglichen!\n\nSie können diese Option wieder ausschalten!\n"
                             "Entfernen Sie dazu das Häkchen im Menü Ansicht bei\nAbfrage für Folgejahr Vorher/Nachher";
    if (m.MsgBox(text, msg::kOkCancel + msg::kInformation, "Achtung, wichtiger Hinweis! Jahreswechselanalyse!") ==
        msg::kCancel) {
      return false;
    }
  }
  return true;
}

// Gives 1 when the VWL stay and 0 when they are dissolved into the conversion. Callers compare
// with 0, so the value is not a yes/no flag for the question asked.
int16_t VWLFrage(const Rechenstand& rs, pn::MessageService& m) {
  // With the option off or no VWL amount there is nothing to dissolve, so the VWL count as staying
  // and no dialog appears.
  if (rs.VorNachVWLweg == 0 || !(rs.VWLBetrag > 0)) return 1;
  const int16_t antwort = m.MsgBox(
      "Möchten Sie die vermögenswirksamen Leistungen\nauflösen und zur Entgeltumwandlung bei der\nbetrieblichen "
      "Altersvorsorge nutzen?\n\nEin AG-Zuschuss (kann ggf. erhöht werden!) mindert den\nUmwandlungsbetrag des "
      "Arbeitnehmers am Anlagebetrag.\n\nZur Darstellung gleichbleibender Auszahlung,\nvorher den Anlagebetrag über "
      "Berechnungen/Umwidmung ermitteln!",
      msg::kYesNo + msg::kInformation, "Vermögenswirksame Leistungen gefunden!");
  return antwort == msg::kYes ? int16_t{0} : int16_t{1};
}

// The six refusals, in their order; true when one ended the comparison.
bool Abgelehnt(const Rechenstand& rs, pn::MessageService& m) {
  // The chain reports only the first reason that applies, so a profile with several obstacles
  // shows them one per attempt. The bounds are exact: a gross of 30000 still passes, and a gross
  // of 0 is reported as missing input.
  const double brutto = rs.BruttoEingabe.ToDouble();
  if (rs.DVBeitragGekappt > 0) {
    m.MsgBox(
        "Bitte vor der Berechnung Direktversicherung entfernen!\nAusgangswerte nur ohne Direktversicherung möglich!",
        msg::kCritical, "Abbruch");
  } else if (rs.SteuerfreiBAV > 0 || rs.SteuerfreiDV > 0 || rs.NettoBeAbzug[1] != 0) {
    m.MsgBox(
        "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\nAusgangswerte nur ohne BAV "
        "möglich!",
        msg::kCritical, "Abbruch");
  } else if (rs.SVBruttoAbw > 0 && rs.SVBruttoAbwAktiv == 1) {
    m.MsgBox(
        "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\nBitte Varianten separat rechnen und SV-Brutto von "
        "Hand anpassen!",
        msg::kCritical, "Abbruch");
  } else if (brutto == 0) {
    m.MsgBox(
        "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der Vergleich basieren "
        "soll\n(keine Einmalzahlungen möglich)!",
        msg::kCritical, "Eingabe erforderlich!");
  } else if (brutto > 30000) {
    m.MsgBox("Brutto-Einkommen liegt über " + core::Betragstext_ganz(rs, pn::Variant(int16_t{30000})) + "!",
             msg::kExclamation, "Berechnung nicht möglich");
  } else if (rs.EZBetrag > 0) {
    m.MsgBox("Vergleich nur ohne Einmalzahlungen möglich!", msg::kCritical, "Abbruch");
  } else {
    return false;
  }
  return true;
}

// The employer's subsidy beyond its VWL part; nothing when the comparison ends.
std::optional<float> Zuschuss(const Rechenstand& rs, int16_t vwlBleibt, pn::MessageService& m, pn::InputService& e) {
  const std::string vorgabe = pn::FormatNumber(pn::Variant(rs.VWLAGAnteil), "Fixed", rs.separators);
  // Decides both the wording and the deduction below: only with VWL does the amount the user types
  // include the employer's VWL part.
  const bool mitVWL = rs.VWLBetrag > 0;
  std::string text, titel;
  if (mitVWL) {
    titel = "AG-Zuschuss für BAV ändern";
    text = "Der Arbeitgeberzuschuss für die VWL in " + Waehrung(rs) + " entspricht derzeit dem angezeigten Wert.\n";
    if (vwlBleibt == 0) {
      text +=
          "Dieser Betrag wird in Form einer Lohnerhöhung als AG-Zuschuss zur Entgeltumwandlung für die BAV "
          "übernommen.\n\nFür einen zusätzlichen AG-Zuschuss (z.B. für ersparte AG-Beiträge zur Sozialversicherung) "
          "erhöhen Sie bitte diesen Betrag entsprechend!";
    } else {
      text += "Dieser Betrag wird als AG-Zuschuss zur VWL beibehalten.\n\nBitte geben Sie einen höheren Wert als " +
              core::Betragstext(rs, pn::Variant(rs.VWLAGAnteil)) +
              " ein, wenn Sie darüberhinaus auch einen Arbeitgeberzuschuss zur BAV eingeben möchten!";
    }
  } else {
    titel = "AG-Zuschuss für BAV";
    text = "Bitte geben Sie einen zu berücksichtigenden AG-Zuschuss zur BAV in " + Waehrung(rs) + " ein!";
  }
  // Without the question the answer is the employer's VWL part itself: nothing beyond it.
  if (rs.VorNachZuschuss == 0) return 0.0f;
  // The typed amount is the employer's total, and the result is what exceeds the VWL part. With a
  // part of 20, typing 50 gives 30; without VWL nothing is deducted and 50 stays 50.
  const double abzug = mitVWL ? static_cast<double>(rs.VWLAGAnteil) : 0.0;
  Betragsfrage frage(m, e, rs.separators, text, titel, vorgabe);
  for (;;) {
    const auto a = frage.Fragen();
    if (!a) return std::nullopt;
    const float zuschuss = static_cast<float>(pn::Sub(a->wert, abzug));
    // The small tolerance accepts an entry that misses the stored part only by rounding: 13.33
    // against 13.333 gives -0.003 and passes, so the result may be slightly below zero. 19.99
    // against 20 gives -0.01 and the question is put again.
    if (zuschuss >= -0.004) return zuschuss;
  }
}

// The switch of insurer; false when the comparison ends.
bool Kassenwechsel(Rechenstand& rs, Vornacheingaben& v, pn::MessageService& m, pn::InputService& e) {
  // Without a positive general rate there is no statutory insurer to switch from, so the option
  // alone does not trigger the question.
  const bool fragen = rs.VorNachGKV != 0 && rs.BeitrSatzKV > 0;
  // Set before any return, because the caller stores this rate in the state even when the question
  // is skipped or cancelled.
  v.kvSatzNeu = rs.BeitrSatzKV;
  // Up to 2008 a switch changes the general rate; from 2014 it changes only the extra rate,
  // handled further down.
  if (rs.JahrCode <= JC(2008)) {
    if (!fragen) return true;
    const std::string text = "Der Beitragssatz der gesetzlichen Krankenversicherung beträgt " +
                             Zahl(rs, rs.BeitrSatzKV) +
                             " %.\nDurch Wechsel in eine GKV mit einem günstigeren Beitragssatz können Sie bares Geld "
                             "sparen.\n\nMöchten Sie wechseln, geben Sie bitte den Beitragssatz der neuen GKV ein!";
    const std::string vorgabe = pn::FormatNumber(pn::Variant(rs.BeitrSatzKV), "Fixed", rs.separators);
    Betragsfrage frage(m, e, rs.separators, text, "Wechsel der Krankenversicherung", vorgabe);
    for (;;) {
      const auto satz = frage.Fragen();
      // Cancel ends the whole comparison, not just the switch; to stay with the insurer the user
      // enters 0 or confirms the suggested rate.
      if (!satz) return false;
      // No insurer charges a negative rate.
      if (satz->wert < 0) {
        m.MsgBox("Wert " + satz->text + " nicht zulässig!", msg::kOkOnly, kProgrammtitel);
        continue;
      }
      // 0 keeps the current rate.
      v.kvSatzGewechselt = satz->wert != 0;
      if (v.kvSatzGewechselt) v.kvSatzNeu = static_cast<float>(satz->wert);
      break;
    }
    // The labels are set even when 0 kept the rate; both then show the same percentage.
    v.kassenlabels = true;
    v.gkvVor = Zahl(rs, rs.BeitrSatzKV) + " %";
    v.gkvNach = Zahl(rs, v.kvSatzNeu) + " %";
    return true;
  }
  // From 2009 to 2013 neither rate is asked for: kvSatzNeu is the current rate, kvZusatzNeu stays
  // 0 and the labels stay off.
  if (rs.JahrCode < JC(2014)) return true;
  // For 2014 the extra rate is the fixed 0.9, not the profile's field. It becomes the default for
  // the new rate before the check for the question, so the caller has a usable value without an
  // answer.
  const float bisher = rs.JahrCode == JC(2014) ? 0.9f : rs.BeitrSatzKVZusatz;
  v.kvZusatzNeu = bisher;
  if (!fragen) return true;
  const std::string text =
      "Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt " + Zahl(rs, bisher) +
      " %.\nDie Vergleichsrechnung können Sie mit dem Wechsel in eine GKV mit anderem Zusatzbeitrag "
      "kombinieren. \n\nMöchten Sie wechseln, geben Sie bitte den Zusatzbeitrag der neuen GKV ein!";
  const std::string vorgabe = pn::FormatNumber(pn::Variant(rs.BeitrSatzKVZusatz), "Fixed", rs.separators);
  Betragsfrage frage(m, e, rs.separators, text, "Wechsel der Krankenversicherung", vorgabe);
  for (;;) {
    const auto satz = frage.Fragen();
    if (!satz) return false;
    // Both ends are allowed. Unlike the general rate above, 0 is a real answer here and means an
    // insurer without an extra rate.
    if (satz->wert < 0 || satz->wert > 3) {
      m.MsgBox("Wert " + satz->text + " nicht zulässig!", msg::kOkOnly, kProgrammtitel);
      continue;
    }
    v.kvZusatzNeu = static_cast<float>(satz->wert);
    // Tells the runs to use this rate even if it equals the old one; otherwise they may take the
    // year's average rate instead.
    v.kvZusatzGefragt = true;
    break;
  }
  v.kassenlabels = true;
  v.gkvVor = Zahl(rs, rs.BeitrSatzKV) + "+" + Zahl(rs, bisher) + " %";
  v.gkvNach = Zahl(rs, rs.BeitrSatzKV) + "+" + Zahl(rs, v.kvZusatzNeu) + " %";
  return true;
}

// The conversion amount; false when the comparison ends.
bool Anlagebetrag(Rechenstand& rs, Vornacheingaben& v, pn::MessageService& m, pn::InputService& e) {
  const std::string text =
      (rs.VorNachZuschuss != 0 ? "Geben Sie bitte den monatlichen Anlagebetrag (incl. AG-Zuschuss) in "
                               : "Geben Sie bitte den monatlichen Anlagebetrag in ") +
      Waehrung(rs) + " ein, für den Sie den Vergleich wünschen.\n\nEs gelten die momentanen Einstellungen!";
  const std::string vorgabe = pn::FormatNumber(pn::Variant(0.0), "Fixed", rs.separators);
  // The employer's part of the amount.
  const float anteil = v.vwlBleibt == 0 ? pn::Add(v.zuschuss, rs.VWLAGAnteil) : v.zuschuss;
  Betragsfrage frage(m, e, rs.separators, text, "Vorher/Nachher-Vergleich für BAV", vorgabe);
  for (;;) {
    const auto antwort = frage.Fragen();
    // Follows each answer, including a rejected one; Cancel clears it to an empty text.
    rs.VergleichBetrag = antwort ? antwort->text : std::string();
    if (!antwort) return false;
    const double betrag = antwort->wert;
    // A negative amount ends the comparison without a message, before the numeric fields are
    // touched.
    if (betrag < 0) return false;
    v.betragText = antwort->text;
    v.betrag = betrag;
    // Stored ahead of the check below, so it holds the latest non-negative answer even while the
    // question is being repeated.
    rs.VorNachBetrag = betrag;
    // The amount must cover the employer's part, with 0.004 allowed for rounding: 50 passes
    // against 50.003. An amount of 0 passes when the employer pays nothing, which gives a
    // comparison without a conversion.
    if (pn::Add(betrag, 0.004) < static_cast<double>(anteil)) {
      m.MsgBox("Der gesamte Anlagebetrag in Höhe von " + core::Betragstext(rs, pn::Variant(betrag)) +
                   " ist geringer\nals der AG-Zuschuss zur BAV in Höhe von " +
                   core::Betragstext(rs, pn::Variant(anteil)) +
                   ".\nDies führt zu keiner sinnvollen Berechnung.\nBitte korrigieren Sie den Anlagebetrag!",
               msg::kOkOnly, kProgrammtitel);
      continue;
    }
    return true;
  }
}

}  // namespace

float Vierprozentgrenze(const Rechenstand& rs, int16_t jahrCode) {
  return static_cast<float>(pn::Int(core::VierProzentGrenze(rs, jahrCode)));
}

float Vierprozentgrenze(const Rechenstand& rs) { return Vierprozentgrenze(rs, rs.JahrCode); }

// The part above the limit is not counted. With a limit of 200 and a subsidy of 20, an amount of
// 300 gives 180 and an amount of 100 gives 80. The limit is that of the year in `rs`, so the runs
// call this before moving their copy to the following year.
double EigeneUmwandlung(const Rechenstand& rs, double betrag, float zuschuss) {
  const float grenze = Vierprozentgrenze(rs);
  return betrag >= grenze ? pn::Sub(grenze, zuschuss) : pn::Sub(betrag, zuschuss);
}

// VWLAGzuBrutto works as a factor: 1 adds the employer's full part, 0 adds nothing. Call it before
// VWLAGAnteil is cleared, as the runs do, or the raise is lost.
float Bruttoanhebung(const Rechenstand& rs, int16_t vwlBleibt) {
  return vwlBleibt == 0 ? pn::Mul(rs.VWLAGzuBrutto, rs.VWLAGAnteil) : 0.0f;
}

std::string Waehrung(const Rechenstand& rs) { return core::Waehrungswort(rs); }

std::optional<Vornacheingaben> Vornach_fragen(Rechenstand& rs, pn::MessageService& meldungen,
                                              pn::InputService& eingaben) {
  if (!Vorfragen(rs, meldungen)) return std::nullopt;
  Vornacheingaben v;
  v.vwlBleibt = VWLFrage(rs, meldungen);
  rs.VorNachVWLBleibt = v.vwlBleibt;
  rs.VergleichModus = 0;
  // Comes after the VWL question, so a refused profile has already had VorNachVWLBleibt and
  // VergleichModus written.
  if (Abgelehnt(rs, meldungen)) return std::nullopt;

  const std::optional<float> zuschuss = Zuschuss(rs, v.vwlBleibt, meldungen, eingaben);
  // Tests for a missing answer, not for zero: a subsidy of 0 is valid and goes on.
  if (!zuschuss) return std::nullopt;
  v.zuschuss = *zuschuss;

  // The result is held back so that the rates are stored first, even when the user cancelled.
  const bool weiter = Kassenwechsel(rs, v, meldungen, eingaben);
  rs.VorNachKVSatzNeu = v.kvSatzNeu;
  if (rs.JahrCode >= JC(2014)) rs.VorNachKVZusatzNeu = v.kvZusatzNeu;
  if (!weiter || !Anlagebetrag(rs, v, meldungen, eingaben)) return std::nullopt;

  const double brutto = rs.BruttoEingabe.ToDouble();
  // Compares whole units, so an amount of 1000.90 still passes against a gross of 1000.20.
  if (pn::Int(brutto) < pn::Int(v.betrag)) {
    meldungen.MsgBox("Keine sinnvolle Berechnung möglich!", msg::kCritical, "Abbruch");
    return std::nullopt;
  }
  const double eigene = EigeneUmwandlung(rs, v.betrag, v.zuschuss);
  // The gross after conversion, used here only to classify the employment. A gross of 3000 with a
  // raise of 20, an amount of 200 below the limit and a subsidy of 30 gives 3000 + 20 - 170 =
  // 2850.
  const double nachher = pn::Sub(pn::Add(brutto, Bruttoanhebung(rs, v.vwlBleibt)), eigene);
  // The kind of employment the converted pay would make.
  if (core::BeschaeftigungBestimmen(rs, pn::Currency::FromDouble(pn::Int(nachher)), pn::Currency{}).miniJobRegeln) {
    meldungen.MsgBox(
        "Durch die Umwandlung wird die Geringfügigkeitsgrenze unterschritten\n(Übergang in einen MiniJob)\nEs besteht "
        "dann keine ges. Krankenversicherung mehr!",
        msg::kInformation, "Hinweis");
  }
  // Only a hint; the comparison goes on. Both sides are cut to whole units: with a gross of 2500
  // an amount of 250.90 stays silent and 251 brings the message.
  if (rs.JahrCode < JC(2005) && rs.WarnungenAus == 0 && pn::Int(v.betrag) > pn::Int(pn::Mul(0.1, brutto))) {
    meldungen.MsgBox(
        "Anlage in BAV mehr als 10% des Bruttoeinkommens!\n(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch "
        "ausgeschlossen werden muß!)",
        msg::kExclamation, "Bitte beachten!");
  }
  return v;
}

}  // namespace tarvex::comparisons
