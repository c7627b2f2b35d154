#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
namespace msg = platform::msg;
using core::JC;
using core::Rechenstand;
using mainwindow::testing::Hauptfenster;

constexpr const char* kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";

// The settings dialog on the main window over a plain profile of the period (class I,
// West, church tax 9 %, 14,6 % health rate, no one-off payment), its boxes as a user finds
// them for such a profile: the month, every amount at "0", church tax liable at 9 % without
// cap. The boxes are set as typing sets them, the month first, because its handling may
// fill the year-so-far boxes.
struct Dialog : testing::OpAmHauptfenster {
  explicit Dialog(int jahr = 2023, int16_t monat = 1) : OpAmHauptfenster(jahr, monat) {
    h.lohn.Monatsgeber.SetValue(monat);  // the main window shows the profile's month
    op.Monat.SetText(std::to_string(monat));
    for (pf::TextBox* feld : Betragsfelder()) feld->SetText("0");
    op.MiniBeKir.SetText("0");
    op.MiniKir.SetText("0");
    op.Kirchensteuerpflichtig.SetValue(1);
    op.Neun.SetValue(true);
    op.Option1.SetValue(true);
    op.PauKir(5).SetValue(true);  // 7 %, the Nordrhein-Westfalen rate the profile has
  }

  std::vector<pf::TextBox*> Betragsfelder() {
    return {&op.SVtage,     &op.EZbisher,    &op.SteuBisher, &op.AltKV,         &op.SVBisher,      &op.SVbisherAV,
            &op.SVbisherRV, &op.GeldVorteil, &op.U1Text,     &op.U2Text,        &op.BGText,        &op.KammBei,
            &op.Kammab,     &op.Kammmax,     &op.SVbrutto,   &op.DirektVers,    &op.SteuerFrei,    &op.FreiBeitrag,
            &op.FreiPflege, &op.Erstatt,     &op.ErstPflege, &op.SonstAbzug(0), &op.SonstAbzug(1), &op.SonstAbzug(2)};
  }

  // Ceilings after a change of legal area or scheme, as the year setter takes them.
  void JahrNeuSetzen() { core::Berechnungsjahrsetzen(rs, rs.JahrCode); }

  bool Versteckt() const {
    for (const auto& c : h.dienste.forms.calls) {
      if (c.what == "Hide" && c.form == op.name()) return true;
    }
    return false;
  }
};

// Characters of a UTF-8 text ("€" is one), as a text box counts its selection.
int Zeichenzahl(const std::string& text) {
  int zeichen = 0;
  for (const char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return zeichen;
}

std::string Fokusname(const std::optional<Schliessablehnung>& a) { return a && a->fokus ? a->fokus->name() : ""; }

// ---- Checks ------------------------------------------------------------------------------

struct Pruefung {
  const char* name;
  int jahr;
  int16_t monat;
  std::function<void(Dialog&)> einrichten;
  std::string text;  // "" = the close goes through
  int tab = -1;
  std::string fokus = "";
};

// 2023 monthly ceilings: health and care 59,850 / 12 = 4,987.50; pension and unemployment
// West 87,600 / 12 = 7,300, East 85,200 / 12 = 7,100; miners' pension West 107,400 / 12 =
// 8,950. The unemployment ceiling is the general pension ceiling also for miners.
const std::string kKumuliert = "Bisheriges kumuliertes SV-Brutto der ";
std::string Kumuliert(const std::string& zweig, int monate) {
  return kKumuliert + zweig + " bis zum Vormonat darf nicht höher als das " + std::to_string(monate) +
         "-fache der Beitragsbemessungsgrenze sein! Bitte korrigieren!";
}
const std::string kSVTage120 = "Anzahl der SV-Tage zu hoch, maximal 120 (30 pro Monat) möglich! Bitte korrigieren!";

// The month typed on tab 1, which its handling stores at once; the main window's month
// scroll bar follows only when the dialog closes.
void MonatWechseln(Dialog& d, int16_t monat) {
  d.op.Monat.SetText(std::to_string(monat));
  d.rs.RechenMonat = monat;
}

// A one-off payment by the precise method, chosen as the user chooses it (which shows its
// year-so-far boxes).
void Genau(Dialog& d, float einmal = 1000) {
  d.rs.EZBetrag = support::EuroWieGezeigt(einmal);
  d.op.variante(1).SetValue(true);
  d.rs.EZModus = 1;
}

const Pruefung kPruefungen[] = {
    // Special payments up to 300 DM (to 2001) or 150 euro (2002, 2003) belong to the gross.
    {"DM-Sonderzahlung 300", 2001, 1, [](Dialog& d) { d.rs.EZBetrag = support::Euro(300); },
     "Sonderzahlungen bis 300,00 DM sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"},
    {"DM-Sonderzahlung 300,01", 2001, 1, [](Dialog& d) { d.rs.EZBetrag = support::Euro(300.01); }, ""},
    {"Euro-Sonderzahlung 150 in 2003", 2003, 1, [](Dialog& d) { d.rs.EZBetrag = support::Euro(150); },
     "Sonderzahlungen bis 150,00  € sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"},
    {"Sonderzahlung 100 ab 2004", 2004, 1, [](Dialog& d) { d.rs.EZBetrag = support::Euro(100); }, ""},
    // Direct insurance of the tax-free law out of a one-off payment, but none given; the
    // amount of the insurance plays no part.
    {"Direktversicherung ohne Einmalzahlung", 2023, 1,
     [](Dialog& d) {
       d.rs.DVVerzicht = 0;
       d.rs.DVNeuesRecht = 1;
     },
     "Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte korrigieren!"},
    {"Direktversicherung durch Verzicht ohne Einmalzahlung", 2023, 1, [](Dialog& d) { d.rs.DVNeuesRecht = 1; }, ""},
    {"kurzfristig mit Direktversicherung 0,01", 2023, 1,
     [](Dialog& d) {
       d.rs.PauschalsteuerSatz = 25;
       d.op.DirektVers.SetText("0,01");
     },
     "Bei kurzfristiger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!"},
    {"Versorgungsbezug gleich Brutto", 2023, 1,
     [](Dialog& d) {
       d.rs.BruttoEingabe = 2000.0;
       d.rs.VersorgBezug = 2000;
       d.rs.VersorgBezugJan = pf::Currency::FromInt(2000);
     },
     ""},
    {"Versorgungsbezug über Brutto", 2023, 1,
     [](Dialog& d) {
       d.rs.BruttoEingabe = 2000.0;
       d.rs.VersorgBezug = 2000.01f;
       d.rs.VersorgBezugJan = pf::Currency::FromInt(2000);
     },
     "Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!"},
    {"Versorgungsbezug ohne ersten Bezug", 2023, 1,
     [](Dialog& d) {
       d.rs.BruttoEingabe = 2000.0;
       d.rs.VersorgBezug = 100;
     },
     "Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!", 4, "JanVBezug"},
    // Days: 30 a month, 4 x 30 = 120 in April.
    {"SV-Tage 121 im April", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.op.SVtage.SetText("121");
     },
     kSVTage120, 1, "SVtage"},
    {"SV-Tage 120 im April", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.op.SVtage.SetText("120");
     },
     ""},
    {"SV-Tage 121 im April mit Märzklausel", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.rs.MaerzKlausel = -1;
       d.op.SVtage.SetText("121");
     },
     kSVTage120, 1, "SVtage"},
    {"SV-Tage im März mit Märzklausel", 2023, 3,
     [](Dialog& d) {
       Genau(d);
       d.rs.MaerzKlausel = -1;
       d.op.SVtage.SetText("999");
     },
     ""},
    {"SV-Tage mit anderer Märzklausel-Marke", 2023, 5,
     [](Dialog& d) {
       Genau(d);
       d.rs.MaerzKlausel = 1;
       d.op.SVtage.SetText("999");
     },
     ""},
    {"SV-Tage automatisch", 2023, 4,
     [](Dialog& d) {
       d.rs.EZBetrag = support::Euro(1000);
       d.op.SVtage.SetText("999");
     },
     ""},
    // Cumulative gross: (month - 1) x the ceiling in force.
    {"kumuliert im Januar", 2023, 1,
     [](Dialog& d) {
       Genau(d);
       d.op.SVBisher.SetText("0,01");
     },
     Kumuliert("KV/PV", 0), -1, "SVBisher"},
    {"kumuliert KV 3 x 4987,50", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.op.SVBisher.SetText("14962,5");
     },
     ""},
    {"kumuliert KV 3 x 4987,50 + 0,01", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.op.SVBisher.SetText("14962,51");
     },
     Kumuliert("KV/PV", 3), -1, "SVBisher"},
    {"kumuliert RV West 2 x 7300 + 0,01", 2023, 3,
     [](Dialog& d) {
       Genau(d);
       d.op.SVbisherRV.SetText("14600,01");
     },
     Kumuliert("RV", 2), -1, "SVbisherRV"},
    {"kumuliert AV West 2 x 7300 + 0,01", 2023, 3,
     [](Dialog& d) {
       Genau(d);
       d.op.SVbisherRV.SetText("14600");
       d.op.SVbisherAV.SetText("14600,01");
     },
     Kumuliert("AV", 2), -1, "SVbisherAV"},
    {"kumuliert knappschaftlich: RV 2 x 8950, AV nach der allgemeinen Grenze", 2023, 3,
     [](Dialog& d) {
       d.rs.KnappschaftVersichert = 1;
       d.JahrNeuSetzen();
       Genau(d);
       d.op.SVbisherRV.SetText("17900");
       d.op.SVbisherAV.SetText("14600,01");
     },
     Kumuliert("AV", 2), -1, "SVbisherAV"},
    {"kumuliert knappschaftlich RV 2 x 8950 + 0,01", 2023, 3,
     [](Dialog& d) {
       d.rs.KnappschaftVersichert = 1;
       d.JahrNeuSetzen();
       Genau(d);
       d.op.SVbisherRV.SetText("17900,01");
     },
     Kumuliert("RV", 2), -1, "SVbisherRV"},
    // Commuters: the ceilings of the place of work, not of residence.
    {"Wohnort Ost, Arbeitsort West: RV 7300", 2023, 2,
     [](Dialog& d) {
       d.rs.LandNeu = 1;
       d.op.NeueLaender.SetValue(1);
       d.rs.BBGGebietRV = 0;
       d.JahrNeuSetzen();
       Genau(d);
       d.op.SVbisherRV.SetText("7300");
       d.op.SVbisherAV.SetText("7300");
     },
     ""},
    {"Wohnort West, Arbeitsort Ost: RV 7100 + 0,01", 2023, 2,
     [](Dialog& d) {
       d.rs.BBGGebietRV = 1;
       d.JahrNeuSetzen();
       Genau(d);
       d.op.SVbisherRV.SetText("7100,01");
     },
     Kumuliert("RV", 1), -1, "SVbisherRV"},
    // Under the March clause a payment of January to March counts to the previous year.
    {"kumuliert im Februar mit Märzklausel", 2023, 2,
     [](Dialog& d) {
       Genau(d);
       d.rs.MaerzKlausel = -1;
       d.op.SVBisher.SetText("99999");
       d.op.SVbisherRV.SetText("99999");
       d.op.SVbisherAV.SetText("99999");
     },
     ""},
    {"kumuliert im April mit Märzklausel", 2023, 4,
     [](Dialog& d) {
       Genau(d);
       d.rs.MaerzKlausel = -1;
       d.op.SVBisher.SetText("99999");
     },
     Kumuliert("KV/PV", 3), -1, "SVBisher"},
    {"kumuliert automatisch", 2023, 2,
     [](Dialog& d) {
       d.rs.EZBetrag = support::Euro(1000);
       d.op.SVBisher.SetText("99999");
     },
     ""},
    // A direct insurance above the one-off payment goes through under either law: the month's
    // net pay bears the rest.
    {"Einmalzahlung 100 für Direktversicherung 100,01", 2023, 1,
     [](Dialog& d) {
       d.rs.DVVerzicht = 0;
       d.rs.EZBetrag = support::Euro(100);
       d.op.DirektVers.SetText("100,01");
     },
     ""},
    {"Einmalzahlung 100 für Direktversicherung 100", 2023, 1,
     [](Dialog& d) {
       d.rs.DVVerzicht = 0;
       d.rs.EZBetrag = support::Euro(100);
       d.op.DirektVers.SetText("100");
     },
     ""},
};

