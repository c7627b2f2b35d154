// The settings editor beside the main program: one editor per file, a second start or the
// main program's request bringing the running one to the front, and the program started
// and kept (not ended with this one) until it ends by itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/editor_channel.hpp"
#include "platform/qt/kept_program.hpp"
#include "platform/qt/shell.hpp"
#include "platform/qt/top_layer.hpp"
#include "platform/qt/user_time.hpp"

namespace tarvex::platform::qt {
namespace {

// Runs the event loop until `done` holds or five seconds have passed.
template <typename Done>
bool Until(Done done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

bool ProcessRuns(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

struct ZweiDateien {
  QTemporaryDir ordner;
  std::string ini = ordner.filePath(QStringLiteral("tarvex.ini")).toStdString();
  std::string andere = ordner.filePath(QStringLiteral("andere/tarvex.ini")).toStdString();
};

// Each request carries the X server time of the user's input behind it, which the editor
// hands to the window manager: a second start passes on the time of its own start.
TEST(EditorClaimTest, TheSecondEditorOfAFileBringsTheFirstToTheFrontAndEnds) {
  ZweiDateien d;
  EXPECT_FALSE(AskEditorToFront(d.ini, 1));  // no editor yet
  EditorClaim erster(d.ini);
  std::vector<unsigned long> vorne;
  erster.OnFrontRequested([&vorne](unsigned long zeit) { vorne.push_back(zeit); });
  ASSERT_TRUE(erster.Take());

  {
    EditorClaim zweiter(d.ini);
    EXPECT_FALSE(zweiter.Take(4711));
  }
  EXPECT_TRUE(Until([&] { return vorne.size() == 1; }));
  // The main program's request reaches it the same way; one without a known time as 0.
  EXPECT_TRUE(AskEditorToFront(d.ini, 4294967295UL));
  EXPECT_TRUE(Until([&] { return vorne.size() == 2; }));
  EXPECT_TRUE(AskEditorToFront(d.ini, 0));
  EXPECT_TRUE(Until([&] { return vorne.size() == 3; }));
  EXPECT_EQ(vorne, (std::vector<unsigned long>{4711, 4294967295UL, 0}));

  // Another file has an editor of its own.
  EditorClaim andere(d.andere);
  EXPECT_TRUE(andere.Take());
  QCoreApplication::processEvents();
  EXPECT_EQ(vorne.size(), 3u);
}

// The user's runtime folder for a test: a folder of exactly `laenge` characters (at least the
// temporary folder's own path), made for the user alone; the old one back at the end.
class Laufzeitordner {
 public:
  explicit Laufzeitordner(qsizetype laenge) : alt_(qgetenv("XDG_RUNTIME_DIR")) {
    pfad_ = basis_.path() + u'/';
    pfad_ += QString(std::max<qsizetype>(laenge - pfad_.size(), 1), u'r');
    ::mkdir(QFile::encodeName(pfad_).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pfad_));
  }
  ~Laufzeitordner() {
    if (alt_.isNull()) {
      qunsetenv("XDG_RUNTIME_DIR");
    } else {
      qputenv("XDG_RUNTIME_DIR", alt_);
    }
  }
  const QString& pfad() const { return pfad_; }

 private:
  QByteArray alt_;
  QTemporaryDir basis_;
  QString pfad_;
};

// However deep the runtime folder, the channel's path fits a local socket (at most 107
// bytes), in the runtime folder or in the user's private folder below /tmp: the editor that
// has the file answers the main program's Strg+F1 and a second editor's start.
TEST(EditorClaimTest, TheChannelWorksWhateverTheRuntimeFoldersLength) {
  ZweiDateien d;
  for (const qsizetype laenge : {qsizetype{1}, qsizetype{62}, qsizetype{63}, qsizetype{80}, qsizetype{120}}) {
    const Laufzeitordner laufzeit(laenge);
    SCOPED_TRACE(laufzeit.pfad().toStdString());
    ASSERT_EQ(RuntimeFolder(), laufzeit.pfad());
    const QString kanal = EditorChannelPath(d.ini);
    EXPECT_LE(QFile::encodeName(kanal).size(), 107);
    EditorClaim erster(d.ini);
    std::vector<unsigned long> vorne;
    erster.OnFrontRequested([&vorne](unsigned long zeit) { vorne.push_back(zeit); });
    ASSERT_TRUE(erster.Take());
    EXPECT_EQ(erster.Problem(), "");
    if (laenge >= 62) {  // in the private folder, made by the claim
      EXPECT_TRUE(kanal.startsWith(QStringLiteral("/tmp/tarvex-%1/").arg(::getuid()))) << kanal.toStdString();
      struct stat ordner {};
      ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(kanal).path()).constData(), &ordner), 0);
      EXPECT_EQ(ordner.st_mode & 0777, 0700u);
    }

