/*
 * Builds a window of fixed German notes with one closing button; loading fits it to the screen,
 * and the button unloads it through the form service, with nothing read from or written to the
 * calculation.
 */
#include "dialogs/form6.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;

namespace {

// Inner size in the units of the control table: labels of 5160 leave 120 at either side, and the
// button of 1800 starts at (5400 - 1800) / 2 = 1800.
constexpr int kInnenBreite = 5400;
constexpr int kInnenHoehe = 3855;

}  // namespace

Form6::Form6(mainwindow::Lohn& lohn) : pf::Form("Form6"), lohn_(lohn) {
  using pf::CommandButton;
  // clang-format off
  Build({{On(&Form::onLoad, &Form6::Form_Load), On(&Form::onUnload, &Form6::Form_Unload)},
         {
             {&Label1(0), nullptr, {120, 120, 5160, 900},
              "Der Arbeitgeber kann den als Werbungskosten berücksichtigungsfähigen Teil der PKW-Nutzung pauschal "
              "mit 15% versteuern. Diese Pauschalsteuern können auf den Arbeitnehmer abgewälzt werden. "},
             {&Label1(1), nullptr, {120, 1080, 5160, 480},
              "In beiden Fällen ist der pauschal besteuerte Betrag sozialversicherungsfrei."},
             {&Label1(3), nullptr, {120, 1620, 5160, 720},
              "Erfolgt keine pauschale Besteuerung, kann der Arbeitnehmer die PKW-Benutzung im Rahmen der "
              "Werbungskosten für die Fahrten zur Arbeitsstelle geltend machen."},
             {&Label1(2), nullptr, {120, 2400, 5160, 720},
              "Das Programm kann diese Gestaltungsmöglichkeit, wie auch die Berücksichtigung von anderen pauschal "
              "besteuerten geldwerten Vorteilen, noch nicht berücksichtigen!"},
             {&Command1,  nullptr, {1800, 3300, 1800, 375}, "&Schließen",
              {On(&CommandButton::onClick, &Form6::Command1_Click)}, 0},
         }});
  // clang-format on
  SetCaption("Hinweise zum geldwerten Vorteil");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  // The sole button answers both Enter and Escape.
  Command1.defaultButton = true;
  Command1.cancelButton = true;
}

void Form6::Form_Load() {
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  // Only the height is tested: on a screen 15360 twips high, a form of up to 10240 is enlarged.
  // Centring comes afterwards because it depends on the final size.
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips) mainwindow::Anderthalbfach(*this);
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

// The cancel argument stays untouched, so this handler does not hold up the unloading.
void Form6::Form_Unload(int16_t& /*Cancel*/) { Hide(); }

void Form6::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

}  // namespace tarvex::dialogs
