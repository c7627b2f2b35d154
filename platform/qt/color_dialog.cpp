#include "platform/qt/color_dialog.hpp"

#include <QColorDialog>
#include <QPointer>
#include <memory>

#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"

namespace tarvex::platform::qt {

std::optional<uint32_t> QtColorDialog::ChooseColor(uint32_t initial, const std::array<uint32_t, 16>& custom) {
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) {
    QColorDialog::setCustomColor(i, ToQColor(custom[static_cast<size_t>(i)] & 0x00FFFFFFu));
  }
  // Made on the heap and watched: a window that goes while the dialog runs takes the dialog
  // with it, which then counts as cancelled.
  QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(initial & 0x00FFFFFFu), BlockedWindow());
  const int result = dialog->exec();
  if (!dialog) return std::nullopt;
  const std::unique_ptr<QColorDialog> done(dialog.data());
  if (result != QDialog::Accepted) return std::nullopt;
  const QColor chosen = done->selectedColor();
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
         static_cast<uint32_t>(chosen.blue()) << 16;
}

}  // namespace tarvex::platform::qt
