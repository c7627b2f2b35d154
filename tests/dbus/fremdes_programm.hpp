#pragma once

// Stand-ins for other programs on the bus: a spreadsheet serving a few cells as properties,
// and a listener recording the change signals of the main window's object.

#include <QDBusAbstractAdaptor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <vector>

namespace tarvex::dbustest {

// The object "/Blatt1" of a spreadsheet "org.example.Tabelle": a gross as a number, a tax
// class as a number and child allowances as text.
class Tabelle : public QObject {
  Q_OBJECT
 public:
  std::atomic<double> brutto{1234.56};
  std::atomic<int> klasse{3};
  QString kinder = QStringLiteral("1,5");
};

class TabellenAdapter : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.example.Tabelle")
  Q_PROPERTY(double Brutto READ Brutto)
  Q_PROPERTY(int Klasse READ Klasse)
  Q_PROPERTY(QString Kinder READ Kinder)

 public:
  explicit TabellenAdapter(Tabelle* tabelle) : QDBusAbstractAdaptor(tabelle), tabelle_(tabelle) {}
  double Brutto() const { return tabelle_->brutto; }
  int Klasse() const { return tabelle_->klasse; }
  QString Kinder() const { return tabelle_->kinder; }

 private:
  Tabelle* tabelle_;
};

// Records every PropertiesChanged signal it is connected to.
class Mithoerer : public QObject {
  Q_OBJECT
 public:
  struct Signal {
    QString schnittstelle;
    QVariantMap geaendert;
    QStringList ungueltig;
  };
  std::vector<Signal> signale;

 public Q_SLOTS:
  void PropertiesChanged(const QString& schnittstelle, const QVariantMap& geaendert, const QStringList& ungueltig) {
    signale.push_back({schnittstelle, geaendert, ungueltig});
  }
};

}  // namespace tarvex::dbustest