class PruefungTest : public ::testing::TestWithParam<Pruefung> {};

// Each check refuses with its message (no title, no icon), its tab and its box, and the
// dialog stays open; at its edge the close goes through and hides the dialog.
TEST_P(PruefungTest, RefusesWithItsMessageOrGoesThrough) {
  const Pruefung& p = GetParam();
  Dialog d(p.jahr, p.monat);
  p.einrichten(d);
  const std::optional<Schliessablehnung> a = d.op.Schliessen();
  if (p.text.empty()) {
    EXPECT_FALSE(a.has_value()) << (a ? a->text : "");
    EXPECT_TRUE(d.Versteckt());
    return;
  }
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->text, p.text);
  EXPECT_EQ(a->titel, "");
  EXPECT_EQ(a->stil, msg::kOkOnly);
  EXPECT_EQ(a->tab, p.tab);
  EXPECT_EQ(Fokusname(a), p.fokus);
  EXPECT_FALSE(d.Versteckt());
  EXPECT_TRUE(d.h.dienste.messages.shown.empty()) << "the view shows the refusal";
}

// A case's name as a test name: letters and digits, every other character "_".
std::string Testname(const char* name) {
  std::string ergebnis;
  for (const char* c = name; *c; ++c) ergebnis += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return ergebnis;
}

void PrintTo(const Pruefung& p, std::ostream* os) { *os << p.name; }

INSTANTIATE_TEST_SUITE_P(Schliessen, PruefungTest, ::testing::ValuesIn(kPruefungen),
                         [](const auto& info) { return Testname(info.param.name); });

// A refused cumulative value sets the precise method's option again.
TEST(OpSchliessenTest, RefusedCumulativeValueSelectsThePreciseMethod) {
  Dialog d(2023, 2);
  Genau(d);
  d.op.variante(0).SetValue(true);
  d.rs.EZModus = 1;
  d.op.SVBisher.SetText("4987,51");  // 1 x 4987,50 + 0,01
  ASSERT_TRUE(d.op.Schliessen().has_value());
  EXPECT_TRUE(d.op.variante(1).value());
}

// ---- Values refused or written before a stop ---------------------------------------------

struct Stopp {
  const char* name;
  int16_t monat;
  std::function<void(Dialog&)> einrichten;
  std::function<float(const Rechenstand&)> abgelehnt;  // the refused member, unchanged
};

const Stopp kStopps[] = {
    {"SV-Tage", 4,
     [](Dialog& d) {
       Genau(d);
       d.op.SVtage.SetText("121");
     },
     [](const Rechenstand& rs) { return static_cast<float>(rs.SVTageAnzahl); }},
    {"kumuliert KV", 2,
     [](Dialog& d) {
       Genau(d);
       d.op.SVBisher.SetText("4987,51");
     },
     [](const Rechenstand& rs) { return rs.SVBruttoBisherKV; }},
    {"kumuliert AV", 2,
     [](Dialog& d) {
       Genau(d);
       d.op.SVBisher.SetText("4000");
       d.op.SVbisherAV.SetText("7300,01");
     },
     [](const Rechenstand& rs) { return rs.SVBruttoBisherKV; }},
    // The employer's capital-forming part above their total stops the close before the direct
    // insurance typed with it is written (a premium above the payment is no stop of its own).
    {"Direktversicherung mit vermögenswirksamen Leistungen", 2,
     [](Dialog& d) {
       d.rs.DVVerzicht = 0;
       d.rs.EZBetrag = support::Euro(100);
       d.op.DirektVers.SetText("300");
       d.op.ArbGebTeilWahl = 3;
       d.rs.VWLBetrag = 20;
     },
     [](const Rechenstand& rs) { return rs.DVBeitrag; }},
};

// A direct insurance above the one-off payment it is paid out of, under either law: the close
// goes through without a message, and the recomputation that follows names the rest the
// month's net pay bears in the status line (1.000 out of 500: 500,00).
TEST(OpSchliessenTest, DirektversicherungUeberDerEinmalzahlungGehtDurch) {
  for (const int16_t recht : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(recht);
    Dialog d(2023, 11);
    d.rs.DVVerzicht = 0;
    d.rs.DVNeuesRecht = recht;
    d.op.EinMalZahl.SetText("500");
    d.op.DirektVers.SetText("1000");
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_TRUE(d.h.dienste.messages.shown.empty());
    EXPECT_EQ(d.rs.DVBeitrag, 1000.0f);
    core::Neuberechnung(d.h.lohn.kontext());
    EXPECT_NE(d.h.lohn.lblStatus.caption().find("Direktversicherung übersteigt die Einmalzahlung um 500,00"),
              std::string::npos)
        << d.h.lohn.lblStatus.caption();
  }
}

