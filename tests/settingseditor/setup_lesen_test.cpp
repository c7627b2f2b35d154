// The settings editor's reading of tarvex.ini: one parse, the editor's buffers and separator
// rewrites, the main program's defaults for the keys it reads, and a default for every
// value that cannot be converted, without touching the file.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>

#include "settingseditor/setup.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::settingseditor {
namespace {

// The number format of a desktop whose decimal sign is `dezimal` (the other sign groups).
platform::Separators Zahlformat(char dezimal) { return {std::string(1, dezimal), dezimal == ',' ? "." : ","}; }

// The variables after reading `inhalt` (the file's bytes; nullptr: no file) with the user's
// decimal sign `dezimal`.
Setupwerte Lies(const char* inhalt, char dezimal = ',') {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  if (inhalt) support::WriteBytes(datei, inhalt);
  return Starteinstellungen_lesen(datei, Zahlformat(dezimal));
}

// One value of the variables, as text, so one table holds texts, numbers and colours.
using Auszug = std::function<std::string(const Setupwerte&)>;

// A single with its 7 significant digits, as the window would show it.
std::string Zahl(float wert) {
  std::ostringstream text;
  text << std::setprecision(7) << wert;
  return text.str();
}

struct Fall {
  const char* name;
  char dezimal;
  const char* inhalt;
  Auszug auszug;
  std::string erwartet;
};

template <size_t N>
void Pruefen(const Fall (&faelle)[N]) {
  for (const Fall& f : faelle) EXPECT_EQ(f.auszug(Lies(f.inhalt, f.dezimal)), f.erwartet) << f.name;
}

Auszug Zeitraum(size_t i) {
  return [i](const Setupwerte& w) { return w.ZeitraumWerte[i]; };
}
Auszug Anfang(size_t i) {
  return [i](const Setupwerte& w) { return w.Anfangswerte[i]; };
}

TEST(SetupLesen, TrennerWerdenJeKennzeichenUmgeschrieben) {
  const Fall faelle[] = {
      // Mark R: the first foreign sign becomes the user's, whatever the length.
      {"RVB 18.9 unter Komma", ',', "[folgender Zeitraum]\r\nRVB=18.9\r\n", Zeitraum(4), "18,9"},
      {"nur der erste Punkt", ',', "[folgender Zeitraum]\r\nKVA=1.234.5\r\n", Zeitraum(0), "1,234.5"},
      {"ein Punkt allein", ',', "[folgender Zeitraum]\r\nKVN=.\r\n", Zeitraum(1), ","},
      {"RVB 18,9 unter Punkt", '.', "[folgender Zeitraum]\r\nRVB=18,9\r\n", Zeitraum(4), "18.9"},
      // Mark E: an empty value is "0" before the rewrite.
      {"leerer Wert ist 0", ',', "[folgender Zeitraum]\r\nGVA=\r\n", Zeitraum(7), "0"},
      // A key the main program reads: an empty value is its default there, and so here.
      {"leerer Startwert ist seine Vorgabe", ',', "[Starteinstellungen]\r\nSteuerklasse=\r\n", Anfang(1), "3"},
      {"Kinderfreibetraege 1.5", ',', "[Starteinstellungen]\r\nKinderfreibetr\xE4ge=1.5\r\n", Anfang(0), "1,5"},
      // Mark R2: only from two characters on.
      {"Prozent 0.15", ',', "[Kammerbeitrag]\r\nProzent=0.15\r\n",
       [](const Setupwerte& w) { return w.KammerWerte[0] + " " + Zahl(w.KammerbeitragProzent); }, "0,15 0.15"},
      {"Prozent 0,15 unter Punkt", '.', "[Kammerbeitrag]\r\nProzent=0,15\r\n",
       [](const Setupwerte& w) { return w.KammerWerte[0]; }, "0.15"},
      // A lone point stays, and as no number it takes the main program's default 0,15.
      {"Prozent nur ein Punkt", ',', "[Kammerbeitrag]\r\nProzent=.\r\n",
       [](const Setupwerte& w) { return w.KammerWerte[0]; }, "0,15"},
      {"U1 0.6", ',', "[Arbeitgeber]\r\nU1=0.6\r\n",
       [](const Setupwerte& w) { return w.ArbeitgeberTexte[0] + " " + Zahl(w.U1Satz); }, "0,6 0.6"},
      {"U1 nur ein Punkt", ',', "[Arbeitgeber]\r\nU1=.\r\n", [](const Setupwerte& w) { return w.ArbeitgeberTexte[0]; },
       "0"},
      // No mark: BG-Grenze is read as stored; the point is the German grouping sign.
      {"BG-Grenze 73.800", ',', "[Arbeitgeber]\r\nBG-Grenze=73.800\r\n",
       [](const Setupwerte& w) { return w.ArbeitgeberTexte[3] + " " + Zahl(w.BGJahresgrenze); }, "73.800 73800"},
      // KVzusatzB is never rewritten: under "," a point groups three digits, so 1.3 is no
      // number, and the main program's default 0 stands.
      {"KVzusatzB 1.3 unter Komma", ',', "[Starteinstellungen]\r\nKVzusatzB=1.3\r\n",
       [](const Setupwerte& w) { return Zahl(w.KVZusatzSatz); }, "0"},
      {"Stundenlohn 12.5", ',', "[Stundenlohn]\r\n0=12.5\r\n", [](const Setupwerte& w) { return w.Stundenloehne[0]; },
       "12,5"},
      {"Beitrag mit R, Kasse ohne", ',', "[Krankenkassenbeitr\xE4ge]\r\nKasse1=A.B\r\nBeitrag1=1.2\r\n",
       [](const Setupwerte& w) { return w.KassenWerte[0] + " " + w.KassenWerte[8]; }, "A.B 1,2"},
      {"leere Kasse bleibt leer", ',', "[Krankenkassenbeitr\xE4ge]\r\nKasse2=\r\nBeitrag2=\r\n",
       [](const Setupwerte& w) { return "[" + w.KassenWerte[1] + "][" + w.KassenWerte[9] + "]"; }, "[][]"},
      // Defaults pass through the rewrite like stored values.
      {"Vorgabe RVB unter Punkt", '.', "", Zeitraum(4), "18.9"},
      {"Vorgabe Prozent unter Punkt", '.', "", [](const Setupwerte& w) { return w.KammerWerte[0]; }, "0.15"},
  };
  Pruefen(faelle);
}

TEST(SetupLesen, PufferLassenNMinusEinsZeichenDurch) {
  const std::string lang(200, 'x');
  const std::string zeilen = "[Randeinstellung]\r\nZeile1=" + lang + "\r\nAnfangstext=" + lang +
                             "\r\nFusszeile=TrueFalse\r\n[Passwort]\r\nPass=" + lang + "\r\n";
  const Fall faelle[] = {
      // [folgender Zeitraum] has a buffer of 8: seven digits whole, the eighth cut.
      {"sieben Ziffern ganz", ',', "[folgender Zeitraum]\r\nKVA=1234567\r\n", Zeitraum(0), "1234567"},
      {"acht Ziffern ohne die letzte", ',', "[folgender Zeitraum]\r\nKVA=12345678\r\n", Zeitraum(0), "1234567"},
      // [Starteinstellungen]: the main program's rule, at most four characters, Sonder 0 or 1;
      // a value it refuses shows its default.
      {"Sonder mit fuenf Zeichen", ',', "[Starteinstellungen]\r\nSonder=-1000\r\n", Anfang(9), "0"},
      {"Sonder -1", ',', "[Starteinstellungen]\r\nSonder=-1\r\n", Anfang(9), "0"},
      {"Sonder 1", ',', "[Starteinstellungen]\r\nSonder=1\r\n", Anfang(9), "1"},
      {"Kasse 39 Zeichen", ',', "[Krankenkassenbeitr\xE4ge]\r\nKasse1=123456789012345678901234567890123456789012\r\n",
       [](const Setupwerte& w) { return w.KassenWerte[0]; }, "123456789012345678901234567890123456789"},
      // Buffer 8 of Fusszeile: seven characters.
      {"Fusszeile", ',', zeilen.c_str(), [](const Setupwerte& w) { return w.FusszeileSchalter; }, "TrueFal"},
      // The footer's texts as the main program keeps them: 130 and 100 characters.
      {"Zeile1 130 Zeichen", ',', zeilen.c_str(),
       [](const Setupwerte& w) { return std::to_string(w.Haftungszeilen[0].size()); }, "130"},
      {"Anfangstext 100 Zeichen", ',', zeilen.c_str(),
       [](const Setupwerte& w) { return std::to_string(w.Fusszeilentext.size()); }, "100"},
      // The start password is an Argon2id record, read through the main program's 128 characters.
      {"Pass 127 Zeichen", ',', zeilen.c_str(),
       [](const Setupwerte& w) { return std::to_string(w.PasswortGespeichert.size()); }, "127"},
      // A Windows-1252 umlaut is one character: "Müller" plus 33 characters is 39.
      {"Umlaut ein Zeichen", ',',
       "[Krankenkassenbeitr\xE4ge]\r\nKasse1=M\xFCller123456789012345678901234567890123XYZ\r\n",
       [](const Setupwerte& w) { return w.KassenWerte[0]; }, "M\xC3\xBCller123456789012345678901234567890123"},
  };
  Pruefen(faelle);
}

TEST(SetupLesen, FehlendeSchluesselZeigenDieVorgabeDesLesendenProgramms) {
  const Setupwerte w = Lies(nullptr);
  // Keys the main program reads: its defaults (Tooltips 1, Prozent 0,15, BG-Grenze 144000).
  EXPECT_EQ(w.Anfangswerte[7], "1");
  EXPECT_EQ(w.KammerWerte[0], "0,15");
  EXPECT_FLOAT_EQ(w.KammerbeitragProzent, 0.15f);
  EXPECT_EQ(w.ArbeitgeberTexte[3], "144000");
  EXPECT_EQ(w.BGJahresgrenze, 144000.0f);
  EXPECT_EQ(w.ZeitraumWerte[10], "14,6");  // KVB: the general rate in both programs
  EXPECT_EQ(w.FusszeileSchalter, "True");
  EXPECT_EQ(w.ErweiterteOberflaeche, "-1");
  EXPECT_EQ(w.InsoUmlageAus, 1);
  EXPECT_EQ(w.Schriftgroesse, 11);
  EXPECT_EQ(w.RandOben, 5);
  EXPECT_EQ(w.RandLinks, 20);
  EXPECT_EQ(w.AusgabeKennung, 0);
  EXPECT_EQ(w.PasswortGespeichert, "");
  EXPECT_EQ(w.KVZusatzSatz, 0.0f);
  const std::array<std::string, 11> anfang{"0", "3", "1", "0", "6", "1", "1", "1", "3", "0", "0"};
  EXPECT_EQ(w.Anfangswerte, anfang);
  // Keys only the editor reads: its own defaults. HKFB stays half a child allowance (the
  // window doubles it to 14016).
  const std::array<std::string, 21> zeitraum{"4050", "4050", "6000", "5200", "18,9", "3",   "2,35",
                                             "450",  "450",  "7008", "14,6", "0",    "0",   "0",
                                             "0",    "5,5",  "7200", "6200", "450",  "450", "6,2"};
  EXPECT_EQ(w.ZeitraumWerte, zeitraum);
  for (const std::string& lohn : w.Stundenloehne) EXPECT_EQ(lohn, "0");
  for (const std::string& kasse : w.KassenWerte) EXPECT_EQ(kasse, "");
  const std::array<int32_t, 12> farben{8454143, 255,   16711680, 32768, 14737632, 8421504,
                                       0,       65535, 16711680, 65280, 255,      255};
  EXPECT_EQ(w.Standardfarben, farben);
  EXPECT_EQ(w.Dateifarben, farben);
}

TEST(SetupLesen, DateiUndOrdnerSindDieDesAufrufers) {
  support::TempFolder ordner;
  const auto datei = ordner / "Tarvex" / "tarvex.ini";
  const Setupwerte w = Starteinstellungen_lesen(datei, Zahlformat(','));
  EXPECT_EQ(w.Einstelldatei, datei);
  EXPECT_EQ(w.Einstellordner, ordner / "Tarvex");
  // Reading creates nothing.
  EXPECT_FALSE(std::filesystem::exists(ordner / "Tarvex"));
}

TEST(SetupLesen, FarbenEinzelnMitEigenenVorgaben) {
  const Setupwerte w = Lies("[Farben]\r\n0=12345\r\n");
  EXPECT_EQ(w.Dateifarben[0], 12345);
  const std::array<int32_t, 11> rest{255, 16711680, 32768, 14737632, 8421504, 0, 65535, 16711680, 65280, 255, 255};
  for (size_t i = 1; i < 12; ++i) EXPECT_EQ(w.Dateifarben[i], rest[i - 1]) << "Farbe " << i;
  // A file without key 2 shows the gross text in blue.
  EXPECT_EQ(Lies("[Farben]\r\n1=0\r\n3=0\r\n").Dateifarben[2], 16711680);
}

TEST(SetupLesen, KVzusatzBInJederSchreibweise) {
  for (const char* name : {"KVzusatzB", "KVZusatzB", "KVZUSATZB", "kvzusatzb"}) {
    const std::string inhalt = std::string("[STARTEINSTELLUNGEN]\r\n") + name + "=1,3\r\n";
    EXPECT_FLOAT_EQ(Lies(inhalt.c_str()).KVZusatzSatz, 1.3f) << name;
  }
}

TEST(SetupLesen, DateiInWindows1252OderUtf8UndWerteInAnfuehrungszeichen) {
  const Auszug kasse1 = [](const Setupwerte& w) { return w.KassenWerte[0]; };
  const Fall faelle[] = {
      {"Windows-1252", ',',
       "[Krankenkassenbeitr\xE4ge]\r\nKasse1=B\xE4"
       "ckerkasse\r\n",
       kasse1, "Bäckerkasse"},
      {"UTF-8", ',', "[Krankenkassenbeiträge]\r\nKasse1=Bäckerkasse\r\n", kasse1, "Bäckerkasse"},
      {"nur LF", ',', "[Krankenkassenbeiträge]\nKasse1=Bäckerkasse\n", kasse1, "Bäckerkasse"},
      // The profile functions return a quoted value without its quotation marks.
      {"Anfuehrungszeichen", ',', "[Krankenkassenbeitr\xE4ge]\r\nKasse1=\"AOK\"\r\n", kasse1, "AOK"},
      {"Leerzeichen um den Wert", ',', "[Krankenkassenbeitr\xE4ge]\r\n  Kasse1 =  AOK  \r\n", kasse1, "AOK"},
      // Only the first section of a name counts.
      {"zweiter gleicher Abschnitt", ',', "[Farben]\r\n1=7\r\n[Farben]\r\n1=8\r\n2=9\r\n",
       [](const Setupwerte& w) { return std::to_string(w.Dateifarben[1]) + " " + std::to_string(w.Dateifarben[2]); },
       "7 16711680"},
  };
  Pruefen(faelle);
}

TEST(SetupLesen, HKFBWirdNichtVerdoppelt) {
  EXPECT_EQ(Lies("[folgender Zeitraum]\r\nHKFB=3714\r\n").ZeitraumWerte[9], "3714");
  EXPECT_EQ(Lies("[folgender Zeitraum]\r\nHKFB=3714.5\r\n").ZeitraumWerte[9], "3714,5");
}

// Values the reader cannot convert take the key's default; a key the main program reads shows
// what it uses, so a value outside its rule (a state outside the list, a rounding rule 4, a
// font size 14, a margin of 7,5) shows the key's default. Neither changes a byte of the file.
TEST(SetupLesen, SchlechteWerteGebenDieVorgabeUndLassenDieDateiStehen) {
  const Fall faelle[] = {
      {"HKFB abc", ',', "[folgender Zeitraum]\r\nHKFB=abc\r\n", Zeitraum(9), "7008"},
      {"Neuland 2", ',', "[Starteinstellungen]\r\nNeuland=2\r\n", Anfang(3), "0"},
      {"Neuland 0,5", ',', "[Starteinstellungen]\r\nNeuland=0,5\r\n", Anfang(3), "0"},
      {"Neuland 1 bleibt", ',', "[Starteinstellungen]\r\nNeuland=1\r\n", Anfang(3), "1"},
      {"Land 40", ',', "[Starteinstellungen]\r\nLand=40\r\n", Anfang(4), "6"},
      {"SV-Automatik 4", ',', "[Starteinstellungen]\r\nSV-Automatik=4\r\n", Anfang(8), "3"},
      {"Sonder x", ',', "[Starteinstellungen]\r\nSonder=x\r\n", Anfang(9), "0"},
      {"Fontsize x", ',', "[Randeinstellung]\r\nFontsize=x\r\n",
       [](const Setupwerte& w) { return std::to_string(w.Schriftgroesse); }, "11"},
      {"Fontsize 14", ',', "[Randeinstellung]\r\nFontsize=14\r\n",
       [](const Setupwerte& w) { return std::to_string(w.Schriftgroesse); }, "11"},
      {"oben 7,5 keine ganze Zahl", ',', "[Randeinstellung]\r\noben=7,5\r\n",
       [](const Setupwerte& w) { return std::to_string(w.RandOben); }, "5"},
      {"links leer", ',', "[Randeinstellung]\r\nlinks=\r\n",
       [](const Setupwerte& w) { return std::to_string(w.RandLinks); }, "20"},
      {"Farbe rot", ',', "[Farben]\r\n0=rot\r\n", [](const Setupwerte& w) { return std::to_string(w.Dateifarben[0]); },
       "8454143"},
      {"Farbe jenseits 32 Bit", ',', "[Farben]\r\n1=99999999999\r\n",
       [](const Setupwerte& w) { return std::to_string(w.Dateifarben[1]); }, "255"},
      {"MUS z", ',', "[Warnungen]\r\nMUS=z\r\n", [](const Setupwerte& w) { return std::to_string(w.AusgabeKennung); },
       "0"},
      // The edition as the main program reads it, through its buffer of three characters.
      {"MUS mit fuenf Ziffern", ',', "[Warnungen]\r\nMUS=40000\r\n",
       [](const Setupwerte& w) { return std::to_string(w.AusgabeKennung); }, "400"},
      {"MUS 1", ',', "[Warnungen]\r\nMUS=1\r\n", [](const Setupwerte& w) { return std::to_string(w.AusgabeKennung); },
       "1"},
      {"Insolvenzumlage ja", ',', "[Starteinstellungen]\r\nInsolvenzumlage=ja\r\n",
       [](const Setupwerte& w) { return std::to_string(w.InsoUmlageAus); }, "1"},
      {"KVzusatzB x", ',', "[Starteinstellungen]\r\nKVzusatzB=x\r\n",
       [](const Setupwerte& w) { return Zahl(w.KVZusatzSatz); }, "0"},
      {"BG-Grenze viel", ',', "[Arbeitgeber]\r\nBG-Grenze=viel\r\n",
       [](const Setupwerte& w) { return w.ArbeitgeberTexte[3] + " " + Zahl(w.BGJahresgrenze); }, "144000 144000"},
      {"Kammer ab x", ',', "[Kammerbeitrag]\r\nab=x\r\n",
       [](const Setupwerte& w) { return w.KammerWerte[1] + " " + Zahl(w.KammerbeitragAb); }, "0 0"},
  };
  for (const Fall& f : faelle) {
    support::TempFolder ordner;
    const auto datei = ordner / "tarvex.ini";
    support::WriteBytes(datei, f.inhalt);
    EXPECT_EQ(f.auszug(Starteinstellungen_lesen(datei, Zahlformat(f.dezimal))), f.erwartet) << f.name;
    EXPECT_EQ(support::ReadBytes(datei), f.inhalt) << f.name;
  }
}

}  // namespace
}  // namespace tarvex::settingseditor
