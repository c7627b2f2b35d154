// The hourly wage window: opening on the design and on kept inputs, the recomputation after
// each field, the key filters, the surcharge-hours warnings, the take-over into the main
// window, the inputs kept for the next opening, the default rates of the start settings,
// the clipboard text and the layout as designed.

#include "hourly/form4.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "hourly/registrieren.hpp"
#include "platform/services/message_service.hpp"
#include "storage/startwerte.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::hourly {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

constexpr const char* kWarnung = "Summe der Zuschlagstunden jetzt größer als Gesamtstundenzahl!";

// The window loaded on the main window of a 2023 profile.
std::unique_ptr<Form4> Oeffnen(Hauptfenster& h) {
  auto f = std::make_unique<Form4>(h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn));
  f->Load();
  return f;
}

// Closes the window through "&Abbrechen", which keeps the inputs.
void Abbrechen(Form4& f) { f.Befehl1(1).Click(); }

size_t Warnungen(const Hauptfenster& h, size_t ab = 0) {
  size_t n = 0;
  for (size_t i = ab; i < h.dienste.messages.shown.size(); ++i) {
    const auto& m = h.dienste.messages.shown[i];
    if (m.prompt == kWarnung && m.title == "Bitte korrigieren!" && m.style == pf::msg::kExclamation) ++n;
  }
  return n;
}

std::vector<std::string> Prozente(Form4& f) {
  std::vector<std::string> p;
  for (int c = 0; c < kSpalten; ++c) p.push_back(f.Prozentfeld(c).text());
  return p;
}

TEST(Stundenlohnrechner, OeffnetMitDemEntwurf) {
  Hauptfenster h;
  h.rs.Geaendert = 0;
  auto f = Oeffnen(h);
  EXPECT_EQ(f->caption(), "Stundenlohnrechner");
  EXPECT_EQ(f->Text5.text(), "Überschrift für Zwischenablage");
  EXPECT_EQ(Prozente(*f), (std::vector<std::string>{"10", "25", "50", "100", "0"}));
  for (int k = 0; k < kZeilen; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f->Text1(k).text(), "0");
    EXPECT_EQ(f->Text2(k).text(), "0,00");  // no start settings: the default rate "0,00"
    for (int c = 0; c < kSpalten; ++c) EXPECT_EQ(f->Zuschlagfeld(c, k).text(), "0");
    // 0 hours at 0,00 is an amount of 0.
    EXPECT_EQ(f->Bezeichnung1(k).caption(), "0,00  €");
    EXPECT_EQ(f->Ergebnis().zeilenbrutto[static_cast<size_t>(k)], 0.0);
  }
  for (int j = 0; j < kFestteile; ++j) {
    EXPECT_EQ(f->Text3(j).text(), "0");
    EXPECT_EQ(f->Text4(j).text(), "");
    EXPECT_EQ(f->Zufrei(j).value(), 0);
  }
  for (int c = 0; c < kSpalten; ++c) EXPECT_EQ(f->Freifeld(c).value(), 0);
  EXPECT_EQ(f->Bezeichnung3.caption(), "0,00  €");
  EXPECT_EQ(f->Bezeichnung7.caption(), "0,00  €");
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  // Opening marks nothing changed.
  EXPECT_EQ(h.rs.Geaendert, 0);
}

