/*
 * Brings the couples' comparison window to its first result and holds the routine that turns its
 * inputs into displayed taxes. Form_Load fits the controls to the year in rs, sets the defaults
 * and has both spouses' incomes computed. Steuerklassen_vergleichen then packs the window's
 * members into one input record, runs the calculation on rs and writes the results to the
 * captions, so a handler must update its member before calling it. The mouse handlers send hints
 * to the status line; the one for the sums reads the colour the comparison left behind.
 */
#include <string>

#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "tables/couples/kindergeldstufen.hpp"
#include "tables/couples/paar.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;

// Meant for a freshly created window: several captions are extended in place, so a second run on
// the same controls would add the rates and the currency again.
void paar::Form_Load() {
  // A year code, not the calendar year: it is compared with core::JC values and goes through
  // Kalenderjahr for display.
  const int16_t jahr = rs.JahrCode;
  Bezeichnung15.SetCaption("Angaben gültig für  " + std::to_string(core::Kalenderjahr(jahr)));

  // The Kindergeld rates of the year beside the results, the currency in the gross header.
  KigeldStufen = tables::KigeldStufen(rs);
  const std::string waehrung = core::Waehrungswort(rs);
  for (int i = 1; i <= 4; ++i) {
    // The labels count from 1 and the rates from 0, so label 1 shows KigeldStufen[0]; the label's
    // own text stays behind the rate and currency.
    Bezeichnung17(i).SetCaption(std::to_string(KigeldStufen[static_cast<size_t>(i - 1)]) + " " + waehrung +
                                Bezeichnung17(i).caption());
  }
  Bezeichnung3.SetCaption(Bezeichnung3.caption() + waehrung);

  // From 1996 the second row: the Kindergeld instead of the child allowances.
  if (jahr >= core::JC(1996)) {
    Bezeichnung23.SetVisible(true);
    Bezeichnung11.SetCaption(Bezeichnung11.caption() + "  (Kinderfreibeträge statt Kindergeld)");
    for (pf::Label* l :
         {&Bezeichnung16, &Bezeichnung18, &Bezeichnung19, &Bezeichnung20, &Bezeichnung21, &Bezeichnung5(1),
          &Bezeichnung6(1), &Bezeichnung7(1), &Bezeichnung8(1), &Bezeichnung9(1), &Bezeichnung10(1)}) {
      l->SetVisible(true);
    }
    // 6 to 9 are the second row's own slots, 10 and 11 repeat the class V results of slots 4 and
    // 5, and 12 to 14 hold the Kindergeld deduction that Kigeld_Change writes.
    for (int k = 6; k <= 14; ++k) St(k).SetVisible(true);
    for (int i = 3; i <= 5; ++i) Summe(i).SetVisible(true);
  }

  // The defaults: surcharge on, church tax off at 8 %, no child allowances, every amount 0.
  SoliEin = 1;
  SoliMit.SetValue(1);
  KirchProzent = 8;
  KirchFrau = KirchMann = 0;
  Kind(0).SetValue(true);
  KindM(0).SetValue(true);
  KfbFrau = KfbMann = 0;
  for (pf::TextBox* t : {&Mann, &Frau, &FrauVWL, &MannVWL, &MannZUS, &FrauZUS}) t->SetText("0");
  // The incomes are computed from these members, not from the VWL boxes' text, so both must start
  // at zero together.
  VWLFrau = VWLMann = 0;
  // Must come before the husband's box may be ticked below, because that box's click handler sets
  // SonderMann to 1.
  SonderFrau = SonderMann = 0;
  // The husband is the profile's employee: his box starts at the table the main window's
  // figures take.
  if (TabelleDesMannes(rs.LStTabelle) == 1) Check3D2.SetValue(1);

  // The Z table of the low-income relief exists 1993-1995; the surcharge box only with a rate.
  const bool zTabelle = jahr >= core::JC(1993) && jahr <= core::JC(1995);
  TAB_Z.SetVisible(zTabelle);
  if (zTabelle) ZTabAus = 0;
  SoliMit.SetVisible(rs.SoliSatz != 0);

  // Each call computes one spouse's income and then compares, so only the comparison after the
  // second call rests on both.
  Frau_LostFocus();
  Mann_LostFocus();

  // Enlarged first, so that the centring works with the final size.
  if (umfeld_.vergroessert) pf::Anderthalbfach(*this);
  pf::Fenster_zentrieren(*this, dienste_.screen);
}

