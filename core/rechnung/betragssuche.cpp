#include "core/rechnung/betragssuche.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>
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

Betragssuche::Betragssuche(int64_t ziel, int64_t untergrenze, int64_t obergrenze, Rechnung rechnen, Grenzen grenzen,
                           Stufe stufe, Schluessel schluessel)
    : ziel_(ziel),
      untergrenze_(untergrenze),
      obergrenze_(obergrenze),
      rechnen_(std::move(rechnen)),
      grenzen_(std::move(grenzen)),
      stufe_(std::move(stufe)),
      schluessel_(std::move(schluessel)) {}

const Suchpunkt& Betragssuche::Rechnen(int64_t betrag) {
  betrag = std::clamp(betrag, untergrenze_, obergrenze_);
  if (const auto it = punkte_.find(betrag); it != punkte_.end()) return it->second;
  Variant wert = rechnen_(betrag);
  ++schritte_;
  letzter_ = betrag;
  const int64_t ergebnis = AngezeigteCent(wert);
  const std::array<int64_t, 3> stufe = stufe_ ? stufe_() : std::array<int64_t, 3>{};
  const std::array<int64_t, 2> schluessel = schluessel_ ? schluessel_() : std::array<int64_t, 2>{};
  return punkte_.emplace(betrag, Suchpunkt{betrag, ergebnis, std::move(wert), stufe, schluessel}).first->second;
}

void Betragssuche::Einstellen(int64_t betrag, bool immer) {
  if (betrag == letzter_ && !immer) return;
  rechnen_(betrag);
  if (betrag != letzter_) ++schritte_;
  letzter_ = betrag;
}

const Suchpunkt& Betragssuche::Bester() const {
  // Ordered by the distance to the target, then below before above.
  const auto rang = [this](const Suchpunkt& p) { return std::pair{Abstand(p), p.ergebnis > ziel_}; };
  const Suchpunkt* bester = nullptr;
  for (const auto& [betrag, p] : punkte_) {
    if (!bester || rang(p) < rang(*bester)) bester = &p;
  }
  return *bester;
}

// The pieces between the limits within the range, each limit the last amount of its piece.
std::vector<Betragssuche::Stueck> Betragssuche::Stuecke() {
  Stueckelung stueckelung = grenzen_ ? grenzen_() : Stueckelung{};
  rueckfall_ = stueckelung.rueckfall;
  stufenbreite_ = stueckelung.stufenbreite;
  sprung_ = stueckelung.sprung > 0 ? std::min(stueckelung.sprung, kSprung) : kSprung;
  std::vector<int64_t>& grenzen = stueckelung.grenzen;
  std::sort(grenzen.begin(), grenzen.end());
  grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
  std::vector<Stueck> stuecke;
  int64_t von = untergrenze_;
  for (const int64_t g : grenzen) {
    if (g < von || g >= obergrenze_) continue;
    stuecke.push_back({von, g});
    von = g + 1;
  }
  stuecke.push_back({von, obergrenze_});
  return stuecke;
}

// The cents of result a piece gains per cent of amount, from its ends, taken a fifth lower:
// the rise flattens towards the end of a piece as the tariff's rate grows, and a rise taken
// too low only widens the look around a jump. At least a quarter: no result of the law rises
// more slowly (a payment within the ceilings' room at the top tax rate keeps about a third).
double Betragssuche::Steigung(const Stueck& s) {
  if (s.bis == s.von) return 1;
  const double steigung = static_cast<double>(std::llabs(Rechnen(s.bis).ergebnis - Rechnen(s.von).ergebnis)) /
                          static_cast<double>(s.bis - s.von);
  return std::max(0.25, 0.8 * steigung);
}

// Halves [a, b] (results on either side of the target) on whole cents until one cent wide;
// true on a hit, else `luecke` is the lower of the two amounts left, between which the result
// jumps over the target.
bool Betragssuche::Halbieren(Suchpunkt a, Suchpunkt b, int64_t& luecke) {
  if (a.betrag > b.betrag) std::swap(a, b);
  while (b.betrag - a.betrag > 1) {
    const Suchpunkt& p = Rechnen(a.betrag + (b.betrag - a.betrag) / 2);
    if (Getroffen(p)) return true;
    ((p.ergebnis < ziel_) == (a.ergebnis < ziel_) ? a : b) = p;
  }
  luecke = a.betrag;
  return false;
}

