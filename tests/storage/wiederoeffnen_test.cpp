// Profiles saved through the file menu and opened again as the program opens them: a fresh
// program each time (its start, its start values, the settings dialog's derivation), the
// file menu's own writer and reader. Every figure of the main window comes back as it was
// saved, on the first round trip and on the second, which saves the reopened profile again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/op.hpp"
#include "hourly/form4.hpp"
#include "hourly/registrieren.hpp"
#include "platform/numeric/currency.hpp"
#include "printing/registrieren.hpp"
#include "storage/formate/profil.hpp"
#include "tests/storage/programm.hpp"
#include "tests/support/betraege.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace tarvex::storage {
namespace {

namespace pf = tarvex::platform;
using mainwindow::Lohn;
using testing::Anzeige;
using testing::Betrag;
using testing::Programm;
using testing::Unterschiede;
using testing::Zahlen;

// Saves the profile that `aufbauen` sets up, opens it in a fresh program, saves it there
// under another name and opens that in a third: both openings show every figure the profile
// was saved with. Returns the figures of the last opening.
Anzeige Rundreise(int jahr, int monat, const std::function<void(Programm&)>& aufbauen) {
  support::TempFolder daten;
  const std::string erste = (daten / "erste.ein").string(), zweite = (daten / "zweite.ein").string();
  Anzeige gespeichert;
  {
    Programm p(jahr, monat);
    aufbauen(p);
    p.Speichern(erste);
    gespeichert = Zahlen(*p.lohn);
  }
  Anzeige geoeffnet;
  {
    Programm p(jahr, monat);
    p.Oeffnen(erste);
    geoeffnet = Zahlen(*p.lohn);
    EXPECT_EQ(Unterschiede(gespeichert, geoeffnet), "") << "first opening";
    p.Speichern(zweite);
  }
  {
    Programm p(jahr, monat);
    p.Oeffnen(zweite);
    geoeffnet = Zahlen(*p.lohn);
    EXPECT_EQ(Unterschiede(gespeichert, geoeffnet), "") << "second opening";
  }
  return geoeffnet;
}

// The same from a file that another program or an older version wrote: the first program
// opens it; its figures come back after a save and an opening, twice.
Anzeige RundreiseAbDatei(const std::string& bytes, int jahr = 2023, int monat = 6) {
  support::TempFolder daten;
  const std::string quelle = (daten / "quelle.ein").string();
  support::WriteBytes(quelle, bytes);
  const std::string erste = (daten / "erste.ein").string(), zweite = (daten / "zweite.ein").string();
  Anzeige geoeffnet;
  {
    Programm p(jahr, monat);
    p.Oeffnen(quelle);
    EXPECT_EQ(p.lohn->rs.ProfilPfad, quelle);
    geoeffnet = Zahlen(*p.lohn);
    p.Speichern(erste);
  }
  for (const std::string& pfad : {erste, zweite}) {
    Programm p(jahr, monat);
    p.Oeffnen(pfad);
    EXPECT_EQ(Unterschiede(geoeffnet, Zahlen(*p.lohn)), "") << pfad;
    if (pfad == erste) p.Speichern(zweite);
  }
  return geoeffnet;
}

std::string Goldprofil(const std::string& name) {
  std::ifstream ein(support::GoldenFolder("ein") / name, std::ios::binary);
  EXPECT_TRUE(ein) << name;
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A profile of `jahr` and `monat` on the new profile's file, changed by `aendern`.
std::string Profil(int16_t jahr, int16_t monat, const std::function<void(ProfileRecord&)>& aendern) {
  ProfileRecord r = *ParseProfile(Goldprofil("neues_profil.ein")).profil;
  r.JahrCode = jahr;
  r.RechenMonat = monat;
  r.MonatText = std::to_string(monat) + "-" + std::to_string(1900 + jahr);
  aendern(r);
  return WriteProfile(r);
}

// Each older layout, opened (with its notices), saved in the current one and opened again.
TEST(Wiederoeffnen, AeltereFormateGespeichert) {
  for (const char* name : {"alt_59_posten.ein", "alt_80_posten.ein", "alt_89_posten.ein", "alt_89_posten_bav.ein",
                           "dm_2000_einmalzahlung_bav.ein", "kinderlos_2022.ein", "august_2023_zwei_kinder.ein"}) {
    SCOPED_TRACE(name);
    RundreiseAbDatei(Goldprofil(name));
  }
}

// The settings of every tab of the settings dialog, in one profile each: contributions and
// private insurance, one-off payment, church tax, capital-forming payments, pension receipts
// and age relief, benefit in kind and levies, company pension and net items.
TEST(Wiederoeffnen, EinstellungenJedesReiters) {
  struct Fall {
    const char* name;
    int16_t jahr, monat;
    std::function<void(ProfileRecord&)> aendern;
  } const faelle[] = {
      {"SV: privat versichert, Übergangsbereich aus", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(6200);
         r.PrivKVAktiv = 1;
         r.PrivKVPVBeitrag = 650;
         r.GleitzoneAn = 0;
       }},
      {"Einmalzahlung mit genauen Werten", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(3500);
         r.EZBetrag = support::Euro(2500);
         r.EZModus = 1;
         r.SteuerBruttoBisher = 17500;
         r.EinmalBisher = 0;
         r.SVBruttoBisherKV = r.SVBruttoBisherAV = r.SVBruttoBisherRV = 17500;
         r.SVTageAnzahl = 150;
       }},
      {"Kirche: 8 %, Kappung 3,5 %", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(9000);
         r.KiStSatz = 8;
         r.KiStKappSatz = 3.5f;
         r.LandIndex = 1;  // Bayern
       }},
      {"Vermögenswirksame Leistungen", 113, 3,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(2800);
         r.VWLBetrag = 40;
         r.VWLAGAnteil = 26.59f;
         r.VWLAGzuBrutto = 1;
       }},
      {"Versorgungsbezug, Altersentlastung", 110, 9,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(2400);
         r.VersorgBezug = 900;
         r.Alter64 = 1;
         r.VersorgBeginnIndex = 3;
         r.GeburtsjahrIndex = 5;
       }},
      {"Geldwerter Vorteil, abweichendes SV-Brutto, Umlagen", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(4100);
         r.GeldwVorteil = 320;
         r.SVBruttoAbw = 3900;
         r.SVBruttoAbwAktiv = 1;
         r.SatzBG = Variant(std::string("1,5"));
       }},
      {"BAV: Unterstützungskasse, Nettoabzug", 123, 6,
       [](ProfileRecord& r) {
         r.BruttoMonat = Currency::FromDouble(5000);
         r.BAVArt = 1;
         r.SteuerfreiBAV = 200;
         r.SVfreiBAV = 200;
         r.NettoBeAbzug[0] = -75;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    RundreiseAbDatei(Profil(f.jahr, f.monat, f.aendern), 1900 + f.jahr, f.monat);
  }
}

