// Real key and mouse events on the rendered comparison window: the arrow keys in a column's
// vehicle box change the column at once, the boxes of the working-time account take no key,
// the buttons answer the space bar, and the euro toggle of a DM year switches the texts there
// and back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/renderer.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using testing::GefuellterVergleich;

// The window of a comparison shown by the renderer, active so that the keys reach it.
struct GezeigterVergleich {
  GezeigterVergleich(int jahr, int16_t modus, void (*fuellen)(GefuellterVergleich&)) : v(jahr, modus) {
    mainwindow::testing::Anwendung();
    v.umfeld.iniSchreiben = [this](const std::string&, const std::string& s, const std::string& w) {
      geschrieben.push_back(s + "=" + w);
    };
    fuellen(v);
    renderer.Show(v.fenster());
    fenster = renderer.WidgetOf(v.fenster());
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    Ruhen();
  }
  ~GezeigterVergleich() {
    if (v.fenster().loaded()) renderer.Unload(v.fenster());
  }
  static void Ruhen() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  QComboBox* Box(int k) { return dynamic_cast<QComboBox*>(renderer.WidgetOf(v.fenster().Combo1(k))); }
  // The space bar on a button that has the keyboard focus.
  void Druecken(pf::CommandButton& knopf) {
    QWidget* w = renderer.WidgetOf(knopf);
    w->setFocus(Qt::TabFocusReason);
    Ruhen();
    QTest::keyClick(w, Qt::Key_Space);
    Ruhen();
  }

  GefuellterVergleich v;
  std::vector<std::string> geschrieben;  // the column choice kept on closing
  pf::qt::Renderer renderer;
  QWidget* fenster = nullptr;
};

TEST(VerglTasten, PfeiltastenWechselnDieSpalteSofort) {
  GezeigterVergleich g(2023, kVorsorge, testing::Vorsorge2023);
  vergl& f = g.v.fenster();
  QComboBox* box = g.Box(3);  // second column from the left: Unterstützungskasse
  ASSERT_NE(box, nullptr);
  box->setFocus(Qt::TabFocusReason);
  GezeigterVergleich::Ruhen();
  QTest::keyClick(box, Qt::Key_Down);  // Pensionskasse
  GezeigterVergleich::Ruhen();
  EXPECT_EQ(f.Combo1(3).listIndex(), kPensionskasse);
  EXPECT_EQ(f.Reihe2Index, kPensionskasse);
  EXPECT_EQ(f.NettoE(3).caption(), "2.239,90  €");
  EXPECT_EQ(box->currentText().toStdString(), "Pensionskasse");
  QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_Up);  // DV § 40 b AG-fin.: nothing computed for it here
  GezeigterVergleich::Ruhen();
  EXPECT_EQ(f.Combo1(3).listIndex(), kDV40bAG);
  EXPECT_EQ(f.Bezeichnung1(3).caption(), "Ist im Brutto enthalten!");
  EXPECT_EQ(f.NettoE(3).caption(), "");
  EXPECT_EQ(f.NettoMehr(3).caption(), "");
  QTest::keyClick(box, Qt::Key_Home);  // DV § 40 b
  GezeigterVergleich::Ruhen();
  EXPECT_EQ(f.NettoMehr(3).caption(), "-4,77  €");
  EXPECT_EQ(f.Bezeichnung1(3).caption(), "Entgeltumwandlung");
  // Closed from the keyboard, the window keeps the choice of its columns: 0, 0, 3.
  g.Druecken(f.Befehl1(0));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(g.geschrieben, (std::vector<std::string>{"Reihe1=0", "Reihe2=0", "Reihe3=3"}));
}

TEST(VerglTasten, LAZSpaltenLassenSichNichtWaehlen) {
  GezeigterVergleich g(2023, kLAZ, testing::LAZ2023);
  vergl& f = g.v.fenster();
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    QComboBox* box = g.Box(k);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEnabled());
    const int vorher = f.Combo1(k).listIndex();
    QTest::keyClick(box, Qt::Key_Down);
    GezeigterVergleich::Ruhen();
    EXPECT_EQ(f.Combo1(k).listIndex(), vorher);
  }
  EXPECT_EQ(f.Effektiv(2).caption(), "-63,27  €");
}

// The buttons from the keyboard: the table text is copied; printing asks first, Cancel
// prints nothing, OK prints the page.
TEST(VerglTasten, KnoepfeMitDerLeertaste) {
  GezeigterVergleich g(2023, kLohnerhoehung, testing::Lohnerhoehung2023);
  vergl& f = g.v.fenster();
  pf::RecordingPrinter drucker;
  g.v.h.dienste.printer.Use(drucker);
  g.Druecken(f.Befehl1(1));
  EXPECT_EQ(g.v.h.dienste.clipboard.text, f.VerglKopieren());
  EXPECT_EQ(g.v.h.dienste.clipboard.clears, 1);
  g.v.h.dienste.messages.answers.push_back(pf::msg::kCancel);
  g.Druecken(f.Befehl1(2));
  ASSERT_EQ(g.v.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(g.v.h.dienste.messages.shown[0].prompt, "Möchten Sie den Vergleich wirklich drucken?");
  EXPECT_TRUE(drucker.jobs.empty());
  g.v.h.dienste.messages.answers.push_back(pf::msg::kOk);
  g.Druecken(f.Befehl1(2));
  EXPECT_EQ(drucker.jobs.size(), 1u);
  EXPECT_TRUE(f.loaded());
}

// 2001: the euro toggle shows euro texts (6.000,00 DM / 1.95583 = 3067.75) and gives the DM
// texts back.
TEST(VerglTasten, EuroknopfHinUndZurueck) {
  GezeigterVergleich g(2001, kVorsorge, testing::Vorsorge2001);
  vergl& f = g.v.fenster();
  QWidget* knopf = g.renderer.WidgetOf(f.EURO_Knopf);
  ASSERT_NE(knopf, nullptr);
  ASSERT_TRUE(knopf->isVisible());
  QTest::mouseClick(knopf, Qt::LeftButton);
  GezeigterVergleich::Ruhen();
  EXPECT_EQ(f.BruttoEinkommen.caption(), "3.067,75  €");
  QTest::mouseClick(knopf, Qt::LeftButton);
  GezeigterVergleich::Ruhen();
  EXPECT_EQ(f.BruttoEinkommen.caption(), "6.000,00 DM");
}

}  // namespace
}  // namespace tarvex::comparisons::variants
