// The company-car file's record: the bytes written (Windows-1252, CR LF, check states -1/0,
// a double quote in a text made an apostrophe) and what the reader takes and refuses.

#include "storage/formate/ato.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvex::storage {
namespace {

// Checks the format from both sides: rows of expected bytes for AtoSchreiben, then its output fed
// back through AtoLesen, then hand-written input for AtoLesen alone. The literal bytes matter
// because a mistake shared by writer and reader would still pass the round trip.
TEST(Autodatei, BytesEinesDatensatzes) {
  struct Fall {
    const char* name;
    Autodatei satz;
    std::string bytes;
  };
  // The plate's "Ö" is one byte 0xD6 in Windows-1252; texts stay as typed (decimal comma),
  // the three check states are -1/0, drivers -1/0, the electric flag 1/0.
  const Fall faelle[] = {
      {"umlaut in the plate",
       {"K-Ö 123", "35050,5", true, false, true, "20", "0", "0", -1, 0, 1},
       "\"K-\xD6 123\",\"35050,5\",-1,0,-1,\"20\",\"0\",\"0\",-1,0,1\r\n"},
      {"all empty", {}, "\"\",\"\",0,0,0,\"\",\"\",\"\",0,0,0\r\n"},
      {"a double quote in the plate becomes an apostrophe",
       {"A\"B", "1", false, true, false, "0", "12,5", "4", 0, -1, 0},
       "\"A'B\",\"1\",0,-1,0,\"0\",\"12,5\",\"4\",0,-1,0\r\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(AtoSchreiben(f.satz), f.bytes);
  }
}

// The texts here hold no double quote, because the writer's replacement loses it: A"B is written
// as A'B and could not compare equal after reading. AtoLesen returns an optional, so a refusal
// also fails the comparison.
TEST(Autodatei, GeschriebenesWirdGelesen) {
  const Autodatei satz{"M-Ä 9", "41999,99", true, true, false, "17,5", "250", "3", -1, -1, 1};
  EXPECT_EQ(AtoLesen(AtoSchreiben(satz)), satz);
}

// An item of the wrong kind empties only its own field, so the quoted "1" as electric flag reads
// as 0, while broken quoting or a malformed number refuses the whole input with nullopt. The
// binary row passes its length, 16, because the bytes contain NULs that would otherwise end the
// string early.
TEST(Autodatei, LesenUndVerweigern) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::optional<Autodatei> erwartet;
  };
  // Shared expectation of the rows that spell this same record differently. In the LF row the
  // third check state is 1 instead of -1 and must still read as checked.
  const Autodatei voll{"B-X 1", "30000", true, false, true, "20", "0", "0", -1, 0, 1};
  // clang-format off
  const Fall faelle[] = {
      {"Boolean literals for the check states",
       "\"B-X 1\",\"30000\",#TRUE#,#FALSE#,#TRUE#,\"20\",\"0\",\"0\",-1,0,1\r\n", voll},
      {"LF only, blanks around plain items",
       "\"B-X 1\",\"30000\", -1 ,0,1,\"20\",\"0\",\"0\",-1,0,1\n", voll},
      {"a second line is ignored",
       "\"B-X 1\",\"30000\",-1,0,-1,\"20\",\"0\",\"0\",-1,0,1\r\n\"Y\",\"1\"\r\n", voll},
      {"10 items: the electric flag of an older file reads as 0",
       "\"B-X 1\",\"30000\",-1,0,-1,\"20\",\"0\",\"0\",-1,0\r\n",
       Autodatei{"B-X 1", "30000", true, false, true, "20", "0", "0", -1, 0, 0}},
      {"numbers written plainly into text items",
       "\"B-X 1\",30000,-1,0,-1,20,0,0,-1,0,1\r\n", voll},
      {"UTF-8 file with an umlaut",
       "\"K-\xC3\x96 1\",\"1\",0,0,-1,\"0\",\"0\",\"0\",0,0,0\r\n",
       Autodatei{"K-Ö 1", "1", false, false, true, "0", "0", "0", 0, 0, 0}},
      {"Windows-1252 file with an umlaut",
       "\"K-\xD6 1\",\"1\",0,0,-1,\"0\",\"0\",\"0\",0,0,0\r\n",
       Autodatei{"K-Ö 1", "1", false, false, true, "0", "0", "0", 0, 0, 0}},
      {"items of the wrong kind count as empty",
       "\"P\",#TRUE#,\"ja\",0,-1,\"0\",\"0\",\"0\",\"x\",#FALSE#,\"1\"\r\n",
       Autodatei{"P", "", false, false, true, "0", "0", "0", 0, 0, 0}},
      {"empty file", "", std::nullopt},
      {"only a line break", "\r\n", std::nullopt},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), std::nullopt},
      {"a word without quotes", "Auto\r\n", std::nullopt},
      {"a text without its closing quote", "\"B-X 1,\"30000\r\n", std::nullopt},
      {"text after a closing quote", "\"B\"X,\"1\"\r\n", std::nullopt},
      {"a number with two points", "\"B\",1.2.3\r\n", std::nullopt},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Compares the optionals whole, so accepting input that should be refused fails just as a
    // wrong field does.
    EXPECT_EQ(AtoLesen(f.bytes), f.erwartet);
  }
}

}  // namespace
}  // namespace tarvex::storage
