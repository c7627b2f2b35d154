// Tab 0 "SV" of the settings dialog: region, federal state, miners' insurance, the Saxony
// care rule, the commuter's ceiling areas, switching the contribution rates off and on, and
// the mini-job options window. These handlers write the calculation state at once.

#include <string>

#include "core/rechnung/monatswahl.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/gering.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::dialogs {

namespace {

using core::AbMonat;
using core::Jahrestabellen;
using core::JC;
using core::Rechenstand;

// The state lists: LandNamen holds the six eastern states first, then the eleven western.
constexpr int kOstLaender = 6;
constexpr int kWestLaender = 11;
constexpr int16_t kSachsen = 3, kSachsenAnhalt = 4;  // East list
constexpr int16_t kNiedersachsen = 6;                // West list
constexpr int16_t kBremen = 3, kSaarland = 9;        // West list: the states with an employee chamber

// What choosing a state presets on the church-tax and levy tabs besides the minimum church
// taxes and the flat church-tax rate, which come from the states' tables by year.
struct Landesvorgaben {
  bool neunProzent;     // church rate 9 %, else 8 %
  bool kammerAusStart;  // the employee chamber levy of the start settings applies
};

Landesvorgaben VorgabenDesLandes(const Rechenstand& rs, int16_t landNeu, int16_t landIndex) {
  const bool bis2000 = rs.JahrCode < JC(2001);
  if (landNeu == 1) return {true, false};  // every eastern state: 9 %
  switch (landIndex) {
    case 0:  // Baden-Württemberg
    case 1:  // Bayern
      return {false, false};
    case kBremen:
      return {!bis2000, true};
    case 4:  // Hamburg
      return {!bis2000, false};
    case kSaarland:
      return {true, true};
    default:  // Berlin, Hessen, Niedersachsen, Nordrhein-Westfalen, Rheinland-Pfalz, Schleswig-Holstein
      return {true, false};
  }
}

// The upper limit the mini-job options speak of: the mini-job limit before April 2003, then
// the transition zone's upper limit of the period, as the computation takes it.
float Geringfuegigkeitsgrenze(const Rechenstand& rs) {
  if (!AbMonat(rs, 2003, 4)) return rs.GeringGrenze;
  Rechenstand zeitraum = rs;
  core::GleitzoneObergrenzeSetzen(zeitraum);
  return zeitraum.GleitzoneObergrenze;
}

// The rate labels' hint depends on whether the rate is off.
std::string SatzHinweis(const pf::Label& satz) {
  return satz.caption() == "0" ? "Doppelklick setzt Beitragssatz auf Standard zurück!"
                               : "Doppelklick setzt Beitragssatz auf Null!";
}

}  // namespace

void Op::SVAnzeige_auffrischen() {
  Grenzen_Saetze_zeigen();
  Freiwilligenwerte_zeigen();
}

void Op::Grenzen_Saetze_zeigen() {
  const Rechenstand& rs = lohn_.rs;
  const auto text = [&rs](float wert) { return Zahltext(wert, rs.separators); };
  BemRente.SetCaption(text(rs.BemGrenzeRV));
  BemArbeitslos.SetCaption(text(rs.BemGrenzeAV));
  BemPflege.SetCaption(text(rs.BemGrenzePV));
  BemKrank.SetCaption(text(rs.BemGrenzeKV));
  SatzRente.SetCaption(text(rs.BeitrSatzRV));
  SatzReKna.SetCaption(text(pf::Add(rs.KnappZuschlagSatz, rs.BeitrSatzRV)));
  SatzArbeitslos.SetCaption(text(rs.BeitrSatzAV));
  SatzPflege.SetCaption(text(rs.BeitrSatzPV));
  SatzKrank.SetCaption(text(rs.BeitrSatzKV));
  GerSV.SetCaption(text(rs.GeringGrenze));
}

void Op::Bundeslaender_fuellen() {
  Rechenstand& rs = lohn_.rs;
  Kombi1.Clear();
  const bool ost = rs.LandNeu == 1;
  const int erster = ost ? 0 : kOstLaender;
  const int anzahl = ost ? kOstLaender : kWestLaender;
  for (int i = 0; i < anzahl; ++i) Kombi1.AddItem(rs.LandNamen[static_cast<size_t>(erster + i)]);
  // A state outside the list shown (a profile of the other region, a damaged file) cannot be
  // selected: the list's first state is chosen, and the state takes it.
  if (rs.LandIndex < 0 || rs.LandIndex >= anzahl) rs.LandIndex = 0;
  Kombi1.SetListIndex(rs.LandIndex);
}