// Each field recomputes what depends on it at once; the month totals follow.
TEST(Stundenlohnrechner, FelderRechnenSofort) {
  Hauptfenster h;
  auto f = Oeffnen(h);
  f->Text1(0).SetText("160");
  f->Text2(0).SetText("12,50");
  // 160 × 12,50 = 2000.
  EXPECT_EQ(f->Bezeichnung1(0).caption(), "2.000,00  €");
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.000,00  €");
  // 8 hours in column 2 (25 %): 2000 + 12,50 × 25 × 8 / 100 = 2025.
  f->Zul1(0).SetText("8");
  EXPECT_EQ(f->Bezeichnung1(0).caption(), "2.025,00  €");
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.025,00  €");
  EXPECT_EQ(f->Bezeichnung7.caption(), "0,00  €");
  // Column 2 tax-free: 25.
  f->Frei1.Click();
  EXPECT_EQ(f->Bezeichnung7.caption(), "25,00  €");
  // Column 2 at 40 % while ticked: 12,50 × 40 × 8 / 100 = 40; 2000 + 40 = 2040.
  f->Zulwert2.SetText("40");
  EXPECT_EQ(f->Bezeichnung1(0).caption(), "2.040,00  €");
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.040,00  €");
  EXPECT_EQ(f->Bezeichnung7.caption(), "40,00  €");
  f->Frei1.Click();
  EXPECT_EQ(f->Bezeichnung7.caption(), "0,00  €");
  // A fixed 300 with its box adds to both totals; unticked only to the gross.
  f->Text3(2).SetText("300");
  f->Zufrei(2).Click();
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.340,00  €");
  EXPECT_EQ(f->Bezeichnung7.caption(), "300,00  €");
  f->Zufrei(2).Click();
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.340,00  €");
  EXPECT_EQ(f->Bezeichnung7.caption(), "0,00  €");
  // A pasted amount of letters counts 0.
  f->Text3(2).SetText("Prämie");
  EXPECT_EQ(f->Bezeichnung3.caption(), "2.040,00  €");
  // An emptied rate: the row has no amount (the currency alone) and counts 0.
  f->Text2(0).SetText("");
  EXPECT_EQ(f->Bezeichnung1(0).caption(), "  €");
  EXPECT_FALSE(f->Ergebnis().zeilenbrutto[0].has_value());
  EXPECT_EQ(f->Bezeichnung3.caption(), "0,00  €");
  // "2.5" surcharge hours are two and a half: 10 × 10 + 10 × 10 × 2,5 / 100 = 102,50.
  f->Text2(1).SetText("10");
  f->Text1(1).SetText("10");
  f->Zul(1).SetText("2.5");
  EXPECT_EQ(f->Bezeichnung1(1).caption(), "102,50  €");
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

// A percentage that is no number becomes "0" at once and every row recomputes; a sign
// being typed stays until the field is left.
TEST(Stundenlohnrechner, ProzentOhneZahlWirdNull) {
  struct Fall {
    const char* name;
    const char* text;
    const char* danach;     // the field's text after the change
    const char* zeile;      // row 1's amount
    const char* verlassen;  // the field's text after leaving it
  };
  // Row 1: 160 × 12,50 with 8 hours at column 2; column 2's percentage replaced.
  const Fall faelle[] = {
      {"emptied", "", "0", "2.000,00  €", "0"},
      {"letters", "viel", "0", "2.000,00  €", "0"},
      {"a sign being typed", "-", "-", "2.000,00  €", "0"},
      // 2000 + 12,50 × (-10) × 8 / 100 = 2000 - 10 = 1990.
      {"negative", "-10", "-10", "1.990,00  €", "-10"},
      {"on its way to 1.000", "1.00", "1.00", "2.000,00  €", "0"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Text1(0).SetText("160");
    f->Text2(0).SetText("12,50");
    f->Zul1(0).SetText("8");
    f->Zulwert2.SetText(fall.text);
    EXPECT_EQ(f->Zulwert2.text(), fall.danach);
    EXPECT_EQ(f->Bezeichnung1(0).caption(), fall.zeile);
    f->Zulwert2.Validate();
    EXPECT_EQ(f->Zulwert2.text(), fall.verlassen);
  }
}

// In a row with hours and a rate a surcharge-hour field that is no number becomes "0"; in
// a row without an amount it stays as it is.
TEST(Stundenlohnrechner, ZuschlagstundenOhneZahl) {
  Hauptfenster h;
  auto f = Oeffnen(h);
  f->Text2(0).SetText("10");
  f->Zul2(0).SetText("");
  EXPECT_EQ(f->Zul2(0).text(), "0");
  f->Zul3(0).SetText("x");
  EXPECT_EQ(f->Zul3(0).text(), "0");
  f->Text2(1).SetText("");
  f->Zul2(1).SetText("");
  f->Zul3(1).SetText("x");
  EXPECT_EQ(f->Zul2(1).text(), "");
  EXPECT_EQ(f->Zul3(1).text(), "x");
  // The rate typed back resets them.
  f->Text2(1).SetText("10");
  EXPECT_EQ(f->Zul2(1).text(), "0");
  EXPECT_EQ(f->Zul3(1).text(), "0");
}

TEST(Stundenlohnrechner, TastenDerZahlenfelder) {
  struct Fall {
    const char* name;
    char taste;
    const char* text;  // an empty field after the key
  };
  const Fall faelle[] = {
      {"digit", '7', "7"},        {"point becomes the decimal sign", '.', ","},
      {"comma", ',', ","},        {"letter refused", 'a', ""},
      {"minus refused", '-', ""}, {"Ctrl+V refused", 22, ""},
      {"blank refused", ' ', ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    auto f = Oeffnen(h);
    // Rows without a rate, so that an emptied surcharge-hour field stays empty.
    f->Text2(5).SetText("");
    f->Text2(6).SetText("");
    for (pf::TextBox* feld : {&f->Text2(3), &f->Text1(3), &f->Text3(1), &f->Zul(5), &f->Zul4(6)}) {
      SCOPED_TRACE(feld->name());
      feld->SetText("");
      feld->TypeKey(fall.taste);
      EXPECT_EQ(feld->text(), fall.text);
    }
  }
  // Backspace gets through.
  Hauptfenster h;
  auto f = Oeffnen(h);
  f->Text1(0).SetText("12");
  f->Text1(0).selStart = 2;
  f->Text1(0).TypeKey(8);
  EXPECT_EQ(f->Text1(0).text(), "1");
  // The percentages, the labels and the title take any key.
  f->Text4(0).TypeKey('P');
  f->Text5.SetText("");
  f->Text5.TypeKey('J');
  EXPECT_EQ(f->Text4(0).text(), "P");
  EXPECT_EQ(f->Text5.text(), "J");
}

// The check runs when an hours or surcharge-hours box is left (or Return pressed in it), not
// while its number is typed, and names each row entered wrong once: leaving a box without a
// new entry, or a row that is right, raises nothing.
TEST(Stundenlohnrechner, ZuschlagstundenWarnen) {
  {
    SCOPED_TRACE("7,5 hours with 4,5 + 3,5: 8 > 7,5");
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Text2(0).SetText("10");
    f->Text1(0).SetText("7,5");
    f->Zul(0).SetText("4,5");
    f->Zul(0).Validate();
    EXPECT_EQ(Warnungen(h), 0u);
    f->Zul1(0).SetText("3,5");
    EXPECT_EQ(Warnungen(h), 0u);  // typed, not yet left
    f->Zul1(0).Validate();
    EXPECT_EQ(Warnungen(h), 1u);
  }
  {
    SCOPED_TRACE("8 hours with 5 + 4: once per wrong entry of the row, not for other rows, rates or percentages");
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Text2(0).SetText("10");
    f->Text1(0).SetText("8");
    f->Zul(0).SetText("5");
    f->Zul3(0).SetText("4");
    EXPECT_EQ(Warnungen(h), 0u);
    f->Zul3(0).Validate();
    EXPECT_EQ(Warnungen(h), 1u);
    // Leaving the box again, or the row's other boxes, without a new entry.
    f->Zul3(0).Validate();
    f->Text1(0).Validate();
    EXPECT_EQ(Warnungen(h), 1u);
    // Entries in rows that are right, rates, percentages, boxes and fixed parts.
    f->Text1(4).SetText("3");
    f->Text1(4).Validate();
    f->Text1(5).SetText("2");
    f->Zul2(5).SetText("1");
    f->Zul2(5).Validate();
    f->Text2(0).SetText("11");
    f->Text2(0).Validate();
    f->Text2(2).SetText("11");
    f->ZulWert1.SetText("15");
    f->ZulWert1.Validate();
    f->Frei2.Click();
    f->Text3(0).SetText("100");
    f->Text3(0).Validate();
    f->Zul3(0).Validate();
    EXPECT_EQ(Warnungen(h), 1u);
    // A new entry that leaves the row wrong (7 hours for 9 surcharge hours) is named again.
    f->Text1(0).SetText("7");
    f->Text1(0).Validate();
    EXPECT_EQ(Warnungen(h), 2u);
    // Corrected, the row warns no more.
    f->Text1(0).SetText("9");
    f->Text1(0).Validate();
    EXPECT_EQ(Warnungen(h), 2u);
    // Nothing was changed by the warnings.
    EXPECT_EQ(f->Zul(0).text(), "5");
  }
  {
    SCOPED_TRACE("several rows warn in row order, one box each");
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Zul(2).SetText("1");  // row 3: 0 hours, 1 surcharge hour
    f->Zul(5).SetText("1");  // row 6
    const size_t vorher = h.dienste.messages.shown.size();
    f->Text1(0).SetText("1");
    f->Text1(0).Validate();
    EXPECT_EQ(Warnungen(h, vorher), 2u);
    EXPECT_EQ(h.dienste.messages.shown.size() - vorher, 2u);
  }
}

// The take-over: below 30001 through the gross bars, from 30001 through the entered gross
// and the gross panel, 100000 or more and negative amounts refused; the tax-free share as
// the general tax-free amount; one recomputation.
TEST(Stundenlohnrechner, Uebernehmen) {
  struct Fall {
    const char* name;
    const char* betrag;   // fixed part 1, the whole gross
    const char* frei;     // fixed part 2, ticked: its tax-free share, added to the gross
    const char* meldung;  // a refusal, or nullptr
    int16_t geld, pfg;    // the bars afterwards
    double brutto;        // BruttoEingabe afterwards
    const char* panel;    // the gross panel afterwards
    float steuerfrei;     // SteuerfreiAllg afterwards (7 before)
  };
  const Fall faelle[] = {
      {"100000 refused", "100000", "0", "Brutto zu groß für Berechnung!", 1000, 0, 1000, "1.000,00  €", 7},
      {"99999,99 through the entered gross", "99999,99", "0", nullptr, 1000, 0, 99999.99, "99.999,99  €", 0},
      {"30001 through the entered gross", "30000", "1", nullptr, 1000, 0, 30001, "30.001,00  €", 1},
      {"30000,99 through the bars", "30000,99", "0", nullptr, 30000, 99, 30000.99, "30.000,99  €", 0},
      // 2000,5 + 25 = 2025,5: 2025 whole units, (2025,5 - 2025) × 100 = 50 hundredths.
      {"2025,5 through the bars", "2000,5", "25", nullptr, 2025, 50, 2025.5, "2.025,50  €", 25},
      {"the bars as they stand", "1000", "0", nullptr, 1000, 0, 1000, "1.000,00  €", 0},
      // What is taken over is paid in whole cents, half a cent up, as the window shows it:
      // 2000 + 3,125 = 2.003,125 is paid as 2.003,13 (not the even 2.003,12), the tax-free 3,125
      // as 3,13.
      {"2003,125 paid half up", "2000", "3,125", nullptr, 2003, 13, 2003.13, "2.003,13  €", 3.13f},
      // 1,005 is held in binary just below the half cent (1,00499999...); paid as the 1,01 it
      // stands for, and 2.001,005 as 2.001,01.
      {"1,005 paid as the half it stands for", "2000", "1,005", nullptr, 2001, 1, 2001.01, "2.001,01  €", 1.01f},
      // 30.000,99 + 0,005 = 30.000,995 is paid as 30.001,00: the entered gross takes it.
      {"30000,995 paid as 30001", "30000,99", "0,005", nullptr, 1000, 0, 30001, "30.001,00  €", 0.01f},
      // 99.999,99 + 0,005 = 99.999,995 is paid as 100.000,00: refused.
      {"99999,995 paid as 100000 refused", "99999,99", "0,005", "Brutto zu groß für Berechnung!", 1000, 0, 1000,
       "1.000,00  €", 7},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    h.lohn.GeldEingabe.SetValue(1000);
    h.lohn.PfgEingabe.SetValue(0);
    h.rs.SteuerfreiAllg = 7;
    h.rs.Geaendert = 0;
    const std::string steuernVorher = h.lohn.Steuern.caption();
    auto f = Oeffnen(h);
    f->Text3(0).SetText(fall.betrag);
    f->Text3(1).SetText(fall.frei);
    f->Zufrei(1).Click();
    f->Befehl1(0).Click();
    EXPECT_EQ(h.rs.Geaendert, 1);
    if (fall.meldung) {
      ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
      EXPECT_EQ(h.dienste.messages.shown[0].prompt, fall.meldung);
      EXPECT_EQ(h.dienste.messages.shown[0].title, "Abbruch");
      EXPECT_EQ(h.dienste.messages.shown[0].style, pf::msg::kCritical);
      EXPECT_TRUE(f->loaded());
    } else {
      EXPECT_TRUE(h.dienste.messages.shown.empty());
      EXPECT_FALSE(f->loaded());
    }
    EXPECT_EQ(h.rs.SteuerfreiAllg, fall.steuerfrei);
    EXPECT_EQ(h.lohn.GeldEingabe.value(), fall.geld);
    EXPECT_EQ(h.lohn.PfgEingabe.value(), fall.pfg);
    EXPECT_EQ(h.rs.BruttoEingabe.AsDouble(), fall.brutto);
    EXPECT_EQ(h.lohn.BruttoEinkommen.caption(), fall.panel);
    if (!fall.meldung && fall.brutto != 1000) {
      EXPECT_NE(h.lohn.Steuern.caption(), steuernVorher);
    }
  }
}

// The take-over charges the month by both shares. June 2023, class I, 160 hours at 40 €, 20
// of them with the 50 % of column 3 ticked (a Sunday surcharge): gross 160 x 40 + 40 x 50 x
// 20 / 100 = 6.400 + 400 = 6.800; tax-free the whole 400 (40 € is within the 50 € of § 3b
// Abs. 2 EStG); free of contributions only 25 x 50 x 20 / 100 = 250 (§ 1 Abs. 1 Satz 1 Nr. 1
// SvEV), so 150 of the tax-free pay are liable.
TEST(Stundenlohnrechner, UebernahmeBelastetDenMonatNachBeidenAnteilen) {
  using pf::Currency;
  Hauptfenster h(123, 6);
  h.UmlagenAn();
  auto f = Oeffnen(h);
  f->Text1(0).SetText("160");
  f->Text2(0).SetText("40");
  f->Zul2(0).SetText("20");
  f->Frei2.Click();
  f->Befehl1(0).Click();
  ASSERT_FALSE(f->loaded());
  const auto neu = [&] { core::Neuberechnung(h.lohn.kontext()); };
  const auto betrag = [](double wert) { return Currency::FromDouble(wert); };

  EXPECT_EQ(h.rs.SteuerfreiAllg, 400.0f);
  EXPECT_EQ(h.rs.StdRechnerSVpflichtig, 150.0f);
  // Taxed on 6.800 - 400 = 6.400; contributions on 6.800 - 250 = 6.550: pension 6.550 x 9,3 %
  // = 609,15, unemployment 6.550 x 1,3 % = 85,15 (health and care stop at their ceiling
  // 4.987,50 either way).
  EXPECT_EQ(h.rs.LaufEntgelt, betrag(6400));
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(6550));
  EXPECT_EQ(betrag(h.lohn.ANBeitragRV), betrag(609.15));
  EXPECT_EQ(betrag(h.lohn.ANBeitragAV), betrag(85.15));
  EXPECT_EQ(betrag(h.rs.AGAnteilRV), betrag(609.15));
  EXPECT_EQ(betrag(h.rs.AGAnteilAV), betrag(85.15));
  // The levies U1 1,6 %, U2 0,44 %, U3 0,06 % on the SV pay: 104,80, 28,82, 3,93; the accident
  // insurance on the whole pay, the tax-free surcharges included (§ 1 Abs. 2 SvEV): 6.800 x
  // 1,5 % = 102,00.
  EXPECT_EQ(betrag(h.lohn.U1Monat.ToDouble()), betrag(104.80));
  EXPECT_EQ(betrag(h.lohn.U2Monat.ToDouble()), betrag(28.82));
  EXPECT_EQ(betrag(h.lohn.U3Monat.ToDouble()), betrag(3.93));
  EXPECT_EQ(betrag(h.lohn.BGMonat.ToDouble()), betrag(102.00));

  // Another general tax-free amount typed later is the user's own, free of both: 300 leaves
  // 6.500 liable; the amount taken over, typed again, is the take-over's once more.
  h.rs.SteuerfreiAllg = 300;
  neu();
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(6500));
  EXPECT_EQ(betrag(h.lohn.BGMonat.ToDouble()), betrag(102.00));
  h.rs.SteuerfreiAllg = 400;
  neu();
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(6550));

  // The same amounts in June 2006 (the year chosen afterwards): before July 2006 every
  // tax-free surcharge was free of contributions, so the SV pay is 6.800 - 400 = 6.400.
  h.lohn.Option3D1(2006 - 1992).SetValue(true);
  ASSERT_EQ(h.rs.JahrCode, 106);
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(6400));
  h.lohn.Option3D1(2023 - 1992).SetValue(true);
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(6550));

  // A deviating SV gross replaces the computed pay, the liable part included; the accident
  // base is it plus the tax-free pay: (5.000 + 400) x 1,5 % = 81,00.
  h.rs.SVBruttoAbwAktiv = 1;
  h.rs.SVBruttoAbw = 5000;
  neu();
  EXPECT_EQ(h.lohn.SVEntgelt, betrag(5000));
  EXPECT_EQ(betrag(h.lohn.BGMonat.ToDouble()), betrag(81.00));

  // A new profile forgets the take-over with the calculator's other inputs.
  storage::Startwerte_setzen(h.lohn);
  EXPECT_EQ(h.rs.StdRechnerSteuerfrei, 0.0f);
  EXPECT_EQ(h.rs.StdRechnerSVpflichtig, 0.0f);
}

