#include "platform/qt/input_box.hpp"

#include <QInputDialog>
#include <QLabel>
#include <QStyle>

#include "platform/forms/event.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/watched_dialog.hpp"

namespace tarvex::platform::qt {

std::unique_ptr<QInputDialog> BuildInputDialog(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText, QWidget* parent) {
  auto dialog = std::make_unique<QInputDialog>(parent);
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setWindowTitle(title.empty() ? QString::fromLatin1(kProgramTitle) : ToQString(title));
  // The prompt's lines end in CR, LF or CR LF; the label breaks there and wraps the rest
  // within a box no wider than the main window. Qt would wrap a long line at a width of its
  // own choosing, leaving the last words of a line alone on the next ("Sie die"): the label
  // gets the room of its widest line, up to the box's inner width.
  QString text = ToQString(prompt);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  dialog->setLabelText(text);
  dialog->setMaximumWidth(Pixels(kWidestInputBoxTwips));
  if (auto* label = dialog->findChild<QLabel*>()) {
    label->setWordWrap(true);
    // The box's layout is made when it is shown: its margins are the style's.
    const QStyle* stil = dialog->style();
    const int rand = stil->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, dialog.get()) +
                     stil->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, dialog.get());
    label->setMinimumWidth(UnbrokenLinesWidth(*label, text, Pixels(kWidestInputBoxTwips) - rand));
  }
  dialog->setTextValue(ToQString(defaultText));
  dialog->setOkButtonText(QStringLiteral("OK"));
  dialog->setCancelButtonText(QStringLiteral("Abbrechen"));
  return dialog;
}

InputAnswer QtInputService::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
  const NestedEventLoop nested;
  const EndedDialog<QInputDialog> ended =
      RunWatched(BuildInputDialog(prompt, title, defaultText, BlockedWindow()).release());
  if (!ended.Accepted()) return {{}, true};
  return {ToStd(ended.dialog->textValue()), false};
}

}  // namespace tarvex::platform::qt
