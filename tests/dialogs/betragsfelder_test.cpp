#include "dialogs/betragsfelder.hpp"

#include <gtest/gtest.h>

namespace tarvex::dialogs {
namespace {

const platform::Separators kDeutsch = platform::GermanSeparators();

TEST(Betragsfelder, ZiffernfilterLaesstNurZiffernRuecktasteKommaUndPunktDurch) {
  struct Fall {
    char taste;
    bool minus;
    bool durch;
  };
  for (const Fall f :
       {Fall{'7', false, true}, Fall{',', false, true}, Fall{'.', false, true}, Fall{8, false, true},
        Fall{'a', false, false}, Fall{'-', false, false}, Fall{'-', true, true}, Fall{' ', true, false}}) {
    int16_t taste = f.taste;
    Ziffernfilter(taste, f.minus);
    EXPECT_EQ(taste != 0, f.durch) << "Taste " << static_cast<int>(f.taste);
  }
}

TEST(Betragsfelder, BereinigenKuerztBisZurZahlUndSetztLeerAufNull) {
  platform::TextBox feld("feld");
  int laeufe = 0;
  feld.onChange = [&] {
    ++laeufe;
    Bereinigen(feld, kDeutsch);
  };
  feld.SetText("12a");
  EXPECT_EQ(feld.text(), "12");
  feld.SetText("");
  EXPECT_EQ(feld.text(), "0");
  feld.SetText("1,");  // still on its way to a number
  EXPECT_EQ(feld.text(), "1,");
  feld.SetText("1,2,3");
  EXPECT_EQ(feld.text(), "1,2");
  EXPECT_GT(laeufe, 4);
}

TEST(Betragsfelder, ZahlUndZahltextFolgenDemGebietsschema) {
  EXPECT_EQ(Zahl("1234,5", kDeutsch), 1234.5);
  EXPECT_EQ(Zahl("1,2,3", kDeutsch), std::nullopt);
  EXPECT_EQ(Zahl("", kDeutsch), std::nullopt);
  EXPECT_EQ(Zahltext(14.6f, kDeutsch), "14,6");
  EXPECT_EQ(Zahltext(0.0f, kDeutsch), "0");
}

}  // namespace
}  // namespace tarvex::dialogs
