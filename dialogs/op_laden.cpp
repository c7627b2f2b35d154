// The settings dialog's frame: its loading from the calculation state, the tab captions, the
// status-line clearing, the about window and the unloading, and the texts other windows read
// of a loaded dialog.

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/rechnung/betriebsrente.hpp"
#include "core/rechnung/maerzklausel.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::dialogs {

namespace {

using core::AbMonat;
using core::JC;

// The window caption each tab writes when it becomes the current one.
constexpr const char* kTabTitel[] = {
    "Sozialversicherungen",
    "Einmalzahlungen",
    "Kirchensteuer",
    "Vermögensbildung",
    "Versorgung",
    "geldwerter Vorteil /  abw. SV-Brutto / AG",
    "BAV / Steuerfreies / Sonstiges",
};

// A value of the state as a label shows it: its shortest text with the user's decimal sign,
// no grouping.
std::string Wert(const platform::Variant& wert, const core::Rechenstand& rs) {
  return platform::PlainNumberText(wert, rs.separators);
}

// A value of the state as a box shows it: a text the box takes as it stands and reads back as
// the same value (never exponent form, which the box would cut back to another amount).
std::string Feldtext(const platform::Variant& wert, const core::Rechenstand& rs) {
  return platform::ExactNumberText(wert, rs.separators);
}

// Selects entry `index` of a list as an assignment of the list index does: the click runs
// only when the index changes. An index outside the list selects the first entry. Returns
// the index selected, for the state to take.
int16_t Listenwahl(pf::ComboBox& liste, int16_t index) {
  const int anzahl = static_cast<int>(liste.items().size());
  const int16_t gewaehlt = index >= 0 && index < anzahl ? index : int16_t{0};
  if (liste.listIndex() != gewaehlt) liste.SetListIndex(gewaehlt);
  return gewaehlt;
}

// Selects option `index` of an option array (its click runs); an index outside the array
// selects `entwurf`, the option selected at design. Returns the index selected.
int16_t Optionswahl(pf::ControlArray<pf::OptionButton>& optionen, int16_t index, int16_t entwurf) {
  const int16_t gewaehlt = index >= optionen.first() && index <= optionen.last() ? index : entwurf;
  optionen(gewaehlt).SetValue(true);
  return gewaehlt;
}

// A check box ticked (1) or not (0) by a flag of the state.
int16_t Haken(bool an) { return an ? int16_t{1} : int16_t{0}; }

// A capital-forming amount in its option array: an amount on one of the steps 0..`stufen`
// of `stufe` selects that step's option, any other one option 7 ("anderer Wert") with the
// amount in `andererWert`.
void VWLWahl(pf::ControlArray<pf::OptionButton>& optionen, pf::TextBox& andererWert, float betrag, int16_t stufe,
             int16_t stufen, const core::Rechenstand& rs) {
  const float schritte = platform::Div(betrag, stufe);
  if (schritte >= 0 && schritte <= static_cast<float>(stufen) && std::floor(schritte) == schritte) {
    optionen(static_cast<int>(schritte)).SetValue(true);
  } else {
    optionen(7).SetValue(true);
    andererWert.SetText(Feldtext(betrag, rs));
  }
}

}  // namespace

std::string Op::cur() const { return core::Waehrungswort(lohn_.rs); }

// What one step of the loading keeps for a later one: values the handlers change on their
// way, put back further down, and the year's currency word and capital-forming step.
struct Op::Ladewerte {
  float satzPV = 0, satzRV = 0, satzAV = 0;
  int16_t gebietKV = 0, gebietRV = 0;
  int16_t bavNurSteuerfrei = 0, dvNurSteuerfrei = 0;
  std::string waehrung;
  float steuerfreiAllg = 0, steuerfreiBAV = 0, steuerfreiDV = 0, svfreiBAV = 0, svfreiDV = 0;
  int16_t dvVerzicht = 0;
  bool euroStufen = false;
  int stufe = 13;       // capital-forming payments in steps of 13 DM, from 2002 of 10 euros
  float landIndex = 0;  // kept as a single, as the window kept it
};

void Op::Form_Load() {
  laedt_ = true;
  struct Ende {
    bool& laedt;
    ~Ende() { laedt = false; }
  } ende{laedt_};
  Ladewerte w;
  Versorgung_laden(w);
  Steuerfreies_laden(w);
  Betriebsrente_gestalten();
  Jahresbeschriftungen_setzen(w);
  VWL_Stufen_beschriften(w);
  Einmalzahlung_laden();
  Umlagen_und_Abzuege_laden();
  Land_und_Grenzen_laden(w);
  Land_und_Kammer_zeigen(w);
  VWL_und_Krankenversicherung_laden(w);
  Fenster_einpassen();
}

