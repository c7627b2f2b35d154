#pragma once

// What the bindings of several kinds share: alignment, palette, editor text and the wrapping
// of button captions.

#include <QAbstractButton>
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <utility>

class QMimeData;

#include "platform/forms/label.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

// Sets palette colours only where they differ, so an unchanged sync causes no repaint.
void SetColours(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles);

// The multi-line boxes keep CR LF line ends, as the runtime's do; Qt's editor uses LF.
QString ForEditor(const std::string& text);
std::string FromEditor(const QString& text);

// Whether pasted or dropped data holds at least one format; an empty clipboard, or one whose
// owner has ended, gives data that holds none.
bool HoldsData(const QMimeData* data);

// The caption of a check box or option button broken into lines that fit beside its
// indicator, as the runtime's buttons wrap theirs at blanks; a word wider than the room stays
// whole on its line.
QString WrappedCaption(const QString& caption, QAbstractButton& button, QStyle::SubElement contents);

}  // namespace tarvex::platform::qt
