// The pictures of the main window: every toolbar button and the window show one, from the
// desktop's icon theme where a standard name fits and from the program's own drawings
// otherwise, also on a desktop whose theme lacks a name.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/pictures.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/widgets.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Anwendung;
using testing::Gezeigt;

// The names of the toolbar's pictures, button 0 to 25.
std::vector<std::string> Knopfbilder(Lohn& lohn) {
  std::vector<std::string> namen;
  for (int i = 0; i <= 25; ++i) namen.push_back(lohn.Button(i).picture);
  return namen;
}

QImage Bild(const QIcon& icon) { return icon.pixmap(24, 24).toImage(); }

TEST(Bilder, JederKnopfUndDasFensterZeigenEinBild) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  const std::vector<std::string> namen = Knopfbilder(g.lohn());
  EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), namen.size()) << "two buttons, one picture";
  for (int i = 0; i <= 25; ++i) {
    SCOPED_TRACE(namen[static_cast<size_t>(i)]);
    auto* knopf = qobject_cast<QToolButton*>(g.renderer.WidgetOf(g.lohn().Button(i)));
    ASSERT_NE(knopf, nullptr);
    EXPECT_FALSE(knopf->icon().isNull());
    EXPECT_FALSE(Bild(knopf->icon()).isNull());
    EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }
  QWidget* fenster = g.renderer.WidgetOf(g.lohn());
  ASSERT_NE(fenster, nullptr);
  EXPECT_FALSE(fenster->windowIcon().isNull());
  EXPECT_EQ(Bild(fenster->windowIcon()), Bild(QIcon(platform::qt::kOwnPictures + "tarvex.svg")));
  // The icon in the window's corner is the program's picture as well.
  auto* ecke = dynamic_cast<platform::qt::PictureWidget*>(g.renderer.WidgetOf(g.lohn().Anzeige1));
  ASSERT_NE(ecke, nullptr);
  EXPECT_FALSE(ecke->picture.isNull());
}

// A button of 24 x 22 pixels shows a picture of 16; enlarged 1.5 times (36 x 33) the
// picture grows with it to 27.
TEST(Bilder, WachsenMitDemVergroessertenFenster) {
  Gezeigt g;
  ASSERT_NE(g.programm, nullptr);
  auto* knopf = qobject_cast<QToolButton*>(g.renderer.WidgetOf(g.lohn().Button(15)));
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->size(), QSize(24, 22));
  EXPECT_EQ(knopf->iconSize(), QSize(16, 16));
  g.lohn().mnuFenstergross.Click();
  g.renderer.Refresh();
  ASSERT_TRUE(g.lohn().mnuFenstergross.checked);
  EXPECT_EQ(knopf->size(), QSize(36, 33));
  EXPECT_EQ(knopf->iconSize(), QSize(27, 27));
}

TEST(Bilder, EinThemaOhneDenNamenGibtDieEigeneZeichnung) {
  Anwendung();
  platform::qt::SetUpPictureThemes();
  const QString thema = QIcon::themeName();
  const QString ersatz = QIcon::fallbackThemeName();
  QIcon::setThemeName(QStringLiteral("kein-Thema"));
  QIcon::setFallbackThemeName(QStringLiteral("kein-Thema"));
  Gezeigt g;
  std::vector<std::string> namen = Knopfbilder(g.lohn());
  namen.insert(namen.end(), {"tarvex", "euro"});
  for (const std::string& name : namen) {
    SCOPED_TRACE(name);
    const QIcon icon = platform::qt::PictureIcon(name);
    ASSERT_FALSE(icon.isNull());
    const QIcon eigenes(platform::qt::kOwnPictures + QString::fromStdString(name) + ".svg");
    EXPECT_EQ(Bild(icon), Bild(eigenes));
    EXPECT_FALSE(Bild(icon).isNull());
  }
  QIcon::setThemeName(thema);
  QIcon::setFallbackThemeName(ersatz);
}

TEST(Bilder, StandardnamenKommenAusDemThema) {
  Anwendung();
  platform::qt::SetUpPictureThemes();
  // The fallback theme that setup installs has the standard names; our drawings only stand in.
  for (const char* name : {"document-new", "document-open", "document-save", "document-print", "help-about",
                           "application-exit", "accessories-calculator", "x-office-spreadsheet"}) {
    SCOPED_TRACE(name);
    const QIcon icon = platform::qt::PictureIcon(name);
    EXPECT_EQ(icon.name(), QString::fromLatin1(name));
    EXPECT_FALSE(Bild(icon).isNull());
  }
  // A name neither a theme nor the program has gives no picture.
  EXPECT_TRUE(platform::qt::PictureIcon("kein_bild").isNull());
}

}  // namespace
}  // namespace tarvex::mainwindow