// The amounts around the gap after `links` (within the piece), `unten` cents below it and
// `oben` above, nearest the gap first: every fourth cent, and every cent around one whose
// result lies so near the target that the stretch it lies on may meet it. Between the
// rounding's jumps the result moves by at most two cents a cent and dips by a few, and a
// stretch between two jumps is four cents wide or more, so any amount that meets the target
// has one of the fourth cents on its stretch, at most three cents away, whose result lies
// within ten cents of the target. True on a hit; the stretch looked at is remembered.
bool Betragssuche::Umgebung(const Stueck& s, int64_t links, int64_t unten, int64_t oben) {
  if (Stufenweise()) {
    if (StufenweiseAnsehen(s, links - unten, links + 1 + oben)) return true;
    angesehen_.push_back({std::max(s.von, links - unten), std::min(s.bis, links + 1 + oben)});
    return false;
  }
  const int64_t von = std::max(s.von, links - unten);
  const int64_t bis = std::min(s.bis, links + 1 + oben);
  if (EbenenAnsehen(s, links, von, bis)) return true;
  bool gegangen = false;
  if (SchluesselweiseAnsehen(s, links, von, bis, gegangen)) return true;
  if (gegangen) {
    angesehen_.push_back({von, bis});
    return false;
  }
  // On its stretch the result rises towards the target by at most kAnstiegHoechstens a cent and
  // falls away from it by no more than a dip: the cents whose result may meet it lie ahead at
  // least the distance over the rise, behind only where the distance is a dip's at most.
  const auto naehe = [&](int64_t betrag) {
    if (betrag < s.von || betrag > s.bis || Abgetastet(betrag)) return false;
    const Suchpunkt& p = Rechnen(betrag);
    if (Getroffen(p)) return true;
    const int64_t abstand = Abstand(p);
    const int64_t vorn = (abstand + kAnstiegHoechstens - 1) / kAnstiegHoechstens;
    const bool hinten = abstand <= kDelle;
    const int64_t richtung = p.ergebnis < ziel_ ? 1 : -1;
    for (int64_t i = 1; i < kRaster; ++i) {
      for (const int64_t b : {betrag + richtung * i, betrag - richtung * i}) {
        if (b == betrag + richtung * i ? i < vorn : !hinten) continue;
        if (b >= s.von && b <= s.bis && Getroffen(Rechnen(b))) return true;
      }
    }
    return false;
  };
  int64_t tiefster = links + 1;
  int64_t hoechster = links;
  for (int64_t i = 0; (i <= unten || i <= oben) && !Erschoepft(); i += kRaster) {
    if (i <= unten) {
      if (naehe(links - i)) return true;
      tiefster = std::max(s.von, links - i);
    }
    if (i <= oben) {
      if (naehe(links + 1 + i)) return true;
      hoechster = std::min(s.bis, links + 1 + i);
    }
  }
  if (!Erschoepft() && tiefster <= hoechster) abgetastet_.push_back({tiefster, hoechster});
  angesehen_.push_back({von, bis});
  return false;
}

// The taxes the tariff's steps move, together, in cents.
int64_t Betragssuche::Steuern(const Suchpunkt& p) { return p.stufe[0] + p.stufe[1] + p.stufe[2]; }

// The line of the amounts less their contributions (a result plus its taxes) near the gap
// after `links`, within the piece: drawn through the two amounts computed farthest apart there,
// and only where every amount computed there lies on it.
std::optional<Betragssuche::Linie> Betragssuche::LinieBei(const Stueck& s, int64_t links) {
  if (!stufe_) return std::nullopt;
  const int64_t von = std::max(s.von, links - kLinienweite);
  const int64_t bis = std::min(s.bis, links + 1 + kLinienweite);
  if (bis - von < 2 * kEbenenstufe) return std::nullopt;
  // Where the amounts computed there lie close together, one more on the piece's wider side.
  const auto spanne = [&] {
    const auto anfang = punkte_.lower_bound(von);
    const auto ende = punkte_.upper_bound(bis);
    return anfang == ende ? 0 : std::prev(ende)->first - anfang->first;
  };
  if (spanne() < 2 * kEbenenstufe) Rechnen(bis - links > links - von ? bis : von);
  if (spanne() < 2 * kEbenenstufe) return std::nullopt;
  const auto anfang = punkte_.lower_bound(von);
  const auto ende = punkte_.upper_bound(bis);
  const Suchpunkt& a = anfang->second;
  const Suchpunkt& b = std::prev(ende)->second;
  const auto wert = [](const Suchpunkt& p) { return p.ergebnis + Steuern(p); };
  const Linie linie{a.betrag, wert(a),
                    static_cast<double>(wert(b) - wert(a)) / static_cast<double>(b.betrag - a.betrag)};
  if (!(linie.steigung > 0.25)) return std::nullopt;
  for (auto it = anfang; it != ende; ++it) {
    const Suchpunkt& p = it->second;
    const double aufLinie =
        static_cast<double>(linie.wert) + linie.steigung * static_cast<double>(p.betrag - linie.betrag);
    if (std::fabs(static_cast<double>(wert(p)) - aufLinie) > kLinienabweichung) return std::nullopt;
  }
  return linie;
}

