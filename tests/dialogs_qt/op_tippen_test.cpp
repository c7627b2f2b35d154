// The settings dialog's boxes and those of its input windows typed into with real key events
// through the Qt renderer (offscreen): two digits typed over the selected value stand in the
// box as typed, for every box a tab or window shows; the boxes that show derived parts take
// no keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/minijob_option.hpp"
#include "dialogs/bav.hpp"
#include "dialogs/gering.hpp"
#include "dialogs/op.hpp"
#include "dialogs/pfand.hpp"
#include "dialogs/pkw.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/qt/renderer.hpp"
#include "tests/mainwindow_qt/qt_umgebung.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/fensterbild.hpp"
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

// A net deduction typed with real keys into a box holding "0" or an amount stands as typed:
// the minus sign takes the place of the selected text, the digits then that of the zero it
// shows ("-2000", never "-02000"), however the text was selected: by the box itself when Tab
// gave it the focus, by Strg+A, by a double-click. Each of the three items takes -2.000; the
// close keeps it, and the tab opened again shows "-2000".
TEST(OpTippen, NettoabzugStehtWieGetippt) {
  mt::Anwendung();
  enum class Auswahl { Tab, StrgA, Doppelklick };
  const Auswahl auswahlen[] = {Auswahl::Tab, Auswahl::StrgA, Auswahl::Doppelklick};
  for (int i = 0; i <= 2; ++i) {
    for (const Auswahl auswahl : auswahlen) {
      for (const char* vorher : {"0", "150"}) {
        SCOPED_TRACE(std::to_string(i) + " " + vorher + " " +
                     (auswahl == Auswahl::Tab     ? "Tab"
                      : auswahl == Auswahl::StrgA ? "Strg+A"
                                                  : "Doppelklick"));
        mt::Hauptfenster h;
        // The employer's levy rates as the start settings give every profile.
        h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = platform::Variant("0");
        platform::qt::Renderer renderer;
        Op op(h.lohn);
        op.Zum_Bearbeiten_laden();
        op.SSTab1.SetTab(6);
        op.SonstAbzug(i).SetText(vorher);
        renderer.Show(op);
        platform::TextBox& feld = op.SonstAbzug(i);
        QWidget* widget = renderer.WidgetOf(feld);
        switch (auswahl) {
          case Auswahl::Tab:
            // The box's own selection of its text when the focus arrives by Tab from its name.
            mt::Anklicken(renderer, op.BenennungAbzug(i));
            ASSERT_TRUE(mt::TabBis(widget));
            break;
          case Auswahl::StrgA:
            mt::Tippen(renderer, feld, mt::Stelle::Ende, QString());
            mt::StrgA(widget);
            break;
          case Auswahl::Doppelklick:
            mt::DoppelklickTippen(renderer, feld, QString());
            break;
        }
        // Key by key, the window's work between the keys done, as a user types.
        for (const QChar taste : QStringLiteral("-2000")) {
          QTest::keyClicks(widget, QString(taste));
          mt::Abwarten();
        }
        EXPECT_EQ(feld.text(), "-2000");
        EXPECT_EQ(mt::Angezeigt(widget).toStdString(), "-2000");
        EXPECT_EQ(h.rs.NettoBeAbzug[static_cast<size_t>(i)], -2000.0f);
        op.Befehl1.Click();
        EXPECT_TRUE(h.dienste.messages.shown.empty());
        EXPECT_EQ(h.rs.NettoBeAbzug[static_cast<size_t>(i)], -2000.0f);
        if (op.loaded()) renderer.Unload(op);
        Op wieder(h.lohn);
        wieder.Zum_Bearbeiten_laden();
        EXPECT_EQ(wieder.SonstAbzug(i).text(), "-2000");
      }
    }
  }
}

