// The projections of a payment into a U-Kasse or a working-time account from a net waiver:
// every box as a golden text, the payment kept in the profile only when found, "again" from a
// profile without the last payment, and the search on the copy.
#include "comparisons/variants/nettoverzicht.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comparisons/variants/registrieren.hpp"
#include "comparisons/variants/vorsorgegrenze.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/comparisons/variants/dialogprotokoll.hpp"
#include "tests/comparisons/variants/hauptfensterabbild.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// The main window over the profile of the golden texts: 2023, January, class III, gross 2300,
// wage tax 0 (see hochrechnung_ukasse.txt); the boxes logged in order.
struct Projektion {
  Projektion() : h(core::JC(2023)) {
    h.lohn.Steuerklasse(3).SetValue(true);
    h.lohn.GeldEingabe.SetValue(2300);
    h.rs.Geaendert = 0;
  }
  void Antworten(std::initializer_list<const char*> texte) {
    for (const char* t : texte) h.dienste.inputs.answers.push_back({t, false});
  }
  Hauptfenster h;
  Dialogprotokoll protokoll{h.dienste};
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), protokoll.dienste(), spalten};
  Hochrechnungsumgebung hu{u, h.lohn.kontext()};
};

std::filesystem::path Golden(const char* name) { return support::GoldenFolder("meldungen") / name; }

