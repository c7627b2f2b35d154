#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvex::mainwindow {

// What other windows read of the settings dialog, as its loading on the current state leaves
// the controls: the ten boxes the CSV export writes and the three controls the clipboard
// texts name.
struct Einstellungstexte {
  std::string SteuerFrei;                 // tax-free amount per month
  std::string DirektVers;                 // direct-insurance contribution per month
  std::string SVbrutto;                   // deviating contribution gross
  std::array<std::string, 3> SonstAbzug;  // net additions or deductions 1 to 3
  std::string FreiBeitrag;                // voluntary or private health contribution
  std::string Erstatt;                    // the employer's refund of it
  std::string FreiPflege;                 // voluntary or private care contribution
  std::string ErstPflege;                 // the employer's refund of it
  int16_t Check3D2 = 0;                   // deviating contribution gross ticked (1) or not (0)
  std::string Bezeichnung27;              // "Kammerbeitrag:"
  std::string Frame1;                     // the direct-insurance frame's caption
};

}  // namespace tarvex::mainwindow
