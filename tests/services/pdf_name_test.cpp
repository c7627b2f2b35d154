#include <gtest/gtest.h>

#include <string>

#include "platform/services/print_service.hpp"

namespace tarvex::platform {
namespace {

// The name a report's PDF file is offered under: one word, "Tarvex-" once in front, the year
// behind.
TEST(PdfNameTest, OneWordWithTheProgramInFrontAndTheYearBehind) {
  struct Case {
    const char* report;
    int year;
    const char* name;
  } const cases[] = {
      {"Bericht", 2023, "Tarvex-Bericht-2023.pdf"},
      {"Tarvex-Bericht", 2023, "Tarvex-Bericht-2023.pdf"},
      {"Monats-Lohnsteuertabelle", 2001, "Tarvex-Monats-Lohnsteuertabelle-2001.pdf"},
      {"Vorher Nachher Vergleich", 1999, "Tarvex-Vorher-Nachher-Vergleich-1999.pdf"},
      {"Abgabenübersicht", 2010, "Tarvex-Abgabenübersicht-2010.pdf"},
      {"Staffelberechnung", 0, "Tarvex-Staffelberechnung.pdf"},
      {"TarvexBericht", 2023, "Tarvex-TarvexBericht-2023.pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(PdfName(c.report, c.year), c.name) << c.report;
}

}  // namespace
}  // namespace tarvex::platform
