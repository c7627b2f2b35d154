#include "platform/qt/message_box.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <algorithm>
#include <vector>

#include "platform/forms/event.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/watched_dialog.hpp"

namespace tarvex::platform::qt {

namespace {

struct ButtonSpec {
  const char* text;
  int16_t answer;
  QMessageBox::ButtonRole role;
};

// The buttons of a style with their access keys, as the desktop's message boxes underline
// them (Alt+J answers "Ja"); Cancel has none, Escape answers it.
std::vector<ButtonSpec> ButtonsOf(int16_t buttons) {
  switch (buttons) {
    case msg::kOkCancel:
      return {{"OK", msg::kOk, QMessageBox::AcceptRole}, {"Abbrechen", msg::kCancel, QMessageBox::RejectRole}};
    case msg::kAbortRetryIgnore:
      return {{"&Abbrechen", msg::kAbort, QMessageBox::RejectRole},
              {"&Wiederholen", msg::kRetry, QMessageBox::AcceptRole},
              {"&Ignorieren", msg::kIgnore, QMessageBox::AcceptRole}};
    case msg::kYesNoCancel:
      return {{"&Ja", msg::kYes, QMessageBox::YesRole},
              {"&Nein", msg::kNo, QMessageBox::NoRole},
              {"Abbrechen", msg::kCancel, QMessageBox::RejectRole}};
    case msg::kYesNo:
      return {{"&Ja", msg::kYes, QMessageBox::YesRole}, {"&Nein", msg::kNo, QMessageBox::NoRole}};
    case msg::kRetryCancel:
      return {{"&Wiederholen", msg::kRetry, QMessageBox::AcceptRole},
              {"Abbrechen", msg::kCancel, QMessageBox::RejectRole}};
    default:
      return {{"OK", msg::kOk, QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon IconOf(int16_t icon) {
  switch (icon) {
    case msg::kCritical:
      return QMessageBox::Critical;
    case msg::kQuestion:
      return QMessageBox::Question;
    case msg::kExclamation:
      return QMessageBox::Warning;
    case msg::kInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int UnbrokenLinesWidth(const QLabel& label, const QString& text, int widest) {
  const QFontMetrics metrik(label.font());
  int breitesteZeile = 0;
  for (const QString& zeile : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
    breitesteZeile = std::max(breitesteZeile, metrik.horizontalAdvance(zeile));
  }
  return std::min(breitesteZeile + kLineRoom, widest);
}

BuiltMessageBox BuildMessageBox(const std::string& prompt, int16_t style, const std::string& title, QWidget* parent) {
  BuiltMessageBox built;
  built.box = std::make_unique<QMessageBox>(parent);
  QMessageBox& box = *built.box;
  box.setWindowTitle(title.empty() ? QString::fromLatin1(kProgramTitle) : ToQString(title));
  box.setText(ToQString(prompt));
  box.setTextFormat(Qt::PlainText);
  box.setIcon(IconOf(static_cast<int16_t>(style & 0x70)));
  // Qt wraps a message wider than 500 pixels at that width, which breaks lines the text ends
  // a word later ("werden" alone on the second line): the text is given the room of its
  // widest line, up to the main window's width, beyond which it wraps.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setMinimumWidth(UnbrokenLinesWidth(*label, box.text(), Pixels(kWidestMessageTwips)));
  }
  // A box with a short text would be narrower than its title, which the window manager then
  // cuts ("Tarvex:…lungen"): the box is made wide enough for the title in a bold face, with
  // room for the title bar's icon and buttons.
  if (auto* raster = qobject_cast<QGridLayout*>(box.layout())) {
    QFont titelschrift = box.font();
    titelschrift.setBold(true);
    const int breite = QFontMetrics(titelschrift).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
  }

  const std::vector<ButtonSpec> specs = ButtonsOf(static_cast<int16_t>(style & 0x0F));
  std::vector<QPushButton*> buttons;
  for (const ButtonSpec& spec : specs) {
    QPushButton* button = box.addButton(QString::fromUtf8(spec.text), spec.role);
    built.answers[button] = spec.answer;
    buttons.push_back(button);
  }
  box.setDefaultButton(buttons[msg::DefaultButtonIndex(style)]);

  // Escape answers Cancel where there is one, OK when it is the only button; a Yes/No or
  // Abort/Retry/Ignore box has no escape.
  QPushButton* escape = nullptr;
  for (size_t i = 0; i < specs.size(); ++i) {
    if (specs[i].answer == msg::kCancel) escape = buttons[i];
  }
  if (!escape && specs.size() == 1) escape = buttons[0];
  if (escape) box.setEscapeButton(escape);
  built.escape = escape;
  return built;
}

int16_t QtMessageService::MsgBox(const std::string& prompt, int16_t style, const std::string& title) {
  BuiltMessageBox built = BuildMessageBox(prompt, style, title, BlockedWindow());
  const NestedEventLoop nested;
  // A box that went with its window meanwhile answers as closed through the title bar.
  const EndedDialog<QMessageBox> ended = RunWatched(built.box.release());
  if (ended.dialog) {
    auto it = built.answers.find(ended.dialog->clickedButton());
    if (it != built.answers.end()) return it->second;
  }
  // Closed through the title bar: the escape button's answer, else the first button's.
  auto escape = built.answers.find(built.escape);
  return escape != built.answers.end() ? escape->second : built.answers.begin()->second;
}

}  // namespace tarvex::platform::qt
