// The menu bar of the main window as one table: seven menus with their items, captions,
// shortcuts, design states and click handlers; then the handlers. Items that open a
// settings tab press the matching toolbar button, the toolbar being the window's command
// dispatcher; items whose window belongs to a later layer go through the window registry;
// toggles that are lasting settings write their start-settings key at once.
#include <array>
#include <string>
#include <vector>

#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/symbolknoepfe.hpp"
#include "core/tarif/betragstext.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::mainwindow {

namespace {

// A check state as the start settings keep it: -1 checked, 0 not.
std::string Wahrheitswert(bool an) { return an ? "-1" : "0"; }
int16_t Wahrheitszahl(bool an) { return an ? int16_t{-1} : int16_t{0}; }

// The Linux desktop calculators, in the order they are tried.
constexpr std::array<const char*, 5> kTaschenrechner{"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"};

}  // namespace

std::vector<pf::MenuRow> Lohn::Menuezeilen() {
  using pf::kMenuChecked;
  using pf::kMenuDisabled;
  using pf::kMenuHidden;
  const auto klick = [](auto handler) { return pf::OnMenuClick(handler); };
  // The captions of the comparison entries the computation shows and hides are given with
  // their members (LohnBasis); nullptr keeps them.
  // clang-format off
  return {
      // ---- "&Datei": profile commands, printing, export, end, and the recent files, shown
      // with their separator once a file is remembered
      {&MnuDatei,          nullptr,        "&Datei"},
      {&mnuDat(0),         &MnuDatei,      "&Neu", "Ctrl+N", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(1),         &MnuDatei,      "Ö&ffnen", "Ctrl+O", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(2),         &MnuDatei,      "&Speichern", "Ctrl+S", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(3),         &MnuDatei,      "Speichern &unter", "Ctrl+U", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(4),         &MnuDatei,      "-"},
      {&mnuDat(5),         &MnuDatei,      "&Drucken", "Ctrl+P", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(6),         &MnuDatei,      "Drucker &wählen", "", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(7),         &MnuDatei,      "-"},
      {&mnuDat(8),         &MnuDatei,      "E&xport", "Ctrl+X", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(9),         &MnuDatei,      "-"},
      // the start-up writes "&Beenden" and its key
      {&mnuDat(10),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click)},
      {&mnuDat(11),        &MnuDatei,      "-", "", {}, kMenuHidden},
      {&mnuDat(12),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click), kMenuHidden},
      {&mnuDat(13),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click), kMenuHidden},
      {&mnuDat(14),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click), kMenuHidden},
      {&mnuDat(15),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click), kMenuHidden},
      {&mnuDat(16),        &MnuDatei,      "", "", klick(&Lohn::mnuDat_Click), kMenuHidden},

      // ---- "&Einstellungen"
      {&Optionen,          nullptr,        "&Einstellungen"},
      {&mnuini,            &Optionen,      "&Starteinstellungen", "Ctrl+F1", klick(&Lohn::mnuini_Click)},
      {&mnuorte,           &Optionen,      "Speicher&orte festlegen", "Ctrl+F4", klick(&Lohn::mnuorte_Click)},
      {&hallla,            &Optionen,      "-"},
      {&mnuOptions,        &Optionen,      "&Abgaben und Vermögen", "Ctrl+A", klick(&Lohn::mnuOptions_Click)},
      {&mnuVers,           &Optionen,      "Sozial&versicherungen", "Ctrl+V", klick(&Lohn::mnuVers_Click)},
      {&mnuMehr,           &Optionen,      "&Einmalzahlungen", "Ctrl+M", klick(&Lohn::mnuMehr_Click)},
      {&mnuKirche,         &Optionen,      "&Kirchensteuer", "Ctrl+K", klick(&Lohn::mnuKirche_Click)},
      {&mnuVermoegen,      &Optionen,      "Vermögens&bildung", "Ctrl+B", klick(&Lohn::mnuVermoegen_Click)},
      {&mnuEintrag,        &Optionen,      "eingetragener &Freibetrag", "Ctrl+F", klick(&Lohn::mnuEintrag_Click)},
      {&mnualter,          &Optionen,      "Alters&entlastung, Versorgung", "Ctrl+G", klick(&Lohn::mnualter_Click)},
      {&mnusonst,          &Optionen,      "geld&werter Vorteil, AG usw.", "Ctrl+L", klick(&Lohn::mnusonst_Click)},
      {&mnusonst2,         &Optionen,      "BAV, Steuerfre&ies, Kindergeld", "Ctrl+I", klick(&Lohn::mnusonst2_Click)},
      {&mnurr,             &Optionen,      "-"},
      {&mnumerk,           &Optionen,      "gemerkte &Dateien vergessen", "Ctrl+Y", klick(&Lohn::mnumerk_Click)},

      // ---- "&Berechnungen"
      {&mnuTools,          nullptr,        "&Berechnungen"},
      {&mnuDirekt,         &mnuTools,      "&Direkteingabe Brutto", "Ctrl+D", klick(&Lohn::mnuDirekt_Click)},
      {&mnuVorweg,         &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuVorweg_Click)},
      {&mnuneteur,         &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuneteur_Click)},
      {&mnuStund,          &mnuTools,      "Stunden&lohnrechner", "Ctrl+C", klick(&Lohn::mnuStund_Click)},
      {&mnupers,           &mnuTools,      "&Personalkosten", "Ctrl+J", klick(&Lohn::mnupers_Click)},
      {&mnu_einnett,       &mnuTools,      "Netto&einmalzahlung", "Ctrl+F5", klick(&Lohn::mnu_einnett_Click)},
      {&mnuAnfSteu,        &mnuTools,      "&Anfangssteuersatz", "Ctrl+F12", klick(&Lohn::mnuAnfSteu_Click)},
      {&mnuStrich2,        &mnuTools,      "-"},
      {&mnuSteuerklasse,   &mnuTools,      "Steuerklassen&wahl", "Ctrl+W", klick(&Lohn::mnuSteuerklasse_Click)},
      {&mnuTabelle,        &mnuTools,      "Lohnsteuer&tabellen", "Ctrl+T", klick(&Lohn::mnuTabelle_Click)},
      {&mnuerhoh,          &mnuTools,      "L&ohnerhöhungen", "Shift+F8", klick(&Lohn::mnuerhoh_Click)},
      {&mnustrii,          &mnuTools,      "-"},
      {&mnuvornach,        &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuvornach_Click)},
      {&mnuStaffel,        &mnuTools,      "&Staffelberechnung Altersvorsorge", "", klick(&Lohn::mnuStaffel_Click)},
      {&mnualterver,       &mnuTools,      nullptr, nullptr, klick(&Lohn::mnualterver_Click)},
      {&mnugenion,         &mnuTools,      nullptr, nullptr, klick(&Lohn::mnugenion_Click)},
      {&mnuukasse[0],      &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuukasse_Click)},
      {&mnuukasse[1],      &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuukasse_Click)},
      {&mnuLebensAZ,       &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuLebensAZ_Click)},
      {&mnuLAZnetto,       &mnuTools,      nullptr, nullptr, klick(&Lohn::mnuLAZnetto_Click)},
      {&mnuipplik,         &mnuTools,      "-"},
      {&mnuUmwidmung,      &mnuTools},
      {&mnuUmwid[0],       &mnuUmwidmung,  nullptr, nullptr, klick(&Lohn::mnuUmwid_Click)},
      {&mnuUmwid[1],       &mnuUmwidmung,  nullptr, nullptr, klick(&Lohn::mnuUmwid_Click)},
      {&mnuUmwid[2],       &mnuUmwidmung,  nullptr, nullptr, klick(&Lohn::mnuUmwid_Click)},
      {&mnuUmwid[3],       &mnuUmwidmung,  nullptr, nullptr, klick(&Lohn::mnuUmwid_Click)},
      {&nochnelucke,       &mnuTools,      "-"},
      {&mnuStatistik,      &mnuTools,      "Statistik 1992-&2007", "Ctrl+Shift+F7", klick(&Lohn::mnuStatistik_Click)},
      {&mnuRechnerstrich,  &mnuTools,      "-"},
      {&mnuRechner,        &mnuTools,      "Taschen&rechner", "Ctrl+R", klick(&Lohn::mnuRechner_Click)},

      // ---- "&Kopieren"; the chart's copies only while the pie chart is shown
      {&mnuZW,             nullptr,        "&Kopieren"},
      {&mnuFrei,           &mnuZW,         "&Freibeträge übernehmen", "F5", klick(&Lohn::mnuFrei_Click)},
      {&mnuAbgabe,         &mnuZW,         "&Abgaben übernehmen", "F6", klick(&Lohn::mnuAbgabe_Click)},
      {&mnuBeides,         &mnuZW,         "&Beides übernehmen", "F7", klick(&Lohn::mnuBeides_Click)},
      {&mnuBR,             &mnuZW,         "B&rutto und Netto", "F8", klick(&Lohn::mnuBR_Click)},
      {&mnunet,            &mnuZW,         "&Netto", "F9", klick(&Lohn::mnunet_Click)},
      {&mnuBW,             &mnuZW,         "Brutto&wert", "Shift+F9", klick(&Lohn::mnuBW_Click)},
      {&mnulohnsteu,       &mnuZW,         "&Lohnsteuer", "Ctrl+F9", klick(&Lohn::mnulohnsteu_Click)},
      {&mnuttt,            &mnuZW,         "-"},
      {&mnugrafnehm,       &mnuZW,         "Fensterbild kopieren", "Ctrl+Shift+F3", klick(&Lohn::mnugrafnehm_Click)},
      {&mnugrafspei,       &mnuZW,         "Fensterbild &speichern", "Ctrl+Shift+F4", klick(&Lohn::mnugrafspei_Click)},
      {&mnuTlue,           &mnuZW,         "-"},
      {&mnuTortKop(0),     &mnuZW,         "Tortengrafik kopieren (Bitmap)", "",
                                           klick(&Lohn::mnuTortKop_Click), kMenuDisabled},
      {&mnuTortKop(1),     &mnuZW,         "Tortengrafik kopieren (Metafile)", "",
                                           klick(&Lohn::mnuTortKop_Click), kMenuDisabled},

      // ---- "&Fernsteuerung": pasted links; the copied links stay hidden
      {&mnufern,           nullptr,        "&Fernsteuerung"},
      {&mnuDDE,            &mnufern,       "Einfügen: &Brutto", "Shift+F1", klick(&Lohn::mnuDDE_Click)},
      {&mnuDDEStK,         &mnufern,       "Einfügen: &St.-Klasse", "Shift+F2", klick(&Lohn::mnuDDEStK_Click)},
      {&mnuDDEKind,        &mnufern,       "Einfügen: &Kinder", "Shift+F3", klick(&Lohn::mnuDDEKind_Click)},
      {&mnutrennz,         &mnufern,       "-", "", {}, kMenuHidden},
      {&mnuDDELohn,        &mnufern,       "Kopieren: &Lohnsteuer", "Shift+F4",
                                           klick(&Lohn::mnuDDELohn_Click), kMenuHidden},
      {&mnuDDESoli,        &mnufern,       "Kopieren: S&oli", "Shift+F5", klick(&Lohn::mnuDDESoli_Click), kMenuHidden},
      {&mnuDDEKi,          &mnufern,       "Kopieren: K&irchen-St.", "Shift+F6",
                                           klick(&Lohn::mnuDDEKi_Click), kMenuHidden},

      // ---- "&Ansicht": bars, window size, display mode, warnings and questions, colours;
      // the checks are the design states, until the start-up applies the start settings
      {&mnuansicht,        nullptr,        "&Ansicht"},
      {&mnuStatus,         &mnuansicht,    "&Erläuterungszeile zeigen", "Ctrl+Z",
                                           klick(&Lohn::mnuStatus_Click), kMenuChecked},
      {&mnu0Toolbar,       &mnuansicht,    "S&ymbolleiste zeigen", "F2", klick(&Lohn::mnu0Toolbar_Click), kMenuChecked},
      {&mnuFenstergross,   &mnuansicht,    nullptr, nullptr, klick(&Lohn::mnuFenstergross_Click)},
      {&loeoeoe,           &mnuansicht,    "-"},
      {&mnuOber,           &mnuansicht,    "Programmoberfläche"},
      {&mnuuhr,            &mnuOber,       "&erweitert", "", klick(&Lohn::mnuuhr_Click), kMenuChecked},
      {&mnuTorte,          &mnuOber,       "&Tortengrafik", "", klick(&Lohn::mnuTorte_Click)},
      {&mnuBanknote,       &mnuOber,       "Bank&note", "", klick(&Lohn::mnuBanknote_Click), kMenuChecked},
      {&mnuTool,           &mnuansicht,    "&ToolTips", "F4", klick(&Lohn::mnuTool_Click), kMenuHidden},
      {&mnuvorder,         &mnuansicht,    "immer im &Vordergrund", "F3", klick(&Lohn::mnuvorder_Click)},
      {&laeaeae,           &mnuansicht,    "-"},
      {&mnueuzeich,        &mnuansicht,    "E&UR statt Euro-Symbol", "Ctrl+Shift+F5",
                                           klick(&Lohn::mnueuzeich_Click), kMenuHidden},
      {&mnuwechsel,        &mnuansicht,    "Anpassen bei &DM/EUR-Wechsel", "Ctrl+Shift+F6",
                                           klick(&Lohn::mnuwechsel_Click)},
      {&mnuWarnung,        &mnuansicht,    "ohne &Warnungen", "Ctrl+F7", klick(&Lohn::mnuWarnung_Click)},
      {&mnuagukk,          &mnuansicht,    "&AG-Effekt bei BAV nicht zeigen", "Shift+F7", klick(&Lohn::mnuagukk_Click)},
      {&mnuluecke,         &mnuansicht,    "-"},
      {&mnuVWLfrag,        &mnuansicht,    "Abfrage VWL-Auflösung Vorher/Nachher", "",
                                           klick(&Lohn::mnuVWLfrag_Click), kMenuChecked},
      {&mnuAbfrageZU,      &mnuansicht,    "Abfrage AG-Zuschuß Vorher/Nachher", "Ctrl+F8",
                                           klick(&Lohn::mnuAbfrageZU_Click), kMenuChecked},
      {&mnuGKVWechsel,     &mnuansicht,    nullptr, nullptr, klick(&Lohn::mnuGKVWechsel_Click)},
      {&mnuFolgejahr,      &mnuansicht,    "Abfrage für Folgejahr Vorher/Nachher", "Shift+F11",
                                           klick(&Lohn::mnuFolgejahr_Click), kMenuHidden},
      {&mnupause2,         &mnuansicht,    "-"},
      {&mnuLAZweg,         &mnuansicht,    "LAZ-Vergleich ausblenden", "Ctrl+Shift+F8",
                                           klick(&Lohn::mnuLAZweg_Click), kMenuHidden},
      {&luckfarb,          &mnuansicht,    "-"},
      {&mnuFarbenwahl,     &mnuansicht,    "&Farben"},
      {&mnuFarben(0),      &mnuFarbenwahl, "St&andard", "", klick(&Lohn::mnuFarben_Click)},
      {&mnuFarben(1),      &mnuFarbenwahl, "&Frühling", "", klick(&Lohn::mnuFarben_Click)},
      {&mnuFarben(2),      &mnuFarbenwahl, "&Sommer", "", klick(&Lohn::mnuFarben_Click)},
      {&mnuFarben(3),      &mnuFarbenwahl, "&Herbst", "", klick(&Lohn::mnuFarben_Click)},
      {&mnuFarben(4),      &mnuFarbenwahl, "&Winter", "", klick(&Lohn::mnuFarben_Click)},
      {&mnuFarben(5),      &mnuFarbenwahl, "&eigene (siehe Starteinst.)", "", klick(&Lohn::mnuFarben_Click)},

      // ---- "&Hilfe"
      {&mnuHilfe,          nullptr,        "&Hilfe"},
      {&mnuFAQ,            &mnuHilfe,      "FA&Q - Häufige Fragen", "", klick(&Lohn::mnuFAQ_Click)},
      {&mnuHilfe1,         &mnuHilfe,      "&Hilfe", "F1", klick(&Lohn::mnuHilfe1_Click), kMenuHidden},
      {&mnuLiesMich,       &mnuHilfe,      "&LIESMICH.TXT", "F11", klick(&Lohn::mnuLiesMich_Click)},
      {&mnuInfo,           &mnuHilfe,      "&Info", "F12", klick(&Lohn::mnuInfo_Click)},
      {&mnuhandbuch,       &mnuHilfe,      "Hand&buch (PDF-Datei)", "", klick(&Lohn::mnuhandbuch_Click)},
      {&mnupasdr,          &mnuHilfe,      "-"},
      {&mnuForum,          &mnuHilfe,      "Internet-&Forum", "", klick(&Lohn::mnuForum_Click)},
      {&mnuhomepage,       &mnuHilfe,      "Internet-Home&page", "Shift+F12", klick(&Lohn::mnuhomepage_Click)},
      {&mnugtz,            &mnuHilfe,      "-"},
      {&mnubestellschein,  &mnuHilfe,      "Update-Bestellung drucken für", "",
                                           klick(&Lohn::mnubestellschein_Click), kMenuHidden},
      {&mnuUpdate,         &mnuHilfe,      "Update online bestellen für", "",
                                           klick(&Lohn::mnuUpdate_Click), kMenuHidden},
  };
  // clang-format on
}

void Lohn::Steuerklassenwahl_DblClick() { mnuAnfSteu_Click(); }

// ---- "&Datei" -----------------------------------------------------------------------------

void Lohn::mnuDat_Click(int16_t Index) {
  // Printing and the printer choice belong to the report layer; the rest to the storage layer.
  if (Index != 5 && Index != 6) {
    if (Dateidienst* dateien = Dateien()) {
      dateien->mnuDat_Click(*this, Index);
      return;
    }
  }
  Aufrufen(Aufruf::mnuDat_Click, Index);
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
