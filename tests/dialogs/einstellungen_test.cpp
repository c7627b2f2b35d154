// The settings dialog on the window registry: its derivation, run by start-up and the start
// settings, for profiles of four periods; its opening on a tab with the caller's caption;
// the main window's top layer; and a start of the program with the derivation in place.
#include "dialogs/einstellungen.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/op.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/startumgebung.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The main window over a plain profile with the settings dialog registered.
struct MitEinstellungen : Hauptfenster {
  MitEinstellungen(int jahr, int monat) : Hauptfenster(static_cast<int16_t>(jahr - 1900), static_cast<int16_t>(monat)) {
    dialogs::Registrieren(fenster);
  }
};

TEST(Einstellungen, AbleitungFuerVierZeitraeume) {
  // Plain profiles (class I, general health rate 14.6 %, no extra rate, no childless
  // surcharge, West, Nordrhein-Westfalen unless said), scheme "norm." for voluntary
  // insurance: contribution = twice the employee half at the health ceiling, refund = the
  // employer half, each half rounded half up to cents; care likewise with the care rate.
  struct Fall {
    const char* name;
    int jahr, monat;
    std::function<void(core::Rechenstand&)> vorher;
    // ceilings KV, PV, RV, AV; rates RV, AV, PV
    float kv, pv, rv, av, satzRV, satzAV, satzPV;
    int16_t landIndex, gebiet, bavArt;
    float steuerfreiAllg, steuerfreiBAV;
    // voluntary health contribution and refund, care contribution and refund
    float privKV, privKVZ, privPV, privPVZ;
    const char* freiBeitrag;
  };
  const Fall faelle[] = {
      // 1995 West, DM: health ceiling 70,200 a year = 5,850 a month, pension 93,600 = 7,800;
      // rates 18.6 / 6.5 / 1.0 (care from January 1995).
      // Health: the whole contribution 5850 x 14.6 % = 854.10, the refund half of it 427.05.
      // Care: 5850 x 1.0 % = 58.50, refund 29.25.
      // A company-pension kind before 1999 does not exist: "normal".
      {"1995", 1995,    1,     [](core::Rechenstand& rs) { rs.BAVArt = 2; },
       5850,   5850,    7800,  7800,
       18.6f,  6.5f,    1.0f,  7,
       0,      0,       0,     0,
       854.1f, 427.05f, 58.5f, 29.25f,
       "854,1"},
      // 2003 West: health 41,400 = 3,450, pension 61,200 = 5,100; rates 19.5 / 6.5 / 1.7.
      // Health: whole 3450 x 14.6 % = 503.70, refund 251.85.
      // Care: whole 3450 x 1.7 % = 58.65 (twice the rounded half was 58.66), refund
      // 3450 x 1.7 % / 2 = 29.325 -> 29.33.
      // 100 tax-free beside a support fund's deduction of 100: the general amount stays as
      // stated (the company pension's part is the recomputation's).
      {"2003",
       2003,
       6,
       [](core::Rechenstand& rs) {
         rs.BAVArt = 1;
         rs.NettoBeAbzug[1] = -100;
         rs.SteuerfreiAllg = 100;
       },
       3450,
       3450,
       5100,
       5100,
       19.5f,
       6.5f,
       1.7f,
       7,
       0,
       1,
       100,
       0,
       503.7f,
       251.85f,
       58.65f,
       29.33f,
       "503,7"},
      // 2010 East, Brandenburg: health 45,000 = 3,750 (one ceiling for both areas), pension
      // East 55,800 = 4,650; rates 19.9 / 2.8 / 1.95. The member's whole health rate has the
      // 0.9 points: 3750 x 15.5 % = 581.25, rounded once (twice the half 290.625 -> 290.63
      // was 581.26); the employer's half 3750 x 14.6 % / 2 = 273.75. Care: whole 3750 x 1.95 %
      // = 73.125 -> 73.13, refund 3750 x 1.95 % / 2 = 36.5625 -> 36.56.
      {"2010 Ost",
       2010,
       3,
       [](core::Rechenstand& rs) {
         rs.LandNeu = 1;
         rs.LandIndex = 1;
         rs.BBGGebietKV = rs.BBGGebietRV = 1;
         // The employee's 0.9 points, as the year and month choice mark them.
         rs.KVSonderbeitragBis2014 = 1;
         rs.KVSonderbeitragAbJuli2005 = 1;
       },
       3750,
       3750,
       4650,
       4650,
       19.9f,
       2.8f,
       1.95f,
       1,
       1,
       0,
       0,
       0,
       581.25f,
       273.75f,
       73.13f,
       36.56f,
       "581,25"},
      // 2023 West, January: health 59,850 = 4,987.50, pension 87,600 = 7,300; rates 18.6 /
      // 2.6 / 3.05 (3.4 from July). Health: whole 4987.5 x 14.6 % = 728.175 -> 728.18, refund
      // 4987.5 x 14.6 % / 2 = 364.0875 -> 364.09. Care: whole 4987.5 x 3.05 % = 152.11875 ->
      // 152.12, refund 76.059375 -> 76.06.
      {"2023", 2023, 1, {}, 4987.5f, 4987.5f, 7300,    7300,    18.6f,  2.6f,    3.05f,
       7,      0,    0, 0,  0,       728.18f, 364.09f, 152.12f, 76.06f, "728,18"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitEinstellungen h(f.jahr, f.monat);
    if (f.vorher) f.vorher(h.rs);
    const mainwindow::Einstellungstexte texte = h.lohn.Einstellungen_ableiten();
    const core::Rechenstand& rs = h.rs;
    EXPECT_EQ(rs.BemGrenzeKV, f.kv);
    EXPECT_EQ(rs.BemGrenzePV, f.pv);
    EXPECT_EQ(rs.BemGrenzeRV, f.rv);
    EXPECT_EQ(rs.BemGrenzeAV, f.av);
    EXPECT_EQ(rs.BeitrSatzRV, f.satzRV);
    EXPECT_EQ(rs.BeitrSatzAV, f.satzAV);
    EXPECT_EQ(rs.BeitrSatzPV, f.satzPV);
    EXPECT_EQ(rs.LandIndex, f.landIndex);
    EXPECT_EQ(rs.LandNeu, f.gebiet);
    EXPECT_EQ(rs.BBGGebietKV, f.gebiet);
    EXPECT_EQ(rs.BBGGebietRV, f.gebiet);
    EXPECT_EQ(rs.BAVArt, f.bavArt);
    EXPECT_EQ(rs.SteuerfreiAllg, f.steuerfreiAllg);
    EXPECT_EQ(rs.SteuerfreiBAV, f.steuerfreiBAV);
    EXPECT_EQ(rs.PrivKVBeitrag, f.privKV);
    EXPECT_EQ(rs.PrivKVZuschuss, f.privKVZ);
    EXPECT_EQ(rs.PrivPVBeitrag, f.privPV);
    EXPECT_EQ(rs.PrivPVZuschuss, f.privPVZ);
    EXPECT_EQ(texte.FreiBeitrag, f.freiBeitrag);
    // Nothing is shown: the derivation has no window.
    EXPECT_TRUE(h.dienste.forms.calls.empty());
  }
}

TEST(Einstellungen, AbleitungStelltGemerkteWerteWiederHer) {
  // What the handlers of the loading may change on their way is put back: the rates of
  // pension, unemployment and care, the legal areas, the tax-free and SV-free amounts, the
  // salary waiver, the tax-free-only flags, the voluntary amounts of the individual scheme
  // and the federal state.
  MitEinstellungen h(2023, 1);
  core::Rechenstand& rs = h.rs;
  rs.BBGGebietKV = 1;  // a commuter: health from the East, pension from the West
  rs.SteuerfreiAllg = 44;
  rs.SteuerfreiBAV = 55;
  rs.SteuerfreiDV = 66;
  rs.SVfreiBAV = 22;
  rs.SVfreiDV = 33;
  rs.DVVerzicht = 0;
  rs.BAVNurSteuerfrei = 1;
  rs.DVNurSteuerfrei = 0;
  rs.SVAutoModus = 0;  // individual values, as typed
  rs.PrivKVBeitrag = 400;
  rs.PrivKVZuschuss = 200;
  rs.PrivPVBeitrag = 60;
  rs.PrivPVZuschuss = 30;
  rs.LandIndex = 5;  // Hessen
  const float satzRV = rs.BeitrSatzRV, satzAV = rs.BeitrSatzAV, satzPV = rs.BeitrSatzPV;

  const mainwindow::Einstellungstexte texte = h.lohn.Einstellungen_ableiten();

  EXPECT_EQ(rs.BBGGebietKV, 1);
  EXPECT_EQ(rs.BBGGebietRV, 0);
  EXPECT_EQ(rs.BeitrSatzRV, satzRV);
  EXPECT_EQ(rs.BeitrSatzAV, satzAV);
  EXPECT_EQ(rs.BeitrSatzPV, satzPV);
  EXPECT_EQ(rs.SteuerfreiAllg, 44.0f);
  EXPECT_EQ(rs.SteuerfreiBAV, 55.0f);
  EXPECT_EQ(rs.SteuerfreiDV, 66.0f);
  EXPECT_EQ(rs.SVfreiBAV, 22.0f);
  EXPECT_EQ(rs.SVfreiDV, 33.0f);
  EXPECT_EQ(rs.DVVerzicht, 0);
  EXPECT_EQ(rs.BAVNurSteuerfrei, 1);
  EXPECT_EQ(rs.DVNurSteuerfrei, 0);
  EXPECT_EQ(rs.PrivKVBeitrag, 400.0f);
  EXPECT_EQ(rs.PrivKVZuschuss, 200.0f);
  EXPECT_EQ(rs.PrivPVBeitrag, 60.0f);
  EXPECT_EQ(rs.PrivPVZuschuss, 30.0f);
  EXPECT_EQ(rs.LandIndex, 5);
  EXPECT_EQ(texte.SteuerFrei, "44");
  EXPECT_EQ(texte.FreiBeitrag, "400");
  EXPECT_EQ(texte.Erstatt, "200");
  EXPECT_EQ(texte.FreiPflege, "60");
  EXPECT_EQ(texte.ErstPflege, "30");
}

TEST(Einstellungen, OhneAbleitungBleibtDerZustand) {
  // A registry without the settings dialog derives nothing and hands back an empty record.
  Hauptfenster h;
  const std::vector<std::string> vorher = support::Zustand(h.rs);
  const mainwindow::Einstellungstexte texte = h.lohn.Einstellungen_ableiten();
  EXPECT_EQ(support::Zustand(h.rs), vorher);
  EXPECT_EQ(texte.SteuerFrei, "");
  EXPECT_EQ(texte.Check3D2, 0);
}

TEST(Einstellungen, OeffnenZeigtDenNeuenMonatUndSchliessenBehaeltIhn) {
  // A month chosen on the main window after the start: the dialog opens on it, its loading
  // and its close (with no change) keep it, and the main window still shows it.
  struct Fall {
    const char* name;
    bool schliessen;  // closed with its button, or left by the window's own close box
  };
  for (const Fall& f : {Fall{"Schließen", true}, Fall{"Fenster zu", false}}) {
    SCOPED_TRACE(f.name);
    MitEinstellungen h(2023, 1);
    // The employer's levy rates as the start settings give them without a file.
    h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = core::Variant("0");
    h.lohn.Monatsgeber.SetValue(5);
    ASSERT_EQ(h.rs.RechenMonat, 5);
    std::string monat;
    h.dienste.forms.whileModal = [&monat, &f](pf::Form& form) {
      Op& op = dynamic_cast<Op&>(form);
      monat = op.Monat.text();
      if (f.schliessen) op.Befehl1.Click();
    };
    h.lohn.Einstellungen_auf(1, "Einmalzahlungen 2023");
    EXPECT_EQ(monat, "5");
    EXPECT_EQ(h.rs.RechenMonat, 5);
    EXPECT_EQ(h.lohn.Monatsgeber.value(), 5);
    EXPECT_EQ(h.dienste.forms.leftOpen.empty(), f.schliessen);
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

TEST(Einstellungen, BeschriftungDesAufrufersNachDemRegister) {
  struct Fall {
    const char* name;
    int16_t tab;
    const char* aufruferTitel;
    int gezeigterTab;
    const char* titel;
  };
  const Fall faelle[] = {
      {"Menü ohne Register", -1, "", 0, "Einstellungen"},
      {"Register ohne Titel", 6, "", 6, "BAV / Steuerfreies / Sonstiges"},
      {"Titel des Aufrufers", 3, "Vermögenswirksame Leistungen", 3, "Vermögenswirksame Leistungen"},
      // Tab 0 is already the current one: no tab change, the caller's caption all the same.
      {"Titel auf Register 0", 0, "Sozialversicherungen", 0, "Sozialversicherungen"},
      {"Einmalzahlungen", 1, "Einmalzahlungen 2023", 1, "Einmalzahlungen 2023"},
      // No such tab: the dialog stays on tab 0.
      {"Register 7", 7, "Sonstiges", 0, "Sonstiges"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitEinstellungen h(2023, 1);
    std::string titel, spaeter;
    int tab = -1;
    h.dienste.forms.whileModal = [&](pf::Form& form) {
      Op& op = dynamic_cast<Op&>(form);
      titel = op.caption();
      tab = op.SSTab1.tab();
      // A later tab change writes that tab's caption.
      op.SSTab1.SetTab(tab == 5 ? 4 : 5);
      spaeter = op.caption();
    };
    h.lohn.Aufrufen(mainwindow::Aufruf::Op_zeigen, f.tab, f.aufruferTitel);
    EXPECT_EQ(titel, f.titel);
    EXPECT_EQ(tab, f.gezeigterTab);
    EXPECT_EQ(spaeter, "geldwerter Vorteil /  abw. SV-Brutto / AG");
    // Shown modally once and unloaded afterwards.
    ASSERT_EQ(h.dienste.forms.calls.size(), 2u);
    EXPECT_EQ(h.dienste.forms.calls[0].what, "ShowModal");
    EXPECT_EQ(h.dienste.forms.calls[0].form, "Op");
    EXPECT_EQ(h.dienste.forms.calls[1].what, "Unload");
  }
}

TEST(Einstellungen, VordergrundNurWaehrendDesZeigens) {
  struct Fall {
    const char* name;
    int16_t immerVordergrund;
    bool schliessenImDialog;  // the dialog unloads itself while shown, as its close does
    bool fehlerImDialog;      // a handler fails while the dialog is shown
    bool vorher, waehrend, danach, nachAbleitung;
  };
  const Fall faelle[] = {
      {"immer oben", -1, false, false, true, true, true, true},
      {"immer oben, im Dialog entladen", -1, true, false, true, true, true, true},
      {"immer oben, Fehler im Dialog", -1, false, true, true, true, true, true},
      {"normal", 0, false, false, false, false, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MitEinstellungen h(2023, 1);
    h.rs.ImmerVordergrund = f.immerVordergrund;
    h.lohn.SetTopMost(f.immerVordergrund == -1);
    bool waehrend = !f.waehrend, nachEntladen = false;
    h.dienste.forms.whileModal = [&](pf::Form& form) {
      waehrend = h.lohn.topMost();
      if (f.schliessenImDialog) {
        h.dienste.forms.Unload(form);
        nachEntladen = h.lohn.topMost();
      }
      if (f.fehlerImDialog) throw std::runtime_error("Fehler");
    };
    EXPECT_EQ(h.lohn.topMost(), f.vorher);
    if (f.fehlerImDialog) {
      EXPECT_THROW(h.lohn.Aufrufen(mainwindow::Aufruf::Op_zeigen, 2, "Kirchensteuer"), std::runtime_error);
    } else {
      h.lohn.Aufrufen(mainwindow::Aufruf::Op_zeigen, 2, "Kirchensteuer");
    }
    EXPECT_EQ(waehrend, f.waehrend);
    if (f.schliessenImDialog) {
      EXPECT_EQ(nachEntladen, f.danach);
    }
    EXPECT_EQ(h.lohn.topMost(), f.danach);
    // The invisible loading never takes the main window out of its layer.
    h.dienste.forms.whileModal = {};
    bool geladenOben = !f.nachAbleitung;
    Op op(h.lohn);
    op.onLoad = [&op, &h, &geladenOben] {
      op.Form_Load();
      geladenOben = h.lohn.topMost();
    };
    op.Load();
    op.Unload();
    EXPECT_EQ(geladenOben, f.nachAbleitung);
    EXPECT_EQ(h.lohn.topMost(), f.nachAbleitung);
  }
}

TEST(Einstellungen, ProgrammstartMitAbleitungBehaeltDieStartwerte) {
  // The start derives the settings through the dialog's loading. On the start state (June
  // 2023, from the clock) it derives what the start has set already, with one exception:
  // the voluntary amounts of scheme "norm.". Without the loading they keep what the health
  // rate's first setting computed, before the year's ceiling and care rate were in place;
  // the loading computes them on the year's figures: health half 4987.5 x 14.6 % / 2 =
  // 364.0875 -> 364.09 (contribution 4987.5 x 14.6 % = 728.175 -> 728.18), care half
  // 4987.5 x 3.05 % / 2 = 76.059375 -> 76.06 (contribution 152.11875 -> 152.12). They enter the computation only above the ceiling, which
  // computes them afresh, so no result changes. The same holds for the direct insurance's
  // cap: the start keeps the flat-tax law's 146, the loading derives the tax-free law's cap
  // with only the extra amount ticked: (1 - 1) x 7300 x 4 % + 7300 x 0.48 / 12 = 292, which
  // caps nothing from 2019.
  mainwindow::testing::Startumgebung u;
  mainwindow::Fensterregister ohneDialog;
  mainwindow::Registrieren(ohneDialog);
  storage::Registrieren(ohneDialog);
  u.programm = mainwindow::Programmstart(u.dienste, "", ohneDialog);
  ASSERT_NE(u.programm, nullptr);
  std::vector<std::string> ohne = support::Zustand(u.programm->rs);
  u.programm.reset();
  ASSERT_NE(u.Starten(), nullptr);  // the program as composed, with the settings dialog
  const std::vector<std::string> mit = support::Zustand(u.programm->rs);
  const std::map<std::string, std::string> abgeleitet = {{"PrivKVBeitrag(0)=", "728.18"},
                                                         {"PrivKVZuschuss(0)=", "364.09"},
                                                         {"PrivPVBeitrag(0)=", "152.12"},
                                                         {"PrivPVZuschuss(0)=", "76.06"},
                                                         {"DVGrenzeMonat(0)=", "292"}};
  for (std::string& zeile : ohne) {
    for (const auto& [feld, wert] : abgeleitet) {
      if (zeile.rfind(feld, 0) == 0) zeile = feld + wert;
    }
  }
  u.programm.reset();
  EXPECT_EQ(mit, ohne) << support::Zustandsunterschiede(ohne, mit);
}

}  // namespace
}  // namespace tarvex::dialogs
