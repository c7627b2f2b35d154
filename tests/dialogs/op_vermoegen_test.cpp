// Tab 3 of the settings dialog: the total of the capital-forming payments, the employer's
// part of it, the question on the gross, and the close's refusal of a part above the total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/op_testfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpFenster;

constexpr const char* kZuGross =
    "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!";

TEST(OpVermoegen, ArbeitgeberanteilMerktSeineOption) {
  struct Fall {
    int16_t index;
    bool frage;   // the question whether the part is contained in the gross
    bool anders;  // the typed amount's box
  };
  const Fall faelle[] = {{3, true, false}, {7, true, true}, {0, false, false}, {1, true, false}};
  OpFenster o(110, 1);
  auto& op = o.op;
  o.rs().VWLBetrag = 40;
  o.rs().VWLAGAnteil = 20;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.index);
    op.ArbGebTeil(f.index).SetValue(true);
    EXPECT_EQ(op.ArbGebTeilWahl, f.index);
    EXPECT_EQ(op.Frame3D3.visible, f.frage);
    EXPECT_EQ(op.Text1.visible, f.anders);
    EXPECT_EQ(op.Bezeichnung14.visible, f.anders);
  }
}

TEST(OpVermoegen, AndererArbeitgeberanteilNieUeberDemGesamtwert) {
  struct Fall {
    const char* name;
    float anteil;         // VWLAGAnteil
    const char* eingabe;  // typed after "anderer Wert" was chosen ("" none)
    const char* text;     // the box afterwards
    float anders;         // VWLAGAnteilAnders afterwards
    bool meldung;
  };
  // The total is 40 in every case.
  const std::vector<Fall> faelle{
      {"Anteil 20 unter dem Gesamtwert", 20, nullptr, "20", 20, false},
      {"Anteil 50 über dem Gesamtwert zeigt 40", 50, nullptr, "40", 40, false},
      {"45 getippt: Meldung, 40 zurück", 20, "45", "40", 40, true},
      {"40 getippt", 20, "40", "40", 40, false},
      {"12,5 getippt", 20, "12,5", "12,5", 12.5f, false},
      {"geleert wird 0", 20, "", "0", 0, false},
      {"Text ohne Zahl wird 0", 20, "x", "0", 0, false},
      {"der Anfang einer Zahl wartet", 20, ",", ",", 20, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpFenster o(110, 1);
    auto& op = o.op;
    o.rs().VWLBetrag = 40;
    o.rs().VWLAGAnteil = f.anteil;
    op.ArbGebTeil(7).SetValue(true);
    if (f.eingabe) op.Text1.SetText(f.eingabe);
    EXPECT_EQ(op.Text1.text(), f.text);
    EXPECT_EQ(o.rs().VWLAGAnteilAnders, f.anders);
    const auto& gezeigt = o.dienste().messages.shown;
    ASSERT_EQ(gezeigt.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(gezeigt[0].prompt, kZuGross);
      EXPECT_EQ(gezeigt[0].style, platform::msg::kExclamation);
      EXPECT_EQ(gezeigt[0].title, "Eingabe korrigieren!");
      EXPECT_EQ(op.Text1.selStart, 0);
      EXPECT_EQ(op.Text1.selLength, 2);
    }
  }
}

TEST(OpVermoegen, FoerdergrenzenZeigtDasHinweisfenster) {
  OpFenster o(111, 1);
  o.op.FoerdergrenzenCmd.visible = true;  // shown from 2011
  o.op.FoerdergrenzenCmd.enabled = true;
  o.op.FoerdergrenzenCmd.Click();
  const auto& aufrufe = o.dienste().forms.calls;
  ASSERT_FALSE(aufrufe.empty());
  EXPECT_EQ(aufrufe.back().what, "ShowModal");
  EXPECT_EQ(aufrufe.back().form, "Form9");
  EXPECT_TRUE(o.dienste().messages.shown.empty());
}

}  // namespace
}  // namespace tarvex::dialogs
