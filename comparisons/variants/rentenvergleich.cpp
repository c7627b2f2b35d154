// The comparisons of the company-pension vehicles: for a contribution, and for a net waiver
// whose contribution is searched first. Every run computes on a computation copy.
#include "comparisons/variants/rentenvergleich.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "comparisons/variants/nachkorrektur.hpp"
#include "comparisons/variants/vorsorgegrenze.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// The runs of one comparison: the base fills column 0 and slot 7, each vehicle's run its
// slot, with the differences against the base.
class Vorsorgelaeufe {
 public:
  Vorsorgelaeufe(Vergleichsumgebung& u, core::Rechenkopie& k, vergl& f, double betrag)
      : u_(u), k_(k), f_(f), betrag_(betrag), a_(static_cast<float>(betrag)) {}

  // The net comparison's base also clears the tax-free amounts.
  void Basis(bool ohneSteuerfrei) {
    core::Rechenstand& rs = k_.rs;
    if (ohneSteuerfrei) rs.BAVArt = 0;
    rs.DVBeitrag = 0;
    rs.NettoBeAbzug[1] = -a_;
    u_.rechnen(k_);
    Spalte s = Ergebnisspalte(k_);
    s[kSonstigZuegli] = Geld(rs, -betrag_);
    s[kEffektiv] = Abfluss(rs, betrag_);
    f_.Spalte_setzen(0, s);
    f_.Brutto_setzen(k_.lohn.BruttoEinkommen.caption());
    Slot_ablegen(f_.Varianten, kBasis, s);
    basis_ = s;
  }

  // The vehicles in the order of their runs.
  void Varianten() {
    core::Rechenstand& rs = k_.rs;
    const bool ab2005 = rs.JahrCode >= core::JC(2005);

    // Each run sets the vehicle and its amount; the recomputation derives their parts by the
    // law of the year. Direct insurance under §40b by salary waiver.
    Paragraph40b([&] {
      rs.DVBeitrag = a_;
      rs.NettoBeAbzug[1] = 0;
      rs.DVVerzicht = 1;
    });
    Sammeln(kDV40b);

    for (auto [art, slot] : {std::pair<int16_t, int>{1, kUKasse}, std::pair<int16_t, int>{2, kLAZKonto}}) {
      rs.DVBeitrag = 0;
      rs.NettoBeAbzug[1] = -a_;
      rs.BAVArt = art;
      rs.DVVerzicht = 1;
      u_.rechnen(k_);
      Sammeln(slot);
    }

    // The Pensionskasse group: tax-free up to the 4 % limit and the additional amount the
    // commitment earns (2005-2017 only a commitment from 2005, from 2018 every one); before
    // 2005 the part above is flat-taxed up to the §40b limit and taxed individually beyond it,
    // before 2002 the whole amount is pay, flat-taxed up to the §40b limit.
    rs.DVBeitrag = 0;
    rs.BAVArt = 3;
    rs.NettoBeAbzug[1] = -a_;
    rs.DVVerzicht = 1;
    u_.rechnen(k_);
    Sammeln(kPensionskasse);
    Sammeln(kDV3Nr63);
    if (ab2005) {
      Sammeln(kPensionsfonds);
    } else {
      rs.DVBeitrag = 0;
      rs.BAVArt = 4;
      rs.NettoBeAbzug[1] = -a_;
      rs.DVVerzicht = 1;
      u_.rechnen(k_);
      Sammeln(kPensionsfonds);
    }

    // Employer-financed direct insurance: the gross is reduced by the contribution.
    Paragraph40b([&] {
      rs.DVBeitrag = a_;
      rs.NettoBeAbzug[1] = 0;
      rs.BAVArt = 0;
      rs.DVVerzicht = 0;
      k_.BruttoSetzen(Brutto(u_.rs) - betrag_);
    });
    Sammeln(kDV40bAG);
  }

