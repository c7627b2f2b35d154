// The employee-financed company-pension window and its notes window: the take-over into the
// settings dialog per vehicle and year, the clearing, the two warnings, refused input, the
// texts and size the opener prepares, the notes window's enlargement and the layouts.

#include "dialogs/bav.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rechnung/betriebsrente.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "dialogs/hinweis.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/services/message_service.hpp"
#include "tests/dialogs/op_am_hauptfenster.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::dialogs {
namespace {

namespace pf = tarvex::platform;
using testing::OpAmHauptfenster;

constexpr const char* kKVWarnung =
    "Bitte beachten Sie einen möglichen Übergang in die Krankenversicherungspflicht bei Unterschreitung der "
    "Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!";
constexpr const char* kZehnProzent =
    "Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch "
    "ausgeschlossen werden muß!)";

// The West pension ceiling of the general scheme that the year's tables hold.
float RentenGrenzeWest(const core::Rechenstand& rs) {
  return rs.tabellen
      .JahrBBGRV[static_cast<size_t>(core::Jahrestabellen::Index(core::Jahrestabellen::JahrIndex(rs.JahrCode), 0, 0))];
}

// Opens the window through the settings dialog's vehicle button and lets `benutzer` act in it.
void Oeffnen(OpAmHauptfenster& d, int16_t fahrzeug, const std::function<void(BAV&)>& benutzer) {
  d.op.Befehl3(fahrzeug).visible = true;
  d.op.Befehl3(fahrzeug).enabled = true;
  d.h.dienste.forms.whileModal = [&benutzer](pf::Form& f) { benutzer(dynamic_cast<BAV&>(f)); };
  d.op.Befehl3(fahrzeug).Click();
  d.h.dienste.forms.whileModal = nullptr;
}

// Types `betrag` into the amount box and takes it over.
void Uebernehmen(OpAmHauptfenster& d, int16_t fahrzeug, const std::string& betrag) {
  Oeffnen(d, fahrzeug, [&betrag](BAV& b) {
    b.BAVwert.SetText(betrag);
    b.Befehl1(1).Click();
  });
}

TEST(BAVFenster, UebernahmeJeDurchfuehrungswegUndJahr) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t fahrzeug;
    const char* betrag;
    int16_t nurSteuerfrei;   // BAVNurSteuerfrei before
    const char* abzug;       // SonstAbzug(1)
    const char* benennung;   // BenennungAbzug(1)
    const char* steuerfrei;  // the tab's boxes after the window: the parts the law derives
    const char* svfrei;
    int16_t art, nurSteuerfreiNachher;
    float pauschal;               // the flat-taxed part the recomputation derives
    bool knappschaftOst = false;  // miners' scheme in the East
  };
  // 2016: West ceiling C = 6200, 4 % amount 6200 x 0.04 = 248; the extra amount for the
  // commitment from 2005 E = 1800 / 12 = 150. 2004: C = 5150, 5150 x 0.04 = 206, no extra
  // amount. The window enters the amount and the vehicle; the tab then shows the parts.
  // clang-format off
  const Fall faelle[] = {
      // U-Kasse: all of it tax-free, SV-free up to 248.
      {"U-Kasse 400", 2016, 0, "400", 0, "-400", "Beitrag U-Kasse:", "400", "248", 1, 0, 0},
      {"U-Kasse 100,5 under the limit", 2016, 0, "100,5", 0, "-100,5", "Beitrag U-Kasse:", "100,5", "100,5", 1, 0, 0},
      // The miners' scheme in the East keeps the general West ceiling's 248 (its own ceiling is higher).
      {"U-Kasse 400, miners, East", 2016, 0, "400", 0, "-400", "Beitrag U-Kasse:", "400", "248", 1, 0, 0, true},
      // Working-lifetime account: tax-free and SV-free as a whole, whatever the 4 %.
      {"LAZ-Konto 250", 2016, 1, "250", 0, "-250", "Auf Lebensarbeitszeit-Konto:", "250", "250", 2, 0, 0},
      {"LAZ-Konto 900", 2016, 1, "900", 0, "-900", "Auf Lebensarbeitszeit-Konto:", "900", "900", 2, 0, 0},
      // Pensionskasse from 2005: P = min(a, 248 + 150) = min(300, 398) = 300; SV-free min(300, 248).
      {"Pensionskasse 2016, 300", 2016, 2, "300", 0, "-300", "Beitrag Pensionskasse:", "300", "248", 3, 0, 0},
      // P = min(500, 398) = 398.
      {"Pensionskasse 2016, 500", 2016, 2, "500", 0, "-500", "Beitrag Pensionskasse:", "398", "248", 3, 0, 0},
      // "Nur steuerfrei" only says which vehicle is shown with the part above 4 %: alone, the
      // Pensionskasse keeps both limits.
      {"Pensionskasse 2016, tax-free only", 2016, 2, "300", -1, "-300", "Beitrag Pensionskasse:", "300", "248", 3, -1, 0},
      // Up to 2004 the tax-free box holds the tax-free 206 and the box beside it the
      // 250 - 206 = 44 taxed flat; the tax-free-only choice did not exist and is cleared.
      {"Pensionskasse 2004, 250", 2004, 2, "250", -1, "-250", "Beitrag Pensionskasse:", "206", "206", 3, 0, 44},
      // 150 under 206: nothing is taxed flat.
      {"Pensionskasse 2004, 150", 2004, 2, "150", 0, "-150", "Beitrag Pensionskasse:", "150", "150", 3, 0, 0},
      // Pensionsfonds: tax-free min(300, 398) = 300, free of contributions 248.
      {"Pensionsfonds 300", 2016, 3, "300", 0, "-300", "Beitrag Pensionsfonds:", "300", "248", 4, 0, 0},
      {"Pensionsfonds 2004, 100", 2004, 3, "100", 0, "-100", "Beitrag Pensionsfonds:", "100", "100", 4, 0, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(f.jahr);
    ASSERT_EQ(RentenGrenzeWest(d.rs), f.jahr == 2016 ? 6200.0f : 5150.0f);
    d.rs.AufstockungJahr = 1800;
    d.rs.AufstockungMonat = 150;
    d.rs.BAVNurSteuerfrei = f.nurSteuerfrei;
    d.rs.DVNurSteuerfrei = 0;
    d.rs.ZusageAb2005 = 1;
    d.rs.DVBeitrag = 0;
    d.rs.PKPauschalAnteil = 99;
    d.op.Geladen = 1;  // as after the loading
    if (f.knappschaftOst) {
      d.rs.KnappschaftVersichert = 1;
      d.rs.LandNeu = 1;
    }
    d.rs.BruttoEingabe = pf::Variant(3000.0);
    d.op.SVFrei2.SetText("7");
    Uebernehmen(d, f.fahrzeug, f.betrag);
    EXPECT_EQ(d.op.SonstAbzug(1).text(), f.abzug);
    EXPECT_EQ(d.op.BenennungAbzug(1).text(), f.benennung);
    EXPECT_EQ(d.op.SteuerFrei2.text(), f.steuerfrei);
    EXPECT_EQ(d.op.SVFrei2.text(), f.svfrei);
    EXPECT_EQ(d.rs.BAVArt, f.art);
    EXPECT_EQ(d.op.Combo1.listIndex(), f.art);
    EXPECT_EQ(d.rs.BAVNurSteuerfrei, f.nurSteuerfreiNachher);
    // The window leaves the flat-taxed part to the recomputation, which derives it from the
    // amount the close copies.
    EXPECT_EQ(d.rs.PKPauschalAnteil, 99);
    core::Rechenstand kopie = d.rs;
    kopie.NettoBeAbzug[1] = pf::ToSingle(*pf::ParseLocaleNumber(d.op.SonstAbzug(1).text(), d.rs.separators));
    EXPECT_EQ(core::BAVMonatsteile(kopie).bavPauschal, f.pauschal);
    EXPECT_EQ(d.op.Pauschal2.text(), std::to_string(static_cast<int>(f.pauschal)));
    EXPECT_TRUE(d.h.dienste.messages.shown.empty());
    EXPECT_TRUE(d.h.dienste.forms.leftOpen.empty());
  }
}

