// The program tarvex and its composition: the desktop's services around the Qt renderer,
// the windows of every folder registered for the commands that open them, the program start
// and the event loop. A new window is added here and nowhere else in mainwindow/.

#include <QApplication>
#include <QStringList>

#include <string>

#include "mainwindow/programmstart.hpp"
#include "platform/qt/chart.hpp"
#include "platform/qt/dbus_link_service.hpp"
#include "platform/qt/mouse_pointer.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/print_service.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/window_picture.hpp"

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
  // Pictures of the main window and the modifier keys its display switch reads; both live
  // longer than the window.
  tarvex::platform::qt::QtWindowPictures fensterbilder(desktop.renderer());
  tarvex::platform::qt::QtKeyboardState tastatur;
  // The hourglass over the program while a search or a print job runs.
  tarvex::platform::qt::QtMousePointer mauszeiger;
  // The printer the printouts go to (the system's printers or a PDF file).
  tarvex::platform::qt::QtPrintService drucker(desktop.services().files);
  // The pie chart of the main window is drawn by Qt Charts; its copies are pictures of it.
  desktop.renderer().AddWidgetFactory(tarvex::platform::qt::PieChartWidgetFactory(tarvex::mainwindow::Diagrammanzeige));
  tarvex::platform::qt::QtPieChartPictures diagrammbilder;
  // Every folder of windows registers the commands it serves; what is not registered shows
  // that it is not in this edition.
  tarvex::mainwindow::Fensterregister fenster;
  tarvex::mainwindow::Registrieren(fenster);
  const auto programm = tarvex::mainwindow::Programmstart(desktop.services(), kommandozeile, fenster);
  if (!programm) return 0;
  programm->lohn->DiagrammbilderSetzen(diagrammbilder);
  programm->lohn->DruckdienstSetzen(drucker);
  programm->lohn->FensterbildSetzen(fensterbilder);
  programm->lohn->TastaturSetzen(tastatur);
  programm->lohn->MauszeigerSetzen(mauszeiger);
  // The companion files and the settings editor lie beside the program file.
  programm->lohn->Programmordner = QCoreApplication::applicationDirPath().toStdString();
  // Links with other programs go over the session bus; without one the program runs and the
  // link commands say that links are not available.
  const auto verknuepfungen = tarvex::platform::qt::DBusLinkService::Connect(tarvex::mainwindow::kBusName,
                                                                             tarvex::mainwindow::kBusObjekt);
  if (verknuepfungen) programm->lohn->verknuepfungen.DienstSetzen(verknuepfungen.get());
  // The program ends when the main window closes.
  const int ergebnis = QApplication::exec();
  programm->lohn->verknuepfungen.DienstSetzen(nullptr);
  return ergebnis;
}
