/*
 * Checks amount boxes at three points: filtering a typed key, repairing the text after a change,
 * and converting between text and number. The repair functions run inside the box's own change
 * handler, so each SetText triggers them and the checks read what is left in the box.
 */
#include "dialogs/betragsfelder.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_dialogs.hpp"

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
    // The filter works on the key in place and rejects it by setting it to 0, hence a writable
    // copy.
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
  // Four SetText calls alone give four runs; a fifth shows that a correction fires onChange again,
  // so corrected text must pass unchanged.
  EXPECT_GT(laeufe, 4);
}

TEST(Betragsfelder, AblehnenZeigtDenLetztenAngenommenenText) {
  struct Fall {
    const char* name;
    bool minus;
    const char* eingabe;
    const char* danach;
    bool meldung;
  };
  // The box held "12,5" before each input.
  const Fall faelle[] = {
      {"an amount", false, "3", "3", false},
      {"a beginning", false, "3,", "3,", false},
      {"empty", false, "", "0", false},
      {"letters", false, "3a", "12,5", true},
      {"two decimal commas", false, "1,2,3", "12,5", true},
      {"a sign where none may be typed", false, "-3", "12,5", true},
      {"a sign where one may be typed", true, "-3", "-3", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    platform::ScriptedMessages meldungen;
    platform::TextBox feld("feld");
    // Outlives the single handler run: "12,5" is stored by the first change and put back when the
    // second is rejected.
    std::string angenommen;
    feld.onChange = [&] { Ablehnen(feld, angenommen, kDeutsch, meldungen, f.minus); };
    feld.SetText("12,5");
    feld.SetText(f.eingabe);
    EXPECT_EQ(feld.text(), f.danach);
    ASSERT_EQ(meldungen.shown.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(meldungen.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
      EXPECT_EQ(meldungen.shown[0].title, "Eingabe korrigieren!");
      // Selected, so that typing replaces it.
      EXPECT_EQ(feld.selStart, 0);
      // The length of the restored "12,5", not of the rejected input.
      EXPECT_EQ(feld.selLength, 4);
    }
  }
}

TEST(Betragsfelder, ZahlUndZahltextFolgenDemGebietsschema) {
  EXPECT_EQ(Zahl("1234,5", kDeutsch), 1234.5);
  EXPECT_EQ(Zahl("1,2,3", kDeutsch), std::nullopt);
  // Empty text is no number here, although the box repairs turn it into "0".
  EXPECT_EQ(Zahl("", kDeutsch), std::nullopt);
  // 14.6f is really about 14.6000004, so the text must be rounded to float precision.
  EXPECT_EQ(Zahltext(14.6f, kDeutsch), "14,6");
  EXPECT_EQ(Zahltext(0.0f, kDeutsch), "0");
}

}  // namespace
}  // namespace tarvex::dialogs
