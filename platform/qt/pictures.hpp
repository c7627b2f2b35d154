#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>

namespace tarvex::platform::qt {

// The folder of the program's own pictures among the Qt resources: the SVG drawings that the
// program links in (":/bilder/<name>.svg").
inline const QString kOwnPictures = QStringLiteral(":/bilder/");

// Where icon themes are looked for: the desktop's theme first, then the fallback theme
// "Adwaita" from the data folders of the system and the user, so that the standard pictures
// also show on a desktop without a theme of its own. Runs once; PictureIcon calls it.
void SetUpPictureThemes();

// A picture by name, as an icon:
// - a path or a Qt resource (containing "/" or ":") is read as it is;
// - a standard name of the freedesktop icon names ("document-new") is the icon theme's
//   picture when a theme has it;
// - otherwise the program's own drawing of that name, which also stands in for a standard
//   name that no theme provides.
// A null icon when there is none.
QIcon PictureIcon(const std::string& name);

// The same picture as a pixmap of the given size (for image controls and picture boxes).
QPixmap PicturePixmap(const std::string& name, int size);

}  // namespace tarvex::platform::qt
