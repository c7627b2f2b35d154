// The staffel input dialog: the boxes and their clean-up, the own shares and percentages as
// the user types, the proposal, the vehicle, dissolving the VWL, the hints, and what a
// reopened dialog shows.

#include "comparisons/staffel/stufenfrage.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/comparisons/staffel/staffel_fixture.hpp"

namespace tarvex::comparisons {
namespace {

using platform::Currency;
using testing::Staffelprofil;

void Tippen(platform::TextBox& feld, const std::string& tasten) {
  feld.SetFocus();
  feld.SelectAll();
  for (const char t : tasten) feld.TypeKey(t);
}

TEST(StufenFrage, BeispielMitVorschlagUndProzent) {
  Staffelprofil p;
  auto f = p.Frage();
  Tippen(f->WandWert(0), "5");
  Tippen(f->AGProzTxT, "10");
  f->Command1.Click();
  // 10 x 5 / 110 = 0,4545 -> 0,45; own share 4,55; 0,45 x 100 / 4,55 = 9,89 %.
  EXPECT_EQ(f->AGZusch(0).text(), "0,45");
  EXPECT_EQ(f->ANEU(0).text(), "4,55");
  EXPECT_EQ(f->AGP(0).caption(), "9,89%");
  EXPECT_FALSE(f->AGP(0).font.bold);
  EXPECT_EQ(p.rs.StaffelZuschuss[0], Currency::FromRaw(4500));
  EXPECT_EQ(p.rs.StaffelZuschussMerk[0], Currency::FromRaw(4500));
  EXPECT_EQ(p.rs.StaffelWandlung[0], Currency::FromInt(5));
  // Stages with 0 are proposed 0 and show no percentage.
  EXPECT_EQ(f->AGZusch(1).text(), "0");
  EXPECT_EQ(f->AGP(1).caption(), "");
  // The percentage alone changes nothing; a later total keeps the proposed subsidy.
  Tippen(f->AGProzTxT, "20");
  EXPECT_EQ(f->AGZusch(0).text(), "0,45");
  Tippen(f->WandWert(0), "50");
  EXPECT_EQ(f->AGZusch(0).text(), "0,45");
  // 50 - 0,45 = 49,55; 45 / 49,55 = 0,9082 -> 0,91 %.
  EXPECT_EQ(f->ANEU(0).text(), "49,55");
  EXPECT_EQ(f->AGP(0).caption(), "0,91%");
}

TEST(StufenFrage, DeckelMachtProzentFett) {
  Staffelprofil p;
  auto f = p.Frage();
  // 2023: cap 292. Own share 292 exactly: not bold; 292,01: bold; without a subsidy never.
  struct Case {
    const char *gesamt, *zuschuss;
    bool fett;
  };
  const Case faelle[] = {{"322", "30", false}, {"322,01", "30", true}, {"600", "0", false}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.gesamt);
    f->WandWert(1).SetText(c.gesamt);
    f->AGZusch(1).SetText(c.zuschuss);
    EXPECT_EQ(f->AGP(1).font.bold, c.fett);
  }
}

TEST(StufenFrage, TastenUndEinfuegenAendernNurZuZahlen) {
  Staffelprofil p;
  auto f = p.Frage();
  Tippen(f->WandWert(2), "1a-2,5");  // the letter and the minus are dropped
  EXPECT_EQ(f->WandWert(2).text(), "12,5");
  EXPECT_EQ(p.rs.StaffelWandlung[2], Currency::FromRaw(125000));
  // A pasted text is cut back from its end; an emptied box holds "0".
  f->WandWert(2).SetText("300abc");
  EXPECT_EQ(f->WandWert(2).text(), "300");
  EXPECT_EQ(f->WandWert(2).selStart, 3);
  f->WandWert(2).SetText("");
  EXPECT_EQ(f->WandWert(2).text(), "0");
  EXPECT_EQ(p.rs.StaffelWandlung[2], Currency{});
  // A number beyond a month's largest amount (99.999,99, what a profile holds of a stage)
  // never reaches the state: it is cut back to one within it.
  f->AGZusch(2).SetText("123456789012345678901234567890");
  EXPECT_EQ(f->AGZusch(2).text(), "12345");
  EXPECT_EQ(p.rs.StaffelZuschuss[2], Currency::FromInt(12345));
}

TEST(StufenFrage, EingefuegtesMinusImProzentfeldGiltAlsNull) {
  // A pasted percentage of -100 or less once reached the proposal, which divides by 100 + p.
  // The box keeps no minus: it holds "0", and 0 % proposes a subsidy of 0 x 100 / 100 = 0.
  for (const char* eingefuegt : {"-100", "-250,5", "-5"}) {
    SCOPED_TRACE(eingefuegt);
    Staffelprofil p;
    auto f = p.Frage();
    Tippen(f->WandWert(0), "100");
    f->AGProzTxT.SetText(eingefuegt);
    EXPECT_EQ(f->AGProzTxT.text(), "0");
    f->Command1.Click();
    EXPECT_EQ(f->AGZusch(0).text(), "0");
    EXPECT_EQ(f->ANEU(0).text(), "100");
  }
}

TEST(StufenFrage, EingefuegtesMinusGiltAlsKeineZahl) {
  // No key types a minus into the amount boxes, and a pasted one counts as no number: pasted
  // stages (-50 | -60) once reached the run as a payment of -50,00 € with a subsidy of
  // -60,00 €, and a lone -5 total was refused as lower than its subsidy of 0.
  struct Case {
    const char* eingefuegt;
    const char* bleibt;
    int64_t wert;  // in ten-thousandths
  };
  const Case faelle[] = {{"-50", "0", 0}, {"-60", "0", 0}, {"-5", "0", 0}, {"-0,5", "0", 0}, {"12-3", "12", 120000}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.eingefuegt);
    Staffelprofil p;
    auto f = p.Frage();
    f->WandWert(0).SetText(c.eingefuegt);
    f->AGZusch(1).SetText(c.eingefuegt);
    EXPECT_EQ(f->WandWert(0).text(), c.bleibt);
    EXPECT_EQ(f->AGZusch(1).text(), c.bleibt);
    EXPECT_EQ(p.rs.StaffelWandlung[0], Currency::FromRaw(c.wert));
    EXPECT_EQ(p.rs.StaffelZuschuss[1], Currency::FromRaw(c.wert));
    EXPECT_EQ(p.rs.StaffelZuschussMerk[1], Currency::FromRaw(c.wert));
  }
}

