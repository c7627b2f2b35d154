// The re-dedication of capital-forming payments into a company pension, on a computation copy.
#include "comparisons/variants/umwidmung.hpp"

#include <cmath>
#include <string>

#include "comparisons/variants/vorsorgegrenze.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/tarif/betragstext.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kArtUKasse = 1, kArtPensionskasse = 3, kArtPensionsfonds = 4;

struct Weg {
  const char* wort;
  int16_t art;
  Zahlungstexte texte;
};
const Weg kWege[4] = {
    {"U-Kasse", kArtUKasse, {"davon steuerfrei für U-Kasse:", "Beitrag in U-Kasse:"}},
    {"Pensionskasse", kArtPensionskasse, {"davon steuerfrei, Pensionskasse:", "Beitrag Pensionskasse:"}},
    {"Pensionsfonds", kArtPensionsfonds, {"davon steuerfrei, Pensionsfonds:", "Beitrag Pensionsfonds:"}},
    {"DV §3 Nr. 63", kArtPensionskasse, {"davon steuerfrei, DV §3 Nr. 63:", "Beitrag DV §3 Nr. 63:"}},
};

// The net of the copy: the amount kept beside the result panel's text, as the net projection
// reads it.
double Angezeigtes_Netto(const core::Rechenkopie& k) { return core::Zahlwert(k.rs, k.lohn.NettoAuszahlung); }

}  // namespace

void Zahlung_in_den_Weg(core::Rechenstand& rs, float p) { rs.NettoBeAbzug[1] = -p; }

void mnuUmwid_Click(Hochrechnungsumgebung& hu, int16_t Index) {
  if (Index < 0 || Index > 3) return;
  const Vergleichsumgebung& u = hu.u;
  const core::Rechenstand& rs = u.rs;
  const Weg& weg = kWege[Index];
  const std::string v = weg.wort;
  if (OhneBrutto(u) || SteuerfreiVorhanden(u) || SVBruttoFest(u)) return;
  if (rs.EZBetrag > 0) {
    u.Melden("Berechnung nur ohne Einmalzahlungen möglich!", pf::msg::kCritical, "Abbruch");
    return;
  }
  if (rs.VWLBetrag == 0) {
    if (u.dienste.messages.MsgBox("Möchten Sie jetzt die VWL angeben, die in " + v + " umgewandelt werden sollen?",
                                  pf::msg::kYesNo | pf::msg::kQuestion | pf::msg::kDefaultButton2,
                                  "Keine VWL zum Umwandeln in " + v + " eingetragen!") != pf::msg::kYes) {
      return;
    }
    hu.vwlEingeben();
    if (rs.VWLBetrag == 0) {
      u.Melden("Keine VWL zum Umwandeln eingegeben!", pf::msg::kCritical, "Abbruch!");
      return;
    }
  }
  std::string vwl = "Folgende vermögensbildenden Leistungen werden in " + v +
                    " umgewandelt:\rVWL: " + core::Betragstext(rs, pf::Variant(rs.VWLBetrag));
  if (rs.VWLAGAnteil > 0) vwl += "\rdavon AG-Anteil: " + core::Betragstext(rs, pf::Variant(rs.VWLAGAnteil));
  u.Melden(vwl, pf::msg::kInformation, "Umwandlung von VWL bei Netto von " + u.lohn.NettoE.caption());

  auto k = u.Kopie();
  core::Rechenstand& kr = k->rs;
  kr.DVNurSteuerfrei = 1;
  kr.BAVNurSteuerfrei = 0;
  kr.SteuerfreiText = weg.texte.steuerfrei;
  kr.NettoAbzugText2 = weg.texte.nettoabzug2;
  const float vwlBetrag = kr.VWLBetrag, vwlAG = kr.VWLAGAnteil;
  const double n0 = Angezeigtes_Netto(*k);

  // Step 1: no VWL; an employer's share contained in the gross leaves it.
  u.Melden("Im ersten Schritt werden die vermögenswirksamen Leistungen auf Null zurückgesetzt.", pf::msg::kExclamation,
           "1. Schritt der Umwandlung von VWL in " + v);
  kr.VWLBetrag = 0;
  kr.VWLAGAnteil = 0;
  if (kr.VWLAGzuBrutto == 0) k->BruttoSetzen(Brutto(kr) - vwlAG);
  u.rechnen(*k);
  const float nettoanlage = static_cast<float>(Angezeigtes_Netto(*k) - n0);

  // Step 2: the net gained projected into the vehicle; a negative gain projects nothing.
  u.Melden("Die Nettoanlage von " + core::Betragstext(kr, pf::Variant(nettoanlage)) + " wird auf eine Anlage als " + v +
               " hochgerechnet.",
           pf::msg::kExclamation, "2. Schritt der Umwandlung von VWL in " + v);
  if (nettoanlage >= 0) {
    const auto suche = Zahlung_suchen(u, *k, nettoanlage, weg.art, Zahlung_in_den_Weg);
    // A target net above the largest gross ends the re-dedication, the profile as it was.
    if (!suche) return;
  }
  kr.EinmalNettoModus = 0;

  // Step 3: the employer's former share joins the payment and the gross.
  if (vwlAG > 0) {
    u.Melden("Der Anteil des Arbeitgebers an den VWL wird nun noch dem Beitrag (" + v +
                 ")\rsowie dem Bruttolohn hinzugerechnet.",
             pf::msg::kExclamation, "3. Schritt der Umwandlung von VWL in " + v);
    const float beitrag = std::abs(kr.NettoBeAbzug[1]);
    kr.NettoBeAbzug[1] = -static_cast<float>(pf::KaufmRunden(static_cast<double>(vwlAG + beitrag), 2));
    k->BruttoSetzen(Brutto(kr) + vwlAG);
    u.rechnen(*k);
  }

  // The result into the profile: VWL, payment, labels and switches, then the gross, which
  // recomputes the main window.
  core::Rechenkontext& haupt = hu.hauptfenster;
  haupt.rs.VWLBetrag = 0;
  haupt.rs.VWLAGAnteil = 0;
  Zahlung_eintragen(kr, haupt.rs);
  haupt.lohn.VL.SetVisible(false);
  haupt.lohn.VL.SetCaption("");
  if (const auto brutto = core::Dezimalwert(kr, kr.BruttoEingabe)) core::BruttoInKraftSetzen(haupt, *brutto);

  std::string ergebnis = "Die VWL von " + core::Betragstext(kr, pf::Variant(vwlBetrag));
  if (vwlAG > 0) ergebnis += " (davon AG-Anteil " + core::Betragstext(kr, pf::Variant(vwlAG)) + ")";
  ergebnis += "\rkönnen in " + v + " von " + core::Betragstext(kr, pf::Variant(std::abs(kr.NettoBeAbzug[1]))) +
              " umgewandelt werden.\r";
  if (vwlAG > 0) {
    ergebnis += "Davon sind " + core::Betragstext(kr, pf::Variant(vwlAG)) +
                " AG-finanziert (ehem. AG-Anteil an VWL als Bruttolohnerhöhung).";
  }
  u.Melden(ergebnis, pf::msg::kInformation, "Ergebnis der Umwandlung von VWL in " + v);
}

}  // namespace tarvex::comparisons::variants
