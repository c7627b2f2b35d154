#include "comparisons/variants/laz_vergleich.hpp"

#include <algorithm>
#include <cmath>

#include "comparisons/variants/nachkorrektur.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// One column of the working-time mode: the amount row shows the payment as an outflow, the
// personnel-cost row the employer's outlay (with the employer's contributions on the
// account's payment). `T` is the payment's type as it is kept (a typed amount or a searched
// single), which decides the digits its text is formed from.
template <class T>
Spalte LAZSpalte(const core::Rechenkopie& k, T betrag, bool konto) {
  Spalte s = Ergebnisspalte(k);
  s[kSonstigZuegli] = Geld(k.rs, -betrag);
  if (konto) {
    s[kNettoP] = Geld(k.rs, betrag + k.rs.LAZArbeitgeberSV);
  } else {
    s[kNettoP] = Geld(k.rs, betrag);
  }
  return s;
}

// The amount paid privately out of net pay.
void Privat(core::Rechenstand& kr, float betrag) {
  kr.DVBeitrag = 0;
  kr.BAVArt = 0;
  kr.NettoBeAbzug[1] = -betrag;
}

// Direct insurance under §40b: 20 % on at most the §40b limit, whatever the profile's cap;
// the flat rate, cap and cap switch hold for this run only.
void Paragraph40b(const Vergleichsumgebung& u, core::Rechenkopie& k, float betrag) {
  core::Rechenstand& kr = k.rs;
  const int16_t satz = kr.PauschalsteuerSatz, grenze = kr.DVGrenzeMonat, begrenzen = kr.DVBegrenzen;
  kr.DVBeitrag = betrag;
  kr.NettoBeAbzug[1] = 0;
  kr.DVVerzicht = 1;
  kr.DVNeuesRecht = 0;
  kr.PauschalsteuerSatz = kSatz40b;
  kr.DVGrenzeMonat = Grenze40b(kr);
  kr.DVBegrenzen = 1;
  u.rechnen(k);
  kr.PauschalsteuerSatz = satz;
  kr.DVGrenzeMonat = grenze;
  kr.DVBegrenzen = begrenzen;
}

// A tax-free payment into the working-time account (art 2) or a U-Kasse (art 1).
void Steuerfrei(core::Rechenstand& kr, float betrag, int16_t art) {
  kr.DVBeitrag = 0;
  kr.NettoBeAbzug[1] = -betrag;
  kr.BAVArt = art;
  kr.DVVerzicht = 1;
}

constexpr int16_t kArtUKasse = 1, kArtLAZ = 2;

// The comparisons of the working-time account limit the tax-free amounts of their runs to
// the additional amount.
std::unique_ptr<core::Rechenkopie> Laufkopie(const Vergleichsumgebung& u) {
  auto k = u.Kopie();
  k->rs.DVNurSteuerfrei = 1;
  k->rs.BAVNurSteuerfrei = 0;
  return k;
}

void Keine_sinnvolle_Berechnung(const Vergleichsumgebung& u) {
  u.Melden("Keine sinnvolle Berechnung möglich!", pf::msg::kCritical, "Abbruch");
}

}  // namespace

std::unique_ptr<vergl> LAZVergleich(Vergleichsumgebung& u) {
  const core::Rechenstand& rs = u.rs;
  if (Dezember2015(u)) return nullptr;
  Klasse6Warnung(u, pf::msg::kExclamation);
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
    Keine_sinnvolle_Berechnung(u);
    return nullptr;
  }
  Krankenversicherungshinweis(u, brutto, a->wert);
  u.rs.AusgangsNettoText = u.lohn.NettoE.caption();

  auto k = Laufkopie(u);
  core::Rechenstand& kr = k->rs;
  const float betrag = static_cast<float>(a->wert);
  auto fenster = u.Fenster();

  Privat(kr, betrag);
  u.rechnen(*k);
  Spalte privat = LAZSpalte(*k, a->wert, false);
  privat[kEffektiv] = Abfluss(kr, a->wert);
  fenster->Spalte_setzen(0, privat);
  fenster->Brutto_setzen(k->lohn.BruttoEinkommen.caption());

  Paragraph40b(u, *k, betrag);
  fenster->Spalte_setzen(1, LAZSpalte(*k, a->wert, false));

  for (auto [art, spalte] : {std::pair<int16_t, int>{kArtLAZ, 2}, std::pair<int16_t, int>{kArtUKasse, 3}}) {
    Steuerfrei(kr, betrag, art);
    u.rechnen(*k);
    fenster->Spalte_setzen(spalte, LAZSpalte(*k, a->wert, art == kArtLAZ));
  }
  return fenster;
}