// The payment found stays in the profile: tax-free amount and net item 2, the vehicle, its
// labels, the switches, the changed flag; the main window shows the net lowered by the waiver.
TEST(Hochrechnung, ZahlungBleibtImProfil) {
  struct Case {
    const char* datei;
    int16_t index;
    const char* verzicht;
    float zahlung;  // from the golden file's derivation
    int16_t art;
    const char *steuerfrei, *nettoabzug2;
    const char* netto;  // 1853.22 less the waiver
  };
  const Case faelle[] = {
      {"hochrechnung_ukasse.txt", 0, "100", 124.11f, 1,
       "davon steuerfrei für U-Kasse:", "Zahlung in U-Kasse:", "1.753,22  €"},
      {"hochrechnung_ukasse_ueber_sv_grenze.txt", 0, "250", 306.74f, 1,
       "davon steuerfrei für U-Kasse:", "Zahlung in U-Kasse:", "1.603,22  €"},
      {"hochrechnung_laz.txt", 1, "100", 124.11f, 2,
       "davon steuerfrei für LAZ-Konto:", "Zahlung auf LAZ-Konto:", "1.753,22  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.datei);
    Projektion p;
    ASSERT_EQ(p.h.lohn.NettoE.caption(), "1.853,22  €");
    p.h.rs.DVNurSteuerfrei = 0;
    p.h.rs.BAVNurSteuerfrei = 1;
    p.Antworten({c.verzicht});
    mnuukasse_Click(p.hu, c.index);
    EXPECT_TRUE(support::MatchesGolden(p.protokoll.Text(), Golden(c.datei)));
    EXPECT_EQ(p.h.rs.SteuerfreiBAV, c.zahlung);
    EXPECT_EQ(p.h.rs.NettoBeAbzug[1], -c.zahlung);
    EXPECT_EQ(p.h.rs.BAVArt, c.art);
    EXPECT_EQ(p.h.rs.SteuerfreiText, c.steuerfrei);
    EXPECT_EQ(p.h.rs.NettoAbzugText2, c.nettoabzug2);
    EXPECT_EQ(p.h.rs.DVNurSteuerfrei, 1);
    EXPECT_EQ(p.h.rs.BAVNurSteuerfrei, 0);
    EXPECT_EQ(p.h.rs.Geaendert, 1);
    EXPECT_EQ(p.h.lohn.NettoE.caption(), c.netto);
  }
}

// "Ja" searches again from the profile without the first payment; the second stays.
TEST(Hochrechnung, NochEinmalOhneDieLetzteZahlung) {
  Projektion p;
  p.Antworten({"100", "250"});
  p.h.dienste.messages.answers = {pf::msg::kOk, pf::msg::kYes, pf::msg::kOk, pf::msg::kNo};
  mnuukasse_Click(p.hu, 0);
  EXPECT_TRUE(support::MatchesGolden(p.protokoll.Text(), Golden("hochrechnung_noch_einmal.txt")));
  EXPECT_EQ(p.h.rs.SteuerfreiBAV, 306.74f);
  // Cancel at the next prompt keeps the payment found before.
  Projektion q;
  q.h.dienste.messages.answers = {pf::msg::kOk, pf::msg::kYes};
  q.Antworten({"100"});
  q.h.dienste.inputs.answers.push_back({"", true});
  mnuukasse_Click(q.hu, 0);
  EXPECT_EQ(q.h.dienste.inputs.asked.size(), 2u);
  EXPECT_EQ(q.h.rs.SteuerfreiBAV, 124.11f);
  EXPECT_EQ(q.h.lohn.NettoE.caption(), "1.753,22  €");
}

// An answer of 0, an empty one, Cancel, a negative one: nothing changes, not even a user's
// negative net item 2, which a found payment replaces.
TEST(Hochrechnung, OhneZahlungBleibtDasProfil) {
  for (const char* antwort : {"0", "0,00", "", "-5"}) {
    SCOPED_TRACE(antwort);
    Projektion p;
    p.h.rs.NettoBeAbzug[1] = -20;
    p.h.lohn.GeldEingabe.SetValue(2300);  // recomputes with it
    p.h.rs.Geaendert = 0;
    Hauptfensterabbild vorher(p.h);
    p.Antworten({antwort});
    mnuukasse_Click(p.hu, 0);
    EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
    EXPECT_EQ(p.protokoll.zeilen.size(), 1u);  // the prompt only
  }
  Projektion abbruch;
  abbruch.h.dienste.inputs.answers.push_back({"", true});
  Hauptfensterabbild vorher(abbruch.h);
  mnuukasse_Click(abbruch.hu, 1);
  EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
  // A negative net item 2 is replaced by the payment found.
  Projektion ersetzt;
  ersetzt.h.rs.NettoBeAbzug[1] = -20;
  ersetzt.Antworten({"100"});
  mnuukasse_Click(ersetzt.hu, 0);
  EXPECT_EQ(ersetzt.h.rs.NettoBeAbzug[1], -ersetzt.h.rs.SteuerfreiBAV);
  EXPECT_GT(ersetzt.h.rs.SteuerfreiBAV, 100.0f);
}

TEST(Hochrechnung, AblehnungenAendernNichts) {
  const std::vector<std::function<void(Hauptfenster&)>> profile{
      [](Hauptfenster& h) { h.rs.SteuerfreiBAV = 10; },
      [](Hauptfenster& h) { h.rs.EZBetrag = support::Euro(500); },
      [](Hauptfenster& h) { h.lohn.GeldEingabe.SetValue(0); },
      [](Hauptfenster& h) { h.rs.BruttoEingabe = 30000.01; },
  };
  std::string boxen;
  for (const auto& profil : profile) {
    Projektion p;
    profil(p.h);
    p.h.rs.Geaendert = 0;
    Hauptfensterabbild vorher(p.h);
    mnuukasse_Click(p.hu, 0);
    EXPECT_EQ(vorher.Unterschiede(), std::vector<std::string>{});
    boxen += p.protokoll.Text();
  }
  EXPECT_TRUE(support::MatchesGolden(boxen, Golden("hochrechnung_abgelehnt.txt")));
}

// The part free of contributions named in the U-Kasse's result: 4 % of the general West pension
// ceiling in whole units. 2023: 7300 -> 292, also in the East (whose ceiling 7100 does not
// count) and in the miners' scheme (its 8950 would give 358 but limits only its contributions).
TEST(Hochrechnung, SVFreierTeilNachRentenversicherung) {
  struct Case {
    const char* name;
    int16_t ost, knappschaft;
    int grenze;
  };
  for (const Case& c : {Case{"West", 0, 0, 292}, Case{"Ost", 1, 0, 292}, Case{"Knappschaft", 0, 1, 292}}) {
    SCOPED_TRACE(c.name);
    Hauptfenster h(core::JC(2023));
    h.rs.LandNeu = c.ost;
    h.rs.BBGGebietRV = c.ost;
    h.rs.KnappschaftVersichert = c.knappschaft;
    EXPECT_EQ(Vorsorgegrenze_ganz(h.rs), c.grenze);
  }
}

// The prompt's default and currency in a DM year.
TEST(Hochrechnung, DMJahrFragtMit200) {
  Hauptfenster h(core::JC(2001));
  h.lohn.GeldEingabe.SetValue(3000);
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
  Hochrechnungsumgebung hu{u, h.lohn.kontext()};
  h.dienste.inputs.answers.push_back({"", true});
  mnuukasse_Click(hu, 1);
  ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
  EXPECT_EQ(h.dienste.inputs.asked[0].defaultText, "200,00");
  EXPECT_EQ(h.dienste.inputs.asked[0].title, "Nettolohnverzicht in DM");
}

// Both menu items and their keys reach the projection.
TEST(Hochrechnung, MenueeintraegeErreichenDieHochrechnung) {
  for (int16_t index : {0, 1}) {
    SCOPED_TRACE(index);
    Projektion p;
    Registrieren(p.h.fenster, p.spalten);
    p.h.dienste.inputs.answers.push_back({"", true});
    p.h.lohn.mnuukasse_Click(index);
    ASSERT_EQ(p.h.dienste.inputs.asked.size(), 1u);
    EXPECT_EQ(p.h.dienste.inputs.asked[0].title, "Nettolohnverzicht in €");
    EXPECT_TRUE(p.h.neben.calls.empty());
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
