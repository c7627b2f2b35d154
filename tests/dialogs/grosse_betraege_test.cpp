// Amounts too large for the computation. Every number box of the settings dialog and of its
// input windows, every number box of the main window and the amount prompts of the gross-up
// searches take the largest amount of their kind and refuse the next larger one when it is
// typed, so that no stored value can make a recomputation overflow. The sweeps find the
// boxes by enumerating each window's number boxes: a box a window gains fails the sweep
// until it is given its limit here.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "dialogs/bav.hpp"
#include "dialogs/pkw.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/numeric/number_parse.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

constexpr const char* kUngueltig = "Bitte geben Sie eine gültige Zahl ein!";

// The largest text a box takes and the next larger amount, which it refuses.
struct Grenze {
  const char* groesster;
  const char* naechster;
};
constexpr Grenze kMonat{"99.999,99", "100.000"};  // an amount of a month, and a cent more
constexpr Grenze kMonatMinus{"-99.999,99", "-100.000"};
constexpr Grenze kJahr{"9.999.999", "9.999.999,01"};  // an amount of a year
constexpr Grenze kProzent{"100", "100,01"};           // a rate in percent
constexpr Grenze kMonatsnummer{"12", "13"};
constexpr Grenze kTage{"32767", "32768"};  // the contribution days, a 16-bit count

// The limits are the kinds' limits of the strict parser.
TEST(GrosseBetraege, DieTabellenGrenzenSindDieDerBetragsarten) {
  const pf::Separators trenner{",", "."};
  const auto zahl = [&](const char* text) { return pf::StrictAmountUpTo(text, trenner, true, 1e12).value(); };
  EXPECT_EQ(zahl(kMonat.groesster), pf::kHoechsterMonatsbetrag);
  EXPECT_EQ(zahl(kJahr.groesster), pf::kHoechsterJahresbetrag);
  EXPECT_EQ(zahl(kProzent.groesster), pf::kHoechsterProzentsatz);
  for (const Grenze& g : {kMonat, kJahr, kProzent}) {
    EXPECT_TRUE(pf::IsStrictAmountBeyond(g.naechster, trenner, false, zahl(g.groesster))) << g.naechster;
  }
}

// What the message and input boxes showed since a mark: their prompts, the input boxes' by
// title.
struct Gezeigt {
  Hauptfenster& h;
  size_t meldungen = h.dienste.messages.shown.size();
  size_t eingaben = h.dienste.inputs.asked.size();

  std::vector<std::string> Seither() const {
    std::vector<std::string> alle;
    for (size_t i = meldungen; i < h.dienste.messages.shown.size(); ++i) {
      alle.push_back(h.dienste.messages.shown[i].prompt);
    }
    for (size_t i = eingaben; i < h.dienste.inputs.asked.size(); ++i) {
      alle.push_back("Eingabe: " + h.dienste.inputs.asked[i].title);
    }
    return alle;
  }
  bool Hat(const std::string& text) const {
    for (const std::string& s : Seither()) {
      if (s == text) return true;
    }
    return false;
  }
};

// The name of a box as the tables give it: "SonstAbzug(1)" for a member of a control array.
std::string Boxname(const pf::TextBox& box) { return box.name(); }

std::vector<pf::TextBox*> Zahlenfelder(pf::Form& form) {
  std::vector<pf::TextBox*> felder;
  for (pf::Control* c : form.controls()) {
    if (auto* box = dynamic_cast<pf::TextBox*>(c); box != nullptr && box->holdsNumber) felder.push_back(box);
  }
  return felder;
}

// Recomputes the main window as an ordinary and as a short-term employment (its employer's
// flat taxes on the pay); a failure escaping fails the test.
void Neu_berechnen(Hauptfenster& h) {
  core::Neuberechnung(h.lohn.kontext());
  const int16_t satz = h.rs.PauschalsteuerSatz;
  h.rs.PauschalsteuerSatz = 25;
  core::Neuberechnung(h.lohn.kontext());
  h.rs.PauschalsteuerSatz = satz;
  core::Neuberechnung(h.lohn.kontext());
}

// ---- The settings dialog --------------------------------------------------------------------

