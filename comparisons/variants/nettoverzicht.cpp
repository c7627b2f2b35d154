// The projection of a payment into a U-Kasse or a working-time account from a net waiver,
// searched on a computation copy and kept in the profile when found.
#include "comparisons/variants/nettoverzicht.hpp"

#include <cmath>
#include <string>

#include "comparisons/variants/vorsorgegrenze.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

constexpr int16_t kArtUKasse = 1, kArtLAZ = 2;
constexpr Zahlungstexte kProjektionstexte[2] = {{"davon steuerfrei für U-Kasse:", "Zahlung in U-Kasse:"},
                                                {"davon steuerfrei für LAZ-Konto:", "Zahlung auf LAZ-Konto:"}};

// The payment into force on the copy as the projection's menu use sets it.
// The recomputation derives its tax-free and SV-free parts.
void Zahlung_festsetzen(core::Rechenstand& rs, float p) { rs.NettoBeAbzug[1] = -p; }

std::string Ergebnistext(const core::Rechenstand& rs, int16_t Index, float x) {
  std::string r =
      "Bei einem Verzicht auf " + core::Betragstext(rs, pf::Variant(x)) + " Netto im Monat können wegen der ";
  if (Index == 0) {
    r += "Steuerfreiheit \r" + core::Betragstext(rs, pf::Variant(rs.SteuerfreiBAV)) +
         " in die U-Kasse eingezahlt werden!";
    const int l4 = Vorsorgegrenze_ganz(rs);
    if (l4 < rs.SteuerfreiBAV) {
      r += "\rDavon sind " + core::Betragstext(rs, pf::Variant(int32_t{l4})) + " im Berechnungsjahr " +
           std::to_string(core::Kalenderjahr(rs.JahrCode)) + " auch SV-frei.";
    }
  } else {
    r += "Steuer- und SV-Freiheit \r" + core::Betragstext(rs, pf::Variant(rs.SteuerfreiBAV + rs.LAZArbeitgeberSV)) +
         " auf ein LAZ-Konto eingezahlt werden!";
    if (rs.LAZArbeitgeberSV > 0) {
      r += "\rDarin sind " + core::Betragstext(rs, pf::Variant(rs.LAZArbeitgeberSV)) +
           " anteilige AG-SV-Beiträge enthalten!";
    }
  }
  return r;
}

// One projection from its start on a fresh copy: true when a payment was found and kept.
bool Projektion(Hochrechnungsumgebung& hu, int16_t Index) {
  const Vergleichsumgebung& u = hu.u;
  auto k = Projektionskopie(u);
  core::Rechenstand& kr = k->rs;
  if (kr.EZBetrag > 0) {
    u.Melden("Bitte für die Hochrechnung eines monatlichen Beitrages die Einmalzahlung auf Null setzen!",
             pf::msg::kCritical, "Abbruch");
    return false;
  }
  if (OhneNetto(u, core::Zahlwert(kr, k->lohn.NettoAuszahlung)) || UeberHoechstbrutto(u, pf::msg::kExclamation)) {
    return false;
  }
  const std::string w = core::Waehrungswort(kr);
  const std::string aufforderung = Index == 0
                                       ? "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + w +
                                             " ein,\rzu dem Sie die Zahlung in die U-Kasse berechnen möchten!"
                                       : "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + w +
                                             " ein, zu dem Sie die\rZahlung auf das LAZ-Konto berechnen möchten!";
  auto frage = Betragsfrage_zu(u, aufforderung + "\r\rEs gelten die momentanen Einstellungen!",
                               "Nettolohnverzicht in " + w, kr.JahrCode < core::JC(2002) ? 200 : 100);
  for (;;) {
    const auto x = frage.Fragen();
    // A waiver of 0 has no payment to find.
    if (!x || x->wert <= 0) return false;
    // A waiver of the whole net pay or more would need a payment above the gross.
    if (std::floor(x->wert) >= std::floor(core::Zahlwert(kr, k->lohn.NettoAuszahlung))) {
      u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kCritical, "Abbruch");
      continue;
    }
    const float verzicht = static_cast<float>(x->wert);
    const auto suche = Zahlung_suchen(u, *k, verzicht, Index == 0 ? kArtUKasse : kArtLAZ, Zahlung_festsetzen);
    if (!suche) continue;
    kr.SteuerfreiText = kProjektionstexte[Index].steuerfrei;
    kr.NettoAbzugText2 = kProjektionstexte[Index].nettoabzug2;
    // The result is shown from the copy; only then does the profile take it.
    u.Melden(Ergebnistext(kr, Index, verzicht), pf::msg::kExclamation,
             "Nettolohnverzicht von " + core::Betragstext(kr, pf::Variant(verzicht)) +
                 " im Monat ergibt Einzahlung von " +
                 core::Betragstext(kr, pf::Variant(kr.SteuerfreiBAV + kr.LAZArbeitgeberSV)));
    Zahlung_eintragen(kr, hu.hauptfenster.rs);
    core::Neuberechnung(hu.hauptfenster);
    return true;
  }
}

}  // namespace