// A stop after the first write-back leaves what was written before it (the net items, the
// month on the main window), but never the value the check refused, nor anything the
// refused check would have let through with it.
TEST(OpSchliessenTest, AStopKeepsEarlierWritesButNeverTheRefusedValue) {
  for (const Stopp& s : kStopps) {
    SCOPED_TRACE(s.name);
    Dialog d(2023, 1);
    MonatWechseln(d, s.monat);
    d.rs.SVTageAnzahl = 7;
    d.rs.SVBruttoBisherKV = 11;
    d.rs.DVBeitrag = 13;
    const float vorher = s.abgelehnt(d.rs);
    s.einrichten(d);
    d.op.SonstAbzug(0).SetText("-12,5");
    ASSERT_TRUE(d.op.Schliessen().has_value());
    EXPECT_EQ(s.abgelehnt(d.rs), vorher);
    EXPECT_EQ(d.rs.NettoBeAbzug[0], -12.5f);
    EXPECT_EQ(d.h.lohn.Monatsgeber.value(), s.monat);
  }
}

// ---- The question of the transition zone --------------------------------------------------

struct Gleitzonenfall {
  const char* name;
  int jahr;
  int16_t monat;
  double brutto;
  float einmal;
  int16_t altRecht = 0;
  int16_t zoneAn = -1;
  bool gefragt = true;
};

// Upper limits: 800 to 2012; 850 (old law of 2012: 800) from 2013 to June 2019; 1300 from
// July 2019; 1600 from October 2022; 2000 from 2023. Mini-job limits: 400 to 2012, 450 from
// 2013, 520 from October 2022. The zone begins in April 2003. The question comes where the
// answer decides the month's figures: the gross in the zone and the gross with the payment
// within the upper limit (equal to it still inside); above it the general rules take the
// whole pay whatever the answer. A gross equal to the mini-job limit lies outside the zone.
const Gleitzonenfall kGleitzone[] = {
    {"Juni 2019, 1000 über 850", 2019, 6, 1000, 200, 0, -1, false},
    {"Juli 2019, 1000 + 200 unter 1300", 2019, 7, 1000, 200},
    {"Juli 2019, 1000 + 300 gleich 1300", 2019, 7, 1000, 300},
    {"Juli 2019, 1000 + 300,01", 2019, 7, 1000, 300.01f, 0, -1, false},
    {"Juli 2019, 1300 + 500 über 1300", 2019, 7, 1300, 500, 0, -1, false},
    {"Juli 2019, gleich der Minijobgrenze 450", 2019, 7, 450, 200, 0, -1, false},
    // The old law of 2012 in 2013 keeps 400,01 to 450 in the zone of 2012 (800 for the whole
    // pay) and 800,01 to 850 out of the zone; a regular pay of 700 lies in the zone of 2013
    // whatever the box.
    {"2013, 700 + 120 bei Altrecht unter 850", 2013, 5, 700, 120, 1},
    {"2013, 420 + 380 bei Altrecht gleich 800", 2013, 5, 420, 380, 1},
    {"2013, 420 + 400 bei Altrecht über 800", 2013, 5, 420, 400, 1, -1, false},
    {"2013, 820 + 10 bei Altrecht außerhalb der Zone", 2013, 5, 820, 10, 1, -1, false},
    {"2013, 700 + 120 unter 850", 2013, 5, 700, 120},
    {"September 2022, 1000 + 500 über 1300", 2022, 9, 1000, 500, 0, -1, false},
    {"Oktober 2022, 1000 + 500 unter 1600", 2022, 10, 1000, 500},
    {"2023, 1000 + 500 unter 2000", 2023, 6, 1000, 500},
    {"2023, 1500 + 1000 über 2000", 2023, 6, 1500, 1000, 0, -1, false},
    {"April 2003, 600 + 200 gleich 800", 2003, 4, 600, 200},
    {"März 2003 gibt es keine Gleitzone", 2003, 3, 600, 200, 0, -1, false},
    {"Gleitzone ausgeschaltet", 2023, 6, 1000, 500, 0, 0, false},
    // The protected employment of October 2022 to 2023 (the old law kept, a regular pay of
    // 450,01 to 520): its rule holds by law whatever the switch, so nothing is asked; a regular
    // pay above 520 lies in the new zone, and the switch decides there.
    {"Oktober 2022, 480 + 120 geschützt", 2022, 10, 480, 120, 1, -1, false},
    {"Dezember 2023, 520 + 880 geschützt", 2023, 12, 520, 880, 1, -1, false},
    {"Oktober 2022, 520,01 + 79,99 mit Altrecht nicht geschützt", 2022, 10, 520.01, 79.99f, 1},
};

// A one-off payment in the zone asks (title "Wichtiger Hinweis", Yes/No with information
// icon) whether the zone is switched off, naming the range as the range label does and what
// each answer does; Yes switches the zone off, No keeps it; the close goes on either way and
// the zone's limit in the state stays as it was.
TEST(OpSchliessenTest, OneOffPaymentInTheZoneAsksWhetherTheZoneStays) {
  for (const Gleitzonenfall& g : kGleitzone) {
    for (const int16_t antwort : {msg::kYes, msg::kNo}) {
      SCOPED_TRACE(std::string(g.name) + (antwort == msg::kYes ? ", Ja" : ", Nein"));
      Dialog d(g.jahr, g.monat);
      d.rs.GleitAltRecht = g.altRecht;
      d.JahrNeuSetzen();
      d.rs.BruttoEingabe = g.brutto;
      d.rs.GleitzoneAn = g.zoneAn;
      d.rs.EZBetrag = support::EuroWieGezeigt(g.einmal);
      d.rs.GleitzoneObergrenze = 12345;
      d.h.dienste.messages.answers = {antwort};
      EXPECT_FALSE(d.op.Schliessen().has_value());
      const auto& gezeigt = d.h.dienste.messages.shown;
      ASSERT_EQ(gezeigt.size(), g.gefragt ? 1u : 0u);
      EXPECT_EQ(d.rs.GleitzoneObergrenze, 12345);
      if (!g.gefragt) {
        EXPECT_EQ(d.rs.GleitzoneAn, g.zoneAn);
        continue;
      }
      const std::string frage =
          g.jahr < 2020 ? "Bei Einmalzahlungen ist die Gleitzone je nach Einzelfall nicht anzuwenden!\r"
                          "Soll die Anwendung der Gleitzone jetzt ausgeschaltet werden?\r\r"
                          "Ja: Es gelten die allgemeinen Regeln.\r"
                          "Nein: Die Gleitzone gilt für das ganze Entgelt des Monats mit der Einmalzahlung."
                        : "Bei Einmalzahlungen ist der Übergangsbereich je nach Einzelfall nicht anzuwenden!\r"
                          "Soll die Anwendung des Übergangsbereichs jetzt ausgeschaltet werden?\r\r"
                          "Ja: Es gelten die allgemeinen Regeln.\r"
                          "Nein: Der Übergangsbereich gilt für das ganze Entgelt des Monats mit der Einmalzahlung.";
      EXPECT_EQ(gezeigt[0].prompt, frage);
      EXPECT_EQ(gezeigt[0].style, 68);
      EXPECT_EQ(gezeigt[0].title, "Wichtiger Hinweis");
      EXPECT_EQ(d.rs.GleitzoneAn, antwort == msg::kYes ? 0 : -1);
    }
  }
}

TEST(OpSchliessenTest, YesToTheZoneQuestionStandsWhenALaterCheckStops) {
  Dialog d(2023, 6);
  d.rs.BruttoEingabe = 1000.0;
  d.rs.GleitzoneAn = -1;
  d.rs.EZBetrag = support::Euro(500);
  d.rs.VersorgBezug = 1500;
  d.h.dienste.messages.answers = {msg::kYes};
  const std::optional<Schliessablehnung> a = d.op.Schliessen();
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->text, "Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!");
  EXPECT_EQ(d.rs.GleitzoneAn, 0);
}

