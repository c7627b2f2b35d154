#pragma once

#include <string>
#include <vector>

#include "platform/services/desktop_services.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/test_services.hpp"

namespace tarvex::comparisons::variants {

// The message and input boxes of an action in the order they were shown, one line each, for
// golden texts: "MsgBox <style> <title> | <text>" and "InputBox <title> [<default>] | <text>",
// a carriage return in a text written as "\r" and a line feed as "\n". The answers come from
// the test services' scripts.
class Dialogprotokoll {
 public:
  explicit Dialogprotokoll(platform::TestServices& t)
      : meldungen_(*this, t.messages), eingaben_(*this, t.inputs), t_(t) {}

  // The test services with these two boxes in place of theirs.
  platform::Services dienste() {
    return {meldungen_,  eingaben_,       t_.files,         t_.clipboard, t_.shell,   t_.clock,
            t_.screen,   t_.locale,       t_.instanceLock,  t_.forms,     t_.printer, t_.windowPictures,
            t_.keyboard, t_.mousePointer, t_.chartPictures, t_.colors};
  }

  std::string Text() const {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return text;
  }

  std::vector<std::string> zeilen;

 private:
  static std::string Sichtbar(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return r;
  }

  class Meldungen : public platform::MessageService {
   public:
    Meldungen(Dialogprotokoll& p, platform::MessageService& weiter) : p_(p), weiter_(weiter) {}
    int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override {
      p_.zeilen.push_back("MsgBox " + std::to_string(style) + " " + title + " | " + Sichtbar(prompt));
      return weiter_.MsgBox(prompt, style, title);
    }

   private:
    Dialogprotokoll& p_;
    platform::MessageService& weiter_;
  };

  class Eingaben : public platform::InputService {
   public:
    Eingaben(Dialogprotokoll& p, platform::InputService& weiter) : p_(p), weiter_(weiter) {}
    platform::InputAnswer InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override {
      p_.zeilen.push_back("InputBox " + title + " [" + defaultText + "] | " + Sichtbar(prompt));
      return weiter_.InputBox(prompt, title, defaultText);
    }

   private:
    Dialogprotokoll& p_;
    platform::InputService& weiter_;
  };

  Meldungen meldungen_;
  Eingaben eingaben_;
  platform::TestServices& t_;
};

}  // namespace tarvex::comparisons::variants
