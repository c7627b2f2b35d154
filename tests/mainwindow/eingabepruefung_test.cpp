// Boxes checked as they change: every beginning of a valid number is taken while the user
// types, the whole text is judged when the box is left or Enter pressed, and only text that
// no further typing makes a number gets the message at once. A refusal changes nothing.
// Also: the focus the handlers move, and the safety net for a handler that fails.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "tests/support/event_failure_guard.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
namespace msg = platform::msg;

constexpr const char* kKeineZahl = "Bitte geben Sie eine gültige Zahl ein!";

// One box of the main window as the user reaches it: how it is prepared (a value accepted
// before), how a key is typed into it, and the state member it sets.
struct Feld {
  const char* name;
  std::function<void(Hauptfenster&)> vorbereiten;
  std::function<platform::Control&(Hauptfenster&)> control;
  std::function<std::string(Hauptfenster&)> text;
  std::function<void(Hauptfenster&, char)> tippen;
  std::function<double(Hauptfenster&)> wert;
};

// A text box takes each key through its key handler; an editable combo box gets its new
// text, as the renderer hands on each edit.
template <class Box>
Feld MachFeld(const char* name, Box& (*box)(Hauptfenster&), std::function<void(Hauptfenster&)> vorbereiten,
              std::function<double(Hauptfenster&)> wert) {
  std::function<void(Hauptfenster&, char)> tippen;
  if constexpr (std::is_same_v<Box, platform::TextBox>) {
    tippen = [box](Hauptfenster& h, char c) { box(h).TypeKey(c); };
  } else {
    tippen = [box](Hauptfenster& h, char c) { box(h).SetText(box(h).text() + c); };
  }
  return {name,
          std::move(vorbereiten),
          [box](Hauptfenster& h) -> platform::Control& { return box(h); },
          [box](Hauptfenster& h) { return box(h).text(); },
          std::move(tippen),
          std::move(wert)};
}

platform::ComboBox& KVPLUS(Hauptfenster& h) { return h.lohn.KVPLUSCmb; }
platform::ComboBox& PflegeKinder(Hauptfenster& h) { return h.lohn.PflegeKinderCmb; }
platform::TextBox& MehrKind(Hauptfenster& h) { return h.lohn.MehrKind; }
platform::TextBox& Faktor(Hauptfenster& h) { return h.lohn.Faktorverf; }
platform::TextBox& Brutto(Hauptfenster& h) { return h.lohn.DDE; }
platform::TextBox& Klasse(Hauptfenster& h) { return h.lohn.DDEStK; }

// August 2023, class IV (the factor field is enabled), a value accepted in every box:
// extra rate 1,2, two children under 25, three child allowances, factor 0,8, gross 1800.
const Feld& FeldNamens(const std::string& name) {
  static const Feld felder[] = {
      MachFeld(
          "KVPLUSCmb", KVPLUS, [](Hauptfenster& h) { h.lohn.KVPLUSCmb.SetText("1,2"); },
          [](Hauptfenster& h) { return static_cast<double>(h.rs.BeitrSatzKVZusatz); }),
      MachFeld(
          "PflegeKinderCmb", PflegeKinder, [](Hauptfenster& h) { h.lohn.PflegeKinderCmb.SetText("2"); },
          [](Hauptfenster& h) { return static_cast<double>(h.rs.PVKinderUnter25); }),
      MachFeld(
          "MehrKind", MehrKind,
          [](Hauptfenster& h) {
            h.lohn.Kinder(9).Click();
            h.lohn.MehrKind.SetText("3");
          },
          [](Hauptfenster& h) { return static_cast<double>(h.rs.KfbZahl); }),
      MachFeld(
          "Faktorverf", Faktor, [](Hauptfenster& h) { h.lohn.Faktorverf.SetText("0,8"); },
          [](Hauptfenster& h) { return h.rs.FaktorverfWert; }),
      MachFeld(
          "DDE", Brutto, [](Hauptfenster& h) { h.lohn.DDE.SetText("1800"); },
          [](Hauptfenster& h) { return h.rs.BruttoEingabe.ToDouble(); }),
      MachFeld(
          "DDEStK", Klasse, [](Hauptfenster& h) { h.lohn.DDEStK.SetText("4"); },
          [](Hauptfenster& h) { return static_cast<double>(h.rs.LStKlasse); }),
  };
  for (const Feld& f : felder) {
    if (name == f.name) return f;
  }
  throw std::invalid_argument(name);
}

