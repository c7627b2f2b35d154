#include "printing/druckseite.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/tarif/kalender.hpp"
#include "platform/canvas/print_fonts.hpp"
#include "printing/berichtszeilen.hpp"

namespace tarvex::printing {

namespace pf = tarvex::platform;

namespace {

constexpr double kTitelGroesse = 12.0;
constexpr double kFussGroesse = 6.0;

// The length of the longest start of `text` no wider than `breite` that ends at a character
// boundary, at least its first character.
size_t PassenderAnfang(const pf::PageCanvas& seite, const std::string& text, double breite) {
  size_t passend = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    // Inside a UTF-8 sequence no character ends.
    if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (passend > 0 && seite.TextWidth(text.substr(0, i)) > breite) break;
    passend = i;
  }
  return passend;
}

// Whether `text` from `pos` begins with a currency sign standing as a word of its own: "€",
// "DM" or "EUR", followed by the end, a blank or a punctuation mark.
bool WaehrungAb(const std::string& text, size_t pos) {
  for (const std::string_view zeichen : {"€", "DM", "EUR"}) {
    if (text.compare(pos, zeichen.size(), zeichen) != 0) continue;
    const size_t danach = pos + zeichen.size();
    if (danach == text.size() || std::string_view(" .,;:)!?").find(text[danach]) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// Whether the word that ends at `davor` is a lone sign "+" or "-": it belongs to the figure
// after it ("PV-AN: + 0,35%"), as a currency sign belongs to the amount before it.
bool VorzeichenBis(const std::string& text, size_t davor) {
  return (text[davor] == '+' || text[davor] == '-') && (davor == 0 || text[davor - 1] == ' ');
}

}  // namespace

std::vector<std::string> Umbrochen(const pf::PageCanvas& seite, std::string text, double breite) {
  std::vector<std::string> teile;
  while (breite > 0 && seite.TextWidth(text) > breite) {
    size_t schnitt = 0;
    size_t nachDoppelpunkt = 0;
    for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
      // Leading blanks are no break, nor are those before a currency sign (an amount keeps
      // its sign), after a lone "+" or "-" (a rate keeps its sign) or after a colon (a label
      // keeps its figure, unless nothing else fits).
      const size_t davor = text.find_last_not_of(' ', blank);
      if (davor == std::string::npos || VorzeichenBis(text, davor)) continue;
      const size_t danach = text.find_first_not_of(' ', blank);
      if (danach != std::string::npos && WaehrungAb(text, danach)) continue;
      if (seite.TextWidth(text.substr(0, blank)) > breite) break;
      (text[davor] == ':' ? nachDoppelpunkt : schnitt) = blank;
    }
    if (schnitt == 0) schnitt = nachDoppelpunkt;
    if (schnitt == 0) schnitt = PassenderAnfang(seite, text, breite);
    std::string teil = text.substr(0, schnitt);
    teil.erase(teil.find_last_not_of(' ') + 1);
    teile.push_back(std::move(teil));
    const size_t weiter = text.find_first_not_of(' ', schnitt);
    if (weiter == std::string::npos) return teile;
    text.erase(0, weiter);
  }
  teile.push_back(std::move(text));
  return teile;
}

namespace {

// Prints `zeilen` one under the other from the current position at the left margin, each
// line of a text broken to the printable width. A line that no longer fits wholly above the
// bottom of the printable area ends the block.
void Zeilen(pf::PageCanvas& seite, double links, std::span<const std::string> zeilen) {
  const std::string umbruch = kZeilenumbruch;
  const double hoehe = seite.TextHeight({});
  for (const std::string& zeile : zeilen) {
    const bool leerzeileDanach = zeile.ends_with(umbruch);
    const std::string text = leerzeileDanach ? zeile.substr(0, zeile.size() - umbruch.size()) : zeile;
    for (const std::string& einzeln : pf::LinesOf(text)) {
      for (const std::string& teil : Umbrochen(seite, einzeln, seite.ScaleWidth() - links)) {
        if (seite.currentY + hoehe > seite.ScaleHeight()) return;
        seite.currentX = links;
        if (teil.empty()) {
          seite.currentY += hoehe;
        } else {
          seite.Print(teil);
        }
      }
    }
    if (leerzeileDanach) seite.currentY += hoehe;
  }
}

}  // namespace

namespace {

constexpr std::string_view kMonatstitel[] = {"Einkommensnachweis für Monat ", "Personalkosten für Monat "};
constexpr int16_t kErsterMonatsbericht = 2;  // the income statement; the personnel costs follow

// "6-2023": a month 1 to 12, a hyphen and four digits, nothing else.
bool IstMonatJahr(std::string_view text) {
  const size_t strich = text.find('-');
  if (strich == std::string_view::npos || strich == 0 || strich > 2 || text.size() != strich + 5) return false;
  const auto ziffern = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!ziffern(text.substr(0, strich)) || !ziffern(text.substr(strich + 1))) return false;
  const int monat = std::stoi(std::string(text.substr(0, strich)));
  return monat >= 1 && monat <= 12 && text[0] != '0';
}

}  // namespace

std::string Monatstitel(int16_t bericht, const core::Rechenstand& rs) {
  const size_t art = bericht == kErsterMonatsbericht ? 0 : 1;
  return std::string(kMonatstitel[art]) + std::to_string(rs.RechenMonat) + "-" +
         std::to_string(core::Kalenderjahr(rs.JahrCode));
}

std::string Vorgabetitel(int16_t bericht, const core::Rechenstand& rs) {
  if (bericht < kErsterMonatsbericht || bericht > kErsterMonatsbericht + 1) return "Report eines Einkommensprofils";
  return Monatstitel(bericht, rs);
}

std::string Titel_des_Monats(const std::string& titel, const core::Rechenstand& rs) {
  for (size_t art = 0; art < std::size(kMonatstitel); ++art) {
    const std::string_view vorsatz = kMonatstitel[art];
    if (titel.size() > vorsatz.size() && titel.compare(0, vorsatz.size(), vorsatz) == 0 &&
        IstMonatJahr(std::string_view(titel).substr(vorsatz.size()))) {
      return Monatstitel(static_cast<int16_t>(kErsterMonatsbericht + art), rs);
    }
  }
  return titel;
}

Seitengestaltung Seitengestaltung_aus(const core::Rechenstand& rs) {
  Seitengestaltung g;
  g.randLinks = std::clamp<int16_t>(rs.DruckRandLinks, 0, 100);
  g.randOben = std::clamp<int16_t>(rs.DruckRandOben, 0, 100);
  g.schrift = std::clamp<int16_t>(rs.DruckSchrift, 8, 12);
  g.fett = rs.DruckStil == 0;
  // An empty first title is the kind's default, as the print dialog shows it.
  g.titel1 = rs.DruckTitel1.empty() ? Vorgabetitel(rs.DruckBericht, rs) : Titel_des_Monats(rs.DruckTitel1, rs);
  g.titel2 = rs.DruckTitel2;
  return g;
}

void Seite_zeichnen(pf::PageCanvas& seite, const Seitengestaltung& gestaltung, std::span<const std::string> fusszeilen,
                    std::span<const std::string> koerper) {
  seite.font = pf::PrintTitleFont(kTitelGroesse, true);
  seite.currentY = gestaltung.randOben;
  const std::string titel[] = {gestaltung.titel1, gestaltung.titel2};
  Zeilen(seite, gestaltung.randLinks, titel);

  // The footer keeps the titles' font, small and regular.
  seite.font = pf::PrintTitleFont(kFussGroesse);
  seite.currentY = kFussObenMm;
  Zeilen(seite, gestaltung.randLinks, fusszeilen);

  seite.font = pf::PrintFixedFont(gestaltung.schrift, gestaltung.fett);
  seite.currentY = gestaltung.randOben + kKoerperAbstandMm;
  Zeilen(seite, gestaltung.randLinks, koerper);
}

}  // namespace tarvex::printing
