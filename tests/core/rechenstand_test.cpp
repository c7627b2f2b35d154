/*
 * Default-constructs a Rechenstand and samples two scalars and one table element, each of which
 * must be zero.
 */
#include "core/tarif/rechenstand.hpp"

#include <gtest/gtest.h>

namespace tarvex::core {
namespace {

TEST(RechenstandTest, StartsAtZero) {
  const Rechenstand rs;
  EXPECT_EQ(rs.JahrCode, 0);
  EXPECT_EQ(rs.FaktorverfWert, 0.0);
  EXPECT_TRUE(rs.tabellen.JahrBBGRV[Jahrestabellen::Index(32, 1, 1)] == 0.0f);
}

}  // namespace
}  // namespace tarvex::core
