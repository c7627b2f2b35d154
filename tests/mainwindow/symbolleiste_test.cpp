#include <gtest/gtest.h>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Dateirecorder;
using testing::Hauptfenster;
using testing::Protokoll;
namespace keys = platform::keys;

// The button index is not the argument passed on: button 17 calls mnuDat_Click with 5, and buttons
// 13, 20 and 19 open the Op_zeigen pages 4, 5 and 6 in that order. Whoever renumbers buttons or
// pages has to keep both sides of this mapping in step.
TEST(Symbolleiste, JederKnopfErreichtSeineAktionUndSpringtZurueck) {
  struct Fall {
    int16_t knopf;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {0, "Aufrufen(mnuDat_Click, 0)"},
      {1, "Aufrufen(mnuDat_Click, 1)"},
      {2, "Aufrufen(mnuDat_Click, 2)"},  // the window's caption does not end in [Neue Datei]
      {3, "Op_zeigen(0, Sozialversicherungen)"},
      {4, "Op_zeigen(1, Einmalzahlungen 2023)"},
      {5, "Op_zeigen(2, Kirchensteuer)"},
      {6, "Op_zeigen(3, Vermögenswirksame Leistungen)"},
      {7, "Aufrufen(paar, 0)"},
      {8, "Aufrufen(Form4, 0)"},
      {9, "ShowModal(Form2)"},
      {10, "Aufrufen(mnuDat_Click, 10)"},
      {11, "InputBox(Brutto für Wunschnetto)"},
      {12, "Start(kcalc)"},  // the first installed of the desktop calculators
      {13, "Op_zeigen(4, Altersentlastung und Versorgungsbezüge)"},
      {14, "InputBox(Monats-Frei/Hinzurechnungsbetrag)"},
      {15, "Aufrufen(mnuStaffel_Click, 0)"},
      {16, "Aufrufen(Historiensicht, 0)"},
      {17, "Aufrufen(mnuDat_Click, 5)"},
      {18, "Aufrufen(mnuvornach_Click, 0)"},
      {19, "Op_zeigen(6, BAV, Weitere Be- und Abzüge, Kindergeld)"},
      {20, "Op_zeigen(5, geldwerter Vorteil usw.)"},
      {21, "Aufrufen(TabSchau, 0)"},
      {22, "Aufrufen(mnualterver_Click, 0)"},
      {23, "Aufrufen(Hochrech_nackig, 0)"},
      {24, "Aufrufen(mnuerhoh_Click, 0)"},
      {25, "Aufrufen(mnuLebensAZ_Click, 0)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    Hauptfenster h;
    // Queued for each row, though only the rows for 11 and 14 expect an InputBox. It has to be in
    // place before the press, because the box is answered during it.
    h.dienste.inputs.answers.push_back({"", true});  // the net search's box is cancelled
    const Protokoll p(h);
    h.lohn.Button(f.knopf).SetValue(true);  // pressed, by the user or in code
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    // The button has to pop out again by itself; one left pressed would still hold the value true
    // at the next press.
    EXPECT_FALSE(h.lohn.Button(f.knopf).value());
  }
}

TEST(Symbolleiste, NeuesProfilGehtZumDateimenue) {
  // Button 0 is the file menu's New, which the storage layer serves.
  Hauptfenster h;
  // Shared ownership lets the test keep reading the calls after handing the recorder to the
  // window.
  const auto dateien = std::make_shared<Dateirecorder>();
  h.fenster.DateidienstAnmelden(dateien);
  h.lohn.Button(0).SetValue(true);
  // With a file service registered the call arrives there as mnuDat_Click(0); without one, as in
  // the test above, the same button is recorded as Aufrufen(mnuDat_Click, 0).
  EXPECT_EQ(dateien->calls, std::vector<std::string>{"mnuDat_Click(0)"});
  EXPECT_EQ(h.lohn.ProfilLaedt, 0);
  EXPECT_FALSE(h.lohn.Button(0).value());
}

// The gross limit is inclusive: 30000 passes and 30000.01 is refused. Buttons 22 and 23 set the
// mode to 0, button 25 sets it to 2, and button 24 neither checks the gross nor touches the mode.
TEST(Symbolleiste, VergleicheSetzenIhrenModusUndPruefenDasBrutto) {
  struct Fall {
    const char* name;
    int16_t knopf;
    double brutto;
    const char* erwartet;
    int16_t modus;  // VergleichModus afterwards; 7 = left as it was
  };
  const Fall faelle[] = {
      {"30000 passes", 22, 30000, "Aufrufen(mnualterver_Click, 0)", 0},
      {"one cent more is refused", 22, 30000.01, "MsgBox(Abbruch)", 7},
      {"net comparison, 30000", 23, 30000, "Aufrufen(Hochrech_nackig, 0)", 0},
      {"net comparison refused", 23, 30000.01, "MsgBox(Abbruch)", 7},
      {"working-time account, 30000", 25, 30000, "Aufrufen(mnuLebensAZ_Click, 0)", 2},
      {"working-time account refused", 25, 30000.01, "MsgBox(Abbruch)", 7},
      {"salary raises have no gross check", 24, 30000.01, "Aufrufen(mnuerhoh_Click, 0)", 7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.rs.BruttoEingabe = f.brutto;
    // No button in the table sets 7, so finding 7 afterwards shows that a refused comparison left
    // the mode alone.
    h.rs.VergleichModus = 7;
    const Protokoll p(h);
    h.lohn.Knopf_druecken(f.knopf);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    EXPECT_EQ(h.rs.VergleichModus, f.modus);
    EXPECT_FALSE(h.lohn.Button(f.knopf).value());
  }
  // The record in the loop holds only MsgBox(Abbruch), so the wording and style are checked once
  // here on the stored message.
  Hauptfenster h;
  h.rs.BruttoEingabe = 30000.01;
  h.lohn.Knopf_druecken(22);
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt,
            "Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!");
  EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
}

// The caption decides at the moment of the press: ending in [Neue Datei] it leads to index 3, with
// a file path in the brackets to index 2. Both presses use the same window to show that nothing is
// remembered from the first.
TEST(Symbolleiste, SpeichernFragtBeiNeuerDateiNachDemNamen) {
  Hauptfenster h;
  h.lohn.SetCaption("Kelso  Zalvo 2023 [Neue Datei]");
  h.lohn.Knopf_druecken(2);
  h.lohn.SetCaption("Kelso  Zalvo 2023 [C:/Profile/muster.ein]");
  h.lohn.Knopf_druecken(2);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Aufrufen(mnuDat_Click, 3)", "Aufrufen(mnuDat_Click, 2)"}));
}

TEST(Symbolleiste, EinmalzahlungenNennenDasJahrVierstellig) {
  // The year is counted from 1900, so 99 has to appear as 1999 and not as 99.
  Hauptfenster h(99);
  h.lohn.Knopf_druecken(4);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Op_zeigen(1, Einmalzahlungen 1999)"}));
}

TEST(Symbolleiste, Steuerklassenwahl2015ZeigtDenHinweisNurMitWarnungen) {
  struct Fall {
    const char* name;
    // Years count from 1900, so 115 is 2015. In warnungenAus, 0 leaves the warnings on and -1
    // turns them off.
    int16_t jahr, warnungenAus;
    bool hinweis;
  };
  const Fall faelle[] = {
      {"2015 with warnings", 115, 0, true},
      {"2015, warnings off", 115, -1, false},
      {"2014", 114, 0, false},
      {"2016", 116, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahr);
    h.rs.WarnungenAus = f.warnungenAus;
    h.lohn.Knopf_druecken(7);
    // Checks the absence of the message as well as its presence, and guards the access to shown[0]
    // below. A failure here ends the whole test, so later rows do not run.
    ASSERT_EQ(h.dienste.messages.shown.size(), f.hinweis ? 1u : 0u);
    if (f.hinweis) {
      const auto& m = h.dienste.messages.shown[0];
      EXPECT_EQ(m.title, "Vergleich mit rückwirkendem Steuertarif!");
      EXPECT_EQ(m.style, platform::msg::kInformation);
      EXPECT_EQ(m.prompt,
                "Die Berechnungen erfolgen mit dem Mitte 2015 rückwirkend festgesetzen Steuertarif mit Anhebung des "
                "Grundfreibetrages. Darum weichen die Werte von den Einzelberechnungen im Hauptfenster des "
                "Programmes ab!");
    }
    // The couples' window opens in every case.
    EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Aufrufen(paar, 0)"}));
  }
}

TEST(Symbolleiste, EinstellungenRechnenNachDemSchliessenNeu) {
  // These are the seven buttons that open an Op_zeigen page in the first test. The hook changes
  // only the setting, never the label, so the label can read 40,00 only if the window recomputes
  // after the dialog has returned.
  for (const int16_t knopf : {3, 4, 5, 6, 13, 19, 20}) {
    SCOPED_TRACE(knopf);
    Hauptfenster h;
    // The dialog changes the capital-forming payments before it closes.
    h.neben.beiOp = [&h] { h.rs.VWLBetrag = 40; };
    h.lohn.Knopf_druecken(knopf);
    EXPECT_EQ(h.lohn.VermLeistu.caption(), "40,00  €");
  }
}

TEST(Symbolleiste, EinGedrueckterKnopfLaeuftNochEinmal) {
  Hauptfenster h;
  // While button 8's window is open, something presses button 8 again.
  int offen = 0;
  // Replaces the button's own handler and therefore has to pass the click on to Button_Click
  // itself. The counter rises before the nested press, which stops the recursion: the outer press
  // makes it 1 and presses again, the inner one makes it 2 and goes straight on. Calls with false
  // do not count.
  h.lohn.Button(8).onClick = [&](bool wert) {
    if (wert && ++offen == 1) h.lohn.Knopf_druecken(8);
    h.lohn.Button_Click(8, wert);
  };
  h.lohn.Knopf_druecken(8);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Aufrufen(Form4, 0)", "Aufrufen(Form4, 0)"}));
  EXPECT_FALSE(h.lohn.Button(8).value());
}

TEST(Symbolleiste, LoslassenTutNichts) {
  Hauptfenster h;
  const Protokoll p(h);
  // Calls the handler directly with false. One record spans the 26 calls, so a failure shows what
  // ran but not which index caused it.
  for (int16_t i = 0; i <= 25; ++i) h.lohn.Button_Click(i, false);
  EXPECT_EQ(p.Gelesen(), "");
}

TEST(Symbolleiste, HinweiseInDerStatuszeile) {
  struct Fall {
    int16_t knopf;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {0, "Erstellen eines neuen Einkommens-Profils"},
      {1, "Öffnen eines vorhandenen Einkommens-Profils"},
      {2, "Speichern eines Einkommens-Profils"},
      {3, "Einstellungen der Sozialversicherungen"},
      {4, "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)"},
      {5, "Einstellung der Kirchensteuer"},
      {6, "Einstellung der vermögenswirksamen Leistungen"},
      {7, "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?"},
      {8, "Eingabe über Stundenlohnrechner"},
      {9, "Nutzungsbedingungen, Programm-Dateien"},
      {10, "Beenden des Programms!"},
      {11,
       "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen (z. B. bei "
       "Nettolohnvereinbarung)"},
      {12, "Ruft den Taschenrechner des Systems auf"},
      {13, "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag"},
      {14, "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages"},
      {15, "Staffelberechnung Altersvorsorge: Darstellung der Ergebnisse für 3 Werte"},
      {16, "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2007"},
      {17, "Alle Eingabedaten werden als Report gedruckt"},
      {18, "Vorher/Nachher-Berechnung zur Altersvorsorge"},
      {19, "BAV, Weitere Be- und Abzüge, Kindergeld"},
      {20, "geldwerter Vorteil, Kammerbeitrag, AG, Personalkosten usw."},
      {21, "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)"},
      {22, "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe"},
      {23, "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe"},
      {24, "Vergleich der Abgaben bei Lohnerhöhungen"},
      {25, "Vergleich mit Lebensarbeitszeitkonto (LAZ)"},
  };
  // One window serves the whole table. That is sound because no two hints are alike, so a text
  // left over from the previous row cannot pass for the next.
  Hauptfenster h;
  for (const Fall& f : faelle) {
    h.lohn.Button(f.knopf).MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.hinweis) << f.knopf;
  }
  // Any other index leaves the status line as it is.
  h.lohn.Button_MouseMove(26);
  // Expects the hint of the table's last row, so a row added after button 25 changes this text
  // too.
  EXPECT_EQ(h.lohn.lblStatus.caption(), "Vergleich mit Lebensarbeitszeitkonto (LAZ)");
}

