// Pictures of a window taken by the renderer for the main window's picture commands: the
// encoded PNG and bitmap show the window at its size, with its controls' colours; and the
// modifier keys asked of the desktop.

#include "platform/qt/window_picture.hpp"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/forms/panel.hpp"
#include "platform/qt/renderer.hpp"

namespace tarvex::platform::qt {
namespace {

// A window of 3000 x 1500 twips (200 x 100 pixels inside) with one panel in a known colour.
class Bildfenster : public Form {
 public:
  Bildfenster() : Form("Bildfenster") {
    Register(feld);
    feld.Move(300, 300, 1500, 600);
    feld.backColour = 0x00FFFFC0;  // red C0, green FF, blue FF
    SetClientSize(3000, 1500);
  }
  Panel feld{"feld"};
};

QImage Entschluesselt(const std::vector<uint8_t>& bytes, const char* format) {
  return QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                          format);
}

TEST(WindowPictureTest, PngUndBitmapZeigenDasFenster) {
  Bildfenster fenster;
  Renderer renderer;
  renderer.Show(fenster);
  QtWindowPictures bilder(renderer);
  QWidget* widget = renderer.WidgetOf(fenster);
  ASSERT_NE(widget, nullptr);

  struct Fall {
    PictureFormat format;
    const char* name;
    const char* anfang;  // the file format's signature
  };
  const Fall faelle[] = {{PictureFormat::Png, "PNG", "\x89PNG"}, {PictureFormat::Bmp, "BMP", "BM"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::vector<uint8_t> bytes = bilder.Grab(fenster, f.format);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(std::string(f.anfang).size())), f.anfang);
    const QImage bild = Entschluesselt(bytes, f.name);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size() / bild.devicePixelRatio(), widget->size());
    // Inside the panel (at 20 + 4, 20 + 4 pixels of the inner area) its back colour shows.
    const QPoint innen = renderer.WidgetOf(fenster.feld)->mapTo(widget, QPoint(4, 4));
    EXPECT_EQ(bild.pixelColor(innen * bild.devicePixelRatio()), QColor(0xC0, 0xFF, 0xFF));
  }
}

TEST(WindowPictureTest, OhneGedrueckteTastenKeinUmschaltzustand) {
  // Offscreen no key is held down.
  EXPECT_EQ(QtKeyboardState().ShiftState(), 0);
}

}  // namespace
}  // namespace tarvex::platform::qt
