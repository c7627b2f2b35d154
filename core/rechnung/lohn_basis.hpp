#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/rechnung/beschaeftigungsart.hpp"
#include "core/tarif/rechenstand.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::core {

namespace pf = tarvex::platform;
using platform::Currency;
using platform::Variant;

// The values the main window keeps beside its controls for the computation: mode flags, the
// results of the last recomputation and the state of the gross-up searches. A plain value
// type, so that a computation copy takes them over in one assignment.
struct LohnBasisWerte {
  // -1 while amounts convert when the year crosses 2001/2002.
  int16_t WechselAnpassen = 0;

  // 1 while the focus loss of MehrKind rewrites its text; the child controls then ignore
  // their events.
  int16_t MehrKindSperre = 0;

  // The last accepted texts of the extra-rate and the care-children boxes, which a refused
  // text puts back.
  std::string KVPLUSGueltig = "0";
  std::string PflegeKinderGueltig = "0";

  // 1 while a profile file is opened or a new profile set up (no year-change warnings).
  int16_t ProfilLaedt = 0;
  // 1 while the pie chart shows percentages instead of values.
  int16_t ProzentAnzeige = 0;

  // Result values of the computation kept by the window.
  float JahresArbeitslohn = 0;
  float ZvEJahr = 0;
  Variant LStMassstab;
  Variant LStMonat;
  Variant SoliMonat;
  Variant KiStMonat;
  float EinmalSteuer = 0;
  // The payment's surcharge and church tax to the cent: a single where it shows its cents,
  // the exact currency amount from 65.536 on (platform::MoneyAmount).
  Variant EinmalSoli = 0.0f;
  Variant EinmalKiSt = 0.0f;
  // The taxable incomes with the payment its taxes were taken on: the annual wage tax's and
  // the measure's of the surcharge (whole units on the tables' step).
  std::array<double, 2> EinmalZvE{};

  // The kind of employment of the month, decided once per recomputation; every branch reads it.
  Beschaeftigungsart Beschaeftigung;

  // Social-insurance pay and the employee's contributions (one-off contributions included
  // after the one-off step).
  Currency SVEntgelt;
  // The liable part of tax-free surcharges (the hourly calculator's) that SVEntgelt holds.
  Currency SVpflichtigeZuschlaege;
  double ANBeitragKV = 0;
  double ANBeitragRV = 0;
  double ANBeitragAV = 0;
  double ANBeitragPV = 0;
  // Whether the month's health and care are a voluntary or private member's: the premiums
  // less the employer's subsidies (KVPVBeitraege decides it). The report and the export
  // print the voluntary lines exactly then.
  bool KVFreiwillig = false;
  float EinmalKV = 0;
  float EinmalRV = 0;
  float EinmalAV = 0;
  float EinmalPV = 0;
  // The part of EinmalKV charged beyond the general health rate (the extra rate, or the
  // 0.9 points under the March clause), on the same liable part of the payment.
  float EinmalKVZusatz = 0;

  // A one-off payment of a month whose pay lies in the transition zone, as the last
  // recomputation found it. Within the zone's upper limit the zone's rule takes the month's
  // whole pay with the payment (`imBereich`): the payment's parts are the zone's
  // contributions on the whole pay less those on the pay without it, the employee's and, from
  // October 2022, the employer's. Above the limit the general rules take the whole pay
  // (`darueber`), though the pay alone lies in the zone.
  struct UebergangMitEinmalzahlung {
    bool imBereich = false;
    bool darueber = false;
    double anKV = 0, anRV = 0, anAV = 0, anPV = 0;
    Currency anKVZusatz;
    Currency agKV, agRV, agAV, agPV;
    // The reduced base of the whole pay, on which the pension and so the insolvency levy are
    // assessed.
    Currency basisGanz;
  };
  UebergangMitEinmalzahlung UebergangEinmal;

  // Net pay, the employee's flat taxes and the eleven pie-chart values
  // (LSt, Soli, KiSt, pSt, KV, RV, AV, PV, VWL, sonst., Auszahlung).
  Variant NettoAuszahlung;
  float PauschalsteuerAN = 0;
  std::array<std::string, 11> ChartWerte{};

