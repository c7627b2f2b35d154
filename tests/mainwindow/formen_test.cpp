// The layout of every window as it stands after construction, against the dumps under
// tests/golden/forms/: a moved, resized, renamed or re-captioned control shows as a line
// diff. The dumps record the layout; they check no figures. After a deliberate layout
// change, TARVEX_FORMEN_SCHREIBEN=1 rewrites them from the current code for review.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/faq_form.hpp"
#include "mainwindow/foerdergrenzen.hpp"
#include "mainwindow/form2.hpp"
#include "mainwindow/form333.hpp"
#include "mainwindow/form5.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;

TEST(Formularlayout, HauptfensterWieEntworfen) {
  platform::TestServices dienste;
  core::Rechenstand rs;
  Lohn lohn{rs, dienste.services};
  EXPECT_TRUE(support::MatchesFormDump(lohn, "Lohn"));
}

TEST(Formularlayout, KleineFensterWieEntworfen) {
  struct Case {
    const char* datei;
    std::function<std::unique_ptr<platform::Form>(Hauptfenster&)> bauen;
  };
  std::string passwort;
  const Case cases[] = {
      {"FAQForm", [](Hauptfenster& h) { return std::make_unique<FAQForm>(h.lohn); }},
      {"Form2", [](Hauptfenster& h) { return std::make_unique<Form2>(h.lohn); }},
      {"Form333", [](Hauptfenster& h) { return std::make_unique<Form333>(h.lohn); }},
      {"Form5",
       [&passwort](Hauptfenster& h) {
         return std::make_unique<Form5>(h.dienste.forms, h.dienste.screen, false, passwort);
       }},
      {"Form9", [](Hauptfenster& h) { return std::make_unique<Form9>(h.lohn); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datei);
    Hauptfenster h;
    EXPECT_TRUE(support::MatchesFormDump(*c.bauen(h), c.datei));
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
