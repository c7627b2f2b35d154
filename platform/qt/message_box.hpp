#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/message_service.hpp"

class QAbstractButton;
class QLabel;
class QMessageBox;
class QString;
class QWidget;

namespace tarvex::platform::qt {

// A message box built from the runtime's style code: buttons with German texts ("OK",
// "Abbrechen", "Ja", "Nein", "Wiederholen", "Ignorieren"), the icon, the default button
// and the escape button; each button answers with its code. The box is at least as wide as
// its title needs in the title bar.
struct BuiltMessageBox {
  std::unique_ptr<QMessageBox> box;
  std::map<QAbstractButton*, int16_t> answers;
  QAbstractButton* escape = nullptr;  // the button Escape and the title bar's close answer
};
BuiltMessageBox BuildMessageBox(const std::string& prompt, int16_t style, const std::string& title,
                                QWidget* parent = nullptr);

// A message box's text is at most as wide as the main window (9570 twips, 638 pixels at
// 96 dpi); a line of its text that fits is never broken. kLineRoom is the few pixels a
// label's text takes beyond its advance.
inline constexpr int kWidestMessageTwips = 9570;
inline constexpr int kLineRoom = 4;

// The width a label needs to show each line of `text` (lines end in CR, LF or CR LF)
// unbroken in its font, but no more than `widest` pixels, beyond which it wraps.
int UnbrokenLinesWidth(const QLabel& label, const QString& text, int widest);

// Room a title bar takes beside its title: the window's icon, its buttons and the margins.
inline constexpr int kTitleBarRoom = 150;

// Without a title the box carries the program's name, as the runtime's does.
inline constexpr const char* kProgramTitle = "Tarvex";

class QtMessageService : public MessageService {
 public:
  int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override;
};

}  // namespace tarvex::platform::qt
