// The monthly gross: the two scroll bars for whole units and hundredths, and the input box
// that also takes amounts beyond the bars and, in DM years, a euro amount converted into
// DM. Up to 30000.99 the bars hold the gross; above it BruttoEingabe alone does, until a bar
// moves again.
#include "mainwindow/brutto_eingabe.hpp"

#include <string>

#include "core/tarif/betragstext.hpp"
#include "core/rechnung/neuberechnung.hpp"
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
constexpr const char* kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";
constexpr const char* kReglerWarnung = "Bei Betätigung des Reglers springt der eingegebene Wert zurück!";
constexpr const char* kEuroHoechst = "Maximal ist Eingabe von 51.129,18 EUR möglich!!";

// Digit i of the digits, counted from the first stored one (index 0 stands for
// 10^(pointPos-1)); places before the first and after the last stored digit are zeros.
int Ziffer(const DecimalDigits& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] - '0' : 0;
}

// The prompt of the input box; its lines are separated by carriage returns, the fourth is
// empty.
std::string Aufforderung(const char* einheit, const char* beispiel, const char* hoechst) {
  return std::string("Bitte geben Sie Ihr Brutto-Monatseinkommen\r") + einheit + "\r(OHNE Sonderzahlungen!)\r\r" +
         beispiel + "\r" + hoechst;
}

// The gross the two scroll bars hold: whole units plus hundredths, as a double that is the
// nearest to the amount in cents.
double Reglerbetrag(const Lohn& lohn) {
  const int32_t hundertstel = int32_t{lohn.GeldEingabe.value()} * 100 + lohn.PfgEingabe.value();
  return platform::Div(static_cast<double>(hundertstel), 100.0);
}

// The gross in force: an entered amount above the bars' range, else the bars' amount.
Variant GeltendesBrutto(const Lohn& lohn) {
  if (Zahlwert(lohn.rs, lohn.rs.BruttoEingabe) > kReglerGrenze) return lohn.rs.BruttoEingabe;
  return Variant(Reglerbetrag(lohn));
}

// One step of either scroll bar: the profile changes and recomputes (the computation reads
// the bars themselves), then the bars' amount is the entered gross and shows.
void Reglerschritt(Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  rs.Geaendert = 1;
  core::Neuberechnung(lohn.kontext());
  rs.BruttoEingabe = Variant(Reglerbetrag(lohn));
  lohn.BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
}

// A moved bar drops an amount typed beyond the bars, so that the bars are the gross again.
void Regleraenderung(Lohn& lohn) {
  if (Zahlwert(lohn.rs, lohn.rs.BruttoEingabe) > kReglerGrenze) lohn.rs.BruttoEingabe = Variant(0.0);
  Reglerschritt(lohn);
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
      lohn.dienste.messages.MsgBox(kUngueltig, msg::kExclamation, kTitelBrutto);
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
  const std::string vorgabe = platform::FormatNumber(Variant(platform::Div(dmBrutto, core::kDMjeEuro)), "Fixed", rs.separators);
  for (;;) {
    const platform::InputAnswer antwort = lohn.dienste.inputs.InputBox(aufforderung, "Euro-Eingabe!!!", vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return std::nullopt;
    const auto euro = platform::ParseStrictAmount(antwort.text, rs.separators, false);
    if (!euro) {
      lohn.dienste.messages.MsgBox(kUngueltig, msg::kExclamation, kTitelBrutto);
      continue;
    }
    // A euro amount above the DM limit needs no conversion to be refused.
    std::optional<DecimalDigits> dmBetrag;
    if (platform::ToDouble(*euro) <= kBruttoHoechstwert) {
      const double dmWert = platform::Mul(platform::ToDouble(*euro), core::kDMjeEuro);
      dmBetrag = platform::ParseLocaleNumber(platform::FormatNumber(Variant(dmWert), "0.00", rs.separators),
                                             rs.separators);
    }
    if (!dmBetrag || platform::ToDouble(*dmBetrag) > kBruttoHoechstwert) {
      lohn.dienste.messages.MsgBox(kEuroHoechst, msg::kCritical, kTitelBrutto);
      continue;
    }
    return dmBetrag;
  }
}

// The closing steps of every gross entry: the panel shows the entered gross; above the
// bars' range the bars keep their values and the user is told that moving them drops the
// amount; else the bars take the whole units and the hundredths of `betrag`.
void BruttoAnwenden(Lohn& lohn, const std::optional<DecimalDigits>& betrag) {
  core::Rechenstand& rs = lohn.rs;
  lohn.BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
  if (Zahlwert(rs, rs.BruttoEingabe) > kReglerGrenze) {
    lohn.dienste.messages.MsgBox(kReglerWarnung, msg::kExclamation, kTitelBrutto);
  } else if (betrag) {
    // The amount is kept here: each bar's change handler overwrites BruttoEingabe with the
    // bars' amount, and the hundredths are taken after the whole units have moved.
    const auto ganze = Ganzteil(*betrag);
    const auto hundertstel = Hundertstel(*betrag);
    if (ganze && hundertstel && *ganze <= kReglerGanzeHoechst) {
      lohn.GeldEingabe.SetValue(static_cast<int16_t>(*ganze));
      const int64_t rest = *hundertstel - int64_t{lohn.GeldEingabe.value()} * 100;
      if (rest >= 0 && rest <= kReglerHundertstelHoechst) lohn.PfgEingabe.SetValue(static_cast<int16_t>(rest));
      // Bars that already stood there raised no change; the gross is their amount all the
      // same, rounded to whole cents.
      rs.BruttoEingabe = Variant(Reglerbetrag(lohn));
      lohn.BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
    }
  }
  rs.Geaendert = 1;
  rs.EinmalNettoModus = 0;  // a typed gross ends the net one-off payment mode
  core::Neuberechnung(lohn.kontext());
}

}  // namespace

