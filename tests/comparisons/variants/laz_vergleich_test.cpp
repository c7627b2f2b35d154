// The working-time account for a given payment and for a total: the guards, the search of the
// employee's payment, the runs on the copy, the warning of class 6 and the rows the window
// shows.
#include "comparisons/variants/laz_vergleich.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

struct LAZ {
  explicit LAZ(int jahr = 2023) : h(core::JC(jahr)) {
    h.lohn.GeldEingabe.SetValue(3000);
    u.rechnen = [this](core::Rechenkopie& k) {
      k.Neuberechnen();
      arten.push_back(k.rs.BAVArt);
      gekappt.push_back(k.rs.DVBeitragGekappt);
      begrenzt.push_back(k.rs.DVBegrenzen);
      abzug2.push_back(k.rs.NettoBeAbzug[1]);
    };
  }
  void Antworten(std::initializer_list<const char*> texte) {
    for (const char* t : texte) h.dienste.inputs.answers.push_back({t, false});
  }
  std::vector<std::string> Titel() const {
    std::vector<std::string> t;
    for (const auto& m : h.dienste.messages.shown) t.push_back(m.title);
    return t;
  }
  Hauptfenster h;
  std::vector<int16_t> arten, begrenzt;
  std::vector<float> gekappt, abzug2;
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
};

// Payment 200: private, §40b capped at 146, the account (BAVArt 2) and the U-Kasse (1).
TEST(LAZVergleich, VierLaeufeUndIhreZeilen) {
  LAZ l;
  l.h.rs.LStKlasse = 6;
  l.h.dienste.inputs.answers.push_back({"200", false});
  auto f = LAZVergleich(l.u);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(l.h.dienste.messages.shown.size(), 1u);  // class 6 warns and goes on
  EXPECT_EQ(l.h.dienste.messages.shown[0].title, "Berechnung nicht zulässig!");
  EXPECT_EQ(l.arten, (std::vector<int16_t>{0, 0, 2, 1}));
  EXPECT_EQ(l.gekappt.at(1), 146.0f);
  f->Load();
  EXPECT_EQ(f->Effektiv(0).caption(), "-200,00  €");
  EXPECT_EQ(f->SonstigZuegli(3).caption(), "-200,00  €");
  EXPECT_EQ(f->NettoP(0).caption(), "200,00  €");
  // The account's outlay includes the employer's contributions on the payment.
  EXPECT_GT(f->Spalteninhalt(2)[kNettoP].betrag, 200.0);
  EXPECT_EQ(l.h.rs.AusgangsNettoText, l.h.lohn.NettoE.caption());
  EXPECT_EQ(f->Nettolohn.caption(), l.h.lohn.NettoE.caption());
}