TEST(StufenFrage, EigeneNegativeZuschuesseBleiben) {
  // The dialog's own texts keep their minus: the proposal with dissolved VWL whose former
  // employer part 26,59 lies above the total 10 is 15 x (10 - 26,59) / 115 = -2,1639 -> -2,16,
  // and a remembered subsidy of -2,16 comes back when the dialog opens.
  Staffelprofil p;
  p.rs.VWLBetrag = 40;
  p.rs.VWLAGAnteil = 26.59f;
  p.rs.StaffelVWLAufloesen = 1;
  p.rs.StaffelZuschussMerk[2] = Currency::FromRaw(-21600);
  auto f = p.Frage();
  EXPECT_EQ(f->AGZusch(2).text(), "-2,16");
  EXPECT_EQ(p.rs.StaffelZuschuss[2], Currency::FromRaw(-21600));
  Tippen(f->WandWert(0), "10");
  f->Command1.Click();
  EXPECT_EQ(f->AGZusch(0).text(), "-2,16");
  EXPECT_EQ(p.rs.StaffelZuschuss[0], Currency::FromRaw(-21600));
}

TEST(StufenFrage, DurchfuehrungswegUndNichtGewaehlt) {
  Staffelprofil p;
  {
    auto f = p.Frage();
    EXPECT_EQ(f->BAVCombo.text(), "Durchführungsweg auswählen");
    EXPECT_EQ(f->BAVCombo.listIndex(), -1);
    f->BAVCombo.SetListIndex(2);
    EXPECT_EQ(p.rs.StaffelArt, 2);
  }
  auto f = p.Frage();
  EXPECT_EQ(f->BAVCombo.text(), "Pensionsfonds §3 63");
}

