#include "platform/qt/x11_activation.hpp"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tarvex::platform::qt {

namespace {

xcb_connection_t* Verbindung() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* antwort =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (!antwort) return XCB_ATOM_NONE;
  const xcb_atom_t atom = antwort->atom;
  std::free(antwort);
  return atom;
}

// Where the window keeps its user time: Qt's xcb platform writes it on a window of its own,
// named by _NET_WM_USER_TIME_WINDOW; else on the window itself.
xcb_window_t Zeitfenster(xcb_connection_t* c, xcb_window_t fenster) {
  xcb_get_property_reply_t* antwort = xcb_get_property_reply(
      c, xcb_get_property(c, 0, fenster, Atom(c, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t zeitfenster = fenster;
  if (antwort) {
    if (antwort->format == 32 && xcb_get_property_value_length(antwort) >= 4) {
      zeitfenster = *static_cast<const xcb_window_t*>(xcb_get_property_value(antwort));
    }
    std::free(antwort);
  }
  return zeitfenster;
}

xcb_window_t Wurzel(xcb_connection_t* c, xcb_window_t fenster) {
  xcb_query_tree_reply_t* baum = xcb_query_tree_reply(c, xcb_query_tree(c, fenster), nullptr);
  if (!baum) return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t wurzel = baum->root;
  std::free(baum);
  return wurzel;
}

}  // namespace

bool ActivateWithUserTime(QWidget& window, unsigned long userTime) {
  xcb_connection_t* c = Verbindung();
  if (!c || userTime == 0 || !window.isWindow()) return false;
  const auto fenster = static_cast<xcb_window_t>(window.winId());
  const auto zeit = static_cast<std::uint32_t>(userTime);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, Zeitfenster(c, fenster), Atom(c, "_NET_WM_USER_TIME"),
                      XCB_ATOM_CARDINAL, 32, 1, &zeit);
  xcb_client_message_event_t anfrage{};
  anfrage.response_type = XCB_CLIENT_MESSAGE;
  anfrage.format = 32;
  anfrage.window = fenster;
  anfrage.type = Atom(c, "_NET_ACTIVE_WINDOW");
  anfrage.data.data32[0] = 1;  // from an application, on the user's behalf
  anfrage.data.data32[1] = zeit;
  anfrage.data.data32[2] = XCB_NONE;
  xcb_send_event(c, 0, Wurzel(c, fenster), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&anfrage));
  xcb_flush(c);
  return true;
}

namespace {

// Notes the time of the property change on `fenster` as the X platform reads it, which then
// takes the same time for itself.
class Zeitnehmer : public QAbstractNativeEventFilter {
 public:
  Zeitnehmer(xcb_window_t fenster, xcb_atom_t atom) : fenster_(fenster), atom_(atom) {}
  bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
    if (art != "xcb_generic_event_t") return false;
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
    if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* aenderung = reinterpret_cast<const xcb_property_notify_event_t*>(ereignis);
    if (aenderung->window == fenster_ && aenderung->atom == atom_) zeit_ = aenderung->time;
    return false;
  }
  unsigned long zeit() const { return zeit_; }

 private:
  xcb_window_t fenster_;
  xcb_atom_t atom_;
  unsigned long zeit_ = 0;
};

}  // namespace

unsigned long TakeServerTimeAtStart() {
  xcb_connection_t* c = Verbindung();
  if (!c) return 0;
  // An empty append to a property of a window of the program's own, never shown: the server
  // answers with a property notice that carries its time.
  QWindow zeitgeber;
  zeitgeber.create();
  const auto fenster = static_cast<xcb_window_t>(zeitgeber.winId());
  const xcb_atom_t atom = Atom(c, "_TARVEX_STARTZEIT");
  Zeitnehmer zeitnehmer(fenster, atom);
  QCoreApplication::instance()->installNativeEventFilter(&zeitnehmer);
  xcb_change_property(c, XCB_PROP_MODE_APPEND, fenster, atom, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(c);
  // Only the X platform's own events run meanwhile: no window of the program is shown yet.
  const QDeadlineTimer frist(2000);
  while (zeitnehmer.zeit() == 0 && !frist.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  QCoreApplication::instance()->removeNativeEventFilter(&zeitnehmer);
  return zeitnehmer.zeit();
}

void FlushWindowSystem() {
  if (xcb_connection_t* c = Verbindung()) xcb_flush(c);
}

}  // namespace tarvex::platform::qt
