#include "core/rechnung/maerzklausel.hpp"

#include <algorithm>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/einmalzahlung.hpp"
#include "core/rechnung/umlagen.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

constexpr int16_t kMaerz = 3;
constexpr int16_t kDezember = 12;

int16_t Sgn(float x) { return static_cast<int16_t>(x > 0 ? 1 : x < 0 ? -1 : 0); }

// The previous year: the calculation year less one, as a year code.
int16_t Vorjahr(const Rechenstand& rs) { return static_cast<int16_t>(rs.JahrCode - 1); }

// A rate formed of rates: the decimal they show (rates have at most four decimals), so that a
// difference such as 15.9 - 14.6 is 1.3 and not the binary remainder.
float Satz(double wert) { return static_cast<float>(platform::KaufmRunden(wert, 4)); }

bool Ermaessigt(const Rechenstand& rs) { return rs.Alter64 == 1 && rs.AltersrentenBezug == 1; }

// From December 2009 to December 2014 the law fixed the rate (§ 241 SGB V): the general one,
// or the reduced one (§ 243 SGB V) for a member without sick pay. No insurer had another.
bool SatzVomGesetzFestgelegt(const Rechenstand& rs) { return Vorjahr(rs) >= JC(2009) && Vorjahr(rs) <= JC(2014); }

bool GesetzlicherSatz(const Rechenstand& rs, float satz) {
  return satz == KrankenSatzDesGesetzes(Vorjahr(rs), kDezember, false) ||
         satz == KrankenSatzDesGesetzes(Vorjahr(rs), kDezember, true);
}

// Whether December's rate `satz` is one that December cannot have had: for 2009-2014 one the
// law did not fix, from 2015 one below the general rate its extra rate is added to.
bool DezembersatzUnmoeglich(const Rechenstand& rs, float satz) {
  if (SatzVomGesetzFestgelegt(rs)) return !GesetzlicherSatz(rs, satz);
  return KVSatzDezemberMitZusatzbeitrag(rs) && satz < AllgemeinerKVSatzDezember(rs);
}

std::string Prozenttext(const Rechenstand& rs, float satz) {
  return platform::PlainNumberText(platform::Variant(satz), rs.separators) + "%";
}

}  // namespace

std::optional<float> RateEinesNeuenProfils(const Rechenstand& rs) {
  try {
    const double satz = rs.VorgabeKVSatz.ToNumber(rs.separators).ToDouble();
    if (satz > 0 && satz <= 100) return static_cast<float>(satz);
  } catch (const platform::TypeMismatch&) {
  }
  return std::nullopt;
}

bool MaerzklauselGilt(const Rechenstand& rs) { return rs.MaerzKlausel != 0 && rs.RechenMonat <= kMaerz; }

bool MaerzklauselNachGesetz(const Rechenstand& rs, Currency svEntgelt, const Einmalfelder& bisher) {
  if (rs.RechenMonat > kMaerz || !(rs.EZBetrag > 0)) return false;
  // A protected employment of one not insured in health (the kind of employment of the regular
  // pay says so) is measured like any other employee outside the statutory health insurance.
  const bool gesetzlich = rs.BeitrSatzKV > 0 && rs.PrivKVAktiv == 0 && rs.PrivKVImmer == 0 &&
                          !BeschaeftigungBestimmen(rs, svEntgelt, Currency{}).ohneKVPV;
  const float grenze = gesetzlich ? rs.BemGrenzeKV : rs.BemGrenzeRV;
  const float svBisher = gesetzlich ? bisher.kv : bisher.rv;
  return EinmalUeberschuss(EinmalzahlungBeitragspflichtig(rs), svEntgelt, grenze, rs.RechenMonat, rs.EZModus,
                           bisher.tage, svBisher) > 0;
}

Currency VorjahresMonatsentgelt(const Rechenstand& rs, Currency monatsentgelt) {
  if (rs.EZModus != 0) return {};
  return InVorjahreswaehrung(rs, monatsentgelt);
}

Currency InVorjahreswaehrung(const Rechenstand& rs, Currency monatsentgelt) {
  if (rs.JahrCode != JC(2002)) return monatsentgelt;
  // 2001 was a DM year: the pay in DM, to the cent.
  return Currency::FromDouble(platform::KaufmRunden(platform::Mul(monatsentgelt, kDMjeEuro), 2));
}

bool KVSatzDezemberMitZusatzbeitrag(const Rechenstand& rs) { return Vorjahr(rs) >= JC(2015); }

float AllgemeinerKVSatzDezember(const Rechenstand& rs) {
  return KrankenSatzDesGesetzes(Vorjahr(rs), kDezember, Ermaessigt(rs));
}