TEST(Eingabepruefung, TastenfolgenJeFeld) {
  struct Fall {
    const char* feld;
    const char* getippt;        // typed key by key into the emptied box
    size_t meldungenTippen;     // messages while typing
    double wertGetippt;         // the state member after the last key
    size_t meldungenVerlassen;  // messages when the box is left
    const char* textDanach;     // the box after it was left
    double wertDanach;
  };
  const Fall faelle[] = {
      // "1," and "," are beginnings of 1,6 and ,5: no message, the rate follows the digits.
      {"KVPLUSCmb", "1,6", 0, 1.6, 0, "1,6", 1.6},
      {"KVPLUSCmb", ",5", 0, 0.5, 0, ",5", 0.5},
      {"KVPLUSCmb", "1,", 0, 1.0, 0, "1,", 1.0},
      // Left with only a separator: the message, the last accepted 1,2 comes back.
      {"KVPLUSCmb", ",", 0, 1.2, 1, "1,2", 1.2},
      // Emptied and left: "0".
      {"KVPLUSCmb", "", 0, 1.2, 0, "0", 0.0},
      // A letter can never become a number: the message at once; "1" typed before stays.
      {"KVPLUSCmb", "1a", 1, 1.0, 0, "1", 1.0},
      {"KVPLUSCmb", "3,5", 1, 3.0, 0, "3,", 3.0},  // above 3 % at the 5: refused, "3," stays
      {"PflegeKinderCmb", "3", 0, 3.0, 0, "3", 3.0},
      {"PflegeKinderCmb", ",", 0, 2.0, 1, "2", 2.0},
      {"PflegeKinderCmb", "", 0, 2.0, 0, "0", 0.0},
      {"PflegeKinderCmb", "x", 1, 2.0, 0, "2", 2.0},
      // The count of child allowances, shown in halves once the box is left.
      {"MehrKind", "2,7", 0, 2.5, 0, "2,5", 2.5},
      {"MehrKind", ",", 0, 3.0, 1, "3,0", 3.0},
      {"MehrKind", "", 0, 3.0, 0, "0,0", 0.0},
      {"MehrKind", "1.0", 0, 1.0, 1, "1,0", 1.0},  // "1.0" may still become 1.000: judged on leaving
      {"MehrKind", "2x", 1, 2.0, 0, "2,0", 2.0},   // told once, while typing
      // The factor field drops every key but digits and the comma; left it shows the factor's
      // own digits, as a profile saved with it shows it again (no factor, 1, as "1,000").
      {"Faktorverf", "0,75", 0, 0.75, 0, "0,75", 0.75},
      {"Faktorverf", ",9", 0, 0.9, 0, "0,9", 0.9},
      {"Faktorverf", "0a,5", 0, 0.5, 0, "0,5", 0.5},
      {"Faktorverf", ",", 0, 0.8, 1, "0,8", 0.8},
      {"Faktorverf", "", 0, 0.8, 0, "1,000", 1.0},
      // The second comma: refused, the "0" typed before stays, which is no factor (held as 1, as
      // a profile reads a factor of 0).
      {"Faktorverf", "0,,", 1, 1.0, 0, "1,000", 1.0},
      {"DDE", "2500,5", 0, 2500.5, 0, "2500,5", 2500.5},
      {"DDE", ",", 0, 1800.0, 1, ",", 1800.0},
      {"DDE", "", 0, 1800.0, 0, "", 1800.0},    // a link that delivers nothing leaves the gross
      {"DDE", "-", 1, 1800.0, 0, "-", 1800.0},  // no sign in a gross: told at once, not again
      {"DDEStK", "-", 0, 4.0, 1, "-", 4.0},
      {"DDEStK", "2", 0, 2.0, 0, "2", 2.0},
      {"DDEStK", "z", 1, 4.0, 0, "z", 4.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " \"" + f.getippt + "\"");
    const Feld& feld = FeldNamens(f.feld);
    Hauptfenster h(123, 8);
    h.lohn.Steuerklasse(4).SetValue(true);
    feld.vorbereiten(h);
    platform::Control& box = feld.control(h);
    // The user empties the box: the beginning of every number, taken without a word.
    if (auto* t = dynamic_cast<platform::TextBox*>(&box)) t->SetText("");
    if (auto* c = dynamic_cast<platform::ComboBox*>(&box)) c->SetText("");
    h.dienste.messages.shown.clear();

    for (const char* c = f.getippt; *c; ++c) feld.tippen(h, *c);
    EXPECT_EQ(h.dienste.messages.shown.size(), f.meldungenTippen);
    EXPECT_NEAR(feld.wert(h), f.wertGetippt, 1e-6);
    for (const auto& m : h.dienste.messages.shown) {
      EXPECT_TRUE(m.prompt == kKeineZahl || m.prompt == "Zusatzbeitrag über 3% wird nicht akzeptiert!") << m.prompt;
    }

    // Leaving the box (as Tab or a click elsewhere does) judges what is left.
    h.dienste.messages.shown.clear();
    box.Validate();
    box.LostFocus();
    ASSERT_EQ(h.dienste.messages.shown.size(), f.meldungenVerlassen);
    if (f.meldungenVerlassen > 0) {
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, kKeineZahl);
      EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kExclamation);
    }
    EXPECT_EQ(feld.text(h), f.textDanach);
    EXPECT_NEAR(feld.wert(h), f.wertDanach, 1e-6);
  }
}