// The take-over pays the gross and both shares in whole cents, half a cent up (in magnitude), as
// the window's money text shows them; the liable part is the tax-free share paid less the share
// free of contributions paid. Row 1: 160 h at the rate, surcharge hours in the 25 % column, ticked.
TEST(Stundenlohnrechner, UebernahmeZahltGanzeCent) {
  struct Fall {
    const char* name;
    int16_t jahrCode, monat;
    const char *satz, *zuschlag;
    double brutto;
    float steuerfrei, pflichtig;
    double laufend, sv;  // taxable and SV pay of the month
  } const faelle[] = {
      // 160 x 15,50 = 2.480; 15,50 x 25 % x 5 = 19,375 -> 19,38, all of it free of
      // contributions (15,50 is within 25 €); gross 2.499,375 -> 2.499,38: taxable and SV pay
      // 2.480,00.
      {"Juni 2023, 15,50", 123, 6, "15,50", "5", 2499.38, 19.38f, 0.0f, 2480.00, 2480.00},
      // 160 x 30,05 = 4.808; 30,05 x 25 % x 0,5 = 3,75625 -> 3,76 tax-free; 25 x 25 % x 0,5 =
      // 3,125 -> 3,13 free of contributions; liable 0,63; gross 4.811,75625 -> 4.811,76: taxable
      // 4.808,00, SV pay 4.808,63.
      {"Juni 2023, 30,05", 123, 6, "30,05", "0,5", 4811.76, 3.76f, 0.63f, 4808.00, 4808.63},
      // June 1998 (DM, every tax-free surcharge free of contributions): 160 x 12,35 = 1.976;
      // 12,35 x 25 % x 1 = 3,0875 (held in binary as 3,08749999...) -> 3,09; gross 1.979,0875 ->
      // 1.979,09: taxable and SV pay 1.976,00.
      {"Juni 1998, 12,35 DM", 98, 6, "12,35", "1", 1979.09, 3.09f, 0.0f, 1976.00, 1976.00},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h(f.jahrCode, f.monat);
    auto fenster = Oeffnen(h);
    fenster->Text1(0).SetText("160");
    fenster->Text2(0).SetText(f.satz);
    fenster->Zul1(0).SetText(f.zuschlag);
    fenster->Frei1.Click();
    fenster->Befehl1(0).Click();
    ASSERT_FALSE(fenster->loaded());
    EXPECT_EQ(h.rs.BruttoMonat, pf::Currency::FromDouble(f.brutto));
    EXPECT_EQ(h.rs.SteuerfreiAllg, f.steuerfrei);
    EXPECT_EQ(h.rs.StdRechnerSVpflichtig, f.pflichtig);
    EXPECT_EQ(h.rs.LaufEntgelt, pf::Currency::FromDouble(f.laufend));
    EXPECT_EQ(h.lohn.SVEntgelt, pf::Currency::FromDouble(f.sv));
  }
}

