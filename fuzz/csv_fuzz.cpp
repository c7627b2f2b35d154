// The CSV handling before an append: the appended file keeps the old bytes, the record starts
// a line of its own; the backup name is never the target's; a record whose ID and date hold
// any text still splits into 29 fields that give them back.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/pruefen.hpp"
#include "platform/ini/profile_document.hpp"
#include "platform/ini/text_encoding.hpp"
#include "storage/formate/csv.hpp"

namespace st = tarvex::storage;
using tarvex::fuzz::Pruefen;

namespace {

// A CSV line as a spreadsheet reads it: quoted fields with doubled quotes inside.
std::vector<std::string> Felder(std::string_view zeile, char trenner) {
  std::vector<std::string> felder(1);
  bool inQuotes = false;
  for (size_t i = 0; i < zeile.size(); ++i) {
    const char c = zeile[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
        felder.back() += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        felder.back() += c;
      }
    } else if (c == '"') {
      inQuotes = true;
    } else if (c == trenner) {
      felder.emplace_back();
    } else {
      felder.back() += c;
    }
  }
  return felder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string_view bisher = tarvex::fuzz::Eingabe(daten, groesse);
  const std::string datensatz = "\"1\";\"2\"\r\n";
  const std::string neu = st::Angehaengt(bisher, datensatz);
  Pruefen(neu.starts_with(bisher) && neu.ends_with(datensatz), "the append lost bytes");
  const std::string_view davor = std::string_view(neu).substr(0, neu.size() - datensatz.size());
  Pruefen(davor.empty() || davor.ends_with("\r\n"), "the record does not start a line");

  const std::string name(bisher.substr(0, std::min<size_t>(bisher.size(), 255)));
  if (name.find('/') == std::string::npos && name.find('\0') == std::string::npos) {
    Pruefen(!tarvex::platform::SameName(st::Sicherungsname(name), name), "the backup is the target");
  }

  // ID and date hold the input's text (up to the first half each).
  const std::string text = tarvex::platform::DecodeFileText(bisher);
  st::CsvQuelle q;
  q.ID = text.substr(0, text.size() / 2);
  q.Datum = text.substr(text.size() / 2);
  q.Monat = "11-2023";
  for (std::string* panel :
       {&q.SonstFreiBetrag, &q.AlterWert, &q.VorteilsGeld, &q.Steuern, &q.SoliBei, &q.KirchSteuer, &q.PauschAnz,
        &q.RentBei, &q.ArbeitslosBei, &q.VermLeistu, &q.NettoE, &q.KrankBei, &q.PflegeBei}) {
    *panel = "0,00 EUR";
  }
  q.trenner = tarvex::platform::GermanSeparators();
  for (const char trenner : {';', '\t', ','}) {
    const st::CsvZeile zeile = st::CsvDatensatz(q, std::string(1, trenner));
    if (!zeile.text) continue;
    Pruefen(zeile.text->ends_with("\r\n"), "a record without CR LF");
    const auto felder = Felder(std::string_view(*zeile.text).substr(0, zeile.text->size() - 2), trenner);
    Pruefen(felder.size() == 29, "a record does not split into 29 fields");
    Pruefen(felder[0] == q.ID && felder[2] == q.Datum, "ID or date read back otherwise");
  }
  return 0;
}
