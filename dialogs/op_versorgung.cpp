// Tab 4 of the settings dialog, "Versorg.": pension payments from a former employer contained
// in the gross, the relief of older employees and the statutory old-age pension. Every value
// goes into the state at once. The old-age pension switches the employee's pension and
// unemployment contributions off and, from 2009, selects the reduced health rate.
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

using core::JC;

// Change rule of the pension amounts: an empty box or a text that is no amount becomes "0"
// (running the handler again); an amount beyond `hoechstens` is refused and the value in
// force (`inKraft`) shown again; the beginning of an amount waits for the rest. The number to
// store, or nothing when there is none yet.
std::optional<double> Versorgungsbetrag(pf::TextBox& feld, const std::string& inKraft, double hoechstens,
                                        const platform::Separators& trenner, platform::MessageService& meldungen) {
  if (LeerZuNull(feld)) return std::nullopt;
  if (GrenzeAblehnen(feld, inKraft, hoechstens, trenner, meldungen)) return std::nullopt;
  const auto zahl = Zahl(feld.text(), trenner);
  if (!zahl && !platform::IsStrictAmountPrefix(feld.text(), trenner, false)) feld.SetText("0");
  return zahl;
}

// The health rate from 2009 by law: the general rate, or the reduced one (no sick pay) for an
// old-age pensioner. 2009 lowered both by 0.6 points from July (economic stimulus), 2011 raised
// them again.
float Krankensatz(const core::Rechenstand& rs, bool rentner) {
  if (core::AbMonat(rs, 2009, 7) && rs.JahrCode < JC(2011)) return rentner ? 13.4f : 14.0f;
  return rentner ? 14.0f : 14.6f;
}

// A civil servant under the special table pays no contribution at all.
bool Beamter(const core::Rechenstand& rs) { return rs.BeamtenSVfrei == 2; }

}  // namespace

void Op::Renteneinstellung_Krankensatz(bool rentner) {
  core::Rechenstand& rs = lohn_.rs;
  if (rs.JahrCode < JC(2009)) return;
  rs.BeitrSatzKV = Beamter(rs) ? 0.0f : Krankensatz(rs, rentner);
}

void Op::Rentensaetze_abschalten() {
  const core::Rechenstand& rs = lohn_.rs;
  if (rs.BeitrSatzAV > 0) SatzArbeitslos_DblClick();
  if (rs.BeitrSatzRV > 0) SatzRente_DblClick();
}

void Op::Rentensaetze_zurueck() {
  core::Rechenstand& rs = lohn_.rs;
  if (Beamter(rs)) {
    // The civil servant's rates stay off, the health extra rate too.
    rs.BeitrSatzRV = 0;
    rs.KnappZuschlagSatz = 0;
    rs.BeitrSatzAV = 0;
    rs.BeitrSatzKVZusatz = 0;
  } else {
    const int jahr = core::Jahrestabellen::JahrIndex(rs.JahrCode);
    // The pension rate fell on 1 April 1999: that year's rate follows the month.
    rs.BeitrSatzRV = rs.JahrCode == JC(1999) ? rs.RVSatz1999 : rs.tabellen.JahrRVSatz[jahr];
    rs.KnappZuschlagSatz = rs.tabellen.JahrKnappSatz[jahr];
    rs.BeitrSatzAV = rs.tabellen.JahrAVSatz[jahr];
    rs.RVSatzAn = 1;
    rs.KnappSatzAn = 1;
    rs.AVSatzAn = 1;
  }
  SatzArbeitslos.SetCaption(Zahltext(rs.BeitrSatzAV, rs.separators));
  SatzRente.SetCaption(Zahltext(rs.BeitrSatzRV, rs.separators));
  SatzReKna.SetCaption(Zahltext(platform::Add(rs.KnappZuschlagSatz, rs.BeitrSatzRV), rs.separators));
}

