// Real key events on the rendered start and step boxes of the table window: typing over the
// selection and at the start, in the middle and at the end; letters, a sign, a second
// decimal sign and an amount above 9.999.999,99 are refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "platform/numeric/exact_decimal.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/tables_qt/tabellenfenster_qt.hpp"

namespace tarvex::tables {
namespace {

using testing::GezeigteTabelle;

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(TabSchauTasten, StartUndSprungNehmenNurZahlen) {
  struct Fall {
    const char* name;
    const char* vorher;
    int caret;  // -1: the whole text selected
    const char* tasten;
    const char* nachher;
  };
  // 2023 month table; the other box holds 3,00, so the end value is the start + 150 (or
  // 0,00 + 50 x the step).
  const Fall faelle[] = {
      // Every key after the first lands behind it, not over a selection put back.
      {"over the selection", "1234,5", -1, "95", "95"},
      {"at the start", "1234,5", 0, "7", "71234,5"},
      {"in the middle", "1234,5", 2, "0", "12034,5"},
      {"at the end", "1234,5", 6, "6", "1234,56"},
      {"a typed point is the decimal sign", "1234", 4, ".5", "1234,5"},
      {"letters", "1234,5", 2, "ab", "1234,5"},
      {"a sign", "1234,5", 0, "-+", "1234,5"},
      {"a second decimal sign at the end", "1234,5", 6, ",", "1234,5"},
      {"a second decimal sign in the middle", "1234,5", 1, ".", "1234,5"},
      {"above 9.999.999,99 at the end", "9999999", 7, "9", "9999999"},
      // The box's rule for what is no number: its last character goes, so a digit typed in
      // front of a full box pushes the last one out.
      {"above 9.999.999,99 at the start", "9999999", 0, "1", "1999999"},
  };
  for (const char* box : {"StartWert", "Sprung"}) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(box) + ": " + fall.name);
      GezeigteTabelle t(2023);
      TabSchau& f = t.f();
      f.SSTab1.SetTab(1);
      const bool start = std::string(box) == "StartWert";
      platform::TextBox& feld = start ? f.StartWert : f.Sprung;
      (start ? f.Sprung : f.StartWert).SetText(start ? "3" : "0");
      feld.SetText(fall.vorher);
      Settle();
      auto* edit = dynamic_cast<QLineEdit*>(t.renderer.WidgetOf(feld));
      ASSERT_NE(edit, nullptr);
      feld.SetFocus();  // selects the whole text
      Settle();
      if (fall.caret >= 0) edit->setCursorPosition(fall.caret);
      QTest::keyClicks(edit, fall.tasten);
      Settle();
      EXPECT_EQ(feld.text(), fall.nachher);
      EXPECT_EQ(edit->text().toStdString(), fall.nachher);
      // The end value follows every accepted text: 1234,56 + 50 x 3 = 1384,56; with the
      // start 0 it is 50 x the step.
      const platform::ExactDecimal wert = platform::ExactDecimal::Parse([&] {
        std::string s = fall.nachher;
        for (char& c : s)
          if (c == ',') c = '.';
        return s;
      }());
      const platform::ExactDecimal ende =
          start ? wert + platform::ExactDecimal::FromInt(150) : wert * platform::ExactDecimal::FromInt(50);
      EXPECT_EQ(f.EndWert.text(), platform::FormatNumber(platform::Variant(ende.ToDouble()), "0.00", {",", "."}));
    }
  }
}

TEST(TabSchauTasten, EnterRechnetAbDemAngeglichenenStart) {
  // 2023 month table, 100 typed and Enter: from 2001 Enter aligns the start to the step,
  // Int(100 / 3) x 3 = 99, so the first row is labelled 99,00 and the last 99 + 50 x 3 =
  // 249,00, in the rendered grid's wage column.
  GezeigteTabelle t(2023);
  TabSchau& f = t.f();
  f.SSTab1.SetTab(1);
  Settle();
  auto* edit = dynamic_cast<QLineEdit*>(t.renderer.WidgetOf(f.StartWert));
  ASSERT_NE(edit, nullptr);
  f.StartWert.SetFocus();
  Settle();
  QTest::keyClicks(edit, "100");
  QTest::keyClick(edit, Qt::Key_Return);
  Settle();
  auto* gitter = dynamic_cast<QTableWidget*>(t.renderer.WidgetOf(f.Gitter1));
  ASSERT_NE(gitter, nullptr);
  EXPECT_EQ(gitter->verticalHeaderItem(0)->text().toStdString(), "99,00");
  EXPECT_EQ(gitter->verticalHeaderItem(50)->text().toStdString(), "249,00");
  EXPECT_EQ(f.EndWert.text(), "249,00");
}

}  // namespace
}  // namespace tarvex::tables
