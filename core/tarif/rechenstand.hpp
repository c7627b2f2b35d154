#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/numeric/currency.hpp"
#include "platform/numeric/separators.hpp"
#include "platform/numeric/variant.hpp"

namespace tarvex::core {

using platform::Currency;
using platform::Variant;

// The precise method's year-to-date values of a one-off payment as their boxes hold them.
struct Einmalfelder {
  float steuer = 0;              // taxable pay so far
  float kv = 0, av = 0, rv = 0;  // contribution pay so far per branch
  int16_t tage = 0;              // contribution days
  bool operator==(const Einmalfelder&) const = default;
};

// What the one-off payment's March clause and automatic year-to-date values were last decided
// for (core/rechnung/einmalentscheidung.hpp), with what the user stated on the one-off tab: the
// untick, which values were typed and the typed values of the year the boxes do not show. The
// statements are inputs of the profile like the gross: saved with it, read back, reset by a
// new profile; the rest is derived again by the next decision.
struct Einmalgedaechtnis {
  // The inputs a decision follows: the year, the month, the payment, the month's contribution
  // and taxable pay.
  struct Anlass {
    int16_t jahrCode = 0;
    int16_t monat = 0;
    Currency zahlung;
    Currency svEntgelt;
    Currency steuerlohn;
    bool operator==(const Anlass&) const = default;
  };
  bool entschieden = false;  // false before the first decision and after a profile is read
  Anlass anlass;             // the last decision's inputs
  bool klausel = false;      // and its March clause
  bool genau = false;        // and its method: the precise one ("genau")
  // The precise method's values: the year they belong to (the previous one under the clause),
  // and the automatic fill of the last decision of that method with its inputs; a value still
  // equal to it counts as automatic unless it was typed (one bit per value, in the tab's order:
  // taxable pay, health, unemployment, pension, days). Unknown for a profile's values, which
  // count as typed.
  bool vorjahr = false;
  int16_t werteJahrCode = 0;
  bool fuellungBekannt = false;
  Einmalfelder felderZuletzt;
  uint8_t getippt = 0;
  // This year's values while the boxes show the previous year's under the clause, and which of
  // them were typed: the next decision measures the clause on them and shows them again when
  // the clause ends.
  bool eigeneBekannt = false;
  int16_t eigeneJahrCode = 0;
  Einmalfelder eigene;
  uint8_t eigeneGetippt = 0;
  // The previous year's values the user typed under the clause, kept while the boxes show this
  // year's (the clause ended for another month or payment) and shown again when it returns.
  bool vorjahresBekannt = false;
  int16_t vorjahresJahrCode = 0;
  Einmalfelder vorjahresEigene;
  uint8_t vorjahresGetippt = 0;
  // Values read from a profile: one not marked typed counts as automatic where it equals the
  // first decision's fill (the inputs it was saved with).
  bool fuellungVomProfil = false;
  // The next decision fills every value (the net one-off mode, "genau" chosen on the tab).
  bool alleFuellen = false;
  // What the one-off tab decided and the status line tells once the window's figures follow:
  // the recomputation after the tab's close.
  std::string offenerStatus;
  // The years in which the user unticked the clause (an employment begun that year).
  std::set<int16_t> abwahlJahre;
  // The values typed for a year that the boxes do not show now, kept with that year and shown
  // again when it returns: left for another year, or refused by a month too early in the year
  // for them. This year's values (one bit each in the tab's order) and, under the clause, the
  // previous year's contribution values typed for it.
  struct Geparkt {
    Einmalfelder werte;
    uint8_t getippt = 0;
    Einmalfelder vorjahres;
    uint8_t vorjahresGetippt = 0;
    bool operator==(const Geparkt&) const = default;
  };
  std::map<int16_t, Geparkt> geparkt;  // by year
  // This year's values that a change of year brought along from the year left, where they
  // were typed (one bit each in the tab's order, and the values): shown and computed with while
  // they stand, but stated for the year left and kept with it, never with the year shown. A
  // value typed since (other than the one brought) is the year's own.
  uint8_t mitgebracht = 0;
  Einmalfelder mitgebrachtWerte;
  // A change of year that converts the amounts into the other currency (the year choice with
  // the conversion asked for; true: into euro): the first decision in a year of that currency
  // shows the values it brings along from the year left in it. The values stay in the currency
  // of the year they belong to (the year's taxable pay and, without the clause, its
  // contribution pay; under the clause the previous year's), kept with that year as typed; the
  // four amounts' last conversions (in the tab's order) give a value brought back as it was
  // typed.
  std::optional<bool> waehrungswechselZuEuro;
  std::array<Umrechnung, 4> umrechnungen{};
};

// What the user stated that the law of a calculation year may hold back or that belongs to one
// year: the year choice and the month choice never write over these statements; each year
// computes with what its law allows of them (core/rechnung/jahresangaben.hpp), and the
// statement is back in force when a year that allows it returns. Kept for the run like the
// one-off memory, reset when another profile begins.
struct Jahresangaben {
  // A choice the law of a period may hold back: the stated value, and the value the last
  // derivation put into the state's member. A member found other than that was set since (by
  // a window, a profile or a comparison) and is the new statement.
  struct Wahl {
    bool bekannt = false;
    int16_t angabe = 0;
    int16_t wirksam = 0;
  };
  Wahl bavArt;            // BAVArt: the vehicles exist from 1999, the Pensionsfonds from 2002
  Wahl dvNeuesRecht;      // DVNeuesRecht: the tax-free law of the direct insurance from 2005
  Wahl miniJobSVArt;      // MiniJobSVArt: the household rates from April 2003, options before April 1999
  Wahl miniJobSteuerArt;  // MiniJobSteuerArt: no tax-free option before April 1999
  // A rate the program fills by state and year: the fill the member stands against (its last
  // fill, or the fill of the year it was typed in), the state it was made for, the member as
  // the last change of year left it (a member other than that was set since, while that year
  // was shown) and whether the fill is the state's rate of each year (a chamber's fill from
  // the start settings is one rate for every year). A member equal to its fill follows the
  // year; one other than it was typed and stays.
  struct Fuellung {
    bool bekannt = false;
    float wert = 0;
    int16_t land = 0;
    float wirksam = 0;
    bool nachGesetz = true;
  };
  Fuellung kiStSatz, kiStPauschalSatz, kammerSatz;
  // By year: the general health rate stated for each year up to 2008 (the bar moved or a
  // dialog's rate while the year was shown, or the file read held it for the year); the
  // previous December's rate of the one-off tab for each year, where it is other than the
  // year's default (typed, or left empty as 0).
  std::map<int16_t, float> kvSatzBis2008;
  std::map<int16_t, float> kvSatzVorjahr;
  // The general health rate the year choice filled for a year up to 2008 (the start settings'
  // rate, or the rate carried from another year) and nothing stated for it since: a fill is
  // not the profile's and is not kept with the year.
  struct KVFuellung {
    bool bekannt = false;
    int16_t jahr = 0;
    float satz = 0;
  };
  KVFuellung kvSatzFuellung;
  // The gross as typed in the currency of its year, where a change of currency converted it:
  // whether it was typed in DM, the amount typed and the amount it became, in cents.
  Umrechnung brutto;
  // Every other amount a change of currency converts (core/rechnung/jahresangaben.hpp,
  // UmgerechneteBetraege), by its member's name, held the same way.
  std::map<std::string, Umrechnung, std::less<>> betraege;
};

// The one calculation state of the program: the inputs of the current income profile, the
// parameters of the calculation year and month, and the intermediate values and results.
// Every window and library function reads and writes its members by name. All members
// start at zero or empty; the start-up and the new-profile reset give them their values.
// Types: int16 flags hold 0/1, "bool" members -1 (true) or 0, as a check box stores them.
struct Rechenstand {
  // Period and currency
  int16_t
      JahrCode{};  // int16: calculation year minus 1900: 92 to 123 (1992 to 2023); years below 102 are DM years; never above 123
  int16_t RechenMonat{};  // int16: calculation month 1 to 12
  float EuroKurs{};       // single: DM per euro, 1.95583 (set as 195583 / 100000)
  int16_t EuroAlsText{};  // int16: -1 = amounts and labels end in "EUR" instead of the euro sign, 0 = euro sign
  int16_t
      EuroAnzeige{};  // bool: the main window's euro information display is on: amounts of DM years are shown converted, and the result panels ignore clicks