void Op::Versorgung_Change() {
  core::Rechenstand& rs = lohn_.rs;
  if (const auto zahl = Versorgungsbetrag(Versorgung, Zahltext(rs.VersorgBezug, rs.separators),
                                          platform::kHoechsterMonatsbetrag, rs.separators, lohn_.dienste.messages)) {
    rs.VersorgBezug = static_cast<float>(*zahl);
  }
}

// The pension's special payment is an amount of the year.
void Op::SonderVBezug_Change() {
  core::Rechenstand& rs = lohn_.rs;
  const std::string inKraft = platform::PlainNumberText(platform::Variant(rs.VersorgSonderzahlung), rs.separators);
  if (const auto zahl = Versorgungsbetrag(SonderVBezug, inKraft, platform::kHoechsterJahresbetrag, rs.separators,
                                          lohn_.dienste.messages)) {
    rs.VersorgSonderzahlung = platform::Currency::FromDouble(*zahl);
  }
}

void Op::JanVBezug_Change() {
  core::Rechenstand& rs = lohn_.rs;
  const std::string inKraft = platform::PlainNumberText(platform::Variant(rs.VersorgBezugJan), rs.separators);
  if (const auto zahl = Versorgungsbetrag(JanVBezug, inKraft, platform::kHoechsterMonatsbetrag, rs.separators,
                                          lohn_.dienste.messages)) {
    rs.VersorgBezugJan = platform::Currency::FromDouble(*zahl);
  }
}

void Op::Versorgung_GotFocus() { mainwindow::Text_markieren(Versorgung); }
void Op::SonderVBezug_GotFocus() { mainwindow::Text_markieren(SonderVBezug); }
void Op::JanVBezug_GotFocus() { mainwindow::Text_markieren(JanVBezug); }

void Op::Versorgung_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::Command4_Click() {
  const core::Rechenstand& rs = lohn_.rs;
  Versorgung.SetText(platform::ExactNumberText(rs.BruttoEingabe, rs.separators));
}

void Op::Combo2_Click() { lohn_.rs.VersorgBeginnIndex = static_cast<int16_t>(Combo2.listIndex()); }

void Op::AltersrenteChk_Click() {
  core::Rechenstand& rs = lohn_.rs;
  const bool rentner = AltersrenteChk.value() != 0;
  rs.AltersrentenBezug = rentner ? 1 : 0;
  // The loading shows the tick as stated: the rates and the health rate the profile holds are
  // statements of their own (a pensioner's rates switched back on stay on).
  if (laedt_) return;
  if (rentner) {
    Rentensaetze_abschalten();
  } else {
    Rentensaetze_zurueck();
  }
  // The health-rate label is refreshed by the close.
  Renteneinstellung_Krankensatz(rentner);
}

void Op::Jahr64_Click() {
  core::Rechenstand& rs = lohn_.rs;
  const bool alt = Jahr64.value() != 0;
  rs.Alter64 = alt ? 1 : 0;
  AltersrenteChk.SetVisible(alt);
  if (!alt) {
    AltersrenteChk.SetValue(0);  // a ticked box runs its handler
    rs.AltersrentenBezug = 0;
  }
  // Only the clerk's tick switches the rates: the loading leaves them as the profile holds them.
  if (!laedt_) {
    const bool rentner = rs.AltersrentenBezug == 1;
    if (rentner) Rentensaetze_abschalten();
    Renteneinstellung_Krankensatz(rentner);
    if (!alt) Rentensaetze_zurueck();
  }
  // The birth year matters from 2006; the loading offers it from then, a tick in any year.
  const bool geburtsjahr = alt && (Geladen != 0 || rs.JahrCode >= JC(2006));
  Combo3.SetVisible(geburtsjahr);
  Bezeichnung17(4).SetVisible(geburtsjahr);
  Bezeichnung17(6).SetVisible(alt);
}

void Op::Combo3_Click() {
  // The birth year is a statement and stays with the age tick: the computation gives the age
  // relief only in the years in which a named birth year allows it ("vor 1940" in every year).
  lohn_.rs.GeburtsjahrIndex = static_cast<int16_t>(Combo3.listIndex());
}

}  // namespace tarvex::dialogs
