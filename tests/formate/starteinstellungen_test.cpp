// The start values as the program reads them, without the main window.

#include "storage/formate/starteinstellungen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/formate/voreinstellungen_leser.hpp"

namespace tarvex::storage {
namespace {

const platform::Separators kDeutsch = platform::GermanSeparators();

TEST(Starteinstellungen, StartwertImBereichNimmtNurZahlenImRasterDesBereichs) {
  struct Fall {
    const char* name;
    std::string text;
    double von, bis, schritt;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"untere Grenze", "0", 0, 99.5, 0.5, true},
      {"Halbe im Halbraster", "2,5", 0, 99.5, 0.5, true},
      {"obere Grenze", "99,5", 0, 99.5, 0.5, true},
      {"ueber der Grenze", "100", 0, 99.5, 0.5, false},
      {"Viertel ausserhalb des Rasters", "2,25", 0, 99.5, 0.5, false},
      {"Halbe bei ganzen Zahlen", "1,5", 1, 6, 1, false},
      {"negativ mit erlaubtem Minus", "-1", -1, 1, 1, true},
      {"keine Zahl", "x", 0, 10, 1, false},
      {"leer", "", 0, 10, 1, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(StartwertImBereich(f.text, kDeutsch, f.von, f.bis, f.schritt), f.erwartet) << f.name;
  }
}

TEST(Starteinstellungen, ZahlenImFormatDesBenutzers) {
  // 2,5 halves to the even neighbour 2; 3,5 to 4; 32767,5 to 32768, outside int16.
  EXPECT_EQ(Ganzzahl("2,5", kDeutsch), std::optional<int16_t>(2));
  EXPECT_EQ(Ganzzahl("3,5", kDeutsch), std::optional<int16_t>(4));
  EXPECT_EQ(Ganzzahl("32767,5", kDeutsch), std::nullopt);
  EXPECT_EQ(Ganzzahl("abc", kDeutsch), std::nullopt);
  EXPECT_EQ(Einzelzahl("14,6", kDeutsch), std::optional<float>(14.6f));
  EXPECT_EQ(Einzelzahl("", kDeutsch), std::nullopt);
}

TEST(Starteinstellungen, FremdesDezimalzeichenWirdDasDesBenutzers) {
  EXPECT_EQ(TrennerAnpassen("14.6", ","), "14,6");
  EXPECT_EQ(TrennerAnpassen("14,6", "."), "14.6");
  EXPECT_EQ(TrennerAnpassen("14,6", ","), "14,6");
  // Only the first foreign separator is rewritten.
  EXPECT_EQ(TrennerAnpassen("1.2.3", ","), "1,2.3");
}

TEST(Starteinstellungen, JahrDerUhrBleibtImRechenbereich) {
  // The program computes 1992 (code 92) to 2023 (code 123).
  struct Fall {
    int jahr;
    int16_t code;
  };
  for (const Fall f : {Fall{1980, 92}, Fall{1992, 92}, Fall{2005, 105}, Fall{2023, 123}, Fall{2031, 123}}) {
    platform::DateTime jetzt;
    jetzt.year = f.jahr;
    EXPECT_EQ(JahrCodeDerUhr(jetzt), f.code) << f.jahr;
  }
  EXPECT_EQ(Jahrtext(2023), "2023");
  EXPECT_EQ(Jahrtext(1992), "1992");
}

TEST(Starteinstellungen, StartwerteAusserhalbIhresBereichsSindUnzulaessig) {
  std::array<platform::Variant, 12> bisher{};
  struct Fall {
    size_t index;
    const char* wert;
    bool zulaessig;
  };
  // Index 0 children (halves 0-99,5), 1 class (1-6), 4 state (West list 0-10 while Neuland
  // is not "1"), 10 miners' scheme (-1 to 1).
  const Fall faelle[] = {
      {0, "1,5", true}, {0, "1,25", false}, {1, "6", true},    {1, "7", false}, {4, "10", true},
      {4, "11", false}, {10, "-1", true},   {10, "-2", false}, {5, "x", true},  // no range: taken as read
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(StartwertZulaessig(f.index, f.wert, bisher, kDeutsch), f.zulaessig) << f.index << " " << f.wert;
  }
  // In the East list (Neuland "1") the states run 0 to 5 only.
  bisher[3] = platform::Variant(std::string("1"));
  EXPECT_TRUE(StartwertZulaessig(4, "5", bisher, kDeutsch));
  EXPECT_FALSE(StartwertZulaessig(4, "6", bisher, kDeutsch));
}

TEST(Starteinstellungen, LeserMeldetKeineZahlUndUeberlaufMitIhrenNummern) {
  // A missing file gives every key its default, so the defaults carry the texts to convert.
  const Leser leser("/nicht/vorhanden/tarvex.ini", kDeutsch);
  EXPECT_EQ(leser.TextOderNull("Randeinstellung", "oben", "", 5), "0");
  EXPECT_EQ(leser.Ganz("42"), 42);
  try {
    leser.Ganz("abc");
    ADD_FAILURE() << "no number must throw";
  } catch (const Ladefehler& f) {
    EXPECT_EQ(f.nummer, 13);
  }
  try {
    leser.Ganz("40000");
    ADD_FAILURE() << "beyond int16 must throw";
  } catch (const Ladefehler& f) {
    EXPECT_EQ(f.nummer, 6);
  }
  const std::string meldung = Fehlermeldung(kUeberlauf, " Lesen der Fixwerte 4 ");
  EXPECT_NE(meldung.find("Fehler 6\nwurde ausgelöst beim:  Lesen der Fixwerte 4 ,\nwegen: Überlauf"), std::string::npos)
      << meldung;
}

}  // namespace
}  // namespace tarvex::storage
