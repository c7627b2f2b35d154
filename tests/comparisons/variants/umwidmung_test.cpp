// The re-dedication of capital-forming payments into a company pension: every box as a golden
// text, the employer's share contained in the gross, added to it and absent, a profile without
// VWL, a gross above the gross bars, and a profile left as it was on every early end.
#include "comparisons/variants/umwidmung.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comparisons/variants/registrieren.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/comparisons/variants/dialogprotokoll.hpp"
#include "tests/comparisons/variants/hauptfensterabbild.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The main window over the profile of the golden texts (2023, January, class III, wage tax 0
// up to 2300) with VWL `vwl`, of which `ag` is the employer's, contained in `brutto` or added
// to it; the boxes logged in order; the settings dialog through the main window's registry.
struct Umwidmung {
  Umwidmung(int brutto, float vwl, float ag, int16_t agZuBrutto) : h(core::JC(2023)) {
    h.lohn.Steuerklasse(3).SetValue(true);
    h.rs.VWLBetrag = vwl;
    h.rs.VWLAGAnteil = ag;
    h.rs.VWLAGzuBrutto = agZuBrutto;
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto));
    core::Neuberechnung(h.lohn.kontext());
    h.rs.Geaendert = 0;
  }
  Hauptfenster h;
  Dialogprotokoll protokoll{h.dienste};
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), protokoll.dienste(), spalten};
  Hochrechnungsumgebung hu{u, h.lohn.kontext(),
                           [this] { h.lohn.Einstellungen_auf(core::kSeiteVermoegen, "Vermögenswirksame Leistungen"); }};
};

std::filesystem::path Golden(const char* name) { return support::GoldenFolder("meldungen") / name; }

// The result enters the profile: no VWL, the gross with the employer's share, the payment as
// tax-free amount and net item 2, the vehicle and its labels; the main window's net is the
// net with VWL again (the payment replaces the VWL).
TEST(Umwidmung, ErgebnisImProfil) {
  struct Case {
    const char* name;
    int16_t index;
    int brutto;
    float ag;
    int16_t agZuBrutto;
    const char* datei;
    int16_t art;
    const char *steuerfrei, *nettoabzug2;
  };
  const Case faelle[] = {
      {"AG-Anteil im Brutto", 0, 2300, 20, 0, "umwidmung_ukasse_ag_anteil.txt", 1,
       "davon steuerfrei für U-Kasse:", "Beitrag in U-Kasse:"},
      {"AG-Anteil dazu", 0, 2280, 20, 1, "umwidmung_ukasse_ag_anteil.txt", 1,
       "davon steuerfrei für U-Kasse:", "Beitrag in U-Kasse:"},
      {"ohne AG-Anteil", 2, 2300, 0, 0, "umwidmung_pensionsfonds_ohne_ag_anteil.txt", 4,
       "davon steuerfrei, Pensionsfonds:", "Beitrag Pensionsfonds:"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Umwidmung w(c.brutto, 40, c.ag, c.agZuBrutto);
    ASSERT_EQ(w.h.lohn.NettoE.caption(), "1.813,22  €");
    mnuUmwid_Click(w.hu, c.index);
    EXPECT_TRUE(support::MatchesGolden(w.protokoll.Text(), Golden(c.datei)));
    const core::Rechenstand& rs = w.h.rs;
    EXPECT_EQ(rs.VWLBetrag, 0.0f);
    EXPECT_EQ(rs.VWLAGAnteil, 0.0f);
    EXPECT_EQ(w.h.lohn.GeldEingabe.value(), 2300);
    EXPECT_EQ(w.h.lohn.PfgEingabe.value(), 0);
    EXPECT_EQ(rs.SteuerfreiBAV, 49.65f);
    EXPECT_EQ(rs.NettoBeAbzug[1], -49.65f);
    EXPECT_EQ(rs.BAVArt, c.art);
    EXPECT_EQ(rs.PKPauschalAnteil, 0.0f);
    EXPECT_EQ(rs.SteuerfreiText, c.steuerfrei);
    EXPECT_EQ(rs.NettoAbzugText2, c.nettoabzug2);
    EXPECT_EQ(rs.DVNurSteuerfrei, 1);
    EXPECT_EQ(rs.BAVNurSteuerfrei, 0);
    EXPECT_EQ(rs.Geaendert, 1);
    EXPECT_EQ(rs.UmwidmungLaeuft, 0);
    // 2300 - 49.65 = 2250.35 liable: 2300 - 49.65 - 437.13 = 1813.22.
    EXPECT_EQ(w.h.lohn.NettoE.caption(), "1.813,22  €");
    EXPECT_FALSE(w.h.lohn.VL.visible);
    EXPECT_EQ(w.h.lohn.VermLeistu.caption(), "0,00  €");
  }
}

// Without VWL: "Nein" ends; "Ja" opens the settings dialog on the capital-forming tab, and
// without VWL entered there it ends; a one-off payment is refused first. Nothing changes.
TEST(Umwidmung, OhneVWLUndEinmalzahlung) {
  Umwidmung w(2300, 0, 0, 0);
  Hauptfensterabbild vorher(w.h);
  w.h.dienste.messages.answers = {pf::msg::kNo};
  mnuUmwid_Click(w.hu, 1);
  EXPECT_TRUE(w.h.neben.calls.empty());
  w.h.dienste.messages.answers = {pf::msg::kYes};
  mnuUmwid_Click(w.hu, 1);
  EXPECT_EQ(w.h.neben.calls, std::vector<std::string>{"Op_zeigen(3, Vermögenswirksame Leistungen)"});
  w.h.rs.EZBetrag = support::Euro(100);
  mnuUmwid_Click(w.hu, 1);
  w.h.rs.EZBetrag = support::Euro(0);
  EXPECT_TRUE(support::MatchesGolden(w.protokoll.Text(), Golden("umwidmung_ohne_vwl.txt")));
  // The settings dialog's recomputation is the only one.
  EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{"Neuberechnung"});
}