void Op::Geladen_merken(std::initializer_list<const pf::TextBox*> felder) {
  for (const pf::TextBox* feld : felder) geladen_[feld] = feld->text();
}

bool Op::Veraendert(const pf::TextBox& feld) const {
  const auto it = geladen_.find(&feld);
  return it == geladen_.end() || it->second != feld.text();
}

void Op::Zum_Bearbeiten_laden() {
  beimOeffnen_ = lohn_.rs;
  Load();
  lohn_.rs = *beimOeffnen_;
  // The loading's handlers ran on the state's defaults (the state list's choice presets the
  // holiday compensation, the year's parameters the general health rate): the tab shows the
  // statement and the rates of the state they were run on, which the computation takes.
  Feiertagskompensation.SetValue(Haken(lohn_.rs.FeiertagKomp == 1));
  Grenzen_Saetze_zeigen();
}

// The pension receipts and the private health box; keeps the rates and legal areas the
// handlers change on their way.
void Op::Versorgung_laden(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // The handlers the loading runs change some fields on their way; those are kept here and
  // put back further down.
  w.satzPV = rs.BeitrSatzPV;
  w.satzRV = rs.BeitrSatzRV;
  w.satzAV = rs.BeitrSatzAV;

  AltersrenteChk.SetValue(Haken(rs.AltersrentenBezug != 0));
  PrivKVchk.SetValue(Haken(rs.PrivKVAktiv != 0));
  GesamtPKPV.SetText(Feldtext(rs.PrivKVPVBeitrag, rs));

  w.gebietKV = rs.BBGGebietKV;
  w.gebietRV = rs.BBGGebietRV;

  // Pension receipts: first-grant year, birth year, special and January payments.
  rs.VersorgBeginnIndex = Listenwahl(Combo2, rs.VersorgBeginnIndex);
  // The birth year's handler may withdraw the age relief and return the list to its first entry.
  Listenwahl(Combo3, rs.GeburtsjahrIndex);
  rs.GeburtsjahrIndex = static_cast<int16_t>(Combo3.listIndex());
  SonderVBezug.SetText(Feldtext(rs.VersorgSonderzahlung, rs));
  JanVBezug.SetText(Feldtext(rs.VersorgBezugJan, rs));
  // The pension allowance by first-grant year and the January payment exist from 2006.
  const bool versorgungAb2006 = rs.JahrCode >= JC(2006);
  for (int i : {2, 3, 4, 5}) Bezeichnung17(i).SetVisible(versorgungAb2006);
  for (pf::Control* c :
       std::initializer_list<pf::Control*>{&Combo2, &Combo3, &SonderVBezug, &JanVBezug, &Label28, &Label29}) {
    c->SetVisible(versorgungAb2006);
  }
  if (rs.Alter64 == 0) {
    Combo3.SetVisible(false);
    Bezeichnung17(4).SetVisible(false);
  }

  if (rs.PauschalsteuerSatz == 25) Kurzfrist.SetValue(1);
}

// The general tax-free amount and the tax-free and SV-free amounts as they stand, kept for
// the end.
void Op::Steuerfreies_laden(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  w.bavNurSteuerfrei = rs.BAVNurSteuerfrei;
  w.dvNurSteuerfrei = rs.DVNurSteuerfrei;
  Geladen = 0;
  w.waehrung = cur();

  // The general tax-free amount as stated; a company pension's tax-free part is the
  // recomputation's, shown in its own column.
  SteuerFrei.SetText(Feldtext(rs.SteuerfreiAllg, rs));

  w.steuerfreiAllg = rs.SteuerfreiAllg;
  w.steuerfreiBAV = rs.SteuerfreiBAV;
  w.steuerfreiDV = rs.SteuerfreiDV;
  w.svfreiBAV = rs.SVfreiBAV;
  w.svfreiDV = rs.SVfreiDV;
  w.dvVerzicht = rs.DVVerzicht;

  Neu05.SetValue(Haken(rs.ZusageAb2005 != 0));
}

