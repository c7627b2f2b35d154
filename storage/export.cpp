#include "storage/export.hpp"

#include <filesystem>
#include <optional>

#include "core/rechnung/jahresangaben.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/numeric/rounding.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/message_service.hpp"
#include "storage/massstabsteuer.hpp"

namespace tarvex::storage {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kDateifilter =
    "Ergebnis-Dateien (*.csv)|*.csv|Ergebnis-Dateien (*.txt)|*.txt|Ergebnis-Dateien (*.asc)|*.asc|";
constexpr int16_t kAnhaengen = 0;
constexpr int16_t kErzeugen = 1;
constexpr int16_t kAbbrechen = 2;

constexpr const char* kNichtErfolgreich = "Export war nicht erfolgreich!";
constexpr const char* kNichtGeschrieben = "Die Datei konnte nicht geschrieben werden:";

// A failed step of the file (reading, the backup, writing) in the form of every file error,
// below the export's own words.
void Dateifehler(pf::MessageService& meldungen, const std::string& schritt, const std::filesystem::path& pfad,
                 const std::error_code& fehler) {
  pf::Dateifehler_melden(meldungen, std::string(kNichtErfolgreich) + "\n\n" + schritt, pfad, fehler);
}

}  // namespace

void Export_zeigen(mainwindow::Lohn& lohn) {
  Massstabsteuer_Hinweis(lohn);
  ExportFenster fenster(lohn);
  lohn.dienste.forms.ShowModal(fenster);
}

void ExportFenster::Form_Load() {
  // The export window keeps its size whatever the enlargement option says.
  mainwindow::Fenster_zentrieren(*this, lohn_.dienste.screen);
  // A choice outside the three separators counts as the semicolon.
  core::Rechenstand& rs = lohn_.rs;
  if (rs.FeldtrennerWahl < 0 || rs.FeldtrennerWahl > 2) rs.FeldtrennerWahl = 0;
  Option3D3(rs.FeldtrennerWahl).SetValue(true);
  Option3D1(kErzeugen).SetValue(true);
  Dateifilter = kDateifilter;
  KopfzeileAn = 1;
}

void ExportFenster::Option3D1_Click(int16_t Index) {
  const bool neu = Index == kErzeugen;
  NamFeld.SetVisible(neu);
  Befehl1(kErzeugen).SetVisible(neu);
  Befehl1(kAnhaengen).SetVisible(!neu);
  // Appending never writes the header line.
  Option3D2(Index).SetValue(true);
}

void ExportFenster::Option3D2_Click(int16_t Index) { KopfzeileAn = Index; }

void ExportFenster::Option3D3_Click(int16_t Index) {
  core::Rechenstand& rs = lohn_.rs;
  if (Index != rs.FeldtrennerWahl) {
    rs.FeldtrennerWahl = Index;
    lohn_.Starteinstellung_schreiben("Feldtrenner", "Zeichen", std::string(1, static_cast<char>('0' + Index)));
  }
  Trennzeichen = storage::Trennzeichen(Index);
}

void ExportFenster::Frame3D1_MouseMove() {
  lohn_.lblStatus.SetCaption("Es wird eine *.csv-Datei (comma separated values) erstellt bzw. erweitert");
}

CsvQuelle ExportFenster::Quelle() {
  // The settings dialog's boxes as its loading on the current state fills them; the export
  // writes what the window shows and changes nothing.
  const mainwindow::Einstellungstexte op = lohn_.Einstellungstexte_lesen();
  const core::Rechenstand& rs = lohn_.rs;
  mainwindow::Lohn& l = lohn_;
  CsvQuelle q;
  q.ID = l.ID.text();
  q.Monat = l.Monat.caption();
  q.Datum = l.Bezeichnung23.caption();
  q.LStKlasse = rs.LStKlasse;
  q.KfbZahl = rs.KfbZahl;
  q.SonstFreiBetrag = l.SonstFreiBetrag.caption();
  q.AlterWert = l.AlterWert.caption();
  q.BruttoEingabe = rs.BruttoEingabe;
  q.EZBetrag = rs.EZBetrag;
  q.VWLAGZumBrutto = core::VWLAGZumBrutto(rs);
  q.VorteilsGeld = l.VorteilsGeld.caption();
  q.SteuerFrei = op.SteuerFrei;
  q.DirektVers = op.DirektVers;
  q.VWLAGAnteil = rs.VWLAGAnteil;
  q.Steuern = l.Steuern.caption();
  q.SoliBei = l.SoliBei.caption();
  q.KirchSteuer = l.KirchSteuer.caption();
  q.PauschAnz = l.PauschAnz.caption();
  q.SVbrutto = op.SVbrutto;
  q.RentBei = l.RentBei.caption();
  q.ArbeitslosBei = l.ArbeitslosBei.caption();
  q.KammerBeitragMonat = rs.KammerBeitragMonat;
  q.VermLeistu = l.VermLeistu.caption();
  q.SonstAbzug = op.SonstAbzug;
  q.NettoE = l.NettoE.caption();
  // The private form follows the month's computation, whatever colour the scheme gives the
  // health label: the premiums less subsidies of a voluntary or private member.
  q.privat = l.KVFreiwillig;
  q.KrankBei = l.KrankBei.caption();
  q.PflegeBei = l.PflegeBei.caption();
  q.FreiBeitrag = op.FreiBeitrag;
  q.Erstatt = op.Erstatt;
  q.FreiPflege = op.FreiPflege;
  q.ErstPflege = op.ErstPflege;
  // A voluntary member's health and care with a payment's statutory part, as the window
  // charges them: the part the recomputation charged on the payment.
  if (l.KVFreiwillig) {
    q.EinmalKV = pf::Currency::FromDouble(pf::RundenPerFormat(l.EinmalKV, 2));
    q.EinmalPV = pf::Currency::FromDouble(pf::RundenPerFormat(l.EinmalPV, 2));
  }
  q.trenner = rs.separators;
  return q;
}

