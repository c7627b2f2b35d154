#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "mainwindow/einstellungstexte.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/image.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

// Why the close refused: the message (text, title, style), the tab to switch to (-1 keeps
// the current one) and the box that gets the focus with its text selected (nullptr: none).
struct Schliessablehnung {
  std::string text;
  std::string titel;
  int16_t stil = 0;
  int tab = -1;
  pf::TextBox* fokus = nullptr;
};

// The settings dialog "Einstellungen": seven tabs of inputs the main window does not offer
// itself (social insurance, one-off payment, church tax, capital-forming payments, pension
// receipts, benefits in kind and employer items, company pension and net items). A fresh
// instance at every use: its loading fills every control from the calculation state and
// derives the year's parameters, ceilings and state rules through the handlers it runs;
// its close checks the inputs and writes them back. Controls of the tabs are named and
// placed as the window designer named them; the handlers are the Control_Event methods.
class Op : public pf::Form {
 public:
  explicit Op(mainwindow::Lohn& lohn);

  // ---- Frame of the window ------------------------------------------------------------------
  pf::Image Anzeige1{"Anzeige1"};            // the main window's icon; a click shows the about window
  pf::Label Bezeichnung12{"Bezeichnung12"};  // "Bitte geben Sie besondere Einstellungen ein!"
  pf::Label Label27{"Label27"};              // red note of the company-pension handlers
  pf::TabStrip SSTab1{"SSTab1"};             // seven tabs, each holding the frame Soz(tab)
  pf::ControlArray<pf::Frame> Soz{"Soz", 0, 6};
  pf::CommandButton Befehl1{"Befehl1"};  // "&Schließen": the close

  // ---- Tab 0 "SV" ---------------------------------------------------------------------------
  pf::CheckBox Knappsch{"Knappsch"};
  pf::Label Bezeichnung7{"Bezeichnung7"};  // the calculation year, red
  pf::Label Bezeichnung4{"Bezeichnung4"};
  pf::Label Bezeichnung5{"Bezeichnung5"};
  pf::CheckBox Feiertagskompensation{"Feiertagskompensation"};
  pf::Label Pendelwort{"Pendelwort"};
  pf::Label Bezeichnung6{"Bezeichnung6"};
  pf::Label Bezeichnung8{"Bezeichnung8"};
  pf::CheckBox NeueLaender{"NeueLaender"};
  pf::Label Bezeichnung1{"Bezeichnung1"};
  pf::CheckBox KVP{"KVP"};
  pf::Label BemKrank{"BemKrank"};
  pf::Label SatzKrank{"SatzKrank"};
  pf::ControlArray<pf::CommandButton> Umschulung{"Umschulung", 0, 1};
  pf::Label Bezeichnung9{"Bezeichnung9"};
  pf::Label BemPflege{"BemPflege"};
  pf::Label SatzPflege{"SatzPflege"};
  pf::ComboBox Kombi1{"Kombi1"};
  pf::Label Bezeichnung2{"Bezeichnung2"};
  pf::Label BemRente{"BemRente"};
  pf::Label SatzReKna{"SatzReKna"};
  pf::Label SatzRente{"SatzRente"};
  pf::Label Bezeichnung3{"Bezeichnung3"};
  pf::Label Label20{"Label20"};
  pf::Label BemArbeitslos{"BemArbeitslos"};
  pf::Label SatzArbeitslos{"SatzArbeitslos"};
  pf::Label Label21{"Label21"};
  pf::CommandButton Befehl2{"Befehl2"};
  pf::Label Bezeichnung13{"Bezeichnung13"};
  pf::Label GerSV{"GerSV"};
  pf::Frame Frame3D1{"Frame3D1"};
  pf::Label GesamtPVtxt{"GesamtPVtxt"};
  pf::ControlArray<pf::OptionButton> FreiKrank{"FreiKrank", 0, 3};
  pf::CheckBox immerDa{"immerDa"};
  pf::CheckBox PrivKVchk{"PrivKVchk"};
  pf::TextBox GesamtPKPV{"GesamtPKPV"};
  pf::Label Bezeichnung33{"Bezeichnung33"};
  pf::Label Bezeichnung15{"Bezeichnung15"};
  pf::Label Bezeichnung16{"Bezeichnung16"};
  pf::ControlArray<pf::Label> Bezeichnung19{"Bezeichnung19", 0, 1};
  pf::TextBox FreiBeitrag{"FreiBeitrag"};
  pf::ControlArray<pf::Label> Bezeichnung20{"Bezeichnung20", 0, 1};
  pf::TextBox FreiPflege{"FreiPflege"};
  pf::TextBox Erstatt{"Erstatt"};
  pf::TextBox ErstPflege{"ErstPflege"};

