// "Staffelberechnung Altersvorsorge" from the main window: menu, Ctrl+3 and button 15 open the
// dialog; a refused profile opens nothing; a refused stage keeps the dialog open with the
// profile untouched; a run shows the table window and leaves the main window, its state and
// its controls as they were, with the profile marked changed.

#include "comparisons/staffel/registrieren.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comparisons/staffel/stufenfrage.hpp"
#include "comparisons/staffel/stufenvergl.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "mainwindow/lohn.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::comparisons {
namespace {

namespace pf = tarvex::platform;

// The staffel registered in the main window's registry, over the staffel's profile (2023,
// class III, gross 2.200); `frage` and `vergl` stand for the user in the two modal windows.
struct Staffelablauf {
  Staffelablauf() {
    // The extra tax-free amount of the year, as the year choice at start sets it.
    core::AufstockungSetzen(h.rs);
    h.lohn.Steuerklasse(3).SetValue(true);
    h.lohn.GeldEingabe.SetValue(2200);
    Staffel_registrieren(h.fenster);
    h.dienste.forms.whileModal = [this](pf::Form& f) {
      if (auto* d = dynamic_cast<StufenFrage*>(&f)) {
        geoeffnet.push_back("StufenFrage");
        if (frage) frage(*d);
      } else if (auto* v = dynamic_cast<StufenVergl*>(&f)) {
        geoeffnet.push_back("StufenVergl");
        if (vergl) vergl(*v);
      }
    };
  }
  mainwindow::testing::Hauptfenster h;
  core::Rechenstand& rs = h.rs;
  std::vector<std::string> geoeffnet;
  std::function<void(StufenFrage&)> frage;
  std::function<void(StufenVergl&)> vergl;
};

TEST(Staffelaufruf, MenueTasteUndKnopfOeffnenDenDialog) {
  const std::vector<std::pair<const char*, std::function<void(mainwindow::Lohn&)>>> wege = {
      {"Menü", [](mainwindow::Lohn& l) { l.mnuStaffel_Click(); }},
      {"Strg+3",
       [](mainwindow::Lohn& l) {
         int16_t taste = '3';
         l.KeyDown(taste, pf::keys::kCtrl);
       }},
      {"Knopf 15", [](mainwindow::Lohn& l) { l.Button(15).SetValue(true); }},
  };
  for (const auto& [name, weg] : wege) {
    SCOPED_TRACE(name);
    Staffelablauf a;
    a.frage = [](StufenFrage& f) { f.Befehl1(0).Click(); };
    weg(a.h.lohn);
    EXPECT_EQ(a.geoeffnet, std::vector<std::string>{"StufenFrage"});
    EXPECT_TRUE(a.h.dienste.messages.shown.empty());  // no notice of a missing function
  }
}

TEST(Staffelaufruf, AbgelehntesProfilOeffnetNichts) {
  Staffelablauf a;
  a.rs.EZBetrag = support::Euro(500);
  a.h.lohn.mnuStaffel_Click();
  EXPECT_TRUE(a.geoeffnet.empty());
  ASSERT_EQ(a.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(a.h.dienste.messages.shown[0].prompt, "Vergleich nur ohne Einmalzahlungen möglich!");
  // December 2015 with the warnings off: nothing at all.
  Staffelablauf still;
  still.rs.JahrCode = core::JC(2015);
  still.rs.RechenMonat = 12;
  still.rs.WarnungenAus = -1;
  still.h.lohn.mnuStaffel_Click();
  EXPECT_TRUE(still.geoeffnet.empty());
  EXPECT_TRUE(still.h.dienste.messages.shown.empty());
}

TEST(Staffelaufruf, AbgelehnteStufeLaesstDenDialogOffen) {
  Staffelablauf a;
  a.rs.Geaendert = 0;
  a.frage = [](StufenFrage& f) {
    f.WandWert(1).SetText("2200,01");  // one cent above the gross
    f.BAVCombo.SetListIndex(0);
    f.Befehl1(1).Click();
    EXPECT_TRUE(f.visible);
    f.Befehl1(0).Click();
  };
  a.h.lohn.mnuStaffel_Click();
  EXPECT_EQ(a.geoeffnet, std::vector<std::string>{"StufenFrage"});
  ASSERT_EQ(a.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(a.h.dienste.messages.shown[0].title, "Abbruch!");
  EXPECT_EQ(a.h.dienste.messages.shown[0].prompt,
            "Ein Staffelbetrag darf nicht größer als das Bruttoentgelt sein!\nBitte Werte in Spalte 2 korrigieren!");
  EXPECT_EQ(a.rs.Geaendert, 0);
}

TEST(Staffelaufruf, LaufLaesstHauptfensterUnberuehrt) {
  Staffelablauf a;
  a.rs.Geaendert = 0;
  std::vector<std::string> zustandVorher = support::Zustand(a.rs);
  std::vector<std::string> tafelnVorher;
  for (const pf::Control* c : a.h.lohn.controls()) {
    if (const auto* p = dynamic_cast<const pf::Panel*>(c)) tafelnVorher.push_back(c->name() + "=" + p->caption());
  }
  // No control of the main window changes while the staffel runs.
  int aenderungen = 0;
  for (pf::Control* c : a.h.lohn.controls()) c->changed = [&aenderungen](const pf::Control&) { ++aenderungen; };
  std::string netto;
  a.frage = [](StufenFrage& f) {
    f.WandWert(0).SetText("40");
    f.WandWert(1).SetText("120");
    f.AGZusch(1).SetText("40");
    f.WandWert(2).SetText("200");
    f.AGZusch(2).SetText("40");
    f.BAVCombo.SetListIndex(0);
    f.Befehl1(1).Click();
  };
  a.vergl = [&netto](StufenVergl& v) {
    netto = v.Label5(13).caption();
    v.Befehl1(0).Click();
  };
  a.h.lohn.mnuStaffel_Click();
  EXPECT_EQ(a.geoeffnet, (std::vector<std::string>{"StufenFrage", "StufenVergl"}));
  // Stage 3 of the example: 2.200 - 396,27 - 160 (tests/golden/clipboard/staffel_arbeitnehmer.txt).
  EXPECT_EQ(netto, "1.643,73  €");
  EXPECT_EQ(aenderungen, 0);
  std::vector<std::string> tafelnNachher;
  for (const pf::Control* c : a.h.lohn.controls()) {
    if (const auto* p = dynamic_cast<const pf::Panel*>(c)) tafelnNachher.push_back(c->name() + "=" + p->caption());
  }
  EXPECT_EQ(tafelnNachher, tafelnVorher);
  // The profile is as before but for the staffel inputs, cleared subsidies and the changed flag.
  EXPECT_EQ(a.rs.Geaendert, 1);
  EXPECT_EQ(a.rs.StaffelWandlung[2], pf::Currency::FromInt(200));
  EXPECT_EQ(a.rs.StaffelZuschussMerk[2], pf::Currency::FromInt(40));
  a.rs.Geaendert = 0;
  a.rs.StaffelWandlung = {};
  a.rs.StaffelZuschussMerk = {};
  a.rs.StaffelArt = 5;
  EXPECT_EQ(support::Zustandsunterschiede(zustandVorher, support::Zustand(a.rs)), "");
  // Both windows were unloaded.
  int entladen = 0;
  for (const auto& c : a.h.dienste.forms.calls) entladen += c.what == "Unload";
  EXPECT_EQ(entladen, 2);
}

}  // namespace
}  // namespace tarvex::comparisons
