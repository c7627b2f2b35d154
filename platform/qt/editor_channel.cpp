#include "platform/qt/editor_channel.hpp"

#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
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

}  // namespace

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
    if (!lock_.HeldElsewhere()) return true;
    const QDeadlineTimer deadline(3000);
    while (!AskEditorToFront(file_, userTime) && !deadline.hasExpired()) QThread::msleep(50);
    return false;
  }
  const QString channel = ChannelPath(file_, ".socket");
  QLocalServer::removeServer(channel);  // left by an editor that crashed: the lock was free
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(channel);
  return true;
}

void EditorClaim::OnFrontRequested(std::function<void(unsigned long)> show) { show_ = std::move(show); }

std::unique_ptr<QLocalSocket> ConnectToEditor(const std::string& file) {
  auto request = std::make_unique<QLocalSocket>();
  request->connectToServer(ChannelPath(file, ".socket"));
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
