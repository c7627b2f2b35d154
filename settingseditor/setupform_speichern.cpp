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
#include "platform/services/message_service.hpp"
#include "settingseditor/setupform.hpp"

namespace tarvex::settingseditor {

namespace pf = tarvex::platform;

namespace {

constexpr const char* kZeitraum = "folgender Zeitraum";
constexpr const char* kStart = "Starteinstellungen";
constexpr const char* kKammer = "Kammerbeitrag";
constexpr const char* kKassen = "Krankenkassenbeiträge";
constexpr const char* kRand = "Randeinstellung";
constexpr const char* kArbeitgeber = "Arbeitgeber";

constexpr const char* kZeitraumSchluessel[21] = {"KVA",  "KVN", "RVA",   "RVN",   "RVB",    "AVB",    "PVB",
                                                 "GVA",  "GVN", "HKFB",  "KVB",   "FB",     "AGE",    "FBP",
                                                 "AGEP", "SOL", "KNAPA", "KNAPN", "KNAZUA", "KNAZUN", "KNAZUP"};
constexpr const char* kAnfangsSchluessel[11] = {
    "Kinderfreibeträge", "Steuerklasse", "Kirchensteuerpflicht", "Neuland", "Land",       "Symbolleiste",
    "Erläuterungszeile", "Tooltips",     "SV-Automatik",         "Sonder",  "Knappschaft"};
constexpr int kKinderfreibetrag = 9;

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
  const auto setzen = [&eintraege](const char* abschnitt, std::string schluessel, std::string wert) {
    eintraege.push_back({abschnitt, std::move(schluessel), std::move(wert)});
  };

  // [folgender Zeitraum]: the box texts; the whole child allowance is stored as half.
  const std::optional<pf::DecimalDigits> ganz = pf::ParseLocaleNumber(Text2(kKinderfreibetrag).text(), trenner_);
  if (!ganz) {
    dienste_.messages.MsgBox(kKeineZahl, pf::msg::kOkOnly + pf::msg::kExclamation, kAnwendungstitel);
    return false;
  }
  for (int i = 0; i <= 20; ++i) werte.ZeitraumWerte[static_cast<size_t>(i)] = Text2(i).text();
  werte.ZeitraumWerte[kKinderfreibetrag] = pf::PlainNumberText(pf::Variant(pf::ToDouble(*ganz) / 2), trenner_);
  for (int i = 0; i <= 20; ++i) setzen(kZeitraum, kZeitraumSchluessel[i], werte.ZeitraumWerte[static_cast<size_t>(i)]);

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
  for (size_t i = 0; i < anfang.size(); ++i) setzen(kStart, kAnfangsSchluessel[i], anfang[i]);
  setzen(kStart, "Insolvenzumlage", Ganzzahltext(werte.InsoUmlageAus));

  setzen(kKammer, "Prozent", KammBei.text());
  setzen(kKammer, "ab", Kammab.text());
  setzen(kKammer, "maximal", Kammmax.text());

  // The insurers alternate name and extra rate.
  for (int i = 1; i <= 8; ++i) {
    setzen(kKassen, "Kasse" + Ganzzahltext(i), Kasse(i - 1).text());
    setzen(kKassen, "Beitrag" + Ganzzahltext(i), Kassensatz(i - 1).text());
  }

  setzen(kRand, "links", LiWert.text());
  setzen(kRand, "oben", ObWert.text());
  setzen(kRand, "Fontsize", Ganzzahltext(werte.Schriftgroesse));
  setzen(kRand, "Fusszeile", werte.FusszeileSchalter);
  setzen(kRand, "Anfangstext", Text7.text());
  for (int i = 0; i <= 3; ++i) setzen(kRand, "Zeile" + Ganzzahltext(i + 1), Haftung(i).text());

  setzen(kArbeitgeber, "U1", Text4(0).text());
  setzen(kArbeitgeber, "U2", Text4(1).text());
  setzen(kArbeitgeber, "BGG", Text4(2).text());
  setzen(kArbeitgeber, "BG-Grenze", Text4(3).text());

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
  setzen("Passwort", "Pass", pass);

  setzen(kStart, "KVzusatzB", pf::PlainNumberText(pf::Variant(werte.KVZusatzSatz), trenner_));

  for (int i = 0; i <= 6; ++i) {
    werte.Stundenloehne[static_cast<size_t>(i)] = StuLo(i).text();
    setzen("Stundenlohn", Ganzzahltext(i), StuLo(i).text());
  }
  for (int i = 0; i <= 11; ++i) setzen("Farben", Ganzzahltext(i), Ganzzahltext(Arbeitsfarben[static_cast<size_t>(i)]));

  werte.ErweiterteOberflaeche = Haken(Uhrz, "-1", "0");
  setzen(kStart, "Freibetr", werte.ErweiterteOberflaeche);
  return true;
}

bool setupForm::Starteinstellungen_speichern() {
  werte.InsoUmlageAus = Insocheck.value() == 1 ? 0 : 1;
  if (Text5.text() != Text6.text()) {
    dienste_.messages.MsgBox(kVergleichNegativ, pf::msg::kOkOnly, kAnwendungstitel);
    return false;
  }
  std::vector<Eintrag> jetzt;
  if (!Zusammenstellen(jetzt)) return false;
  std::string grund;
  if (!Geaenderte_schreiben(datei_, vorher_, jetzt, grund)) {
    std::string text = std::string(kNichtGespeichert) + "\n" + datei_.string();
    if (!grund.empty()) text += "\n" + grund;
    dienste_.messages.MsgBox(text, pf::msg::kOkOnly + pf::msg::kExclamation, kAnwendungstitel);
    return false;
  }
  // Saved: the new state is what the next save compares with; the typed password is gone.
  vorher_ = std::move(jetzt);
  for (const Eintrag& e : vorher_) {
    if (e.schluessel == "Pass") werte.PasswortGespeichert = e.wert;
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
  } else if (gespeichert.rfind("$argon2id$", 0) == 0) {
    Passwortstand.SetCaption("Ein Startpaßwort ist gesetzt.");
  } else {
    Passwortstand.SetCaption(
        "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann nicht geprüft werden.");
  }
  PassEntfernen.SetEnabled(!gespeichert.empty());
}

}  // namespace tarvex::settingseditor
