#include "platform/services/print_service.hpp"

namespace tarvex::platform {

std::string PdfName(std::string_view report, int year) {
  // One word for the file manager and the shell: the blanks become hyphens.
  constexpr std::string_view kVorsilbe = "Tarvex-";
  if (report.substr(0, kVorsilbe.size()) == kVorsilbe) report.remove_prefix(kVorsilbe.size());
  std::string name(kVorsilbe);
  for (const char c : report) name += c == ' ' ? '-' : c;
  if (year != 0) name += "-" + std::to_string(year);
  return name + ".pdf";
}

}  // namespace tarvex::platform
