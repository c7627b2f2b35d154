#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/qt/clipboard.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dbus_link_service.hpp"
#include "platform/qt/desktop_info.hpp"
#include "platform/qt/file_dialogs.hpp"
#include "platform/qt/input_box.hpp"
#include "platform/qt/instance_lock.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/shell.hpp"

namespace tarvex::platform::qt {
namespace {

std::vector<std::string> ButtonTexts(const BuiltMessageBox& built) {
  std::vector<std::string> texts;
  for (QAbstractButton* b : built.box->buttons()) texts.push_back(b->text().toStdString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

QAbstractButton* ButtonWithText(QMessageBox& box, const char* text) {
  for (QAbstractButton* b : box.buttons()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  return nullptr;
}

// The lines a word-wrapping label shows its text in: exactly `lines`, or when `lines` is 0,
// more than one (a text too wide for one line).
void ExpectShownLines(const QLabel& label, int lines) {
  const QFontMetrics metrik(label.font());
  const int zeilen =
      metrik.boundingRect(QRect(0, 0, label.contentsRect().width(), 100000), Qt::TextWordWrap, label.text()).height() /
      metrik.lineSpacing();
  if (lines > 0) {
    EXPECT_EQ(zeilen, lines);
  } else {
    EXPECT_GE(zeilen, 2);
  }
}

// Where the boxes' pictures are saved for review.
QString PictureFolder() {
  const QString ordner = QStringLiteral(TARVEX_TEST_OUTPUT) + QStringLiteral("/bilder");
  QDir().mkpath(ordner);
  return ordner;
}

TEST(MessageBoxTest, ButtonsAnswersAndIconsOfEachStyle) {
  struct Case {
    const char* name;
    int16_t style;
    std::vector<std::pair<const char*, int16_t>> buttons;  // text and the code it answers
    QMessageBox::Icon icon;
    const char* defaultButton;
    const char* escapeButton;  // nullptr: no escape
  };
  using namespace msg;
  const Case cases[] = {
      {"OK only", kOkOnly, {{"OK", kOk}}, QMessageBox::NoIcon, "OK", "OK"},
      {"OK/Cancel, exclamation",
       kOkCancel + kExclamation,
       {{"OK", kOk}, {"Abbrechen", kCancel}},
       QMessageBox::Warning,
       "OK",
       "Abbrechen"},
      {"abort/retry/ignore, critical",
       kAbortRetryIgnore + kCritical,
       {{"&Abbrechen", kAbort}, {"&Wiederholen", kRetry}, {"&Ignorieren", kIgnore}},
       QMessageBox::Critical,
       "&Abbrechen",
       nullptr},
      {"yes/no/cancel, question, second default",
       kYesNoCancel + kQuestion + kDefaultButton2,
       {{"&Ja", kYes}, {"&Nein", kNo}, {"Abbrechen", kCancel}},
       QMessageBox::Question,
       "&Nein",
       "Abbrechen"},
      {"yes/no, information, third default on two buttons",
       kYesNo + kInformation + kDefaultButton3,
       {{"&Ja", kYes}, {"&Nein", kNo}},
       QMessageBox::Information,
       "&Nein",
       nullptr},
      {"retry/cancel",
       kRetryCancel,
       {{"&Wiederholen", kRetry}, {"Abbrechen", kCancel}},
       QMessageBox::NoIcon,
       "&Wiederholen",
       "Abbrechen"},
  };
  for (const Case& c : cases) {
    BuiltMessageBox built = BuildMessageBox("Bitte beachten", c.style, "Hinweis!");
    QMessageBox& box = *built.box;
    ASSERT_EQ(box.buttons().size(), static_cast<qsizetype>(c.buttons.size())) << c.name;
    for (const auto& [text, answer] : c.buttons) {
      QAbstractButton* b = ButtonWithText(box, text);
      ASSERT_NE(b, nullptr) << c.name << ": " << text;
      EXPECT_EQ(built.answers.at(b), answer) << c.name << ": " << text;
    }
    EXPECT_EQ(box.icon(), c.icon) << c.name;
    EXPECT_EQ(box.defaultButton(), ButtonWithText(box, c.defaultButton)) << c.name;
    EXPECT_EQ(box.escapeButton(), c.escapeButton ? ButtonWithText(box, c.escapeButton) : nullptr) << c.name;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Hinweis!")) << c.name;
    EXPECT_EQ(box.text(), QStringLiteral("Bitte beachten")) << c.name;
  }
}

TEST(MessageBoxTest, WithoutATitleTheProgramNameShows) {
  BuiltMessageBox built = BuildMessageBox(
      "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
      "und wird nicht ausgeführt!",
      msg::kOkOnly, "");
  EXPECT_EQ(built.box->windowTitle(), QStringLiteral("Tarvex"));
  EXPECT_EQ(ButtonTexts(built), std::vector<std::string>{"OK"});
}

// A short text in a box with a long title: the box is wide enough for the title in a bold
// face and the title bar's icon and buttons, so no window manager cuts it.
TEST(MessageBoxTest, TheBoxIsAsWideAsItsTitleNeeds) {
  for (const char* titel : {"Tarvex: Starteinstellungen", "Tarvex"}) {
    SCOPED_TRACE(titel);
    BuiltMessageBox built = BuildMessageBox("Paßwortvergleich negativ!\nSpeichern abgebrochen!", msg::kOkOnly, titel);
    built.box->show();
    QApplication::processEvents();
    QFont fett = built.box->font();
    fett.setBold(true);
    EXPECT_GE(built.box->width(), QFontMetrics(fett).horizontalAdvance(QString::fromUtf8(titel)) + kTitleBarRoom);
    built.box->hide();
  }
}

// A line of the text that fits within the main window's width stays one line: Qt alone
// wraps at 500 pixels and set "werden" and "(U-Kasse)" alone. A longer line wraps within that
// width. Each box is saved as a picture (bilder/meldung_<name>.png).
TEST(MessageBoxTest, ALineThatFitsIsNeverBroken) {
  std::string lang;
  for (int i = 0; i < 40; ++i) lang += "Wort ";
  struct Case {
    const char* name;
    std::string text;
    int16_t style;
    int lines;  // the lines the box shows
  };
  const Case cases[] = {
      {"jahresende",
       "Die Berechnungen können nur bis zum Jahr 2023 durchgeführt werden\n"
       "Darum wird jetzt auf das Jahr 2023 eingestellt!",
       msg::kExclamation, 2},
      {"vwl_schritt3",
       "Der Anteil des Arbeitgebers an den VWL wird nun noch dem Beitrag (U-Kasse)\r"
       "sowie dem Bruttolohn hinzugerechnet.",
       msg::kExclamation, 2},
      {"crlf", "Erste Zeile\r\nZweite Zeile\r\nDritte Zeile", msg::kInformation, 3},
      // 200 characters of words: wider than the main window, so it wraps.
      {"lang", lang, msg::kCritical, 0},
  };
  const QString ordner = PictureFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuiltMessageBox built = BuildMessageBox(c.text, c.style, "Bitte beachten!");
    built.box->show();
    QApplication::processEvents();
    auto* label = built.box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    ExpectShownLines(*label, c.lines);
    EXPECT_LE(label->width(), Pixels(kWidestMessageTwips));
    EXPECT_TRUE(built.box->grab().save(ordner + QStringLiteral("/meldung_%1.png").arg(QString::fromLatin1(c.name))));
    built.box->hide();
  }
}

TEST(MessageBoxTest, TheServiceAnswersWithTheChosenButton) {
  QtMessageService messages;
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ButtonWithText(*box, "&Nein")->click();
  });
  EXPECT_EQ(messages.MsgBox("Speichern?", msg::kYesNoCancel + msg::kQuestion, "Tarvex"), msg::kNo);
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->reject();  // closed through the title bar: the escape button's answer
  });
  EXPECT_EQ(messages.MsgBox("Speichern?", msg::kYesNoCancel, "Tarvex"), msg::kCancel);
}

