// The menu bar of the main window: seven menus with their items, design states and click
// handlers. Items that open a settings tab press the matching toolbar button, the toolbar
// being the window's command dispatcher; items whose window belongs to a later layer go
// through the window registry; toggles that are lasting settings write their start-settings key at
// once.
#include <array>
#include <string>

#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::mainwindow {

namespace {

// A check state as the start settings keep it: -1 checked, 0 not.
std::string Wahrheitswert(bool an) { return an ? "-1" : "0"; }
int16_t Wahrheitszahl(bool an) { return an ? int16_t{-1} : int16_t{0}; }

// The Linux desktop calculators, in the order they are tried.
constexpr std::array<const char*, 5> kTaschenrechner{"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                                     "xcalc"};

}  // namespace

void Lohn::MenuesAufbauen() {
  // ---- "&Datei": profile commands, printing, export, end, and the recent files
  struct Eintrag {
    const char* caption;
    const char* shortcut;
  };
  constexpr std::array<Eintrag, 17> kDatei{{{"&Neu", "Ctrl+N"},
                                            {"Ö&ffnen", "Ctrl+O"},
                                            {"&Speichern", "Ctrl+S"},
                                            {"Speichern &unter", "Ctrl+U"},
                                            {"-", ""},
                                            {"&Drucken", "Ctrl+P"},
                                            {"Drucker &wählen", ""},
                                            {"-", ""},
                                            {"E&xport", "Ctrl+X"},
                                            {"-", ""},
                                            {"", ""},  // the start-up writes "&Beenden" and its key
                                            {"-", ""},
                                            {"", ""},
                                            {"", ""},
                                            {"", ""},
                                            {"", ""},
                                            {"", ""}}};
  for (int i = 0; i <= 16; ++i) {
    pf::MenuItem& m = mnuDat(i);
    m.caption = kDatei[static_cast<size_t>(i)].caption;
    m.shortcut = kDatei[static_cast<size_t>(i)].shortcut;
    m.visible = i <= 10;  // the recent files and their separator show once a file is remembered
    MnuDatei.items.push_back(&m);
    const auto index = static_cast<int16_t>(i);
    if (!m.separator()) m.onClick = [this, index] { mnuDat_Click(index); };
  }

  // ---- "&Einstellungen"
  Optionen.Add(mnuini, mnuorte, hallla, mnuOptions, mnuVers, mnuMehr, mnuKirche, mnuVermoegen, mnuEintrag,
               mnualter, mnusonst, mnusonst2, mnurr, mnumerk);
  mnuini.onClick = [this] { mnuini_Click(); };
  mnuorte.onClick = [this] { mnuorte_Click(); };
  mnuOptions.onClick = [this] { mnuOptions_Click(); };
  mnuVers.onClick = [this] { mnuVers_Click(); };
  mnuMehr.onClick = [this] { mnuMehr_Click(); };
  mnuKirche.onClick = [this] { mnuKirche_Click(); };
  mnuVermoegen.onClick = [this] { mnuVermoegen_Click(); };
  mnuEintrag.onClick = [this] { mnuEintrag_Click(); };
  mnualter.onClick = [this] { mnualter_Click(); };
  mnusonst.onClick = [this] { mnusonst_Click(); };
  mnusonst2.onClick = [this] { mnusonst2_Click(); };
  mnumerk.onClick = [this] { mnumerk_Click(); };

  // ---- "&Berechnungen"
  mnuUmwidmung.Add(mnuUmwid[0], mnuUmwid[1], mnuUmwid[2], mnuUmwid[3]);
  mnuTools.Add(mnuDirekt, mnuVorweg, mnuneteur, mnuStund, mnupers, mnu_einnett, mnuAnfSteu, mnuStrich2,
               mnuSteuerklasse, mnuTabelle, mnuerhoh, mnustrii, mnuvornach, mnuStaffel, mnualterver, mnugenion,
               mnuukasse[0], mnuukasse[1], mnuLebensAZ, mnuLAZnetto, mnuipplik, mnuUmwidmung, nochnelucke,
               mnuStatistik, mnuRechnerstrich, mnuRechner);
  mnuDirekt.onClick = [this] { mnuDirekt_Click(); };
  mnuVorweg.onClick = [this] { mnuVorweg_Click(); };
  mnuneteur.onClick = [this] { mnuneteur_Click(); };
  mnuStund.onClick = [this] { mnuStund_Click(); };
  mnupers.onClick = [this] { mnupers_Click(); };
  mnu_einnett.onClick = [this] { mnu_einnett_Click(); };
  mnuAnfSteu.onClick = [this] { mnuAnfSteu_Click(); };
  mnuSteuerklasse.onClick = [this] { mnuSteuerklasse_Click(); };
  mnuTabelle.onClick = [this] { mnuTabelle_Click(); };
  mnuerhoh.onClick = [this] { mnuerhoh_Click(); };
  mnuvornach.onClick = [this] { mnuvornach_Click(); };
  mnuStaffel.onClick = [this] { mnuStaffel_Click(); };
  mnualterver.onClick = [this] { mnualterver_Click(); };
  mnugenion.onClick = [this] { mnugenion_Click(); };
  for (int16_t i = 0; i <= 1; ++i) mnuukasse[static_cast<size_t>(i)].onClick = [this, i] { mnuukasse_Click(i); };
  mnuLebensAZ.onClick = [this] { mnuLebensAZ_Click(); };
  mnuLAZnetto.onClick = [this] { mnuLAZnetto_Click(); };
  for (int16_t i = 0; i <= 3; ++i) mnuUmwid[static_cast<size_t>(i)].onClick = [this, i] { mnuUmwid_Click(i); };
  mnuStatistik.onClick = [this] { mnuStatistik_Click(); };
  mnuRechner.onClick = [this] { mnuRechner_Click(); };

  // ---- "&Kopieren"
  mnuTortKop(0).caption = "Tortengrafik kopieren (Bitmap)";
  mnuTortKop(1).caption = "Tortengrafik kopieren (Metafile)";
  mnuZW.Add(mnuFrei, mnuAbgabe, mnuBeides, mnuBR, mnunet, mnuBW, mnulohnsteu, mnuttt, mnugrafnehm, mnugrafspei,
            mnuTlue, mnuTortKop(0), mnuTortKop(1));
  mnuFrei.onClick = [this] { mnuFrei_Click(); };
  mnuAbgabe.onClick = [this] { mnuAbgabe_Click(); };
  mnuBeides.onClick = [this] { mnuBeides_Click(); };
  mnuBR.onClick = [this] { mnuBR_Click(); };
  mnunet.onClick = [this] { mnunet_Click(); };
  mnuBW.onClick = [this] { mnuBW_Click(); };
  mnulohnsteu.onClick = [this] { mnulohnsteu_Click(); };
  mnugrafnehm.onClick = [this] { mnugrafnehm_Click(); };
  mnugrafspei.onClick = [this] { mnugrafspei_Click(); };
  for (int16_t i = 0; i <= 1; ++i) {
    mnuTortKop(i).enabled = false;  // only while the pie chart is shown
    mnuTortKop(i).onClick = [this, i] { mnuTortKop_Click(i); };
  }

  // ---- "&Fernsteuerung": pasted links; the copied links stay hidden
  mnufern.Add(mnuDDE, mnuDDEStK, mnuDDEKind, mnutrennz, mnuDDELohn, mnuDDESoli, mnuDDEKi);
  for (pf::MenuItem* m : {&mnutrennz, &mnuDDELohn, &mnuDDESoli, &mnuDDEKi}) m->visible = false;
  mnuDDE.onClick = [this] { mnuDDE_Click(); };
  mnuDDEStK.onClick = [this] { mnuDDEStK_Click(); };
  mnuDDEKind.onClick = [this] { mnuDDEKind_Click(); };
  mnuDDELohn.onClick = [this] { mnuDDELohn_Click(); };
  mnuDDESoli.onClick = [this] { mnuDDESoli_Click(); };
  mnuDDEKi.onClick = [this] { mnuDDEKi_Click(); };

  // ---- "&Ansicht": bars, window size, display mode, warnings and questions, colours
  mnuOber.Add(mnuuhr, mnuTorte, mnuBanknote);
  constexpr std::array<const char*, 6> kFarben{"St&andard", "&Frühling", "&Sommer", "&Herbst", "&Winter",
                                               "&eigene (siehe Starteinst.)"};
  for (int16_t i = 0; i <= 5; ++i) {
    mnuFarben(i).caption = kFarben[static_cast<size_t>(i)];
    mnuFarben(i).onClick = [this, i] { mnuFarben_Click(i); };
    mnuFarbenwahl.items.push_back(&mnuFarben(i));
  }
  mnuansicht.Add(mnuStatus, mnu0Toolbar, mnuFenstergross, loeoeoe, mnuOber, mnuTool, mnuvorder, laeaeae,
                 mnueuzeich, mnuwechsel, mnuWarnung, mnuagukk, mnuluecke, mnuVWLfrag, mnuAbfrageZU, mnuGKVWechsel,
                 mnuFolgejahr, mnupause2, mnuLAZweg, luckfarb, mnuFarbenwahl);
  for (pf::MenuItem* m : {&mnuStatus, &mnu0Toolbar, &mnuuhr, &mnuBanknote, &mnuVWLfrag, &mnuAbfrageZU}) {
    m->checked = true;  // the design states, until the start-up applies the start settings
  }
  for (pf::MenuItem* m : {&mnuTool, &mnueuzeich, &mnuFolgejahr, &mnuLAZweg}) m->visible = false;
  mnuStatus.onClick = [this] { mnuStatus_Click(); };
  mnu0Toolbar.onClick = [this] { mnu0Toolbar_Click(); };
  mnuFenstergross.onClick = [this] { mnuFenstergross_Click(); };
  mnuuhr.onClick = [this] { mnuuhr_Click(); };
  mnuTorte.onClick = [this] { mnuTorte_Click(); };
  mnuBanknote.onClick = [this] { mnuBanknote_Click(); };
  mnuTool.onClick = [this] { mnuTool_Click(); };
  mnuvorder.onClick = [this] { mnuvorder_Click(); };
  mnueuzeich.onClick = [this] { mnueuzeich_Click(); };
  mnuwechsel.onClick = [this] { mnuwechsel_Click(); };
  mnuWarnung.onClick = [this] { mnuWarnung_Click(); };
  mnuagukk.onClick = [this] { mnuagukk_Click(); };
  mnuVWLfrag.onClick = [this] { mnuVWLfrag_Click(); };
  mnuAbfrageZU.onClick = [this] { mnuAbfrageZU_Click(); };
  mnuGKVWechsel.onClick = [this] { mnuGKVWechsel_Click(); };
  mnuFolgejahr.onClick = [this] { mnuFolgejahr_Click(); };
  mnuLAZweg.onClick = [this] { mnuLAZweg_Click(); };

  // ---- "&Hilfe"
  mnuHilfe.Add(mnuFAQ, mnuHilfe1, mnuLiesMich, mnuInfo, mnuhandbuch, mnupasdr, mnuForum, mnuhomepage, mnugtz,
               mnubestellschein, mnuUpdate);
  for (pf::MenuItem* m : {&mnuHilfe1, &mnubestellschein, &mnuUpdate}) m->visible = false;
  mnuFAQ.onClick = [this] { mnuFAQ_Click(); };
  mnuHilfe1.onClick = [this] { mnuHilfe1_Click(); };
  mnuLiesMich.onClick = [this] { mnuLiesMich_Click(); };
  mnuInfo.onClick = [this] { mnuInfo_Click(); };
  mnuhandbuch.onClick = [this] { mnuhandbuch_Click(); };
  mnuForum.onClick = [this] { mnuForum_Click(); };
  mnuhomepage.onClick = [this] { mnuhomepage_Click(); };
  mnubestellschein.onClick = [this] { mnubestellschein_Click(); };
  mnuUpdate.onClick = [this] { mnuUpdate_Click(); };

  for (pf::MenuItem* menu : {&MnuDatei, &Optionen, &mnuTools, &mnuZW, &mnufern, &mnuansicht, &mnuHilfe}) {
    RegisterMenu(*menu);
  }

  // The double click of the tax-class frame does what "&Anfangssteuersatz" does.
  Steuerklassenwahl.onDblClick = [this] { mnuAnfSteu_Click(); };
}

// ---- "&Datei" -----------------------------------------------------------------------------

void Lohn::mnuDat_Click(int16_t Index) {
  switch (Index) {
    case 0:
      // A new profile: selecting its year button must not warn.
      ProfilLaedt = 1;
      Startwerte_setzen();
      ProfilLaedt = 0;
      core::Neuberechnung(k_);
      rs.Geaendert = 0;
      break;
    case 10: dienste.forms.Unload(*this); break;  // ends the program
    default: Aufrufen(Aufruf::mnuDat_Click, Index); break;
  }
}

// ---- "&Einstellungen" ---------------------------------------------------------------------

void Lohn::mnuorte_Click() { Aufrufen(Aufruf::Form8); }

void Lohn::mnuOptions_Click() {
  // Caption and tab as the dialog's own load sets them.
  Aufrufen(Aufruf::Op_zeigen, -1);
  core::Neuberechnung(k_);
}

void Lohn::mnuVers_Click() { Knopf_druecken(core::kKnopfSozialversicherung); }
void Lohn::mnuMehr_Click() { Knopf_druecken(core::kKnopfEinmalzahlungen); }
void Lohn::mnuKirche_Click() { Knopf_druecken(core::kKnopfKirchensteuer); }
void Lohn::mnuVermoegen_Click() { Knopf_druecken(core::kKnopfVermoegen); }
void Lohn::mnuEintrag_Click() { SonstFreiBetrag_Click(); }
void Lohn::mnualter_Click() { Knopf_druecken(core::kKnopfAltersentlastung); }
void Lohn::mnusonst_Click() { Knopf_druecken(core::kKnopfGeldwerterVorteil); }
void Lohn::mnusonst2_Click() { Knopf_druecken(core::kKnopfBAV); }

void Lohn::mnumerk_Click() {
  mnuDat(11).SetVisible(false);
  for (int i = 1; i <= 5; ++i) {
    LetzteDateien[static_cast<size_t>(i)].clear();
    mnuDat(11 + i).SetVisible(false);
    Starteinstellung_schreiben("Dateien", std::string(1, static_cast<char>('0' + i)), "");
  }
}

// ---- "&Berechnungen" ----------------------------------------------------------------------

void Lohn::mnuDirekt_Click() { Direkteingabe_Brutto(pf::kLeftButton); }
void Lohn::mnuVorweg_Click() { core::mnuVorweg_Click(k_); }
void Lohn::mnuneteur_Click() { core::mnuneteur_Click(k_); }
void Lohn::mnuStund_Click() { Aufrufen(Aufruf::Form4); }
void Lohn::mnupers_Click() { core::mnupers_Click(k_); }
void Lohn::mnu_einnett_Click() { core::mnu_einnett_Click(k_); }

void Lohn::mnuAnfSteu_Click() {
  rs.AnfSteuAktiv = rs.AnfSteuAktiv != 0 ? int16_t{0} : int16_t{-1};
  Anfangssteuer_umschalten();
}

void Lohn::mnuSteuerklasse_Click() { Aufrufen(Aufruf::paar); }
void Lohn::mnuTabelle_Click() { Knopf_druecken(core::kKnopfLohnsteuertabellen); }
void Lohn::mnuerhoh_Click() { Aufrufen(Aufruf::mnuerhoh_Click); }
void Lohn::mnuvornach_Click() { Aufrufen(Aufruf::mnuvornach_Click); }
void Lohn::mnuStaffel_Click() { Aufrufen(Aufruf::mnuStaffel_Click); }
void Lohn::mnualterver_Click() { Aufrufen(Aufruf::mnualterver_Click); }

void Lohn::mnugenion_Click() {
  // Unlike toolbar button 23 the menu item does not refuse a gross above 30000.
  rs.VergleichModus = 0;
  Hochrech_nackig();
}

void Lohn::mnuukasse_Click(int16_t Index) { Aufrufen(Aufruf::mnuukasse_Click, Index); }
void Lohn::mnuLebensAZ_Click() { Aufrufen(Aufruf::mnuLebensAZ_Click); }
void Lohn::mnuLAZnetto_Click() { Aufrufen(Aufruf::mnuLAZnetto_Click); }
void Lohn::mnuUmwid_Click(int16_t Index) { Aufrufen(Aufruf::mnuUmwid_Click, Index); }
void Lohn::mnuStatistik_Click() { Historiensicht(); }
void Lohn::Hochrech_nackig() { Aufrufen(Aufruf::Hochrech_nackig); }
void Lohn::Historiensicht() { Aufrufen(Aufruf::Historiensicht); }

void Lohn::mnuRechner_Click() {
  // The first installed desktop calculator; a failure to start is ignored.
  for (const char* rechner : kTaschenrechner) {
    if (dienste.shell.ProgramInstalled(rechner)) {
      dienste.shell.StartProgram(rechner, {});
      return;
    }
  }
}

// ---- "&Kopieren": the texts and window pictures are in zwischenablage.cpp, the chart's
// copies in diagramm.cpp ------------------------------------------------------------------

// ---- "&Ansicht": bars, enlargement and always on top are in fensterlayout.cpp -------------

// The display modes (mnuuhr, mnuTorte, mnuBanknote) are in diagramm.cpp.

void Lohn::mnuTool_Click() {}

void Lohn::mnuwechsel_Click() {
  mnuwechsel.SetChecked(!mnuwechsel.checked);
  WechselAnpassen = Wahrheitszahl(mnuwechsel.checked);
  Starteinstellung_schreiben("Warnungen", "Wechsel", Wahrheitswert(mnuwechsel.checked));
}

void Lohn::mnuWarnung_Click() {
  const int16_t antwort = dienste.messages.MsgBox(
      "Sie können bestimmte störende Warnhinweise des Programms\n"
      "(z. B. beim Programmstart) jetzt für immer abschalten.\n"
      "Sie lassen sich hier aber später wieder einschalten!\n"
      "\n"
      "Dadurch werden Sie aber auch nicht mehr auf mögliche\n"
      "Fehler hingewiesen!\n"
      "\n"
      "Sollen die Warnhinweise angezeigt werden?",
      pf::msg::kYesNo + pf::msg::kInformation, "Wichtiger Hinweis");
  mnuWarnung.SetChecked(antwort != pf::msg::kYes);
  const int16_t neu = Wahrheitszahl(mnuWarnung.checked);
  if (neu == rs.WarnungenAus) return;  // nothing written when the state stays
  rs.WarnungenAus = neu;
  Starteinstellung_schreiben("Warnungen", "Warnen", Wahrheitswert(mnuWarnung.checked));
}

void Lohn::mnuagukk_Click() {
  mnuagukk.SetChecked(!mnuagukk.checked);
  rs.AGEffektAus = mnuagukk.checked ? 1 : 0;
  Starteinstellung_schreiben("Warnungen", "AG", mnuagukk.checked ? "1" : "0");
}

void Lohn::mnuVWLfrag_Click() {
  mnuVWLfrag.SetChecked(!mnuVWLfrag.checked);
  rs.VorNachVWLweg = Wahrheitszahl(mnuVWLfrag.checked);
  Starteinstellung_schreiben("VorNach", "VWLweg", Wahrheitswert(mnuVWLfrag.checked));
}

void Lohn::mnuAbfrageZU_Click() {
  mnuAbfrageZU.SetChecked(!mnuAbfrageZU.checked);
  rs.VorNachZuschuss = Wahrheitszahl(mnuAbfrageZU.checked);
  Starteinstellung_schreiben("VorNach", "Zuschuss", Wahrheitswert(mnuAbfrageZU.checked));
}

void Lohn::mnuGKVWechsel_Click() {
  mnuGKVWechsel.SetChecked(!mnuGKVWechsel.checked);
  rs.VorNachGKV = Wahrheitszahl(mnuGKVWechsel.checked);
  Starteinstellung_schreiben("VorNach", "GKV", Wahrheitswert(mnuGKVWechsel.checked));
}

void Lohn::mnuFolgejahr_Click() {
  mnuFolgejahr.SetChecked(!mnuFolgejahr.checked);
  rs.VorNachFolgejahr = Wahrheitszahl(mnuFolgejahr.checked);
  Starteinstellung_schreiben("VorNach", "Folgejahr", Wahrheitswert(mnuFolgejahr.checked));
}

void Lohn::mnuLAZweg_Click() {
  mnuLAZweg.SetChecked(!mnuLAZweg.checked);
  rs.LAZVergleichAus = mnuLAZweg.checked ? 1 : 0;
  Starteinstellung_schreiben("Warnungen", "LAZ", mnuLAZweg.checked ? "1" : "0");
  LAZausblendentun();
}

void Lohn::mnuFarben_Click(int16_t Index) {
  rs.FarbAuswahl = Index;
  Farben_zuweisen(Index);
  core::Neuberechnung(k_);
  mnuFarben.ForEach([Index](pf::MenuItem& m) { m.SetChecked(m.index() == Index); });
  Starteinstellung_schreiben("Farben", "Auswahl", std::to_string(Index));
}

// ---- "&Hilfe" -----------------------------------------------------------------------------

void Lohn::mnuHilfe1_Click() {}

// ---- Procedures of later parts of the window, reached from the menus and toolbar ----------

}  // namespace tarvex::mainwindow
