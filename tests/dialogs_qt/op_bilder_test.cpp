// The settings dialog as the user sees it: opened the way the program opens it (built on the
// main window, loaded, the tab chosen), drawn by the Qt renderer (offscreen) on each of its
// seven tabs, normal and enlarged, and grabbed to PNG files under op/ in the build tree; no
// control covers another and every caption fits its control, in the years whose captions
// differ and in the arrangements the handlers make; and the mouse reaches its handlers.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/op.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/lesbarkeit.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/support/fensterbild.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace mt = tarvex::mainwindow::testing;

constexpr const char* kOrdner = "op";  // the pictures of this file land in op/

// Controls of the dialog placed on one another on purpose: of each pair the loading and the
// handlers show one at a time (by the direct-insurance law, the miners' scheme, the year),
// while the design shows both.
const mt::Lesbarkeitsausnahmen& Ausnahmen() {
  static const mt::Lesbarkeitsausnahmen ausnahmen{
      {},
      {"Shape1", "Shape2"},  // the yellow frames around the company-pension amounts
      {                      // "Krankenvers." leaves room for the extra-rate check, which shows from 2005 only;
       // before, the caption is "Krankenversicherung"
       {"Bezeichnung1", "KVP"},
       {"Label23", "KirchFrei"},
       {"Label23", "AGUebernahme"},
       {"Label25", "FreiCheck(1)"},
       {"SatzReKna", "SatzRente"},
       {"PauKir(6)", "PauKir(7)"},
       {"PauKir(8)", "PauKir(7)"},
       {"PauKir(6)", "PauKir(8)"},
       // the child-benefit check (before 2005) on the company-pension line (from 2005)
       {"Kindstell", "Command3"},
       {"Kindstell", "FreiCheck(1)"},
       {"Kindstell", "Label25"},
       {"Bezeichnung34", "FreiCheck(1)"},
       {"Bezeichnung34", "Label25"},
       {"Bezeichnung34", "Neu05"}}};
  return ausnahmen;
}

constexpr const char* kReiter[] = {"sv", "einmal", "kirche", "vermoegen", "versorg", "sonst1", "sonst2"};

TEST(OpBilder, JederReiterNormalUndVergroessert) {
  mt::Anwendung();
  struct Fall {
    int16_t jahrCode;
    int16_t monat;
    bool gross;
  };
  // 2023 as the pictures; 2004 and 1998 for the captions of the older years.
  for (const Fall f : {Fall{123, 1, false}, Fall{123, 1, true}, Fall{104, 12, false}, Fall{98, 6, false}}) {
    for (int tab = 0; tab < 7; ++tab) {
      const std::string name = std::string("op_") + std::to_string(tab) + "_" + kReiter[tab] +
                               (f.jahrCode == 123 ? "" : "_" + std::to_string(1900 + f.jahrCode)) +
                               (f.gross ? "_gross" : "");
      SCOPED_TRACE(name);
      mt::Hauptfenster h(f.jahrCode, f.monat);
      h.lohn.mnuFenstergross.SetChecked(f.gross);
      platform::qt::Renderer renderer;
      Op op(h.lohn);
      op.Load();
      op.SSTab1.SetTab(tab);
      renderer.Show(op);
      const QImage bild = support::Abbilden(renderer, op, name, Ausnahmen(), kOrdner);
      // The inner area of 6555 x 5745 twips at 15 twips per pixel, half as large again when
      // enlarged (the screen of 1080 pixels holds it), the frame around it.
      const int faktor = f.gross ? 3 : 2;
      EXPECT_GE(bild.width(), 6555 * faktor / 2 / 15);
      EXPECT_GE(bild.height(), 5745 * faktor / 2 / 15);
      EXPECT_LT(bild.width(), 6555 * faktor / 2 / 15 + 20);
      renderer.Unload(op);
    }
  }
}

