/*
 * Checks the conversions between the platform layer's values and Qt's: twips, colours, fonts,
 * captions, shortcuts, key codes, file filters and weekdays. The larger tests walk a table of
 * cases and name the failing input, so a new case is one more row. No test leaves state for
 * another, but the system colours are compared with the application's palette and the font tests
 * ask Qt's font database, so a QApplication must exist before they run.
 */
#include "platform/qt/conversions.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>

#include "platform/qt/desktop_info.hpp"
#include "platform/qt/file_dialogs.hpp"

namespace tarvex::platform::qt {
namespace {

TEST(ConversionsTest, FifteenTwipsMakeAPixel) {
  struct Case {
    double twips;
    int pixels;
  };
  // Rounding goes to the nearest pixel and does not truncate: 22 / 15 = 1.47 gives 1, while 23 /
  // 15 = 1.53 gives 2. Negative positions keep their sign.
  const Case cases[] = {{0, 0}, {15, 1}, {7290, 486}, {9570, 638}, {6630, 442}, {22, 1}, {23, 2}, {-30, -2}};
  for (const Case& c : cases) EXPECT_EQ(Pixels(c.twips), c.pixels) << c.twips;
}

// Width and height are the differences of the rounded edges, so controls that share an edge in
// twips share it in pixels too.
TEST(ConversionsTest, ControlRectanglesRoundTheirEdges) {
  Control panel("Steuern");
  panel.Move(7290, 1170, 1845, 300);
  // Left 7290/15 = 486, top 1170/15 = 78, right 9135/15 = 609, bottom 1470/15 = 98.
  EXPECT_EQ(PixelRect(panel), QRect(486, 78, 123, 20));
  Control odd("Krumm");
  odd.Move(10, 10, 20, 20);  // 0.67 px .. 2 px: edges at 1 and 2
  EXPECT_EQ(PixelRect(odd), QRect(1, 1, 1, 1));
}

// Red sits in the lowest byte, the reverse of the order QColor takes its arguments in: 0x000040C0
// splits into blue 00, green 40 and red C0.
TEST(ConversionsTest, ColoursAreBlueGreenRed) {
  struct Case {
    Colour colour;
    QColor expected;
  };
  const Case cases[] = {
      {0x000000FF, QColor(255, 0, 0)},         // red, the warning colour
      {0x00FF0000, QColor(0, 0, 255)},         // blue, the weekday
      {0x00000080, QColor(128, 0, 0)},         // dark red, the date
      {0x00FFFFC0, QColor(0xC0, 0xFF, 0xFF)},  // the low-wage zone's background
      {0x000040C0, QColor(0xC0, 0x40, 0x00)},  // the autumn scheme's warning colour
  };
  for (const Case& c : cases) EXPECT_EQ(ToQColor(c.colour), c.expected) << std::hex << c.colour;
}

// With the top bit set, the low byte is an index into the system colours and not a red value. The
// expectations come from the live palette, so they hold under any desktop theme.
TEST(ConversionsTest, SystemColoursFollowTheDesktop) {
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(ToQColor(0x8000000F), palette.color(QPalette::Button));  // button face
  EXPECT_EQ(ToQColor(0x80000005), palette.color(QPalette::Base));    // window background
  EXPECT_EQ(ToQColor(0x80000012), palette.color(QPalette::ButtonText));
}

// The lookup ignores case, and a name without a mapping passes through unchanged, as "DejaVu Sans"
// does.
TEST(ConversionsTest, WindowsFontsMapToTheirFreeFaces) {
  struct Case {
    const char* name;
    const char* family;
  };
  const Case cases[] = {{"MS Sans Serif", "Liberation Sans"},
                        {"Arial", "Liberation Sans"},
                        {"arial", "Liberation Sans"},
                        {"Courier New", "Liberation Mono"},
                        {"Times New Roman", "Liberation Serif"},
                        {"DejaVu Sans", "DejaVu Sans"}};
  for (const Case& c : cases) EXPECT_EQ(MappedFamily(c.name), QString::fromLatin1(c.family)) << c.name;

  const QFont kommentar = ToQFont(Font{"Courier New", 9.75, false, false, false});
  EXPECT_EQ(kommentar.family(), QStringLiteral("Liberation Mono"));
  // The size is read as a fraction because QFont's integer pointSize() would lose the .75.
  EXPECT_DOUBLE_EQ(kommentar.pointSizeF(), 9.75);
  const QFont version = ToQFont(Font{"Arial", 9, true, true, true});
  EXPECT_TRUE(version.bold());
  EXPECT_TRUE(version.italic());
  EXPECT_TRUE(version.underline());
  EXPECT_DOUBLE_EQ(version.pointSizeF(), 9.0);
}

TEST(ConversionsTest, TheFreeFaceIsInstalledWithArialsWidths) {
  // The windows are laid out for Arial's widths: the face drawn must be Liberation Sans itself
  // (a missing font package would fall back to a wider face), with Arial's advance widths in
  // thousandths of the em: "keine" = k 500 + e 556 + i 222 + n 556 + e 556 = 2390, "Monat" =
  // M 833 + o 556 + n 556 + a 556 + t 278 = 2779.
  QFont font = ToQFont(Font{"MS Sans Serif", 8.25, false, false, false});
  // QFontInfo reports the face Qt really found; font.family() would only repeat the requested name
  // and hide a fallback.
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  // At 1000 pixels to the em, one pixel of advance is a thousandth of the em. Hinting is off
  // because it may round the advances to the pixel grid.
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("keine")), 2390, 1);
  EXPECT_NEAR(metrics.horizontalAdvance(QStringLiteral("Monat")), 2779, 1);
}

