// The before/after window over results written by hand: the stored scheme and its fallbacks,
// class 6, the commitment options and the 4 % rule, the year-change layout, the employer
// view and back, closing, and the window picture.

#include "comparisons/beforeafter/vornach2.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/comparisons/beforeafter/vornach_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons {
namespace {

namespace msg = platform::msg;
using testing::Slotwerte;
using testing::Vornachfenster;

// The eleven panels of column 1 and the ten of column 0, as shown.
std::array<std::string, 21> Panels(const Vornach2& f) {
  // Column 0 fills places 0 to 9 and column 1 places 10 to 19 in the same row order, with
  // Effektiv(1) last at 20, so a mismatch at i + 10 concerns the same row as place i. NettoMehr(1)
  // is not part of the snapshot and needs its own check.
  return {f.Steuern(0).caption(),       f.SoliBei(0).caption(),       f.KirchSteuer(0).caption(),
          f.PauschAnz(0).caption(),     f.KrankBei(0).caption(),      f.RentBei(0).caption(),
          f.ArbeitslosBei(0).caption(), f.PflegeBei(0).caption(),     f.VWL(0).caption(),
          f.NettoE(0).caption(),        f.Steuern(1).caption(),       f.SoliBei(1).caption(),
          f.KirchSteuer(1).caption(),   f.PauschAnz(1).caption(),     f.KrankBei(1).caption(),
          f.RentBei(1).caption(),       f.ArbeitslosBei(1).caption(), f.PflegeBei(1).caption(),
          f.VWL(1).caption(),           f.NettoE(1).caption(),        f.Effektiv(1).caption()};
}

// The stored text "2" picks list entry 2 and result slot 2. The hand-written wage tax is 300 plus
// the slot number, so 302,00 in column 1 also tells which slot the window reads.
TEST(Vornach2, OeffnetMitDerGespeichertenWahlUndDenSpalten) {
  Vornachfenster v;
  Vornach2& f = v.Oeffnen("2");
  EXPECT_EQ(f.caption(), "Vorher-Nachher-Vergleich - 2023");
  EXPECT_EQ(f.KopfText.text(), "Aufwendungen zur Entgeltumwandlung");
  EXPECT_EQ(f.Combo1.items().size(), 6u);
  EXPECT_EQ(f.Combo1.text(), "Pensionskasse");
  EXPECT_EQ(f.Umw.caption(), "Anlagebetrag in Pensionskasse");
  EXPECT_EQ(f.Netauf.caption(), "Nettoaufwand für Pensionskasse");
  // Column 0 the before state, column 1 slot 2 (wage tax 302,00; net 1.901,80 - 2 =
  // 1.899,80; reduction 107,76 + 2 = 109,76; saving 92,24 - 2 = 90,24).
  EXPECT_EQ(f.Steuern(0).caption(), "350,41  €");
  EXPECT_EQ(f.NettoE(0).caption(), "2.009,56  €");
  EXPECT_EQ(f.Steuern(1).caption(), "302,00  €");
  EXPECT_EQ(f.KrankBei(1).caption(), "226,80  €");
  EXPECT_EQ(f.NettoE(1).caption(), "1.899,80  €");
  // The reduction is the net before less the net after, 2.009,56 - 1.899,80 = 109,76. The saving
  // is what is left of the 200,00 converted: 200,00 - 109,76 = 90,24.
  EXPECT_EQ(f.Effektiv(1).caption(), "109,76  €");
  EXPECT_EQ(f.NettoMehr(1).caption(), "90,24  €");
  EXPECT_EQ(f.BruttoEinkommen.caption(), "3.000,00  €");
  EXPECT_EQ(f.SonstigZuegli(1).caption(), "200,00  €");
  EXPECT_EQ(f.StKlasse.caption(), "Steuerklasse: 1/0");
  EXPECT_EQ(f.GKVsatz.caption(), "GKV-Satz: 14,6%+1,6%");
  EXPECT_EQ(f.Kirchsatz.caption(), "Kirchensteuersatz: 9%");
  EXPECT_EQ(f.Bundland.caption(), "Nordrhein-Westfalen");
  EXPECT_EQ(f.ZusageWahl, 1);
  EXPECT_TRUE(f.Zusag(1).value());
  // Tag "0" is the employee view; a click on the button turns it into "1", the employer view.
  EXPECT_EQ(f.AGANschalt.tag, "0");
  EXPECT_TRUE(v.h.dienste.messages.shown.empty());
}

// A stored text counts when it reads as a whole number that has an entry in the year's list;
// otherwise the window opens on entry 0 without failing. WahlIndex, the list text and the wage tax
// are checked together because the three have to name the same scheme.
TEST(Vornach2, GespeicherteWahlAusserhalbNullBisFuenfZaehltAlsNull) {
  struct Case {
    const char* gespeichert;
    int jahr;
    int16_t wahl;
    const char* liste;
  };
  // The rows probe the edges: "6" is one past the last entry, "2.5" and "2,5" are not rounded to a
  // neighbour, and "12" is not cut to "1".
  const Case faelle[] = {
      {"3", 2023, 3, "Pensionsfonds"},
      {"", 2023, 0, "DV §40b"},
      {"x", 2023, 0, "DV §40b"},
      {"6", 2023, 0, "DV §40b"},
      {"-1", 2023, 0, "DV §40b"},
      {"2.5", 2023, 0, "DV §40b"},
      {"2,5", 2023, 0, "DV §40b"},
      {"12", 2023, 0, "DV §40b"},
      {"004", 2023, 4, "Lebensarbeitszeitkonto"},  // the buffer takes three characters
      {"0051", 2023, 5, "DV §3 Nr. 63"},           // of which "005" is read
      {"5", 2023, 5, "DV §3 Nr. 63"},
      {"5", 2004, 0, "DV §40b"},  // no "DV §3 Nr. 63" before 2005
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::string(c.gespeichert) + " " + std::to_string(c.jahr));
    Vornachfenster v(c.jahr);
    Vornach2& f = v.Oeffnen(c.gespeichert);
    EXPECT_EQ(f.WahlIndex, c.wahl);
    EXPECT_EQ(f.Combo1.text(), c.liste);
    // "DV §3 Nr. 63" is the last entry, so leaving it out before 2005 shortens the list to five
    // and moves no other index. That is why a stored 5 has no entry in 2004 and falls back to 0.
    EXPECT_EQ(f.Combo1.items().size(), c.jahr >= 2005 ? 6u : 5u);
    // Column 1 shows the scheme's slot: wage tax 300 + slot.
    EXPECT_EQ(f.Steuern(1).caption(), v.Geld(300 + c.wahl).text);
  }
}

