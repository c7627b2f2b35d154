// Tab 5 "Sonst1" of the settings dialog, driven through its controls on the main window over
// a plain profile (West, Nordrhein-Westfalen, class I, health rate 14.6). The rates expected
// here are the legal ones of the year:
//   2015: pension 18.7 %, miners' pension 24.8 % (extra 6.1), unemployment 3.0 %, care 2.35 %,
//         general health rate 14.6 %; flat wage tax on a direct insurance 20 %.
//   1999: pension 20.3 % until March, 19.5 % from April (the month choice keeps it in
//         RVSatz1999); 1996: care 1.0 % until June, 1.7 % from July (kept in PVSatz1996).
// Insolvency levy U3 by year: 2009 0.1 %, 2010 0.41 %, 2011 none, 2016 0.12 %, 2023 0.06 %.

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/kammersatz.hpp"
#include "dialogs/betragsfelder.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using Sonst1Reiter = testing::OpAmHauptfenster;

// ---- Short-term employment ----------------------------------------------------------------------

enum class Person { normal, rentner, beamter };

// Ticking short-term employment switches every contribution rate off and sets the flat tax of
// 25 %; unticking brings the year's rates back (health from the rate kept aside, the extra
// rate from the one kept aside), except where the person pays none anyway: the civil
// servant under the special table keeps every rate 0, the old-age pensioner the pension,
// miners' and unemployment rates.
TEST(Sonst1Reiter, KurzfristigeBeschaeftigungSchaltetSaetzeAbUndStelltSieWiederHer) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat;
    Person person;
    bool renteSchonAus;  // the pension rate was switched off on tab 0 before the tick
    // after unticking:
    float rv, knapp, av, pv, kv, zusatz;
    float schalter;  // RVSatzAn, KnappSatzAn, AVSatzAn
    const char* kvPlus;
    int16_t pauschal;
  } const faelle[] = {
      {"2015", 2015, 1, Person::normal, false, 18.7f, 6.1f, 3.0f, 2.35f, 14.6f, 0.9f, 1, "0,9", 20},
      // The pension action is skipped at the tick; unticking switches it on all the same.
      {"2015 Rente schon aus", 2015, 1, Person::normal, true, 18.7f, 6.1f, 3.0f, 2.35f, 14.6f, 0.9f, 1, "0,9", 20},
      {"2015 Altersrentner", 2015, 1, Person::rentner, false, 0, 0, 0, 2.35f, 14.6f, 0.9f, 0, "0,9", 20},
      {"2015 Beamter", 2015, 1, Person::beamter, false, 0, 0, 0, 0, 0, 0, 0, "0", 20},
      // 1999 from April: 19.5 of the month, with its miners' extra 6.4 (25.9 in all).
      {"1999 Mai", 1999, 5, Person::normal, false, 19.5f, 6.4f, 6.5f, 1.7f, 14.6f, 0, 1, "0", 20},
      {"1999 Mai Altersrentner", 1999, 5, Person::rentner, false, 0, 0, 0, 1.7f, 14.6f, 0, 0, "0", 20},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Sonst1Reiter t(f.jahr, f.monat);
    core::Rechenstand& rs = t.rs;
    if (f.jahr == 1999) rs.RVSatz1999 = 19.5f;
    // A direct insurance under the old law: the recomputation that the extra-rate box runs
    // keeps the year's flat rate of 20 % (under the new law it would be 0 from 2005).
    rs.DVNeuesRecht = 0;
    if (f.jahr == 2015) t.h.lohn.KVPLUSCmb.SetText("0,9");
    ASSERT_EQ(rs.BeitrSatzKVZusatz, f.jahr == 2015 ? 0.9f : 0.0f);
    rs.Alter64 = f.person == Person::rentner ? 1 : 0;
    rs.AltersrentenBezug = f.person == Person::rentner ? 1 : 0;
    rs.BeamtenSVfrei = f.person == Person::beamter ? 2 : 0;
    if (f.renteSchonAus) t.op.SatzRente.DblClick();

    t.op.Kurzfrist.SetValue(1);
    EXPECT_EQ(rs.SVPflicht, 0);
    EXPECT_EQ(rs.KurzfristAktiv, 1);
    EXPECT_EQ(rs.PauschalsteuerSatz, 25);
    for (float satz : {rs.BeitrSatzRV, rs.KnappZuschlagSatz, rs.BeitrSatzAV, rs.BeitrSatzPV, rs.BeitrSatzKV,
                       rs.BeitrSatzKVZusatz, rs.RVSatzAn, rs.KnappSatzAn, rs.AVSatzAn, rs.PVSatzAn}) {
      EXPECT_EQ(satz, 0.0f);
    }
    for (const pf::Label* l : {&t.op.SatzRente, &t.op.SatzArbeitslos, &t.op.SatzPflege, &t.op.SatzKrank}) {
      EXPECT_EQ(l->caption(), "0") << l->name();
    }
    EXPECT_EQ(t.h.lohn.KVPLUSCmb.text(), "0");
    EXPECT_EQ(rs.KVSatzMerk, 14.6f);  // the health rate kept by its switch

    t.op.Kurzfrist.SetValue(0);
    EXPECT_EQ(rs.SVPflicht, 1);
    EXPECT_EQ(rs.KurzfristAktiv, 0);
    EXPECT_EQ(rs.PauschalsteuerSatz, f.pauschal);
    EXPECT_EQ(rs.BeitrSatzRV, f.rv);
    EXPECT_EQ(rs.KnappZuschlagSatz, f.knapp);
    EXPECT_EQ(rs.BeitrSatzAV, f.av);
    EXPECT_EQ(rs.BeitrSatzPV, f.pv);
    EXPECT_EQ(rs.PVSatzAn, f.pv > 0 ? 1.0f : 0.0f);  // the care switch, on unless the person pays none
    EXPECT_EQ(rs.BeitrSatzKV, f.kv);
    EXPECT_EQ(rs.BeitrSatzKVZusatz, f.zusatz);
    EXPECT_EQ(rs.RVSatzAn, f.schalter);
    EXPECT_EQ(rs.KnappSatzAn, f.schalter);
    EXPECT_EQ(rs.AVSatzAn, f.schalter);
    EXPECT_EQ(t.h.lohn.KVPLUSCmb.text(), f.kvPlus);
    const auto text = [&rs](float satz) { return Zahltext(satz, rs.separators); };
    EXPECT_EQ(t.op.SatzRente.caption(), text(f.rv));
    EXPECT_EQ(t.op.SatzArbeitslos.caption(), text(f.av));
    EXPECT_EQ(t.op.SatzPflege.caption(), text(f.pv));
    EXPECT_EQ(t.op.SatzKrank.caption(), text(f.kv));
  }
}