struct OpFeld {
  Grenze grenze;
  std::string ablehnung = kUngueltig;         // what refuses the next larger amount
  std::function<void(Op&)> vorbereiten = {};  // what a user does first
};

// Every number box of the settings dialog; a disabled one only shows the general tax-free amount. The employer's part of the capital-forming payments
// ("anderer Wert") is refused above their total, which here stands at its own limit.
const std::map<std::string, OpFeld>& OpFelder() {
  static const std::map<std::string, OpFeld> felder = {
      {"GesamtPKPV", {kMonat}},
      // The company pension's parts show what the recomputation derives: no limit to type to.
      {"SteuerFrei2", {}},
      {"Steuerfrei3", {}},
      {"SVFrei2", {}},
      {"SVFrei3", {}},
      {"Pauschal2", {}},
      {"FreiBeitrag", {kMonat}},
      {"FreiPflege", {kMonat}},
      {"Erstatt", {kMonat}},
      {"ErstPflege", {kMonat}},
      {"Monat", {kMonatsnummer, "Eingabe: Eingabe"}},
      {"SVtage", {kTage}},
      {"EinMalZahl", {kJahr}},
      {"EZbisher", {kJahr}},
      {"SteuBisher", {kJahr}},
      {"AltKV", {kProzent}},
      {"SVBisher", {kJahr}},
      {"SVbisherAV", {kJahr}},
      {"SVbisherRV", {kJahr}},
      {"MiniBeKir", {kMonat}},
      {"MiniKir", {kMonat}},
      {"AndVerm", {kMonat}},
      {"Text1",
       {kMonat, "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!",
        [](Op& op) { op.AndVerm.SetText(kMonat.groesster); }}},
      {"Versorgung", {kMonat}},
      {"JanVBezug", {kMonat}},
      {"SonderVBezug", {kJahr}},
      {"GeldVorteil", {kMonat}},
      {"U1Text", {kProzent}},
      {"U2Text", {kProzent}},
      {"BGText", {kProzent}},
      {"KammBei", {kProzent}},
      {"Kammab", {kMonat}},
      {"Kammmax", {kMonat}},
      {"SVbrutto", {kMonat}},
      {"DirektVers", {kMonat}},
      {"SteuerFrei", {kMonat}},
      {"SVfreiallg", {}},  // shows the general tax-free amount, disabled
      {"SonstAbzug(0)", {kMonatMinus}},
      {"SonstAbzug(1)", {kMonat}},
      {"SonstAbzug(2)", {kMonatMinus}},
  };
  return felder;
}

// The dialog over a profile at the largest gross, every number box at "0" (the month 1) as a
// user finds them, loaded.
struct OpVoll : testing::OpAmHauptfenster {
  OpVoll() : OpAmHauptfenster(2023, 1) {
    rs.BruttoEingabe = pf::Variant(pf::kHoechsterMonatsbetrag);
    for (pf::TextBox* feld : Zahlenfelder(op)) feld->SetText(feld == &op.Monat ? "1" : "0");
    op.Geladen = 1;
  }
};

