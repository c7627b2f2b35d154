// The settings dialog's boxes and those of its input windows typed into with real key events
// through the Qt renderer (offscreen): two digits typed over the selected value stand in the
// box as typed, for every box a tab or window shows.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/bav.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "dialogs/pkw.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace mt = tarvex::mainwindow::testing;

TEST(OpTippen, JedesFeldJedesReitersUeberMarkierung) {
  mt::Anwendung();
  // Boxes the loading hides (the voluntary insurance's, the capital-forming ones without a
  // contract) are not typed into; the others are.
  int felder = 0;
  for (int tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE(tab);
    mt::Hauptfenster h;
    platform::qt::Renderer renderer;
    Op op(h.lohn);
    op.Load();
    op.SSTab1.SetTab(tab);
    renderer.Show(op);
    felder += mt::JedesFeldUeberMarkierung(renderer, op, "12");
    renderer.Unload(op);
  }
  EXPECT_GT(felder, 0);
}

// The input windows with boxes the settings dialog opens: the company pension's, the
// garnishment's and the company car's (the mini-job options and the insurers' window have
// none).
TEST(OpTippen, JedesFeldDerEingabefensterUeberMarkierung) {
  mt::Anwendung();
  struct Fall {
    const char* name;
    std::function<std::unique_ptr<platform::Form>(mainwindow::Lohn&, Op&)> bauen;
  };
  const Fall faelle[] = {
      {"BAV",
       [](mainwindow::Lohn& l, Op& op) {
         auto f = std::make_unique<BAV>(l, op);
         f->Load();
         f->Fahrzeug_einstellen();
         return std::unique_ptr<platform::Form>(std::move(f));
       }},
      {"Pfand",
       [](mainwindow::Lohn& l, Op& op) { return std::unique_ptr<platform::Form>(std::make_unique<Pfand>(l, op)); }},
      {"pkw", [](mainwindow::Lohn& l, Op&) { return std::unique_ptr<platform::Form>(std::make_unique<pkw>(l)); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h;
    Op op(h.lohn);
    platform::qt::Renderer renderer;
    std::unique_ptr<platform::Form> fenster = f.bauen(h.lohn, op);
    renderer.Show(*fenster);
    EXPECT_GT(mt::JedesFeldUeberMarkierung(renderer, *fenster, "12"), 0);
    renderer.Unload(*fenster);
  }
}

// Typed key by key, an amount stops at the largest of its kind: the digit that would pass it
// is refused with the message, and the box shows the amount in force, selected, so that the
// next key starts a new one. Net deduction 2 and the one-off payment in the settings dialog
// (99.999,99 and 9.999.999), the car's list price (1 % of 9.999.900 is 99.999,00; of
// 99.999.900 it would be 999.999,00).
TEST(OpTippen, EinBetragUeberSeinerGrenzeWirdBeimTippenAbgelehnt) {
  mt::Anwendung();
  struct Fall {
    const char* name;
    int tab;  // of the settings dialog; -1: the car window
    std::function<platform::TextBox&(Op&, pkw&)> feld;
    const char* getippt;
    const char* bleibt;
  };
  const Fall faelle[] = {
      {"SonstAbzug(1)", 6, [](Op& op, pkw&) -> platform::TextBox& { return op.SonstAbzug(1); }, "999999", "99999"},
      {"EinMalZahl", 1, [](Op& op, pkw&) -> platform::TextBox& { return op.EinMalZahl; }, "99999999", "9999999"},
      {"pkw Text1", -1, [](Op&, pkw& p) -> platform::TextBox& { return p.Text1; }, "99999999", "9999999"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h;
    platform::qt::Renderer renderer;
    Op op(h.lohn);
    pkw p(h.lohn);
    platform::Form& fenster = f.tab >= 0 ? static_cast<platform::Form&>(op) : p;
    fenster.Load();
    if (f.tab >= 0) op.SSTab1.SetTab(f.tab);
    renderer.Show(fenster);
    platform::TextBox& feld = f.feld(op, p);
    mt::Tippen(renderer, feld, mt::Stelle::Markiert, f.getippt);
    mt::Abwarten();
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_EQ(feld.text(), f.bleibt);
    EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(feld)), QString(f.bleibt));
    renderer.Unload(fenster);
  }
}

}  // namespace
}  // namespace tarvex::dialogs
