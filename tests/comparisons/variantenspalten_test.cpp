/*
 * Checks how the main window's captions become column values and how these fill the comparison
 * arrays. A column value keeps the shown text beside its amount, read from a caption or written
 * from a number. The array tests put captions on a LohnBasis and fields on a Rechenstand, run one
 * collecting method and read the slot it filled. Datensammlung3 forms differences against the net
 * in slot 6, so that slot must be filled first, directly or by VorherFesthalten; Datensammlung2
 * gets by without it.
 */
#include "comparisons/arrays/variantenspalten.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/tarif/kalender.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::comparisons {
namespace {

using core::JC;
using support::Cent;

// The state decides how amounts are written: 2023 gives "  €", 2001 gives " DM", and euroAlsText
// -1 gives "EUR". The German separators are what make "1.234,56" readable as an amount.
core::Rechenstand Stand(int jahr, int16_t euroAlsText = 0) {
  core::Rechenstand rs;
  rs.JahrCode = JC(jahr);
  rs.EuroAlsText = euroAlsText;
  rs.separators = platform::GermanSeparators();
  return rs;
}

TEST(Spaltenwert, LiestDenBetragDesTextesOhneDieDreiLetztenZeichen) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<Currency> betrag;
  };
  const Case faelle[] = {
      {"Euro-Zeichen mit Tausenderpunkt", "1.234,56  €", Cent(123456)},
      {"EUR ohne Leerzeichen", "12,34EUR", Cent(1234)},
      {"DM mit Vorzeichen", "-5,00 DM", Cent(-500)},
      {"Plus vorn", "+3,10  €", Cent(310)},
      {"leer", "", std::nullopt},
      {"zu kurz", "5 €", std::nullopt},  // "€" is one character: nothing is left of "5 €"
      {"kein Betrag", "priv. KV  €", std::nullopt},
  };
  // One state for 2023 reads the DM and EUR texts too, because the last three characters are cut
  // off whatever unit they name.
  const core::Rechenstand rs = Stand(2023);
  for (const Case& f : faelle) {
    const Spaltenwert w = Spaltenwert_lesen(rs, f.text);
    EXPECT_EQ(w.text, f.text) << f.name;
    EXPECT_EQ(w.betrag, f.betrag) << f.name;
    if (!f.betrag) {
      // A text without an amount is kept and is no error in itself; only asking for Betrag()
      // throws, so callers that calculate must expect it.
      EXPECT_THROW(w.Betrag(), std::runtime_error) << f.name;
    }
  }
}

TEST(Spaltenwert, EinBetragWirdGeschriebenWieDasFeldIhnZeigt) {
  // 1234.565 as a double is 1234.56499999999994...; its 15 significant digits 1234.56500000000
  // round half away from zero to 1.234,57, and the amount beside it is what the text shows.
  const Spaltenwert w = Spaltenwert_von(Stand(2023), platform::Variant(1234.565));
  EXPECT_EQ(w.text, "1.234,57  €");
  EXPECT_EQ(w.betrag, Cent(123457));
  EXPECT_EQ(Spaltenwert_von(Stand(2001), platform::Variant(-0.5)).text, "-0,50 DM");
}

// The main window's panels after a recomputation, as far as the arrays read them.
struct Ergebnis {
  core::Rechenstand rs = Stand(2023);
  core::LohnBasis lohn;

  void Netto(const char* netto) { lohn.NettoE.SetCaption(netto); }
  // Fixed amounts that do not follow Netto: the collecting methods take over what the captions
  // show and do not recalculate the deductions.
  void Abzuege() {
    lohn.Steuern.SetCaption("310,25  €");
    lohn.SoliBei.SetCaption("0,00  €");
    lohn.KirchSteuer.SetCaption("27,92  €");
    lohn.PauschAnz.SetCaption("0,00  €");
    lohn.KrankBei.SetCaption("243,00  €");
    lohn.RentBei.SetCaption("279,00  €");
    lohn.ArbeitslosBei.SetCaption("39,00  €");
    lohn.PflegeBei.SetCaption("50,63  €");
  }
};

