// Tab 6 of the settings dialog, "Sonst2/BAV": the direct insurance under the flat-tax law
// (§40b) or the tax-free one (§3 Nr. 63), the employee-financed company pension, the three
// tax-free amounts with their SV-free parts and the three net items. The flags go into the
// calculation state at once; the amounts wait in the boxes for the close.
#include <cmath>
#include <string>

#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/dvanpasser.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

using core::JC;

constexpr int kTabSonst2 = 6;
constexpr int16_t kHaken = 1;

// The value of a box: its number, 0 for a text that is none (yet).
double Wert(const pf::TextBox& feld, const core::Rechenstand& rs, bool minus = false) {
  return Zahl(feld.text(), rs.separators, minus).value_or(0.0);
}

// The number of characters of a text, not of its bytes.
int Zeichen(const std::string& text) {
  int n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The cap of the tax-free law: the 4 % amount (none when only the extra amount counts) plus
// the extra amount the commitment earns (up to 2017 none for a commitment made before 2005),
// to whole units, halves to the even neighbour.
int16_t Neugrenze(const core::Rechenstand& rs) {
  const double grenze = (1 - rs.DVNurSteuerfrei) * core::VierProzentGrenze(rs) + core::AufstockungDerZusage(rs);
  return static_cast<int16_t>(std::nearbyint(grenze));
}

std::string Deckeltext(const core::Rechenstand& rs) {
  return "max. " + core::Betragstext_ganz(rs, rs.DVGrenzeMonat) + " monatl., größerer Betrag als Teil von Einmalbezug";
}

}  // namespace

void Op::DVanpasser() {
  if (Geladen == 0) return;
  core::Rechenstand& rs = lohn_.rs;
  const DVAufteilung a = DVAnpassung(rs, {Wert(DirektVers, rs), Wert(SonstAbzug(1), rs, true)});
  rs.DVNeuesRecht = a.dvNeuesRecht;
  rs.BAVNurSteuerfrei = a.bavNurSteuerfrei;
  BAVTeile_zeigen();
}

void Op::BAVTeile_zeigen() {
  const core::Rechenstand& rs = lohn_.rs;
  const DVAufteilung a = DVAnpassung(rs, {Wert(DirektVers, rs), Wert(SonstAbzug(1), rs, true)});
  Steuerfrei3.SetText(Zahltext(a.steuerfrei3, rs.separators));
  SVFrei3.SetText(Zahltext(a.svFrei3, rs.separators));
  SteuerFrei2.SetText(Zahltext(a.steuerFrei2, rs.separators));
  SVFrei2.SetText(Zahltext(a.svFrei2, rs.separators));
  Pauschal2.SetText(Zahltext(a.pauschal2, rs.separators));
}

void Op::AltNeu_Click(int16_t Index) {
  core::Rechenstand& rs = lohn_.rs;
  const int jahr = core::Kalenderjahr(rs.JahrCode);
  const bool neu = Index != 0;
  if (!neu) {
    Label27.SetVisible(false);
    // The flat-taxed cap: 250 DM before 1996, 284 DM to 2001, 146 euros from 2002.
    rs.DVGrenzeMonat = jahr < 1996 ? 250 : jahr < 2002 ? 284 : 146;
    Frame1.SetCaption("Beitrag zu einer DV §40 b:");
    DirektArt(0).SetCaption("monatl zusätzlich ODER aus Einmalz. (SV-frei)");
    Label25.SetVisible(jahr >= 2005);
  } else {
    Label27.SetVisible(Wert(DirektVers, rs) > 0);
    Label25.SetVisible(false);
    Frame1.SetCaption("Beitrag zu einer DV §3 Nr. 63:");
    rs.DVGrenzeMonat = Neugrenze(rs);
    FreiCheck(0).SetForeColour(FreiCheck(0).value() != 0 ? pf::kRed : pf::kBlack);
    DirektArt(0).SetCaption("aus Einmalzahlung/Sonderzahlung");
  }
  // The flat-tax checks belong to the old law, the note on combinations to the new one.
  KirchFrei.SetVisible(!neu);
  AGUebernahme.SetVisible(!neu);
  Label23.SetVisible(neu);
  FreiCheck(0).SetVisible(neu);
  FreiCheck(1).SetVisible(neu);
  Bezeichnung35.SetCaption(Deckeltext(rs));
  rs.DVNeuesRecht = Index;
  rs.PauschalsteuerSatz = neu ? 0 : 20;
  DVanpasser();
}

