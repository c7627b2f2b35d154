// The settings editor's save through its buttons: only the keys the user changed reach the
// file, in place, byte for byte as the golden files under tests/golden/ini show (Windows-1252,
// CR LF); a failure or a password mismatch shows its message, leaves the file and keeps the
// window open with every edit; the start password is stored only as a record the main
// program's check accepts, and never as text.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ini/private_profile.hpp"
#include "platform/security/start_password.hpp"
#include "tests/settingseditor/setupform_fixture.hpp"
#include "tests/support/golden.hpp"

namespace tarvex::settingseditor {
namespace {

using testing::Editor;
using testing::Tippen;

// The base file of the save cases (tests/golden/ini/setupform_*.ini hold it with the
// changes of their case).
const std::string kBasis =
    "[Warnungen]\r\nWarnen=0\r\nMUS=0\r\n"
    "[folgender Zeitraum]\r\nKVA=4987,5\r\nHKFB=3714\r\nKVB=14,6\r\n"
    "[Starteinstellungen]\r\nKinderfreibetr\xe4ge=0\r\nSteuerklasse=1\r\nKirchensteuerpflicht=1\r\nNeuland=0\r\n"
    "Land=2\r\nSymbolleiste=0\r\nErl\xe4uterungszeile=1\r\nTooltips=0\r\nSV-Automatik=3\r\nSonder=0\r\n"
    "Knappschaft=0\r\nInsolvenzumlage=1\r\nKVzusatzB=0\r\nFreibetr=-1\r\nTorte=-1\r\n"
    "[Farben]\r\n0=8454143\r\n2=16711680\r\n";

std::filesystem::path Golden(const std::string& name) { return support::GoldenFolder("ini") / (name + ".ini"); }

TEST(SetupformSpeichern, NurGeaenderteSchluesselGoldeneDateien) {
  struct Fall {
    const char* golden;
    bool mitDatei;
    std::function<void(Editor&)> aendern;
  };
  const Fall faelle[] = {
      {"setupform_hkfb_gerade", true,
       [](Editor& e) {
         ASSERT_EQ(e.f().Text2(9).text(), "7428");
         e.f().Text2(9).SetText("14016");
       }},
      {"setupform_hkfb_ungerade", true, [](Editor& e) { e.f().Text2(9).SetText("14017"); }},
      {"setupform_land_keins", true, [](Editor& e) { e.f().Kombi1.SetListIndex(-1); }},
      {"setupform_tooltips_symbolleiste", true,
       [](Editor& e) {
         e.f().Symbol.Click();
         e.f().ToolT.Click();
       }},
      {"setupform_sonder", true, [](Editor& e) { e.f().Sondertab.Click(); }},
      {"setupform_kvzusatzb", true, [](Editor& e) { e.f().KVPLUSCmb.SetListIndex(13); }},
      {"setupform_farben", true,
       [](Editor& e) {
         e.d.colors.answers = {0x0000FFFF, 0x000000FF};
         e.f().Command1(0).Click();
         e.f().Command1(2).Click();
       }},
      {"setupform_zweimal", true,
       [](Editor& e) {
         e.f().Text3(1).SelectAll();
         Tippen(e.f().Text3(1), "4");
         e.f().Befehl1.Click();
         const std::string nachDemErsten = e.Datei();
         e.f().Befehl1.Click();
         EXPECT_EQ(e.Datei(), nachDemErsten);
       }},
      {"setupform_freibetr_zwischendurch", true,
       [](Editor& e) {
         // The main program switches the extended surface off while the editor is open.
         ASSERT_TRUE(platform::WritePrivateProfileString("Starteinstellungen", "Freibetr", "0", e.datei));
         e.f().Text3(1).SelectAll();
         Tippen(e.f().Text3(1), "4");
       }},
      {"setupform_aus_nichts", false,
       [](Editor& e) {
         ASSERT_EQ(e.f().Text3(1).text(), "3");
         e.f().Text3(1).SelectAll();
         Tippen(e.f().Text3(1), "5");
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.golden);
    Editor e;
    e.Oeffnen(fall.mitDatei ? kBasis : std::string());
    fall.aendern(e);
    e.f().Befehl1.Click();
    EXPECT_TRUE(e.d.messages.shown.empty());
    EXPECT_TRUE(e.f().loaded());
    // Byte for byte: Windows-1252, CR LF, the keys in place.
    EXPECT_EQ(e.Datei(), support::GoldenBytes(Golden(fall.golden)));
  }
}

TEST(SetupformSpeichern, UnveraendertSchreibtNichts) {
  for (const bool mitDatei : {true, false}) {
    SCOPED_TRACE(mitDatei ? "Datei" : "keine Datei");
    Editor e;
    e.Oeffnen(mitDatei ? kBasis : std::string());
    // A change undone before the save is no change.
    e.f().Symbol.Click();
    e.f().Symbol.Click();
    e.f().Befehl1.Click();
    e.f().Befehl3.Click();
    EXPECT_EQ(e.Datei(), mitDatei ? kBasis : "<fehlt>");
    EXPECT_FALSE(e.f().loaded());
  }
}

TEST(SetupformSpeichern, AbbrechenUndSchliessfeldSchreibenNichts) {
  for (const bool schliessfeld : {false, true}) {
    Editor e;
    e.Oeffnen(kBasis);
    e.f().Sondertab.Click();
    if (schliessfeld) {
      e.f().Unload(platform::unload::kControlMenu);
    } else {
      e.f().Befehl2.Click();
    }
    EXPECT_FALSE(e.f().loaded());
    EXPECT_EQ(e.Datei(), kBasis);
    EXPECT_TRUE(e.d.messages.shown.empty());
  }
}

TEST(SetupformSpeichern, FehlschlagMeldetUndLaesstAllesStehen) {
  struct Fall {
    const char* name;
    bool schliessen;  // "S&peichern und Schließen" instead of "&Speichern"
    std::function<std::filesystem::path(Editor&)> verbauen;
    const char* grund;
  };
  constexpr const char* kKeinOrdner = "Ein Teil des Pfades ist eine Datei, kein Ordner.";
  constexpr const char* kEinOrdner = "Unter diesem Namen besteht bereits ein Ordner.";
  const Fall faelle[] = {
      // The data folder's place holds a file: no folder can be made there.
      {"kein Ordner", false,
       [](Editor& e) {
         support::WriteBytes(e.ordner / "Tarvex", "kein Ordner");
         return e.datei;
       },
       kKeinOrdner},
      {"kein Ordner schliessen", true,
       [](Editor& e) {
         support::WriteBytes(e.ordner / "Tarvex", "kein Ordner");
         return e.datei;
       },
       kKeinOrdner},
      // tarvex.ini is a folder: it can be neither read nor replaced.
      {"Datei unlesbar", false,
       [](Editor& e) {
         std::filesystem::create_directories(e.datei);
         return e.datei;
       },
       kEinOrdner},
      {"Datei unlesbar schliessen", true,
       [](Editor& e) {
         std::filesystem::create_directories(e.datei);
         return e.datei;
       },
       kEinOrdner},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    const std::filesystem::path pfad = fall.verbauen(e);
    setupForm& f = e.Oeffnen();
    f.Text3(1).SelectAll();
    Tippen(f.Text3(1), "2");
    (fall.schliessen ? f.Befehl3 : f.Befehl1).Click();
    ASSERT_EQ(e.d.messages.shown.size(), 1u);
    // The common form of a failed file operation.
    EXPECT_EQ(e.d.messages.shown[0].prompt,
              "Die Starteinstellungen konnten nicht gespeichert werden:\n„" + pfad.string() + "“\n" + fall.grund);
    // The editor's own boxes carry the program title, its file errors too.
    EXPECT_EQ(e.d.messages.shown[0].title, "Tarvex: Starteinstellungen");
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.Text3(1).text(), "2");
    EXPECT_FALSE(std::filesystem::is_regular_file(pfad));
    // Once the obstacle is gone, the same edit is saved.
    std::filesystem::remove_all(e.ordner / "Tarvex");
    f.Befehl1.Click();
    EXPECT_EQ(e.Datei(), "[Starteinstellungen]\r\nSteuerklasse=2\r\n");
  }
}

TEST(SetupformSpeichern, PasswortvergleichNegativ) {
  for (const bool schliessen : {false, true}) {
    SCOPED_TRACE(schliessen ? "Speichern und Schliessen" : "Speichern");
    Editor e;
    setupForm& f = e.Oeffnen(kBasis);
    f.Sondertab.Click();
    // Differing only in letter case.
    f.Text5.SetText("Geheim");
    f.Text6.SetText("geheim");
    (schliessen ? f.Befehl3 : f.Befehl1).Click();
    ASSERT_EQ(e.d.messages.shown.size(), 1u);
    EXPECT_EQ(e.d.messages.shown[0].prompt, "Paßwortvergleich negativ!\nSpeichern abgebrochen!");
    EXPECT_EQ(e.d.messages.shown[0].style, platform::msg::kOkOnly);
    EXPECT_EQ(e.d.messages.shown[0].title, "Tarvex: Starteinstellungen");
    EXPECT_EQ(e.Datei(), kBasis);
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.Text5.text(), "Geheim");
    EXPECT_EQ(f.Text6.text(), "geheim");
    EXPECT_EQ(f.Sondertab.value(), 1);
  }
}

// The stored Pass value of a file.
std::string Pass(const std::filesystem::path& datei) {
  return platform::GetPrivateProfileString("Passwort", "Pass", "", platform::kPasswordRecordBuffer, datei);
}

TEST(SetupformSpeichern, Startpasswort) {
  const std::string alterSatz = platform::HashStartPassword("Alt-123").value();
  const std::string mitPasswort = kBasis + "[Passwort]\r\nPass=" + alterSatz + "\r\n";
  // A value that is no record: an older program's scrambled password.
  const std::string mitAltform = kBasis + "[Passwort]\r\nPass=Zq\x7fW\r\n";
  struct Fall {
    const char* name;
    std::string datei;
    const char* standVorher;
    bool entfernenMoeglich;
    std::function<void(setupForm&)> eingeben;
    const char* richtig;  // the password the main program then accepts, or nullptr
    const char* falsch;   // one it refuses
    const char* standNachher;
  };
  const char* const gesetzt = "Ein Startpaßwort ist gesetzt.";
  const char* const keins = "Es ist kein Startpaßwort gesetzt.";
  const char* const altform =
      "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann nicht geprüft werden.";
  const Fall faelle[] = {
      {"setzen", kBasis, keins, false,
       [](setupForm& f) {
         f.Text5.SetText("Sommer 2024!");
         f.Text6.SetText("Sommer 2024!");
       },
       "Sommer 2024!", "sommer 2024!", gesetzt},
      {"aendern", mitPasswort, gesetzt, true,
       [](setupForm& f) {
         f.Text5.SetText("Neu-456");
         f.Text6.SetText("Neu-456");
       },
       "Neu-456", "Alt-123", gesetzt},
      {"entfernen", mitPasswort, gesetzt, true,
       [](setupForm& f) {
         // What was typed before goes with the tick.
         f.Text5.SetText("Neu-456");
         f.Text6.SetText("Neu-4");
         f.PassEntfernen.Click();
         EXPECT_FALSE(f.Text5.enabled);
         EXPECT_EQ(f.Text5.text(), "");
       },
       nullptr, nullptr, keins},
      {"unberuehrt", mitPasswort, gesetzt, true, [](setupForm&) {}, "Alt-123", "Neu-456", gesetzt},
      {"Altform ersetzen", mitAltform, altform, true,
       [](setupForm& f) {
         f.Text5.SetText("Neu-456");
         f.Text6.SetText("Neu-456");
       },
       "Neu-456", "Alt-123", gesetzt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Editor e;
    setupForm& f = e.Oeffnen(fall.datei);
    // Both boxes start empty: the password is never shown.
    EXPECT_EQ(f.Text5.text(), "");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_EQ(f.Text5.passwordChar, "*");
    EXPECT_EQ(f.Passwortstand.caption(), fall.standVorher);
    EXPECT_EQ(f.PassEntfernen.enabled, fall.entfernenMoeglich);
    fall.eingeben(f);
    f.Befehl1.Click();
    EXPECT_TRUE(e.d.messages.shown.empty());
    const std::string datei = e.Datei();
    const std::string pass = Pass(e.datei);
    if (fall.richtig) {
      EXPECT_EQ(pass.rfind("$argon2id$", 0), 0u) << pass;
      std::string richtig = fall.richtig, falsch = fall.falsch;
      EXPECT_EQ(platform::CheckStartPassword(richtig, pass), platform::StartPasswordCheck::kCorrect);
      EXPECT_EQ(platform::CheckStartPassword(falsch, pass), platform::StartPasswordCheck::kWrong);
      // The password itself stands nowhere in the file.
      EXPECT_EQ(datei.find(fall.richtig), std::string::npos);
    } else {
      EXPECT_EQ(pass, "");
      EXPECT_NE(datei.find("Pass=\r\n"), std::string::npos);
    }
    // The typed texts are gone after the save.
    EXPECT_EQ(f.Text5.text(), "");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_EQ(f.Passwortstand.caption(), fall.standNachher);
    EXPECT_EQ(f.PassEntfernen.value(), 0);
    EXPECT_TRUE(f.Text5.enabled);
  }
}

// A value that only starts like a record cannot be checked: the main program refuses to
// start with it, so the editor says so too.
TEST(SetupformSpeichern, BeschaedigterPasswortsatzIstAltform) {
  Editor e;
  setupForm& f = e.Oeffnen(kBasis + "[Passwort]\r\nPass=$argon2id$kaputt\r\n");
  EXPECT_EQ(f.Passwortstand.caption(),
            "Das gespeicherte Startpaßwort stammt aus einer älteren Programmversion und kann nicht geprüft werden.");
}

// Closing without a save leaves no typed password in the window.
TEST(SetupformSpeichern, SchliessenLeertDiePasswortfelder) {
  Editor e;
  setupForm& f = e.Oeffnen(kBasis);
  f.Text5.SetText("Geheim-1");
  f.Text6.SetText("Geheim-2");
  f.Befehl2.Click();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(f.Text5.text(), "");
  EXPECT_EQ(f.Text6.text(), "");
  EXPECT_EQ(e.Datei(), kBasis);
}

TEST(SetupformSpeichern, UnberuehrteAltformBleibt) {
  const std::string mitAltform = kBasis + "[Passwort]\r\nPass=Zq\x7fW\r\n";
  Editor e;
  setupForm& f = e.Oeffnen(mitAltform);
  f.Text3(1).SelectAll();
  Tippen(f.Text3(1), "4");
  f.Befehl1.Click();
  EXPECT_EQ(Pass(e.datei), "Zq\x7fW");
}

}  // namespace
}  // namespace tarvex::settingseditor
