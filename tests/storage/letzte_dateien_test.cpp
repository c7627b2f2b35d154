#include "storage/letzte_dateien.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::storage {
namespace {

using mainwindow::testing::Hauptfenster;

std::vector<std::string> Liste(const mainwindow::Lohn& lohn) {
  return {lohn.LetzteDateien.begin() + 1, lohn.LetzteDateien.end()};
}

// Each file stands once, by its exact path: a path further down moves to the top and the
// entries above it move down; a sixth path pushes the oldest out.
TEST(LetzteDateien, NeuerPfadKommtNachVorn) {
  struct Fall {
    const char* name;
    std::vector<std::string> gemerkt;
    std::vector<std::string> liste;
  };
  const Fall faelle[] = {
      {"A, B, A", {"/p/A.ein", "/p/B.ein", "/p/A.ein"}, {"/p/A.ein", "/p/B.ein", "", "", ""}},
      {"the last of five again",
       {"/1.ein", "/2.ein", "/3.ein", "/4.ein", "/5.ein", "/1.ein"},
       {"/1.ein", "/5.ein", "/4.ein", "/3.ein", "/2.ein"}},
      {"one from the middle", {"/1.ein", "/2.ein", "/3.ein", "/2.ein"}, {"/2.ein", "/3.ein", "/1.ein", "", ""}},
      {"the same twice", {"/p/A.ein", "/p/A.ein"}, {"/p/A.ein", "", "", "", ""}},
      {"letter case counts", {"/p/A.ein", "/p/a.ein"}, {"/p/a.ein", "/p/A.ein", "", "", ""}},
      {"six files",
       {"/1.ein", "/2.ein", "/3.ein", "/4.ein", "/5.ein", "/6.ein"},
       {"/6.ein", "/5.ein", "/4.ein", "/3.ein", "/2.ein"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    for (const std::string& pfad : f.gemerkt) Dateien_merken(h.lohn, pfad);
    EXPECT_EQ(Liste(h.lohn), f.liste);
    for (size_t platz = 1; platz <= 5; ++platz) {
      EXPECT_EQ(h.Ini("Dateien", std::to_string(platz)), f.liste[platz - 1]) << platz;
      EXPECT_EQ(h.lohn.mnuDat(static_cast<int>(11 + platz)).visible, !f.liste[platz - 1].empty()) << platz;
    }
    EXPECT_TRUE(h.lohn.mnuDat(11).visible);
  }
}

// A list from an older start-settings file may name one file twice, or have a gap: the file
// opened stands once at the top, the others keep their order without the gap.
TEST(LetzteDateien, AelterListeMitDoppeltemEintrag) {
  Hauptfenster h;
  h.lohn.LetzteDateien = {"", "/p/A.ein", "/p/B.ein", "/p/A.ein", "", "/p/C.ein"};
  Dateien_merken(h.lohn, "/p/A.ein");
  EXPECT_EQ(Liste(h.lohn), (std::vector<std::string>{"/p/A.ein", "/p/B.ein", "/p/C.ein", "", ""}));
  EXPECT_EQ(h.Ini("Dateien", "3"), "/p/C.ein");
  EXPECT_EQ(h.Ini("Dateien", "4"), "");
  EXPECT_FALSE(h.lohn.mnuDat(15).visible);
}

// The menu shows each path as saved, letter case and umlauts as they are (Linux tells
// "lohn.ein" from "LOHN.EIN"), with "&" doubled so that it is shown rather than taken for
// the access key; the list keeps the paths exactly.
TEST(LetzteDateien, MenueZeigtDenPfadWieGespeichertMitVerdoppeltemUnd) {
  struct Fall {
    const char* pfad;
    const char* menue;
  };
  const Fall faelle[] = {
      {"/home/anna/.config/Tarvex/Daten/p3_hb.ein", "/home/anna/.config/Tarvex/Daten/p3_hb.ein"},
      {"/home/anna/Müller & Söhne/Gehalt&Co.ein", "/home/anna/Müller && Söhne/Gehalt&&Co.ein"},
      {"/daten/Straße/Été.ein", "/daten/Straße/Été.ein"},
      {"/daten/&&/a&.EIN", "/daten/&&&&/a&&.EIN"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    Hauptfenster h;
    Dateien_merken(h.lohn, f.pfad);
    EXPECT_EQ(h.lohn.mnuDat(12).caption, f.menue);
    EXPECT_EQ(h.lohn.LetzteDateien[1], f.pfad);
    EXPECT_EQ(h.Ini("Dateien", "1"), f.pfad);
  }
}

// A path the start settings cannot hold as it is leaves the list and the file untouched,
// without a word: a line break would end the value, blanks at its end would be lost.
TEST(LetzteDateien, PfadDenDieStarteinstellungenNichtHaltenWirdUebergangen) {
  for (const std::string pfad : {"/p/Lohn\n2023/a.ein", "/p/Lohn\r2023/a.ein", "/p/a.ein ", "/p/a.ein\t"}) {
    SCOPED_TRACE(pfad);
    Hauptfenster h;
    Dateien_merken(h.lohn, "/p/vorher.ein");
    Dateien_merken(h.lohn, pfad);
    EXPECT_EQ(Liste(h.lohn), (std::vector<std::string>{"/p/vorher.ein", "", "", "", ""}));
    EXPECT_EQ(h.Ini("Dateien", "1"), "/p/vorher.ein");
    EXPECT_EQ(h.Ini("Dateien", "2"), "");
    EXPECT_TRUE(h.dienste.messages.shown.empty());
    EXPECT_FALSE(h.lohn.StarteinstellungFehlerGezeigt);
  }
}

TEST(LetzteDateien, LangerPfadWirdGanzGespeichert) {
  Hauptfenster h;
  const std::string pfad = "/" + std::string(300, 'x') + "/profil.ein";
  Dateien_merken(h.lohn, pfad);
  EXPECT_EQ(platform::GetPrivateProfileString("Dateien", "1", "", 1000, h.rs.IniPfad), pfad);
}

TEST(LetzteDateien, LeereListeVerbirgtTrennlinieUndEintraege) {
  Hauptfenster h;
  h.lohn.mnuDat(11).SetVisible(true);
  h.lohn.mnuDat(14).SetVisible(true);
  Letzte_Dateien_zeigen(h.lohn);
  for (int i = 11; i <= 16; ++i) EXPECT_FALSE(h.lohn.mnuDat(i).visible) << i;
}

}  // namespace
}  // namespace tarvex::storage
