// The menu entries installed with the programs must be ones the desktops accept: one group
// "Desktop Entry", key=value lines, the required keys, lists ended by ";", and a command
// that names the installed program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> Eintrag(const std::string& datei, std::string& gruppe) {
  std::ifstream ein(datei);
  std::map<std::string, std::string> werte;
  for (std::string zeile; std::getline(ein, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (zeile.front() == '[') {
      EXPECT_TRUE(gruppe.empty()) << "a second group: " << zeile;
      gruppe = zeile;
      continue;
    }
    const size_t gleich = zeile.find('=');
    EXPECT_NE(gleich, std::string::npos) << zeile;
    if (gleich == std::string::npos) continue;
    EXPECT_TRUE(werte.emplace(zeile.substr(0, gleich), zeile.substr(gleich + 1)).second) << "twice: " << zeile;
  }
  return werte;
}

// Both programs have an entry: the calculator, which takes the opened file as its command
// line, and its settings editor, which takes none.
TEST(DesktopEintrag, IstGueltigUndStartetDasProgramm) {
  struct Fall {
    const char* datei;
    const char* name;
    const char* befehl;
  };
  for (const Fall& fall : {Fall{"/mainwindow/tarvex.desktop", "Tarvex", "tarvex %f"},
                           Fall{"/settingseditor/tarvexset.desktop", "Tarvexset", "tarvexset"}}) {
    SCOPED_TRACE(fall.datei);
    std::string gruppe;
    const auto werte = Eintrag(std::string(TARVEX_SOURCE_DIR) + fall.datei, gruppe);
    EXPECT_EQ(gruppe, "[Desktop Entry]");
    EXPECT_EQ(werte.at("Type"), "Application");
    EXPECT_EQ(werte.at("Name"), fall.name);
    EXPECT_EQ(werte.at("Exec"), fall.befehl);
    EXPECT_EQ(werte.at("Icon"), "tarvex");
    EXPECT_FALSE(werte.at("Comment").empty());
    EXPECT_EQ(werte.at("Categories"), "Office;Finance;");
    for (const char* liste : {"Categories", "Keywords"}) EXPECT_EQ(werte.at(liste).back(), ';') << liste;
  }
}

// A double-click on an income profile opens it in Tarvex: its entry names the file type that
// the installation declares for *.ein, the settings editor's names none.
TEST(DesktopEintrag, TarvexOeffnetEinkommensProfile) {
  struct Fall {
    const char* datei;
    const char* typen;  // "": no MimeType key
  };
  for (const Fall& fall : {Fall{"mainwindow/tarvex.desktop", "application/x-tarvex-profil;"},
                           Fall{"settingseditor/tarvexset.desktop", ""}}) {
    SCOPED_TRACE(fall.datei);
    std::string gruppe;
    const auto werte = Eintrag((std::filesystem::path(TARVEX_SOURCE_DIR) / fall.datei).string(), gruppe);
    const auto typen = werte.find("MimeType");
    EXPECT_EQ(typen == werte.end() ? std::string() : typen->second, fall.typen);
  }
}

// The menus show the program's picture: the entry names the icon that is installed into the
// hicolor theme as a scalable picture under that name.
TEST(DesktopEintrag, NenntDasProgrammbild) {
  std::string gruppe;
  const auto werte = Eintrag(std::string(TARVEX_SOURCE_DIR) + "/mainwindow/tarvex.desktop", gruppe);
  ASSERT_EQ(werte.count("Icon"), 1u);
  EXPECT_EQ(werte.at("Icon"), "tarvex");
  std::ifstream bild(std::string(TARVEX_SOURCE_DIR) + "/mainwindow/bilder/" + werte.at("Icon") + ".svg");
  ASSERT_TRUE(bild) << "no picture of that name";
  const std::string inhalt((std::istreambuf_iterator<char>(bild)), std::istreambuf_iterator<char>());
  EXPECT_NE(inhalt.find("<svg"), std::string::npos);
}

}  // namespace
