// The profile file (*.ein): its writer byte for byte, its reader in every layout, and the
// files it refuses. The expected files lie in tests/golden/ein, written from the format's
// description by erzeugen.py there, item by item.

#include "storage/formate/profil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/tarif/waehrungsumrechnung.hpp"
#include "platform/ini/text_encoding.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/profilposten.hpp"

namespace tarvex::storage {
namespace {

namespace fs = std::filesystem;

std::string Datei(const std::string& name) {
  std::ifstream ein(support::GoldenFolder("ein") / name, std::ios::binary);
  EXPECT_TRUE(ein) << name;
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

using support::Euro;

// The items of a new profile of July 2023, as erzeugen.py writes them: class I, no
// children, West (Baden-Württemberg), the rates of 2023, reserved item 6 = 1 and 27 = 2.
ProfileRecord NeuesProfil() {
  ProfileRecord r;
  r.LStKlasse = 1;
  r.KiStSatz = 9;
  r.ProfilReserve6 = 1;
  r.FeiertagKomp = 1;
  r.BemGrenzeRV = 7300;
  r.BemGrenzeKV = 4987.5f;
  r.BeitrSatzRV = 18.6f;
  r.BeitrSatzAV = 2.6f;
  r.BeitrSatzPV = 3.4f;
  r.BeitrSatzKV = 14.6f;
  r.GeringGrenze = 520;
  r.ProfilReserve27 = 2;
  r.DruckBericht = 1;
  r.SVPflicht = 1;
  r.DruckTitel1 = "Report eines Einkommensprofils";
  r.DruckStil = 1;
  r.IDText = "1";
  r.KiStPauschalSatz = 5.5f;
  r.KiStPauschalPflicht = 1;
  r.SteuerfreiText = "davon steuerfrei im Monat:";
  r.NettoAbzugText1 = "Netto-Be-/Abzug 1:";
  r.NettoAbzugText2 = "Netto-Be-/Abzug 2:";
  r.MonatText = "7-2023";
  r.NettoAbzugText3 = "Netto-Be-/Abzug 3:";
  r.JahrCode = 123;
  r.SoliSatz = 5.5f;
  r.SatzBG = Variant("1,3");
  r.SatzU1 = Variant("1,6");
  r.SatzU2 = Variant("0,44");
  r.RechenMonat = 7;
  r.AnfSteuSatz = 0.14f;
  r.MiniJobOptionenAn = -1;
  r.GleitzoneAn = -1;
  r.PVKinderStufe = 1;
  r.DVNeuesRecht = 1;
  r.ZusageAb2005 = 1;
  r.StaffelArt = 5;
  r.FaktorverfWert = 1;
  r.BeitrSatzKVZusatz = 1.6f;
  r.StaffelUeberschrift = "Staffelbetrachtung zur Entgeltumwandlung";
  r.VornachUeberschrift = "Aufwandsbetrachtung zur Entgeltumwandlung";
  return r;
}

struct Schreibfall {
  const char* datei;
  std::function<void(ProfileRecord&)> aendern;
};

// The cases of erzeugen.py, built here as records.
const std::vector<Schreibfall>& Schreibfaelle() {
  static const std::vector<Schreibfall> faelle = {
      {"neues_profil.ein", [](ProfileRecord&) {}},
      {"kinderlos_2022.ein",
       [](ProfileRecord& r) {
         r.BruttoMonat = Euro(3000);  // written 3000, no point for a whole value
         r.BemGrenzeKV = 4837.5f;
         r.BemGrenzeRV = 7050;
         r.BeitrSatzAV = 2.4f;
         r.BeitrSatzPV = 3.05f;
         r.GeringGrenze = 450;
         r.MonatText = "3-2022";
         r.JahrCode = 122;
         r.RechenMonat = 3;
         r.PVKinderStufe = 0;
         r.BeitrSatzKVZusatz = 1.3f;
       }},
      {"august_2023_zwei_kinder.ein",
       [](ProfileRecord& r) {
         r.BruttoMonat = Euro(4250.5);  // 4250.5
         r.KfbZahl = 2;
         r.LStKlasse = 3;
         r.KiStSatz = 8;
         r.LandIndex = 1;
         r.MonatText = "8-2023";
         r.RechenMonat = 8;
         r.PVKinderStufe = 3;  // two children under 25 + the parent
       }},
      {"dm_2000_einmalzahlung_bav.ein",
       [](ProfileRecord& r) {
         r.BruttoMonat = Euro(5500);
         r.BemGrenzeRV = 8600;
         r.BemGrenzeKV = 6450;
         r.BeitrSatzRV = 19.3f;
         r.BeitrSatzAV = 6.5f;
         r.BeitrSatzPV = 1.7f;
         r.BeitrSatzKV = 13.5f;
         r.GeringGrenze = 630;
         r.DVBeitrag = 150;
         r.DVVerzicht = 1;
         r.NettoBeAbzug = {-0.25f, -200, 0};  // -.25 without its zero, -200
         r.MonatText = "12-2000";
         r.EZBetrag = support::Euro(2750.75);
         r.JahrCode = 100;
         r.RechenMonat = 12;
         r.PauschalsteuerSatz = 20;
         r.AnfSteuSatz = 0.259f;  // .259
         r.BAVArt = 3;
         r.PVKinderStufe = 1;
         r.DVNeuesRecht = 0;
         r.ZusageAb2005 = 0;
         r.BeitrSatzKVZusatz = 0;
       }},
      {"texte_umlaute_euro.ein",
       [](ProfileRecord& r) {
         // Double quotes become apostrophes; the line break stays; € is byte 0x80.
         r.KommentarText = "Gehaltsprüfung für \"Müller\"\r\nzweite Zeile: 5 €";
         r.DruckTitel1 = "Größenvergleich Ärztin";
         r.DruckTitel2 = "Zuschuß \"Fahrt\" 10 €";
         r.IDText = "Ä-42";
         r.NettoAbzugText1 = "Übernachtung:";
       }},
  };
  return faelle;
}

ProfileRecord Fall(const Schreibfall& f) {
  ProfileRecord r = NeuesProfil();
  f.aendern(r);
  return r;
}

// What a reader gets back of a record: its double quotes as the apostrophes written.
ProfileRecord OhneAnfuehrungszeichen(ProfileRecord r) {
  for (std::string* s : {&r.KommentarText, &r.DruckTitel1, &r.DruckTitel2}) {
    for (char& c : *s) {
      if (c == '"') c = '\'';
    }
  }
  return r;
}

TEST(ProfilSchreiben, SchreibtJedenFallByteFuerByteWieDieGoldeneDatei) {
  for (const Schreibfall& f : Schreibfaelle()) {
    EXPECT_EQ(WriteProfile(Fall(f)), Datei(f.datei)) << f.datei;
  }
}

TEST(ProfilSchreiben, GelesenUndWiederGeschriebenBleibtDieDateiGleich) {
  for (const Schreibfall& f : Schreibfaelle()) {
    const std::string bytes = WriteProfile(Fall(f));
    const Profillesung lesung = ParseProfile(bytes);
    ASSERT_TRUE(lesung.profil) << f.datei << ": " << lesung.fehler;
    EXPECT_EQ(lesung.layout, Profillayout::Aktuell) << f.datei;
    EXPECT_EQ(lesung.altformatHinweise, 0) << f.datei;
    EXPECT_FALSE(lesung.markeFehlt) << f.datei;
    EXPECT_EQ(*lesung.profil, OhneAnfuehrungszeichen(Fall(f))) << f.datei;
    EXPECT_EQ(WriteProfile(*lesung.profil), bytes) << f.datei;
  }
}

TEST(ProfilSchreiben, ReservierteUndVariantePostenBleibenWieGelesen) {
  ProfileRecord r = NeuesProfil();
  r.ProfilReserve6 = 2.5f;
  r.ProfilReserve8 = 2049;  // the one-off tab's code: the untick, the marks hold
  r.ProfilReserve12 = 12;
  r.ProfilReserve18 = 32767;
  r.ProfilReserve24 = "frei";
  r.ProfilReserve27 = 0;
  // Items 27 and 28 hold the chamber levy's start and maximum, a number or nothing; item 30
  // the statements the other items cannot hold, item 31 the statements made for other years.
  r.ProfilReserveFeld = {Variant(int16_t{500}), Variant(int16_t{3}), Variant(), Variant("KV=14.2;KVZ=.9"),
                         Variant(std::string("2020:D14.9 2023:A"))};
  r.SatzBG = Variant(1.6);  // a number stays a number, a text ("1,6") a text
  r.StaffelZuschussMerk = {Euro(10), Euro(20), Euro(30)};
  r.StaffelZuschussMerkNochmals = Euro(10);
  const std::string bytes = WriteProfile(r);
  EXPECT_NE(bytes.find(",500,3,,\"KV=14.2;KVZ=.9\",\"2020:D14.9 2023:A\"\r\n"), std::string::npos) << bytes;
  const Profillesung lesung = ParseProfile(bytes);
  ASSERT_TRUE(lesung.profil) << lesung.fehler;
  EXPECT_EQ(*lesung.profil, r);
  EXPECT_EQ(WriteProfile(*lesung.profil), bytes);
}

// Item n (1-based) of line 1 as the writer wrote it, for items before the first text that
// may hold a comma.
std::string Posten1(const std::string& bytes, int n) {
  size_t anfang = 0;
  for (int i = 1; i < n; ++i) anfang = bytes.find(',', anfang) + 1;
  return bytes.substr(anfang, bytes.find(',', anfang) - anfang);
}

TEST(ProfilSchreiben, ZahlenInDerInvariantenFormOhneNullVorDemPunkt) {
  struct Zahlfall {
    const char* name;
    std::function<void(ProfileRecord&)> setzen;
    int posten;
    const char* erwartet;
  };
  const Zahlfall faelle[] = {
      {"Brutto mit Nachkomma", [](ProfileRecord& r) { r.BruttoMonat = Euro(250.5); }, 1, "250.5"},
      {"Brutto ganz", [](ProfileRecord& r) { r.BruttoMonat = Euro(3000); }, 1, "3000"},
      {"Brutto mit vier Stellen", [](ProfileRecord& r) { r.BruttoMonat = Currency::FromRaw(12345678); }, 1,
       "1234.5678"},
      {"negativer Abzug", [](ProfileRecord& r) { r.NettoBeAbzug[0] = -25; }, 45, "-25"},
      {"halbes Kind ohne Null", [](ProfileRecord& r) { r.KfbZahl = 0.5f; }, 2, ".5"},
      {"negativ unter eins", [](ProfileRecord& r) { r.NettoBeAbzug[1] = -0.25f; }, 46, "-.25"},
      {"Single mit sieben Stellen", [](ProfileRecord& r) { r.JahresFreibetrag = 12345.67f; }, 20, "12345.67"},
      {"Single als Exponent", [](ProfileRecord& r) { r.JahresFreibetrag = 1e7f; }, 20, "1E+07"},
      {"Single 0,1 nicht als Binaerbruch", [](ProfileRecord& r) { r.BeitrSatzAV = 0.1f; }, 15, ".1"},
      {"Null", [](ProfileRecord& r) { r.JahresFreibetrag = 0; }, 20, "0"},
      {"Ganzzahl negativ", [](ProfileRecord& r) { r.LandNeu = -1; }, 9, "-1"},
      // 113.824,34 as a single is 113824.34375, whose seven digits 113824.3 read back as
      // 113824.296875: the fewest more digits that read back as the same single.
      {"Single, den sieben Stellen nicht halten", [](ProfileRecord& r) { r.JahresFreibetrag = 113824.34f; }, 20,
       "113824.34"},
      {"Single, den sieben Stellen halten", [](ProfileRecord& r) { r.JahresFreibetrag = 113824.3f; }, 20, "113824.3"},
  };
  for (const Zahlfall& f : faelle) {
    ProfileRecord r = NeuesProfil();
    f.setzen(r);
    EXPECT_EQ(Posten1(WriteProfile(r), f.posten), f.erwartet) << f.name;
  }
}

// The one-off payment (item 59) is written as held, to the cent: a payment that seven
// significant digits hold is written as it always was; a larger one keeps its cents (no
// 123456.8 for 123.456,78). Read back it is the same amount.
TEST(ProfilSchreiben, EinmalzahlungBisAufDenCent) {
  struct Fall {
    double zahlung;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {2750.75, "2750.75"},     {99999.99, "99999.99"},   {123456.7, "123456.7"},
      {1000000, "1000000"},     {123456.78, "123456.78"}, {100000.05, "100000.05"},
      {199999.99, "199999.99"}, {999999.99, "999999.99"}, {0.5, ".5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    ProfileRecord r = NeuesProfil();
    r.EZBetrag = Euro(f.zahlung);
    const std::string bytes = WriteProfile(r);
    EXPECT_EQ(Posten1(bytes, 59), f.erwartet);
    const Profillesung lesung = ParseProfile(bytes);
    ASSERT_TRUE(lesung.profil) << lesung.fehler;
    EXPECT_EQ(lesung.profil->EZBetrag, Euro(f.zahlung));
  }
}

TEST(ProfilSchreiben, FaktorAlsDoubleMitFuenfzehnStellen) {
  ProfileRecord r = NeuesProfil();
  r.FaktorverfWert = 0.912;
  r.PrivKVPVBeitrag = 612.345678901234;
  const std::string bytes = WriteProfile(r);
  EXPECT_NE(bytes.find("\r\n0,0,0,0,0,0,0,0,0,0,0,0,5,0,.912,0,612.345678901234,0,"), std::string::npos) << bytes;
}

TEST(ProfilLesen, LiestUtf8UndWindows1252Gleich) {
  const std::string cp1252 = Datei("texte_umlaute_euro.ein");
  const std::string utf8 = platform::Windows1252ToUtf8(cp1252);
  ASSERT_NE(utf8, cp1252);
  const Profillesung a = ParseProfile(cp1252), b = ParseProfile(utf8);
  ASSERT_TRUE(a.profil && b.profil) << a.fehler << b.fehler;
  EXPECT_EQ(*a.profil, *b.profil);
  EXPECT_EQ(a.profil->KommentarText, "Gehaltsprüfung für 'Müller'\r\nzweite Zeile: 5 €");
  EXPECT_EQ(a.profil->IDText, "Ä-42");
}

TEST(ProfilLesen, SonderformenDerZahlenUndZeilenenden) {
  // LF only, no line end after line 2, ".5", "1E+06", #TRUE# (a switch's true) and #FALSE#
  // (an unticked box); the rates of items 64 to 66 as quoted texts "1,3", "1,6" and "0,44"
  // stay texts.
  const Profillesung lesung = ParseProfile(Datei("sonderformen_lf.ein"));
  ASSERT_TRUE(lesung.profil) << lesung.fehler;
  const ProfileRecord& r = *lesung.profil;
  EXPECT_EQ(lesung.layout, Profillayout::Aktuell);
  EXPECT_EQ(r.KfbZahl, 0.5f);
  EXPECT_EQ(r.JahresFreibetrag, 1e6f);
  EXPECT_EQ(r.MiniJobOptionenAn, -1);
  EXPECT_EQ(r.SVPflicht, 0);
  EXPECT_EQ(r.SatzBG, Variant("1,3"));
  EXPECT_EQ(r.SatzU1, Variant("1,6"));
  EXPECT_EQ(r.SatzU2, Variant("0,44"));
  EXPECT_EQ(r.StaffelUeberschrift, "Staffelbetrachtung zur Entgeltumwandlung");
  EXPECT_TRUE(r.ProfilReserveFeld[4].IsEmpty());
}

TEST(ProfilLesen, CrLfUndLfUndBlankZwischenDenPostenGleich) {
  const std::string crlf = WriteProfile(NeuesProfil());
  std::string lf, blank;
  for (char c : crlf) {
    if (c != '\r') lf += c;
  }
  bool zitat = false;
  for (char c : crlf) {
    if (c == '"') zitat = !zitat;
    blank += c;
    if (c == ',' && !zitat) blank += ' ';
  }
  for (const std::string& bytes : {lf, lf.substr(0, lf.size() - 1), blank, crlf + "\r\n\r\n"}) {
    const Profillesung lesung = ParseProfile(bytes);
    ASSERT_TRUE(lesung.profil) << lesung.fehler;
    EXPECT_EQ(*lesung.profil, NeuesProfil()) << bytes;
  }
}

TEST(ProfilLesen, AeltereFormateMitIhrenHinweisen) {
  struct Formatfall {
    const char* datei;
    Profillayout layout;
    int hinweise;
    bool markeFehlt;
    int16_t jahr;
    int16_t bavArt;
  };
  const Formatfall faelle[] = {
      // A year in item 60: taken as the current layout without the older-layout notice;
      // no marker, so a company pension asks to check its figures.
      {"alt_89_posten.ein", Profillayout::Items89, 0, true, 105, 0},
      {"alt_89_posten_bav.ein", Profillayout::Items89, 0, true, 105, 2},
      {"alt_80_posten.ein", Profillayout::Items80, 0, true, 110, 0},
      // No year: both attempts with a year show the older-layout notice.
      {"alt_59_posten.ein", Profillayout::Items59, 2, false, 0, 0},
  };
  for (const Formatfall& f : faelle) {
    const Profillesung lesung = ParseProfile(Datei(f.datei));
    ASSERT_TRUE(lesung.profil) << f.datei << ": " << lesung.fehler;
    EXPECT_EQ(lesung.layout, f.layout) << f.datei;
    EXPECT_EQ(lesung.altformatHinweise, f.hinweise) << f.datei;
    EXPECT_EQ(lesung.markeFehlt, f.markeFehlt) << f.datei;
    EXPECT_EQ(lesung.profil->JahrCode, f.jahr) << f.datei;
    EXPECT_EQ(lesung.profil->BAVArt, f.bavArt) << f.datei;
    // What the file lacks reads as 0 in the record (the holders' 0), never as the marker.
    EXPECT_EQ(lesung.profil->PVKinderStufe, 0) << f.datei;
    EXPECT_EQ(lesung.profil->BeitrSatzKVZusatz, 0) << f.datei;
    EXPECT_EQ(lesung.profil->StaffelArt, 0) << f.datei;
  }
  const Profillesung achtzig = ParseProfile(Datei("alt_80_posten.ein"));
  EXPECT_EQ(achtzig.profil->RechenMonat, 3);
  EXPECT_EQ(achtzig.profil->MiniJobOptionenAn, 0);  // item 84 lies beyond the 80
  EXPECT_EQ(achtzig.profil->SatzU1, Variant("1,6"));
  EXPECT_EQ(ParseProfile(Datei("alt_59_posten.ein")).profil->SVPflicht, 0);
}

TEST(ProfilLesen, MarkeFehltBeiLeeremOderNullMarker) {
  for (const char* marke : {"", "\"\"", "0", "\"0\"", "\"x\""}) {
    std::string bytes = WriteProfile(NeuesProfil());
    const size_t stelle = bytes.find("\"33\"");
    bytes.replace(stelle, 4, marke);
    const Profillesung lesung = ParseProfile(bytes);
    ASSERT_TRUE(lesung.profil) << marke << ": " << lesung.fehler;
    EXPECT_TRUE(lesung.markeFehlt) << marke;
  }
}

// A new profile with item n replaced by `wert` (items of line 2 as 99 + n).
std::string MitPosten(int n, const std::string& wert) {
  return support::MitPostenErsetzt(WriteProfile(NeuesProfil()), static_cast<size_t>(n), wert);
}

// A payment an older file holds reads as it always did: the seven digits written for
// 123.456,78 are 123.456,80; every digit written is taken.
TEST(ProfilLesen, EinmalzahlungWieGeschrieben) {
  struct Fall {
    const char* text;
    int64_t raw;  // ten-thousandths
  };
  const Fall faelle[] = {{"123456.8", 1234568000},
                         {"100000", 1000000000},
                         {"199999.99", 1999999900},
                         {"9999999", 99999990000},
                         {"2750.75", 27507500}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const Profillesung lesung = ParseProfile(MitPosten(59, f.text));
    ASSERT_TRUE(lesung.profil) << lesung.fehler;
    EXPECT_EQ(lesung.profil->EZBetrag, Currency::FromRaw(f.raw));
  }
}

TEST(ProfilLesen, GrenzwerteDerGeprueftenPostenWerdenAngenommen) {
  struct Grenzfall {
    int posten;
    const char* wert;
  };
  const Grenzfall faelle[] = {
      {1, "99999.99"},
      {1, "0"},
      {1, "30000.99"},
      {2, "99.5"},
      {2, "4.5"},
      {3, "6"},
      {52, "10"},
      {60, "92"},
      {60, "123"},
      {74, "12"},
      {62, "3"},
      {29, "3"},
      {90, "6"},
      {87, "4"},
      {9, "-1"},
      {82, "5"},
      {99 + 13, "5"},
      {17, "30"},
      {17, "0"},
      {78, "1"},
      {79, "1"},
      {99 + 20, "3"},
      {99 + 15, "1"},
      {99 + 15, "0"},  // taken as 1 when applied
      // Each amount at the largest its box takes: an amount of a month (a single, a net
      // deduction, a currency and a double item, a staffel stage), of a year (a single, the
      // yearly allowance and a currency item), a rate (a number and the start settings' text).
      {58, "99999.99"},
      {46, "-99999.99"},
      {41, "99999.99"},
      {99 + 4, "99999.99"},
      {99 + 17, "99999.99"},
      {99 + 7, "99999.99"},
      {59, "9999999"},
      {20, "-9999999"},
      {99 + 3, "9999999"},
      {65, "100"},
      {64, "\"100\""},
      {71, "100"},
      // A report kind 0 counts as 1 in the print dialog: no reason to refuse the file.
      {29, "0"},
  };
  for (const Grenzfall& f : faelle) {
    const Profillesung lesung = ParseProfile(MitPosten(f.posten, f.wert));
    EXPECT_TRUE(lesung.profil) << "Posten " << f.posten << " = " << f.wert << ": " << lesung.fehler;
  }
}

// An amount goes no further than the box it fills takes it when typed: a month's amount
// 99.999,99, a year's 9.999.999, a rate 100 (the same numbers in marks). Just beyond, the file
// is refused and the refusal names the item and its limit; in every layout that holds it.
TEST(ProfilLesen, BetragUeberDerGrenzeSeinesFeldesWirdMitGrenzeAbgelehnt) {
  struct Case {
    int posten;  // line 2 as 99 + n
    const char* wert;
    const char* fehler;
  };
  const Case faelle[] = {
      // The previous version's net box took 5000000.
      {58, "5000000", "Zeile 1, Posten 58 (Netto-Be-/Abzug 3): Zahl zu groß, höchstens 99.999,99"},
      {58, "99999.991", "Zeile 1, Posten 58 (Netto-Be-/Abzug 3): Zahl zu groß, höchstens 99.999,99"},
      {45, "-100000", "Zeile 1, Posten 45 (Netto-Be-/Abzug 1): Zahl zu groß, höchstens 99.999,99"},
      {1, "100000", "Zeile 1, Posten 1 (Brutto-Monatseinkommen): Zahl zu groß, höchstens 99.999,99"},
      {42, "100000", "Zeile 1, Posten 42 (geldwerter Vorteil): Zahl zu groß, höchstens 99.999,99"},
      {99 + 4, "100000", "Zeile 2, Posten 4 (Versorgungsbezug Januar): Zahl zu groß, höchstens 99.999,99"},
      {99 + 17, "100000",
       "Zeile 2, Posten 17 (Beitrag zur privaten Kranken- und Pflegeversicherung): Zahl zu groß, höchstens "
       "99.999,99"},
      {99 + 5, "100000", "Zeile 2, Posten 5 (Staffel 1: Umwandlung): Zahl zu groß, höchstens 99.999,99"},
      {59, "10000000", "Zeile 1, Posten 59 (Einmalzahlung): Zahl zu groß, höchstens 9.999.999"},
      {72, "9999999.5", "Zeile 1, Posten 72 (Steuer-Brutto bisher): Zahl zu groß, höchstens 9.999.999"},
      {99 + 3, "1E+7", "Zeile 2, Posten 3 (Versorgungs-Sonderzahlung): Zahl zu groß, höchstens 9.999.999"},
      {65, "100.01", "Zeile 1, Posten 65 (Umlagesatz U1): Zahl zu groß, höchstens 100"},
      {64, "\"100,5\"", "Zeile 1, Posten 64 (Beitragssatz Berufsgenossenschaft): Zahl zu groß, höchstens 100"},
      {71, "101",
       "Zeile 1, Posten 71 (Krankenversicherungssatz im Dezember des Vorjahres): Zahl zu groß, "
       "höchstens 100"},
  };
  for (const Case& c : faelle) {
    SCOPED_TRACE(std::to_string(c.posten) + " = " + c.wert);
    const Profillesung lesung = ParseProfile(MitPosten(c.posten, c.wert));
    EXPECT_FALSE(lesung.profil);
    EXPECT_EQ(lesung.ablehnung, Ablehnung::ZuGross);
    EXPECT_EQ(lesung.fehler, c.fehler);
  }
  // The oldest layout holds item 58 too: replaced in the golden file, the same refusal.
  std::string alt = Datei("alt_59_posten.ein");
  const size_t vor58 = alt.rfind(",0,0");  // items 58 and 59, the line's last two
  ASSERT_NE(vor58, std::string::npos);
  alt.replace(vor58, 4, ",5000000,0");
  const Profillesung lesung = ParseProfile(alt);
  EXPECT_FALSE(lesung.profil);
  EXPECT_EQ(lesung.ablehnung, Ablehnung::ZuGross);
  EXPECT_EQ(lesung.fehler, "Zeile 1, Posten 58 (Netto-Be-/Abzug 3): Zahl zu groß, höchstens 99.999,99");
  // Items without a box keep the year limit: a discarded ceiling is not named by a box.
  const Profillesung decke = ParseProfile(MitPosten(10, "10000000"));
  EXPECT_FALSE(decke.profil);
  EXPECT_EQ(decke.ablehnung, Ablehnung::Beschaedigt);
  EXPECT_EQ(decke.fehler, "Zeile 1, Posten 10 (Beitragsbemessungsgrenze RV): Zahl zu groß");
}

// The four layouts, each from its golden file: the current one (99 + 31 items), and the
// one-line files of 89, 80 and 59 items, refused for an item as an outdated format.
struct Layout {
  const char* name;
  std::string bytes;
  size_t posten;  // items of the layout, line 2's counted after line 1's 99
  Ablehnung ablehnung;
};

std::vector<Layout> Layouts() {
  return {{"aktuell", Datei("neues_profil.ein"), 130, Ablehnung::Beschaedigt},
          {"89 Posten", Datei("alt_89_posten.ein"), 89, Ablehnung::Veraltet},
          {"80 Posten", Datei("alt_80_posten.ein"), 80, Ablehnung::Veraltet},
          {"59 Posten", Datei("alt_59_posten.ein"), 59, Ablehnung::Veraltet}};
}

// Every item holds only what the box it fills takes: an amount no sign where the box takes
// none, a rate within 0 to 100 % and a number, a check box 0 or 1, a switch -1 to 1, the
// church tax's rate and cap one of the tab's choices, the contribution days at most a year's
// 360. Each bad value is refused in every layout that holds the item, naming line, item, its
// name and the reason. (Each of these once loaded: church tax 50 % charged 171,25 on 3.000,
// a payment of -5.000 gave a net of -2.954,50, "ohne Insolvenzgeldumlage" -1 doubled the
// levy, 30 days below 0 freed a payment of contributions.)
TEST(ProfilLesen, JederPostenHaeltSichAnDasFeldDasErFuellt) {
  const std::string b = "Wert außerhalb des zulässigen Bereichs ";
  const std::string monat = b + "(0 bis 99.999,99)", jahr = b + "(0 bis 9.999.999)", satz = b + "(0 bis 100)";
  const std::string haken = b + "(0 bis 1)", schalter = b + "(-1 bis 1)";
  const std::string kirche = "kein wählbarer Satz (0 %, 8 % oder 9 %)";
  struct Case {
    size_t posten;  // line 2 as 99 + n
    const char* wert;
    std::string fehler;
  };
  const Case faelle[] = {
      {4, "50", "Zeile 1, Posten 4 (Kirchensteuersatz): " + kirche},
      {4, "8.5", "Zeile 1, Posten 4 (Kirchensteuersatz): " + kirche},
      {4, "-9", "Zeile 1, Posten 4 (Kirchensteuersatz): " + kirche},
      {5, "3.25", "Zeile 1, Posten 5 (Kappungssatz der Kirchensteuer): kein wählbarer Satz (0 %, 3 %, 3,5 % oder 4 %)"},
      {14, "-18.6", "Zeile 1, Posten 14 (Beitragssatz Rentenversicherung): " + satz},
      {16, "-3.4", "Zeile 1, Posten 16 (Beitragssatz Pflegeversicherung): " + satz},
      {19, "-520", "Zeile 1, Posten 19 (Mini-Job-Grenze): " + monat},
      {21, "-40", "Zeile 1, Posten 21 (Vermögenswirksame Leistungen): " + monat},
      {22, "-26.59", "Zeile 1, Posten 22 (Arbeitgeberanteil der VL): " + monat},
      {25, "-100", "Zeile 1, Posten 25 (Zuschuss zur Krankenversicherung): " + monat},
      {26, "-.01", "Zeile 1, Posten 26 (Beitrag zur Krankenversicherung): " + monat},
      {30, "2", "Zeile 1, Posten 30 (64. Lebensjahr vollendet): " + haken},
      {31, "-1000", "Zeile 1, Posten 31 (Versorgungsbezüge): " + monat},
      {32, "-1", "Zeile 1, Posten 32 (Sozialversicherungspflicht): " + haken},
      {36, "-1", "Zeile 1, Posten 36 (Beitrag zur Pflegeversicherung): " + monat},
      {37, "-1", "Zeile 1, Posten 37 (Zuschuss zur Pflegeversicherung): " + monat},
      {39, "-50", "Zeile 1, Posten 39 (steuerfrei im Monat): " + monat},
      {40, "-3000", "Zeile 1, Posten 40 (abweichendes SV-Brutto): " + monat},
      {41, "-146", "Zeile 1, Posten 41 (Direktversicherung): " + monat},
      {42, "-300", "Zeile 1, Posten 42 (geldwerter Vorteil): " + monat},
      {43, "-1", "Zeile 1, Posten 43 (Direktversicherung durch Gehaltsverzicht): " + haken},
      {44, "-7", "Zeile 1, Posten 44 (pauschaler Kirchensteuersatz): " + satz},
      {47, "2", "Zeile 1, Posten 47 (pauschale Kirchensteuer): " + haken},
      {48, "-1", "Zeile 1, Posten 48 (Pauschalsteuer trägt der Arbeitnehmer): " + haken},
      {53, "-1", "Zeile 1, Posten 53 (freiwillige oder private KV immer): " + haken},
      {56, "2", "Zeile 1, Posten 56 (abweichendes SV-Brutto gilt): " + haken},
      {59, "-5000", "Zeile 1, Posten 59 (Einmalzahlung): " + jahr},
      {61, "-5.5", "Zeile 1, Posten 61 (Satz des Solidaritätszuschlags): " + satz},
      {63, "2", "Zeile 1, Posten 63 (konstanter Eingangssteuersatz): " + schalter},
      {64, "\"-1,5\"", "Zeile 1, Posten 64 (Beitragssatz Berufsgenossenschaft): " + satz},
      {64, "\"abc\"", "Zeile 1, Posten 64 (Beitragssatz Berufsgenossenschaft): keine Zahl"},
      {65, "-1.5", "Zeile 1, Posten 65 (Umlagesatz U1): " + satz},
      {66, "\"0,44 %\"", "Zeile 1, Posten 66 (Umlagesatz U2): keine Zahl"},
      {67, "-30", "Zeile 1, Posten 67 (SV-Tage): " + b + "(0 bis 360)"},
      {67, "361", "Zeile 1, Posten 67 (SV-Tage): " + b + "(0 bis 360)"},
      {68, "-1", "Zeile 1, Posten 68 (SV-Brutto bisher KV/PV): " + jahr},
      {69, "-1", "Zeile 1, Posten 69 (SV-Brutto bisher AV): " + jahr},
      {70, "-1", "Zeile 1, Posten 70 (SV-Brutto bisher RV): " + jahr},
      {71, "-14.6", "Zeile 1, Posten 71 (Krankenversicherungssatz im Dezember des Vorjahres): " + satz},
      {72, "-50000", "Zeile 1, Posten 72 (Steuer-Brutto bisher): " + jahr},
      {73, "-1", "Zeile 1, Posten 73 (Einmalzahlungen bisher): " + jahr},
      {75, "-2", "Zeile 1, Posten 75 (Märzklausel): " + schalter},
      {77, "-20", "Zeile 1, Posten 77 (Pauschalsteuersatz): " + satz},
      {83, "2", "Zeile 1, Posten 83 (Mini-Job: RV-Aufstockung): " + schalter},
      {84, "-2", "Zeile 1, Posten 84 (Mini-Job: Optionen): " + schalter},
      {88, "-1", "Zeile 1, Posten 88 (Direktversicherung begrenzen): " + haken},
      {89, "2", "Zeile 1, Posten 89 (Übergangsbereich): " + schalter},
      {91, "-1", "Zeile 1, Posten 91 (Direktversicherung neues Recht): " + haken},
      {92, "-1", "Zeile 1, Posten 92 (steuerfrei BAV): " + monat},
      {93, "-1", "Zeile 1, Posten 93 (steuerfrei Direktversicherung): " + monat},
      {94, "2", "Zeile 1, Posten 94 (Zusage ab 2005): " + haken},
      {95, "-1", "Zeile 1, Posten 95 (BAV nur steuerfrei): " + haken},
      {96, "2", "Zeile 1, Posten 96 (Direktversicherung nur steuerfrei): " + haken},
      {97, "-1", "Zeile 1, Posten 97 (SV-frei Direktversicherung): " + monat},
      {98, "-1", "Zeile 1, Posten 98 (SV-frei BAV): " + monat},
      {99 + 3, "-1", "Zeile 2, Posten 3 (Versorgungs-Sonderzahlung): " + jahr},
      {99 + 4, "-1", "Zeile 2, Posten 4 (Versorgungsbezug Januar): " + monat},
      {99 + 12, "2", "Zeile 2, Posten 12 (Staffel: VL auflösen): " + haken},
      {99 + 14, "-1", "Zeile 2, Posten 14 (ohne Insolvenzgeldumlage): " + haken},
      {99 + 16, "2", "Zeile 2, Posten 16 (privat krankenversichert): " + haken},
      {99 + 17, "-1", "Zeile 2, Posten 17 (Beitrag zur privaten Kranken- und Pflegeversicherung): " + monat},
      {99 + 18, "3", "Zeile 2, Posten 18 (Beamte ohne Sozialversicherung): " + b + "(0 bis 2)"},
      {99 + 23, "-1", "Zeile 2, Posten 23 (Überschriften merken): " + haken},
      {99 + 26, "2", "Zeile 2, Posten 26 (Altersrente): " + haken},
  };
  for (const Layout& l : Layouts()) {
    ASSERT_TRUE(ParseProfile(l.bytes).profil) << l.name;
    for (const Case& c : faelle) {
      if (c.posten > l.posten) continue;
      SCOPED_TRACE(std::string(l.name) + ": Posten " + std::to_string(c.posten) + " = " + c.wert);
      const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(l.bytes, c.posten, c.wert));
      EXPECT_FALSE(lesung.profil);
      EXPECT_EQ(lesung.ablehnung, l.ablehnung);
      EXPECT_EQ(lesung.fehler, c.fehler);
    }
  }
}

// A whole-number item holds what a check box, a choice or a count wrote: a fraction is refused
// in every layout that holds the item, never rounded into another choice (the one-off tab's
// code 0,5 once read as 0 and dropped the untick: health 474,45 where 364,09 is right; a month
// of 7,6 opened August; an age tick of 0,6 ticked the box). A whole number written with a
// point or an exponent is still whole.
TEST(ProfilLesen, BruchInGanzzahligemPostenWirdAbgelehnt) {
  const std::string grund = ": keine ganze Zahl";
  struct Case {
    size_t posten;  // line 2 as 99 + n
    const char* wert;
    std::string fehler;  // empty: read
  };
  const std::string einmal = "Zeile 1, Posten 8 (Angaben zur Einmalzahlung)" + grund;
  const Case faelle[] = {
      {8, ".4", einmal},
      {8, "0.5", einmal},
      {8, "1.5", einmal},
      {8, "2048.5", einmal},
      {74, "7.6", "Zeile 1, Posten 74 (Berechnungsmonat)" + grund},
      {30, ".6", "Zeile 1, Posten 30 (64. Lebensjahr vollendet)" + grund},
      {3, "1.0001", "Zeile 1, Posten 3 (Steuerklasse)" + grund},
      {60, "122.5", "Zeile 1, Posten 60 (Berechnungsjahr)" + grund},
      {99 + 1, "2.5", "Zeile 2, Posten 1 (Beginn der Versorgungsbezüge)" + grund},
      {74, "7.0", ""},
      {74, "7E+0", ""},
      {30, "1.", ""},
  };
  for (const Layout& l : Layouts()) {
    for (const Case& c : faelle) {
      if (c.posten > l.posten) continue;
      SCOPED_TRACE(std::string(l.name) + ": Posten " + std::to_string(c.posten) + " = " + c.wert);
      const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(l.bytes, c.posten, c.wert));
      if (c.fehler.empty()) {
        EXPECT_TRUE(lesung.profil) << lesung.fehler;
        continue;
      }
      EXPECT_FALSE(lesung.profil);
      EXPECT_EQ(lesung.ablehnung, l.ablehnung);
      EXPECT_EQ(lesung.fehler, c.fehler);
    }
  }
}

// What the boxes take still loads, in every layout: the signed items (the yearly allowance,
// whose negative is an amount added back; the net additions and deductions; the staffel's
// stages), a negative zero, each choice of the church-tax tab, the contribution days of a
// whole year, a ticked box, the switches' true in both forms, and a rate as the start settings'
// text in either form or left empty.
TEST(ProfilLesen, WasDieFelderNehmenWirdGelesen) {
  struct Case {
    size_t posten;
    const char* wert;
  };
  const Case faelle[] = {
      {20, "-1200"},  {45, "-100"},  {46, "-200.5"},  {58, "-99999.99"}, {99 + 5, "-50"}, {99 + 8, "-10"},
      {59, "-0"},     {21, "-.0"},   {4, "8"},        {4, "0"},          {5, "3.5"},      {5, "4"},
      {67, "360"},    {67, "0"},     {63, "-1"},      {84, "1"},         {75, "-1"},      {99 + 14, "1"},
      {99 + 18, "2"}, {64, "\"0\""}, {64, "\"1.6\""}, {65, "\".5\""},    {66, "\"\""},    {66, ""},
      {30, "1"},      {43, "0"},     {44, "4"},       {92, "0"},
  };
  for (const Layout& l : Layouts()) {
    for (const Case& c : faelle) {
      if (c.posten > l.posten) continue;
      SCOPED_TRACE(std::string(l.name) + ": Posten " + std::to_string(c.posten) + " = " + c.wert);
      const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(l.bytes, c.posten, c.wert));
      EXPECT_TRUE(lesung.profil) << lesung.fehler;
    }
    const Profillesung gelesen = ParseProfile(support::MitPostenErsetzt(l.bytes, 20, "-1200"));
    ASSERT_TRUE(gelesen.profil) << l.name;
    EXPECT_EQ(gelesen.profil->JahresFreibetrag, -1200.0f) << l.name;
  }
}

// Two items that no window writes otherwise: the flat wage-tax rate (line 1, item 77) is one
// the tabs offer, whole (25 with the short-term tick; the direct insurance's 20, or 15 up to
// 1995; 0), so 25,4 is no short-term employment; the hourly calculator's liable part (line 2,
// item 29) lies between 0 and the profile's tax-free pay (item 39) or is empty. Anything else
// is refused, naming line, item, its name and the reason, in each layout that holds the item.
TEST(ProfilLesen, PauschalsatzUndStundenpflichtteilNurWieDieFensterSieSchreiben) {
  struct Fall {
    const char* layout;  // the file the items are put into
    const char* jahr;    // item 60
    const char* frei;    // item 39, the tax-free pay
    size_t posten;       // line 2 as 99 + n
    const char* wert;
    std::string fehler;  // empty: the file is read
  };
  const std::string pauschal = "Zeile 1, Posten 77 (Pauschalsteuersatz): kein wählbarer Satz ";
  const std::string ab1996 = pauschal + "(0 %, 20 % oder 25 %)";
  const std::string bis1995 = pauschal + "(0 %, 15 %, 20 % oder 25 %)";
  const std::string teil = "Zeile 2, Posten 29 (beitragspflichtiger Teil aus dem Stundenlohnrechner): ";
  const std::string bis100 = teil + "Wert außerhalb des zulässigen Bereichs (0 bis 100)";
  const Fall faelle[] = {
      {"neues_profil.ein", "123", "0", 77, "25.4", ab1996},
      {"neues_profil.ein", "123", "0", 77, "24.6", ab1996},
      {"neues_profil.ein", "123", "0", 77, "15", ab1996},
      {"neues_profil.ein", "123", "0", 77, "26", ab1996},
      {"neues_profil.ein", "95", "0", 77, "25.4", bis1995},
      {"alt_89_posten.ein", "105", "0", 77, "24.6", ab1996},
      {"alt_80_posten.ein", "110", "0", 77, "25.4", ab1996},
      {"neues_profil.ein", "123", "0", 77, "25", ""},
      {"neues_profil.ein", "123", "0", 77, "25.0", ""},
      {"neues_profil.ein", "123", "0", 77, "20", ""},
      {"neues_profil.ein", "123", "0", 77, "0", ""},
      {"neues_profil.ein", "123", "0", 77, "", ""},
      {"neues_profil.ein", "95", "0", 77, "15", ""},
      {"alt_80_posten.ein", "110", "0", 77, "25", ""},
      {"neues_profil.ein", "123", "100", 99 + 29, "1e12", bis100},
      {"neues_profil.ein", "123", "100", 99 + 29, "-100", bis100},
      {"neues_profil.ein", "123", "100", 99 + 29, "100.01", bis100},
      {"neues_profil.ein", "123", "0", 99 + 29, "150", teil + "Wert außerhalb des zulässigen Bereichs (0 bis 0)"},
      {"neues_profil.ein", "123", "100", 99 + 29, "\"x\"", teil + "Text statt Zahl"},
      {"neues_profil.ein", "123", "100", 99 + 29, "100", ""},
      {"neues_profil.ein", "123", "612.5", 99 + 29, "37.5", ""},
      {"neues_profil.ein", "123", "100", 99 + 29, "0", ""},
      {"neues_profil.ein", "123", "100", 99 + 29, "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.layout) + " " + f.jahr + ": Posten " + std::to_string(f.posten) + " = " + f.wert);
    std::string bytes = support::MitPostenErsetzt(Datei(f.layout), 60, f.jahr);
    bytes = support::MitPostenErsetzt(bytes, 39, f.frei);
    const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(bytes, f.posten, f.wert));
    if (f.fehler.empty()) {
      EXPECT_TRUE(lesung.profil) << lesung.fehler;
      continue;
    }
    EXPECT_FALSE(lesung.profil);
    const bool alt = std::string(f.layout) != "neues_profil.ein";
    EXPECT_EQ(lesung.ablehnung, alt ? Ablehnung::Veraltet : Ablehnung::Beschaedigt);
    EXPECT_EQ(lesung.fehler, f.fehler);
  }
}

// Line 2, item 31 holds the statements made for other years, item 30 the rates a short-term
// employment set aside and the gross typed in the other currency, each as the writer writes
// them, or nothing. Anything else (a number, a text of another form, a damaged entry) refuses
// the file, naming the item and quoting the entry at fault; a number beyond every range (beyond
// the double's 1,8e308) is refused as out of range like any other, never as an internal error.
TEST(ProfilLesen, Posten30Und31NurWieDerSchreiberSieSchreibt) {
  const std::string ort31 = "Zeile 2, Posten 31 (Angaben anderer Jahre): ";
  const auto jahre = [&ort31](const std::string& e) {
    return ort31 + "Eintrag „" + e + "“ ist keine Angabe wie „2005:K13.3“, „2020:D14.9“ oder „2023:A“";
  };
  const std::string ort30 = "Zeile 2, Posten 30 (festgehaltene Angaben): ";
  const auto fest = [&ort30](const std::string& e, const std::string& grund) {
    return ort30 + "Eintrag „" + e + "“: " + grund;
  };
  const std::string kv = "Wert außerhalb des zulässigen Bereichs (über 0 bis 30)";
  const std::string kvz = "Wert außerhalb des zulässigen Bereichs (über 0 bis 3)";        // the extra-rate box's end
  const std::string betrag = "Wert außerhalb des zulässigen Bereichs (0 bis 99.999,99)";  // the gross box's range
  const std::string zuKlein = "Wert zu klein: das Programm hält ihn als 0";
  const std::string unbekannt =
      "unbekannt (erwartet KV=…, KVZ=…, PV=0, DM=…, EUR=…, KiStF=…, KiStPF=…, KamF=…, DM:Posten=… oder EUR:Posten=…)";
  const std::string fuellung = "Wert außerhalb des zulässigen Bereichs (0 bis 100)";  // a rate in per cent
  const std::string folge = " (die Angaben folgen den Jahren, je Jahr in der Folge K, D, A, W, V)";
  struct Fall {
    int posten;
    const char* wert;
    std::string fehler;  // empty: read
  };
  const Fall faelle[] = {
      {31, "", ""},
      {31, "\"2020:D14.9\"", ""},
      {31, "\"2005:K13.3 2020:D14.9 2021:W1=20000;0;0;0;0 2023:A 2023:V30=36000;36000;36000;360\"", ""},
      {31, "100000", ort31 + "Zahl statt Text"},
      {31, "\"frei\"", jahre("frei")},
      {31, "\"2020:D14.9 2020:D0\"", jahre("2020:D0")},
      {31, "\"2005:K13.3 2009:K14.6 2023:A\"", jahre("2009:K14.6")},
      {31, "\"2021:W1=20000;0;0;0\"", jahre("2021:W1=20000;0;0;0")},
      {31, "\"2005:K1e309\"", jahre("2005:K1e309")},
      {31, "\"2021:W1=20000;0;2e308;0;0\"", jahre("2021:W1=20000;0;2e308;0;0")},
      // Two blanks in a row, or one at either end, leave an empty entry, named as item 30 names it.
      {31, "\"2020:D14.9  2023:A\"", ort31 + "leerer Eintrag"},
      {31, "\" 2020:D14.9\"", ort31 + "leerer Eintrag"},
      {31, "\"2020:D14.9 \"", ort31 + "leerer Eintrag"},
      {31, "\" \"", ort31 + "leerer Eintrag"},
      // A well-formed entry whose kind its year already has is named as doubled, not as damaged.
      {31, "\"2020:D14.9 2020:D15\"", ort31 + "Eintrag „2020:D15“: das Jahr 2020 hat schon eine Angabe „KV% Dez“"},
      {31, "\"2005:K13.3 2005:D14 2005:K13.3\"",
       ort31 + "Eintrag „2005:K13.3“: das Jahr 2005 hat schon eine Angabe „Krankenversicherungssatz“"},
      {31, "\"2023:A 2023:A\"",
       ort31 + "Eintrag „2023:A“: das Jahr 2023 hat schon eine Angabe „Abwahl der Märzklausel“"},
      {31, "\"2021:W1=1;0;0;0;0 2021:W2=0;1;0;0;0\"",
       ort31 + "Eintrag „2021:W2=0;1;0;0;0“: das Jahr 2021 hat schon eine Angabe „getippte Werte des Jahres“"},
      // The writer writes the years in order, each year's kinds in the order K, D, A, W, V: an
      // entry before the one it follows is named with that one.
      {31, "\"2023:A 2020:D14.9\"", ort31 + "Eintrag „2020:D14.9“: steht nach „2023:A“" + folge},
      {31, "\"2005:D14 2005:K13.3\"", ort31 + "Eintrag „2005:K13.3“: steht nach „2005:D14“" + folge},
      {31, "\"2020:D14.9 2021:V2=1;1;1;1 2021:W1=1;0;0;0;0\"",
       ort31 + "Eintrag „2021:W1=1;0;0;0;0“: steht nach „2021:V2=1;1;1;1“" + folge},
      // A rate no single holds above 0 is no rate above 0.
      {31, "\"2005:K0.00000000000000000000000000000000000000000000001\"",
       jahre("2005:K0.00000000000000000000000000000000000000000000001")},
      {30, "", ""},
      {30, "\"KV=14.6;KVZ=1.7\"", ""},
      {30, "\"KV=1e309\"", fest("KV=1e309", kv)},
      {30, "\"KV=14.6;KVZ=1e309\"", fest("KVZ=1e309", kvz)},
      {30, "\"KV=1e999\"", fest("KV=1e999", kv)},
      {30, "\"DM=1e309\"", fest("DM=1e309", betrag)},
      {30, "\"EUR=2e308\"", fest("EUR=2e308", betrag)},
      {30, "\"KV=-1\"", fest("KV=-1", kv)},
      {30, "\"KV=0\"", fest("KV=0", kv)},
      {30, "\"KV=30.1\"", fest("KV=30.1", kv)},
      {30, "\"KV=abc\"", fest("KV=abc", "keine Zahl")},
      {30, "\"KV=\"", fest("KV=", "keine Zahl")},
      {30, "\"KV14.6\"", fest("KV14.6", unbekannt)},
      {30, "\"XY=1\"", fest("XY=1", unbekannt)},
      {30, "\"KV=14.6;KV=15\"", fest("KV=15", "doppelt")},
      {30, "\"KV=14.6;\"", ort30 + "leerer Eintrag"},
      {30, "\";KV=14.6\"", ort30 + "leerer Eintrag"},
      {30, "\"KV=14.6;;KVZ=1.7\"", ort30 + "leerer Eintrag"},
      {30, "\"DM=1.005\"", fest("DM=1.005", "mehr als zwei Nachkommastellen")},
      // Earlier versions wrote a gross of 0 beside the file's gross of 0: it states nothing.
      {30, "\"DM=0\"", ""},
      {30, "\"DM=-0.01\"", fest("DM=-0.01", betrag)},
      // Above 0 as a decimal, but 0 as the single a rate is held in: the writer writes no such
      // number, and taking it would set aside a rate of 0.
      {30, "\"KV=1e-46\"", fest("KV=1e-46", zuKlein)},
      {30, "\"KV=14.6;KVZ=1e-46\"", fest("KVZ=1e-46", zuKlein)},
      {30, "\"KamF=1e-50\"", fest("KamF=1e-50", zuKlein)},
      // Care switched off is stated here only before 1995; from then on the care rate says it.
      {30, "\"PV=0\"",
       ort30 + "Eintrag „PV=0“: nur in einem Jahr vor 1995; 2023 schaltet die Pflegeversicherung mit dem Beitragssatz "
               "(Zeile 1, Posten 16) ab"},
      {30, "\"DM=100000\"", fest("DM=100000", betrag)},
      {30, "\"DM=1;EUR=1\"", fest("EUR=1", "DM und EUR zugleich")},
      {30, "5", ort30 + "Zahl statt Text"},
      // The fill a typed church-tax or chamber rate stands against: 0 (no chamber) to 100.
      {30, "\"KiStF=9;KiStPF=4.5;KamF=0\"", ""},
      {30, "\"KiStF=1e309\"", fest("KiStF=1e309", fuellung)},
      {30, "\"KamF=-0.1\"", fest("KamF=-0.1", fuellung)},
      {30, "\"KiStPF=100.5\"", fest("KiStPF=100.5", fuellung)},
      {30, "\"KiStF=neun\"", fest("KiStF=neun", "keine Zahl")},
      {30, "\"KiStF=8;KiStF=9\"", fest("KiStF=9", "doppelt")},
      {30, "\"KiStF\"", fest("KiStF", unbekannt)},
      // An amount typed in the other currency: an amount other than 0 within its item's box, in
      // whole cents, once, in the other currency than the file's year (2023), converting to the
      // file's item (here 0). The gross and items no change of currency converts have no such key.
      {30, "\"DM:VWLBetrag=0\"", fest("DM:VWLBetrag=0", "Wert außerhalb des zulässigen Bereichs (0,01 bis 99.999,99)")},
      {30, "\"DM:VWLBetrag=-1\"",
       fest("DM:VWLBetrag=-1", "Wert außerhalb des zulässigen Bereichs (0,01 bis 99.999,99)")},
      {30, "\"DM:VWLBetrag=1e309\"",
       fest("DM:VWLBetrag=1e309", "Wert außerhalb des zulässigen Bereichs (0,01 bis 99.999,99)")},
      {30, "\"DM:VWLBetrag=1.005\"", fest("DM:VWLBetrag=1.005", "mehr als zwei Nachkommastellen")},
      {30, "\"DM:VWLBetrag=1;EUR:VWLBetrag=1\"", fest("EUR:VWLBetrag=1", "doppelt")},
      {30, "\"DM:VWLBetrag=zwei\"", fest("DM:VWLBetrag=zwei", "keine Zahl")},
      {30, "\"DM:BruttoEingabe=1\"", fest("DM:BruttoEingabe=1", unbekannt)},
      {30, "\"DM:KiStSatz=1\"", fest("DM:KiStSatz=1", unbekannt)},
      {30, "\"DM:VWLBetrag=40\"",
       fest("DM:VWLBetrag=40", "gehört nicht zu Vermögenswirksame Leistungen 0,00 Euro (40,00 DM sind 20,45 Euro)")},
      {30, "\"EUR:VWLBetrag=40\"",
       fest("EUR:VWLBetrag=40", "Vermögenswirksame Leistungen des Jahres 2023 steht selbst in Euro")},
      // The net additions and deductions by their number, signed as their boxes are; the chamber
      // levy's limits beside their reserved items.
      {30, "\"DM:NettoBeAbzug1=-100000\"",
       fest("DM:NettoBeAbzug1=-100000",
            "Wert außerhalb des zulässigen Bereichs (-99.999,99 bis -0,01 oder 0,01 bis 99.999,99)")},
      {30, "\"DM:NettoBeAbzug2=-0\"",
       fest("DM:NettoBeAbzug2=-0",
            "Wert außerhalb des zulässigen Bereichs (-99.999,99 bis -0,01 oder 0,01 bis 99.999,99)")},
      {30, "\"DM:NettoBeAbzug3=-1.005\"", fest("DM:NettoBeAbzug3=-1.005", "mehr als zwei Nachkommastellen")},
      {30, "\"DM:NettoBeAbzug1=1;EUR:NettoBeAbzug1=1\"", fest("EUR:NettoBeAbzug1=1", "doppelt")},
      {30, "\"DM:NettoBeAbzug=1\"", fest("DM:NettoBeAbzug=1", unbekannt)},
      {30, "\"DM:NettoBeAbzug0=1\"", fest("DM:NettoBeAbzug0=1", unbekannt)},
      {30, "\"DM:NettoBeAbzug4=1\"", fest("DM:NettoBeAbzug4=1", unbekannt)},
      {30, "\"DM:KammerAb=-1\"", fest("DM:KammerAb=-1", "Wert außerhalb des zulässigen Bereichs (0,01 bis 99.999,99)")},
      {30, "\"DM:ProfilReserveFeld=1\"", fest("DM:ProfilReserveFeld=1", unbekannt)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.posten) + ": " + f.wert);
    const Profillesung lesung = ParseProfile(MitPosten(99 + f.posten, f.wert));
    EXPECT_EQ(lesung.profil.has_value(), f.fehler.empty()) << lesung.fehler;
    if (!f.fehler.empty()) {
      EXPECT_EQ(lesung.ablehnung, Ablehnung::Beschaedigt);
      EXPECT_EQ(lesung.fehler, f.fehler);
    } else if (const Zusatzangaben z = ZusatzangabenDes(*lesung.profil); z != Zusatzangaben{}) {
      // What is taken, the item's own codec writes back as the same statements.
      EXPECT_EQ(ZusatzangabenLesen(ZusatzangabenText(z)), z);
    }
  }
}

