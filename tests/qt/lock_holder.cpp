// Takes the instance lock given as the argument, or with "--editor <file>" the editor's claim
// on that file, and ends without releasing it, as a crashed run would. With "--editor-laeuft
// <file>" it takes the claim, says "bereit" on its output and runs as an editor does until
// the system asks it to end.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "platform/qt/editor_channel.hpp"
#include "platform/qt/end_request.hpp"
#include "platform/qt/instance_lock.hpp"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--editor-laeuft") == 0) {
    QCoreApplication app(argc, argv);
    const tarvex::platform::qt::EndRequest ende;
    tarvex::platform::qt::EditorClaim claim(argv[2]);
    if (!claim.Take()) return 1;
    std::puts("bereit");
    std::fflush(stdout);
    return QCoreApplication::exec();
  }
  if (argc == 3 && std::strcmp(argv[1], "--editor") == 0) {
    QCoreApplication app(argc, argv);
    auto* claim = new tarvex::platform::qt::EditorClaim(argv[2]);  // never destroyed
    _exit(claim->Take() ? 0 : 1);
  }
  if (argc != 2) return 2;
  auto* lock = new tarvex::platform::qt::QtInstanceLock(argv[1]);  // never destroyed
  const bool held = lock->Acquire();
  _exit(held ? 0 : 1);
}