void Op::Kombi1_Click() {
  Rechenstand& rs = lohn_.rs;
  if (Kombi1.listIndex() < 0) return;
  rs.LandIndex = static_cast<int16_t>(Kombi1.listIndex());

  const Landesvorgaben v = VorgabenDesLandes(rs, rs.LandNeu, rs.LandIndex);
  (v.neunProzent ? Neun : Acht).SetValue(true);
  // The state's flat church-tax rate of the year, from the table that the year choice, the
  // profile's reader and a new profile read. Chosen by the clerk, it goes into the calculation
  // state with the state, as the minimum does, so that however the dialog is left the state and
  // its flat rate agree; another option chosen afterwards is the close's to store. The
  // loading's own run of the choice leaves the rate the profile holds.
  if (const auto pauschal = core::KiStPauschalSatzDesLandes(rs.LandNeu, rs.LandIndex, rs.JahrCode)) {
    if (!laedt_) rs.KiStPauschalSatz = *pauschal;
    if (const int16_t option = PauKir_zum_Satz(*pauschal); option >= 0) PauKir(option).SetValue(true);
  }
  // The state's minimum church taxes go into the calculation state with the state, as the
  // chamber levy does: however the dialog is left (a close refused for another tab's box and
  // the window's close box after it), the state and its minimum agree. The boxes show them;
  // what the user types there afterwards is the close's to store.
  core::Kirchenminipassung(rs);
  MiniBeKir.SetText(pf::FormatNumber(rs.KiStMindestBetrag, "0.00", rs.separators));
  MiniKir.SetText(pf::FormatNumber(rs.KiStMindest, "0.00", rs.separators));
  Geladen_merken({&MiniBeKir, &MiniKir});
  if (v.kammerAusStart) {
    rs.KammerSatz = core::KammerSatzVorgabe(rs, rs.JahrCode);
    rs.KammerAb = rs.KammerAbIni;
    rs.KammerMax = rs.KammerMaxIni;
  } else {
    rs.KammerSatz = 0;
    rs.KammerAb = 0;
    rs.KammerMax = 0;
    KammerMaxMerk = 0;
  }

  // Saxony kept its holiday when the care insurance began: there the employee pays the
  // larger share of the care contribution.
  const bool sachsen = rs.LandNeu == 1 && rs.LandIndex == kSachsen;
  Feiertagskompensation.SetValue(sachsen ? 0 : 1);
  rs.FeiertagKomp = sachsen ? 2 : 1;

  core::JahrParameterSetzen(lohn_.rs, lohn_);
  SVAnzeige_auffrischen();
  Erstattung_rechnen(rs.SVAutoModus);

  KammBei.SetText(pf::FormatNumber(rs.KammerSatz, "0.0#", rs.separators));
  Kammab.SetText(Zahltext(rs.KammerAb, rs.separators));
  Kammmax.SetText(Zahltext(rs.KammerMax, rs.separators));
}

void Op::NeueLaender_Click() {
  Rechenstand& rs = lohn_.rs;
  if (NeueLaender.value() == 1) {
    rs.LandIndex = kSachsenAnhalt;
    rs.LandNeu = 1;
    NeueLaender.SetForeColour(pf::kRed);
    rs.KammerSatz = 0;
    rs.KammerAb = 0;
    rs.KammerMax = 0;
    KammerMaxMerk = 0;
  } else {
    rs.LandIndex = kNiedersachsen;
    rs.LandNeu = 0;
    NeueLaender.SetForeColour(pf::kBlack);
  }
  // A change of region is a move: both ceiling areas follow it, the commuter is gone.
  rs.BBGGebietKV = rs.LandNeu;
  rs.BBGGebietRV = rs.LandNeu;
  Pendelwort.SetVisible(false);

  Bundeslaender_fuellen();
  if (Kombi1.listIndex() != rs.LandIndex) Kombi1.SetListIndex(rs.LandIndex);
  Kombi1_Click();
  core::JahrParameterSetzen(lohn_.rs, lohn_);
  SVAnzeige_auffrischen();
}

