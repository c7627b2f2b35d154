#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/check_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/message_service.hpp"
#include "platform/services/print_service.hpp"

namespace tarvex::mainwindow {

class Lohn;

// Whoever ships the program: the recipient of update orders and the contact the about
// window names. The distributor fills it in through the section [Vertrieb] of the start
// settings (keys Anrede, Name, Strasse, Ort, Fax, EMail); until then neutral placeholders
// stand there.
struct Vertriebsanschrift {
  std::string anrede = "An";
  std::string name = "Ihr Tarvex-Vertriebspartner";
  std::string strasse = "(Straße und Hausnummer)";
  std::string ort = "(Postleitzahl und Ort)";
  std::string fax = "(Faxnummer)";
  std::string email = "(E-Mail-Adresse)";
};

// The distributor's block from the start-settings file `iniPfad`; every key not there keeps
// its placeholder (an empty path reads nothing).
Vertriebsanschrift Vertriebsanschrift_lesen(const std::string& iniPfad);

// The update order form "Update-Bestellung": the customer's address and wishes, the
// subscription, the consent to data storage, the printer choice, and a one-page order
// printed for sending by fax or letter. Shown modally by the Help menu's item, a fresh
// instance at every opening. It grows with the main window's enlargement (without a screen
// test) and centres itself; it leaves the main window's layer and icon alone.
class Form333 : public platform::Form {
 public:
  explicit Form333(Lohn& lohn);

  // Bezeichnung1(0): the heading; Bezeichnung2(4) and Bezeichnung2(10): the notes on the
  // printer and on several workplaces.
  platform::Label& Bezeichnung1(int index);
  platform::Label& Bezeichnung2(int index);
  platform::Label Bezeichnung4{"Bezeichnung4"};
  // Captions of the boxes, top to bottom: "Firma", "Name, Vorname", "Straße/Postfach",
  // "PLZ/Ort", "Telefon", "Telefax", "E-Mail", "Anregungen:".
  platform::ControlArray<platform::Label> Bezeichnung3{"Bezeichnung3", 0, 7};
  platform::TextBox Text1{"Text1"};  // company
  platform::TextBox Text2{"Text2"};  // name
  platform::TextBox Text3{"Text3"};  // street or post-office box
  platform::TextBox Text7{"Text7"};  // postcode
  platform::TextBox Text4{"Text4"};  // town
  platform::TextBox Text5{"Text5"};  // telephone
  platform::TextBox Text8{"Text8"};  // fax
  platform::TextBox Text9{"Text9"};  // e-mail address
  platform::TextBox Anreg{"Anreg"};  // wishes for the program
  platform::Label Label7{"Label7"};
  platform::CheckBox Check1{"Check1"};  // the subscription
  platform::Label Label6{"Label6"};
  platform::CommandButton Befehl1{"Befehl1"};    // print
  platform::CommandButton Command1{"Command1"};  // printer choice
  platform::CommandButton Befehl2{"Befehl2"};    // close
  platform::CheckBox DatenschutzChk{"DatenschutzChk"};
  // The control scaler ActiveResize1 is the form's automatic scaling.

  // The lines of the printed order, rebuilt at every print.
  std::array<std::string, 30> Bestellzeilen{};

  void Form_Load();
  // Prints the order, but only with the consent to data storage ticked; otherwise it asks
  // for the consent and prints nothing. A printer error shows the printer-problem message.
  void Befehl1_Click();
  // The printer choice of the file menu; the printer chosen there prints the order.
  void Command1_Click();
  void Befehl2_Click();

  // Fills Bestellzeilen from the boxes, the order year, today's date and the distributor.
  void Bestellzeilen_bilden();
  // The pages of the current Bestellzeilen and wishes text, laid out for the current printer.
  platform::PageJob Druckauftrag() const;

 private:
  Lohn& lohn_;
  Vertriebsanschrift anschrift_;
  platform::Label bezeichnung1_0_{"Bezeichnung1(0)", 0};
  platform::Label bezeichnung2_4_{"Bezeichnung2(4)", 4};
  platform::Label bezeichnung2_10_{"Bezeichnung2(10)", 10};
};

}  // namespace tarvex::mainwindow
