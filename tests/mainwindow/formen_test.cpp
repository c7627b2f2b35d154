// The layout of every window as it stands after construction, against the dumps under
// tests/golden/forms/: a moved, resized, renamed or re-captioned control shows as a line
// diff. The dumps record the layout; they check no figures. After a deliberate layout
// change, TARVEX_FORMEN_SCHREIBEN=1 rewrites them from the current code for review.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/hauptfenster_fixture.hpp"
#include "mainwindow/faq_form.hpp"
#include "mainwindow/foerdergrenzen.hpp"
#include "mainwindow/form2.hpp"
#include "mainwindow/form333.hpp"
#include "mainwindow/form5.hpp"
#include "platform/forms/layout_dump.hpp"

namespace tarvex::mainwindow {
namespace {

namespace fs = std::filesystem;
using testing::Hauptfenster;

std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// The differing lines, stored (-) against current (+), with their line numbers.
std::string Unterschiede(const std::string& soll, const std::string& ist) {
  std::istringstream a(soll), b(ist);
  std::ostringstream d;
  std::string za, zb;
  for (int n = 1;; ++n) {
    const bool mehrA = static_cast<bool>(std::getline(a, za));
    const bool mehrB = static_cast<bool>(std::getline(b, zb));
    if (!mehrA && !mehrB) break;
    if (!mehrA) za = "<fehlt>";
    if (!mehrB) zb = "<fehlt>";
    if (za != zb) d << "Zeile " << n << ":\n- " << za << "\n+ " << zb << '\n';
  }
  return d.str();
}

void VergleicheMitDump(const platform::Form& form, const std::string& datei) {
  const fs::path pfad = fs::path(TARVEX_SOURCE_DIR) / "tests" / "golden" / "forms" / (datei + ".txt");
  const std::string ist = platform::LayoutDump(form);
  const char* schreiben = ::getenv("TARVEX_FORMEN_SCHREIBEN");
  if (schreiben && std::string(schreiben) == "1") {
    std::ofstream(pfad, std::ios::binary) << ist;
    return;
  }
  const std::string soll = Lesen(pfad);
  ASSERT_FALSE(soll.empty()) << "no layout dump " << pfad;
  EXPECT_TRUE(soll == ist) << Unterschiede(soll, ist);
}

TEST(Formularlayout, HauptfensterWieEntworfen) {
  platform::TestServices dienste;
  core::Rechenstand rs;
  Lohn lohn{rs, dienste.services};
  VergleicheMitDump(lohn, "Lohn");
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
    VergleicheMitDump(*c.bauen(h), c.datei);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
