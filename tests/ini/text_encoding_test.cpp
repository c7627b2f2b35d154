#include "platform/ini/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarvex::platform {
namespace {

TEST(TextEncodingTest, Windows1252BytesBecomeTheirCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"ASCII unchanged", "Lohn 2023", "Lohn 2023"},
      {"German letters", "\xE4\xF6\xFC\xDF\xC4\xD6\xDC", "äöüßÄÖÜ"},
      {"euro sign 0x80", "\x80", "€"},
      {"typographic quotes and dash 0x84 0x93 0x96", "\x84\x93\x96", "„“–"},
      {"S caron 0x8A, Y diaeresis 0x9F", "\x8A\x9F", "ŠŸ"},
      {"unassigned 0x81 becomes U+0081", "\x81", "\xC2\x81"},
      {"no-break space 0xA0 and y diaeresis 0xFF", "\xA0\xFF", "\xC2\xA0ÿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.name;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.name << " (back)";
  }
}

TEST(TextEncodingTest, EveryByteSurvivesTheRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(TextEncodingTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToWindows1252("Łódź"),
            "?\xF3"
            "d?");
  EXPECT_EQ(Utf8ToWindows1252("a😀b"), "a?b");  // one character, one "?"
  EXPECT_EQ(Utf8ToWindows1252("a\xFF"
                              "b"),
            "a?b");  // a malformed byte
}

TEST(TextEncodingTest, ValidUtf8IsRecognised) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "Warnen=0\r\n", true},
      {"two-byte umlaut", "Größe", true},
      {"three-byte euro", "€", true},
      {"four-byte emoji", "😀", true},
      {"Windows-1252 umlaut",
       "Gr\xF6\xDF"
       "e",
       false},
      {"lone continuation byte", "\x80", false},
      {"cut sequence at the end", "\xC3", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three-byte", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(TextEncodingTest, FileTextIsUtf8WhenValidElseWindows1252) {
  EXPECT_EQ(DecodeFileText("Gr\xC3\xB6\xC3\x9F"
                           "e"),
            "Größe");
  EXPECT_EQ(DecodeFileText("Gr\xF6\xDF"
                           "e"),
            "Größe");
  EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFK\xC3\xB6ln"), "Köln");  // byte-order mark dropped
}

}  // namespace
}  // namespace tarvex::platform
