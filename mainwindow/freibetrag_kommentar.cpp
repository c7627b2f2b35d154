// Four smaller inputs of the main window: the further allowance of the tax card (or, from
// 2000, the amount added back) as a monthly amount, the profile's hidden ID and its comment,
// and the low-wage marker Gleittext, whose left press opens the social-insurance settings and
// whose right press switches the low-wage rule it shows on or off.
#include <string>
#include <string_view>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::mainwindow {

namespace {

// The largest monthly allowance or add-back amount, either way.
constexpr double kFreibetragGrenze = 99999.99;

bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

// Beyond the limit in either direction. Six or more places before the point are beyond it
// whatever follows, so an endless digit string never reaches a conversion.
bool UeberGrenze(const pf::DecimalDigits& betrag) {
  if (betrag.pointPos > 5) return true;
  pf::DecimalDigits ohneVorzeichen = betrag;
  ohneVorzeichen.negative = false;
  return pf::ToDouble(ohneVorzeichen) > kFreibetragGrenze;
}

// Until April 2003 the marker stands for the old marginal employment.
bool VorApril2003(const core::Rechenstand& rs) { return !core::AbMonat(rs, 2003, 4); }

}  // namespace

// ---- Further allowance --------------------------------------------------------------------

void Lohn::SonstFreiBetrag_Click() {
  // The euro information display only shows converted amounts; inputs wait until it is off.
  if (rs.EuroAnzeige != 0) return;

  std::string prompt;
  std::string titel;
  if (rs.JahrCode >= core::JC(2000)) {
    // From 2000 a negative amount (added back) has its own name on the tax card.
    const std::string waehrung = core::Waehrungswort(rs);
    prompt = std::string(
                 "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den "
                 "Monat bezogenen (+)Frei/(-)Hinzurechnungs- Betrag in ") +
             waehrung + " ein.";
    titel = "Monats-Frei/Hinzurechnungsbetrag";
  } else {
    prompt =
        "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
        "Freibetrag in DM ein.";
    titel = "Eingabe Monats-Freibetrag";
  }
  // The amount stated, also where the constant rate has parked it.
  const std::string vorgabe =
      pf::PlainNumberText(pf::Variant(pf::Div(core::JahresFreibetragAngegeben(rs), int16_t{12})), rs.separators);

  // A negative amount is accepted in every year; a refused entry says so and is asked again.
  pf::DecimalDigits monatlich;
  for (;;) {
    const pf::InputAnswer antwort = dienste.inputs.InputBox(prompt, titel, vorgabe);
    if (antwort.cancelled || antwort.text.empty()) return;
    const auto zahl = pf::ParseStrictAmount(antwort.text, rs.separators, true);
    if (zahl && !UeberGrenze(*zahl)) {
      monatlich = *zahl;
      break;
    }
    dienste.messages.MsgBox(platform::kKeineGueltigeZahl, pf::msg::kExclamation, titel);
  }

  core::JahresFreibetragSetzen(rs, static_cast<float>(pf::Mul(pf::ToDouble(monatlich), int16_t{12})));
  SonstFreiBetrag.SetCaption(core::Betragstext_ganz(rs, pf::Variant(pf::Int(rs.JahresFreibetrag))));
  rs.Geaendert = 1;
  core::Neuberechnung(k_);
}

void Lohn::SonstFreiBetrag_MouseMove() {
  lblStatus.SetCaption(rs.JahrCode < core::JC(2000)
                           ? "Klicken für Eingabe des Freibetrages!"
                           : "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!");
}

// ---- ID and comment: kept with the profile, no recomputation --------------------------------

void Lohn::ID_Change() { core::ID_Change(k_); }

void Lohn::ID_MouseMove() { lblStatus.SetCaption("Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."); }

void Lohn::Kommentar_Change() { core::Kommentar_Change(k_); }

void Lohn::Kommentar_KeyPress(int16_t& KeyAscii) { Anfuehrungszeichen_als_Apostroph(KeyAscii); }

void Lohn::Kommentar_MouseMove() {
  lblStatus.SetCaption(
      "Diese Erläuterung wird gespeichert! Zeilenende mit 'enter' abschließen! Tabulator mit Strg+TAB!");
}

// ---- Low-wage marker ------------------------------------------------------------------------

void Lohn::Gleittext_MouseDown(int16_t Button) {
  if (Button == pf::kLeftButton) {
    // The mini-job options are reached from the social-insurance settings.
    Knopf_druecken(core::kKnopfSozialversicherung);
    return;
  }
  if (Button != pf::kRightButton) return;
  const std::string& caption = Gleittext.caption();
  // Over the zone's upper limit with the one-off payment the switch stays the zone's.
  if (BeginntMit(caption, "Gleit") || BeginntMit(caption, "Überg") || caption == core::kBereichMitEinmalzahlung) {
    rs.GleitzoneAn = rs.GleitzoneAn != 0 ? int16_t{0} : int16_t{-1};
  } else if (BeginntMit(caption, "Mini")) {
    rs.MiniJobOptionenAn = rs.MiniJobOptionenAn != 0 ? int16_t{0} : int16_t{-1};
  } else {
    return;  // the old marginal employment has nothing to switch
  }
  // Switching the rule changes the profile like any other input.
  rs.Geaendert = 1;
  core::Neuberechnung(k_);
}

void Lohn::Gleittext_MouseMove() {
  const char* hinweis;
  if (VorApril2003(rs)) {
    hinweis = "geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen";
  } else if (Gleittext.caption() == core::kBereichMitEinmalzahlung) {
    hinweis =
        rs.JahrCode < core::JC(2020)
            ? "Monatslohn mit Einmalzahlung über der Gleitzone: allgemeine Beitragsregeln; per Rechtsklick "
              "Gleitzone ein- und ausschalten"
            : "Monatslohn mit Einmalzahlung über dem Übergangsbereich: allgemeine Beitragsregeln; per Rechtsklick "
              "Übergangsbereich ein- und ausschalten";
  } else if (Beschaeftigung.bereich == core::Beschaeftigungsart::Bereich::MiniJob) {
    hinweis = "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  } else if (rs.JahrCode < core::JC(2020)) {
    hinweis = "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  } else {
    hinweis = "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  }
  lblStatus.SetCaption(hinweis);
}

}  // namespace tarvex::mainwindow