// A chamber rate typed with more decimals than its box shows when filled ("0,0#") is taken as
// typed, and a close without another change keeps it: Bremen 2023, 4.000 €, 0,125 % typed:
// 4.000 x 0,125 % = 5,00.
TEST(OpTippen, KammersatzMitDreiStellenBleibt) {
  mt::Anwendung();
  mt::Hauptfenster h;
  h.rs.LandIndex = 3;
  // The employer's levy rates as the start settings give every profile.
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = platform::Variant("0");
  h.lohn.GeldEingabe.SetValue(4000);
  for (const char* getippt : {"0,125", ""}) {
    SCOPED_TRACE(getippt);
    platform::qt::Renderer renderer;
    Op op(h.lohn);
    op.Zum_Bearbeiten_laden();
    op.SSTab1.SetTab(5);
    renderer.Show(op);
    if (*getippt != '\0') {
      mt::Tippen(renderer, op.KammBei, mt::Stelle::Markiert, getippt);
      mt::Abwarten();
    } else {
      EXPECT_EQ(op.KammBei.text(), "0,13") << "the box shows two decimals";
    }
    op.Befehl1.Click();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    core::Neuberechnung(h.lohn.kontext());
    EXPECT_EQ(h.rs.KammerSatz, 0.125f);
    EXPECT_EQ(h.rs.KammerBeitragMonat, 5.0f);
    if (op.loaded()) renderer.Unload(op);
  }
}

// A mini-job's one-off payment typed with the mini-job options on stands as typed, and the
// close computes it as the month's mini-job pay. November 2023, 400 + 100, the employer's
// flat rates (15 % pension, 13 % health), his 2 % flat tax, the employee's pension top-up:
//   employee: top-up 18,6 − 15 = 3,6 % of 500 = 18,00 (of the 400 alone 14,40), no wage
//     tax; net 500 − 18,00 = 482,00 (400 − 14,40 = 385,60 before the payment);
//   employer: 500 + 15 % of 500 = 75,00 + 13 % of 500 = 65,00 + 2 % of 500 = 10,00 =
//     650,00 with the levies off, as a new profile has them. With the mini-job levies of
//     2023: U1 1,1 % and U2 0,24 % of the month's 400 alone (none on a one-off payment):
//     4,40 and 0,96; the insolvency levy 0,06 % of 400 and of 100: 0,24 + 0,06 = 0,30; no
//     accident insurance set: 650,00 + 4,40 + 0,96 + 0,30 = 655,66.
TEST(OpTippen, EinmalzahlungEinesMinijobsWirdGetipptUndBerechnet) {
  mt::Anwendung();
  struct Fall {
    const char* name;
    bool umlagen;
    int64_t personalkosten;  // cents
  };
  const Fall faelle[] = {{"ohne Umlagen", false, 65000}, {"mit den Umlagen des Minijobs", true, 65566}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mt::Hauptfenster h(core::JC(2023), 11);
    h.rs.MiniJobOptionenAn = -1;
    h.rs.MiniJobSVArt = 0;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobRVAufstockung = -1;
    // The levy boxes as a profile fills them; no accident insurance.
    h.rs.SatzU1 = f.umlagen ? "1,1" : "0";
    h.rs.SatzU2 = f.umlagen ? "0,24" : "0";
    h.rs.SatzBG = "0";
    h.rs.InsoUmlageWeg = f.umlagen ? 0 : 1;
    h.lohn.GeldEingabe.SetValue(400);  // recomputes
    ASSERT_EQ(support::InCent(h.lohn.NettoAuszahlung), 38560);

    platform::qt::Renderer renderer;
    Op op(h.lohn);
    op.Load();
    op.SSTab1.SetTab(1);
    renderer.Show(op);
    mt::Tippen(renderer, op.EinMalZahl, mt::Stelle::Markiert, "100");
    QTest::keyClick(renderer.WidgetOf(op.EinMalZahl), Qt::Key_Tab);
    mt::Abwarten();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_EQ(op.EinMalZahl.text(), "100");
    EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.EinMalZahl)), QString("100"));
    EXPECT_EQ(h.rs.EZBetrag, support::Euro(100.0));

    // "Schließen" closes the dialog and the main window recomputes, as its menu item does.
    QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
    mt::Abwarten();
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    core::Neuberechnung(h.lohn.kontext());
    EXPECT_EQ(support::InCent(h.lohn.NettoAuszahlung), 48200);
    EXPECT_EQ(support::InCent(h.rs.PersKosten), f.personalkosten);
    if (op.loaded()) renderer.Unload(op);
  }
}

