#include "tests/support/test_services.hpp"

#include <gtest/gtest.h>

namespace tarvex::platform {
namespace {

TEST(TestServicesTest, BundleReachesTheDoublesItOwns) {
  TestServices test;
  EXPECT_EQ(&test.services.messages, &test.messages);
  EXPECT_EQ(&test.services.forms, &test.forms);
  test.locale.decimal = ".";
  EXPECT_EQ(test.services.locale.DecimalSeparator(), ".");
  // Only the decimal separator was set above, so this is the value the double starts with; both
  // separators are now the same.
  EXPECT_EQ(test.services.locale.ThousandsSeparator(), ".");
  // Makes the next Acquire fail; the refused call still counts as an attempt.
  test.instanceLock.otherInstanceRunning = true;
  EXPECT_FALSE(test.services.instanceLock.Acquire());
  EXPECT_EQ(test.instanceLock.attempts, 1);
}

TEST(TestServicesTest, ClockWorksOutTheWeekday) {
  struct Case {
    int year, month, day, weekday;  // 1 Sunday .. 7 Saturday
  } cases[] = {
      {2000, 1, 1, 7},    // a Saturday
      {2023, 1, 1, 1},    // a Sunday
      {1992, 1, 1, 4},    // a Wednesday
      {2023, 11, 15, 4},  // a Wednesday
      {2024, 2, 29, 5},   // a Thursday, leap day
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedClock::At(c.year, c.month, c.day).weekday, c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
  FixedClock clock;
  // Set works out the weekday as well: 31 October 2023 gives 3 in the numbering from Sunday as 1.
  clock.Set(2023, 10, 31, 23, 59, 58);
  const DateTime now = clock.Now();
  EXPECT_EQ(now.month, 10);
  EXPECT_EQ(now.second, 58);
  EXPECT_EQ(now.weekday, 3);  // a Tuesday
}

TEST(TestServicesTest, FileDialogsAnswerInOrderThenCancel) {
  ScriptedFileDialogs files;
  // One answer for two calls: the open dialog uses it up, and the save dialog, finding none left,
  // reports a cancel as nullopt.
  files.answers = {"/tmp/a.ein"};
  EXPECT_EQ(files.OpenFile("Öffnen", "Einkommen-Dateien (*.ein)|*.ein|", "/tmp"), "/tmp/a.ein");
  EXPECT_EQ(files.SaveFile("Speichern", "Einkommen-Dateien (*.ein)|*.ein|", "/tmp", "ein"), std::nullopt);
  // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(files.asked.size(), 2u);
  EXPECT_FALSE(files.asked[0].save);
  EXPECT_TRUE(files.asked[1].save);
  EXPECT_EQ(files.asked[1].extension, "ein");
}

TEST(TestServicesTest, FolderChooserSharesTheScriptAndIsMarked) {
  ScriptedFileDialogs files;
  // Open and folder dialogs draw on the same list in call order. A nullopt entry cancels just its
  // own call, so the third call still gets the path behind it.
  files.answers = {"/srv/lohn/Daten", std::nullopt, "/tmp/a.ein"};
  EXPECT_EQ(files.ChooseFolder("Ordner für Daten wählen", "/srv"), "/srv/lohn/Daten");
  EXPECT_EQ(files.ChooseFolder("Ordner für Autos wählen", ""), std::nullopt);
  EXPECT_EQ(files.OpenFile("Öffnen", "Einkommen-Dateien (*.ein)|*.ein|", "/tmp"), "/tmp/a.ein");
  ASSERT_EQ(files.asked.size(), 3u);
  EXPECT_TRUE(files.asked[0].chooseFolder);
  EXPECT_FALSE(files.asked[0].save);
  EXPECT_EQ(files.asked[0].title, "Ordner für Daten wählen");
  EXPECT_EQ(files.asked[0].folder, "/srv");
  EXPECT_TRUE(files.asked[1].chooseFolder);
  EXPECT_FALSE(files.asked[2].chooseFolder);
}

TEST(TestServicesTest, ClipboardAndShellRecord) {
  RecordingClipboard clipboard;
  clipboard.SetText("Netto");
  clipboard.Clear();
  EXPECT_EQ(clipboard.Text(), "");
  EXPECT_EQ(clipboard.clears, 1);

  RecordingShell shell;
  shell.installed = {"gnome-calculator"};
  EXPECT_TRUE(shell.ProgramInstalled("gnome-calculator"));
  EXPECT_FALSE(shell.ProgramInstalled("kcalc"));
  EXPECT_TRUE(shell.StartProgram("gnome-calculator", {}));
  // A failing shell still records the request: OpenDocument returns false, yet the name appears in
  // opened.
  shell.succeeds = false;
  EXPECT_FALSE(shell.OpenDocument("LIESMICH.TXT"));
  // The two ProgramInstalled queries leave no entry here; the one StartProgram call does.
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.opened, std::vector<std::string>{"LIESMICH.TXT"});
}

class PasswordWindow : public Form {
 public:
  PasswordWindow() : Form("Form5") {}
  std::string typed;
};

TEST(TestServicesTest, ModalFormsRunTheScriptedUser) {
  TestServices test;
  PasswordWindow window;
  // Runs inside ShowModal in place of a user. It captures window by reference, and the form it is
  // handed is that same window, so Hide clears the visible flag checked below.
  test.forms.whileModal = [&](Form& form) {
    window.typed = "Geheim42";
    form.Hide();  // the OK button hides the window
  };
  test.services.forms.ShowModal(window);
  EXPECT_EQ(window.typed, "Geheim42");
  EXPECT_FALSE(window.visible);
  ASSERT_EQ(test.forms.calls.size(), 1u);
  EXPECT_EQ(test.forms.calls[0].what, "ShowModal");
  EXPECT_EQ(test.forms.calls[0].form, "Form5");
}

TEST(TestServicesTest, PrintersRecordPagesOrFailAsTold) {
  // Without a chosen printer the bundle answers as a run without printers: no list, pages
  // on A4 with fixed metrics, every job failing with 484.
  TestServices test;
  PrintService& drucker = test.services.printer;
  EXPECT_TRUE(drucker.Printers().empty());
  EXPECT_EQ(drucker.PrintableArea(), kA4Printable);
  const PrintResult ohne = drucker.Print(PageJob{});
  EXPECT_TRUE(ohne.failed());
  EXPECT_EQ(ohne.errorNumber, kNoPrinterErrorNumber);

  // The recorder: its area and metrics lay out the pages, its jobs keep them.
  RecordingPrinter recorder;
  recorder.printable = {190, 270};
  // drucker was taken from the bundle before this call and still reaches the recorder afterwards.
  test.printer.Use(recorder);
  PageCanvas seite = Pages(drucker);
  EXPECT_EQ(seite.ScaleWidth(), 190);
  seite.font.size = 10;
  EXPECT_EQ(seite.TextHeight("x"), 5.0);  // 10 points, 0.5 mm a point
  seite.Print("Zeile");
  // Starts a second page that stays empty, so the job has two pages and the text is on the first.
  seite.NewPage();
  EXPECT_EQ(drucker.Print(seite.Job("Auftrag")).status, PrintResult::Status::Printed);
  ASSERT_EQ(recorder.jobs.size(), 1u);
  EXPECT_EQ(recorder.jobs[0].pages.size(), 2u);
  EXPECT_EQ(recorder.jobs[0].pages[0][0].text, "Zeile");

  EXPECT_FALSE(drucker.SetCurrentPrinter("Keller"));
  EXPECT_TRUE(drucker.SetCurrentPrinter(kPdfPrinterName));
  EXPECT_EQ(drucker.CurrentPrinter(), kPdfPrinterName);
  recorder.failure = PrintResult{PrintResult::Status::Failed, kPrinterErrorNumber, "Papierstau", "Büro"};
  EXPECT_EQ(drucker.Print(seite.Job("Auftrag")).description, "Papierstau");
  // The failed job is kept too: one printed plus one failed makes two.
  EXPECT_EQ(recorder.jobs.size(), 2u);
}

}  // namespace
}  // namespace tarvex::platform
