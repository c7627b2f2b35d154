// The couples' window's amount boxes under real key events on the rendered widgets: typing over
// the selection the focus makes, typing at the start, in the middle and at the end of a value,
// the point key as the decimal comma, and bad input (letters, a sign, a second comma, pasted
// text, a number too large) refused with nothing changed. After each key the figures follow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/qt/renderer.hpp"
#include "tables/couples/paar.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

constexpr const char* kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";

// 2023, January, plain profile. The husband's and the wife's figures whose comparison
// tables/paarvergleich_test.cpp derives by hand (Vergleich2023): wife 36000 a year, husband
// 24000: III/V 447,50, V/III 677,50, IV/IV 481,49 in both rows (no Kindergeld).
// Each step: the keys, the box's text afterwards and the spouse's annual income (lower end,
// 12 x (gross + VWL - the allowance's month), exact from 2010).
struct Schritt {
  const char* wie;
  const char* tasten;
  const char* text;
  double einkommen;
};

// The window rendered on the state of the profile `Profil` (a support::Kopienprofil).
template <class Profil>
struct PaarTastenAuf : ::testing::Test {
  PaarTastenAuf() {
    mainwindow::testing::Anwendung();
    renderer.Show(fenster);
    QWidget* w = renderer.WidgetOf(fenster);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    Ruhen();
  }
  ~PaarTastenAuf() override { renderer.Unload(fenster); }

  static void Ruhen() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  QLineEdit* Feld(pf::TextBox& box) { return dynamic_cast<QLineEdit*>(renderer.WidgetOf(box)); }

  // The user tabs into the box: its whole text is selected.
  QLineEdit* Betreten(pf::TextBox& box) {
    QLineEdit* e = Feld(box);
    e->setFocus(Qt::TabFocusReason);
    Ruhen();
    return e;
  }

  // Keys as the keyboard sends them; "<" is Home, ">" End, "r" one step right, "b" backspace;
  // every other character is typed.
  void Tasten(QLineEdit* e, const std::string& tasten) {
    for (const char t : tasten) {
      switch (t) {
        case '<':
          QTest::keyClick(e, Qt::Key_Home);
          break;
        case '>':
          QTest::keyClick(e, Qt::Key_End);
          break;
        case 'r':
          QTest::keyClick(e, Qt::Key_Right);
          break;
        case 'b':
          QTest::keyClick(e, Qt::Key_Backspace);
          break;
        default:
          QTest::keyClicks(e, QString(QChar::fromLatin1(t)));
      }
    }
    Ruhen();
  }

  // The widget shows what the box holds.
  void Gleich(pf::TextBox& box, const std::string& text) {
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(Feld(box)->text().toStdString(), text);
  }

  // Enters the box and takes the steps one after the other; returns the box's widget.
  QLineEdit* Schritte(pf::TextBox& box, std::initializer_list<Schritt> schritte, const Jahreseinkommen& einkommen) {
    QLineEdit* e = Betreten(box);
    EXPECT_TRUE(e->hasSelectedText());
    for (const Schritt& s : schritte) {
      SCOPED_TRACE(s.wie);
      Tasten(e, s.tasten);
      Gleich(box, s.text);
      EXPECT_EQ(einkommen.untergrenze, s.einkommen);
    }
    return e;
  }

  std::vector<std::string> Summen() {
    std::vector<std::string> s;
    for (int i = 0; i < kSummen; ++i) s.push_back(fenster.Summe(i).caption());
    return s;
  }
  const std::vector<std::string> kVergleich{"447,50  €", "677,50  €", "481,49  €",
                                            "447,50  €", "677,50  €", "481,49  €"};

  Profil h;
  platform::qt::Renderer renderer;
  paar fenster{h.rs, h.dienste.services};
};

// 2023, January, plain profile.
using PaarTasten = PaarTastenAuf<support::Kopienprofil>;