  // Tax profile
  int16_t LStKlasse{};  // int16: wage-tax class 1 to 6
  // int16: wage-tax table: 0 general table, 1 special table (employees without statutory pension insurance); with 1
  // every recomputation sets the pension, care, unemployment and extra health rates to 0
  int16_t LStTabelle{};
  float KfbZahl{};      // single: number of child allowances in steps of 0.5
  int16_t KfbFaktor{};  // int16: child-allowance multiplier by class: 2 for classes I to III, 1 for IV, 0 for V and VI
  // flag: 1 = the wage tax itself is computed with the child allowances (always for 1992 to 1995; from 1996 only when
  // child benefit is not chosen), 0 = the wage tax is computed without them and they only enter the measure tax of
  // surcharge and church tax
  int16_t KfbInLSt{};
  int16_t KindergeldNetto{};  // bool: true = child benefit is paid out as net addition 3
  float
      JahresFreibetrag{};  // single: tax allowance of the tax card, per year; held at 0 while the constant-rate mode is on
  float
      JahresFreibetragGemerkt{};  // single: the tax-card allowance parked while the constant-rate mode is on, put back when the mode ends
  int16_t
      AnfSteuAktiv{};  // int16: constant entry-tax-rate mode: -1 = on (wage tax = AnfSteuSatz times the pay), 0 = tariff
  // single: the constant rate as a fraction: 0.19 before 1996, 0.259 for 1996 to 1998, 0.239 for 1999, 0.229 for 2000,
  // 0.199 for 2001 to 2003, 0.16 for 2004, 0.15 for 2005 to 2008, 0.14 later; the user may edit it
  float AnfSteuSatz{};
  // double: factor of the factor procedure (at most 1); the tariff multiplies its tax by it; every recomputation
  // forces 1.0 unless the year is 2010 or later and the class is IV
  double FaktorverfWert{};
  int16_t ExistenzminimumAus{};  // flag: 1 = the tariff leaves out the 1993 to 1995 relief for low incomes
  int16_t
      OhneSoliWert{};  // int16: last value of the main window's hidden check box OhnSol (no surcharge in constant-rate mode)
  int16_t Alter64{};             // flag: 1 = the employee completed the 64th year before the calendar year (age relief)
  float VersorgBezug{};          // single: pension payments contained in the monthly gross
  int16_t VersorgBeginnIndex{};  // int16: year in which pension payments began: 0 = before 2005, k = 2004 + k
  int16_t GeburtsjahrIndex{};    // int16: birth year: 0 = before 1940, k = 1939 + k
  Currency VersorgSonderzahlung{};  // currency: special pension payment expected in the calendar year
  Currency VersorgBezugJan{};       // currency: pension payment of January 2005 or of the first full month

