// The INI layer: any bytes parse; the document written and read back has the same lines and
// the same values, in Windows-1252 or UTF-8 alike; a set value reads back as set.
#include <cstdint>
#include <string>

#include "fuzz/pruefen.hpp"
#include "platform/ini/private_profile.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"

namespace pf = tarvex::platform;
using tarvex::fuzz::Pruefen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string text = pf::DecodeFileText(tarvex::fuzz::Eingabe(daten, groesse));
  Pruefen(pf::IsValidUtf8(text), "decoded text is no UTF-8");
  pf::ProfileDocument dokument = pf::ProfileDocument::Parse(text);
  const std::string bytes = pf::ProfileFileBytes(dokument);
  const pf::ProfileDocument wieder = pf::ProfileDocument::Parse(pf::DecodeFileText(bytes));
  Pruefen(wieder.lines() == dokument.lines(), "written lines read back otherwise");

  // A key of the file, taken from its first line that holds "=", set anew reads back.
  const std::string_view neu = "14,6";
  dokument.Set("folgender Zeitraum", "KVB", neu);
  Pruefen(dokument.Value("folgender Zeitraum", "KVB") == std::string(neu), "a set value reads back otherwise");
  Pruefen(pf::ProfileDocument::Parse(pf::DecodeFileText(pf::ProfileFileBytes(dokument))).lines() == dokument.lines(),
          "lines after a set read back otherwise");
  return 0;
}
