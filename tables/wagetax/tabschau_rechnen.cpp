// The table window's computation and its options: the page written into the grid, the
// header rows, the period, kind, class, shown-amount, official-step and special-table options.

#include "core/tarif/kalender.hpp"
#include "platform/numeric/number_format.hpp"
#include "tables/wagetax/tabschau.hpp"

namespace tarvex::tables {

namespace pf = tarvex::platform;
using core::JC;

namespace {

// The second title line starts with the shown amount's text ("DBTTip:" and the text in the
// option's tag); the tax has none.
const char* const kAnzeigetitel[] = {"", "Solidaritätszuschlag für ", "Kirchensteuer 8% für ", "Kirchensteuer 9% für "};

// Indexed like kAnzeigetitel by the shown-amount option, 0 to 3, so both arrays must keep the same
// order.
const char* const kAnzeigehinweise[] = {"", "Angezeigt wird Solidaritätszuschlag",
                                        "Angezeigt wird Kirchensteuer zu 8% bzw. 9%",
                                        "Angezeigt wird Kirchensteuer zu 8% bzw. 9%"};

}  // namespace

// Takes a snapshot of the options and boxes, so that checking and computing work on the same
// input. A box that Zahl refuses arrives as a default ExactDecimal and not as an error;
// Befehl1_Click puts the result through Tabelle_ablehnen before computing.
Tabelleneingaben TabSchau::Eingaben() const {
  Tabelleneingaben e;
  e.Tabellenart = Tabellenart;
  e.EinzelKlasse = EinzelKlasse;
  e.BesTabAktiv = BesTabAktiv;
  e.zeitraum = Periode;
  e.StartWert = Zahl(StartWert).value_or(pf::ExactDecimal{});
  e.Sprung = Zahl(Sprung).value_or(pf::ExactDecimal{});
  e.TabAnzeige = TabAnzeige;
  e.PVKinderlosBeiOeffnung = pvKinderlos_;
  return e;
}

// Rebuilds the whole page; handlers such as Zeitraum_Click call it last, once their own state is
// set. A refused input leaves the grid as it was, and while laedt_ is set nothing happens.
void TabSchau::Befehl1_Click() {
  if (laedt_) return;
  const Tabelleneingaben e = Eingaben();
  if (const auto abgelehnt = Tabelle_ablehnen(e, rs_.JahrCode)) {
    dienste_.messages.MsgBox(*abgelehnt, pf::msg::kOkOnly | pf::msg::kExclamation, "Lohnsteuertabelle");
    return;
  }
  dienste_.mousePointer.SetBusy();
  const Tabellenseite seite = Tabellenseite_berechnen(rs_, e, trenner_);
  for (int r = 1; r <= kDatenzeilen; ++r) {
    for (int c = 0; c < seite.spalten; ++c) {
      // Grid row 0 is the header, so grid row 1 takes seite.zeilen[0]. Zellzahlen uses the grid's
      // own indices and keeps each cell's number beside its text.
      const Tabellenzelle& zelle = seite.zeilen[static_cast<size_t>(r - 1)][static_cast<size_t>(c)];
      Gitter1.SetTextMatrix(r, c, zelle.text);
      Zellzahlen[static_cast<size_t>(r)][static_cast<size_t>(c)] = zelle.zahl;
    }
  }
  for (int c = 0; c < seite.spalten; ++c) {
    Gitter1.SetColAlignment(c, pf::Alignment::Right);
    if (c > 0) Gitter1.SetFixedAlignment(c, pf::Alignment::Centre);
  }
  Gitter1.Refresh();
  dienste_.mousePointer.Restore();
}

void TabSchau::Eckzelle_setzen(const std::string& text) {
  Gitter1.SetTextMatrix(0, 0, text);
  Zellzahlen[0][0].reset();
  Gitter1.Refresh();
}

// Shares the width beside column 0 evenly: 7000 left for 6 columns gives 1166.67, rounded to 1167.
// The column count must be set first, as the data columns are the divisor.
void TabSchau::Spaltenbreiten_setzen() {
  const int daten = Gitter1.cols() - 1;
  const double breite = static_cast<double>(Gitter1.width - Gitter1.ColWidth(0) - 360) / daten;
  for (int c = 1; c <= daten; ++c) Gitter1.SetColWidth(c, static_cast<int>(breite + 0.5));
  Gitter1.Refresh();
}

// Classes 1 and 4 share column 1, so five columns cover six classes. The resets remove the numbers
// that Kinderspalten_beschriften stores in the same header cells.
void TabSchau::Klassenspalten_beschriften() {
  const char* const koepfe[] = {"Stkl. 1+4", "Stkl. 2", "Stkl. 3", "Stkl. 5", "Stkl. 6"};
  for (int c = 1; c <= 5; ++c) {
    Gitter1.SetTextMatrix(0, c, koepfe[c - 1]);
    Zellzahlen[0][static_cast<size_t>(c)].reset();
  }
  Eckzelle_setzen(rs_.JahrCode <= JC(2003) ? "bis" : "bei");
}

void TabSchau::Kinderspalten_beschriften() {
  for (int c = 1; c <= 6; ++c) {
    // Column 1 stands for 0.5 and column 6 for 3.0; the number is stored as well as its text.
    const double kinder = c * 0.5;
    Gitter1.SetTextMatrix(0, c, pf::FormatNumber(pf::Variant(kinder), "0.0", trenner_));
    Zellzahlen[0][static_cast<size_t>(c)] = kinder;
  }
  Gitter1.Refresh();
}

void TabSchau::Klassenkopf_setzen() { Eckzelle_setzen("Stkl. " + std::to_string(EinzelKlasse)); }

void TabSchau::Tabellentitel_setzen() {
  // TabAnzeige picks the prefix and must stay within 0 to 3: 2 puts "Kirchensteuer 8% für " before
  // the name.
  const int16_t anzeige = TabAnzeige;
  Titelname = BesTabAktiv == 1 ? BesTab.caption : Tabellenname;
  TabTitel2.SetText(kAnzeigetitel[anzeige] + Titelname);
}

void TabSchau::Zeitraum_Click(int16_t Index) {
  if (laedt_) return;
  const auto zeitraum = static_cast<tables::Zeitraum>(Index);
  SetCaption(Zeitraum(Index).caption + "-Lohnsteuertabelle " + std::to_string(core::Kalenderjahr(rs_.JahrCode)));
  // The period's defaults come first, because the two boxes are filled from them and the end value
  // is worked out from the boxes.
  Periodenvorgaben_setzen(zeitraum);
  StartWert.SetText(Text00(StartStandard));
  Sprung.SetText(Text00(SprungStandard));
  Endwert_setzen();
  Befehl1_Click();
}

void TabSchau::Wahl_Click(int16_t Index) {
  if (laedt_) return;
  const std::string ecke = Check3D1.value() == 1 ? "bis" : "bei";
  if (Index == 0) {
    Tabellenart = kAlleKlassen;
    Tabtitel.SetText(Wahl(0).caption);
    WahlKlasse.SetVisible(false);
    Gitter1.SetCols(6);
    Spaltenbreiten_setzen();
    Klassenspalten_beschriften();
    ZeigSoli(0).SetCaption("Steuer");
  } else {
    Tabellenart = kEinzelklasse;
    WahlKlasse.SetVisible(true);
    Gitter1.SetCols(7);
    Spaltenbreiten_setzen();
    Kinderspalten_beschriften();
    // From 1996 the one-class table shows the base of the surcharge and the church tax.
    if (rs_.JahrCode >= JC(1996)) ZeigSoli(0).SetCaption("BemSt.");
    Tabtitel.SetText(Wahl(1).caption + " " + std::to_string(EinzelKlasse));
  }
  // Klassenspalten_beschriften has set the corner by year; this replaces it with the word for the
  // official-step option.
  Eckzelle_setzen(ecke);
  Befehl1_Click();
}

void TabSchau::KlasseN_Click(int16_t Index) {
  if (laedt_) return;
  // The option's index counts from 0: Index 2 is class 3.
  EinzelKlasse = static_cast<int16_t>(Index + 1);
  Klassenkopf_setzen();
  Tabtitel.SetText(Wahl(1).caption + " " + std::to_string(EinzelKlasse));
  Befehl1_Click();
}

void TabSchau::ZeigSoli_Click(int16_t Index) {
  if (laedt_) return;
  if (ZeigSoli(Index).value()) TabAnzeige = Index;
  Tabellentitel_setzen();
  Befehl1_Click();
}

void TabSchau::Check3D1_Click() {
  if (laedt_) return;
  if (Check3D1.value() == 1) {
    if (Tabellenart == kAlleKlassen) Eckzelle_setzen("bis");
    // The step goes back to its default before the start is aligned, since the alignment depends
    // on the step; the end value then follows from both.
    Sprung.SetText(Text00(SprungStandard));
    Startwert_angleichen();
    Endwert_setzen();
    Sprung.SetEnabled(false);
  } else {
    if (Tabellenart == kAlleKlassen) Eckzelle_setzen("bei");
    Sprung.SetEnabled(true);
  }
  Befehl1_Click();
}

void TabSchau::BesTab_Click() {
  if (laedt_) return;
  if (BesTab.value() == 1) {
    // The special table: an employee without statutory insurance who has told the employer
    // no premiums.
    BesTabAktiv = 1;
    // Tabellenseite_berechnen receives rs_ itself, so the special table works by changing these
    // fields there. The else branch puts back the values kept in the window's own members.
    rs_.PrivKVAktiv = 1;
    rs_.PrivKVPVBeitrag = 0;
    rs_.PrivPVZuschuss = 0;
  } else {
    BesTabAktiv = 0;
    rs_.PrivKVAktiv = privKVAktiv_;
    rs_.PrivKVPVBeitrag = privKVPVBeitrag_;
    rs_.PrivPVZuschuss = privPVZuschuss_;
  }
  Tabellentitel_setzen();
  Befehl1_Click();
}

void TabSchau::SSTab1_Click(int) { Tabellentitel_setzen(); }

void TabSchau::Anzeigehinweise_setzen() {
  for (int i = 0; i <= 3; ++i) ZeigSoli(i).SetHint(kAnzeigehinweise[i]);
  // From 1996 this hint replaces the one the loop has given option 0, so it must come after the
  // loop.
  if (rs_.JahrCode >= JC(1996)) {
    ZeigSoli(0).SetHint("Nicht die Lohnsteuer, sondern Berechnungsgrundlage für Solibeitrag und Kirchensteuer!");
  }
}

}  // namespace tarvex::tables
