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

// The previous December's health rate of a payment under the March clause is the window's:
// January 2004, class I, 3.000,11 a month, the health bar at 13,9 % (each insurer had its own
// rate then; the profile's is the one the program knows), a payment of 794,18.
//   January's share of the 2004 health ceiling (3.487,50) leaves 3.487,50 - 3.000,11 = 487,39,
//   less than the payment: it is settled in December 2003 (§ 23a Abs. 4 SGB IV), whose year
//   as twelve months of the pay (36.001,32) leaves room for all of it under the 2003 ceilings
//   (health 41.400, pension 61.200). December 2003's rates, the employee's half:
//     health 13,9 / 2 = 6,95 %: 794,18 x 6,95 % = 55,19551 -> 55,20;
//     pension 19,5 / 2: 794,18 x 9,75 % = 77,43255 -> 77,43;
//     unemployment 6,5 / 2: 794,18 x 3,25 % = 25,81085 -> 25,81;
//     care 1,7 / 2: 794,18 x 0,85 % = 6,75053 -> 6,75.
//   A December rate the lines state (14,6 after the bar) stays: 794,18 x 7,3 % = 57,97514 -> 57,98.
TEST(ProfilrechnerTest, MarchClauseTakesTheWindowsPreviousDecemberRate) {
  struct Fall {
    const char* name;
    const char* zeilen;
    const char* kv;
  };
  const Fall faelle[] = {
      {"the profile's rate", "", "Einmal(4)=55,20\n"},
      {"a stated rate", "KVSatzVorjahr=14.6\n", "Einmal(4)=57,98\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::istringstream ein(std::string("JahrCode=104\nRechenMonat=1\nGeldEingabe=3000\nPfgEingabe=11\n"
                                       "HBildlauf1=139\nEZBetrag=794.18\nMaerzKlausel=-1\n") +
                           f.zeilen);
    std::ostringstream aus, fehler;
    Profilrechner rechner;
    ASSERT_EQ(rechner.Verarbeiten(ein, "t", aus, fehler, false), 0) << fehler.str();
    for (const char* zeile : {f.kv, "Einmal(5)=77,43\n", "Einmal(6)=25,81\n", "Einmal(7)=6,75\n"}) {
      EXPECT_NE(aus.str().find(zeile), std::string::npos) << zeile << aus.str();
    }
  }
}

}  // namespace
}  // namespace tarvex::rechnen
