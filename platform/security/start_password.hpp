#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvex::platform {

// The start password. Its stored form (key Pass of section Passwort) is only ever a
// libsodium Argon2id record ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"); the password
// itself is never stored and cannot be recovered from the record.

// The buffer a reader of the Pass key passes, so a whole record comes back (a record has
// fewer than 128 characters; a shorter buffer cuts it, and the cut value counts as legacy).
inline constexpr int kPasswordRecordBuffer = 128;

enum class StartPasswordCheck {
  kNoPassword,  // the stored value is empty: nothing to ask
  kCorrect,     // the typed text matches the record
  kWrong,       // it does not (or the check itself could not run: access is refused)
  kLegacy,      // a non-empty value that is no Argon2id record, e.g. an older scrambled
                // value: it cannot be checked, the password must be set again
};

// Checks `typed` against the stored value. The typed characters are overwritten with
// zeros before returning, whatever the result.
StartPasswordCheck CheckStartPassword(std::span<char> typed, std::string_view stored);

// The same for a string, which is left empty afterwards.
StartPasswordCheck CheckStartPassword(std::string& typed, std::string_view stored);

// True when the stored value is a well-formed Argon2id record, whatever limits it was made
// with: the one test of both programs for a password that can be checked.
bool IsStartPasswordRecord(std::string_view stored);

// True when the stored value would need the password to be typed at start.
inline bool StartPasswordSet(std::string_view stored) { return !stored.empty(); }

// A new record for `password`, made with interactive limits so a check takes a fraction of
// a second; each call uses a fresh random salt. An empty password gives the empty value,
// which means "no password"; nothing when the record cannot be made (out of memory), so a
// failure never removes a password by accident.
std::optional<std::string> HashStartPassword(std::string_view password);

// Overwrites a text holding a password with zeros and leaves it empty.
void WipeText(std::string& text);

}  // namespace tarvex::platform
