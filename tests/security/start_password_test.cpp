/*
 * Checks the start password's life from hashing to checking: a password becomes a salted record,
 * the record is stored as text, and a typed text is checked against it and wiped. Most checks
 * share one record of "Geheim42", and the result tells apart no stored password, a match, a
 * mismatch and a stored value that is no usable record. The last checks take the record through an
 * ini file and wipe a text directly.
 */
#include "platform/security/start_password.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/ini/private_profile.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::platform {
namespace {

// One record for all checks: making one takes a noticeable fraction of a second.
const std::string& RecordOfGeheim() {
  // Hashed on the first call only; later calls return the same record.
  static const std::string record = HashStartPassword("Geheim42").value();
  return record;
}

// The typed text in a buffer of its own, so the test can see it wiped.
template <size_t N>
std::array<char, N> Typed(const char* text) {
  // The braces zero all N bytes, so those behind the text are already 0 when the wipe is checked.
  // The text must fit in N bytes, as its length is not checked here.
  std::array<char, N> buffer{};
  std::memcpy(buffer.data(), text, std::strlen(text));
  return buffer;
}

TEST(StartPasswordTest, RecordIsAnArgon2idRecordWithInteractiveLimits) {
  const std::string& record = RecordOfGeheim();
  EXPECT_TRUE(record.starts_with("$argon2id$v=19$")) << record;
  // Interactive limits: 64 MiB (65536 KiB) of memory, two passes.
  EXPECT_NE(record.find("m=65536,t=2,"), std::string::npos) << record;
  // Strictly less, because a profile read needs one place of its buffer for the terminator.
  EXPECT_LT(record.size(), static_cast<size_t>(kPasswordRecordBuffer));
  EXPECT_EQ(record.find("Geheim42"), std::string::npos);
}

TEST(StartPasswordTest, EachCheckGivesItsStateAndWipesTheTypedText) {
  // The stored value alone decides between kLegacy and kWrong: cut to 24 characters the record
  // ends at "m=65536,t", so even the correct password gives kLegacy.
  struct Case {
    const char* name;
    const char* typed;
    std::string stored;
    StartPasswordCheck expected;
  } cases[] = {
      {"no password stored", "irgendwas", "", StartPasswordCheck::kNoPassword},
      {"correct password", "Geheim42", RecordOfGeheim(), StartPasswordCheck::kCorrect},
      {"wrong password", "geheim42", RecordOfGeheim(), StartPasswordCheck::kWrong},
      {"a prefix of the password", "Geheim4", RecordOfGeheim(), StartPasswordCheck::kWrong},
      {"nothing typed", "", RecordOfGeheim(), StartPasswordCheck::kWrong},
      {"older scrambled value", "abc123", "abc123", StartPasswordCheck::kLegacy},
      {"record cut by a 25-character buffer", "Geheim42", RecordOfGeheim().substr(0, 24), StartPasswordCheck::kLegacy},
      {"record with a damaged salt", "Geheim42", "$argon2id$v=19$m=65536,t=2,p=1$!!!$abc", StartPasswordCheck::kLegacy},
  };
  for (const Case& c : cases) {
    auto buffer = Typed<32>(c.typed);
    const size_t length = std::strlen(c.typed);
    // The span covers only the typed characters, so "Geheim4" is passed as 7 bytes without a
    // terminator.
    EXPECT_EQ(CheckStartPassword(std::span<char>(buffer.data(), length), c.stored), c.expected) << c.name;
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char ch) { return ch == 0; })) << c.name;
  }
}

TEST(StartPasswordTest, TypedStringIsLeftEmpty) {
  std::string typed = "Geheim42";
  EXPECT_EQ(CheckStartPassword(typed, RecordOfGeheim()), StartPasswordCheck::kCorrect);
  EXPECT_TRUE(typed.empty());
  typed = "falsch";
  EXPECT_EQ(CheckStartPassword(typed, RecordOfGeheim()), StartPasswordCheck::kWrong);
  EXPECT_TRUE(typed.empty());
  typed = "abc123";
  // Equal texts still give kLegacy, not kCorrect.
  EXPECT_EQ(CheckStartPassword(typed, "abc123"), StartPasswordCheck::kLegacy);
  EXPECT_TRUE(typed.empty());
}

TEST(StartPasswordTest, EachRecordHasItsOwnSaltAndUmlautsCount) {
  const std::string first = HashStartPassword("Grüße").value();
  const std::string second = HashStartPassword("Grüße").value();
  // Equal passwords give different records, so a password can't be checked by hashing it again and
  // comparing the texts.
  EXPECT_NE(first, second);
  for (const std::string& record : {first, second}) {
    // Refilled for each check, since the check before left it empty.
    std::string typed = "Grüße";
    EXPECT_EQ(CheckStartPassword(typed, record), StartPasswordCheck::kCorrect);
    typed = "Grusse";
    EXPECT_EQ(CheckStartPassword(typed, record), StartPasswordCheck::kWrong);
  }
}

TEST(StartPasswordTest, EmptyNewPasswordRemovesThePassword) {
  // Success with an empty text, which StartPasswordSet then reads as no password.
  EXPECT_EQ(HashStartPassword(""), std::string());
  EXPECT_FALSE(StartPasswordSet(""));
  EXPECT_TRUE(StartPasswordSet(RecordOfGeheim()));
}

TEST(StartPasswordTest, RecordSurvivesTheStartSettingsFile) {
  support::TempFolder temp;
  const auto file = temp / "tarvex.ini";
  ASSERT_TRUE(WritePrivateProfileString("Passwort", "Pass", RecordOfGeheim(), file));
  const std::string stored = GetPrivateProfileString("Passwort", "Pass", "", kPasswordRecordBuffer, file);
  EXPECT_EQ(stored, RecordOfGeheim());
  std::string typed = "Geheim42";
  EXPECT_EQ(CheckStartPassword(typed, stored), StartPasswordCheck::kCorrect);
}

TEST(StartPasswordTest, WipeTextLeavesNothing) {
  std::string text = "Geheim42";
  WipeText(text);
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace tarvex::platform
