// The mini-job options window as the user sees it, drawn by the Qt renderer (offscreen) and
// grabbed to PNG files under bilder/ in the build tree: in the periods whose captions and
// notes differ, normal and enlarged; no control covers another and every caption fits. The
// earlier-law box ticked with real keys moves the limits the frames name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "core/tarif/kalender.hpp"
#include "dialogs/gering.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/widgets.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

using support::Abbilden;

TEST(GeringBild, JeZeitraumNormalUndVergroessert) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int16_t sv;
    bool vergroessert;
  };
  // 2002: the longest tax notes; September 2022: the top-up box with its note and all three
  // switches; 2023: the top-up note hidden.
  const Fall faelle[] = {
      {"gering_2002", 2002, 1, 0, false},      {"gering_2022_09", 2022, 9, 0, false},
      {"gering_2023", 2023, 1, 1, false},      {"gering_2022_09_gross", 2022, 9, 0, true},
      {"gering_2023_gross", 2023, 1, 1, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mainwindow::testing::Anwendung();
    mainwindow::testing::Hauptfenster h(core::JC(f.jahr), static_cast<int16_t>(f.monat));
    h.rs.MiniJobSVArt = f.sv;
    h.rs.MiniJobRVAufstockung = -1;
    h.rs.GleitzoneAn = -1;
    h.rs.MiniJobOptionenAn = -1;
    h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    platform::qt::Renderer renderer;
    gering fenster(h.lohn);
    renderer.Show(fenster);
    Abbilden(renderer, fenster, f.name);
    // The inner area at 15 twips per pixel: 8520 x 5745 twips, enlarged 12780 x 8617.
    const QWidget* widget = renderer.WidgetOf(fenster);
    EXPECT_NEAR(widget->width(), (f.vergroessert ? 12780 : 8520) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (f.vergroessert ? 8617 : 5745) / 15.0, 2.0);
  }
}

// The earlier-law box reached with the Tab key from the zone's box and ticked with the space
// bar: the frames the window shows name the limits of what it keeps at once, the window's
// caption the law's limits throughout (the figures derived in tests/dialogs/gering_test.cpp,
// GrenzenNachDemGesetzDesMonatsUndDemKaestchen); the space bar again gives them back. Drawn
// ticked, normal and enlarged, nothing cut or covered.
TEST(GeringTasten, AltRechtMitTabUndLeertaste) {
  struct Fall {
    const char* name;
    int jahr, monat;
    const char* titel;
    const char* steuer;  // the frames' limits unticked, then ticked
    const char* sv;
    const char* steuerAlt;
    const char* svAlt;
  };
  const Fall faelle[] = {
      {"gering_2013_altrecht", 2013, 6, "2013: Optionen unterhalb 450  € bzw. 850  €", "450  €", "450  €", "400  €",
       "400  €"},
      {"gering_2022_10_bestandsschutz", 2022, 10, "2022: Optionen unterhalb 520  € bzw. 1600  €", "520  €", "520  €",
       "520  €", "450  €"},
      {"gering_2023_bestandsschutz", 2023, 1, "2023: Optionen unterhalb 520  € bzw. 2000  €", "520  €", "520  €",
       "520  €", "450  €"},
  };
  for (const Fall& f : faelle) {
    for (const bool vergroessert : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (vergroessert ? " enlarged" : ""));
      mainwindow::testing::Anwendung();
      mainwindow::testing::Hauptfenster h(core::JC(f.jahr), static_cast<int16_t>(f.monat));
      h.rs.MiniJobOptionenAn = -1;
      h.rs.GleitzoneAn = -1;
      h.rs.GleitAltRecht = 0;
      h.lohn.mnuFenstergross.SetChecked(vergroessert);
      platform::qt::Renderer renderer;
      gering fenster(h.lohn);
      renderer.Show(fenster);
      QWidget* form = renderer.WidgetOf(fenster);
      auto* steuerRahmen = dynamic_cast<platform::qt::FrameWidget*>(renderer.WidgetOf(fenster.SteuerFrame));
      auto* svRahmen = dynamic_cast<platform::qt::FrameWidget*>(renderer.WidgetOf(fenster.SVFrame));
      auto* kaestchen = dynamic_cast<QAbstractButton*>(renderer.WidgetOf(fenster.GleitMiniAltChk));
      auto* zone = dynamic_cast<QAbstractButton*>(renderer.WidgetOf(fenster.CkMiniJob));
      ASSERT_TRUE(steuerRahmen != nullptr && svRahmen != nullptr && kaestchen != nullptr && zone != nullptr);
      auto zeigt = [&](const char* steuer, const char* sv) {
        mainwindow::testing::Abwarten();
        EXPECT_EQ(form->window()->windowTitle().toStdString(), f.titel);
        EXPECT_EQ(steuerRahmen->caption.toStdString(), std::string("Steuer unter ") + steuer);
        EXPECT_EQ(svRahmen->caption.toStdString(), std::string("Sozialversicherung unter ") + sv);
      };
      zeigt(f.steuer, f.sv);

      zone->setFocus(Qt::TabFocusReason);
      QTest::keyClick(zone, Qt::Key_Tab);
      mainwindow::testing::Abwarten();
      ASSERT_EQ(QApplication::focusWidget(), kaestchen);
      QTest::keyClick(kaestchen, Qt::Key_Space);
      EXPECT_TRUE(kaestchen->isChecked());
      EXPECT_EQ(fenster.GleitMiniAltChk.value(), 1);
      zeigt(f.steuerAlt, f.svAlt);
      support::Abbilden(renderer, fenster, std::string(f.name) + (vergroessert ? "_gross" : ""));
      // Ticking states nothing before the take-over.
      EXPECT_EQ(h.rs.GleitAltRecht, 0);

      QTest::keyClick(kaestchen, Qt::Key_Space);
      EXPECT_FALSE(kaestchen->isChecked());
      zeigt(f.steuer, f.sv);
      if (fenster.loaded()) renderer.Unload(fenster);
    }
  }
}

}  // namespace
}  // namespace tarvex::dialogs
