#include "mainwindow/foerdergrenzen.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::mainwindow {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 8835;
constexpr int kInnenHoehe = 4920;
constexpr int kLinks = 150;
constexpr int kAbsatzBreite = 8535;

// The paragraphs below the bold warning line.
constexpr const char* kAbsatzFoerderung =
    "Vermögenswirksame Leistungen können die staatliche Förderung für das Bausparen und für das "
    "Beteiligungssparen nebeneinander nutzen. So lassen sich bis zu 78 Euro im Monat über den Arbeitgeber "
    "anlegen. Es gelten folgende Fördergrenzen:";
constexpr const char* kAbsatzBeteiligung =
    "Beteiligungssparen (Anlagen mit mindestens 60 % Aktienanteil): gefördert werden Einzahlungen bis 400 Euro "
    "im Jahr (rund 34 Euro im Monat). Einkommensgrenze (zu versteuerndes Einkommen): 20.000 Euro für "
    "Alleinstehende, 40.000 Euro für Verheiratete. Die Förderung beträgt 20 % der Einzahlungen, höchstens "
    "80 Euro im Jahr je Vertrag (Arbeitnehmer-Sparzulage). Rechtsgrundlage: § 3 des Fünften "
    "Vermögensbildungsgesetzes (5. VermBG).";
constexpr const char* kAbsatzBausparen =
    "Bausparen: gefördert werden Einzahlungen bis 470 Euro im Jahr (rund 40 Euro im Monat). "
    "Einkommensgrenzen: 17.900 Euro für Alleinstehende, 35.800 Euro für Verheiratete. Die Förderung beträgt "
    "9 %, höchstens 42,30 Euro im Jahr je Vertrag (Arbeitnehmer-Sparzulage). Rechtsgrundlage wie oben "
    "(5. VermBG).";
constexpr const char* kAbsatzPraemie =
    "Wohnungsbauprämie: Für weitere 512 Euro im Jahr (rund 43 Euro im Monat) in einem Bausparvertrag gibt es "
    "8,8 % Wohnungsbauprämie (Einkommensgrenzen 25.600 Euro für Alleinstehende, 51.200 Euro für "
    "Verheiratete). Sie steht jedem ab 16 Jahren offen und hängt nicht von vermögenswirksamen Leistungen ab. "
    "Auch ohne diese Prämie kann es sich lohnen, den Beitrag vom Arbeitgeber zahlen zu lassen, um einen "
    "möglichen Arbeitgeberzuschuss zu erhalten. Für einen Bausparvertrag dürfen höchstens 40 Euro im Monat "
    "vom Lohn einbehalten werden.";

}  // namespace

Form9::Form9(Lohn& lohn) : pf::Form("Form9"), lohn_(lohn) {
  // clang-format off
  Build({{On(&Form::onLoad, &Form9::Form_Load)},
         {
             pf::WithFont({&Label1,   nullptr, {kLinks, 120, kAbsatzBreite, 255},
              "Zahlungen  sind steuer- und SV-pflichtig!"}, pf::BoldFont()),
             {&Label2,   nullptr, {kLinks, 495, kAbsatzBreite, 615}, kAbsatzFoerderung},
             {&Label3,   nullptr, {kLinks, 1215, kAbsatzBreite, 1005}, kAbsatzBeteiligung},
             {&Label4,   nullptr, {kLinks, 2325, kAbsatzBreite, 660}, kAbsatzBausparen},
             {&Label5,   nullptr, {kLinks, 3090, kAbsatzBreite, 1230}, kAbsatzPraemie},
             {&Command1, nullptr, {3517, 4425, 1800, 375},
              "Schließen", {On(&pf::CommandButton::onClick, &Form9::Command1_Click)}},
         }});
  // clang-format on
  SetCaption("Hinweise zu vermögenswirksamen Leistungen");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Command1.defaultButton = true;
  Command1.cancelButton = true;
}

void Form9::Form_Load() {
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  // The enlargement follows the main window's only when it still fits on the screen.
  if (height * 3 / 2 <= bildschirm.heightTwips && lohn_.mnuFenstergross.checked) {
    Anderthalbfach(*this);
  }
  Fenster_zentrieren(*this, bildschirm);
}

void Form9::Command1_Click() { lohn_.dienste.forms.Unload(*this); }

// ---- Opened by the settings dialog -----------------------------------------------------------

void Lohn::Foerdergrenzen_zeigen() {
  Form9 fenster(*this);
  dienste.forms.ShowModal(fenster);
}

}  // namespace tarvex::mainwindow