 private:
  // A run under §40b: the flat rate of 20 % and the §40b limit in force for this run only.
  template <class F>
  void Paragraph40b(F einstellen) {
    core::Rechenstand& rs = k_.rs;
    const int16_t satz = rs.PauschalsteuerSatz;
    const int16_t grenze = rs.DVGrenzeMonat;
    const int16_t begrenzen = rs.DVBegrenzen;
    rs.DVNeuesRecht = 0;
    rs.PauschalsteuerSatz = kSatz40b;
    rs.DVGrenzeMonat = Grenze40b(rs);
    rs.DVBegrenzen = 1;
    einstellen();
    u_.rechnen(k_);
    rs.PauschalsteuerSatz = satz;
    rs.DVGrenzeMonat = grenze;
    rs.DVBegrenzen = begrenzen;
  }

  void Sammeln(int slot) {
    const core::Rechenstand& rs = k_.rs;
    Spalte s = Ergebnisspalte(k_);
    s[kSonstigZuegli] = Geld(rs, -betrag_);
    s[kNettoMehr] = Differenz(rs, s[kNettoE].betrag - basis_[kNettoE].betrag);
    s[kPerswen] = Differenz(rs, s[kNettoP].betrag - basis_[kNettoP].betrag);
    s[kEffektiv] = Geld(rs, betrag_ - s[kNettoMehr].betrag);
    Slot_ablegen(f_.Varianten, slot, s);
  }

  Vergleichsumgebung& u_;
  core::Rechenkopie& k_;
  vergl& f_;
  double betrag_;  // the amount with its full precision, for the texts
  float a_;        // the amount as the profile's singles hold it
  Spalte basis_{};
};

void Prozenthinweis(const Vergleichsumgebung& u, double brutto, double betrag, const char* anlage, int16_t symbol) {
  if (u.rs.WarnungenAus == -1 || u.rs.JahrCode >= core::JC(2005)) return;
  if (!(std::floor(betrag) > std::floor(brutto * 0.1))) return;
  u.Melden(
      std::string("Anlage in ") + anlage +
          " mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch ausgeschlossen werden "
          "muß!)",
      symbol, "Bitte beachten!");
}

// The guards both comparisons share, in the order of the contribution comparison; the net
// comparison tests a gross of 0 before one above 30000.
bool Abgelehnt(Vergleichsumgebung& u, bool nullVorHoechst) {
  const core::Rechenstand& rs = u.rs;
  if (Dezember2015(u)) return true;
  if (Klasse6Warnung(u, pf::msg::kCritical)) return true;
  const auto hoechst = [&] { return UeberHoechstbrutto(u, pf::msg::kCritical); };
  if (nullVorHoechst) {
    if (OhneBrutto(u) || hoechst()) return true;
  } else {
    if (hoechst()) return true;
    u.rs.VergleichModus = kVorsorge;
    if (OhneBrutto(u)) return true;
  }
  if (rs.EZBetrag > 0) {
    u.Melden("Vergleich nur ohne Einmalzahlungen möglich!", pf::msg::kCritical, "Abbruch");
    return true;
  }
  return SteuerfreiVorhanden(u) || SVBruttoFest(u);
}

// Both comparisons limit the tax-free amounts of their runs to the additional amount.
void Schalter(core::Rechenkopie& k) {
  k.rs.DVNurSteuerfrei = 1;
  k.rs.BAVNurSteuerfrei = 0;
}

std::unique_ptr<vergl> Vergleichen(Vergleichsumgebung& u, double betrag, bool netto) {
  auto k = u.Kopie();
  Schalter(*k);
  auto fenster = u.Fenster();
  Vorsorgelaeufe laeufe(u, *k, *fenster, betrag);
  laeufe.Basis(netto);
  laeufe.Varianten();
  return fenster;
}

}  // namespace

