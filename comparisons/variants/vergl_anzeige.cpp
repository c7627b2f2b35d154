// The comparison window's load, its modes, the column choice, the rows and the euro display.
#include <string>

#include "comparisons/variants/vergl.hpp"
#include "core/rechnung/vierprozentgrenze.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/palette.hpp"
#include "platform/forms/window_functions.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::comparisons::variants {

namespace pf = tarvex::platform;

namespace {

// The panel array of a row.
pf::ControlArray<pf::Panel>& Reihe(vergl& f, int zeile) {
  // Indexed by the row constants, in the same order as the row list in the constructor. The caller
  // must pass a row from 0 to kZeilen - 1, as nothing is checked here.
  pf::ControlArray<pf::Panel>* reihen[kZeilen] = {
      &f.Steuern,   &f.SoliBei,       &f.KirchSteuer, &f.PauschAnz, &f.KrankBei,  &f.RentBei, &f.ArbeitslosBei,
      &f.PflegeBei, &f.SonstigZuegli, &f.Effektiv,    &f.NettoE,    &f.NettoMehr, &f.NettoP,  &f.Perswen};
  return *reihen[zeile];
}

// The index is used unchecked, so the entry must exist in the colour table.
pf::Colour Farbe(const core::Rechenstand& rs, int eintrag) {
  return static_cast<pf::Colour>(rs.FarbTabelle[static_cast<size_t>(eintrag)]);
}

constexpr int kWarnfarbe = 11;

// A stored column choice: a whole number 0-6, else the key's default.
int16_t Gespeicherte_Wahl(const std::string& text, int16_t vorgabe) {
  // Only a single digit passes: "6" gives 6, while "7", "12" and an empty text give the default.
  if (text.empty() || text.size() > 1 || text[0] < '0' || text[0] > '6') return vorgabe;
  return static_cast<int16_t>(text[0] - '0');
}

}  // namespace

// The driver must have filled the columns or slots before this runs. It should run once per
// window, since the limit label, the lists and the title are extended rather than replaced.
void vergl::Form_Load() {
  // The mode is copied here, and the window keeps to this copy even if the shared state changes
  // later.
  modus_ = rs_.VergleichModus;
  pf::Fenster_zentrieren(*this, dienste_.screen);
  Nettolohn.SetCaption(rs_.AusgangsNettoText);

  // Amounts of years from 2002 on are already in euro, so the switch and its rounding note go away
  // and the social-insurance-free limit is shown instead. For DM years it is the other way round.
  if (rs_.JahrCode >= core::JC(2002)) {
    EURO_Knopf.SetVisible(false);
    Bezeichnung1(4).SetVisible(false);
    Grenzung.SetCaption(Grenzung.caption() + "\n" + core::Betragstext_ganz(rs_, pf::Variant(Grenze_SVFrei())) +
                        "  pro Monat");
  } else {
    EURO_Knopf.SetVisible(true);
    Bezeichnung1(4).SetVisible(true);
    Grenzung.SetVisible(false);
  }

  // Takes the personnel costs out of the table and puts the net without conversion into the freed
  // place, except for raises, where there is no conversion. The working-time mode shows the NettoP
  // row again under another label, so this block has to come before Modus_einstellen.
  if (rs_.AGEffektAus == 1) {
    Bezeichnung3.SetVisible(false);
    Bezeichnung6.SetVisible(false);
    NettoP.ForEach([](pf::Panel& p) { p.SetVisible(false); });
    Perswen.ForEach([](pf::Panel& p) { p.SetVisible(false); });
    if (modus_ != kLohnerhoehung) {
      Nettolohn.SetVisible(true);
      Label3.SetVisible(true);
    }
  }

  // Becomes list index 5, equal to kLAZKonto. The entry for DV §3 Nr. 63 must follow it to get
  // index 6.
  Combo1.ForEach([](pf::ComboBox& c) { c.AddItem("LAZ-Konto"); });
  if (rs_.JahrCode >= core::JC(2005)) {
    if (rs_.ZusageAb2005 == 1) Combo1.ForEach([](pf::ComboBox& c) { c.AddItem("DV §3 Nr. 63"); });
    const char* zusage = rs_.ZusageAb2005 == 1 ? "Zusage ab 2005" : "Zusage vor 2005";
    // Only the text is set here; Combo1_Click decides whether a note is visible.
    Zugungus.ForEach([zusage](pf::Label& l) { l.SetCaption(zusage); });
  }

  // Needs the complete lists, because it selects entries by index up to 6.
  Modus_einstellen();
  Hinweise_setzen();
  Farben_einstellen();
  // Comes after the mode has set its title, which would otherwise overwrite the year.
  SetCaption(caption() + " - " + std::to_string(core::Kalenderjahr(rs_.JahrCode)));
  // In the pension mode a column is taken over whole from its slot, so nothing is derived here.
  // The other modes get their difference rows now, before they are shown.
  if (modus_ != kVorsorge) Zeilen_berechnen();
  Anzeigen();
  // Comes last because the mode moves controls in design twips; after an enlargement those
  // positions would no longer fit.
  Vergroessern();
}