// Short-term employment is free of contributions whatever its pay: the zone decides nothing,
// so nothing is asked.
TEST(OpSchliessenTest, ShortTermEmploymentIsNotAskedAboutTheZone) {
  Dialog d(2023, 6);
  d.rs.BruttoEingabe = 1000.0;
  d.rs.GleitzoneAn = -1;
  d.rs.EZBetrag = support::Euro(500);
  d.rs.PauschalsteuerSatz = 25;
  d.op.DirektVers.SetText("10");
  const std::optional<Schliessablehnung> a = d.op.Schliessen();
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->text, "Bei kurzfristiger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!");
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
  EXPECT_EQ(d.rs.GleitzoneAn, -1);
}

// ---- Write-back --------------------------------------------------------------------------

struct Rueckschrieb {
  const char* feld;
  std::function<pf::TextBox&(Op&)> box;
  const char* text;
  std::function<float(const Rechenstand&)> wert;
  float erwartet;
};

// Every box the close stores as a number: its text, read with the German separators, is
// the member's value (a whole number for the days and the month).
const Rueckschrieb kRueckschriebe[] = {
    {"NettoBeAbzug(0)", [](Op& o) -> pf::TextBox& { return o.SonstAbzug(0); }, "-12,5",
     [](const Rechenstand& r) { return r.NettoBeAbzug[0]; }, -12.5f},
    {"NettoBeAbzug(1)", [](Op& o) -> pf::TextBox& { return o.SonstAbzug(1); }, "20",
     [](const Rechenstand& r) { return r.NettoBeAbzug[1]; }, 20.0f},
    {"NettoBeAbzug(2)", [](Op& o) -> pf::TextBox& { return o.SonstAbzug(2); }, "1.234,56",
     [](const Rechenstand& r) { return r.NettoBeAbzug[2]; }, 1234.56f},
    {"SVTageAnzahl", [](Op& o) -> pf::TextBox& { return o.SVtage; }, "45",
     [](const Rechenstand& r) { return static_cast<float>(r.SVTageAnzahl); }, 45.0f},
    {"SVBruttoBisherKV", [](Op& o) -> pf::TextBox& { return o.SVBisher; }, "1000,1",
     [](const Rechenstand& r) { return r.SVBruttoBisherKV; }, 1000.1f},
    {"SVBruttoBisherAV", [](Op& o) -> pf::TextBox& { return o.SVbisherAV; }, "1100,2",
     [](const Rechenstand& r) { return r.SVBruttoBisherAV; }, 1100.2f},
    {"SVBruttoBisherRV", [](Op& o) -> pf::TextBox& { return o.SVbisherRV; }, "1200,3",
     [](const Rechenstand& r) { return r.SVBruttoBisherRV; }, 1200.3f},
    {"SteuerBruttoBisher", [](Op& o) -> pf::TextBox& { return o.SteuBisher; }, "3000,5",
     [](const Rechenstand& r) { return r.SteuerBruttoBisher; }, 3000.5f},
    {"EinmalBisher", [](Op& o) -> pf::TextBox& { return o.EZbisher; }, "400",
     [](const Rechenstand& r) { return r.EinmalBisher; }, 400.0f},
    {"KVSatzVorjahr", [](Op& o) -> pf::TextBox& { return o.AltKV; }, "15,5",
     [](const Rechenstand& r) { return r.KVSatzVorjahr; }, 15.5f},
    {"KiStMindestBetrag", [](Op& o) -> pf::TextBox& { return o.MiniBeKir; }, "0,5",
     [](const Rechenstand& r) { return r.KiStMindestBetrag; }, 0.5f},
    {"KammerSatz", [](Op& o) -> pf::TextBox& { return o.KammBei; }, "0,15",
     [](const Rechenstand& r) { return r.KammerSatz; }, 0.15f},
    {"KammerAb", [](Op& o) -> pf::TextBox& { return o.Kammab; }, "450", [](const Rechenstand& r) { return r.KammerAb; },
     450.0f},
    {"KammerMax", [](Op& o) -> pf::TextBox& { return o.Kammmax; }, "20",
     [](const Rechenstand& r) { return r.KammerMax; }, 20.0f},
    {"RechenMonat", [](Op& o) -> pf::TextBox& { return o.Monat; }, "2",
     [](const Rechenstand& r) { return static_cast<float>(r.RechenMonat); }, 2.0f},
    {"SVBruttoAbw", [](Op& o) -> pf::TextBox& { return o.SVbrutto; }, "2500",
     [](const Rechenstand& r) { return r.SVBruttoAbw; }, 2500.0f},
    {"DVBeitrag", [](Op& o) -> pf::TextBox& { return o.DirektVers; }, "100",
     [](const Rechenstand& r) { return r.DVBeitrag; }, 100.0f},
    {"GeldwVorteil", [](Op& o) -> pf::TextBox& { return o.GeldVorteil; }, "350,5",
     [](const Rechenstand& r) { return r.GeldwVorteil; }, 350.5f},
    {"PrivKVZuschuss", [](Op& o) -> pf::TextBox& { return o.Erstatt; }, "200",
     [](const Rechenstand& r) { return r.PrivKVZuschuss; }, 200.0f},
    {"PrivKVBeitrag", [](Op& o) -> pf::TextBox& { return o.FreiBeitrag; }, "400,01",
     [](const Rechenstand& r) { return r.PrivKVBeitrag; }, 400.01f},
    {"PrivPVBeitrag", [](Op& o) -> pf::TextBox& { return o.FreiPflege; }, "60",
     [](const Rechenstand& r) { return r.PrivPVBeitrag; }, 60.0f},
    {"PrivPVZuschuss", [](Op& o) -> pf::TextBox& { return o.ErstPflege; }, "30",
     [](const Rechenstand& r) { return r.PrivPVZuschuss; }, 30.0f},
    {"SteuerfreiAllg", [](Op& o) -> pf::TextBox& { return o.SteuerFrei; }, "50",
     [](const Rechenstand& r) { return r.SteuerfreiAllg; }, 50.0f},
};

TEST(OpSchliessenTest, WritesBackEveryBox) {
  Dialog d(2023, 1);
  MonatWechseln(d, 2);
  // The region first: choosing it fills boxes of its own (levy, minimum, the frame).
  d.op.NeueLaender.SetValue(1);
  d.rs.LandNeu = 0;
  // A gross the tax-free pay lies within.
  d.rs.BruttoEingabe = pf::Variant(3000.0);
  for (const Rueckschrieb& r : kRueckschriebe) r.box(d.op).SetText(r.text);
  d.op.U1Text.SetText("1,6");
  d.op.U2Text.SetText("0,44");
  d.op.BGText.SetText("1,3");
  d.op.MiniKir.SetText("3,6");
  d.op.SteuFreiBen.SetText("Fahrgeld:");
  d.op.BenennungAbzug(0).SetText("Zuschuss:");
  d.op.BenennungAbzug(1).SetText("Miete:");
  d.op.BenennungAbzug(2).SetText("Kindergeld:");
  d.rs.Geaendert = 0;

  ASSERT_FALSE(d.op.Schliessen().has_value());
  for (const Rueckschrieb& r : kRueckschriebe) EXPECT_EQ(r.wert(d.rs), r.erwartet) << r.feld;
  // The rates of the levies and the minimum church tax keep the text as typed.
  EXPECT_EQ(d.rs.SatzU1, pf::Variant("1,6"));
  EXPECT_EQ(d.rs.SatzU2, pf::Variant("0,44"));
  EXPECT_EQ(d.rs.SatzBG, pf::Variant("1,3"));
  EXPECT_EQ(d.rs.KiStMindest, pf::Variant("3,6"));
  EXPECT_EQ(d.rs.SteuerfreiText, "Fahrgeld:");
  EXPECT_EQ(d.rs.NettoAbzugText1, "Zuschuss:");
  EXPECT_EQ(d.rs.NettoAbzugText2, "Miete:");
  EXPECT_EQ(d.rs.NettoAbzugText3, "Kindergeld:");
  EXPECT_EQ(d.rs.LandNeu, 1);
  EXPECT_EQ(d.rs.Geaendert, 1);
  EXPECT_EQ(d.h.lohn.Monatsgeber.value(), 2);
  EXPECT_EQ(d.h.lohn.VorteilsGeld.caption(), "350,50  €");
}

