// Tab 6 of the settings dialog: the direct insurance's law and cap, the splits the tab shows,
// the pair of only-tax-free boxes, the sum check, the net items and the bad input of its boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_parse.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using testing::OpAmHauptfenster;

constexpr pf::Colour kRot = 0x000000FF;
constexpr pf::Colour kSchwarz = 0x00000000;

// The dialog of `jahr` as its loading leaves it for the handlers: loaded, the year's extra
// amount set, the direct insurance under the tax-free law by salary waiver and capped.
struct Sonst2 : OpAmHauptfenster {
  explicit Sonst2(int jahr) : OpAmHauptfenster(jahr) {
    core::AufstockungSetzen(rs);
    rs.DVNeuesRecht = 1;
    rs.DVVerzicht = 1;
    rs.DVBegrenzen = 1;
    rs.DVNurSteuerfrei = 0;
    rs.BAVNurSteuerfrei = 0;
    rs.ZusageAb2005 = 1;
    rs.SteuerfreiBAV = 1;
    op.Geladen = 1;
  }
  std::vector<platform::SilentMessages::Shown>& Meldungen() { return h.dienste.messages.shown; }
};

TEST(OpSonst2, RechtUndDeckelDerDirektversicherung) {
  struct Fall {
    int jahr;
    int16_t recht;  // the AltNeu option chosen
    int16_t nurSteuerfrei;
    int16_t grenze;
    const char* deckel;  // the amount of Bezeichnung35's caption
  };
  const Fall faelle[] = {
      // The flat-tax law: 250 DM before 1996, 284 DM to 2001, 146 euros from 2002.
      {1995, 0, 0, 250, "250 DM"},
      {1996, 0, 0, 284, "284 DM"},
      {2001, 0, 0, 284, "284 DM"},
      {2002, 0, 0, 146, "146  €"},
      {2016, 0, 0, 146, "146  €"},
      // The tax-free law, 2016: 4 % of 6200 = 248, plus 150 = 398; only the extra amount: 150.
      {2016, 1, 0, 398, "398  €"},
      {2016, 1, 1, 150, "150  €"},
      // 2023: 4 % of 7300 = 292, plus 7300 x 0.48 / 12 = 292: 584.
      {2023, 1, 0, 584, "584  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " Recht " + std::to_string(f.recht));
    Sonst2 d(f.jahr);
    d.rs.EuroAlsText = 0;
    d.rs.DVNurSteuerfrei = f.nurSteuerfrei;
    d.op.Geladen = 0;  // as the loading sets the box: its click waits
    d.op.FreiCheck(0).SetValue(f.nurSteuerfrei);
    d.op.Geladen = 1;
    d.op.AltNeu(f.recht).SetValue(true);
    EXPECT_EQ(d.rs.DVGrenzeMonat, f.grenze);
    EXPECT_EQ(d.op.Bezeichnung35.caption(),
              std::string("max. ") + f.deckel + " monatl., größerer Betrag als Teil von Einmalbezug");
    const bool neu = f.recht == 1;
    EXPECT_EQ(d.rs.DVNeuesRecht, f.recht);
    EXPECT_EQ(d.rs.PauschalsteuerSatz, neu ? 0 : 20);
    EXPECT_EQ(d.op.KirchFrei.visible, !neu);
    EXPECT_EQ(d.op.AGUebernahme.visible, !neu);
    EXPECT_EQ(d.op.Label23.visible, neu);
    EXPECT_EQ(d.op.FreiCheck(1).visible, neu);
    EXPECT_EQ(d.op.Label25.visible, !neu && f.jahr >= 2005);
    EXPECT_EQ(d.op.Frame1.caption, neu ? "Beitrag zu einer DV §3 Nr. 63:" : "Beitrag zu einer DV §40 b:");
    if (neu) {
      EXPECT_EQ(d.op.FreiCheck(0).foreColour, f.nurSteuerfrei != 0 ? kRot : kSchwarz);
    }
  }
}

// The cap of the tax-free direct insurance is its § 3 Nr. 63 limit: 4 % of the month's ceiling
// (none with "nur steuerfrei") plus the extra amount of the commitment, 2005-2017 150 a month
// only for one made after 2004, from 2018 (8 % of the ceiling) another 4 % for every one. The
// "> 2004" click sets it and its label anew; under §40b it stays the flat-tax cap of 146.
//   2016: 6.200 -> 248 (+ 150); 2018: 6.500 -> 260 + 260; 2023: 7.300 -> 292 + 292.
TEST(OpSonst2, DeckelFolgtDerZusage) {
  struct Fall {
    int jahr;
    int16_t recht, nurSteuerfrei;
    int16_t mit, ohne;  // the cap with "> 2004" ticked and cleared
  };
  const Fall faelle[] = {
      {2016, 1, 0, 398, 248}, {2016, 1, 1, 150, 0},   {2017, 1, 0, 404, 254}, {2018, 1, 0, 520, 520},
      {2018, 1, 1, 260, 260}, {2023, 1, 0, 584, 584}, {2016, 0, 0, 146, 146}, {2023, 0, 0, 146, 146},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " Recht " + std::to_string(f.recht) + " nur steuerfrei " +
                 std::to_string(f.nurSteuerfrei));
    Sonst2 d(f.jahr);
    d.rs.EuroAlsText = 0;
    d.rs.DVNurSteuerfrei = f.nurSteuerfrei;
    d.op.Geladen = 0;
    d.op.FreiCheck(0).SetValue(f.nurSteuerfrei);
    d.op.Geladen = 1;
    d.op.AltNeu(f.recht).SetValue(true);
    EXPECT_EQ(d.rs.DVGrenzeMonat, f.mit);
    d.op.Neu05.Click();
    ASSERT_EQ(d.rs.ZusageAb2005, 0);
    EXPECT_EQ(d.rs.DVGrenzeMonat, f.ohne);
    EXPECT_EQ(d.op.Bezeichnung35.caption(),
              "max. " + std::to_string(f.ohne) + "  € monatl., größerer Betrag als Teil von Einmalbezug");
    d.op.Neu05.Click();
    ASSERT_EQ(d.rs.ZusageAb2005, 1);
    EXPECT_EQ(d.rs.DVGrenzeMonat, f.mit);
    EXPECT_EQ(d.op.Bezeichnung35.caption(),
              "max. " + std::to_string(f.mit) + "  € monatl., größerer Betrag als Teil von Einmalbezug");
  }
}

