#pragma once

#include <cstdint>
#include <string>

namespace tarvex::core {

// The tabs of the settings dialog, numbered as its tab strip counts them.
enum Einstellungsseite : int16_t {
  kSeiteSV = 0,         // "SV": social insurance
  kSeiteEinmal = 1,     // "Einmal": one-off payments
  kSeiteKirche = 2,     // "Kirche": church tax
  kSeiteVermoegen = 3,  // "Vermögen": capital-forming payments
  kSeiteVersorg = 4,    // "Versorg.": pension receipts and age relief
  kSeiteSonst1 = 5,     // "Sonst1": benefits in kind, employer items
  kSeiteSonst2 = 6,     // "Sonst2/BAV": company pension, tax-free items, net additions
};

// What the income computation asks of the windows above it: the main window's display
// routines and the settings dialog. The main window implements this (the settings dialog
// through the windows above it); tests pass a recorder.
class Fensterdienste {
 public:
  virtual ~Fensterdienste() = default;

  // Redraws the pie chart from ChartWerte.
  virtual void Chart_Zeigen() = 0;
  // Gives the panels and labels the colours of scheme 0..5 and keeps its warning colour.
  virtual void Farben_zuweisen(int16_t index) = 0;
  // The scheme's warning colour (0x00BBGGRR), for labels above a ceiling.
  virtual uint32_t Warnfarbe() const = 0;
  // Lays out the tax-class frame for the year (factor field from 2010).
  virtual void Klassenrahmen_anordnen() = 0;
  // Visibility and value of the child-benefit and subsistence checks; KfbInLSt, KindergeldNetto.
  virtual void Kindergeldwahl_zeigen() = 0;
  // Click of the care-children combo: count, care adjustment, recomputation, hint.
  virtual void PflegeKinderCmb_Click() = 0;
  // Switches the constant-rate mode's display and allowances after AnfSteuAktiv changed.
  virtual void Anfangssteuer_umschalten() = 0;
  // Shows the settings dialog modally on a tab (Einstellungsseite); it writes the state when closed with OK.
  virtual void Einstellungen_zeigen(int16_t tab) = 0;
  // Marks the profile changed, shows the child allowances, sets the child-benefit checks, recomputes.
  virtual void Kinderfreibetrag_anzeigen() = 0;
  // Hourglass pointer over the program while a gross-up search runs (true), and the pointer
  // of before again (false). The calls come in pairs: Sanduhrzeit makes them.
  virtual void Sanduhr(bool an) = 0;
  // A refused input: its message (a message box of `style` with `title`), shown or, where
  // nobody waits for a box, kept for whoever set the value.
  virtual void Eingabe_ablehnen(const std::string& text, int16_t style, const std::string& title) = 0;
};

// The hourglass for the life of a scope: the pointer of before returns on every way out of
// a search, its end, its iteration limit, a gross beyond the scroll bar and an exception.
class Sanduhrzeit {
 public:
  explicit Sanduhrzeit(Fensterdienste& fenster) : fenster_(fenster) { fenster_.Sanduhr(true); }
  ~Sanduhrzeit() { fenster_.Sanduhr(false); }
  Sanduhrzeit(const Sanduhrzeit&) = delete;
  Sanduhrzeit& operator=(const Sanduhrzeit&) = delete;

 private:
  Fensterdienste& fenster_;
};

}  // namespace tarvex::core
