#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/tarif/rechenstand_felder.hpp"

namespace tarvex::core {
namespace {

// Every member declared in the state's header is reachable by name, so profile files and
// the golden-profile program never silently miss a member added later.
TEST(RechenstandFelderTest, CoversEveryDeclaredMember) {
  std::ifstream header(std::string(TARVEX_SOURCE_DIR) + "/core/tarif/rechenstand.hpp");
  ASSERT_TRUE(header) << "header not found";
  std::stringstream text;
  text << header.rdbuf();
  const std::string source = text.str();
  const std::regex member(R"(\n\s+(?:std::array<[\w:]+, \d+>|int16_t|int32_t|float|double|Currency|Variant|std::string) (\w+)\{\};)");
  int declared = 0;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), member); it != std::sregex_iterator(); ++it) {
    ++declared;
    EXPECT_NE(FeldSuchen((*it)[1].str()), nullptr) << (*it)[1].str();
  }
  EXPECT_EQ(declared, static_cast<int>(RechenstandFelder().size()));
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
