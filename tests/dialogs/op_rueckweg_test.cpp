// Every amount box the settings dialog fills from the calculation state gives the value back
// exactly: set in the state, saved in a profile, the profile read (whose settings derivation
// loads the dialog once), the dialog loaded again. The box shows the value as a plain number
// its own parser takes, and the state holds the value it was given, also at the top of the
// box's range and for amounts of eight digits from older profiles, which the exponent form of
// their shortest text ("1,234567E+07") made ten million times smaller, and for amounts below
// 0,0001 ("1E-05" became 1).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tarif/rechenstand.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/einstellungen.hpp"
#include "dialogs/op.hpp"
#include "platform/numeric/number_parse.hpp"
#include "storage/formate/profil.hpp"
#include "storage/profil_zustand.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using core::Rechenstand;
using mainwindow::testing::Hauptfenster;

// One box: the state member it shows (set and read as a double), and what makes the dialog
// fill it (the one-off payment's details, a deviating contribution gross, private health
// insurance, an amount that is no capital-forming step).
struct Feld {
  const char* name;
  std::function<pf::TextBox&(Op&)> box;
  std::function<void(Rechenstand&, double)> setzen;
  std::function<double(const Rechenstand&)> lesen;
  std::function<void(Rechenstand&)> vorher = {};
  bool minus = false;
  bool jahr = false;  // an amount of the year so far: its limit is the year's, else the month's
  bool cent = false;  // held to the cent (the one-off payment)
};

// A single member of the state.
template <float Rechenstand::*M>
std::function<void(Rechenstand&, double)> Setzen() {
  return [](Rechenstand& rs, double w) { rs.*M = static_cast<float>(w); };
}
template <float Rechenstand::*M>
std::function<double(const Rechenstand&)> Lesen() {
  return [](const Rechenstand& rs) { return static_cast<double>(rs.*M); };
}

#define TARVEX_EINZEL(m) Setzen<&Rechenstand::m>(), Lesen<&Rechenstand::m>()

// The one-off payment, held to the cent.
std::function<void(Rechenstand&, double)> EinmalzahlungSetzen() {
  return [](Rechenstand& rs, double w) { rs.EZBetrag = support::Euro(w); };
}
std::function<double(const Rechenstand&)> EinmalzahlungLesen() {
  return [](const Rechenstand& rs) { return rs.EZBetrag.ToDouble(); };
}

void Einmalmodus(Rechenstand& rs) {
  rs.EZModus = 1;
  rs.EZBetrag = support::Euro(1000);
}
// The contribution pay so far reaches the top of its range only as the previous year's under the
// March clause: for a month of the year the tab, and a profile read, hold it to the months'
// ceilings. The payment is one the law settles in the previous year in February whatever the
// pay (above twice any year's health ceiling), so reading the profile keeps the clause.
void Maerzklausel(Rechenstand& rs) {
  Einmalmodus(rs);
  rs.EZBetrag = support::Euro(20000);
  rs.RechenMonat = 2;
  rs.MaerzKlausel = -1;
}
void Privat(Rechenstand& rs) { rs.PrivKVAktiv = 1; }

std::function<pf::TextBox&(Op&)> Box(pf::TextBox Op::*b) {
  return [b](Op& op) -> pf::TextBox& { return op.*b; };
}
std::function<pf::TextBox&(Op&)> Abzug(int i) {
  return [i](Op& op) -> pf::TextBox& { return op.SonstAbzug(i); };
}
std::function<void(Rechenstand&, double)> AbzugSetzen(size_t i) {
  return [i](Rechenstand& rs, double w) { rs.NettoBeAbzug[i] = static_cast<float>(w); };
}
std::function<double(const Rechenstand&)> AbzugLesen(size_t i) {
  return [i](const Rechenstand& rs) { return static_cast<double>(rs.NettoBeAbzug[i]); };
}

