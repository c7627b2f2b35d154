#pragma once

#include <memory>

#include "mainwindow/programmstart.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow::testing {

// The main window started with the renderer; the other services stay doubles, so the test
// neither needs nor touches the desktop's lock, clock or locale.
struct Gezeigt {
  Gezeigt() {
    Anwendung();
    dienste = std::make_unique<platform::Services>(u.doubles.WithForms(renderer));
    programm = Programmstart(*dienste, "", u.fenster);
  }
  ~Gezeigt() { programm.reset(); }

  Lohn& lohn() { return *programm->lohn; }

  Startumgebung u;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<Programm> programm;
};

}  // namespace tarvex::mainwindow::testing
