#pragma once

#include <array>
#include <string>

#include "core/rechnung/lohn_basis.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::printing {

// What the calculation report reads, taken from the main window after its last
// recomputation: the calculation state (the print settings included), the values the window
// keeps beside its controls (the month's social-insurance gross, the employee's health and
// care shares, the employer's levies and flat taxes), and the captions of the labels, frames
// and result panels the report prints as they stand at that moment. Building the report from
// this record runs no computation and writes nothing back to the window.
struct Berichtsstand {
  core::Rechenstand rs;
  core::LohnBasisWerte werte;

  // Parameter lines: the two wage-tax table options (0 general, 1 special), the frames and
  // labels beside them, the "ohne Soli" box of the constant-rate mode.
  std::array<std::string, 2> VorPausch;
  int16_t Tabelle = 0;  // the table the figures take: 0 general, 1 special
  std::string Sorge, Steuerklassenwahl, Kinderfreibetraegewahl;
  int16_t OhnSol = 0;
  std::string Bezeichnung34, Bezeichnung13, SonstFreiBetrag;

  // The gauges' shares (0..100) and the relative wage tax with its "%".
  std::string Bezeichnung3, Bezeichnung6, Bezeichnung18, Prozent;
  double niftometer11 = 0, niftometer22 = 0;

  // The comment as typed (CR LF between its lines) and the date the window shows.
  std::string Kommentar, Bezeichnung23;
  // Extra text of the footer after the tax year.
  std::string FusszeileZusatz;

  // Labels of the income block.
  std::string Bezeichnung4, Bezeichnung38, Bezeichnung2, Bezeichnung22, Bezeichnung14, Bezeichnung8, Bezeichnung11,
      Bezeichnung7, Bezeichnung21;
  // Result panels (money texts as shown).
  std::string BruttoEinkommen, VorteilsGeld, PauschAnz, Steuern, SoliBei, KirchSteuer, KrankBei, RentBei, ArbeitslosBei,
      PflegeBei, VermLeistu, NettoE, NettoP;
};

// Takes the snapshot. Reads the window and its state only: state, captions and the changed
// flag are the same afterwards.
Berichtsstand Berichtsstand_aufnehmen(const mainwindow::Lohn& lohn);

}  // namespace tarvex::printing