// ---- What the clerk states on the one-off tab ------------------------------------------

// The untick of the March clause (an employment begun this year), the values typed for either
// year in "genau" and which of them were typed are inputs of the profile: the file keeps them in
// two reserved items, and the opening decides on them as the saving program did. Figures by §
// 23a SGB IV. 2023: health ceiling 4.987,50 a month, pension and unemployment 7.300; employee
// shares at an extra rate of 0: health 7,3 %, care 1,525 % (a parent), pension 9,3 %,
// unemployment 1,3 %. December 2022 (under the clause): ceilings 58.050 and 84.600 a year,
// health 15,9 / 2 = 7,95 % (the box's default), care 1,525 %, pension 9,3 %, unemployment 1,2 %.
// The panels Einmal(4) to Einmal(7) show the payment's health, pension, unemployment and care.
struct Einmalfall {
  const char* name;
  int16_t monat, brutto;
  const char* zahlung;
  bool genau;
  // Typed on the tab before the first close ("" leaves the box): days, then health,
  // unemployment and pension so far.
  const char* tage;
  const char* bisher;
  bool abwaehlen;
  // Typed on the tab once more, after the close decided (the boxes then show the clause's
  // year): health, unemployment and pension so far; "" for none.
  const char* danach;
  bool klausel;
  // The payment's own health, pension, unemployment and care ("" not checked).
  const char *kv, *rv, *av, *pv;
  // The month's payout and its health and unemployment in all, the payment's included
  // ("" not checked); the year and the tax class.
  const char* netto = "";
  const char* kvMonat = "";
  const char* avMonat = "";
  int jahr = 2023;
  int16_t klasse = 1;
};

