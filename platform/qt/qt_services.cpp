#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "platform/qt/chart.hpp"
#include "platform/qt/clipboard.hpp"
#include "platform/qt/color_dialog.hpp"
#include "platform/qt/desktop_info.hpp"
#include "platform/qt/file_dialogs.hpp"
#include "platform/qt/input_box.hpp"
#include "platform/qt/instance_lock.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/mouse_pointer.hpp"
#include "platform/qt/print_service.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/shell.hpp"
#include "platform/qt/window_picture.hpp"
#include "platform/qt/x11_activation.hpp"

namespace tarvex::platform::qt {

struct QtServices::Impl {
  Impl() {
    // The notices of the start are activated with the start's time, never with none.
    TakeServerTimeAtStart();
    // Without a number locale of the user's, Qt's own number texts (the chart's labels) are
    // German like the program's.
    if (NoNumberLocale(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"))) {
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Qt's own dialogs and editing menus (the file dialog, a text box's context menu) speak
    // German like the rest of the program.
    if (translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&translator);
    }
  }
  ~Impl() { QCoreApplication::removeTranslator(&translator); }

  QTranslator translator;
  Renderer renderer;
  QtMessageService messages;
  QtInputService inputs;
  QtFileDialogs files;
  QtClipboard clipboard;
  QtShell shell;
  QtClock clock;
  QtScreen screen;
  QtLocale locale;
  QtInstanceLock instanceLock;
  // The printer the printouts go to (the system's printers or a PDF file).
  QtPrintService printer{files};
  // Pictures of the windows and the modifier keys held; the hourglass over the program.
  QtWindowPictures windowPictures{renderer};
  QtKeyboardState keyboard;
  QtMousePointer mousePointer;
  // Copies of the pie charts Qt Charts draws.
  QtPieChartPictures chartPictures;
  QtColorDialog colors;
  Services bundle{messages,     inputs,   files,   clipboard,      shell,    clock,        screen,        locale,
                  instanceLock, renderer, printer, windowPictures, keyboard, mousePointer, chartPictures, colors};
};

QtServices::QtServices() : impl_(std::make_unique<Impl>()) {}

QtServices::~QtServices() = default;

Services& QtServices::services() { return impl_->bundle; }

Renderer& QtServices::renderer() { return impl_->renderer; }

}  // namespace tarvex::platform::qt
