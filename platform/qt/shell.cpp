#include "platform/qt/shell.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/qt/conversions.hpp"
#include "platform/qt/editor_channel.hpp"
#include "platform/qt/top_layer.hpp"
#include "platform/qt/user_time.hpp"
#include "platform/qt/x11_activation.hpp"

namespace tarvex::platform::qt {

QtShell::QtShell() : handOvers_(std::make_unique<QObject>()) { RememberUserInput(); }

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
  const unsigned long zeit = LastUserInputTime();
  QStringList umgebung;
  if (zeit != 0) umgebung << QStringLiteral("DESKTOP_STARTUP_ID=") + ToQString(StartupIdWithTime(zeit));
  auto started = KeptProgram::Start(
      ToQString(program), {}, [this, file, zeit] { StartedEditorEnded(file, zeit); }, umgebung);
  if (!started) return false;
  OutsideWindowOpened();
  editors_.push_back({file, std::move(started)});
  return true;
}

// An editor started here ended. When it only handed over to an editor of the same file that
// did not answer yet at the request (it was still starting), that one is asked to the front
// with the same user's time and watched in its place, so the main window does not return to
// the top layer above it. While that one holds the file but its channel does not answer yet,
// it is asked again shortly, and the started one still counts.
void QtShell::StartedEditorEnded(const std::string& file, unsigned long userTime) {
  if (Watching(file) || Watch(file, userTime) || !EditorHoldsFile(file)) {
    OutsideWindowClosed();
    return;
  }
  QTimer::singleShot(200, handOvers_.get(), [this, file, userTime] { StartedEditorEnded(file, userTime); });
}

bool QtShell::BringEditorToFront(const std::string& file) {
  const unsigned long zeit = LastUserInputTime();
  if (Watching(file)) return AskEditorToFront(file, zeit);
  return Watch(file, zeit);
}

bool QtShell::Watching(const std::string& file) const {
  return std::any_of(watched_.begin(), watched_.end(),
                     [&file](const Watched& w) { return w.file == file && w.watch->Running(); });
}

// Asks the editor of `file` to the front and counts it as a window of the program until it
// ends. The main window leaves the top layer before the editor hears the request, so that
// the window manager does not lift it above the editor afterwards.
bool QtShell::Watch(const std::string& file, unsigned long userTime) {
  std::erase_if(watched_, [](const Watched& w) { return !w.watch->Running(); });
  auto watch = EditorWatch::Start(file, [] { OutsideWindowClosed(); });
  if (!watch) return false;
  OutsideWindowOpened();
  FlushWindowSystem();
  watch->RequestFront(userTime);
  watched_.push_back({file, std::move(watch)});
  return true;
}

}  // namespace tarvex::platform::qt
