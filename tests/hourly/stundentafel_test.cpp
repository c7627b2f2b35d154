// The hour-table file (*.stt): its writer byte for byte against tests/golden/stt, its
// reader item by item, a write and read giving every item back, and bytes of any kind
// (random, cut off, very long) read without a failure.

#include "hourly/stundentafel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/golden.hpp"

namespace tarvex::hourly {
namespace {

using Art = TafelPosten::Art;

TafelPosten Text(std::string text) { return {Art::Text, std::move(text), false, 0}; }
TafelPosten Kasten(bool gesetzt) { return {Art::Kasten, "", gesetzt, 0}; }
TafelPosten Zahl(std::string text, double wert) { return {Art::Zahl, std::move(text), false, wert}; }
TafelPosten Leer() { return {}; }

// An item as one comparable line, so that a failure names the kind and both values.
std::string Beschreibung(const TafelPosten& p) {
  switch (p.art) {
    case Art::Leer:
      return "Leer" + (p.text.empty() && !p.kasten && p.zahl == 0 ? std::string() : " mit Resten");
    case Art::Text:
      return "Text[" + p.text + "]";
    case Art::Kasten:
      return p.kasten ? "Kasten[#TRUE#]" : "Kasten[#FALSE#]";
    case Art::Zahl: {
      char puffer[32];
      const auto ende = std::to_chars(puffer, puffer + sizeof puffer, p.zahl).ptr;
      return "Zahl[" + p.text + " = " + std::string(puffer, ende) + "]";
    }
  }
  return "?";
}

std::vector<std::string> Beschreibungen(const Stundentafel& tafel) {
  std::vector<std::string> zeilen;
  for (size_t nr = 0; nr < tafel.size(); ++nr)
    zeilen.push_back(std::to_string(nr + 1) + ": " + Beschreibung(tafel[nr]));
  return zeilen;
}

// The 78 items with the first ones given and the rest empty.
Stundentafel Tafel(const std::vector<TafelPosten>& erste) {
  Stundentafel tafel;
  for (size_t nr = 0; nr < erste.size(); ++nr) tafel[nr] = erste[nr];
  return tafel;
}

// Item numbers as the format counts them (1 to 78).
TafelPosten& Posten(Stundentafel& tafel, int nr) { return tafel[static_cast<size_t>(nr - 1)]; }

// The table the window saves right after opening with its design values: the title shown
// when none is kept, hours, surcharge hours and amounts "0", the rates in the settings'
// format "0,00", empty labels, all ten boxes unticked, the percentages 10, 25, 50, 100, 0
// and the three reserved items empty.
Stundentafel StandardTafel() {
  Stundentafel t;
  Posten(t, 1) = Text("Überschrift für Zwischenablage");
  for (int nr = 2; nr <= 8; ++nr) Posten(t, nr) = Text("0");        // hours
  for (int nr = 9; nr <= 15; ++nr) Posten(t, nr) = Text("0,00");    // rates
  for (int nr = 16; nr <= 50; ++nr) Posten(t, nr) = Text("0");      // surcharge hours
  for (int nr = 51; nr <= 55; ++nr) Posten(t, nr) = Text("");       // labels
  for (int nr = 56; nr <= 60; ++nr) Posten(t, nr) = Text("0");      // amounts
  for (int nr = 61; nr <= 65; ++nr) Posten(t, nr) = Kasten(false);  // the parts' boxes
  const char* prozente[] = {"10", "25", "50", "100", "0"};
  for (int nr = 66; nr <= 70; ++nr) Posten(t, nr) = Text(prozente[nr - 66]);
  for (int nr = 71; nr <= 75; ++nr) Posten(t, nr) = Kasten(false);  // column boxes 3, 4, 5, 1, 2
  return t;
}

// Items given by their number (1 to 78).
using PostenListe = std::vector<std::pair<int, TafelPosten>>;

Stundentafel StandardMit(const PostenListe& geaendert) {
  Stundentafel t = StandardTafel();
  for (const auto& [nr, posten] : geaendert) Posten(t, nr) = posten;
  return t;
}

// Texts the format must carry: a comma, double quotes, umlauts, the euro sign and a
// character Windows-1252 has no place for; an amount as typed.
const PostenListe kBeschriftungen = {
    {1, Text("Lohn für März")},  {51, Text("Zulage, steuerfrei")},
    {52, Text("Prämie \"Q1\"")}, {53, Text("Überstunden-Zuschuß")},
    {54, Text("Fahrgeld 5 €")},  {55, Text("Zuschlag → Nacht")},
    {56, Text("1.250,50")},
};
// How those two texts read back.
const PostenListe kBeschriftungenGelesen = {{52, Text("Prämie 'Q1'")}, {55, Text("Zuschlag ? Nacht")}};

// ---- Golden files ------------------------------------------------------------------------

struct GoldenFall {
  const char* datei;
  PostenListe geaendert;  // against the standard table
  PostenListe gelesen;    // items the file gives back otherwise: what the format cannot carry
};

const GoldenFall kGoldenFaelle[] = {
    {"standard.stt", {}, {}},
    // Row 1 as in the 160 hours at 12,50 example, part 1 tax-free, columns 1 and 5 tax-free.
    {"spalten_1_und_5_steuerfrei.stt",
     {{1, Text("Juni")},
      {2, Text("160")},
      {9, Text("12,50")},
      {16, Text("8")},
      {44, Text("2,5")},
      {61, Kasten(true)},
      {73, Kasten(true)},   // Frei4: column 5
      {74, Kasten(true)}},  // Frei0: column 1
     {}},
    {"beschriftungen.stt", kBeschriftungen, kBeschriftungenGelesen},
};

TEST(StundentafelGolden, JedeDateiDesOrdnersHatIhrenFall) {
  std::vector<std::string> namen;
  for (const GoldenFall& f : kGoldenFaelle) namen.push_back(std::string(f.datei, std::string(f.datei).size() - 4));
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(support::GoldenCases(support::GoldenFolder("stt"), ".stt"), namen);
}

TEST(StundentafelGolden, SchreibtJedeTafelByteFuerByte) {
  for (const GoldenFall& f : kGoldenFaelle) {
    EXPECT_EQ(Stundentafel_schreiben(StandardMit(f.geaendert)),
              support::GoldenBytes(support::GoldenFolder("stt") / f.datei))
        << f.datei;
  }
}

TEST(StundentafelGolden, LiestJedeDateiZurueck) {
  for (const GoldenFall& f : kGoldenFaelle) {
    Stundentafel erwartet = StandardMit(f.geaendert);
    for (const auto& [nr, posten] : f.gelesen) Posten(erwartet, nr) = posten;
    const Stundentafel gelesen = Stundentafel_lesen(support::GoldenBytes(support::GoldenFolder("stt") / f.datei));
    EXPECT_EQ(Beschreibungen(gelesen), Beschreibungen(erwartet)) << f.datei;
  }
}

// ---- Reading -----------------------------------------------------------------------------

TEST(StundentafelLesen, PostenNachDenLeseregeln) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<TafelPosten> erwartet;  // the first items; every later one is empty
  };
  const Fall faelle[] = {
      {"CR LF trennt wie ein Komma", "\"a\",1\r\n\"b\"", {Text("a"), Zahl("1", 1), Text("b")}},
      {"LF trennt", "\"a\",1\n\"b\"", {Text("a"), Zahl("1", 1), Text("b")}},
      {"ein einzelnes CR trennt", "\"a\",1\r\"b\"", {Text("a"), Zahl("1", 1), Text("b")}},
      // The saved line ends in ",,,\r\n": a comma just before the line end leaves one empty
      // item, ended by the line end.
      {"Komma vor dem Zeilenende", "\"a\",\r\n\"b\"", {Text("a"), Leer(), Text("b")}},
      {"Leerzeile ist ein leerer Posten", "\"a\"\r\n\r\n\"b\"", {Text("a"), Leer(), Text("b")}},
      {"Leerzeichen um ungequotete Posten",
       "  12.5  ,  Lohn Juni  , #TRUE# ,\t#FALSE#\t",
       {Zahl("12.5", 12.5), Text("Lohn Juni"), Kasten(true), Kasten(false)}},
      {"Leerzeichen im Anfuehrungstext bleiben", "  \" a b \"  ,x", {Text(" a b "), Text("x")}},
      {"Rest nach dem Anfuehrungszeichen uebergangen", "\"ab\"cd,\"x\" \"y\",3", {Text("ab"), Text("x"), Zahl("3", 3)}},
      {"Komma im Anfuehrungstext", "\"Zulage, steuerfrei\",\"c\"", {Text("Zulage, steuerfrei"), Text("c")}},
      {"leerer Anfuehrungstext ist Text, nichts ist leer", "\"\",,\"x\"", {Text(""), Leer(), Text("x")}},
      {"Zeilenumbruch im Anfuehrungstext", "\"ab\r\ncd\",2", {Text("ab\r\ncd"), Zahl("2", 2)}},
      {"nie geschlossenes Anfuehrungszeichen", "1,\"ab\r\ncd", {Zahl("1", 1), Text("ab\r\ncd")}},
      {"Kastenstand in Anfuehrungszeichen ist Text",
       "\"#TRUE#\",#true#,#FALSE",
       {Text("#TRUE#"), Text("#true#"), Text("#FALSE")}},
      // Numbers as the format writes them: "." as the point, a sign, an exponent.
      // 1.7e308 lies just below the largest double (1.797...e308); 1e-400 below the
      // smallest one reads as 0.
      {"Zahlen",
       "-3,+4,.5,1E3,12.50,-2.5e-1,1.7e308,1e-400",
       {Zahl("-3", -3), Zahl("+4", 4), Zahl(".5", 0.5), Zahl("1E3", 1000), Zahl("12.50", 12.5), Zahl("-2.5e-1", -0.25),
        Zahl("1.7e308", 1.7e308), Zahl("1e-400", 0)}},
      // 2e308 is beyond the largest double: the text as it stands.
      {"keine Zahlen",
       "1.2.3,0x10,inf,2e308,1e999,12a,1.000.000,E5",
       {Text("1.2.3"), Text("0x10"), Text("inf"), Text("2e308"), Text("1e999"), Text("12a"), Text("1.000.000"),
        Text("E5")}},
      {"Komma im ungequoteten Betrag trennt", "12,50", {Zahl("12", 12), Zahl("50", 50)}},
      {"Windows-1252", "\"\xC4rger \x80 \xDF\",\x84x\x93", {Text("Ärger € ß"), Text("„x“")}},
      {"gueltiges UTF-8", "\"Ärger € ß\"", {Text("Ärger € ß")}},
      {"UTF-8 mit Byte-Order-Mark", "\xEF\xBB\xBF\"Ärger\",1", {Text("Ärger"), Zahl("1", 1)}},
      {"weniger Posten", "\"Juni\",\"160\",\"0\"\r\n", {Text("Juni"), Text("160"), Text("0")}},
      {"keine Bytes", "", {}},
      {"nur ein Zeilenende", "\r\n", {}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Beschreibungen(Stundentafel_lesen(f.bytes)), Beschreibungen(Tafel(f.erwartet))) << f.name;
  }
}

