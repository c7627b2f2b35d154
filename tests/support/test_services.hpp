#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas/pie_chart.hpp"
#include "platform/forms/headless_forms.hpp"
#include "platform/services/desktop_services.hpp"
#include "platform/services/keyboard_state.hpp"
#include "platform/services/mouse_pointer.hpp"
#include "platform/services/print_service.hpp"
#include "platform/services/silent_services.hpp"
#include "platform/services/window_picture.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace tarvex::platform {

// Test doubles of the desktop services: each records what was asked of it and answers from
// a script or a fixed setting, so a test can drive start-up and windows without a desktop.

// File dialogs and the folder chooser: every dialog asked for is recorded; the answers are
// taken in order, and an empty script answers Cancel.
class ScriptedFileDialogs : public FileDialogService {
 public:
  struct Asked {
    bool save;
    std::string title, filter, folder, extension;
    bool chooseFolder = false;
    bool append = false;  // the save dialog that takes an existing file without asking
  };
  std::vector<Asked> asked;
  std::deque<std::optional<std::string>> answers;

  std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                      const std::string& folder) override {
    asked.push_back({false, title, filter, folder, {}});
    return Next();
  }
  std::optional<std::string> SaveFile(const std::string& title, const std::string& filter, const std::string& folder,
                                      const std::string& extension) override {
    asked.push_back({true, title, filter, folder, extension});
    return Next();
  }
  std::optional<std::string> AppendFile(const std::string& title, const std::string& filter, const std::string& folder,
                                        const std::string& extension) override {
    asked.push_back({true, title, filter, folder, extension, false, true});
    return Next();
  }
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override {
    asked.push_back({false, title, {}, folder, {}, true});
    return Next();
  }

 private:
  std::optional<std::string> Next() {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// A clipboard in memory: holds what was put there, and counts the clears.
class RecordingClipboard : public ClipboardService {
 public:
  std::string text;
  std::vector<uint8_t> png;
  std::string svg;
  int clears = 0;
  int imagesSet = 0;

  void Clear() override {
    text.clear();
    png.clear();
    svg.clear();
    ++clears;
  }
  void SetText(const std::string& value) override { text = value; }
  std::string Text() const override { return text; }
  void SetImage(const std::vector<uint8_t>& pngData, const std::string& svgData = {}) override {
    png = pngData;
    svg = svgData;
    ++imagesSet;
  }
};

// Outside programs: records documents opened and programs started; `installed` lists the
// programs that exist, `succeeds` decides whether opening and starting work. An editor runs
// on each file of `editorsRunning`: started while `succeeds`, or put there by the test as
// one started outside, until the test ends it; `editorAnswers` decides whether a running
// editor answers the request to come to the front, and `broughtToFront` lists the files
// whose editor answered.
class RecordingShell : public ShellService {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
  };
  struct EditorStarted {
    std::string program, file;
  };
  std::vector<std::string> opened;
  std::vector<Started> started;
  std::set<std::string> installed;
  bool succeeds = true;
  std::vector<EditorStarted> editorsStarted;
  std::set<std::string> editorsRunning;
  std::vector<std::string> broughtToFront;
  bool editorAnswers = true;

  bool StartEditor(const std::string& program, const std::string& file) override {
    editorsStarted.push_back({program, file});
    if (succeeds) editorsRunning.insert(file);
    return succeeds;
  }
  bool BringEditorToFront(const std::string& file) override {
    if (!editorAnswers || !editorsRunning.contains(file)) return false;
    broughtToFront.push_back(file);
    return true;
  }

  bool OpenDocument(const std::string& pathOrUrl) override {
    opened.push_back(pathOrUrl);
    return succeeds;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return succeeds;
  }
  bool ProgramInstalled(const std::string& program) const override { return installed.contains(program); }
};

// A clock standing still at `now` until the test moves it.
class FixedClock : public ClockService {
 public:
  DateTime now = At(2023, 6, 15, 10, 0, 0);

