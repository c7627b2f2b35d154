// The main window's links on a private session bus: a second connection plays the other
// program. It reads the three served items after a recomputation, hears their change
// signal, sets gross, class and children through the methods (refused values change
// nothing), and serves cells the window follows through the paste commands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "fremdes_programm.hpp"
#include "mainwindow/verknuepfungen.hpp"
#include "platform/qt/dbus_link_service.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using tarvex::dbustest::Mithoerer;
using tarvex::dbustest::Tabelle;
using tarvex::dbustest::TabellenAdapter;

const QString kDienst = QStringLiteral("de.tarvex.Tarvex");
const QString kObjekt = QStringLiteral("/Form1");
const QString kSchnittstelle = QStringLiteral("de.tarvex.Tarvex.Form1");
const QString kEigenschaften = QStringLiteral("org.freedesktop.DBus.Properties");

// Runs the event loop until `fertig` holds or five seconds have passed.
bool Warten(const std::function<bool()>& fertig) {
  QDeadlineTimer frist(5000);
  while (!fertig()) {
    if (frist.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

// Lets whatever is under way arrive (for checking that nothing did).
void Nachlaufen() {
  QDeadlineTimer frist(300);
  while (!frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The main window (2023 base profile) serving its links on the bus, and a second
// connection that stands for the other program and hears the window's change signal.
class Sitzung : public ::testing::Test {
 protected:
  void SetUp() override {
    dienst = platform::qt::DBusLinkService::Connect(kBusName, kBusObjekt);
    ASSERT_NE(dienst, nullptr) << "kein Sitzungsbus";
    h.lohn.verknuepfungen.DienstSetzen(dienst.get());
    zweite = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zweites-programm")));
    ASSERT_TRUE(zweite->isConnected());
    ASSERT_TRUE(zweite->connect(kDienst, kObjekt, kEigenschaften, QStringLiteral("PropertiesChanged"), &mithoerer,
                                SLOT(PropertiesChanged(QString, QVariantMap, QStringList))));
  }

  void TearDown() override {
    h.lohn.verknuepfungen.DienstSetzen(nullptr);
    dienst.reset();
    if (tabelle) {
      zweite->unregisterObject(QStringLiteral("/Blatt1"));
      zweite->unregisterService(QStringLiteral("org.example.Tabelle"));
      tabelle->deleteLater();
      arbeiter.quit();
      arbeiter.wait();
    }
    zweite.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("zweites-programm"));
  }

  // A call from the other program; the window's side answers while it waits.
  QDBusMessage Rufen(QDBusMessage anruf) { return zweite->call(anruf, QDBus::BlockWithGui, 5000); }

  QString Lesen(const QString& element) {
    QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kEigenschaften, QStringLiteral("Get"));
    anruf << kSchnittstelle << element;
    const QDBusMessage antwort = Rufen(anruf);
    EXPECT_EQ(antwort.type(), QDBusMessage::ReplyMessage) << antwort.errorMessage().toStdString();
    if (antwort.arguments().isEmpty()) return {};
    return qvariant_cast<QDBusVariant>(antwort.arguments().constFirst()).variant().toString();
  }

  // Sets an input through its method; the answer is the value now in effect.
  QString Setzen(const QString& methode, const QString& text) {
    QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kSchnittstelle, methode);
    anruf << text;
    const QDBusMessage antwort = Rufen(anruf);
    EXPECT_EQ(antwort.type(), QDBusMessage::ReplyMessage) << antwort.errorMessage().toStdString();
    return antwort.arguments().isEmpty() ? QString() : antwort.arguments().constFirst().toString();
  }

  // The spreadsheet "org.example.Tabelle" on the second connection. Its object lives in a
  // thread of its own, so it answers while the window waits for it.
  void TabelleAnbieten() {
    arbeiter.start();
    tabelle = new Tabelle;
    new TabellenAdapter(tabelle);
    tabelle->moveToThread(&arbeiter);
    ASSERT_TRUE(zweite->registerObject(QStringLiteral("/Blatt1"), tabelle, QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(zweite->registerService(QStringLiteral("org.example.Tabelle")));
  }

  // The spreadsheet announces a changed cell.
  void TabelleMeldet(const QString& element, const QVariant& wert) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/Blatt1"), kEigenschaften, QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.example.Tabelle") << QVariantMap{{element, wert}} << QStringList();
    ASSERT_TRUE(zweite->send(signal));
  }

  double Brutto() const { return h.rs.BruttoEingabe.ToDouble(); }

  testing::Hauptfenster h;
  std::unique_ptr<platform::qt::DBusLinkService> dienst;
  std::unique_ptr<QDBusConnection> zweite;
  Mithoerer mithoerer;
  QThread arbeiter;
  Tabelle* tabelle = nullptr;
};

// Gross 3000 in the base profile (2023, January, class I, NRW, church tax 9 %): the worked
// profile gives annual wage 36000, Vorsorgepauschale 6417, taxable 36000 - 1230 - 36 - 6417
// = 28317, tariff zone 2 (192.59 y + 2397) y + 966.53 with y = 1.2318 -> 4211 a year, the
// month Int(4211 / 12 x 100) / 100 = 350.91; church tax 9 % -> 31.58; surcharge 0 (4211 is
// below the exemption limit 17543).
TEST_F(Sitzung, DieDreiElementeNachEinerNeuberechnung) {
  h.lohn.GeldEingabe.SetValue(3000);
  ASSERT_TRUE(Warten([&] { return !mithoerer.signale.empty(); }));
  Nachlaufen();
  // One recomputation, one signal with all three items.
  ASSERT_EQ(mithoerer.signale.size(), 1u);
  const Mithoerer::Signal& s = mithoerer.signale[0];
  EXPECT_EQ(s.schnittstelle, kSchnittstelle);
  EXPECT_EQ(s.geaendert.value(QStringLiteral("SteuernDDE")).toString(), QStringLiteral("350,91"));
  EXPECT_EQ(s.geaendert.value(QStringLiteral("DDESoli")).toString(), QStringLiteral("0"));
  EXPECT_EQ(s.geaendert.value(QStringLiteral("DDEKi")).toString(), QStringLiteral("31,58"));
  EXPECT_TRUE(s.ungueltig.isEmpty());

  EXPECT_EQ(Lesen(QStringLiteral("SteuernDDE")), QStringLiteral("350,91"));
  EXPECT_EQ(Lesen(QStringLiteral("DDESoli")), QStringLiteral("0"));
  EXPECT_EQ(Lesen(QStringLiteral("DDEKi")), QStringLiteral("31,58"));

  QDBusMessage alle = QDBusMessage::createMethodCall(kDienst, kObjekt, kEigenschaften, QStringLiteral("GetAll"));
  alle << kSchnittstelle;
  const QDBusMessage antwort = Rufen(alle);
  ASSERT_EQ(antwort.type(), QDBusMessage::ReplyMessage);
  const QVariantMap werte = qdbus_cast<QVariantMap>(antwort.arguments().constFirst());
  EXPECT_EQ(werte.keys(), (QStringList{"DDEKi", "DDESoli", "SteuernDDE"}));
}

TEST_F(Sitzung, DieElementeSindNurZuLesen) {
  QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kEigenschaften, QStringLiteral("Set"));
  anruf << kSchnittstelle << QStringLiteral("SteuernDDE") << QVariant::fromValue(QDBusVariant(QStringLiteral("1")));
  EXPECT_EQ(Rufen(anruf).type(), QDBusMessage::ErrorMessage);

  QDBusMessage frage = QDBusMessage::createMethodCall(
      kDienst, kObjekt, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
  const QString xml = Rufen(frage).arguments().value(0).toString();
  for (const char* teil :
       {R"(<interface name="de.tarvex.Tarvex.Form1">)", R"(<property name="SteuernDDE" type="s" access="read"/>)",
        R"(<property name="DDESoli" type="s" access="read"/>)", R"(<property name="DDEKi" type="s" access="read"/>)",
        R"(<method name="DDE">)", R"(<method name="DDEStK">)", R"(<method name="MehrKind">)"}) {
    EXPECT_TRUE(xml.contains(QString::fromUtf8(teil))) << teil;
  }
}

TEST_F(Sitzung, BruttoKlasseUndKinderUeberDieMethoden) {
  EXPECT_EQ(Setzen(QStringLiteral("DDE"), QStringLiteral("3000")), QStringLiteral("3000"));
  EXPECT_EQ(h.lohn.GeldEingabe.value(), 3000);
  // class I, 3000: the worked profile above
  EXPECT_EQ(Lesen(QStringLiteral("SteuernDDE")), QStringLiteral("350,91"));
  ASSERT_TRUE(Warten([&] { return !mithoerer.signale.empty(); }));
  EXPECT_EQ(mithoerer.signale.back().geaendert.value(QStringLiteral("DDEKi")).toString(), QStringLiteral("31,58"));

  EXPECT_EQ(Setzen(QStringLiteral("DDE"), QStringLiteral("2500,55")), QStringLiteral("2500,55"));
  EXPECT_EQ(h.lohn.PfgEingabe.value(), 55);

  EXPECT_EQ(Setzen(QStringLiteral("DDEStK"), QStringLiteral("9")), QStringLiteral("6"));
  EXPECT_EQ(h.rs.LStKlasse, 6);
  EXPECT_TRUE(h.lohn.Steuerklasse(6).value());
  EXPECT_EQ(Setzen(QStringLiteral("DDEStK"), QStringLiteral("3")), QStringLiteral("3"));

  EXPECT_EQ(Setzen(QStringLiteral("MehrKind"), QStringLiteral("2,7")), QStringLiteral("2,5"));
  EXPECT_EQ(h.rs.KfbZahl, 2.5f);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

// A refused value is answered at once with an error that carries the German message the
// box would show; no message box opens (the call would wait for it), nothing changes.
TEST_F(Sitzung, AbgewieseneWerteAendernNichts) {
  ASSERT_EQ(Setzen(QStringLiteral("DDE"), QStringLiteral("1800")), QStringLiteral("1800"));
  ASSERT_EQ(Setzen(QStringLiteral("MehrKind"), QStringLiteral("1")), QStringLiteral("1"));
  ASSERT_TRUE(Warten([&] { return !mithoerer.signale.empty(); }));
  Nachlaufen();
  const QString lohnsteuer = Lesen(QStringLiteral("SteuernDDE"));
  mithoerer.signale.clear();
  h.rs.Geaendert = 0;

  const char* kKeineZahl = "Bitte geben Sie eine gültige Zahl ein!";
  struct Fall {
    const char* methode;
    const char* text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"DDE", "100000", "Maximal ist Eingabe von 99.999,99  € möglich!!"},  // above the entry limit
      {"DDE", "abc", kKeineZahl},
      {"DDE", "-1800", kKeineZahl},   // no sign in a gross
      {"DDE", "1800 €", kKeineZahl},  // no currency sign
      {"DDE", "1,8e3", kKeineZahl},   // no exponent
      {"DDE", ",", kKeineZahl},       // only the beginning of a number
      {"DDEStK", "drei", kKeineZahl},
      {"DDEStK", "-", kKeineZahl},
      {"MehrKind", "100", kKeineZahl},  // above 99,5 child allowances
      {"MehrKind", "zwei", kKeineZahl},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.methode) + " " + f.text);
    QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kSchnittstelle, QString::fromUtf8(f.methode));
    anruf << QString::fromUtf8(f.text);
    const QDBusMessage antwort = Rufen(anruf);
    ASSERT_EQ(antwort.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(antwort.errorName(), QStringLiteral("de.tarvex.Tarvex.Error.Refused"));
    EXPECT_EQ(antwort.errorMessage(), QString::fromUtf8(f.meldung));
  }
  Nachlaufen();
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  EXPECT_TRUE(mithoerer.signale.empty());
  EXPECT_EQ(Lesen(QStringLiteral("SteuernDDE")), lohnsteuer);
  EXPECT_EQ(h.lohn.GeldEingabe.value(), 1800);
  EXPECT_EQ(h.rs.LStKlasse, 1);
  EXPECT_EQ(h.rs.KfbZahl, 1.0f);
  EXPECT_EQ(h.rs.Geaendert, 0);
  // Accepted values are answered as before.
  EXPECT_EQ(Setzen(QStringLiteral("DDE"), QStringLiteral("2000,")), QStringLiteral("2000"));
  EXPECT_EQ(Setzen(QStringLiteral("DDEStK"), QStringLiteral("4")), QStringLiteral("4"));
}