// The save dialog asks before it replaces an existing file; the one for appending takes an
// existing file without that question (nothing of it is overwritten), and a new name too.
TEST(FileDialogTest, AppendingTakesAnExistingFileWithoutAsking) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const std::string vorhanden = ToStd(ordner.filePath(QStringLiteral("daten.csv")));
  const std::string neu = ToStd(ordner.filePath(QStringLiteral("neu.csv")));
  {
    QFile datei(ToQString(vorhanden));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("\"ID\"\r\n");
  }
  struct Case {
    const char* name;
    bool anhaengen;
    std::string datei;
    bool gefragt;
  };
  const Case faelle[] = {
      {"appending to an existing file", true, vorhanden, false},
      {"appending to a new file", true, neu, false},
      {"replacing an existing file", false, vorhanden, true},
      {"a new file", false, neu, false},
  };
  QtFileDialogs dateien;
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    bool gefragt = false;
    bool dialogGezeigt = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialogGezeigt = true;
      // A question runs inside the dialog's accept: the timer answers it "Ja".
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        gefragt = true;
        box->button(QMessageBox::Yes)->click();
      });
      QMetaObject::invokeMethod(dialog, "accept");  // the dialog's own button: a protected slot
    });
    const std::optional<std::string> gewaehlt =
        c.anhaengen ? dateien.AppendFile("Datei speichern", "Ergebnis-Dateien (*.csv)|*.csv|", c.datei, "csv")
                    : dateien.SaveFile("Datei speichern", "Ergebnis-Dateien (*.csv)|*.csv|", c.datei, "csv");
    QApplication::processEvents();  // a timer still pending runs while its captures live
    EXPECT_TRUE(dialogGezeigt);
    EXPECT_EQ(gewaehlt, std::optional<std::string>(c.datei));
    EXPECT_EQ(gefragt, c.gefragt);
  }
}

