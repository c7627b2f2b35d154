/*
 * Turns the field texts of the hourly wage table into numbers, and these into row amounts, free
 * shares and month totals. Berechnen drives it: for each row it takes the gross, the free shares
 * and the surcharge-hours check, then it reads the fixed parts and adds up three totals. Two
 * readers feed all of this, one for hours and one for rates, percentages and fixed amounts, and
 * both end in the same range check. The functions share no state; the month's caps and the
 * separators come in from the caller.
 */
#include "hourly/stundenzeilen.hpp"

#include <algorithm>
#include <cmath>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::hourly {

namespace pf = tarvex::platform;

namespace {

// § 3b Abs. 2 EStG from 2004: the base wage counts with at most 50 € an hour.
constexpr double kSteuerGrundlohnGrenze = 50;
// § 1 Abs. 1 Satz 1 Nr. 1 SvEV (until 2006 § 1 ArEV) from July 2006: tax-free surcharges are
// no pay for contributions only as far as the pay they are computed on is at most 25 € an hour.
constexpr double kBeitragGrundlohnGrenze = 25;

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// A number within the limit; one of hundreds of digits, beyond even a double, is no number
// either.
std::optional<double> ImBereich(const pf::DecimalDigits& zahl) {
  const std::optional<double> wert = pf::ToDoubleIfInRange(zahl);
  // The missing value is tested first, so wert is read only when it holds one. The magnitude
  // counts because a percentage may be negative: -10000000 is refused just as 10000000 is.
  if (!wert || std::fabs(*wert) > kGroessterWert) return std::nullopt;
  return wert;
}

std::string_view OhneRandblanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The number conversion of the rows: a value that is none counts 0.
double Oder0(const std::optional<double>& wert) { return wert.value_or(0.0); }

}  // namespace

std::optional<double> Stundenwert(std::string_view text, const pf::Separators& trenner) {
  text = OhneRandblanks(text);
  std::string ziffern;
  int vorKomma = -1;  // digits before the decimal sign, once it is found
  size_t i = 0;
  while (i < text.size()) {
    if (IstZiffer(text[i])) {
      ziffern += text[i];
      ++i;
      continue;
    }
    size_t laenge = 0;
    // The point is tried first, so it works whatever the user's sign is. That sign may be longer
    // than one byte and is compared whole.
    if (text[i] == '.') {
      laenge = 1;
    } else if (!trenner.decimal.empty() && text.substr(i, trenner.decimal.size()) == trenner.decimal) {
      laenge = trenner.decimal.size();
    }
    if (laenge == 0 || vorKomma >= 0) return std::nullopt;  // another character, or a second decimal sign
    vorKomma = static_cast<int>(ziffern.size());
    i += laenge;
  }
  if (ziffern.empty()) return std::nullopt;
  // Only digits are collected, and the place of the sign is kept apart: "2,5" gives "25" with 1
  // digit before the sign, ",5" gives "5" with 0, and "7" without a sign takes its full length, 1.
  const pf::DecimalDigits zahl =
      pf::Normalized({false, ziffern, vorKomma >= 0 ? vorKomma : static_cast<int>(ziffern.size())});
  return ImBereich(zahl);
}

std::optional<double> Betragswert(std::string_view text, const pf::Separators& trenner, bool vorzeichen) {
  const auto zahl = pf::ParseStrictAmount(text, trenner, vorzeichen);
  if (!zahl) return std::nullopt;
  return ImBereich(*zahl);
}

std::optional<double> Zeilenbrutto(const Stundenzeile& zeile, const Zuschlagspalten& spalten,
                                   const pf::Separators& trenner) {
  const auto lohn = Betragswert(zeile.lohn, trenner);
  const auto stunden = Stundenwert(zeile.stunden, trenner);
  if (!lohn || !stunden) return std::nullopt;
  const double grund = *lohn * *stunden;
  double anteile = 0;
  for (size_t c = 0; c < kSpalten; ++c) {
    // Rate 20, 8 hours and one column of 25 % for 4 hours: the shares come to 25 × 4 / 100 = 1, so
    // the row is 160 + 20 = 180.
    anteile += Oder0(Prozentwert(spalten.prozent[c], trenner)) * Oder0(Stundenwert(zeile.zuschlag[c], trenner)) / 100;
  }
  return grund + *lohn * anteile;
}

