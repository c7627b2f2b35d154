#include "platform/qt/user_time.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <atomic>
#include <cstdint>

namespace tarvex::platform::qt {

namespace {

std::atomic<unsigned long> letzteEingabe{0};

// Hears the input before any window: a shortcut is matched on the ShortcutOverride of the
// key press, which carries the press's time.
class Eingabezeit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        const auto zeit = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        // X server times wrap after 49 days: the later one is the one less than half the
        // range ahead.
        const auto bisher = static_cast<std::uint32_t>(letzteEingabe.load());
        if (bisher == 0 || static_cast<std::int32_t>(zeit - bisher) > 0) letzteEingabe.store(zeit);
        break;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void RememberUserInput() {
  static QPointer<Eingabezeit> filter;
  if (filter || !QCoreApplication::instance()) return;
  filter = new Eingabezeit(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

unsigned long LastUserInputTime() { return letzteEingabe.load(); }

std::string StartupIdWithTime(unsigned long time) {
  static std::atomic<unsigned int> laufend{0};
  return "tarvex-" + std::to_string(::getpid()) + "-" + std::to_string(++laufend) + "_TIME" + std::to_string(time);
}

unsigned long TimeOfStartupId(const std::string& id) {
  const std::string::size_type marke = id.rfind("_TIME");
  if (marke == std::string::npos) return 0;
  const std::string ziffern = id.substr(marke + 5);
  if (ziffern.empty() || ziffern.size() > 10 || ziffern.find_first_not_of("0123456789") != std::string::npos) return 0;
  const unsigned long long zeit = std::stoull(ziffern);
  return zeit > 0xFFFFFFFFull ? 0 : static_cast<unsigned long>(zeit);
}

}  // namespace tarvex::platform::qt