TEST(ConversionsTest, AccessKeysAreDroppedForPlainText) {
  EXPECT_EQ(WithoutAccessKeys("&Arbeitgeber"), QStringLiteral("Arbeitgeber"));
  EXPECT_EQ(WithoutAccessKeys("Speicher&orte festlegen"), QStringLiteral("Speicherorte festlegen"));
  // A doubled ampersand stands for one literal "&", so dropping every "&" would lose it.
  EXPECT_EQ(WithoutAccessKeys("Soll && Haben"), QStringLiteral("Soll & Haben"));
  EXPECT_EQ(WithoutAccessKeys("Kinderfreibeträge"), QStringLiteral("Kinderfreibeträge"));
}

TEST(ConversionsTest, ShortcutTexts) {
  struct Case {
    const char* text;
    QKeySequence expected;
  };
  const Case cases[] = {
      {"Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"F2", QKeySequence(Qt::Key_F2)},
      {"Shift+Del", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {"Ctrl+Shift+F1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)},
      {"Ctrl+F9", QKeySequence(Qt::CTRL | Qt::Key_F9)},
      {"", QKeySequence()},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortcutOf(c.text), c.expected) << c.text;
}

TEST(ConversionsTest, VirtualKeyCodes) {
  struct Case {
    int qtKey;
    bool keypad;
    quint32 scanCode;
    int16_t code;
  };
  // Letters and top-row digits have their ASCII codes, Q = 81 and 3 = 51, while the keypad's 3 is
  // 96 + 3 = 99. When neither the Qt key nor the scan code tells the key, the answer is 0.
  const Case cases[] = {
      {Qt::Key_Q, false, 0, 81},
      {Qt::Key_H, false, 0, 72},
      {Qt::Key_3, false, 0, 51},
      {Qt::Key_3, true, 0, 99},
      {Qt::Key_F1, false, 0, 112},
      {Qt::Key_F2, false, 0, 113},
      {Qt::Key_F12, false, 0, 123},
      {Qt::Key_Delete, false, 0, 46},
      {Qt::Key_Return, false, 0, 13},
      {Qt::Key_Escape, false, 0, 27},
      {Qt::Key_Left, false, 0, 37},
      {Qt::Key_Backspace, false, 0, 8},
      // Shift+3 on a German keyboard arrives as "§"; its key position (12) still says 3.
      {Qt::Key_section, false, 12, 51},
      {Qt::Key_section, false, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKey(c.qtKey, c.keypad, c.scanCode), c.code) << c.qtKey;
  // Shift counts 1, Ctrl 2 and Alt 4, so the sums are 1 + 2 = 3 and 1 + 2 + 4 = 7. The keypad
  // modifier adds nothing.
  EXPECT_EQ(ShiftMask(Qt::ShiftModifier | Qt::ControlModifier), 3);
  EXPECT_EQ(ShiftMask(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier), 7);
  EXPECT_EQ(ShiftMask(Qt::KeypadModifier), 0);
}

TEST(ConversionsTest, FileFiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    const char* expected;
  };
  // The input alternates label and patterns between bars, with the last bar optional. Qt wants the
  // patterns in brackets, separated by spaces, and the pairs joined by ";;". Patterns already
  // bracketed in the label must not appear twice.
  const Case cases[] = {
      {"Einkommen-Dateien (*.ein)|*.ein|", "Einkommen-Dateien (*.ein)"},
      {"Bitmap-Dateien (*.bmp)|*.bmp|", "Bitmap-Dateien (*.bmp)"},
      {"Einkommen-Dateien|*.ein|Alle Dateien|*.*|", "Einkommen-Dateien (*.ein);;Alle Dateien (*.*)"},
      {"Export (*.csv;*.txt)|*.csv;*.txt|", "Export (*.csv *.txt)"},
      {"Textdateien|*.csv;*.txt;*.asc", "Textdateien (*.csv *.txt *.asc)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;
}

// Qt counts Monday 1 to Sunday 7, the runtime Sunday 1 to Saturday 7: Saturday goes from 6 to 7,
// and Sunday wraps from 7 to 1.
TEST(ConversionsTest, WeekdaysCountFromSunday) {
  // 3 July 2023 was a Monday, 8 July a Saturday, 9 July a Sunday.
  EXPECT_EQ(RuntimeWeekday(QDate(2023, 7, 3).dayOfWeek()), 2);
  EXPECT_EQ(RuntimeWeekday(QDate(2023, 7, 8).dayOfWeek()), 7);
  EXPECT_EQ(RuntimeWeekday(QDate(2023, 7, 9).dayOfWeek()), 1);
}

}  // namespace
}  // namespace tarvex::platform::qt

namespace tarvex::platform::qt {
namespace {

TEST(ConversionsTest, CaptionsBreakLinesAtCrLfOrBoth) {
  // The pair "\r\n" must give one break; replacing each character by itself would put an empty
  // line between b and c.
  EXPECT_EQ(WithLineBreaks(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
  EXPECT_EQ(WithLineBreaks(QStringLiteral("ohne")), QStringLiteral("ohne"));
}

}  // namespace
}  // namespace tarvex::platform::qt
