// The result panels of the main window as shortcuts: a left click opens the place where the
// amount's inputs are set (a settings tab through its toolbar button, or an input window), a
// right click opens the contributions overview or shows the parts of the amount, and moving
// the mouse over a panel explains it in the status line. While the euro information display
// is on the panels only show converted amounts, so their clicks do nothing, except the two
// messages, which only inform, and the employer's capital-forming share.
#include <string>

#include "core/rechnung/arbeitgeber.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr const char* kUebersichtHinweis = "Klick rechts für Übersicht der Abgaben von AG und AN!";

// The year from which the health panel chooses an insurer's extra rate.
constexpr int16_t kZusatzbeitragsjahr = 114;

bool BeginntMit(const std::string& text, const std::string& anfang) {
  return text.compare(0, anfang.size(), anfang) == 0;
}

// A levy on the month's pay plus the same levy on the one-off payment, as money text.
std::string Umlagetext(const core::Rechenstand& rs, const pf::Variant& laufend, const pf::Variant& einmal) {
  return core::Betragstext(rs, pf::Apply(pf::Op::Add, laufend, einmal));
}

}  // namespace

// ---- Taxes ------------------------------------------------------------------------------------

void Lohn::Steuern_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::Steuern_MouseMove() {
  lblStatus.SetCaption(
      "Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - Klick rechts für Abgabenübersicht!");
}

void Lohn::SoliBei_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::SoliBei_MouseMove() { Abgabenhinweis_zeigen(); }

void Lohn::KirchSteuer_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) Knopf_druecken(core::kKnopfKirchensteuer);
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::KirchSteuer_MouseMove() { Abgabenhinweis_zeigen(); }

void Lohn::PauschAnz_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) Knopf_druecken(core::kKnopfBAV);
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::PauschAnz_MouseMove() { lblStatus.SetCaption(kUebersichtHinweis); }

void Lohn::Abgabenhinweis_zeigen() {
  // Surcharge and church tax take the child allowances into account from 1996 on.
  lblStatus.SetCaption(rs.JahrCode < core::JC(1996)
                           ? kUebersichtHinweis
                           : "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für "
                             "Abgabenübersicht!");
}

// ---- Social insurance -------------------------------------------------------------------------

void Lohn::KrankBei_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  // The statutory insurers' extra rates are chosen in their own window.
  if (Button == pf::kLeftButton && rs.JahrCode >= kZusatzbeitragsjahr) Aufrufen(Aufruf::Form1);
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::KrankBei_MouseMove() {
  // Before the extra rates there is nothing to say; the status line keeps its text.
  if (rs.JahrCode >= kZusatzbeitragsjahr) lblStatus.SetCaption("Klick für Auswahl der Zusatzbeiträge ab 2015!");
}

void Lohn::RentBei_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) Knopf_druecken(core::kKnopfSozialversicherung);
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::RentBei_MouseMove() { lblStatus.SetCaption(kUebersichtHinweis); }

void Lohn::PflegeBei_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) Knopf_druecken(core::kKnopfSozialversicherung);
  Abgabenuebersicht_zeigen(Button);
}

void Lohn::PflegeBei_MouseMove() { lblStatus.SetCaption(kUebersichtHinweis); }

// ---- Capital-forming payments and benefit in kind ---------------------------------------------

void Lohn::VermLeistu_Click() {
  if (rs.EuroAnzeige != 0) return;
  Knopf_druecken(core::kKnopfVermoegen);
}

void Lohn::VL_Click() {
  // Also while the euro display is on.
  Knopf_druecken(core::kKnopfVermoegen);
}

void Lohn::VL_MouseMove() {
  lblStatus.SetCaption(
      std::string("Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist ") +
      (rs.VWLAGzuBrutto != 0 ? "dem angezeigten Brutto hinzuzurechnen!" : "im angezeigten Brutto enthalten!"));
}

void Lohn::VorteilsGeld_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) {
    Knopf_druecken(core::kKnopfGeldwerterVorteil);
  } else if (Button == pf::kRightButton) {
    // The company-car window may have changed the benefit; the panel shows it at once.
    Aufrufen(Aufruf::pkw);
    core::Neuberechnung(k_);
    VorteilsGeld.SetCaption(core::Betragstext(rs, rs.GeldwVorteil));
  }
}

void Lohn::VorteilsGeld_MouseMove() { lblStatus.SetCaption("Ist steuer- und SV-pflichtig!"); }

// ---- Other additions and deductions -------------------------------------------------------------

void Lohn::SonstigZuegli_Click() {
  if (rs.EuroAnzeige != 0) return;
  // The net additions and deductions are set on the tab "BAV, Weitere Be- und Abzüge,
  // Kindergeld", which the flat-rate taxes' panel opens as well.
  Knopf_druecken(core::kKnopfBAV);
}

