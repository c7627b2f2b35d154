// The menu "&Kopieren": the shown results for other programs. Texts are tab-separated table
// lines (label, TAB, value) ending in CR LF, ready to paste into a spreadsheet, built anew
// from the current captions at every command; the window itself goes to the clipboard as a
// picture or into a bitmap file.
#include <string>
#include <vector>

#include "core/rechnung/berechnungszeitraum.hpp"
#include "core/rechnung/betriebsrente.hpp"
#include "core/tarif/betragstext.hpp"
#include "mainwindow/fensterfunktionen.hpp"
#include "mainwindow/lohn.hpp"
#include "platform/ini/atomic_file.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/window_picture.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr const char* kZeilenende = "\r\n";
constexpr char kSpalte = '\t';
// The contributions text's gross line: after the period, the class and the table.
constexpr size_t kAbgabenBruttozeile = 3;

// One table line: label, TAB, value.
std::string Zeile(const std::string& bezeichnung, const std::string& wert) { return bezeichnung + kSpalte + wert; }

// The captions the settings dialog gives three of its controls for the current state; the
// texts read them without opening the dialog. The direct-insurance frame is named by the
// law the dialog selects when it loads.
constexpr const char* kSVBruttoAbweichend = "abweichendes Sozialversicherungsbrutto (z. B. ZVK)";
constexpr const char* kKammerbeitrag = "Kammerbeitrag:";

std::string Direktversicherungsrahmen(const core::Rechenstand& rs) {
  return core::DVSteuerfreiesRecht(rs) ? "Beitrag zu einer DV §3 Nr. 63:" : "Beitrag zu einer DV §40 b:";
}

// The first line of the tables with amounts: the month and year they belong to, so a pasted
// table still names its period.
std::string Zeitraumzeile(const core::Rechenstand& rs) {
  return Zeile("Berechnungsmonat:", core::Berechnungsmonat(rs));
}

// The one-off payment of the month, beside the gross that does not contain it: the taxes,
// contributions and payout below include the payment, and with this line they add up.
// None without a payment.
std::vector<std::string> Einmalzahlungszeilen(const core::Rechenstand& rs) {
  if (!(rs.EZBetrag > 0)) return {};
  return {Zeile("Einmalzahlung:", core::Betragstext(rs, rs.EZBetrag))};
}

std::string Zeilenweise(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) text += (text.empty() ? "" : kZeilenende) + zeile;
  return text;
}

void TextKopieren(pf::ClipboardService& ablage, const std::string& text) {
  ablage.Clear();
  ablage.SetText(text);
}

}  // namespace

// ---- Texts -----------------------------------------------------------------------------------

std::string Lohn::Freibetraege_Text() const {
  // An empty first line, then nine lines; the last one without a line end.
  const std::pair<const pf::Label*, const pf::Panel*> zeilen[] = {
      {&Bezeichnung28, &Kinderfreibetraege},  {&Bezeichnung5, &Vorsorgepauschale},
      {&Bezeichnung9, &Sonderausgaben},       {&Bezeichnung10, &Werbungskosten},
      {&Bezeichnung12, &Haushaltsfreibetrag}, {&Bezeichnung13, &AlterWert},
      {&Bezeichnung15, &Grundfreibetrag},     {&Bezeichnung34, &SonstFreiBetrag},
      {&Bezeichnung17, &SummeFreibetraege},
  };
  std::string text;
  for (const auto& [bezeichnung, feld] : zeilen) text += kZeilenende + Zeile(bezeichnung->caption(), feld->caption());
  return text;
}

std::string Lohn::Abgaben_Text() const {
  const pf::Separators& trenner = rs.separators;
  const auto betrag = [this](float wert) { return core::Betragstext(rs, wert); };
  // The personnel-cost view names its line "Personalkosten:" and shows the sum in NettoP.
  const std::string& letzterWert = Bezeichnung16.caption() != "Auszahlung:" ? NettoP.caption() : NettoE.caption();
  const int16_t tabelle = LStTabelleInKraft();
  std::vector<std::string> zeilen = {
      Zeitraumzeile(rs),
      Steuerklassenwahl.caption + ": " + pf::PlainNumberText(pf::Variant(rs.LStKlasse), trenner) + kSpalte +
          Kinderfreibetraegewahl.caption + ": " + pf::PlainNumberText(pf::Variant(rs.KfbZahl), trenner),
      VorPausch(tabelle).caption + " " + Sorge.caption,
      Zeile(Bezeichnung4.caption(), VL.caption() + BruttoEinkommen.caption()),
      Zeile(rs.SteuerfreiText, betrag(rs.SteuerfreiMonat)),
      Zeile(Bezeichnung36.caption(), VorteilsGeld.caption()),
      Zeile(Bezeichnung2.caption(), Steuern.caption()),
      Zeile(Bezeichnung22.caption(), SoliBei.caption()),
      Zeile(Bezeichnung14.caption(), KirchSteuer.caption()),
      Zeile(Bezeichnung38.caption(), PauschAnz.caption()),
      Zeile(kSVBruttoAbweichend, betrag(rs.SVBruttoAbw)),
      Zeile(Bezeichnung7.caption(), KrankBei.caption()),
      Zeile(Bezeichnung8.caption(), RentBei.caption()),
      Zeile(Bezeichnung11.caption(), ArbeitslosBei.caption()),
      Zeile(kKammerbeitrag, betrag(rs.KammerBeitragMonat)),
      Zeile(Bezeichnung21.caption(), PflegeBei.caption()),
      Zeile(Bezeichnung35.caption(), VermLeistu.caption()),
      Zeile(Direktversicherungsrahmen(rs), betrag(rs.DVBeitrag)),
      Zeile(rs.NettoAbzugText1, betrag(rs.NettoBeAbzug[0])),
      Zeile(rs.NettoAbzugText2, betrag(rs.NettoBeAbzug[1])),
      Zeile(rs.NettoAbzugText3, betrag(rs.NettoBeAbzug[2])),
      Zeile("Abzug geldwerter Vorteil:", core::Abzugstext(VorteilsGeld.caption())),
      Zeile(Bezeichnung16.caption(), letzterWert),
  };
  // The payment follows the gross line.
  const std::vector<std::string> einmal = Einmalzahlungszeilen(rs);
  zeilen.insert(zeilen.begin() + kAbgabenBruttozeile + 1, einmal.begin(), einmal.end());
  return Zeilenweise(zeilen);
}

