// Tab 0 "SV" of the settings dialog, driven through its controls on the main window over a
// plain profile (West, Nordrhein-Westfalen, class I, health rate 14.6, scheme "norm.").
// The contribution ceilings and rates expected here are the legal monthly values:
//   2023: health/care 4987.50 in both areas; pension/unemployment West 7300, East 7100;
//         miners' pension West 8950, East 8700; pension 18.6 %, miners' extra 6.1 %,
//         unemployment 2.6 %, care 3.05 % until June.
//   2000: health West 6450 DM, East 5325 DM; pension West 8600 DM, East 7100 DM.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using core::JC;

constexpr platform::Colour kRot = 0x000000FF;
constexpr platform::Colour kSchwarz = 0x00000000;

using SVReiter = testing::OpAmHauptfenster;

// ---- Federal state and region -------------------------------------------------------------------

TEST(SVReiter, SachsenHatKeineFeiertagskompensationJedesAndereLandSchon) {
  SVReiter t;
  t.rs.LandNeu = 1;
  t.rs.LandIndex = 3;  // Sachsen
  t.op.Bundeslaender_fuellen();
  EXPECT_EQ(t.op.Kombi1.text(), "Sachsen");
  EXPECT_EQ(t.op.Feiertagskompensation.value(), 0);
  EXPECT_EQ(t.op.Feiertagskompensation.foreColour, kSchwarz);
  EXPECT_EQ(t.rs.FeiertagKomp, 2);
  // The Saxony split: the employer's care share at the ceiling has one point less, 4987.50 x (3.05
  // - 1) / 200 = 51.121875 -> 51.12; the contribution stays the whole 2 x 4987.50 x 3.05 / 200 =
  // 51.12 + 4987.50 x 4.05 / 200 (100.996875 -> 101.00) = 152.12.
  EXPECT_EQ(t.op.ErstPflege.text(), "51,12");
  EXPECT_EQ(t.op.FreiPflege.text(), "152,12");

  for (int land : {0, 5, 3, 4}) {
    t.op.Kombi1.SetListIndex(land);
    const bool sachsen = land == 3;
    EXPECT_EQ(t.rs.LandIndex, land);
    EXPECT_EQ(t.op.Feiertagskompensation.value(), sachsen ? 0 : 1) << land;
    EXPECT_EQ(t.rs.FeiertagKomp, sachsen ? 2 : 1) << land;
    // Normal split: 4987.50 x 3.05 / 200 = 76.059375 -> 76.06 each side, 152.12 in all.
    EXPECT_EQ(t.op.ErstPflege.text(), sachsen ? "51,12" : "76,06") << land;
    EXPECT_EQ(t.op.FreiPflege.text(), "152,12") << land;
  }
  EXPECT_EQ(t.op.Feiertagskompensation.foreColour, kRot);
}

TEST(SVReiter, FeiertagskompensationVonHandTeiltDenPflegebeitrag) {
  SVReiter t;
  t.op.Bundeslaender_fuellen();  // Nordrhein-Westfalen: compensated
  t.op.Feiertagskompensation.SetValue(0);
  EXPECT_EQ(t.rs.FeiertagKomp, 2);
  EXPECT_EQ(t.op.ErstPflege.text(), "51,12");  // as the Saxony split above
  t.op.Feiertagskompensation.SetValue(1);
  EXPECT_EQ(t.rs.FeiertagKomp, 1);
  EXPECT_EQ(t.op.ErstPflege.text(), "76,06");
}

