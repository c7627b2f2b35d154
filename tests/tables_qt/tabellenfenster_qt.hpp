#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "core/rechnung/grundprofil.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/qt/renderer.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::tables::testing {

// The table window of a calendar year shown by the renderer with the service doubles.
struct GezeigteTabelle {
  explicit GezeigteTabelle(int jahr, bool vergroessert = false) {
    mainwindow::testing::Anwendung();
    core::LohnBasis lohn;
    core::Grundprofil(rs, lohn, core::JC(jahr), 1, 13.5f);
    dienste = std::make_unique<platform::Services>(d.WithForms(renderer));
    TabSchauUmgebung umgebung;
    umgebung.vergroessern = vergroessert;
    fenster = std::make_unique<TabSchau>(rs, *dienste, std::move(umgebung));
    renderer.Show(*fenster);
    // The active window, so that the keyboard focus can go into its boxes.
    QWidget* window = renderer.WidgetOf(*fenster);
    window->activateWindow();
    QApplication::setActiveWindow(window);
  }
  TabSchau& f() { return *fenster; }

  core::Rechenstand rs;
  platform::TestServices d;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<TabSchau> fenster;
};

}  // namespace tarvex::tables::testing
