// The text block on printed pages: where its lines go (edges, widths, heights, alignment),
// where long lines wrap, when a line still fits or starts a new page, and that a word wider
// than the block is cut at the block width instead of stopping the block.
//
// All cases use fixed metrics at 10 points: each character 2 mm wide, each line 5 mm high,
// so a block of width w mm holds w / 2 characters.

#include "platform/canvas/textblock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvex::platform {
namespace {

struct Gedruckt {
  size_t seite;
  double x, y;
  std::string text;
  friend bool operator==(const Gedruckt&, const Gedruckt&) = default;
};

std::ostream& operator<<(std::ostream& os, const Gedruckt& g) {
  return os << "{" << g.seite << ", " << g.x << ", " << g.y << ", \"" << g.text << "\"}";
}

std::vector<Gedruckt> Texte(const PageCanvas& c) {
  std::vector<Gedruckt> texte;
  for (size_t s = 0; s < c.pages().size(); ++s) {
    for (const CanvasOp& op : c.pages()[s]) texte.push_back({s, op.x1, op.y1, op.text});
  }
  return texte;
}

struct Seiten {
  FixedTextMetrics masse;
  PageCanvas c;
  explicit Seiten(PageSize groesse = {100, 30}) : c(masse, groesse) { c.font.size = 10; }
};

TEST(Textblock, LinienUmbruchAusrichtungUndSeiten) {
  struct Fall {
    const char* name;
    std::string text;
    int32_t x, y, width, height;
    bool newPages;
    int16_t alignment;
    std::vector<Gedruckt> erwartet;
    size_t seiten;
  };
  const Fall faelle[] = {
      // Page 100 wide: the block runs from 35 to 100 - 20 = 80, room for 22 characters.
      {"three short lines at 35, width -20",
       "Eins\r\nZwei\r\nDrei",
       35,
       5,
       -20,
       0,
       false,
       0,
       {{0, 35, 5, "Eins"}, {0, 35, 10, "Zwei"}, {0, 35, 15, "Drei"}},
       1},
      // "aa bb cc " is 9 characters = 18 mm: the cut after 9 falls on the space's far side.
      {"five words, room for three and the space",
       "aa bb cc dd ee",
       10,
       0,
       18,
       0,
       false,
       0,
       {{0, 10, 0, "aa bb cc "}, {0, 10, 5, "dd ee"}},
       1},
      // 16 mm = 8 characters: the cut falls right before the space, which then leads the
      // rest and is not printed.
      {"cut right before a space",
       "aa bb cc dd ee",
       10,
       0,
       16,
       0,
       false,
       0,
       {{0, 10, 0, "aa bb cc"}, {0, 10, 5, "dd ee"}},
       1},
      // 14 mm = 7 characters "aa bb c": the cut moves back to after "bb ".
      {"cut inside a word moves back",
       "aa bb ccc",
       10,
       0,
       14,
       0,
       false,
       0,
       {{0, 10, 0, "aa bb "}, {0, 10, 5, "ccc"}},
       1},
      // Width 20 (10 characters): "aa bb cc " (18 mm) ends at 10 + 20 = 30 with its space;
      // "dd ee" (10 mm) starts at 30 - 10 = 20.
      {"right alignment", "aa bb cc dd ee", 10, 0, 20, 0, false, 1, {{0, 12, 0, "aa bb cc "}, {0, 20, 5, "dd ee"}}, 1},
      // "abcd" is 8 mm in a block of 20: (20 - 8) / 2 = 6 from the left edge 10.
      {"centred", "abcd", 10, 0, 20, 0, false, 2, {{0, 16, 0, "abcd"}}, 1},
      {"an unknown alignment counts as left", "abcd", 10, 0, 20, 0, false, 7, {{0, 10, 0, "abcd"}}, 1},
      // Page 30 high, top 10: 20 mm hold four lines of 5 mm; the rest is dropped.
      {"page bottom without new pages",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6",
       10,
       10,
       0,
       0,
       false,
       0,
       {{0, 10, 10, "1"}, {0, 10, 15, "2"}, {0, 10, 20, "3"}, {0, 10, 25, "4"}},
       1},
      {"page bottom with new pages",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6",
       10,
       10,
       0,
       0,
       true,
       0,
       {{0, 10, 10, "1"}, {0, 10, 15, "2"}, {0, 10, 20, "3"}, {0, 10, 25, "4"}, {1, 10, 0, "5"}, {1, 10, 5, "6"}},
       2},
      // Height -10 from top 10: 30 - 10 - 10 = 10 mm (two lines); the new page starts at
      // its top with 30 - 10 = 20 mm (four lines), not at the block's top.
      {"negative height keeps its distance on the new page",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7",
       10,
       10,
       0,
       -10,
       true,
       0,
       {{0, 10, 10, "1"},
        {0, 10, 15, "2"},
        {1, 10, 0, "3"},
        {1, 10, 5, "4"},
        {1, 10, 10, "5"},
        {1, 10, 15, "6"},
        {2, 10, 0, "7"}},
       3},
      // A positive height of 12 holds two lines; new pages apply only to height 0 or less.
      {"positive height stops silently", "1\r\n2\r\n3", 10, 0, 0, 12, true, 0, {{0, 10, 0, "1"}, {0, 10, 5, "2"}}, 1},
      // Three characters a line (6 mm); from 20 on a page of 30 two lines fit.
      {"a wrapped line goes on on a new page",
       "aa bb cc dd",
       10,
       20,
       6,
       0,
       true,
       0,
       {{0, 10, 20, "aa "}, {0, 10, 25, "bb "}, {1, 10, 0, "cc "}, {1, 10, 5, "dd"}},
       2},
      // Four characters a line (8 mm) and no break character in the word: cut at 8 mm.
      {"a word wider than the block",
       "abcdefghij",
       10,
       0,
       8,
       0,
       false,
       0,
       {{0, 10, 0, "abcd"}, {0, 10, 5, "efgh"}, {0, 10, 10, "ij"}},
       1},
      {"a long word after a short one",
       "ab abcdefghij",
       10,
       0,
       8,
       0,
       false,
       0,
       {{0, 10, 0, "ab "}, {0, 10, 5, "abcd"}, {0, 10, 10, "efgh"}, {0, 10, 15, "ij"}},
       1},
      // A block 1 mm wide holds no character at all: still one character a line.
      {"a character wider than the block", "ab", 10, 0, 1, 0, false, 0, {{0, 10, 0, "a"}, {0, 10, 5, "b"}}, 1},
      {"a block without room on a page of new pages",
       "abc",
       10,
       0,
       1,
       0,
       true,
       0,
       {{0, 10, 0, "a"}, {0, 10, 5, "b"}, {0, 10, 10, "c"}},
       1},
      // Umlauts count as one character each: "äöü " is 8 mm.
      {"umlauts are characters", "äöü äöü", 10, 0, 8, 0, false, 0, {{0, 10, 0, "äöü "}, {0, 10, 5, "äöü"}}, 1},
      {"empty lines advance",
       "a\r\n\r\nb",
       10,
       0,
       0,
       0,
       false,
       0,
       {{0, 10, 0, "a"}, {0, 10, 5, ""}, {0, 10, 10, "b"}},
       1},
      {"an empty text prints nothing", "", 10, 0, 0, 0, true, 0, {}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Seiten s;
    Textblock_drucken(s.c, f.text, f.x, f.y, f.width, f.height, f.newPages, f.alignment);
    EXPECT_EQ(Texte(s.c), f.erwartet);
    EXPECT_EQ(s.c.pages().size(), f.seiten);
    for (const Page& seite : s.c.pages()) {
      for (const CanvasOp& op : seite) EXPECT_EQ(op.font.size, 10.0);
    }
  }
}

TEST(Textblock, StelleVorUndNachDemBlock) {
  // x 0 and y 0 start at the current position; afterwards the position stands below the
  // last line, at the left edge.
  Seiten s;
  s.c.currentX = 12;
  s.c.currentY = 7;
  Textblock_drucken(s.c, "ab\r\ncd", 0, 0, 0, 0, false, 0);
  EXPECT_EQ(Texte(s.c), (std::vector<Gedruckt>{{0, 12, 7, "ab"}, {0, 12, 12, "cd"}}));
  EXPECT_EQ(s.c.currentY, 17);
  EXPECT_EQ(s.c.currentX, 0);
  // A second block with y 0 follows on directly; an empty text still moves to its y.
  Textblock_drucken(s.c, "ef", 12, 0, 0, 0, false, 0);
  EXPECT_EQ(Texte(s.c).back(), (Gedruckt{0, 12, 17, "ef"}));
  Textblock_drucken(s.c, "", 12, 25, 0, 0, false, 0);
  EXPECT_EQ(s.c.currentY, 25);
}

TEST(Textblock, ZeilePasst) {
  // Page 30 high; line heights are rounded half to even: 9 points give 4.5 -> 4 mm, 11
  // points 5.5 -> 6 mm.
  struct Fall {
    const char* name;
    double punkte;
    int32_t rest, height;
    bool newPages;
    bool passt;
    int32_t restDanach, posYDanach;
    size_t seiten;
  };
  const Fall faelle[] = {
      {"fits exactly in a positive height", 10, 5, 12, true, true, 0, 3, 1},
      {"positive height never starts a page", 10, 4, 12, true, false, 4, 3, 1},
      {"page bottom without new pages", 10, 4, 0, false, false, 4, 3, 1},
      // New page: posY 0, remaining 30 - 0 = 30, less the line's 5.
      {"page bottom with new pages", 10, 4, 0, true, true, 25, 0, 2},
      // ... less |height| as well: 30 - 10 - 5 = 15.
      {"negative height on the new page", 10, 4, -10, true, true, 15, 0, 2},
      {"4.5 mm rounds down to 4", 9, 4, 0, false, true, 0, 3, 1},
      {"5.5 mm rounds up to 6", 11, 5, 0, false, false, 5, 3, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Seiten s;
    s.c.font.size = f.punkte;
    int32_t posY = 3, rest = f.rest;
    EXPECT_EQ(Zeile_passt(s.c, "x", posY, rest, f.height, f.newPages), f.passt);
    EXPECT_EQ(rest, f.restDanach);
    EXPECT_EQ(posY, f.posYDanach);
    EXPECT_EQ(s.c.pages().size(), f.seiten);
  }
}

TEST(Textblock, WortumbruchNachJedemUmbruchzeichen) {
  // A line may end after each of the ten break characters and after no other.
  for (const char c : std::string(" .;:-_!?/+")) {
    SCOPED_TRACE(std::string("break character '") + c + "'");
    std::string zeile = std::string("ab") + c + "wx", ueberlauf = "yz";
    Wortumbruch(ueberlauf, zeile);
    EXPECT_EQ(zeile, std::string("ab") + c);
    EXPECT_EQ(ueberlauf, "wxyz");
  }
  for (const char c : std::string(",\t(")) {
    SCOPED_TRACE(std::string("no break character '") + c + "'");
    std::string zeile = std::string("ab") + c + "wx", ueberlauf = "yz";
    Wortumbruch(ueberlauf, zeile);
    EXPECT_EQ(zeile, "");
    EXPECT_EQ(ueberlauf, std::string("ab") + c + "wxyz");
  }
}

TEST(Textblock, Wortumbruch) {
  struct Fall {
    const char* name;
    std::string zeile, ueberlauf;
    std::string zeileDanach, ueberlaufDanach;
  };
  const Fall faelle[] = {
      {"nothing cut", "abc", "", "abc", ""},
      {"cut after a break character", "ab-", "cd", "ab-", "cd"},
      {"cut before a break character", "ab", " cd", "ab", " cd"},
      // The line loses its leading spaces on the way back.
      {"leading spaces go", " ab cd", "e", "ab ", "cde"},
      {"umlauts move whole", "ä öü", "x", "ä ", "öüx"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string zeile = f.zeile, ueberlauf = f.ueberlauf;
    Wortumbruch(ueberlauf, zeile);
    EXPECT_EQ(zeile, f.zeileDanach);
    EXPECT_EQ(ueberlauf, f.ueberlaufDanach);
  }
}

}  // namespace
}  // namespace tarvex::platform
