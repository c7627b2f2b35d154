#pragma once

// The Qt objects behind DBusLinkService: the adaptor that serves the main window's link
// items and inputs, and the follower of one item of another program.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "platform/services/link_service.hpp"

namespace tarvex::platform::qt {

inline constexpr const char* kLinkInterface = "de.tarvex.Tarvex.Form1";

// The interface "de.tarvex.Tarvex.Form1" of the served object: the wage tax (SteuernDDE),
// solidarity surcharge (DDESoli) and church tax (DDEKi) as the link fields hold them, and
// the inputs gross (DDE), tax class (DDEStK) and child allowances (MehrKind).
class LinkAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "de.tarvex.Tarvex.Form1")
  Q_PROPERTY(QString SteuernDDE READ SteuernDDE)
  Q_PROPERTY(QString DDESoli READ DDESoli)
  Q_PROPERTY(QString DDEKi READ DDEKi)

 public:
  LinkAdaptor(QObject* object, LinkSource& source, QDBusConnection bus);

  QString SteuernDDE() const;
  QString DDESoli() const;
  QString DDEKi() const;

 public Q_SLOTS:
  QString DDE(const QString& text, const QDBusMessage& message);
  QString DDEStK(const QString& text, const QDBusMessage& message);
  QString MehrKind(const QString& text, const QDBusMessage& message);

 private:
  QString Input(const char* input, const QString& text, const QDBusMessage& message);

  LinkSource& source_;
  QDBusConnection bus_;
};

// One followed item: the property `property` of `interface` (empty: whichever interface
// has it) of the object `path` of `service`.
class LinkFollower : public QObject {
  Q_OBJECT

 public:
  LinkFollower(QDBusConnection bus, QString service, QString path, QString interface, QString property,
               std::function<void(const LinkValue&)> onChange);
  ~LinkFollower() override;

  // Reads the item's current value, or nothing when the program does not answer.
  std::optional<LinkValue> Read() const;
  // Follows the item's changes from now on; false when the bus refuses.
  bool Start();

 public Q_SLOTS:
  void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

 private:
  QDBusConnection bus_;
  QString service_, path_, interface_, property_;
  std::function<void(const LinkValue&)> onChange_;
  bool connected_ = false;
};

// A property's value as a link value: numbers as numbers, anything else as its text.
LinkValue ToLinkValue(const QVariant& value);

}  // namespace tarvex::platform::qt