std::unique_ptr<vergl> Vorsorgevergleich(Vergleichsumgebung& u) {
  if (Abgelehnt(u, false)) return nullptr;
  const std::string w = core::Waehrungswort(u.rs);
  const auto a =
      Betrag_erfragen(u,
                      "Geben Sie bitte den monatlichen Vorsorgebeitrag in " + w +
                          " ein, für den Sie die Varianten gegenübergestellt haben möchten.\r\rEs gelten die "
                          "momentanen Einstellungen!",
                      "Zusätzliche Altersvorsorge in " + w, u.rs.JahrCode < core::JC(2002) ? 200 : 100);
  if (!a || a->wert < 0) return nullptr;
  u.rs.VergleichBetrag = a->text;
  const double brutto = Brutto(u.rs);
  // An amount above the gross, also by cents, would leave the employer-financed run a
  // negative gross.
  if (a->wert > brutto) {
    u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kExclamation, "Bitte beachten!");
    return nullptr;
  }
  Krankenversicherungshinweis(u, brutto, a->wert);
  Prozenthinweis(u, brutto, a->wert, "BAV", pf::msg::kInformation);
  u.rs.AusgangsNettoText = u.lohn.NettoE.caption();
  return Vergleichen(u, a->wert, false);
}

std::unique_ptr<vergl> Nettovergleich(Vergleichsumgebung& u) {
  if (Abgelehnt(u, true)) return nullptr;
  const std::string w = core::Waehrungswort(u.rs);
  auto frage = Betragsfrage_zu(
      u,
      "Geben Sie bitte den monatlichen Nettobetrag (Nettoverzicht) in " + w +
          " ein, von dem aus die Einzahlung in eine U-Kasse (<4% BBG ident. Pensionskasse, -fonds) hochgerechnet "
          "werden "
          "soll. Der Vergleich wird dann für den ermittelten U-Kassenbeitrag dargestellt.\r\rEs gelten die momentanen "
          "Einstellungen!",
      "Hochrechnung von Nettoverzicht auf erf. Beitrag in " + w, u.rs.JahrCode < core::JC(2002) ? 200 : 100);
  const double brutto = Brutto(u.rs);
  // The net the runs start from: the copy's after its first recomputation, as the
  // projections take it.
  std::optional<double> netto;
  float beitrag = 0;  // a negative waiver shows the comparison for 0
  for (;;) {
    const auto x = frage.Fragen();
    if (!x) return nullptr;
    if (x->wert < 0) break;
    if (!netto) {
      auto k = u.Kopie();
      Schalter(*k);
      u.rechnen(*k);
      netto = core::Zahlwert(k->rs, k->lohn.NettoAuszahlung);
    }
    // A waiver of the whole net pay or more, or of the gross, would need a contribution
    // above the gross: the prompt comes again with what was typed.
    if (std::floor(x->wert) >= std::floor(*netto) || std::floor(brutto) <= std::floor(x->wert)) {
      u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kCritical, "Abbruch");
      continue;
    }
    // The U-Kasse contribution whose net pay lies the waiver below today's; a target net above
    // the largest gross (net additions can lift it there) cannot be searched.
    const double ziel = u.lohn.NettoAuszahlung.ToDouble() - x->wert;
    if (std::floor(ziel) > kHoechstbrutto) {
      Hoechstbrutto_melden(u, pf::msg::kExclamation);
      continue;
    }
    auto k = u.Kopie();
    Schalter(*k);
    const float x0 = static_cast<float>(x->wert);
    k->rs.BAVArt = 1;
    const Nachkorrektur suche = Nachkorrigieren(ziel, x0, x0, 1.0, [&](float c) {
      k->rs.NettoBeAbzug[1] = -c;
      u.rechnen(*k);
      return k->lohn.NettoAuszahlung.ToDouble();
    });
    beitrag = suche.betrag;
    break;
  }
  u.rs.VergleichBetrag = beitrag;
  if (brutto <= beitrag) {
    u.Melden("Keine sinnvolle Berechnung möglich", pf::msg::kOkOnly, "");
    return nullptr;
  }
  u.rs.AusgangsNettoText = u.lohn.NettoE.caption();
  auto fenster = Vergleichen(u, beitrag, true);
  if (std::floor(brutto) <= std::floor(beitrag)) {
    u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  Krankenversicherungshinweis(u, brutto, beitrag);
  Prozenthinweis(u, brutto, beitrag, "U-Kasse", pf::msg::kExclamation);
  return fenster;
}

}  // namespace tarvex::comparisons::variants
