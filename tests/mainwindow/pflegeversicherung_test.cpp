#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
namespace msg = platform::msg;

// ---- The children under 25 ----------------------------------------------------------------

TEST(Pflegeversicherung, AbJuli2023FolgtDerPflegesatzDenKindern) {
  // A parent (PVP unticked): step = children + 1; the adjustment by step is 1 and 2: 0,
  // 3: -0.25, 4: -0.5, 5: -0.75, 6: -1.0 points, shown as the plain number with "%".
  struct Fall {
    const char* text;
    const char* danach;  // the box's text afterwards
    int16_t kinder, stufe;
    float zuAbschlag;
    const char* beschriftung;
  };
  const Fall faelle[] = {
      {"0", "0", 0, 1, 0.0f, "0%"},           {"1", "1", 1, 2, 0.0f, "0%"},       {"2", "2", 2, 3, -0.25f, "-0,25%"},
      {"3", "3", 3, 4, -0.5f, "-0,5%"},       {"4", "4", 4, 5, -0.75f, "-0,75%"}, {"5", "5", 5, 6, -1.0f, "-1%"},
      {"7", "5", 5, 6, -1.0f, "-1%"},          // more than five count as five
      {"1.000", "5", 5, 6, -1.0f, "-1%"},      // a thousand, grouped
      {"2,5", "2,5", 2, 3, -0.25f, "-0,25%"},  // a half rounds to the even neighbour
      {"3,5", "3,5", 4, 5, -0.75f, "-0,75%"}, {"0,4", "0,4", 0, 1, 0.0f, "0%"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    Hauptfenster h(123, 8);
    h.rs.Geaendert = 0;
    h.lohn.PflegeKinderCmb.SetText(f.text);
    EXPECT_EQ(h.lohn.PflegeKinderCmb.text(), f.danach);
    EXPECT_EQ(h.rs.PVKinderUnter25, f.kinder);
    EXPECT_EQ(h.rs.PVKinderMerk, f.kinder);
    EXPECT_EQ(h.rs.PVKinderStufe, f.stufe);
    EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, f.zuAbschlag);
    EXPECT_EQ(h.lohn.PVP.caption, f.beschriftung);
    EXPECT_EQ(h.lohn.lblStatus.caption(), "PV-Abschlag nach Elterneigenschaft und " + std::to_string(f.kinder) +
                                              " Kindern unter 25 Jahren! -- Häkchen = kinderlos!");
    EXPECT_EQ(h.rs.Geaendert, 1);  // a changed count is a change of the profile
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

TEST(Pflegeversicherung, EinListeneintragGiltWieGetippt) {
  Hauptfenster h(123, 8);
  for (const char* eintrag : {"0", "1", "2", "3", "4", "5"}) h.lohn.PflegeKinderCmb.AddItem(eintrag);
  h.lohn.PflegeKinderCmb.SetListIndex(4);
  EXPECT_EQ(h.rs.PVKinderUnter25, 4);
  EXPECT_EQ(h.rs.PVKinderStufe, 5);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, -0.75f);
}

TEST(Pflegeversicherung, ImJuli2023GiltSchonDerSatzNachKindern) {
  // Three children under 25 and a parent: step 4 lowers the care rate by 0.5 points.
  Hauptfenster h(123, 7);
  h.lohn.PflegeKinderCmb.SetText("3");
  EXPECT_EQ(h.rs.PVKinderUnter25, 3);
  EXPECT_EQ(h.rs.PVKinderStufe, 4);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, -0.5f);
  EXPECT_EQ(h.lohn.PVP.caption, "-0,5%");
}

TEST(Pflegeversicherung, VorJuli2023GiltDerZuschlagVon035) {
  Hauptfenster h(123, 3);
  h.lohn.PflegeKinderCmb.SetText("3");
  EXPECT_EQ(h.rs.PVKinderUnter25, 3);
  EXPECT_EQ(h.rs.PVKinderStufe, 4);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, 0.35f);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
}

TEST(Pflegeversicherung, Vor2023BleibenZuschlagUndBeschriftungDerJahreswahl) {
  // Before 2023 the year switch alone sets the surcharge and the caption.
  Hauptfenster h(122, 5);
  h.rs.PVZuAbschlag = 0.35f;
  h.lohn.PVP.SetCaption("0,35%");
  h.lohn.PflegeKinderCmb.SetText("2");
  EXPECT_EQ(h.rs.PVKinderStufe, 3);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, 0.35f);
  EXPECT_EQ(h.lohn.PVP.caption, "0,35%");
}

