// Tab 2 of the settings dialog, "Kirche": liability, rate, cap, flat rate and the minimum
// church taxes. The state choice of tab 0 presets them and puts the state's minimum and flat
// rate into the state at once; the close stores the options. Of this tab only the liability
// box (and the cap "3,5%" with "9%") writes to the state while the dialog is open.
#include <algorithm>

#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::dialogs {

namespace {}  // namespace

void Op::Kirchensteuer_einstellen() {
  core::Rechenstand& rs = lohn_.rs;
  // Another rate leaves the pair as it is.
  if (rs.KiStSatz == 8.0f) Acht.SetValue(true);
  if (rs.KiStSatz == 9.0f) Neun.SetValue(true);
  Kirchensteuerpflichtig.SetValue(rs.KiStSatz != 0.0f ? 1 : 0);

  if (rs.KiStKappSatz == 0.0f) Option1.SetValue(true);
  if (rs.KiStKappSatz == 3.0f) Option2.SetValue(true);
  if (rs.KiStKappSatz == 3.5f) Option3.SetValue(true);
  if (rs.KiStKappSatz == 4.0f) Option4.SetValue(true);

  const int16_t index = PauKir_zum_Satz(rs.KiStPauschalSatz);
  // A rate no option stands for (an older or edited profile) takes the first option's.
  if (index < 0) rs.KiStPauschalSatz = PauKir_Satz(0);
  PauKir(std::max(index, int16_t{0})).SetValue(true);
}

float Op::PauKir_Satz(int16_t index) const {
  // Option 0 stands for the lowest rate a state levies: 4,5 % up to 2000, 4 % from 2001.
  if (index == 0) return lohn_.rs.JahrCode >= core::JC(2001) ? 4.0f : 4.5f;
  return static_cast<float>(4.5 + 0.5 * index);
}

int16_t Op::PauKir_zum_Satz(float satz) const {
  // Option i stands for 4.5 + 0.5 × i; option 0 for 4 from 2001 and 4.5 before. A rate off
  // the half-per-cent grid selects the option below it.
  const double stelle =
      satz == 4.5f || satz == 4.0f ? 0.0 : platform::Int(platform::Mul(platform::Sub(satz, 4.5), int16_t{2}));
  if (stelle < PauKir.first() || stelle > PauKir.last()) return -1;
  return static_cast<int16_t>(stelle);
}

void Op::Kirchensteuerpflichtig_Click() {
  if (Kirchensteuerpflichtig.value() != 0) {
    Kirchensteuerpflichtig.SetForeColour(pf::kRed);
    return;
  }
  Kirchensteuerpflichtig.SetForeColour(pf::kBlack);
  // Unticking ends the liability at once; ticking again takes the rate from the options at
  // the close.
  lohn_.rs.KiStSatz = 0;
}

void Op::Option3_Click() {
  if (Kirchensteuerpflichtig.value() != 0 && Neun.value()) lohn_.rs.KiStSatz = 9;
}

void Op::MiniKir_Change() { LeerZuNull(MiniKir); }

void Op::MiniKir_GotFocus() { mainwindow::Text_markieren(MiniKir); }

void Op::MiniKir_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

// No change rule: the close reads the text, an empty one as 0.
void Op::MiniBeKir_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::Frame3D4_MouseMove() {
  lohn_.lblStatus.SetCaption("Wird auf Pauschalsteuer bei Direktversicherung abgeführt!");
}

void Op::Rahmen2_MouseMove() {
  lohn_.lblStatus.SetCaption("Höchstsatz der Kirchensteuer vom zu versteuernden Einkommen");
}

}  // namespace tarvex::dialogs
