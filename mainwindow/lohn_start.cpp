// The main window's load: everything the program prepares once, before the user sees it.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/form5.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"
#include "platform/security/start_password.hpp"
#include "storage/formate/starteinstellungen.hpp"

namespace tarvex::mainwindow {

using startsettings::Start;
using storage::JahrCodeDerUhr;
using storage::Jahrtext;

namespace msg = platform::msg;

namespace {

constexpr const char* kVersion = "31.59";

// Texts from the desktop may carry a terminating NUL; only what comes before it counts, and
// the locale query's buffer holds 99 characters.
std::string Nullzeichen_abschneiden(const std::string& text) {
  return text.substr(0, std::min<size_t>(text.find('\0'), 99));
}

std::string TrennzeichenMeldung(const std::string& dezimal, const std::string& tausender) {
  return "Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
         "Ihre Einstellung für das Dezimaltrennzeichen ist \"" +
         dezimal +
         "\"\n"
         "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" +
         tausender +
         "\"\n"
         // On Linux the separators come from the desktop's region settings.
         "Bitte korrigieren Sie diese Einstellung über Einstellungen/Region und Sprache Ihrer "
         "Arbeitsumgebung in den\n"
         "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n"
         "\n"
         "Dezimaltrennzeichen muß Komma sein, und\n"
         "Symbol für Zifferngruppierung der Punkt!\n"
         "\n"
         "Das Programm wird abgebrochen!";
}

// True when the desktop works with 96 logical dots per inch.
bool Normalschrift_pruefen(const platform::ScreenService& bildschirm) {
  return std::lround(bildschirm.Screen().logicalDpi) == 96;
}

}  // namespace

void Lohn::Form_Load() {
  const platform::DateTime jetzt = dienste.clock.Now();
  const auto beenden = [this] { Unload(platform::unload::kCode); };

  // The user's number format. Equal separators would make every amount ambiguous.
  const std::string dezimal = Nullzeichen_abschneiden(dienste.locale.DecimalSeparator());
  const std::string tausender = Nullzeichen_abschneiden(dienste.locale.ThousandsSeparator());
  rs.Dezimaltrenner = dezimal;
  if (tausender == dezimal) {
    dienste.messages.MsgBox(TrennzeichenMeldung(dezimal, tausender), msg::kCritical, "Abbruch");
    beenden();
    return;
  }
  rs.separators = platform::Separators{dezimal, tausender};

  // The care-insurance children list; the month choice shows it when the month needs it.
  PflegeKinderCmb.Clear();
  for (const char* eintrag : {"0", "1", "2", "3", "4", "5"}) PflegeKinderCmb.AddItem(eintrag);
  PflegeKinderCmb.SetText("0");
  PflegeKinderCmb.SetVisible(false);
  rs.PVElternteil = 1;
  rs.PVKinderUnter25 = 0;
  rs.PVKinderStufe = 1;
  rs.PersKosten = int16_t{0};

  rs.JahrCode = JahrCodeDerUhr(jetzt);
  // The per-year tables are constants of the program; they are in place before anything
  // reads them (the extra pension allowance right here, the year setter in the loader).
  core::SVTabellenfuellen(rs);
  core::AufstockungSetzen(rs);

  Bezeichnung26.SetCaption(std::string("V ") + kVersion);
  FusszeileZusatz.clear();
  HG.Move(HG.left, HG.top, kUhrBreite, kUhrHoehe);
  HG.SetBackColour(Bild1.backColour);
  Zifferblatt_zeichnen();
  Zeit_Timer();

  rs.BruttoEingabe = 0.0;
  rs.VersorgBezug = 0;
  rs.Alter64 = 0;
  rs.TooltipsAn = 1;
  rs.DVGrenzeMonat = 146;
  rs.SVPflicht = 1;
  rs.EZModus = 0;
  rs.AVSatzAn = rs.PVSatzAn = rs.RVSatzAn = rs.KnappSatzAn = 1.0f;
  rs.Dez2015Gezeigt = 0;
  rs.StartFertig = 0;

  // The data folder is the user's configuration folder; without a file there every key
  // takes its default.
  rs.Basisordner = platform::DataFolder().string();

  // The month of the last day of the previous month; the new profile sets it again.
  rs.RechenMonat = static_cast<int16_t>(jetzt.month == 1 ? 12 : jetzt.month - 1);
  core::Laenderliste(rs);

  static const char* const kWochentage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag"};
  if (jetzt.weekday >= 1 && jetzt.weekday <= 7) Wota.SetCaption(kWochentage[jetzt.weekday - 1]);

  rs.DruckStil = 0;
  rs.VWLAGzuBrutto = 0;
  rs.BAVZuschussAG = 0;

  Anzeige1.SetPicture(icon);

  // Key names after a tab; the window's key handler serves the keys themselves.
  mnuDat(10).SetCaption("&Beenden\tAlt+F4");
  mnuStaffel.SetCaption("&Staffelberechnung Altersvorsorge\tStrg+3");
  mnuFAQ.SetCaption("FA&Q - Häufige Fragen\tStrg+Q");
  static const char* const kUmwidTasten[] = {"Umsch+Strg+U", "Umsch+Strg+K", "Umsch+Strg+F", "Umsch+Strg+D"};
  for (size_t i = 0; i < mnuUmwid.size(); ++i) mnuUmwid[i].SetCaption(mnuUmwid[i].caption + "\t" + kUmwidTasten[i]);
  mnuuhr.SetCaption(mnuuhr.caption + "\tStrg+H");

  Bezeichnung23.SetCaption(dienste.locale.ShortDate(jetzt));
  rs.ProfilFilter = "Einkommen-Dateien (*.ein;*.EIN)|*.ein;*.EIN|";
  mnuDat(2).SetEnabled(false);

  Fenster_zentrieren(*this, dienste.screen);
  rs.Geaendert = 0;
  Farben_zuweisen(rs.FarbAuswahl);

  rs.Geaendert = 0;
  rs.IniPfad = (std::filesystem::path(rs.Basisordner) / "tarvex.ini").string();
  // The file is read once per start: both runs of the loader and the keys below take their
  // values from this one parse.
  Startdaten.reset();
  const startsettings::StartSettings& ini = Startdaten_lesen();
  Command1.SetCaption("&Arbeitgeber");

  rs.WarnungenAus = ini.Ganz(Start::Warnen);
  mnuWarnung.SetChecked(rs.WarnungenAus != 0);

  Voreinstellungen_laden();
  if (!loaded()) return;

  rs.Bildfaktor = 1.0f;
  if (!Normalschrift_pruefen(dienste.screen)) {
    // Larger system fonts: the banknote grows with them.
    rs.Bildfaktor = 1.25f;
    Picture2.Move(Picture2.left, Picture2.top, static_cast<int>(platform::Int(Picture2.width * 1.25)),
                  static_cast<int>(platform::Int(Picture2.height * 1.25)));
  }

  rs.EuroAlsText = 0;
  Bezeichnung25.SetCaption("€");

  rs.AGEffektAus = ini.Ganz(Start::AG);
  mnuagukk.SetChecked(rs.AGEffektAus == 1);

  rs.LAZVergleichAus = ini.Ganz(Start::LAZ);
  mnuLAZweg.SetChecked(rs.LAZVergleichAus > 0);
  mnuLAZweg.SetVisible(rs.LAZVergleichAus != 9);
  LAZausblendentun();

  rs.Sonderedition = ini.Ganz(Start::MUS);
  if (rs.Sonderedition == 0) {
    rs.TitelVorsatz = "Kelso  Zalvo ";
  } else {
    rs.TitelVorsatz = "Ostrel Zalvo ";
    mnuLAZweg.SetVisible(true);
  }

  WechselAnpassen = ini.Ganz(Start::Wechsel);
  mnuwechsel.SetChecked(WechselAnpassen != 0);

  mnuuhr.SetChecked(ini.Ganz(Start::Freibetr) != 0);
  mnuTorte.SetEnabled(!mnuuhr.checked);
  mnuBanknote.SetEnabled(!mnuuhr.checked);

  rs.Diagrammform = ini.Ganz(Start::Form);
  rs.DruckerDauerhaft = ini.Ganz(Start::Druckermerken);
  // A remembered printer that is no longer there (or whose name was cut when read) leaves
  // the system's default current, silently; without "Druckermerken" 1 no name matches.
  // A missing name stands for the printer current at start.
  if (rs.DruckerDauerhaft == 1) {
    rs.DruckerGemerkt = ini.Vorhanden(Start::Drucker) ? ini.Text(Start::Drucker) : dienste.printer.CurrentPrinter();
  }
  fenster_.Drucker_einstellen(*this, rs.DruckerGemerkt);

  mnuTorte.SetChecked(ini.Ganz(Start::Torte) != 0);
  RMChartX1.SetVisible(mnuTorte.checked);
  Check1.SetVisible(mnuTorte.checked);
  mnuBanknote.SetChecked(!mnuTorte.checked);
  mnuTortKop.ForEach([this](platform::MenuItem& m) { m.SetEnabled(mnuTorte.checked); });
  Abdeckung.SetVisible(!mnuuhr.checked);

  // The program computes up to 2023 only.
  if (jetzt.year > 2023 && rs.Sonderedition == 0) {
    dienste.messages.MsgBox(
        "Die Berechnungen können nur bis zum Jahr 2023 durchgeführt werden\n"
        "Darum wird jetzt auf das Jahr 2023 eingestellt!",
        msg::kExclamation, "Bitte beachten!");
  }

  Voreinstellungen_laden();
  if (!loaded()) return;
  core::SVTabellenfuellen(rs);
  Startwerte_setzen();

  // The update offered is for the next year while the program's years last.
  rs.Bestelljahr = static_cast<int16_t>(jetzt.year < 2024 ? jetzt.year + 1 : jetzt.year);
  mnubestellschein.SetCaption(mnubestellschein.caption + " " + Jahrtext(rs.Bestelljahr));
  mnuUpdate.SetCaption(mnuUpdate.caption + " " + Jahrtext(rs.Bestelljahr));
  if (rs.Sonderedition == 0 && (jetzt.year > 2023 || (jetzt.year == 2023 && jetzt.month > 10))) {
    mnubestellschein.SetVisible(true);
    mnuUpdate.SetVisible(true);
  }

  // The care surcharge for the childless by year.
  if (rs.JahrCode < core::JC(2005)) {
    rs.PVZuAbschlag = 0;
  } else if (rs.JahrCode <= core::JC(2021)) {
    rs.PVZuAbschlag = 0.25f;
    PVP.SetCaption("+0.25%");
  } else {
    rs.PVZuAbschlag = 0.35f;
    PVP.SetCaption("+0.35%");
  }

  rs.VorNachZuschuss = ini.Ganz(Start::VorNachZuschuss);
  rs.VorNachGKV = ini.Ganz(Start::VorNachGKV);
  rs.VorNachFolgejahr = ini.Ganz(Start::VorNachFolgejahr);
  rs.VorNachVWLweg = ini.Ganz(Start::VorNachVWLweg);
  mnuAbfrageZU.SetChecked(rs.VorNachZuschuss != 0);
  mnuGKVWechsel.SetChecked(rs.VorNachGKV != 0);
  mnuFolgejahr.SetChecked(rs.VorNachFolgejahr != 0);
  mnuVWLfrag.SetChecked(rs.VorNachVWLweg != 0);

  // The start password, when one is set. Its record can only be checked, never read back.
  if (platform::StartPasswordSet(rs.PassGespeichert)) {
    // A value that is no Argon2id record at all (the scrambled value of an older edition)
    // cannot be checked, so nobody is asked to type a password for it.
    auto ergebnis = platform::StartPasswordCheck::kLegacy;
    if (rs.PassGespeichert.rfind("$argon2id$", 0) == 0) {
      Form5 abfrage(dienste.forms, dienste.screen, mnuFenstergross.checked, rs.PassEingabe);
      dienste.forms.ShowModal(abfrage);
      abfrage.EingabeLoeschen();
      if (rs.PassEingabe.empty()) {
        beenden();
        return;
      }
      // The check wipes the typed text, whatever its result.
      ergebnis = platform::CheckStartPassword(rs.PassEingabe, rs.PassGespeichert);
    }
    if (ergebnis == platform::StartPasswordCheck::kLegacy) {
      dienste.messages.MsgBox(
          "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann "
          "nicht geprüft werden. Bitte vergeben Sie es mit dem Einstellungsprogramm neu.",
          msg::kExclamation, "Paßwort erforderlich");
      beenden();
      return;
    }
    if (ergebnis != platform::StartPasswordCheck::kCorrect) {
      dienste.messages.MsgBox("Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!",
                              msg::kExclamation, "Paßwort erforderlich");
      beenden();
      return;
    }
  }

  rs.Geaendert = 0;
  core::Monatsgeber_Change(kontext());
  Chart_Zeigen();
  Abdeckung.Move(120, 1215, Abdeckung.width, Abdeckung.height);

  rs.Starthoehe = platform::ToInt16(static_cast<double>(height));
  rs.GrossMerk = ini.Ganz(Start::Gross);
  rs.InsoUmlageWeg = ini.Ganz(Start::Insolvenzumlage);
  Faktorverf.SetText(platform::FormatNumber(platform::Variant(int16_t{1}), "0.000", rs.separators));
  if (rs.GrossMerk == 0) {
    // The window was enlarged when the setting was last written: enlarge it again.
    mnuFenstergross.SetChecked(false);
    mnuFenstergross_Click();
  }

  // A profile named on the command line.
  if (Dateidienst* dateien = Dateien(); dateien && !Kommandozeile.empty()) dateien->Startdatei_laden(*this);
  rs.Geaendert = 0;

  core::SVTabellenfuellen(rs);
  core::AufstockungSetzen(rs);

  // A branch without a contribution rate is switched off.
  if (rs.BeitrSatzAV == 0) rs.AVSatzAn = 0;
  if (rs.BeitrSatzPV == 0) rs.PVSatzAn = 0;
  if (rs.BeitrSatzRV == 0) rs.RVSatzAn = 0;

  // The settings dialog's loading derives the year's parameters, the ceilings of the legal
  // areas and the state's rules on the start state.
  Einstellungen_ableiten();

  core::Neuberechnung(kontext());
  rs.Geaendert = 0;
  rs.Dez2015Gezeigt = 0;
  rs.StartFertig = 1;
}

}  // namespace tarvex::mainwindow
