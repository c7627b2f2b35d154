// The middle column as the user sees it, under Qt's offscreen platform: the program started
// in each display mode (banknote, pie chart, extended display with the clock) and each colour
// scheme from its start settings, grabbed to anzeige_<mode>_<scheme>.png in the build tree;
// the pie chart drawn by Qt Charts, its double click, and its copies as PNG and SVG.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/programmstart.hpp"
#include "platform/canvas/pie_chart.hpp"
#include "platform/qt/chart.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Anwendung;

enum class Modus { Banknote, Torte, Erweitert };

const char* Name(Modus m) {
  switch (m) {
    case Modus::Banknote:
      return "banknote";
    case Modus::Torte:
      return "torte";
    case Modus::Erweitert:
      return "erweitert";
  }
  return "";
}

// The program started with the renderer and the chart's widget maker, the start settings
// choosing the display mode and the colour scheme; the other services stay doubles.
struct Gezeigt {
  Gezeigt(Modus modus, int schema) {
    testing::Anwendung();
    const bool erweitert = modus == Modus::Erweitert;
    u.Ini(std::string("[Starteinstellungen]\nTorte=") + (modus == Modus::Torte ? "-1" : "0") +
          "\nFreibetr=" + (erweitert ? "-1" : "0") + "\n[Farben]\nAuswahl=" + std::to_string(schema));
    renderer.AddWidgetFactory(platform::qt::PieChartWidgetFactory(Diagrammanzeige));
    u.doubles.chartPictures.Use(bilder);
    dienste = std::make_unique<platform::Services>(u.doubles.WithForms(renderer));
    programm = Programmstart(*dienste, "", u.fenster);
  }
  ~Gezeigt() { programm.reset(); }

  Lohn& lohn() { return *programm->lohn; }
  // What a control's widget shows, after every model change has reached it.
  QImage Bild(platform::Control& c) {
    renderer.Refresh();
    QWidget* w = renderer.WidgetOf(c);
    return w ? w->grab().toImage() : QImage();
  }

  testing::Startumgebung u;
  platform::qt::Renderer renderer;
  platform::qt::QtPieChartPictures bilder;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<Programm> programm;
};

// 0x00BBGGRR as Qt's colour.
QColor Farbe(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// How many pixels of the picture have this colour (give or take the smoothing of edges).
int Pixel(const QImage& bild, const QColor& farbe, int toleranz = 8) {
  int zahl = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const QColor p = bild.pixelColor(x, y);
      if (std::abs(p.red() - farbe.red()) <= toleranz && std::abs(p.green() - farbe.green()) <= toleranz &&
          std::abs(p.blue() - farbe.blue()) <= toleranz) {
        ++zahl;
      }
    }
  }
  return zahl;
}

// Panel backgrounds of schemes 0 to 5 (the own scheme without keys has the standard's).
constexpr std::array<uint32_t, 6> kFeldfarben{0x80FFFF, 0xC0FFC0, 0xC5EFFC, 0xCAFFFF, 0xFFFFFF, 0x80FFFF};
const QColor kAuszahlung(50, 205, 50);  // the payout's slice
const QColor kPapier(245, 230, 200);    // the banknote's paper

