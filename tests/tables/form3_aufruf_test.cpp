// The contributions overview from the main window: its figures are those the main window's
// employer computation left, and a right press on a result panel opens it through the
// registration.

#include <gtest/gtest.h>

#include <string>

#include "comparisons/arrays/variantenspalten.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "tables/overview/abgabenuebersicht.hpp"
#include "tables/overview/form3.hpp"
#include "tables/registrieren.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::tables {
namespace {

namespace pf = tarvex::platform;

TEST(Abgabenuebersicht, WerteDerArbeitgeberrechnung) {
  // The main window's own computation, 2023, gross 3000 with a one-off payment of 3500:
  // the overview reads what the employer computation left beside the controls.
  mainwindow::testing::Hauptfenster h(123, 1);
  h.rs.EZBetrag = support::Euro(3500);
  core::Neuberechnung(h.lohn.kontext());
  h.lohn.Abgabenuebersicht_zeigen(2);
  const Abgabenwerte w = Abgabenwerte_aus(h.rs, h.lohn);
  EXPECT_EQ(w.LStGesamt, h.lohn.LStMonat);
  EXPECT_EQ(w.EinmalLSt, h.lohn.UebANEinmalSteuer);
  EXPECT_EQ(w.ANBeitragKV, h.lohn.ANAnteilKV);
  EXPECT_EQ(w.EinmalAGRV, h.lohn.UebAGEinmalRV);
  EXPECT_EQ(w.UmlageInsoU, h.lohn.U3Monat);
  // The panels and the overview agree: the sum of the wage-tax row is the panel's text.
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(w, h.rs);
  EXPECT_EQ(u.SAN[0].text, h.lohn.Steuern.caption());
  EXPECT_EQ(u.SAN[4].text, h.lohn.KrankBei.caption());
}

// A mini-job's one-off payment in the overview: November 2023, 400 + 100, flat rates, the 2 %
// flat tax and the pension top-up. The plus column holds the payment's parts as mini-job pay:
// the employee's top-up 3.6 % of 500 = 18.00 less 3.6 % of 400 = 14.40, so 3.60, and nothing
// else; the employer's 15 % and 13 % of 100 (75.00 − 60.00 and 65.00 − 52.00) and the 2 % of 500
// = 10.00 less 8.00 on the 400; employer costs on the payment 15.00 + 13.00 + 2.00 = 30.00.
TEST(Abgabenuebersicht, MiniJobEinmalzahlungIstMiniJobLohn) {
  mainwindow::testing::Hauptfenster h(123, 11);
  h.rs.MiniJobOptionenAn = -1;
  h.rs.MiniJobSVArt = 0;
  h.rs.MiniJobSteuerArt = 0;
  h.rs.MiniJobRVAufstockung = -1;
  h.rs.BruttoEingabe = 400;
  h.lohn.GeldEingabe.SetValue(400);
  h.lohn.PfgEingabe.SetValue(0);
  h.rs.EZBetrag = support::Euro(100);
  core::Neuberechnung(h.lohn.kontext());
  h.lohn.Abgabenuebersicht_zeigen(2);
  const Abgabenuebersicht u = Abgabenuebersicht_fuellen(Abgabenwerte_aus(h.rs, h.lohn), h.rs);
  const auto text = [&h](double euro) { return core::Betragstext(h.rs, pf::Variant(support::Euro(euro))); };

  EXPECT_EQ(u.JAN[ANZeile::kKV].text, text(0));
  EXPECT_EQ(u.JAN[ANZeile::kRV].text, text(3.60));
  EXPECT_EQ(u.JAN[ANZeile::kAV].text, text(0));
  EXPECT_EQ(u.JAN[ANZeile::kPV].text, text(0));
  EXPECT_EQ(u.JAN[ANZeile::kSteuersumme].text, text(0));
  EXPECT_EQ(u.MAN[ANZeile::kRV].text, text(14.40));
  EXPECT_EQ(u.SAN[ANZeile::kRV].text, text(18.00));

  EXPECT_EQ(u.JAG[AGZeile::kKV].text, text(13.00));
  EXPECT_EQ(u.JAG[AGZeile::kRV].text, text(15.00));
  EXPECT_EQ(u.JAG[AGZeile::kAV].text, text(0));
  EXPECT_EQ(u.JAG[AGZeile::kPV].text, text(0));
  EXPECT_EQ(u.JAG[AGZeile::kPauschalsteuer].text, text(2.00));
  EXPECT_EQ(u.MAG[AGZeile::kRV].text, text(60.00));
  EXPECT_EQ(u.MAG[AGZeile::kKV].text, text(52.00));
  EXPECT_EQ(u.MAG[AGZeile::kPauschalsteuer].text, text(8.00));
  EXPECT_EQ(u.ALLJ.text, text(30.00));
}

// Opened from the main window: a right press on a result panel recomputes the employer side,
// the registration fills the window from it and shows it; a net one-off caption opens it wide
// with "plus Monat", and closing ends the net mode.
TEST(Form3, RechtsklickAufErgebnisfeldOeffnetDieUebersicht) {
  struct Case {
    const char* name;
    int16_t taste;
    bool euroAnzeige;
    bool einmalSichtbar;
    const char* einmalText;
    bool oeffnet;
    const char* plus;
  };
  const Case faelle[] = {
      {"left press", 1, false, false, "", false, ""},
      {"euro display", 2, true, false, "", false, ""},
      {"right press", 2, false, false, "", true, "plus Jahr"},
      {"net one-off caption", 2, false, true, "(500,00  €)", true, "plus Monat"},
      {"hidden net one-off caption", 2, false, false, "(500,00  €)", true, "plus Jahr"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Hauptfenster h(123, 1);
    comparisons::Variantenspalten spalten;
    tables::Registrieren(h.fenster, spalten);
    core::Neuberechnung(h.lohn.kontext());
    h.rs.EuroAnzeige = c.euroAnzeige ? -1 : 0;
    h.lohn.Einmal(0).visible = c.einmalSichtbar;
    h.lohn.Einmal(0).SetCaption(c.einmalText);
    std::string plus, steuern;
    int16_t modusOffen = 0;
    h.dienste.forms.whileModal = [&](pf::Form& form) {
      auto& f = dynamic_cast<Form3&>(form);
      plus = f.Bezeichnung2.caption();
      steuern = f.SAN(0).caption();
      modusOffen = h.rs.EinmalNettoModus;
      f.Befehl1(2).Click();
    };
    h.lohn.Steuern.MouseDown(c.taste);
    EXPECT_EQ(plus, c.plus);
    if (!c.oeffnet) continue;
    EXPECT_EQ(steuern, h.lohn.Steuern.caption());
    EXPECT_EQ(modusOffen, c.einmalSichtbar ? -1 : 0);
    EXPECT_EQ(h.rs.EinmalNettoModus, 0);
  }
}

}  // namespace
}  // namespace tarvex::tables
