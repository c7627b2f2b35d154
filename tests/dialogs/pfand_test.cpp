// The garnishment window: its loading (net as shown, currency, table and amount), the
// dependants' options, copying the computed amount, the take-over into net deduction 1 of
// the settings dialog with its refusals, cancel, the entry box's filter and refused pastes,
// the status hint, the enlargement and the layout as designed.

#include "dialogs/pfand.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "dialogs/einstellungen.hpp"
#include "platform/services/message_service.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using core::JC;
using mainwindow::testing::Protokoll;
using testing::OpAmHauptfenster;

constexpr pf::Colour kBlau = 0x00FF0000;
constexpr pf::Colour kRot = 0x000000FF;

TEST(Pfand, LadenZeigtNettoWaehrungTabelleUndBetrag) {
  struct Fall {
    const char* name;
    int jahr, monat;
    int16_t euroAlsText;
    pf::Variant netto;
    const char* bnett;
    const char* waehrung;
    const char* tabelle;
    const char* pfaendbar;  // no dependants
  };
  // clang-format off
  const Fall faelle[] = {
      // December 2023, the table of July 2023: 5.40 + 288 x 7 + (5000 - 4298.81) = 2722.59
      {"2023", 2023, 12, 0, pf::Variant(5000.0), "5000,00", "€", "Tabelle gültig ab 1.7.2023", "2722,59"},
      // January 2023: 6.89 + 273 x 7 + (5000 - 4077.72) = 2840.17
      {"2023 EUR", 2023, 1, -1, pf::Variant(5000.0), "5000,00", "EUR", "Tabelle gültig 1.7.2022 bis 30.6.2023",
       "2840,17"},
      // 2001 in DM: 7.70 + 1 x 14 = 21.70, no caption
      {"2001", 2001, 1, 0, pf::Variant(1240.0f), "1240,00", "DM", "", "21,70"},
      // the net arrives a hair below 1350 and is shown as 1350,00: the second step, 6.89 + 7
      {"1349.9999999", 2023, 1, 0, pf::Variant(1349.9999999), "1350,00", "€",
       "Tabelle gültig 1.7.2022 bis 30.6.2023", "13,89"},
      {"1339.99 below the threshold", 2023, 1, 0, pf::Variant(1339.99f), "1339,99", "€",
       "Tabelle gültig 1.7.2022 bis 30.6.2023", "0,00"},
      // 2014: the amounts of July 2013, T 1050, B 3.47, I 7: (1100 - 1050) / 10 = 5 steps: 3.47 + 35
      {"2014", 2014, 3, 0, pf::Variant(1100.0f), "1100,00", "€", "Tabelle gültig 1.7.2013 bis 30.6.2015", "38,47"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(f.jahr, static_cast<int16_t>(f.monat));
    o.rs.EuroAlsText = f.euroAlsText;
    o.rs.PfandNetto = f.netto;
    Pfand p(o.h.lohn, o.op);
    p.Load();
    EXPECT_EQ(p.caption(), "Pfändungstabelle nach §850 ZPO");
    EXPECT_EQ(p.BNETT.caption(), f.bnett);
    EXPECT_EQ(p.BNETT.foreColour, kBlau);
    EXPECT_EQ(p.Label2.caption(), f.waehrung);
    EXPECT_EQ(p.Label9.caption(), f.waehrung);
    EXPECT_EQ(p.Label8.caption(), f.waehrung);
    EXPECT_TRUE(p.Option3D1(0).value());
    EXPECT_EQ(p.Tabellname.caption(), f.tabelle);
    EXPECT_EQ(p.Label6.caption(), f.pfaendbar);
    EXPECT_EQ(p.Label6.foreColour, kRot);
    EXPECT_EQ(p.Pfandwert.text(), "0,00");
  }
}

TEST(Pfand, UnterhaltspflichtenRechnenNeu) {
  // 2023, net 2500: T / B / I of the cells; steps of 10 from T up to 2500.
  struct Fall {
    int16_t unterhalt;
    const char* pfaendbar;
  };
  const Fall faelle[] = {
      {2, "156,13"},  // T 2110, B 0.13, I 4: 39 steps: 0.13 + 156
      {1, "334,61"},  // T 1840, B 4.61, I 5: 66 steps: 4.61 + 330
      {5, "0,00"},    // T 2950 above the net
      {0, "818,89"},  // T 1340, B 6.89, I 7: 116 steps: 6.89 + 812
  };
  OpAmHauptfenster o(2023, 1);
  o.rs.PfandNetto = pf::Variant(2500.0);
  Pfand p(o.h.lohn, o.op);
  p.Load();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.unterhalt);
    p.Option3D1(f.unterhalt).SetValue(true);
    EXPECT_EQ(p.Label6.caption(), f.pfaendbar);
  }
}