// An exception inside the program while it takes a value is the caller's error answer too.
TEST_F(Sitzung, EinInternerFehlerWirdAlsFehlerBeantwortet) {
  h.lohn.DDE.onChange = [] { throw std::overflow_error("Überlauf"); };
  QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kSchnittstelle, QStringLiteral("DDE"));
  anruf << QStringLiteral("2000");
  const QDBusMessage antwort = Rufen(anruf);
  ASSERT_EQ(antwort.type(), QDBusMessage::ErrorMessage);
  EXPECT_EQ(antwort.errorMessage(),
            QStringLiteral("Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt."));
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  // The window still takes values.
  EXPECT_EQ(Setzen(QStringLiteral("DDEStK"), QStringLiteral("2")), QStringLiteral("2"));
}

TEST_F(Sitzung, UnbekannteMethodeIstEinFehler) {
  QDBusMessage anruf = QDBusMessage::createMethodCall(kDienst, kObjekt, kSchnittstelle, QStringLiteral("Netto"));
  anruf << QStringLiteral("1");
  EXPECT_EQ(Rufen(anruf).type(), QDBusMessage::ErrorMessage);
}

TEST_F(Sitzung, EingefuegteVerknuepfungFolgtDemAnderenProgramm) {
  TabelleAnbieten();
  h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Brutto";
  h.lohn.mnuDDE.Click();
  // The cell's current value at once: 1234.56 on the bars as 1234 and 56.
  EXPECT_EQ(h.lohn.DDE.text(), "1234,56");
  EXPECT_EQ(h.lohn.GeldEingabe.value(), 1234);
  EXPECT_EQ(h.lohn.PfgEingabe.value(), 56);
  EXPECT_TRUE(h.lohn.verknuepfungen.Link("DDE").automatisch);

  // Every later change the spreadsheet announces follows.
  TabelleMeldet(QStringLiteral("Brutto"), 2000.0);
  ASSERT_TRUE(Warten([&] { return Brutto() == 2000.0; }));
  EXPECT_EQ(h.lohn.DDE.text(), "2000");

  // The class with its interface named; a value above 6 gives class 6.
  h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!org.example.Tabelle.Klasse";
  h.lohn.mnuDDEStK.Click();
  EXPECT_EQ(h.rs.LStKlasse, 3);
  TabelleMeldet(QStringLiteral("Klasse"), 9);
  ASSERT_TRUE(Warten([&] { return h.rs.LStKlasse == 6; }));

  // Children as text.
  h.dienste.clipboard.text = "org.example.Tabelle|/Blatt1!Kinder";
  h.lohn.mnuDDEKind.Click();
  EXPECT_EQ(h.rs.KfbZahl, 1.5f);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST_F(Sitzung, OhneAntwortEntstehtKeineVerknuepfung) {
  h.lohn.GeldEingabe.SetValue(1500);
  for (const char* adresse :
       {"org.example.Fehlt|/Blatt1!Brutto", "de.tarvex.Tarvex|/Form1!Netto", "de.tarvex.Tarvex|/Form1"}) {
    SCOPED_TRACE(adresse);
    h.dienste.clipboard.text = adresse;
    h.lohn.mnuDDE.Click();
    EXPECT_FALSE(h.lohn.verknuepfungen.Link("DDE").automatisch);
    EXPECT_EQ(Brutto(), 1500.0);
  }
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST_F(Sitzung, DasFensterKannSeinenEigenenElementenFolgen) {
  // The copied address of the surcharge, pasted as the tax class: 0 gives class 1.
  h.lohn.Steuerklasse(4).SetValue(true);
  h.lohn.mnuDDESoli.SetVisible(true);
  h.lohn.mnuDDESoli.Click();
  EXPECT_EQ(h.dienste.clipboard.text, "de.tarvex.Tarvex|/Form1!DDESoli");
  h.lohn.mnuDDEStK.Click();
  EXPECT_TRUE(h.lohn.verknuepfungen.Link("DDEStK").automatisch);
  EXPECT_EQ(h.lohn.DDEStK.text(), "0");
  EXPECT_EQ(h.rs.LStKlasse, 1);
}

TEST(DbusOhneBus, KeinDienstOhneBus) {
  EXPECT_EQ(platform::qt::DBusLinkService::Connect(kBusName, kBusObjekt, "unix:path=/nonexistent/tarvex-bus"), nullptr);
}

}  // namespace
}  // namespace tarvex::mainwindow