// The splits reach the boxes through the handlers the user drives; the figures are those of
// the function's table (2016: 4 % = 248, E = 150).
TEST(OpSonst2, AufteilungInDenFeldern) {
  Sonst2 d(2016);
  d.op.SSTab1.SetTab(6);
  d.op.AltNeu(1).SetValue(true);
  d.op.DirektVers.SetText("500");
  EXPECT_EQ(d.op.Steuerfrei3.text(), "398");
  EXPECT_EQ(d.op.SVFrei3.text(), "248");
  EXPECT_TRUE(d.op.Label27.visible);  // only this DV? then untick "nur steuerfrei..."
  d.op.DVBegrenzung.Click();          // cap off: the law's limits all the same
  EXPECT_EQ(d.rs.DVBegrenzen, 0);
  EXPECT_EQ(d.op.Steuerfrei3.text(), "398");
  EXPECT_EQ(d.op.SVFrei3.text(), "248");
  d.op.DirektArt(0).SetValue(true);  // out of a payment: nothing of the month's free
  EXPECT_EQ(d.rs.DVVerzicht, 0);
  EXPECT_EQ(d.op.Steuerfrei3.text(), "0");
  EXPECT_EQ(d.op.SVFrei3.text(), "0");
  d.op.DirektVers.SetText("0");
  EXPECT_FALSE(d.op.Label27.visible);

  // Pensionsfonds 500: the commitment's tick decides the extra amount, min(500, 248) = 248
  // without it, min(500, 248 + 150) = 398 with it; SV-free 248 either way.
  d.op.Combo1.SetListIndex(4);
  EXPECT_EQ(d.rs.BAVArt, 4);
  d.op.SonstAbzug(1).SetText("-500");
  d.op.Neu05.Click();
  EXPECT_EQ(d.rs.ZusageAb2005, 0);
  EXPECT_EQ(d.op.SteuerFrei2.text(), "248");
  d.op.Neu05.Click();
  EXPECT_EQ(d.rs.ZusageAb2005, 1);
  EXPECT_EQ(d.op.SteuerFrei2.text(), "398");
  EXPECT_EQ(d.op.SVFrei2.text(), "248");
  EXPECT_TRUE(d.Meldungen().empty());
}

// The flat-taxed part the recomputation derives for the amount in the tab.
float PauschalteilDerBox(const Sonst2& d) {
  core::Rechenstand kopie = d.rs;
  kopie.NettoBeAbzug[1] = platform::ToSingle(*platform::ParseLocaleNumber(d.op.SonstAbzug(1).text(), d.rs.separators));
  return core::BAVMonatsteile(kopie).bavPauschal;
}