// Turns the one layout into one of three tables by changing titles, labels and visibility. The row
// numbers stay the same, so a row can hold a different quantity depending on the mode.
void vergl::Modus_einstellen() {
  switch (modus_) {
    case kVorsorge:
      Combo1.ForEach([](pf::ComboBox& c) { c.SetVisible(true); });
      Spaltenwahl_lesen();
      break;
    case kLohnerhoehung:
      SetCaption("Vergleich von Lohnerhöhungen (Basis sind die Einstellungen im Hauptfenster)");
      // The head of the base column on the line of the other heads (its design text takes
      // three lines, the first two empty, from higher up).
      Bezeichnung1(0).SetCaption("Bisheriges Monatsbrutto");
      Bezeichnung1(0).Move(Bezeichnung1(0).left, Bezeichnung1(1).top, Bezeichnung1(0).width, Bezeichnung1(1).height);
      Bezeichnung1(1).SetCaption("Erste Lohnerhöhung");
      Bezeichnung1(3).SetCaption("Zweite Lohnerhöhung");
      Bezeichnung1(2).SetCaption("Dritte Lohnerhöhung");
      Bezeichnung1(2).Move(Bezeichnung1(2).left, Bezeichnung1(2).top, 1870, Bezeichnung1(2).height);
      // The rows keep their place but change their meaning: the pension row carries the raise and
      // the effective row the monthly gross. Column 0 has no raise, so its cell is hidden below.
      Bezeichnung37.SetCaption("Lohnerhöhung");
      Bezeichnung15.SetCaption("Monatsbrutto");
      Bezeichnung15.SetFont(pf::BoldFont());
      SonstigZuegli(0).SetVisible(false);
      for (pf::Label* l : {&Bezeichnung9, &Bezeichnung10, &Bezeichnung13, &Grenzung}) l->SetVisible(false);
      Label1.SetVisible(true);
      break;
    case kLAZ:
      SetCaption("Vergleich zu Lebensarbeitszeit-Konto");
      // The vehicles are fixed: private insurance beside the direct insurance, the U-Kasse
      // and the working-time account.
      for (auto [k, weg] : {std::pair{1, kDV40b}, std::pair{2, kLAZKonto}, std::pair{3, kUKasse}}) {
        // The disabled lists serve only as headings. Combo1_Click copies no slot in this mode, so
        // the columns keep what the driver put in.
        Combo1(k).SetVisible(true);
        Combo1(k).SetEnabled(false);
        Combo1(k).SetListIndex(weg);
      }
      Bezeichnung1(1).SetCaption("Entgeltumwandlung ->");
      // The middle header stays empty here, and the moved limit label lies where it stood.
      Bezeichnung1(3).SetCaption("");
      Bezeichnung1(3).SetVisible(false);
      Bezeichnung1(2).SetCaption("<- Entgeltumwandlung");
      Bezeichnung37.SetCaption("nom. Einzahlung");
      Label3.SetVisible(true);
      Nettolohn.SetVisible(true);
      Shape1.SetVisible(true);
      // The label now spans 5910 to 7605 and ends at 1870, just short of column 2 at 7620 and of
      // the first row at 1890.
      Grenzung.Move(5910, 1450, Grenzung.width - 150, 420);
      // Undoes the hiding that Form_Load does when AGEffektAus is 1, because here this row shows
      // the effective payment instead of personnel costs.
      Bezeichnung3.SetVisible(true);
      Bezeichnung3.SetCaption("Einzahlung eff.");
      Bezeichnung3.SetForeColour(Farbe(rs_, kWarnfarbe));
      Bezeichnung3.Move(Bezeichnung37.left, Bezeichnung3.top, Bezeichnung3.width, Bezeichnung3.height);
      Bezeichnung3.SetFont(pf::Font{Bezeichnung37.font.name, Bezeichnung3.font.size, Bezeichnung3.font.bold});
      Bezeichnung3.SetAlignment(pf::Alignment::Left);
      NettoP.ForEach([](pf::Panel& p) { p.SetVisible(true); });
      // The last row must be hidden because Label3 and Nettolohn occupy its label and its cell in
      // column 0.
      Perswen.ForEach([](pf::Panel& p) { p.SetVisible(false); });
      Bezeichnung6.SetVisible(false);
      break;
  }
}

