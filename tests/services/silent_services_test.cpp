#include "platform/services/silent_services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/forms/headless_forms.hpp"

namespace tarvex::platform {
namespace {

// A message box nobody sees answers with the button Enter would press (the style's first
// button unless it names the second or third; a box with fewer buttons takes its last) and
// keeps its texts, whatever icon it shows.
TEST(SilentServicesTest, MessageBoxAnswersWithItsDefaultButton) {
  struct Case {
    const char* name;
    int16_t style;
    int16_t answer;
  };
  const Case cases[] = {
      {"OK only", msg::kOkOnly, msg::kOk},
      {"OK only, an icon", msg::kExclamation, msg::kOk},
      {"OK only, second button named", msg::kOkOnly | msg::kDefaultButton2, msg::kOk},
      {"OK/Cancel", msg::kOkCancel | msg::kQuestion, msg::kOk},
      {"OK/Cancel, second", msg::kOkCancel | msg::kDefaultButton2, msg::kCancel},
      {"OK/Cancel, third named", msg::kOkCancel | msg::kDefaultButton3, msg::kCancel},
      {"Abort/Retry/Ignore", msg::kAbortRetryIgnore | msg::kCritical, msg::kAbort},
      {"Abort/Retry/Ignore, second", msg::kAbortRetryIgnore | msg::kDefaultButton2, msg::kRetry},
      {"Abort/Retry/Ignore, third", msg::kAbortRetryIgnore | msg::kDefaultButton3, msg::kIgnore},
      {"Yes/No/Cancel", msg::kYesNoCancel | msg::kQuestion, msg::kYes},
      {"Yes/No/Cancel, second", msg::kYesNoCancel | msg::kDefaultButton2, msg::kNo},
      {"Yes/No/Cancel, third", msg::kYesNoCancel | msg::kDefaultButton3, msg::kCancel},
      {"Yes/No", msg::kYesNo, msg::kYes},
      {"Yes/No with a question", msg::kYesNo | msg::kQuestion, msg::kYes},
      {"Yes/No, second", msg::kYesNo | msg::kQuestion | msg::kDefaultButton2, msg::kNo},
      {"Yes/No, third named", msg::kYesNo | msg::kDefaultButton3, msg::kNo},
      {"Retry/Cancel", msg::kRetryCancel | msg::kExclamation, msg::kRetry},
      {"Retry/Cancel, second", msg::kRetryCancel | msg::kDefaultButton2, msg::kCancel},
  };
  for (const Case& c : cases) {
    HeadlessForms forms;
    SilentServices silent{forms};
    EXPECT_EQ(silent.services.messages.MsgBox("Text", c.style, "Titel"), c.answer) << c.name;
    ASSERT_EQ(silent.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(silent.messages.shown[0].prompt, "Text") << c.name;
    EXPECT_EQ(silent.messages.shown[0].style, c.style) << c.name;
    EXPECT_EQ(silent.messages.shown[0].title, "Titel") << c.name;
  }
}

// The boxes of a run are reported in their order as "title: prompt".
TEST(SilentServicesTest, KeepsTheMessagesInTheirOrder) {
  SilentMessages messages;
  messages.MsgBox("Zusatzbeitrag über 3% wird nicht akzeptiert!", msg::kExclamation, "Hinweis");
  messages.MsgBox("Weiter?", msg::kYesNo, "Frage");
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{"Hinweis: Zusatzbeitrag über 3% wird nicht akzeptiert!", "Frage: Weiter?"}));
}

// An input box nobody sees counts as cancelled, whatever its default text; scripted answers
// are given in their order, and a box beyond them is cancelled again.
TEST(SilentServicesTest, InputBoxIsCancelledUnlessAnswered) {
  struct Case {
    const char* name;
    std::vector<InputAnswer> script;
    std::vector<InputAnswer> expected;  // the answers of three boxes in a row
  };
  const InputAnswer cancelled{"", true};
  const Case cases[] = {
      {"no script", {}, {cancelled, cancelled, cancelled}},
      {"one answer", {{"2500", false}}, {{"2500", false}, cancelled, cancelled}},
      {"an empty entry is no cancel", {{"", false}}, {{"", false}, cancelled, cancelled}},
      {"two answers", {{"1", false}, {"", true}}, {{"1", false}, cancelled, cancelled}},
  };
  for (const Case& c : cases) {
    HeadlessForms forms;
    SilentServices silent{forms};
    silent.inputs.answers.assign(c.script.begin(), c.script.end());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const InputAnswer answer = silent.services.inputs.InputBox("Nettolohn?", "Hochrechnung", "2000");
      EXPECT_EQ(answer.text, c.expected[i].text) << c.name << ", box " << i;
      EXPECT_EQ(answer.cancelled, c.expected[i].cancelled) << c.name << ", box " << i;
    }
  }
}