  // ---- Tab 1 "Einmal" -----------------------------------------------------------------------
  pf::Label Bezeichnung10{"Bezeichnung10"};
  pf::Label Label2{"Label2"};
  pf::TextBox Monat{"Monat"};
  pf::ControlArray<pf::OptionButton> variante{"variante", 0, 1};
  pf::Label B37{"B37"};
  pf::TextBox SVtage{"SVtage"};
  pf::CheckBox Bezeichnung25{"Bezeichnung25"};  // "Märzklausel"
  pf::Label Label6{"Label6"};
  pf::Label B39{"B39"};
  pf::TextBox EinMalZahl{"EinMalZahl"};
  pf::Label Label12{"Label12"};
  pf::TextBox EZbisher{"EZbisher"};
  pf::Label Label4{"Label4"};
  pf::TextBox SteuBisher{"SteuBisher"};
  pf::Label Bezeichnung11{"Bezeichnung11"};
  pf::TextBox AltKV{"AltKV"};
  pf::Label Label19{"Label19"};
  pf::Label Label15{"Label15"};
  pf::Label Label16{"Label16"};
  pf::Label Label17{"Label17"};
  pf::Label B36{"B36"};
  pf::Label Label5{"Label5"};
  pf::TextBox SVBisher{"SVBisher"};
  pf::TextBox SVbisherAV{"SVbisherAV"};
  pf::TextBox SVbisherRV{"SVbisherRV"};
  pf::Label Label3{"Label3"};
  pf::Label svpflichtigKV{"svpflichtigKV"};
  pf::Label svpflichtigAV{"svpflichtigAV"};
  pf::Label svpflichtigRV{"svpflichtigRV"};

  // ---- Tab 2 "Kirche" -----------------------------------------------------------------------
  pf::CheckBox Kirchensteuerpflichtig{"Kirchensteuerpflichtig"};
  pf::Frame Rahmen1{"Rahmen1"};
  pf::OptionButton Acht{"Acht"};
  pf::OptionButton Neun{"Neun"};
  pf::Label Bezeichnung36{"Bezeichnung36"};
  pf::Frame Rahmen2{"Rahmen2"};
  pf::OptionButton Option1{"Option1"};
  pf::OptionButton Option2{"Option2"};
  pf::OptionButton Option3{"Option3"};
  pf::OptionButton Option4{"Option4"};
  pf::Label Bezeichnung26{"Bezeichnung26"};
  pf::TextBox MiniBeKir{"MiniBeKir"};
  pf::Frame Frame3D4{"Frame3D4"};
  pf::ControlArray<pf::OptionButton> PauKir{"PauKir", 0, 9};
  pf::Label Label1{"Label1"};
  pf::TextBox MiniKir{"MiniKir"};

  // ---- Tab 3 "Vermögen" ---------------------------------------------------------------------
  pf::Frame VerGes{"VerGes"};
  pf::ControlArray<pf::OptionButton> VermLeist{"VermLeist", 0, 7};
  pf::TextBox AndVerm{"AndVerm"};
  pf::Label Bezeichnung39{"Bezeichnung39"};
  pf::Frame Rahmen4{"Rahmen4"};
  pf::ControlArray<pf::OptionButton> ArbGebTeil{"ArbGebTeil", 0, 7};
  pf::TextBox Text1{"Text1"};
  pf::Label Bezeichnung14{"Bezeichnung14"};
  pf::Frame Frame3D3{"Frame3D3"};
  pf::ControlArray<pf::OptionButton> Enthalten{"Enthalten", 0, 1};
  pf::CommandButton FoerdergrenzenCmd{"FoerdergrenzenCmd"};