// The boxes whose amount the loading takes from other choices are not among them: the
// direct insurance's tax-free and SV-free amounts (from its contribution), the minimum church
// tax and the chamber levy (from the federal state), the private premiums (from the
// insurance mode).
const Feld kFelder[] = {
    {"SonstAbzug(0)", Abzug(0), AbzugSetzen(0), AbzugLesen(0), {}, true},
    {"SonstAbzug(1)", Abzug(1), AbzugSetzen(1), AbzugLesen(1), {}, true},
    {"SonstAbzug(2)", Abzug(2), AbzugSetzen(2), AbzugLesen(2), {}, true},
    {"GeldVorteil", Box(&Op::GeldVorteil), TARVEX_EINZEL(GeldwVorteil)},
    {"DirektVers", Box(&Op::DirektVers), TARVEX_EINZEL(DVBeitrag)},
    {"SteuerFrei", Box(&Op::SteuerFrei), TARVEX_EINZEL(SteuerfreiAllg)},
    {"EinMalZahl", Box(&Op::EinMalZahl), EinmalzahlungSetzen(), EinmalzahlungLesen(), {}, false, true, true},
    {"SVBisher", Box(&Op::SVBisher), TARVEX_EINZEL(SVBruttoBisherKV), Maerzklausel, false, true},
    {"SVbisherAV", Box(&Op::SVbisherAV), TARVEX_EINZEL(SVBruttoBisherAV), Maerzklausel, false, true},
    {"SVbisherRV", Box(&Op::SVbisherRV), TARVEX_EINZEL(SVBruttoBisherRV), Maerzklausel, false, true},
    {"SteuBisher", Box(&Op::SteuBisher), TARVEX_EINZEL(SteuerBruttoBisher), Einmalmodus, false, true},
    {"EZbisher", Box(&Op::EZbisher), TARVEX_EINZEL(EinmalBisher), Einmalmodus, false, true},
    {"SVbrutto", Box(&Op::SVbrutto), TARVEX_EINZEL(SVBruttoAbw), [](Rechenstand& rs) { rs.SVBruttoAbwAktiv = 1; }},
    {"Versorgung", Box(&Op::Versorgung), TARVEX_EINZEL(VersorgBezug)},
    {"GesamtPKPV", Box(&Op::GesamtPKPV), [](Rechenstand& rs, double w) { rs.PrivKVPVBeitrag = w; },
     [](const Rechenstand& rs) { return rs.PrivKVPVBeitrag; }, Privat},
    // 99999,99 and 0,00005 are no multiple of the 10-euro steps: "anderer Wert".
    {"AndVerm", Box(&Op::AndVerm), TARVEX_EINZEL(VWLBetrag)},
};

#undef TARVEX_EINZEL

// The main window after a new profile of August 2023, the settings derivation registered as
// in the program.
struct Fenster {
  Hauptfenster h{123, 8};
  Fenster() {
    h.fenster.AbleitungAnmelden(Einstellungen_ableiten);
    h.lohn.Startwerte_setzen();
  }
};

TEST(OpRueckweg, JedesBetragsfeldGibtDenWertGenauZurueck) {
  struct Wert {
    double wert;
    const char* text;  // the box's text
  };
  // The top of each box's range: 99.999,99 for an amount of a month, 9.999.999 for one of the
  // year so far. Seven digits: the profile's number text (9999999, 99999.99) holds them
  // exactly, and a single reads "99999,99" back as itself.
  // The one-off payment is held to the cent, any amount up to the year's limit: its smallest
  // step is a cent, and 123.456,78 comes back as typed.
  const std::vector<Wert> monat{{99999.99, "99999,99"}, {0.00005, "0,00005"}};
  const std::vector<Wert> jahr{{9999999, "9999999"}, {0.00005, "0,00005"}};
  const std::vector<Wert> cent{{9999999, "9999999"}, {0.01, "0,01"}, {123456.78, "123456,78"}};
  for (const Feld& f : kFelder) {
    for (const Wert& w : f.cent ? cent : f.jahr ? jahr : monat) {
      const double wert = f.minus ? -w.wert : w.wert;
      const std::string text = std::string(f.minus ? "-" : "") + w.text;
      SCOPED_TRACE(std::string(f.name) + " " + text);
      // The state of the stored type: a single holds 0,00005 as 4.99999987e-05.
      Rechenstand probe;
      f.setzen(probe, wert);
      const double gespeichert = f.lesen(probe);

      Fenster vorher;
      if (f.vorher) f.vorher(vorher.h.rs);
      f.setzen(vorher.h.rs, wert);
      const std::string bytes = storage::WriteProfile(storage::ProfilAusZustand(vorher.h.lohn));

      Fenster nachher;
      const storage::Profillesung lesung = storage::ParseProfile(bytes);
      ASSERT_TRUE(lesung.profil) << lesung.fehler;
      nachher.h.lohn.ProfilLaedt = 1;
      storage::ProfilAnwenden(nachher.h.lohn, lesung);
      EXPECT_EQ(f.lesen(nachher.h.rs), gespeichert) << "after reading the profile";

      Op op{nachher.h.lohn};
      op.Load();
      EXPECT_EQ(f.box(op).text(), text);
      EXPECT_EQ(f.lesen(nachher.h.rs), gespeichert) << "after filling the dialog";
      // The box's text, read as the close reads it, is the same value again.
      const auto gelesen = Zahl(f.box(op).text(), nachher.h.rs.separators, f.minus);
      ASSERT_TRUE(gelesen.has_value());
      f.setzen(probe, *gelesen);
      EXPECT_EQ(f.lesen(probe), gespeichert) << "read back from the box";
      op.Unload();
    }
  }
}

