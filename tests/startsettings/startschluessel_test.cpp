// The start settings as one table read from one parse of tarvex.ini.

#include "startsettings/startschluessel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/ini/profile_document.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::startsettings {
namespace {

const platform::Separators kDeutsch = platform::GermanSeparators();
const platform::Separators kEnglisch{".", ","};

StartSettings Lies(const std::string& text, const platform::Separators& trenner = kDeutsch) {
  return StartSettings::Lesen(text, trenner, "/daten/Tarvex");
}

TEST(StartSchluessel, TabelleHatJedenSchluesselEinmal) {
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    for (size_t j = i + 1; j < kStartSchluesselAnzahl; ++j) {
      const bool gleich = platform::SameName(kStartSchluessel[i].abschnitt, kStartSchluessel[j].abschnitt) &&
                          platform::SameName(kStartSchluessel[i].name, kStartSchluessel[j].name);
      EXPECT_FALSE(gleich) << kStartSchluessel[i].abschnitt << " " << kStartSchluessel[i].name;
    }
  }
}

TEST(StartSchluessel, OhneDateiGiltJedeVorgabe) {
  const StartSettings s = Lies("");
  struct Fall {
    Start schluessel;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {Start::FarbAuswahl, "0"},
      {Start::KVB, "14,6"},  // a health rate, not the employee's 0.9 points
      {Start::Steuerklasse, "3"},
      {Start::Land, "6"},
      {Start::SVAutomatik, "3"},
      {Start::KammerProzent, "0,15"},
      {Start::RandOben, "5"},
      {Start::RandLinks, "20"},
      {Start::Fontsize, "11"},
      {Start::Fusszeile, "True"},  // not "1": a missing key prints no footer
      {Start::BGGrenze, "144000"},
      {Start::Pass, ""},
      {Start::Datei1, ""},
      {Start::OrdnerDaten, "/daten/Tarvex/Daten"},
      {Start::OrdnerGrafiken, "/daten/Tarvex/Grafiken"},
      {Start::LAZ, "9"},
      {Start::Wechsel, "-1"},
      {Start::VorNachZuschuss, "-1"},
      {Start::Gross, "-1"},
      {Start::KVZusatzB, "0"},
      {Kasse(0), ""},
      {Kassenbeitrag(7), ""},
      {Stundenlohn(6), "0"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(s.Text(f.schluessel), f.erwartet) << Schluessel(f.schluessel).name;
    EXPECT_FALSE(s.Vorhanden(f.schluessel));
  }
  EXPECT_EQ(s.Ganz(Start::LAZ), 9);
  EXPECT_FLOAT_EQ(s.Einzel(Start::KVB), 14.6f);
}

// A value that is no number or lies outside its key's range takes the key's default;
// margins are clamped.
TEST(StartSchluessel, SchlechterWertJeSchluessel) {
  struct Fall {
    const char* name;
    std::string ini;
    Start schluessel;
    const char* erwartet;
    bool genommen = false;  // the file's value taken (as written, or a margin clamped)
  };
  const Fall faelle[] = {
      {"Farbschema ueber 5", "[Farben]\nAuswahl=6", Start::FarbAuswahl, "0"},
      {"Farbschema leer", "[Farben]\nAuswahl=", Start::FarbAuswahl, "0"},
      {"Farbschema keine Zahl", "[Farben]\nAuswahl=rot", Start::FarbAuswahl, "0"},
      {"Farbschema 5 gilt", "[Farben]\nAuswahl=5", Start::FarbAuswahl, "5", true},
      {"KVB keine Zahl", "[folgender Zeitraum]\nKVB=abc", Start::KVB, "14,6"},
      {"FB keine Zahl", "[folgender Zeitraum]\nFB=x", Start::FB, "0"},
      {"Klasse 0", "[Starteinstellungen]\nSteuerklasse=0", Start::Steuerklasse, "3"},
      {"Klasse 7", "[Starteinstellungen]\nSteuerklasse=7", Start::Steuerklasse, "3"},
      {"Klasse halb", "[Starteinstellungen]\nSteuerklasse=2,5", Start::Steuerklasse, "3"},
      {"Klasse 6 gilt", "[Starteinstellungen]\nSteuerklasse=6", Start::Steuerklasse, "6", true},
      {"Neuland 2", "[Starteinstellungen]\nNeuland=2", Start::Neuland, "0"},
      {"Land 11 im Westen", "[Starteinstellungen]\nLand=11", Start::Land, "6"},
      {"Land 10 im Westen gilt", "[Starteinstellungen]\nLand=10", Start::Land, "10", true},
      {"Land 5 im Osten gilt", "[Starteinstellungen]\nNeuland=1\nLand=5", Start::Land, "5", true},
      // The West default 6 lies outside the East list: its first entry.
      {"Land 7 im Osten", "[Starteinstellungen]\nNeuland=1\nLand=7", Start::Land, "0"},
      {"Kinder viertel", "[Starteinstellungen]\nKinderfreibeträge=1,25", Start::Kinderfreibetraege, "0"},
      {"Kinder 100", "[Starteinstellungen]\nKinderfreibeträge=100", Start::Kinderfreibetraege, "0"},
      {"Kinder negativ", "[Starteinstellungen]\nKinderfreibeträge=-1", Start::Kinderfreibetraege, "0"},
      {"Kinder 99,5 gilt", "[Starteinstellungen]\nKinderfreibeträge=99,5", Start::Kinderfreibetraege, "99,5", true},
      {"SV-Automatik 4", "[Starteinstellungen]\nSV-Automatik=4", Start::SVAutomatik, "3"},
      {"Sonder 2", "[Starteinstellungen]\nSonder=2", Start::Sonder, "0"},
      {"Knappschaft -2", "[Starteinstellungen]\nKnappschaft=-2", Start::Knappschaft, "0"},
      {"Knappschaft -1 gilt", "[Starteinstellungen]\nKnappschaft=-1", Start::Knappschaft, "-1", true},
      {"Tooltips keine Zahl", "[Starteinstellungen]\nTooltips=ja", Start::Tooltips, "1"},
      {"Kammer keine Zahl", "[Kammerbeitrag]\nProzent=viel", Start::KammerProzent, "0,15"},
      {"Rand oben 250", "[Randeinstellung]\noben=250", Start::RandOben, "100", true},
      {"Rand oben 100 bleibt", "[Randeinstellung]\noben=100", Start::RandOben, "100", true},
      {"Rand links negativ", "[Randeinstellung]\nlinks=-5", Start::RandLinks, "0", true},
      {"Rand links keine Zahl", "[Randeinstellung]\nlinks=x", Start::RandLinks, "20"},
      {"Schrift 7", "[Randeinstellung]\nFontsize=7", Start::Fontsize, "11"},
      {"Schrift 13", "[Randeinstellung]\nFontsize=13", Start::Fontsize, "11"},
      {"Schrift 8 gilt", "[Randeinstellung]\nFontsize=8", Start::Fontsize, "8", true},
      {"Euro 2", "[Randeinstellung]\nEuro=2", Start::Euro, "0"},
      {"U1 leer", "[Arbeitgeber]\nU1=", Start::U1, "0"},
      {"BG-Grenze keine Zahl", "[Arbeitgeber]\nBG-Grenze=viel", Start::BGGrenze, "144000"},
      {"Feldtrenner 3", "[Feldtrenner]\nZeichen=3", Start::Feldtrenner, "0"},
      {"Feldtrenner 2 gilt", "[Feldtrenner]\nZeichen=2", Start::Feldtrenner, "2", true},
      {"LAZ keine Zahl", "[Warnungen]\nLAZ=abc", Start::LAZ, "9"},
      {"Wechsel leer", "[Warnungen]\nWechsel=", Start::Wechsel, "-1"},
      {"GKV ueber int16", "[VorNach]\nGKV=40000", Start::VorNachGKV, "0"},
      {"KVZusatzB keine Zahl", "[Starteinstellungen]\nKVZusatzB=x", Start::KVZusatzB, "0"},
      // Numbers beyond the single (3.4e38) or double (1.8e308) range are no numbers either;
      // they once stopped the start with an internal error.
      {"KVB jenseits single", "[folgender Zeitraum]\nKVB=1e39", Start::KVB, "14,6"},
      {"Kammer jenseits single", "[Kammerbeitrag]\nProzent=1e39", Start::KammerProzent, "0,15"},
      {"BG-Grenze jenseits single", "[Arbeitgeber]\nBG-Grenze=1e39", Start::BGGrenze, "144000"},
      {"Druckermerken jenseits double", "[Starteinstellungen]\nDruckermerken=1e309", Start::Druckermerken, "0"},
  };
  for (const Fall& f : faelle) {
    const StartSettings s = Lies(f.ini);
    EXPECT_EQ(s.Text(f.schluessel), f.erwartet) << f.name;
    // A value refused, or empty, is no value of the file: the default holds as without the key.
    EXPECT_EQ(s.Vorhanden(f.schluessel), f.genommen) << f.name;
  }
}

TEST(StartSchluessel, FremdesDezimalzeichenJeAbschnitt) {
  struct Fall {
    const char* name;
    std::string ini;
    platform::Separators trenner;
    Start schluessel;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"KVB 13.5 unter Komma", "[folgender Zeitraum]\nKVB=13.5", kDeutsch, Start::KVB, "13,5"},
      {"Vorgabe 0,15 unter Punkt", "", kEnglisch, Start::KammerProzent, "0.15"},
      {"Vorgabe 14,6 unter Punkt", "", kEnglisch, Start::KVB, "14.6"},
      {"Kinder 1.5 unter Komma", "[Starteinstellungen]\nKinderfreibeträge=1.5", kDeutsch, Start::Kinderfreibetraege,
       "1,5"},
      {"U1 1.6 unter Komma", "[Arbeitgeber]\nU1=1.6", kDeutsch, Start::U1, "1,6"},
      // A lone separator in [Arbeitgeber] is not rewritten, so it is no number.
      {"U1 einzelner Punkt", "[Arbeitgeber]\nU1=.", kDeutsch, Start::U1, "0"},
      // [Kammerbeitrag] rewrites only two characters or more, "1." becomes "1,".
      {"ab 12.5 unter Komma", "[Kammerbeitrag]\nab=12.5", kDeutsch, Start::KammerAb, "12,5"},
      // The extra health rate is taken without rewriting, at most four characters.
      {"KVZusatzB 1,30", "[Starteinstellungen]\nKVZusatzB=1,30", kDeutsch, Start::KVZusatzB, "1,30"},
      // Longer than the four characters the key keeps: refused whole, not cut to "12,3".
      {"KVZusatzB 12,345", "[Starteinstellungen]\nKVZusatzB=12,345", kDeutsch, Start::KVZusatzB, "0"},
      // A number in the user's own format stays as written: the point groups thousands.
      {"FB 1.234,56 unter Komma", "[folgender Zeitraum]\nFB=1.234,56", kDeutsch, Start::FB, "1.234,56"},
      {"ab 1,234.56 unter Punkt", "[Kammerbeitrag]\nab=1,234.56", kEnglisch, Start::KammerAb, "1,234.56"},

  };
  for (const Fall& f : faelle) EXPECT_EQ(Lies(f.ini, f.trenner).Text(f.schluessel), f.erwartet) << f.name;
  // "1.234.5" becomes "1,234.5" (the first foreign separator only), which is no number, so
  // the key's default stands.
  EXPECT_EQ(Lies("[folgender Zeitraum]\nKVB=1.234.5").Text(Start::KVB), "14,6");
}

