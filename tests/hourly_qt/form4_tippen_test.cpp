// The hourly wage window's boxes typed into with real key events through the Qt renderer
// (offscreen): over a selected value and at the start, middle and end of one, and the row
// amount and month gross that follow from what was typed.

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::hourly {
namespace {

using mainwindow::testing::Stelle;
using mainwindow::testing::Tippen;
using mainwindow::testing::UeberallTippen;
using mainwindow::testing::Weiter;

// The window over a plain 2023 profile, shown by the renderer.
struct Gezeigt {
  Gezeigt() { renderer.Show(fenster); }
  ~Gezeigt() { renderer.Unload(fenster); }
  QApplication& anwendung = mainwindow::testing::Anwendung();
  mainwindow::testing::Hauptfenster h;
  platform::qt::Renderer renderer;
  Form4 fenster{h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn)};
};

TEST(Form4Tippen, UeberMarkierteStundenUndLohnsatz) {
  Gezeigt g;
  Form4& fenster = g.fenster;
  platform::qt::Renderer& renderer = g.renderer;
  // Row 1: hours 160 typed over the selected "0", Tab, the rate 15,50 over the selected
  // default "0,00", Tab.
  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("160"));
  Weiter(renderer, fenster.Text1(0));
  Tippen(renderer, fenster.Text2(0), Stelle::Markiert, QStringLiteral("15,50"));
  Weiter(renderer, fenster.Text2(0));
  EXPECT_EQ(fenster.Text1(0).text(), "160");
  EXPECT_EQ(fenster.Text2(0).text(), "15,50");
  // 160 h x 15,50 = 2.480,00 €, the only row and no fixed part: the month gross too.
  EXPECT_EQ(fenster.Bezeichnung1(0).caption(), "2.480,00  €");
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "2.480,00  €");
  // 170 typed over the selected 160: 170 h x 15,50 = 2.635,00 €.
  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("170"));
  EXPECT_EQ(fenster.Text1(0).text(), "170");
  EXPECT_EQ(fenster.Bezeichnung1(0).caption(), "2.635,00  €");
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "2.635,00  €");
}

// How many times the window said the surcharge hours exceed the hours.
size_t Warnungen(const Gezeigt& g) {
  size_t n = 0;
  for (const auto& m : g.h.dienste.messages.shown) {
    n += m.prompt == "Summe der Zuschlagstunden jetzt größer als Gesamtstundenzahl!" ? 1 : 0;
  }
  return n;
}

// The surcharge hours are checked against the hours once a number is typed whole: 40 hours,
// 20 of them with surcharge, then "40" typed again over the selected hours (the "4" alone would
// be less than 20) with no warning; 15 typed and Return pressed warns once (20 > 15), and
// leaving the box by Tab after that names the same entry no more.
TEST(Form4Tippen, ZuschlagstundenWerdenBeimVerlassenGeprueft) {
  Gezeigt g;
  Form4& fenster = g.fenster;
  platform::qt::Renderer& renderer = g.renderer;
  const auto warnungen = [&g] { return Warnungen(g); };
  Tippen(renderer, fenster.Text2(0), Stelle::Markiert, QStringLiteral("10"));
  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("40"));
  Weiter(renderer, fenster.Text1(0));
  Tippen(renderer, fenster.Zul(0), Stelle::Markiert, QStringLiteral("20"));
  Weiter(renderer, fenster.Zul(0));
  EXPECT_EQ(warnungen(), 0u);

  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("40"));
  EXPECT_EQ(fenster.Text1(0).text(), "40");
  Weiter(renderer, fenster.Text1(0));
  EXPECT_EQ(warnungen(), 0u);
  // 40 h x 10 + 20 h x 10 x 10 % = 420,00 €.
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "420,00  €");

  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("15"));
  EXPECT_EQ(fenster.Text1(0).text(), "15");
  EXPECT_EQ(warnungen(), 0u);
  QTest::keyClick(renderer.WidgetOf(fenster.Text1(0)), Qt::Key_Return);
  mainwindow::testing::Abwarten();
  EXPECT_EQ(warnungen(), 1u);
  Weiter(renderer, fenster.Text1(0));
  EXPECT_EQ(warnungen(), 1u);
  // Nothing was changed by the warnings: 15 h x 10 + 20 h x 10 x 10 % = 170,00 €.
  EXPECT_EQ(fenster.Text1(0).text(), "15");
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "170,00  €");
}

