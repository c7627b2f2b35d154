#include "dialogs/gering.hpp"

#include <cmath>
#include <optional>

#include "core/rechnung/minijob.hpp"
#include "core/tarif/gleitzone_grenzen.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/jahrestabellen.hpp"
#include "core/tarif/kalender.hpp"
#include "dialogs/gering_grenzen.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/palette.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::dialogs {

namespace pf = tarvex::platform;
using core::AbMonat;
using core::JC;

namespace {

constexpr int kInnenBreite = 8520;
constexpr int kInnenHoehe = 5745;

constexpr int16_t kSVVarianten = 6;
constexpr int16_t kSteuerVarianten = 3;
constexpr int16_t kGeringverdiener = 3;
constexpr int16_t kSVFrei = 4;
constexpr int16_t kHaushalt = 5;
constexpr int16_t kSteuerErsteOption = 0;  // tax-free, from April 2003 the 2 % flat tax
constexpr int16_t kPauschalbesteuerung = 2;

// The captions of the social-insurance options 0 and 1 and of the tax options that changed
// with the mini-job reform of April 2003 and the higher flat rates of July 2006.
constexpr const char* kSVBis2003[] = {"pauschal 12% RV und 10% KV", "pauschal 12% nur RV"};
constexpr const char* kSVAb2003[] = {"pausch. 12% RV, 11% KV", "pauschal 12% nur RV"};
constexpr const char* kSVAbJuli2006[] = {"pausch. 15% RV, 13% KV", "pauschal 15% nur RV"};

// Whether a stored flag (-1 or 0 in the state, any non-zero value counting as set) ticks a box.
int16_t Haken(int16_t flag) { return flag != 0 ? int16_t{1} : int16_t{0}; }
// A ticked box as the state's flag: -1 set, 0 not.
int16_t Flagge(const pf::CheckBox& box) { return box.value() == 1 ? int16_t{-1} : int16_t{0}; }
// The same for a box that showed `gespeichert`: while it still shows it, the flag stays as
// stored (a stored 1 counts as set, as -1 does).
int16_t Flagge(int16_t gespeichert, const pf::CheckBox& box) {
  return Haken(gespeichert) == box.value() ? gespeichert : Flagge(box);
}

// Writes a mini-job field of the state; a changed value marks the profile changed.
void Setzen(core::Rechenstand& rs, int16_t& feld, int16_t wert) {
  if (feld == wert) return;
  feld = wert;
  rs.Geaendert = 1;
}

// The employee's pension top-up of a mini-job exists with the flat contributions from April
// 1999; the note that it reaches the transition zone too holds from the zone's start in April
// 2003 until September 2022.
bool AufstockungMoeglich(const core::Rechenstand& rs) { return core::MiniJobPauschalbeitraegeGelten(rs); }
bool GleitzonenhinweisGilt(const core::Rechenstand& rs) { return AbMonat(rs, 2003, 4) && !AbMonat(rs, 2022, 10); }

}  // namespace

