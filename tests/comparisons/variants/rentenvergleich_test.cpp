// The pension-vehicle comparisons: guards, prompts, the runs on the computation copy, the
// search of the net comparison, and a profile left as it was.
#include "comparisons/variants/rentenvergleich.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comparisons/variants/nachkorrektur.hpp"
#include "comparisons/variants/registrieren.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

// What one run of a copy computed with.
struct Lauf {
  int16_t bavArt;
  float steuerfreiBAV, pkPauschal, dvBeitrag, dvGekappt, nettoabzug2;
  int16_t dvBegrenzen, satz;
  double brutto;
};

struct Vergleich {
  explicit Vergleich(int jahr = 2023, int brutto = 3000) : h(core::JC(jahr)) {
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto));
    u.rechnen = [this](core::Rechenkopie& k) {
      k.Neuberechnen();
      const core::Rechenstand& rs = k.rs;
      laeufe.push_back({rs.BAVArt, rs.SteuerfreiBAV, rs.PKPauschalAnteil, rs.DVBeitrag, rs.DVBeitragGekappt,
                        rs.NettoBeAbzug[1], rs.DVBegrenzen, rs.PauschalsteuerSatz,
                        rs.BruttoEingabe.ToNumber(rs.separators).ToDouble()});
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
  std::vector<Lauf> laeufe;
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
};

