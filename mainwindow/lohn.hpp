#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/fensterdienste.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/neuanfang.hpp"
#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/rechenstand.hpp"
#include "mainwindow/diagramm.hpp"
#include "mainwindow/fensterregister.hpp"
#include "mainwindow/verknuepfungen.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/form_table.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/timer.hpp"
#include "platform/services/desktop_services.hpp"
#include "startsettings/startschluessel.hpp"

namespace tarvex::mainwindow {

namespace pf = tarvex::platform;

// The main window: the computation's part (core::LohnBasis) with every remaining control,
// the menu bar, the toolbar with its key combinations, and the routines the computation
// asks of the window (core::Fensterdienste). One instance lives for the whole run. Inputs
// recompute through the connected handlers; what opens a window of a later layer goes
// through the window registry.
class Lohn : public core::LohnBasis, public core::Fensterdienste {
 public:
  // `fenster` serves the commands of later layers; it outlives the window.
  Lohn(core::Rechenstand& rs, const pf::Services& dienste, const Fensterregister& fenster = Fensterregister::Leer());
  ~Lohn() override;

  core::Rechenstand& rs;
  pf::Services dienste;
  // The context every recomputation of this window runs in.
  core::Rechenkontext& kontext() { return k_; }
  // The wage-tax table the last recomputation's figures take (0 general, 1 special).
  int16_t LStTabelleInKraft() const { return k_.lauf.LStTabelleInKraft(); }

  // Runs the window the registry holds for `aufruf` (a notice when there is none).
  void Aufrufen(Aufruf aufruf, int16_t index = 0, const std::string& caption = {});
  // The settings dialog's loading on the current state without a window, through the
  // registry: the year's parameters, ceilings and state rules derived into the state, and
  // the texts other windows read of the dialog (an empty record while nobody derives).
  Einstellungstexte Einstellungen_ableiten();
  // The same texts without the derivation: what the loading derives on its way stays with the
  // dialog, so that reading them (for the CSV export) changes nothing of the profile.
  Einstellungstexte Einstellungstexte_lesen();
  // The storage layer through the registry (start settings, start values, profile files),
  // or nullptr while none is registered.
  Dateidienst* Dateien() const;

  // ---- Bands and containers -------------------------------------------------------------
  pf::PictureBox picToolbar{"picToolbar"};  // the toolbar, aligned to the top
  pf::PictureBox Bild1{"Bild1"};            // the work area below it
  pf::Line Line1{"Line1"};                  // grey line along the toolbar's top edge
  pf::Line Linie1{"Linie1"};                // grey line along the work area's top edge

  // ---- Labels of the work area ----------------------------------------------------------
  pf::Label Bezeichnung4{"Bezeichnung4"};    // "Monatseinkommen (Brutto):"
  pf::Label Bezeichnung36{"Bezeichnung36"};  // "zusätzlich geldwerter Vorteil:"
  pf::Label Bezeichnung2{"Bezeichnung2"};    // "Lohnsteuer:"
  pf::Label Bezeichnung22{"Bezeichnung22"};  // "Solidaritätszuschlag:"
  pf::Label Bezeichnung14{"Bezeichnung14"};  // "Kirchensteuer:"
  pf::Label Bezeichnung38{"Bezeichnung38"};  // "Pauschalierte Steuern:"
  pf::Label Bezeichnung35{"Bezeichnung35"};  // "Vermögenswirksame Leistungen:"
  pf::Label Bezeichnung37{"Bezeichnung37"};  // "sonstige Be- und Abzüge:"
  pf::Label Bezeichnung18{"Bezeichnung18"};  // "Nach Abgaben verbleiben:"
  pf::Label Bezeichnung27{"Bezeichnung27"};  // "(bei Abgaben nicht enthalten)"
  pf::Label Bezeichnung6{"Bezeichnung6"};    // "Lohnsteuer relativ:"
  pf::Label Bezeichnung3{"Bezeichnung3"};    // "Grenzsteuersatz:"
  pf::Label Bezeichnung13{"Bezeichnung13"};  // "Versorgungs-, Altersentlastungs-FB"
  pf::Label Bezeichnung34{"Bezeichnung34"};  // "weiterer eingetragener Freibetrag"
  pf::Label Bezeichnung5{"Bezeichnung5"};    // "Vorsorgepauschale:"
  pf::Label Bezeichnung9{"Bezeichnung9"};    // "Sonderausgaben-Pauschbetrag"
  pf::Label Bezeichnung10{"Bezeichnung10"};  // "\"Werbungskosten\"-Pauschbetrag"
  pf::Label Bezeichnung15{"Bezeichnung15"};  // "Grundfreibetrag"
  pf::Label Bezeichnung17{"Bezeichnung17"};  // "Summe der Freibeträge"
  pf::Label Bezeichnung33{"Bezeichnung33"};  // "Text:" before the comment
  pf::Label Bezeichnung19{"Bezeichnung19"};  // "Monat" above the month scroll bar
  pf::Label Bez29{"Bez29"};                  // "Uhrzeit"