// Without a rate in the start settings' file the state's rate of the year: Bremen's
// Arbeitnehmerkammer 0,15 % up to 2022 and 0,14 % from 2023, Saarland's Arbeitskammer 0,15 %;
// a rate the file sets stays the clerk's.
TEST(SVReiter, KammersatzDesLandesImJahr) {
  struct Fall {
    int jahr;
    int16_t landIndex;
    int16_t gesetzt;
    const char* kammBei;
    float satz;
  } const faelle[] = {
      {2022, 3, 0, "0,15", 0.15f}, {2023, 3, 0, "0,14", 0.14f}, {2023, 9, 0, "0,15", 0.15f},
      {2023, 3, 1, "0,15", 0.15f}, {2023, 7, 0, "0,0", 0.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.jahr << " state " << f.landIndex << " start settings " << f.gesetzt);
    SVReiter t(f.jahr);
    t.rs.KammerSatzIni = 0.15f;
    t.rs.KammerSatzIniGesetzt = f.gesetzt;
    t.rs.LandIndex = f.landIndex;
    t.op.Bundeslaender_fuellen();
    EXPECT_EQ(t.op.KammBei.text(), f.kammBei);
    EXPECT_EQ(t.rs.KammerSatz, f.satz);
  }
}

// The region switch moves: a default state of the region, both ceiling areas with it, and
// the state's presets (Sachsen-Anhalt: 9 %, flat 5 %, minimum-amount church tax 0,30 in euro
// years; Niedersachsen: 9 %, flat 6 %, none from 2015).
TEST(SVReiter, NeueBundeslaenderWaehlenSachsenAnhaltUndZurueckNiedersachsen) {
  SVReiter t;
  t.rs.KammerSatzIni = 0.15f;  // a chamber levy in the start settings stays out of both
  t.rs.KammerSatz = 0.15f;
  t.rs.BBGGebietRV = 1;  // a commuter working in the East
  t.op.Bundeslaender_fuellen();
  t.op.Pendelwort.SetVisible(true);
  struct Fall {
    int16_t haken;
    int16_t landIndex;
    size_t laender;
    const char* land;
    platform::Colour farbe;
    const char* rentengrenze;
    const char* miniBeKir;
    int pauKir;
  } const faelle[] = {
      {1, 4, 6, "Sachsen-Anhalt", kRot, "7100", "0,30", 1},
      {0, 6, 11, "Niedersachsen", kSchwarz, "7300", "0,00", 3},
  };
  for (const Fall& f : faelle) {
    t.op.NeueLaender.SetValue(f.haken);
    EXPECT_EQ(t.rs.LandNeu, f.haken);
    EXPECT_EQ(t.rs.LandIndex, f.landIndex);
    EXPECT_EQ(t.op.Kombi1.items().size(), f.laender);
    EXPECT_EQ(t.op.Kombi1.text(), f.land);
    EXPECT_EQ(t.rs.BBGGebietKV, f.haken) << f.land;
    EXPECT_EQ(t.rs.BBGGebietRV, f.haken) << f.land;
    EXPECT_FALSE(t.op.Pendelwort.visible) << f.land;
    EXPECT_EQ(t.op.NeueLaender.foreColour, f.farbe) << f.land;
    EXPECT_EQ(t.rs.KammerSatz, 0.0f) << f.land;
    EXPECT_EQ(t.op.BemRente.caption(), f.rentengrenze) << f.land;
    EXPECT_EQ(t.op.BemArbeitslos.caption(), f.rentengrenze) << f.land;
    EXPECT_EQ(t.op.BemKrank.caption(), "4987,5") << f.land;
    EXPECT_EQ(t.op.MiniBeKir.text(), f.miniBeKir) << f.land;
    EXPECT_TRUE(t.op.Neun.value()) << f.land;
    EXPECT_TRUE(t.op.PauKir(f.pauKir).value()) << f.land;
  }
}

TEST(SVReiter, EinLandAusserhalbDerListeWirdDerenErstesUndDerStandUebernimmtEs) {
  struct Fall {
    int16_t landNeu;
    int16_t landIndex;
    const char* land;
  } const faelle[] = {
      {1, 6, "Berlin"},              // a western index with the eastern list
      {1, -1, "Berlin"},             // no index at all
      {0, 11, "Baden-Württemberg"},  // one past the western list
      {0, 200, "Baden-Württemberg"},
  };
  for (const Fall& f : faelle) {
    SVReiter t;
    t.rs.LandNeu = f.landNeu;
    t.rs.LandIndex = f.landIndex;
    t.op.Bundeslaender_fuellen();
    EXPECT_EQ(t.op.Kombi1.listIndex(), 0) << f.landIndex;
    EXPECT_EQ(t.op.Kombi1.text(), f.land) << f.landIndex;
    EXPECT_EQ(t.rs.LandIndex, 0) << f.landIndex;
  }
}

