#include "storage/profil_zustand.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/jahresangaben.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/rechnung/neuberechnung_eingaben.hpp"
#include "core/rechnung/stundenuebernahme.hpp"
#include "core/tarif/angaben_der_jahre.hpp"
#include "core/tarif/beitraege.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/forms/event.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::storage {

namespace msg = platform::msg;
using core::Feldtyp;

namespace {

// A file of the oldest layout holds no year: it is taken as 1998.
constexpr int16_t kJahrAeltestesFormat = 98;
// The gross up to which the two scroll bars carry it (whole units and hundredths).
constexpr int64_t kReglerHoechstRaw = 300009900;  // 30000.99 in ten-thousandths

const std::string kTitelDateiformat = "Dateiformat";

// The flat wage-tax rate that marks a short-term employment.
constexpr int16_t kKurzfristSatz = 25;
// Line 2, item 29 (reserved element 27, the third of the record's reserved items): the liable
// part of the hourly calculator's tax-free amount.
constexpr size_t kStundenPflichtPosten = 2;
// Line 2, items 27 and 28 (the first two reserved items): the chamber levy's start and maximum.
constexpr size_t kKammerAbPosten = 0, kKammerMaxPosten = 1;
// Line 1, item 92: the company pension's tax-free part, which the older layouts lack.
constexpr int kErstesFormatMitBAVPosten = 92;
// Line 2, item 30 (reserved element 28): the statements the other items cannot hold.
constexpr size_t kZusatzPosten = 3;

// The older-layout notice.
void Altformat_Hinweis(mainwindow::Lohn& lohn) {
  lohn.dienste.messages.MsgBox(
      "Die Datei, die Sie jetzt laden, ist in einem alten Format.\rBitte prüfen Sie die Werte nach, da die Version "
      "31.59 des Programms\nDaten ergänzt, die in dem älteren Dateiformat nicht gespeichert wurden!\n\nWenn Sie die "
      "Datei speichern, wird Sie im neuen Dateiformat gespeichert!",
      msg::kInformation, kTitelDateiformat);
}

std::string Zahltext(const core::Rechenstand& rs, const Variant& wert) {
  return platform::PlainNumberText(wert, rs.separators);
}

// The civil-servant table: no health rate, no extra rate and no childless tick to show. The
// health bar shows the rate once the year's law has taken it.
void BeamtenOhneKV(mainwindow::Lohn& lohn) {
  if (lohn.rs.BeamtenSVfrei != 2) return;
  lohn.rs.BeitrSatzKV = 0;
  lohn.KVPLUSCmb.SetVisible(false);
  lohn.PVP.SetVisible(false);
}

// The gross into the scroll bars (up to 30000.99, cents rounded half to even) or above that
// into the entered gross; its panel shows it. The bars show the gross without running their
// handlers: the entered gross is the one the bars carry.
void BruttoSetzen(mainwindow::Lohn& lohn, Currency brutto) {
  core::Rechenstand& rs = lohn.rs;
  if (brutto.Raw() <= kReglerHoechstRaw) {
    const int64_t ganz = brutto.Raw() / 10000;
    const int64_t rest = brutto.Raw() % 10000;  // ten-thousandths below the whole unit
    int64_t cent = rest / 100;
    const int64_t unter = rest % 100;
    if (unter > 50 || (unter == 50 && cent % 2 == 1)) ++cent;
    const platform::SilentEvents zeigen;
    lohn.GeldEingabe.SetValue(static_cast<int16_t>(ganz));
    lohn.PfgEingabe.SetValue(static_cast<int16_t>(cent));
    rs.BruttoEingabe = Variant(core::Reglerbetrag(lohn));
  } else {
    rs.BruttoEingabe = rs.GelesenesBrutto;
  }
  lohn.BruttoEinkommen.SetCaption(core::Betragstext(rs, rs.BruttoEingabe));
}

// The extra rate into the state, and the box shows it as stated, without its handler.
void ZusatzsatzZeigen(mainwindow::Lohn& lohn, float satz) {
  lohn.rs.BeitrSatzKVZusatz = satz;
  const std::string text = Zahltext(lohn.rs, Variant(satz));
  const platform::SilentEvents zeigen;
  lohn.KVPLUSCmb.SetText(text);
  lohn.KVPLUSGueltig = text;
}

// The child allowances as stated, in halves up to four, more through the number box; the
// options and the box show them without their handlers. A parent of a child with an allowance
// pays no childless surcharge, so the childless tick is off and closed. What the allowances
// derive (their amount, the child-benefit choice) follows with the class's allowances.
void KinderZeigen(mainwindow::Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  const float kfb = rs.KfbZahl;
  const float halbe = platform::Mul(int16_t{2}, kfb);
  {
    const platform::SilentEvents zeigen;
    if (halbe <= 8) {
      lohn.Kinder(static_cast<int16_t>(halbe)).SetValue(true);
      lohn.MehrKind.SetVisible(false);
    } else {
      lohn.Kinder(9).SetValue(true);
      lohn.MehrKind.SetVisible(true);
      lohn.MehrKind.SetText(platform::FormatNumber(Variant(kfb), "#0.0", rs.separators));
    }
    if (kfb > 0) lohn.PVP.SetValue(0);
  }
  if (kfb > 0) {
    rs.PVKinderlosZuschlag = 0;
    rs.PVElternteil = 1;
  }
  lohn.PVP.SetEnabled(kfb <= 0);
}

// Care insurance from item 90: 0 is the childless employee; from July 2023 a parent's value
// less one is the number of children under 25. The statements go into the state and the tick
// and the children list show them without their handlers; the year's law derives the step,
// the surcharge and the list's showing from them.
void PflegeSetzen(mainwindow::Lohn& lohn, int16_t stufe) {
  core::Rechenstand& rs = lohn.rs;
  rs.PVKinderlosZuschlag = stufe == 0 ? int16_t{1} : int16_t{0};
  rs.PVElternteil = stufe == 0 ? int16_t{0} : int16_t{1};
  // The count stated is kept for July 2023 on, also in a year that does not take it yet.
  rs.PVKinderMerk = stufe >= 1 ? static_cast<int16_t>(stufe - 1) : int16_t{0};
  const platform::SilentEvents zeigen;
  lohn.PVP.SetValue(rs.PVKinderlosZuschlag);
  if (stufe >= 1 && core::AbMonat(rs, 2023, 7)) {
    lohn.PflegeKinderCmb.SetText(Zahltext(rs, Variant(rs.PVKinderMerk)));
    lohn.PflegeKinderGueltig = lohn.PflegeKinderCmb.text();
  }
}

// What item 30 states: the health rate and extra rate a short-term employment set aside for the
// untick (and the health rate a civil servant's bar states up to 2008), the care insurance switched off in a year before it existed, the gross as typed in
// the other currency than the year's, and the fills typed rates stand against; nothing else.
Variant ZusatzangabenAusZustand(const core::Rechenstand& rs, const ProfileRecord& r) {
  const Currency brutto = r.BruttoMonat;
  Zusatzangaben z;
  if (rs.KurzfristAktiv == 1) {
    if (rs.KVSatzMerk > 0) z.kvSatzMerk = rs.KVSatzMerk;
    if (rs.KVZusatzMerk > 0) z.kvZusatzMerk = rs.KVZusatzMerk;
  } else if (rs.BeamtenSVfrei == 2 && rs.KVSatzMerk > 0) {
    // Kept in every year: a year up to 2008 shows it on the bar again.
    z.kvSatzMerk = rs.KVSatzMerk;
  }
  // Before 1995 the file's care rate is the law's 0 either way: the switch is stated here.
  z.pflegeAus = rs.PVSatzAn == 0 && !core::MitPflegeversicherung(rs.JahrCode);
  // A gross of 0 has nothing typed in another currency to state, whichever way it crossed.
  const auto getippt = core::BruttoWieGetippt(rs, platform::Cents(brutto));
  if (getippt && getippt->cent > 0) (getippt->dm ? z.bruttoDMCent : z.bruttoEuroCent) = getippt->cent;
  // Every other converted amount the file holds likewise, where it is other than 0 and its item
  // holds the conversion (the reader takes no other); a part the recomputation derives is never
  // typed and has no entry. Item 20 holds the allowance parked by the constant rate where it
  // holds that one.
  for (const std::string_view name : core::UmgerechneteBetraege()) {
    const Profilposten* posten = UmgerechneterPosten(name);
    if (posten == nullptr) continue;
    const bool geparkt = name == "JahresFreibetrag" && r.JahresFreibetrag != rs.JahresFreibetrag;
    const auto betrag = core::BetragWieGetippt(rs, geparkt ? "JahresFreibetragGemerkt" : name);
    if (!betrag || betrag->cent == 0) continue;
    const GetipptInAndererWaehrung getippt{betrag->dm, betrag->cent};
    if (GetipptUmgerechnetCent(getippt) == PostenCent(r, *posten)) z.betraege[std::string(name)] = getippt;
  }
  // A typed church-tax or chamber rate equal to the fill of the year shown is told apart by the
  // fill it stands against.
  const core::FuellungenDerSaetze fuellungen = core::FuellungenGetippterSaetze(rs);
  z.kiStSatzFuellung = fuellungen.kiStSatz;
  z.kiStPauschalFuellung = fuellungen.kiStPauschalSatz;
  z.kammerFuellung = fuellungen.kammerSatz;
  const std::string text = ZusatzangabenText(z);
  return text.empty() ? Variant() : Variant(text);
}

// The statements of item 30 into the state, before the year's law: what a short-term employment
// set aside comes back for the untick, the care insurance switched off before 1995 stays off in
// every year, and a gross or another amount typed in the other currency comes back as typed
// when the year's currency changes, each beside the amount its item holds.
void ZusatzangabenAnwenden(core::Rechenstand& rs, const Zusatzangaben& z, const ProfileRecord& r) {
  const Currency brutto = r.BruttoMonat;
  if (rs.KurzfristAktiv == 1) {
    if (z.kvSatzMerk) rs.KVSatzMerk = *z.kvSatzMerk;
    if (z.kvZusatzMerk) rs.KVZusatzMerk = *z.kvZusatzMerk;
  } else if (rs.BeamtenSVfrei == 2 && z.kvSatzMerk) {
    rs.KVSatzMerk = *z.kvSatzMerk;
  }
  if (z.pflegeAus) {
    rs.PVSatzAn = 0;
    rs.BeitrSatzPV = 0;
  }
  // A gross of 0 stated in the other currency (as earlier versions wrote it) states nothing.
  if (z.bruttoDMCent > 0) core::BruttoGetipptSetzen(rs, {true, *z.bruttoDMCent}, platform::Cents(brutto));
  if (z.bruttoEuroCent > 0) core::BruttoGetipptSetzen(rs, {false, *z.bruttoEuroCent}, platform::Cents(brutto));
  for (const auto& [name, b] : z.betraege) {
    // A derived part's entry (an older version's) is no statement: the part is derived again.
    if (core::BetragAbgeleitet(name, rs.SVAutoModus)) continue;
    core::BetragGetipptSetzen(rs, name, {b.dm, b.cent}, PostenCent(r, *UmgerechneterPosten(name)));
  }
}

}  // namespace

