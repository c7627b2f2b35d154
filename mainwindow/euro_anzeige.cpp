// The euro information display of the DM years: while the euro button is down the result
// panels show their amounts in euro at the fixed rate and every input is locked, so no
// recomputation can overwrite the converted texts; releasing it puts the DM texts back.
// Also the hidden menu item that ends amounts in "EUR" instead of the euro sign.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::mainwindow {

using platform::Variant;

namespace {

// The fourteen money-text panels, in the order their captions are kept in DMTexte.
std::array<pf::Panel*, 14> Betragsfelder(Lohn& lohn) {
  return {&lohn.BruttoEinkommen, &lohn.VorteilsGeld,  &lohn.Steuern, &lohn.SoliBei,       &lohn.KirchSteuer,
          &lohn.PauschAnz,       &lohn.KrankBei,      &lohn.RentBei, &lohn.ArbeitslosBei, &lohn.PflegeBei,
          &lohn.VermLeistu,      &lohn.SonstigZuegli, &lohn.NettoE,  &lohn.NettoP};
}

// Every panel of DMTexte in its order: the fourteen money texts, the eight one-off panels,
// then VL.
std::vector<pf::Panel*> Euroanzeigefelder(Lohn& lohn) {
  const auto betraege = Betragsfelder(lohn);
  std::vector<pf::Panel*> felder(betraege.begin(), betraege.end());
  lohn.Einmal.ForEach([&felder](pf::Panel& p) { felder.push_back(&p); });
  felder.push_back(&lohn.VL);
  return felder;
}

// What the euro display locks: the frames, scroll bars and checks of the inputs, the
// toolbar, the year buttons and the seven menus. The euro button itself stays usable.
std::vector<pf::Control*> Gesperrte(Lohn& lohn) {
  std::vector<pf::Control*> liste{&lohn.Kinderfreibetraegewahl,
                                  &lohn.Steuerklassenwahl,
                                  &lohn.Sorge,
                                  &lohn.GeldEingabe,
                                  &lohn.PfgEingabe,
                                  &lohn.HBildlauf1,
                                  &lohn.Monatsgeber,
                                  &lohn.Kindgeldwahl,
                                  &lohn.ZTAB,
                                  &lohn.picToolbar};
  lohn.Option3D1.ForEach([&liste](pf::OptionButton& b) { liste.push_back(&b); });
  for (pf::MenuItem* m :
       {&lohn.MnuDatei, &lohn.Optionen, &lohn.mnuTools, &lohn.mnuansicht, &lohn.mnuZW, &lohn.mnufern, &lohn.mnuHilfe}) {
    liste.push_back(m);
  }
  return liste;
}

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters of a UTF-8 text ("€" counts as one).
size_t Zeichenzahl(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += IstFolgebyte(c) ? 0 : 1;
  return n;
}

bool EndetMit(const std::string& text, const std::string& ende) {
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A DM number text as euro in the "Standard" format (read and written in the user's number
// format); nothing when the text is no number.
std::optional<std::string> InEuro(const core::Rechenstand& rs, const std::string& zahl) {
  const auto dm = platform::ParseLocaleNumber(zahl, rs.separators);
  if (!dm || rs.EuroKurs == 0) return std::nullopt;
  return platform::FormatNumber(Variant(platform::Div(platform::ToDouble(*dm), rs.EuroKurs)), "Standard",
                                rs.separators);
}

}  // namespace

void Lohn::EuroAnzeigeVerbinden() {
  EURO_Knopf.hint = "Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)";
  EURO_Knopf.onClick = [this](bool value) { EURO_Knopf_Click(value ? int16_t{-1} : int16_t{0}); };
}

void Lohn::EURO_Knopf_Click(int16_t Value) {
  const bool an = Value != 0;
  // Pressing twice would keep the euro texts as the DM ones; only a change counts.
  if (an == (rs.EuroAnzeige != 0)) return;
  rs.EuroAnzeige = an ? int16_t{-1} : int16_t{0};
  if (an) {
    // Each locked control gets back the state it had, so a frame disabled by the tax class
    // stays disabled after the display.
    euroGesperrt_.clear();
    for (pf::Control* c : Gesperrte(*this)) {
      euroGesperrt_.emplace_back(c, c->enabled);
      c->SetEnabled(false);
    }
    DM_merken();
    Euro_umrechnen();
  } else {
    for (const auto& [c, warAn] : euroGesperrt_) c->SetEnabled(warAn);
    euroGesperrt_.clear();
    DM_zurueck();
  }
}

void Lohn::DM_merken() {
  const std::vector<pf::Panel*> felder = Euroanzeigefelder(*this);
  for (size_t i = 0; i < felder.size(); ++i) DMTexte[i] = felder[i]->caption();
}

void Lohn::Euro_umrechnen() {
  // A caption that cannot be read as an amount keeps its text.
  for (pf::Panel* p : Betragsfelder(*this)) {
    const std::string euro = core::DMalsEurotext(rs, p->caption());
    if (!euro.empty()) p->SetCaption(euro);
  }
  // The one-off payment ends in " +", its parts are plain numbers.
  if (const auto zahl = core::OhneLetzteZeichen(Einmal(0).caption(), 2)) {
    if (const auto euro = InEuro(rs, *zahl)) Einmal(0).SetCaption(*euro + " +");
  }
  for (int i = 1; i <= 7; ++i) {
    if (const auto euro = InEuro(rs, Einmal(i).caption())) Einmal(i).SetCaption(*euro);
  }
  // The employer's VWL share: added to the gross ("+"), or contained in it (in parentheses,
  // rebuilt from the amount itself).
  if (EndetMit(VL.caption(), "+")) {
    if (const auto euro = InEuro(rs, *core::OhneLetzteZeichen(VL.caption(), 1))) VL.SetCaption(*euro + "+");
  } else if (rs.EuroKurs != 0) {
    VL.SetCaption(
        "(" + platform::FormatNumber(Variant(platform::Div(rs.VWLAGAnteil, rs.EuroKurs)), "Standard", rs.separators) +
        ")");
  }
}

void Lohn::DM_zurueck() {
  const std::vector<pf::Panel*> felder = Euroanzeigefelder(*this);
  for (size_t i = 0; i < felder.size(); ++i) felder[i]->SetCaption(DMTexte[i]);
}

void Lohn::mnueuzeich_Click() {
  mnueuzeich.SetChecked(!mnueuzeich.checked);
  rs.EuroAlsText = mnueuzeich.checked ? int16_t{-1} : int16_t{0};
  // The class-dependent allowance panels are written again with the new suffix.
  core::Klassenfreibetraegesetzen(k_);
  VermLeistu.SetCaption(core::Betragstext(rs, rs.VWLBetrag));
  VorteilsGeld.SetCaption(core::Betragstext(rs, rs.GeldwVorteil));
  // The unit beside the gross scroll bar; a DM year keeps "DM".
  if (rs.JahrCode >= core::JC(2002)) Bezeichnung25.SetCaption(core::Waehrungswort(rs));
  const std::string brutto = BruttoEinkommen.caption();
  if (Zeichenzahl(brutto) <= 3) return;
  BruttoEinkommen.SetCaption(core::Betragstext(rs, Variant(*core::OhneLetzteZeichen(brutto, 3))));
  core::Anfangssteuer_zeigen(k_);  // writes the further-allowance panel again
  Starteinstellung_schreiben("Warnungen", "Zeichen", mnueuzeich.checked ? "-1" : "0");
}

}  // namespace tarvex::mainwindow
