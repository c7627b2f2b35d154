// Tab 3 of the settings dialog: the total of the capital-forming payments, the employer's
// part of it, the question on the gross, and the close's refusal of a part above the total.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpAmHauptfenster;

constexpr const char* kZuGross =
    "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!";

TEST(OpVermoegen, ArbeitgeberanteilMerktSeineOption) {
  struct Fall {
    int16_t index;
    bool frage;   // the question whether the part is contained in the gross
    bool anders;  // the typed amount's box
  };
  const Fall faelle[] = {{3, true, false}, {7, true, true}, {0, false, false}, {1, true, false}};
  OpAmHauptfenster o(2010, 1);
  auto& op = o.op;
  o.rs.VWLBetrag = 40;
  o.rs.VWLAGAnteil = 20;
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
    OpAmHauptfenster o(2010, 1);
    auto& op = o.op;
    o.rs.VWLBetrag = 40;
    o.rs.VWLAGAnteil = f.anteil;
    op.ArbGebTeil(7).SetValue(true);
    if (f.eingabe) op.Text1.SetText(f.eingabe);
    EXPECT_EQ(op.Text1.text(), f.text);
    EXPECT_EQ(o.rs.VWLAGAnteilAnders, f.anders);
    const auto& gezeigt = o.dienste.messages.shown;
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
  OpAmHauptfenster o(2011, 1);
  o.op.FoerdergrenzenCmd.visible = true;  // shown from 2011
  o.op.FoerdergrenzenCmd.enabled = true;
  o.op.FoerdergrenzenCmd.Click();
  const auto& aufrufe = o.dienste.forms.calls;
  ASSERT_FALSE(aufrufe.empty());
  EXPECT_EQ(aufrufe.back().what, "ShowModal");
  EXPECT_EQ(aufrufe.back().form, "Form9");
  EXPECT_TRUE(o.dienste.messages.shown.empty());
}

TEST(OpVermoegen, GesamtwertBietetNurAnteileBisZuIhmAn) {
  struct Fall {
    const char* name;
    int16_t jahrCode;
    int16_t index;
    float betrag;               // VWLBetrag afterwards (33 before)
    std::vector<int> sichtbar;  // employer options 1..6 shown afterwards
    bool anders;                // the box for another total shown
  };
  const std::vector<Fall> faelle{
      // 4 x 10 euro = 40; only 10 to 40 euro may be the employer's.
      {"2010 40 Euro", 110, 4, 40, {1, 2, 3, 4}, false},
      // 2 x 13 DM = 26: 13 and 26 DM.
      {"2000 26 DM", 100, 2, 26, {1, 2}, false},
      // 6 x 13 DM = 78: every DM step.
      {"2001 78 DM", 101, 6, 78, {1, 2, 3, 4, 5, 6}, false},
      {"keine", 110, 0, 0, {}, false},
      // Another total keeps the amount and shows it; the euro steps stay four.
      {"2010 anderer Wert", 110, 7, 33, {1, 2, 3, 4}, true},
      {"2000 anderer Wert", 100, 7, 33, {1, 2, 3, 4, 5, 6}, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(1900 + f.jahrCode, 1);
    auto& op = o.op;
    o.rs.VWLBetrag = 33;
    for (int i = 1; i <= 6; ++i) op.ArbGebTeil(i).visible = i <= 4 || f.jahrCode < 102;  // as loaded
    op.ArbGebTeil(3).SetValue(true);                                                     // a part chosen before
    op.VermLeist(f.index).SetValue(true);
    EXPECT_EQ(o.rs.VWLBetrag, f.betrag);
    for (int i = 1; i <= 6; ++i) {
      SCOPED_TRACE(i);
      const bool soll = std::find(f.sichtbar.begin(), f.sichtbar.end(), i) != f.sichtbar.end();
      EXPECT_EQ(op.ArbGebTeil(i).visible, soll);
    }
    // A new total starts the part at "nichts".
    EXPECT_TRUE(op.ArbGebTeil(0).value());
    EXPECT_EQ(op.ArbGebTeilWahl, 0);
    EXPECT_FALSE(op.Frame3D3.visible);
    EXPECT_FALSE(op.Text1.visible);
    EXPECT_EQ(op.AndVerm.visible, f.anders);
    EXPECT_EQ(op.Bezeichnung39.visible, f.anders);
    if (f.anders) {
      EXPECT_EQ(op.AndVerm.text(), "33");
    }
  }
}

TEST(OpVermoegen, AndererGesamtwertNimmtNurZahlen) {
  struct Fall {
    const char* eingabe;
    const char* text;  // the box afterwards
    float betrag;      // VWLBetrag afterwards (33 before)
  };
  const std::vector<Fall> faelle{
      {"50", "50", 50}, {"12,5", "12,5", 12.5f}, {"", "0", 0},           {"5x", "5", 5},
      {"abc", "0", 0},  {"-5", "0", 0},          {"1,2,3", "1,2", 1.2f}, {"7€", "7", 7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    OpAmHauptfenster o(2010, 1);
    auto& op = o.op;
    o.rs.VWLBetrag = 33;
    op.VermLeist(7).SetValue(true);
    op.AndVerm.SetText(f.eingabe);
    EXPECT_EQ(op.AndVerm.text(), f.text);
    EXPECT_EQ(o.rs.VWLBetrag, f.betrag);
    // The typed total is not compared with the part; no message.
    EXPECT_TRUE(o.dienste.messages.shown.empty());
  }
}

TEST(OpVermoegen, TastenfilterDerBeidenBetraege) {
  OpAmHauptfenster o(2010, 1);
  for (pf::TextBox* feld : {&o.op.AndVerm, &o.op.Text1}) {
    SCOPED_TRACE(feld->name());
    for (int16_t taste : {int16_t{'0'}, int16_t{'9'}, int16_t{','}, int16_t{'.'}, int16_t{8}}) {
      int16_t k = taste;
      feld->onKeyPress(k);
      EXPECT_EQ(k, taste);
    }
    for (int16_t taste : {int16_t{'a'}, int16_t{'-'}, int16_t{'+'}}) {
      int16_t k = taste;
      feld->onKeyPress(k);
      EXPECT_EQ(k, 0);
    }
  }
}

TEST(OpVermoegen, EnthaltenUndHinweise) {
  OpAmHauptfenster o(2010, 1);
  auto& op = o.op;
  op.Enthalten(1).SetValue(true);
  EXPECT_EQ(o.rs.VWLAGzuBrutto, 1);
  op.Enthalten(0).SetValue(true);
  EXPECT_EQ(o.rs.VWLAGzuBrutto, 0);
  op.Text1_MouseMove();
  EXPECT_EQ(o.Status(), "Klicken, um den abweichenden Wert des Arbeitgeberanteils einzugeben!");
  op.Rahmen4_MouseMove();
  EXPECT_EQ(o.Status(), "... ist steuerpflichtig in etwa in der Höhe des Grenzsteuersatzes.");
  // Entering the box selects its text.
  o.rs.VWLBetrag = 40;
  op.Text1.SetText("12,5");
  op.Text1_GotFocus();
  EXPECT_EQ(op.Text1.selStart, 0);
  EXPECT_EQ(op.Text1.selLength, 4);
}

}  // namespace
}  // namespace tarvex::dialogs
