// The frame "freiwillige / private Kranken- und Pflegeversicherung" of tab 0: the monthly
// health and care contributions of a voluntarily or privately insured employee and the
// employer's refunds, typed in ("individuell") or computed at the health ceiling by one of
// three rounding schemes, the private flag and the certified total private premium.

#include <string>

#include "core/tarif/beitraege.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/betragsfelder.hpp"
#include "dialogs/op.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::dialogs {

namespace {

using core::Rechenstand;
using platform::Variant;

constexpr int16_t kIndividuell = 0;
constexpr int16_t kLetztesSchema = 3;  // "norm.", the option selected at design

// The four amounts as the state holds them, refunds first.
void BetraegeZeigen(Op& op, const Rechenstand& rs) {
  op.Erstatt.SetText(Zahltext(rs.PrivKVZuschuss, rs.separators));
  op.ErstPflege.SetText(Zahltext(rs.PrivPVZuschuss, rs.separators));
  op.FreiBeitrag.SetText(Zahltext(rs.PrivKVBeitrag, rs.separators));
  op.FreiPflege.SetText(Zahltext(rs.PrivPVBeitrag, rs.separators));
}

// A start value of the individual scheme counts as unset when it is empty, no number or 0.
bool Unbesetzt(const Variant& vorgabe, const platform::Separators& trenner) {
  if (vorgabe.IsEmpty()) return true;
  if (vorgabe.IsText()) {
    const std::optional<double> zahl = Zahl(vorgabe.AsText(), trenner);
    return !zahl || *zahl == 0;
  }
  return vorgabe.ToDouble() == 0;
}

std::string Vorgabetext(const Variant& vorgabe, const platform::Separators& trenner) {
  return platform::ExactNumberText(vorgabe, trenner);
}

void Zeigen(pf::Control& a, pf::Control& b, bool sichtbar) {
  a.SetVisible(sichtbar);
  b.SetVisible(sichtbar);
}

}  // namespace

void Op::Erstattung_rechnen(int16_t Schema) {
  Rechenstand& rs = lohn_.rs;
  core::KVPVMaxbeitraege(rs, rs.SVAutoModus);
  if (Schema == kIndividuell) {
    Freiwilligenfelder_freigeben();
  } else if (Schema >= 1 && Schema <= kLetztesSchema) {
    Freiwilligenfelder_sperren();
  }
  BetraegeZeigen(*this, rs);
}

void Op::Freiwilligenwerte_zeigen() {
  Rechenstand& rs = lohn_.rs;
  // A scheme outside the options (a damaged profile) becomes the one selected at design.
  if (rs.SVAutoModus < kIndividuell || rs.SVAutoModus > kLetztesSchema) rs.SVAutoModus = kLetztesSchema;
  if (!FreiKrank(rs.SVAutoModus).value()) FreiKrank(rs.SVAutoModus).SetValue(true);
  core::KVPVMaxbeitraege(rs, rs.SVAutoModus);
  BetraegeZeigen(*this, rs);
}

void Op::Freiwilligenfelder_sperren() {
  for (pf::TextBox* feld : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege}) feld->SetEnabled(false);
}

void Op::Freiwilligenfelder_freigeben() {
  for (pf::TextBox* feld : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege}) feld->SetEnabled(true);
}

void Op::FreiKrank_Click(int16_t Index) {
  Rechenstand& rs = lohn_.rs;
  const bool gewaehlt = FreiKrank(Index).value();
  rs.SVAutoModus = Index;
  Erstattung_rechnen(rs.SVAutoModus);

  // A private insurance has no computed scheme: its premium is typed in.
  PrivKVchk.SetValue(rs.PrivKVAktiv == 1 ? 1 : 0);
  if (PrivKVchk.value() == 1) {
    if (!FreiKrank(kIndividuell).value()) FreiKrank(kIndividuell).SetValue(true);
    Zeigen(GesamtPKPV, GesamtPVtxt, true);
    FreiBeitrag.SetText("0");
    FreiPflege.SetText("0");
  } else {
    Zeigen(GesamtPKPV, GesamtPVtxt, false);
  }

  if (!(Index == kIndividuell && gewaehlt)) {
    // A computed scheme applies only above the ceiling and has no private premium.
    immerDa.SetVisible(false);
    immerDa.SetValue(0);
    rs.PrivKVImmer = 0;
    Zeigen(GesamtPKPV, GesamtPVtxt, false);
    GesamtPKPV.SetText("0");
    rs.PrivKVPVBeitrag = 0;
    Erstattung_rechnen(rs.SVAutoModus);
    return;
  }

  immerDa.SetVisible(true);
  PrivKVchk.SetVisible(true);
  Zeigen(GesamtPKPV, GesamtPVtxt, PrivKVchk.value() == 1);
  core::JahrParameterSetzen(rs, lohn_);
  // Start values of the individual scheme replace the computed amounts, pair by pair.
  const platform::Separators& trenner = rs.separators;
  if (Unbesetzt(rs.VorgabeFreiBeitrag, trenner) && Unbesetzt(rs.VorgabeErstatt, trenner)) {
    Erstatt.SetText(Zahltext(rs.PrivKVZuschuss, trenner));
    FreiBeitrag.SetText(Zahltext(rs.PrivKVBeitrag, trenner));
  } else {
    Erstatt.SetText(Vorgabetext(rs.VorgabeErstatt, trenner));
    FreiBeitrag.SetText(Vorgabetext(rs.VorgabeFreiBeitrag, trenner));
  }
  if (Unbesetzt(rs.VorgabeFreiPflege, trenner) && Unbesetzt(rs.VorgabeErstPflege, trenner)) {
    FreiPflege.SetText(Zahltext(rs.PrivPVBeitrag, trenner));
    ErstPflege.SetText(Zahltext(rs.PrivPVZuschuss, trenner));
  } else {
    FreiPflege.SetText(Vorgabetext(rs.VorgabeFreiPflege, trenner));
    ErstPflege.SetText(Vorgabetext(rs.VorgabeErstPflege, trenner));
  }
}