// The arrangements the loading and the handlers make of the tabs, each drawn as they leave
// it (the controls they show and hide, the captions they write): none covers or cuts
// anything, with no pair excused but the health caption's room for the extra-rate check.
TEST(OpBilder, JedeAnordnungDerHandlerBleibtLesbar) {
  mt::Anwendung();
  const auto zeigen = [](std::initializer_list<platform::Control*> controls, bool sichtbar) {
    for (platform::Control* c : controls) c->SetVisible(sichtbar);
  };
  struct Fall {
    const char* name;
    int tab;
    std::function<void(Op&)> anordnen;
  };
  const Fall faelle[] = {
      {"sv_privat_knappschaft_pendler", 0,
       [&](Op& op) {
         zeigen({&op.PrivKVchk, &op.immerDa, &op.GesamtPVtxt, &op.GesamtPKPV, &op.Pendelwort, &op.SatzReKna}, true);
         zeigen({&op.SatzRente}, false);
         op.Bezeichnung1.SetCaption("Krankenvers.");
         op.KVP.SetCaption("+1,6%");
         op.Befehl2.SetCaption("Optionen: Mini-Job && Gleitzone");
         op.Bezeichnung13.SetCaption("Mini-Job bis €:");
         op.Label21.SetCaption("5.550,00 €");
         op.BemKrank.SetCaption("4987,5");
         op.SatzReKna.SetCaption("24,7");
       }},
      {"sv_vor_2005", 0,
       [&](Op& op) {
         zeigen({&op.KVP, &op.Label20, &op.Label21}, false);
         op.Bezeichnung1.SetCaption("Krankenversicherung");
       }},
      {"einmal_genau_maerzklausel", 1,
       [&](Op& op) {
         // the precise method in January: the year-to-date rows and the previous year's
         // health rate under the Märzklausel take the warning's place; the rate's caption
         // names the extra rate it includes
         op.variante(1).SetValue(true);
         op.Bezeichnung25.SetValue(1);
         op.Label19.SetVisible(true);
         op.svpflichtigKV.SetCaption("12345,67");
       }},
      {"kirche_mindestbetrag", 2,
       [&](Op& op) {
         zeigen({&op.Label1, &op.MiniKir}, true);
       }},
      {"vermoegen_anderer_wert", 3,
       [&](Op& op) {
         zeigen({&op.VermLeist(7), &op.AndVerm, &op.Bezeichnung39, &op.Frame3D3}, true);
       }},
      {"versorg_alter", 4,
       [&](Op& op) {
         zeigen({&op.AltersrenteChk, &op.Bezeichnung17(4), &op.Combo3, &op.Bezeichnung17(6), &op.Label29}, true);
       }},
      {"vermoegen_beide_werte_durch_handler", 3,
       [&](Op& op) {
         // another total and another employer's part, as the user chooses them
         op.lohn().rs.VWLAGAnteil = 26.59f;
         op.VermLeist(7).SetValue(true);
         op.AndVerm.SetText("39,88");
         op.ArbGebTeil(7).SetValue(true);
       }},
      {"versorg_rentner_durch_handler", 4,
       [&](Op& op) {
         op.Jahr64.SetValue(1);
         op.AltersrenteChk.SetValue(1);
         op.Versorgung.SetText("1234,56");
       }},
      {"sonst1_abweichend", 5,
       [&](Op& op) {
         zeigen({&op.SVbrutto, &op.Command2}, true);
         op.InsoChk.SetCaption("(InsoU) U3 0,06%");
         op.EURFak.SetCaption("1,95583 DM");
       }},
      {"sonst2_neues_recht", 6,
       [&](Op& op) {
         zeigen({&op.KirchFrei, &op.AGUebernahme, &op.Label25, &op.Kindstell, &op.Bezeichnung34}, false);
         zeigen({&op.Label27}, true);
         op.Frame1.SetCaption("Beitrag zu einer DV §3 Nr. 63:");
         op.FreiCheck(0).SetCaption("nur steuerfrei (max. 302€)");
         op.FreiCheck(1).SetCaption("nur steuerfrei (max. 302€)");
         op.DirektArt(0).SetCaption("aus Einmalzahlung/Sonderzahlung");
         op.Bezeichnung35.SetCaption("max. 302 € monatl., größerer Betrag als Teil von Einmalbezug");
       }},
      {"sonst2_altes_recht", 6,
       [&](Op& op) {
         zeigen({&op.Label23, &op.FreiCheck(0), &op.FreiCheck(1), &op.Kindstell, &op.Bezeichnung34}, false);
         op.Frame1.SetCaption("Beitrag zu einer DV §40 b:");
         op.Bezeichnung35.SetCaption("max. 146 € monatl., größerer Betrag als Teil von Einmalbezug");
       }},
      {"sonst2_vor_2005", 6,
       [&](Op& op) {
         zeigen({&op.Neu05, &op.Label25, &op.Shape1, &op.Shape2, &op.FreiCheck(0), &op.FreiCheck(1), &op.Label23,
                 &op.Label24, &op.Label26, &op.Steuerfrei3, &op.Command3, &op.SVTextung, &op.SVFrei2, &op.SVFrei3},
                false);
         zeigen({&op.Kindstell, &op.Bezeichnung34}, true);  // with child allowances outside the wage tax
         op.Linie1.SetEnds(op.Linie1.x1, 2940, op.Linie1.x2, 2940);
         op.Bezeichnung35.SetCaption("max. 1.752 DM monatl., größerer Betrag als Teil von Einmalbezug");
       }},
  };
  const mt::Lesbarkeitsausnahmen ausnahmen{{}, {"Shape1", "Shape2"}, {{"Bezeichnung1", "KVP"}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h;
    platform::qt::Renderer renderer;
    Op op(h.lohn);
    op.Load();
    op.SSTab1.SetTab(f.tab);
    f.anordnen(op);
    renderer.Show(op);
    support::Abbilden(renderer, op, std::string("op_") + f.name, ausnahmen, kOrdner);
    renderer.Unload(op);
  }
}

// Through the renderer the user's mouse reaches the dialog's handlers: a rate box's hint and
// double click, and the free areas of the window and of a tab that clear the status line.
TEST(OpBilder, MausUeberDemFensterErreichtDieHandler) {
  mt::Anwendung();
  mt::Hauptfenster h;
  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Load();
  op.Move(0, 0);  // on the offscreen screen, which is smaller than the one the loading centres on
  renderer.Show(op);
  QWidget* satz = renderer.WidgetOf(op.SatzKrank);
  ASSERT_NE(satz, nullptr);

  h.lohn.lblStatus.SetCaption("");
  QTest::mouseMove(satz, QPoint(5, 5));
  EXPECT_NE(h.lohn.lblStatus.caption(), "");
  h.lohn.lblStatus.SetCaption("Hinweis");
  QTest::mouseMove(renderer.WidgetOf(op.SSTab1)->parentWidget(), QPoint(2, 2));  // left of the icon
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
  h.lohn.lblStatus.SetCaption("Hinweis");
  QTest::mouseMove(renderer.WidgetOf(op.Soz(0)), QPoint(3, 2));  // above the first check box
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");

  // A double click on the general health rate switches it off (the profile's 14.6 %).
  ASSERT_GT(h.rs.BeitrSatzKV, 0.0f);
  QTest::mouseDClick(satz, Qt::LeftButton);
  EXPECT_EQ(h.rs.BeitrSatzKV, 0.0f);
  renderer.Unload(op);
}

}  // namespace
}  // namespace tarvex::dialogs
