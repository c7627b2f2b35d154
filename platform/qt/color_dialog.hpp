#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/services/desktop_services.hpp"

namespace tarvex::platform::qt {

// Qt's colour dialog over the active window. Qt keeps custom colours for the whole run, so
// every call sets all sixteen from `custom` first.
class QtColorDialog : public ColorDialogService {
 public:
  std::optional<uint32_t> ChooseColor(uint32_t initial, const std::array<uint32_t, 16>& custom) override;
};

}  // namespace tarvex::platform::qt
