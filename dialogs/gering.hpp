#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"

namespace tarvex::mainwindow {
class Lohn;
}

namespace tarvex::dialogs {

// The mini-job options window: how pay below the mini-job limit is taxed and insured, whether
// these options and the transition zone's reduction apply, whether the employee tops up the
// pension contribution and, from 2013, whether the limits of the old law of 2012 apply. Its
// captions and offered variants follow the calculation year and month. Shown modally by the
// settings dialog's button "Geringfügigkeitsoptionen", a fresh instance at every opening; it
// has no close box and closes through its two buttons. It writes the calculation state and
// leaves the recomputation to the settings dialog's close.
//
// A stored variant outside its option array counts as the option selected at design, the
// first of each array (flat contributions and the employer's flat tax, as a new profile
// starts), and the state takes it before the year's rules apply.
class gering : public platform::Form {
 public:
  explicit gering(mainwindow::Lohn& lohn);

  platform::Label Bezeichnung3{"Bezeichnung3"};  // the note across the top
  platform::Frame SteuerFrame{"SteuerFrame"};    // "Steuer", then " unter " and the limit
  platform::ControlArray<platform::OptionButton> Steuervar{"Steuervar", 0, 2};
  platform::ControlArray<platform::Label> Bezeichnung1{"Bezeichnung1", 0, 2};  // the note under Steuervar(i)
  platform::Frame SVFrame{"SVFrame"};  // "Sozialversicherung", then " unter " and the limit
  // Top to bottom 0, 5, 1, 2, 3, 4; the notes 2, 4, 0, 3 and 1 stand under them in that order,
  // note 5 under the top-up box.
  platform::ControlArray<platform::OptionButton> SVvar{"SVvar", 0, 5};
  platform::ControlArray<platform::Label> Bezeichnung2{"Bezeichnung2", 0, 5};
  platform::CheckBox Rente75{"Rente75"};  // the employee's pension top-up
  platform::CheckBox geringanwenden{"geringanwenden"};
  platform::CheckBox CkMiniJob{"CkMiniJob"};                                 // the transition zone
  platform::CheckBox GleitMiniAltChk{"GleitMiniAltChk"};                     // the old law of 2012
  platform::ControlArray<platform::CommandButton> Befehl1{"Befehl1", 0, 1};  // 0 cancel, 1 take over
  // The control scaler ActiveResize1 is the form's automatic scaling.

  // The options chosen, copied into the state on take-over.
  int16_t SVWahl = 0;
  int16_t SteuerWahl = 0;

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  void SVvar_Click(int16_t Index);
  void Steuervar_Click(int16_t Index);
  void CkMiniJob_Click();
  void geringanwenden_Click();
  void GleitMiniAltChk_Click();
  void Befehl1_Click(int16_t Index);

 private:
  // While the loading selects the options the state's choices show, their handlers write
  // nothing: opening the window states nothing.
  bool laedt_ = false;
  // "zusätzlich p% RV durch AN" for the social-insurance option `variante`.
  std::string Aufstockungstext(int16_t variante) const;
  // The window's caption and the frames' limits by the law of the month and the earlier-law
  // box as it shows.
  void Grenzen_zeigen();
  // The frames' captions as designed, before the limit.
  std::string steuerRahmen_, svRahmen_;

  mainwindow::Lohn& lohn_;
  platform::OptionGroup steuerGruppe_, svGruppe_;
};

}  // namespace tarvex::dialogs
