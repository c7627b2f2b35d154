#include "core/rechnung/jahresangaben.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/lohn_basis.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/minijob.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "core/tarif/minijob_option.hpp"
#include "core/tarif/rechenstand_felder.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::core {

namespace {

using Wahl = Jahresangaben::Wahl;
using Fuellung = Jahresangaben::Fuellung;

constexpr int16_t kBremen = 3, kHamburg = 4;
constexpr int16_t kSteuerfrei = 0, kPauschalbesteuerung = 2;
constexpr int16_t kPensionsfonds = 4;
constexpr float kVWLGrenzeBis1998 = 78.0f;
// The characters the status line shows in full at its narrowest font.
constexpr size_t kStatuszeichen = 100;

// Characters of a UTF-8 text.
size_t Zeichen(const std::string& text) {
  size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Whether the health rate of the year shown is the year choice's fill, nothing stated since.
bool KVSatzGefuellt(const Rechenstand& rs) {
  const Jahresangaben::KVFuellung& f = rs.Angaben.kvSatzFuellung;
  return f.bekannt && f.jahr == rs.JahrCode && rs.BeitrSatzKV == f.satz;
}

// The statement behind a choice: the member, when it was set since the last derivation.
int16_t Angabe(Wahl& w, int16_t mitglied) {
  if (!w.bekannt || mitglied != w.wirksam) {
    w.angabe = mitglied;
    w.bekannt = true;
  }
  return w.angabe;
}

void Wirksam(Wahl& w, int16_t& mitglied, int16_t wert) {
  mitglied = wert;
  w.wirksam = wert;
}

// The state a fill was made for: West and East lists apart.
int16_t Landschluessel(const Rechenstand& rs) { return static_cast<int16_t>(rs.LandNeu * 100 + rs.LandIndex); }

// The fill of a rate in a year: `nachGesetz` the state's rate of that year, else the rate a
// fill made now puts in force (a chamber's start settings' rate).
using Fuellfunktion = std::function<std::optional<float>(int16_t jahrCode, bool nachGesetz)>;

// The fill a rate stands against in the year shown: the one kept for it where the rate is as
// the last change of year left it, else (set since, while the year was shown, or never
// filled for the state) the fill a fill made now puts in force in that year.
Fuellung GegenwaertigeFuellung(const Fuellung& f, float mitglied, int16_t land, int16_t jahrCode,
                               const Fuellfunktion& fuellung, bool nachGesetzJetzt) {
  if (f.bekannt && f.land == land && mitglied == f.wirksam) return f;
  const std::optional<float> wert = fuellung(jahrCode, nachGesetzJetzt);
  if (!wert) return {};
  return {true, *wert, land, mitglied, nachGesetzJetzt};
}

// A rate the program fills, after a change of year from `alterJahrCode`: a rate equal to the
// fill it stands against follows the year; a rate other than it was typed and stays, in every
// year, also in one whose fill it happens to equal (8 % typed in 2023 stays 8 % after a trip
// to 2000 and back; 9 % typed in 2000 stays 9 % in 1999). A state without a fill keeps its
// rate.
void FuellungNachJahr(Fuellung& f, float& mitglied, int16_t land, int16_t alterJahrCode, int16_t jahrCode,
                      const Fuellfunktion& fuellung, bool nachGesetzJetzt) {
  if (!fuellung(jahrCode, true)) return;
  Fuellung gegen = GegenwaertigeFuellung(f, mitglied, land, alterJahrCode, fuellung, nachGesetzJetzt);
  if (!gegen.bekannt) return;
  // The year shown again (a click on its button, a profile read) leaves a fill as it is, and so
  // does every year a fill from the start settings, which is one rate for all years.
  if (mitglied == gegen.wert && jahrCode != alterJahrCode && gegen.nachGesetz) {
    mitglied = fuellung(jahrCode, true).value_or(mitglied);
    gegen.wert = mitglied;
  }
  gegen.wirksam = mitglied;
  f = gegen;
}

// The church-tax rate of Bremen and Hamburg: 8 % up to 2000, 9 % from 2001.
std::optional<float> KiStSatzFuellung(const Rechenstand& rs, int16_t jahrCode) {
  if (rs.LandNeu != 0 || !(rs.KiStSatz > 0) || (rs.LandIndex != kBremen && rs.LandIndex != kHamburg)) {
    return std::nullopt;
  }
  return jahrCode <= JC(2000) ? 8.0f : 9.0f;
}

// The flat church-tax rate of the state in a year, from the one table of the states' rates.
std::optional<float> KiStPauschalFuellung(const Rechenstand& rs, int16_t jahrCode) {
  return KiStPauschalSatzDesLandes(rs.LandNeu, rs.LandIndex, jahrCode);
}

// The contribution option of a mini-job in the period: before April 1999 pay below the limit
// was free of contributions (the rule for low earners aside); the household rates exist from
// April 2003 and before count as the general flat rates.
int16_t MiniJobSVArtImZeitraum(const Rechenstand& rs, int16_t angabe) {
  if (!MiniJobPauschalbeitraegeGelten(rs)) return angabe == kMiniJobGeringverdiener ? angabe : int16_t{kMiniJobSVFrei};
  if (!AbMonat(rs, 2003, 4) && angabe == kMiniJobHaushalt) return kMiniJobPauschalRVKV;
  return angabe;
}

// The tax option: before April 1999 there was no tax-free mini-job; it was taxed flat.
int16_t MiniJobSteuerArtImZeitraum(const Rechenstand& rs, int16_t angabe) {
  if (!MiniJobPauschalbeitraegeGelten(rs) && angabe == kSteuerfrei) return kPauschalbesteuerung;
  return angabe;
}

void MiniJobOptionen(Rechenstand& rs) {
  Jahresangaben& a = rs.Angaben;
  Wirksam(a.miniJobSVArt, rs.MiniJobSVArt, MiniJobSVArtImZeitraum(rs, Angabe(a.miniJobSVArt, rs.MiniJobSVArt)));
  Wirksam(a.miniJobSteuerArt, rs.MiniJobSteuerArt,
          MiniJobSteuerArtImZeitraum(rs, Angabe(a.miniJobSteuerArt, rs.MiniJobSteuerArt)));
}

const char* BAVArtName(int16_t bavArt) {
  switch (bavArt) {
    case 1:
      return "U-Kasse";
    case 2:
      return "LAZ-Konto";
    case 3:
      return "Pensionskasse";
    default:
      return "Pensionsfonds";
  }
}

// The three rates the program fills, each with its fill by year, of a state `R` (const to
// read them only).
template <typename R>
struct Satzfuellung {
  using Mitglied = std::conditional_t<std::is_const_v<R>, const float, float>;
  using Merker = std::conditional_t<std::is_const_v<R>, const Fuellung, Fuellung>;
  Merker& f;
  Mitglied& mitglied;
  Fuellfunktion fuellung;
  bool ausStart;         // a fill may come from the start settings (the chamber's)
  bool nachGesetzJetzt;  // a fill made now is the state's rate of each year
};

template <typename R>
std::array<Satzfuellung<R>, 3> Satzfuellungen(R& rs) {
  const Rechenstand* lesen = &rs;
  const auto kirche = [lesen](int16_t jahrCode, bool) { return KiStSatzFuellung(*lesen, jahrCode); };
  const auto pauschal = [lesen](int16_t jahrCode, bool) { return KiStPauschalFuellung(*lesen, jahrCode); };
  const auto kammer = [lesen](int16_t jahrCode, bool nachGesetz) -> std::optional<float> {
    return nachGesetz ? KammerSatzDesLandes(lesen->LandNeu, lesen->LandIndex, jahrCode)
                      : KammerSatzVorgabe(*lesen, jahrCode);
  };
  // A chamber's fill is the start settings' rate where they name one (one rate for every year).
  return {Satzfuellung<R>{rs.Angaben.kiStSatz, rs.KiStSatz, kirche, false, true},
          Satzfuellung<R>{rs.Angaben.kiStPauschalSatz, rs.KiStPauschalSatz, pauschal, false, true},
          Satzfuellung<R>{rs.Angaben.kammerSatz, rs.KammerSatz, kammer, true, rs.KammerSatzIniGesetzt == 0}};
}

}  // namespace

void AngabenDesJahresMerken(Rechenstand& rs) {
  Jahresangaben& a = rs.Angaben;
  // The previous December's rate as the year holds it, which a new year's default replaces:
  // typed, or left empty (0, which computes with the default as well).
  if (rs.KVSatzVorjahr != KVSatzDezemberVorgabe(rs)) {
    a.kvSatzVorjahr[rs.JahrCode] = rs.KVSatzVorjahr;
  } else {
    a.kvSatzVorjahr.erase(rs.JahrCode);  // the year's default: nothing to keep
  }
  // The rate stated for a year up to 2008, which the law's rate of a later year and the start
  // settings' rate of another year up to 2008 replace: kept as stated, also where it equals
  // today's start settings' rate, which may change before the year is shown again. A rate
  // the year choice only filled is not the profile's.
  if (rs.JahrCode < JC(2009) && rs.BeitrSatzKV > 0 && !KVSatzGefuellt(rs)) {
    a.kvSatzBis2008[rs.JahrCode] = rs.BeitrSatzKV;
  }
}

void WahlenDesZeitraums(Rechenstand& rs) {
  Jahresangaben& a = rs.Angaben;
  const int16_t bav = Angabe(a.bavArt, rs.BAVArt);
  Wirksam(a.bavArt, rs.BAVArt, BAVArtImJahr(bav, rs.JahrCode) ? bav : int16_t{0});
  // Before 2005 every direct insurance is one under § 40b.
  const int16_t recht = Angabe(a.dvNeuesRecht, rs.DVNeuesRecht);
  Wirksam(a.dvNeuesRecht, rs.DVNeuesRecht, rs.JahrCode >= JC(2005) ? recht : int16_t{0});
  MiniJobOptionen(rs);
}

GenannteWahlen WahlenWieGenannt(const Rechenstand& rs) {
  const Jahresangaben& a = rs.Angaben;
  // A member other than the last derivation's value was set since and is the statement itself.
  const auto genannt = [](const Wahl& w, int16_t mitglied) {
    return w.bekannt && mitglied == w.wirksam ? w.angabe : mitglied;
  };
  return {genannt(a.bavArt, rs.BAVArt), genannt(a.dvNeuesRecht, rs.DVNeuesRecht),
          genannt(a.miniJobSVArt, rs.MiniJobSVArt), genannt(a.miniJobSteuerArt, rs.MiniJobSteuerArt)};
}

void AngabenNachJahr(Rechenstand& rs, int16_t alterJahrCode) {
  Jahresangaben& a = rs.Angaben;
  WahlenDesZeitraums(rs);
  // A health rate's fill belongs to the year it was made in.
  if (a.kvSatzFuellung.jahr != rs.JahrCode) a.kvSatzFuellung = {};

  const int16_t land = Landschluessel(rs);
  for (const auto& s : Satzfuellungen(rs)) {
    FuellungNachJahr(s.f, s.mitglied, land, alterJahrCode, rs.JahrCode, s.fuellung, s.nachGesetzJetzt);
  }
}

void AngabenNachMonat(Rechenstand& rs) { MiniJobOptionen(rs); }

namespace {

// Whether a chamber's fill from the start settings, `satz`, is the state's rate in every year:
// then it fills as the state's rates do, and a profile need not tell the two apart.
bool WieGesetzInJedemJahr(const Rechenstand& rs, float satz) {
  for (int16_t j = kErsterJahrCode; j <= kLetzterJahrCode; ++j) {
    if (KammerSatzDesLandes(rs.LandNeu, rs.LandIndex, j) != satz) return false;
  }
  return true;
}

}  // namespace

FuellungenDerSaetze FuellungenGetippterSaetze(const Rechenstand& rs) {
  const int16_t land = Landschluessel(rs);
  std::array<std::optional<float>, 3> fuellungen;
  const auto saetze = Satzfuellungen(rs);
  for (size_t i = 0; i < saetze.size(); ++i) {
    const auto& s = saetze[i];
    const std::optional<float> gesetz = s.fuellung(rs.JahrCode, true);
    if (!gesetz) continue;
    const Fuellung gegen = GegenwaertigeFuellung(s.f, s.mitglied, land, rs.JahrCode, s.fuellung, s.nachGesetzJetzt);
    if (!gegen.bekannt) continue;
    // The file's rate is judged against the state's rate of the year it is saved in: a typed
    // rate standing against another fill, and a rate following a start settings' fill that
    // fills otherwise than the state's rates, name their fill.
    const bool getippt = s.mitglied != gegen.wert;
    const bool gegenAndere = getippt && gegen.wert != *gesetz;
    const bool vomStart = !getippt && !gegen.nachGesetz && !WieGesetzInJedemJahr(rs, gegen.wert);
    if (gegenAndere || vomStart) fuellungen[i] = gegen.wert;
  }
  return {fuellungen[0], fuellungen[1], fuellungen[2]};
}

void FuellungenGetippterSaetzeEinsetzen(Rechenstand& rs, const FuellungenDerSaetze& f) {
  const int16_t land = Landschluessel(rs);
  const std::array<std::optional<float>, 3> gelesen{f.kiStSatz, f.kiStPauschalSatz, f.kammerSatz};
  const auto saetze = Satzfuellungen(rs);
  for (size_t i = 0; i < saetze.size(); ++i) {
    const auto& s = saetze[i];
    // Without a fill named, the rate stands against the state's rate of the file's year; a
    // chamber's fill equal to its rate is a start settings' fill the rate follows.
    const std::optional<float> wert = gelesen[i] ? gelesen[i] : s.fuellung(rs.JahrCode, true);
    if (!wert) {
      s.f = {};
      continue;
    }
    s.f = {true, *wert, land, s.mitglied, !(s.ausStart && gelesen[i] && *gelesen[i] == s.mitglied)};
  }
}

float KVSatzBis2008(Rechenstand& rs, float bisher, int16_t alterJahrCode) {
  const std::map<int16_t, float>& gemerkt = rs.Angaben.kvSatzBis2008;
  Jahresangaben::KVFuellung& fuellung = rs.Angaben.kvSatzFuellung;
  if (const auto it = gemerkt.find(rs.JahrCode); it != gemerkt.end()) {
    fuellung = {};
    return it->second;
  }
  float satz = bisher;
  if (const std::optional<float> start = RateEinesNeuenProfils(rs)) {
    satz = *start;
  } else if (alterJahrCode >= JC(2009) && !gemerkt.empty()) {
    // Without a start settings' rate: from a year up to 2008 its rate goes on, from a later
    // year the rate kept for the latest year up to 2008.
    satz = gemerkt.rbegin()->second;
  }
  // The fill as the bar, in tenths, puts it in force.
  fuellung = {true, rs.JahrCode, platform::Div(KVSatzReglerwert(satz), int16_t{10})};
  return satz;
}

void KVSatzAngeben(Rechenstand& rs, float satz) {
  Jahresangaben::KVFuellung& fuellung = rs.Angaben.kvSatzFuellung;
  // A rate of 0 (the health insurance switched off) states no rate: switched on again, the
  // fill is back as it was.
  if (fuellung.bekannt && fuellung.jahr == rs.JahrCode && satz > 0 && satz != fuellung.satz) fuellung = {};
}

float KVSatzVorjahrDesJahres(const Rechenstand& rs) {
  const std::map<int16_t, float>& gemerkt = rs.Angaben.kvSatzVorjahr;
  if (const auto it = gemerkt.find(rs.JahrCode); it != gemerkt.end()) return it->second;
  return KVSatzDezemberVorgabe(rs);
}

AngabenDerJahre AngabenAndererJahre(const Rechenstand& rs) {
  AngabenDerJahre a;
  const auto ohneDiesesJahr = [&rs](auto gemerkt) {
    gemerkt.erase(rs.JahrCode);
    return gemerkt;
  };
  // The year shown has its own items: its health rate, its previous December's rate, the
  // untick in the one-off code.
  a.kvSatzBis2008 = ohneDiesesJahr(rs.Angaben.kvSatzBis2008);
  a.kvSatzVorjahr = ohneDiesesJahr(rs.Angaben.kvSatzVorjahr);
  // A year left without a December rate typed states nothing: it reads as the year's default.
  std::erase_if(a.kvSatzVorjahr, [](const auto& eintrag) { return !(eintrag.second > 0); });
  a.abwahl = ohneDiesesJahr(rs.EinmalEntscheidung.abwahlJahre);
  a.geparkt = rs.EinmalEntscheidung.geparkt;
  return a;
}

void AngabenAndererJahreEinsetzen(Rechenstand& rs, const AngabenDerJahre& angaben) {
  rs.Angaben.kvSatzBis2008 = angaben.kvSatzBis2008;
  rs.Angaben.kvSatzVorjahr = angaben.kvSatzVorjahr;
  Einmalgedaechtnis& g = rs.EinmalEntscheidung;
  for (const int16_t jahr : angaben.abwahl) {
    if (jahr != rs.JahrCode) g.abwahlJahre.insert(jahr);
  }
  g.geparkt = angaben.geparkt;
}

namespace {

// An amount in whole cents, rounded half away from zero.
int64_t InCent(double betrag) { return std::llround(betrag * 100.0); }

}  // namespace

double BruttoNachWaehrungswechsel(Rechenstand& rs, double bisher, double umgerechnet, bool zuEuro) {
  return BetragNachWaehrungswechsel(rs.Angaben.brutto, bisher, umgerechnet, zuEuro);
}

double BetragNachWaehrungswechsel(Umrechnung& u, double bisher, double umgerechnet, bool zuEuro) {
  const int64_t neu = InCent(umgerechnet);
  const int64_t cent = CentNachWaehrungswechsel(u, InCent(bisher), neu, zuEuro);
  return cent == neu ? umgerechnet : static_cast<double>(cent) / 100.0;
}

namespace {

// What a memory of a conversion states while the amount stands at `cent` in year `jahrCode`.
std::optional<BruttoInAndererWaehrung> WieGetippt(const Umrechnung& u, int16_t jahrCode, int64_t cent) {
  const bool dmJahr = jahrCode < JC(2002);
  if (!u.bekannt || u.dm == dmJahr || u.umgerechnet != cent) return std::nullopt;
  return BruttoInAndererWaehrung{u.dm, u.getippt};
}

void* Betragsadresse(Rechenstand& rs, std::string_view name, Feldtyp& typ) {
  const BetragsMitglied m = MitgliedDesBetrags(name);
  const Feld* feld = FeldSuchen(m.mitglied);
  typ = feld->typ;
  return feld->adresse(rs, m.element);
}

double Betrag(const Rechenstand& rs, std::string_view name) {
  Feldtyp typ{};
  const void* a = Betragsadresse(const_cast<Rechenstand&>(rs), name, typ);
  switch (typ) {
    case Feldtyp::Single:
      return static_cast<double>(*static_cast<const float*>(a));
    case Feldtyp::Double:
      return *static_cast<const double*>(a);
    default:
      return static_cast<const Currency*>(a)->ToDouble();
  }
}

}  // namespace

std::optional<BruttoInAndererWaehrung> BruttoWieGetippt(const Rechenstand& rs, int64_t bruttoCent) {
  return WieGetippt(rs.Angaben.brutto, rs.JahrCode, bruttoCent);
}

void BruttoGetipptSetzen(Rechenstand& rs, BruttoInAndererWaehrung getippt, int64_t bruttoCent) {
  rs.Angaben.brutto = {true, getippt.dm, getippt.cent, bruttoCent};
}

void BetragWaehrungWechseln(Rechenstand& rs, std::string_view name, bool zuEuro) {
  const auto gemerkt = rs.Angaben.betraege.find(name);
  Umrechnung& u = gemerkt != rs.Angaben.betraege.end() ? gemerkt->second : rs.Angaben.betraege[std::string(name)];
  const double bisher = Betrag(rs, name);
  // The amount as the clerk typed it and its box shows it, in whole cents, is what the rate
  // converts, not the binary fraction a single holds it as: -2.280,84 DM held as the single
  // -2.280,8400879 would become -1.166,18 € where -2.280,84 / 1,95583 = -1.166,17497 is
  // -1.166,17, and the file's check of the amount typed converts the decimal.
  const double umgerechnet = CentgenauUmgerechnet(bisher, zuEuro);
  const double wert = BetragNachWaehrungswechsel(u, bisher, umgerechnet, zuEuro);
  Feldtyp typ{};
  void* a = Betragsadresse(rs, name, typ);
  switch (typ) {
    case Feldtyp::Single:
      *static_cast<float*>(a) = static_cast<float>(wert);
      break;
    case Feldtyp::Double:
      *static_cast<double*>(a) = wert;
      break;
    default:
      *static_cast<Currency*>(a) = Currency::FromDouble(wert);
  }
}

std::optional<BruttoInAndererWaehrung> BetragWieGetippt(const Rechenstand& rs, std::string_view name) {
  // A part the recomputation derives was converted, never typed.
  if (BetragAbgeleitet(name, rs.SVAutoModus)) return std::nullopt;
  const auto gemerkt = rs.Angaben.betraege.find(name);
  if (gemerkt == rs.Angaben.betraege.end()) return std::nullopt;
  return WieGetippt(gemerkt->second, rs.JahrCode, InCent(Betrag(rs, name)));
}

void BetragGetipptSetzen(Rechenstand& rs, std::string_view name, BruttoInAndererWaehrung getippt,
                         int64_t umgerechnetCent) {
  rs.Angaben.betraege[std::string(name)] = {true, getippt.dm, getippt.cent, umgerechnetCent};
}

void UmrechnungMitnehmen(Rechenstand& rs, std::string_view von, std::string_view nach) {
  auto& betraege = rs.Angaben.betraege;
  const auto gemerkt = betraege.find(von);
  if (gemerkt == betraege.end()) {
    if (const auto alt = betraege.find(nach); alt != betraege.end()) betraege.erase(alt);
    return;
  }
  betraege[std::string(nach)] = gemerkt->second;
}

std::string ZurueckgehalteneAngaben(const Rechenstand& rs, const Beschaeftigungsart& art) {
  const Jahresangaben& a = rs.Angaben;
  const std::string jahr = std::to_string(Kalenderjahr(rs.JahrCode));
  std::vector<std::string> teile;
  // A vehicle held back says so where an amount is converted into it.
  if (a.bavArt.bekannt && a.bavArt.angabe != rs.BAVArt && rs.NettoBeAbzug[1] < 0) {
    const int ab = a.bavArt.angabe == kPensionsfonds ? 2002 : 1999;
    teile.push_back(std::string(BAVArtName(a.bavArt.angabe)) + " erst ab " + std::to_string(ab) + ": Nettoabzug");
  }
  if (a.dvNeuesRecht.bekannt && a.dvNeuesRecht.angabe == 1 && rs.DVNeuesRecht == 0 && rs.DVBeitrag > 0) {
    teile.push_back("DV §3 Nr. 63 erst ab 2005: §40b");
  }
  // A mini-job option held back says so where the options apply to the pay.
  const bool minijob = art.miniJobOptionen && art.regulaer > Currency{};
  if (minijob && ((a.miniJobSVArt.bekannt && a.miniJobSVArt.angabe != rs.MiniJobSVArt) ||
                  (a.miniJobSteuerArt.bekannt && a.miniJobSteuerArt.angabe != rs.MiniJobSteuerArt))) {
    teile.push_back("Mini-Job-Option " + jahr + " nicht wählbar");
  }
  const VWLImJahr vwl = VWLDesJahres(rs);
  if (vwl.betrag != rs.VWLBetrag || vwl.agAnteil != rs.VWLAGAnteil) teile.push_back("VL bis 1998 höchstens 78 DM");
  std::string text;
  for (const std::string& t : teile) text += (text.empty() ? "" : "; ") + t;
  return text;
}

void AngabenImStatus(Rechenkontext& k, const std::string& vorher) {
  const std::string text = ZurueckgehalteneAngaben(k.rs, k.lohn.Beschaeftigung);
  if (text.empty()) return;
  const std::string jetzt = k.lohn.lblStatus.caption();
  if (jetzt == vorher || jetzt.empty()) {
    k.lohn.lblStatus.SetCaption(text);
  } else if (Zeichen(jetzt) + 2 + Zeichen(text) <= kStatuszeichen) {
    // What the recomputation said stands first; the note follows where the line holds both.
    k.lohn.lblStatus.SetCaption(jetzt + "; " + text);
  }
}

VWLImJahr VWLDesJahres(const Rechenstand& rs) {
  if (rs.JahrCode >= JC(1999)) return {rs.VWLBetrag, rs.VWLAGAnteil};
  return {std::min(rs.VWLBetrag, kVWLGrenzeBis1998), std::min(rs.VWLAGAnteil, kVWLGrenzeBis1998)};
}

float VWLAGZumBrutto(const Rechenstand& rs) { return platform::Mul(rs.VWLAGzuBrutto, VWLDesJahres(rs).agAnteil); }

}  // namespace tarvex::core