gering::gering(mainwindow::Lohn& lohn) : pf::Form("gering"), lohn_(lohn) {
  using pf::CheckBox;
  using pf::CommandButton;
  using pf::OptionButton;
  // The tax options with their notes on the left, the social-insurance options on the right
  // in the order 0, 5, 1, 2, 3, 4 with the top-up box below them; the three switches under
  // both frames and the buttons at the bottom, cancel left.
  // clang-format off
  Build({{On(&Form::onLoad, &gering::Form_Load), On(&Form::onUnload, &gering::Form_Unload)},
         {
             pf::WithFont({&Bezeichnung3,     nullptr,      {120, 90, 8280, 255},
              "Bitte prüfen Sie die rechtlichen Voraussetzungen für die jeweilige Auswahl!"}, pf::BoldFont()),
             {&SteuerFrame,      nullptr,      {120, 435, 3600, 3690}, "Steuer"},
             {&Steuervar(0),     &SteuerFrame, {120, 270, 3360, 255}, "steuerfrei",
              {On(&OptionButton::onClick, &gering::Steuervar_Click)}, 0},
             {&Bezeichnung1(0),  &SteuerFrame, {360, 525, 3120, 630},
              "Freistellung des Finanzamtes (gilt für ein Jahr) liegt vor"},
             {&Steuervar(1),     &SteuerFrame, {120, 1290, 3360, 255}, "Regelbesteuerung",
              {On(&OptionButton::onClick, &gering::Steuervar_Click)}, 1},
             {&Bezeichnung1(1),  &SteuerFrame, {360, 1545, 3120, 630},
              "Lohnsteuerkarte liegt vor, Zahlung erfolgt durch AN"},
             {&Steuervar(2),     &SteuerFrame, {120, 2310, 3360, 255}, "Pauschalbesteuerung",
              {On(&OptionButton::onClick, &gering::Steuervar_Click)}, 2},
             {&Bezeichnung1(2),  &SteuerFrame, {360, 2565, 3120, 630},
              "keine Freistellung des FA und keine Lohnsteuerkarte, Zahlung durch AG"},
             {&SVFrame,          nullptr,      {3840, 435, 4560, 3690}, "Sozialversicherung"},
             {&SVvar(0),         &SVFrame,     {120, 270, 4320, 255}, kSVBis2003[0],
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 3},
             {&Bezeichnung2(2),  &SVFrame,     {360, 525, 4080, 225}, "Zahlung durch AG"},
             pf::Disabled({&SVvar(5),         &SVFrame,     {120, 765, 4320, 255}, "pausch. 5% RV, 5% KV",
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 4}),
             {&Bezeichnung2(4),  &SVFrame,     {360, 1020, 4080, 225}, "Zahlung durch AG, haushaltsnahe Dienste"},
             {&SVvar(1),         &SVFrame,     {120, 1260, 4320, 255}, kSVBis2003[1],
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 5},
             {&Bezeichnung2(0),  &SVFrame,     {360, 1515, 4080, 225}, "AN privat versichert oder Beamter"},
             {&SVvar(2),         &SVFrame,     {120, 1755, 4320, 255}, "Regelbeiträge zu RV, KV und PV",
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 6},
             {&Bezeichnung2(3),  &SVFrame,     {360, 2010, 4080, 225}, "hälftig durch AG und AN, kein Beitrag zur AV"},
             {&SVvar(3),         &SVFrame,     {120, 2250, 4320, 255}, "Geringverdienerregelung",
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 7},
             {&Bezeichnung2(1),  &SVFrame,     {360, 2505, 4080, 225}, "AG übernimmt Gesamt-SV"},
             {&SVvar(4),         &SVFrame,     {120, 2745, 4320, 255}, "SV-frei",
              {On(&OptionButton::onClick, &gering::SVvar_Click)}, 8},
             {&Rente75,          &SVFrame,     {120, 3090, 4320, 255}, nullptr, {}, 9},
             pf::Hidden({&Bezeichnung2(5),  &SVFrame,     {360, 3345, 4080, 225}, "wirkt auch in der Gleitzone!"}),
             {&geringanwenden,   nullptr,      {120, 4245, 8280, 255}, "Diese MiniJob-&Optionen im Programm anwenden",
              {On(&CheckBox::onClick, &gering::geringanwenden_Click)}, 10},
             pf::Hidden({&CkMiniJob,        nullptr,      {120, 4545, 8280, 255}, nullptr,
              {On(&CheckBox::onClick, &gering::CkMiniJob_Click)}, 11}),
             {&GleitMiniAltChk,  nullptr,      {120, 4845, 8280, 255}, "400-450 €, 800-850 € nach altem Recht (2012) ",
              {On(&CheckBox::onClick, &gering::GleitMiniAltChk_Click)}, 12},
             {&Befehl1(0),       nullptr,      {120, 5250, 1800, 375}, "&Abbrechen",
              {On(&CommandButton::onClick, &gering::Befehl1_Click)}, 14},
             {&Befehl1(1),       nullptr,      {6600, 5250, 1800, 375}, "Ü&bernehmen",
              {On(&CommandButton::onClick, &gering::Befehl1_Click)}, 13},
         }});
  // clang-format on
  controlBox = false;
  MakeFixedDialog(kInnenBreite, kInnenHoehe);
  Steuervar.ForEach([this](pf::OptionButton& b) { steuerGruppe_.Add(b); });
  SVvar.ForEach([this](pf::OptionButton& b) { svGruppe_.Add(b); });
  Befehl1(1).defaultButton = true;
  Befehl1(0).cancelButton = true;
  steuerRahmen_ = SteuerFrame.caption;
  svRahmen_ = SVFrame.caption;
}

void gering::Grenzen_zeigen() {
  const GeringGrenztexte t = GeringGrenztexteDesMonats(lohn_.rs, GleitMiniAltChk.value() == 1);
  SetCaption(t.titel);
  SteuerFrame.SetCaption(steuerRahmen_ + " unter " + t.steuer);
  SVFrame.SetCaption(svRahmen_ + " unter " + t.sv);
}