  // The employer-side record, read by the overview, the report and the personnel-cost message.
  float ANAnteilKV = 0, ANAnteilRV = 0, ANAnteilAV = 0, ANAnteilPV = 0;
  float ANSVSumme = 0;
  float AGSVSumme = 0;
  float AGEinmalKV = 0, AGEinmalRV = 0, AGEinmalAV = 0, AGEinmalPV = 0;
  float UebANEinmalSteuer = 0;
  Variant UebANEinmalSoli = 0.0f, UebANEinmalKiSt = 0.0f;  // kept as EinmalSoli and EinmalKiSt are
  float UebANEinmalKV = 0, UebANEinmalRV = 0, UebANEinmalAV = 0, UebANEinmalPV = 0;
  float UebANEinmalKVZusatz = 0;  // the extra-rate part of UebANEinmalKV
  float UebAGEinmalRV = 0, UebAGEinmalAV = 0;
  float KammerEinmal = 0;
  Variant U1Monat, U2Monat, U3Monat, BGMonat;
  Variant U1Einmal, U2Einmal, U3Einmal, BGEinmal;
  float AGPauschEinmal = 0;
  float ANPauschMonat = 0, ANPauschEinmal = 0;

  // State of the gross-up searches.
  int16_t EuroNettoModus = 0;  // -1 while the euro-net entry runs the net search
  Variant EuroNettoZiel;       // the euro net as typed, then its DM value as text
  Variant EinmalNettoZiel;     // the net one-off amount handed to the net search
  Variant EinmalNettoEingabe;  // the net one-off amount as typed
  float PersSchritt = 0;       // relative step of the personnel-cost search
};

// The part of the main window that the income computation reads and writes: its input
// controls, its result panels and labels, the link fields, and the result values the
// window keeps (LohnBasisWerte). The main window class derives from it and adds the rest.
class LohnBasis : public pf::Form, public LohnBasisWerte {
 public:
  LohnBasis();

  // Every control declared here, array elements included, in declaration order: what a
  // computation copy takes over. A control added below belongs in this list too.
  std::vector<pf::Control*> Steuerelemente();
  std::vector<const pf::Control*> Steuerelemente() const;

  // Inputs of the income profile.
  pf::ScrollBar GeldEingabe{"GeldEingabe", 30000, 0};  // whole units, 30000 at the top
  pf::ScrollBar PfgEingabe{"PfgEingabe", 100, 0};      // hundredths, 100 at the top
  pf::Label Bezeichnung24{"Bezeichnung24"};            // "Pfg"
  pf::Label Bezeichnung25{"Bezeichnung25"};            // currency of the gross
  pf::Frame Steuerklassenwahl{"Steuerklassenwahl"};
  pf::ControlArray<pf::OptionButton> Steuerklasse{"Steuerklasse", 1, 6};
  pf::OptionGroup SteuerklasseGruppe;
  pf::TextBox Faktorverf{"Faktorverf"};
  pf::CheckBox OhnSol{"OhnSol"};
  pf::Label Anfangsfeld{"Anfangsfeld"};
  pf::Frame Kinderfreibetraegewahl{"Kinderfreibetraegewahl"};
  pf::ControlArray<pf::OptionButton> Kinder{"Kinder", 0, 9};
  pf::OptionGroup KinderGruppe;
  pf::TextBox MehrKind{"MehrKind"};
  pf::Frame Sorge{"Sorge"};
  pf::ControlArray<pf::OptionButton> VorPausch{"VorPausch", 0, 1};
  pf::OptionGroup VorPauschGruppe;
  pf::CheckBox Kindgeldwahl{"Kindgeldwahl"};
  pf::CheckBox ZTAB{"ZTAB"};
  pf::ScrollBar HBildlauf1{"HBildlauf1", 0, 300, 90};  // general health rate x 10
  pf::Label SatzKrankK{"SatzKrankK"};
  pf::ComboBox KVPLUSCmb{"KVPLUSCmb"};
  pf::CheckBox PVP{"PVP"};
  pf::ComboBox PflegeKinderCmb{"PflegeKinderCmb"};
  pf::ControlArray<pf::OptionButton> Option3D1{"Option3D1", 0, 31};  // 1992 .. 2023
  pf::OptionGroup JahrGruppe;
  pf::ScrollBar Monatsgeber{"Monatsgeber", 1, 12, 1};
  pf::Label Monat{"Monat"};
  pf::TextBox Kommentar{"Kommentar"};
  pf::TextBox ID{"ID"};
  pf::ToolbarButton EURO_Knopf{"EURO_Knopf"};
  pf::CommandButton Command1{"Command1"};

