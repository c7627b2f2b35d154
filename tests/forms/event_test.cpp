// Events raised by the controls: the outermost event of an action catches a failure of its
// handlers, reports it once and lets the program go on; the focus the model moves raises the
// validation and focus events of both controls.
#include "platform/forms/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/numeric/numeric_error.hpp"

namespace tarvex::platform {
namespace {

class Eingaben : public Form {
 public:
  Eingaben() : Form("Eingaben") { RegisterAll(Betrag, Anzahl, Regler); }
  TextBox Betrag{"Betrag"};
  TextBox Anzahl{"Anzahl"};
  ScrollBar Regler{"Regler", 1, 12, 1};
};

TEST(EventTest, AFailureStopsTheWholeActionAndIsReportedOnce) {
  std::vector<std::string> reported;
  const EventFailureReporter reporter([&](const std::string& m) { reported.push_back(m); });
  Eingaben f;
  std::vector<std::string> ran;
  f.Regler.onChange = [&] { throw NumericOverflow("Überlauf"); };
  f.Betrag.onChange = [&] {
    ran.push_back("Betrag");
    f.Regler.SetValue(5);  // raises the failing change inside this handler
    ran.push_back("Betrag danach");
  };
  f.Betrag.SetText("7");
  EXPECT_EQ(ran, (std::vector<std::string>{"Betrag"}));
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt."}));
  EXPECT_FALSE(InsideEvent());

  // The form goes on: the next action runs, and one that fails on its own is reported.
  f.Regler.onChange = nullptr;
  f.Betrag.SetText("8");
  EXPECT_EQ(f.Regler.value(), 5);
  f.Anzahl.onChange = [] { throw 42; };
  f.Anzahl.SetText("x");
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], "Interner Fehler: unbekannte Ausnahme; die letzte Aktion wurde nicht ausgeführt.");
}

TEST(EventTest, ActionsAnswerTheirFailureAndNestedLoopsStandAlone) {
  Eingaben f;
  f.Betrag.onChange = [] { throw std::runtime_error("kaputt"); };
  // A caller that answers the failure itself (a link call) gets its text, nothing is shown.
  std::vector<std::string> reported;
  const EventFailureReporter reporter([&](const std::string& m) { reported.push_back(m); });
  EXPECT_EQ(RunAction([&] { f.Betrag.SetText("1"); }),
            "Interner Fehler: kaputt; die letzte Aktion wurde nicht ausgeführt.");
  EXPECT_EQ(RunAction([] {}), std::nullopt);
  EXPECT_TRUE(reported.empty());

  // Inside a handler a dialog's own loop runs: an action there is caught where it starts,
  // and the handler that opened the dialog goes on.
  bool weiter = false;
  f.Anzahl.onChange = [&] {
    {
      const NestedEventLoop dialog;
      f.Betrag.SetText("2");
    }
    EXPECT_TRUE(InsideEvent());
    weiter = true;
  };
  f.Anzahl.SetText("3");
  EXPECT_TRUE(weiter);
  EXPECT_EQ(reported.size(), 1u);
}

TEST(EventTest, TheReporterInstalledLastReports) {
  Eingaben f;
  f.Betrag.onChange = [] { throw std::runtime_error("kaputt"); };
  std::vector<std::string> erster, zweiter;
  auto a = std::make_unique<EventFailureReporter>([&](const std::string& m) { erster.push_back(m); });
  auto b = std::make_unique<EventFailureReporter>([&](const std::string& m) { zweiter.push_back(m); });
  f.Betrag.SetText("1");
  a.reset();  // the first goes before the second
  f.Betrag.SetText("2");
  b.reset();
  EXPECT_TRUE(erster.empty());
  EXPECT_EQ(zweiter.size(), 2u);
}

// Held silent, controls set from code take their values and run no handler, also nested
// guards and inside a handler; a nested loop (a message box) is the user's again; after the
// guard events run as before.
TEST(EventTest, SilentEventsTakeValuesWithoutHandlers) {
  Eingaben f;
  std::vector<std::string> ran;
  f.Betrag.onChange = [&] { ran.push_back("Betrag"); };
  f.Regler.onChange = [&] {
    ran.push_back("Regler");
    const SilentEvents still;
    f.Betrag.SetText("im Handler");
  };
  {
    const SilentEvents still;
    f.Betrag.SetText("12");
    {
      const SilentEvents innen;
      f.Regler.SetValue(3);
    }
    f.Regler.SetValue(4);  // still silent after the inner guard
    {
      const NestedEventLoop schleife;
      f.Betrag.SetText("Meldung");
    }
    EXPECT_TRUE(EventsSilent());
  }
  EXPECT_EQ(ran, std::vector<std::string>{"Betrag"});  // the message box's input alone
  EXPECT_EQ(f.Regler.value(), 4);
  EXPECT_FALSE(EventsSilent());
  // The handler's own silent write runs no second handler.
  f.Regler.SetValue(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"Betrag", "Regler"}));
  EXPECT_EQ(f.Betrag.text(), "im Handler");
}

// A handler counter counts every handler that runs in its lifetime, nested counters each;
// handlers held silent and events without a handler are not counted.
TEST(EventTest, HandlerCountCountsTheHandlersThatRun) {
  Eingaben f;
  f.Betrag.onChange = [&] { f.Regler.SetValue(2); };
  f.Regler.onChange = [] {};
  const HandlerCount aussen;
  f.Anzahl.SetText("ohne Handler");
  {
    const HandlerCount innen;
    f.Betrag.SetText("1");  // Betrag, and Regler from inside it
    {
      const SilentEvents still;
      f.Regler.SetValue(3);
    }
    EXPECT_EQ(innen.count(), 2);
  }
  f.Regler.SetValue(4);
  EXPECT_EQ(aussen.count(), 3);
}

TEST(FocusTest, TheModelMovesTheFocusWithItsEvents) {
  Eingaben f;
  std::vector<std::string> log;
  for (TextBox* b : {&f.Betrag, &f.Anzahl}) {
    b->onGotFocus = [&log, b] { log.push_back("got " + b->name()); };
    b->onValidate = [&log, b] { log.push_back("validate " + b->name()); };
    b->onLostFocus = [&log, b] { log.push_back("lost " + b->name()); };
  }
  f.Betrag.SetFocus();
  f.Anzahl.SetFocus();
  f.Anzahl.SetFocus();  // already there: nothing more
  EXPECT_EQ(log, (std::vector<std::string>{"got Betrag", "validate Betrag", "lost Betrag", "got Anzahl"}));
  EXPECT_EQ(f.activeControl(), &f.Anzahl);
  EXPECT_EQ(f.TakeFocusRequest(), &f.Anzahl);
  EXPECT_EQ(f.TakeFocusRequest(), nullptr);  // the renderer applies it once

  // The user's own moves, as the renderer reports them: events only for what the model
  // does not know yet.
  log.clear();
  f.FocusArrived(f.Anzahl);
  f.FocusLeft(f.Betrag);
  f.FocusLeft(f.Anzahl);
  f.FocusArrived(f.Betrag);
  EXPECT_EQ(log, (std::vector<std::string>{"validate Anzahl", "lost Anzahl", "got Betrag"}));

  // Hidden or disabled controls take no focus.
  log.clear();
  f.Anzahl.SetVisible(false);
  f.Anzahl.SetFocus();
  f.Regler.SetEnabled(false);
  f.Regler.SetFocus();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(f.activeControl(), &f.Betrag);
}

}  // namespace
}  // namespace tarvex::platform