void Op::DirektVers_Change() {
  if (Bereinigen(DirektVers, lohn_.rs.separators)) return;
  DVanpasser();
  const core::Rechenstand& rs = lohn_.rs;
  Label27.SetVisible(SSTab1.tab() == kTabSonst2 && Wert(DirektVers, rs) > 0 && rs.DVNeuesRecht == 1);
}

void Op::DirektVers_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::DirektVers_GotFocus() { mainwindow::Text_markieren(DirektVers); }

void Op::FreiCheck_GotFocus(int16_t Index) { FreiCheckFokus = Index; }

void Op::FreiCheck_Click(int16_t /*Index*/) {
  if (Geladen == 0) return;
  core::Rechenstand& rs = lohn_.rs;
  // Exactly one of the pair stays ticked: the extra amount goes either to the direct
  // insurance or to the Pensionskasse/Pensionsfonds. Setting a box runs this handler again
  // with the flags not yet written, so the nested run sets the same.
  const bool dvTick = FreiCheckFokus == 0 ? rs.DVNurSteuerfrei == 0 : rs.BAVNurSteuerfrei != 0;
  FreiCheck(0).SetValue(dvTick ? kHaken : int16_t{0});
  FreiCheck(1).SetValue(dvTick ? int16_t{0} : kHaken);
  FreiCheck(0).SetForeColour(dvTick ? pf::kRed : pf::kBlack);
  rs.BAVNurSteuerfrei = FreiCheck(1).value();
  rs.DVNurSteuerfrei = FreiCheck(0).value();
  rs.DVGrenzeMonat = Neugrenze(rs);
  Bezeichnung35.SetCaption(Deckeltext(rs));
  DVanpasser();
}

void Op::DVBegrenzung_Click() {
  core::Rechenstand& rs = lohn_.rs;
  rs.DVBegrenzen = DVBegrenzung.value();
  if (rs.DVBegrenzen == 0 && visible && rs.WarnungenAus != -1) {
    lohn_.dienste.messages.MsgBox(
        "Sie sollten die Begrenzung des Beitrages zur Direktversicherung nur aufheben,\n"
        "wenn die Zahlung aus Sonderzahlung/Einmalzahlung (Weihnachtsgeld, Urlaubsgeld)\n"
        "vorgenommen wird. Sie müssen dann auch von Gehaltsverzicht auf \n"
        "\"monatl. zusätzlich ODER aus Einmalz. (SV-frei)\" umschalten\n"
        "\n"
        "Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer aktiviert sein!\n",
        platform::msg::kExclamation, "Bitte beachten!");
  }
  DVanpasser();
}

void Op::DirektArt_Click(int16_t Index) {
  if (DirektArt(Index).value()) lohn_.rs.DVVerzicht = Index;
  DVanpasser();
}

void Op::AGUebernahme_Click() { lohn_.rs.PauschalStAN = AGUebernahme.value() == kHaken ? 0 : 1; }

void Op::KirchFrei_Click() { lohn_.rs.KiStPauschalPflicht = KirchFrei.value() == kHaken ? 0 : 1; }

void Op::Neu05_Click() {
  core::Rechenstand& rs = lohn_.rs;
  rs.ZusageAb2005 = Neu05.value();
  // The cap of the tax-free law follows the extra amount the commitment earns.
  if (rs.DVNeuesRecht == 1) {
    rs.DVGrenzeMonat = Neugrenze(rs);
    Bezeichnung35.SetCaption(Deckeltext(rs));
  }
  DVanpasser();
}

void Op::Combo1_Click() {
  lohn_.rs.BAVArt = Combo1.listIndex();
  DVanpasser();
}

// ---- Tax-free amounts: digits and one decimal sign, no sign; an emptied box shows 0.

