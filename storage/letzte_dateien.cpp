#include "storage/letzte_dateien.hpp"

#include <algorithm>
#include <vector>

#include "platform/ini/private_profile.hpp"

namespace tarvex::storage {
namespace {

constexpr size_t kPlaetze = 5;

std::string Platzname(size_t platz) { return std::string(1, static_cast<char>('0' + platz)); }

}  // namespace

std::string Menuetext_der_Datei(const std::string& pfad) {
  std::string text;
  text.reserve(pfad.size() + 4);
  for (const char c : pfad) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

void Letzte_Dateien_zeigen(mainwindow::Lohn& lohn) {
  lohn.mnuDat(11).SetVisible(!lohn.LetzteDateien[1].empty());
  for (size_t platz = 1; platz <= kPlaetze; ++platz) {
    const std::string& pfad = lohn.LetzteDateien[platz];
    platform::MenuItem& eintrag = lohn.mnuDat(static_cast<int>(11 + platz));
    if (!pfad.empty()) eintrag.SetCaption(Menuetext_der_Datei(pfad));
    eintrag.SetVisible(!pfad.empty());
  }
}

void Dateien_merken(mainwindow::Lohn& lohn, const std::string& pfad) {
  // A path tarvex.ini cannot hold (a folder name with a line break) is not listed: it
  // could not be written, and a failed write is no reason to warn about the start settings.
  if (!platform::FitsProfileValue(pfad)) return;
  auto& liste = lohn.LetzteDateien;
  // Each file stands once: its old place is given up (the exact path decides, since Linux
  // tells "fall.ein" from "FALL.ein"), the places above it move down by one, and the file
  // comes first. A list of an older start-settings file may name a file twice; both go.
  std::vector<std::string> neu{pfad};
  for (size_t platz = 1; platz <= kPlaetze; ++platz) {
    if (liste[platz] != pfad && !liste[platz].empty()) neu.push_back(liste[platz]);
  }
  neu.resize(kPlaetze);
  if (std::equal(neu.begin(), neu.end(), liste.begin() + 1)) return;
  std::copy(neu.begin(), neu.end(), liste.begin() + 1);
  Letzte_Dateien_zeigen(lohn);
  for (size_t platz = 1; platz <= kPlaetze; ++platz) {
    lohn.Starteinstellung_schreiben("Dateien", Platzname(platz), liste[platz]);
  }
}

}  // namespace tarvex::storage