// The one-off tab as the clerk fills it: the payment, the method, the typed values, the untick.
void EinmalEintragen(Programm& p, const Einmalfall& f) {
  // The general rules for every pay, a gross of 0 included (no mini-job options).
  p.lohn->rs.MiniJobOptionenAn = 0;
  p.lohn->KVPLUSCmb.SetText("0");
  p.lohn->PVP.SetValue(0);
  p.Grundlage(f.jahr, f.monat, f.klasse, f.brutto);
  p.Einstellungen([&](dialogs::Op& op) {
    op.EinMalZahl.SetText(f.zahlung);
    op.variante(f.genau ? 1 : 0).SetValue(true);
    if (*f.tage != '\0') op.SVtage.SetText(f.tage);
    if (*f.bisher != '\0') {
      for (platform::TextBox* feld : {&op.SVBisher, &op.SVbisherAV, &op.SVbisherRV}) feld->SetText(f.bisher);
    }
    if (f.abwaehlen) op.Bezeichnung25.SetValue(0);
  });
  if (*f.danach != '\0') {
    p.Einstellungen([&](dialogs::Op& op) {
      for (platform::TextBox* feld : {&op.SVBisher, &op.SVbisherAV, &op.SVbisherRV}) feld->SetText(f.danach);
    });
  }
  for (const auto& m : p.u.doubles.messages.shown) ADD_FAILURE() << m.prompt;
}

void EinmalPruefen(const Anzeige& a, const Einmalfall& f) {
  ASSERT_EQ(a.at("Einmal(4)(4) sichtbar"), "ja");
  const std::pair<const char*, const char*> betraege[] = {
      {"Einmal(4)(4)", f.kv},  {"Einmal(5)(5)", f.rv}, {"Einmal(6)(6)", f.av},       {"Einmal(7)(7)", f.pv},
      {"KrankBei", f.kvMonat}, {"NettoE", f.netto},    {"ArbeitslosBei", f.avMonat},
  };
  for (const auto& [feld, soll] : betraege) {
    if (*soll != '\0') {
      EXPECT_EQ(Betrag(a, feld), soll) << feld;
    }
  }
}