// The company-pension layout of the year, and class VI without a direct insurance.
void Op::Betriebsrente_gestalten() {
  core::Rechenstand& rs = lohn_.rs;
  // Company-pension layout: the tax-free and SV-free columns of company pension and direct
  // insurance, the commitment check and the top-up amount exist from 2005.
  if (rs.JahrCode < JC(2005)) {
    Betriebsrente_bis2004();
  } else {
    Betriebsrente_ab2005();
  }

  // Class VI has no direct insurance of its own.
  if (rs.LStKlasse == 6) {
    Frame1.SetEnabled(false);
    DirektVers.SetEnabled(false);
  }
}

// Before 2005: one tax-free column, no commitment check, no top-up.
void Op::Betriebsrente_bis2004() {
  Neu05.SetVisible(false);
  DirektVers.SetBackColour(pf::kSystemWindowBackground);
  SteuerFrei2.SetBackColour(pf::kSystemWindowBackground);
  SVFrei2.SetBackColour(pf::kSystemWindowBackground);
  Bezeichnung34.SetVisible(true);
  Label25.SetVisible(false);
  KVP.SetVisible(false);
  Bezeichnung1.SetCaption("Krankenversicherung");
  Shape1.SetVisible(false);
  Shape2.SetVisible(false);
  FreiCheck(0).SetVisible(false);
  FreiCheck(1).SetVisible(false);
  Label23.SetVisible(false);
  Label24.SetVisible(false);
  Label26.SetVisible(false);
  Steuerfrei3.SetVisible(false);
  SVFrei3.SetText("0");
  SVFrei2.SetText("0");
  AltNeu(0).SetValue(true);
  AltNeu(1).SetEnabled(false);
  KirchFrei.SetVisible(true);
  AGUebernahme.SetVisible(true);
  Command3.SetVisible(false);
  Linie1.SetEnds(Linie1.x1, 2940, Linie1.x2, 2940);
  SVTextung.SetVisible(false);
  SVFrei2.SetVisible(false);
  SVFrei3.SetVisible(false);
  // From 1999 a Pensionskasse's part above the tax-free 4 % is flat-taxed under § 40b: its
  // line takes the place of the SV-free one.
  const bool pauschal = lohn_.rs.JahrCode >= JC(1999);
  PauschalBen.SetVisible(pauschal);
  Pauschal2.SetVisible(pauschal);
  SVfreiallg.SetVisible(!pauschal);
  if (pauschal) Linie1.SetEnds(Linie1.x1, 3180, Linie1.x2, 3180);
}

// From 2005: the tax-free and SV-free columns of company pension and direct insurance, the
// commitment check and the top-up amount.
void Op::Betriebsrente_ab2005() {
  core::Rechenstand& rs = lohn_.rs;
  Neu05.SetVisible(true);
  KVP.SetVisible(true);
  // The extra rate the employee pays: his own share until 2018, half of it shared from 2019.
  if (rs.JahrCode >= JC(2019)) {
    KVP.SetCaption("+" + Wert(rs.BeitrSatzKVZusatz, rs) + "%");
  } else if (rs.JahrCode >= JC(2015)) {
    KVP.SetCaption("+" + Wert(rs.BeitrSatzKVZusatz, rs) + "%AN");
  }
  Bezeichnung1.SetCaption("Krankenvers.");
  Shape1.SetVisible(true);
  Shape2.SetVisible(true);
  FreiCheck(0).SetVisible(true);
  const std::string nurSteuerfrei = "nur steuerfrei (max. " + Wert(rs.AufstockungMonat, rs) + "€)";
  FreiCheck(0).SetCaption(nurSteuerfrei);
  FreiCheck(1).SetCaption(nurSteuerfrei);
  FreiCheck(1).SetVisible(true);
  for (pf::Control* c :
       std::initializer_list<pf::Control*>{&Label23, &Label24, &Label26, &Steuerfrei3, &SteuerFrei2, &Command3}) {
    c->SetVisible(true);
  }
  Linie1.SetEnds(Linie1.x1, 3180, Linie1.x2, 3180);
  PauschalBen.SetVisible(false);
  Pauschal2.SetVisible(false);
  SVfreiallg.SetVisible(true);
  Bezeichnung34.SetVisible(false);
  SVTextung.SetVisible(true);
  SVFrei2.SetVisible(true);
  SVFrei3.SetVisible(true);
  DirektVers.SetBackColour(pf::kLightCyan);
  SteuerFrei2.SetBackColour(pf::kLightYellow);
  SVFrei2.SetBackColour(pf::kLightYellow);
}