float KVSatzDezemberVorgabe(const Rechenstand& rs) {
  const float allgemein = AllgemeinerKVSatzDezember(rs);
  if (allgemein > 0) return Satz(double{allgemein} + DurchschnittlicherZusatzbeitrag(Vorjahr(rs)));
  // Up to 2008 each insurer had its own rate; the program knows the profile's for the years
  // before 2009, and from 2009 the law's only.
  if (rs.JahrCode < JC(2009)) return rs.BeitrSatzKV;
  return RateEinesNeuenProfils(rs).value_or(rs.BeitrSatzKV);
}

float KVSatzDezember(const Rechenstand& rs) {
  if (rs.KVSatzVorjahr <= 0 || DezembersatzUnmoeglich(rs, rs.KVSatzVorjahr)) return KVSatzDezemberVorgabe(rs);
  return rs.KVSatzVorjahr;
}

std::string KVSatzDezemberBeschriftung(const Rechenstand& rs) {
  const std::string text = "KV% Dez " + std::to_string(Kalenderjahr(Vorjahr(rs)));
  if (KVSatzDezemberMitZusatzbeitrag(rs)) return text + " inkl. Zusatzbeitrag";
  // The employee's 0.9 points, which the computation adds, existed from July 2005 to 2014.
  if (Vorjahr(rs) >= JC(2005)) return text + " +0,9%";
  return text;
}

std::optional<std::string> KVSatzDezemberAblehnung(const Rechenstand& rs, float satz) {
  if (!DezembersatzUnmoeglich(rs, satz)) return std::nullopt;
  const std::string jahr = std::to_string(Kalenderjahr(Vorjahr(rs)));
  if (SatzVomGesetzFestgelegt(rs)) {
    return "Der KV-Beitragssatz im Dezember " + jahr +
           " war gesetzlich festgelegt und kann nur der allgemeine Beitragssatz von " +
           Prozenttext(rs, KrankenSatzDesGesetzes(Vorjahr(rs), kDezember, false)) + " oder der ermäßigte von " +
           Prozenttext(rs, KrankenSatzDesGesetzes(Vorjahr(rs), kDezember, true)) + " sein! Bitte korrigieren!";
  }
  const float allgemein = AllgemeinerKVSatzDezember(rs);
  return "Der KV-Beitragssatz im Dezember " + jahr +
         " schließt den Zusatzbeitrag der Krankenkasse ein und kann nicht unter dem allgemeinen Beitragssatz von " +
         Prozenttext(rs, allgemein) + " liegen! Bitte korrigieren!";
}

Dezemberrecht VorjahresDezember(const Rechenstand& rs) {
  Dezemberrecht d{TabellenImMonat(kDezember)};
  d.zeile = Jahrestabellen::JahrIndex(rs.JahrCode) - 1;
  const int16_t vorjahr = Vorjahr(rs);

  // Health: up to December 2004 both halves of the insurer's rate; from July 2005 to 2014 the
  // employee's 0.9 points on top; from 2015 the insurer's extra rate, the employee's alone
  // until 2018 and split equally from 2019.
  const float satz = KVSatzDezember(rs);
  if (vorjahr >= JC(2019)) {
    const float allgemein = AllgemeinerKVSatzDezember(rs);
    d.kvAN = d.kvAG = satz;
    d.kvZusatzAN = Satz(std::max(double{satz} - allgemein, 0.0));
  } else if (vorjahr >= JC(2015)) {
    const float allgemein = AllgemeinerKVSatzDezember(rs);
    d.kvZusatzAN = Satz(2 * std::max(double{satz} - allgemein, 0.0));
    d.kvAN = Satz(double{allgemein} + d.kvZusatzAN);
    d.kvAG = allgemein;
  } else if (vorjahr >= JC(2005)) {
    d.kvZusatzAN = 1.8f;
    d.kvAN = Satz(double{satz} + 1.8);
    d.kvAG = satz;
  } else {
    d.kvAN = d.kvAG = satz;
  }
  // Without statutory health insurance (the health rate switched off) neither side pays health.
  if (!(rs.BeitrSatzKV > 0)) d.kvAN = d.kvAG = d.kvZusatzAN = 0;

  // Care: December's rate; the surcharge for the childless the employee's alone, and in
  // Saxony the employee half a point more, the employer half a point less.
  const float pflege = platform::Mul(Sgn(rs.BeitrSatzPV), d.tabellen.JahrPVSatz[static_cast<size_t>(d.zeile)]);
  if (pflege == 0) return d;  // no care insurance before 1995, Saxony or not
  const auto zuschlag = static_cast<int16_t>(2 * rs.PVZuschlagPflicht);
  const auto sachsen = static_cast<int16_t>(rs.FeiertagKomp - 1);
  d.pvAN = Satz(double{pflege} + zuschlag * double{KinderlosenzuschlagImDezember(vorjahr)} + sachsen);
  d.pvAG = Satz(double{pflege} - sachsen);
  return d;
}

}  // namespace tarvex::core
