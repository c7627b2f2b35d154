#include "platform/qt/conversions.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tarvex::platform::qt {

int Pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

double Twips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

QRect PixelRect(const Control& control) {
  const int x = Pixels(control.left);
  const int y = Pixels(control.top);
  // Right and bottom edges are rounded on their own, so neighbours meet without gaps.
  const int right = Pixels(control.left + control.width);
  const int bottom = Pixels(control.top + control.height);
  return QRect(x, y, std::max(0, right - x), std::max(0, bottom - y));
}

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

namespace {

// System colour indexes of the desktop runtime and the palette roles that stand for them.
QColor SystemColour(uint32_t index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case 0:
      return palette.color(QPalette::Mid);  // scroll bars
    case 1:
      return palette.color(QPalette::Window);  // desktop
    case 2:
    case 3:
      return palette.color(QPalette::Highlight);  // caption bars
    case 5:
      return palette.color(QPalette::Base);  // window background
    case 6:
      return palette.color(QPalette::Dark);  // window frame
    case 7:
    case 8:
      return palette.color(QPalette::Text);  // menu and window text
    case 9:
      return palette.color(QPalette::HighlightedText);  // caption text
    case 13:
      return palette.color(QPalette::Highlight);
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 15:
      return palette.color(QPalette::Button);  // button face
    case 16:
      return palette.color(QPalette::Dark);  // button shadow
    case 17:
      return palette.color(QPalette::PlaceholderText);  // grey text
    case 18:
      return palette.color(QPalette::ButtonText);
    case 20:
      return palette.color(QPalette::Light);  // button highlight
    case 23:
      return palette.color(QPalette::ToolTipText);
    case 24:
      return palette.color(QPalette::ToolTipBase);
    default:
      return palette.color(QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(Colour colour) {
  if (colour & 0x80000000u) return SystemColour(colour & 0xFFu);
  return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                static_cast<int>((colour >> 16) & 0xFFu));
}

Qt::Alignment ToQtAlignment(Alignment a) {
  switch (a) {
    case Alignment::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre:
      break;
  }
  return Qt::AlignCenter;
}

QString MappedFamily(const std::string& family) {
  const QString name = ToQString(family).trimmed();
  const QString lower = name.toLower();
  if (lower == "ms sans serif" || lower == "arial" || lower == "microsoft sans serif" || lower == "tahoma" ||
      lower == "helv" || lower == "system") {
    return QStringLiteral("Liberation Sans");
  }
  if (lower == "courier new" || lower == "courier") return QStringLiteral("Liberation Mono");
  if (lower == "times new roman" || lower == "ms serif") return QStringLiteral("Liberation Serif");
  return name;
}

QFont ToQFont(const Font& font) {
  QFont result(MappedFamily(font.name));
  if (font.size > 0) result.setPointSizeF(font.size);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}

QString WithLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

QString WithoutAccessKeys(const std::string& caption) {
  const QString text = ToQString(caption);
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        result += u'&';
        ++i;
      }
      continue;
    }
    result += text[i];
  }
  return result;
}

QKeySequence ShortcutOf(const std::string& shortcut) {
  if (shortcut.empty()) return {};
  return QKeySequence::fromString(ToQString(shortcut), QKeySequence::PortableText);
}

int16_t VirtualKey(int qtKey, bool keypad, quint32 nativeScanCode) {
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<int16_t>(96 + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<int16_t>(qtKey);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<int16_t>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    default:
      break;
  }
  // With Shift held, the digits of the main block arrive as their shifted symbols ("§" for
  // 3 on German keyboards); the key's position still tells the digit (evdev key codes 10 to
  // 19 are 1 .. 9, 0).
  if (nativeScanCode >= 10 && nativeScanCode <= 19) {
    return static_cast<int16_t>(nativeScanCode == 19 ? '0' : '1' + (nativeScanCode - 10));
  }
  return 0;
}

int16_t VirtualKey(const QKeyEvent& event) {
  return VirtualKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier), event.nativeScanCode());
}

int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
  int16_t mask = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) mask |= 1;
  if (modifiers.testFlag(Qt::ControlModifier)) mask |= 2;
  if (modifiers.testFlag(Qt::AltModifier)) mask |= 4;
  return mask;
}

}  // namespace tarvex::platform::qt
