#pragma once

#include <cstdint>

#include "mainwindow/dateidienst.hpp"

namespace tarvex::storage {

// The main window's file service: each entry goes to the procedure of its area.
class Dateien : public mainwindow::Dateidienst {
 public:
  void Voreinstellungen_laden(mainwindow::Lohn& lohn) override;
  void Startwerte_setzen(mainwindow::Lohn& lohn) override;
  void mnuDat_Click(mainwindow::Lohn& lohn, int16_t Index) override;
  void Startdatei_laden(mainwindow::Lohn& lohn) override;
  bool Form_QueryUnload(mainwindow::Lohn& lohn, int16_t UnloadMode) override;
};

}  // namespace tarvex::storage