// Whole numbers go to the even neighbour at a half; an empty minimum church tax is 0; a
// previous-year health rate typed as 0 is stored as 0, the rate in force (2023: 14,6 + 2022's
// average extra rate 1,3 = 15,9), which follows the year.
TEST(OpSchliessenTest, WholeNumbersEmptyMinimumAndPreviousYearRate) {
  struct Fall {
    const char* tage;
    int16_t erwartet;
  };
  for (const Fall& f : {Fall{"44,5", 44}, Fall{"45,5", 46}, Fall{"0", 0}}) {
    Dialog d;
    d.op.SVtage.SetText(f.tage);
    d.op.MiniBeKir.SetText("");
    d.rs.KiStMindestBetrag = 3;
    d.rs.KVSatzVorjahr = 15.5f;
    ASSERT_FALSE(d.op.Schliessen().has_value()) << f.tage;
    EXPECT_EQ(d.rs.SVTageAnzahl, f.erwartet) << f.tage;
    EXPECT_EQ(d.rs.KiStMindestBetrag, 0.0f);
    EXPECT_EQ(d.rs.KVSatzVorjahr, 0.0f);  // AltKV "0": the default
    EXPECT_EQ(core::KVSatzDezember(d.rs), 15.9f);
  }
}

// The previous December's rate is refused on the one-off tab with a message that names what
// the law allows, and the state keeps its rate; a lawful one is taken. From payments of 2016 it
// is the insurer's whole rate, not below the general rate 14,6; for payments of 2010 to 2015
// the law fixed it: December 2012 the general 14,6 or the reduced 14,0 (a member without sick
// pay), so a 2023 profile's 15,9 moved to 2013 is refused.
TEST(OpSchliessenTest, VorjahressatzAusserhalbDesGesetzlichenWirdAbgelehnt) {
  struct Fall {
    int jahr;
    const char *falsch, *meldung, *richtig;
    float genommen;
  };
  const Fall faelle[] = {
      {2023, "14,5",
       "Der KV-Beitragssatz im Dezember 2022 schließt den Zusatzbeitrag der Krankenkasse ein und kann nicht unter "
       "dem allgemeinen Beitragssatz von 14,6% liegen! Bitte korrigieren!",
       "14,6", 14.6f},
      {2013, "15,9",
       "Der KV-Beitragssatz im Dezember 2012 war gesetzlich festgelegt und kann nur der allgemeine Beitragssatz von "
       "14,6% oder der ermäßigte von 14% sein! Bitte korrigieren!",
       "14", 14.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Dialog d(f.jahr, 2);
    d.op.EinMalZahl.SetText("1000");
    d.op.variante(1).SetValue(true);
    d.op.Bezeichnung25.SetValue(0);
    d.op.Bezeichnung25.SetValue(1);
    ASSERT_TRUE(d.op.AltKV.visible);
    d.rs.KVSatzVorjahr = 16.2f;
    d.op.AltKV.SetText(f.falsch);
    const std::optional<Schliessablehnung> a = d.op.Schliessen();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->text, f.meldung);
    EXPECT_EQ(a->tab, 1);
    EXPECT_EQ(Fokusname(a), "AltKV");
    EXPECT_EQ(d.rs.KVSatzVorjahr, 16.2f);
    d.op.AltKV.SetText(f.richtig);
    EXPECT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.KVSatzVorjahr, f.genommen);
  }
}

// A user may untick the law's March clause (an employment begun this year has no previous
// year) and type the current year's values: the close keeps both, also after a new payment,
// for the untick states a fact of the year. February 2023, 4.200 a month: the health ceiling
// leaves 2 x 787,50 = 1.575, so 2.500 and 2.600 belong to December 2022 by the law's test.
TEST(OpSchliessenTest, AbgewaehlteMaerzklauselBleibtAuchBeiNeuerZahlung) {
  for (const bool neueZahlung : {false, true}) {
    SCOPED_TRACE(neueZahlung);
    Dialog d(2023, 2);
    d.rs.LaufEntgelt = platform::Currency::FromInt(4200);
    d.h.lohn.SVEntgelt = d.rs.LaufEntgelt;  // the SV pay as the last recomputation found it
    d.op.Geladen = 1;                       // as after the loading: the handlers act
    d.op.variante(1).SetValue(true);
    d.op.EinMalZahl.SetText("2500");
    ASSERT_EQ(d.rs.MaerzKlausel, -1);
    ASSERT_EQ(d.op.SVtage.text(), "360");
    d.op.Bezeichnung25.SetValue(0);  // the user's click
    d.op.SVtage.SetText("30");       // employed from 1 February
    d.op.SVBisher.SetText("0");
    d.op.SVbisherAV.SetText("0");
    d.op.SVbisherRV.SetText("0");
    if (neueZahlung) d.op.EinMalZahl.SetText("2600");
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.MaerzKlausel, 0);
    EXPECT_EQ(d.rs.SVTageAnzahl, 30);
    EXPECT_EQ(d.rs.SVBruttoBisherKV, 0.0f);
  }
}

// ---- Church tax --------------------------------------------------------------------------

struct Kirchenfall {
  const char* name;
  int jahr;
  std::function<void(Op&)> waehlen;
  float satz, kappung, pauschal;
};

// The profile starts at 9 %, no cap, flat 7 % (PauKir(5)); unchosen options keep the state.
const Kirchenfall kKirche[] = {
    {"PauKir(0) 2000", 2000, [](Op& o) { o.PauKir(0).SetValue(true); }, 9, 0, 4.5f},
    {"PauKir(0) 2001", 2001, [](Op& o) { o.PauKir(0).SetValue(true); }, 9, 0, 4},
    {"PauKir(9)", 2023, [](Op& o) { o.PauKir(9).SetValue(true); }, 9, 0, 9},
    {"PauKir(6), verdeckt: 4,5 + 0,5 x 6", 2023, [](Op& o) { o.PauKir(6).SetValue(true); }, 9, 0, 7.5f},
    {"PauKir(1)", 2023, [](Op& o) { o.PauKir(1).SetValue(true); }, 9, 0, 5},
    {"8 %", 2023, [](Op& o) { o.Acht.SetValue(true); }, 8, 0, 7},
    {"Kappung 3 %", 2023, [](Op& o) { o.Option2.SetValue(true); }, 9, 3, 7},
    {"Kappung 3,5 %", 2023, [](Op& o) { o.Option3.SetValue(true); }, 9, 3.5f, 7},
    {"Kappung 4 %", 2023, [](Op& o) { o.Option4.SetValue(true); }, 9, 4, 7},
    {"nicht kirchensteuerpflichtig", 2023, [](Op& o) { o.Kirchensteuerpflichtig.SetValue(0); }, 0, 0, 7},
    {"keine Option gewählt", 2023,
     [](Op& o) {
       o.Neun.SetValue(false);
       o.Option1.SetValue(false);
       o.PauKir(5).SetValue(false);
     },
     9, 2.5f, 6.5f},
};

TEST(OpSchliessenTest, ChurchTaxOptionsByYear) {
  for (const Kirchenfall& k : kKirche) {
    SCOPED_TRACE(k.name);
    Dialog d(k.jahr);
    d.rs.KiStKappSatz = 2.5f;  // stands only where no cap option is chosen
    d.rs.KiStPauschalSatz = 6.5f;
    k.waehlen(d.op);
    d.rs.KiStSatz = 9;
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.KiStSatz, k.satz);
    EXPECT_EQ(d.rs.KiStKappSatz, k.kappung);
    EXPECT_EQ(d.rs.KiStPauschalSatz, k.pauschal);
  }
}

// ---- Capital-forming payments: the employer's part and its panels ---------------------------

struct VLFall {
  const char* name;
  int jahr;
  int16_t wahl;
  int16_t zuBrutto;
  const char* anders;  // typed into the box for another value
  float anteil;
  const char* anzeige;  // nullptr: hidden
};

// Options 0 to 6 are steps of 13 DM before 2002 and of 10 euro from 2002; option 7 the
// amount the box for another value shows.
const VLFall kVL[] = {
    {"13 DM im Brutto", 2001, 1, 0, "0", 13, "(13,00)"},
    {"13 DM zum Brutto", 2001, 1, 1, "0", 13, "13,00+"},
    {"6 x 13 DM", 2001, 6, 0, "0", 78, "(78,00)"},
    {"4 x 10 Euro", 2023, 4, 0, "0", 40, "(40,00)"},
    {"anderer Wert 26,59", 2023, 7, 1, "26,59", 26.59f, "26,59+"},
    {"nichts", 2023, 0, 1, "55", 0, nullptr},
};

