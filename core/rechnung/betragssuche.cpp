#include "core/rechnung/betragssuche.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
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

namespace {

// The spacing of a single holding an amount of `cent` cents, in whole cents (1 up to 131,072).
int64_t EinzelAbstand(int64_t cent) {
  const auto betrag = static_cast<float>(static_cast<double>(std::llabs(cent)) / 100);
  const double abstand = std::nextafter(betrag, std::numeric_limits<float>::infinity()) - betrag;
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(abstand * 100)));
}

}  // namespace

// The largest rise beyond the line's allowance between two neighbouring amounts computed, at
// most a tariff's rounding step: where a tax is taken as a difference of amounts rounded to
// whole units (class V and VI, December 2015's catch-up of the year's tax), the result jumps up
// as well as down, by up to about two units; a point above the target then says nothing of the
// amounts just below it, nor one below of those just above. A larger rise is a limit of the
// law (the compulsory-insurance limit, a mini-job's end), met once, which the bracket and the
// fall-backs of the look follow; counting it would leave every amount around it open.
int64_t Betragssuche::Sprungweite() const {
  int64_t weite = 0;
  const Suchpunkt* a = nullptr;
  for (const auto& [betrag, p] : punkte_) {
    if (a != nullptr) {
      const int64_t anstieg = p.ergebnis - a->ergebnis;
      const int64_t ueber = anstieg - Linie(p.betrag - a->betrag, p.betrag);
      if (ueber > weite && anstieg <= kSprungHoechstens) weite = ueber;
    }
    a = &p;
  }
  return weite;
}

// The cents of result the line lets a result rise over `abstand` cents of amount near `betrag`.
int64_t Betragssuche::Linie(int64_t abstand, int64_t betrag) {
  return static_cast<int64_t>(std::ceil(kAnstieg * static_cast<double>(abstand))) + kSpiel + EinzelAbstand(betrag);
}

// Where the bracket ends without a hit, the result may still meet the target elsewhere: next
// to a step it passed over, on the stretches beyond the fall-backs of a tariff's steps (a
// one-off payment's net effect falls back at every step of the annual tax), behind a jump up
// (a tax rounded twice, December 2015's catch-up) or beyond a limit where the result drops
// (the personnel costs at the compulsory-insurance limit). Every span between two amounts
// computed is searched, nearest the closest amount first (the closest so far: a closer one
// moves the look), wherever a result there may still meet the target; the amounts up to 256
// units on either side are computed first, so the look covers them whatever the rounds left.
// The result rises by at most 3/2 cent per cent of amount plus a jitter of 15 cents, a single's
// spacing and the largest jump up of a rounding step seen so far, however far it falls at a
// step; so an amount whose result lies below the target rules out the amounts just above it,
// by the distance, and one above it the amounts just below it. Within 30 cents of the closest
// amount, next to a result within 30 cents (and that jump) of the target, the amounts not ruled
// out are computed nearest first; elsewhere a span between two computed amounts whose ends
// straddle the target (a stretch rising through it) is halved, then any other span narrowed by
// the amount next to the part ruled out, nearest first. At most 1024 recomputations; true on a
// hit.
bool Betragssuche::Umkreis() {
  for (const int anfang = schritte_; schritte_ - anfang < kUmkreisSchritte;) {
    const int64_t mitte = Bester().betrag;
    const int64_t von = std::max(untergrenze_, mitte - kUmkreisWeite);
    const int64_t bis = std::min(obergrenze_, mitte + kUmkreisWeite);
    if (Getroffen(Rechnen(von)) || Getroffen(Rechnen(bis))) return true;
    const int64_t sprung = Sprungweite();
    std::optional<int64_t> waehle;
    std::pair<int, int64_t> rang;
    const auto erwaegen = [&](int stufe, int64_t betrag) {
      const std::pair<int, int64_t> r{stufe, std::llabs(betrag - mitte)};
      if (!waehle || r < rang) {
        waehle = betrag;
        rang = r;
      }
    };
    const Suchpunkt* a = nullptr;
    for (const auto& [betrag, punkt] : punkte_) {
      const Suchpunkt* b = &punkt;
      if (a != nullptr && b->betrag - a->betrag >= 2) {
        // The amounts a result `abstand` cents from the target rules out next to it.
        const auto frei = [b, sprung](int64_t abstand) {
          const double spiel = static_cast<double>(kSpiel + EinzelAbstand(b->betrag) + sprung);
          return std::max<int64_t>(1,
                                   static_cast<int64_t>(std::ceil((static_cast<double>(abstand) - spiel) / kAnstieg)));
        };
        // The amounts between a and b not ruled out by them.
        const int64_t unten = a->ergebnis < ziel_ ? a->betrag + frei(ziel_ - a->ergebnis) : a->betrag + 1;
        const int64_t oben = b->ergebnis > ziel_ ? b->betrag - frei(b->ergebnis - ziel_) : b->betrag - 1;
        if (unten <= oben) {
          const int64_t naechst = a->betrag >= mitte ? unten : oben;
          const int64_t randErgebnis = a->betrag >= mitte ? a->ergebnis : b->ergebnis;
          const bool steigend = a->ergebnis < ziel_ && b->ergebnis > ziel_;
          if (std::llabs(naechst - mitte) <= kNah && std::llabs(randErgebnis - ziel_) <= 2 * kSpiel + sprung) {
            erwaegen(0, naechst);
          } else if (steigend || (a->ergebnis > ziel_) == (b->ergebnis > ziel_)) {
            const int64_t betrag = steigend ? unten + (oben - unten) / 2 : a->ergebnis < ziel_ ? unten : oben;
            erwaegen(steigend ? 1 : 2, betrag);
          } else {
            erwaegen(1, unten + (oben - unten) / 2);  // a fall-back through the target
          }
        }
      }
      a = b;
    }
    if (!waehle) {
      if (Bester().betrag == mitte) return false;
      continue;
    }
    if (Getroffen(Rechnen(*waehle))) return true;
  }
  return false;
}

Betragssuche::Ausgang Betragssuche::Eingabeln() {
  const auto amEnde = [this](Ausgang sonst) { return Nah(Bester()) ? Ausgang::Gefunden : sonst; };
  if (Getroffen(Bester())) return Ausgang::Gefunden;
  if (!Darunter() && !Weitersuchen(false)) return amEnde(Ausgang::Keiner);
  if (!Darueber() && !Weitersuchen(true)) return amEnde(Ausgang::UeberObergrenze);
  if (Getroffen(Bester())) return Ausgang::Gefunden;

  if (Halbieren(*Darunter(), *Darueber())) return Ausgang::Gefunden;
  // A result a cent off is not yet the target: the amounts around the closest one are searched
  // for the exact one.
  if (Umkreis()) return Ausgang::Gefunden;
  return amEnde(Ausgang::Keiner);
}

}  // namespace tarvex::core