TEST(InputBoxTest, GermanButtonsAndTheDefaultText) {
  auto dialog = BuildInputDialog("Monatsbrutto eingeben (maximal 99.999,99 EUR!)", "Eingabe in Euro", "3000,00");
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Eingabe in Euro"));
  EXPECT_EQ(dialog->labelText(), QStringLiteral("Monatsbrutto eingeben (maximal 99.999,99 EUR!)"));
  EXPECT_EQ(dialog->textValue(), QStringLiteral("3000,00"));
  EXPECT_EQ(dialog->okButtonText(), QStringLiteral("OK"));
  EXPECT_EQ(dialog->cancelButtonText(), QStringLiteral("Abbrechen"));
}

// The prompt breaks where its text has its line ends (CR, LF or CR LF) and wraps within a box
// no wider than the main window's 9570 twips (638 pixels at 96 dpi).
TEST(InputBoxTest, ThePromptBreaksAtItsLineEndsAndWrapsWithinTheMainWindow) {
  std::string lang;
  for (int i = 0; i < 80; ++i) lang += "Wort ";
  struct Case {
    const char* name;
    std::string prompt;
    QString shown;
  };
  const Case cases[] = {
      {"CR", "eins\rzwei", QStringLiteral("eins\nzwei")},
      {"CR LF", "eins\r\nzwei", QStringLiteral("eins\nzwei")},
      {"LF", "eins\nzwei", QStringLiteral("eins\nzwei")},
      {"one long line", "Bitte geben Sie " + lang, QStringLiteral("Bitte geben Sie ") + QString::fromStdString(lang)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = BuildInputDialog(c.prompt, "Eingabe", "0");
    EXPECT_EQ(dialog->labelText(), c.shown);
    dialog->show();
    QApplication::processEvents();
    EXPECT_LE(dialog->width(), 638);
    dialog->hide();
  }
}

// A line of the prompt that fits within the main window's width stays one line, as in the
// message box: Qt alone wrapped the projection's first line at a width of its own and set
// "Sie die" alone on the second. Each box is saved as a picture (bilder/eingabe_<name>.png).
TEST(InputBoxTest, ALineThatFitsIsNeverBroken) {
  std::string lang;
  for (int i = 0; i < 80; ++i) lang += "Wort ";
  struct Case {
    const char* name;
    std::string prompt;
    int lines;  // the lines the box shows; 0: wrapped, more than the text has
  };
  const Case cases[] = {
      {"laz_hochrechnung",
       "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in € ein, zu dem Sie die\r"
       "Zahlung auf das LAZ-Konto berechnen möchten!\r\rEs gelten die momentanen Einstellungen!",
       4},
      {"ukasse_hochrechnung",
       "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in € ein,\r"
       "zu dem Sie die Zahlung in die U-Kasse berechnen möchten!\r\rEs gelten die momentanen Einstellungen!",
       4},
      {"lang", "Bitte geben Sie " + lang, 0},
  };
  const QString ordner = PictureFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = BuildInputDialog(c.prompt, "Nettolohnverzicht in €", "100,00");
    dialog->show();
    QApplication::processEvents();
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    ExpectShownLines(*label, c.lines);
    EXPECT_LE(dialog->width(), Pixels(kWidestInputBoxTwips));
    EXPECT_TRUE(dialog->grab().save(ordner + QStringLiteral("/eingabe_%1.png").arg(QString::fromLatin1(c.name))));
    dialog->hide();
  }
}

