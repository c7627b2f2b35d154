#include "tests/mainwindow_qt/lesbarkeit.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/timer.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::mainwindow::testing {

namespace {

struct Sichtbar {
  std::string name;
  QWidget* widget;
  QRectF lage;  // in pixels of the window
};

std::string Text(const QRectF& r) {
  return std::to_string(std::lround(r.x())) + "," + std::to_string(std::lround(r.y())) + " " +
         std::to_string(std::lround(r.width())) + "x" + std::to_string(std::lround(r.height()));
}

// Where a control shows in the window: its widget's rectangle cut to every container.
QRectF Lage(QWidget* w, QWidget* fenster) {
  QRectF lage(QPointF(w->mapTo(fenster, QPoint(0, 0))), QSizeF(w->size()));
  for (QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget()) {
    lage = lage.intersected(QRectF(QPointF(p->mapTo(fenster, QPoint(0, 0))), QSizeF(p->size())));
  }
  return lage;
}

bool Enthaelt(const std::vector<std::string>& namen, const std::string& name) {
  return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// Whether `unten` is drawn beneath `oben`: of the two containers' children that hold them,
// the one earlier in the stacking order is beneath.
bool DarunterGezeichnet(QWidget* unten, QWidget* oben) {
  for (QWidget* a = unten; a; a = a->parentWidget()) {
    for (QWidget* b = oben; b; b = b->parentWidget()) {
      if (a->parentWidget() && a->parentWidget() == b->parentWidget()) {
        const QObjectList& geschwister = a->parentWidget()->children();
        return geschwister.indexOf(a) < geschwister.indexOf(b);
      }
    }
  }
  return false;
}

// The controls a user can see: shown with every container, not wholly beneath a cover.
// Lines are left out: the clock's hands cross one another, and a line hides no caption.
std::vector<Sichtbar> SichtbareSteuerelemente(platform::qt::Renderer& renderer, platform::Form& form,
                                              const Lesbarkeitsausnahmen& ausnahmen) {
  QWidget* fenster = renderer.WidgetOf(form);
  std::vector<Sichtbar> alle;
  for (platform::Control* c : form.controls()) {
    if (dynamic_cast<platform::MenuItem*>(c) || dynamic_cast<platform::Timer*>(c) || dynamic_cast<platform::Line*>(c)) {
      continue;
    }
    QWidget* w = renderer.WidgetOf(*c);
    if (!w || !w->isVisibleTo(fenster)) continue;
    const QRectF lage = Lage(w, fenster);
    if (lage.isEmpty()) continue;
    alle.push_back({c->name(), w, lage});
  }
  std::vector<Sichtbar> gesehen;
  for (const Sichtbar& s : alle) {
    const bool verdeckt = std::any_of(alle.begin(), alle.end(), [&](const Sichtbar& d) {
      return Enthaelt(ausnahmen.abdeckungen, d.name) && &d != &s && !d.widget->isAncestorOf(s.widget) &&
             d.lage.contains(s.lage) && DarunterGezeichnet(s.widget, d.widget);
    });
    if (!verdeckt) gesehen.push_back(s);
  }
  return gesehen;
}

// The room a widget gives its caption and the caption as it is shown; an empty text when
// the widget shows none.
struct Beschriftung {
  QString text;
  QRect platz;
  bool umbrechen = false;
};

Beschriftung BeschriftungVon(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return {label->text(), label->contentsRect(), label->wordWrap()};
  if (auto* panel = dynamic_cast<platform::qt::PanelWidget*>(w)) {
    // One pixel per bevel, and the two pixels the panel keeps free on either side.
    const int rand = (panel->bevelOuter != platform::Panel::Bevel::None ? 1 : 0) +
                     (panel->bevelInner != platform::Panel::Bevel::None ? 1 : 0);
    QString text = panel->caption;
    if (panel->flood && panel->floodShowPercent) text = QStringLiteral("100%");
    return {text, panel->rect().adjusted(rand + 2, rand, -rand - 2, -rand)};
  }
  if (auto* rahmen = dynamic_cast<platform::qt::FrameWidget*>(w)) {
    // The caption on the top border, indented on both sides.
    constexpr int einzug = platform::qt::FrameWidget::kCaptionIndent;
    return {rahmen->caption, rahmen->rect().adjusted(einzug, 0, -einzug, 0)};
  }
  if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = knopf->text();
    QRect platz = knopf->rect();
    if (qobject_cast<QRadioButton*>(knopf)) {
      platz = knopf->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, knopf);
    } else if (qobject_cast<QCheckBox*>(knopf)) {
      platz = knopf->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, knopf);
    } else if (qobject_cast<QPushButton*>(knopf)) {
      platz = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
    } else if (auto* werkzeug = qobject_cast<QToolButton*>(knopf)) {
      if (werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
      const int rand = knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
      platz = knopf->rect().adjusted(rand, rand, -rand, -rand);
    }
    return {knopf->text(), platz};
  }
  return {};
}

