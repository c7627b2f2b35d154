#include "core/tarif/betragstext.hpp"

#include <array>
#include <optional>

#include "core/tarif/kalender.hpp"
#include "platform/numeric/arithmetic.hpp"
#include "platform/numeric/number_format.hpp"
#include "platform/numeric/number_parse.hpp"

namespace tarvex::core {

namespace {

// Every suffix is exactly three characters, so readers can cut it off again.
constexpr const char* kSuffixDM = " DM";
constexpr const char* kSuffixEUR = "EUR";
constexpr const char* kSuffixEuroZeichen = "  €";

std::string Euroendung(const Rechenstand& rs) { return rs.EuroAlsText != 0 ? kSuffixEUR : kSuffixEuroZeichen; }

// DM up to 2001, euro from 2002.
std::string Waehrungsendung(const Rechenstand& rs) { return rs.JahrCode < JC(2002) ? kSuffixDM : Euroendung(rs); }

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A number becomes text in the user's locale before it is aligned.
std::string AlsText(const Rechenstand& rs, const Variant& wert) {
  return platform::PlainNumberText(wert, rs.separators);
}

std::string Feld(std::string_view text, bool linksbuendig, int breite) {
  std::string muster = linksbuendig ? "!" : "";
  muster.append(static_cast<size_t>(breite), '@');
  return platform::PadText(text, muster);
}

constexpr std::array<const char*, 17> kLaender{
    // the new states
    "Berlin", "Brandenburg", "Mecklenburg-Vorpommern", "Sachsen", "Sachsen-Anhalt", "Thüringen",
    // the old states
    "Baden-Württemberg", "Bayern", "Berlin", "Bremen", "Hamburg", "Hessen", "Niedersachsen", "Nordrhein-Westfalen",
    "Rheinland-Pfalz", "Saarland", "Schleswig-Holstein"};

constexpr std::array<const char*, 12> kMonate{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

}  // namespace

std::string Eurowort(const Rechenstand& rs) { return rs.EuroAlsText != 0 ? "EUR" : "€"; }

std::string Waehrungswort(const Rechenstand& rs) { return rs.JahrCode < JC(2002) ? "DM" : Eurowort(rs); }

std::optional<std::string> OhneLetzteZeichen(const std::string& text, int anzahl) {
  size_t ende = text.size();
  for (int i = 0; i < anzahl; ++i) {
    if (ende == 0) return std::nullopt;
    --ende;
    while (ende > 0 && IstFolgebyte(text[ende])) --ende;
  }
  return text.substr(0, ende);
}

std::string Betragstext(const Rechenstand& rs, const Variant& betrag) {
  return platform::FormatNumber(betrag, "Standard", rs.separators) + Waehrungsendung(rs);
}

std::string Abzugstext(const std::string& betragstext) {
  const bool null = betragstext.find_first_of("123456789") == std::string::npos;
  return null ? betragstext : "-" + betragstext;
}

std::string VLAnteiltext(const Rechenstand& rs) {
  if (!(rs.VWLAGAnteil > 0)) return {};
  const std::string anteil = platform::FormatNumber(Variant(rs.VWLAGAnteil), "Fixed", rs.separators);
  return rs.VWLAGzuBrutto != 0 ? anteil + "+" : "(" + anteil + ")";
}

std::string Betragstext_ganz(const Rechenstand& rs, const Variant& betrag) {
  return platform::FormatNumber(betrag, "0", rs.separators) + Waehrungsendung(rs);
}

std::string DMalsEurotext(const Rechenstand& rs, const std::string& betrag) {
  const std::optional<std::string> kopf = OhneLetzteZeichen(betrag, 3);
  if (!kopf) return {};
  const auto dm = platform::ParseLocaleNumber(*kopf, rs.separators);
  // Not a money text, or no exchange rate set: nothing to convert.
  if (!dm || rs.EuroKurs == 0) return {};
  const double euro = platform::Div(platform::ToDouble(*dm), rs.EuroKurs);
  return platform::FormatNumber(euro, "Standard", rs.separators) + Euroendung(rs);
}

std::string Linksbuendig32(const Rechenstand& rs, const Variant& text) { return Feld(AlsText(rs, text), true, 32); }

std::string Linksbuendig25(const Rechenstand& rs, const Variant& text) { return Feld(AlsText(rs, text), true, 25); }

std::string Rechtsbuendig12(const Rechenstand& rs, const Variant& text) { return Feld(AlsText(rs, text), false, 12); }

std::string Rechtsbuendig14(const Rechenstand& rs, const Variant& text) { return Feld(AlsText(rs, text), false, 14); }

std::string Rechtsbuendig24(const std::string& text) { return Feld(text, false, 24); }
std::string Rechtsbuendig35(const std::string& text) { return Feld(text, false, 35); }
std::string Rechtsbuendig48(const std::string& text) { return Feld(text, false, 48); }

void Laenderliste(Rechenstand& rs) {
  for (size_t i = 0; i < kLaender.size(); ++i) rs.LandNamen[i] = kLaender[i];
}

std::string Monatsname(int16_t monat) {
  if (monat < 1 || monat > 12) return {};
  return kMonate[static_cast<size_t>(monat - 1)];
}

}  // namespace tarvex::core