  // Per-year tax parameters (the year setter writes them with their values per year unless the row says otherwise)
  float
      GrundFB{};  // single: basic tax allowance, per year; for 2022 every recomputation sets 9984 for January to May and 10347 from June
  float
      GrundFBKlasse{};  // single: basic allowance as it applies to the chosen class (doubled for class III, 0 for V and VI); shown in the panel Grundfreibetrag
  int16_t KfbBetrag{};  // int16: child allowance per parent and year, including the care and education allowance
  float
      WKPauschbetrag{};  // single: employee's lump sum for work expenses, per year, including 102 for pension payments; 0 for class VI and in constant-rate mode
  // single: household allowance or relief for single parents, per year, class II only: 5616 up to 2001, 2340 in 2002
  // and 2003, 1308 from 2004 to 2014 and in 2015 up to November, 1908 in December 2015 and from 2016 to 2021, 4008 in
  // 2022, 4260 from 2023; 0 for the other classes
  float EntlastBetrag{};
  float SAPauschbetrag{};  // single: special-expenses lump sum, per year: 108 up to 2001, 36 from 2002
  int16_t
      SAFaktor{};  // int16: multiplier of SAPauschbetrag by class: up to 2009 1 for classes I, II and IV, 2 for III, 0 for V and VI; from 2010 1 for classes I to V, 0 for VI
  float SoliSatz{};  // single: solidarity-surcharge rate, percent
  int16_t
      KiStKinderabzug{};  // flag: 1 for the years 1992 to 1995: the church-tax base is the tax less KfbZahl × KfbFaktor × 12.5 per month
  int16_t
      PauschalsteuerSatz{};  // int16: flat wage-tax rate, percent, on the flat-taxed pension amount; 25 marks short-term employment, which bears no wage tax
  int16_t
      PauschAltRecht{};  // flag: 1 when the calculation month lies before April 1999 (old rules of minor employment and flat taxes)

  // Church tax
  float KiStSatz{};      // single: church-tax rate, percent (8 or 9; 0 = not liable)
  float KiStKappSatz{};  // single: cap rate, percent of the annual taxable income: 0 (no cap), 3, 3.5 or 4
  float
      KiStKappBasis{};  // single: annual taxable income with the child allowances, before the halving for class III: base of the cap
  float KiStPauschalSatz{};       // single: flat church-tax rate, percent, on flat-taxed pay; default by state
  int16_t KiStPauschalPflicht{};  // flag: 1 = flat church tax is due, 0 = exempt (proof of non-membership)
  Variant KiStMindest{};          // variant: minimum church tax as the settings dialog shows it
  float KiStMindestBetrag{};      // single: minimum church tax per month that the computation applies; 0 = none

  // Social-insurance rates (percent for employee and employer together, unless the row says otherwise)
  float
      BeitrSatzKV{};  // single: general health rate, without the 0.9-point special contribution and the extra rate; 0 without insurance
  float
      BeitrSatzKVZusatz{};  // single: extra health rate; every recomputation takes it from the main window's extra-rate box, or 0 with the special table
  float
      BeitrSatzPV{};  // single: care rate in use: the year setter takes it from the year table (3.4 from July 2023); every recomputation sets 0 with the special table
  float BeitrSatzRV{};  // single: pension rate; 0 without insurance, with the special table or while switched off
  float BeitrSatzAV{};  // single: unemployment rate; 0 as for BeitrSatzRV
  float
      KnappZuschlagSatz{};  // single: extra pension rate of the miners' insurance, borne by the employer; 0 while KnappSatzAn is 0
  float PVSatzJahr{};  // single: statutory care rate of the year; put back when the care rate is switched on again
  float PVSatz1996{};  // single: care rate of 1996 by month: 1.0 for January to June, 1.7 from July
  float RVSatz1999{};  // single: pension rate of 1999 by month: 20.3 for January to March, 19.5 from April
  float KVSatzMerk{};  // single: last non-zero general health rate, kept while the rate is held at 0
  // single: extra health rate kept aside while short-term employment holds it at 0
  float KVZusatzMerk{};
  float
      KVSatzVorjahr{};  // single: health rate of December of the previous year for one-off payments settled under the March clause; 0 = the current rate
  float KVSatzVorjahrMerk{};  // single: KVSatzVorjahr kept while the civil-servant mode holds it at 0
  // single: 1.0 = the pension, unemployment, care or miners' extra rate is switched on, 0 = switched off (the year setter keeps the rate at 0)
  float RVSatzAn{};
  float AVSatzAn{};
  float PVSatzAn{};
  float KnappSatzAn{};
  // single: adjustment of the employee's care rate, percentage points: +0.25 for the childless 2005 to 2021, +0.35
  // from 2022 to June 2023, from July 2023 the value for PVKinderStufe (+0.6, 0, -0.25 down to -1.0)
  float PVZuAbschlag{};
  int16_t
      PVZuschlagPflicht{};  // flag: 1 = the care adjustment applies in this computation: always from July 2023, before that the value of PVKinderlosZuschlag
  int16_t PVKinderlosAb2005{};    // flag: 1 when the calculation year is 2005 or later (the childless surcharge exists)
  int16_t PVKinderlosZuschlag{};  // flag: value of the main window's childless check box PVP
  int16_t PVElternteil{};         // flag: 1 = the employee counts as a parent for the care rate
  int16_t PVKinderUnter25{};      // int16: number of children under 25 (0 to 5), from July 2023
  int16_t PVKinderStufe{};  // int16: PVKinderUnter25 + PVElternteil (0 = childless to 6): index of the care adjustment
  int16_t
      PVKinderMerk{};  // int16: last child count typed or chosen in the main window's children box; the month scroll bar puts it back
  int16_t
      KVSonderbeitragBis2014{};  // flag: 1 while the employee's special health contribution of 0.9 points exists (years before 2015)
  int16_t
      KVSonderbeitragAbJuli2005{};  // flag: 1 from July 2005 (year 2005 and month after June, or a later year); second factor of the 0.9 points

