#include "platform/security/start_password.hpp"

#include <sodium.h>

#include <array>

namespace tarvex::platform {
namespace {

static_assert(kPasswordRecordBuffer == crypto_pwhash_argon2id_STRBYTES,
              "a record with its terminating NUL fills the reader's buffer at most");

constexpr unsigned long long kOpsLimit = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

bool SodiumReady() { return sodium_init() >= 0; }

}  // namespace

bool IsStartPasswordRecord(std::string_view stored) {
  if (stored.size() >= crypto_pwhash_argon2id_STRBYTES) return false;
  if (stored.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) != 0) return false;
  // -1 means the record cannot be decoded; 0 or 1 only say whether its limits match ours.
  if (!SodiumReady()) return false;
  const std::string record(stored);  // NUL-terminated for libsodium
  return crypto_pwhash_argon2id_str_needs_rehash(record.c_str(), kOpsLimit, kMemLimit) != -1;
}

StartPasswordCheck CheckStartPassword(std::span<char> typed, std::string_view stored) {
  StartPasswordCheck result = StartPasswordCheck::kWrong;
  const std::string record(stored);  // NUL-terminated for libsodium
  if (record.empty()) {
    result = StartPasswordCheck::kNoPassword;
  } else if (!SodiumReady()) {
    result = StartPasswordCheck::kWrong;
  } else if (!IsStartPasswordRecord(record)) {
    result = StartPasswordCheck::kLegacy;
  } else if (crypto_pwhash_argon2id_str_verify(record.c_str(), typed.data(), typed.size()) == 0) {
    result = StartPasswordCheck::kCorrect;
  }
  if (!typed.empty()) sodium_memzero(typed.data(), typed.size());
  return result;
}

StartPasswordCheck CheckStartPassword(std::string& typed, std::string_view stored) {
  const StartPasswordCheck result = CheckStartPassword(std::span<char>(typed.data(), typed.size()), stored);
  typed.clear();
  return result;
}

std::optional<std::string> HashStartPassword(std::string_view password) {
  if (password.empty()) return std::string();
  if (!SodiumReady()) return std::nullopt;
  std::array<char, crypto_pwhash_argon2id_STRBYTES> record{};
  if (crypto_pwhash_argon2id_str(record.data(), password.data(), password.size(), kOpsLimit, kMemLimit) != 0) {
    return std::nullopt;
  }
  return std::string(record.data());
}

void WipeText(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

}  // namespace tarvex::platform
