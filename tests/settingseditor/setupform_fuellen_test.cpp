// The settings editor's start: every stored value reaches its control as the main program
// reads it, values that cannot be used show their key's default, the caption follows the
// edition and a stored extra rate above 3 % is refused while the window opens. Opening and
// saving without a change leaves the file byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/settingseditor/setupform_fixture.hpp"

namespace tarvex::settingseditor {
namespace {

using testing::Editor;

// A file of one section and its lines, CR LF as written on Windows systems.
std::string Ini(const std::string& abschnitt, const std::string& zeilen) {
  std::string text = "[" + abschnitt + "]\r\n";
  size_t von = 0;
  while (von < zeilen.size()) {
    const size_t bis = zeilen.find('|', von);
    text += zeilen.substr(von, bis == std::string::npos ? std::string::npos : bis - von) + "\r\n";
    if (bis == std::string::npos) break;
    von = bis + 1;
  }
  return text;
}

TEST(SetupformFuellen, WerteErreichenIhreSteuerelemente) {
  struct Fall {
    const char* name;
    std::string datei;  // empty: no file
    std::function<void(setupForm&)> pruefen;
  };
  const Fall faelle[] = {
      // The box shows the whole child allowance, twice the stored half.
      {"HKFB verdoppelt", Ini("folgender Zeitraum", "HKFB=3714"),
       [](setupForm& f) { EXPECT_EQ(f.Text2(9).text(), "7428"); }},
      {"HKFB halber Euro", Ini("folgender Zeitraum", "HKFB=3714,5"),
       [](setupForm& f) { EXPECT_EQ(f.Text2(9).text(), "7429"); }},
      // Missing, or no number: the editor's default 7008, shown as 14016.
      {"HKFB fehlt", "", [](setupForm& f) { EXPECT_EQ(f.Text2(9).text(), "14016"); }},
      {"HKFB keine Zahl", Ini("folgender Zeitraum", "HKFB=abc"),
       [](setupForm& f) { EXPECT_EQ(f.Text2(9).text(), "14016"); }},
      {"Zeitraum Punkt", Ini("folgender Zeitraum", "RVB=18.6|KVA=4987,5"),
       [](setupForm& f) {
         EXPECT_EQ(f.Text2(4).text(), "18,6");
         EXPECT_EQ(f.Text2(0).text(), "4987,5");
       }},
      // An empty value is the key's default, as in the main program: church tax due.
      {"Kirchensteuer leer", Ini("Starteinstellungen", "Kirchensteuerpflicht="),
       [](setupForm& f) {
         EXPECT_EQ(f.Text3(2).text(), "1");
         EXPECT_EQ(f.StartKirchenwert.value(), 1);
       }},
      {"Kirchensteuer", Ini("Starteinstellungen", "Kirchensteuerpflicht=1"),
       [](setupForm& f) { EXPECT_EQ(f.StartKirchenwert.value(), 1); }},
      {"Steuerklasse", Ini("Starteinstellungen", "Steuerklasse=4|Kinderfreibeträge=1,5"),
       [](setupForm& f) {
         EXPECT_EQ(f.Text3(1).text(), "4");
         EXPECT_EQ(f.Text3(0).text(), "1,5");
       }},
      {"neue Laender", Ini("Starteinstellungen", "Neuland=1|Land=3"),
       [](setupForm& f) {
         EXPECT_TRUE(f.LandStart(1).value());
         EXPECT_EQ(f.Kombi1.text(), "Sachsen");
       }},
      {"alte Laender", Ini("Starteinstellungen", "Neuland=0|Land=10"),
       [](setupForm& f) { EXPECT_EQ(f.Kombi1.text(), "Schleswig-Holstein"); }},
      // Neuland other than 0 or 1 shows the western states; a Land outside the list keeps
      // the first entry.
      {"Neuland 2", Ini("Starteinstellungen", "Neuland=2|Land=1"),
       [](setupForm& f) {
         EXPECT_TRUE(f.LandStart(0).value());
         EXPECT_EQ(f.Kombi1.text(), "Bayern");
       }},
      {"Land 40", Ini("Starteinstellungen", "Neuland=1|Land=40"),
       [](setupForm& f) {
         EXPECT_TRUE(f.LandStart(1).value());
         EXPECT_EQ(f.Kombi1.listIndex(), 0);
         EXPECT_EQ(f.Kombi1.text(), "Berlin");
       }},
      {"Land 6 im Osten", Ini("Starteinstellungen", "Neuland=1|Land=6"),
       [](setupForm& f) { EXPECT_EQ(f.Kombi1.text(), "Berlin"); }},
      // Display switches as the main program tests them: the toolbar and the tooltips are off
      // only for 0, the explanation line is on only for 1.
      {"Schalter", Ini("Starteinstellungen", "Symbolleiste=0|Erläuterungszeile=-1|Tooltips=-1"),
       [](setupForm& f) {
         EXPECT_EQ(f.Symbol.value(), 0);
         EXPECT_EQ(f.Laeuter.value(), 0);
         EXPECT_EQ(f.ToolT.value(), 1);
       }},
      {"Schalter an", Ini("Starteinstellungen", "Symbolleiste=-1|Erläuterungszeile=1,0"),
       [](setupForm& f) {
         EXPECT_EQ(f.Symbol.value(), 1);
         EXPECT_EQ(f.Laeuter.value(), 1);
       }},
      // Without a file the main program's defaults: tooltips on, a chamber rate of 0,15 %
      // and an accident-insurance ceiling of 144000 euro.
      {"Vorgaben des Hauptprogramms", "",
       [](setupForm& f) {
         EXPECT_EQ(f.ToolT.value(), 1);
         EXPECT_EQ(f.KammBei.text(), "0,15");
         EXPECT_EQ(f.Text4(3).text(), "144000");
         EXPECT_EQ(f.Text3(1).text(), "3");
         EXPECT_EQ(f.StartKirchenwert.value(), 1);
         // Land 6 in the western list: 0 Baden-Württemberg, 1 Bayern, 2 Berlin, 3 Bremen,
         // 4 Hamburg, 5 Hessen, 6 Niedersachsen.
         EXPECT_EQ(f.Kombi1.text(), "Niedersachsen");
         EXPECT_TRUE(f.Rund(2).value());
         EXPECT_TRUE(f.SGO(3).value());
         EXPECT_EQ(f.ObWert.text(), "5");
         EXPECT_EQ(f.LiWert.text(), "20");
         EXPECT_EQ(f.Uhrz.value(), 1);
         EXPECT_EQ(f.Insocheck.value(), 0);
       }},
      {"Rundung", Ini("Starteinstellungen", "SV-Automatik=2"),
       [](setupForm& f) {
         EXPECT_TRUE(f.Rund(1).value());
         EXPECT_EQ(f.Rundungsvorschrift, 2);
       }},
      // SV-Automatik 0 selects no option; the save then writes 0 unless the user picks one.
      // (4, outside the rule, is the main program's default 3 and shows so.)
      {"Rundung 0", Ini("Starteinstellungen", "SV-Automatik=0"),
       [](setupForm& f) {
         for (int i = 0; i <= 2; ++i) EXPECT_FALSE(f.Rund(i).value());
         EXPECT_EQ(f.Rundungsvorschrift, 0);
       }},
      {"Sonder", Ini("Starteinstellungen", "Sonder=1|Knappschaft=-1"),
       [](setupForm& f) {
         EXPECT_EQ(f.Sondertab.value(), 1);
         EXPECT_EQ(f.SonderWahl, 1);
         EXPECT_EQ(f.MarkKnapp.value(), 1);
         EXPECT_EQ(f.KnappschaftWahl, -1);
       }},
      {"Sonder keine Zahl", Ini("Starteinstellungen", "Sonder=x|Knappschaft=0"),
       [](setupForm& f) {
         EXPECT_EQ(f.Sondertab.value(), 0);
         EXPECT_EQ(f.SonderWahl, 0);
         EXPECT_EQ(f.MarkKnapp.value(), 0);
       }},
      // Freibetr: every value but "0" is on, as the main program reads it.
      {"Freibetr 1", Ini("Starteinstellungen", "Freibetr=1"), [](setupForm& f) { EXPECT_EQ(f.Uhrz.value(), 1); }},
      {"Freibetr 0", Ini("Starteinstellungen", "Freibetr=0"), [](setupForm& f) { EXPECT_EQ(f.Uhrz.value(), 0); }},
      {"Insolvenzumlage", Ini("Starteinstellungen", "Insolvenzumlage=0"),
       [](setupForm& f) {
         EXPECT_EQ(f.Insocheck.value(), 1);
         EXPECT_EQ(f.werte.InsoUmlageAus, 0);
       }},
      // Neither 0 nor 1: the box shows the levy not charged, and an untouched save keeps the
      // stored value (checked below for every case).
      {"Insolvenzumlage 2", Ini("Starteinstellungen", "Insolvenzumlage=2"),
       [](setupForm& f) { EXPECT_EQ(f.Insocheck.value(), 0); }},
      {"Insolvenzumlage -1", Ini("Starteinstellungen", "Insolvenzumlage=-1"),
       [](setupForm& f) { EXPECT_EQ(f.Insocheck.value(), 0); }},
      // The footer prints only for "1".
      {"Fusszeile fehlt", "", [](setupForm& f) { EXPECT_EQ(f.Fusszeigen.value(), 0); }},
      {"Fusszeile 1", Ini("Randeinstellung", "Fusszeile=1|Fontsize=9|oben=12|links=25|Anfangstext=Muster GmbH"),
       [](setupForm& f) {
         EXPECT_EQ(f.Fusszeigen.value(), 1);
         EXPECT_TRUE(f.SGO(1).value());
         EXPECT_EQ(f.ObWert.text(), "12");
         EXPECT_EQ(f.LiWert.text(), "25");
         EXPECT_EQ(f.Text7.text(), "Muster GmbH");
       }},
      {"Fusszeile True", Ini("Randeinstellung", "Fusszeile=True"),
       [](setupForm& f) { EXPECT_EQ(f.Fusszeigen.value(), 0); }},
      // Ticked and unticked again before the save: no change, the stored text stays.
      {"Fusszeile hin und zurueck", Ini("Randeinstellung", "Fusszeile=True"),
       [](setupForm& f) {
         f.Fusszeigen.Click();
         EXPECT_EQ(f.werte.FusszeileSchalter, "1");
         f.Fusszeigen.Click();
         EXPECT_EQ(f.werte.FusszeileSchalter, "True");
       }},
      // A size outside 8 to 12 is the main program's default 11 and shows so; untouched, the
      // file keeps its 14.
      {"Schriftgroesse 14", Ini("Randeinstellung", "Fontsize=14"),
       [](setupForm& f) {
         EXPECT_TRUE(f.SGO(3).value());
         EXPECT_EQ(f.werte.Schriftgroesse, 11);
       }},
      {"Kammer", Ini("Kammerbeitrag", "Prozent=0.15|ab=450|maximal=12,5"),
       [](setupForm& f) {
         EXPECT_EQ(f.KammBei.text(), "0,15");
         EXPECT_EQ(f.Kammab.text(), "450");
         EXPECT_EQ(f.Kammmax.text(), "12,50");
       }},
      {"Arbeitgeber", Ini("Arbeitgeber", "U1=1,6|U2=0,44|BGG=1|BG-Grenze=84000"),
       [](setupForm& f) {
         EXPECT_EQ(f.Text4(0).text(), "1,60");
         EXPECT_EQ(f.Text4(1).text(), "0,44");
         EXPECT_EQ(f.Text4(2).text(), "1,00");
         EXPECT_EQ(f.Text4(3).text(), "84000");
       }},
      // Hourly rates with two decimals; a point is the other decimal sign.
      {"Stundenlohn", Ini("Stundenlohn", "0=12.5|1=14|6=9,99"),
       [](setupForm& f) {
         EXPECT_EQ(f.StuLo(0).text(), "12,50");
         EXPECT_EQ(f.StuLo(1).text(), "14,00");
         EXPECT_EQ(f.StuLo(2).text(), "0,00");
         EXPECT_EQ(f.StuLo(6).text(), "9,99");
       }},
      {"Kassen", Ini("Krankenkassenbeiträge", "Kasse1=AOK Plus|Beitrag1=1.5|Kasse8=TK|Beitrag8=1,2"),
       [](setupForm& f) {
         EXPECT_EQ(f.Kasse(0).text(), "AOK Plus");
         EXPECT_EQ(f.Kassensatz(0).text(), "1,5");
         EXPECT_EQ(f.Kasse(7).text(), "TK");
         EXPECT_EQ(f.Kassensatz(7).text(), "1,2");
         EXPECT_EQ(f.Kasse(3).text(), "");
       }},
      {"Haftung", Ini("Randeinstellung", "Zeile1=Ohne Gewähr|Zeile4=Seite 1"),
       [](setupForm& f) {
         EXPECT_EQ(f.Haftung(0).text(), "Ohne Gewähr");
         EXPECT_EQ(f.Haftung(3).text(), "Seite 1");
       }},
      {"Zusatzbeitrag", Ini("Starteinstellungen", "KVZusatzB=1,3"),
       [](setupForm& f) {
         EXPECT_EQ(f.KVPLUSCmb.text(), "1,3");
         EXPECT_FLOAT_EQ(f.werte.KVZusatzSatz, 1.3f);
       }},
      // The edition names the caption.
      {"Kelso", Ini("Warnungen", "MUS=0"),
       [](setupForm& f) { EXPECT_EQ(f.caption(), "Starteinstellungen von Kelso Zalvo"); }},
      {"Ostrel", Ini("Warnungen", "MUS=7"),
       [](setupForm& f) { EXPECT_EQ(f.caption(), "Starteinstellungen von Ostrel Zalvo"); }},
      {"Ostrel negativ", Ini("Warnungen", "MUS=-1"),
       [](setupForm& f) { EXPECT_EQ(f.caption(), "Starteinstellungen von Ostrel Zalvo"); }},
      {"MUS keine Zahl", Ini("Warnungen", "MUS=z"),
       [](setupForm& f) { EXPECT_EQ(f.caption(), "Starteinstellungen von Kelso Zalvo"); }},
      {"ohne Datei", "", [](setupForm& f) { EXPECT_EQ(f.caption(), "Starteinstellungen von Kelso Zalvo"); }},
      // The preview shows the stored colours from the start, each missing key its own
      // default: the field background 8454143 (light yellow), the gross text 16711680 (blue).
      {"Farben", Ini("Farben", "0=65535|11=32768"),
       [](setupForm& f) {
         EXPECT_EQ(f.Arbeitsfarben[0], 65535);
         EXPECT_EQ(f.Feld(3).backColour, 65535u);
         EXPECT_EQ(f.Feld(7).backColour, 0u);  // slot 6, black by default
         EXPECT_EQ(f.Feld(0).foreColour, 16711680u);
         EXPECT_EQ(f.Feld(6).foreColour, 16711680u);  // the net, slot 8
         EXPECT_EQ(f.Label15.foreColour, 32768u);
         EXPECT_EQ(f.Label16.foreColour, 0u);    // not painted by any slot
         EXPECT_EQ(f.Nifto.backColour, 65280u);  // slot 9 green
         EXPECT_EQ(f.Nifto.floodColour, 255u);   // slot 10 red
         EXPECT_DOUBLE_EQ(f.Nifto.floodPercent, 50);
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    setupForm& f = e.Oeffnen(fall.datei);
    fall.pruefen(f);
    EXPECT_TRUE(e.d.messages.shown.empty());
    // Opening and saving untouched changes nothing.
    f.Befehl1.Click();
    EXPECT_EQ(e.Datei(), fall.datei.empty() ? "<fehlt>" : fall.datei);
  }
}

// A stored extra rate above 3 % is not the main program's (it names it at its start and takes
// 0): the editor shows the 0 it uses, without a message of its own.
TEST(SetupformFuellen, ZusatzbeitragUeberDreiProzentBeimStart) {
  Editor e;
  const std::string datei = Ini("Starteinstellungen", "KVzusatzB=3,5");
  setupForm& f = e.Oeffnen(datei);
  EXPECT_TRUE(e.d.messages.shown.empty());
  EXPECT_EQ(f.KVPLUSCmb.text(), "0");
  EXPECT_FLOAT_EQ(f.werte.KVZusatzSatz, 0.0f);
  // The refusal shows from the start: the save compares with what the window shows.
  f.Befehl1.Click();
  EXPECT_EQ(e.Datei(), datei);
}

TEST(SetupformFuellen, UnbrauchbareWerteOeffnenDasFensterUndBleiben) {
  const std::string datei = Ini("folgender Zeitraum", "HKFB=abc") +
                            Ini("Starteinstellungen", "Neuland=2|Land=40|SV-Automatik=4|Sonder=x|KVzusatzB=1.3") +
                            Ini("Randeinstellung", "Fontsize=x") + Ini("Farben", "3=rot") + Ini("Warnungen", "MUS=z");
  Editor e;
  setupForm& f = e.Oeffnen(datei);
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(f.SGO(3).value());  // the default size 11
  EXPECT_EQ(f.Arbeitsfarben[3], 32768);
  f.Befehl3.Click();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(e.Datei(), datei);
}

// Numbers beyond the single (3.4e38) or double (1.8e308) range once stopped the fill at
// the first of them, left every box empty and made "Speichern" refuse the empty child
// allowance, so the editor could not repair its own file. They show their key's default.
TEST(SetupformFuellen, ZahlenJenseitsDesBereichsZeigenDieVorgabe) {
  const std::string datei = Ini("folgender Zeitraum", "HKFB=1e309|KVB=1e39") + Ini("Kammerbeitrag", "Prozent=1e39") +
                            Ini("Arbeitgeber", "BG-Grenze=1e39") +
                            Ini("Starteinstellungen", "Druckermerken=1e309|KVzusatzB=1e39");
  Editor e;
  setupForm& f = e.Oeffnen(datei);
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(e.d.messages.shown.empty());
  EXPECT_EQ(f.Text2(9).text(), "14016");  // the half allowance's default 7008, shown whole
  EXPECT_EQ(f.KammBei.text(), "0,15");    // the main program's default of [Kammerbeitrag] Prozent
  EXPECT_EQ(f.KVPLUSCmb.text(), "0");
  // An untouched save writes nothing and refuses nothing.
  f.Befehl1.Click();
  EXPECT_TRUE(e.d.messages.shown.empty());
  EXPECT_EQ(e.Datei(), datei);
}

}  // namespace
}  // namespace tarvex::settingseditor