// Restores the user's last vehicles from the ini file. The keys count the columns as seen from
// left to right, so Reihe2 belongs to column 3 and Reihe3 to column 2.
void vergl::Spaltenwahl_lesen() {
  struct Wahl {
    const char* schluessel;
    int16_t vorgabe;
    int spalte;
  };
  // The same condition under which Form_Load adds the entry for DV §3 Nr. 63; the two have to
  // change together, or an index without a list entry could be selected.
  const bool mitDV3 = rs_.JahrCode >= core::JC(2005) && rs_.ZusageAb2005 == 1;
  for (const Wahl& w : {Wahl{"Reihe1", 0, 1}, Wahl{"Reihe2", 2, 3}, Wahl{"Reihe3", 3, 2}}) {
    // A buffer of four characters: at most three are read.
    const std::string gelesen =
        pf::GetPrivateProfileString("Vergleich", w.schluessel, std::to_string(w.vorgabe), 4, rs_.IniPfad);
    // A stored 6 without the DV §3 Nr. 63 entry falls back to 0, not to the key's default: Reihe3
    // then starts with DV § 40 b instead of the Pensionskasse.
    int16_t wahl = Gespeicherte_Wahl(gelesen, w.vorgabe);
    if (wahl > kLAZKonto && !mitDV3) wahl = 0;  // the list has no DV §3 Nr. 63 then
    Combo1(w.spalte).SetListIndex(wahl);
  }
}

void vergl::Hinweise_setzen() {
  if (rs_.PauschalStAN != 0) {
    Bezeichnung9.SetCaption("Pauschalsteuer trägt der Arbeitnehmer");
    Bezeichnung9.SetForeColour(pf::kBlack);
  } else {
    Bezeichnung9.SetCaption("Pauschalsteuer trägt der Arbeitgeber");
    Bezeichnung9.SetForeColour(Farbe(rs_, kWarnfarbe));
  }
  Bezeichnung10.SetCaption(rs_.KiStPauschalPflicht != 0 ? "Keine Befreiung von pauschaler Kirchensteuer"
                                                        : "Befreiung von pauschaler Kirchensteuer");
  std::string klasse = "Steuerklasse " + std::to_string(rs_.LStKlasse);
  // In classes 5 and 6 no child allowances count for wage tax, so the line ends with the class.
  if (rs_.LStKlasse != 5 && rs_.LStKlasse != 6)
    klasse += " / " + pf::PlainNumberText(pf::Variant(rs_.KfbZahl), rs_.separators);
  Bezeichnung12.SetCaption(klasse);

  if (modus_ == kLohnerhoehung) {
    Bezeichnung13.SetCaption("");
  } else {
    Bezeichnung13.SetCaption(rs_.JahrCode < core::JC(2005)
                                 ? "Hinweis: Monatlicher Höchstbeitrag zur\nDirektversicherung: " +
                                       core::Betragstext_ganz(rs_, pf::Variant(rs_.DVGrenzeMonat))
                                 : "Hinweis: Monatlicher Höchstbeitrag zur\nDV nach § 40 b EStG: " +
                                       core::Betragstext_ganz(rs_, pf::Variant(int16_t{146})));
    // The amount is held as text and has to be read with the separators in use. The hint turns to
    // the warning colour only above DVGrenzeMonat; an amount equal to it stays black.
    const double betrag = rs_.VergleichBetrag.ToNumber(rs_.separators).ToDouble();
    Bezeichnung13.SetForeColour(betrag > rs_.DVGrenzeMonat ? Farbe(rs_, kWarnfarbe) : pf::kBlack);
  }
}