// ---- Amounts as decimal digits ----------------------------------------------------------

std::optional<DecimalDigits> Dezimalwert(const core::Rechenstand& rs, const Variant& wert) {
  switch (wert.kind()) {
    case Variant::Kind::Empty: return DecimalDigits{};
    case Variant::Kind::Int16: return platform::DigitsOf(int64_t{wert.AsInt16()});
    case Variant::Kind::Int32: return platform::DigitsOf(int64_t{wert.AsInt32()});
    case Variant::Kind::Single: return platform::DigitsOf(wert.AsSingle());
    case Variant::Kind::Double: return platform::DigitsOf(wert.AsDouble());
    case Variant::Kind::Currency: return platform::DigitsOf(wert.AsCurrency());
    case Variant::Kind::Text: return platform::ParseLocaleNumber(wert.AsText(), rs.separators);
  }
  return std::nullopt;
}

double Zahlwert(const core::Rechenstand& rs, const Variant& wert) {
  const auto d = Dezimalwert(rs, wert);
  return d ? platform::ToDouble(*d) : 0.0;
}

std::optional<int64_t> Ganzteil(const DecimalDigits& betrag) {
  if (betrag.negative && !betrag.IsZero()) return std::nullopt;
  if (betrag.pointPos > 15) return std::nullopt;
  int64_t ganze = 0;
  for (int i = 0; i < betrag.pointPos; ++i) ganze = ganze * 10 + Ziffer(betrag, i);
  return ganze;
}

std::optional<int64_t> Hundertstel(const DecimalDigits& betrag) {
  const DecimalDigits h = platform::ShiftPoint(betrag, 2);
  const auto ganze = Ganzteil(h);
  if (!ganze) return std::nullopt;
  // The rest below one hundredth: its first digit, and whether any digit follows (the
  // digits carry no trailing zeros, so a further stored digit is a non-zero rest).
  const int erste = Ziffer(h, h.pointPos);
  const bool mehr = static_cast<int>(h.digits.size()) > h.pointPos + 1;
  const bool auf = erste > 5 || (erste == 5 && (mehr || *ganze % 2 == 1));
  return *ganze + (auf ? 1 : 0);
}

// ---- Handlers --------------------------------------------------------------------------

void Lohn::BruttoEingabenVerbinden() {
  GeldEingabe.hint = "Maximaler Wert 30.000";
  GeldEingabe.onChange = [this] { GeldEingabe_Change(); };
  GeldEingabe.onScroll = [this] { GeldEingabe_Scroll(); };
  PfgEingabe.onChange = [this] { PfgEingabe_Change(); };
  PfgEingabe.onScroll = [this] { PfgEingabe_Scroll(); };
  BruttoEinkommen.onMouseDown = [this](int16_t button) { BruttoEinkommen_MouseDown(button); };
}

void Lohn::GeldEingabe_Change() { Regleraenderung(*this); }
void Lohn::GeldEingabe_Scroll() { Reglerschritt(*this); }
void Lohn::PfgEingabe_Change() { Regleraenderung(*this); }
void Lohn::PfgEingabe_Scroll() { Reglerschritt(*this); }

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