  // Ceilings, limits and regions
  // single: contribution ceilings per month of pension, health, unemployment and care insurance, chosen by legal area and scheme
  float BemGrenzeRV{};
  float BemGrenzeKV{};
  float BemGrenzeAV{};
  float BemGrenzePV{};
  // single: compulsory health-insurance limit per month: before 2003 the health ceiling; from 2003 the year's limit,
  // 3825 in 2003 rising to 5362.5 in 2021 and 2022 and 5550 in 2023 (4162.5 in 2010 above the 4125 of 2011)
  float KVPflichtgrenze{};
  float GeringGrenze{};  // single: pay limit per month of a marginal (mini) job
  int16_t LandNeu{};     // flag: 1 = new federal states (East), 0 = old states (West)
  // int16: federal state as index within the East list (0 to 5) or the West list (0 to 10); West 3 is Bremen, 4
  // Hamburg, 5 Hessen, 9 Saarland, 10 Schleswig-Holstein
  int16_t LandIndex{};
  // text array 0..16: state names: 0 to 5 East ("Berlin", "Brandenburg", "Mecklenburg-Vorpommern", "Sachsen",
  // "Sachsen-Anhalt", "Thüringen"), 6 to 16 West ("Baden-Württemberg", "Bayern", "Berlin", "Bremen", "Hamburg",
  // "Hessen", "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland", "Schleswig-Holstein"); the name
  // of a state is LandNamen(LandIndex + 6 × (1 - LandNeu))
  std::array<std::string, 17> LandNamen{};
  int16_t
      BBGGebietKV{};  // flag: legal area of the health and care ceilings: 0 West, 1 East (differs from LandNeu for commuters)
  int16_t BBGGebietRV{};  // flag: legal area of the pension and unemployment ceilings
  int16_t
      FeiertagKomp{};  // int16: 1 = the care contribution is split normally, 2 = Saxony rule (the employee pays the larger share); choosing Saxony sets 2
  int16_t
      KnappschaftVersichert{};  // flag: 1 = miners' pension insurance (selects the scheme column of the ceilings and limits)

  // Insurance status and private insurance
  int16_t
      SVPflicht{};  // flag: 1 = social-insurance contributions are due, 0 = none (the year setter then keeps the rates at 0)
  int16_t KurzfristAktiv{};  // flag: 1 = short-term employment: contribution rates 0 and flat tax rate 25
  int16_t
      AltersrentenBezug{};  // flag: 1 = the employee draws a statutory old-age pension: pension and unemployment rates switched off, reduced health rate from 2009
  int16_t
      BeamtenSVfrei{};  // int16: 2 = the special table was chosen as civil servant (all contribution rates 0, PrivKVAktiv 1), 0 otherwise
  int16_t PrivKVAktiv{};     // flag: 1 = privately health-insured; the Vorsorgepauschale then uses PrivKVPVBeitrag
  double PrivKVPVBeitrag{};  // double: monthly total premium of private health and care insurance
  // int16: voluntary or private insurance: 0 individual values, 1 rounded up to whole currency units with the employer
  // paying 50 % of the exact value, 2 rounded up with the employer paying 50 % of the rounded value, 3 exact with the
  // employer paying 50 %
  int16_t SVAutoModus{};
  // single: monthly voluntary or private health contribution, the employer's subsidy to it, the care contribution and the employer's subsidy to it
  float PrivKVBeitrag{};
  float PrivKVZuschuss{};
  float PrivPVBeitrag{};
  float PrivPVZuschuss{};
  int16_t
      PrivKVImmer{};  // flag: 1 = the voluntary or private contributions apply even when the pay is not above the health ceiling
  // variant: start values of the individual scheme from the start settings (texts): the health contribution, the
  // employer's refund of it, the care contribution and the refund of it; empty, "0" or no number when unset, which
  // leaves the computed amounts in place
  Variant VorgabeKVSatz{};  // text: the general health rate of a new profile ([folgender Zeitraum] KVB)
  Variant VorgabeFreiBeitrag{};
  Variant VorgabeErstatt{};
  Variant VorgabeFreiPflege{};
  Variant VorgabeErstPflege{};
  float SVBruttoAbw{};         // single: deviating monthly gross for social insurance
  int16_t SVBruttoAbwAktiv{};  // flag: 1 = SVBruttoAbw replaces the computed contribution base

  // Pay
  // variant: monthly gross as entered; up to 30000.99 the main window's two gross scroll bars carry it as well (whole
  // units and hundredths), above it only this member and the gross panel hold it
  Variant BruttoEingabe{};
  Currency BruttoMonat{};  // currency: monthly gross used by the computation
  Currency
      LaufEntgelt{};  // currency: regular monthly pay: taxable monthly pay before the deductions that concern only the tax; base of the contribution ceilings
  // currency: monthly taxable wage; the recomputation builds it from BruttoMonat and reduces it step by step (from its
  // step 12 it is the taxable wage after the pension allowance), and adds the pension allowance back near the end of
  // the run
  Currency StPflMonatslohn{};
  // currency: the month's taxable wage before the pension allowance, the age relief and the tax-card allowance: the
  // pay a one-off payment's year is built from and the automatic year-to-date fill counts
  Currency StPflVorFreibetraegen{};
  float
      GeldwVorteil{};  // single: benefit in kind per month (company car and others): taxable and liable to contributions, paid out in kind
  float SteuerfreiMonat{};  // single: tax-free part of the month's pay: SteuerfreiAllg + SteuerfreiBAV + SteuerfreiDV
  float SteuerfreiAllg{};   // single: general tax-free pay per month
  float SteuerfreiBAV{};    // single: tax-free company-pension amount per month of the vehicle BAVArt
  float SteuerfreiDV{};     // single: tax-free direct-insurance amount per month
  // single: part of the company-pension amount and of the direct-insurance amount that is free of contributions, per month
  float SVfreiBAV{};
  float SVfreiDV{};
  // single array 0..4 (0 to 2 used): net additions (positive) or deductions (negative) 1 to 3 per month, applied after
  // the net pay; element 1 carries the converted amount in the pension comparisons, element 2 the child benefit when
  // it is paid out as net addition
  std::array<float, 5> NettoBeAbzug{};