Grundlohngrenzen Grundlohngrenzen_des_Monats(int16_t jahrCode, int16_t monat) {
  const struct {
    int16_t JahrCode;
    int16_t RechenMonat;
  } zeitraum{jahrCode, monat};
  Grundlohngrenzen g;
  if (core::AbMonat(zeitraum, 2004, 1)) g.steuer = kSteuerGrundlohnGrenze;
  // g.steuer must be set before this line, since it is the fallback here: December 2003 gives no
  // cap at all, June 2006 gives 50 and 50, July 2006 gives 50 and 25.
  g.beitrag = core::AbMonat(zeitraum, 2006, 7) ? std::optional<double>(kBeitragGrundlohnGrenze) : g.steuer;
  return g;
}

std::optional<Zeilenfreiheit> Zeilensteuerfrei(const Stundenzeile& zeile, const Zuschlagspalten& spalten,
                                               const Grundlohngrenzen& grenzen, const pf::Separators& trenner) {
  const auto lohn = Betragswert(zeile.lohn, trenner);
  if (!lohn || !Stundenwert(zeile.stunden, trenner)) return std::nullopt;
  double anteile = 0;
  for (size_t c = 0; c < kSpalten; ++c) {
    if (!spalten.frei[c]) continue;
    // The minimum bounds from above only: 200 counts as 190, while a negative percentage passes
    // unchanged.
    const double prozent = std::min(Oder0(Prozentwert(spalten.prozent[c], trenner)), kHoechsterFreierProzentsatz);
    anteile += prozent * Oder0(Stundenwert(zeile.zuschlag[c], trenner)) / 100;
  }
  // With rate 30, caps of 50 and 25 and shares of 1, the row is free of tax for 30 and of
  // contributions for 25.
  const auto gedeckelt = [&](const std::optional<double>& grenze) { return grenze ? std::min(*lohn, *grenze) : *lohn; };
  return Zeilenfreiheit{gedeckelt(grenzen.steuer) * anteile, gedeckelt(grenzen.beitrag) * anteile};
}

bool ZuschlaegeZuHoch(const Stundenzeile& zeile, const pf::Separators& trenner) {
  double summe = 0;
  for (const std::string& z : zeile.zuschlag) summe += Oder0(Stundenwert(z, trenner));
  return Oder0(Stundenwert(zeile.stunden, trenner)) < summe;
}

Festteil Festteil_berechnen(std::string_view betrag, bool frei, const pf::Separators& trenner) {
  const auto wert = Betragswert(betrag, trenner);
  if (!wert) return {};
  return {*wert, frei ? *wert : 0.0};
}

double Monatssumme(const std::array<std::optional<double>, kZeilen>& zeilen,
                   const std::array<double, kFestteile>& festteile) {
  double summe = 0;
  for (const auto& z : zeilen) summe += Oder0(z);
  for (double f : festteile) summe += f;
  return summe;
}

Stundenergebnis Berechnen(const Stundentabelle& tabelle, const Grundlohngrenzen& grenzen,
                          const pf::Separators& trenner) {
  Stundenergebnis e;
  for (size_t k = 0; k < kZeilen; ++k) {
    e.zeilenbrutto[k] = Zeilenbrutto(tabelle.zeilen[k], tabelle.spalten, trenner);
    if (const auto frei = Zeilensteuerfrei(tabelle.zeilen[k], tabelle.spalten, grenzen, trenner)) {
      e.zeilensteuerfrei[k] = frei->steuerfrei;
      e.zeilenbeitragsfrei[k] = frei->beitragsfrei;
    }
    // This check does not depend on the row having an amount: with empty hours and 2 surcharge
    // hours the gross is none, yet 0 < 2 puts the row on the list.
    if (ZuschlaegeZuHoch(tabelle.zeilen[k], trenner)) e.warnzeilen.push_back(static_cast<int>(k));
  }
  std::array<double, kFestteile> betraege{}, steuerfrei{};
  for (size_t j = 0; j < kFestteile; ++j) {
    e.festteile[j] = Festteil_berechnen(tabelle.festBetrag[j], tabelle.festFrei[j], trenner);
    betraege[j] = e.festteile[j].betrag;
    steuerfrei[j] = e.festteile[j].steuerfrei;
  }
  e.monatsbrutto = Monatssumme(e.zeilenbrutto, betraege);
  e.monatssteuerfrei = Monatssumme(e.zeilensteuerfrei, steuerfrei);
  e.monatsbeitragsfrei = Monatssumme(e.zeilenbeitragsfrei, steuerfrei);
  return e;
}

}  // namespace tarvex::hourly
