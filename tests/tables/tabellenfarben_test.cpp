// The tables' windows paint with the palette's names, in the colours their designs give
// (Windows values 0x00BBGGRR, written out here as the designs state them): the couples'
// class digits and notices, the overview's contribution rows and totals, the statistics'
// cells and colour bars.

#include <gtest/gtest.h>

#include <memory>

#include "tables/couples/paar.hpp"
#include "tables/statistics/hist.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/test_services.hpp"
#include "tests/tables/abgaben_fixture.hpp"
#include "tests/tables/hist_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

// The colour is read when the list is built, so the window must be fully set up by then. Red is
// the lowest byte: (255, 255, 224) is written 0x00E0FFFF, with the blue 224 = E0 in front.
struct Case {
  const char* name;
  pf::Colour farbe;
  pf::Colour erwartet;
};

// The length is deduced from the array, so a list can grow without a count to maintain.
template <size_t N>
void Pruefen(const Case (&faelle)[N]) {
  // EXPECT rather than ASSERT, so one run reports every wrong colour in the list by its name.
  for (const Case& c : faelle) EXPECT_EQ(c.farbe, c.erwartet) << c.name;
}

TEST(Tabellenfarben, Paarfenster) {
  mainwindow::testing::Hauptfenster h(123, 1);
  paar f(h.rs, h.dienste.services);
  // The colours checked here are those the window shows after Load.
  f.Load();
  // For classes III and IV an element of the second row is checked too, so a colour given to the
  // first row alone would fail.
  const Case faelle[] = {
      {"notice above the frame, red", f.Bezeichnung22.foreColour, 0x000000FF},
      {"year of the figures, red", f.Bezeichnung15.foreColour, 0x000000FF},
      {"class III digit, blue", f.Bezeichnung5(0).foreColour, 0x00FF0000},
      {"class III digit of row 2, blue", f.Bezeichnung6(1).foreColour, 0x00FF0000},
      {"class V digit, red", f.Bezeichnung7(0).foreColour, 0x000000FF},
      {"class IV digit, green", f.Bezeichnung9(0).foreColour, 0x00008000},
      {"class IV digit of row 2, green", f.Bezeichnung10(1).foreColour, 0x00008000},
      {"frame of the best sum, red", f.Figur2(0).borderColour, 0x000000FF},
  };
  Pruefen(faelle);
}

TEST(Tabellenfarben, Abgabenuebersicht) {
  testing::Uebersicht u;
  const Form3& f = *u.f;
  // MAN appears with two colours, yellow at index 4 and white at index 0, so painting the whole
  // array alike fails. The totals are checked at indices 0 and 4.
  const Case faelle[] = {
      {"employee's KV row, light yellow (255, 255, 224)", f.MAN(4).backColour, 0x00E0FFFF},
      {"employee's PV row, light yellow", f.SAN(7).backColour, 0x00E0FFFF},
      {"employer's KV row, light yellow", f.JAG(0).backColour, 0x00E0FFFF},
      {"wage tax row, white", f.MAN(0).backColour, 0x00FFFFFF},
      {"totals, light green (192, 255, 192)", f.Gigant(0).backColour, 0x00C0FFC0},
      {"last total, light green", f.Gigant(4).backColour, 0x00C0FFC0},
  };
  Pruefen(faelle);
}

TEST(Tabellenfarben, Statistikfenster) {
  testing::HistStand stand;
  pf::TestServices dienste;
  // Read straight after construction without a Load, so the constructor alone must have set these
  // colours.
  Hist f(stand.rs, stand.spalten, dienste.services, HistUmfeld{});
  // Both groups of bars share one control array: indices 0 to 2 are the upper bars, 3 to 5 the
  // lower ones. Lower bar 1 is therefore Balken(3).
  const Case faelle[] = {
      {"cell, light grey (224, 224, 224)", f.BruttoE(0).backColour, 0x00E0E0E0},
      {"upper bar 1, dark grey (64, 64, 64)", f.Balken(0).backColour, 0x00404040},
      {"upper bar 2, red", f.Balken(1).backColour, 0x000000FF},
      {"upper bar 3, black", f.Balken(2).backColour, 0x00000000},
      {"lower bar 1, yellow (255, 255, 128)", f.Balken(3).backColour, 0x0080FFFF},
      {"lower bar 2, green (0, 255, 0)", f.Balken(4).backColour, 0x0000FF00},
      {"lower bar 3, red", f.Balken(5).backColour, 0x000000FF},
  };
  Pruefen(faelle);
}

}  // namespace
}  // namespace tarvex::tables