// A number other than 0 that the single or double of its item holds as 0 is refused, naming
// why: the writer writes no such number, and a rate read as 0 would switch its branch off.
TEST(ProfilLesen, ZahlDieDasProgrammAlsNullHielteWirdAbgelehnt) {
  const std::string grund = ": Wert zu klein: das Programm hält ihn als 0";
  struct Fall {
    int posten;  // counted over both lines
    const char* wert;
    std::string fehler;  // empty: read
  };
  const Fall faelle[] = {
      {17, "1e-46", "Zeile 1, Posten 17 (Beitragssatz Krankenversicherung)" + grund},
      {16, ".00000000000000000000000000000000000000000000001",
       "Zeile 1, Posten 16 (Beitragssatz Pflegeversicherung)" + grund},
      {99 + 15, "1e-330", "Zeile 2, Posten 15 (Faktor der Steuerklasse IV)" + grund},
      {17, "0.000", ""},
      {17, "1e-1", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.posten) + ": " + f.wert);
    const Profillesung lesung = ParseProfile(MitPosten(f.posten, f.wert));
    EXPECT_EQ(lesung.profil.has_value(), f.fehler.empty()) << lesung.fehler;
    EXPECT_EQ(lesung.fehler, f.fehler);
  }
}

// The golden files that hold line 2, items 30 and 31 (the fuzz corpus is seeded from them)
// read with their statements and write back byte for byte.
TEST(ProfilLesen, GoldeneDateienMitPosten30Und31) {
  struct Fall {
    const char* datei;
    std::string posten30, posten31;
    Zusatzangaben angaben;
  };
  Zusatzangaben kurz;
  kurz.kvSatzMerk = 14.6f;
  kurz.kvZusatzMerk = 0.9f;
  Zusatzangaben dm;
  dm.bruttoDMCent = 831326;
  Zusatzangaben hamburg;
  hamburg.kiStSatzFuellung = 9.0f;
  hamburg.kammerFuellung = 0.0f;
  Zusatzangaben dm1994;
  dm1994.pflegeAus = true;
  dm1994.bruttoEuroCent = 255646;
  dm1994.kiStPauschalFuellung = 5.5f;
  Zusatzangaben steuerfrei = dm;
  steuerfrei.betraege["SteuerfreiAllg"] = {true, 200000};
  Zusatzangaben vwl = hamburg;
  vwl.betraege["VWLBetrag"] = {false, 4000};
  Zusatzangaben bremen;
  bremen.betraege["KammerAb"] = {true, 10000};
  bremen.betraege["KammerMax"] = {true, 1000};
  bremen.betraege["NettoBeAbzug1"] = {true, -200000};
  bremen.betraege["NettoBeAbzug3"] = {true, 10000};
  // Every amount with an item typed in the other currency (the cents as erzeugen.py names them).
  Zusatzangaben inDM, inEuro;
  struct Getippt {
    const char* name;
    int64_t dm, euro;
  } const getippt[] = {
      {"DVBeitrag", 20000, 10000},
      {"EZBetrag", 500000, 250000},
      {"EinmalBisher", 100000, 50000},
      {"GeldwVorteil", 5000, 2500},
      {"JahresFreibetrag", 240000, 120000},
      {"KammerAb", 10000, 5000},
      {"KammerMax", 1000, 500},
      {"NettoBeAbzug1", -200000, -100000},
      {"NettoBeAbzug2", -5000, -2500},
      {"NettoBeAbzug3", 10000, 5000},
      {"PrivKVBeitrag", 80000, 40000},
      {"PrivKVPVBeitrag", 90000, 45000},
      {"PrivKVZuschuss", 40000, 20000},
      {"PrivPVBeitrag", 10000, 5000},
      {"PrivPVZuschuss", 5000, 2500},
      {"SVBruttoAbw", 800000, 400000},
      {"SteuerfreiAllg", 10000, 5000},
      {"VWLAGAnteil", 5200, 2000},
      {"VWLBetrag", 7800, 4000},
      {"VersorgBezug", 30000, 15000},
      {"VersorgBezugJan", 30000, 15000},
      {"VersorgSonderzahlung", 300000, 150000},
  };
  for (const Getippt& g : getippt) {
    inDM.betraege[g.name] = {true, g.dm};
    inEuro.betraege[g.name] = {false, g.euro};
  }
  // An earlier version's entries of derived parts are read as written; the program derives the
  // parts again and states nothing of them.
  Zusatzangaben abgeleitetDM;
  abgeleitetDM.bruttoDMCent = 586749;
  abgeleitetDM.betraege["PrivKVBeitrag"] = {true, 89114};
  abgeleitetDM.betraege["SVfreiBAV"] = {true, 35205};
  abgeleitetDM.betraege["SteuerfreiBAV"] = {true, 46158};
  Zusatzangaben abgeleitetEuro;
  abgeleitetEuro.betraege["SVfreiBAV"] = {false, 9459};
  abgeleitetEuro.betraege["SteuerfreiBAV"] = {false, 9459};
  const std::string alleDM =
      "DM:DVBeitrag=200;DM:EZBetrag=5000;DM:EinmalBisher=1000;DM:GeldwVorteil=50;DM:JahresFreibetrag=2400;"
      "DM:KammerAb=100;DM:KammerMax=10;DM:NettoBeAbzug1=-2000;DM:NettoBeAbzug2=-50;DM:NettoBeAbzug3=100;"
      "DM:PrivKVBeitrag=800;DM:PrivKVPVBeitrag=900;DM:PrivKVZuschuss=400;DM:PrivPVBeitrag=100;"
      "DM:PrivPVZuschuss=50;DM:SVBruttoAbw=8000;DM:SteuerfreiAllg=100;DM:VWLAGAnteil=52;DM:VWLBetrag=78;"
      "DM:VersorgBezug=300;DM:VersorgBezugJan=300;DM:VersorgSonderzahlung=3000";
  const std::string alleEuro =
      "EUR:DVBeitrag=100;EUR:EZBetrag=2500;EUR:EinmalBisher=500;EUR:GeldwVorteil=25;EUR:JahresFreibetrag=1200;"
      "EUR:KammerAb=50;EUR:KammerMax=5;EUR:NettoBeAbzug1=-1000;EUR:NettoBeAbzug2=-25;EUR:NettoBeAbzug3=50;"
      "EUR:PrivKVBeitrag=400;EUR:PrivKVPVBeitrag=450;EUR:PrivKVZuschuss=200;EUR:PrivPVBeitrag=50;"
      "EUR:PrivPVZuschuss=25;EUR:SVBruttoAbw=4000;EUR:SteuerfreiAllg=50;EUR:VWLAGAnteil=20;EUR:VWLBetrag=40;"
      "EUR:VersorgBezug=150;EUR:VersorgBezugJan=150;EUR:VersorgSonderzahlung=1500";
  const Fall faelle[] = {
      {"kurzfristig_2015_festgehalten.ein", "KV=14.6;KVZ=.9", "2005:K13.3 2008:K14.9 2020:D14.9 2023:A", kurz},
      {"august_2023_dm_getippt.ein", "DM=8313.26", "2021:W1=20000;0;0;0;0 2023:V30=36000;36000;36000;360", dm},
      {"hamburg_2000_kirche_getippt.ein", "KiStF=9;KamF=0", "", hamburg},
      {"dm_1994_pflege_aus_euro_getippt.ein", "PV=0;EUR=2556.46;KiStPF=5.5", "", dm1994},
      {"august_2023_steuerfrei_dm_getippt.ein", "DM=8313.26;DM:SteuerfreiAllg=2000", "", steuerfrei},
      {"hamburg_2000_vwl_euro_getippt.ein", "KiStF=9;KamF=0;EUR:VWLBetrag=40", "", vwl},
      {"bremen_2023_netto_kammer_dm_getippt.ein",
       "DM:KammerAb=100;DM:KammerMax=10;DM:NettoBeAbzug1=-2000;DM:NettoBeAbzug3=100", "", bremen},
      {"bremen_2023_alle_betraege_dm_getippt.ein", alleDM, "", inDM},
      {"bremen_2001_alle_betraege_euro_getippt.ein", alleEuro, "", inEuro},
      {"euro_2002_abgeleitete_teile_dm_getippt.ein",
       "DM=5867.49;DM:PrivKVBeitrag=891.14;DM:SVfreiBAV=352.05;DM:SteuerfreiBAV=461.58", "", abgeleitetDM},
      {"dm_2001_abgeleitete_teile_euro_getippt.ein", "EUR:SVfreiBAV=94.59;EUR:SteuerfreiBAV=94.59", "", abgeleitetEuro},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const Profillesung lesung = ParseProfile(Datei(f.datei));
    ASSERT_TRUE(lesung.profil) << lesung.fehler;
    EXPECT_EQ(lesung.profil->ProfilReserveFeld[3].AsText(), f.posten30);
    const Variant& posten31 = lesung.profil->ProfilReserveFeld[kAngabenDerJahrePosten];
    EXPECT_EQ(posten31.IsText() ? posten31.AsText() : "", f.posten31);
    EXPECT_EQ(ZusatzangabenDes(*lesung.profil), f.angaben);
    EXPECT_EQ(WriteProfile(*lesung.profil), Datei(f.datei));
  }
}

