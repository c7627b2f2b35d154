// The start-settings loader: the keys of tarvex.ini the main window keeps for the whole run,
// taken from the one parse of the file, then a new profile with them.

#include "storage/voreinstellungen.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "core/tarif/kalender.hpp"
#include "core/tarif/kirchensteuer_des_landes.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/numeric_error.hpp"
#include "startsettings/startschluessel.hpp"
#include "storage/formate/voreinstellungen_leser.hpp"
#include "storage/letzte_dateien.hpp"
#include "storage/startwerte.hpp"

namespace tarvex::storage {

namespace msg = platform::msg;
using startsettings::Start;
using startsettings::StartSettings;

namespace {

// Whatever fails while the loaded values are applied ends the program: the message names the
// step, the runtime's number and German description of the failure, and the file.
void Abbrechen(mainwindow::Lohn& lohn, const Ladefehler& grund, const std::string& schritt) {
  lohn.dienste.messages.MsgBox(Fehlermeldung(grund, schritt, lohn.rs.IniPfad), msg::kCritical, "Fehler");
  lohn.rs.Geaendert = 0;
  lohn.Unload(platform::unload::kCode);
}

void Startwerte_lesen(mainwindow::Lohn& lohn, const StartSettings& s, std::string& schritt) {
  core::Rechenstand& rs = lohn.rs;
  using platform::Variant;

  rs.FarbAuswahl = s.Ganz(Start::FarbAuswahl);
  lohn.mnuFarben.ForEach([&rs](platform::MenuItem& m) { m.SetChecked(m.index() == rs.FarbAuswahl); });

  schritt = " Laden der Fixwerte 1 ";
  rs.VorgabeKVSatz = Variant(s.Text(Start::KVB));
  rs.VorgabeFreiBeitrag = Variant(s.Text(Start::FB));
  rs.VorgabeErstatt = Variant(s.Text(Start::AGE));
  rs.VorgabeFreiPflege = Variant(s.Text(Start::FBP));
  rs.VorgabeErstPflege = Variant(s.Text(Start::AGEP));

  schritt = " Laden der Fixwerte 2 ";
  for (size_t i = 0; i < 11; ++i) {
    rs.StartWerte[i] = Variant(s.Text(static_cast<Start>(static_cast<size_t>(Start::Kinderfreibetraege) + i)));
  }

  schritt = " Lesen der Fixwerte 3 ";
  rs.KammerSatzIni = s.Einzel(Start::KammerProzent);
  // Without the key a fill takes the state's rate of the year.
  rs.KammerSatzIniGesetzt = s.Vorhanden(Start::KammerProzent) ? 1 : 0;
  rs.KammerAbIni = s.Einzel(Start::KammerAb);
  rs.KammerMaxIni = s.Einzel(Start::KammerMaximal);

  schritt = " Lesen der Fixwerte 4 ";
  rs.DruckRandOben = s.Ganz(Start::RandOben);
  rs.DruckRandLinks = s.Ganz(Start::RandLinks);
  lohn.DruckSchriftStart = s.Ganz(Start::Fontsize);
  rs.DruckSchrift = lohn.DruckSchriftStart;
  schritt = " Lesen der Fixwerte 7 ";
  rs.FusszeileDrucken = s.Text(Start::Fusszeile);
  rs.FussAnfangstext = s.Text(Start::Anfangstext);
  if (rs.FussAnfangstext.empty()) {
    rs.FussAnfangstext =
        "\"" + platform::FirstCharacters(lohn.caption(), 27) + " " + lohn.Bezeichnung26.caption() + "\"";
  }
  for (size_t i = 0; i < 4; ++i) {
    rs.FussZeilen[i] = s.Text(static_cast<Start>(static_cast<size_t>(Start::Zeile1) + i));
  }
  rs.DruckMitEuro = s.Ganz(Start::Euro);

  // Employer levies: kept as typed, converted where they are used.
  schritt = " Lesen der Fixwerte 9 ";
  lohn.StartSatzU1 = rs.SatzU1 = Variant(s.Text(Start::U1));
  lohn.StartSatzU2 = rs.SatzU2 = Variant(s.Text(Start::U2));
  lohn.StartSatzBG = rs.SatzBG = Variant(s.Text(Start::BGG));
  rs.BGGrenzeStart = rs.BGGrenze = s.Einzel(Start::BGGrenze);

  schritt = " Lesen der Fixwerte 13 ";
  rs.PassGespeichert = s.Text(Start::Pass);
  rs.EuroKurs = core::kDMjeEuroEinzel;
  rs.FeldtrennerWahl = s.Ganz(Start::Feldtrenner);

  schritt = " Lesen der Fixwerte 15 ";
  for (size_t i = 1; i <= 5; ++i) {
    lohn.LetzteDateien[i] = s.Text(static_cast<Start>(static_cast<size_t>(Start::Datei1) + i - 1));
  }
  Letzte_Dateien_zeigen(lohn);

  schritt = " Lesen der Fixwerte 16 ";
  rs.OrdnerDaten = s.Text(Start::OrdnerDaten);
  rs.OrdnerStunden = s.Text(Start::OrdnerStunden);
  rs.OrdnerAutos = s.Text(Start::OrdnerAutos);
  rs.OrdnerGrafiken = s.Text(Start::OrdnerGrafiken);
}

}  // namespace

void Voreinstellungen_laden(mainwindow::Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  rs.Geaendert = 0;
  rs.MiniJobSteuerArt = rs.MiniJobSVArt = rs.MiniJobRVAufstockung = rs.MiniJobOptionenAn = 0;
  rs.UmwidmungLaeuft = 0;
  rs.BBGGebietKV = rs.BBGGebietRV = rs.LandNeu;
  // A new profile first; nothing asks, since nothing is changed.
  lohn.mnuDat_Click(0);

  std::string schritt;
  try {
    rs.VersorgBeginnIndex = rs.GeburtsjahrIndex = 0;
    rs.VersorgSonderzahlung = platform::Currency{};
    rs.VersorgBezugJan = platform::Currency{};
    rs.StaffelArt = 5;  // no staffel vehicle chosen
    rs.IniPfad = rs.Basisordner + "/tarvex.ini";
    Startwerte_lesen(lohn, lohn.Startdaten_lesen(), schritt);

    schritt = " Schreiben von Voreinstellungen 1 ";
    lohn.Startwerte_setzen();
    schritt = " Schreiben von Voreinstellungen 2 ";
    lohn.Leisten_anordnen();

    schritt = " Schreiben von Voreinstellungen 3 ";
    // Before 2009 the rate comes from the start settings; the rate bar holds at most 30 %,
    // so the start value itself is checked there.
    // The special wage-tax table has no health rate to check.
    const float satz = rs.JahrCode >= core::JC(2009) ? rs.BeitrSatzKV
                       : rs.LStTabelle == 1          ? 0.0f
                                                     : lohn.Startdaten_lesen().Einzel(Start::KVB);
    if (satz > 30) {
      lohn.dienste.messages.MsgBox(
          "Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit " +
              platform::PlainNumberText(platform::Variant(satz), rs.separators) +
              "% zu groß!\nBitte stellen Sie ihn im Menü Einstellungen/Starteinstellungen neu ein.\n"
              "Er wird jetzt auf Null gesetzt!",
          msg::kInformation, "GKV-Beitragssatz");
      rs.BeitrSatzKV = 0;
    }
    Satzbalken_setzen(lohn.HBildlauf1, rs.BeitrSatzKV);
    rs.Geaendert = 0;
    // The settings dialog's loading derives the year's parameters, the ceilings and the
    // state's rules on the new profile.
    lohn.Einstellungen_ableiten();

    schritt = " Schreiben von Voreinstellungen 4 ";
    core::Kirchenminipassung(rs);
  } catch (const platform::NumericOverflow&) {
    Abbrechen(lohn, kUeberlauf, schritt);
  } catch (const platform::TypeMismatch&) {
    Abbrechen(lohn, kTypenUnvertraeglich, schritt);
  } catch (const std::exception&) {
    Abbrechen(lohn, kUngueltigesArgument, schritt);
  }
}

}  // namespace tarvex::storage