// In class 6 the schemes 0, 2, 3 and 5 are refused with two messages, the reason and then the
// correction, and the window moves to scheme 1. This happens both for the stored choice on opening
// and for a later pick in the list.
TEST(Vornach2, SteuerklasseSechsSchaltetAufDieUnterstuetzungskasse) {
  const std::string text =
      "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein erstes "
      "Dienstverhältnis)!";
  for (const char* gespeichert : {"0", "2", "3", "5"}) {
    SCOPED_TRACE(gespeichert);
    Vornachfenster v;
    v.h.rs.LStKlasse = 6;
    Vornach2& f = v.Oeffnen(gespeichert);
    // A reference to the live list, so the count after the second pick includes the two messages
    // from opening.
    const auto& m = v.h.dienste.messages.shown;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].prompt, text);
    EXPECT_EQ(m[0].title, "Berechnung nicht zulässig!");
    EXPECT_EQ(m[0].style, msg::kCritical);
    EXPECT_EQ(m[1].prompt, "Es wird auf U-Kasse geschaltet!");
    EXPECT_EQ(m[1].title, "Korrektur!");
    EXPECT_EQ(f.Combo1.text(), "Unterstützungskasse");
    EXPECT_EQ(f.WahlIndex, 1);
    EXPECT_EQ(f.Steuern(1).caption(), "301,00  €");
    // Picking "Pensionskasse" shows them again and switches back.
    f.Combo1.SetListIndex(2);
    // Two messages from opening and two from the pick. The switch back to entry 1 adds none, since
    // that scheme is allowed in class 6.
    EXPECT_EQ(m.size(), 4u);
    EXPECT_EQ(f.Combo1.text(), "Unterstützungskasse");
    EXPECT_EQ(f.Steuern(1).caption(), "301,00  €");
  }
  // The support fund and the working-time account stay open to class 6, so the window opens on
  // them without a word.
  for (const char* gespeichert : {"1", "4"}) {
    Vornachfenster v;
    v.h.rs.LStKlasse = 6;
    v.Oeffnen(gespeichert);
    EXPECT_TRUE(v.h.dienste.messages.shown.empty()) << gespeichert;
  }
}

