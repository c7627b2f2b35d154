#include "printing/registrieren.hpp"

#include <gtest/gtest.h>

namespace tarvex::printing {
namespace {

TEST(PrintingRegistrieren, LaesstDieUebrigenBefehleStehen) {
  mainwindow::Fensterregister fenster;
  printing::Registrieren(fenster);
  EXPECT_FALSE(fenster.Angemeldet(mainwindow::Aufruf::Form4));
}

}  // namespace
}  // namespace tarvex::printing