  // ---- Tab 4 "Versorg." ---------------------------------------------------------------------
  pf::CommandButton Command4{"Command4"};
  pf::ControlArray<pf::Label> Bezeichnung17{"Bezeichnung17", 0, 6};
  pf::TextBox Versorgung{"Versorgung"};
  pf::Label Label13{"Label13"};
  pf::TextBox JanVBezug{"JanVBezug"};
  pf::Label Label29{"Label29"};
  pf::TextBox SonderVBezug{"SonderVBezug"};
  pf::Label Label28{"Label28"};
  pf::ComboBox Combo2{"Combo2"};
  pf::CheckBox Jahr64{"Jahr64"};
  pf::Label Bezeichnung18{"Bezeichnung18"};
  pf::CheckBox AltersrenteChk{"AltersrenteChk"};
  pf::ComboBox Combo3{"Combo3"};

  // ---- Tab 5 "Sonst1" -----------------------------------------------------------------------
  pf::Label Bezeichnung22{"Bezeichnung22"};
  pf::CommandButton Command2{"Command2"};
  pf::TextBox GeldVorteil{"GeldVorteil"};
  pf::Label Label14{"Label14"};
  pf::Label Label7{"Label7"};
  pf::Label Label11{"Label11"};
  pf::TextBox U1Text{"U1Text"};
  pf::TextBox U2Text{"U2Text"};
  pf::TextBox BGText{"BGText"};
  pf::Label Label8{"Label8"};
  pf::Label Label9{"Label9"};
  pf::CheckBox InsoChk{"InsoChk"};
  pf::Label Label10{"Label10"};
  pf::CheckBox Kurzfrist{"Kurzfrist"};
  pf::TextBox KammBei{"KammBei"};
  pf::TextBox Kammab{"Kammab"};
  pf::TextBox Kammmax{"Kammmax"};
  pf::Label Bezeichnung27{"Bezeichnung27"};
  pf::Label Bezeichnung28{"Bezeichnung28"};
  pf::Label Bezeichnung29{"Bezeichnung29"};
  pf::Label Bezeichnung30{"Bezeichnung30"};
  pf::Label Bezeichnung32{"Bezeichnung32"};
  pf::Label Bezeichnung31{"Bezeichnung31"};
  pf::CheckBox Check3D2{"Check3D2"};
  pf::TextBox SVbrutto{"SVbrutto"};
  pf::Label Bezeichnung38{"Bezeichnung38"};
  pf::Label EURFak{"EURFak"};
  pf::ControlArray<pf::Line> Linie2{"Linie2", 1, 1};
  pf::Line Linie3{"Linie3"};
  pf::Line Linie4{"Linie4"};
  pf::Line Linie5{"Linie5"};
  pf::Line Linie6{"Linie6"};

  // ---- Tab 6 "Sonst2/BAV" -------------------------------------------------------------------
  pf::Frame Frame1{"Frame1"};
  pf::ControlArray<pf::OptionButton> AltNeu{"AltNeu", 0, 1};
  pf::TextBox DirektVers{"DirektVers"};
  pf::Label Label18{"Label18"};
  pf::ControlArray<pf::CheckBox> FreiCheck{"FreiCheck", 0, 1};
  pf::CheckBox DVBegrenzung{"DVBegrenzung"};
  pf::Label Bezeichnung35{"Bezeichnung35"};
  pf::ControlArray<pf::OptionButton> DirektArt{"DirektArt", 0, 1};
  pf::Label Bezeichnung24{"Bezeichnung24"};
  pf::CheckBox KirchFrei{"KirchFrei"};
  pf::Label Label23{"Label23"};
  pf::CheckBox AGUebernahme{"AGUebernahme"};
  pf::Label Label22{"Label22"};
  pf::CommandButton Command3{"Command3"};
  pf::Label Label25{"Label25"};
  pf::CheckBox Neu05{"Neu05"};
  pf::ControlArray<pf::CommandButton> Befehl3{"Befehl3", 0, 3};
  pf::TextBox SteuFreiBen{"SteuFreiBen"};
  pf::TextBox SteuerFrei{"SteuerFrei"};
  pf::TextBox SteuerFrei2{"SteuerFrei2"};
  pf::TextBox Steuerfrei3{"Steuerfrei3"};
  pf::Label Label26{"Label26"};
  pf::Label Label24{"Label24"};
  pf::TextBox SVTextung{"SVTextung"};
  pf::TextBox SVfreiallg{"SVfreiallg"};
  pf::TextBox SVFrei2{"SVFrei2"};
  pf::TextBox SVFrei3{"SVFrei3"};
  pf::TextBox PauschalBen{"PauschalBen"};  // up to 2004: a Pensionskasse's part flat-taxed under § 40b
  pf::TextBox Pauschal2{"Pauschal2"};
  pf::CheckBox Kindstell{"Kindstell"};
  pf::Label Bezeichnung34{"Bezeichnung34"};
  pf::CommandButton Command1{"Command1"};
  pf::ControlArray<pf::TextBox> BenennungAbzug{"BenennungAbzug", 0, 2};
  pf::ControlArray<pf::TextBox> SonstAbzug{"SonstAbzug", 0, 2};
  pf::ComboBox Combo1{"Combo1"};
  pf::Shape Shape1{"Shape1"};
  pf::Shape Shape2{"Shape2"};
  pf::Line Linie1{"Linie1"};

