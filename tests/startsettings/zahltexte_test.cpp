// Numbers of the start settings in the user's number format.

#include "startsettings/zahltexte.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarvex::startsettings {
namespace {

const platform::Separators kDeutsch = platform::GermanSeparators();

// A number from `von` to `bis` in steps of `schritt` (1: whole numbers, 0.5: halves, 0: any
// number of decimals).
bool StartwertImBereich(const std::string& text, double von, double bis, double schritt) {
  const Zahlregel regel{von, bis, schritt == 1 ? 0 : 18, schritt == 0.5};
  return !Zahlpruefen(text, kDeutsch, regel).has_value();
}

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
      // Any number of decimals, down to 0: never a division by the step.
      {"0 ohne Raster", "0", 0, 100, 0, true},
      {"0,00 ohne Raster", "0,00", 0, 100, 0, true},
      {"100 ohne Raster", "100", 0, 100, 0, true},
      {"knapp darueber", "100,000001", 0, 100, 0, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(StartwertImBereich(f.text, f.von, f.bis, f.schritt), f.erwartet) << f.name;
  }
}

// The rule of a start value: a number at all, then its length, its decimals, its range;
// the ends compared in exact decimals (99.999,99 is in, 99.999,991 has too many decimals).
TEST(Starteinstellungen, ZahlpruefenNenntDenGrund) {
  const Zahlregel betrag{0, 99999.99, 2, false, 9};
  const Zahlregel halbe{0, 99.5, 1, true, 4};
  struct Fall {
    const char* text;
    const Zahlregel& regel;
    std::optional<Zahlfehler> erwartet;
  };
  const Fall faelle[] = {
      {"99.999,99", betrag, std::nullopt},
      {"99999,99", betrag, std::nullopt},
      {"1.234,56", betrag, std::nullopt},
      {"0", betrag, std::nullopt},
      {"0,00", betrag, std::nullopt},
      {"100.000", betrag, Zahlfehler::AusserhalbDesBereichs},
      {"-0,01", betrag, Zahlfehler::AusserhalbDesBereichs},
      {"1,235", betrag, Zahlfehler::ZuVieleStellen},
      {"1,230", betrag, std::nullopt},  // a trailing zero is no decimal kept
      {"0001234,56", betrag, Zahlfehler::ZuLang},
      {"1e3", betrag, Zahlfehler::KeineZahl},
      {"", betrag, Zahlfehler::KeineZahl},
      {"99,5", halbe, std::nullopt},
      {"2,5", halbe, std::nullopt},
      {"2,25", halbe, Zahlfehler::ZuVieleStellen},
      {"0,3", halbe, Zahlfehler::ZuVieleStellen},
      {"100", halbe, Zahlfehler::AusserhalbDesBereichs},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Zahlpruefen(f.text, kDeutsch, f.regel), f.erwartet) << f.text;
  EXPECT_EQ(Zulaessig(betrag, kDeutsch), "0 bis 99999,99 mit höchstens 2 Nachkommastellen");
  EXPECT_EQ(Zulaessig(halbe, kDeutsch), "0 bis 99,5 in halben Schritten");
  EXPECT_EQ(Zulaessig(Zahlregel{1, 6, 0, false, 1}, kDeutsch), "ganze Zahl von 1 bis 6");
  EXPECT_EQ(Zulaessig(Zahlregel{0, 30, 1, false, 6}, kDeutsch), "0 bis 30 mit höchstens einer Nachkommastelle");
}

TEST(Starteinstellungen, ZahlenImFormatDesBenutzers) {
  // 2,5 halves to the even neighbour 2; 3,5 to 4; 32767,5 to 32768, outside int16.
  EXPECT_EQ(Ganzzahl("2,5", kDeutsch), std::optional<int16_t>(2));
  EXPECT_EQ(Ganzzahl("3,5", kDeutsch), std::optional<int16_t>(4));
  EXPECT_EQ(Ganzzahl("32767,5", kDeutsch), std::nullopt);
  EXPECT_EQ(Ganzzahl("abc", kDeutsch), std::nullopt);
  // Colour values are 32-bit: the largest (white) 16777215, halves to even, the range's
  // end by more than the rounding could bring back refused.
  EXPECT_EQ(Langzahl("16777215", kDeutsch), std::optional<int32_t>(16777215));
  EXPECT_EQ(Langzahl("-2147483648", kDeutsch), std::optional<int32_t>(INT32_MIN));
  EXPECT_EQ(Langzahl("2,5", kDeutsch), std::optional<int32_t>(2));
  EXPECT_EQ(Langzahl("2147483647,5", kDeutsch), std::nullopt);
  EXPECT_EQ(Langzahl("rot", kDeutsch), std::nullopt);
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

}  // namespace
}  // namespace tarvex::startsettings