TEST(BAVFenster, LeerOderNullLoeschtDieEintraege) {
  struct Fall {
    const char* name;
    int16_t fahrzeug;
    const char* betrag;
  };
  const Fall faelle[] = {
      {"U-Kasse, empty", 0, ""},
      {"Pensionskasse, 0", 2, "0"},
      {"LAZ-Konto, 0,00", 1, "0,00"},
      {"Pensionsfonds, empty", 3, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(2016);
    d.rs.BruttoEingabe = pf::Variant(3000.0);
    Uebernehmen(d, 1, "250");  // an entry to clear
    ASSERT_EQ(d.rs.BAVArt, 2);
    d.op.SteuFreiBen.SetText("Fahrgeld:");
    Uebernehmen(d, f.fahrzeug, f.betrag);
    EXPECT_EQ(d.op.SonstAbzug(1).text(), "0");
    EXPECT_EQ(d.op.BenennungAbzug(1).text(), "Netto-Be-/Abzug 2:");
    EXPECT_EQ(d.op.SteuFreiBen.text(), "davon steuerfrei im Monat:");
    EXPECT_EQ(d.op.SteuerFrei2.text(), "0");
    EXPECT_EQ(d.op.SVFrei2.text(), "0");
    EXPECT_EQ(d.op.Combo1.listIndex(), 0);
    EXPECT_EQ(d.op.Combo1.text(), "normal");
    EXPECT_EQ(d.rs.BAVArt, 0);
    EXPECT_TRUE(d.h.dienste.messages.shown.empty());
  }
}

TEST(BAVFenster, AbbrechenUndSchliessenSchreibenNichts) {
  const std::vector<std::pair<const char*, std::function<void(BAV&)>>> wege{
      {"cancel", [](BAV& b) { b.Befehl1(0).Click(); }},
      {"closed by the window's box", [](BAV& b) { b.Unload(pf::unload::kControlMenu); }},
  };
  for (const auto& [name, aktion] : wege) {
    SCOPED_TRACE(name);
    OpAmHauptfenster d(2016);
    // A named reference: clang 14 cannot capture a structured binding in a lambda.
    const std::function<void(BAV&)>& weg = aktion;
    Oeffnen(d, 0, [&weg](BAV& b) {
      b.BAVwert.SetText("400");
      weg(b);
    });
    EXPECT_EQ(d.op.SonstAbzug(1).text(), "0");
    EXPECT_EQ(d.op.SteuerFrei2.text(), "0");
    EXPECT_EQ(d.rs.BAVArt, 0);
    EXPECT_TRUE(d.h.dienste.forms.leftOpen.empty());
  }
}

TEST(BAVFenster, WarnungenNurBeiDerUKasse) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t fahrzeug;
    double brutto;
    float pflichtgrenze;
    int16_t warnungenAus;
    const char* betrag;
    std::vector<const char*> meldungen;
  };
  // Health warning: Int(gross) above the limit and Int(gross - amount) below it:
  //   5600 > 5550 and 5600 - 100 = 5500 < 5550: shown; 5600 - 40 = 5560: not.
  // Tenth: before 2005, Int(amount) above Int(gross x 0.1) = Int(300) = 300: 301 shown, 300 not.
  // clang-format off
  const Fall faelle[] = {
      {"health: 100 falls below the limit", 2016, 0, 5600, 5550, 0, "100", {kKVWarnung}},
      {"health: 40 stays above", 2016, 0, 5600, 5550, 0, "40", {}},
      {"health: gross already below", 2016, 0, 5500, 5550, 0, "100", {}},
      {"health: not for a Pensionskasse", 2016, 2, 5600, 5550, 0, "100", {}},
      {"health: cleared, nothing taken off", 2016, 0, 5600, 5550, 0, "", {}},
      {"tenth: 301 of 3000 in 2004", 2004, 0, 3000, 9999, 0, "301", {kZehnProzent}},
      {"tenth: 300 of 3000 in 2004", 2004, 0, 3000, 9999, 0, "300", {}},
      {"tenth: never from 2005", 2005, 0, 3000, 9999, 0, "301", {}},
      {"tenth: warnings switched off", 2004, 0, 3000, 9999, -1, "301", {}},
      {"tenth: not for a LAZ-Konto", 2004, 1, 3000, 9999, 0, "301", {}},
      // 3100 > 3050 and 3100 - 400 = 2700 below it; 400 > Int(310): both, health first.
      {"both", 2004, 0, 3100, 3050, 0, "400", {kKVWarnung, kZehnProzent}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(f.jahr);
    d.rs.BruttoEingabe = pf::Variant(f.brutto);
    d.rs.KVPflichtgrenze = f.pflichtgrenze;
    d.rs.WarnungenAus = f.warnungenAus;
    Uebernehmen(d, f.fahrzeug, f.betrag);
    const auto& gezeigt = d.h.dienste.messages.shown;
    ASSERT_EQ(gezeigt.size(), f.meldungen.size());
    for (size_t i = 0; i < gezeigt.size(); ++i) {
      EXPECT_EQ(gezeigt[i].prompt, f.meldungen[i]);
      EXPECT_EQ(gezeigt[i].title, "Bitte beachten!");
      EXPECT_EQ(gezeigt[i].style, pf::msg::kExclamation);
    }
    // A note only: the amount stays written.
    EXPECT_EQ(d.op.SonstAbzug(1).text(), f.betrag[0] == '\0' ? std::string("0") : std::string("-") + f.betrag);
  }
}