  // ---- Window variables -----------------------------------------------------------------------
  // 0 while the loading places its values (until the VWL options and the voluntary block).
  int16_t Geladen = 0;
  // True while the loading runs: the boxes it ticks show what the state holds, and the
  // handlers of the age tick and the old-age pension then leave the rates as stated.
  bool laedt_ = false;
  // The chamber levy as the state held it when the loading began; written into the boxes at
  // the end of the loading.
  float KammerSatzMerk = 0, KammerAbMerk = 0, KammerMaxMerk = 0;
  // The employer part's option last selected (0..7); the close converts it.
  int16_t ArbGebTeilWahl = 0;

  // The currency word of the calculation year: "DM" before 2002, then "EUR" or "€".
  std::string cur() const;

  // ---- Frame (loading, tabs, close) -----------------------------------------------------------
  void Form_Load();
  // Loads the dialog for the clerk: the loading's derivations fill the boxes and leave the
  // calculation state as it was, so that leaving the dialog without a change changes nothing;
  // the close compares with that state.
  void Zum_Bearbeiten_laden();
  void Form_MouseMove();
  void Soz_MouseMove(int16_t Index);
  void SSTab1_Click(int PreviousTab);
  // The box the current tab is opened for (the payment on the one-off tab, else its first box
  // that takes typing, in tab order) focused with its text selected, so that what the user
  // types at once replaces it; nothing on a tab without one.
  void Reiter_zum_Tippen();
  void Anzeige1_Click();
  void Befehl1_Click();
  // The window's close box leaves the boxes the close reads unread, but what the one-off tab
  // stated at once stays, as the payment and the method do: the month (the month bar and the
  // month's law follow it) and the untick of the March clause.
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
  // Whether an item of the profile or a statement of the one-off tab differs from when the
  // dialog opened.
  bool ProfilGeaendert();
  // Phases 1 and 2 of the close: checks and write-back. Nothing when the dialog may go
  // (it is then hidden); else why not, for Befehl1_Click to show.
  std::optional<Schliessablehnung> Schliessen();
  // Shows a refusal: the message, the tab, the focus on the box with its text selected.
  void Ablehnung_zeigen(const Schliessablehnung& ablehnung);
  // The texts other windows read of the loaded dialog.
  mainwindow::Einstellungstexte Texte() const;

  // ---- Tab 0: social insurance ----------------------------------------------------------------
  void SVAnzeige_auffrischen();
  void Grenzen_Saetze_zeigen();
  void Bundeslaender_fuellen();
  void Kombi1_Click();
  void NeueLaender_Click();
  void Knappsch_Click();
  void Feiertagskompensation_Click();
  void Umschulung_Click(int16_t Index);
  void SatzKrank_DblClick();
  void SatzPflege_DblClick();
  void SatzRente_DblClick();
  void SatzReKna_DblClick();
  void SatzArbeitslos_DblClick();
  void SatzKrank_Change();
  void BemKrank_Change();
  void Befehl2_Click();
  void KVP_Click();
  void SatzKrank_MouseMove();
  void SatzPflege_MouseMove();
  void SatzRente_MouseMove();
  void SatzReKna_MouseMove();
  void SatzArbeitslos_MouseMove();
  void Umschulung_MouseMove(int16_t Index);
  void NeueLaender_MouseMove();
  void KVP_MouseMove();
  void Befehl2_MouseMove();
  void Feiertagskompensation_MouseMove();