// A box at its largest amount closes the dialog without "no valid number"; the next larger
// amount is refused at entry or by the close; neither makes a recomputation fail, in an
// ordinary or a short-term employment.
TEST(GrosseBetraege, JedesFeldDesEinstellungsdialogs) {
  OpVoll muster;
  for (pf::TextBox* musterfeld : Zahlenfelder(muster.op)) {
    const std::string name = Boxname(*musterfeld);
    SCOPED_TRACE(name);
    const auto eintrag = OpFelder().find(name);
    ASSERT_NE(eintrag, OpFelder().end()) << "a number box without its limit in the table";
    const OpFeld& f = eintrag->second;
    if (f.grenze.groesster == nullptr) continue;
    for (const bool groesster : {true, false}) {
      const std::string text = groesster ? f.grenze.groesster : f.grenze.naechster;
      SCOPED_TRACE(text);
      OpVoll d;
      if (f.vorbereiten) f.vorbereiten(d.op);
      pf::TextBox* feld = nullptr;
      for (pf::TextBox* b : Zahlenfelder(d.op)) {
        if (Boxname(*b) == name) feld = b;
      }
      ASSERT_NE(feld, nullptr);
      const Gezeigt gezeigt{d.h};
      feld->SetText(text);
      d.op.Befehl1_Click();
      if (groesster) {
        EXPECT_FALSE(gezeigt.Hat(kUngueltig)) << ::testing::PrintToString(gezeigt.Seither());
        EXPECT_FALSE(gezeigt.Hat(f.ablehnung)) << ::testing::PrintToString(gezeigt.Seither());
      } else {
        EXPECT_TRUE(gezeigt.Hat(f.ablehnung)) << ::testing::PrintToString(gezeigt.Seither());
        if (&d.op.Monat != feld) {  // the month's refusal asks for another and takes it
          // Nothing of the refused amount reached the state, neither at entry nor by the
          // close: corrected to 0 and closed, the state is that of a close with 0.
          feld->SetText("0");
          d.op.Befehl1_Click();
          OpVoll ohne;
          if (f.vorbereiten) f.vorbereiten(ohne.op);
          ohne.op.Befehl1_Click();
          ohne.rs.IniPfad = d.rs.IniPfad;  // each has a folder of its own
          // Every change of the one-off payment works out the zone's limit for its question.
          ohne.rs.GleitzoneObergrenze = d.rs.GleitzoneObergrenze;
          EXPECT_EQ(support::Zustandsunterschiede(support::Zustand(ohne.rs), support::Zustand(d.rs)), "");
        }
      }
      Neu_berechnen(d.h);
    }
  }
}

