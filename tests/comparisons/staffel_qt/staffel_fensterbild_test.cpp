// "Fensterbild kopieren" in the staffel table window, clicked with the mouse on the rendered
// window: the picture and the window afterwards show no selection. Hiding the focused button
// for the picture moved the focus into the heading's box, which selected the heading (blue in
// the picture) and kept it selected in the window. The picture is saved for review
// (bilder/staffel_fensterbild.png).

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "comparisons/staffel/staffellauf.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/window_picture.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/fensterbild.hpp"

namespace tarvex::comparisons {
namespace {

namespace pf = tarvex::platform;

void Abwarten() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The pixels of `bild` in the colour a selection is drawn with.
int Markierte(const QImage& bild, const QColor& markierung) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      if (bild.pixelColor(x, y).rgb() == markierung.rgb()) ++n;
    }
  }
  return n;
}

TEST(StaffelBild, FensterbildOhneMarkierung) {
  mainwindow::testing::Anwendung();
  testing::Staffelprofil p;
  p.Stufen("40", "0", "120", "40", "200", "40", 0);
  pf::qt::Renderer renderer;
  pf::qt::QtWindowPictures bilder(renderer);
  p.h.dienste.windowPictures.Use(bilder);
  StufenVergl f(p.rs, p.h.dienste.services, {}, p.Tabelle(), "Direktvers. §3 63",
                Staffelkopf{p.h.lohn.BruttoEinkommen.caption(), "15.01.2023", ""});
  f.Load();
  f.KopfText.SetText("Angebot Muster");
  renderer.Show(f);
  QWidget* fenster = renderer.WidgetOf(f);
  ASSERT_NE(fenster, nullptr);
  fenster->activateWindow();
  QApplication::setActiveWindow(fenster);
  Abwarten();
  auto* kopf = qobject_cast<QLineEdit*>(renderer.WidgetOf(f.KopfText));
  auto* knopf = qobject_cast<QPushButton*>(renderer.WidgetOf(f.Befehl1(3)));
  ASSERT_NE(kopf, nullptr);
  ASSERT_NE(knopf, nullptr);
  const QColor markierung = kopf->palette().color(QPalette::Active, QPalette::Highlight);

  QTest::mouseClick(knopf, Qt::LeftButton);
  Abwarten();
  ASSERT_EQ(p.h.dienste.clipboard.imagesSet, 1);
  QImage bild;
  ASSERT_TRUE(bild.loadFromData(p.h.dienste.clipboard.png.data(), static_cast<int>(p.h.dienste.clipboard.png.size())));
  EXPECT_TRUE(bild.save(QString::fromStdString((support::Bilderordner() / "staffel_fensterbild.png").string())));
  EXPECT_EQ(Markierte(bild, markierung), 0);
  // The window: the heading unselected, the focus back on the button.
  EXPECT_FALSE(kopf->hasSelectedText());
  EXPECT_EQ(f.activeControl(), &f.Befehl1(3));
  EXPECT_TRUE(knopf->hasFocus());
  EXPECT_EQ(Markierte(renderer.Grab(f), markierung), 0);
  EXPECT_EQ(f.KopfText.text(), "Angebot Muster");
  renderer.Unload(f);
}

}  // namespace
}  // namespace tarvex::comparisons