// Where a tax moves in coarse steps (a one-off payment's in classes V and VI: twice a difference
// of tariff amounts rounded to whole units, with surcharge and church tax), the result is the
// amount less its contributions, a straight line over a stretch without a limit, less the
// taxes: on a level of the taxes the target lies where that line reaches the target plus the
// taxes, a single place. The places of the levels seen around the gap after `links`, and of
// those a step or two beyond them, within [von, bis], are looked at first, the nearest first:
// where the taxes there are those of the level, the cents next to it on the line's way to the
// target. The walk every fourth cent still follows where this meets nothing. True on a hit.
bool Betragssuche::EbenenAnsehen(const Stueck& s, int64_t links, int64_t von, int64_t bis) {
  if (bis - von < 2 * kEbenenstufe) return false;
  const std::optional<Linie> linie = LinieBei(s, links);
  if (!linie) return false;
  // The levels are coarse, or nothing is tried.
  std::vector<int64_t> ebenen;
  for (auto it = punkte_.lower_bound(std::max(s.von, links - kLinienweite));
       it != punkte_.end() && it->first <= std::min(s.bis, links + 1 + kLinienweite); ++it) {
    ebenen.push_back(Steuern(it->second));
  }
  std::sort(ebenen.begin(), ebenen.end());
  ebenen.erase(std::unique(ebenen.begin(), ebenen.end()), ebenen.end());
  if (ebenen.size() < 2) return false;
  int64_t stufe = ebenen.back() - ebenen.front();
  for (std::size_t i = 1; i < ebenen.size(); ++i) stufe = std::min(stufe, ebenen[i] - ebenen[i - 1]);
  if (stufe < kEbenenstufe) return false;
  // The place of each level, a level's step at a time beyond the lowest and the highest seen.
  std::vector<std::pair<int64_t, int64_t>> orte;  // (place, taxes)
  for (int64_t t = ebenen.front() - 2 * stufe; t <= ebenen.back() + 2 * stufe; t += stufe) {
    const auto naechste = std::min_element(ebenen.begin(), ebenen.end(),
                                           [t](int64_t x, int64_t y) { return std::llabs(x - t) < std::llabs(y - t); });
    const int64_t ebene = std::llabs(*naechste - t) < stufe / 2 ? *naechste : t;
    const double ort =
        static_cast<double>(linie->betrag) + (static_cast<double>(ziel_ + ebene - linie->wert)) / linie->steigung;
    const auto betrag = static_cast<int64_t>(std::llround(ort));
    if (betrag >= von && betrag <= bis) orte.emplace_back(betrag, ebene);
  }
  std::sort(orte.begin(), orte.end(), [links](const auto& x, const auto& y) {
    return std::llabs(x.first - links) < std::llabs(y.first - links);
  });
  for (const auto& [ort, ebene] : orte) {
    if (Erschoepft()) return false;
    const Suchpunkt& p = Rechnen(ort);
    if (Getroffen(p)) return true;
    if (Steuern(p) != ebene) continue;
    // On the level: the line's few cents of rounding either way, towards the target first.
    const int64_t richtung = p.ergebnis < ziel_ ? 1 : -1;
    for (int64_t i = 1; i <= kLinienabweichung; ++i) {
      for (const int64_t q : {ort + richtung * i, ort - richtung * i}) {
        if (q >= s.von && q <= s.bis && Getroffen(Rechnen(q))) return true;
      }
    }
  }
  return false;
}

