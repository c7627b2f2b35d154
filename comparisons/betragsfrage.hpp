#pragma once

#include <optional>
#include <string>

#include "platform/numeric/separators.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::comparisons {

// An amount typed into an input box: the text as typed and its value.
struct Eingabebetrag {
  std::string text;
  double wert = 0;
};

// The input box of a comparison that asks for an amount. Every answer is read by the strict
// amount parser of the main window's boxes (no exponent, no "+", grouping in threes, one
// decimal separator, a leading minus only where the prompt gives it a meaning) and must fit
// the Currency range. The box first shows the default; once the user has answered, it comes
// back with the text typed last, so a refused answer can be corrected rather than retyped.
class Betragsfrage {
 public:
  Betragsfrage(platform::MessageService& meldungen, platform::InputService& eingaben,
               const platform::Separators& trenner, std::string frage, std::string titel, std::string vorgabe,
               bool minus = true);

  // Asks until the answer is an amount: nothing for Cancel or an empty answer; a text that is
  // no amount gets "Bitte geben Sie eine gültige Zahl ein!" and the box again.
  std::optional<Eingabebetrag> Fragen();

 private:
  platform::MessageService& meldungen_;
  platform::InputService& eingaben_;
  const platform::Separators& trenner_;
  std::string frage_, titel_, text_;
  bool minus_;
};

// The amount of a typed text as the prompts read it; nothing when it is no amount or an
// amount beyond the largest of a month.
std::optional<double> Eingabewert(const std::string& text, const platform::Separators& trenner, bool minus);

}  // namespace tarvex::comparisons