TEST(OpSchliessenTest, EmployerPartOfCapitalFormingPaymentsAndItsPanels) {
  for (const VLFall& v : kVL) {
    SCOPED_TRACE(v.name);
    Dialog d(v.jahr);
    d.h.lohn.VL.SetVisible(v.anzeige == nullptr);
    d.h.lohn.VL.SetCaption("alt");
    d.op.ArbGebTeilWahl = v.wahl;
    d.rs.VWLAGzuBrutto = v.zuBrutto;
    d.rs.VWLBetrag = 80;  // above every part of the table, which the close would refuse
    d.op.Text1.SetText(v.anders);
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.VWLAGAnteil, v.anteil);
    // The recomputation that follows every close shows the part.
    core::Neuberechnung(d.h.lohn.kontext());
    EXPECT_EQ(d.h.lohn.VL.visible, v.anzeige != nullptr);
    EXPECT_EQ(d.h.lohn.VL.caption(), v.anzeige ? v.anzeige : "");
    EXPECT_EQ(d.h.lohn.VermLeistu.caption(), v.jahr < 2002 ? "80,00 DM" : "80,00  €");
  }
}

// A total typed after the employer's part was chosen may have fallen below the part: the
// close refuses on tab 3 and keeps the part it had.
TEST(OpSchliessenTest, EmployerPartAboveTheTotalIsRefused) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t wahl;
    const char* anders;  // typed into the box for another value
    float gesamt;        // VWLBetrag
    bool abgelehnt;
  };
  const Fall faelle[] = {
      {"3 x 10 Euro über 20", 2023, 3, "0", 20, true},     // 30 > 20
      {"2 x 10 Euro gleich 20", 2023, 2, "0", 20, false},  // 20 = 20
      {"2 x 13 DM über 25", 2001, 2, "0", 25, true},       // 26 > 25
      {"2 x 13 DM gleich 26", 2001, 2, "0", 26, false},
      {"anderer Wert 25 über 20", 2023, 7, "25", 20, true},
      {"anderer Wert 19,99 unter 20", 2023, 7, "19,99", 20, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Dialog d(f.jahr);
    d.op.ArbGebTeilWahl = f.wahl;
    // The part typed while the total was higher; the total typed afterwards.
    d.rs.VWLBetrag = 100;
    d.op.Text1.SetText(f.anders);
    d.rs.VWLBetrag = f.gesamt;
    d.rs.VWLAGAnteil = 5;
    const auto ablehnung = d.op.Schliessen();
    ASSERT_EQ(ablehnung.has_value(), f.abgelehnt);
    if (!f.abgelehnt) {
      EXPECT_NE(d.rs.VWLAGAnteil, 5.0f);
      continue;
    }
    EXPECT_EQ(ablehnung->text,
              "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!");
    EXPECT_EQ(ablehnung->titel, "Eingabe korrigieren!");
    EXPECT_EQ(ablehnung->stil, platform::msg::kExclamation);
    EXPECT_EQ(ablehnung->tab, 3);
    EXPECT_EQ(ablehnung->fokus, f.wahl == 7 ? &d.op.Text1 : nullptr);
    EXPECT_EQ(d.rs.VWLAGAnteil, 5.0f);
  }
}

// ---- Levy, cap and flat rate -------------------------------------------------------------

TEST(OpSchliessenTest, InsolvencyLevyByYear) {
  struct Fall {
    int jahr;
    int16_t weg;
    float satz;
  };
  const Fall faelle[] = {
      {2008, 0, 0},     {2009, 0, 0.1f},  {2010, 0, 0.41f}, {2010, 1, 0},     {2011, 0, 0},     {2012, 0, 0.04f},
      {2013, 0, 0.15f}, {2014, 0, 0.15f}, {2015, 0, 0.15f}, {2016, 0, 0.12f}, {2017, 0, 0.09f}, {2018, 0, 0.06f},
      {2019, 0, 0.06f}, {2020, 0, 0.06f}, {2021, 0, 0.12f}, {2022, 0, 0.09f}, {2023, 0, 0.06f}, {2023, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + (f.weg ? " ohne Umlage" : ""));
    Dialog d(f.jahr);
    d.rs.InsoUmlageWeg = f.weg;
    d.rs.InsoUmlageSatz = 9;
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.InsoUmlageSatz, f.satz);
  }
}

TEST(OpSchliessenTest, DirectInsuranceCap) {
  struct Fall {
    int16_t begrenzen;
    const char* beitrag;
    float dv, gekappt;  // the latter the recomputation's, no longer the close's
  };
  // The close takes the premium as typed, whatever the box; the flat-taxed part is the
  // recomputation's.
  for (const Fall& f : {Fall{1, "300", 300, 146}, Fall{0, "300", 300, 300}, Fall{1, "100", 100, 100}}) {
    SCOPED_TRACE(f.beitrag);
    Dialog d;
    d.rs.DVBegrenzen = f.begrenzen;
    d.rs.DVGrenzeMonat = 146;
    d.op.DirektVers.SetText(f.beitrag);
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.DVBeitrag, f.dv);
  }
}

// The year's flat rate is 15 % up to 1995 and 20 % from 1996; from 2005 a direct insurance
// is flat-taxed at 20 % only under the old law and not at all under the tax-free one;
// short-term employment bears 25 % in every case.
TEST(OpSchliessenTest, FlatRateByYearLawAndShortTermEmployment) {
  struct Fall {
    int jahr;
    bool kurzfrist;
    const char* direktVers;
    int16_t neuesRecht;
    int16_t satz;
  };
  const Fall faelle[] = {
      {1995, false, "0", 0, 15},   {1996, false, "0", 0, 20},  {2004, false, "100", 1, 20},
      {2005, false, "100", 0, 20}, {2005, false, "100", 1, 0}, {2005, false, "0", 1, 20},
      {2023, false, "100", 1, 0},  {2023, true, "0", 1, 25},   {1995, true, "0", 0, 25},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + (f.kurzfrist ? " kurzfristig " : " ") + f.direktVers + " Recht " +
                 std::to_string(f.neuesRecht));
    Dialog d(f.jahr);
    d.rs.DVNeuesRecht = f.neuesRecht;
    d.rs.PauschalsteuerSatz = 7;
    d.op.Kurzfrist.SetValue(f.kurzfrist ? 1 : 0);
    d.op.DirektVers.SetText(f.direktVers);
    ASSERT_FALSE(d.op.Schliessen().has_value());
    EXPECT_EQ(d.rs.PauschalsteuerSatz, f.satz);
  }
}

// ---- Bad input ---------------------------------------------------------------------------

struct Fehleingabe {
  std::function<pf::TextBox&(Op&)> box;
  const char* text;
  int tab;
};

pf::TextBox& Box(Op& o, pf::TextBox Op::*feld) { return o.*feld; }

#define FELD(name) [](Op& o) -> pf::TextBox& { return Box(o, &Op::name); }
#define ELEMENT(name, i) [](Op& o) -> pf::TextBox& { return o.name(i); }

// Every box the close reads, with a text that is no number for it. Boxes that clean up
// their input keep only a beginning of a number ("," or a lone "-"); the others keep any
// text: two decimal signs, a sign where none may be typed, an exponent, a currency sign,
// more days than a whole number holds.
const Fehleingabe kFehleingaben[] = {
    {FELD(FreiBeitrag), ",", 0},
    {FELD(FreiPflege), ",", 0},
    {FELD(Erstatt), ",", 0},
    {FELD(ErstPflege), ",", 0},
    {FELD(SVtage), "40000", 1},
    {FELD(SVtage), "-1", 1},
    {FELD(EZbisher), "1e3", 1},
    {FELD(SteuBisher), "-5", 1},
    {FELD(AltKV), "1..0", 1},
    {FELD(SVBisher), "1,2,3", 1},
    {FELD(SVbisherAV), "1,2,3", 1},
    {FELD(SVbisherRV), "1,2,3", 1},
    {FELD(MiniBeKir), "1,2,3", 2},
    {FELD(MiniBeKir), ",", 2},
    {FELD(GeldVorteil), "1,2,3", 5},
    {FELD(U1Text), ",", 5},
    {FELD(U2Text), ",", 5},
    {FELD(BGText), ",", 5},
    {FELD(KammBei), "1,2,3", 5},
    {FELD(Kammab), "5 €", 5},
    {FELD(Kammmax), "1,2,3", 5},
    {FELD(SVbrutto), "1,2,3", 5},
    {FELD(DirektVers), ",", 6},
    {FELD(SteuerFrei), ",", 6},
    // A lone "-" becomes "-0" as it is typed; a lone decimal sign waits for its digits.
    {ELEMENT(SonstAbzug, 0), ",", 6},
    {ELEMENT(SonstAbzug, 1), ",", 6},
    {ELEMENT(SonstAbzug, 2), "-,", 6},
};

