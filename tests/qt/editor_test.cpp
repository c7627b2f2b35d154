// The settings editor beside the main program: one editor per file, a second start or the
// main program's request bringing the running one to the front, and the program started
// and kept (not ended with this one) until it ends by itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <string>

#include "platform/qt/editor_channel.hpp"
#include "platform/qt/kept_program.hpp"
#include "platform/qt/shell.hpp"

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

TEST(EditorClaimTest, TheSecondEditorOfAFileBringsTheFirstToTheFrontAndEnds) {
  ZweiDateien d;
  EXPECT_FALSE(AskEditorToFront(d.ini));  // no editor yet
  EditorClaim erster(d.ini);
  int vorne = 0;
  erster.OnFrontRequested([&vorne] { ++vorne; });
  ASSERT_TRUE(erster.Take());

  {
    EditorClaim zweiter(d.ini);
    EXPECT_FALSE(zweiter.Take());
  }
  EXPECT_TRUE(Until([&] { return vorne == 1; }));
  // The main program's request reaches it the same way.
  EXPECT_TRUE(AskEditorToFront(d.ini));
  EXPECT_TRUE(Until([&] { return vorne == 2; }));

  // Another file has an editor of its own.
  EditorClaim andere(d.andere);
  EXPECT_TRUE(andere.Take());
  QCoreApplication::processEvents();
  EXPECT_EQ(vorne, 2);
}

TEST(EditorClaimTest, AClaimEndsWithItsEditorEvenACrashedOne) {
  ZweiDateien d;
  {
    EditorClaim beendet(d.ini);
    ASSERT_TRUE(beendet.Take());
  }
  EXPECT_FALSE(AskEditorToFront(d.ini));
  EditorClaim danach(d.ini);
  EXPECT_TRUE(danach.Take());

  // An editor that crashed left its lock and its channel behind: the next one takes both.
  QProcess abgestuerzt;
  abgestuerzt.start(QStringLiteral(TARVEX_LOCK_HOLDER), {QStringLiteral("--editor"), QString::fromStdString(d.andere)});
  ASSERT_TRUE(abgestuerzt.waitForFinished(10000));
  ASSERT_EQ(abgestuerzt.exitCode(), 0);
  EditorClaim neu(d.andere);
  int vorne = 0;
  neu.OnFrontRequested([&vorne] { ++vorne; });
  ASSERT_TRUE(neu.Take());
  EXPECT_TRUE(AskEditorToFront(d.andere));
  EXPECT_TRUE(Until([&] { return vorne == 1; }));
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

TEST(ShellTest, AnEditorIsKeptUntilItEndsAndAskedToComeToTheFront) {
  ZweiDateien d;
  QtShell shell;
  EXPECT_FALSE(shell.EditorRunning(d.ini));
  EXPECT_FALSE(shell.BringEditorToFront(d.ini));  // none answers
  EXPECT_FALSE(shell.StartEditor("tarvex-gibt-es-nicht", d.ini));
  EXPECT_FALSE(shell.EditorRunning(d.ini));

  // A script stands in for the editor: it runs until it is ended.
  const QString skript = d.ordner.filePath(QStringLiteral("editor"));
  const QString pidDatei = d.ordner.filePath(QStringLiteral("editor.pid"));
  {
    QFile datei(skript);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 30\n").arg(pidDatei).toUtf8());
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ASSERT_TRUE(shell.StartEditor(skript.toStdString(), d.ini));
  EXPECT_TRUE(shell.EditorRunning(d.ini));
  EXPECT_FALSE(shell.EditorRunning(d.andere));
  // The editor that has the file answers, whoever started it.
  EditorClaim editor(d.ini);
  int vorne = 0;
  editor.OnFrontRequested([&vorne] { ++vorne; });
  ASSERT_TRUE(editor.Take());
  EXPECT_TRUE(shell.BringEditorToFront(d.ini));
  EXPECT_TRUE(Until([&] { return vorne == 1; }));
  ASSERT_TRUE(Until([&] { return QFileInfo(pidDatei).size() > 0; }));
  QFile pid(pidDatei);
  ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
  ::kill(static_cast<pid_t>(pid.readAll().trimmed().toLongLong()), SIGTERM);
  EXPECT_TRUE(Until([&] { return !shell.EditorRunning(d.ini); }));

  // An editor that ended is no longer running; the next start is a new one.
  ASSERT_TRUE(shell.StartEditor("true", d.andere));
  EXPECT_TRUE(Until([&] { return !shell.EditorRunning(d.andere); }));
  EXPECT_TRUE(shell.StartEditor("true", d.andere));
}

}  // namespace
}  // namespace tarvex::platform::qt