  // ---- Display, clock and decoration ----------------------------------------------------
  pf::Frame Abdeckung{"Abdeckung"};     // covers the middle column in the simple display
  pf::PictureBox Picture2{"Picture2"};  // the banknote, inside Abdeckung
  pf::CheckBox Check1{"Check1"};        // "%" on the pie chart
  pf::Label Label1{"Label1"};           // "Auf Euro und Cent..." on the banknote
  pf::PictureBox HG{"HG"};              // analogue clock
  // The dial's box, below its heading "Uhrzeit" and above the date and the weekday: the
  // column down to the cover's lower edge holds all four only with a dial lower than
  // 1300 x 1300 twips. The dial is the largest circle in the box.
  static constexpr int kUhrOben = 3690, kUhrBreite = 1300, kUhrHoehe = 660;
  pf::ControlArray<pf::Line> LINIE{"LINIE", 0, 2};  // its hour, minute and second hands
  pf::Label DigZeit{"DigZeit"};                     // digital clock
  pf::Timer Zeit{"Zeit"};                           // redraws the clock every second
  pf::Label Wota{"Wota"};                           // weekday
  pf::Label Bezeichnung23{"Bezeichnung23"};         // today's date
  pf::Label Bezeichnung26{"Bezeichnung26"};         // version text
  pf::Image Anzeige1{"Anzeige1"};                   // the window's icon
  pf::PictureBox Picture1{"Picture1"};              // work picture for saved window pictures, hidden
  pf::Image Image2{"Image2"};                       // not used at run time, hidden
  // The control scaler ActiveResize1 is the form's automatic scaling (Form::SetAutoScale).

  // ---- Menu bar (the items the computation already uses are in LohnBasis) ---------------
  pf::MenuItem MnuDatei{"MnuDatei"};
  pf::ControlArray<pf::MenuItem> mnuDat{"mnuDat", 0, 16};

  pf::MenuItem Optionen{"Optionen"};
  pf::MenuItem mnuini{"mnuini"};
  pf::MenuItem mnuorte{"mnuorte"};
  pf::MenuItem hallla{"hallla"};
  pf::MenuItem mnuOptions{"mnuOptions"};
  pf::MenuItem mnuVers{"mnuVers"};
  pf::MenuItem mnuMehr{"mnuMehr"};
  pf::MenuItem mnuKirche{"mnuKirche"};
  pf::MenuItem mnuVermoegen{"mnuVermoegen"};
  pf::MenuItem mnuEintrag{"mnuEintrag"};
  pf::MenuItem mnualter{"mnualter"};
  pf::MenuItem mnusonst{"mnusonst"};
  pf::MenuItem mnusonst2{"mnusonst2"};
  pf::MenuItem mnurr{"mnurr"};
  pf::MenuItem mnumerk{"mnumerk"};

