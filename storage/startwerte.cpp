// The start values of a new profile: every input and option back to its start value, every
// result panel cleared, the profile named "Neue Datei", from the start settings and the
// clock. The year and the month are shown in their buttons, bar and label without their
// handlers, and their law applies by the functions the year buttons and the month bar apply it
// with; the table options, the gross bars, the text boxes, the extra rate, the childless tick,
// the constant-rate switch, the class, the children and the health bar show values stated
// already, also without their handlers. The profile is recomputed once, after the month's law
// at the end.

#include "storage/startwerte.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/jahr_der_uhr.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "startsettings/startschluessel.hpp"
#include "startsettings/zahltexte.hpp"

namespace tarvex::storage {

namespace {

using core::Rechenstand;
using platform::Variant;
using startsettings::Einzelzahl;
using startsettings::Ganzzahl;
using startsettings::Start;

// A start value as a single in the user's number format (nothing when it is none).
std::optional<float> AlsEinzel(const Rechenstand& rs, const Variant& wert) {
  if (wert.IsEmpty()) return 0.0f;
  if (wert.IsNumber()) return static_cast<float>(wert.ToDouble());
  return Einzelzahl(wert.AsText(), rs.separators);
}

// A start value as a 16-bit whole number, halves to the even neighbour.
std::optional<int16_t> AlsGanz(const Rechenstand& rs, const Variant& wert) {
  if (wert.IsEmpty()) return int16_t{0};
  if (wert.IsNumber()) return Ganzzahl(platform::PlainNumberText(wert, rs.separators), rs.separators);
  return Ganzzahl(wert.AsText(), rs.separators);
}

// The compulsory-insurance limit of health insurance from 2003 (below it the ceiling).
float KVPflichtgrenze(const Rechenstand& rs) {
  static constexpr float kAb2003[] = {3825,   3862.5, 3900,   3937.5, 3975,   4012.5, 4050,
                                      4162.5, 4125,   4237.5, 4350,   4462.5, 4575,   4687.5,
                                      4800,   4950,   5062.5, 5212.5, 5362.5, 5362.5, 5550};
  if (rs.JahrCode < core::JC(2003)) return rs.BemGrenzeKV;
  return kAb2003[static_cast<size_t>(std::min<int>(rs.JahrCode, core::kLetzterJahrCode) - core::JC(2003))];
}

// The month label shows the month in force without its change handler; a new profile's month
// text is that label's text.
void MonatZeigen(mainwindow::Lohn& lohn) {
  core::MonatZeigen(lohn, lohn.rs);
  lohn.rs.MonatText = lohn.Monat.caption();
}

// A text box shows a start value that is stated already, without its change handler.
void TextZeigen(platform::TextBox& feld, const std::string& text) {
  const platform::SilentEvents zeigen;
  feld.SetText(text);
}

// The extra-rate box shows the rate stated (the start settings hold it to the box's range),
// without its change handler.
void ZusatzsatzZeigen(mainwindow::Lohn& lohn, const std::string& text) {
  {
    const platform::SilentEvents zeigen;
    lohn.KVPLUSCmb.SetText(text);
  }
  lohn.KVPLUSGueltig = text;
}

// The wage-tax table's options show the table stated, without their click (the table is
// stated already).
void TabelleZeigen(mainwindow::Lohn& lohn) {
  const platform::SilentEvents zeigen;
  lohn.VorPausch(lohn.rs.LStTabelle == 1 ? 1 : 0).SetValue(true);
}

// Church tax and chamber levy by region and state (West list: 0 Baden-Württemberg, 1 Bayern,
// 3 Bremen, 4 Hamburg, 9 Saarland; East list: every state alike). The flat church-tax rate is
// the state's of the profile's year, from the table the state choice and the year choice read.
void KircheUndKammer(Rechenstand& rs) {
  rs.KiStKappSatz = 0;
  rs.KiStPauschalSatz =
      core::KiStPauschalSatzDesLandes(rs.LandNeu, rs.LandIndex, rs.JahrCode).value_or(rs.KiStPauschalSatz);
  if (rs.LandNeu == 1) {
    if (rs.KiStSatz == 1) rs.KiStSatz = 9;
    rs.KammerSatz = rs.KammerAb = rs.KammerMax = 0;
    return;
  }
  const int16_t land = rs.LandIndex;
  if (rs.KiStSatz == 1) rs.KiStSatz = (land == 0 || land == 1 || land == 3 || land == 4) ? 8.0f : 9.0f;
  const bool kammerLand = land == 3 || land == 9;  // Bremen and Saarland levy the chamber contribution
  rs.KammerSatz = core::KammerSatzVorgabe(rs, rs.JahrCode);
  rs.KammerAb = kammerLand ? rs.KammerAbIni : 0;
  rs.KammerMax = kammerLand ? rs.KammerMaxIni : 0;
}

// The memory of the hourly wage calculator, which its window reads when it opens.
void StundenrechnerLeeren(Rechenstand& rs) {
  for (auto* zeilen : {&rs.StdRechnerStunden, &rs.StdRechnerZul0, &rs.StdRechnerZul1, &rs.StdRechnerZul2,
                       &rs.StdRechnerZul3, &rs.StdRechnerZul4}) {
    zeilen->fill(0);
  }
  rs.StdRechnerLohnsatz.fill(0);
  rs.StdRechnerZulWert1 = rs.StdRechnerZulWert2 = rs.StdRechnerZulWert3 = rs.StdRechnerZulWert4 =
      rs.StdRechnerZulWert5 = 0;
  rs.StdRechnerFrei0 = rs.StdRechnerFrei1 = rs.StdRechnerFrei2 = rs.StdRechnerFrei3 = rs.StdRechnerFrei4 = 0;
  rs.StdRechnerFixBetrag.fill(0);
  rs.StdRechnerFixFrei.fill(0);
  // The calculator's own labels of its fixed parts start empty.
  rs.StdRechnerFixText.fill("");
  rs.StdRechnerTitel.clear();
  rs.StdRechnerSteuerfrei = rs.StdRechnerSVpflichtig = 0;
}

// A zero amount with the year's currency suffix, as the result panels of a new profile show it.
std::string BetragNull(const Rechenstand& rs) { return core::Betragstext(rs, Variant("0")); }

// The options of the previous profile that the settings dialog and the input windows keep,
// and the comparisons offered again.
void Vorige_Optionen_zuruecksetzen(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  // The options of the previous profile that the settings dialog and the input windows keep.
  rs.AltersrentenBezug = rs.BeamtenSVfrei = rs.PrivKVAktiv = 0;
  rs.PrivKVPVBeitrag = 0;
  rs.BruttoEingabe = int16_t{0};
  rs.FaktorverfWert = 1.0;
  TextZeigen(lohn.Faktorverf, platform::FormatNumber(Variant(int16_t{1}), "0.000", rs.separators));
  rs.PKPauschalAnteil = 0;
  rs.EZBetrag = {};
  // A short-term employment ends with its profile: the year setter would keep its rate 25.
  rs.KurzfristAktiv = 0;
  rs.MiniJobSteuerArt = rs.MiniJobSVArt = rs.GleitAltRecht = rs.MiniJobRVAufstockung = rs.PrivKVImmer = 0;
  rs.DruckLetzteZeile.clear();
  rs.BAVArt = 0;

  // The comparisons and projections are offered again.
  for (platform::MenuItem* m :
       {&lohn.mnualterver, &lohn.mnuukasse[0], &lohn.mnuukasse[1], &lohn.mnugenion, &lohn.mnuLebensAZ}) {
    m->SetEnabled(true);
  }
  lohn.Button(22).SetEnabled(true);
  lohn.Button(23).SetEnabled(true);
}

// Company pension, care insurance, pension receipts, the staffel memory and the one-off
// payment, still with the previous profile's year.
void Betriebsrente_und_Pflege_zuruecksetzen(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  // Company pension and care insurance.
  rs.DVBegrenzen = 1;
  rs.PVKinderlosAb2005 = 1;
  rs.PVKinderlosZuschlag = rs.PVKinderUnter25 = 0;
  {
    const platform::SilentEvents zeigen;
    lohn.PflegeKinderCmb.SetText("0");
  }
  lohn.PflegeKinderGueltig = "0";
  // The count the previous profile stated is no statement of this one, also where the box
  // already read "0" (a year without children steps keeps the count aside).
  rs.PVKinderMerk = 0;
  rs.PVKinderStufe = 0;
  rs.PVElternteil = 1;
  rs.DVNeuesRecht = 1;
  rs.BAVNurSteuerfrei = 0;
  rs.DVNurSteuerfrei = 1;
  rs.VergleichPerson.clear();
  rs.UeberschriftMerken = 0;
  // Still with the previous profile's year.
  if (rs.JahrCode > core::JC(2009)) lohn.PVP.SetVisible(true);
  rs.KVSonderbeitragBis2014 = rs.JahrCode <= core::JC(2014) ? 1 : 0;
  {
    // Not childless, as stated above; the year's and the month's law show the care controls.
    const platform::SilentEvents zeigen;
    lohn.PVP.SetValue(0);
  }

  rs.ZusageAb2005 = 1;
  rs.SteuerfreiAllg = rs.SteuerfreiBAV = rs.SteuerfreiDV = rs.SVfreiBAV = rs.SVfreiDV = 0;
  rs.VersorgBeginnIndex = rs.GeburtsjahrIndex = 0;
  rs.VersorgSonderzahlung = platform::Currency{};
  rs.VersorgBezugJan = platform::Currency{};

  rs.KammerMax = rs.KammerMaxIni;
  rs.BeitrSatzKVZusatz = 0;
  ZusatzsatzZeigen(lohn, "0");

  // Staffel memory; its fourth element stays.
  for (size_t i = 0; i < 3; ++i) {
    rs.StaffelWandlung[i] = rs.StaffelZuschussMerk[i] = rs.StaffelZuschuss[i] = platform::Currency{};
  }
  rs.StaffelVWLAufloesen = 0;
  rs.StaffelArt = 5;

  // No one-off payment.
  lohn.Einmal.ForEach([](platform::Panel& p) { p.SetCaption("0"); });
  rs.EinmalNettoModus = 0;
  lohn.AGEinmalKV = lohn.AGEinmalPV = 0;
  lohn.EinmalSteuer = 0;
  lohn.EinmalSoli = lohn.EinmalKiSt = 0.0f;
  rs.Alter64 = 0;
}

// The previous month, social insurance from the start settings and the employee's view of
// the net.
void Monat_und_Sozialversicherung_setzen(mainwindow::Lohn& lohn, const platform::DateTime& jetzt) {
  Rechenstand& rs = lohn.rs;
  const auto& sw = rs.StartWerte;
  // Miners' insurance: the settings editor writes -1 for a ticked box.
  rs.KnappschaftVersichert = static_cast<int16_t>(std::abs(AlsGanz(rs, sw[10]).value_or(rs.KnappschaftVersichert)));
  rs.KiStMindest = int16_t{0};

  // The previous month, with the previous profile's year.
  rs.RechenMonat = static_cast<int16_t>(jetzt.month == 1 ? 12 : jetzt.month - 1);
  rs.KVSonderbeitragAbJuli2005 = core::AbMonat(rs, 2005, 7) ? 1 : 0;

  rs.EZModus = 0;
  if (const auto modus = AlsGanz(rs, sw[8])) rs.SVAutoModus = *modus;
  if (const auto satz = AlsEinzel(rs, rs.VorgabeKVSatz)) rs.BeitrSatzKV = *satz;

  // Social insurance due unless the start settings choose the special table; a value that
  // cannot be compared counts as 0.
  if (AlsEinzel(rs, sw[9]).value_or(0) == 0) {
    rs.SVPflicht = 1;
    rs.RVSatzAn = 1.0f;
  } else {
    rs.SVPflicht = 0;
    rs.KVSatzMerk = rs.BeitrSatzKV;
    rs.BeitrSatzKV = 0;
    rs.KnappSatzAn = 0;
  }
  {
    // The bar shows the rate; the year's law below holds it to the bar's tenths, as its handler did.
    const platform::SilentEvents zeigen;
    Satzbalken_setzen(lohn.HBildlauf1, rs.BeitrSatzKV);
  }

  rs.SVTageAnzahl = 0;
  rs.SVBruttoBisherKV = rs.SVBruttoBisherAV = rs.SVBruttoBisherRV = 0;
  // What the user stated on the one-off tab (the clause's untick, typed values) belongs to the
  // profile left.
  rs.EinmalEntscheidung = {};
  rs.Angaben = {};
  rs.KVSatzVorjahr = rs.BeitrSatzKV;
  rs.KfbInLSt = rs.AnfSteuAktiv = rs.MaerzKlausel = 0;
  rs.SteuerBruttoBisher = rs.EinmalBisher = 0;

  rs.SatzBG = lohn.StartSatzBG;
  rs.SatzU1 = lohn.StartSatzU1;
  rs.SatzU2 = lohn.StartSatzU2;

  // The constant rate off, "ohne Soli" as the switch presets it for that mode, shown without the
  // box's click.
  core::AnfangssteuerFreibetragUmschalten(rs);
  rs.OhneSoliWert = 1;
  {
    const platform::SilentEvents zeigen;
    lohn.OhnSol.SetValue(rs.OhneSoliWert);
  }
  core::Anfangssteuer_zeigen(lohn.kontext());
  // The employee's view of the net.
  lohn.Command1.SetCaption("Arbeitgeber");
  lohn.Bezeichnung16.SetCaption("Auszahlung:");
  lohn.NettoP.SetVisible(false);
  lohn.NettoE.SetVisible(true);
  if (const auto modus = AlsGanz(rs, sw[8])) rs.SVAutoModus = *modus;
}

// The calculation year from the clock with its health rate, the private contributions of
// the start settings, the year's parameters and the current month.
void Jahr_der_Uhr_setzen(mainwindow::Lohn& lohn, const platform::DateTime& jetzt) {
  Rechenstand& rs = lohn.rs;
  // The calculation year from the clock: 1992 to 2023.
  rs.JahrCode = core::JahrCodeDerUhr(jetzt);
  rs.KVPflichtgrenze = KVPflichtgrenze(rs);
  // The general health rate is fixed by law from 2009.
  if (rs.JahrCode == core::JC(2009) || rs.JahrCode > core::JC(2010)) {
    rs.BeitrSatzKV = (rs.JahrCode == core::JC(2009) && rs.RechenMonat >= 7) ? 14.0f : 14.6f;
    {
      const platform::SilentEvents zeigen;
      lohn.HBildlauf1.SetValue(core::KVSatzReglerwert(rs.BeitrSatzKV));
    }
    lohn.HBildlauf1.SetEnabled(false);
    // The employee's special contribution of 0.9 points ended with 2014.
    lohn.SatzKrankK.SetCaption(platform::FormatNumber(Variant(rs.BeitrSatzKV), "0.0", rs.separators) +
                               (rs.JahrCode < core::JC(2015) ? "%+0,9%" : "%"));
  }
  MonatZeigen(lohn);
  // The year's button shows the year, and the year's law applies as its click would apply it.
  core::JahrestasteZeigen(lohn, rs.JahrCode);
  core::AngabenDesJahresMerken(rs);
  core::JahresrechtAnwenden(lohn.kontext(), rs.JahrCode);

  rs.PrivKVBeitrag = AlsEinzel(rs, rs.VorgabeFreiBeitrag).value_or(rs.PrivKVBeitrag);
  rs.PrivKVZuschuss = AlsEinzel(rs, rs.VorgabeErstatt).value_or(rs.PrivKVZuschuss);
  rs.PrivPVBeitrag = AlsEinzel(rs, rs.VorgabeFreiPflege).value_or(rs.PrivPVBeitrag);
  rs.PrivPVZuschuss = AlsEinzel(rs, rs.VorgabeErstPflege).value_or(rs.PrivPVZuschuss);
  rs.AVSatzAn = rs.PVSatzAn = 1.0f;

  core::JahrParameterSetzen(rs, lohn);
  lohn.Kindergeldwahl_zeigen();

  rs.IDText = "1";
  TextZeigen(lohn.ID, rs.IDText);
  rs.DruckSchrift = lohn.DruckSchriftStart;

  // The current month, shown on its bar; its law applies at the end.
  rs.RechenMonat = static_cast<int16_t>(jetzt.month);
  {
    const platform::SilentEvents zeigen;
    lohn.Monatsgeber.SetValue(rs.RechenMonat);
  }
}

// The profile's amounts, name and print settings start empty.
void Profil_leeren(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  lohn.SonstigZuegli.SetCaption(BetragNull(rs));
  lohn.VorteilsGeld.SetCaption(BetragNull(rs));
  lohn.PauschAnz.SetCaption(BetragNull(rs));

  rs.DVVerzicht = 1;
  rs.PauschalStAN = 1;
  rs.DVBeitragGekappt = rs.PauschalBasis = rs.DVBeitrag = rs.SVBruttoAbw = 0;
  rs.SVBruttoAbwAktiv = 0;
  rs.NettoBeAbzug[0] = rs.NettoBeAbzug[1] = rs.NettoBeAbzug[2] = 0;
  rs.GeldwVorteil = rs.SteuerfreiMonat = 0;

  rs.ProfilName = "Neue Datei";
  lohn.mnuDat(2).SetEnabled(false);  // nothing to save under the profile's own name
  rs.DruckTitel1.clear();
  rs.DruckTitel2.clear();
  rs.DruckLetzteZeile.clear();
  rs.VersorgBezug = 0;
  rs.DruckStil = 1;
  rs.DruckBericht = 1;
  rs.VWLAGzuBrutto = 0;
  rs.ProfilReserve27 = 2;
}

// Region and church tax, tax class and children from the start settings.
void Region_und_Klasse_setzen(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  const auto& sw = rs.StartWerte;
  // Region and church tax.
  rs.KiStSatz = AlsEinzel(rs, sw[2]).value_or(rs.KiStSatz);
  rs.LandNeu = AlsGanz(rs, sw[3]).value_or(rs.LandNeu);
  rs.LandIndex = AlsGanz(rs, sw[4]).value_or(rs.LandIndex);
  rs.BBGGebietKV = rs.BBGGebietRV = rs.LandNeu;
  KircheUndKammer(rs);
  core::Kirchenminipassung(rs);
  // Bremen and Hamburg raised their church tax to 9 % after 2000.
  if (rs.LandNeu == 0 && rs.KiStSatz > 0 && (rs.LandIndex == 3 || rs.LandIndex == 4)) {
    rs.KiStSatz = rs.JahrCode > core::JC(2000) ? 9.0f : 8.0f;
  }
  rs.KiStPauschalPflicht = 1;
  rs.StPflMonatslohn = platform::Currency{};
  rs.LStTabelle = 0;
  TabelleZeigen(lohn);

  // Tax class and children as the start settings state them, shown without the options'
  // clicks; the allowances follow from them (classes V and VI carry none).
  if (const auto klasse = AlsGanz(rs, sw[1]); klasse && *klasse >= 1 && *klasse <= 6) rs.LStKlasse = *klasse;
  if (const auto kinder = AlsEinzel(rs, sw[0]); kinder && *kinder >= 0) {
    rs.KfbZahl = *kinder;
    const platform::SilentEvents zeigen;
    const bool mehr = *kinder >= 4.5f;
    lohn.Kinder(mehr ? int16_t{9} : platform::ToInt16(static_cast<double>(platform::Mul(*kinder, int16_t{2}))))
        .SetValue(true);
    lohn.MehrKind.SetVisible(mehr);
    if (mehr) lohn.MehrKind.SetText(platform::PlainNumberText(Variant(*kinder), rs.separators));
  }
  core::KlasseZeigen(lohn.kontext());
  if (rs.LStKlasse != 5 && rs.KindergeldNetto == -1) rs.NettoBeAbzug[2] = core::Kindergeld(rs);
  // Parents pay no care surcharge for the childless.
  if (rs.KfbZahl > 0) {
    rs.PVKinderlosZuschlag = 0;
    const platform::SilentEvents zeigen;
    lohn.PVP.SetValue(0);
  }
  lohn.PVP.SetEnabled(rs.KfbZahl <= 0);
}

// No gross, empty result panels, the title and the texts of the net additions.
void Ergebnisse_leeren(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  const auto& sw = rs.StartWerte;
  // No gross.
  lohn.BruttoEinkommen.SetCaption(BetragNull(rs));
  {
    // The bars show the gross of none, which is stated already.
    const platform::SilentEvents zeigen;
    lohn.PfgEingabe.SetValue(0);
    lohn.GeldEingabe.SetValue(0);
  }
  rs.ProfilReserve6 = 1.0f;
  rs.FeiertagKomp = 1;
  for (platform::Panel* p :
       {&lohn.KrankBei, &lohn.RentBei, &lohn.KirchSteuer, &lohn.PflegeBei, &lohn.ArbeitslosBei, &lohn.SoliBei}) {
    p->SetCaption(BetragNull(rs));
  }
  rs.VWLBetrag = 0;
  rs.VWLAGAnteil = 0;

  core::Titel_setzen(rs, lohn);

  rs.KommentarText.clear();
  TextZeigen(lohn.Kommentar, rs.KommentarText);
  rs.JahresFreibetrag = 0;
  lohn.SonstFreiBetrag.SetCaption(core::Betragstext_ganz(rs, Variant(int16_t{0})));
  lohn.VermLeistu.SetCaption(BetragNull(rs));
  lohn.VL.SetVisible(false);
  lohn.VL.SetCaption("");

  rs.TooltipsAn = AlsGanz(rs, sw[7]).value_or(rs.TooltipsAn);
  rs.SteuerfreiText = "davon steuerfrei im Monat:";
  rs.NettoAbzugText1 = "Netto-Be-/Abzug 1:";
  rs.NettoAbzugText2 = "Netto-Be-/Abzug 2:";
  rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
  // The previous December's health rate as a year change fills it: from 2015 it holds the
  // extra rate, which the general rate alone leaves out, so a payment under the March clause
  // would be charged too little.
  rs.KVSatzVorjahr = core::KVSatzDezemberVorgabe(rs);
}

// The wage-tax table, the class allowances, the hourly calculator's memory, the mini-job
// rules and the extra health rate of the start settings.
void Tabelle_und_Zusatzsatz_setzen(mainwindow::Lohn& lohn) {
  Rechenstand& rs = lohn.rs;
  const auto& sw = rs.StartWerte;
  core::Rechenkontext& k = lohn.kontext();
  // Voluntary or private contributions from the ceilings, by the automatic mode.
  core::KVPVMaxbeitraege(rs, rs.SVAutoModus);

  // The wage-tax table: the special table has no social insurance.
  if (const auto tabelle = AlsGanz(rs, sw[9]); tabelle && (*tabelle == 0 || *tabelle == 1)) {
    rs.LStTabelle = *tabelle;
    TabelleZeigen(lohn);
    if (rs.LStTabelle == 1) {
      rs.SVPflicht = 0;
      rs.BeitrSatzKV = rs.BeitrSatzPV = rs.BeitrSatzAV = rs.BeitrSatzRV = 0;
      rs.KnappZuschlagSatz = rs.KnappSatzAn = 0;
      rs.KVSatzVorjahrMerk = rs.KVSatzVorjahr;
      rs.KVSatzVorjahr = 0;
      rs.PrivKVAktiv = 1;
    }
  }
  core::Klassenfreibetraegesetzen(k);
  MonatZeigen(lohn);

  StundenrechnerLeeren(rs);

  // A new profile applies the mini-job rules and the transition zone's reduced
  // contributions; the tax-free parts start empty whatever the handlers above set.
  rs.MiniJobOptionenAn = -1;
  rs.GleitzoneAn = -1;
  rs.SteuerfreiAllg = rs.SteuerfreiBAV = rs.SteuerfreiDV = rs.SVfreiBAV = rs.SVfreiDV = 0;

  // The extra health rate of the start settings (its box refuses more than 3 %).
  if (const auto zusatz = Einzelzahl(lohn.Startdaten_lesen().Text(Start::KVZusatzB), rs.separators)) {
    rs.BeitrSatzKVZusatz = *zusatz;
    ZusatzsatzZeigen(lohn, platform::PlainNumberText(Variant(*zusatz), rs.separators));
  }
}

}  // namespace

void Satzbalken_setzen(platform::ScrollBar& balken, float satz) {
  // Compared before the conversion: a rate of thousands of per cent is no 16-bit number.
  const float zehntel = platform::Mul(satz, int16_t{10});
  const int16_t unten = std::min(balken.min(), balken.max());
  const int16_t oben = std::max(balken.min(), balken.max());
  if (zehntel >= unten - 0.5f && zehntel < oben + 0.5f) balken.SetValue(platform::ToInt16(zehntel));
}

void Startwerte_setzen(mainwindow::Lohn& lohn) {
  core::Rechenkontext& k = lohn.kontext();
  Rechenstand& rs = lohn.rs;
  const platform::DateTime jetzt = lohn.dienste.clock.Now();
  // No year-change warnings while a new profile is set up.
  struct Zuruecksetzen {
    int16_t& ziel;
    const int16_t vorher;
    ~Zuruecksetzen() { ziel = vorher; }
  } profilLaedt{lohn.ProfilLaedt, lohn.ProfilLaedt};
  lohn.ProfilLaedt = 1;
  {
    core::NeuberechnungAufschieben einmal(k);

    Vorige_Optionen_zuruecksetzen(lohn);
    Betriebsrente_und_Pflege_zuruecksetzen(lohn);
    Monat_und_Sozialversicherung_setzen(lohn, jetzt);
    Jahr_der_Uhr_setzen(lohn, jetzt);
    Profil_leeren(lohn);
    Region_und_Klasse_setzen(lohn);
    Ergebnisse_leeren(lohn);
    Tabelle_und_Zusatzsatz_setzen(lohn);
    // The month's law, with the notice of December 2015.
    MonatZeigen(lohn);
    core::MonatsrechtAnwenden(k);
    core::Dezember2015Hinweis(k);
    const std::string statusVorher = lohn.lblStatus.caption();
    core::AngabenImStatus(k, statusVorher);
    rs.Geaendert = 1;
  }
  // The one recomputation.
  core::Neuberechnung(k);
}

}  // namespace tarvex::storage
