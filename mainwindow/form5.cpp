#include "mainwindow/form5.hpp"

#include "mainwindow/fensterfunktionen.hpp"
#include "platform/security/start_password.hpp"

namespace tarvex::mainwindow {

namespace pf = tarvex::platform;

namespace {

constexpr int kInnenBreite = 4800;
constexpr int kInnenHoehe = 1695;

}  // namespace

Form5::Form5(platform::FormService& forms, const platform::ScreenService& screen, bool vergroessert,
             std::string& passEingabe)
    : platform::Form("Form5"), forms_(forms), screen_(screen), vergroessert_(vergroessert), passEingabe_(passEingabe) {
  // Label, box and button one above the other, all of the same width.
  // clang-format off
  Build({{On(&Form::onLoad, &Form5::Form_Load)},
         {
             {&Label1,   nullptr, {120, 120, 4560, 480},
              "Bitte geben Sie das Paßwort ein, um jetzt mit dem Programm arbeiten zu können:"},
             {&Text1,    nullptr, {120, 675, 4560, 315}, nullptr,
              {On(&pf::TextBox::onChange, &Form5::Text1_Change), On(&pf::TextBox::onKeyPress, &Form5::Text1_KeyPress)}},
             {&Command1, nullptr, {120, 1110, 4560, 435},
              "&OK", {On(&pf::CommandButton::onClick, &Form5::Command1_Click)}},
         }});
  // clang-format on
  SetCaption("Paßwortabfrage");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);

  Text1.passwordChar = "#";
  Command1.defaultButton = true;
  Text1.holdsNumber = false;

  // Room for any password up front, so the copy is not reallocated while the user types
  // (which would leave earlier copies behind in freed memory).
  passEingabe_.reserve(platform::kPasswordRecordBuffer);
}

void Form5::Form_Load() {
  const platform::ScreenInfo bildschirm = screen_.Screen();
  // The prompt grows with the main window's enlargement only when it still fits.
  if (vergroessert_ && height * 3 / 2 <= bildschirm.heightTwips) {
    borderStyle = platform::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, height - scaleHeight + scaleHeight * 3 / 2);
  }
  Fenster_zentrieren(*this, bildschirm);
}

void Form5::Text1_Change() { passEingabe_.assign(Text1.text()); }

void Form5::Text1_KeyPress(int16_t& keyAscii) {
  if (keyAscii == 13) {  // Enter does what OK does
    keyAscii = 0;
    Command1_Click();
  }
}

void Form5::Command1_Click() { forms_.Unload(*this); }

void Form5::EingabeLoeschen() {
  // The box's text is wiped in place before it is emptied, so no copy of it is left.
  platform::WipeText(const_cast<std::string&>(Text1.text()));
  Text1.SetText("");
}

}  // namespace tarvex::mainwindow