  pf::MenuItem mnuTools{"mnuTools"};
  pf::MenuItem mnuDirekt{"mnuDirekt"};
  pf::MenuItem mnuStund{"mnuStund"};
  pf::MenuItem mnupers{"mnupers"};
  pf::MenuItem mnu_einnett{"mnu_einnett"};
  pf::MenuItem mnuAnfSteu{"mnuAnfSteu"};
  pf::MenuItem mnuStrich2{"mnuStrich2"};
  pf::MenuItem mnuSteuerklasse{"mnuSteuerklasse"};
  pf::MenuItem mnuTabelle{"mnuTabelle"};
  pf::MenuItem mnuerhoh{"mnuerhoh"};
  pf::MenuItem mnustrii{"mnustrii"};
  pf::MenuItem mnuStaffel{"mnuStaffel"};
  pf::MenuItem mnuipplik{"mnuipplik"};
  pf::MenuItem nochnelucke{"nochnelucke"};
  pf::MenuItem mnuStatistik{"mnuStatistik"};
  pf::MenuItem mnuRechnerstrich{"mnuRechnerstrich"};
  pf::MenuItem mnuRechner{"mnuRechner"};

  pf::MenuItem mnuZW{"mnuZW"};
  pf::MenuItem mnuFrei{"mnuFrei"};
  pf::MenuItem mnuAbgabe{"mnuAbgabe"};
  pf::MenuItem mnuBeides{"mnuBeides"};
  pf::MenuItem mnuBR{"mnuBR"};
  pf::MenuItem mnunet{"mnunet"};
  pf::MenuItem mnuBW{"mnuBW"};
  pf::MenuItem mnulohnsteu{"mnulohnsteu"};
  pf::MenuItem mnuttt{"mnuttt"};
  pf::MenuItem mnugrafnehm{"mnugrafnehm"};
  pf::MenuItem mnugrafspei{"mnugrafspei"};
  pf::MenuItem mnuTlue{"mnuTlue"};
  pf::ControlArray<pf::MenuItem> mnuTortKop{"mnuTortKop", 0, 1};

  pf::MenuItem mnufern{"mnufern"};
  pf::MenuItem mnuDDE{"mnuDDE"};
  pf::MenuItem mnuDDEStK{"mnuDDEStK"};
  pf::MenuItem mnuDDEKind{"mnuDDEKind"};
  pf::MenuItem mnutrennz{"mnutrennz"};
  pf::MenuItem mnuDDELohn{"mnuDDELohn"};
  pf::MenuItem mnuDDESoli{"mnuDDESoli"};
  pf::MenuItem mnuDDEKi{"mnuDDEKi"};

  pf::MenuItem mnuansicht{"mnuansicht"};
  pf::MenuItem mnuStatus{"mnuStatus"};
  pf::MenuItem mnu0Toolbar{"mnu0Toolbar"};
  pf::MenuItem loeoeoe{"loeoeoe"};
  pf::MenuItem mnuOber{"mnuOber"};
  pf::MenuItem mnuuhr{"mnuuhr"};
  pf::MenuItem mnuTorte{"mnuTorte"};
  pf::MenuItem mnuBanknote{"mnuBanknote"};
  pf::MenuItem mnuTool{"mnuTool"};
  pf::MenuItem mnuvorder{"mnuvorder"};
  pf::MenuItem laeaeae{"laeaeae"};
  pf::MenuItem mnueuzeich{"mnueuzeich"};
  pf::MenuItem mnuwechsel{"mnuwechsel"};
  pf::MenuItem mnuWarnung{"mnuWarnung"};
  pf::MenuItem mnuagukk{"mnuagukk"};
  pf::MenuItem mnuluecke{"mnuluecke"};
  pf::MenuItem mnuVWLfrag{"mnuVWLfrag"};
  pf::MenuItem mnuAbfrageZU{"mnuAbfrageZU"};
  pf::MenuItem mnuFolgejahr{"mnuFolgejahr"};
  pf::MenuItem mnupause2{"mnupause2"};
  pf::MenuItem mnuLAZweg{"mnuLAZweg"};
  pf::MenuItem luckfarb{"luckfarb"};
  pf::MenuItem mnuFarbenwahl{"mnuFarbenwahl"};
  pf::ControlArray<pf::MenuItem> mnuFarben{"mnuFarben", 0, 5};

