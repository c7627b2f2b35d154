// The program tarvex and its composition: the desktop's services around the Qt renderer,
// the windows of every folder registered for the commands that open them, the program start
// and the event loop. A new window is added here and nowhere else in mainwindow/.

#include <QApplication>
#include <QStringList>
#include <string>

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

int main(int argc, char* argv[]) {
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
  tarvex::mainwindow::Fensterregister fenster;
  tarvex::mainwindow::Registrieren(fenster);
  tarvex::dialogs::Registrieren(fenster);
  tarvex::storage::Registrieren(fenster);
  tarvex::printing::Registrieren(fenster);
  tarvex::hourly::Registrieren(fenster);
  tarvex::tables::Registrieren(fenster);
  const auto programm = tarvex::mainwindow::Programmstart(desktop.services(), kommandozeile, fenster);
  if (!programm) return 0;
  // The companion files and the settings editor lie beside the program file.
  programm->lohn->Programmordner = QCoreApplication::applicationDirPath().toStdString();
  // The program ends when the main window closes.
  return QApplication::exec();
}
