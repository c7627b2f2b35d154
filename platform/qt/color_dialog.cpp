#include "platform/qt/color_dialog.hpp"

#include <QColorDialog>

#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/watched_dialog.hpp"

namespace tarvex::platform::qt {

std::optional<uint32_t> QtColorDialog::ChooseColor(uint32_t initial, const std::array<uint32_t, 16>& custom) {
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) {
    QColorDialog::setCustomColor(i, ToQColor(custom[static_cast<size_t>(i)] & 0x00FFFFFFu));
  }
  const EndedDialog<QColorDialog> ended =
      RunWatched(new QColorDialog(ToQColor(initial & 0x00FFFFFFu), BlockedWindow()));
  if (!ended.Accepted()) return std::nullopt;
  const QColor chosen = ended.dialog->selectedColor();
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
         static_cast<uint32_t>(chosen.blue()) << 16;
}

}  // namespace tarvex::platform::qt
