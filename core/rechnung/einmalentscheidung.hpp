#pragma once

#include <cstdint>
#include <string>

#include "core/rechnung/einmalwerte.hpp"
#include "core/rechnung/rechenkontext.hpp"

// Which year a one-off payment of January to March is charged in (the March clause, § 23a
// Abs. 4 SGB IV) and which year-to-date values the precise method takes follow from the
// month's pay, the month, the year, the payment and the ceilings in force. They are decided
// once, where the recomputation has its inputs, so that every way of changing one of them
// (month and year choice, the gross and every other input, the one-off tab, a profile, the
// comparisons' copies, the net one-off mode) gets the same decision. The one-off tab shows the
// same decision on its boxes before its close.
namespace tarvex::core {

struct Einmalentscheid {
  bool maerzklausel = false;      // the payment is charged in the previous December
  Einmalfelder felder;            // the values after the decision
  Einmalgedaechtnis gedaechtnis;  // what the next decision compares with
  // The way the payment is charged now and the values filled again; empty when nothing
  // changed that the status line need tell.
  std::string status;
};

// The inputs a decision follows, as the calculation state holds them now, with the month's SV
// pay `svEntgelt`.
Einmalgedaechtnis::Anlass EinmalAnlass(const Rechenstand& rs, Currency svEntgelt);

// The decision on the month's SV pay `svEntgelt`: the law's March clause, measured on the
// history the one-off contributions are charged on (the automatic method's, or this year's
// values of the precise one, kept while the boxes show the previous year's), unless the
// user's untick stands for the year. For the precise method, values equal to the last
// automatic fill follow the new inputs and values the user typed stay; values of another year
// (the clause began or ended, or its previous year is another one now) and typed values the
// tab refuses for this month are filled again and named as the tab labels them now.
Einmalentscheid EinmalEntscheiden(const Rechenstand& rs, Currency svEntgelt, const Einmalgedaechtnis& vorher,
                                  const Einmalfelder& felder);

// The calculation state's values and the decision applied to it: the recomputation's step
// once the month's pay is known. Skipped while a profile is being applied (its own
// recomputation at the end decides).
void Einmalentscheidung(Rechenkontext& k);

// The code of the user's statements on the one-off tab and the text of the other year's typed
// values (core/tarif/einmalangaben.hpp), as a profile keeps them.
struct Einmalangaben {
  int16_t kennung = 0;
  std::string andereWerte;  // empty when no value of the other year was typed
};

Einmalangaben EinmalangabenFuerProfil(const Rechenstand& rs);

// A profile just read: its statements from the reserved members ProfilReserve8 and
// ProfilReserve24, which are then cleared; the boxes' values are the previous year's while its
// clause flag is set. A value marked typed stays, one not marked follows the fill where it
// equals it.
void EinmalwerteEinesProfils(Rechenstand& rs);

// The user ticks or unticks the clause: an untick (an employment begun this year) stands for its
// year, in every later visit of it, until the user ticks again in that year.
void MaerzklauselVomNutzer(Einmalgedaechtnis& g, const Rechenstand& rs, bool angekreuzt);

}  // namespace tarvex::core
