#pragma once

#include <cstdint>

#include "mainwindow/fensterregister.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

// The statutory health insurers window: up to eight insurers with their extra contribution
// rates as the start settings keep them (section [Krankenkassenbeiträge], maintained in the
// settings editor), and a click on a row takes that insurer's rate over into the calculation.
// Shown modally from the main window's health-contribution panel from 2014 on, a fresh
// instance filled from the file at every opening; it closes after any click on a row.
//
// The main window leaves the always-on-top layer while the window is shown and returns to
// the layer the user chose when it unloads, however it is closed.
class Form1 : public platform::Form {
 public:
  explicit Form1(mainwindow::Lohn& lohn);

  platform::Label Label1{"Label1"};
  platform::Label Bezeichnung1{"Bezeichnung1"};
  platform::Label Bezeichnung2{"Bezeichnung2"};
  platform::ControlArray<platform::Label> Kass{"Kass", 0, 7};  // insurer names, row i = Kasse(i + 1)
  platform::ControlArray<platform::Label> Bei{"Bei", 0, 7};    // their extra rates in per cent
  platform::CommandButton S{"S"};
  // The control scaler is the form's automatic scaling.

  void Form_Load();
  void Bei_Click(int16_t Index);
  void Kass_Click(int16_t Index);
  void S_Click();

 private:
  // Takes a row's rate over into the calculation (the start settings' rule holds it within
  // what the main window's extra-rate box accepts; 0 is a rate as well).
  void Uebernehmen(float x);

  mainwindow::Lohn& lohn_;
};

// Registers the window as what the main window's health-contribution panel opens.
void Form1Registrieren(mainwindow::Fensterregister& fenster);

}  // namespace tarvex::dialogs
