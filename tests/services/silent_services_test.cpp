#include "platform/services/silent_services.hpp"

#include <gtest/gtest.h>

#include "platform/forms/form.hpp"
#include "platform/forms/headless_forms.hpp"

namespace tarvex::platform {
namespace {

// A run without a desktop: every box is kept for the report and answered as Enter would,
// nothing reaches the desktop, and the windows go through the form service it was given.
TEST(SilentServicesTest, AskNobodyAndKeepTheMessages) {
  HeadlessForms forms;
  SilentServices silent{forms};
  Services& s = silent.services;

  EXPECT_EQ(s.messages.MsgBox("Zusatzbeitrag über 3% wird nicht akzeptiert!", msg::kYesNo, "Hinweis"), msg::kOk);
  ASSERT_EQ(silent.messages.shown.size(), 1u);
  EXPECT_EQ(silent.messages.shown[0].prompt, "Zusatzbeitrag über 3% wird nicht akzeptiert!");
  EXPECT_EQ(silent.messages.shown[0].style, msg::kYesNo);
  EXPECT_EQ(silent.messages.shown[0].title, "Hinweis");

  const InputAnswer answer = s.inputs.InputBox("Nettolohn?", "Hochrechnung", "2000");
  EXPECT_EQ(answer.text, "2000");
  EXPECT_FALSE(answer.cancelled);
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
