/*
 * Checks two switches that change how amounts are displayed. EURO_Knopf turns the DM captions into
 * euro for information, locks the inputs and later brings the old captions back; mnueuzeich swaps
 * the euro sign for "EUR" and stores the choice in the INI file. Their flags, EuroAnzeige and
 * EuroAlsText, are -1 for on and 0 for off, and the second also shapes the text the first one
 * produces. Captions have to be set before the switch, since they are what gets converted or
 * rewritten.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using platform::Variant;
using testing::Hauptfenster;

constexpr int16_t kDMJahr = 99;  // 1999

// One panel with its text before and during the euro display; dm is both the input and the text
// expected after switching back. The panel is a plain pointer into the window, so the rows must
// not outlive it.
struct Feldtext {
  platform::Panel* panel;
  std::string dm;
  std::string euro;
};

// Each panel with a DM caption and its euro text at 1,95583 DM per euro, "Standard" format.
std::vector<Feldtext> Felder(Lohn& l) {
  // The form of the caption is kept as well as the value: a DM amount gets two blanks and the
  // sign, a trailing "+" stays with or without its blank, and a plain number stays plain. Results
  // have two decimals even for "100", which becomes "51,13".
  return {
      {&l.BruttoEinkommen, "1.000,00 DM", "511,29  €"},  // 1000 / 1,95583 = 511,2918...
      {&l.VorteilsGeld, "26,00 DM", "13,29  €"},         // 26 / 1,95583 = 13,2936...
      {&l.Steuern, "1.955,83 DM", "1.000,00  €"},        // 1,95583 x 1000 = 1955,83
      {&l.SoliBei, "0,00 DM", "0,00  €"},
      {&l.KirchSteuer, "3.911,66 DM", "2.000,00  €"},  // 1,95583 x 2000 = 3911,66
      // 1,95583 x 50 = 97,7915, so 97,79 is 0,0015 / 1,95583 = 0,00077 below 50 euro.
      {&l.PauschAnz, "97,79 DM", "50,00  €"},
      {&l.KrankBei, "100,00 DM", "51,13  €"},       // 51,1292...
      {&l.RentBei, "195,58 DM", "100,00  €"},       // 99,9985...
      {&l.ArbeitslosBei, "19,56 DM", "10,00  €"},   // 10,0008...
      {&l.PflegeBei, "1,00 DM", "0,51  €"},         // 0,5113...
      {&l.VermLeistu, "78,00 DM", "39,88  €"},      // 1,95583 x 39,88 = 77,9985, so 39,8808
      {&l.SonstigZuegli, "-10,00 DM", "-5,11  €"},  // -5,1129...
      {&l.NettoE, "2.500,00 DM", "1.278,23  €"},    // 1,95583 x 1278,23 = 2500,00058..., so 1278,2297
      {&l.NettoP, "3.000,00 DM", "1.533,88  €"},    // 1,95583 x 1533,88 = 3000,0085..., so 1533,8756
      // The one-off payment ends in " +", its parts are plain numbers.
      {&l.Einmal(0), "1.000,00 +", "511,29 +"},
      {&l.Einmal(1), "26,00", "13,29"},
      {&l.Einmal(2), "0,00", "0,00"},
      {&l.Einmal(3), "1.955,83", "1.000,00"},
      {&l.Einmal(4), "1,00", "0,51"},
      {&l.Einmal(5), "100", "51,13"},
      {&l.Einmal(6), "3.911,66", "2.000,00"},
      {&l.Einmal(7), "97,79", "50,00"},
      // The employer's VWL share added to the gross.
      {&l.VL, "26,00+", "13,29+"},
  };
}

TEST(Euroanzeige, RechnetDiePanelsUmUndStelltSieWiederHer) {
  Hauptfenster h(kDMJahr);
  std::vector<Feldtext> felder = Felder(h.lohn);
  for (const Feldtext& f : felder) f.panel->SetCaption(f.dm);
  h.lohn.EURO_Knopf.SetValue(true);
  EXPECT_EQ(h.rs.EuroAnzeige, -1);
  for (const Feldtext& f : felder) EXPECT_EQ(f.panel->caption(), f.euro) << f.panel->name();
  h.lohn.EURO_Knopf.SetValue(false);
  EXPECT_EQ(h.rs.EuroAnzeige, 0);
  // The DM texts must come from kept copies, not from converting back: 13,29 x 1,95583 = 25,993
  // would give "25,99" instead of "26,00".
  for (const Feldtext& f : felder) EXPECT_EQ(f.panel->caption(), f.dm) << f.panel->name();
}

TEST(Euroanzeige, EURStattZeichen) {
  Hauptfenster h(kDMJahr);
  // Set before the button, because the caption is built during the switch. "EUR" follows the
  // number without a blank.
  h.rs.EuroAlsText = -1;
  h.lohn.BruttoEinkommen.SetCaption("1.000,00 DM");
  h.lohn.EURO_Knopf.SetValue(true);
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "511,29EUR");
}

TEST(Euroanzeige, VLInKlammernAusDemBetrag) {
  Hauptfenster h(kDMJahr);
  // A share contained in the gross is rebuilt from VWLAGAnteil, not from the caption:
  // 13 / 1,95583 = 6,6468 (1,95583 x 6,64 = 12,98671, rest 0,01329 / 1,95583 = 0,0068).
  h.rs.VWLAGAnteil = 13;
  // Converting this caption would give 13,29 and VWLAGAnteil gives 6,65, so the check can tell the
  // two sources apart.
  h.lohn.VL.SetCaption("(26,00)");
  h.lohn.EURO_Knopf.SetValue(true);
  EXPECT_EQ(h.lohn.VL.caption(), "(6,65)");
  h.lohn.EURO_Knopf.SetValue(false);
  EXPECT_EQ(h.lohn.VL.caption(), "(26,00)");
}

TEST(Euroanzeige, UnlesbareTexteBleibenStehen) {
  Hauptfenster h(kDMJahr);
  // The start texts of the one-off panels, and a net one-off payment in parentheses.
  h.lohn.Einmal(0).SetCaption("0");
  // Parentheses around a one-off amount are left alone in both directions, so no converted 120,00
  // may appear.
  h.lohn.Einmal(1).SetCaption("(120,00)");
  h.lohn.NettoP.SetCaption("");
  h.lohn.EURO_Knopf.SetValue(true);
  EXPECT_EQ(h.lohn.Einmal(0).caption(), "0");
  EXPECT_EQ(h.lohn.Einmal(1).caption(), "(120,00)");
  EXPECT_EQ(h.lohn.NettoP.caption(), "");
  h.lohn.EURO_Knopf.SetValue(false);
  EXPECT_EQ(h.lohn.Einmal(1).caption(), "(120,00)");
}

TEST(Euroanzeige, SperrtDieEingabenUndGibtSieWiederFrei) {
  Hauptfenster h(kDMJahr);
  // Class V has no child allowances: their frame is disabled before and after the display.
  h.lohn.Steuerklasse(5).SetValue(true);
  // Kept out of the list below, because it is disabled from the start and must stay so when the
  // others are released.
  ASSERT_FALSE(h.lohn.Kinderfreibetraegewahl.enabled);
  std::vector<platform::Control*> gesperrt{
      &h.lohn.Steuerklassenwahl, &h.lohn.Sorge,       &h.lohn.GeldEingabe,  &h.lohn.PfgEingabe,
      &h.lohn.HBildlauf1,        &h.lohn.Monatsgeber, &h.lohn.Kindgeldwahl, &h.lohn.ZTAB,
      &h.lohn.picToolbar,        &h.lohn.MnuDatei,    &h.lohn.Optionen,     &h.lohn.mnuTools,
      &h.lohn.mnuansicht,        &h.lohn.mnuZW,       &h.lohn.mnufern,      &h.lohn.mnuHilfe};
  // Adds the 32 options 0 to 31 to the 16 controls above.
  for (int i = 0; i <= 31; ++i) gesperrt.push_back(&h.lohn.Option3D1(i));
  // Without this check a control that was disabled already would pass as locked by the button.
  for (platform::Control* c : gesperrt) ASSERT_TRUE(c->enabled) << c->name();

  h.lohn.EURO_Knopf.SetValue(true);
  for (platform::Control* c : gesperrt) EXPECT_FALSE(c->enabled) << c->name();
  EXPECT_FALSE(h.lohn.Kinderfreibetraegewahl.enabled);
  // The button itself has to stay usable, as it is the way back to DM.
  EXPECT_TRUE(h.lohn.EURO_Knopf.enabled);

  h.lohn.EURO_Knopf.SetValue(false);
  for (platform::Control* c : gesperrt) EXPECT_TRUE(c->enabled) << c->name();
  // Switching back may not simply enable everything: this frame was disabled by the tax class, not
  // by the display.
  EXPECT_FALSE(h.lohn.Kinderfreibetraegewahl.enabled);
}

TEST(Euroanzeige, AufrufImCodeMitMinusEinsUndNull) {
  Hauptfenster h(kDMJahr);
  h.lohn.Steuern.SetCaption("1.955,83 DM");
  h.lohn.EURO_Knopf_Click(-1);
  EXPECT_EQ(h.lohn.Steuern.caption(), "1.000,00  €");
  // A second press keeps the DM texts it kept first.
  h.lohn.EURO_Knopf_Click(-1);
  EXPECT_EQ(h.lohn.Steuern.caption(), "1.000,00  €");
  // Had the second press kept the captions afresh, this would bring back "1.000,00  €" instead of
  // the DM text.
  h.lohn.EURO_Knopf_Click(0);
  EXPECT_EQ(h.lohn.Steuern.caption(), "1.955,83 DM");
  EXPECT_TRUE(h.lohn.GeldEingabe.enabled);
}

TEST(Euroanzeige, HinweisDesKnopfes) {
  Hauptfenster h(kDMJahr);
  EXPECT_EQ(h.lohn.EURO_Knopf.hint, "Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)");
}

// ---- "EUR" instead of the euro sign ------------------------------------------------------------

TEST(EuroZeichen, UmschaltenSchreibtBetraegeUndStarteinstellung) {
  Hauptfenster h;
  h.rs.VWLBetrag = 40;
  h.rs.GeldwVorteil = 12.5f;
  h.lohn.GeldEingabe.SetValue(3000);
  // Each click toggles the setting: the first one writes "EUR", the second further down returns to
  // the sign.
  h.lohn.mnueuzeich_Click();
  EXPECT_TRUE(h.lohn.mnueuzeich.checked);
  EXPECT_EQ(h.rs.EuroAlsText, -1);
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "3.000,00EUR");
  EXPECT_EQ(h.lohn.VermLeistu.caption(), "40,00EUR");
  EXPECT_EQ(h.lohn.VorteilsGeld.caption(), "12,50EUR");
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "0EUR");
  // Compares the ending alone, so the test does not depend on the amount of the allowance. A
  // caption shorter than three bytes would make substr throw std::out_of_range.
  EXPECT_EQ(h.lohn.Grundfreibetrag.caption().substr(h.lohn.Grundfreibetrag.caption().size() - 3), "EUR");
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "EUR");
  EXPECT_EQ(h.Ini("Warnungen", "Zeichen"), "-1");

  h.lohn.mnueuzeich_Click();
  EXPECT_EQ(h.rs.EuroAlsText, 0);
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "3.000,00  €");
  EXPECT_EQ(h.lohn.VermLeistu.caption(), "40,00  €");
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "0  €");
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "€");
  EXPECT_EQ(h.Ini("Warnungen", "Zeichen"), "0");
}

TEST(EuroZeichen, KurzesBruttofeldEndetVorDerStarteinstellung) {
  Hauptfenster h;
  h.lohn.BruttoEinkommen.SetCaption("0 €");  // three characters
  // A marker that shows whether the later captions were rewritten.
  h.lohn.SonstFreiBetrag.SetCaption("alt");
  h.lohn.mnueuzeich_Click();
  // The unit label changes before the short gross caption ends the work; the remaining captions
  // and the INI entry are then left as they were.
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "EUR");
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "0 €");
  EXPECT_EQ(h.lohn.SonstFreiBetrag.caption(), "alt");
  EXPECT_EQ(h.Ini("Warnungen", "Zeichen"), "<fehlt>");
}

TEST(EuroZeichen, ImDMJahrBleibtDM) {
  Hauptfenster h(kDMJahr);
  h.lohn.Bezeichnung25.SetCaption("DM");
  h.lohn.GeldEingabe.SetValue(1500);
  h.lohn.mnueuzeich_Click();
  // The setting is switched on even in a DM year, but label and gross keep "DM", as there is no
  // euro sign to replace.
  EXPECT_EQ(h.rs.EuroAlsText, -1);
  EXPECT_EQ(h.lohn.Bezeichnung25.caption(), "DM");
  EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), "1.500,00 DM");
}

}  // namespace
}  // namespace tarvex::mainwindow
