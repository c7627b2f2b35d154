// Tab 5 "Sonst1" of the settings dialog: the monthly benefit in kind, short-term employment,
// the employer's levies U1, U2, accident insurance and insolvency, the employee chamber
// contribution and a deviating contribution gross. Short-term employment, the insolvency
// levy and the deviating-gross switch act on the calculation state at once; the amounts and
// rates typed here wait for the close.

#include "core/rechnung/monatswahl.hpp"
#include "core/tarif/insolvenzumlage.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"

namespace tarvex::dialogs {

namespace {

using core::Jahrestabellen;
using core::JC;
using core::Rechenstand;

constexpr int16_t kKurzfristSteuersatz = 25;  // flat wage tax of short-term employment, percent

constexpr const char* kUmlageHinweis = "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK.";

}  // namespace

void Op::Kurzfrist_Click() {
  Rechenstand& rs = lohn_.rs;
  // The extra health rate is kept aside before anything holds it at 0.
  if (rs.BeitrSatzKVZusatz > 0) rs.KVZusatzMerk = rs.BeitrSatzKVZusatz;
  if (Kurzfrist.value() != 0) {
    // Short-term employment is free of every contribution: each rate still on is switched
    // off as its label's double click does, in this order.
    rs.SVPflicht = 0;
    rs.PauschalsteuerSatz = kKurzfristSteuersatz;
    rs.KurzfristAktiv = 1;
    if (rs.BeitrSatzAV > 0) SatzArbeitslos_DblClick();
    if (rs.BeitrSatzRV > 0) SatzRente_DblClick();
    if (rs.BeitrSatzPV > 0) SatzPflege_DblClick();
    if (rs.BeitrSatzKV > 0) SatzKrank_DblClick();
    rs.BeitrSatzKVZusatz = 0;
  } else {
    // The rates of the year come back, except where the person pays none anyway: a civil
    // servant under the special table pays no contribution at all, an old-age pensioner
    // none to the pension and unemployment insurance.
    const Jahrestabellen& t = rs.tabellen;
    const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
    const bool beamter = rs.BeamtenSVfrei == 2;
    const bool rentenfrei = beamter || rs.AltersrentenBezug == 1;
    rs.SVPflicht = 1;
    rs.KurzfristAktiv = 0;
    rs.PauschalsteuerSatz = t.JahrPauschalSatz[jahr];
    // The pension rate fell on 1 April 1999 and the care rate rose on 1 July 1996: those
    // years take the month's rate.
    const float rente = rs.JahrCode == JC(1999) ? rs.RVSatz1999 : t.JahrRVSatz[jahr];
    rs.BeitrSatzRV = rentenfrei ? 0 : rente;
    rs.KnappZuschlagSatz = rentenfrei ? 0 : t.JahrKnappSatz[jahr];
    rs.BeitrSatzAV = rentenfrei ? 0 : t.JahrAVSatz[jahr];
    // The health rate kept aside by the tick; where none was kept (a profile read with the box
    // ticked holds the rate at 0), from 2009 the rate the law fixes, as a double click on its
    // label brings it back.
    const bool gesetz = rs.KVSatzMerk <= 0 && rs.JahrCode >= JC(2009);
    const float kranken = gesetz ? core::KrankenSatzNachGesetz(rs) : rs.KVSatzMerk;
    rs.BeitrSatzKV = beamter ? 0 : kranken;
    rs.PVSatzJahr = t.JahrPVSatz[jahr];
    // The care switch is on again also in a year before care insurance existed (1992-1994), so
    // that a later year charges it.
    rs.PVSatzAn = beamter ? 0.0f : 1.0f;
    const float pflege = rs.JahrCode == JC(1996) ? rs.PVSatz1996 : t.JahrPVSatz[jahr];
    rs.BeitrSatzPV = beamter ? 0 : pflege;
    const float schalter = rentenfrei ? 0.0f : 1.0f;
    rs.RVSatzAn = schalter;
    rs.KnappSatzAn = schalter;
    rs.AVSatzAn = schalter;
    rs.BeitrSatzKVZusatz = beamter ? 0 : rs.KVZusatzMerk;
    // The miners' combined label keeps its text until the next refresh of tab 0.
    SatzPflege.SetCaption(Zahltext(rs.BeitrSatzPV, rs.separators));
    SatzArbeitslos.SetCaption(Zahltext(rs.BeitrSatzAV, rs.separators));
    SatzRente.SetCaption(Zahltext(rs.BeitrSatzRV, rs.separators));
    SatzKrank.SetCaption(Zahltext(rs.BeitrSatzKV, rs.separators));
  }
  // The main window's extra-rate box shows the rate now in force; its change takes it over.
  lohn_.KVPLUSCmb.SetText(Zahltext(rs.BeitrSatzKVZusatz, rs.separators));
  Erstattung_rechnen(rs.SVAutoModus);
}

void Op::InsoChk_Click() {
  Rechenstand& rs = lohn_.rs;
  rs.InsoUmlageWeg = InsoChk.value() != 0 ? 0 : 1;
  core::InsoUmlageSatzSetzen(rs);
  InsoChk.SetCaption("(InsoU) U3 " + Zahltext(rs.InsoUmlageSatz, rs.separators) + "%");
}

void Op::Check3D2_Click() {
  const bool abweichend = Check3D2.value() != 0;
  SVbrutto.SetVisible(abweichend);
  if (!abweichend) SVbrutto.SetText("0");
  lohn_.rs.SVBruttoAbwAktiv = abweichend ? 1 : 0;
}

// The boxes store nothing: the close reads them. The levy rates clean up their text as it
// changes; the amounts only turn an empty box into "0", and the close refuses what is no
// number.
void Op::GeldVorteil_Change() { LeerZuNull(GeldVorteil); }
void Op::U1Text_Change() { Bereinigen(U1Text, lohn_.rs.separators); }
void Op::U2Text_Change() { Bereinigen(U2Text, lohn_.rs.separators); }
void Op::BGText_Change() { Bereinigen(BGText, lohn_.rs.separators); }
void Op::KammBei_Change() { LeerZuNull(KammBei); }
void Op::Kammab_Change() { LeerZuNull(Kammab); }
void Op::Kammmax_Change() { LeerZuNull(Kammmax); }
void Op::SVbrutto_Change() { LeerZuNull(SVbrutto); }

void Op::GeldVorteil_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::U1Text_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::U2Text_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::BGText_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::KammBei_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::Kammab_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::Kammmax_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::SVbrutto_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::GeldVorteil_GotFocus() { mainwindow::Text_markieren(GeldVorteil); }
void Op::U1Text_GotFocus() { mainwindow::Text_markieren(U1Text); }
void Op::U2Text_GotFocus() { mainwindow::Text_markieren(U2Text); }
void Op::BGText_GotFocus() { mainwindow::Text_markieren(BGText); }
void Op::KammBei_GotFocus() { mainwindow::Text_markieren(KammBei); }
void Op::Kammab_GotFocus() { mainwindow::Text_markieren(Kammab); }
void Op::Kammmax_GotFocus() { mainwindow::Text_markieren(Kammmax); }
void Op::SVbrutto_GotFocus() { mainwindow::Text_markieren(SVbrutto); }

void Op::Bezeichnung22_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Zum Beispiel die Nutzung eines Firmenwagens; Betrag ist in angegebener Höhe steuerpflichtig.");
}

void Op::U1Text_MouseMove() { lohn_.lblStatus.SetCaption(kUmlageHinweis); }
void Op::U2Text_MouseMove() { lohn_.lblStatus.SetCaption(kUmlageHinweis); }

void Op::BGText_MouseMove() {
  lohn_.lblStatus.SetCaption("Gesetzliche Unfallpflichtversicherung durch den Arbeitgeber");
}

void Op::Kammmax_MouseMove() { lohn_.lblStatus.SetCaption("Ohne Obergrenze bitte 0 (Null) eingeben!"); }

void Op::Check3D2_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Als Vorgabe werden steuerfreie Einnahmen bereits abgezogen: nur falls davon abweichend bitte korrigieren!");
}

}  // namespace tarvex::dialogs