// What a state presets on the church-tax and levy tabs, by year: the church rate, the flat
// church-tax option (index 0 = 4.5 %/4 %, i = 4.5 + 0.5 x i %), the minimum-amount and minimum
// church taxes (DM up to 2001, euro from 2002) and the chamber levy (Bremen and Saarland take the
// 0.15 % the start settings' file sets, from 450 up to 12.5; the others have none).
TEST(SVReiter, LandesvorgabenFuerKircheUndKammerNachJahr) {
  struct Fall {
    int jahr;
    int16_t landNeu, landIndex;
    bool neun;
    int pauKir;
    const char* miniBeKir;
    const char* miniKir;
    const char* kammBei;
  } const faelle[] = {
      {2014, 0, 0, false, 3, "0,00", "0,00", "0,0"},  // Baden-Württemberg: 6 % 2011-2017, no minimum from 2009
      {2015, 0, 0, false, 3, "0,00", "0,00", "0,0"},
      {2001, 0, 0, false, 5, "0,60", "0,00", "0,0"},  // 7 % to 2004, DM
      {2005, 0, 0, false, 4, "0,30", "0,00", "0,0"},  // 6.5 % 2005-2010
      {2018, 0, 0, false, 2, "0,00", "0,00", "0,0"},  // 5.5 % from 2018
      {2014, 0, 6, true, 3, "0,30", "0,00", "0,0"},   // Niedersachsen
      {2015, 0, 6, true, 3, "0,00", "0,00", "0,0"},
      {2000, 0, 4, false, 0, "0,60", "0,00", "0,0"},  // Hamburg: 8 % to 2000
      {2001, 0, 4, true, 0, "0,60", "0,00", "0,0"},
      {2002, 0, 4, true, 0, "0,30", "0,00", "0,0"},
      {2000, 0, 10, true, 5, "0,60", "0,60", "0,0"},  // Schleswig-Holstein: 7 % to 2000
      {2001, 0, 10, true, 3, "0,60", "0,60", "0,0"},  // DM until 2001
      {2002, 0, 10, true, 3, "0,30", "0,30", "0,0"},
      {2001, 0, 5, true, 5, "0,30", "0,00", "0,0"},  // Hessen
      {2002, 0, 5, true, 5, "0,15", "0,00", "0,0"},
      {2023, 0, 1, false, 5, "0,00", "0,00", "0,0"},   // Bayern
      {2023, 0, 2, true, 1, "0,00", "0,00", "0,0"},    // Berlin (West)
      {2000, 0, 3, false, 5, "0,00", "0,00", "0,15"},  // Bremen: 8 % to 2000
      {2001, 0, 3, true, 5, "0,00", "0,00", "0,15"},
      {2023, 0, 9, true, 5, "0,00", "0,00", "0,15"},  // Saarland
      {2023, 0, 7, true, 5, "0,00", "0,00", "0,0"},   // Nordrhein-Westfalen
      {2023, 0, 8, true, 5, "0,00", "0,00", "0,0"},   // Rheinland-Pfalz
      {1995, 1, 3, true, 1, "0,60", "0,00", "0,0"},   // Sachsen
      {2001, 1, 2, true, 1, "0,00", "0,00", "0,0"},   // Mecklenburg-Vorpommern: none in DM
      {2002, 1, 2, true, 1, "0,30", "0,00", "0,0"},
      {2023, 1, 5, true, 1, "0,30", "0,00", "0,0"},  // Thüringen
      {2023, 1, 0, true, 1, "0,00", "0,00", "0,0"},  // Berlin (East)
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr);
    t.rs.KammerSatzIni = 0.15f;
    t.rs.KammerSatzIniGesetzt = 1;
    t.rs.KammerAbIni = 450;
    t.rs.KammerMaxIni = 12.5f;
    t.op.KammerMaxMerk = 9;
    t.rs.LandNeu = f.landNeu;
    t.rs.LandIndex = f.landIndex;
    t.op.Bundeslaender_fuellen();
    const std::string fall = std::to_string(f.jahr) + " " + t.op.Kombi1.text();
    EXPECT_EQ(t.op.Neun.value(), f.neun) << fall;
    EXPECT_EQ(t.op.Acht.value(), !f.neun) << fall;
    EXPECT_TRUE(t.op.PauKir(f.pauKir).value()) << fall;
    EXPECT_EQ(t.op.MiniBeKir.text(), f.miniBeKir) << fall;
    EXPECT_EQ(t.op.MiniKir.text(), f.miniKir) << fall;
    EXPECT_EQ(t.op.KammBei.text(), f.kammBei) << fall;
    const bool kammer = std::string(f.kammBei) != "0,0";
    EXPECT_EQ(t.rs.KammerSatz, kammer ? 0.15f : 0.0f) << fall;
    EXPECT_EQ(t.op.Kammab.text(), kammer ? "450" : "0") << fall;
    EXPECT_EQ(t.op.Kammmax.text(), kammer ? "12,5" : "0") << fall;
    EXPECT_EQ(t.op.KammerMaxMerk, kammer ? 9.0f : 0.0f) << fall;
  }
}

