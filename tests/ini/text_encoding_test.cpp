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

// A marked file is UTF-8; an unmarked one only when valid and every two-byte character
// lies in Latin-1/Latin Extended-A or Greek/Cyrillic. German Windows-1252 text whose
// special characters form valid UTF-8 by chance was once read as UTF-8 ("Vorschuß…" as
// "Vorschu߅", saved back as "Vorschu?").
TEST(TextEncodingTest, FileTextIsUtf8WhenMarkedOrPlainlySoElseWindows1252) {
  const struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      // Windows-1252 byte pairs that are valid UTF-8: DF 85 would be U+07C5, DC 93 U+0713,
      // DF B0 U+07F0, D6 96 U+0596, all outside the two ranges.
      {"sz and ellipsis", "Vorschu\xDF\x85", "Vorschuß…"},
      {"Ue and left quote",
       "\xDC\x93"
       "berstunden\x94",
       "Ü“berstunden”"},
      {"sz and degree", "Fu\xDF\xB0", "Fuß°"},
      {"Oe and en dash", "\xD6\x96Steuer", "Ö–Steuer"},
      {"invalid UTF-8",
       "Gr\xF6\xDF"
       "e",
       "Größe"},
      // Real UTF-8 without the mark.
      {"umlauts",
       "Gr\xC3\xB6\xC3\x9F"
       "e",
       "Größe"},
      {"euro sign", "1,3 \xE2\x82\xAC", "1,3 €"},
      {"Polish name", "\xC5\x81ukasz W\xC3\xB3jcik", "Łukasz Wójcik"},
      {"Cyrillic name", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9", "Дмитрий"},
      {"ASCII", "KVB=14,6", "KVB=14,6"},
      // Marked: UTF-8 whatever the characters, the mark dropped; a stray byte keeps its
      // Windows-1252 reading.
      {"marked", "\xEF\xBB\xBFK\xC3\xB6ln", "Köln"},
      {"marked outside the ranges", "\xEF\xBB\xBF\xDF\x85", "\xDF\x85"},
      {"marked with a stray byte", "\xEF\xBB\xBF\xE4\xC3\xA4", "ää"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.name;
}

// A file kept in Windows-1252 reads back as it was written: Windows-1252 that forms valid
// UTF-8 by chance goes out as marked UTF-8, everything else as Windows-1252 with "?" for
// what the code page cannot hold; writing what was read changes no byte.
TEST(TextEncodingTest, Windows1252FileBytesReadBackAsWritten) {
  const struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  } cases[] = {
      {"umlauts", "Größe",
       "Gr\xF6\xDF"
       "e"},
      {"sz and ellipsis, valid UTF-8 of two bytes outside the ranges", "Vorschuß…", "Vorschu\xDF\x85"},
      // ï¶» is EF B6 BB, the three-byte UTF-8 of U+FDBB.
      {"three bytes of valid UTF-8", "ï¶»", "\xEF\xBB\xBF\xC3\xAF\xC2\xB6\xC2\xBB"},
      {"euro sign spelt in Windows-1252", "â‚¬ 5", "\xEF\xBB\xBF\xC3\xA2\xE2\x80\x9A\xC2\xAC 5"},
      {"outside the code page", "Łódź",
       "?\xF3"
       "d?"},
      {"ASCII", "Kfz 1", "Kfz 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Windows1252FileBytes(c.text);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(Windows1252FileBytes(DecodeFileText(bytes)), bytes);
  }
}

}  // namespace
}  // namespace tarvex::platform
