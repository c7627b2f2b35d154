// A form built from its table: registration order, places, captions and design properties,
// and the events joined to the form's Control_Event methods (a handler that does not exist
// does not compile, so only the joining itself is tested here).

#include "platform/forms/form_table.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/layout_dump.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/timer.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::platform {
namespace {

// The handlers only write their name and arguments into calls, so a test can compare which events
// arrived, in what order and with which values. The controls are members with initialisers, so
// they are constructed before the constructor body hands their addresses to Build.
class Tabelle : public Form {
 public:
  // Rows are positional, so a later field can only be given once the ones before it are filled in.
  // Hinweis therefore passes no caption, no events, -1 and no font to reach its two closing false
  // values, which the dump shows as "hidden disabled".
  Tabelle() : Form("Tabelle") {
    // clang-format off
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
    // clang-format on
  }

  Frame Rahmen{"Rahmen"};
  // The two numbers are the first and last index, so the elements are Klasse(1) and Klasse(2) and
  // there is no Klasse(0).
  ControlArray<OptionButton> Klasse{"Klasse", 1, 2};
  TextBox Eingabe{"Eingabe"};
  Label Hinweis{"Hinweis"};
  std::vector<std::string> calls;

  void Form_Load() { calls.push_back("Form_Load"); }
  // Key and shift are logged as one sum, so 112 with shift 1 is recorded as 113. Both arguments
  // must arrive for the number to be right.
  void Form_KeyDown(int16_t& key, int16_t shift) {
    calls.push_back("Form_KeyDown " + std::to_string(key + shift));
    key = 0;
  }
  // Both elements of the array share this handler, and only the index tells them apart.
  void Klasse_Click(int16_t Index) { calls.push_back("Klasse_Click " + std::to_string(Index)); }
  // The text is read while the event runs, so the record "Eingabe_Change 12" also shows that the
  // new text is already stored when the handler is called.
  void Eingabe_Change() { calls.push_back("Eingabe_Change " + Eingabe.text()); }
  void Eingabe_KeyPress(int16_t& key) {
    calls.push_back("Eingabe_KeyPress " + std::to_string(key));
    key = 0;
  }
  void Eingabe_MouseMove() { calls.push_back("Eingabe_MouseMove"); }
};

TEST(FormTableTest, RegistersAndPlacesInTableOrderWithoutRaisingEvents) {
  Tabelle t;
  // The dump lists the controls in row order, with the container, tab position and font only where
  // a row sets them. The tab value -1 in Hinweis's row leaves no "tab" entry. The form's size is
  // 0x0 because the table gives it none.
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
  // Setting the value from code raises the click as well, and the handler receives the element's
  // own index 2.
  t.Klasse(2).SetValue(true);
  t.Eingabe.SetText("12");
  // The handler's change of a by-reference argument reaches the caller.
  EXPECT_EQ(t.Eingabe.KeyPress(65), 0);
  t.Eingabe.MouseMove();
  // KeyDown takes the key by reference and needs a variable to write the handler's 0 into, whereas
  // KeyPress returns the changed key.
  int16_t taste = 112;
  t.KeyDown(taste, 1);
  EXPECT_EQ(taste, 0);
  // The whole list is compared, so a missing, repeated or reordered event fails the test, as would
  // an event reaching a handler twice.
  EXPECT_EQ(t.calls, (std::vector<std::string>{"Form_Load", "Klasse_Click 2", "Eingabe_Change 12",
                                               "Eingabe_KeyPress 65", "Eingabe_MouseMove", "Form_KeyDown 113"}));
}

// Both tables compile, because a row accepts a caption or the event of another kind for its
// control. The mismatch with the timer shows only when Build runs, and the exception then leaves
// the constructor.
class FalscheArt : public Form {
 public:
  explicit FalscheArt(bool mitTitel) : Form("FalscheArt") {
    if (mitTitel) {
      Build(FormTable{{}, {{&Zeit, nullptr, {0, 0, 0, 0}, "Titel"}}});
    } else {
      // The caption is null here, so the change event is the only thing in the row that can be
      // refused.
      Build(
          FormTable{{}, {{&Zeit, nullptr, {0, 0, 0, 0}, nullptr, {On(&TextBox::onChange, &FalscheArt::Zeit_Change)}}}});
    }
  }
  Timer Zeit{"Zeit"};
  void Zeit_Change() {}
};

TEST(FormTableTest, RefusesACaptionOrAnEventTheKindDoesNotHave) {
  EXPECT_THROW(FalscheArt(true), std::logic_error);
  EXPECT_THROW(FalscheArt(false), std::logic_error);
}

// A menu bar with a sub-menu, a menu array, a separator and each design state, and a
// toolbar button with its picture and hint, all from one table.
class Leiste : public Form {
 public:
  // The table has three parts: form events, controls and menus. The toolbar button stands in the
  // part before the menus, yet the menus are registered first, as the expected dump shows.
  Leiste() : Form("Leiste") {
    // clang-format off
    Build(FormTable{
        {},
        {
            {&Knopf(0), nullptr, {30, 45, 360, 330}, nullptr,
             {On(&ToolbarButton::onClick, &Leiste::Knopf_Click)}, -1, std::nullopt, true, true,
             "Beenden des Programms!", "application-exit"},
        },
        {
            {&Datei,     nullptr, "&Datei"},
            {&Neu,       &Datei,  "&Neu",      "Ctrl+N", OnMenuClick(&Leiste::Neu_Click)},
            {&Strich,    &Datei,  "-"},
            {&Farbe(0),  &Datei,  "&Hell",     "",       OnMenuClick(&Leiste::Farbe_Click), kMenuChecked},
            {&Farbe(1),  &Datei,  "&Dunkel",   "",       OnMenuClick(&Leiste::Farbe_Click), kMenuDisabled},
            {&Mehr,      &Datei,  "&Mehr"},
            {&Geheim,    &Mehr,   "&Geheim",   "F2",     OnMenuClick(&Leiste::Geheim_Click), kMenuHidden},
            {&Hilfe,     nullptr, nullptr},
        }});
    // clang-format on
  }