// Only negative percentages give a negative gross; it is refused like one too large.
TEST(Stundenlohnrechner, NegativesBruttoWirdAbgelehnt) {
  Hauptfenster h;
  h.rs.Geaendert = 0;
  const pf::Variant bruttoVorher = h.rs.BruttoEingabe;
  auto f = Oeffnen(h);
  f->Text2(0).SetText("10");
  f->Text1(0).SetText("1");
  f->ZulWert1.SetText("-200");
  f->Zul(0).SetText("1");
  // 1 × 10 + 10 × (-200) × 1 / 100 = 10 - 20 = -10.
  EXPECT_EQ(f->Ergebnis().monatsbrutto, -10);
  f->Befehl1(0).Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Negatives Brutto kann nicht übernommen werden!");
  EXPECT_EQ(h.dienste.messages.shown[0].title, "Abbruch");
  EXPECT_EQ(h.dienste.messages.shown[0].style, pf::msg::kCritical);
  EXPECT_TRUE(f->loaded());
  EXPECT_EQ(h.rs.Geaendert, 1);
  EXPECT_EQ(h.rs.BruttoEingabe, bruttoVorher);
}

// The health rate and its bar are the same after the take-over, whatever the year.
TEST(Stundenlohnrechner, UebernehmenLaesstDenKrankenkassensatz) {
  struct Fall {
    const char* name;
    int16_t jahrCode;
    float satz;
  };
  const Fall faelle[] = {{"2008 at 13,24", 108, 13.24f}, {"2008 at 0", 108, 0.0f}, {"2023", 123, 14.6f}};
  for (const Fall& fall : faelle) {
    for (const char* betrag : {"2025,5", "45000"}) {
      SCOPED_TRACE(std::string(fall.name) + ", " + betrag);
      Hauptfenster h;
      core::Grundprofil(h.rs, h.lohn, fall.jahrCode, 1, fall.satz);
      const float satz = h.rs.BeitrSatzKV;
      const int16_t balken = h.lohn.HBildlauf1.value();
      auto f = Oeffnen(h);
      f->Text3(0).SetText(betrag);
      f->Befehl1(0).Click();
      EXPECT_FALSE(f->loaded());
      EXPECT_EQ(h.rs.BeitrSatzKV, satz);
      EXPECT_EQ(h.lohn.HBildlauf1.value(), balken);
    }
  }
}