// The clerk's bonus by real keys: February 2023, 4.200 a month (2022 the same), one child,
// the extra rate 1,6; 2.500 typed on the one-off tab, "genau" clicked and double-clicked,
// "Schließen". The pay of January and February with the bonus, 10.900, exceeds the two
// months' share of the health ceiling, 2 x 4.987,50 = 9.975: the law settles the bonus in
// December 2022 (§ 23a Abs. 4 SGB IV), whose ceiling leaves 12 x (4.837,50 - 4.200) = 7.650.
// The box is ticked, the values are 2022's (12 x 4.200 = 50.400 over 360 days), and each side
// pays December 2022's rates on the whole bonus:
//   health 14,6 + 1,3 (2022's average extra rate, the default) split equally: 2.500 x 7,95 %
//     = 198,75;
//   care 3,05, a parent: 2.500 x 1,525 % = 38,125 -> 38,13;
//   unemployment 2,4: 2.500 x 1,2 % = 30,00.
TEST(OpTippen, BonusImFebruarNachDerMaerzklauselDesGesetzes) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 2);
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  h.rs.KfbZahl = 1;
  h.lohn.KVPLUSCmb.SetText("1,6");
  h.lohn.GeldEingabe.SetValue(4200);  // recomputes
  ASSERT_EQ(h.rs.LaufEntgelt, platform::Currency::FromInt(4200));

  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Load();
  op.SSTab1.SetTab(1);
  renderer.Show(op);
  mt::Tippen(renderer, op.EinMalZahl, mt::Stelle::Markiert, "2500");
  QTest::mouseClick(renderer.WidgetOf(op.variante(1)), Qt::LeftButton);
  QTest::mouseDClick(renderer.WidgetOf(op.variante(1)), Qt::LeftButton);
  mt::Abwarten();
  auto* haken = qobject_cast<QCheckBox*>(renderer.WidgetOf(op.Bezeichnung25));
  ASSERT_NE(haken, nullptr);
  EXPECT_TRUE(haken->isVisible());
  EXPECT_TRUE(haken->isChecked());
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.SVtage)), QString("360"));
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.SVBisher)), QString("50400,00"));
  // Choosing "genau" after "auto" fills every value as the double click does: a fill asked
  // for, which names no box; the status line tells it once the close has put it into the
  // main window's figures.
  EXPECT_EQ(op.Einmalstatus(), "Einmalzahlung nach Märzklausel im Dezember 2022 verbeitragt");

  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.rs.MaerzKlausel, -1);
  EXPECT_EQ(support::InCent(h.lohn.EinmalKV), 19875);
  EXPECT_EQ(support::InCent(h.lohn.EinmalPV), 3813);
  EXPECT_EQ(support::InCent(h.lohn.EinmalAV), 3000);
  EXPECT_EQ(support::InCent(h.lohn.AGEinmalKV), 19875);
  EXPECT_EQ(support::InCent(h.lohn.AGEinmalPV), 3813);
  EXPECT_EQ(support::InCent(h.lohn.AGEinmalAV), 3000);
  if (op.loaded()) renderer.Unload(op);
}

// Types `betrag` into the one-off tab's box with real keys, leaves it by Tab and closes the
// dialog with "Schließen"; the main window recomputes as its menu item has it do.
void EinmalzahlungTippenUndSchliessen(mt::Hauptfenster& h, const char* betrag) {
  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Load();
  op.SSTab1.SetTab(1);
  renderer.Show(op);
  mt::Tippen(renderer, op.EinMalZahl, mt::Stelle::Markiert, betrag);
  QTest::keyClick(renderer.WidgetOf(op.EinMalZahl), Qt::Key_Tab);
  mt::Abwarten();
  EXPECT_EQ(op.EinMalZahl.text(), betrag);
  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  core::Neuberechnung(h.lohn.kontext());
  if (op.loaded()) renderer.Unload(op);
}