// The close refuses a box that holds no number before it checks or writes anything: the
// message with the exclamation icon, its tab, the focus on the box with its text selected;
// the state, the main window's month and the dialog stay as they were.
TEST(OpSchliessenTest, BadInputInAnyBoxChangesNothing) {
  for (const Fehleingabe& f : kFehleingaben) {
    Dialog d(2023, 5);
    pf::TextBox& box = f.box(d.op);
    SCOPED_TRACE(box.name() + " \"" + f.text + "\"");
    d.rs.EZBetrag = support::Euro(500);
    d.rs.BruttoEingabe = 1000.0;
    d.rs.GleitzoneAn = -1;  // the zone question would come first
    d.op.SonstAbzug(0).SetText("-7");
    d.op.SSTab1.SetTab(3);
    box.SetVisible(true);  // the user typed into it
    box.SetEnabled(true);
    box.SetText(f.text);
    const std::vector<std::string> vorher = support::Zustand(d.rs);
    const int16_t monatsgeber = d.h.lohn.Monatsgeber.value();
    const size_t fensteraufrufe = d.h.dienste.forms.calls.size();

    d.op.Befehl1_Click();

    const auto& gezeigt = d.h.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, kUngueltig);
    EXPECT_EQ(gezeigt[0].style, msg::kExclamation);
    EXPECT_EQ(gezeigt[0].title, "");
    EXPECT_EQ(d.op.SSTab1.tab(), f.tab);
    EXPECT_EQ(d.op.activeControl(), &box);
    EXPECT_EQ(box.selStart, 0);
    EXPECT_EQ(box.selLength, Zeichenzahl(box.text()));
    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(d.rs)), "");
    EXPECT_EQ(d.h.lohn.Monatsgeber.value(), monatsgeber);
    EXPECT_EQ(d.h.dienste.forms.calls.size(), fensteraufrufe) << "neither hidden nor unloaded";
  }
}

// A month that is no number or lies outside the year never reaches the state, even when it
// is in the box without the month's own handling (which asks for another): the close
// refuses it like any text that is no number.
TEST(OpSchliessenTest, MonthOutsideTheYearIsRefused) {
  for (const char* monat : {"0", "13", "12,6", "1,2,"}) {
    SCOPED_TRACE(monat);
    Dialog d(2023, 5);
    d.op.Monat.onChange = nullptr;
    d.op.Monat.SetText(monat);
    const std::optional<Schliessablehnung> a = d.op.Schliessen();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->text, kUngueltig);
    EXPECT_EQ(a->tab, 1);
    EXPECT_EQ(Fokusname(a), "Monat");
    EXPECT_EQ(d.rs.RechenMonat, 5);
  }
}

// Only the net items take a sign; blanks around a number and grouped thousands are fine.
TEST(OpSchliessenTest, SignedNetItemsAndGroupedAmountsPass) {
  Dialog d;
  d.op.SonstAbzug(1).SetText("-1.250,75");
  d.op.GeldVorteil.SetText(" 1.000 ");
  ASSERT_FALSE(d.op.Schliessen().has_value());
  EXPECT_EQ(d.rs.NettoBeAbzug[1], -1250.75f);
  EXPECT_EQ(d.rs.GeldwVorteil, 1000.0f);
}

// ---- The button ----------------------------------------------------------------------------

