#pragma once

// A comparison window filled as a driver leaves it, for the tests of what the window makes of
// its cells: the table text, the printout, the pictures. The cells are the tests' inputs,
// one text per row; the drivers' own tests derive what they compute.

#include <array>
#include <memory>
#include <string>

#include "comparisons/variants/vergl.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/tarif/kalender.hpp"
#include "tests/support/kopienprofil.hpp"

namespace tarvex::comparisons::variants::testing {

// The texts of one column, rows top to bottom: Steuern, SoliBei, KirchSteuer, PauschAnz,
// KrankBei, RentBei, ArbeitslosBei, PflegeBei, SonstigZuegli, Effektiv, NettoE, NettoMehr,
// NettoP, Perswen ("" leaves a cell empty).
using Spaltentexte = std::array<const char*, kZeilen>;

struct GefuellterVergleich {
  GefuellterVergleich(int jahr, int16_t modus) : h(core::JC(jahr)) {
    h.rs.VergleichModus = modus;
    core::AufstockungSetzen(h.rs);  // as the year choice sets it
    h.rs.LStKlasse = 3;
    h.rs.FussAnfangstext = "Tarvex Lohnrechner";
    umfeld.datum = "01.03.2024";
  }

  // Column `k` of the table (0 the base; the variant columns of the raise and working-time
  // modes).
  void Spalte(int k, const Spaltentexte& texte) { fenster().Spalte_setzen(k, Zellen(texte)); }
  // The result of the pension vehicle `slot`, which the column choice shows.
  void Slot(int slot, const Spaltentexte& texte) { Slot_ablegen(varianten, slot, Zellen(texte)); }
  void Brutto(const std::string& text) { fenster().Brutto_setzen(text); }

  vergl& fenster() {
    if (!f) f = h.Bauen<vergl>(varianten, umfeld);
    return *f;
  }
  vergl& Laden() {
    fenster().Load();
    return *f;
  }

  variants::Spalte Zellen(const Spaltentexte& texte) const {
    variants::Spalte s{};
    for (size_t z = 0; z < texte.size(); ++z) s[z] = Geldtext(h.rs, texte[z]);
    return s;
  }