// In these cases the options show when three things hold together: the scheme is 2, 3 or 5, the
// year computed is 2005 or later, and the amount lies strictly above 4 % of that year's ceiling.
// Each hidden row breaks one of them.
TEST(Vornach2, ZusageoptionenAbVierProzentDerRentendecke) {
  // 2023: ceiling 7.300 a month, 4 % = 292,00; an amount of exactly 292,00 hides the options.
  struct Case {
    const char* name;
    int jahr;
    double betrag;
    const char* wahl;
    bool sichtbar;
    int16_t folgejahr = 0;  // -1: the runs compute the following year
  };
  const Case faelle[] = {
      {"exactly 4 %", 2023, 292.00, "2", false},
      {"one cent more", 2023, 292.01, "2", true},
      {"Pensionsfonds", 2023, 292.01, "3", true},
      {"DV §3 Nr. 63", 2023, 292.01, "5", true},
      {"support fund", 2023, 500, "1", false},
      {"DV §40b", 2023, 500, "0", false},
      // 2004: ceiling 5.150, 4 % = 206; before 2005 never
      {"2004", 2004, 500, "2", false},
      // The limit of the year the runs compute. 2018: ceiling 6.500, 4 % = 260, so 265 lies
      // above it; from 2018 into 2019 the runs take 2019's ceiling 6.700, 4 % = 268, and 265
      // lies below it. 268,00 is not above 268, 268,01 is.
      {"2018 itself", 2018, 265, "2", true},
      {"2018 into 2019", 2018, 265, "2", false, -1},
      {"2018 into 2019, exactly 4 %", 2018, 268.00, "2", false, -1},
      {"2018 into 2019, one cent more", 2018, 268.01, "2", true, -1},
      // From 2004 into 2005 the runs compute 2005 (ceiling 5.200, 4 % = 208): the options of
      // commitments before 2005 apply to 500, as in 2005 itself.
      {"2004 into 2005", 2004, 500, "2", true, -1},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vornachfenster v(c.jahr, 5, c.betrag);
    // Has to be set before the window opens: visibility is checked straight after opening, with no
    // further event that could refresh it.
    v.h.rs.VorNachFolgejahr = c.folgejahr;
    Vornach2& f = v.Oeffnen(c.wahl);
    EXPECT_EQ(f.Label3.visible, c.sichtbar);
    EXPECT_EQ(f.Zusag(0).visible, c.sichtbar);
    EXPECT_EQ(f.Zusag(1).visible, c.sichtbar);
  }
}

