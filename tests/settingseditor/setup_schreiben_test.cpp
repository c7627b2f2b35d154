// The settings editor's save: only the keys whose composed value changed go into the file
// as it is at that moment, in place or appended in the save's order, in one atomic write
// in Windows-1252 with CR LF; a failure leaves the file as it was and says why.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ini/file_error.hpp"
#include "platform/ini/private_profile.hpp"
#include "settingseditor/setup.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/setup_zusammensetzung.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/without_root.hpp"

namespace tarvex::settingseditor {
namespace {

namespace fs = std::filesystem;

using support::SetupZusammensetzung;

const std::map<std::string, std::string> kKlasseEins{{"Starteinstellungen/Steuerklasse", "1"}};

fs::path Golden(const char* name) { return support::GoldenFolder("ini") / name; }

// The file's identity and time: an atomic write gives a new inode.
struct Stand {
  ino_t inode;
  timespec geaendert;
};
Stand StandVon(const fs::path& datei) {
  struct stat s {};
  EXPECT_EQ(::stat(datei.c_str(), &s), 0);
  return {s.st_ino, s.st_mtim};
}

TEST(SetupSchreiben, NurDerGeaenderteSchluesselInEinerVollenDatei) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  support::WriteBytes(datei, support::GoldenBytes(Golden("voll.vorher")));
  ASSERT_EQ(Geaenderte_schreiben(datei, SetupZusammensetzung(), SetupZusammensetzung(kKlasseEins)), std::error_code());
  EXPECT_EQ(support::ReadBytes(datei), support::GoldenBytes(Golden("ein_schluessel_geaendert.ini")));
}

TEST(SetupSchreiben, SchluesselDesHauptprogrammsVonZwischendurchBleiben) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  support::WriteBytes(datei, support::GoldenBytes(Golden("voll.vorher")));
  const std::vector<Eintrag> vorher = SetupZusammensetzung();  // the window has read and filled
  // The main program, still running, writes its keys in the meantime.
  ASSERT_TRUE(platform::WritePrivateProfileString("Starteinstellungen", "Freibetr", "0", datei));
  ASSERT_TRUE(platform::WritePrivateProfileString("Warnungen", "Warnen", "-1", datei));
  ASSERT_EQ(Geaenderte_schreiben(datei, vorher, SetupZusammensetzung(kKlasseEins)), std::error_code());
  EXPECT_EQ(support::ReadBytes(datei), support::GoldenBytes(Golden("freibetr_vom_hauptprogramm.ini")));
}

TEST(SetupSchreiben, ErsteSpeicherungLegtOrdnerUndDateiAn) {
  support::TempFolder ordner;
  const auto datei = ordner / "Tarvex" / "tarvex.ini";
  const auto jetzt = SetupZusammensetzung({{"Starteinstellungen/Tooltips", "-1"},
                                           {"Randeinstellung/Fusszeile", "0"},
                                           {"Krankenkassenbeiträge/Kasse1", "AOK Bayern"},
                                           {"Krankenkassenbeiträge/Beitrag1", "1,3"},
                                           {"Randeinstellung/Zeile1", "Gehälter € netto"}});
  ASSERT_EQ(Geaenderte_schreiben(datei, {}, jetzt), std::error_code());
  EXPECT_EQ(support::ReadBytes(datei), support::GoldenBytes(Golden("aus_nichts.ini")));
  // Read back, the editor shows what it saved.
  const Setupwerte w = Starteinstellungen_lesen(datei, {",", "."});
  EXPECT_EQ(w.Haftungszeilen[0], "Gehälter € netto");
  EXPECT_EQ(w.Anfangswerte[7], "-1");
}

TEST(SetupSchreiben, UnveraendertesSpeichernSchreibtNichts) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  const std::string vorher = support::GoldenBytes(Golden("voll.vorher"));
  support::WriteBytes(datei, vorher);
  const Stand alt = StandVon(datei);
  EXPECT_EQ(Geaenderte_schreiben(datei, SetupZusammensetzung(kKlasseEins), SetupZusammensetzung(kKlasseEins)),
            std::error_code());
  const Stand neu = StandVon(datei);
  EXPECT_EQ(neu.inode, alt.inode) << "the file was replaced";
  EXPECT_EQ(neu.geaendert.tv_sec, alt.geaendert.tv_sec);
  EXPECT_EQ(neu.geaendert.tv_nsec, alt.geaendert.tv_nsec);
  EXPECT_EQ(support::ReadBytes(datei), vorher);

  // Without a file nothing is created either, not even the folder.
  const auto keine = ordner / "Neu" / "tarvex.ini";
  EXPECT_EQ(Geaenderte_schreiben(keine, SetupZusammensetzung(), SetupZusammensetzung()), std::error_code());
  EXPECT_FALSE(fs::exists(ordner / "Neu"));
}

TEST(SetupSchreiben, WertOhnePlatzInWindows1252SchreibtDieDateiInUtf8) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  support::WriteBytes(datei,
                      "[Randeinstellung]\r\nAnfangstext=M\xFC"
                      "ller\r\n");
  // "Привет" has no place in Windows-1252: the whole file goes UTF-8 behind the byte-order
  // mark, ü as C3 BC.
  ASSERT_EQ(Geaenderte_schreiben(datei, {}, {{"Randeinstellung", "Zeile1", "Привет"}}), std::error_code());
  EXPECT_EQ(support::ReadBytes(datei), "\xEF\xBB\xBF[Randeinstellung]\r\nAnfangstext=Müller\r\nZeile1=Привет\r\n");
}