void Op::SteuerFrei_Change() {
  if (Bereinigen(SteuerFrei, lohn_.rs.separators)) return;
  SVfreiallg.SetText(SteuerFrei.text());  // the general amount is SV-free as a whole
}

void Op::SteuerFrei2_Change() { Bereinigen(SteuerFrei2, lohn_.rs.separators); }
void Op::Steuerfrei3_Change() { Bereinigen(Steuerfrei3, lohn_.rs.separators); }
void Op::SVFrei2_Change() { Bereinigen(SVFrei2, lohn_.rs.separators); }
void Op::SVFrei3_Change() { Bereinigen(SVFrei3, lohn_.rs.separators); }

void Op::SteuerFrei_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::SteuerFrei2_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::Steuerfrei3_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::SteuerFrei_GotFocus() { mainwindow::Text_markieren(SteuerFrei); }
void Op::SteuerFrei2_GotFocus() { mainwindow::Text_markieren(SteuerFrei2); }
void Op::Steuerfrei3_GotFocus() { mainwindow::Text_markieren(Steuerfrei3); }

// ---- Names and net items.

namespace {

// A name box on focus selects all of its text but the last character (the colon).
void BisVorDemLetzten(pf::TextBox& feld) {
  const int laenge = Zeichen(feld.text());
  if (laenge == 0) return;
  feld.selStart = 0;
  feld.selLength = laenge - 1;
}

}  // namespace

void Op::SteuFreiBen_KeyPress(int16_t& KeyAscii) { mainwindow::Anfuehrungszeichen_als_Apostroph(KeyAscii); }
void Op::SVTextung_KeyPress(int16_t& KeyAscii) { mainwindow::Anfuehrungszeichen_als_Apostroph(KeyAscii); }
void Op::BenennungAbzug_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) {
  mainwindow::Anfuehrungszeichen_als_Apostroph(KeyAscii);
}
void Op::SteuFreiBen_GotFocus() { BisVorDemLetzten(SteuFreiBen); }
void Op::BenennungAbzug_GotFocus(int16_t Index) { BisVorDemLetzten(BenennungAbzug(Index)); }

void Op::SonstAbzug_Change(int16_t Index) {
  core::Rechenstand& rs = lohn_.rs;
  pf::TextBox& feld = SonstAbzug(Index);
  // A lone minus sign starts a deduction: it becomes "-0", the zero selected, so that the digits
  // typed next take its place and the box shows what was typed ("-2000", never "-02000").
  if (feld.text() == "-") {
    // Selected before the text is set, so that the window shows the selection with the text.
    feld.selStart = 1;
    feld.selLength = 1;
    feld.SetText("-0");
    return;
  }
  float& betrag = rs.NettoBeAbzug[static_cast<size_t>(Index)];
  if (GrenzeAblehnen(feld, Zahltext(betrag, rs.separators), pf::kHoechsterMonatsbetrag, rs.separators,
                     lohn_.dienste.messages, true) ||
      Bereinigen(feld, rs.separators, true)) {
    return;
  }
  betrag = static_cast<float>(Wert(feld, rs, true));
  // Net item 2 carries the employee-financed company pension: its parts follow the amount.
  if (Index == 1) DVanpasser();
}

void Op::SonstAbzug_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) { Ziffernfilter(KeyAscii, true); }
void Op::SonstAbzug_GotFocus(int16_t Index) { mainwindow::Text_markieren(SonstAbzug(Index)); }

void Op::Kindstell_Click() {
  core::Rechenstand& rs = lohn_.rs;
  const bool an = Kindstell.value() == kHaken;
  rs.KindergeldNetto = an ? int16_t{-1} : int16_t{0};
  if (an) {
    // The monthly child benefit for the children of the profile goes in as net addition 3.
    BenennungAbzug(2).SetText("Kindergeld:");
    const platform::Variant kindergeld = core::Kindergeldrechnen(rs, rs.KfbZahl, rs.KindergeldNetto, rs.JahrCode);
    SonstAbzug(2).SetText(platform::ExactNumberText(kindergeld, rs.separators));
  } else {
    BenennungAbzug(2).SetText("Netto-Be-/Abzug 3:");
    SonstAbzug(2).SetText("0");
  }
}

