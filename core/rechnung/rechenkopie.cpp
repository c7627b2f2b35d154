#include "core/rechnung/rechenkopie.hpp"

#include <memory>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/eingabewirkung.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/kalender.hpp"
#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"

namespace tarvex::core {

namespace pf = tarvex::platform;

namespace {

// The properties of one kind of control: `C` when both controls are of it.
template <class C, class F>
bool Art(const pf::Control& von, pf::Control& nach, F kopieren) {
  const auto* v = dynamic_cast<const C*>(&von);
  auto* n = dynamic_cast<C*>(&nach);
  if (!v || !n) return false;
  kopieren(*v, *n);
  return true;
}

void Grundeigenschaften(const pf::Control& v, pf::Control& n) {
  n.left = v.left;
  n.top = v.top;
  n.width = v.width;
  n.height = v.height;
  n.enabled = v.enabled;
  n.visible = v.visible;
  n.foreColour = v.foreColour;
  n.backColour = v.backColour;
  n.font = v.font;
  n.hint = v.hint;
  n.tabIndex = v.tabIndex;
  n.tag = v.tag;
}

}  // namespace

void SteuerelementKopieren(const pf::Control& von, pf::Control& nach) {
  Grundeigenschaften(von, nach);
  Art<pf::Panel>(von, nach,
                 [](const pf::Panel& v, pf::Panel& n) {
                   n.SetCaption(v.caption());
                   n.alignment = v.alignment;
                   n.bevelOuter = v.bevelOuter;
                   n.bevelInner = v.bevelInner;
                   n.flood = v.flood;
                   n.floodPercent = v.floodPercent;
                   n.floodShowPercent = v.floodShowPercent;
                   n.floodColour = v.floodColour;
                 }) ||
      Art<pf::Label>(von, nach,
                     [](const pf::Label& v, pf::Label& n) {
                       n.SetCaption(v.caption());
                       n.alignment = v.alignment;
                       n.border = v.border;
                       n.transparent = v.transparent;
                       n.wordWrap = v.wordWrap;
                     }) ||
      Art<pf::ScrollBar>(von, nach,
                         [](const pf::ScrollBar& v, pf::ScrollBar& n) {
                           n.SetRange(v.min(), v.max());
                           n.SetValue(v.value());
                           n.orientation = v.orientation;
                           n.smallChange = v.smallChange;
                           n.largeChange = v.largeChange;
                         }) ||
      Art<pf::OptionButton>(von, nach,
                            [](const pf::OptionButton& v, pf::OptionButton& n) {
                              n.caption = v.caption;
                              n.highlighted = v.highlighted;
                              n.buttonStyle = v.buttonStyle;
                              n.SetValue(v.value());
                            }) ||
      Art<pf::CheckBox>(von, nach,
                        [](const pf::CheckBox& v, pf::CheckBox& n) {
                          n.caption = v.caption;
                          n.SetValue(v.value());
                        }) ||
      Art<pf::ComboBox>(von, nach,
                        [](const pf::ComboBox& v, pf::ComboBox& n) {
                          n.style = v.style;
                          n.Clear();
                          for (const std::string& eintrag : v.items()) n.AddItem(eintrag);
                          n.SetListIndex(v.listIndex());
                          n.SetText(v.text());
                        }) ||
      Art<pf::TextBox>(von, nach,
                       [](const pf::TextBox& v, pf::TextBox& n) {
                         n.SetText(v.text());
                         n.selStart = v.selStart;
                         n.selLength = v.selLength;
                         n.locked = v.locked;
                         n.multiLine = v.multiLine;
                         n.maxLength = v.maxLength;
                         n.verticalScrollBar = v.verticalScrollBar;
                         n.passwordChar = v.passwordChar;
                         n.alignment = v.alignment;
                       }) ||
      Art<pf::MenuItem>(von, nach,
                        [](const pf::MenuItem& v, pf::MenuItem& n) {
                          n.caption = v.caption;
                          n.shortcut = v.shortcut;
                          n.checked = v.checked;
                        }) ||
      Art<pf::ToolbarButton>(von, nach,
                             [](const pf::ToolbarButton& v, pf::ToolbarButton& n) {
                               n.caption = v.caption;
                               n.picture = v.picture;
                               n.SetValue(v.value());
                             }) ||
      Art<pf::Frame>(von, nach, [](const pf::Frame& v, pf::Frame& n) { n.caption = v.caption; }) ||
      Art<pf::Shape>(von, nach,
                     [](const pf::Shape& v, pf::Shape& n) {
                       n.kind = v.kind;
                       n.filled = v.filled;
                       n.border = v.border;
                       n.borderColour = v.borderColour;
                       n.borderWidth = v.borderWidth;
                     }) ||
      Art<pf::CommandButton>(von, nach, [](const pf::CommandButton& v, pf::CommandButton& n) {
        n.caption = v.caption;
        n.defaultButton = v.defaultButton;
        n.cancelButton = v.cancelButton;
      });
}

Rechenkopie::Rechenkopie(const Rechenstand& stand, const LohnBasis& fenster, platform::Colour warnfarbe)
    : rs(stand), warnfarbe_(warnfarbe), k_{rs, lohn, *this, meldungen, eingaben} {
  // The controls are copied before any handler is connected, so that copying raises nothing.
  const std::vector<const pf::Control*> von = fenster.Steuerelemente();
  const std::vector<pf::Control*> nach = lohn.Steuerelemente();
  for (size_t i = 0; i < von.size(); ++i) SteuerelementKopieren(*von[i], *nach[i]);
  static_cast<LohnBasisWerte&>(lohn) = static_cast<const LohnBasisWerte&>(fenster);
  lohn.SetCaption(fenster.caption());
  Verbinden();
}

Rechenkopie::Rechenkopie(platform::Colour warnfarbe) : warnfarbe_(warnfarbe), k_{rs, lohn, *this, meldungen, eingaben} {
  Verbinden();
}

void Rechenkopie::Verbinden() {
  // The year buttons and the month bar choose the period through the computation.
  JahrUndMonatVerbinden(k_);
  for (pf::ScrollBar* regler : {&lohn.GeldEingabe, &lohn.PfgEingabe}) {
    regler->onChange = [this] {
      if (!reglerStill_) Regleraenderung(k_);
    };
    regler->onScroll = [this] {
      if (!reglerStill_) Reglerschritt(k_);
    };
  }
  lohn.Steuerklasse.ForEach([this](pf::OptionButton& b) {
    const int16_t index = b.index();
    b.onClick = [this, index] { Steuerklasse_Click(k_, index); };
  });
  lohn.Kinder.ForEach([this](pf::OptionButton& b) {
    const int16_t index = b.index();
    b.onClick = [this, index] { Kinder_Click(k_, index, lohn.Kinder(index).value() ? int16_t{-1} : int16_t{0}); };
  });
  lohn.OhnSol.onClick = [this] { OhnSol_Click(k_, lohn.OhnSol.value()); };
  lohn.Kindgeldwahl.onClick = [this] { Kindgeldwahl_Click(k_, lohn.Kindgeldwahl.value()); };
  lohn.ZTAB.onClick = [this] { ZTAB_Click(k_, lohn.ZTAB.value()); };
  lohn.HBildlauf1.onChange = [this] { HBildlauf1_Scroll(k_); };
  lohn.PVP.onClick = [this] { PVP_Click(k_); };
  lohn.VorPausch.ForEach([this](pf::OptionButton& b) { b.onClick = [this] { VorPausch_Click(k_); }; });
  // The number boxes as typed; a list entry chosen counts as typed.
  lohn.KVPLUSCmb.onChange = [this] { KVPLUSCmb_Change(k_); };
  lohn.KVPLUSCmb.onClick = [this] { KVPLUSCmb_Change(k_); };
  lohn.PflegeKinderCmb.onChange = [this] { core::PflegeKinderCmb_Change(k_); };
  lohn.PflegeKinderCmb.onClick = [this] { core::PflegeKinderCmb_Click(k_); };
  lohn.Faktorverf.onChange = [this] { Faktorverf_Change(k_); };
  lohn.MehrKind.onChange = [this] { MehrKind_Change(k_); };
  lohn.ID.onChange = [this] { ID_Change(k_); };
  lohn.Kommentar.onChange = [this] { Kommentar_Change(k_); };
}

void Rechenkopie::Neuberechnen() { Neuberechnung(k_); }

void Rechenkopie::BruttoSetzen(const platform::DecimalDigits& betrag) {
  // The window recomputes at each bar that moves and once more at the end; the last
  // recomputation alone decides every figure, so the copy moves its bars silently.
  reglerStill_ = true;
  const std::unique_ptr<bool, void (*)(bool*)> wieder(&reglerStill_, [](bool* still) { *still = false; });
  BruttoInKraftSetzen(k_, betrag);
}

void Rechenkopie::BruttoSetzen(double betrag) { BruttoSetzen(platform::DigitsOf(betrag)); }

void Rechenkopie::SteuerklasseSetzen(int16_t klasse) {
  // A class chosen again recomputes as a click on it does.
  if (lohn.Steuerklasse(klasse).value()) {
    Steuerklasse_Click(k_, klasse);
  } else {
    lohn.Steuerklasse(klasse).SetValue(true);
  }
}

void Rechenkopie::JahrSetzen(int16_t jahrCode) { lohn.Option3D1(jahrCode - kErsterJahrCode).SetValue(true); }

void Rechenkopie::MonatSetzen(int16_t monat) { lohn.Monatsgeber.SetValue(monat); }

// ---- Window routines -----------------------------------------------------------------------

void Rechenkopie::Klassenrahmen_anordnen() {
  // Only the factor field's visibility is state; the frame's layout is the window's.
  lohn.Faktorverf.visible = rs.JahrCode > JC(2009);
}

void Rechenkopie::Kindergeldwahl_zeigen() { core::Kindergeldwahl_zeigen(k_); }

void Rechenkopie::Anfangssteuer_umschalten() { core::Anfangssteuer_umschalten(k_); }

void Rechenkopie::Kinderfreibetrag_anzeigen() { core::Kinderfreibetrag_anzeigen(k_); }

void Rechenkopie::PflegeKinderCmb_Click() { core::PflegeKinderCmb_Click(k_); }

// Nobody waits for the copy's boxes: the refusal is kept with the copy's messages.
void Rechenkopie::Eingabe_ablehnen(const std::string& text, int16_t style, const std::string& title) {
  meldungen.MsgBox(text, style, title);
}

}  // namespace tarvex::core