// Every step of the save failing in turn (write, fsync, close, rename) leaves the old file
// byte for byte and gives a reason.
TEST(SetupSchreiben, UnterbrochenesSpeichernLaesstDieAlteDatei) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  const std::string alt =
      "[Randeinstellung]\r\nAnfangstext=M\xFC"
      "ller\r\n";
  support::WriteBytes(datei, alt);
  support::ExpectEveryInterruptedSaveKeepsTheOldFile(datei, [&] {
    return !Geaenderte_schreiben(datei, {}, {{"Randeinstellung", "Zeile1", "neu"}});
  });
}

TEST(SetupSchreiben, ZeilenumbruchImWertWirdLeerzeichen) {
  support::TempFolder ordner;
  const auto datei = ordner / "tarvex.ini";
  ASSERT_EQ(Geaenderte_schreiben(datei, {}, {{"Randeinstellung", "Zeile1", "a\r\nb\nc"}}), std::error_code());
  EXPECT_EQ(support::ReadBytes(datei), "[Randeinstellung]\r\nZeile1=a b c\r\n");
}

// A failed save: false, a German reason, and the file as before.
TEST(SetupSchreiben, DateiUeber16MebibyteWirdNichtGelesenUndNichtErsetzt) {
  support::TempFolder ordner;
  const fs::path datei = ordner / "tarvex.ini";
  std::string alt = "[Starteinstellungen]\r\nSteuerklasse=3\r\n";
  alt.resize((size_t{16} << 20) + 1, '\n');
  support::WriteBytes(datei, alt);
  EXPECT_EQ(
      platform::FileErrorReason(Geaenderte_schreiben(datei, SetupZusammensetzung(), SetupZusammensetzung(kKlasseEins))),
      "Die Datei ist zu groß.");
  EXPECT_EQ(support::ReadBytes(datei), alt);
}

TEST(SetupSchreiben, FehlschlaegeSagenWarumUndLassenDieDateiStehen) {
  const std::string alt = "[Starteinstellungen]\r\nSteuerklasse=3\r\n";
  using fs::perms;
  const perms lesbar = perms::owner_read | perms::group_read | perms::others_read;
  const perms betretbar = lesbar | perms::owner_exec | perms::group_exec | perms::others_exec;
  struct Fall {
    const char* name;
    // Prepares the folder and gives the file to save into.
    std::function<fs::path(const fs::path&)> vorbereiten;
    bool ohneRoot;  // only an ordinary user is refused
    std::string grund;
  };
  const Fall faelle[] = {
      {"Ordner nicht beschreibbar",
       [&](const fs::path& o) {
         fs::create_directory(o / "Tarvex");
         support::WriteBytes(o / "Tarvex" / "tarvex.ini", alt);
         fs::permissions(o / "Tarvex" / "tarvex.ini",
                         lesbar | perms::owner_write | perms::group_write | perms::others_write);
         fs::permissions(o / "Tarvex", betretbar);
         return o / "Tarvex" / "tarvex.ini";
       },
       true, "Zugriff verweigert."},
      {"Datei schreibgeschuetzt",
       [&](const fs::path& o) {
         support::WriteBytes(o / "tarvex.ini", alt);
         fs::permissions(o / "tarvex.ini", lesbar);
         return o / "tarvex.ini";
       },
       // A file nobody may write is protected for the superuser too.
       false, "Die Datei ist schreibgeschützt."},
      {"Datei nicht lesbar",
       [&](const fs::path& o) {
         support::WriteBytes(o / "tarvex.ini", alt);
         fs::permissions(o / "tarvex.ini", perms::owner_write);
         return o / "tarvex.ini";
       },
       true, "Zugriff verweigert."},
      {"Datei ist ein Ordner",
       [&](const fs::path& o) {
         fs::create_directories(o / "tarvex.ini");
         return o / "tarvex.ini";
       },
       false, "Unter diesem Namen besteht bereits ein Ordner."},
      {"Ordnername ist eine Datei",
       [&](const fs::path& o) {
         support::WriteBytes(o / "Tarvex", alt);
         return o / "Tarvex" / "tarvex.ini";
       },
       false, "Ein Teil des Pfades ist eine Datei, kein Ordner."},
  };
  for (const Fall& f : faelle) {
    support::TempFolder ordner;
    fs::permissions(ordner.path(), betretbar | perms::owner_write);
    const fs::path datei = f.vorbereiten(ordner.path());
    const auto speichern = [&] {
      const std::error_code fehler =
          Geaenderte_schreiben(datei, SetupZusammensetzung(), SetupZusammensetzung(kKlasseEins));
      return fehler ? platform::FileErrorReason(fehler) : std::string("gespeichert");
    };
    const auto ergebnis = f.ohneRoot ? support::RunWithoutRoot(speichern) : speichern();
    if (!ergebnis) {
      ADD_FAILURE() << f.name << ": no way to give up root here";
      continue;
    }
    EXPECT_EQ(*ergebnis, f.grund) << f.name;
    // Whatever stood there is unchanged, and no temporary file is left beside it.
    fs::permissions(ordner.path(), perms::owner_all, fs::perm_options::add);
    const fs::path stehend = fs::is_regular_file(ordner / "Tarvex") ? ordner / "Tarvex" : datei;
    if (fs::is_regular_file(stehend)) {
      fs::permissions(stehend, perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(support::ReadBytes(stehend), alt) << f.name;
      EXPECT_EQ(std::distance(fs::directory_iterator(stehend.parent_path()), fs::directory_iterator()), 1) << f.name;
    }
  }
}

}  // namespace
}  // namespace tarvex::settingseditor
