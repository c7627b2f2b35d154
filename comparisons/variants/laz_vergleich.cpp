#include "comparisons/variants/laz_vergleich.hpp"

#include <algorithm>
#include <cmath>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// One column of the working-time mode: the amount row shows the payment as an outflow, the
// personnel-cost row the employer's outlay (with the employer's contributions on the
// account's payment).
Spalte LAZSpalte(const core::Rechenkopie& k, double betrag, bool konto) {
  Spalte s = Ergebnisspalte(k);
  s[kSonstigZuegli] = Geld(k.rs, -betrag);
  s[kNettoP] = Geld(k.rs, konto ? betrag + k.rs.LAZArbeitgeberSV : betrag);
  return s;
}

}  // namespace

std::unique_ptr<vergl> LAZVergleich(Vergleichsumgebung& u) {
  const core::Rechenstand& rs = u.rs;
  if (Dezember2015(u)) return nullptr;
  if (rs.LStKlasse == 6) {  // a warning only
    u.Melden(
        "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein erstes "
        "Dienstverhältnis)!",
        pf::msg::kExclamation, "Berechnung nicht zulässig!");
  }
  u.rs.VergleichModus = kLAZ;
  if (OhneBrutto(u)) return nullptr;
  if (rs.EZBetrag > 0) {
    u.Melden("Vergleich nur ohne Einmalzahlungen möglich!", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  if (SteuerfreiVorhanden(u) || SVBruttoFest(u)) return nullptr;
  const std::string w = core::Waehrungswort(rs);
  const auto a =
      Betrag_erfragen(u,
                      "Geben Sie bitte den monatlichen Betrag in " + w +
                          " ein, für den Sie die Varianten gegenübergestellt haben möchten.\r\rEs gelten die "
                          "momentanen Einstellungen!",
                      "Einzahlung auf das Lebensarbeitszeit-Konto in " + w, 200);
  if (!a) return nullptr;
  u.rs.VergleichBetrag = a->text;
  if (a->wert < 0) return nullptr;
  const double brutto = Brutto(rs);
  if (std::floor(brutto) < std::floor(a->wert)) {
    u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  Krankenversicherungshinweis(u, brutto, a->wert);
  u.rs.AusgangsNettoText = u.lohn.NettoE.caption();

  auto k = u.Kopie();
  core::Rechenstand& kr = k->rs;
  kr.DVNurSteuerfrei = 1;
  kr.BAVNurSteuerfrei = 0;
  const float betrag = static_cast<float>(a->wert);
  auto fenster = u.Fenster();

  kr.PauschalBasis = kr.PKPauschalAnteil;
  kr.SteuerfreiBAV = kr.SteuerfreiDV = kr.DVBeitragGekappt = kr.DVBeitrag = 0;
  kr.NettoBeAbzug[1] = -betrag;
  u.rechnen(*k);
  Spalte privat = LAZSpalte(*k, a->wert, false);
  privat[kEffektiv] = Abfluss(kr, a->wert);
  fenster->Spalte_setzen(0, privat);
  fenster->Brutto_setzen(k->lohn.BruttoEinkommen.caption());

  // Direct insurance under §40b: 20 % on at most the §40b limit, whatever the profile's cap.
  const int16_t satz = kr.PauschalsteuerSatz, grenze = kr.DVGrenzeMonat, begrenzen = kr.DVBegrenzen;
  kr.DVBeitrag = betrag;
  kr.DVBeitragGekappt = std::min<float>(betrag, Grenze40b(kr));
  kr.PauschalBasis = kr.PKPauschalAnteil + kr.DVBeitragGekappt;
  kr.NettoBeAbzug[1] = 0;
  kr.DVVerzicht = 1;
  kr.DVNeuesRecht = 0;
  kr.PauschalsteuerSatz = kSatz40b;
  kr.DVGrenzeMonat = Grenze40b(kr);
  kr.DVBegrenzen = 1;
  u.rechnen(*k);
  fenster->Spalte_setzen(1, LAZSpalte(*k, a->wert, false));
  kr.PauschalsteuerSatz = satz;
  kr.DVGrenzeMonat = grenze;
  kr.DVBegrenzen = begrenzen;

  for (auto [art, spalte] : {std::pair<int16_t, int>{2, 2}, std::pair<int16_t, int>{1, 3}}) {
    kr.PauschalBasis = kr.PKPauschalAnteil;
    kr.DVBeitragGekappt = kr.DVBeitrag = 0;
    kr.SteuerfreiBAV = betrag;
    kr.NettoBeAbzug[1] = -betrag;
    kr.BAVArt = art;
    kr.DVVerzicht = 1;
    u.rechnen(*k);
    fenster->Spalte_setzen(spalte, LAZSpalte(*k, a->wert, art == 2));
  }
  return fenster;
}

}  // namespace tarvex::comparisons::variants
