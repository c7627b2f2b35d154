/*
 * Drives the form controls from code and checks which events they raise and in what order. Most
 * tests attach handlers that write to one Log, act on the controls, then compare the collected
 * entries with an expected list, so a missing, extra or reordered event fails. The last tests
 * cover finding controls by name and the bounds of control arrays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::platform {
namespace {

// Records the events of the controls under test in order.
struct Log {
  std::vector<std::string> events;
  // The closure holds a pointer to this Log and its own copy of the text, so the Log must outlive
  // its use; the tests declare it before the controls.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

TEST(ControlsTest, ValuesSetFromCodeRaiseTheirEventsOnlyWhenTheyChange) {
  Log log;
  // The first bound is the larger one, so 31000 is limited against a reversed range.
  ScrollBar bar("GeldEingabe", 30000, 0, 0);  // 30000 at the top
  bar.onChange = log.Note("bar change");
  bar.SetValue(3000);
  bar.SetValue(3000);
  bar.SetValue(31000);  // kept within the range
  EXPECT_EQ(bar.value(), 30000);

  TextBox box("Faktorverf");
  box.onChange = log.Note("box change");
  box.SetText("1,000");
  box.SetText("1,000");

  CheckBox check("PVP");
  check.onClick = log.Note("check click");
  check.SetValue(1);
  check.SetValue(1);
  check.Click();  // the user unticks it

  Label label("Monat");
  label.onChange = log.Note("label change");
  label.SetCaption("7-2023");
  label.SetCaption("7-2023");

  // The bar changes at 3000 and again when 31000 is cut to 30000; the check clicks on going to 1
  // and back to 0. Repeated values add nothing.
  const std::vector<std::string> expected = {"bar change",  "bar change",  "box change",
                                             "check click", "check click", "label change"};
  EXPECT_EQ(log.events, expected);
  EXPECT_EQ(check.value(), 0);
}

TEST(ControlsTest, OptionGroupKeepsOneButtonSetAndEverySetClicks) {
  Log log;
  OptionGroup group;
  OptionButton one("Steuerklasse", 1), three("Steuerklasse", 3);
  group.Add(one);
  group.Add(three);
  one.onClick = log.Note("1");
  three.onClick = log.Note("3");
  one.SetValue(true);
  // Also clears the first button, which logs nothing for it.
  three.Click();
  three.SetValue(true);   // set again from code: click again
  three.SetValue(false);  // clearing raises nothing
  EXPECT_EQ(log.events, (std::vector<std::string>{"1", "3", "3"}));
  EXPECT_FALSE(one.value());
  EXPECT_EQ(group.Selected(), nullptr);
}

TEST(ControlsTest, ComboBoxTextAndListIndex) {
  Log log;
  ComboBox combo("KVPLUSCmb");
  combo.onChange = log.Note("change");
  combo.onClick = log.Note("click");
  for (const char* item : {"0,9", "1,1", "1,6"}) combo.AddItem(item);
  // Choosing by index raises a click but no change. Setting the text does the opposite and moves
  // the index to the matching item, or to -1 without one.
  combo.SetListIndex(2);
  EXPECT_EQ(combo.text(), "1,6");
  combo.SetText("1,1");
  EXPECT_EQ(combo.listIndex(), 1);
  combo.SetText("2,5");
  EXPECT_EQ(combo.listIndex(), -1);
  combo.SetListIndex(7);  // out of range: nothing happens
  EXPECT_EQ(log.events, (std::vector<std::string>{"click", "change", "change"}));
}

TEST(ControlsTest, TypedKeysPassTheKeyHandler) {
  TextBox box("MehrKind");
  // The key comes by reference and 0 drops it, so "5x,5" arrives as "5,5". Backspace passes
  // through here too and must be let through to delete.
  box.onKeyPress = [](int16_t& key) {
    if (!(key >= '0' && key <= '9') && key != ',' && key != 8) key = 0;  // digits, comma, backspace
  };
  for (char c : std::string("5x,5")) box.TypeKey(c);
  EXPECT_EQ(box.text(), "5,5");
  box.TypeKey(8);
  EXPECT_EQ(box.text(), "5,");
  box.SelectAll();
  box.TypeKey('7');
  EXPECT_EQ(box.text(), "7");
  EXPECT_EQ(box.selStart, 1);
}

TEST(ControlsTest, DisabledPanelsIgnoreClicksAndToolbarButtonsDispatch) {
  Log log;
  Panel panel("Steuern");
  panel.onMouseDown = [&](int16_t button) { log.events.push_back("down " + std::to_string(button)); };
  panel.MouseDown(kRightButton);
  panel.SetEnabled(false);
  panel.MouseDown(kLeftButton);

  ToolbarButton button("SSRibbon1", 3);
  button.onClick = [&](bool value) {
    log.events.push_back(value ? "pressed" : "released");
    // Runs this handler again with false before the outer call returns; the test on value stops it
    // there.
    if (value) button.SetValue(false);  // the action releases its button again
  };
  button.Press();
  EXPECT_FALSE(button.value());
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 2", "pressed", "released"}));
}

class TwoControls : public Form {
 public:
  // The panels are constructed before this body runs, although they are declared below it.
  TwoControls() : Form("Test") {
    Register(gross);
    Register(tax);
  }
  Panel gross{"BruttoEinkommen"};
  Panel tax{"Steuern"};
};

TEST(ControlsTest, FormFindsItsControlsByName) {
  TwoControls form;
  EXPECT_EQ(form.Find("Steuern"), &form.tax);
  EXPECT_EQ(form.Find("Nichts"), nullptr);
  EXPECT_EQ(form.controls().size(), 2u);
}

}  // namespace
}  // namespace tarvex::platform

namespace tarvex::platform {
namespace {

TEST(ControlArrayTest, IndexesAndNames) {
  // Both bounds are inclusive and elements are reached by their own index, so 6 is valid and 7
  // throws.
  ControlArray<OptionButton> klassen("Steuerklasse", 1, 6);
  EXPECT_EQ(klassen(1).name(), "Steuerklasse(1)");
  EXPECT_EQ(klassen(6).index(), 6);
  EXPECT_EQ(klassen.last(), 6);
  EXPECT_THROW(klassen(7), std::out_of_range);
  ControlArray<Panel> einmal("Einmal", 0, 7);
  EXPECT_EQ(einmal(7).name(), "Einmal(7)");
}

}  // namespace
}  // namespace tarvex::platform