TEST(StartSchluessel, LeererWertUndPufferlaengen) {
  const std::string lang(300, 'a');
  const StartSettings s = Lies(
      "[Starteinstellungen]\nKinderfreibeträge=\n"
      "[Randeinstellung]\nFusszeile=1\nAnfangstext=" +
      lang + "\nZeile1=" + lang +
      "\n"
      "[Passwort]\nPass=" +
      lang + "\n[Dateien]\n1=/home/u/" + lang + ".ein\n[Ordner]\nDaten=/home/u/" + lang);
  // A present empty value is the key's default.
  EXPECT_EQ(s.Text(Start::Kinderfreibetraege), "0");
  EXPECT_EQ(s.Text(Start::Fusszeile), "1");
  // The footer's texts keep the 100 and 130 characters the editor's boxes take.
  EXPECT_EQ(s.Text(Start::Anfangstext), std::string(100, 'a'));
  EXPECT_EQ(s.Text(Start::Zeile1), std::string(130, 'a'));
  EXPECT_EQ(s.Text(Start::Pass), std::string(127, 'a'));
  // Paths are read whole.
  EXPECT_EQ(s.Text(Start::Datei1), "/home/u/" + lang + ".ein");
  EXPECT_EQ(s.Text(Start::OrdnerDaten), "/home/u/" + lang);
  // A buffer counts characters, not bytes: "äöü" fits a buffer of 4.
  EXPECT_EQ(Lies("[Randeinstellung]\nFusszeile=äöüäöüäöü").Text(Start::Fusszeile), "äöüäöüä");
}