TEST(StufenFrage, VWLAufloesen) {
  struct Case {
    const char* name;
    float vwl, vwlAG;
    bool kastenSichtbar;
    const char* labelZu;
    bool feldSichtbar;
    const char* eigenanteil;
  };
  const Case faelle[] = {
      // 100 - 26,59 - 10 = 63,41.
      {"MitAGAnteil", 40, 26.59f, true, "darin neuer AG-Zuschuss:", true, "63,41"},
      {"OhneAGAnteil", 40, 0, true, "davon AG-Zuschuss:", false, "90"},
      // Without VWL the box is hidden, but a remembered tick stays in force.
      {"OhneVWL", 0, 0, false, "davon AG-Zuschuss:", false, "90"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p;
    p.rs.VWLBetrag = c.vwl;
    p.rs.VWLAGAnteil = c.vwlAG;
    p.rs.StaffelVWLAufloesen = 1;
    auto f = p.Frage();
    f->WandWert(0).SetText("100");
    f->AGZusch(0).SetText("10");
    EXPECT_EQ(f->StaffVWLcheck.visible, c.kastenSichtbar);
    EXPECT_EQ(f->StaffVWLcheck.value(), 1);
    EXPECT_EQ(p.rs.StaffelVWLAufloesen, 1);
    EXPECT_EQ(f->LabelZu.caption(), c.labelZu);
    EXPECT_EQ(f->VWLLabel.visible, c.feldSichtbar);
    EXPECT_EQ(f->AGVWL(0).visible, c.feldSichtbar);
    EXPECT_EQ(f->ANEU(0).text(), c.eigenanteil);
    if (c.feldSichtbar) {
      EXPECT_EQ(f->AGVWL(2).text(), "+26,59");
    }
  }
  // Unticking hides the former part again; it no longer counts.
  Staffelprofil p;
  p.rs.VWLBetrag = 40;
  p.rs.VWLAGAnteil = 26.59f;
  p.rs.StaffelVWLAufloesen = 1;
  auto f = p.Frage();
  f->WandWert(0).SetText("100");
  f->StaffVWLcheck.Click();
  EXPECT_EQ(p.rs.StaffelVWLAufloesen, 0);
  EXPECT_FALSE(f->AGVWL(0).visible);
  EXPECT_EQ(f->LabelZu.caption(), "davon AG-Zuschuss:");
  EXPECT_EQ(f->ANEU(0).text(), "100");
}

TEST(StufenFrage, HinweiseImKlartext) {
  Staffelprofil p;  // 2.200 a month: below the health ceiling 4.987,50
  auto f = p.Frage();
  EXPECT_EQ(f->Label4.caption(), "2.200,00  €");
  f->Label4.MouseMove();
  EXPECT_EQ(f->Klartext.caption(),
            "Maßgebliches Entgelt liegt unterhalb der Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!");
  f->AGProzTxT.SetText("20");
  f->StaffVWLcheck.MouseMove();
  EXPECT_EQ(f->Klartext.caption(),
            "AG-Zuschuss zur früheren VWL wird nicht auf die 20 % des AN-Entgeltumwandlungsbetrages angerechnet!");
  f->VWLLabel.MouseMove();
  EXPECT_EQ(f->Klartext.caption(), "Wird nicht auf die 20 % des AN-Entgeltumwandlungsbetrages angerechnet!");
  f->Command1.MouseMove();
  EXPECT_EQ(f->Klartext.caption().substr(0, 52), "Vorschlag: AG-Zuschuss beträgt Prozentanteil der AN");
  f->MouseMove();
  EXPECT_EQ(f->Klartext.caption(), "");
}

TEST(StufenFrage, WiedergeoeffnetMitGemerktenWerten) {
  Staffelprofil p;
  {
    auto f = p.Frage();
    Tippen(f->WandWert(0), "100");
    Tippen(f->AGZusch(0), "15,5");
    Tippen(f->WandWert(1), "200");
    Tippen(f->AGProzTxT, "20");
    f->BAVCombo.SetListIndex(3);
    f->Befehl1(0).Click();  // "&Abbrechen"
  }
  // The table window's close clears the subsidies in force; the remembered ones come back.
  p.rs.StaffelZuschuss = {};
  // A subsidy in force that was never remembered (an opened profile keeps only the remembered
  // ones) gives way to the remembered 0 of its stage.
  p.rs.StaffelZuschuss[2] = Currency::FromInt(50);
  auto f = p.Frage();
  EXPECT_EQ(f->WandWert(0).text(), "100");
  EXPECT_EQ(f->AGZusch(0).text(), "15,5");
  EXPECT_EQ(f->WandWert(1).text(), "200");
  EXPECT_EQ(f->WandWert(2).text(), "0");
  EXPECT_EQ(f->AGProzTxT.text(), "15");
  EXPECT_EQ(f->BAVCombo.text(), "Unterstützungskasse");
  EXPECT_EQ(p.rs.StaffelZuschuss[0], Currency::FromRaw(155000));
  EXPECT_EQ(p.rs.StaffelZuschuss[2], Currency{});
  EXPECT_EQ(f->ANEU(0).text(), "84,5");
  f->Befehl1(1).Click();
  EXPECT_EQ(p.weiter, 1);
}

}  // namespace
}  // namespace tarvex::comparisons