  support::Kopienprofil h;
  Variantenspalten varianten;
  Verglumfeld umfeld;
  std::unique_ptr<vergl> f;
};

// 2023, tax class 3 without allowances, gross 3.000,00 €, 100 € a month to the pension
// vehicles of the default columns (DV § 40 b, Unterstützungskasse, Pensionskasse); net
// without conversion 2.303,17 €.
inline void Vorsorge2023(GefuellterVergleich& v) {
  v.h.rs.VergleichBetrag = std::string("100");
  v.h.rs.AusgangsNettoText = "2.303,17  €";
  v.Brutto("3.000,00  €");
  v.Spalte(0, {"84,83  €", "0,00  €", "0,00  €", "0,00  €", "243,00  €", "279,00  €", "39,00  €", "51,00  €",
               "-100,00  €", "100,00  €", "2.203,17  €", "", "3.634,50  €", ""});
  v.Slot(kDV40b, {"68,50  €", "0,00  €", "0,00  €", "21,10  €", "243,00  €", "279,00  €", "39,00  €", "51,00  €",
                  "-100,00  €", "104,77  €", "2.198,40  €", "-4,77  €", "3.634,50  €", "0,00  €"});
  const Spaltentexte ukasse{"68,50  €",    "0,00  €",   "0,00  €",     "0,00  €",    "234,90  €",
                            "269,70  €",   "37,70  €",  "49,30  €",    "-100,00  €", "63,27  €",
                            "2.239,90  €", "+36,73  €", "3.600,10  €", "-34,40  €"};
  v.Slot(kUKasse, ukasse);
  v.Slot(kPensionskasse, ukasse);
}

// 2023, class 3, gross 3.000,00 €, raises in steps of 200 €: the columns as the driver
// fills them, the gross of each in the effective row; the window forms the differences.
inline void Lohnerhoehung2023(GefuellterVergleich& v) {
  v.h.rs.VergleichBetrag = std::string("200");
  v.Brutto("3.000,00  €");
  v.Spalte(0, {"84,83  €", "0,00  €", "0,00  €", "0,00  €", "243,00  €", "279,00  €", "39,00  €", "51,00  €", "0,00  €",
               "3.000,00  €", "2.303,17  €", "", "3.634,50  €", ""});
  v.Spalte(1, {"115,50  €", "0,00  €", "0,00  €", "0,00  €", "259,20  €", "297,60  €", "41,60  €", "54,40  €",
               "+200,00  €", "3.200,00  €", "2.431,70  €", "", "3.876,80  €", ""});
  v.Spalte(3, {"147,16  €", "0,00  €", "0,00  €", "0,00  €", "275,40  €", "316,20  €", "44,20  €", "57,80  €",
               "+400,00  €", "3.400,00  €", "2.559,24  €", "", "4.119,10  €", ""});
  v.Spalte(2, {"179,33  €", "0,00  €", "0,00  €", "0,00  €", "291,60  €", "334,80  €", "46,80  €", "61,20  €",
               "+600,00  €", "3.600,00  €", "2.686,27  €", "", "4.361,40  €", ""});
}

// 2023, class 3, gross 3.000,00 €, 100 € a month: private insurance, DV § 40 b, the U-Kasse
// and the working-time account; the window forms the differences and the effective row of
// the variant columns.
inline void LAZ2023(GefuellterVergleich& v) {
  v.h.rs.VergleichBetrag = std::string("100");
  v.h.rs.AusgangsNettoText = "2.303,17  €";
  v.Brutto("3.000,00  €");
  v.Spalte(0, {"84,83  €", "0,00  €", "0,00  €", "0,00  €", "243,00  €", "279,00  €", "39,00  €", "51,00  €",
               "-100,00  €", "-100,00  €", "2.203,17  €", "", "100,00  €", ""});
  v.Spalte(1, {"68,50  €", "0,00  €", "0,00  €", "21,10  €", "243,00  €", "279,00  €", "39,00  €", "51,00  €",
               "-100,00  €", "", "2.198,40  €", "", "100,00  €", ""});
  v.Spalte(3, {"68,50  €", "0,00  €", "0,00  €", "0,00  €", "234,90  €", "269,70  €", "37,70  €", "49,30  €",
               "-100,00  €", "", "2.239,90  €", "", "100,00  €", ""});
  v.Spalte(2, {"68,50  €", "0,00  €", "0,00  €", "0,00  €", "234,90  €", "269,70  €", "37,70  €", "49,30  €",
               "-100,00  €", "", "2.239,90  €", "", "120,40  €", ""});
}

// 2001 (DM), class 3, gross 6.000,00 DM, 200 DM a month to DV § 40 b, Unterstützungskasse
// and Pensionskasse; net without conversion 4.448,69 DM.
inline void Vorsorge2001(GefuellterVergleich& v) {
  v.h.rs.VergleichBetrag = std::string("200");
  v.h.rs.AusgangsNettoText = "4.448,69 DM";
  v.Brutto("6.000,00 DM");
  v.Spalte(0, {"310,25 DM", "17,06 DM", "0,00 DM", "0,00 DM", "405,00 DM", "573,00 DM", "195,00 DM", "51,00 DM",
               "-200,00 DM", "200,00 DM", "4.248,69 DM", "", "7.240,50 DM", ""});
  const Spaltentexte dv{"262,41 DM", "14,43 DM",   "0,00 DM",   "42,20 DM",    "405,00 DM", "573,00 DM",   "195,00 DM",
                        "51,00 DM",  "-200,00 DM", "191,73 DM", "4.256,96 DM", "+8,27 DM",  "7.240,50 DM", "0,00 DM"};
  v.Slot(kDV40b, dv);
  v.Slot(kUKasse, {"262,41 DM", "14,43 DM", "0,00 DM", "0,00 DM", "391,50 DM", "553,90 DM", "188,50 DM", "49,30 DM",
                   "-200,00 DM", "108,73 DM", "4.339,96 DM", "+91,27 DM", "7.199,70 DM", "-40,80 DM"});
  v.Slot(kPensionskasse, dv);
}

// The three modes, each with its filling of 2023.
struct Modusfuellung {
  int16_t modus;
  void (*fuellen)(GefuellterVergleich&);
};
inline constexpr Modusfuellung kModi2023[] = {
    {kVorsorge, Vorsorge2023}, {kLohnerhoehung, Lohnerhoehung2023}, {kLAZ, LAZ2023}};

}  // namespace tarvex::comparisons::variants::testing
