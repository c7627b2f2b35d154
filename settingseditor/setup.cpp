#include "settingseditor/setup.hpp"

#include "platform/ini/atomic_file.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "startsettings/editorschluessel.hpp"
#include "startsettings/startschluessel.hpp"
#include "startsettings/zahltexte.hpp"

namespace tarvex::settingseditor {

namespace {

using startsettings::Editor;

// The reader's texts of one parse of the file; a key whose text fails its test, as every
// missing one, holds its default, so each text converts as its key says.
class Gelesen {
 public:
  Gelesen(const std::filesystem::path& datei, const platform::Separators& trenner) : trenner_(trenner) {
    // A missing or unreadable file gives every default, and the reader says nothing of it.
    std::string bytes;
    platform::ReadFileBytes(datei, bytes, platform::kIniFileLimit);
    datei_ = platform::ProfileDocument::Parse(platform::DecodeFileText(bytes));
    // The keys the main program reads, as it uses them.
    haupt_ = startsettings::StartSettings::Lesen(datei_, trenner_, datei.parent_path().string());
  }

  std::string Text(Editor gruppe, size_t i = 0) const {
    return startsettings::Lesen(startsettings::Schluessel(gruppe, i), datei_, haupt_, trenner_);
  }
  int16_t Ganz(Editor gruppe, size_t i = 0) const {
    return startsettings::Ganzzahl(Text(gruppe, i), trenner_).value_or(0);
  }
  int32_t Lang(Editor gruppe, size_t i = 0) const {
    return startsettings::Langzahl(Text(gruppe, i), trenner_).value_or(0);
  }
  float Einzel(const std::string& text) const { return startsettings::Einzelzahl(text, trenner_).value_or(0.0f); }
  int32_t Vorgabefarbe(size_t i) const {
    return startsettings::Langzahl(startsettings::Vorgabe(startsettings::Schluessel(Editor::Farben, i)), trenner_)
        .value_or(0);
  }

 private:
  platform::Separators trenner_;
  platform::ProfileDocument datei_;
  startsettings::StartSettings haupt_;
};

}  // namespace

Setupwerte Starteinstellungen_lesen(const std::filesystem::path& datei, const platform::Separators& trenner) {
  const Gelesen g(datei, trenner);
  Setupwerte w;
  w.Einstelldatei = datei;
  w.Einstellordner = datei.parent_path();
  for (size_t i = 0; i < w.ZeitraumWerte.size(); ++i) w.ZeitraumWerte[i] = g.Text(Editor::Zeitraum, i);
  for (size_t i = 0; i < w.Anfangswerte.size(); ++i) w.Anfangswerte[i] = g.Text(Editor::Anfang, i);
  // The file keeps each insurer beside its rate; the variables hold the names, then the rates.
  for (size_t i = 0; i < startsettings::kKassenAnzahl; ++i) {
    w.KassenWerte[i] = g.Text(Editor::Kassen, 2 * i);
    w.KassenWerte[startsettings::kKassenAnzahl + i] = g.Text(Editor::Kassen, 2 * i + 1);
  }
  for (size_t i = 0; i < w.KammerWerte.size(); ++i) w.KammerWerte[i] = g.Text(Editor::Kammer, i);
  w.KammerbeitragProzent = g.Einzel(w.KammerWerte[0]);
  w.KammerbeitragAb = g.Einzel(w.KammerWerte[1]);
  w.KammerbeitragMax = g.Einzel(w.KammerWerte[2]);
  w.RandOben = g.Ganz(Editor::Oben);
  w.RandLinks = g.Ganz(Editor::Links);
  w.Schriftgroesse = g.Ganz(Editor::Fontsize);
  w.FusszeileSchalter = g.Text(Editor::Fusszeile);
  w.Fusszeilentext = g.Text(Editor::Anfangstext);
  for (size_t i = 0; i < w.Haftungszeilen.size(); ++i) w.Haftungszeilen[i] = g.Text(Editor::Zeilen, i);
  for (size_t i = 0; i < w.ArbeitgeberTexte.size(); ++i) w.ArbeitgeberTexte[i] = g.Text(Editor::Arbeitgeber, i);
  w.U1Satz = g.Einzel(w.ArbeitgeberTexte[0]);
  w.U2Satz = g.Einzel(w.ArbeitgeberTexte[1]);
  w.BGSatz = g.Einzel(w.ArbeitgeberTexte[2]);
  w.BGJahresgrenze = g.Einzel(w.ArbeitgeberTexte[3]);
  w.PasswortGespeichert = g.Text(Editor::Pass);
  for (size_t i = 0; i < w.Stundenloehne.size(); ++i) w.Stundenloehne[i] = g.Text(Editor::Stundenlohn, i);
  for (size_t i = 0; i < startsettings::kFarbenAnzahl; ++i) {
    w.Standardfarben[i] = g.Vorgabefarbe(i);
    w.Dateifarben[i] = g.Lang(Editor::Farben, i);
  }
  w.AusgabeKennung = g.Ganz(Editor::MUS);
  w.ErweiterteOberflaeche = g.Text(Editor::Freibetr);
  w.InsoUmlageAus = g.Ganz(Editor::Insolvenzumlage);
  w.KVZusatzSatz = g.Einzel(g.Text(Editor::KVzusatzB));
  return w;
}

}  // namespace tarvex::settingseditor
