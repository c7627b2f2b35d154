// The comparison window: its column choice kept in the start settings, the rows it forms,
// its notes and the euro display of the DM years.
#include "comparisons/variants/vergl.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/ini/private_profile.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons::variants {
namespace {

namespace pf = tarvex::platform;
using support::Kopienprofil;

// A window over the plain profile of `jahr`, in `modus`, not yet loaded.
struct Fenster {
  // The mode is written only after `f` has been built over h.rs, so the window takes it from the
  // shared settings later. What depends on the mode can therefore be checked only after Laden().
  explicit Fenster(int jahr = 2023, int16_t modus = kVorsorge) : h(core::JC(jahr)) { h.rs.VergleichModus = modus; }
  // The order of these members matters: `f` is built from h.rs, h.dienste.services and `spalten`,
  // so they must be declared before it and are destroyed after it.
  Kopienprofil h;
  Variantenspalten spalten;
  vergl f{h.rs, h.dienste.services, spalten};
  // Loading is a step of its own so that a test can first change h.rs, write the start settings or
  // fill columns and slots.
  void Laden() { f.Load(); }
};

TEST(Vergl, SpaltenwahlAusDenStarteinstellungen) {
  struct Case {
    const char* name;
    int jahr;
    int16_t zusage;
    const char* reihe1;  // nullptr: no key
    int erwartet1;       // list index of Combo1(1)
  };
  // Entry 6 needs both a year from 2005 on and ZusageAb2005 = 1. If either is missing, the stored
  // 6 falls back to the default 0, not to the nearest entry that is left.
  const Case faelle[] = {
      {"ohne Schlüssel", 2023, 1, nullptr, 0},
      {"6 im Jahr 2004", 2004, 1, "6", 0},
      {"6 ab 2005 ohne Zusage ab 2005", 2005, 0, "6", 0},
      {"6 ab 2005 mit Zusage", 2005, 1, "6", 6},
      {"x ist keine Zahl", 2023, 1, "x", 0},
      {"-1 ist negativ", 2023, 1, "-1", 0},
      {"7 liegt über der Liste", 2023, 1, "7", 0},
      {"4 bleibt", 2023, 1, "4", 4},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Fenster w(c.jahr);
    w.h.rs.ZusageAb2005 = c.zusage;
    // A nullptr leaves the key out altogether, which is the case without a stored choice. The key
    // has to be in the file before Laden(), after which the lists are checked.
    if (c.reihe1) pf::WritePrivateProfileString("Vergleich", "Reihe1", c.reihe1, w.h.rs.IniPfad);
    w.Laden();
    EXPECT_EQ(w.f.Combo1(1).listIndex(), c.erwartet1);
    // The numbering of the lists is not that of the keys: Reihe2 belongs to Combo1(3) and Reihe3
    // to Combo1(2). Neither key is written here, so the defaults 2 and 3 must hold whatever Reihe1
    // contains.
    EXPECT_EQ(w.f.Combo1(3).listIndex(), 2);
    EXPECT_EQ(w.f.Combo1(2).listIndex(), 3);
    // The index kept by the window is the corrected one: a stored "7" leaves 0 here as well as in
    // the list.
    EXPECT_EQ(w.f.Reihe1Index, c.erwartet1);
  }
  // Without keys the variant columns show the defaults 0, 2, 3.
  Fenster w;
  w.Laden();
  EXPECT_EQ(w.f.Combo1(1).text(), "DV § 40 b");
  EXPECT_EQ(w.f.Combo1(3).text(), "Unterstützungskasse");
  EXPECT_EQ(w.f.Combo1(2).text(), "Pensionskasse");
}

TEST(Vergl, ListenUndZusagehinweisNachJahr) {
  Fenster mit(2005);
  mit.h.rs.ZusageAb2005 = 1;
  mit.Laden();
  EXPECT_EQ(mit.f.Combo1(1).items().size(), 7u);
  // Only the wording is checked here; whether the note is visible depends on the amount.
  EXPECT_EQ(mit.f.Zugungus(1).caption(), "Zusage ab 2005");
  Fenster ohne(2005);
  ohne.h.rs.ZusageAb2005 = 0;
  ohne.Laden();
  EXPECT_EQ(ohne.f.Combo1(1).items().size(), 6u);
  EXPECT_EQ(ohne.f.Zugungus(2).caption(), "Zusage vor 2005");
}

// The commitment note shows above 4 % of the ceiling: 2023 West 7300 a month, 4 % = 292.
TEST(Vergl, ZusagehinweisErstUeberVierProzent) {
  struct Case {
    const char* betrag;
    bool sichtbar;
  };
  // One cent separates the cases: exactly 4 % (7300 * 0.04 = 292,00) still hides the note, 292,01
  // shows it. The amount is an outflow with a minus sign, so its size counts, not its signed
  // value.
  for (const Case& c : {Case{"-292,00  €", false}, Case{"-292,01  €", true}}) {
    SCOPED_TRACE(c.betrag);
    Fenster w;
    w.h.rs.ZusageAb2005 = 1;
    Spalte basis{};
    basis[kSonstigZuegli] = Geldtext(w.h.rs, c.betrag);
    w.f.Spalte_setzen(0, basis);
    w.Laden();
    EXPECT_EQ(w.f.Zugungus(2).visible, c.sichtbar);  // Pensionskasse
    EXPECT_FALSE(w.f.Zugungus(3).visible);           // Unterstützungskasse: never
  }
}

TEST(Vergl, SpaltenwahlKopiertDenSlotUndDieUeberschrift) {
  Fenster w;
  for (int s = 0; s < kVorsorgewege; ++s) {
    Spalte slot{};
    // Each slot carries its own number as its net amount, so the caption tells which slot was
    // copied: "2,00  €" can come only from slot 2.
    slot[kNettoE] = Geldtext(w.h.rs, std::to_string(s) + ",00  €");
    Slot_ablegen(w.spalten, s, slot);
  }
  w.Laden();
  EXPECT_EQ(w.f.NettoE(3).caption(), "2,00  €");
  // Changing the list copies the slot at once, without a second Load, and touches only its own
  // column: the heading of column 2 stays as it was.
  w.f.Combo1(3).SetListIndex(1);
  EXPECT_EQ(w.f.NettoE(3).caption(), "1,00  €");
  EXPECT_EQ(w.f.Bezeichnung1(3).caption(), "Ist im Brutto enthalten!");
  EXPECT_EQ(w.f.Bezeichnung1(2).caption(), "Entgeltumwandlung");
  EXPECT_EQ(w.f.Reihe2Index, 1);
}

// Working-time account: the effective row is the payment less the net advantage, as an
// outflow. Payment 100: advantage +40 gives -60,00; -50 gives -150,00; +130 gives an inflow
// of 30,00 without a sign.
TEST(Vergl, LAZEffektivAusZahlungUndNettovorteil) {
  struct Case {
    const char* netto;
    const char* netto_mehr;
    const char* effektiv;
  };
  const Case faelle[] = {{"1.040,00  €", "+40,00  €", "-60,00  €"},
                         {"950,00  €", "-50,00  €", "-150,00  €"},
                         {"1.130,00  €", "+130,00  €", "30,00  €"}};
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.netto);
    Fenster w(2023, kLAZ);
    w.h.rs.VergleichBetrag = std::string("100");
    // Only the net rows are filled; the window must form the rest. For 950,00 the advantage is 950
    // - 1000 = -50, and the effective row is -(100 + 50) = -150,00.
    Spalte basis{}, variante{};
    basis[kNettoE] = Geldtext(w.h.rs, "1.000,00  €");
    variante[kNettoE] = Geldtext(w.h.rs, c.netto);
    w.f.Spalte_setzen(0, basis);
    w.f.Spalte_setzen(1, variante);
    w.Laden();
    EXPECT_EQ(w.f.NettoMehr(1).caption(), c.netto_mehr);
    EXPECT_EQ(w.f.Effektiv(1).caption(), c.effektiv);
    EXPECT_EQ(w.f.Combo1(2).text(), "LAZ-Konto");
    // Column 2 is fixed to the account in this mode, so its list shows the name but allows no
    // choice.
    EXPECT_FALSE(w.f.Combo1(2).enabled);
  }
}

