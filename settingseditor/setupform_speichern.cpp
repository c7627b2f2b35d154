// The settings editor's save: every key composed from the controls in a fixed order, the
// start password checked against its confirmation and stored as a record, and only the
// keys that differ from the composition after the load (or the last save) written.

#include <charconv>
#include <optional>
#include <string>

#include "platform/numeric/decimal_digits.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"
#include "platform/numeric/variant.hpp"
#include "platform/security/start_password.hpp"
#include "platform/services/file_error_message.hpp"
#include "platform/services/message_service.hpp"
#include "settingseditor/setupform.hpp"
#include "startsettings/editorschluessel.hpp"

namespace tarvex::settingseditor {

namespace pf = tarvex::platform;

namespace {

using startsettings::Editor;

constexpr int kKinderfreibetrag = static_cast<int>(Editor::HKFB) - static_cast<int>(Editor::Zeitraum);

constexpr const char* kKeineZahl = "Die Höhe eines ganzen Kinderfreibetrages ist keine Zahl.\nSpeichern abgebrochen!";
constexpr const char* kVergleichNegativ = "Paßwortvergleich negativ!\nSpeichern abgebrochen!";
constexpr const char* kKeinPasswortsatz = "Das Startpaßwort konnte nicht verschlüsselt werden.\nSpeichern abgebrochen!";
constexpr const char* kNichtGespeichert = "Die Starteinstellungen konnten nicht gespeichert werden:";

std::string Ganzzahltext(int64_t zahl) {
  char puffer[24];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
  (void)fehler;
  return std::string(puffer, ende);
}

std::string Haken(const pf::CheckBox& box, const char* an, const char* aus) { return box.value() == 1 ? an : aus; }

}  // namespace

bool setupForm::Zusammenstellen(std::vector<Eintrag>& eintraege) {
  eintraege.clear();
  // Section and name from the shared key table: the key `i` places after `gruppe`.
  const auto setzen = [&eintraege](Editor gruppe, size_t i, std::string wert) {
    const startsettings::EditorSchluessel& k = startsettings::Schluessel(gruppe, i);
    eintraege.push_back({k.abschnitt, k.name, std::move(wert)});
  };

  // [folgender Zeitraum]: the box texts; the whole child allowance is stored as half.
  const std::optional<pf::DecimalDigits> ganz = pf::ParseLocaleNumber(Text2(kKinderfreibetrag).text(), trenner_);
  if (!ganz) {
    dienste_.messages.MsgBox(kKeineZahl, pf::msg::kOkOnly + pf::msg::kExclamation, kAnwendungstitel);
    return false;
  }
  for (int i = 0; i <= 20; ++i) werte.ZeitraumWerte[static_cast<size_t>(i)] = Text2(i).text();
  werte.ZeitraumWerte[kKinderfreibetrag] = pf::PlainNumberText(pf::Variant(pf::ToDouble(*ganz) / 2), trenner_);
  for (size_t i = 0; i < werte.ZeitraumWerte.size(); ++i) setzen(Editor::Zeitraum, i, werte.ZeitraumWerte[i]);

  // [Starteinstellungen], the eleven grouped keys and the levy.
  auto& anfang = werte.Anfangswerte;
  anfang[0] = Text3(0).text();
  anfang[1] = Text3(1).text();
  anfang[2] = Haken(StartKirchenwert, "1", "0");
  anfang[3] = LandStart(0).value() ? "0" : "1";
  anfang[4] = Ganzzahltext(Kombi1.listIndex());
  anfang[5] = Haken(Symbol, "1", "0");
  anfang[6] = Haken(Laeuter, "1", "0");
  anfang[7] = Haken(ToolT, "-1", "0");
  anfang[8] = Ganzzahltext(Rundungsvorschrift);
  anfang[9] = Ganzzahltext(SonderWahl);
  anfang[10] = Ganzzahltext(KnappschaftWahl);
  for (size_t i = 0; i < anfang.size(); ++i) setzen(Editor::Anfang, i, anfang[i]);
  // Composed from the box, as after the fill: a stored value other than 0 or 1 stays in the
  // file until the box changes.
  setzen(Editor::Insolvenzumlage, 0, Haken(Insocheck, "0", "1"));

  setzen(Editor::Kammer, 0, KammBei.text());
  setzen(Editor::Kammer, 1, Kammab.text());
  setzen(Editor::Kammer, 2, Kammmax.text());

  // The insurers alternate name and extra rate.
  for (int i = 0; i < 8; ++i) {
    setzen(Editor::Kassen, 2 * static_cast<size_t>(i), Kasse(i).text());
    setzen(Editor::Kassen, 2 * static_cast<size_t>(i) + 1, Kassensatz(i).text());
  }

  setzen(Editor::Links, 0, LiWert.text());
  setzen(Editor::Oben, 0, ObWert.text());
  setzen(Editor::Fontsize, 0, Ganzzahltext(werte.Schriftgroesse));
  setzen(Editor::Fusszeile, 0, werte.FusszeileSchalter);
  setzen(Editor::Anfangstext, 0, Text7.text());
  for (int i = 0; i <= 3; ++i) setzen(Editor::Zeilen, static_cast<size_t>(i), Haftung(i).text());

  // U1, U2, BGG, BG-Grenze.
  for (int i = 0; i <= 3; ++i) setzen(Editor::Arbeitgeber, static_cast<size_t>(i), Text4(i).text());

  // The start password: removed, a new record for equal typed texts, else as stored. The
  // typed text is wiped as soon as its record is made.
  std::string pass = werte.PasswortGespeichert;
  if (PassEntfernen.value() == 1) {
    pass.clear();
  } else if (!Text5.text().empty()) {
    std::string getippt = Text5.text();
    const std::optional<std::string> satz = pf::HashStartPassword(getippt);
    pf::WipeText(getippt);
    if (!satz) {
      dienste_.messages.MsgBox(kKeinPasswortsatz, pf::msg::kOkOnly + pf::msg::kExclamation, kAnwendungstitel);
      return false;
    }
    pass = *satz;
  }
  setzen(Editor::Pass, 0, pass);

  setzen(Editor::KVzusatzB, 0, pf::PlainNumberText(pf::Variant(werte.KVZusatzSatz), trenner_));

  for (int i = 0; i <= 6; ++i) {
    werte.Stundenloehne[static_cast<size_t>(i)] = StuLo(i).text();
    setzen(Editor::Stundenlohn, static_cast<size_t>(i), StuLo(i).text());
  }
  for (size_t i = 0; i < Arbeitsfarben.size(); ++i) setzen(Editor::Farben, i, Ganzzahltext(Arbeitsfarben[i]));

  werte.ErweiterteOberflaeche = Haken(Uhrz, "-1", "0");
  setzen(Editor::Freibetr, 0, werte.ErweiterteOberflaeche);
  return true;
}

bool setupForm::Starteinstellungen_speichern() {
  werte.InsoUmlageAus = Insocheck.value() == 1 ? 0 : 1;
  if (!Zahlen_pruefen()) return false;
  if (Text5.text() != Text6.text()) {
    dienste_.messages.MsgBox(kVergleichNegativ, pf::msg::kOkOnly, kAnwendungstitel);
    return false;
  }
  std::vector<Eintrag> jetzt;
  if (!Zusammenstellen(jetzt)) return false;
  if (const std::error_code fehler = Geaenderte_schreiben(datei_, vorher_, jetzt)) {
    // The editor's boxes carry its own title, a file error too.
    pf::Dateifehler_melden(dienste_.messages, kNichtGespeichert, datei_, fehler,
                           {kAnwendungstitel, pf::msg::kCritical});
    return false;
  }
  // Saved: the new state is what the next save compares with; the typed password is gone.
  vorher_ = std::move(jetzt);
  Zahlen_merken();
  for (const Eintrag& e : vorher_) {
    if (e.schluessel == startsettings::Schluessel(Editor::Pass).name) werte.PasswortGespeichert = e.wert;
  }
  Text5.SetText("");
  Text6.SetText("");
  PassEntfernen.SetValue(0);
  Passwortstand_zeigen();
  return true;
}

void setupForm::Befehl1_Click() {
  SonderWahl = Sondertab.value() == 1 ? 1 : 0;
  Starteinstellungen_speichern();
}

void setupForm::Befehl2_Click() { dienste_.forms.Unload(*this); }

void setupForm::Befehl3_Click() {
  SonderWahl = Sondertab.value() == 1 ? 1 : 0;
  // The window closes only after a completed save; a mismatch or a failure keeps every edit.
  if (Starteinstellungen_speichern()) dienste_.forms.Unload(*this);
}

void setupForm::PassEntfernen_Click() {
  // Removing the password leaves nothing to type: what was typed is dropped.
  const bool entfernen = PassEntfernen.value() == 1;
  if (entfernen) {
    Text5.SetText("");
    Text6.SetText("");
  }
  Text5.SetEnabled(!entfernen);
  Text6.SetEnabled(!entfernen);
}

void setupForm::Passwortstand_zeigen() {
  const std::string& gespeichert = werte.PasswortGespeichert;
  if (gespeichert.empty()) {
    Passwortstand.SetCaption("Es ist kein Startpaßwort gesetzt.");
  } else if (pf::IsStartPasswordRecord(gespeichert)) {
    Passwortstand.SetCaption("Ein Startpaßwort ist gesetzt.");
  } else {
    Passwortstand.SetCaption(
        "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann nicht geprüft werden.");
  }
  PassEntfernen.SetEnabled(!gespeichert.empty());
}

}  // namespace tarvex::settingseditor
