// The main window's layout switches: the 1.5-fold enlargement (remembered across starts),
// the status line and the toolbar, whose heights move to and from the work area with the
// comment box, the tax-class frame by year and scale, and the always-on-top layer.
#include <string>

#include "core/tarif/kalender.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/conversions.hpp"

namespace tarvex::mainwindow {

namespace {

// The window as designed: outer width in normal size and inner height.
constexpr int kNormalBreite = 9660;
constexpr int kInnenHoehe = 6630;

// Scale of the enlarged window.
constexpr float kVergroesserung = 1.5f;

// A design size in twips times the window's scale. The models keep whole twips; a half twip
// goes to the even neighbour, as the runtime converts a number to a whole one (1455 x 1.5
// is 2182.5 and becomes 2182, 705 x 1.5 is 1057.5 and becomes 1058).
int Skaliert(int twips, float faktor) {
  return platform::ToInt32(static_cast<double>(static_cast<float>(twips) * faktor));
}

float Masstab(const Lohn& lohn) { return lohn.mnuFenstergross.checked ? kVergroesserung : 1.0f; }

// The design heights of the work area and the comment box by the bars shown: each bar
// shown takes its own height from both.
struct Leistenhoehen {
  int bild1, kommentar;
};

Leistenhoehen HoehenFuer(bool statuszeile, bool symbolleiste) {
  if (statuszeile && symbolleiste) return {5835, 705};
  if (statuszeile) return {6225, 1095};
  if (symbolleiste) return {6240, 1110};
  return {6630, 1500};
}

// Shows or hides the two bars and gives the work area and the comment box their heights.
void LeistenSetzen(Lohn& lohn, bool statuszeile, bool symbolleiste) {
  lohn.lblStatus.SetVisible(statuszeile);
  lohn.Linie1.SetVisible(symbolleiste);
  lohn.picToolbar.SetVisible(symbolleiste);
  const float f = Masstab(lohn);
  const Leistenhoehen h = HoehenFuer(statuszeile, symbolleiste);
  lohn.Bild1.Move(lohn.Bild1.left, lohn.Bild1.top, lohn.Bild1.width, Skaliert(h.bild1, f));
  lohn.Kommentar.Move(lohn.Kommentar.left, lohn.Kommentar.top, lohn.Kommentar.width, Skaliert(h.kommentar, f));
}

// Moves `hoehe` twips into (positive) or out of (negative) the work area and the comment
// box. A step that would leave a negative height is skipped and the next one runs, as the
// toolbar switch ignores its errors one by one.
void HoeheVerschieben(Lohn& lohn, int hoehe) {
  for (pf::Control* c : {static_cast<pf::Control*>(&lohn.Kommentar), static_cast<pf::Control*>(&lohn.Bild1)}) {
    if (c->height + hoehe < 0) continue;
    c->Move(c->left, c->top, c->width, c->height + hoehe);
  }
}

bool IstEins(const platform::Variant& wert, const platform::Separators& trenner) {
  return wert.ToNumber(trenner).ToDouble() == 1;
}

bool IstNull(const platform::Variant& wert, const platform::Separators& trenner) {
  return wert.ToNumber(trenner).ToDouble() == 0;
}

}  // namespace

void Lohn::FensterlayoutVerbinden() {
  picToolbar.onMouseMove = [this] { lblStatus.SetCaption("Doppelklicken zum Abschalten der Symbolleiste"); };
  lblStatus.onMouseMove = [this] { lblStatus.SetCaption("Doppelklicken zum Abschalten der Erläuterungszeile"); };
  // The banknote has no hint of its own: moving onto it clears the status line.
  Picture2.onMouseMove = [this] { lblStatus.SetCaption(""); };
}

// ---- Enlargement ---------------------------------------------------------------------------

void Lohn::mnuFenstergross_Click() {
  // The key keeps the state before the click, so "0" means "enlarged when last written" and
  // the next start enlarges the window again.
  const bool vorher = mnuFenstergross.checked;
  rs.GrossMerk = vorher ? int16_t{-1} : int16_t{0};
  Starteinstellung_schreiben("Programm", "gross", vorher ? "-1" : "0");
  mnuFenstergross.SetChecked(!vorher);

  if (mnuFenstergross.checked) {
    if (static_cast<double>(height) * kVergroesserung > dienste.screen.Screen().heightTwips) {
      dienste.messages.MsgBox(
          "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
          "und wird nicht ausgeführt!",
          pf::msg::kOkOnly, "");
      mnuFenstergross.SetChecked(false);
      // A refused enlargement is stored as not enlarged, so the next start on the same
      // screen does not try (and refuse) it again.
      rs.GrossMerk = -1;
      Starteinstellung_schreiben("Programm", "gross", "-1");
      return;
    }
    // The inner area grows by half, the frame keeps its size; the scaler moves and resizes
    // every control with it.
    borderStyle = pf::BorderStyle::Sizable;
    SetAutoScale(true);
    Resize(width - scaleWidth + Skaliert(scaleWidth, kVergroesserung),
           height - scaleHeight + Skaliert(scaleHeight, kVergroesserung));
    Abdeckung.Move(Steuerklassenwahl.left, Abdeckung.top, Abdeckung.width, Abdeckung.height);
    borderStyle = pf::BorderStyle::FixedSingle;
    SetAutoScale(false);
    Leisten_umschalten();
    SetAutoScale(true);
  } else {
    // Back to the size of the start; the scaler, on since the enlargement, shrinks the
    // controls with the window. A window that never ran its start takes the design height.
    const int hoehe = rs.Starthoehe > 0 ? rs.Starthoehe : height - scaleHeight + kInnenHoehe;
    Resize(kNormalBreite, hoehe);
    Abdeckung.Move(Steuerklassenwahl.left, Abdeckung.top, Abdeckung.width, Abdeckung.height);
    Leisten_umschalten();
  }
  Fenster_zentrieren(*this, dienste.screen);
  Klassenrahmen_anordnen();
  Chart_Zeigen();
}

void Lohn::Klassenrahmen_anordnen() {
  // The class IV factor exists from 2010; its box takes the place where class 5 stood, and
  // classes 5 and 6 share the bottom row.
  const float f = Masstab(*this);
  const bool abFaktor = rs.JahrCode > core::JC(2009);
  Faktorverf.SetVisible(abFaktor);
  Steuerklassenwahl.Move(Steuerklassenwahl.left, Steuerklassenwahl.top, Skaliert(abFaktor ? 1455 : 1330, f),
                         Steuerklassenwahl.height);
  pf::OptionButton& fuenf = Steuerklasse(5);
  pf::OptionButton& sechs = Steuerklasse(6);
  fuenf.Move(Skaliert(abFaktor ? 570 : 780, f), Skaliert(abFaktor ? 870 : 570, f), fuenf.width, fuenf.height);
  sechs.Move(Skaliert(abFaktor ? 1020 : 780, f), Skaliert(870, f), sechs.width, sechs.height);
}

// ---- Status line and toolbar ----------------------------------------------------------------

void Lohn::Leisten_anordnen() {
  // Start settings: the status line only for exactly 1, the toolbar unless it is 0. A value
  // that is no number fails here, and the loader reports it.
  const bool statuszeile = IstEins(rs.StartWerte[6], rs.separators);
  const bool symbolleiste = !IstNull(rs.StartWerte[5], rs.separators);
  mnuStatus.SetChecked(statuszeile);
  mnu0Toolbar.SetChecked(symbolleiste);
  LeistenSetzen(*this, statuszeile, symbolleiste);
}

void Lohn::Leisten_umschalten() {
  // The heights are set absolutely, so the scaler must not move anything meanwhile.
  SetAutoScale(false);
  LeistenSetzen(*this, mnuStatus.checked, mnu0Toolbar.checked);
  SetAutoScale(true);
}

void Lohn::Symbolleiste_umschalten() {
  mnu0Toolbar.SetChecked(!mnu0Toolbar.checked);
  Linie1.SetVisible(mnu0Toolbar.checked);
  picToolbar.SetVisible(mnu0Toolbar.checked);
  HoeheVerschieben(*this, mnu0Toolbar.checked ? -picToolbar.height : picToolbar.height);
}

void Lohn::mnu0Toolbar_Click() { Symbolleiste_umschalten(); }

void Lohn::Erlaeuterungszeile_ein() {
  lblStatus.SetVisible(true);
  Kommentar.Move(Kommentar.left, Kommentar.top, Kommentar.width, Kommentar.height - lblStatus.height);
  Bild1.Move(Bild1.left, Bild1.top, Bild1.width, Bild1.height - lblStatus.height);
}

void Lohn::Erlaeuterungszeile_aus() {
  lblStatus.SetVisible(false);
  Kommentar.Move(Kommentar.left, Kommentar.top, Kommentar.width, Kommentar.height + lblStatus.height);
  Bild1.Move(Bild1.left, Bild1.top, Bild1.width, Bild1.height + lblStatus.height);
}

void Lohn::mnuStatus_Click() {
  // The toggles are relative: each moves the bar's present height. Not stored; the start
  // state comes from the start settings.
  mnuStatus.SetChecked(!mnuStatus.checked);
  if (mnuStatus.checked) {
    Erlaeuterungszeile_ein();
  } else {
    Erlaeuterungszeile_aus();
  }
}

// ---- Always on top ---------------------------------------------------------------------------

void Lohn::mnuvorder_Click() {
  // Position and size stay. The window only wishes the top layer: the desktop keeps it out
  // of it while another window of the program is open. Not stored: every start begins in the
  // normal layer.
  mnuvorder.SetChecked(!mnuvorder.checked);
  rs.ImmerVordergrund = mnuvorder.checked ? int16_t{-1} : int16_t{0};
  SetTopMost(mnuvorder.checked);
}

}  // namespace tarvex::mainwindow