void paar::Form_Unload(int16_t& /*Cancel*/) {
  // The window computed on its own copy of the calculation state: nothing to put back.
}

void paar::Befehl1_Click() { dienste_.forms.Unload(*this); }

void paar::Steuerklassen_vergleichen() {
  const Paareingaben eingaben{{EinkommenFrau, KfbFrau, SonderFrau, KirchFrau, std::nullopt},
                              {EinkommenMann, KfbMann, SonderMann, KirchMann, profilVersicherung_},
                              SoliEin,
                              KirchEin,
                              KirchProzent,
                              ZTabAus,
                              Kindergeld()};
  // The qualifier is needed: inside the class the bare name finds this member function, not the
  // calculation.
  Ergebnis = tables::Steuerklassen_vergleichen(rs, eingaben);
  for (int k = 0; k < kSlots; ++k) {
    St(k).SetCaption(core::Betragstext(rs, pf::Variant(Ergebnis.steuer[static_cast<size_t>(k)])));
  }
  for (int i = 0; i < kSummen; ++i) {
    // One index is marked per run, so the other five sums lose an earlier mark. Up to 1995 the
    // index is at most 2 and never falls on the second row, which is shown only from 1996.
    const bool markiert = i == Ergebnis.markiert;
    Summe(i).SetCaption(core::Betragstext(rs, pf::Variant(Ergebnis.summen[static_cast<size_t>(i)])));
    Figur2(i).SetVisible(markiert);
    Summe(i).SetForeColour(markiert ? pf::kBestSum : pf::kBlack);
  }
}

// ---- Status hints --------------------------------------------------------------------------

void paar::Form_MouseMove() { umfeld_.statuszeile(""); }
void paar::Befehl1_MouseMove() { umfeld_.statuszeile("Dieses Fenster wird geschlossen."); }
void paar::Bezeichnung1_MouseMove() {
  umfeld_.statuszeile(
      "Der Ehemann wird mit den Angaben des Profils gerechnet: Versorgungsbezüge, Altersentlastung, Altersrente, "
      "Krankenversicherung und Lohnsteuertabelle.");
}
void paar::Bezeichnung11_MouseMove() {
  umfeld_.statuszeile("Dies geht ab 1996 nur im Rahmen der Einkommensteuerveranlagung im Folgejahr!");
}
void paar::Bezeichnung16_MouseMove() {
  umfeld_.statuszeile("Dies ist ab 1996 grundsätzlich die Verfahrensweise der Lohnsteuererhebung!!!");
}
void paar::Bezeichnung12_MouseMove() {
  umfeld_.statuszeile("Nur den ARBEITGEBERANTEIL der VL hier eintragen, wenn ZUSÄTZLICH zum Brutto!");
}
void paar::Bezeichnung4_MouseMove() {
  umfeld_.statuszeile("Zusätzliche Freibeträge pro Jahr eingeben, sie können ggf. auch aufgeteilt werden!");
}
void paar::Kinderfreibetraegewahl_MouseMove() {
  umfeld_.statuszeile(
      "Ermitteln Sie den Familienleistungsausgleich durch Kinderfreibeträge und Kindergeld! - Klicken Sie erst "
      "hier...");
}
void paar::Frame3D2_MouseMove() { umfeld_.statuszeile("... und korrigieren Sie ggf. hier!"); }
void paar::Betragsfeld_MouseMove() { umfeld_.statuszeile("Mit Enter oder Tabulator ins nächste Feld."); }
void paar::Kigeld_MouseMove() { umfeld_.statuszeile("Bitte ändern, falls erforderlich!"); }
void paar::Summe_MouseMove(int16_t Index) {
  // The colour serves as the mark here, so a change to the colouring in Steuerklassen_vergleichen
  // also changes this hint.
  const bool markiert = Summe(Index).foreColour == pf::kBestSum;
  umfeld_.statuszeile(markiert ? "Geringste Steuersumme; Sie sollten diese Steuerklassenkombination wählen!" : "");
}

}  // namespace tarvex::tables
