#pragma once

#include <cstdint>

namespace tarvex::core {

// The main window's toolbar buttons by index (Button(0) to Button(25)). Menu items and result
// panels press a button in code to run its action, so the indices are the window's commands.
enum Symbolknopf : int16_t {
  kKnopfNeu = 0,                  // new profile
  kKnopfOeffnen = 1,              // open a profile
  kKnopfSpeichern = 2,            // save (under a new name while "[Neue Datei]")
  kKnopfSozialversicherung = 3,   // settings: social insurance
  kKnopfEinmalzahlungen = 4,      // settings: one-off payments
  kKnopfKirchensteuer = 5,        // settings: church tax
  kKnopfVermoegen = 6,            // settings: capital-forming payments
  kKnopfSteuerklassenwahl = 7,    // couples' tax-class window
  kKnopfStundenlohn = 8,          // hourly-wage window
  kKnopfInfo = 9,                 // about window
  kKnopfBeenden = 10,             // end the program
  kKnopfNettoVorgabe = 11,        // gross from a desired net
  kKnopfRechner = 12,             // the system calculator
  kKnopfAltersentlastung = 13,    // settings: pension receipts and age relief
  kKnopfFreibetrag = 14,          // monthly tax-card allowance
  kKnopfStaffel = 15,             // staffel calculation
  kKnopfStatistik = 16,           // statistics 1992 to 2007
  kKnopfDrucken = 17,             // print
  kKnopfVorherNachher = 18,       // before/after comparison
  kKnopfBAV = 19,                 // settings: company pension, tax-free items, child benefit
  kKnopfGeldwerterVorteil = 20,   // settings: benefits in kind and employer items
  kKnopfLohnsteuertabellen = 21,  // wage-tax tables
  kKnopfVergleichBrutto = 22,     // pension vehicles from a gross payment
  kKnopfVergleichNetto = 23,      // net pension comparison
  kKnopfLohnerhoehung = 24,       // salary raises
  kKnopfArbeitszeitkonto = 25,    // working-time account comparison
};

inline constexpr int16_t kSymbolknoepfe = 26;

}  // namespace tarvex::core
