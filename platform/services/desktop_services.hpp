#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/pie_chart.hpp"
#include "platform/services/keyboard_state.hpp"
#include "platform/services/link_service.hpp"
#include "platform/services/message_service.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_service.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::platform {

// File dialogs. `filter` is in the runtime's form "Einkommen-Dateien (*.ein)|*.ein|";
// the answer is the chosen path, or nothing when cancelled. `folder` may end in a file
// name, which the dialog then preselects in that folder. The folder chooser starts in
// `folder` and answers the chosen folder's full path.
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                              const std::string& folder) = 0;
  virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                              const std::string& folder, const std::string& extension) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) = 0;
  // A file to append to: the save dialog, but an existing file is taken without the
  // question whether to overwrite it, since nothing of it is overwritten; a name that does
  // not exist yet is taken too. Where no such question is asked, this is SaveFile.
  virtual std::optional<std::string> AppendFile(const std::string& title, const std::string& filter,
                                                const std::string& folder, const std::string& extension) {
    return SaveFile(title, filter, folder, extension);
  }
};

// The colour dialog. Colours are 0x00BBGGRR values (red in the lowest byte). It opens with
// `initial` selected and `custom` as its sixteen custom colours, in its small form; the
// answer is the chosen colour, or nothing when cancelled or closed. Custom colours the user
// defines in the dialog are not kept.
class ColorDialogService {
 public:
  virtual ~ColorDialogService() = default;
  virtual std::optional<uint32_t> ChooseColor(uint32_t initial, const std::array<uint32_t, 16>& custom) = 0;
};

// The clipboard: text, PNG and SVG images.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual void Clear() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetImage(const std::vector<uint8_t>& png, const std::string& svg = {}) = 0;
};

// Outside programs and documents: opened with the desktop's handler, or a program started
// with its arguments (never through a shell). False when it could not be started.
class ShellService {
 public:
  virtual ~ShellService() = default;
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  virtual bool ProgramInstalled(const std::string& program) const = 0;

  // An editor of the package: a program with a window of its own that edits `file` (the
  // settings editor on tarvex.ini; it finds the file itself; one editor per file).
  // StartEditor starts it without waiting and keeps it; it outlives this program.
  // BringEditorToFront asks the editor of `file`, whoever started it, to show its window in
  // front and active; false when no editor answered. While an editor started here runs, and
  // while one brought to the front here runs, its window counts as one of this program's
  // (the main window leaves the top layer).
  virtual bool StartEditor(const std::string& program, const std::string& file) = 0;
  virtual bool BringEditorToFront(const std::string& file) = 0;
};

// "Now" as the program sees it.
struct DateTime {
  int year = 1992, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int weekday = 1;  // 1 Sunday .. 7 Saturday, as the runtime counts
};

class ClockService {
 public:
  virtual ~ClockService() = default;
  virtual DateTime Now() const = 0;
};

// The screen: its size in twips and its logical dots per inch.
struct ScreenInfo {
  int widthTwips = 0, heightTwips = 0;
  double logicalDpi = 96.0;
};

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  virtual ScreenInfo Screen() const = 0;
};

// The user's number format: the desktop's decimal and thousands separators.
class LocaleService {
 public:
  virtual ~LocaleService() = default;
  virtual std::string DecimalSeparator() const = 0;
  virtual std::string ThousandsSeparator() const = 0;
  // A date in the user's short date format; where the desktop gives none, the German
  // form day.month.year with two-digit day and month ("05.06.2023").
  virtual std::string ShortDate(const DateTime& date) const {
    const auto twoDigits = [](int n) {
      return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
    };
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year / 100) +
           twoDigits(date.year % 100);
  }
};

// One running instance per user: Acquire is false when another instance holds the lock.
// A crashed instance never blocks the next start.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  virtual bool Acquire() = 0;
};

class Form;

// Windows: a form shown modeless or modal (ShowModal returns when the form hides itself),
// hidden, or unloaded (its window destroyed; the model stays). The renderer implements it.
class FormService {
 public:
  virtual ~FormService() = default;
  virtual void Show(Form& form) = 0;
  virtual void ShowModal(Form& form) = 0;
  virtual void Hide(Form& form) = 0;
  virtual void Unload(Form& form) = 0;
};

// Everything the windows reach of the desktop, handed to them as one bundle.
struct Services {
  MessageService& messages;
  InputService& inputs;
  FileDialogService& files;
  ClipboardService& clipboard;
  ShellService& shell;
  ClockService& clock;
  ScreenService& screen;
  LocaleService& locale;
  InstanceLock& instanceLock;
  FormService& forms;
  PrintService& printer;
  WindowPictureService& windowPictures;
  KeyboardStateService& keyboard;
  MousePointerService& mousePointer;
  PieChartPictures& chartPictures;
  ColorDialogService& colors;
  // Links with other programs; nullptr when there is no session bus.
  LinkService* links = nullptr;
};

}  // namespace tarvex::platform
