// The hourglass of the main window: set while a search or a print job runs, restored on
// every way out, by the desktop's mouse pointer.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/form333.hpp"
#include "tests/support/event_failure_guard.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

const std::vector<std::string> kEinmalBeschaeftigt{"busy", "restore"};

// A printer that notes how many busy pointers showed while it printed, and may fail or throw.
class Zeigerdrucker : public platform::RecordingPrinter {
 public:
  explicit Zeigerdrucker(const platform::RecordingMousePointer& zeiger) : zeiger_(zeiger) {}
  std::vector<int> tiefe;
  bool werfen = false;
  platform::PrintResult Print(const platform::PageJob& job) override {
    tiefe.push_back(zeiger_.depth);
    if (werfen) throw std::runtime_error("Druckertreiber");
    return RecordingPrinter::Print(job);
  }

 private:
  const platform::RecordingMousePointer& zeiger_;
};

struct Umgebung {
  Hauptfenster h;
  platform::RecordingMousePointer zeiger;
  Zeigerdrucker drucker{zeiger};
  Umgebung() {
    h.dienste.mousePointer.Use(zeiger);
    h.dienste.printer.Use(drucker);
  }
};

TEST(Sanduhr, WaehrendDerNettohochrechnung) {
  Umgebung u;
  u.h.lohn.GeldEingabe.SetValue(3000);
  u.h.dienste.inputs.answers.push_back({"1500", false});
  u.h.lohn.Button(11).Press();
  ASSERT_EQ(u.h.dienste.inputs.asked.size(), 1u);
  EXPECT_EQ(u.zeiger.calls, kEinmalBeschaeftigt);
  EXPECT_EQ(u.zeiger.depth, 0);
  EXPECT_EQ(u.zeiger.unbalanced, 0);
}

TEST(Sanduhr, AbgebrocheneEingabeLaesstDenZeiger) {
  Umgebung u;
  u.h.dienste.inputs.answers.push_back({"", true});
  u.h.lohn.Button(11).Press();
  EXPECT_TRUE(u.zeiger.calls.empty());
}

TEST(Sanduhr, WaehrendDieUpdatebestellungGedrucktWird) {
  struct Fall {
    const char* name;
    std::optional<platform::PrintResult> fehler;
    bool werfen;
    size_t meldungen;
  };
  const Fall faelle[] = {
      {"printed", std::nullopt, false, 0},
      {"printer error", platform::PrintResult{platform::PrintResult::Status::Failed, 482, "Papierstau", "Büro"}, false,
       1},
      // caught where the click is delivered and shown as an internal error
      {"the printer's driver throws", std::nullopt, true, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umgebung u;
    u.h.SicherheitsnetzZulassen();  // the throwing driver's case reaches the safety net
    u.drucker.failure = f.fehler;
    u.drucker.werfen = f.werfen;
    Form333 form(u.h.lohn);
    form.Load();
    form.DatenschutzChk.SetValue(1);
    {
      std::optional<support::InternalErrorExpected> erwartet;
      if (f.werfen) erwartet.emplace();
      form.Befehl1.Click();
    }
    EXPECT_EQ(u.drucker.tiefe, std::vector<int>{1});
    EXPECT_EQ(u.zeiger.calls, kEinmalBeschaeftigt);
    EXPECT_EQ(u.zeiger.depth, 0);
    ASSERT_EQ(u.h.dienste.messages.shown.size(), f.meldungen);
    if (f.werfen) {
      EXPECT_EQ(u.h.dienste.messages.shown[0].prompt.rfind("Interner Fehler: ", 0), 0u);
    }
  }
}

TEST(Sanduhr, OhneZustimmungKeinDruckUndKeineSanduhr) {
  Umgebung u;
  Form333 form(u.h.lohn);
  form.Load();
  form.Befehl1.Click();
  EXPECT_TRUE(u.drucker.tiefe.empty());
  EXPECT_TRUE(u.zeiger.calls.empty());
}

}  // namespace
}  // namespace tarvex::mainwindow