// The fuzz target of the profile reader starts from the golden files of this folder: between
// them they hold every key the reader takes in line 2, item 30 (each amount a crossing converts
// that has an item, in either currency, the parts the program derives among them, as earlier
// versions wrote them) and every kind of entry of item 31, so that the fuzzer reaches every
// entry's reading from a file that is accepted.
TEST(ProfilLesen, GoldeneDateienHaltenJedenSchluesselDerPosten30Und31) {
  std::set<std::string> schluessel{"KV", "KVZ", "PV", "DM", "EUR", "KiStF", "KiStPF", "KamF"};
  for (const std::string_view name : core::UmgerechneteBetraege()) {
    if (UmgerechneterPosten(name) == nullptr) continue;
    schluessel.insert("DM:" + std::string(name));
    schluessel.insert("EUR:" + std::string(name));
  }
  // Item 30's keys, item 31's kinds ("2005:K13.3" is K).
  const auto eintraege = [](const std::string& text, char trenner) {
    std::vector<std::string> e;
    for (size_t anfang = 0; anfang <= text.size();) {
      const size_t ende = std::min(text.find(trenner, anfang), text.size());
      e.push_back(text.substr(anfang, ende - anfang));
      anfang = ende + 1;
    }
    return e;
  };
  std::set<std::string> golden30;
  std::set<char> golden31;
  for (const auto& eintrag : fs::directory_iterator(support::GoldenFolder("ein"))) {
    if (eintrag.path().extension() != ".ein") continue;
    const Profillesung lesung = ParseProfile(Datei(eintrag.path().filename().string()));
    if (!lesung.profil) continue;
    const Variant& posten30 = lesung.profil->ProfilReserveFeld[3];
    const Variant& posten31 = lesung.profil->ProfilReserveFeld[kAngabenDerJahrePosten];
    if (posten30.IsText()) {
      for (const std::string& e : eintraege(posten30.AsText(), ';')) golden30.insert(e.substr(0, e.find('=')));
    }
    if (posten31.IsText()) {
      for (const std::string& e : eintraege(posten31.AsText(), ' ')) golden31.insert(e.at(5));
    }
  }
  EXPECT_EQ(golden30, schluessel);
  EXPECT_EQ(golden31, (std::set<char>{'K', 'D', 'A', 'W', 'V'}));
}

