// The boxes of the storage-folders window typed into with real key events through the Qt
// renderer (offscreen): a folder typed over the selected value stands in the box as typed,
// for every box, and typed at the start, middle and end of a folder it goes in there. (The
// export window has no box to type into: its separator and mode are options.)

#include "tests/mainwindow_qt/tippen.hpp"

#include <gtest/gtest.h>

#include "platform/qt/renderer.hpp"
#include "storage/form8.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::storage {
namespace {

namespace mt = tarvex::mainwindow::testing;

TEST(SpeicherTippen, SpeicherorteJedesFeldUndJedeStelle) {
  mt::Anwendung();
  mt::Hauptfenster h;
  h.rs.OrdnerDaten = "/srv/lohn/Daten";
  platform::qt::Renderer renderer;
  Form8 fenster(h.lohn);
  renderer.Show(fenster);
  EXPECT_GT(mt::JedesFeldUeberMarkierung(renderer, fenster, "/srv/lohn/Profile"), 0);
  mt::UeberallTippen(renderer, fenster.fillist(0), "/srv/lohn", "/2023");
  renderer.Unload(fenster);
}

}  // namespace
}  // namespace tarvex::storage