TEST(InputBoxTest, CancelIsReportedAsCancelled) {
  QtInputService inputs;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QStringLiteral("4711,5"));
    dialog->accept();
  });
  const InputAnswer typed = inputs.InputBox("Betrag?", "Eingabe", "0");
  EXPECT_EQ(typed.text, "4711,5");
  EXPECT_FALSE(typed.cancelled);

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  });
  const InputAnswer cancelled = inputs.InputBox("Betrag?", "Eingabe", "0");
  EXPECT_EQ(cancelled.text, "");
  EXPECT_TRUE(cancelled.cancelled);
}

// Without a session bus nothing may start one (D-Bus autolaunch leaves a bus running after
// the program): the address becomes "disabled:" and the links stay off without a word. A
// running bus keeps its address.
TEST(SessionBusTest, WithoutASessionBusTheLinksStayOffAndNoBusIsStarted) {
  struct Case {
    const char* name;
    std::optional<std::string> address;
    bool runs;
  };
  const Case cases[] = {
      {"unset", std::nullopt, false},
      {"empty", "", false},
      {"autolaunch", "autolaunch:", false},
      {"disabled", "disabled:", false},
      {"a bus", "unix:path=/run/user/1000/bus", true},
  };
  const QByteArray saved = qgetenv(kSessionBusVariable);
  const bool wasSet = qEnvironmentVariableIsSet(kSessionBusVariable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.address) {
      qputenv(kSessionBusVariable, QByteArray::fromStdString(*c.address));
    } else {
      qunsetenv(kSessionBusVariable);
    }
    EXPECT_EQ(SessionBusRuns(), c.runs);
    NoBusAutolaunch();
    EXPECT_EQ(qgetenv(kSessionBusVariable).toStdString(), c.runs ? *c.address : std::string(kNoBus));
    if (!c.runs) {
      EXPECT_EQ(DBusLinkService::Connect("de.tarvex.Test", "/Form1"), nullptr);
    }
  }
  if (wasSet) {
    qputenv(kSessionBusVariable, saved);
  } else {
    qunsetenv(kSessionBusVariable);
  }
}

TEST(ClipboardTest, TextAndPictures) {
  QtClipboard clipboard;
  clipboard.SetText("Brutto:\t3.000,00 €\r\nNetto:\t2.000,00 €");
  EXPECT_EQ(clipboard.Text(), "Brutto:\t3.000,00 €\r\nNetto:\t2.000,00 €");
  clipboard.Clear();
  EXPECT_EQ(clipboard.Text(), "");

  QImage dot(2, 2, QImage::Format_RGB32);
  dot.fill(QColor(255, 0, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  dot.save(&buffer, "PNG");
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>";
  clipboard.SetImage(std::vector<uint8_t>(png.begin(), png.end()), svg);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->data(QStringLiteral("image/png")), png);
  EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")).toStdString(), svg);
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
}

TEST(ShellTest, ProgramsAreFoundAndStartedWithoutAShell) {
  QtShell shell;
  EXPECT_TRUE(shell.ProgramInstalled("sh"));
  EXPECT_TRUE(shell.ProgramInstalled("/bin/sh"));
  EXPECT_FALSE(shell.ProgramInstalled("tarvex-gibt-es-nicht"));
  EXPECT_FALSE(shell.ProgramInstalled("/bin/tarvex-gibt-es-nicht"));
  EXPECT_TRUE(shell.StartProgram("true", {"; rm -rf ~"}));  // the argument is only an argument
  EXPECT_FALSE(shell.StartProgram("tarvex-gibt-es-nicht", {}));
}

TEST(DesktopTest, ScreenInTwipsAndTheDesktopNumberFormat) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  ASSERT_NE(primary, nullptr);
  const ScreenInfo screen = QtScreen().Screen();
  EXPECT_EQ(screen.widthTwips, primary->geometry().width() * 15);
  EXPECT_EQ(screen.heightTwips, primary->geometry().height() * 15);
  EXPECT_DOUBLE_EQ(screen.logicalDpi, primary->logicalDotsPerInch());

  // The test program runs with a German number format (LC_NUMERIC=de_DE).
  QtLocale locale;
  EXPECT_EQ(locale.DecimalSeparator(), ",");
  EXPECT_EQ(locale.ThousandsSeparator(), ".");

  const DateTime now = QtClock().Now();
  EXPECT_GE(now.year, 2023);
  EXPECT_GE(now.weekday, 1);
  EXPECT_LE(now.weekday, 7);
}

