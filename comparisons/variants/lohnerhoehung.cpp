/*
 * Computes four monthly pay columns on one computation copy, from the current gross up to three
 * equal raises. Guards and the prompt come first, and each refusal returns before a window or copy
 * exists. The loop then sets a gross, recomputes and writes the column.
 */
#include "comparisons/variants/lohnerhoehung.hpp"

#include "comparisons/variants/rentenvergleich.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

std::unique_ptr<vergl> Lohnerhoehungen(Vergleichsumgebung& u) {
  if (Dezember2015(u)) return nullptr;
  u.rs.VergleichModus = kLohnerhoehung;
  if (OhneBrutto(u)) return nullptr;
  if (u.rs.EZBetrag > 0) {
    u.Melden("Vergleich nur ohne Einmalzahlungen möglich!", pf::msg::kCritical, "Abbruch");
    return nullptr;
  }
  const std::string w = core::Waehrungswort(u.rs);
  const auto s = Betrag_erfragen(u,
                                 "Geben Sie bitte die Stufen in " + w +
                                     " ein, um die das Monatsbrutto dreimal erhöht wird.\r\rEs gelten die momentanen "
                                     "Einstellungen!",
                                 "Lohnerhöhungen", 200);
  if (!s) return nullptr;
  u.rs.VergleichBetrag = s->text;
  // A negative step ends silently, though its text is already kept in VergleichBetrag. A step of 0
  // passes and gives four equal columns.
  if (s->wert < 0) return nullptr;
  const double brutto = Brutto(u.rs);
  // Tests only the largest raise, which covers the smaller ones; a gross exactly at the limit is
  // still accepted.
  if (brutto + 3 * s->wert > kHoechstbrutto) {
    u.Melden("Überschreitung des Maximalwertes von " +
                 core::Betragstext_ganz(u.rs, pf::Variant(int32_t{kHoechstbrutto})) + "!",
             pf::msg::kExclamation, "Abbruch");
    return nullptr;
  }
  auto fenster = u.Fenster();
  auto k = u.Kopie();
  // Columns 0, 1, 3, 2 from left to right: the gross raised by 0, 1, 2 and 3 steps.
  const int stufen[4] = {0, 1, 3, 2};
  for (int spalte : {0, 1, 2, 3}) {
    const int n = stufen[spalte];
    // Each raise starts from the original gross, so steps don't add up across runs: 3000 with step
    // 200 gives 3000, 3200, 3600, 3400. Column 0 must run first, as it relies on the copy's
    // untouched gross.
    if (n > 0) k->BruttoSetzen(brutto + n * s->wert);  // whole cents, as the gross bars take it
    u.rechnen(*k);
    Spalte inhalt = Ergebnisspalte(*k);
    inhalt[kSonstigZuegli] = Geld(k->rs, n * s->wert);
    if (n > 0) inhalt[kSonstigZuegli].text = "+" + inhalt[kSonstigZuegli].text;
    inhalt[kEffektiv] = Geldtext(k->rs, k->lohn.BruttoEinkommen.caption());
    if (spalte == 0) fenster->Brutto_setzen(k->lohn.BruttoEinkommen.caption());
    fenster->Spalte_setzen(spalte, inhalt);
  }
  return fenster;
}

}  // namespace tarvex::comparisons::variants
