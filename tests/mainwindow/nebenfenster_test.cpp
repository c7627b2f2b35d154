#include <gtest/gtest.h>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using Aufruf = Nebenfenster::Aufruf;

TEST(Grundnebenfenster, JedesFehlendeFensterMeldetSichMitSeinemNamen) {
  struct Fall {
    Aufruf aufruf;
    int16_t index;
    const char* titel;
  };
  const Fall faelle[] = {
      {Aufruf::mnuDat_Click, 1, "Öffnen"},
      {Aufruf::mnuDat_Click, 2, "Speichern"},
      {Aufruf::mnuDat_Click, 3, "Speichern unter"},
      {Aufruf::mnuDat_Click, 5, "Drucken"},
      {Aufruf::mnuDat_Click, 6, "Drucker wählen"},
      {Aufruf::mnuDat_Click, 8, "Export"},
      {Aufruf::mnuDat_Click, 14, "Gemerkte Datei öffnen"},
      {Aufruf::paar, 0, "Steuerklassenwahl"},
      {Aufruf::Form4, 0, "Stundenlohnrechner"},
      {Aufruf::Form2, 0, "Info"},
      {Aufruf::FAQForm, 0, "FAQ - Häufige Fragen"},
      {Aufruf::TabSchau, 0, "Lohnsteuertabellen"},
      {Aufruf::Form8, 0, "Speicherorte festlegen"},
      {Aufruf::Form333, 0, "Update-Bestellung"},
      {Aufruf::mnuStaffel_Click, 0, "Staffelberechnung Altersvorsorge"},
      {Aufruf::mnuvornach_Click, 0, "Vorher/Nachher Altersvorsorge"},
      {Aufruf::mnualterver_Click, 0, "Vergleich Altersvorsorge (brutto)"},
      {Aufruf::Hochrech_nackig, 0, "Vergleich Altersvorsorge (netto)"},
      {Aufruf::mnuerhoh_Click, 0, "Lohnerhöhungen"},
      {Aufruf::mnuLebensAZ_Click, 0, "Vergleich LAZ-Konto (brutto)"},
      {Aufruf::mnuLAZnetto_Click, 0, "Vergleich LAZ-Konto (gesamt)"},
      {Aufruf::mnuukasse_Click, 0, "Hochrechnung AN-fin. U-Kasse"},
      {Aufruf::mnuukasse_Click, 1, "Hochrechnung LAZ-Konto"},
      {Aufruf::mnuUmwid_Click, 0, "VWL in U-Kasse"},
      {Aufruf::mnuUmwid_Click, 3, "VWL in DV §3 Nr. 63"},
      {Aufruf::Historiensicht, 0, "Statistik 1992-2007"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Aufrufname(f.aufruf));
    platform::ScriptedMessages meldungen;
    Grundnebenfenster neben(meldungen);
    neben.Aufrufen(f.aufruf, f.index);
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].prompt, "Diese Funktion ist in dieser Ausgabe noch nicht enthalten.");
    EXPECT_EQ(meldungen.shown[0].title, f.titel);
    EXPECT_EQ(meldungen.shown[0].style, platform::msg::kInformation);
  }
}

TEST(Grundnebenfenster, DasHauptfensterBenutztSieBisEinAnderesGesetztIst) {
  platform::TestServices dienste;
  core::Rechenstand rs;
  Lohn lohn(rs, dienste.services);
  core::Grundprofil(rs, lohn, 123, 1, 14.6f);
  lohn.Knopf_druecken(21);
  lohn.Knopf_druecken(3);
  ASSERT_EQ(dienste.messages.shown.size(), 2u);
  EXPECT_EQ(dienste.messages.shown[0].title, "Lohnsteuertabellen");
  EXPECT_EQ(dienste.messages.shown[1].prompt, "Das Einstellungsfenster ist in dieser Ausgabe noch nicht enthalten.");
  EXPECT_EQ(dienste.messages.shown[1].title, "Hinweis!");
  EXPECT_FALSE(lohn.Button(21).value());
  EXPECT_FALSE(lohn.Button(3).value());
}

TEST(Grundnebenfenster, DieBerechnungOeffnetDieEinstellungenUeberDasHauptfenster) {
  // The computation asks the window for the settings dialog on a tab (the year choice does);
  // it reaches the same door as the toolbar, without a caption of its own.
  testing::Hauptfenster h;
  h.lohn.Einstellungen_zeigen(1);
  EXPECT_EQ(h.neben.calls, (std::vector<std::string>{"Op_zeigen(1, )"}));
}

}  // namespace
}  // namespace tarvex::mainwindow
