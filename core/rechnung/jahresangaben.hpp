#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rechnung/rechenkontext.hpp"
#include "core/tarif/angaben_der_jahre.hpp"
#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// What the user stated stays an input over every change of year and month: the law of the
// period is applied to it, never written over it. A vehicle or option the period does not
// offer makes that period compute without it, and it is back when a period that offers it
// returns; a rate the program fills by state and year follows the year only while it is the
// fill; a statement made for a year (the previous December's health rate, the health rate
// of a year up to 2008) is kept with that year and comes back with it, whatever the way. Every change of year and month passes
// here, also on the computation copy (statistics, comparisons).

// Before a change of year: the statements made for the year left are kept with it.
void AngabenDesJahresMerken(Rechenstand& rs);

// After a change of year from `alterJahrCode`: the company-pension vehicle, the law of the
// direct insurance and the mini-job options of the period, the church-tax and chamber rates the program filled, and the
// previous December's health rate of the new year; the health rate's fill of another year is
// dropped.
void AngabenNachJahr(Rechenstand& rs, int16_t alterJahrCode);

// After a change of month: the mini-job options of the period.
void AngabenNachMonat(Rechenstand& rs);

// The period's law applied to the choices it may hold back (company-pension vehicle, law of the
// direct insurance, mini-job options); a member set since the last derivation is a statement.
// The year choice passes here, and so does a profile just read, whose choices are statements.
void WahlenDesZeitraums(Rechenstand& rs);

// The choices as the user stated them, which a profile keeps: a save in a period that holds
// one back writes the statement, and the period holds it back again when the file is read.
struct GenannteWahlen {
  int16_t bavArt = 0;
  int16_t dvNeuesRecht = 0;
  int16_t miniJobSVArt = 0;
  int16_t miniJobSteuerArt = 0;
};
GenannteWahlen WahlenWieGenannt(const Rechenstand& rs);

// The general health rate of a year up to 2008 when the year choice comes to it from
// `alterJahrCode`: the rate kept for that year, else the start settings' rate for the years up
// to 2008, else (from a later year) the rate kept for the latest year up to 2008, else `bisher`.
// A rate not kept for the year is a fill, and recorded as such.
float KVSatzBis2008(Rechenstand& rs, float bisher, int16_t alterJahrCode);

// The health bar's rate `satz` entering the state of the year shown: a rate other than the
// year choice's fill is stated for the year, and the year's rate stays stated from then on
// (also when the bar is moved back to the fill).
void KVSatzAngeben(Rechenstand& rs, float satz);

// The previous December's health rate of the one-off tab in a new year: the one typed for
// that year, else the year's default.
float KVSatzVorjahrDesJahres(const Rechenstand& rs);

// The statements kept for other years than the one shown, and the one-off values kept for
// any year, as a profile keeps them beside the items of the year it is saved in.
AngabenDerJahre AngabenAndererJahre(const Rechenstand& rs);

// A profile's statements of other years into the memories of a state that holds the profile's
// own year and its one-off statements (core/rechnung/einmalentscheidung.hpp); the year shown
// keeps its items.
void AngabenAndererJahreEinsetzen(Rechenstand& rs, const AngabenDerJahre& angaben);
// The gross after a change of currency (`zuEuro`: from DM to euro) from `bisher`, which the
// rate converts to `umgerechnet`: the amount typed in the new currency while the gross still
// stands at the amount that one was converted to, so that a gross comes back as typed; else
// `umgerechnet`, and the amount typed is `bisher`.
double BruttoNachWaehrungswechsel(Rechenstand& rs, double bisher, double umgerechnet, bool zuEuro);

// Any amount after a change of currency by the memory `u` of its last conversion: `bisher`,
// which the rate converts to `umgerechnet`, comes back as typed where it still stands at what
// the last change made of it; else `umgerechnet`, and `bisher` is the amount typed.
double BetragNachWaehrungswechsel(Umrechnung& u, double bisher, double umgerechnet, bool zuEuro);

// The gross as typed in the other currency than the year's, where the gross stands at the
// amount it was converted to (`bruttoCent`); nothing where the gross is the year's own.
struct BruttoInAndererWaehrung {
  bool dm = false;
  int64_t cent = 0;
};
std::optional<BruttoInAndererWaehrung> BruttoWieGetippt(const Rechenstand& rs, int64_t bruttoCent);

// A gross read with the amount it was typed as in the other currency.
void BruttoGetipptSetzen(Rechenstand& rs, BruttoInAndererWaehrung getippt, int64_t bruttoCent);

// One of those amounts after a change of currency (`zuEuro`: from DM to euro): converted once,
// or back as typed where it still stands at what the last change made of it.
void BetragWaehrungWechseln(Rechenstand& rs, std::string_view name, bool zuEuro);

// The amount `name` as typed in the other currency than the year's, where it stands at the
// amount it was converted to; nothing where it is the year's own, or one the recomputation
// derives (BetragAbgeleitet).
std::optional<BruttoInAndererWaehrung> BetragWieGetippt(const Rechenstand& rs, std::string_view name);

// An amount read as `umgerechnetCent` (the file's item, which the member takes when the
// reading is done) with the amount it was typed as in the other currency.
void BetragGetipptSetzen(Rechenstand& rs, std::string_view name, BruttoInAndererWaehrung getippt,
                         int64_t umgerechnetCent);

// The memory of the last conversion of amount `von` goes with it to amount `nach`, which takes
// it over (the tax-card allowance parked and put back by the constant rate); `nach` keeps none
// where `von` has none.
void UmrechnungMitnehmen(Rechenstand& rs, std::string_view von, std::string_view nach);

// What a profile keeps beside a church-tax, flat church-tax or chamber rate, for the reader
// judges each rate against the state's rate of the file's year: the fill a typed rate stands
// against where that is another (there the rate saved could not be told from the year's fill),
// and a chamber's fill from the start settings that a rate follows, where that fill is not the
// state's rate in every year (the rate saved equals it). Nothing where the rate follows the
// state's rates or stands against the year's.
struct FuellungenDerSaetze {
  std::optional<float> kiStSatz, kiStPauschalSatz, kammerSatz;
};
FuellungenDerSaetze FuellungenGetippterSaetze(const Rechenstand& rs);

// A profile's fills into a state that holds its rates, its state and its year, before the
// year's law: a rate other than its fill stays as typed in every year; a rate equal to the fill
// named follows that fill; without a fill named, a rate equal to the state's rate of the year
// follows the state's rates. The start settings of the run that reads the file decide nothing.
void FuellungenGetippterSaetzeEinsetzen(Rechenstand& rs, const FuellungenDerSaetze& f);

// What the period holds back of the statements, for the status line, with the kind of
// employment the last recomputation decided; empty when nothing.
std::string ZurueckgehalteneAngaben(const Rechenstand& rs, const Beschaeftigungsart& art);

// After the recomputation of a change of year or month: what the period holds back, in the
// status line after what the recomputation wrote there (`vorher`: the line before it).
void AngabenImStatus(Rechenkontext& k, const std::string& vorher);

// The capital-forming payment and its employer part the period computes with: before 1999
// each at most 78 DM a month, the amounts stated stay.
struct VWLImJahr {
  float betrag = 0;
  float agAnteil = 0;
};
VWLImJahr VWLDesJahres(const Rechenstand& rs);

// The employer's capital-forming part paid on top of the gross ("zum Brutto"), in the year's
// currency: part of the month's pay; 0 where the gross includes it.
float VWLAGZumBrutto(const Rechenstand& rs);

}  // namespace tarvex::core
