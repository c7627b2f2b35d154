// The comparison window's controls, one table over a grid of rows and columns.
#include "comparisons/variants/vergl.hpp"

#include <utility>
#include <vector>

#include "platform/forms/form_table.hpp"
#include "platform/forms/palette.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// The buttons end at 9420 and the frame Shape1 around column 2 ends at 9510, so both fit into this
// width; a wider column or button needs a new value here.
constexpr int kInnenBreite = 9600;
constexpr int kInnenHoehe = 7320;

// Columns 0, 1, 3, 2 from left to right; every panel the same size.
constexpr int kSpaltenLinks[4] = {1770, 3720, 7620, 5670};
// The columns stand 1950 twips apart, which leaves a gap of 105 between panels. A combo box that
// reaches 45 into the gap on either side still keeps 15 twips from its neighbour.
constexpr int kPanelBreite = 1845, kPanelHoehe = 300;
// The row labels end at 1740, 30 twips before column 0 begins at 1770.
constexpr int kBeschriftungLinks = 60, kBeschriftungBreite = 1680;
// Rows 330 twips apart from 1890, the last two at 6000 and 6330: the two-line label of the
// net difference above them keeps a line's gap to their labels.
int Zeilenoben(int zeile) { return zeile < kNettoP ? 1890 + 330 * zeile : 6000 + 330 * (zeile - kNettoP); }
// These tops stack above the first row at 1890: a combo box ends at 1275, a header at 1575 and a
// commitment note at 1840.
constexpr int kWahlOben = 960, kKopfOben = 1320, kZusageOben = 1600;
// The header of column 0 takes three lines between the gross and the first row.
constexpr int kBasiskopfOben = 1275, kBasiskopfHoehe = 600;
// A combo box reaches into the gaps beside its column, so that the longest vehicle fits.
constexpr int kWahlUeberstand = 45;
// The two-line labels of the difference rows reach a little above their row.
constexpr int kLangOben = -15, kLangHoehe = 390;
constexpr int kKnopfOben = 6810, kKnopfBreite = 1800, kKnopfHoehe = 375;

// The column is the control index, not the position on screen: column 2 is the rightmost one, so
// Platz(2, kNettoP) starts at 7620 from the left and 6000 from the top.
pf::Twips Platz(int spalte, int zeile) { return {kSpaltenLinks[spalte], Zeilenoben(zeile), kPanelBreite, kPanelHoehe}; }

}  // namespace

// Indexed by Vorsorgeweg, so the order must follow that enum. kBasis has no entry and must not be
// used as an index.
const std::array<const char*, kVorsorgewege> vergl::Kurzbezeichnung = {
    "DV §40 b", "DV §40b-AG fin.", "U-Kasse", "Pens.-Kasse", "Pens.-Fonds", "LAZ-Konto", "DV §3 Nr. 63"};