  pf::MenuItem mnuHilfe{"mnuHilfe"};
  pf::MenuItem mnuFAQ{"mnuFAQ"};
  pf::MenuItem mnuHilfe1{"mnuHilfe1"};
  pf::MenuItem mnuLiesMich{"mnuLiesMich"};
  pf::MenuItem mnuInfo{"mnuInfo"};
  pf::MenuItem mnuhandbuch{"mnuhandbuch"};
  pf::MenuItem mnupasdr{"mnupasdr"};
  pf::MenuItem mnuForum{"mnuForum"};
  pf::MenuItem mnuhomepage{"mnuhomepage"};
  pf::MenuItem mnugtz{"mnugtz"};
  pf::MenuItem mnubestellschein{"mnubestellschein"};
  pf::MenuItem mnuUpdate{"mnuUpdate"};

  // The five profiles used last, elements 1 to 5 (1 the most recent; "" a free place),
  // shown as mnuDat(12) to mnuDat(16) and kept in section Dateien of the start settings.
  std::array<std::string, 6> LetzteDateien{};
  // The employer levies U1, U2 and the accident-insurance rate as the start settings hold
  // them (texts), for every new profile.
  pf::Variant StartSatzU1, StartSatzU2, StartSatzBG;
  // The print font size as the start settings hold it, for every new profile.
  int16_t DruckSchriftStart = 11;
  // The start settings of this run, parsed once from tarvex.ini: both runs of the loader and
  // the start's other keys read them (empty until the start or the loader reads the file).
  std::optional<startsettings::StartSettings> Startdaten;
  // Reads them from IniPfad unless they are read already.
  const startsettings::StartSettings& Startdaten_lesen();
  // Whether a failed write of a start setting was shown already in this run.
  bool StarteinstellungFehlerGezeigt = false;

  // ---- Toolbar and keys -----------------------------------------------------------------
  // Click of toolbar button Index with its new value: pressed runs the action; whatever
  // the value, the button is released again at the end.
  void Button_Click(int16_t Index, bool Value);
  // Mouse over toolbar button Index: its hint in the status line.
  void Button_MouseMove(int16_t Index);
  // A double click on the toolbar hides it; one on the status line switches that off.
  void picToolbar_DblClick();
  void lblStatus_DblClick();
  // A double click on the tax-class frame does what "&Anfangssteuersatz" does.
  void Steuerklassenwahl_DblClick();
  // Presses toolbar button Index in code, which runs its action once even when the button
  // is pressed already; it ends released.
  void Knopf_druecken(int16_t Index);
  // Key preview of the window: the key combinations the window serves itself.
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift);

  // ---- Menu handlers --------------------------------------------------------------------
  void mnuDat_Click(int16_t Index);
  void mnuini_Click();
  void mnuorte_Click();
  void mnuOptions_Click();
  void mnuVers_Click();
  void mnuMehr_Click();
  void mnuKirche_Click();
  void mnuVermoegen_Click();
  void mnuEintrag_Click();
  void mnualter_Click();
  void mnusonst_Click();
  void mnusonst2_Click();
  void mnumerk_Click();

  void mnuDirekt_Click();
  void mnuVorweg_Click();
  void mnuneteur_Click();
  void mnuStund_Click();
  void mnupers_Click();
  void mnu_einnett_Click();
  void mnuAnfSteu_Click();
  void mnuSteuerklasse_Click();
  void mnuTabelle_Click();
  void mnuerhoh_Click();
  void mnuvornach_Click();
  void mnuStaffel_Click();
  void mnualterver_Click();
  void mnugenion_Click();
  void mnuukasse_Click(int16_t Index);
  void mnuLebensAZ_Click();
  void mnuLAZnetto_Click();
  void mnuUmwid_Click(int16_t Index);
  void mnuStatistik_Click();
  void mnuRechner_Click();

  void mnuFrei_Click();
  void mnuAbgabe_Click();
  void mnuBeides_Click();
  void mnuBR_Click();
  void mnunet_Click();
  void mnuBW_Click();
  void mnulohnsteu_Click();
  void mnugrafnehm_Click();
  void mnugrafspei_Click();
  void mnuTortKop_Click(int16_t Index);

  void mnuDDE_Click();
  void mnuDDEStK_Click();
  void mnuDDEKind_Click();
  void mnuDDELohn_Click();
  void mnuDDESoli_Click();
  void mnuDDEKi_Click();

