#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"

namespace tarvex::dialogs::testing {

// The folder bilder/ in the build tree, where the windows' pictures land for review.
inline std::filesystem::path Bilderordner() {
  const std::filesystem::path ordner = std::filesystem::path(TARVEX_BINARY_DIR) / "bilder";
  std::filesystem::create_directories(ordner);
  return ordner;
}

// Grabs a window the renderer shows into bilder/<name>.png; a failed grab or save and every
// control that covers another or cuts its caption fail the test.
inline QImage Abbilden(platform::qt::Renderer& renderer, platform::Form& form, const std::string& name) {
  const QImage bild = renderer.Grab(form);
  EXPECT_FALSE(bild.isNull()) << name;
  EXPECT_TRUE(bild.save(QString::fromStdString((Bilderordner() / (name + ".png")).string()))) << name;
  EXPECT_EQ(mainwindow::testing::Lesbarkeitsmaengel(renderer, form), std::vector<std::string>{}) << name;
  return bild;
}

}  // namespace tarvex::dialogs::testing
