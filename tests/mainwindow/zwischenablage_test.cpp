// The menu "&Kopieren": the texts of allowances, contributions and single amounts for a
// fixed profile against the golden texts in tests/golden/clipboard (each with the derivation
// of its figures), the rules of single lines in further cases, and the window picture on
// the clipboard and in a bitmap file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini/atomic_file.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/profil_am_hauptfenster.hpp"

namespace tarvex::mainwindow {
namespace {

using testing::Hauptfenster;
namespace fs = std::filesystem;

// A golden text: its lines without the derivation, joined by CR LF as the program joins
// the clipboard's lines; the file's own last line end is not part of the text.
std::string GoldenerText(const std::string& name) {
  const fs::path datei = support::GoldenFolder("clipboard") / name;
  EXPECT_TRUE(fs::is_regular_file(datei)) << name;
  return support::GoldenText(datei, "\r\n");
}

// Splits at CR LF, keeping empty lines at either end.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t anfang = 0;
  for (size_t ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    zeilen.push_back(text.substr(anfang, ende - anfang));
  }
  zeilen.push_back(text.substr(anfang));
  return zeilen;
}

// The fixed profile of the golden texts, set up as the golden profiles are: 2023, January,
// class I, no children, general table, church tax 9 %, Nordrhein-Westfalen, health rate
// 14.6 %, with the year and month chosen through their controls (which name the labels of
// the year) and the gross 3000 through its scroll bar. The texts a profile holds are set as
// they would stand.
struct Kopierprofil : Hauptfenster {
  Kopierprofil() {
    rs.WarnungenAus = 1;
    rs.SteuerfreiText = "davon steuerfrei im Monat:";
    rs.NettoAbzugText1 = "Netto-Be-/Abzug 1:";
    rs.NettoAbzugText2 = "Netto-Be-/Abzug 2:";
    rs.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
    lohn.Steuerklasse(1).SetValue(true);
    lohn.Kinder(0).SetValue(true);
    lohn.VorPausch(0).SetValue(true);
    lohn.Option3D1(123 - 92).SetValue(true);
    lohn.Monatsgeber.SetValue(1);
    lohn.GeldEingabe.SetValue(3000);
  }
};

TEST(Zwischenablage, TexteDesFestenProfils) {
  struct Fall {
    const char* kuerzel;
    const char* datei;
  };
  const Fall faelle[] = {
      {"F5", "freibetraege.txt"},    {"F6", "abgaben.txt"}, {"F7", "beides.txt"},
      {"F8", "brutto_netto.txt"},    {"F9", "netto.txt"},   {"Shift+F9", "bruttowert.txt"},
      {"Ctrl+F9", "lohnsteuer.txt"},
  };
  Kopierprofil h;
  ASSERT_EQ(h.lohn.NettoE.caption(), "2.034,76  €");  // the computation ran
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kuerzel);
    platform::MenuItem* eintrag = h.MitKuerzel(f.kuerzel);
    ASSERT_NE(eintrag, nullptr);
    h.dienste.clipboard.SetText("alter Inhalt");
    const int geleert = h.dienste.clipboard.clears;
    eintrag->Click();
    EXPECT_EQ(h.dienste.clipboard.clears, geleert + 1);  // cleared before the text is put there
    const std::string soll = GoldenerText(f.datei);
    EXPECT_EQ(h.dienste.clipboard.text, soll)
        << support::LineDiff(support::Lines(soll), support::Lines(h.dienste.clipboard.text));
  }
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Zwischenablage, AufbauDerTabellen) {
  Kopierprofil h;
  const std::string frei = h.lohn.Freibetraege_Text();
  const std::string abgaben = h.lohn.Abgaben_Text();
  // Allowances: an empty first row, then nine rows of two columns, the last without a line end.
  const std::vector<std::string> freiZeilen = Zeilen(frei);
  ASSERT_EQ(freiZeilen.size(), 10u);
  EXPECT_EQ(freiZeilen[0], "");
  for (size_t i = 1; i < freiZeilen.size(); ++i) {
    EXPECT_EQ(std::count(freiZeilen[i].begin(), freiZeilen[i].end(), '\t'), 1) << freiZeilen[i];
  }
  // Contributions: the period and 22 rows (no one-off payment); both together: no empty row
  // between the blocks.
  EXPECT_EQ(Zeilen(abgaben).size(), 23u);
  const std::vector<std::string> beide = Zeilen(abgaben + frei);
  ASSERT_EQ(beide.size(), 32u);
  EXPECT_EQ(beide[0], "Berechnungsmonat:\tJanuar 2023");
  EXPECT_EQ(beide[22], "Auszahlung:\t2.034,76  €");
  EXPECT_EQ(beide[23], "Summe Kinder+Betreuungs-FB\t0  €");
}

