#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "mainwindow/programmstart.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::mainwindow::testing {

// One application for the whole test program, on Qt's offscreen platform, whichever test
// comes first.
inline QApplication& Anwendung() {
  if (auto* da = qobject_cast<QApplication*>(QCoreApplication::instance())) return *da;
  static int argc = 1;
  static char name[] = "mainwindow_qt_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return *new QApplication(argc, argv);  // never destroyed: widgets may outlive a test
}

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