// A gross typed in the other currency (line 2, item 30) belongs to the file's gross: converted
// at 1,95583 DM per euro and rounded half up to the cent it is that gross. Otherwise, or in the
// currency of the file's year itself, the file is refused, naming the entry.
TEST(ProfilLesen, BruttoInAndererWaehrungGehoertZumBruttoDerDatei) {
  const std::string ort = "Zeile 2, Posten 30 (festgehaltene Angaben): ";
  struct Fall {
    const char* name;
    const char* jahr;    // line 1, item 60
    const char* brutto;  // line 1, item 1
    const char* angabe;  // line 2, item 30
    std::string fehler;  // empty: read
  };
  const Fall faelle[] = {
      // 8.313,26 DM / 1,95583 = 4.250,5023 € -> 4.250,50 € (4.250,50 € are 8.313,2554 DM). A
      // pfennig less is the same euro amount: 8.313,25 / 1,95583 = 4.250,4972 -> 4.250,50.
      {"DM typed, euro year", "123", "4250.5", "\"DM=8313.26\"", ""},
      {"DM a pfennig less", "123", "4250.5", "\"DM=8313.25\"", ""},
      // 8.313,24 DM / 1,95583 = 4.250,4921 € -> 4.250,49 €: a cent below the file's gross.
      {"DM two pfennigs less", "123", "4250.5", "\"DM=8313.24\"",
       ort + "Eintrag „DM=8313.24“: gehört nicht zum Bruttolohn 4.250,50 Euro (8.313,24 DM sind 4.250,49 Euro)"},
      // 1.000 DM / 1,95583 = 511,2919 € -> 511,29 €.
      {"DM of another gross", "123", "4250.5", "\"DM=1000\"",
       ort + "Eintrag „DM=1000“: gehört nicht zum Bruttolohn 4.250,50 Euro (1.000,00 DM sind 511,29 Euro)"},
      // 2.556,46 € x 1,95583 = 5.000,0001 DM -> 5.000,00 DM.
      {"euro typed, DM year", "101", "5000", "\"EUR=2556.46\"", ""},
      // 500,00 € x 1,95583 = 977,915 DM exactly: half a pfennig rounds up to 977,92 DM.
      {"euro typed, half a pfennig", "101", "977.92", "\"EUR=500\"", ""},
      {"euro typed, half a pfennig down", "101", "977.91", "\"EUR=500\"",
       ort + "Eintrag „EUR=500“: gehört nicht zum Bruttolohn 977,91 DM (500,00 Euro sind 977,92 DM)"},
      {"DM in a DM year", "101", "5000", "\"DM=5000\"",
       ort + "Eintrag „DM=5000“: der Bruttolohn des Jahres 2001 steht selbst in DM"},
      // A gross of 0 beside the file's gross of 0, as earlier versions wrote it after a crossing
      // (0 x 1,95583 = 0 either way): nothing typed, taken in both directions; beside another
      // gross it belongs to none.
      {"euro 0, gross 0 DM", "95", "0", "\"EUR=0\"", ""},
      {"DM 0, gross 0 euros", "123", "0", "\"DM=0\"", ""},
      {"DM 0, another gross", "123", "5000", "\"DM=0\"",
       ort + "Eintrag „DM=0“: gehört nicht zum Bruttolohn 5.000,00 Euro (0,00 DM sind 0,00 Euro)"},
      {"euro in a euro year", "102", "2556.46", "\"KV=14.6;EUR=2556.46\"",
       ort + "Eintrag „EUR=2556.46“: der Bruttolohn des Jahres 2002 steht selbst in Euro"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string bytes = support::MitPostenErsetzt(WriteProfile(NeuesProfil()), 60, f.jahr);
    bytes = support::MitPostenErsetzt(bytes, 1, f.brutto);
    const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(bytes, 99 + 30, f.angabe));
    EXPECT_EQ(lesung.profil.has_value(), f.fehler.empty()) << lesung.fehler;
    if (!f.fehler.empty()) {
      EXPECT_EQ(lesung.fehler, f.fehler);
    }
  }
}