TEST(StundentafelLesen, PostenNachDem78stenWerdenNichtGelesen) {
  std::string bytes;
  for (int k = 1; k <= 80; ++k) bytes += std::to_string(k) + (k % 10 == 0 ? "\r\n" : ",");
  const Stundentafel tafel = Stundentafel_lesen(bytes);
  for (int k = 1; k <= 78; ++k) {
    EXPECT_EQ(Beschreibung(tafel[static_cast<size_t>(k - 1)]), Beschreibung(Zahl(std::to_string(k), k)));
  }
}

// ---- Writing -----------------------------------------------------------------------------

// Item 2 of an otherwise empty table: item 1 empty before it, 76 empty items after it.
TEST(StundentafelSchreiben, JedeArtVonPosten) {
  struct Fall {
    const char* name;
    TafelPosten posten;
    std::string geschrieben;
  };
  const Fall faelle[] = {
      {"leer", Leer(), ""},
      {"Text", Text("12,50"), "\"12,50\""},
      {"leerer Text", Text(""), "\"\""},
      {"Anfuehrungszeichen", Text("x\"y\""), "\"x'y'\""},
      {"Windows-1252", Text("Ärger € ß"), "\"\xC4rger \x80 \xDF\""},
      {"nicht in Windows-1252", Text("Zuschlag → Nacht ✓"), "\"Zuschlag ? Nacht ?\""},
      {"gesetzter Kasten", Kasten(true), "#TRUE#"},
      {"leerer Kasten", Kasten(false), "#FALSE#"},
      // A number read from a file goes back as it stood, one built without its file text
      // from its value; unquoted either way, so that it reads back as a number.
      {"Zahl wie gelesen", Zahl("12.50", 12.5), "12.50"},
      {"Zahl mit Vorzeichen und Exponent", Zahl("-2.5e-1", -0.25), "-2.5e-1"},
      {"Zahl ohne Dateitext", Zahl("", 2.5), "2.5"},
      {"Zahl mit Komma im Text", Zahl("1,5", 1.5), "1.5"},
  };
  for (const Fall& f : faelle) {
    Stundentafel tafel;
    tafel[1] = f.posten;
    EXPECT_EQ(Stundentafel_schreiben(tafel), "," + f.geschrieben + std::string(76, ',') + "\r\n") << f.name;
  }
}

