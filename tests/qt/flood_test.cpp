// A gauge panel floods its face from the left to its percentage in the flood colour; the
// rest shows the back colour.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/forms/form.hpp"
#include "platform/forms/panel.hpp"
#include "platform/qt/renderer.hpp"

namespace tarvex::platform::qt {
namespace {

class Messgeraet : public Form {
 public:
  Messgeraet() : Form("Messgeraet") {
    RegisterAll(Anzeige);
    Anzeige.Move(0, 0, 3000, 300);  // 200 x 20 pixels
    Anzeige.flood = true;
    Anzeige.bevelOuter = Panel::Bevel::None;
    Anzeige.backColour = 0x0000FF00;   // green
    Anzeige.floodColour = 0x000000FF;  // red
    SetClientSize(4000, 1500);
  }
  Panel Anzeige{"niftometer11"};
};

TEST(FloodTest, FillsItsShareFromTheLeft) {
  struct Case {
    double prozent;
    int rotBis;  // the last red column of the 200; every column after it is green
  };
  const Case faelle[] = {{0, -1}, {40, 79}, {62.5, 124}, {100, 199}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.prozent);
    Messgeraet form;
    Renderer renderer;
    renderer.Show(form);
    form.Anzeige.SetFloodPercent(c.prozent);
    QWidget* w = renderer.WidgetOf(form.Anzeige);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->width(), 200);
    const QImage bild = w->grab().toImage();
    const double dpr = bild.devicePixelRatio();
    // Row 2 lies above the centred figure.
    const auto farbe = [&](int x) { return bild.pixelColor(QPoint(x, 2) * dpr); };
    if (c.rotBis >= 0) {
      EXPECT_EQ(farbe(0), QColor(Qt::red));
      EXPECT_EQ(farbe(c.rotBis), QColor(Qt::red));
    }
    if (c.rotBis < 199) {
      EXPECT_EQ(farbe(c.rotBis + 1), QColor(Qt::green));
      EXPECT_EQ(farbe(199), QColor(Qt::green));
    }
  }
}

}  // namespace
}  // namespace tarvex::platform::qt
