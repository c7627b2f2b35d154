#include "core/rechnung/betragssuche.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/numeric/currency.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

using platform::Variant;

int64_t AngezeigteCent(const Variant& betrag) {
  double gerundet = 0;
  switch (betrag.kind()) {
    case Variant::Kind::Single:
      gerundet = platform::RundenPerFormat(betrag.AsSingle(), 2);
      break;
    case Variant::Kind::Currency:
      gerundet = platform::RundenPerFormat(betrag.AsCurrency(), 2);
      break;
    default:
      gerundet = platform::RundenPerFormat(betrag.ToDouble(), 2);
      break;
  }
  // Two decimals at most, so the currency holds it exactly.
  return platform::Currency::FromDouble(gerundet).Raw() / 100;
}

Betragssuche::Betragssuche(int64_t ziel, int64_t untergrenze, int64_t obergrenze, Rechnung rechnen)
    : ziel_(ziel), untergrenze_(untergrenze), obergrenze_(obergrenze), rechnen_(std::move(rechnen)) {}

const Suchpunkt& Betragssuche::Rechnen(int64_t betrag) {
  betrag = std::clamp(betrag, untergrenze_, obergrenze_);
  if (const auto it = punkte_.find(betrag); it != punkte_.end()) return it->second;
  Variant wert = rechnen_(betrag);
  ++schritte_;
  letzter_ = betrag;
  const int64_t ergebnis = AngezeigteCent(wert);
  return punkte_.emplace(betrag, Suchpunkt{betrag, ergebnis, std::move(wert)}).first->second;
}

void Betragssuche::Einstellen(int64_t betrag) {
  if (betrag == letzter_) return;
  rechnen_(betrag);
  ++schritte_;
  letzter_ = betrag;
}

const Suchpunkt& Betragssuche::Bester() const {
  // Ordered by the distance to the target, then below before above.
  const auto rang = [this](const Suchpunkt& p) {
    return std::pair{std::llabs(p.ergebnis - ziel_), p.ergebnis > ziel_};
  };
  const Suchpunkt* bester = nullptr;
  for (const auto& [betrag, p] : punkte_) {
    if (!bester || rang(p) < rang(*bester)) bester = &p;
  }
  return *bester;
}

const Suchpunkt* Betragssuche::Darunter() const {
  const Suchpunkt* unten = nullptr;
  for (const auto& [betrag, p] : punkte_) {
    if (p.ergebnis < ziel_ && (!unten || p.ergebnis > unten->ergebnis)) unten = &p;
  }
  return unten;
}

const Suchpunkt* Betragssuche::Darueber() const {
  const Suchpunkt* oben = nullptr;
  for (const auto& [betrag, p] : punkte_) {
    if (p.ergebnis > ziel_ && (!oben || p.ergebnis < oben->ergebnis)) oben = &p;
  }
  return oben;
}

// From the point closest to the target on the other side, steps of the remaining
// difference (in cents of result taken as cents of amount), doubled after every miss,
// until a result on this side or at the end of the range.
bool Betragssuche::Weitersuchen(bool aufwaerts) {
  const Suchpunkt* start = aufwaerts ? Darunter() : Darueber();
  int64_t betrag = start->betrag;
  int64_t schritt = std::max<int64_t>(1, std::llabs(ziel_ - start->ergebnis));
  const int64_t rand = aufwaerts ? obergrenze_ : untergrenze_;
  while (betrag != rand) {
    betrag = aufwaerts ? std::min(rand, betrag + schritt) : std::max(rand, betrag - schritt);
    const Suchpunkt& p = Rechnen(betrag);
    if (aufwaerts ? p.ergebnis >= ziel_ : p.ergebnis <= ziel_) return true;
    schritt *= 2;
  }
  return false;
}

// Halves [a, b] (results on either side of the target) on whole cents until one cent wide;
// true on a hit.
bool Betragssuche::Halbieren(Suchpunkt a, Suchpunkt b) {
  while (std::llabs(b.betrag - a.betrag) > 1) {
    const Suchpunkt& p = Rechnen(a.betrag + (b.betrag - a.betrag) / 2);
    if (Getroffen(p)) return true;
    ((p.ergebnis < ziel_) == (a.ergebnis < ziel_) ? a : b) = p;
  }
  return false;
}

// Where neither the bracket nor the cents around it meet the target, the result may still
// meet it on another stretch close by: a one-off payment's net effect falls
// back at every step of the annual tax, so the target may lie a few units away. Amounts
// every 25 cents up to 6 units on either side of the closest one, nearest first; two
// neighbours on either side of the target are halved in turn.
bool Betragssuche::Umgebung() {
  const int64_t mitte = Bester().betrag;
  Suchpunkt vorher[2] = {Bester(), Bester()};
  for (int64_t k = 1; k <= kUmgebungSchritte; ++k) {
    for (int seite = 0; seite < 2; ++seite) {
      const int64_t betrag = mitte + (seite == 0 ? -k : k) * kUmgebungAbstand;
      if (betrag < untergrenze_ || betrag > obergrenze_) continue;
      const Suchpunkt p = Rechnen(betrag);
      if (Getroffen(p)) return true;
      if ((p.ergebnis < ziel_) != (vorher[seite].ergebnis < ziel_) && Halbieren(vorher[seite], p)) return true;
      vorher[seite] = p;
    }
  }
  return false;
}