// Saarland's chamber exempts marginal employment under § 8 SGB IV, short-term employment (§ 8
// Abs. 1 Nr. 2) as a mini-job: June 2023, 3.000, the levy 3.000 x 0,15 % = 4,50 until the box
// is ticked, then 0,00; unticked, 4,50 again.
TEST(Sonst1Reiter, KurzfristigeBeschaeftigungIstImSaarlandKammerbeitragsfrei) {
  Sonst1Reiter t(2023, 6);
  core::Rechenstand& rs = t.rs;
  rs.LandIndex = 9;
  rs.KammerSatz = core::KammerSatzVorgabe(rs, rs.JahrCode);
  auto rechnen = [&t] {
    t.h.lohn.GeldEingabe.SetValue(3001);
    t.h.lohn.GeldEingabe.SetValue(3000);
  };
  rechnen();
  EXPECT_FLOAT_EQ(rs.KammerBeitragMonat, 4.5f);
  t.op.Kurzfrist.SetValue(1);
  rechnen();
  EXPECT_EQ(rs.KammerBeitragMonat, 0.0f);
  t.op.Kurzfrist.SetValue(0);
  rechnen();
  EXPECT_FLOAT_EQ(rs.KammerBeitragMonat, 4.5f);
}

// A profile of short-term employment (flat tax 25 %) ticks the box as the dialog loads, which
// switches the rates off as a click would; the extra rate of the main window's box is kept
// aside and comes back when the box is unticked.
TEST(Sonst1Reiter, KurzfristigesProfilBeimLadenUndZurueck) {
  Sonst1Reiter t(2015);
  t.rs.DVNeuesRecht = 0;  // old law: the year's flat rate is 20 %
  t.h.lohn.KVPLUSCmb.SetText("0,9");
  t.rs.PauschalsteuerSatz = 25;
  t.op.Load();
  EXPECT_EQ(t.op.Kurzfrist.value(), 1);
  EXPECT_EQ(t.rs.KurzfristAktiv, 1);
  EXPECT_EQ(t.rs.BeitrSatzRV, 0.0f);
  EXPECT_EQ(t.rs.BeitrSatzKV, 0.0f);
  EXPECT_EQ(t.rs.BeitrSatzKVZusatz, 0.0f);
  EXPECT_EQ(t.rs.KVZusatzMerk, 0.9f);
  EXPECT_EQ(t.h.lohn.KVPLUSCmb.text(), "0");
  t.op.Kurzfrist.SetValue(0);
  EXPECT_EQ(t.rs.BeitrSatzRV, 18.7f);
  EXPECT_EQ(t.rs.BeitrSatzKV, 14.6f);
  EXPECT_EQ(t.rs.BeitrSatzKVZusatz, 0.9f);
  EXPECT_EQ(t.h.lohn.KVPLUSCmb.text(), "0,9");
  EXPECT_EQ(t.rs.PauschalsteuerSatz, 20);
}