void ExportFenster::Befehl1_Click(int16_t Index) {
  if (Index == kAbbrechen) {
    lohn_.dienste.forms.Unload(*this);
    return;
  }
  // The lines are built before the file is chosen: a field that cannot be built asks nothing.
  const CsvZeile datensatz = CsvDatensatz(Quelle(), Trennzeichen);
  if (!datensatz.text) {
    Fehler(datensatz.fehler);
    return;
  }
  if (!Datei_waehlen(Index == kAnhaengen)) return;
  const bool fertig =
      Index == kErzeugen ? Erzeugen(*datensatz.text, CsvKopfzeile(Trennzeichen)) : Anhaengen(*datensatz.text);
  if (fertig) lohn_.dienste.forms.Unload(*this);
}

bool ExportFenster::Datei_waehlen(bool anhaengen) {
  // A copy of the data folder: the dialog moves the copy, never the shared folder. A file to
  // append to is taken without the question whether to overwrite it.
  std::string ordner = lohn_.rs.OrdnerDaten;
  const auto waehlen = anhaengen ? mainwindow::Datei_anhaengen : mainwindow::Datei_speichern;
  const std::string name = waehlen(lohn_.dienste.files, "Datei speichern", ordner, "", Dateifilter, "csv");
  if (name.empty()) return false;
  Exportpfad = mainwindow::Pfad_im_Ordner(ordner, name);
  return true;
}

bool ExportFenster::Erzeugen(const std::string& datensatz, const std::string& kopfzeile) {
  const std::string inhalt = (KopfzeileAn == 1 ? kopfzeile : std::string()) + datensatz;
  // Written beside the target and put in its place only when complete.
  if (const std::error_code fehler = pf::WriteFileAtomically(Exportpfad, pf::Utf8ToWindows1252(inhalt))) {
    Dateifehler(lohn_.dienste.messages, kNichtGeschrieben, Exportpfad, fehler);
    return false;
  }
  return true;
}

bool ExportFenster::Anhaengen(const std::string& datensatz) {
  const std::filesystem::path ziel(Exportpfad);
  pf::MessageService& meldungen = lohn_.dienste.messages;
  std::error_code vorhanden;
  std::string bisher;
  if (std::filesystem::exists(ziel, vorhanden)) {
    if (const std::error_code fehler = pf::ReadFileBytes(ziel, bisher)) {
      Dateifehler(meldungen, "Die Datei konnte nicht gelesen werden:", ziel, fehler);
      return false;
    }
    // The backup lies beside the target; an earlier backup of that name is replaced.
    const std::filesystem::path sicherung = ziel.parent_path() / Sicherungsname(ziel.filename().string());
    if (const std::error_code fehler = pf::WriteFileAtomically(sicherung, bisher)) {
      Dateifehler(meldungen, "Die Sicherungskopie konnte nicht angelegt werden:", sicherung, fehler);
      return false;
    }
  }
  if (const std::error_code fehler =
          pf::WriteFileAtomically(ziel, Angehaengt(bisher, pf::Utf8ToWindows1252(datensatz)))) {
    Dateifehler(meldungen, kNichtGeschrieben, ziel, fehler);
    return false;
  }
  return true;
}

void ExportFenster::Fehler(const std::string& grund) {
  lohn_.dienste.messages.MsgBox(std::string(kNichtErfolgreich) + "\n\n" + grund, pf::msg::kCritical, "Fehler");
}

}  // namespace tarvex::storage