// A grid's cells and headers wider than their column or higher than their row, and columns
// that do not fit beside one another (a scroll bar sideways shows): "Zelle r,c
// "Text": braucht w, hat w", "Spalten: brauchen w, haben w".
std::vector<std::string> GekuerzteZellen(platform::qt::GridWidget& gitter) {
  std::vector<std::string> liste;
  const QFontMetrics metrik(gitter.font());
  const int zellrand = gitter.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &gitter) + 1;
  const int kopfrand = gitter.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &gitter);
  auto pruefen = [&](const std::string& wo, const QString& text, int rand, int breite, int hoehe) {
    const int noetig = metrik.horizontalAdvance(text) + 2 * rand;
    if (noetig > breite || metrik.height() > hoehe) {
      liste.push_back(wo + " \"" + text.toStdString() + "\": braucht " + std::to_string(noetig) + "x" +
                      std::to_string(metrik.height()) + ", hat " + std::to_string(breite) + "x" +
                      std::to_string(hoehe));
    }
  };
  QHeaderView* kopf = gitter.horizontalHeader();
  QHeaderView* seite = gitter.verticalHeader();
  const int zeilenhoehe = seite->defaultSectionSize();
  for (int c = 0; c < gitter.columnCount(); ++c) {
    if (kopf->isVisible() && gitter.horizontalHeaderItem(c)) {
      pruefen("Kopf " + std::to_string(c + 1), gitter.horizontalHeaderItem(c)->text(), kopfrand, gitter.columnWidth(c),
              kopf->height());
    }
    for (int r = 0; r < gitter.rowCount(); ++r) {
      if (const QTableWidgetItem* zelle = gitter.item(r, c)) {
        pruefen("Zelle " + std::to_string(r + 1) + "," + std::to_string(c + 1), zelle->text(), zellrand,
                gitter.columnWidth(c), gitter.rowHeight(r));
      }
    }
  }
  if (seite->isVisible()) {
    pruefen("Ecke", gitter.cornerText(), kopfrand, seite->width(), kopf->height());
    for (int r = 0; r < gitter.rowCount(); ++r) {
      if (const QTableWidgetItem* zelle = gitter.verticalHeaderItem(r)) {
        pruefen("Zelle " + std::to_string(r + 1) + ",0", zelle->text(), kopfrand, seite->width(), zeilenhoehe);
      }
    }
  }
  int spalten = 0;
  for (int c = 0; c < gitter.columnCount(); ++c) spalten += gitter.columnWidth(c);
  const int platz = gitter.viewport()->width();
  if (spalten > platz || gitter.horizontalScrollBar()->isVisibleTo(&gitter)) {
    liste.push_back("Spalten: brauchen " + std::to_string(spalten) + ", haben " + std::to_string(platz));
  }
  return liste;
}

}  // namespace

std::vector<std::string> Ueberdeckungen(platform::qt::Renderer& renderer, platform::Form& form,
                                        const Lesbarkeitsausnahmen& ausnahmen) {
  const std::vector<Sichtbar> gesehen = SichtbareSteuerelemente(renderer, form, ausnahmen);
  std::vector<std::string> liste;
  for (size_t i = 0; i < gesehen.size(); ++i) {
    for (size_t j = i + 1; j < gesehen.size(); ++j) {
      const Sichtbar& a = gesehen[i];
      const Sichtbar& b = gesehen[j];
      const QRectF gemeinsam = a.lage.intersected(b.lage);
      if (gemeinsam.width() <= 0 || gemeinsam.height() <= 0) continue;
      if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
      if (ausnahmen.paare.count({a.name, b.name}) || ausnahmen.paare.count({b.name, a.name})) continue;
      if ((Enthaelt(ausnahmen.hintergruende, a.name) && DarunterGezeichnet(a.widget, b.widget)) ||
          (Enthaelt(ausnahmen.hintergruende, b.name) && DarunterGezeichnet(b.widget, a.widget))) {
        continue;
      }
      liste.push_back(form.name() + ": " + a.name + " " + Text(a.lage) + " und " + b.name + " " + Text(b.lage) +
                      " überdecken sich bei " + Text(gemeinsam));
    }
  }
  return liste;
}