  // Result panels.
  pf::Panel BruttoEinkommen{"BruttoEinkommen"};
  pf::Panel VorteilsGeld{"VorteilsGeld"};
  pf::Panel Steuern{"Steuern"};
  pf::Panel SoliBei{"SoliBei"};
  pf::Panel KirchSteuer{"KirchSteuer"};
  pf::Panel PauschAnz{"PauschAnz"};
  pf::Panel KrankBei{"KrankBei"};
  pf::Panel RentBei{"RentBei"};
  pf::Panel ArbeitslosBei{"ArbeitslosBei"};
  pf::Panel PflegeBei{"PflegeBei"};
  pf::Panel VermLeistu{"VermLeistu"};
  pf::Panel SonstigZuegli{"SonstigZuegli"};
  pf::Panel NettoE{"NettoE"};
  pf::Panel NettoP{"NettoP"};
  pf::ControlArray<pf::Panel> Einmal{"Einmal", 0, 7};
  pf::Panel VL{"VL"};
  pf::Panel Prozent{"Prozent"};
  // The two gauges: the marginal rate in whole percent and the net share of the gross with
  // one decimal, each as its panel's flood.
  pf::Panel niftometer11{"niftometer11"};
  pf::Panel niftometer22{"niftometer22"};
  pf::Panel AlterWert{"AlterWert"};
  pf::Panel SonstFreiBetrag{"SonstFreiBetrag"};
  pf::Panel Kinderfreibetraege{"Kinderfreibetraege"};
  pf::Panel Vorsorgepauschale{"Vorsorgepauschale"};
  pf::Panel Sonderausgaben{"Sonderausgaben"};
  pf::Panel Werbungskosten{"Werbungskosten"};
  pf::Panel Haushaltsfreibetrag{"Haushaltsfreibetrag"};
  pf::Panel Grundfreibetrag{"Grundfreibetrag"};
  pf::Panel SummeFreibetraege{"SummeFreibetraege"};
  pf::Label Gleittext{"Gleittext"};
  pf::Shape Gleitshape{"Gleitshape"};

  // Labels the computation recolours or rewrites.
  pf::Label Bezeichnung7{"Bezeichnung7"};    // "Krankenv.:"
  pf::Label Bezeichnung8{"Bezeichnung8"};    // "Rentenversicherung:"
  pf::Label Bezeichnung11{"Bezeichnung11"};  // "Arbeitslosenversicherung:"
  pf::Label Bezeichnung16{"Bezeichnung16"};  // "Auszahlung:" / "Personalkosten:"
  pf::Label Bezeichnung21{"Bezeichnung21"};  // "Pflegev.:"
  pf::Label Bezeichnung12{"Bezeichnung12"};  // relief for single parents, named by year
  pf::Label Bezeichnung28{"Bezeichnung28"};  // sum of the child allowances, named by currency

  // Status line for the one-line hints.
  pf::Panel lblStatus{"lblStatus"};