TEST(SVReiter, EinLandwechselUeberschreibtHandgesetzteKirchenwerte) {
  SVReiter t;
  t.op.Bundeslaender_fuellen();
  t.op.Acht.SetValue(true);
  t.op.PauKir(7).SetValue(true);
  t.op.MiniKir.SetText("1,00");
  t.op.Feiertagskompensation.SetValue(0);
  t.op.Kombi1.SetListIndex(10);  // Schleswig-Holstein
  EXPECT_TRUE(t.op.Neun.value());
  EXPECT_TRUE(t.op.PauKir(3).value());
  EXPECT_FALSE(t.op.PauKir(7).value());
  EXPECT_EQ(t.op.MiniKir.text(), "0,30");
  EXPECT_EQ(t.rs.FeiertagKomp, 1);
  // The church rate is the close's to store; the flat rate is the state's at once, as its
  // minimum is: Schleswig-Holstein's 6 % of 2023 in place of Nordrhein-Westfalen's 7 %.
  EXPECT_EQ(t.rs.KiStSatz, 9.0f);
  EXPECT_EQ(t.rs.KiStPauschalSatz, 6.0f);
}

// The year's parameters are set again by a state choice; before 1995 there was no care
// insurance, and the main window's care label turns black.
TEST(SVReiter, LandwahlSetztDieJahresparameterMitDemPflegeLabel) {
  for (int jahr : {1994, 1995}) {
    SVReiter t(jahr);
    t.h.lohn.Bezeichnung21.SetForeColour(kRot);
    t.rs.BemGrenzeKV = 1;  // a stale ceiling is replaced by the year's
    t.op.Bundeslaender_fuellen();
    EXPECT_EQ(t.h.lohn.Bezeichnung21.foreColour, jahr == 1994 ? kSchwarz : kRot) << jahr;
    EXPECT_GT(t.rs.BemGrenzeKV, 1000.0f) << jahr;
  }
}

// ---- Ceilings: miners' scheme and commuters -----------------------------------------------------