// The result per cent of amount on the closest amount's stretch: the steeper of the units
// below and above it (a fall-back within one of them makes it flatter); 1 where neither rises.
double Betragssuche::Steigung() {
  const Suchpunkt mitte = Bester();
  const Suchpunkt unten = Rechnen(mitte.betrag - 100);
  const Suchpunkt oben = Rechnen(mitte.betrag + 100);
  double steigung = 0;
  if (unten.betrag < mitte.betrag) {
    steigung = static_cast<double>(mitte.ergebnis - unten.ergebnis) / static_cast<double>(mitte.betrag - unten.betrag);
  }
  if (oben.betrag > mitte.betrag) {
    steigung = std::max(steigung, static_cast<double>(oben.ergebnis - mitte.ergebnis) /
                                      static_cast<double>(oben.betrag - mitte.betrag));
  }
  return steigung > 0 ? steigung : 1.0;
}

// Where the result falls back by whole units at the steps of a tariff (a one-off payment's net
// effect at the steps of the wage-tax table, 54 marks wide in 1992), the target recurs on the
// stretches beyond the next fall-backs, units away. From the closest amount along its stretch in
// doubling steps until a result falls more than a unit off the stretch's line; from there, that
// stretch is followed to the target. Then on from that stretch, up to four stretches and 256
// units away; true on a hit.
bool Betragssuche::Strecken(bool aufwaerts) {
  const int64_t richtung = aufwaerts ? 1 : -1;
  const int64_t mitte = Bester().betrag;
  double steigung = Steigung();
  Suchpunkt c = Bester();
  for (int strecke = 0; strecke < kStrecken; ++strecke) {
    Suchpunkt x = c;
    for (int64_t schritt = 100;; schritt *= 2) {
      const int64_t betrag = c.betrag + richtung * schritt;
      if (betrag < untergrenze_ || betrag > obergrenze_ || std::llabs(betrag - mitte) > kStreckenWeite) return false;
      x = Rechnen(betrag);
      if (Getroffen(x)) return true;
      const double linie = static_cast<double>(c.ergebnis) + steigung * static_cast<double>(betrag - c.betrag);
      if ((static_cast<double>(x.ergebnis) - linie) * static_cast<double>(richtung) < -kRueckfall) break;
      // Still on the stretch: its slope from the farthest point, the most exact.
      const double s = static_cast<double>(x.ergebnis - c.ergebnis) / static_cast<double>(betrag - c.betrag);
      if (s > 0) steigung = s;
    }
    if (StreckeVerfolgen(x, steigung)) return true;
    c = x;
  }
  return false;
}

// From `p`, steps of the remaining difference over the slope until the target lies between two
// points, which are then halved; true on a hit.
bool Betragssuche::StreckeVerfolgen(Suchpunkt p, double steigung) {
  for (int i = 0; i < 4; ++i) {
    int64_t schritt = std::llround(static_cast<double>(ziel_ - p.ergebnis) / steigung);
    if (schritt == 0) schritt = ziel_ > p.ergebnis ? 1 : -1;
    const Suchpunkt q = Rechnen(p.betrag + schritt);
    if (Getroffen(q)) return true;
    if ((q.ergebnis < ziel_) != (p.ergebnis < ziel_)) return Halbieren(p, q);
    if (q.betrag == p.betrag) return false;
    p = q;
  }
  return false;
}

namespace {

// The amounts up to `weite` cents on either side of `mitte`, nearest first, until one meets the
// target to the cent: where the result falls back at a step of the tax, the amounts next to the
// bracket's end may still reach it exactly.
bool Nachbarn(Betragssuche& suche, int64_t mitte, int64_t weite) {
  for (int64_t d = 1; d <= weite; ++d) {
    for (const int64_t betrag : {mitte - d, mitte + d}) {
      if (betrag < 0 || betrag > suche.Obergrenze()) continue;
      if (suche.Getroffen(suche.Rechnen(betrag))) return true;
    }
  }
  return false;
}

constexpr int64_t kNachbarWeite = 30;  // cents on either side of the closest amount

}  // namespace

Betragssuche::Ausgang Betragssuche::Eingabeln() {
  const auto amEnde = [this](Ausgang sonst) { return Nah(Bester()) ? Ausgang::Gefunden : sonst; };
  if (Getroffen(Bester())) return Ausgang::Gefunden;
  if (!Darunter() && !Weitersuchen(false)) return amEnde(Ausgang::Keiner);
  if (!Darueber() && !Weitersuchen(true)) return amEnde(Ausgang::UeberObergrenze);
  if (Getroffen(Bester())) return Ausgang::Gefunden;

  if (Halbieren(*Darunter(), *Darueber())) return Ausgang::Gefunden;
  // A result a cent off is not yet the target: the cents around the closest amount, then the
  // stretches further off, are searched for the exact one.
  if (Nachbarn(*this, Bester().betrag, kNachbarWeite)) return Ausgang::Gefunden;
  if (Umgebung() || Strecken(true) || Strecken(false)) return Ausgang::Gefunden;
  return amEnde(Ausgang::Keiner);
}

}  // namespace tarvex::core
