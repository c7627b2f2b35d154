// The monthly gross: the two scroll bars for whole units and hundredths, and the input box
// that also takes amounts beyond the bars and, in DM years, a euro amount converted into
// DM. Up to 30000.99 the bars hold the gross; above it BruttoEingabe alone does, until a bar
// moves again.
#include "mainwindow/brutto_eingabe.hpp"

#include <string>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::mainwindow {

namespace msg = platform::msg;
using platform::DecimalDigits;
using platform::Variant;

namespace {

constexpr int16_t kErstesEurojahr = core::JC(2002);

constexpr const char* kTitelBrutto = "Brutto-Einkommen";
constexpr const char* kReglerWarnung = "Bei Betätigung des Reglers springt der eingegebene Wert zurück!";
constexpr const char* kEuroHoechst = "Maximal ist Eingabe von 51.129,18 EUR möglich!!";

// The prompt of the input box; its lines are separated by carriage returns, the fourth is
// empty.
std::string Aufforderung(const char* einheit, const char* beispiel, const char* hoechst) {
  return std::string("Bitte geben Sie Ihr Brutto-Monatseinkommen\r") + einheit + "\r(OHNE Sonderzahlungen!)\r\r" +
         beispiel + "\r" + hoechst;
}

// The gross in force: an entered amount above the bars' range, else the bars' amount.
Variant GeltendesBrutto(const Lohn& lohn) {
  if (Zahlwert(lohn.rs, lohn.rs.BruttoEingabe) > kReglerGrenze) return lohn.rs.BruttoEingabe;
  return Variant(core::Reglerbetrag(lohn));
}

// The amount typed into the gross box: repeated until it is a valid amount within the
// limit. Nothing when the box is cancelled or left empty.
std::optional<DecimalDigits> BruttoErfragen(Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  const bool dm = rs.JahrCode < kErstesEurojahr;
  const std::string aufforderung =
      dm ? Aufforderung("in DM und Pfg ein.", "Beispiel: MMMM,PP", "(maximal 99.999,99 DM!)")
         : Aufforderung("in EUR und Cent ein.", "Beispiel: EEEE,CC", "(maximal 99.999,99 EUR!)");
  const std::string titel = dm ? "Eingabe in DM" : "Eingabe in Euro";
  const std::string vorgabe = platform::FormatNumber(GeltendesBrutto(lohn), "Fixed", rs.separators);
  for (;;) {
    const platform::InputAnswer antwort = lohn.dienste.inputs.InputBox(aufforderung, titel, vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return std::nullopt;
    const auto betrag = platform::ParseStrictAmount(antwort.text, rs.separators, false);
    if (!betrag) {
      lohn.dienste.messages.MsgBox(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelBrutto);
      continue;
    }
    if (platform::ToDouble(*betrag) > kBruttoHoechstwert) {
      lohn.dienste.messages.MsgBox(
          "Maximal ist Eingabe von " + core::Betragstext(rs, Variant(kBruttoHoechstwert)) + " möglich!!",
          msg::kCritical, kTitelBrutto);
      continue;
    }
    return betrag;
  }
}

// A euro amount typed in a DM year, converted into DM and rounded to two decimals as its
// "0.00" text shows; repeated until valid and within 99999,99 DM. Nothing when cancelled.
std::optional<DecimalDigits> EuroBruttoErfragen(Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  const std::string aufforderung = Aufforderung("in Euro ein.", "Beispiel: EEEE,CC", "(maximal 51.129,18 EUR!)");
  const double dmBrutto = Zahlwert(rs, GeltendesBrutto(lohn));
  const std::string vorgabe =
      platform::FormatNumber(Variant(platform::Div(dmBrutto, core::kDMjeEuro)), "Fixed", rs.separators);
  for (;;) {
    const platform::InputAnswer antwort = lohn.dienste.inputs.InputBox(aufforderung, "Euro-Eingabe!!!", vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return std::nullopt;
    const auto euro = platform::ParseStrictAmount(antwort.text, rs.separators, false);
    if (!euro) {
      lohn.dienste.messages.MsgBox(platform::kKeineGueltigeZahl, msg::kExclamation, kTitelBrutto);
      continue;
    }
    // A euro amount above the DM limit needs no conversion to be refused.
    std::optional<DecimalDigits> dmBetrag;
    if (platform::ToDouble(*euro) <= kBruttoHoechstwert) {
      const double dmWert = platform::Mul(platform::ToDouble(*euro), core::kDMjeEuro);
      dmBetrag =
          platform::ParseLocaleNumber(platform::FormatNumber(Variant(dmWert), "0.00", rs.separators), rs.separators);
    }
    if (!dmBetrag || platform::ToDouble(*dmBetrag) > kBruttoHoechstwert) {
      lohn.dienste.messages.MsgBox(kEuroHoechst, msg::kCritical, kTitelBrutto);
      continue;
    }
    return dmBetrag;
  }
}

// The closing steps of every gross entry; above the bars' range the user is told that
// moving them drops the amount.
void BruttoAnwenden(Lohn& lohn, const std::optional<DecimalDigits>& betrag) {
  if (Zahlwert(lohn.rs, lohn.rs.BruttoEingabe) > kReglerGrenze) {
    lohn.dienste.messages.MsgBox(kReglerWarnung, msg::kExclamation, kTitelBrutto);
  }
  core::BruttoAnwenden(lohn.kontext(), betrag);
}

}  // namespace

// ---- Handlers --------------------------------------------------------------------------

void Lohn::BruttoEingabenVerbinden() { GeldEingabe.hint = "Maximaler Wert 30.000"; }

void Lohn::GeldEingabe_Change() { core::Regleraenderung(k_); }
void Lohn::GeldEingabe_Scroll() { core::Reglerschritt(k_); }
void Lohn::PfgEingabe_Change() { core::Regleraenderung(k_); }
void Lohn::PfgEingabe_Scroll() { core::Reglerschritt(k_); }

void Lohn::BruttoEinkommen_MouseDown(int16_t Button) { Brutto_abfragen(Button); }

// The menu's name for the gross input box.
void Lohn::Direkteingabe_Brutto(int16_t Button) { Brutto_abfragen(Button); }

void Lohn::Brutto_abfragen(int16_t Button) {
  // The euro information display shows converted texts: no input while it is on.
  if (rs.EuroAnzeige != 0) return;
  std::optional<DecimalDigits> betrag;
  if (Button == pf::kLeftButton) {
    betrag = BruttoErfragen(*this);
    if (!betrag) return;  // Cancel changes nothing
    rs.BruttoEingabe = Variant(platform::ToDouble(*betrag));
  } else if (Button == pf::kRightButton && rs.JahrCode < kErstesEurojahr) {
    betrag = EuroBruttoErfragen(*this);
    if (!betrag) return;
    rs.BruttoEingabe = Variant(platform::ToDouble(*betrag));
  } else {
    // Any other button asks nothing and applies the stored gross once more.
    betrag = Dezimalwert(rs, rs.BruttoEingabe);
  }
  BruttoAnwenden(*this, betrag);
}

}  // namespace tarvex::mainwindow