// The inputs are kept whichever way the window closes and come back at the next opening.
TEST(Stundenlohnrechner, EingabenBleibenBisZumNaechstenOeffnen) {
  Hauptfenster h;
  support::WriteBytes(h.rs.IniPfad, "[Stundenlohn]\r\n0=12,50\r\n");
  {
    auto f = Oeffnen(h);
    EXPECT_EQ(f->Text2(0).text(), "12,50");
    f->Text5.SetText("");
    f->Text1(0).SetText("7,5");
    f->Text1(1).SetText("6.5");
    f->Zul(0).SetText("2,5");
    f->Zul4(6).SetText("1");
    f->Text2(0).SetText("12,5");  // the default's value
    f->Text2(1).SetText("9,75");
    f->ZulWert1.SetText("0");
    f->Zulwert2.SetText("30");
    f->ZulWert5.SetText("0");
    f->Frei0.Click();
    f->Frei4.Click();
    f->Text3(4).SetText("300");
    f->Text4(4).SetText("Prämie, steuerfrei");
    f->Zufrei(4).Click();
    Abbrechen(*f);
    EXPECT_FALSE(f->loaded());
  }
  EXPECT_EQ(h.rs.StdRechnerStunden[0], 7.5);
  EXPECT_EQ(h.rs.StdRechnerStunden[1], 6.5);
  EXPECT_EQ(h.rs.StdRechnerZul0[0], 2.5);
  EXPECT_EQ(h.rs.StdRechnerLohnsatz[1], 9.75f);
  EXPECT_EQ(h.rs.StdRechnerFrei0, -1);
  EXPECT_EQ(h.rs.StdRechnerFixFrei[4], -1);
  {
    auto f = Oeffnen(h);
    EXPECT_EQ(f->Text5.text(), "Überschrift für Zwischenablage");
    EXPECT_EQ(f->Text1(0).text(), "7,5");
    EXPECT_EQ(f->Text1(1).text(), "6,5");
    EXPECT_EQ(f->Zul(0).text(), "2,5");
    EXPECT_EQ(f->Zul4(6).text(), "1");
    EXPECT_EQ(f->Text2(0).text(), "12,50");  // equal to the default: the default's text
    EXPECT_EQ(f->Text2(1).text(), "9,75");
    EXPECT_EQ(f->Text2(2).text(), "0,00");
    // Column 1 set to 0 shows its design again, column 5 its 0.
    EXPECT_EQ(Prozente(*f), (std::vector<std::string>{"10", "30", "50", "100", "0"}));
    EXPECT_EQ(f->Frei0.value(), 1);
    EXPECT_EQ(f->Frei1.value(), 0);
    EXPECT_EQ(f->Frei4.value(), 1);
    EXPECT_EQ(f->Text3(4).text(), "300");
    EXPECT_EQ(f->Text4(4).text(), "Prämie, steuerfrei");
    EXPECT_EQ(f->Zufrei(4).value(), 1);
    // The rows and totals follow from the fields: 7,5 × 12,5 = 93,75 + 12,5 × 10 × 2,5 / 100
    // = 3,125 → 96,875; row 2: 6,5 × 9,75 = 63,375; row 7: 1 surcharge hour at 0 %, 0 hours:
    // 0; part 5: 300. Gross 96,875 + 63,375 + 300 = 460,25; tax-free: column 1 (3,125) and
    // part 5 (300) = 303,125, shown 303,13.
    EXPECT_EQ(f->Bezeichnung3.caption(), "460,25  €");
    EXPECT_EQ(f->Bezeichnung7.caption(), "303,13  €");
    // Row 7 has 1 surcharge hour but 0 hours: it warns once its fields are filled, and not
    // again when one of its boxes is left without a new entry.
    EXPECT_EQ(Warnungen(h), 1u);
    f->Zul4(6).Validate();
    EXPECT_EQ(Warnungen(h), 1u);
    // A field that holds no number leaves its kept value; the close box keeps the rest.
    f->Text1(0).SetText("");
    f->Text2(1).SetText("viel");
    f->Zulwert2.SetText("-");
    f->Text3(4).SetText("x");
    f->Text1(2).SetText("3");
    f->Unload(pf::unload::kControlMenu);
  }
  EXPECT_EQ(h.rs.StdRechnerStunden[0], 7.5);
  EXPECT_EQ(h.rs.StdRechnerLohnsatz[1], 9.75f);
  EXPECT_EQ(h.rs.StdRechnerZulWert2, 30.0f);
  EXPECT_EQ(h.rs.StdRechnerFixBetrag[4], 300.0f);
  EXPECT_EQ(h.rs.StdRechnerStunden[2], 3.0);

  // The reset for a new profile clears them: the next opening shows the design.
  storage::Startwerte_setzen(h.lohn);
  auto f = Oeffnen(h);
  EXPECT_EQ(f->Text5.text(), "Überschrift für Zwischenablage");
  EXPECT_EQ(f->Text1(0).text(), "0");
  EXPECT_EQ(f->Text2(1).text(), "0,00");
  EXPECT_EQ(f->Text2(0).text(), "12,50");
  EXPECT_EQ(Prozente(*f), (std::vector<std::string>{"10", "25", "50", "100", "0"}));
  EXPECT_EQ(f->Text4(4).text(), "");
  EXPECT_EQ(f->Text3(4).text(), "0");
  EXPECT_EQ(f->Frei0.value(), 0);
  EXPECT_EQ(f->Zufrei(4).value(), 0);
}