TEST(Eingabepruefung, AbgewiesenerKinderzahltextWeichtDerGeltendenZahl) {
  // 5,5 child allowances in force; a pasted "12,3,4", a count above 99,5 and, on leaving, an
  // unfinished "1.0" are refused: each time the message, and the box shows 5,5 again,
  // selected, while 5,5 stays in force.
  Hauptfenster h(123, 8);
  h.lohn.Kinder(9).Click();
  h.lohn.MehrKind.SetText("5,5");
  h.lohn.MehrKind.LostFocus();
  ASSERT_FLOAT_EQ(h.rs.KfbZahl, 5.5f);
  for (const char* text : {"12,3,4", "100", "1.0"}) {
    SCOPED_TRACE(text);
    h.dienste.messages.shown.clear();
    h.lohn.MehrKind.SetText(text);
    h.lohn.MehrKind.Validate();
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, kKeineZahl);
    EXPECT_EQ(h.lohn.MehrKind.text(), "5,5");
    EXPECT_EQ(h.lohn.MehrKind.selStart, 0);
    EXPECT_EQ(h.lohn.MehrKind.selLength, 3);
    EXPECT_FLOAT_EQ(h.rs.KfbZahl, 5.5f);
    EXPECT_TRUE(h.lohn.Kinder(9).value());
  }
}

TEST(Eingabepruefung, EnterPrueftWieDasVerlassen) {
  Hauptfenster h(123, 8);
  h.lohn.KVPLUSCmb.SetText("1,2");
  h.lohn.KVPLUSCmb.SetText(",");
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  h.lohn.KVPLUSCmb.Validate();  // Enter in the box
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,2");
}

TEST(Eingabepruefung, AbgewiesenerTextLaesstDenZustandUnveraendert) {
  // Gross 3000 with the extra rate 1,2: a refused text leaves the results, the rate and the
  // changed flag exactly as they were.
  Hauptfenster h(123, 8);
  h.lohn.GeldEingabe.SetValue(3000);
  h.lohn.KVPLUSCmb.SetText("1,2");
  const std::string krank = h.lohn.KrankBei.caption();
  const std::string netto = h.lohn.NettoE.caption();
  h.rs.Geaendert = 0;
  h.lohn.SetFocus(h.lohn.KVPLUSCmb);
  h.lohn.KVPLUSCmb.SetText("1,2,");
  h.lohn.FocusLeft(h.lohn.KVPLUSCmb);
  EXPECT_EQ(h.lohn.KVPLUSCmb.text(), "1,2");
  EXPECT_FLOAT_EQ(h.rs.BeitrSatzKVZusatz, 1.2f);
  EXPECT_EQ(h.lohn.KrankBei.caption(), krank);
  EXPECT_EQ(h.lohn.NettoE.caption(), netto);
  EXPECT_EQ(h.rs.Geaendert, 0);
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
}

// ---- Focus ---------------------------------------------------------------------------------

TEST(Fokus, MehrSetztDieSchreibmarkeInsZahlenfeld) {
  Hauptfenster h;
  h.lohn.Steuerklasse(1).SetValue(true);
  h.lohn.Kinder(3).Click();  // 1,5
  h.lohn.Kinder(9).Click();  // "mehr"
  EXPECT_EQ(h.lohn.activeControl(), &h.lohn.MehrKind);
  EXPECT_EQ(h.lohn.TakeFocusRequest(), &h.lohn.MehrKind);  // what the renderer applies
  EXPECT_TRUE(h.lohn.MehrKind.visible);
  // Its focus handler selected the count for typing over it.
  EXPECT_EQ(h.lohn.MehrKind.text(), "1,5");
  EXPECT_EQ(h.lohn.MehrKind.selStart, 0);
  EXPECT_EQ(h.lohn.MehrKind.selLength, 3);
  h.lohn.MehrKind.TypeKey('4');
  EXPECT_EQ(h.rs.KfbZahl, 4.0f);
}