// VWL entered in the settings dialog is re-dedicated at once.
TEST(Umwidmung, VWLAusDemEinstellungsdialog) {
  Umwidmung w(2300, 0, 0, 0);
  w.h.neben.beiOp = [&] { w.h.rs.VWLBetrag = 40; };
  w.h.dienste.messages.answers = {pf::msg::kYes};
  mnuUmwid_Click(w.hu, 2);
  EXPECT_EQ(w.h.rs.SteuerfreiBAV, 49.65f);  // umwidmung_pensionsfonds_ohne_ag_anteil.txt
  EXPECT_EQ(w.h.rs.BAVArt, 4);
}

// The guards before the question, one run each; each leaves the profile as it was.
TEST(Umwidmung, WaechterAendernNichts) {
  const std::vector<std::function<void(Hauptfenster&)>> profile{
      [](Hauptfenster& h) { h.lohn.GeldEingabe.SetValue(0); },
      [](Hauptfenster& h) { h.rs.NettoBeAbzug[1] = 5; },
      [](Hauptfenster& h) { h.rs.SVBruttoAbw = 100, h.rs.SVBruttoAbwAktiv = 1; },
  };
  std::string boxen;
  for (const auto& profil : profile) {
    Umwidmung w(2300, 40, 0, 0);
    profil(w.h);
    w.h.rs.Geaendert = 0;
    Hauptfensterabbild vorher(w.h);
    mnuUmwid_Click(w.hu, 0);
    EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
    boxen += w.protokoll.Text();
  }
  EXPECT_TRUE(support::MatchesGolden(boxen, Golden("umwidmung_abgelehnt.txt")));
}

// A gross above the gross bars: every step puts its gross into BruttoEingabe, and so does the
// result; the bars keep their place. A net target above 30000 (gross 70000) ends with the
// limit message, the profile as it was.
TEST(Umwidmung, BruttoUeberDenReglern) {
  const auto ueber = [](Umwidmung& w, double brutto) {
    core::BruttoInKraftSetzen(w.h.lohn.kontext(), *core::Dezimalwert(w.h.rs, pf::Variant(brutto)));
    w.h.rs.Geaendert = 0;
  };
  Umwidmung w(2300, 40, 20, 0);
  ueber(w, 35000);
  const int16_t regler = w.h.lohn.GeldEingabe.value();
  mnuUmwid_Click(w.hu, 0);
  EXPECT_EQ(w.h.rs.BruttoEingabe.ToDouble(), 35000.0);
  EXPECT_EQ(w.h.lohn.GeldEingabe.value(), regler);
  EXPECT_EQ(w.h.lohn.BruttoEinkommen.caption(), "35.000,00  €");
  EXPECT_GT(w.h.rs.SteuerfreiBAV, 20.0f);
  EXPECT_EQ(w.h.rs.NettoBeAbzug[1], -w.h.rs.SteuerfreiBAV);
  EXPECT_EQ(w.h.rs.VWLBetrag, 0.0f);

  Umwidmung grenze(2300, 40, 20, 0);
  ueber(grenze, 70000);
  Hauptfensterabbild vorher(grenze.h);
  mnuUmwid_Click(grenze.hu, 0);
  ASSERT_FALSE(grenze.h.dienste.messages.shown.empty());
  EXPECT_EQ(grenze.h.dienste.messages.shown.back().title, "Berechnung nicht möglich");
  EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
}