TEST(Pfand, UebernahmeInDenNettoabzugDesEinstellungsdialogs) {
  struct Fall {
    const char* name;
    std::function<void(Pfand&)> benutzer;
    const char* protokoll;
    const char* benennung;  // BenennungAbzug(0) afterwards
    const char* abzug;      // SonstAbzug(0) afterwards
  };
  // 2023, net 1510, no dependants: (1510 - 1340) / 10 = 17 steps: 6.89 + 17 x 7 = 125.89.
  // Net deduction 1 stands at "Vorher:" and "12" before the window opens.
  const auto eintragen = [](const char* text) {
    return [text](Pfand& p) {
      p.Pfandwert.SetText(text);
      p.Command2.Click();
    };
  };
  const char* kOffen = "ShowModal(Pfand); Unload(Pfand)";
  const char* kAbgelehnt = "MsgBox(Korrektur!); ShowModal(Pfand); Unload(Pfand)";
  // clang-format off
  const Fall faelle[] = {
      {"99,00 below the computed amount", eintragen("99,00"), kOffen, "Pfändung:", "-99"},
      {"125,5 keeps its decimal", eintragen("125,5"), kOffen, "Pfändung:", "-125,5"},
      {"exactly the computed amount", eintragen("125,89"), kOffen, "Pfändung:", "-125,89"},
      {"the computed amount copied", [](Pfand& p) { p.Command3.Click(); p.Command2.Click(); }, kOffen,
       "Pfändung:", "-125,89"},
      {"0 resets the deduction", eintragen("0"), kOffen, "Netto-Be-/Abzug 1:", "0"},
      {"empty resets the deduction", eintragen(""), kOffen, "Netto-Be-/Abzug 1:", "0"},
      {"design text 0,00 resets the deduction", [](Pfand& p) { p.Command2.Click(); }, kOffen,
       "Netto-Be-/Abzug 1:", "0"},
      // refused, then cancelled: nothing written
      {"a cent too much", [](Pfand& p) { p.Pfandwert.SetText("125,9"); p.Command2.Click(); p.Command1.Click(); },
       kAbgelehnt, "Vorher:", "12"},
      {"200 too much", [](Pfand& p) { p.Pfandwert.SetText("200"); p.Command2.Click(); p.Command1.Click(); },
       kAbgelehnt, "Vorher:", "12"},
      {"1000 too much", [](Pfand& p) { p.Pfandwert.SetText("1000"); p.Command2.Click(); p.Command1.Click(); },
       kAbgelehnt, "Vorher:", "12"},
      // refused, corrected, taken over: the window stayed open
      {"refused, corrected", [](Pfand& p) { p.Pfandwert.SetText("200"); p.Command2.Click(); p.Pfandwert.SetText("50");
                                            p.Command2.Click(); },
       kAbgelehnt, "Pfändung:", "-50"},
      {"a fewer dependants' amount", [](Pfand& p) { p.Option3D1(1).SetValue(true); p.Pfandwert.SetText("99");
                                                    p.Command2.Click(); p.Command1.Click(); },
       kAbgelehnt, "Vorher:", "12"},  // one dependant: 1510 < T 1840, nothing garnishable
      {"a lone separator is no number", [](Pfand& p) { p.Pfandwert.SetText(","); p.Command2.Click(); p.Command1.Click(); },
       kAbgelehnt, "Vorher:", "12"},
      {"cancel", [](Pfand& p) { p.Pfandwert.SetText("99"); p.Command1.Click(); }, kOffen, "Vorher:", "12"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2023, 1);
    o.rs.PfandNetto = pf::Variant(1510.0);
    o.op.BenennungAbzug(0).SetText("Vorher:");
    o.op.SonstAbzug(0).SetText("12");
    o.dienste.forms.whileModal = [&f](pf::Form& form) { f.benutzer(dynamic_cast<Pfand&>(form)); };
    const Protokoll protokoll(o.h);
    o.op.Command1.visible = true;  // tab 6's button as the loading leaves it
    o.op.Command1.enabled = true;
    o.op.Command1.Click();
    EXPECT_EQ(protokoll.Gelesen(), f.protokoll);
    EXPECT_TRUE(o.dienste.forms.leftOpen.empty());
    EXPECT_EQ(o.op.BenennungAbzug(0).text(), f.benennung);
    EXPECT_EQ(o.op.SonstAbzug(0).text(), f.abzug);
  }
}

