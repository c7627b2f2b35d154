// The printer's pages: operations in millimetres from the printable area's top-left corner,
// line heights and text widths from the injected metrics, TAB stops, new pages and the job
// handed to the print service.

#include "platform/canvas/page_canvas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tarvex::platform {
namespace {

TEST(Druckseiten, MillimeterSchriftUndNeueSeite) {
  // Fixed metrics: 12 points give a line of 6 mm and characters of 2.4 mm.
  const FixedTextMetrics masse;
  PageCanvas c(masse, {190, 277});
  EXPECT_EQ(c.ScaleWidth(), 190);
  EXPECT_EQ(c.ScaleHeight(), 277);
  c.font = CanvasFont{"Arial", 12, true, false, false};
  EXPECT_DOUBLE_EQ(c.TextHeight("x"), 6.0);
  EXPECT_DOUBLE_EQ(c.TextWidth("Straße"), 6 * 2.4);  // six characters, "ß" one of them
  c.currentX = 20;
  c.currentY = 5;
  c.Print("Titel");
  c.currentX = 20;
  c.Print("Zweiter");
  c.NewPage();
  EXPECT_EQ(c.currentX, 0);
  EXPECT_EQ(c.currentY, 0);
  c.font.bold = false;
  c.Print("Seite 2");
  c.Line(0, 10, 190, 10);

  const PageJob job = c.Job("Bericht");
  EXPECT_EQ(job.title, "Bericht");
  EXPECT_EQ(job.size, (PageSize{190, 277}));
  ASSERT_EQ(job.pages.size(), 2u);
  ASSERT_EQ(job.pages[0].size(), 2u);
  const CanvasOp& titel = job.pages[0][0];
  EXPECT_EQ(titel.kind, CanvasOp::Kind::Text);
  EXPECT_EQ(titel.font, (CanvasFont{"Arial", 12, true, false, false}));
  EXPECT_EQ(titel.x1, 20);
  EXPECT_EQ(titel.y1, 5);
  // The next line one 12-point line (6 mm) lower.
  EXPECT_EQ(job.pages[0][1].y1, 11);
  // The operations' scale spans the printable area in millimetres.
  EXPECT_EQ(titel.scale, (CanvasScale{0, 0, 190, 277}));
  ASSERT_EQ(job.pages[1].size(), 2u);
  EXPECT_EQ(job.pages[1][0].text, "Seite 2");
  EXPECT_FALSE(job.pages[1][0].font.bold);
  EXPECT_EQ(job.pages[1][1].kind, CanvasOp::Kind::Line);

  c.Cls();  // wipes every page
  EXPECT_EQ(c.pages().size(), 1u);
  EXPECT_TRUE(c.pages()[0].empty());
}

TEST(Druckseiten, ZeilenwechselImText) {
  // A CR LF inside a printed text starts a further line at the left edge, one 5 mm line
  // lower; a CR LF alone gives two empty lines and moves down by two.
  const FixedTextMetrics masse;
  PageCanvas c(masse, kA4Printable);
  c.font.size = 10;
  EXPECT_DOUBLE_EQ(c.TextHeight("\r\n"), 10.0);
  EXPECT_DOUBLE_EQ(c.TextWidth("ab\r\nabcd\r\nc"), 8.0);  // the widest line
  c.currentX = 20;
  c.currentY = 15;
  c.Print("\r\n");
  EXPECT_DOUBLE_EQ(c.currentY, 25.0);
  c.currentX = 20;
  c.Print("a\r\nb\tc");
  EXPECT_DOUBLE_EQ(c.currentY, 35.0);
  std::vector<std::tuple<double, double, std::string>> ops;
  for (const CanvasOp& op : c.pages()[0]) ops.emplace_back(op.x1, op.y1, op.text);
  EXPECT_EQ(ops, (std::vector<std::tuple<double, double, std::string>>{
                     {20, 15, ""}, {0, 20, ""}, {20, 25, "a"}, {0, 30, "b"}, {10, 30, "c"}}));
}

TEST(Druckseiten, TabulatorenBisZurNaechstenMarke) {
  // 10-point characters are 2 mm wide; stops every 10 mm from where the text starts.
  struct Fall {
    const char* name;
    std::string text;
    double breite;
    std::vector<std::pair<double, std::string>> teile;  // x from the start, text
  };
  const Fall faelle[] = {
      {"no TAB", "abc", 6, {{0, "abc"}}},
      // "An" ends at 4: the stops at 10, 20, ... 70 for seven TABs; "FAX" ends at 76, the
      // next stop is 80.
      {"stops in a row", "An\t\t\t\t\t\t\tFAX\t(x)", 86, {{0, "An"}, {70, "FAX"}, {80, "(x)"}}},
      // A part ending exactly on a stop goes on to the next one: "abcde" ends at 10.
      {"a part ending on a stop", "abcde\tf", 22, {{0, "abcde"}, {20, "f"}}},
      {"leading TABs", "\t\tx", 22, {{20, "x"}}},
  };
  const FixedTextMetrics masse;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PageCanvas c(masse, kA4Printable);
    c.font.size = 10;
    EXPECT_DOUBLE_EQ(c.TextWidth(f.text), f.breite);
    c.currentX = 35;
    c.Print(f.text);
    std::vector<std::pair<double, std::string>> teile;
    for (const CanvasOp& op : c.pages()[0]) teile.emplace_back(op.x1 - 35, op.text);
    EXPECT_EQ(teile, f.teile);
  }
}

}  // namespace
}  // namespace tarvex::platform
