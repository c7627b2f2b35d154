#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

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
  // The amounts the tariff's steps move (wage tax, surcharge, church tax) in cents, where the
  // search reads them: equal on two amounts of a piece, they are equal between them.
  std::array<int64_t, 3> stufe{};
  // The whole units of the incomes the taxes are taken on (the wage tax's, and the measure of
  // surcharge and church tax), where the search reads them: the taxes are those of these
  // incomes, which grow with the amount but for the Vorsorgepauschale's own rounding.
  std::array<int64_t, 2> schluessel{};
};

// What every gross-up search shares: the amounts it has computed with their results, its
// test (the result equals the target in shown cents) and the bracket that finishes a search
// whose rounds did not meet that test.
//
// The limits of the law in force for the month (the mini-job and zone limits, the ceilings,
// the compulsory-insurance limit, a one-off payment's room under the ceilings) cut the
// amounts into pieces. Within a piece the result moves one way (net and personnel costs rise
// with the gross, the net effect with the one-off payment) except for the steps of roundings:
// a tax taken on an income rounded to whole units falls back at each step, and where it is a
// difference of amounts rounded on their own (classes V and VI, December 2015's catch-up of
// the year's tax) it jumps up and back by up to a few units. At a limit the result may jump
// by any amount, either way.
class Betragssuche {
 public:
  // `rechnen` puts an amount in cents into force, recomputes and returns the result.
  using Rechnung = std::function<platform::Variant(int64_t betrag)>;
  // How the law of the month cuts the amounts: where a limit ends a piece (each the last
  // amount below the limit) and how far a rounding's fall-back reaches (cents of result: a tax
  // taken on an income rounded to the tariff's step falls back by the tax on one step), read
  // from the state the last recomputation left (the year's tables in force).
  // `sprung` is the largest jump a rounding makes in the result, in cents, where the law of the
  // month bounds it closer than kSprung (0: kSprung).
  // Where the tariff's step is wide (54 DM and 36 euros of the year's wage, before the exact
  // tariff), `stufenbreite` is the narrowest run of amounts one step spans, in cents: the
  // step's width over the twelve months for the month's pay, the width itself for a one-off
  // payment. 0 where the steps are narrow or move on several amounts of their own.
  struct Stueckelung {
    std::vector<int64_t> grenzen;
    int64_t rueckfall = 24;
    int64_t stufenbreite = 0;
    int64_t sprung = 0;
  };
  using Grenzen = std::function<Stueckelung()>;
  // The taxes the tariff's steps move, read after each recomputation (Suchpunkt::stufe).
  using Stufe = std::function<std::array<int64_t, 3>()>;
  // The incomes those taxes are taken on, in whole units (Suchpunkt::schluessel).
  using Schluessel = std::function<std::array<int64_t, 2>()>;

  // Amounts from `untergrenze` to `obergrenze` cents, target `ziel` cents.
  Betragssuche(int64_t ziel, int64_t untergrenze, int64_t obergrenze, Rechnung rechnen, Grenzen grenzen = {},
               Stufe stufe = {}, Schluessel schluessel = {});

  // The point of an amount (clamped to the range). An amount is computed once: the same
  // inputs give the same result, so a round that comes back to it costs no recomputation.
  const Suchpunkt& Rechnen(int64_t betrag);
  bool Getroffen(const Suchpunkt& p) const { return p.ergebnis == ziel_; }
  // More than a cent below the target.
  bool ZuWenig(const Suchpunkt& p) const { return p.ergebnis < ziel_ - 1; }

  enum class Ausgang {
    Gefunden,         // Bester() meets the target
    UeberObergrenze,  // even the highest amount falls more than a cent short of the target
    Keiner,           // no amount meets the target; Bester() is the closest an amount gives
  };
  // Searches every piece between the limits that can hold the target, the closest first: the
  // amounts computed whose results straddle the target are halved on whole cents; where the
  // halving ends at a rounding's jump over the target, the amounts around it, as far as the
  // jump and the piece's rise let a result still meet the target, are looked at nearest first:
  // where a tax steps coarsely, first the one place on each of its levels where the target can
  // lie; where the taxes are those of an income the search is told, one amount on each unit of
  // it and the cents around the place on its taxes, as far as the line's roundings let a result
  // there still meet the target; else every fourth cent (each once), every cent next to a
  // result near the target on the side it may still reach it from. A hit ends it at once.
  // Without one, the closest result a piece can give lies at its end or just inside it, as
  // far as a rounding's fall-back reaches, and the amounts there are looked at too.
  Ausgang Eingabeln();