// Where the taxes are those of an income in whole units that grows with the amount (the
// year's taxable income of the month's pay: a unit of it every twelfth of a unit of pay, less the
// Vorsorgepauschale's share), one amount on each such income between `von` and `bis` tells
// everything: on its taxes the result is the line less those taxes within the line's roundings,
// so it meets the target only a few cents around one place (every cent there is looked at: the
// result may step over the target and fall back onto it), and the amount's run of that income
// reaches no further than two runs' width (the Vorsorgepauschale's rounding takes the income
// back a unit for a few cents). The amounts are taken a run and a half apart, an income passed
// over is found by halving between its neighbours (incomes that differ by a unit at most between
// neighbouring amounts computed pass through every income between the lowest and the highest),
// and around each whose result lies within two runs' rise of the target the place on its taxes
// is looked at. `gegangen` where this walk took the place of the one every fourth cent: only
// where the line holds, the runs are wider than four cents and every income computed bears one
// set of taxes. True on a hit.
bool Betragssuche::SchluesselweiseAnsehen(const Stueck& s, int64_t links, int64_t von, int64_t bis, bool& gegangen) {
  gegangen = false;
  if (!schluessel_ || von > bis) return false;
  const std::optional<Linie> linie = LinieBei(s, links);
  if (!linie) return false;
  const auto anfang = punkte_.lower_bound(std::max(s.von, links - kLinienweite));
  const auto ende = punkte_.upper_bound(std::min(s.bis, links + 1 + kLinienweite));
  const Suchpunkt& a = anfang->second;
  const Suchpunkt& b = std::prev(ende)->second;
  const double proCent =
      static_cast<double>(b.schluessel[0] - a.schluessel[0]) / static_cast<double>(b.betrag - a.betrag);
  if (!(proCent > 0)) return false;
  const double lauf = 1 / proCent;  // cents of amount a unit of income takes
  const auto schritt = static_cast<int64_t>(std::floor(kSchluesselschritt * lauf));
  if (schritt <= kRaster) return false;
  std::map<std::array<int64_t, 2>, std::array<int64_t, 3>> steuern;  // incomes -> their taxes
  // The two incomes move together (the measure a fixed distance from the taxable income), so
  // that they step at the same amounts, and each bears one set of taxes.
  const int64_t abstand = a.schluessel[1] - a.schluessel[0];
  const auto eintragen = [&steuern, abstand](const Suchpunkt& p) {
    if (p.schluessel[1] - p.schluessel[0] != abstand) return false;
    const auto [it, neu] = steuern.emplace(p.schluessel, p.stufe);
    return neu || it->second == p.stufe;
  };
  for (auto it = anfang; it != ende; ++it) {
    if (!eintragen(it->second)) return false;
  }
  // The stretch an earlier walk of this kind looked at is left out, but for two runs at its
  // end, whose income reaches into this one.
  const auto zweiLaeufe = static_cast<int64_t>(std::ceil(2 * lauf));
  for (const Stueck& g : abgetastet_) {
    if (g.von <= von && von <= g.bis) von = std::max(von, g.bis - zweiLaeufe);
    if (g.von <= bis && bis <= g.bis) bis = std::min(bis, g.von + zweiLaeufe);
  }
  gegangen = true;
  if (von > bis) return false;
  const auto naheGenug = static_cast<int64_t>(std::ceil(2 * lauf)) + kLinienabweichung;
  // The runs whose place bears other taxes, with their place: where no amount meets the target,
  // the closest result on such a run lies at its end towards the place.
  std::vector<std::pair<Suchpunkt, int64_t>> runEnden;
  // The place on the taxes of `p` where the result meets the target, from the nearest cent on
  // those taxes there towards the target, a line's rounding either way.
  const auto ortPruefen = [&](const Suchpunkt& p0) {
    if (Getroffen(p0)) return true;
    const Suchpunkt p = p0;
    if (Abstand(p) > naheGenug) return false;
    const int64_t ort = std::clamp<int64_t>(
        p.betrag + std::llround(static_cast<double>(ziel_ - p.ergebnis) / linie->steigung), s.von, s.bis);
    const Suchpunkt q = Rechnen(ort);
    if (Getroffen(q)) return true;
    // Along the cents with p's taxes from v, towards the target and on past it, then the other
    // way, each way until the result lies further beyond the target than two of the line's
    // roundings: the result keeps within a rounding of the line, which rises on, so no cent
    // further on meets the target on these taxes. A result may step over the target and fall
    // back onto it a cent later (in the zone each share is a difference of amounts rounded on
    // their own, so the net rises by two cents and falls back by one).
    const auto entlang = [&](const Suchpunkt& v) {
      const int64_t hin = v.ergebnis < ziel_ ? 1 : -1;
      for (const int64_t richtung : {hin, -hin}) {
        for (int64_t x = v.betrag + richtung; x >= s.von && x <= s.bis && !Erschoepft(); x += richtung) {
          const Suchpunkt& w = Rechnen(x);
          if (Getroffen(w)) return true;
          if (w.stufe != p.stufe || richtung * (w.ergebnis - ziel_) > 2 * kLinienabweichung) break;
        }
      }
      return false;
    };
    if (q.stufe == p.stufe) return entlang(q);
    runEnden.push_back({p, ort});
    // Where the place bears other taxes, the nearest cents with p's on either side of it: p's
    // run may end short of the place, or a few cents of the income below may cut it there.
    const int64_t zurueck = ort > p.betrag ? -1 : 1;
    for (const int64_t richtung : {zurueck, -zurueck}) {
      for (int64_t i = 1; i <= kLinienabweichung; ++i) {
        const int64_t x = ort + richtung * i;
        if (x < s.von || x > s.bis) break;
        const Suchpunkt w = Rechnen(x);
        if (Getroffen(w)) return true;
        if (w.stufe == p.stufe) {
          if (entlang(w)) return true;
          break;
        }
      }
    }
    return false;
  };
  // The place is looked at once for each pair of incomes from an amount whose result lies below
  // the target and once from one above it: a few cents of the income below, where the
  // Vorsorgepauschale's rounding takes it back, may cut the run at the place, and each side of
  // the cut is reached from its own side.
  std::set<std::pair<std::array<int64_t, 2>, bool>> angesehen;
  const auto seite = [this](const Suchpunkt& p) { return std::pair{p.schluessel, p.ergebnis < ziel_}; };
  const auto pruefen = [&](const Suchpunkt& p) {
    return angesehen.insert(seite(p)).second ? ortPruefen(p) : Getroffen(p);
  };
  // Amounts a run and a half apart from the gap outwards, the nearer side first.
  for (int64_t i = 0; (links - i >= von || links + 1 + i <= bis) && !Erschoepft(); i += schritt) {
    for (const int64_t betrag : {links - i, links + 1 + i}) {
      if (betrag < von || betrag > bis) continue;
      if (pruefen(Rechnen(betrag))) return true;
    }
  }
  // The incomes are taken from two runs beyond either end: a few cents inside an end may bear
  // the income below the lowest an end shows.
  const int64_t vonWeit = std::max(s.von, von - zweiLaeufe);
  const int64_t bisWeit = std::min(s.bis, bis + zweiLaeufe);
  for (const int64_t ende : {vonWeit, bisWeit}) {
    if (pruefen(Rechnen(ende))) return true;
  }
  // Every income between the lowest and the highest seen: one passed over lies between two
  // neighbouring amounts computed whose incomes lie on either side of it, and is halved for;
  // and every income met on the way (the places' cents among them) has its place looked at.
  for (bool weiter = true; weiter && !Erschoepft();) {
    weiter = false;
    const Suchpunkt* vorher = nullptr;
    for (auto it = punkte_.lower_bound(vonWeit); it != punkte_.end() && it->first <= bisWeit; ++it) {
      const Suchpunkt* p = &it->second;
      if (angesehen.count(seite(*p)) == 0) {
        if (pruefen(*p)) return true;
        weiter = true;
        break;
      }
      const bool uebergangen = vorher && std::llabs(p->schluessel[0] - vorher->schluessel[0]) >= 2;
      if (uebergangen && p->betrag - vorher->betrag > 1) {
        if (pruefen(Rechnen(vorher->betrag + (p->betrag - vorher->betrag) / 2))) return true;
        weiter = true;
        break;
      }
      vorher = p;
    }
  }
  // Nothing met: each such run's end towards its place, by halving.
  for (const auto& [p, ort] : runEnden) {
    for (int64_t innen = p.betrag, aussen = ort; std::llabs(aussen - innen) > 1 && !Erschoepft();) {
      const Suchpunkt& m = Rechnen(innen + (aussen - innen) / 2);
      if (Getroffen(m)) return true;
      (m.stufe == p.stufe ? innen : aussen) = m.betrag;
    }
  }
  // An income bearing two sets of taxes, or incomes that part: the walk every fourth cent.
  bool widerspruch = Erschoepft();
  for (auto it = punkte_.lower_bound(vonWeit); it != punkte_.end() && it->first <= bisWeit; ++it) {
    if (!eintragen(it->second)) widerspruch = true;
  }
  if (widerspruch) {
    gegangen = false;
    return false;
  }
  abgetastet_.push_back({von, bis});
  return false;
}

