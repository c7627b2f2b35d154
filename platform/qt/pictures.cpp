#include "platform/qt/pictures.hpp"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

void SetUpPictureThemes() {
  static bool eingerichtet = false;
  if (eingerichtet) return;
  eingerichtet = true;
  // The user's and the system's data folders (XDG_DATA_HOME, XDG_DATA_DIRS) hold the
  // themes; without a platform theme Qt knows only its own resources.
  QStringList pfade = QIcon::themeSearchPaths();
  for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    const QString icons = ordner + QStringLiteral("/icons");
    if (!pfade.contains(icons)) pfade.append(icons);
  }
  QIcon::setThemeSearchPaths(pfade);
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  // A desktop that names no theme gets the base theme, which leads on to the fallback.
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("hicolor"));
}

QIcon PictureIcon(const std::string& name) {
  if (name.empty()) return {};
  const QString qname = ToQString(name);
  if (qname.contains(u'/') || qname.contains(u':')) return QIcon(qname);
  SetUpPictureThemes();
  if (QIcon::hasThemeIcon(qname)) return QIcon::fromTheme(qname);
  const QString eigenes = kOwnPictures + qname + QStringLiteral(".svg");
  if (QFile::exists(eigenes)) return QIcon(eigenes);
  return {};
}

QPixmap PicturePixmap(const std::string& name, int size) {
  if (name.empty()) return {};
  // A bitmap file keeps its own size.
  const QPixmap datei(ToQString(name));
  if (!datei.isNull()) return datei;
  const QIcon icon = PictureIcon(name);
  return icon.isNull() ? QPixmap() : icon.pixmap(size, size);
}

}  // namespace tarvex::platform::qt