TEST(Pfand, DerSchlussDesEinstellungsdialogsSpeichertDiePfaendung) {
  struct Fall {
    const char* eingabe;
    float abzug;  // NettoBeAbzug[0] afterwards
    const char* benennung;
  };
  // 2023, net 1510, no dependants: garnishable 125.89 (see above); net deduction 1 stood at
  // -20 as "Vorher:".
  const Fall faelle[] = {
      {"99", -99.0f, "Pfändung:"}, {"125,5", -125.5f, "Pfändung:"}, {"0", 0.0f, "Netto-Be-/Abzug 1:"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    mainwindow::testing::Hauptfenster h(JC(2023), 1);
    // the employer's levy rates as the start settings give them without a file
    h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = pf::Variant("0");
    h.rs.PfandNetto = pf::Variant(1510.0);
    h.rs.NettoBeAbzug[0] = -20;
    h.rs.NettoAbzugText1 = "Vorher:";
    h.dienste.forms.whileModal = [&f](pf::Form& form) {
      if (auto* pfand = dynamic_cast<Pfand*>(&form)) {
        pfand->Pfandwert.SetText(f.eingabe);
        pfand->Command2.Click();
      } else if (auto* op = dynamic_cast<Op*>(&form)) {
        op->SSTab1.SetTab(6);
        op->Command1.Click();
        op->Befehl1_Click();
      }
    };
    Einstellungen_zeigen(h.lohn, {-1, ""});
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
    EXPECT_EQ(h.rs.NettoBeAbzug[0], f.abzug);
    EXPECT_EQ(h.rs.NettoAbzugText1, f.benennung);
  }
}

TEST(Pfand, MeldungenBeiAbgelehnterPfaendung) {
  struct Fall {
    const char* eingabe;
    const char* meldung;
  };
  const Fall faelle[] = {{"200", "Pfändung zu hoch!"}, {",", "Bitte geben Sie eine gültige Zahl ein!"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    OpAmHauptfenster o(2023, 1);
    o.rs.PfandNetto = pf::Variant(1510.0);
    Pfand p(o.h.lohn, o.op);
    p.Load();
    p.Pfandwert.SetText(f.eingabe);
    p.Command2.Click();
    const auto& gezeigt = o.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, f.meldung);
    EXPECT_EQ(gezeigt[0].style, pf::msg::kExclamation);
    EXPECT_EQ(gezeigt[0].title, "Korrektur!");
    EXPECT_EQ(p.Pfandwert.text(), f.eingabe);  // kept for correction
  }
}

TEST(Pfand, EingabefeldNimmtNurBetraege) {
  OpAmHauptfenster o(2023, 1);
  Pfand p(o.h.lohn, o.op);
  p.Load();
  // keys: digits, backspace, "," and "." pass; a sign, letters and blanks are dropped
  for (const char taste : {'0', '9', ',', '.', '\b'}) EXPECT_EQ(p.Pfandwert.KeyPress(taste), taste);
  for (const char taste : {'-', 'a', ' ', '+', 'e'}) EXPECT_EQ(p.Pfandwert.KeyPress(taste), 0);
  struct Fall {
    const char* eingefuegt;
    const char* danach;
    bool meldung;
  };
  // Each change follows "12,5": what the strict parser could still take stays, the rest is
  // refused whole with a message and the entry before it stays.
  const Fall faelle[] = {
      {"1.234,56", "1.234,56", false}, {",", ",", false},    {"", "", false},       {"12,5,", "12,5", true},
      {"12a", "12,5", true},           {"-5", "12,5", true}, {"1e3", "12,5", true}, {"5 €", "12,5", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingefuegt);
    p.Pfandwert.SetText("12,5");
    auto& gezeigt = o.dienste.messages.shown;
    gezeigt.clear();
    p.Pfandwert.SetText(f.eingefuegt);
    EXPECT_EQ(p.Pfandwert.text(), f.danach);
    ASSERT_EQ(gezeigt.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(gezeigt[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
      EXPECT_EQ(gezeigt[0].title, "Korrektur!");
    }
  }
}

TEST(Pfand, FokusMarkiertHinweisInDerStatuszeile) {
  OpAmHauptfenster o(2023, 1);
  Pfand p(o.h.lohn, o.op);
  p.Load();
  p.Pfandwert.SetText("125,5");
  p.Pfandwert.selStart = 2;
  p.SetFocus(p.Pfandwert);
  EXPECT_EQ(p.Pfandwert.selStart, 0);
  EXPECT_EQ(p.Pfandwert.selLength, 5);
  p.Label1.MouseMove();
  EXPECT_EQ(o.Status(), "§§ 1615l, 1615n BGB; BGBl. I 1992 S. 745; § 850 ZPO");
}

TEST(Pfand, VergroesserungOhneBildschirmpruefungDannZentriert) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int innenBreite, innenHoehe;
  };
  // Inner area 6840 x 4980; enlarged 6840 x 3 / 2 = 10260 and 4980 x 3 / 2 = 7470, also on a
  // screen lower than the enlarged window.
  const Fall faelle[] = {{"normal", false, 6840, 4980}, {"enlarged", true, 10260, 7470}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster o(2023, 1);
    o.dienste.screen.info.heightTwips = 6000;
    o.h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    Pfand p(o.h.lohn, o.op);
    p.Load();
    EXPECT_EQ(p.scaleWidth, f.innenBreite);
    EXPECT_EQ(p.scaleHeight, f.innenHoehe);
    EXPECT_EQ(p.borderStyle, f.vergroessert ? pf::BorderStyle::Sizable : pf::BorderStyle::FixedDialog);
    EXPECT_EQ(p.autoScale(), f.vergroessert);
    // centred across the screen's width
    EXPECT_EQ(p.left * 2 + p.width, o.dienste.screen.info.widthTwips);
  }
}

TEST(Pfand, LayoutWieEntworfen) {
  OpAmHauptfenster o(2023, 1);
  Pfand p(o.h.lohn, o.op);
  EXPECT_TRUE(support::MatchesFormDump(p, "Pfand"));
}

}  // namespace
}  // namespace tarvex::dialogs