// The captions, currency words and buttons that depend on the year.
void Op::Jahresbeschriftungen_setzen(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // The employee's special health contribution of 0.9 points exists from July 2005.
  KVP.SetVisible(AbMonat(rs, 2005, 7));

  rs.DVNeuesRecht = Optionswahl(AltNeu, rs.DVNeuesRecht, 0);
  KVP.SetValue(1);

  // Mini-jobs and the transition zone have their names from April 2003.
  if (AbMonat(rs, 2003, 4)) {
    Befehl2.SetCaption("Optionen: Mini-Job && Gleitzone");
    Bezeichnung13.SetCaption("Mini-Job bis " + w.waehrung + ":");
  } else {
    Befehl2.SetCaption("Geringfügigkeitsoptionen");
    Bezeichnung13.SetCaption("Geringfügige Beschäftigung bis " + w.waehrung + ":");
  }

  // Salary conversion into other vehicles than the direct insurance exists from 1999.
  if (rs.JahrCode < JC(1999)) {
    Combo1.SetVisible(false);
    Listenwahl(Combo1, 0);
    rs.BAVArt = 0;
  }

  // The lowest flat church-tax rate is 4 % from 2001.
  PauKir(0).SetCaption(PauKir_Satz(0) == 4.0f ? "4%" : "4,5%");

  // The compulsory-insurance limit of health insurance differs from its ceiling from 2003.
  const bool pflichtgrenze = rs.JahrCode >= JC(2003);
  Label20.SetVisible(pflichtgrenze);
  Label21.SetVisible(pflichtgrenze);
  if (pflichtgrenze) Label21.SetCaption(core::Betragstext(rs, rs.KVPflichtgrenze));

  DVBegrenzung.SetValue(Haken(rs.DVBegrenzen != 0));
}

// Capital-forming payments in steps of 13 DM, from 2002 in steps of 10 euros, and the
// currency word beside every amount.
void Op::VWL_Stufen_beschriften(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  w.euroStufen = rs.JahrCode >= JC(2002);
  w.stufe = w.euroStufen ? 10 : 13;
  for (int i : {5, 6}) {
    VermLeist(i).SetVisible(!w.euroStufen);
    ArbGebTeil(i).SetVisible(!w.euroStufen);
  }
  for (int i = 1; i <= 4; ++i) {
    VermLeist(i).SetCaption(std::to_string(i * w.stufe));
    ArbGebTeil(i).SetCaption(std::to_string(i * w.stufe));
  }
  for (pf::Label* l : {&Bezeichnung6, &Bezeichnung14, &Bezeichnung39, &Bezeichnung30, &Bezeichnung31, &Label13,
                       &Label14, &Label18, &Label28, &Label29}) {
    l->SetCaption(w.waehrung);
  }
  Bezeichnung26.SetCaption("Mindestkirchensteuer in " + w.waehrung + ":");
  for (int i = 1; i <= 6; ++i) {
    VermLeist(i).SetCaption(VermLeist(i).caption + " " + w.waehrung);
    ArbGebTeil(i).SetCaption(ArbGebTeil(i).caption + " " + w.waehrung);
  }
  // The main window leaves the top layer when the dialog is shown, not here: the loading
  // also runs without a window.

  if (rs.JahrCode >= JC(1999)) {
    VermLeist(7).SetVisible(true);
    Befehl3(0).SetEnabled(true);
    Befehl3(1).SetEnabled(true);
  }
  if (rs.JahrCode >= JC(2002)) {
    Befehl3(2).SetEnabled(true);
    Befehl3(3).SetEnabled(true);
  }
  Bezeichnung35.SetCaption("max. " + core::Betragstext_ganz(rs, rs.DVGrenzeMonat) +
                           " monatl., größerer Betrag als Teil von Einmalbezug");
}