// The earlier-law box ticked by a click in the mini-job options window, October 2022, 480 € a
// month, the flat rates, the extra rate 1,3: the protected employment. A bonus typed on the
// one-off tab keeps it, for the regular pay decides it; the protected rule charges the month's
// pay with the bonus (G 450, U 1300, factor 0,7509: BE(W) = 1,131876471 × W − 171,4394118; the
// employee 2 × ANB(BE) − ANB(W), ANB(x, r) = x × r / 200 half up to cents; the pension a
// mini-job's, nothing without the top-up; no wage tax at these pays):
//   120 typed, W = 600: BE 507,69; health 2 × 40,36 − 47,70 = 33,02; care 2 × 7,74 − 9,15 = 6,33;
//   unemployment 2 × 6,09 − 7,20 = 4,98; net 600 − 44,33 = 555,67. The month alone (BE 371,86):
//   health 2 × 29,56 − 38,16 = 20,96, care 2 × 5,67 − 7,32 = 4,02, unemployment 2 × 4,46 − 5,76
//   = 3,16, so the bonus's panels 12,06, 2,31 and 1,82.
//   920 typed, W = 1400 above U, its own base: the halves 1400 × 7,95 % = 111,30, × 1,525 % =
//   21,35, × 1,2 % = 16,80; net 1400 − 149,45 = 1250,55; the panels 90,34, 17,33, 13,64.
TEST(OpTippen, BonusImBestandsschutzNachDemRegelmaessigenEntgelt) {
  mt::Anwendung();
  struct Fall {
    const char* betrag;
    const char* abzuege;  // health, pension, unemployment, care, net
    int64_t kv, av, pv;   // the bonus's panels, in cents
  };
  const Fall faelle[] = {{"120", "33,02  € 0,00  € 4,98  € 6,33  € 555,67  €", 1206, 182, 231},
                         {"920", "111,30  € 0,00  € 16,80  € 21,35  € 1.250,55  €", 9034, 1364, 1733}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.betrag);
    mt::Hauptfenster h(core::JC(2022), 10);
    h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
    h.rs.MiniJobOptionenAn = -1;
    h.rs.MiniJobSVArt = core::kMiniJobPauschalRVKV;
    h.rs.MiniJobSteuerArt = 0;
    h.rs.MiniJobRVAufstockung = 0;
    h.rs.GleitzoneAn = -1;
    {
      platform::qt::Renderer renderer;
      gering g(h.lohn);
      renderer.Show(g);
      QTest::mouseClick(renderer.WidgetOf(g.GleitMiniAltChk), Qt::LeftButton);
      QTest::mouseClick(renderer.WidgetOf(g.Befehl1(1)), Qt::LeftButton);
      mt::Abwarten();
      if (g.loaded()) renderer.Unload(g);
    }
    ASSERT_EQ(h.rs.GleitAltRecht, 1);
    h.lohn.KVPLUSCmb.SetText("1,3");
    h.lohn.GeldEingabe.SetValue(480);  // recomputes
    ASSERT_EQ(h.lohn.KrankBei.caption(), "20,96  €");

    EinmalzahlungTippenUndSchliessen(h, f.betrag);
    EXPECT_EQ(h.lohn.KrankBei.caption() + " " + h.lohn.RentBei.caption() + " " + h.lohn.ArbeitslosBei.caption() + " " +
                  h.lohn.PflegeBei.caption() + " " + h.lohn.NettoE.caption(),
              f.abzuege);
    EXPECT_EQ(support::InCent(h.lohn.EinmalKV), f.kv);
    EXPECT_EQ(support::InCent(h.lohn.EinmalRV), 0);
    EXPECT_EQ(support::InCent(h.lohn.EinmalAV), f.av);
    EXPECT_EQ(support::InCent(h.lohn.EinmalPV), f.pv);
    EXPECT_EQ(h.lohn.Gleittext.caption(), "Übergangsbereich");
  }
}

// A severance pay typed on the one-off tab is held to the cent: June 2023, 3.000 a month,
// 123.456,78 typed, "Schließen": the state, the panel and the box of the dialog opened again
// hold 123.456,78 (a single would hold 123.456,78125 and show 123.456,80).
TEST(OpTippen, GrosseEinmalzahlungBleibtBisAufDenCent) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 6);
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  h.lohn.GeldEingabe.SetValue(3000);              // recomputes

  EinmalzahlungTippenUndSchliessen(h, "123456,78");
  EXPECT_EQ(h.rs.EZBetrag, platform::Currency::FromRaw(1234567800));
  EXPECT_EQ(h.lohn.Einmal(0).caption(), "123456,78 +");

  Op wieder(h.lohn);
  wieder.Load();
  EXPECT_EQ(wieder.EinMalZahl.text(), "123456,78");
}