// 40 hours at 10, 20 of them in the 50 % column, then 40 typed in the 25 % column: the box
// left by Tab says so once; clicking back into it to correct it says nothing, nor does the
// corrected 10 when left; a later wrong entry (30) is named again.
TEST(Form4Tippen, ZurueckZumKorrigierenOhneMeldung) {
  Gezeigt g;
  Form4& fenster = g.fenster;
  platform::qt::Renderer& renderer = g.renderer;
  ASSERT_EQ(fenster.Zulwert2.text(), "25");
  ASSERT_EQ(fenster.Zulwert3.text(), "50");
  Tippen(renderer, fenster.Text2(0), Stelle::Markiert, QStringLiteral("10"));
  Tippen(renderer, fenster.Text1(0), Stelle::Markiert, QStringLiteral("40"));
  Weiter(renderer, fenster.Text1(0));
  Tippen(renderer, fenster.Zul2(0), Stelle::Markiert, QStringLiteral("20"));
  Weiter(renderer, fenster.Zul2(0));
  EXPECT_EQ(Warnungen(g), 0u);

  Tippen(renderer, fenster.Zul1(0), Stelle::Markiert, QStringLiteral("40"));
  EXPECT_EQ(Warnungen(g), 0u);  // typed, not yet left
  Weiter(renderer, fenster.Zul1(0));
  EXPECT_EQ(Warnungen(g), 1u);  // 40 + 20 > 40
  EXPECT_EQ(fenster.Zul1(0).text(), "40");
  EXPECT_NE(renderer.WidgetOf(fenster.Zul1(0)), QApplication::focusWidget());

  // Back into the box by a click: the box just left has no new entry.
  mainwindow::testing::Anklicken(renderer, fenster.Zul1(0));
  EXPECT_EQ(Warnungen(g), 1u);
  Tippen(renderer, fenster.Zul1(0), Stelle::Markiert, QStringLiteral("10"));
  Weiter(renderer, fenster.Zul1(0));
  EXPECT_EQ(Warnungen(g), 1u);  // 10 + 20 <= 40
  // 40 h x 10 = 400 + 10 x (10 h x 25 % + 20 h x 50 %) = 10 x 12,5 = 125: 525,00 €.
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "525,00  €");

  Tippen(renderer, fenster.Zul1(0), Stelle::Markiert, QStringLiteral("30"));
  Weiter(renderer, fenster.Zul1(0));
  EXPECT_EQ(Warnungen(g), 2u);  // 30 + 20 > 40
}

TEST(Form4Tippen, JedeFeldartAnJederStelle) {
  Gezeigt g;
  Form4& fenster = g.fenster;
  platform::qt::Renderer& renderer = g.renderer;
  // Hours, rate, surcharge hours, percentage, fixed amount, its label and the title; a typed
  // point is the decimal comma in the number boxes.
  UeberallTippen(renderer, fenster.Text1(2), "160", "5");
  UeberallTippen(renderer, fenster.Text2(2), "14,60", "2.5", "2,5");
  UeberallTippen(renderer, fenster.Zul1(2), "8", "12");
  UeberallTippen(renderer, fenster.Zulwert3, "50", "12");
  UeberallTippen(renderer, fenster.Text3(1), "45,5", "10");
  UeberallTippen(renderer, fenster.Text4(1), "Fahrgeld", "Bus ");
  UeberallTippen(renderer, fenster.Text5, "Juni", "Lohn ");
}

TEST(Form4Tippen, FesterTeilGehtInsMonatsbrutto) {
  Gezeigt g;
  Form4& fenster = g.fenster;
  platform::qt::Renderer& renderer = g.renderer;
  // 300 typed over the selected "0" of part 1, then 45.5 over part 2's: 300 + 45,50 = 345,50 €.
  Tippen(renderer, fenster.Text3(0), Stelle::Markiert, QStringLiteral("300"));
  Tippen(renderer, fenster.Text3(1), Stelle::Markiert, QStringLiteral("45.5"));
  EXPECT_EQ(fenster.Text3(0).text(), "300");
  EXPECT_EQ(fenster.Text3(1).text(), "45,5");
  EXPECT_EQ(fenster.Bezeichnung3.caption(), "345,50  €");
}

}  // namespace
}  // namespace tarvex::hourly