TEST(BAVFenster, UngueltigeEingabeAendertNichts) {
  OpAmHauptfenster d(2016);
  Oeffnen(d, 0, [&d](BAV& b) {
    // The key filter: digits, backspace, "," and "." only.
    for (char c : std::string("1a-2 e,5")) b.BAVwert.TypeKey(c);
    EXPECT_EQ(b.BAVwert.text(), "12,5");
    auto& gezeigt = d.h.dienste.messages.shown;
    EXPECT_TRUE(gezeigt.empty());
    // Pasted texts that no typing makes an amount are refused and the box keeps its text.
    for (const char* eingefuegt : {"12a", "1e5", "-40", "€ 40", "40 €"}) {
      SCOPED_TRACE(eingefuegt);
      gezeigt.clear();
      b.BAVwert.SetText(eingefuegt);
      EXPECT_EQ(b.BAVwert.text(), "12,5");
      ASSERT_EQ(gezeigt.size(), 1u);
      EXPECT_EQ(gezeigt[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    }
    // The beginning of an amount is kept while typing but refused on take-over; the window
    // stays and nothing is written.
    gezeigt.clear();
    b.BAVwert.SetText(",");
    EXPECT_EQ(b.BAVwert.text(), ",");
    EXPECT_TRUE(gezeigt.empty());
    b.Befehl1(1).Click();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].prompt, "Bitte geben Sie eine gültige Zahl ein!");
    EXPECT_TRUE(b.loaded());
    EXPECT_EQ(d.op.SonstAbzug(1).text(), "0");
    EXPECT_EQ(d.rs.BAVArt, 0);
    // Corrected, it is taken over.
    b.BAVwert.SetText("12,5");
    b.Befehl1(1).Click();
  });
  EXPECT_EQ(d.op.SonstAbzug(1).text(), "-12,5");
  EXPECT_EQ(d.rs.BAVArt, 1);
}

