#include "storage/dateimenue.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/rechnung/neuanfang.hpp"
#include "core/rechnung/neuberechnung.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/services/file_error_message.hpp"
#include "storage/export.hpp"
#include "storage/formate/profil.hpp"
#include "storage/letzte_dateien.hpp"
#include "storage/massstabsteuer.hpp"
#include "storage/profil_zustand.hpp"

namespace tarvex::storage {
namespace {

namespace msg = platform::msg;

constexpr const char* kProgrammtitel = "Tarvex";
constexpr const char* kNeueDatei = "Neue Datei";

// A chosen path split into its folder (ending in "/") and its file name.
struct Ablage {
  std::string ordner, name;
};

Ablage Zerlegen(const std::string& pfad) {
  const size_t schnitt = pfad.rfind('/');
  if (schnitt == std::string::npos) return {"", pfad};
  return {pfad.substr(0, schnitt + 1), pfad.substr(schnitt + 1)};
}

// Saves under `pfad` (a chosen name): path, name, caption and, when `ordnerMerken`, the
// folder of the dialogs take it, then the profile is written. A failed write puts all of
// them back. True when the file was written.
bool Speichern_unter(mainwindow::Lohn& lohn, const std::string& pfad, bool ordnerMerken) {
  core::Rechenstand& rs = lohn.rs;
  const std::string alterPfad = rs.ProfilPfad, alterName = rs.ProfilName, alterOrdner = rs.OrdnerDaten;
  const Ablage ablage = Zerlegen(pfad);
  rs.ProfilPfad = ablage.ordner + ablage.name;
  rs.ProfilName = ablage.name;
  if (ordnerMerken) rs.OrdnerDaten = ablage.ordner;
  core::Titel_setzen(lohn.rs, lohn);
  rs.Geaendert = 0;
  if (!Profil_schreiben(lohn)) {
    rs.ProfilPfad = alterPfad;
    rs.ProfilName = alterName;
    rs.OrdnerDaten = alterOrdner;
    core::Titel_setzen(lohn.rs, lohn);
    return false;
  }
  lohn.mnuDat(2).SetEnabled(true);
  return true;
}

// The save dialog for a profile, in the profiles' folder with the profile's own name (an
// empty name field for a new one); the chosen path, or nothing when cancelled.
std::optional<std::string> Speicherort_waehlen(mainwindow::Lohn& lohn) {
  const core::Rechenstand& rs = lohn.rs;
  mainwindow::Ordner_anlegen(rs.OrdnerDaten);
  const std::string name = rs.ProfilName == kNeueDatei ? "" : rs.ProfilName;
  return lohn.dienste.files.SaveFile("Datei speichern", rs.ProfilFilter,
                                     mainwindow::Pfad_im_Ordner(rs.OrdnerDaten, name), "ein");
}

// The question about unsaved changes before the profile is replaced or the window closes.
// Yes saves, asking for a name when the profile has no file yet; `ordnerMerken` says
// whether that name's folder becomes the dialogs' folder. True to go on: No, or Yes with
// the profile written; false for Cancel, a cancelled dialog or a failed save.
bool Aenderungen_sichern(mainwindow::Lohn& lohn, bool ordnerMerken) {
  core::Rechenstand& rs = lohn.rs;
  if (rs.Geaendert != 1) return true;
  const int16_t antwort = lohn.dienste.messages.MsgBox("Geändertes Einkommens-Profil speichern?",
                                                       msg::kYesNoCancel + msg::kQuestion, kProgrammtitel);
  if (antwort == msg::kNo) return true;
  if (antwort != msg::kYes) return false;
  if (rs.ProfilName == kNeueDatei) {
    const std::optional<std::string> pfad = Speicherort_waehlen(lohn);
    if (!pfad || pfad->empty()) return false;
    return Speichern_unter(lohn, *pfad, ordnerMerken);
  }
  rs.Geaendert = 0;
  return Profil_schreiben(lohn);
}

// A profile begins from the state of the program just started, whatever the profile before
// left, then takes the start values of a new profile. What the status line said belongs to the
// profile left too: a hint of its year or month would mislead over the new one (the care
// surcharge of another year), so the line is empty until the new profile has something to say.
void Profil_beginnen(mainwindow::Lohn& lohn) {
  if (lohn.Profilanfang) core::NeuanfangHerstellen(lohn.kontext(), *lohn.Profilanfang);
  lohn.lblStatus.SetCaption("");
  lohn.Startwerte_setzen();
}

void Neu(mainwindow::Lohn& lohn) {
  Speichern_nachfragen(lohn);
  if (lohn.rs.SpeichernAbbruch == 1) return;
  lohn.ProfilLaedt = 1;
  lohn.mnuDat(2).SetEnabled(false);
  Profil_beginnen(lohn);
  lohn.rs.Geaendert = 0;
  lohn.ProfilLaedt = 0;
  core::Neuberechnung(lohn.kontext());
}

void Oeffnen(mainwindow::Lohn& lohn) {
  if (!Aenderungen_sichern(lohn, true)) return;
  mainwindow::Ordner_anlegen(lohn.rs.OrdnerDaten);
  const std::optional<std::string> pfad = lohn.dienste.files.OpenFile(
      "Datei öffnen", lohn.rs.ProfilFilter, mainwindow::Pfad_im_Ordner(lohn.rs.OrdnerDaten, ""));
  if (!pfad || pfad->empty()) return;
  Profil_oeffnen(lohn, *pfad);
}

void Speichern(mainwindow::Lohn& lohn) {
  // Without a file the item is disabled; a call all the same asks for a name.
  if (lohn.rs.ProfilPfad.empty() || lohn.rs.ProfilName == kNeueDatei) {
    Datei_Click(lohn, 3);
    return;
  }
  Massstabsteuer_Hinweis(lohn);
  lohn.rs.Geaendert = 0;
  Profil_schreiben(lohn);
}

void Speichern_als(mainwindow::Lohn& lohn) {
  Massstabsteuer_Hinweis(lohn);
  const std::optional<std::string> pfad = Speicherort_waehlen(lohn);
  if (!pfad || pfad->empty()) return;
  Speichern_unter(lohn, *pfad, true);
}

void Beenden(mainwindow::Lohn& lohn) {
  if (!Aenderungen_sichern(lohn, false)) return;
  // Answered No, the changes are given up; the window's own unload asks nothing more.
  lohn.rs.Geaendert = 0;
  lohn.dienste.forms.Unload(lohn);
}

void Gemerkte_Datei(mainwindow::Lohn& lohn, int16_t Index) {
  // The exact path the list keeps, not the capitals the menu shows.
  const std::string pfad = lohn.LetzteDateien[static_cast<size_t>(Index - 11)];
  if (pfad.empty()) return;
  Speichern_nachfragen(lohn);
  if (lohn.rs.SpeichernAbbruch == 1) return;
  Profil_oeffnen(lohn, pfad);
}

}  // namespace

void Datei_Click(mainwindow::Lohn& lohn, int16_t Index) {
  switch (Index) {
    case 0:
      Neu(lohn);
      break;
    case 1:
      Oeffnen(lohn);
      break;
    case 2:
      Speichern(lohn);
      break;
    case 3:
      Speichern_als(lohn);
      break;
    case 8:
      Export_zeigen(lohn);
      break;
    case 10:
      Beenden(lohn);
      break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
      Gemerkte_Datei(lohn, Index);
      break;
    default:
      break;
  }
}

bool Schliessen_fragen(mainwindow::Lohn& lohn, int16_t UnloadMode) {
  if (UnloadMode != platform::unload::kControlMenu) return false;
  return !Aenderungen_sichern(lohn, false);
}

void Speichern_nachfragen(mainwindow::Lohn& lohn) {
  lohn.rs.SpeichernAbbruch = Aenderungen_sichern(lohn, true) ? 0 : 1;
}

bool Profil_schreiben(mainwindow::Lohn& lohn) {
  core::Rechenstand& rs = lohn.rs;
  const std::string bytes = WriteProfile(ProfilAusZustand(lohn));
  if (const std::error_code fehler = platform::WriteFileAtomically(rs.ProfilPfad, bytes)) {
    rs.Geaendert = 1;
    platform::Dateifehler_melden(lohn.dienste.messages,
                                 "Das Einkommens-Profil konnte nicht gespeichert werden:", rs.ProfilPfad, fehler);
    return false;
  }
  Dateien_merken(lohn, rs.ProfilPfad);
  return true;
}

bool Profil_oeffnen(mainwindow::Lohn& lohn, const std::string& pfad) {
  core::Rechenstand& rs = lohn.rs;
  std::string bytes;
  const std::error_code fehler = platform::ReadFileBytes(pfad, bytes, kProfilHoechstgroesse);
  if (fehler == std::errc::value_too_large) {
    // Larger than any profile can be: damaged, and not read into memory.
    ProfilAblehnen(lohn, UebergrosseProfildatei(), pfad);
    lohn.ProfilLaedt = 0;
    return false;
  }
  if (fehler) {
    platform::Dateifehler_melden(lohn.dienste.messages,
                                 "Die Datei „…“ wurde nicht gefunden oder kann nicht gelesen werden.", pfad, fehler,
                                 {.titel = "Abbruch", .symbol = msg::kExclamation});
    lohn.ProfilLaedt = 0;
    return false;
  }
  const Profillesung lesung = ParseProfile(bytes);
  if (!lesung.profil) {
    ProfilAblehnen(lohn, lesung, pfad);
    lohn.ProfilLaedt = 0;
    return false;
  }
  // Selecting the profile's year must not warn about its company-pension settings.
  lohn.ProfilLaedt = 1;
  Profil_beginnen(lohn);
  ProfilAnwenden(lohn, lesung);
  const Ablage ablage = Zerlegen(pfad);
  rs.ProfilPfad = pfad;
  rs.ProfilName = ablage.name;
  rs.OrdnerDaten = ablage.ordner;
  core::Titel_setzen(lohn.rs, lohn);
  lohn.mnuDat(2).SetEnabled(true);
  Dateien_merken(lohn, pfad);
  rs.Geaendert = 0;
  lohn.ProfilLaedt = 0;
  return true;
}

}  // namespace tarvex::storage
