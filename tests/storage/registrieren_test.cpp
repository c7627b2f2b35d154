#include "storage/registrieren.hpp"

#include <gtest/gtest.h>

namespace tarvex::storage {
namespace {

TEST(StorageRegistrieren, MeldetDenDateidienstUndDieSpeicherorteAn) {
  mainwindow::Fensterregister fenster;
  storage::Registrieren(fenster);
  EXPECT_NE(fenster.Dateien(), nullptr);
}

}  // namespace
}  // namespace tarvex::storage