TEST(BAVFenster, TexteUndGroesseJeDurchfuehrungswegUndJahr) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t fahrzeug;
    int16_t euroAlsText;
    const char* titel;
    const char* betragsname;  // Bezeichnung1(2)
    const char* einleitungEnde;
    const char* hinweis;  // Bezeichnung1(1), its beginning
    bool label1, vergroessert;
    const char* jahrText;  // Bezeichnung1(4) when enlarged
  };
  const char* kAb2005 = "ermöglicht worden. (ab 2005 angepaßt durch Alterseinkünftegesetz)";
  const char* kBis2004 = "ermöglicht worden.";
  const char* kLAZ = "auf ein Lebensarbeitszeit-Konto eingezahlt werden:";
  const char* kUK = "Das Programm setzt diesen Beitrag als steuerfreien";
  const char* kPK = "Das Programm setzt diesen Beitrag bis 4% der BBG als steuerfreien";
  // Pensionskasse and Pensionsfonds name the § 3 Nr. 63 limits of the year: from 2005 the
  // extra 1800 a year of a commitment made after 2004, from 2018 8 % of the ceiling.
  const char* kPK2005 =
      "Das Programm setzt diesen Beitrag bis 4% der BBG (+1800  € bei Zusage ab 2005) als steuerfreien";
  const char* kPK2018 = "Das Programm setzt diesen Beitrag bis 8% der BBG als steuerfreien";
  const char* kUKTitel = "Arbeitnehmerfinanzierte Unterstützungskasse";
  // The 4 % amount unrounded as a whole number: 2016 6200 x 0.04 = 248; 2002 4500 x 0.04 =
  // 180; 2004 5150 x 0.04 = 206.
  // clang-format off
  const Fall faelle[] = {
      {"U-Kasse 2001", 2001, 0, 0, kUKTitel, "Monatliche Zahlung in DM", kBis2004, kUK, false, false, nullptr},
      {"U-Kasse 2002", 2002, 0, 0, kUKTitel, "Monatliche Zahlung in €", kBis2004, kUK, false, true,
       "Im Jahr  2002:  180  €  pro Monat"},
      {"U-Kasse 2016 EUR", 2016, 0, -1, kUKTitel, "Monatliche Zahlung in EUR", kAb2005, kUK, true, true,
       "Im Jahr  2016:  248EUR  pro Monat"},
      {"LAZ-Konto 2016", 2016, 1, 0, "Zahlung auf ein Lebensarbeitszeit-Konto", "Monatliche Zahlung in €", kLAZ, kUK,
       true, false, nullptr},
      {"LAZ-Konto 1999", 1999, 1, 0, "Zahlung auf ein Lebensarbeitszeit-Konto", "Monatliche Zahlung in DM", kLAZ, kUK,
       false, false, nullptr},
      {"Pensionskasse 2001", 2001, 2, 0, kUKTitel, "Monatliche Zahlung in DM", kBis2004, kUK, false, false, nullptr},
      {"Pensionskasse 2004", 2004, 2, 0, "Pensionskasse", "Monatliche Zahlung in €", kBis2004, kPK, false, true,
       "Im Jahr  2004:  206  €  pro Monat"},
      {"Pensionskasse 2016", 2016, 2, 0, "Pensionskasse", "Monatliche Zahlung in €", kAb2005, kPK2005, true, true,
       "Im Jahr  2016:  248  €  pro Monat"},
      {"Pensionsfonds 2016", 2016, 3, 0, "Pensionsfonds", "Monatliche Zahlung in €", kAb2005, kPK2005, true, true,
       "Im Jahr  2016:  248  €  pro Monat"},
      {"Pensionsfonds 2004", 2004, 3, 0, "Pensionsfonds", "Monatliche Zahlung in €", kBis2004, kPK, false, true,
       "Im Jahr  2004:  206  €  pro Monat"},
      // 2023: 7300 x 0.04 = 292 free of contributions; 8 % tax-free.
      {"Pensionsfonds 2023", 2023, 3, 0, "Pensionsfonds", "Monatliche Zahlung in €", kAb2005, kPK2018, true, true,
       "Im Jahr  2023:  292  €  pro Monat"},
      {"Pensionskasse 2018", 2018, 2, 0, "Pensionskasse", "Monatliche Zahlung in €", kAb2005, kPK2018, true, true,
       "Im Jahr  2018:  260  €  pro Monat"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(f.jahr);
    d.rs.EuroAlsText = f.euroAlsText;
    d.rs.AufstockungJahr = 1800;
    int obenGeladen = -1;
    Oeffnen(d, f.fahrzeug, [&](BAV& b) {
      EXPECT_EQ(b.Tag, std::to_string(f.fahrzeug));
      EXPECT_EQ(b.caption(), f.titel);
      EXPECT_EQ(b.Bezeichnung1(2).caption(), f.betragsname);
      const std::string& einleitung = b.Bezeichnung1(0).caption();
      EXPECT_TRUE(einleitung.ends_with(f.einleitungEnde)) << einleitung;
      EXPECT_TRUE(b.Bezeichnung1(1).caption().starts_with(f.hinweis)) << b.Bezeichnung1(1).caption();
      EXPECT_EQ(b.Label1.visible, f.label1);
      EXPECT_EQ(b.Bezeichnung1(3).visible, f.vergroessert);
      EXPECT_EQ(b.Bezeichnung1(4).visible, f.vergroessert);
      // Design height 3090 + frame 390 = 3480; enlarged 3900 + 255 + 290 = 4445.
      EXPECT_EQ(b.height, f.vergroessert ? 4445 : 3480);
      EXPECT_EQ(b.width, 6600);
      if (f.jahrText) {
        EXPECT_EQ(b.Bezeichnung1(4).caption(), f.jahrText);
      }
      // The top edge stays where the loading centred the design size: (16200 - 3480) / 2.
      obenGeladen = b.top;
      b.Befehl1(0).Click();
    });
    EXPECT_EQ(obenGeladen, (16200 - 3480) / 2);
  }
}

