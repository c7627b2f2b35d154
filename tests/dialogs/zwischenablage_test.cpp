// The clipboard text of the main window names three controls of the settings dialog without
// opening it: the names must be those the loaded dialog shows for the same state.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/op.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpAmHauptfenster;

TEST(Zwischenablage, NenntDieBeschriftungenDesGeladenenDialogs) {
  struct Fall {
    int jahr;
    int16_t neuesRecht;  // direct-insurance law: 0 old (§40b), 1 new (§3 Nr. 63)
  } const faelle[] = {{2004, 0}, {2005, 0}, {2005, 1}, {2010, 1}, {2023, 0}, {2023, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " Recht " + std::to_string(f.neuesRecht));
    OpAmHauptfenster d(f.jahr);
    d.rs.DVNeuesRecht = f.neuesRecht;
    d.rs.SatzU1 = platform::Variant(std::string("0"));
    d.rs.SatzU2 = platform::Variant(std::string("0"));
    d.rs.SatzBG = platform::Variant(std::string("0"));
    d.op.Load();
    const std::string text = d.h.lohn.Abgaben_Text();
    for (const std::string& beschriftung : {d.op.Frame1.caption, d.op.Bezeichnung27.caption(), d.op.Check3D2.caption}) {
      EXPECT_NE(text.find(beschriftung + "\t"), std::string::npos) << beschriftung;
    }
    d.op.Unload();
  }
}

}  // namespace
}  // namespace tarvex::dialogs