TEST(Zwischenablage, ErsteZeilenNachKlasseKindernUndTabelle) {
  struct Fall {
    const char* name;
    int16_t klasse;
    float kinder;
    int16_t tabelle;
    const char* rahmen;  // caption of the tax-class frame
    const char* zeile1;
    const char* zeile2;
  };
  const Fall faelle[] = {
      {"class I, none", 1, 0.0f, 0, "Steuerklasse", "Steuerklasse: 1\tKinderfreibeträge: 0", "allgemeine Tabelle"},
      {"class III, one and a half", 3, 1.5f, 0, "Steuerklasse", "Steuerklasse: 3\tKinderfreibeträge: 1,5",
       "allgemeine Tabelle"},
      {"class IV, two, special table", 4, 2.0f, 1, "Steuerklasse", "Steuerklasse: 4\tKinderfreibeträge: 2",
       "besondere Tabelle"},
      {"constant rate", 1, 0.0f, 0, "Steuersatz", "Steuersatz: 1\tKinderfreibeträge: 0", "allgemeine Tabelle"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    // The table chosen as the clerk chooses it; the copy names the table the recomputation takes.
    h.lohn.VorPausch(f.tabelle).SetValue(true);
    h.rs.LStKlasse = f.klasse;
    h.rs.KfbZahl = f.kinder;
    h.lohn.Steuerklassenwahl.SetCaption(f.rahmen);
    const std::vector<std::string> zeilen = Zeilen(h.lohn.Abgaben_Text());
    EXPECT_EQ(zeilen[1], f.zeile1);
    EXPECT_EQ(zeilen[2], f.zeile2);
  }
}

TEST(Zwischenablage, ZeilenAusDemRechenstand) {
  // Lines taken from the state as money texts, and the names the settings dialog gives
  // three of them: line index (0-based, the period being line 0), the state, and the expected
  // line.
  struct Fall {
    const char* name;
    size_t zeile;
    void (*setzen)(core::Rechenstand&);
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"tax-free pay", 4,
       [](core::Rechenstand& r) {
         r.SteuerfreiText = "davon steuerfrei im Monat:";
         r.SteuerfreiMonat = 44;
       },
       "davon steuerfrei im Monat:\t44,00  €"},
      {"deviating SV gross", 10, [](core::Rechenstand& r) { r.SVBruttoAbw = 3000; },
       "abweichendes Sozialversicherungsbrutto (z. B. ZVK)\t3.000,00  €"},
      {"chamber levy", 14, [](core::Rechenstand& r) { r.KammerBeitragMonat = 4.5f; }, "Kammerbeitrag:\t4,50  €"},
      {"direct insurance, tax-free law", 17,
       [](core::Rechenstand& r) {
         r.DVNeuesRecht = 1;
         r.DVBeitrag = 100;
       },
       "Beitrag zu einer DV §3 Nr. 63:\t100,00  €"},
      {"direct insurance, flat-tax law", 17,
       [](core::Rechenstand& r) {
         r.DVNeuesRecht = 0;
         r.DVBeitrag = 1752;
       },
       "Beitrag zu einer DV §40 b:\t1.752,00  €"},
      {"net deduction 1", 18,
       [](core::Rechenstand& r) {
         r.NettoAbzugText1 = "Pfändung:";
         r.NettoBeAbzug[0] = -50;
       },
       "Pfändung:\t-50,00  €"},
      {"net addition 3", 20,
       [](core::Rechenstand& r) {
         r.NettoAbzugText3 = "Kindergeld:";
         r.NettoBeAbzug[2] = 250;
       },
       "Kindergeld:\t250,00  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    f.setzen(h.rs);
    EXPECT_EQ(Zeilen(h.lohn.Abgaben_Text())[f.zeile], f.erwartet);
  }
}

// The copy's payment line holds the payment as typed, to the cent, whatever its size.
TEST(Zwischenablage, EinmalzahlungszeileBisAufDenCent) {
  struct Fall {
    double zahlung;
    const char* zeile;
  };
  const Fall faelle[] = {
      {123456.78, "Einmalzahlung:\t123.456,78  €"},
      {100000.05, "Einmalzahlung:\t100.000,05  €"},
      {199999.99, "Einmalzahlung:\t199.999,99  €"},
      {999999.99, "Einmalzahlung:\t999.999,99  €"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    Kopierprofil h;
    h.rs.EZBetrag = support::Euro(f.zahlung);
    const std::vector<std::string> zeilen = Zeilen(h.lohn.Abgaben_Text());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), f.zeile), zeilen.end()) << h.lohn.Abgaben_Text();
  }
}

