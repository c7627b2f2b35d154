#pragma once

// Pictures of the windows the Qt renderer shows, saved for review in the test program's
// build folder. A header for the Qt test folders: they link tarvex_lesbarkeit and define
// TARVEX_BINARY_DIR as their build folder.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"

namespace tarvex::support {

// The folder `unterordner` in the build tree, where the windows' pictures land for review;
// made when missing.
inline std::filesystem::path Bilderordner(const std::string& unterordner = "bilder") {
  const std::filesystem::path ordner = std::filesystem::path(TARVEX_BINARY_DIR) / unterordner;
  std::filesystem::create_directories(ordner);
  return ordner;
}

// Grabs a window the renderer shows into <unterordner>/<name>.png; a failed grab or save and
// every control that covers another or cuts its caption, beyond `ausnahmen`, fail the test.
inline QImage Abbilden(platform::qt::Renderer& renderer, platform::Form& form, const std::string& name,
                       const mainwindow::testing::Lesbarkeitsausnahmen& ausnahmen = {},
                       const std::string& unterordner = "bilder") {
  const QImage bild = renderer.Grab(form);
  EXPECT_FALSE(bild.isNull()) << name;
  EXPECT_TRUE(bild.save(QString::fromStdString((Bilderordner(unterordner) / (name + ".png")).string()))) << name;
  EXPECT_EQ(mainwindow::testing::Lesbarkeitsmaengel(renderer, form, ausnahmen), std::vector<std::string>{}) << name;
  return bild;
}

}  // namespace tarvex::support