// The one-off payment and its contribution gross so far; care insurance by the year.
void Op::Einmalzahlung_laden() {
  core::Rechenstand& rs = lohn_.rs;
  einmal_ = rs.EinmalEntscheidung;
  // One-off payment.
  EinMalZahl.SetText(Feldtext(rs.EZBetrag, rs));
  Bezeichnung7.SetCaption(std::to_string(core::Kalenderjahr(rs.JahrCode)));
  Monat.SetText(Feldtext(rs.RechenMonat, rs));

  // Care insurance exists from 1995, and so does the company car's button.
  if (rs.JahrCode >= JC(1995)) {
    Bezeichnung9.SetVisible(true);
    BemPflege.SetVisible(true);
    SatzPflege.SetVisible(true);
    Command2.SetVisible(true);
  } else {
    Bezeichnung9.SetVisible(false);
    BemPflege.SetVisible(false);
    SatzPflege.SetVisible(false);
  }

  if (rs.EZBetrag == 0) rs.EZSVPflKV = rs.EZSVPflRV = rs.EZSVPflAV = 0;

  // The previous December's rate counts under the March clause in either method.
  AltKV.SetText(Feldtext(core::KVSatzDezember(rs), rs));
  if (rs.EZModus == 1) {
    variante(1).SetValue(true);
    SVtage.SetText(Feldtext(rs.SVTageAnzahl, rs));
    SVBisher.SetText(Feldtext(rs.SVBruttoBisherKV, rs));
    SVbisherAV.SetText(Feldtext(rs.SVBruttoBisherAV, rs));
    SVbisherRV.SetText(Feldtext(rs.SVBruttoBisherRV, rs));
    SteuBisher.SetText(Feldtext(rs.SteuerBruttoBisher, rs));
    EZbisher.SetText(Feldtext(rs.EinmalBisher, rs));
    svpflichtigKV.SetCaption(platform::FormatNumber(rs.EZSVPflKV, "fixed", rs.separators));
    svpflichtigRV.SetCaption(platform::FormatNumber(rs.EZSVPflRV, "fixed", rs.separators));
    svpflichtigAV.SetCaption(platform::FormatNumber(rs.EZSVPflAV, "fixed", rs.separators));
  } else {
    variante(0).SetValue(true);
    SVtage.SetText("0");
    SVBisher.SetText("0");
    SteuBisher.SetText("0");
    EZbisher.SetText("0");
    svpflichtigKV.SetCaption("0");
    svpflichtigRV.SetCaption("0");
    svpflichtigAV.SetCaption("0");
    // The automatic method, too, settles a payment of January to March under the clause.
    Maerzklausel_zeigen();
    Label5.SetCaption("SV-pflichtig bisher");
  }
}

// The levies, the miners' rate, child benefit as a net addition, the net additions and
// deductions and the different contribution gross.
void Op::Umlagen_und_Abzuege_laden() {
  core::Rechenstand& rs = lohn_.rs;
  // The employer's insolvency levy U3 exists from 2009.
  InsoChk.SetVisible(rs.JahrCode >= JC(2009));
  InsoChk.SetValue(Haken(rs.InsoUmlageWeg == 0));
  InsoChk.SetCaption("(InsoU) U3 " + Wert(rs.InsoUmlageSatz, rs) + "%");
  U1Text.SetText(Feldtext(rs.SatzU1, rs));
  U2Text.SetText(Feldtext(rs.SatzU2, rs));
  BGText.SetText(Feldtext(rs.SatzBG, rs));

  SatzReKna.SetCaption(Wert(platform::Add(rs.KnappZuschlagSatz, rs.BeitrSatzRV), rs));
  if (rs.KnappschaftVersichert == 1) Knappsch.SetValue(1);

  // Child benefit as net addition 3: before 2005, when the wage tax leaves out the child
  // allowances and there are allowances (or class V).
  if (rs.JahrCode >= JC(2005)) {
    Bezeichnung34.SetVisible(false);
    Kindstell.SetVisible(false);
    SonstAbzug(2).SetText(Feldtext(rs.NettoBeAbzug[2], rs));
    BenennungAbzug(2).SetText(rs.NettoAbzugText3);
  } else {
    if (rs.KfbInLSt == 0) {
      Kindstell.SetVisible(true);
      Bezeichnung34.SetVisible(true);
      Kindstell.SetValue(Haken(rs.KindergeldNetto != 0));
      SonstAbzug(2).SetText(Feldtext(rs.NettoBeAbzug[2], rs));
      BenennungAbzug(2).SetText(rs.NettoAbzugText3);
    }
    if ((rs.KfbZahl == 0 && rs.LStKlasse != 5) || rs.KfbInLSt == 1) {
      Kindstell.SetValue(0);
      Kindstell.SetVisible(false);
      Bezeichnung34.SetVisible(false);
      if (rs.NettoAbzugText3 != "Kindergeld:") {
        SonstAbzug(2).SetText(Feldtext(rs.NettoBeAbzug[2], rs));
        BenennungAbzug(2).SetText(rs.NettoAbzugText3);
      } else {
        BenennungAbzug(2).SetText("Netto-Be-/Abzug 3:");
        SonstAbzug(2).SetText("0");
      }
    }
  }

  KirchFrei.SetValue(Haken(rs.KiStPauschalPflicht == 0));
  SteuFreiBen.SetText(rs.SteuerfreiText);
  BenennungAbzug(0).SetText(rs.NettoAbzugText1);
  BenennungAbzug(1).SetText(rs.NettoAbzugText2);
  GeldVorteil.SetText(Feldtext(rs.GeldwVorteil, rs));
  SonstAbzug(0).SetText(Feldtext(rs.NettoBeAbzug[0], rs));
  SonstAbzug(1).SetText(Feldtext(rs.NettoBeAbzug[1], rs));
  immerDa.SetValue(Haken(rs.PrivKVImmer != 0));
  DirektVers.SetText(Feldtext(rs.DVBeitrag, rs));
  AGUebernahme.SetValue(Haken(rs.PauschalStAN == 0));

  if (rs.SVBruttoAbwAktiv != 0) {
    Check3D2.SetValue(1);
    SVbrutto.SetText(Feldtext(rs.SVBruttoAbw, rs));
  } else {
    Check3D2.SetValue(0);
    SVbrutto.SetText("0");
  }
}

