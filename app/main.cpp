// The program tarvex and its composition: the desktop's services around the Qt renderer,
// the windows of every folder registered for the commands that open them, the program start
// and the event loop. A new folder of windows registers here; mainwindow/ knows none of them.

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <string>

#include "comparisons/registrieren.hpp"
#include "dialogs/einstellungen.hpp"
#include "hourly/registrieren.hpp"
#include "mainwindow/programmstart.hpp"
#include "platform/qt/chart.hpp"
#include "platform/qt/dbus_link_service.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/renderer.hpp"
#include "printing/registrieren.hpp"
#include "storage/registrieren.hpp"
#include "tables/registrieren.hpp"

namespace {

// The start-time benchmark sets TARVEX_ENDE_NACH_ERSTEM_BILD: the program then ends as soon
// as the first of its windows has been painted (the main window, or a notice the start shows
// before it), without tidying up. Nothing else reads it.
class EndeNachErstemBild : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      qApp->removeEventFilter(this);
      // The window's paint runs to its end before the event loop takes up the end.
      QTimer::singleShot(0, [] { ::_exit(0); });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Without a session bus no part of the program may start one of its own.
  tarvex::platform::qt::NoBusAutolaunch();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvex");
  QApplication::setDesktopFileName("tarvex");
  // The program's picture for every window and dialog.
  QApplication::setWindowIcon(tarvex::platform::qt::PictureIcon("tarvex"));

  // The text after the program's name (Qt's own options already taken out), as one line.
  QStringList argumente = QApplication::arguments();
  argumente.removeFirst();
  const std::string kommandozeile = argumente.join(' ').toStdString();

  tarvex::platform::qt::QtServices desktop;
  // The pie chart of the main window is drawn by Qt Charts.
  desktop.renderer().AddWidgetFactory(tarvex::platform::qt::PieChartWidgetFactory(tarvex::mainwindow::Diagrammanzeige));
  // Links with other programs go over the session bus; without one the program runs and the
  // link commands say that links are not available. The bus outlives the main window.
  const auto verknuepfungen =
      tarvex::platform::qt::DBusLinkService::Connect(tarvex::mainwindow::kBusName, tarvex::mainwindow::kBusObjekt);
  desktop.services().links = verknuepfungen.get();
  // Every folder of windows registers the commands it serves; what is not registered shows
  // that it is not in this edition.
  // The comparison result arrays: one set for the program's run, shared by the comparisons
  // (declared first, so that it outlives every window registered to use it).
  tarvex::comparisons::Variantenspalten spalten;
  tarvex::mainwindow::Fensterregister fenster;
  tarvex::mainwindow::Registrieren(fenster);
  tarvex::dialogs::Registrieren(fenster);
  tarvex::storage::Registrieren(fenster);
  tarvex::printing::Registrieren(fenster);
  tarvex::hourly::Registrieren(fenster);
  tarvex::tables::Registrieren(fenster, spalten);
  tarvex::comparisons::Registrieren(fenster, spalten);
  EndeNachErstemBild ende;
  if (qEnvironmentVariableIsSet("TARVEX_ENDE_NACH_ERSTEM_BILD")) qApp->installEventFilter(&ende);
  const auto programm = tarvex::mainwindow::Programmstart(desktop.services(), kommandozeile, fenster);
  if (!programm) return 0;
  // The companion files and the settings editor lie beside the program file.
  programm->lohn->Programmordner = QCoreApplication::applicationDirPath().toStdString();
  // The program ends when the main window closes.
  return QApplication::exec();
}