// clang-format off
const Einmalfall kEinmalfaelle[] = {
    // January 2023, nothing paid before (gross 0), 20.230 unticked: the payment stays in January
    // up to the month's room: health 4.987,50 x 7,3 % = 364,0875 -> 364,09, pension 7.300 x 9,3 %
    // = 678,90, unemployment 7.300 x 1,3 % = 94,90, care 4.987,50 x 1,525 % = 76,059 -> 76,06.
    // (The clause would charge all of it in December 2022: 1.608,29 health.) Wage tax on the
    // payment alone (nothing else this year), 2023 tariff: Vorsorgepauschale 20.230 x 9,3 % =
    // 1.881,39 plus the larger of 20.230 x (7 + 1,525) % = 1.724,60 and 12 % capped at 1.900 =
    // 1.900, rounded up 3.782; taxable 20.230 - 1.230 - 36 - 3.782 = 15.182, y = 0,4274,
    // (979,18 y + 1.400) y = 777,23 -> 777,00; church tax 9 % 69,93; no solidarity surcharge
    // (777 below 17.543). Payout 20.230 - 1.213,95 - 777,00 - 69,93 = 18.169,12.
    {"Abwahl im Januar, auto", 1, 0, "20230", false, "", "", true, "", false, "364,09", "678,90", "94,90", "76,06",
     "18.169,12"},
    {"Abwahl im Januar, genau", 1, 0, "20230", true, "", "", true, "", false, "364,09", "678,90", "94,90", "76,06",
     "18.169,12"},
    // January 2023, 1.300 in class III, 5.000 unticked: 4.987,50 - 1.300 = 3.687,50 of the
    // payment liable for health, all of it for pension and unemployment (7.300 - 1.300 = 6.000);
    // pay and payment pass the transition zone's 2.000, so the month is charged by the general
    // rules: health (1.300 + 3.687,50) x 7,3 % = 364,09, unemployment 6.300 x 1,3 % = 81,90,
    // pension 6.300 x 9,3 % = 585,90, care 4.987,50 x 1,525 % = 76,06. Class III's taxable
    // year with the payment, 20.600 - 1.266 - Vorsorgepauschale, halved, stays below 10.908:
    // no wage tax. Payout 6.300 - 1.107,95 = 5.192,05 (under the clause 5.096,51).
    {"Abwahl im Januar, Steuerklasse III", 1, 1300, "5000", false, "", "", true, "", false, "", "", "", "",
     "5.192,05", "364,09", "81,90", 2023, 3},
    // February 2023, 3.000 and 20.230 unticked: January counts as this month's pay (3.000 over
    // 30 days, the precise method's automatic values), so 2 x 4.987,50 - 2 x 3.000 = 3.975 of
    // the payment are liable for health: the month's (3.000 + 3.975) x 7,3 % = 509,175 ->
    // 509,18 (under the clause, 1.827,29); pension 2 x 7.300 - 6.000 = 8.600: 799,80;
    // unemployment 8.600 x 1,3 % = 111,80, the month's 11.600 x 1,3 % = 150,80; care 3.975 x
    // 1,525 % = 60,62. Wage tax: the year without the payment 12 x 3.000 = 36.000,
    // Vorsorgepauschale 3.348 + 36.000 x 8,525 % = 3.069 -> 6.417, taxable 28.317, z = 1,2318,
    // (192,59 z + 2.397) z + 966,53 = 4.211,38 -> 4.211, the month 350,91, church tax 31,58;
    // with it 56.230: 5.229,39 + 4.793,60 -> 10.023, taxable 44.941, z = 2,8942 -> 9.517,13
    // -> 9.517: 5.306,00 on the payment, church tax 477,54, no solidarity surcharge. Payout
    // 23.230 - (509,18 + 1.078,80 + 150,80 + 106,37) - 350,91 - 31,58 - 5.306,00 - 477,54 =
    // 15.218,82.
    {"Abwahl im Februar, genau", 2, 3000, "20230", true, "", "", true, "", false, "290,18", "799,80", "111,80", "60,62",
     "15.218,82", "509,18", "150,80"},
    // March 2023, 3.000, 5.000 in "genau", typed 60 days and 9.900 so far: 60 / 30 x 4.987,50 -
    // 9.900 - 3.000 < 5.000, December 2022, whose values are filled (12 x 3.000 = 36.000 over
    // 360 days) and leave 58.050 - 36.000 for all of it: health 5.000 x 7,95 % = 397,50,
    // pension 465,00, unemployment 60,00, care 76,25. The typed values of 2023 are kept. The
    // month: health 219,00 + 397,50 = 616,50, unemployment 39,00 + 60,00 = 99,00. Wage tax: the
    // month 350,91 and church tax 31,58 as in February's case; the year 12 x (6.000 + 3.000) / 3
    // = 36.000 with the payment 41.000: 3.813 + 3.495,25 -> 7.309, taxable 32.425, z = 1,6426
    // -> 5.423,48 -> 5.423: 1.212,00 on the payment, church tax 109,08. Payout 8.000 -
    // (616,50 + 744,00 + 99,00 + 122,00) - 350,91 - 31,58 - 1.212,00 - 109,08 = 4.714,93.
    {"getippte Werte 2023, Klausel", 3, 3000, "5000", true, "60", "9900", false, "", true, "397,50", "465,00", "60,00", "76,25",
     "4.714,93", "616,50", "99,00"},
    // The same month with the whole history typed, 90 days and 5.000: 14.962,50 - 5.000 - 3.000
    // = 6.962,50 takes the 5.000 in March: health 365,00, pension 465,00, unemployment 65,00,
    // care 76,25.
    {"getippte Werte 2023, ohne Klausel", 3, 3000, "5000", true, "90", "5000", false, "", false, "365,00", "465,00", "65,00", "76,25"},
    // February 2023, 4.500 + 6.000: 9.975 - 4.500 - 4.500 = 975 < 6.000, the clause, the boxes
    // 2022's; 2022's pay typed as 36.000: 58.050 - 36.000 takes all of it: health 6.000 x 7,95 %
    // = 477,00, pension 558,00, unemployment 72,00, care 91,50. (2022's automatic 12 x 4.500 =
    // 54.000 would leave 4.050: health 321,98.)
    {"getippte Werte 2022", 2, 4500, "6000", true, "", "", false, "36000", true, "477,00", "558,00", "72,00", "91,50"},
    // February 2005, 7.900 (above the health ceiling of 3.525 a month) and 2.500 in "genau": 2 x
    // 3.525 - 3.525 - 3.525 = 0 of room, so December 2004 takes the payment (§ 23a Abs. 4 SGB
    // IV). The boxes show 2004's values, filled as 12 x 7.900 = 94.800 over 360 days, which
    // leave nothing below 2004's ceilings; the clerk types 30 for health, pension and
    // unemployment: 41.850 - 30 and 61.800 - 30 take the whole payment at December 2004's rates
    // (the special 0,9 % of health from July 2005 not yet due, no care surcharge for the
    // childless before 2005): health 14,6 % halved, 2.500 x 7,3 % = 182,50, pension 19,5 %
    // halved 243,75, unemployment 6,5 % halved 81,25, care 1,7 % halved 21,25. The typed 30
    // comes back, not the fill's 94.800 (which would leave the payment free of health: the
    // month's 257,32 alone). The month: 7.900 lies above 2005's compulsory limit of 3.900, so
    // health is a voluntary member's, the whole 3.525 x 14,6 % = 514,65 less the employer's
    // half 257,325 -> 257,33: 257,32, with the payment 439,82; unemployment 5.200 x 3,25 % =
    // 169,00 + 81,25 = 250,25.
    {"getippte Werte 2004", 2, 7900, "2500", true, "", "", false, "30", true, "182,50", "243,75", "81,25", "21,25",
     "", "439,82", "250,25", 2005},
};
// clang-format on