  void mnuStatus_Click();
  void mnu0Toolbar_Click();
  void mnuFenstergross_Click();
  void mnuuhr_Click();
  void mnuTorte_Click();
  void mnuBanknote_Click();
  void mnuTool_Click();
  void mnuvorder_Click();
  void mnueuzeich_Click();
  void mnuwechsel_Click();
  void mnuWarnung_Click();
  void mnuagukk_Click();
  void mnuVWLfrag_Click();
  void mnuAbfrageZU_Click();
  void mnuGKVWechsel_Click();
  void mnuFolgejahr_Click();
  void mnuLAZweg_Click();
  void mnuFarben_Click(int16_t Index);

  void mnuFAQ_Click();
  void mnuHilfe1_Click();
  void mnuLiesMich_Click();
  void mnuInfo_Click();
  void mnuhandbuch_Click();
  void mnuForum_Click();
  void mnuhomepage_Click();
  void mnubestellschein_Click();
  void mnuUpdate_Click();

  // ---- Procedures the menus and the toolbar reach ---------------------------------------
  // Hides or shows the working-time-account comparisons (toolbar button 25 and three menu
  // items) by LAZVergleichAus, moving four toolbar buttons.
  void LAZausblendentun();
  // Net pension comparison and statistics (windows of later layers).
  void Hochrech_nackig();
  void Historiensicht();
  // Input of the tax-card allowance and the gross input box (mouse button 1 or 2).
  void SonstFreiBetrag_Click();
  void Direkteingabe_Brutto(int16_t Button);
  // Switches between the analogue clock and the digital one.
  void HG_Click();
  // The clock: the time in DigZeit and the three hands.
  void Zeit_Timer();
  void Zifferblatt_zeichnen();
  // The settings dialog on `tab` with `caption`, then a recomputation.
  void Einstellungen_auf(int16_t tab, const std::string& caption);
  // Writes a start-settings key into the file IniPfad names. The first failed write of a run
  // says that the change holds only until the program ends; later ones stay silent.
  void Starteinstellung_schreiben(const std::string& section, const std::string& key, const std::string& value);

  // ---- Start-up (lohn_start.cpp, voreinstellungen.cpp) ----------------------------------
  // The load event: prepares the calculation state, menus and display before the window is
  // shown. When the start must stop (an unusable number format, no or a wrong start
  // password, unreadable start settings) it unloads the window, which ends the program.
  void Form_Load();
  // Reads the start settings into the state and resets to a new profile with them; a
  // failure shows a message and unloads the window.
  void Voreinstellungen_laden();
  // The reset for a new profile: start values, the current year (1992 to 2023) and month.
  void Startwerte_setzen();
  // The command-line text after the program's name: a profile to open at start.
  std::string Kommandozeile;
  // The state of the program just started, from which every new and opened profile begins
  // (empty until the start's first computation).
  std::unique_ptr<const core::Neuanfang> Profilanfang;
  // Extra text every printed footer puts after the tax year; stays empty.
  std::string FusszeileZusatz;

  // ---- Links with other programs and the outside programs of the menus (verknuepfungen.cpp,
  //      menuebefehle.cpp) ----------------------------------------------------------------
  // The folder of the program file, where the readme, the manual and tarvexset lie.
  std::string Programmordner;
  // The served link items and the linked inputs; the program start connects them to the
  // session bus of the services, when there is one.
  Verknuepfungen verknuepfungen{*this};
  // A refused input: its message, shown in a message box, or, while a value set by another
  // program is handled (`ablehnungFuerVerknuepfung` set), kept there for the answer to
  // that program, which must not wait for a box.
  void Eingabe_ablehnen(const std::string& text, int16_t style, const std::string& title) override;
  std::string* ablehnungFuerVerknuepfung = nullptr;

  // ---- Health-insurance rate and care-insurance inputs (krankenversicherung.cpp,
  //      pflegeversicherung.cpp; PflegeKinderCmb_Click is among the routines below) -------
  void HBildlauf1_Change();
  void HBildlauf1_Scroll();
  void KVPLUSCmb_Change();
  void KVPLUSCmb_Click();
  void KVPLUSCmb_GotFocus();
  void KVPLUSCmb_Validate();
  void SatzKrankK_MouseMove();
  void PVP_Click();
  void PVP_MouseMove();
  void PflegeKinderCmb_Change();
  void PflegeKinderCmb_Validate();

