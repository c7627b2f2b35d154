// The whole before/after comparison from the main window's menu item and toolbar button:
// the registration, the window it opens with the real computation, and the main window
// left exactly as it was.

#include "comparisons/beforeafter/vornach_aufruf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparisons/registrieren.hpp"
#include "platform/forms/layout_dump.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::comparisons {
namespace {

using mainwindow::testing::Hauptfenster;

// Every control of the main window with what it shows: caption or text, visible, enabled.
std::vector<std::string> Anzeige(mainwindow::Lohn& lohn) {
  std::vector<std::string> zeilen;
  for (platform::Control* c : lohn.controls()) {
    zeilen.push_back(c->name() + "(" + std::to_string(c->index()) + ")=" + platform::CaptionOf(*c) + "|" +
                     (c->visible ? "v" : "-") + (c->enabled ? "e" : "-"));
  }
  return zeilen;
}

// The main window of May 2023 with a gross of 3000 and the comparison's questions switched
// off, the comparison registered, and the amount "200" to answer.
struct Vergleich {
  Vergleich() : h(core::JC(2023), 5) {
    h.lohn.GeldEingabe.SetValue(3000);
    h.rs.VorNachFolgejahr = 0;
    h.rs.VorNachZuschuss = 0;
    h.rs.VorNachGKV = 0;
    h.rs.VorNachVWLweg = 0;
    Registrieren(h.fenster, spalten);
    h.dienste.inputs.answers.push_back({"200", false});
    h.dienste.messages.shown.clear();
  }
  Hauptfenster h;
  Variantenspalten spalten;
};

TEST(VornachAufruf, MenueUndKnopfOeffnenDenVergleich) {
  for (bool knopf : {false, true}) {
    SCOPED_TRACE(knopf ? "toolbar button 18" : "menu item");
    Vergleich v;
    std::string titel, nachher, vorher;
    v.h.dienste.forms.whileModal = [&](platform::Form& form) {
      auto& f = dynamic_cast<Vornach2&>(form);
      titel = f.caption();
      vorher = f.NettoE(0).caption();
      nachher = f.NettoE(1).caption();
      f.Befehl1(0).Click();
    };
    if (knopf) {
      v.h.lohn.Button(18).SetValue(true);
    } else {
      v.h.lohn.mnuvornach.Click();
    }
    EXPECT_EQ(titel, "Vorher-Nachher-Vergleich - 2023");
    // The before column is the main window's net; the comparison's notice is gone.
    EXPECT_EQ(vorher, v.h.lohn.NettoE.caption());
    EXPECT_FALSE(nachher.empty());
    EXPECT_NE(nachher, vorher);
    EXPECT_TRUE(v.h.dienste.messages.shown.empty());
    EXPECT_EQ(v.h.Ini("VorNach", "Wahl"), "0");
  }
}

TEST(VornachAufruf, HauptfensterDanachWieDavorOhneNeuzeichnen) {
  Vergleich v;
  mainwindow::Lohn& lohn = v.h.lohn;
  // The pie chart shown, so that a redraw of it would count.
  v.h.rs.Bildfaktor = 1.0f;
  lohn.RMChartX1.SetVisible(true);
  lohn.GeldEingabe.SetValue(3001);
  lohn.GeldEingabe.SetValue(3000);
  const uint64_t zeichnungen = lohn.Tortengrafik.anzeige.drawings();
  ASSERT_GT(zeichnungen, 0u);  // a recomputation draws it
  v.h.rs.Geaendert = 1;
  const std::vector<std::string> zustand = support::Zustand(v.h.rs);
  const std::vector<std::string> anzeige = Anzeige(lohn);
  const std::string netto = lohn.NettoE.caption();
  int meldungen = 0;
  for (platform::Control* c : lohn.controls()) c->changed = [&meldungen](const platform::Control&) { ++meldungen; };
  int gezeigt = 0;
  v.h.dienste.forms.whileModal = [&](platform::Form& form) {
    ++gezeigt;
    // While the window is open the main window has not been touched either.
    EXPECT_EQ(meldungen, 0);
    dynamic_cast<Vornach2&>(form).Befehl1(0).Click();
  };
  lohn.mnuvornach.Click();
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(meldungen, 0);
  EXPECT_EQ(lohn.Tortengrafik.anzeige.drawings(), zeichnungen);
  EXPECT_EQ(Anzeige(lohn), anzeige);
  EXPECT_EQ(v.h.rs.Geaendert, 1);
  // Of the profile only what the window reads has been written: the comparison's inputs,
  // its mode and the net caption it started from.
  std::string unterschiede = support::Zustandsunterschiede(zustand, support::Zustand(v.h.rs));
  for (const char* erlaubt : {"VergleichBetrag", "VorNachBetrag", "AusgangsNettoText", "VorNachKVSatzNeu",
                              "VorNachKVZusatzNeu", "VorNachVWLBleibt"}) {
    std::string rest;
    size_t anfang = 0;
    while (anfang < unterschiede.size()) {
      const size_t ende = unterschiede.find('\n', anfang);
      const std::string zeile =
          unterschiede.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang + 1);
      if (zeile.rfind(erlaubt, 0) != 0) rest += zeile;
      anfang = ende == std::string::npos ? unterschiede.size() : ende + 1;
    }
    unterschiede = rest;
  }
  EXPECT_EQ(unterschiede, "");
  EXPECT_EQ(v.h.rs.AusgangsNettoText, netto);
  EXPECT_EQ(v.h.rs.VorNachBetrag, 200);
}

