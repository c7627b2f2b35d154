// The start-settings loader: the keys of tarvex.ini the main window keeps for the whole run.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

#include "core/rechnung/klassensetzer.hpp"
#include "core/tarif/kalender.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/conversions.hpp"
#include "platform/security/start_password.hpp"
#include "storage/formate/starteinstellungen.hpp"
#include "storage/formate/voreinstellungen_leser.hpp"

namespace tarvex::mainwindow {

using storage::TrennerAnpassen;

namespace msg = platform::msg;

namespace {

// The first `n` characters of a UTF-8 text.
std::string ErsteZeichen(const std::string& text, size_t n) {
  size_t zeichen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && zeichen++ == n) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void Lohn::Voreinstellungen_laden() {
  if (Dateidienst* dateien = Dateien()) {
    dateien->Voreinstellungen_laden(*this);
    return;
  }
  rs.Geaendert = 0;
  rs.MiniJobSteuerArt = 0;
  rs.MiniJobSVArt = 0;
  rs.MiniJobRVAufstockung = 0;
  rs.MiniJobOptionenAn = 0;
  rs.UmwidmungLaeuft = 0;
  rs.BBGGebietKV = rs.LandNeu;
  rs.BBGGebietRV = rs.LandNeu;
  // A new profile first, which the values read below then replace.
  Startwerte_setzen();

  // A failure ends the program: the message, then the window unloads without a question.
  const auto abbrechen = [this](const storage::Ladefehler& fehler, const std::string& schritt) {
    dienste.messages.MsgBox(storage::Fehlermeldung(fehler, schritt), msg::kCritical, "Fehler");
    rs.Geaendert = 0;
    Unload(platform::unload::kCode);
  };

  const std::string& dezimal = rs.Dezimaltrenner;
  rs.IniPfad = (std::filesystem::path(rs.Basisordner) / "tarvex.ini").string();
  storage::Leser leser(rs.IniPfad, rs.separators);
  try {
    rs.StaffelArt = 5;  // no staffel vehicle chosen

    rs.FarbAuswahl = leser.Ganz(leser.Text("Farben", "Auswahl", "0", 3));
    mnuFarben.ForEach([this](platform::MenuItem& m) { m.SetChecked(m.index() == rs.FarbAuswahl); });

    leser.schritt = " Laden der Fixwerte 2 ";
    for (size_t i = 0; i < std::size(storage::kStartwerte); ++i) {
      const std::string wert =
          leser.TextOderNull("Starteinstellungen", storage::kStartwerte[i][0], storage::kStartwerte[i][1], 5);
      const std::string angepasst = TrennerAnpassen(wert, dezimal);
      rs.StartWerte[i] = storage::StartwertZulaessig(i, angepasst, rs.StartWerte, rs.separators)
                             ? angepasst
                             : TrennerAnpassen(storage::kStartwerte[i][1], dezimal);
    }

    // Chamber levy (Bremen and Saarland); a lone character is no number to rewrite.
    leser.schritt = " Lesen der Fixwerte 3 ";
    const auto kammer = [&](const char* schluessel, const char* vorgabe) {
      const std::string wert = leser.TextOderNull("Kammerbeitrag", schluessel, vorgabe, 6);
      return wert.size() >= 2 ? TrennerAnpassen(wert, dezimal) : wert;
    };
    const std::string prozent = kammer("Prozent", "0,15");
    const std::string ab = kammer("ab", "0");
    const std::string maximal = kammer("maximal", "0");
    leser.schritt = " Zuweisen der Werte 26 ";
    rs.KammerSatzIni = leser.Einzel(prozent);
    leser.schritt = " Zuweisen der Werte 27 ";
    rs.KammerAbIni = leser.Einzel(ab);
    leser.schritt = " Zuweisen der Werte 28 ";
    rs.KammerMaxIni = leser.Einzel(maximal);

    // Print margins, font and footer.
    leser.schritt = " Lesen der Fixwerte 4 ";
    rs.DruckRandOben = std::min<int16_t>(leser.Ganz(leser.Text("Randeinstellung", "oben", "5", 5)), 100);
    leser.schritt = " Lesen der Fixwerte 5 ";
    rs.DruckRandLinks = std::min<int16_t>(leser.Ganz(leser.Text("Randeinstellung", "links", "20", 5)), 100);
    leser.schritt = " Lesen der Fixwerte 6 ";
    rs.DruckSchrift = leser.Ganz(leser.Text("Randeinstellung", "Fontsize", "11", 5));
    leser.schritt = " Lesen der Fixwerte 7 ";
    // Reports print their footer only for "1", so a missing key means no footer.
    rs.FusszeileDrucken = leser.Text("Randeinstellung", "Fusszeile", "True", 8);
    rs.FussAnfangstext = leser.Text("Randeinstellung", "Anfangstext", "", 100);
    if (rs.FussAnfangstext.empty()) {
      rs.FussAnfangstext = "\"" + ErsteZeichen(caption(), 27) + " " + Bezeichnung26.caption() + "\"";
    }
    for (int i = 0; i < 4; ++i) {
      rs.FussZeilen[static_cast<size_t>(i)] =
          leser.Text("Randeinstellung", "Zeile" + std::string(1, static_cast<char>('1' + i)), "", 130);
    }
    leser.schritt = " Lesen der Fixwerte 8 ";
    rs.DruckMitEuro = leser.Ganz(leser.Text("Randeinstellung", "Euro", "0", 2));

    // Employer levies: kept as typed, converted where they are used.
    const auto satz = [&](const char* schluessel) {
      const std::string wert = leser.Text("Arbeitgeber", schluessel, "0", 5);
      return platform::Variant(wert.size() >= 2 ? TrennerAnpassen(wert, dezimal) : wert);
    };
    leser.schritt = " Lesen der Fixwerte 9 ";
    rs.SatzU1 = satz("U1");
    leser.schritt = " Lesen der Fixwerte 10 ";
    rs.SatzU2 = satz("U2");
    leser.schritt = " Lesen der Fixwerte 11 ";
    rs.SatzBG = satz("BGG");
    leser.schritt = " Lesen der Fixwerte 12 ";
    rs.BGGrenzeStart = leser.Einzel(leser.Text("Arbeitgeber", "BG-Grenze", "144000", 10));
    rs.BGGrenze = rs.BGGrenzeStart;

    // The start password's record, read whole.
    leser.schritt = " Lesen der Fixwerte 13 ";
    rs.PassGespeichert = leser.Text("Passwort", "Pass", "", platform::kPasswordRecordBuffer);
    rs.EuroKurs = core::kDMjeEuroEinzel;

    leser.schritt = " Lesen der Fixwerte 16 ";
    rs.OrdnerDaten = leser.Text("Ordner", "Daten", (std::filesystem::path(rs.Basisordner) / "Daten").string(), 200);
    rs.OrdnerStunden =
        leser.Text("Ordner", "Stunden", (std::filesystem::path(rs.Basisordner) / "Stunden").string(), 200);
    rs.OrdnerAutos = leser.Text("Ordner", "Autos", (std::filesystem::path(rs.Basisordner) / "Autos").string(), 200);
    rs.OrdnerGrafiken =
        leser.Text("Ordner", "Grafiken", (std::filesystem::path(rs.Basisordner) / "Grafiken").string(), 200);

    leser.schritt = " Schreiben von Voreinstellungen 1 ";
    Startwerte_setzen();
    leser.schritt = " Schreiben von Voreinstellungen 2 ";
    Leisten_anordnen();

    // The health rate of the new profile on its scroll bar. (The check of a start rate above
    // 30 % comes with the start rate of the following period, which this edition does not
    // read yet; the new profile's rate is the computation's base rate.)
    leser.schritt = " Schreiben von Voreinstellungen 3 ";
    HBildlauf1.SetValue(platform::ToInt16(platform::Mul(rs.BeitrSatzKV, int16_t{10})));
    rs.Geaendert = 0;
    // The settings dialog's loading derives the year's parameters, the ceilings and the
    // state's rules on the loaded start values.
    Einstellungen_ableiten();

    leser.schritt = " Schreiben von Voreinstellungen 4 ";
    core::Kirchenminipassung(rs);
  } catch (const storage::Ladefehler& fehler) {
    abbrechen(fehler, leser.schritt);
  } catch (const std::exception&) {
    // Whatever else fails while the loaded values are applied.
    abbrechen(storage::kUngueltigesArgument, leser.schritt);
  }
}

}  // namespace tarvex::mainwindow
