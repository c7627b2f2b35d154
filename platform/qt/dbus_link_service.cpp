/*
 * Exchanges values with other programs over D-Bus, in both directions. On the served side, an
 * adaptor answers property reads from the LinkSource and hands method calls to its SetInput, while
 * ItemsChanged queues one signal carrying the current texts. On the following side, Follow checks
 * the address, reads the item once, subscribes and keeps a LinkFollower under the caller's key;
 * later values reach the caller's callback through ToLinkValue. Both sides use the connection held
 * in Impl, whose destructor ends the followers and registrations before it closes a connection of
 * its own.
 */
#include "platform/qt/dbus_link_service.hpp"

#include <QByteArray>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaType>
#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <map>
#include <utility>

#include "platform/forms/event.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dbus_link_objects.hpp"

namespace tarvex::platform::qt {

namespace {

constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
constexpr const char* kBusyError = "de.tarvex.Tarvex.Error.Busy";
constexpr const char* kRefusedError = "de.tarvex.Tarvex.Error.Refused";
constexpr const char* kFailedError = "de.tarvex.Tarvex.Error.Failed";

bool NameCharacter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// An object path: "/" or "/" followed by non-empty elements of letters, digits and "_".
bool ObjectPath(const QString& path) {
  // The root path both starts and ends with a slash, so the next test would refuse it.
  if (path == u"/") return true;
  if (!path.startsWith(u'/') || path.endsWith(u'/')) return false;
  for (qsizetype i = 1; i < path.size(); ++i) {
    if (path[i] == u'/') {
      // Two slashes in a row enclose an empty element: "/a//b" fails here at i = 3.
      if (path[i - 1] == u'/') return false;
    } else if (!NameCharacter(path[i])) {
      return false;
    }
  }
  return true;
}

// A member name (a property): letters, digits and "_", not starting with a digit.
bool MemberName(const QString& name) {
  if (name.isEmpty() || name.size() > 255 || name[0].isDigit()) return false;
  for (QChar c : name) {
    if (!NameCharacter(c)) return false;
  }
  return true;
}

// An interface name: two or more member names joined by dots.
bool InterfaceName(const QString& name) {
  // The split keeps empty parts, so "a..b" or a trailing dot yields an empty name, which
  // MemberName refuses.
  const QStringList parts = name.split(u'.');
  if (parts.size() < 2 || name.size() > 255) return false;
  for (const QString& part : parts) {
    if (!MemberName(part)) return false;
  }
  return true;
}

}  // namespace

// ---- Served side --------------------------------------------------------------------------

LinkAdaptor::LinkAdaptor(QObject* object, LinkSource& source, QDBusConnection bus)
    : QDBusAbstractAdaptor(object), source_(source), bus_(std::move(bus)) {}

QString LinkAdaptor::SteuernDDE() const { return ToQString(source_.ItemText("SteuernDDE")); }
QString LinkAdaptor::DDESoli() const { return ToQString(source_.ItemText("DDESoli")); }
QString LinkAdaptor::DDEKi() const { return ToQString(source_.ItemText("DDEKi")); }

QString LinkAdaptor::DDE(const QString& text, const QDBusMessage& message) { return Input("DDE", text, message); }
QString LinkAdaptor::DDEStK(const QString& text, const QDBusMessage& message) { return Input("DDEStK", text, message); }
QString LinkAdaptor::MehrKind(const QString& text, const QDBusMessage& message) {
  return Input("MehrKind", text, message);
}

// The three input slots end here. A value in effect goes back as the method's ordinary return
// value; the other outcomes become D-Bus errors. The failure is tested before the refusal because
// the answer may not have been filled in when the action failed.
QString LinkAdaptor::Input(const char* input, const QString& text, const QDBusMessage& message) {
  LinkInputAnswer answer;
  // A failure inside the program is the caller's answer too, not a box it would wait for.
  const std::optional<std::string> failure = RunAction([&] { answer = source_.SetInput(input, ToStd(text)); });
  if (!failure && answer.inEffect) return ToQString(*answer.inEffect);
  // Tells Qt not to reply with the slot's return value. The error sent below is then the call's
  // one reply, and the empty string returned at the end goes nowhere.
  message.setDelayedReply(true);
  if (failure) {
    bus_.send(message.createErrorReply(QString::fromLatin1(kFailedError), ToQString(*failure)));
  } else if (!answer.refusal.empty()) {
    // The value was refused: the caller reads why, as the user would have.
    bus_.send(message.createErrorReply(QString::fromLatin1(kRefusedError), ToQString(answer.refusal)));
  } else {
    // The program is inside the handling of another value (a message may be open): the
    // caller learns that this one was not taken.
    bus_.send(message.createErrorReply(QString::fromLatin1(kBusyError),
                                       QStringLiteral("Tarvex kann den Wert gerade nicht übernehmen, weil eine "
                                                      "andere Eingabe noch bearbeitet wird.")));
  }
  return {};
}

// ---- Followed items -----------------------------------------------------------------------

LinkValue ToLinkValue(const QVariant& value) {
  QVariant v = value;
  // Properties.Get answers with the value wrapped in a QDBusVariant; one layer is taken off so
  // that the type switch sees the value itself.
  if (v.metaType() == QMetaType::fromType<QDBusVariant>()) v = qvariant_cast<QDBusVariant>(v).variant();
  LinkValue result;
  // Booleans are not among the numeric types, so true becomes the text "true", not 1. A type
  // without a string conversion gives an empty text. 64-bit integers beyond 2^53 may be rounded in
  // the double.
  switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
      result.number = v.toDouble();
      break;
    default:
      result.text = ToStd(v.toString());
      break;
  }
  return result;
}

