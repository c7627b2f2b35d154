#include "comparisons/beforeafter/vornach_laeufe.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "tests/support/fenster_am_hauptfenster.hpp"
#include "tests/support/zustand.hpp"

namespace tarvex::comparisons {
namespace {

using core::JC;
using mainwindow::testing::Hauptfenster;

// The copy's state as a run recomputes it (the inputs before, the flat-taxed base after).
struct Lauf {
  int16_t jahr, bavArt, zusage, dvBegrenzen, dvGrenze, pauschSatz, nurDV, nurBAV;
  float dvBeitrag, steuerfrei, pauschal, svfrei, nettoAbzug2, kvSatz, vwlAG, vwl;
  double brutto;
  std::string kvZusatz;
  float pauschalBasis;  // after the recomputation, as the company pension's three parts before it
};

struct Vornachlauf {
  explicit Vornachlauf(int jahr, int16_t monat = 5, int brutto = 3000) : h(JC(jahr), monat) {
    h.lohn.GeldEingabe.SetValue(static_cast<int16_t>(brutto));
    h.dienste.messages.shown.clear();
  }
  std::vector<Lauf> Rechnen(const Vornacheingaben& v) {
    std::vector<Lauf> laeufe;
    Vornach_rechnen(h.rs, h.lohn, h.lohn.Warnfarbe(), v, spalten, h.dienste.messages, [&](core::Rechenkopie& k) {
      const core::Rechenstand& r = k.rs;
      laeufe.push_back({r.JahrCode, r.BAVArt, r.ZusageAb2005, r.DVBegrenzen, r.DVGrenzeMonat, r.PauschalsteuerSatz,
                        r.DVNurSteuerfrei, r.BAVNurSteuerfrei, r.DVBeitrag, r.SteuerfreiBAV, r.PKPauschalAnteil,
                        r.SVfreiBAV, r.NettoBeAbzug[1], r.BeitrSatzKV, r.VWLAGAnteil, r.VWLBetrag,
                        r.BruttoEingabe.ToDouble(), k.lohn.KVPLUSCmb.text(), 0});
      k.Neuberechnen();
      // The parts of the company pension are the recomputation's.
      laeufe.back().steuerfrei = r.SteuerfreiBAV;
      laeufe.back().pauschal = r.PKPauschalAnteil;
      laeufe.back().svfrei = r.SVfreiBAV;
      laeufe.back().pauschalBasis = r.PauschalBasis;
    });
    return laeufe;
  }
  static Vornacheingaben Betrag(double a) {
    Vornacheingaben v;
    v.betrag = a;
    v.betragText = platform::PlainNumberText(platform::Variant(a), platform::GermanSeparators());
    return v;
  }
  Hauptfenster h;
  Variantenspalten spalten;
};

// Steuerfrei, pauschal and SV-frei of the §3 Nr. 63 group's two runs and (before 2005) the
// pension fund's own run.
struct Gruppe {
  float steuerfrei, pauschal, svfrei;
};

TEST(VornachLaeufe, DieGruppeDritterParagraphNachJahrUndBetrag) {
  struct Case {
    const char* name;
    int jahr;
    double betrag;
    Gruppe mit, ohne;
    size_t laeufe;  // the before run included
    int16_t knappschaft = 0;
    int16_t zusage = 1;  // the profile's "> 2004"; the runs set their own
  };
  // 2023: L = Int(0.04 x 7300) = 292; Z = AufstockungMonat = 0.48 x 7300 = 3504 a year / 12 = 292; T = 584.
  // The same for a member of the miners' scheme: the general West ceiling counts, not the
  // miners' 8950 (which would give L = 358 and T = 650).
  // 2004: L = Int(0.04 x 5150) = 206; Z = 0 (before 2005); the §40b limit 146.
  const Case faelle[] = {
      {"2023 unter L", 2023, 200, {200, 0, 200}, {200, 0, 200}, 6},
      // 700 > T = 584: tax-free 584 for either commitment (from 2018 the limit is 8 % of the
      // ceiling whenever the commitment was made); SV-free L = 292 in both
      {"2023 über L + Z", 2023, 700, {584, 0, 292}, {584, 0, 292}, 6},
      {"2023 über L + Z, Knappschaft", 2023, 700, {584, 0, 292}, {584, 0, 292}, 6, 1},
      // 2017: L = Int(0.04 x 6350) = 254, Z = 1800 / 12 = 150 only for a commitment from
      // 2005: 500 is tax-free up to 404 with it, 254 without.
      {"2017 ohne Zusage ab 2005", 2017, 500, {404, 0, 254}, {254, 0, 254}, 6, 0, 0},
      // 2018: L = Int(0.04 x 6500) = 260, Z = 0.48 x 6500 = 3120 a year / 12 = 260 for every
      // commitment: 600 is tax-free up to 520 in both runs.
      {"2018 ohne Zusage ab 2005", 2018, 600, {520, 0, 260}, {520, 0, 260}, 6, 0, 0},
      // 300 > 206: flat-taxed 300 - 206 = 94 (below 146), tax-free 206 + 94 = 300
      {"2004 über L", 2004, 300, {300, 94, 206}, {300, 94, 206}, 7},
      // 500 - 206 = 294 is flat-taxed only up to 146; tax-free 206 + 146 = 352, the rest
      // 148 taxed individually
      {"2004 über L und Grenze", 2004, 500, {352, 146, 206}, {352, 146, 206}, 7},
  };
  for (const Case& f : faelle) {
    Vornachlauf l(f.jahr);
    l.h.rs.KnappschaftVersichert = f.knappschaft;
    l.h.rs.ZusageAb2005 = f.zusage;
    const std::vector<Lauf> laeufe = l.Rechnen(Vornachlauf::Betrag(f.betrag));
    EXPECT_EQ(l.h.rs.ZusageAb2005, f.zusage) << f.name;
    ASSERT_EQ(laeufe.size(), f.laeufe) << f.name;
    const Lauf& mit = laeufe[4];
    const Lauf& ohne = laeufe[5];
    EXPECT_EQ(mit.bavArt, 3) << f.name;
    EXPECT_EQ(mit.zusage, 1) << f.name;
    EXPECT_EQ(ohne.zusage, 0) << f.name;
    EXPECT_FLOAT_EQ(mit.steuerfrei, f.mit.steuerfrei) << f.name;
    EXPECT_FLOAT_EQ(mit.pauschal, f.mit.pauschal) << f.name;
    EXPECT_FLOAT_EQ(mit.svfrei, f.mit.svfrei) << f.name;
    EXPECT_FLOAT_EQ(ohne.steuerfrei, f.ohne.steuerfrei) << f.name;
    EXPECT_FLOAT_EQ(ohne.pauschal, f.ohne.pauschal) << f.name;
    EXPECT_FLOAT_EQ(ohne.svfrei, f.ohne.svfrei) << f.name;
    EXPECT_FLOAT_EQ(mit.nettoAbzug2, static_cast<float>(-f.betrag)) << f.name;
    if (f.jahr >= 2005) {
      // the pension fund is the same run as the Pensionskasse
      EXPECT_EQ(l.spalten.VglNettoE[kPlatzPensionsfonds], l.spalten.VglNettoE[kPlatzPensionskasse]) << f.name;
    } else {
      // its own run: BAVArt 4, tax- and SV-free up to L = 206, nothing flat-taxed
      const Lauf& fonds = laeufe[6];
      EXPECT_EQ(fonds.bavArt, 4) << f.name;
      EXPECT_FLOAT_EQ(fonds.steuerfrei, 206) << f.name;
      EXPECT_FLOAT_EQ(fonds.svfrei, 206) << f.name;
      EXPECT_FLOAT_EQ(fonds.pauschal, 0) << f.name;
    }
    EXPECT_EQ(l.spalten.VglNettoE[kPlatzDV63], l.spalten.VglNettoE[kPlatzPensionskasse]) << f.name;
    // The "<" column: from 2018 the same run as the Pensionskasse; up to 2017, where the
    // commitment before 2005 lacks Z, a lower net whenever Z would count.
    if (f.jahr >= 2018) {
      EXPECT_EQ(l.spalten.VglNettoE[kPlatzOhneAufstockung], l.spalten.VglNettoE[kPlatzPensionskasse]) << f.name;
    } else if (f.mit.steuerfrei != f.ohne.steuerfrei) {
      EXPECT_NE(l.spalten.VglNettoE[kPlatzOhneAufstockung], l.spalten.VglNettoE[kPlatzPensionskasse]) << f.name;
    }
  }
}

TEST(VornachLaeufe, DirektversicherungPauschalHoechstens146) {
  struct Case {
    const char* name;
    int jahr;
    int16_t profilBegrenzen;
    double betrag;
    int16_t grenze;
    float basis;
  };
  const Case faelle[] = {
      {"2023 ohne Kappung im Profil", 2023, 0, 200, 146, 146},
      {"2023 mit Kappung im Profil", 2023, 1, 200, 146, 146},
      {"2023 unter der Grenze", 2023, 0, 100, 146, 100},
      // the DM years' limit is 284 DM
      {"2001 DM", 2001, 0, 400, 284, 284},
  };
  for (const Case& f : faelle) {
    Vornachlauf l(f.jahr);
    l.h.rs.DVBegrenzen = f.profilBegrenzen;
    const std::vector<Lauf> laeufe = l.Rechnen(Vornachlauf::Betrag(f.betrag));
    const Lauf& dv = laeufe[1];
    EXPECT_FLOAT_EQ(dv.dvBeitrag, static_cast<float>(f.betrag)) << f.name;
    EXPECT_EQ(dv.dvBegrenzen, 1) << f.name;
    EXPECT_EQ(dv.dvGrenze, f.grenze) << f.name;
    EXPECT_EQ(dv.pauschSatz, 20) << f.name;
    EXPECT_FLOAT_EQ(dv.nettoAbzug2, 0) << f.name;
    EXPECT_FLOAT_EQ(dv.pauschalBasis, f.basis) << f.name;
    // the other schemes take the whole amount
    EXPECT_FLOAT_EQ(laeufe[2].steuerfrei, static_cast<float>(f.betrag)) << f.name;
    EXPECT_EQ(laeufe[2].bavArt, 1) << f.name;
    EXPECT_EQ(laeufe[3].bavArt, 2) << f.name;
    EXPECT_FLOAT_EQ(laeufe[2].dvBeitrag, 0) << f.name;
    EXPECT_EQ(laeufe[2].nurDV, 1) << f.name;
    EXPECT_EQ(laeufe[2].nurBAV, 0) << f.name;
  }
}

TEST(VornachLaeufe, DasArbeitszeitkontoBehaeltDieArbeitgeberanteileVorher) {
  Vornachlauf l(2023);
  l.Rechnen(Vornachlauf::Betrag(200));
  const Variantenspalten& s = l.spalten;
  EXPECT_EQ(s.VglAGKV[kPlatzLAZ], s.VorherAGKV);
  EXPECT_EQ(s.VglAGRV[kPlatzLAZ], s.VorherAGRV);
  EXPECT_EQ(s.VglAGAV[kPlatzLAZ], s.VorherAGAV);
  EXPECT_EQ(s.VglAGPV[kPlatzLAZ], s.VorherAGPV);
  // the support fund's shares are lower: its 200 are SV-free up to 4 % of the ceiling (292)
  EXPECT_LT(s.VglAGRV[kPlatzUKasse], s.VorherAGRV);
}

TEST(VornachLaeufe, FolgejahrUndKassensaetze) {
  struct Case {
    const char* name;
    int jahr;
    int16_t rentner;
    float satz;  // general rate of the runs
    int16_t laufjahr;
  };
  const Case faelle[] = {
      {"2010 nach 2011", 2010, 0, 14.6f, JC(2011)},
      {"2010 nach 2011 Rentner", 2010, 1, 14.0f, JC(2011)},
      {"2021 bleibt", 2021, 0, 14.6f, JC(2021)},
  };
  for (const Case& f : faelle) {
    Vornachlauf l(f.jahr);
    l.h.rs.VorNachFolgejahr = -1;
    l.h.rs.Alter64 = f.rentner;
    l.h.rs.AltersrentenBezug = f.rentner;
    const std::vector<Lauf> laeufe = l.Rechnen(Vornachlauf::Betrag(100));
    EXPECT_EQ(laeufe[0].jahr, JC(f.jahr)) << f.name;  // the before column: the current year
    for (size_t i = 1; i < laeufe.size(); ++i) {
      EXPECT_EQ(laeufe[i].jahr, f.laufjahr) << f.name << " Lauf " << i;
      EXPECT_FLOAT_EQ(laeufe[i].kvSatz, f.satz) << f.name << " Lauf " << i;
    }
  }
}

TEST(VornachLaeufe, ZusatzbeitragVWLUndZuschussNurAufDerKopie) {
  Vornachlauf l(2023);
  l.h.rs.VWLBetrag = 40;
  l.h.rs.VWLAGAnteil = 40;
  l.h.rs.VWLAGzuBrutto = 1;
  l.h.lohn.GeldEingabe.SetValue(3001);
  l.h.lohn.GeldEingabe.SetValue(3000);
  std::vector<std::string> vorher = support::Zustand(l.h.rs);
  const std::string nettoVorher = l.h.lohn.NettoE.caption();
  const int16_t geaendert = l.h.rs.Geaendert;
  const std::string zusatzVorher = l.h.lohn.KVPLUSCmb.text();
  Vornacheingaben v = Vornachlauf::Betrag(200);
  v.vwlBleibt = 0;
  v.zuschuss = 10;
  v.kvZusatzNeu = 2.5f;
  v.kvZusatzGefragt = true;
  const std::vector<Lauf> laeufe = l.Rechnen(v);
  // 3000 + 1 x 40 (VWL dissolved, paid on top) + 10 subsidy = 3050
  for (size_t i = 1; i < laeufe.size(); ++i) {
    EXPECT_DOUBLE_EQ(laeufe[i].brutto, 3050) << i;
    EXPECT_FLOAT_EQ(laeufe[i].vwlAG, 0) << i;
    EXPECT_FLOAT_EQ(laeufe[i].vwl, 0) << i;
    EXPECT_EQ(laeufe[i].kvZusatz, "2,5") << i;
  }
  EXPECT_DOUBLE_EQ(laeufe[0].brutto, 3000);
  EXPECT_FLOAT_EQ(laeufe[0].vwl, 40);
  // the main window and the profile are as they were
  EXPECT_EQ(support::Zustand(l.h.rs), vorher);
  EXPECT_EQ(l.h.lohn.NettoE.caption(), nettoVorher);
  EXPECT_EQ(l.h.rs.Geaendert, geaendert);
  EXPECT_EQ(l.h.lohn.KVPLUSCmb.text(), zusatzVorher);
}

TEST(VornachLaeufe, DieVorherspalteGleichtDemHauptfenster) {
  Vornachlauf l(2023);
  l.Rechnen(Vornachlauf::Betrag(100));
  const Variantenspalten& s = l.spalten;
  EXPECT_EQ(s.VorherSteuern.text, l.h.lohn.Steuern.caption());
  EXPECT_EQ(s.VorherKrankBei.text, l.h.lohn.KrankBei.caption());
  EXPECT_EQ(s.VorherPflegeBei.text, l.h.lohn.PflegeBei.caption());
  EXPECT_EQ(s.VorherNettoE.text, l.h.lohn.NettoE.caption());
  EXPECT_EQ(s.VglNettoP[kPlatzVorher].text, l.h.lohn.NettoP.caption());
  EXPECT_EQ(s.VorherAGKV, platform::Currency::FromSingle(l.h.rs.AGAnteilKV));
}

}  // namespace
}  // namespace tarvex::comparisons
