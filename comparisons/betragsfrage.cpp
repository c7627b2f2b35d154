/*
 * Asks for a monthly amount in an input box and repeats the question until the text parses or the
 * user gives up. The object keeps the last text between rounds and holds the services and
 * separators by reference, so these must outlive it.
 */
#include "comparisons/betragsfrage.hpp"

#include <utility>

#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons {

namespace pf = tarvex::platform;

std::optional<double> Eingabewert(const std::string& text, const pf::Separators& trenner, bool minus) {
  // Every comparison asks for an amount of a month: one beyond the largest is no amount.
  return pf::StrictAmountUpTo(text, trenner, minus, pf::kHoechsterMonatsbetrag);
}

Betragsfrage::Betragsfrage(pf::MessageService& meldungen, pf::InputService& eingaben, const pf::Separators& trenner,
                           std::string frage, std::string titel, std::string vorgabe, bool minus)
    : meldungen_(meldungen),
      eingaben_(eingaben),
      trenner_(trenner),
      frage_(std::move(frage)),
      titel_(std::move(titel)),
      text_(std::move(vorgabe)),
      minus_(minus) {}

std::optional<Eingabebetrag> Betragsfrage::Fragen() {
  for (;;) {
    const pf::InputAnswer antwort = eingaben_.InputBox(frage_, titel_, text_);
    // An emptied box ends the question just like Cancel, without a message.
    if (antwort.cancelled || antwort.text.empty()) return std::nullopt;
    // Stored before parsing, so that a refused text reappears in the next box.
    text_ = antwort.text;
    if (const auto wert = Eingabewert(antwort.text, trenner_, minus_)) return Eingabebetrag{antwort.text, *wert};
    meldungen_.MsgBox(pf::kKeineGueltigeZahl, pf::msg::kExclamation, titel_);
  }
}

}  // namespace tarvex::comparisons