// The environment's number locale: the first of LC_ALL, LC_NUMERIC and LANG that is set.
TEST(DesktopTest, WithoutANumberLocaleGermanSeparatorsApply) {
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    bool none;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, true},
      {"", "", "", true},
      {"C", nullptr, nullptr, true},
      {nullptr, "POSIX", nullptr, true},
      {nullptr, nullptr, "C.UTF-8", true},
      {nullptr, nullptr, "C.utf8", true},
      {nullptr, nullptr, "en_US.UTF-8", false},
      {"de_DE.UTF-8", nullptr, "C", false},
      {"C", "de_DE.UTF-8", nullptr, true},
      {nullptr, "de_DE.UTF-8", "C", false},
      {nullptr, nullptr, "Cyrl", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoNumberLocale(c.lcAll, c.lcNumeric, c.lang), c.none)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " " << (c.lang ? c.lang : "-");
  }

  // A start on a bare system (the C locale) writes German numbers.
  const QByteArray all = qgetenv("LC_ALL");
  const bool hadAll = qEnvironmentVariableIsSet("LC_ALL");
  for (const char* bare : {"C", "POSIX", "C.UTF-8"}) {
    qputenv("LC_ALL", bare);
    QtLocale locale;
    EXPECT_EQ(locale.DecimalSeparator(), ",") << bare;
    EXPECT_EQ(locale.ThousandsSeparator(), ".") << bare;
  }
  {
    // Qt's own number texts (the chart's labels) follow.
    QtServices qt;
    EXPECT_EQ(QLocale().toString(3500.5, 'f', 2), QStringLiteral("3.500,50"));
  }
  QLocale::setDefault(QLocale::system());
  if (hadAll) {
    qputenv("LC_ALL", all);
  } else {
    qunsetenv("LC_ALL");
  }
}

TEST(InstanceLockTest, ASecondHolderIsRefused) {
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("tarvex.lock")).toStdString();
  auto first = std::make_unique<QtInstanceLock>(path);
  QtInstanceLock second(path);
  EXPECT_TRUE(first->Acquire());
  EXPECT_TRUE(first->Acquire());  // asking again while holding it
  EXPECT_FALSE(second.Acquire());
  first.reset();  // the first instance ends
  EXPECT_TRUE(second.Acquire());
}

TEST(InstanceLockTest, ALockLeftByACrashedRunIsTakenOver) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tarvex.lock"));
  QProcess crashed;
  crashed.start(QStringLiteral(TARVEX_LOCK_HOLDER), {path});
  ASSERT_TRUE(crashed.waitForFinished(10000));
  ASSERT_EQ(crashed.exitCode(), 0);      // it held the lock ...
  ASSERT_TRUE(QFileInfo::exists(path));  // ... and left it behind
  QtInstanceLock next(path.toStdString());
  EXPECT_TRUE(next.Acquire());
}

TEST(QtServicesTest, TheBundleUsesTheRendererAndQtSpeaksGerman) {
  {
    QtServices qt;
    EXPECT_EQ(&qt.services().forms, static_cast<FormService*>(&qt.renderer()));
    // Qt's standard buttons, as its file dialog shows them.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  }
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(QtServicesTest, TheBundleHoldsPrintersPicturesKeysAndThePointer) {
  // Every desktop part the windows reach comes in the bundle; the links stay for the program
  // to connect.
  QtServices qt;
  Services& s = qt.services();
  const std::vector<std::string> printers = s.printer.Printers();
  ASSERT_FALSE(printers.empty());
  EXPECT_EQ(printers.back(), kPdfPrinterName);
  // The renderer's picture of a window, PNG encoded.
  Form form("Probe");
  const std::vector<uint8_t> png = s.windowPictures.Grab(form, PictureFormat::Png);
  ASSERT_GE(png.size(), 4u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  EXPECT_EQ(s.keyboard.ShiftState(), 0);
  s.mousePointer.SetBusy();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  s.mousePointer.Restore();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  PieChart chart;
  chart.width = 40;
  chart.height = 30;
  EXPECT_FALSE(s.chartPictures.Png(chart).empty());
  EXPECT_EQ(s.links, nullptr);
}

}  // namespace
}  // namespace tarvex::platform::qt
