// The frame of voluntary or private health and care insurance on tab 0 of the settings
// dialog, driven through its controls on the main window over a plain 2023 profile
// (January: health ceiling 4987.50, general health rate 14.6, no extra rate, care 3.05,
// no childless surcharge, scheme "norm."). At that profile the computed amounts are:
//   health half 4987.50 x 14.6 / 200 = 364.0875 -> 364.09 (employee and employer alike);
//   care half 4987.50 x 3.05 / 200 = 76.059375 -> 76.06, the care contribution twice it;
//   scheme 3 ("norm."): contribution 2 x 364.09 = 728.18, refund 364.09;
//   scheme 1: contribution Int(728.18 + 0.99) = 729, refund 364.09;
//   scheme 2: contribution 729, refund Int(728.18 + 0.99) / 2 = 364.5.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"

namespace tarvex::dialogs {
namespace {

using core::JC;

struct Rahmen : testing::OpAmHauptfenster {
  explicit Rahmen(int jahr = 2023) : OpAmHauptfenster(jahr) {}

  // Contribution, refund, care contribution, care refund as the boxes show them.
  std::vector<std::string> Texte() const {
    return {op.FreiBeitrag.text(), op.Erstatt.text(), op.FreiPflege.text(), op.ErstPflege.text()};
  }
  bool Gesperrt() const {
    return !op.FreiBeitrag.enabled && !op.Erstatt.enabled && !op.FreiPflege.enabled && !op.ErstPflege.enabled;
  }
  bool Frei() const {
    return op.FreiBeitrag.enabled && op.Erstatt.enabled && op.FreiPflege.enabled && op.ErstPflege.enabled;
  }
  int Gewaehlt() const {
    for (int i = 0; i <= 3; ++i) {
      if (op.FreiKrank(i).value()) return i;
    }
    return -1;
  }
};

using Texte = std::vector<std::string>;

TEST(FreiwilligeVersicherung, ErrechneteSchemataAmProfil) {
  struct Fall {
    int16_t schema;
    Texte texte;
  } const faelle[] = {
      {1, {"729", "364,09", "152,12", "76,06"}},
      {2, {"729", "364,5", "152,12", "76,06"}},
      {3, {"728,18", "364,09", "152,12", "76,06"}},
  };
  for (const Fall& f : faelle) {
    Rahmen t;
    t.op.FreiKrank(f.schema).SetValue(true);
    EXPECT_EQ(t.rs.SVAutoModus, f.schema);
    EXPECT_EQ(t.Texte(), f.texte) << f.schema;
    EXPECT_TRUE(t.Gesperrt()) << f.schema;
    EXPECT_FALSE(t.op.immerDa.visible) << f.schema;
  }
}

// The rounding of the schemes at a ceiling C and a health rate of 20 (employee and employer alike),
// care off: the half contribution is C x 20 / 200 = C / 10.
TEST(FreiwilligeVersicherung, RundungDerSchemata) {
  struct Fall {
    float grenze;
    int16_t schema;
    const char* beitrag;
    const char* erstattung;
  } const faelle[] = {
      // half 200.01: Int(400.02 + 0.99) = 401; scheme 2 refunds Int(400.02 + 0.99) / 2 = 200.5
      {2000.1f, 1, "401", "200,01"},
      {2000.1f, 2, "401", "200,5"},
      {2000.1f, 3, "400,02", "200,01"},
      // half 200.00: Int(400.00 + 0.99) = 400, no rounding up
      {2000.0f, 1, "400", "200"},
      {2000.0f, 2, "400", "200"},
      {2000.0f, 3, "400", "200"},
      // employer half 150.01: only scheme 2 rounds it, Int(300.02 + 0.99) / 2 = 150.5
      {1500.1f, 1, "301", "150,01"},
      {1500.1f, 2, "301", "150,5"},
      {1500.1f, 3, "300,02", "150,01"},
  };
  for (const Fall& f : faelle) {
    Rahmen t;
    t.rs.BemGrenzeKV = f.grenze;
    t.rs.BemGrenzePV = f.grenze;
    t.rs.BeitrSatzKV = 20;
    t.rs.BeitrSatzKVZusatz = 0;
    t.rs.BeitrSatzPV = 0;
    t.op.FreiKrank(f.schema).SetValue(true);
    EXPECT_EQ(t.op.FreiBeitrag.text(), f.beitrag) << f.grenze << " Schema " << f.schema;
    EXPECT_EQ(t.op.Erstatt.text(), f.erstattung) << f.grenze << " Schema " << f.schema;
    EXPECT_EQ(t.op.FreiPflege.text(), "0");
    EXPECT_EQ(t.op.ErstPflege.text(), "0");
  }
}

TEST(FreiwilligeVersicherung, AbgeschalteteSaetzeGebenNullBetraege) {
  for (int16_t schema : {1, 2, 3}) {
    Rahmen t;
    t.op.FreiKrank(schema).SetValue(true);
    t.op.SatzKrank.DblClick();
    EXPECT_EQ(t.op.FreiBeitrag.text(), "0") << schema;
    EXPECT_EQ(t.op.Erstatt.text(), "0") << schema;
    EXPECT_EQ(t.op.FreiPflege.text(), "152,12") << schema;
    t.op.SatzPflege.DblClick();
    EXPECT_EQ(t.Texte(), (Texte{"0", "0", "0", "0"})) << schema;
    // Switched on again: the law's rate 14.6 and the year's care rate give the profile's amounts.
    t.op.SatzKrank.DblClick();
    t.op.SatzPflege.DblClick();
    EXPECT_EQ(t.op.FreiPflege.text(), "152,12") << schema;
    EXPECT_EQ(t.op.ErstPflege.text(), "76,06") << schema;
  }
}

TEST(FreiwilligeVersicherung, NeueBemessungsgrenzeRechnetNeu) {
  Rahmen t;
  t.op.FreiKrank(3).SetValue(true);
  // 2000 x 14.6 / 200 = 146 per side; care 2000 x 3.05 / 200 = 30.50 per side.
  t.rs.BemGrenzeKV = 2000;
  t.rs.BemGrenzePV = 2000;
  t.op.BemKrank.SetCaption("2000");
  EXPECT_EQ(t.Texte(), (Texte{"292", "146", "61", "30,5"}));
}

TEST(FreiwilligeVersicherung, VonIndividuellZuErrechnetSetztImmerUndPrivatbeitragZurueck) {
  for (int16_t schema : {1, 2, 3}) {
    Rahmen t;
    t.op.FreiKrank(0).SetValue(true);
    EXPECT_TRUE(t.op.immerDa.visible);
    EXPECT_TRUE(t.op.PrivKVchk.visible);
    EXPECT_TRUE(t.Frei());
    t.op.immerDa.SetValue(1);
    EXPECT_EQ(t.rs.PrivKVImmer, 1);
    t.op.GesamtPKPV.SetText("150");
    EXPECT_EQ(t.rs.PrivKVPVBeitrag, 150.0);

    t.op.FreiKrank(schema).SetValue(true);
    EXPECT_EQ(t.rs.SVAutoModus, schema);
    EXPECT_FALSE(t.op.immerDa.visible) << schema;
    EXPECT_EQ(t.op.immerDa.value(), 0) << schema;
    EXPECT_EQ(t.rs.PrivKVImmer, 0) << schema;
    EXPECT_EQ(t.op.GesamtPKPV.text(), "0") << schema;
    EXPECT_EQ(t.rs.PrivKVPVBeitrag, 0.0) << schema;
    EXPECT_FALSE(t.op.GesamtPKPV.visible) << schema;
    EXPECT_TRUE(t.Gesperrt()) << schema;
  }
}

// Choosing "individuell" shows the start values of the start settings pair by pair: a pair with one
// value set shows both of it; a pair unset (empty, "0" or no number) shows the amounts of the
// scheme chosen before ("norm." at the profile).
TEST(FreiwilligeVersicherung, IndividuellZeigtStartwerte) {
  struct Fall {
    const char* name;
    platform::Variant freiBeitrag, erstatt, freiPflege, erstPflege;
    Texte texte;
  } const faelle[] = {
      {"keine", {}, {}, {}, {}, {"728,18", "364,09", "152,12", "76,06"}},
      {"nullen", "0", "0", "0", "0", {"728,18", "364,09", "152,12", "76,06"}},
      {"keine Zahl", "abc", "", "0", "0", {"728,18", "364,09", "152,12", "76,06"}},
      {"beide Paare", "420,50", "210,25", "80", "40", {"420,50", "210,25", "80", "40"}},
      {"nur Beitrag", "420", "0", {}, {}, {"420", "0", "152,12", "76,06"}},
      {"nur Pflegeerstattung", {}, {}, "0", "45", {"728,18", "364,09", "0", "45"}},
  };
  for (const Fall& f : faelle) {
    Rahmen t;
    t.op.FreiKrank(3).SetValue(true);
    t.rs.VorgabeFreiBeitrag = f.freiBeitrag;
    t.rs.VorgabeErstatt = f.erstatt;
    t.rs.VorgabeFreiPflege = f.freiPflege;
    t.rs.VorgabeErstPflege = f.erstPflege;
    t.op.FreiKrank(0).SetValue(true);
    EXPECT_EQ(t.Texte(), f.texte) << f.name;
    EXPECT_TRUE(t.Frei()) << f.name;
    EXPECT_EQ(t.rs.SVAutoModus, 0) << f.name;
  }
}

TEST(FreiwilligeVersicherung, PrivatbeitragsfeldErstAb2010BeimHaken) {
  struct Fall {
    int jahr;
    bool sichtbar;
  } const faelle[] = {{2009, false}, {2010, true}, {2023, true}};
  for (const Fall& f : faelle) {
    Rahmen t(f.jahr);
    t.op.FreiKrank(0).SetValue(true);
    t.op.PrivKVchk.SetValue(1);
    EXPECT_EQ(t.rs.PrivKVAktiv, 1) << f.jahr;
    EXPECT_EQ(t.op.GesamtPKPV.visible, f.sichtbar) << f.jahr;
    EXPECT_EQ(t.op.GesamtPVtxt.visible, f.sichtbar) << f.jahr;
    EXPECT_EQ(t.op.FreiBeitrag.text(), "0") << f.jahr;  // a private premium is not paid by payroll
    EXPECT_EQ(t.op.FreiPflege.text(), "0") << f.jahr;
    // Choosing "individuell" again shows the total-premium box whatever the year.
    t.op.FreiKrank(0).SetValue(true);
    EXPECT_TRUE(t.op.GesamtPKPV.visible) << f.jahr;
    EXPECT_TRUE(t.op.GesamtPVtxt.visible) << f.jahr;

    t.op.PrivKVchk.SetValue(0);
    EXPECT_EQ(t.rs.PrivKVAktiv, 0) << f.jahr;
    EXPECT_FALSE(t.op.GesamtPKPV.visible) << f.jahr;
    EXPECT_FALSE(t.op.GesamtPVtxt.visible) << f.jahr;
  }
}

TEST(FreiwilligeVersicherung, PrivatVersichertBleibtIndividuell) {
  for (int16_t schema : {1, 2, 3}) {
    Rahmen t;
    t.op.FreiKrank(0).SetValue(true);
    t.op.PrivKVchk.SetValue(1);
    t.op.GesamtPKPV.SetText("512,40");
    EXPECT_EQ(t.rs.PrivKVPVBeitrag, 512.4);

    t.op.FreiKrank(schema).SetValue(true);
    EXPECT_EQ(t.Gewaehlt(), 0) << schema;
    EXPECT_EQ(t.rs.SVAutoModus, 0) << schema;
    EXPECT_FALSE(t.op.GesamtPKPV.visible) << schema;
    EXPECT_EQ(t.rs.PrivKVPVBeitrag, 0.0) << schema;
    EXPECT_EQ(t.rs.PrivKVAktiv, 1) << schema;
    EXPECT_TRUE(t.Frei()) << schema;
  }
}

TEST(FreiwilligeVersicherung, ZeigenWaehltDasSchemaDesStands) {
  struct Fall {
    int16_t modus;
    int16_t gewaehlt;  // a scheme outside the options becomes "norm.", selected at design
    Texte texte;
  } const faelle[] = {
      {1, 1, {"729", "364,09", "152,12", "76,06"}},
      {3, 3, {"728,18", "364,09", "152,12", "76,06"}},
      {7, 3, {"728,18", "364,09", "152,12", "76,06"}},
      {-1, 3, {"728,18", "364,09", "152,12", "76,06"}},
  };
  for (const Fall& f : faelle) {
    Rahmen t;
    t.rs.SVAutoModus = f.modus;
    t.op.Freiwilligenwerte_zeigen();
    EXPECT_EQ(t.rs.SVAutoModus, f.gewaehlt) << f.modus;
    EXPECT_EQ(t.Gewaehlt(), f.gewaehlt) << f.modus;
    EXPECT_EQ(t.Texte(), f.texte) << f.modus;
  }
}

TEST(FreiwilligeVersicherung, ImmerSchreibtDenStand) {
  Rahmen t;
  t.op.FreiKrank(0).SetValue(true);
  t.op.immerDa.SetValue(1);
  EXPECT_EQ(t.rs.PrivKVImmer, 1);
  t.op.immerDa.SetValue(0);
  EXPECT_EQ(t.rs.PrivKVImmer, 0);
}

// Every box of the frame keeps only what can be an amount: a refused key changes nothing, a text
// that no typing makes a number loses its last character, an empty box reads "0". The contribution
// boxes store nothing themselves (the close does); the total premium is stored as it changes.
TEST(FreiwilligeVersicherung, FalscheEingabenInJedemFeld) {
  struct Fall {
    const char* eingabe;
    const char* bleibt;
    double praemie;  // the total premium the state then holds
  } const faelle[] = {
      {"1a", "1", 1}, {"12,5x", "12,5", 12.5}, {"", "0", 0},    {"1,2,3", "1,2", 1.2},
      {"-5", "0", 0}, {"7€", "7", 7},          {"3e2", "3", 3}, {"1.000,50", "1.000,50", 1000.5},
  };
  Rahmen t;
  t.op.FreiKrank(0).SetValue(true);
  const float beitrag = t.rs.PrivKVBeitrag;
  for (pf::TextBox* feld : {&t.op.FreiBeitrag, &t.op.FreiPflege, &t.op.Erstatt, &t.op.ErstPflege, &t.op.GesamtPKPV}) {
    for (const Fall& f : faelle) {
      feld->SetText("99");
      feld->SetText(f.eingabe);
      EXPECT_EQ(feld->text(), f.bleibt) << feld->name() << " \"" << f.eingabe << "\"";
      if (feld == &t.op.GesamtPKPV) {
        EXPECT_EQ(t.rs.PrivKVPVBeitrag, f.praemie) << f.eingabe;
      }
    }
    feld->SetText("12");
    feld->selStart = 2;
    feld->selLength = 0;
    for (char taste : {'x', '-', ' ', '+', 'e'}) feld->TypeKey(taste);
    EXPECT_EQ(feld->text(), "12") << feld->name();
    feld->TypeKey(',');
    feld->TypeKey('5');
    EXPECT_EQ(feld->text(), "12,5") << feld->name();
    feld->GotFocus();
    EXPECT_EQ(feld->selStart, 0) << feld->name();
    EXPECT_EQ(feld->selLength, 4) << feld->name();
  }
  EXPECT_EQ(t.rs.PrivKVBeitrag, beitrag);
}

TEST(FreiwilligeVersicherung, Hinweise) {
  Rahmen t;
  struct Fall {
    pf::Control* feld;
    const char* text;
  } const faelle[] = {
      {&t.op.FreiBeitrag,
       "Ihr freiwilliger oder privater über den Arbeitgeber gezahlter Gesamtbeitrag an die Krankenversicherung."},
      {&t.op.Erstatt,
       "Der Anteil Ihrer freiwilligen / privaten Krankenversicherung, der vom Arbeitgeber erstattet wird."},
      {&t.op.Bezeichnung15, "Beitrag über die Lohnabrechnung! Bei privater KV Null!"},
      {&t.op.GesamtPKPV,
       "Von PKV als steuerlich relevant bescheinigter Betrag! Erscheint nicht auf der Lohnabrechnung!"},
      {&t.op.GesamtPVtxt,
       "Dem AG mitgeteilter Gesamtbeitrag zur privaten Kranken- und Pflegeversicherung (für Grundsicherung!)"},
      {&t.op.immerDa, "Mit den individuellen Einstellungen wird auch unterhalb der Bemessungsgrenze gerechnet."},
      {&t.op.FreiKrank(0),
       "Bitte genaue Werte eingeben, falls Programm nicht wie Ihre KV rundet oder Sie privat versichert sind."},
      {&t.op.FreiKrank(1), "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes."},
      {&t.op.FreiKrank(2), "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."},
      {&t.op.FreiKrank(3), "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%."},
      {&t.op.FreiPflege, "vorher"},  // no hint: the status line stays
      {&t.op.ErstPflege, "vorher"},
  };
  for (const Fall& f : faelle) {
    t.h.lohn.lblStatus.SetCaption("vorher");
    f.feld->MouseMove();
    EXPECT_EQ(t.Status(), f.text) << f.feld->name();
  }
}

}  // namespace
}  // namespace tarvex::dialogs