TEST(VornachAufruf, MisslungenesMerkenDerWahlEinmalGemeldet) {
  Vergleich v;
  v.h.dienste.forms.whileModal = [](platform::Form& form) { dynamic_cast<Vornach2&>(form).Befehl1(0).Click(); };
  v.h.dienste.inputs.answers.clear();
  for (int i = 0; i < 2; ++i) {
    v.h.dienste.inputs.answers.push_back({"200", false});
    const support::FailingSaves voll(1);  // the disk is full when the choice is written
    v.h.lohn.mnuvornach.Click();
    EXPECT_TRUE(voll.failed());
  }
  // The first failure says that the choice holds until the program ends; the second is silent.
  ASSERT_EQ(v.h.dienste.messages.shown.size(), 1u);
  EXPECT_NE(v.h.dienste.messages.shown[0].prompt.find("Die Änderung gilt bis zum Programmende."), std::string::npos);
}

TEST(VornachAufruf, AbbruchOeffnetKeinFenster) {
  Vergleich v;
  v.h.dienste.inputs.answers.clear();
  v.h.dienste.inputs.answers.push_back({"", true});  // Cancel at the amount
  v.h.lohn.mnuvornach.Click();
  for (const auto& aufruf : v.h.dienste.forms.calls) EXPECT_NE(aufruf.form, "Vornach2");
}

}  // namespace
}  // namespace tarvex::comparisons