TEST(Vorsorgevergleich, WaechterInIhrerReihenfolge) {
  struct Case {
    const char* name;
    std::function<void(core::Rechenstand&)> profil;
    const char* titel;  // "" = ends silently
  };
  const std::vector<Case> faelle{
      {"Dezember 2015", [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 12; },
       "Vergleich nicht sinnvoll möglich!"},
      {"Dezember 2015 ohne Warnungen",
       [](core::Rechenstand& rs) { rs.JahrCode = core::JC(2015), rs.RechenMonat = 12, rs.WarnungenAus = -1; }, ""},
      {"Klasse 6 vor dem Brutto 0", [](core::Rechenstand& rs) { rs.LStKlasse = 6, rs.BruttoEingabe = int16_t{0}; },
       "Berechnung nicht zulässig!"},
      {"über 30000", [](core::Rechenstand& rs) { rs.BruttoEingabe = 30000.01; }, "Berechnung nicht möglich"},
      {"Brutto 0", [](core::Rechenstand& rs) { rs.BruttoEingabe = int16_t{0}; }, "Eingabe erforderlich!"},
      {"Einmalzahlung", [](core::Rechenstand& rs) { rs.EZBetrag = support::Euro(1); }, "Abbruch"},
      {"Nettoabzug 2 positiv", [](core::Rechenstand& rs) { rs.NettoBeAbzug[1] = 0.01f; }, "Abbruch"},
      {"SV-Brutto fest", [](core::Rechenstand& rs) { rs.SVBruttoAbw = 100, rs.SVBruttoAbwAktiv = 1; }, "Abbruch"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vergleich v;
    c.profil(v.h.rs);
    EXPECT_EQ(Vorsorgevergleich(v.u), nullptr);
    EXPECT_EQ(v.Titel(), c.titel[0] ? std::vector<std::string>{c.titel} : std::vector<std::string>{});
    EXPECT_TRUE(v.h.dienste.inputs.asked.empty());
    EXPECT_TRUE(v.laeufe.empty());
  }
}

TEST(Vorsorgevergleich, EingabeUndBetragGegenBrutto) {
  struct Case {
    const char* name;
    std::vector<const char*> antworten;
    size_t gefragt;
    bool gezeigt;
    const char* titel;
  };
  const std::vector<Case> faelle{
      {"Abbruch", {}, 1, false, ""},
      {"Text fragt wieder", {"abc", "-5"}, 2, false, "Zusätzliche Altersvorsorge in €"},
      {"negativ endet still", {"-0,01"}, 1, false, ""},
      {"0 rechnet", {"0"}, 1, true, ""},
      {"gleich dem Brutto", {"3000"}, 1, true, ""},
      {"Cent darunter", {"2999,99"}, 1, true, ""},
      {"Cent darüber", {"3000,01"}, 1, false, "Bitte beachten!"},
      {"Einheit darüber", {"3001"}, 1, false, "Bitte beachten!"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Vergleich v;
    for (const char* a : c.antworten) v.Antworten({a});
    if (c.antworten.empty()) v.h.dienste.inputs.answers.push_back({"", true});
    EXPECT_EQ(Vorsorgevergleich(v.u) != nullptr, c.gezeigt);
    ASSERT_EQ(v.h.dienste.inputs.asked.size(), c.gefragt);
    // The box comes back with the text typed.
    for (size_t i = 0; i < v.h.dienste.inputs.asked.size(); ++i) {
      EXPECT_EQ(v.h.dienste.inputs.asked[i].defaultText, i == 0 ? "100,00" : c.antworten[i - 1]);
      EXPECT_EQ(v.h.dienste.inputs.asked[i].title, "Zusätzliche Altersvorsorge in €");
    }
    EXPECT_EQ(v.Titel(), c.titel[0] ? std::vector<std::string>{c.titel} : std::vector<std::string>{});
  }
  // A DM year asks with 200.
  Vergleich dm(2001);
  dm.h.dienste.inputs.answers.push_back({"", true});
  Vorsorgevergleich(dm.u);
  EXPECT_EQ(dm.h.dienste.inputs.asked.at(0).defaultText, "200,00");
  EXPECT_EQ(dm.h.dienste.inputs.asked.at(0).title, "Zusätzliche Altersvorsorge in DM");
}

// The copy's state per run. 2023: West ceiling 7300 a month, 4 % = 292 (L4), the additional
// amount 0.48 x 7300 = 3504 a year = 292 a month. 2004: 5150, 4 % = 206, no additional amount.
TEST(Vorsorgevergleich, DieLaeufeAufDerKopie) {
  {
    Vergleich v(2023);
    v.h.rs.ZusageAb2005 = 1;
    core::AufstockungSetzen(v.h.rs);  // as the year choice sets it
    v.Antworten({"500"});
    ASSERT_NE(Vorsorgevergleich(v.u), nullptr);
    ASSERT_EQ(v.laeufe.size(), 6u);
    const Lauf& basis = v.laeufe[0];
    EXPECT_EQ(basis.nettoabzug2, -500.0f);
    EXPECT_EQ(basis.dvBeitrag, 0.0f);
    const Lauf& dv = v.laeufe[1];  // flat-taxed up to 146 at 20 %
    EXPECT_EQ(dv.dvBeitrag, 500.0f);
    EXPECT_EQ(dv.dvGekappt, 146.0f);
    EXPECT_EQ(dv.dvBegrenzen, 1);
    EXPECT_EQ(dv.satz, 20);
    EXPECT_EQ(v.laeufe[2].bavArt, 1);
    EXPECT_EQ(v.laeufe[2].steuerfreiBAV, 500.0f);
    EXPECT_EQ(v.laeufe[3].bavArt, 2);
    const Lauf& pk = v.laeufe[4];  // min(500, 292 + 292) = 500 tax-free
    EXPECT_EQ(pk.bavArt, 3);
    EXPECT_EQ(pk.steuerfreiBAV, 500.0f);
    EXPECT_EQ(pk.pkPauschal, 0.0f);
    const Lauf& ag = v.laeufe[5];  // gross 3000 - 500
    EXPECT_EQ(ag.brutto, 2500.0);
    EXPECT_EQ(ag.dvBegrenzen, 1);
    EXPECT_EQ(ag.bavArt, 0);
  }
  {
    // The Pensionskasse run by the commitment (§ 3 Nr. 63 EStG): L4 = Int(4 % of the month's
    // ceiling) plus, 2005-2017, 1.800 / 12 = 150 only for a commitment from 2005; from 2018
    // the limit is 8 % for every commitment, Z = 4 % of the yearly ceiling / 12.
    //   2005: 5.200 -> L4 208; 2017: 6.350 -> 254; 2018: 6.500 -> 260, Z 3.120 / 12 = 260;
    //   2023: 7.300 -> 292, Z 3.504 / 12 = 292.
    struct Fall {
      int jahr;
      int16_t zusage;
      const char* betrag;
      float steuerfrei;
    };
    const Fall faelle[] = {
        {2005, 1, "500", 358},                         // 208 + 150
        {2005, 0, "500", 208},                         // no extra amount for a commitment before 2005
        {2017, 1, "500", 404},                         // 254 + 150
        {2017, 0, "500", 254}, {2018, 0, "600", 520},  // 260 + 260 whenever the commitment was made
        {2018, 1, "600", 520}, {2023, 0, "700", 584},  // 292 + 292
        {2023, 0, "500", 500},                         // below 584: all of it
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::to_string(f.jahr) + " Zusage ab 2005 " + std::to_string(f.zusage) + " " + f.betrag);
      Vergleich v(f.jahr);
      v.h.rs.ZusageAb2005 = f.zusage;
      core::AufstockungSetzen(v.h.rs);
      v.Antworten({f.betrag});
      ASSERT_NE(Vorsorgevergleich(v.u), nullptr);
      EXPECT_EQ(v.laeufe.at(4).bavArt, 3);
      EXPECT_EQ(v.laeufe.at(4).steuerfreiBAV, f.steuerfrei);
      EXPECT_EQ(v.laeufe.at(4).pkPauschal, 0.0f);
    }
  }
  {
    // 2004: the Pensionskasse tax-free up to 206, then 146 flat-taxed, the remaining 148
    // taxed individually; the Pensionsfonds has its own run, tax-free up to 206.
    Vergleich v(2004);
    v.Antworten({"500"});
    auto f = Vorsorgevergleich(v.u);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(v.laeufe.size(), 7u);
    EXPECT_EQ(v.laeufe[4].pkPauschal, 146.0f);
    EXPECT_EQ(v.laeufe[4].steuerfreiBAV, 352.0f);
    EXPECT_EQ(v.laeufe[5].bavArt, 4);
    EXPECT_EQ(v.laeufe[5].steuerfreiBAV, 206.0f);
    EXPECT_EQ(v.laeufe[5].pkPauschal, 0.0f);
    EXPECT_NE(Slot_lesen(f->Varianten, kPensionsfonds), Slot_lesen(f->Varianten, kPensionskasse));
  }
  {
    // DM years cap the §40b runs at 284 DM.
    Vergleich v(2001);
    v.Antworten({"300"});
    ASSERT_NE(Vorsorgevergleich(v.u), nullptr);
    EXPECT_EQ(v.laeufe.at(1).dvGekappt, 284.0f);
  }
}

// A = 150 in 2010 flat-taxes 146 in both §40b runs, whether the profile caps or not.
TEST(Vorsorgevergleich, ParagraphVierzigBDeckeltAuchOhneBegrenzung) {
  for (int16_t begrenzen : {0, 1}) {
    SCOPED_TRACE(begrenzen);
    Vergleich v(2010);
    v.h.rs.DVBegrenzen = begrenzen;
    v.Antworten({"150"});
    ASSERT_NE(Vorsorgevergleich(v.u), nullptr);
    EXPECT_EQ(v.laeufe.at(1).dvGekappt, 146.0f);
    EXPECT_EQ(v.laeufe.back().dvGekappt, 146.0f);
    EXPECT_EQ(v.laeufe.back().brutto, 2850.0);  // 3000 - 150
  }
}

// The slots' differences are those of the texts: net of the slot less the base's net, the
// effective cost the amount less that change.
TEST(Vorsorgevergleich, SlotsRechnenMitDenAngezeigtenBetraegen) {
  Vergleich v;
  v.Antworten({"100"});
  auto f = Vorsorgevergleich(v.u);
  ASSERT_NE(f, nullptr);
  f->Load();
  const Spalte& basis = f->Spalteninhalt(0);
  EXPECT_EQ(basis[kSonstigZuegli].text, "-100,00  €");
  EXPECT_EQ(basis[kEffektiv].text, "-100,00  €");
  for (int slot = 0; slot < kVorsorgewege; ++slot) {
    SCOPED_TRACE(slot);
    const Spalte s = Slot_lesen(f->Varianten, slot);
    const double dN = s[kNettoE].betrag - basis[kNettoE].betrag;
    EXPECT_NEAR(s[kNettoMehr].betrag, dN, 1e-9);
    EXPECT_NEAR(s[kEffektiv].betrag, 100 - s[kNettoMehr].betrag, 1e-9);
    EXPECT_EQ(s[kNettoMehr].text.front() == '+', s[kNettoMehr].betrag > 0);
  }
  // The U-Kasse saves taxes and contributions: its net falls by less than 100.
  EXPECT_GT(Slot_lesen(f->Varianten, kUKasse)[kNettoMehr].betrag, 0);
}

// With the real computation and the levies on: May 2023, class III without children (a
// parent: care 1,525 %), gross 2.200, health 14,6 % with no extra rate, 120 paid; U1 1,6 %,
// U2 0,44 %, the insolvency levy of 2023 0,06 %, accident insurance 1,5 % below its ceiling.
// Personnel costs are the main window's: pay + the employer's contribution shares + levies.
//   Base (120 out of the net): contributions on 2.200, each side 7,3 % 160,60 + 9,3 % 204,60 +
//   1,3 % 28,60 + 1,525 % 33,55 = 427,35; wage tax 0 (26.400 a year less 1.230 + 36 and the
//   Vorsorgepauschale 4.706 leaves 20.428, below twice the basic allowance 21.816); net 2.200
//   - 427,35 - 120 = 1.652,65. Levies on 2.200: U1 35,20, U2 9,68, U3 1,32, accident 33,00:
//   79,20; personnel costs 2.200 + 427,35 + 79,20 = 2.706,55.
//   Support fund (120 of the 2.200 tax- and contribution-free, below the 4 % limit 292):
//   contributions on 2.080: 151,84 + 193,44 + 27,04 + 31,72 = 404,04; tax 0; net 2.200 - 120 -
//   404,04 = 1.675,96, 23,31 above the base, so the contribution costs 120 - 23,31 = 96,69.
//   Levies on the contribution pay 2.080: U1 33,28, U2 9,152 -> 9,15, U3 1,248 -> 1,25; the
//   accident insurance on the pay of social insurance too (the contribution-free conversion is
//   none): 31,20; together 74,88. Personnel costs 2.200 + 404,04 + 74,88 = 2.678,92, 27,63
//   below the base.
TEST(Vorsorgevergleich, UKasseMitUmlagenWiePersonalkostenDesHauptfensters) {
  Hauptfenster h(core::JC(2023), 5);
  h.rs.LStKlasse = 3;
  h.UmlagenAn();
  h.lohn.GeldEingabe.SetValue(2200);
  ASSERT_EQ(h.lohn.NettoP.caption(), "2.706,55  €");
  Variantenspalten spalten;
  Vergleichsumgebung u{h.rs, h.lohn, h.lohn.Warnfarbe(), h.dienste.services, spalten};
  h.dienste.inputs.answers.push_back({"120", false});
  auto f = Vorsorgevergleich(u);
  ASSERT_NE(f, nullptr);
  const Spalte basis = Slot_lesen(f->Varianten, kBasis);
  const Spalte kasse = Slot_lesen(f->Varianten, kUKasse);
  struct Case {
    const char* zeile;
    Zeile z;
    const char* basis;
    const char* kasse;
  };
  const Case faelle[] = {
      {"Lohnsteuer", kSteuern, "0,00  €", "0,00  €"},
      {"Krankenversicherung", kKrankBei, "160,60  €", "151,84  €"},
      {"Rentenversicherung", kRentBei, "204,60  €", "193,44  €"},
      {"Arbeitslosenversicherung", kArbeitslosBei, "28,60  €", "27,04  €"},
      {"Pflegeversicherung", kPflegeBei, "33,55  €", "31,72  €"},
      {"Netto", kNettoE, "1.652,65  €", "1.675,96  €"},
      {"Personalkosten", kNettoP, "2.706,55  €", "2.678,92  €"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.zeile);
    EXPECT_EQ(basis[c.z].text, c.basis);
    EXPECT_EQ(kasse[c.z].text, c.kasse);
  }
  EXPECT_EQ(kasse[kNettoMehr].text, "+23,31  €");
  EXPECT_EQ(kasse[kEffektiv].text, "96,69  €");
  EXPECT_EQ(kasse[kPerswen].text, "-27,63  €");
}

// The comparison's Pensionskasse and Pensionsfonds are the main window's for the same month:
// the same amount entered as the vehicle in the profile gives the same panels, in a DM year
// (a Pensionskasse is pay, flat-taxed), in 2004 (4 %, then § 40b) and in 2023 (8 %).
TEST(Vorsorgevergleich, WegeWieImHauptfenster) {
  struct Fall {
    int jahr;
    int slot;
    int16_t bavArt;
  };
  for (const Fall f : {Fall{2001, kPensionskasse, 3}, Fall{2004, kPensionskasse, 3}, Fall{2004, kPensionsfonds, 4},
                       Fall{2023, kPensionskasse, 3}, Fall{2023, kPensionsfonds, 4}}) {
    SCOPED_TRACE(::testing::Message() << f.jahr << " " << f.bavArt);
    Vergleich v(f.jahr, 4000);
    v.h.rs.ZusageAb2005 = 1;
    core::AufstockungSetzen(v.h.rs);
    v.Antworten({"500"});
    auto fenster = Vorsorgevergleich(v.u);
    ASSERT_NE(fenster, nullptr);
    const Spalte weg = Slot_lesen(fenster->Varianten, f.slot);
    v.h.rs.BAVArt = f.bavArt;
    v.h.rs.NettoBeAbzug[1] = -500;
    v.h.lohn.GeldEingabe.SetValue(3999);  // recomputes the main window with them
    v.h.lohn.GeldEingabe.SetValue(4000);
    EXPECT_EQ(weg[kSteuern].text, v.h.lohn.Steuern.caption());
    EXPECT_EQ(weg[kKrankBei].text, v.h.lohn.KrankBei.caption());
    EXPECT_EQ(weg[kRentBei].text, v.h.lohn.RentBei.caption());
    EXPECT_EQ(weg[kNettoE].text, v.h.lohn.NettoE.caption());
    EXPECT_EQ(weg[kNettoP].text, v.h.lohn.NettoP.caption());
  }
}

// Afterwards the profile, the main window's captions and the changed flag are as before; only
// what the window reads was written.
TEST(Vorsorgevergleich, ProfilUndHauptfensterBleiben) {
  Vergleich v;
  v.h.rs.NettoBeAbzug[1] = -20;
  v.h.rs.DVNeuesRecht = 0;  // § 40b: nothing tax-free, which the comparison would refuse
  v.h.rs.DVBeitrag = 50;
  v.h.rs.Geaendert = 1;
  v.h.lohn.GeldEingabe.SetValue(2999);  // recomputes the main window with them
  v.h.lohn.GeldEingabe.SetValue(3000);
  const std::string netto = v.h.lohn.NettoE.caption(), steuern = v.h.lohn.Steuern.caption();
  const auto vorher = v.h.rs;
  v.Antworten({"200"});
  ASSERT_NE(Vorsorgevergleich(v.u), nullptr);
  EXPECT_EQ(v.h.lohn.NettoE.caption(), netto);
  EXPECT_EQ(v.h.lohn.Steuern.caption(), steuern);
  EXPECT_EQ(v.h.rs.Geaendert, 1);
  EXPECT_EQ(v.h.rs.NettoBeAbzug, vorher.NettoBeAbzug);
  EXPECT_EQ(v.h.rs.DVBeitrag, 50.0f);
  EXPECT_EQ(v.h.rs.DVNurSteuerfrei, vorher.DVNurSteuerfrei);
  EXPECT_EQ(v.h.rs.BAVArt, vorher.BAVArt);
  EXPECT_EQ(v.h.rs.SteuerfreiBAV, vorher.SteuerfreiBAV);
  EXPECT_EQ(v.h.rs.BruttoEingabe, vorher.BruttoEingabe);
  EXPECT_EQ(v.h.rs.VergleichBetrag, pf::Variant("200"));
  EXPECT_EQ(v.h.rs.AusgangsNettoText, netto);
  EXPECT_EQ(v.h.rs.VergleichModus, kVorsorge);
}

// Waiver 100: the contribution is above 100 and the U-Kasse's net lies 100 below today's,
// within a cent.
TEST(Nettovergleich, SuchtDenBeitragZumVerzicht) {
  Vergleich v;
  v.Antworten({"100"});
  auto f = Nettovergleich(v.u);
  ASSERT_NE(f, nullptr);
  const double c = v.h.rs.VergleichBetrag.ToDouble();
  EXPECT_GT(c, 100);
  const double ausgang = Geldtext(v.h.rs, v.h.rs.AusgangsNettoText).betrag;
  EXPECT_NEAR(Slot_lesen(f->Varianten, kUKasse)[kNettoE].betrag, ausgang - 100, 0.01);
}

// A payment that saves nothing lowers the net by itself: the search meets the waiver at once,
// C = X = 100 (here every U-Kasse run's net is today's net less its payment).
TEST(Nettovergleich, OhneErsparnisIstDerBeitragDerVerzicht) {
  Vergleich v;
  const double heute = v.h.lohn.NettoAuszahlung.ToDouble();
  v.u.rechnen = [&](core::Rechenkopie& k) {
    k.Neuberechnen();
    if (k.rs.BAVArt == 1) k.lohn.NettoAuszahlung = heute - static_cast<double>(k.rs.SteuerfreiBAV);
  };
  v.Antworten({"100"});
  ASSERT_NE(Nettovergleich(v.u), nullptr);
  EXPECT_EQ(v.h.rs.VergleichBetrag, pf::Variant(100.0f));
}

TEST(Nettovergleich, NullUndNegativZeigenDenVergleichFuerNull) {
  for (const char* antwort : {"0", "-10"}) {
    SCOPED_TRACE(antwort);
    Vergleich v;
    v.Antworten({antwort});
    auto f = Nettovergleich(v.u);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(v.h.rs.VergleichBetrag.ToDouble(), 0.0);
    EXPECT_EQ(Slot_lesen(f->Varianten, kUKasse)[kNettoMehr].text, "0,00  €");
  }
  Vergleich gross;
  // Whole units not below the gross: refused, and the prompt comes again (here answered
  // empty, which ends it).
  gross.Antworten({"3000,50", ""});
  EXPECT_EQ(Nettovergleich(gross.u), nullptr);
  EXPECT_EQ(gross.Titel(), std::vector<std::string>{"Abbruch"});
}

// The shared search: a result that falls by the whole amount meets its target at once; one
// that never settles ends after 101 computations without a word.
TEST(Nachkorrektur, TrifftSofortOderEndetNach101Laeufen) {
  const Nachkorrektur sofort = Nachkorrigieren(900, 100, 100, 1.0, [](float c) { return 1000.0 - c; });
  EXPECT_TRUE(sofort.getroffen);
  EXPECT_EQ(sofort.laeufe, 1);
  EXPECT_EQ(sofort.betrag, 100.0f);
  int n = 0;
  const Nachkorrektur pendel = Nachkorrigieren(0, 0, 0, 1.0, [&n](float) { return ++n % 2 ? 1.0 : -1.0; });
  EXPECT_FALSE(pendel.getroffen);
  EXPECT_EQ(pendel.laeufe, 101);
  // A result that rises with the amount (a total): T 100, result 1.2 x S converges to 83.33.
  const Nachkorrektur gesamt = Nachkorrigieren(100, 100, 80, -1.0, [](float s) { return 1.2 * s; });
  EXPECT_TRUE(gesamt.getroffen);
  EXPECT_NEAR(gesamt.betrag, 100 / 1.2, 0.01);
}

// Menu item and toolbar button reach the comparison and show its window.
TEST(Vorsorgevergleich, MenueUndSymbolleisteZeigenDasFenster) {
  Vergleich v;
  variants::Registrieren(v.h.fenster, v.spalten);
  v.Antworten({"100"});
  v.h.lohn.mnualterver_Click();
  v.Antworten({"100"});
  v.h.lohn.mnugenion_Click();
  std::vector<std::string> gezeigt;
  for (const auto& c : v.h.dienste.forms.calls)
    if (c.what == "ShowModal") gezeigt.push_back(c.form);
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"vergl", "vergl"}));
  EXPECT_TRUE(v.h.neben.calls.empty());
}

}  // namespace
}  // namespace tarvex::comparisons::variants