std::vector<std::string> AbgeschnitteneBeschriftungen(platform::qt::Renderer& renderer, platform::Form& form,
                                                      const Lesbarkeitsausnahmen& ausnahmen) {
  std::vector<std::string> liste;
  for (const Sichtbar& s : SichtbareSteuerelemente(renderer, form, ausnahmen)) {
    const QFontMetrics metrik(s.widget->font());
    auto melden = [&](const QString& text, const QSize& noetig, const QSize& hat) {
      liste.push_back(form.name() + ": " + s.name + " \"" + text.toStdString() + "\": braucht " +
                      std::to_string(noetig.width()) + "x" + std::to_string(noetig.height()) + ", hat " +
                      std::to_string(hat.width()) + "x" + std::to_string(hat.height()));
    };
    if (auto* register_ = dynamic_cast<platform::qt::TabWidget*>(s.widget)) {
      // Every tab's caption in its tab, and the row of tabs within the strip.
      const QTabBar* reiter = register_->bar();
      for (int i = 0; i < reiter->count(); ++i) {
        const QRect tab = reiter->tabRect(i);
        if (tab.right() >= register_->width()) melden(reiter->tabText(i), tab.size(), register_->size());
      }
      continue;
    }
    if (auto* gitter = dynamic_cast<platform::qt::GridWidget*>(s.widget)) {
      for (std::string& zeile : GekuerzteZellen(*gitter)) liste.push_back(form.name() + ": " + s.name + " " + zeile);
      continue;
    }
    const Beschriftung b = BeschriftungVon(s.widget);
    if (b.text.isEmpty()) continue;
    const QRect noetig = b.umbrechen ? metrik.boundingRect(QRect(0, 0, std::max(b.platz.width(), 1), 100000),
                                                           Qt::TextWordWrap | Qt::TextShowMnemonic, b.text)
                                     : metrik.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, b.text);
    if (noetig.width() > b.platz.width() || noetig.height() > b.platz.height()) {
      melden(b.text, noetig.size(), b.platz.size());
    }
  }
  return liste;
}

std::vector<std::string> AmFensterrandAbgeschnitten(platform::qt::Renderer& renderer, platform::Form& form,
                                                    const Lesbarkeitsausnahmen& ausnahmen) {
  const QRectF fensterflaeche(renderer.WidgetOf(form)->rect());
  std::vector<std::string> liste;
  for (const Sichtbar& s : SichtbareSteuerelemente(renderer, form, ausnahmen)) {
    const QRectF drinnen = s.lage.intersected(fensterflaeche);
    if (drinnen.isEmpty() || drinnen == s.lage) continue;
    liste.push_back(s.name + " " + Text(s.lage) + ": vom Fensterrand abgeschnitten, sichtbar " + Text(drinnen));
  }
  return liste;
}

std::vector<std::string> Lesbarkeitsmaengel(platform::qt::Renderer& renderer, platform::Form& form,
                                            const Lesbarkeitsausnahmen& ausnahmen) {
  std::vector<std::string> liste = Ueberdeckungen(renderer, form, ausnahmen);
  for (std::string& zeile : AbgeschnitteneBeschriftungen(renderer, form, ausnahmen)) liste.push_back(std::move(zeile));
  return liste;
}

const Lesbarkeitsausnahmen& Hauptfensterausnahmen() {
  // The banknote (or the chart on it) lies over the middle column in the simple display and
  // hides it.
  // The pie chart covers the banknote's picture and text; the percentage switch lies on it.
  // Without the working-time comparison, toolbar buttons 18 and 23 stand at 6015 and 6370
  // twips, 5 twips closer than their width: a pixel of the enlarged window.
  // The low-wage zone's lines lie on their coloured background.
  static const Lesbarkeitsausnahmen ausnahmen{
      {"Abdeckung", "RMChartX1"}, {"Gleitshape"}, {{"RMChartX1", "Check1"}, {"Button(18)", "Button(23)"}}};
  return ausnahmen;
}

}  // namespace tarvex::mainwindow::testing