// A refusal shown by the button: the message, the tab named, the box focused and selected.
TEST(OpSchliessenTest, ButtonShowsARefusalOnItsTab) {
  Dialog d;
  d.rs.BruttoEingabe = 2000.0;
  d.rs.VersorgBezug = 100;
  d.op.JanVBezug.SetText("0");
  const size_t fensteraufrufe = d.h.dienste.forms.calls.size();
  d.op.Befehl1_Click();
  ASSERT_EQ(d.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(d.h.dienste.messages.shown[0].prompt,
            "Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!");
  EXPECT_EQ(d.h.dienste.messages.shown[0].style, msg::kOkOnly);
  EXPECT_EQ(d.op.SSTab1.tab(), 4);
  EXPECT_EQ(d.op.activeControl(), &d.op.JanVBezug);
  EXPECT_EQ(d.op.JanVBezug.selLength, 1);
  EXPECT_EQ(d.h.dienste.forms.calls.size(), fensteraufrufe);
}

// A refusal of a cumulative value keeps the tab the user is on.
TEST(OpSchliessenTest, ButtonKeepsTheTabForACumulativeValue) {
  Dialog d(2023, 2);
  Genau(d);
  d.op.SSTab1.SetTab(1);
  d.op.SVbisherRV.SetVisible(true);    // shown with the precise method
  d.op.SVbisherRV.SetText("7300,01");  // 1 x 7300 + 0,01
  d.op.Befehl1_Click();
  ASSERT_EQ(d.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(d.h.dienste.messages.shown[0].prompt, Kumuliert("RV", 1));
  EXPECT_EQ(d.op.SSTab1.tab(), 1);
  EXPECT_EQ(d.op.activeControl(), &d.op.SVbisherRV);
}

// A completed close hides the dialog, enables the main window again when the user keeps it on
// top (its layer is the desktop's business and stays as ticked), moves the health-rate scroll
// bar to the rate (14,6 % -> 146) and unloads.
TEST(OpSchliessenTest, ButtonClosesHidesEnablesTheMainWindowAndUnloads) {
  for (const int16_t oben : {int16_t{-1}, int16_t{0}}) {
    SCOPED_TRACE(oben);
    Dialog d(2023, 4);
    MonatWechseln(d, 5);
    d.rs.ImmerVordergrund = oben;
    d.h.lohn.SetTopMost(oben == -1);
    d.h.lohn.SetEnabled(false);
    d.h.lohn.HBildlauf1.SetValue(100);
    d.rs.BeitrSatzKV = 14.6f;
    const size_t vorher = d.h.dienste.forms.calls.size();
    d.op.Befehl1_Click();
    EXPECT_TRUE(d.h.dienste.messages.shown.empty());
    const auto& aufrufe = d.h.dienste.forms.calls;
    ASSERT_EQ(aufrufe.size(), vorher + 2);
    EXPECT_EQ(aufrufe[vorher].what + " " + aufrufe[vorher].form, "Hide Op");
    EXPECT_EQ(aufrufe[vorher + 1].what + " " + aufrufe[vorher + 1].form, "Unload Op");
    EXPECT_EQ(d.h.lohn.topMost(), oben == -1);
    EXPECT_EQ(d.h.lohn.enabled, oben == -1);
    EXPECT_EQ(d.h.lohn.HBildlauf1.value(), 146);
    EXPECT_EQ(d.h.lohn.Monatsgeber.value(), 5);
    EXPECT_EQ(d.rs.Geaendert, 1);
  }
}

// ---- Open and close without a change ------------------------------------------------------

// The profile as start-up leaves it: the employer's levy rates the start settings give every
// profile (default "0"), then the settings derived by the dialog's loading.
void WieNachDemStart(Hauptfenster& h) {
  h.rs.SatzU1 = h.rs.SatzU2 = h.rs.SatzBG = pf::Variant("0");
  Einstellungen_ableiten(h.lohn);
}

struct Rundgang {
  int jahr;
  const char* abgeleitet;  // the members the close derives, "before -> after"
};

// Nothing: a close without a change keeps every member, the changed flag included. (The close
// once stored the minimum church tax's number 0 as the text "0", a previous-year health rate
// of 0 as the previous December's default, 14,6 % up to 2008, 14,0 % for December 2009 and
// 15,9 % for December 2022, set the flat wage-tax rate of 20 % where the year setter left the 0
// of the tax-free law without a direct insurance, and marked the profile changed.)
const Rundgang kRundgaenge[] = {{1995, ""}, {2003, ""}, {2010, ""}, {2023, ""}};

// The dialog opened on a profile whose settings start-up derived, and closed at once, keeps
// every member of the state but those the close derives; it goes without a message.
TEST(OpSchliessenTest, OpenAndCloseWithoutAChangeKeepsTheState) {
  for (const Rundgang& r : kRundgaenge) {
    SCOPED_TRACE(r.jahr);
    Hauptfenster h(JC(r.jahr), 5);
    h.lohn.Monatsgeber.SetValue(5);
    WieNachDemStart(h);
    h.rs.Geaendert = 0;
    const std::vector<std::string> vorher = support::Zustand(h.rs);
    h.dienste.forms.whileModal = [](pf::Form& f) { dynamic_cast<Op&>(f).Befehl1_Click(); };

    Einstellungen_zeigen(h.lohn, {-1, ""});

    EXPECT_EQ(support::Zustandsunterschiede(vorher, support::Zustand(h.rs)), r.abgeleitet);
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
  }
}

// A close that changes an item of the profile marks it changed, one that changes none leaves
// the flag as it was: a typed chamber rate, an untick of the March clause (January 2023, a
// payment of 5.000 on 1.300, which the clause would charge to December 2022), nothing.
TEST(OpSchliessenTest, GeaendertNurWennEinPostenSichAendert) {
  struct Fall {
    const char* name;
    std::function<void(Op&)> aendern;
    int16_t geaendert;
  };
  const Fall faelle[] = {
      {"nichts", [](Op&) {}, 0},
      {"Kammersatz", [](Op& op) { op.KammBei.SetText("0,2"); }, 1},
      {"Märzklausel abgewählt", [](Op& op) { op.Bezeichnung25.SetValue(0); }, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(2023), 1);
    h.lohn.Monatsgeber.SetValue(1);
    h.lohn.GeldEingabe.SetValue(1300);
    h.rs.EZBetrag = support::Euro(5000);
    WieNachDemStart(h);
    core::Neuberechnung(h.lohn.kontext());
    ASSERT_EQ(h.rs.MaerzKlausel, -1);
    h.rs.Geaendert = 0;
    h.dienste.forms.whileModal = [&f](pf::Form& fenster) {
      Op& op = dynamic_cast<Op&>(fenster);
      f.aendern(op);
      op.Befehl1_Click();
    };
    Einstellungen_zeigen(h.lohn, {-1, ""});
    EXPECT_EQ(h.rs.Geaendert, f.geaendert);
  }
}

// The same with the capital-forming payments and the pension receipts filled in: their
// members come back as they were, a pensioner's rates switched off included.
TEST(OpSchliessenTest, OpenAndCloseKeepsCapitalFormingAndPensionInputs) {
  struct Fall {
    const char* name;
    int jahr;
    float vwl, anteil;    // VWLBetrag, VWLAGAnteil (= VWLAGAnteilAnders when no option's step)
    int16_t rentner;      // AltersrentenBezug
    int16_t geburtsjahr;  // GeburtsjahrIndex; 1939 + index, at least 65 in the year
  };
  const Fall faelle[] = {
      {"2010 Optionen", 2010, 40, 20, 0, 5},         // 1944: 66 in 2010
      {"2010 andere Werte", 2010, 33, 25.5f, 0, 6},  // 1945: 65 in 2010
      {"2023 Rentner", 2023, 52.5f, 26.59f, 1, 19},  // 1958: 65 in 2023
      {"2001 DM", 2001, 39, 26, 0, 0},
  };
  const char* const felder[] = {
      "VWLBetrag(",          "VWLAGAnteil(",          "VWLAGAnteilAnders(", "VWLAGzuBrutto(", "VersorgBezug(",
      "VersorgBeginnIndex(", "VersorgSonderzahlung(", "VersorgBezugJan(",   "Alter64(",       "GeburtsjahrIndex(",
      "AltersrentenBezug(",  "BeitrSatzKV(",          "BeitrSatzRV(",       "BeitrSatzAV(",   "RVSatzAn(",
      "AVSatzAn(",           "KnappSatzAn(",          "KnappZuschlagSatz("};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), 5);
    h.lohn.Monatsgeber.SetValue(5);
    WieNachDemStart(h);
    core::Rechenstand& rs = h.rs;
    rs.VWLBetrag = f.vwl;
    rs.VWLAGAnteil = f.anteil;
    rs.VWLAGAnteilAnders = f.anteil;
    rs.VWLAGzuBrutto = 1;
    rs.BruttoEingabe = platform::Currency::FromInt(3000);
    rs.VersorgBezug = 500.5f;
    rs.VersorgSonderzahlung = platform::Currency::FromInt(1200);
    rs.VersorgBezugJan = platform::Currency::FromInt(480);
    rs.VersorgBeginnIndex = 3;
    rs.Alter64 = 1;
    rs.GeburtsjahrIndex = f.geburtsjahr;
    if (f.rentner) {
      // As the pensioner box leaves them in 2023: pension and unemployment off, reduced
      // health rate 14.0.
      rs.AltersrentenBezug = 1;
      rs.BeitrSatzRV = rs.BeitrSatzAV = rs.KnappZuschlagSatz = 0;
      rs.RVSatzAn = rs.AVSatzAn = rs.KnappSatzAn = 0;
      rs.BeitrSatzKV = 14.0f;
    }
    rs.Geaendert = 0;
    const std::vector<std::string> vorher = support::Zustand(rs);
    h.dienste.forms.whileModal = [](pf::Form& fenster) { dynamic_cast<Op&>(fenster).Befehl1_Click(); };

    Einstellungen_zeigen(h.lohn, {-1, ""});

    const std::string unterschiede = support::Zustandsunterschiede(vorher, support::Zustand(rs));
    for (const char* feld : felder) EXPECT_EQ(unterschiede.find(feld), std::string::npos) << unterschiede;
    EXPECT_TRUE(h.dienste.messages.shown.empty());
  }
}

// The same with the benefit in kind, the employer items, a direct insurance under either law,
// a tax-free amount and the net items filled in: they come back as they were.
TEST(OpSchliessenTest, OpenAndCloseKeepsBenefitDirectInsuranceAndNetInputs) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t neuesRecht;  // DVNeuesRecht
    float dv;            // DVBeitrag
  };
  const Fall faelle[] = {
      {"2010 altes Recht", 2010, 0, 100},
      {"2023 neues Recht", 2023, 1, 200},
      {"2003 ohne DV", 2003, 0, 0},
  };
  const char* const felder[] = {
      "GeldwVorteil(",    "SVBruttoAbwAktiv(",    "SVBruttoAbw(",  "SatzU1(",          "SatzU2(",
      "SatzBG(",          "DVNeuesRecht(",        "DVVerzicht(",   "DVBeitrag(",       "DVBegrenzen(",
      "SteuerfreiAllg(",  "SteuerfreiText(",      "NettoBeAbzug(", "NettoAbzugText1(", "NettoAbzugText2(",
      "NettoAbzugText3(", "KiStPauschalPflicht(", "PauschalStAN("};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(JC(f.jahr), 5);
    h.lohn.Monatsgeber.SetValue(5);
    WieNachDemStart(h);
    core::Rechenstand& rs = h.rs;
    rs.BruttoEingabe = platform::Currency::FromInt(3000);
    rs.GeldwVorteil = 250.5f;
    rs.SVBruttoAbwAktiv = 1;
    rs.SVBruttoAbw = 2800;
    rs.SatzU1 = pf::Variant("1,6");
    rs.SatzU2 = pf::Variant("0,44");
    rs.SatzBG = pf::Variant("1,3");
    rs.DVNeuesRecht = f.neuesRecht;
    rs.DVVerzicht = 1;
    rs.DVBeitrag = f.dv;
    rs.DVBegrenzen = 1;
    rs.SteuerfreiAllg = 44;
    rs.SteuerfreiText = "Jobticket:";
    rs.NettoBeAbzug = {-50, 25.5f, 0};
    rs.NettoAbzugText1 = "Miete:";
    rs.NettoAbzugText2 = "Zuschuss:";
    rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
    rs.KiStPauschalPflicht = 1;
    rs.PauschalStAN = 1;
    rs.Geaendert = 0;
    const std::vector<std::string> vorher = support::Zustand(rs);
    h.dienste.forms.whileModal = [](pf::Form& fenster) { dynamic_cast<Op&>(fenster).Befehl1_Click(); };

    Einstellungen_zeigen(h.lohn, {-1, ""});

    const std::string unterschiede = support::Zustandsunterschiede(vorher, support::Zustand(rs));
    for (const char* feld : felder) EXPECT_EQ(unterschiede.find(feld), std::string::npos) << unterschiede;
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
  }
}

}  // namespace
}  // namespace tarvex::dialogs
