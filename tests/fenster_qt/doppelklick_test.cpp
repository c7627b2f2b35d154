// A double-click into a box, with real mouse and key events on the rendered widgets of every
// window of both programs: in a box of an amount, a rate or a count, or the edit field of a
// combo box holding one, it selects the whole value, as selecting all does, so that "15,5"
// typed over "14,6" gives what it gives over a selected "14,6" and never "15,5,6"; in a box of
// a name or a title it selects the word.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comparisons/staffel/stufenfrage.hpp"
#include "dialogs/bav.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "dialogs/pkw.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/qt/renderer.hpp"
#include "settingseditor/setupform.hpp"
#include "tables/couples/paar.hpp"
#include "tables/wagetax/tabschau.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex {
namespace {

namespace pf = tarvex::platform;
namespace mt = tarvex::mainwindow::testing;

void Abwarten() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The box's text set as the program sets it, without the box's change rules: the value the
// user is about to double-click into.
template <class Feld>
void Vorlegen(Feld& feld, const std::string& text) {
  auto regel = std::exchange(feld.onChange, nullptr);
  feld.SetText(text);
  feld.onChange = std::move(regel);
  Abwarten();
}

void Vorlegen(pf::Control& feld, const std::string& text) {
  if (auto* box = dynamic_cast<pf::TextBox*>(&feld)) Vorlegen(*box, text);
  if (auto* kombi = dynamic_cast<pf::ComboBox*>(&feld)) Vorlegen(*kombi, text);
}

std::string Text(const pf::Control& feld) {
  if (const auto* box = dynamic_cast<const pf::TextBox*>(&feld)) return box->text();
  if (const auto* kombi = dynamic_cast<const pf::ComboBox*>(&feld)) return kombi->text();
  return {};
}

// The line a one-line box or an editable combo box types into; nullptr for the others
// (multi-line boxes, masked password boxes, locked boxes, lists to choose from).
QLineEdit* Zeile(pf::qt::Renderer& renderer, const pf::Control& c) {
  if (const auto* box = dynamic_cast<const pf::TextBox*>(&c)) {
    if (box->locked || !box->passwordChar.empty()) return nullptr;
    return qobject_cast<QLineEdit*>(renderer.WidgetOf(c));
  }
  if (dynamic_cast<const pf::ComboBox*>(&c)) {
    auto* kombi = qobject_cast<QComboBox*>(renderer.WidgetOf(c));
    return kombi && kombi->isEditable() ? kombi->lineEdit() : nullptr;
  }
  return nullptr;
}

// What the double-click did in the boxes of one window.
struct Befund {
  std::set<std::string> zahlfelder;  // boxes that took the double-click as selecting all
  std::set<std::string> wortfelder;  // boxes that kept the word selection
};

// Every one-line box and editable combo box of `form` the user can reach, page by page of its
// tab strip: the box gets the focus by a click, then a double-click on the first character of
// "14,6" (a combo box: the last of "1,6") and "15,5" ("1,7") typed; the same again over the
// value selected whole. A box named in `woerter` holds names or titles: a double-click on
// "Max" of "Max Muster" selects "Max". Masked password boxes and multi-line boxes are no
// number boxes and are left out.
Befund Doppelklicken(pf::qt::Renderer& renderer, pf::Form& form, const std::set<std::string>& woerter) {
  Befund befund;
  std::vector<pf::TabStrip*> reiter;
  for (pf::Control* c : form.controls()) {
    if (auto* t = dynamic_cast<pf::TabStrip*>(c)) reiter.push_back(t);
  }
  const int seiten = reiter.empty() ? 1 : static_cast<int>(reiter.front()->tabs().size());
  std::set<const pf::Control*> erledigt;
  for (int seite = 0; seite < seiten; ++seite) {
    if (!reiter.empty()) reiter.front()->SetTab(seite);
    renderer.Refresh();
    Abwarten();
    for (pf::Control* feld : form.controls()) {
      QLineEdit* zeile = Zeile(renderer, *feld);
      if (!zeile || erledigt.count(feld) || !zeile->isVisible() || !zeile->isEnabled()) continue;
      erledigt.insert(feld);
      const bool kombi = dynamic_cast<pf::ComboBox*>(feld) != nullptr;
      const std::string name = feld->name();
      SCOPED_TRACE(form.name() + " " + name);
      const bool wort = woerter.count(name) > 0;
      const std::string vorher = wort ? "Max Muster" : kombi ? "1,6" : "14,6";
      const QString getippt = kombi ? QStringLiteral("1,7") : QStringLiteral("15,5");
      QWidget* fenster = zeile->window();
      fenster->activateWindow();
      QApplication::setActiveWindow(fenster);
      QTest::mouseClick(zeile, Qt::LeftButton, Qt::NoModifier, QPoint(2, zeile->height() / 2));
      Abwarten();
      if (!zeile->hasFocus()) {
        ADD_FAILURE() << "the box takes no focus";
        continue;
      }
      const std::string gezeigt = Text(*feld);
      Vorlegen(*feld, vorher);
      // On the first character; in a combo box's rate on the last (the "6" of "1,6").
      zeile->setCursorPosition(kombi && !wort ? static_cast<int>(vorher.size()) - 1 : 1);
      const QRect vor = zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      zeile->setCursorPosition(zeile->cursorPosition() + 1);
      const QRect nach = zeile->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      QTest::mouseDClick(zeile, Qt::LeftButton, Qt::NoModifier,
                         kombi ? QPoint((vor.center().x() + nach.center().x()) / 2, vor.center().y()) : vor.center());
      Abwarten();
      const std::string markiert = zeile->selectedText().toStdString();
      if (wort) {
        EXPECT_EQ(markiert, "Max");
        if (markiert == "Max") befund.wortfelder.insert(name);
        continue;
      }
      EXPECT_EQ(markiert, vorher);
      QTest::keyClicks(zeile, getippt);
      Abwarten();
      const std::string nachDoppelklick = Text(*feld);
      Vorlegen(*feld, vorher);
      zeile->selectAll();
      QTest::keyClicks(zeile, getippt);
      Abwarten();
      EXPECT_EQ(nachDoppelklick, Text(*feld));
      if (markiert == vorher && nachDoppelklick == Text(*feld)) befund.zahlfelder.insert(name);
      // The box is left with the value it was shown with, so that a box whose rule takes no
      // 15,5 (a whole number of millimetres) does not keep the focus from the next one.
      Vorlegen(*feld, gezeigt);
    }
  }
  return befund;
}

// One window: it is made and shown, the check runs on it, then it goes.
using Pruefen = std::function<Befund(pf::qt::Renderer&, pf::Form&)>;

struct Fenster {
  const char* name;
  std::set<std::string> woerter;    // the boxes of names and titles
  std::vector<std::string> zahlen;  // number boxes that must be among the ones checked
  std::function<Befund(const Pruefen&)> zeigen;
};

// Shows `form` with `renderer`, runs the check and unloads it again.
Befund Gezeigt(pf::qt::Renderer& renderer, pf::Form& form, const Pruefen& pruefen) {
  renderer.Show(form);
  Abwarten();
  Befund b = pruefen(renderer, form);
  renderer.Unload(form);
  return b;
}

template <class F>
Befund AmHauptfenster(const Pruefen& pruefen, const std::function<std::unique_ptr<F>(mt::Hauptfenster&)>& bauen) {
  mt::Hauptfenster h;
  pf::qt::Renderer renderer;
  std::unique_ptr<F> form = bauen(h);
  return Gezeigt(renderer, *form, pruefen);
}

TEST(Doppelklick, ZahlfelderGanzWortfelderWortweise) {
  mt::Anwendung();
  const Fenster fenster[] = {
      {"Lohn",
       {},
       {"Faktorverf", "MehrKind", "KVPLUSCmb", "PflegeKinderCmb"},
       [](const Pruefen& pruefen) {
         mt::Gezeigt g;
         mainwindow::Lohn& lohn = g.lohn();
         // The class IV factor, the number of child allowances beside "mehr" and (from July
         // 2023) the children under 25 shown.
         lohn.Monatsgeber.Drag(8);
         lohn.Steuerklasse(4).SetValue(true);
         lohn.Kinder(9).SetValue(true);
         g.renderer.Refresh();
         Abwarten();
         return pruefen(g.renderer, lohn);
       }},
      {"Op",
       {"BenennungAbzug(0)", "BenennungAbzug(1)", "BenennungAbzug(2)", "SteuFreiBen"},
       {"EinMalZahl", "U1Text", "BGText", "KammBei", "SonstAbzug(0)"},
       [](const Pruefen& pruefen) {
         return AmHauptfenster<dialogs::Op>(pruefen, [](mt::Hauptfenster& h) {
           auto op = std::make_unique<dialogs::Op>(h.lohn);
           op->Load();
           return op;
         });
       }},
      {"BAV",
       {},
       {"BAVwert"},
       [](const Pruefen& pruefen) {
         mt::Hauptfenster h;
         dialogs::Op op(h.lohn);
         pf::qt::Renderer renderer;
         dialogs::BAV f(h.lohn, op);
         f.Load();
         f.Fahrzeug_einstellen();
         return Gezeigt(renderer, f, pruefen);
       }},
      {"Pfand",
       {},
       {"Pfandwert"},
       [](const Pruefen& pruefen) {
         mt::Hauptfenster h;
         dialogs::Op op(h.lohn);
         pf::qt::Renderer renderer;
         dialogs::Pfand f(h.lohn, op);
         return Gezeigt(renderer, f, pruefen);
       }},
      {"pkw",
       {"Text4"},
       {"Text1", "Text2(0)", "Text3"},
       [](const Pruefen& pruefen) {
         return AmHauptfenster<dialogs::pkw>(
             pruefen, [](mt::Hauptfenster& h) { return std::make_unique<dialogs::pkw>(h.lohn); });
       }},
      {"Form4",
       {"Text5", "Text4(0)", "Text4(1)", "Text4(2)", "Text4(3)", "Text4(4)"},
       {"Text1(0)", "Text2(0)", "Zul(0)", "Zul4(6)", "ZulWert1", "ZulWert5", "Text3(0)"},
       [](const Pruefen& pruefen) {
         return AmHauptfenster<hourly::Form4>(pruefen, [](mt::Hauptfenster& h) {
           return std::make_unique<hourly::Form4>(h.rs, h.lohn.dienste, hourly::Anschluss_am_Hauptfenster(h.lohn));
         });
       }},
      {"paar",
       {},
       {"Frau", "Mann", "FrauVWL", "MannVWL", "FrauZUS", "MannZUS"},
       [](const Pruefen& pruefen) {
         return AmHauptfenster<tables::paar>(
             pruefen, [](mt::Hauptfenster& h) { return std::make_unique<tables::paar>(h.rs, h.dienste.services); });
       }},
      {"TabSchau",
       {"Tabtitel", "TabTitel2"},
       {"StartWert", "Sprung"},
       [](const Pruefen& pruefen) {
         return AmHauptfenster<tables::TabSchau>(pruefen, [](mt::Hauptfenster& h) {
           return std::make_unique<tables::TabSchau>(h.rs, h.dienste.services, tables::TabSchauUmgebung{});
         });
       }},
      {"StufenFrage",
       {"BAVCombo"},
       {"WandWert(0)", "AGZusch(0)", "AGProzTxT"},
       [](const Pruefen& pruefen) {
         comparisons::testing::Staffelprofil p;
         pf::qt::Renderer renderer;
         comparisons::StufenFrage f(p.rs, p.h.dienste.services, {}, [](comparisons::StufenFrage&) {});
         return Gezeigt(renderer, f, pruefen);
       }},
      {"setupForm",
       {"Kasse(0)", "Kasse(1)", "Kasse(2)", "Kasse(3)", "Kasse(4)", "Kasse(5)", "Kasse(6)", "Kasse(7)", "Text7",
        "Haftung(0)", "Haftung(1)", "Haftung(2)", "Haftung(3)"},
       {"Text2(10)", "Text3(0)", "Text2(4)", "KammBei", "Kammab", "Text2(11)", "Kassensatz(0)", "Kassensatz(7)",
        "KVPLUSCmb", "StuLo(0)", "Text4(0)", "Text4(3)", "ObWert", "LiWert"},
       [](const Pruefen& pruefen) {
         support::TempFolder ordner;
         pf::TestServices d;
         pf::qt::Renderer renderer;
         pf::Services dienste = d.WithForms(renderer);
         settingseditor::setupForm f{dienste, ordner / "tarvex.ini"};
         f.Load();
         return Gezeigt(renderer, f, pruefen);
       }},
  };
  for (const Fenster& f : fenster) {
    SCOPED_TRACE(f.name);
    const std::set<std::string>& woerter = f.woerter;
    const Befund b =
        f.zeigen([&woerter](pf::qt::Renderer& r, pf::Form& form) { return Doppelklicken(r, form, woerter); });
    for (const std::string& zahl : f.zahlen) EXPECT_TRUE(b.zahlfelder.count(zahl)) << zahl;
    for (const std::string& wort : f.woerter) EXPECT_TRUE(b.wortfelder.count(wort)) << wort;
  }
}

}  // namespace
}  // namespace tarvex
