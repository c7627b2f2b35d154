// The start-password prompt on its own: it follows the main window's enlargement when that
// fits on the screen, centres itself, copies every change of its masked box, and closes on
// OK or Enter.

#include "mainwindow/form5.hpp"

#include <gtest/gtest.h>

#include "platform/forms/headless_forms.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::mainwindow {
namespace {

TEST(Form5, VergroesserungNurWennSiePasst) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe;
    int links, oben;
  };
  // The prompt's inner area is 4800 x 1695 twips, its outer height 1695 + 390 = 2085 (frame
  // and caption bar). Enlarged, the inner area becomes 7200 x 2542 (1.5 times, whole twips);
  // 1.5 x 2085 = 3127.5 does not fit on a screen 3000 twips high. Centred on the 28800
  // twips wide screen, half twips to the even neighbour:
  //   normal: outer 4890 x 2085: (28800 - 4890) / 2 = 11955, (16200 - 2085) / 2 = 7057.5 -> 7058
  //   enlarged: outer 4890 - 4800 + 7200 = 7290 x 2085 - 1695 + 2542 = 2932: 10755, 6634
  //   not fitting: (3000 - 2085) / 2 = 457.5 -> 458
  const Fall faelle[] = {{"normal", false, 16200, 4800, 1695, 11955, 7058},
                         {"vergroessert", true, 16200, 7200, 2542, 10755, 6634},
                         {"passt nicht", true, 3000, 4800, 1695, 11955, 458}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    platform::HeadlessForms forms;
    platform::FixedScreen bildschirm;
    bildschirm.info.heightTwips = f.bildschirmHoehe;
    std::string eingabe;
    Form5 abfrage(forms, bildschirm, f.vergroessert, eingabe);
    forms.whileModal = [](platform::Form& form) { dynamic_cast<Form5&>(form).Command1.Click(); };
    forms.ShowModal(abfrage);
    EXPECT_EQ(abfrage.scaleWidth, f.innenBreite);
    EXPECT_EQ(abfrage.scaleHeight, f.innenHoehe);
    // the controls grow with it: the box keeps its share of the width
    EXPECT_EQ(abfrage.Text1.width, f.innenBreite == 4800 ? 4560 : 6840);
    EXPECT_EQ(abfrage.left, f.links);  // centred last
    EXPECT_EQ(abfrage.top, f.oben);
    EXPECT_TRUE(forms.leftOpen.empty());
  }
}

TEST(Form5, JedeAenderungWirdKopiertUndEnterSchliesst) {
  platform::HeadlessForms forms;
  platform::FixedScreen bildschirm;
  std::string eingabe;
  Form5 abfrage(forms, bildschirm, false, eingabe);
  std::string zwischendurch;
  forms.whileModal = [&](platform::Form&) {
    abfrage.Text1.TypeKey('a');
    abfrage.Text1.TypeKey('b');
    zwischendurch = eingabe;
    abfrage.Text1.TypeKey('\b');
    abfrage.Text1.TypeKey('\r');
  };
  forms.ShowModal(abfrage);
  EXPECT_EQ(zwischendurch, "ab");
  EXPECT_EQ(eingabe, "a");
  EXPECT_EQ(abfrage.Text1.text(), "a");  // Enter is no character of the password
  EXPECT_FALSE(abfrage.loaded());        // closed by Enter
  EXPECT_TRUE(forms.leftOpen.empty());
  abfrage.EingabeLoeschen();
  EXPECT_EQ(abfrage.Text1.text(), "");
}

}  // namespace
}  // namespace tarvex::mainwindow