TEST(Anzeige, JederModusInJedemFarbschema) {
  for (Modus modus : {Modus::Banknote, Modus::Torte, Modus::Erweitert}) {
    for (int schema = 0; schema <= 5; ++schema) {
      const std::string fall = std::string(Name(modus)) + " " + std::to_string(schema);
      Gezeigt g(modus, schema);
      ASSERT_NE(g.programm, nullptr) << fall;
      Lohn& lohn = g.lohn();
      EXPECT_EQ(lohn.rs.FarbAuswahl, schema) << fall;
      const QImage fenster = g.renderer.Grab(lohn);
      ASSERT_FALSE(fenster.isNull()) << fall;
      EXPECT_TRUE(
          fenster.save(QString(TARVEX_BINARY_DIR) + "/anzeige_" + Name(modus) + "_" + QString::number(schema) + ".png"))
          << fall;
      // Nothing covered, nothing cut.
      EXPECT_EQ(testing::Lesbarkeitsmaengel(g.renderer, lohn, testing::Hauptfensterausnahmen()),
                std::vector<std::string>{})
          << fall;

      // The scheme: the net panel's background, left of its centred caption.
      const QImage netto = g.Bild(lohn.NettoE);
      ASSERT_FALSE(netto.isNull()) << fall;
      EXPECT_EQ(netto.pixelColor(4, netto.height() / 2), Farbe(kFeldfarben[static_cast<size_t>(schema)])) << fall;

      QWidget* diagramm = g.renderer.WidgetOf(lohn.RMChartX1);
      ASSERT_NE(diagramm, nullptr) << fall;
      EXPECT_NE(dynamic_cast<platform::qt::PieChartWidget*>(diagramm), nullptr) << fall;
      QWidget* abdeckung = g.renderer.WidgetOf(lohn.Abdeckung);
      ASSERT_NE(abdeckung, nullptr) << fall;
      switch (modus) {
        case Modus::Torte: {
          EXPECT_TRUE(abdeckung->isVisible()) << fall;
          EXPECT_TRUE(diagramm->isVisible()) << fall;
          // A new profile pays out nothing: the payout is drawn as the one slice there is.
          const QImage torte = g.Bild(lohn.RMChartX1);
          EXPECT_GT(Pixel(torte, kAuszahlung), 2000) << fall;
          break;
        }
        case Modus::Banknote: {
          EXPECT_TRUE(abdeckung->isVisible()) << fall;
          EXPECT_FALSE(diagramm->isVisible()) << fall;
          const QImage note = g.Bild(lohn.Picture2);
          EXPECT_GT(Pixel(note, kPapier), note.width() * note.height() / 3) << fall;
          break;
        }
        case Modus::Erweitert: {
          EXPECT_FALSE(abdeckung->isVisible()) << fall;
          // The dial: black ticks on the work area's background.
          const QImage uhr = g.Bild(lohn.HG);
          EXPECT_GT(Pixel(uhr, QColor(Qt::black), 40), 100) << fall;
          break;
        }
      }
    }
  }
}