void Op::Knappsch_Click() {
  Rechenstand& rs = lohn_.rs;
  const bool knappschaft = Knappsch.value() == 1;
  rs.KnappschaftVersichert = knappschaft ? 1 : 0;
  core::JahrParameterSetzen(lohn_.rs, lohn_);
  Knappsch.SetForeColour(knappschaft ? pf::kRed : pf::kBlack);
  // The miners' scheme shows the pension rate with the employer's extra rate in its place.
  SatzReKna.SetVisible(knappschaft);
  SatzRente.SetVisible(!knappschaft);
  SVAnzeige_auffrischen();
}

void Op::Feiertagskompensation_Click() {
  Rechenstand& rs = lohn_.rs;
  const bool kompensiert = Feiertagskompensation.value() == 1;
  Feiertagskompensation.SetForeColour(kompensiert ? pf::kRed : pf::kBlack);
  const int16_t komp = kompensiert ? 1 : 2;
  // The box set to show what is stated states nothing new.
  if (rs.FeiertagKomp == komp) return;
  rs.FeiertagKomp = komp;
  Erstattung_rechnen(rs.SVAutoModus);
}

void Op::Umschulung_Click(int16_t Index) {
  Rechenstand& rs = lohn_.rs;
  const Jahrestabellen& t = rs.tabellen;
  const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
  // A commuter lives in one area and works in the other: the ceilings of health and care, or
  // of pension and unemployment, come from the other area's column.
  if (Index == 0) {
    rs.BBGGebietKV = static_cast<int16_t>(1 - rs.BBGGebietKV);
    rs.BemGrenzeKV = t.JahrBBGKV[Jahrestabellen::Index(jahr, rs.BBGGebietKV)];
    rs.BemGrenzePV = t.JahrBBGPV[Jahrestabellen::Index(jahr, rs.BBGGebietKV)];
    BemPflege.SetCaption(Zahltext(rs.BemGrenzePV, rs.separators));
    BemKrank.SetCaption(Zahltext(rs.BemGrenzeKV, rs.separators));
  } else if (Index == 1) {
    rs.BBGGebietRV = static_cast<int16_t>(1 - rs.BBGGebietRV);
    rs.BemGrenzeAV = t.JahrBBGAV[Jahrestabellen::Index(jahr, rs.BBGGebietRV)];
    rs.BemGrenzeRV = t.JahrBBGRV[Jahrestabellen::Index(jahr, rs.BBGGebietRV, rs.KnappschaftVersichert)];
    BemRente.SetCaption(Zahltext(rs.BemGrenzeRV, rs.separators));
    BemArbeitslos.SetCaption(Zahltext(rs.BemGrenzeAV, rs.separators));
  }
  Pendelwort.SetVisible(!(rs.LandNeu == rs.BBGGebietKV && rs.LandNeu == rs.BBGGebietRV));
}

void Op::SatzKrank_DblClick() {
  Rechenstand& rs = lohn_.rs;
  if (rs.BeitrSatzKV > 0) {
    rs.KVSatzMerk = rs.BeitrSatzKV;
    rs.BeitrSatzKV = 0;
    rs.BeitrSatzKVZusatz = 0;
  } else {
    // From 2009 the law sets one general rate (reduced for old-age pensioners); before, each
    // insurer had its own, and the last one shown comes back. The extra rate stays off.
    if (rs.JahrCode >= JC(2009)) {
      rs.BeitrSatzKV = core::KrankenSatzNachGesetz(rs);
      rs.KVSatzMerk = rs.BeitrSatzKV;
    } else {
      rs.BeitrSatzKV = rs.KVSatzMerk;
    }
  }
  SatzKrank.SetCaption(Zahltext(rs.BeitrSatzKV, rs.separators));
}