// Without a profile in between: the dialog filled from an eight-digit amount shows all eight
// digits (12345678 is a single exactly; its shortest text 12345680 would be another amount)
// and leaves the amount as it was.
TEST(OpRueckweg, AchtstelligerBetragBleibtBeimFuellen) {
  for (const Feld& f : kFelder) {
    SCOPED_TRACE(f.name);
    Fenster g;
    if (f.vorher) f.vorher(g.h.rs);
    f.setzen(g.h.rs, f.minus ? -12345678.0 : 12345678.0);
    Op op{g.h.lohn};
    op.Load();
    EXPECT_EQ(f.box(op).text(), f.minus ? "-12345678" : "12345678");
    EXPECT_EQ(f.lesen(g.h.rs), f.minus ? -12345678.0 : 12345678.0);
    op.Unload();
  }
}

// One rule on both sides: just beyond the largest amount its box takes, a profile is refused
// for the item the box shows, naming the box's limit (at the top it comes back, above).
TEST(OpRueckweg, ProfilNimmtNichtMehrAlsDasFeld) {
  for (const Feld& f : kFelder) {
    const double betrag = f.jahr ? 10000000 : 100000;
    SCOPED_TRACE(f.name);
    Fenster g;
    if (f.vorher) f.vorher(g.h.rs);
    f.setzen(g.h.rs, f.minus ? -betrag : betrag);
    const storage::Profillesung lesung =
        storage::ParseProfile(storage::WriteProfile(storage::ProfilAusZustand(g.h.lohn)));
    EXPECT_FALSE(lesung.profil);
    EXPECT_EQ(lesung.ablehnung, storage::Ablehnung::ZuGross);
    EXPECT_TRUE(lesung.fehler.ends_with(f.jahr ? "höchstens 9.999.999" : "höchstens 99.999,99")) << lesung.fehler;
  }
}

// A fill from the state is no typing: a value beyond its box's limit (kept from an older
// path) is shown as it is and refused by no box, neither when the settings are derived
// hidden (at the start and at every opening) nor when the dialog is loaded; the value stays.
// Once, at the start, that refusal named nothing and came once for each such box.
TEST(OpRueckweg, FuellenAusDemZustandWeistNieZurueck) {
  for (const Feld& f : kFelder) {
    for (const double betrag : f.jahr ? std::vector<double>{10000000} : std::vector<double>{100000, 5000000}) {
      const double wert = f.minus ? -betrag : betrag;
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(wert));
      Fenster g;
      if (f.vorher) f.vorher(g.h.rs);
      f.setzen(g.h.rs, wert);
      g.h.lohn.Einstellungen_ableiten();
      Op op{g.h.lohn};
      op.Load();
      EXPECT_TRUE(g.h.dienste.messages.shown.empty()) << g.h.dienste.messages.shown.front().prompt;
      EXPECT_EQ(f.box(op).text(), Zahltext(static_cast<float>(wert), g.h.rs.separators));
      EXPECT_EQ(f.lesen(g.h.rs), wert);
      op.Unload();
    }
  }
  // What is typed is still judged: another amount beyond the limit is refused, and the box
  // shows the value in force again.
  Fenster g;
  g.h.rs.NettoBeAbzug[2] = 5000000;
  Op op{g.h.lohn};
  op.Load();
  op.SonstAbzug(2).SetText("6000000");
  ASSERT_EQ(g.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(g.h.dienste.messages.shown[0].prompt, pf::kKeineGueltigeZahl);
  EXPECT_EQ(op.SonstAbzug(2).text(), "5000000");
  EXPECT_EQ(g.h.rs.NettoBeAbzug[2], 5000000);
  op.Unload();
}

}  // namespace
}  // namespace tarvex::dialogs