ProfileRecord ProfilAusZustand(mainwindow::Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  ProfileRecord r = Mitgliedsposten(rs);
  // The items the readers take into holders and controls, from where the window keeps them.
  r.BruttoMonat = rs.BruttoMonat;
  r.IDText = lohn.ID.text();
  r.MonatText = rs.MonatText;
  r.KommentarText = lohn.Kommentar.text();
  // A parent's children under 25 as stated: the count the period takes, else (before July
  // 2023) the count kept for the months that take it.
  const int16_t kinder = core::AbMonat(rs, 2023, 7) ? rs.PVKinderUnter25 : rs.PVKinderMerk;
  r.PVKinderStufe = rs.PVElternteil != 0 ? static_cast<int16_t>(kinder + 1) : int16_t{0};
  r.StaffelZuschussMerkNochmals = rs.StaffelZuschussMerk[0];
  // The factor as the box states it: a year before 2010 or another class computes without it,
  // and the file keeps it for the years and the class that take it.
  r.FaktorverfWert = core::FaktorWieAngegeben(lohn, rs.separators);
  // Under the constant rate the tax-card allowance is parked, not gone: the file keeps it as
  // stated, and the reader parks it again when the file holds the mode.
  r.JahresFreibetrag = core::JahresFreibetragAngegeben(rs);
  r.Formatmarke = Variant(std::string("33"));
  // The choices as stated, also where the year holds one back.
  const core::GenannteWahlen wahlen = core::WahlenWieGenannt(rs);
  r.BAVArt = wahlen.bavArt;
  r.DVNeuesRecht = wahlen.dvNeuesRecht;
  r.MiniJobSVArt = wahlen.miniJobSVArt;
  r.MiniJobSteuerArt = wahlen.miniJobSteuerArt;
  // What the user stated on the one-off tab, in two reserved items; a text of another origin in
  // item 24 stays while no value of the other year needs it.
  const core::Einmalangaben einmal = core::EinmalangabenFuerProfil(rs);
  r.ProfilReserve8 = einmal.kennung;
  if (!einmal.andereWerte.empty()) r.ProfilReserve24 = einmal.andereWerte;
  // The statements made for other years, where there are any.
  const std::string andere = core::AngabenDerJahreText(core::AngabenAndererJahre(rs));
  r.ProfilReserveFeld[kAngabenDerJahrePosten] = andere.empty() ? Variant() : Variant(andere);
  // The chamber levy's start and maximum where the clerk stated others than the start settings
  // give a chamber state; else nothing, so that the start settings apply when the file is read.
  const bool kammer = core::LandMitKammer(rs.LandNeu, rs.LandIndex);
  // One typed in the other currency is written as its amount in any case: item 30 names it
  // beside that amount.
  const auto kammergrenze = [&rs](float wert, float vorgabe, std::string_view name) {
    const auto getippt = core::BetragWieGetippt(rs, name);
    return wert == vorgabe && !(getippt && getippt->cent != 0) ? Variant() : Variant(wert);
  };
  r.ProfilReserveFeld[kKammerAbPosten] = kammer ? kammergrenze(rs.KammerAb, rs.KammerAbIni, "KammerAb") : Variant();
  r.ProfilReserveFeld[kKammerMaxPosten] = kammer ? kammergrenze(rs.KammerMax, rs.KammerMaxIni, "KammerMax") : Variant();
  // The hourly take-over's liable part, while its tax-free amount is the profile's; else
  // nothing, whatever the item held when it was read.
  // In a DM year it is written in DM, as the tax-free amount is.
  const std::optional<double> pflichtig = core::StundenpflichtteilImJahr(rs);
  r.ProfilReserveFeld[kStundenPflichtPosten] = pflichtig ? Variant(static_cast<float>(*pflichtig)) : Variant();
  r.ProfilReserveFeld[kZusatzPosten] = ZusatzangabenAusZustand(rs, r);
  // In an automatic mode the voluntary insurance's premiums and subsidies follow the year's
  // ceiling and rates, as the reader computes them: the year shown gives them, whatever an
  // earlier year left.
  if (rs.SVAutoModus != 0) {
    core::Rechenstand jahr = rs;
    core::KVPVMaxbeitraege(jahr, jahr.SVAutoModus);
    r.PrivKVZuschuss = jahr.PrivKVZuschuss;
    r.PrivKVBeitrag = jahr.PrivKVBeitrag;
    r.PrivPVZuschuss = jahr.PrivPVZuschuss;
    r.PrivPVBeitrag = jahr.PrivPVBeitrag;
  }
  return r;
}