// With "<" chosen, column 1 reads slot 7 in place of the scheme's own slot; with "=> 2005" it goes
// back to slot 2. The choice belongs to the window and not to one scheme, so it outlives a change
// from entry 2 to entry 3.
TEST(Vornach2, ZusageVor2005ZeigtDenPlatzOhneAufstockung) {
  Vornachfenster v;
  Vornach2& f = v.Oeffnen("2");
  // The second round shows that switching back leaves nothing behind that would change the next
  // switch.
  for (int runde = 0; runde < 2; ++runde) {
    f.Zusag(0).Click();
    EXPECT_EQ(f.ZusageWahl, 0);
    // Slot 7 in all eleven panels: wage tax 307,00, net 1.894,80, reduction 114,76, saving 85,24.
    EXPECT_EQ(f.Steuern(1).caption(), "307,00  €");
    // The same sums as for slot 2, now with 7: 1.901,80 - 7 = 1.894,80, 107,76 + 7 = 114,76 and
    // 92,24 - 7 = 85,24. Reduction and saving still add up to the 200,00 converted.
    EXPECT_EQ(f.NettoE(1).caption(), "1.894,80  €");
    EXPECT_EQ(f.Effektiv(1).caption(), "114,76  €");
    EXPECT_EQ(f.NettoMehr(1).caption(), "85,24  €");
    f.Zusag(1).Click();
    EXPECT_EQ(f.Steuern(1).caption(), "302,00  €");
    EXPECT_EQ(f.NettoMehr(1).caption(), "90,24  €");
  }
  // "<" stays with the pension fund (slot 7 as well) ...
  f.Zusag(0).Click();
  f.Combo1.SetListIndex(3);
  EXPECT_EQ(f.Steuern(1).caption(), "307,00  €");
  // ... while "DV §3 Nr. 63" forces "=> 2005", greys out "<" and shows slot 5.
  f.Combo1.SetListIndex(5);
  // "<" was still chosen when entry 5 was picked, so the window itself has to reset the choice.
  // Without that, slot 7 and its 307,00 would stay on show.
  EXPECT_EQ(f.ZusageWahl, 1);
  EXPECT_TRUE(f.Zusag(1).value());
  EXPECT_FALSE(f.Zusag(0).enabled);
  EXPECT_EQ(f.Steuern(1).caption(), "305,00  €");
  f.Combo1.SetListIndex(1);
  // The lock on "<" belongs to entry 5 and is lifted as soon as another scheme is picked.
  EXPECT_TRUE(f.Zusag(0).enabled);
}

// With an amount of 0 and the following year on, the window compares one year with the next. For
// 2017 the conversion controls disappear and the heading names the year change; for 2019 and 2021
// they stay. The year labels appear for 2017 and 2019 but not for 2021.
TEST(Vornach2, JahreswechselOhneBetrag) {
  struct Case {
    int jahr;
    bool umwandlungSichtbar;
    bool jahreslabels;
    const char* kopf;
  };
  const Case faelle[] = {
      {2017, false, true, "Jahreswechseleffekt 2017 auf 2018"},
      {2019, true, true, "Aufwendungen zur Entgeltumwandlung"},
      {2021, true, false, "Aufwendungen zur Entgeltumwandlung"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.jahr);
    Vornachfenster v(c.jahr, 5, 0);
    v.h.rs.VorNachFolgejahr = -1;
    Vornach2& f = v.Oeffnen("1");
    EXPECT_EQ(f.KopfText.text(), c.kopf);
    // The controls have different types, so the list is spelled out with the common base pointer;
    // the name in the message tells which of them failed.
    for (const platform::Control* ctl : std::initializer_list<const platform::Control*>{
             &f.Netauf, &f.Label1, &f.SonstigZuegli(1), &f.Combo1, &f.Umw}) {
      EXPECT_EQ(ctl->visible, c.umwandlungSichtbar) << ctl->name();
    }
    EXPECT_EQ(f.Label6.visible, c.jahreslabels);
    EXPECT_EQ(f.Label8.visible, c.jahreslabels);
    // For 2019 the labels read 2019 and 2020. For 2021 they are empty as well as hidden.
    EXPECT_EQ(f.Label6.caption(), c.jahreslabels ? std::to_string(c.jahr) : "");
    EXPECT_EQ(f.Label8.caption(), c.jahreslabels ? std::to_string(c.jahr + 1) : "");
  }
}