// ---- Hints in the status line.

void Op::AGUebernahme_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Manche Arbeitgeber tun dies! Entspricht etwa den eingesparten Sozialabgaben des Arbeitgebers!");
}

void Op::KirchFrei_MouseMove() {
  lohn_.lblStatus.SetCaption("Wenn Nicht-Mitgliedschaft in einer der beiden großen Kirchen nachgewiesen werden kann.");
}

void Op::Bezeichnung24_MouseMove() {
  lohn_.lblStatus.SetCaption("Bundesland hat Einfluß auf pauschale Kirchensteuer!");
}

void Op::DirektArt_MouseMove(int16_t Index) {
  lohn_.lblStatus.SetCaption(
      Index == 0 ? std::string("Bei ZUSÄTZLICHER monatl. Zahlung oder bei Verrechnung mit Einmalzahlungen!")
                 : "Hierbei nutzen Sie nur den günstigeren Pauschalsteuersatz von " +
                       std::to_string(lohn_.rs.PauschalsteuerSatz) + "%.");
}

void Op::DirektVers_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Falls aus Einmalbezug das Häkchen entfernen und auf SV-frei schalten (ist kein Gehaltsverzicht)!");
}

void Op::DVBegrenzung_MouseMove() {
  lohn_.lblStatus.SetCaption("Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!");
}

void Op::Bezeichnung35_MouseMove() { DVBegrenzung_MouseMove(); }

void Op::FreiCheck_MouseMove(int16_t /*Index*/) {
  lohn_.lblStatus.SetCaption(
      "Falls Versorgungszus. nach dem 31.12.2004 erteilt ggf. noch zusätzlich zu anderer BAV nach §3 Nr. 63 EStG");
}

void Op::Neu05_MouseMove() {
  const core::Rechenstand& rs = lohn_.rs;
  lohn_.lblStatus.SetCaption("Versorgungszusage wurde nach dem 31.12.2004 erteilt (dann " +
                             core::Betragstext_ganz(rs, rs.AufstockungMonat) + " zusätzlich steuerfrei)!");
}

void Op::SteuFreiBen_MouseMove() { lohn_.lblStatus.SetCaption("Steuerfreie Beträge (weißes Feld: allgemeines)"); }

void Op::SteuerFrei_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Zuschläge für Nacht- u. Sonntagsarbeit; Kindergarten-, Fahrtkostenzuschuss (auch als SV-frei berechnet)");
}

void Op::SteuerFrei2_MouseMove() { lohn_.lblStatus.SetCaption("Steuerfrei für gelb hinterlegte Durchführungswege."); }

void Op::Steuerfrei3_MouseMove() {
  lohn_.lblStatus.SetCaption("Steuerfrei wegen Direktversicherung (für SV-frei Häkchen entfernen!)");
}

void Op::BenennungAbzug_MouseMove(int16_t /*Index*/) {
  lohn_.lblStatus.SetCaption("Vorschuß bzw. Rückzahlung, Pfändung, Abtretung u. a.");
}

void Op::Befehl3_MouseMove(int16_t Index) {
  const core::Rechenstand& rs = lohn_.rs;
  const std::string w = core::Betragstext_ganz(rs, std::floor(core::VierProzentGrenze(rs)));
  const std::string b = core::Betragstext_ganz(rs, rs.AufstockungMonat);
  std::string text;
  if (Index == 0) {
    text = "komplett steuerfrei, SV-frei bis " + w;
  } else if (Index == 1) {
    text = "komplett steuerfrei, komplett SV-frei";
  } else if (rs.JahrCode < JC(2005)) {
    text = "steuerfrei bis " + w + (Index == 2 ? ", darüber pauschal besteuert" : ", darüber regelbesteuert") +
           ", SV-frei bis " + w;
  } else if (rs.BAVNurSteuerfrei == 0) {
    text = "steuerfrei bis " + w + " + ggf. " + b + ", darüber regelbesteuert, SV-frei bis " + w;
  } else {
    text = "steuerfrei bis " + b + ", darüber regelbesteuert, SV-pflichtig";
  }
  lohn_.lblStatus.SetCaption(text);
}

}  // namespace tarvex::dialogs