void vergl::Farben_einstellen() {
  BruttoEinkommen.SetBackColour(Farbe(rs_, 0));
  BruttoEinkommen.SetForeColour(Farbe(rs_, 2));
  Nettolohn.SetBackColour(Farbe(rs_, 0));
  Nettolohn.SetForeColour(Farbe(rs_, 2));
  for (int k = 0; k <= 3; ++k) {
    // Only rows with a panel in column 0 may stand in this list, because k starts at 0. NettoMehr
    // and Perswen begin at 1 and are therefore absent.
    for (int z : {kSteuern, kSoliBei, kKirchSteuer, kPauschAnz, kKrankBei, kRentBei, kArbeitslosBei, kPflegeBei,
                  kSonstigZuegli, kNettoE}) {
      Reihe(*this, z)(k).SetBackColour(Farbe(rs_, 0));
      Reihe(*this, z)(k).SetForeColour(Farbe(rs_, 1));
    }
    NettoP(k).SetBackColour(Farbe(rs_, 6));
    NettoP(k).SetForeColour(Farbe(rs_, 7));
    Effektiv(k).SetForeColour(Farbe(rs_, 2));
  }
  Grenzung.SetForeColour(Farbe(rs_, kWarnfarbe));
  Shape1.borderColour = Farbe(rs_, kWarnfarbe);
}

void vergl::Vergroessern() {
  // Enlarged only when it still fits the screen: 1.5 times its height, and its frame with 1.5
  // times its inner height. A window already centred stays so when the frame check refuses.
  const double schirm = dienste_.screen.Screen().heightTwips;
  if (1.5 * height <= schirm) {
    if (height - scaleHeight + 1.5 * scaleHeight >= schirm) return;
    if (umfeld_.vergroessert) pf::Anderthalbfach(*this);
  }
  // Form_Load centred the window at its design size, so an enlarged window has to be centred
  // again.
  pf::Fenster_zentrieren(*this, dienste_.screen);
}

double vergl::Grenze_SVFrei() const {
  // The general 4 % limit, in the East and for the miners' scheme as well.
  return core::VierProzentGrenze(rs_);
}

