// The start settings' general health rate "für Jahre bis einschließlich 2008" over real clicks
// on the year buttons: a year up to 2008 reached from 2023, with no rate of its own, computes
// with it; the rate of such a year comes back when the year returns from a later one.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::mainwindow {
namespace {

using support::InCent;

// The program started on a start-settings file of the given lines.
struct MitStartwerten {
  explicit MitStartwerten(const std::string& ini) {
    testing::Anwendung();
    u.Ini(ini);
    dienste = std::make_unique<platform::Services>(u.doubles.WithForms(renderer));
    programm = Programmstart(*dienste, "", u.fenster);
  }
  ~MitStartwerten() { programm.reset(); }

  Lohn& lohn() { return *programm->lohn; }

  void Jahr(int jahr) {
    QTest::mouseClick(renderer.WidgetOf(lohn().Option3D1(jahr - 1992)), Qt::LeftButton);
    testing::Abwarten();
    ASSERT_EQ(lohn().rs.JahrCode, core::JC(jahr));
  }

  testing::Startumgebung u;
  platform::qt::Renderer renderer;
  std::unique_ptr<platform::Services> dienste;
  std::unique_ptr<Programm> programm;
};

// July, class I, 13,0 % from the start settings. 2008: 3.600 x (6,5 + 0,9) % = 266,40; 2003
// (before the employee's 0,9 of July 2005): 3.000 x 6,5 % = 195,00. 2023 fixes 14,6 %.
TEST(JahresangabenFenster, KrankensatzDerStartwerteBis2008) {
  struct {
    int jahr;
    int16_t brutto;
    int64_t kv;
  } const faelle[] = {{2008, 3600, 26640}, {2003, 3000, 19500}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.jahr);
    MitStartwerten s("[folgender Zeitraum]\nKVB=13,0");
    s.renderer.Show(s.lohn());
    s.Jahr(2023);
    s.lohn().Monatsgeber.SetValue(7);
    s.lohn().Steuerklasse(1).SetValue(true);
    s.lohn().GeldEingabe.SetValue(f.brutto);
    EXPECT_EQ(s.lohn().rs.BeitrSatzKV, 14.6f);
    s.Jahr(f.jahr);
    EXPECT_EQ(s.lohn().rs.BeitrSatzKV, 13.0f);
    EXPECT_EQ(InCent(s.lohn().ANBeitragKV), f.kv);
    // The bar moved to 12,5 % for that year comes back with it after 2023.
    s.lohn().HBildlauf1.SetValue(125);
    s.Jahr(2023);
    s.Jahr(f.jahr);
    EXPECT_EQ(s.lohn().rs.BeitrSatzKV, 12.5f);
  }
}

// June 2005, class I, 3.000, the bar moved to 13,3 % (the insurer's rate; the start settings
// give 13,0): health 3.000 x 6,65 % = 199,50, before the employee's 0,9 % of July 2005. Every
// way over the year buttons back to 2005 gives it again; another year up to 2008 without a rate
// of its own takes the start settings' 13,0 (2008: 3.000 x (6,5 + 0,9) % = 222,00).
TEST(JahresangabenFenster, KrankensatzBis2008KommtAufJedemWegZurueck) {
  const std::vector<int> wege[] = {{2023}, {2006}, {2023, 2008}, {2008, 2023}, {2008, 2006, 2023, 2007}};
  for (const std::vector<int>& weg : wege) {
    SCOPED_TRACE(::testing::PrintToString(weg));
    MitStartwerten s("[folgender Zeitraum]\nKVB=13,0");
    s.renderer.Show(s.lohn());
    s.Jahr(2005);
    s.lohn().Monatsgeber.SetValue(6);
    s.lohn().Steuerklasse(1).SetValue(true);
    s.lohn().GeldEingabe.SetValue(3000);
    s.lohn().HBildlauf1.SetValue(133);
    ASSERT_EQ(InCent(s.lohn().ANBeitragKV), 19950);
    for (const int jahr : weg) {
      s.Jahr(jahr);
      if (jahr == 2008) {
        EXPECT_EQ(s.lohn().rs.BeitrSatzKV, 13.0f);
        EXPECT_EQ(InCent(s.lohn().ANBeitragKV), 22200);
      }
    }
    s.Jahr(2005);
    EXPECT_EQ(s.lohn().rs.BeitrSatzKV, 13.3f);
    EXPECT_EQ(InCent(s.lohn().ANBeitragKV), 19950);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