TEST(SVReiter, KnappschaftZeigtDenGemeinsamenRentensatz) {
  SVReiter t;
  t.op.Bundeslaender_fuellen();
  t.op.Knappsch.SetValue(1);
  EXPECT_EQ(t.rs.KnappschaftVersichert, 1);
  EXPECT_TRUE(t.op.SatzReKna.visible);
  EXPECT_FALSE(t.op.SatzRente.visible);
  EXPECT_EQ(t.op.SatzReKna.caption(), "24,7");  // 18.6 + 6.1
  EXPECT_EQ(t.op.BemRente.caption(), "8950");
  EXPECT_EQ(t.op.Knappsch.foreColour, kRot);

  t.op.Knappsch.SetValue(0);
  EXPECT_EQ(t.rs.KnappschaftVersichert, 0);
  EXPECT_FALSE(t.op.SatzReKna.visible);
  EXPECT_TRUE(t.op.SatzRente.visible);
  EXPECT_EQ(t.op.SatzRente.caption(), "18,6");
  EXPECT_EQ(t.op.BemRente.caption(), "7300");
  EXPECT_EQ(t.op.Knappsch.foreColour, kSchwarz);
}

TEST(SVReiter, PendlerSchalterZweimalFuehrtInsWohngebietZurueck) {
  struct Fall {
    int jahr;
    int16_t knopf;
    bool knappschaft;
    const char* grenzeAnders;  // ceiling of the other area
    const char* grenzeHeim;
  } const faelle[] = {
      {2023, 1, false, "7100", "7300"},  // pension/unemployment
      {2000, 1, false, "7100", "8600"},
      {2000, 0, false, "5325", "6450"},  // health/care: one ceiling for both from 2001
      {2023, 1, true, "8700", "8950"},   // miners' pension; unemployment follows the general
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr);
    t.op.Bundeslaender_fuellen();
    if (f.knappschaft) t.op.Knappsch.SetValue(1);
    pf::Label& grenze = f.knopf == 0 ? t.op.BemKrank : t.op.BemRente;
    const std::string fall = std::to_string(f.jahr) + " Knopf " + std::to_string(f.knopf);

    t.op.Umschulung(f.knopf).Click();
    EXPECT_TRUE(t.op.Pendelwort.visible) << fall;
    EXPECT_EQ(grenze.caption(), f.grenzeAnders) << fall;
    EXPECT_EQ(f.knopf == 0 ? t.rs.BBGGebietKV : t.rs.BBGGebietRV, 1) << fall;
    if (f.knopf == 0) {
      EXPECT_EQ(t.op.BemPflege.caption(), f.grenzeAnders) << fall;
    } else {
      EXPECT_EQ(t.op.BemArbeitslos.caption(), f.knappschaft ? "7100" : f.grenzeAnders) << fall;
    }

    t.op.Umschulung(f.knopf).Click();
    EXPECT_FALSE(t.op.Pendelwort.visible) << fall;
    EXPECT_EQ(grenze.caption(), f.grenzeHeim) << fall;
    EXPECT_EQ(t.rs.BBGGebietKV, 0) << fall;
    EXPECT_EQ(t.rs.BBGGebietRV, 0) << fall;
  }
}

TEST(SVReiter, PendlerWortZeigtJedeAbweichungVomWohngebiet) {
  SVReiter t(2000);
  t.op.Bundeslaender_fuellen();
  t.op.Umschulung(0).Click();
  t.op.Umschulung(1).Click();  // both areas East, home West: still a commuter
  EXPECT_TRUE(t.op.Pendelwort.visible);
  t.op.Umschulung(0).Click();
  EXPECT_TRUE(t.op.Pendelwort.visible);
  t.op.Umschulung(1).Click();
  EXPECT_FALSE(t.op.Pendelwort.visible);
}

// ---- Rates switched off and on ------------------------------------------------------------------