TEST(BAVFenster, ModalUeberDemEinstellungsdialog) {
  // Shown modally and released on the take-over; the main window's layer stays untouched.
  OpAmHauptfenster d(2016);
  d.h.lohn.SetTopMost(true);
  const mainwindow::testing::Protokoll p(d.h);
  Uebernehmen(d, 0, "40");
  EXPECT_EQ(p.Gelesen(), "ShowModal(BAV); Unload(BAV)");
  EXPECT_TRUE(d.h.lohn.topMost());
}

TEST(BAVFenster, NachDemFensterFolgenDieAufteilungenDesReiters) {
  // 2016, a commitment after 2004: C = 6200, Int(6200 x 0.04) = 248, E = 150. The window writes
  // a Pensionsfonds of 300 as tax-free min(300, 248) = 248 with the SV-free box left alone; the
  // tab's rules then take the extra amount: F = min(300, 248 + 150) = 300, SV-free
  // min(300, 248) = 248.
  OpAmHauptfenster d(2016);
  d.rs.AufstockungJahr = 1800;
  d.rs.AufstockungMonat = 150;
  d.rs.ZusageAb2005 = 1;
  d.rs.BAVNurSteuerfrei = 0;
  d.rs.BruttoEingabe = pf::Variant(3000.0);
  d.op.Geladen = 1;  // as after the loading
  Uebernehmen(d, 3, "300");
  EXPECT_EQ(d.op.SteuerFrei2.text(), "300");
  EXPECT_EQ(d.op.SVFrei2.text(), "248");
}