// The case of the table by its name.
const Einmalfall& FallNamens(std::string_view name) {
  const auto* f = std::find_if(std::begin(kEinmalfaelle), std::end(kEinmalfaelle),
                               [name](const Einmalfall& e) { return e.name == name; });
  if (f == std::end(kEinmalfaelle)) throw std::logic_error("kein Einmalfall " + std::string(name));
  return *f;
}

TEST(Wiederoeffnen, EinmalangabenKommenZurueck) {
  for (const Einmalfall& f : kEinmalfaelle) {
    SCOPED_TRACE(f.name);
    const Anzeige a = Rundreise(f.jahr, f.monat, [&](Programm& p) {
      EinmalEintragen(p, f);
      EXPECT_EQ(p.lohn->rs.MaerzKlausel != 0, f.klausel);
      EinmalPruefen(Zahlen(*p.lohn), f);
    });
    EinmalPruefen(a, f);
  }
}

// Case `f` entered, saved in month `gespeichert`, opened in a fresh program and shown in month
// `gezeigt`; `pruefen` looks at the program then.
void EinmalGespeichertGezeigt(const Einmalfall& f, int16_t gespeichert, int16_t gezeigt,
                              const std::function<void(Programm&)>& pruefen) {
  support::TempFolder daten;
  const std::string pfad = (daten / "einmal.ein").string();
  {
    Programm p(f.jahr, f.monat);
    EinmalEintragen(p, f);
    p.lohn->Monatsgeber.SetValue(gespeichert);
    p.Speichern(pfad);
  }
  Programm p(f.jahr, gespeichert);
  p.Oeffnen(pfad);
  p.lohn->Monatsgeber.SetValue(gezeigt);
  pruefen(p);
}

// The typed values of the year the boxes do not show come back too: the March case saved with
// 2022's values in the boxes shows the typed 2023 ones in April (60 days, 9.900); February's
// typed 2022 values, saved while April shows 2023's, come back with February's clause.
TEST(Wiederoeffnen, WerteDesAnderenJahresKommenZurueck) {
  const Einmalfall& maerz = FallNamens("getippte Werte 2023, Klausel");
  ASSERT_STREQ(maerz.danach, "");
  EinmalGespeichertGezeigt(maerz, 3, 4, [](Programm& p) {
    EXPECT_EQ(p.lohn->rs.SVBruttoBisherKV, 9900.0f);
    EXPECT_EQ(p.lohn->rs.SVBruttoBisherRV, 9900.0f);
    EXPECT_EQ(p.lohn->rs.SVTageAnzahl, 60);
  });
  const Einmalfall& februar = FallNamens("getippte Werte 2022");
  ASSERT_STREQ(februar.danach, "36000");
  EinmalGespeichertGezeigt(februar, 4, 2, [&](Programm& p) {
    EXPECT_NE(p.lohn->rs.MaerzKlausel, 0);
    EXPECT_EQ(p.lohn->rs.SVBruttoBisherKV, 36000.0f);
    EinmalPruefen(Zahlen(*p.lohn), februar);
  });
}