    {
      EditorClaim zweiter(d.ini);
      EXPECT_FALSE(zweiter.Take(4711));
      EXPECT_EQ(zweiter.Problem(), "");
    }
    EXPECT_TRUE(Until([&] { return vorne.size() == 1; }));
    // The main program's Strg+F1 asks the same way.
    EXPECT_TRUE(AskEditorToFront(d.ini, 4712));
    EXPECT_TRUE(Until([&] { return vorne.size() == 2; }));
    EXPECT_EQ(vorne, (std::vector<unsigned long>{4711, 4712}));
  }
}

// Where the channel cannot be opened (its place is taken by a folder), the editor still edits
// and says so; a second start, finding no answer, says so too and ends.
TEST(EditorClaimTest, AnEditorWithoutAChannelSaysSoAndSoDoesTheSecondStart) {
  ZweiDateien d;
  const Laufzeitordner laufzeit(1);
  const QString kanal = EditorChannelPath(d.ini);
  ASSERT_TRUE(QDir().mkpath(kanal));
  EditorClaim erster(d.ini);
  ASSERT_TRUE(erster.Take());
  EXPECT_EQ(erster.Problem(), "Strg+F1 im Hauptprogramm kann dieses Fenster nicht nach vorn holen: Die Verbindung\n„" +
                                  kanal.toStdString() + "“\nkann nicht eingerichtet werden.");
  EditorClaim zweiter(d.ini);
  EXPECT_FALSE(zweiter.Take(4711));
  EXPECT_EQ(zweiter.Problem(),
            "Die Starteinstellungen werden bereits in einem anderen Fenster bearbeitet, das nicht nach vorn geholt "
            "werden kann. Bitte wechseln Sie selbst zu diesem Fenster.");
}

// The time in a startup id, as desktops write it and as the main program writes it for the
// editor it starts.
TEST(StartupIdTest, CarriesTheTimeOfTheUsersInput) {
  struct Case {
    std::string id;
    unsigned long zeit;
  };
  const Case faelle[] = {
      {StartupIdWithTime(123456), 123456},
      {StartupIdWithTime(4294967295UL), 4294967295UL},
      {"gnome-panel-4711-host-tarvexset-1_TIME98765", 98765},
      {"", 0},
      {"ohne-zeit", 0},
      {"x_TIME", 0},
      {"x_TIME12a", 0},
      {"x_TIME4294967296", 0},  // beyond an X server time
  };
  for (const Case& f : faelle) EXPECT_EQ(TimeOfStartupId(f.id), f.zeit) << f.id;
  EXPECT_NE(StartupIdWithTime(1), StartupIdWithTime(1));  // unique in this process
}

TEST(EditorClaimTest, AClaimEndsWithItsEditorEvenACrashedOne) {
  ZweiDateien d;
  {
    EditorClaim beendet(d.ini);
    ASSERT_TRUE(beendet.Take());
  }
  EXPECT_FALSE(AskEditorToFront(d.ini, 1));
  EditorClaim danach(d.ini);
  EXPECT_TRUE(danach.Take());

  // An editor that crashed left its lock and its channel behind: the next one takes both.
  QProcess abgestuerzt;
  abgestuerzt.start(QStringLiteral(TARVEX_LOCK_HOLDER), {QStringLiteral("--editor"), QString::fromStdString(d.andere)});
  ASSERT_TRUE(abgestuerzt.waitForFinished(10000));
  ASSERT_EQ(abgestuerzt.exitCode(), 0);
  EditorClaim neu(d.andere);
  int vorne = 0;
  neu.OnFrontRequested([&vorne](unsigned long) { ++vorne; });
  ASSERT_TRUE(neu.Take());
  EXPECT_TRUE(AskEditorToFront(d.andere, 1));
  EXPECT_TRUE(Until([&] { return vorne == 1; }));
}