// Every kind of item in every place: what is written reads back item for item.
TEST(StundentafelSchreiben, GeschriebenUndGelesenGibtJedenPostenZurueck) {
  const TafelPosten muster[] = {
      Text("Überschrift für Zwischenablage"),
      Text("7,5"),
      Text(""),
      Kasten(true),
      Leer(),
      Text("Zulage, steuerfrei"),
      Kasten(false),
      Zahl("12.5", 12.5),
      Text("  Leerzeichen  "),
      Text("#TRUE#"),
      Text("Zeile 1\r\nZeile 2"),
      Text("Fahrgeld 5 €"),
      Zahl("-1E3", -1000),
  };
  Stundentafel tafel;
  for (size_t nr = 0; nr < tafel.size(); ++nr) tafel[nr] = muster[nr % std::size(muster)];
  EXPECT_EQ(Beschreibungen(Stundentafel_lesen(Stundentafel_schreiben(tafel))), Beschreibungen(tafel));
}

// ---- Any bytes ---------------------------------------------------------------------------

// Bytes of a record's own characters, so that random lines hit the separators, quotes, box
// states and numbers often; every fourth string also any byte at all.
std::string Zufallsbytes(std::mt19937& zufall, bool ascii) {
  static const std::string zeichen = ",,,\"\"\"\r\n \t#TRUEFALS0123456789.-+eEx";
  std::uniform_int_distribution<size_t> laenge(0, 200);
  std::uniform_int_distribution<int> art(0, 3);
  std::uniform_int_distribution<size_t> auswahl(0, zeichen.size() - 1);
  std::uniform_int_distribution<int> byte(0, ascii ? 127 : 255);
  std::string s(laenge(zufall), ' ');
  for (char& c : s) c = art(zufall) == 0 ? static_cast<char>(byte(zufall)) : zeichen[auswahl(zufall)];
  return s;
}

