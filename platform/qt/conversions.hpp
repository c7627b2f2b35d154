#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/forms/control.hpp"
#include "platform/forms/label.hpp"

class QKeyEvent;

namespace tarvex::platform::qt {

// The window models measure in twips: 1440 to the inch, so 15 to a pixel at 96 dpi. Qt's
// device-independent pixels already carry the screen's scale, so nothing else is applied.
inline constexpr int kTwipsPerPixel = 15;

int Pixels(double twips);
double Twips(int pixels);
// A control's place and size in pixels of its container.
QRect PixelRect(const Control& control);

QString ToQString(const std::string& utf8);
std::string ToStd(const QString& text);

// 0x00BBGGRR; a system colour (0x80000000 | n) takes the matching colour of the desktop.
QColor ToQColor(Colour colour);

// The Windows fonts the windows name are drawn with their metric-compatible free faces
// (fonts-liberation2): Arial and the runtime's default "MS Sans Serif" as Liberation Sans,
// which has Arial's advance widths, so a caption takes the room its twips rectangle was
// laid out for. Sizes stay in points: at the designed 8.25 points every caption of the
// windows fits its control.
// A caption's alignment: left and right centred vertically, as the desktop's labels and
// panels draw them.
Qt::Alignment ToQtAlignment(Alignment a);

QString MappedFamily(const std::string& family);
QFont ToQFont(const Font& font);

// A caption without its access-key marks: "&Datei" -> "Datei", "A && B" -> "A & B", for
// widgets that show text as it is.
QString WithoutAccessKeys(const std::string& caption);
// Captions break lines at CR, LF or CR LF, as the runtime's labels do.
QString WithLineBreaks(QString text);

// "Ctrl+P", "F2", "Shift+Del", "Ctrl+Shift+F1" as a key sequence.
QKeySequence ShortcutOf(const std::string& shortcut);

// The desktop's virtual key code of a key event (0 for keys it has none for) and the
// modifier mask (1 Shift, 2 Ctrl, 4 Alt).
int16_t VirtualKey(int qtKey, bool keypad, quint32 nativeScanCode = 0);
int16_t VirtualKey(const QKeyEvent& event);
int16_t ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace tarvex::platform::qt
