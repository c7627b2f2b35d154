#include "platform/ini/file_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace tarvex::platform {
namespace {

// Every reason a save can fail with reads as German words; an input/output error, a rename
// across devices and a symbolic-link loop once read "Systemfehler 5." / "18." / "40.".
TEST(FileErrorTest, EveryReasonOfTheSystemHasGermanWords) {
  struct Case {
    int error;
    const char* reason;
  } const cases[] = {
      {EIO, "Ein Ein-/Ausgabefehler des Datenträgers ist aufgetreten."},
      {EXDEV, "Die Datei kann nicht über die Grenze eines Datenträgers hinweg ersetzt werden."},
      {ELOOP, "Der Pfad enthält zu viele symbolische Verknüpfungen (eine Schleife)."},
      {EACCES, "Zugriff verweigert."},
      {EPERM, "Die Datei ist schreibgeschützt."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {ENOTDIR, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {EISDIR, "Unter diesem Namen besteht bereits ein Ordner."},
      {ENAMETOOLONG, "Der Name ist zu lang."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorReason(std::error_code(c.error, std::generic_category())), c.reason) << c.error;
  }
  // No number a file operation gives is left without words.
  for (const int error :
       {EIO,    EXDEV,  ELOOP,        EACCES,   EPERM,     EROFS,   ENOSPC,    EDQUOT, EFBIG,     ENOTDIR, EEXIST,
        EISDIR, ENOENT, ENAMETOOLONG, EMLINK,   EBUSY,     ETXTBSY, EAGAIN,    EMFILE, ENFILE,    ENOMEM,  EINVAL,
        ENXIO,  ENODEV, ESTALE,       ENOTCONN, ETIMEDOUT, EINTR,   ENOTEMPTY, EBADF,  EOVERFLOW, ENOTSUP}) {
    const std::string reason = FileErrorReason(std::error_code(error, std::generic_category()));
    EXPECT_EQ(reason.find("Nummer"), std::string::npos) << error;
    EXPECT_EQ(reason.find("Systemfehler"), std::string::npos) << error;
  }
  EXPECT_EQ(FileErrorReason(std::error_code(4242, std::generic_category())),
            "Unbekannter Fehler des Systems (Nummer 4242).");
}

TEST(FileErrorTest, FailureWithoutAReasonCountsAsInputOutputError) {
  errno = 0;
  EXPECT_EQ(LastFileErrorReason(), "Ein Ein-/Ausgabefehler des Datenträgers ist aufgetreten.");
  errno = ELOOP;
  EXPECT_EQ(LastFileErrorReason(), "Der Pfad enthält zu viele symbolische Verknüpfungen (eine Schleife).");
}

}  // namespace
}  // namespace tarvex::platform