TEST(StundentafelBytes, ZufaelligeBytesWerdenOhneFehlerGelesen) {
  std::mt19937 zufall(20261214);
  for (int k = 0; k < 3000; ++k) {
    const std::string bytes = Zufallsbytes(zufall, false);
    EXPECT_NO_THROW(Stundentafel_lesen(bytes)) << testing::PrintToString(bytes);
  }
}

// What was read from any ASCII bytes is written so that it reads back the same: the reader
// and the writer split items alike. Only a double quote inside an unquoted item changes
// (the writer quotes the item and writes the quote as an apostrophe).
TEST(StundentafelBytes, GelesenesWirdSoGeschriebenDassEsGleichZurueckkommt) {
  std::mt19937 zufall(1846);
  for (int k = 0; k < 3000; ++k) {
    const std::string bytes = Zufallsbytes(zufall, true);
    Stundentafel erwartet = Stundentafel_lesen(bytes);
    for (TafelPosten& p : erwartet) std::replace(p.text.begin(), p.text.end(), '"', '\'');
    EXPECT_EQ(Beschreibungen(Stundentafel_lesen(Stundentafel_schreiben(erwartet))), Beschreibungen(erwartet))
        << testing::PrintToString(bytes);
  }
}

// A file cut off anywhere: the items before the last comma come back whole, the one cut
// is whatever its rest reads as, and the ones after it are empty.
TEST(StundentafelBytes, AbgeschnitteneDateiGibtDieGanzenPostenDavor) {
  Stundentafel voll = StandardMit(kBeschriftungen);
  for (const auto& [nr, posten] : kBeschriftungenGelesen) Posten(voll, nr) = posten;
  Posten(voll, 2) = Text("zwei\r\nZeilen");
  Posten(voll, 76) = Zahl("7.5", 7.5);
  const std::string bytes = Stundentafel_schreiben(voll);
  int kommas = 0;  // the commas outside quotes before the cut: the items complete
  bool inText = false;
  for (size_t schnitt = 0; schnitt <= bytes.size(); ++schnitt) {
    const Stundentafel gelesen = Stundentafel_lesen(bytes.substr(0, schnitt));
    for (int nr = 1; nr <= kTafelPosten; ++nr) {
      const TafelPosten& ist = gelesen[static_cast<size_t>(nr - 1)];
      if (nr <= kommas) {
        EXPECT_EQ(Beschreibung(ist), Beschreibung(Posten(voll, nr))) << "Schnitt " << schnitt << ", Posten " << nr;
      } else if (nr > kommas + 1) {
        EXPECT_EQ(ist.art, Art::Leer) << "Schnitt " << schnitt << ", Posten " << nr;
      }
    }
    if (schnitt < bytes.size()) {
      if (bytes[schnitt] == '"') inText = !inText;
      if (bytes[schnitt] == ',' && !inText) ++kommas;
    }
  }
  EXPECT_EQ(kommas, 77);
}

TEST(StundentafelBytes, SehrLangeZeilen) {
  const size_t n = 1 << 20;
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<TafelPosten> erwartet;
  };
  const Fall faelle[] = {
      {"langer Text ohne Anfuehrungszeichen", std::string(n, 'x') + ",1", {Text(std::string(n, 'x')), Zahl("1", 1)}},
      {"nie geschlossener langer Text", "\"" + std::string(n, 'y'), {Text(std::string(n, 'y'))}},
      // Far beyond the range of a double: no number, the text as it stands.
      {"eine Million Ziffern", std::string(n, '9'), {Text(std::string(n, '9'))}},
      {"nur Kommas", std::string(n, ','), {}},
      {"nur Leerzeichen", std::string(n, ' ') + "#TRUE#", {Kasten(true)}},
      {"nur Zeilenenden", std::string(n, '\n') + "2", {}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Beschreibungen(Stundentafel_lesen(f.bytes)), Beschreibungen(Tafel(f.erwartet))) << f.name;
  }
}

}  // namespace
}  // namespace tarvex::hourly