  // Capital-forming payments (VWL)
  float
      VWLBetrag{};  // single: capital-forming payment per month in total; every recomputation caps it at 78 before 1999
  float VWLAGAnteil{};  // single: employer's part of VWLBetrag per month; capped at 78 before 1999 like VWLBetrag
  // single: the employer's part last typed as "anderer Wert" in the settings dialog; the close takes it for that option
  float VWLAGAnteilAnders{};
  int16_t
      VWLAGzuBrutto{};  // flag: 1 = the employer's part is not contained in the entered gross and is added to it, 0 = contained

  // One-off payment
  // currency: one-off payment of the month (Christmas or holiday pay, bonus, severance pay), not
  // contained in the gross; the amount as typed, to the cent
  Currency EZBetrag{};
  int16_t
      EZModus{};  // int16: 0 = automatic (the year so far is derived from equal monthly pay), 1 = exact (the year-so-far values below are typed in)
  // single: part of the one-off payment that is liable to health and care, pension, and unemployment contributions under the pro-rata annual ceilings
  float EZSVPflKV{};
  float EZSVPflRV{};
  float EZSVPflAV{};
  int16_t
      SVTageAnzahl{};  // int16: social-insurance days of the year up to the payment; 0 = the pro-rata ceiling is taken from whole months
  // single: contribution base of health and care, pension, and unemployment insurance up to the previous month
  float SVBruttoBisherKV{};
  float SVBruttoBisherRV{};
  float SVBruttoBisherAV{};
  float SteuerBruttoBisher{};  // single: taxable wage up to the previous month without earlier one-off payments
  float EinmalBisher{};        // single: one-off payments already made this year
  // int16: non-zero = a one-off payment in January to March is settled in the last pay period of the previous year
  // (March clause); -1 when set by the net one-off gross-up
  int16_t MaerzKlausel{};
  Einmalgedaechtnis EinmalEntscheidung{};  // what the clause and the values were decided for
  Jahresangaben Angaben{};                 // statements the year's law may hold back, kept over year changes
  int16_t EinmalNettoModus{};              // int16: -1 = the one-off payment is a net one-off payment, 0 otherwise
  float
      KfbSummeJahr{};  // single: annual child allowances that the one-off surcharge measure deducts: KfbZahl × KfbBetrag × 2 for classes I to III, × 1 for class IV, 0 for V and VI
  // single: annual wage tax on the year's wage including the one-off payment and less KfbSummeJahr; decides from 2021
  // whether the one-off payment bears the surcharge
  float EinmalMassstabSteuer{};

  // Company pension, direct insurance and flat taxes
  // int16: vehicle of the salary conversion, by the captions of the settings dialog's list: 0 "normal" (direct
  // insurance or none), 1 "U-Kasse", 2 "LAZ-Konto" (working-time account), 3 "Pensionskasse", 4 "Pensionsfonds"
  int16_t BAVArt{};
  float DVBeitrag{};      // single: direct-insurance contribution per month as entered
  int16_t DVBegrenzen{};  // flag: 1 = the flat-taxed contribution is capped at DVGrenzeMonat
  // int16: monthly cap of the flat-taxed contribution: 250 DM before 1996, 284 DM for 1996 to 2001, 146 from 2002;
  // under the tax-free law the whole-number value of (1 - DVNurSteuerfrei) × 4 % of the pension ceiling +
  // AufstockungMonat
  int16_t DVGrenzeMonat{};
  float
      DVBeitragGekappt{};  // single: flat-taxed direct-insurance contribution per month: DVBeitrag, capped (when DVBegrenzen is 1) at DVGrenzeMonat up to 2018 and at 146 from 2019
  int16_t
      DVVerzicht{};  // int16: 1 = the contribution is paid by salary waiver (deducted from the taxable pay), 0 = paid in addition or out of a one-off payment
  int16_t
      DVNeuesRecht{};  // flag: law of the direct insurance: 0 = flat-tax law, 1 = tax-free law; always 0 before 2004
  // flag: 1 = the settings dialog's only-tax-free choice is ticked for the direct insurance or for the other vehicles:
  // only the extra tax-free amount counts, not the 4 % limit
  int16_t DVNurSteuerfrei{};
  int16_t BAVNurSteuerfrei{};
  int16_t
      ZusageAb2005{};  // flag: pension commitment made after 2004; enables the extra tax-free amount AufstockungMonat
  // single: extra tax-free amount per year for commitments from 2005: 1800 up to 2017, from 2018 the West general
  // pension ceiling (monthly value of the table) × 0.48 rounded to whole euros
  float AufstockungJahr{};
  float AufstockungMonat{};  // single: AufstockungJahr / 12
  float
      PKPauschalAnteil{};  // single: part of a Pensionskasse contribution above its tax-free limit that is taxed at the flat rate (years before 2005), 0 otherwise
  float PauschalBasis{};   // single: flat-taxed amount per month: DVBeitragGekappt + PKPauschalAnteil
  int16_t PauschalStAN{};  // flag: 1 = the employee bears the flat taxes, 0 = the employer takes them over
  float
      BAVZuschussAG{};  // single: employer's monthly subsidy to the converted contribution in the before/after comparison

