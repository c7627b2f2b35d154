// The close of the settings dialog: the button "&Schließen" checks the optional inputs of
// all seven tabs and writes them back into the calculation state, with the year-dependent
// values that depend on several tabs and the main window's displays that mirror them.
// The first check that fails says why and keeps the dialog open; a value it refuses is
// never stored.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/rechnung/beschaeftigung.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/einmalentscheidung.hpp"
#include "core/rechnung/einmalwerte.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/insolvenzumlage.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"
#include "storage/formate/profil.hpp"

namespace tarvex::dialogs {

namespace msg = platform::msg;
using core::AbMonat;
using core::JC;
using platform::Variant;

namespace {

// The tabs of the dialog, left to right.
enum Reiter : int { kSV = 0, kEinmal = 1, kKirche = 2, kVermoegen = 3, kVersorg = 4, kSonst1 = 5, kSonst2 = 6 };

// How the close reads a box: an amount, an amount that may be negative (the net additions
// and deductions), an amount whose empty text counts as 0 (the minimum church tax has no
// change handling that would fill it), or a whole number within a range.
enum class Lesart { Betrag, MitVorzeichen, LeerIstNull, Ganzzahl };

// The kinds of amounts the boxes hold, whose limits the profile reader judges the same items by.
constexpr platform::Betragsart kMonat = platform::Betragsart::Monat;
constexpr platform::Betragsart kJahr = platform::Betragsart::Jahr;
constexpr platform::Betragsart kProzent = platform::Betragsart::Prozent;

struct Lesefeld {
  platform::TextBox& feld;
  int reiter;
  platform::Betragsart betragsart = kMonat;  // the kind, whose limit the box takes at most (in magnitude)
  Lesart art = Lesart::Betrag;
  int16_t von = 0, bis = INT16_MAX;  // range of a whole number
};

bool Lesbar(const Lesefeld& f, const platform::Separators& trenner) {
  const std::string& text = f.feld.text();
  if (f.art == Lesart::LeerIstNull && text.empty()) return true;
  const std::optional<double> zahl =
      platform::StrictAmountUpTo(text, trenner, f.art == Lesart::MitVorzeichen, platform::Hoechstbetrag(f.betragsart));
  if (!zahl) return false;
  if (f.art != Lesart::Ganzzahl) return true;
  // A whole number is rounded as it is stored (halves to even) before its range is judged.
  if (*zahl >= INT16_MAX + 0.5) return false;
  const int16_t ganz = platform::ToInt16(*zahl);
  return ganz >= f.von && ganz <= f.bis;
}

// The number of a box the check has let through, as the state stores it.
float Betrag(const platform::TextBox& feld, const platform::Separators& trenner, bool vorzeichen = false) {
  return static_cast<float>(Zahl(feld.text(), trenner, vorzeichen).value_or(0.0));
}

int16_t Ganzzahl(const platform::TextBox& feld, const platform::Separators& trenner) {
  return platform::ToInt16(Zahl(feld.text(), trenner).value_or(0.0));
}

Schliessablehnung Meldung(std::string text, int reiter = -1, platform::TextBox* fokus = nullptr) {
  return {std::move(text), "", msg::kOkOnly, reiter, fokus};
}

// The question of a one-off payment in the transition zone, named as the range label names
// it ("Gleitzone" to 2019, "Übergangsbereich" from 2020), with what each answer does.
std::string Gleitzonenfrage(const core::Rechenstand& rs) {
  const bool gleitzone = rs.JahrCode < JC(2020);
  const std::string der = gleitzone ? "die Gleitzone" : "der Übergangsbereich";
  const std::string des = gleitzone ? "der Gleitzone" : "des Übergangsbereichs";
  std::string gross = der;
  gross[0] = 'D';
  return "Bei Einmalzahlungen ist " + der + " je nach Einzelfall nicht anzuwenden!\rSoll die Anwendung " + des +
         " jetzt ausgeschaltet werden?\r\rJa: Es gelten die allgemeinen Regeln.\rNein: " + gross +
         " gilt für das ganze Entgelt des Monats mit der Einmalzahlung.";
}

}  // namespace

// What one step of the close hands to a later one.
struct Op::Schliesswerte {
  double brutto = 0;     // the gross as entered
  float direktVers = 0;  // the direct insurance's box
  float vwlAnteil = 0;   // the employer's part of the capital-forming payments, as checked
};

std::optional<Schliessablehnung> Op::Schliessen() {
  Schliesswerte w;
  if (auto ablehnung = Eingaben_pruefen()) return ablehnung;
  if (auto ablehnung = Vorbedingungen_pruefen(w)) return ablehnung;
  Erste_Werte_zurueckschreiben();
  if (auto ablehnung = Bisheriges_SV_Brutto_uebernehmen()) return ablehnung;
  Jahreswerte_zurueckschreiben();
  if (auto ablehnung = Direktversicherung_und_VWL_pruefen(w)) return ablehnung;
  Werte_uebernehmen(w);
  Abschliessen(w);
  return std::nullopt;
}

// Every box the close reads holds a number before anything is checked or written: a text
// that is none is refused on its tab, in the order of the tabs.
std::optional<Schliessablehnung> Op::Eingaben_pruefen() {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  const Lesefeld lesefelder[] = {
      {FreiBeitrag, kSV},
      {FreiPflege, kSV},
      {Erstatt, kSV},
      {ErstPflege, kSV},
      {Monat, kEinmal, kMonat, Lesart::Ganzzahl, 1, 12},
      {SVtage, kEinmal, kMonat, Lesart::Ganzzahl},
      {EZbisher, kEinmal, kJahr},
      {SteuBisher, kEinmal, kJahr},
      {AltKV, kEinmal, kProzent},
      {SVBisher, kEinmal, kJahr},
      {SVbisherAV, kEinmal, kJahr},
      {SVbisherRV, kEinmal, kJahr},
      {MiniBeKir, kKirche, kMonat, Lesart::LeerIstNull},
      {MiniKir, kKirche, kMonat, Lesart::LeerIstNull},
      {GeldVorteil, kSonst1},
      {U1Text, kSonst1, kProzent},
      {U2Text, kSonst1, kProzent},
      {BGText, kSonst1, kProzent},
      {KammBei, kSonst1, kProzent},
      {Kammab, kSonst1},
      {Kammmax, kSonst1},
      {SVbrutto, kSonst1},
      {DirektVers, kSonst2},
      {SteuerFrei, kSonst2},
      {SonstAbzug(0), kSonst2, kMonat, Lesart::MitVorzeichen},
      {SonstAbzug(1), kSonst2, kMonat, Lesart::MitVorzeichen},
      {SonstAbzug(2), kSonst2, kMonat, Lesart::MitVorzeichen},
  };
  for (const Lesefeld& f : lesefelder) {
    if (!Lesbar(f, trenner))
      return Schliessablehnung{platform::kKeineGueltigeZahl, "", msg::kExclamation, f.reiter, &f.feld};
  }
  return std::nullopt;
}

// The checks of the one-off payment, the transition zone, short-term employment and the
// pension payments, before anything is written.
std::optional<Schliessablehnung> Op::Vorbedingungen_pruefen(Schliesswerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  w.brutto = rs.BruttoEingabe.ToDouble();
  w.direktVers = Betrag(DirektVers, trenner);

  // A small special payment before 2004 belongs to the gross.
  const int16_t kleineSonderzahlung = rs.JahrCode <= JC(2001) ? 300 : 150;
  if (rs.JahrCode < JC(2004) && rs.EZBetrag > 0 && rs.EZBetrag <= kleineSonderzahlung) {
    return Meldung("Sonderzahlungen bis " + core::Betragstext(rs, Variant(kleineSonderzahlung)) +
                   " sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!");
  }
  // Under the March clause the previous December's rate from payments of 2016 is the
  // insurer's whole rate, which cannot lie below the general rate; 0 takes the default.
  if (AltKV.visible) {
    const float satz = Betrag(AltKV, trenner);
    if (satz != 0) {
      if (auto text = core::KVSatzDezemberAblehnung(rs, satz)) return Meldung(*text, kEinmal, &AltKV);
    }
  }
  // A direct insurance of the tax-free law paid from a one-off payment needs one.
  if (rs.EZBetrag == 0 && rs.DVVerzicht == 0 && rs.DVNeuesRecht == 1) {
    return Meldung("Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte korrigieren!");
  }
  // A one-off payment in the transition zone: the user decides whether the zone stays, where
  // that decides the month's figures, i.e. while the gross with the payment stays within the
  // zone's upper limit (above it the general rules take the whole pay either way). The
  // protected employment of October 2022 to 2023 takes its rule by law whatever the switch,
  // payment or not: the question would decide nothing there.
  if (rs.GleitzoneAn != 0 && rs.EZBetrag > 0) {
    // The kind of employment the dialog's gross and payment make.
    const core::Beschaeftigungsart art =
        core::BeschaeftigungBestimmen(rs, platform::Currency::FromDouble(w.brutto), rs.EZBetrag);
    if (art.bereich == core::Beschaeftigungsart::Bereich::Uebergangsbereich && art.zonenverfahren &&
        !art.zahlungUeberObergrenze) {
      const int16_t antwort =
          lohn_.dienste.messages.MsgBox(Gleitzonenfrage(rs), msg::kYesNo + msg::kInformation, "Wichtiger Hinweis");
      if (antwort == msg::kYes) rs.GleitzoneAn = 0;
    }
  }
  // Short-term employment bears no direct insurance.
  if (w.direktVers > 0 && rs.PauschalsteuerSatz == 25) {
    return Meldung("Bei kurzfristiger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!");
  }
  // Pension payments are part of the gross and need their first month's amount.
  if (rs.VersorgBezug > w.brutto) return Meldung("Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!");
  // Tax-free pay is part of the gross: more would leave a negative taxable and liable pay.
  if (platform::Cents(Betrag(SteuerFrei, trenner)) > platform::Cents(platform::Currency::FromDouble(w.brutto))) {
    return Meldung("Steuerfreie Bezüge größer als Bruttobezüge! Bitte korrigieren!", kSonst2, &SteuerFrei);
  }
  if (rs.VersorgBezug > 0 && rs.VersorgBezugJan == platform::Currency()) {
    return Meldung("Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!", kVersorg,
                   &JanVBezug);
  }
  return std::nullopt;
}

// The net additions and deductions, the month and the levy rates go back first.
void Op::Erste_Werte_zurueckschreiben() {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  // The month scroll bar runs the main window's month handling at once.
  for (int16_t i = 0; i <= 2; ++i) rs.NettoBeAbzug[i] = Betrag(SonstAbzug(i), trenner, true);
  lohn_.Monatsgeber.SetValue(rs.RechenMonat);
  rs.SatzBG = Variant(BGText.text());
  rs.SatzU1 = Variant(U1Text.text());
  rs.SatzU2 = Variant(U2Text.text());
}

// Whether a year-to-date box of the precise method is stored: always under that method; under
// the automatic one, whose tab shows them at 0, only where the tab changed it (the precise
// method chosen and left again), so that the values typed for the precise method stay.
bool Op::Uebernehmen(const platform::TextBox& feld) const { return lohn_.rs.EZModus == 1 || Veraendert(feld); }

// The contribution days and the contribution gross so far, each checked against the months
// of the year before it is stored.
std::optional<Schliessablehnung> Op::Bisheriges_SV_Brutto_uebernehmen() {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  // Contribution days of the precise method: 30 a month at most. Under the March clause
  // a payment of January to March counts to the previous year, which the check cannot see.
  const bool imLaufendenJahr = rs.MaerzKlausel == 0 || (rs.MaerzKlausel == -1 && rs.RechenMonat > 3);
  const int16_t svTage = Ganzzahl(SVtage, trenner);
  if (imLaufendenJahr) {
    const int32_t hoechstens = core::SVTageHoechstens(rs);
    if (rs.EZBetrag > 0 && svTage > hoechstens && rs.EZModus == 1) {
      return Meldung("Anzahl der SV-Tage zu hoch, maximal " + std::to_string(hoechstens) +
                         " (30 pro Monat) möglich! Bitte korrigieren!",
                     kEinmal, &SVtage);
    }
  }
  if (Uebernehmen(SVtage)) rs.SVTageAnzahl = svTage;

  // Contribution gross of the year up to the previous month: at most that many
  // months at the ceilings the computation uses (commuter areas and miners' scheme included).
  const float bisherKV = Betrag(SVBisher, trenner);
  const float bisherAV = Betrag(SVbisherAV, trenner);
  const float bisherRV = Betrag(SVbisherRV, trenner);
  if (rs.EZModus == 1 && imLaufendenJahr) {
    const int16_t vormonate = platform::Sub(rs.RechenMonat, int16_t{1});
    const struct {
      float wert, grenze;
      const char* zweig;
      platform::TextBox& feld;
    } kumuliert[] = {
        {bisherKV, rs.BemGrenzeKV, "KV/PV", SVBisher},
        {bisherRV, rs.BemGrenzeRV, "RV", SVbisherRV},
        {bisherAV, rs.BemGrenzeAV, "AV", SVbisherAV},
    };
    for (const auto& k : kumuliert) {
      if (!core::SVBruttoBisherZuHoch(rs, k.wert, k.grenze)) continue;
      variante(1).SetValue(true);
      return Meldung("Bisheriges kumuliertes SV-Brutto der " + std::string(k.zweig) +
                         " bis zum Vormonat darf nicht höher als das " + std::to_string(vormonate) +
                         "-fache der Beitragsbemessungsgrenze sein! Bitte korrigieren!",
                     -1, &k.feld);
    }
  }
  if (Uebernehmen(SVBisher)) rs.SVBruttoBisherKV = bisherKV;
  if (Uebernehmen(SVbisherAV)) rs.SVBruttoBisherAV = bisherAV;
  if (Uebernehmen(SVbisherRV)) rs.SVBruttoBisherRV = bisherRV;
  return std::nullopt;
}

// The year so far, the church-tax minimum, the chamber levy, the month and the texts.
void Op::Jahreswerte_zurueckschreiben() {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  if (Uebernehmen(SteuBisher)) rs.SteuerBruttoBisher = Betrag(SteuBisher, trenner);
  if (Uebernehmen(EZbisher)) rs.EinmalBisher = Betrag(EZbisher, trenner);
  // The tab's decision on the clause and the values is the recomputation's from here.
  rs.EinmalEntscheidung = einmal_;
  // The previous December's rate as typed (0: the rate in force, which follows the year); the
  // rate the box showed for one never typed stays untyped.
  if (Veraendert(AltKV)) rs.KVSatzVorjahr = Betrag(AltKV, trenner);
  if (Veraendert(MiniKir)) rs.KiStMindest = Variant(MiniKir.text());
  if (Veraendert(MiniBeKir)) rs.KiStMindestBetrag = Betrag(MiniBeKir, trenner);
  // The chamber levy as the boxes show it, where they show another value than the loading
  // gave them (its rate shows two decimals: a rate typed with more keeps them).
  if (Veraendert(KammBei)) rs.KammerSatz = Betrag(KammBei, trenner);
  if (Veraendert(Kammab)) rs.KammerAb = Betrag(Kammab, trenner);
  if (Veraendert(Kammmax)) rs.KammerMax = Betrag(Kammmax, trenner);
  rs.RechenMonat = Ganzzahl(Monat, trenner);
  rs.SteuerfreiText = SteuFreiBen.text();
  rs.NettoAbzugText1 = BenennungAbzug(0).text();
  rs.NettoAbzugText2 = BenennungAbzug(1).text();
  rs.NettoAbzugText3 = BenennungAbzug(2).text();
  rs.SVBruttoAbw = Betrag(SVbrutto, trenner);
}

// The direct insurance against the one-off payment and the employer's part of the
// capital-forming payments against their total.
std::optional<Schliessablehnung> Op::Direktversicherung_und_VWL_pruefen(Schliesswerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // A direct insurance above the one-off payment it is paid out of is no error: the month's
  // net pay bears the rest, and the status line says how much.
  // The employer's part of the capital-forming payments: the option's amount (steps of
  // 10 euro, of 13 DM before 2002) or the amount typed for "anderer Wert". A total typed
  // after the part was chosen may have fallen below it.
  constexpr int16_t kAndererWert = 7;
  const int16_t vwlSchritt = rs.JahrCode >= JC(2002) ? 10 : 13;
  // The typed part is the one the box shows: the opening's loading filled it from the state and
  // kept nothing of its way in the state.
  w.vwlAnteil =
      ArbGebTeilWahl >= kAndererWert ? Betrag(Text1, rs.separators) : platform::Mul(ArbGebTeilWahl, vwlSchritt);
  if (w.vwlAnteil > rs.VWLBetrag) {
    return Schliessablehnung{
        "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!",
        "Eingabe korrigieren!", msg::kExclamation, kVermoegen, ArbGebTeilWahl >= kAndererWert ? &Text1 : nullptr};
  }
  rs.DVBeitrag = w.direktVers;
  return std::nullopt;
}

// What the checks let through: benefit in kind, the capital-forming payments, church tax
// and the region, with the main window's displays that mirror them.
void Op::Werte_uebernehmen(const Schliesswerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  // Benefit in kind.
  rs.GeldwVorteil = Betrag(GeldVorteil, trenner);
  lohn_.VorteilsGeld.SetCaption(core::Betragstext(rs, Variant(rs.GeldwVorteil)));

  // The employer's part of the capital-forming payments, as checked above.
  rs.VWLAGAnteil = w.vwlAnteil;
  lohn_.VermLeistu.SetCaption(core::Betragstext(rs, Variant(rs.VWLBetrag)));

  // A completed close changes the profile; whether it changed an item is settled once the
  // close is through (Befehl1_Click).
  rs.Geaendert = 1;

  // Church tax: rate, cap and flat rate as chosen; no rate without liability.
  if (Acht.value()) rs.KiStSatz = 8;
  if (Neun.value()) rs.KiStSatz = 9;
  const float kappung[] = {0.0f, 3.0f, 3.5f, 4.0f};
  const platform::OptionButton* kappungsOptionen[] = {&Option1, &Option2, &Option3, &Option4};
  for (int i = 0; i < 4; ++i) {
    if (kappungsOptionen[i]->value()) rs.KiStKappSatz = kappung[i];
  }
  // The option that stands for the stored rate keeps that rate (4 % stays 4 % in a year whose
  // lowest option is 4,5 %); another option stores its rate.
  const int16_t gespeichert = PauKir_zum_Satz(rs.KiStPauschalSatz);
  if (gespeichert < 0 || !PauKir(gespeichert).value()) {
    for (int i = PauKir.first(); i <= PauKir.last(); ++i) {
      if (PauKir(i).value()) rs.KiStPauschalSatz = PauKir_Satz(static_cast<int16_t>(i));
    }
  }
  if (Kirchensteuerpflichtig.value() == 0) rs.KiStSatz = 0;

  // Residence in the new federal states.
  rs.LandNeu = NeueLaender.value() != 0 ? 1 : 0;
  // The employer's part beside the capital-forming payments is shown by the recomputation
  // that follows every close.
}

// Nothing can stop the close any more: the dialog goes, and the flat rate, the year's
// follow-up, the private insurance and the tax-free amounts are written.
void Op::Abschliessen(const Schliesswerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  const platform::Separators& trenner = rs.separators;
  lohn_.dienste.forms.Hide(*this);

  // Flat wage-tax rate: 25 for short-term employment; from 2005 a direct insurance is
  // flat-taxed (20) only under the old law, the new law's contribution is tax-free. Without
  // either the rate taxes nothing and stays as the year set it.
  const int16_t jahressatz = rs.tabellen.JahrPauschalSatz[core::Jahrestabellen::JahrIndex(rs.JahrCode)];
  if (Kurzfrist.value() != 0) {
    rs.PauschalsteuerSatz = 25;
  } else if (w.direktVers > 0) {
    rs.PauschalsteuerSatz = jahressatz;
    if (rs.JahrCode >= JC(2005)) rs.PauschalsteuerSatz = rs.DVNeuesRecht == 0 ? 20 : 0;
  } else if (rs.PauschalsteuerSatz != 0 && rs.PauschalsteuerSatz != jahressatz) {
    rs.PauschalsteuerSatz = jahressatz;
  }

  core::Jahrnachlauf();

  // Voluntary or private health and care insurance.
  rs.PrivKVZuschuss = Betrag(Erstatt, trenner);
  rs.PrivKVBeitrag = Betrag(FreiBeitrag, trenner);
  rs.PrivPVBeitrag = Betrag(FreiPflege, trenner);
  rs.PrivPVZuschuss = Betrag(ErstPflege, trenner);

  // The general tax-free amount as typed; the company pension's parts as the law derives them
  // (the boxes only show them).
  rs.SteuerfreiAllg = Betrag(SteuerFrei, trenner);
  core::BAVTeileSetzen(rs);

  // Insolvency levy of the year, unless the employer is exempt.
  core::InsoUmlageSatzSetzen(rs);
}

void Op::Ablehnung_zeigen(const Schliessablehnung& ablehnung) {
  lohn_.dienste.messages.MsgBox(ablehnung.text, ablehnung.stil, ablehnung.titel);
  if (ablehnung.tab >= 0) SSTab1.SetTab(ablehnung.tab);
  if (ablehnung.fokus) {
    SetFocus(*ablehnung.fokus);
    mainwindow::Text_markieren(*ablehnung.fokus);
  }
}

void Op::Befehl1_Click() {
  if (const std::optional<Schliessablehnung> ablehnung = Schliessen()) {
    Ablehnung_zeigen(*ablehnung);
    return;
  }
  core::Rechenstand& rs = lohn_.rs;
  // Closed without a change to any item of the profile, the profile is as unchanged as it was
  // when the dialog opened: no save question for nothing.
  if (!ProfilGeaendert()) rs.Geaendert = beimOeffnen_->Geaendert;
  if (rs.ImmerVordergrund != 0) lohn_.SetEnabled(true);
  // The health-rate scroll bar follows the rate; a new position runs its handling.
  lohn_.HBildlauf1.SetValue(core::KVReglerwert(rs));
  lohn_.dienste.forms.Unload(*this);
}

bool Op::ProfilGeaendert() {
  if (!beimOeffnen_) return true;
  core::Rechenstand& rs = lohn_.rs;
  if (!(storage::Mitgliedsposten(rs) == storage::Mitgliedsposten(*beimOeffnen_))) return true;
  // The one-off tab's statements, which the profile keeps in two reserved items, too.
  const core::Einmalangaben jetzt = core::EinmalangabenFuerProfil(rs);
  const core::Einmalangaben vorher = core::EinmalangabenFuerProfil(*beimOeffnen_);
  return jetzt.kennung != vorher.kennung || jetzt.andereWerte != vorher.andereWerte;
}

void Op::Form_QueryUnload(int16_t& /*Cancel*/, int16_t UnloadMode) {
  if (UnloadMode != platform::unload::kControlMenu) return;
  core::Rechenstand& rs = lohn_.rs;
  // The untick is a statement for its year, the tab's other memories belong to boxes the close
  // box does not store.
  rs.EinmalEntscheidung.abwahlJahre = einmal_.abwahlJahre;
  // The month typed on the tab is the state's month already; its bar's handling shows it,
  // applies its law and recomputes, as "Schließen" has it done.
  lohn_.Monatsgeber.SetValue(rs.RechenMonat);
  // What stays is a change of the profile: closing the program then asks to save it.
  if (ProfilGeaendert()) rs.Geaendert = 1;
}

}  // namespace tarvex::dialogs