TEST(OpSonst2, PensionskasseVor2005TeiltInFreiUndPauschal) {
  // 2004, C = 5150, 4 % = 206: a Pensionskasse of 250 shows the tax-free 206 in its box and
  // the 250 - 206 = 44 flat-taxed in the box below, 206 SV-free; one of 500 flat-taxes at most
  // 1.752 / 12 = 146: the boxes show 206 and 146, the other 148 are taxed with the pay. A
  // Pensionsfonds 206 and 0. The boxes follow the amount as it is typed.
  Sonst2 d(2004);
  d.op.AltNeu(0).SetValue(true);
  d.op.Combo1.SetListIndex(3);
  d.op.SonstAbzug(1).SetText("-250");
  EXPECT_EQ(d.op.SteuerFrei2.text(), "206");
  EXPECT_EQ(d.op.Pauschal2.text(), "44");
  EXPECT_EQ(d.op.SVFrei2.text(), "206");
  EXPECT_EQ(PauschalteilDerBox(d), 44);
  d.op.SonstAbzug(1).SetText("-500");
  EXPECT_EQ(d.op.SteuerFrei2.text(), "206");
  EXPECT_EQ(d.op.Pauschal2.text(), "146");
  EXPECT_EQ(PauschalteilDerBox(d), 146);
  d.op.SonstAbzug(1).SetText("-250");
  d.op.Combo1.SetListIndex(4);
  EXPECT_EQ(d.op.SteuerFrei2.text(), "206");
  EXPECT_EQ(d.op.Pauschal2.text(), "0");
  EXPECT_EQ(PauschalteilDerBox(d), 0);
}

TEST(OpSonst2, NeuesRechtVor2004FaelltZurueck) {
  Sonst2 d(2003);
  d.op.DirektVers.SetText("100");
  EXPECT_EQ(d.rs.DVNeuesRecht, 0);
  EXPECT_EQ(d.op.Steuerfrei3.text(), "0");
}

TEST(OpSonst2, GeladenNullLaesstDieAufteilung) {
  Sonst2 d(2016);
  d.op.Geladen = 0;
  d.op.Steuerfrei3.SetText("7");
  d.op.DirektVers.SetText("500");
  EXPECT_EQ(d.op.Steuerfrei3.text(), "7");
}

TEST(OpSonst2, NurSteuerfreiIstImmerGenauEinesDerBeiden) {
  struct Schritt {
    int16_t feld;  // the box clicked (it gets the focus first)
    int16_t dv, bav;
    pf::Colour farbe;  // of FreiCheck(0)
    int16_t grenze;    // 398 with the 4 % amount, 150 with only the extra amount
  };
  // From the design: the direct insurance's box ticked.
  const Schritt schritte[] = {
      {1, 0, 1, kSchwarz, 398}, {1, 1, 0, kRot, 150},     {0, 0, 1, kSchwarz, 398},
      {0, 1, 0, kRot, 150},     {0, 0, 1, kSchwarz, 398},
  };
  Sonst2 d(2016);
  d.rs.DVNurSteuerfrei = 1;
  d.op.AltNeu(1).SetValue(true);
  int n = 0;
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(++n);
    d.op.FreiCheck(s.feld).GotFocus();
    d.op.FreiCheck(s.feld).Click();
    EXPECT_EQ(d.op.FreiCheck(0).value(), s.dv);
    EXPECT_EQ(d.op.FreiCheck(1).value(), s.bav);
    EXPECT_EQ(d.rs.DVNurSteuerfrei, s.dv);
    EXPECT_EQ(d.rs.BAVNurSteuerfrei, s.bav);
    EXPECT_EQ(d.op.FreiCheck(0).foreColour, s.farbe);
    EXPECT_EQ(d.rs.DVGrenzeMonat, s.grenze);
  }
  // While loading the click changes nothing but its own box.
  d.op.Geladen = 0;
  d.op.FreiCheck(1).GotFocus();
  d.op.FreiCheck(1).Click();
  EXPECT_EQ(d.rs.BAVNurSteuerfrei, 1);
  EXPECT_EQ(d.op.FreiCheck(0).value(), 0);
}