// Differences are variant less base: equal nets give 0,00 without a sign, 1.999,99 - 2.000,00
// gives -0,01, and 3.100,50 - 3.000,00 gives +100,50.
TEST(Vergl, LohnerhoehungDifferenzenMitUndOhneVorzeichen) {
  Fenster w(2023, kLohnerhoehung);
  Spalte s0{}, s1{}, s2{};
  s0[kNettoE] = Geldtext(w.h.rs, "2.000,00  €");
  s1[kNettoE] = Geldtext(w.h.rs, "2.000,00  €");
  s2[kNettoE] = Geldtext(w.h.rs, "1.999,99  €");
  s0[kNettoP] = Geldtext(w.h.rs, "3.000,00  €");
  s1[kNettoP] = Geldtext(w.h.rs, "3.100,50  €");
  w.f.Spalte_setzen(0, s0);
  w.f.Spalte_setzen(1, s1);
  w.f.Spalte_setzen(2, s2);
  w.Laden();
  EXPECT_EQ(w.f.NettoMehr(1).caption(), "0,00  €");
  EXPECT_EQ(w.f.NettoMehr(2).caption(), "-0,01  €");
  EXPECT_EQ(w.f.Perswen(1).caption(), "+100,50  €");
  EXPECT_TRUE(w.f.Label1.visible);
  // Control index 2 is the third raise, as the columns run 1, 3, 2.
  EXPECT_EQ(w.f.Bezeichnung1(2).caption(), "Dritte Lohnerhöhung");
  EXPECT_EQ(w.f.Bezeichnung1(2).width, 1870);
  EXPECT_FALSE(w.f.Grenzung.visible);
  EXPECT_FALSE(w.f.Combo1(1).visible);
}