  // Low-wage zone and mini-jobs
  // int16: mini-job tax option of the mini-job options window, by its option index: 0 no wage tax of the employee
  // (design caption "steuerfrei"; from April 2003 captioned "Pauschalsteuer 2%": the employer's 2 % flat tax), 1
  // regular taxation ("Regelbesteuerung"), 2 flat taxation (design caption "Pauschalbesteuerung"; from April 2003
  // captioned "Pauschalsteuer 20%"): flat wage tax at PauschalsteuerSatz, borne by the employer
  int16_t MiniJobSteuerArt{};
  // int16: mini-job contribution option: 0 flat 12 % pension and 10 % health, 1 flat 12 % pension only, 2 regular
  // contributions, 3 low-earner rule, 4 free of contributions, 5 household job with flat 5 % pension and 5 % health
  int16_t MiniJobSVArt{};
  int16_t MiniJobRVAufstockung{};  // bool: the mini-job employee tops up the pension contribution
  int16_t MiniJobOptionenAn{};     // bool: the mini-job options window's choice to apply its options in the program
  int16_t GleitzoneAn{};           // bool: the transition zone of reduced employee contributions applies
  // single: upper pay limit of the transition zone per month: 800 before 2013, 850 - 50 × GleitAltRecht from 2013 to
  // June 2019, 1300 from July 2019, 1600 from October 2022, 2000 in 2023
  float GleitzoneObergrenze{};
  int16_t
      GleitAltRecht{};  // flag: 1 = mini-job and zone limits of the old law of 2012 (400 and 800 instead of 450 and 850)
  Currency GleitzoneEntgeltAN{};   // currency: employee's reduced contribution base in the zone
  Currency SVBruttoUngemindert{};  // currency: contribution base before the zone reduction
  Currency UebergangBasisAN{};     // currency: employee's own reduced base in the zone from October 2022

  // Employer side and chamber levy
  // single: employer's health (or subsidy to voluntary or private insurance), pension (with the miners' extra rate), unemployment and care share per month
  float AGAnteilKV{};
  float AGAnteilRV{};
  float AGAnteilAV{};
  float AGAnteilPV{};
  float AGPauschalsteuer{};  // single: flat wage tax borne by the employer per month, with its surcharge and church tax
  // variant: employer's levy rates U1 and U2 and accident-insurance rate, percent
  Variant SatzU1{};
  Variant SatzU2{};
  Variant SatzBG{};
  float
      BGGrenze{};  // single: annual pay ceiling of the accident-insurance contribution: 144000 in DM years, else BGGrenzeStart
  float BGGrenzeStart{};    // single: start-settings value of that ceiling (default 144000)
  float InsoUmlageSatz{};   // single: employer's insolvency levy rate of the year × (1 - InsoUmlageWeg)
  int16_t InsoUmlageWeg{};  // flag: 1 = the insolvency levy is not charged
  // single: chamber levy of the chosen state: rate in percent, monthly pay from which it is due, maximum per month (0
  // = none); non-zero only for Bremen and Saarland
  float KammerSatz{};
  float KammerAb{};
  float KammerMax{};
  // single: the start settings' levy record (section Kammerbeitrag, keys Prozent, ab, maximal; default 0) from which the settings dialog fills the three above
  float KammerSatzIni{};
  float KammerAbIni{};
  float KammerMaxIni{};
  // flag: 1 = the start settings' file sets the chamber rate (KammerSatzIni); else a fill takes
  // the state's rate of the year
  int16_t KammerSatzIniGesetzt{};
  float
      KammerBeitragMonat{};  // single: employee's chamber contribution per month (in Saarland recomputed on the unreduced pay in the transition zone)

  // Results of the computation
  float AlterFreiMonat{};      // single: pension allowance plus age relief per month
  float GrenzSteuerProzent{};  // single: marginal wage-tax rate in percent, 0 to 100
  Currency
      KVZusatzBeitragAN{};  // currency: employee's monthly share of the health contribution that comes from the 0.9-point special contribution or the extra rate
  float NettoAnteilProzent{};  // single: net pay in percent of the gross
  Variant
      PfandNetto{};  // variant: net pay before the three net additions and deductions, plus VWLBetrag: base of the garnishment calculator
  Variant PersKosten{};  // variant: employer's total personnel cost per month
  double
      LAZArbeitgeberSV{};  // double: employer's contributions on the amount paid into the working-time account (BAVArt 2), 0 otherwise
  float SoliMonatBetrag{};  // single: the month's solidarity surcharge as a single (panel SoliBei, net pay)
  float BruttoGesamt{};     // single: the month's total gross for the personnel costs
  float
      PauschalsteuerGesamt{};  // single: all flat taxes of the month on PauschalBasis (wage tax, surcharge, church tax)
  Currency
      GleitzoneVollEntgelt{};  // currency: the unreduced contribution base kept while the transition-zone base is in use
  // currency: employer's health, pension, unemployment and care shares in the transition zone from October 2022
  Currency UebergangAGKV{};
  Currency UebergangAGRV{};
  Currency UebergangAGAV{};
  Currency UebergangAGPV{};
  // Program, file and display; printing; comparisons and statistics; hourly wage calculator