// VglEffektiv is the net before minus the net now, and VglNettoMehr is the typed amount without
// its sign minus VglEffektiv. A negative reduction therefore raises the advantage above the typed
// amount.
TEST(Variantenspalten, Datensammlung3FormtMinderungUndVorteilAusDenGezeigtenBetraegen) {
  struct Case {
    const char* name;
    const char* vorherNetto;
    const char* netto;
    const char* betrag;  // VergleichBetrag as typed
    int16_t euroAlsText;
    const char* effektiv;
    const char* mehr;
  };
  const Case faelle[] = {
      // 2.150,20 - 2.080,75 = 69,45; 100 - 69,45 = 30,55
      {"Netto sinkt", "2.150,20  €", "2.080,75  €", "100", 0, "69,45  €", "30,55  €"},
      // equal nets: no reduction, the whole amount is the advantage
      {"Netto gleich", "2.150,20  €", "2.150,20  €", "100", 0, "0,00  €", "100,00  €"},
      // a high subsidy raises the net: 2.150,20 - 2.160,20 = -10,00; 100 - (-10) = 110
      {"Netto steigt", "2.150,20  €", "2.160,20  €", "100", 0, "-10,00  €", "110,00  €"},
      // the amount counts without its sign: |-50| - 20,01 = 29,99
      {"Betrag negativ", "1.000,00EUR", "979,99EUR", "-50", -1, "20,01EUR", "29,99EUR"},
      // the typed amount keeps its decimals: 100,005 - 49,45 = 50,555, shown 50,56 (half away)
      {"Betrag mit drei Stellen", "1.800,00  €", "1.750,55  €", "100,005", 0, "49,45  €", "50,56  €"},
  };
  for (const Case& f : faelle) {
    Ergebnis e;
    e.rs.EuroAlsText = f.euroAlsText;
    Variantenspalten s;
    // The net before is put straight into its slot instead of through VorherFesthalten, so the
    // case depends on Datensammlung3 alone.
    s.VglNettoE[Variantenspalten::kVorherPlatz] = Spaltenwert_lesen(e.rs, f.vorherNetto);
    e.Abzuege();
    e.Netto(f.netto);
    e.rs.VergleichBetrag = f.betrag;
    e.lohn.NettoP.SetCaption("3.615,30  €");
    s.Datensammlung3(2, e.rs, e.lohn);
    EXPECT_EQ(s.VglNettoE[2].text, f.netto) << f.name;
    EXPECT_EQ(s.VglEffektiv[2].text, f.effektiv) << f.name;
    EXPECT_EQ(s.VglNettoMehr[2].text, f.mehr) << f.name;
    EXPECT_EQ(s.VglSteuern[2].betrag, Cent(31025)) << f.name;
    EXPECT_EQ(s.VglPflegeBei[2].text, "50,63  €") << f.name;
    // other slots and the arrays of the other comparisons stay as they were
    // the personnel costs beside the net, for the employer view
    EXPECT_EQ(s.VglNettoP[2].text, "3.615,30  €") << f.name;
    EXPECT_EQ(s.VglNettoP[2].betrag, Cent(361530)) << f.name;
    EXPECT_TRUE(s.VglNettoE[1].leer()) << f.name;
    EXPECT_TRUE(s.VglNettoP[1].leer()) << f.name;
    EXPECT_TRUE(s.VglSonstigZuegli[2].leer()) << f.name;
  }
}