// An amount whose cents around it, as far as a fourth cent answers for, lie within a stretch
// looked at every fourth cent before: what meets the target there was found then.
bool Betragssuche::Abgetastet(int64_t betrag) const {
  return std::any_of(abgetastet_.begin(), abgetastet_.end(), [betrag](const Stueck& a) {
    return a.von <= betrag - (kRaster - 1) && betrag + (kRaster - 1) <= a.bis;
  });
}

bool Betragssuche::Angesehen(int64_t links) const {
  return std::any_of(angesehen_.begin(), angesehen_.end(),
                     [links](const Stueck& a) { return a.von <= links && links + 1 <= a.bis; });
}

// The end of a piece whose result lies nearer the target, where no pair of amounts computed
// in the piece lies around the target: a rounding's fall-back may leave a result just inside
// the end closer to the target than the end's, so the cents inside it as far as a fall-back
// reaches are computed; where the target lies within a rounding's jump of the end's result,
// the stretches inside it may meet the target on another level, as far as the piece's rise
// takes the result that distance back. True on a hit.
bool Betragssuche::RandNaeher(const Stueck& s) {
  const Suchpunkt& v = Rechnen(s.von);
  const Suchpunkt& b = Rechnen(s.bis);
  const bool obenNaeher = Abstand(b) <= Abstand(v);
  const Suchpunkt rand = obenNaeher ? b : v;
  const auto cent = [&](int64_t ergebnis) {
    return std::min(kWeiteHoechstens,
                    static_cast<int64_t>(std::ceil(static_cast<double>(ergebnis + rueckfall_) / Steigung(s))));
  };
  if (Stufenweise()) {
    // The amounts as far inside the end as either look below reaches, step by step.
    const int64_t weit = std::max(Abstand(rand) <= sprung_ ? cent(Abstand(rand)) : 0,
                                  Abstand(rand) <= Abstand(Bester()) + rueckfall_ ? cent(0) : 0);
    if (weit == 0) return false;
    return obenNaeher ? StufenweiseAnsehen(s, s.bis - weit, s.bis) : StufenweiseAnsehen(s, s.von, s.von + weit);
  }
  if (Abstand(rand) <= sprung_) {
    const int64_t weit = cent(Abstand(rand));
    if (obenNaeher ? Umgebung(s, s.bis, weit, 0) : Umgebung(s, s.von - 1, 0, weit)) return true;
  }
  if (Abstand(rand) > Abstand(Bester()) + rueckfall_) return false;
  const int64_t weite = cent(0);
  // Every fourth cent inside the end, then the cents around those that come nearest: a
  // result rises to a fall-back and drops there, so the closest lies on a stretch whose fourth
  // cents come within a few cents of it.
  const int richtung = obenNaeher ? -1 : 1;
  const auto innen = [&](int64_t i) { return rand.betrag + richtung * i; };
  const auto drinnen = [&](int64_t betrag) { return betrag >= s.von && betrag <= s.bis; };
  int64_t naechster = Abstand(rand);
  for (int64_t i = kRaster; i <= weite && drinnen(innen(i)) && !Erschoepft(); i += kRaster) {
    const Suchpunkt& p = Rechnen(innen(i));
    if (Getroffen(p)) return true;
    naechster = std::min(naechster, Abstand(p));
  }
  for (int64_t i = 0; i <= weite && drinnen(innen(i)) && !Erschoepft(); i += kRaster) {
    if (Abstand(Rechnen(innen(i))) > naechster + kRaster * kAnstiegHoechstens) continue;
    for (int64_t j = i - kRaster + 1; j < i + kRaster; ++j) {
      if (j > 0 && j <= weite && drinnen(innen(j)) && Getroffen(Rechnen(innen(j)))) return true;
    }
  }
  return false;
}