// The net gained by dropping the VWL is measured on the amount kept beside the copy's net
// panel, as the net projection's search measures it: a panel text that shows no amount
// changes nothing.
TEST(Umwidmung, NettoanlageAusDemGemerktenNetto) {
  Umwidmung gewoehnlich(2300, 40, 20, 0);
  mnuUmwid_Click(gewoehnlich.hu, 0);
  ASSERT_GT(gewoehnlich.h.rs.SteuerfreiBAV, 20.0f);  // the employer's 20 and the projected net gain

  Umwidmung w(2300, 40, 20, 0);
  w.u.rechnen = [](core::Rechenkopie& k) {
    k.Neuberechnen();
    k.lohn.NettoE.SetCaption("kein Betrag");
  };
  mnuUmwid_Click(w.hu, 0);
  EXPECT_EQ(w.h.rs.SteuerfreiBAV, gewoehnlich.h.rs.SteuerfreiBAV);
  EXPECT_EQ(w.h.rs.NettoBeAbzug[1], gewoehnlich.h.rs.NettoBeAbzug[1]);
  EXPECT_EQ(w.h.rs.BruttoEingabe.ToDouble(), gewoehnlich.h.rs.BruttoEingabe.ToDouble());
}

// The payment into the vehicle is net item 2; its parts are the law's, as the recomputation
// derives them (2023: 8 % of 7.300 = 584 tax-free for a Pensionskasse or a Pensionsfonds, a
// support fund's all).
TEST(Umwidmung, ZahlungNachWeg) {
  struct Case {
    int16_t art;
    float p, steuerfrei;
  };
  const Case faelle[] = {{1, 100, 100}, {1, 700, 700}, {3, 100, 100}, {3, 400, 400},
                         {3, 700, 584}, {4, 400, 400}, {4, 700, 584}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::to_string(c.art) + " " + std::to_string(c.p));
    Hauptfenster h(core::JC(2023));
    core::Rechenstand& rs = h.rs;
    core::AufstockungSetzen(rs);  // as the year choice sets it
    rs.BAVArt = c.art;
    Zahlung_in_den_Weg(rs, c.p);
    EXPECT_EQ(rs.NettoBeAbzug[1], -c.p);
    core::BAVTeileSetzen(rs);
    EXPECT_EQ(rs.SteuerfreiBAV, c.steuerfrei);
    EXPECT_EQ(rs.PKPauschalAnteil, 0.0f);
  }
}

// The four menu items and the keys Ctrl+Shift+U, K, F, D reach the re-dedication.
TEST(Umwidmung, MenueUndTastenErreichenSie) {
  const char* const woerter[] = {"U-Kasse", "Pensionskasse", "Pensionsfonds", "DV §3 Nr. 63"};
  const char tasten[] = {'U', 'K', 'F', 'D'};
  for (int16_t index = 0; index <= 3; ++index) {
    SCOPED_TRACE(index);
    Umwidmung w(2300, 0, 0, 0);
    Registrieren(w.h.fenster, w.spalten);
    w.h.dienste.messages.answers = {pf::msg::kNo, pf::msg::kNo};
    w.h.lohn.mnuUmwid_Click(index);
    int16_t taste = tasten[index];
    w.h.lohn.Form_KeyDown(taste, pf::keys::kCtrl | pf::keys::kShift);
    const std::string titel = std::string("Keine VWL zum Umwandeln in ") + woerter[index] + " eingetragen!";
    ASSERT_EQ(w.h.dienste.messages.shown.size(), 2u);
    EXPECT_EQ(w.h.dienste.messages.shown[0].title, titel);
    EXPECT_EQ(w.h.dienste.messages.shown[1].title, titel);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