// The general health rate from 2009 by law (reduced for old-age pensioners: Alter64 and
// AltersrentenBezug), before 2009 the insurer's rate last shown. The user's double click
// restores a rate also for a civil servant (only the automatic restores keep theirs at 0).
TEST(SVReiter, KrankenSatzDoppelklickSchaltetAbUndAufDenStandard) {
  struct Fall {
    int jahr;
    int16_t monat;
    bool rentner;
    bool beamter;
    float satz;          // rate before the clicks
    const char* aus;     // after the first double click
    const char* wieder;  // after the second
  } const faelle[] = {
      {2010, 1, true, false, 14.3f, "0", "13,4"},   // pensioner: reduced 14.3 less the 0.9 points
      {2010, 1, false, false, 14.9f, "0", "14"},    // 14.9 less the 0.9 points
      {2009, 6, true, false, 14.0f, "0", "14"},     // first half of 2009: 15.5 / 14.9 less 0.9
      {2009, 6, false, false, 15.5f, "0", "14,6"},  //
      {2009, 7, true, false, 14.0f, "0", "13,4"},   // from July 2009: 14.9 / 14.3 less 0.9
      {2009, 7, false, false, 14.9f, "0", "14"},    //
      {2011, 1, true, false, 14.9f, "0", "14"},     // from 2011: 15.5 / 14.9 less 0.9
      {2023, 1, false, false, 14.6f, "0", "14,6"},  //
      {2008, 1, false, false, 13.9f, "0", "13,9"},  // before 2009: the rate last shown
      {2008, 1, true, false, 13.9f, "0", "13,9"},   //
      {2023, 1, false, true, 14.6f, "0", "14,6"},   // civil servant: the user's click restores it
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr, f.monat);
    t.rs.Alter64 = f.rentner ? 1 : 0;
    t.rs.AltersrentenBezug = f.rentner ? 1 : 0;
    t.rs.BeamtenSVfrei = f.beamter ? 2 : 0;
    t.rs.BeitrSatzKV = f.satz;
    t.rs.BeitrSatzKVZusatz = f.satz > 0 ? 1.6f : 0.0f;  // switched off with the general rate
    const std::string fall = std::to_string(f.jahr) + "/" + std::to_string(f.monat) + (f.rentner ? " Rentner" : "");
    t.op.SatzKrank.DblClick();
    EXPECT_EQ(t.op.SatzKrank.caption(), f.aus) << fall;
    EXPECT_EQ(t.rs.BeitrSatzKV, 0.0f) << fall;
    EXPECT_EQ(t.rs.BeitrSatzKVZusatz, 0.0f) << fall;
    EXPECT_EQ(t.rs.KVSatzMerk, f.satz) << fall;
    t.op.SatzKrank.DblClick();
    EXPECT_EQ(t.op.SatzKrank.caption(), f.wieder) << fall;
    EXPECT_EQ(t.rs.BeitrSatzKVZusatz, 0.0f) << fall;  // the extra rate is not restored
    EXPECT_EQ(t.rs.KVSatzMerk, t.rs.BeitrSatzKV) << fall;
  }
}

TEST(SVReiter, RentenSatzDoppelklickNimmtDenSatzDesMonats) {
  struct Fall {
    int jahr;
    int16_t monat;
    float rvSatz1999;  // as the month choice keeps it
    bool rentner;
    bool beamter;
    const char* rente;  // after switching off and on again
    const char* reKna;
  } const faelle[] = {
      // The miners' rate was 26.9 until March 1999 (20.3 + 6.6), then 25.9 (19.5 + 6.4).
      {1999, 2, 20.3f, false, false, "20,3", "26,9"}, {1999, 5, 19.5f, false, false, "19,5", "25,9"},
      {2023, 1, 0, false, false, "18,6", "24,7"},  // + 6.1
      {2023, 1, 0, true, false, "18,6", "24,7"},   // the user's click restores it for a pensioner
      {2023, 1, 0, false, true, "18,6", "24,7"},   // and for a civil servant
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr, f.monat);
    t.rs.RVSatz1999 = f.rvSatz1999;
    t.rs.Alter64 = f.rentner ? 1 : 0;
    t.rs.AltersrentenBezug = f.rentner ? 1 : 0;
    t.rs.BeamtenSVfrei = f.beamter ? 2 : 0;
    const std::string fall = std::to_string(f.jahr) + "/" + std::to_string(f.monat);
    t.op.SatzRente.DblClick();
    EXPECT_EQ(t.op.SatzRente.caption(), "0") << fall;
    EXPECT_EQ(t.op.SatzReKna.caption(), "0") << fall;
    EXPECT_EQ(t.rs.RVSatzAn, 0.0f) << fall;
    EXPECT_EQ(t.rs.KnappSatzAn, 0.0f) << fall;
    EXPECT_EQ(t.rs.KnappZuschlagSatz, 0.0f) << fall;
    t.op.SatzReKna.DblClick();  // the combined label switches alike
    EXPECT_EQ(t.op.SatzRente.caption(), f.rente) << fall;
    EXPECT_EQ(t.op.SatzReKna.caption(), f.reKna) << fall;
    const bool an = std::string(f.rente) != "0";
    EXPECT_EQ(t.rs.RVSatzAn, an ? 1.0f : 0.0f) << fall;
    EXPECT_EQ(t.rs.KnappSatzAn, an ? 1.0f : 0.0f) << fall;
    // The year setter keeps a rate switched off at 0, and puts a restored one back.
    core::Berechnungsjahrsetzen(t.rs, t.rs.JahrCode);
    EXPECT_EQ(t.rs.BeitrSatzRV > 0, an) << fall;
  }
}

