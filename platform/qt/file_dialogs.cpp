#include "platform/qt/file_dialogs.hpp"

#include <QFileDialog>
#include <QStringList>

#include "platform/forms/event.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"

namespace tarvex::platform::qt {

QString ConvertFilter(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString raw = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (description.isEmpty() && raw.isEmpty()) continue;
    const QString patterns = QString(raw).replace(u';', u' ').simplified();
    // A description that already shows its patterns keeps them once, in Qt's form.
    for (const QString& shown : {raw, patterns}) {
      const QString suffix = QStringLiteral("(") + shown + QStringLiteral(")");
      if (!shown.isEmpty() && description.endsWith(suffix)) {
        description = description.left(description.size() - suffix.size()).trimmed();
        break;
      }
    }
    filters << (patterns.isEmpty() ? description : description + QStringLiteral(" (") + patterns + QStringLiteral(")"));
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

std::optional<std::string> Run(bool save, const std::string& title, const std::string& filter,
                               const std::string& folder, const std::string& extension) {
  // `folder` may name a file in it, which the dialog then preselects.
  QWidget* blocked = BlockedWindow();
  QFileDialog dialog(blocked, ToQString(title), ToQString(folder), ConvertFilter(filter));
  KeepInFront(dialog, blocked);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!extension.empty()) dialog.setDefaultSuffix(ToQString(extension));
  // The first pair of the filter is preselected.
  if (!dialog.nameFilters().isEmpty()) dialog.selectNameFilter(dialog.nameFilters().first());
  int result = QDialog::Rejected;
  {
    const NestedEventLoop nested;  // a timer's action while the dialog is open stands alone
    result = dialog.exec();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToStd(dialog.selectedFiles().first());
}

}  // namespace

std::optional<std::string> QtFileDialogs::OpenFile(const std::string& title, const std::string& filter,
                                                   const std::string& folder) {
  return Run(false, title, filter, folder, {});
}

std::optional<std::string> QtFileDialogs::SaveFile(const std::string& title, const std::string& filter,
                                                   const std::string& folder, const std::string& extension) {
  return Run(true, title, filter, folder, extension);
}

std::optional<std::string> QtFileDialogs::ChooseFolder(const std::string& title, const std::string& folder) {
  QWidget* blocked = BlockedWindow();
  QFileDialog dialog(blocked, ToQString(title), ToQString(folder));
  KeepInFront(dialog, blocked);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  int result = QDialog::Rejected;
  {
    const NestedEventLoop nested;  // a timer's action while the dialog is open stands alone
    result = dialog.exec();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty() || dialog.selectedFiles().first().isEmpty()) {
    return std::nullopt;
  }
  return ToStd(dialog.selectedFiles().first());
}

}  // namespace tarvex::platform::qt