  // Program, file and display
  std::string
      ProfilName{};  // text: file name of the current income profile as shown in the window title; "Neue Datei" for a new profile
  std::string ProfilPfad{};    // text: full path of the current profile file; empty for a new profile
  std::string ProfilFilter{};  // text: file-dialog filter for profiles (the text is given below the table)
  // text: window-title prefix (edition prefix, product name and a blank); the main window's caption is TitelVorsatz,
  // the four-digit calculation year, " [", ProfilName and "]"
  std::string TitelVorsatz{};
  int16_t SpeichernAbbruch{};  // int16: 1 when the last save prompt was cancelled
  // variant and text: the gross (item 1) and the month label (item 54) of the profile file last read
  Variant GelesenesBrutto{};
  std::string ProfilMonatText{};
  // The reserved items of a profile file: used by nothing but its writer and readers, so a
  // file read and saved again keeps them; a new profile sets ProfilReserve6 to 1 and
  // ProfilReserve27 to 2 and leaves the rest as last read. ProfilReserveFeld: variant array
  // 0..30 (elements 24 and 26 to 29 are stored; unset elements are empty).
  float ProfilReserve6{};
  int16_t ProfilReserve8{};
  int16_t ProfilReserve12{};
  int16_t ProfilReserve18{};
  std::string ProfilReserve24{};
  int16_t ProfilReserve27{};
  std::array<Variant, 31> ProfilReserveFeld{};
  int16_t FeldtrennerWahl{};  // int16: the export's field separator: 0 semicolon, 1 tab, 2 comma (start setting)
  int16_t
      Geaendert{};  // int16: 1 = the profile has unsaved changes (set by almost every input handler), 0 after new, open and save
  std::string
      StartDatei{};  // text of fixed length: profile to open at start: the command-line argument or a file dropped on the main window
  std::string IniPfad{};  // text: full path of the start-settings file (the base folder and "\tarvex.ini")
  std::string
      Basisordner{};  // text: base data folder: the user's application-data folder with "\Tarvex", or the program folder
  // text: folders for profiles, company-car files, hour tables and saved window pictures (defaults: the base folder
  // with "\Daten", "\Autos", "\Stunden", "\Grafiken")
  std::string OrdnerDaten{};
  std::string OrdnerAutos{};
  std::string OrdnerStunden{};
  std::string OrdnerGrafiken{};
  std::string
      Dezimaltrenner{};  // text: the user's decimal separator; numbers read from the start settings with the other separator are rewritten to it
  // variant array 0..11: values of the start-settings keys Kinderfreibeträge, Steuerklasse, Kirchensteuerpflicht,
  // Neuland, Land, Symbolleiste, Erläuterungszeile, Tooltips, SV-Automatik, Sonder and Knappschaft (elements 0 to 10),
  // read at start and applied to each new profile
  std::array<Variant, 12> StartWerte{};
  int16_t TooltipsAn{};  // int16: the Tooltips start setting (1 at start)
  int16_t
      WarnungenAus{};  // int16: non-zero = optional warning messages are suppressed (start setting Warnen of section Warnungen, default 0; menu "ohne &Warnungen")
  int16_t
      AGEffektAus{};  // int16: 1 = the employer effect is not shown in the pension comparisons (start setting AG, default 0)
  int16_t
      LAZVergleichAus{};  // int16: 1 or 9 = the working-time-account comparisons are hidden, 0 = shown (start setting LAZ, default 9)
  int16_t ImmerVordergrund{};  // int16: -1 = the main window stays on top of other windows, 0 = not
  int16_t
      FarbAuswahl{};  // int16: colour scheme 0 to 5: 0 "Standard", 1 "Frühling", 2 "Sommer", 3 "Herbst", 4 "Winter", 5 own colours from the start settings
  // 32-bit integer array 0..12: RGB colours of the active scheme, indexed as the start-settings keys "0" to "11": 0
  // field background, 1 deductions text, 2 gross text, 3 "Be- und Abzüge" text, 4 background shape, 5 mini-job hint, 6
  // and 7 personnel-cost field and text, 8 net text, 9 and 10 bar colours, 11 label over a ceiling
  std::array<int32_t, 13> FarbTabelle{};
  std::string KommentarText{};  // text: comment of the profile
  // text: copies of the hidden text box ID (design value "1") and of the month label Monat of the main window, stored in the profile
  std::string IDText{};
  std::string MonatText{};
  std::string SteuerfreiText{};  // text: label of the tax-free line, default "davon steuerfrei im Monat:"
  // text: labels of the net additions and deductions 1 to 3, defaults "Netto-Be-/Abzug 1:", "Netto-Be-/Abzug 2:",
  // "Netto-Be-/Abzug 3:" ("Kindergeld:" for 3 when child benefit is paid out as net addition)
  std::string NettoAbzugText1{};
  std::string NettoAbzugText2{};
  std::string NettoAbzugText3{};
  int16_t StartFertig{};  // int16: 0 while the main window's start-up runs, 1 afterwards
  // int16: 1 after the December-2015 notice "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!" was shown;
  // during start-up the notice is shown at most once, afterwards on every switch to December 2015
  int16_t Dez2015Gezeigt{};
  // text: the start password record as stored in the start settings (an Argon2id hash record; empty = no prompt) and
  // the password typed at the prompt, which the start-up checks against the record and then wipes
  std::string PassGespeichert{};
  std::string PassEingabe{};
  int16_t
      UmwidmungLaeuft{};  // bool: true while the re-dedication of capital-forming payments drives the employee-financed projection
  int16_t Sonderedition{};  // int16: edition flag from the start settings; chooses the title prefix and the menus shown
  int16_t Bestelljahr{};    // int16: year for which the update-order menus and the order form offer an update
  int16_t Diagrammform{};   // int16: pie-chart style 0 to 3 (start setting)
  float Bildfaktor{};       // single: 1.0 on a desktop of 96 dots per inch, else 1.25 (size of the banknote picture)
  int16_t
      Starthoehe{};  // int16: height of the main window at the end of the start-up, restored when the 1.5-fold enlargement is switched off
  int16_t GrossMerk{};  // int16: check state of the enlargement menu item before its last click (start setting)
  std::string DruckerGemerkt{};  // text: device name of the remembered printer (start setting)