std::unique_ptr<core::Rechenkopie> Projektionskopie(const Vergleichsumgebung& u) {
  auto k = u.Kopie();
  k->rs.DVNurSteuerfrei = 1;
  k->rs.BAVNurSteuerfrei = 0;
  k->rs.NettoBeAbzug[1] = 0;
  u.rechnen(*k);
  return k;
}

std::optional<Nachkorrektur> Zahlung_suchen(const Vergleichsumgebung& u, core::Rechenkopie& k, float x, int16_t art,
                                            const std::function<void(core::Rechenstand&, float)>& festsetzen) {
  core::Rechenstand& rs = k.rs;
  // The target: the net of the copy as it stands less the waiver.
  const double ziel = core::Zahlwert(rs, k.lohn.NettoAuszahlung) - x;
  if (std::floor(ziel) > kHoechstbrutto) {
    Hoechstbrutto_melden(u, pf::msg::kExclamation);
    return std::nullopt;
  }
  rs.NettoBeAbzug[1] = -x;
  rs.BAVArt = art;
  bool erster = true;
  Nachkorrektur suche = Nachkorrigieren(ziel, x, x, 1.0, [&](float p) {
    // The first pass computes with the waiver itself, later ones with the corrected payment.
    if (!erster) festsetzen(rs, p);
    erster = false;
    u.rechnen(k);
    return core::Zahlwert(rs, k.lohn.NettoAuszahlung);
  });
  // The payment after the last correction stands, also when the search did not meet the target.
  if (!erster && !suche.getroffen) festsetzen(rs, suche.betrag);
  rs.EinmalNettoModus = 0;
  return suche;
}

// The payment and its vehicle; the recomputation that follows derives their parts.
void Zahlung_eintragen(const core::Rechenstand& kopie, core::Rechenstand& rs) {
  rs.NettoBeAbzug[1] = kopie.NettoBeAbzug[1];
  rs.BAVArt = kopie.BAVArt;
  rs.SteuerfreiText = kopie.SteuerfreiText;
  rs.NettoAbzugText2 = kopie.NettoAbzugText2;
  rs.DVNurSteuerfrei = kopie.DVNurSteuerfrei;
  rs.BAVNurSteuerfrei = kopie.BAVNurSteuerfrei;
  rs.EinmalNettoModus = 0;
  rs.Geaendert = 1;
}

void mnuukasse_Click(Hochrechnungsumgebung& hu, int16_t Index) {
  if (Index < 0 || Index > 1 || SteuerfreiVorhanden(hu.u)) return;
  while (Projektion(hu, Index)) {
    if (hu.u.dienste.messages.MsgBox("Wünschen Sie eine weitere Hochrechnung?",
                                     pf::msg::kYesNo | pf::msg::kQuestion | pf::msg::kDefaultButton2,
                                     "Noch einmal?") != pf::msg::kYes) {
      return;
    }
  }
}

}  // namespace tarvex::comparisons::variants