  // ---- Tab 0: voluntary or private health insurance -------------------------------------------
  void Erstattung_rechnen(int16_t Schema);
  void Freiwilligenwerte_zeigen();
  void Freiwilligenfelder_sperren();
  void Freiwilligenfelder_freigeben();
  void FreiKrank_Click(int16_t Index);
  void PrivKVchk_Click();
  void immerDa_Click();
  void GesamtPKPV_Change();
  void FreiBeitrag_Change();
  void FreiPflege_Change();
  void Erstatt_Change();
  void ErstPflege_Change();
  void FreiBeitrag_GotFocus();
  void FreiPflege_GotFocus();
  void Erstatt_GotFocus();
  void ErstPflege_GotFocus();
  void GesamtPKPV_GotFocus();
  void FreiBeitrag_KeyPress(int16_t& KeyAscii);
  void FreiPflege_KeyPress(int16_t& KeyAscii);
  void Erstatt_KeyPress(int16_t& KeyAscii);
  void ErstPflege_KeyPress(int16_t& KeyAscii);
  void GesamtPKPV_KeyPress(int16_t& KeyAscii);
  void FreiBeitrag_MouseMove();
  void Erstatt_MouseMove();
  void Bezeichnung15_MouseMove();
  void GesamtPKPV_MouseMove();
  void GesamtPVtxt_MouseMove();
  void immerDa_MouseMove();
  void FreiKrank_MouseMove(int16_t Index);

  // ---- Tab 1: one-off payment -----------------------------------------------------------------
  void Einmalwerte_automatisch();
  // What the status line tells of the tab's decision once the close's recomputation has put
  // it into the main window's figures; empty while there is nothing to tell.
  const std::string& Einmalstatus() const { return einmal_.offenerStatus; }
  void Maerzklausel_zeigen();
  void EinMalZahl_Change();
  void EinMalZahl_KeyPress(int16_t& KeyAscii);
  void EinMalZahl_GotFocus();
  void Monat_Change();
  void Monat_KeyPress(int16_t& KeyAscii);
  void Monat_GotFocus();
  void Monat_MouseMove();
  void variante_Click(int16_t Index);
  void variante_DblClick(int16_t Index);
  void variante_MouseMove(int16_t Index);
  void Bezeichnung25_Click();
  void SteuBisher_Change();
  void EZbisher_Change();
  void SVBisher_Change();
  void SVbisherAV_Change();
  void SVbisherRV_Change();
  void SVtage_Change();
  void AltKV_Change();
  void SteuBisher_KeyPress(int16_t& KeyAscii);
  void EZbisher_KeyPress(int16_t& KeyAscii);
  void SVBisher_KeyPress(int16_t& KeyAscii);
  void SVbisherAV_KeyPress(int16_t& KeyAscii);
  void SVbisherRV_KeyPress(int16_t& KeyAscii);
  void SVtage_KeyPress(int16_t& KeyAscii);
  void AltKV_KeyPress(int16_t& KeyAscii);
  void SteuBisher_GotFocus();
  void EZbisher_GotFocus();
  void SVBisher_GotFocus();
  void SVbisherAV_GotFocus();
  void SVbisherRV_GotFocus();
  void SVtage_GotFocus();
  void AltKV_GotFocus();
  void SVBisher_MouseMove();
  void SVtage_MouseMove();
  void B39_MouseMove();

  // ---- Tab 2: church tax ----------------------------------------------------------------------
  void Kirchensteuer_einstellen();
  // The flat church-tax option that stands for `satz`, or -1 for a rate none stands for.
  int16_t PauKir_zum_Satz(float satz) const;
  // The flat church-tax rate option `index` stands for in the year shown.
  float PauKir_Satz(int16_t index) const;
  void Kirchensteuerpflichtig_Click();
  void Option3_Click();
  void MiniKir_Change();
  void MiniKir_GotFocus();
  void MiniKir_KeyPress(int16_t& KeyAscii);
  void MiniBeKir_KeyPress(int16_t& KeyAscii);
  void Frame3D4_MouseMove();
  void Rahmen2_MouseMove();

  // ---- Tabs 3 to 6: the buttons of the input windows and the employer's VWL part ------------
  void ArbGebTeil_Click(int16_t Index);
  void Text1_Change();
  void FoerdergrenzenCmd_Click();
  void Command2_Click();              // company car
  void Command3_Click();              // notes on the company pension
  void Befehl3_Click(int16_t Index);  // employee-financed company pension
  void Command1_Click();              // garnishment