LinkFollower::LinkFollower(QDBusConnection bus, QString service, QString path, QString interface, QString property,
                           std::function<void(const LinkValue&)> onChange)
    : bus_(std::move(bus)),
      service_(std::move(service)),
      path_(std::move(path)),
      interface_(std::move(interface)),
      property_(std::move(property)),
      onChange_(std::move(onChange)) {}

LinkFollower::~LinkFollower() {
  if (connected_) {
    // The arguments must match those in Start, or the bus connection would not find the
    // subscription to remove.
    bus_.disconnect(service_, path_, QString::fromLatin1(kPropertiesInterface), QStringLiteral("PropertiesChanged"),
                    this, SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
  }
}

std::optional<LinkValue> LinkFollower::Read() const {
  QDBusMessage call =
      QDBusMessage::createMethodCall(service_, path_, QString::fromLatin1(kPropertiesInterface), QStringLiteral("Get"));
  call << interface_ << property_;
  // Blocks the calling thread for up to 3000 ms without running an event loop, so the window does
  // not repaint or take input meanwhile.
  const QDBusMessage reply = bus_.call(call, QDBus::Block, DBusLinkService::kAnswerTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return ToLinkValue(reply.arguments().constFirst());
}

bool LinkFollower::Start() {
  connected_ =
      bus_.connect(service_, path_, QString::fromLatin1(kPropertiesInterface), QStringLiteral("PropertiesChanged"),
                   this, SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
  return connected_;
}

void LinkFollower::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                     const QStringList& invalidated) {
  // The subscription covers the object's signals whatever interface they report, so those of other
  // interfaces are dropped here. With an empty interface_ the property name alone decides.
  if (!interface_.isEmpty() && interface != interface_) return;
  const auto it = changed.constFind(property_);
  if (it != changed.constEnd()) {
    onChange_(ToLinkValue(it.value()));
    return;
  }
  if (!invalidated.contains(property_)) return;
  // The program announced only that the value changed: it is read without waiting.
  QDBusMessage call =
      QDBusMessage::createMethodCall(service_, path_, QString::fromLatin1(kPropertiesInterface), QStringLiteral("Get"));
  call << interface_ << property_;
  // The watcher is a child of the follower: if the link ends before the answer comes, the watcher
  // goes with it and onChange_ is not called for that answer.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, DBusLinkService::kAnswerTimeoutMs), this);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<QDBusVariant> reply = *w;
    // An error or a timeout is passed over without a call, so the receiver keeps the last value it
    // was given.
    if (!reply.isError()) onChange_(ToLinkValue(QVariant::fromValue(reply.value())));
    w->deleteLater();
  });
}

// ---- The service --------------------------------------------------------------------------

struct DBusLinkService::Impl {
  Impl(QDBusConnection connection, QString name, QString path, QString ownConnection)
      : bus(std::move(connection)),
        busName(std::move(name)),
        objectPath(std::move(path)),
        connectionName(std::move(ownConnection)) {}

  ~Impl() {
    // The followers unsubscribe in their destructors, so they must go while the connection is
    // still open.
    followers.clear();
    if (served) {
      bus.unregisterObject(objectPath);
      if (nameOwned) bus.unregisterService(busName);
    }
    // The name is empty for the session bus, which Qt shares with the rest of the program and
    // which therefore stays open.
    if (!connectionName.isEmpty()) QDBusConnection::disconnectFromBus(connectionName);
  }

  void Announce() {
    // Cleared before the texts are read, so a change reported from here on queues another signal.
    announcing = false;
    if (source == nullptr) return;
    QVariantMap values;
    for (const char* item : {"SteuernDDE", "DDESoli", "DDEKi"}) {
      values.insert(QString::fromLatin1(item), ToQString(source->ItemText(item)));
    }
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, QString::fromLatin1(kPropertiesInterface),
                                                     QStringLiteral("PropertiesChanged"));
    // The new values travel in the map, so the list of invalidated properties is empty and
    // receivers need not read them back.
    signal << QString::fromLatin1(kLinkInterface) << values << QStringList();
    bus.send(signal);
  }

  QDBusConnection bus;
  QString busName, objectPath, connectionName;
  QObject object;  // the served object; its adaptor is its child
  LinkSource* source = nullptr;
  bool served = false, nameOwned = false, announcing = false;
  std::map<std::string, std::unique_ptr<LinkFollower>> followers;
};

