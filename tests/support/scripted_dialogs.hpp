#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/services/message_service.hpp"
#include "platform/services/silent_services.hpp"
#include "tests/support/event_failure_guard.hpp"

namespace tarvex::platform {

// Test doubles: record every box shown and answer from a script (OK / the default text
// when the script is empty). A window's safety net that shows "Interner Fehler" fails the
// running test, unless it expects the internal error (support::InternalErrorExpected).
class ScriptedMessages : public SilentMessages {
 public:
  std::deque<int16_t> answers;

  int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override {
    SilentMessages::MsgBox(prompt, style, title);
    if (prompt.starts_with("Interner Fehler")) support::HandlerFailed(prompt);
    if (answers.empty()) return msg::kOk;
    const int16_t answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class ScriptedInputs : public InputService {
 public:
  struct Asked {
    std::string prompt, title, defaultText;
  };
  std::vector<Asked> asked;
  std::deque<InputAnswer> answers;

  InputAnswer InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override {
    asked.push_back({prompt, title, defaultText});
    if (answers.empty()) return {defaultText, false};
    InputAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace tarvex::platform