  // ---- Further allowance, ID, comment and low-wage marker (freibetrag_kommentar.cpp) -------
  // SonstFreiBetrag_Click is among the procedures above.
  void SonstFreiBetrag_MouseMove();
  void ID_Change();
  void ID_MouseMove();
  void Kommentar_Change();
  void Kommentar_KeyPress(int16_t& KeyAscii);
  void Kommentar_MouseMove();
  void Gleittext_MouseDown(int16_t Button);
  void Gleittext_MouseMove();

  // ---- Result panels: clicks, right clicks and hints (ergebnisfelder.cpp) -----------------
  void Steuern_MouseDown(int16_t Button);
  void Steuern_MouseMove();
  void SoliBei_MouseDown(int16_t Button);
  void SoliBei_MouseMove();
  void KirchSteuer_MouseDown(int16_t Button);
  void KirchSteuer_MouseMove();
  void PauschAnz_MouseDown(int16_t Button);
  void PauschAnz_MouseMove();
  void KrankBei_MouseDown(int16_t Button);
  void KrankBei_MouseMove();
  void RentBei_MouseDown(int16_t Button);
  void RentBei_MouseMove();
  void PflegeBei_MouseDown(int16_t Button);
  void PflegeBei_MouseMove();
  void VermLeistu_Click();
  void VL_Click();
  void VL_MouseMove();
  void VorteilsGeld_MouseDown(int16_t Button);
  void VorteilsGeld_MouseMove();
  void SonstigZuegli_Click();
  void SonstigZuegli_MouseDown(int16_t Button);
  void NettoE_MouseDown(int16_t Button);
  void NettoE_MouseMove();
  void NettoP_Click();
  void NettoP_MouseDown(int16_t Button);
  void NettoP_MouseMove();
  void Prozent_MouseMove();
  void niftometer11_MouseMove();
  void niftometer22_MouseMove();
  void SummeFreibetraege_MouseMove();
  // The hint of the surcharge and church-tax panels by year.
  void Abgabenhinweis_zeigen();
  // Right button (2) only: the employer side brought up to date, then the contributions
  // overview; a net one-off payment shown in parentheses sets EinmalNettoModus first.
  void Abgabenuebersicht_zeigen(int16_t Button);
  // The employer's levies of the month and the one-off payment in a message.
  void Personalkosten_Details();

  // ---- Tax class, children and wage-tax table (klassen_kinder.cpp; Kindergeldwahl_zeigen
  //      and Kinderfreibetrag_anzeigen are among the routines below) ------------------------
  // Tax-class option Index (1..6): the class, the child options and the factor field by
  // class, a recomputation and the class allowances.
  void Steuerklasse_Click(int16_t Index);
  void Steuerklasse_MouseMove(int16_t Index);
  void Steuerklassenwahl_MouseMove();
  // Check box "ohne Soli" of the constant-rate mode; Value as the box reports it.
  void OhnSol_Click(int16_t Value);
  // Child option Index (0..9), Value -1 when it became selected: i / 2 allowances, 9 "mehr".
  void Kinder_Click(int16_t Index, int16_t Value);
  void Kinderfreibetraegewahl_MouseMove();
  void Kinderfreibetraege_MouseMove();
  // The number box for more than four child allowances: at most 99.5, rounded down to halves.
  void MehrKind_Change();
  void MehrKind_GotFocus();
  void MehrKind_LostFocus();
  void MehrKind_Validate();
  // Child benefit and subsistence-minimum boxes; Value as the box reports it (0 unticked).
  void Kindgeldwahl_Click(int16_t Value);
  void Kindgeldwahl_MouseMove();
  void ZTAB_Click(int16_t Value);
  // Wage-tax table options: the click, and the press before it (right button: no social
  // insurance at all; any other: the year's rates).
  void VorPausch_Click(int16_t Index);
  void VorPausch_MouseDown(int16_t Index, int16_t Button);
  void VorPausch_MouseMove(int16_t Index);

