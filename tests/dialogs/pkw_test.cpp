// The company-car window: the benefit's formula by its cases, the window's boxes, the driver
// toggle, the electric car by year, the take-over from the settings dialog and from the main
// window's panel, the car files (round trip and every refused file), hints and layout.

#include "dialogs/pkw.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/form6.hpp"
#include "dialogs/pkw_formel.hpp"
#include "mainwindow/fensterregister.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using core::JC;
using mainwindow::testing::Hauptfenster;

constexpr pf::Colour kSchwarz = 0x00000000;
constexpr pf::Colour kRot = 0x000000FF;

TEST(PkwFormel, Faelle) {
  struct Fall {
    const char* name;
    Pkwnutzung n;
    bool ab2019;
    double erwartet;
  };
  auto N = [](double preis, bool privat, bool taeglich, double km0, bool heim, double km1, double fahrten) {
    Pkwnutzung n;
    n.listenpreis = preis;
    n.privat = privat;
    n.taeglich = taeglich;
    n.entfernung = {km0, km1};
    n.heim = heim;
    n.heimfahrten = fahrten;
    return n;
  };
  auto Mit = [](Pkwnutzung n, auto aendern) {
    aendern(n);
    return n;
  };
  const Fall faelle[] = {
      // P = Int(35050 / 100) * 100 = 35000; 1 % = 350.00; 0.03 % * 20 km = 0.006 * 35000 = 210.00.
      {"35,050 with 20 km to work", N(35050, true, true, 20, false, 0, 0), false, 560.00},
      // P = 35000: the 99 above full hundreds count nothing.
      {"35,099 private only", N(35099, true, false, 0, false, 0, 0), false, 350.00},
      // P = Int(0.99) * 100 = 0.
      {"99 below the first hundred", N(99, true, true, 20, false, 0, 0), false, 0.00},
      // 1.5 * 1 % of 35000 = 525.00.
      {"1,5%", Mit(N(35050, true, false, 0, false, 0, 0), [](Pkwnutzung& n) { n.anderthalb = true; }), false, 525.00},
      // Half the list price: 17500 * 1.5 % = 262.50 (0.75 % of P).
      {"1,5% electric 2019",
       Mit(N(35050, true, false, 0, false, 0, 0), [](Pkwnutzung& n) { n.anderthalb = n.elektro = true; }), true,
       262.50},
      // 30 km with a driver count 45 km: 35000 * 0.0003 * 45 = 472.50.
      {"driver for the trips to work",
       Mit(N(35000, false, true, 30, false, 0, 0), [](Pkwnutzung& n) { n.fahrer[0] = true; }), false, 472.50},
      // 12.5 km with a driver = 18.75 km: 35000 * 0.0003 * 18.75 = 196.875, rounded up 196.88.
      {"driver on a half kilometre",
       Mit(N(35000, false, true, 12.5, false, 0, 0), [](Pkwnutzung& n) { n.fahrer[0] = true; }), false, 196.88},
      // 35000 * 0.00002 * 100 km * 4 trips = 280.00.
      {"home trips", N(35000, false, false, 0, true, 100, 4), false, 280.00},
      // With a driver 150 km: 35000 * 0.00002 * 150 * 4 = 420.00.
      {"home trips with a driver",
       Mit(N(35000, false, false, 0, true, 100, 4), [](Pkwnutzung& n) { n.fahrer[1] = true; }), false, 420.00},
      {"home trips ticked without trips", N(35000, false, false, 0, true, 100, 0), false, 0.00},
      // A distance is counted only while its kind is ticked.
      {"distances of kinds not ticked", N(35000, true, false, 20, false, 100, 4), false, 350.00},
      // Half of P = 17500: 1 % = 175.00, 0.03 % * 20 = 105.00, together 280.00.
      {"electric 2019 with trips to work",
       Mit(N(35050, true, true, 20, false, 0, 0), [](Pkwnutzung& n) { n.elektro = true; }), true, 280.00},
      // Half of P = 20000: 200.00 + 20000 * 0.0003 * 10 = 60.00 + 20000 * 0.00002 * 200 * 2 = 160.00.
      {"electric 2019, all three parts",
       Mit(N(40000, true, true, 10, true, 200, 2), [](Pkwnutzung& n) { n.elektro = true; }), true, 420.00},
      // Before 2019 the flag counts nothing: 560.00 as without it.
      {"electric flag in 2018", Mit(N(35050, true, true, 20, false, 0, 0), [](Pkwnutzung& n) { n.elektro = true; }),
       false, 560.00},
      {"nothing ticked", N(35000, false, false, 20, false, 100, 4), false, 0.00},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(Nutzungswert(f.n, f.ab2019), f.erwartet);
  }
}