// The federal state with the year's parameters, the ceilings of the chosen legal areas,
// and the kept rates and amounts put back.
void Op::Land_und_Grenzen_laden(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // The chamber levy as the state holds it (typed or the state's), before the state's rules
  // below put the start settings' into the state on their way.
  KammerSatzMerk = rs.KammerSatz;
  KammerAbMerk = rs.KammerAb;
  KammerMaxMerk = rs.KammerMax;
  // The minimum church taxes as the state holds them (typed or the state's): the state's
  // rules below put the state's own into the state on their way.
  const platform::Variant kiStMindest = rs.KiStMindest;
  const float kiStMindestBetrag = rs.KiStMindestBetrag;
  // The federal state and its rules, then the year's parameters again.
  Bundeslaender_fuellen();
  core::JahrParameterSetzen(rs, lohn_);
  rs.LandIndex = Listenwahl(Kombi1, rs.LandIndex);
  rs.KiStMindest = kiStMindest;
  rs.KiStMindestBetrag = kiStMindestBetrag;
  MiniKir.SetText(Feldtext(rs.KiStMindest, rs));
  MiniBeKir.SetText(Feldtext(rs.KiStMindestBetrag, rs));

  const float privKVZuschuss = rs.PrivKVZuschuss, privKVBeitrag = rs.PrivKVBeitrag;
  const float privPVBeitrag = rs.PrivPVBeitrag, privPVZuschuss = rs.PrivPVZuschuss;
  w.landIndex = rs.LandIndex;  // kept as a single, as the window kept it

  rs.VWLAGzuBrutto = Optionswahl(Enthalten, rs.VWLAGzuBrutto, 0);
  Versorgung.SetText(Feldtext(rs.VersorgBezug, rs));
  Anzeige1.SetPicture(lohn_.icon);
  Feiertagskompensation.SetValue(Haken(rs.FeiertagKomp == 1));
  NeueLaender.SetValue(Haken(rs.LandNeu != 0));

  // The four ceilings of the legal areas chosen before the east/west switch ran, pension
  // and unemployment by the pension area and the miners' scheme.
  const int jahrIndex = core::Jahrestabellen::JahrIndex(rs.JahrCode);
  const core::Jahrestabellen& t = rs.tabellen;
  rs.BemGrenzeKV = t.JahrBBGKV[core::Jahrestabellen::Index(jahrIndex, w.gebietKV)];
  rs.BemGrenzePV = t.JahrBBGPV[core::Jahrestabellen::Index(jahrIndex, w.gebietKV)];
  rs.BemGrenzeAV = t.JahrBBGAV[core::Jahrestabellen::Index(jahrIndex, w.gebietRV)];
  rs.BemGrenzeRV = t.JahrBBGRV[core::Jahrestabellen::Index(jahrIndex, w.gebietRV, rs.KnappschaftVersichert)];
  BemRente.SetCaption(Wert(rs.BemGrenzeRV, rs));
  BemArbeitslos.SetCaption(Wert(rs.BemGrenzeAV, rs));
  BemPflege.SetCaption(Wert(rs.BemGrenzePV, rs));
  BemKrank.SetCaption(Wert(rs.BemGrenzeKV, rs));

  rs.BBGGebietKV = w.gebietKV;
  rs.BBGGebietRV = w.gebietRV;
  // A commuter's ceilings come from the other legal area than his state's.
  Pendelwort.SetVisible(!(w.gebietKV == rs.LandNeu && w.gebietRV == rs.LandNeu));

  rs.BeitrSatzPV = w.satzPV;
  rs.BeitrSatzRV = w.satzRV;
  rs.BeitrSatzAV = w.satzAV;
  SatzReKna.SetCaption(Wert(platform::Add(rs.KnappZuschlagSatz, rs.BeitrSatzRV), rs));
  SatzArbeitslos.SetCaption(Wert(rs.BeitrSatzAV, rs));
  SatzRente.SetCaption(Wert(rs.BeitrSatzRV, rs));
  SatzPflege.SetCaption(Wert(rs.BeitrSatzPV, rs));
  SatzKrank.SetCaption(Wert(rs.BeitrSatzKV, rs));
  GerSV.SetCaption(Wert(rs.GeringGrenze, rs));

  FreiPflege.SetText(Feldtext(privPVBeitrag, rs));
  ErstPflege.SetText(Feldtext(privPVZuschuss, rs));
  Jahr64.SetValue(Haken(rs.Alter64 != 0));
  rs.PrivKVBeitrag = privKVBeitrag;
  rs.PrivKVZuschuss = privKVZuschuss;
  rs.PrivPVBeitrag = privPVBeitrag;
  rs.PrivPVZuschuss = privPVZuschuss;

  SteuerFrei.SetText(Feldtext(w.steuerfreiAllg, rs));
  SteuerFrei2.SetText(Feldtext(w.steuerfreiBAV, rs));
  Steuerfrei3.SetText(Feldtext(w.steuerfreiDV, rs));
  SVFrei2.SetText(Feldtext(w.svfreiBAV, rs));
  SVFrei3.SetText(Feldtext(w.svfreiDV, rs));
  rs.DVVerzicht = Optionswahl(DirektArt, w.dvVerzicht, 1);
}