  // Printing
  int16_t
      DruckBericht{};  // int16: report kind: 1 income-profile report (default), 2 income statement of the month, 3 personnel costs of the month
  int16_t DruckAktion{};  // int16: result of the print dialog: 1 print, 9 preview, 0 settings kept or cancelled
  // text: the two report title lines (default of the first "Report eines Einkommensprofils")
  std::string DruckTitel1{};
  std::string DruckTitel2{};
  std::string DruckLetzteZeile{};  // text: last line of the printed income-profile report, stored in the profile
  int16_t DruckStil{};             // int16: 1 = ink-saving print style (new profile), 0 = normal
  // int16: left and top print margins in mm, 0 to 100 (start settings, defaults 20 and 5)
  int16_t DruckRandLinks{};
  int16_t DruckRandOben{};
  int16_t DruckSchrift{};          // int16: print font size 8 to 12 points (default 11)
  int16_t DruckMitEuro{};          // int16: 1 = reports of DM years also show euro amounts; always 0 from 2002
  int16_t DruckerDauerhaft{};      // int16: 1 = the chosen printer stays the printer of later starts
  std::string FusszeileDrucken{};  // text: start setting: every report prints its footer block only when this is "1"
  std::string FussAnfangstext{};   // text: start text of the report footer (start setting, up to 100 characters)
  std::array<std::string, 5>
      FussZeilen{};  // text array 0..4: lines 1 to 4 printed below the report footer (elements 0 to 3, up to 130 characters each)
  int16_t
      VorschauDrucken{};  // int16: 1 when printing was chosen in the print preview; the file menu then prints and resets it to 0

  // Comparisons and statistics
  int16_t
      VergleichModus{};  // int16: mode of the comparison window: 0 pension vehicles, 1 salary raises, 2 working-time account
  int16_t
      VergleichLaeuft{};  // int16: 1 while a comparison run drives the main window repeatedly; the pie chart is not redrawn then
  Variant
      VergleichBetrag{};  // variant: amount entered for the current comparison (raise step, conversion amount, net sacrifice)
  std::string VergleichPerson{};    // text: remembered person name of the before/after and staffel windows
  std::string AusgangsNettoText{};  // text: caption of the net panel taken before a comparison changes the inputs
  int16_t
      UeberschriftMerken{};  // int16: 1 = heading and person name are remembered for the next opening and in the profile
  // text: remembered headings (defaults "Aufwandsbetrachtung zur Entgeltumwandlung" and "Staffelbetrachtung zur Entgeltumwandlung")
  std::string VornachUeberschrift{};
  std::string StaffelUeberschrift{};
  // currency array 0..3: per staffel stage 1 to 3 (elements 0 to 2): employer subsidy as used in the run, as entered, and the monthly conversion amount
  std::array<Currency, 4> StaffelZuschuss{};
  std::array<Currency, 4> StaffelZuschussMerk{};
  std::array<Currency, 4> StaffelWandlung{};
  int16_t StaffelArt{};  // int16: pension vehicle of the staffel calculation 0 to 4; 5 = not chosen (start value)
  int16_t StaffelVWLAufloesen{};  // int16: 1 = existing capital-forming payments are dissolved into the conversion
  // int16: -1 = the before/after comparison also asks about the following year, an employer subsidy, a change of
  // statutory health insurer, and dissolving existing capital-forming payments (start settings of section VorNach)
  int16_t VorNachFolgejahr{};
  int16_t VorNachZuschuss{};
  int16_t VorNachGKV{};
  int16_t VorNachVWLweg{};
  // The inputs of the last before/after comparison, kept for its window until the next one:
  int16_t VorNachVWLBleibt{};  // int16: 1 = existing capital-forming payments stay, 0 = dissolved into the conversion
  double VorNachBetrag{};      // double: the conversion amount as a number (0 only for the year change alone)
  float VorNachKVSatzNeu{};    // single: general health rate after a switch of insurer (the current rate without one)
  float VorNachKVZusatzNeu{};  // single: health extra rate after a switch of insurer (from 2014)
  // The comparison result arrays and the before state of the before/after comparison are the
  // comparisons' own (Variantenspalten), one instance for the program's run.

  // Hourly wage calculator (kept between openings of its window, emptied for a new profile)
  // double array 0..6: hours of rows 1 to 7, with their decimals (7,5 comes back as 7,5)
  std::array<double, 7> StdRechnerStunden{};
  // double array 0..6: surcharge hours of each row in the five surcharge columns
  std::array<double, 7> StdRechnerZul0{};
  std::array<double, 7> StdRechnerZul1{};
  std::array<double, 7> StdRechnerZul2{};
  std::array<double, 7> StdRechnerZul3{};
  std::array<double, 7> StdRechnerZul4{};
  std::array<float, 7> StdRechnerLohnsatz{};  // single array 0..6: hourly rate of rows 1 to 7
  // single: surcharge percentages of the five columns (window defaults 10, 25, 50, 100, 0)
  float StdRechnerZulWert1{};
  float StdRechnerZulWert2{};
  float StdRechnerZulWert3{};
  float StdRechnerZulWert4{};
  float StdRechnerZulWert5{};
  // single array 0..4, text array 0..4: amounts and labels of the five fixed parts
  std::array<float, 5> StdRechnerFixBetrag{};
  std::array<std::string, 5> StdRechnerFixText{};
  // bool: tax-free flag of each surcharge column
  int16_t StdRechnerFrei0{};
  int16_t StdRechnerFrei1{};
  int16_t StdRechnerFrei2{};
  int16_t StdRechnerFrei3{};
  int16_t StdRechnerFrei4{};
  std::array<int16_t, 5> StdRechnerFixFrei{};  // bool array 0..4: tax-free flag of each fixed part
  std::string StdRechnerTitel{};               // text: heading of the hour table for the clipboard
  // single: the general tax-free pay the calculator's take-over set, and the part of it that
  // is liable to contributions (tax-free surcharges on an hourly base above the contribution
  // cap), both in euros whatever the year (core/rechnung/stundenuebernahme.hpp); that part
  // counts only while SteuerfreiAllg is still the amount taken over
  float StdRechnerSteuerfrei{};
  float StdRechnerSVpflichtig{};

  // Per-year parameter tables, filled by SVTabellenfuellen.
  Jahrestabellen tabellen;

  // The user's decimal and thousands separators, used wherever a number becomes text.
  platform::Separators separators = platform::GermanSeparators();
};

}  // namespace tarvex::core