// The runs of amounts in [von, bis] that lie on one step of the tariff, in order. Within a piece
// the taxes only grow with the amount, so where they are equal at two amounts no further apart
// than a step spans, no step lies between them; elsewhere the span is halved, down to the two
// neighbouring cents between which the taxes change.
std::vector<Betragssuche::Stueck> Betragssuche::Stufenstrecken(int64_t von, int64_t bis) {
  std::vector<Stueck> strecken;
  // Runs that meet at an amount continue each other: that amount has one step.
  const auto anfuegen = [&strecken](int64_t a, int64_t b) {
    if (!strecken.empty() && strecken.back().bis == a) {
      strecken.back().bis = b;
    } else {
      strecken.push_back({a, b});
    }
  };
  const auto teilen = [&](const auto& selbst, int64_t a, int64_t b) -> void {
    if (Erschoepft()) return;
    if (Rechnen(a).stufe == Rechnen(b).stufe && b - a <= stufenbreite_) return anfuegen(a, b);
    if (b - a <= 1) {
      anfuegen(a, a);
      anfuegen(b, b);
      return;
    }
    const int64_t mitte = a + (b - a) / 2;
    selbst(selbst, a, mitte);
    selbst(selbst, mitte, b);
  };
  teilen(teilen, von, bis);
  return strecken;
}

