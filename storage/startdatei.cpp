#include "storage/startdatei.hpp"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "storage/dateimenue.hpp"

namespace tarvex::storage {
namespace {

std::string_view Getrimmt(std::string_view text) {
  const size_t anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  const size_t ende = text.find_last_not_of(" \t");
  return text.substr(anfang, ende - anfang + 1);
}

bool EndetAufEin(std::string_view pfad) {
  if (pfad.size() < 4) return false;
  const std::string_view endung = pfad.substr(pfad.size() - 4);
  static constexpr std::string_view kEin = ".ein";
  for (size_t i = 0; i < 4; ++i) {
    char c = endung[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kEin[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Startdatei_aus(const std::string& kommandozeile) {
  std::string_view text = Getrimmt(kommandozeile);
  // The switch stands alone: "/nfs/profil.ein" is a path, not the switch before "fs/...".
  for (const std::string_view schalter : {"/n", "/N", "-n"}) {
    if (text.starts_with(schalter) && (text.size() == 2 || text[2] == ' ' || text[2] == '\t')) {
      text = Getrimmt(text.substr(2));
      break;
    }
  }
  if (!EndetAufEin(text)) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path absolut = std::filesystem::absolute(std::filesystem::path(text), ec);
  if (ec) return std::string(text);
  return absolut.string();
}

void Startdatei_laden(mainwindow::Lohn& lohn) {
  if (const std::optional<std::string> pfad = Startdatei_aus(lohn.Kommandozeile)) {
    lohn.rs.StartDatei = *pfad;
    Profil_oeffnen(lohn, *pfad);
  }
  lohn.rs.Geaendert = 0;
}

}  // namespace tarvex::storage
