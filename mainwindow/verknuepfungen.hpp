#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/link_service.hpp"

namespace tarvex::platform {
class TextBox;
}

namespace tarvex::mainwindow {

class Lohn;

// Where the main window serves its links on the session bus: the program's bus name (the
// application of a link) and the window's object (its topic). The interface of the object
// is "de.tarvex.Tarvex.Form1".
inline constexpr const char* kBusName = "de.tarvex.Tarvex";
inline constexpr const char* kBusObjekt = "/Form1";

// A link written as text, application|topic!item: here "bus name|object path!item".
struct Verknuepfungsadresse {
  std::string thema;    // "bus name|object path"
  std::string element;  // the item; one blank when the text names none
};

// The address of an item the main window serves: "de.tarvex.Tarvex|/Form1!SteuernDDE".
std::string Adresse(const std::string& element);

// The link a clipboard text holds: one line beginning with a bus name and "|". It is split
// at its first "!" into topic and item; without a "!" the whole line is the topic and the
// item one blank. Any other text (a plain number, several lines) holds no link.
std::optional<Verknuepfungsadresse> AdresseLesen(const std::string& text);

// The link of one client box: topic, item and whether it follows the other program.
struct Verknuepfung {
  std::string LinkTopic;
  std::string LinkItem;
  bool automatisch = false;  // link mode: automatic, or none
};

// The main window's links with other programs. As a source it serves the hidden link fields
// SteuernDDE (wage tax), DDESoli (solidarity surcharge) and DDEKi (church tax), which every
// recomputation rewrites, and announces each change. As a client it links the hidden boxes
// DDE (gross), DDEStK (tax class) and the children's box MehrKind to items of other
// programs; another program may also set those three inputs directly. Either way the text
// goes into the box, whose own change handler checks and takes it, so a linked value passes
// exactly the checks of the box.
class Verknuepfungen : public platform::LinkSource {
 public:
  explicit Verknuepfungen(Lohn& lohn);
  // Ends the links it follows; the service outlives the window.
  ~Verknuepfungen() override;
  Verknuepfungen(const Verknuepfungen&) = delete;
  Verknuepfungen& operator=(const Verknuepfungen&) = delete;

  // The service the links go through from now on (the program start passes the one of the
  // services bundle); nullptr when there is no session bus or it is gone, and then the link
  // commands say that links are not available. Ends the links of the previous one.
  void DienstSetzen(platform::LinkService* dienst);
  bool verfuegbar() const { return dienst_ != nullptr; }

  // platform::LinkSource: the items SteuernDDE, DDESoli and DDEKi; the inputs DDE, DDEStK
  // and MehrKind, answering the gross, class or number of child allowances now in effect.
  // While a box's change handler runs (it may be showing a message) no input is taken. A
  // refused value shows no message box: the refusal's message is the answer.
  std::string ItemText(const std::string& item) const override;
  platform::LinkInputAnswer SetInput(const std::string& input, const std::string& text) override;

  // Pastes the link on the clipboard into the box `box` (DDE, DDEStK or MehrKind) and takes
  // its value into the calculation. `titel` heads the notice shown without a session bus.
  void Einfuegen(const std::string& box, const std::string& titel);
  // Puts the address of the served item `item` on the clipboard as text.
  void Kopieren(const std::string& item, const std::string& titel);

  // The link of a client box as it stands (an empty link when none was pasted).
  Verknuepfung Link(const std::string& box) const;

 private:
  platform::TextBox* Box(const std::string& name);
  std::string Text(const platform::LinkValue& wert) const;
  // Writes `text` into the box and runs its change handler once, also when the text is
  // the same, then judges it whole (it arrived complete); values arriving meanwhile wait
  // until it has finished. With `ablehnung` a refusal's message goes there, not into a box.
  void Schreiben(platform::TextBox& box, const std::string& text, std::string* ablehnung = nullptr);
  void Eintragen(platform::TextBox& box, const std::string& text, bool auchGleich);
  void Empfangen(const std::string& box, const platform::LinkValue& wert);
  void NichtVerfuegbar(const std::string& titel);

  Lohn& lohn_;
  platform::LinkService* dienst_ = nullptr;
  std::map<std::string, Verknuepfung> links_;
  bool laeuft_ = false;
  std::map<std::string, std::string> wartend_;  // box -> the last value that arrived meanwhile
};

}  // namespace tarvex::mainwindow