TEST(Symbolleiste, Tastenkombinationen) {
  struct Fall {
    const char* name;
    // A key code, not a character: letters are upper case even without Shift, and the 3 of the
    // main row differs from the 3 of the number pad, 99.
    int16_t taste;
    // Modifier bits joined with |. Extra modifiers do not always block a shortcut: Ctrl+Shift+Q
    // acts like Ctrl+Q, and Ctrl+Alt+Shift+U like Ctrl+Shift+U.
    int16_t umschalt;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Ctrl+Alt+Shift+F2 shows the LAZ item", 113, keys::kCtrl | keys::kAlt | keys::kShift, "mnuLAZweg sichtbar"},
      {"Ctrl+Shift+F2 alone does not", 113, keys::kCtrl | keys::kShift, ""},
      {"Ctrl+Q", 'Q', keys::kCtrl, "ShowModal(FAQForm)"},
      {"Ctrl+Shift+Q", 'Q', keys::kCtrl | keys::kShift, "ShowModal(FAQForm)"},
      {"Q alone", 'Q', 0, ""},
      {"Ctrl+3", '3', keys::kCtrl, "Aufrufen(mnuStaffel_Click, 0)"},
      {"Ctrl+Shift+3", '3', keys::kCtrl | keys::kShift, "Aufrufen(mnuStaffel_Click, 0)"},
      {"Ctrl and the 3 of the number pad", 99, keys::kCtrl, ""},
      {"Ctrl+H", 'H', keys::kCtrl, "mnuuhr aus"},
      {"Ctrl+Shift+U", 'U', keys::kCtrl | keys::kShift, "Aufrufen(mnuUmwid_Click, 0)"},
      {"Ctrl+Alt+Shift+U", 'U', keys::kCtrl | keys::kAlt | keys::kShift, "Aufrufen(mnuUmwid_Click, 0)"},
      {"Ctrl+U alone", 'U', keys::kCtrl, ""},
      {"Ctrl+Shift+K", 'K', keys::kCtrl | keys::kShift, "Aufrufen(mnuUmwid_Click, 1)"},
      {"Ctrl+Shift+F", 'F', keys::kCtrl | keys::kShift, "Aufrufen(mnuUmwid_Click, 2)"},
      {"Ctrl+Shift+D", 'D', keys::kCtrl | keys::kShift, "Aufrufen(mnuUmwid_Click, 3)"},
      {"Shift+D", 'D', keys::kShift, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    const Protokoll p(h);
    // A writable copy, so that the check after the call can tell whether KeyDown altered the code.
    int16_t taste = f.taste;
    h.lohn.KeyDown(taste, f.umschalt);
    EXPECT_EQ(p.Gelesen(), f.erwartet);
    EXPECT_EQ(taste, f.taste);  // the key goes on to the focused control
  }
}

TEST(Symbolleiste, DasFensterSiehtJedeTasteZuerst) {
  Hauptfenster h;
  // The test above calls KeyDown directly and would pass without this flag, but in the running
  // window the focused control would then get the keys instead of the form.
  EXPECT_TRUE(h.lohn.keyPreview);
}

TEST(Symbolleiste, LAZEinstellungVerschiebtVierKnoepfe) {
  struct Fall {
    int16_t laz;
    bool aus;
  };
  // Both 9 and 1 hide the comparison; 0 and 2 show it, so the setting must not be read as plain
  // zero or non-zero.
  const Fall faelle[] = {{9, true}, {1, true}, {0, false}, {2, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.laz);
    Hauptfenster h;
    h.rs.LAZVergleichAus = f.laz;
    h.lohn.LAZausblendentun();
    // Indexed by aus: the first row holds the positions with button 25 shown, the second those
    // with it hidden. The shifts differ, 165 for buttons 15 and 18 but 160 for 23 and 22, so one
    // common offset would not do.
    const int links[2][4] = {{5490, 5850, 6210, 6570}, {5655, 6015, 6370, 6730}};
    // The same order as the columns of links, from left to right; 23 stands before 22.
    const int16_t knoepfe[] = {15, 18, 23, 22};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.lohn.Button(knoepfe[i]).left, links[f.aus][i]) << knoepfe[i];
    EXPECT_EQ(h.lohn.Button(25).visible, !f.aus);
    EXPECT_EQ(h.lohn.mnuukasse[1].visible, !f.aus);
    EXPECT_EQ(h.lohn.mnuLebensAZ.visible, !f.aus);
    EXPECT_EQ(h.lohn.mnuLAZnetto.visible, !f.aus);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