// June 2022: the profile's employee draws an old-age pension and works on (the pension-receipts
// tab's two ticks, born 1955, the pension and unemployment rates off), extra rate 1,3, class IV
// at 3000: the main window's wage tax 430,33.
struct Altersrentnerprofil : support::Kopienprofil {
  Altersrentnerprofil() : Kopienprofil(core::JC(2022), 6, 14.0f) {
    lohn.KVPLUSCmb.SetText("1,3");
    rs.Alter64 = 1;
    rs.GeburtsjahrIndex = 1955 - 1939;
    rs.AltersrentenBezug = 1;
    rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = 0;
    Steuerklasse(4);
    Brutto(3000);
  }
};
using PaarTastenAltersrentner = PaarTastenAuf<Altersrentnerprofil>;

TEST_F(PaarTasten, GrossTypedOverTheSelectionAtTheStartAtTheEndAndInTheMiddle) {
  fenster.Mann.SetText("2000");
  QLineEdit* e = Schritte(fenster.Frau,
                          {
                              {"UeberMarkierung", "0", "0", 0},
                              {"Anfang", "<3", "30", 360},         // at the end it would read "03"
                              {"Ende", ">0.00", "300,00", 3600},   // the point key gives the comma
                              {"Mitte", "<r0", "3000,00", 36000},  // at the end "300,000", at the start "0300,00"
                          },
                          fenster.EinkommenFrau);
  EXPECT_EQ(Summen(), kVergleich);
  // Backspace in the middle takes the digit before the caret: "300,00", 3600 again.
  Tasten(e, "<rrb");
  Gleich(fenster.Frau, "300,00");
  EXPECT_EQ(fenster.EinkommenFrau.untergrenze, 3600);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST_F(PaarTasten, CapitalFormingPaymentOnTopOfTheHusbandsGross) {
  // Husband 1900 + VWL: 12 x (1900 + V).
  fenster.Mann.SetText("1900");
  fenster.Frau.SetText("3000");
  Schritte(fenster.MannVWL,
           {
               {"UeberMarkierung", "0", "0", 22800},
               {"Anfang", "<1", "10", 22920},
               {"Ende", ">,00", "10,00", 22920},
               {"Mitte", "<r0", "100,00", 24000},  // 12 x 2000: the husband of the comparison
           },
           fenster.EinkommenMann);
  EXPECT_EQ(fenster.VWLMann, 100.0f);
  EXPECT_EQ(Summen(), kVergleich);
}

TEST_F(PaarTasten, ExtraAllowanceLowersTheWifesIncome) {
  // Wife 3100 less the month of the yearly allowance Z, m = Int(Z x 100 / 12) / 100; with
  // Z 1200 her taxable income starts from 12 x 3000 = 36000.
  fenster.Mann.SetText("2000");
  fenster.Frau.SetText("3100");
  Schritte(fenster.FrauZUS,
           {
               {"UeberMarkierung", "1", "1", 37199},       // Z 1: 0.08, 12 x 3099.92 = 37199.04
               {"Anfang", "<1", "11", 37189},              // Z 11: 0.91, 12 x 3099.09 = 37189.08
               {"RueckAmEnde", ">b0,00", "10,00", 37190},  // Z 10: 0.83, 12 x 3099.17 = 37190.04
               {"Mitte", "<r20", "1200,00", 36000},        // Z 1200: 100.00, 12 x 3000
           },
           fenster.EinkommenFrau);
  // The allowance lowers only the taxable income: her Vorsorgepauschale stays that of 12 x
  // 3100 = 37200: pension 3459.60, health and care 3171.30 -> 6631 in every class. IV and V
  // 36000 - 1266 - 6631 = 28103: T 4150 -> 345,83; V 2 x (T(35128.75) = 6256 - T(21077.25) =
  // 2233) = 8046 -> 670,50; III 14051: 2 x 536 = 1072 -> 89,33. With the husband's 354,50,
  // 0 and 130,58: III/V 443,83, V/III 670,50, IV/IV 476,41 in both rows.
  const std::vector<std::string> summen{"443,83  €", "670,50  €", "476,41  €", "443,83  €", "670,50  €", "476,41  €"};
  EXPECT_EQ(Summen(), summen);
}

TEST_F(PaarTasten, KindergeldTypedByHandCountsWithItsCents) {
  // Row 2 less the Kindergeld KG: 447,50 - KG, 677,50 - KG, 481,49 - KG.
  fenster.Frau.SetText("3000");
  fenster.Mann.SetText("2000");
  struct KSchritt {
    const char* wie;
    const char* tasten;
    const char* text;
    const char* zeile;
    const char* dreiFuenf;
  };
  const KSchritt schritte[] = {
      {"UeberMarkierung", "4", "4", "-4,00  €", "443,50  €"},
      {"Anfang", "<1", "14", "-14,00  €", "433,50  €"},
      {"Ende", ">.5", "14,5", "-14,50  €", "433,00  €"},
      {"Mitte", "<r8", "184,5", "-184,50  €", "263,00  €"},  // 447,50 - 184,50
  };
  QLineEdit* e = Betreten(fenster.Kigeld);
  for (const KSchritt& s : schritte) {
    SCOPED_TRACE(s.wie);
    Tasten(e, s.tasten);
    Gleich(fenster.Kigeld, s.text);
    for (int k = 12; k <= 14; ++k) EXPECT_EQ(fenster.St(k).caption(), s.zeile);
    EXPECT_EQ(fenster.Summe(3).caption(), s.dreiFuenf);
  }
  // 677,50 - 184,50 = 493,00; 481,49 - 184,50 = 296,99; row 1 keeps its sums.
  EXPECT_EQ(fenster.Summe(4).caption(), "493,00  €");
  EXPECT_EQ(fenster.Summe(5).caption(), "296,99  €");
  EXPECT_EQ(fenster.Summe(0).caption(), "447,50  €");
  EXPECT_TRUE(fenster.Figur2(3).visible);
}

// Bad input in every amount box, by keys and by pasting: refused, the box keeps its text (on
// the screen too), the figures stay; only a finished wrong text brings the message.
TEST_F(PaarTasten, BadInputIsRefusedInEveryBoxAndChangesNothing) {
  fenster.Frau.SetText("3000");
  fenster.Mann.SetText("2000");
  struct Case {
    const char* name;
    const char* tasten;     // typed with the caret at the end of "12,5"
    const char* einfuegen;  // pasted over the whole text instead, when set
    bool meldung;           // keys the box's filter drops bring none
  };
  const Case faelle[] = {
      {"Buchstabe", "a", nullptr, false},
      {"Vorzeichen", "-", nullptr, false},
      {"Leerzeichen", " ", nullptr, false},
      {"ZweitesKomma", ",", nullptr, true},
      {"ZweitesKommaPerPunkt", ".", nullptr, true},
      {"EingefuegteBuchstaben", nullptr, "12a", true},
      {"EingefuegtesVorzeichen", nullptr, "-5", true},
      {"EingefuegterUeberlauf", nullptr, "10000000", true},
  };
  for (pf::TextBox* box : {&fenster.Frau, &fenster.MannVWL, &fenster.FrauZUS, &fenster.Kigeld}) {
    box->SetText("12,5");
    for (const Case& c : faelle) {
      SCOPED_TRACE(box->name() + " " + c.name);
      const std::vector<std::string> summen = Summen();
      const double frau = fenster.EinkommenFrau.untergrenze, mann = fenster.EinkommenMann.untergrenze;
      QLineEdit* e = Betreten(*box);
      const size_t meldungen = h.dienste.messages.shown.size();
      if (c.einfuegen) {
        QApplication::clipboard()->setText(QString::fromLatin1(c.einfuegen));
        e->selectAll();
        e->paste();
        Ruhen();
      } else {
        Tasten(e, std::string(">") + c.tasten);
      }
      Gleich(*box, "12,5");
      ASSERT_EQ(h.dienste.messages.shown.size(), meldungen + (c.meldung ? 1 : 0));
      if (c.meldung) {
        EXPECT_EQ(h.dienste.messages.shown.back().prompt, kUngueltig);
      }
      EXPECT_EQ(Summen(), summen);
      EXPECT_EQ(fenster.EinkommenFrau.untergrenze, frau);
      EXPECT_EQ(fenster.EinkommenMann.untergrenze, mann);
    }
  }
}

// Pasting an empty text or blanks over a box's value: the box reads "0" at once, on the
// screen too, and both incomes and the sums are those of every box at 0.
TEST_F(PaarTasten, PastedEmptyOrBlankTextBecomesZeroAtOnce) {
  for (pf::TextBox* box : {&fenster.Frau, &fenster.MannVWL, &fenster.FrauZUS}) {
    for (const char* einfuegen : {"", " ", "  "}) {
      SCOPED_TRACE(box->name() + " '" + einfuegen + "'");
      fenster.Frau.SetText("0");
      const std::vector<std::string> null = Summen();
      box->SetText("12,5");
      QLineEdit* e = Betreten(*box);
      QApplication::clipboard()->setText(QString::fromLatin1(einfuegen));
      e->selectAll();
      e->paste();
      Ruhen();
      Gleich(*box, "0");
      EXPECT_EQ(fenster.EinkommenFrau.untergrenze, 0);
      EXPECT_EQ(fenster.EinkommenMann.untergrenze, 0);
      EXPECT_EQ(Summen(), null);
    }
  }
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

// The husband is the profile's employee: typed by keys, his 3000 show the main window's wage tax
// in each class, as the official program computes it with KRV = 2 and the age relief (760);
// the wife's 2000 from the window's own inputs. Derived in
// tests/tables/paar_altersrentner_test.cpp: III 161,83, V 779,08, IV 430,33; her V 375,66 and
// IV 148,08; his III with her V 537,49, IV/IV 578,41. His "besondere Tabelle" box names the
// table his figures take: it starts ticked, and a click cannot untick it while the profile's
// rule takes the special table; the figures stay.
TEST_F(PaarTastenAltersrentner, TheHusbandIsTheProfilesEmployee) {
  ASSERT_EQ(support::InCent(h.lohn.LStMonat), 43033);
  Tasten(Betreten(fenster.Mann), "3000");
  Tasten(Betreten(fenster.Frau), "2000");
  Gleich(fenster.Mann, "3000");
  const auto seine = [&] {
    EXPECT_EQ(fenster.St(2).caption(), "161,83  €");
    EXPECT_EQ(fenster.St(5).caption(), "779,08  €");
    EXPECT_EQ(fenster.St(3).caption(), "430,33  €");
  };
  seine();
  EXPECT_EQ(fenster.St(4).caption(), "375,66  €");
  EXPECT_EQ(fenster.St(1).caption(), "148,08  €");
  EXPECT_EQ(fenster.Summe(1).caption(), "537,49  €");
  EXPECT_EQ(fenster.Summe(2).caption(), "578,41  €");
  EXPECT_EQ(fenster.Check3D2.value(), 1);
  auto* box = qobject_cast<QCheckBox*>(renderer.WidgetOf(fenster.Check3D2));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  Ruhen();
  EXPECT_EQ(fenster.Check3D2.value(), 1);
  EXPECT_TRUE(box->isChecked());
  seine();
}

// A profile that is no working old-age pensioner: the husband's box starts at the profile's
// general table and a click chooses the special one for him (privately insured without a
// premium from 2010, the wage tax by the special table's rule) and back.
TEST_F(PaarTasten, TheHusbandsBoxChoosesHisTableByClicks) {
  auto* box = qobject_cast<QCheckBox*>(renderer.WidgetOf(fenster.Check3D2));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  Ruhen();
  EXPECT_EQ(fenster.SonderMann, 1);
  EXPECT_TRUE(box->isChecked());
  QTest::mouseClick(box, Qt::LeftButton);
  Ruhen();
  EXPECT_EQ(fenster.SonderMann, 0);
  EXPECT_FALSE(box->isChecked());
}

// Typing a number past 9.999.999,99: the key that makes it too large is refused.
TEST_F(PaarTasten, TypingPastTheLargestAmountRefusesTheLastKey) {
  // 9.999.999,99 is the largest gross the box takes: 12 x 9999999.99 = 119999999.88.
  QLineEdit* e = Betreten(fenster.Frau);
  Tasten(e, "9999999,99");
  Gleich(fenster.Frau, "9999999,99");
  EXPECT_EQ(fenster.EinkommenFrau.untergrenze, 119999999);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  // One more digit before the comma would be 99.999.999,99: refused, nothing changes.
  Tasten(e, "<9");
  Gleich(fenster.Frau, "9999999,99");
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown.back().prompt, kUngueltig);
  EXPECT_EQ(fenster.EinkommenFrau.untergrenze, 119999999);
}

}  // namespace
}  // namespace tarvex::tables