// The account's outlay is the amount and the employer's contributions on it at the month's
// rates: for a member of the miners' scheme the pension share 24,7 − 9,3 = 15,4 % up to the
// miners' ceiling 8950. June 2023, West, extra rate 1,3, 100 paid in, no levies.
//   Miner, 8125 (above the general ceiling 7300 and the health ceiling): 100 + 15,40 = 115,40
//   (109,30 at half the general rate). General member, 8125: nothing on the amount: 100,00.
//   4000, below every ceiling: health 7,95, care 61,00 − 59,48 (59,475) = 1,52, unemployment
//   1,30, pension 15,40 (miner) or 9,30: 126,17 and 120,07.
TEST(LAZVergleich, KnappschaftZahltDenArbeitgeberanteilDesMonats) {
  struct Case {
    const char* name;
    int16_t knappschaft;
    int16_t brutto;
    const char* aufwand;
  };
  const Case faelle[] = {
      {"miner between the ceilings", 1, 8125, "115,40  €"},
      {"general member above the ceiling", 0, 8125, "100,00  €"},
      {"miner below every ceiling", 1, 4000, "126,17  €"},
      {"general member below every ceiling", 0, 4000, "120,07  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    mainwindow::testing::Hauptfenster h(core::JC(2023), 6);
    h.rs.KnappschaftVersichert = c.knappschaft;
    core::Berechnungsjahrsetzen(h.rs, core::JC(2023));
    h.lohn.KVPLUSCmb.SetText("1,3");
    h.lohn.GeldEingabe.SetValue(c.brutto);
    Variantenspalten spalten;
    Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
    h.dienste.inputs.answers.push_back({"100", false});
    auto f = LAZVergleich(u);
    ASSERT_NE(f, nullptr);
    f->Load();
    EXPECT_EQ(f->NettoP(2).caption(), c.aufwand);
  }
}

TEST(LAZVergleich, BetragUeberDemBruttoAbgelehnt) {
  struct Case {
    const char* betrag;
    bool gezeigt;
  };
  for (const Case& c : {Case{"3000,99", true}, Case{"3001", false}}) {
    SCOPED_TRACE(c.betrag);
    LAZ l;
    l.h.dienste.inputs.answers.push_back({c.betrag, false});
    EXPECT_EQ(LAZVergleich(l.u) != nullptr, c.gezeigt);
  }
}

TEST(LAZGesamtvergleich, WaechterInIhrerReihenfolge) {
  struct Case {
    const char* name;
    std::function<void(core::Rechenstand&)> profil;
    std::vector<std::string> titel;  // the boxes shown; a guard ends before the prompt
  };
  const std::vector<Case> faelle{
      {"Dezember 2015",
       [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 12; },
       {"Vergleich nicht sinnvoll möglich!"}},
      {"Dezember 2015 ohne Warnungen",
       [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 12, rs.WarnungenAus = -1; },
       {}},
      // Class 6 only warns; the steuerfrei guard after it ends.
      {"Klasse 6 warnt",
       [](core::Rechenstand& rs) { rs.LStKlasse = 6, rs.SteuerfreiBAV = 1; },
       {"Berechnung nicht zulässig!", "Abbruch"}},
      {"steuerfreier Betrag", [](core::Rechenstand& rs) { rs.SteuerfreiDV = 1; }, {"Abbruch"}},
      {"SV-Brutto fest", [](core::Rechenstand& rs) { rs.SVBruttoAbw = 100, rs.SVBruttoAbwAktiv = 1; }, {"Abbruch"}},
      {"Einmalzahlung", [](core::Rechenstand& rs) { rs.EZBetrag = support::Euro(1); }, {"Abbruch"}},
      {"über 30000", [](core::Rechenstand& rs) { rs.BruttoEingabe = 30000.01; }, {"Berechnung nicht möglich"}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    LAZ l;
    c.profil(l.h.rs);
    EXPECT_EQ(LAZGesamtvergleich(l.u), nullptr);
    EXPECT_EQ(l.Titel(), c.titel);
    EXPECT_TRUE(l.h.dienste.inputs.asked.empty());
    EXPECT_TRUE(l.arten.empty());
  }
  // Without a net pay there is nothing to search from.
  LAZ ohne;
  ohne.h.lohn.GeldEingabe.SetValue(0);
  EXPECT_EQ(LAZGesamtvergleich(ohne.u), nullptr);
  EXPECT_EQ(ohne.h.dienste.messages.shown.at(0).prompt,
            "Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung durchführen möchten!");
  // Class 6 warns with the critical icon in this comparison.
  LAZ sechs;
  sechs.h.rs.LStKlasse = 6;
  sechs.h.rs.SteuerfreiBAV = 1;
  LAZGesamtvergleich(sechs.u);
  EXPECT_EQ(sechs.h.dienste.messages.shown.at(0).style, platform::msg::kCritical);
}

// The prompt: its default by year; Cancel, empty, negative and 0 end without a run or a box;
// a text that is no number is refused with a message under the prompt's title; a total whose
// whole part reaches the gross's is refused before the search.
TEST(LAZGesamtvergleich, EingabeUndGesamtbetragGegenBrutto) {
  struct Case {
    const char* name;
    std::vector<platform::InputAnswer> antworten;
    std::vector<std::string> titel;
  };
  const std::vector<Case> faelle{
      {"Abbruch", {{"", true}}, {}},
      {"leer", {{"", false}}, {}},
      {"negativ", {{"-5", false}}, {}},
      {"null", {{"0,00", false}}, {}},
      {"keine Zahl, dann Abbruch",
       {{"viel", false}, {"", true}},
       {"Vergleich für effektiven Zahlbetrag in LAZ-Konto in €"}},
      {"ganzer Teil wie das Brutto", {{"3000,00", false}}, {"Abbruch"}},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    LAZ l;
    for (const auto& a : c.antworten) l.h.dienste.inputs.answers.push_back(a);
    EXPECT_EQ(LAZGesamtvergleich(l.u), nullptr);
    EXPECT_EQ(l.Titel(), c.titel);
    EXPECT_TRUE(l.arten.empty());
    EXPECT_EQ(l.h.dienste.inputs.asked.at(0).defaultText, "100,00");
    EXPECT_EQ(l.h.dienste.inputs.asked.at(0).title, "Vergleich für effektiven Zahlbetrag in LAZ-Konto in €");
  }
  LAZ dm(2001);
  dm.h.dienste.inputs.answers.push_back({"", true});
  LAZGesamtvergleich(dm.u);
  EXPECT_EQ(dm.h.dienste.inputs.asked.at(0).defaultText, "200,00");
  EXPECT_EQ(dm.h.dienste.inputs.asked.at(0).title, "Vergleich für effektiven Zahlbetrag in LAZ-Konto in DM");
}

// Total 100 at a gross of 3000, far below every ceiling: the employer pays a fixed share r of
// the account's payment S, so the search ends at S = 100 / (1 + r), and T' = S + r S lies
// within a cent of 100. The account's column shows -S and its outlay T'; the other three -T'
// and T'; column 0's effective row -T'.
TEST(LAZGesamtvergleich, SuchtDieEinzahlungZumGesamtbetrag) {
  LAZ l;
  l.Antworten({"100"});
  auto f = LAZGesamtvergleich(l.u);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(l.h.dienste.messages.shown.empty());
  const double gesamt = l.h.rs.VergleichBetrag.ToDouble();  // T'
  EXPECT_LT(std::abs(100 - gesamt), 0.01);
  // The search: the first pass pays the whole total, as the profile has no account and so no
  // employer contributions on one; every pass keeps the account's kind.
  ASSERT_GE(l.abzug2.size(), 6u);
  EXPECT_EQ(l.abzug2.front(), -100.0f);
  const size_t suche = l.arten.size() - 4;
  for (size_t i = 0; i < suche; ++i) EXPECT_EQ(l.arten[i], 2);
  // The runs: the account, private and §40b under its limit (no vehicle: nothing is paid into
  // an account, the recomputation frees nothing of it) and the U-Kasse; only the §40b run caps.
  EXPECT_EQ(std::vector<int16_t>(l.arten.begin() + static_cast<long>(suche), l.arten.end()),
            (std::vector<int16_t>{2, 0, 0, 1}));
  EXPECT_EQ(l.begrenzt.at(suche + 2), 1);
  EXPECT_EQ(l.abzug2.at(suche + 2), 0.0f);
  const float s = -l.abzug2.at(suche);
  EXPECT_EQ(l.abzug2.at(suche + 1), -static_cast<float>(gesamt));
  // Employer rates of January 2023 on a payment below the ceilings: health 14.6 / 2 = 7.3 %,
  // care 3.05 / 2 = 1.525 %, pension 18.6 / 2 = 9.3 %, unemployment 2.6 / 2 = 1.3 %, no levy
  // rates in the profile: r = 19.425 %, S = 100 / 1.19425 = 83.7346. Each of the four
  // contributions is a difference of two amounts in cents, so the employer's sum may be off
  // by up to 4 cents and S by 4 / 1.19425 = 3.3 cents: 83.70 < S < 83.77.
  EXPECT_GT(s, 83.70f);
  EXPECT_LT(s, 83.77f);
  f->Load();
  EXPECT_EQ(f->SonstigZuegli(2).caption(), Geld(l.h.rs, pf::Variant(-s)).text);
  for (int k : {0, 1, 3}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f->SonstigZuegli(k).caption(), Geld(l.h.rs, -gesamt).text);
    EXPECT_EQ(f->NettoP(k).caption(), Geld(l.h.rs, gesamt).text);
  }
  EXPECT_EQ(f->NettoP(2).caption(), Geld(l.h.rs, gesamt).text);
  EXPECT_EQ(f->Effektiv(0).caption(), "-" + Geld(l.h.rs, gesamt).text);
  EXPECT_EQ(l.h.rs.AusgangsNettoText, l.h.lohn.NettoE.caption());
  EXPECT_EQ(l.h.rs.VergleichModus, kLAZ);
}

// A search that finds no payment whose total is T ends after 101 passes without a word and
// compares the last payment: here T' is below the gross, so the window shows.
TEST(LAZGesamtvergleich, UngefundeneSucheEndetStill) {
  LAZ l;
  int laeufe = 0;
  l.u.rechnen = [&](core::Rechenkopie& k) {
    k.Neuberechnen();
    // Employer contributions that swing by 1 with every pass of the search.
    if (k.rs.BAVArt == 2 && laeufe < 101) k.rs.LAZArbeitgeberSV = ++laeufe % 2 ? 1 : -1;
    l.arten.push_back(k.rs.BAVArt);
  };
  l.Antworten({"100"});
  EXPECT_NE(LAZGesamtvergleich(l.u), nullptr);
  EXPECT_EQ(laeufe, 101);
  EXPECT_EQ(l.arten.size(), 101u + 4u);  // the search, then the four runs
  EXPECT_TRUE(l.h.dienste.messages.shown.empty());
}

}  // namespace
}  // namespace tarvex::comparisons::variants