TEST(Zwischenablage, PersonalkostenansichtNurInDerLetztenZeile) {
  Kopierprofil h;
  // The employer's view: the line reads "Personalkosten:" and NettoP shows the costs,
  // 3000 + the employer's four shares 582.75 = 3582.75.
  h.lohn.Bezeichnung16.SetCaption("Personalkosten:");
  ASSERT_EQ(h.lohn.NettoP.caption(), "3.582,75  €");
  EXPECT_EQ(Zeilen(h.lohn.Abgaben_Text())[22], "Personalkosten:\t3.582,75  €");
  // F8 and F9 still copy the net payout.
  h.lohn.mnuBR.Click();
  EXPECT_EQ(h.dienste.clipboard.text,
            "Berechnungsmonat:\tJanuar 2023\r\nMonatseinkommen (Brutto):\t3.000,00  €\r\nAuszahlung:\t2.034,76  €");
  h.lohn.mnunet.Click();
  EXPECT_EQ(h.dienste.clipboard.text, "2.034,76  €");
}

// A golden profile (tests/golden/profiles or tests/golden/report) computed at a main window;
// `danach` sees the window after the recomputation.
void ProfilAmFenster(const char* art, const std::string& datei, const std::function<void(Lohn&)>& danach) {
  support::ProfilrechnerAmHauptfenster rechner;
  rechner.nachBerechnung = danach;
  std::ifstream ein(support::GoldenFolder(art) / datei, std::ios::binary);
  ASSERT_TRUE(ein) << datei;
  std::ostringstream aus, fehler;
  ASSERT_EQ(rechner.Verarbeiten(ein, datei, aus, fehler, false), 0) << fehler.str();
}

// A money text of the copy ("6.898,30  €") in cents.
int64_t Cent(const std::string& betrag) {
  int64_t cent = 0;
  bool negativ = false;
  for (const char c : betrag.substr(0, betrag.find(' '))) {
    if (c == '-') negativ = true;
    if (c >= '0' && c <= '9') cent = cent * 10 + (c - '0');
  }
  return negativ ? -cent : cent;
}

// A month with a one-off payment: the gross panel holds the month's pay alone, while the taxes,
// contributions and payout include the payment; the copy names the payment after the gross
// and its period first, so its figures add up. March 2023 under the March clause (figures in
// the golden texts' derivations) for F7 and F8.
TEST(Zwischenablage, EinmalzahlungMitMonatUndJahr) {
  ProfilAmFenster("profiles", "regel_maerzklausel_2023.profil", [](Lohn& lohn) {
    const std::string f7 = GoldenerText("beides_maerzklausel_2023.txt");
    EXPECT_EQ(lohn.Abgaben_Text() + lohn.Freibetraege_Text(), f7);
    const std::string f8 = GoldenerText("brutto_netto_maerzklausel_2023.txt");
    EXPECT_EQ(lohn.Brutto_Netto_Text(), f8);
  });
}

// The copy adds up, with the payment under the March clause and without it (June 2016, 1391
// and 8055.36, class VI): gross + payment - taxes - contributions = payout (no other item is
// set in these profiles, so each other line is 0,00).
TEST(Zwischenablage, KopieMitEinmalzahlungGehtAuf) {
  const std::pair<const char*, const char*> profile[] = {{"profiles", "regel_maerzklausel_2023.profil"},
                                                         {"profiles", "regel_einmalzahlung_cent_2016.profil"}};
  for (const auto& [art, datei] : profile) {
    SCOPED_TRACE(datei);
    ProfilAmFenster(art, datei, [](Lohn& lohn) {
      std::map<std::string, int64_t> wert;
      for (const std::string& zeile : Zeilen(lohn.Abgaben_Text())) {
        const size_t tab = zeile.find('\t');
        if (tab != std::string::npos) wert[zeile.substr(0, tab)] = Cent(zeile.substr(tab + 1));
      }
      ASSERT_TRUE(wert.count("Einmalzahlung:"));
      EXPECT_GT(wert["Einmalzahlung:"], 0);
      const int64_t abzuege = wert["Lohnsteuer:"] + wert["Solidaritätszuschlag:"] + wert["Kirchensteuer:"] +
                              wert["Krankenv.:"] + wert["Rentenversicherung:"] + wert["Arbeitslosenversicherung:"] +
                              wert["Pflegev.:"];
      EXPECT_EQ(wert["Monatseinkommen (Brutto):"] + wert["Einmalzahlung:"] - abzuege, wert["Auszahlung:"]);
    });
  }
}