// Net deduction 2 of 999.999.999.999.999 was taken, and every recomputation failed on it:
// refused as it is typed, the box shows the amount in force again, which the close takes.
TEST(GrosseBetraege, NettoAbzugJenseitsDesMonatsbetragsWirdAbgelehnt) {
  OpVoll d;
  d.op.SonstAbzug(1).SetText("-12,5");
  d.op.SonstAbzug(1).SetText("999999999999999");
  ASSERT_EQ(d.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(d.h.dienste.messages.shown[0].prompt, kUngueltig);
  EXPECT_EQ(d.h.dienste.messages.shown[0].title, "Eingabe korrigieren!");
  EXPECT_EQ(d.op.SonstAbzug(1).text(), "-12,5");
  EXPECT_EQ(d.rs.NettoBeAbzug[1], -12.5f);
  d.op.Befehl1_Click();
  EXPECT_EQ(d.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(d.rs.NettoBeAbzug[1], -12.5f);
  Neu_berechnen(d.h);
}

// A first pension payment of 99.999.999.999.999.999 failed in its box already (the currency
// value cannot hold it): refused as it is typed, the box shows the amount in force again.
TEST(GrosseBetraege, VersorgungsbezugJenseitsDesMonatsbetragsWirdAbgelehnt) {
  OpVoll d;
  d.op.JanVBezug.SetText("1250,5");
  d.op.JanVBezug.SetText("99999999999999999");
  ASSERT_EQ(d.h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(d.h.dienste.messages.shown[0].prompt, kUngueltig);
  EXPECT_EQ(d.h.dienste.messages.shown[0].title, "Eingabe korrigieren!");
  EXPECT_EQ(d.op.JanVBezug.text(), "1250,5");
  EXPECT_EQ(d.rs.VersorgBezugJan, pf::Currency::FromRaw(12505000));
  Neu_berechnen(d.h);
}

// ---- The company-car window -----------------------------------------------------------------

// A list price whose benefit is beyond the amount of a month the settings dialog's benefit box
// takes was shown as 1.449.999.998,55 € and written as "1,45E+09": refused as a text that is
// no number, the price in force stays and so does the benefit.
TEST(GrosseBetraege, DienstwagenJenseitsDesMonatsbetragsWirdAbgelehnt) {
  Hauptfenster h;
  pkw p(h.lohn);
  p.Load();
  p.Text1.SetText("35050");  // 350,00 € a month for private use (1 % of 35.000)
  const Gezeigt gezeigt{h};
  p.Text1.SetText("99999999999");
  EXPECT_EQ(gezeigt.Seither(), std::vector<std::string>{kUngueltig});
  EXPECT_EQ(p.Text1.text(), "35050");
  EXPECT_FLOAT_EQ(p.GesamtVorteil, 350.0f);
  EXPECT_EQ(p.Label6.caption(), core::Betragstext(h.rs, pf::Variant(350.0)));
}

// The car window's boxes, each at the largest amount whose total is a month's amount (99.999,99)
// and at the next one. With "1,5%" ticked, daily trips and home trips counted:
// - the list price alone: 1,5 % of 6.666.600 = 99.999,00 (6.666.699 is cut to the same full
//   hundreds); 6.666.700 gives 100.000,50;
// - the further benefit alone: 99.999,99, and a cent more;
// - a price of 100 (private use 1,50): the daily distance at 0,03 % of 100 = 0,03 a km,
//   3.333.283 km give 99.998,49, total 99.999,99; 3.333.284 km give 100.000,02;
// - the same price, 10 home trips: 0,002 % of 100 x 10 = 0,02 a km, 4.999.924 km give
//   99.998,48, total 99.999,98; 4.999.925 km give 100.000,00; the number of trips the same
//   with a distance of 10 km.
TEST(GrosseBetraege, JedesFeldDesDienstwagenfensters) {
  struct Fall {
    const char* box;
    std::function<void(pkw&)> vorbereiten;
    const char* groesster;
    const char* naechster;
  };
  const auto nichts = [](pkw&) {};
  const Fall faelle[] = {
      {"Text1", nichts, "6.666.699", "6.666.700"},
      {"Text3", nichts, kMonat.groesster, kMonat.naechster},
      {"Text2(0)", [](pkw& p) { p.Text1.SetText("100"); }, "3.333.283", "3.333.284"},
      {"Text2(1)",
       [](pkw& p) {
         p.Text1.SetText("100");
         p.FamZahl.SetText("10");
       },
       "4.999.924", "4.999.925"},
      {"FamZahl",
       [](pkw& p) {
         p.Text1.SetText("100");
         p.Text2(1).SetText("10");
       },
       "4.999.924", "4.999.925"},
  };
  Hauptfenster musterfenster;
  pkw muster(musterfenster.lohn);
  for (pf::TextBox* b : Zahlenfelder(muster)) {
    bool bekannt = false;
    for (const Fall& f : faelle) bekannt = bekannt || Boxname(*b) == f.box;
    EXPECT_TRUE(bekannt) << Boxname(*b) << ": a number box without its limit in the table";
  }
  for (const Fall& f : faelle) {
    for (const bool groesster : {true, false}) {
      const std::string text = groesster ? f.groesster : f.naechster;
      SCOPED_TRACE(std::string(f.box) + " " + text);
      Hauptfenster h;
      pkw p(h.lohn);
      p.Load();
      p.Ch2002.Click();
      for (const int16_t art : {0, 1}) p.Art(art).Click();  // daily trips and home trips counted
      f.vorbereiten(p);
      pf::TextBox* feld = nullptr;
      for (pf::TextBox* b : Zahlenfelder(p)) {
        if (Boxname(*b) == f.box) feld = b;
      }
      ASSERT_NE(feld, nullptr);
      const std::string vorher = feld->text();
      const Gezeigt gezeigt{h};
      feld->SetText(text);
      if (groesster) {
        EXPECT_EQ(gezeigt.Seither(), std::vector<std::string>{});
        EXPECT_LE(p.GesamtVorteil, static_cast<float>(pf::kHoechsterMonatsbetrag));
        EXPECT_GE(p.GesamtVorteil, 99999.0f);  // within a euro of the limit
      } else {
        EXPECT_EQ(gezeigt.Seither(), std::vector<std::string>{kUngueltig});
        EXPECT_EQ(feld->text(), vorher);
      }
      p.Command1_Click();
      Neu_berechnen(h);
    }
  }
}

// ---- The company pension window -------------------------------------------------------------

// The pension window's amount is a month's: at its limit it reaches net deduction 2 as a text
// the settings dialog's close takes; a cent more is refused as it is typed, the box keeps the
// amount it held.
TEST(GrosseBetraege, DasFeldDesBAVFensters) {
  for (const bool groesster : {true, false}) {
    const std::string text = groesster ? kMonat.groesster : kMonat.naechster;
    SCOPED_TRACE(text);
    OpVoll d;
    d.op.Befehl3(0).visible = true;  // the support fund
    d.op.Befehl3(0).enabled = true;
    std::string gezeigtNach;
    d.h.dienste.forms.whileModal = [&](pf::Form& f) {
      auto& b = dynamic_cast<BAV&>(f);
      ASSERT_EQ(Zahlenfelder(b), std::vector<pf::TextBox*>{&b.BAVwert});
      b.BAVwert.SetText("400");
      b.BAVwert.SetText(text);
      gezeigtNach = b.BAVwert.text();
      b.Befehl1(1).Click();
    };
    const Gezeigt gezeigt{d.h};
    d.op.Befehl3(0).Click();
    d.h.dienste.forms.whileModal = nullptr;
    if (groesster) {
      EXPECT_EQ(gezeigtNach, text);
      EXPECT_EQ(d.op.SonstAbzug(1).text(), "-99999,99");
    } else {
      EXPECT_TRUE(gezeigt.Hat(kUngueltig)) << ::testing::PrintToString(gezeigt.Seither());
      EXPECT_EQ(gezeigtNach, "400");
      EXPECT_EQ(d.op.SonstAbzug(1).text(), "-400");
    }
    const Gezeigt beimSchliessen{d.h};
    d.op.Befehl1_Click();
    EXPECT_FALSE(beimSchliessen.Hat(kUngueltig)) << ::testing::PrintToString(beimSchliessen.Seither());
    Neu_berechnen(d.h);
  }
}

// ---- The main window ------------------------------------------------------------------------

// The main window's number boxes and editable lists by name: the largest text each takes, the
// next larger one and what refuses it. The boxes of the link to other programs that only show
// results (taxes, surcharge, church tax) take no input; a class beyond the six is the nearest
// one, only a text beyond the range of a double is no number.
// The largest number a double holds as typed digits (308 nines) and one digit more.
const std::string kGroessteZahl(308, '9');
const std::string kJenseits(309, '9');

struct Hauptfeld {
  Grenze grenze;
  std::string ablehnung;
};
constexpr const char* kMaximal = "the gross box's limit";  // its message names the amount

// The message of the gross box's limit, for a limit of `hoechstens`.
std::string Maximal(const core::Rechenstand& rs, double hoechstens) {
  return "Maximal ist Eingabe von " + core::Betragstext(rs, pf::Variant(hoechstens)) + " möglich!!";
}
const std::map<std::string, Hauptfeld>& Hauptfelder() {
  static const std::map<std::string, Hauptfeld> felder = {
      {"Faktorverf", {{"1", "1,001"}, "Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!"}},
      {"MehrKind", {{"99,5", "100"}, kUngueltig}},
      {"DDE", {kMonat, kMaximal}},
      {"DDEStK", {{kGroessteZahl.c_str(), kJenseits.c_str()}, kUngueltig}},
      {"SteuernDDE", {}},
      {"DDESoli", {}},
      {"DDEKi", {}},
      {"KVPLUSCmb", {{"3", "3,01"}, "Zusatzbeitrag über 3% wird nicht akzeptiert!"}},
      {"PflegeKinderCmb", {{"32767", "32768"}, kUngueltig}},
  };
  return felder;
}

// The main window's boxes that take a number as typed text: number boxes and editable lists.
std::vector<std::pair<std::string, std::function<void(const std::string&)>>> Eingabefelder(mainwindow::Lohn& lohn) {
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> felder;
  for (pf::Control* c : lohn.controls()) {
    if (auto* box = dynamic_cast<pf::TextBox*>(c); box != nullptr && box->holdsNumber && !box->multiLine) {
      felder.emplace_back(Boxname(*box), [box](const std::string& text) { box->SetText(text); });
    } else if (auto* liste = dynamic_cast<pf::ComboBox*>(c);
               liste != nullptr && liste->style == pf::ComboBox::Style::DropDownCombo) {
      felder.emplace_back(liste->name(), [liste](const std::string& text) { liste->SetText(text); });
    }
  }
  return felder;
}

TEST(GrosseBetraege, JedesFeldDesHauptfensters) {
  Hauptfenster muster;
  for (const auto& [name, setzen] : Eingabefelder(muster.lohn)) {
    SCOPED_TRACE(name);
    const auto eintrag = Hauptfelder().find(name);
    ASSERT_NE(eintrag, Hauptfelder().end()) << "a number box without its limit in the table";
    const Hauptfeld& f = eintrag->second;
    if (f.grenze.groesster == nullptr) continue;  // shows a result only
    for (const bool groesster : {true, false}) {
      const std::string text = groesster ? f.grenze.groesster : f.grenze.naechster;
      SCOPED_TRACE(text);
      Hauptfenster h;
      for (const auto& [n, feldSetzen] : Eingabefelder(h.lohn)) {
        if (n != name) continue;
        const Gezeigt gezeigt{h};
        feldSetzen(text);
        if (groesster) {
          EXPECT_FALSE(gezeigt.Hat(kUngueltig)) << ::testing::PrintToString(gezeigt.Seither());
          EXPECT_FALSE(gezeigt.Hat(f.ablehnung)) << ::testing::PrintToString(gezeigt.Seither());
        } else {
          const std::string ablehnung =
              f.ablehnung == kMaximal ? Maximal(h.rs, pf::kHoechsterMonatsbetrag) : f.ablehnung;
          EXPECT_EQ(gezeigt.Seither(), std::vector<std::string>{ablehnung});
        }
      }
      Neu_berechnen(h);
    }
  }
}

// A pasted extra rate of 400 nines said "Number out of range" at every key while the text
// stayed: refused as no number, the rate in force stays and is shown.
TEST(GrosseBetraege, ZusatzbeitragJenseitsDesZahlbereichsWirdAbgelehnt) {
  Hauptfenster h;
  h.lohn.KVPLUSCmb.SetText("1,6");
  const float satz = h.rs.BeitrSatzKVZusatz;
  const Gezeigt gezeigt{h};
  h.lohn.KVPLUSCmb.SetText(std::string(400, '9'));
  EXPECT_EQ(gezeigt.Seither(), std::vector<std::string>{kUngueltig});
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,6");
  EXPECT_EQ(h.rs.BeitrSatzKVZusatz, satz);
  Neu_berechnen(h);
}

// ---- The prompts of the gross-up searches ---------------------------------------------------

// Each search's prompt takes the largest amount of its kind and refuses the next larger one
// with the limit's message, then asks again. A wanted personnel cost of 999.999.999.999.999
// made the search fail on the currency value.
TEST(GrosseBetraege, DieAufforderungenDerHochrechnungen) {
  struct Fall {
    const char* name;
    std::function<void(mainwindow::Lohn&)> klicken;
    Grenze grenze;
    double hoechstens;
  };
  const Fall faelle[] = {
      {"Personalkosten", [](mainwindow::Lohn& l) { l.mnupers.Click(); }, kMonat, pf::kHoechsterMonatsbetrag},
      {"Wunschnetto", [](mainwindow::Lohn& l) { l.mnuVorweg.Click(); }, kMonat, pf::kHoechsterMonatsbetrag},
      {"Nettoeinmalzahlung", [](mainwindow::Lohn& l) { l.mnu_einnett.Click(); }, kJahr, pf::kHoechsterJahresbetrag},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster muster;
    // The message of the gross box's limit, with the prompt's limit.
    const std::string meldung = Maximal(muster.rs, f.hoechstens);
    {
      Hauptfenster h;
      h.dienste.inputs.answers = {{f.grenze.groesster, false}};
      const Gezeigt gezeigt{h};
      f.klicken(h.lohn);
      EXPECT_FALSE(gezeigt.Hat(meldung)) << ::testing::PrintToString(gezeigt.Seither());
      Neu_berechnen(h);
    }
    for (const char* zuGross : {f.grenze.naechster, "999999999999999", "9999999999999999999999"}) {
      SCOPED_TRACE(zuGross);
      Hauptfenster h;
      h.dienste.inputs.answers = {{zuGross, false}, {"", true}};
      f.klicken(h.lohn);
      ASSERT_EQ(h.dienste.inputs.asked.size(), 2u);
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, meldung);
      Neu_berechnen(h);
    }
  }
}

}  // namespace
}  // namespace tarvex::dialogs
