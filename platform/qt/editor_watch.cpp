#include "platform/qt/editor_watch.hpp"

#include <QLocalSocket>
#include <QTimer>
#include <utility>

#include "platform/qt/editor_channel.hpp"

namespace tarvex::platform::qt {

std::unique_ptr<EditorWatch> EditorWatch::Start(const std::string& file, std::function<void()> ended) {
  std::unique_ptr<QLocalSocket> connection = ConnectToEditor(file);
  if (!connection) return nullptr;
  return std::unique_ptr<EditorWatch>(new EditorWatch(std::move(connection), std::move(ended)));
}

EditorWatch::EditorWatch(std::unique_ptr<QLocalSocket> connection, std::function<void()> ended)
    : connection_(std::move(connection)), ended_(std::move(ended)) {
  QLocalSocket* socket = connection_.get();
  QObject::connect(socket, &QLocalSocket::disconnected, socket, [this] { Ended(); });
  // Ended between the answer and now: reported from the event loop all the same.
  if (connection_->state() != QLocalSocket::ConnectedState) {
    QTimer::singleShot(0, socket, [this] { Ended(); });
  }
}

void EditorWatch::RequestFront(unsigned long userTime) {
  if (running_) SendFrontRequest(*connection_, userTime);
}

EditorWatch::~EditorWatch() {
  // Closing the connection here is no end of the editor: nothing is reported.
  ended_ = nullptr;
  connection_->disconnect();
  connection_->abort();
}

void EditorWatch::Ended() {
  if (!running_) return;
  running_ = false;
  if (ended_) ended_();
}

}  // namespace tarvex::platform::qt