TEST(SVReiter, PflegeUndArbeitslosenSatzDoppelklick) {
  struct Fall {
    int jahr;
    int16_t monat;
    bool rentner;
    bool beamter;
    const char* pflege;
    const char* arbeitslos;
  } const faelle[] = {
      {2023, 1, false, false, "3,05", "2,6"},
      {1996, 3, false, false, "1", "6,5"},    // care 1.0 until June 1996, not the year's 1.7
      {2023, 1, true, false, "3,05", "2,6"},  // the user's click restores both also for a
      {2023, 1, false, true, "3,05", "2,6"},  // pensioner and a civil servant
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr, f.monat);
    t.rs.Alter64 = f.rentner ? 1 : 0;
    t.rs.AltersrentenBezug = f.rentner ? 1 : 0;
    t.rs.BeamtenSVfrei = f.beamter ? 2 : 0;
    if (f.jahr == 1996) {
      t.rs.PVSatz1996 = 1.0f;
      t.rs.PVSatzJahr = 1.7f;
    }
    const std::string fall = std::to_string(f.jahr) + (f.rentner ? " Rentner" : "") + (f.beamter ? " Beamter" : "");
    t.op.SatzPflege.DblClick();
    t.op.SatzArbeitslos.DblClick();
    EXPECT_EQ(t.op.SatzPflege.caption(), "0") << fall;
    EXPECT_EQ(t.op.SatzArbeitslos.caption(), "0") << fall;
    EXPECT_EQ(t.rs.PVSatzAn, 0.0f) << fall;
    EXPECT_EQ(t.rs.AVSatzAn, 0.0f) << fall;
    t.op.SatzPflege.DblClick();
    t.op.SatzArbeitslos.DblClick();
    EXPECT_EQ(t.op.SatzPflege.caption(), f.pflege) << fall;
    EXPECT_EQ(t.op.SatzArbeitslos.caption(), f.arbeitslos) << fall;
    EXPECT_EQ(t.rs.PVSatzAn, std::string(f.pflege) != "0" ? 1.0f : 0.0f) << fall;
    EXPECT_EQ(t.rs.AVSatzAn, std::string(f.arbeitslos) != "0" ? 1.0f : 0.0f) << fall;
  }
}

// ---- Mini-job options ---------------------------------------------------------------------------

TEST(SVReiter, GeringfuegigkeitsoptionenOeffnenModalVorDemSichtbarenDialog) {
  SVReiter t;
  t.op.SetVisible(true);
  const size_t vorher = t.h.dienste.forms.calls.size();
  t.op.Befehl2.Click();
  std::vector<std::string> aufrufe;
  for (size_t i = vorher; i < t.h.dienste.forms.calls.size(); ++i) {
    aufrufe.push_back(t.h.dienste.forms.calls[i].what + "(" + t.h.dienste.forms.calls[i].form + ")");
  }
  ASSERT_FALSE(aufrufe.empty());
  EXPECT_EQ(aufrufe.front(), "ShowModal(gering)");
  for (const std::string& aufruf : aufrufe) EXPECT_EQ(aufruf.find("(Op)"), std::string::npos) << aufruf;
  EXPECT_TRUE(t.op.visible);
}