// A range that starts at 0 takes 0, in every form, without a word: the chamber rate 0 is no
// chamber levy (not its default 0,15), a health rate 0 none, an accident ceiling 0 stays 0.
TEST(StartSchluessel, NullIstNull) {
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    const StartSchluessel& k = kStartSchluessel[i];
    if (k.bereich == Bereich::Keiner || k.bereich == Bereich::Zeichen || k.von > 0 || k.bis < 0) continue;
    for (const std::string null : {"0", "0,00", "00"}) {
      if (null.size() > Regel(k).laenge) continue;  // longer than the key's text
      SCOPED_TRACE(std::string(k.abschnitt) + " " + k.name + " = " + null);
      const StartSettings s = Lies(std::string("[") + k.abschnitt + "]\n" + k.name + "=" + null);
      EXPECT_EQ(s.Text(static_cast<Start>(i)), null);
      EXPECT_EQ(s.Einzel(static_cast<Start>(i)), 0.0f);
      EXPECT_TRUE(s.Abweichungen().empty()) << Abweichungsmeldung(s, "tarvex.ini");
    }
  }
}

// A key present with an empty value says nothing: it is the key's default, without a word,
// like a missing key (the church tax stays due, the state is the default one).
TEST(StartSchluessel, LeererWertIstDieVorgabe) {
  for (size_t i = 0; i < kStartSchluesselAnzahl; ++i) {
    const StartSchluessel& k = kStartSchluessel[i];
    SCOPED_TRACE(std::string(k.abschnitt) + " " + k.name);
    const StartSettings ohne = Lies("");
    const StartSettings leer = Lies(std::string("[") + k.abschnitt + "]\n" + k.name + "=");
    EXPECT_EQ(leer.Text(static_cast<Start>(i)), ohne.Text(static_cast<Start>(i)));
    EXPECT_TRUE(leer.Abweichungen().empty()) << Abweichungsmeldung(leer, "tarvex.ini");
  }
  const StartSettings s = Lies("[Starteinstellungen]\nKirchensteuerpflicht=\nLand=\nSymbolleiste=\nTooltips=");
  EXPECT_EQ(s.Text(Start::Kirchensteuerpflicht), "1");
  EXPECT_EQ(s.Text(Start::Land), "6");
  EXPECT_EQ(s.Text(Start::Symbolleiste), "1");
  EXPECT_EQ(s.Text(Start::Tooltips), "1");
}