// A fill never goes below 0 (§ 14 SGB IV: contribution pay is never negative), so the file the
// program writes it opens again. March 2023, a profile of 500 with 630 tax-free pay (a file of
// an older version; the settings dialog refuses such a tax-free amount where it is typed), 5.000
// in "genau" with the automatic values (code 2048: the marks hold, none typed), the general
// rules (no mini-job or transition-zone options): the months
// before at 0 (not 2 x -130 and, in April, 3 x -130), the month's health contribution 0 (not
// -130 x 7,3 % = -9,49); 14.962,50 of room take the 5.000 in March: health 5.000 x 7,3 % =
// 365,00, pension 465,00, unemployment 65,00, care 76,25.
TEST(Wiederoeffnen, FuellungNieUnterNull) {
  const std::string bytes = Profil(123, 3, [](ProfileRecord& r) {
    r.BruttoMonat = Currency::FromDouble(500);
    r.SteuerfreiAllg = 630;
    r.EZBetrag = support::Euro(5000);
    r.EZModus = 1;
    r.ProfilReserve8 = 2048;
    r.MiniJobOptionenAn = 0;  // the general rules, as for any pay
    r.GleitzoneAn = 0;
    r.SVTageAnzahl = 90;
    r.BeitrSatzKVZusatz = 0;
    r.PVKinderStufe = 1;
  });
  support::TempFolder daten;
  const std::string quelle = (daten / "quelle.ein").string(), gefuellt = (daten / "gefuellt.ein").string();
  support::WriteBytes(quelle, bytes);
  const Einmalfall f{"", 3, 500, "5000", true, "", "", false, "", false, "365,00", "465,00", "65,00", "76,25"};
  Anzeige maerz;
  {
    Programm p(2023, 3);
    p.Oeffnen(quelle);
    for (const int16_t monat : {4, 3}) {
      p.lohn->Monatsgeber.SetValue(monat);
      EXPECT_EQ(p.lohn->rs.SVBruttoBisherKV, 0.0f) << monat;
      EXPECT_EQ(p.lohn->rs.SteuerBruttoBisher, 0.0f) << monat;
      EXPECT_EQ(p.lohn->rs.SVTageAnzahl, 30 * monat);
      // The health contribution is the payment's alone: the month's share is 0.
      EXPECT_EQ(p.lohn->ANBeitragKV, p.lohn->EinmalKV) << monat;
    }
    maerz = Zahlen(*p.lohn);
    EinmalPruefen(maerz, f);
    p.Speichern(gefuellt);
  }
  Programm p(2023, 3);
  p.Oeffnen(gefuellt);
  EXPECT_TRUE(p.u.doubles.messages.shown.empty()) << p.u.doubles.messages.shown.front().prompt;
  EXPECT_EQ(Unterschiede(maerz, Zahlen(*p.lohn)), "");
}

// Tax-free pay above the gross is refused where it is typed, as pension payments above it are.
TEST(Wiederoeffnen, SteuerfreiUeberDemBruttoAbgelehnt) {
  Programm p(2023, 3);
  p.Grundlage(2023, 3, 1, 500);
  p.Im_Fenster<dialogs::Op>([&p] { p.lohn->mnuKirche_Click(); },
                            [](dialogs::Op& op) {
                              op.SteuerFrei.SetText("630");
                              op.Befehl1.Click();
                              EXPECT_TRUE(op.loaded());
                              op.SteuerFrei.SetText("500");
                              op.Befehl1.Click();
                            });
  ASSERT_FALSE(p.u.doubles.messages.shown.empty());
  EXPECT_EQ(p.u.doubles.messages.shown.front().prompt,
            "Steuerfreie Bezüge größer als Bruttobezüge! Bitte korrigieren!");
  EXPECT_EQ(p.lohn->rs.SteuerfreiAllg, 500.0f);
}