// An amount typed in the other currency (line 2, item 30) belongs to its item as the gross does:
// a net addition or deduction to its item (45, 46, 58) with its sign, the chamber levy's start
// and maximum to the reserved items 27 and 28, which hold it as a number.
TEST(ProfilLesen, BetraegeInAndererWaehrungGehoerenZuIhrenPosten) {
  const std::string ort = "Zeile 2, Posten 30 (festgehaltene Angaben): ";
  struct Fall {
    const char* name;
    const char* jahr;    // line 1, item 60
    int posten;          // counted over both lines
    const char* betrag;  // that item
    const char* angabe;  // line 2, item 30
    std::string fehler;  // empty: read
  };
  const Fall faelle[] = {
      // -2.000 DM / 1,95583 = -1.022,5838 -> -1.022,58 €.
      {"deduction 1 in DM", "123", 45, "-1022.58", "\"DM:NettoBeAbzug1=-2000\"", ""},
      {"deduction 1 without its sign", "123", 45, "1022.58", "\"DM:NettoBeAbzug1=-2000\"",
       ort + "Eintrag „DM:NettoBeAbzug1=-2000“: gehört nicht zu Netto-Be-/Abzug 1 1.022,58 Euro (-2.000,00 DM sind "
             "-1.022,58 Euro)"},
      // 1.022,58 € x 1,95583 = 1.999,9926 -> 1.999,99 DM.
      {"addition 2 in euros", "99", 46, "1999.99", "\"EUR:NettoBeAbzug2=1022.58\"", ""},
      {"addition 2 of another amount", "99", 46, "2000", "\"EUR:NettoBeAbzug2=1022.58\"",
       ort + "Eintrag „EUR:NettoBeAbzug2=1022.58“: gehört nicht zu Netto-Be-/Abzug 2 2.000,00 DM (1.022,58 Euro "
             "sind 1.999,99 DM)"},
      // 100 DM / 1,95583 = 51,1292 -> 51,13 €; 10 DM: 5,1129 -> 5,11 €.
      {"addition 3 in DM", "123", 58, "51.13", "\"DM:NettoBeAbzug3=100\"", ""},
      {"chamber start in DM", "123", 99 + 27, "51.13", "\"DM:KammerAb=100\"", ""},
      {"chamber maximum in DM", "123", 99 + 28, "5.11", "\"DM:KammerMax=10\"", ""},
      {"chamber start without its item", "123", 99 + 27, "", "\"DM:KammerAb=100\"",
       ort + "Eintrag „DM:KammerAb=100“: gehört nicht zu Kammerbeitrag ab 0,00 Euro (100,00 DM sind 51,13 Euro)"},
      {"chamber maximum in the year's own currency", "101", 99 + 28, "10", "\"DM:KammerMax=10\"",
       ort + "Eintrag „DM:KammerMax=10“: höchster Kammerbeitrag des Jahres 2001 steht selbst in DM"},
      // A part the program derives was never typed: an earlier version's entry of it states
      // nothing and is held to nothing (the part is derived again when the file is opened).
      {"derived tax-free part beside another amount", "123", 92, "236", "\"DM:SteuerfreiBAV=1\"", ""},
      {"derived SV-free part in the year's own currency", "101", 98, "185", "\"DM:SVfreiBAV=1\"", ""},
      // A premium is derived while an automatic mode computes it (item 62 = 3, the item 0 here),
      // and the clerk's while the mode is individual (0): 800 DM / 1,95583 = 409,0335 -> 409,03.
      {"premium of the automatic mode", "123", 62, "3", "\"DM:PrivKVBeitrag=800\"", ""},
      {"premium stated", "123", 26, "409.04", "\"DM:PrivKVBeitrag=800\"",
       ort + "Eintrag „DM:PrivKVBeitrag=800“: gehört nicht zu Beitrag zur Krankenversicherung 409,04 Euro (800,00 DM "
             "sind 409,03 Euro)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string bytes = support::MitPostenErsetzt(WriteProfile(NeuesProfil()), 60, f.jahr);
    bytes = support::MitPostenErsetzt(bytes, f.posten, f.betrag);
    const Profillesung lesung = ParseProfile(support::MitPostenErsetzt(bytes, 99 + 30, f.angabe));
    EXPECT_EQ(lesung.profil.has_value(), f.fehler.empty()) << lesung.fehler;
    EXPECT_EQ(lesung.fehler, f.fehler);
  }
}

// Bytes in UTF-16 as an editor saves text: each character of the ASCII text in two bytes,
// low byte first (with the byte-order mark FF FE) or high byte first (without a mark).
std::string Utf16(const std::string& ascii, bool kleinZuerst) {
  std::string aus = kleinZuerst ? std::string("\xFF\xFE") : std::string();
  for (const char c : ascii) {
    aus += kleinZuerst ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return aus;
}

// Bytes that are no text of any kind, the same in every run.
std::string Zufallsbytes(size_t anzahl) {
  std::string aus;
  uint32_t x = 2463534242u;
  for (size_t i = 0; i < anzahl; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    aus += static_cast<char>(x & 0xFF);
  }
  return aus;
}

// Every refusal says what the file was taken for and why: where it is known, the line, the
// item and its name before the reason, in the form of an amount beyond its limit.
TEST(ProfilLesen, LehntBeschaedigteVeralteteUndFremdeDateienMitGrundAb) {
  using enum Ablehnung;
  struct Ablehnfall {
    const char* name;
    std::string bytes;
    Ablehnung ablehnung;
    std::string fehler;
  };
  const std::string neu = WriteProfile(NeuesProfil());
  const std::string zeile1 = neu.substr(0, neu.find("\r\n") + 2);
  std::string komma58;
  for (int i = 1; i < 58; ++i) komma58 += "0,";
  komma58 += "0\r\n";
  // A file of the 89-item layout with one item replaced: an older layout the reader takes,
  // refused for that item as an outdated format.
  auto alt89 = [](const std::string& vorher, const std::string& nachher) {
    std::string bytes = Datei("alt_89_posten.ein");
    const size_t stelle = bytes.find(vorher);
    EXPECT_NE(stelle, std::string::npos) << vorher;
    if (stelle != std::string::npos) bytes.replace(stelle, vorher.size(), nachher);
    return bytes;
  };
  const std::string bereich = "Wert außerhalb des zulässigen Bereichs ";
  const Ablehnfall faelle[] = {
      // No profile at all: nothing in it, or a file of another kind.
      {"leere Datei", "", Fremd, "Datei ist leer"},
      {"nur Zeilenenden", "\r\n\r\n\n \r\n", Fremd, "Datei ist leer (nur Zeilenenden)"},
      {"PNG-Kopf", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Fremd,
       "kein Einkommens-Profil (unbekanntes Format)"},
      {"PDF", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n", Fremd,
       "kein Einkommens-Profil (unbekanntes Format)"},
      {"Zufallsbytes", Zufallsbytes(4096), Fremd, "kein Einkommens-Profil (unbekanntes Format)"},
      // A profile in another encoding, cut off or with the wrong number of items.
      {"UTF-16 mit Kennung", Utf16(neu, true), Beschaedigt,
       "Datei ist nicht in Windows-1252 oder UTF-8 kodiert (UTF-16)"},
      {"UTF-16 ohne Kennung", Utf16(neu, false), Beschaedigt,
       "Datei ist nicht in Windows-1252 oder UTF-8 kodiert (UTF-16)"},
      {"mitten in Zeile 1 abgeschnitten", neu.substr(0, neu.find(",\"Report")), Beschaedigt,
       "Datei endet vorzeitig: 32 von 130 Posten"},
      {"mitten in Zeile 2 abgeschnitten", neu.substr(0, neu.rfind(",0,0,")), Beschaedigt,
       "Datei endet vorzeitig: 123 von 130 Posten"},
      {"Zeile 1 ohne Zeile 2", zeile1, Beschaedigt, "Datei endet vorzeitig: 99 von 130 Posten"},
      {"58 Posten", komma58, Beschaedigt, "Zeile 1 hat 58 Posten statt 99 (ältere Formate: 89, 80 oder 59)"},
      {"nur Zeile 2", neu.substr(neu.find("\r\n") + 2), Beschaedigt,
       "Zeile 1 hat 31 Posten statt 99 (ältere Formate: 89, 80 oder 59)"},
      {"Posten zu wenig in Zeile 1", neu.substr(std::string("0,0,1,9,").size()), Beschaedigt,
       "Zeile 1 hat 95 Posten statt 99"},
      {"Posten zu viel", MitPosten(130, "0,0"), Beschaedigt, "Zeile 2 hat 32 Posten statt 31"},
      {"drei Zeilen", neu + "0\r\n", Beschaedigt, "Datei hat 3 Zeilen statt 2"},
      {"Muell mit vielen Kommas", std::string(200, ','), Beschaedigt, "Zeile 1 hat mehr als 99 Posten"},
      {"Nullbytes am Ende", zeile1 + std::string(64, '\0'), Beschaedigt,
       "Zeile 2, Posten 1 (Beginn der Versorgungsbezüge): unzulässiges Zeichen (Nullbyte)"},
      {"Nullbyte im Kommentar", MitPosten(28, std::string("\"a\0b\"", 5)), Beschaedigt,
       "Zeile 1, Posten 28 (Kommentar): unzulässiges Zeichen (Nullbyte)"},
      {"offenes Anfuehrungszeichen", MitPosten(28, "\"offen"), Beschaedigt,
       "Zeile 1, Posten 28 (Kommentar): Text nach dem schließenden Anführungszeichen"},
      {"Anfuehrungszeichen bis zum Ende offen", neu.substr(0, neu.rfind('"')), Beschaedigt,
       "Zeile 2, Posten 24 (Überschrift des Vorher-Nachher-Vergleichs): Anführungszeichen nicht geschlossen"},
      {"Text nach dem Anfuehrungszeichen", MitPosten(28, "\"a\"b"), Beschaedigt,
       "Zeile 1, Posten 28 (Kommentar): Text nach dem schließenden Anführungszeichen"},
      // An item of the wrong type or beyond what it may hold.
      {"Brutto laenger als 12 Zeichen", MitPosten(1, "1000.12345678"), Beschaedigt,
       "Zeile 1, Posten 1 (Brutto-Monatseinkommen): länger als 12 Zeichen"},
      {"Brutto als Text", MitPosten(1, "\"3000\""), Beschaedigt,
       "Zeile 1, Posten 1 (Brutto-Monatseinkommen): Text statt Zahl"},
      {"Brutto negativ", MitPosten(1, "-1"), Beschaedigt,
       "Zeile 1, Posten 1 (Brutto-Monatseinkommen): " + bereich + "(0 bis 99.999,99)"},
      {"Brutto NaN", MitPosten(1, "NaN"), Beschaedigt, "Zeile 1, Posten 1 (Brutto-Monatseinkommen): keine Zahl"},
      {"Brutto 1e999", MitPosten(1, "1e999"), ZuGross,
       "Zeile 1, Posten 1 (Brutto-Monatseinkommen): Zahl zu groß, höchstens 99.999,99"},
      {"Kinder ueber 99,5", MitPosten(2, "100"), Beschaedigt,
       "Zeile 1, Posten 2 (Kinderfreibeträge): " + bereich + "(0 bis 99,5)"},
      {"Kinder nicht in Halben", MitPosten(2, "1.25"), Beschaedigt,
       "Zeile 1, Posten 2 (Kinderfreibeträge): nicht in Schritten von 0,5"},
      {"Kinder negativ", MitPosten(2, "-.5"), Beschaedigt,
       "Zeile 1, Posten 2 (Kinderfreibeträge): " + bereich + "(0 bis 99,5)"},
      {"Klasse 0", MitPosten(3, "0"), Beschaedigt, "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      {"Klasse 7", MitPosten(3, "7"), Beschaedigt, "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      // Beyond a 16-bit integer: the item's range, not an overflow.
      {"Klasse 99999", MitPosten(3, "99999"), Beschaedigt,
       "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      {"Klasse 1e999", MitPosten(3, "1e999"), Beschaedigt,
       "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      {"Reserve 1e999", MitPosten(6, "1e999"), Beschaedigt, "Zeile 1, Posten 6 (Reserve): Zahl zu groß"},
      {"Klasse keine Zahl", MitPosten(3, "drei"), Beschaedigt, "Zeile 1, Posten 3 (Steuerklasse): keine Zahl"},
      {"Klasse als Text", MitPosten(3, "\"3\""), Beschaedigt, "Zeile 1, Posten 3 (Steuerklasse): Text statt Zahl"},
      {"Ganzzahl ueberlaeuft", MitPosten(7, "40000"), Beschaedigt,
       "Zeile 1, Posten 7 (Feiertagsausgleich): " + bereich + "(1 bis 2)"},
      {"Reserve ueberlaeuft", MitPosten(12, "-32769"), Beschaedigt,
       "Zeile 1, Posten 12 (Reserve): " + bereich + "(-32.768 bis 32.767)"},
      // Item 8 holds the one-off tab's code, item 24 the other year's values it names.
      {"Einmalangaben ausserhalb", MitPosten(8, "4096"), Beschaedigt,
       "Zeile 1, Posten 8 (Angaben zur Einmalzahlung): " + bereich + "(0 bis 4.095)"},
      {"Einmalangaben ohne Werte", MitPosten(8, "2112"), Beschaedigt,
       "Zeile 1, Posten 24 (Einmalzahlung: Werte des anderen Jahres): keine Werte „KV;AV;RV;Tage“"},
      {"Ausgleich Feiertag 3", MitPosten(7, "3"), Beschaedigt,
       "Zeile 1, Posten 7 (Feiertagsausgleich): " + bereich + "(1 bis 2)"},
      {"Neuland 2", MitPosten(9, "2"), Beschaedigt, "Zeile 1, Posten 9 (neue Bundesländer): " + bereich + "(-1 bis 1)"},
      {"Land West 11", MitPosten(52, "11"), Beschaedigt, "Zeile 1, Posten 52 (Bundesland): " + bereich + "(0 bis 10)"},
      {"Bericht -1", MitPosten(29, "-1"), Beschaedigt,
       "Zeile 1, Posten 29 (Art des Berichts): " + bereich + "(0 bis 3)"},
      {"Bericht 4", MitPosten(29, "4"), Beschaedigt, "Zeile 1, Posten 29 (Art des Berichts): " + bereich + "(0 bis 3)"},
      // Rates and factors the main window's boxes and bars refuse or cannot hold.
      {"Krankenversicherung ueber 30 %", MitPosten(17, "30.5"), Beschaedigt,
       "Zeile 1, Posten 17 (Beitragssatz Krankenversicherung): " + bereich + "(0 bis 30)"},
      {"Krankenversicherung negativ", MitPosten(17, "-1"), Beschaedigt,
       "Zeile 1, Posten 17 (Beitragssatz Krankenversicherung): " + bereich + "(0 bis 30)"},
      {"Anfangssteuersatz ueber 1", MitPosten(78, "1.5"), Beschaedigt,
       "Zeile 1, Posten 78 (Eingangssteuersatz): " + bereich + "(0 bis 1)"},
      {"ohne Soli 7", MitPosten(79, "7"), Beschaedigt,
       "Zeile 1, Posten 79 (ohne Solidaritätszuschlag): " + bereich + "(0 bis 1)"},
      {"Zusatzbeitrag ueber 3 %", MitPosten(99 + 20, "3.1"), Beschaedigt,
       "Zeile 2, Posten 20 (Zusatzbeitragssatz): " + bereich + "(0 bis 3)"},
      {"Zusatzbeitrag negativ", MitPosten(99 + 20, "-.5"), Beschaedigt,
       "Zeile 2, Posten 20 (Zusatzbeitragssatz): " + bereich + "(0 bis 3)"},
      {"Faktor ueber 1", MitPosten(99 + 15, "1.2"), Beschaedigt,
       "Zeile 2, Posten 15 (Faktor der Steuerklasse IV): " + bereich + "(0 bis 1)"},
      {"Jahr 0", MitPosten(60, "0"), Beschaedigt, "Zeile 1, Posten 60 (Berechnungsjahr): " + bereich + "(92 bis 123)"},
      {"Jahr 91", MitPosten(60, "91"), Beschaedigt,
       "Zeile 1, Posten 60 (Berechnungsjahr): " + bereich + "(92 bis 123)"},
      {"Jahr 124", MitPosten(60, "124"), Beschaedigt,
       "Zeile 1, Posten 60 (Berechnungsjahr): " + bereich + "(92 bis 123)"},
      {"SV-Automatik 4", MitPosten(62, "4"), Beschaedigt,
       "Zeile 1, Posten 62 (Art der freiwilligen oder privaten Beiträge): " + bereich + "(0 bis 3)"},
      {"Monat 0", MitPosten(74, "0"), Beschaedigt, "Zeile 1, Posten 74 (Berechnungsmonat): " + bereich + "(1 bis 12)"},
      {"Monat 13", MitPosten(74, "13"), Beschaedigt,
       "Zeile 1, Posten 74 (Berechnungsmonat): " + bereich + "(1 bis 12)"},
      {"Minijob-Steuerart 3", MitPosten(81, "3"), Beschaedigt,
       "Zeile 1, Posten 81 (Mini-Job: Steuer): " + bereich + "(0 bis 2)"},
      {"Minijob-SV-Art 6", MitPosten(82, "6"), Beschaedigt,
       "Zeile 1, Posten 82 (Mini-Job: Sozialversicherung): " + bereich + "(0 bis 5)"},
      {"BBG-Gebiet 2", MitPosten(85, "2"), Beschaedigt,
       "Zeile 1, Posten 85 (Rechtskreis der Grenzen KV/PV): " + bereich + "(0 bis 1)"},
      {"BAV-Art 5", MitPosten(87, "5"), Beschaedigt,
       "Zeile 1, Posten 87 (Durchführungsweg BAV): " + bereich + "(0 bis 4)"},
      {"Pflegestufe 7", MitPosten(90, "7"), Beschaedigt,
       "Zeile 1, Posten 90 (Kinder in der Pflegeversicherung): " + bereich + "(0 bis 6)"},
      {"Pflegestufe -1", MitPosten(90, "-1"), Beschaedigt,
       "Zeile 1, Posten 90 (Kinder in der Pflegeversicherung): " + bereich + "(0 bis 6)"},
      {"Versorgungsbeginn 20", MitPosten(99 + 1, "20"), Beschaedigt,
       "Zeile 2, Posten 1 (Beginn der Versorgungsbezüge): " + bereich + "(0 bis 19)"},
      {"Staffelart 6", MitPosten(99 + 13, "6"), Beschaedigt,
       "Zeile 2, Posten 13 (Staffel: Durchführungsweg): " + bereich + "(0 bis 5)"},
      // Variant items beyond the double range (1.8e308) once reached the window as an
      // internal error instead of the format message.
      {"Varianteposten 64 jenseits double", MitPosten(64, "1e309"), ZuGross,
       "Zeile 1, Posten 64 (Beitragssatz Berufsgenossenschaft): Zahl zu groß, höchstens 100"},
      {"Varianteposten 66 jenseits double", MitPosten(66, "-1e309"), ZuGross,
       "Zeile 1, Posten 66 (Umlagesatz U2): Zahl zu groß, höchstens 100"},
      {"Formatmarke jenseits double", MitPosten(99, "1e309"), Beschaedigt,
       "Zeile 1, Posten 99 (Formatkennung): Zahl zu groß"},
      // Amounts beyond the largest a box takes once overflowed every recomputation.
      {"Netto-Abzug 1E+15", MitPosten(46, "1E+15"), ZuGross,
       "Zeile 1, Posten 46 (Netto-Be-/Abzug 2): Zahl zu groß, höchstens 99.999,99"},
      {"Versorgungs-Sonderzahlung 1E+14", MitPosten(99 + 3, "1E+14"), ZuGross,
       "Zeile 2, Posten 3 (Versorgungs-Sonderzahlung): Zahl zu groß, höchstens 9.999.999"},
      {"Kammerbeitrag ab jenseits double", MitPosten(99 + 27, "1e309"), ZuGross,
       "Zeile 2, Posten 27 (Kammerbeitrag ab): Zahl zu groß, höchstens 99.999,99"},
      {"höchster Kammerbeitrag als Text", MitPosten(99 + 28, "\"5\""), Beschaedigt,
       "Zeile 2, Posten 28 (höchster Kammerbeitrag): Text statt Zahl"},
      {"Kammerbeitrag ab unter 0", MitPosten(99 + 27, "-500"), Beschaedigt,
       "Zeile 2, Posten 27 (Kammerbeitrag ab): Wert außerhalb des zulässigen Bereichs (0 bis 99.999,99)"},
      {"Reserve 31 jenseits double", MitPosten(99 + 31, "1e309"), Beschaedigt,
       "Zeile 2, Posten 31 (Angaben anderer Jahre): Zahl zu groß"},
      // A file of an older layout, refused for one of its items.
      {"89 Posten mit Klasse 9", alt89("0,0,1,9,", "0,0,9,9,"), Veraltet,
       "Zeile 1, Posten 3 (Steuerklasse): " + bereich + "(1 bis 6)"},
      {"89 Posten ohne Jahr", alt89(",0,105,5.5,", ",0,0,5.5,"), Veraltet,
       "Zeile 1, Posten 60 (Berechnungsjahr): " + bereich + "(92 bis 123)"},
  };
  for (const Ablehnfall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Profillesung lesung = ParseProfile(f.bytes);
    EXPECT_FALSE(lesung.profil);
    EXPECT_EQ(lesung.ablehnung, f.ablehnung);
    EXPECT_EQ(lesung.fehler, f.fehler);
  }
  // The East list has six states: index 6 is refused there, though the West list has it.
  std::string ost = MitPosten(9, "1");
  const size_t land = ost.find(",0,0,\"7-2023\"");  // items 52 and 53 before the month text
  ost.replace(land, 2, ",6");                       // item 52 = 6, item 53 stays
  EXPECT_EQ(ParseProfile(ost).fehler, "Zeile 1, Posten 52 (Bundesland): " + bereich + "(0 bis 5)");
  EXPECT_TRUE(ParseProfile(MitPosten(52, "6")).profil);
}

}  // namespace
}  // namespace tarvex::storage
