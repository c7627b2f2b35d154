// The main window's load: everything the program prepares once, before the user sees it.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/rechnung/eingabefelder.hpp"
#include "core/rechnung/jahr_der_uhr.hpp"
#include "core/rechnung/jahreswahl.hpp"
#include "core/rechnung/monatswahl.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "core/tarif/betragstext.hpp"
#include "core/tarif/jahr_setzen.hpp"
#include "core/tarif/kalender.hpp"
#include "core/tarif/kammersatz.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/form5.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/forms/event.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/rounding.hpp"
#include "platform/security/start_password.hpp"

namespace tarvex::mainwindow {

using core::JahrCodeDerUhr;
using core::Jahrtext;
using core::JC;
using startsettings::Start;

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

// What the load's steps hand on: the time the start reads once, and the start settings read
// once per start (both runs of the loader and the keys the steps apply take this one parse).
struct Lohn::Startlauf {
  platform::DateTime jetzt;
  const startsettings::StartSettings* ini = nullptr;
};

void Lohn::Form_Load() {
  Startlauf lauf{dienste.clock.Now()};
  if (!Zahlenformat_uebernehmen()) return;
  Startzustand_vorbereiten(lauf);
  Menuetasten_beschriften(lauf);
  Starteinstellungen_oeffnen(lauf);
  Voreinstellungen_laden();
  if (!loaded()) return;
  Startschalter_anwenden(lauf);
  Jahresende_melden(lauf);
  Voreinstellungen_laden();
  if (!loaded()) return;
  core::SVTabellenfuellen(rs);
  Startwerte_setzen();
  Bestellung_anbieten(lauf);
  Pflegezuschlag_setzen();
  Nachfragen_anwenden(lauf);
  if (!Startpasswort_pruefen()) return;
  Anzeige_und_Groesse_anwenden(lauf);
  Startrechnung();
}

// The user's number format. Equal separators would make every amount ambiguous: the start
// ends.
bool Lohn::Zahlenformat_uebernehmen() {
  const std::string dezimal = Nullzeichen_abschneiden(dienste.locale.DecimalSeparator());
  const std::string tausender = Nullzeichen_abschneiden(dienste.locale.ThousandsSeparator());
  rs.Dezimaltrenner = dezimal;
  if (tausender == dezimal) {
    dienste.messages.MsgBox(TrennzeichenMeldung(dezimal, tausender), msg::kCritical, "Abbruch");
    Unload(platform::unload::kCode);
    return false;
  }
  rs.separators = platform::Separators{dezimal, tausender};
  return true;
}

// The state before any setting is read: lists, the year of the clock, the per-year tables,
// the clock face and the defaults a profile does not carry.
void Lohn::Startzustand_vorbereiten(const Startlauf& lauf) {
  // The care-insurance children list; the month choice shows it when the month needs it.
  PflegeKinderCmb.Clear();
  for (const char* eintrag : {"0", "1", "2", "3", "4", "5"}) PflegeKinderCmb.AddItem(eintrag);
  {
    // Shown without the box's handler: no year is set yet, whose law the count and the hint
    // it writes into the status line would take.
    const platform::SilentEvents zeigen;
    PflegeKinderCmb.SetText("0");
  }
  PflegeKinderCmb.SetVisible(false);
  rs.PVElternteil = 1;
  rs.PVKinderUnter25 = 0;
  rs.PVKinderStufe = 1;
  rs.PersKosten = int16_t{0};

  rs.JahrCode = JahrCodeDerUhr(lauf.jetzt);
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
  rs.RechenMonat = static_cast<int16_t>(lauf.jetzt.month == 1 ? 12 : lauf.jetzt.month - 1);
  core::Laenderliste(rs);

  static const char* const kWochentage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag"};
  if (lauf.jetzt.weekday >= 1 && lauf.jetzt.weekday <= 7) Wota.SetCaption(kWochentage[lauf.jetzt.weekday - 1]);

  rs.DruckStil = 0;
  rs.VWLAGzuBrutto = 0;
  rs.BAVZuschussAG = 0;

  Anzeige1.SetPicture(icon);
}

// Key names after a tab (the window's key handler serves the keys themselves), the date and
// the profile filter.
void Lohn::Menuetasten_beschriften(const Startlauf& lauf) {
  mnuDat(10).SetCaption("&Beenden\tAlt+F4");
  mnuStaffel.SetCaption("&Staffelberechnung Altersvorsorge\tStrg+3");
  mnuFAQ.SetCaption("FA&Q - Häufige Fragen\tStrg+Q");
  static const char* const kUmwidTasten[] = {"Umsch+Strg+U", "Umsch+Strg+K", "Umsch+Strg+F", "Umsch+Strg+D"};
  for (size_t i = 0; i < mnuUmwid.size(); ++i) mnuUmwid[i].SetCaption(mnuUmwid[i].caption + "\t" + kUmwidTasten[i]);
  mnuuhr.SetCaption(mnuuhr.caption + "\tStrg+H");

  Bezeichnung23.SetCaption(dienste.locale.ShortDate(lauf.jetzt));
  rs.ProfilFilter = "Einkommen-Dateien (*.ein;*.EIN)|*.ein;*.EIN|";
  mnuDat(2).SetEnabled(false);
}

// The window centred in its colours, and the start-settings file read once for this start.
void Lohn::Starteinstellungen_oeffnen(Startlauf& lauf) {
  Fenster_zentrieren(*this, dienste.screen);
  rs.Geaendert = 0;
  Farben_zuweisen(rs.FarbAuswahl);

  rs.Geaendert = 0;
  rs.IniPfad = (std::filesystem::path(rs.Basisordner) / "tarvex.ini").string();
  Startdaten.reset();
  lauf.ini = &Startdaten_lesen();
  // A value no box would take is never used: the file, the key, the reason and the value
  // taken instead are named, as for a refused profile. A refused chamber rate leaves the
  // rate of the state and the year in force, which the message names.
  const startsettings::StartSettings& ini = *lauf.ini;
  const startsettings::Ersatzwert ersatz = [&](Start s) -> std::optional<std::string> {
    if (s != Start::KammerProzent) return std::nullopt;
    const float satz = core::KammerSatzDesLandes(ini.Ganz(Start::Neuland), ini.Ganz(Start::Land), rs.JahrCode);
    return platform::PlainNumberText(platform::Variant(satz), rs.separators);
  };
  if (const std::string meldung = startsettings::Abweichungsmeldung(ini, rs.IniPfad, ersatz); !meldung.empty()) {
    dienste.messages.MsgBox(meldung, msg::kExclamation, "Starteinstellungen");
  }
  Command1.SetCaption("&Arbeitgeber");

  rs.WarnungenAus = lauf.ini->Ganz(Start::Warnen);
  mnuWarnung.SetChecked(rs.WarnungenAus != 0);
}

// The start switches of the settings file: banknote size, employer view, comparison,
// edition, clock, chart and printer.
void Lohn::Startschalter_anwenden(const Startlauf& lauf) {
  const startsettings::StartSettings& ini = *lauf.ini;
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
  // A missing or empty name (no value taken from the file) stands for the printer current
  // at start.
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
}

// The program computes up to 2023 only.
void Lohn::Jahresende_melden(const Startlauf& lauf) {
  if (lauf.jetzt.year > 2023 && rs.Sonderedition == 0) {
    dienste.messages.MsgBox(
        "Die Berechnungen können nur bis zum Jahr 2023 durchgeführt werden\n"
        "Darum wird jetzt auf das Jahr 2023 eingestellt!",
        msg::kExclamation, "Bitte beachten!");
  }
}

// The update offered is for the next year while the program's years last.
void Lohn::Bestellung_anbieten(const Startlauf& lauf) {
  const platform::DateTime& jetzt = lauf.jetzt;
  rs.Bestelljahr = static_cast<int16_t>(jetzt.year < 2024 ? jetzt.year + 1 : jetzt.year);
  mnubestellschein.SetCaption(mnubestellschein.caption + " " + Jahrtext(rs.Bestelljahr));
  mnuUpdate.SetCaption(mnuUpdate.caption + " " + Jahrtext(rs.Bestelljahr));
  if (rs.Sonderedition == 0 && (jetzt.year > 2023 || (jetzt.year == 2023 && jetzt.month > 10))) {
    mnubestellschein.SetVisible(true);
    mnuUpdate.SetVisible(true);
  }
}

// The care surcharge for the childless by year.
void Lohn::Pflegezuschlag_setzen() {
  if (rs.JahrCode < JC(2005)) {
    rs.PVZuAbschlag = 0;
  } else if (rs.JahrCode <= JC(2021)) {
    rs.PVZuAbschlag = 0.25f;
    PVP.SetCaption(core::PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  } else {
    rs.PVZuAbschlag = 0.35f;
    PVP.SetCaption(core::PVZuAbschlagMitVorzeichen(rs, rs.PVZuAbschlag));
  }
}

// Which questions the before/after comparison asks.
void Lohn::Nachfragen_anwenden(const Startlauf& lauf) {
  const startsettings::StartSettings& ini = *lauf.ini;
  rs.VorNachZuschuss = ini.Ganz(Start::VorNachZuschuss);
  rs.VorNachGKV = ini.Ganz(Start::VorNachGKV);
  rs.VorNachFolgejahr = ini.Ganz(Start::VorNachFolgejahr);
  rs.VorNachVWLweg = ini.Ganz(Start::VorNachVWLweg);
  mnuAbfrageZU.SetChecked(rs.VorNachZuschuss != 0);
  mnuGKVWechsel.SetChecked(rs.VorNachGKV != 0);
  mnuFolgejahr.SetChecked(rs.VorNachFolgejahr != 0);
  mnuVWLfrag.SetChecked(rs.VorNachVWLweg != 0);
}

// The start password, when one is set. Its record can only be checked, never read back;
// without the right password the start ends.
bool Lohn::Startpasswort_pruefen() {
  if (!platform::StartPasswordSet(rs.PassGespeichert)) return true;
  // A value that is no Argon2id record at all (the scrambled value of an older edition)
  // cannot be checked, so nobody is asked to type a password for it.
  auto ergebnis = platform::StartPasswordCheck::kLegacy;
  if (rs.PassGespeichert.rfind("$argon2id$", 0) == 0) {
    Form5 abfrage(dienste.forms, dienste.screen, mnuFenstergross.checked, rs.PassEingabe);
    dienste.forms.ShowModal(abfrage);
    abfrage.EingabeLoeschen();
    if (rs.PassEingabe.empty()) {
      Unload(platform::unload::kCode);
      return false;
    }
    // The check wipes the typed text, whatever its result.
    ergebnis = platform::CheckStartPassword(rs.PassEingabe, rs.PassGespeichert);
  }
  if (ergebnis == platform::StartPasswordCheck::kLegacy) {
    dienste.messages.MsgBox(
        "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann "
        "nicht geprüft werden. Bitte vergeben Sie es mit dem Einstellungsprogramm neu.",
        msg::kExclamation, "Paßwort erforderlich");
    Unload(platform::unload::kCode);
    return false;
  }
  if (ergebnis != platform::StartPasswordCheck::kCorrect) {
    dienste.messages.MsgBox("Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!",
                            msg::kExclamation, "Paßwort erforderlich");
    Unload(platform::unload::kCode);
    return false;
  }
  return true;
}

// The month's display and chart, and the window's size as the settings file remembers it.
void Lohn::Anzeige_und_Groesse_anwenden(const Startlauf& lauf) {
  const startsettings::StartSettings& ini = *lauf.ini;
  rs.Geaendert = 0;
  core::Monatsgeber_Change(kontext());
  Chart_Zeigen();
  Abdeckung.Move(120, 1215, Abdeckung.width, Abdeckung.height);

  rs.Starthoehe = platform::ToInt16(static_cast<double>(height));
  rs.GrossMerk = ini.Ganz(Start::Gross);
  rs.InsoUmlageWeg = ini.Ganz(Start::Insolvenzumlage);
  Faktorverf.SetText(core::FaktorText(1.0, rs.separators));
  if (rs.GrossMerk == 0) {
    // The window was enlarged when the setting was last written: enlarge it again.
    mnuFenstergross.SetChecked(false);
    mnuFenstergross_Click();
  }
}

// The settings derived and the first computation, then a profile named on the command line,
// opened on the started program as the file menu opens it.
void Lohn::Startrechnung() {
  rs.Geaendert = 0;

  core::SVTabellenfuellen(rs);
  core::AufstockungSetzen(rs);

  // A branch without a contribution rate is switched off; care before 1995 is none by law.
  if (rs.BeitrSatzAV == 0) rs.AVSatzAn = 0;
  if (rs.BeitrSatzPV == 0 && core::MitPflegeversicherung(rs.JahrCode)) rs.PVSatzAn = 0;
  if (rs.BeitrSatzRV == 0) rs.RVSatzAn = 0;

  // The settings dialog's loading derives the year's parameters, the ceilings of the legal
  // areas and the state's rules on the start state.
  Einstellungen_ableiten();

  core::Neuberechnung(kontext());
  // What a profile begins from: the state of the program just started.
  Profilanfang = core::NeuanfangFesthalten(kontext());
  if (Dateidienst* dateien = Dateien(); dateien && !Kommandozeile.empty()) dateien->Startdatei_laden(*this);
  rs.Geaendert = 0;
  rs.Dez2015Gezeigt = 0;
  rs.StartFertig = 1;
}

}  // namespace tarvex::mainwindow
