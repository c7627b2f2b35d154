#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::platform {

// Style and answer codes of the desktop's message box, as the program passes and tests them.
namespace msg {
inline constexpr int16_t kOkOnly = 0, kOkCancel = 1, kAbortRetryIgnore = 2, kYesNoCancel = 3, kYesNo = 4,
                         kRetryCancel = 5;
inline constexpr int16_t kCritical = 16, kQuestion = 32, kExclamation = 48, kInformation = 64;
inline constexpr int16_t kDefaultButton2 = 256, kDefaultButton3 = 512;
inline constexpr int16_t kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

// The answers of a box's buttons, left to right; a style without buttons of its own has OK.
inline std::vector<int16_t> ButtonAnswers(int16_t style) {
  switch (style & 0x0F) {
    case kOkCancel:
      return {kOk, kCancel};
    case kAbortRetryIgnore:
      return {kAbort, kRetry, kIgnore};
    case kYesNoCancel:
      return {kYes, kNo, kCancel};
    case kYesNo:
      return {kYes, kNo};
    case kRetryCancel:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

// The button Enter presses: the first, unless the style names the second or the third; a
// box with fewer buttons takes its last.
inline size_t DefaultButtonIndex(int16_t style) {
  const size_t named = (style & kDefaultButton3) ? 2 : (style & kDefaultButton2) ? 1 : 0;
  return std::min(named, ButtonAnswers(style).size() - 1);
}

// The answer of a box nobody sees: the button Enter would press.
inline int16_t DefaultAnswer(int16_t style) { return ButtonAnswers(style)[DefaultButtonIndex(style)]; }

}  // namespace msg

// A modal message box: the text, the style (buttons + icon + default button) and the title;
// the answer is the code of the button chosen.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) = 0;
};

// A modal input box. An empty text is the answer of Cancel as well as of an empty entry,
// as the runtime reports both; `cancelled` tells them apart where that matters.
struct InputAnswer {
  std::string text;
  bool cancelled = false;
};

class InputService {
 public:
  virtual ~InputService() = default;
  virtual InputAnswer InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) = 0;
};

}  // namespace tarvex::platform