  // ---- Gross pay, euro display and the inputs around the tax-class frame (brutto_eingabe.cpp,
  //      euro_anzeige.cpp, lohn_eingaben.cpp; Anfangssteuer_umschalten is among the routines
  //      below, Direkteingabe_Brutto among the procedures above) ----------------------------
  // The gross scroll bars: a step recomputes and shows the bars' amount; a change first drops
  // a gross typed beyond the bars.
  void GeldEingabe_Change();
  void GeldEingabe_Scroll();
  void PfgEingabe_Change();
  void PfgEingabe_Scroll();
  // The gross input box: button 1 the gross in the year's currency, 2 in a DM year a euro
  // amount converted into DM; any other button applies the stored gross again.
  void Brutto_abfragen(int16_t Button);
  void BruttoEinkommen_MouseDown(int16_t Button);
  // The euro information display of the DM years (Value -1 pressed, 0 released) and the
  // three procedures that keep, convert and restore the panel captions.
  void EURO_Knopf_Click(int16_t Value);
  void DM_merken();
  void Euro_umrechnen();
  void DM_zurueck();
  // The panel captions kept while the euro display is on: the fourteen money-text panels
  // from BruttoEinkommen to NettoP, Einmal(0) to Einmal(7), VL.
  std::array<std::string, 23> DMTexte{};
  // A constant rate of the user's own, asked in an input box.
  void Anfangsfeld_Click();
  // After a profile is read: its tax class, the surcharge label, the health rate's bar and
  // the class allowances.
  void Klassenwahl_setzen();
  void Faktorverf_Change();
  void Faktorverf_GotFocus();
  void Faktorverf_KeyPress(int16_t& KeyAscii);
  void Faktorverf_LostFocus();
  void Faktorverf_Validate();
  void AlterWert_Click();
  void Anzeige1_Click();
  void ArbeitslosBei_MouseDown(int16_t Button);
  void Einmal_Click(int16_t Index);
  // Switches between the employee's payout (NettoE) and the employer's cost (NettoP).
  void Command1_Click();
  void Check1_Click();
  // The linked inputs: a gross and a tax class from another program.
  void DDE_Change();
  void DDEStK_Change();
  void DDE_Validate();
  void DDEStK_Validate();

  // ---- Small windows: FAQ, about, update order, funding-limit notes (faq_form.cpp,
  //      form2.cpp, form333.cpp, foerdergrenzen.cpp; their menu handlers are above) -------
  // The notes on the funding limits of capital-forming payments (Form9), shown modally.
  void Foerdergrenzen_zeigen();

  // ---- Window layout: enlargement, bars, always on top (fensterlayout.cpp; the menu
  //      handlers and Klassenrahmen_anordnen are above and below) -----------------------
  // The bars from the start settings (StartWerte 5 and 6), with the menu checks.
  void Leisten_anordnen();
  // The bars from the current menu checks, heights by the window's scale.
  void Leisten_umschalten();
  // Toolbar on or off; its height moves to or from the work area.
  void Symbolleiste_umschalten();
  void Erlaeuterungszeile_ein();
  void Erlaeuterungszeile_aus();

  // ---- Clipboard texts and window pictures (zwischenablage.cpp) ---------------------------
  // The allowances (an empty first line, then nine lines) and the contributions (the period,
  // 22 lines and, in a month with a one-off payment, the payment after the gross) as
  // tab-separated lines ending in CR LF, the last one without.
  std::string Freibetraege_Text() const;
  std::string Abgaben_Text() const;
  // F8: the period, the gross, the payment where there is one, and the net payout, as
  // labelled lines like the contributions text.
  std::string Brutto_Netto_Text() const;
  // The encoded picture Picture1 holds between taking and saving the window picture.
  std::vector<uint8_t> Picture1Bild;

  // ---- Status-line hints and the display switch (hinweise.cpp) ----------------------------
  void Bild1_MouseDown(int16_t Button, int16_t Shift);
  void Bild1_MouseMove();
  void Bezeichnung3_MouseMove();
  void Bezeichnung7_MouseMove();
  void Bezeichnung8_MouseMove();
  void Bezeichnung11_MouseMove();
  void Bezeichnung16_MouseMove();
  void Bezeichnung21_MouseMove();
  void BruttoEinkommen_MouseMove();
  void Command1_MouseMove();
  void Einmal_MouseMove(int16_t Index);