  MenuItem Datei{"Datei"};
  MenuItem Neu{"Neu"};
  MenuItem Strich{"Strich"};
  ControlArray<MenuItem> Farbe{"Farbe", 0, 1};
  // An entry can be an item and a container at once: Mehr hangs below Datei and holds Geheim.
  MenuItem Mehr{"Mehr"};
  MenuItem Geheim{"Geheim"};
  MenuItem Hilfe{"Hilfe", "&Hilfe", "F1"};  // a row without caption keeps the member's
  ControlArray<ToolbarButton> Knopf{"Knopf", 0, 0};
  std::vector<std::string> calls;

  void Neu_Click() { calls.push_back("Neu_Click"); }
  void Farbe_Click(int16_t Index) { calls.push_back("Farbe_Click " + std::to_string(Index)); }
  void Geheim_Click() { calls.push_back("Geheim_Click"); }
  // The toolbar click passes the button's value after the index, and a press of Knopf(0) is logged
  // as "an".
  void Knopf_Click(int16_t Index, bool Value) {
    calls.push_back("Knopf_Click " + std::to_string(Index) + (Value ? " an" : " aus"));
  }
};

TEST(FormTableTest, BuildsTheMenuBarBeforeTheControlsWithDesignStates) {
  Leiste l;
  EXPECT_EQ(LayoutDump(l),
            "Leiste \"\" 0x0\n"
            "Datei MenuItem 0,0,0,0 \"&Datei\"\n"
            "Neu MenuItem 0,0,0,0 \"&Neu\"\n"
            "Strich MenuItem 0,0,0,0 \"-\"\n"
            "Farbe(0) MenuItem 0,0,0,0 \"&Hell\"\n"
            "Farbe(1) MenuItem 0,0,0,0 disabled \"&Dunkel\"\n"
            "Mehr MenuItem 0,0,0,0 \"&Mehr\"\n"
            "Geheim MenuItem 0,0,0,0 hidden \"&Geheim\"\n"
            "Hilfe MenuItem 0,0,0,0 \"&Hilfe\"\n"
            "Knopf(0) ToolbarButton 30,45,360,330 \"\"\n");
  // Only rows without a parent become top-level menus. The others are reached through the items of
  // their parent, in row order, although the dump lists them all in one flat sequence.
  EXPECT_EQ(l.menus(), (std::vector<MenuItem*>{&l.Datei, &l.Hilfe}));
  EXPECT_EQ(l.Datei.items, (std::vector<MenuItem*>{&l.Neu, &l.Strich, &l.Farbe(0), &l.Farbe(1), &l.Mehr}));
  EXPECT_EQ(l.Mehr.items, (std::vector<MenuItem*>{&l.Geheim}));
  EXPECT_EQ(l.Neu.shortcut, "Ctrl+N");
  // Hilfe's row gives no shortcut either, so the member's own F1 stays along with its caption.
  EXPECT_EQ(l.Hilfe.shortcut, "F1");
  // Ticks, shortcuts, pictures and hints do not appear in the dump, so they are read from the
  // members. Each state flag acts alone: Farbe(1) is disabled but not ticked.
  EXPECT_TRUE(l.Farbe(0).checked);
  EXPECT_FALSE(l.Farbe(1).checked);
  EXPECT_EQ(l.Knopf(0).picture, "application-exit");
  EXPECT_EQ(l.Knopf(0).hint, "Beenden des Programms!");
  EXPECT_TRUE(l.calls.empty());
}

TEST(FormTableTest, JoinsMenuAndToolbarClicksToTheirHandlers) {
  Leiste l;
  l.Neu.Click();
  l.Strich.Click();    // a separator has no handler
  l.Farbe(0).Click();  // an element of a menu array gives its index
  l.Farbe(1).Click();  // disabled and hidden entries cannot be chosen
  l.Geheim.Click();
  // The handler was joined although the entry was built hidden, so making it visible is enough for
  // the next click to arrive.
  l.Geheim.visible = true;
  l.Geheim.Click();
  l.Knopf(0).Press();
  // Seven clicks and presses leave four records: the separator, the disabled Farbe(1) and the
  // hidden Geheim add none.
  EXPECT_EQ(l.calls, (std::vector<std::string>{"Neu_Click", "Farbe_Click 0", "Geheim_Click", "Knopf_Click 0 an"}));
}

class BildOhneBild : public Form {
 public:
  BildOhneBild() : Form("BildOhneBild") {
    // The hint before the picture is null and the other fields hold neutral values, so the picture
    // name is the only reason for the refusal.
    Build(FormTable{{}, {{&Zeit, nullptr, {0, 0, 0, 0}, nullptr, {}, -1, std::nullopt, true, true, nullptr, "uhr"}}});
  }
  Timer Zeit{"Zeit"};
};

TEST(FormTableTest, RefusesAPictureTheKindCannotShow) { EXPECT_THROW(BildOhneBild(), std::logic_error); }

}  // namespace
}  // namespace tarvex::platform