// A value outside its key's rule is refused and named with the default taken, also where it
// is a number the main program could compute with: an insolvency switch of -5 would charge
// the levy six times.
TEST(StartSchluessel, UngewoehnlicherWertWirdGenannt) {
  struct Fall {
    std::string ini;
    Start schluessel;
    const char* gelesen;
    const char* grund;
    const char* verwendet;
  };
  const Fall faelle[] = {
      {"[Starteinstellungen]\nInsolvenzumlage=-5", Start::Insolvenzumlage, "-5",
       "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "1"},
      {"[Starteinstellungen]\nInsolvenzumlage=2", Start::Insolvenzumlage, "2",
       "kein zulässiger Wert (ganze Zahl von 0 bis 1)", "1"},
      {"[Starteinstellungen]\nSymbolleiste=5", Start::Symbolleiste, "5",
       "kein zulässiger Wert (ganze Zahl von -1 bis 1)", "1"},
      {"[Arbeitgeber]\nU1=1,6055", Start::U1, "1,6055",
       "kein zulässiger Wert (0 bis 100 mit höchstens 3 Nachkommastellen)", "0"},
      {"[Randeinstellung]\noben=5,5", Start::RandOben, "5,5", "kein zulässiger Wert (ganze Zahl von 0 bis 100)", "5"},
      {"[folgender Zeitraum]\nFB=1234,567", Start::FB, "1234,567",
       "kein zulässiger Wert (0 bis 99999,99 mit höchstens 2 Nachkommastellen)", "0"},
      {"[folgender Zeitraum]\nFB=0001234,56", Start::FB, "0001234,56", "länger als 9 Zeichen", "0"},
      {"[Randeinstellung]\nAnfangstext=" + std::string(101, 'x'), Start::Anfangstext, nullptr, "länger als 100 Zeichen",
       nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ini);
    const StartSettings s = Lies(f.ini);
    ASSERT_EQ(s.Abweichungen().size(), 1u);
    const Startabweichung& a = s.Abweichungen()[0];
    EXPECT_EQ(a.schluessel, f.schluessel);
    if (f.gelesen) {
      EXPECT_EQ(a.gelesen, f.gelesen);
    }
    EXPECT_EQ(a.grund, f.grund);
    if (f.verwendet) {
      EXPECT_EQ(a.verwendet, f.verwendet);
    }
    EXPECT_EQ(s.Text(f.schluessel), a.verwendet);
  }
  EXPECT_EQ(Lies("[Randeinstellung]\nAnfangstext=" + std::string(101, 'x')).Text(Start::Anfangstext),
            std::string(100, 'x'));
}

TEST(StartSchluessel, WieDieProfilfunktionenNachschlagen) {
  // Names without regard to case, blanks around names and values, quotes around a value;
  // only the first section of a name and the first key in it count; comments are skipped.
  const StartSettings s = Lies(
      "; Kommentar\n"
      "[ STARTEINSTELLUNGEN ]\n"
      "  steuerklasse =  2  \n"
      "Steuerklasse=4\n"
      ";Land=3\n"
      "Land=\"8\"\n"
      "[Randeinstellung]\n"
      "[starteinstellungen]\n"
      "Sonder=1\n"
      "[Kammerbeitrag]\r\n"
      "ab=100\r\n");
  EXPECT_EQ(s.Text(Start::Steuerklasse), "2");
  EXPECT_EQ(s.Text(Start::Land), "8");
  EXPECT_EQ(s.Text(Start::Sonder), "0");  // in a second section of that name
  EXPECT_FALSE(s.Vorhanden(Start::Sonder));
  EXPECT_EQ(s.Text(Start::KammerAb), "100");  // CR LF line ends
}

TEST(StartSchluessel, DateiInWindows1252AusEinemLesen) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  // "Kinderfreibeträge" with the ä as the single byte 0xE4.
  support::WriteBytes(datei, "[Starteinstellungen]\r\nKinderfreibetr\xE4ge=2\r\n");
  EXPECT_EQ(StartSettings::Laden(datei, kDeutsch, "/d").Text(Start::Kinderfreibetraege), "2");
  // A missing file: every default.
  EXPECT_EQ(StartSettings::Laden(ordner / "fehlt.ini", kDeutsch, "/d").Text(Start::OrdnerAutos), "/d/Autos");
}