namespace {

// The file's items into their members; what it lacks keeps its start value. The holders are
// the record's items themselves: an item the file lacks holds 0 there.
void MitgliederUebernehmen(core::Rechenstand& rs, const Profillesung& lesung) {
  ProfileRecord& r = const_cast<ProfileRecord&>(*lesung.profil);
  const int zeile1 = lesung.Zeile1Anzahl();
  for (const Profilposten& p : ProfilPosten()) {
    if (p.art != Postenart::Mitglied || (p.zeile == 1 ? p.nr > zeile1 : !lesung.MitZeile2())) continue;
    if (void* ziel = Zustandsadresse(rs, p)) PostenKopieren(p.typ, ziel, p.adresse(r));
  }
  rs.GelesenesBrutto = Variant(r.BruttoMonat);
  rs.ProfilMonatText = r.MonatText;
  // A stored -1 is the East; taken at once, since the settings dialog's derivation below
  // reads the state's name list by it.
  if (rs.LandNeu == -1) rs.LandNeu = 1;
  // A flat rate of 25 % is a short-term employment, whichever program wrote the file: the
  // year setter keeps that rate only with the flag, and the settings dialog ticks its box.
  rs.KurzfristAktiv = zeile1 >= 77 && r.PauschalsteuerSatz == kKurzfristSatz ? 1 : 0;
  // A file of the layouts before the company pension's own tax-free item (line 1, item 92)
  // kept a Pensionskasse's or support fund's tax-free part before 2005 in the general
  // tax-free amount, written as the second net deduction's amount: that part is the company
  // pension's, which the recomputation derives. A file with item 92 states its general
  // tax-free pay as such, whatever amount it equals.
  const int16_t jahr = lesung.layout == Profillayout::Items59 ? kJahrAeltestesFormat : r.JahrCode;
  if (zeile1 < kErstesFormatMitBAVPosten && jahr < core::JC(2005) && rs.BAVArt >= 1 &&
      std::fabs(rs.NettoBeAbzug[1]) == rs.SteuerfreiAllg) {
    rs.SteuerfreiAllg = 0;
  }
}

// The hourly take-over's liable part comes back with its tax-free amount (the reader has held
// it to that amount), both in the currency of the file's year, which the state holds.
void StundenpflichtteilAnwenden(core::Rechenstand& rs, const Profillesung& lesung) {
  rs.StdRechnerSteuerfrei = rs.StdRechnerSVpflichtig = 0;
  const Variant& pflichtig = lesung.profil->ProfilReserveFeld[kStundenPflichtPosten];
  if (lesung.MitZeile2() && pflichtig.IsNumber() && pflichtig.ToDouble() > 0) {
    core::StundenpflichtteilGelesen(rs, pflichtig.ToDouble());
  }
}

// The branches the file's rates state: a file holds no switch of its own, so a rate of 0 is the
// branch switched off (as its label's double click does; the pension rate takes the miners'
// surcharge with it) and any other rate the branch on, the year's law giving the rate. A
// short-term employment has every branch off and its health rate set aside for the untick, as
// its tick does. Before 1995 a care rate of 0 is the law's own: the file states the care switch
// in item 30 instead.
void ZweigeWieGelesen(core::Rechenstand& rs) {
  const bool kurzfristig = rs.KurzfristAktiv == 1;
  const auto an = [kurzfristig](float satz) { return kurzfristig || satz == 0 ? 0.0f : 1.0f; };
  rs.RVSatzAn = an(rs.BeitrSatzRV);
  if (rs.RVSatzAn == 0) rs.KnappSatzAn = 0;
  rs.AVSatzAn = an(rs.BeitrSatzAV);
  if (core::MitPflegeversicherung(rs.JahrCode)) rs.PVSatzAn = an(rs.BeitrSatzPV);
  if (kurzfristig && rs.BeitrSatzKV > 0) {
    rs.KVSatzMerk = rs.BeitrSatzKV;
    rs.BeitrSatzKV = 0;
  }
  // A civil servant owes no health contribution: a rate the file holds for him up to 2008 is
  // the one his bar stated, set aside for the left press on a table option.
  if (rs.BeamtenSVfrei == 2 && rs.BeitrSatzKV > 0) {
    if (rs.JahrCode < core::JC(2009)) rs.KVSatzMerk = rs.BeitrSatzKV;
    rs.BeitrSatzKV = 0;
  }
}

// What the layout decides: the year, the surcharge rate and contribution mode, the care
// controls, the branches the rates state and the notices.
void LayoutAnwenden(mainwindow::Lohn& lohn, const Profillesung& lesung) {
  core::Rechenstand& rs = lohn.rs;
  const ProfileRecord& r = *lesung.profil;
  if (lesung.layout == Profillayout::Items59) {
    // No year in the file: both attempts with a year notice the older layout; the 80-item
    // attempt takes surcharge rate and contribution mode from holders it never reached.
    for (int i = 0; i < lesung.altformatHinweise; ++i) Altformat_Hinweis(lohn);
    rs.JahrCode = kJahrAeltestesFormat;
    rs.SVAutoModus = 0;
    rs.SoliSatz = 0;
    rs.KnappschaftVersichert = 0;
    if (rs.LStTabelle == 0) rs.SVPflicht = 1;
    ZweigeWieGelesen(rs);
    return;
  }
  rs.JahrCode = r.JahrCode;
  rs.SVAutoModus = r.SVAutoModus;
  rs.SoliSatz = r.SoliSatz;
  PflegeSetzen(lohn, r.PVKinderStufe);
  // The file's choices are what the clerk stated; the year computes with what its law allows
  // of them (a company-pension kind it does not offer, the direct insurance's law, the mini-job
  // options), and they are back in a year that allows them.
  core::WahlenDesZeitraums(rs);
  // A short-term employment pays no contribution: its rates are off, as its tick sets them.
  if (rs.KurzfristAktiv == 1) rs.SVPflicht = 0;
  ZweigeWieGelesen(rs);
  ZusatzsatzZeigen(lohn, r.BeitrSatzKVZusatz);
  if (lesung.markeFehlt && rs.BAVArt > 0) {
    lohn.dienste.messages.MsgBox(
        "Sie haben eine Datei mit veraltetem Format geladen,\rBitte prüfen Sie die BAV-Angaben auf Schlüssigkeit!",
        msg::kInformation, "Achtung!");
  }
}

// The panels and inputs before the year: factor, other additions, benefit, ID, month text,
// the wage-tax table, gross, allowance, capital-forming payments and children.
void EingabenAnwenden(mainwindow::Lohn& lohn, const ProfileRecord& r, bool zeile2) {
  core::Rechenstand& rs = lohn.rs;
  const double faktor = r.FaktorverfWert == 0 ? 1.0 : r.FaktorverfWert;
  if (zeile2) rs.FaktorverfWert = faktor;
  // The statements below are in their members; their controls show them without running a
  // handler, which would state them again.
  {
    const platform::SilentEvents zeigen;
    lohn.Faktorverf.SetText(core::FaktorText(faktor, rs.separators));

    const float zuegli = platform::Sub(platform::Sub(platform::Add(rs.NettoBeAbzug[0], rs.NettoBeAbzug[1]),
                                                     platform::Mul(rs.DVVerzicht, rs.DVBeitrag)),
                                       rs.GeldwVorteil);
    lohn.SonstigZuegli.SetCaption(core::Betragstext(rs, Variant(zuegli)));
    lohn.VorteilsGeld.SetCaption(core::Betragstext(rs, Variant(rs.GeldwVorteil)));
    rs.IDText = r.IDText;
    lohn.ID.SetText(rs.IDText);
    // The month text as the file states it; the label shows the month in force, as the year's
    // law puts it there.
    rs.MonatText = rs.ProfilMonatText;
  }

  if (rs.VWLAGzuBrutto > 1) rs.VWLAGzuBrutto = 1;
  BeamtenOhneKV(lohn);
  {
    // The table as stated; the recomputation shows the one in force where the law holds the
    // statement back.
    const platform::SilentEvents zeigen;
    lohn.VorPausch(rs.LStTabelle == 1 ? 1 : 0).SetValue(true);
  }

  BruttoSetzen(lohn, r.BruttoMonat);
  lohn.SonstFreiBetrag.SetCaption(core::Betragstext_ganz(rs, Variant(rs.JahresFreibetrag)));
  lohn.VermLeistu.SetCaption(core::Betragstext(rs, Variant(rs.VWLBetrag)));

  KinderZeigen(lohn);
}

// The chamber levy as the file states it: in a chamber state the rate of line 2 with its start
// and maximum where the file names them (else the start settings'); a file without line 2, or a
// state without a chamber, has the start settings' rate for the year.
void KammerAnwenden(core::Rechenstand& rs, const ProfileRecord& r, bool zeile2) {
  const bool kammer = core::LandMitKammer(rs.LandNeu, rs.LandIndex);
  rs.KammerSatz = kammer && zeile2 ? r.KammerSatz : core::KammerSatzVorgabe(rs, rs.JahrCode);
  rs.KammerAb = kammer ? rs.KammerAbIni : 0.0f;
  rs.KammerMax = kammer ? rs.KammerMaxIni : 0.0f;
  if (!(kammer && zeile2)) return;
  const Variant& ab = r.ProfilReserveFeld[kKammerAbPosten];
  const Variant& max = r.ProfilReserveFeld[kKammerMaxPosten];
  if (ab.IsNumber()) rs.KammerAb = static_cast<float>(ab.ToDouble());
  if (max.IsNumber()) rs.KammerMax = static_cast<float>(max.ToDouble());
}

// The year's law applied once to the statements read, coming from the file's own year, so
// that every statement stays as stated (the church-tax and chamber rates, the switched-off
// branches, the health rate of a year up to 2008, the private insurance); then the class, the
// constant rate, the mini-job limit and flat rate, the month.
void JahrUndSaetzeAnwenden(mainwindow::Lohn& lohn, const ProfileRecord& r, bool zeile2) {
  core::Rechenstand& rs = lohn.rs;
  KammerAnwenden(rs, r, zeile2);
  // With the rates in, the fills that typed ones stand against (item 30), so that the year's law
  // keeps them as typed.
  if (zeile2) {
    const Zusatzangaben z = ZusatzangabenDes(r);
    core::FuellungenGetippterSaetzeEinsetzen(rs, {z.kiStSatzFuellung, z.kiStPauschalFuellung, z.kammerFuellung});
  }
  // The constant rate as stated: it parks the tax-card allowance, and its rate is the one the
  // file holds (typed, or the year's); "ohne Soli" is the file's. The year's law shows them.
  rs.AnfSteuAktiv = r.AnfSteuAktiv;
  core::AnfangssteuerFreibetragUmschalten(rs);
  rs.AnfSteuSatz = r.AnfSteuSatz;
  rs.OhneSoliWert = r.OhneSoliWert;
  {
    const platform::SilentEvents zeigen;
    lohn.OhnSol.SetValue(rs.OhneSoliWert);
  }
  // The year shown without its click; its law applied to the statements by the function the
  // year buttons apply a year with.
  core::JahrestasteZeigen(lohn, rs.JahrCode);
  core::AngabenDesJahresMerken(rs);
  core::JahresrechtAnwenden(lohn.kontext(), rs.JahrCode);
  // A short-term employment holds the extra rate at 0 too, the file's rate set aside.
  ZusatzsatzZeigen(lohn, rs.KurzfristAktiv == 1 ? 0.0f : r.BeitrSatzKVZusatz);
  lohn.Klassenwahl_setzen();

  rs.NettoBeAbzug[2] = r.NettoBeAbzug[2];
  // The flat wage-tax rate is the law's for the statements (a short-term employment's 25, the
  // direct insurance's law, the year's rate), as the year's law has set it; the file's copy
  // has told the short-term employment.
  // The month bar shows the file's month; the month's law applies to the statements once,
  // whatever month the clean state had. The mini-job limit is the law's for that month, never
  // the file's copy.
  {
    const platform::SilentEvents zeigen;
    lohn.Monatsgeber.SetValue(rs.RechenMonat);
  }
  core::MonatsrechtAnwenden(lohn.kontext());
  BeamtenOhneKV(lohn);
}

}  // namespace