// ---- Hints --------------------------------------------------------------------------------------

TEST(SVReiter, HinweiseDerSatzfelderFolgenIhremWert) {
  SVReiter t;
  t.op.Bundeslaender_fuellen();
  pf::Label* felder[] = {&t.op.SatzKrank, &t.op.SatzPflege, &t.op.SatzRente, &t.op.SatzReKna, &t.op.SatzArbeitslos};
  for (pf::Label* feld : felder) {
    feld->MouseMove();
    EXPECT_EQ(t.Status(), "Doppelklick setzt Beitragssatz auf Null!") << feld->name();
  }
  for (pf::Label* feld : {&t.op.SatzKrank, &t.op.SatzPflege, &t.op.SatzRente, &t.op.SatzArbeitslos}) feld->DblClick();
  for (pf::Label* feld : felder) {
    feld->MouseMove();
    EXPECT_EQ(t.Status(), "Doppelklick setzt Beitragssatz auf Standard zurück!") << feld->name();
  }
}

TEST(SVReiter, FesteHinweise) {
  SVReiter t;
  struct Fall {
    pf::Control* feld;
    const char* text;
  } const faelle[] = {
      {&t.op.Umschulung(0), "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!"},
      {&t.op.Umschulung(1), "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!"},
      {&t.op.NeueLaender,
       "Schaltet zwischen Werten für den Zeitraum um, nur nachträgliche Änderungen werden übernommen!"},
      {&t.op.KVP, "Ab 1.7.2005 AN-Zuschlag von 0,9% - Bitte den Beitragssatz anpassen!"},
  };
  for (const Fall& f : faelle) {
    t.h.lohn.lblStatus.SetCaption("vorher");
    f.feld->MouseMove();
    EXPECT_EQ(t.Status(), f.text) << f.feld->name();
  }
  t.h.lohn.lblStatus.SetCaption("vorher");
  t.op.Feiertagskompensation.MouseMove();
  EXPECT_EQ(t.Status(), "vorher");
}

// The mini-job options speak of the mini-job limit before April 2003 (1995 West: 580 DM; 2002 and
// March 2003: 325 euro), then of the transition zone's upper limit: 800 to 2012, 850 from 2013 (800
// under the old law of 2012), 1300 from July 2019, 1600 from October 2022, 2000 in 2023.
TEST(SVReiter, HinweisDerGeringfuegigkeitsoptionenNenntDieGrenzeDesZeitraums) {
  struct Fall {
    int jahr;
    int16_t monat;
    int16_t altRecht;
    const char* grenze;
  } const faelle[] = {
      {1995, 1, 0, "580 DM"},  {2002, 12, 0, "325  €"}, {2003, 3, 0, "325  €"},   {2003, 4, 0, "800  €"},
      {2012, 12, 0, "800  €"}, {2013, 1, 0, "850  €"},  {2013, 1, 1, "800  €"},   {2019, 6, 0, "850  €"},
      {2019, 7, 0, "1300  €"}, {2022, 9, 0, "1300  €"}, {2022, 10, 0, "1600  €"}, {2023, 1, 0, "2000  €"},
  };
  for (const Fall& f : faelle) {
    SVReiter t(f.jahr, f.monat);
    t.rs.GleitAltRecht = f.altRecht;
    t.op.Befehl2.MouseMove();
    EXPECT_EQ(t.Status(), std::string("Verhalten des Programms bei Bruttowerten unter ") + f.grenze)
        << f.jahr << "/" << f.monat;
  }
}

}  // namespace
}  // namespace tarvex::dialogs
