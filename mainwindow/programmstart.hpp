#pragma once

#include <memory>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/services/desktop_services.hpp"

namespace tarvex::mainwindow {

// The running program: the one calculation state and the main window working on it.
struct Programm {
  core::Rechenstand rs;
  std::unique_ptr<Lohn> lohn;
};

// The program's entry: a second instance only says that the program runs already; else the
// main window is created and shown, its load running the whole start-up first. Returns the
// running program, or nothing when the program ends at once (another instance runs, or the
// start-up stopped it). `kommandozeile` is the text after the program's name; `fenster`
// serves the commands of the windows of later layers and outlives the program.
std::unique_ptr<Programm> Programmstart(const platform::Services& dienste, const std::string& kommandozeile,
                                        const Fensterregister& fenster = Fensterregister::Leer());

}  // namespace tarvex::mainwindow