// The window loaded on the main window over a profile of `jahr`.
struct PkwFenster {
  Hauptfenster h;
  pkw p{h.lohn};
  explicit PkwFenster(int jahr = 2023) : h(JC(jahr)) { p.Load(); }
  std::string Betrag(double wert) const { return core::Betragstext(h.rs, pf::Variant(wert)); }
};

TEST(Pkw, LadenNachJahr) {
  struct Fall {
    int jahr;
    int16_t euroAlsText;
    const char* beschriftung;
    bool elektroFrei;
  };
  const Fall faelle[] = {
      {2001, 0, "Bruttolistenpreis in DM:", false},
      {2018, 0, "Bruttolistenpreis in €:", false},
      {2019, 0, "Bruttolistenpreis in €:", true},
      {2023, -1, "Bruttolistenpreis in EUR:", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    Hauptfenster h(JC(f.jahr));
    h.rs.EuroAlsText = f.euroAlsText;
    pkw p(h.lohn);
    p.Load();
    EXPECT_EQ(p.Label1.caption(), f.beschriftung);
    EXPECT_EQ(p.ElektroChk.enabled, f.elektroFrei);
    EXPECT_EQ(p.ElektroChk.value(), 0);
    EXPECT_EQ(p.Art(2).value(), 1);
    EXPECT_EQ(p.Art(0).value(), 0);
    EXPECT_EQ(p.Label2.caption(), core::Betragstext(h.rs, pf::Variant(0.0f)));
    EXPECT_EQ(p.Label6.caption(), core::Betragstext(h.rs, pf::Variant(0.0f)));
  }
}

TEST(Pkw, EingabenRechnen) {
  PkwFenster f;
  auto& p = f.p;
  // 35,050 with 20 km: 350.00 + 210.00 = 560.00.
  p.Text1.SetText("35050");
  p.Art(0).Click();
  p.Text2(0).SetText("20");
  EXPECT_EQ(p.Label2.caption(), f.Betrag(560.0));
  EXPECT_EQ(p.Label6.caption(), f.Betrag(560.0));
  // Further benefit 50,5: total 610.50, the car's part stays.
  p.Text3.SetText("50,5");
  EXPECT_EQ(p.Label2.caption(), f.Betrag(560.0));
  EXPECT_EQ(p.Label6.caption(), f.Betrag(610.5));
  EXPECT_FLOAT_EQ(p.GesamtVorteil, 610.5f);
  // No usage kind: only the further benefit.
  p.Art(0).Click();
  p.Art(2).Click();
  EXPECT_EQ(p.Nutzungsart(0), 0);
  EXPECT_EQ(p.Nutzungsart(2), 0);
  EXPECT_EQ(p.Label2.caption(), f.Betrag(0.0));
  EXPECT_EQ(p.Label6.caption(), f.Betrag(50.5));
  // "1,5%" on private use: 35000 * 0.015 = 525.00.
  p.Art(2).Click();
  p.Ch2002.Click();
  EXPECT_EQ(p.Label2.caption(), f.Betrag(525.0));
  // Emptying the price box gives "0" and a benefit of 0.
  p.Text1.SetText("");
  EXPECT_EQ(p.Text1.text(), "0");
  EXPECT_EQ(p.Label2.caption(), f.Betrag(0.0));
}

TEST(Pkw, FalscheEingabenAendernNichts) {
  struct Fall {
    const char* name;
    const char* eingabe;
    const char* danach;
    bool meldung;
  };
  // Each box holds "7" before; a pasted text that can never become an amount is refused with
  // a message and the box shows "7" again; the beginning of an amount waits for the rest; a
  // box left empty shows "0".
  const Fall faelle[] = {
      {"letters after a number", "123abc", "7", true},
      {"a minus sign", "-5", "7", true},
      {"an exponent", "1e5", "7", true},
      {"a currency sign", "100€", "7", true},
      {"two decimal commas", "1,2,3", "7", true},
      {"a decimal amount", "12,5", "12,5", false},
      {"a beginning", "1,", "1,", false},
      {"empty", "", "0", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PkwFenster w;
    for (pf::TextBox* feld : {&w.p.Text1, &w.p.Text2(0), &w.p.Text2(1), &w.p.FamZahl, &w.p.Text3}) {
      SCOPED_TRACE(feld->name());
      auto& gezeigt = w.h.dienste.messages.shown;
      gezeigt.clear();
      feld->SetText("7");
      feld->SetText(f.eingabe);
      EXPECT_EQ(feld->text(), f.danach);
      ASSERT_EQ(gezeigt.size(), f.meldung ? 1u : 0u);
      if (f.meldung) {
        EXPECT_EQ(gezeigt[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
        EXPECT_EQ(gezeigt[0].title, "Eingabe korrigieren!");
      }
    }
  }
}

TEST(Pkw, Tastenfilter) {
  struct Fall {
    const char* name;
    const char* dezimal;
    char taste;
    int16_t text1, text3;  // the key as it comes out (0 refused)
  };
  const Fall faelle[] = {
      {"digit", ",", '7', '7', '7'},
      {"letter", ",", 'a', 0, 0},
      {"minus", ",", '-', 0, 0},
      {"comma", ",", ',', ',', ','},
      // In the further benefit a point becomes the user's decimal separator.
      {"point, German separators", ",", '.', '.', ','},
      {"point, English separators", ".", '.', '.', '.'},
      {"backspace", ",", 8, 8, 8},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PkwFenster w;
    w.h.rs.separators = {f.dezimal, std::string(f.dezimal) == "," ? "." : ","};
    EXPECT_EQ(w.p.Text1.KeyPress(static_cast<int16_t>(f.taste)), f.text1);
    EXPECT_EQ(w.p.Text2(1).KeyPress(static_cast<int16_t>(f.taste)), f.text1);
    EXPECT_EQ(w.p.FamZahl.KeyPress(static_cast<int16_t>(f.taste)), f.text1);
    EXPECT_EQ(w.p.Text3.KeyPress(static_cast<int16_t>(f.taste)), f.text3);
  }
}

TEST(Pkw, KennzeichenOhneAnfuehrungszeichen) {
  PkwFenster f;
  f.p.Text4.SetText("K-\"X\" 1");
  EXPECT_EQ(f.p.Text4.text(), "K-'X' 1");
}

TEST(Pkw, FahrerPerDoppelklick) {
  PkwFenster f;
  auto& p = f.p;
  p.Text1.SetText("35000");
  p.Art(2).Click();  // private use off
  p.Art(0).Click();
  // A distance of 0 is not toggled.
  p.Text2(0).DblClick();
  EXPECT_EQ(p.FahrerGestellt[0], 0);
  EXPECT_EQ(p.Text2(0).foreColour, kSchwarz);
  p.Text2(0).SetText("30");
  // 35000 * 0.0003 * 30 = 315.00.
  EXPECT_EQ(p.Label2.caption(), f.Betrag(315.0));
  // With a driver 45 km: 472.50, red.
  p.Text2(0).DblClick();
  EXPECT_EQ(p.FahrerGestellt[0], -1);
  EXPECT_FLOAT_EQ(p.Fahrerfaktor[0], 1.5f);
  EXPECT_EQ(p.Text2(0).foreColour, kRot);
  EXPECT_EQ(p.Label2.caption(), f.Betrag(472.5));
  // The other distance keeps its own driver flag.
  EXPECT_EQ(p.FahrerGestellt[1], 0);
  // A second double click restores 30 km and black.
  p.Text2(0).DblClick();
  EXPECT_EQ(p.FahrerGestellt[0], 0);
  EXPECT_EQ(p.Text2(0).foreColour, kSchwarz);
  EXPECT_EQ(p.Label2.caption(), f.Betrag(315.0));
}

TEST(Pkw, ElektrofahrzeugAb2019) {
  // 2019: ticking halves all parts: 35050 with 20 km: 17500 * (0.01 + 0.006) = 280.00.
  PkwFenster f(2019);
  f.p.Text1.SetText("35050");
  f.p.Art(0).Click();
  f.p.Text2(0).SetText("20");
  f.p.ElektroChk.Click();
  EXPECT_EQ(f.p.Elektrofahrzeug, 1);
  EXPECT_EQ(f.p.Label2.caption(), f.Betrag(280.0));
  f.p.ElektroChk.Click();
  EXPECT_EQ(f.p.Label2.caption(), f.Betrag(560.0));
}

TEST(Pkw, Uebernahme) {
  struct Fall {
    const char* name;
    const char* preis;
    const char* weitere;
    const char* feld;  // the settings dialog's benefit box afterwards
    float vorteil;
  };
  // 35,050 private only: 350.00; plus 0,5 further: 350.50.
  const Fall faelle[] = {
      {"without any input", "0", "0", "0", 0.0f},
      {"private use", "35050", "0", "350", 350.0f},
      {"with a further benefit", "35050", "0,5", "350,5", 350.5f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::OpAmHauptfenster o(2023, 1);
    o.op.GeldVorteil.SetText("99");
    o.rs.GeldwVorteil = 99;
    o.op.Command2.visible = true;
    o.op.Command2.enabled = true;
    o.dienste.forms.whileModal = [&f](pf::Form& form) {
      auto& p = dynamic_cast<pkw&>(form);
      p.Text1.SetText(f.preis);
      p.Text3.SetText(f.weitere);
      p.Command1.Click();
    };
    o.op.Command2.Click();
    EXPECT_EQ(o.op.GeldVorteil.text(), f.feld);
    EXPECT_FLOAT_EQ(o.rs.GeldwVorteil, f.vorteil);
  }
}

TEST(Pkw, AbbrechenSchreibtNichts) {
  testing::OpAmHauptfenster o(2023, 1);
  o.op.GeldVorteil.SetText("99");
  o.rs.GeldwVorteil = 99;
  o.op.Command2.visible = true;
  o.dienste.forms.whileModal = [](pf::Form& form) {
    auto& p = dynamic_cast<pkw&>(form);
    p.Text1.SetText("35050");
    p.Command2.Click();
  };
  o.op.Command2.Click();
  EXPECT_EQ(o.op.GeldVorteil.text(), "99");
  EXPECT_FLOAT_EQ(o.rs.GeldwVorteil, 99.0f);
  EXPECT_TRUE(o.dienste.forms.leftOpen.empty());
}

TEST(Pkw, VomHauptfensterNurGeldwerterVorteil) {
  // A right click on the main window's benefit panel opens the registered window.
  Hauptfenster h;
  PkwRegistrieren(h.fenster);
  h.dienste.forms.whileModal = [](pf::Form& form) {
    auto& p = dynamic_cast<pkw&>(form);
    p.Text1.SetText("35050");
    p.Command1.Click();
  };
  h.lohn.VorteilsGeld_MouseDown(pf::kRightButton);
  // 35,050 private only: 350.00, shown in the panel at once.
  EXPECT_FLOAT_EQ(h.rs.GeldwVorteil, 350.0f);
  EXPECT_EQ(h.lohn.VorteilsGeld.caption(), core::Betragstext(h.rs, pf::Variant(350.0f)));
  // Only the company-car window: no settings dialog is created.
  ASSERT_EQ(h.dienste.forms.calls.size(), 2u);
  EXPECT_EQ(h.dienste.forms.calls[0].what, "ShowModal");
  EXPECT_EQ(h.dienste.forms.calls[0].form, "pkw");
  EXPECT_EQ(h.dienste.forms.calls[1].what, "Unload");
  EXPECT_TRUE(h.neben.calls.empty());
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Pkw, HinweiseImStatus) {
  PkwFenster f;
  auto& p = f.p;
  struct Fall {
    pf::Control* control;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {&p.Text1, "Einschließlich Sonderzubehör und incl. MwSt.!"},
      {&p.Text2(0),
       "Einfache Entfernung; bei dopp. Haushaltsführung von Zweitwohnung zum Arbeitsort; mit Fahrer: "
       "Doppelklick"},
      {&p.Text2(1),
       "Bei doppelter Haushaltsführung: Einfache Entfernung Arbeitsort zu Erstwohnsitz; mit Fahrer: "
       "Doppelklick"},
      {&p.FamZahl, "Anzahl der Heimfahrten pro Monat; in ersten zwei Jahren nur Heimfahrten über 1 pro Woche"},
      {&p.Text3, "weitere geldwerte Sachbezüge hier eintragen"},
      {&p.Label3, "Plus 50% durch Doppelklick auf Kilometerfeld! Werte mit Fahrer sind rot!"},
      {&p.Art(1), "Bei doppelter Haushaltsführung"},
      {&p.Art(2), "Weitere private Benutzung zugelassen, z. B. auch Benutzung durch Ehepartner."},
      {&p.Art(0), ""},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.control->name());
    f.h.lohn.lblStatus.SetCaption("vorher");
    c.control->MouseMove();
    EXPECT_EQ(f.h.lohn.lblStatus.caption(), c.hinweis);
  }
  f.h.lohn.lblStatus.SetCaption("vorher");
  p.MouseMove();
  EXPECT_EQ(f.h.lohn.lblStatus.caption(), "");
}

TEST(Pkw, HinweisfensterModal) {
  PkwFenster f;
  f.p.Command3.Click();
  const auto& calls = f.h.dienste.forms.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().what, "ShowModal");
  EXPECT_EQ(calls.front().form, "Form6");
}

TEST(Pkw, Vergroessert) {
  // Both windows take the main window's enlargement: inner area 1.5 times as wide, sizable.
  for (const bool haken : {false, true}) {
    SCOPED_TRACE(haken);
    Hauptfenster h;
    h.lohn.mnuFenstergross.SetChecked(haken);
    pkw p(h.lohn);
    Form6 hinweise(h.lohn);
    for (pf::Form* fenster : {static_cast<pf::Form*>(&p), static_cast<pf::Form*>(&hinweise)}) {
      SCOPED_TRACE(fenster->name());
      const int breite = fenster->scaleWidth;
      fenster->Load();
      EXPECT_EQ(fenster->scaleWidth, haken ? breite * 3 / 2 : breite);
      EXPECT_EQ(fenster->borderStyle == pf::BorderStyle::Sizable, haken);
    }
  }
}

// ---- Car files ------------------------------------------------------------------------------

struct Autodateien : PkwFenster {
  support::TempFolder ordner;
  explicit Autodateien(int jahr = 2023) : PkwFenster(jahr) { h.rs.OrdnerAutos = ordner.path().string(); }
  std::filesystem::path Pfad(const char* name) const { return ordner / name; }
  void Laden(pkw& fenster, const std::filesystem::path& datei) {
    h.dienste.files.answers.push_back(datei.string());
    fenster.Befehl1(0).Click();
  }
  void Speichern(const std::filesystem::path& datei) {
    h.dienste.files.answers.push_back(datei.string());
    p.Befehl1(1).Click();
  }
};

TEST(PkwDatei, SpeichernUndLaden) {
  Autodateien f;
  auto& p = f.p;
  p.Text4.SetText("K-Ö 123");
  p.Text1.SetText("35050,5");
  p.Art(0).Click();
  p.Art(1).Click();
  p.Text2(0).SetText("20");
  p.Text2(1).SetText("250");
  p.FamZahl.SetText("2");
  p.Text2(1).DblClick();  // a driver for the home trips
  p.Ch2002.Click();
  p.Text3.SetText("50");
  f.Speichern(f.Pfad("auto.ato"));
  EXPECT_TRUE(f.h.dienste.messages.shown.empty());
  // Save dialog as described; the folder of the choice does not change the setting.
  ASSERT_EQ(f.h.dienste.files.asked.size(), 1u);
  EXPECT_TRUE(f.h.dienste.files.asked[0].save);
  EXPECT_EQ(f.h.dienste.files.asked[0].title, "Auto speichern");
  EXPECT_EQ(f.h.dienste.files.asked[0].filter, "Auto-Dateien (*.ato)|*.ato|");
  EXPECT_EQ(f.h.dienste.files.asked[0].extension, "ato");
  EXPECT_EQ(f.h.dienste.files.asked[0].folder, f.ordner.path().string() + "/");  // with an empty name field
  EXPECT_EQ(support::ReadBytes(f.Pfad("auto.ato")),
            "\"K-\xD6 123\",\"35050,5\",-1,-1,-1,\"20\",\"250\",\"2\",0,-1,0\r\n");

  // A fresh window takes items 1 to 11; "1,5%" and the further benefit stay as designed.
  pkw neu(f.h.lohn);
  neu.Load();
  f.Laden(neu, f.Pfad("auto.ato"));
  EXPECT_EQ(f.h.dienste.files.asked[1].title, "Auto laden");
  EXPECT_FALSE(f.h.dienste.files.asked[1].save);
  EXPECT_EQ(neu.Text4.text(), "K-Ö 123");
  EXPECT_EQ(neu.Text1.text(), "35050,5");
  EXPECT_EQ(neu.Art(0).value(), 1);
  EXPECT_EQ(neu.Art(1).value(), 1);
  EXPECT_EQ(neu.Art(2).value(), 1);
  EXPECT_EQ(neu.Nutzungsart(1), 1);
  EXPECT_EQ(neu.Text2(0).text(), "20");
  EXPECT_EQ(neu.Text2(1).text(), "250");
  EXPECT_EQ(neu.FamZahl.text(), "2");
  EXPECT_EQ(neu.FahrerGestellt[0], 0);
  EXPECT_EQ(neu.FahrerGestellt[1], -1);
  EXPECT_EQ(neu.Text2(1).foreColour, kRot);
  EXPECT_EQ(neu.Ch2002.value(), 0);
  EXPECT_EQ(neu.Text3.text(), "0");
  // P = 35000: 350.00 + 35000 * 0.0003 * 20 = 210.00 + 35000 * 0.00002 * 375 * 2 = 525.00.
  EXPECT_EQ(neu.Label2.caption(), f.Betrag(1085.0));
  EXPECT_EQ(f.h.rs.OrdnerAutos, f.ordner.path().string());
}

TEST(PkwDatei, ElektroflagNachJahr) {
  struct Fall {
    int jahr;
    int16_t haken;
    double vorteil;
  };
  // Item 11 = 1, 35,050 private only: 2018 counts 350.00 and leaves the box unticked and
  // disabled; 2019 ticks it and halves: 175.00.
  for (const Fall& fall : {Fall{2018, 0, 350.0}, Fall{2019, 1, 175.0}}) {
    SCOPED_TRACE(fall.jahr);
    Autodateien f(fall.jahr);
    support::WriteBytes(f.Pfad("e.ato"), "\"E\",\"35050\",0,0,-1,\"0\",\"0\",\"0\",0,0,1\r\n");
    f.Laden(f.p, f.Pfad("e.ato"));
    EXPECT_EQ(f.p.ElektroChk.value(), fall.haken);
    EXPECT_EQ(f.p.ElektroChk.enabled, fall.jahr >= 2019);
    EXPECT_EQ(f.p.Label2.caption(), f.Betrag(fall.vorteil));
    // The flag is kept for saving in either year.
    f.Speichern(f.Pfad("wieder.ato"));
    EXPECT_EQ(support::ReadBytes(f.Pfad("wieder.ato")), "\"E\",\"35050\",0,0,-1,\"0\",\"0\",\"0\",0,0,1\r\n");
  }
}

TEST(PkwDatei, ZehnPosten) {
  // An older file without item 11: the flag reads 0; the rest is taken.
  Autodateien f(2019);
  f.p.ElektroChk.Click();
  support::WriteBytes(f.Pfad("alt.ato"), "\"A\",\"20000\",-1,0,-1,\"10\",\"0\",\"0\",-1,0\r\n");
  f.Laden(f.p, f.Pfad("alt.ato"));
  EXPECT_TRUE(f.h.dienste.messages.shown.empty());
  EXPECT_EQ(f.p.Elektrofahrzeug, 0);
  EXPECT_EQ(f.p.ElektroChk.value(), 0);
  // 200.00 + 20000 * 0.0003 * 15 km (driver) = 90.00.
  EXPECT_EQ(f.p.Label2.caption(), f.Betrag(290.0));
}

TEST(PkwDatei, BisEinMebibyteWirdGelesen) {
  // The record and blanks after its line, 1 MiB in all: only the first line counts.
  Autodateien f;
  std::string bytes = "\"G\",\"30000\",0,0,-1,\"0\",\"0\",\"0\",0,0,0\r\n";
  bytes.resize(size_t{1} << 20, ' ');
  support::WriteBytes(f.Pfad("voll.ato"), bytes);
  f.Laden(f.p, f.Pfad("voll.ato"));
  EXPECT_TRUE(f.h.dienste.messages.shown.empty());
  EXPECT_EQ(f.p.Text4.text(), "G");
  // Private use only: 1 % of 30,000 = 300.00.
  EXPECT_EQ(f.p.Label2.caption(), f.Betrag(300.0));
}

TEST(PkwDatei, PostenOhneZahlZaehlenLeer) {
  // A price and a distance that are no amounts come in as "0", without a message.
  Autodateien f;
  support::WriteBytes(f.Pfad("x.ato"), "\"X\",\"viel\",-1,0,-1,\"2,5,5\",\"0\",\"0\",0,0,0\r\n");
  f.Laden(f.p, f.Pfad("x.ato"));
  EXPECT_TRUE(f.h.dienste.messages.shown.empty());
  EXPECT_EQ(f.p.Text4.text(), "X");
  EXPECT_EQ(f.p.Text1.text(), "0");
  EXPECT_EQ(f.p.Text2(0).text(), "0");
  EXPECT_EQ(f.p.Art(0).value(), 1);
}

TEST(PkwDatei, UnlesbareDateiAendertNichts) {
  struct Fall {
    const char* name;
    const char* datei;
    std::optional<std::string> inhalt;  // nothing: the file does not exist
    const char* vor;                    // the message before the path and after it
    const char* nach;
    const char* titel;
  };
  // A car file is one short line. The record padded past 1 MiB is refused unread, and so is
  // the 50 MB of commas that once took 2.7 GB and was taken as an empty car.
  constexpr const char* kKeineAutodatei = "Die Datei „";
  std::string gross = "\"G\",\"30000\",0,0,-1,\"0\",\"0\",\"0\",0,0,0\r\n";
  gross.resize((size_t{1} << 20) + 1, ' ');
  const Fall faelle[] = {
      // A file that cannot be read: the common form of a failed file operation.
      {"missing", "fehlt.ato", std::nullopt, "Die Auto-Datei konnte nicht gelesen werden:\n„",
       "“\nDie Datei oder ein Ordner des Pfades fehlt.", "Fehler"},
      {"empty", "leer.ato", "", kKeineAutodatei, "“ ist leer oder keine Auto-Datei.", "Auto laden"},
      {"binary", "bild.ato", "\x89PNG\r\n\x1a\n\x01\x02\x03", kKeineAutodatei, "“ ist leer oder keine Auto-Datei.",
       "Auto laden"},
      {"no record", "text.ato", "Mein Auto\r\n", kKeineAutodatei, "“ ist leer oder keine Auto-Datei.", "Auto laden"},
      {"record beyond 1 MiB", "gross.ato", gross, kKeineAutodatei, "“ ist leer oder keine Auto-Datei.", "Auto laden"},
      {"50 MB of commas", "kommas.ato", std::string(50'000'000, ','), kKeineAutodatei,
       "“ ist leer oder keine Auto-Datei.", "Auto laden"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Autodateien f;
    f.p.Text4.SetText("bleibt");
    f.p.Text1.SetText("35050");
    if (fall.inhalt) support::WriteBytes(f.Pfad(fall.datei), *fall.inhalt);
    f.Laden(f.p, f.Pfad(fall.datei));
    const auto& gezeigt = f.h.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, fall.vor + f.Pfad(fall.datei).string() + fall.nach);
    EXPECT_EQ(gezeigt[0].title, fall.titel);
    EXPECT_EQ(f.p.Text4.text(), "bleibt");
    EXPECT_EQ(f.p.Text1.text(), "35050");
    EXPECT_EQ(f.p.Art(2).value(), 1);
    EXPECT_EQ(f.p.Label2.caption(), f.Betrag(350.0));
  }
}

TEST(PkwDatei, AbbruchTutNichts) {
  Autodateien f;
  f.p.Text4.SetText("bleibt");
  f.p.Befehl1(0).Click();  // the scripted dialogs answer Cancel
  f.p.Befehl1(1).Click();
  EXPECT_EQ(f.p.Text4.text(), "bleibt");
  EXPECT_TRUE(f.h.dienste.messages.shown.empty());
  EXPECT_TRUE(std::filesystem::is_empty(f.ordner.path()));
}

TEST(PkwDatei, NichtSchreibbar) {
  struct Fall {
    const char* name;
    const char* ziel;  // below the car folder
    const char* grund;
  };
  // A folder in the place of the file, and a file in the place of the folder: neither can
  // take the record; the message names the reason.
  const Fall faelle[] = {
      {"a folder of that name", "ordner.ato", "Unter diesem Namen besteht bereits ein Ordner."},
      {"a file as the folder", "datei/auto.ato", "Ein Teil des Pfades ist eine Datei, kein Ordner."}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Autodateien f;
    std::filesystem::create_directory(f.Pfad("ordner.ato"));
    support::WriteBytes(f.Pfad("datei"), "alt");
    f.p.Text4.SetText("bleibt");
    f.Speichern(f.Pfad(fall.ziel));
    const auto& gezeigt = f.h.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt,
              "Die Auto-Datei konnte nicht gespeichert werden:\n„" + f.Pfad(fall.ziel).string() + "“\n" + fall.grund);
    EXPECT_EQ(gezeigt[0].title, "Fehler");
    EXPECT_EQ(gezeigt[0].style, platform::msg::kCritical);
    // Nothing is lost: the window keeps its fields, the file in the way keeps its bytes.
    EXPECT_EQ(f.p.Text4.text(), "bleibt");
    EXPECT_EQ(support::ReadBytes(f.Pfad("datei")), "alt");
    EXPECT_TRUE(std::filesystem::is_directory(f.Pfad("ordner.ato")));
  }
}

// A write-protected car file was once replaced without a word; a save interrupted at any
// step (write, fsync, close, rename) leaves the old file byte for byte and says so.
TEST(PkwDatei, SchreibgeschuetztOderUnterbrochenBleibtDieAlteDatei) {
  const std::string alt = "\"alt\",\"1\",0,0,0,\"0\",\"0\",\"0\",0,0,0\r\n";
  Autodateien f;
  const std::filesystem::path datei = f.Pfad("auto.ato");
  support::WriteBytes(datei, alt);
  f.p.Text4.SetText("neu");
  const auto speichern = [&f, &datei] {
    f.h.dienste.messages.shown.clear();
    f.Speichern(datei);
    return f.h.dienste.messages.shown.empty();
  };
  support::ExpectEveryInterruptedSaveKeepsTheOldFile(datei, speichern, [&] { support::WriteBytes(datei, alt); });
  support::WriteBytes(datei, alt);
  std::filesystem::permissions(datei, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
  EXPECT_FALSE(speichern());
  EXPECT_EQ(f.h.dienste.messages.shown[0].prompt, "Die Auto-Datei konnte nicht gespeichert werden:\n„" +
                                                      datei.string() + "“\nDie Datei ist schreibgeschützt.");
  EXPECT_EQ(support::ReadBytes(datei), alt);
}

TEST(PkwDatei, UeberschreibtVorhandene) {
  Autodateien f;
  support::WriteBytes(f.Pfad("auto.ato"), "\"alt\",\"1\",0,0,0,\"0\",\"0\",\"0\",0,0,0\r\n");
  f.p.Text4.SetText("neu");
  f.Speichern(f.Pfad("auto.ato"));
  EXPECT_EQ(support::ReadBytes(f.Pfad("auto.ato")), "\"neu\",\"0\",0,0,-1,\"0\",\"0\",\"0\",0,0,0\r\n");
}

TEST(Pkw, LayoutWieEntworfen) {
  Hauptfenster h;
  pkw p(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(p, "pkw"));
  Form6 hinweise(h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(hinweise, "Form6"));
}

TEST(Form6, TexteUndSchliessen) {
  Hauptfenster h;
  Form6 f(h.lohn);
  h.dienste.forms.whileModal = [](pf::Form& form) { dynamic_cast<Form6&>(form).Command1.Click(); };
  h.dienste.forms.ShowModal(f);
  EXPECT_EQ(f.caption(), "Hinweise zum geldwerten Vorteil");
  EXPECT_EQ(f.Label1(1).caption(), "In beiden Fällen ist der pauschal besteuerte Betrag sozialversicherungsfrei.");
  EXPECT_TRUE(h.dienste.forms.leftOpen.empty());
  EXPECT_FALSE(f.loaded());
}

}  // namespace
}  // namespace tarvex::dialogs
