// Menu commands that start outside programs or open documents and web pages: the settings
// editor tarvexset beside the program, the readme LIESMICH.TXT and the manual TARVEX.PDF
// from the program folder, and the web pages whose addresses the distributor sets in the
// start settings. What is missing is said in a German message; the window stays as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "mainwindow/lohn.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/services/file_error_message.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr const char* kVerweise = "Verweise";  // section of the web addresses
constexpr int kAdresslaenge = 2048;            // buffer of an address read from the settings

std::string Klein(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The file `name` in `ordner`, its name compared without regard to case (the companion
// files keep the upper-case names they have on Windows systems, unpacked copies may not).
// An exact match wins. Nothing when it is not there, and `fehler` says why.
std::optional<std::filesystem::path> ImOrdner(const std::string& ordner, const std::string& name,
                                              std::error_code& fehler) {
  fehler = std::make_error_code(std::errc::no_such_file_or_directory);
  if (ordner.empty()) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path genau = std::filesystem::path(ordner) / name;
  if (std::filesystem::is_regular_file(genau, ec)) return genau;
  const std::string gesucht = Klein(name);
  std::filesystem::directory_iterator it(ordner, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (Klein(it->path().filename().string()) == gesucht && it->is_regular_file(ec)) return it->path();
  }
  if (ec) fehler = ec;  // the folder cannot be read
  return std::nullopt;
}

std::string Ordnerzeile(const std::string& ordner) {
  return ordner.empty() ? std::string() : "\n\nProgrammordner: " + ordner;
}

// Opens a companion file of the program folder with the desktop's program for it.
void Begleitdatei_oeffnen(Lohn& lohn, const std::string& name, const std::string& titel) {
  std::error_code fehler;
  const std::optional<std::filesystem::path> datei = ImOrdner(lohn.Programmordner, name, fehler);
  if (!datei) {
    pf::Dateifehler_melden(lohn.dienste.messages,
                           "Die Datei konnte nicht geöffnet werden:", std::filesystem::path(lohn.Programmordner) / name,
                           fehler, {titel, pf::msg::kExclamation});
    return;
  }
  if (!lohn.dienste.shell.OpenDocument(datei->string())) {
    lohn.dienste.messages.MsgBox("Die Datei " + datei->filename().string() +
                                     " konnte nicht geöffnet werden, weil kein Programm zum Anzeigen dieser "
                                     "Datei eingerichtet ist.",
                                 pf::msg::kExclamation, titel);
  }
}

// Opens the web page whose address the start settings keep under [Verweise] `schluessel`.
void Internetseite_oeffnen(Lohn& lohn, const std::string& schluessel, const std::string& titel) {
  const std::string adresse =
      lohn.rs.IniPfad.empty() ? std::string()
                              : pf::GetPrivateProfileString(kVerweise, schluessel, "", kAdresslaenge, lohn.rs.IniPfad);
  if (adresse.empty()) {
    lohn.dienste.messages.MsgBox("Für „" + titel +
                                     "“ ist keine Internetadresse eingestellt.\n\nSie wird in den Starteinstellungen "
                                     "(tarvex.ini) im Abschnitt [" +
                                     kVerweise + "] unter dem Schlüssel " + schluessel + " eingetragen.",
                                 pf::msg::kExclamation, titel);
    return;
  }
  if (!lohn.dienste.shell.OpenDocument(adresse)) {
    lohn.dienste.messages.MsgBox(
        "Die Internetseite " + adresse + " konnte nicht geöffnet werden, weil kein Webbrowser eingerichtet ist.",
        pf::msg::kExclamation, titel);
  }
}

}  // namespace

void Lohn::mnuini_Click() {
  // The editor running on this file, whoever started it, comes to the front in place of a
  // second editor on the same file. One that does not answer yet (still starting) is left
  // to the new one, which hands over to it.
  if (dienste.shell.BringEditorToFront(rs.IniPfad)) return;
  // The settings editor is the program tarvexset beside this one.
  const std::string programm = Programmordner.empty() ? std::string() : Programmordner + "/tarvexset";
  if (programm.empty() || !dienste.shell.ProgramInstalled(programm)) {
    dienste.messages.MsgBox(
        "Das Einstellungsprogramm tarvexset wurde im Programmordner nicht gefunden." + Ordnerzeile(Programmordner),
        pf::msg::kExclamation, "Starteinstellungen");
    return;
  }
  if (!dienste.shell.StartEditor(programm, rs.IniPfad)) {
    dienste.messages.MsgBox("Das Einstellungsprogramm tarvexset konnte nicht gestartet werden.", pf::msg::kExclamation,
                            "Starteinstellungen");
  }
}

void Lohn::mnuLiesMich_Click() { Begleitdatei_oeffnen(*this, "LIESMICH.TXT", "LIESMICH.TXT"); }
void Lohn::mnuhandbuch_Click() { Begleitdatei_oeffnen(*this, "TARVEX.PDF", "Handbuch (PDF-Datei)"); }
void Lohn::mnuForum_Click() { Internetseite_oeffnen(*this, "Forum", "Internet-Forum"); }
void Lohn::mnuhomepage_Click() { Internetseite_oeffnen(*this, "Homepage", "Internet-Homepage"); }
void Lohn::mnuUpdate_Click() { Internetseite_oeffnen(*this, "Bestellung", "Update online bestellen"); }

}  // namespace tarvex::mainwindow