TEST(Fokus, KlassenwahlNachDemLesenFokussiertDieKlasse) {
  Hauptfenster h;
  h.rs.LStKlasse = 3;
  h.lohn.Klassenwahl_setzen();
  EXPECT_TRUE(h.lohn.Steuerklasse(3).value());
  EXPECT_EQ(h.lohn.activeControl(), &h.lohn.Steuerklasse(3));
}

TEST(Fokus, DasVerlasseneFeldWirdGeprueftUndVerliertDenFokus) {
  // Moving the focus on from the child box judges it and rewrites it in halves.
  Hauptfenster h;
  h.lohn.Steuerklasse(1).SetValue(true);
  h.lohn.Kinder(9).Click();
  h.lohn.MehrKind.SetText("2,7");
  h.lohn.SetFocus(h.lohn.Kommentar);
  EXPECT_EQ(h.lohn.MehrKind.text(), "2,5");
  EXPECT_EQ(h.lohn.activeControl(), &h.lohn.Kommentar);
  // A hidden or disabled control does not take the focus.
  h.lohn.Kinder(2).Click();
  ASSERT_FALSE(h.lohn.MehrKind.visible);
  h.lohn.SetFocus(h.lohn.MehrKind);
  EXPECT_EQ(h.lohn.activeControl(), &h.lohn.Kommentar);
}

// ---- The month scroll bar -------------------------------------------------------------------

TEST(Monatsregler, ZiehenZeigtUndRechnetJedenMonat) {
  // Dragged from January to July and back to March: each month the thumb reaches is shown
  // and computed at once, the care children of July 2023 included; the change at the end
  // applies March once more.
  Hauptfenster h(123, 1);
  h.lohn.GeldEingabe.SetValue(3000);
  const std::string januar = h.lohn.Monat.caption();
  h.lohn.Monatsgeber.Drag(7);
  EXPECT_EQ(h.rs.RechenMonat, 7);
  EXPECT_NE(h.lohn.Monat.caption(), januar);
  EXPECT_TRUE(h.lohn.PflegeKinderCmb.visible);  // children under 25 count from July 2023
  h.lohn.Monatsgeber.Drag(3);
  EXPECT_EQ(h.rs.RechenMonat, 3);
  EXPECT_FALSE(h.lohn.PflegeKinderCmb.visible);
  const std::string maerz = h.lohn.Monat.caption();
  h.lohn.Monatsgeber.EndDrag();
  EXPECT_EQ(h.rs.RechenMonat, 3);
  EXPECT_EQ(h.lohn.Monat.caption(), maerz);
}

// ---- The safety net for a failing handler ---------------------------------------------------

TEST(Sicherheitsnetz, EinFehlerImHandlerWirdGemeldetUndDasFensterArbeitetWeiter) {
  Hauptfenster h;
  h.SicherheitsnetzZulassen();
  h.lohn.GeldEingabe.SetValue(3000);
  const std::string steuer = h.lohn.Steuern.caption();
  // The numeric layer throws on an overflow; here a handler meets one.
  h.lohn.ID.onChange = [] { throw platform::NumericOverflow("Überlauf"); };
  {
    const support::InternalErrorExpected erwartet;
    h.lohn.ID.SetText("7");
  }
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt.");
  EXPECT_EQ(h.dienste.messages.shown[0].style, msg::kCritical);

  // The window still answers: the gross bar recomputes as before.
  h.lohn.GeldEingabe.SetValue(2000);
  EXPECT_NE(h.lohn.Steuern.caption(), steuer);
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
}

TEST(Sicherheitsnetz, EinFehlerTiefImEreignisBeendetDieGanzeAktionEinmal) {
  // A failure in an event raised by another handler stops the action where the user started
  // it: the rest of the outer handler does not run, and the message comes once.
  Hauptfenster h;
  h.SicherheitsnetzZulassen();
  bool weiter = false;
  h.lohn.ID.onChange = [] { throw std::runtime_error("innen"); };
  h.lohn.Kommentar.onChange = [&] {
    h.lohn.ID.SetText("8");
    weiter = true;
  };
  const support::InternalErrorExpected erwartet;
  h.lohn.Kommentar.SetText("Notiz");
  EXPECT_FALSE(weiter);
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Interner Fehler: innen; die letzte Aktion wurde nicht ausgeführt.");
  // A timer's failure is caught the same way.
  h.lohn.Zeit.onTimer = [] { throw std::runtime_error("Uhr"); };
  h.lohn.Zeit.SetEnabled(true);
  h.lohn.Zeit.SetInterval(1000);
  h.lohn.Zeit.Tick();
  EXPECT_EQ(erwartet.failures().size(), 2u);
  EXPECT_EQ(h.dienste.messages.shown.size(), 2u);
}

}  // namespace
}  // namespace tarvex::mainwindow