// The state as the user chose it, church tax, chamber levy and the company pension's
// choices; from here the handlers act on what they get.
void Op::Land_und_Kammer_zeigen(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // The main window's health rate follows the state's.
  lohn_.HBildlauf1.SetValue(core::KVReglerwert(rs));

  // The state as the user had chosen it; the east/west switch may have set its default.
  rs.LandIndex = platform::ToInt16(static_cast<double>(w.landIndex));
  Freiwilligenwerte_zeigen();
  rs.LandIndex = Listenwahl(Kombi1, rs.LandIndex);
  Kirchensteuer_einstellen();

  KammBei.SetText(platform::FormatNumber(KammerSatzMerk, "0.0#", rs.separators));
  Kammab.SetText(Feldtext(KammerAbMerk, rs));
  Kammmax.SetText(Feldtext(KammerMaxMerk, rs));
  Geladen_merken({&AltKV, &MiniKir, &MiniBeKir, &KammBei, &Kammab, &Kammmax, &SVtage, &SVBisher, &SVbisherAV,
                  &SVbisherRV, &SteuBisher, &EZbisher});
  Bezeichnung25.SetValue(Haken(rs.MaerzKlausel != 0));
  EURFak.SetCaption(Wert(rs.EuroKurs, rs) + " DM");
  rs.BAVArt = Listenwahl(Combo1, rs.BAVArt);

  rs.BAVNurSteuerfrei = w.bavNurSteuerfrei;
  rs.DVNurSteuerfrei = w.dvNurSteuerfrei;
  FreiCheck(1).SetValue(Haken(rs.BAVNurSteuerfrei != 0));
  FreiCheck(0).SetValue(Haken(rs.DVNurSteuerfrei != 0));
  FreiCheck(0).SetForeColour(FreiCheck(0).value() != 0 ? pf::kRed : pf::kBlack);

  // From here the handlers act on what they get. The window system's pending events are not
  // pumped: everything runs in order on this thread.
  Geladen = 1;
  // The derived boxes show the parts of the year in force, whatever the state last held (a
  // year changed since the last recomputation).
  BAVTeile_zeigen();
}