// A Pensionskasse of 300 and a direct insurance of 150 under the new law share 4 % + E = 398
// tax-free and 248 free of contributions (2016); "nur steuerfrei" only says which of them is
// shown with the part above the 4 %: the totals stay, and no message asks for a correction.
TEST(OpSonst2, GemeinsameGrenzenUnterDenWegen) {
  Sonst2 d(2016);
  d.rs.DVNurSteuerfrei = 1;
  d.op.AltNeu(1).SetValue(true);
  d.op.Combo1.SetListIndex(3);
  d.op.SonstAbzug(1).SetText("-300");
  d.Meldungen().clear();
  d.op.DirektVers.SetText("150");
  EXPECT_TRUE(d.Meldungen().empty());
  // The direct insurance "nur steuerfrei": the Pensionskasse first, 300 and 248; the direct
  // insurance the 98 left, nothing free of contributions.
  EXPECT_EQ(d.op.SteuerFrei2.text(), "300");
  EXPECT_EQ(d.op.SVFrei2.text(), "248");
  EXPECT_EQ(d.op.Steuerfrei3.text(), "98");
  EXPECT_EQ(d.op.SVFrei3.text(), "0");
  // The other way round: the direct insurance 150 and 150, the Pensionskasse 248 and 98.
  d.op.FreiCheck(1).GotFocus();
  d.op.FreiCheck(1).Click();
  EXPECT_EQ(d.op.Steuerfrei3.text(), "150");
  EXPECT_EQ(d.op.SVFrei3.text(), "150");
  EXPECT_EQ(d.op.SteuerFrei2.text(), "248");
  EXPECT_EQ(d.op.SVFrei2.text(), "98");
  EXPECT_TRUE(d.Meldungen().empty());
}

// The tab shows the law's parts in boxes that take no typing, as their SV-free neighbours.
TEST(OpSonst2, AnteilsfelderNehmenKeineEingabe) {
  OpAmHauptfenster d(2016);
  for (const pf::TextBox* feld : {&d.op.SteuerFrei2, &d.op.Steuerfrei3, &d.op.SVFrei2, &d.op.SVFrei3}) {
    SCOPED_TRACE(feld->name());
    EXPECT_FALSE(feld->enabled);
  }
}

TEST(OpSonst2, WarnungBeimAufhebenDerBegrenzung) {
  struct Fall {
    const char* name;
    bool sichtbar;
    int16_t warnungenAus;
    bool meldung;
  };
  const Fall faelle[] = {
      {"sichtbar", true, 0, true}, {"beim Laden unsichtbar", false, 0, false}, {"Warnungen aus", true, -1, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Sonst2 d(2016);
    d.op.visible = f.sichtbar;
    d.rs.WarnungenAus = f.warnungenAus;
    d.op.DVBegrenzung.Click();  // unticks the design's tick
    EXPECT_EQ(d.rs.DVBegrenzen, 0);
    ASSERT_EQ(d.Meldungen().size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(d.Meldungen()[0].title, "Bitte beachten!");
      EXPECT_EQ(d.Meldungen()[0].style, platform::msg::kExclamation);
      EXPECT_EQ(d.Meldungen()[0].prompt.back(), '\n');
    }
    d.op.DVBegrenzung.Click();  // ticking again never warns
    EXPECT_EQ(d.rs.DVBegrenzen, 1);
    EXPECT_EQ(d.Meldungen().size(), f.meldung ? 1u : 0u);
  }
}

TEST(OpSonst2, SchalterSchreibenIhreFlaggen) {
  Sonst2 d(2016);
  d.op.AGUebernahme.SetValue(1);
  EXPECT_EQ(d.rs.PauschalStAN, 0);
  d.op.AGUebernahme.SetValue(0);
  EXPECT_EQ(d.rs.PauschalStAN, 1);
  d.op.KirchFrei.SetValue(1);
  EXPECT_EQ(d.rs.KiStPauschalPflicht, 0);
  d.op.KirchFrei.SetValue(0);
  EXPECT_EQ(d.rs.KiStPauschalPflicht, 1);
  d.op.DirektArt(0).SetValue(true);
  EXPECT_EQ(d.rs.DVVerzicht, 0);
  d.op.DirektArt(1).SetValue(true);
  EXPECT_EQ(d.rs.DVVerzicht, 1);
  d.op.Combo1.SetListIndex(2);
  EXPECT_EQ(d.rs.BAVArt, 2);
}

// The net items: a sign may start a deduction, anything that can never become a number is
// cut back, an emptied box shows 0.
TEST(OpSonst2, MinusregelDerNettoposten) {
  OpAmHauptfenster d(2016);
  for (int i = 0; i <= 2; ++i) {
    SCOPED_TRACE(i);
    pf::TextBox& feld = d.op.SonstAbzug(i);
    feld.GotFocus();  // selects the whole "0"
    feld.TypeKey('-');
    // "-0" with the zero selected: the next digit takes its place.
    EXPECT_EQ(feld.text(), "-0");
    EXPECT_EQ(feld.selStart, 1);
    EXPECT_EQ(feld.selLength, 1);
    feld.TypeKey('5');
    EXPECT_EQ(feld.text(), "-5");
    EXPECT_EQ(d.rs.NettoBeAbzug[static_cast<size_t>(i)], -5);
    feld.TypeKey('x');  // refused by the key filter
    EXPECT_EQ(feld.text(), "-5");

    struct Fall {
      const char* eingabe;
      const char* text;
      float wert;
    };
    const Fall faelle[] = {{"12a", "12", 12}, {"", "0", 0},    {"-7,5", "-7,5", -7.5f},
                           {"1-", "1", 1},    {"abc", "0", 0}, {"1.234,5", "1.234,5", 1234.5f},
                           {",", ",", 0}};  // a lone decimal sign waits for its digits, its value 0
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.eingabe);
      feld.SetText(f.eingabe);
      EXPECT_EQ(feld.text(), f.text);
      EXPECT_EQ(d.rs.NettoBeAbzug[static_cast<size_t>(i)], f.wert);
    }
  }
}