// ---- Short-term employment -------------------------------------------------------------

// A short-term employment (§ 40a Abs. 1 EStG) bears no wage tax of the employee and no
// contribution: the employer owes the flat 25 %, so the payout is the gross. Its box is
// ticked again after each opening, and the file keeps 25 as the flat rate.
TEST(Wiederoeffnen, KurzfristigeBeschaeftigungBleibt) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat, klasse, brutto;
    const char* auszahlung;
  } const faelle[] = {
      {"2003", 2003, 6, 1, 1500, "1.500,00"},
      {"2013", 2013, 3, 3, 2000, "2.000,00"},
      {"2023", 2023, 6, 3, 3000, "3.000,00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Anzeige a = Rundreise(f.jahr, f.monat, [&](Programm& p) {
      p.Grundlage(f.jahr, f.monat, f.klasse, f.brutto);
      p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
      EXPECT_EQ(p.lohn->rs.KurzfristAktiv, 1);
    });
    EXPECT_EQ(Betrag(a, "Steuern"), "0,00");
    EXPECT_EQ(Betrag(a, "KirchSteuer"), "0,00");
    EXPECT_EQ(Betrag(a, "RentBei"), "0,00");
    EXPECT_EQ(Betrag(a, "NettoE"), f.auszahlung);
  }
}

