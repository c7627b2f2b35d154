#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/text_box.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/separators.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::dialogs {

// The rules the amount boxes of the input windows share.

// Key filter of the amount boxes: a typed key other than a digit, backspace, "," or "." is
// dropped (KeyAscii becomes 0); `minus` also lets "-" through.
void Ziffernfilter(int16_t& KeyAscii, bool minus = false);

// Change rule "empty to zero": an empty box gets "0" (which runs its change handler again).
// True when it did.
bool LeerZuNull(platform::TextBox& feld);

// Change rule of the boxes that clean up their input: an empty box gets "0"; a text that no
// further typing makes an amount loses its last character, the caret at its end (each
// change runs the handler again, so a pasted text shrinks until it is one). True when the
// text was changed (the handler that called it then returns: the nested run did the rest).
bool Bereinigen(platform::TextBox& feld, const platform::Separators& trenner, bool minus = false);

// Change rule of the boxes that refuse what can never become an amount: an empty box gets
// "0"; a text that further typing can make an amount ("", "1,", ",") is taken and kept in
// `angenommen`; any other text (a paste, a letter) gets the message "Bitte geben Sie eine
// gültige Zahl ein!" titled "Eingabe korrigieren!", and the box shows `angenommen` again,
// selected. True when the box's text was changed (the nested run of the handler did the rest).
bool Ablehnen(platform::TextBox& feld, std::string& angenommen, const platform::Separators& trenner,
              platform::MessageService& meldungen, bool minus = false);

// The refusal the amount boxes share: the message "Bitte geben Sie eine gültige Zahl ein!"
// titled "Eingabe korrigieren!", then the box shows `inKraft` ("0" when empty) again,
// selected (running its change handler again).
void Zurueckweisen(platform::TextBox& feld, const std::string& inKraft, platform::MessageService& meldungen);

// Change rule against an amount beyond a box's limit (`hoechstens`, in magnitude; the kinds'
// limits are those of the strict parser): a text written as an amount larger than that gets
// the message "Bitte geben Sie eine gültige Zahl ein!" titled "Eingabe korrigieren!", and the
// box shows `inKraft`, the text of the value in force, again, selected. True when it refused
// (the nested run of the handler did the rest). The value in force itself is never refused,
// however large: a box filled from the state (the dialog's loading) shows it, and only what is
// typed is judged (the close judges every box).
bool GrenzeAblehnen(platform::TextBox& feld, const std::string& inKraft, double hoechstens,
                    const platform::Separators& trenner, platform::MessageService& meldungen, bool minus = false);

// The number of a box's text by the strict amount parser; nothing for text that is none.
std::optional<double> Zahl(const std::string& text, const platform::Separators& trenner, bool minus = false);

// A number as the boxes show it: its shortest text as a single that reads back as the same
// value, the user's decimal sign, no grouping, never exponent form ("14,6", "0", "1234,5",
// "12345678").
std::string Zahltext(float wert, const platform::Separators& trenner);
std::string Zahltext(double wert, const platform::Separators& trenner);
std::string Zahltext(platform::Currency wert, const platform::Separators& trenner);

}  // namespace tarvex::dialogs
