// The funding-limits notes window Form9: its caption, the bold warning line, the four
// paragraphs with the funding limits they must state, the 1.5 enlargement only when it fits
// on the screen, centring, the main window's layer left alone, and the close button.

#include "mainwindow/foerdergrenzen.hpp"

#include <gtest/gtest.h>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
using testing::Protokoll;

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST(Foerdergrenzen, KopfzeileUndAbsaetze) {
  Hauptfenster h;
  Form9 f(h.lohn);
  EXPECT_EQ(f.caption(), "Hinweise zu vermögenswirksamen Leistungen");
  EXPECT_EQ(f.Label1.caption(), "Zahlungen  sind steuer- und SV-pflichtig!");  // two blanks
  EXPECT_TRUE(f.Label1.font.bold);
  EXPECT_EQ(f.Command1.caption, "Schließen");

  struct Absatz {
    const platform::Label& label;
    std::vector<const char*> fakten;
  };
  const Absatz absaetze[] = {
      {f.Label2, {"Bausparen", "Beteiligungssparen", "nebeneinander", "78 Euro im Monat", "Arbeitgeber"}},
      {f.Label3,
       {"Beteiligungssparen", "60 %", "400 Euro im Jahr", "34 Euro im Monat", "20.000 Euro", "40.000 Euro", "20 %",
        "80 Euro im Jahr je Vertrag", "Arbeitnehmer-Sparzulage", "§ 3", "5. VermBG"}},
      {f.Label4,
       {"Bausparen", "470 Euro im Jahr", "40 Euro im Monat", "17.900 Euro", "35.800 Euro", "9 %",
        "42,30 Euro im Jahr je Vertrag", "Arbeitnehmer-Sparzulage", "5. VermBG"}},
      {f.Label5,
       {"512 Euro im Jahr", "43 Euro im Monat", "8,8 %", "Wohnungsbauprämie", "25.600 Euro", "51.200 Euro",
        "ab 16 Jahren", "Arbeitgeberzuschuss", "höchstens 40 Euro im Monat"}},
  };
  for (const Absatz& a : absaetze) {
    SCOPED_TRACE(a.label.name());
    for (const char* fakt : a.fakten) EXPECT_TRUE(Enthaelt(a.label.caption(), fakt)) << fakt;
  }
  // All five labels 150 twips from the left; the paragraphs 8535 twips wide, one below the
  // other, and every control inside the window.
  int unten = 0;
  for (const platform::Label* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5}) {
    SCOPED_TRACE(l->name());
    EXPECT_EQ(l->left, 150);
    EXPECT_EQ(l->width, 8535);
    EXPECT_GE(l->top, unten);
    unten = l->top + l->height;
  }
  for (const platform::Control* c : f.controls()) {
    SCOPED_TRACE(c->name());
    EXPECT_LE(c->left + c->width, f.scaleWidth);
    EXPECT_LE(c->top + c->height, f.scaleHeight);
  }
}

TEST(Foerdergrenzen, VergroesserungNurWennSiePasst) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe, absatzBreite;
    int links, oben;
  };
  // Inner area 8835 x 4920, outer 8925 x 5310; 1.5 x 5310 = 7965 twips must fit on the
  // screen. Enlarged: 8835 x 3 / 2 = 13252 (whole twips), 4920 x 3 / 2 = 7380, outer
  // 13342 x 7770; the paragraphs 8535 x 13252 / 8835 = 12801.97 -> 12802 wide. Centred,
  // half twips to the even neighbour:
  //   normal: (28800 - 8925) / 2 = 9937.5 -> 9938, (16200 - 5310) / 2 = 5445
  //   enlarged: (28800 - 13342) / 2 = 7729, (16200 - 7770) / 2 = 4215
  //   screen 7000 high, too low: (7000 - 5310) / 2 = 845
  //   screen 30000 high, not enlarged: (30000 - 5310) / 2 = 12345
  const Fall faelle[] = {
      {"normal", false, 16200, 8835, 4920, 8535, 9938, 5445},
      {"vergrößert", true, 16200, 13252, 7380, 12802, 7729, 4215},
      {"vergrößert, Bildschirm zu niedrig", true, 7000, 8835, 4920, 8535, 9938, 845},
      {"nicht vergrößert, hoher Bildschirm", false, 30000, 8835, 4920, 8535, 9938, 12345},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    h.lohn.SetTopMost(true);
    Form9 form(h.lohn);
    form.Load();
    EXPECT_EQ(form.scaleWidth, f.innenBreite);
    EXPECT_EQ(form.scaleHeight, f.innenHoehe);
    EXPECT_EQ(form.Label3.width, f.absatzBreite);
    const bool gross = f.innenBreite != 8835;
    EXPECT_EQ(form.borderStyle, gross ? platform::BorderStyle::Sizable : platform::BorderStyle::FixedDialog);
    EXPECT_EQ(form.autoScale(), gross);
    EXPECT_EQ(form.left, f.links);
    EXPECT_EQ(form.top, f.oben);
    EXPECT_TRUE(h.lohn.topMost());  // the main window keeps its layer
  }
}

TEST(Foerdergrenzen, ModalGezeigtUndMitSchliessenZu) {
  Hauptfenster h;
  h.dienste.forms.whileModal = [](platform::Form& form) { dynamic_cast<Form9&>(form).Command1.Click(); };
  const Protokoll p(h);
  h.lohn.Foerdergrenzen_zeigen();
  EXPECT_EQ(p.Gelesen(), "ShowModal(Form9); Unload(Form9)");
  EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
}

}  // namespace
}  // namespace tarvex::mainwindow
