// A form built from its table: registration order, places, captions and design properties,
// and the events joined to the form's Control_Event methods (a handler that does not exist
// does not compile, so only the joining itself is tested here).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/form_table.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/layout_dump.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/timer.hpp"

namespace tarvex::platform {
namespace {

class Tabelle : public Form {
 public:
  Tabelle() : Form("Tabelle") {
    Build(FormTable{
        {On(&Form::onLoad, &Tabelle::Form_Load), On(&Form::onKeyDown, &Tabelle::Form_KeyDown)},
        {
            {&Rahmen,   nullptr, {120, 60, 1455, 1155}, "Klasse"},
            {&Klasse(1), &Rahmen, {120, 270, 405, 255}, "1", {On(&OptionButton::onClick, &Tabelle::Klasse_Click)}},
            {&Klasse(2), &Rahmen, {120, 570, 405, 255}, "2", {On(&OptionButton::onClick, &Tabelle::Klasse_Click)}},
            {&Eingabe,  nullptr, {1620, 60, 900, 285}, "0",
             {On(&TextBox::onChange, &Tabelle::Eingabe_Change), On(&TextBox::onKeyPress, &Tabelle::Eingabe_KeyPress),
              On(&Control::onMouseMove, &Tabelle::Eingabe_MouseMove)},
             3, Font{"Arial", 9, true}},
            {&Hinweis,  nullptr, {1620, 400, 900, 210}, nullptr, {}, -1, std::nullopt, false, false},
        }});
  }

  Frame Rahmen{"Rahmen"};
  ControlArray<OptionButton> Klasse{"Klasse", 1, 2};
  TextBox Eingabe{"Eingabe"};
  Label Hinweis{"Hinweis"};
  std::vector<std::string> calls;

  void Form_Load() { calls.push_back("Form_Load"); }
  void Form_KeyDown(int16_t& key, int16_t shift) { calls.push_back("Form_KeyDown " + std::to_string(key + shift)); key = 0; }
  void Klasse_Click(int16_t Index) { calls.push_back("Klasse_Click " + std::to_string(Index)); }
  void Eingabe_Change() { calls.push_back("Eingabe_Change " + Eingabe.text()); }
  void Eingabe_KeyPress(int16_t& key) { calls.push_back("Eingabe_KeyPress " + std::to_string(key)); key = 0; }
  void Eingabe_MouseMove() { calls.push_back("Eingabe_MouseMove"); }
};

TEST(FormTableTest, RegistersAndPlacesInTableOrderWithoutRaisingEvents) {
  Tabelle t;
  EXPECT_EQ(LayoutDump(t),
            "Tabelle \"\" 0x0\n"
            "Rahmen Frame 120,60,1455,1155 \"Klasse\"\n"
            "Klasse(1) OptionButton 120,270,405,255 in Rahmen \"1\"\n"
            "Klasse(2) OptionButton 120,570,405,255 in Rahmen \"2\"\n"
            "Eingabe TextBox 1620,60,900,285 tab 3 [Arial 9 bold] \"0\"\n"
            "Hinweis Label 1620,400,900,210 hidden disabled \"\"\n");
  // The caption "0" was set before the change handler was joined.
  EXPECT_TRUE(t.calls.empty());
}

TEST(FormTableTest, JoinsEveryEventToItsHandler) {
  Tabelle t;
  t.Load();
  t.Klasse(2).SetValue(true);
  t.Eingabe.SetText("12");
  // The handler's change of a by-reference argument reaches the caller.
  EXPECT_EQ(t.Eingabe.KeyPress(65), 0);
  t.Eingabe.MouseMove();
  int16_t taste = 112;
  t.KeyDown(taste, 1);
  EXPECT_EQ(taste, 0);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"Form_Load", "Klasse_Click 2", "Eingabe_Change 12",
                                               "Eingabe_KeyPress 65", "Eingabe_MouseMove", "Form_KeyDown 113"}));
}

class FalscheArt : public Form {
 public:
  explicit FalscheArt(bool mitTitel) : Form("FalscheArt") {
    if (mitTitel) {
      Build(FormTable{{}, {{&Zeit, nullptr, {0, 0, 0, 0}, "Titel"}}});
    } else {
      Build(FormTable{{}, {{&Zeit, nullptr, {0, 0, 0, 0}, nullptr,
                                               {On(&TextBox::onChange, &FalscheArt::Zeit_Change)}}}});
    }
  }
  Timer Zeit{"Zeit"};
  void Zeit_Change() {}
};

TEST(FormTableTest, RefusesACaptionOrAnEventTheKindDoesNotHave) {
  EXPECT_THROW(FalscheArt(true), std::logic_error);
  EXPECT_THROW(FalscheArt(false), std::logic_error);
}

}  // namespace
}  // namespace tarvex::platform