// The box of the settings dialog is ticked on the reopened profile, and the file holds 25 as
// the flat rate after the second save.
TEST(Wiederoeffnen, KurzfristigeBeschaeftigungTicktIhrenKasten) {
  support::TempFolder daten;
  const std::string pfad = (daten / "kurz.ein").string();
  {
    Programm p;
    p.Grundlage(2023, 6, 3, 3000);
    p.Einstellungen([](dialogs::Op& op) { op.Kurzfrist.SetValue(1); });
    p.Speichern(pfad);
  }
  Programm p;
  p.Oeffnen(pfad);
  EXPECT_EQ(p.lohn->rs.PauschalsteuerSatz, 25);
  int16_t kasten = -1;
  p.Einstellungen([&](dialogs::Op& op) { kasten = op.Kurzfrist.value(); });
  EXPECT_EQ(kasten, 1);
  p.Speichern(pfad);
  std::ifstream ein(pfad, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  const Profillesung lesung = ParseProfile(bytes);
  ASSERT_TRUE(lesung.profil);
  EXPECT_EQ(lesung.profil->PauschalsteuerSatz, 25);

  // A new profile is no short-term employment: 3.000 in class III in June 2023 bears wage
  // tax again (the flat rate of a new profile is the year's, no longer 25).
  p.lohn->mnuDat_Click(0);
  p.Grundlage(2023, 6, 3, 3000);
  EXPECT_EQ(p.lohn->rs.KurzfristAktiv, 0);
  EXPECT_NE(p.lohn->rs.PauschalsteuerSatz, 25);
  EXPECT_NE(Betrag(Zahlen(*p.lohn), "Steuern"), "0,00");
}

// ---- The hourly take-over's liable part --------------------------------------------------

// The hourly window frees a surcharge of tax on at most 50 €/h from 2004 and of contributions
// on at most 25 €/h from July 2006 (§ 1 Abs. 1 S. 1 Nr. 1 SvEV; before, whatever was
// tax-free). The part of the tax-free amount liable to contributions comes back with it.
TEST(Wiederoeffnen, StundenlohnMitBeitragspflichtigemTeil) {
  struct Fall {
    const char* name;
    int jahr;
    int16_t monat;
    const char *stunden, *satz, *zuschlag;
    float steuerfrei, pflichtig;
    const char *rente, *arbeitslos, *kranken;
  } const faelle[] = {
      // 160 h at 40 €, 20 h at 50 %: gross 6.400 + 40 × 50 % × 20 = 6.800; tax-free
      // 40 × 50 % × 20 = 400; free of contributions 25 × 50 % × 20 = 250, liable 150; SV pay
      // 6.800 - 250 = 6.550: pension 9,3 % = 609,15, unemployment 1,3 % = 85,15, health
      // 7,3 % (the new profile's extra rate is 0) on the health ceiling 4.987,50 = 364,09
      // (364,0875).
      {"Juni 2023, 40 €", 2023, 6, "160", "40", "20", 400, 150, "609,15", "85,15", "364,09"},
      // 160 h at 30 €, 40 h at 50 %: gross 4.800 + 30 × 50 % × 40 = 5.400; tax-free 600;
      // free of contributions 25 × 50 % × 40 = 500, liable 100; SV pay 4.900 (below the
      // health ceiling): health 7,3 % = 357,70, pension 9,3 % = 455,70, unemployment 1,3 % =
      // 63,70.
      {"Juni 2023, 30 €", 2023, 6, "160", "30", "40", 600, 100, "455,70", "63,70", "357,70"},
      // July 2006, 160 h at 30 €, 40 h at 50 %: gross 5.400, tax-free 600, free of
      // contributions 25 × 50 % × 40 = 500, liable 100; SV pay 4.900 (below the pension
      // ceiling 5.250): pension 19,5 % / 2 = 9,75 % = 477,75, unemployment 6,5 % / 2 = 3,25 %
      // = 159,25.
      {"Juli 2006", 2006, 7, "160", "30", "40", 600, 100, "477,75", "159,25", nullptr},
      // May 2006: what is tax-free is free of contributions too: no liable part, nothing
      // stored; SV pay 4.800: pension 468,00, unemployment 156,00.
      {"Mai 2006", 2006, 5, "160", "30", "40", 600, 0, "468,00", "156,00", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Anzeige a = Rundreise(f.jahr, f.monat, [&](Programm& p) {
      p.Grundlage(f.jahr, f.monat, 1, 0);
      p.Stunden(f.stunden, f.satz, 2, f.zuschlag);
      EXPECT_EQ(p.lohn->rs.SteuerfreiAllg, f.steuerfrei);
      EXPECT_EQ(p.lohn->rs.StdRechnerSVpflichtig, f.pflichtig);
    });
    EXPECT_EQ(Betrag(a, "RentBei"), f.rente);
    EXPECT_EQ(Betrag(a, "ArbeitslosBei"), f.arbeitslos);
    if (f.kranken) {
      EXPECT_EQ(Betrag(a, "KrankBei"), f.kranken);
    }
  }
}

// ---- A church-tax rate chosen, a company-pension kind the year does not offer ----------

// 1997 in Hamburg: the year's rule offers 8 %, but 9 % chosen in the settings dialog is what
// the file holds and what reopens.
TEST(Wiederoeffnen, GewaehlterKirchensteuersatzBleibt) {
  const Anzeige a = Rundreise(1997, 6, [](Programm& p) {
    p.Grundlage(1997, 6, 1, 6000);
    p.Einstellungen([](dialogs::Op& op) {
      op.Kombi1.SetListIndex(4);  // Hamburg
      op.Kirchensteuerpflichtig.SetValue(1);
      op.Neun.SetValue(true);
    });
    EXPECT_EQ(p.lohn->rs.KiStSatz, 9.0f);
  });
  EXPECT_NE(Betrag(a, "KirchSteuer"), "0,00");
}

// A Pensionskasse in 1997, a year that offers no salary conversion into one: the kind goes
// with its flat-taxed part when the file is opened, so every later opening computes alike.
TEST(Wiederoeffnen, BAVArtDieDasJahrNichtKenntGehtMitIhrenZahlen) {
  const std::string bytes = Profil(97, 6, [](ProfileRecord& r) {
    r.BruttoMonat = Currency::FromDouble(14200);
    r.BAVArt = 3;
    r.NettoBeAbzug[1] = -364;
    r.DVNeuesRecht = 0;
    r.ZusageAb2005 = 0;
  });
  RundreiseAbDatei(bytes, 1997, 6);
  Programm p(1997, 6);
  support::TempFolder daten;
  support::WriteBytes(daten / "pk.ein", bytes);
  p.Oeffnen((daten / "pk.ein").string());
  EXPECT_EQ(p.lohn->rs.BAVArt, 0);
  EXPECT_EQ(p.lohn->rs.PKPauschalAnteil, 0.0f);
}

}  // namespace
}  // namespace tarvex::storage