  // The point closest to the target, below it where two are equally close.
  const Suchpunkt& Bester() const;
  // Leaves the amount in force: recomputes it when another amount was computed after it, and
  // with `immer` also when it was the last (a search that left the panels' texts out puts
  // them back); only a recomputation of another amount counts as a step.
  void Einstellen(int64_t betrag, bool immer = false);
  int64_t Letzter() const { return letzter_; }  // the amount computed last

  int Schritte() const { return schritte_; }  // recomputations so far
  int64_t Obergrenze() const { return obergrenze_; }

 private:
  struct Stueck {
    int64_t von, bis;
  };
  std::vector<Stueck> Stuecke();
  bool StueckSuchen(const Stueck& s);
  bool PaareSuchen(const Stueck& s);
  bool Halbieren(Suchpunkt a, Suchpunkt b, int64_t& luecke);
  bool Umgebung(const Stueck& s, int64_t links, int64_t unten, int64_t oben);
  bool Angesehen(int64_t links) const;
  bool Abgetastet(int64_t betrag) const;
  static int64_t Steuern(const Suchpunkt& p);
  struct Linie {
    int64_t betrag, wert;  // an amount and its result plus its taxes
    double steigung;
  };
  std::optional<Linie> LinieBei(const Stueck& s, int64_t links);
  bool EbenenAnsehen(const Stueck& s, int64_t links, int64_t von, int64_t bis);
  bool SchluesselweiseAnsehen(const Stueck& s, int64_t links, int64_t von, int64_t bis, bool& gegangen);
  bool RandNaeher(const Stueck& s);
  double Steigung(const Stueck& s);
  bool Stufenweise() const { return stufe_ && stufenbreite_ > 0; }
  std::vector<Stueck> Stufenstrecken(int64_t von, int64_t bis);
  bool StufenweiseAnsehen(const Stueck& s, int64_t von, int64_t bis);
  bool StreckeAnsehen(const Stueck& t);
  bool Einzeln(int64_t von, int64_t bis);
  bool Erschoepft() const { return schritte_ - anfang_ >= kHoechstens; }
  int64_t Abstand(const Suchpunkt& p) const { return p.ergebnis > ziel_ ? p.ergebnis - ziel_ : ziel_ - p.ergebnis; }

  // Cents of result a rounding's jump may reach: a tariff's rounded amounts differ by less
  // than four units.
  static constexpr int64_t kSprung = 400;
  // Around a jump every fourth cent is computed, and the cents next to one whose result lies
  // near the target; between jumps a result rises by at most two cents a cent and dips by at
  // most four.
  static constexpr int64_t kRaster = 4;
  static constexpr int64_t kAnstiegHoechstens = 2;
  static constexpr int64_t kDelle = 4;
  // A tax stepping by this many cents of result or more steps coarsely; the line of the amounts
  // less their contributions is drawn from amounts up to kLinienweite cents either side of a
  // gap, and its roundings leave an amount up to kLinienabweichung cents off it.
  static constexpr int64_t kEbenenstufe = 100;
  static constexpr int64_t kLinienweite = 2000;
  static constexpr int64_t kLinienabweichung = 3;
  // How far apart a walk over the incomes computes amounts, in the cents a unit of income takes.
  static constexpr double kSchluesselschritt = 1.5;
  // Cents of amount computed around a jump or a piece's end at most.
  static constexpr int64_t kWeiteHoechstens = 640;
  // Recomputations after the rounds at most: a guard, never reached by a result of the law.
  static constexpr int kHoechstens = 4096;

  int64_t ziel_;
  int64_t untergrenze_;
  int64_t obergrenze_;
  Rechnung rechnen_;
  Grenzen grenzen_;
  Stufe stufe_;
  Schluessel schluessel_;
  std::map<int64_t, Suchpunkt> punkte_;
  std::vector<Stueck> angesehen_;   // the stretches of amounts computed cent by cent
  std::vector<Stueck> abgetastet_;  // the stretches looked at every fourth cent, from end to end
  int64_t letzter_ = -1;
  int schritte_ = 0;
  int anfang_ = 0;
  int64_t rueckfall_ = 24;
  int64_t stufenbreite_ = 0;
  int64_t sprung_ = kSprung;
};

}  // namespace tarvex::core