// The keys read when their windows open, as files hold them: an insurer's name of at most 39
// characters (a longer one cut and named, still the file's), an extra rate of 0 to 3 in
// hundredths with either decimal sign, an hourly rate of 0 to 9.999,99 in cents; anything
// else named and the default (no name, no rate, 0), an empty value the default unnamed.
TEST(StartSchluessel, KassenUndStundenloehne) {
  const std::string name39 = "Siemens-Betriebskrankenkasse (SBK) Nord";
  struct Fall {
    const char* name;
    std::string zeile;  // in its section
    Start schluessel;
    std::string erwartet;
    bool genommen;
    bool genannt;
  };
  const Fall faelle[] = {
      {"Name 39 Zeichen", "Kasse1=" + name39, Kasse(0), name39, true, false},
      {"Name 40 Zeichen", "Kasse1=" + name39 + "X", Kasse(0), name39, true, true},
      {"Name leer", "Kasse8=", Kasse(7), "", false, false},
      {"Satz 0", "Beitrag1=0", Kassenbeitrag(0), "0", true, false},
      {"Satz 3", "Beitrag2=3,00", Kassenbeitrag(1), "3,00", true, false},
      {"Satz 3,01", "Beitrag2=3,01", Kassenbeitrag(1), "", false, true},
      {"Satz mit Punkt", "Beitrag3=1.35", Kassenbeitrag(2), "1,35", true, false},
      {"Satz dritte Stelle", "Beitrag3=1,355", Kassenbeitrag(2), "", false, true},
      {"Satz negativ", "Beitrag3=-0,5", Kassenbeitrag(2), "", false, true},
      {"Satz leer", "Beitrag8=", Kassenbeitrag(7), "", false, false},
      {"Stundenlohn 0", "0=0", Stundenlohn(0), "0", true, false},
      {"Stundenlohn hoechster", "6=9.999,99", Stundenlohn(6), "9.999,99", true, false},
      {"Stundenlohn mit Punkt", "6=12.5", Stundenlohn(6), "12,5", true, false},
      {"Stundenlohn 10000", "6=10000", Stundenlohn(6), "0", false, true},
      {"Stundenlohn dritte Stelle", "6=12,345", Stundenlohn(6), "0", false, true},
      {"Stundenlohn 9 Zeichen", "6=0.009,990", Stundenlohn(6), "0", false, true},
      {"Stundenlohn leer", "6=", Stundenlohn(6), "0", false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const bool kasse = std::string(f.zeile).rfind("Kasse", 0) == 0 || std::string(f.zeile).rfind("Beitrag", 0) == 0;
    const StartSettings s = Lies((kasse ? "[Krankenkassenbeiträge]\n" : "[Stundenlohn]\n") + f.zeile);
    EXPECT_EQ(s.Text(f.schluessel), f.erwartet);
    EXPECT_EQ(s.Vorhanden(f.schluessel), f.genommen);
    EXPECT_EQ(s.Abweichungen().size(), f.genannt ? 1u : 0u) << Abweichungsmeldung(s, "tarvex.ini");
  }
  // Named as every start value: the section, the key, the value read, why, what holds.
  EXPECT_EQ(Abweichungsmeldung(Lies("[Krankenkassenbeiträge]\nBeitrag2=3,5"), "tarvex.ini"),
            "Die Starteinstellungen in „tarvex.ini“ enthalten Werte, die nicht übernommen werden:\n"
            "[Krankenkassenbeiträge] Beitrag2 = „3,5“: kein zulässiger Wert (0 bis 3 mit höchstens 2 "
            "Nachkommastellen); es gilt „“.");
}

TEST(StartSchluessel, DateiUeber16MebibyteGiltAlsUnlesbar) {
  // Padded with blank lines, which are no keys: up to 16 MiB the key counts, one byte more
  // and the file is not read (a 50 MB file once took 21.8 s to start): the default, 3.
  struct Fall {
    size_t groesse;
    const char* klasse;
  };
  for (const Fall& f : {Fall{size_t{16} << 20, "2"}, Fall{(size_t{16} << 20) + 1, "3"}}) {
    SCOPED_TRACE(f.groesse);
    support::TempFolder ordner;
    std::string bytes = "[Starteinstellungen]\r\nSteuerklasse=2\r\n";
    bytes.resize(f.groesse, '\n');
    support::WriteBytes(ordner / "tarvex.ini", bytes);
    EXPECT_EQ(StartSettings::Laden(ordner / "tarvex.ini", kDeutsch, "/d").Text(Start::Steuerklasse), f.klasse);
  }
}

}  // namespace
}  // namespace tarvex::startsettings