namespace tarvex::comparisons {
namespace {

// With the real computation: May 2023, class III without children (a parent: care 1,525 %),
// gross 2.200, health 14,6 % with no extra rate, no levies, 120 converted.
//   Before: contributions 7,3 % 160,60 + 9,3 % 204,60 + 1,3 % 28,60 + 1,525 % 33,55 = 427,35;
//   wage tax 0 (26.400 a year less 1.230 + 36 and the Vorsorgepauschale 2.455,20 + 2.250,60
//   rounded up to 4.706 leaves 20.428, below twice the basic allowance 21.816); net
//   2.200 - 427,35 = 1.772,65; personnel costs 2.200 + the employer's equal shares 427,35 =
//   2.627,35.
//   Support fund and the §3 Nr. 63 group (120 below the 4 % limit 292, tax- and
//   contribution-free): contributions on 2.080: 151,84 + 193,44 + 27,04 + 31,72 = 404,04; tax
//   0; net 2.200 - 120 - 404,04 = 1.675,96; personnel costs 2.200 + 404,04 = 2.604,04.
//   Working-time account: the employee's side as the support fund (net 1.675,96); the employer
//   credits the account with its shares on the 120 as well (the credit includes the employer's
//   part of the contributions): 8,76 + 11,16 + 1,56 + 1,83 = 23,31 (the shares on 2.200 less
//   those on 2.080), so the personnel costs stay 2.200 + 404,04 + 23,31 = 2.627,35.
//   DV §40b: 120 flat-taxed by the employee: 20 % = 24,00, surcharge 5,5 % = 1,32, church
//   tax 7 % = 1,68, together 27,00; contributions on the whole 2.200 (427,35); net 2.200 -
//   120 - 27,00 - 427,35 = 1.625,65; personnel costs 2.200 + 427,35 = 2.627,35.
// May 2023, class III, no extra rate, no following year, subsidy or insurer switch.
void Profil2023(Hauptfenster& h) {
  h.rs.LStKlasse = 3;
  h.rs.VorNachFolgejahr = h.rs.VorNachZuschuss = h.rs.VorNachGKV = h.rs.VorNachVWLweg = 0;
}

// The whole comparison with the real computation at the gross 2.200, 120 converted, into `f`.
void Vergleichen(Hauptfenster& h, Variantenspalten& spalten, Vornach2& f) {
  h.dienste.inputs.answers.push_back({"120", false});
  const std::optional<Vornachergebnis> e =
      Vornach_vergleichen(h.rs, h.lohn, h.lohn.Warnfarbe(), spalten, h.dienste.services);
  ASSERT_TRUE(e.has_value());
  Vornach2_fuellen(f, *e);
}

TEST(VornachAufruf, JedesSchemaMitDerEchtenRechnung) {
  Hauptfenster h(core::JC(2023), 5);
  Profil2023(h);
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = platform::Variant("0");
  h.lohn.GeldEingabe.SetValue(2200);
  ASSERT_EQ(h.lohn.NettoE.caption(), "1.772,65  €");
  ASSERT_EQ(h.lohn.NettoP.caption(), "2.627,35  €");
  Variantenspalten spalten;
  Vornach2 f(h.rs, spalten, h.dienste.services);
  ASSERT_NO_FATAL_FAILURE(Vergleichen(h, spalten, f));
  struct Case {
    int schema;
    const char* netto;
    const char* personalkosten;
  };
  const Case faelle[] = {
      {0, "1.625,65  €", "2.627,35  €"}, {1, "1.675,96  €", "2.604,04  €"}, {2, "1.675,96  €", "2.604,04  €"},
      {3, "1.675,96  €", "2.604,04  €"}, {4, "1.675,96  €", "2.627,35  €"}, {5, "1.675,96  €", "2.604,04  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.schema);
    f.Combo1.SetListIndex(c.schema);
    EXPECT_EQ(f.NettoE(0).caption(), "1.772,65  €");
    EXPECT_EQ(f.NettoE(1).caption(), c.netto);
    f.AGANschalt.Click();
    EXPECT_EQ(f.NettoE(0).caption(), "2.627,35  €");
    EXPECT_EQ(f.NettoE(1).caption(), c.personalkosten);
    f.AGANschalt.Click();
  }
  // The commitment option "<" (slot 7, without the additional amount) changes nothing here.
  f.Combo1.SetListIndex(2);
  f.Zusag(0).Click();
  EXPECT_EQ(f.NettoE(1).caption(), "1.675,96  €");
  EXPECT_EQ(f.Effektiv(1).caption(), "96,69  €");   // 1.772,65 - 1.675,96
  EXPECT_EQ(f.NettoMehr(1).caption(), "23,31  €");  // 120 - 96,69
}

}  // namespace
}  // namespace tarvex::comparisons

namespace tarvex::comparisons {
namespace {

// The profile of JedesSchemaMitDerEchtenRechnung with the levies on: U1 1,6 %, U2 0,44 %,
// the insolvency levy of 2023 0,06 %, accident insurance 1,5 % below its ceiling (144.000 a
// year, 12.000 a month). Personnel costs are the main window's: pay + the employer's
// contribution shares + levies (+ the flat tax the employer bears, none here).
//   Before: levies on the contribution pay 2.200: U1 35,20, U2 9,68, U3 1,32; accident
//   insurance on 2.200: 33,00; together 79,20. Personnel costs 2.200 + 427,35 + 79,20 =
//   2.706,55.
//   Support fund, 120 converted: U1, U2 and U3 follow the contribution pay 2.080: 33,28,
//   9,152 -> 9,15, 1,248 -> 1,25; the accident insurance is charged on the pay of social
//   insurance too, which the contribution-free conversion is not (2.080 x 1,5 %): 31,20;
//   together 74,88. Personnel costs 2.200 + 404,04 + 74,88 = 2.678,92; change 2.678,92 -
//   2.706,55 = -27,63.
//   The employer view's rows: flat tax 0 and 0; health 7,3 % 160,60 / 151,84, pension 9,3 %
//   204,60 / 193,44, unemployment 1,3 % 28,60 / 27,04, care 1,525 % 33,55 / 31,72: 427,35 and
//   404,04. With the gross 2.200 and the levies 79,20 / 74,88 in their own row (in place of
//   the VWL row) they add up to the personnel costs. The employee's net does not depend on
//   the levies: 1.772,65 and 1.675,96.
TEST(VornachAufruf, UKasseMitUmlagenWiePersonalkostenDesHauptfensters) {
  Hauptfenster h(core::JC(2023), 5);
  Profil2023(h);
  h.UmlagenAn();
  h.lohn.GeldEingabe.SetValue(2200);
  ASSERT_EQ(h.lohn.NettoE.caption(), "1.772,65  €");
  ASSERT_EQ(h.lohn.NettoP.caption(), "2.706,55  €");
  Variantenspalten spalten;
  Vornach2 f(h.rs, spalten, h.dienste.services);
  ASSERT_NO_FATAL_FAILURE(Vergleichen(h, spalten, f));
  f.Combo1.SetListIndex(kPlatzUKasse);
  EXPECT_EQ(f.NettoE(0).caption(), "1.772,65  €");
  EXPECT_EQ(f.NettoE(1).caption(), "1.675,96  €");

  f.AGANschalt.Click();
  struct Case {
    const char* zeile;
    platform::ControlArray<platform::Panel>& panels;
    const char* vorher;
    const char* nachher;
  };
  const Case faelle[] = {
      {"Pauschalsteuer", f.PauschAnz, "0,00  €", "0,00  €"},
      {"Krankenversicherung", f.KrankBei, "160,60  €", "151,84  €"},
      {"Rentenversicherung", f.RentBei, "204,60  €", "193,44  €"},
      {"Arbeitslosenversicherung", f.ArbeitslosBei, "28,60  €", "27,04  €"},
      {"Pflegeversicherung", f.PflegeBei, "33,55  €", "31,72  €"},
      {"Umlagen", f.VWL, "79,20  €", "74,88  €"},
      {"Personalkosten", f.NettoE, "2.706,55  €", "2.678,92  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.zeile);
    EXPECT_EQ(c.panels(0).caption(), c.vorher);
    EXPECT_EQ(c.panels(1).caption(), c.nachher);
  }
  EXPECT_EQ(f.Effektiv(1).caption(), "-27,63  €");
}

}  // namespace
}  // namespace tarvex::comparisons
