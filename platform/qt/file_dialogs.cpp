#include "platform/qt/file_dialogs.hpp"

#include <QFileDialog>
#include <QStringList>

#include "platform/forms/event.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/watched_dialog.hpp"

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

// Runs the dialog and deletes it: the files chosen, none when it was cancelled or went with
// its window meanwhile.
QStringList Chosen(QFileDialog* made) {
  const NestedEventLoop nested;  // a timer's action while the dialog is open stands alone
  const EndedDialog<QFileDialog> ended = RunWatched(made);
  return ended.Accepted() ? ended.dialog->selectedFiles() : QStringList();
}

enum class Art { Open, Save, Append };

std::optional<std::string> Run(Art art, const std::string& title, const std::string& filter, const std::string& folder,
                               const std::string& extension) {
  // `folder` may name a file in it, which the dialog then preselects.
  auto* dialog = new QFileDialog(BlockedWindow(), ToQString(title), ToQString(folder), ConvertFilter(filter));
  const bool save = art != Art::Open;
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Appending overwrites nothing, so an existing file is taken without asking.
  if (art == Art::Append) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  if (!extension.empty()) dialog->setDefaultSuffix(ToQString(extension));
  // The first pair of the filter is preselected.
  if (!dialog->nameFilters().isEmpty()) dialog->selectNameFilter(dialog->nameFilters().first());
  const QStringList chosen = Chosen(dialog);
  if (chosen.isEmpty()) return std::nullopt;
  return ToStd(chosen.first());
}

}  // namespace

std::optional<std::string> QtFileDialogs::OpenFile(const std::string& title, const std::string& filter,
                                                   const std::string& folder) {
  return Run(Art::Open, title, filter, folder, {});
}

std::optional<std::string> QtFileDialogs::SaveFile(const std::string& title, const std::string& filter,
                                                   const std::string& folder, const std::string& extension) {
  return Run(Art::Save, title, filter, folder, extension);
}

std::optional<std::string> QtFileDialogs::AppendFile(const std::string& title, const std::string& filter,
                                                     const std::string& folder, const std::string& extension) {
  return Run(Art::Append, title, filter, folder, extension);
}

std::optional<std::string> QtFileDialogs::ChooseFolder(const std::string& title, const std::string& folder) {
  auto* dialog = new QFileDialog(BlockedWindow(), ToQString(title), ToQString(folder));
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  const QStringList chosen = Chosen(dialog);
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return ToStd(chosen.first());
}

}  // namespace tarvex::platform::qt
