#pragma once

// The gross-up searches checked against the forward computation: a profile with the searches
// and the computation of one kind, ranges of amounts computed cent by cent, and one target
// searched as its menu item runs it against those ranges.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rechnung/betragssuche.hpp"
#include "core/rechnung/hochrechnung.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "rechen_fixture.hpp"
#include "tests/support/betraege.hpp"

namespace tarvex::core::testing {

enum class Art { Netto, Einmal, Personalkosten };

// A month's profile with the searches and the forward computation of one kind.
class Suchfeld {
 public:
  explicit Suchfeld(Art art) : art_(art) {}

  Rechenumgebung u;

  // The result of an amount in cents, put into force as the search puts it.
  int64_t Rechnen(int64_t betrag) {
    if (art_ == Art::Einmal) {
      u.rs.EZBetrag = support::Cent(betrag);
    } else {
      u.Brutto(static_cast<int16_t>(betrag / 100), static_cast<int16_t>(betrag % 100));
    }
    Neuberechnung(u.k);
    return Ergebnis();
  }

  // The net of the month without a one-off payment, which a payment's net is measured from.
  void OhneZahlungMerken() {
    u.rs.EZBetrag = support::Cent(0);
    Neuberechnung(u.k);
    ohne_ = AngezeigteCent(u.lohn.NettoAuszahlung);
  }

  struct Ende {
    int64_t betrag = 0;
    int64_t erreicht = 0;
    bool gemeldet = false;
    int64_t naechsterAbstand = 0;  // the closest any result the search computed came
    int schritte = 0;
  };

  // One search for `ziel` cents, as its menu item runs it.
  Ende Suchen(int64_t ziel) {
    const std::string text =
        std::to_string(ziel / 100) + "," + (ziel % 100 < 10 ? "0" : "") + std::to_string(ziel % 100);
    u.meldungen.shown.clear();
    u.eingaben.answers.clear();
    u.eingaben.answers.push_back(platform::InputAnswer{text, false});
    u.eingaben.answers.push_back(platform::InputAnswer{"", true});
    Ende e;
    e.naechsterAbstand = INT64_MAX;
    const Neuberechnungsfunktion zaehlen = [&](Rechenkontext& k) {
      Neuberechnung(k);
      ++e.schritte;
      // The net one-off search's own run without a payment is no candidate.
      if (art_ != Art::Einmal || u.rs.EZBetrag > Currency{}) {
        e.naechsterAbstand = std::min<int64_t>(e.naechsterAbstand, std::llabs(Ergebnis() - ziel));
      }
    };
    switch (art_) {
      case Art::Netto:
        mnuVorweg_Click(u.k, zaehlen);
        break;
      case Art::Einmal:
        mnu_einnett_Click(u.k, zaehlen);
        break;
      case Art::Personalkosten:
        mnupers_Click(u.k, zaehlen);
        break;
    }
    e.betrag = art_ == Art::Einmal ? support::InCent(u.rs.EZBetrag)
                                   : int64_t{u.lohn.GeldEingabe.value()} * 100 + u.lohn.PfgEingabe.value();
    e.erreicht = Ergebnis();
    e.gemeldet = !u.meldungen.shown.empty();
    if (e.gemeldet) {
      EXPECT_EQ(u.meldungen.shown[0].title, "Hochrechnung");
    }
    return e;
  }

 private:
  // In whole cents as the panels show them (a single's digits below the cent rounded away).
  int64_t Ergebnis() const {
    switch (art_) {
      case Art::Netto:
        return AngezeigteCent(u.lohn.NettoAuszahlung);
      case Art::Personalkosten:
        return AngezeigteCent(u.rs.PersKosten);
      default:
        return AngezeigteCent(u.lohn.NettoAuszahlung) - ohne_;
    }
  }

  Art art_;
  int64_t ohne_ = 0;
};

// The results of every cent of some ranges of amounts.
struct Abtastung {
  std::map<int64_t, int64_t> ergebnis;  // amount -> result
  std::set<int64_t> werte;              // every result met

  void Bereich(Suchfeld& f, int64_t von, int64_t bis) {
    for (int64_t b = von; b <= bis; ++b) {
      const int64_t e = f.Rechnen(b);
      ergebnis[b] = e;
      werte.insert(e);
    }
  }

  // Targets from the values each jump up within [von, bis] passes over (a rise of at least
  // `mindestens` cents between neighbouring cents): the first and the last value it passes
  // over, those that lie within [wertVon, wertBis].
  std::vector<int64_t> HinterSpruengen(int64_t von, int64_t bis, int64_t mindestens, int64_t wertVon,
                                       int64_t wertBis) const {
    std::set<int64_t> ziele;
    for (int64_t b = von; b < bis; ++b) {
      const int64_t e0 = ergebnis.at(b);
      const int64_t e1 = ergebnis.at(b + 1);
      if (e1 - e0 < mindestens) continue;
      for (const int64_t z : {e0 + 1, e1 - 1}) {
        if (z >= wertVon && z <= wertBis) ziele.insert(z);
      }
    }
    return {ziele.begin(), ziele.end()};
  }

  // How far the closest result of the ranges lies from `ziel`.
  int64_t Naechster(int64_t ziel) const {
    int64_t naechster = INT64_MAX;
    for (const int64_t w : werte) naechster = std::min<int64_t>(naechster, std::llabs(w - ziel));
    return naechster;
  }
};

// One target searched as its menu item runs it, against the ranges computed cent by cent:
// reached without a word where an amount of the ranges meets it (or one beyond them, where the
// results fall back at a limit); otherwise the search ends on the closest result it computed,
// no further off than the closest of the ranges, with the message. True where an amount of
// the ranges meets the target.
inline bool ZielPruefen(Suchfeld& f, const Abtastung& a, int64_t ziel) {
  SCOPED_TRACE("Ziel " + std::to_string(ziel));
  const Suchfeld::Ende e = f.Suchen(ziel);
  const bool erreichbar = a.werte.count(ziel) != 0;
  if (erreichbar || e.erreicht == ziel) {
    EXPECT_EQ(e.erreicht, ziel) << "Betrag " << e.betrag << ", " << e.schritte << " Neuberechnungen";
    EXPECT_FALSE(e.gemeldet);
  } else {
    EXPECT_EQ(std::llabs(e.erreicht - ziel), e.naechsterAbstand) << "Betrag " << e.betrag;
    EXPECT_LE(std::llabs(e.erreicht - ziel), a.Naechster(ziel)) << "Betrag " << e.betrag;
    EXPECT_TRUE(e.gemeldet) << "Betrag " << e.betrag;
  }
  // The look is bounded: the bracket's halving and at most 1.024 recomputations after it.
  EXPECT_LE(e.schritte, 1200);
  return erreichbar;
}

// Each target checked as above; the ranges are chosen so that they hold every amount whose
// result comes near the targets.
inline void ZieleSuchen(Suchfeld& f, const Abtastung& a, const std::vector<int64_t>& ziele, int& erreichbar) {
  ASSERT_FALSE(ziele.empty());
  for (const int64_t ziel : ziele) {
    if (ZielPruefen(f, a, ziel)) ++erreichbar;
  }
}

}  // namespace tarvex::core::testing
