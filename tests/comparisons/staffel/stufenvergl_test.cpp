// The staffel table window: what it shows after loading, the switch between the employee's
// and the employer's view and back, the table text in both views (golden files), what
// "Schließen" and the close box keep, the window picture, the calculator.

#include "comparisons/staffel/stufenvergl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comparisons/staffel/staffellauf.hpp"
#include "platform/forms/palette.hpp"
#include "tests/comparisons/staffel/staffel_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons {
namespace {

using platform::Currency;
using testing::Staffelprofil;

// The example of the golden texts: 2023, class III, 2.200; stages W 40/Z 0, 120/40, 200/40.
struct Tabellenfenster {
  // The order matters: tax-free pay and benefit in kind go into the profile before Neu_berechnen,
  // and the stages run before Oeffnen, because the window receives its finished table from
  // p.Tabelle() when it is built.
  explicit Tabellenfenster(float steuerfrei = 0, float geldwert = 0) {
    p.rs.SteuerfreiAllg = steuerfrei;
    p.rs.GeldwVorteil = geldwert;
    p.Neu_berechnen();
    p.Stufen("40", "0", "120", "40", "200", "40", 0);
    Oeffnen();
  }
  // Can be called again on the same profile: f then points to a new window while p stays, so the
  // reopened window sees what the last one left in p.rs. The lambda captures this, so the fixture
  // must not move while a window is open.
  void Oeffnen() {
    f = std::make_unique<StufenVergl>(p.rs, p.h.dienste.services, Staffelumfeld{[this] { ++rechner; }, "tarvex", false},
                                      p.Tabelle(), "Direktvers. §3 63",
                                      Staffelkopf{p.h.lohn.BruttoEinkommen.caption(), "15.01.2023", ""});
    f->Load();
  }
  // Declared before f: members are destroyed in reverse order, so the window goes before the
  // profile and services it was built from.
  Staffelprofil p;
  std::unique_ptr<StufenVergl> f;
  int rechner = 0;
};

TEST(StufenVergl, LadenZeigtPersoenlicheDaten) {
  Tabellenfenster t;
  StufenVergl& f = *t.f;
  EXPECT_EQ(f.caption(), "Staffelvergleich");
  EXPECT_EQ(f.KopfText.text(), "Staffelbetrachtung zur Entgeltumwandlung");
  EXPECT_EQ(f.Label1(2).caption(), "Direktvers. §3 63");
  EXPECT_EQ(f.StKlasse.caption(), "Steuerklasse: 3/0");
  EXPECT_EQ(f.GKVsatz.caption(), "GKV-Satz: 14,6%+0%");
  EXPECT_EQ(f.Kirchsatz.caption(), "Kirchensteuersatz: 9%");
  EXPECT_EQ(f.Bundland.caption(), "Nordrhein-Westfalen");
  EXPECT_EQ(f.MonatStaff.caption(), "1 / 2023");
  EXPECT_FALSE(f.StFrLbl.visible);
  EXPECT_FALSE(f.GeldWLbl.visible);
  EXPECT_TRUE(f.AGAN.visible);
  // The tag holds the current view, "0" for the employee's and "1" for the employer's, while the
  // button's caption names the view a click leads to.
  EXPECT_EQ(f.AGAN.tag, "0");
  EXPECT_FALSE(f.Label2(14).visible);
  EXPECT_FALSE(f.Label2(15).visible);
  EXPECT_EQ(f.Label3(13).caption(), "1.740,42  €");
  EXPECT_EQ(f.KleinLbl.caption().substr(0, 46), "Die dargestellten Berechnungen basieren auf de");
}

TEST(StufenVergl, PersoenlicheDatenNachJahrUndVersicherung) {
  struct Case {
    const char* name;
    int jahr;
    int16_t monat;
    float kv;
    int16_t privat;
    int16_t klasse;
    double faktor;
    const char *steuerklasse, *gkv;
  };
  // Neighbouring rows sit on both sides of a limit: between June and July 2005 the rate gains the
  // extra 0,9, between 2009 and 2010 a private insurance gains its basic amount. KeineGKV2010
  // shows that a rate of 0 is displayed as private even with PrivKVAktiv at 0.
  const Case faelle[] = {
      {"Juni2005", 2005, 6, 14.6f, 0, 3, 1, "Steuerklasse: 3/0", "GKV-Beitragssatz: 14,6%"},
      {"Juli2005", 2005, 7, 14.6f, 0, 3, 1, "Steuerklasse: 3/0", "GKV-Satz: 14,6+0,9%"},
      {"Privat2009", 2009, 1, 14.6f, 1, 3, 1, "Steuerklasse: 3/0", "priv. KV"},
      {"Privat2010", 2010, 1, 14.6f, 1, 3, 1, "Steuerklasse: 3/0", "priv. KV (Grunds.): 400,00  €"},
      {"KeineGKV2010", 2010, 1, 0, 0, 3, 1, "Steuerklasse: 3/0", "priv. KV (Grunds.): 400,00  €"},
      // Class IV with a factor shows it with three decimals; factor 1 shows none.
      {"Faktor", 2023, 1, 14.6f, 0, 4, 0.95, "Steuerklasse: 4/0,950/0", "GKV-Satz: 14,6%+0%"},
      {"FaktorEins", 2023, 1, 14.6f, 0, 4, 1, "Steuerklasse: 4/0", "GKV-Satz: 14,6%+0%"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Staffelprofil p(c.jahr, c.monat, 2200, c.klasse);
    p.rs.BeitrSatzKV = c.kv;
    p.rs.PrivKVAktiv = c.privat;
    // Set in every case, so Privat2009 proves that the year, not a missing amount, keeps the
    // 400,00 out of the caption.
    p.rs.PrivKVPVBeitrag = 400;
    p.rs.FaktorverfWert = c.faktor;
    // No stages are run and the table is empty: the captions checked here come from the profile
    // fields, which must be in place before Load.
    StufenVergl f(p.rs, p.h.dienste.services, {}, Staffeltabelle{}, "Unterstützungskasse", {});
    f.Load();
    EXPECT_EQ(f.StKlasse.caption(), c.steuerklasse);
    EXPECT_EQ(f.GKVsatz.caption(), c.gkv);
  }
}

TEST(StufenVergl, AnsichtHinUndZurueck) {
  Tabellenfenster t;
  StufenVergl& f = *t.f;
  f.AGAN.Click();
  EXPECT_EQ(f.AGAN.tag, "1");
  EXPECT_EQ(f.AGAN.caption, "Arbeitnehmersicht");
  EXPECT_EQ(f.Label7.caption(), "A r b e i t g e b e r s i c h t");
  EXPECT_EQ(f.Label1(13).caption(), "Personalkosten:");
  EXPECT_EQ(f.Label1(14).caption(), "Personalkostenänderung");
  // Row 15 belongs to the employee's view, so its head and amount are hidden here and must come
  // back with the second click.
  EXPECT_FALSE(f.Label1(15).visible);
  EXPECT_FALSE(f.Label3(15).visible);
  EXPECT_TRUE(f.Kostlabel.visible);
  // 2.200 + 419,58; the change against 2.627,35.
  EXPECT_EQ(f.Label3(13).caption(), "2.619,58  €");
  EXPECT_EQ(f.Label3(14).caption(), "-7,77  €");
  EXPECT_EQ(f.Label2(4).caption(), "0,00  €");
  EXPECT_EQ(f.Label5(13).backColour, platform::kStageBlue);
  EXPECT_EQ(f.Label7.backColour, platform::kStageBlue);
  f.AGAN.Click();
  EXPECT_EQ(f.AGAN.tag, "0");
  EXPECT_EQ(f.AGAN.caption, "Arbeitgebersicht");
  EXPECT_EQ(f.Label7.caption(), "A r b e i t n e h m e r s i c h t");
  EXPECT_EQ(f.Label1(13).caption(), "Nettoauszahlung:");
  EXPECT_EQ(f.Label1(14).caption(), "Nettoaufwand");
  EXPECT_TRUE(f.Label1(15).visible);
  EXPECT_TRUE(f.Label3(15).visible);
  EXPECT_FALSE(f.Kostlabel.visible);
  EXPECT_EQ(f.Label3(13).caption(), "1.740,42  €");
  // The same 7,77 as in the employer's view, where 2.619,58 - 2.627,35 stands in row 14 with its
  // minus sign.
  EXPECT_EQ(f.Label3(15).caption(), "7,77  €");
  // From now on every net cell has the second stage's background, "bisher" included.
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(f.Zelle(c, 13).backColour, platform::kStageColours[2]);
    EXPECT_EQ(f.Zelle(c, 13).foreColour, platform::kStageRed);
  }
  EXPECT_EQ(f.Label7.backColour, platform::kStageColours[2]);
  // Any other tag switches nothing.
  f.AGAN.tag = "2";
  f.AGAN.Click();
  EXPECT_EQ(f.Label7.caption(), "A r b e i t n e h m e r s i c h t");
}

TEST(StufenVergl, OhneArbeitgebereffektKeinUmschalter) {
  Staffelprofil p;
  p.rs.AGEffektAus = 1;
  StufenVergl f(p.rs, p.h.dienste.services, {}, Staffeltabelle{}, "", {});
  f.Load();
  EXPECT_FALSE(f.AGAN.visible);
}

TEST(StufenVergl, TabellentextAlsGoldeneDatei) {
  struct Case {
    const char* datei;
    float steuerfrei, geldwert;
    bool arbeitgeber;
  };
  const Case faelle[] = {{"staffel_arbeitnehmer.txt", 0, 0, false},
                         {"staffel_arbeitgeber.txt", 0, 0, true},
                         {"staffel_steuerfrei_geldwert.txt", 40, 80, false}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Tabellenfenster t(c.steuerfrei, c.geldwert);
    t.f->NamePers.SetText("Erika Muster");
    if (c.arbeitgeber) t.f->AGAN.Click();
    // Befehl1(1) copies the table text as the window shows it now, so name and view have to be set
    // before this click.
    t.f->Befehl1(1).Click();
    const std::string text = t.p.h.dienste.clipboard.text;
    EXPECT_TRUE(support::MatchesGolden(text, support::GoldenFolder("clipboard") / c.datei));
    // 29 lines, three of them with a line break more; every line ends in CR LF.
    size_t zeilen = 0;
    // Going on at i + 2 skips the pair just found, so each line end counts once: 29 + 3 = 32. The
    // number holds for all three cases, so tax-free pay and benefit in kind must not change the
    // line count.
    for (size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i + 2)) ++zeilen;
    EXPECT_EQ(zeilen, 32u);
    EXPECT_TRUE(text.ends_with("\r\n"));
  }
}