// The default rates of [Stundenlohn] by their keys' rule (an amount of 0 to 9.999,99 in
// cents, at most 8 characters, either decimal sign), shown with two decimals and the user's
// decimal sign; anything else, and an empty value, is the default 0.
TEST(Stundenlohnrechner, VorgabeloehneAusDenStarteinstellungen) {
  struct Fall {
    const char* name;
    const char* ini;  // the value of key 0, or nullptr for no key
    const char* text;
  };
  const Fall faelle[] = {
      {"missing", nullptr, "0,00"},
      {"empty", "", "0,00"},
      {"0", "0", "0,00"},
      {"German", "12,5", "12,50"},
      {"written with a point elsewhere", "12.5", "12,50"},
      {"the highest, grouped", "9.999,99", "9999,99"},
      {"the highest", "9999,99", "9999,99"},
      {"a cent more", "10000", "0,00"},
      {"a third decimal", "12,345", "0,00"},
      {"longer than 8 characters", "0012,3456", "0,00"},
      {"no number", "zwölf", "0,00"},
      {"negative", "-1", "0,00"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    std::string ini = "[Stundenlohn]\r\n6=8\r\n";
    if (fall.ini) ini += std::string("0=") + fall.ini + "\r\n";
    support::WriteBytes(h.rs.IniPfad, ini);
    auto f = Oeffnen(h);
    EXPECT_EQ(f->Vorgabelohn[0], fall.text);
    EXPECT_EQ(f->Text2(0).text(), fall.text);
    EXPECT_EQ(f->Text2(6).text(), "8,00");
    EXPECT_EQ(f->Text2(3).text(), "0,00");
  }
}

// The clipboard text as the golden files give it, 19 lines each ended by CR LF.
TEST(Stundenlohnrechner, Zwischenablage) {
  const auto ordner = support::GoldenFolder("clipboard");
  {
    SCOPED_TRACE("the design");
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Befehl1(4).Click();
    EXPECT_EQ(h.dienste.clipboard.text, support::GoldenText(ordner / "stundenlohn_entwurf.txt", "\r\n") + "\r\n");
    EXPECT_TRUE(f->loaded());
  }
  {
    SCOPED_TRACE("a filled table, columns 1 and 3 ticked");
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Text5.SetText("Juni 2023");
    f->Text1(0).SetText("160");
    f->Text2(0).SetText("12,50");
    f->Zul1(0).SetText("8");
    f->Text1(1).SetText("10");
    f->Text2(1).SetText("20");
    f->Zul2(1).SetText("2");
    f->Frei0.Click();
    f->Frei2.Click();
    f->Text4(0).SetText("Prämie");
    f->Text3(0).SetText("300");
    f->Zufrei(0).Click();
    f->Text4(1).SetText("Fahrgeld");
    f->Text3(1).SetText("45,5");
    f->Befehl1(4).Click();
    EXPECT_EQ(h.dienste.clipboard.text, support::GoldenText(ordner / "stundenlohn_tabelle.txt", "\r\n") + "\r\n");
    EXPECT_EQ(support::Lines(f->Tabellentext).size(), 23u);  // 19 lines, 4 of them followed by an empty one
  }
  {
    SCOPED_TRACE("plain numbers: 15 significant digits, no trailing zeros");
    Hauptfenster h;
    auto f = Oeffnen(h);
    // 3 × 0,1 is 0.30000000000000004 in binary; written with 15 digits it is 0,3.
    f->Text1(0).SetText("3");
    f->Text2(0).SetText("0,1");
    // 2,5 × 12,34 = 30,85; the month 0,3 + 30,85 = 31,15.
    f->Text1(1).SetText("2,5");
    f->Text2(1).SetText("12,34");
    f->Befehl1(4).Click();
    EXPECT_EQ(f->Tabellenzeile[3], "3\t0,1\t0\t0\t0\t0\t0\t0,3");
    EXPECT_EQ(f->Tabellenzeile[4], "2,5\t12,34\t0\t0\t0\t0\t0\t30,85");
    EXPECT_EQ(f->Tabellenzeile[17], "Monatsbrutto:\t\t31,15");
  }
}

TEST(Stundenlohnrechner, Layout) {
  Hauptfenster h;
  Form4 f(h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn));
  EXPECT_TRUE(support::MatchesFormDump(f, "Form4"));
}

