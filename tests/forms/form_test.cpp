#include "platform/forms/form.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/forms/control_array.hpp"
#include "platform/forms/headless_forms.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::platform {
namespace {

// A window shaped like the main window: toolbar and work area aligned to the top, a status
// panel, a control array, a menu array and a menu tree.
class Fenster : public Form {
 public:
  Fenster() : Form("Fenster") {
    datei.Add(neu, trenner, beenden);
    ansicht.Add(groesse);
    RegisterMenu(datei);
    RegisterMenu(ansicht);
    RegisterAll(picToolbar, Button, Bild1, lblStatus, Steuern, einmal, extra);
    Steuern.parent = &Bild1;
    picToolbar.align = PictureBox::Align::Top;
    picToolbar.height = 390;
    Bild1.align = PictureBox::Align::Top;
    Bild1.height = 5835;
    lblStatus.Move(0, 6225, 9570, 405);
    Steuern.Move(7290, 1170, 1845, 300);
    Steuern.font.size = 8.25;
    SetClientSize(9570, 6630);
  }

  MenuItem datei{"MnuDatei", "&Datei"};
  MenuItem neu{"mnuNeu", "&Neu", "Ctrl+N"};
  MenuItem trenner{"mnuTrenner", "-"};
  MenuItem beenden{"mnuBeenden", "&Beenden\tAlt+F4"};
  MenuItem ansicht{"mnuAnsicht", "&Ansicht"};
  MenuItem groesse{"mnuFenstergross", "Fenster 1,5fach vergrößert", "Shift+Del"};
  PictureBox picToolbar{"picToolbar"};
  ControlArray<ToolbarButton> Button{"Button", 0, 2};
  PictureBox Bild1{"Bild1"};
  Panel lblStatus{"lblStatus"};
  Panel Steuern{"Steuern"};
  ControlArray<Panel> einmal{"Einmal", 0, 1};
  std::array<Label, 2> extra{{Label{"Extra(0)", 0}, Label{"Extra(1)", 1}}};
};

TEST(FormTest, RegistersArraysMenusAndTheirItems) {
  Fenster f;
  EXPECT_EQ(f.Find("Button(2)"), &f.Button(2));
  EXPECT_EQ(f.Find("Einmal(1)"), &f.einmal(1));
  EXPECT_EQ(f.Find("Extra(1)"), &f.extra[1]);
  EXPECT_EQ(f.Find("mnuBeenden"), &f.beenden);  // sub-items are controls as well
  ASSERT_EQ(f.menus().size(), 2u);
  EXPECT_EQ(f.menus()[0], &f.datei);
  EXPECT_EQ(f.datei.items.size(), 3u);
  EXPECT_TRUE(f.trenner.separator());
  EXPECT_EQ(f.Steuern.form(), &f);
  // 2 menus + 4 items, toolbar, 3 buttons, work area, status, panel, 2 one-off panels, 2 labels.
  EXPECT_EQ(f.controls().size(), 6u + 1 + 3 + 1 + 1 + 1 + 2 + 2);
}

TEST(FormTest, MenuArraysAreIndexed) {
  ControlArray<MenuItem> mnuDat("mnuDat", 0, 16);
  EXPECT_EQ(mnuDat(12).name(), "mnuDat(12)");
  EXPECT_EQ(mnuDat(12).index(), 12);
  mnuDat(4).SetCaption("-");
  EXPECT_TRUE(mnuDat(4).separator());
}

TEST(FormTest, ClientSizeGivesTheOuterSize) {
  Fenster f;
  // The frame: 90 twips wide in all (the main window is 9660 outside for 9570 inside); caption
  // and borders 390 and the menu bar 300 high.
  EXPECT_EQ(f.width, 9660);
  EXPECT_EQ(f.height, 6630 + 390 + 300);
  EXPECT_EQ(f.scaleWidth, 9570);
  EXPECT_EQ(f.scaleHeight, 6630);
}

TEST(FormTest, TopAlignedBoxesStackAndCloseGapsOfHiddenOnes) {
  Fenster f;
  EXPECT_EQ(f.picToolbar.top, 0);
  EXPECT_EQ(f.picToolbar.width, 9570);
  EXPECT_EQ(f.Bild1.top, 390);
  EXPECT_EQ(f.Bild1.width, 9570);
  f.picToolbar.SetVisible(false);  // the toolbar switched off: the work area moves up
  EXPECT_EQ(f.Bild1.top, 0);
  f.picToolbar.SetVisible(true);
  EXPECT_EQ(f.Bild1.top, 390);
  f.picToolbar.Move(0, 0, 9570, 585);  // a taller toolbar pushes the work area down
  EXPECT_EQ(f.Bild1.top, 585);
}

TEST(FormTest, TheControlScalerEnlargesAndShrinksInProportion) {
  Fenster f;
  f.SetAutoScale(true);
  // Outer size minus inner size plus 1.5 times the inner size, as the enlargement sets it.
  f.Resize(f.width - f.scaleWidth + 9570 * 3 / 2, f.height - f.scaleHeight + 6630 * 3 / 2);
  EXPECT_EQ(f.scaleWidth, 14355);
  EXPECT_EQ(f.scaleHeight, 9945);
  // 7290 * 1.5 = 10935, 1170 * 1.5 = 1755, 1845 * 1.5 = 2767.5 (rounded up), 300 * 1.5 = 450.
  EXPECT_EQ(f.Steuern.left, 10935);
  EXPECT_EQ(f.Steuern.top, 1755);
  EXPECT_EQ(f.Steuern.width, 2768);
  EXPECT_EQ(f.Steuern.height, 450);
  EXPECT_DOUBLE_EQ(f.Steuern.font.size, 12.375);
  EXPECT_EQ(f.lblStatus.top, 9338);  // 6225 * 1.5 = 9337.5
  EXPECT_EQ(f.Bild1.top, 585);       // aligned below the enlarged toolbar
  EXPECT_EQ(f.Bild1.width, 14355);

  f.Resize(9660, 7320);  // back to normal size
  EXPECT_EQ(f.Steuern.left, 7290);
  EXPECT_EQ(f.Steuern.width, 1845);  // 2768 / 1.5 = 1845.3
  EXPECT_EQ(f.lblStatus.top, 6225);  // 9338 / 1.5 = 6225.3
  EXPECT_DOUBLE_EQ(f.Steuern.font.size, 8.25);
}

TEST(FormTest, WithoutTheScalerTheControlsStay) {
  Fenster f;
  int resized = 0;
  f.onResize = [&] { ++resized; };
  f.Resize(f.width + 1000, f.height + 500);
  EXPECT_EQ(f.scaleWidth, 10570);
  EXPECT_EQ(f.scaleHeight, 7130);
  EXPECT_EQ(f.Steuern.left, 7290);
  EXPECT_EQ(f.Bild1.width, 10570);  // aligned boxes always span the inner width
  EXPECT_EQ(resized, 1);
}

TEST(FormTest, LoadRunsOncePerLoadAndUnloadKeepsTheModel) {
  Fenster f;
  std::vector<std::string> log;
  f.onLoad = [&] {
    log.push_back("load");
    f.Steuern.SetCaption("abgeleitet");
  };
  f.onQueryUnload = [&](int16_t&, int16_t mode) { log.push_back("query " + std::to_string(mode)); };
  f.onUnload = [&](int16_t&) { log.push_back("unload"); };
  f.Load();
  f.Load();
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(f.Steuern.caption(), "abgeleitet");  // loaded invisibly and unloaded: the value stays
  f.Load();                                      // loading again runs the handler again
  EXPECT_EQ(log, (std::vector<std::string>{"load", "query 1", "unload", "load"}));
}

TEST(FormTest, EitherUnloadHandlerMayCancel) {
  struct Case {
    const char* name;
    bool cancelInQuery;
    bool cancelInUnload;
  };
  const Case cases[] = {{"query-unload", true, false}, {"unload", false, true}};
  for (const Case& c : cases) {
    Fenster f;
    int unloadRuns = 0;
    f.onQueryUnload = [&](int16_t& cancel, int16_t) { cancel = c.cancelInQuery ? -1 : 0; };
    f.onUnload = [&](int16_t& cancel) {
      ++unloadRuns;
      cancel = c.cancelInUnload ? 1 : 0;
    };
    f.Load();
    f.SetVisible(true);
    EXPECT_FALSE(f.Unload(unload::kControlMenu)) << c.name;
    EXPECT_TRUE(f.loaded()) << c.name;
    EXPECT_TRUE(f.visible) << c.name;
    EXPECT_EQ(unloadRuns, c.cancelInQuery ? 0 : 1) << c.name;
  }
}

TEST(FormTest, EveryShownPropertyReachesTheRenderer) {
  Fenster f;
  int formChanges = 0;
  std::vector<std::string> controlChanges;
  f.changed = [&] { ++formChanges; };
  f.Steuern.changed = [&](const Control& c) { controlChanges.push_back(c.name()); };
  f.groesse.changed = [&](const Control& c) { controlChanges.push_back(c.name()); };
  f.SetCaption("Tarvex 2023 [Neue Datei]");
  f.SetTopMost(true);
  f.SetIcon("tarvex.png");
  f.Move(100, 200);
  f.SetEnabled(false);
  EXPECT_EQ(formChanges, 5);
  EXPECT_TRUE(f.topMost());
  f.Steuern.SetFont(Font{"Arial", 9, true});
  f.Steuern.SetFloodPercent(42.5);
  f.groesse.SetChecked(true);
  EXPECT_EQ(controlChanges, (std::vector<std::string>{"Steuern", "Steuern", "mnuFenstergross"}));
}

TEST(FormTest, KeyPreviewHandlerMayTakeTheKey) {
  Fenster f;
  f.keyPreview = true;
  std::vector<std::pair<int, int>> seen;
  f.onKeyDown = [&](int16_t& key, int16_t shift) {
    seen.emplace_back(key, shift);
    if (key == 'Q' && (shift & keys::kCtrl)) key = 0;
  };
  int16_t key = 'Q';
  f.KeyDown(key, keys::kCtrl | keys::kShift);
  EXPECT_EQ(key, 0);
  key = 113;  // F2
  f.KeyDown(key, keys::kCtrl | keys::kAlt | keys::kShift);
  EXPECT_EQ(key, 113);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{'Q', 3}, {113, 7}}));
}

