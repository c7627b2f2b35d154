#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/numeric/variant.hpp"

namespace tarvex::core {

// An amount as the panels and messages show it, in whole cents (pennies in DM years): a
// single above 65,536 carries digits below the cent, which the display rounds away.
int64_t AngezeigteCent(const platform::Variant& betrag);

// One amount a search computed and its result, both in cents as shown; `wert` is the result
// as the computation left it, for the corrections of the search's rounds.
struct Suchpunkt {
  int64_t betrag = 0;
  int64_t ergebnis = 0;
  platform::Variant wert;
};

// What every gross-up search shares: the amounts it has computed with their results, its
// test (the result equals the target in shown cents) and the bracket that finishes a search
// whose rounds did not meet that test. The results grow with the amount (net and personnel
// costs with the gross, the net effect with the one-off payment), except for steps and
// small dips; the bracket needs that only to find an end it lacks.
class Betragssuche {
 public:
  // `rechnen` puts an amount in cents into force, recomputes and returns the result.
  using Rechnung = std::function<platform::Variant(int64_t betrag)>;

  // Amounts from `untergrenze` to `obergrenze` cents, target `ziel` cents.
  Betragssuche(int64_t ziel, int64_t untergrenze, int64_t obergrenze, Rechnung rechnen);

  // The point of an amount (clamped to the range). An amount is computed once: the same
  // inputs give the same result, so a round that comes back to it costs no recomputation.
  const Suchpunkt& Rechnen(int64_t betrag);
  bool Getroffen(const Suchpunkt& p) const { return p.ergebnis == ziel_; }
  // More than a cent below the target.
  bool ZuWenig(const Suchpunkt& p) const { return p.ergebnis < ziel_ - 1; }
  // Within a cent of the target: what a search may end with where no amount meets it.
  bool Nah(const Suchpunkt& p) const { return p.ergebnis >= ziel_ - 1 && p.ergebnis <= ziel_ + 1; }

  enum class Ausgang {
    Gefunden,         // Bester() lies within a cent of the target
    UeberObergrenze,  // even the highest amount falls more than a cent short of the target
    Keiner,           // no amount gives a result within a cent; Bester() is the closest
  };
  // Brackets the target between the amount whose result lies closest below it and the one
  // closest above it (looking further up or down, in growing steps, for an end the rounds
  // did not reach), then halves the bracket on whole cents until it is one cent wide. A hit
  // ends it at once; a bracket that ends without one is followed by a look at every span
  // between the amounts computed, nearest the closest amount first, wherever a result may still
  // meet the target (behind a jump up or a drop as well), ending at a hit; only then the
  // closest point decides.
  Ausgang Eingabeln();

  // The point closest to the target, below it where two are equally close.
  const Suchpunkt& Bester() const;
  // Leaves the amount in force: recomputes it when another amount was computed after it.
  void Einstellen(int64_t betrag);

  int Schritte() const { return schritte_; }  // recomputations so far
  int64_t Obergrenze() const { return obergrenze_; }

 private:
  const Suchpunkt* Darunter() const;  // the highest result below the target
  const Suchpunkt* Darueber() const;  // the lowest result above the target
  bool Weitersuchen(bool aufwaerts);
  bool Halbieren(Suchpunkt a, Suchpunkt b);
  bool Umkreis();
  int64_t Sprungweite() const;
  static int64_t Linie(int64_t abstand, int64_t betrag);

  static constexpr int64_t kUmkreisWeite = 25600;    // cents: 256 units on either side
  static constexpr int kUmkreisSchritte = 1024;      // recomputations at most
  static constexpr int64_t kNah = 30;                // cents next to the closest amount, first
  static constexpr double kAnstieg = 1.5;            // cents of result per cent of amount at most
  static constexpr int64_t kSpiel = 15;              // cents a result may rise beyond that
  static constexpr int64_t kSprungHoechstens = 400;  // cents: a tariff's rounding step jumps up by less

  int64_t ziel_;
  int64_t untergrenze_;
  int64_t obergrenze_;
  Rechnung rechnen_;
  std::map<int64_t, Suchpunkt> punkte_;
  int64_t letzter_ = -1;
  int schritte_ = 0;
};

}  // namespace tarvex::core
