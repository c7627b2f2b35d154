// The hour tables of the hourly wage window: the dialogs, the table saved as designed byte
// for byte, a save and a load giving back every field, the column boxes' odd order, texts
// with commas, quotes and umlauts, files with fewer items or bytes of any kind, the
// surcharge-hours warning during a load, and the failures: an unreadable file keeps the
// inputs, a folder that cannot be written says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "hourly/stundentafel.hpp"
#include "platform/ini/text_encoding.hpp"
#include "platform/services/message_service.hpp"
#include "tests/support/failing_saves.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/hauptfenster_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::hourly {
namespace {

namespace fs = std::filesystem;
namespace pf = tarvex::platform;
using mainwindow::testing::Hauptfenster;

constexpr const char* kFilter = "Stundentafel-Dateien (*.stt)|*.stt|";

// The main window with its folder for hour tables, and the window open on the design.
struct Tafelfenster {
  Hauptfenster h;
  fs::path ordner = h.ordner.path() / "Stunden";
  std::unique_ptr<Form4> f;

  Tafelfenster() {
    fs::create_directories(ordner);
    h.rs.OrdnerStunden = ordner.string();
    f = std::make_unique<Form4>(h.rs, h.lohn.dienste, Anschluss_am_Hauptfenster(h.lohn));
    f->Load();
  }
  void Speichern(const fs::path& datei) {
    h.dienste.files.answers = {datei.string()};
    f->Befehl1(3).Click();
  }
  void Laden(const fs::path& datei) {
    h.dienste.files.answers = {datei.string()};
    f->Befehl1(2).Click();
  }
  // Every input of the window as text, boxes as "X" or "-", in the file's order.
  std::vector<std::string> Felder() {
    std::vector<std::string> t{f->Text5.text()};
    for (int k = 0; k < kZeilen; ++k) t.push_back(f->Text1(k).text());
    for (int k = 0; k < kZeilen; ++k) t.push_back(f->Text2(k).text());
    for (int c = 0; c < kSpalten; ++c) {
      for (int k = 0; k < kZeilen; ++k) t.push_back(f->Zuschlagfeld(c, k).text());
    }
    for (int j = 0; j < kFestteile; ++j) t.push_back(f->Text4(j).text());
    for (int j = 0; j < kFestteile; ++j) t.push_back(f->Text3(j).text());
    for (int j = 0; j < kFestteile; ++j) t.push_back(f->Zufrei(j).value() == 1 ? "X" : "-");
    for (int c = 0; c < kSpalten; ++c) t.push_back(f->Prozentfeld(c).text());
    for (int c = 0; c < kSpalten; ++c) t.push_back(f->Freifeld(c).value() == 1 ? "X" : "-");
    return t;
  }
  size_t Warnungen() const {
    size_t n = 0;
    for (const auto& m : h.dienste.messages.shown) n += m.title == "Bitte korrigieren!" ? 1 : 0;
    return n;
  }
};

// A window filled with a distinct text in every field and a mix of boxes.
void Fuellen(Form4& f) {
  f.Text5.SetText("Juni, \"Nachtschicht\" Küche");
  for (int k = 0; k < kZeilen; ++k) {
    f.Text2(k).SetText(std::to_string(10 + k) + ",5");
    f.Text1(k).SetText(std::to_string(100 + k));
    for (int c = 0; c < kSpalten; ++c) f.Zuschlagfeld(c, k).SetText(std::to_string(c + 1) + "," + std::to_string(k));
  }
  f.Text4(0).SetText("Prämie, jährlich");
  f.Text4(3).SetText("Fahrgeld");
  f.Text3(0).SetText("300");
  f.Text3(3).SetText("45,5");
  f.Zufrei(0).Click();
  f.Zufrei(4).Click();
  f.ZulWert1.SetText("15");
  f.Zulwert4.SetText("-20");
  f.Frei0.Click();
  f.Frei4.Click();
}

TEST(Stundentafel, DialogeStartenImOrdnerFuerStundentafeln) {
  Tafelfenster t;
  const std::vector<std::string> vorher = t.Felder();
  t.f->Befehl1(3).Click();  // cancelled
  t.f->Befehl1(2).Click();  // cancelled
  ASSERT_EQ(t.h.dienste.files.asked.size(), 2u);
  const auto& speichern = t.h.dienste.files.asked[0];
  const auto& laden = t.h.dienste.files.asked[1];
  EXPECT_EQ(speichern.title, "Stundentafel speichern");
  EXPECT_EQ(laden.title, "Stundentafel laden");
  EXPECT_EQ(speichern.filter, kFilter);
  EXPECT_EQ(laden.filter, kFilter);
  // The folder itself (ending in "/"), with an empty name field.
  EXPECT_EQ(speichern.folder, t.ordner.string() + "/");
  EXPECT_EQ(laden.folder, t.ordner.string() + "/");
  EXPECT_EQ(speichern.extension, "stt");
  // Cancel leaves the inputs and writes nothing.
  EXPECT_EQ(t.Felder(), vorher);
  EXPECT_TRUE(fs::is_empty(t.ordner));
  // A folder chosen for one file is not the next dialog's start.
  t.Speichern(t.h.ordner.path() / "anderswo.stt");
  t.f->Befehl1(2).Click();
  EXPECT_EQ(t.h.dienste.files.asked.back().folder, t.ordner.string() + "/");
  EXPECT_EQ(t.h.rs.OrdnerStunden, t.ordner.string());
}

// Tables saved from the window, byte for byte as the hour-table golden files hold them
// (Windows-1252, CR LF), and read back into a fresh window: every field as saved, but what
// the format cannot carry (a '"' comes back as "'", an arrow as "?").
TEST(Stundentafel, GespeichertWieDieGoldenDateien) {
  struct Fall {
    const char* datei;
    std::function<void(Form4&)> eingeben;
    std::vector<std::pair<size_t, std::string>> gelesen;  // Felder() positions that read back otherwise
  };
  const Fall faelle[] = {
      {"standard.stt", [](Form4&) {}, {}},
      {"spalten_1_und_5_steuerfrei.stt",
       [](Form4& f) {
         f.Text5.SetText("Juni");
         f.Text1(0).SetText("160");
         f.Text2(0).SetText("12,50");
         f.Zul(0).SetText("8");
         f.Zul4(0).SetText("2,5");
         f.Zufrei(0).Click();
         f.Frei0.Click();
         f.Frei4.Click();
       },
       {}},
      {"beschriftungen.stt",
       [](Form4& f) {
         f.Text5.SetText("Lohn für März");
         f.Text4(0).SetText("Zulage, steuerfrei");
         f.Text4(1).SetText("Prämie \"Q1\"");
         f.Text4(2).SetText("Überstunden-Zuschuß");
         f.Text4(3).SetText("Fahrgeld 5 €");
         f.Text4(4).SetText("Zuschlag → Nacht");
         f.Text3(0).SetText("1.250,50");
       },
       {{51, "Prämie 'Q1'"}, {54, "Zuschlag ? Nacht"}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.datei);
    Tafelfenster t;
    fall.eingeben(*t.f);
    std::vector<std::string> felder = t.Felder();
    t.Speichern(t.ordner / fall.datei);
    EXPECT_EQ(support::ReadBytes(t.ordner / fall.datei),
              support::GoldenBytes(support::GoldenFolder("stt") / fall.datei));
    EXPECT_TRUE(t.h.dienste.messages.shown.empty());

    Tafelfenster neu;
    neu.Laden(t.ordner / fall.datei);
    for (const auto& [stelle, text] : fall.gelesen) felder[stelle] = text;
    EXPECT_EQ(neu.Felder(), felder);
    EXPECT_EQ(neu.f->Bezeichnung3.caption(), t.f->Bezeichnung3.caption());
    EXPECT_EQ(neu.f->Bezeichnung7.caption(), t.f->Bezeichnung7.caption());
  }
}

// Saved and loaded into a window holding something else, every field comes back; the only
// change is the double quote, which the file cannot hold and which becomes an apostrophe.
TEST(Stundentafel, SpeichernUndLadenGebenJedesFeldZurueck) {
  Tafelfenster t;
  Fuellen(*t.f);
  std::vector<std::string> gespeichert = t.Felder();
  t.Speichern(t.ordner / "juni.stt");

  // The file: umlauts in Windows-1252, the quote as an apostrophe, the label's comma inside
  // its quotes; columns 1 and 5 ticked are items 74 and 73.
  const std::string bytes = support::ReadBytes(t.ordner / "juni.stt");
  EXPECT_NE(bytes.find("\"Juni, 'Nachtschicht' K\xFC"
                       "che\""),
            std::string::npos);
  EXPECT_NE(bytes.find("\"Pr\xE4mie, j\xE4hrlich\""), std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
  const Stundentafel tafel = Stundentafel_lesen(bytes);
  const std::vector<bool> spaltenboxen{false, false, true, true, false};  // items 71 to 75
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(71 + i);
    EXPECT_EQ(tafel[70 + i].art, TafelPosten::Art::Kasten);
    EXPECT_EQ(tafel[70 + i].kasten, spaltenboxen[i]);
  }
  for (size_t i = 75; i < 78; ++i) EXPECT_EQ(tafel[i].art, TafelPosten::Art::Leer);

  // Another table in the window, then the load.
  t.f->vernullen();
  t.f->Text1(0).SetText("5");
  t.f->Frei2.Click();
  t.f->Zufrei(1).Click();
  t.Laden(t.ordner / "juni.stt");
  gespeichert[0] = "Juni, 'Nachtschicht' Küche";
  EXPECT_EQ(t.Felder(), gespeichert);
  // The amounts follow from the fields: the window shows what it showed when saved.
  Tafelfenster neu;
  Fuellen(*neu.f);
  EXPECT_EQ(t.f->Bezeichnung3.caption(), neu.f->Bezeichnung3.caption());
  EXPECT_EQ(t.f->Bezeichnung7.caption(), neu.f->Bezeichnung7.caption());
  for (int k = 0; k < kZeilen; ++k) EXPECT_EQ(t.f->Bezeichnung1(k).caption(), neu.f->Bezeichnung1(k).caption());
}

// Files written elsewhere: fewer items, unquoted numbers, a box where a text belongs, bytes
// of any kind. What is missing is emptied (a percentage then "0"), what does not fit stays
// as the clearing left it; nothing crashes.
TEST(Stundentafel, DateienAndererHerkunft) {
  struct Fall {
    const char* name;
    std::string bytes;
    std::vector<std::pair<size_t, std::string>> felder;  // positions in Felder() and their texts
  };
  const Fall faelle[] = {
      {"ten items",
       "\"Titel\",\"8\",\"7,5\",,,,,,\"12,50\",\"13\"\r\n",
       {{0, "Titel"},
        {1, "8"},
        {2, "7,5"},
        {3, ""},
        {8, "12,50"},
        {9, "13"},
        {10, ""},
        {15, "0"},  // a row with an amount shows "0" for missing surcharge hours
        {17, ""},
        {55, ""},
        {60, "-"},
        {65, "0"},  // an empty percentage becomes "0"
        {69, "0"},
        {70, "-"}}},
      {"unquoted numbers", "\"T\",8,7.5\r\n", {{0, "T"}, {1, "8"}, {2, "7,5"}}},
      {"a box where a text belongs", "#TRUE#,#FALSE#\r\n", {{0, ""}, {1, ""}}},
      {"a text where a box belongs", std::string(60, ',') + "\"ja\",#TRUE#\r\n", {{60, "-"}, {61, "X"}}},
      {"empty file", "", {{0, ""}, {1, ""}, {65, "0"}, {70, "-"}}},
      {"unterminated quote", "\"Titel,\"8", {{0, "Titel,"}}},
      {"binary", std::string("\0\xFF\"\x01,\r\n\n#TRU", 12), {}},
      // Hours of hundreds of digits stay as text and count no hours; a percentage that is
      // only the start of a number ("-") is not typed here and becomes "0", while "1," is one.
      {"hundreds of digits and broken percentages",
       "\"T\",\"" + std::string(400, '9') + "\"" + std::string(64, ',') + "\"-\",\"1,\"\r\n",
       {{0, "T"}, {1, std::string(400, '9')}, {65, "0"}, {66, "1,"}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Tafelfenster t;
    Fuellen(*t.f);
    support::WriteBytes(t.ordner / "fremd.stt", fall.bytes);
    t.Laden(t.ordner / "fremd.stt");
    const std::vector<std::string> felder = t.Felder();
    for (const auto& [stelle, text] : fall.felder) {
      SCOPED_TRACE(stelle);
      EXPECT_EQ(felder.at(stelle), text);
    }
  }
}

// Rows whose surcharge hours exceed their hours warn once the table is loaded.
TEST(Stundentafel, WarnungBeimLaden) {
  Tafelfenster t;
  // Row 1: 8 hours at 10 with 5 surcharge hours in column 1 and 4 in column 4.
  std::string zeile = "\"T\",\"8\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"10\"";
  for (int i = 0; i < 6; ++i) zeile += ",\"0,00\"";
  for (int i = 0; i < 35; ++i) zeile += i == 0 ? ",\"5\"" : i == 21 ? ",\"4\"" : ",\"0\"";
  zeile += ",\"\",\"\",\"\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#";
  zeile += ",\"10\",\"25\",\"50\",\"100\",\"0\",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,,,\r\n";
  support::WriteBytes(t.ordner / "warnt.stt", zeile);
  t.Laden(t.ordner / "warnt.stt");
  // One box for the row, however many of its fields were filled.
  EXPECT_EQ(t.Warnungen(), 1u);
  EXPECT_EQ(t.f->Zul3(0).text(), "4");
  // 8 × 10 + 10 × (10 × 5 + 100 × 4) / 100 = 80 + 45 = 125.
  EXPECT_EQ(t.f->Bezeichnung3.caption(), "125,00  €");
}

TEST(Stundentafel, NichtLesbareDateiLaesstDieEingaben) {
  Tafelfenster t;
  Fuellen(*t.f);
  const std::vector<std::string> vorher = t.Felder();
  // An hour table is one line of 78 items: a file past 1 MiB is none and stays unread.
  support::WriteBytes(t.ordner / "gross.stt", std::string((size_t{1} << 20) + 1, ','));
  support::WriteBytes(t.ordner / "riesig.stt", std::string(50'000'000, ','));
  const std::pair<fs::path, std::string> faelle[] = {
      {t.ordner / "fehlt.stt", "Die Datei oder ein Ordner des Pfades fehlt."},
      {t.ordner, "Unter diesem Namen besteht bereits ein Ordner."},
      {t.ordner / "gross.stt", "Die Datei ist zu groß."},
      {t.ordner / "riesig.stt", "Die Datei ist zu groß."}};
  for (const auto& [datei, grund] : faelle) {
    SCOPED_TRACE(datei.string());
    t.h.dienste.messages.shown.clear();
    t.Laden(datei);
    ASSERT_EQ(t.h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(t.h.dienste.messages.shown[0].prompt,
              "Die Stundentafel konnte nicht gelesen werden:\n„" + datei.string() + "“\n" + grund);
    EXPECT_EQ(t.h.dienste.messages.shown[0].title, "Fehler");
    EXPECT_EQ(t.Felder(), vorher);
  }
}

// A file that cannot be written says so with its path; nothing is left behind. The folder is
// made a file, or the name a folder's, since permissions do not stop the root user the
// tests may run as.
TEST(Stundentafel, NichtSchreibbarerOrdner) {
  Tafelfenster t;
  support::WriteBytes(t.ordner / "blockiert", "DATEI");
  fs::create_directories(t.ordner / "ordner.stt");
  support::WriteBytes(t.ordner / "ordner.stt" / "alt.txt", "ALT");
  const std::pair<fs::path, std::string> faelle[] = {
      {t.ordner / "blockiert" / "neu.stt", "Ein Teil des Pfades ist eine Datei, kein Ordner."},
      {t.ordner / "ordner.stt", "Unter diesem Namen besteht bereits ein Ordner."}};
  for (const auto& [datei, grund] : faelle) {
    SCOPED_TRACE(datei.string());
    t.h.dienste.messages.shown.clear();
    t.Speichern(datei);
    ASSERT_EQ(t.h.dienste.messages.shown.size(), 1u);
    EXPECT_EQ(t.h.dienste.messages.shown[0].prompt,
              "Die Stundentafel konnte nicht gespeichert werden:\n„" + datei.string() + "“\n" + grund);
  }
  EXPECT_EQ(support::ReadBytes(t.ordner / "blockiert"), "DATEI");
  EXPECT_EQ(support::ReadBytes(t.ordner / "ordner.stt" / "alt.txt"), "ALT");
  EXPECT_EQ(std::distance(fs::directory_iterator(t.ordner), fs::directory_iterator()), 2);
}

// A write-protected folder holding an old table the user may not write either: the save
// says so and the old file stays as it was, with nothing left beside it.
TEST(Stundentafel, SchreibgeschuetzterOrdnerLaesstDieAlteDatei) {
  Tafelfenster t;
  Fuellen(*t.f);
  const fs::path datei = t.ordner / "alt.stt";
  support::WriteBytes(datei, "ALT\r\n");
  const auto speichern = [&t, &datei]() {
    t.Speichern(datei);
    return t.h.dienste.messages.shown.size() == 1 &&
           t.h.dienste.messages.shown[0].prompt == "Die Stundentafel konnte nicht gespeichert werden:\n„" +
                                                       datei.string() + "“\nDie Datei ist schreibgeschützt.";
  };
  const std::optional<bool> gemeldet = support::WriteWithoutFolderAccess(t.h.ordner, t.ordner, speichern);
  ASSERT_TRUE(gemeldet.has_value());
  EXPECT_TRUE(*gemeldet);
  EXPECT_EQ(support::ReadBytes(datei), "ALT\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(t.ordner), fs::directory_iterator()), 1);
}

// A write-protected hour table was once replaced without a word; a save interrupted at any
// step (write, fsync, close, rename) leaves the old file byte for byte and says so.
TEST(Stundentafel, SchreibgeschuetztOderUnterbrochenBleibtDieAlteDatei) {
  Tafelfenster t;
  Fuellen(*t.f);
  const fs::path datei = t.ordner / "alt.stt";
  support::WriteBytes(datei, "ALT\r\n");
  const auto speichern = [&t, &datei] {
    t.h.dienste.messages.shown.clear();
    t.Speichern(datei);
    return t.h.dienste.messages.shown.empty();
  };
  support::ExpectEveryInterruptedSaveKeepsTheOldFile(datei, speichern, [&] { support::WriteBytes(datei, "ALT\r\n"); });
  support::WriteBytes(datei, "ALT\r\n");
  fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(speichern());
  EXPECT_EQ(t.h.dienste.messages.shown[0].prompt, "Die Stundentafel konnte nicht gespeichert werden:\n„" +
                                                      datei.string() + "“\nDie Datei ist schreibgeschützt.");
  EXPECT_EQ(support::ReadBytes(datei), "ALT\r\n");
}

}  // namespace
}  // namespace tarvex::hourly
