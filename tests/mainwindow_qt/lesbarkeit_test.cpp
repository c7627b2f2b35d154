// The lists of covering controls and cut captions, on a small window made for the purpose:
// every fault is listed once, and what belongs together (a frame and its option), lies
// wholly beneath a cover or is excepted by name is not.

#include "tests/mainwindow_qt/lesbarkeit.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Twips at 15 to the pixel; Liberation Sans 8.25 points (11 pixels, lines of 13).
class Muster : public platform::Form {
 public:
  Muster() : Form("Muster") {
    RegisterAll(Darunter, Rahmen, Wahl, Titel, Betrag, Deckel, Knopf, Kurz, Hoch);
    // A frame with its option: the option lies inside, and "allgemeine" (53 pixels) fits
    // beside the indicator in 1200 twips (80 pixels).
    Rahmen.SetCaption("Tabelle");
    Rahmen.Move(120, 60, 3000, 1200);
    Wahl.parent = &Rahmen;
    Wahl.caption = "allgemeine";
    Wahl.Move(120, 240, 1200, 255);
    // "Monatseinkommen (Brutto):" (136 pixels) wraps into two lines of 13 pixels in 900 twips
    // (60 pixels), but 255 twips hold only 17 pixels. The panel beside it starts inside the
    // label.
    Titel.SetCaption("Monatseinkommen (Brutto):");
    Titel.Move(3300, 120, 900, 255);
    Betrag.Move(3900, 300, 1200, 300);
    // A label wholly beneath a frame drawn over it (the label is registered first).
    Darunter.SetCaption("verdeckt");
    Darunter.Move(240, 1620, 1200, 255);
    Deckel.Move(120, 1500, 3000, 1500);
    // "Schließen" on a button 600 twips (40 pixels) wide: too narrow with the button's margins.
    Knopf.caption = "Schließen";
    Knopf.Move(3300, 1500, 600, 375);
    // A check box caption of 175 pixels 2100 twips wide (140 pixels, 120 beside the
    // indicator) breaks into two lines: 255 twips (17 pixels) hold one, 450 (30 pixels) both.
    Kurz.caption = "Ich stimme der Datenspeicherung zu";
    Kurz.Move(3300, 2100, 2100, 255);
    Hoch.caption = "Ich stimme der Datenspeicherung zu";
    Hoch.Move(3300, 2550, 2100, 450);
    SetClientSize(6000, 3300);
  }

  platform::Label Darunter{"Darunter"};
  platform::Frame Rahmen{"Rahmen"};
  platform::OptionButton Wahl{"Wahl"};
  platform::Label Titel{"Titel"};
  platform::Panel Betrag{"Betrag"};
  platform::Frame Deckel{"Deckel"};
  platform::CommandButton Knopf{"Knopf"};
  platform::CheckBox Kurz{"Kurz"};
  platform::CheckBox Hoch{"Hoch"};
};

struct Gezeigt {
  Gezeigt() {
    testing::Anwendung();
    renderer.Show(muster);
    renderer.Grab(muster);
  }
  platform::qt::Renderer renderer;
  Muster muster;
};

TEST(Lesbarkeit, UeberdeckungenNurZwischenFremden) {
  Gezeigt g;
  EXPECT_THAT(testing::Ueberdeckungen(g.renderer, g.muster),
              ElementsAre(HasSubstr("Darunter 16,108 80x17 und Deckel"), HasSubstr("Titel 220,8 60x17 und Betrag")));
  // Beneath a cover and excepted by name, nothing remains.
  const testing::Lesbarkeitsausnahmen ausnahmen{{"Deckel"}, {}, {{"Betrag", "Titel"}}};
  EXPECT_THAT(testing::Ueberdeckungen(g.renderer, g.muster, ausnahmen), IsEmpty());
}

TEST(Lesbarkeit, AbgeschnitteneBeschriftungen) {
  Gezeigt g;
  EXPECT_THAT(testing::AbgeschnitteneBeschriftungen(g.renderer, g.muster),
              ElementsAre(HasSubstr("Titel \"Monatseinkommen (Brutto):\""), HasSubstr("Knopf \"Schließen\""),
                          HasSubstr("Kurz \"Ich stimme der\nDatenspeicherung zu\"")));
  // A label wholly beneath a cover is not seen, so its caption is not judged either.
  g.muster.Darunter.SetCaption("eine viel zu lange Beschriftung für ihren Platz");
  g.renderer.Refresh();
  const testing::Lesbarkeitsausnahmen deckel{{"Deckel"}, {}, {}};
  EXPECT_EQ(testing::AbgeschnitteneBeschriftungen(g.renderer, g.muster, deckel).size(), 3u);
  EXPECT_EQ(testing::AbgeschnitteneBeschriftungen(g.renderer, g.muster).size(), 4u);
}

}  // namespace
}  // namespace tarvex::mainwindow
