#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/pie_chart.hpp"
#include "platform/services/desktop_services.hpp"
#include "platform/services/keyboard_state.hpp"
#include "platform/services/message_service.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_service.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::platform {

// Services for runs without a desktop (the profile calculator, computations on a copy of
// the calculation state): they draw nothing, open nothing and ask nobody. Message boxes are
// collected so the run can report them; a message box takes the answer a user gets by
// pressing Enter, an input box counts as cancelled.

// Every box shown is kept with its texts; the answer is the style's default button, the one
// Enter presses (msg::DefaultAnswer): OK, Yes, Abort or Retry unless the style names the
// second or third button.
class SilentMessages : public MessageService {
 public:
  struct Shown {
    std::string prompt;
    int16_t style;
    std::string title;
  };
  std::vector<Shown> shown;

  int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override {
    shown.push_back({prompt, style, title});
    return msg::DefaultAnswer(style);
  }

  // The boxes shown as "title: prompt", for a run's report.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.title + ": " + s.prompt);
    return texts;
  }
};

// An input box counts as cancelled (an empty text), unless the caller has scripted its
// answers: then each box takes the next one, and a box beyond them is cancelled again.
class SilentInputs : public InputService {
 public:
  std::deque<InputAnswer> answers;

  InputAnswer InputBox(const std::string&, const std::string&, const std::string&) override {
    if (answers.empty()) return {"", true};
    InputAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// A file dialog or the folder chooser is cancelled.
class SilentFileDialogs : public FileDialogService {
 public:
  std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFile(const std::string&, const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
};

// A clipboard of the run's own: what is put there stays in memory and never reaches the
// desktop's clipboard.
class SilentClipboard : public ClipboardService {
 public:
  void Clear() override { text_.clear(); }
  void SetText(const std::string& value) override { text_ = value; }
  std::string Text() const override { return text_; }
  void SetImage(const std::vector<uint8_t>&, const std::string& = {}) override {}

 private:
  std::string text_;
};

// No program is installed and nothing is opened or started.
class SilentShell : public ShellService {
 public:
  bool OpenDocument(const std::string&) override { return false; }
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  bool ProgramInstalled(const std::string&) const override { return false; }
  bool StartEditor(const std::string&, const std::string&) override { return false; }
  bool BringEditorToFront(const std::string&) override { return false; }
};

// A clock standing at `now`: Sunday, 1 January 2023, unless set. A run without a desktop
// shows no time, so no result depends on it.
class StoppedClock : public ClockService {
 public:
  DateTime now{2023, 1, 1, 0, 0, 0, 1};
  DateTime Now() const override { return now; }
};

// A screen of 1920 x 1080 pixels at 96 dots per inch (15 twips per pixel): normal fonts,
// room for the enlarged window.
class StandardScreen : public ScreenService {
 public:
  ScreenInfo Screen() const override { return {1920 * 15, 1080 * 15, 96.0}; }
};

// Number separators given by the caller; German ones unless set.
class FixedSeparators : public LocaleService {
 public:
  std::string decimal = ",";
  std::string thousands = ".";
  std::string DecimalSeparator() const override { return decimal; }
  std::string ThousandsSeparator() const override { return thousands; }
};

// A run without a desktop is never a second instance.
class NoInstanceLock : public InstanceLock {
 public:
  bool Acquire() override { return true; }
};

// No printer: the list is empty and every job fails (NoPrinter of print_service.hpp).

// No window is drawn, so no picture of it can be taken.
class NoWindowPictures : public WindowPictureService {
 public:
  std::vector<uint8_t> Grab(Form&, PictureFormat) override { return {}; }
};

// No modifier key is held.
class NoModifierKeys : public KeyboardStateService {
 public:
  int16_t ShiftState() const override { return 0; }
};

// The pointer stays as it is.
class UnchangedPointer : public MousePointerService {
 public:
  void SetBusy() override {}
  void Restore() override {}
};

// No chart is drawn, so no picture of it can be made.
class NoChartPictures : public PieChartPictures {
 public:
  std::vector<uint8_t> Png(const PieChart&) override { return {}; }
  std::string Svg(const PieChart&) override { return {}; }
};

// The colour dialog is cancelled.
class SilentColors : public ColorDialogService {
 public:
  std::optional<uint32_t> ChooseColor(uint32_t, const std::array<uint32_t, 16>&) override { return std::nullopt; }
};

// The bundle of the services above (without links: no session bus); the windows go through
// `forms`, which the caller chooses (a headless form service follows the forms' life cycle
// without drawing). Not copyable: the bundle refers to the members.
struct SilentServices {
  explicit SilentServices(FormService& forms)
      : services{messages,     inputs, files,   clipboard,      shell,    clock,        screen,        locale,
                 instanceLock, forms,  printer, windowPictures, keyboard, mousePointer, chartPictures, colors} {}
  SilentServices(const SilentServices&) = delete;
  SilentServices& operator=(const SilentServices&) = delete;

  SilentMessages messages;
  SilentInputs inputs;
  SilentFileDialogs files;
  SilentClipboard clipboard;
  SilentShell shell;
  StoppedClock clock;
  StandardScreen screen;
  FixedSeparators locale;
  NoInstanceLock instanceLock;
  NoPrinter printer;
  NoWindowPictures windowPictures;
  NoModifierKeys keyboard;
  UnchangedPointer mousePointer;
  NoChartPictures chartPictures;
  SilentColors colors;
  Services services;
};

}  // namespace tarvex::platform