// 2001: euro toggle and rounding note, no limit label; 2002: the reverse, with 4 % of the
// ceiling (2002 West 4500 € a month: 180 €).
TEST(Vergl, EuroknopfUndGrenzeNachJahr) {
  Fenster dm(2001);
  dm.Laden();
  EXPECT_TRUE(dm.f.EURO_Knopf.visible);
  EXPECT_TRUE(dm.f.Bezeichnung1(4).visible);
  EXPECT_FALSE(dm.f.Grenzung.visible);
  Fenster euro(2002);
  euro.Laden();
  EXPECT_FALSE(euro.f.EURO_Knopf.visible);
  EXPECT_FALSE(euro.f.Bezeichnung1(4).visible);
  EXPECT_EQ(euro.f.Grenzung.caption(), "SV-Frei:\n180  €  pro Monat");
}

TEST(Vergl, ArbeitgeberwirkungAusJeModus) {
  for (int16_t modus : {kVorsorge, kLohnerhoehung, kLAZ}) {
    SCOPED_TRACE(modus);
    Fenster w(2023, modus);
    w.h.rs.AGEffektAus = 1;
    w.h.rs.AusgangsNettoText = "1.234,56  €";
    w.Laden();
    // The working-time mode keeps this row even without the employer effect, while the change row
    // below it is hidden in all three modes.
    EXPECT_EQ(w.f.NettoP(1).visible, modus == kLAZ);
    EXPECT_FALSE(w.f.Perswen(1).visible);
    EXPECT_EQ(w.f.Nettolohn.visible, modus != kLohnerhoehung);
    // The caption is filled in the raise mode too, where the label itself is hidden.
    EXPECT_EQ(w.f.Nettolohn.caption(), "1.234,56  €");
  }
}

// 10,00 DM / 1.95583 = 5.1129 -> 5,11; 1,96 DM -> 1.0021 -> 1,00; a difference keeps its
// sign, "+" or "-"; an empty panel stays empty; release gives the DM texts back exactly.
TEST(Vergl, EuroanzeigeUndZurueck) {
  Fenster w(2001);
  Spalte s0{}, s1{};
  s0[kSteuern] = Geldtext(w.h.rs, "10,00 DM");
  s0[kNettoE] = Geldtext(w.h.rs, "-1,96 DM");
  s1[kNettoE] = Geldtext(w.h.rs, "0,00 DM");
  s1[kNettoMehr] = Geldtext(w.h.rs, "+1,96 DM");
  // Slot 0 reaches column 1 through the default choice 0; column 3 starts on slot 2, which is
  // empty here.
  Slot_ablegen(w.spalten, 0, s1);
  w.f.Spalte_setzen(0, s0);
  w.Laden();
  const int16_t anzeigeVorher = w.h.rs.EuroAnzeige;
  w.f.EURO_Knopf.SetValue(true);
  EXPECT_EQ(w.f.Steuern(0).caption(), "5,11  €");
  EXPECT_EQ(w.f.NettoE(0).caption(), "-1,00  €");
  EXPECT_EQ(w.f.NettoMehr(1).caption(), "+1,00  €");
  EXPECT_EQ(w.f.SoliBei(0).caption(), "");
  w.f.Combo1(3).SetListIndex(0);  // a column change keeps the euro view
  EXPECT_EQ(w.f.NettoMehr(3).caption(), "+1,00  €");
  // The DM texts must be kept, not converted back: 5,11 € * 1.95583 would give 9,99 DM instead of
  // 10,00 DM.
  w.f.EURO_Knopf.SetValue(false);
  EXPECT_EQ(w.f.Steuern(0).caption(), "10,00 DM");
  EXPECT_EQ(w.f.NettoMehr(1).caption(), "+1,96 DM");
  // The toggle belongs to this window alone and must leave the program's shared euro setting as it
  // was.
  EXPECT_EQ(w.h.rs.EuroAnzeige, anzeigeVorher);
}