// The capital-forming options and the voluntary or private health insurance.
void Op::VWL_und_Krankenversicherung_laden(Ladewerte& w) {
  core::Rechenstand& rs = lohn_.rs;
  // Capital-forming payments and the employer's part of them.
  const int16_t stufen = w.euroStufen ? 4 : 6;
  VWLWahl(VermLeist, AndVerm, rs.VWLBetrag, static_cast<int16_t>(w.stufe), stufen, rs);
  VWLWahl(ArbGebTeil, Text1, rs.VWLAGAnteil, static_cast<int16_t>(w.stufe), stufen, rs);

  PrivKVchk.SetValue(Haken(rs.PrivKVAktiv != 0));
  GesamtPKPV.SetText(Feldtext(rs.PrivKVPVBeitrag, rs));

  // Voluntary or private health insurance: individual amounts when private, else the
  // automatic mode with the employer's refund computed.
  if (rs.PrivKVAktiv == 1) {
    FreiKrank(0).SetValue(true);
    immerDa.SetVisible(true);
    // The total premium of private health and care insurance is asked from 2010.
    GesamtPVtxt.SetVisible(rs.JahrCode >= JC(2010));
    GesamtPKPV.SetVisible(rs.JahrCode >= JC(2010));
    FreiBeitrag.SetText(Feldtext(rs.PrivKVBeitrag, rs));
    FreiPflege.SetText(Feldtext(rs.PrivPVBeitrag, rs));
    FreiBeitrag.SetEnabled(true);
  } else {
    rs.SVAutoModus = Optionswahl(FreiKrank, rs.SVAutoModus, 3);
    immerDa.SetVisible(false);
    GesamtPKPV.SetVisible(false);
    GesamtPVtxt.SetVisible(false);
    Erstattung_rechnen(3);
    if (rs.SVAutoModus == 0) {
      immerDa.SetVisible(true);
      Erstatt.SetEnabled(true);
      FreiBeitrag.SetEnabled(true);
      FreiPflege.SetEnabled(true);
      ErstPflege.SetEnabled(true);
    }
  }

  // The notes on the funding limits cover the rules from 2011.
  FoerdergrenzenCmd.SetVisible(rs.JahrCode >= JC(2011));
}

// Enlargement by half when the main window asks for it and the screen is high enough; the
// window is centred in any case.
void Op::Fenster_einpassen() {
  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  const int hoeheVergroessert = height - scaleHeight + scaleHeight * 3 / 2;
  if (hoeheVergroessert < bildschirm.heightTwips && lohn_.mnuFenstergross.checked) {
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + scaleWidth * 3 / 2, hoeheVergroessert);
  }
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

void Op::Form_MouseMove() { lohn_.lblStatus.SetCaption(""); }

void Op::Soz_MouseMove(int16_t /*Index*/) { lohn_.lblStatus.SetCaption(""); }

void Op::SSTab1_Click(int /*PreviousTab*/) {
  Label27.SetVisible(false);
  const int tab = SSTab1.tab();
  if (tab >= 0 && tab < static_cast<int>(std::size(kTabTitel))) SetCaption(kTabTitel[tab]);
}

void Op::Reiter_zum_Tippen() {
  // Shown means the control and every frame around it shown.
  const auto gezeigt = [](const pf::Control& c) {
    for (const pf::Control* p = &c; p; p = p->parent) {
      if (!p->visible || !p->enabled) return false;
    }
    return true;
  };
  // The one-off tab is opened for the payment: its month is the calculation month already.
  constexpr int kReiterEinmal = 1;
  pf::TextBox* erstes = nullptr;
  if (SSTab1.tab() == kReiterEinmal && gezeigt(EinMalZahl)) {
    erstes = &EinMalZahl;
  } else {
    for (pf::Control* c : controls()) {
      auto* feld = dynamic_cast<pf::TextBox*>(c);
      if (!feld || feld->locked || !gezeigt(*feld) || SSTab1.PageHolding(*feld) != SSTab1.tab()) continue;
      if (!erstes || feld->tabIndex < erstes->tabIndex) erstes = feld;
    }
  }
  if (!erstes) return;
  SetFocus(*erstes);
  erstes->SelectAll();
}

void Op::Anzeige1_Click() { lohn_.Aufrufen(mainwindow::Aufruf::Form2); }

mainwindow::Einstellungstexte Op::Texte() const {
  mainwindow::Einstellungstexte t;
  t.SteuerFrei = SteuerFrei.text();
  t.DirektVers = DirektVers.text();
  t.SVbrutto = SVbrutto.text();
  for (int i = 0; i <= 2; ++i) t.SonstAbzug[static_cast<size_t>(i)] = SonstAbzug(i).text();
  t.FreiBeitrag = FreiBeitrag.text();
  t.Erstatt = Erstatt.text();
  t.FreiPflege = FreiPflege.text();
  t.ErstPflege = ErstPflege.text();
  t.Check3D2 = Check3D2.value();
  t.Bezeichnung27 = Bezeichnung27.caption();
  t.Frame1 = Frame1.caption;
  return t;
}

}  // namespace tarvex::dialogs