// Index is the column, 1 to 3, and the list index is the slot. In the pension mode the column's
// whole content is replaced by that slot; in every mode the three Reihe indexes are read anew.
void vergl::Combo1_Click(int16_t Index) {
  const int slot = Combo1(Index).listIndex();
  // A negative index means nothing is selected, and there is no slot to read.
  if (slot < 0) return;
  if (modus_ == kVorsorge) {
    spalten_[static_cast<size_t>(Index)] = Slot_lesen(Varianten, slot);
    Bezeichnung1(Index).SetCaption(slot == kDV40bAG ? "Ist im Brutto enthalten!" : "Entgeltumwandlung");
  }
  // Assigned by position on screen, the same mapping as in Spaltenwahl_lesen: the second index
  // comes from column 3, the third from column 2.
  Reihe1Index = static_cast<int16_t>(Combo1(1).listIndex());
  Reihe2Index = static_cast<int16_t>(Combo1(3).listIndex());
  Reihe3Index = static_cast<int16_t>(Combo1(2).listIndex());
  // The contribution is read from column 0, so the driver must fill that column first. While it is
  // empty the note keeps its visibility.
  const Zelle& betrag = spalten_[0][kSonstigZuegli];
  if (modus_ == kVorsorge && !betrag.Leer()) {
    // Above the social-insurance-free limit a Pensionskasse, Pensionsfonds or DV §3 Nr. 63
    // depends on when the commitment was made.
    const bool mitZusage = slot == kPensionskasse || slot == kPensionsfonds || slot == kDV3Nr63;
    // The absolute value lets a contribution kept as a negative outflow count too: with a limit of
    // 200, an amount of -250 shows the note and -200 does not.
    Zugungus(Index).SetVisible(Grenze_SVFrei() < std::abs(betrag.betrag) && mitZusage &&
                               rs_.JahrCode >= core::JC(2005));
  }
  // During the load the table is not written for each selection; Form_Load calls Anzeigen once
  // when all is set.
  if (loaded()) Anzeigen();
}

// A column outside 0 to 3 throws std::out_of_range, a negative one as well, since the cast makes
// it a huge index.
void vergl::Spalte_setzen(int spalte, const Spalte& inhalt) { spalten_.at(static_cast<size_t>(spalte)) = inhalt; }

// Works on the kept amounts, not on the displayed texts, so all four columns must be filled
// before. Only the working-time mode computes the effective row; for raises it stays as the driver
// set it.
void vergl::Zeilen_berechnen() {
  const double betrag = rs_.VergleichBetrag.ToNumber(rs_.separators).ToDouble();
  for (size_t k = 1; k <= 3; ++k) {
    Spalte& s = spalten_[k];
    // Variant less base: a net of 1450 against 1500 in column 0 gives -50.
    s[kNettoMehr] = Differenz(rs_, s[kNettoE].betrag - spalten_[0][kNettoE].betrag);
    s[kPerswen] = Differenz(rs_, s[kNettoP].betrag - spalten_[0][kNettoP].betrag);
    if (modus_ == kLAZ) {
      // The nominal payment less the net advantage over column 0, shown as an outflow; an
      // advantage above the payment is an inflow and shows without a sign.
      const double x = betrag - s[kNettoMehr].betrag;
      // For a payment of 100, a net change of -60 gives 160 as an outflow, while a net advantage
      // of 130 gives -30 and is shown as 30.
      s[kEffektiv] = x < 0 ? Geld(rs_, -x) : Abfluss(rs_, x);
    }
  }
}

// Rewrites the gross and all result cells from the kept cells without changing them, so it can be
// called after any change.
void vergl::Anzeigen() {
  const auto zeigen = [this](pf::Panel& p, const Zelle& z) {
    if (!euro_ || z.Leer()) {
      p.SetCaption(z.text);
      return;
    }
    // A gain keeps its plus sign in euro ("+92,01 DM" shows "+47,04  €").
    const std::string euro = core::DMalsEurotext(rs_, z.text);
    // If the conversion yields no text, the caption stays empty instead of showing a lone plus
    // sign.
    p.SetCaption(z.text.starts_with('+') && !euro.empty() ? "+" + euro : euro);
  };
  zeigen(BruttoEinkommen, brutto_);
  for (int z = 0; z < kZeilen; ++z) {
    auto& reihe = Reihe(*this, z);
    // The array's own bounds skip column 0 in the two difference rows.
    for (int k = reihe.first(); k <= reihe.last(); ++k)
      zeigen(reihe(k), spalten_[static_cast<size_t>(k)][static_cast<size_t>(z)]);
  }
}

void vergl::EURO_Knopf_Click(bool Value) {
  // Each switch converts from the kept DM texts again, so switching back and forth adds no
  // rounding error.
  euro_ = Value;
  Anzeigen();
}

}  // namespace tarvex::comparisons::variants