void Lohn::SonstigZuegli_MouseDown(int16_t Button) {
  // Only informs, so it works while the euro display is on too; nothing is recomputed.
  if (Button != pf::kRightButton) return;
  // The first three are deductions, shown with a minus before the amount as stored (none
  // before a zero). The net additions and deductions show their own sign.
  const auto abzug = [this](float betrag) { return core::Abzugstext(core::Betragstext(rs, betrag)); };
  const std::string text = "Sonstige Be-/Abzüge enthalten:\nAbzug wg. geldw. Vorteil: " + abzug(rs.GeldwVorteil) +
                           "\nDirektversicherung: " + abzug(rs.DVBeitrag) +
                           "\nKammerbeitrag: " + abzug(rs.KammerBeitragMonat) + "\n" + rs.NettoAbzugText1 + " " +
                           core::Betragstext(rs, rs.NettoBeAbzug[0]) + "\n" + rs.NettoAbzugText2 + " " +
                           core::Betragstext(rs, rs.NettoBeAbzug[1]) + "\n" + rs.NettoAbzugText3 + " " +
                           core::Betragstext(rs, rs.NettoBeAbzug[2]);
  dienste.messages.MsgBox(text, pf::msg::kExclamation, "Sonstiges");
}

// ---- Net pay and personnel costs ----------------------------------------------------------------

void Lohn::NettoE_MouseDown(int16_t Button) {
  if (rs.EuroAnzeige != 0) return;
  if (Button == pf::kLeftButton) {
    mnuVorweg_Click();  // the gross for a wanted net
  } else {
    mnunet_Click();  // right and middle button alike
  }
}

void Lohn::NettoE_MouseMove() {
  lblStatus.SetCaption("Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage");
}

void Lohn::NettoP_Click() {
  if (rs.EuroAnzeige != 0) return;
  mnupers_Click();  // the gross for limited personnel costs
}

void Lohn::NettoP_MouseDown(int16_t Button) {
  // Only informs, so it works while the euro display is on too.
  if (Button == pf::kRightButton) Personalkosten_Details();
}

void Lohn::NettoP_MouseMove() {
  lblStatus.SetCaption("Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!");
}

void Lohn::Personalkosten_Details() {
  core::Arbeitgeberrechnung(k_);  // the levies of the last computation
  std::string text =
      "Weitere Personalkosten neben SV-Beiträgen\n"
      "und ggf. Pauschalsteuern betragen:\n"
      "(%-Werte in INI-Datei voreinstellen, oder\n"
      "in Einstellungen Sonst2 - Strg+I anpassen)\n";
  text += "Umlage 1:     " + Umlagetext(rs, U1Monat, U1Einmal) + "\n";
  text += "Umlage 2:     " + Umlagetext(rs, U2Monat, U2Einmal) + "\n";
  text += "Berufsgen.:   " + Umlagetext(rs, BGMonat, BGEinmal) + "\n";
  // The insolvency levy exists from 2009.
  if (rs.JahrCode >= core::JC(2009)) text += "InsolvUml.:   " + Umlagetext(rs, U3Monat, U3Einmal) + "\n";
  dienste.messages.MsgBox(text, pf::msg::kInformation, "Personalkosten");
}

// ---- Rates and allowances: hints only -----------------------------------------------------------

void Lohn::Prozent_MouseMove() { lblStatus.SetCaption(Bezeichnung6.tag); }

void Lohn::niftometer11_MouseMove() {
  lblStatus.SetCaption("von " + core::Betragstext_ganz(rs, pf::Variant(int16_t{100})) + " mehr Einkommen werden " +
                       pf::PlainNumberText(pf::Variant(rs.GrenzSteuerProzent), rs.separators) +
                       "% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)");
}

void Lohn::niftometer22_MouseMove() {
  lblStatus.SetCaption(
      "Nach Abgaben verbleiben Netto: " + pf::PlainNumberText(pf::Variant(rs.NettoAnteilProzent), rs.separators) +
      "%, angezeigt wird ein gerundeter Wert.");
}

void Lohn::SummeFreibetraege_MouseMove() {
  lblStatus.SetCaption(rs.JahrCode < core::JC(1996)
                           ? "Dies Einkommen ist steuerfrei!"
                           : "Dies Einkommen ist steuerfrei! Bei Kindern das Brutto so einstellen, "
                             "daß Steuern dem Kindergeld entsprechen!");
}

// ---- Contributions overview ---------------------------------------------------------------------

void Lohn::Abgabenuebersicht_zeigen(int16_t Button) {
  if (Button != pf::kRightButton) return;
  // A one-off payment in parentheses is a net one-off payment: the overview splits it so.
  if (Einmal(0).visible && BeginntMit(Einmal(0).caption(), "(")) rs.EinmalNettoModus = -1;
  core::Arbeitgeberrechnung(k_);
  // Filling and showing the window Form3 belong to the overview itself.
  Aufrufen(Aufruf::Form3);
}

}  // namespace tarvex::mainwindow
