#include <algorithm>
#include <system_error>

#include "platform/ini/atomic_file.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "settingseditor/setup.hpp"

namespace tarvex::settingseditor {

namespace {

namespace fs = std::filesystem;

bool GleicherSchluessel(const Eintrag& a, const Eintrag& b) {
  return platform::SameName(a.abschnitt, b.abschnitt) && platform::SameName(a.schluessel, b.schluessel);
}

// A value as one line holds it: it ends at a NUL character, as the runtime passes values
// on, and a line break (which the window's filters already turn into a blank) is a blank.
std::string Zeilenwert(const std::string& wert) { return Einzeilig(std::string_view(wert).substr(0, wert.find('\0'))); }

}  // namespace

std::string Einzeilig(std::string_view text) {
  std::string zeile;
  zeile.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
    zeile += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return zeile;
}

std::error_code Geaenderte_schreiben(const std::filesystem::path& datei, const std::vector<Eintrag>& vorher,
                                     const std::vector<Eintrag>& jetzt) {
  std::vector<const Eintrag*> geaendert;
  for (const Eintrag& e : jetzt) {
    const auto alt =
        std::find_if(vorher.begin(), vorher.end(), [&](const Eintrag& v) { return GleicherSchluessel(v, e); });
    if (alt == vorher.end() || alt->wert != e.wert) geaendert.push_back(&e);
  }
  // An untouched save leaves the file as it is, not even rewritten.
  if (geaendert.empty()) return {};

  // The file as it is now: the main program may have written keys since the editor read it.
  platform::ProfileDocument dokument;
  std::error_code ec;
  const bool vorhanden = fs::exists(datei, ec);
  if (vorhanden || ec) {
    std::string bytes;
    if (const std::error_code fehler = platform::ReadFileBytes(datei, bytes, platform::kIniFileLimit)) return fehler;
    dokument = platform::ProfileDocument::Parse(platform::DecodeFileText(bytes));
  }
  for (const Eintrag* e : geaendert) dokument.Set(e->abschnitt, e->schluessel, Zeilenwert(e->wert));
  return platform::WriteFileAtomically(datei, platform::ProfileFileBytes(dokument));
}

}  // namespace tarvex::settingseditor
