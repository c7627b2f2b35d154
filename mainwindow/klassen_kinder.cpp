// The wage-tax profile on the main window: the tax class (with the constant-rate frame and
// the class IV factor field), the child allowances in halves with the number box for more
// than four, the choice between child benefit and child allowances, the subsistence-minimum
// table of 1993 to 1995, and the kind of wage-tax table, whose right press switches every
// contribution rate off (civil servants) and whose left press restores the year's rates.
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/altersfreiheit.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/versorgung_kindergeld.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/rounding.hpp"

namespace tarvex::mainwindow {

namespace {

using core::Kindergeld;

namespace msg = platform::msg;
using platform::Mul;

// A three-dimensional option reports -1 when it is selected.
constexpr int16_t kGewaehlt = -1;

bool Altersrentner(const core::Rechenstand& rs) { return rs.Alter64 == 1 && rs.AltersrentenBezug == 1; }

using core::KrankenSatzNachGesetz;

const char* const kKlassenHinweise[] = {
    "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte nicht einkommensteuerpflichtig",
    "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)",
    "z.B. bei Doppelverdienern für den >60% verdienenden; oder wenn Ehegatte steuerpfltg. ohne Einkommen",
    "z. B. doppelverdienende Verheiratete mit etwa gleich hohem Einkommen",
    "z. B. bei verheirateten Doppelverdienern für den weniger verdienenden (< 40% des Gesamteinkommens)",
    "z. B. bei zweitem oder weiterem Arbeitsverhältnis mit Lohnsteuerkarte",
};

// The year's default rates a left press on a table option asks for: insured in every branch,
// except that a pensioner drawing the old-age pension pays no pension and unemployment
// contributions.
void Vorgabesaetze(Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  rs.SVPflicht = 1;
  const float an = Altersrentner(rs) ? 0.0f : 1.0f;
  rs.AVSatzAn = an;
  rs.RVSatzAn = an;
  rs.KnappSatzAn = an;
  rs.PVSatzAn = 1.0f;
  core::JahrParameterSetzen(rs, lohn);
  rs.BeitrSatzPV = rs.JahrCode == core::JC(1996) ? rs.PVSatz1996
                                                 : rs.tabellen.JahrPVSatz[core::Jahrestabellen::JahrIndex(rs.JahrCode)];
  rs.BeitrSatzKV = rs.JahrCode < core::JC(2009) ? rs.KVSatzMerk : KrankenSatzNachGesetz(rs);
  lohn.HBildlauf1.SetValue(core::KVSatzReglerwert(rs.BeitrSatzKV));
}

}  // namespace

void Lohn::KlassenKinderVerbinden() {
  // A single click on the frame sets the class allowances again; its double click
  // toggles the constant rate (connected with the menus).
  Steuerklassenwahl.onClick = [this] { core::Klassenfreibetraegesetzen(k_); };
  OhnSol.onClick = [this] { OhnSol_Click(OhnSol.value()); };

  Kinder.ForEach([this](pf::OptionButton& b) {
    const int16_t index = b.index();
    b.onClick = [this, index] { Kinder_Click(index, Kinder(index).value() ? kGewaehlt : int16_t{0}); };
  });
  MehrKind.hint = "Anzahl nicht begrenzt, ggf. erfolgt Rundung auf --,5.";

  Kindgeldwahl.onClick = [this] { Kindgeldwahl_Click(Kindgeldwahl.value()); };
  ZTAB.hint = "Zur Freistellung des Existenzminimums.";
  ZTAB.onClick = [this] { ZTAB_Click(ZTAB.value()); };

  Sorge.hint = "Art der zu verwendenden Lohnsteuertabelle!";
}

// ---- Tax class ----------------------------------------------------------------------------

void Lohn::Steuerklasse_Click(int16_t Index) { core::Steuerklasse_Click(k_, Index); }

void Lohn::Steuerklasse_MouseMove(int16_t Index) {
  if (Index < 1 || Index > 6) return;
  if (Index == 2 && rs.JahrCode <= core::JC(2003)) {
    lblStatus.SetCaption("Alleinerziehende mit Kindern");
    return;
  }
  lblStatus.SetCaption(kKlassenHinweise[Index - 1]);
}

void Lohn::Steuerklassenwahl_MouseMove() {
  lblStatus.SetCaption(Anfangsfeld.visible
                           ? "Doppelklick zum Einschalten der Lohnsteuerklassen"
                           : "Siehe Lohnsteuerkarte - Doppelklick für konstanten Steuersatz, auch Null.");
}

void Lohn::OhnSol_Click(int16_t Value) { core::OhnSol_Click(k_, Value); }

// ---- Child allowances -----------------------------------------------------------------------

void Lohn::Kinder_Click(int16_t Index, int16_t Value) { core::Kinder_Click(k_, Index, Value); }

void Lohn::MehrKind_Change() { core::MehrKind_Change(k_); }

void Lohn::MehrKind_GotFocus() { Text_markieren(MehrKind); }

void Lohn::MehrKind_Validate() { core::MehrKind_Validate(k_); }

// 2,7 typed shows as the 2,5 that counts.
void Lohn::MehrKind_LostFocus() { core::MehrKind_zeigen(k_); }

void Lohn::Kinderfreibetrag_anzeigen() { core::Kinderfreibetrag_anzeigen(k_); }

void Lohn::Kinderfreibetraegewahl_MouseMove() { lblStatus.SetCaption("Siehe Lohnsteuerkarte!"); }

void Lohn::Kinderfreibetraege_MouseMove() {
  lblStatus.SetCaption("Kinderfreibeträge werden bei der Lohnsteuerberechnung nicht berücksichtigt!");
}

// ---- Child benefit and subsistence-minimum table ----------------------------------------------

void Lohn::Kindergeldwahl_zeigen() { core::Kindergeldwahl_zeigen(k_); }

void Lohn::Kindgeldwahl_Click(int16_t Value) { core::Kindgeldwahl_Click(k_, Value); }

void Lohn::Kindgeldwahl_MouseMove() {
  lblStatus.SetCaption(
      "Lohnsteuerberechnung immer ohne Kinderfreibeträge! Familienleistungsausgleich erfolgt über das Kindergeld!");
}

void Lohn::ZTAB_Click(int16_t Value) { core::ZTAB_Click(k_, Value); }

// ---- Wage-tax table -----------------------------------------------------------------------

void Lohn::VorPausch_Click(int16_t /*Index*/) { core::VorPausch_Click(k_); }

void Lohn::VorPausch_MouseDown(int16_t Index, int16_t Button) {
  // A left press on "allgemeine" that the working pensioner's rule refuses asks for nothing: no
  // rates, and its click says why. Out of the civil servants' mode it still asks for the year's
  // rates; only the table stays the one in force.
  const bool beamter = rs.BeamtenSVfrei == 2;
  if (Button != pf::kRightButton && Index == 0 && !beamter && core::AllgemeineTabelleAusgeschlossen(rs)) return;
  core::JahrParameterSetzen(rs, *this);
  if (rs.BeitrSatzPV > 0) rs.PVSatzJahr = rs.BeitrSatzPV;
  if (rs.BeitrSatzKV > 0) rs.KVSatzMerk = rs.BeitrSatzKV;

  if (Button == pf::kRightButton) {
    // Civil servants: no social insurance at all, privately insured.
    rs.BeamtenSVfrei = 2;
    VorPausch(Index).SetValue(true);
    rs.SVPflicht = 0;
    rs.BeitrSatzKV = 0;
    rs.BeitrSatzPV = 0;
    rs.BeitrSatzAV = 0;
    rs.BeitrSatzRV = 0;
    rs.KnappZuschlagSatz = 0;
    rs.KnappSatzAn = 0;
    rs.KVSatzVorjahrMerk = rs.KVSatzVorjahr;
    rs.KVSatzVorjahr = 0;
    rs.PrivKVAktiv = 1;
    KVPLUSCmb.SetVisible(false);
    if (rs.JahrCode >= core::JC(2010)) PVP.SetVisible(false);
    if (core::AbMonat(rs, 2023, 7)) PflegeKinderCmb.SetVisible(false);
  } else {
    // The year's default rates.
    if (rs.JahrCode >= core::JC(2010)) PVP.SetVisible(true);
    if (rs.JahrCode >= core::JC(2015)) KVPLUSCmb.SetVisible(true);
    if (core::AbMonat(rs, 2023, 7) && rs.PVKinderlosZuschlag == 0) PflegeKinderCmb.SetVisible(true);
    rs.BeamtenSVfrei = 0;
    rs.PrivKVAktiv = 0;
    rs.SVAutoModus = 3;
    // A short-term employment is free of every contribution (§ 8 Abs. 1 Nr. 2 SGB IV): while
    // its tick stands the press takes no rate; the untick brings the year's rates.
    if (rs.KurzfristAktiv != 1) Vorgabesaetze(*this);
    rs.KVSatzVorjahr = rs.KVSatzVorjahrMerk;
  }
  // From 2009 the scroll bar shows the rate in force (0 for civil servants); before, a right
  // press leaves it where it was.
  if (rs.JahrCode >= core::JC(2009)) HBildlauf1.SetValue(core::KVSatzReglerwert(rs.BeitrSatzKV));
  core::Neuberechnung(k_);
  rs.Geaendert = 1;
}

void Lohn::VorPausch_MouseMove(int16_t Index) {
  if (Index == 0 && core::AllgemeineTabelleAusgeschlossen(rs)) {
    lblStatus.SetCaption(core::kAllgemeineTabelleAbgelehnt);
  } else if (rs.AnfSteuAktiv != 0) {
    lblStatus.SetCaption("Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!");
  } else if (Index == 0) {
    lblStatus.SetCaption("Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  -  Klick rechts für SV-Werte NULL");
  } else {
    lblStatus.SetCaption(
        "Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte, GS/GF  -  Klick rechts für SV-Werte NULL");
  }
}

}  // namespace tarvex::mainwindow