TEST(Pflegeversicherung, EinGeleertesFeldZeigtWiederNull) {
  Hauptfenster h(123, 8);
  h.lohn.PflegeKinderCmb.SetText("3");
  h.lohn.PflegeKinderCmb.SetText("");
  EXPECT_EQ(h.rs.PVKinderUnter25, 3);  // typing may go on
  h.lohn.PflegeKinderCmb.Validate();   // the box is left or Enter pressed
  EXPECT_EQ(h.lohn.PflegeKinderCmb.text(), "0");
  EXPECT_EQ(h.rs.PVKinderUnter25, 0);
  EXPECT_EQ(h.rs.PVKinderStufe, 1);
  EXPECT_EQ(h.lohn.PVP.caption, "0%");
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Pflegeversicherung, AbgelehnteKinderzahlLaesstAllesWieEsWar) {
  const char* faelle[] = {
      "abc",
      "1,2,3",  // a second decimal separator
      "-1",     // a pasted negative
      "2e0",    // an exponent
      "+2",
      "2 Kinder",
      "40000",                 // no 16-bit count
      "99999999999999999999",  // an overflow
  };
  for (const char* text : faelle) {
    SCOPED_TRACE(text);
    Hauptfenster h(123, 8);
    h.lohn.GeldEingabe.SetValue(3000);
    h.lohn.PflegeKinderCmb.SetText("2");
    const std::string pflege = h.lohn.PflegeBei.caption();
    h.rs.Geaendert = 0;
    h.lohn.PflegeKinderCmb.SetText(text);
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    EXPECT_EQ(h.dienste.messages.shown[0].title, "");  // the program's own title
    EXPECT_EQ(h.lohn.PflegeKinderCmb.text(), "2");
    EXPECT_EQ(h.rs.PVKinderUnter25, 2);
    EXPECT_EQ(h.rs.PVKinderMerk, 2);
    EXPECT_EQ(h.rs.PVKinderStufe, 3);
    EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, -0.25f);
    EXPECT_EQ(h.lohn.PVP.caption, "-0,25%");
    EXPECT_EQ(h.lohn.PflegeBei.caption(), pflege);
    EXPECT_EQ(h.rs.Geaendert, 0);
  }
}

TEST(Pflegeversicherung, DieMonatswahlBringtDieGemerktenKinderZurueck) {
  Hauptfenster h(123, 6);
  h.rs.PVKinderMerk = 2;
  h.lohn.Monatsgeber.SetValue(7);
  EXPECT_TRUE(h.lohn.PflegeKinderCmb.visible);
  EXPECT_EQ(h.lohn.PflegeKinderCmb.text(), "2");
  EXPECT_EQ(h.rs.PVKinderUnter25, 2);
  EXPECT_EQ(h.rs.PVKinderStufe, 3);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, -0.25f);
  EXPECT_EQ(h.lohn.PVP.caption, "-0,25%");
  // Back in June: the surcharge of the first half without children steps.
  h.lohn.Monatsgeber.SetValue(6);
  EXPECT_FALSE(h.lohn.PflegeKinderCmb.visible);
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, 0.35f);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
}

// The care surcharge's label is written in the locale's format wherever the window sets it:
// the year buttons to 2023 (June: "+0,35%"), the month bar to July ("+0,6%" for the childless)
// and back ("+0,35%"), the childless box, and the year buttons back to 2005 ("0,25%").
TEST(Pflegeversicherung, DieBeschriftungHatDasKommaDesGebietsschemas) {
  Hauptfenster h(122, 6);
  h.lohn.Option3D1(31).SetValue(true);  // 2023
  ASSERT_EQ(h.rs.JahrCode, 123);
  ASSERT_EQ(h.rs.RechenMonat, 6);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
  h.lohn.PVP.SetValue(1);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
  h.lohn.Monatsgeber.SetValue(7);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,6%");
  h.lohn.Monatsgeber.SetValue(6);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
  h.lohn.PVP.SetValue(0);
  EXPECT_EQ(h.lohn.PVP.caption, "+0,35%");
  h.lohn.Option3D1(13).SetValue(true);  // 2005
  ASSERT_EQ(h.rs.JahrCode, 105);
  const std::string caption = h.lohn.PVP.caption;
  EXPECT_EQ(caption.find('.'), std::string::npos) << caption;
  EXPECT_NE(caption.find("0,25%"), std::string::npos) << caption;
}

