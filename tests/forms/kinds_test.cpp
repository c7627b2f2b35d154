/*
 * Drives single controls without a form: the tests build them as local variables, hook lambdas to
 * their events and call the methods that stand for user input, such as Tick, Drag, Click and
 * KeyPress. Counters and logs captured by reference record what arrives, so the tests fix the
 * number and order of the events as well as the final state. Handlers are attached after
 * construction, so setting up a control adds nothing to the counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/frame.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/timer.hpp"

namespace tarvex::platform {
namespace {

// Of the four ticks only the second counts: the first has no interval, the third comes while the
// timer is disabled and the fourth after the interval went back to 0.
TEST(TimerTest, TicksOnlyWhileEnabledWithAnInterval) {
  Timer zeit("Zeit");
  int ticks = 0;
  zeit.onTimer = [&] { ++ticks; };
  zeit.Tick();  // no interval yet: a stopped timer
  zeit.SetInterval(1000);
  zeit.Tick();
  zeit.SetEnabled(false);
  zeit.Tick();
  zeit.SetEnabled(true);
  zeit.SetInterval(0);
  zeit.Tick();
  EXPECT_EQ(ticks, 1);
  // The timer is enabled again at this point, so the interval of 0 alone keeps it from running.
  EXPECT_FALSE(zeit.running());
}

TEST(ScrollBarTest, DraggingScrollsAndChangesOnceAtTheEnd) {
  struct Case {
    const char* name;
    std::vector<int16_t> positions;
    std::vector<std::string> expected;
  };
  // Each drag starts at 3000. Going to 3010 and back scrolls twice but ends where it began, so no
  // change follows. Of 31000 and 32000 the first is held at 30000 and scrolls; the second is held
  // at the same place, moves nothing and raises no second scroll.
  const Case cases[] = {
      {"drag and let go elsewhere", {3010, 3020, 3030}, {"scroll", "scroll", "scroll", "change"}},
      {"drag back to the start", {3010, 3000}, {"scroll", "scroll"}},
      {"beyond the range is held at 30000", {31000, 32000}, {"scroll", "change"}},
  };
  for (const Case& c : cases) {
    ScrollBar bar("GeldEingabe", 30000, 0, 3000);
    std::vector<std::string> log;
    bar.onScroll = [&] { log.push_back("scroll"); };
    bar.onChange = [&] { log.push_back("change"); };
    for (int16_t p : c.positions) bar.Drag(p);
    bar.EndDrag();
    bar.EndDrag();  // a second release without a drag does nothing
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

// A step runs towards max forward and towards min back, whichever way the range is given,
// and stops at the ends: the month bar 1..12 with steps of 1, the gross bar "30000 at the
// top" with lines of 1 and pages of 10.
TEST(ScrollBarTest, StepsMoveTowardsMaxForwardAndStopAtTheEnds) {
  using S = ScrollBar::Step;
  struct Case {
    const char* name;
    int16_t min, max, value, small, large;
    S step;
    int16_t expected;
    int changes;
  };
  // With min 30000 and max 0, forward means down: 3000 becomes 2999, and a page forward from 4
  // would reach -6 and stops at 0. In the last case 32760 + 100 = 32860 does not fit into 16 bits,
  // so the sum must be limited before it is stored. A step that leaves the value as it was raises
  // no change.
  const Case cases[] = {
      {"month forward", 1, 12, 5, 1, 1, S::LineForward, 6, 1},
      {"month back", 1, 12, 5, 1, 1, S::LineBack, 4, 1},
      {"month to January", 1, 12, 5, 1, 1, S::First, 1, 1},
      {"month to December", 1, 12, 5, 1, 1, S::Last, 12, 1},
      {"December forward stays", 1, 12, 12, 1, 1, S::LineForward, 12, 0},
      {"January back stays", 1, 12, 1, 1, 1, S::PageBack, 1, 0},
      {"gross line forward counts down", 30000, 0, 3000, 1, 10, S::LineForward, 2999, 1},
      {"gross page back counts up", 30000, 0, 3000, 1, 10, S::PageBack, 3010, 1},
      {"gross first is the top", 30000, 0, 3000, 1, 10, S::First, 30000, 1},
      {"gross page forward stops at 0", 30000, 0, 4, 1, 10, S::PageForward, 0, 1},
      {"a page beyond the 16-bit range stops at max", -32768, 32767, 32760, 1, 100, S::PageForward, 32767, 1},
  };
  for (const Case& c : cases) {
    ScrollBar bar("Regler", c.min, c.max, c.value);
    bar.smallChange = c.small;
    bar.largeChange = c.large;
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    bar.TakeStep(c.step);
    EXPECT_EQ(bar.value(), c.expected) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
  }
}

TEST(ScrollBarTest, OrientationFollowsTheLongerSideUnlessGiven) {
  ScrollBar gross("GeldEingabe", 30000, 0);
  // Move takes left, top, width and height, so this bar is 255 wide and 3990 high and counts as
  // vertical; the next one, 1000 by 255, lies flat.
  gross.Move(9210, 510, 255, 3990);
  EXPECT_TRUE(gross.vertical());
  ScrollBar monat("Monatsgeber", 1, 12, 1);
  monat.Move(8640, 5260, 1000, 255);
  EXPECT_FALSE(monat.vertical());
  monat.orientation = ScrollBar::Orientation::Vertical;
  EXPECT_TRUE(monat.vertical());
}

TEST(TabStripTest, ShowsTheControlsOfTheCurrentPage) {
  TabStrip tabs("SSTab1");
  tabs.SetTabs({"SV", "Einmal", "Kirche"});
  TextBox kv("KVSatz"), einmal("EinmalBetrag");
  Frame outside("Rahmen");
  tabs.AddToPage(0, kv);
  tabs.AddToPage(1, einmal);
  EXPECT_EQ(kv.parent, &tabs);
  EXPECT_EQ(tabs.PageOf(einmal), 1);
  // A control that was never put on a page has page -1 and counts as shown whichever tab is
  // current, as the check after the tab change confirms.
  EXPECT_EQ(tabs.PageOf(outside), -1);
  std::vector<int> clicks;
  tabs.onClick = [&](int previous) { clicks.push_back(previous); };
  EXPECT_TRUE(tabs.OnCurrentPage(kv));
  EXPECT_FALSE(tabs.OnCurrentPage(einmal));
  tabs.SetTab(1);
  tabs.SetTab(1);  // the same tab again raises nothing
  tabs.SetTab(5);  // no such tab
  EXPECT_FALSE(tabs.OnCurrentPage(kv));
  EXPECT_TRUE(tabs.OnCurrentPage(einmal));
  EXPECT_TRUE(tabs.OnCurrentPage(outside));
  // The handler receives the tab that was left, so the move from 0 to 1 gives 0. The refused tab 5
  // raises nothing and leaves page 1 current.
  EXPECT_EQ(clicks, std::vector<int>{0});
}

TEST(ContainerTest, ControlsNameTheirContainer) {
  PictureBox bild("Bild1");
  Frame klassen("Steuerklassenwahl");
  OptionButton eins("Steuerklasse", 1);
  klassen.parent = &bild;
  // SetParent and the assignment to the field above have the same visible result, and a control
  // given no container keeps a null parent.
  eins.SetParent(&klassen);
  EXPECT_EQ(eins.parent, &klassen);
  EXPECT_EQ(klassen.parent, &bild);
  EXPECT_EQ(bild.parent, nullptr);
}

TEST(PictureTest, PicturesLinesAndClicks) {
  std::vector<std::string> log;
  PictureBox hg("HG");
  hg.onClick = [&] { log.push_back("click"); };
  hg.onMouseDown = [&](int16_t b) { log.push_back("down " + std::to_string(b)); };
  hg.MouseDown(kRightButton);
  hg.Click();
  // The log holds a single "click", so the click after this line is dropped.
  hg.SetEnabled(false);
  hg.Click();
  Image icon("Anzeige1");
  icon.onClick = [&] { log.push_back("icon"); };
  icon.SetPicture("tarvex.png");
  icon.Click();
  EXPECT_EQ(icon.picture(), "tarvex.png");
  EXPECT_EQ(log, (std::vector<std::string>{"down 2", "click", "icon"}));

  // The hour hand of a 1300-twip clock at three o'clock: from the centre 3/5 of the radius
  // (650) to the right.
  Line hand("LINIE", 0);
  int notified = 0;
  hand.changed = [&](const Control&) { ++notified; };
  // All four coordinates are set in one call, so the line notifies once and not once per
  // coordinate. The hand's length is 650 x 3/5 = 390, which puts its end at 650 + 390 = 1040.
  hand.SetEnds(650, 650, 650 + 390, 650);
  EXPECT_DOUBLE_EQ(hand.x2, 1040);
  EXPECT_EQ(notified, 1);
}

TEST(MenuItemTest, HiddenOrDisabledEntriesCannotBeChosen) {
  MenuItem item("mnuDirekt", "&Direkteingabe Brutto", "Ctrl+D");
  int clicks = 0;
  item.onClick = [&] { ++clicks; };
  item.Click();
  item.SetEnabled(false);
  item.Click();
  // Enabled again before it is hidden, so the third click is stopped by the hidden state alone.
  item.SetEnabled(true);
  item.SetVisible(false);
  item.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(TextBoxTest, KeyPressOnlyAsksTheHandler) {
  TextBox box("GeldText");
  // The handler changes the key through the reference and KeyPress returns the result: '.' comes
  // back as ',', 'x' as 0 for a swallowed key, and '7' unchanged.
  box.onKeyPress = [](int16_t& key) {
    if (key == '.') key = ',';
    if (key == 'x') key = 0;
  };
  EXPECT_EQ(box.KeyPress('.'), ',');
  EXPECT_EQ(box.KeyPress('x'), 0);
  EXPECT_EQ(box.KeyPress('7'), '7');
  EXPECT_EQ(box.text(), "");  // the text is left to the caller
  EXPECT_EQ(box.backColour, 0x00FFFFFFu);
}

}  // namespace
}  // namespace tarvex::platform