TEST(Vornach2, ArbeitgebersichtUndZurueckZweimal) {
  Vornachfenster v;
  Vornach2& f = v.Oeffnen("2");
  // Taken in the employee view before the first switch; after each round all 21 panels have to
  // match it again.
  const auto vorher = Panels(f);
  for (int runde = 0; runde < 2; ++runde) {
    f.AGANschalt.Click();
    EXPECT_EQ(f.AGANschalt.tag, "1");
    // The button names the view a click leads to, while Label7 names the one on show, so the two
    // texts are opposites.
    EXPECT_EQ(f.AGANschalt.caption, "&A r b e i t n e h m e r s i c h t");
    EXPECT_EQ(f.Label7.caption(), "A r b e i t g e b e r s i c h t");
    EXPECT_EQ(f.Bezeichnung16.caption(), "Personalkosten");
    EXPECT_EQ(f.Netauf.caption(), "Personalkostenänderung Pensionskasse");
    EXPECT_FALSE(f.Combo1.enabled);
    EXPECT_FALSE(f.Eff.visible);
    EXPECT_FALSE(f.NettoMehr(1).visible);
    // The tax rows fall to zero because the employer does not bear the employee's taxes. A flat
    // tax borne by the employer would appear in PauschAnz, as the next test shows.
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(f.Steuern(c).caption(), "0,00  €");
      EXPECT_EQ(f.SoliBei(c).caption(), "0,00  €");
      EXPECT_EQ(f.KirchSteuer(c).caption(), "0,00  €");
      EXPECT_EQ(f.PauschAnz(c).caption(), "0,00  €");
    }
    // With the levies on, the VWL row shows them: 46,20 before, 44,10 after.
    EXPECT_EQ(f.Zeilentitel(8).caption(), "Umlagen");
    EXPECT_EQ(f.VWL(0).caption(), "46,20  €");
    EXPECT_EQ(f.VWL(1).caption(), "44,10  €");
    // The shares follow the pay before and after the conversion: 243,00 is 8,1 % of 3.000, and
    // 260,40 is 9,3 % of 2.800.
    EXPECT_EQ(f.KrankBei(0).caption(), "243,00  €");
    EXPECT_EQ(f.RentBei(1).caption(), "260,40  €");
    // Personnel costs 3.658,20 before, 3.615,30 after: change -42,90.
    EXPECT_EQ(f.NettoE(0).caption(), "3.658,20  €");
    EXPECT_EQ(f.NettoE(1).caption(), "3.615,30  €");
    // Here the change is after less before, 3.615,30 - 3.658,20. In the employee view the same
    // panel shows before less after, so a positive figure there is a loss of net and a negative
    // one here is a saving for the employer.
    EXPECT_EQ(f.Effektiv(1).caption(), "-42,90  €");
    f.AGANschalt.Click();
    EXPECT_EQ(f.AGANschalt.tag, "0");
    // Covers the VWL row too, which carried the levies in the employer view and has to get its own
    // amounts back.
    EXPECT_EQ(Panels(f), vorher);
    EXPECT_EQ(f.Zeilentitel(8).caption(), "VWL");
    EXPECT_EQ(f.Bezeichnung16.caption(), "Nettoentgelt");
    EXPECT_TRUE(f.Combo1.enabled);
    EXPECT_TRUE(f.NettoMehr(1).visible);
  }
}

TEST(Vornach2, ArbeitgebersichtNimmtDenEigenenPlatzUndDiePauschalsteuerDesArbeitgebers) {
  Vornachfenster v;
  // The employer bears a flat tax of 12,00 before and 10,00 after (a mini-job's, say); slot
  // 7 gets employer shares of its own.
  testing::Werte vorher = testing::kVorher;
  vorher.agPausch = 12;
  v.Vorher(vorher);
  testing::Werte zwei = Slotwerte(2), sieben = Slotwerte(7);
  zwei.agPausch = 10;
  // 111 differs from slot 2's share of 226,80, so reading slot 7 by mistake would show in the
  // health row.
  sieben.agKV = 111;
  v.Slot(2, zwei);
  v.Slot(7, sieben);
  Vornach2& f = v.Oeffnen("2");
  // "<" is clicked once before the switch and once after it, so both ways into the employer view
  // with that choice are covered.
  f.Zusag(0).Click();
  f.AGANschalt.Click();
  f.Zusag(0).Click();  // where the options show, "<" changes no amount of the employer view
  EXPECT_EQ(f.PauschAnz(0).caption(), "12,00  €");
  EXPECT_EQ(f.PauschAnz(1).caption(), "10,00  €");
  EXPECT_EQ(f.KrankBei(1).caption(), "226,80  €");
  // The change does not follow the rows: the flat tax falls by 2,00 from 12,00 to 10,00, yet the
  // figure is the same as without it.
  EXPECT_EQ(f.Effektiv(1).caption(), "-42,90  €");
}