  // Menu items and toolbar buttons the year choice enables, shows or retitles (the two menu
  // arrays' elements carry their index, which their click handlers take).
  pf::MenuItem mnuUmwidmung{"mnuUmwidmung", "&Umwidmung VWL"};
  std::array<pf::MenuItem, 4> mnuUmwid{{{"mnuUmwid(0)", 0, "VWL in &U-Kasse"},
                                        {"mnuUmwid(1)", 1, "VWL in Pensions&kasse"},
                                        {"mnuUmwid(2)", 2, "VWL in Pensions&fonds"},
                                        {"mnuUmwid(3)", 3, "VWL in DV §3 Nr. 63"}}};
  pf::MenuItem mnuneteur{"mnuneteur", "Direkteingabe Netto (E&UR)", "Ctrl+E"};
  pf::MenuItem mnuVorweg{"mnuVorweg", "Direkteingabe &Netto (DM)", "Ctrl+F6"};
  pf::MenuItem mnualterver{"mnualterver", "Ver&gleich Altersvorsorge (brutto)", "Ctrl+F2"};
  std::array<pf::MenuItem, 2> mnuukasse{{{"mnuukasse(0)", 0, "&Hochrechnung AN-fin.. U-Kasse", "Ctrl+F3"},
                                         {"mnuukasse(1)", 1, "Hochrechnung LA&Z-Konto", "Ctrl+Shift+F9"}}};
  pf::MenuItem mnugenion{"mnugenion", "&Vergleich Altersvorsorge (netto)", "Ctrl+Shift+F2"};
  pf::MenuItem mnuLebensAZ{"mnuLebensAZ", "Vergleich LAZ-&Konto (brutto)", "Ctrl+Shift+F11"};
  pf::MenuItem mnuLAZnetto{"mnuLAZnetto", "Vergleich LAZ-Konto (gesamt)", "Ctrl+Shift+F12"};
  pf::MenuItem mnuvornach{"mnuvornach", "Vor&her/Nachher Altersvorsorge", "Ctrl+Shift+F1"};
  pf::MenuItem mnuGKVWechsel{"mnuGKVWechsel", "Abfrage GKV-Wechsel Vorher/Nachher", "Ctrl+F11"};
  pf::MenuItem mnuFenstergross{"mnuFenstergross", "Fenster 1,5fach vergrößert", "Shift+Del"};
  pf::ControlArray<pf::ToolbarButton> Button{"Button", 0, 25};

  // The pie chart: the computation only asks whether it is shown.
  pf::Control RMChartX1{"RMChartX1"};

  // Link fields: sources for other programs and clients of pasted links.
  pf::TextBox SteuernDDE{"SteuernDDE"};
  pf::TextBox DDESoli{"DDESoli"};
  pf::TextBox DDEKi{"DDEKi"};
  pf::TextBox DDE{"DDE"};
  pf::TextBox DDEStK{"DDEStK"};
};

// Sets the parameters of the calculation year (the year setter) and gives the main window's
// care label the colour the setter asks for.
void JahrParameterSetzen(Rechenstand& rs, LohnBasis& lohn);

// Fills the extra-rate box's list with the 24 usual extra rates 0,0 to 2,3 in steps of 0,1,
// written with `dezimaltrenner` so that a chosen entry reads as a number, unless it holds
// them so written already. The text in the box stays, and its change does nothing meanwhile.
void KVPLUSListeFuellen(LohnBasis& lohn, const std::string& dezimaltrenner);

// The health-rate bar's value for a general rate in per cent: the rate in tenths as a 16-bit
// number (halves to the even neighbour).
int16_t KVSatzReglerwert(float satz);

// What the health-rate bar states up to 2008: the general rate in force, and under a short-term
// employment, which pays no contribution (§ 8 Abs. 1 Nr. 2 SGB IV, § 7 SGB V), or for a civil
// servant, who is free of the statutory health insurance (§ 6 Abs. 1 Nr. 2 SGB V), either holding
// the rate at 0, the rate set aside for the untick or the left press on a table option. The bar
// shows it, and a move of the bar states it: the law, not the bar, decides that nothing is
// charged.
bool KVReglerStelltMerksatz(const Rechenstand& rs);
float KVReglerSatz(const Rechenstand& rs);
int16_t KVReglerwert(const Rechenstand& rs);
// The bar's rate `satz` taken as stated.
void KVReglerSatzUebernehmen(Rechenstand& rs, float satz);

// The main window's caption: the title prefix, the four-digit calculation year and the
// profile's name in brackets ("Tarvex 2023 [Neue Datei]").
void Titel_setzen(const Rechenstand& rs, LohnBasis& lohn);

}  // namespace tarvex::core
