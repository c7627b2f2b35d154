#pragma once

#include <string>

#include "platform/services/desktop_services.hpp"

namespace tarvex::platform::qt {

// The runtime's weekday (1 Sunday .. 7 Saturday) of an ISO weekday (1 Monday .. 7 Sunday).
int RuntimeWeekday(int isoWeekday);

class QtClock : public ClockService {
 public:
  DateTime Now() const override;
};

// The primary screen in twips (15 to a device-independent pixel) and its logical dpi.
class QtScreen : public ScreenService {
 public:
  ScreenInfo Screen() const override;
};

// Whether the environment names no locale for numbers: LC_ALL, LC_NUMERIC and LANG all
// unset or empty, or the first set one "C", "POSIX" or "C.<encoding>".
bool NoNumberLocale(const char* lcAll, const char* lcNumeric, const char* lang);

// The desktop's number format (QLocale::system()); German separators where the environment
// names no locale.
class QtLocale : public LocaleService {
 public:
  std::string DecimalSeparator() const override;
  std::string ThousandsSeparator() const override;
};

}  // namespace tarvex::platform::qt