void gering::Form_Load() {
  core::Rechenstand& rs = lohn_.rs;

  // The options shown: the state's, where the year offers them. Opening the window states
  // nothing: what it shows in place of an option the year lacks reaches the state only with
  // "Übernehmen". An index outside its option array shows the design's option.
  int16_t sv = rs.MiniJobSVArt, steuer = rs.MiniJobSteuerArt;
  if (sv < 0 || sv >= kSVVarianten) sv = 0;
  if (steuer < 0 || steuer >= kSteuerVarianten) steuer = kSteuerErsteOption;

  if (!AbMonat(rs, 2003, 4)) {
    // The household variant came with the reform of April 2003.
    if (sv == kHaushalt) sv = 0;
  } else {
    const bool ab2006 = AbMonat(rs, 2006, 7);
    for (int i = 0; i < 2; ++i) SVvar(i).SetCaption(ab2006 ? kSVAbJuli2006[i] : kSVAb2003[i]);
    Steuervar(0).SetCaption("Pauschalsteuer 2%");
    Steuervar(2).SetCaption("Pauschalsteuer 20%");
    Bezeichnung1(0).SetCaption("Zahlung durch AG");
    Bezeichnung1(2).SetCaption("keine Lohnsteuerkarte, Zahlung durch AG");
    SVvar(kHaushalt).SetEnabled(true);
    CkMiniJob.SetVisible(true);
    Bezeichnung2(5).SetVisible(GleitzonenhinweisGilt(rs));
  }

  if (rs.JahrCode <= JC(2012)) {
    GleitMiniAltChk.SetVisible(false);
    CkMiniJob.SetCaption("SV-Gleitzone anwenden von 400 bis 800 €");
  } else {
    const char* untergrenze = AbMonat(rs, 2022, 10) ? "520" : "450";
    const int g = static_cast<int>(core::GleitzoneObergrenzeDesGesetzes(rs));
    CkMiniJob.SetCaption(std::string("SV-Gleitzone anwenden von ") + untergrenze + " bis " + std::to_string(g) + " €");
    // The earlier law is offered only where it stood: the 2013 reform's transitional rule in
    // 2013 and 2014, the protection of the 2022 reform from October 2022 to 2023; its caption
    // says what it keeps there. Elsewhere the box is hidden and the statement stays as stated.
    const std::optional<std::string> altRecht = GeringGrenztexteDesMonats(rs, false).altRecht;
    GleitMiniAltChk.SetVisible(altRecht.has_value());
    if (altRecht) GleitMiniAltChk.SetCaption(*altRecht);
  }

  if (!core::MiniJobPauschalbeitraegeGelten(rs)) {
    // Before the reform of April 1999 there were neither flat contributions nor the top-up;
    // pay below the limit was free of contributions and taxed flat without an exemption.
    Steuervar(0).SetEnabled(false);
    for (int i = 0; i <= 2; ++i) SVvar(i).SetEnabled(false);
    Rente75.SetValue(0);
    Rente75.SetVisible(false);
    Bezeichnung2(5).SetVisible(false);
    if (sv == 0) sv = kSVFrei;
    if (steuer == kSteuerErsteOption) steuer = kPauschalbesteuerung;
  }

  laedt_ = true;
  SVvar(sv).SetValue(true);
  Steuervar(steuer).SetValue(true);
  Rente75.SetCaption(Aufstockungstext(SVWahl));

  geringanwenden.SetValue(Haken(rs.MiniJobOptionenAn));
  GleitMiniAltChk.SetValue(Haken(rs.GleitAltRecht));
  CkMiniJob.SetValue(Haken(rs.GleitzoneAn));
  // A top-up the options shown leave no room for is not shown ticked; the state keeps it.
  Rente75.SetValue(Rente75.visible ? Haken(rs.MiniJobRVAufstockung) : int16_t{0});
  laedt_ = false;
  // Caption and frames name the limits, as the earlier-law box now shows.
  Grenzen_zeigen();

  const pf::ScreenInfo bildschirm = lohn_.dienste.screen.Screen();
  if (lohn_.mnuFenstergross.checked && height * 3 / 2 <= bildschirm.heightTwips) {
    mainwindow::Anderthalbfach(*this);
  }
  mainwindow::Fenster_zentrieren(*this, bildschirm);
}

std::string gering::Aufstockungstext(int16_t variante) const {
  const core::Rechenstand& rs = lohn_.rs;
  // The employer's flat pension share: 5 % for household jobs, 15 % from July 2006, 12 % before.
  const int16_t pauschal = variante == kHaushalt ? 5 : AbMonat(rs, 2006, 7) ? 15 : 12;
  const float rest = pf::Sub(rs.BeitrSatzRV, pauschal);
  // Rounded to two decimals, halves to even, as the single it was computed in.
  const float gerundet = static_cast<float>(std::nearbyint(static_cast<double>(rest) * 100.0) / 100.0);
  return "zusätzlich " + pf::PlainNumberText(pf::Variant(gerundet), rs.separators) + "% RV durch AN";
}