// 1996: the care rate comes back as the month's, 1.0 until June and 1.7 from July.
TEST(Sonst1Reiter, KurzfristigeBeschaeftigung1996NimmtDenPflegesatzDesMonats) {
  struct Fall {
    int16_t monat;
    float pvSatz1996;
    const char* pflege;
  } const faelle[] = {{3, 1.0f, "1"}, {8, 1.7f, "1,7"}};
  for (const Fall& f : faelle) {
    Sonst1Reiter t(1996, f.monat);
    t.rs.PVSatz1996 = f.pvSatz1996;
    t.op.Kurzfrist.SetValue(1);
    t.op.Kurzfrist.SetValue(0);
    EXPECT_EQ(t.rs.BeitrSatzPV, f.pvSatz1996) << f.monat;
    EXPECT_EQ(t.op.SatzPflege.caption(), f.pflege) << f.monat;
  }
}

// ---- Insolvency levy U3 -------------------------------------------------------------------------

TEST(Sonst1Reiter, InsolvenzumlageNachJahrUndHaken) {
  struct Fall {
    int jahr;
    float satz;
    const char* beschriftung;  // while ticked
  } const faelle[] = {
      {2009, 0.1f, "(InsoU) U3 0,1%"},   {2010, 0.41f, "(InsoU) U3 0,41%"}, {2011, 0, "(InsoU) U3 0%"},
      {2016, 0.12f, "(InsoU) U3 0,12%"}, {2023, 0.06f, "(InsoU) U3 0,06%"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Sonst1Reiter t(f.jahr);
    t.op.InsoChk.SetValue(0);  // ticked at design
    EXPECT_EQ(t.rs.InsoUmlageWeg, 1);
    EXPECT_EQ(t.rs.InsoUmlageSatz, 0.0f);
    EXPECT_EQ(t.op.InsoChk.caption, "(InsoU) U3 0%");
    t.op.InsoChk.SetValue(1);
    EXPECT_EQ(t.rs.InsoUmlageWeg, 0);
    EXPECT_EQ(t.rs.InsoUmlageSatz, f.satz);
    EXPECT_EQ(t.op.InsoChk.caption, f.beschriftung);
  }
}

// ---- Deviating contribution gross ---------------------------------------------------------------

TEST(Sonst1Reiter, AbweichendesSVBruttoZeigtUndLeertSeinFeld) {
  Sonst1Reiter t;
  t.op.Check3D2.SetValue(1);
  EXPECT_TRUE(t.op.SVbrutto.visible);
  EXPECT_EQ(t.rs.SVBruttoAbwAktiv, 1);
  t.op.SVbrutto.SetText("3000");
  t.op.Check3D2.SetValue(0);
  EXPECT_FALSE(t.op.SVbrutto.visible);
  EXPECT_EQ(t.op.SVbrutto.text(), "0");
  EXPECT_EQ(t.rs.SVBruttoAbwAktiv, 0);
  EXPECT_EQ(t.rs.SVBruttoAbw, 0.0f);  // the amount waits for the close
}

// ---- The boxes ----------------------------------------------------------------------------------

// Every box of the tab: only digits, "," "." and backspace can be typed, the focus selects the
// whole text and an emptied box reads "0". The levy rates cut a text that no typing makes a
// number back until it is one; the amounts keep it for the close, which refuses it. No box
// stores anything, and none shows a message.
TEST(Sonst1Reiter, FelderFilternTastenUndLeerWirdNull) {
  Sonst1Reiter t;
  Op& op = t.op;
  struct Fall {
    pf::TextBox* feld;
    bool bereinigt;
  } const faelle[] = {
      {&op.GeldVorteil, false}, {&op.U1Text, true},  {&op.U2Text, true},   {&op.BGText, true},
      {&op.KammBei, false},     {&op.Kammab, false}, {&op.Kammmax, false}, {&op.SVbrutto, false},
  };
  const core::Rechenstand vorher = t.rs;
  for (const Fall& f : faelle) {
    pf::TextBox& feld = *f.feld;
    SCOPED_TRACE(feld.name());
    for (const char taste : {'a', '-', ' ', '+', 'e', '%'}) EXPECT_EQ(feld.KeyPress(taste), 0) << taste;
    for (const char taste : {'0', '9', ',', '.', '\b'}) EXPECT_EQ(feld.KeyPress(taste), taste) << taste;
    feld.SetText("12,5");
    feld.GotFocus();
    EXPECT_EQ(feld.selStart, 0);
    EXPECT_EQ(feld.selLength, 4);
    feld.SetText("");
    EXPECT_EQ(feld.text(), "0");
    // Pasted text with a letter at the end, and two decimal commas.
    feld.SetText("1,5x");
    EXPECT_EQ(feld.text(), f.bereinigt ? "1,5" : "1,5x");
    if (f.bereinigt) {
      EXPECT_EQ(feld.selStart, 3);
    }
    feld.SetText("1,2,3");
    EXPECT_EQ(feld.text(), f.bereinigt ? "1,2" : "1,2,3");
    feld.SetText("abc");
    EXPECT_EQ(feld.text(), f.bereinigt ? "0" : "abc");
  }
  EXPECT_EQ(t.rs.GeldwVorteil, vorher.GeldwVorteil);
  EXPECT_EQ(t.rs.SatzU1.ToDouble(), vorher.SatzU1.ToDouble());
  EXPECT_EQ(t.rs.KammerMax, vorher.KammerMax);
  EXPECT_EQ(t.rs.SVBruttoAbw, vorher.SVBruttoAbw);
  EXPECT_TRUE(t.h.dienste.messages.shown.empty());
}

TEST(Sonst1Reiter, HinweiseInDerStatuszeile) {
  Sonst1Reiter t;
  Op& op = t.op;
  const struct {
    pf::Control* c;
    const char* text;
  } faelle[] = {
      {&op.Bezeichnung22,
       "Zum Beispiel die Nutzung eines Firmenwagens; Betrag ist in angegebener Höhe steuerpflichtig."},
      {&op.U1Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK."},
      {&op.U2Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK."},
      {&op.BGText, "Gesetzliche Unfallpflichtversicherung durch den Arbeitgeber"},
      {&op.Kammmax, "Ohne Obergrenze bitte 0 (Null) eingeben!"},
      {&op.Check3D2,
       "Als Vorgabe werden steuerfreie Einnahmen bereits abgezogen: nur falls davon abweichend bitte korrigieren!"},
  };
  for (const auto& f : faelle) {
    f.c->MouseMove();
    EXPECT_EQ(t.Status(), f.text) << f.c->name();
  }
}

}  // namespace
}  // namespace tarvex::dialogs