// The form keeps references to the calculation state and the variants, so both must outlive the
// window. The constructor only lays out controls and fixed texts; everything that depends on year,
// mode or results waits for Form_Load.
vergl::vergl(const core::Rechenstand& rs, const pf::Services& dienste, Variantenspalten& varianten, Verglumfeld umfeld)
    : pf::Form("vergl"), Varianten(varianten), rs_(rs), dienste_(dienste), umfeld_(std::move(umfeld)) {
  using pf::Control;
  std::vector<pf::ControlRow> tabelle{
      {&Bezeichnung12, nullptr, {120, 120, 4200, 240}, ""},
      {&Bezeichnung9, nullptr, {120, 390, 4200, 240}, ""},
      {&Bezeichnung10, nullptr, {120, 630, 4200, 240}, ""},
      pf::Hidden(pf::WithFont({&Label1, nullptr, {120, 390, 6000, 300}, "Änderungen der Abgaben bei Lohnerhöhungen"},
                              pf::BoldFont(9.75))),
      {&Bezeichnung13, nullptr, {4440, 120, 3000, 480}, ""},
      {&Grenzung, nullptr, {7620, 120, 1845, 480}, "SV-Frei:"},
      pf::Hidden({&EURO_Knopf, nullptr, {4440, 630, 390, 330}, nullptr}),
      pf::Hidden(
          {&Bezeichnung1(4), nullptr, {4920, 660, 4545, 240}, "Rundungsdifferenzen bei Umrechnung in Euro möglich!"}),
      {&Bezeichnung4, nullptr, {kBeschriftungLinks, kWahlOben + 30, kBeschriftungBreite, 255}, "Monatsbrutto:"},
      {&BruttoEinkommen, nullptr, {kSpaltenLinks[0], kWahlOben, kPanelBreite, kPanelHoehe}, ""},
      pf::WithFont({&Bezeichnung1(0),
                    nullptr,
                    {kSpaltenLinks[0], kBasiskopfOben, kPanelBreite, kBasiskopfHoehe},
                    "Beitrag in eine private Lebensversicherung durch den Arbeitnehmer:"},
                   pf::Font{"MS Sans Serif", 8}),
  };
  // Columns enter the table as they stand on screen, left to right. The three combo boxes share
  // one handler, which tells them apart by the control index.
  for (int k : {1, 3, 2}) {
    tabelle.push_back(
        pf::Hidden({&Combo1(k),
                    nullptr,
                    {kSpaltenLinks[k] - kWahlUeberstand, kWahlOben, kPanelBreite + 2 * kWahlUeberstand, 315},
                    nullptr,
                    {On(&pf::ComboBox::onClick, &vergl::Combo1_Click)}}));
    tabelle.push_back({&Bezeichnung1(k), nullptr, {kSpaltenLinks[k], kKopfOben, kPanelBreite, 255}, ""});
    tabelle.push_back(pf::Hidden({&Zugungus(k), nullptr, {kSpaltenLinks[k], kZusageOben, kPanelBreite, 240}, ""}));
  }
  struct Reihe {
    pf::Label* beschriftung;
    const char* text;
    pf::ControlArray<pf::Panel>* panels;
  };
  // The position in this list is the row number that Zeilenoben and the row constants use. Reihe
  // in vergl_anzeige.cpp repeats the same order, so a row added or moved here has to change there
  // too, or values appear under the wrong label.
  const Reihe reihen[kZeilen] = {
      {&Bezeichnung2, "Lohnsteuer:", &Steuern},
      {&Bezeichnung22, "Solidaritätszuschlag:", &SoliBei},
      {&Bezeichnung14, "Kirchensteuer:", &KirchSteuer},
      {&Bezeichnung38, "Pauschalsteuern:", &PauschAnz},
      {&Bezeichnung7, "Krankenversicherung:", &KrankBei},
      {&Bezeichnung8, "Rentenversicherung:", &RentBei},
      {&Bezeichnung11, "Arbeitslosenvers.:", &ArbeitslosBei},
      {&Bezeichnung21, "Pflegeversicherung:", &PflegeBei},
      {&Bezeichnung37, "Altersvorsorge:", &SonstigZuegli},
      {&Bezeichnung15, "effektiver Aufwand:", &Effektiv},
      {&Bezeichnung16, "Verfügbar:", &NettoE},
      {&Bezeichnung5, "Einfluß auf das verfügbare Netto:", &NettoMehr},
      {&Bezeichnung3, "Personalkosten:", &NettoP},
      {&Bezeichnung6, "Einfluß auf die Personalkosten:", &Perswen},
  };
  for (int z = 0; z < kZeilen; ++z) {
    const Reihe& r = reihen[z];
    // The two difference rows have the long labels; they take the gap below their row.
    const bool lang = z == kNettoMehr || z == kPerswen;
    tabelle.push_back(
        {r.beschriftung,
         nullptr,
         {kBeschriftungLinks, Zeilenoben(z) + (lang ? kLangOben : 30), kBeschriftungBreite, lang ? kLangHoehe : 255},
         r.text});
    // The bounds come from the array itself because NettoMehr and Perswen start at column 1; a
    // fixed start at 0 would ask them for a panel they do not have.
    for (int k = r.panels->first(); k <= r.panels->last(); ++k)
      tabelle.push_back({&(*r.panels)(k), nullptr, Platz(k, z), ""});
  }
  // Lies exactly where the label Bezeichnung6 lies, so only one of the two may be visible. The
  // load shows this one only in cases where it hides the other.
  tabelle.push_back(pf::Hidden({&Label3,
                                nullptr,
                                {kBeschriftungLinks, Zeilenoben(kPerswen) + kLangOben, kBeschriftungBreite, kLangHoehe},
                                "Netto ohne Umwandlung:"}));
  // Uses the cell of column 0 that the Perswen row leaves free.
  tabelle.push_back(pf::Hidden({&Nettolohn, nullptr, Platz(0, kPerswen), ""}));
  // Surrounds the NettoP panel of column 2 with a margin of 45 twips on each side.
  tabelle.push_back(pf::Hidden({&Shape1,
                                nullptr,
                                {kSpaltenLinks[2] - 45, Zeilenoben(kNettoP) - 45, kPanelBreite + 90, kPanelHoehe + 90},
                                nullptr}));
  const char* const knoepfe[5] = {"&Schließen", "&Tabellentext kopieren", "&Drucken", "&Fensterbild speichern",
                                  "Fenster&bild kopieren"};
  // The index i is what Befehl1_Click receives, so the order of the captions decides which action
  // a button starts. The lefts run 120, 1995, 3870, 5745 and 7620.
  for (int i = 0; i < 5; ++i) {
    tabelle.push_back({&Befehl1(i),
                       nullptr,
                       {120 + i * (kKnopfBreite + 75), kKnopfOben, kKnopfBreite, kKnopfHoehe},
                       knoepfe[i],
                       {On(&pf::CommandButton::onClick, &vergl::Befehl1_Click)}});
  }
  Build({{On(&Form::onLoad, &vergl::Form_Load)}, std::move(tabelle)});
  EURO_Knopf.onClick = [this](bool value) { EURO_Knopf_Click(value); };
  EURO_Knopf.picture = "euro";
  EURO_Knopf.hint = "Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)";

  // The title of the pension mode; Form_Load replaces it in the other modes and then appends the
  // year.
  SetCaption("Vergleich zur Altersvorsorge (Basis sind die Einstellungen im Hauptfenster)");
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Shape1.filled = false;
  Shape1.borderWidth = 2;
  Zugungus.ForEach([](pf::Label& l) { l.alignment = pf::Alignment::Centre; });
  // Index 4 is left out because it is the rounding note, not a column header.
  for (int k = 0; k <= 3; ++k) Bezeichnung1(k).alignment = pf::Alignment::Centre;
  // The list index doubles as vehicle number and slot, so these five must stay in the order of
  // Vorsorgeweg, 0 to 4. Form_Load appends the entries 5 and 6.
  for (const char* weg : {"DV § 40 b", "DV § 40 b AG-fin.", "Unterstützungskasse", "Pensionskasse", "Pensionsfonds"}) {
    Combo1.ForEach([weg](pf::ComboBox& c) { c.AddItem(weg); });
  }
  // With a pure drop-down list the user can pick only existing entries, so no free text has to be
  // mapped to a slot.
  Combo1.ForEach([](pf::ComboBox& c) { c.style = pf::ComboBox::Style::DropDownList; });
}

}  // namespace tarvex::comparisons::variants
