// The guard every test program runs under: a handler's failure fails the running test,
// wherever the form layer reports it, unless the test expects the internal error.
#include "tests/support/event_failure_guard.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/event.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/scripted_dialogs.hpp"

namespace tarvex::support {
namespace {

// A tiny window whose box's change handler throws.
class Kaputt : public platform::Form {
 public:
  Kaputt() : Form("Kaputt") {
    RegisterAll(Betrag);
    Betrag.onChange = [] { throw std::overflow_error("Überlauf"); };
  }
  platform::TextBox Betrag{"Betrag"};
};

// A window with a safety net of its own, as the main window has: it shows the failure in a
// box of the message double.
struct MitSicherheitsnetz {
  platform::ScriptedMessages messages;
  platform::EventFailureReporter netz{
      [this](const std::string& m) { messages.MsgBox(m, platform::msg::kCritical, ""); }};
  Kaputt fenster;
};

constexpr const char* kUeberlauf = "Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt.";

// The guard of the test program takes the failure of a window without a net of its own.
TEST(EventFailureGuardTest, AFailingHandlerFailsTheRunningTest) {
  Kaputt fenster;
  EXPECT_NONFATAL_FAILURE(fenster.Betrag.SetText("7"), "A handler failed: Interner Fehler: Überlauf");
  // The window goes on: an action that does not fail fails nothing.
  fenster.Betrag.onChange = nullptr;
  fenster.Betrag.SetText("8");
}

// A window's own safety net shows "Interner Fehler" in a box: that fails the test too,
// once; other boxes do not.
TEST(EventFailureGuardTest, TheSafetyNetsBoxFailsTheRunningTest) {
  MitSicherheitsnetz w;
  EXPECT_NONFATAL_FAILURE(w.fenster.Betrag.SetText("7"), "A handler failed: Interner Fehler: Überlauf");
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0].prompt, kUeberlauf);
  w.messages.MsgBox("Bitte beachten!", platform::msg::kOkOnly, "Hinweis");
}

// A guard made after the window takes the failure before the window's net: it is reported
// once, as the handler's, and no box is shown.
TEST(EventFailureGuardTest, AGuardAfterTheWindowTakesTheFailureBeforeItsNet) {
  MitSicherheitsnetz w;
  EventFailureGuard strikt;
  EXPECT_NONFATAL_FAILURE(w.fenster.Betrag.SetText("7"), "A handler failed: Interner Fehler: Überlauf");
  EXPECT_TRUE(w.messages.shown.empty());
}

// A test that expects the internal error says so; the failures come in its scope, through
// the guard or through a window's net, and the test passes.
TEST(EventFailureGuardTest, AnExpectedInternalErrorLetsTheTestPass) {
  Kaputt ohneNetz;
  MitSicherheitsnetz mitNetz;
  EventFailureGuard strikt;
  const InternalErrorExpected erwartet;
  ohneNetz.Betrag.SetText("1");
  strikt.Release();
  mitNetz.fenster.Betrag.SetText("2");
  EXPECT_EQ(erwartet.failures(), (std::vector<std::string>{kUeberlauf, kUeberlauf}));
  EXPECT_EQ(mitNetz.messages.shown.size(), 1u);
}

// An expected internal error that never comes fails the test: the fault it should show is
// gone, or the failure went elsewhere (a reporter of the test's own).
TEST(EventFailureGuardTest, AnExpectedInternalErrorThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE({ const InternalErrorExpected erwartet; },
                          "An internal error was expected, but no handler failed.");
  EXPECT_NONFATAL_FAILURE(
      {
        std::vector<std::string> eigene;
        const InternalErrorExpected erwartet;
        const platform::EventFailureReporter eigener([&eigene](const std::string& m) { eigene.push_back(m); });
        Kaputt fenster;
        fenster.Betrag.SetText("7");
      },
      "An internal error was expected");
}

// Scopes nest: the innermost collects, the outer one sees nothing of it.
TEST(EventFailureGuardTest, TheInnermostExpectationCollects) {
  Kaputt fenster;
  const InternalErrorExpected aussen;
  fenster.Betrag.SetText("1");
  {
    const InternalErrorExpected innen;
    fenster.Betrag.SetText("2");
    EXPECT_EQ(innen.failures().size(), 1u);
  }
  EXPECT_EQ(aussen.failures().size(), 1u);
}

}  // namespace
}  // namespace tarvex::support