TEST(StufenVergl, UeberschriftUndNameBleibenNurMitSchliessen) {
  Tabellenfenster t;
  // The check box writes to the profile at once, so its setting outlives the close box, unlike the
  // two texts.
  t.f->MerkNamVergl.SetValue(1);
  EXPECT_EQ(t.p.rs.UeberschriftMerken, 1);
  t.f->KopfText.SetText("Angebot Muster");
  t.f->NamePers.SetText("Erika Muster");
  // The close box keeps nothing and clears no subsidy.
  t.f->Unload(platform::unload::kControlMenu);
  EXPECT_EQ(t.p.rs.StaffelUeberschrift, "");
  EXPECT_EQ(t.p.rs.StaffelZuschuss[1], Currency::FromInt(40));
  t.Oeffnen();
  // An empty remembered heading opens as the design's.
  EXPECT_EQ(t.f->KopfText.text(), "Staffelbetrachtung zur Entgeltumwandlung");
  EXPECT_EQ(t.f->MerkNamVergl.value(), 1);
  t.f->KopfText.SetText("Angebot Muster");
  t.f->NamePers.SetText("Erika Muster");
  // Stores both texts and moves the subsidies to StaffelZuschussMerk. The copy must come before
  // the clearing, or entry 1, the second stage's 40, would be remembered as 0.
  t.f->Befehl1(0).Click();
  EXPECT_EQ(t.p.rs.StaffelUeberschrift, "Angebot Muster");
  EXPECT_EQ(t.p.rs.VergleichPerson, "Erika Muster");
  EXPECT_EQ(t.p.rs.StaffelZuschuss, (std::array<Currency, 4>{}));
  EXPECT_EQ(t.p.rs.StaffelZuschussMerk[1], Currency::FromInt(40));
  // The name is the one the before/after window remembers too.
  t.Oeffnen();
  EXPECT_EQ(t.f->KopfText.text(), "Angebot Muster");
  EXPECT_EQ(t.f->NamePers.text(), "Erika Muster");
}

