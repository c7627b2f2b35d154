// The comparison window as the user sees it in each mode, drawn by the Qt renderer
// (offscreen) and grabbed to PNG files under bilder/ in the build tree, filled with amounts
// as wide as a comparison gives them: no control covers another and every caption fits.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/renderer.hpp"
#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/fensterbild.hpp"

namespace tarvex::comparisons::variants {
namespace {

using testing::GefuellterVergleich;

// Pixels from the last line of a label's text down to the top of the control below it: the
// space a reader sees between the two.
int Abstand(platform::qt::Renderer& renderer, const platform::Control& oben, const platform::Control& unten) {
  const auto* label = qobject_cast<const QLabel*>(renderer.WidgetOf(oben));
  const QWidget* darunter = renderer.WidgetOf(unten);
  if (!label || !darunter) return -1000;
  const QFontMetrics metrik(label->font());
  const int textHoehe =
      metrik.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text()).height();
  const QWidget* fenster = label->window();
  return darunter->mapTo(fenster, QPoint(0, 0)).y() - (label->mapTo(fenster, QPoint(0, 0)).y() + textHoehe);
}

TEST(VerglBild, JeModus) {
  struct Case {
    const char* name;
    int jahr;
    int16_t modus;
    std::function<void(GefuellterVergleich&)> fuellen;
    int16_t ohneArbeitgeber;
    bool vergroessert;
  };
  const Case faelle[] = {
      {"vergl_vorsorge", 2023, kVorsorge, testing::Vorsorge2023, 0, false},
      {"vergl_vorsorge_ohne_ag", 2023, kVorsorge, testing::Vorsorge2023, 1, false},
      {"vergl_vorsorge_gross", 2023, kVorsorge, testing::Vorsorge2023, 0, true},
      {"vergl_vorsorge_2001", 2001, kVorsorge, testing::Vorsorge2001, 0, false},
      // 300 a month lies above 4 % of the ceiling (292): the commitment note under the
      // Pensionskasse.
      {"vergl_vorsorge_zusage", 2023, kVorsorge,
       [](GefuellterVergleich& v) {
         testing::Vorsorge2023(v);
         v.h.rs.ZusageAb2005 = 1;
         variants::Spalte basis = v.fenster().Spalteninhalt(0);
         basis[kSonstigZuegli] = Geldtext(v.h.rs, "-300,00  €");
         v.fenster().Spalte_setzen(0, basis);
       },
       0, false},
      {"vergl_lohnerhoehung", 2023, kLohnerhoehung, testing::Lohnerhoehung2023, 0, false},
      {"vergl_laz", 2023, kLAZ, testing::LAZ2023, 0, false},
      {"vergl_laz_ohne_ag", 2023, kLAZ, testing::LAZ2023, 1, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Anwendung();
    GefuellterVergleich v(c.jahr, c.modus);
    v.h.rs.AGEffektAus = c.ohneArbeitgeber;
    // Wide figures: the largest gross of a raise comparison and its net.
    v.umfeld.vergroessert = c.vergroessert;
    c.fuellen(v);
    v.Brutto(c.jahr < 2002 ? "58.675,83 DM" : "30.000,00  €");
    platform::qt::Renderer renderer;
    vergl& f = v.fenster();
    renderer.Show(f);
    // The working-time account's frame lies round the effective payment of its column.
    mainwindow::testing::Lesbarkeitsausnahmen ausnahmen;
    ausnahmen.hintergruende.push_back("Shape1");
    support::Abbilden(renderer, f, c.name, ausnahmen);
    // The two-line label of the net change keeps a gap to the label below it ("Personalkosten:",
    // "Einzahlung eff.") and to the one above; the label of the cost change to the buttons.
    const auto abstand = [&](const platform::Control& oben, const platform::Control& unten) {
      if (!oben.visible || !unten.visible) return;
      EXPECT_GE(Abstand(renderer, oben, unten), 3) << oben.name() << " / " << unten.name();
    };
    abstand(f.Bezeichnung16, f.Bezeichnung5);
    abstand(f.Bezeichnung5, f.Bezeichnung3);
    abstand(f.Bezeichnung5, f.Label3);
    abstand(f.Bezeichnung6, f.Befehl1(0));
    abstand(f.Label3, f.Befehl1(0));
    // The column heads start on one line: the text of the base column's head as high as the
    // others' (its leading line feeds count).
    if (c.modus == kLohnerhoehung) {
      const auto textOben = [&](const platform::Label& l) {
        const QWidget* w = renderer.WidgetOf(l);
        const int leer = static_cast<int>(l.caption().find_first_not_of('\n'));
        return w->mapTo(w->window(), QPoint(0, 0)).y() + leer * QFontMetrics(w->font()).lineSpacing();
      };
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(textOben(f.Bezeichnung1(0)), textOben(f.Bezeichnung1(k))) << k;
    }
    EXPECT_EQ(f.Zugungus(2).visible, std::string(c.name) == "vergl_vorsorge_zusage");
    // The inner area at 15 twips per pixel: 9600 x 7320 twips, enlarged by half.
    const QWidget* widget = renderer.WidgetOf(f);
    EXPECT_NEAR(widget->width(), (c.vergroessert ? 14400 : 9600) / 15.0, 2.0);
    EXPECT_NEAR(widget->height(), (c.vergroessert ? 10980 : 7320) / 15.0, 2.0);
    renderer.Unload(f);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
