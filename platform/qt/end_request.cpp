/*
 * Turns a termination signal into an ordinary event: the handler writes one byte into a socket
 * pair, and the notifier at the other end records the request and leaves the event loop with code
 * 0.
 */
#include "platform/qt/end_request.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>

namespace tarvex::platform::qt {

namespace {

// The pair the handler writes into and the event loop reads from: all a signal handler may do.
int endPipe[2] = {-1, -1};

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(endPipe[0], &byte, 1);
}

}  // namespace

EndRequest::EndRequest() {
  // Without the pair the notifier stays null, the signals keep their previous actions and the
  // destructor has nothing to undo.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endPipe) != 0) return;
  ::fcntl(endPipe[0], F_SETFL, O_NONBLOCK);
  notifier_ = std::make_unique<QSocketNotifier>(endPipe[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(endPipe[1], &byte, 1);
    asked_ = true;
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // Installed last, so the handler finds the pair open and its writing end non-blocking.
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

EndRequest::~EndRequest() {
  if (!notifier_) return;
  // The handlers go before the pair closes, so a later signal does not write into a closed
  // descriptor.
  for (const int signal : kSignals) ::signal(signal, SIG_DFL);
  notifier_.reset();
  ::close(endPipe[0]);
  ::close(endPipe[1]);
  endPipe[0] = endPipe[1] = -1;
}

}  // namespace tarvex::platform::qt