// The rate fields' hint in the main window's status line; the window's free surface clears it.
TEST(Stundenlohnrechner, Statuszeile) {
  Hauptfenster h;
  auto f = Oeffnen(h);
  f->Text2(4).MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(),
            "Vorgabewerte für die Stundenlöhne können Sie in INI-Datei mit Programm 'Tarvexset' festlegen!");
  f->MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
}

// The tax-free boxes and their label say which rates § 3b EStG frees; ticking a column above
// 190 % says it too, and the window frees that column only up to 190 %: 160 h at 20 €, 20 h
// at 250 %: gross 3.200 + 1.000 = 4.200, tax-free 20 × 190 % × 20 = 760.
TEST(Stundenlohnrechner, FreiHoechstens190ProzentMitHinweis) {
  Hauptfenster h(123, 6);
  auto f = Oeffnen(h);
  f->Frei1.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), kFreiHinweis);
  f->MouseMove();
  f->Bezeichnung8.MouseMove();
  EXPECT_EQ(h.lohn.lblStatus.caption(), kFreiHinweis);
  f->MouseMove();
  EXPECT_NE(std::string(kFreiHinweis)
                .find("Nacht 25 % (0-4 Uhr 40 %), Sonntag 50 %, Feiertag und 31.12. ab 14 Uhr "
                      "125 %, 24.12. ab 14 Uhr, 25./26.12. und 1. Mai 150 %"),
            std::string::npos);

  f->Text1(0).SetText("160");
  f->Text2(0).SetText("20");
  f->Zulwert4.SetText("250");
  f->Zul3(0).SetText("20");
  // A ticked column within the limit says nothing.
  f->Frei2.Click();
  EXPECT_EQ(h.lohn.lblStatus.caption(), "");
  f->Frei3.Click();
  EXPECT_EQ(h.lohn.lblStatus.caption(), kFreiHinweis);
  f->Befehl1(0).Click();
  ASSERT_FALSE(f->loaded());
  EXPECT_EQ(h.rs.SteuerfreiAllg, 760.0f);
  EXPECT_EQ(h.rs.StdRechnerSVpflichtig, 0.0f);
  EXPECT_EQ(h.rs.BruttoMonat, pf::Currency::FromDouble(4200));
}

// The main window's menu item opens the window modally; it opens 1.5 times larger when the
// main window asks for it and the screen is high enough.
TEST(Stundenlohnrechner, DasHauptfensterOeffnetIhn) {
  struct Fall {
    const char* name;
    bool gross;
    int bildschirmhoehe;  // twips
    bool vergroessert;
  };
  const Fall faelle[] = {
      {"normal", false, 1080 * 15, false},
      {"enlarged", true, 1080 * 15, true},
      {"screen too low", true, 500 * 15, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    hourly::Registrieren(h.fenster);
    h.lohn.mnuFenstergross.checked = fall.gross;
    h.dienste.screen.info.heightTwips = fall.bildschirmhoehe;
    int breite = 0, hoehe = 0, links = 0, oben = 0;
    std::string titel;
    h.dienste.forms.whileModal = [&](pf::Form& form) {
      titel = form.caption();
      breite = form.scaleWidth;
      hoehe = form.scaleHeight;
      links = form.left;
      oben = form.top;
      static_cast<Form4&>(form).Befehl1(1).Click();
    };
    h.lohn.mnuStund_Click();
    EXPECT_EQ(titel, "Stundenlohnrechner");
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_TRUE(h.neben.calls.empty());
    EXPECT_EQ(breite, fall.vergroessert ? 7710 * 3 / 2 : 7710);
    EXPECT_EQ(hoehe, fall.vergroessert ? 5085 * 3 / 2 : 5085);
    // Centred on the screen.
    EXPECT_NEAR(links, (h.dienste.screen.info.widthTwips - (breite + pf::kFrameWidthTwips)) / 2, 1);
    EXPECT_NEAR(oben, (fall.bildschirmhoehe - (hoehe + pf::kFrameHeightTwips)) / 2, 1);
  }
}

}  // namespace
}  // namespace tarvex::hourly

