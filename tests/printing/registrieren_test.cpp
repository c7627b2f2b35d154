/*
 * Runs the printing registration on a fresh window register and checks that mnuDat_Click is
 * registered afterwards while Form4 is still not.
 */
#include "printing/registrieren.hpp"

#include <gtest/gtest.h>

namespace tarvex::printing {
namespace {

TEST(PrintingRegistrieren, LaesstDieUebrigenBefehleStehen) {
  mainwindow::Fensterregister fenster;
  printing::Registrieren(fenster);
  EXPECT_FALSE(fenster.Angemeldet(mainwindow::Aufruf::Form4));
}

TEST(PrintingRegistrieren, DateimenueDruckenUndDruckerwahl) {
  mainwindow::Fensterregister fenster;
  printing::Registrieren(fenster);
  EXPECT_TRUE(fenster.Angemeldet(mainwindow::Aufruf::mnuDat_Click));
}

}  // namespace
}  // namespace tarvex::printing