void Op::SatzPflege_DblClick() {
  Rechenstand& rs = lohn_.rs;
  if (rs.BeitrSatzPV > 0) {
    rs.BeitrSatzPV = 0;
    rs.PVSatzAn = 0;
  } else {
    rs.BeitrSatzPV = rs.JahrCode == JC(1996) ? rs.PVSatz1996 : rs.PVSatzJahr;
    rs.PVSatzAn = 1;
  }
  SatzPflege.SetCaption(Zahltext(rs.BeitrSatzPV, rs.separators));
  Erstattung_rechnen(rs.SVAutoModus);
}

void Op::SatzRente_DblClick() {
  Rechenstand& rs = lohn_.rs;
  if (rs.BeitrSatzRV > 0) {
    rs.BeitrSatzRV = 0;
    rs.KnappZuschlagSatz = 0;
    rs.RVSatzAn = 0;
    rs.KnappSatzAn = 0;
  } else {
    const int jahr = Jahrestabellen::JahrIndex(rs.JahrCode);
    // The pension rate fell on 1 April 1999: that year's rate follows the month.
    rs.BeitrSatzRV = rs.JahrCode == JC(1999) ? rs.RVSatz1999 : rs.tabellen.JahrRVSatz[jahr];
    rs.KnappZuschlagSatz = rs.tabellen.JahrKnappSatz[jahr];
    rs.RVSatzAn = 1;
    rs.KnappSatzAn = 1;
  }
  SatzRente.SetCaption(Zahltext(rs.BeitrSatzRV, rs.separators));
  SatzReKna.SetCaption(Zahltext(pf::Add(rs.KnappZuschlagSatz, rs.BeitrSatzRV), rs.separators));
}

void Op::SatzReKna_DblClick() { SatzRente_DblClick(); }

void Op::SatzArbeitslos_DblClick() {
  Rechenstand& rs = lohn_.rs;
  if (rs.BeitrSatzAV > 0) {
    rs.BeitrSatzAV = 0;
    rs.AVSatzAn = 0;
  } else {
    rs.BeitrSatzAV = rs.tabellen.JahrAVSatz[Jahrestabellen::JahrIndex(rs.JahrCode)];
    rs.AVSatzAn = 1;
  }
  SatzArbeitslos.SetCaption(Zahltext(rs.BeitrSatzAV, rs.separators));
}

void Op::SatzKrank_Change() { Erstattung_rechnen(lohn_.rs.SVAutoModus); }

void Op::BemKrank_Change() { Freiwilligenwerte_zeigen(); }

void Op::Befehl2_Click() {
  // The settings dialog stays shown behind the mini-job options: hiding a modal window would
  // end it.
  gering fenster(lohn_);
  lohn_.dienste.forms.ShowModal(fenster);
}

void Op::KVP_Click() {
  // Display only: the employee's extra health rate cannot be switched here.
}

void Op::SatzKrank_MouseMove() { lohn_.lblStatus.SetCaption(SatzHinweis(SatzKrank)); }
void Op::SatzPflege_MouseMove() { lohn_.lblStatus.SetCaption(SatzHinweis(SatzPflege)); }
void Op::SatzRente_MouseMove() { lohn_.lblStatus.SetCaption(SatzHinweis(SatzRente)); }
void Op::SatzReKna_MouseMove() { lohn_.lblStatus.SetCaption(SatzHinweis(SatzReKna)); }
void Op::SatzArbeitslos_MouseMove() { lohn_.lblStatus.SetCaption(SatzHinweis(SatzArbeitslos)); }

void Op::Umschulung_MouseMove(int16_t /*Index*/) {
  lohn_.lblStatus.SetCaption("Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!");
}

void Op::NeueLaender_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Schaltet zwischen Werten für den Zeitraum um, nur nachträgliche Änderungen werden übernommen!");
}

void Op::KVP_MouseMove() {
  lohn_.lblStatus.SetCaption("Ab 1.7.2005 AN-Zuschlag von 0,9% - Bitte den Beitragssatz anpassen!");
}

void Op::Befehl2_MouseMove() {
  const Rechenstand& rs = lohn_.rs;
  lohn_.lblStatus.SetCaption("Verhalten des Programms bei Bruttowerten unter " +
                             core::Betragstext_ganz(rs, core::Variant(Geringfuegigkeitsgrenze(rs))));
}

void Op::Feiertagskompensation_MouseMove() {
  // Its hint is the check box's own caption; the status line stays as it is.
}

}  // namespace tarvex::dialogs