// A bonus of January 2004 typed on the one-off tab after the health bar was set to 13,9 % (each
// insurer had its own rate then; the profile's is the one the program knows): 3.000,11 a month
// and 794,18 typed, "Schließen". January's share of the 2004 health ceiling leaves
// 3.487,50 - 3.000,11 = 487,39, less than the payment: the law settles it in December 2003
// (§ 23a Abs. 4 SGB IV), whose year as twelve months of the pay (36.001,32) leaves room for all
// of it; December 2003's rates, the employee's half: health 13,9: 794,18 x 6,95 % = 55,19551 ->
// 55,20; pension 19,5: x 9,75 % = 77,43255 -> 77,43; care 1,7: x 0,85 % = 6,75053 -> 6,75. The
// command-line calculator gives the same figures from the same lines (tests/golden).
TEST(OpTippen, BonusImJanuar2004MitDemSatzDesProfils) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2004), 1);
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  h.lohn.HBildlauf1.SetValue(139);
  h.lohn.GeldEingabe.SetValue(3000);
  h.lohn.PfgEingabe.SetValue(11);  // recomputes
  ASSERT_EQ(h.rs.LaufEntgelt, platform::Currency::FromRaw(30001100));

  EinmalzahlungTippenUndSchliessen(h, "794,18");
  EXPECT_EQ(h.rs.MaerzKlausel, -1);
  EXPECT_EQ(support::InCent(h.lohn.EinmalKV), 5520);
  EXPECT_EQ(support::InCent(h.lohn.EinmalRV), 7743);
  EXPECT_EQ(support::InCent(h.lohn.EinmalPV), 675);
}

// The March clause's box on the one-off tab, typed key by key: from payments of 2016 it holds
// the insurer's whole rate of the previous December (its caption says so, its default for
// December 2022 is 14,6 + the average extra rate 1,3). A rate below the general rate 14,6 is
// refused by "Schließen" with a message naming that rate, and the state keeps its rate; the
// whole rate 16,2 is taken.
TEST(OpTippen, VorjahressatzDerMaerzklauselWirdGetipptUndGeprueft) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 2);
  h.rs.EZBetrag = support::Euro(1000);
  h.rs.EZModus = 1;
  h.rs.MaerzKlausel = -1;
  h.rs.KVSatzVorjahr = 0;
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Load();
  op.SSTab1.SetTab(1);
  renderer.Show(op);
  ASSERT_TRUE(op.AltKV.visible);
  EXPECT_EQ(op.Bezeichnung11.caption(), "KV% Dez 2022 inkl. Zusatzbeitrag");
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(op.AltKV)), QString("15,9"));

  mt::Tippen(renderer, op.AltKV, mt::Stelle::Markiert, "14,5");
  EXPECT_EQ(op.AltKV.text(), "14,5");
  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt,
            "Der KV-Beitragssatz im Dezember 2022 schließt den Zusatzbeitrag der Krankenkasse ein und kann nicht unter "
            "dem allgemeinen Beitragssatz von 14,6% liegen! Bitte korrigieren!");
  EXPECT_EQ(h.rs.KVSatzVorjahr, 0.0f);
  ASSERT_TRUE(op.loaded());

  mt::Tippen(renderer, op.AltKV, mt::Stelle::Markiert, "16,2");
  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.rs.KVSatzVorjahr, 16.2f);
  if (op.loaded()) renderer.Unload(op);
}