// Looks at the environment variable without trying to connect; Connect still has to check that the
// bus answers.
bool SessionBusRuns() {
  const QByteArray address = qgetenv(kSessionBusVariable);
  return !address.isEmpty() && !address.startsWith("autolaunch:") && address != kNoBus;
}

void NoBusAutolaunch() {
  if (!SessionBusRuns()) qputenv(kSessionBusVariable, kNoBus);
}

DBusLinkService::DBusLinkService(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
DBusLinkService::~DBusLinkService() = default;

std::unique_ptr<DBusLinkService> DBusLinkService::Connect(const std::string& busName, const std::string& objectPath,
                                                          const std::string& busAddress) {
  if (busAddress.empty()) {
    // Only a session bus that runs: asking for one without an address would make the D-Bus
    // library start a bus of its own, which outlives the program.
    if (!SessionBusRuns()) return nullptr;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) return nullptr;
    return std::unique_ptr<DBusLinkService>(
        new DBusLinkService(std::make_unique<Impl>(session, ToQString(busName), ToQString(objectPath), QString())));
  }
  const QString name = QStringLiteral("tarvex-links-") + ToQString(busAddress);
  QDBusConnection bus = QDBusConnection::connectToBus(ToQString(busAddress), name);
  if (!bus.isConnected()) {
    // Qt keeps even a failed connection under its name; without this, a later attempt at the same
    // address would get the dead one back.
    QDBusConnection::disconnectFromBus(name);
    return nullptr;
  }
  return std::unique_ptr<DBusLinkService>(
      new DBusLinkService(std::make_unique<Impl>(bus, ToQString(busName), ToQString(objectPath), name)));
}

bool DBusLinkService::Serve(LinkSource& source) {
  Impl& d = *impl_;
  d.source = &source;
  if (!d.served) {
    // The adaptor has to be a child of the object before registerObject, since ExportAdaptors
    // exports the adaptors found there. The object also owns and deletes it.
    new LinkAdaptor(&d.object, source, d.bus);
    d.served = d.bus.registerObject(d.objectPath, &d.object, QDBusConnection::ExportAdaptors);
    // The name is requested after the object is in place, so a program that sees the name appear
    // can already reach the object. If the path is refused, the name is not requested.
    d.nameOwned = d.served && d.bus.registerService(d.busName);
  }
  return d.nameOwned;
}

void DBusLinkService::ItemsChanged() {
  // One recomputation rewrites up to three fields; they go out together once it is done.
  Impl& d = *impl_;
  if (d.announcing) return;
  d.announcing = true;
  // Runs at the next turn of the event loop. With d.object as its context, a pending call is
  // dropped when Impl is destroyed, so the captured reference is not used afterwards.
  QTimer::singleShot(0, &d.object, [&d] { d.Announce(); });
}

std::optional<LinkValue> DBusLinkService::Follow(const std::string& key, const std::string& topic,
                                                 const std::string& item,
                                                 std::function<void(const LinkValue&)> onChange) {
  // The key's earlier link ends even if the new one is then refused.
  Unfollow(key);
  const QString link = ToQString(topic);
  const qsizetype bar = link.indexOf(u'|');
  if (bar < 0) return std::nullopt;
  const QString service = link.left(bar);
  const QString path = link.mid(bar + 1);
  QString property = ToQString(item).trimmed();
  QString interface;
  // "interface.property" names the interface; a bare property is looked up in any.
  const qsizetype dot = property.lastIndexOf(u'.');
  // The last dot separates the two: "org.example.App.Total" gives the interface "org.example.App"
  // and the property "Total". "App.Total" is refused, because an interface name needs at least two
  // parts.
  if (dot >= 0) {
    interface = property.left(dot);
    property = property.mid(dot + 1);
    if (!InterfaceName(interface)) return std::nullopt;
  }
  if (!ObjectPath(path) || !MemberName(property)) return std::nullopt;

  auto follower = std::make_unique<LinkFollower>(impl_->bus, service, path, interface, property, std::move(onChange));
  std::optional<LinkValue> value = follower->Read();
  // A program that does not answer gets no link.
  if (!value || !follower->Start()) return std::nullopt;
  // Stored once reading and subscribing have both succeeded; on the earlier returns the unique_ptr
  // discards the follower. The first value goes back as the result, not through onChange.
  impl_->followers[key] = std::move(follower);
  return value;
}

// Erasing destroys the follower, which ends its subscription; an unknown key changes nothing.
void DBusLinkService::Unfollow(const std::string& key) { impl_->followers.erase(key); }

}  // namespace tarvex::platform::qt
