#include "platform/qt/editor_channel.hpp"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <utility>

#include "platform/qt/conversions.hpp"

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
    // The connection itself is the request. It stays open until its other end closes it or
    // this editor ends, so the main program that asked learns when this editor ends.
    while (QLocalSocket* request = server_->nextPendingConnection()) {
      QObject::connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
      if (request->state() == QLocalSocket::UnconnectedState) request->deleteLater();
    }
    if (show_) show_();
  });
}

EditorClaim::~EditorClaim() = default;  // the server removes its channel, the lock its file

bool EditorClaim::Take() {
  if (!lock_.Acquire()) {
    if (!lock_.HeldElsewhere()) return true;
    const QDeadlineTimer deadline(3000);
    while (!AskEditorToFront(file_) && !deadline.hasExpired()) QThread::msleep(50);
    return false;
  }
  const QString channel = ChannelPath(file_, ".socket");
  QLocalServer::removeServer(channel);  // left by an editor that crashed: the lock was free
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(channel);
  return true;
}

void EditorClaim::OnFrontRequested(std::function<void()> show) { show_ = std::move(show); }

std::unique_ptr<QLocalSocket> ConnectToEditor(const std::string& file) {
  auto request = std::make_unique<QLocalSocket>();
  request->connectToServer(ChannelPath(file, ".socket"));
  if (!request->waitForConnected(1000)) return nullptr;
  return request;
}

bool AskEditorToFront(const std::string& file) {
  const std::unique_ptr<QLocalSocket> request = ConnectToEditor(file);
  if (!request) return false;
  request->disconnectFromServer();
  return true;
}

void BringWindowToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace tarvex::platform::qt