  DateTime Now() const override { return now; }

  // A date and time with its weekday (1 Sunday .. 7 Saturday) worked out, so tests name
  // only the date. Gregorian calendar.
  static DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    const int sundayZero = (y + y / 4 - y / 100 + y / 400 + kMonthOffset[month - 1] + day) % 7;
    return DateTime{year, month, day, hour, minute, second, sundayZero + 1};
  }
  void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    now = At(year, month, day, hour, minute, second);
  }
};

// A screen of 1920 x 1080 pixels at 96 dots per inch (15 twips per pixel) unless set.
class FixedScreen : public ScreenService {
 public:
  ScreenInfo info{1920 * 15, 1080 * 15, 96.0};
  ScreenInfo Screen() const override { return info; }
};

// The German number format unless set.
using FixedLocale = FixedSeparators;

// The single-instance lock: `otherInstanceRunning` makes every Acquire fail.
class ScriptedInstanceLock : public InstanceLock {
 public:
  bool otherInstanceRunning = false;
  int attempts = 0;
  bool Acquire() override {
    ++attempts;
    return !otherInstanceRunning;
  }
};

// The parts of the desktop a headless run has none of. Each forwards to the double a test
// chose with Use; without one it answers as the silent services do: no printer (the list is
// empty and every job fails), no window pictures, no modifier key held, the pointer left as
// it is, no chart pictures.
class TestPrinter : public PrintService {
 public:
  void Use(PrintService& printer) { chosen_ = &printer; }
  std::vector<std::string> Printers() const override { return target().Printers(); }
  std::string CurrentPrinter() const override { return target().CurrentPrinter(); }
  bool SetCurrentPrinter(const std::string& name) override { return target().SetCurrentPrinter(name); }
  PageSize PrintableArea() const override { return target().PrintableArea(); }
  const TextMetrics& Metrics() const override { return target().Metrics(); }
  PrintResult Print(const PageJob& job) override { return target().Print(job); }

 private:
  PrintService& target() const { return chosen_ ? *chosen_ : silent_; }
  PrintService* chosen_ = nullptr;
  mutable NoPrinter silent_;
};

class TestWindowPictures : public WindowPictureService {
 public:
  void Use(WindowPictureService& pictures) { chosen_ = &pictures; }
  std::vector<uint8_t> Grab(Form& form, PictureFormat format) override { return target().Grab(form, format); }

 private:
  WindowPictureService& target() { return chosen_ ? *chosen_ : silent_; }
  WindowPictureService* chosen_ = nullptr;
  NoWindowPictures silent_;
};

class TestKeyboardState : public KeyboardStateService {
 public:
  void Use(KeyboardStateService& keyboard) { chosen_ = &keyboard; }
  int16_t ShiftState() const override { return chosen_ ? chosen_->ShiftState() : silent_.ShiftState(); }

 private:
  KeyboardStateService* chosen_ = nullptr;
  NoModifierKeys silent_;
};

class TestMousePointer : public MousePointerService {
 public:
  void Use(MousePointerService& pointer) { chosen_ = &pointer; }
  void SetBusy() override { target().SetBusy(); }
  void Restore() override { target().Restore(); }

 private:
  MousePointerService& target() { return chosen_ ? *chosen_ : silent_; }
  MousePointerService* chosen_ = nullptr;
  UnchangedPointer silent_;
};

class TestChartPictures : public PieChartPictures {
 public:
  void Use(PieChartPictures& pictures) { chosen_ = &pictures; }
  std::vector<uint8_t> Png(const PieChart& chart) override { return target().Png(chart); }
  std::string Svg(const PieChart& chart) override { return target().Svg(chart); }

 private:
  PieChartPictures& target() { return chosen_ ? *chosen_ : silent_; }
  PieChartPictures* chosen_ = nullptr;
  NoChartPictures silent_;
};