// Every cent from `von` to `bis` (within the range); true on a hit.
bool Betragssuche::Einzeln(int64_t von, int64_t bis) {
  for (int64_t b = std::max(von, untergrenze_); b <= std::min(bis, obergrenze_) && !Erschoepft(); ++b) {
    if (Getroffen(Rechnen(b))) return true;
  }
  return false;
}

// One run of amounts on a step of the tariff: the taxes stay, so the result moves one way but
// for the cents each amount is rounded to, which make it dip by a few cents. Where the results
// at its ends lie on either side of the target, the run is halved on it, and the cents around
// the amount the halving ends on, as far as a dip reaches, are computed; otherwise the cents
// inside the end nearer the target, where they may come closer than the closest so far. True
// on a hit.
bool Betragssuche::StreckeAnsehen(const Stueck& t) {
  const Suchpunkt a = Rechnen(t.von);
  const Suchpunkt b = Rechnen(t.bis);
  if (Getroffen(a) || Getroffen(b)) return true;
  // The run's rise a cent, taken a fifth lower; a dip and a rounding each way leave a result
  // at most twice a dip off the run's line.
  const int64_t breite = t.bis - t.von;
  const double steigung =
      breite >= 8 ? std::max(0.25, 0.8 * static_cast<double>(std::llabs(b.ergebnis - a.ergebnis)) / breite) : 0.25;
  const int64_t spanne = std::min(breite, static_cast<int64_t>(std::ceil(2 * kDelle / steigung)));
  if ((a.ergebnis < ziel_) != (b.ergebnis < ziel_)) {
    int64_t luecke = t.von;
    if (Halbieren(a, b, luecke)) return true;
    return Einzeln(std::max(t.von, luecke - spanne), std::min(t.bis, luecke + 1 + spanne));
  }
  const int64_t naechster = Abstand(Bester()) + 2 * kDelle;
  if (Abstand(b) <= Abstand(a) && Abstand(b) <= naechster && Einzeln(t.bis - spanne, t.bis)) return true;
  return Abstand(a) <= Abstand(b) && Abstand(a) <= naechster && Einzeln(t.von, t.von + spanne);
}

// The amounts from `von` to `bis` (within the piece) run by run of the tariff's steps; true on a
// hit.
bool Betragssuche::StufenweiseAnsehen(const Stueck& s, int64_t von, int64_t bis) {
  von = std::max(von, s.von);
  bis = std::min(bis, s.bis);
  if (von > bis) return false;
  for (const Stueck& t : Stufenstrecken(von, bis)) {
    if (Erschoepft()) return false;
    if (StreckeAnsehen(t)) return true;
  }
  return false;
}

// A piece that can hold the target: every pair of neighbouring amounts computed in it whose
// results straddle the target is halved, the pair nearest the closest amount first; a halving
// that ends at a jump over the target is followed by the amounts around it, as far as a result
// there may still meet the target (on the jump's lower level a little beyond the gap, on its
// upper level as far back as the piece's rise covers the jump, a fall-back's reach added).
// Where no pair is left, its ends, and then the end nearer the target. True on a hit.
bool Betragssuche::StueckSuchen(const Stueck& s) {
  for (bool enden = false;; enden = true) {
    // The ends only where the amounts computed inside hold no pair around the target.
    if (enden && (Getroffen(Rechnen(s.von)) || Getroffen(Rechnen(s.bis)))) return true;
    if (PaareSuchen(s)) return true;
    if (enden) return RandNaeher(s);
  }
}

