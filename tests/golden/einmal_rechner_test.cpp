// The command-line calculator takes a one-off payment's annual wages from the same place as the
// window: June 2010, class I, 1.000 a month, born 1944 (relief from 2009: 33,6 %, at most 1.596),
// a payment of 3.000, the year so far projected or typed as the automatic fill writes it
// (5 x 1.000). The official program 2010 gives 324,00 wage tax, 17,82 surcharge and 29,16
// church tax on it (derived step by step in tests/core/einmaljahreslohn_test.cpp).

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::rechnen {
namespace {

TEST(ProfilrechnerTest, OneOffPaymentWithTheAgeReliefInBothMethods) {
  for (const char* methode : {"EZModus=0\n", "EZModus=1\nSteuerBruttoBisher=5000\n"}) {
    SCOPED_TRACE(methode);
    std::istringstream ein(std::string("JahrCode=110\nRechenMonat=6\nGeldEingabe=1000\nAlter64=1\n"
                                       "GeburtsjahrIndex=5\nEZBetrag=3000\n") +
                           methode);
    std::ostringstream aus, fehler;
    Profilrechner rechner;
    ASSERT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), 0) << fehler.str();
    for (const char* zeile : {"Einmal(1)=324,00\n", "Einmal(2)=17,82\n", "Einmal(3)=29,16\n"}) {
      EXPECT_NE(aus.str().find(zeile), std::string::npos) << zeile << aus.str();
    }
  }
}

}  // namespace
}  // namespace tarvex::rechnen