  // ---- Tab 6: direct insurance, company pension, tax-free amounts and net items ---------------
  // The only-tax-free box that last had the focus (0 direct insurance, 1 other vehicle).
  int16_t FreiCheckFokus = 0;
  // Recomputes the tax-free and SV-free splits of the direct insurance and the company
  // pension from the tab's boxes and writes them into the boxes.
  void DVanpasser();
  // Shows in the derived boxes the parts the recomputation gives the tab's amounts in the
  // year in force (tax-free, SV-free, a Pensionskasse's flat-taxed part); writes nothing else.
  void BAVTeile_zeigen();
  void AltNeu_Click(int16_t Index);
  void DirektVers_Change();
  void DirektVers_KeyPress(int16_t& KeyAscii);
  void DirektVers_GotFocus();
  void DirektVers_MouseMove();
  void FreiCheck_Click(int16_t Index);
  void FreiCheck_GotFocus(int16_t Index);
  void FreiCheck_MouseMove(int16_t Index);
  void DVBegrenzung_Click();
  void DVBegrenzung_MouseMove();
  void Bezeichnung35_MouseMove();
  void DirektArt_Click(int16_t Index);
  void DirektArt_MouseMove(int16_t Index);
  void Bezeichnung24_MouseMove();
  void KirchFrei_Click();
  void KirchFrei_MouseMove();
  void AGUebernahme_Click();
  void AGUebernahme_MouseMove();
  void Neu05_Click();
  void Neu05_MouseMove();
  void Befehl3_MouseMove(int16_t Index);
  void SteuerFrei_Change();
  void SteuerFrei2_Change();
  void Steuerfrei3_Change();
  void SVFrei2_Change();
  void SVFrei3_Change();
  void SteuerFrei_KeyPress(int16_t& KeyAscii);
  void SteuerFrei2_KeyPress(int16_t& KeyAscii);
  void Steuerfrei3_KeyPress(int16_t& KeyAscii);
  void SteuerFrei_GotFocus();
  void SteuerFrei2_GotFocus();
  void Steuerfrei3_GotFocus();
  void SteuerFrei_MouseMove();
  void SteuerFrei2_MouseMove();
  void Steuerfrei3_MouseMove();
  void SteuFreiBen_KeyPress(int16_t& KeyAscii);
  void SteuFreiBen_GotFocus();
  void SteuFreiBen_MouseMove();
  void SVTextung_KeyPress(int16_t& KeyAscii);
  void BenennungAbzug_KeyPress(int16_t Index, int16_t& KeyAscii);
  void BenennungAbzug_GotFocus(int16_t Index);
  void BenennungAbzug_MouseMove(int16_t Index);
  void SonstAbzug_Change(int16_t Index);
  void SonstAbzug_KeyPress(int16_t Index, int16_t& KeyAscii);
  void SonstAbzug_GotFocus(int16_t Index);
  void Kindstell_Click();
  void Combo1_Click();
  // ---- Tabs 3 and 4: capital-forming payments, pension receipts and age relief -------------
  void VermLeist_Click(int16_t Index);
  void AndVerm_Change();
  void AndVerm_KeyPress(int16_t& KeyAscii);
  void Text1_GotFocus();
  void Text1_KeyPress(int16_t& KeyAscii);
  void Text1_MouseMove();
  void Rahmen4_MouseMove();
  void Enthalten_Click(int16_t Index);
  void Versorgung_Change();
  void SonderVBezug_Change();
  void JanVBezug_Change();
  void Versorgung_GotFocus();
  void SonderVBezug_GotFocus();
  void JanVBezug_GotFocus();
  void Versorgung_KeyPress(int16_t& KeyAscii);
  void Command4_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Jahr64_Click();
  void AltersrenteChk_Click();
  // The pensioner's rules: the health rate from 2009 (reduced for a pensioner, 0 for a civil
  // servant), the pension and unemployment rates switched off, or back from the year's tables.
  void Renteneinstellung_Krankensatz(bool rentner);
  void Rentensaetze_abschalten();
  void Rentensaetze_zurueck();