bool Betragssuche::PaareSuchen(const Stueck& s) {
  for (;;) {
    if (Erschoepft()) return false;
    const int64_t mitte = Bester().betrag;
    const Suchpunkt* a = nullptr;
    const Suchpunkt* wahlA = nullptr;
    const Suchpunkt* wahlB = nullptr;
    int64_t wahlAbstand = 0;
    for (auto it = punkte_.lower_bound(s.von); it != punkte_.end() && it->first <= s.bis; ++it) {
      const Suchpunkt* b = &it->second;
      if (a != nullptr && (a->ergebnis < ziel_) != (b->ergebnis < ziel_) && !Angesehen(a->betrag) &&
          !Angesehen(b->betrag - 1)) {
        const int64_t abstand = std::max<int64_t>(0, std::max(a->betrag - mitte, mitte - b->betrag));
        if (!wahlA || abstand < wahlAbstand) {
          wahlA = a;
          wahlB = b;
          wahlAbstand = abstand;
        }
      }
      a = b;
    }
    if (!wahlA) return false;
    int64_t luecke = wahlA->betrag;
    if (Halbieren(*wahlA, *wahlB, luecke)) return true;
    if (Angesehen(luecke)) continue;
    // A jump beyond a rounding's reach is a limit the month's law did not name: only a
    // fall-back's reach around it.
    const Suchpunkt& l = Rechnen(luecke);
    const Suchpunkt& r = Rechnen(luecke + 1);
    int64_t sprung = std::llabs(r.ergebnis - l.ergebnis);
    if (sprung > kSprung) sprung = 0;
    // The result meets the target on the level of the jump's lower side a little beyond the
    // gap, where it rises the rest of the way, and on the level of its upper side where it
    // rises to the target less the jump: below the gap for a jump up, above it for a drop.
    const bool hinauf = l.ergebnis < r.ergebnis;
    const int64_t rest = hinauf ? ziel_ - l.ergebnis : ziel_ - r.ergebnis;
    const auto cent = [&](int64_t ergebnis) {
      return std::min(kWeiteHoechstens,
                      static_cast<int64_t>(std::ceil(static_cast<double>(ergebnis + rueckfall_) / Steigung(s))));
    };
    const int64_t weit = cent(sprung);
    const int64_t nah = cent(std::max<int64_t>(0, rest));
    if (Umgebung(s, luecke, hinauf ? weit : nah, hinauf ? nah : weit)) return true;
  }
  return false;
}

Betragssuche::Ausgang Betragssuche::Eingabeln() {
  anfang_ = schritte_;
  if (Getroffen(Bester())) return Ausgang::Gefunden;
  std::vector<Stueck> stuecke = Stuecke();
  // The piece of the closest amount first, then the others by their distance from it.
  const int64_t mitte = Bester().betrag;
  const auto entfernung = [mitte](const Stueck& s) {
    return mitte < s.von ? s.von - mitte : mitte > s.bis ? mitte - s.bis : 0;
  };
  std::stable_sort(stuecke.begin(), stuecke.end(),
                   [&](const Stueck& x, const Stueck& y) { return entfernung(x) < entfernung(y); });
  // A piece can hold the target where the results a cent inside its ends, widened by a
  // rounding's jump, reach it: a limit the pay reaches a cent off the gross the search takes
  // for it leaves the end's own result on the other side.
  const auto kannHalten = [this](const Stueck& s) {
    const int64_t v = Rechnen(std::min(s.von + 1, s.bis)).ergebnis;
    const int64_t b = Rechnen(std::max(s.bis - 1, s.von)).ergebnis;
    return ziel_ >= std::min(v, b) - kSprung && ziel_ <= std::max(v, b) + kSprung;
  };
  for (const Stueck& s : stuecke) {
    if (Erschoepft()) break;
    // The closest amount's piece is searched whatever its ends give.
    if ((entfernung(s) == 0 || kannHalten(s)) && StueckSuchen(s)) return Ausgang::Gefunden;
  }
  // No amount meets the target: the closest a piece gives lies at an end or just inside it.
  for (const Stueck& s : stuecke) {
    if (Erschoepft()) break;
    if (RandNaeher(s)) return Ausgang::Gefunden;
  }
  if (Getroffen(Bester())) return Ausgang::Gefunden;
  const Suchpunkt& oben = Rechnen(obergrenze_);
  if (Bester().ergebnis < ziel_ && ZuWenig(oben)) return Ausgang::UeberObergrenze;
  return Ausgang::Keiner;
}

}  // namespace tarvex::core