TEST(Anzeige, DoppelklickAufDasDiagrammWechseltDieVariante) {
  Gezeigt g(Modus::Torte, 0);
  ASSERT_NE(g.programm, nullptr);
  QWidget* diagramm = g.renderer.WidgetOf(g.lohn().RMChartX1);
  ASSERT_NE(diagramm, nullptr);
  const QPointF mitte(diagramm->width() / 2.0, diagramm->height() / 2.0);
  QMouseEvent doppelklick(QEvent::MouseButtonDblClick, mitte, diagramm->mapToGlobal(mitte), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(diagramm, &doppelklick);
  EXPECT_EQ(g.lohn().rs.Diagrammform, 1);
  EXPECT_EQ(g.lohn().Tortengrafik.anzeige.chart().series.style, 54);
  // The ring of variant 2 leaves the pie's centre free.
  QApplication::sendEvent(diagramm, &doppelklick);
  const QImage ring = g.Bild(g.lohn().RMChartX1);
  ring.save(QString(TARVEX_BINARY_DIR) + "/anzeige_torte_ring.png");
  EXPECT_EQ(g.lohn().Tortengrafik.anzeige.chart().series.style, 57);
  EXPECT_GT(Pixel(ring, kAuszahlung), 500);
}

TEST(Anzeige, DiagrammKopienAlsPngUndSvg) {
  Gezeigt g(Modus::Torte, 0);
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.GeldEingabe.SetValue(3000);  // a gross with taxes and contributions
  lohn.Check1.SetValue(1);          // with percentages
  lohn.mnuTortKop_Click(1);
  const auto& ablage = g.u.doubles.clipboard;
  ASSERT_FALSE(ablage.png.empty());
  QImage bild;
  ASSERT_TRUE(bild.loadFromData(ablage.png.data(), static_cast<int>(ablage.png.size()), "PNG"));
  // The chart's own size: 308 x 250 pixels on a 96-dpi desktop.
  EXPECT_EQ(bild.width(), 308);
  EXPECT_EQ(bild.height(), 250);
  // The payout is well over half of 3000.
  EXPECT_GT(Pixel(bild, kAuszahlung), 2000);
  bild.save(QString(TARVEX_BINARY_DIR) + "/anzeige_kopie.png");
  EXPECT_NE(ablage.svg.find("<svg"), std::string::npos);
  EXPECT_NE(ablage.svg.find("Tortengrafik"), std::string::npos);
  // The bitmap copy leaves no vector picture.
  lohn.mnuTortKop_Click(0);
  EXPECT_FALSE(ablage.png.empty());
  EXPECT_TRUE(ablage.svg.empty());
}

TEST(Anzeige, ImVergroessertenFensterWaechstDieGrafik) {
  Gezeigt g(Modus::Torte, 0);
  ASSERT_NE(g.programm, nullptr);
  Lohn& lohn = g.lohn();
  lohn.GeldEingabe.SetValue(3000);
  lohn.mnuFenstergross.Click();
  ASSERT_TRUE(lohn.mnuFenstergross.checked);
  // The banknote grew to 1.5 times its 4095 x 3330 twips: the chart takes 1.1 times its
  // width and 1.05 times its height in pixels, with the legend at 13 points.
  const double breite = lohn.Picture2.width * 1.1 / 15, hoehe = lohn.Picture2.height * 1.05 / 15;
  EXPECT_NEAR(lohn.TortenBreite, breite, 0.5);
  EXPECT_NEAR(lohn.TortenHoehe, hoehe, 0.5);
  EXPECT_EQ(lohn.Tortengrafik.anzeige.chart().legend.fontSize, 13);
  QWidget* diagramm = g.renderer.WidgetOf(lohn.RMChartX1);
  ASSERT_NE(diagramm, nullptr);
  g.renderer.Refresh();
  EXPECT_EQ(diagramm->width(), lohn.TortenBreite);
  EXPECT_EQ(diagramm->height(), lohn.TortenHoehe);
  EXPECT_TRUE(g.renderer.Grab(lohn).save(QString(TARVEX_BINARY_DIR) + "/anzeige_torte_vergroessert.png"));
  EXPECT_EQ(testing::Lesbarkeitsmaengel(g.renderer, lohn, testing::Hauptfensterausnahmen()),
            std::vector<std::string>{});
}

TEST(Anzeige, DasDiagrammAlsBildSeinerGroesse) {
  testing::Anwendung();
  // Three slices of 1, 1 and 2: half of the pie is green, a quarter red.
  platform::PieChart c;
  c.width = 200;
  c.height = 120;
  c.background = 0xFFFFF8DC;
  c.legend.shown = true;
  c.legend.fontSize = 7;
  c.legend.labels = {"A", "B", "C"};
  c.series.shown = true;
  c.series.style = 53;
  c.series.colours = {0xFFFF0000, 0xFF0000FF, 0xFF32CD32};
  c.series.values = {1, 1, 2};
  const QImage bild = platform::qt::PieChartImage(c);
  EXPECT_EQ(bild.size(), QSize(200, 120));
  const int rot = Pixel(bild, QColor(255, 0, 0));
  const int gruen = Pixel(bild, kAuszahlung);
  EXPECT_GT(rot, 200);
  // Twice the value, twice the area, give or take the edges.
  EXPECT_NEAR(static_cast<double>(gruen) / rot, 2.0, 0.3);
}

}  // namespace
}  // namespace tarvex::mainwindow
