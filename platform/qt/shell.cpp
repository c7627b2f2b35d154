#include "platform/qt/shell.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/qt/conversions.hpp"
#include "platform/qt/editor_channel.hpp"
#include "platform/qt/top_layer.hpp"

namespace tarvex::platform::qt {

QtShell::QtShell() = default;

// Editors still running go on without being watched; the program is ending.
QtShell::~QtShell() = default;

bool QtShell::OpenDocument(const std::string& pathOrUrl) {
  const QString target = ToQString(pathOrUrl);
  const QUrl url = QUrl(target, QUrl::StrictMode);
  // A web address or mail link keeps its scheme; anything else is a file on disk.
  const bool isUrl = url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(target);
  return QDesktopServices::openUrl(isUrl ? url : QUrl::fromLocalFile(target));
}

bool QtShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const std::string& a : arguments) args << ToQString(a);
  return QProcess::startDetached(ToQString(program), args);
}

bool QtShell::ProgramInstalled(const std::string& program) const {
  const QString name = ToQString(program);
  if (name.contains(u'/')) {
    const QFileInfo info(name);
    return info.isFile() && info.isExecutable();
  }
  return !QStandardPaths::findExecutable(name).isEmpty();
}

bool QtShell::StartEditor(const std::string& program, const std::string& file) {
  std::erase_if(editors_, [](const Editor& e) { return !e.program->Running(); });
  auto started = KeptProgram::Start(ToQString(program), {}, [] { OutsideWindowClosed(); });
  if (!started) return false;
  OutsideWindowOpened();
  editors_.push_back({file, std::move(started)});
  return true;
}

bool QtShell::EditorRunning(const std::string& file) const {
  return std::any_of(editors_.begin(), editors_.end(),
                     [&file](const Editor& e) { return e.file == file && e.program->Running(); });
}

bool QtShell::BringEditorToFront(const std::string& file) { return AskEditorToFront(file); }

}  // namespace tarvex::platform::qt