TEST(BAVFenster, SteuerklasseSechsLehntPensionskasseUndPensionsfondsAb) {
  for (int16_t fahrzeug = 0; fahrzeug <= 3; ++fahrzeug) {
    SCOPED_TRACE(fahrzeug);
    OpAmHauptfenster d(2016);
    d.rs.LStKlasse = 6;
    bool geoeffnet = false;
    Oeffnen(d, fahrzeug, [&geoeffnet](BAV& b) {
      geoeffnet = true;
      b.Befehl1(0).Click();
    });
    const auto& gezeigt = d.h.dienste.messages.shown;
    if (fahrzeug >= 2) {
      EXPECT_FALSE(geoeffnet);
      ASSERT_EQ(gezeigt.size(), 1u);
      EXPECT_EQ(gezeigt[0].prompt,
                "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich "
                "(kein erstes Dienstverhältnis)!");
      EXPECT_EQ(gezeigt[0].title, "Berechnung nicht zulässig!");
      EXPECT_EQ(gezeigt[0].style, pf::msg::kCritical);
    } else {
      EXPECT_TRUE(geoeffnet);  // U-Kasse and working-lifetime account stay open to class VI
      EXPECT_TRUE(gezeigt.empty());
    }
  }
}

TEST(BAVFenster, JedeOeffnungBeginntMitDenEntwurfstexten) {
  OpAmHauptfenster d(2016);
  Oeffnen(d, 1, [](BAV& b) { b.Befehl1(0).Click(); });
  Oeffnen(d, 0, [](BAV& b) {
    EXPECT_EQ(b.caption(), "Arbeitnehmerfinanzierte Unterstützungskasse");
    EXPECT_TRUE(b.Bezeichnung1(0).caption().starts_with("Mit dem Gesetz zur Verbesserung"));
    EXPECT_TRUE(b.BAVwert.text().empty());
    b.Befehl1(0).Click();
  });
}

