// The program tarvexset: the desktop's services around the Qt renderer, which shows the
// settings editor's one window on the data folder's tarvex.ini, in front and active. The
// program ends when the window closes. One editor per file: started while another edits the
// same file, it brings that one to the front and ends at once.

#include <QApplication>
#include <QWidget>

#include "platform/ini/private_profile.hpp"
#include "platform/qt/editor_channel.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/renderer.hpp"
#include "settingseditor/setupform.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvexset");
  QApplication::setDesktopFileName("tarvexset");
  QApplication::setWindowIcon(tarvex::platform::qt::PictureIcon("tarvex"));

  const std::string datei = tarvex::platform::IniFile().string();
  tarvex::platform::qt::EditorClaim anspruch(datei);
  if (!anspruch.Take()) return 0;

  tarvex::platform::qt::QtServices desktop;
  tarvex::settingseditor::setupForm fenster(desktop.services(), datei);
  desktop.services().forms.Show(fenster);
  QWidget* sichtbar = desktop.renderer().WidgetOf(fenster);
  const auto nachVorne = [sichtbar] {
    if (sichtbar) tarvex::platform::qt::BringWindowToFront(*sichtbar);
  };
  anspruch.OnFrontRequested(nachVorne);
  nachVorne();
  return QApplication::exec();
}