TEST(OpSonst2, BetragsfelderNehmenNurZahlen) {
  OpAmHauptfenster d(2016);
  struct Fall {
    const char* eingabe;
    const char* text;
  };
  // No sign: "-3" loses "3", then "-", and the emptied box shows 0.
  const Fall faelle[] = {{"12a", "12"}, {"", "0"}, {"-3", "0"}, {"1,5", "1,5"}, {"2x", "2"}, {"1e3", "1"}};
  for (pf::TextBox* feld :
       {&d.op.DirektVers, &d.op.SteuerFrei, &d.op.SteuerFrei2, &d.op.Steuerfrei3, &d.op.SVFrei2, &d.op.SVFrei3}) {
    SCOPED_TRACE(feld->name());
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.eingabe);
      feld->SetText(f.eingabe);
      EXPECT_EQ(feld->text(), f.text);
    }
    if (feld->onKeyPress) {
      EXPECT_EQ(feld->KeyPress('-'), 0);
      EXPECT_EQ(feld->KeyPress('a'), 0);
      EXPECT_EQ(feld->KeyPress(','), ',');
    }
  }
  // The general amount is SV-free as a whole: its SV-free box follows it.
  d.op.SteuerFrei.SetText("44,5");
  EXPECT_EQ(d.op.SVfreiallg.text(), "44,5");
}

TEST(OpSonst2, NamensfelderOhneAnfuehrungszeichen) {
  OpAmHauptfenster d(2016);
  std::vector<pf::TextBox*> felder{&d.op.SteuFreiBen, &d.op.SVTextung};
  for (int i = 0; i <= 2; ++i) felder.push_back(&d.op.BenennungAbzug(i));
  for (pf::TextBox* feld : felder) {
    SCOPED_TRACE(feld->name());
    EXPECT_EQ(feld->KeyPress('"'), '\'');
    EXPECT_EQ(feld->KeyPress('a'), 'a');
  }
  // On focus all but the last character (the colon) is selected; an empty name stays.
  d.op.BenennungAbzug(0).SetText("Pfändung:");
  d.op.BenennungAbzug(0).GotFocus();
  EXPECT_EQ(d.op.BenennungAbzug(0).selStart, 0);
  EXPECT_EQ(d.op.BenennungAbzug(0).selLength, 8);
  d.op.SteuFreiBen.SetText("");
  d.op.SteuFreiBen.selStart = 0;
  d.op.SteuFreiBen.selLength = 0;
  d.op.SteuFreiBen.GotFocus();
  EXPECT_EQ(d.op.SteuFreiBen.selLength, 0);
}

TEST(OpSonst2, KindergeldAlsNettoposten3) {
  // 2004: 154 euros a month for each of the first three children; two children: 308.
  OpAmHauptfenster d(2004);
  d.rs.KfbZahl = 2;
  d.op.Kindstell.SetValue(1);
  EXPECT_EQ(d.rs.KindergeldNetto, -1);
  EXPECT_EQ(d.op.BenennungAbzug(2).text(), "Kindergeld:");
  EXPECT_EQ(d.op.SonstAbzug(2).text(), "308");
  EXPECT_EQ(d.rs.NettoBeAbzug[2], 308);
  d.op.Kindstell.SetValue(0);
  EXPECT_EQ(d.rs.KindergeldNetto, 0);
  EXPECT_EQ(d.op.BenennungAbzug(2).text(), "Netto-Be-/Abzug 3:");
  EXPECT_EQ(d.op.SonstAbzug(2).text(), "0");
  EXPECT_EQ(d.rs.NettoBeAbzug[2], 0);
}