TEST(Zwischenablage, LohnsteuerAlsZahl) {
  // The month's wage tax without currency and grouping, with the user's decimal sign.
  struct Fall {
    platform::Variant steuer;
    const char* dezimal;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {platform::Variant(245.66), ",", "245,66"},
      {platform::Variant(1234.5), ",", "1234,5"},
      {platform::Variant(int16_t{0}), ",", "0"},
      {platform::Variant(245.66), ".", "245.66"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    Hauptfenster h;
    h.rs.separators.decimal = f.dezimal;
    h.rs.separators.grouping = std::string(f.dezimal) == "," ? "." : ",";
    h.lohn.LStMonat = f.steuer;
    h.lohn.mnulohnsteu.Click();
    EXPECT_EQ(h.dienste.clipboard.text, f.erwartet);
  }
}

// ---- Window pictures --------------------------------------------------------------------------

// The renderer's pictures as a test sees them: a few bytes that name the format, or none.
class Bilder : public platform::WindowPictureService {
 public:
  struct Aufnahme {
    platform::Form* form;
    platform::PictureFormat format;
  };
  std::vector<Aufnahme> aufnahmen;
  bool gelingt = true;

  std::vector<uint8_t> Grab(platform::Form& form, platform::PictureFormat format) override {
    aufnahmen.push_back({&form, format});
    if (!gelingt) return {};
    return format == platform::PictureFormat::Png ? std::vector<uint8_t>{0x89, 'P', 'N', 'G'}
                                                  : std::vector<uint8_t>{'B', 'M', 1, 2, 3};
  }
};

std::string Inhalt(const fs::path& datei) {
  std::string bytes;
  return platform::ReadFileBytes(datei, bytes) ? "<fehlt>" : bytes;
}

TEST(Zwischenablage, FensterbildInDieZwischenablage) {
  Hauptfenster h;
  Bilder bilder;
  h.dienste.windowPictures.Use(bilder);
  h.dienste.clipboard.SetText("alter Inhalt");
  h.MitKuerzel("Ctrl+Shift+F3")->Click();
  ASSERT_EQ(bilder.aufnahmen.size(), 1u);
  EXPECT_EQ(bilder.aufnahmen[0].form, &h.lohn);  // the whole main window
  EXPECT_EQ(bilder.aufnahmen[0].format, platform::PictureFormat::Png);
  EXPECT_EQ(h.dienste.clipboard.png, (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  EXPECT_EQ(h.dienste.clipboard.text, "");  // cleared first
  EXPECT_EQ(h.dienste.clipboard.imagesSet, 1);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Zwischenablage, FensterbildOhneAufnahme) {
  // Without a picture (no renderer, or it failed) the clipboard stays as it was and a
  // message says so; the save dialog is not asked for.
  struct Fall {
    const char* name;
    bool mitDienst;
    bool speichern;
    const char* titel;
  };
  const Fall faelle[] = {
      {"copy, no renderer", false, false, "Fensterbild kopieren"},
      {"copy, grab failed", true, false, "Fensterbild kopieren"},
      {"save, grab failed", true, true, "Grafik speichern"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Hauptfenster h;
    Bilder bilder;
    bilder.gelingt = false;
    if (f.mitDienst) h.dienste.windowPictures.Use(bilder);
    h.dienste.clipboard.SetText("alter Inhalt");
    (f.speichern ? h.lohn.mnugrafspei : h.lohn.mnugrafnehm).Click();
    EXPECT_EQ(h.dienste.clipboard.text, "alter Inhalt");
    EXPECT_EQ(h.dienste.clipboard.imagesSet, 0);
    EXPECT_TRUE(h.dienste.files.asked.empty());
    ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Das Fensterbild konnte nicht aufgenommen werden.");
    EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kExclamation);
    EXPECT_EQ(h.dienste.messages.shown[0].title, f.titel);
  }
}

TEST(Zwischenablage, FensterbildAlsBitmapDatei) {
  Hauptfenster h;
  Bilder bilder;
  h.dienste.windowPictures.Use(bilder);
  h.rs.OrdnerGrafiken = (h.ordner.path() / "Grafiken").string();
  const fs::path anderer = h.ordner.path() / "Bilder";
  fs::create_directories(anderer);
  h.dienste.files.answers.push_back((anderer / "fenster.bmp").string());

  h.MitKuerzel("Ctrl+Shift+F4")->Click();
  ASSERT_EQ(bilder.aufnahmen.size(), 1u);
  EXPECT_EQ(bilder.aufnahmen[0].format, platform::PictureFormat::Bmp);
  ASSERT_EQ(h.dienste.files.asked.size(), 1u);
  const auto& dialog = h.dienste.files.asked[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.title, "Grafik speichern");
  EXPECT_EQ(dialog.filter, "Bitmap-Dateien (*.bmp)|*.bmp|");
  // The folder itself, made when missing, with an empty name field.
  EXPECT_EQ(dialog.folder, h.rs.OrdnerGrafiken + "/");
  EXPECT_TRUE(fs::is_directory(h.rs.OrdnerGrafiken));
  EXPECT_EQ(dialog.extension, "bmp");
  EXPECT_EQ(Inhalt(anderer / "fenster.bmp"), std::string("BM\x01\x02\x03", 5));
  // The folder chosen is not remembered; the work picture is cleared after saving and was
  // the size of the whole window.
  EXPECT_EQ(h.rs.OrdnerGrafiken, (h.ordner.path() / "Grafiken").string());
  EXPECT_TRUE(h.lohn.Picture1Bild.empty());
  EXPECT_EQ(h.lohn.Picture1.width, h.lohn.width);
  EXPECT_EQ(h.lohn.Picture1.height, h.lohn.height);
  EXPECT_FALSE(h.lohn.Picture1.visible);
  EXPECT_TRUE(h.dienste.messages.shown.empty());
  // Nothing on the clipboard.
  EXPECT_EQ(h.dienste.clipboard.imagesSet, 0);
}

TEST(Zwischenablage, FensterbildSpeichernAbgebrochen) {
  Hauptfenster h;
  Bilder bilder;
  h.dienste.windowPictures.Use(bilder);
  h.rs.OrdnerGrafiken = h.ordner.path().string();
  h.lohn.mnugrafspei.Click();  // the dialog's script is empty: Cancel
  ASSERT_EQ(h.dienste.files.asked.size(), 1u);
  // No file; the work picture keeps what it took until the next save.
  EXPECT_TRUE(fs::is_empty(h.ordner.path()));
  EXPECT_EQ(h.lohn.Picture1Bild, (std::vector<uint8_t>{'B', 'M', 1, 2, 3}));
  EXPECT_TRUE(h.dienste.messages.shown.empty());
}

TEST(Zwischenablage, FensterbildSpeichernMisslingt) {
  // The chosen folder is a file, so nothing can be written there.
  Hauptfenster h;
  Bilder bilder;
  h.dienste.windowPictures.Use(bilder);
  const fs::path keinOrdner = h.ordner.path() / "keinordner";
  std::ofstream(keinOrdner) << "x";
  const std::string ziel = (keinOrdner / "fenster.bmp").string();
  h.dienste.files.answers.push_back(ziel);
  const int breite = h.lohn.width;
  h.lohn.mnugrafspei.Click();
  ASSERT_EQ(h.dienste.messages.shown.size(), 1u);
  // The common form of a failed file operation: what, where, why.
  EXPECT_EQ(h.dienste.messages.shown[0].prompt, "Die Grafik konnte nicht gespeichert werden:\n„" + ziel +
                                                    "“\nEin Teil des Pfades ist eine Datei, kein Ordner.");
  EXPECT_EQ(h.dienste.messages.shown[0].style, platform::msg::kCritical);
  EXPECT_EQ(h.dienste.messages.shown[0].title, "Fehler");
  EXPECT_FALSE(fs::exists(ziel));
  EXPECT_EQ(Inhalt(keinOrdner), "x");
  // The window goes on as it was; a second try works once the target is a folder.
  EXPECT_EQ(h.lohn.width, breite);
  fs::remove(keinOrdner);
  fs::create_directories(keinOrdner);
  h.dienste.files.answers.push_back(ziel);
  h.lohn.mnugrafspei.Click();
  EXPECT_EQ(h.dienste.messages.shown.size(), 1u);
  EXPECT_EQ(Inhalt(ziel), std::string("BM\x01\x02\x03", 5));
}

}  // namespace
}  // namespace tarvex::mainwindow
