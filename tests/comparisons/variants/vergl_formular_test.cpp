// The comparison window's layout as its control table builds it, against its dump.
#include <gtest/gtest.h>

#include "tests/comparisons/variants/vergl_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::comparisons::variants {
namespace {

TEST(Vergl, FormularlayoutWieEntworfen) {
  testing::GefuellterVergleich v(2023, kVorsorge);
  EXPECT_TRUE(support::MatchesFormDump(v.fenster(), "vergl"));
}

}  // namespace
}  // namespace tarvex::comparisons::variants