TEST(HinweisFenster, ZeigtDieTexteUndSchliesst) {
  OpAmHauptfenster d(2016);
  d.op.Command3.visible = true;
  bool gesehen = false;
  d.h.dienste.forms.whileModal = [&gesehen](pf::Form& f) {
    auto& h = dynamic_cast<Hinweis&>(f);
    gesehen = true;
    EXPECT_EQ(h.caption(), "Hinweis");
    EXPECT_TRUE(h.Label4.caption().find("vollumfänglich") != std::string::npos);
    h.Command1.Click();
  };
  const mainwindow::testing::Protokoll p(d.h);
  d.op.Command3.Click();
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(p.Gelesen(), "ShowModal(Hinweis); Unload(Hinweis)");
  EXPECT_TRUE(d.h.dienste.forms.leftOpen.empty());
  EXPECT_TRUE(d.h.dienste.messages.shown.empty());
}

TEST(HinweisFenster, VergroesserungNurWennSiePasst) {
  struct Fall {
    const char* name;
    bool vergroessert;
    int bildschirmHoehe;
    int innenBreite, innenHoehe;
    int oben;
  };
  // Inner 6210 x 3450, outer 6300 x 3840. 1.5 x 3840 = 5760 must fit, and the enlarged height
  // 3840 - 3450 + 5175 = 5565 must lie below the screen's. Enlarged inner 9315 x 5175.
  //   normal, screen 16200: top (16200 - 3840) / 2 = 6180; enlarged: (16200 - 5565) / 2 = 5317.5 -> 5318
  //   screen 5760: fits, (5760 - 5565) / 2 = 97.5 -> 98; screen 5759: (5759 - 3840) / 2 = 959.5 -> 960
  const Fall faelle[] = {
      {"normal", false, 16200, 6210, 3450, 6180},
      {"enlarged", true, 16200, 9315, 5175, 5318},
      {"enlarged, screen just high enough", true, 5760, 9315, 5175, 98},
      {"enlarged, screen a twip too low", true, 5759, 6210, 3450, 960},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    OpAmHauptfenster d(2016);
    d.h.dienste.screen.info.heightTwips = f.bildschirmHoehe;
    d.h.lohn.mnuFenstergross.SetChecked(f.vergroessert);
    Hinweis h(d.h.lohn);
    h.Load();
    const bool gross = f.innenBreite != 6210;
    EXPECT_EQ(h.scaleWidth, f.innenBreite);
    EXPECT_EQ(h.scaleHeight, f.innenHoehe);
    EXPECT_EQ(h.borderStyle, gross ? pf::BorderStyle::Sizable : pf::BorderStyle::FixedDialog);
    EXPECT_EQ(h.autoScale(), gross);
    EXPECT_EQ(h.top, f.oben);
  }
}

TEST(BAVFenster, LayoutWieEntworfen) {
  OpAmHauptfenster d(2016);
  BAV b(d.h.lohn, d.op);
  EXPECT_TRUE(support::MatchesFormDump(b, "BAV"));
  Hinweis h(d.h.lohn);
  EXPECT_TRUE(support::MatchesFormDump(h, "Hinweis"));
}

}  // namespace
}  // namespace tarvex::dialogs