// The company-pension tab's tax-free boxes of the Pensionskasse/-fonds and of the direct
// insurance show what the recomputation derives and take nothing from the clerk: a click does
// not give them the focus, keys do not reach them, the Tab key passes them by, and the close
// stores the derived parts whatever the boxes hold. November 2023, 4.000 a month, a
// Pensionsfonds of 300 a month, a § 3 Nr. 63 premium of 3.000 out of a bonus of 6.000
// (commitment from 2005, "nur steuerfrei" on the direct insurance as a new profile has it).
// The year's limits (ceiling 7.300 a month): § 3 Nr. 63 8 % = 584 a month tax-free, SvEV 4 % =
// 292 free of contributions, for all vehicles together, the Pensionsfonds first:
//   the month: the Pensionsfonds 300 tax-free and 292 free; the premium is the payment's, the
//     month's direct-insurance boxes show 0;
//   the premium switched to 400 a month by salary waiver: the Pensionsfonds as before, the
//     direct insurance 584 - 300 = 284 tax-free and nothing free (292 used): taxable
//     4.000 - 300 - 284 = 3.416, liable 4.000 - 292 = 3.708.
TEST(OpTippen, SteuerfreieTeileDerBetriebsrenteNurAbgeleitet) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 11);
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = "0";  // the levy boxes as a profile fills them
  core::AufstockungSetzen(h.rs);
  h.rs.BAVArt = 4;  // Pensionsfonds
  h.rs.NettoBeAbzug[1] = -300;
  h.rs.DVNeuesRecht = 1;
  h.rs.DVVerzicht = 0;  // out of the payment
  h.rs.DVBeitrag = 3000;
  h.rs.EZBetrag = support::Euro(6000);
  h.rs.EZModus = 0;
  h.lohn.KVPLUSCmb.SetText("1,6");
  h.lohn.GeldEingabe.SetValue(4000);  // recomputes
  ASSERT_EQ(h.rs.SteuerfreiBAV, 300.0f);

  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Load();
  op.SSTab1.SetTab(6);
  renderer.Show(op);
  QWidget* frei2 = renderer.WidgetOf(op.SteuerFrei2);
  QWidget* frei3 = renderer.WidgetOf(op.Steuerfrei3);
  ASSERT_NE(frei2, nullptr);
  ASSERT_NE(frei3, nullptr);
  const auto zeigt = [&](const char* bav, const char* dv) {
    EXPECT_EQ(op.SteuerFrei2.text(), bav);
    EXPECT_EQ(op.Steuerfrei3.text(), dv);
    EXPECT_EQ(mt::Angezeigt(frei2), QString(bav));
    EXPECT_EQ(mt::Angezeigt(frei3), QString(dv));
  };
  zeigt("300", "0");
  EXPECT_EQ(op.SVFrei2.text(), "292");
  for (QWidget* feld : {frei2, frei3}) {
    EXPECT_TRUE(feld->isVisible());
    EXPECT_FALSE(feld->isEnabled());
  }

  // A click into either box takes no focus for itself but takes it from the box that had it,
  // so nothing typed next lands there unseen; keys sent to them change nothing.
  mt::Anklicken(renderer, op.SteuerFrei);
  QWidget* vorher = QApplication::focusWidget();
  for (QWidget* feld : {frei2, frei3}) {
    mt::Anklicken(renderer, op.SteuerFrei);
    QTest::mouseClick(feld, Qt::LeftButton, Qt::NoModifier, QPoint(2, feld->height() / 2));
    mt::Abwarten();
    EXPECT_NE(QApplication::focusWidget(), vorher);
    EXPECT_NE(QApplication::focusWidget(), feld);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, "999");
    QTest::keyClick(feld, Qt::Key_Backspace);
    mt::Abwarten();
  }
  zeigt("300", "0");
  EXPECT_EQ(op.SteuerFrei.text(), "0");
  mt::Anklicken(renderer, op.SteuerFrei);

  // The Tab key walks the whole window back to where it started without stopping in them.
  int schritte = 0;
  bool nettoposten = false;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    mt::Abwarten();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_NE(fokus, frei2);
    EXPECT_NE(fokus, frei3);
    nettoposten = nettoposten || fokus == renderer.WidgetOf(op.SonstAbzug(1));
  } while (QApplication::focusWidget() != vorher && ++schritte < 200);
  EXPECT_LT(schritte, 200);
  EXPECT_TRUE(nettoposten);

  // The premium paid monthly by salary waiver, 400, by mouse and keys: the boxes follow.
  QTest::mouseClick(renderer.WidgetOf(op.DirektArt(1)), Qt::LeftButton);
  mt::Tippen(renderer, op.DirektVers, mt::Stelle::Markiert, "400");
  mt::Abwarten();
  EXPECT_EQ(h.rs.DVVerzicht, 1);
  zeigt("300", "284");
  EXPECT_EQ(op.SVFrei2.text(), "292");
  EXPECT_EQ(op.SVFrei3.text(), "0");

  // Whatever the boxes hold at the close (here figures put into them behind the clerk's back,
  // as the tab's own split once did), the close keeps the inputs and the recomputation the
  // law's parts.
  op.SteuerFrei2.SetText("999");
  op.Steuerfrei3.SetText("7");
  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  ASSERT_FALSE(op.loaded());
  core::Neuberechnung(h.lohn.kontext());
  EXPECT_EQ(h.rs.DVBeitrag, 400.0f);
  EXPECT_EQ(h.rs.NettoBeAbzug[1], -300.0f);
  EXPECT_EQ(h.rs.SteuerfreiBAV, 300.0f);
  EXPECT_EQ(h.rs.SteuerfreiDV, 284.0f);
  EXPECT_EQ(h.rs.SVfreiBAV, 292.0f);
  EXPECT_EQ(h.rs.SVfreiDV, 0.0f);
  EXPECT_EQ(support::InCent(h.rs.LaufEntgelt), 341600);
  EXPECT_EQ(support::InCent(h.lohn.SVEntgelt), 370800);

  // Opened again, the tab shows the parts of the recomputation, drawn with nothing cut or
  // covered.
  Op wieder(h.lohn);
  wieder.Load();
  wieder.SSTab1.SetTab(6);
  renderer.Show(wieder);
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(wieder.SteuerFrei2)), QString("300"));
  EXPECT_EQ(mt::Angezeigt(renderer.WidgetOf(wieder.Steuerfrei3)), QString("284"));
  support::Abbilden(renderer, wieder, "op_sonst2_abgeleitete_teile",
                    {{}, {"Shape1", "Shape2"}, {{"Bezeichnung1", "KVP"}}}, "op");
  renderer.Unload(wieder);
}

