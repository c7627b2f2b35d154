/*
 * Answers the program's questions about time, screen and number format from Qt, converting the
 * results to the runtime's units and weekday numbering.
 */
#include "platform/qt/desktop_info.hpp"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cstdlib>
#include <string>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

// Sunday, 7, gives 0 + 1 = 1; Monday, 1, gives 2; Saturday, 6, gives 7.
int RuntimeWeekday(int isoWeekday) { return isoWeekday % 7 + 1; }

DateTime QtClock::Now() const {
  // Date and time come from one reading, so they cannot fall on different sides of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  DateTime t;
  t.year = now.date().year();
  t.month = now.date().month();
  t.day = now.date().day();
  t.hour = now.time().hour();
  t.minute = now.time().minute();
  t.second = now.time().second();
  t.weekday = RuntimeWeekday(now.date().dayOfWeek());
  return t;
}

ScreenInfo QtScreen::Screen() const {
  ScreenInfo info;
  // Without a screen, info keeps its initial values. A width of 1920 pixels gives 28800 twips.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    info.widthTwips = screen->geometry().width() * kTwipsPerPixel;
    info.heightTwips = screen->geometry().height() * kTwipsPerPixel;
    info.logicalDpi = screen->logicalDotsPerInch();
  }
  return info;
}

bool NoNumberLocale(const char* lcAll, const char* lcNumeric, const char* lang) {
  // The first of the three that is set decides, as in the C library.
  const char* name = nullptr;
  for (const char* candidate : {lcAll, lcNumeric, lang}) {
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (candidate && *candidate) {
      name = candidate;
      break;
    }
  }
  if (!name) return true;
  const std::string locale(name);
  // The rfind from position 0 is a prefix test: "C.UTF-8" matches, "de_DE.UTF-8" does not.
  return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

namespace {

bool GermanNumbers() { return NoNumberLocale(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")); }

}  // namespace

// Without a locale of the user's (a bare system, a service) the program writes German numbers.
std::string QtLocale::DecimalSeparator() const {
  return GermanNumbers() ? "," : ToStd(QLocale::system().decimalPoint());
}

std::string QtLocale::ThousandsSeparator() const {
  return GermanNumbers() ? "." : ToStd(QLocale::system().groupSeparator());
}

}  // namespace tarvex::platform::qt
