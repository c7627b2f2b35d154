#pragma once

#include <memory>
#include <string>

#include "platform/services/message_service.hpp"

class QInputDialog;
class QWidget;

namespace tarvex::platform::qt {

// The widest input box: the main window's inner width, 9570 twips.
inline constexpr int kWidestInputBoxTwips = 9570;

// The input box: the prompt, broken at its line ends and wrapped within the widest box, a
// text field with the default text, "OK" and "Abbrechen".
std::unique_ptr<QInputDialog> BuildInputDialog(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText, QWidget* parent = nullptr);

class QtInputService : public InputService {
 public:
  InputAnswer InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
};

}  // namespace tarvex::platform::qt