  // ---- Pie chart, banknote, extended display, colour schemes and clock (diagramm.cpp,
  //      farben.cpp, uhr.cpp; Chart_Zeigen and Farben_zuweisen are among the routines below,
  //      the menu handlers and HG_Click among the procedures above) -------------------------
  // What the chart control RMChartX1 draws.
  Diagramm Tortengrafik;
  // The chart's size in pixels as Chart_Zeigen last worked it out.
  int16_t TortenBreite = 308;
  int16_t TortenHoehe = 250;
  // The scheme's colour of the contribution labels above their ceiling (0x00BBGGRR).
  pf::Colour GrenzFarbe = pf::kWarning;
  void RMChartX1_DblClick();
  void RMChartX1_MouseMove();
  void HG_MouseMove();

  // ---- What the computation asks of the window (core::Fensterdienste) ---------------------
  void Chart_Zeigen() override;
  void Farben_zuweisen(int16_t index) override;
  uint32_t Warnfarbe() const override;
  void Klassenrahmen_anordnen() override;
  void Kindergeldwahl_zeigen() override;
  void PflegeKinderCmb_Click() override;
  void Anfangssteuer_umschalten() override;
  void Einstellungen_zeigen(int16_t tab) override;
  void Kinderfreibetrag_anzeigen() override;
  void Sanduhr(bool an) override;

 private:
  void SteuerelementeAufbauen();           // every control from the window's table (anordnung.cpp)
  void Gestalten();                        // the design's properties of each kind of control (anordnung.cpp)
  std::vector<pf::MenuRow> Menuezeilen();  // the menu bar's table (menues.cpp)
  // Gross check of the comparisons: false (with a message) above 30000.
  bool Bruttopruefung();

  // Health-insurance rate and care-insurance inputs (krankenversicherung.cpp,
  // pflegeversicherung.cpp): handlers connected, the extra-rate list in the user's format and
  // the status-line text over PVP.
  void KrankenversicherungVerbinden();
  void KVPLUSListeFuellen();
  std::string PVPHinweis() const;

  // Further allowance, ID, comment, low-wage marker and result panels: handlers connected.

  // Tax class, children and wage-tax table: handlers connected (klassen_kinder.cpp).
  void KlassenKinderVerbinden();

  // Gross pay, euro display and the inputs around the tax-class frame: handlers connected;
  // the controls the euro display locked with the enabled state each had before.
  void BruttoEingabenVerbinden();
  void EuroAnzeigeVerbinden();
  std::vector<std::pair<pf::Control*, bool>> euroGesperrt_;

  // Window layout, hints and window pictures: handlers connected; the hint texts of the
  // contribution labels; a picture of this window (empty when it cannot be taken).
  void FensterlayoutVerbinden();
  void HinweiseVerbinden();
  std::string Beitragsgrenzenhinweis(const pf::Label& bezeichnung) const;
  std::string Versicherungsgrenzenhinweis(const pf::Label& bezeichnung) const;
  std::vector<uint8_t> Fensterbild(pf::PictureFormat format);

  // Pie chart, banknote, extended display and clock: handlers connected, the banknote drawn.
  void AnzeigeVerbinden();
  void Banknote_zeichnen();

  // The load's steps in their order (lohn_start.cpp); what one step hands to the next is in
  // the run's `Startlauf`. A step that returns false has ended the start.
  struct Startlauf;
  bool Zahlenformat_uebernehmen();
  void Startzustand_vorbereiten(const Startlauf& lauf);
  void Menuetasten_beschriften(const Startlauf& lauf);
  void Starteinstellungen_oeffnen(Startlauf& lauf);
  void Startschalter_anwenden(const Startlauf& lauf);
  void Jahresende_melden(const Startlauf& lauf);
  void Bestellung_anbieten(const Startlauf& lauf);
  void Pflegezuschlag_setzen();
  void Nachfragen_anwenden(const Startlauf& lauf);
  bool Startpasswort_pruefen();
  void Anzeige_und_Groesse_anwenden(const Startlauf& lauf);
  void Startrechnung();

  core::Rechenkontext k_;
  // An exception that escapes an event handler is shown through the message service.
  pf::EventFailureReporter fehlerMelden_;
  const Fensterregister& fenster_;
};

}  // namespace tarvex::mainwindow