namespace tarvex::hourly {
namespace {

// Bad input in every kind of field: what the rules refuse counts as they say, and the held
// values and totals always equal the rows and totals of the fields as they stand.
const std::string kRiesigText(400, '9');
const char* const kRiesig = kRiesigText.c_str();

TEST(Stundenlohnrechner, FalscheEingabenHaltenDieSummenStimmig) {
  struct Fall {
    const char* name;
    std::function<pf::TextBox&(Form4&)> feld;
    const char* text;
    const char* danach;  // the field's text afterwards
  };
  const Fall faelle[] = {
      {"hours of letters", [](Form4& f) -> pf::TextBox& { return f.Text1(0); }, "viel", "viel"},
      {"hours with a sign", [](Form4& f) -> pf::TextBox& { return f.Text1(0); }, "-5", "-5"},
      {"hours beyond the limit", [](Form4& f) -> pf::TextBox& { return f.Text1(0); }, "10000000", "10000000"},
      {"rate with a sign", [](Form4& f) -> pf::TextBox& { return f.Text2(0); }, "-12,50", "-12,50"},
      {"rate beyond the limit", [](Form4& f) -> pf::TextBox& { return f.Text2(0); }, "10.000.000", "10.000.000"},
      {"rate with a point", [](Form4& f) -> pf::TextBox& { return f.Text2(0); }, "12.50", "12.50"},
      {"surcharge hours of letters", [](Form4& f) -> pf::TextBox& { return f.Zul1(0); }, "acht", "0"},
      {"surcharge hours with a sign", [](Form4& f) -> pf::TextBox& { return f.Zul1(0); }, "-8", "0"},
      {"surcharge hours with a point", [](Form4& f) -> pf::TextBox& { return f.Zul1(0); }, "2.5", "2.5"},
      {"percentage beyond the limit", [](Form4& f) -> pf::TextBox& { return f.Zulwert2; }, "10000000", "0"},
      {"percentage of letters", [](Form4& f) -> pf::TextBox& { return f.Zulwert2; }, "viel", "0"},
      {"amount with a sign", [](Form4& f) -> pf::TextBox& { return f.Text3(1); }, "-300", "-300"},
      {"amount of a blank", [](Form4& f) -> pf::TextBox& { return f.Text3(1); }, " ", " "},
      {"amount beyond the limit", [](Form4& f) -> pf::TextBox& { return f.Text3(1); }, "99999999", "99999999"},
      // Pasted hundreds of digits: beyond even a double, no number like any other.
      {"hours of 400 digits", [](Form4& f) -> pf::TextBox& { return f.Text1(0); }, kRiesig, kRiesig},
      {"rate of 400 digits", [](Form4& f) -> pf::TextBox& { return f.Text2(0); }, kRiesig, kRiesig},
      {"surcharge hours of 400 digits", [](Form4& f) -> pf::TextBox& { return f.Zul1(0); }, kRiesig, "0"},
      {"percentage of 400 digits", [](Form4& f) -> pf::TextBox& { return f.Zulwert2; }, kRiesig, "0"},
      {"amount of 400 digits", [](Form4& f) -> pf::TextBox& { return f.Text3(1); }, kRiesig, kRiesig},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Hauptfenster h;
    auto f = Oeffnen(h);
    f->Text1(0).SetText("160");
    f->Text2(0).SetText("12,50");
    f->Zul1(0).SetText("8");
    f->Frei1.Click();
    f->Text3(0).SetText("300");
    f->Zufrei(0).Click();
    f->Text3(1).SetText("45,5");
    pf::TextBox& feld = fall.feld(*f);
    feld.SetText(fall.text);
    EXPECT_EQ(feld.text(), fall.danach);

    Stundentabelle t;
    for (int k = 0; k < kZeilen; ++k) {
      t.zeilen[static_cast<size_t>(k)] = {f->Text1(k).text(), f->Text2(k).text(), {}};
      for (int c = 0; c < kSpalten; ++c) {
        t.zeilen[static_cast<size_t>(k)].zuschlag[static_cast<size_t>(c)] = f->Zuschlagfeld(c, k).text();
      }
    }
    for (int c = 0; c < kSpalten; ++c) {
      t.spalten.prozent[static_cast<size_t>(c)] = f->Prozentfeld(c).text();
      t.spalten.frei[static_cast<size_t>(c)] = f->Freifeld(c).value() == 1;
    }
    for (int j = 0; j < kFestteile; ++j) {
      t.festBetrag[static_cast<size_t>(j)] = f->Text3(j).text();
      t.festFrei[static_cast<size_t>(j)] = f->Zufrei(j).value() == 1;
    }
    const Stundenergebnis e =
        Berechnen(t, Grundlohngrenzen_des_Monats(h.rs.JahrCode, h.rs.RechenMonat), h.rs.separators);
    const Stundenergebnis gezeigt = f->Ergebnis();
    EXPECT_EQ(gezeigt.zeilenbrutto, e.zeilenbrutto);
    EXPECT_EQ(gezeigt.zeilensteuerfrei, e.zeilensteuerfrei);
    EXPECT_EQ(gezeigt.monatsbrutto, e.monatsbrutto);
    EXPECT_EQ(gezeigt.monatssteuerfrei, e.monatssteuerfrei);
    // What the window shows is what it computes: the totals and the first row's amount.
    EXPECT_EQ(f->Bezeichnung3.caption(), core::Betragstext(h.rs, pf::Variant(e.monatsbrutto)));
    EXPECT_EQ(f->Bezeichnung7.caption(), core::Betragstext(h.rs, pf::Variant(e.monatssteuerfrei)));
    EXPECT_EQ(f->Bezeichnung1(0).caption(), core::Betragstext(h.rs, e.zeilenbrutto[0] ? pf::Variant(*e.zeilenbrutto[0])
                                                                                      : pf::Variant(std::string())));
    // Nothing refused reaches the totals: the good rows and parts alone, at most 2025 + 300
    // + 45,5 = 2370,5 gross and 25 + 300 = 325 tax-free.
    EXPECT_LE(gezeigt.monatsbrutto, 2370.5);
    EXPECT_LE(gezeigt.monatssteuerfrei, 325);
  }
}

// The number fields select their whole text when they get the focus, labels and title not.
TEST(Stundenlohnrechner, ZahlenfelderMarkierenBeimFokus) {
  Hauptfenster h;
  auto f = Oeffnen(h);
  f->Text4(0).SetText("Prämie");
  for (pf::TextBox* feld : {&f->Text1(2), &f->Text2(2), &f->Zul3(2), &f->Zulwert4, &f->Text3(2)}) {
    SCOPED_TRACE(feld->name());
    feld->GotFocus();
    EXPECT_EQ(feld->selStart, 0);
    EXPECT_EQ(feld->selLength, static_cast<int>(feld->text().size()));
  }
  for (pf::TextBox* feld : {&f->Text4(0), &f->Text5}) {
    SCOPED_TRACE(feld->name());
    feld->selStart = 1;
    feld->selLength = 0;
    feld->GotFocus();
    EXPECT_EQ(feld->selLength, 0);
  }
}

}  // namespace
}  // namespace tarvex::hourly