TEST(Vergl, SchliessenSchreibtDieSpaltenwahlNurImVorsorgemodus) {
  for (int16_t modus : {kVorsorge, kLohnerhoehung}) {
    SCOPED_TRACE(modus);
    Fenster w(2023, modus);
    std::vector<std::string> geschrieben;
    Verglumfeld umfeld;
    // This hook receives the writes in place of the profile; the list keeps their order, and the
    // section name is ignored.
    umfeld.iniSchreiben = [&](const std::string&, const std::string& s, const std::string& v) {
      geschrieben.push_back(s + "=" + v);
    };
    // A second window is needed because w.f was built without this hook; w.f itself is never
    // loaded here.
    vergl f(w.h.rs, w.h.dienste.services, w.spalten, umfeld);
    f.Load();
    if (modus == kVorsorge) f.Combo1(2).SetListIndex(4);
    f.Befehl1(0).Click();
    EXPECT_FALSE(f.loaded());
    // All three keys are written on closing, the unchanged defaults 0 and 2 included; the 4 chosen
    // in Combo1(2) appears as Reihe3.
    const std::vector<std::string> erwartet =
        modus == kVorsorge ? std::vector<std::string>{"Reihe1=0", "Reihe2=2", "Reihe3=4"} : std::vector<std::string>{};
    EXPECT_EQ(geschrieben, erwartet);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants

namespace tarvex::comparisons::variants {
namespace {

TEST(Vergl, VergroessertNurWoDasFensterPasst) {
  // The window: 7320 twips high inside, 7710 with its frame; 1.5 times that is 11565 twips
  // (771 pixels), enlarged it is 7710 - 7320 + 10980 = 11370 twips (758 pixels) high.
  struct Case {
    const char* name;
    int schirmHoehe;  // twips
    bool vergroessert;
  };
  // The limit is 1.5 times the outer height, 7710 * 1.5 = 11565, not the 11370 twips the enlarged
  // window takes up. At 11564 it would still fit, yet it stays at its normal size.
  const Case faelle[] = {
      {"1080 pixels", 1080 * 15, true},
      {"just 1,5 times the window", 11565, true},
      {"a twip less", 11564, false},
      {"740 pixels", 740 * 15, false},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(c.name);
    Kopienprofil h(core::JC(2023));
    h.rs.VergleichModus = kVorsorge;
    h.dienste.screen.info.heightTwips = c.schirmHoehe;
    Variantenspalten spalten;
    Verglumfeld umfeld;
    umfeld.vergroessert = true;
    vergl f(h.rs, h.dienste.services, spalten, umfeld);
    // Before Load the window has its designed size even though enlargement is already requested;
    // the screen height is weighed only on loading.
    ASSERT_EQ(f.scaleHeight, 7320);
    ASSERT_EQ(f.height, 7710);
    f.Load();
    EXPECT_EQ(f.scaleHeight, c.vergroessert ? 10980 : 7320);
    // Only the inner area grows; the 390 twips of the frame are added unscaled.
    EXPECT_EQ(f.height, c.vergroessert ? 11370 : 7710);
    // Centred either way.
    EXPECT_NEAR(f.top, (c.schirmHoehe - f.height) / 2.0, 1.0);
  }
}

}  // namespace
}  // namespace tarvex::comparisons::variants