// A small dialog that hides itself when its OK button is pressed.
class Dialog : public Form {
 public:
  Dialog() : Form("Op") {
    Register(Eingabe);
    onLoad = [this] { ++loads; };
  }
  void OK_Click() { Hide(); }
  TextBox Eingabe{"Eingabe"};
  int loads = 0;
};

TEST(FormTest, ModalFormsReturnWhenTheyHideThemselves) {
  HeadlessForms forms;
  Dialog dialog;
  bool modalWhileShown = false;
  forms.whileModal = [&](Form& form) {
    modalWhileShown = form.shownModal() && form.visible;
    dialog.Eingabe.SetText("123");
    dialog.OK_Click();
  };
  forms.ShowModal(dialog);
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(dialog.visible);
  EXPECT_FALSE(dialog.shownModal());
  EXPECT_TRUE(dialog.loaded());  // hidden, not unloaded: its values stay readable
  EXPECT_EQ(dialog.Eingabe.text(), "123");
  EXPECT_TRUE(forms.leftOpen.empty());

  forms.ShowModal(dialog);  // shown again: still loaded, so no second load
  EXPECT_EQ(dialog.loads, 1);
  forms.Unload(dialog);
  EXPECT_FALSE(dialog.loaded());
  forms.whileModal = nullptr;
  forms.ShowModal(dialog);  // a user who never closes it is noted
  EXPECT_EQ(dialog.loads, 2);
  EXPECT_EQ(forms.leftOpen, std::vector<std::string>{"Op"});
}

TEST(FormTest, ALoadHandlerThatUnloadsKeepsTheFormFromShowing) {
  HeadlessForms forms;
  Dialog dialog;
  dialog.onLoad = [&] { dialog.Unload(); };
  forms.Show(dialog);
  EXPECT_FALSE(dialog.loaded());
  EXPECT_FALSE(dialog.visible);
}

}  // namespace
}  // namespace tarvex::platform