// The colour dialog: every call is recorded with its initial and custom colours; the
// answers are taken in order, and an empty script answers Cancel.
class ScriptedColors : public ColorDialogService {
 public:
  struct Asked {
    uint32_t initial;
    std::array<uint32_t, 16> custom;
  };
  std::vector<Asked> asked;
  std::deque<std::optional<uint32_t>> answers;

  std::optional<uint32_t> ChooseColor(uint32_t initial, const std::array<uint32_t, 16>& custom) override {
    asked.push_back({initial, custom});
    if (answers.empty()) return std::nullopt;
    const std::optional<uint32_t> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// One double of every service and the bundle the windows take (without links: no session
// bus); the windows are handled by HeadlessForms, which follows the forms' life cycle. Not
// copyable: the bundle refers to the members.
struct TestServices {
  ScriptedMessages messages;
  ScriptedInputs inputs;
  ScriptedFileDialogs files;
  RecordingClipboard clipboard;
  RecordingShell shell;
  FixedClock clock;
  FixedScreen screen;
  FixedLocale locale;
  ScriptedInstanceLock instanceLock;
  HeadlessForms forms;
  TestPrinter printer;
  TestWindowPictures windowPictures;
  TestKeyboardState keyboard;
  TestMousePointer mousePointer;
  TestChartPictures chartPictures;
  ScriptedColors colors;
  Services services{messages,     inputs, files,   clipboard,      shell,    clock,        screen,        locale,
                    instanceLock, forms,  printer, windowPictures, keyboard, mousePointer, chartPictures, colors};

  // The bundle of these doubles with another window service (the renderer, or a second
  // headless one).
  Services WithForms(FormService& otherForms) {
    return {messages,     inputs,     files,   clipboard,      shell,    clock,        screen,        locale,
            instanceLock, otherForms, printer, windowPictures, keyboard, mousePointer, chartPictures, colors};
  }

  TestServices() = default;
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;
};

}  // namespace tarvex::platform

#include "platform/services/print_service.hpp"

namespace tarvex::platform {

// The printer for tests: records every job of pages; `failure`, when set, is the answer to
// the next jobs instead of printing (a printer error, or a cancelled PDF choice), and such a
// job is recorded as cancelled. Pages are laid out on `printable` with fixed metrics (a
// 10-point line 5 mm high, each character 2 mm wide).
class RecordingPrinter : public PrintService {
 public:
  std::vector<PageJob> jobs;
  PageSize printable = kA4Printable;
  FixedTextMetrics metrics;
  std::optional<PrintResult> failure;
  std::vector<std::string> printers{"Büro", kPdfPrinterName};
  std::string current = "Büro";

  mutable int listed = 0;  // how often the list of printers was asked for

  std::vector<std::string> Printers() const override {
    ++listed;
    return printers;
  }
  std::string CurrentPrinter() const override { return current; }
  bool SetCurrentPrinter(const std::string& name) override {
    for (const std::string& p : printers) {
      if (p == name) {
        current = name;
        return true;
      }
    }
    return false;
  }
  PageSize PrintableArea() const override { return printable; }
  const TextMetrics& Metrics() const override { return metrics; }
  PrintResult Print(const PageJob& job) override {
    jobs.push_back(job);
    if (failure) return *failure;
    return {PrintResult::Status::Printed, 0, {}, current};
  }
};

}  // namespace tarvex::platform

#include "platform/services/mouse_pointer.hpp"

namespace tarvex::platform {

// The mouse pointer for tests: records the calls, counts the busy pointers not yet restored
// and the restores that had no busy pointer to restore.
class RecordingMousePointer : public MousePointerService {
 public:
  std::vector<std::string> calls;
  int depth = 0;
  int unbalanced = 0;

  void SetBusy() override {
    calls.emplace_back("busy");
    ++depth;
  }
  void Restore() override {
    calls.emplace_back("restore");
    if (depth == 0) {
      ++unbalanced;
      return;
    }
    --depth;
  }
};

}  // namespace tarvex::platform