void Op::PrivKVchk_Click() {
  Rechenstand& rs = lohn_.rs;
  const bool privat = PrivKVchk.value() == 1;
  if (privat) {
    // The certified total premium enters the Vorsorgepauschale from 2010.
    Zeigen(GesamtPVtxt, GesamtPKPV, rs.JahrCode >= core::JC(2010));
    // A private premium is not paid through the payroll.
    FreiBeitrag.SetText("0");
    FreiPflege.SetText("0");
  } else {
    Zeigen(GesamtPVtxt, GesamtPKPV, false);
    Erstattung_rechnen(rs.SVAutoModus);
  }
  rs.PrivKVAktiv = privat ? 1 : 0;
}

void Op::immerDa_Click() { lohn_.rs.PrivKVImmer = immerDa.value() == 1 ? 1 : 0; }

void Op::GesamtPKPV_Change() {
  Rechenstand& rs = lohn_.rs;
  if (GrenzeAblehnen(GesamtPKPV, Zahltext(rs.PrivKVPVBeitrag, rs.separators), platform::kHoechsterMonatsbetrag,
                     rs.separators, lohn_.dienste.messages) ||
      Bereinigen(GesamtPKPV, rs.separators)) {
    return;
  }
  // A beginning of a number that is none yet ("1,") keeps the last premium.
  if (const std::optional<double> betrag = Zahl(GesamtPKPV.text(), rs.separators)) rs.PrivKVPVBeitrag = *betrag;
}

// The four amount boxes store nothing: the close takes their texts.
void Op::FreiBeitrag_Change() { Bereinigen(FreiBeitrag, lohn_.rs.separators); }
void Op::FreiPflege_Change() { Bereinigen(FreiPflege, lohn_.rs.separators); }
void Op::Erstatt_Change() { Bereinigen(Erstatt, lohn_.rs.separators); }
void Op::ErstPflege_Change() { Bereinigen(ErstPflege, lohn_.rs.separators); }

void Op::FreiBeitrag_GotFocus() { mainwindow::Text_markieren(FreiBeitrag); }
void Op::FreiPflege_GotFocus() { mainwindow::Text_markieren(FreiPflege); }
void Op::Erstatt_GotFocus() { mainwindow::Text_markieren(Erstatt); }
void Op::ErstPflege_GotFocus() { mainwindow::Text_markieren(ErstPflege); }
void Op::GesamtPKPV_GotFocus() { mainwindow::Text_markieren(GesamtPKPV); }

void Op::FreiBeitrag_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::FreiPflege_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::Erstatt_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::ErstPflege_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }
void Op::GesamtPKPV_KeyPress(int16_t& KeyAscii) { Ziffernfilter(KeyAscii); }

void Op::FreiBeitrag_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Ihr freiwilliger oder privater über den Arbeitgeber gezahlter Gesamtbeitrag an die Krankenversicherung.");
}

void Op::Erstatt_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Der Anteil Ihrer freiwilligen / privaten Krankenversicherung, der vom Arbeitgeber erstattet wird.");
}

void Op::Bezeichnung15_MouseMove() {
  lohn_.lblStatus.SetCaption("Beitrag über die Lohnabrechnung! Bei privater KV Null!");
}

void Op::GesamtPKPV_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Von PKV als steuerlich relevant bescheinigter Betrag! Erscheint nicht auf der Lohnabrechnung!");
}

void Op::GesamtPVtxt_MouseMove() {
  lohn_.lblStatus.SetCaption(
      "Dem AG mitgeteilter Gesamtbeitrag zur privaten Kranken- und Pflegeversicherung (für Grundsicherung!)");
}

void Op::immerDa_MouseMove() {
  lohn_.lblStatus.SetCaption("Mit den individuellen Einstellungen wird auch unterhalb der Bemessungsgrenze gerechnet.");
}

void Op::FreiKrank_MouseMove(int16_t Index) {
  static const char* const kHinweise[] = {
      "Bitte genaue Werte eingeben, falls Programm nicht wie Ihre KV rundet oder Sie privat versichert sind.",
      "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes.",
      "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%.",
      "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%.",
  };
  if (Index < 0 || Index > kLetztesSchema) return;
  lohn_.lblStatus.SetCaption(kHinweise[Index]);
}

}  // namespace tarvex::dialogs
