// The reset for a new profile, as far as this edition has the profile's inputs: the
// computation's base profile, the start settings' class, children and church-tax liability,
// the current year and month.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/rechnung/grundprofil.hpp"
#include "core/rechnung/klassensetzer.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "storage/formate/starteinstellungen.hpp"

namespace tarvex::mainwindow {

using storage::Einzelzahl;
using storage::Ganzzahl;
using storage::JahrCodeDerUhr;
using storage::Jahrtext;

namespace {

// The health rate the base profile starts with; from 2009 the year choice puts the legal
// rate in its place.
constexpr float kStartKVSatz = 14.6f;

// A start value (the text read from the start settings) as a number in the user's format.
std::optional<float> Startzahl(const core::Rechenstand& rs, size_t index) {
  const platform::Variant& wert = rs.StartWerte[index];
  if (wert.IsEmpty()) return std::nullopt;
  if (wert.IsNumber()) return static_cast<float>(wert.ToDouble());
  return Einzelzahl(wert.AsText(), rs.separators);
}

std::optional<int16_t> StartGanzzahl(const core::Rechenstand& rs, size_t index) {
  const platform::Variant& wert = rs.StartWerte[index];
  if (wert.IsEmpty()) return std::nullopt;
  if (wert.IsNumber()) return Ganzzahl(platform::PlainNumberText(wert, rs.separators), rs.separators);
  return Ganzzahl(wert.AsText(), rs.separators);
}

}  // namespace

void Lohn::Startwerte_setzen() {
  if (Dateidienst* dateien = Dateien()) {
    dateien->Startwerte_setzen(*this);
    return;
  }
  const platform::DateTime jetzt = dienste.clock.Now();
  const platform::Separators trenner = rs.separators;
  // No year-change warnings while a new profile is set up.
  const int16_t profilLaedt = ProfilLaedt;
  ProfilLaedt = 1;

  // A new profile starts without the one-off parts of the last one.
  AGEinmalKV = 0;
  AGEinmalPV = 0;
  EinmalSteuer = 0;
  EinmalSoli = 0;
  EinmalKiSt = 0;
  Einmal.ForEach([](platform::Panel& p) { p.SetCaption("0"); });

  // The base profile of the computation: West, statutory insurance in every branch, the
  // year's rates and ceilings. It stands for the values the settings dialog derives.
  rs.JahrCode = JahrCodeDerUhr(jetzt);
  const auto monat = static_cast<int16_t>(jetzt.month);
  const float bgGrenzeStart = rs.BGGrenzeStart;  // a start setting, not part of the profile
  core::Grundprofil(rs, *this, rs.JahrCode, monat, kStartKVSatz);
  rs.separators = trenner;  // the base profile speaks German numbers; the user's format stays
  rs.BGGrenzeStart = bgGrenzeStart;
  Faktorverf.SetText(platform::FormatNumber(platform::Variant(int16_t{1}), "0.000", trenner));
  rs.TooltipsAn = StartGanzzahl(rs, 7).value_or(1);
  if (const auto modus = StartGanzzahl(rs, 8)) rs.SVAutoModus = *modus;
  if (const auto knappschaft = StartGanzzahl(rs, 10)) {
    rs.KnappschaftVersichert = static_cast<int16_t>(std::abs(*knappschaft));  // -1 counts as 1
  }
  // Not liable to church tax when the start settings say so.
  if (Startzahl(rs, 2).value_or(1.0f) == 0) rs.KiStSatz = 0;

  rs.AnfSteuAktiv = 0;
  Anfangssteuer_umschalten();
  // The employee's view.
  Command1.SetCaption("Arbeitgeber");
  Bezeichnung16.SetCaption("Auszahlung:");
  NettoP.SetVisible(false);
  NettoE.SetVisible(true);

  ID.SetText("1");
  Kommentar.SetText("");
  rs.KommentarText.clear();
  BruttoEinkommen.SetCaption(core::Betragstext(rs, platform::Variant("0")));
  PfgEingabe.SetValue(0);
  GeldEingabe.SetValue(0);

  // The current year and month through the year and month choice.
  Option3D1(rs.JahrCode - core::kErsterJahrCode).SetValue(true);
  Monatsgeber.SetValue(monat);
  rs.RechenMonat = monat;

  rs.LStTabelle = 0;
  VorPausch(0).SetValue(true);
  int16_t klasse = StartGanzzahl(rs, 1).value_or(3);
  if (klasse < 1 || klasse > 6) klasse = 3;
  rs.LStKlasse = klasse;
  Steuerklasse(klasse).SetValue(true);

  // Children in halves up to 4, more through the number box.
  const float kinder = std::max(0.0f, Startzahl(rs, 0).value_or(0.0f));
  rs.KfbZahl = kinder;
  if (kinder < 4.5f) {
    Kinder(platform::ToInt16(static_cast<double>(platform::Mul(kinder, int16_t{2})))).SetValue(true);
  } else {
    Kinder(9).SetValue(true);
    MehrKind.SetText(platform::PlainNumberText(platform::Variant(kinder), rs.separators));
  }
  Kindergeldwahl_zeigen();
  core::Kirchenminipassung(rs);

  rs.ProfilName = "Neue Datei";
  SetCaption(rs.TitelVorsatz + Jahrtext(1900 + rs.JahrCode) + " [" + rs.ProfilName + "]");

  // A new profile applies the mini-job rules and the reduced contributions of the
  // transition zone; the tax-free parts start empty whatever the handlers above set. The
  // mini-job variants, the old-law limits and the employee's pension top-up start off; the
  // mini-job options window switches them.
  rs.MiniJobSteuerArt = 0;
  rs.MiniJobSVArt = 0;
  rs.GleitAltRecht = 0;
  rs.MiniJobRVAufstockung = 0;
  rs.MiniJobOptionenAn = -1;
  rs.GleitzoneAn = -1;
  rs.SteuerfreiAllg = 0;
  rs.SteuerfreiBAV = 0;
  rs.SteuerfreiDV = 0;
  rs.SVfreiBAV = 0;
  rs.SVfreiDV = 0;

  // The month's rules once more, with a recomputation.
  core::Monatsgeber_Scroll(kontext());
  ProfilLaedt = profilLaedt;
}

}  // namespace tarvex::mainwindow
