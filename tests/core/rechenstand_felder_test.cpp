#include "core/tarif/rechenstand_felder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tarvex::core {
namespace {

// The type a member is declared with, as the table must describe it: element type and count.
struct Deklaration {
  std::string name;
  std::string typ;
};

// Every member declaration of struct Rechenstand, in order, whatever its type or initialiser.
std::vector<Deklaration> DeklarierteMitglieder() {
  std::ifstream header(std::string(TARVEX_SOURCE_DIR) + "/core/tarif/rechenstand.hpp");
  EXPECT_TRUE(header) << "header not found";
  std::stringstream text;
  text << header.rdbuf();
  const std::string source = text.str();
  const size_t anfang = source.find("struct Rechenstand {");
  const size_t ende = source.find("\n};", anfang);
  EXPECT_NE(anfang, std::string::npos);
  const std::string koerper = source.substr(anfang, ende - anfang);
  const std::regex zeile(R"(\n\s+([A-Za-z_][\w:<>, ]*?)\s+(\w+)\s*(?:\{[^;]*\}|=[^;]*)?;)");
  std::vector<Deklaration> mitglieder;
  for (auto it = std::sregex_iterator(koerper.begin(), koerper.end(), zeile); it != std::sregex_iterator(); ++it) {
    mitglieder.push_back({(*it)[2].str(), (*it)[1].str()});
  }
  return mitglieder;
}

// The table's type of a scalar element type, or nothing for a type the table cannot hold.
std::optional<Feldtyp> ElementTyp(const std::string& typ) {
  static const std::map<std::string, Feldtyp> kTypen{
      {"int16_t", Feldtyp::Int16},    {"int32_t", Feldtyp::Int32},     {"float", Feldtyp::Single},
      {"double", Feldtyp::Double},    {"Currency", Feldtyp::Currency}, {"Variant", Feldtyp::Variant},
      {"std::string", Feldtyp::Text},
  };
  const auto it = kTypen.find(typ);
  if (it == kTypen.end()) return std::nullopt;
  return it->second;
}

// Every member declared in the state's header is reachable by name with its declared type
// and element count, so profile files and the golden-profile program never silently miss
// or misread a member added later. Only the per-year tables, the separators and the memory of
// the one-off decision (what the March clause and the automatic values were last decided for,
// never written to a file) stay out.
TEST(RechenstandFelderTest, CoversEveryDeclaredMember) {
  const std::regex feld(R"(std::array<([\w:]+), (\d+)>)");
  std::vector<std::string> erwartet;
  for (const Deklaration& d : DeklarierteMitglieder()) {
    if (d.typ == "Jahrestabellen" || d.typ == "platform::Separators" || d.typ == "Einmalgedaechtnis" ||
        d.typ == "Jahresangaben")
      continue;
    std::string element = d.typ;
    size_t anzahl = 1;
    std::smatch m;
    if (std::regex_match(d.typ, m, feld)) {
      element = m[1].str();
      anzahl = std::stoul(m[2].str());
    }
    const std::optional<Feldtyp> typ = ElementTyp(element);
    EXPECT_TRUE(typ.has_value()) << d.name << ": the member table cannot hold the type " << d.typ;
    erwartet.push_back(d.name);
    const Feld* f = FeldSuchen(d.name);
    EXPECT_NE(f, nullptr) << d.name;
    if (f == nullptr || !typ) continue;
    EXPECT_EQ(f->typ, *typ) << d.name;
    EXPECT_EQ(f->anzahl, anzahl) << d.name;
  }
  // The names in order: a member missing from the table, or one the table adds, shows here.
  std::vector<std::string> tabelle;
  for (const Feld& f : RechenstandFelder()) tabelle.emplace_back(f.name);
  EXPECT_EQ(tabelle, erwartet) << "the table lists the members in declaration order";
}

TEST(RechenstandFelderTest, AddressesReachTheMembers) {
  Rechenstand rs;
  const Feld* klasse = FeldSuchen("LStKlasse");
  ASSERT_NE(klasse, nullptr);
  EXPECT_EQ(klasse->typ, Feldtyp::Int16);
  *static_cast<int16_t*>(klasse->adresse(rs, 0)) = 3;
  EXPECT_EQ(rs.LStKlasse, 3);

  const Feld* abzug = FeldSuchen("NettoBeAbzug");
  ASSERT_NE(abzug, nullptr);
  EXPECT_EQ(abzug->typ, Feldtyp::Single);
  EXPECT_EQ(abzug->anzahl, 5u);
  *static_cast<float*>(abzug->adresse(rs, 2)) = 12.5f;
  EXPECT_EQ(rs.NettoBeAbzug[2], 12.5f);

  EXPECT_EQ(FeldSuchen("GibtEsNicht"), nullptr);
}

}  // namespace
}  // namespace tarvex::core