// An editor the system asks to end (a session that ends, a kill) ends as at a normal end: its
// channel goes, in the runtime folder and in the user's private folder below /tmp that a
// deep runtime folder takes it to, and so does its lock; the next editor finds none.
TEST(EditorClaimTest, AnEditorAskedToEndLeavesNoChannel) {
  struct Case {
    const char* name;
    int signal;
    qsizetype runtimeFolder;
  };
  const Case cases[] = {
      {"SIGTERM, runtime folder", SIGTERM, 1},
      {"SIGTERM, private folder below /tmp", SIGTERM, 120},
      {"SIGHUP, private folder below /tmp", SIGHUP, 120},
      {"SIGINT, runtime folder", SIGINT, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZweiDateien d;
    const Laufzeitordner laufzeit(c.runtimeFolder);
    const QString kanal = EditorChannelPath(d.ini);
    QProcess editor;
    editor.start(QStringLiteral(TARVEX_LOCK_HOLDER),
                 {QStringLiteral("--editor-laeuft"), QString::fromStdString(d.ini)});
    ASSERT_TRUE(editor.waitForReadyRead(10000));
    ASSERT_EQ(editor.readLine().trimmed(), "bereit");
    ASSERT_TRUE(QFileInfo::exists(kanal));
    EXPECT_TRUE(AskEditorToFront(d.ini, 1));
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), c.signal), 0);
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(kanal)) << kanal.toStdString();
    EXPECT_EQ(QDir(laufzeit.pfad()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList());
    EXPECT_FALSE(AskEditorToFront(d.ini, 1));
    EditorClaim danach(d.ini);
    EXPECT_TRUE(danach.Take());
  }
}

TEST(KeptProgramTest, WatchedUntilItEndsAndNeverEndedWithItsObject) {
  bool beendet = false;
  auto kurz = KeptProgram::Start(QStringLiteral("true"), {}, [&beendet] { beendet = true; });
  ASSERT_NE(kurz, nullptr);
  // The end is reported from the event loop, never from inside the start.
  EXPECT_FALSE(beendet);
  EXPECT_TRUE(Until([&] { return beendet; }));
  EXPECT_FALSE(kurz->Running());

  EXPECT_EQ(KeptProgram::Start(QStringLiteral("tarvex-gibt-es-nicht"), {}, [] {}), nullptr);

  bool gemeldet = false;
  auto lang = KeptProgram::Start(QStringLiteral("sleep"), {QStringLiteral("30")}, [&gemeldet] { gemeldet = true; });
  ASSERT_NE(lang, nullptr);
  const qint64 pid = lang->ProcessId();
  EXPECT_TRUE(lang->Running());
  lang.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ProcessRuns(pid));  // this program ending leaves the editor open
  EXPECT_FALSE(gemeldet);
  ::kill(static_cast<pid_t>(pid), SIGTERM);
}

// A window that wishes the always-on-top layer, shown: it lies there exactly while no other
// window of the program is open, an editor counted as one included.
struct FensterOben {
  QWidget fenster;
  FensterOben() {
    fenster.show();
    WishTopLayer(fenster, true);
  }
  ~FensterOben() { WishTopLayer(fenster, false); }
  bool Oben() const { return InTopLayer(&fenster); }
};

