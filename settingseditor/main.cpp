// The program tarvexset: the desktop's services around the Qt renderer, which shows the
// settings editor's one window on the data folder's tarvex.ini. The program ends when the
// window closes.

#include <QApplication>

#include "platform/ini/private_profile.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/renderer.hpp"
#include "settingseditor/setupform.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvexset");
  QApplication::setDesktopFileName("tarvexset");
  QApplication::setWindowIcon(tarvex::platform::qt::PictureIcon("tarvex"));

  tarvex::platform::qt::QtServices desktop;
  tarvex::settingseditor::setupForm fenster(desktop.services(), tarvex::platform::IniFile());
  desktop.services().forms.Show(fenster);
  return QApplication::exec();
}