void gering::SVvar_Click(int16_t Index) {
  SVWahl = Index;
  core::Rechenstand& rs = lohn_.rs;
  if (Index == 0 || Index == 1 || Index == kHaushalt) {
    // Before 1999 the box stays hidden, as the loading hid it; the note shows only while it
    // holds, after a later choice as after the loading.
    Rente75.SetVisible(AufstockungMoeglich(rs));
    Bezeichnung2(5).SetVisible(AufstockungMoeglich(rs) && GleitzonenhinweisGilt(rs));
    Rente75.SetCaption(Aufstockungstext(Index));
    return;
  }
  // Regular contributions, the low-earner rule and freedom from contributions leave nothing
  // to top up: the clerk's choice clears the top-up at once, also when the window is cancelled.
  Rente75.SetVisible(false);
  Rente75.SetValue(0);
  Bezeichnung2(5).SetVisible(false);
  if (!laedt_) Setzen(rs, rs.MiniJobRVAufstockung, 0);
}

void gering::Steuervar_Click(int16_t Index) { SteuerWahl = Index; }

void gering::CkMiniJob_Click() {
  core::Rechenstand& rs = lohn_.rs;
  const int16_t an = Flagge(CkMiniJob);
  if (!laedt_) Setzen(rs, rs.GleitzoneAn, an);
  const pf::Colour farbe = an != 0 ? pf::kRed : pf::kBlack;
  CkMiniJob.SetForeColour(farbe);
  Bezeichnung2(5).SetForeColour(farbe);
}

void gering::geringanwenden_Click() {
  geringanwenden.SetForeColour(geringanwenden.value() == 1 ? pf::kRed : pf::kBlack);
}

void gering::GleitMiniAltChk_Click() {
  GleitMiniAltChk.SetForeColour(GleitMiniAltChk.value() == 1 ? pf::kRed : pf::kSystemWindowText);
  // What the box keeps moves the limits the frames name at once, before the take-over.
  Grenzen_zeigen();
}

void gering::Befehl1_Click(int16_t Index) {
  if (Index == 0) {
    lohn_.dienste.forms.Unload(*this);
    return;
  }
  core::Rechenstand& rs = lohn_.rs;
  if (SteuerWahl == kSteuerErsteOption && (SVWahl == kGeringverdiener || SVWahl == kSVFrei)) {
    // The employer's flat tax (before April 2003 the exemption) needs the flat contributions.
    const bool ab2003 = AbMonat(rs, 2003, 4);
    std::string grund;
    if (SVWahl == kGeringverdiener) {
      grund = ab2003 ? "2% Pauschalsteuer bei Geringverdienerregelung nicht möglich!"
                     : "Steuerfreiheit bei Geringverdienerregelung nicht möglich!";
    } else {
      grund =
          ab2003 ? "2% Pauschalsteuer und SV-Freiheit nicht möglich!" : "Steuerfreiheit und SV-Freiheit nicht möglich!";
    }
    lohn_.dienste.messages.MsgBox(grund + "\nBitte Eingabe korrigieren!", pf::msg::kCritical, "Abbruch");
    return;
  }

  Setzen(rs, rs.MiniJobOptionenAn, Flagge(rs.MiniJobOptionenAn, geringanwenden));
  Setzen(rs, rs.GleitzoneAn, Flagge(rs.GleitzoneAn, CkMiniJob));
  // The top-up of options that leave no room for it is kept as stated; the computation
  // applies it where the options do.
  if (Rente75.visible) Setzen(rs, rs.MiniJobRVAufstockung, Flagge(rs.MiniJobRVAufstockung, Rente75));
  Setzen(rs, rs.MiniJobSVArt, SVWahl);
  Setzen(rs, rs.MiniJobSteuerArt, SteuerWahl);
  Setzen(rs, rs.GleitAltRecht, GleitMiniAltChk.value() == 1 ? int16_t{1} : int16_t{0});

  core::SVTabellenfuellen(rs);
  if (rs.JahrCode > JC(2012)) {
    // The year's limit for the region and scheme; the old law of 2012 lowers it as the year
    // setter does, so the limit and the option chosen here agree until the next recomputation.
    const int j = core::Jahrestabellen::JahrIndex(rs.JahrCode);
    rs.GeringGrenze = rs.tabellen.JahrGeringGrenze[static_cast<size_t>(
        core::Jahrestabellen::Index(j, rs.LandNeu, rs.KnappschaftVersichert))];
    core::GeringGrenzeAltRechtAnwenden(rs);
  }
  lohn_.dienste.forms.Unload(*this);
}

void gering::Form_Unload(int16_t& /*Cancel*/) {
  // The settings dialog stays shown behind this window; nothing to restore.
  Hide();
}

}  // namespace tarvex::dialogs
