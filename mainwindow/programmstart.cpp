#include "mainwindow/programmstart.hpp"

namespace tarvex::mainwindow {

std::unique_ptr<Programm> Programmstart(const platform::Services& dienste, const std::string& kommandozeile,
                                        const Fensterregister& fenster) {
  // One instance per user: the running one stays untouched.
  if (!dienste.instanceLock.Acquire()) {
    dienste.messages.MsgBox("Das Programm läuft bereits!", platform::msg::kExclamation, "Hinweis!");
    return nullptr;
  }
  auto programm = std::make_unique<Programm>();
  programm->lohn = std::make_unique<Lohn>(programm->rs, dienste, fenster);
  Lohn& lohn = *programm->lohn;
  lohn.Kommandozeile = kommandozeile;
  lohn.onLoad = [&lohn] { lohn.Form_Load(); };
  // Showing loads the window; a start-up that ends the program unloads it again.
  dienste.forms.Show(lohn);
  if (!lohn.loaded()) return nullptr;
  // Other programs reach the window's links once it has started.
  if (dienste.links) lohn.verknuepfungen.DienstSetzen(dienste.links);
  return programm;
}

}  // namespace tarvex::mainwindow