TEST(OpSonst2, HinweiseDerKnoepfeNachJahr) {
  struct Fall {
    int jahr;
    int16_t knopf;
    int16_t nurSteuerfrei;
    const char* text;
  };
  // 2016: whole 4 % of 6200 = 248, E = 150; 2004: whole 4 % of 5150 = 206.
  const Fall faelle[] = {
      {2016, 0, 0, "komplett steuerfrei, SV-frei bis 248  €"},
      {2016, 1, 0, "komplett steuerfrei, komplett SV-frei"},
      {2004, 2, 0, "steuerfrei bis 206  €, darüber pauschal besteuert, SV-frei bis 206  €"},
      {2004, 3, 0, "steuerfrei bis 206  €, darüber regelbesteuert, SV-frei bis 206  €"},
      {2016, 2, 0, "steuerfrei bis 248  € + ggf. 150  €, darüber regelbesteuert, SV-frei bis 248  €"},
      {2016, 3, 1, "steuerfrei bis 150  €, darüber regelbesteuert, SV-pflichtig"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + " " + std::to_string(f.knopf));
    Sonst2 d(f.jahr);
    d.rs.EuroAlsText = 0;
    d.rs.BAVNurSteuerfrei = f.nurSteuerfrei;
    d.op.Befehl3(f.knopf).MouseMove();
    EXPECT_EQ(d.Status(), f.text);
  }
  Sonst2 d(2016);
  d.rs.EuroAlsText = 0;
  d.op.Neu05.MouseMove();
  EXPECT_EQ(d.Status(), "Versorgungszusage wurde nach dem 31.12.2004 erteilt (dann 150  € zusätzlich steuerfrei)!");
  d.rs.PauschalsteuerSatz = 20;
  d.op.DirektArt(1).MouseMove();
  EXPECT_EQ(d.Status(), "Hierbei nutzen Sie nur den günstigeren Pauschalsteuersatz von 20%.");
}

// The loading arranges the tab through the law's handler; class VI has no direct insurance of
// its own (the employee-financed vehicles of its buttons stay).
TEST(OpSonst2, GeladenNachRechtJahrUndKlasse) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t klasse;
    int16_t recht;        // DVNeuesRecht of the profile
    int16_t rechtDanach;  // as the loading leaves it
    int16_t grenze;
  };
  const Fall faelle[] = {
      // 2016, tax-free law: 4 % of 6200 = 248 plus 150.
      {"2016 neues Recht", 2016, 1, 1, 1, 398},
      {"2016 altes Recht", 2016, 1, 0, 0, 146},
      {"2016 Klasse 6", 2016, 6, 1, 1, 398},
      // Before 2005 only the flat-tax law is offered.
      {"2004 neues Recht im Profil", 2004, 1, 1, 0, 146},
      {"1999 altes Recht", 1999, 1, 0, 0, 284},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(f.jahr);
    core::AufstockungSetzen(d.rs);
    d.rs.LStKlasse = f.klasse;
    d.rs.DVNeuesRecht = f.recht;
    d.rs.DVNurSteuerfrei = 0;
    d.op.Load();
    const bool neu = f.rechtDanach == 1;
    EXPECT_EQ(d.rs.DVNeuesRecht, f.rechtDanach);
    EXPECT_EQ(d.rs.DVGrenzeMonat, f.grenze);
    EXPECT_EQ(d.op.AltNeu(f.rechtDanach).value(), true);
    EXPECT_EQ(d.op.Label23.visible, neu);
    EXPECT_EQ(d.op.KirchFrei.visible, !neu);
    EXPECT_EQ(d.op.FreiCheck(0).visible, neu);
    EXPECT_EQ(d.op.FreiCheck(0).foreColour, kSchwarz);  // not ticked
    EXPECT_EQ(d.op.Frame1.enabled, f.klasse != 6);
    EXPECT_EQ(d.op.DirektVers.enabled, f.klasse != 6);
    EXPECT_EQ(d.op.Geladen, 1);
    d.op.Unload();
  }
}

}  // namespace
}  // namespace tarvex::dialogs