void ProfilAnwenden(mainwindow::Lohn& lohn, const Profillesung& lesung) {
  if (!lesung.profil) return;
  core::Rechenstand& rs = lohn.rs;
  const ProfileRecord& r = *lesung.profil;
  lohn.ProfilLaedt = 1;
  MitgliederUebernehmen(rs, lesung);
  // What the profile left stated for other years is not this file's.
  rs.Angaben = {};
  // The file's one-off values and what the user stated on them are the file's own, for the
  // file's year; the values the previous year's while its flag is set.
  rs.JahrCode = lesung.layout == Profillayout::Items59 ? kJahrAeltestesFormat : r.JahrCode;
  StundenpflichtteilAnwenden(rs, lesung);
  core::EinmalwerteEinesProfils(rs);
  // The statements made for other years come back with them (the reader has checked them);
  // the state keeps them in its memories, not in the reserved member.
  const Variant& andere = r.ProfilReserveFeld[kAngabenDerJahrePosten];
  if (andere.IsText()) {
    if (const auto angaben = core::AngabenDerJahreLesen(andere.AsText()))
      core::AngabenAndererJahreEinsetzen(rs, *angaben);
  }
  // (Item 31 of line 2 is the format's last item.)
  if (void* element = Zustandsadresse(rs, ProfilPosten().back())) *static_cast<Variant*>(element) = Variant();
  {
    // The extra rate is the file's (0 when the file has no line 2). One recomputation, at the end: a handler the way in still runs keeps its state effects
    // and leaves the recomputation to it.
    const core::NeuberechnungAufschieben einmal(lohn.kontext());
    LayoutAnwenden(lohn, lesung);
    EingabenAnwenden(lohn, r, lesung.MitZeile2());
    if (lesung.MitZeile2()) ZusatzangabenAnwenden(rs, ZusatzangabenDes(r), r);
    JahrUndSaetzeAnwenden(lohn, r, lesung.MitZeile2());
    // The health rate with every statement in, the bar showing it: under a short-term
    // employment up to 2008 the rate set aside, which item 30 may have named; a civil
    // servant's none.
    core::KrankenSatzZeigen(lohn.kontext());
  }
  // With every input of the file in, the one recomputation decides the one-off payment's March
  // clause and values.
  lohn.ProfilLaedt = 0;
  core::Neuberechnung(lohn.kontext());
  {
    const platform::SilentEvents zeigen;
    lohn.Kommentar.SetText(rs.KommentarText);
  }
  rs.Geaendert = 0;
}

void ProfilAblehnen(mainwindow::Lohn& lohn, const Profillesung& lesung, const std::string& pfad) {
  // The first line says what the file was taken for; the file and what is wrong with it
  // follow. Saving again in the current format helps a damaged profile or an older one, not
  // a file of another kind or an amount beyond its box's limit.
  std::string kopf = "Kann Datei nicht öffnen!";
  bool neuSpeichern = true;
  switch (lesung.ablehnung) {
    case Ablehnung::Beschaedigt:
      kopf += " Daten korrupt!";
      break;
    case Ablehnung::Veraltet:
      kopf += " Datenformat veraltet!";
      break;
    case Ablehnung::Fremd:
    case Ablehnung::ZuGross:
      neuSpeichern = false;
      break;
  }
  std::string text = kopf + "\n„" + pfad + "“\n" + lesung.fehler;
  if (neuSpeichern) text += "\nBitte Daten im aktuellen Format neu speichern!";
  lohn.dienste.messages.MsgBox(text, msg::kExclamation, "Abbruch");
  lohn.ProfilLaedt = 0;
}

}  // namespace tarvex::storage