std::string Lohn::Brutto_Netto_Text() const {
  std::vector<std::string> zeilen = {Zeitraumzeile(rs), Zeile(Bezeichnung4.caption(), BruttoEinkommen.caption())};
  for (const std::string& zeile : Einmalzahlungszeilen(rs)) zeilen.push_back(zeile);
  // The net payout, also while the personnel costs are shown in its place.
  zeilen.push_back(Zeile("Auszahlung:", NettoE.caption()));
  return Zeilenweise(zeilen);
}

// ---- Text commands: no message, whatever the clipboard does ----------------------------------

void Lohn::mnuFrei_Click() { TextKopieren(dienste.clipboard, Freibetraege_Text()); }

void Lohn::mnuAbgabe_Click() { TextKopieren(dienste.clipboard, Abgaben_Text()); }

// The allowances text begins with a line end, which ends the last contribution line, so no
// empty line stands between the two blocks.
void Lohn::mnuBeides_Click() { TextKopieren(dienste.clipboard, Abgaben_Text() + Freibetraege_Text()); }

void Lohn::mnuBR_Click() { TextKopieren(dienste.clipboard, Brutto_Netto_Text()); }

// The net payout, also while the personnel costs are shown in its place.
void Lohn::mnunet_Click() { TextKopieren(dienste.clipboard, NettoE.caption()); }

void Lohn::mnuBW_Click() { TextKopieren(dienste.clipboard, BruttoEinkommen.caption()); }

// The month's wage tax as plain number text: no currency, no thousands separator.
void Lohn::mnulohnsteu_Click() { TextKopieren(dienste.clipboard, pf::PlainNumberText(LStMonat, rs.separators)); }

// ---- Window pictures ------------------------------------------------------------------------

std::vector<uint8_t> Lohn::Fensterbild(pf::PictureFormat format) {
  // The renderer draws the window itself, so no pause for the menu to close is needed.
  return dienste.windowPictures.Grab(*this, format);
}

void Lohn::mnugrafnehm_Click() {
  std::vector<uint8_t> bild;
  {
    const core::Sanduhrzeit sanduhr(*this);
    bild = Fensterbild(pf::PictureFormat::Png);
    if (!bild.empty()) {
      dienste.clipboard.Clear();
      dienste.clipboard.SetImage(bild);
    }
  }
  if (bild.empty()) dienste.messages.MsgBox(pf::kBildNichtAufgenommen, pf::msg::kExclamation, "Fensterbild kopieren");
}

void Lohn::mnugrafspei_Click() {
  // The picture is taken first, so it shows the window as it was when the command was
  // chosen; Picture1 holds it until it is saved.
  {
    const core::Sanduhrzeit sanduhr(*this);
    Picture1.Move(Picture1.left, Picture1.top, width, height);
    Picture1Bild = Fensterbild(pf::PictureFormat::Bmp);
  }
  if (Picture1Bild.empty()) {
    dienste.messages.MsgBox(pf::kBildNichtAufgenommen, pf::msg::kExclamation, "Grafik speichern");
    return;
  }

  // The folder chosen is not remembered: the next save starts in the graphics folder again.
  std::string ordner = rs.OrdnerGrafiken;
  const std::string name =
      Datei_speichern(dienste.files, "Grafik speichern", ordner, "", "Bitmap-Dateien (*.bmp)|*.bmp|", "bmp");
  if (name.empty()) return;  // cancelled: Picture1 keeps the picture
  const std::string pfad = Pfad_im_Ordner(ordner, name);

  const std::string bytes(Picture1Bild.begin(), Picture1Bild.end());
  if (const std::error_code fehler = pf::WriteFileAtomically(pfad, bytes)) {
    pf::Dateifehler_melden(dienste.messages, "Die Grafik konnte nicht gespeichert werden:", pfad, fehler);
  }
  Picture1Bild.clear();
}

}  // namespace tarvex::mainwindow