std::unique_ptr<vergl> LAZGesamtvergleich(Vergleichsumgebung& u) {
  const core::Rechenstand& rs = u.rs;
  if (Dezember2015(u)) return nullptr;
  Klasse6Warnung(u, pf::msg::kCritical);
  if (SteuerfreiVorhanden(u) || SVBruttoFest(u)) return nullptr;
  if (rs.EZBetrag > 0) {
    u.Melden("Bitte für die Hochrechnung die Einmalzahlung auf Null setzen!", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  if (OhneNetto(u) || UeberHoechstbrutto(u, pf::msg::kExclamation)) return nullptr;
  u.rs.VergleichModus = kLAZ;
  const std::string w = core::Waehrungswort(rs);
  const auto t = Betrag_erfragen(
      u,
      "Geben Sie bitte den Gesamtbetrag in " + w +
          " ein, der für die Einzahlung in das LAZ-Konto berücksichtigt werden soll (incl. AG-Leistungen!). Der "
          "Vergleich wird dann für den ermittelten AN-Einzahlbeitrag dargestellt.\r\rEs gelten die momentanen "
          "Einstellungen!",
      "Vergleich für effektiven Zahlbetrag in LAZ-Konto in " + w, rs.JahrCode < core::JC(2002) ? 200 : 100);
  // A total of 0 has no payment to compare.
  if (!t || t->wert <= 0) return nullptr;
  const double brutto = Brutto(rs);
  if (std::floor(brutto) <= std::floor(t->wert)) {
    Keine_sinnvolle_Berechnung(u);
    return nullptr;
  }

  // The employee's payment S whose payment plus the employer's contributions on it is T,
  // each pass computing the account's run itself, so that the run below finds the total the
  // search settled on.
  auto k = Laufkopie(u);
  core::Rechenstand& kr = k->rs;
  const float t0 = static_cast<float>(t->wert);
  const float s0 = static_cast<float>(t->wert - kr.LAZArbeitgeberSV);
  const Nachkorrektur suche = Nachkorrigieren(t->wert, t0, s0, -1.0, [&](float s) {
    Steuerfrei(kr, s, kArtLAZ);
    u.rechnen(*k);
    return kr.LAZArbeitgeberSV + s;
  });
  const float s = suche.betrag;
  u.rs.VergleichBetrag = s;
  if (brutto <= s) {
    u.Melden("Keine sinnvolle Berechnung möglich", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  u.rs.AusgangsNettoText = u.lohn.NettoE.caption();

  // The runs start again from the profile.
  k = Laufkopie(u);
  core::Rechenstand& lr = k->rs;
  auto fenster = u.Fenster();
  Steuerfrei(lr, s, kArtLAZ);
  u.rechnen(*k);
  fenster->Spalte_setzen(2, LAZSpalte(*k, s, true));
  fenster->Brutto_setzen(k->lohn.BruttoEinkommen.caption());
  const double gesamt = lr.LAZArbeitgeberSV + s;  // T'
  u.rs.VergleichBetrag = gesamt;
  const float g = static_cast<float>(gesamt);

  // The private payment: no vehicle, the waiver switch of the run before.
  Privat(lr, g);
  u.rechnen(*k);
  Spalte privat = LAZSpalte(*k, gesamt, false);
  privat[kEffektiv] = Abfluss(lr, gesamt);
  fenster->Spalte_setzen(0, privat);

  Paragraph40b(u, *k, g);
  fenster->Spalte_setzen(1, LAZSpalte(*k, gesamt, false));

  Steuerfrei(lr, g, kArtUKasse);
  u.rechnen(*k);
  fenster->Spalte_setzen(3, LAZSpalte(*k, gesamt, false));

  if (std::floor(brutto) <= std::floor(gesamt)) {
    Keine_sinnvolle_Berechnung(u);
    return nullptr;
  }
  Krankenversicherungshinweis(u, brutto, gesamt);
  return fenster;
}

}  // namespace tarvex::comparisons::variants