// Nothing reaches the desktop, and the windows go through the form service the run gave.
TEST(SilentServicesTest, OpenNothingAndAskNobody) {
  HeadlessForms forms;
  SilentServices silent{forms};
  Services& s = silent.services;
  EXPECT_EQ(s.files.OpenFile("Öffnen", "*.ein", "/tmp"), std::nullopt);
  EXPECT_EQ(s.files.SaveFile("Speichern", "*.ein", "/tmp", "ein"), std::nullopt);
  EXPECT_EQ(s.files.ChooseFolder("Ordner für Daten wählen", "/tmp"), std::nullopt);

  s.clipboard.SetText("3.000,00  €");
  EXPECT_EQ(s.clipboard.Text(), "3.000,00  €");
  s.clipboard.Clear();
  EXPECT_EQ(s.clipboard.Text(), "");

  EXPECT_FALSE(s.shell.OpenDocument("https://example.org"));
  EXPECT_FALSE(s.shell.StartProgram("kcalc", {}));
  EXPECT_FALSE(s.shell.ProgramInstalled("kcalc"));
  EXPECT_TRUE(s.instanceLock.Acquire());
  EXPECT_TRUE(s.instanceLock.Acquire());

  EXPECT_EQ(s.locale.DecimalSeparator(), ",");
  EXPECT_EQ(s.locale.ThousandsSeparator(), ".");
  EXPECT_EQ(s.screen.Screen().logicalDpi, 96.0);
  EXPECT_EQ(&s.forms, &forms);
  EXPECT_EQ(s.links, nullptr);
}

// Nothing is printed or drawn: there is no printer, a job fails, no key is held.
TEST(SilentServicesTest, NoPrinterNoPicturesNoKeys) {
  HeadlessForms forms;
  SilentServices silent{forms};
  Services& s = silent.services;
  EXPECT_TRUE(s.printer.Printers().empty());
  EXPECT_FALSE(s.printer.SetCurrentPrinter("Büro"));
  EXPECT_EQ(s.printer.Print(PageJob{}).status, PrintResult::Status::Failed);
  Form form("Lohn");
  EXPECT_TRUE(s.windowPictures.Grab(form, PictureFormat::Png).empty());
  EXPECT_EQ(s.keyboard.ShiftState(), 0);
}

// Nothing is printed, pictured or linked: the printer list is empty and a job fails as
// without a printer, no window or chart picture comes back, no key is held.
TEST(SilentServicesTest, NoPrinterPicturesKeysOrLinks) {
  HeadlessForms forms;
  SilentServices silent{forms};
  Services& s = silent.services;
  EXPECT_TRUE(s.printer.Printers().empty());
  const PrintResult result = s.printer.Print(PageJob{});
  EXPECT_TRUE(result.failed());
  EXPECT_EQ(result.errorNumber, kNoPrinterErrorNumber);
  Form form("Lohn");
  EXPECT_TRUE(s.windowPictures.Grab(form, PictureFormat::Png).empty());
  EXPECT_TRUE(s.chartPictures.Png(PieChart{}).empty());
  EXPECT_EQ(s.chartPictures.Svg(PieChart{}), "");
  EXPECT_EQ(s.keyboard.ShiftState(), 0);
  EXPECT_EQ(s.links, nullptr);
}

// The stopped clock names a real day: 1 January 2023 was a Sunday (weekday 1).
TEST(SilentServicesTest, ClockStandsWhereItIsSet) {
  HeadlessForms forms;
  SilentServices silent{forms};
  const DateTime start = silent.services.clock.Now();
  EXPECT_EQ(start.year, 2023);
  EXPECT_EQ(start.month, 1);
  EXPECT_EQ(start.day, 1);
  EXPECT_EQ(start.weekday, 1);
  silent.clock.now.year = 2022;
  EXPECT_EQ(silent.services.clock.Now().year, 2022);
}

}  // namespace
}  // namespace tarvex::platform
