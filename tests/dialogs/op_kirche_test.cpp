// The church-tax tab of the settings dialog: the options set from the state, the liability
// box, the cap "3,5%" with "9%", the minimum-tax boxes and the hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpAmHauptfenster;

constexpr pf::Colour kRot = 0x000000FF;
constexpr pf::Colour kSchwarz = 0x00000000;

// The selected option among `optionen`, or -1.
int Gewaehlt(const std::vector<const pf::OptionButton*>& optionen) {
  for (size_t i = 0; i < optionen.size(); ++i) {
    if (optionen[i]->value()) return static_cast<int>(i);
  }
  return -1;
}

int PauKirGewaehlt(Op& op) {
  std::vector<const pf::OptionButton*> optionen;
  for (int i = 0; i <= 9; ++i) optionen.push_back(&op.PauKir(i));
  return Gewaehlt(optionen);
}

TEST(OpKirche, OptionenFolgenDemRechenstand) {
  struct Fall {
    const char* name;
    int16_t jahrCode;
    float satz, kapp, pauschal;
    int satzOption;  // 0 "8%", 1 "9%"
    bool pflichtig;
    int kappOption;  // 0 "keiner" .. 3 "4%"
    int pauKir;
    float pauschalDanach;
  };
  // Option i of PauKir stands for 4.5 + 0.5 × i, option 0 for 4 from 2001 and 4.5 before.
  const std::vector<Fall> faelle{
      {"9%, 3,5%, pauschal 7", 110, 9, 3.5f, 7, 1, true, 2, 5, 7},
      {"8%, kein Kappungssatz, pauschal 4 ab 2001", 101, 8, 0, 4, 0, true, 0, 0, 4},
      {"pauschal 4,5 im Jahr 2000", 100, 9, 3, 4.5f, 1, true, 1, 0, 4.5f},
      {"Kappung 4%, pauschal 5", 110, 8, 4, 5, 0, true, 3, 1, 5},
      {"pauschal 7,5: die verborgene Option 6", 110, 9, 0, 7.5f, 1, true, 0, 6, 7.5f},
      {"pauschal 8,5: die verborgene Option 8", 110, 9, 0, 8.5f, 1, true, 0, 8, 8.5f},
      {"pauschal 9: die letzte Option", 110, 9, 0, 9, 1, true, 0, 9, 9},
      {"pauschal 7,2 neben dem Raster: die Option darunter", 110, 9, 0, 7.2f, 1, true, 0, 5, 7.2f},
      // Outside the options: the first option, whose rate the state takes.
      {"pauschal 3 ab 2001", 110, 9, 0, 3, 1, true, 0, 0, 4},
      {"pauschal 4,2 ab 2001", 110, 9, 0, 4.2f, 1, true, 0, 0, 4},
      {"pauschal 9,5", 110, 9, 0, 9.5f, 1, true, 0, 0, 4},
      {"pauschal 10 im Jahr 2000", 100, 9, 0, 10, 1, true, 0, 0, 4.5f},
      {"pauschal 0", 110, 9, 0, 0, 1, true, 0, 0, 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(1900 + f.jahrCode, 1);
    auto& rs = o.rs;
    auto& op = o.op;
    rs.KiStSatz = f.satz;
    rs.KiStKappSatz = f.kapp;
    rs.KiStPauschalSatz = f.pauschal;
    op.Kirchensteuer_einstellen();
    EXPECT_EQ(Gewaehlt({&op.Acht, &op.Neun}), f.satzOption);
    EXPECT_EQ(op.Kirchensteuerpflichtig.value() != 0, f.pflichtig);
    EXPECT_EQ(op.Kirchensteuerpflichtig.foreColour, f.pflichtig ? kRot : kSchwarz);
    EXPECT_EQ(Gewaehlt({&op.Option1, &op.Option2, &op.Option3, &op.Option4}), f.kappOption);
    EXPECT_EQ(PauKirGewaehlt(op), f.pauKir);
    EXPECT_EQ(rs.KiStPauschalSatz, f.pauschalDanach);
    EXPECT_EQ(rs.KiStSatz, f.satz);
  }
}

TEST(OpKirche, AndereWerteLassenDieOptionenStehen) {
  OpAmHauptfenster o(2010, 1);
  auto& rs = o.rs;
  auto& op = o.op;
  // A liable profile first: red caption, "8%" and the cap "3%".
  rs.KiStSatz = 8;
  rs.KiStKappSatz = 3;
  op.Kirchensteuer_einstellen();
  ASSERT_TRUE(op.Acht.value());
  ASSERT_EQ(op.Kirchensteuerpflichtig.foreColour, kRot);
  // Not liable and a cap no option stands for: unticked and black, the options unchanged.
  rs.KiStSatz = 0;
  rs.KiStKappSatz = 2.5f;
  op.Kirchensteuer_einstellen();
  EXPECT_EQ(op.Kirchensteuerpflichtig.value(), 0);
  EXPECT_EQ(op.Kirchensteuerpflichtig.foreColour, kSchwarz);
  EXPECT_EQ(Gewaehlt({&op.Acht, &op.Neun}), 0);
  EXPECT_EQ(Gewaehlt({&op.Option1, &op.Option2, &op.Option3, &op.Option4}), 1);
  EXPECT_EQ(rs.KiStSatz, 0.0f);
  EXPECT_EQ(rs.KiStKappSatz, 2.5f);
}

TEST(OpKirche, PflichtUndKappungssatzSchreibenSofort) {
  struct Fall {
    const char* name;
    bool neun;         // "9%" selected, else "8%"
    bool wiederAn;     // ticked again before "3,5%"
    float satzDanach;  // KiStSatz after the click on "3,5%"
  };
  const std::vector<Fall> faelle{
      {"9%, wieder angekreuzt", true, true, 9},
      {"8%, wieder angekreuzt", false, true, 0},
      {"9%, nicht angekreuzt", true, false, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2010, 1);
    auto& rs = o.rs;
    auto& op = o.op;
    rs.KiStSatz = f.neun ? 9 : 8;
    rs.KiStKappSatz = 0;
    op.Kirchensteuer_einstellen();
    op.Kirchensteuerpflichtig.SetValue(0);
    EXPECT_EQ(rs.KiStSatz, 0.0f);
    EXPECT_EQ(op.Kirchensteuerpflichtig.foreColour, kSchwarz);
    if (f.wiederAn) {
      op.Kirchensteuerpflichtig.SetValue(1);
      // Ticking again restores no rate: the close takes it from the options.
      EXPECT_EQ(rs.KiStSatz, 0.0f);
      EXPECT_EQ(op.Kirchensteuerpflichtig.foreColour, kRot);
    }
    op.Option3.SetValue(true);
    EXPECT_EQ(rs.KiStSatz, f.satzDanach);
  }
}

TEST(OpKirche, MindestkirchensteuerFelder) {
  OpAmHauptfenster o(2010, 1);
  auto& op = o.op;
  for (pf::TextBox* feld : {&op.MiniKir, &op.MiniBeKir}) {
    SCOPED_TRACE(feld->name());
    for (const char taste : {'a', '-', ' ', '+', 'e'}) EXPECT_EQ(feld->KeyPress(taste), 0) << taste;
    for (const char taste : {'0', '9', ',', '.', '\b'}) EXPECT_EQ(feld->KeyPress(taste), taste) << taste;
  }
  // MiniKir: empty becomes "0" and the focus selects the whole text.
  op.MiniKir.SetText("12,5");
  op.MiniKir.GotFocus();
  EXPECT_EQ(op.MiniKir.selStart, 0);
  EXPECT_EQ(op.MiniKir.selLength, 4);
  op.MiniKir.SetText("");
  EXPECT_EQ(op.MiniKir.text(), "0");
  // MiniBeKir keeps any text for the close to read, an empty one included, and stores nothing.
  const float vorher = o.rs.KiStMindestBetrag;
  for (const char* text : {"1,2,3", "3,5", ""}) {
    op.MiniBeKir.SetText(text);
    EXPECT_EQ(op.MiniBeKir.text(), text);
  }
  EXPECT_EQ(o.rs.KiStMindestBetrag, vorher);
  EXPECT_TRUE(o.dienste.messages.shown.empty());
}

TEST(OpKirche, HinweiseDerRahmen) {
  OpAmHauptfenster o(2010, 1);
  o.op.Frame3D4.MouseMove();
  EXPECT_EQ(o.Status(), "Wird auf Pauschalsteuer bei Direktversicherung abgeführt!");
  o.op.Rahmen2.MouseMove();
  EXPECT_EQ(o.Status(), "Höchstsatz der Kirchensteuer vom zu versteuernden Einkommen");
}

}  // namespace
}  // namespace tarvex::dialogs