  // ---- Tab 5 "Sonst1": benefit in kind, short-term employment, employer levies, chamber, SV gross
  void Kurzfrist_Click();
  void InsoChk_Click();
  void Check3D2_Click();
  void GeldVorteil_Change();
  void U1Text_Change();
  void U2Text_Change();
  void BGText_Change();
  void KammBei_Change();
  void Kammab_Change();
  void Kammmax_Change();
  void SVbrutto_Change();
  void GeldVorteil_KeyPress(int16_t& KeyAscii);
  void U1Text_KeyPress(int16_t& KeyAscii);
  void U2Text_KeyPress(int16_t& KeyAscii);
  void BGText_KeyPress(int16_t& KeyAscii);
  void KammBei_KeyPress(int16_t& KeyAscii);
  void Kammab_KeyPress(int16_t& KeyAscii);
  void Kammmax_KeyPress(int16_t& KeyAscii);
  void SVbrutto_KeyPress(int16_t& KeyAscii);
  void GeldVorteil_GotFocus();
  void U1Text_GotFocus();
  void U2Text_GotFocus();
  void BGText_GotFocus();
  void KammBei_GotFocus();
  void Kammab_GotFocus();
  void Kammmax_GotFocus();
  void SVbrutto_GotFocus();
  void Bezeichnung22_MouseMove();
  void U1Text_MouseMove();
  void U2Text_MouseMove();
  void BGText_MouseMove();
  void Kammmax_MouseMove();
  void Check3D2_MouseMove();

  mainwindow::Lohn& lohn() { return lohn_; }

 private:
  // The loading's steps, in the order Form_Load runs them.
  struct Ladewerte;
  void Versorgung_laden(Ladewerte& w);
  void Steuerfreies_laden(Ladewerte& w);
  void Betriebsrente_gestalten();
  void Betriebsrente_bis2004();
  void Betriebsrente_ab2005();
  void Jahresbeschriftungen_setzen(Ladewerte& w);
  void VWL_Stufen_beschriften(Ladewerte& w);
  void Einmalzahlung_laden();
  // After a change of the payment, its month, its method or the clause's box: the
  // recomputation's decision on the clause and the values, shown on the tab's boxes (every
  // box written anew with `alleZeigen`, only those it changed otherwise).
  void Einmal_entscheiden(bool alleZeigen = false);
  void Umlagen_und_Abzuege_laden();
  void Land_und_Grenzen_laden(Ladewerte& w);
  void Land_und_Kammer_zeigen(Ladewerte& w);
  void VWL_und_Krankenversicherung_laden(Ladewerte& w);
  void Fenster_einpassen();

  // The close's steps, in the order Schliessen runs them; a check returns why it refuses.
  struct Schliesswerte;
  std::optional<Schliessablehnung> Eingaben_pruefen();
  std::optional<Schliessablehnung> Vorbedingungen_pruefen(Schliesswerte& w);
  void Erste_Werte_zurueckschreiben();
  std::optional<Schliessablehnung> Bisheriges_SV_Brutto_uebernehmen();
  void Jahreswerte_zurueckschreiben();
  std::optional<Schliessablehnung> Direktversicherung_und_VWL_pruefen(Schliesswerte& w);
  void Werte_uebernehmen(const Schliesswerte& w);
  void Abschliessen(const Schliesswerte& w);

  mainwindow::Lohn& lohn_;
  // The state as the dialog was opened for the clerk: a close that leaves every item of the
  // profile as it was leaves the changed flag as it was too.
  std::optional<core::Rechenstand> beimOeffnen_;
  // What the loading showed in the boxes whose value may stand for one the clerk never typed
  // or shows a stored value rounded (the previous December's rate, the minimum church taxes,
  // the chamber levy): unchanged, they write nothing back.
  std::map<const pf::TextBox*, std::string> geladen_;
  void Geladen_merken(std::initializer_list<const pf::TextBox*> felder);
  bool Veraendert(const pf::TextBox& feld) const;
  bool Uebernehmen(const pf::TextBox& feld) const;
  // What the tab's decisions compare with, from the state's at the loading; the state takes it
  // at the close. The clause's box set by the decision (its click is then not the user's).
  core::Einmalgedaechtnis einmal_;
  bool maerzklauselEntschieden_ = false;
  // Option groups of the frames (options of one container exclude each other).
  pf::OptionGroup freiKrankGruppe_, varianteGruppe_, kirchensatzGruppe_, kappungGruppe_, pauKirGruppe_,
      vermLeistGruppe_, arbGebTeilGruppe_, enthaltenGruppe_, altNeuGruppe_, direktArtGruppe_;
};

}  // namespace tarvex::dialogs
