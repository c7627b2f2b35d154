#include "platform/qt/binding_helpers.hpp"

#include <QFontMetrics>
#include <QMimeData>
#include <QStringList>
#include <QStyleOptionButton>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

void SetColours(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
  QPalette palette = w->palette();
  bool differs = false;
  for (const auto& [role, colour] : roles) {
    if (palette.color(role) != colour) {
      palette.setColor(role, colour);
      differs = true;
    }
  }
  if (differs) w->setPalette(palette);
}

bool HoldsData(const QMimeData* data) { return data != nullptr && !data->formats().isEmpty(); }

QString ForEditor(const std::string& text) { return ToQString(text).remove(u'\r'); }
std::string FromEditor(const QString& text) {
  QString withCrLf = text;
  withCrLf.replace(u'\n', QStringLiteral("\r\n"));
  return ToStd(withCrLf);
}

QString WrappedCaption(const QString& caption, QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = caption;
  const int room = button.style()->subElementRect(contents, &option, &button).width();
  const QFontMetrics metrics(button.font());
  QStringList lines;
  for (const QString& paragraph : caption.split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString longer = line.isEmpty() ? word : line + u' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines.join(u'\n');
}

}  // namespace tarvex::platform::qt