TEST(Variantenspalten, Datensammlung3NimmtDieArbeitgeberanteileAufVierStellen) {
  Ergebnis e;
  e.Abzuege();
  e.Netto("1.000,00  €");
  e.rs.VergleichBetrag = "0";
  e.rs.AGAnteilKV = 243.0f;
  e.rs.AGAnteilRV = 279.0f;
  e.rs.AGAnteilAV = 39.0f;
  e.rs.AGAnteilPV = 0.12345f;  // the single 0.123450003564... rounds to 0.1235 at four decimals
  e.rs.AGPauschalsteuer = 30.5f;
  Variantenspalten s;
  s.VglNettoE[Variantenspalten::kVorherPlatz] = Spaltenwert_lesen(e.rs, "1.000,00  €");
  // Slot 7 is the last one accepted; the arrays have an entry 8 as well, but passing 8 as the slot
  // throws.
  s.Datensammlung3(7, e.rs, e.lohn);
  EXPECT_EQ(s.VglAGKV[7], Cent(24300));
  EXPECT_EQ(s.VglAGRV[7], Cent(27900));
  EXPECT_EQ(s.VglAGAV[7], Cent(3900));
  // Currency counts in ten-thousandths, so raw 1235 is 0,1235. Rounding the share to cents would
  // give 0,12, raw 1200.
  EXPECT_EQ(s.VglAGPV[7], Currency::FromRaw(1235));
  EXPECT_EQ(s.VglAGPausch[7], Cent(3050));
  EXPECT_EQ(s.VglAGKV[8], Currency{});  // index 8 is never written
}

TEST(Variantenspalten, Datensammlung3OhneVorherspalteOderAusserhalbDerPlaetzeMeldetEinenFehler) {
  Ergebnis e;
  e.Abzuege();
  e.Netto("1.000,00  €");
  e.rs.VergleichBetrag = "10";
  Variantenspalten s;
  EXPECT_THROW(s.Datensammlung3(0, e.rs, e.lohn), std::runtime_error);  // slot 6 not yet filled
  // With the net before in place, the two errors below can only come from the slot number, just
  // outside 0 to 7.
  s.VglNettoE[Variantenspalten::kVorherPlatz] = Spaltenwert_lesen(e.rs, "1.000,00  €");
  EXPECT_THROW(s.Datensammlung3(8, e.rs, e.lohn), std::out_of_range);
  EXPECT_THROW(s.Datensammlung3(-1, e.rs, e.lohn), std::out_of_range);
}

TEST(Variantenspalten, VorherFesthaltenFuelltDieVorherwerteUndPlatzSechs) {
  Ergebnis e;
  e.Abzuege();
  e.Netto("2.150,20  €");
  e.lohn.NettoP.SetCaption("3.612,45  €");
  e.rs.AGAnteilKV = 246.5f;
  e.rs.AGPauschalsteuer = 0;
  Variantenspalten s;
  // Reads the captions as they stand, so it must run before a variant changes them. The net goes
  // to two places, VorherNettoE and slot 6 of VglNettoE, and the second is the one Datensammlung3
  // subtracts from.
  s.VorherFesthalten(e.rs, e.lohn);
  EXPECT_EQ(s.VorherSteuern.text, "310,25  €");
  EXPECT_EQ(s.VorherKirchSteuer.betrag, Cent(2792));
  EXPECT_EQ(s.VorherArbeitslosBei.text, "39,00  €");
  EXPECT_EQ(s.VorherNettoE.betrag, Cent(215020));
  EXPECT_EQ(s.VorherAGKV, Cent(24650));
  EXPECT_EQ(s.VglNettoE[6].text, "2.150,20  €");
  EXPECT_EQ(s.VglNettoP[6].betrag, Cent(361245));
}

TEST(Variantenspalten, Datensammlung2LegtDasJahrAmIndexAb) {
  Ergebnis e;
  e.rs = Stand(1999);
  e.lohn.BruttoEinkommen.SetCaption("6.000,00 DM");
  e.lohn.Steuern.SetCaption("1.020,33 DM");
  e.Netto("3.900,10 DM");
  e.lohn.NettoP.SetCaption("7.210,00 DM");
  Variantenspalten s;
  // The slot is the year minus 1992, so 1999 goes to slot 7. Index 17, which would be 2009, is
  // refused below.
  s.Datensammlung2(1999 - 1992, e.rs, e.lohn);
  EXPECT_EQ(s.VglBrutto[7].betrag, Cent(600000));
  EXPECT_EQ(s.VglSteuern[7].text, "1.020,33 DM");
  EXPECT_EQ(s.VglNettoE[7].betrag, Cent(390010));
  EXPECT_EQ(s.VglNettoP[7].betrag, Cent(721000));
  EXPECT_THROW(s.Datensammlung2(17, e.rs, e.lohn), std::out_of_range);
}

}  // namespace
}  // namespace tarvex::comparisons
