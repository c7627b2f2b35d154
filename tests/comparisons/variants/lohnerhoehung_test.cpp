// The salary-raise comparison: the limit of the largest gross, the step 0 and the columns'
// gross in screen order.
#include "comparisons/variants/lohnerhoehung.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kalender.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons::variants {
namespace {

using mainwindow::testing::Hauptfenster;

struct Erhoehung {
  explicit Erhoehung(int brutto) : h(core::JC(2023)) { h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto)); }
  Hauptfenster h;
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
};

// G 27000: S 1000 raises the last column to exactly 30000 and is accepted; 1000,01 would
// give 30000,03 and is refused with the limit in whole units; the gross stays.
TEST(Lohnerhoehungen, GrenzeDesGroesstenBruttos) {
  struct Case {
    const char* stufe;
    bool gezeigt;
  };
  for (const Case& c : {Case{"1000", true}, Case{"1000,01", false}}) {
    SCOPED_TRACE(c.stufe);
    Erhoehung e(27000);
    e.h.dienste.inputs.answers.push_back({c.stufe, false});
    auto f = Lohnerhoehungen(e.u);
    EXPECT_EQ(f != nullptr, c.gezeigt);
    EXPECT_EQ(e.h.rs.VergleichModus, kLohnerhoehung);
    if (f) {
      f->Load();
      EXPECT_EQ(f->Effektiv(0).caption(), "27.000,00  €");
      EXPECT_EQ(f->Effektiv(1).caption(), "28.000,00  €");
      EXPECT_EQ(f->Effektiv(3).caption(), "29.000,00  €");
      EXPECT_EQ(f->Effektiv(2).caption(), "30.000,00  €");
      EXPECT_EQ(f->SonstigZuegli(2).caption(), "+3.000,00  €");
      EXPECT_EQ(f->SonstigZuegli(0).caption(), "0,00  €");
    } else {
      ASSERT_EQ(e.h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(e.h.dienste.messages.shown[0].prompt, "Überschreitung des Maximalwertes von 30000  €!");
    }
    EXPECT_EQ(e.h.lohn.BruttoEinkommen.caption(), "27.000,00  €");
  }
}

// Step 0: every column shows the base profile; the amount row reads 0,00 in column 0 and
// "+0,00" in the others, and no difference carries a sign.
TEST(Lohnerhoehungen, StufeNullZeigtViermalDieBasis) {
  Erhoehung e(3000);
  e.h.dienste.inputs.answers.push_back({"0", false});
  auto f = Lohnerhoehungen(e.u);
  ASSERT_NE(f, nullptr);
  f->Load();
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f->NettoE(k).caption(), f->NettoE(0).caption());
    EXPECT_EQ(f->SonstigZuegli(k).caption(), "+0,00  €");
    EXPECT_EQ(f->NettoMehr(k).caption(), "0,00  €");
  }
}

// A step with three decimals: the gross bars take each column's gross in whole cents, a half
// cent to the even neighbour; the amount row shows the raise rounded half up.
// G 3000, S 100,005: 3100,005 -> 3.100,00 (310000,5 to even); 3200,01; 3300,015 -> 3.300,02
// (330001,5 to even). Raises 100,005 -> +100,01, 200,01, 300,015 -> +300,02.
TEST(Lohnerhoehungen, StufeMitDreiNachkommastellen) {
  Erhoehung e(3000);
  e.h.dienste.inputs.answers.push_back({"100,005", false});
  auto f = Lohnerhoehungen(e.u);
  ASSERT_NE(f, nullptr);
  f->Load();
  struct Spalte {
    int index;
    const char* brutto;
    const char* erhoehung;
  };
  for (const Spalte& s : {Spalte{0, "3.000,00  €", "0,00  €"}, Spalte{1, "3.100,00  €", "+100,01  €"},
                          Spalte{3, "3.200,01  €", "+200,01  €"}, Spalte{2, "3.300,02  €", "+300,02  €"}}) {
    SCOPED_TRACE(s.index);
    EXPECT_EQ(f->Effektiv(s.index).caption(), s.brutto);
    EXPECT_EQ(f->SonstigZuegli(s.index).caption(), s.erhoehung);
  }
  EXPECT_EQ(e.h.rs.VergleichBetrag, platform::Variant("100,005"));
}

TEST(Lohnerhoehungen, AbbruchNegativUndText) {
  // A text that is no number is refused, and the box comes back with it.
  struct Case {
    std::vector<platform::InputAnswer> antworten;
    size_t gefragt;
    const char* zuletzt;  // the text of the last box
    size_t meldungen;
  };
  for (const Case& c : {Case{{{"", true}}, 1, "200,00", 0}, Case{{{"-1", false}}, 1, "200,00", 0},
                        Case{{{"zwei", false}, {"", false}}, 2, "zwei", 1}}) {
    Erhoehung e(3000);
    for (const auto& a : c.antworten) e.h.dienste.inputs.answers.push_back(a);
    EXPECT_EQ(Lohnerhoehungen(e.u), nullptr);
    ASSERT_EQ(e.h.dienste.inputs.asked.size(), c.gefragt);
    EXPECT_EQ(e.h.dienste.inputs.asked.front().defaultText, "200,00");
    EXPECT_EQ(e.h.dienste.inputs.asked.back().defaultText, c.zuletzt);
    EXPECT_EQ(e.h.dienste.messages.shown.size(), c.meldungen);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