// The SV tab's "Feiertagskompensation" box, opened with the dialog's own loading on a profile of
// Niedersachsen with the box unticked (a place of work in Saxony, § 58 Abs. 3 SGB XI), shows
// the statement unticked, though the state list's choice presets it ticked for Niedersachsen;
// two real clicks on it give back the statement, and the close keeps it.
TEST(OpTippen, FeiertagskompensationZeigtDieAngabe) {
  mt::Anwendung();
  mt::Hauptfenster h(core::JC(2023), 7);
  h.rs.LandNeu = 0;
  h.rs.LandIndex = 6;  // Niedersachsen
  h.rs.FeiertagKomp = 2;
  platform::qt::Renderer renderer;
  Op op(h.lohn);
  op.Zum_Bearbeiten_laden();
  op.SSTab1.SetTab(0);
  renderer.Show(op);
  mt::Abwarten();
  auto* kasten = qobject_cast<QCheckBox*>(renderer.WidgetOf(op.Feiertagskompensation));
  ASSERT_NE(kasten, nullptr);
  EXPECT_FALSE(kasten->isChecked());
  EXPECT_EQ(h.rs.FeiertagKomp, 2);
  QTest::mouseClick(kasten, Qt::LeftButton);
  mt::Abwarten();
  EXPECT_TRUE(kasten->isChecked());
  EXPECT_EQ(h.rs.FeiertagKomp, 1);
  QTest::mouseClick(kasten, Qt::LeftButton);
  mt::Abwarten();
  EXPECT_FALSE(kasten->isChecked());
  EXPECT_EQ(h.rs.FeiertagKomp, 2);
  QTest::mouseClick(renderer.WidgetOf(op.Befehl1), Qt::LeftButton);
  mt::Abwarten();
  EXPECT_EQ(h.rs.FeiertagKomp, 2);
  if (op.loaded()) renderer.Unload(op);
}

}  // namespace
}  // namespace tarvex::dialogs
