/*
 * Builds the main window's base in its starting state and keeps the window and the computation's
 * state in step where both hold the same value. The constructor groups the option buttons, writes
 * fixed captions and hides what the year, the profile or a result has yet to call for. The
 * functions below it run later on an existing window: they set a year's parameters, refill the
 * extra-rate list, write the title and translate between the health-rate bar and the two rate
 * fields of the state. The reading and the writing side of that bar ask the same predicate, so
 * both address the same field.
 */
#include "core/rechnung/lohn_basis.hpp"

#include <initializer_list>
#include <string>

#include "core/rechnung/jahresangaben.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/separators.hpp"

namespace tarvex::core {

// Grouping comes first, while the buttons still lack captions; the groups hold references to
// elements of this same window, so they depend on its arrays staying in place.
LohnBasis::LohnBasis() : pf::Form("Lohn") {
  Steuerklasse.ForEach([this](pf::OptionButton& b) { SteuerklasseGruppe.Add(b); });
  Kinder.ForEach([this](pf::OptionButton& b) { KinderGruppe.Add(b); });
  VorPausch.ForEach([this](pf::OptionButton& b) { VorPauschGruppe.Add(b); });
  Option3D1.ForEach([this](pf::OptionButton& b) { JahrGruppe.Add(b); });

  GeldEingabe.largeChange = 10;
  PfgEingabe.largeChange = 10;
  HBildlauf1.largeChange = 10;
  Faktorverf.SetText("1,000");
  // The extra-rate box is shown from 2015 by the year choice; the ID is never shown (the
  // profile files and the export keep its text).
  KVPLUSCmb.SetText("0");
  KVPLUSCmb.visible = false;
  // The list is empty here, so this call does fill it. It puts back the text it finds, which is
  // why the "0" set above survives.
  KVPLUSListeFuellen(*this, platform::GermanSeparators().decimal);
  ID.SetText("1");
  ID.visible = false;
  Bezeichnung24.SetCaption("Pfg");
  Bezeichnung25.SetCaption("DM");
  Steuerklassenwahl.caption = "Steuerklasse";
  Kinderfreibetraegewahl.caption = "Kinderfreibeträge";
  Sorge.caption = "Tabelle";
  OhnSol.caption = "ohne Soli";
  OhnSol.visible = false;
  Anfangsfeld.visible = false;
  MehrKind.visible = false;
  Kindgeldwahl.caption = "Kindergeld";
  Kindgeldwahl.visible = false;
  ZTAB.caption = "Z-Tabelle";
  ZTAB.visible = false;
  PVP.caption = "+0,25%";
  const char* kinder[] = {"keine", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "mehr"};
  // Indices 0 to 8 stand for half steps, index / 2: index 3 is "1,5". Index 9 breaks the pattern
  // and has no number of its own.
  for (int i = 0; i <= 9; ++i) Kinder(i).caption = kinder[i];
  // Adding the index to '0' yields a digit only up to 9, enough for the six classes; this array
  // starts at 1, not 0.
  for (int i = 1; i <= 6; ++i) Steuerklasse(i).caption = std::string(1, static_cast<char>('0' + i));
  VorPausch(0).caption = "allgemeine";
  VorPausch(1).caption = "besondere";
  for (int i = 0; i <= 31; ++i) {
    // Two digits are written separately to keep a leading zero: index 8 is the year 2000, so zwei
    // is 0 and the caption "00".
    const int zwei = (kErsterJahrCode + i) % 100;
    Option3D1(i).caption = std::string{static_cast<char>('0' + zwei / 10), static_cast<char>('0' + zwei % 10)};
  }
  Command1.caption = "Arbeitgeber";
  NettoP.visible = false;
  Einmal.ForEach([](pf::Panel& p) { p.visible = false; });
  VL.visible = false;
  Gleittext.SetCaption("Gleitzone!");
  Gleitshape.backColour = platform::kLightCyan;
  Gleitshape.visible = false;
  Bezeichnung7.SetCaption("Krankenv.:");
  Bezeichnung8.SetCaption("Rentenversicherung:");
  Bezeichnung11.SetCaption("Arbeitslosenversicherung:");
  Bezeichnung16.SetCaption("Auszahlung:");
  Bezeichnung21.SetCaption("Pflegev.:");
  Bezeichnung12.SetCaption("Haushaltsfreibetrag");
  Bezeichnung28.SetCaption("Summe der Kinderfreibeträge");
  RMChartX1.visible = false;
  for (pf::Control* c :
       {static_cast<pf::Control*>(&SteuernDDE), static_cast<pf::Control*>(&DDESoli), static_cast<pf::Control*>(&DDEKi),
        static_cast<pf::Control*>(&DDE), static_cast<pf::Control*>(&DDEStK)}) {
    c->visible = false;
  }
}

// The pointers lead into this window and own nothing, so the list must not outlive it. Single
// controls come first, then the elements of the arrays; the option groups and the plain values of
// LohnBasisWerte are not part of it.
std::vector<pf::Control*> LohnBasis::Steuerelemente() {
  std::vector<pf::Control*> liste{&GeldEingabe,
                                  &PfgEingabe,
                                  &Bezeichnung24,
                                  &Bezeichnung25,
                                  &Steuerklassenwahl,
                                  &Faktorverf,
                                  &OhnSol,
                                  &Anfangsfeld,
                                  &Kinderfreibetraegewahl,
                                  &MehrKind,
                                  &Sorge,
                                  &Kindgeldwahl,
                                  &ZTAB,
                                  &HBildlauf1,
                                  &SatzKrankK,
                                  &KVPLUSCmb,
                                  &PVP,
                                  &PflegeKinderCmb,
                                  &Monatsgeber,
                                  &Monat,
                                  &Kommentar,
                                  &ID,
                                  &EURO_Knopf,
                                  &Command1,
                                  &BruttoEinkommen,
                                  &VorteilsGeld,
                                  &Steuern,
                                  &SoliBei,
                                  &KirchSteuer,
                                  &PauschAnz,
                                  &KrankBei,
                                  &RentBei,
                                  &ArbeitslosBei,
                                  &PflegeBei,
                                  &VermLeistu,
                                  &SonstigZuegli,
                                  &NettoE,
                                  &NettoP,
                                  &VL,
                                  &Prozent,
                                  &niftometer11,
                                  &niftometer22,
                                  &AlterWert,
                                  &SonstFreiBetrag,
                                  &Kinderfreibetraege,
                                  &Vorsorgepauschale,
                                  &Sonderausgaben,
                                  &Werbungskosten,
                                  &Haushaltsfreibetrag,
                                  &Grundfreibetrag,
                                  &SummeFreibetraege,
                                  &Gleittext,
                                  &Gleitshape,
                                  &Bezeichnung7,
                                  &Bezeichnung8,
                                  &Bezeichnung11,
                                  &Bezeichnung16,
                                  &Bezeichnung21,
                                  &Bezeichnung12,
                                  &Bezeichnung28,
                                  &lblStatus,
                                  &mnuUmwidmung,
                                  &mnuneteur,
                                  &mnuVorweg,
                                  &mnualterver,
                                  &mnugenion,
                                  &mnuLebensAZ,
                                  &mnuLAZnetto,
                                  &mnuvornach,
                                  &mnuGKVWechsel,
                                  &mnuFenstergross,
                                  &RMChartX1,
                                  &SteuernDDE,
                                  &DDESoli,
                                  &DDEKi,
                                  &DDE,
                                  &DDEStK};
  const auto anhaengen = [&liste](pf::Control& c) { liste.push_back(&c); };
  Steuerklasse.ForEach(anhaengen);
  Kinder.ForEach(anhaengen);
  VorPausch.ForEach(anhaengen);
  Option3D1.ForEach(anhaengen);
  Einmal.ForEach(anhaengen);
  Button.ForEach(anhaengen);
  // These two are plain std::array members without ForEach, hence the loops; they go by reference
  // so that the list points at the members and not at copies.
  for (pf::MenuItem& m : mnuUmwid) liste.push_back(&m);
  for (pf::MenuItem& m : mnuukasse) liste.push_back(&m);
  return liste;
}

std::vector<const pf::Control*> LohnBasis::Steuerelemente() const {
  // The cast relies on the other overload merely taking addresses. Should that one ever change a
  // member, this overload would break its const promise.
  const std::vector<pf::Control*> liste = const_cast<LohnBasis*>(this)->Steuerelemente();
  return {liste.begin(), liste.end()};
}

void JahrParameterSetzen(Rechenstand& rs, LohnBasis& lohn) {
  const JahrSetzenErgebnis jahr = Berechnungsjahrsetzen(rs, rs.JahrCode);
  // Without a colour in the result the label keeps the one it has.
  if (jahr.pflegeLabelFarbe) lohn.Bezeichnung21.SetForeColour(*jahr.pflegeLabelFarbe);
}

void KVPLUSListeFuellen(LohnBasis& lohn, const std::string& dezimaltrenner) {
  pf::ComboBox& box = lohn.KVPLUSCmb;
  // The first entry alone decides: a list starting with "0,0" is refilled when the separator
  // becomes a point. The test for an empty list must come first, as front() needs an element.
  if (!box.items().empty() && box.items().front() == "0" + dezimaltrenner + "0") return;
  // Copied before the list is cleared, so that the restored text does not depend on what Clear
  // leaves in the box.
  const std::string text = box.text();
  // Lives to the end of the function and so covers the final SetText as well as the refill.
  const pf::SilentEvents still;
  box.Clear();
  // Counting whole tenths keeps rounding errors out of the texts: 17 gives 1 and 7, written "1,7"
  // with a comma.
  for (int zehntel = 0; zehntel <= 23; ++zehntel) {
    box.AddItem(std::to_string(zehntel / 10) + dezimaltrenner + std::to_string(zehntel % 10));
  }
  box.SetText(text);
}

// A rate of 13.5 gives 135; 14.25 gives 142.5 and becomes 142.
int16_t KVSatzReglerwert(float satz) { return pf::ToInt16(static_cast<double>(pf::Mul(satz, int16_t{10}))); }

// The parentheses matter: without them the year limit would bind to the second condition only.
// From 2009 on the result is false whatever the flags say, and the bar works on BeitrSatzKV.
bool KVReglerStelltMerksatz(const Rechenstand& rs) {
  return (rs.KurzfristAktiv == 1 || rs.BeamtenSVfrei == 2) && rs.JahrCode < JC(2009);
}

float KVReglerSatz(const Rechenstand& rs) { return KVReglerStelltMerksatz(rs) ? rs.KVSatzMerk : rs.BeitrSatzKV; }

int16_t KVReglerwert(const Rechenstand& rs) { return KVSatzReglerwert(KVReglerSatz(rs)); }

// With the rate set aside, a move to 13.5 stores 13.5 in KVSatzMerk and 0 in BeitrSatzKV, and
// KVReglerwert then returns 135. A move to 0 leaves the earlier KVSatzMerk, so the bar's value
// read back is that earlier rate.
void KVReglerSatzUebernehmen(Rechenstand& rs, float satz) {
  // Where the bar's rate enters the state: a rate other than the year choice's fill is stated.
  KVSatzAngeben(rs, satz);
  if (!KVReglerStelltMerksatz(rs)) {
    rs.BeitrSatzKV = satz;
    return;
  }
  // A rate of 0 sets nothing aside: the untick would find no rate to bring back.
  if (satz > 0) rs.KVSatzMerk = satz;
  // Repeated at each move, so the rate in force stays 0 while the bar states another one.
  rs.BeitrSatzKV = 0;
}

// No space is put between prefix and year, so TitelVorsatz has to end with its own. The caption is
// a snapshot: a later change of year or profile name shows only after another call.
void Titel_setzen(const Rechenstand& rs, LohnBasis& lohn) {
  lohn.SetCaption(rs.TitelVorsatz + std::to_string(Kalenderjahr(rs.JahrCode)) + " [" + rs.ProfilName + "]");
}

}  // namespace tarvex::core
