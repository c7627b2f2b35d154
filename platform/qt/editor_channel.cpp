#include "platform/qt/editor_channel.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <utility>

#include "platform/qt/conversions.hpp"
#include "platform/qt/x11_activation.hpp"

namespace tarvex::platform::qt {

namespace {

// "<runtime folder>/tarvex-editor-<user id>-<first 16 hex digits of the path's SHA-1><ending>".
QString ChannelPath(const std::string& file, const char* ending) {
  const QString path = QDir::cleanPath(QFileInfo(ToQString(file)).absoluteFilePath());
  const QByteArray key = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QDir(RuntimeFolder())
      .filePath(QStringLiteral("tarvex-editor-%1-%2%3")
                    .arg(::getuid())
                    .arg(QString::fromLatin1(key), QString::fromLatin1(ending)));
}

// A local socket's address holds a path of at most 107 bytes; the margin keeps clear of how a
// library counts the end of the name.
constexpr qsizetype kLongestSocketPath = 100;

// The folder of the user's own for channels whose place in the runtime folder is too deep:
// short whatever the runtime folder is.
QString ShortChannelFolder() { return QStringLiteral("/tmp/tarvex-%1").arg(::getuid()); }

// Whether `folder` is a real folder of this user that nobody else may enter; made so when it
// is missing. Another user's folder, or one others may write to, is never used.
bool OwnPrivateFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Whether the channel's folder may hold it: the runtime folder, or the short folder when it is
// the user's own private one.
bool ChannelFolderUsable(const QString& channel) {
  const QString folder = QFileInfo(channel).path();
  return folder != ShortChannelFolder() || OwnPrivateFolder(folder);
}

// What an editor without a channel tells the user.
std::string NoChannelText(const QString& channel) {
  return "Strg+F1 im Hauptprogramm kann dieses Fenster nicht nach vorn holen: Die Verbindung\n„" +
         ToStd(QDir::toNativeSeparators(channel)) + "“\nkann nicht eingerichtet werden.";
}

}  // namespace

QString EditorChannelPath(const std::string& file) {
  const QString inRuntimeFolder = ChannelPath(file, ".socket");
  if (QFile::encodeName(inRuntimeFolder).size() <= kLongestSocketPath) return inRuntimeFolder;
  // Derived from the whole path, so that editors of different runtime folders never meet.
  const QByteArray key = QCryptographicHash::hash(inRuntimeFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return ShortChannelFolder() + QStringLiteral("/editor-%1.socket").arg(QString::fromLatin1(key));
}

EditorClaim::EditorClaim(const std::string& file)
    : file_(file), lock_(ToStd(ChannelPath(file, ".lock"))), server_(std::make_unique<QLocalServer>()) {
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    // The connection is the request; its first line the time of the user's input behind it.
    // It stays open until its other end closes it or this editor ends, so the main program
    // that asked learns when this editor ends.
    while (QLocalSocket* request = server_->nextPendingConnection()) {
      const auto answered = std::make_shared<bool>(false);
      const auto answer = [this, request, answered] {
        if (*answered) return;
        unsigned long zeit = 0;
        if (request->canReadLine()) {
          zeit = request->readLine(32).trimmed().toULong();
        } else if (request->state() == QLocalSocket::ConnectedState) {
          return;  // the line is still on its way
        }
        *answered = true;
        if (show_) show_(zeit);
      };
      QObject::connect(request, &QLocalSocket::readyRead, request, answer);
      QObject::connect(request, &QLocalSocket::disconnected, request, [request, answer] {
        answer();  // a request that ended before its line still asks for the front
        request->deleteLater();
      });
      answer();
      if (request->state() == QLocalSocket::UnconnectedState) request->deleteLater();
    }
  });
}

EditorClaim::~EditorClaim() = default;  // the server removes its channel, the lock its file

bool EditorClaim::Take(unsigned long userTime) {
  if (!lock_.Acquire()) {
    if (!lock_.HeldElsewhere()) {
      // No lock can be made, so no channel either: every editor runs, unreachable.
      problem_ = NoChannelText(EditorChannelPath(file_));
      return true;
    }
    const QDeadlineTimer deadline(3000);
    while (!AskEditorToFront(file_, userTime)) {
      if (deadline.hasExpired()) {
        // The holder took its lock and opened its channel at once: one that does not answer
        // within this time has none, and nothing can bring it forward.
        problem_ =
            "Die Starteinstellungen werden bereits in einem anderen Fenster bearbeitet, das nicht nach vorn "
            "geholt werden kann. Bitte wechseln Sie selbst zu diesem Fenster.";
        return false;
      }
      QThread::msleep(50);
    }
    return false;
  }
  const QString channel = EditorChannelPath(file_);
  const bool usable = ChannelFolderUsable(channel);
  if (usable) {
    QLocalServer::removeServer(channel);  // left by an editor that crashed: the lock was free
    server_->setSocketOptions(QLocalServer::UserAccessOption);
  }
  if (!usable || !server_->listen(channel)) problem_ = NoChannelText(channel);
  return true;
}

void EditorClaim::OnFrontRequested(std::function<void(unsigned long)> show) { show_ = std::move(show); }

std::unique_ptr<QLocalSocket> ConnectToEditor(const std::string& file) {
  const QString channel = EditorChannelPath(file);
  // A channel outside the runtime folder is trusted only in the user's own private folder.
  if (!ChannelFolderUsable(channel)) return nullptr;
  auto request = std::make_unique<QLocalSocket>();
  request->connectToServer(channel);
  if (!request->waitForConnected(1000)) return nullptr;
  return request;
}

bool SendFrontRequest(QLocalSocket& connection, unsigned long userTime) {
  connection.write(QByteArray::number(static_cast<qulonglong>(userTime)) + '\n');
  return connection.waitForBytesWritten(1000) || connection.bytesToWrite() == 0;
}

bool AskEditorToFront(const std::string& file, unsigned long userTime) {
  const std::unique_ptr<QLocalSocket> request = ConnectToEditor(file);
  if (!request || !SendFrontRequest(*request, userTime)) return false;
  request->disconnectFromServer();
  return true;
}

bool EditorHoldsFile(const std::string& file) {
  QLockFile lock(ChannelPath(file, ".lock"));
  qint64 pid = 0;
  QString host, program;
  if (!lock.getLockInfo(&pid, &host, &program) || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void BringWindowToFront(QWidget& window, unsigned long userTime) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  // With the user's time the activation raises the window; a raise of its own before would
  // be asked without that time.
  if (!ActivateWithUserTime(window, userTime)) {
    window.raise();
    window.activateWindow();
    return;
  }
  // Asked again with the same time until the window is active: at the start the window
  // manager may not manage the window yet. One that refuses (the user has given input
  // elsewhere since) refuses again; once the window was active, asking ends.
  static QPointer<QTimer> wiederholung;
  delete wiederholung;
  wiederholung = new QTimer(&window);
  QTimer* timer = wiederholung;
  timer->setInterval(200);
  const QDeadlineTimer frist(3000);
  const auto aktiv = [&window] {
    const QWindow* fokus = QGuiApplication::focusWindow();
    return window.isActiveWindow() || (fokus && fokus == window.windowHandle());
  };
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, timer, [timer, aktiv] {
    if (aktiv()) timer->deleteLater();
  });
  QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, userTime, frist, aktiv] {
    if (aktiv() || frist.hasExpired()) {
      timer->deleteLater();
      return;
    }
    ActivateWithUserTime(window, userTime);
  });
  timer->start();
}

}  // namespace tarvex::platform::qt