TEST(Vornach2, SchliessenMerktWahlUeberschriftUndName) {
  Vornachfenster v;
  v.h.rs.UeberschriftMerken = 1;
  v.h.rs.VornachUeberschrift = "";
  v.h.rs.VergleichPerson = "Erika Muster";
  Vornach2& f = v.Oeffnen("2");
  EXPECT_EQ(f.KopfText.text(), "Aufwandsbetrachtung zur Entgeltumwandlung");
  EXPECT_EQ(f.NamePers.text(), "Erika Muster");
  // The name box is filled from VergleichPerson, and the checkbox beside it comes up ticked.
  EXPECT_EQ(f.MerkNamVergl.value(), 1);
  f.Combo1.SetListIndex(4);
  f.KopfText.SetText("Angebot");
  f.Befehl1(0).Click();
  // Pick and close together write exactly one entry, in the same text form that Oeffnen takes as
  // the stored choice.
  EXPECT_EQ(v.geschrieben, std::vector<std::string>{"4"});
  EXPECT_EQ(v.h.rs.VornachUeberschrift, "Angebot");
  EXPECT_FALSE(f.loaded());
}

TEST(Vornach2, FensterbildOhneMerkfeldUndSchalter) {
  struct Aufnahme : platform::WindowPictureService {
    std::vector<uint8_t> bild;
    // Both start as true, so a picture that was never taken fails the checks below instead of
    // passing unnoticed.
    bool merk = true, schalter = true;
    std::vector<uint8_t> Grab(platform::Form& form, platform::PictureFormat) override {
      auto& f = dynamic_cast<Vornach2&>(form);
      // Visibility is noted at the moment of the grab, because the window shows its controls again
      // afterwards and a later look could not tell.
      merk = f.MerkNamVergl.visible;
      schalter = f.AGANschalt.visible;
      return bild;
    }
  };
  for (int16_t aus : {0, 1}) {
    SCOPED_TRACE(aus);
    Vornachfenster v;
    v.h.rs.AGEffektAus = aus;
    Aufnahme a;
    a.bild = {1, 2, 3};
    v.h.dienste.windowPictures.Use(a);
    Vornach2& f = v.Oeffnen("2");
    f.Befehl1(3).Click();
    EXPECT_FALSE(a.merk);
    EXPECT_FALSE(a.schalter);
    EXPECT_EQ(v.h.dienste.clipboard.png, a.bild);
    EXPECT_TRUE(f.MerkNamVergl.visible);
    // The button goes back to the state it had before the picture, not simply to visible.
    EXPECT_EQ(f.AGANschalt.visible, aus == 0);  // a hidden view button stays hidden
    // Without the button the window is 345 twips lower.
    EXPECT_EQ(f.height, (aus == 0 ? 8355 : 8010) + platform::kFrameHeightTwips);
    // An empty picture stands for a failed grab. The stub is changed after Use, and the window's
    // next grab sees the change.
    a.bild.clear();
    f.Befehl1(3).Click();
    // Exactly one message in all, so the successful copy before it reported nothing.
    ASSERT_EQ(v.h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(v.h.dienste.messages.shown[0].prompt, "Das Fensterbild konnte nicht aufgenommen werden.");
  }
}

// Each case changes the profile between building the fixture and opening the window, since the
// header texts are read as the window opens.
TEST(Vornach2, KopfzeilenNachProfil) {
  struct Case {
    const char* name;
    int jahr;
    int16_t monat;
    std::function<void(core::Rechenstand&)> profil;
    const char* stKlasse;
    const char* gkv;
  };
  const Case faelle[] = {
      {"2023 statutory", 2023, 5, [](core::Rechenstand&) {}, "Steuerklasse: 1/0", "GKV-Satz: 14,6%+1,6%"},
      {"class 4 with the factor 0,95", 2023, 5,
       [](core::Rechenstand& rs) {
         // Class 4 with a factor below 1 gets the shortened label, the factor with three decimals
         // and then the child allowances: 4, 0,950 and 1,5. A factor of exactly 1 counts as none
         // and keeps the long label.
         rs.LStKlasse = 4;
         rs.FaktorverfWert = 0.95;
         rs.KfbZahl = 1.5f;
       },
       "St.-Klasse: 4/0,950/1,5", "GKV-Satz: 14,6%+1,6%"},
      {"class 4 with the factor 1", 2023, 5,
       [](core::Rechenstand& rs) {
         rs.LStKlasse = 4;
         rs.FaktorverfWert = 1;
       },
       "Steuerklasse: 4/0", "GKV-Satz: 14,6%+1,6%"},
      {"June 2005", 2005, 6, [](core::Rechenstand&) {}, "Steuerklasse: 1/0", "GKV-Satz: 14,6%"},
      {"July 2005", 2005, 7, [](core::Rechenstand&) {}, "Steuerklasse: 1/0", "GKV-Satz: 14,6%+0,9%"},
      {"private 2009", 2009, 5, [](core::Rechenstand& rs) { rs.PrivKVAktiv = 1; }, "Steuerklasse: 1/0", "private KV"},
      {"private 2010", 2010, 5,
       [](core::Rechenstand& rs) {
         // The amount of a private insurance appears in the 2010 case; the 2009 case shows just
         // the words "private KV".
         rs.PrivKVAktiv = 1;
         rs.PrivKVPVBeitrag = 612.5;
       },
       "Steuerklasse: 1/0", "priv. KV (GS): 612,50  €"},
      {"no insurance 2009", 2009, 5, [](core::Rechenstand& rs) { rs.BeitrSatzKV = 0; }, "Steuerklasse: 1/0",
       "nicht SV-pflichtig"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vornachfenster v(c.jahr, c.monat);
    c.profil(v.h.rs);
    Vornach2& f = v.Oeffnen("1");
    EXPECT_EQ(f.StKlasse.caption(), c.stKlasse);
    EXPECT_EQ(f.GKVsatz.caption(), c.gkv);
  }
}

// The window title depends on VorNachVWLBleibt being 0, while the heading also needs an amount to
// dissolve: with 40 it mentions the VWL, with 0 it does not.
TEST(Vornach2, VWLAufloesungInTitelUndUeberschrift) {
  for (float vwl : {40.0f, 0.0f}) {
    SCOPED_TRACE(vwl);
    Vornachfenster v;
    v.h.rs.VorNachVWLBleibt = 0;
    v.h.rs.VWLBetrag = vwl;
    Vornach2& f = v.Oeffnen("1");
    EXPECT_EQ(f.caption(), "Vorher-Nachher-Vergleich mit VWL-Auflösung - 2023");
    EXPECT_EQ(f.KopfText.text(),
              vwl != 0 ? "Aufwendungen zur Entgeltumwandlung bei VWL-Auflösung" : "Aufwendungen zur Entgeltumwandlung");
  }
}

TEST(Vornach2, VergroessertNurWoDasFensterPasst) {
  // The window: 5820 x 8355 twips inside, the frame around it.
  const int aussen = 8355 + platform::kFrameHeightTwips;
  struct Case {
    const char* name;
    int schirmHoehe;  // twips
    bool vergroessert;
  };
  // At 15 twips a pixel, 1080 pixels are 16200 twips and 768 are 11520. The inside alone needs
  // 8355 × 1,5 = 12532,5, so the smaller screen cannot hold it. The + 1 in the middle row covers
  // the half twip that integer division may drop.
  const Case faelle[] = {
      {"1080 pixels", 1080 * 15, true},
      {"just room for 1,5 times the window", aussen * 3 / 2 + 1, true},
      {"768 pixels", 768 * 15, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vornachfenster v;
    v.h.dienste.screen.info.heightTwips = c.schirmHoehe;
    // The wish to enlarge is set in each case, so the screen height alone decides the outcome.
    v.anschluss.vergroessert = true;
    Vornach2& f = v.Oeffnen("2");
    // Both sides grow by the same factor or not at all; integer division makes the height 12532
    // and the width 8730.
    EXPECT_EQ(f.scaleHeight, c.vergroessert ? 8355 * 3 / 2 : 8355);
    EXPECT_EQ(f.scaleWidth, c.vergroessert ? 5820 * 3 / 2 : 5820);
  }
}

TEST(Vornach2, LayoutAsDesigned) {
  Vornachfenster v;
  // Built directly and not through Oeffnen, so no stored choice, results or year layout have
  // changed the controls before they are compared with the dump.
  Vornach2 f(v.h.rs, v.spalten, v.h.dienste.services);
  EXPECT_TRUE(support::MatchesFormDump(f, "Vornach2"));
}

}  // namespace
}  // namespace tarvex::comparisons