// ---- The childless check box ------------------------------------------------------------

TEST(Pflegeversicherung, DasHaekchenSetztKinderlosigkeitUndStufe) {
  // Each case starts from a parent with three children under 25 typed in the shown list.
  struct Fall {
    const char* name;
    int16_t monat;
    std::vector<int16_t> klicks;  // the check box's values in turn
    int16_t kinderlos, elternteil, stufe;
    float zuAbschlag;
    const char* beschriftung;
    bool liste;
  };
  const Fall faelle[] = {
      {"August angehakt", 8, {1}, 1, 0, 0, 0.6f, "+0,6%", false},
      {"August angehakt und wieder frei", 8, {1, 0}, 0, 1, 1, 0.0f, "0%", true},
      {"März angehakt", 3, {1}, 1, 0, 0, 0.35f, "+0,35%", false},
      {"März angehakt und wieder frei", 3, {1, 0}, 0, 1, 1, 0.35f, "+0,35%", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(123, f.monat);
    h.lohn.PflegeKinderCmb.SetText("3");
    h.lohn.PflegeKinderCmb.SetVisible(f.monat >= 7);
    h.rs.Geaendert = 0;
    for (int16_t wert : f.klicks) h.lohn.PVP.SetValue(wert);
    EXPECT_EQ(h.rs.PVKinderlosZuschlag, f.kinderlos);
    EXPECT_EQ(h.rs.PVElternteil, f.elternteil);
    EXPECT_EQ(h.rs.PVKinderUnter25, 0);
    EXPECT_EQ(h.rs.PVKinderStufe, f.stufe);
    EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, f.zuAbschlag);
    EXPECT_EQ(h.lohn.PVP.caption, f.beschriftung);
    EXPECT_EQ(h.lohn.PflegeKinderCmb.visible, f.liste);
    EXPECT_EQ(h.lohn.PflegeKinderCmb.text(), "0");
    EXPECT_EQ(h.rs.Geaendert, 1);
  }
}

TEST(Pflegeversicherung, VorDemJahr2023RechnetDasHaekchenDenZuschlag) {
  // 2015: care rate 2.35 %, surcharge 0.25 points for the childless (as the year switch sets
  // them). On 3000 below the ceiling the employee pays 3000 x 2.35 / 200 = 35.25, childless
  // 3000 x (2.35 + 2 x 0.25) / 200 = 42.75.
  Hauptfenster h(115, 5);
  h.rs.PVZuAbschlag = 0.25f;
  h.lohn.PVP.SetCaption("0,25%");
  h.lohn.GeldEingabe.SetValue(3000);
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "35,25  €");
  h.rs.Geaendert = 0;
  h.lohn.PVP.Click();
  EXPECT_EQ(h.rs.PVKinderlosZuschlag, 1);
  EXPECT_EQ(h.rs.PVElternteil, 0);
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "42,75  €");
  EXPECT_EQ(h.lohn.PVP.caption, "0,25%");
  EXPECT_FLOAT_EQ(h.rs.PVZuAbschlag, 0.25f);
  EXPECT_FALSE(h.lohn.PflegeKinderCmb.visible);
  EXPECT_EQ(h.rs.Geaendert, 1);
  h.lohn.PVP.Click();
  EXPECT_EQ(h.lohn.PflegeBei.caption(), "35,25  €");
}

TEST(Pflegeversicherung, DasHaekchenErklaertSich) {
  struct Fall {
    int16_t jahr, monat, elternteil, kinder;
    const char* text;
  };
  const Fall faelle[] = {
      {115, 1, 1, 0, "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!"},
      {121, 12, 0, 0, "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!"},
      {122, 1, 1, 0, "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!"},
      {123, 6, 1, 2, "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!"},
      {123, 7, 1, 3, "PV-Abschlag nach Elterneigenschaft und 3 Kindern unter 25 Jahren! -- Häkchen = kinderlos!"},
      {123, 12, 0, 0, "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    Hauptfenster h(f.jahr, f.monat);
    h.rs.PVElternteil = f.elternteil;
    h.rs.PVKinderUnter25 = f.kinder;
    h.lohn.PVP.MouseMove();
    EXPECT_EQ(h.lohn.lblStatus.caption(), f.text);
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
