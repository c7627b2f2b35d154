// The program tarvexset: the desktop's services around the Qt renderer, which shows the
// settings editor's one window on the data folder's tarvex.ini, in front and active. The
// program ends when the window closes. One editor per file: started while another edits the
// same file, it brings that one to the front and ends at once. The time of the user's input
// that started it, from its startup id, goes with every request to come to the front that
// the start makes. Where the channel for that is missing, the user is told so: by the editor
// that has no channel once its window shows, by a second start that finds no answer before
// it ends. Asked to end by the system (a session that ends, a kill), it ends at once as at a
// normal end, leaving neither channel nor lock behind.

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "platform/ini/private_profile.hpp"
#include "platform/qt/editor_channel.hpp"
#include "platform/qt/end_request.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/user_time.hpp"
#include "settingseditor/setupform.hpp"

int main(int argc, char* argv[]) {
  // Read before the application object, whose platform takes the id out of the environment.
  const char* startId = std::getenv("DESKTOP_STARTUP_ID");
  const unsigned long startzeit = tarvex::platform::qt::TimeOfStartupId(startId ? startId : "");

  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvexset");
  QApplication::setDesktopFileName("tarvexset");
  QApplication::setWindowIcon(tarvex::platform::qt::PictureIcon("tarvex"));
  const tarvex::platform::qt::EndRequest ende;

  const std::string datei = tarvex::platform::IniFile().string();
  tarvex::platform::qt::EditorClaim anspruch(datei);
  const bool bearbeiten = anspruch.Take(startzeit);
  tarvex::platform::qt::QtServices desktop;
  const auto melden = [&desktop, &anspruch] {
    if (anspruch.Problem().empty()) return;
    desktop.services().messages.MsgBox(anspruch.Problem(), tarvex::platform::msg::kExclamation, "Starteinstellungen");
  };
  if (!bearbeiten) {
    melden();
    return 0;
  }

  tarvex::settingseditor::setupForm fenster(desktop.services(), datei);
  desktop.services().forms.Show(fenster);
  QWidget* sichtbar = desktop.renderer().WidgetOf(fenster);
  const auto nachVorne = [sichtbar](unsigned long zeit) {
    if (sichtbar) tarvex::platform::qt::BringWindowToFront(*sichtbar, zeit);
  };
  anspruch.OnFrontRequested(nachVorne);
  nachVorne(startzeit);
  melden();
  if (ende.Asked()) return 0;
  return QApplication::exec();
}