// A script stands in for an editor started here: it notes the startup id it was given and
// runs until it is ended.
struct SkriptEditor {
  QString skript, pidDatei, startId;
  explicit SkriptEditor(const QTemporaryDir& ordner)
      : skript(ordner.filePath(QStringLiteral("editor"))),
        pidDatei(ordner.filePath(QStringLiteral("editor.pid"))),
        startId(ordner.filePath(QStringLiteral("editor.id"))) {
    QFile datei(skript);
    if (!datei.open(QIODevice::WriteOnly)) return;
    datei.write(QStringLiteral("#!/bin/sh\necho \"$DESKTOP_STARTUP_ID\" > '%1'\necho $$ > '%2'\nexec sleep 30\n")
                    .arg(startId, pidDatei)
                    .toUtf8());
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool Beenden() const {
    if (!Until([&] { return QFileInfo(pidDatei).size() > 0; })) return false;
    QFile pid(pidDatei);
    if (!pid.open(QIODevice::ReadOnly)) return false;
    return ::kill(static_cast<pid_t>(pid.readAll().trimmed().toLongLong()), SIGTERM) == 0;
  }
  std::string StartId() const {
    QFile id(startId);
    return id.open(QIODevice::ReadOnly) ? id.readAll().trimmed().toStdString() : std::string();
  }
};

// The user presses Strg+F1 in `fenster` at the X server time `zeit`.
void StrgF1(QWidget& fenster, unsigned long zeit) {
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
  taste.setTimestamp(zeit);
  QCoreApplication::sendEvent(&fenster, &taste);
}

// An editor started here counts as a window of the program from its start until it ends.
TEST(ShellTest, AnEditorStartedHereCountsAsAWindowUntilItEnds) {
  ZweiDateien d;
  FensterOben haupt;
  QtShell shell;
  ASSERT_TRUE(haupt.Oben());
  EXPECT_FALSE(shell.BringEditorToFront(d.ini));  // none answers
  EXPECT_FALSE(shell.StartEditor("tarvex-gibt-es-nicht", d.ini));
  EXPECT_TRUE(haupt.Oben());

  // It is started with the time of the user's input that asked for it in its startup id.
  const SkriptEditor editor(d.ordner);
  StrgF1(haupt.fenster, 31337);
  ASSERT_TRUE(shell.StartEditor(editor.skript.toStdString(), d.ini));
  EXPECT_FALSE(haupt.Oben());
  ASSERT_TRUE(editor.Beenden());
  EXPECT_EQ(TimeOfStartupId(editor.StartId()), 31337u) << editor.StartId();
  EXPECT_TRUE(Until([&] { return haupt.Oben(); }));

  // An editor that ended is no longer counted; the next start is a new one.
  ASSERT_TRUE(shell.StartEditor("true", d.andere));
  EXPECT_TRUE(Until([&] { return haupt.Oben(); }));
  EXPECT_TRUE(shell.StartEditor("true", d.andere));
  EXPECT_TRUE(Until([&] { return haupt.Oben(); }));
}

// The editor that has the file answers the request to come to the front, whoever started it
// (here this process holds its claim, as an editor started from the desktop would), and
// counts as a window of the program from that request until it ends. An editor started
// here that only hands the file over to it and ends leaves the count to that one.
TEST(ShellTest, TheEditorOfTheFileIsBroughtToTheFrontAndCountedUntilItEndsWhoeverStartedIt) {
  ZweiDateien d;
  FensterOben haupt;
  QtShell shell;
  std::vector<unsigned long> vorne;
  const auto merken = [&vorne](unsigned long zeit) { vorne.push_back(zeit); };
  {
    EditorClaim draussen(d.ini);
    draussen.OnFrontRequested(merken);
    ASSERT_TRUE(draussen.Take());
    EXPECT_TRUE(haupt.Oben());  // running, but never asked: another program's window
    StrgF1(haupt.fenster, 40000);
    EXPECT_TRUE(shell.BringEditorToFront(d.ini));
    EXPECT_TRUE(Until([&] { return vorne.size() == 1; }));
    EXPECT_FALSE(haupt.Oben());
    StrgF1(haupt.fenster, 40500);
    EXPECT_TRUE(shell.BringEditorToFront(d.ini));
    EXPECT_TRUE(Until([&] { return vorne.size() == 2; }));
    EXPECT_FALSE(haupt.Oben());
  }
  EXPECT_TRUE(Until([&] { return haupt.Oben(); }));
  EXPECT_FALSE(shell.BringEditorToFront(d.ini));

  // An editor started here while that one did not answer yet (still starting) hands the
  // file over and ends: that one is asked to the front once more, with the time of the
  // same input, and counted from then on.
  {
    EditorClaim draussen(d.andere);
    draussen.OnFrontRequested(merken);
    ASSERT_TRUE(draussen.Take());
    StrgF1(haupt.fenster, 41000);
    ASSERT_TRUE(shell.StartEditor("true", d.andere));
    EXPECT_TRUE(Until([&] { return vorne.size() == 3; }));
    EXPECT_FALSE(haupt.Oben());
  }
  EXPECT_TRUE(Until([&] { return haupt.Oben(); }));
  // The times of the inputs behind the requests, each as the editor heard it.
  EXPECT_EQ(vorne, (std::vector<unsigned long>{40000, 40500, 41000}));
}

}  // namespace
}  // namespace tarvex::platform::qt
