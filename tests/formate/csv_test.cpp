// The CSV record, header line, backup name and append rule, without the export window.

#include "storage/formate/csv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/betraege.hpp"

namespace tarvex::storage {
namespace {

// The record's fields split at `trenner` (the tests' fields hold no separator unless a case
// checks the quoting), without the line end.
std::vector<std::string> Felder(const std::string& zeile, const std::string& trenner) {
  std::vector<std::string> felder;
  // Drops the two bytes of CR LF without looking at them, so the caller passes a complete record.
  std::string rest = zeile.substr(0, zeile.size() - 2);
  // The separator must not be empty: find would then match at ab itself and the loop would never
  // advance. For "a;b" the first pass takes "a" and moves ab to 2, the second finds no separator
  // and takes "b".
  for (size_t ab = 0;;) {
    const size_t bis = rest.find(trenner, ab);
    // Without a further separator bis is npos; the count is then far too large and substr clamps
    // it to the end, so the last field is stored before the loop breaks.
    felder.push_back(rest.substr(ab, bis - ab));
    if (bis == std::string::npos) break;
    ab = bis + trenner.size();
  }
  return felder;
}

// November 2023, class I, no children, a gross of 3000 without one-off payment; the panels
// hold the money texts of the euro years ("  €" suffix, "€" one character), each its own.
CsvQuelle November2023() {
  CsvQuelle q;
  q.ID = "1";
  q.Monat = "11-2023";
  q.Datum = "14.12.2026";
  q.LStKlasse = 1;
  q.KfbZahl = 0;
  q.SonstFreiBetrag = "1,00  €";
  q.AlterWert = "2,00  €";
  q.BruttoEingabe = platform::Variant(3000.0);
  q.EZBetrag = support::Euro(0);
  q.VorteilsGeld = "3,00  €";
  q.SteuerFrei = "10";
  q.DirektVers = "20";
  q.VWLAGAnteil = 0;
  q.Steuern = "335,16  €";
  q.SoliBei = "4,00  €";
  q.KirchSteuer = "26,81  €";
  q.PauschAnz = "5,00  €";
  q.SVbrutto = "3000";
  q.RentBei = "279,00  €";
  q.ArbeitslosBei = "39,00  €";
  q.KammerBeitragMonat = 7.5f;
  q.VermLeistu = "6,00  €";
  q.SonstAbzug = {"1", "-12,5", "3"};
  q.NettoE = "1.918,38  €";
  q.KrankBei = "243,00  €";
  q.PflegeBei = "51,00  €";
  // These four refund texts stay out of the record while privat is unset: its tail is then
  // KrankBei, 0, PflegeBei, 0. Setting privat puts all four there instead.
  q.FreiBeitrag = "650";
  q.Erstatt = "403,99";
  q.FreiPflege = "120";
  q.ErstPflege = "75,38";
  // The number format, meaning decimal and grouping signs. The separator between the fields is the
  // second argument of CsvDatensatz, and the two may collide, as the comma does in a later case.
  q.trenner = platform::GermanSeparators();
  return q;
}

TEST(CsvDatensatz, JedesFeldInSeinerFormUndReihenfolge) {
  const CsvZeile z = CsvDatensatz(November2023(), ";");
  // Stops the test here when no record was built, because the next lines dereference text; the
  // error text then says which field failed.
  ASSERT_TRUE(z.text) << z.fehler;
  EXPECT_TRUE(z.text->ends_with("\r\n"));
  // ID, DATUM, KLASSE, VWL_AG and the statutory refunds plain; the panels less their
  // suffix and the gross as "Fixed" (3000 + 0 → "3000,00") in quotes.
  const std::vector<std::string> erwartet = {"1",          "\"11-2023\"", "14.12.2026",  "1",         "\"0\"",
                                             "\"1,00\"",   "\"2,00\"",    "\"3000,00\"", "\"3,00\"",  "\"10\"",
                                             "\"20\"",     "0",           "\"335,16\"",  "\"4,00\"",  "\"26,81\"",
                                             "\"5,00\"",   "\"3000\"",    "\"279,00\"",  "\"39,00\"", "\"7,5\"",
                                             "\"6,00\"",   "\"1\"",       "\"-12,5\"",   "\"3\"",     "\"1.918,38\"",
                                             "\"243,00\"", "0",           "\"51,00\"",   "0"};
  // Comparing the whole list checks the number of fields and their order along with their form; a
  // swapped pair of panels shows because their amounts differ.
  EXPECT_EQ(Felder(*z.text, ";"), erwartet);
}

TEST(CsvDatensatz, ZahlenImZahlenformatDesNutzers) {
  struct Fall {
    const char* name;
    platform::Separators trenner;
    // 13.29 has no exact float value, so the expected "13,29" also checks that the conversion
    // brings in no stray digits.
    float kinder, vwlAG, kammer;
    // Gross and one-off payment are added before formatting. A float near 1,003,000 moves in steps
    // of 0.0625, so a sum held in one would turn 1002999,99 into 1003000,00.
    double brutto;
    double einmal;
    const char* kind;
    const char* vwl;
    const char* kammerText;
    const char* bruttoText;
  };
  // Gross 2500,5 + one-off 1000 = 3500,5 → "3500,50"; "Fixed" has two decimals and no
  // grouping, so 12345,67 stays "12345,67". A severance pay to the cent: 3.000 + 999.999,99 =
  // 1.002.999,99; 3.000,11 + 123.456,78 = 126.456,89.
  const Fall faelle[] = {
      {"deutsch", platform::GermanSeparators(), 1.5f, 13.29f, 2.5f, 2500.5, 1000.0, "\"1,5\"", "13,29", "\"2,5\"",
       "\"3500,50\""},
      {"englisch", platform::Separators{".", ","}, 1.5f, 13.29f, 2.5f, 2500.5, 1000.0, "\"1.5\"", "13.29", "\"2.5\"",
       "\"3500.50\""},
      {"ueber tausend ohne Gruppierung", platform::GermanSeparators(), 0.5f, 0, 0, 12345.67, 0.0, "\"0,5\"", "0",
       "\"0\"", "\"12345,67\""},
      {"Abfindung", platform::GermanSeparators(), 0.5f, 0, 0, 3000, 999999.99, "\"0,5\"", "0", "\"0\"",
       "\"1002999,99\""},
      {"Praemie", platform::GermanSeparators(), 0.5f, 0, 0, 3000.11, 123456.78, "\"0,5\"", "0", "\"0\"",
       "\"126456,89\""},
  };
  for (const Fall& f : faelle) {
    // A fresh copy for each case, so no value set for one case reaches the next.
    CsvQuelle q = November2023();
    q.trenner = f.trenner;
    q.KfbZahl = f.kinder;
    q.VWLAGAnteil = f.vwlAG;
    q.KammerBeitragMonat = f.kammer;
    q.BruttoEingabe = platform::Variant(f.brutto);
    q.EZBetrag = support::Euro(f.einmal);
    const CsvZeile z = CsvDatensatz(q, ";");
    ASSERT_TRUE(z.text) << f.name;
    const std::vector<std::string> felder = Felder(*z.text, ";");
    // Indices count from 0 and follow the header line: 4 is KIND, 7 BRUTTO, 11 VWL_AG and 19
    // KAMMER. VWL_AG is the one of these four written without quotes.
    EXPECT_EQ(felder[4], f.kind) << f.name;
    EXPECT_EQ(felder[7], f.bruttoText) << f.name;
    EXPECT_EQ(felder[11], f.vwl) << f.name;
    EXPECT_EQ(felder[19], f.kammerText) << f.name;
  }
}

// ID, DATUM and VWL_AG are normally written bare. They get quotes when they hold the separator in
// use, a quotation mark, CR or LF, since a reader would otherwise split the field or end the
// record too early.
TEST(CsvDatensatz, FreieFelderNurGequotetWennSieEinenLeserTaeuschen) {
  struct Fall {
    const char* name;
    const char* trenner;
    std::string id, datum;
    float vwlAG;
    const char* idFeld;
    const char* datumFeld;
    const char* vwlFeld;
  };
  const Fall faelle[] = {
      {"nichts Besonderes", ";", "A-12", "14.12.2026", 6.65f, "A-12", "14.12.2026", "6,65"},
      {"Komma als Trenner und Dezimalzeichen", ",", "A-12", "14.12.2026", 6.65f, "A-12", "14.12.2026", "\"6,65\""},
      {"Semikolon im Text", ";", "Bau;Nord", "14.12.2026", 0, "\"Bau;Nord\"", "14.12.2026", "0"},
      {"Tabulator im Datum", "\t", "1", "14\t12", 0, "1", "\"14\t12\"", "0"},
      {"Anfuehrungszeichen verdoppelt", ";", "Max \"M\"", "14.12.2026", 0, "\"Max \"\"M\"\"\"", "14.12.2026", "0"},
      {"Zeilenvorschub", ";", "a\nb", "a\rb", 0, "\"a\nb\"", "\"a\rb\"", "0"},
      {"Trenner eines anderen Falls", ";", "a,b\tc", "14.12.2026", 0, "a,b\tc", "14.12.2026", "0"},
  };
  for (const Fall& f : faelle) {
    CsvQuelle q = November2023();
    q.ID = f.id;
    q.Datum = f.datum;
    q.VWLAGAnteil = f.vwlAG;
    const CsvZeile z = CsvDatensatz(q, f.trenner);
    ASSERT_TRUE(z.text) << f.name;
    // Fields 1 and 3 (DATUM), 12 (VWL_AG) as written; the record starts with ID and ends
    // with the statutory "0".
    const std::string erwartetAnfang =
        std::string(f.idFeld) + f.trenner + "\"11-2023\"" + f.trenner + f.datumFeld + f.trenner + "1";
    // Compared as raw text, because Felder knows nothing of quotes and would cut "Bau;Nord" in
    // two.
    EXPECT_TRUE(z.text->starts_with(erwartetAnfang)) << f.name << ": " << *z.text;
    // The tax field that follows serves as an anchor: a bare "0" or "6,65" could match elsewhere,
    // but not between a separator and "335,16".
    const std::string vwl = std::string(f.trenner) + f.vwlFeld + f.trenner + "\"335,16\"";
    EXPECT_NE(z.text->find(vwl), std::string::npos) << f.name << ": " << *z.text;
  }
}

TEST(CsvDatensatz, AnfuehrungszeichenInGequotetenTextfeldernVerdoppelt) {
  CsvQuelle q = November2023();
  q.SteuerFrei = "1\"0";
  q.Monat = "\"";
  const CsvZeile z = CsvDatensatz(q, ";");
  ASSERT_TRUE(z.text);
  const std::vector<std::string> felder = Felder(*z.text, ";");
  // A lone quotation mark becomes four: the opening one, the mark doubled, and the closing one.
  EXPECT_EQ(felder[1], "\"\"\"\"");
  EXPECT_EQ(felder[9], "\"1\"\"0\"");
}

TEST(CsvDatensatz, PrivatFallNimmtDieBeitraegeDesEinstellungsdialogs) {
  CsvQuelle q = November2023();
  q.privat = true;
  const CsvZeile z = CsvDatensatz(q, ";");
  ASSERT_TRUE(z.text);
  const std::vector<std::string> felder = Felder(*z.text, ";");
  // Must hold before the range below is built, since begin() + 25 is undefined on a shorter list.
  ASSERT_EQ(felder.size(), 29u);
  // The last four fields are KV, KV_ERST, PV and PV_ERST. Here the refunds are quoted too, unlike
  // the bare 0 of the statutory case.
  EXPECT_EQ(std::vector<std::string>(felder.begin() + 25, felder.end()),
            (std::vector<std::string>{"\"650\"", "\"403,99\"", "\"120\"", "\"75,38\""}));
}

// The last three characters go whatever they are, so " DM", "EUR" and two spaces with a euro sign
// all work. Exactly three characters leave an empty quoted field; fewer make the whole record
// fail.
TEST(CsvDatensatz, DreiZeichenWaehrungsendungAbgeschnittenZuKurzesFeldScheitert) {
  struct Fall {
    const char* name;
    const char* panel;
    const char* feld;  // nullptr: the record cannot be built
  };
  const Fall faelle[] = {
      {"DM-Jahr", "1.234,56 DM", "\"1.234,56\""},
      {"EUR als Text", "12,00EUR", "\"12,00\""},
      {"Eurozeichen zaehlt als ein Zeichen", "12,00  €", "\"12,00\""},
      {"genau die Endung", "  €", "\"\""},
      {"kuerzer als die Endung", "€", nullptr},
      {"leer", "", nullptr},
  };
  for (const Fall& f : faelle) {
    CsvQuelle q = November2023();
    q.Steuern = f.panel;
    const CsvZeile z = CsvDatensatz(q, ";");
    if (!f.feld) {
      EXPECT_FALSE(z.text) << f.name;
      // The message names the column as the header line does, not the member of the source.
      EXPECT_EQ(z.fehler, "Das Feld STEUER kann nicht gebildet werden.") << f.name;
      continue;
    }
    ASSERT_TRUE(z.text) << f.name;
    EXPECT_EQ(Felder(*z.text, ";")[12], f.feld) << f.name;
  }
}

TEST(CsvKopfzeile, NeunundzwanzigNamenInAnfuehrungszeichen) {
  EXPECT_EQ(CsvKopfzeile(";"),
            "\"ID\";\"MONAT\";\"DATUM\";\"KLASSE\";\"KIND\";\"SONST\";\"VERSORG\";\"BRUTTO\";\"VORTEIL\";"
            "\"STFREI\";\"DIREKT\";\"VWL_AG\";\"STEUER\";\"SOLI\";\"KIRCHE\";\"PAUSCH\";\"SV_BRUTT\";\"RV\";"
            "\"AV\";\"KAMMER\";\"VWL\";\"SONST1\";\"SONST2\";\"SONST3\";\"NETTO\";\"KV\";\"KV_ERST\";\"PV\";"
            "\"PV_ERST\"\r\n");
  EXPECT_TRUE(CsvKopfzeile("\t").starts_with("\"ID\"\t\"MONAT\"\t"));
}

TEST(Trennzeichen, DreiWahlenSonstNichts) {
  EXPECT_EQ(Trennzeichen(0), ";");
  EXPECT_EQ(Trennzeichen(1), "\t");
  EXPECT_EQ(Trennzeichen(2), ",");
  // A choice outside 0 to 2 yields an empty string, which callers have to tell apart from a real
  // separator.
  EXPECT_EQ(Trennzeichen(3), "");
  EXPECT_EQ(Trennzeichen(-1), "");
}

// The cut counts characters and ignores the dot, so "ergebnis" becomes "ergebBAK". A name already
// ending in BAK, in either case, gets ".BAK" appended instead, as do names under four characters.
TEST(Sicherungsname, LetzteDreiZeichenWerdenBAK) {
  struct Fall {
    const char* name;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"daten.csv", "daten.BAK"},
      {"daten.asc", "daten.BAK"},
      {"ergebnis", "ergebBAK"},
      {"abcd", "aBAK"},
      // The replaced name would be the target itself.
      {"x.bak", "x.bak.BAK"},
      {"X.BAK", "X.BAK.BAK"},
      {"daten.bAk", "daten.bAk.BAK"},
      {"sBAK", "sBAK.BAK"},
      // Fewer than four characters.
      {"abc", "abc.BAK"},
      {"a", "a.BAK"},
      // Characters, not bytes: "ö" and "€" count as one.
      {"lö.cö€", "lö.BAK"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Sicherungsname(f.name), f.erwartet) << f.name;
}

// A full CR LF is put in unless the old content is empty or already ends with one. A lone LF or CR
// does not count as a line end, so "a\n" gains an empty line before the record.
TEST(Angehaengt, DerDatensatzBeginntEineEigeneZeile) {
  struct Fall {
    const char* name;
    std::string bisher;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"leere Datei", "", "R\r\n"},
      {"mit CR LF am Ende", "a\r\n", "a\r\nR\r\n"},
      {"ohne Zeilenende", "a", "a\r\nR\r\n"},
      {"nur LF am Ende", "a\n", "a\n\r\nR\r\n"},
      {"nur CR am Ende", "a\r", "a\r\r\nR\r\n"},
  };
  // The record brings its own line end, which is kept as it is, so the next append finds CR LF and
  // adds nothing.
  for (const Fall& f : faelle) EXPECT_EQ(Angehaengt(f.bisher, "R\r\n"), f.erwartet) << f.name;
}

}  // namespace
}  // namespace tarvex::storage