TEST(StufenVergl, FensterbildOhneKnoepfe) {
  Tabellenfenster t;
  // A picture taken while the check box and the buttons are hidden.
  struct Bilder : platform::WindowPictureService {
    std::vector<bool> waehrend;
    // Notes the visibility at the moment of the picture. The cast holds because this test grabs no
    // form but a StufenVergl; the three bytes are no real image, only something for the clipboard
    // to count.
    std::vector<uint8_t> Grab(platform::Form& f, platform::PictureFormat) override {
      auto& v = static_cast<StufenVergl&>(f);
      waehrend = {v.MerkNamVergl.visible, v.AGAN.visible, v.Befehl1(0).visible, v.Befehl1(3).visible};
      return {1, 2, 3};
    }
  } bilder;
  t.p.h.dienste.windowPictures.Use(bilder);
  // Shows that each control gets its earlier state back: simply showing all of them after the
  // picture would make this button visible.
  t.f->AGAN.SetVisible(false);  // as with the employer effect off
  t.f->Befehl1(3).Click();
  EXPECT_EQ(bilder.waehrend, (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(t.f->AGAN.visible);
  EXPECT_TRUE(t.f->MerkNamVergl.visible);
  EXPECT_TRUE(t.f->Befehl1(3).visible);
  EXPECT_EQ(t.p.h.dienste.clipboard.imagesSet, 1);
}

TEST(StufenVergl, Taschenrechner) {
  Tabellenfenster t;
  // The press must run the callback from Staffelumfeld exactly once, which counts in rechner, and
  // the button must not stay pressed afterwards.
  t.f->Rech.Press();
  EXPECT_EQ(t.rechner, 1);
  EXPECT_FALSE(t.f->Rech.value());
}

TEST(StufenVergl, LayoutWieEntworfen) {
  // Neither window is loaded, so the dumps compare the layout as constructed, without the captions
  // that Load fills in.
  Staffelprofil p;
  StufenFrage frage(p.rs, p.h.dienste.services, {}, [](StufenFrage&) {});
  EXPECT_TRUE(support::MatchesFormDump(frage, "StufenFrage"));
  StufenVergl vergl(p.rs, p.h.dienste.services, {}, Staffeltabelle{}, "", {});
  EXPECT_TRUE(support::MatchesFormDump(vergl, "StufenVergl"));
}

}  // namespace
}  // namespace tarvex::comparisons
